/*
 * A tab page that edits the design code, the three earthquake levels, the all-members box and four
 * target sliders of the T_PFCT_D set by SetRecord. Data2Dlg shows the record and Dlg2Data writes
 * the controls back, also from OnDestroy. The Apply rules then show, hide and enable groups: the
 * tall-building code hides the seismic group and shows the note, the all-members box enables the
 * seismic group, and each earthquake slider needs its level checked. Updates to the CClassPfct
 * table reach FollowRecord, which first lets the owning dialog merge the record.
 */
#include "analysis/CCmdPFLevelCtrlGlobalDlg.h"

#include "afx/CDataExchange.h"
#include "afx/CScrollBar.h"
#include "common/CmdText.h"
#include "db/CClassPfct.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCmdPFLevelCtrlGlobalDlg, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPFLevelCtrlGlobalDlg, CDlgChild)
  ON_WM_DESTROY()
  ON_WM_HSCROLL()
  ON_BN_CLICKED(IDC_PF_CODE_SEISMIC, &CCmdPFLevelCtrlGlobalDlg::OnCodeRadio)
  ON_BN_CLICKED(IDC_PF_CODE_TALL, &CCmdPFLevelCtrlGlobalDlg::OnCodeRadio)
  ON_BN_CLICKED(IDC_PF_ALL_MEMB, &CCmdPFLevelCtrlGlobalDlg::OnAllMemb)
  ON_BN_CLICKED(IDC_PF_FREQ, &CCmdPFLevelCtrlGlobalDlg::OnEarthquake)
  ON_BN_CLICKED(IDC_PF_MOD, &CCmdPFLevelCtrlGlobalDlg::OnEarthquake)
  ON_BN_CLICKED(IDC_PF_RARE, &CCmdPFLevelCtrlGlobalDlg::OnEarthquake)
END_MESSAGE_MAP()

namespace {
// Slider i and check box i belong to the same earthquake level; slider 3 is the tall-building
// target.
const UINT kSliders[4] = {IDC_PF_FREQ_SLIDER, IDC_PF_MOD_SLIDER, IDC_PF_RARE_SLIDER, IDC_PF_TALL_SLIDER};
const UINT kQuakes[3] = {IDC_PF_FREQ, IDC_PF_MOD, IDC_PF_RARE};
// Indexed by the tall-building slider's position, 0 to 3.
const char* const kDescriptions[4] = {"IDS_CMD_PF_GOGYU_DESC_LV_A", "IDS_CMD_PF_GOGYU_DESC_LV_B",
                                      "IDS_CMD_PF_GOGYU_DESC_LV_C", "IDS_CMD_PF_GOGYU_DESC_LV_D"};
}  // namespace

CCmdPFLevelCtrlGlobalDlg::CCmdPFLevelCtrlGlobalDlg(CWnd* pParent) : CDlgChild(IDD_CMD_PF_GLOBAL, pParent) {
  for (UINT id : {IDC_PF_CODE_SEISMIC, IDC_PF_CODE_TALL}) m_aCodeIDs.Add(id);
  for (UINT id : {IDC_PF_TARGET1, IDC_PF_TARGET2, IDC_PF_TARGET3, IDC_PF_TARGET4, IDC_PF_FREQ, IDC_PF_MOD, IDC_PF_RARE,
                  IDC_PF_FREQ_SLIDER, IDC_PF_MOD_SLIDER, IDC_PF_RARE_SLIDER})
    m_aSeismicIDs.Add(id);
  for (UINT id : {IDC_PF_TALL_LABEL, IDC_PF_TALL_SLIDER, IDC_PF_TALL_A, IDC_PF_TALL_B, IDC_PF_TALL_C, IDC_PF_TALL_D,
                  IDC_PF_TALL_DESC})
    m_aTallIDs.Add(id);
  m_aNoteIDs.Add(IDC_PF_TALL_NOTE);
  m_dispatch.Hold(&m_input);
  m_dispatch.AddMirror({CClassPfct::m_nClassID}, [this] { FollowRecord(); });
}

void CCmdPFLevelCtrlGlobalDlg::FollowRecord() {
  // The owner merges first, so m_pRec already holds the stored record with the user's changes when
  // Data2Dlg reads it.
  if (m_follow) m_follow();
  BOOL moved[4];
  int pos[4];
  for (int i = 0; i < 4; ++i) {
    pos[i] = m_slider[i].GetPos();
    // A slider counts as moved when it differs from what Data2Dlg last showed. For example, a
    // slider shown at 2 and dragged to 3 stays at 3 when the stored value becomes 1, while an
    // untouched slider at 2 shows 1.
    moved[i] = pos[i] != m_shownPos[i];
  }
  Data2Dlg();
  for (int i = 0; i < 4; ++i)
    if (moved[i]) m_slider[i].SetPos(pos[i]);
  ApplyDescription();
  ApplyCodeRule();
  ApplyAllMembRule();
}

void CCmdPFLevelCtrlGlobalDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, (int)kSliders[i], m_slider[i]);
}

BOOL CCmdPFLevelCtrlGlobalDlg::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  // Four positions, one for each description.
  for (CSliderCtrl& s : m_slider) s.SetRange(0, 3);
  auto left = [this](UINT id) {
    CRect r;
    GetDlgItem((int)id)->GetWindowRect(&r);
    return r.left;
  };
  // Shifts the tall-building group left by the gap between its slider and the frequent-earthquake
  // slider, placing it in that column, then hides it.
  CDlgUtil::CtrlMoveDistX(this, m_aTallIDs, -(left(IDC_PF_TALL_SLIDER) - left(IDC_PF_FREQ_SLIDER)));
  CDlgUtil::CtrlShowHide(this, m_aTallIDs, FALSE);
  // The note moves into the all-members box's column, taking its place under the tall-building
  // code.
  CDlgUtil::CtrlMoveDistX(this, m_aNoteIDs, -(left(IDC_PF_TALL_NOTE) - left(IDC_PF_ALL_MEMB)));
  CDlgUtil::CtrlShowHide(this, m_aNoteIDs, FALSE);
  Data2Dlg();
  ApplyCodeRule();
  ApplyAllMembRule();
  for (UINT id : {IDC_PF_CODE_SEISMIC, IDC_PF_CODE_TALL, IDC_PF_FREQ, IDC_PF_MOD, IDC_PF_RARE, IDC_PF_ALL_MEMB})
    m_input.BindCheck((int)id);
  // Once the input puts back the bound check boxes, the rules run again to match them.
  m_input.SetAfterPut([this] {
    ApplyCodeRule();
    ApplyAllMembRule();
  });
  return FALSE;
}

void CCmdPFLevelCtrlGlobalDlg::Data2Dlg() {
  if (!m_pRec) return;
  CDlgUtil::CtrlRadioSetCheck(this, m_aCodeIDs, m_pRec->code);
  const int quakes[3] = {m_pRec->freq, m_pRec->mod, m_pRec->rare};
  for (int i = 0; i < 3; ++i) CheckDlgButton((int)kQuakes[i], quakes[i] ? 1 : 0);
  CheckDlgButton(IDC_PF_ALL_MEMB, m_pRec->allMemb ? 1 : 0);
  const int targets[4] = {m_pRec->freqTarget, m_pRec->modTarget, m_pRec->rareTarget, m_pRec->tallTarget};
  // m_shownPos keeps what was shown, the baseline for FollowRecord's moved test.
  for (int i = 0; i < 4; ++i) m_slider[i].SetPos(m_shownPos[i] = targets[i]);
  ApplyDescription();
}

void CCmdPFLevelCtrlGlobalDlg::ApplyCodeRule() {
  // Only radio index 1, the tall-building code, hides the seismic group; any other index shows it.
  const BOOL bSeismic = CDlgUtil::CtrlRadioGetCheck(this, m_aCodeIDs) != 1;
  CDlgUtil::CtrlShowHide(this, m_aSeismicIDs, bSeismic);
  CDlgUtil::CtrlShowHide(this, {IDC_PF_ALL_MEMB, IDC_PF_TARGET_BOX}, bSeismic);
  CDlgUtil::CtrlShowHide(this, m_aNoteIDs, !bSeismic);
  CDlgUtil::CtrlShowHide(this, m_aTallIDs, FALSE);
}

void CCmdPFLevelCtrlGlobalDlg::ApplyAllMembRule() {
  CDlgUtil::CtrlEnableDisable(this, m_aSeismicIDs, IsDlgButtonChecked(IDC_PF_ALL_MEMB) != 0);
  // Enabling the whole group would also enable sliders whose level is clear, so the slider rule
  // runs next to disable them.
  ApplySliderRule();
}

void CCmdPFLevelCtrlGlobalDlg::ApplySliderRule() {
  const BOOL bAll = IsDlgButtonChecked(IDC_PF_ALL_MEMB) != 0;
  for (int i = 0; i < 3; ++i) m_slider[i].EnableWindow(bAll && IsDlgButtonChecked((int)kQuakes[i]));
}

void CCmdPFLevelCtrlGlobalDlg::ApplyDescription() {
  const int pos = m_slider[3].GetPos();
  // A position outside 0 to 3 leaves the text as it was.
  if (pos >= 0 && pos < 4) SetDlgItemText(IDC_PF_TALL_DESC, CmdText(kDescriptions[pos]));
}

void CCmdPFLevelCtrlGlobalDlg::OnCodeRadio() { ApplyCodeRule(); }
void CCmdPFLevelCtrlGlobalDlg::OnAllMemb() { ApplyAllMembRule(); }
void CCmdPFLevelCtrlGlobalDlg::OnEarthquake() { ApplySliderRule(); }

void CCmdPFLevelCtrlGlobalDlg::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
  // The tall-building slider lets go of the mouse: its description follows.
  if (nSBCode == TB_ENDTRACK && pScrollBar && pScrollBar->m_hWnd == m_slider[3].m_hWnd) ApplyDescription();
}

void CCmdPFLevelCtrlGlobalDlg::Dlg2Data() {
  // A page never created writes nothing, so its fields stay as read.
  if (!m_pRec || !m_hWnd) return;
  // Any radio but index 1 stores code 0.
  m_pRec->code = CDlgUtil::CtrlRadioGetCheck(this, m_aCodeIDs) == 1 ? 1 : 0;
  int* quakes[3] = {&m_pRec->freq, &m_pRec->mod, &m_pRec->rare};
  for (int i = 0; i < 3; ++i) *quakes[i] = IsDlgButtonChecked((int)kQuakes[i]) ? 1 : 0;
  m_pRec->allMemb = IsDlgButtonChecked(IDC_PF_ALL_MEMB) ? 1 : 0;
  int* targets[4] = {&m_pRec->freqTarget, &m_pRec->modTarget, &m_pRec->rareTarget, &m_pRec->tallTarget};
  for (int i = 0; i < 4; ++i) *targets[i] = m_slider[i].GetPos();
}

void CCmdPFLevelCtrlGlobalDlg::OnDestroy() {
  // Writes the page into the record while its controls still exist.
  Dlg2Data();
  CDlgChild::OnDestroy();
}
