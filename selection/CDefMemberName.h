// The member-name window: a modeless dialog (one per document) that defines the names of
// the member-name table (CClassName, T_NAME_D), each bound to a member type (100 points,
// else a member-type code). A name is typed once, or expanded over a suffix number list
// ("C" with "1 3 5" gives C1, C3, C5; a number listed again is used once).
//
// Rules:
// - Add without a suffix list and Edit refuse a name that is empty or blanks only with
//   "IDS_CMD_MEMB_NAME_EMPTY" (the table would not take it).
// - Add refuses, with "IDS_CMD_MEMB_SAME_NAME", a name the chosen type already has; with a
//   suffix list one existing name refuses the whole list, which is otherwise added in one
//   transaction. A suffix text that is no number list (or names more numbers than the
//   parser takes) is refused with "IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid". A name the
//   table refuses for another rule is told in the table's words (common/CCmdWrite.h: a
//   control character CCmdName::kControlKey), by Add, Edit and the deletes alike.
//   Refused input changes nothing, texts included.
// - Edit rewrites the list's current item with the name text and the chosen type (no
//   current item, as after the list was filled again, or a name gone: said with
//   "IDS_CMD__ADDD__No_selected_item_in_the_list__nCh", as the structure-group window
//   says it); a
//   (name, type) another record holds is refused with "IDS_CMD_MEMB_SAME_NAME". With the
//   only-names box set it writes nothing. A new text for a name that members bear is
//   carried over to those members (the members of the name's type bearing its text) in
//   the same transaction, so that its undo restores both; a new type for a name that
//   something uses (members, member load assignments, a named slab load:
//   CClassName::GetRefCount) is refused with "IDS_CMD_MEMB_NAME_TYPE_IN_USE_s_d" (the
//   name, how many uses), since they could not follow it.
// - Add and Edit store the name text without the blanks around it (CCmdName).
// - Delete removes the selected names; Delete the unselected the listed names not
//   selected. With the only-names box set both act on every record bearing such a name,
//   whatever its type. Nothing selected: Delete writes nothing. A delete of names that
//   members bear is refused with "IDS_CMD_MEMB_NAME_BORNE_s_d" (the first such name, its
//   members' count); one that would take member load assignments or named slab loads
//   with the names asks first ("IDS_CMD_MEMB_NAME_LOADS_GO_s", a line a name:
//   "IDS_CMD_MEMB_NAME_ASSIGNMENTS_s_d", "IDS_CMD_MEMB_NAME_SLAB_LOAD_s"; No by default)
//   and deletes names and loads in one transaction only on Yes.
// - The purge buttons delete the names nothing uses (CClassName::GetRefCount 0) of the
//   chosen type, or of every type; with none, "IDS_CMD_NO_UNUSED_NAMES".
// - The list shows every name of the chosen type in natural order (CDBLib::CompareNatural,
//   then key), item data the key. It follows every transaction of the name table once,
//   merging the records the transaction touched into what it shows (no re-sort of the
//   untouched names). The selected names and the current one stay selected and current
//   while they are listed, and are selected again when they come back (an undo and a
//   redo) unless the user chose since. The list's current item is the one the user reached
//   (a refill never makes the first item current by itself).
// - A name shown alone that a transaction wrote (an undo, another window): a name editor the
//   user has not typed in since it showed the name (or since Edit wrote it) shows the name
//   as it is now, so Edit never writes back what was read before; one the user typed in
//   keeps the typing, whatever the transaction did (an undo and its redo leave it as it
//   was). The typing is kept only for the name the editors last showed: once the user
//   chooses another type or tab, a name chosen again is shown as it is.
#pragma once
#include <utility>
#include <vector>
#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "afx/CEdit.h"
#include "afx/CListBox.h"
#include "afx/CStatic.h"
#include "afx/CTabCtrl.h"
#include "common/CCmdHeldChoice.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassName.h"
#include "db/T_NAME_D.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDBUpdateConnector.h"

class CClassName;
class CDBDoc;
class CMDBCtrl;

class CDefMemberName : public CDBDlgBase, public CDBUpdateConnector, private ICmdUpdateMirror {
  DECLARE_DYNAMIC(CDefMemberName)

 public:
  explicit CDefMemberName(CWnd* pParent = nullptr);
  ~CDefMemberName() override;

  BOOL OnInitDialog() override;

  void FillBetaCombo();
  void FillTypeCombo();
  // Rebuilds the list from the table (names of the chosen type, natural order).
  void UpdateNameList();
  // The chosen type's code (100 when nothing is chosen).
  int GetCurType() const;
  // 1 when a record of that type bears that name.
  int IsExistName(const CString& name, int type);
  // recs := the records the suffix list gives (name text + "%d", the chosen type); 0 when
  // the suffix text is no number list (recs then empty).
  int GenBysuffixButton(CArray<T_NAME_D>& recs);
  // keys := the names of that type (0: every type) that nothing uses; their count.
  int GetUnusedNameKeyList(int type, CUIntArray& keys);
  // Shows the name of key in the name edit and its type in the type box. Following a
  // transaction (follow) for the name last shown, the name edit keeps the user's typing, and
  // the type box what it holds unless the name's type changed.
  void ShowNameData(UINT key, bool follow = false);

  void OnCmdAddButton();
  void OnCmdModifyButton();
  void OnCmdDeleteButton();
  void OnCmdInvDeleteButton();
  void OnCmdDelUnusedButton();
  void OnCmdDelAllUnusedButton();
  void OnSelchangeNameList();
  void OnSelchangeTypeCombo();
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCmdOnlyNameCheck();
  void OnCmdClose();
  // "Modify beta angle..." stands among the controls placed outside the window's visible
  // area: no user reaches it, and a press does nothing.
  void OnCmdBetaModify() {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  // The data hints hand on a transaction's update records as a transaction does.
  void OnHint(LPARAM lHint, CObject* pHint) override;
  CDBDoc* GetUpdateDoc() const override { return m_pDoc; }

 private:
  using Entry = std::pair<CString, UINT>;  // name, key
  void BeginReplay(const DB_CDataBase& db) override;
  void ReplayEntry(const DB_CDataBase& db, const DB_CUpdateRecord& entry) override;
  void EndReplay(const DB_CDataBase& db) override;
  // The list box from m_shown.
  void FillList();
  // Keys of the selected items, in list order (keys of 0 left out).
  void SelectedKeys(CUIntArray& keys) const;
  // Every key of the table whose name is one of these (only-names deletes).
  void KeysBearing(const std::vector<CString>& names, CUIntArray& keys);
  // Whether the names of keys may go: never while members bear one of them (told, naming
  // the name); when their member load assignments or named slab loads would go with them,
  // only when the user agrees to the question that names them (default: no).
  BOOL AgreeToDelete(const CUIntArray& keys);
  // Writes the edit of name key (was -> rec) with the members that bear it (see the top of
  // this file); 0 after telling why it was not written.
  BOOL WriteEdit(UINT key, const T_NAME_D& was, const T_NAME_D& rec);

  CStatic m_labelBeta;
  CComboBox m_cobxBeta;
  CEdit m_editMatl;
  CStatic m_labelMatl;
  CComboBox m_cobxType;
  CTabCtrl m_tab;
  CListBox m_listName;
  // The user's choice in the list, kept through refills (a name an undo took away is
  // chosen again when a redo brings it back, unless the user chose since).
  CCmdHeldChoice m_choice = CCmdHeldChoice::Of<CClassName>();
  CEdit m_editName;
  CString m_strSuffix;
  CString m_strName;
  int m_bOnlyName = 0;
  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;

  std::vector<Entry> m_shown;    // what the list shows, in its order
  int m_nShownType = 0;
  std::vector<UINT> m_touched;   // keys of the replayed entries
  UINT m_nDataKey = 0;           // the name last shown in the editors, and its type
  int m_nDataType = -1;
  UINT m_nRenumberedTo = 0;      // a replay's MFD key, until the MFS entry that follows it
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
