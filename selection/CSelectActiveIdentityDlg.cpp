/*
 * Drives the select-and-activate window: the main list's item data holds each attribute's query
 * code, and CActiveLists fills the sub list. m_choice holds the sub-list choice across refills.
 * Each of the four query buttons goes through RunOp, which first reports lost choices, then builds
 * the object lists in DoActiveOp and hands them to the mode's CViewCtrl or to I_ModelBase.
 * m_nLastOp is set before the query, so GetBase takes the selection or the active objects as the
 * intersection's base. ChangeCurMode and AddMirrors keep both lists in step with mode changes and
 * transactions.
 */
#include "selection/CSelectActiveIdentityDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CViewCtrl.h"
#include "db/DB_CDataBase.h"
#include "res/resource.h"
#include "selection/CActiveLists.h"
#include "selection/CSelectProcs.h"
#include "ui/CArrayUtil.h"
#include "ui/CDlgUtil.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CSelectActiveIdentityDlg, CModeFollowDlg)

BEGIN_MESSAGE_MAP(CSelectActiveIdentityDlg, CModeFollowDlg)
  ON_LBN_SELCHANGE(IDC_SELACT_MAIN, &CSelectActiveIdentityDlg::OnSelchangeCmdMainCategory)
  ON_BN_CLICKED(IDC_SELACT_SELECT, &CSelectActiveIdentityDlg::OnCmdSelect)
  ON_BN_CLICKED(IDC_SELACT_UNSELECT, &CSelectActiveIdentityDlg::OnCmdUnselect)
  ON_BN_CLICKED(IDC_SELACT_ACTIVATE, &CSelectActiveIdentityDlg::OnCmdActive)
  ON_BN_CLICKED(IDC_SELACT_INACTIVATE, &CSelectActiveIdentityDlg::OnCmdInactive)
  ON_BN_CLICKED(IDC_SELACT_UNSELECT_ALL, &CSelectActiveIdentityDlg::OnCmdUnselectAll)
  ON_BN_CLICKED(IDC_SELACT_ACTIVATE_ALL, &CSelectActiveIdentityDlg::OnCmdActiveAll)
  ON_BN_CLICKED(IDC_SELACT_ADD, &CSelectActiveIdentityDlg::OnCmdSum)
  ON_BN_CLICKED(IDC_SELACT_INTERSECT, &CSelectActiveIdentityDlg::OnCmdIntersect)
  ON_BN_CLICKED(IDC_SELACT_CLOSE, &CSelectActiveIdentityDlg::OnCmdClose)
  ON_LBN_SELCHANGE(IDC_SELACT_SUB, &CSelectActiveIdentityDlg::OnSelchangeSubList)
END_MESSAGE_MAP()

namespace {

// The main attributes in list order; modes 2 both, 0 the building model only.
const CSelectProcs::Category kMainCategories[] = {
    {"IDS_DB_DATA_NAME_STOR", QUERY_STOR, 2},       {"IDS_DB_DATA_NAME_PLAN", QUERY_PLAN, 0},
    {"IDS_DB_DATA_NAME_MDUL", QUERY_MDUL, 2},       {"IDS_DB_DATA_NAME_NPLN", QUERY_NPLN, 2},
    {"IDS_DB_QUERY_NAME_GROUP", QUERY_GROUP, 0},    {"IDS_DB_QUERY_MEMB_TYPE", QUERY_MEMB_TYPE, 2},
    {"IDS_DB_QUERY_MATERIAL", QUERY_MATERIAL, 2},   {"IDS_DB_QUERY_SECTION", QUERY_SECTION, 2},
    {"IDS_DB_QUERY_THICKNESS", QUERY_THICKNESS, 2},
};

// The member (element) types the story scope keeps.
constexpr UINT kStoryScopeTypes[] = {MembType::Beam, MembType::SecondaryBeam, MembType::Slab, MembType::Line, MembType::Area302};
constexpr UINT kStoryScopeElemTypes[] = {201, 205, 301, 204};

template <size_t N>
CUIntArray Types(const UINT (&codes)[N]) {
  CUIntArray a;
  for (UINT c : codes) a.Add(c);
  return a;
}

}  // namespace

CSelectActiveIdentityDlg::CSelectActiveIdentityDlg(CWnd* pParent)
    : CModeFollowDlg(IDD_CMD_SELECT_ACTIVE_IDENTITY, pParent) {
  // The two scope radios, in radio order; ChangeCategory shows or hides them together.
  m_scopeIds.Add(IDC_SELACT_SCOPE_ALL);
  m_scopeIds.Add(IDC_SELACT_SCOPE_STORY);
}

CSelectActiveIdentityDlg::~CSelectActiveIdentityDlg() = default;

void CSelectActiveIdentityDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SELACT_MAIN, m_listMain);
  DDX_Control(pDX, IDC_SELACT_SUB, m_listSub);
  // The radio index gives 0 for all and 1 for story; DoActiveOp tests m_nScope == 1.
  DDX_Radio(pDX, IDC_SELACT_SCOPE_ALL, m_nScope);
  DDX_Check(pDX, IDC_SELACT_POINTS, m_bPoints);
  DDX_Check(pDX, IDC_SELACT_ADD, m_bAdd);
  DDX_Check(pDX, IDC_SELACT_INTERSECT, m_bIntersect);
}

BOOL CSelectActiveIdentityDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  FollowAnalysisDB();
  m_nMode = GetCurMode();
  // The main list is still empty, so ChangeCurMode finds no shown code and goes to SetCategory,
  // which selects the first main attribute.
  ChangeCurMode();
  return TRUE;
}

void CSelectActiveIdentityDlg::OnCancel() { CDialog::OnCancel(); }

void CSelectActiveIdentityDlg::OnCmdClose() { OnCancel(); }

// In the same model (a view change, say) the main attribute, the items chosen of it and the
// scope stay; another model's lists start from the first main attribute.
void CSelectActiveIdentityDlg::ChangeCurMode() {
  const int was = m_nMode;
  const int cur = m_listMain.GetCurSel();
  // Item data holds the attribute's query code; 0 stands for no selection.
  const UINT shown = cur < 0 ? 0 : (UINT)m_listMain.GetItemData(cur);
  m_nMode = GetCurMode();
  // In another mode the main list holds other entries (standard floors and groups exist in mode 0
  // only), so it starts again from the first attribute.
  if (m_nMode != was || !shown) {
    SetCategory();
    return;
  }
  FillMainList();
  for (int i = 0; i < m_listMain.GetCount(); ++i)
    if ((UINT)m_listMain.GetItemData(i) == shown) m_listMain.SetCurSel(i);
  // The shown code is missing from the rebuilt list, so the window falls back to the first
  // attribute.
  if (m_listMain.GetCurSel() < 0) {
    SetCategory();
    return;
  }
  // ChangeCategory is not called, so the scope and its radios stay; the sub-list choice is kept by
  // item data.
  RefillSubList(shown, TRUE);
}

// ---- Main attributes and the sub list ----

void CSelectActiveIdentityDlg::FillMainList() {
  m_listMain.ResetContent();
  for (const CSelectProcs::Category& c : kMainCategories) {
    // A mask of 2 keeps the entry in both modes, 0 in mode 0 only; mode 1 thus lists 7 of the 9
    // attributes.
    if (c.nModeMask != 2 && c.nModeMask != m_nMode) continue;
    const int i = m_listMain.AddString(CmdText(c.pszTextKey));
    if (i >= 0) m_listMain.SetItemData(i, c.nCode);
  }
}

void CSelectActiveIdentityDlg::SetCategory() {
  FillMainList();
  // SetCurSel sends no LBN_SELCHANGE, so the handler is called by hand to refill the sub list.
  m_listMain.SetCurSel(0);
  OnSelchangeCmdMainCategory();
}

void CSelectActiveIdentityDlg::RefillSubList(UINT nCode, BOOL bKeepChoice) {
  // The choice is taken before Fill empties the list, then restored by item data. A fresh category
  // forgets it, so no lost items are reported for it.
  if (bKeepChoice) m_choice.Take(m_listSub);
  CActiveLists::Fill(CActiveLists::SELECT_ACTIVATE, m_listSub, m_nMode, GetCurrentDB(m_nMode), GetModelDB(), nCode);
  if (bKeepChoice) m_choice.Restore(m_listSub);
  else m_choice.Forget();
}

// A click is the user's new choice, so items lost by earlier refills are no longer reported.
void CSelectActiveIdentityDlg::OnSelchangeSubList() { m_choice.Forget(); }

void CSelectActiveIdentityDlg::OnSelchangeCmdMainCategory() { ChangeCategory(); }

UINT CSelectActiveIdentityDlg::GetCurCategory() {
  // Also reads the radios and checks into the members, so the callers see the current ticks.
  UpdateData(TRUE);
  const int cur = m_listMain.GetCurSel();
  return cur < 0 ? 0 : (UINT)m_listMain.GetItemData(cur);
}

void CSelectActiveIdentityDlg::ChangeCategory() {
  const UINT code = GetCurCategory();
  RefillSubList(code, FALSE);
  // The scope exists for stories only; it is reset to all and written back, so a hidden story
  // scope never filters another attribute.
  CDlgUtil::CtrlShowHide(this, m_scopeIds, code == QUERY_STOR);
  m_nScope = 0;
  UpdateData(FALSE);
}

void CSelectActiveIdentityDlg::AddListItem(const CString& text, DWORD_PTR data) {
  const int i = m_listSub.AddString(text);
  if (i >= 0) m_listSub.SetItemData(i, data);
}

BOOL CSelectActiveIdentityDlg::ValidQueryCondition() {
  const UINT code = GetCurCategory();
  // No attribute fails silently; only a missing sub item shows the message.
  if (code == 0) return FALSE;
  if (CSelectProcs::ValidQueryCondition(code, m_listSub)) return TRUE;
  AfxMessageBox(CmdText("IDS_CMD_ERROR__SELECT_SUB_IDENTITY"));
  return FALSE;
}

void CSelectActiveIdentityDlg::GetQueryCondition(CQueryCondition& cond) {
  CSelectProcs::GetQueryCondition(GetCurCategory(), m_listSub, cond);
}

// ---- The operations ----

void CSelectActiveIdentityDlg::GetBase(CUIntArray& objs, CUIntArray& membs) {
  objs.RemoveAll();
  membs.RemoveAll();
  const bool analysis = m_nMode == 1;
  // RunOp sets m_nLastOp before the query, so this tests the kind of the button just pressed.
  if (m_nLastOp == OP_SELECT || m_nLastOp == OP_UNSELECT) {
    // The selection lives in the mode's database, whichever database answered the query.
    DB_CDataBase* db = GetCurrentDB(m_nMode);
    if (!db) return;
    const CViewCtrl* vc = db->GetViewCtrl();
    if (analysis) {
      vc->GetAllSelectedPNode(objs);
      vc->GetAllSelectedPMemb(membs);
    } else {
      vc->GetAllSelectedPont(objs);
      vc->GetAllSelectedMemb(membs);
    }
  } else if (I_ModelBase* view = I_ModelBase::GetCurMySelfST()) {
    // The view's calls take the member list first, so the two lists are passed in that order.
    if (analysis) view->GetActiveNodeElems(membs, objs);
    else view->GetActiveObjects(membs, objs);
  }
}

BOOL CSelectActiveIdentityDlg::DoActiveOp(CUIntArray& ponts, CUIntArray& membs, CUIntArray& nodes,
                                          CUIntArray& elems) {
  ponts.RemoveAll(), membs.RemoveAll(), nodes.RemoveAll(), elems.RemoveAll();
  UpdateData(TRUE);
  if (!ValidQueryCondition()) return FALSE;
  CQueryCondition cond;
  GetQueryCondition(cond);
  const bool analysis = m_nMode == 1;
  // Named planes are queried on the model database even in mode 1; the story-scope filter below
  // uses the same database.
  DB_CDataBase* db = GetCategoryDB(cond.m_nQueryType);
  // The references pick the mode's pair, so the other pair stays empty; RunOp reads which pair is
  // filled.
  CUIntArray& objs = analysis ? nodes : ponts;
  CUIntArray& mems = analysis ? elems : membs;
  if (m_bIntersect) {
    CUIntArray baseObjs, baseMembs, found[2];
    GetBase(baseObjs, baseMembs);
    // The query fills separate arrays, so only the intersections reach the caller's lists.
    CSelectProcs::RunQuery(m_nMode, db, cond, &found[0], &found[1]);
    CArrayUtil::IntersectUINT(baseObjs, found[0], objs);
    CArrayUtil::IntersectUINT(baseMembs, found[1], mems);
  } else {
    CSelectProcs::RunQuery(m_nMode, db, cond, &objs, &mems);
  }
  const bool storyScope = m_nScope == 1;
  // Points and nodes go when include points is cleared or the story scope is on; the story scope
  // also filters the members by type.
  if (!m_bPoints || storyScope) objs.RemoveAll();
  if (storyScope && db) {
    if (analysis) {
      if (auto* t = TableOf<CClassPMemb>(db))
        t->FilterByPMembType(mems, Types(kStoryScopeElemTypes), 1);
    } else if (auto* t = TableOf<CClassMemb>(db)) {
      t->FilterByMembType(mems, Types(kStoryScopeTypes), 1);
    }
  }
  return TRUE;
}

void CSelectActiveIdentityDlg::RunOp(Op op) {
  UpdateData(TRUE);
  // When an item chosen earlier vanished on a refill, this reports it and nothing acts; the items
  // still chosen stay for the next press.
  if (m_choice.TellLost()) return;
  // Set before DoActiveOp, so GetBase takes the base by this button.
  m_nLastOp = op;
  CUIntArray p, m, n, e;
  if (!DoActiveOp(p, m, n, e)) return;
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  // Only the mode's pair is filled, so in mode 0 only building can be true, and in mode 1 only
  // analysis.
  const bool building = !p.IsEmpty() || !m.IsEmpty();
  const bool analysis = !n.IsEmpty() || !e.IsEmpty();
  switch (op) {
    case OP_SELECT:
      // Add passes 0 as the last argument, otherwise 1; m_bPoints goes to both flags.
      if (db) db->GetViewCtrl()->Select(nullptr, p, m, n, e, m_bPoints, m_bPoints, m_bAdd ? 0 : 1);
      break;
    case OP_UNSELECT:
      if (db) db->GetViewCtrl()->Unselect(nullptr, p, m, n, e, m_bPoints, m_bPoints);
      break;
    case OP_ACTIVATE:
    case OP_INACTIVATE: {
      if (!view) break;
      // ChangeActiveObjects takes 1 to activate and 2 to inactivate.
      const int change = op == OP_ACTIVATE ? 1 : 2;
      if (m_bAdd) {
        if (building) view->ChangeActiveObjects(p, m, 0, change);
        if (analysis) view->ChangeActiveObjects(n, e, 0, change);
      } else if (op == OP_ACTIVATE) {
        if (building) view->ActivateObjects(p, nullptr, nullptr, m, 0);
        if (analysis) view->ActivateNodeElems(n, e, 0);
      } else {
        if (building) view->InactivateObjects(p, nullptr, nullptr, m, 0);
        if (analysis) view->InactivateNodeElems(n, e);
      }
      break;
    }
    default: break;
  }
}

void CSelectActiveIdentityDlg::OnCmdSelect() { RunOp(OP_SELECT); }
void CSelectActiveIdentityDlg::OnCmdUnselect() { RunOp(OP_UNSELECT); }
void CSelectActiveIdentityDlg::OnCmdActive() { RunOp(OP_ACTIVATE); }
void CSelectActiveIdentityDlg::OnCmdInactive() { RunOp(OP_INACTIVATE); }

void CSelectActiveIdentityDlg::OnCmdUnselectAll() {
  UpdateData(TRUE);
  m_nLastOp = OP_UNSELECT_ALL;
  // Needs no attribute or sub item and does not check for lost choices; m_nLastOp still records
  // the press.
  if (DB_CDataBase* db = GetCurrentDB(m_nMode)) db->GetViewCtrl()->UnselectAll(nullptr);
}

void CSelectActiveIdentityDlg::OnCmdActiveAll() {
  UpdateData(TRUE);
  m_nLastOp = OP_ACTIVATE_ALL;
  if (I_ModelBase* view = I_ModelBase::GetCurMySelfST()) view->ActivateAll();
}

void CSelectActiveIdentityDlg::OnCmdSum() {
  UpdateData(TRUE);
  // Add and Intersect exclude each other: ticking Add clears Intersect, and OnCmdIntersect mirrors
  // this.
  if (m_bAdd && m_bIntersect) {
    m_bIntersect = 0;
    UpdateData(FALSE);
  }
}

void CSelectActiveIdentityDlg::OnCmdIntersect() {
  UpdateData(TRUE);
  if (m_bAdd && m_bIntersect) {
    m_bAdd = 0;
    UpdateData(FALSE);
  }
}

// ---- Following the databases ----

UINT CSelectActiveIdentityDlg::ShownCode() const {
  // Const and without UpdateData, so FollowedDB and AddMirrors can read it during a dispatch.
  const int cur = m_listMain.GetCurSel();
  return cur < 0 ? 0 : (UINT)m_listMain.GetItemData(cur);
}

// For named planes this is the model database even in mode 1, so their table changes are followed.
DB_CDataBase* CSelectActiveIdentityDlg::FollowedDB() const { return GetCategoryDB(ShownCode()); }

// The sub list is filled again only when an entry can have changed what it shows
// (CAttrListFollow): the lists of what members use follow the member table field by field.
void CSelectActiveIdentityDlg::AddMirrors(CCmdUpdateDispatch& dispatch) {
  const UINT code = ShownCode();
  // m_follow starts fresh for each transaction and collects its entries; at the end, Take decides
  // whether one refill is needed.
  m_follow.Reset(code, true);
  dispatch.AddMirror(
      CAttrListFollow::Tables(code, m_nMode, CActiveLists::FollowedTables(CActiveLists::SELECT_ACTIVATE, code), true),
      [this](const DB_CDataBase& db, const DB_CUpdateRecord& e) { m_follow.Entry(db, e); },
      [this, code] {
        // The code is captured when the mirrors are stated, so the refill uses the attribute shown
        // when the transaction arrived.
        if (m_follow.Take(GetModelDB())) RefillSubList(code, TRUE);
      });
}
