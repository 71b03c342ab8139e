// Shows a text in a window that follows its record: a window (an edit, a combo box's edit)
// that already shows the text is left alone, so that a refresh that changes nothing keeps
// the user's caret and selection in it (setting a text puts the caret at its start).
#pragma once
#include "afx/CWnd.h"

inline void CmdShowText(CWnd& wnd, const CString& text) {
  CString now;
  wnd.GetWindowText(now);
  if (now != text) wnd.SetWindowText(text);
}
