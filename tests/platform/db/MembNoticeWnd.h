// A window that records the attribute control's notices (WM_MEMBDATACTRL_CHANGED), in
// the order sent, as the codes of the changed data.
#pragma once
#include <vector>
#include "afx/CWnd.h"
#include "db/CMembDataCtrl.h"

class MembNoticeWnd : public CWnd {
 public:
  std::vector<int> codes;
  // Creates the window and makes it the control's receiver; false when the window could
  // not be made.
  bool Attach(CMembDataCtrl& ctrl) {
    if (!CreateEx(0, nullptr, "page", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0)) return false;
    ctrl.Initialize(this);
    return true;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MEMBDATACTRL_CHANGED) {
      codes.push_back((int)wParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};
