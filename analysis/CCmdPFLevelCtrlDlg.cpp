/*
 * Loads the model's T_PFCT_D into m_pfct and gives both pages a pointer to it, while m_read keeps
 * the record as last read. Comparing m_pfct with m_read therefore tells what the user changed.
 * FollowRecord lays those changes over each newly stored record, and OnOK writes them.
 */
#include "analysis/CCmdPFLevelCtrlDlg.h"

#include "afx/CDataExchange.h"
#include "analysis/CCmdPFLevelCtrlGlobalDlg.h"
#include "analysis/CCmdPFLevelCtrlStorDrftDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassPfct.h"
#include "db/CDBDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdPFLevelCtrlDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdPFLevelCtrlDlg, CDlgMove)
  ON_BN_CLICKED(IDC_PF_OK, &CCmdPFLevelCtrlDlg::OnOK)
END_MESSAGE_MAP()

CCmdPFLevelCtrlDlg::CCmdPFLevelCtrlDlg(CWnd* pParent) : CDlgMove(IDD_CMD_PF_LEVEL_CTRL, pParent) { m_pfct.Initialize(); }

void CCmdPFLevelCtrlDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PF_TAB, m_tab);
}

BOOL CCmdPFLevelCtrlDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  // Once added, both pages are owned by the tab control.
  m_pGlobal = new CCmdPFLevelCtrlGlobalDlg;
  m_tab.AddTab(m_pGlobal, CmdText("IDS_CMD_PF_Global"), IDD_CMD_PF_GLOBAL, 1);
  m_pDrift = new CCmdPFLevelCtrlStorDrftDlg;
  m_tab.AddTab(m_pDrift, CmdText("IDS_CMD_PF_Story_Drift"), IDD_CMD_PF_STOR_DRFT, 1);
  m_tab.SetPlaceHolder(IDC_PF_PLACEHOLDER);
  // Without a table the pages get no record and no follow hook.
  if (CClassPfct* table = CmdModelTable<CClassPfct>()) {
    if (!table->Get(m_pfct)) m_pfct.Initialize();
    m_read = m_pfct;
    m_pGlobal->SetRecord(&m_pfct);
    m_pDrift->SetRecord(&m_pfct);
    m_pDrift->SetTabCtrl(&m_tab);
    m_pGlobal->SetFollow([this] { FollowRecord(); });
    m_pDrift->SetFollow([this] { FollowRecord(); });
  }
  m_tab.ShowTab(0);
  return FALSE;
}

void CCmdPFLevelCtrlDlg::FollowRecord() {
  T_PFCT_D now;
  CClassPfct* table = CmdModelTable<CClassPfct>();
  if (!table || !table->Get(now)) now.Initialize();
  // Each page asks in turn: the second finds the record laid already.
  m_pfct = CmdLayEdits(m_read, m_pfct, now);
  m_read = now;
}

void CCmdPFLevelCtrlDlg::OnOK() {
  if (m_pGlobal) m_pGlobal->Dlg2Data();
  if (m_pDrift && !m_pDrift->Dlg2Data()) return;
  CClassPfct* table = CmdModelTable<CClassPfct>();
  T_PFCT_D rec;
  // When nothing changed the dialog closes at once; otherwise a failed Add keeps it open.
  if (!CmdEditsToWrite(table, 1, m_read, m_pfct, rec) || CCmdWrite(this).Add(table, rec)) CDialog::OnOK();
}
