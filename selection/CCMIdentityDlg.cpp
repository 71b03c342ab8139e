/*
 * Implements an identity window for selecting by attribute. It shows number lists of the selected
 * objects, or the unselected ones when m_table.bUnselected is set: points and members in mode 0,
 * nodes and elements in mode 1. Typed lists change the selection, and table-described buttons
 * combine a category query with the checked kinds. All control IDs and button behaviour come from
 * the CIdentityDlgTable, so one class serves several layouts. ChangeCurMode swaps the row sets and
 * category list per mode. Transactions reach the followers added in AddMirrors, and selection
 * hints reach OnUpdateHint; both rewrite the number edits. m_choice keeps the attribute list's
 * selection across refills until the user picks something.
 */
#include "selection/CCMIdentityDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdText.h"
#include "common/CmdShowText.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/DB_CDataBase.h"
#include "selection/CSelectProcs.h"
#include "ui/CArrayUtil.h"
#include "ui/CNumericOptimizer.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCMIdentityDlg, CModeFollowDlg)

namespace {
const CUIntArray& Empty() {
  // A function-local static gives one shared empty array; Apply passes it in the slots of the
  // other model.
  static const CUIntArray none;
  return none;
}
BOOL NeedsQuery(EIdentityList l) {
  // These are the three list kinds that read the query result, so only they make RunButton run the
  // query.
  return l == IDLIST_RESULT || l == IDLIST_SELECTED_RESULT || l == IDLIST_UNSELECTED_RESULT;
}
}  // namespace

CCMIdentityDlg::CCMIdentityDlg(const CIdentityDlgTable& table, CWnd* pParent)
    : CModeFollowDlg(table.nIDD, pParent), m_table(table) {
  // Each model's check box and number edit IDs are grouped into one row set, so the set can be
  // shown, hidden or moved together.
  for (int k : {CViewCtrl::PONT, CViewCtrl::MEMB}) {
    m_rowsBuilding.Add(table.nCheck[k]);
    m_rowsBuilding.Add(table.nNumber[k]);
  }
  for (int k : {CViewCtrl::PNODE, CViewCtrl::PMEMB}) {
    m_rowsAnalysis.Add(table.nCheck[k]);
    m_rowsAnalysis.Add(table.nNumber[k]);
  }
}

CCMIdentityDlg::~CCMIdentityDlg() = default;

void CCMIdentityDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  const CIdentityDlgTable& s = m_table;
  DDX_Control(pDX, s.nSpare, m_cobxSpare);
  DDX_Control(pDX, s.nPickThik, m_editThik);
  DDX_Control(pDX, s.nPickSect, m_editSect);
  DDX_Control(pDX, s.nPickMatl, m_editMatl);
  DDX_Control(pDX, s.nPickType, m_editMembType);
  DDX_Control(pDX, s.nList, m_listAttr);
  DDX_Control(pDX, s.nCategory, m_cobxCategory);
  for (CViewCtrl::Kind k : {CViewCtrl::MEMB, CViewCtrl::PONT, CViewCtrl::PMEMB, CViewCtrl::PNODE})
    DDX_Control(pDX, s.nNumber[k], NumberEdit(k));
  DDX_Control(pDX, s.nMultiPick, m_chkMultiPick);
  for (CViewCtrl::Kind k : {CViewCtrl::PMEMB, CViewCtrl::PNODE, CViewCtrl::MEMB, CViewCtrl::PONT})
    DDX_Control(pDX, s.nCheck[k], m_chkKind[k]);
}

BOOL CCMIdentityDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  m_nMode = GetCurMode();
  // The analysis rows take the places of the building rows; the window ends 15 px below
  // Close.
  CRect pont, node, close, self;
  GetDlgItem(m_table.nNumber[CViewCtrl::PONT])->GetWindowRect(&pont);
  GetDlgItem(m_table.nNumber[CViewCtrl::PNODE])->GetWindowRect(&node);
  // Moves the analysis rows by the signed gap between the first building number edit and the first
  // analysis one. For example, pont.top 100 and node.top 160 move them by -60.
  CDlgUtil::CtrlMoveDistY(this, m_rowsAnalysis, pont.top - node.top, TRUE);
  GetDlgItem(m_table.nClose)->GetWindowRect(&close);
  GetWindowRect(&self);
  // The height is Close's bottom plus 15 minus the window's top, all in screen coordinates. For
  // example, a top of 200 and a bottom of 480 give a height of 295.
  MoveWindow(self.left, self.top, self.Width(), close.bottom + 15 - self.top, TRUE);
  InitPickEdits();
  InitCheckStates();
  FollowAnalysisDB();
  // m_nMode was just set and the category combo is still empty, so GetCurCategory gives 0 and
  // ChangeCurMode falls through to SetCategory.
  ChangeCurMode();
  return TRUE;
}

void CCMIdentityDlg::InitCheckStates() {
  for (int k = 0; k < CViewCtrl::KINDS; ++k) {
    m_chkKind[k].SetCheck(m_bKind[k] ? BST_CHECKED : BST_UNCHECKED);
    // A number edit is enabled only while its kind's check box is checked.
    NumberEdit((CViewCtrl::Kind)k).EnableWindow(m_bKind[k] != 0);
  }
}

void CCMIdentityDlg::ChangeCurMode() {
  // The old mode and the shown category are captured before the mode is re-read, so a switch to
  // the other model rebuilds the category combo from scratch.
  const int was = m_nMode;
  const UINT shown = GetCurCategory();
  m_nMode = GetCurMode();
  CDlgUtil::CtrlShowHide(this, m_rowsBuilding, m_nMode == 0);
  CDlgUtil::CtrlShowHide(this, m_rowsAnalysis, m_nMode == 1);
  // In the same model (a view change, say) the category and the items chosen of it stay.
  if (m_nMode == was && shown && SelectCategory(shown)) RefillList(shown);
  else SetCategory();
  // All four are called; ShowSet returns at once for the two kinds of the other mode.
  ShowSelectedPontNo();
  ShowSelectedMembNo();
  ShowSelectedNodeNo();
  ShowSelectedElemNo();
}

// ---- Typed number lists ----

void CCMIdentityDlg::ApplyTyped(CViewCtrl::Kind kind, int nMode) {
  // A kill-focus from an edit of the other model changes nothing.
  if (m_nMode != nMode) return;
  CString text;
  NumberEdit(kind).GetWindowText(text);
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (!m_table.bUnselected) {
    CSelectProcs::ApplyTypedList(db, kind, text);
    return;
  }
  // The typed objects become exactly the unselected ones of the kind: everything of the
  // kind selected, then they leave the selection, as one step.
  CUIntArray keys;
  // Nothing is selected or unselected when there is no database or the text yields no keys.
  if (!db || !CSelectProcs::GetTypedKeys(db, kind, text, keys)) return;
  CViewCtrl* vc = db->GetViewCtrl();
  CViewCtrl::CStep step(vc);
  switch (kind) {
    case CViewCtrl::PONT:
      vc->SelectAllPont(nullptr, 0, 0);
      vc->UnSelectPont(nullptr, keys, 1);
      break;
    case CViewCtrl::MEMB:
      vc->SelectAllMemb(nullptr, 1, 0, 0);
      vc->UnSelectMemb(nullptr, keys, 1, 1);
      break;
    case CViewCtrl::PNODE:
      vc->SelectAllPNode(nullptr, 0, 0);
      vc->UnSelectPNode(nullptr, keys, 1);
      break;
    default:
      vc->SelectAllPMemb(nullptr, 1, 0, 0);
      vc->UnSelectPMemb(nullptr, keys, 1, 1);
      break;
  }
}

void CCMIdentityDlg::OnKillFocusPontNo() { ApplyTyped(CViewCtrl::PONT, 0); }
void CCMIdentityDlg::OnKillFocusMembNo() { ApplyTyped(CViewCtrl::MEMB, 0); }
void CCMIdentityDlg::OnKillFocusNodeNo() { ApplyTyped(CViewCtrl::PNODE, 1); }
void CCMIdentityDlg::OnKillFocusElemNo() { ApplyTyped(CViewCtrl::PMEMB, 1); }

void CCMIdentityDlg::ShowSet(CViewCtrl::Kind kind, int nMode) {
  CEdit& edit = NumberEdit(kind);
  if (m_nMode != nMode || !edit.m_hWnd) return;
  // Cleared first, so that if the database or the numbers cannot be read, the next FollowSet
  // rebuilds from scratch instead of patching a stale set.
  m_bShown[kind] = false;
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (!db) return;
  CUIntArray keys;
  GetSet(kind, !m_table.bUnselected, keys);
  if (!m_table.bUnselected) {
    CString text;
    // When no text can be produced, the edit keeps what it showed before.
    if (CSelectProcs::GetKeysText(db, kind, keys, text)) CmdShowText(edit, text);
    return;
  }
  // The unselected ones, kept as runs for the transactions after (FollowSet).
  std::vector<UINT> numbers;
  if (!CSelectProcs::GetNumbers(db, kind, keys, numbers)) return;
  m_shown[kind].Assign(std::move(numbers));
  m_bShown[kind] = true;
  // The stored numbers are handed out as runs and compacted by CNumericOptimizer for display.
  CmdShowText(edit, CNumericOptimizer().OptimizeRuns(m_shown[kind].Runs()));
}

void CCMIdentityDlg::FollowSet(CViewCtrl::Kind kind, int nMode, const CKeySetFollow::Change& change) {
  CEdit& edit = NumberEdit(kind);
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (m_nMode != nMode || !edit.m_hWnd || !db) return;
  // With no stored set, or a change that asks to start afresh, the edit is rebuilt from the view
  // control.
  if (!m_bShown[kind] || change.afresh) {
    ShowSet(kind, nMode);
    return;
  }
  // Every number that went first (a renumbering may hand one over), then those that came,
  // of the objects not selected.
  for (UINT n : change.gone) m_shown[kind].Erase(n);
  const CViewCtrl* vc = db->GetViewCtrl();
  for (const auto& [key, number] : change.came)
    if (!vc->IsSelected(kind, key)) m_shown[kind].Insert(number);
  CmdShowText(edit, CNumericOptimizer().OptimizeRuns(m_shown[kind].Runs()));
}

void CCMIdentityDlg::ShowSelectedPontNo() { ShowSet(CViewCtrl::PONT, 0); }
void CCMIdentityDlg::ShowSelectedMembNo() { ShowSet(CViewCtrl::MEMB, 0); }
void CCMIdentityDlg::ShowSelectedNodeNo() { ShowSet(CViewCtrl::PNODE, 1); }
void CCMIdentityDlg::ShowSelectedElemNo() { ShowSet(CViewCtrl::PMEMB, 1); }

void CCMIdentityDlg::OnCheck(CViewCtrl::Kind kind) {
  // m_bKind is 1 or 0; ModeKinds later reads it to choose between the button's checked and
  // unchecked lists.
  m_bKind[kind] = m_chkKind[kind].GetCheck() == BST_CHECKED ? 1 : 0;
  NumberEdit(kind).EnableWindow(m_bKind[kind] != 0);
}

void CCMIdentityDlg::OnCheckPont() { OnCheck(CViewCtrl::PONT); }
void CCMIdentityDlg::OnCheckMemb() { OnCheck(CViewCtrl::MEMB); }
void CCMIdentityDlg::OnCheckNode() { OnCheck(CViewCtrl::PNODE); }
void CCMIdentityDlg::OnCheckElem() { OnCheck(CViewCtrl::PMEMB); }

// ---- Categories, lists and picks ----

void CCMIdentityDlg::SetCategory() {
  // Fills the combo with the categories for the current mode, selects the first, and runs the
  // change handler, so the list and the pick edits match it.
  int n = 0;
  const CSelectProcs::Category* cats = CSelectProcs::GetSelectCategories(n);
  CSelectProcs::FillCategories(m_cobxCategory, cats, n, m_nMode);
  m_cobxCategory.SetCurSel(0);
  OnSelChangeCategory();
}

void CCMIdentityDlg::OnSelChangeCategory() { ChangeCategory(GetCurCategory()); }

BOOL CCMIdentityDlg::SelectCategory(UINT nCategory) {
  int n = 0;
  const CSelectProcs::Category* cats = CSelectProcs::GetSelectCategories(n);
  CSelectProcs::FillCategories(m_cobxCategory, cats, n, m_nMode);
  // Returns TRUE only when an item carries the category; a category absent in this mode gives
  // FALSE.
  for (int i = 0; i < m_cobxCategory.GetCount(); ++i)
    if ((UINT)m_cobxCategory.GetItemData(i) == nCategory) return m_cobxCategory.SetCurSel(i) >= 0;
  return FALSE;
}

void CCMIdentityDlg::RefillList(UINT nCategory) {
  // The held choice is taken before the rebuild and restored after it, so items with the same data
  // stay selected.
  m_choice.Take(m_listAttr);
  MakeList(nCategory);
  m_choice.Restore(m_listAttr);
}

void CCMIdentityDlg::OnSelChangeList() { m_choice.Forget(); }

UINT CCMIdentityDlg::GetCurCategory() const {
  const int cur = m_cobxCategory.m_hWnd ? m_cobxCategory.GetCurSel() : CB_ERR;
  // Gives 0 when the combo has no window or no current item; ChangeCategory treats 0 as an empty
  // list.
  return cur < 0 ? 0 : (UINT)m_cobxCategory.GetItemData(cur);
}

void CCMIdentityDlg::MakeList(UINT nCategory) {
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  // Only the member-type category in a layout with numbered types is built here; everything else
  // goes to CSelectProcs::FillList.
  if (nCategory != QUERY_MEMB_TYPE || !m_table.bNumberedTypes) {
    CSelectProcs::FillList(m_listAttr, m_nMode, db, nCategory);
    return;
  }
  // The number shown is the one the type pick takes: a position in the building model, the
  // element type code in the analysis model.
  m_listAttr.ResetContent();
  // Without a database the list stays empty, even though the type list itself does not read it.
  if (!db) return;
  CUIntArray codes;
  CStringArray names;
  if (m_nMode == 1) CClassPMemb::GetMembTypeList(codes, names);
  else CClassMemb::GetMembTypeList(codes, names);
  for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
    CString text;
    // Item data is always the type code. For example, codes {10, 20} give texts "1_..." and
    // "2_..." in mode 0, and "10_..." and "20_..." in mode 1.
    text.Format("%d_%s", m_nMode == 1 ? (int)codes[i] : (int)(i + 1), names[i].c_str());
    AddListItem(text, codes[i]);
  }
}

void CCMIdentityDlg::ChangeCategory(UINT nCategory) {
  // A new category drops the held choice, since its items differ.
  m_choice.Forget();
  switch (nCategory) {
    case 0: m_listAttr.ResetContent(); break;
    case QUERY_MEMB_TYPE: MakeListMemberType(); break;
    case QUERY_MATERIAL: MakeListMaterial(); break;
    case QUERY_SECTION: MakeListSection(); break;
    case QUERY_THICKNESS: MakeListThickness(); break;
    case QUERY_STOR: MakeListStory(); break;
    case QUERY_GROUP: MakeListGroup(); break;
    default: break;
  }
  const struct {
    UINT nCategory;
    UINT nEditID;
  } picks[] = {{QUERY_MEMB_TYPE, m_table.nPickType},
               {QUERY_MATERIAL, m_table.nPickMatl},
               {QUERY_SECTION, m_table.nPickSect},
               {QUERY_THICKNESS, m_table.nPickThik}};
  CWnd* shown = nullptr;
  // Exactly the pick edit of the chosen category is shown and enabled, and the others are hidden
  // and disabled.
  for (const auto& p : picks) {
    CWnd* edit = GetDlgItem(p.nEditID);
    const BOOL on = p.nCategory == nCategory;
    edit->ShowWindow(on ? SW_SHOW : SW_HIDE);
    edit->EnableWindow(on);
    if (on) shown = edit;
  }
  m_cobxSpare.ShowWindow(SW_HIDE);
  m_cobxSpare.EnableWindow(FALSE);
  // The multi-pick box appears only with a pick edit, so story and group categories hide it.
  m_chkMultiPick.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  m_chkMultiPick.EnableWindow(shown != nullptr);
  if (shown) shown->SetFocus();
}

void CCMIdentityDlg::AddListItem(const CString& text, DWORD_PTR data) {
  const int i = m_listAttr.AddString(text);
  // Item data is set only when AddString returned a valid index.
  if (i >= 0) m_listAttr.SetItemData(i, data);
}

void CCMIdentityDlg::InitPickEdits() {
  CMouseEdit2* edits[] = {&m_editMembType, &m_editMatl, &m_editSect, &m_editThik};
  for (CMouseEdit2* e : edits) {
    // All four pick edits report clicks and Enter to this window, which handles them in
    // OnMouseEditPick.
    e->SetLButtonDownNotifyWindow(this);
    e->SetEnterNotifyWindow(this);
  }
  CRect r;
  m_editMembType.GetWindowRect(&r);
  ScreenToClient(&r);
  // The other three edits take the type edit's rectangle, converted to client coordinates for
  // MoveWindow. The four overlap, and ChangeCategory shows one at a time.
  for (int i = 1; i < 4; ++i) edits[i]->MoveWindow(&r, TRUE);
}

LRESULT CCMIdentityDlg::OnMouseEditPick(WPARAM wParam, LPARAM) {
  // wParam is taken as the reporting edit's control ID and matched against the table's pick IDs.
  SelectPickedItem((UINT)wParam);
  return 0;
}

void CCMIdentityDlg::SelectPickedItem(UINT nID) {
  m_choice.Forget();  // a pick is the user's choice
  // Without multi-pick every item is deselected first; with it, the pick adds to the current
  // selection.
  if (m_chkMultiPick.GetCheck() != BST_CHECKED && m_listAttr.GetCount() > 0) m_listAttr.SetSel(-1, FALSE);
  UINT key = 0;
  BOOL typed = FALSE, found = FALSE;
  if (nID == m_table.nPickSect) {
    if ((typed = m_editSect.GetKey(key))) found = SelectListItemByData(key);
  } else if (nID == m_table.nPickMatl) {
    if ((typed = m_editMatl.GetKey(key))) found = SelectListItemByData(key);
  } else if (nID == m_table.nPickThik) {
    if ((typed = m_editThik.GetKey(key))) found = SelectListItemByData(key);
  } else if (nID == m_table.nPickType && (typed = m_editMembType.GetKey(key))) {
    // Mode 1: the element type code itself; mode 0: a position in the type list (the list
    // shows each type with the number the pick takes).
    if (m_nMode == 1) {
      found = SelectListItemByData(key);
    } else {
      CUIntArray codes;
      CStringArray names;
      CClassMemb::GetMembTypeList(codes, names);
      // In mode 0 the key is a 1-based position. For example, key 2 with codes {10, 20, 30}
      // selects the item whose data is 20; key 0 or key 4 selects nothing.
      found = key >= 1 && key <= (UINT)codes.GetSize() && SelectListItemByData(codes[key - 1]);
    }
  }
  // A number that names no item of the list selects nothing, and says so.
  if (typed && !found) AfxMessageBox(CmdText("IDS_CMD_IDENTITY_PICK_NOT_LISTED_u", key));
}

BOOL CCMIdentityDlg::SelectListItemByData(UINT data) { return CSelectProcs::SelectListItemByData(m_listAttr, data); }

DB_CDataBase* CCMIdentityDlg::FollowedDB() const { return GetCurrentDB(m_nMode); }

void CCMIdentityDlg::AddMirrors(CCmdUpdateDispatch& dispatch) {
  // cat is captured by value below, so a refill uses the category that was current when the mirror
  // was added.
  const UINT cat = GetCurCategory();
  // The member-type list never changes. The materials, sections and thicknesses listed are
  // those the members use: the member table is followed field by field (CAttrListFollow).
  if (cat != QUERY_MEMB_TYPE) {
    const bool used = cat == QUERY_MATERIAL || cat == QUERY_SECTION || cat == QUERY_THICKNESS;
    m_listFollow.Reset(cat, used);
    dispatch.AddMirror(
        CAttrListFollow::Tables(cat, m_nMode, CSelectProcs::ListTablesOf(cat), used),
        [this](const DB_CDataBase& db, const DB_CUpdateRecord& e) { m_listFollow.Entry(db, e); },
        [this, cat] {
          // The list is refilled once, and only when the follower collected a change.
          if (m_listFollow.Take()) RefillList(cat);
        });
  }
  // An unselected set changes with its table's keys (new objects come unselected): a kind's
  // edit is rewritten when its objects' numbers changed, not for every entry of the four
  // tables.
  if (m_table.bUnselected)
    dispatch.AddMirror(
        CKeySetFollow::Tables(), [this](const DB_CDataBase& db, const DB_CUpdateRecord& e) { m_keysFollow.Entry(db, e); },
        [this] {
          // Pairs each kind with its mode; FollowSet ignores the kinds of the other mode.
          static constexpr struct {
            CViewCtrl::Kind kind;
            int mode;
          } kKinds[] = {{CViewCtrl::PONT, 0}, {CViewCtrl::MEMB, 0}, {CViewCtrl::PNODE, 1}, {CViewCtrl::PMEMB, 1}};
          for (const auto& k : kKinds) {
            CKeySetFollow::Change change;
            // Only kinds for which the key follower reports a change are followed.
            if (m_keysFollow.Take(k.kind, &change)) FollowSet(k.kind, k.mode, change);
          }
        });
}

// ---- The query ----

BOOL CCMIdentityDlg::ValidQueryCondition() const {
  return CSelectProcs::ValidQueryCondition(GetCurCategory(), m_listAttr);
}

void CCMIdentityDlg::GetQueryCondition(CQueryCondition& cond) const {
  CSelectProcs::GetQueryCondition(GetCurCategory(), m_listAttr, cond);
}

BOOL CCMIdentityDlg::Query(CUIntArray* pObjs, CUIntArray* pMembs) const {
  // With an invalid condition no query runs and FALSE goes back to RunButton.
  if (!ValidQueryCondition()) return FALSE;
  CQueryCondition cond;
  GetQueryCondition(cond);
  // An output array is given only for a checked kind; a null pointer leaves that kind out of the
  // query.
  return CSelectProcs::RunQuery(m_nMode, GetCurrentDB(m_nMode), cond, pObjs, pMembs);
}

// ---- Buttons ----

void CCMIdentityDlg::ModeKinds(CViewCtrl::Kind kinds[2], int flags[2]) const {
  // The first slot is the point-like kind and the second the member-like kind of the current
  // model, each with its check state.
  const bool analysis = m_nMode == 1;
  kinds[0] = analysis ? CViewCtrl::PNODE : CViewCtrl::PONT;
  kinds[1] = analysis ? CViewCtrl::PMEMB : CViewCtrl::MEMB;
  flags[0] = m_bKind[kinds[0]];
  flags[1] = m_bKind[kinds[1]];
}

void CCMIdentityDlg::GetSet(CViewCtrl::Kind kind, BOOL bSelected, CUIntArray& keys) const {
  // Cleared first, so a missing database gives an empty set.
  keys.RemoveAll();
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (!db) return;
  const CViewCtrl* vc = db->GetViewCtrl();
  switch (kind) {
    case CViewCtrl::PONT: bSelected ? vc->GetAllSelectedPont(keys) : vc->GetAllUnSelectedPont(keys); break;
    case CViewCtrl::MEMB: bSelected ? vc->GetAllSelectedMemb(keys) : vc->GetAllUnSelectedMemb(keys); break;
    case CViewCtrl::PNODE: bSelected ? vc->GetAllSelectedPNode(keys) : vc->GetAllUnSelectedPNode(keys); break;
    default: bSelected ? vc->GetAllSelectedPMemb(keys) : vc->GetAllUnSelectedPMemb(keys); break;
  }
}

DB_CDataClass* CCMIdentityDlg::KindTable(CViewCtrl::Kind kind) const {
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  // The kind indexes CKeySetFollow::Tables(), the same tables the key follower watches. The result
  // is null without a database.
  return db ? db->GetClass(CKeySetFollow::Tables()[(size_t)kind]) : nullptr;
}

BOOL CCMIdentityDlg::GetList(EIdentityList what, CViewCtrl::Kind kind, CUIntArray& result, CUIntArray& keys) const {
  keys.RemoveAll();
  switch (what) {
    case IDLIST_NONE: return TRUE;
    case IDLIST_TABLE: {
      DB_CDataClass* t = KindTable(kind);
      // A missing table is the only case in which GetList returns FALSE.
      if (!t) return FALSE;
      switch (kind) {
        case CViewCtrl::PONT: static_cast<CClassPont*>(t)->GetKeyList(keys); break;
        case CViewCtrl::MEMB: static_cast<CClassMemb*>(t)->GetKeyList(keys); break;
        case CViewCtrl::PNODE: static_cast<CClassPNode*>(t)->GetKeyList(keys); break;
        default: static_cast<CClassPMemb*>(t)->GetKeyList(keys); break;
      }
      return TRUE;
    }
    case IDLIST_SELECTED: GetSet(kind, TRUE, keys); return TRUE;
    case IDLIST_UNSELECTED: GetSet(kind, FALSE, keys); return TRUE;
    // The swap moves the query result into keys without copying, and result is empty afterwards.
    case IDLIST_RESULT: keys.vec().swap(result.vec()); return TRUE;
    case IDLIST_SELECTED_RESULT:
    case IDLIST_UNSELECTED_RESULT: {
      CUIntArray set;
      GetSet(kind, what == IDLIST_SELECTED_RESULT, set);
      // Keeps only members of both. For example, set {1, 2, 3} and result {2, 3, 4} give {2, 3}.
      CArrayUtil::IntersectUINT(set, result, keys);
      return TRUE;
    }
  }
  return TRUE;
}

void CCMIdentityDlg::RunButton(EButton button) {
  const CIdentityButton& b = m_table.buttons[button];
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (!db) return;
  // Previous needs no lists and goes straight to the view control.
  if (b.call == IDCALL_PREVIOUS) {
    db->GetViewCtrl()->SelectPrevious();
    return;
  }
  CViewCtrl::Kind kinds[2];
  int flags[2];
  ModeKinds(kinds, flags);
  // The query, for the checked kinds only, when a checked kind hands over its result.
  CUIntArray found[2];
  if (NeedsQuery(b.checked)) {
    // Only the checked list is tested, and the query runs before any list is built. When
    // m_choice.TellLost() reports TRUE, the button does nothing.
    if (m_choice.TellLost()) return;
    if (!Query(flags[0] ? &found[0] : nullptr, flags[1] ? &found[1] : nullptr)) return;
  }
  // A whole-table list wants both tables of the mode.
  if (b.checked == IDLIST_TABLE || b.unchecked == IDLIST_TABLE) {
    // Both kinds' tables must exist, even if only one of them uses the table list.
    for (CViewCtrl::Kind k : kinds)
      if (!KindTable(k)) return;
  }
  CUIntArray lists[2];
  for (int i = 0; i < 2; ++i)
    if (!GetList(flags[i] ? b.checked : b.unchecked, kinds[i], found[i], lists[i])) return;
  Apply(b.call, lists[0], lists[1]);
}

void CCMIdentityDlg::Apply(EIdentityCall call, const CUIntArray& objs, const CUIntArray& membs) {
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  if (!db) return;
  CViewCtrl* vc = db->GetViewCtrl();
  const CUIntArray& none = Empty();
  const bool analysis = m_nMode == 1;
  // The two lists fill the point and member slots in mode 0 and the node and element slots in mode
  // 1, and the other slots get the shared empty array.
  const CUIntArray& p = analysis ? none : objs;
  const CUIntArray& m = analysis ? none : membs;
  const CUIntArray& n = analysis ? objs : none;
  const CUIntArray& e = analysis ? membs : none;
  switch (call) {
    case IDCALL_SELECT: vc->Select(nullptr, p, m, n, e, 0, 0, 0); break;
    case IDCALL_SELECT_REPLACE: vc->Select(nullptr, p, m, n, e, 0, 0, 1); break;
    case IDCALL_UNSELECT: vc->Unselect(nullptr, p, m, n, e, 0, 0); break;
    case IDCALL_ALL_UNSELECT: {
      // Select-all followed by unselect leaves everything selected except the lists, recorded as
      // one step.
      CViewCtrl::CStep step(vc);
      vc->SelectAll(nullptr);
      vc->Unselect(nullptr, p, m, n, e, 0, 0);
      break;
    }
    case IDCALL_PREVIOUS: vc->SelectPrevious(); break;
  }
}

void CCMIdentityDlg::OnCmdClose() { DestroyWindow(); }

// ---- Following the databases ----

void CCMIdentityDlg::OnUpdateHint(LPARAM lHint, UINT nDBID) {
  if (!m_hWnd) return;
  // Hints other than select and unselect go to the base class.
  if (lHint != CViewCtrl::HINT_SELECT && lHint != CViewCtrl::HINT_UNSELECT) {
    CModeFollowDlg::OnUpdateHint(lHint, nDBID);
    return;
  }
  DB_CDataBase* db = GetCurrentDB(m_nMode);
  // Only a selection change in the mode's own database, matched by ID, is shown.
  if (!db || db->GetID() != nDBID) return;
  // Every selection change of the mode's database rewrites the mode's edits, also when
  // the change left a kind's current list empty.
  ShowSelectedPontNo();
  ShowSelectedMembNo();
  ShowSelectedNodeNo();
  ShowSelectedElemNo();
}
