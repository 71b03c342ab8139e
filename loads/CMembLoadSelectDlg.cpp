#include "loads/CMembLoadSelectDlg.h"

#include <functional>
#include <iterator>
#include <set>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdNodeElemMode.h"
#include "common/CmdMembTypeText.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassLdtp.h"
#include "db/CClassMbld.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"
#include "db/CDBLib.h"
#include "db/CDBQuery.h"
#include "db/CMDBCtrl.h"
#include "common/CCmdWrite.h"
#include "loads/CMembLoadAssignGrid.h"
#include "loads/CMembLoadRefusal.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMembLoadSelectDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CMembLoadSelectDlg, CDlgMove)
  ON_BN_CLICKED(IDC_MBLS_OK, &CMembLoadSelectDlg::OnCmdOkBtn)
  ON_BN_CLICKED(IDC_MBLS_APPLY, &CMembLoadSelectDlg::OnCmdApplyBtn)
  ON_BN_CLICKED(IDC_MBLS_CANCEL, &CDialog::OnCancel)
  ON_BN_CLICKED(IDC_MBLS_MORE, &CMembLoadSelectDlg::OnCmdMoreBtn)
  ON_CLBN_CHKCHANGE(IDC_MBLS_MEMBERS, &CMembLoadSelectDlg::OnMemberCheckChange)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const char kAssignByName[] = "Assign By Name";

// The keys of the ticked items.
std::vector<UINT> Ticked(const CCheckListBox& list) {
  std::vector<UINT> keys;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetCheck(i) == 1) keys.push_back((UINT)list.GetItemData(i));
  return keys;
}

// Fills list again by fill: the items the user selected (and the caret) stay selected, and
// those ticked stay ticked, by their records (choice, ticks).
void RefillKeepingTicks(CCheckListBox& list, CCmdHeldChoice& choice, CCmdHeldChoice& ticks,
                        const std::function<void()>& fill) {
  ticks.Take(Ticked(list));
  choice.Take(list);
  fill();
  choice.Restore(list);
  const std::vector<UINT> held = ticks.Chosen();
  const std::set<UINT> tick(held.begin(), held.end());
  for (int i = 0; i < list.GetCount(); ++i)
    if (tick.count((UINT)list.GetItemData(i))) list.SetCheck(i, 1);
  ticks.Leave(Ticked(list));
}

// The text of the item whose data is data; empty when none has it.
CString TextOfItem(const CListBox& list, DWORD_PTR data) {
  CString text;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItemData(i) == data) {
      list.GetText(i, text);
      break;
    }
  return text;
}
}  // namespace

CMembLoadSelectDlg::CMembLoadSelectDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_MEMB_LOAD_SELECT, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {
  m_dispatch.Hold(m_membChoice, [this] { m_membChoice.Take(m_listMemb); });
  m_dispatch.Hold(m_planChoice, [this] { m_planChoice.Take(m_listPlan); });
  m_dispatch.Hold(m_membTicks, [this] { m_membTicks.Take(Ticked(m_listMemb)); });
  m_dispatch.Hold(m_planTicks, [this] { m_planTicks.Take(Ticked(m_listPlan)); });
  m_dispatch.AddMirror({CClassName::m_nClassID}, [this] { RefillMembers(); });
  m_dispatch.AddMirror({CClassPlan::m_nClassID}, [this] { RefillPlans(); });
  m_dispatch.AddMirror({CClassLdtp::m_nClassID}, [this] { FillLoadTypeCombo(); });
}

CMembLoadSelectDlg::~CMembLoadSelectDlg() = default;

int CMembLoadSelectDlg::SetMembers(int kind, const CUIntArray& keys) {
  m_nTargetKind = kind;
  CStringArray names;
  CUIntArray sorted;
  auto* table = CmdModelTable<CClassName>(m_pMDB);
  T_NAME_D rec;
  for (UINT k : keys) {
    names.Add(table && table->Get(k, rec) ? rec.name : CString());
    sorted.Add(k);
  }
  CDBLib::QSortNameKey(names, sorted);
  m_nameKeys.vec().swap(sorted.vec());
  m_nameTexts.RemoveAll();
  for (UINT k : m_nameKeys) m_nameTexts.Add(table && table->Get(k, rec) ? rec.name : CString());
  return 1;
}

void CMembLoadSelectDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MBLS_PLANS, m_listPlan);
  DDX_Control(pDX, IDC_MBLS_MEMBERS, m_listMemb);
  DDX_Control(pDX, IDC_MBLS_LOAD_TYPE, m_cobxLoadType);
}

BOOL CMembLoadSelectDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  ClearViewSelection();
  FillMemberList();
  FillPlanList();
  FillLoadTypeCombo();
  return TRUE;
}

void CMembLoadSelectDlg::OnDestroy() {
  CDlgMove::OnDestroy();
  ClearViewSelection();
}

// ---- filling -----------------------------------------------------------------------------

void CMembLoadSelectDlg::FillMemberList() {
  m_listMemb.ResetContent();
  if (m_nameKeys.IsEmpty()) return;
  auto* names = CmdModelTable<CClassName>(m_pMDB);
  T_NAME_D rec;
  m_nameTexts.SetSize(m_nameKeys.GetSize());
  for (INT_PTR n = 0; n < m_nameKeys.GetSize(); ++n) {
    const UINT k = m_nameKeys[n];
    if (!names || !names->Get(k, rec)) continue;
    m_nameTexts[n] = rec.name;
    CString text;
    text.Format("%s (%s)", rec.name.c_str(), CmdMembTypeText::Text(rec.type).c_str());
    const int i = m_listMemb.AddString(text);
    m_listMemb.SetItemData(i, k);
  }
  m_listMemb.SetCurSel(0);
}

void CMembLoadSelectDlg::FillPlanList() {
  m_listPlan.ResetContent();
  if (auto* plans = CmdModelTable<CClassPlan>(m_pMDB))
    plans->ForEachRecord([&](UINT k, const T_PLAN_D& p) {
      const int i = m_listPlan.AddString(p.name);
      m_listPlan.SetItemData(i, k);
    });
  m_listPlan.SetCurSel(0);
}

void CMembLoadSelectDlg::FillLoadTypeCombo() {
  // The load type chosen stays chosen while it is listed; else the first item.
  const int was = m_cobxLoadType.GetCurSel();
  const DWORD_PTR chosen = was >= 0 ? m_cobxLoadType.GetItemData(was) : 0;
  m_cobxLoadType.ResetContent();
  m_cobxLoadType.SetItemData(m_cobxLoadType.AddString(kAssignByName), 0);
  if (auto* ldtp = CmdModelTable<CClassLdtp>(m_pMDB))
    ldtp->ForEachRecord([&](UINT k, const T_LDTP_D& r) {
      if (r.kind == m_nTargetKind) m_cobxLoadType.SetItemData(m_cobxLoadType.AddString(r.name), k);
    });
  int sel = 0;
  for (int i = 0; i < m_cobxLoadType.GetCount(); ++i)
    if (m_cobxLoadType.GetItemData(i) == chosen) sel = i;
  m_cobxLoadType.SetCurSel(sel);
}

// ---- applying ----------------------------------------------------------------------------

int CMembLoadSelectDlg::ReadChecks() {
  const int cur = m_cobxLoadType.GetCurSel();
  if (cur >= 0) m_nLoadType = (UINT)m_cobxLoadType.GetItemData(cur);
  auto ticked = [](const CCheckListBox& list, CUIntArray& out) {
    out.RemoveAll();
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetCheck(i) == 1) out.Add((UINT)list.GetItemData(i));
  };
  ticked(m_listMemb, m_checkedMembs);
  ticked(m_listPlan, m_checkedPlans);
  return 1;
}

UINT CMembLoadSelectDlg::GetLoadTypeByName(UINT nameKey) {
  auto* names = CmdModelTable<CClassName>(m_pMDB);
  auto* ldtp = CmdModelTable<CClassLdtp>(m_pMDB);
  T_NAME_D rec;
  if (!names || !ldtp || !names->Get(nameKey, rec)) return 0;
  UINT found = 0;
  ldtp->ForEachRecord([&](UINT k, const T_LDTP_D& r) {
    if (!found && r.kind == m_nTargetKind && r.name == rec.name) found = k;
  });
  return found;
}

int CMembLoadSelectDlg::ApplyAssign() {
  ReadChecks();
  if (m_checkedMembs.IsEmpty() || m_checkedPlans.IsEmpty()) return 1;
  auto* mbld = CmdModelTable<CClassMbld>(m_pMDB);
  if (!mbld) return 0;
  CArray<T_MBLD_D> adds, mods;
  CUIntArray modKeys;
  bool matched = false;
  for (UINT memb : m_checkedMembs) {
    const UINT load = m_nLoadType ? m_nLoadType : GetLoadTypeByName(memb);
    if (!load) continue;
    matched = true;
    for (UINT plan : m_checkedPlans) {
      T_MBLD_D r;
      r.Initialize();
      r.nameKey = memb;
      r.plan = plan;
      r.loadType = load;
      T_MBLD_D stored;
      const UINT key = mbld->GetKey(memb, plan);
      if (!key) {
        adds.Add(r);
      } else if (mbld->Get(key, stored) && stored.loadType != load) {
        r.key = key;
        modKeys.Add(key);
        mods.Add(r);
      }
    }
  }
  if (!m_nLoadType && !matched) {
    AfxMessageBox(CmdText("IDS_CMD_MEMB_Error_None_Match_Selected_Data"));
    return 0;
  }
  if (adds.IsEmpty() && mods.IsEmpty()) return 1;
  int ok = 0;
  CString told;  // the table's words on a refusal, told once the group is rolled back
  {
    CCmdWrite write([&told](const CString& text, int) { told = text; }, {});
    ok = write.Begin(mbld->GetDB()) && (mods.IsEmpty() || write.Modify(mbld, modKeys, mods)) &&
         (adds.IsEmpty() || write.Add(mbld, adds)) && write.Commit();
  }
  if (!ok) {
    mods.Append(adds);
    TellRefusal(mods, told);
  }
  return ok;
}

void CMembLoadSelectDlg::TellRefusal(const CArray<T_MBLD_D>& recs, const CString& told) {
  CString why;
  for (INT_PTR i = 0; i < recs.GetSize() && why.IsEmpty(); ++i) {
    const T_MBLD_D& r = recs[i];
    INT_PTR n = 0;
    while (n < m_nameKeys.GetSize() && m_nameKeys[n] != r.nameKey) ++n;
    const CString name = n < m_nameTexts.GetSize() ? m_nameTexts[n] : CString();
    why = MembLoadMissingText(CmdModelDB(m_pMDB), r, name, TextOfItem(m_listPlan, r.plan));
  }
  RefillMembers();
  RefillPlans();
  if (why.IsEmpty()) why = told.IsEmpty() ? MembLoadRefusedText() : told;
  AfxMessageBox(why, MB_ICONEXCLAMATION);
}

void CMembLoadSelectDlg::OnCmdOkBtn() {
  if (ApplyAssign()) CDialog::OnOK();
}

void CMembLoadSelectDlg::OnCmdApplyBtn() { ApplyAssign(); }

// ---- the view's selection ----------------------------------------------------------------

DB_CDataBase* CMembLoadSelectDlg::SelectionDB(BOOL& bAnalysis) const {
  const int mode = CCmdNodeElemMode::IsNodeElemMode();
  bAnalysis = mode == CCmdNodeElemMode::MODE_ANALYSIS;
  return CCmdNodeElemMode::GetCurrentDB(mode);
}

void CMembLoadSelectDlg::ClearViewSelection() {
  BOOL analysis = FALSE;
  if (DB_CDataBase* db = SelectionDB(analysis)) db->GetViewCtrl()->UnselectAll(nullptr);
}

void CMembLoadSelectDlg::OnMemberCheckChange() {
  ClearViewSelection();
  CUIntArray names;
  if (m_listMemb.GetSelCount() > 0) {
    auto* table = CmdModelTable<CClassName>(m_pMDB);
    for (int i = 0; i < m_listMemb.GetCount(); ++i) {
      const UINT k = (UINT)m_listMemb.GetItemData(i);
      if (m_listMemb.GetCheck(i) == 1 && table && table->Exist(k)) names.Add(k);
    }
  }
  SelectCheckedMembers(names);
}

void CMembLoadSelectDlg::SelectCheckedMembers(const CUIntArray& nameKeys) {
  BOOL analysis = FALSE;
  DB_CDataBase* db = SelectionDB(analysis);
  if (!db) return;
  CUIntArray points, members, nodes, elements;
  if (analysis) CDBQuery::GetKeyListByNamePre(db, nameKeys, &nodes, &elements);
  else CDBQuery::GetKeyListByNamePre(db, nameKeys, &points, &members);
  db->GetViewCtrl()->Select(nullptr, points, members, nodes, elements, 0, 0, 1);
}

// ---- following the model ------------------------------------------------------------------

void CMembLoadSelectDlg::RefillMembers() {
  RefillKeepingTicks(m_listMemb, m_membChoice, m_membTicks, [this] { FillMemberList(); });
}

void CMembLoadSelectDlg::RefillPlans() {
  RefillKeepingTicks(m_listPlan, m_planChoice, m_planTicks, [this] { FillPlanList(); });
}

void CMembLoadSelectDlg::OnDBUpdate(const DB_CDataBase& db) {
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void CMembLoadSelectDlg::OnHint(LPARAM lHint, CObject* pHint) {
  if (!DB_HintCarriesData(lHint)) return;
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  const DB_CDataBase* db = hint && m_pMDB ? m_pMDB->GetDB(hint->m_nDBID) : nullptr;
  if (db) OnDBUpdate(*db);
}
