#include "properties/CCMSectItemSrcCheckDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdNumberRule.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CDBDoc.h"
#include "db/SectRecord.h"
#include "res/resource.h"
#include "ui/CCompFunc.h"

IMPLEMENT_DYNAMIC(CCMSectItemSrcCheckDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCMSectItemSrcCheckDlg, CDlgMove)
  ON_CBN_SELCHANGE(IDC_SRC_MATL_NAME, &CCMSectItemSrcCheckDlg::OnSelChangeName)
  ON_EN_UPDATE(IDC_SRC_MATL_NUMBER, &CCMSectItemSrcCheckDlg::OnUpdateNumber)
  ON_BN_CLICKED(IDC_SRC_MATL_OK, &CCMSectItemSrcCheckDlg::OnBtnOK)
END_MESSAGE_MAP()

namespace {

const char* const kNotSrc = "IDS_CMD_SECT_SRC_MATL_NOT_SRC";

// a / b, or 0 when b does not differ from 0.
double Ratio(double a, double b) { return CCompFunc::CompReal(b, 0.0) == 0 ? 0.0 : a / b; }

}  // namespace

CCMSectItemSrcCheckDlg::CCMSectItemSrcCheckDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_SECT_SRC_MATL, pParent), m_nMatlKey(0) {
  m_cbName.SetSRCOnly();
}

CCMSectItemSrcCheckDlg::~CCMSectItemSrcCheckDlg() = default;

void CCMSectItemSrcCheckDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SRC_MATL_NUMBER, m_editNumber);
  DDX_Control(pDX, IDC_SRC_MATL_NAME, m_cbName);
  DDX_Control(pDX, IDC_SRC_MATL_STEEL_CODE, m_editSteelCode);
  DDX_Control(pDX, IDC_SRC_MATL_STEEL_GRADE, m_editSteelGrade);
  DDX_Control(pDX, IDC_SRC_MATL_CONC_CODE, m_editConcCode);
  DDX_Control(pDX, IDC_SRC_MATL_CONC_GRADE, m_editConcGrade);
  DDX_Control(pDX, IDC_SRC_MATL_ESEC, m_editEsEc);
  DDX_Control(pDX, IDC_SRC_MATL_DSDC, m_editDsDc);
}

BOOL CCMSectItemSrcCheckDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_editNumber.SetComboBoxPoint(&m_cbName);
  m_cbName.SetEditBoxPoint(&m_editNumber);
  const UINT nKey = m_nMatlKey;
  m_editNumber.SetEditBoxText(nKey);
  m_cbName.ChangeSelect(nKey);
  m_nMatlKey = nKey;
  ShowMatl(nKey);
  for (CEdit* e : {&m_editSteelCode, &m_editSteelGrade, &m_editConcCode, &m_editConcGrade,
                   &m_editEsEc, &m_editDsDc})
    e->SendMessage(EM_SETREADONLY, TRUE);
  m_input.BindRecord<CClassMatl>(IDC_SRC_MATL_NAME, IDC_SRC_MATL_NUMBER);
  m_dispatch.Hold(&m_input);
  return TRUE;
}

void CCMSectItemSrcCheckDlg::OnDBUpdate(const DB_CDataBase& db) {
  if (!m_hWnd) return;
  m_dispatch.Dispatch(db);
  const UINT nKey = m_input.GetKey(IDC_SRC_MATL_NAME);
  if (nKey) m_nMatlKey = nKey;
  ShowMatl(nKey);
}

void CCMSectItemSrcCheckDlg::ShowMatl(UINT nKey) {
  T_MATL_D matl;
  const CClassMatl* table = CmdModelTable<CClassMatl>();
  if (!nKey || !table || !table->Get(nKey, matl) || matl.type != "SRC") matl.Initialize();
  m_editSteelCode.SetWindowText(matl.matl1.code);
  m_editSteelGrade.SetWindowText(matl.matl1.grade);
  m_editConcCode.SetWindowText(matl.matl2.code);
  m_editConcGrade.SetWindowText(matl.matl2.grade);
  // The ratios as the section record keeps them (T_SECT_SECTION_D's dEsEc and dDsDc).
  m_editEsEc.SetWindowText(
      CCmdNumberRule::Of<T_SECT_SECTION_D>("dEsEc").Show(Ratio(matl.matl1.anal.elastic, matl.matl2.anal.elastic)));
  m_editDsDc.SetWindowText(
      CCmdNumberRule::Of<T_SECT_SECTION_D>("dDsDc").Show(Ratio(matl.matl1.anal.unitWeight, matl.matl2.anal.unitWeight)));
}

void CCMSectItemSrcCheckDlg::OnSelChangeName() {
  UINT nKey = 0;
  if (!m_cbName.GetSelectedMatl(nKey)) return;
  m_nMatlKey = nKey;
  ShowMatl(nKey);
}

void CCMSectItemSrcCheckDlg::OnUpdateNumber() {
  UINT nKey = 0;
  // A number that names no SRC material shows the empty display rather than the
  // material chosen before.
  const BOOL bFound = m_editNumber.GetKey(nKey);
  if (bFound) m_nMatlKey = nKey;
  ShowMatl(bFound ? nKey : 0);
}

void CCMSectItemSrcCheckDlg::OnBtnOK() {
  if (m_input.TellWaiting()) return;
  UINT nKey = 0;
  if (!m_editNumber.GetKey(nKey)) {
    // The dialog keeps no number fields (CCmdNumberFields): its one refusal is told here.
    AfxMessageBox(CmdText(kNotSrc));
    m_editNumber.SetFocus();
    m_editNumber.SetSel(0, -1);
    return;
  }
  m_nMatlKey = nKey;
  CDialog::OnOK();
}
