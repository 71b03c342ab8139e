// The page of the analysis control window: the equation solver, several processors and
// their count, automatic or user-defined solver memory, and the eigenvalue, time-history
// and P-delta switches, each with a "..." button (the eigenvalue and P-delta settings open
// modally, the time-history button sends command 33158 to the main window). It edits the
// window's record through the pointer the window gives it (SetRecord).
//
// Data2Dlg: a solver or memory mode other than 0 and 1 checks neither radio. The CPU count
// and the memory size are number fields (CCmdNumberFields, the record's declarations: whole
// numbers not below 0). Their spins step from 0 to 1000; a number typed beyond is stored as
// typed, and a number with a fraction is stored truncated toward zero (2.7 as 2). Dlg2Data
// reads them first, also while their edits are disabled (one CPU, automatic memory: what
// the edit holds is stored all the same): a changed text that its field does not take (no
// number, a negative one) is refused with the field's one message, the focus on it, and
// Dlg2Data answers 0 with the record as it was; an edit left alone keeps the record's value.
// With neither radio checked the field keeps its value. The story-stiffness radios are
// inert: they open unchecked and nothing reads them.
//
// Follow (the record as shown, the record as stored now): the record changed elsewhere.
// Every field takes its new value but those whose control the user changed since the page
// last showed the record (a radio pair or a check box the user clicked, an edit the user
// typed into), and each control the user left alone shows the new value. What the user
// changed stays changed whatever the record passes through (an undo and a redo that take
// it to the user's value and back); only Data2Dlg, which shows the page's record afresh,
// forgets it.
#pragma once
#include <set>
#include "common/CCmdNumberFields.h"
#include "db/T_ACTL_D.h"
#include "ui/CDlgChild.h"

class CCmdAnalCtrlDlg : public CDlgChild, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdAnalCtrlDlg)

 public:
  explicit CCmdAnalCtrlDlg(CWnd* pParent = nullptr);

  void SetRecord(T_ACTL_D* pRecord) { m_pActl = pRecord; }
  BOOL Data2Dlg();
  BOOL Dlg2Data();
  void Follow(const T_ACTL_D& shown, const T_ACTL_D& now);
  void ChangeDlgCtrls();

 protected:
  BOOL OnInitDialog() override;
  // A click of the user on a radio or check box: the control is the user's from now on.
  void OnUserClick(UINT nID);
  void OnCmdEigenBtn();
  void OnCmdPdeltaBtn();
  void OnCmdTimeBtn();

  T_ACTL_D* m_pActl = nullptr;
  const T_ACTL_D* m_pBound = nullptr;  // the record the edits are bound to
  std::set<UINT> m_userSet;             // the radios and check boxes the user clicked

  DECLARE_MESSAGE_MAP()
};
