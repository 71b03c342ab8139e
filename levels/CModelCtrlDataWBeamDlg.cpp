#include "levels/CModelCtrlDataWBeamDlg.h"

#include "afx/CDataExchange.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CModelCtrlDataWBeamDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CModelCtrlDataWBeamDlg, CDlgMove)
  ON_BN_CLICKED(IDC_WO_FRAME_BEAM, &CModelCtrlDataWBeamDlg::OnClickFrameBeam)
  ON_BN_CLICKED(IDC_WO_OK, &CModelCtrlDataWBeamDlg::OnClickOk)
  ON_BN_CLICKED(IDC_WO_CANCEL, &CModelCtrlDataWBeamDlg::OnClickCancel)
END_MESSAGE_MAP()

namespace {
// The four sizes: edit, unit label, the field of the group and its label (the box's
// caption and the size's own).
struct SizeRow {
  UINT edit;
  UINT unit;
  const char* field;
  const char* label;
};
const SizeRow kSizes[] = {
    {IDC_WO_IGNORE_B, IDC_WO_IGNORE_B_UNIT, "ignoreOpenWidth", "忽略的洞口 B2"},
    {IDC_WO_IGNORE_H, IDC_WO_IGNORE_H_UNIT, "ignoreOpenHeight", "忽略的洞口 H2"},
    {IDC_WO_NOEDGE_B, IDC_WO_NOEDGE_B_UNIT, "noEdgeOpenWidth", "不设边缘构件的洞口 B2"},
    {IDC_WO_NOEDGE_H, IDC_WO_NOEDGE_H_UNIT, "noEdgeOpenHeight", "不设边缘构件的洞口 H2"},
};
}  // namespace

CModelCtrlDataWBeamDlg::CModelCtrlDataWBeamDlg(T_MCTL_WALLOPEN* pGroup, CWnd* pParent)
    : CDlgMove(IDD_CMD_MC_WALL_OPENING, pParent), CCmdNumberFields(this), m_pGroup(pGroup) {
  if (pGroup) m_open = *pGroup;
}

void CModelCtrlDataWBeamDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  for (int i = 0; i < SIZE_COUNT; ++i) DDX_Control(pDX, kSizes[i].unit, m_textSize[i]);
}

BOOL CModelCtrlDataWBeamDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  for (int i = 0; i < SIZE_COUNT; ++i) m_textSize[i].SetUnitType(UNIT_LENGTH);
  if (m_pGroup) {
    SetCommitId(IDC_WO_OK);
    for (const SizeRow& r : kSizes) BindEdit((int)r.edit, m_open, r.field, CCmdFieldLabel::Text(r.label));
    BindEdit(IDC_WO_RATIO, m_open, "frameBeamRatio", CCmdFieldLabel::Beside());
    // OK reads the ratio shown also while its check is clear (the edit disabled).
    SetEditSays(IDC_WO_RATIO, {.policy = {.readDisabled = true}});
    ShowEdits();
    CheckDlgButton(IDC_WO_FRAME_BEAM, m_pGroup->frameBeamByRatio ? BST_CHECKED : BST_UNCHECKED);
  }
  EnableRatio();
  return TRUE;
}

void CModelCtrlDataWBeamDlg::EnableRatio() {
  CDlgUtil::CtrlEnableDisable(this, {IDC_WO_RATIO_LABEL, IDC_WO_RATIO}, IsDlgButtonChecked(IDC_WO_FRAME_BEAM) != 0);
}

void CModelCtrlDataWBeamDlg::OnClickFrameBeam() { EnableRatio(); }

void CModelCtrlDataWBeamDlg::OnClickOk() {
  if (!m_pGroup) {
    EndDialog(IDOK);
    return;
  }
  // Everything is read before anything is written: a refused text leaves the group whole.
  if (!ReadEdits()) return;
  for (const SizeRow& r : kSizes) {
    const DB_CFlatField* f = DB_FindField(T_MCTL_WALLOPEN::Desc(), r.field);
    if (f) *static_cast<double*>(f->Addr(m_pGroup)) = *static_cast<const double*>(f->Addr(&m_open));
  }
  m_pGroup->frameBeamRatio = m_open.frameBeamRatio;
  m_pGroup->frameBeamByRatio = IsDlgButtonChecked(IDC_WO_FRAME_BEAM) ? 1 : 0;
  EndDialog(IDOK);
}

void CModelCtrlDataWBeamDlg::OnClickCancel() { EndDialog(IDCANCEL); }
