#include "ui/CInternationalDlg.h"

#include <vector>
#include "db/CDBDoc.h"
#include "db/DBClassIds.h"
#include "db/DBUnitsFollow.h"
#include "ui/CDBUpdateConnector.h"

IMPLEMENT_DYNAMIC(CInternationalDlg, CDialog)

LRESULT CInternationalDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    if (auto* c = dynamic_cast<CDBUpdateConnector*>(this)) c->Connect(GetUpdateDoc());
    CDBDoc* doc = GetUpdateDoc() ? GetUpdateDoc() : CDBDoc::m_pDBDoc;
    if (doc) m_units.ConnectDB(doc->GetModelDB());
  }
  if (message == WM_DESTROY) {
    if (auto* c = dynamic_cast<CDBUpdateConnector*>(this)) c->Disconnect();
    m_units.DisconnectDB();
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CInternationalDlg::CUnitsListener::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UNITS_HINT*>(pHint);
  if (lHint == DB_HINT_UNITS_CHANGED && hint && m_dlg.m_hWnd) m_dlg.OnUnitsChanged(hint->before);
}

namespace {

// The windows below w that follow units by themselves, depth first in z order; a dialog
// below w and what lies under it are left out (it follows on its own).
void Followers(CWnd* w, std::vector<HWND>& out) {
  for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    CWnd* obj = CWnd::FromHandlePermanent(c->m_hWnd);
    if (dynamic_cast<CInternationalDlg*>(obj)) continue;
    if (dynamic_cast<IDBUnitsFollower*>(obj)) out.push_back(c->m_hWnd);
    Followers(c, out);
  }
}

}  // namespace

void CInternationalDlg::OnUnitsChanged(const CUnitCtrl& before) {
  std::vector<HWND> followers;
  Followers(this, followers);
  // A follower may fill its window again: each is found again by its handle.
  for (HWND h : followers)
    if (::IsWindow(h))
      if (auto* f = dynamic_cast<IDBUnitsFollower*>(CWnd::FromHandlePermanent(h))) f->FollowUnits(before);
  if (auto* self = dynamic_cast<IDBUnitsFollower*>(this)) self->FollowUnits(before);
}
