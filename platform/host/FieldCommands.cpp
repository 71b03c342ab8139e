// `show fields`: the bound number fields of the current dialog, its shown pages included
// (INumberFieldSet), one a line:
//   field ID "LABEL" unit=UNIT range=RANGE value="TEXT"
// ID an edit's control id, a grid cell GRID:ROW:COL or a property row #N; UNIT the name of
// the field's unit in the current units ("mm", "kN/m^2"), `-` for a plain or whole number;
// RANGE in the current units, "[" or "]" for a closed bound, "(" or ")" for an open one,
// nothing before or after the comma for a missing one ("(0,)", "[1,100]", "(,)"); TEXT what
// the field shows. A dialog without bound fields prints nothing; no current dialog is
// refused.
#include "afx/CDialog.h"
#include "afx/CUserDriver.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/HostDialogs.h"
#include "ui/INumberFieldSet.h"

namespace {

typedef CScenarioStatus Status;

Status ShowFields(CScenarioContext& ctx) {
  CDialog* dlg = HostGetCurrentDialog(ctx.Session());
  if (!dlg) return ctx.Refused();
  for (const CNumberFieldInfo& f : UiNumberFields(dlg)) {
    ctx.Out() << "field " << f.id.str() << ' ' << AfxQuoteText(f.label).str()
              << " unit=" << (f.unitName.IsEmpty() ? std::string("-") : f.unitName.str())
              << " range=" << f.rangeText.str() << " value=" << AfxQuoteText(f.text).str() << '\n';
  }
  return Status::Ok();
}

const CScenarioCommandRegistrar s_commands[] = {
    {"show fields", 0, 0, ShowFields},
};

}  // namespace
