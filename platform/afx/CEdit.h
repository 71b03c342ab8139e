// Edits. Selection positions count bytes of the UTF-8 text. The text limit (LimitText)
// counts as the double-byte encoding did (CString::GetMbcsLength); it limits typing
// (CUserDriver, ReplaceSel), not SetWindowText. Setting the text sends EN_UPDATE and
// EN_CHANGE, as a real edit does.
// The modify flag (GetModify, EM_GETMODIFY) says the user changed the text: typing and
// ReplaceSel, the Delete key and a spin stepping its buddy set it; SetWindowText clears it,
// whatever the text, so text the code writes never counts as typed.
#pragma once
#include "afx/CWnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() = default;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  DWORD GetSel() const;
  // Replaces the selection, as typing does (respecting the text limit).
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  void Clear() { ReplaceSel(""); }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  void LimitText(int nChars = 0) { SetLimitText((UINT)nChars); }
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const;
  int GetLineCount() const;
};
