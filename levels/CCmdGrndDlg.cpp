#include "levels/CCmdGrndDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdText.h"
#include "db/CClassGrnd.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdGrndDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdGrndDlg, CDlgMove)
  ON_EN_CHANGE(IDC_CMD_EDIT_STORY_NUM, &CCmdGrndDlg::OnChangeCmdEditStoryNum)
END_MESSAGE_MAP()

CCmdGrndDlg::CCmdGrndDlg(CWnd* pParent) : CDlgMove(IDD_CMD_GRND, pParent), CCmdNumberFields(this) {
  m_grnd.Initialize();
  m_mctl.Initialize();
}

CCmdGrndDlg::Tables CCmdGrndDlg::GetTables() {
  Tables t;
  t.grnd = CmdModelTable<CClassGrnd>();
  t.mctl = CmdModelTable<CClassMctl>();
  t.stor = CmdModelTable<CClassStor>();
  return t;
}

int CCmdGrndDlg::GetMaxBasement() {
  Tables t = GetTables();
  return t.stor ? t.stor->GetCountWithoutBase(CClassMdul::MAIN_TOWER) : 0;
}

void CCmdGrndDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CMD_EDIT_STORY_NUM, m_editStoryNum);
  DDX_Control(pDX, IDC_CMD_EDIT_RELEASE_NUM, m_editReleaseNum);
  DDX_Control(pDX, IDC_CMD_TEXT_GL_UNIT, m_textGLUnit);
}

BOOL CCmdGrndDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  InitCtrl();
  Data2Dlg();
  m_bInitializing = FALSE;
  return TRUE;
}

void CCmdGrndDlg::InitCtrl() {
  m_textGLUnit.SetUnitType(UNIT_LENGTH);
  // The number fields, in the order OK reads them. The released count's own limit, the
  // basement count, is a rule between two records: the tables'.
  const DB_CRange counts = DB_CRange::Closed(0, GetMaxBasement());
  BindEdit(IDC_CMD_EDIT_STORY_NUM, m_grnd.basementCount, CCmdNumberRule::Of<T_GRND_D>("basementCount").Within(counts),
           CCmdFieldLabel::Beside());
  BindEdit(IDC_CMD_EDIT_GL, m_grnd, "groundLevel", CCmdFieldLabel::Beside());
  BindEdit(IDC_CMD_EDIT_RELEASE_NUM, m_mctl.releasedBasementStories,
           CCmdNumberRule::Of<T_MCTL_D>("releasedBasementStories").Within(counts), CCmdFieldLabel::Beside());
}

void CCmdGrndDlg::Data2Dlg() {
  Tables t = GetTables();
  if (!t.grnd || !t.mctl || !t.stor) return;
  // A model without a basement record shows the library's defaults; the first OK that
  // changes them writes the record.
  m_grnd.Initialize();
  t.grnd->Get(m_grnd);
  if (!t.mctl->Get(m_mctl)) m_mctl.Initialize();
  m_grndRead = m_grnd;
  m_mctlRead = m_mctl;
  m_editStoryNum.Initialize(IDC_CMD_EDIT_STORY_NUM, this, 0, GetMaxBasement());
  m_editReleaseNum.Initialize(IDC_CMD_EDIT_RELEASE_NUM, this, 0, m_grnd.basementCount);
  ShowEdits();
}

BOOL CCmdGrndDlg::Dlg2Data() {
  Tables t = GetTables();
  if (!t.grnd || !t.mctl) return FALSE;
  return ReadEdits();
}

void CCmdGrndDlg::OnChangeCmdEditStoryNum() {
  if (m_bInitializing) return;
  // Only a basement count its field takes moves the released count.
  double story = 0.0;
  if (!PeekEdit(IDC_CMD_EDIT_STORY_NUM, story)) return;
  const int nStory = (int)story;
  double released = 0.0;
  if (PeekEdit(IDC_CMD_EDIT_RELEASE_NUM, released) && released > nStory) {
    m_mctl.releasedBasementStories = nStory;
    ShowEdit(IDC_CMD_EDIT_RELEASE_NUM);
  }
  // The spin's range only: the edit's text is the user's (or the one just shown).
  if (CSpinButtonCtrl* spin = m_editReleaseNum.GetSpin()) spin->SetRange32(0, nStory);
}

void CCmdGrndDlg::OnOK() {
  if (!Dlg2Data()) return;
  Tables t = GetTables();
  if (!t.grnd) return;
  // The records as stored now, with the user's changes laid over them.
  T_GRND_D grnd;
  T_MCTL_D mctl;
  const BOOL grndChanged = CmdEditsToWrite(t.grnd, 1, m_grndRead, m_grnd, grnd);
  const BOOL mctlChanged = CmdEditsToWrite(t.mctl, 1, m_mctlRead, m_mctl, mctl);
  if (!grndChanged && !mctlChanged) {
    EndDialog(IDOK);
    return;
  }
  if (!grndChanged && !t.grnd->Get(grnd)) grnd = m_grnd;
  if (!mctlChanged && !t.mctl->Get(mctl)) mctl = m_mctl;
  // The counts' rules are the tables' (the released basement stories within the basement
  // stories, those within the main tower's stories): a count that breaks one is told in
  // their words, the focus on its edit.
  static const CCmdWriteWord kWords[] = {
      {DB_WRITE_RULE, nullptr, CMD_WRITE_SAID, IDC_CMD_EDIT_RELEASE_NUM, "releasedBasementStories"},
      {DB_WRITE_RULE, nullptr, CMD_WRITE_SAID, IDC_CMD_EDIT_STORY_NUM, "basementCount"},
  };
  if (CCmdWrite(*this, kWords).AddAll(t.grnd, &grnd, &mctl)) EndDialog(IDOK);
}
