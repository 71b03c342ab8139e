#include "analysis/CEtcPzefDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdRadioValue.h"
#include "common/CmdText.h"
#include "db/CClassPzef.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CEtcPzefDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CEtcPzefDlg, CDlgMove)
  ON_BN_CLICKED(IDC_PZEF_BEAM_BOX, &CEtcPzefDlg::OnCmdBeamOffsetCheck)
  ON_BN_CLICKED(IDC_PZEF_COLM_BOX, &CEtcPzefDlg::OnCmdColmOffsetCheck)
END_MESSAGE_MAP()

namespace {
constexpr UINT kBeamGroup[] = {IDC_PZEF_BEAM_FACTOR_LABEL, IDC_PZEF_BEAM_FACTOR, IDC_PZEF_BEAM_POS_LABEL,
                               IDC_PZEF_BEAM_BEFORE, IDC_PZEF_BEAM_AFTER};
constexpr UINT kColmGroup[] = {IDC_PZEF_COLM_FACTOR_LABEL, IDC_PZEF_COLM_FACTOR, IDC_PZEF_COLM_POS_LABEL,
                               IDC_PZEF_COLM_BEFORE, IDC_PZEF_COLM_AFTER};

void Enable(CWnd* pDlg, const UINT (&ids)[5], BOOL bEnable) {
  for (UINT id : ids)
    if (CWnd* w = pDlg->GetDlgItem((int)id)) w->EnableWindow(bEnable);
}
}  // namespace

CEtcPzefDlg::CEtcPzefDlg(CWnd* pParent) : CDlgMove(IDD_CMD_PZEF, pParent), CCmdNumberFields(this) {
  m_beamRadios.Add(IDC_PZEF_BEAM_BEFORE);
  m_beamRadios.Add(IDC_PZEF_BEAM_AFTER);
  m_colmRadios.Add(IDC_PZEF_COLM_BEFORE);
  m_colmRadios.Add(IDC_PZEF_COLM_AFTER);
  for (UINT id : {IDC_PZEF_BEAM_FACTOR, IDC_PZEF_BEAM_BEFORE, IDC_PZEF_BEAM_AFTER}) m_beamCtrls.Add(id);
  for (UINT id : {IDC_PZEF_COLM_FACTOR, IDC_PZEF_COLM_BEFORE, IDC_PZEF_COLM_AFTER}) m_colmCtrls.Add(id);
  m_pzef.Initialize();
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  m_pDB = CmdModelDB(m_pDoc);
  m_pTable = CmdModelTable<CClassPzef>(m_pDoc);
  m_dispatch.AddMirror({CClassPzef::m_nClassID}, [this] { FollowRecord(); });
}

void CEtcPzefDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
}

BOOL CEtcPzefDlg::OnInitDialog() {
  m_pDoc = CDBDoc::m_pDBDoc;
  CDlgMove::OnInitDialog();
  // The factors are number fields, each named by its box and its label.
  const struct {
    int edit, box, label;
    double* value;
    const char* field;
  } factors[] = {{IDC_PZEF_BEAM_FACTOR, IDC_PZEF_BEAM_BOX, IDC_PZEF_BEAM_FACTOR_LABEL, &m_beamFactor, "beamFactor"},
                 {IDC_PZEF_COLM_FACTOR, IDC_PZEF_COLM_BOX, IDC_PZEF_COLM_FACTOR_LABEL, &m_colmFactor, "colmFactor"}};
  for (const auto& f : factors) {
    CString box;
    GetDlgItemText(f.box, box);
    box.Trim();
    const CString label = box + " " + CCmdFieldLabel(f.label).Resolve(this);
    // An unchecked box disables its factor; OK stores the factor shown all the same.
    BindEdit(f.edit, *f.value, CCmdNumberRule::Of<T_PZEF_D>(f.field).Says({.policy = {.readDisabled = true}}),
             CCmdFieldLabel::Text(label));
  }
  m_boxBeam.Initialize(this, IDD_CMD_PZEF, IDC_PZEF_BEAM_BOX, TRUE, TRUE);
  m_boxColm.Initialize(this, IDD_CMD_PZEF, IDC_PZEF_COLM_BOX, TRUE, TRUE);
  if (!m_pTable || !m_pTable->Get(m_pzef)) m_pzef.Initialize();
  m_read = m_pzef;
  Data2DlgVar();
  return TRUE;
}

void CEtcPzefDlg::Data2DlgVar() {
  m_boxBeam.SetCheckState(m_pzef.beamRigidZone ? 1 : 0);
  m_boxColm.SetCheckState(m_pzef.colmRigidZone ? 1 : 0);
  CDlgUtil::CtrlRadioSetCheck(this, m_beamRadios, ShownPosition(m_pzef.beamForcePos));
  CDlgUtil::CtrlRadioSetCheck(this, m_colmRadios, ShownPosition(m_pzef.colmForcePos));
  m_beamFactor = m_pzef.beamFactor;
  m_colmFactor = m_pzef.colmFactor;
  ShowEdits();
  BeamOffsetCtrlMan();
  ColmOffsetCtrlMan();
}

void CEtcPzefDlg::FollowRecord() {
  T_PZEF_D now;
  if (!m_pTable || !m_pTable->Get(now)) now.Initialize();
  const struct {
    CFoldGroupBox_CheckEnable& box;
    const CUIntArray& radios;
    int edit;
    double& factor;
    int T_PZEF_D::*zone;
    int T_PZEF_D::*pos;
    double T_PZEF_D::*stored;
  } sides[] = {{m_boxBeam, m_beamRadios, IDC_PZEF_BEAM_FACTOR, m_beamFactor, &T_PZEF_D::beamRigidZone,
                &T_PZEF_D::beamForcePos, &T_PZEF_D::beamFactor},
               {m_boxColm, m_colmRadios, IDC_PZEF_COLM_FACTOR, m_colmFactor, &T_PZEF_D::colmRigidZone,
                &T_PZEF_D::colmForcePos, &T_PZEF_D::colmFactor}};
  auto radioOf = [](const T_PZEF_D& r, int T_PZEF_D::*pos) { return r.*pos == 1 ? 0 : 1; };
  // What the user set otherwise than the record last read says stays the user's, judged
  // against the value it changed (kept as read).
  T_PZEF_D read = now;
  for (const auto& s : sides) {
    if ((s.box.GetCheckState() != 0) == (m_read.*s.zone != 0)) s.box.SetCheckState(now.*s.zone ? 1 : 0);
    else read.*s.zone = m_read.*s.zone;
    if (CDlgUtil::CtrlRadioGetCheck(this, s.radios) == radioOf(m_read, s.pos))
      CDlgUtil::CtrlRadioSetCheck(this, s.radios, radioOf(now, s.pos));
    else read.*s.pos = m_read.*s.pos;
    if (!IsEditChanged(s.edit)) {
      s.factor = now.*s.stored;
      ShowEdit(s.edit);
    } else {
      read.*s.stored = m_read.*s.stored;
    }
  }
  m_pzef = m_read = read;
  BeamOffsetCtrlMan();
  ColmOffsetCtrlMan();
}

void CEtcPzefDlg::BeamOffsetCtrlMan() { Enable(this, kBeamGroup, m_boxBeam.GetCheckState() != 0); }

void CEtcPzefDlg::ColmOffsetCtrlMan() { Enable(this, kColmGroup, m_boxColm.GetCheckState() != 0); }

void CEtcPzefDlg::OnCmdBeamOffsetCheck() { BeamOffsetCtrlMan(); }

void CEtcPzefDlg::OnCmdColmOffsetCheck() { ColmOffsetCtrlMan(); }

int CEtcPzefDlg::OnChangeFoldState() {
  OnCmdBeamOffsetCheck();
  OnCmdColmOffsetCheck();
  return 0;
}

// The radio shown for a stored position: "before" for 1, "after" for any other value.
int CEtcPzefDlg::ShownPosition(int stored) { return stored == 1 ? 0 : 1; }

int CEtcPzefDlg::ChosenPosition(const CUIntArray& radios, int stored) {
  const int chosen = CDlgUtil::CtrlRadioGetCheck(this, radios);
  return CmdRadioValue(stored, ShownPosition(stored), chosen, chosen + 1);
}

int CEtcPzefDlg::DlgVar2Data() {
  if (!ReadEdits()) return -1;
  const double beamFactor = m_beamFactor, colmFactor = m_colmFactor;
  const T_PZEF_D before = m_pzef;
  m_pzef.beamRigidZone = m_boxBeam.GetCheckState() ? 1 : 0;
  m_pzef.beamForcePos = ChosenPosition(m_beamRadios, before.beamForcePos);
  m_pzef.beamFactor = beamFactor;
  m_pzef.colmRigidZone = m_boxColm.GetCheckState() ? 1 : 0;
  m_pzef.colmForcePos = ChosenPosition(m_colmRadios, before.colmForcePos);
  m_pzef.colmFactor = colmFactor;
  return (m_pzef.beamForcePos != before.beamForcePos || m_pzef.beamFactor != before.beamFactor ||
          m_pzef.colmForcePos != before.colmForcePos || m_pzef.colmFactor != before.colmFactor)
             ? 1
             : 0;
}

void CEtcPzefDlg::OnOK() {
  const T_PZEF_D read = m_pzef;
  int changed = DlgVar2Data();
  if (changed < 0) return;
  // The dialog's word on a refused save, whatever the reason.
  static const CCmdWriteWord kNotSaved[] = {{DB_WRITE_OK, "IDS_CMD_PZEF_APPLY_ERROR"}};
  T_PZEF_D rec;
  if (CmdEditsToWrite(m_pTable, 1, m_read, m_pzef, rec) && !CCmdWrite(*this, kNotSaved).Add(m_pTable, rec)) {
    // The record stays as it was read, so the next OK compares against it again.
    m_pzef = read;
    return;
  }
  if (changed == 1 && m_pDoc) m_pDoc->UpdateAllViews(nullptr, DB_HINT_RIGID_ZONE, nullptr);
  EndDialog(IDOK);
}
