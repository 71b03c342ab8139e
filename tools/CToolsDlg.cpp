/*
 * Runs the attribute tool window, which hosts a building-model page and an analysis-model page and
 * shows the one the current mode asks for. The static self pointer and alive flag follow the
 * latest built window until it is destroyed. A pick in the view moves the highlight keys and shows
 * the picked object on the current page. After any model transaction, the shown page re-reads its
 * object. A hint makes the post page follow the analysis model.
 */
#include "tools/CToolsDlg.h"

#include "afx/CWinApp.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "tools/CToolsPostPage.h"
#include "tools/CToolsPrePage.h"
#include "view/CViewEventController.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CToolsDlg, CDBDlgBase)

BEGIN_MESSAGE_MAP(CToolsDlg, CDBDlgBase)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CToolsDlg* CToolsDlg::m_pMySelf = nullptr;
int CToolsDlg::m_bIsAlive = 0;

namespace {
// Sends synchronously, so the main window handles the command before the caller goes on; with no
// main window nothing is sent.
void SendToMain(UINT id) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, id, 0);
}
}  // namespace

CToolsDlg::CToolsDlg(CWnd* pParent) : CDBDlgBase(IDD_CMD_TOOLS, pParent) {
  m_pMySelf = this;
  m_bIsAlive = 1;
  // Any transaction: the shown page's object again, as the model holds it.
  m_dispatch.AddMirror(CCmdUpdateDispatch::EveryTable{}, [this] {
    if (m_nShownMode == PAGE_PRE && m_pPrePage) m_pPrePage->OnModelChanged();
    if (m_nShownMode == PAGE_POST && m_pPostPage) m_pPostPage->OnModelChanged();
  });
}

// Clears the statics before telling the main window the tool ended, so its handler already sees no
// live window.
CToolsDlg::~CToolsDlg() {
  m_bIsAlive = 0;
  m_pMySelf = nullptr;
  SendToMain(CMD_TOOLS_ENDED);
}

BOOL CToolsDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_nCurMode = GetCurMode();
  // ShowModePage switches the page host only when the current mode differs from this shown mode.
  m_nShownMode = 0;
  m_bIsAlive = 1;
  InitDlg();
  // Connected only after InitDlg, so updates and hints arrive once both pages exist.
  Connect();
  return TRUE;
}

void CToolsDlg::OnDBUpdate(const DB_CDataBase& db) { m_dispatch.Dispatch(db); }

void CToolsDlg::OnHint(LPARAM, CObject*) {
  if (m_nShownMode == PAGE_POST && m_pPostPage) m_pPostPage->FollowAnalysisModel();
}

void CToolsDlg::InitDlg() {
  m_pageHost.SetPlaceHolder(this, IDC_TOOLS_PLACEHOLDER, 0);
  // A fresh window starts with no highlighted point or member.
  I_ModelBase::PONTKEY = 0;
  I_ModelBase::MEMBKEY = 0;
  // Each page is built once; a repeated InitDlg keeps the existing pages and their tabs.
  if (!m_pPrePage) {
    m_pPrePage = new CToolsPrePage(this, nullptr);
    m_pageHost.AddTab(m_pPrePage, "", IDD_CMD_TOOLS_PRE_PAGE, 1, PAGE_PRE);
  }
  if (!m_pPostPage) {
    m_pPostPage = new CToolsPostPage(this, nullptr);
    m_pageHost.AddTab(m_pPostPage, "", IDD_CMD_TOOLS_POST_PAGE, 1, PAGE_POST);
  }
}

int CToolsDlg::GetCurMode() const {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  // A missing document or view counts as false on its side: no document and an ordinary view gives
  // PAGE_PRE.
  if ((doc && doc->IsPostMode()) || (view && view->IsADS3DViewMode())) return PAGE_POST;
  return PAGE_PRE;
}

void CToolsDlg::ShowModePage() {
  m_nCurMode = GetCurMode();
  if (m_nCurMode != m_nShownMode) {
    m_nShownMode = m_nCurMode;
    m_pageHost.ShowTabByID(m_nShownMode);
  }
}

void CToolsDlg::SetInitDataByMenu() {
  ShowModePage();
  m_nCurObjKey = 0;
  if (m_nCurMode == PAGE_PRE && m_pPrePage) m_pPrePage->SetInitDataByMenu();
  if (m_nCurMode == PAGE_POST && m_pPostPage) m_pPostPage->SetInitDataByMenu();
}

void CToolsDlg::Data2Dlg(char& type, UINT key) {
  ShowModePage();
  m_nCurObjKey = key;
  if (m_nCurMode == PAGE_PRE && m_pPrePage) m_pPrePage->ShowObjectAttr(type, key);
  if (m_nCurMode == PAGE_POST && m_pPostPage) m_pPostPage->ShowObjectAttr(type, key);
}

void CToolsDlg::RefreshViewHighlight() {
  if (I_ModelBase* view = I_ModelBase::GetCurMySelfST()) {
    view->RefreshHighlight();
    view->Invalidate();
  }
}

BOOL CToolsDlg::ShowsObject(char type, UINT key) const {
  if (m_nCurMode == PAGE_PRE && m_pPrePage)
    return m_pPrePage->GetShownKey() == key && m_pPrePage->GetObjTypeText() == CString(type == 'p' ? "p" : "m");
  // The post page shows members only, so any type but 'm' is never shown there.
  if (m_nCurMode == PAGE_POST && m_pPostPage) return type == 'm' && m_pPostPage->GetShownKey() == key;
  return FALSE;
}

void CToolsDlg::SetSnappedPtData() {
  if (!IsExistSnappedObject()) return;
  char type = 0;
  UINT key = 0;
  if (!GetSnappedObjectKey(type, key)) return;
  // A pick of what the window shows changes nothing; one the highlight names because
  // another window (the query window) moved it there is shown.
  const BOOL highlighted = (type == 'p' && key == I_ModelBase::PONTKEY) || (type == 'm' && key == I_ModelBase::MEMBKEY);
  if (highlighted && ShowsObject(type, key)) return;
  // Without a current view the pick is dropped before the keys change.
  if (!I_ModelBase::GetCurMySelfST()) return;
  SendToMain(CMD_NEW_PICK);
  // A type other than 'p' or 'm' leaves both keys as they were, yet the view is still refreshed
  // and the page still asked to show it.
  if (type == 'p') I_ModelBase::PONTKEY = key, I_ModelBase::MEMBKEY = 0;
  if (type == 'm') I_ModelBase::PONTKEY = 0, I_ModelBase::MEMBKEY = key;
  RefreshViewHighlight();
  Data2Dlg(type, key);
}

int CToolsDlg::CanReceiveSnapEvent() const {
  CViewEventController* ctrl = CViewEventController::Instance();
  I_ViewEventHandlerItem* cur = ctrl ? ctrl->GetCurEventHandlerItem() : nullptr;
  if (!cur) return 0;
  if (cur == static_cast<const I_ViewEventHandlerItem*>(this)) return 1;
  // The mode is read afresh here rather than taken from m_nCurMode, so the edit checked belongs to
  // the page the current mode asks for.
  const int mode = GetCurMode();
  const I_ViewEventHandlerItem* edit = nullptr;
  if (mode == PAGE_PRE && m_pPrePage) edit = m_pPrePage->GetNumberEditHandler();
  if (mode == PAGE_POST && m_pPostPage) edit = m_pPostPage->GetEditHandlerItem();
  return edit && cur == edit ? 1 : 0;
}

void CToolsDlg::OnClose() {
  // The highlight keys stay set; only the view is redrawn before the window goes.
  RefreshViewHighlight();
  DestroyWindow();
}

BOOL CToolsDlg::PreTranslateMessage(MSG* pMsg) {
  // The window's own Esc rule applies while it has a window; the key then goes on as a
  // dialog key (Cancel ends the window).
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_hWnd) {
    // The keys are cleared before the base handles the key, so the cancel that follows finds no
    // highlight left.
    I_ModelBase::PONTKEY = 0;
    I_ModelBase::MEMBKEY = 0;
  }
  return CDlgMove::PreTranslateMessage(pMsg);
}

void CToolsDlg::PostNcDestroy() {
  m_bIsAlive = 0;
  // Disconnected before the base's final step, so no update or hint reaches a window that has
  // ended.
  Disconnect();
  CDBDlgBase::PostNcDestroy();
}
