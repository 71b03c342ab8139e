// The detail and basement pages of the model control data dialog: rows of a unit edit, its
// unit label and the field it shows.
#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdText.h"
#include "db/CClassMctl.h"
#include "db/CDBDoc.h"
#include "db/CInitCtrl.h"
#include "db/CUnitCtrl.h"
#include "levels/CModelCtrlDataDlg.h"
#include "levels/CModelCtrlDataPages.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CModelCtrlDataDetailDlg, CDlgChild)
IMPLEMENT_DYNAMIC(CModelCtrlDataGroundDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CModelCtrlDataDetailDlg, CDlgChild)
  ON_EN_CHANGE(IDC_MCD_RETAIN_MESH, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
  ON_EN_CHANGE(IDC_MCD_WALL_MESH, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
  ON_EN_CHANGE(IDC_MCD_SLAB_MESH, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
  ON_EN_CHANGE(IDC_MCD_COUPLING_MESH, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
  ON_EN_CHANGE(IDC_MCD_FOOTING_MESH, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
  ON_EN_CHANGE(IDC_MCD_MAX_WALL_HEIGHT, &CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CModelCtrlDataGroundDlg, CDlgChild)
END_MESSAGE_MAP()

namespace {
// Detail page rows, in the order the live check visits them. field NULL: shown, bound to
// nothing.
struct SizeRow {
  UINT edit;
  UINT unit;
  const char* field;  // of T_MCTL_DETAIL
  int unitIndex;      // into T_MCTL_DETAIL::unit
};
const SizeRow kSizes[CModelCtrlDataDetailDlg::SIZE_COUNT] = {
    {IDC_MCD_RETAIN_MESH, IDC_MCD_RETAIN_MESH_UNIT, "retainWallMesh", 0},
    {IDC_MCD_WALL_MESH, IDC_MCD_WALL_MESH_UNIT, "wallMesh", 0},
    {IDC_MCD_SLAB_MESH, IDC_MCD_SLAB_MESH_UNIT, "slabMesh", 0},
    {IDC_MCD_COUPLING_MESH, IDC_MCD_COUPLING_MESH_UNIT, nullptr, 0},
    {IDC_MCD_FOOTING_MESH, IDC_MCD_FOOTING_MESH_UNIT, "footingMesh", 0},
    {IDC_MCD_MAX_WALL_HEIGHT, IDC_MCD_MAX_WALL_HEIGHT_UNIT, "maxWallHeight", 1},
};
// The fields in the order the page shows them, the order OK reads them.
const int kSizeReadOrder[] = {2, 1, 0, 4, 5};

// Basement page rows in table order; unit 0: a plain number without a label.
struct GroundRow {
  UINT edit;
  UINT unit;
  const char* field;  // of T_MCTL_UGSTORY, which gives its unit kind
};
const GroundRow kGround[CModelCtrlDataGroundDlg::VALUE_COUNT] = {
    {IDC_MCD_BACKFILL_STIFF, 0, "backfillStiffRatio"},
    {IDC_MCD_BACKFILL_WEIGHT, IDC_MCD_BACKFILL_WEIGHT_UNIT, "backfillWeight"},
    {IDC_MCD_WATER_LEVEL, IDC_MCD_WATER_LEVEL_UNIT, "waterLevel"},
    {IDC_MCD_BACKFILL_PRESS, 0, "backfillPressCoef"},
    {IDC_MCD_SURCHARGE, IDC_MCD_SURCHARGE_UNIT, "groundSurcharge"},
};
}  // namespace

// ---- detail page ----------------------------------------------------------------------------

CModelCtrlDataDetailDlg::CModelCtrlDataDetailDlg(CWnd* pParent)
    : CDlgChild(IDD_CMD_MC_DATA_DETAIL, pParent), CCmdNumberFields(this) {
  m_dispatch.Hold(&m_input);
  m_dispatch.AddMirror({CClassMctl::m_nClassID}, [this] {
    if (m_follow) m_follow();
    Data2Dlg();
  });
}

void CModelCtrlDataDetailDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  for (int i = 0; i < SIZE_COUNT; ++i) DDX_Control(pDX, kSizes[i].unit, m_unit[i]);
}

BOOL CModelCtrlDataDetailDlg::OnInitDialog() {
  CDlgChild::OnInitDialog();
  InitCtrl();
  Data2Dlg();
  for (int i : kSizeReadOrder) m_input.BindNumber((int)kSizes[i].edit);
  m_input.BindCheck(IDC_MCD_SPLIT_BRACE);
  return TRUE;
}

void CModelCtrlDataDetailDlg::InitCtrl() {
  for (int i = 0; i < SIZE_COUNT; ++i) m_unit[i].SetUnitType(T_MCTL_DETAIL::unit[kSizes[i].unitIndex]);
  if (!m_pData) return;
  for (int i : kSizeReadOrder) BindEdit((int)kSizes[i].edit, *m_pData, kSizes[i].field, CCmdFieldLabel::Beside());
}

int CModelCtrlDataDetailDlg::Data2Dlg() {
  if (!m_pData) return 1;
  ShowEdits();
  CheckDlgButton(IDC_MCD_SPLIT_BRACE, m_pData->splitAtBraceCross ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

int CModelCtrlDataDetailDlg::Dlg2Data() {
  if (!m_pData) return 1;
  if (!ReadEdits()) return 0;
  m_pData->splitAtBraceCross = IsDlgButtonChecked(IDC_MCD_SPLIT_BRACE) ? 1 : 0;
  return 1;
}

void CModelCtrlDataDetailDlg::ShowNumberField(CWnd*) { ModelCtrlDataShowPage(m_pTab, this); }

void CModelCtrlDataDetailDlg::OnChangeCmdSizeEdit() {
  if (m_bChecking || !CDBDoc::m_pDBDoc) return;
  const double t = CDBDoc::m_pDBDoc->GetInitCtrl()->GetPreference().sizeTolerance;
  for (const SizeRow& r : kSizes) {
    CEdit* e = dynamic_cast<CEdit*>(GetDlgItem((int)r.edit));
    // Only what the user typed: a value shown as stored (kept from an older model below 0)
    // is told by nothing until the user changes it.
    if (!e || !e->IsWindowEnabled() || !e->GetModify()) continue;
    // The number the text stands for, whatever its sign; a text that is none is left to OK.
    const CCmdNumberRule number = CCmdNumberRule::Real(T_MCTL_DETAIL::unit[r.unitIndex], DB_CRange());
    CString text;
    e->GetWindowText(text);
    double v = 0.0;
    if (!number.Read(text, v) || !(v < -t)) continue;
    m_bChecking = TRUE;
    AfxMessageBox(CmdText("IDS_WG_CMD_MC_Mesh_size_must_not_negative"));
    // The 0 put in stands for what the user typed: OK reads it.
    e->SetWindowText(number.Show(0.0));
    e->SetModify(TRUE);
    e->SetFocus();
    m_bChecking = FALSE;
    return;
  }
}

// ---- basement page --------------------------------------------------------------------------

CModelCtrlDataGroundDlg::CModelCtrlDataGroundDlg(CWnd* pParent)
    : CDlgChild(IDD_CMD_MC_DATA_GROUND, pParent), CCmdNumberFields(this) {
  m_dispatch.Hold(&m_input);
  m_dispatch.AddMirror({CClassMctl::m_nClassID}, [this] {
    if (m_follow) m_follow();
    Data2Dlg();
  });
}

void CModelCtrlDataGroundDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  for (int i = 0; i < VALUE_COUNT; ++i)
    if (kGround[i].unit) DDX_Control(pDX, kGround[i].unit, m_unit[i]);
}

BOOL CModelCtrlDataGroundDlg::OnInitDialog() {
  CDlgChild::OnInitDialog();
  InitCtrl();
  Data2Dlg();
  for (const GroundRow& r : kGround) m_input.BindNumber((int)r.edit);
  return TRUE;
}

void CModelCtrlDataGroundDlg::InitCtrl() {
  for (int i = 0; i < VALUE_COUNT; ++i)
    if (kGround[i].unit)
      m_unit[i].SetUnitType(CCmdNumberRule::Of<T_MCTL_UGSTORY>(kGround[i].field).GetUnitKind());
  if (!m_pData) return;
  for (const GroundRow& r : kGround) BindEdit((int)r.edit, *m_pData, r.field, CCmdFieldLabel::Beside());
}

int CModelCtrlDataGroundDlg::Data2Dlg() {
  if (m_pData) ShowEdits();
  return 1;
}

int CModelCtrlDataGroundDlg::Dlg2Data() {
  if (!m_pData) return 1;
  return ReadEdits() ? 1 : 0;
}

void CModelCtrlDataGroundDlg::ShowNumberField(CWnd*) { ModelCtrlDataShowPage(m_pTab, this); }
