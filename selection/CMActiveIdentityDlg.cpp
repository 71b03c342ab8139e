/*
 * A modeless dialog that activates, adds to or removes from the active set the objects found by a
 * category and the items chosen in its list. The category radio picks the query code. RefillList
 * fills the list through CActiveLists and keeps the user's choice across refills with m_choice.
 * ChangeCurMode follows the current mode: outside mode 0 the plan and group radios are disabled,
 * and a chosen one falls back to story. Apply, Add and Remove run the query through CSelectProcs
 * and hand what it finds to the current model view, and AddMirrors refills the list whenever a
 * followed table changes.
 */
#include "selection/CMActiveIdentityDlg.h"

#include "afx/CDataExchange.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/DB_CDataBase.h"
#include "res/resource.h"
#include "selection/CActiveLists.h"
#include "selection/CSelectProcs.h"
#include "ui/CDlgUtil.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CMActiveIdentityDlg, CModeFollowDlg)

BEGIN_MESSAGE_MAP(CMActiveIdentityDlg, CModeFollowDlg)
  ON_BN_CLICKED(IDC_ACTID_TOWER, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_PLAN, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_STORY, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_MEMB_TYPE, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_GROUP, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_NPLN, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_UCS, &CMActiveIdentityDlg::OnCmdCategory)
  ON_BN_CLICKED(IDC_ACTID_ACTIVATE, &CMActiveIdentityDlg::OnCmdApply)
  ON_BN_CLICKED(IDC_ACTID_ADD, &CMActiveIdentityDlg::OnCmdActiveAccum)
  ON_BN_CLICKED(IDC_ACTID_REMOVE, &CMActiveIdentityDlg::OnCmdInactiveAccum)
  ON_BN_CLICKED(IDC_ACTID_ALL, &CMActiveIdentityDlg::OnCmdActiveallButton)
  ON_BN_CLICKED(IDC_ACTID_CLOSE, &CMActiveIdentityDlg::OnCmdClose)
  ON_LBN_SELCHANGE(IDC_ACTID_LIST, &CMActiveIdentityDlg::OnSelchangeList)
END_MESSAGE_MAP()

namespace {

// The category code of each radio, in the radio group's order.
constexpr UINT kCategoryCodes[] = {QUERY_MDUL, QUERY_PLAN, QUERY_STOR, QUERY_MEMB_TYPE, QUERY_GROUP, QUERY_NPLN, 0};
// Radio index of story, the category chosen when a model-only one is disabled.
constexpr int kStoryIndex = 2;

// Maps a radio index to its category code; an index outside the table, such as -1 when no radio is
// set, gives 0, as does the last radio.
UINT CodeOf(int index) {
  return index >= 0 && index < (int)(sizeof kCategoryCodes / sizeof kCategoryCodes[0]) ? kCategoryCodes[index] : 0;
}

// Plan and group lists exist only in mode 0; ChangeCurMode disables their radios in other modes.
bool ModelOnly(UINT code) { return code == QUERY_PLAN || code == QUERY_GROUP; }

}  // namespace

CMActiveIdentityDlg::CMActiveIdentityDlg(CWnd* pParent) : CModeFollowDlg(IDD_CMD_ACTIVE_IDENTITY, pParent) {
  // The extent radios are shown only for the story category (see RefillList).
  m_extentIds.Add(IDC_ACTID_EXTENT_ALL);
  m_extentIds.Add(IDC_ACTID_EXTENT_FLOOR);
}

CMActiveIdentityDlg::~CMActiveIdentityDlg() = default;

void CMActiveIdentityDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ACTID_LIST, m_listAttr);
  DDX_Radio(pDX, IDC_ACTID_TOWER, m_nCategory);
  DDX_Radio(pDX, IDC_ACTID_EXTENT_ALL, m_nExtent);
}

BOOL CMActiveIdentityDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  FollowAnalysisDB();
  // Set here so that ChangeCurMode sees no change of mode and, with the category unchanged, fills
  // the list keeping m_choice.
  m_nMode = GetCurMode();
  ChangeCurMode();
  GetDlgItem(IDC_ACTID_EXTENT_FLOOR)->EnableWindow(FALSE);
  GetDlgItem(IDC_ACTID_UCS)->EnableWindow(FALSE);
  return TRUE;
}

void CMActiveIdentityDlg::OnCancel() { CDialog::OnCancel(); }

void CMActiveIdentityDlg::OnCmdClose() { OnCancel(); }

void CMActiveIdentityDlg::ChangeCurMode() {
  // The mode and category of the list as filled, compared after the switch to decide whether the
  // choice is kept.
  const int was = m_nMode;
  const UINT shown = CodeOf(m_nCategory);
  m_nMode = GetCurMode();
  const BOOL building = m_nMode == 0;
  GetDlgItem(IDC_ACTID_PLAN)->EnableWindow(building);
  GetDlgItem(IDC_ACTID_GROUP)->EnableWindow(building);
  if (!building) {
    // Reads the radios before testing, and writes story back when a model-only category was set,
    // so the list is filled for a category the mode has.
    UpdateData(TRUE);
    if (ModelOnly(CodeOf(m_nCategory))) {
      m_nCategory = kStoryIndex;
      UpdateData(FALSE);
    }
  }
  // The same model's list of the same category: the user's choice stays.
  RefillList(m_nMode == was && CodeOf(m_nCategory) == shown);
}

int CMActiveIdentityDlg::GetCategory() {
  UpdateData(TRUE);
  return m_nCategory;
}

UINT CMActiveIdentityDlg::GetCurCategory() { return CodeOf(GetCategory()); }

void CMActiveIdentityDlg::ChangeCategory() { RefillList(FALSE); }

void CMActiveIdentityDlg::RefillList(BOOL bKeepChoice) {
  const UINT code = GetCurCategory();
  // Take before the fill and Restore after keep the user's selection through it; a fill for
  // another list forgets it.
  if (bKeepChoice) m_choice.Take(m_listAttr);
  CActiveLists::Fill(CActiveLists::ACTIVATE, m_listAttr, m_nMode, GetCurrentDB(m_nMode), GetModelDB(), code);
  if (bKeepChoice) m_choice.Restore(m_listAttr);
  else m_choice.Forget();
  CDlgUtil::CtrlShowHide(this, m_extentIds, code == QUERY_STOR);
}

// A selection by the user ends the held choice.
void CMActiveIdentityDlg::OnSelchangeList() { m_choice.Forget(); }


void CMActiveIdentityDlg::OnCmdCategory() {
  ChangeCategory();
  m_listAttr.SetFocus();
}

void CMActiveIdentityDlg::AddListItem(const CString& text, DWORD_PTR data) {
  const int i = m_listAttr.AddString(text);
  if (i >= 0) m_listAttr.SetItemData(i, data);
}

BOOL CMActiveIdentityDlg::ValidQueryCondition() {
  return CSelectProcs::ValidQueryCondition(GetCurCategory(), m_listAttr);
}

void CMActiveIdentityDlg::GetQueryCondition(CQueryCondition& cond) {
  CSelectProcs::GetQueryCondition(GetCurCategory(), m_listAttr, cond);
}

void CMActiveIdentityDlg::Query(CUIntArray& objs, CUIntArray& membs) {
  objs.RemoveAll();
  membs.RemoveAll();
  CQueryCondition cond;
  GetQueryCondition(cond);
  if (cond.m_arrKeys.IsEmpty()) return;  // nothing chosen: nothing to find
  CSelectProcs::RunQuery(m_nMode, GetCategoryDB(cond.m_nQueryType), cond, &objs, &membs);
}

void CMActiveIdentityDlg::DoActiveOp() {
  if (!ValidQueryCondition()) return;
  CUIntArray objs, membs;
  Query(objs, membs);
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  if (!view || (objs.IsEmpty() && membs.IsEmpty())) return;
  // Mode 0 hands the arrays to ActivateObjects, and other modes to ActivateNodeElems.
  if (m_nMode == 0) view->ActivateObjects(objs, nullptr, nullptr, membs, 0);
  else view->ActivateNodeElems(objs, membs, 0);
}

void CMActiveIdentityDlg::ChangeActive(int nChange) {
  // Stops before any query when m_choice.TellLost returns true.
  if (m_choice.TellLost()) return;
  CUIntArray objs, membs;
  Query(objs, membs);
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  if (view && (!objs.IsEmpty() || !membs.IsEmpty())) view->ChangeActiveObjects(objs, membs, 0, nChange);
}

void CMActiveIdentityDlg::OnCmdApply() {
  // Reads every radio, the extent included, before the query.
  UpdateData(TRUE);
  if (m_choice.TellLost()) return;
  DoActiveOp();
}

// 1 for the add button, 2 for the remove button; both go to ChangeActiveObjects.
void CMActiveIdentityDlg::OnCmdActiveAccum() { ChangeActive(1); }

void CMActiveIdentityDlg::OnCmdInactiveAccum() { ChangeActive(2); }

void CMActiveIdentityDlg::OnCmdActiveallButton() {
  if (I_ModelBase* view = I_ModelBase::GetCurMySelfST()) view->ActivateAll();
}

// ---- Following the databases ----

DB_CDataBase* CMActiveIdentityDlg::FollowedDB() const { return GetCategoryDB(CodeOf(m_nCategory)); }

void CMActiveIdentityDlg::AddMirrors(CCmdUpdateDispatch& dispatch) {
  // The tables followed are those of the category at the time of the call; a change to any of them
  // refills the list, keeping the choice.
  dispatch.AddMirror(CActiveLists::FollowedTables(CActiveLists::ACTIVATE, CodeOf(m_nCategory)),
                     [this] { RefillList(TRUE); });
}
