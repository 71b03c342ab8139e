/*
 * The loads-and-mass page. Data2Dlg copies the loadMass group into the combos, the checks and,
 * through the m_mass copy, the number edits. Dlg2Data reads them back only after it has made sure
 * that no held choice was lost and that every number is accepted. The start-story combo drives the
 * end-story combo, which SetEndStoryCmb rebuilds from the story table when the start changes, when
 * the group is shown and after each database update. m_toChoice keeps the chosen end story across
 * those rebuilds. ChangeDlgControls applies the enabling rules after each check or radio click and
 * after each rebuild.
 */
#include "levels/CModelCtrlDataMassDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "afx/CWinApp.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassStld.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

// Each check and radio below re-runs ChangeDlgControls. Picking a new start story also rebuilds
// the end list first.
IMPLEMENT_DYNAMIC(CModelCtrlDataMassDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CModelCtrlDataMassDlg, CDlgChild)
  ON_BN_CLICKED(IDC_MASS_CONST_LOAD_RADIO, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_CONST_PCT_RADIO, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_A, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_B, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_C, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_D, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_H, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_I, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_J, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_K, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_OPTION_L, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_SELF_WEIGHT, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_PATTERN, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_GRAVITY_REP, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MASS_SW_TO_MASS, &CModelCtrlDataMassDlg::ChangeDlgControls)
  ON_CBN_SELCHANGE(IDC_MASS_PATTERN_FROM, &CModelCtrlDataMassDlg::OnChangeStartStory)
  ON_BN_CLICKED(IDC_MASS_SEISMIC_BTN, &CModelCtrlDataMassDlg::OnSeismicShear)
  ON_BN_CLICKED(IDC_MASS_WIND_BTN, &CModelCtrlDataMassDlg::OnWindLoad)
  // The "..." buttons beside the load-case choosers (IDC_MASS_DL_BTN, IDC_MASS_SW_CASE_BTN)
  // are not handled: pressing them does nothing.
END_MESSAGE_MAP()

namespace {
// The text key of the all-stories entry, which carries key 0 in both the start and end combos.
const char kAllStories[] = "IDS_WG_CMD_MC_ALL_Floor";

// Each rule of the enabling step: the controls enabled exactly while the check is checked.
struct EnableRule {
  UINT check;
  // The controls enabled while check is checked and disabled while it is clear.
  std::initializer_list<UINT> ids;
};

void SendToMainWnd(UINT nCmd) {
  // Does nothing when there is no main window. Otherwise the command is sent synchronously with an
  // lParam of 0.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, nCmd, 0);
}

// The number fields: edit, field of the group, label (a radio's caption, a control's text).
struct MassField {
  UINT edit;
  const char* field;
  // The control whose text labels the field in BindEdit.
  UINT label;
};
// Each row binds an edit to the named member of m_mass.
const MassField kMassFields[] = {
    {IDC_MASS_CONST_LOAD, "constLiveLoad", IDC_MASS_CONST_LOAD_RADIO},
    {IDC_MASS_CONST_PCT, "constLivePercent", IDC_MASS_CONST_PCT_RADIO},
    {IDC_MASS_SW_FACTOR, "selfWeightFactor", IDC_MASS_SW_FACTOR_LABEL},
    {IDC_MASS_REP_DL, "gravityRepDlFactor", IDC_MASS_REP_DL_LABEL},
    {IDC_MASS_REP_LL, "gravityRepLlFactor", IDC_MASS_REP_LL_LABEL},
};
}  // namespace

void CCobxStorAllFirst::FillItems(CDBDoc& doc, Items& items) {
  // The base class fills the stories first. The all-stories entry is then put in front, so it
  // stays first after every refill.
  CCobxStor::FillItems(doc, items);
  items.insert(items.begin(), {0u, CString(CmdText(kAllStories))});
}

CModelCtrlDataMassDlg::CModelCtrlDataMassDlg(CWnd* pParent) : CDlgChild(IDD_CMD_MC_MASS, pParent), CCmdNumberFields(this) {}

void CModelCtrlDataMassDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MASS_DL, m_lcDead);
  DDX_Control(pDX, IDC_MASS_LL, m_lcLive);
  DDX_Control(pDX, IDC_MASS_SW_CASE, m_lcSelfWeight);
  DDX_Control(pDX, IDC_MASS_PATTERN_FROM, m_cobxFrom);
  DDX_Control(pDX, IDC_MASS_PATTERN_TO, m_cobxTo);
  DDX_Control(pDX, IDC_MASS_PATTERN_COLUMNS, m_cobxColumns);
  DDX_Control(pDX, IDC_MASS_SW2MASS_COMBO, m_cobxSW2Mass);
  DDX_Control(pDX, IDC_MASS_CONST_LOAD_UNIT, m_textConstLoad);
}

BOOL CModelCtrlDataMassDlg::OnInitDialog() {
  CDlgChild::OnInitDialog();
  InitCtrl();
  Data2Dlg();
  // The three load-case choosers and the start story are held by their records. The end story is
  // held separately by m_toChoice.
  for (int id : {IDC_MASS_DL, IDC_MASS_LL, IDC_MASS_SW_CASE}) m_input.BindRecord<CClassStld>(id);
  m_input.BindRecord<CClassStor>(IDC_MASS_PATTERN_FROM);
  m_dispatch.Hold(&m_input);
  m_toChoice = CCmdHeldChoice::Of<CClassStor>();
  // Takes the end-story choice that Data2Dlg has just shown.
  m_toChoice.Take(m_cobxTo);
  // After each dispatch the held end story is taken again from its combo. The update's own rebuild
  // and restore follow in OnDBUpdate.
  m_dispatch.Hold(m_toChoice, [this] { m_toChoice.Take(m_cobxTo); });
  return TRUE;
}

void CModelCtrlDataMassDlg::OnDBUpdate(const DB_CDataBase& db) {
  // Ignores updates that carry no records.
  if (!db.HasUpdateRecords()) return;
  m_dispatch.Dispatch(db);
  // The start story is shown again by now: its end stories, the one held chosen.
  SetEndStoryCmb();
  // SetEndStoryCmb clears and refills the end list, so the held choice must be put back
  // afterwards. The enabling step runs last because it reads the start selection.
  m_toChoice.Restore(m_cobxTo);
  ChangeDlgControls();
}

void CModelCtrlDataMassDlg::InitCtrl() {
  SetUnitType();
  SetInitComboes();
}

void CModelCtrlDataMassDlg::SetUnitType() {
  // Binding happens once, because a second InitCtrl would otherwise bind every edit again.
  if (m_bBound) return;
  m_bBound = TRUE;
  // Every value is read back, also one whose check leaves its edit disabled.
  for (const MassField& f : kMassFields) {
    BindEdit((int)f.edit, m_mass, f.field, (int)f.label);
    // Disabled edits are still read, so a value whose check is off keeps what the edit shows.
    SetEditSays((int)f.edit, {.policy = {.readDisabled = true}});
  }
  // The construction-stage load edit takes its unit from the first unit entry of the group.
  m_textConstLoad.SetUnitType(T_MCTL_LOAD_MASS::unit[0]);
}

void CModelCtrlDataMassDlg::SetInitComboes() {
  SetLoadCombo();
  SetStartLevelCombo();
  SetClmnCombo();
  SetSW2MassCombo();
}

void CModelCtrlDataMassDlg::SetLoadCombo() {
  for (CSelectLC* lc : {&m_lcDead, &m_lcLive, &m_lcSelfWeight}) lc->SetLoadType(1, 0, 1, 0);
}

// The start stories are listed in reverse order.
void CModelCtrlDataMassDlg::SetStartLevelCombo() { m_cobxFrom.SetReverseOrder(TRUE); }

void CModelCtrlDataMassDlg::SetClmnCombo() {
  m_cobxColumns.ResetContent();
  m_cobxColumns.AddString(CmdText("IDS_CMD_MC_Struct_Include_Pillar"));
  m_cobxColumns.AddString(CmdText("IDS_CMD_MC_Struct_exclude_pillar"));
}

void CModelCtrlDataMassDlg::SetSW2MassCombo() {
  m_cobxSW2Mass.ResetContent();
  m_cobxSW2Mass.AddString(CmdText("IDS_CMD_MC_Struct_Only_supremacy"));
  m_cobxSW2Mass.AddString(CmdText("IDS_CMD_MC_Struct_supremacy_and_UnderGround"));
}

void CModelCtrlDataMassDlg::SetEndStoryCmb() {
  m_cobxTo.ResetContent();
  UINT start = 0;
  // With no start selection, or a key that cannot be read, the end list is left empty.
  if (m_cobxFrom.GetCurSel() < 0 || !m_cobxFrom.GetSelectedStor(start)) return;
  // For all stories (key 0) the end list holds only the selected all-stories entry, with item data
  // 0.
  if (start == 0) {
    m_cobxTo.SetCurSel(m_cobxTo.AddString(CmdText(kAllStories)));
    m_cobxTo.SetItemData(0, 0);
    return;
  }
  auto* stor = CmdModelTable<CClassStor>();
  auto* mdul = CmdModelTable<CClassMdul>();
  T_STOR_D startRec;
  // Returns with an empty list when a table is missing or the start story's record cannot be read.
  if (!stor || !mdul || !stor->Get(start, startRec)) return;
  CUIntArray keys;
  CArray<T_STOR_D> recs;
  // A start story in the main tower lists stories from every tower. Otherwise only that story's
  // tower is listed.
  if (startRec.mdulKey == CClassMdul::MAIN_TOWER) stor->GetList(keys, recs);
  else stor->GetList(keys, recs, startRec.mdulKey);
  const BOOL severalTowers = mdul->GetCount() > 1;
  BOOL from = FALSE;
  for (int i = 0; i < keys.GetSize(); ++i) {
    if (keys[i] == start) from = TRUE;
    // Stories before start in list order are skipped.
    if (!from) continue;
    CString text = recs[i].name;
    T_MDUL_D tower;
    if (severalTowers && mdul->Get(recs[i].mdulKey, tower)) text.Format("%s:%s", tower.name.c_str(), recs[i].name.c_str());
    // Each story is inserted at the top, so the last in list order ends up first. For example,
    // keys 5, 7 and 9 with start 7 give a combo reading 9 then 7.
    int at = m_cobxTo.InsertString(0, text);
    // The item data is set at the index InsertString returned, and nothing is set when the insert
    // fails.
    if (at >= 0) m_cobxTo.SetItemData(at, keys[i]);
  }
}

void CModelCtrlDataMassDlg::OnChangeStartStory() {
  // The end list is rebuilt before enabling, because enabling reads the start selection.
  SetEndStoryCmb();
  ChangeDlgControls();
}

void CModelCtrlDataMassDlg::ChangeDlgControls() {
  auto on = [this](UINT id) { return IsDlgButtonChecked((int)id) != 0; };
  // The two construction-stage radios are always enabled.
  CDlgUtil::CtrlEnableDisable(this, {IDC_MASS_CONST_LOAD_RADIO, IDC_MASS_CONST_PCT_RADIO}, TRUE);
  const EnableRule rules[] = {
      {IDC_MASS_CONST_PCT_RADIO, {IDC_MASS_CONST_PCT, IDC_MASS_CONST_PCT_LABEL}},
      {IDC_MASS_CONST_LOAD_RADIO, {IDC_MASS_CONST_LOAD, IDC_MASS_CONST_LOAD_UNIT}},
      {IDC_MASS_SELF_WEIGHT,
       {IDC_MASS_SW_CASE_LABEL, IDC_MASS_SW_FACTOR_LABEL, IDC_MASS_SW_CASE_BTN, IDC_MASS_SW_FACTOR, IDC_MASS_SW_CASE}},
      {IDC_MASS_PATTERN, {IDC_MASS_PATTERN_FROM, IDC_MASS_PATTERN_COLUMNS, IDC_MASS_PATTERN_LABEL}},
      {IDC_MASS_GRAVITY_REP,
       {IDC_MASS_REP_DL_LABEL, IDC_MASS_REP_LL_LABEL, IDC_MASS_SW_TO_MASS_LABEL, IDC_MASS_REP_DL, IDC_MASS_REP_LL}},
      {IDC_MASS_SW_TO_MASS, {IDC_MASS_ABOVE_GROUND, IDC_MASS_BELOW_GROUND}},
  };
  for (const EnableRule& r : rules) CDlgUtil::CtrlEnableDisable(this, r.ids, on(r.check));
  // The end story is enabled only while pattern live load is checked and the start selection is
  // past the first entry.
  CDlgUtil::CtrlEnableDisable(this, {IDC_MASS_PATTERN_TO}, on(IDC_MASS_PATTERN) && m_cobxFrom.GetCurSel() > 0);
}

int CModelCtrlDataMassDlg::Data2Dlg() {
  // Without a group the page shows nothing and reports 0.
  if (!m_pLoadMass) return 0;
  const T_MCTL_LOAD_MASS& g = *m_pLoadMass;
  m_lcDead.ChangeSelect(CSelectLCBase::LC_STATIC, g.dlCase, 0);
  m_lcLive.ChangeSelect(CSelectLCBase::LC_STATIC, g.llCase, 0);
  m_lcSelfWeight.ChangeSelect(CSelectLCBase::LC_STATIC, g.selfWeightCase, 0);
  // Mode 0 checks the load radio and mode 1 checks the percentage radio. Any other mode leaves
  // both unchecked.
  CheckDlgButton(IDC_MASS_CONST_LOAD_RADIO, g.constLiveMode == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MASS_CONST_PCT_RADIO, g.constLiveMode == 1 ? BST_CHECKED : BST_UNCHECKED);
  // The number edits show m_mass, so it takes the whole group before ShowEdits.
  m_mass = g;
  ShowEdits();
  CheckDlgButton(IDC_MASS_SELF_WEIGHT, g.selfWeight ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MASS_AUTO_SLAB, g.autoSlabWeight ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MASS_PATTERN, g.patternLive ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MASS_GRAVITY_REP, g.gravityRep ? BST_CHECKED : BST_UNCHECKED);
  m_cobxColumns.SetCurSel(g.patternColumns);
  m_cobxFrom.ChangeSelect(g.patternFromStory);
  // The start story is chosen first so that the end list built from it contains the stored end
  // story to select.
  SetEndStoryCmb();
  CDlgUtil::CobxSetCurSelItemData(&m_cobxTo, g.patternToStory);
  CheckDlgButton(IDC_MASS_SW_TO_MASS, g.selfWeightToMass != 0 ? BST_CHECKED : BST_UNCHECKED);
  // With 0 the above/below radios are left as they were. 1 checks above ground and 2 checks below
  // ground.
  if (g.selfWeightToMass != 0) {
    CheckDlgButton(IDC_MASS_ABOVE_GROUND, g.selfWeightToMass == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MASS_BELOW_GROUND, g.selfWeightToMass == 2 ? BST_CHECKED : BST_UNCHECKED);
  }
  ChangeDlgControls();
  return 1;
}

int CModelCtrlDataMassDlg::Dlg2Data() {
  if (!m_pLoadMass) return 0;
  // A choice whose record went is told once; the group stays as it was.
  m_toChoice.Take(m_cobxTo);
  // Returns before writing, so the group stays as it was while a held record is missing.
  if (m_input.TellWaiting() || m_toChoice.TellLost()) return 0;
  // The numbers first, all or nothing (a disabled edit too: the value it shows is stored).
  if (!ReadEdits()) return 0;
  T_MCTL_LOAD_MASS& g = *m_pLoadMass;
  int kind = 0;
  // The load kind is read but not stored.
  m_lcDead.GetSelectedLoad(kind, g.dlCase);
  m_lcLive.GetSelectedLoad(kind, g.llCase);
  m_lcSelfWeight.GetSelectedLoad(kind, g.selfWeightCase);
  // With neither radio checked the stored mode stays.
  if (IsDlgButtonChecked(IDC_MASS_CONST_LOAD_RADIO)) g.constLiveMode = 0;
  else if (IsDlgButtonChecked(IDC_MASS_CONST_PCT_RADIO)) g.constLiveMode = 1;
  g.constLiveLoad = m_mass.constLiveLoad;
  g.constLivePercent = m_mass.constLivePercent;
  g.selfWeight = IsDlgButtonChecked(IDC_MASS_SELF_WEIGHT) ? 1 : 0;
  g.selfWeightFactor = m_mass.selfWeightFactor;
  g.autoSlabWeight = IsDlgButtonChecked(IDC_MASS_AUTO_SLAB) ? 1 : 0;
  g.patternLive = IsDlgButtonChecked(IDC_MASS_PATTERN) ? 1 : 0;
  g.gravityRep = IsDlgButtonChecked(IDC_MASS_GRAVITY_REP) ? 1 : 0;
  g.gravityRepDlFactor = m_mass.gravityRepDlFactor;
  g.gravityRepLlFactor = m_mass.gravityRepLlFactor;
  // With no selection the stored column option stays.
  if (m_cobxColumns.GetCurSel() >= 0) g.patternColumns = m_cobxColumns.GetCurSel();
  m_cobxFrom.GetSelectedStor(g.patternFromStory);
  g.patternToStory = (UINT)CDlgUtil::CobxGetItemDataByCurSel(&m_cobxTo, 0);
  if (!IsDlgButtonChecked(IDC_MASS_SW_TO_MASS)) g.selfWeightToMass = 0;
  else g.selfWeightToMass = IsDlgButtonChecked(IDC_MASS_ABOVE_GROUND) ? 1 : 2;
  return 1;
}

// Both buttons send the application a command through the main window and read nothing back.
void CModelCtrlDataMassDlg::OnWindLoad() { SendToMainWnd(CMD_WIND_LOAD); }

void CModelCtrlDataMassDlg::OnSeismicShear() { SendToMainWnd(CMD_SEISMIC_SHEAR); }
