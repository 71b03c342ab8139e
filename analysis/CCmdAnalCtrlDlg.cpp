#include "analysis/CCmdAnalCtrlDlg.h"

#include <utility>
#include <vector>
#include "afx/CSpinButtonCtrl.h"
#include "afx/CWinApp.h"
#include "analysis/CCCmdAnalPDeltaDlg.h"
#include "analysis/CCmdAnalEigvDlg.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdAnalCtrlDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdAnalCtrlDlg, CDlgChild)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_MFSG, IDC_ACTL_MULTI_CPU, &CCmdAnalCtrlDlg::OnUserClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_MEM_AUTO, IDC_ACTL_MEM_AUTO, &CCmdAnalCtrlDlg::OnUserClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_MEM_USER, IDC_ACTL_MEM_USER, &CCmdAnalCtrlDlg::OnUserClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_EIGEN, IDC_ACTL_EIGEN, &CCmdAnalCtrlDlg::OnUserClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_PDELTA, IDC_ACTL_PDELTA, &CCmdAnalCtrlDlg::OnUserClick)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ACTL_HISTORY, IDC_ACTL_HISTORY, &CCmdAnalCtrlDlg::OnUserClick)
  ON_BN_CLICKED(IDC_ACTL_EIGEN_BTN, &CCmdAnalCtrlDlg::OnCmdEigenBtn)
  ON_BN_CLICKED(IDC_ACTL_PDELTA_BTN, &CCmdAnalCtrlDlg::OnCmdPdeltaBtn)
  ON_BN_CLICKED(IDC_ACTL_HISTORY_BTN, &CCmdAnalCtrlDlg::OnCmdTimeBtn)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCmdTimeHistory = 33158;
// What the spins of the CPU count and the memory size step through; a typed value beyond
// them is stored as typed.
constexpr int kSpinLow = 0, kSpinHigh = 1000;
// Both counts take the whole part of a typed number, and are read and stored also while
// their edits are disabled.
const CCmdFieldSays kCountSays{.policy = {.truncates = true, .readDisabled = true}};

// A check box and the field it shows, with the "..." button it enables.
struct Switch {
  UINT check, button;
  int T_ACTL_D::*field;
};
const Switch kSwitches[] = {
    {IDC_ACTL_EIGEN, IDC_ACTL_EIGEN_BTN, &T_ACTL_D::eigen},
    {IDC_ACTL_PDELTA, IDC_ACTL_PDELTA_BTN, &T_ACTL_D::pdelta},
    {IDC_ACTL_HISTORY, IDC_ACTL_HISTORY_BTN, &T_ACTL_D::history},
};

// A pair of radios for the values 0 and 1 of a field.
struct RadioPair {
  UINT first, second;
  int T_ACTL_D::*field;
};
const RadioPair kRadios[] = {
    {IDC_ACTL_MFSG, IDC_ACTL_SKYLINE, &T_ACTL_D::solver},
    {IDC_ACTL_MEM_AUTO, IDC_ACTL_MEM_USER, &T_ACTL_D::memMode},
};

}  // namespace

CCmdAnalCtrlDlg::CCmdAnalCtrlDlg(CWnd* pParent) : CDlgChild(IDD_CMD_ANAL_CTRL_PAGE, pParent), CCmdNumberFields(this) {}

BOOL CCmdAnalCtrlDlg::OnInitDialog() {
  CDlgChild::OnInitDialog();
  for (UINT id : {IDC_ACTL_CPU_SPIN, IDC_ACTL_MEM_SPIN})
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id))) spin->SetRange32(kSpinLow, kSpinHigh);
  Data2Dlg();
  return TRUE;
}

BOOL CCmdAnalCtrlDlg::Data2Dlg() {
  if (!m_pActl || !m_hWnd) return TRUE;
  if (m_pBound != m_pActl) {
    m_pBound = m_pActl;
    BindEdit(IDC_ACTL_CPU, m_pActl->cpuCount, CCmdNumberRule::Of<T_ACTL_D>("cpuCount").Says(kCountSays),
             IDC_ACTL_CPU_LABEL);
    // The memory size is named by its box ("内存"); the label beside it is its unit.
    BindEdit(IDC_ACTL_MEM, m_pActl->memSize, CCmdNumberRule::Of<T_ACTL_D>("memSize").Says(kCountSays),
             CCmdFieldLabel::Text("内存"));
  }
  m_userSet.clear();
  const T_ACTL_D& r = *m_pActl;
  for (const RadioPair& p : kRadios) {
    CheckDlgButton(p.first, r.*p.field == 0 ? 1 : 0);
    CheckDlgButton(p.second, r.*p.field == 1 ? 1 : 0);
  }
  CheckDlgButton(IDC_ACTL_MULTI_CPU, r.multiCpu);
  ShowEdits();
  for (const Switch& s : kSwitches) CheckDlgButton(s.check, r.*s.field);
  ChangeDlgCtrls();
  return TRUE;
}

BOOL CCmdAnalCtrlDlg::Dlg2Data() {
  if (!m_pActl || !m_hWnd) return TRUE;
  // The counts first, all or nothing (a disabled edit too).
  if (!ReadEdits()) return FALSE;
  T_ACTL_D& r = *m_pActl;
  for (const RadioPair& p : kRadios) {
    if (IsDlgButtonChecked(p.first) == 1) r.*p.field = 0;
    if (IsDlgButtonChecked(p.second) == 1) r.*p.field = 1;
  }
  r.multiCpu = IsDlgButtonChecked(IDC_ACTL_MULTI_CPU) == 1 ? 1 : 0;
  for (const Switch& s : kSwitches) r.*s.field = IsDlgButtonChecked(s.check) == 1 ? 1 : 0;
  return TRUE;
}

void CCmdAnalCtrlDlg::OnUserClick(UINT nID) {
  m_userSet.insert(nID);
  ChangeDlgCtrls();
}

void CCmdAnalCtrlDlg::Follow(const T_ACTL_D& /*shown*/, const T_ACTL_D& now) {
  if (!m_pActl) return;
  T_ACTL_D& r = *m_pActl;
  const T_ACTL_D edited = r;
  r = now;
  if (!m_hWnd) return;
  // A control the user changed keeps its state and its field the value the page holds.
  for (const RadioPair& p : kRadios) {
    if (m_userSet.count(p.first) || m_userSet.count(p.second)) {
      r.*p.field = edited.*p.field;
      continue;
    }
    CheckDlgButton(p.first, now.*p.field == 0 ? 1 : 0);
    CheckDlgButton(p.second, now.*p.field == 1 ? 1 : 0);
  }
  struct Check {
    UINT id;
    int T_ACTL_D::*field;
  };
  std::vector<Check> checks{{IDC_ACTL_MULTI_CPU, &T_ACTL_D::multiCpu}};
  for (const Switch& s : kSwitches) checks.push_back({s.check, s.field});
  for (const Check& c : checks) {
    if (m_userSet.count(c.id)) r.*c.field = edited.*c.field;
    else CheckDlgButton(c.id, now.*c.field);
  }
  for (const auto& [id, field] : {std::pair{IDC_ACTL_CPU, &T_ACTL_D::cpuCount}, {IDC_ACTL_MEM, &T_ACTL_D::memSize}}) {
    if (IsEditChanged(id)) r.*field = edited.*field;
    else ShowEdit(id);
  }
  ChangeDlgCtrls();
}

void CCmdAnalCtrlDlg::ChangeDlgCtrls() {
  const BOOL multi = IsDlgButtonChecked(IDC_ACTL_MULTI_CPU) == 1;
  for (UINT id : {IDC_ACTL_CPU_LABEL, IDC_ACTL_CPU, IDC_ACTL_CPU_SPIN})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(multi);
  const BOOL user = IsDlgButtonChecked(IDC_ACTL_MEM_USER) == 1;
  for (UINT id : {IDC_ACTL_MEM, IDC_ACTL_MEM_SPIN, IDC_ACTL_MEM_LABEL})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(user);
  for (const Switch& s : kSwitches)
    if (CWnd* w = GetDlgItem(s.button)) w->EnableWindow(IsDlgButtonChecked(s.check) == 1);
}

void CCmdAnalCtrlDlg::OnCmdEigenBtn() {
  CCmdAnalEigvDlg dlg;
  dlg.SetInitPos(1, 24, 24);
  dlg.DoModal();
}

void CCmdAnalCtrlDlg::OnCmdPdeltaBtn() {
  CCCmdAnalPDeltaDlg dlg;
  dlg.SetInitPos(1, 24, 24);
  dlg.DoModal();
}

void CCmdAnalCtrlDlg::OnCmdTimeBtn() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, kCmdTimeHistory, 0);
}
