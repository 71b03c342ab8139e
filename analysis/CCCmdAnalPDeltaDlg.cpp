#include "analysis/CCCmdAnalPDeltaDlg.h"

#include <algorithm>
#include <iterator>

#include "afx/AfxMessageBox.h"
#include "afx/CSpinButtonCtrl.h"
#include "common/CmdModel.h"
#include "common/CmdRecordEdits.h"
#include "db/CClassPdel.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateRecord.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCCmdAnalPDeltaDlg, CAnalLoadCaseListDlg)

BEGIN_MESSAGE_MAP(CCCmdAnalPDeltaDlg, CAnalLoadCaseListDlg)
  ON_BN_CLICKED(IDC_PDEL_OK, &CCCmdAnalPDeltaDlg::OnCmdApply)
  ON_BN_CLICKED(IDC_PDEL_CANCEL, &CCCmdAnalPDeltaDlg::OnCmdClose)
  ON_BN_CLICKED(IDC_PDEL_ADD, &CCCmdAnalPDeltaDlg::OnCmdBtnAdd)
  ON_BN_CLICKED(IDC_PDEL_EDIT, &CCCmdAnalPDeltaDlg::OnCmdBtnModify)
  ON_BN_CLICKED(IDC_PDEL_DELETE, &CCCmdAnalPDeltaDlg::OnCmdBtnDelete)
  ON_BN_CLICKED(IDC_PDEL_REMOVE, &CCCmdAnalPDeltaDlg::OnCmdRemoveData)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_PDEL_LIST, &CCCmdAnalPDeltaDlg::OnChangedCurrentItem)
END_MESSAGE_MAP()

namespace {

const CAnalLoadCaseListDlg::Column kColumns[] = {{"IDS_CMD_ANAL_loadcase", 90}, {"IDS_CMD_ANAL_scale", 45}};
const CAnalLoadCaseListDlg::Controls kControls = {IDC_PDEL_LC, IDC_PDEL_FACTOR, 0, IDC_PDEL_LIST, IDC_PDEL_ADD};
// What the iteration count's spin steps through; a count typed beyond is stored as typed.
constexpr int kIterSpinLow = 1, kIterSpinHigh = 100;

// The record with these entries in its list.
T_PDEL_D WithEntries(T_PDEL_D rec, const std::vector<CAnalLoadEntry>& entries) {
  rec.count = (int)entries.size();
  for (int i = 0; i < T_PDEL_D::MAX_ENTRIES; ++i) {
    rec.entry[i] = T_PDEL_BASE();
    if (i < rec.count) rec.entry[i] = {entries[(size_t)i].lc, entries[(size_t)i].factor};
  }
  return rec;
}

std::vector<CAnalLoadEntry> EntriesOf(const T_PDEL_D& rec) {
  std::vector<CAnalLoadEntry> entries;
  const int n = std::clamp(rec.count, 0, T_PDEL_D::MAX_ENTRIES);
  for (int i = 0; i < n; ++i) entries.push_back({rec.entry[i].lc, rec.entry[i].factor, 0});
  return entries;
}

}  // namespace

CCCmdAnalPDeltaDlg::CCCmdAnalPDeltaDlg(CWnd* pParent)
    : CAnalLoadCaseListDlg(IDD_CMD_ANAL_PDELTA, pParent, kControls, kColumns, (int)std::size(kColumns), 0.0) {
  m_pdel.Initialize();
  // After the load cases: the record added or changed shows the dialog's parameters and
  // entries again (its deletion leaves them), all but what the user typed and has not
  // stored: an edit changed keeps its text, the list its selected row and the input
  // controls theirs.
  m_dispatch.AddMirror(
      {CClassPdel::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& e) {
        m_bPdelWritten = m_bPdelWritten || e.m_nCode == CClassPdel::UR_PDEL_ADD || e.m_nCode == CClassPdel::UR_PDEL_MFD;
      },
      [this] {
        if (!m_bPdelWritten) return;
        m_bPdelWritten = FALSE;
        // The record as stored now where the user changed nothing: the parameters not
        // typed over, the entries of the list the user did not add, edit or delete.
        T_PDEL_D now;
        CClassPdel* table = CmdModelTable<CClassPdel>();
        if (table && table->Get(now)) {
          SetEntries(EntriesOf(CmdLayEdits(WithEntries(m_read, GetReadEntries()), WithEntries(m_read, m_entries), now)));
          SetReadEntries(EntriesOf(now));
          m_pdel = m_read = now;
        }
        ShowParameters();
        ShowItemsAgain();
      });
}

BOOL CCCmdAnalPDeltaDlg::OnInitDialog() {
  CAnalLoadCaseListDlg::OnInitDialog();
  CClassPdel* table = CmdModelTable<CClassPdel>();
  if (!table || !table->Get(m_pdel)) {
    m_pdel.Initialize();
    if (CWnd* w = GetDlgItem(IDC_PDEL_REMOVE)) w->EnableWindow(FALSE);
  }
  m_read = m_pdel;
  // The parameters OK reads first (the factor edit, bound by the list, is Add's).
  SetCommitId(IDC_PDEL_OK);
  BindEdit(IDC_PDEL_ITER, m_pdel, "iterCount", CCmdFieldLabel::Beside());
  BindEdit(IDC_PDEL_TOL, m_pdel, "tol", CCmdFieldLabel::Beside(), "%g");
  ShowParameters();
  if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PDEL_ITER_SPIN)))
    spin->SetRange32(kIterSpinLow, kIterSpinHigh);
  SetEntries(EntriesOf(m_pdel));
  SetReadEntries(EntriesOf(m_pdel));
  InitLoadList();
  for (int id : {IDC_PDEL_ITER, IDC_PDEL_TOL}) m_input.BindNumber(id);
  return TRUE;
}

void CCCmdAnalPDeltaDlg::ShowParameters() {
  for (int id : {IDC_PDEL_ITER, IDC_PDEL_TOL}) ShowEdit(id);
}

void CCCmdAnalPDeltaDlg::OnCmdApply() {
  if (!ReadEdits()) return;
  // The record as stored now with what the user changed laid over it (the list's entries by
  // the load cases they name); nothing changed: nothing written.
  const T_PDEL_D edited = WithEntries(m_pdel, m_entries);
  CClassPdel* table = CmdModelTable<CClassPdel>();
  m_pdel = edited;
  T_PDEL_D rec;
  if (table && CmdEditsToWrite(table, 1, WithEntries(m_read, GetReadEntries()), edited, rec) && !table->Add(rec)) return;
  CDialog::OnOK();
}

void CCCmdAnalPDeltaDlg::OnCmdClose() { CDialog::OnCancel(); }

void CCCmdAnalPDeltaDlg::OnCmdRemoveData() {
  CClassPdel* table = CmdModelTable<CClassPdel>();
  if (table && table->Del()) CDialog::OnOK();
}

