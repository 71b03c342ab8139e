/*
 * Edits the model's erection-sequence record through one bound increment edit. OnInitDialog loads
 * the picture, sets the spin, binds the edit to m_ersq's increment and reads the record with
 * Data2Dlg. m_read keeps the record as last read or written, so OnOK writes only what the user
 * changed over what is stored. Apply leaves the dialog open; Close ends it.
 */
#include "analysis/CAutoErectSeqDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "afx/CGdiObject.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassErsq.h"
#include "db/CDBDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAutoErectSeqDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CAutoErectSeqDlg, CDlgMove)
  ON_BN_CLICKED(IDC_ERSQ_APPLY, &CAutoErectSeqDlg::OnOK)
  ON_BN_CLICKED(IDC_ERSQ_CLOSE, &CAutoErectSeqDlg::OnCloseBtn)
END_MESSAGE_MAP()

CAutoErectSeqDlg::CAutoErectSeqDlg(CWnd* pParent) : CDlgMove(IDD_CMD_AUTO_ERECT_SEQ, pParent), CCmdNumberFields(this) {
  // Defaults until OnInitDialog reads the table.
  m_ersq.Initialize();
}

// The bitmap is owned here, created in OnInitDialog.
CAutoErectSeqDlg::~CAutoErectSeqDlg() { delete m_pPicture; }

void CAutoErectSeqDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ERSQ_PICTURE, m_stPicture);
}

BOOL CAutoErectSeqDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pPicture = new CBitmap;
  // A bitmap that fails to load leaves the picture control empty.
  if (m_pPicture->LoadBitmap(IDB_ERSQ_PICTURE)) m_stPicture.SetBitmap((HBITMAP)*m_pPicture);
  m_editIncrement.Initialize(IDC_ERSQ_INCREMENT, this, 1, 100, 1);
  // The increment is the dialog's number field (the record's: a whole number, 1 to 100).
  BindEdit(IDC_ERSQ_INCREMENT, m_ersq, "increment", CCmdFieldLabel::Beside());
  SetCommitId(IDC_ERSQ_APPLY);
  Data2Dlg();
  return TRUE;
}

void CAutoErectSeqDlg::Data2Dlg() {
  m_ersq.Initialize();
  CClassErsq* table = CmdModelTable<CClassErsq>();
  if (!table) return;
  // A model without the record shows the defaults.
  if (!table->Get(m_ersq)) m_ersq.Initialize();
  // The baseline that OnOK compares with.
  m_read = m_ersq;
  ShowEdit(IDC_ERSQ_INCREMENT);
}

BOOL CAutoErectSeqDlg::Dlg2Data() { return ReadEdits(); }

void CAutoErectSeqDlg::OnOK() {
  // A refused field leaves everything as it was.
  if (!Dlg2Data()) return;
  // The dialog's word on a refused save, whatever the reason.
  static const CCmdWriteWord kNotSaved[] = {{DB_WRITE_OK, "IDS_CMD_ERSQ_ERROR_Cannot_Save"}};
  CClassErsq* table = CmdModelTable<CClassErsq>();
  T_ERSQ_D rec;
  // No table, nothing changed, or a refused write returns here, and m_read keeps its old baseline.
  if (!CmdEditsToWrite(table, 1, m_read, m_ersq, rec) || !CCmdWrite(*this, kNotSaved).Add(table, rec)) return;
  // The dialog stays open: what it wrote is what the next Apply compares with.
  m_read = m_ersq = rec;
}

// Bypasses OnOK, so Close never writes.
void CAutoErectSeqDlg::OnCloseBtn() { CDialog::OnCancel(); }
