// The story-material page of the levels dialog: one tab per tower (titled with its name),
// and the story material grid (CCmdStorMatlGrid) of the tower of the selected tab on the
// grid placeholder. Leaving a tower's tab applies its materials (the tab stays when they
// cannot be written); the new tab's tower is shown then.
//
// The page follows the model through its update connector (DB_HINT_DATA_CHANGED only):
// material entries rebuild the grid's choices and rows, story entries its rows, tower
// entries the tower tabs (the tab the user chose stays selected while its tower exists and
// is selected again when it comes back, an undo and a redo; else the shown tower's tab
// while it exists). A refresh shows the stored
// materials but where the user chose another one and has not applied it yet: that choice
// stays (CCmdStorMatlGrid::ShowTowerAgain). A chosen material that is gone (or no longer
// of its column's type) leaves the stored one in its cell, and the page says so, one line a
// cell ("IDS_CMD_STORY_MATL_CHOICE_GONE_s").
#pragma once
#include "afx/CArray.h"
#include "afx/CTabCtrl.h"
#include "common/CCmdUpdateDispatch.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"

class CClassMdul;
class CCmdStorMatlGrid;

class CCmdPlanStoryDlgStorMatl2 : public CDlgChild, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCmdPlanStoryDlgStorMatl2)

 public:
  explicit CCmdPlanStoryDlgStorMatl2(CWnd* pParent = nullptr);
  ~CCmdPlanStoryDlgStorMatl2() override;

  BOOL OnInitDialog() override;
  // A transaction of the connected database while the page's window exists.
  void OnDBUpdate(const DB_CDataBase& db) override;

  // Applies the grid's materials of the shown tower. 0 when the story table refused them:
  // the user has been told (IDS_CMD_STORY_MATL_APPLY_REFUSED) and the edits stay.
  int ApplyMaterials();

  CCmdStorMatlGrid* GetGrid() const { return m_pGrid; }
  CTabCtrl& GetTowerTabs() { return m_tabMdul; }
  // The tower of the selected tab, 0 when there is none.
  UINT GetSelectedTower() const;

 protected:
  CClassMdul* TowerTable() const;
  // Tabs of the towers in key-list order; 0 when a tower cannot be read (the tabs made so
  // far stay).
  BOOL RebuildTowerTabs();
  // The refresh of the grid, and the choices it could not keep told.
  void ShowTowerAgain();
  void OnSelchangingTowerTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangeTowerTab(NMHDR* pNMHDR, LRESULT* pResult);

 private:
  CTabCtrl m_tabMdul;
  CUIntArray m_tabTowers;  // tab index -> tower key
  UINT m_nChosenTower = 0;  // the tower of the tab the user chose last (0: none yet)
  CCmdStorMatlGrid* m_pGrid = nullptr;
  // A tower entry rebuilds the tabs; then any material, story or tower entry shows the
  // selected tower again (once).
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
