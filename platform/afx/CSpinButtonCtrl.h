// Spin buttons ("msctls_updown32"): a range, a position and a buddy window. UDS_AUTOBUDDY
// in a template takes the control before it as the buddy.
// With UDS_SETBUDDYINT the buddy shows the position: setting the position writes it there
// ("%d", no thousands separators), and the control takes its position back from the
// buddy's text whenever it needs it - GetPos, and a click on an arrow before it steps - so
// a step starts from the number the buddy shows, whoever wrote it. The text counts when it
// is a whole number within the range (blanks around it and ',' separators ignored). Any
// other text - empty, no number, a number with more after it, a number outside the range -
// leaves the control the position it had, as a real up-down control does: GetPos then
// reports the error (lpbError) and a step starts from that kept position.
#pragma once
#include "afx/CWnd.h"

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  CSpinButtonCtrl() = default;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  DWORD GetRange() const;
  void GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int nPos) { return SetPos32(nPos); }
  int SetPos32(int nPos);
  int GetPos() const { return GetPos32(); }
  int GetPos32(BOOL* lpbError = nullptr) const;
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;
  int SetBase(int) { return 10; }
};
