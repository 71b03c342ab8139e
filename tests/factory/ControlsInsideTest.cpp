// Every window the factory opens, and each page it shows, as the user first sees it: every
// control shown lies inside the client area of the dialog that holds it, so that the user
// can read and reach it (a control past the edge is one no user can press).
#include <gtest/gtest.h>

#include <string>

#include "afx/AfxResource.h"
#include "afx/CDialog.h"
#include "tests/factory/FactoryWindows.h"

namespace {

using factory_windows::FactoryWindows;

// A closed combo box: its window holds the dropped list's height too.
constexpr int kClosedComboDlu = 14;

std::string NameOf(int id, const char* prefix) {
  if (const char* name = AfxFindResourceName(id, prefix)) return name;
  return std::to_string(id);
}

// The shown controls of dlg, and of the shown dialogs (pages) among them, that reach past
// their dialog's client area: one line each, "DIALOG CONTROL rect L,T,R,B client W,H".
void Outside(CWnd& dlg, std::string& out) {
  CRect client;
  dlg.GetClientRect(&client);
  const auto* d = dynamic_cast<CDialog*>(&dlg);
  const AFX_DLGTEMPLATE* t = d ? d->FindTemplate() : nullptr;
  const std::string where = t ? NameOf(t->id, "IDD_") : std::string("?");
  for (CWnd* c = dlg.GetWindow(GW_CHILD); c; c = c->GetNextWindow()) {
    if (!(c->GetStyle() & WS_VISIBLE)) continue;
    CRect r;
    c->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    if (c->GetWindowClassName() == "COMBOBOX") r.bottom = std::min(r.bottom, r.top + AfxDluToPixelY(kClosedComboDlu));
    if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom)
      out += where + " " + NameOf(c->GetDlgCtrlID(), "IDC_") + " rect " + std::to_string(r.left) + "," +
             std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + " client " +
             std::to_string(client.right) + "," + std::to_string(client.bottom) + "\n";
    if (dynamic_cast<CDialog*>(c)) Outside(*c, out);
  }
}

class ControlsInside : public FactoryWindows {};

TEST_F(ControlsInside, EveryShownControlLiesInsideItsDialog) {
  for (const Place& p : Places()) {
    SCOPED_TRACE(p.name);
    std::string out;
    p.run(*this, [&](CWnd& w) { Outside(w, out); });
    EXPECT_EQ(out, "");
  }
}

}  // namespace
