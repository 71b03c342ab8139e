#include "analysis/CCmdAnalEigvDlg.h"

#include <algorithm>

#include "afx/AfxMessageBox.h"
#include "afx/CDC.h"
#include "afx/CSpinButtonCtrl.h"
#include "common/CmdModel.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdText.h"
#include "db/CClassEigv.h"
#include "db/CClassNllp.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCmdAnalEigvDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdAnalEigvDlg, CDlgMove)
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(IDC_EIGV_SUBSPACE, &CCmdAnalEigvDlg::OnAnaltypeRadio)
  ON_BN_CLICKED(IDC_EIGV_LANCZOS, &CCmdAnalEigvDlg::OnAnaltypeRadio)
  ON_BN_CLICKED(IDC_EIGV_AUTO, &CCmdAnalEigvDlg::OnAutoRadio)
  ON_BN_CLICKED(IDC_EIGV_USER, &CCmdAnalEigvDlg::OnAutoRadio)
  ON_BN_CLICKED(IDC_EIGV_LIMIT, &CCmdAnalEigvDlg::OnMaxNumOfFreq)
END_MESSAGE_MAP()

namespace {
const std::initializer_list<UINT> kMassGroup = {IDC_EIGV_MASS_LABEL, IDC_EIGV_MASS, IDC_EIGV_MASS_SPIN,
                                                IDC_EIGV_MASS_PERCENT};
const std::initializer_list<UINT> kSubspaceGroup = {IDC_EIGV_PARAM_BOX, IDC_EIGV_ITER_LABEL, IDC_EIGV_ITER,
                                                    IDC_EIGV_ITER_SPIN, IDC_EIGV_SIZE_LABEL, IDC_EIGV_SIZE,
                                                    IDC_EIGV_SIZE_SPIN, IDC_EIGV_TOL_LABEL, IDC_EIGV_TOL};
const std::initializer_list<UINT> kLimitGroup = {IDC_EIGV_LIMIT_BOX, IDC_EIGV_LIMIT, IDC_EIGV_MAX,
                                                 IDC_EIGV_MAX_SPIN, IDC_EIGV_DIR_BOX, IDC_EIGV_DX,
                                                 IDC_EIGV_DY, IDC_EIGV_RZ};
const std::initializer_list<UINT> kMethodRadios = {IDC_EIGV_LANCZOS, IDC_EIGV_SUBSPACE};
const std::initializer_list<UINT> kCountRadios = {IDC_EIGV_AUTO, IDC_EIGV_USER};
const std::initializer_list<UINT> kCountGroup = {IDC_EIGV_NUM, IDC_EIGV_NUM_SPIN};
const std::initializer_list<UINT> kMaxGroup = {IDC_EIGV_MAX, IDC_EIGV_MAX_SPIN};

// The spins of the counts step from 0 to 1000 (a count typed beyond is stored as typed),
// the mass participation's from 0 to 100.
const UINT kCountSpins[] = {IDC_EIGV_NUM_SPIN, IDC_EIGV_ITER_SPIN, IDC_EIGV_SIZE_SPIN, IDC_EIGV_MAX_SPIN};
constexpr int kCountSpinHigh = 1000, kMassSpinHigh = 100;
// A mass participation sum that is no whole number (letters, a fraction, nothing) is the
// dialog's own refusal.
const char kNotInteger[] = "IDS_WG_CMD_EIGV_INPUT_ERROR_NOT_INTEGER";
const CCmdFieldSays kEigvMassSays{.messages = {.notNumber = kNotInteger, .notWhole = kNotInteger}};
// The check boxes and their flags.
const struct {
  UINT id;
  int T_EIGV_D::*field;
} kChecks[] = {{IDC_EIGV_LIMIT, &T_EIGV_D::limitOn},
               {IDC_EIGV_DX, &T_EIGV_D::dx},
               {IDC_EIGV_DY, &T_EIGV_D::dy},
               {IDC_EIGV_RZ, &T_EIGV_D::rz}};
// Drawn red in model-check mode 8.
const UINT kCheckedTexts[] = {IDC_EIGV_NUM, IDC_EIGV_MASS, IDC_EIGV_MASS_LABEL};
constexpr int kCheckModeEigv = 8;

}  // namespace

CCmdAnalEigvDlg::CCmdAnalEigvDlg(CWnd* pParent) : CDlgMove(IDD_CMD_ANAL_EIGV, pParent), CCmdNumberFields(this) {
  m_eigv.Initialize();
}

BOOL CCmdAnalEigvDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  CClassEigv* table = CmdModelTable<CClassEigv>();
  if (!table || !table->Get(m_eigv)) m_eigv.Initialize();
  m_read = m_eigv;
  // The frequency count's label is the box around its radios ("频率数量").
  auto count = [](const char* path) { return CCmdNumberRule::Of<T_EIGV_D>(path); };
  BindEdit(IDC_EIGV_NUM, m_eigv.numFreq, count("numFreq"), CCmdFieldLabel::Text("频率数量"));
  BindEdit(IDC_EIGV_ITER, m_eigv.iterCount, count("iterCount"), IDC_EIGV_ITER_LABEL);
  BindEdit(IDC_EIGV_SIZE, m_eigv.subspace, count("subspace"), IDC_EIGV_SIZE_LABEL);
  BindEdit(IDC_EIGV_MAX, m_eigv.maxModes, count("maxModes"), IDC_EIGV_LIMIT);
  BindEdit(IDC_EIGV_TOL, m_eigv.tol, CCmdNumberRule::Of<T_EIGV_D>("tol", "%g"), IDC_EIGV_TOL_LABEL);
  BindEdit(IDC_EIGV_MASS, m_eigv.massSum, CCmdNumberRule::Of<T_EIGV_D>("massSum", "%g").WholeOnly().Says(kEigvMassSays),
           IDC_EIGV_MASS_LABEL);
  Data2Dlg();
  InitCtrls();
  EnableDisableCtrls();
  return TRUE;
}

void CCmdAnalEigvDlg::Data2Dlg() {
  ShowEdits();
  CDlgUtil::CtrlRadioSetCheck(this, kMethodRadios, m_eigv.type == 0 ? 1 : 0);
  CDlgUtil::CtrlRadioSetCheck(this, kCountRadios, m_eigv.freqMode == 0 ? 0 : 1);
  for (const auto& c : kChecks) CheckDlgButton(c.id, m_eigv.*c.field == 1 ? 1 : 0);
}

void CCmdAnalEigvDlg::InitCtrls() {
  CRect param, limit;
  CWnd* pParam = GetDlgItem(IDC_EIGV_PARAM_BOX);
  CWnd* pLimit = GetDlgItem(IDC_EIGV_LIMIT_BOX);
  if (pParam && pLimit) {
    pParam->GetWindowRect(&param);
    pLimit->GetWindowRect(&limit);
    CUIntArray ids;
    for (UINT id : kLimitGroup) ids.Add(id);
    CDlgUtil::CtrlMoveDistY(this, ids, param.bottom - limit.bottom);
  }
  for (UINT id : kCountSpins)
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id))) spin->SetRange32(0, kCountSpinHigh);
  if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_EIGV_MASS_SPIN))) spin->SetRange32(0, kMassSpinHigh);
}

void CCmdAnalEigvDlg::EnableDisableCtrls() {
  const BOOL bLanczos = CDlgUtil::CtrlRadioGetCheck(this, kMethodRadios) != 1;
  CDlgUtil::CtrlShowHide(this, kLimitGroup, bLanczos);
  CDlgUtil::CtrlShowHide(this, kSubspaceGroup, !bLanczos);
  if (!bLanczos) CDlgUtil::CtrlRadioSetCheck(this, kCountRadios, 1);
  CDlgUtil::CtrlEnableDisable(this, {IDC_EIGV_AUTO}, bLanczos);
  const BOOL bAuto = CDlgUtil::CtrlRadioGetCheck(this, kCountRadios) == 0;
  CDlgUtil::CtrlEnableDisable(this, kMassGroup, bAuto);
  CDlgUtil::CtrlEnableDisable(this, kLimitGroup, bAuto);
  CDlgUtil::CtrlEnableDisable(this, kCountGroup, !bAuto);
  if (bAuto) CDlgUtil::CtrlEnableDisable(this, kMaxGroup, IsDlgButtonChecked(IDC_EIGV_LIMIT) == 1);
}

void CCmdAnalEigvDlg::OnAnaltypeRadio() {
  m_bTypeChosen = TRUE;
  EnableDisableCtrls();
}
void CCmdAnalEigvDlg::OnAutoRadio() { EnableDisableCtrls(); }
void CCmdAnalEigvDlg::OnMaxNumOfFreq() { EnableDisableCtrls(); }

int CCmdAnalEigvDlg::GetAnalType() const {
  return CDlgUtil::CtrlRadioGetCheck(const_cast<CCmdAnalEigvDlg*>(this), kMethodRadios) == 1 ? 0 : 2;
}

BOOL CCmdAnalEigvDlg::Dlg2Data() {
  // The number edits first (the ones disabled, as the mass participation in user-defined
  // mode, are not read); then the choices.
  const T_EIGV_D before = m_eigv;
  if (!ReadEdits()) return FALSE;
  T_EIGV_D rec = m_eigv;
  m_eigv = before;
  rec.freqMode = CDlgUtil::CtrlRadioGetCheck(this, kCountRadios) == 0 ? 0 : 1;
  if (m_bTypeChosen || m_eigv.type != 1) rec.type = GetAnalType();
  for (const auto& c : kChecks) rec.*c.field = IsDlgButtonChecked(c.id) == 1 ? 1 : 0;
  if (rec.dx != 1 && rec.dy != 1) {
    AfxMessageBox(CmdText("IDS_CMD_EIGV_MPF_DIR_ERROR"));
    return FALSE;
  }
  m_eigv = rec;
  return TRUE;
}

void CCmdAnalEigvDlg::OnOK() {
  if (!Dlg2Data()) return;
  CClassEigv* table = CmdModelTable<CClassEigv>();
  if (!table) return;
  // The record as stored now with what the user changed laid over it; nothing changed:
  // nothing written.
  T_EIGV_D rec;
  if (CmdEditsToWrite(table, 1, m_read, m_eigv, rec) && !table->Add(rec)) return;
  CDialog::OnOK();
}

HBRUSH CCmdAnalEigvDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDlgMove::OnCtlColor(pDC, pWnd, nCtlColor);
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  if (pDC && pWnd && doc && doc->IsTracerMode() && doc->GetCheckMode() == kCheckModeEigv &&
      std::find(std::begin(kCheckedTexts), std::end(kCheckedTexts), (UINT)pWnd->GetDlgCtrlID()) !=
          std::end(kCheckedTexts))
    pDC->SetTextColor(RGB(255, 0, 0));
  return hbr;
}

int CCmdAnalEigvDlg::GetNumEigv(const T_EIGV_D& rec) {
  switch (rec.type) {
    case 0:
    case 2:
      if (rec.freqMode == 0) {
        CClassEigv* table = CmdModelTable<CClassEigv>();
        return table ? table->GetNumEigv() : 0;
      }
      return rec.numFreq;
    case 1: {
      int n = 0;
      for (const T_EIGV_LC& e : rec.lcVec) {
        if (e.lc == 0) break;
        n += e.count;
      }
      if (rec.nlnkOn == 1) n += CalcEigvNlnkForceVectors() * rec.nlnkVec;
      return n;
    }
    default:
      return rec.numFreq;
  }
}

int CCmdAnalEigvDlg::CalcEigvNlnkForceVectors() {
  CClassNlnk* links = CmdModelTable<CClassNlnk>();
  if (!links) return 0;
  int n = 0;
  POSITION pos = links->DB_GetStart();
  UINT key = 0;
  T_NLNK_D link;
  while (pos && links->GetNextData(pos, key, link)) {
    T_NLLP_D prop;
    if (!GetNllp(link.nllp, prop)) continue;
    for (int i = 0; i < NLLP_DOF_COUNT && prop.nlFlags[i] != '\0'; ++i)
      if (prop.nlFlags[i] == '1') ++n;
  }
  return n;
}

BOOL CCmdAnalEigvDlg::GetNllp(UINT key, T_NLLP_D& rec) {
  CClassNllp* props = CmdModelTable<CClassNllp>();
  return props && props->Get(key, rec);
}
