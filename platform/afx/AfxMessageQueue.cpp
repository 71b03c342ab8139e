/*
 * Keeps one process-wide FIFO of posted messages and the table of registered message names, both
 * created on first use and never destroyed. PostMessage tells the target's CWnd through
 * OnMessagePosted and then appends to the queue. AfxPumpMessages drains the queue front to back
 * through AfxDispatchMessage, which offers each message to PreTranslateMessage up the parent chain
 * before sending it.
 */
#include "afx/AfxMessageQueue.h"

#include <deque>
#include <map>
#include <vector>
#include <string>

#include "afx/AfxWndState.h"
#include "afx/CWnd.h"

namespace {
std::deque<MSG>& Queue() {
  static std::deque<MSG>& q = *new std::deque<MSG>;
  return q;
}
}  // namespace

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A handle with no window state fails. A null handle is queued, but dispatch drops it.
  if (hWnd && !AfxWnd(hWnd)) return FALSE;
  if (hWnd)
    if (CWnd* p = CWnd::FromHandle(hWnd)) p->OnMessagePosted(message, wParam, lParam);
  MSG m;
  m.hwnd = hWnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  Queue().push_back(m);
  return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

int AfxPumpMessages() {
  int n = 0;
  // The queue is re-checked on every pass, so messages posted by handlers are delivered in the
  // same call. Messages for windows that have gone are skipped but still counted. Painting waits
  // until the queue is empty.
  while (!Queue().empty()) {
    MSG m = Queue().front();
    Queue().pop_front();
    ++n;
    if (m.hwnd && !AfxWnd(m.hwnd)) continue;
    AfxDispatchMessage(&m);
  }
  AfxPaintPending();
  return n;
}

int AfxGetQueuedMessageCount() { return (int)Queue().size(); }

void AfxDiscardQueuedMessages() { Queue().clear(); }

int AfxGetQueuedMessage(int index, MSG* out) {
  // out may be null to just test the index.
  if (index < 0 || index >= (int)Queue().size()) return 0;
  if (out) *out = Queue()[(size_t)index];
  return 1;
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
  // The walk stops at a window without WS_CHILD or at an unknown handle. Only windows with a
  // permanent CWnd are offered the message, and the parent is read before the handler runs.
  for (HWND h = pMsg->hwnd; h;) {
    AfxWndState* w = AfxWnd(h);
    if (!w) return FALSE;
    HWND parent = (w->style & WS_CHILD) ? w->parent : nullptr;
    if (CWnd* p = CWnd::FromHandlePermanent(h))
      if (p->PreTranslateMessage(pMsg)) return TRUE;
    h = parent;
  }
  return FALSE;
}

void AfxDispatchMessage(MSG* pMsg) {
  if (!pMsg->hwnd) return;
  if (AfxPreTranslateMessage(pMsg)) return;
  // The window is looked up again because pre-translation may have destroyed it.
  if (AfxWnd(pMsg->hwnd)) SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
}

namespace {
// The registered names by id (from AFX_REGISTERED_MESSAGE_FIRST on) and the ids by name.
struct RegisteredMessages {
  std::map<std::string, UINT> ids;  // names in lower case
  std::vector<std::string> names;   // as first registered
};
RegisteredMessages& Registered() {
  static RegisteredMessages& r = *new RegisteredMessages;
  return r;
}
}  // namespace

UINT RegisterWindowMessage(LPCTSTR lpString) {
  RegisteredMessages& r = Registered();
  // A null or empty name returns 0 and registers nothing.
  if (!lpString || !*lpString) return 0;
  std::string key(lpString);
  // The key is lower-cased, so MyMsg and MYMSG share an id; names keeps the spelling first
  // registered.
  for (char& c : key) c = (char)std::tolower((unsigned char)c);
  auto it = r.ids.find(key);
  if (it != r.ids.end()) return it->second;
  // The third distinct name gets AFX_REGISTERED_MESSAGE_FIRST + 2.
  UINT id = AFX_REGISTERED_MESSAGE_FIRST + (UINT)r.names.size();
  r.ids.emplace(key, id);
  r.names.emplace_back(lpString);
  return id;
}

const char* AfxRegisteredMessageName(UINT id) {
  const RegisteredMessages& r = Registered();
  // The lower bound is checked first, so the unsigned subtraction cannot wrap.
  if (id < AFX_REGISTERED_MESSAGE_FIRST || id - AFX_REGISTERED_MESSAGE_FIRST >= r.names.size()) return nullptr;
  return r.names[id - AFX_REGISTERED_MESSAGE_FIRST].c_str();
}
