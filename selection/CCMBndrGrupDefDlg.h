// The boundary-group window: a modeless dialog (one per document) that defines the named
// boundary groups (CClassBngr, T_BNGR_D). Names are typed once or expanded over a suffix
// number list as for member names; a name may repeat, and then names several groups. A
// name is stored without the blanks around it; a blank name (Add without a suffix list,
// Edit) is refused with CCmdName::kBlankKey.
//
// Rules:
// - The list shows every group in table order, item data the group's key; Edit and Delete
//   act on the items' own records (never on another group of the same name).
// - Add adds one group (the name text) or the groups the suffix list gives, in one
//   transaction; a suffix text that is no number list adds nothing and says so
//   ("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid").
// - Edit acts only with exactly one item selected: the group's name becomes the name text,
//   its leading value stays.
// - A write the table refuses (a name too long, a group gone) is told once, in the table's
//   words (common/CCmdWrite.h); the typed texts stay.
// - Delete removes the selected groups; Delete the unselected every group not selected
//   (all of them with nothing selected). Nothing selected: Delete writes nothing.
// - The list follows every transaction of the table, refilled once per transaction; the
//   selected groups and the current one stay selected and current while they exist, and
//   are selected again when they come back (an undo and a redo) unless the user chose since;
//   the name edit follows the current group's name (CGroupNameFollow).
#pragma once
#include "afx/CEdit.h"
#include "afx/CListBox.h"
#include "afx/CArray.h"
#include "common/CCmdHeldChoice.h"
#include "selection/CGroupNameFollow.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassBngr.h"
#include "db/T_BNGR_D.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDBUpdateConnector.h"

class CClassBngr;
class CDBDoc;
class DB_CDataBase;

class CCMBndrGrupDefDlg : public CDBDlgBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCMBndrGrupDefDlg)

 public:
  explicit CCMBndrGrupDefDlg(CWnd* pParent = nullptr);
  ~CCMBndrGrupDefDlg() override;

  BOOL OnInitDialog() override;

  void UpdateBngrList();
  // Adds the groups of the suffix list; 0 when the suffix text is no number list.
  int GenBysuffixButton();
  virtual void UpdateBuffer(const DB_CDataBase& db);

  void OnCmdAddButton();
  void OnCmdModifyButton();
  void OnCmdDeleteButton();
  void OnCmdInvDeleteButton();
  void OnSelchangeCmdGroupNameList();
  void OnCmdClose();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override { UpdateBuffer(db); }
  // The data hints hand on a transaction's update records as a transaction does.
  void OnHint(LPARAM lHint, CObject* pHint) override;
  CDBDoc* GetUpdateDoc() const override { return m_pDoc; }

 private:
  void RefuseBlank();
  void SelectedKeys(CUIntArray& keys) const;
  // The key of the group the name edit shows: the current item's, one item selected; else 0.
  UINT ShownKey() const;

  CEdit m_editName;
  CListBox m_listGroup;
  // The user's choice in the list, kept through refills (a group an undo took away is
  // chosen again when a redo brings it back, unless the user chose since).
  CCmdHeldChoice m_choice = CCmdHeldChoice::Of<CClassBngr>();
  CGroupNameFollow m_nameFollow;
  CString m_strName;
  CString m_strSuffix;
  CDBDoc* m_pDoc;
  DB_CDataBase* m_pDB;
  CClassBngr* m_pBngr;
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
