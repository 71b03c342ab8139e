/*
 * Runs the editor of one nonlinear link property: its name, application type (element or force),
 * property type, mass and weight, and for each DOF a linear flag with stiffness and damping, a
 * nonlinear flag and, for Dy and Dz, a shear-spring distance. OnInitDialog copies the record into
 * working members: bound number fields, the flag arrays m_lin and m_nl, and six working
 * sub-records per DOF, one per force type. Data2Dlg shows them, and the check handlers keep the
 * enabling consistent through UpdateDofControls. A DOF's parameters button runs a DOF dialog on
 * the working sub-record of the current force type, apart from m_rec. On OK or Apply, Dlg2Data
 * reads, checks and rebuilds m_rec, and SaveRecord adds or modifies it through the model's table.
 */
#include "analysis/CNLLinkPrtItemDlg.h"

#include <algorithm>
#include <iterator>
#include <string>
#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "analysis/CNLLinkPrtDofDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CCmdName.h"
#include "common/CmdText.h"
#include "db/CClassNllp.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

// In the message map below, the linear and nonlinear check ranges need the six IDs of each kind to
// be consecutive, Dx to Rz. Each parameters button is mapped as a range of one ID, so
// OnDofProperties receives the button's own ID.
IMPLEMENT_DYNAMIC(CNLLinkPrtItemDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CNLLinkPrtItemDlg, CDlgMove)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_LIN_DX, IDC_NLLP_LIN_RZ, &CNLLinkPrtItemDlg::OnLinearCheck)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_NL_DX, IDC_NLLP_NL_RZ, &CNLLinkPrtItemDlg::OnNonlinearCheck)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_DX, IDC_NLLP_PROP_DX, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_DY, IDC_NLLP_PROP_DY, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_DZ, IDC_NLLP_PROP_DZ, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_RX, IDC_NLLP_PROP_RX, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_RY, IDC_NLLP_PROP_RY, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NLLP_PROP_RZ, IDC_NLLP_PROP_RZ, &CNLLinkPrtItemDlg::OnDofProperties)
  ON_CBN_SELCHANGE(IDC_NLLP_TYPE, &CNLLinkPrtItemDlg::OnChoosePropertyType)
  ON_BN_CLICKED(IDC_NLLP_APP_ELEM, &CNLLinkPrtItemDlg::OnChooseApplicationType)
  ON_BN_CLICKED(IDC_NLLP_APP_FORCE, &CNLLinkPrtItemDlg::OnChooseApplicationType)
  ON_BN_CLICKED(IDC_NLLP_USE_MASS, &CNLLinkPrtItemDlg::OnUseMass)
  ON_BN_CLICKED(IDC_NLLP_SHEAR_LOC, &CNLLinkPrtItemDlg::OnShearLocation)
  ON_BN_CLICKED(IDC_NLLP_APPLY, &CNLLinkPrtItemDlg::OnApply)
  ON_BN_CLICKED(IDC_NLLP_HINGE, &CNLLinkPrtItemDlg::OnHinge)
END_MESSAGE_MAP()

namespace {

// The controls of one DOF: enabled together with its linear flag.
struct DofControls {
  // Per DOF: the linear check box, the stiffness edit and its unit label, the damping edit and its
  // unit label, the nonlinear check box, the parameters button, and the shear-spring distance
  // edit. further is 0 where a DOF has no distance edit, and EnableDofGroup then skips it.
  UINT lin, stiff, stiffUnit, damp, dampUnit, nl, prop, further;
};
// Row i belongs to DOF i, the same index that m_lin, m_nl, m_stiff, m_damp and m_rec.blk use, so
// the rows must stay in Dx, Dy, Dz, Rx, Ry, Rz order.
const DofControls kDof[NLLP_DOF_COUNT] = {
    {IDC_NLLP_LIN_DX, IDC_NLLP_STIFF_DX, IDC_NLLP_STIFF_UNIT_DX, IDC_NLLP_DAMP_DX, IDC_NLLP_DAMP_UNIT_DX,
     IDC_NLLP_NL_DX, IDC_NLLP_PROP_DX, 0},
    {IDC_NLLP_LIN_DY, IDC_NLLP_STIFF_DY, IDC_NLLP_STIFF_UNIT_DY, IDC_NLLP_DAMP_DY, IDC_NLLP_DAMP_UNIT_DY,
     IDC_NLLP_NL_DY, IDC_NLLP_PROP_DY, IDC_NLLP_DIST_DY},
    {IDC_NLLP_LIN_DZ, IDC_NLLP_STIFF_DZ, IDC_NLLP_STIFF_UNIT_DZ, IDC_NLLP_DAMP_DZ, IDC_NLLP_DAMP_UNIT_DZ,
     IDC_NLLP_NL_DZ, IDC_NLLP_PROP_DZ, IDC_NLLP_DIST_DZ},
    {IDC_NLLP_LIN_RX, IDC_NLLP_STIFF_RX, IDC_NLLP_STIFF_UNIT_RX, IDC_NLLP_DAMP_RX, IDC_NLLP_DAMP_UNIT_RX,
     IDC_NLLP_NL_RX, IDC_NLLP_PROP_RX, 0},
    {IDC_NLLP_LIN_RY, IDC_NLLP_STIFF_RY, IDC_NLLP_STIFF_UNIT_RY, IDC_NLLP_DAMP_RY, IDC_NLLP_DAMP_UNIT_RY,
     IDC_NLLP_NL_RY, IDC_NLLP_PROP_RY, 0},
    {IDC_NLLP_LIN_RZ, IDC_NLLP_STIFF_RZ, IDC_NLLP_STIFF_UNIT_RZ, IDC_NLLP_DAMP_RZ, IDC_NLLP_DAMP_UNIT_RZ,
     IDC_NLLP_NL_RZ, IDC_NLLP_PROP_RZ, 0},
};
// DOF indices of the two shear springs, which have a distance edit and take the isolators' shear
// dialogs.
constexpr int DY = 1, DZ = 2;

// The property types offered, by application type; item data = position.
const char* const kElemTypes[] = {"IDS_CMD_NLNK_Spring", "IDS_CMD_NLNK_Linear_Dashpot",
                                  "IDS_CMD_NLNK_Spring_Linear_Dashpot"};
// A force type's position here is the value stored as forceType and matches the FORCE_ enum below,
// so reordering the list changes what records mean.
const char* const kForceTypes[] = {"IDS_CMD_NLNK_Viscoelastic_Damper",
                                   "IDS_CMD_NLNK_Gap",
                                   "IDS_CMD_NLNK_Hook",
                                   "IDS_CMD_NLNK_Hysteretic_System",
                                   "IDS_CMD_NLNK_Lead_Rubber_Bearing_Isolator",
                                   "IDS_CMD_NLNK_Friction_Pendulum_System_Isolator"};

// The checks of Dlg2Data, in order: each told with no control to go back to.
const char kBlankName[] = "IDS_CMD_NLNK_Error_BlankPropertyName";
// A write the table refuses: a name another property has (added, or renamed to it), with
// the focus on the name; a parameter of a nonlinear DOF outside what its block's rule
// takes (NllpRules.h), told as its field ("Dx Cd") and what it takes, the focus on the
// DOF's parameters button; any other reason in the module's words.
const CCmdWriteWord kWriteWords[] = {
    {DB_WRITE_NAME_TAKEN, "IDS_CMD_GRID_NAME_IN_USE_s", CMD_WRITE_NAME, IDC_NLLP_NAME},
    {DB_WRITE_NAME, nullptr, CMD_WRITE_LENGTH, IDC_NLLP_NAME},
    {DB_WRITE_FIELD, nullptr, CMD_WRITE_RULE, CMD_WRITE_FIELD_CONTROL},
};
// Dlg2Data's record-level refusals: no linear DOF at all, then with a force application no
// nonlinear DOF, then for a friction pendulum Dx not nonlinear, or neither Dy nor Dz nonlinear.
const char kNoLinear[] = "IDS_CMD_NLNK_Error_LAllUnChk";
const char kNoNonlinear[] = "IDS_CMD_NLNK_Error_LAllUnChk_property";
const char kFpsDx[] = "IDS_CMD_NLNK_Error_FPSDX";
const char kFpsDy[] = "IDS_CMD_NLNK_Error_FPSDY";

// These are the positions in kForceTypes and the values of forceType and m_nCurType.
enum { FORCE_VD, FORCE_GAP, FORCE_HOOK, FORCE_HS, FORCE_LRBI, FORCE_FPSI };
// The isolators' DOFs that hold only a stiffness (the gap layout, opening 0).
bool IsIsolatorSpring(int dof) { return dof != DY && dof != DZ; }

// The unit kinds of a DOF's stiffness and damping: translational or rotational.
int StiffKind(int dof) { return dof >= 3 ? UNIT_ROT_SPRING : UNIT_SPRING; }
// DOFs 3 to 5 (Rx, Ry, Rz) are rotational and take the rotational unit kinds; for example DOF 4
// gives UNIT_ROT_SPRING and UNIT_ROT_DAMPING.
int DampKind(int dof) { return dof >= 3 ? UNIT_ROT_DAMPING : UNIT_DAMPING; }

// The editor's own refusals of its number fields: a value below 0, or a distance outside 0
// to 1 (what the record's fields declare). Stiffness, damping and the distances are read
// and stored also while their edits are disabled; the mass only while it is in use.
const char kLinkMassKey[] = "IDS_CMD_NLNK_Error_Mass";
const char kLinkWeightKey[] = "IDS_CMD_NLNK_Error_Weight";
const char kLinkStiffKey[] = "IDS_CMD_NLNK_Error_Effective_Stiffness";
const char kLinkLocationKey[] = "IDS_CMD_NLNK_Error_Spring_Location";
const CCmdFieldSays kLinkMassSays{.messages = {.below = kLinkMassKey}};
const CCmdFieldSays kLinkWeightSays{.messages = {.below = kLinkWeightKey}};
// Stiffness is read and stored while its edit is disabled, for example the stiffness of a linear
// dashpot, which UpdateDofControls disables.
const CCmdFieldSays kLinkStiffSays{.messages = {.below = kLinkStiffKey}, .policy = {.readDisabled = true}};
const CCmdFieldSays kLinkLocationSays{.messages = {.below = kLinkLocationKey, .above = kLinkLocationKey},
                                      .policy = {.readDisabled = true}};
// Damping has no message of its own; it is only read while disabled, like stiffness.
const CCmdFieldSays kLinkDampSays{.policy = {.readDisabled = true}};

// The shear-spring distance edit of a DOF (Dy, Dz), 0 for the others.
int DistanceEdit(int dof) { return dof == DY ? IDC_NLLP_DIST_DY : dof == DZ ? IDC_NLLP_DIST_DZ : 0; }

}  // namespace

// The table comes from the model. m_rec starts as a new record, which an added property keeps
// until OnInitDialog.
CNLLinkPrtItemDlg::CNLLinkPrtItemDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_NLLINK_ITEM, pParent), CCmdNumberFields(this) {
  m_pTable = CmdModelTable<CClassNllp>();
  m_rec.Initialize();
}

// Makes the dialog a modify editor, so it must be called before DoModal. m_read keeps the record
// as opened, and SaveRecord compares it with the edited m_rec so that only the changes are laid
// over the stored record.
void CNLLinkPrtItemDlg::SetModifyData(UINT key, const T_NLLP_D& rec) {
  m_key = key;
  m_rec = m_read = rec;
  m_bModify = TRUE;
}

// Binds the type combo and the unit labels. OnInitDialog later gives the labels their unit kinds,
// and the number fields take those kinds from them.
void CNLLinkPrtItemDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NLLP_TYPE, m_cbType);
  DDX_Control(pDX, IDC_NLLP_WEIGHT_UNIT, m_textWeight);
  DDX_Control(pDX, IDC_NLLP_MASS_UNIT, m_textMass);
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    DDX_Control(pDX, (int)kDof[i].stiffUnit, m_textStiff[i]);
    DDX_Control(pDX, (int)kDof[i].dampUnit, m_textDamp[i]);
  }
}

// ---- reading and writing the check boxes ----------------------------------------------------

void CNLLinkPrtItemDlg::ReadChecks() {
  // A negative radio result, such as no radio checked, is clamped to 0, the element application.
  m_nAppType = std::max(0, CDlgUtil::CtrlRadioGetCheck(this, {IDC_NLLP_APP_ELEM, IDC_NLLP_APP_FORCE}));
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    m_lin[i] = IsDlgButtonChecked((int)kDof[i].lin) ? 1 : 0;
    m_nl[i] = IsDlgButtonChecked((int)kDof[i].nl) ? 1 : 0;
  }
}

void CNLLinkPrtItemDlg::WriteChecks() {
  CDlgUtil::CtrlRadioSetCheck(this, {IDC_NLLP_APP_ELEM, IDC_NLLP_APP_FORCE}, m_nAppType);
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    CheckDlgButton((int)kDof[i].lin, m_lin[i]);
    CheckDlgButton((int)kDof[i].nl, m_nl[i]);
  }
}

int CNLLinkPrtItemDlg::Selection() const { return m_cbType.GetCurSel(); }

// The item data of the selection, which is its position in the list shown, or -1 while nothing is
// selected.
int CNLLinkPrtItemDlg::ShownType() const {
  const int sel = Selection();
  return sel >= 0 ? (int)m_cbType.GetItemData(sel) : -1;
}

// Resets the working sub-records of all six force types for one DOF, so a type change discards any
// parameters entered for the old type.
void CNLLinkPrtItemDlg::InitWorking(int dof) {
  m_vd[dof].Initialize();
  m_gap[dof].Initialize();
  m_hook[dof].Initialize();
  m_hs[dof].Initialize();
  m_lrbi[dof].Initialize();
  m_fpsi[dof].Initialize();
}

// Leaves the linear check box and the unit labels alone; the distance edit exists only for Dy and
// Dz.
void CNLLinkPrtItemDlg::EnableDofGroup(int dof, BOOL bEnable) {
  const DofControls& c = kDof[dof];
  CDlgUtil::CtrlEnableDisable(this, {c.stiff, c.damp, c.nl, c.prop}, bEnable);
  if (c.further) CDlgUtil::CtrlEnableDisable(this, {c.further}, bEnable);
}

// ---- opening ----------------------------------------------------------------------------------

BOOL CNLLinkPrtItemDlg::OnInitDialog() {
  // SetStoredValues is told whether the fields hold a stored record; for an added property they
  // compare against a new record.
  CDlgMove::OnInitDialog();
  SetStoredValues(m_bModify);  // an added property's values are a new record's
  if (m_bModify) {
    // Apply is disabled while modifying, so Apply only adds.
    if (CWnd* apply = GetDlgItem(IDC_NLLP_APPLY)) apply->EnableWindow(FALSE);
    m_nCurType = m_rec.forceType;
    m_nOpenedElemType = m_rec.elemType;
    for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
      InitWorking(i);
      const T_NLLP_BLOCK& b = m_rec.blk[i];
      switch (m_nCurType) {
        // Only the working sub-records of the record's own force type are filled from the blocks;
        // the others stay initialized.
        case FORCE_VD: m_vd[i].FromBlock(b); break;
        case FORCE_GAP: m_gap[i].FromBlock(b); break;
        case FORCE_HOOK: m_hook[i].FromBlock(b); break;
        case FORCE_HS: m_hs[i].FromBlock(b); break;
        case FORCE_LRBI: m_lrbi[i].FromBlock(b); break;
        case FORCE_FPSI: m_fpsi[i].FromBlock(b); break;
        default: break;
      }
      // An isolator's Dx, Rx, Ry and Rz are edited with the gap dialog (EditDof), so their blocks
      // also fill the gap sub-record.
      if ((m_nCurType == FORCE_LRBI || m_nCurType == FORCE_FPSI) && IsIsolatorSpring(i)) m_gap[i].FromBlock(b);
    }
  } else {
    m_rec.Initialize();
    for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
      InitWorking(i);
      EnableDofGroup(i, FALSE);
    }
  }
  m_textWeight.SetUnitType(UNIT_FORCE);
  m_textMass.SetUnitType(UNIT_MASS);
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    m_textStiff[i].SetUnitType(StiffKind(i));
    m_textDamp[i].SetUnitType(DampKind(i));
  }
  // The fields hold the record's values even where Data2Dlg shows nothing.
  m_weight = m_rec.weight;
  m_mass = m_rec.mass;
  m_dist[0] = m_rec.dyDist;
  m_dist[1] = m_rec.dzDist;
  std::copy(std::begin(m_rec.stiff), std::end(m_rec.stiff), m_stiff);
  std::copy(std::begin(m_rec.damp), std::end(m_rec.damp), m_damp);
  // Binding has to come before Data2Dlg, whose ShowEdit calls display the bound members.
  BindNumbers();
  Data2Dlg();
  // Remembered so that OnChoosePropertyType reacts only when the chosen type really differs.
  m_nShownType = ShownType();
  SetHeadings(m_rec.appType);
  WriteChecks();
  UpdateDofControls();
  return TRUE;
}

void CNLLinkPrtItemDlg::BindNumbers() {
  // Each field takes the kind of the unit label beside it and the range its record field
  // declares; bound in the order the editor checks them: the mass, the weight, then each
  // DOF's stiffness, shear-spring distance and damping.
  auto rule = [](int kind, const char* path, const CCmdFieldSays& says) {
    // The range comes from the record descriptor's field at path. For example, DOF 2's stiffness
    // uses "stiff[2]" with kind UNIT_SPRING, and DOF 4's damping uses "damp[4]" with kind
    // UNIT_ROT_DAMPING.
    return CCmdNumberRule::Real(kind, CCmdNumberRule::Of<T_NLLP_D>(path).GetRange()).Says(says);
  };
  // The mass field is labelled by the use-mass check box, not by the label beside it.
  BindEdit(IDC_NLLP_MASS, m_mass, rule(UNIT_MASS, "mass", kLinkMassSays), CCmdFieldLabel(IDC_NLLP_USE_MASS));
  BindEdit(IDC_NLLP_WEIGHT, m_weight, rule(UNIT_FORCE, "weight", kLinkWeightSays), CCmdFieldLabel::Beside());
  CString shear;
  GetDlgItemText(IDC_NLLP_SHEAR_LOC, shear);
  const CString stiff = CmdText("IDS_CMD_NLNK_Stiffness"), damp = CmdText("IDS_CMD_NLNK_Damping");
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    const std::string at = "[" + std::to_string(i) + "]";
    CString dof;
    GetDlgItemText((int)kDof[i].lin, dof);
    // The field's label joins the stiffness heading text with the DOF check box's own caption.
    BindEdit((int)kDof[i].stiff, m_stiff[i], rule(StiffKind(i), ("stiff" + at).c_str(), kLinkStiffSays),
             CCmdFieldLabel::Text(stiff + " " + dof));
    // Distances use kind 0, a plain number. Dy is stored in m_dist[0] and Dz in m_dist[1].
    if (const int dist = DistanceEdit(i))
      BindEdit(dist, m_dist[i == DY ? 0 : 1], rule(0, i == DY ? "dyDist" : "dzDist", kLinkLocationSays),
               CCmdFieldLabel::Text(shear + " " + dof));
    BindEdit((int)kDof[i].damp, m_damp[i], rule(DampKind(i), ("damp" + at).c_str(), kLinkDampSays),
             CCmdFieldLabel::Text(damp + " " + dof));
  }
}

// With a force application (1) the headings read effective stiffness and damping.
void CNLLinkPrtItemDlg::SetHeadings(int nAppType) {
  const BOOL force = nAppType == 1;
  SetDlgItemText(IDC_NLLP_HEAD_STIFF, CmdText(force ? "IDS_CMD_NLNK_Effective_Stiffness" : "IDS_CMD_NLNK_Stiffness"));
  SetDlgItemText(IDC_NLLP_HEAD_DAMP, CmdText(force ? "IDS_CMD_NLNK_Effective_Damping" : "IDS_CMD_NLNK_Damping"));
}

// Each entry's item data is its position, and the first entry is selected, so refilling always
// shows position 0.
void CNLLinkPrtItemDlg::FillPropertyTypes(int nAppType) {
  m_cbType.ResetContent();
  if (nAppType == 1) {
    for (int i = 0; i < (int)std::size(kForceTypes); ++i)
      CDlgUtil::CobxAddItem(&m_cbType, CmdText(kForceTypes[i]), (DWORD_PTR)i);
  } else {
    for (int i = 0; i < (int)std::size(kElemTypes); ++i)
      CDlgUtil::CobxAddItem(&m_cbType, CmdText(kElemTypes[i]), (DWORD_PTR)i);
  }
  m_cbType.SetCurSel(0);
}

void CNLLinkPrtItemDlg::Data2Dlg() {
  const T_NLLP_D& r = m_rec;
  // A record whose forceType lies outside 0 to 5 is not shown.
  if (r.forceType < 0 || r.forceType > 5) return;
  SetDlgItemText(IDC_NLLP_NAME, r.name);
  // Any appType other than 1 is shown as the element application.
  m_nAppType = r.appType == 1 ? 1 : 0;
  FillPropertyTypes(m_nAppType);
  // Selects the entry whose item data is the stored type of the shown application: forceType for
  // force, elemType for element.
  CDlgUtil::CobxSetCurSelItemData(&m_cbType, (DWORD_PTR)(m_nAppType == 1 ? r.forceType : r.elemType));
  SetDlgItemText(IDC_NLLP_DESC, r.desc);

  CheckDlgButton(IDC_NLLP_USE_MASS, r.useMass == 1 ? 1 : 0);
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLLP_MASS}, r.useMass == 1);
  // The mass edit shows its value only while mass is in use.
  if (r.useMass == 1) ShowEdit(IDC_NLLP_MASS);
  for (int id : {IDC_NLLP_WEIGHT, IDC_NLLP_DIST_DY, IDC_NLLP_DIST_DZ}) ShowEdit(id);
  CheckDlgButton(IDC_NLLP_SHEAR_LOC, r.shearLoc == 1 ? 1 : 0);

  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    m_lin[i] = r.IsLinear(i) ? 1 : 0;
    m_nl[i] = r.IsNonlinear(i) ? 1 : 0;
    ShowEdit((int)kDof[i].stiff);
    ShowEdit((int)kDof[i].damp);
    // A DOF's group follows its linear flag, and its parameters button stays disabled unless the
    // DOF is also nonlinear.
    EnableDofGroup(i, m_lin[i]);
    if (!m_nl[i]) CDlgUtil::CtrlEnableDisable(this, {kDof[i].prop}, FALSE);
  }
  WriteChecks();
  // The shear location check applies only while Dy or Dz is linear.
  if (CWnd* w = GetDlgItem(IDC_NLLP_SHEAR_LOC)) w->EnableWindow(m_lin[DY] || m_lin[DZ]);
  EnableDistances();
  UpdateHingeButton();
}

void CNLLinkPrtItemDlg::EnableDistances() {
  const BOOL shear = IsDlgButtonChecked(IDC_NLLP_SHEAR_LOC) != 0;
  // A distance edit is enabled only when its DOF is linear and the shear location is checked.
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLLP_DIST_DY}, m_lin[DY] && shear);
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLLP_DIST_DZ}, m_lin[DZ] && shear);
}

void CNLLinkPrtItemDlg::UpdateHingeButton() {
  CString text;
  const int sel = Selection();
  if (sel >= 0) m_cbType.GetLBText(sel, text);
  // The hinge button is enabled only when the selected entry's text equals the Spring text.
  if (CWnd* w = GetDlgItem(IDC_NLLP_HINGE)) w->EnableWindow(sel >= 0 && text == CmdText("IDS_CMD_NLNK_Spring"));
}

// ---- following the user -----------------------------------------------------------------------

void CNLLinkPrtItemDlg::UpdateDofControls() {
  // Reads the flags from the check boxes first, then re-derives every DOF's enabling from them.
  ReadChecks();
  const int sel = Selection();
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    if (!m_lin[i]) {
      // A DOF that is not linear cannot stay nonlinear, so unchecking linear also clears
      // nonlinear.
      m_nl[i] = 0;
      CheckDlgButton((int)kDof[i].nl, 0);
    }
    const DofControls& c = kDof[i];
    // With an element application, selection 1 (linear dashpot) disables stiffness and selection 0
    // (spring) disables damping. Selection 2 keeps both enabled, and a force application keeps
    // both enabled on every linear DOF.
    CDlgUtil::CtrlEnableDisable(this, {c.stiff}, m_lin[i] && !(m_nAppType == 0 && sel == 1));
    CDlgUtil::CtrlEnableDisable(this, {c.damp}, m_lin[i] && !(m_nAppType == 0 && sel == 0));
    // Nonlinear flags and parameters exist only for a force application.
    CDlgUtil::CtrlEnableDisable(this, {c.nl}, m_lin[i] && m_nAppType == 1);
    CDlgUtil::CtrlEnableDisable(this, {c.prop}, m_nl[i] && m_nAppType == 1);
  }
  EnableDistances();
  if (CWnd* w = GetDlgItem(IDC_NLLP_SHEAR_LOC)) {
    const BOOL any = m_lin[DY] || m_lin[DZ];
    w->EnableWindow(any);
    // Unchecked once neither Dy nor Dz is linear, so Dlg2Data stores shearLoc 0.
    if (!any) CheckDlgButton(IDC_NLLP_SHEAR_LOC, 0);
  }
}

void CNLLinkPrtItemDlg::OnLinearCheck(UINT) { UpdateDofControls(); }

void CNLLinkPrtItemDlg::OnNonlinearCheck(UINT nID) {
  ReadChecks();
  // The DOF is the ID's offset from Dx's check box; for example IDC_NLLP_NL_DX + 2 gives Dz.
  // Checking the box opens the DOF's parameters at once.
  const int dof = (int)(nID - IDC_NLLP_NL_DX);
  if (dof < 0 || dof >= NLLP_DOF_COUNT) return;
  CDlgUtil::CtrlEnableDisable(this, {kDof[dof].prop}, m_nl[dof]);
  if (m_nl[dof]) OnDofProperties(kDof[dof].prop);
}

void CNLLinkPrtItemDlg::OnUseMass() {
  const BOOL use = IsDlgButtonChecked(IDC_NLLP_USE_MASS) != 0;
  CDlgUtil::CtrlEnableDisable(this, {IDC_NLLP_MASS}, use);
  // The mass it will keep, unless the user typed one.
  if (use && !IsEditChanged(IDC_NLLP_MASS)) ShowEdit(IDC_NLLP_MASS);
}

void CNLLinkPrtItemDlg::OnShearLocation() {
  ReadChecks();
  EnableDistances();
}

void CNLLinkPrtItemDlg::OnHinge() {
  // The hinge properties belong to no dialog of this module: the name is read, nothing opens.
  CString name;
  GetDlgItemText(IDC_NLLP_NAME, name);
}

void CNLLinkPrtItemDlg::OnDofProperties(UINT nID) {
  for (int dof = 0; dof < NLLP_DOF_COUNT; ++dof) {
    // The button's caption gets ">>" appended while the modal DOF dialog is open and is restored
    // afterwards.
    if (kDof[dof].prop != nID) continue;
    CString caption;
    GetDlgItemText((int)nID, caption);
    SetDlgItemText((int)nID, caption + ">>");
    EditDof(dof);
    SetDlgItemText((int)nID, caption);
    return;
  }
}

namespace {
// Runs a DOF dialog on one working sub-record: it sees the sub-record in the DOF's block and
// gives it back on IDOK.
template <class Sub>
void RunDof(CNLLinkPrtDofDlg& dlg, const T_NLLP_D& rec, int dof, Sub& sub) {
  // The DOF dialog gets a copy of m_rec with this DOF's block filled from the working sub-record.
  // Only that block comes back, and only on IDOK, so Cancel leaves the sub-record as it was and
  // m_rec is never touched.
  dlg.SetInitPos(3, 0, 0);
  dlg.SetDof(dof);
  T_NLLP_D image = rec;
  sub.ToBlock(image.blk[dof]);
  dlg.SetRecord(image);
  if (dlg.DoModal() == IDOK) sub.FromBlock(dlg.GetRecord().blk[dof]);
}
}  // namespace

void CNLLinkPrtItemDlg::EditDof(int dof) {
  // Dy and Dz of an isolator take its shear dialog; every other DOF of an isolator takes the gap
  // dialog.
  const bool shear = dof == DY || dof == DZ;
  switch (m_nCurType) {
    case FORCE_VD: {
      CNLLinkPrtViscDlg dlg(this);
      RunDof(dlg, m_rec, dof, m_vd[dof]);
      break;
    }
    case FORCE_HOOK: {
      CNLLinkPrtHookDlg dlg(this);
      RunDof(dlg, m_rec, dof, m_hook[dof]);
      break;
    }
    case FORCE_HS: {
      CNLLinkPrtHystDlg dlg(this);
      RunDof(dlg, m_rec, dof, m_hs[dof]);
      break;
    }
    // Trace: lead rubber bearing (4) on Dx falls through the friction case, which is also not a
    // shear DOF, into the gap dialog with type 4. That dialog's SubRecord is then the isolator
    // spring, edited on m_gap[0].
    case FORCE_LRBI:
      if (shear) {
        CNLLinkPrtLeadDlg dlg(this);
        RunDof(dlg, m_rec, dof, m_lrbi[dof]);
        break;
      }
      [[fallthrough]];
    case FORCE_FPSI:
      if (shear) {
        CNLLinkPrtFricDlg dlg(this);
        RunDof(dlg, m_rec, dof, m_fpsi[dof]);
        break;
      }
      [[fallthrough]];
    case FORCE_GAP: {
      CNLLinkPrtGapDlg dlg(this);
      // The type decides the gap dialog's sub-record: a plain gap, or an isolator spring for 4 and
      // 5.
      dlg.SetPropertyType(m_nCurType);
      RunDof(dlg, m_rec, dof, m_gap[dof]);
      break;
    }
    default:
      break;
  }
}

void CNLLinkPrtItemDlg::OnChoosePropertyType() {
  // Choosing the entry that is already shown resets nothing.
  if (ShownType() != m_nShownType) OnChangePropertyType();
}

void CNLLinkPrtItemDlg::OnChooseApplicationType() {
  // Compares the radios with m_nAppType, which ReadChecks last updated, so clicking the checked
  // radio again does nothing.
  if (std::max(0, CDlgUtil::CtrlRadioGetCheck(this, {IDC_NLLP_APP_ELEM, IDC_NLLP_APP_FORCE})) != m_nAppType)
    OnChangeApplicationType();
}

void CNLLinkPrtItemDlg::OnChangePropertyType() {
  ReadChecks();
  // m_nCurType takes the item data of whichever list is shown. With nothing selected it keeps its
  // value.
  if (Selection() >= 0) m_nCurType = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cbType, 0);
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    // A new type starts every DOF unflagged with stiffness 0 and fresh working sub-records.
    // Damping is not reset, and the distances return to 0.5.
    m_lin[i] = m_nl[i] = 0;
    m_stiff[i] = 0.0;
    ShowEdit((int)kDof[i].stiff);
    CDlgUtil::CtrlEnableDisable(this, {kDof[i].lin}, TRUE);
    EnableDofGroup(i, FALSE);
    InitWorking(i);
  }
  m_dist[0] = m_dist[1] = 0.5;
  ShowEdit(IDC_NLLP_DIST_DY);
  ShowEdit(IDC_NLLP_DIST_DZ);
  WriteChecks();
  UpdateDofControls();
  UpdateHingeButton();
  m_nShownType = ShownType();
}

void CNLLinkPrtItemDlg::OnChangeApplicationType() {
  // ReadChecks takes the new application type from the radios before the headings and the list are
  // rebuilt. The property-type reset then runs as for a type change.
  ReadChecks();
  SetHeadings(m_nAppType);
  FillPropertyTypes(m_nAppType);
  OnChangePropertyType();
}

// ---- saving -----------------------------------------------------------------------------------

int CNLLinkPrtItemDlg::Dlg2Data() {
  // Returns 1 with m_rec rebuilt, or 0 after a refusal, with the dialog left as typed.
  ReadChecks();
  SetStoredValues(m_bModify);  // an added property's values are a new record's
  // The number fields in the editor's order of checks, each refusing what it does not take
  // with its own message: the mass and the weight, the name, a linear DOF, then each DOF's
  // values.
  if (!ReadEdit(IDC_NLLP_MASS) || !ReadEdit(IDC_NLLP_WEIGHT)) return 0;
  CString name;
  GetDlgItemText(IDC_NLLP_NAME, name);
  // A refusal with control 0 puts the focus on no control.
  if (const CString why = CCmdName::Refusal(name, kBlankName); !why.IsEmpty()) return RefuseField(0, why);
  if (std::none_of(std::begin(m_lin), std::end(m_lin), [](int f) { return f != 0; }))
    return RefuseField(0, CmdText(kNoLinear));
  // Read in the same order BindNumbers bound them: each DOF's stiffness, its distance (Dy and Dz
  // only), then its damping.
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    if (!ReadEdit((int)kDof[i].stiff)) return 0;
    if (const int dist = DistanceEdit(i); dist && !ReadEdit(dist)) return 0;
    if (!ReadEdit((int)kDof[i].damp)) return 0;
  }
  T_NLLP_D& r = m_rec;
  // Rebuilt from a new record, so a field set below only conditionally keeps the new record's
  // value: the mass when mass is not in use, the type of the other application, and every block of
  // an element application.
  r.Initialize();
  CString text;
  r.name = CCmdName::Trim(name);
  r.appType = m_nAppType;
  const int sel = Selection();
  if (m_nAppType == 1) {
    // With nothing selected, the type is the current one, or for an element application the type
    // the record was opened with.
    r.forceType = sel >= 0 ? (int)m_cbType.GetItemData(sel) : m_nCurType;
  } else {
    // A type no entry offers (3, 4) stays while nothing is chosen.
    r.elemType = sel >= 0 ? (int)m_cbType.GetItemData(sel) : m_nOpenedElemType;
  }
  GetDlgItemText(IDC_NLLP_DESC, text);
  r.desc = text;
  r.useMass = IsDlgButtonChecked(IDC_NLLP_USE_MASS) ? 1 : 0;
  r.shearLoc = IsDlgButtonChecked(IDC_NLLP_SHEAR_LOC) ? 1 : 0;

  if (r.useMass == 1) r.mass = m_mass;
  r.weight = m_weight;
  r.dyDist = m_dist[0];
  r.dzDist = m_dist[1];
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    r.stiff[i] = m_stiff[i];
    r.damp[i] = m_damp[i];
    // The flags are stored as the characters '1' and '0'.
    r.linFlags[i] = m_lin[i] ? '1' : '0';
    r.nlFlags[i] = m_nl[i] ? '1' : '0';
  }
  if (m_nAppType == 1) {
    for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
      T_NLLP_BLOCK& b = r.blk[i];
      switch (r.forceType) {
        case FORCE_VD: m_vd[i].ToBlock(b); break;
        case FORCE_GAP: m_gap[i].ToBlock(b); break;
        case FORCE_HOOK: m_hook[i].ToBlock(b); break;
        case FORCE_HS: m_hs[i].ToBlock(b); break;
        case FORCE_LRBI:
        case FORCE_FPSI:
          if (!IsIsolatorSpring(i)) {
            if (r.forceType == FORCE_LRBI) m_lrbi[i].ToBlock(b);
            else m_fpsi[i].ToBlock(b);
          } else {
            // A copy, so the opening is forced to 0 in the stored block while m_gap keeps what the
            // user entered.
            T_NLLP_GAP spring = m_gap[i];
            spring.o = 0.0;
            spring.ToBlock(b);
          }
          break;
        default: break;
      }
    }
  }

  // These checks run after m_rec has been rebuilt, so m_rec already holds the new values when one
  // of them refuses.
  const bool anyNonlinear = std::any_of(std::begin(m_nl), std::end(m_nl), [](int f) { return f != 0; });
  if (m_nAppType == 1 && !anyNonlinear) return RefuseField(0, CmdText(kNoNonlinear));
  if (m_nAppType == 1 && r.forceType == FORCE_FPSI) {
    if (!m_nl[0]) return RefuseField(0, CmdText(kFpsDx));
    if (!m_nl[DY] && !m_nl[DZ]) return RefuseField(0, CmdText(kFpsDy));
  }
  return 1;
}

int CNLLinkPrtItemDlg::SaveRecord() {
  // Returns 1 when the record was written or nothing had changed, and 0 after any refusal, with
  // the dialog left open.
  if (!Dlg2Data() || !m_pTable) return 0;
  // The field a refusal names: a parameter of a DOF's block, by the rule the record holds
  // it to.
  auto blockField = [this](const DB_CWriteRefusal& why, CCmdWriteField& f) -> BOOL {
    const DB_CFlatField* field = DB_FindField(T_NLLP_D::Desc(), why.field.c_str());
    // Only per-DOF fields whose range comes from a rule (rangeBy) and whose entry is a DOF index 0
    // to 5 are named. Any other refusal falls back to kWriteWords.
    if (!field || !field->rangeBy || field->entry < 0 || field->entry >= NLLP_DOF_COUNT) return FALSE;
    const DB_CElementRule e = field->RuleIn(&m_rec);
    if (!e.range.IsSet()) return FALSE;
    f.label = e.label;
    f.rule = CCmdNumberRule::Real(e.unitKind, e.range);
    // The focus goes to the DOF's parameters button, because the value lives in the DOF dialog.
    f.control = (int)kDof[field->entry].prop;
    return TRUE;
  };
  CCmdWrite write(*this, kWriteWords, blockField);
  if (m_bModify) {
    T_NLLP_D stored;
    // A property another window deleted meanwhile: told as a record gone.
    if (!m_pTable->Get(m_key, stored)) return write.Refuse(m_pTable->DescribeWrite(m_key, m_key, m_rec));
    // The property as stored now, with what the user changed laid over it; nothing
    // changed, nothing written.
    T_NLLP_D rec;
    // CmdEditsToWrite lays the differences between m_read and m_rec over the stored record. When
    // it reports no change, the dialog may close without writing.
    if (!CmdEditsToWrite(m_pTable, m_key, m_read, m_rec, rec)) return 1;
    // The stored record is addressed by its current stored name, which may differ from the edited
    // name.
    return write.Modify(m_pTable, stored.name, rec) ? 1 : 0;
  }
  return write.Add(m_pTable, m_rec) ? 1 : 0;
}

void CNLLinkPrtItemDlg::OnOK() {
  // The dialog closes only when SaveRecord returns 1.
  if (SaveRecord()) CDialog::OnOK();
}

// Saves without closing; since Apply is disabled while modifying, this always adds.
void CNLLinkPrtItemDlg::OnApply() { SaveRecord(); }
