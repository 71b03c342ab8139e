#include "tools/AttrRowText.h"

#include <charconv>
#include <climits>
#include <string>

#include "common/CCmdNumberRule.h"
#include "common/CmdLeadingNumber.h"
#include "db/CUnitCtrl.h"
#include "db/T_MASG_D.h"
#include "db/T_MATR_D.h"

CUIntArray AttrMembStrip(UINT first, UINT third) { return AttrStrip({first, 0, third}); }

CUIntArray AttrStrip(std::initializer_list<UINT> ids) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

CString AttrFmt(const char* format, double a) {
  CString s;
  s.Format(format, a);
  return s;
}

CString AttrFmt(const char* format, double a, double b) {
  CString s;
  s.Format(format, a, b);
  return s;
}

int AttrLeadingNumber(const CString& text) { return CmdLeadingNumber(text, INT_MAX); }

CString AttrPointNumbersText(const CUIntArray& numbers) {
  CString text;
  for (UINT no : numbers) {
    if (no == 0xFFFFFFFFu) continue;
    CString one;
    one.Format("%d", (int)no);
    text += (text.IsEmpty() ? "" : ", ") + one;
  }
  return text;
}

int AttrDesignPos(const CStringArray& list, bool bAuto, int autoFlag, int value, std::initializer_list<int> values,
                  int fallback) {
  if (list.IsEmpty()) return 0;
  if (bAuto && autoFlag) return 0;
  int i = 0;
  for (int v : values) {
    if (v == value) return i + (bAuto ? 1 : 0);
    ++i;
  }
  return fallback;
}

CString AttrStiffText(const T_MATR_D& r) {
  const double* st = r.stiffFlag ? r.stiff : nullptr;
  CString s;
  s.Format("%g, %g, %g, %g, %g, %g, %g", st ? st[0] : 1.0, st ? st[1] : 1.0, st ? st[2] : 1.0, st ? st[3] : 1.0,
           st ? st[4] : 1.0, st ? st[5] : 1.0, st ? st[6] : 1.0);
  return s;
}

CString AttrUnbracedText(const T_MATR_D& r) {
  const CCmdNumberRule length = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange(), "%g");
  CString s;
  s.Format("%s, %s, %s", length.Show(r.unbraced[0]).c_str(), length.Show(r.unbraced[1]).c_str(),
           r.noThird ? "No" : length.Show(r.unbraced3).c_str());
  return s;
}

CCmdNumberRule AttrSlabLoadRule() { return CCmdNumberRule::Of<T_MASG_D>("slabDead", "%g"); }

CString AttrSlabLoadText(double dead, double live) {
  const CCmdNumberRule load = AttrSlabLoadRule();
  CString s;
  s.Format("%s, %s", load.Show(dead).c_str(), load.Show(live).c_str());
  return s;
}

BOOL AttrSlabLoadIn(const CString& text, CString& stored) {
  const std::string t = text.str();
  const size_t comma = t.find(',');
  if (comma == std::string::npos) return FALSE;
  const CCmdNumberRule load = AttrSlabLoadRule();
  double v[2] = {0.0, 0.0};
  if (!load.Read(CString(t.substr(0, comma)), v[0]) || !load.Read(CString(t.substr(comma + 1)), v[1])) return FALSE;
  stored = AttrSlabLoadStored(v[0], v[1]);
  return TRUE;
}

CString AttrSlabLoadStored(double dead, double live) {
  // The shortest texts that read back as the same numbers.
  std::string out;
  for (double d : {dead, live}) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, d == 0.0 ? 0.0 : d);
    out += (out.empty() ? "" : ", ") + std::string(buf, r.ptr);
  }
  return CString(out);
}
