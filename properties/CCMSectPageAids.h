// What every page of the section editor shares: the presets of its size edits, which size
// rows take the thickness presets, the message of a page without a shape, and small
// control aids. A control without a window reads as empty: no text, no selection.
#pragma once
#include <span>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CString.h"

namespace SectPage {

inline const char* const kNoShape = "IDS_WG_CMD__ADDD__Error___Shape_is_not_selected_";

// The menus of the size edits, in internal units (m): dimensions, thicknesses.
inline constexpr double kSizeMenu[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};
inline constexpr double kThickMenu[] = {0.01,  0.011, 0.012, 0.013, 0.014, 0.015,
                                        0.016, 0.017, 0.018, 0.019, 0.02};
// The menu of a size row: the thickness presets or the dimension ones.
inline std::span<const double> SizeMenu(bool bThick) {
  return bThick ? std::span<const double>(kThickMenu) : std::span<const double>(kSizeMenu);
}

// A size row whose title names a thickness (or a root radius) takes the thickness presets;
// titles as the section utilities give them, leading blanks included.
inline bool IsThickTitle(const CString& title) {
  for (const char* t : {"   t", "  tw", "  t1", "  t2", " tw1", "  r1", "  r2"})
    if (title == t) return true;
  return false;
}

inline CString WindowText(const CWnd* w) {
  CString s;
  if (w && w->GetSafeHwnd()) w->GetWindowText(s);
  return s;
}

inline CString SelText(const CComboBox& cb) {
  CString s;
  const int sel = cb.GetSafeHwnd() ? cb.GetCurSel() : -1;
  if (sel >= 0) cb.GetLBText(sel, s);
  return s;
}

// Selects the item equal to text, else the first starting with it; -1 when none.
inline int SelectByName(CComboBox& cb, const CString& text) {
  int i = cb.FindStringExact(-1, text);
  if (i < 0) i = cb.FindString(-1, text);
  cb.SetCurSel(i);
  return i;
}

}  // namespace SectPage
