/*
 * Runs a dialog page with three grids, for stories, standard floors and towers, each with Add,
 * Insert and Delete buttons. Count edits and new-story fields (height, dead load, live load and a
 * standard-floor combo) shape the records those buttons make. Tabs pick which tower's stories the
 * story grid shows, and a read-only summary shows the basement. Buttons build records here and
 * write them through CCmdWrite, while the grids delete their own selected rows. Database updates
 * reach the grids through m_gridDispatch, which also rebuilds the tower tabs and refreshes the
 * basement summary; all of this needs OnInitDialog to have made the grids.
 */
#include "levels/CCmdPlanStoryDlgGeneral2.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdGridRows.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassGrnd.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "levels/CCmdGrndDlg.h"
#include "levels/CCmdMdulGrid2.h"
#include "levels/CCmdPlanGrid.h"
#include "levels/CCmdStorGrid.h"
#include "db/DB_CNameProposal.h"
#include "levels/CLevelNewNames.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdPlanStoryDlgGeneral2, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPlanStoryDlgGeneral2, CDlgChild)
  ON_BN_CLICKED(IDC_CMD_BTN_STOR_ADD, &CCmdPlanStoryDlgGeneral2::OnAddStory)
  ON_BN_CLICKED(IDC_CMD_BTN_STOR_INSERT, &CCmdPlanStoryDlgGeneral2::OnInsertStory)
  ON_BN_CLICKED(IDC_CMD_BTN_STOR_DELETE, &CCmdPlanStoryDlgGeneral2::OnDeleteStory)
  ON_BN_CLICKED(IDC_CMD_BTN_PLAN_ADD, &CCmdPlanStoryDlgGeneral2::OnAddPlan)
  ON_BN_CLICKED(IDC_CMD_BTN_PLAN_INSERT, &CCmdPlanStoryDlgGeneral2::OnInsertPlan)
  ON_BN_CLICKED(IDC_CMD_BTN_PLAN_DELETE, &CCmdPlanStoryDlgGeneral2::OnDeletePlan)
  ON_BN_CLICKED(IDC_CMD_BTN_MDUL_ADD, &CCmdPlanStoryDlgGeneral2::OnAddTower)
  ON_BN_CLICKED(IDC_CMD_BTN_MDUL_INSERT, &CCmdPlanStoryDlgGeneral2::OnInsertTower)
  ON_BN_CLICKED(IDC_CMD_BTN_MDUL_DELETE, &CCmdPlanStoryDlgGeneral2::OnDeleteTower)
  ON_BN_CLICKED(IDC_CMD_BTN_GRND, &CCmdPlanStoryDlgGeneral2::OnBasement)
  ON_NOTIFY(TCN_SELCHANGE, IDC_CMD_TAB_MDUL, &CCmdPlanStoryDlgGeneral2::OnSelchangeTowerTab)
END_MESSAGE_MAP()

namespace {
// Spin ranges of the three counts (the least is 1).
constexpr int kMaxPlans = 100;
constexpr int kMaxTowers = 10;
constexpr int kMaxStories = 200;
// The most records one count makes (past the spins, which do not bound what is typed).
constexpr int kMostMade = 1000;

// A count, read as a whole number: one that is no count says so.
const CCmdFieldSays kCountSays = {
    .messages = {.notNumber = "IDS_CMD_STOR_NUMBER_POSITIVE", .below = "IDS_CMD_STOR_NUMBER_POSITIVE"},
    .policy = {.truncates = true}};
// Only a height below its range gets a message of its own; the other messages are left unset here.
const CCmdFieldSays kHeightSays = {.messages = {.below = "IDS_CMD_STOR_HEIGHT_NEGATIVE"}};

// Seeds of new names; each new name follows the one before it. The database library's,
// which names a record opened without a name as this page would (DB_CNameProposal.h).
const char* const kStorySeed = DB_kStorySeed;
const char* const kPlanSeed = DB_kPlanSeed;
const char* const kTowerNumber = DB_kTowerNumber;

}  // namespace

// The tables are taken once from the model and any of them may be null, so the code below checks
// each pointer before use.
CCmdPlanStoryDlgGeneral2::CCmdPlanStoryDlgGeneral2(CWnd* pParent)
    : CDlgChild(IDD_CMD_PLANSTORY_GENERAL2, pParent), CCmdNumberFields(this) {
  m_pStor = CmdModelTable<CClassStor>();
  m_pPlan = CmdModelTable<CClassPlan>();
  m_pMdul = CmdModelTable<CClassMdul>();
  m_pGrnd = CmdModelTable<CClassGrnd>();
}

// The dispatch lets go of the grids first, so no database update reaches them while the window and
// the grids it owns are torn down.
CCmdPlanStoryDlgGeneral2::~CCmdPlanStoryDlgGeneral2() {
  m_gridDispatch.SetGrids(nullptr, nullptr, nullptr, nullptr);
  if (m_hWnd) DestroyWindow();
}

void CCmdPlanStoryDlgGeneral2::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CMD_CBX_STOR_PLAN, m_cbxPlan);
  DDX_Control(pDX, IDC_CMD_TEXT_STOR_HEIGHT_UNIT, m_textHeightUnit);
  DDX_Control(pDX, IDC_CMD_TEXT_STOR_LOAD_UNIT, m_textLoadUnit);
  DDX_Control(pDX, IDC_CMD_STATIC_GRND_GL, m_staticGL);
  DDX_Control(pDX, IDC_CMD_TEXT_GRND_GL_UNIT, m_textGLUnit);
  DDX_Control(pDX, IDC_CMD_TAB_MDUL, m_tabTower);
}

BOOL CCmdPlanStoryDlgGeneral2::OnInitDialog() {
  CDlgChild::OnInitDialog();
  m_textHeightUnit.SetUnitType(CCmdNumberRule::Of<T_STOR_D>("height").GetUnitKind());
  m_textLoadUnit.SetUnitType(CCmdNumberRule::Of<T_STOR_D>("deadLoad").GetUnitKind());
  const int groundKind = CCmdNumberRule::Of<T_GRND_D>("groundLevel").GetUnitKind();
  m_staticGL.SetUnitType(groundKind);
  m_textGLUnit.SetUnitType(groundKind);
  m_editPlanNum.Initialize(IDC_CMD_EDIT_PLAN_NUM, this, 1, kMaxPlans);
  m_editTowerNum.Initialize(IDC_CMD_EDIT_MDUL_NUM, this, 1, kMaxTowers);
  m_editStoryNum.Initialize(IDC_CMD_EDIT_STOR_NUM, this, 1, kMaxStories);
  // The edits are bound to the count and new-story members before those members are given values
  // below; ShowEdits then puts the values into the edits.
  BindNumbers();
  m_input.BindRecord<CClassPlan>(IDC_CMD_CBX_STOR_PLAN);
  m_gridDispatch.GetDispatch().Hold(&m_input);

  // Without a database or a tower table no grids are made, so OnDBUpdate drops every update. With
  // no grids and no tabs, the buttons also find no current row and no tower.
  if (CmdModelDB() && m_pMdul) {
    InitGrids();
    m_newStory.Initialize();
    m_nPlanCount = m_nTowerCount = m_nStoryCount = 1;
    ShowEdits();
    // The released count is shown only when a ground record exists.
    if (ShowBasement()) ShowReleasedBasement();
    RebuildTowerTabs();
  }
  return TRUE;
}

// Each edit is read by the Add button of its grid (and its Insert).
void CCmdPlanStoryDlgGeneral2::BindNumbers() {
  struct Count {
    int edit;
    int* value;
    int button;
  } counts[] = {{IDC_CMD_EDIT_PLAN_NUM, &m_nPlanCount, IDC_CMD_BTN_PLAN_ADD},
                {IDC_CMD_EDIT_MDUL_NUM, &m_nTowerCount, IDC_CMD_BTN_MDUL_ADD},
                {IDC_CMD_EDIT_STOR_NUM, &m_nStoryCount, IDC_CMD_BTN_STOR_ADD}};
  for (const Count& c : counts) {
    // A typed count must be a whole number from 1 to kMostMade and is truncated if it has a
    // fraction. The spins stop at lower maxima, but typing can go past them up to kMostMade.
    BindEdit(c.edit, *c.value, CCmdNumberRule::Whole(DB_CRange::Closed(1, kMostMade)).Says(kCountSays),
             CCmdFieldLabel::Beside());
    SetEditCommitId(c.edit, c.button);
  }
  const struct {
    int edit;
    const char* field;
    double* value;
    const CCmdFieldSays* says;
  } story[] = {{IDC_CMD_EDIT_STOR_HEIGHT, "height", &m_newStory.height, &kHeightSays},
               {IDC_CMD_EDIT_STOR_DL, "deadLoad", &m_newStory.deadLoad, nullptr},
               {IDC_CMD_EDIT_STOR_LL, "liveLoad", &m_newStory.liveLoad, nullptr}};
  for (const auto& f : story) {
    // Each story field takes its rule from the matching story-record field, so its unit and range
    // match what the story grid stores; the height alone swaps in its own below-range message.
    CCmdNumberRule rule = CCmdNumberRule::Of<T_STOR_D>(f.field);
    if (f.says) rule.Says(*f.says);
    BindEdit(f.edit, *f.value, rule, CCmdFieldLabel::Beside());
    SetEditCommitId(f.edit, IDC_CMD_BTN_STOR_ADD);
  }
  SetCommitId(0);
  // Every field goes to new records (a story's values shown here are copied to new ones).
  SetStoredValues(FALSE);
}

void CCmdPlanStoryDlgGeneral2::InitGrids() {
  // The dispatch and the old grids are cleared before new grids are made. A second call therefore
  // never leaves the dispatch pointing at destroyed grids, and the old grid objects are gone
  // before new ones subclass the same controls.
  m_gridDispatch.SetGrids(nullptr, nullptr, nullptr, nullptr);
  m_pStorGrid.reset();
  m_pPlanGrid.reset();
  m_pMdulGrid.reset();
  m_pStorGrid = std::make_unique<CCmdStorGrid>(this);
  m_pStorGrid->SubclassDlgItem(IDC_CMD_GRID_STOR, this);
  m_pStorGrid->Initialize();
  // The story grid starts on the main tower; RebuildTowerTabs moves it to the selected tab once
  // tabs exist.
  m_pStorGrid->ShowTower(CClassMdul::MAIN_TOWER);
  m_pPlanGrid = std::make_unique<CCmdPlanGrid>(this);
  m_pPlanGrid->SubclassDlgItem(IDC_CMD_GRID_PLAN, this);
  m_pPlanGrid->Initialize();
  m_pMdulGrid = std::make_unique<CCmdMdulGrid2>(this);
  m_pMdulGrid->SubclassDlgItem(IDC_CMD_GRID_MDUL, this);
  m_pMdulGrid->Initialize();
  SetupDispatch();
}

void CCmdPlanStoryDlgGeneral2::SetupDispatch() {
  // The dispatch calls the callback to rebuild the tabs, so the tab names and the story grid's
  // tower follow changes to the towers.
  m_gridDispatch.SetGrids(m_pStorGrid.get(), m_pPlanGrid.get(), m_pMdulGrid.get(), [this] { RebuildTowerTabs(); });
  // The summary follows basement changes made anywhere (the basement dialog, undo, redo).
  m_gridDispatch.GetDispatch().AddMirror({CClassGrnd::m_nClassID, CClassMctl::m_nClassID}, [this] {
    if (ShowBasement()) ShowReleasedBasement();
  });
}

// ---- update records ---------------------------------------------------------------------

void CCmdPlanStoryDlgGeneral2::OnDBUpdate(const DB_CDataBase& db) {
  // Updates that arrive before the grids exist, either before OnInitDialog or with no database,
  // are dropped.
  if (m_hWnd && m_pStorGrid && m_pPlanGrid && m_pMdulGrid) m_gridDispatch.OnDBUpdate(db);
}

void CCmdPlanStoryDlgGeneral2::TerminateGridEditing() {
  if (m_pStorGrid) m_pStorGrid->OnTerminate(2);
  if (m_pPlanGrid) m_pPlanGrid->OnTerminate(2);
  if (m_pMdulGrid) m_pMdulGrid->OnTerminate(2);
}

// ---- keys -------------------------------------------------------------------------------

BOOL CCmdPlanStoryDlgGeneral2::PreTranslateMessage(MSG* pMsg) {
  // Return and Escape go straight to the window they are meant for (a grid cell being
  // edited), never to the dialog's own key handling, so neither closes the dialog.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    ::SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  return CDlgChild::PreTranslateMessage(pMsg);
}

// ---- new-story fields -------------------------------------------------------------------

void CCmdPlanStoryDlgGeneral2::ShowStoryDefaults(int nMode, UINT storKey) {
  // Works only in mode 1 and only for a story the table can read. That story's height, loads and
  // standard floor become the defaults for new stories.
  if (nMode != 1 || !m_pStor) return;
  T_STOR_D rec;
  rec.Initialize();
  if (!m_pStor->Get(storKey, rec)) return;
  m_newStory.height = rec.height;
  m_newStory.deadLoad = rec.deadLoad;
  m_newStory.liveLoad = rec.liveLoad;
  // The members are written first and the edits then show them, because each edit displays its
  // bound value.
  for (int id : {IDC_CMD_EDIT_STOR_HEIGHT, IDC_CMD_EDIT_STOR_DL, IDC_CMD_EDIT_STOR_LL}) ShowEdit(id);
  m_cbxPlan.ChangeSelect(rec.planKey);
}

// The height and the loads, the count, then the standard floor: a count refused is told
// even while no standard floor is chosen.
BOOL CCmdPlanStoryDlgGeneral2::ReadStoryDefaults(T_STOR_D& rec) {
  // The read stops at the first refused edit, leaving rec unchanged. The count read here only
  // updates m_nStoryCount, which MakeNewStories uses.
  for (int id : {IDC_CMD_EDIT_STOR_HEIGHT, IDC_CMD_EDIT_STOR_DL, IDC_CMD_EDIT_STOR_LL, IDC_CMD_EDIT_STOR_NUM})
    if (!ReadEdit(id)) return FALSE;
  rec.height = m_newStory.height;
  rec.deadLoad = m_newStory.deadLoad;
  rec.liveLoad = m_newStory.liveLoad;
  UINT planKey = 0;
  // With no standard floor chosen the whole read fails, so no story is ever made without a floor.
  if (!m_cbxPlan.GetSelectedPlan(planKey)) return FALSE;
  rec.planKey = planKey;
  return TRUE;
}

// ---- new records ------------------------------------------------------------------------

namespace {
// The new names after the names of the records given.
template <class Rec>
void NewNames(const CString& seed, const CArray<Rec>& existing, int n, CStringArray& names) {
  CLevelNewNames maker(seed);
  for (const Rec& r : existing) maker.AddExisting(r.name);
  maker.Make(n, names);
}
}  // namespace

UINT CCmdPlanStoryDlgGeneral2::GetSelectedTower() const {
  // Gives 0 when the tab control has no window, when no tab is selected (GetCurSel gives -1) or
  // when the index has no tower key.
  int sel = m_tabTower.m_hWnd ? m_tabTower.GetCurSel() : -1;
  return sel >= 0 && sel < m_tabTowers.GetSize() ? m_tabTowers[sel] : 0;
}

BOOL CCmdPlanStoryDlgGeneral2::MakeNewStories(CArray<T_STOR_D>& recs) {
  recs.RemoveAll();
  if (!m_pStor) return FALSE;
  T_STOR_D tmpl;
  tmpl.Initialize();
  // Height, loads, count and floor are read before the tower is checked, so a refused field is
  // reported even with no tower tab.
  if (!ReadStoryDefaults(tmpl)) return FALSE;
  tmpl.mdulKey = GetSelectedTower();
  // No selected tower means no story is made.
  if (!tmpl.mdulKey) return FALSE;
  const int n = m_nStoryCount;
  CUIntArray keys;
  CArray<T_STOR_D> existing;
  m_pStor->GetList(keys, existing, tmpl.mdulKey);
  CStringArray names;
  NewNames(kStorySeed, existing, n, names);
  // Each new story is the template with only its name changed, so a count of 3 gives three stories
  // with the same height, loads, floor and tower.
  for (const CString& name : names) {
    T_STOR_D rec = tmpl;
    rec.name = name;
    recs.Add(rec);
  }
  return TRUE;
}

BOOL CCmdPlanStoryDlgGeneral2::MakeNewPlans(CArray<T_PLAN_D>& recs) {
  recs.RemoveAll();
  // Only the count is read here; each new floor is a freshly initialized record that gets a new
  // name.
  if (!m_pPlan || !ReadEdit(IDC_CMD_EDIT_PLAN_NUM)) return FALSE;
  const int n = m_nPlanCount;
  CUIntArray keys;
  CArray<T_PLAN_D> existing;
  m_pPlan->GetList(keys, existing);
  CStringArray names;
  NewNames(kPlanSeed, existing, n, names);
  for (const CString& name : names) {
    T_PLAN_D rec;
    rec.Initialize();
    rec.name = name;
    recs.Add(rec);
  }
  return TRUE;
}

BOOL CCmdPlanStoryDlgGeneral2::MakeNewTowers(CArray<T_MDUL_D>& recs) {
  recs.RemoveAll();
  if (!m_pMdul || !ReadEdit(IDC_CMD_EDIT_MDUL_NUM)) return FALSE;
  const int n = m_nTowerCount;
  // The tower seed joins the text of DB_kTowerNamingKey with the number seed.
  CString seed = CmdText(DB_kTowerNamingKey) + kTowerNumber;
  CUIntArray keys;
  CArray<T_MDUL_D> existing;
  m_pMdul->GetList(keys, existing);
  CStringArray names;
  NewNames(seed, existing, n, names);
  for (const CString& name : names) {
    T_MDUL_D rec;
    rec.Initialize();
    rec.name = name;
    recs.Add(rec);
  }
  return TRUE;
}

UINT CCmdPlanStoryDlgGeneral2::CurrentRowKey(CWnd* pGrid) {
  // Gives 0 for any window that is not a CTBBrowserWndEx, including null, and for a grid with no
  // current row.
  auto* grid = dynamic_cast<CTBBrowserWndEx*>(pGrid);
  UINT key = 0;
  return grid && GetCurrentRowNumber(*grid, &key) ? key : 0;
}

namespace {
// Standard floors and towers go right before the current record, or right after it when
// it is key 1; a position that does not fall inside the table goes to the end.
template <class T>
int InsertBefore(const T& table, UINT key) {
  // For example, a current record at sequence 3 gives 3, so the new records go before it. Key 1 at
  // sequence 1 gives 2, placing them after it. A sequence of 0 or less gives count + 1, for
  // example 5 for a table of 4, which is the end.
  int pos = table.GetSeq(key);
  if (key == 1) pos += 1;
  return pos <= 0 ? table.GetCount() + 1 : pos;
}
}  // namespace

// ---- buttons ----------------------------------------------------------------------------

void CCmdPlanStoryDlgGeneral2::OnAddStory() {
  CArray<T_STOR_D> recs;
  // Nothing is written when a field is refused or no tower is selected.
  if (MakeNewStories(recs)) CCmdWrite(*this).Add(m_pStor, recs);
}

void CCmdPlanStoryDlgGeneral2::OnInsertStory() {
  CArray<T_STOR_D> recs;
  if (!MakeNewStories(recs)) return;
  UINT key = CurrentRowKey(m_pStorGrid.get());
  if (!key) return;
  // Stories go after the current row, unlike floors and towers. A sequence of 3 gives position 4,
  // and a current key the table cannot place (-1) gives count + 1, the end.
  int pos = m_pStor->GetSeq(key);
  if (pos == -1) pos = m_pStor->GetCount();
  CCmdWrite(*this).Insert(m_pStor, recs, pos + 1);
}

void CCmdPlanStoryDlgGeneral2::OnDeleteStory() {
  if (m_pStorGrid) m_pStorGrid->DeleteSelectedRows();
}

void CCmdPlanStoryDlgGeneral2::OnAddPlan() {
  CArray<T_PLAN_D> recs;
  if (MakeNewPlans(recs)) CCmdWrite(*this).Add(m_pPlan, recs);
}

void CCmdPlanStoryDlgGeneral2::OnInsertPlan() {
  CArray<T_PLAN_D> recs;
  if (!MakeNewPlans(recs)) return;
  // With no current row nothing is inserted, even though the count has already been read.
  UINT key = CurrentRowKey(m_pPlanGrid.get());
  if (key) CCmdWrite(*this).Insert(m_pPlan, recs, InsertBefore(*m_pPlan, key));
}

void CCmdPlanStoryDlgGeneral2::OnDeletePlan() {
  if (m_pPlanGrid) m_pPlanGrid->DeleteSelectedRows();
}

void CCmdPlanStoryDlgGeneral2::OnAddTower() {
  CArray<T_MDUL_D> recs;
  if (MakeNewTowers(recs)) CCmdWrite(*this).Add(m_pMdul, recs);
}

void CCmdPlanStoryDlgGeneral2::OnInsertTower() {
  CArray<T_MDUL_D> recs;
  if (!MakeNewTowers(recs)) return;
  UINT key = CurrentRowKey(m_pMdulGrid.get());
  if (key) CCmdWrite(*this).Insert(m_pMdul, recs, InsertBefore(*m_pMdul, key));
}

void CCmdPlanStoryDlgGeneral2::OnDeleteTower() {
  if (m_pMdulGrid) m_pMdulGrid->DeleteSelectedRows();
}

// ---- towers and basement ----------------------------------------------------------------

void CCmdPlanStoryDlgGeneral2::RebuildTowerTabs() {
  if (!m_tabTower.m_hWnd || !m_pMdul) return;
  // The shown tower is read before the tabs are cleared, because GetSelectedTower reads the tab
  // control.
  UINT shown = GetSelectedTower();
  m_tabTower.DeleteAllItems();
  m_tabTowers.RemoveAll();
  CUIntArray keys;
  m_pMdul->GetKeyList(keys);
  for (UINT key : keys) {
    T_MDUL_D rec;
    rec.Initialize();
    if (!m_pMdul->Get(key, rec)) return;
    m_tabTower.InsertItem((int)m_tabTowers.GetSize(), rec.name);
    m_tabTowers.Add(key);
  }
  if (m_tabTowers.GetSize() == 0) return;
  // The tower the user chose keeps its tab selected while it exists and gets it again when
  // it comes back (an undo and a redo); else the tower shown before, else the first.
  int sel = 0;
  // The second loop runs after the first so that the chosen tower wins. For example, with shown
  // tower 4 and chosen tower 7 both present, tower 7's tab is selected; with neither present,
  // index 0 stays selected.
  for (INT_PTR i = 0; i < m_tabTowers.GetSize(); ++i)
    if (m_tabTowers[i] == shown) sel = (int)i;
  for (INT_PTR i = 0; i < m_tabTowers.GetSize(); ++i)
    if (m_nChosenTower && m_tabTowers[i] == m_nChosenTower) sel = (int)i;
  m_tabTower.SetCurSel(sel);
  // The story grid is moved to the selected tower every time, because rebuilding the tabs does not
  // change what it shows.
  if (m_pStorGrid) m_pStorGrid->ShowTower(m_tabTowers[sel]);
}

void CCmdPlanStoryDlgGeneral2::OnSelchangeTowerTab(NMHDR*, LRESULT* pResult) {
  m_tabTower.SetFocus();
  UINT tower = GetSelectedTower();
  // Only a tab change made here sets m_nChosenTower; a rebuild never does, so the user's choice
  // outlasts every rebuild.
  m_nChosenTower = tower;
  if (m_pStorGrid && tower) m_pStorGrid->ShowTower(tower);
  if (pResult) *pResult = 0;
}

BOOL CCmdPlanStoryDlgGeneral2::ShowBasement() {
  T_GRND_D rec;
  rec.Initialize();
  // Without a ground table or record nothing is shown and FALSE is returned. OnInitDialog and the
  // mirror then skip the released count as well.
  if (!m_pGrnd || !m_pGrnd->Get(rec)) return FALSE;
  CString text;
  text.Format("%d", rec.basementCount);
  SetDlgItemText(IDC_CMD_STATIC_GRND_NUM, text);
  m_staticGL.SetStaticUnit(rec.groundLevel);
  return TRUE;
}

void CCmdPlanStoryDlgGeneral2::ShowReleasedBasement() {
  auto* mctl = CmdModelTable<CClassMctl>();
  T_MCTL_D rec;
  rec.Initialize();
  // With no model-control table or record, the count from a freshly initialized record is shown.
  if (!mctl || !mctl->Get(rec)) rec.Initialize();
  CString text;
  text.Format("%d", rec.releasedBasementStories);
  SetDlgItemText(IDC_CMD_STATIC_GRND_RELEASE, text);
}

void CCmdPlanStoryDlgGeneral2::OnBasement() {
  // The summary is refreshed however the dialog closes, and here the released count is shown even
  // when ShowBasement finds no ground record.
  CCmdGrndDlg dlg(nullptr);
  dlg.DoModal();
  ShowBasement();
  ShowReleasedBasement();
}
