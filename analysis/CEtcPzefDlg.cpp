/*
 * Edits the model's single rigid-zone record. The constructor finds the document, database and
 * table. OnInitDialog binds the two factor edits as number fields, reads the record (or the
 * defaults) into m_pzef, keeps that first read in m_read, and fills the controls. The beam and
 * column check boxes each enable their own group of controls. OnOK reads the controls into m_pzef,
 * builds the write from m_read and m_pzef, and restores m_pzef when the write is refused. When a
 * factor or position changed, it tells the views and closes.
 */
#include "analysis/CEtcPzefDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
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
// The controls each group box switches on and off: the factor label and edit, the position label
// and both position radios.
constexpr UINT kBeamGroup[] = {IDC_PZEF_BEAM_FACTOR_LABEL, IDC_PZEF_BEAM_FACTOR, IDC_PZEF_BEAM_POS_LABEL,
                               IDC_PZEF_BEAM_BEFORE, IDC_PZEF_BEAM_AFTER};
constexpr UINT kColmGroup[] = {IDC_PZEF_COLM_FACTOR_LABEL, IDC_PZEF_COLM_FACTOR, IDC_PZEF_COLM_POS_LABEL,
                               IDC_PZEF_COLM_BEFORE, IDC_PZEF_COLM_AFTER};

// An ID with no control in the dialog is skipped.
void Enable(CWnd* pDlg, const UINT (&ids)[5], BOOL bEnable) {
  for (UINT id : ids)
    if (CWnd* w = pDlg->GetDlgItem((int)id)) w->EnableWindow(bEnable);
}
}  // namespace

CEtcPzefDlg::CEtcPzefDlg(CWnd* pParent) : CDlgMove(IDD_CMD_PZEF, pParent), CCmdNumberFields(this) {
  // Radio index 0 is "before" and index 1 is "after". A stored position is the index plus one.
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
    // The label is the trimmed box text, a space, then the factor label text as resolved.
    const CString label = box + " " + CCmdFieldLabel(f.label).Resolve(this);
    // An unchecked box disables its factor; OK stores the factor shown all the same.
    BindEdit(f.edit, *f.value, CCmdNumberRule::Of<T_PZEF_D>(f.field).Says({.policy = {.readDisabled = true}}),
             CCmdFieldLabel::Text(label));
  }
  m_boxBeam.Initialize(this, IDD_CMD_PZEF, IDC_PZEF_BEAM_BOX, TRUE, TRUE);
  m_boxColm.Initialize(this, IDD_CMD_PZEF, IDC_PZEF_COLM_BOX, TRUE, TRUE);
  // A missing table, or a table with no record, leaves the library defaults in m_pzef.
  if (!m_pTable || !m_pTable->Get(m_pzef)) m_pzef.Initialize();
  // m_read stays as it was read, as the base for CmdEditsToWrite on every OK.
  m_read = m_pzef;
  Data2DlgVar();
  return TRUE;
}

void CEtcPzefDlg::Data2DlgVar() {
  m_boxBeam.SetCheckState(m_pzef.beamRigidZone ? 1 : 0);
  m_boxColm.SetCheckState(m_pzef.colmRigidZone ? 1 : 0);
  // Stored 1 checks "before". Any other value checks "after": stored 2 gives index 1, and stored 7
  // also gives index 1, which OK then stores as 2.
  CDlgUtil::CtrlRadioSetCheck(this, m_beamRadios, m_pzef.beamForcePos == 1 ? 0 : 1);
  CDlgUtil::CtrlRadioSetCheck(this, m_colmRadios, m_pzef.colmForcePos == 1 ? 0 : 1);
  // The bound doubles take the record's factors before ShowEdits puts them in the edits.
  m_beamFactor = m_pzef.beamFactor;
  m_colmFactor = m_pzef.colmFactor;
  ShowEdits();
  // The enable rules run after the check states are set, so the groups match the record.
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

int CEtcPzefDlg::DlgVar2Data() {
  // ReadEdits has already shown the field's message when it refuses.
  if (!ReadEdits()) return -1;
  const double beamFactor = m_beamFactor, colmFactor = m_colmFactor;
  // The copy for the comparison below. The rigid-zone flags are left out of it, so ticking a box
  // alone answers 0.
  const T_PZEF_D before = m_pzef;
  m_pzef.beamRigidZone = m_boxBeam.GetCheckState() ? 1 : 0;
  m_pzef.beamForcePos = CDlgUtil::CtrlRadioGetCheck(this, m_beamRadios) + 1;
  m_pzef.beamFactor = beamFactor;
  m_pzef.colmRigidZone = m_boxColm.GetCheckState() ? 1 : 0;
  m_pzef.colmForcePos = CDlgUtil::CtrlRadioGetCheck(this, m_colmRadios) + 1;
  m_pzef.colmFactor = colmFactor;
  // For example, a beam factor going from 0.5 to 0.6 answers 1. Changing only colmRigidZone
  // answers 0.
  return (m_pzef.beamForcePos != before.beamForcePos || m_pzef.beamFactor != before.beamFactor ||
          m_pzef.colmForcePos != before.colmForcePos || m_pzef.colmFactor != before.colmFactor)
             ? 1
             : 0;
}

void CEtcPzefDlg::OnOK() {
  // Taken before DlgVar2Data overwrites m_pzef, so a refused write can put it back.
  const T_PZEF_D read = m_pzef;
  int changed = DlgVar2Data();
  // -1 keeps the dialog open with the focus on the refused field.
  if (changed < 0) return;
  // The dialog's word on a refused save, whatever the reason.
  static const CCmdWriteWord kNotSaved[] = {{DB_WRITE_OK, "IDS_CMD_PZEF_APPLY_ERROR"}};
  T_PZEF_D rec;
  // A write is tried only when CmdEditsToWrite yields a record. A refused Add shows kNotSaved's
  // message and the dialog stays open.
  if (CmdEditsToWrite(m_pTable, 1, m_read, m_pzef, rec) && !CCmdWrite(*this, kNotSaved).Add(m_pTable, rec)) {
    // The record stays as it was read, so the next OK compares against it again.
    m_pzef = read;
    return;
  }
  // Views hear DB_HINT_RIGID_ZONE only for a changed factor or position, and only when a document
  // exists.
  if (changed == 1 && m_pDoc) m_pDoc->UpdateAllViews(nullptr, DB_HINT_RIGID_ZONE, nullptr);
  EndDialog(IDOK);
}
