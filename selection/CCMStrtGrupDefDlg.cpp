#include "selection/CCMStrtGrupDefDlg.h"

#include <algorithm>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CCmdNodeElemMode.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassGrup.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CCMStrtGrupDefDlg, CDBDlgBase)

BEGIN_MESSAGE_MAP(CCMStrtGrupDefDlg, CDBDlgBase)
  ON_BN_CLICKED(IDC_SGRP_ADD, &CCMStrtGrupDefDlg::OnCmdAddButton)
  ON_BN_CLICKED(IDC_SGRP_MODIFY, &CCMStrtGrupDefDlg::OnCmdModifyButton)
  ON_BN_CLICKED(IDC_SGRP_DELETE, &CCMStrtGrupDefDlg::OnCmdDeleteButton)
  ON_LBN_SELCHANGE(IDC_SGRP_LIST, &CCMStrtGrupDefDlg::OnSelchangeCmdGroupNameList)
  ON_BN_CLICKED(IDC_SGRP_UNSELECT_ALL, &CCMStrtGrupDefDlg::OnCmdUnselectAllBtn)
  ON_BN_CLICKED(IDC_SGRP_SELECT_IDENTITY, &CCMStrtGrupDefDlg::OnCmdSelectIdentyBtn)
  ON_BN_CLICKED(IDC_SGRP_CLOSE, &CCMStrtGrupDefDlg::OnCmdClose)
END_MESSAGE_MAP()

CCMStrtGrupDefDlg::CCMStrtGrupDefDlg(CWnd* pParent) : CDBDlgBase(IDD_CMD_STRT_GRUP, pParent) {
  m_dispatch.Hold(m_choice, [this] { m_choice.Take(m_listGroup); });
  m_dispatch.AddMirror({CClassGrup::m_nClassID}, [this] { UpdateGrupList(); });
}

CCMStrtGrupDefDlg::~CCMStrtGrupDefDlg() = default;

void CCMStrtGrupDefDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SGRP_NAME, m_editName);
  DDX_Control(pDX, IDC_SGRP_PONT, m_editPont);
  DDX_Control(pDX, IDC_SGRP_MEMB, m_editMemb);
  DDX_Control(pDX, IDC_SGRP_LIST, m_listGroup);
}

BOOL CCMStrtGrupDefDlg::OnInitDialog() {
  m_pDoc = m_pDBDoc ? m_pDBDoc : CDBDoc::m_pDBDoc;
  m_pDB = CmdModelDB(m_pDoc);
  m_pGrup = CmdModelTable<CClassGrup>(m_pDoc);
  CDBDlgBase::OnInitDialog();
  m_editPont.CDBUpdateConnector::Connect(m_pDoc);
  m_editPont.SetTarget(CSelectUpdator::TARGET_PONT);
  m_editMemb.CDBUpdateConnector::Connect(m_pDoc);
  m_editMemb.SetTarget(CSelectUpdator::TARGET_MEMB);
  m_editPont.SetWindowText("");
  m_editMemb.SetWindowText("");
  UpdateGrupList();
  return TRUE;
}

// The selected groups and the current one stay selected and current while they exist (and
// again when an undo lists them again), so
// Edit and Delete act on what the user chose.
void CCMStrtGrupDefDlg::UpdateGrupList() {
  m_choice.Take(m_listGroup);
  m_listGroup.ResetContent();
  if (!m_pGrup) return;
  CUIntArray keys;
  CArray<T_GRUP_D> recs;
  m_pGrup->GetList(keys, recs);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) m_listGroup.SetItemData(m_listGroup.AddString(recs[i].name), keys[i]);
  m_choice.Restore(m_listGroup);
}

BOOL CCMStrtGrupDefDlg::RecordFromView(T_GRUP_D& rec) {
  rec.Initialize();
  CString name;
  m_editName.GetWindowText(name);
  rec.name = CCmdName::Trim(name);
  if (rec.name.IsEmpty()) {
    AfxMessageBox(CmdText(CCmdName::kBlankKey));
    return FALSE;
  }
  // What the view shown selects: in the analysis view, the nodes and elements standing for
  // points and members, never a selection of the building model it does not show.
  if (I_ModelBase::GetCurMySelfST()) CCmdNodeElemMode::GetShownSelection(rec.points, rec.members);
  return TRUE;
}

void CCMStrtGrupDefDlg::SelectedItems(std::vector<int>& items) const {
  items.clear();
  const int n = m_listGroup.GetSelCount();
  if (n <= 0) return;
  items.resize((size_t)n);
  m_listGroup.GetSelItems(n, items.data());
}

void CCMStrtGrupDefDlg::OnCmdAddButton() {
  T_GRUP_D rec;
  if (RecordFromView(rec) && m_pGrup) CCmdWrite(this).Add(m_pGrup, rec);
}

void CCMStrtGrupDefDlg::OnCmdModifyButton() {
  std::vector<int> items;
  SelectedItems(items);
  if (items.empty()) {
    AfxMessageBox(CmdText("IDS_CMD__ADDD__No_selected_item_in_the_list__nCh"));
    return;
  }
  const UINT key = (UINT)m_listGroup.GetItemData(items.front());
  T_GRUP_D rec;
  if (!RecordFromView(rec) || !m_pGrup) return;
  // The group as stored, its name and objects the user's (its leading value stays).
  T_GRUP_D stored;
  if (m_pGrup->Get(key, stored)) rec.lead = stored.lead;
  CCmdWrite(this).Modify(m_pGrup, key, rec);
}

void CCMStrtGrupDefDlg::OnCmdDeleteButton() {
  std::vector<int> items;
  SelectedItems(items);
  CUIntArray keys;
  for (int i : items) keys.Add((UINT)m_listGroup.GetItemData(i));
  if (m_pGrup) CCmdWrite(this).Del(m_pGrup, keys);
}

namespace {

template <class NumberOf>
void SortByNumber(CUIntArray& keys, NumberOf numberOf) {
  std::stable_sort(keys.begin(), keys.end(), [&](UINT a, UINT b) { return numberOf(a) < numberOf(b); });
}

}  // namespace

void CCMStrtGrupDefDlg::OnSelchangeCmdGroupNameList() {
  m_choice.Forget();  // the choice as it stands is the user's
  std::vector<int> items;
  SelectedItems(items);
  T_GRUP_D rec;
  if (items.empty() || !m_pGrup || !m_pGrup->Get((UINT)m_listGroup.GetItemData(items.front()), rec)) return;
  // The view shows exactly the group's objects (a kind it lacks: none), in the model it
  // shows, selected in the order of their numbers; the selection edits follow.
  const auto* pont = TableOf<CClassPont>(m_pDB);
  const auto* memb = TableOf<CClassMemb>(m_pDB);
  SortByNumber(rec.points, [pont](UINT k) { return pont ? pont->GetPontNoByKey(k) : k; });
  SortByNumber(rec.members, [memb](UINT k) { return memb ? memb->GetMembNoByKey(k) : k; });
  CCmdNodeElemMode::SelectShown(rec.points, rec.members);
  m_editName.SetWindowText(rec.name);
}

void CCMStrtGrupDefDlg::OnCmdUnselectAllBtn() {
  if (m_pDB) m_pDB->GetViewCtrl()->UnselectAll(nullptr);
}

void CCMStrtGrupDefDlg::OnCmdSelectIdentyBtn() { ICmdDialog::DoModeless("CCMSelectIdentityDlg", nullptr, nullptr); }

void CCMStrtGrupDefDlg::OnCmdClose() { DestroyWindow(); }

void CCMStrtGrupDefDlg::UpdateBuffer(const DB_CDataBase& db) {
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void CCMStrtGrupDefDlg::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pDoc || !m_pDoc->GetMDBCtrl()) return;
  const DB_CDataBase* db = m_pDoc->GetMDBCtrl()->GetDB(hint->m_nDBID);
  if (db && db->HasUpdateRecords()) UpdateBuffer(*db);
}
