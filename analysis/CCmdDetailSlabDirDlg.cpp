#include "analysis/CCmdDetailSlabDirDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "afx/CWinApp.h"
#include "common/CCmdNodeElemMode.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "db/CClassSdir.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CCmdDetailSlabDirDlg, CDBDlgBase)

BEGIN_MESSAGE_MAP(CCmdDetailSlabDirDlg, CDBDlgBase)
  ON_BN_CLICKED(IDC_SDIR_AUTO, &CCmdDetailSlabDirDlg::OnCmdDetailSlabDirType)
  ON_BN_CLICKED(IDC_SDIR_USER, &CCmdDetailSlabDirDlg::OnCmdDetailSlabDirType)
  ON_BN_CLICKED(IDC_SDIR_APPLY, &CCmdDetailSlabDirDlg::OnCmdApply)
  ON_BN_CLICKED(IDC_SDIR_CLOSE, &CCmdDetailSlabDirDlg::OnCmdClose)
  ON_BN_CLICKED(IDC_SDIR_RUN, &CCmdDetailSlabDirDlg::OnCmdRun)
END_MESSAGE_MAP()

CCmdDetailSlabDirDlg::CCmdDetailSlabDirDlg(CWnd* pParent)
    : CDBDlgBase(IDD_CMD_DETAIL_SLAB_DIR, pParent), CCmdNumberFields(this) {}

void CCmdDetailSlabDirDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SDIR_AUTO, m_nMode);
}

BOOL CCmdDetailSlabDirDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  BindEdit(IDC_SDIR_ANGLE, m_dAngle, CCmdNumberRule::Real(0, DB_CRange(), "%g"), CCmdFieldLabel(IDC_SDIR_USER));
  SetCommitId(IDC_SDIR_APPLY);
  ShowEdits();
  Data2Dlg();
  return TRUE;
}

void CCmdDetailSlabDirDlg::EnableAngle() {
  for (int id : {IDC_SDIR_ANGLE, IDC_SDIR_ANGLE_UNIT})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_nMode == 1);
  // Automatic: the disabled edit is read all the same; a text that is no number is passed
  // over (it stands for 0), a number it cannot hold is told.
  const CCmdFieldSays automatic{.policy = {.passesOverNoNumber = true, .readDisabled = true}};
  SetEditSays(IDC_SDIR_ANGLE, m_nMode == 1 ? CCmdFieldSays{} : automatic);
}

void CCmdDetailSlabDirDlg::Data2Dlg() {
  m_nMode = 1;
  UpdateData(FALSE);
  EnableAngle();
}

void CCmdDetailSlabDirDlg::OnCmdDetailSlabDirType() {
  UpdateData(TRUE);
  EnableAngle();
}

BOOL CCmdDetailSlabDirDlg::Dlg2Data(double& dAngle) {
  UpdateData(TRUE);
  EnableAngle();
  if (!ReadEdits()) return FALSE;
  // Automatic: the disabled edit's angle as it shows, 0 for a text that is no number.
  double shown = 0.0;
  dAngle = m_nMode == 1 || PeekEdit(IDC_SDIR_ANGLE, shown) ? m_dAngle : 0.0;
  return TRUE;
}

int CCmdDetailSlabDirDlg::ApplyToSelection() {
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  if (!view) return 0;
  // The angle first: a text its field refuses is told whatever is selected.
  double angle = 0.0;
  if (!Dlg2Data(angle)) return 0;
  // The slabs the view shown selects: in the analysis view, the elements standing for them.
  CUIntArray points, members, slabs;
  CCmdNodeElemMode::GetShownSelection(points, members);
  const auto* memb = CmdModelTable<CClassMemb>(m_pDBDoc);
  int type = 0;
  for (UINT k : members)
    if (memb && memb->GetMembType(k, type) && type == CClassSdir::SLAB_TYPE) slabs.Add(k);
  if (slabs.GetSize() == 0) {
    AfxMessageBox(CmdText("IDS_TM_No_Selected_Member"));
    return 0;
  }
  T_SDIR_D rec;
  rec.Initialize();
  rec.mode = m_nMode;
  rec.angle = angle;
  auto* table = CmdModelTable<CClassSdir>(m_pDBDoc);
  if (!CCmdWrite(*this).Replace(table, slabs, rec)) return 0;
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, CMD_REDRAW, 0);
  return 1;
}

void CCmdDetailSlabDirDlg::OnCmdApply() { ApplyToSelection(); }

void CCmdDetailSlabDirDlg::OnCmdClose() { DestroyWindow(); }

void CCmdDetailSlabDirDlg::OnCmdRun() {
  // The window ends with its object: nothing of it is touched after DestroyWindow.
  CWnd* main = AfxGetMainWnd();
  DestroyWindow();
  if (main) main->PostMessage(WM_COMMAND, CMD_OUTPUT_IN_DIRECTIONS, 0);
}
