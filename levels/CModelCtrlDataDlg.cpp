/*
 * A tabbed dialog that edits the model's one control record through three pages sharing a working
 * copy, m_mctl. The global page gets the whole copy, the detail and ground pages its detail and
 * ugStory parts. m_read keeps the record as last read, so that FollowRecord, called back by the
 * pages, can lay the copy's edits over the record stored now. Before the tab changes, and on OK or
 * Next, Dlg2Data moves the shown page's controls into the copy. Write then stores what
 * CmdEditsToWrite derives from m_read and the copy.
 */
#include "levels/CModelCtrlDataDlg.h"

#include "afx/CDataExchange.h"
#include "afx/CWinApp.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "db/CClassMctl.h"
#include "db/CDBDoc.h"
#include "levels/CModelCtrlDataPages.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CModelCtrlDataDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CModelCtrlDataDlg, CDlgMove)
  ON_BN_CLICKED(IDC_MCD_NEXT, &CModelCtrlDataDlg::OnNext)
  ON_NOTIFY(TCN_SELCHANGING, IDC_MCD_TAB, &CModelCtrlDataDlg::OnSelchangingTab2)
  ON_NOTIFY(TCN_SELCHANGE, IDC_MCD_TAB, &CModelCtrlDataDlg::OnSelchangeTab2)
END_MESSAGE_MAP()

namespace {
// The tabs in order: title (the third as the dialog has always shown it) and template.
struct TabRow {
  const char* title;
  UINT tmpl;
};
const TabRow kTabs[] = {
    {"Global", IDD_CMD_MC_DATA_GLOBAL},
    {"Detail Data", IDD_CMD_MC_DATA_DETAIL},
    {"지하층정보", IDD_CMD_MC_DATA_GROUND},
};
}  // namespace

void ModelCtrlDataShowPage(CDlgTabCtrl* pTab, CDlgChild* pPage) {
  if (!pTab) return;
  for (int i = 0; i < pTab->GetTabCount(); ++i)
    if (pTab->GetTab(i) == pPage && pTab->GetShownTab() != i) pTab->ShowTab(i);
}

CModelCtrlDataDlg::CModelCtrlDataDlg(int nFirstTab, CWnd* pParent)
    : CDlgMove(IDD_CMD_MC_DATA, pParent),
      m_nFirstTab(nFirstTab >= TAB_GLOBAL && nFirstTab <= TAB_GROUND ? nFirstTab : TAB_GLOBAL),
      m_pGlobal(std::make_unique<CModelCtrlDataGlobalDlg>(nullptr)),
      m_pDetail(std::make_unique<CModelCtrlDataDetailDlg>(nullptr)),
      m_pGround(std::make_unique<CModelCtrlDataGroundDlg>(nullptr)) {
  // Defaults stay in the copy when there is no control table to read.
  m_mctl.Initialize();
  m_pGlobal->SetData(&m_mctl);
  m_pDetail->SetData(&m_mctl.detail);
  m_pGround->SetData(&m_mctl.ugStory);
  if (CClassMctl* mctl = CmdModelTable<CClassMctl>()) mctl->Get(m_mctl);
  // m_read is the baseline that FollowRecord and Write compare the copy against.
  m_read = m_mctl;
  m_pGlobal->SetFollow([this] { FollowRecord(); });
  m_pDetail->SetFollow([this] { FollowRecord(); });
  m_pGround->SetFollow([this] { FollowRecord(); });
}

void CModelCtrlDataDlg::FollowRecord() {
  T_MCTL_D now;
  CClassMctl* table = CmdModelTable<CClassMctl>();
  // With no table, or a failed read, a default record stands for the stored one.
  if (!table || !table->Get(now)) now.Initialize();
  // Each page asks in turn: the second finds the copy laid already.
  m_mctl = CmdLayEdits(m_read, m_mctl, now);
  m_read = now;
}

CModelCtrlDataDlg::CModelCtrlDataDlg(CWnd* pParent) : CModelCtrlDataDlg(TAB_GLOBAL, pParent) {}

CModelCtrlDataDlg::~CModelCtrlDataDlg() = default;

void CModelCtrlDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MCD_TAB, m_tab);
}

BOOL CModelCtrlDataDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  InitTabCtrl();
  Data2Dlg();
  return TRUE;
}

int CModelCtrlDataDlg::InitTabCtrl() {
  m_tab.SetPlaceHolder(IDC_PLACEHOLDER);
  m_pGlobal->SetTab(&m_tab);
  m_pDetail->SetTab(&m_tab);
  m_pGround->SetTab(&m_tab);
  CDlgChild* pages[] = {m_pGlobal.get(), m_pDetail.get(), m_pGround.get()};
  // kTabs, the pages array and the TAB_ indices must stay in the same order, since the tab index
  // selects the page in Data2Dlg and Dlg2Data.
  for (int i = 0; i < 3; ++i) m_tab.AddTab(pages[i], kTabs[i].title, kTabs[i].tmpl, 0);
  m_tab.SetCurSel(m_nFirstTab);
  m_tab.ShowTab(m_nFirstTab);
  return 1;
}

int CModelCtrlDataDlg::Data2Dlg() {
  // Before the tab control has a window, or with no page window, there is nothing to show and the
  // call still returns 1.
  switch (m_tab.m_hWnd ? m_tab.GetCurSel() : -1) {
    case TAB_GLOBAL: return m_pGlobal->m_hWnd ? m_pGlobal->Data2Dlg() : 1;
    case TAB_DETAIL: return m_pDetail->m_hWnd ? m_pDetail->Data2Dlg() : 1;
    case TAB_GROUND: return m_pGround->m_hWnd ? m_pGround->Data2Dlg() : 1;
    default: return 1;
  }
}

int CModelCtrlDataDlg::Dlg2Data() {
  // Returns 0 when there is no tab or page window, which also makes Write and a tab change fail.
  switch (m_tab.m_hWnd ? m_tab.GetCurSel() : -1) {
    case TAB_GLOBAL: return m_pGlobal->m_hWnd ? m_pGlobal->Dlg2Data() : 0;
    case TAB_DETAIL: return m_pDetail->m_hWnd ? m_pDetail->Dlg2Data() : 0;
    case TAB_GROUND: return m_pGround->m_hWnd ? m_pGround->Dlg2Data() : 0;
    default: return 0;
  }
}

// A nonzero result keeps the current tab when its page's controls fail to read.
void CModelCtrlDataDlg::OnSelchangingTab2(NMHDR*, LRESULT* pResult) { *pResult = Dlg2Data() ? 0 : 1; }

void CModelCtrlDataDlg::OnSelchangeTab2(NMHDR*, LRESULT* pResult) { *pResult = 0; }

int CModelCtrlDataDlg::Write() {
  if (!Dlg2Data()) return 0;
  CClassMctl* mctl = CmdModelTable<CClassMctl>();
  if (!mctl) return 0;
  T_MCTL_D rec;
  // When CmdEditsToWrite returns FALSE, Write succeeds without storing anything. Otherwise rec is
  // added through one CCmdWrite.
  return !CmdEditsToWrite(mctl, 1, m_read, m_mctl, rec) || CCmdWrite(this).Add(mctl, rec) ? 1 : 0;
}

void CModelCtrlDataDlg::OnOK() {
  // On a failed write the dialog stays open with the user's entries.
  if (Write()) EndDialog(IDOK);
}

void CModelCtrlDataDlg::OnNext() {
  if (!Write()) return;
  // The dialog closes first, then the main window is sent the plans-and-stories command.
  SendMessage(WM_CLOSE);
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, CMD_ID_DEFINE_PLANS_AND_STORIES, 0);
}
