// CCmdPlanStoryDlgStor: start, controls and record, numbering, the checks. The commands
// and the refresh are in CCmdPlanStoryDlgStorCmds.cpp.
#include "levels/CCmdPlanStoryDlgStor.h"

#include <algorithm>
#include <cctype>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassGrnd.h"
#include "db/CClassMdul.h"
#include "db/CClassNsbl.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "levels/CCmdPlanStoryGrid.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCmdPlanStoryDlgStor, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPlanStoryDlgStor, CDlgChild)
  ON_BN_CLICKED(IDC_PSD_STOR_ADD, &CCmdPlanStoryDlgStor::OnCmdAddBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_APPEND, &CCmdPlanStoryDlgStor::OnCmdAppendBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_INSERT, &CCmdPlanStoryDlgStor::OnCmdInsertBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_EDIT, &CCmdPlanStoryDlgStor::OnCmdModifyBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_REPLACE_ALL, &CCmdPlanStoryDlgStor::OnCmdReplaceAllBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_DELETE_ALL, &CCmdPlanStoryDlgStor::OnCmdDeleteAllBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_MATL, &CCmdPlanStoryDlgStor::OnCmdStoryMatlBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_GROUND_BTN, &CCmdPlanStoryDlgStor::OnCmdGroundLevelBtn)
  ON_BN_CLICKED(IDC_PSD_STOR_INCREASING, &CCmdPlanStoryDlgStor::UpdateNumbering)
  ON_BN_CLICKED(IDC_PSD_STOR_LOAD_MORE, &CCmdPlanStoryDlgStor::OnComingSoon)
  ON_BN_CLICKED(IDC_PSD_STOR_PROP_MORE, &CCmdPlanStoryDlgStor::OnComingSoon)
  ON_CBN_SELCHANGE(IDC_PSD_STOR_TOWER, &CCmdPlanStoryDlgStor::OnSelchangeTowerCombo)
  ON_CBN_KILLFOCUS(IDC_PSD_STOR_TOWER, &CCmdPlanStoryDlgStor::OnKillfocusTowerCombo)
  ON_CBN_SELCHANGE(IDC_PSD_STOR_PLAN, &CCmdPlanStoryDlgStor::OnSelchangePlanCombo)
  ON_CBN_SELCHANGE(IDC_PSD_STOR_SLAB_LOAD, &CCmdPlanStoryDlgStor::OnSelchangeSlabLoadCombo)
  ON_EN_CHANGE(IDC_PSD_STOR_COUNT, &CCmdPlanStoryDlgStor::OnChangeCount)
  ON_EN_CHANGE(IDC_PSD_STOR_END, &CCmdPlanStoryDlgStor::OnChangeEndNo)
  ON_EN_CHANGE(IDC_PSD_STOR_START, &CCmdPlanStoryDlgStor::OnChangeStartNo)
END_MESSAGE_MAP()

namespace {
const UINT kGroundGroup[] = {IDC_PSD_STOR_GROUND_GROUP, IDC_PSD_STOR_GROUND_LABEL, IDC_PSD_STOR_GROUND,
                             IDC_PSD_STOR_GROUND_UNIT,  IDC_PSD_STOR_GROUND_BTN,   IDC_PSD_STOR_REF_LABEL,
                             IDC_PSD_STOR_REF_STORY};
const UINT kTowerLevelGroup[] = {IDC_PSD_STOR_LEVEL_GROUP, IDC_PSD_STOR_LEVEL_LABEL, IDC_PSD_STOR_START_LEVEL,
                                 IDC_PSD_STOR_START_LEVEL_UNIT};
const UINT kNamePair[] = {IDC_PSD_STOR_NAME_LABEL, IDC_PSD_STOR_NAME};
const UINT kEndPair[] = {IDC_PSD_STOR_END_LABEL, IDC_PSD_STOR_END};
// Enabled only for a series (count above 1).
const UINT kSeriesCtrls[] = {IDC_PSD_STOR_END_LABEL,    IDC_PSD_STOR_END,    IDC_PSD_STOR_START_LABEL,
                             IDC_PSD_STOR_START,        IDC_PSD_STOR_PREFIX_LABEL, IDC_PSD_STOR_PREFIX,
                             IDC_PSD_STOR_SUFFIX_LABEL, IDC_PSD_STOR_SUFFIX};
const int kMaxNumber = 1000;

// The count and the numbers of a series hold 0 to 1000, checked as they are typed and again
// by every command: else this message (with 1000) and the edit is emptied. Each is read as
// a whole number (2.7 is 2).
const char kRangeKey[] = "IDS_CMD_Value_gt_zero_and_lt_input";
const char kAtLeastOneKey[] = "IDS_WG_CMD_IP_STORYDLG_WARNING_gt_or_eq_to_one";
// A command with a count below 1 (none typed among them) says so and puts 1 in its edit.
// As typed the count takes 0 (the range's word, and the text emptied, only past 1000 or for
// letters); the commit then refuses 0 with its own word.
const CCmdFieldSays kCountSays = {
    .messages = {.notNumber = kAtLeastOneKey, .below = kAtLeastOneKey, .above = kRangeKey, .number = kMaxNumber},
    .policy = {.truncates = true, .refusal = CCmdFieldPolicy::RESET, .resetTo = 1.0},
    .typing =
        CCmdTypingCheck{.range = DB_CRange::Closed(0, kMaxNumber), .key = kRangeKey, .act = CCmdFieldPolicy::EMPTY},
};
// Checked as typed against the commit's own range, with its one message.
const CCmdFieldSays kNumberSays = {
    .messages = {.any = kRangeKey, .number = kMaxNumber},
    .policy = {.truncates = true, .refusal = CCmdFieldPolicy::EMPTY},
    .typing = CCmdTypingCheck{},
};
// The height of one story is 0 or more, of a series above 0.
const CCmdFieldSays kOneHeightSays = {.messages = {.below = "IDS_CMD_STOR_HEIGHT_NEGATIVE"}};
const CCmdFieldSays kSeriesHeightSays = {.messages = {.below = "IDS_CMD_STOR_HEIGHT_POSITIVE"}};

template <size_t N>
CUIntArray Ids(const UINT (&ids)[N]) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

// The top-left corner of a control in the page's client coordinates.
CPoint Corner(CWnd* page, UINT id) {
  CWnd* w = page->GetDlgItem(id);
  if (!w) return CPoint(0, 0);
  CRect r;
  w->GetWindowRect(&r);
  page->ScreenToClient(&r);
  return CPoint(r.left, r.top);
}
}  // namespace

void T_DLG_STORY_DATA_MATL::Initialize() {
  const UINT tower = mdulKey;
  *this = T_DLG_STORY_DATA_MATL();
  mdulKey = tower;
  suffix = CmdText("IDS_WG_CMD_IP_STORYDLG_STOR_F");
}

CCmdPlanStoryDlgStor::CCmdPlanStoryDlgStor(CWnd* pParent)
    : CDlgChild(IDD_CMD_PLANSTORY_STORY, pParent), CCmdNumberFields(this) {
  m_pMdul = CmdModelTable<CClassMdul>();
  m_pStor = CmdModelTable<CClassStor>();
  m_pGrnd = CmdModelTable<CClassGrnd>();
  m_pPlan = CmdModelTable<CClassPlan>();
  m_pNsbl = CmdModelTable<CClassNsbl>();
  m_data.Initialize();
  m_data.mdulKey = 1;
  ReadGround();
  m_dispatch.AddMirror({CClassMdul::m_nClassID}, [this] { m_walk.tower = TRUE; });
  m_dispatch.AddMirror(
      {CClassStor::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) { m_walk.stories.insert(u.m_nKey); }, {});
  m_dispatch.AddMirror({CClassStor::m_nClassID, CClassPlan::m_nClassID, CClassGrnd::m_nClassID, CClassMdul::m_nClassID},
                       [this] { m_walk.levels = TRUE; });
}

CCmdPlanStoryDlgStor::~CCmdPlanStoryDlgStor() = default;

int CCmdPlanStoryDlgStor::SetInitModulekey(UINT key) {
  m_data.mdulKey = key;
  return 1;
}

void CCmdPlanStoryDlgStor::TerminateGridEditing() {
  if (m_pGrid) m_pGrid->OnTerminate(2);
}

void CCmdPlanStoryDlgStor::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PSD_STOR_TOWER, m_cobxMdul);
  DDX_Control(pDX, IDC_PSD_STOR_GROUND_UNIT, m_textGroundUnit);
  DDX_Control(pDX, IDC_PSD_STOR_START_LEVEL_UNIT, m_textStartLevelUnit);
  DDX_Control(pDX, IDC_PSD_STOR_HEIGHT_UNIT, m_textHeightUnit);
  DDX_Control(pDX, IDC_PSD_STOR_PLAN, m_cobxPlan);
  DDX_Control(pDX, IDC_PSD_STOR_SLAB_LOAD, m_cobxName);
}

// Return and Escape go straight to the window they are meant for (a grid cell being
// edited), never to the dialog's own key handling, so neither closes the dialog.
BOOL CCmdPlanStoryDlgStor::PreTranslateMessage(MSG* pMsg) {
  UpdateDialogControls(this, FALSE);
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    ::SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  return CDlgChild::PreTranslateMessage(pMsg);
}

BOOL CCmdPlanStoryDlgStor::OnInitDialog() {
  CDlgChild::OnInitDialog();
  // A tower key that names no tower opens on the main tower, as the refill after a
  // transaction shows it (Follow).
  if (!m_pMdul || !m_pMdul->Exist(m_data.mdulKey)) m_data.mdulKey = 1;
  ArrangeControls();
  InitCtrl();
  BindNumbers();
  if (m_data.mdulKey != 1) m_cobxMdul.ChangeSelect(m_data.mdulKey);
  m_bMainTower = m_data.mdulKey == 1;
  m_nChosenTower = m_data.mdulKey;
  // The last standard floor that may serve the tower (one another tower's stories use
  // is none of its choices).
  if (m_data.planKey == 0 && m_pPlan && m_pPlan->GetCount() > 0) {
    POSITION pos = m_pPlan->DB_GetStart();
    UINT key = 0, last = 0;
    T_PLAN_D plan;
    while (m_pPlan->GetNextData(pos, key, plan))
      if (CheckPlanKeyListToBeAssignedToMdul(m_data.mdulKey, key, 0)) last = key;
    m_data.planKey = last;
  }
  T_STOR_D fresh;
  fresh.Initialize();
  m_data.height = fresh.height;
  // The story controls: what the user types or chooses there, for the story they show.
  m_input.SetRecordTable(CClassStor::m_nClassID);
  m_input.BindText(IDC_PSD_STOR_NAME);
  m_input.BindNumber(IDC_PSD_STOR_HEIGHT);
  m_input.BindRecord<CClassPlan>(IDC_PSD_STOR_PLAN);
  m_input.BindRecord<CClassName>(IDC_PSD_STOR_SLAB_LOAD);
  m_dispatch.Hold(&m_input);
  m_numbers.BindNumber(IDC_PSD_STOR_END);
  m_numbers.BindNumber(IDC_PSD_STOR_START);
  m_numbers.BindItem(IDC_PSD_STOR_PREFIX);
  m_numbers.BindItem(IDC_PSD_STOR_SUFFIX);
  m_numbers.SetHoldsShown(TRUE);
  m_dispatch.Hold(&m_numbers);
  Data2Dlg();
  UpdateNumbering();
  return TRUE;
}

// The tower-level group takes the place of the ground group, the end-number pair that of
// the name edit; the page ends 3 pixels below the Replace-all button.
void CCmdPlanStoryDlgStor::ArrangeControls() {
  CPoint to = Corner(this, IDC_PSD_STOR_GROUND_GROUP), from = Corner(this, IDC_PSD_STOR_LEVEL_GROUP);
  CDlgUtil::CtrlMoveDistXY(this, Ids(kTowerLevelGroup), to.x - from.x, to.y - from.y);
  to = Corner(this, IDC_PSD_STOR_NAME);
  from = Corner(this, IDC_PSD_STOR_END);
  CDlgUtil::CtrlMoveDistXY(this, Ids(kEndPair), to.x - from.x, to.y - from.y);
  if (CWnd* button = GetDlgItem(IDC_PSD_STOR_REPLACE_ALL)) {
    CRect b, page;
    button->GetWindowRect(&b);
    ScreenToClient(&b);
    GetWindowRect(&page);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&page);
    MoveWindow(page.left, page.top, page.Width(), b.bottom + 3);
  }
}

void CCmdPlanStoryDlgStor::InitCtrl() {
  m_pGrid.reset();
  m_pGrid = std::make_unique<CCmdPlanStoryGrid>(this);
  m_pGrid->SetEditMode(1);
  m_pGrid->SubclassDlgItem(IDC_PSD_STOR_GRID, this);
  m_pGrid->Initialize();
  m_pGrid->ShowTower(m_data.mdulKey);
  m_textGroundUnit.SetUnitType(CCmdNumberRule::Of<T_GRND_D>("groundLevel").GetUnitKind());
  m_textStartLevelUnit.SetUnitType(T_STOR_D::unit[0]);
  m_textHeightUnit.SetUnitType(CCmdNumberRule::Of<T_STOR_D>("height").GetUnitKind());
  struct Box {
    UINT id;
    const char* items[2];
  } boxes[] = {{IDC_PSD_STOR_PREFIX, {"IDS_WG_CMD_IP_STORYDLG_STOR_B", "IDS_WG_CMD_IP_STORYDLG_STOR_STORY"}},
               {IDC_PSD_STOR_SUFFIX, {"IDS_WG_CMD_IP_STORYDLG_STOR_F", "IDS_WG_CMD_IP_STORYDLG_STOR_STORY"}}};
  for (const Box& b : boxes) {
    auto* c = static_cast<CComboBox*>(GetDlgItem(b.id));
    if (!c) continue;
    c->ResetContent();
    for (const char* key : b.items) c->AddString(CmdText(key));
  }
  m_cobxName.SetType(2048, 1);
}

// The ground level and the start level are read-only: shown, never read.
void CCmdPlanStoryDlgStor::BindNumbers() {
  const DB_CRange numbers = DB_CRange::Closed(0, kMaxNumber);
  BindEdit(IDC_PSD_STOR_GROUND, m_data.groundLevel, CCmdNumberRule::Of<T_GRND_D>("groundLevel"),
           IDC_PSD_STOR_GROUND_LABEL);
  BindEdit(IDC_PSD_STOR_START_LEVEL, m_startLevel, CCmdNumberRule::Real(T_STOR_D::unit[0], DB_CRange(), "%g"),
           IDC_PSD_STOR_LEVEL_LABEL);
  BindEdit(IDC_PSD_STOR_COUNT, m_data.storyCount,
           CCmdNumberRule::Whole(DB_CRange::Closed(1, kMaxNumber)).Says(kCountSays), CCmdFieldLabel::Beside());
  BindEdit(IDC_PSD_STOR_END, m_data.endNo, CCmdNumberRule::Whole(numbers).Says(kNumberSays), IDC_PSD_STOR_END_LABEL);
  BindEdit(IDC_PSD_STOR_START, m_data.startNo, CCmdNumberRule::Whole(numbers).Says(kNumberSays),
           IDC_PSD_STOR_START_LABEL);
  BindHeight(FALSE);
  SetCommitId(IDC_PSD_STOR_ADD);  // and every other generating command
  SetStoredValues(FALSE);  // the fields make new stories
}

void CCmdPlanStoryDlgStor::BindHeight(BOOL bSeries) {
  CCmdNumberRule rule = CCmdNumberRule::Of<T_STOR_D>("height");
  if (bSeries) rule.Within(DB_CRange::Positive());
  BindEdit(IDC_PSD_STOR_HEIGHT, m_data.height, rule.Says(bSeries ? kSeriesHeightSays : kOneHeightSays),
           CCmdFieldLabel::Beside());
}

// ---- controls and record ------------------------------------------------------------------

void CCmdPlanStoryDlgStor::ReadGround() {
  T_GRND_D g;
  g.Initialize();
  if (m_pGrnd) m_pGrnd->Get(1u, g);
  m_data.groundLevel = g.groundLevel;
  m_data.refStorKey = m_pGrnd ? m_pGrnd->GetReferenceStorK() : 0;
}

// The controls show the page's data, no story's.
void CCmdPlanStoryDlgStor::Data2Dlg() {
  m_input.ShowRecord(0, [this] { ShowData(); });
  UpdateNumbering();
}

void CCmdPlanStoryDlgStor::ShowData() {
  m_bLoading = TRUE;
  T_STOR_D ref;
  const BOOL named = m_data.refStorKey && m_pStor && m_pStor->Get(m_data.refStorKey, ref);
  SetDlgItemText(IDC_PSD_STOR_REF_STORY, named ? ref.name : CString("Base"));
  m_cobxMdul.ChangeSelect(m_data.mdulKey);
  CheckDlgButton(IDC_PSD_STOR_INCREASING, m_data.increasing ? 1 : 0);
  SetDlgItemText(IDC_PSD_STOR_NAME, m_data.storyName);
  ShowEdits();
  m_cobxPlan.ChangeSelect(m_data.planKey);
  m_cobxName.ChangeSelect(m_data.slabLoadKey);
  SetDlgItemText(IDC_PSD_STOR_PREFIX, m_data.prefix);
  SetDlgItemText(IDC_PSD_STOR_SUFFIX, m_data.suffix);
  CheckDlgButton(IDC_PSD_STOR_APPLY_NAME, m_data.applyName ? 1 : 0);
  CheckDlgButton(IDC_PSD_STOR_APPLY_HEIGHT, m_data.applyHeight ? 1 : 0);
  CheckDlgButton(IDC_PSD_STOR_APPLY_PLAN, m_data.applyPlan ? 1 : 0);
  ShowStartLevel();
  m_bLoading = FALSE;
}

int CCmdPlanStoryDlgStor::Dlg2Data() {
  m_data.increasing = IsDlgButtonChecked(IDC_PSD_STOR_INCREASING) ? 1 : 0;
  // At least one story and the standard floor first, then the other fields. A text a
  // refusal puts in moves no other field; a count put back to 1 renumbers.
  m_bLoading = TRUE;
  const BOOL counted = ReadEdit(IDC_PSD_STOR_COUNT);
  m_bLoading = FALSE;
  if (!counted) {
    UpdateNumbering();
    return 0;
  }
  if (!CheckPlan()) return 0;
  m_bLoading = TRUE;
  const BOOL read = ReadEdits();
  m_bLoading = FALSE;
  if (!read || !CheckNumberRanges()) return 0;
  UINT key = 0;
  if (m_cobxMdul.GetSelectedMdul(key) && key) m_data.mdulKey = key;
  GetDlgItemText(IDC_PSD_STOR_NAME, m_data.storyName);
  m_data.planKey = m_cobxPlan.GetSelectedPlan(key) ? key : 0;
  m_data.slabLoadKey = m_cobxName.GetSelectedName(key) ? key : 0;
  GetDlgItemText(IDC_PSD_STOR_PREFIX, m_data.prefix);
  GetDlgItemText(IDC_PSD_STOR_SUFFIX, m_data.suffix);
  m_data.applyName = IsDlgButtonChecked(IDC_PSD_STOR_APPLY_NAME) ? 1 : 0;
  m_data.applyHeight = IsDlgButtonChecked(IDC_PSD_STOR_APPLY_HEIGHT) ? 1 : 0;
  m_data.applyPlan = IsDlgButtonChecked(IDC_PSD_STOR_APPLY_PLAN) ? 1 : 0;
  return 1;
}

// ---- numbering ------------------------------------------------------------------------------

int CCmdPlanStoryDlgStor::PeekCount() {
  double n = 0.0;
  if (PeekEdit(IDC_PSD_STOR_COUNT, n)) m_data.storyCount = (int)n;
  return m_data.storyCount;
}

int CCmdPlanStoryDlgStor::NumberingKey(int n) const {
  return n * 2 + (IsDlgButtonChecked(IDC_PSD_STOR_INCREASING) ? 1 : 0) + 2;
}

void CCmdPlanStoryDlgStor::UpdateNumbering() {
  if (m_bLoading) return;
  if (!Following()) m_numbers.ForgetWaiting();  // the user's own numbering
  m_data.increasing = IsDlgButtonChecked(IDC_PSD_STOR_INCREASING) ? 1 : 0;
  const int n = PeekCount();
  if (n == 1) {
    SetDlgItemText(IDC_PSD_STOR_NAME, "1F");
  } else {
    const BOOL sync = m_bSync;
    m_bSync = FALSE;
    // The count is the series' first number: the bottom one when numbers grow downwards
    // (B3, B2, B1 from the bottom), the top one otherwise (1F up to nF).
    (m_data.increasing ? m_data.startNo : m_data.endNo) = n;
    ShowEdit(m_data.increasing ? IDC_PSD_STOR_START : IDC_PSD_STOR_END);
    SetDlgItemText(IDC_PSD_STOR_PREFIX, m_data.increasing ? "B" : "");
    SetDlgItemText(IDC_PSD_STOR_SUFFIX, m_data.increasing ? "" : "F");
    m_bSync = sync;
    if (m_bSync) SyncNumberRange(!m_data.increasing);
    m_bSync = TRUE;
  }
  ShowTowerGroups();
  CDlgUtil::CtrlEnableDisable(this, Ids(kSeriesCtrls), n > 1);
  BindHeight(n > 1);
  if (!m_numbers.IsShowing()) m_numbers.SetRecord((UINT)NumberingKey(n));
}

void CCmdPlanStoryDlgStor::SyncNumberRange(BOOL bEndChanged) {
  const int n = PeekCount();
  if (n < 2) return;
  m_bSync = FALSE;
  const BOOL up = IsDlgButtonChecked(IDC_PSD_STOR_INCREASING);
  double from = 0.0;
  if (!PeekEdit(bEndChanged ? IDC_PSD_STOR_END : IDC_PSD_STOR_START, from)) return;
  const int number = (int)from;
  if (bEndChanged) {
    m_data.startNo = up ? number + (n - 1) : number - (n - 1);
    ShowEdit(IDC_PSD_STOR_START);
  } else {
    m_data.endNo = up ? number - (n - 1) : number + (n - 1);
    ShowEdit(IDC_PSD_STOR_END);
  }
}

// A count typed outside 0 to 1000 is refused at once (the edit emptied); a text the count
// does not take renumbers nothing.
void CCmdPlanStoryDlgStor::OnChangeCount() {
  double n = 0.0;
  if (m_bLoading || IsFollowingUnits() || !CheckTyped(IDC_PSD_STOR_COUNT) || !PeekEdit(IDC_PSD_STOR_COUNT, n)) return;
  UpdateNumbering();
}

BOOL CCmdPlanStoryDlgStor::CheckTyped(UINT id) {
  m_bLoading = TRUE;  // an edit emptied by a refusal moves no other
  const BOOL ok = OnFieldChange((int)id);
  m_bLoading = FALSE;
  return ok;
}

// A number typed outside 0 to 1000 is refused at once (the edit emptied); one taken moves
// the other number of the series.
void CCmdPlanStoryDlgStor::OnChangeEndNo() {
  if (!m_bLoading && !Following()) m_numbers.ForgetWaiting();  // typed
  if (m_bLoading || m_numbers.IsPutting() || IsFollowingUnits() || !CheckTyped(IDC_PSD_STOR_END) || !m_bSync) return;
  SyncNumberRange(TRUE);
  m_bSync = TRUE;
}

void CCmdPlanStoryDlgStor::OnChangeStartNo() {
  if (!m_bLoading && !Following()) m_numbers.ForgetWaiting();  // typed
  if (m_bLoading || m_numbers.IsPutting() || IsFollowingUnits() || !CheckTyped(IDC_PSD_STOR_START) || !m_bSync)
    return;
  SyncNumberRange(FALSE);
  m_bSync = TRUE;
}

void CCmdPlanStoryDlgStor::ShowTowerGroups() {
  UINT key = 0;
  if (m_cobxMdul.GetSelectedMdul(key) && key) m_data.mdulKey = key;
  const BOOL main = m_data.mdulKey == 1;
  CDlgUtil::CtrlShowHide(this, Ids(kGroundGroup), main);
  CDlgUtil::CtrlShowHide(this, Ids(kTowerLevelGroup), !main);
  const BOOL series = PeekCount() > 1;
  CDlgUtil::CtrlShowHide(this, Ids(kNamePair), !series);
  CDlgUtil::CtrlShowHide(this, Ids(kEndPair), series);
}

// ---- checks ---------------------------------------------------------------------------------

int CCmdPlanStoryDlgStor::CheckPlanKeyListToBeAssignedToMdul(UINT mdulKey, UINT planKey, int bShowMessage) {
  return CCmdTowerStoryGrid::PlanMayServeTower(m_pStor, mdulKey, planKey, bShowMessage);
}

// The count, and for a series its end and start numbers, as they stand (one the page
// computed too): the first outside 0 to 1000 is told, emptied and focused. The names run
// from the end number by the count: the last one must lie there as well.
int CCmdPlanStoryDlgStor::CheckNumberRanges() {
  const BOOL series = m_data.storyCount > 1;
  const struct {
    UINT id;
    int value;
    BOOL checked;
  } numbers[] = {{IDC_PSD_STOR_COUNT, m_data.storyCount, TRUE},
                 {IDC_PSD_STOR_END, m_data.endNo, series},
                 {IDC_PSD_STOR_START, m_data.startNo, series}};
  const CString message = CmdText(kRangeKey, kMaxNumber);
  for (const auto& n : numbers) {
    if (!n.checked || (n.value >= 0 && n.value <= kMaxNumber)) continue;
    AfxMessageBox(message);
    if (CWnd* w = GetDlgItem(n.id)) {
      m_bLoading = TRUE;  // the emptied edit moves no other
      w->SetWindowText("");
      w->SendMessage(EM_SETMODIFY, TRUE);  // the empty text is what the next command reads
      m_bLoading = FALSE;
      w->SetFocus();
    }
    return 0;
  }
  if (!series) return 1;
  const int last = m_data.endNo + (m_data.increasing ? 1 : -1) * (m_data.storyCount - 1);
  if (last >= 0 && last <= kMaxNumber) return 1;
  return RefuseField(IDC_PSD_STOR_START, message);
}

int CCmdPlanStoryDlgStor::CheckPlan() {
  UINT tower = m_data.mdulKey, plan = 0;
  if (!m_cobxMdul.GetSelectedMdul(tower) || !tower) tower = m_data.mdulKey;
  if (m_cobxPlan.GetSelectedPlan(plan) && plan && !CheckPlanKeyListToBeAssignedToMdul(tower, plan, 1)) {
    m_cobxPlan.SetCurSel(-1);  // emptied by the user's command, as by the user
    return 0;
  }
  return 1;
}

// A series' height is above 0 (the field itself takes 0 for one story).
int CCmdPlanStoryDlgStor::CheckHeight() {
  if (m_data.storyCount > 1 && !(m_data.height > 0.0)) {
    return RefuseField(IDC_PSD_STOR_HEIGHT, CmdText("IDS_CMD_STOR_HEIGHT_POSITIVE"));
  }
  return 1;
}

int CCmdPlanStoryDlgStor::CheckStoryInput() {
  if (m_data.storyCount > 1) return 1;
  CString name = m_data.storyName;
  name = CCmdName::Trim(name);
  if (name.IsEmpty()) {
    return RefuseField(IDC_PSD_STOR_NAME, CmdText("IDS_CMD_STOR_NAME_BLANK"));
  }
  return 1;
}

// Name 0 belongs to the top story.
int CCmdPlanStoryDlgStor::MakeStoryNames(CStringArray& names) {
  names.RemoveAll();
  if (m_data.storyCount > 1) {
    CString prefix = m_data.prefix, suffix = m_data.suffix;
    prefix = CCmdName::Trim(prefix);
    suffix = CCmdName::Trim(suffix);
    int number = m_data.endNo;
    for (int i = 0; i < m_data.storyCount; ++i) {
      CString name;
      name.Format("%s%d%s", prefix.c_str(), number, suffix.c_str());
      names.Add(name);
      number += m_data.increasing ? 1 : -1;
    }
  } else {
    CString name = m_data.storyName;
    name = CCmdName::Trim(name);
    names.Add(name);
  }
  // The limit of the story name's declaration, told as every editor of story names tells it.
  for (const CString& name : names)
    if (const CString why = CCmdName::LengthRefusal(T_STOR_D::Desc(), name); !why.IsEmpty())
      return RefuseField(IDC_PSD_STOR_NAME, why);
  return 1;
}

namespace {
// Byte-wise, ASCII letters without regard to case (the bytes of a multibyte character are
// compared as they are).
bool SameIgnoringCase(const CString& a, const CString& b) {
  if (a.GetLength() != b.GetLength()) return false;
  for (int i = 0; i < a.GetLength(); ++i) {
    unsigned char x = (unsigned char)a[i], y = (unsigned char)b[i];
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}
}  // namespace

int CCmdPlanStoryDlgStor::CheckNamesInTower(const CStringArray& names, const CUIntArray* skip, BOOL bExactCase) {
  if (!m_pStor) return 1;
  CUIntArray keys;
  m_pStor->GetKeyList(keys, m_data.mdulKey);
  for (const CString& typed : names) {
    CString name = typed;
    name = CCmdName::Trim(name);
    for (UINT k : keys) {
      if (skip && std::find(skip->begin(), skip->end(), k) != skip->end()) continue;
      T_STOR_D rec;
      if (!m_pStor->Get(k, rec)) continue;
      if (bExactCase ? name != rec.name : !SameIgnoringCase(name, rec.name)) continue;
      return RefuseField(IDC_PSD_STOR_NAME, CmdText("IDS_CMD_EXISTING_STOR_NAME", rec.name));
    }
  }
  return 1;
}

int CCmdPlanStoryDlgStor::PrepareStories(BOOL bUnique, CArray<T_STOR_D>& recs) {
  recs.RemoveAll();
  if (!Dlg2Data() || !CheckHeight() || !CheckStoryInput()) return 0;
  CStringArray names;
  if (!MakeStoryNames(names)) return 0;
  if (bUnique && !CheckNamesInTower(names, nullptr, FALSE)) return 0;
  // Every story stands on a standard floor: none chosen is refused, as the story table
  // refuses a row without one.
  if (!m_data.planKey || !m_pPlan || !m_pPlan->Exist(m_data.planKey)) {
    return RefuseField(IDC_PSD_STOR_PLAN,
                       CmdText("IDS_WG_CMD__ADDD__Plan") + CmdText("IDS_WG_CMD__ADDD___has_not_been_entered_"));
  }
  T_STOR_D rec;
  rec.Initialize();
  rec.mdulKey = m_data.mdulKey;
  rec.planKey = m_data.planKey;
  rec.height = m_data.height;
  T_NSBL_D loads;
  loads.Initialize();
  if (m_pNsbl && m_data.slabLoadKey) m_pNsbl->Get(m_data.slabLoadKey, loads);
  rec.deadLoad = loads.DL;
  rec.liveLoad = loads.LL;
  for (INT_PTR i = names.GetSize() - 1; i >= 0; --i) {  // the bottom story first
    rec.name = names[i];
    rec.name = CCmdName::Trim(rec.name);
    recs.Add(rec);
  }
  return 1;
}
