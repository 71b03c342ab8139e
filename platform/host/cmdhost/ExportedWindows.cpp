// `create NAME [ARG]`: the application (this executable) constructs one of the module's
// exported modeless windows and creates it, as the application does, and prints
// `result 1`, or `result 0` when the window could not be made. The window becomes the
// current dialog. A window of which one lives at a time and is alive already is shown and
// activated again instead. The classes are the rows below; another name, or an argument a
// row does not take, is a line that cannot be understood. A model is made first when there
// is none. Whenever the model view changes (a plan or 3D view, the perspective switch),
// the application lays an open creation tool out again (OnUpdateViewMode).
#include <string>
#include "ExportedClasses.h"
#include "creation/CCreateMembDlg2.h"
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/HostDialogs.h"
#include "res/resource.h"
#include "tools/CCmdQueryDlg.h"

namespace {

typedef CScenarioStatus Status;

// Builds or finds the window; NULL when it could not be made.
typedef CDialog* (*CREATE_WINDOW)(CScenarioContext& ctx);

CDialog* CreateMembDlg2(CScenarioContext&) {
  if (CCreateMembDlg2::IsAlive() && CCreateMembDlg2::GetMySelf()) {
    CCreateMembDlg2* tool = CCreateMembDlg2::GetMySelf();
    tool->ShowWindow(SW_SHOW);
    tool->SetActiveWindow();
    return tool;
  }
  auto* tool = new CCreateMembDlg2(nullptr);
  if (!tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB, nullptr)) {
    delete tool;
    return nullptr;
  }
  tool->ShowWindow(SW_SHOW);
  return tool;
}

// A new query window each time; ARG selects its tab (ChangeQueryType).
CDialog* CreateQueryDlg(CScenarioContext& ctx) {
  auto* dlg = new CCmdQueryDlg(nullptr);
  if (!dlg->Create(IDD_CMD_QUERY, nullptr)) {
    delete dlg;
    return nullptr;
  }
  dlg->ShowWindow(SW_SHOW);
  int tab = 0;
  if (ctx.ArgCount() > 1 && ctx.ArgInt(1, tab)) dlg->ChangeQueryType(tab);
  return dlg;
}

// By the rows of g_createdWindows, in their order.
const CREATE_WINDOW kCreate[] = {CreateMembDlg2, CreateQueryDlg};

Status Create(CScenarioContext& ctx) {
  int i = 0;
  while (i < g_nCreatedWindows && ctx.Arg(0) != g_createdWindows[i].m_pszName) ++i;
  if (i == g_nCreatedWindows) return Status::Bad("not a window the application creates: " + ctx.Arg(0));
  const CCreatedWindowRow& row = g_createdWindows[i];
  if (ctx.ArgCount() > 1 && !*row.m_pszUsage) return Status::Bad(CString("too many arguments for ") + row.m_pszName);
  int n = 0;
  if (ctx.ArgCount() > 1 && !ctx.ArgInt(1, n)) return Status::Bad("not a number: " + ctx.Arg(1));
  Status s = HostEnsureModel(ctx);
  if (!s.IsOk()) return s;
  ctx.Session().MarkDialogAction();
  CDialog* d = kCreate[i](ctx);
  ctx.Session().SetResult(d ? 1 : 0);
  if (d) ctx.Session().m_pDialog = d;
  return Status::Ok();
}

// The help line: every window with its argument.
const std::string& Usage() {
  static const std::string usage = RowsUsage(g_createdWindows, g_nCreatedWindows);
  return usage;
}

const CScenarioCommandRegistrar s_create("create", 1, 2, Create, Usage().c_str());

// The application lays an open creation tool out again when the view changes.
void RelayoutCreationTool() {
  if (CCreateMembDlg2::IsAlive() && CCreateMembDlg2::GetMySelf() && CCreateMembDlg2::GetMySelf()->GetSafeHwnd())
    CCreateMembDlg2::GetMySelf()->OnUpdateViewMode(0, 0);
}
const CHostApp::VIEW_CHANGED_HANDLER s_prevViewChanged = CHostApp::SetViewChangedHandler(&RelayoutCreationTool);

}  // namespace

const CCreatedWindowRow g_createdWindows[] = {
    {"CCreateMembDlg2", "", IDD_CMD_CREATE_MEMB, "the member creation tool (one lives at a time)"},
    {"CCmdQueryDlg", "[TAB]", IDD_CMD_QUERY, "the query window (TAB: the query type it shows)"},
};
const int g_nCreatedWindows = (int)(sizeof g_createdWindows / sizeof g_createdWindows[0]);
static_assert(sizeof g_createdWindows / sizeof g_createdWindows[0] == sizeof kCreate / sizeof kCreate[0]);
