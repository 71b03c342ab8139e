/*
 * Builds the story-drift page as two sets of edits in the same place: twelve seismic-code limits
 * and nine tall-building limits. Each edit is a number field bound to drift[i] or tallDrift[i] of
 * the dialog's record and labelled with its row head and earthquake column. OnInitDialog lays the
 * tall set over the seismic one and shows only the set of the record's code at that moment.
 * Data2Dlg and Dlg2Data hand the edits to ShowEdits and ReadEdits. A change to the
 * performance-control class first runs the host's follow callback, then shows the record again.
 */
#include "analysis/CCmdPFLevelCtrlStorDrftDlg.h"

#include "afx/CArray.h"
#include "db/CClassPfct.h"
#include "res/resource.h"
#include "ui/CDlgTabCtrl.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCmdPFLevelCtrlStorDrftDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPFLevelCtrlStorDrftDlg, CDlgChild)
END_MESSAGE_MAP()

// drift[12]: frequent levels 1-4, moderate 1-4, rare 1-4.
const UINT CCmdPFLevelCtrlStorDrftDlg::kSeismicIDs[12] = {
    IDC_PF_D_P1_FREQ, IDC_PF_D_P2_FREQ, IDC_PF_D_P3_FREQ, IDC_PF_D_P4_FREQ,
    IDC_PF_D_P1_MOD,  IDC_PF_D_P2_MOD,  IDC_PF_D_P3_MOD,  IDC_PF_D_P4_MOD,
    IDC_PF_D_P1_RARE, IDC_PF_D_P2_RARE, IDC_PF_D_P3_RARE, IDC_PF_D_P4_RARE};
// tallDrift[9]: level 1 frequent; levels 1-4 moderate; level 2 rare; levels 3-5 rare.
const UINT CCmdPFLevelCtrlStorDrftDlg::kTallIDs[9] = {
    IDC_PF_D_L1_FREQ, IDC_PF_D_L1_MOD,  IDC_PF_D_L2_MOD,  IDC_PF_D_L3_MOD, IDC_PF_D_L4_MOD,
    IDC_PF_D_L2_RARE, IDC_PF_D_L3_RARE, IDC_PF_D_L4_RARE, IDC_PF_D_L5_RARE};

namespace {
// The controls of each group: its edits, their "x" labels, its row heads.
void Group(bool tall, CUIntArray& ids) {
  // Cleared first, so the array holds exactly one group however it arrived.
  ids.RemoveAll();
  if (!tall) {
    for (UINT id : CCmdPFLevelCtrlStorDrftDlg::kSeismicIDs) ids.Add(id);
    // The "x" labels are one run of IDs: the first 12 belong to the seismic edits, and the next 9
    // (offsets 12 to 20) to the tall ones.
    for (UINT id = IDC_PF_D_X_FIRST; id < IDC_PF_D_X_FIRST + 12; ++id) ids.Add(id);
    for (UINT id : {IDC_PF_D_ROW_P1, IDC_PF_D_ROW_P2, IDC_PF_D_ROW_P3, IDC_PF_D_ROW_P4}) ids.Add(id);
  } else {
    for (UINT id : CCmdPFLevelCtrlStorDrftDlg::kTallIDs) ids.Add(id);
    for (UINT id = IDC_PF_D_X_FIRST + 12; id < IDC_PF_D_X_FIRST + 21; ++id) ids.Add(id);
    for (UINT id : {IDC_PF_D_ROW_L1, IDC_PF_D_ROW_L2, IDC_PF_D_ROW_L3, IDC_PF_D_ROW_L4, IDC_PF_D_ROW_L5}) ids.Add(id);
  }
}

// The earthquake of each column, as the page's column heads name them.
const char* const kEarthquakes[] = {"小震", "中震", "大震"};
// The row head and the earthquake (0 frequent, 1 moderate, 2 rare) of each limit.
struct LimitPlace {
  UINT row;
  int quake;
};
const LimitPlace kSeismicPlaces[12] = {
    {IDC_PF_D_ROW_P1, 0}, {IDC_PF_D_ROW_P2, 0}, {IDC_PF_D_ROW_P3, 0}, {IDC_PF_D_ROW_P4, 0},
    {IDC_PF_D_ROW_P1, 1}, {IDC_PF_D_ROW_P2, 1}, {IDC_PF_D_ROW_P3, 1}, {IDC_PF_D_ROW_P4, 1},
    {IDC_PF_D_ROW_P1, 2}, {IDC_PF_D_ROW_P2, 2}, {IDC_PF_D_ROW_P3, 2}, {IDC_PF_D_ROW_P4, 2}};
const LimitPlace kTallPlaces[9] = {{IDC_PF_D_ROW_L1, 0}, {IDC_PF_D_ROW_L1, 1}, {IDC_PF_D_ROW_L2, 1},
                                   {IDC_PF_D_ROW_L3, 1}, {IDC_PF_D_ROW_L4, 1}, {IDC_PF_D_ROW_L2, 2},
                                   {IDC_PF_D_ROW_L3, 2}, {IDC_PF_D_ROW_L4, 2}, {IDC_PF_D_ROW_L5, 2}};
}  // namespace

CCmdPFLevelCtrlStorDrftDlg::CCmdPFLevelCtrlStorDrftDlg(CWnd* pParent)
    : CDlgChild(IDD_CMD_PF_STOR_DRFT, pParent), CCmdNumberFields(this) {
  m_dispatch.Hold(&m_input);
  // m_follow runs before Data2Dlg so the host's record is brought up to the stored one before the
  // edits read it.
  m_dispatch.AddMirror({CClassPfct::m_nClassID}, [this] {
    if (m_follow) m_follow();
    Data2Dlg();
  });
}

BOOL CCmdPFLevelCtrlStorDrftDlg::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  CUIntArray seismic, tall;
  Group(false, seismic);
  Group(true, tall);
  // The tall set is shifted sideways by the gap between the first edits of the two sets. For
  // example, L1_FREQ at screen left 300 and P1_FREQ at 120 move the whole tall set by -180, so
  // both sets share the seismic set's columns.
  CRect a, b;
  GetDlgItem(IDC_PF_D_L1_FREQ)->GetWindowRect(&a);
  GetDlgItem(IDC_PF_D_P1_FREQ)->GetWindowRect(&b);
  CDlgUtil::CtrlMoveDistX(this, tall, -(a.left - b.left));
  if (m_pRec) {
    // For example, i = 5 binds IDC_PF_D_P2_MOD to "drift[5]". Its label is the ROW_P2 text, a
    // space, and the second column head.
    auto bind = [&](UINT id, const char* field, int i, const LimitPlace& at) {
      CString row, path;
      GetDlgItemText((int)at.row, row);
      path.Format("%s[%d]", field, i);
      BindEdit((int)id, *m_pRec, path.c_str(), CCmdFieldLabel::Text(row + " " + kEarthquakes[at.quake]));
    };
    for (int i = 0; i < 12; ++i) bind(kSeismicIDs[i], "drift", i, kSeismicPlaces[i]);
    for (int i = 0; i < 9; ++i) bind(kTallIDs[i], "tallDrift", i, kTallPlaces[i]);
  }
  // The edits are filled from the record before they are bound to m_input.
  Data2Dlg();
  if (m_pRec) {
    for (UINT id : kSeismicIDs) m_input.BindNumber((int)id);
    for (UINT id : kTallIDs) m_input.BindNumber((int)id);
  }
  // Only code 1 shows the tall set. Without a record the seismic set shows, unbound.
  const bool bTall = m_pRec && m_pRec->code == 1;
  CDlgUtil::CtrlShowHide(this, seismic, !bTall);
  CDlgUtil::CtrlShowHide(this, tall, bTall);
  // FALSE tells MFC not to move the focus to the first control.
  return FALSE;
}

void CCmdPFLevelCtrlStorDrftDlg::Data2Dlg() { ShowEdits(); }

// Without a window this answers TRUE and reads nothing. Otherwise it answers what ReadEdits
// decides.
BOOL CCmdPFLevelCtrlStorDrftDlg::Dlg2Data() { return !m_hWnd || ReadEdits(); }

// Brings up the tab whose page is this one, so a refused field can be seen. Without SetTabCtrl it
// does nothing.
void CCmdPFLevelCtrlStorDrftDlg::ShowNumberField(CWnd*) {
  if (!m_pTab) return;
  for (int i = 0; i < m_pTab->GetTabCount(); ++i)
    if (m_pTab->GetTab(i) == this) m_pTab->ShowTab(i);
}
