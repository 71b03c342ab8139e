// Shows a text in a window that follows its record (an edit, a combo box's edit), so that
// a refresh leaves the user's caret and selection where the user left them:
// - a window that already shows the text is left alone;
// - an edit given another text (a unit switch, a rename elsewhere) keeps its selection as
//   far as the new text allows: a caret at the end stays at the end, a whole text selected
//   stays selected whole, a caret at the start stays there (setting a text alone would put
//   the caret at the start and drop the selection).
// CmdShowText: the window ends unmodified, showing the program's own text; one left alone
//   gets no change notice.
// CmdShowNotifying: the same for a shared layer whose dialogs recompute what follows an
//   edit's text in their change handlers (an automatic name): an edit left alone still
//   tells its parent of a change (EN_UPDATE, EN_CHANGE), as setting its text would.
// CmdFollowTyped: the user's own text, converted (a unit switch): the edit stays modified
//   and its parent is told of the change, the edit left alone or not.
#pragma once
#include <algorithm>
#include "afx/CWnd.h"

namespace cmd_show_text {
// Puts the selection (EM_GETSEL's answer for the text `was`) back in the edit's new text.
inline void KeepSelection(CWnd& wnd, DWORD sel, const CString& was, const CString& text) {
  if (was.IsEmpty()) return;
  const int before = was.GetLength();
  const int len = text.GetLength();
  auto follow = [before, len](int at) { return at >= before ? len : std::min(at, len); };
  wnd.SendMessage(EM_SETSEL, (WPARAM)follow(LOWORD(sel)), (LPARAM)follow(HIWORD(sel)));
}

inline bool HasSelection(CWnd& wnd) { return (wnd.SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) != 0; }

// The change notices an edit's new text sends its parent.
inline void NotifyChange(CWnd& wnd) {
  const HWND h = wnd.m_hWnd;
  CWnd* parent = wnd.GetParent();
  const WORD id = (WORD)wnd.GetDlgCtrlID();
  for (WORD code : {(WORD)EN_UPDATE, (WORD)EN_CHANGE})
    if (parent && ::IsWindow(h)) parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)h);
}

// TRUE when the window already showed the text (and was left alone).
inline BOOL ShowKeepingCaret(CWnd& wnd, const CString& text) {
  CString now;
  wnd.GetWindowText(now);
  if (now == text) {
    wnd.SendMessage(EM_SETMODIFY, FALSE);
    return TRUE;
  }
  const bool edit = HasSelection(wnd);
  const DWORD sel = edit ? (DWORD)wnd.SendMessage(EM_GETSEL) : 0;
  wnd.SetWindowText(text);
  if (edit) KeepSelection(wnd, sel, now, text);
  return FALSE;
}
}  // namespace cmd_show_text

inline void CmdShowText(CWnd& wnd, const CString& text) { cmd_show_text::ShowKeepingCaret(wnd, text); }

inline void CmdShowNotifying(CWnd& wnd, const CString& text) {
  if (cmd_show_text::ShowKeepingCaret(wnd, text) && cmd_show_text::HasSelection(wnd))
    cmd_show_text::NotifyChange(wnd);
}

inline void CmdFollowTyped(CWnd& wnd, const CString& text) {
  CString now;
  wnd.GetWindowText(now);
  if (now == text) {
    cmd_show_text::NotifyChange(wnd);
    return;
  }
  const DWORD sel = (DWORD)wnd.SendMessage(EM_GETSEL);
  // Replacing the whole text keeps the edit modified through its change notice.
  wnd.SendMessage(EM_SETSEL, 0, (LPARAM)-1);
  wnd.SendMessage(EM_REPLACESEL, FALSE, (LPARAM)text.c_str());
  cmd_show_text::KeepSelection(wnd, sel, now, text);
}
