// The member load dialog (modal): the engineer picks a target kind (point, line, area) and
// a member type of that kind; the grid (CMembLoadAssignGrid) shows every name of that type
// on every standard floor with its load type, and each choice there is committed at once.
// Three check boxes filter the rows (2 and 3 exclude each other), a button doubles or
// halves the grid's height (the controls below and the dialog follow), and "多次分配..."
// opens the multiple assignment (CMembLoadSelectDlg).
//
// Rules:
// - The name maps hold the names of the codes 100, 101, 200 to 203, 300 and 301 in table
//   order, and for columns, beams, walls and lintels the keys of each name text; they are
//   built when the dialog opens and again after every change of the member names, which
//   also gives the grid the chosen type's names again. The standard floors are read at
//   every rebuild of the grid.
// - Member keys of a code: 101, 201, 202, 203 one key per name text (the first);
//   199, 299, 399 the union of their kind's codes (CArrayUtil::UnionUINT); others every
//   name of the type.
// - The grid shows what the tables hold while the dialog is open: a change of the load
//   types rebuilds the Load Type choices (the current cell stays in that column) and
//   every row; a change of the standard floors rebuilds every row; a transaction that
//   wrote assignments and nothing else the grid follows rewrites only the rows of their
//   pairs (every row when a pair has no row in place); a change of the members or stories
//   shows or hides again the rows of the names whose members it moved to other floors
//   (a member's name, type or story written), and no other. A rebuild keeps the current
//   cell.
#pragma once
#include <map>
#include <utility>
#include <vector>
#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "common/CCmdUpdateDispatch.h"
#include "loads/CMembLoadAssignGrid.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class CDBDoc;
class CMDBCtrl;
class DB_CDataBase;

// One list of member-name keys.
struct MEMB_TYPE_INFO {
  CUIntArray keys;
};

class CMembLoadAssignDlg : public CDlgMove, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CMembLoadAssignDlg)

 public:
  enum { KIND_POINT = 0, KIND_LINE = 1, KIND_AREA = 2 };
  enum : UINT { TYPE_ALL_POINT = 199, TYPE_ALL_LINE = 299, TYPE_ALL_AREA = 399 };

  explicit CMembLoadAssignDlg(CWnd* pParent = nullptr);
  ~CMembLoadAssignDlg() override;

  BOOL OnInitDialog() override;

  // keys := the keys of the beam (column) names of that text; their number, 0 when none.
  int GetSameNameKeyListInBeam(const CString& name, CUIntArray& keys);
  int GetSameNameKeyListInColm(const CString& name, CUIntArray& keys);

  CMembLoadAssignGrid& GetGrid() { return *m_pGrid; }
  int GetTargetKind() const { return m_nTargetKind; }

  void OnCmdObjectTypeRadio();
  void OnSelchangeCmdMembTypeCombo();
  void OnCmdFilterCheck1();
  void OnCmdFilterCheck2();
  void OnCmdFilterCheck3();
  void OnCmdFormatBtn();
  void OnCmdSelectionBtn();
  void OnCmdCloseBtn();
  // "Load types..." is wired but does nothing: the load types are not edited from this
  // window.
  void OnCmdLoadTypesBtn() {}

  // keys := the member-name keys of a code (see the rules); their number.
  int GetMemberKeyList(UINT code, CUIntArray& keys);
  // Reads the member names, the load types and every row again from the tables (the
  // grid, after a write the table refused). A cell being edited is dropped.
  void ReadTablesAgain();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  void OnHint(LPARAM lHint, CObject* pHint) override;

  void MakeMembTypeInfo();
  void InitMembTypeCombo();
  static BOOL IsHaveID(UINT code);
  static BOOL IsUnionType(UINT code);
  int GetOnlyNameKeyList(UINT code, CUIntArray& keys);
  int GetUnionNameKeyList(UINT code, CUIntArray& keys);
  void ChangeMemberType();
  void ShowNoNames();
  void ChangeFormat(int bFold);
  // The transaction through the dispatch: what each followed table asks of the window
  // (m_nFollow), then one answer for all.
  void UpdateBuffer(const DB_CDataBase& db);
  // The rows of the pairs of the transaction's assignments (m_pairs); FALSE when the grid
  // must rebuild every row instead.
  BOOL RewriteAssignments();
  // The name catalogue built again and the chosen type's names given to the grid.
  void ReadNamesAgain();

 private:
  using NameMap = std::map<CString, MEMB_TYPE_INFO>;
  // The name-text map of a code with ids (101, 201, 202, 203), else NULL.
  NameMap* TextMapOf(UINT code);
  int SameNameKeys(const NameMap& map, const CString& name, CUIntArray& keys) const;
  void ApplyFilters();

  CComboBox m_cobxMembType;
  int m_bFilterPlans = 1;
  int m_bFilterLoaded = 0;
  int m_nTargetKind = KIND_AREA;
  int m_bFilterUnloaded = 0;
  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;
  int m_bFolded = 1;
  std::map<UINT, MEMB_TYPE_INFO> m_namesByType;
  NameMap m_beamNames, m_colmNames, m_wallNames, m_lintelNames;
  CMembLoadAssignGrid* m_pGrid;
  CUIntArray m_belowGrid;
  CCmdUpdateDispatch m_dispatch;
  int m_nFollow = 0;                               // what the walk's tables ask (Follow bits)
  std::vector<std::pair<UINT, UINT>> m_pairs;      // the walk's assignment pairs (name, floor)

  DECLARE_MESSAGE_MAP()
};
