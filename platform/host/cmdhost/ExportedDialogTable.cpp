// `show dialogs`: the dialogs a scenario opens by name, from the rows of the module's
// dialog factory (frame/CmdDialogTable.h), each with what it is for:
//   dialogs N
//   modal NAME TEMPLATE "PURPOSE"      (`modal NAME [PARAM]` ... `end` opens it)
//   modeless NAME TEMPLATE "PURPOSE"   (`modeless NAME [EXTRA]` opens it)
// in the tables' order; TEMPLATE the resource name of the dialog's template (IDD_...), `-`
// for a name that opens nothing (the factory answers -1).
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
  ctx.Out() << "dialogs " << modal + modeless << '\n';
  for (int i = 0; i < modal; ++i) {
    const CmdModalRow& r = CmdDialogTable::GetModalRow(i);
    ctx.Out() << Line("modal", r.pszName, r.nTemplate, r.pszPurpose).str() << '\n';
  }
  for (int i = 0; i < modeless; ++i) {
    const CmdModelessRow& r = CmdDialogTable::GetModelessRow(i);
    ctx.Out() << Line("modeless", r.pszName, r.nTemplate, r.pszPurpose).str() << '\n';
  }
  return Status::Ok();
}

const CScenarioCommandRegistrar s_commands[] = {
    {"show dialogs", 0, 0, ShowDialogs},
};

}  // namespace
