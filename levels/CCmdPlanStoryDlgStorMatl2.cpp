/*
 * Hosts a tabbed child page in which RebuildTowerTabs adds one tab per tower and m_tabTowers maps
 * tab index to tower key. OnInitDialog creates the raw-owned CCmdStorMatlGrid on its placeholder.
 * A tab switch first goes through OnSelchangingTowerTab, which cancels the switch when
 * ApplyMaterials fails, and then through OnSelchangeTowerTab, which records the chosen tower and
 * moves the grid to it. Transactions reach m_dispatch, which sends story and material records to
 * the grid's Follow, tower records to the tab rebuild, and records of any of the three tables to
 * ShowTowerAgain.
 */
#include "levels/CCmdPlanStoryDlgStorMatl2.h"

#include "afx/AfxMessageBox.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"
#include "levels/CCmdStorMatlGrid.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdPlanStoryDlgStorMatl2, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPlanStoryDlgStorMatl2, CDlgChild)
  ON_NOTIFY(TCN_SELCHANGING, IDC_CMD_TAB_MATL_MDUL, &CCmdPlanStoryDlgStorMatl2::OnSelchangingTowerTab)
  ON_NOTIFY(TCN_SELCHANGE, IDC_CMD_TAB_MATL_MDUL, &CCmdPlanStoryDlgStorMatl2::OnSelchangeTowerTab)
END_MESSAGE_MAP()

// The tower table of the database the page follows (the current document's until the
// page is connected).
CClassMdul* CCmdPlanStoryDlgStorMatl2::TowerTable() const {
  DB_CDataBase* db = GetConnectedDB();
  // Falling back to the current model lets OnInitDialog build tabs before the page is connected.
  if (!db) db = CmdModelDB();
  return TableOf<CClassMdul>(db);
}

CCmdPlanStoryDlgStorMatl2::CCmdPlanStoryDlgStorMatl2(CWnd* pParent)
    : CDlgChild(IDD_CMD_PLANSTORY_STORMATL2, pParent) {
  // The choices not applied yet follow their stories and materials as the walk meets them.
  m_dispatch.AddMirror(
      {CClassStor::m_nClassID, CClassMatl::m_nClassID},
      [this](const DB_CDataBase& db, const DB_CUpdateRecord& u) {
        if (m_pGrid) m_pGrid->Follow(db, u);
      },
      {});
  m_dispatch.AddMirror({CClassMdul::m_nClassID}, [this] { RebuildTowerTabs(); });
  m_dispatch.AddMirror({CClassMdul::m_nClassID, CClassMatl::m_nClassID, CClassStor::m_nClassID},
                       [this] { ShowTowerAgain(); });
}

void CCmdPlanStoryDlgStorMatl2::ShowTowerAgain() {
  m_pGrid->ShowTowerAgain(GetSelectedTower());
  const CStringArray lost = m_pGrid->TakeLostChoices();
  if (lost.IsEmpty()) return;
  CString lines;
  // Joins the lost lines with newlines and no leading one, so {"a","b"} gives "a\nb".
  for (const CString& line : lost) lines += (lines.IsEmpty() ? "" : "\n") + line;
  AfxMessageBox(CmdText("IDS_CMD_STORY_MATL_CHOICE_GONE_s", lines), MB_ICONEXCLAMATION);
}

CCmdPlanStoryDlgStorMatl2::~CCmdPlanStoryDlgStorMatl2() {
  // m_pGrid is a raw owning pointer, so its window is destroyed before the object is deleted.
  if (m_pGrid && m_pGrid->m_hWnd) m_pGrid->DestroyWindow();
  delete m_pGrid;
}

UINT CCmdPlanStoryDlgStorMatl2::GetSelectedTower() const {
  if (!m_tabMdul.m_hWnd) return 0;
  int i = m_tabMdul.GetCurSel();
  // A negative GetCurSel (no selection) or an index past the map also gives 0.
  return i >= 0 && i < m_tabTowers.GetSize() ? m_tabTowers[i] : 0;
}

BOOL CCmdPlanStoryDlgStorMatl2::RebuildTowerTabs() {
  CClassMdul* mdul = TowerTable();
  // This is read before the tabs are cleared, because GetSelectedTower reads the tabs being
  // deleted.
  const UINT shown = GetSelectedTower();
  m_tabMdul.DeleteAllItems();
  m_tabTowers.RemoveAll();
  if (!mdul) return FALSE;
  CUIntArray keys;
  mdul->GetKeyList(keys);
  for (UINT k : keys) {
    T_MDUL_D t;
    t.Initialize();
    if (!mdul->Get(k, t)) return FALSE;
    m_tabMdul.InsertItem((int)m_tabTowers.GetSize(), (LPCTSTR)t.name);
    m_tabTowers.Add(k);
  }
  // The first tab is the default, the previously shown tower wins over it, and the user's last
  // chosen tower wins over both. For keys {1,3,5} with shown 3 and chosen 5, sel is 2; if chosen
  // is 7 (gone), sel is 1.
  int sel = 0;
  for (INT_PTR i = 0; i < m_tabTowers.GetSize(); ++i)
    if (m_tabTowers[i] == shown) sel = (int)i;
  for (INT_PTR i = 0; i < m_tabTowers.GetSize(); ++i)
    if (m_nChosenTower && m_tabTowers[i] == m_nChosenTower) sel = (int)i;
  if (!m_tabTowers.IsEmpty()) m_tabMdul.SetCurSel(sel);
  return TRUE;
}

BOOL CCmdPlanStoryDlgStorMatl2::OnInitDialog() {
  CDlgChild::OnInitDialog();
  if (!TowerTable()) return FALSE;
  if (!m_tabMdul.m_hWnd) m_tabMdul.SubclassDlgItem(IDC_CMD_TAB_MATL_MDUL, this);
  if (!RebuildTowerTabs()) return FALSE;
  ShowWindow(SW_SHOW);
  // A grid from an earlier OnInitDialog is released before a new one subclasses the same
  // placeholder.
  if (m_pGrid) {
    if (m_pGrid->m_hWnd) m_pGrid->DestroyWindow();
    delete m_pGrid;
    m_pGrid = nullptr;
  }
  CRect rc;
  if (CWnd* ph = GetDlgItem(IDC_CMD_GRID_STOR_MATL)) ph->GetWindowRect(&rc);
  m_pGrid = new CCmdStorMatlGrid();
  m_pGrid->SetGridWidth(rc.Width());
  m_pGrid->SubclassDlgItem(IDC_CMD_GRID_STOR_MATL, this);
  // The tower of the first tab (the main tower, key 1, unless the towers were reordered).
  m_pGrid->ShowTower(m_tabTowers.IsEmpty() ? CClassMdul::MAIN_TOWER : m_tabTowers[0]);
  return TRUE;
}

// With no grid there is nothing to apply, which counts as success (1).
int CCmdPlanStoryDlgStorMatl2::ApplyMaterials() { return !m_pGrid || m_pGrid->ApplyMaterials(); }

// A nonzero result cancels TCN_SELCHANGING, so a refused apply keeps the current tab and its
// edits.
void CCmdPlanStoryDlgStorMatl2::OnSelchangingTowerTab(NMHDR*, LRESULT* pResult) {
  *pResult = ApplyMaterials() ? 0 : 1;
}

void CCmdPlanStoryDlgStorMatl2::OnSelchangeTowerTab(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // Remembered so that later tab rebuilds select this tower again whenever it exists.
  m_nChosenTower = GetSelectedTower();
  if (m_pGrid) m_pGrid->ChangeTower(m_nChosenTower);
}

void CCmdPlanStoryDlgStorMatl2::OnDBUpdate(const DB_CDataBase& db) {
  if (m_hWnd && m_pGrid) m_dispatch.Dispatch(db);
}
