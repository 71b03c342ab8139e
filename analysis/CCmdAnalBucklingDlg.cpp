#include "analysis/CCmdAnalBucklingDlg.h"

#include <algorithm>
#include <iterator>

#include "afx/CWinApp.h"
#include "afx/CSpinButtonCtrl.h"
#include "common/CmdModel.h"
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

}  // namespace

CCmdAnalBucklingDlg::CCmdAnalBucklingDlg(CWnd* pParent)
    : CAnalLoadCaseListDlg(IDD_CMD_ANAL_BUCKLING, pParent, kControls, kColumns, (int)std::size(kColumns), 1.0) {
  m_buck.Initialize();
}

BOOL CCmdAnalBucklingDlg::OnInitDialog() {
  CAnalLoadCaseListDlg::OnInitDialog();
  CClassBuck* table = CmdModelTable<CClassBuck>();
  if (!table || !table->Get(m_buck)) {
    m_buck.Initialize();
    if (CWnd* w = GetDlgItem(IDC_BUCK_REMOVE)) w->EnableWindow(FALSE);
  }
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
  // Never past the last entry, whatever count a record holds.
  const int n = std::clamp(m_buck.count, 0, T_BUCK_D::MAX_ENTRIES);
  std::vector<CAnalLoadEntry> entries;
  for (int i = 0; i < n; ++i) entries.push_back({m_buck.entry[i].lc, m_buck.entry[i].factor, m_buck.entry[i].type});
  SetEntries(entries);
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
  rec.count = (int)m_entries.size();
  for (int i = 0; i < T_BUCK_D::MAX_ENTRIES; ++i) {
    rec.entry[i] = T_BUCK_BASE();
    if (i < rec.count) rec.entry[i] = {m_entries[(size_t)i].lc, m_entries[(size_t)i].factor, m_entries[(size_t)i].type};
  }
  CClassBuck* table = CmdModelTable<CClassBuck>();
  if (!table || !table->Add(rec)) return;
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
