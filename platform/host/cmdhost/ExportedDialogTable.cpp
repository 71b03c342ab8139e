// `show dialogs`: the dialogs a scenario opens by name, from the rows of the module's
// dialog factory (frame/CmdDialogTable.h) and of the classes the application builds
// itself (ExportedClasses.h), each with what it is for:
//   dialogs N
//   modal NAME TEMPLATE "PURPOSE"      (`modal NAME [PARAM]` ... `end` opens it)
//   modeless NAME TEMPLATE "PURPOSE"   (`modeless NAME [EXTRA]` opens it)
//   exported NAME TEMPLATE "PURPOSE"   (`exported NAME [ARG...]` ... `end` opens it)
//   create NAME TEMPLATE "PURPOSE"     (`create NAME [ARG]` opens it)
// in the tables' order; TEMPLATE the resource name of the dialog's template (IDD_...), `-`
// for a name that opens nothing (the factory answers -1).
#include "ExportedClasses.h"
#include "afx/AfxResource.h"
#include "afx/CUserDriver.h"
#include "frame/CmdDialogTable.h"
#include "host/CScenarioCommands.h"

namespace {

typedef CScenarioStatus Status;

CString Line(const char* kind, const char* name, UINT nTemplate, const char* purpose) {
  const char* tmpl = nTemplate ? AfxFindResourceName((int)nTemplate, "IDD_") : nullptr;
  CString line;
  line.Format("%s %s %s ", kind, name, tmpl ? tmpl : "-");
  return line + AfxQuoteText(purpose ? purpose : "");
}

Status ShowDialogs(CScenarioContext& ctx) {
  const int modal = CmdDialogTable::GetModalCount(), modeless = CmdDialogTable::GetModelessCount();
  ctx.Out() << "dialogs " << modal + modeless + g_nExportedClasses + g_nCreatedWindows << '\n';
  for (int i = 0; i < modal; ++i) {
    const CmdModalRow& r = CmdDialogTable::GetModalRow(i);
    ctx.Out() << Line("modal", r.pszName, r.nTemplate, r.pszPurpose).str() << '\n';
  }
  for (int i = 0; i < modeless; ++i) {
    const CmdModelessRow& r = CmdDialogTable::GetModelessRow(i);
    ctx.Out() << Line("modeless", r.pszName, r.nTemplate, r.pszPurpose).str() << '\n';
  }
  for (int i = 0; i < g_nExportedClasses; ++i) {
    const CExportedClass& c = g_exportedClasses[i];
    ctx.Out() << Line("exported", c.m_pszName, c.m_nTemplate, c.m_pszPurpose).str() << '\n';
  }
  for (int i = 0; i < g_nCreatedWindows; ++i) {
    const CCreatedWindowRow& c = g_createdWindows[i];
    ctx.Out() << Line("create", c.m_pszName, c.m_nTemplate, c.m_pszPurpose).str() << '\n';
  }
  return Status::Ok();
}

const CScenarioCommandRegistrar s_commands[] = {
    {"show dialogs", 0, 0, ShowDialogs},
};

}  // namespace
