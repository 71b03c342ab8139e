/*
 * Gathers the detailed slab settings in m_dasb, which the constructor resets to its defaults.
 * OnInitDialog binds the mesh edit to m_dasb.meshSize and fills the story list. Data2Dlg then
 * copies m_dasb into the check-box members and controls, and the two load rules run after it so
 * their clears win over those defaults. The civil-air-defence rule runs again on each story change
 * and, through OnDBUpdate, after each dispatched update. OnOK reads everything back through
 * Dlg2Data and hands the settings, with the story's key, to the document's module.
 */
#include "analysis/CCmdDetailSlabDlg.h"

#include <cmath>
#include "afx/CDataExchange.h"
#include "afx/CWinApp.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassLcug.h"
#include "db/CClassLdct.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDataDasb.h"
#include "db/CUnitCtrl.h"
#include "frame/CCmdDynModule.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdDetailSlabDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdDetailSlabDlg, CDlgMove)
  ON_CBN_SELCHANGE(IDC_DASB_STORY, &CCmdDetailSlabDlg::OnChangeStoryCmb)
  ON_BN_CLICKED(IDC_DASB_PUNCHING, &CCmdDetailSlabDlg::OnPunchingChk)
END_MESSAGE_MAP()

namespace {

void Enable(CWnd* pDlg, int id, BOOL bEnable) {
  if (CWnd* w = pDlg->GetDlgItem(id)) w->EnableWindow(bEnable);
}

}  // namespace

CCmdDetailSlabDlg::CCmdDetailSlabDlg(CWnd* pParent) : CDlgMove(IDD_CMD_DETAIL_SLAB, pParent), CCmdNumberFields(this) {
  m_dasb.Initialize();
}

void CCmdDetailSlabDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DASB_MESH_UNIT, m_textMeshUnit);
  DDX_Control(pDX, IDC_DASB_MESH, m_editMesh);
  DDX_Control(pDX, IDC_DASB_STORY, m_cobxStor);
  DDX_Check(pDX, IDC_DASB_HORZ_SEISMIC, m_nHorzSeismic);
  DDX_Check(pDX, IDC_DASB_DLLL_DISP, m_nDlLlDisplacement);
  DDX_Check(pDX, IDC_DASB_VERT_SEISMIC, m_nVertSeismic);
  DDX_Check(pDX, IDC_DASB_WIND, m_nWind);
  DDX_Check(pDX, IDC_DASB_CIVIL_AIR, m_nCivilAirDefence);
  DDX_Check(pDX, IDC_DASB_LONG_TERM, m_nLongTermDeflection);
  DDX_Check(pDX, IDC_DASB_PUNCHING, m_nPunchingCheck);
}

BOOL CCmdDetailSlabDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  // The size is shown and typed in the current length unit, which the label names.
  m_textMeshUnit.SetUnitType(UNIT_LENGTH);
  m_editMesh.SetUnitType(UNIT_LENGTH);
  // A mesh size must be above 0; the field reads and shows it in the length unit set on the two
  // lines above.
  BindEdit(IDC_DASB_MESH, m_dasb.meshSize, CCmdNumberRule::Of<T_DASB_D>("meshSize").Within(DB_CRange::Positive()),
           CCmdFieldLabel::Beside());
  // Dead and live load are always included.
  CheckDlgButton(IDC_DASB_DEAD, BST_CHECKED);
  CheckDlgButton(IDC_DASB_LIVE, BST_CHECKED);

  m_cobxStor.SortByModule(TRUE, 0);
  m_cobxStor.ExceptEmptyStory(TRUE, 0);
  m_cobxStor.ExceptBaseStory();
  m_cobxStor.IncludePlanName(TRUE);
  // Index 1 is the second story listed; with one story or none the list keeps its own choice.
  if (m_cobxStor.GetCount() > 1) m_cobxStor.SetCurSel(1);

  // Data2Dlg must come before the two rules: it writes m_dasb's values into the boxes, and the
  // rules then disable and clear the boxes whose loads are not in use.
  Data2Dlg();
  EnableLateralLoads();
  EnableInbangLoads();
  m_input.BindRecord<CClassStor>(IDC_DASB_STORY);
  m_dispatch.Hold(&m_input);
  return TRUE;
}

void CCmdDetailSlabDlg::Data2Dlg() {
  ShowEdits();
  m_nWind = m_dasb.wind;
  m_nHorzSeismic = m_dasb.horzSeismic;
  m_nVertSeismic = m_dasb.vertSeismic;
  m_nCivilAirDefence = m_dasb.civilAirDefence;
  m_nLongTermDeflection = m_dasb.longTermDeflection;
  m_nPunchingCheck = m_dasb.punchingCheck;
  // The displacement box opens clear whatever m_dasb holds.
  m_nDlLlDisplacement = 0;
  m_nDeadLoad = 1;
  m_nLiveLoad = 1;
  UpdateData(FALSE);
  OnPunchingChk();
}

void CCmdDetailSlabDlg::EnableLateralLoads() {
  T_LDCT_D ldct;
  ldct.Initialize();
  if (CClassLdct* table = CmdModelTable<CClassLdct>()) table->Get(ldct);
  // This rule only disables and clears, and it runs only at start, so nothing enables these boxes
  // again.
  if (ldct.wind == 0) {
    Enable(this, IDC_DASB_WIND, FALSE);
    m_nWind = 0;
  }
  if (ldct.seismic == 0) {
    Enable(this, IDC_DASB_HORZ_SEISMIC, FALSE);
    Enable(this, IDC_DASB_VERT_SEISMIC, FALSE);
    m_nHorzSeismic = 0;
    m_nVertSeismic = 0;
  }
  UpdateData(FALSE);
}

void CCmdDetailSlabDlg::EnableInbangLoads() {
  // What the user set in the other boxes stays.
  UpdateData(TRUE);
  T_LCUG_D lcug;
  UINT upper = 0, lower = 0;
  CClassLcug* table = CmdModelTable<CClassLcug>();
  if (!table || !table->Get(lcug)) lcug.Initialize();
  if (table) {
    upper = table->GetUpperInbangSlabStoryKey();
    lower = table->GetLowerInbangSlabStoryKey();
  }
  UINT story = 0;
  if (!m_cobxStor.GetSelectedStor(story)) story = 0;
  // Story 0, which means no choice, never enables the box, even when the table gives no upper or
  // lower key (both left 0). For example, with the load in use, upper 12 and lower 8, story 8
  // enables it, while story 5 disables and clears it.
  const BOOL enable = lcug.flag != 0 && story != 0 && (story == upper || story == lower);
  Enable(this, IDC_DASB_CIVIL_AIR, enable);
  if (!enable) {
    m_nCivilAirDefence = 0;
    UpdateData(FALSE);
  }
}

void CCmdDetailSlabDlg::OnChangeStoryCmb() { EnableInbangLoads(); }

void CCmdDetailSlabDlg::OnPunchingChk() {
  UpdateData(TRUE);
  if (m_nPunchingCheck) {
    m_nDlLlDisplacement = 0;
    Enable(this, IDC_DASB_DLLL_DISP, FALSE);
  } else {
    Enable(this, IDC_DASB_DLLL_DISP, TRUE);
  }
  UpdateData(FALSE);
}

BOOL CCmdDetailSlabDlg::Dlg2Data() {
  // The mesh size is read before UpdateData, so a refused size returns with m_dasb untouched.
  if (!ReadEdits()) return FALSE;
  UpdateData(TRUE);
  m_dasb.wind = m_nWind;
  m_dasb.horzSeismic = m_nHorzSeismic;
  m_dasb.vertSeismic = m_nVertSeismic;
  m_dasb.civilAirDefence = m_nCivilAirDefence;
  m_dasb.dlLlDisplacement = m_nDlLlDisplacement;
  m_dasb.longTermDeflection = m_nLongTermDeflection;
  m_dasb.punchingCheck = m_nPunchingCheck;
  m_dasb.deadLoad = 1;
  m_dasb.liveLoad = 1;
  return TRUE;
}

void CCmdDetailSlabDlg::OnOK() {
  // The controls are read first, the mesh size before anything else; then the story.
  if (!Dlg2Data() || m_input.TellWaiting()) return;
  UINT story = 0;
  // Key 0 counts as no story chosen.
  if (!m_cobxStor.GetSelectedStor(story) || story == 0) {
    RefuseField(IDC_DASB_STORY, CmdText("IDS_CMD_DASB_NO_STORY"));
    return;
  }
  CCmdDynModule* module = GetCmdDynModule();
  // Without the module the dialog stays open with no message.
  if (!module) return;
  CDataDasb dasb;
  dasb.m_nKey = story;
  dasb.m_Data = m_dasb;
  module->SetStoredDasb(dasb);
  // The dialog ends before the command is posted; posting lets the command run after this handler
  // returns.
  CDlgMove::OnOK();
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, CMD_RUN_DETAIL_SLAB, 0);
}
