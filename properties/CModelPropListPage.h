// What the three list pages of the property sheet share (CModelPropMatlPage,
// CModelPropSectPage, CModelPropThikPage): a list of every record of one table in key
// order (column 0 the key), Add and Edit through the table's editor, Delete and Copy as
// undoable transactions of the page's own.
//
// The page never refreshes itself after writing: every change - its own, an editor's,
// another window's, undo and redo - arrives as update records, which the page replays into
// its list (ADD a row placed by key, DEL the row gone, MFD + MFS the row rewritten and
// moved to its new key's place). The selected records stay selected through the replay,
// and a selected record that an undo took away is selected again when a redo brings it back,
// unless the user selected since or deleted it; a list filled again keeps its selection.
// The data hints (DB_HintCarriesData) replay the records of
// the database the hint names; other hints change nothing, except what a page adds (the
// thickness page rebuilds its list on DB_HINT_THIK_LIST). A notification while the page
// has no window changes nothing.
//
// Delete: the selected row's record goes (a record in use is refused by its table: one
// message, the page's refusal message then the table's reason); the row that took its
// place is selected, or the new last row. A copy refused is told with the page's message. Copy: the record goes under the first free key above it, with its name (a table
// whose names are unique names the copy "<name>_<new key>"), and the selection stays.
// Edit, Delete and Copy without a selected row show the page's no-selection message.
//
// Rows are placed by FindInsertPos, which looks only at the rows' keys (a binary search):
// filling n rows costs O(n log n) plus the rows' texts.
#pragma once
#include <vector>
#include "common/CCmdHeldChoice.h"
#include "common/CCmdUpdateDispatch.h"
#include "common/CCmdWrite.h"
#include "db/DB_CDataBase.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"
#include "ui/CExtListCtrl.h"

class CDBDoc;
class CMDBCtrl;

class CModelPropListPage : public CDlgChild, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CModelPropListPage)

 public:
  struct Column {
    const char* title;  // text key
    int width;
    int flag;  // 1 numeric
  };
  // One page of the family: its template, list, the table it shows and its messages.
  struct Family {
    UINT nTemplate;
    UINT nList;
    UINT nClassID;
    const char* noSelection;
    const char* cannotDelete;
    const char* cannotCopy;
    const Column* columns;
    int nColumns;
    CCmdImageReader image;  // the images of the table's records (CmdImageReaderOf)
  };

  CModelPropListPage(const Family& family, CWnd* pParent);

  CExtListCtrl& GetList() { return m_list; }
  // The key of the first selected row, 0 when none.
  UINT GetSelectedKey() const;

  void OnCmdAdd();
  void OnCmdEdit();
  void OnCmdDelete();
  void OnCmdCopy();
  void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  void OnHint(LPARAM lHint, CObject* pHint) override;
  // The unit system changed: every row again in the new units, the same rows selected.
  void OnUnitsChanged(const CUnitCtrl& before) override;

  void InitColumns();
  void FillList();
  int FindInsertPos(DWORD key) const;
  void UpdateBuffer(const DB_CDataBase& db);
  // What the page follows: its list, a mirror of its table (CModelPropPageOps::Mirror), set
  // once by the page.
  void FollowRows(CCmdUpdateDispatch::Entry mirror);
  // The list filled again, the same records selected.
  void RebuildList();
  std::vector<UINT> SelectedKeys() const;
  // Selects the rows of keys that the list shows (others stay as they are).
  void SelectKeys(const std::vector<UINT>& keys);

  // The table's part, one per page.
  // Every record of the table into the list; FALSE when the table cannot be read.
  virtual BOOL FillRows() = 0;
  // Runs the editor: key 0 adds, otherwise edits the record (nothing when it is gone).
  virtual void RunEditor(UINT key) = 0;
  // Each write through write (common/CCmdWrite.h), which tells a refusal.
  virtual BOOL DeleteRecord(UINT key, CCmdWrite& write) = 0;
  // -1 when the record is gone, 0 when the table refused the copy, 1 when it is written.
  virtual int CopyRecord(UINT key, CCmdWrite& write) = 0;
  virtual void OnListCreated() {}

  // The model database the page works on: the connected one, else the current document's.
  DB_CDataBase* GetDB() const;

  const Family& m_family;
  CExtListCtrl m_list;
  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDBCtrl;
  CCmdUpdateDispatch m_dispatch;
  CCmdHeldChoice m_choice;  // the records the user selected

  DECLARE_MESSAGE_MAP()
};

// The first key above key that the table does not hold.
template <class Table>
UINT ModelPropFreeKeyAbove(const Table& table, UINT key) {
  UINT k = key + 1;
  while (table.Exist(k)) ++k;
  return k;
}
