/*
 * Makes an application the process's current one. The constructor saves the previous current
 * pointer and global hooks, and the destructor puts them back, so applications nest like a stack.
 * The static hooks forward to whichever application is current. With none current, the string hook
 * gives back the key itself and the other hooks do nothing.
 */
#include "host/CHostApp.h"

#include "db/CModeler2.h"
#include "db/DBClassIds.h"
#include "ui/CMsgDll.h"
#include "view/I_ModelBase.h"

CHostApp* CHostApp::s_pCurrent = nullptr;
CHostApp::VIEW_CHANGED_HANDLER CHostApp::s_pfnViewChanged = nullptr;

namespace {
}  // namespace

CHostApp::CHostApp() : CWinApp("cmdhost") {
  m_strings.LoadBuiltIn();
  AfxClearMessageLog();
  AfxDiscardQueuedMessages();
  AfxClearScriptQueue();
  CModeler2::Instance()->ClearRequests();
  I_ModelBase::PONTKEY = I_ModelBase::MEMBKEY = 0;
  // These must be saved before s_pCurrent and the hooks are replaced, or the destructor would
  // restore this application's own hooks.
  m_pPrevious = s_pCurrent;
  m_pfnPrevLoadStr = CMsgDll::pfuncLoadStr;
  m_pfnPrevMsgOut = CMsgDll::pfuncMsgOut;
  s_pCurrent = this;
  CMsgDll::pfuncLoadStr = &CHostApp::LoadStrHook;
  CMsgDll::pfuncMsgOut = &CHostApp::MsgOutHook;
  m_pfnPrevBoxHook = AfxSetMessageBoxHook(&CHostApp::MessageBoxHook);
  m_pfnPrevViewsHook = CDBDoc::SetViewsHook(&CHostApp::ViewsHook);
  m_mainWnd.CreateMain();
  m_pMainWnd = &m_mainWnd;
}

CHostApp::~CHostApp() {
  m_pMainWnd = nullptr;
  m_mainWnd.DestroyWindow();
  // Restores only while this application is still current. If a later one is still current, its
  // hooks stay in place.
  if (s_pCurrent == this) {
    s_pCurrent = m_pPrevious;
    CMsgDll::pfuncLoadStr = m_pfnPrevLoadStr;
    CMsgDll::pfuncMsgOut = m_pfnPrevMsgOut;
    AfxSetMessageBoxHook(m_pfnPrevBoxHook);
    CDBDoc::SetViewsHook(m_pfnPrevViewsHook);
  }
}

void CHostApp::SetOutput(std::ostream* out) {
  m_pOut = out;
  m_mainWnd.SetOutput(out);
  m_messages.SetOutput(out);
}

const char* CHostApp::LoadStrHook(const char* key, int) {
  // With no application, the key stands as its own text, and a null key gives "".
  return s_pCurrent ? s_pCurrent->LoadStr(key) : (key ? key : "");
}

void CHostApp::MsgOutHook(const char* line) {
  if (s_pCurrent) s_pCurrent->MsgOut(line ? line : "");
}

void CHostApp::MessageBoxHook(const AFX_MESSAGE_RECORD& rec) {
  if (s_pCurrent) s_pCurrent->m_messages.AddBox(rec.text, rec.style);
}

void CHostApp::ViewsHook(CDBDoc*, CView*, LPARAM lHint, CObject*) {
  if (!s_pCurrent) return;
  s_pCurrent->m_viewHints.push_back(lHint);
  if (s_pCurrent->m_pOut) *s_pCurrent->m_pOut << "views hint " << (long long)lHint << "\n";
  // The view-changed handler is process-wide. The destructor does not reset it, so it outlives the
  // application that installed it.
  if (lHint == DB_HINT_VIEW_CHANGED && s_pfnViewChanged) s_pfnViewChanged();
}

CHostApp::VIEW_CHANGED_HANDLER CHostApp::SetViewChangedHandler(VIEW_CHANGED_HANDLER pfn) {
  VIEW_CHANGED_HANDLER prev = s_pfnViewChanged;
  s_pfnViewChanged = pfn;
  // Returning the previous handler lets a caller put it back when it is done.
  return prev;
}
