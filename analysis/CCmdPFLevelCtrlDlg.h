// The performance-design control: the model's one T_PFCT_D (its defaults when the model
// has none) edited on two pages, global settings and story-drift limits, and stored by OK
// with one undoable CClassPfct::TR_Add: the record as stored then with what the user changed
// laid over it (CmdEditsToWrite), nothing when the user changed nothing. The dialog works on its own copy: the pages write
// into it on OK (a page never shown writes nothing, so its fields stay as read); a drift
// limit its field does not take keeps the dialog open with the field's one message (the
// drift page brought up, the focus on the limit); a refused write, or no document or
// table, keeps the dialog open with what was typed, without a message. Cancel writes nothing. Return is OK.
// While open the dialog follows the record written elsewhere (an undo or a redo included):
// its copy takes the record as stored but for what its user changed, and each page shows
// it where its user changed nothing.
#pragma once
#include "db/T_PFCT_D.h"
#include "ui/CDlgMove.h"
#include "ui/CDlgTabCtrl.h"

class CClassPfct;
class CCmdPFLevelCtrlGlobalDlg;
class CCmdPFLevelCtrlStorDrftDlg;

class CCmdPFLevelCtrlDlg : public CDlgMove {
  DECLARE_DYNAMIC(CCmdPFLevelCtrlDlg)

 public:
  explicit CCmdPFLevelCtrlDlg(CWnd* pParent = nullptr);

  const T_PFCT_D& GetRecord() const { return m_pfct; }
  CDlgTabCtrl& GetTabCtrl() { return m_tab; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The copy: the record as stored now with what the user changed laid over it.
  void FollowRecord();

  T_PFCT_D m_pfct;
  T_PFCT_D m_read;  // as last read
  CDlgTabCtrl m_tab;
  CCmdPFLevelCtrlGlobalDlg* m_pGlobal = nullptr;    // owned by the tab control
  CCmdPFLevelCtrlStorDrftDlg* m_pDrift = nullptr;  // owned by the tab control

  DECLARE_MESSAGE_MAP()
};
