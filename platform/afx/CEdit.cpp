/*
 * Wraps an edit window. Selection, read-only, modify flag and limit changes go through SendMessage
 * to the control's window procedure. GetSel with out-parameters, GetLimitText and GetLineCount
 * read AfxWndState directly and report zeros without a window.
 */
#include "afx/CEdit.h"

#include <algorithm>

#include "afx/AfxControlProc.h"
#include "afx/AfxWndState.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  // bNoScroll is ignored. The start passes through intptr_t so a negative start such as -1 keeps
  // its sign in WPARAM.
  SendMessage(EM_SETSEL, (WPARAM)(intptr_t)nStartChar, (LPARAM)nEndChar);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  // Each word is sign-extended through short, so 0xFFFF in the low word becomes -1 rather than
  // 65535.
  SetSel((int)(short)LOWORD(dwSelection), (int)(short)HIWORD(dwSelection), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  AfxWndState* w = State();
  nStartChar = w ? w->selStart : 0;
  nEndChar = w ? w->selEnd : 0;
}

DWORD CEdit::GetSel() const { return (DWORD)SendMessage(EM_GETSEL); }

// Shares AfxEditReplaceSel with CUserDriver::Type, so the text limit applies. bCanUndo is ignored.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL) { AfxEditReplaceSel(m_hWnd, lpszNewText); }

BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)bReadOnly); }

BOOL CEdit::GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }

void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, (WPARAM)bModified); }

void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_LIMITTEXT, nMax); }

UINT CEdit::GetLimitText() const {
  AfxWndState* w = State();
  return w ? (UINT)w->limit : 0;
}

int CEdit::GetLineCount() const {
  AfxWndState* w = State();
  if (!w) return 0;
  // Counts newline bytes plus one, so empty text has one line and "a\nb\n" has three.
  int n = 1;
  for (int i = 0; i < w->text.GetLength(); ++i)
    if (w->text[i] == '\n') ++n;
  return n;
}
