/*
 * Implements the boundary-group dialog. The list box is filled from the CClassBngr table, and each
 * item's data is the group's key. The Add, Edit, Delete and Delete-unselected buttons turn the
 * name and suffix texts, or the selected keys, into writes through CCmdWrite. Table transactions
 * arrive as update hints or OnDBUpdate and go through m_dispatch, whose CClassBngr mirror refills
 * the list with UpdateBngrList. Across each refill, m_choice carries the user's selection and
 * m_nameFollow keeps the name edit on the shown group's name. A selection change made by the user
 * makes m_choice drop what it holds.
 */
#include "selection/CCMBndrGrupDefDlg.h"

#include <unordered_set>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassBngr.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"
#include "ui/CStringParser.h"

IMPLEMENT_DYNAMIC(CCMBndrGrupDefDlg, CDBDlgBase)

BEGIN_MESSAGE_MAP(CCMBndrGrupDefDlg, CDBDlgBase)
  ON_BN_CLICKED(IDC_BNGR_ADD, &CCMBndrGrupDefDlg::OnCmdAddButton)
  ON_BN_CLICKED(IDC_BNGR_MODIFY, &CCMBndrGrupDefDlg::OnCmdModifyButton)
  ON_BN_CLICKED(IDC_BNGR_DELETE, &CCMBndrGrupDefDlg::OnCmdDeleteButton)
  ON_BN_CLICKED(IDC_BNGR_INV_DELETE, &CCMBndrGrupDefDlg::OnCmdInvDeleteButton)
  ON_LBN_SELCHANGE(IDC_BNGR_LIST, &CCMBndrGrupDefDlg::OnSelchangeCmdGroupNameList)
  ON_BN_CLICKED(IDC_BNGR_CLOSE, &CCMBndrGrupDefDlg::OnCmdClose)
END_MESSAGE_MAP()

CCMBndrGrupDefDlg::CCMBndrGrupDefDlg(CWnd* pParent)
    : CDBDlgBase(IDD_CMD_BNDR_GRUP, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pDB(CmdModelDB(m_pDoc)),
      m_pBngr(CmdModelTable<CClassBngr>(m_pDoc)) {
  // Registers m_choice with the dispatch, with a callback that copies the list's current selection
  // into it; CCmdUpdateDispatch decides when the callback runs.
  m_dispatch.Hold(m_choice, [this] { m_choice.Take(m_listGroup); });
  // Any transaction that touches the CClassBngr class refills the list through this mirror.
  m_dispatch.AddMirror({CClassBngr::m_nClassID}, [this] { UpdateBngrList(); });
}

CCMBndrGrupDefDlg::~CCMBndrGrupDefDlg() = default;

void CCMBndrGrupDefDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BNGR_NAME, m_editName);
  DDX_Control(pDX, IDC_BNGR_LIST, m_listGroup);
  DDX_Text(pDX, IDC_BNGR_NAME, m_strName);
  DDX_Text(pDX, IDC_BNGR_SUFFIX, m_strSuffix);
}

BOOL CCMBndrGrupDefDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  UpdateBngrList();
  return TRUE;
}

void CCMBndrGrupDefDlg::UpdateBngrList() {
  // The selected groups and the current one stay selected and current while they exist:
  // the items follow their keys, so Edit and Delete act on what the user chose.
  m_choice.Take(m_listGroup);
  m_listGroup.ResetContent();
  // Without a table the list is left empty and the name edit is not followed.
  if (!m_pBngr) return;
  CUIntArray keys;
  CArray<T_BNGR_D> recs;
  m_pBngr->GetList(keys, recs);
  // keys and recs come back from GetList as parallel arrays, so index i of one belongs to index i
  // of the other; the key, not the list position, identifies the group.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) m_listGroup.SetItemData(m_listGroup.AddString(recs[i].name), keys[i]);
  // Items whose keys are still in the table get their earlier selection back; deleted groups
  // simply have no item to select.
  m_choice.Restore(m_listGroup);
  const UINT key = ShownKey();
  T_BNGR_D rec;
  // Passes the shown key, or 0 when no single group is shown or its record can no longer be read,
  // together with that record's name. m_nameFollow decides whether the edit text is rewritten.
  m_nameFollow.Follow(m_editName, key && m_pBngr->Get(key, rec) ? key : 0, rec.name);
}

UINT CCMBndrGrupDefDlg::ShownKey() const {
  // Zero or several selected items both mean that no single group is shown.
  if (m_listGroup.GetSelCount() != 1) return 0;
  const int cur = m_listGroup.GetCurSel();
  return cur < 0 ? 0 : (UINT)m_listGroup.GetItemData(cur);
}

int CCMBndrGrupDefDlg::GenBysuffixButton() {
  UpdateData(TRUE);
  CUIntArray numbers;
  // A suffix text that does not parse as a number list writes nothing and returns 0.
  if (!CStringParser::ParsingListByTo(m_strSuffix, numbers)) {
    AfxMessageBox(CmdText("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"));
    return 0;
  }
  std::unordered_set<UINT> seen;
  CArray<T_BNGR_D> recs;
  // Each distinct number gives one group named name-plus-number. For example, name "BG" with
  // numbers {3, 1, 3} yields "BG3" and "BG1"; the second 3 is skipped by the seen set.
  for (UINT n : numbers) {
    if (!seen.insert(n).second) continue;
    T_BNGR_D r;
    r.Initialize();
    r.name.Format("%s%u", m_strName.c_str(), n);
    recs.Add(r);
  }
  // All generated records go to CCmdWrite in one Add call. The result is 1 only when the table
  // exists and the write reports success.
  return m_pBngr && CCmdWrite(this).Add(m_pBngr, recs) ? 1 : 0;
}

void CCMBndrGrupDefDlg::OnCmdAddButton() {
  UpdateData(TRUE);
  m_strName = CCmdName::Trim(m_strName);
  // A non-empty suffix text takes precedence over the single-name path, so the blank-name check
  // below applies only when there is no suffix list.
  if (!m_strSuffix.IsEmpty()) {
    GenBysuffixButton();
    return;
  }
  if (m_strName.IsEmpty()) return RefuseBlank();
  T_BNGR_D r;
  r.Initialize();
  r.name = m_strName;
  if (m_pBngr) CCmdWrite(this).Add(m_pBngr, r);
}

void CCMBndrGrupDefDlg::RefuseBlank() { AfxMessageBox(CmdText(CCmdName::kBlankKey)); }

void CCMBndrGrupDefDlg::OnCmdModifyButton() {
  UpdateData(TRUE);
  // Nothing happens unless exactly one item is selected and the table exists.
  if (!m_pBngr || m_listGroup.GetSelCount() != 1) return;
  int item = -1;
  m_listGroup.GetSelItems(1, &item);
  const UINT key = item < 0 ? 0 : (UINT)m_listGroup.GetItemData(item);
  T_BNGR_D rec;
  // A zero key or a record that can no longer be read ends the edit silently, before the name is
  // even checked.
  if (!key || !m_pBngr->Get(key, rec)) return;
  m_strName = CCmdName::Trim(m_strName);
  if (m_strName.IsEmpty()) return RefuseBlank();
  rec.name = m_strName;  // the leading value stays
  CCmdWrite(this).Modify(m_pBngr, key, rec);
}

void CCMBndrGrupDefDlg::SelectedKeys(CUIntArray& keys) const {
  // Cleared first, so an empty selection yields an empty array.
  keys.RemoveAll();
  const int n = m_listGroup.GetSelCount();
  if (n <= 0) return;
  std::vector<int> items((size_t)n);
  m_listGroup.GetSelItems(n, items.data());
  for (int i : items)
    if (UINT k = (UINT)m_listGroup.GetItemData(i)) keys.Add(k);
}

void CCMBndrGrupDefDlg::OnCmdDeleteButton() {
  CUIntArray keys;
  SelectedKeys(keys);
  // Delete is handed whatever SelectedKeys returned, including an empty array.
  if (m_pBngr) CCmdWrite(this).Del(m_pBngr, keys);
}

void CCMBndrGrupDefDlg::OnCmdInvDeleteButton() {
  if (!m_pBngr) return;
  CUIntArray selected, all, keys;
  SelectedKeys(selected);
  const std::unordered_set<UINT> chosen(selected.begin(), selected.end());
  m_pBngr->GetKeyList(all);
  // Keys come from the table in its own order, minus the selected ones. For example, table keys
  // {1, 2, 3} with 2 selected deletes {1, 3}; with nothing selected every key is deleted.
  for (UINT k : all)
    if (!chosen.count(k)) keys.Add(k);
  CCmdWrite(this).Del(m_pBngr, keys);
}

void CCMBndrGrupDefDlg::OnSelchangeCmdGroupNameList() {
  m_choice.Forget();  // the choice as it stands is the user's
  // With several items selected the name edit is emptied and m_nameFollow is not told of any shown
  // group.
  if (m_listGroup.GetSelCount() > 1) {
    m_editName.SetWindowText("");
    return;
  }
  const int cur = m_listGroup.GetCurSel();
  CString text;
  // With no current item the text stays empty, so the edit is cleared.
  if (cur >= 0) m_listGroup.GetText(cur, text);
  m_editName.SetWindowText(text);
  m_nameFollow.Shown(ShownKey(), text);
}

void CCMBndrGrupDefDlg::OnCmdClose() { DestroyWindow(); }

void CCMBndrGrupDefDlg::UpdateBuffer(const DB_CDataBase& db) {
  // Updates that arrive after the window is destroyed are dropped.
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void CCMBndrGrupDefDlg::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  // Proceeds only for a live window, a hint that carries data, a T_UPDATE_HINT object, and a
  // document with a database controller.
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pDoc || !m_pDoc->GetMDBCtrl()) return;
  const DB_CDataBase* db = m_pDoc->GetMDBCtrl()->GetDB(hint->m_nDBID);
  // The database is looked up by the hint's ID and is dispatched only when it has update records.
  if (db && db->HasUpdateRecords()) UpdateBuffer(*db);
}
