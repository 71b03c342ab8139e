#include "properties/CModelPropThikDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "afx/CEdit.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/CSectUtil.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"
#include "properties/PropNewKey.h"

IMPLEMENT_DYNAMIC(CModelPropThikDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CModelPropThikDlg, CDlgMove)
  ON_BN_CLICKED(IDC_MP_APPLY, &CModelPropThikDlg::OnCmdBtnApply)
  ON_EN_CHANGE(IDC_MP_THIK_THICK, &CModelPropThikDlg::OnChangeCmdThickEdit)
END_MESSAGE_MAP()

namespace {
const char* const kMustBePositive = "IDS_CMD_MP_Thickness_must_be_positive";

// What the editor says of its number: one message for every text that names no key.
const CCmdFieldSays kNumberSays{.messages = {.any = "IDS_CMD_MP_Error_Invalid_ID"}};

// The words on a write the table refuses, by its reason; any other reason: the last row's.
const CCmdWriteWord kWriteWords[] = {
    {DB_WRITE_KEY, "IDS_CMD_MP_Error_Invalid_ID", CMD_WRITE_TEXT, IDC_MP_THIK_NUMBER},
    {DB_WRITE_KEY_TAKEN, "IDS_CMD_THIK_NUMBER_IN_USE_u", CMD_WRITE_NEW_KEY, IDC_MP_THIK_NUMBER},
    {DB_WRITE_KEY_HELD, "IDS_CMD_THIK_NUMBER_HELD_u", CMD_WRITE_OLD_KEY, IDC_MP_THIK_NUMBER},
    {DB_WRITE_OK, "IDS_CMD_THIK_NOT_WRITTEN"},
};
}  // namespace

CModelPropThikDlg::CModelPropThikDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_PROP_THIK, pParent),
      CCmdNumberFields(this),
      m_nThikKey(0),
      m_nOldKey(0),
      m_bModify(FALSE),
      m_bPresetKey(FALSE),
      m_bReady(FALSE) {
  m_thik.Initialize();
  m_aThikCtrlIDs.Add(IDC_MP_THIK_THICK);
  m_aThikCtrlIDs.Add(IDC_MP_THIK_UNIT);
}

void CModelPropThikDlg::SetModifyData(UINT nKey, const T_THIK_D& thik) {
  m_nThikKey = m_nOldKey = nKey;
  m_thik = m_read = thik;
  m_bModify = TRUE;
}

void CModelPropThikDlg::SetThikID(UINT nKey) {
  m_nThikKey = m_nOldKey = nKey;
  m_bPresetKey = TRUE;
}

double CModelPropThikDlg::GetSizeTolerance() const {
  T_PREFERENCE pref;
  if (CDBDoc::m_pDBDoc) CDBDoc::m_pDBDoc->GetInitCtrl()->GetPreference(pref);
  return pref.sizeTolerance;
}

void CModelPropThikDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MP_THIK_THICK, m_editThick);
  DDX_Control(pDX, IDC_MP_THIK_UNIT, m_textUnit);
}

BOOL CModelPropThikDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  SetUnitType();
  InitControl();
  if (!m_bModify) {
    if (!m_bPresetKey) {
      CClassThik* table = CmdModelTable<CClassThik>();
      m_nThikKey = m_nOldKey = PropNewKey(table);
    }
    m_thik.Initialize();
  }
  // The number and the thickness are the dialog's number fields.
  BindEdit(IDC_MP_THIK_NUMBER, m_nThikKey,
           CCmdNumberRule::Whole(DB_CRange::Closed(1, DB_MAX_KEY), CCmdNumberRule::STORE_UINT).Says(kNumberSays),
           CCmdFieldLabel::Beside());
  BindThickness();
  SetStoredValues(m_bModify);  // an added thickness's values are a new record's
  DataToDlg();
  m_editThick.SetFocus();
  m_bReady = TRUE;
  return TRUE;
}

void CModelPropThikDlg::InitControl() {
  m_editThick.SetSizeList(kPresets);
}

void CModelPropThikDlg::SetUnitType() {
  m_editThick.SetUnitType(T_THIK_D::unit);
  m_textUnit.SetUnitType(T_THIK_D::unit);
}

void CModelPropThikDlg::DataToDlg() {
  SetDlgItemText(IDC_MP_THIK_NAME, m_thik.name);
  ShowEdits();
  CDlgUtil::CtrlEnableDisable(this, m_aThikCtrlIDs, TRUE);
}

CCmdNumberRule CModelPropThikDlg::ThicknessRule() const {
  const double tol = GetSizeTolerance();
  // Refused on commit while not above the tolerance, as typed only once below -tol (a 0 on
  // its way to 0.5 passes); a number refused is reset to 0, a text that is no number kept.
  const CCmdFieldSays says{
      .messages = {.notNumber = "IDS_CMD_MP_Error_Invalid_InOut_Plane", .below = kMustBePositive},
      .policy = {.refusalOutside = CCmdFieldPolicy::RESET, .resetTo = 0.0},
      .typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(-tol),
                                .key = kMustBePositive,
                                .intermediate = CCmdTypingCheck::ALL_BUT_OUTSIDE},
  };
  return CCmdNumberRule::Of<T_THIK_D>("thick1").Within(DB_CRange::AtLeast(tol)).Says(says);
}

void CModelPropThikDlg::BindThickness() {
  BindEdit(IDC_MP_THIK_THICK, m_thik.thick1, ThicknessRule(), CCmdFieldLabel::Beside());
}

void CModelPropThikDlg::OnChangeCmdThickEdit() {
  // Typed below minus the size tolerance: told at once, and the edit shows 0.
  if (m_bReady && m_editThick.IsWindowEnabled()) {
    BindThickness();
    OnFieldChange(IDC_MP_THIK_THICK);
  }
  // A unit switch shows the same thickness again: the name, the user's or one made, stays.
  if (m_bModify || IsFollowingUnits()) return;
  // The thickness as typed, as far as it is one the field takes; else the record's.
  double t = m_thik.thick1;
  CString text;
  m_editThick.GetWindowText(text);
  if (IsEditChanged(IDC_MP_THIK_THICK) && !CCmdNumberRule::Of<T_THIK_D>("thick1").Read(text, t)) t = 0.0;
  const CString name = CSectUtil::AutoFillThikName(0, t, 0.0);
  if (!name.IsEmpty()) SetDlgItemText(IDC_MP_THIK_NAME, name);
}

BOOL CModelPropThikDlg::IsThicknessBelowTolerance() {
  const CCmdNumberRule rule = ThicknessRule();
  if (!IsEditChanged(IDC_MP_THIK_THICK)) return rule.JudgeStored(m_thik.thick1) == CCmdNumberRule::BELOW;
  CString text;
  m_editThick.GetWindowText(text);
  double typed = 0.0;
  return rule.Judge(text, typed) == CCmdNumberRule::BELOW;
}

BOOL CModelPropThikDlg::DlgToData() {
  BindThickness();
  // A thickness left as shown below the tolerance (a new record's 0) is refused and reset
  // as a typed one is: the field's rule judges a new record's value too (an edited
  // record's, kept as stored, passes). The thickness is judged first, before any other
  // field is read.
  SetStoredValues(m_bModify);
  if (IsThicknessBelowTolerance() && !ReadEdit(IDC_MP_THIK_THICK)) return FALSE;
  if (!ReadEdits()) return FALSE;
  // A new thickness is a plain plate; an edited one keeps its type, which goes with the
  // second thickness it carries.
  if (!m_bModify) m_thik.type = 0;
  CString name;
  GetDlgItemText(IDC_MP_THIK_NAME, name);
  m_thik.name = CCmdName::Trim(name);
  return TRUE;
}

BOOL CModelPropThikDlg::Write() {
  // The record is built on a copy: a refusal leaves the dialog's record as it was.
  const T_THIK_D kept = m_thik;
  const UINT keptKey = m_nThikKey;
  CClassThik* table = CmdModelTable<CClassThik>();
  BOOL ok = DlgToData() && table;
  if (ok) {
    T_THIK_D rec = m_thik;
    rec.key = m_nThikKey;
    // A new record never replaces another: a key in use is refused by the table. A
    // modified one is the record as stored now with what the user changed laid over it.
    CCmdWrite write(*this, kWriteWords);
    if (!m_bModify) {
      ok = write.Add(table, rec);
    } else if (CmdEditsToWrite(table, m_nOldKey, m_read, m_thik, rec) || m_nOldKey != m_nThikKey) {
      rec.key = m_nThikKey;
      ok = write.Modify(table, m_nOldKey, m_nThikKey, rec);
      if (ok) m_read = m_thik;  // what the next Apply compares with
    }
  }
  if (!ok) {
    m_thik = kept;
    m_nThikKey = keptKey;
  }
  return ok;
}

void CModelPropThikDlg::OnOK() {
  if (Write()) EndDialog(IDOK);
}

void CModelPropThikDlg::OnCmdBtnApply() {
  if (!Write()) return;
  if (m_bModify) {
    m_nOldKey = m_nThikKey;
    return;
  }
  CClassThik* table = CmdModelTable<CClassThik>();
  m_nThikKey = m_nOldKey = table ? PropNewKey(table) : m_nThikKey + 1;
  m_thik.name.Empty();
  DataToDlg();
}
