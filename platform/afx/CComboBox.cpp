/*
 * Implements combo box operations directly on the window's AfxWndState instead of through
 * messages. The items, current selection, edit text, edit selection and text limit all live in
 * that state, and each call fetches it afresh with State(). Most methods return CB_ERR when there
 * is no window state. Changes to the item list keep curSel pointing at the same item. Selecting in
 * a combo with an edit part copies the item's text into the edit and selects all of it. The
 * dropped flag and the dropped width are kept in the object itself, not in the window state.
 */
#include "afx/CComboBox.h"

#include <algorithm>
#include <cstring>

#include "afx/AfxControlProc.h"
#include "afx/AfxWndState.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
// True for every combo type except a drop-list, which is when the combo has edit text, an edit
// selection, a modify flag and a limit for the methods below to maintain.
bool HasEdit(const AfxWndState* w) { return (w->style & 0x3u) != CBS_DROPDOWNLIST; }
}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const {
  AfxWndState* w = State();
  return w ? (int)w->items.size() : CB_ERR;
}

int CComboBox::GetCurSel() const {
  AfxWndState* w = State();
  return w ? w->curSel : CB_ERR;
}

// An out-of-range index, including -1, clears curSel to -1. With an edit part, the text becomes
// the item's text (or empty) and is fully selected, so item "abc" gives selStart 0 and selEnd 3.
// The modify flag is cleared because the program, not the user, chose.
int CComboBox::SetCurSel(int nSelect) {
  AfxWndState* w = State();
  if (!w) return CB_ERR;
  bool ok = nSelect >= 0 && nSelect < (int)w->items.size();
  w->curSel = ok ? nSelect : -1;
  if (HasEdit(w)) {
    w->modified = false;
    w->text = ok ? w->items[(size_t)nSelect].text : CString();
    w->selStart = 0;
    w->selEnd = w->text.GetLength();
  }
  w->needsPaint = true;
  return ok ? nSelect : CB_ERR;
}

int CComboBox::AddString(LPCTSTR lpszString) {
  AfxWndState* w = State();
  if (!w) return CB_ERR;
  // With CBS_SORT the slot comes from AfxSortedInsertPos over the current items; otherwise the
  // item is appended. A null string counts as empty for both placement and the stored text.
  int pos = (w->style & CBS_SORT) ? AfxSortedInsertPos(w->items, lpszString ? lpszString : "")
                                  : (int)w->items.size();
  return InsertString(pos, lpszString);
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  AfxWndState* w = State();
  if (!w) return CB_ERR;
  int n = (int)w->items.size();
  // A negative index appends, so InsertString(-1, s) on 3 items inserts at 3. An index past the
  // end is rejected, not clamped.
  if (nIndex < 0) nIndex = n;
  if (nIndex > n) return CB_ERR;
  AfxItem it;
  it.text = lpszString ? lpszString : "";
  w->items.insert(w->items.begin() + nIndex, it);
  // Items at and after nIndex shift down one, so the selection moves with its item: curSel 2 with
  // an insert at 1 becomes 3.
  if (w->curSel >= nIndex) ++w->curSel;
  return nIndex;
}

int CComboBox::DeleteString(UINT nIndex) {
  AfxWndState* w = State();
  if (!w || nIndex >= w->items.size()) return CB_ERR;
  w->items.erase(w->items.begin() + nIndex);
  // Deleting the selected item clears the selection. A selection after it slides up one so it
  // still names the same item.
  if (w->curSel == (int)nIndex)
    w->curSel = -1;
  else if (w->curSel > (int)nIndex)
    --w->curSel;
  return (int)w->items.size();
}

void CComboBox::ResetContent() {
  AfxWndState* w = State();
  if (!w) return;
  w->items.clear();
  w->curSel = -1;
  // Only a combo with an edit part has edit text and a modify flag to clear.
  if (HasEdit(w)) {
    w->text.Empty();
    w->modified = false;
  }
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  AfxWndState* w = State();
  if (!w || nIndex < 0 || nIndex >= (int)w->items.size()) return CB_ERR;
  const CString& t = w->items[(size_t)nIndex].text;
  // Copies the text with its terminator, so the buffer must hold GetLBTextLen(nIndex)+1 chars. A
  // null buffer only yields the length.
  if (lpszText) std::memcpy(lpszText, t.c_str(), (size_t)t.GetLength() + 1);
  return t.GetLength();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  AfxWndState* w = State();
  if (!w || nIndex < 0 || nIndex >= (int)w->items.size())
    rString.Empty();
  else
    rString = w->items[(size_t)nIndex].text;
}

int CComboBox::GetLBTextLen(int nIndex) const {
  AfxWndState* w = State();
  if (!w || nIndex < 0 || nIndex >= (int)w->items.size()) return CB_ERR;
  return w->items[(size_t)nIndex].text.GetLength();
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  AfxWndState* w = State();
  if (!w || nIndex < 0 || nIndex >= (int)w->items.size()) return CB_ERR;
  w->items[(size_t)nIndex].data = dwItemData;
  return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  AfxWndState* w = State();
  // CB_ERR is widened through intptr_t so the error value keeps its sign in the pointer-sized
  // type.
  if (!w || nIndex < 0 || nIndex >= (int)w->items.size()) return (DWORD_PTR)(intptr_t)CB_ERR;
  return w->items[(size_t)nIndex].data;
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  AfxWndState* w = State();
  return w ? AfxFindItem(w->items, nStartAfter, lpszString, false) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  AfxWndState* w = State();
  return w ? AfxFindItem(w->items, nIndexStart, lpszFind, true) : CB_ERR;
}

// Finds the item by prefix match with FindString and selects it through SetCurSel, so edit text
// and modify flag follow as for any programmatic selection. No match leaves the selection
// untouched.
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  int i = FindString(nStartAfter, lpszString);
  if (i < 0) return CB_ERR;
  return SetCurSel(i);
}

DWORD CComboBox::GetEditSel() const {
  AfxWndState* w = State();
  // Packs the start into the low word and the end into the high word.
  return w ? (DWORD)MAKELONG(w->selStart, w->selEnd) : 0;
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  AfxWndState* w = State();
  if (!w || !HasEdit(w)) return FALSE;
  int len = w->text.GetLength();
  // A negative start collapses the selection to a caret at the end of the text. A negative end, or
  // one past the text, also means the end. The two are then ordered, so SetEditSel(5, 2) on
  // "abcdef" stores 2..5.
  if (nStartChar < 0) nStartChar = nEndChar = len;
  if (nEndChar < 0 || nEndChar > len) nEndChar = len;
  w->selStart = std::min(nStartChar, nEndChar);
  w->selEnd = std::max(nStartChar, nEndChar);
  return TRUE;
}

BOOL CComboBox::LimitText(int nMaxChars) {
  AfxWndState* w = State();
  if (!w || !HasEdit(w)) return FALSE;
  // Only stored here; CUserDriver::Type applies it when typing into the combo.
  w->limit = nMaxChars;
  return TRUE;
}

// Only records the flag that GetDroppedState returns.
void CComboBox::ShowDropDown(BOOL bShowIt) { m_bDropped = bShowIt; }

int CComboBox::SetDroppedWidth(UINT nWidth) {
  if (!State()) return CB_ERR;
  m_nDroppedWidth = (int)nWidth;
  return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
  if (!State()) return CB_ERR;
  CRect r;
  GetWindowRect(&r);
  // The set width never makes the list narrower than the combo's own window, so a set width of 80
  // on a 120-pixel combo reports 120. SetDroppedWidth returns this effective width.
  return std::max(m_nDroppedWidth, (int)r.Width());
}
