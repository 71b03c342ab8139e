/*
 * Opens a modal dialog on the model's story table, with tower key 1 unless SetInitModulekey names
 * another first. OnInitDialog builds the material grid on its placeholder, shows that tower, and
 * makes the grid the only mirror of the update dispatcher. From then on, each database transaction
 * is replayed into the grid while both the window and the grid exist.
 */
#include "levels/CCmdPlanStoryDlgStorMatl.h"

#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "common/CmdModel.h"
#include "levels/CCmdPlanStoryGridMatl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdPlanStoryDlgStorMatl, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdPlanStoryDlgStorMatl, CDlgMove)
END_MESSAGE_MAP()

CCmdPlanStoryDlgStorMatl::CCmdPlanStoryDlgStorMatl(CWnd* pParent) : CDlgMove(IDD_CMD_PLANSTORY_STORMATL, pParent) {
  m_pStor = CmdModelTable<CClassStor>();
  m_data.Initialize();
  m_data.mdulKey = 1;
}

CCmdPlanStoryDlgStorMatl::~CCmdPlanStoryDlgStorMatl() = default;

int CCmdPlanStoryDlgStorMatl::SetInitModulekey(UINT key) {
  m_data.mdulKey = key;
  return 1;
}

BOOL CCmdPlanStoryDlgStorMatl::OnInitDialog() {
  CDlgMove::OnInitDialog();
  InitCtrl();
  return TRUE;
}

void CCmdPlanStoryDlgStorMatl::InitCtrl() {
  m_pGrid.reset();
  m_pGrid = std::make_unique<CCmdPlanStoryGridMatl>(this);
  m_pGrid->SubclassDlgItem(IDC_PSD_STORMATL_GRID, this);
  m_pGrid->Initialize();
  // The tower key is read only here, so a key set after the dialog is created has no effect until
  // InitCtrl runs again.
  m_pGrid->ShowTower(m_data.mdulKey);
  // The grid's own replay, which reads every entry (stories, standard floors, materials).
  m_dispatch.RemoveAll();
  m_dispatch.AddMirror(CCmdUpdateDispatch::EveryTable{}, m_pGrid.get());
}

void CCmdPlanStoryDlgStorMatl::OnDBUpdate(const DB_CDataBase& db) {
  if (m_hWnd && m_pGrid) m_dispatch.Dispatch(db);
}

int CCmdPlanStoryDlgStorMatl::CheckPlanKeyListToBeAssignedToMdul(UINT mdulKey, UINT planKey, int bShowMessage) {
  return CCmdTowerStoryGrid::PlanMayServeTower(m_pStor, mdulKey, planKey, bShowMessage);
}
