/*
 * Shows and reads the global-data page of the model control dialog. It covers the structure and
 * material lists, the base restraints, the rigid-zone, auto-base and rigid-slab checks, the three
 * material grades, and the Bk and coupling-beam factors of the T_MCTL_D that m_pData points at.
 * OnInitDialog builds the lists, shows the record and binds every control to m_input. The
 * CClassMctl mirror set up in the constructor runs the follow callback and then Data2Dlg each time
 * the record changes elsewhere. Dlg2Data writes the controls back into the same record, and
 * ChangeDlgControls keeps the enabled states and the all-DOF boxes in step with the checks.
 */
#include <initializer_list>

#include "afx/CDataExchange.h"
#include "analysis/CEtcPzefDlg.h"
#include "common/CmdPropertySheet.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassMctl.h"
#include "levels/CmdModelCtrlFactors.h"
#include "levels/CModelCtrlDataDlg.h"
#include "levels/CModelCtrlDataPages.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CModelCtrlDataGlobalDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CModelCtrlDataGlobalDlg, CDlgChild)
  ON_EN_CHANGE(IDC_MC_BK, &CModelCtrlDataGlobalDlg::OnChangeCmdCtrCoeEdt)
  ON_BN_CLICKED(IDC_MCD_DALL, &CModelCtrlDataGlobalDlg::OnDAllChk)
  ON_BN_CLICKED(IDC_MCD_RALL, &CModelCtrlDataGlobalDlg::OnRAllChk)
  ON_BN_CLICKED(IDC_MC_AUTO_BASE, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_RESTRAIN, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_BC_RIGID, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_TB_RIGID, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_DX, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_DY, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_DZ, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_RX, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_RY, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_RZ, &CModelCtrlDataGlobalDlg::ChangeDlgControls)
  ON_BN_CLICKED(IDC_MCD_RC_BTN, &CModelCtrlDataGlobalDlg::OnCmdRcBtn)
  ON_BN_CLICKED(IDC_MCD_STEEL_BTN, &CModelCtrlDataGlobalDlg::OnCmdSteelBtn)
  ON_BN_CLICKED(IDC_MCD_SRC_BTN, &CModelCtrlDataGlobalDlg::OnCmdSrcBtn)
  ON_BN_CLICKED(IDC_MCD_RIGID_BTN, &CModelCtrlDataGlobalDlg::OnCmdPanelFrameBtn)
END_MESSAGE_MAP()

namespace {
// The structure systems by list position (the stored code).
const char* const kStructures[] = {
    "IDS_CMD_MC_Struct_Frame",
    "IDS_CMD_MC_Struct_Frame_All_Section",
    "IDS_CMD_MC_Struct_Frame_Tube",
    "IDS_CMD_MC_Struct_Tube",
    "IDS_CMD_MC_Struct_All_Section",
    "IDS_CMD_MC_Struct_Simply_All_Section",
    "IDS_CMD_MC_Struct_Mixed_Upper_Floors",
    "IDS_CMD_MC_Struct_conversion",
    "IDS_CMD_MC_Struct_Plate_Pillar_All_Section",
    "IDS_CMD_MC_Struct_Diff_Pillar_Frame",
    "IDS_CMD_MC_Struct_Diff_Pillar_Frame_All_Section",
};
// The structural materials by list position.
const char* const kMaterials[] = {
    "IDS_CMD_MC_Struct_ferroconcrete",
    "IDS_CMD_MC_Struct_steel_construction",
    "IDS_CMD_MC_Struct_patienceWall_Strong",
    "IDS_CMD_MC_Struct_None_patienceWall_Strong",
};

// The base restraints, in the order of baseDof's characters.
const UINT kDofs[6] = {IDC_MCD_DX, IDC_MCD_DY, IDC_MCD_DZ, IDC_MCD_RX, IDC_MCD_RY, IDC_MCD_RZ};
// The checks the basement restraint enables.
const std::initializer_list<UINT> kRestraintChecks = {IDC_MCD_DALL, IDC_MCD_DX, IDC_MCD_DY, IDC_MCD_DZ,
                                                      IDC_MCD_RALL, IDC_MCD_RX, IDC_MCD_RY, IDC_MCD_RZ};

// Simple checks and the int field each shows.
struct CheckRow {
  // The check box that shows the field.
  UINT id;
  // A pointer to the int member, so one loop in Dlg2Data can write every row as 1 or 0.
  int T_MCTL_D::*field;
};
// Dlg2Data writes these five through the table. Data2Dlg checks each of them with its own call.
const CheckRow kChecks[] = {
    {IDC_MCD_RESTRAIN, &T_MCTL_D::restrainBasement},
    {IDC_MCD_TB_RIGID, &T_MCTL_D::transferBeamRigidZone},
    {IDC_MCD_BC_RIGID, &T_MCTL_D::beamColumnRigidZone},
    {IDC_MC_AUTO_BASE, &T_MCTL_D::autoBaseSupport},
    {IDC_MCD_RIGID_SLAB, &T_MCTL_D::allRigidSlab},
};

// The list is cleared before it is filled, so an entry's index is its position in keys, and that
// index is the stored code.
void FillList(CComboBox& combo, const char* const* keys, int n) {
  combo.ResetContent();
  for (int i = 0; i < n; ++i) combo.AddString(CmdText(keys[i]));
}
}  // namespace

CModelCtrlDataGlobalDlg::CModelCtrlDataGlobalDlg(CWnd* pParent)
    : CDlgChild(IDD_CMD_MC_DATA_GLOBAL, pParent), CCmdNumberFields(this) {
  // Runs on each CClassMctl change dispatched to the page. The follow callback, when one is set,
  // goes first so that Data2Dlg shows the record it has just updated.
  m_dispatch.AddMirror({CClassMctl::m_nClassID}, [this] {
    if (m_follow) m_follow();
    Data2Dlg();
  });
}

void CModelCtrlDataGlobalDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MC_STRUCT, m_cobxStruct);
  DDX_Control(pDX, IDC_MC_MATL, m_cobxMatl);
  DDX_Control(pDX, IDC_MCD_RC_EDIT, m_editRc);
  DDX_Control(pDX, IDC_MCD_RC_COMBO, m_cobxRc);
  DDX_Control(pDX, IDC_MCD_STEEL_EDIT, m_editSteel);
  DDX_Control(pDX, IDC_MCD_STEEL_COMBO, m_cobxSteel);
  DDX_Control(pDX, IDC_MCD_SRC_EDIT, m_editSrc);
  DDX_Control(pDX, IDC_MCD_SRC_COMBO, m_cobxSrc);
}

BOOL CModelCtrlDataGlobalDlg::OnInitDialog() {
  // The order matters. Data2Dlg needs the lists filled and the grade edits paired with their
  // combos by InitCtrl, and the controls must hold the record before m_input binds them.
  CDlgChild::OnInitDialog();
  InitCtrl();
  Data2Dlg();
  ChangeDlgControls();
  m_input.BindRecord<CClassMatl>(IDC_MCD_RC_COMBO, IDC_MCD_RC_EDIT);
  m_input.BindRecord<CClassMatl>(IDC_MCD_STEEL_COMBO, IDC_MCD_STEEL_EDIT);
  m_input.BindRecord<CClassMatl>(IDC_MCD_SRC_COMBO, IDC_MCD_SRC_EDIT);
  for (UINT id : {IDC_MC_STRUCT, IDC_MC_MATL}) m_input.BindItem((int)id);
  for (UINT id : {IDC_MC_BK, IDC_MC_COUPLING}) m_input.BindNumber((int)id);
  for (UINT id : kDofs) m_input.BindCheck((int)id);
  for (const CheckRow& c : kChecks) m_input.BindCheck((int)c.id);
  for (UINT id : {IDC_MC_FIXED, IDC_MC_PINNED}) m_input.BindCheck((int)id);
  // The all-DOF boxes and the enabled controls follow the boxes the user's input put back.
  m_input.SetAfterPut([this] {
    ChangeDlgControls();
    OnChangeCmdCtrCoeEdt();
  });
  // The dispatch holds m_input, so each record update passes through the user's input.
  m_dispatch.Hold(&m_input);
  return TRUE;
}

void CModelCtrlDataGlobalDlg::InitCtrl() {
  // The number fields, in the order Dlg2Data reads them.
  if (m_pData) {
    // Bound only when a record is present, because BindEdit ties each edit to a field of *m_pData.
    // Without a record, neither factor edit is bound.
    BindEdit(IDC_MC_BK, m_pData->midBeamFactor, CmdMidBeamFactorRule(), CCmdFieldLabel::Beside());
    BindEdit(IDC_MC_COUPLING, m_pData->couplingBeamFactor, CmdCouplingBeamFactorRule(), CCmdFieldLabel::Beside());
  }
  // Each grade's edit and combo point at each other, and the combo is given its material type
  // string.
  const struct {
    CEditMatl* edit;
    CCobxMatl* combo;
    const char* type;
  } grades[] = {{&m_editRc, &m_cobxRc, "C"}, {&m_editSteel, &m_cobxSteel, "S"}, {&m_editSrc, &m_cobxSrc, "SRC"}};
  for (const auto& g : grades) {
    g.combo->SetMatlType(g.type);
    g.edit->SetComboBoxPoint(g.combo);
    g.combo->SetEditBoxPoint(g.edit);
  }
  SetInitComboes();
}

void CModelCtrlDataGlobalDlg::SetInitComboes() {
  SetStypCombo();
  SetMtypCombo();
}

void CModelCtrlDataGlobalDlg::SetStypCombo() {
  // The entry count comes from the array size, so adding a key to kStructures also adds it to the
  // list.
  FillList(m_cobxStruct, kStructures, (int)(sizeof kStructures / sizeof kStructures[0]));
}

void CModelCtrlDataGlobalDlg::SetMtypCombo() {
  FillList(m_cobxMatl, kMaterials, (int)(sizeof kMaterials / sizeof kMaterials[0]));
}

int CModelCtrlDataGlobalDlg::Data2Dlg() {
  // Without a record the page shows nothing, yet it still reports success.
  if (!m_pData) return 1;
  const T_MCTL_D& d = *m_pData;
  // A character of '1' in baseDof checks that DOF. Any other character clears it.
  for (int i = 0; i < 6; ++i) CheckDlgButton(kDofs[i], d.baseDof[i] == '1' ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MCD_RESTRAIN, d.restrainBasement ? BST_CHECKED : BST_UNCHECKED);
  const struct {
    CEditMatl* edit;
    CCobxMatl* combo;
    UINT key;
  } grades[] = {{&m_editRc, &m_cobxRc, d.rcMatlKey},
                {&m_editSteel, &m_cobxSteel, d.steelMatlKey},
                {&m_editSrc, &m_cobxSrc, d.srcMatlKey}};
  for (const auto& g : grades) {
    // The combo and the edit are each set from the same stored material key.
    g.combo->ChangeSelect(g.key);
    g.edit->SetEditBoxText(g.key);
  }
  // A code the lists do not hold selects nothing (SetCurSel refuses it).
  m_cobxStruct.SetCurSel(d.structType);
  m_cobxMatl.SetCurSel(d.matlType);
  CheckDlgButton(IDC_MCD_TB_RIGID, d.transferBeamRigidZone ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MCD_BC_RIGID, d.beamColumnRigidZone ? BST_CHECKED : BST_UNCHECKED);
  ShowEdits();
  // Shows the edge-beam value from the stored Bk, not from the edit's text.
  ShowEdgeBeam(d.midBeamFactor);
  CheckDlgButton(IDC_MC_AUTO_BASE, d.autoBaseSupport ? BST_CHECKED : BST_UNCHECKED);
  // Runs after the auto-base and DOF checks are set, so the fixed/pinned pair is enabled from the
  // new state and DALL/RALL reflect the new DOFs.
  ChangeDlgControls();
  // Fixed is checked only for 1 and pinned only for 0. Any other stored value leaves both
  // unchecked.
  CheckDlgButton(IDC_MC_FIXED, d.baseFixed == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MC_PINNED, d.baseFixed == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MCD_RIGID_SLAB, d.allRigidSlab ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

int CModelCtrlDataGlobalDlg::Dlg2Data() {
  // With no record there is nothing to read into, and the page lets the tab change.
  if (!m_pData) return 1;
  // A grade whose material went is told once; the page stays.
  if (m_input.TellWaiting()) return 0;
  T_MCTL_D& d = *m_pData;
  for (int i = 0; i < 6; ++i) d.baseDof[i] = IsDlgButtonChecked(kDofs[i]) ? '1' : '0';
  // Writes each row of kChecks as 1 or 0, including the rigid slab.
  for (const CheckRow& c : kChecks) d.*c.field = IsDlgButtonChecked(c.id) ? 1 : 0;
  UINT key = 0;
  // A grade edit that yields no key stores 0. The key is reset before each read so an earlier
  // grade cannot leak into the next.
  d.rcMatlKey = m_editRc.GetKey(key) ? key : 0;
  key = 0;
  d.steelMatlKey = m_editSteel.GetKey(key) ? key : 0;
  key = 0;
  d.srcMatlKey = m_editSrc.GetKey(key) ? key : 0;
  // A stored code the list does not hold stays unless the user picked an entry.
  if (m_cobxStruct.GetCurSel() >= 0) d.structType = m_cobxStruct.GetCurSel();
  if (m_cobxMatl.GetCurSel() >= 0) d.matlType = m_cobxMatl.GetCurSel();
  // 1 only when the fixed box is checked. Pinned, or neither box, stores 0.
  d.baseFixed = IsDlgButtonChecked(IDC_MC_FIXED) ? 1 : 0;
  // Bk, then the coupling-beam factor: all or nothing.
  return ReadEdits() ? 1 : 0;
}

// Passes the tab control and this page to ModelCtrlDataShowPage when a number field has to be
// shown.
void CModelCtrlDataGlobalDlg::ShowNumberField(CWnd*) { ModelCtrlDataShowPage(m_pTab, this); }

void CModelCtrlDataGlobalDlg::ChangeDlgControls() {
  // Fixed and pinned are enabled only while the auto base support box is checked.
  CDlgUtil::CtrlEnableDisable(this, {IDC_MC_FIXED, IDC_MC_PINNED}, IsDlgButtonChecked(IDC_MC_AUTO_BASE) != 0);
  CDlgUtil::CtrlEnableDisable(this, kRestraintChecks, IsDlgButtonChecked(IDC_MCD_RESTRAIN) != 0);
  // True only when all three DOFs from first onward are checked. For example, DX, DY and DZ
  // checked with RZ clear gives DALL checked and RALL clear.
  auto all = [this](int first) {
    return IsDlgButtonChecked(kDofs[first]) && IsDlgButtonChecked(kDofs[first + 1]) && IsDlgButtonChecked(kDofs[first + 2]);
  };
  CheckDlgButton(IDC_MCD_DALL, all(0) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MCD_RALL, all(3) ? BST_CHECKED : BST_UNCHECKED);
}

void CModelCtrlDataGlobalDlg::OnDAllChk() {
  // Copies the all box's state onto its three DOFs. CheckDlgButton sends no click, so the DOF
  // handlers do not run.
  UINT state = IsDlgButtonChecked(IDC_MCD_DALL) ? BST_CHECKED : BST_UNCHECKED;
  for (int i = 0; i < 3; ++i) CheckDlgButton(kDofs[i], state);
}

void CModelCtrlDataGlobalDlg::OnRAllChk() {
  UINT state = IsDlgButtonChecked(IDC_MCD_RALL) ? BST_CHECKED : BST_UNCHECKED;
  for (int i = 3; i < 6; ++i) CheckDlgButton(kDofs[i], state);
}

void CModelCtrlDataGlobalDlg::OnChangeCmdCtrCoeEdt() {
  // Returns when the page has no edge-beam control.
  if (!GetDlgItem(IDC_MC_EDGE_BEAM)) return;
  // A Bk left alone is the stored one; a typed one shows as far as it is a number Bk takes.
  double bk = 0.0;
  // The edge beam shows (Bk + 1) / 2, formatted by the midBeamFactor rule. For example, Bk 2.0
  // shows 1.5. Text that is not a number Bk accepts blanks the field.
  if (PeekEdit(IDC_MC_BK, bk)) ShowEdgeBeam(bk);
  else SetDlgItemText(IDC_MC_EDGE_BEAM, "");
}

void CModelCtrlDataGlobalDlg::ShowEdgeBeam(double bk) {
  SetDlgItemText(IDC_MC_EDGE_BEAM, CCmdNumberRule::Of<T_MCTL_D>("midBeamFactor").Show((bk + 1.0) * 0.5));
}

// The three grade buttons all open the same property sheet, and nothing is read back into the
// page.
void CModelCtrlDataGlobalDlg::OnCmdRcBtn() { CmdOpenPropertySheet(); }
void CModelCtrlDataGlobalDlg::OnCmdSteelBtn() { CmdOpenPropertySheet(); }
void CModelCtrlDataGlobalDlg::OnCmdSrcBtn() { CmdOpenPropertySheet(); }

void CModelCtrlDataGlobalDlg::OnCmdPanelFrameBtn() {
  // Runs the panel-frame dialog modally through the CInternationalDlg version of DoModal. Its
  // result is not used.
  CEtcPzefDlg dlg(nullptr);
  dlg.CInternationalDlg::DoModal();
}
