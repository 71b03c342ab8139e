// The scenario commands that need no model and no dialog: echo, help, the message log,
// the main window's commands, the message queue and the answers to message boxes.
#include <sstream>
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"

namespace {

typedef CScenarioStatus Status;

// Writes the line's words from the first on, joined into one line of output.
Status Echo(CScenarioContext& ctx) {
  ctx.Out() << ctx.Join(0).str() << '\n';
  return Status::Ok();
}

// Lists every registered command on its own line: the name, then the usage when it has one, then "
// ... end" for a block command. For example, the grid row prints "expect cell ID ROW COL TEXT".
Status Help(CScenarioContext& ctx) {
  for (const CScenarioCommand* c : CScenarioCommands::All()) {
    CString line = c->m_strName;
    if (!c->m_strUsage.IsEmpty()) line += CString(" ") + c->m_strUsage;
    if (c->m_bBlock) line += " ... end";
    ctx.Out() << line.str() << '\n';
  }
  return Status::Ok();
}

// `include PATH` is read with its file (CScenarioRunner): its lines stand in its place, so
// the line itself never runs.
Status Include(CScenarioContext&) { return Status::Bad("include is read with its file, not run"); }

// Prints the count of logged messages first, then each message in its formatted form, by index
// from 0.
Status ShowMessages(CScenarioContext& ctx) {
  const CHostMessageLog& log = ctx.App().GetMessages();
  ctx.Out() << "messages " << log.GetCount() << '\n';
  for (int i = 0; i < log.GetCount(); ++i) ctx.Out() << log.GetAt(i).Format().str() << '\n';
  return Status::Ok();
}

Status ShowCommands(CScenarioContext& ctx) {
  const std::vector<CHostCommand>& cmds = ctx.App().GetHostMainWnd().GetCommands();
  ctx.Out() << "commands " << cmds.size() << '\n';
  for (const CHostCommand& c : cmds) ctx.Out() << c.Format().str() << '\n';
  return Status::Ok();
}

// Only the last command the main window received is compared. An empty list fails with "no
// command", and a different id fails with that command's formatted text.
Status ExpectCommand(CScenarioContext& ctx) {
  UINT id = 0;
  if (!ctx.ArgUInt(0, id)) return Status::Bad("not a command id: " + ctx.Arg(0));
  const std::vector<CHostCommand>& cmds = ctx.App().GetHostMainWnd().GetCommands();
  if (cmds.empty()) return Status::Failed("no command");
  if (cmds.back().m_nID == id) return Status::Ok();
  return Status::Failed(cmds.back().Format());
}

// The last message box's text must match exactly; carriage returns are not removed here, unlike in
// the output check.
Status ExpectMessageText(CScenarioContext& ctx, const CString& text) {
  const CHostMessage* m = ctx.App().GetMessages().LastBox();
  if (!m) return Status::Failed("no message box");
  if (m->m_strText == text) return Status::Ok();
  return Status::Failed(m->Format());
}

Status ExpectMessage(CScenarioContext& ctx) { return ExpectMessageText(ctx, ctx.Arg(0)); }

// KEY is looked up with LoadStr, so the expectation follows the application's string for that key
// and not a literal text.
Status ExpectMessageKey(CScenarioContext& ctx) {
  return ExpectMessageText(ctx, ctx.App().LoadStr(ctx.Arg(0)));
}

// The last line written to the message window.
Status ExpectOutputText(CScenarioContext& ctx, const CString& text) {
  const CHostMessage* m = ctx.App().GetMessages().LastOutput();
  if (!m) return Status::Failed("no output");
  // Carriage returns are not compared (multi-line texts end their lines with "\r\n").
  CString found = m->m_strText, wanted = text;
  found.Remove('\r');
  wanted.Remove('\r');
  if (found == wanted) return Status::Ok();
  return Status::Failed(m->Format());
}

Status ExpectOutput(CScenarioContext& ctx) { return ExpectOutputText(ctx, ctx.Arg(0)); }

Status ExpectOutputKey(CScenarioContext& ctx) { return ExpectOutputText(ctx, ctx.App().LoadStr(ctx.Arg(0))); }

// Fails with "no result" when the session holds none. For example, expecting 1 when the result is
// 2 fails with "result 2".
Status ExpectResult(CScenarioContext& ctx) {
  int n = 0;
  if (!ctx.ArgInt(0, n)) return Status::Bad("not a number: " + ctx.Arg(0));
  if (!ctx.Session().HasResult()) return Status::Failed("no result");
  if (ctx.Session().GetResult() == n) return Status::Ok();
  CString found;
  found.Format("result %d", ctx.Session().GetResult());
  return Status::Failed(found);
}

// Only boxes logged since the session's mark count. Lines that call MarkDialogAction move that
// mark, so a box shown before the latest action does not fail this check.
Status ExpectNoMessage(CScenarioContext& ctx) {
  const CHostMessage* m = ctx.App().GetMessages().LastBox(ctx.Session().GetMessageMark());
  if (!m) return Status::Ok();
  return Status::Failed(m->Format());
}

// Delivers the messages posted so far, as the application's loop would.
Status Pump(CScenarioContext&) {
  AfxPumpMessages();
  return Status::Ok();
}

// ArgId turns the button word into an id, and an id of zero or below is refused as bad. The answer
// is queued before the line that shows the box.
Status Answer(CScenarioContext& ctx) {
  int id = 0;
  if (!ctx.ArgId(0, id) || id <= 0) return Status::Bad("not a button: " + ctx.Arg(0));
  AfxQueueMessageBoxAnswer(id);
  return Status::Ok();
}

// Each row gives the name, the least and most argument counts (-1 for no limit, as with echo), the
// handler and the usage that help prints.
const CScenarioCommandRegistrar s_commands[] = {
    {"echo", 0, -1, Echo, "WORDS..."},
    {"help", 0, 0, Help},
    {"include", 1, 1, Include, "PATH"},
    {"show messages", 0, 0, ShowMessages},
    {"show commands", 0, 0, ShowCommands},
    {"expect command", 1, 1, ExpectCommand, "ID"},
    {"expect message", 1, 1, ExpectMessage, "TEXT"},
    {"expect message key", 1, 1, ExpectMessageKey, "KEY"},
    {"expect nomessage", 0, 0, ExpectNoMessage},
    {"expect output", 1, 1, ExpectOutput, "TEXT"},
    {"expect output key", 1, 1, ExpectOutputKey, "KEY"},
    {"expect result", 1, 1, ExpectResult, "N"},
    {"pump", 0, 0, Pump},
    {"answer", 1, 1, Answer, "IDOK|IDCANCEL|IDYES|IDNO"},
};

}  // namespace
