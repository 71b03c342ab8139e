/*
 * A common dialog for one nonlinear-link DOF, plus its damper, gap, hook, hysteretic,
 * lead-isolator and friction-pendulum forms. Each form is a list of edits, and each edit names its
 * slot in the DOF's value block, its unit label, its translational and rotational unit kinds, and
 * its messages. OnInitDialog copies the block into m_values, binds each edit to its slot as a
 * number field with the slot's range, and makes the unit labels. OnOK reads every edit, lets
 * BeforeStore adjust the values, and writes the whole block back. The damper form moves rows with
 * its model radios; the gap form switches title, pictures and the opening row by type and DOF.
 */
#include "analysis/CNLLinkPrtDofDlg.h"

#include <algorithm>

#include "afx/AfxMessageBox.h"
#include "afx/CStatic.h"
#include "common/CmdText.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CNLLinkPrtDofDlg, CDlgMove)
IMPLEMENT_DYNAMIC(CNLLinkPrtViscDlg, CNLLinkPrtDofDlg)
IMPLEMENT_DYNAMIC(CNLLinkPrtGapDlg, CNLLinkPrtDofDlg)
IMPLEMENT_DYNAMIC(CNLLinkPrtHookDlg, CNLLinkPrtDofDlg)
IMPLEMENT_DYNAMIC(CNLLinkPrtHystDlg, CNLLinkPrtDofDlg)
IMPLEMENT_DYNAMIC(CNLLinkPrtLeadDlg, CNLLinkPrtDofDlg)
IMPLEMENT_DYNAMIC(CNLLinkPrtFricDlg, CNLLinkPrtDofDlg)

namespace {
using Form = CNLLinkPrtDofDlg::Form;

// Slots of the damper's block (T_NLLP_VD in order).
enum { VD_KD, VD_CD, VD_S, VD_KB, VD_V0, VD_MODEL };

// Each dialog's own message for a value outside what its field takes.
CCmdFieldSays SaysBelow(const char* key) { return {.messages = {.below = key}}; }
// One key answers both ends of the range. SaysBelow answers only values below it.
CCmdFieldSays SaysOutside(const char* key) { return {.messages = {.below = key, .above = key}}; }
const char kStiffGt0[] = "IDS_WG_CMD_ETC_Error_Stiffness_gt_zero";
const char kOpening[] = "IDS_WG_CMD_ETC_Error_Open_cannot_negative_value";
const char kYield[] = "IDS_WG_CMD_ETC_Error_Error_YieldStrength";
const char kPostYield[] = "IDS_WG_CMD_ETC_Error_PostYieldRatio";

// The damper. kd is checked, and read, whatever the model: also while its row is hidden.
const Form kVisc = {
    {{IDC_NLDOF_KD, VD_KD, IDC_NLDOF_KD_UNIT, UNIT_SPRING, UNIT_ROT_SPRING,
      {.messages = {.below = "IDS_CMD_NLNK_Error_DamperStiffness"}, .policy = {.readDisabled = true}}},
     {IDC_NLDOF_CD, VD_CD, IDC_NLDOF_CD_UNIT, UNIT_FORCE, UNIT_MOMENT,
      SaysBelow("IDS_CMD_NLNK_Error_Damping")},
     {IDC_NLDOF_S, VD_S, 0, 0, 0, SaysBelow("IDS_CMD_NLNK_Error_DampingExponent")},
     {IDC_NLDOF_KB, VD_KB, IDC_NLDOF_KB_UNIT, UNIT_SPRING, UNIT_ROT_SPRING,
      SaysBelow("IDS_CMD_NLNK_Error_BraceStiffness")},
     {IDC_NLDOF_V0, VD_V0, IDC_NLDOF_V0_UNIT, UNIT_VELOCITY, UNIT_ANG_VELOCITY,
      SaysBelow("IDS_CMD_NLNK_Error_ReferenceVelocity")}}};

// The gap and the hook.
const Form kGap = {
    {{IDC_NLDOF_K, 0, IDC_NLDOF_K_UNIT, UNIT_SPRING, UNIT_ROT_SPRING, SaysBelow(kStiffGt0)},
     {IDC_NLDOF_OPEN, 1, IDC_NLDOF_OPEN_UNIT, UNIT_LENGTH, UNIT_ROTATION, SaysBelow(kOpening)}}};
// The hook uses the gap's edits and slots unchanged.
const Form& kHook = kGap;

// The hysteretic system; the loop parameters take any number.
const Form kHyst = {
    {{IDC_NLDOF_K, 0, IDC_NLDOF_K_UNIT, UNIT_SPRING, UNIT_ROT_SPRING, SaysBelow(kStiffGt0)},
     {IDC_NLDOF_FY, 1, IDC_NLDOF_FY_UNIT, UNIT_FORCE, UNIT_MOMENT, SaysBelow(kYield)},
     {IDC_NLDOF_R, 2, 0, 0, 0, SaysOutside(kPostYield)},
     {IDC_NLDOF_S, 3, 0, 0, 0, SaysBelow("IDS_WG_CMD_ETC_Error_YieldingExponent")},
     {IDC_NLDOF_ALPHA, 4, 0, 0, 0},
     {IDC_NLDOF_BETA, 5, 0, 0, 0}}};

// The rotational kind here equals the translational one, so the lead isolator's units stay
// translational on every DOF.
const Form kLead = {{{IDC_NLDOF_K, 0, IDC_NLDOF_K_UNIT, UNIT_SPRING, UNIT_SPRING, SaysBelow(kStiffGt0)},
                     {IDC_NLDOF_FY, 1, IDC_NLDOF_FY_UNIT, UNIT_FORCE, UNIT_FORCE, SaysBelow(kYield)},
                     {IDC_NLDOF_R, 2, 0, 0, 0, SaysOutside(kPostYield)},
                     {IDC_NLDOF_ALPHA, 3, 0, 0, 0},
                     {IDC_NLDOF_BETA, 4, 0, 0, 0}}};

// The friction pendulum.
const char kFriction[] = "IDS_WG_CMD_ETC_Error_Friction_Coefficient_greater_than_zero";
// Both friction coefficients answer with the same message. Like kLead, its units never switch to
// rotational kinds.
const Form kFric = {
    {{IDC_NLDOF_K, 0, IDC_NLDOF_K_UNIT, UNIT_SPRING, UNIT_SPRING,
      SaysBelow("IDS_WG_CMD_ETC_Error_Stiffness_greater_than_zero")},
     {IDC_NLDOF_US, 1, 0, 0, 0, SaysBelow(kFriction)},
     {IDC_NLDOF_UF, 2, 0, 0, 0, SaysBelow(kFriction)},
     {IDC_NLDOF_RATE, 3, IDC_NLDOF_RATE_UNIT, UNIT_RATE, UNIT_RATE,
      SaysBelow("IDS_WG_CMD_ETC_Error_Rate_Parameter_have_not_negative_value")},
     {IDC_NLDOF_RADIUS, 4, IDC_NLDOF_RADIUS_UNIT, UNIT_LENGTH, UNIT_LENGTH,
      SaysBelow("IDS_WG_CMD_ETC_Error_RS_Surface_have_not_negative_value")},
     {IDC_NLDOF_ALPHA, 5, 0, 0, 0},
     {IDC_NLDOF_BETA, 6, 0, 0, 0}}};

// The damper's rows: kd, kb, and what moves below the kd row.
const UINT kKdRow[] = {IDC_NLDOF_KD, IDC_NLDOF_KD_UNIT, IDC_NLDOF_KD_LABEL, IDC_NLDOF_KD_COLON};
const UINT kKbRow[] = {IDC_NLDOF_KB, IDC_NLDOF_KB_UNIT, IDC_NLDOF_KB_LABEL, IDC_NLDOF_KB_COLON};
// The rows that move as one block when the kd row shows or hides. They include the kb row.
const UINT kBelowKd[] = {IDC_NLDOF_CD,      IDC_NLDOF_CD_UNIT,  IDC_NLDOF_CD_LABEL, IDC_NLDOF_CD_COLON,
                         IDC_NLDOF_V0,      IDC_NLDOF_V0_UNIT,  IDC_NLDOF_V0_LABEL, IDC_NLDOF_V0_COLON,
                         IDC_NLDOF_S,       IDC_NLDOF_S_LABEL,  IDC_NLDOF_S_COLON,  IDC_NLDOF_KB,
                         IDC_NLDOF_KB_UNIT, IDC_NLDOF_KB_LABEL, IDC_NLDOF_KB_COLON};
const UINT kOpenRow[] = {IDC_NLDOF_OPEN, IDC_NLDOF_OPEN_UNIT, IDC_NLDOF_OPEN_LABEL, IDC_NLDOF_OPEN_COLON};

// Turns a fixed ID list into the CUIntArray that the CDlgUtil calls take.
template <size_t N>
CUIntArray Ids(const UINT (&ids)[N]) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

// A control's rectangle in the dialog's client coordinates. A missing control gives a
// default-constructed rectangle.
CRect ClientRectOf(CWnd* pDlg, UINT id) {
  CRect r;
  CWnd* w = pDlg->GetDlgItem((int)id);
  if (!w) return r;
  w->GetWindowRect(&r);
  pDlg->ScreenToClient(&r);
  return r;
}
}  // namespace

// ---- the common dialog ----------------------------------------------------------------------

CNLLinkPrtDofDlg::CNLLinkPrtDofDlg(UINT nIDTemplate, const Form& form, CWnd* pParent)
    : CDlgMove(nIDTemplate, pParent), CCmdNumberFields(this), m_form(form) {
  m_rec.Initialize();
}

// The dialog owns the unit labels it created and the bitmaps it loaded, and deletes them here.
CNLLinkPrtDofDlg::~CNLLinkPrtDofDlg() {
  for (CTextUnit* l : m_labels) delete l;
  for (CBitmap* b : m_pictures) delete b;
}

// The unit kind follows the DOF: e.kindR when rotational, else e.kindT. The range is the slot's,
// or a default DB_CRange when NllpSlotOf finds no slot. The edit's own messages are laid over it.
CCmdNumberRule CNLLinkPrtDofDlg::RuleOf(const Edit& e) const {
  // The range is the block's rule's (NllpRules.h): what the table holds a nonlinear DOF to.
  const NllpSlot* slot = NllpSlotOf(SubRecord(), e.slot);
  return CCmdNumberRule::Real(IsRotational() ? e.kindR : e.kindT, slot ? slot->range : DB_CRange()).Says(e.says);
}

BOOL CNLLinkPrtDofDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  // The edits work on this copy. Block() is untouched until OK.
  std::copy(Block().v, Block().v + NLLP_BLOCK_VALUES, m_values);
  for (const Edit& e : m_form.edits) {
    BindEdit((int)e.edit, m_values[e.slot], RuleOf(e), CCmdFieldLabel::Beside());
    // A row without a unit label (label 0) gets no CTextUnit.
    if (!e.label) continue;
    auto* label = new CTextUnit;
    label->SubclassDlgItem(e.label, this);
    label->SetUnitType(IsRotational() ? e.kindR : e.kindT);
    m_labels.push_back(label);
  }
  // When ShowsBlock is false the edits stay empty here. The gap form fills them itself after its
  // own setup.
  if (ShowsBlock()) ShowBlock();
  return TRUE;
}

void CNLLinkPrtDofDlg::ShowBlock() {
  ShowEdits();
}

// A control that is not a static does nothing. A zero bitmap ID, or a load that fails, clears the
// picture. A loaded bitmap stays in m_pictures until the destructor, because the static shows its
// handle.
void CNLLinkPrtDofDlg::SetPicture(UINT nCtl, UINT nBitmap) {
  auto* st = dynamic_cast<CStatic*>(GetDlgItem((int)nCtl));
  if (!st) return;
  CBitmap* bmp = nullptr;
  if (nBitmap) {
    bmp = new CBitmap;
    if (!bmp->LoadBitmap(nBitmap)) {
      delete bmp;
      bmp = nullptr;
    }
  }
  st->SetBitmap(bmp ? (HBITMAP)*bmp : nullptr);
  if (bmp) m_pictures.push_back(bmp);
}

void CNLLinkPrtDofDlg::OnOK() {
  // What was typed, and what was left alone, must be a value its field takes: ReadEdits
  // judges both (a hidden row's edit is disabled and not read, but kd, read disabled too).
  // A block holds no value kept from an older model: every value is judged as a new one.
  SetStoredValues(FALSE);
  if (!ReadEdits()) return;
  // A separate copy, so BeforeStore can change values without touching m_values.
  std::vector<double> values(m_values, m_values + NLLP_BLOCK_VALUES);
  BeforeStore(values);
  // Every slot is written back, including slots no edit shows: they carry the values copied from
  // the block at init.
  for (int i = 0; i < NLLP_BLOCK_VALUES; ++i) Block().v[i] = values[(size_t)i];
  CDialog::OnOK();
}

// ---- the viscoelastic damper ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CNLLinkPrtViscDlg, CNLLinkPrtDofDlg)
  ON_BN_CLICKED(IDC_NLDOF_MAXWELL, &CNLLinkPrtViscDlg::OnModel)
  ON_BN_CLICKED(IDC_NLDOF_KELVIN, &CNLLinkPrtViscDlg::OnModel)
  ON_BN_CLICKED(IDC_NLDOF_BRACE, &CNLLinkPrtViscDlg::OnModel)
END_MESSAGE_MAP()

CNLLinkPrtViscDlg::CNLLinkPrtViscDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_VISC, kVisc, pParent) {
  // The radio order sets the stored model: index 0 is Maxwell, 1 is Kelvin and 2 is Brace.
  for (UINT id : {IDC_NLDOF_MAXWELL, IDC_NLDOF_KELVIN, IDC_NLDOF_BRACE}) m_modelRadios.Add(id);
}

BOOL CNLLinkPrtViscDlg::OnInitDialog() {
  CNLLinkPrtDofDlg::OnInitDialog();
  T_NLLP_VD vd;
  vd.FromBlock(Block());
  CDlgUtil::CtrlRadioSetCheck(this, m_modelRadios, vd.model);
  ChangeDamperModel();
  return TRUE;
}

void CNLLinkPrtViscDlg::ChangeDamperModel() {
  const int model = CDlgUtil::CtrlRadioGetCheck(this, m_modelRadios);
  // Model 0 hides kd and model 1 hides kb. With no radio checked (-1), both rows show.
  const BOOL kdShown = model != 0;
  CDlgUtil::CtrlShowHide(this, Ids(kKdRow), kdShown);
  CDlgUtil::CtrlShowHide(this, Ids(kKbRow), model != 1);
  // A hidden stiffness is not the model's: it is neither read nor checked.
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLDOF_KD}, kdShown);
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLDOF_KB}, model != 1);
  const CRect kd = ClientRectOf(this, IDC_NLDOF_KD);
  const CRect cd = ClientRectOf(this, IDC_NLDOF_CD);
  // For example, with kd shown and its bottom at 100, cd moves to top 103. With kd hidden, cd
  // moves up to kd's top. The move happens only when cd is not already there, so repeated clicks
  // do not drift.
  const int target = kdShown ? kd.bottom + 3 : kd.top;
  if (target != cd.top) CDlgUtil::CtrlMoveDistY(this, Ids(kBelowKd), target - cd.top);
  // Repaints the dialog after the rows have moved.
  Invalidate();
  ShowDamperModelPictures(model);
}

void CNLLinkPrtViscDlg::ShowDamperModelPictures(int nModel) {
  static const UINT kPictures[3][2] = {{IDB_NLDOF_MAXWELL1, IDB_NLDOF_MAXWELL2},
                                       {IDB_NLDOF_KELVIN1, IDB_NLDOF_KELVIN2},
                                       {IDB_NLDOF_BRACE1, IDB_NLDOF_BRACE2}};
  // A model outside 0 to 2 clears both pictures.
  const BOOL known = nModel >= 0 && nModel < 3;
  SetPicture(IDC_NLDOF_MODEL_PIC1, known ? kPictures[nModel][0] : 0);
  SetPicture(IDC_NLDOF_MODEL_PIC2, known ? kPictures[nModel][1] : 0);
}

// For example, model 0 stores 0 in VD_MODEL and 0 in VD_KD, whatever the kd edit held. Model 2
// changes neither stiffness.
void CNLLinkPrtViscDlg::BeforeStore(std::vector<double>& values) {
  const int model = CDlgUtil::CtrlRadioGetCheck(this, m_modelRadios);
  // No radio checked (a stored model none of them names): the stored model stays.
  if (model >= 0) values[VD_MODEL] = model;
  if (model == 0) values[VD_KD] = 0.0;
  if (model == 1) values[VD_KB] = 0.0;
}

// ---- the gap, also the isolators' axial and rotational springs --------------------------------

CNLLinkPrtGapDlg::CNLLinkPrtGapDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_GAP, kGap, pParent) {}

BOOL CNLLinkPrtGapDlg::OnInitDialog() {
  CNLLinkPrtDofDlg::OnInitDialog();
  SetPicture(IDC_NLDOF_PIC1, IDB_NLDOF_GAP1);
  SetPicture(IDC_NLDOF_PIC2, IDB_NLDOF_GAP2);
  // Type 4, or type 5 on a rotational DOF, hides the opening row and swaps in the isolator title
  // and pictures. Type 5 on DOF 0 keeps the row but disables the opening edit.
  if (m_nType == 4 || (m_nType == 5 && IsRotational())) {
    CDlgUtil::CtrlShowHide(this, Ids(kOpenRow), FALSE);
    SetWindowText(CmdText(m_nType == 4 ? "IDS_WG_CMD_ETC_Axial_Rotational_Spring_LRBI"
                                       : "IDS_WG_CMD_ETC_Rotational_Spring_FPSI"));
    SetPicture(IDC_NLDOF_PIC1, IDB_NLDOF_ISO2);
    SetPicture(IDC_NLDOF_PIC2, IDB_NLDOF_ISO1);
  } else if (m_nType == 5 && m_nDof == 0) {
    if (CWnd* w = GetDlgItem(IDC_NLDOF_OPEN)) w->EnableWindow(FALSE);
    SetWindowText(CmdText("IDS_WG_CMD_ETC_Gap_Type_Axial_Spring_FPSI"));
  }
  // Filled after the rows and title are set.
  ShowBlock();
  return TRUE;
}

// ---- the hook and the hysteretic system -----------------------------------------------------

CNLLinkPrtHookDlg::CNLLinkPrtHookDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_HOOK, kHook, pParent) {}

CNLLinkPrtHystDlg::CNLLinkPrtHystDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_HYST, kHyst, pParent) {}

// ---- the isolators' shear springs ------------------------------------------------------------

CNLLinkPrtLeadDlg::CNLLinkPrtLeadDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_LEAD, kLead, pParent) {}

BOOL CNLLinkPrtLeadDlg::OnInitDialog() {
  CNLLinkPrtDofDlg::OnInitDialog();
  // Keeps the lead form's edits and only retitles the window.
  SetWindowText(CmdText("IDS_WG_CMD_NLNK_SSpring_in_Lead_RBearing_Isolator"));
  return TRUE;
}

CNLLinkPrtFricDlg::CNLLinkPrtFricDlg(CWnd* pParent) : CNLLinkPrtDofDlg(IDD_CMD_NLLINK_FRIC, kFric, pParent) {}

BOOL CNLLinkPrtFricDlg::OnInitDialog() {
  CNLLinkPrtDofDlg::OnInitDialog();
  // Keeps the friction form's edits and only retitles the window.
  SetWindowText(CmdText("IDS_WG_CMD_ETC_Shear_Spring_in_Friction_Pendulum_System_Isolator"));
  return TRUE;
}
