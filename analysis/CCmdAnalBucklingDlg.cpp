#include "analysis/CCmdAnalBucklingDlg.h"

#include <algorithm>
#include <iterator>

#include "afx/CWinApp.h"
#include "afx/CSpinButtonCtrl.h"
#include "common/CmdModel.h"
#include "common/CmdRecordEdits.h"
#include "db/CClassBuck.h"
#include "db/CDBDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdAnalBucklingDlg, CAnalLoadCaseListDlg)

BEGIN_MESSAGE_MAP(CCmdAnalBucklingDlg, CAnalLoadCaseListDlg)
  ON_BN_CLICKED(IDC_BUCK_OK, &CCmdAnalBucklingDlg::OnCmdApply)
  ON_BN_CLICKED(IDC_BUCK_CANCEL, &CCmdAnalBucklingDlg::OnCmdClose)
  ON_BN_CLICKED(IDC_BUCK_LC_BTN, &CCmdAnalBucklingDlg::OnClickLoadCaseBtn)
  ON_BN_CLICKED(IDC_BUCK_ADD, &CCmdAnalBucklingDlg::OnCmdBtnAdd)
  ON_BN_CLICKED(IDC_BUCK_EDIT, &CCmdAnalBucklingDlg::OnCmdBtnModify)
  ON_BN_CLICKED(IDC_BUCK_DELETE, &CCmdAnalBucklingDlg::OnCmdBtnDelete)
  ON_BN_CLICKED(IDC_BUCK_REMOVE, &CCmdAnalBucklingDlg::OnCmdRemoveData)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_BUCK_LIST, &CCmdAnalBucklingDlg::OnChangedCurrentItem)
END_MESSAGE_MAP()

namespace {

const CAnalLoadCaseListDlg::Column kColumns[] = {
    {"IDS_CMD_ANAL_loadcase", 78}, {"IDS_CMD_ANAL_scale", 58}, {"IDS_CMD_ANAL_LoadType", 78}};
const CAnalLoadCaseListDlg::Controls kControls = {IDC_BUCK_LC, IDC_BUCK_FACTOR, IDC_BUCK_VARIABLE, IDC_BUCK_LIST, IDC_BUCK_ADD};
constexpr UINT kCmdLoadCases = 32824;
// What the mode count's spin steps through; a count typed beyond is stored as typed.
constexpr int kModesSpinLow = 0, kModesSpinHigh = 1000;
constexpr int kIterSpinLow = 1, kIterSpinHigh = 100;

// The record with these entries in its list.
T_BUCK_D WithEntries(T_BUCK_D r, const std::vector<CAnalLoadEntry>& entries) {
  r.count = (int)entries.size();
  for (int i = 0; i < T_BUCK_D::MAX_ENTRIES; ++i) {
    r.entry[i] = T_BUCK_BASE();
    if (i < r.count) r.entry[i] = {entries[(size_t)i].lc, entries[(size_t)i].factor, entries[(size_t)i].type};
  }
  return r;
}

std::vector<CAnalLoadEntry> EntriesOf(const T_BUCK_D& r) {
  std::vector<CAnalLoadEntry> entries;
  // Never past the last entry, whatever count a record holds.
  const int n = std::clamp(r.count, 0, T_BUCK_D::MAX_ENTRIES);
  for (int i = 0; i < n; ++i) entries.push_back({r.entry[i].lc, r.entry[i].factor, r.entry[i].type});
  return entries;
}

}  // namespace

CCmdAnalBucklingDlg::CCmdAnalBucklingDlg(CWnd* pParent)
    : CAnalLoadCaseListDlg(IDD_CMD_ANAL_BUCKLING, pParent, kControls, kColumns, (int)std::size(kColumns), 1.0) {
  m_buck.Initialize();
  // After the load cases: the record added or changed elsewhere is shown as stored, all but
  // what the user changed and has not stored (an edit typed in, the sign box clicked, the
  // entries added, edited or deleted, the selected row and the input controls).
  m_dispatch.AddMirror(
      {CClassBuck::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& e) {
        m_bBuckWritten = m_bBuckWritten || e.m_nCode == CClassBuck::UR_BUCK_ADD || e.m_nCode == CClassBuck::UR_BUCK_MFD;
      },
      [this] {
        if (!m_bBuckWritten) return;
        m_bBuckWritten = FALSE;
        T_BUCK_D now;
        CClassBuck* table = CmdModelTable<CClassBuck>();
        if (!table || !table->Get(now)) return;
        SetEntries(EntriesOf(CmdLayEdits(WithEntries(m_read, GetReadEntries()), WithEntries(m_read, m_entries), now)));
        SetReadEntries(EntriesOf(now));
        const BOOL positiveChanged = (IsDlgButtonChecked(IDC_BUCK_POSITIVE) == 1) != (m_read.positive == 1);
        m_buck = m_read = now;
        for (UINT id : {IDC_BUCK_MODES, IDC_BUCK_ITER, IDC_BUCK_TOL})
          if (!IsEditChanged(id)) ShowEdit(id);
        if (!positiveChanged) CheckDlgButton(IDC_BUCK_POSITIVE, now.positive == 1 ? 1 : 0);
        ShowItemsAgain();
      });
}

BOOL CCmdAnalBucklingDlg::OnInitDialog() {
  CAnalLoadCaseListDlg::OnInitDialog();
  CClassBuck* table = CmdModelTable<CClassBuck>();
  if (!table || !table->Get(m_buck)) {
    m_buck.Initialize();
    if (CWnd* w = GetDlgItem(IDC_BUCK_REMOVE)) w->EnableWindow(FALSE);
  }
  m_read = m_buck;
  // The mode count first: the edit OK reads (the factor edit, bound by the list, is Add's).
  SetCommitId(IDC_BUCK_OK);
  BindEdit(IDC_BUCK_MODES, m_buck, "modes", CCmdFieldLabel::Beside());
  BindEdit(IDC_BUCK_ITER, m_buck, "iterCount", CCmdFieldLabel::Beside());
  BindEdit(IDC_BUCK_TOL, m_buck, "tol", CCmdFieldLabel::Beside(), "%g");
  for (UINT id : {IDC_BUCK_MODES, IDC_BUCK_ITER, IDC_BUCK_TOL}) ShowEdit(id);
  struct Spin {
    UINT id;
    int low, high;
  };
  for (const Spin& s : {Spin{IDC_BUCK_MODES_SPIN, kModesSpinLow, kModesSpinHigh},
                        Spin{IDC_BUCK_ITER_SPIN, kIterSpinLow, kIterSpinHigh}})
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(s.id))) spin->SetRange32(s.low, s.high);
  CheckDlgButton(IDC_BUCK_POSITIVE, m_buck.positive == 1 ? 1 : 0);
  SetEntries(EntriesOf(m_buck));
  SetReadEntries(EntriesOf(m_buck));
  InitLoadList();
  for (int id : {IDC_BUCK_MODES, IDC_BUCK_ITER, IDC_BUCK_TOL}) m_input.BindNumber(id);
  m_input.BindCheck(IDC_BUCK_POSITIVE);
  return TRUE;
}

void CCmdAnalBucklingDlg::OnCmdApply() {
  const T_BUCK_D before = m_buck;
  if (!ReadEdits()) return;
  T_BUCK_D rec = m_buck;
  m_buck = before;
  rec.positive = IsDlgButtonChecked(IDC_BUCK_POSITIVE) == 1 ? 1 : 0;
  rec = WithEntries(rec, m_entries);
  CClassBuck* table = CmdModelTable<CClassBuck>();
  if (!table) return;
  // The record as stored now with what the user changed laid over it (the list's entries by
  // the load cases they name); nothing changed: nothing written.
  const T_BUCK_D read = WithEntries(m_read, GetReadEntries());
  T_BUCK_D out;
  if (CmdEditsToWrite(table, 1, read, rec, out) && !table->Add(out)) return;
  m_buck = rec;
  CDialog::OnOK();
}

void CCmdAnalBucklingDlg::OnCmdClose() { CDialog::OnCancel(); }

void CCmdAnalBucklingDlg::OnClickLoadCaseBtn() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, kCmdLoadCases, 0);
}

void CCmdAnalBucklingDlg::OnCmdRemoveData() {
  CClassBuck* table = CmdModelTable<CClassBuck>();
  if (table && table->Del()) CDialog::OnOK();
}
