/*
 * An edit control that fills itself from clicks in the model view. On focus it resets its count
 * and calls Start, becoming the view's current handler. Each left click appends the snapped point
 * or member number, or the pointer's global position. Once m_nCount values are taken, it either
 * asks the parent to run the command or moves focus to m_pNext. Enter is swallowed and reported to
 * m_pEnterWnd instead. SetMouseSnapMode switches on the toolbar snap button its kind needs, and
 * the view controller's snapping reads those buttons.
 */
#include "view/CMouseEdit2.h"

#include "afx/AfxMessageQueue.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CMouseEdit2, CEdit)

UINT CMouseEdit2::WM_MOUSEEDITENTER2 = RegisterWindowMessage("WM_MOUSEEDITENTER2");
UINT CMouseEdit2::WM_LBUTTONDOWN_FROM_MVIEW2 = RegisterWindowMessage("WM_LBUTTONDOWN_FROM_MVIEW2");

BEGIN_MESSAGE_MAP(CMouseEdit2, CEdit)
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {
DB_CDataBase* ModelDB() {
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  CDBDoc* doc = view ? view->GetDocument() : nullptr;
  return doc ? doc->GetModelDB() : nullptr;
}

// The number of a point ('p') or member ('m') of the building model; 0 when unknown.
UINT ObjectNo(char kind, UINT key) {
  DB_CDataBase* db = ModelDB();
  if (!db) return 0;
  if (kind == 'p') {
    auto* pont = db->Table<CClassPont>();
    return pont ? pont->GetPontNoByKey(key) : 0;
  }
  // Any kind other than 'p' is looked up in the member table.
  auto* memb = db->Table<CClassMemb>();
  return memb ? memb->GetMembNoByKey(key) : 0;
}
}  // namespace

CMouseEdit2::CMouseEdit2() = default;

CMouseEdit2::~CMouseEdit2() = default;

void CMouseEdit2::SetMouseSnapMode() {
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  if (!frame) return;
  if (m_nKind == KIND_POINT || m_nKind == KIND_NODE) frame->SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_POINT, TRUE);
  if (m_nKind == KIND_MEMBER || m_nKind == KIND_ELEMENT) frame->SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, TRUE);
}

int CMouseEdit2::PickText(CString& text) const {
  if (m_nKind == KIND_POSITION) {
    double ux, uy, uz, gx, gy, gz;
    if (!GetUcsGcsMousePos(ux, uy, uz, gx, gy, gz)) return 0;
    text.Format("%g, %g, %g", gx, gy, gz);
    // A position counts as three values (x, y, z) toward m_nCount, so a count of 3 is filled by
    // one click.
    return 3;
  }
  char kind = 0;
  UINT key = 0;
  if (!GetSnappedObjectKey(kind, key)) return 0;
  UINT no = 0;
  switch (m_nKind) {
    case KIND_POINT: no = kind == 'p' ? ObjectNo(kind, key) : 0; break;
    case KIND_MEMBER: no = kind == 'm' ? ObjectNo(kind, key) : 0; break;
    // Nodes and elements show the snapped key itself, while points and members show the model's
    // number for that key. A snapped object of the wrong kind, or a number that is not found,
    // gives 0, and nothing is taken.
    case KIND_NODE: no = kind == 'p' ? key : 0; break;
    case KIND_ELEMENT: no = kind == 'm' ? key : 0; break;
    default: break;
  }
  if (!no) return 0;
  text.Format("%u", no);
  return 1;
}

BOOL CMouseEdit2::OnView_LButtonDown() {
  if (GetPauseState() || !m_hWnd) return FALSE;
  CString text;
  const int values = PickText(text);
  if (!values) return FALSE;
  // With m_nCount 3 and point picks, the text goes "12", then "12, 15", then "12, 15, 20". The
  // third click reaches the count, resets m_nTaken and hands on. The next click replaces the text
  // rather than appending to it.
  if (m_nTaken > 0 && m_nTaken < m_nCount) {
    CString old;
    GetWindowText(old);
    text = old + ", " + text;
  } else {
    m_nTaken = 0;
  }
  m_nTaken += values;
  SetWindowText(text);
  // The pick window's handler may destroy this edit, so the handle is kept and checked with
  // IsWindow before members are used again.
  const HWND self = m_hWnd;
  if (m_pPickWnd && m_pPickWnd->m_hWnd) m_pPickWnd->SendMessage(WM_LBUTTONDOWN_FROM_MVIEW2, (WPARAM)GetDlgCtrlID(), 0);
  if (!::IsWindow(self) || m_nTaken < m_nCount) return TRUE;
  m_nTaken = 0;
  if (m_nFlag == 1) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_CMDTOOL_RUN_COMMAND, (WPARAM)GetDlgCtrlID(), 0);
  } else if (m_pNext && m_pNext->m_hWnd) {
    m_pNext->SetFocus();
    m_pNext->SetSel(0, -1);
  }
  return TRUE;
}

void CMouseEdit2::OnSetFocus(CWnd* pOldWnd) {
  CEdit::OnSetFocus(pOldWnd);
  m_nTaken = 0;
  Start();
}

BOOL CMouseEdit2::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && pMsg->wParam == VK_RETURN) {
    m_nTaken = 0;
    if (m_pEnterWnd && m_pEnterWnd->m_hWnd) m_pEnterWnd->SendMessage(WM_MOUSEEDITENTER2, (WPARAM)GetDlgCtrlID(), 0);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(pMsg);
}
