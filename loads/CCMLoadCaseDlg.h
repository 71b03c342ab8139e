// The static load case window: a modeless dialog (one per document) whose record grid lists
// every load case, with three editors above it (name, type, description) and Add, Modify
// and Delete. The editors follow the grid's current row; the grid follows every
// transaction of the load-case table (this window's, another window's, undo and redo),
// filled again once per transaction.
//
// The editors show the load case as the table holds it now: whenever a transaction (a
// grid edit, undo or redo, another window) writes the load case they show while its row is
// current, they are read from the table again, except an editor the user changed and has
// not written yet (typed in, a type chosen): it keeps what the user gave until Add or
// Modify writes it or the user shows another load case. When its row is deleted the row in
// its place becomes current and is shown; what the user changed on the load case gone
// comes back with it when the grid makes its row current again (an undo and its redo).
//
// Add writes an initialised load case with the editors' name, type and description, numbered
// as a new row of the grid is (CCMLoadCaseGrid::NewRowNumber) (no type chosen:
// "IDS_CMD_LOADCASE_TYPE_NONE", the focus on the type, nothing written), then makes its row
// current (in the name column when no cell of the grid was current); the focus goes back
// to the name edit with its text selected. Modify rewrites the current row's load case with
// the editors' name, type and description over the stored record, so its number and
// self-weight factor stay (no type chosen: its type stays); once written, the editors show
// it as stored. Delete removes the selected whole rows, else the current row's load case.
// Modify and Delete without a load case's row current tell
// "IDS_CMD__Error___No_selected_static_load_case_". Load cases 1 and 2 are never deleted.
// A write the table refuses (a name in use or left empty) says why, as the grid says it of
// a row, and keeps the editors' texts.
#pragma once
#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "afx/CEdit.h"
#include "common/CCmdUpdateDispatch.h"
#include "loads/CCMLoadCaseGrid.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDBUpdateConnector.h"

class CDBDoc;
class CMDBCtrl;

class CCMLoadCaseDlg : public CDBDlgBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCMLoadCaseDlg)

 public:
  explicit CCMLoadCaseDlg(CWnd* pParent = nullptr);
  ~CCMLoadCaseDlg() override;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;

  void InitLoadTypeCombo();
  // Shows load case key in every editor (nothing for a key the table lacks): a type the
  // combo lacks is shown as no choice, never as the previous row's; the load case shown
  // again keeps the user's changes.
  void SetData2Dlg(UINT key);
  CCMLoadCaseGrid& GetGrid() { return m_grid; }

  void OnCmdAdd();
  void OnCmdModify();
  void OnCmdDelete();
  void OnCmdClose();
  void OnTypeChosen();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  // The data hints hand on a transaction's update records as a transaction does.
  void OnHint(LPARAM lHint, CObject* pHint) override;
  CDBDoc* GetUpdateDoc() const override { return m_pDoc; }

 private:
  // The editors' name, type and description into rec; FALSE when no type is chosen.
  BOOL EditorsToRecord(T_STLD_D& rec);
  // The editors hold what the table does: the user's changes are written.
  void ForgetChanges();
  struct Parked {
    UINT key = 0;  // 0: nothing kept
    BOOL nameModified = FALSE, descModified = FALSE, typeChosen = FALSE;
    CString name, desc;
    DWORD nameSel = 0, descSel = 0;  // the caret and selection in each (EM_GETSEL)
    int type = -1;
  };
  // What the user changed on the load case shown, kept while the grid shows another one by
  // itself (one load case's at a time); given back when the grid shows that load case again.
  void Park();
  void Unpark(const Parked& p);
  // The grid replays a transaction of db; the editors read the load case they show again
  // when the transaction wrote it and its row is still current.
  void Follow(const DB_CDataBase& db);

  CEdit m_editDesc;
  CComboBox m_cobxType;
  CEdit m_editName;
  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;
  CStringArray m_typeKeys;
  UINT m_nShownKey = 0;  // the load case the editors show (0: none yet)
  BOOL m_bShownWritten = FALSE;  // the walk met an entry of the load case shown
  BOOL m_bTypeChosen = FALSE;    // the user chose a type not written yet
  BOOL m_bFollowing = FALSE;     // a transaction is being followed
  Parked m_parked;
  CCMLoadCaseGrid m_grid;
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
