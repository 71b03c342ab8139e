/*
 * Keeps a spin control's range, position and buddy handle in its AfxWndState. SetPos32 clamps to
 * the range whichever end is larger, then shows the position in the buddy through AfxSpinShowPos.
 * GetPos32 reads the position back through AfxSpinTakeBuddyPos, so a number typed into a
 * UDS_SETBUDDYINT buddy takes effect when read.
 */
#include "afx/CSpinButtonCtrl.h"

#include <algorithm>

#include "afx/AfxControlProc.h"
#include "afx/AfxWndState.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  AfxWndState* w = State();
  if (!w) return;
  w->rangeMin = nLower;
  w->rangeMax = nUpper;
}

DWORD CSpinButtonCtrl::GetRange() const {
  AfxWndState* w = State();
  // Packs the upper end into the low word and the lower end into the high word, each cut to 16
  // bits.
  return w ? (DWORD)MAKELONG((WORD)w->rangeMax, (WORD)w->rangeMin) : 0;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  AfxWndState* w = State();
  lower = w ? w->rangeMin : 0;
  upper = w ? w->rangeMax : 0;
}

int CSpinButtonCtrl::SetPos32(int nPos) {
  AfxWndState* w = State();
  if (!w) return 0;
  const int old = w->pos;
  // A reversed range (min 10, max 0) still clamps to 0..10, so SetPos32(15) stores 10. The return
  // value is the previous position.
  const int lo = std::min(w->rangeMin, w->rangeMax), hi = std::max(w->rangeMin, w->rangeMax);
  w->pos = std::clamp(nPos, lo, hi);
  AfxSpinShowPos(w);
  return old;
}

int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const {
  AfxWndState* w = State();
  if (lpbError) *lpbError = FALSE;
  if (!w) return 0;
  const bool hasBuddy = (w->style & UDS_SETBUDDYINT) && AfxWnd(w->buddy);
  bool fromBuddy = false;
  const int pos = AfxSpinTakeBuddyPos(w, &fromBuddy);
  // An error is reported only when a live UDS_SETBUDDYINT buddy should have supplied the number
  // and its text was not taken. Without such a buddy, the stored position comes back with no
  // error.
  if (lpbError && hasBuddy && !fromBuddy) *lpbError = TRUE;
  return pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  AfxWndState* w = State();
  if (!w) return nullptr;
  CWnd* old = FromHandle(w->buddy);
  // Only the handle is stored; GetBuddy maps it back with FromHandle on each call.
  w->buddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
  return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  AfxWndState* w = State();
  return w ? FromHandle(w->buddy) : nullptr;
}
