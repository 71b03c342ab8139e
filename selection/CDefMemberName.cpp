/*
 * Keeps the model's member-name records (CClassName, T_NAME_D) in a modeless window. A tab and a
 * type box choose the type whose names the list shows, sorted by text. Add writes one trimmed
 * name, or with a suffix list one name per distinct number. Edit renames or retypes the current
 * name and carries a new text to the members bearing the old one in the same transaction. The
 * delete buttons remove chosen, unchosen or unused names once AgreeToDelete allows it. Buttons
 * write through CCmdWrite and never refill the list themselves: each name-table transaction
 * reaches m_dispatch, and EndReplay re-sorts only the touched records into m_shown.
 */
#include "selection/CDefMemberName.h"

#include <algorithm>
#include <unordered_set>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "db/CClassMbld.h"
#include "db/CClassName.h"
#include "db/CClassNsbl.h"
#include "db/CDBDoc.h"
#include "db/CDBLib.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"
#include "ui/CStringParser.h"

IMPLEMENT_DYNAMIC(CDefMemberName, CDBDlgBase)

BEGIN_MESSAGE_MAP(CDefMemberName, CDBDlgBase)
  ON_BN_CLICKED(IDC_MNAME_ADD, &CDefMemberName::OnCmdAddButton)
  ON_BN_CLICKED(IDC_MNAME_MODIFY, &CDefMemberName::OnCmdModifyButton)
  ON_BN_CLICKED(IDC_MNAME_DELETE, &CDefMemberName::OnCmdDeleteButton)
  ON_BN_CLICKED(IDC_MNAME_INV_DELETE, &CDefMemberName::OnCmdInvDeleteButton)
  ON_BN_CLICKED(IDC_MNAME_DEL_UNUSED, &CDefMemberName::OnCmdDelUnusedButton)
  ON_BN_CLICKED(IDC_MNAME_DEL_ALL_UNUSED, &CDefMemberName::OnCmdDelAllUnusedButton)
  ON_LBN_SELCHANGE(IDC_MNAME_LIST, &CDefMemberName::OnSelchangeNameList)
  ON_CBN_SELCHANGE(IDC_MNAME_TYPE, &CDefMemberName::OnSelchangeTypeCombo)
  ON_NOTIFY(TCN_SELCHANGE, IDC_MNAME_TAB, &CDefMemberName::OnSelchangeTab)
  ON_BN_CLICKED(IDC_MNAME_ONLY_NAME, &CDefMemberName::OnCmdOnlyNameCheck)
  ON_BN_CLICKED(IDC_MNAME_CLOSE, &CDefMemberName::OnCmdClose)
  ON_BN_CLICKED(IDC_MNAME_BETA_MODIFY, &CDefMemberName::OnCmdBetaModify)
END_MESSAGE_MAP()

namespace {

// A name that is empty or blanks only (Add without a suffix list, Edit).
const char kEmptyName[] = "IDS_CMD_MEMB_NAME_EMPTY";
// A delete of names that members bear is refused (the name, how many members bear it).
const char kNameBorne[] = "IDS_CMD_MEMB_NAME_BORNE_s_d";
// The loads that go with the deleted names, one line a name, in the question asked first.
const char kNameAssignments[] = "IDS_CMD_MEMB_NAME_ASSIGNMENTS_s_d";
// One line per name that still has a slab load record (CClassNsbl).
const char kNameSlabLoad[] = "IDS_CMD_MEMB_NAME_SLAB_LOAD_s";
// The yes/no question that wraps the gathered load lines.
const char kNameLoadsGo[] = "IDS_CMD_MEMB_NAME_LOADS_GO_s";
// A new type for a name that something uses (the name, how many uses).
const char kNameTypeInUse[] = "IDS_CMD_MEMB_NAME_TYPE_IN_USE_s_d";
// Labels of the three tabs in tab order; OnInitDialog inserts exactly these.
const char* const kTabKeys[] = {"IDS_WG_CMD__Define_group_Point", "IDS_WG_CMD__Define_group_Line",
                                "IDS_WG_CMD__Define_group_Area"};
// The beta choices; FillBetaCombo starts on the first.
const char* const kBetas[] = {"0", "45", "90", "180"};

// Ties of text are broken by key, so two records of the same text keep a fixed order: keys 5 and 9
// sort 5 first.
bool NaturalLess(const std::pair<CString, UINT>& a, const std::pair<CString, UINT>& b) {
  const int c = CDBLib::CompareNatural(a.first, b.first);
  return c ? c < 0 : a.second < b.second;
}

}  // namespace

// The document and its database control are taken once, here; m_pMDB is null when there is no
// document.
CDefMemberName::CDefMemberName(CWnd* pParent)
    : CDBDlgBase(IDD_CMD_DEF_MEMBER_NAME, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {
  // Before a transaction's refill the choice is taken from the items as they stand, so FillList
  // can restore it by key.
  m_dispatch.Hold(m_choice, [this] { m_choice.Take(m_listName); });
  // Only name-table transactions are mirrored; member writes alone do not touch the list.
  m_dispatch.AddMirror({CClassName::m_nClassID}, this);
}

CDefMemberName::~CDefMemberName() = default;

void CDefMemberName::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MNAME_BETA_LABEL, m_labelBeta);
  DDX_Control(pDX, IDC_MNAME_BETA, m_cobxBeta);
  DDX_Control(pDX, IDC_MNAME_MATL, m_editMatl);
  DDX_Control(pDX, IDC_MNAME_MATL_LABEL, m_labelMatl);
  DDX_Control(pDX, IDC_MNAME_TYPE, m_cobxType);
  DDX_Control(pDX, IDC_MNAME_TAB, m_tab);
  DDX_Control(pDX, IDC_MNAME_LIST, m_listName);
  DDX_Control(pDX, IDC_MNAME_NAME, m_editName);
  DDX_Text(pDX, IDC_MNAME_SUFFIX, m_strSuffix);
  DDX_Text(pDX, IDC_MNAME_NAME, m_strName);
  DDX_Check(pDX, IDC_MNAME_ONLY_NAME, m_bOnlyName);
}

// The tabs must exist before FillTypeCombo, and the type box before UpdateNameList, which reads
// the current type through GetCurType.
BOOL CDefMemberName::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  for (int i = 0; i < 3; ++i) m_tab.InsertItem(i, CmdText(kTabKeys[i]));
  m_tab.SetCurSel(0);
  FillBetaCombo();
  FillTypeCombo();
  UpdateNameList();
  // Reads the typed texts and the only-name box into the members before any button runs.
  UpdateData(TRUE);
  return TRUE;
}


void CDefMemberName::FillBetaCombo() {
  m_cobxBeta.ResetContent();
  for (const char* b : kBetas) m_cobxBeta.AddString(b);
  m_cobxBeta.SetCurSel(0);
}

// UpdateData(TRUE) saves the typed name, suffix and check box, and UpdateData(FALSE) writes them
// back after the refill. The point entry comes first, so the box always starts on TYPE_POINT,
// followed by the member types in CClassMemb's order.
void CDefMemberName::FillTypeCombo() {
  UpdateData(TRUE);
  m_cobxType.ResetContent();
  m_cobxType.SetItemData(m_cobxType.AddString(CmdText("IDS_CMD_DefMem_Point")), CClassName::TYPE_POINT);
  CStringArray names;
  CUIntArray types;
  CClassMemb::GetMembTypeList(types, names);
  for (INT_PTR i = 0; i < types.GetSize(); ++i) m_cobxType.SetItemData(m_cobxType.AddString(names[i]), types[i]);
  m_cobxType.SetCurSel(0);
  UpdateData(FALSE);
}

int CDefMemberName::GetCurType() const {
  const int sel = m_cobxType.GetCurSel();
  // With no entry chosen the type is TYPE_POINT, the same type the box starts on.
  return sel < 0 ? (int)CClassName::TYPE_POINT : (int)m_cobxType.GetItemData(sel);
}

void CDefMemberName::UpdateNameList() {
  UpdateData(TRUE);
  m_shown.clear();
  // EndReplay re-admits touched records only of this recorded type.
  m_nShownType = GetCurType();
  if (CClassName* names = CmdModelTable<CClassName>(m_pMDB)) {
    CUIntArray keys;
    names->GetKeyListOfType(m_nShownType, keys);
    CStringArray texts;
    texts.SetSize(keys.GetSize());
    T_NAME_D rec;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      if (names->Get(keys[i], rec)) texts[i] = rec.name;
    // Sorts texts and keys together, so each key stays paired with its name.
    CDBLib::QSortNameKey(texts, keys);
    m_shown.reserve((size_t)keys.GetSize());
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) m_shown.emplace_back(texts[i], keys[i]);
  }
  FillList();
}

void CDefMemberName::FillList() {
  // The selected names and the current one stay selected and current while they are
  // listed: the items follow their keys, so Edit and Delete act on what the user chose.
  m_choice.Take(m_listName);
  m_listName.ResetContent();
  // Item data is the name's key; the edit and delete buttons go by it, the only-name branch of
  // InvDelete alone by the item text.
  for (const Entry& e : m_shown) m_listName.SetItemData(m_listName.AddString(e.first), e.second);
  m_choice.Restore(m_listName);
}

// 1 when a record with the trimmed text and exactly this type exists; the same text under another
// type does not count.
int CDefMemberName::IsExistName(const CString& name, int type) {
  UpdateData(TRUE);
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  return names && names->GetKey(CCmdName::Trim(name), type) ? 1 : 0;
}

// Returns 0 with recs empty when the suffix does not parse. Repeated numbers are dropped and the
// first occurrence kept: with name C and parsed numbers 3, 1, 3 the records are C3 and C1, all of
// the current type. The table is not consulted here.
int CDefMemberName::GenBysuffixButton(CArray<T_NAME_D>& recs) {
  recs.RemoveAll();
  CUIntArray numbers;
  if (!CStringParser::ParsingListByTo(m_strSuffix, numbers)) return 0;
  const int type = GetCurType();
  std::unordered_set<UINT> seen;
  for (UINT n : numbers) {
    if (!seen.insert(n).second) continue;
    T_NAME_D r;
    r.Initialize();
    r.name.Format("%s%u", m_strName.c_str(), n);
    r.type = type;
    recs.Add(r);
  }
  return 1;
}

// Type 0 takes the names of every type, any other value only that type. A key is unused when its
// reference count is 0. The count found is returned, and 0 when there is no table.
int CDefMemberName::GetUnusedNameKeyList(int type, CUIntArray& keys) {
  keys.RemoveAll();
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names) return 0;
  CUIntArray all;
  if (type) names->GetKeyListOfType(type, all);
  else names->GetKeyList(all);
  for (UINT k : all)
    if (names->GetRefCount(k) == 0) keys.Add(k);
  return (int)keys.GetSize();
}

void CDefMemberName::ShowNameData(UINT key, bool follow) {
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  T_NAME_D rec;
  if (!names || !names->Get(key, rec)) return;
  // same holds only when following a transaction on the name already shown. Then the typed text
  // (GetModify) is kept, and the type box moves only if the stored type changed.
  const bool same = follow && key == m_nDataKey;
  // What the user typed over the name stays through any transaction (an undo changes the
  // name and its redo changes it back); an editor left as it was shown follows the name.
  if (!same || !m_editName.GetModify()) {
    CmdShowText(m_editName, rec.name);
    // Marks the text as the name's own, so the next transaction on it may replace it.
    m_editName.SetModify(FALSE);
  }
  // A type with no entry in the box leaves the box's selection as it was.
  if (!same || rec.type != m_nDataType)
    for (int i = 0; i < m_cobxType.GetCount(); ++i)
      if ((int)m_cobxType.GetItemData(i) == rec.type) {
        m_cobxType.SetCurSel(i);
        break;
      }
  // Recorded so that a later follow can tell whether the stored name or type changed.
  m_nDataKey = key;
  m_nDataType = rec.type;
}

void CDefMemberName::OnCmdAddButton() {
  UpdateData(TRUE);
  m_strName = CCmdName::Trim(m_strName);
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names) return;
  // Without a suffix a single trimmed, non-empty name is added, unless the same text already
  // exists under this type.
  if (m_strSuffix.IsEmpty()) {
    if (m_strName.IsEmpty()) {
      AfxMessageBox(CmdText(kEmptyName));
      return;
    }
    T_NAME_D r;
    r.Initialize();
    r.name = m_strName;
    r.type = GetCurType();
    if (IsExistName(r.name, r.type)) {
      AfxMessageBox(CmdText("IDS_CMD_MEMB_SAME_NAME"));
      return;
    }
    CCmdWrite(this).Add(names, r);
    return;
  }
  CArray<T_NAME_D> recs;
  if (!GenBysuffixButton(recs)) {
    AfxMessageBox(CmdText("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"));
    return;
  }
  // The whole batch is refused when any generated name already exists under this type, so no part
  // of it is added.
  for (const T_NAME_D& r : recs)
    if (names->GetKey(r.name, r.type)) {
      AfxMessageBox(CmdText("IDS_CMD_MEMB_SAME_NAME"));
      return;
    }
  CCmdWrite(this).Add(names, recs);
}

void CDefMemberName::OnCmdModifyButton() {
  UpdateData(TRUE);
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  const int cur = m_listName.GetCurSel();
  if (!names) return;
  // No current name (the list was filled again since), or one gone: said, as the structure
  // group window says it.
  const UINT key = cur < 0 ? 0 : (UINT)m_listName.GetItemData(cur);
  T_NAME_D rec;
  if (!key || !names->Get(key, rec)) {
    AfxMessageBox(CmdText("IDS_CMD__ADDD__No_selected_item_in_the_list__nCh"));
    return;
  }
  m_strName = CCmdName::Trim(m_strName);
  if (m_strName.IsEmpty()) {
    AfxMessageBox(CmdText(kEmptyName));
    return;
  }
  // was keeps the stored record, so WriteEdit can compare the old text and type with the new ones.
  const T_NAME_D was = rec;
  rec.name = m_strName;
  rec.type = GetCurType();
  UINT selectKey = key;
  if (!m_bOnlyName) {
    const UINT holder = names->GetKey(rec.name, rec.type);
    // Keeping the text and type of the record itself finds that record as the holder and passes;
    // only another record with the same text and type is refused.
    if (holder && holder != key) {
      AfxMessageBox(CmdText("IDS_CMD_MEMB_SAME_NAME"));
      return;
    }
    if (!WriteEdit(key, was, rec)) return;
    m_editName.SetModify(FALSE);  // the text is the name's now: it follows the name
  }
  // The edited record's item becomes the current, only selected one.
  int at = -1;
  for (int i = 0; i < m_listName.GetCount() && at < 0; ++i)
    if ((UINT)m_listName.GetItemData(i) == selectKey) at = i;
  if (at < 0) return;
  m_listName.SelItemRange(FALSE, 0, m_listName.GetCount() - 1);
  m_listName.SetSel(at, TRUE);
  m_listName.SetCaretIndex(at);
  // Forgetting the held choice makes this single selection the user's, so later refills restore
  // it.
  m_choice.Forget();
}

BOOL CDefMemberName::WriteEdit(UINT key, const T_NAME_D& was, const T_NAME_D& rec) {
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  CClassMemb* membs = CmdModelTable<CClassMemb>(m_pMDB);
  if (!names || !membs) return FALSE;
  // A type change is refused while anything refers to the name, and the message tells the count of
  // those uses.
  if (rec.type != was.type) {
    if (const int uses = names->GetRefCount(key)) {
      CString text;
      text.Format(CmdText(kNameTypeInUse), was.name.c_str(), uses);
      AfxMessageBox(text);
      return FALSE;
    }
  }
  // The members that bear the old text take the new one, in the name's transaction.
  CUIntArray borne;
  // Only members of the old type bearing the old text follow a rename; an unchanged text touches
  // no member.
  if (rec.name != was.name) membs->GetKeyListByName(was.type, was.name, borne);
  CUIntArray keys;
  CArray<T_MEMB_D> recs;
  T_MEMB_D m;
  for (UINT k : borne)
    if (membs->Get(k, m)) {
      m.name = rec.name;
      keys.Add(k);
      recs.Add(m);
    }
  // With no member to rewrite, the name is modified alone. Otherwise Begin, both modifies and
  // Commit run in order, and the first FALSE ends the chain and is returned.
  if (keys.IsEmpty()) return CCmdWrite(this).Modify(names, key, rec);
  CCmdWrite write(this);
  return write.Begin(names->GetDB()) && write.Modify(names, key, rec) && write.Modify(membs, keys, recs) &&
         write.Commit();
}

// Item data 0 is skipped, so keys holds only name keys, in list order.
void CDefMemberName::SelectedKeys(CUIntArray& keys) const {
  keys.RemoveAll();
  const int n = m_listName.GetSelCount();
  if (n <= 0) return;
  std::vector<int> items((size_t)n);
  m_listName.GetSelItems(n, items.data());
  for (int i : items)
    if (UINT k = (UINT)m_listName.GetItemData(i)) keys.Add(k);
}

// The key of every record, of any type, whose text is one of texts; an empty texts gives nothing.
void CDefMemberName::KeysBearing(const std::vector<CString>& texts, CUIntArray& keys) {
  keys.RemoveAll();
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names || texts.empty()) return;
  const std::unordered_set<CString> wanted(texts.begin(), texts.end());
  CUIntArray all;
  CArray<T_NAME_D> recs;
  names->GetList(all, recs);
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (wanted.count(recs[i].name)) keys.Add(all[i]);
}

void CDefMemberName::OnCmdDeleteButton() {
  UpdateData(TRUE);
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names) return;
  CUIntArray keys;
  SelectedKeys(keys);
  if (m_bOnlyName) {
    std::vector<CString> texts;
    T_NAME_D rec;
    for (UINT k : keys)
      if (names->Get(k, rec)) texts.push_back(rec.name);
    // texts is built before keys is cleared and refilled, so the same array can carry the result.
    KeysBearing(texts, keys);
  }
  if (AgreeToDelete(keys)) CCmdWrite(this).Del(names, keys);
}

// Without only-name: every listed key that is not selected. With list A, B, C and B selected, A
// and C of the shown type go; with only-name, A and C of every type go.
void CDefMemberName::OnCmdInvDeleteButton() {
  UpdateData(TRUE);
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names) return;
  CUIntArray selected, keys;
  SelectedKeys(selected);
  const std::unordered_set<UINT> chosen(selected.begin(), selected.end());
  if (!m_bOnlyName) {
    for (int i = 0; i < m_listName.GetCount(); ++i) {
      const UINT k = (UINT)m_listName.GetItemData(i);
      if (k && !chosen.count(k)) keys.Add(k);
    }
    if (AgreeToDelete(keys)) CCmdWrite(this).Del(names, keys);
    return;
  }
  // Every record of a listed name, whatever its type, unless it bears a selected name.
  std::unordered_set<CString> keep, listed;
  T_NAME_D rec;
  for (UINT k : selected)
    if (names->Get(k, rec)) keep.insert(rec.name);
  for (int i = 0; i < m_listName.GetCount(); ++i) {
    CString text;
    m_listName.GetText(i, text);
    if (!keep.count(text)) listed.insert(text);
  }
  KeysBearing(std::vector<CString>(listed.begin(), listed.end()), keys);
  if (AgreeToDelete(keys)) CCmdWrite(this).Del(names, keys);
}

// Refuses the whole delete, with one warning, at the first name that members bear, counted by its
// type and text. Otherwise it gathers the load lines. With no lines it returns TRUE without
// asking; with lines it asks a question whose default is No. Empty keys give TRUE.
BOOL CDefMemberName::AgreeToDelete(const CUIntArray& keys) {
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  DB_CDataBase* db = names ? names->GetDB() : nullptr;
  if (!db) return FALSE;
  const auto* memb = TableOf<CClassMemb>(db);
  const auto* mbld = TableOf<CClassMbld>(db);
  const auto* nsbl = TableOf<CClassNsbl>(db);
  CString loads;  // one line a name whose loads would go
  T_NAME_D rec;
  for (UINT k : keys) {
    if (!names->Get(k, rec)) continue;
    if (const int n = memb ? memb->GetCountByName(rec.type, rec.name) : 0) {
      AfxMessageBox(CmdText(kNameBorne, rec.name.c_str(), n), MB_OK | MB_ICONWARNING);
      return FALSE;
    }
    auto tell = [&loads](const CString& line) {
      if (!loads.IsEmpty()) loads += "\n";
      loads += line;
    };
    // A name may add two lines: member-load assignments (CClassMbld count) and a slab load.
    if (const int n = mbld ? mbld->GetCountOfName(k) : 0) tell(CmdText(kNameAssignments, rec.name.c_str(), n));
    if (nsbl && nsbl->Exist(k)) tell(CmdText(kNameSlabLoad, rec.name.c_str()));
  }
  return loads.IsEmpty() ||
         AfxMessageBox(CmdText(kNameLoadsGo, loads.c_str()), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CDefMemberName::OnCmdDelUnusedButton() {
  UpdateData(TRUE);
  CUIntArray keys;
  // Unused names of the type chosen in the box only.
  if (GetUnusedNameKeyList(GetCurType(), keys) == 0) AfxMessageBox(CmdText("IDS_CMD_NO_UNUSED_NAMES"));
  if (CClassName* names = CmdModelTable<CClassName>(m_pMDB)) CCmdWrite(this).Del(names, keys);
}

void CDefMemberName::OnCmdDelAllUnusedButton() {
  UpdateData(TRUE);
  CUIntArray keys;
  // Type 0 makes GetUnusedNameKeyList take every type, not only the listed one.
  if (GetUnusedNameKeyList(0, keys) == 0) AfxMessageBox(CmdText("IDS_CMD_NO_UNUSED_NAMES"));
  if (CClassName* names = CmdModelTable<CClassName>(m_pMDB)) CCmdWrite(this).Del(names, keys);
}

void CDefMemberName::OnSelchangeNameList() {
  m_choice.Forget();  // the choice as it stands is the user's
  // Only a single selection fills the editors. None or several clear them and reset m_nDataKey, so
  // a later follow no longer treats the text as a shown name.
  if (m_listName.GetSelCount() == 1) {
    const int cur = m_listName.GetCurSel();
    const UINT key = cur < 0 ? 0 : (UINT)m_listName.GetItemData(cur);
    if (key) ShowNameData(key);
    return;
  }
  m_nDataKey = 0;
  m_editName.SetWindowText("");
  m_editMatl.SetWindowText("");
  m_cobxBeta.SetWindowText("");
}

void CDefMemberName::OnSelchangeTypeCombo() {
  m_nDataKey = 0;  // the editors no longer show a listed name
  UpdateNameList();
  m_choice.Forget();  // names of another type are no choice here
  UpdateData(TRUE);
}

void CDefMemberName::OnSelchangeTab(NMHDR*, LRESULT* pResult) {
  m_nDataKey = 0;  // the editors no longer show a listed name
  // FillTypeCombo returns the type box to its first entry, so after each tab change the list shows
  // TYPE_POINT names.
  FillTypeCombo();
  UpdateNameList();
  m_choice.Forget();
  UpdateData(TRUE);
  if (pResult) *pResult = 0;
}

void CDefMemberName::OnCmdOnlyNameCheck() {
  UpdateData(TRUE);
  // The check box read here also steers Edit and the delete buttons.
  m_editMatl.EnableWindow(!m_bOnlyName);
  UpdateNameList();
}

void CDefMemberName::OnCmdClose() { DestroyWindow(); }

// ---- following the table ----------------------------------------------------------------

void CDefMemberName::OnDBUpdate(const DB_CDataBase& db) {
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void CDefMemberName::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  // Only data-carrying hints with a T_UPDATE_HINT whose database has update records are
  // dispatched; any other hint is ignored.
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pMDB) return;
  const DB_CDataBase* db = m_pMDB->GetDB(hint->m_nDBID);
  if (db && db->HasUpdateRecords()) m_dispatch.Dispatch(*db);
}

// Each transaction starts an empty list of touched keys.
void CDefMemberName::BeginReplay(const DB_CDataBase&) { m_touched.clear(); }

void CDefMemberName::ReplayEntry(const DB_CDataBase&, const DB_CUpdateRecord& entry) {
  m_touched.push_back(entry.m_nKey);
  // A renumber of the name the editors show (an MFD entry, the key after, then the MFS
  // entry of the key before) moves it: the typing stays the user's for that name.
  const int kind = entry.m_nCode - (int)CClassName::m_nClassID * 10;
  // Example: editors on key 7 renumbered to 12. The MFD entry with key 12 sets m_nRenumberedTo,
  // then the MFS entry with key 7 moves m_nDataKey to 12. Any other entry between them resets
  // m_nRenumberedTo, so only an adjacent pair counts.
  if (kind == DB_UR_MFD) {
    m_nRenumberedTo = entry.m_nKey;
    return;
  }
  if (kind == DB_UR_MFS && m_nRenumberedTo && m_nDataKey && entry.m_nKey == m_nDataKey) m_nDataKey = m_nRenumberedTo;
  m_nRenumberedTo = 0;
}

void CDefMemberName::EndReplay(const DB_CDataBase&) {
  CClassName* names = CmdModelTable<CClassName>(m_pMDB);
  if (!names) return;
  // The touched records leave what is shown; those that now are names of the shown type
  // come back in their sorted places.
  const std::unordered_set<UINT> touched(m_touched.begin(), m_touched.end());
  // Touched keys leave m_shown whatever happened to them: deleted, retyped or renamed.
  m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [&](const Entry& e) { return touched.count(e.second) != 0; }),
                m_shown.end());
  std::vector<Entry> back;
  T_NAME_D rec;
  // Only records that still exist and have the type the list was built for come back.
  for (UINT k : touched)
    if (names->Get(k, rec) && rec.type == m_nShownType) back.emplace_back(rec.name, k);
  std::sort(back.begin(), back.end(), NaturalLess);
  std::vector<Entry> merged;
  merged.reserve(m_shown.size() + back.size());
  // std::merge takes both runs as ordered by NaturalLess; the result replaces m_shown in one swap.
  std::merge(std::make_move_iterator(m_shown.begin()), std::make_move_iterator(m_shown.end()),
             std::make_move_iterator(back.begin()), std::make_move_iterator(back.end()), std::back_inserter(merged),
             NaturalLess);
  m_shown.swap(merged);
  // FillList restores the held choice by key, so selections survive the refill.
  FillList();
  // A name shown alone that the transaction wrote: its text and type as they are now where
  // they changed; the user's typing stays where they did not.
  const int cur = m_listName.GetSelCount() == 1 ? m_listName.GetCurSel() : -1;
  // The editors follow only when the caret item is itself selected and this transaction touched
  // its key.
  if (cur >= 0 && m_listName.GetSel(cur) > 0 && touched.count((UINT)m_listName.GetItemData(cur)))
    ShowNameData((UINT)m_listName.GetItemData(cur), true);
}
