#include "levels/CModelCtrlDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CEdit.h"
#include "afx/CDataExchange.h"
#include "analysis/CEtcPzefDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMctl.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "levels/CCmdUsedCodeDlg.h"
#include "levels/CmdModelCtrlFactors.h"
#include "levels/CModelCtrlDataWBeamDlg.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CModelCtrlDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CModelCtrlDlg, CDlgMove)
  ON_EN_CHANGE(IDC_MC_BK, &CModelCtrlDlg::OnChangeCmdCtrCoeEdt)
  ON_BN_CLICKED(IDC_MC_AUTO_BASE, &CModelCtrlDlg::OnCmdAutoconstChk)
  ON_BN_CLICKED(IDC_MC_RIGID_ZONE, &CModelCtrlDlg::OnCmdPanelZoneChk)
  ON_BN_CLICKED(IDC_MC_RIGID_ZONE_BTN, &CModelCtrlDlg::OnCmdPanelZoneBtn)
  ON_BN_CLICKED(IDC_MC_WALL_OPENING_BTN, &CModelCtrlDlg::OnCmdWallOpeningBtn)
  ON_BN_CLICKED(IDC_MC_CODE_BTN, &CModelCtrlDlg::OnCmdUsedCodeBtn)
  ON_CBN_SELCHANGE(IDC_MC_MATL, &CModelCtrlDlg::OnChangeMaterialType)
  ON_CBN_SELCHANGE(IDC_MC_STRUCT, &CModelCtrlDlg::OnChangeStructureType)
END_MESSAGE_MAP()

namespace {
// The structural materials, by code.
const char* const kMaterials[] = {
    "IDS_CMD_MC_Struct_ferroconcrete",
    "IDS_CMD_MC_Struct_steel_construction",
    "IDS_CMD_MC_Struct_patienceWall_Strong",
    "IDS_CMD_MC_Struct_None_patienceWall_Strong",
};

// The structure systems: code and the text key of its name.
struct StructName {
  int code;
  const char* key;
};
const StructName kStructures[] = {
    {0, "IDS_CMD_MC_Struct_Frame"},
    {1, "IDS_CMD_MC_Struct_Frame_All_Section"},
    {2, "IDS_CMD_MC_Struct_Frame_Tube"},
    {3, "IDS_CMD_MC_Struct_Tube"},
    {4, "IDS_CMD_MC_Struct_All_Section"},
    {5, "IDS_CMD_MC_Struct_Simply_All_Section"},
    {6, "IDS_CMD_MC_Struct_Mixed_Upper_Floors"},
    {7, "IDS_CMD_MC_Struct_conversion"},
    {8, "IDS_CMD_MC_Struct_Plate_Pillar_All_Section"},
    {9, "IDS_CMD_MC_Struct_Diff_Pillar_Frame"},
    {10, "IDS_CMD_MC_Struct_Diff_Pillar_Frame_All_Section"},
    {101, "IDS_CMD_MC_Struct_STL_RC_tube"},
    {102, "IDS_CMD_MC_Struct_STL_Frame_RC_Tube"},
    {103, "IDS_CMD_MC_Struct_STL_Out_RC_Tube"},
    {104, "IDS_CMD_MC_Struct_STL_Out_RC_In"},
    {201, "IDS_CMD_MC_Struct_STL_Frame"},
    {202, "IDS_CMD_MC_Struct_STL_Frame_Cent_Brace"},
    {203, "IDS_CMD_MC_Struct_STL_Frame_Eccen_Brace"},
    {204, "IDS_CMD_MC_Struct_STL_Tube"},
    {205, "IDS_CMD_MC_Struct_STL_Big_Frame"},
};

// The lists offered: the concrete systems (the older codes, and the 2010 codes with
// material 0), the steel-and-concrete hybrids (material 1), the steel systems (2 and 3).
const int kConcreteList[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
const int kHybridList[] = {101, 102, 103, 104};
const int kSteelList[] = {201, 202, 203, 204, 205};

// The mesh sizes: edit, unit label, field of the detail group.
struct MeshRow {
  UINT edit;
  UINT unit;
  const char* field;  // its path in the model control record
};
const MeshRow kMeshes[] = {
    {IDC_MC_SLAB_MESH, IDC_MC_SLAB_MESH_UNIT, "detail.slabMesh"},
    {IDC_MC_TRANSFER_MESH, IDC_MC_TRANSFER_MESH_UNIT, "detail.transferBeamMesh"},
    {IDC_MC_WALL_MESH, IDC_MC_WALL_MESH_UNIT, "detail.wallMesh"},
    {IDC_MC_DETAIL_WALL_MESH, IDC_MC_DETAIL_WALL_MESH_UNIT, "detail.detailWallMesh"},
    {IDC_MC_STAIR_MESH, IDC_MC_STAIR_MESH_UNIT, "detail.stairMesh"},
};

const char* StructKey(int code) {
  for (const StructName& s : kStructures)
    if (s.code == code) return s.key;
  return "";
}

}  // namespace

CModelCtrlDlg::CModelCtrlDlg(CWnd* pParent) : CDlgMove(IDD_CMD_MODEL_CTRL, pParent), CCmdNumberFields(this) {
  m_mctl.Initialize();
  m_dispatch.Hold(&m_input);
  m_dispatch.AddMirror({CClassMctl::m_nClassID}, [this] { FollowRecord(); });
}

void CModelCtrlDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MC_MATL, m_cobxMatl);
  DDX_Control(pDX, IDC_MC_STRUCT, m_cobxStruct);
  for (int i = 0; i < MESH_COUNT; ++i) DDX_Control(pDX, kMeshes[i].unit, m_textMesh[i]);
}

BOOL CModelCtrlDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  CClassMctl* mctl = CmdModelTable<CClassMctl>();
  if (!mctl || !mctl->Get(m_mctl)) m_mctl.Initialize();
  m_read = m_mctl;
  InitCtrl();
  Data2Dlg();
  for (UINT id : {IDC_MC_MATL, IDC_MC_STRUCT}) m_input.BindItem((int)id);
  for (UINT id : {IDC_MC_BK, IDC_MC_COUPLING}) m_input.BindNumber((int)id);
  for (const MeshRow& m : kMeshes) m_input.BindNumber((int)m.edit);
  for (UINT id : {IDC_MC_RIGID_ZONE, IDC_MC_AUTO_BASE, IDC_MC_FIXED, IDC_MC_PINNED, IDC_MC_COUPLE_DOF, IDC_MC_CLASS_A,
                  IDC_MC_CLASS_B})
    m_input.BindCheck((int)id);
  m_input.SetAfterPut([this] {
    OnCmdPanelZoneChk();
    OnCmdAutoconstChk();
    OnChangeCmdCtrCoeEdt();
    EnableClassB();
  });
  return TRUE;
}

void CModelCtrlDlg::FollowRecord() {
  T_MCTL_D now;
  CClassMctl* table = CmdModelTable<CClassMctl>();
  if (!table || !table->Get(now)) now.Initialize();
  // The material the user chose stays, and with it the structures it offers.
  const BOOL matlUsers = m_input.IsUsers(IDC_MC_MATL);
  const int userMatl = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cobxMatl, 0);
  m_mctl = CmdLayEdits(m_read, m_mctl, now);
  m_read = now;
  ShowCodeName();
  SetStypCombo(m_mctl.matlType);
  Data2Dlg();
  if (matlUsers && userMatl != m_mctl.matlType) {
    SetStypCombo(userMatl);
    CDlgUtil::CobxSetCurSelItemData(&m_cobxStruct, (DWORD_PTR)m_mctl.structType);
    m_nShownMatl = userMatl;
  }
}

void CModelCtrlDlg::ShowCodeName() {
  SetDlgItemText(IDC_MC_CODE_NAME,
                 CmdText(m_mctl.codeSet == 0 ? "IDS_CMD_DESIGN_CODE_NAME_OLD" : "IDS_CMD_DESIGN_CODE_NAME_NEW"));
}

void CModelCtrlDlg::EnableClassB() {
  const int code = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cobxStruct, 0);
  CDlgUtil::CtrlEnableDisable(this, {IDC_MC_CLASS_B}, code != 0 && code != 8);
}

void CModelCtrlDlg::InitCtrl() {
  // The number fields, in the order OK reads them.
  BindEdit(IDC_MC_BK, m_mctl.midBeamFactor, CmdMidBeamFactorRule(), CCmdFieldLabel::Beside());
  BindEdit(IDC_MC_COUPLING, m_mctl.couplingBeamFactor, CmdCouplingBeamFactorRule(), CCmdFieldLabel::Beside());
  for (const MeshRow& m : kMeshes) BindEdit((int)m.edit, m_mctl, m.field, CCmdFieldLabel::Beside());
  for (int i = 0; i < MESH_COUNT; ++i) m_textMesh[i].SetUnitType(UNIT_LENGTH);
  m_classRadios.RemoveAll();
  m_classRadios.Add(IDC_MC_CLASS_A);
  m_classRadios.Add(IDC_MC_CLASS_B);
  SetMtypCombo();
  SetStypCombo(0);
  OnChangeCode();
}

void CModelCtrlDlg::SetMtypCombo() {
  m_cobxMatl.ResetContent();
  for (int code = 0; code < (int)(sizeof kMaterials / sizeof kMaterials[0]); ++code)
    CDlgUtil::CobxAddItem(&m_cobxMatl, CmdText(kMaterials[code]), (DWORD_PTR)code);
  m_cobxMatl.SetCurSel(0);
}

void CModelCtrlDlg::FillStructures(const int* codes, int n) {
  for (int i = 0; i < n; ++i)
    CDlgUtil::CobxAddItem(&m_cobxStruct, CmdText(StructKey(codes[i])), (DWORD_PTR)codes[i]);
}

void CModelCtrlDlg::SetStypCombo(int nMatl) {
  if (m_mctl.codeSet == 1) SetStypCombo_sub2010(nMatl);
  else SetStypCombo_sub();
}

void CModelCtrlDlg::SetStypCombo_sub() {
  m_cobxStruct.ResetContent();
  FillStructures(kConcreteList, (int)(sizeof kConcreteList / sizeof kConcreteList[0]));
  m_cobxStruct.SetCurSel(1);
}

void CModelCtrlDlg::SetStypCombo_sub2010(int nMatl) {
  m_cobxStruct.ResetContent();
  if (nMatl == 0) FillStructures(kConcreteList, (int)(sizeof kConcreteList / sizeof kConcreteList[0]));
  else if (nMatl == 1) FillStructures(kHybridList, (int)(sizeof kHybridList / sizeof kHybridList[0]));
  else if (nMatl == 2 || nMatl == 3) FillStructures(kSteelList, (int)(sizeof kSteelList / sizeof kSteelList[0]));
  m_cobxStruct.SetCurSel(1);
}

void CModelCtrlDlg::OnChangeCode() {
  ShowCodeName();
  DWORD_PTR matl = CDlgUtil::CobxGetItemDataByCurSel(&m_cobxMatl, 0);
  SetStypCombo((int)matl);
  // The selection moved to the list's second entry: its height-class rule holds now.
  OnChangeStructureType();
}

int CModelCtrlDlg::Data2Dlg() {
  CDlgUtil::CobxSetCurSelItemData(&m_cobxMatl, (DWORD_PTR)m_mctl.matlType);
  if (m_mctl.codeSet == 1) SetStypCombo(m_mctl.matlType);
  m_nShownMatl = m_mctl.matlType;
  CDlgUtil::CobxSetCurSelItemData(&m_cobxStruct, (DWORD_PTR)m_mctl.structType);
  CheckDlgButton(IDC_MC_RIGID_ZONE, m_mctl.beamColumnRigidZone ? BST_CHECKED : BST_UNCHECKED);
  ShowEdits();
  ShowEdgeBeam(m_mctl.midBeamFactor);
  CheckDlgButton(IDC_MC_AUTO_BASE, m_mctl.autoBaseSupport ? BST_CHECKED : BST_UNCHECKED);
  CDlgUtil::CtrlRadioSetCheck(this, m_classRadios, m_mctl.heightClass);
  OnCmdPanelZoneChk();
  OnCmdAutoconstChk();
  CheckDlgButton(IDC_MC_FIXED, m_mctl.baseFixed == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MC_PINNED, m_mctl.baseFixed == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MC_COUPLE_DOF, m_mctl.detail.coupleInternalDof ? BST_CHECKED : BST_UNCHECKED);
  OnChangeStructureType();
  return 1;
}

int CModelCtrlDlg::Dlg2Data() {
  if (m_cobxMatl.GetCurSel() < 0) {
    return RefuseField(IDC_MC_MATL, CmdText("IDS_CMD_MC_ERROR_No_Material_Selected"));
  }
  m_mctl.matlType = (int)m_cobxMatl.GetItemData(m_cobxMatl.GetCurSel());
  if (m_cobxStruct.GetCurSel() < 0) {
    return RefuseField(IDC_MC_STRUCT, CmdText("IDS_CMD_MC_ERROR_No_Structure_Selected"));
  }
  m_mctl.structType = (int)m_cobxStruct.GetItemData(m_cobxStruct.GetCurSel());
  // The numbers, all or nothing: Bk, the coupling-beam factor, the mesh sizes.
  if (!ReadEdits()) return 0;
  m_mctl.beamColumnRigidZone = IsDlgButtonChecked(IDC_MC_RIGID_ZONE) ? 1 : 0;
  m_mctl.autoBaseSupport = IsDlgButtonChecked(IDC_MC_AUTO_BASE) ? 1 : 0;
  m_mctl.baseFixed = IsDlgButtonChecked(IDC_MC_FIXED) ? 1 : 0;
  int nClass = CDlgUtil::CtrlRadioGetCheck(this, m_classRadios);
  if (nClass >= 0) m_mctl.heightClass = nClass;
  m_mctl.detail.coupleInternalDof = IsDlgButtonChecked(IDC_MC_COUPLE_DOF) ? 1 : 0;
  return 1;
}

void CModelCtrlDlg::OnChangeCmdCtrCoeEdt() {
  if (!GetDlgItem(IDC_MC_EDGE_BEAM)) return;
  // A Bk left alone is the stored one; a typed one shows as far as it is a number Bk takes.
  if (!IsEditChanged(IDC_MC_BK)) {
    ShowEdgeBeam(m_mctl.midBeamFactor);
    return;
  }
  CString text;
  GetDlgItemText(IDC_MC_BK, text);
  double bk = 0.0;
  if (CCmdNumberRule::Of<T_MCTL_D>("midBeamFactor").Read(text, bk)) ShowEdgeBeam(bk);
  else SetDlgItemText(IDC_MC_EDGE_BEAM, "");
}

void CModelCtrlDlg::ShowEdgeBeam(double bk) {
  SetDlgItemText(IDC_MC_EDGE_BEAM, CCmdNumberRule::Of<T_MCTL_D>("midBeamFactor").Show((bk + 1.0) * 0.5));
}

void CModelCtrlDlg::OnCmdAutoconstChk() {
  CDlgUtil::CtrlEnableDisable(this, {IDC_MC_FIXED, IDC_MC_PINNED}, IsDlgButtonChecked(IDC_MC_AUTO_BASE) != 0);
}

void CModelCtrlDlg::OnCmdPanelZoneChk() {
  CDlgUtil::CtrlEnableDisable(this, {IDC_MC_RIGID_ZONE_BTN}, IsDlgButtonChecked(IDC_MC_RIGID_ZONE) != 0);
}

void CModelCtrlDlg::OnCmdPanelZoneBtn() {
  CEtcPzefDlg dlg(nullptr);
  dlg.CInternationalDlg::DoModal();
}

void CModelCtrlDlg::OnCmdWallOpeningBtn() {
  CModelCtrlDataWBeamDlg dlg(&m_mctl.wallOpening, nullptr);
  dlg.CInternationalDlg::DoModal();
}

void CModelCtrlDlg::OnCmdUsedCodeBtn() {
  CCmdUsedCodeDlg dlg(nullptr);
  dlg.SetCode(m_mctl.codeSet);
  if (dlg.DoModal() != IDOK) return;
  if (dlg.GetCode() == m_mctl.codeSet) return;  // the code set shown: the structure stays
  m_mctl.codeSet = dlg.GetCode();
  OnChangeCode();
}

void CModelCtrlDlg::OnChangeMaterialType() {
  int sel = m_cobxMatl.GetCurSel();
  if (sel < 0) return;
  int matl = (int)m_cobxMatl.GetItemData(sel);
  if (matl > 3 || matl == m_nShownMatl) return;  // the material shown, chosen again: nothing changes
  m_nShownMatl = matl;
  const BOOL pinned = matl == 2 || matl == 3;
  CheckDlgButton(IDC_MC_PINNED, pinned ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MC_FIXED, pinned ? BST_UNCHECKED : BST_CHECKED);
  if (m_mctl.codeSet == 1) {
    SetStypCombo(matl);
    OnChangeStructureType();
  }
}

void CModelCtrlDlg::OnChangeStructureType() {
  int code = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cobxStruct, 0);
  if (code == 0 || code == 8) {
    m_mctl.heightClass = 0;
    CDlgUtil::CtrlRadioSetCheck(this, m_classRadios, 0);
  }
  EnableClassB();
}

void CModelCtrlDlg::OnOK() {
  if (!Dlg2Data()) return;
  CClassMctl* mctl = CmdModelTable<CClassMctl>();
  if (!mctl) return;
  T_MCTL_D rec;
  if (!CmdEditsToWrite(mctl, 1, m_read, m_mctl, rec) || CCmdWrite(*this).Add(mctl, rec)) EndDialog(IDOK);
}
