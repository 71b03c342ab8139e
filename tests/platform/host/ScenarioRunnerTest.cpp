/*
 * Runs scenario texts and files through CScenarioRunner and checks exit codes, the lines failures
 * are reported at, and the printed output. The tests use test commands registered once for the
 * whole test program. Each run makes a fresh runner, and a new run starts with no answers, queued
 * commands, messages or session slot values left over. The tests also check how commands are
 * matched by name and how include splices files in before any line runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/CScenarioRunner.h"

namespace {

struct RunOutcome {
  CScenarioStatus status;
  std::string out;
};

// The text runs under the name "t.scn", which every failure report puts first as "t.scn:LINE: ".
RunOutcome RunText(const char* text) {
  CScenarioRunner runner;
  std::ostringstream out;
  RunOutcome r;
  r.status = runner.RunText("t.scn", text, out);
  r.out = out.str();
  return r;
}

// Test commands: a message box, a command to the main window, a block that runs its lines
// twice, and a command that reports a failure the way a dialog script does.
struct TestCommands {
  // Built at namespace scope below, so these commands are in the table before any test runs. The
  // two numbers bound the argument count; "test refuse" takes any number with -1.
  TestCommands() {
    CScenarioCommands::Register("test box", 1, 1, [](CScenarioContext& ctx) {
      // With no answer line the box answers 6 (IDYES). After "answer IDNO" it answers 7, for that
      // box only.
      int answer = AfxMessageBox(ctx.Arg(0), MB_YESNO);
      ctx.Out() << "answered " << answer << '\n';
      return CScenarioStatus::Ok();
    });
    CScenarioCommands::Register("test dialog", 0, 0, [](CScenarioContext& ctx) {
      ctx.Session().MarkDialogAction();
      return CScenarioStatus::Ok();
    });
    CScenarioCommands::Register("test post", 1, 1, [](CScenarioContext& ctx) {
      UINT id = 0;
      // An argument that is not an unsigned number makes the line bad, so the run exits with code
      // 2.
      if (!ctx.ArgUInt(0, id)) return CScenarioStatus::Bad("not an id");
      AfxGetMainWnd()->PostMessage(WM_COMMAND, id, 0);
      return CScenarioStatus::Ok();
    });
    CScenarioCommands::Register("test send", 1, 1, [](CScenarioContext& ctx) {
      UINT id = 0;
      if (!ctx.ArgUInt(0, id)) return CScenarioStatus::Bad("not an id");
      AfxGetMainWnd()->SendMessage(WM_COMMAND, id, 0);
      return CScenarioStatus::Ok();
    });
    CScenarioCommands::RegisterBlock("test twice", 0, 0, [](CScenarioContext& ctx) {
      CScenarioStatus s = ctx.Run(ctx.Block());
      // The block runs a second time only if the first run succeeded, so a failure is reported
      // once, at its own line.
      return s.IsOk() ? ctx.Run(ctx.Block()) : s;
    });
    CScenarioCommands::RegisterBlock("test swallow", 0, 0, [](CScenarioContext& ctx) {
      CScenarioStatus s = ctx.Run(ctx.Block());
      if (!s.IsOk()) ctx.Session().SetPendingStatus(s);
      return CScenarioStatus::Ok();
    });
    CScenarioCommands::Register("test refuse", 0, -1, [](CScenarioContext& ctx) {
      return ctx.Refused();
    });
    CScenarioCommands::Register("test result", 1, 1, [](CScenarioContext& ctx) {
      int n = 0;
      if (!ctx.ArgInt(0, n)) return CScenarioStatus::Bad("not a number");
      ctx.Session().SetResult(n);
      // The int slot belongs to the session, so it adds up across lines within one run: 2 then 4
      // in a block run twice, and 5 alone in a new run. The "result N" line printed before "sum"
      // comes with SetResult.
      ctx.Session().Slot<int>() += n;
      ctx.Out() << "sum " << ctx.Session().Slot<int>() << '\n';
      return CScenarioStatus::Ok();
    });
  }
};
const TestCommands s_testCommands;

// Code 0 means every line ran and passed, 1 means an expect failed, and 2 means a line could not
// be understood. The line is 0 when nothing failed. A bad line anywhere gives 2, even a line
// inside a block, and a quoted command word is not a command.
TEST(ScenarioRunner, ExitCodes) {
  const struct {
    const char* text;
    int code;
    int line;  // where a failure is reported
  } cases[] = {
      {"", 0, 0},
      {"echo a\n# comment\n\n  echo b # trailing\n", 0, 0},
      {"test box hi\nexpect message hi\nexpect message \"hi\"", 0, 0},
      {"test box hi\nexpect message ho\necho never", 1, 2},
      {"expect message ho", 1, 1},
      {"expect nomessage\ntest box a\ntest dialog\nexpect nomessage", 0, 0},
      {"test dialog\ntest box a\nexpect nomessage", 1, 3},
      {"test post 33041\nexpect command 33041", 0, 0},
      {"expect result 1", 1, 1},
      {"test result 1\nexpect result 1\ntest result -2\nexpect result -2", 0, 0},
      {"test result 1\nexpect result 2", 1, 2},
      {"expect result one", 2, 1},
      {"test post 33041\nexpect command 33057", 1, 2},
      {"expect command 1", 1, 1},
      {"echo a\nfrob", 2, 2},
      {"echo \"a", 2, 1},
      {"expect command", 2, 1},
      {"expect command 1 2", 2, 1},
      {"expect command x", 2, 1},
      {"show messages now", 2, 1},
      {"\"echo\" a", 2, 1},
      {"end", 2, 1},
      {"test twice\necho in", 2, 1},
      {"test twice\nend x", 2, 2},
      {"test twice\nfrob\nend", 2, 2},
      {"test twice\ntest twice\necho in\nend\nend", 0, 0},
      {"test twice\ntest box a\nexpect message b\nend", 1, 3},
      {"test swallow\nexpect message b\nend\necho after", 1, 2},
  };
  for (const auto& c : cases) {
    RunOutcome r = RunText(c.text);
    EXPECT_EQ(CScenarioRunner::ExitCode(r.status), c.code) << c.text << "\n" << r.out;
    EXPECT_EQ(r.status.m_nLine, c.line) << c.text;
    if (c.code != 0) {
      // Every failure is reported with the file name and line number at its start.
      std::string where = "t.scn:" + std::to_string(c.line) + ": ";
      EXPECT_NE(r.out.find(where), std::string::npos) << r.out;
    }
  }
}

TEST(ScenarioRunner, RefusedPrintsTheLineWithoutItsComment) {
  // The refused line is printed without its indent, its comment or trailing spaces, and a quoted
  // word is printed quoted again.
  RunOutcome r = RunText("  test refuse 7 \"a # b\"   # why\ntest refuse");
  EXPECT_TRUE(r.status.IsOk());
  EXPECT_EQ(r.out, "refused test refuse 7 \"a # b\"\nrefused test refuse\n");
  r = RunText("test refuse 1 # comment\nexpect message x");
  EXPECT_EQ(r.out.substr(r.out.find("t.scn")), "t.scn:2: expect failed: expect message x\n  found: no message box\n");
}

TEST(ScenarioRunner, BadLineRunsNothing) {
  // The first echo prints nothing: the whole text is understood before any line runs.
  RunOutcome r = RunText("echo first\necho \"unterminated");
  EXPECT_EQ(r.out, "t.scn:2: cannot understand: echo \"unterminated\n  unterminated quote\n");
}

TEST(ScenarioRunner, FailedExpectReportsWhatWasFound) {
  RunOutcome r = RunText("test box \"found text\"\nexpect message wanted\necho not reached");
  // The run stops at the failed expect. The "found" line shows the last box, with its style 4
  // (MB_YESNO).
  EXPECT_EQ(r.out,
            "message \"found text\" 4\nanswered 6\n"
            "t.scn:2: expect failed: expect message wanted\n"
            "  found: message \"found text\" 4\n");
}

TEST(ScenarioRunner, EchoResolvesKeysAndShowListsLogs) {
  RunOutcome r = RunText(
      "echo a key:IDS_T_d \"key:IDS_T_d\"\n"
      "expect message key IDS_T_d\n");
  EXPECT_EQ(r.status.GetKind(), CScenarioStatus::failed);
  // An unquoted key: word is replaced by its string-table text, while a quoted one stays as
  // written. The expect fails because no box was shown.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "a IDS_T %d key:IDS_T_d");

  r = RunText(
      "test box a\ntest post 7\ntest box key:IDS_K_s\nexpect message key IDS_K_s\n"
      "show messages\nshow commands\n");
  EXPECT_TRUE(r.status.IsOk()) << r.out;
  // show messages lists only the boxes, with their count first. show commands lists the command
  // log.
  EXPECT_EQ(r.out,
            "message \"a\" 4\nanswered 6\ncommand 7 posted\nmessage \"IDS_K %s\" 4\nanswered 6\n"
            "messages 2\nmessage \"a\" 4\nmessage \"IDS_K %s\" 4\n"
            "commands 1\ncommand 7 posted\n");
}

TEST(ScenarioRunner, AnswersPumpAndCommandsSentOrPosted) {
  // A sent command is logged at once, so "expect command 33057" passes before the pump. The final
  // unused "answer IDOK" does not fail the run.
  RunOutcome r = RunText(
      "answer IDNO\ntest box a\ntest box b\n"
      "test post 33041\ntest send 33057\nexpect command 33057\npump\nexpect command 33057\n"
      "show commands\nanswer IDOK\n");
  EXPECT_TRUE(r.status.IsOk()) << r.out;
  EXPECT_EQ(r.out,
            "message \"a\" 4\nanswered 7\nmessage \"b\" 4\nanswered 6\n"
            "command 33041 posted\ncommand 33057 sent\n"
            "commands 2\ncommand 33041 posted\ncommand 33057 sent\n");
  // The next host starts clean: no answer left over, nothing queued, no message.
  r = RunText("test box c\nshow messages\n");
  EXPECT_EQ(r.out, "message \"c\" 4\nanswered 6\nmessages 1\nmessage \"c\" 4\n");
  // An answer that is not a known button id cannot be understood.
  EXPECT_EQ(CScenarioRunner::ExitCode(RunText("answer maybe").status), 2);
}

TEST(ScenarioRunner, BlocksRunTheirLinesAndSessionStateIsPerRun) {
  RunOutcome r = RunText("test twice\ntest result 2\nend\nexpect nomessage\n");
  EXPECT_TRUE(r.status.IsOk());
  // Block run twice: the sum goes 2, then 4.
  EXPECT_EQ(r.out, "result 2\nsum 2\nresult 2\nsum 4\n");
  r = RunText("test result 5\n");
  EXPECT_EQ(r.out, "result 5\nsum 5\n");  // a fresh session starts from nothing
}

TEST(ScenarioCommands, LongestNameWinsAndDuplicatesAreRefused) {
  // Register refuses an existing name ("echo"), a four-word name and "end", which closes blocks.
  EXPECT_FALSE(CScenarioCommands::Register("echo", 0, -1, [](CScenarioContext&) {
    return CScenarioStatus::Ok();
  }));
  EXPECT_FALSE(CScenarioCommands::Register("a b c d", 0, 0, [](CScenarioContext&) {
    return CScenarioStatus::Ok();
  }));
  EXPECT_FALSE(CScenarioCommands::Register("end", 0, 0, [](CScenarioContext&) {
    return CScenarioStatus::Ok();
  }));
  std::vector<CScenarioWord> words;
  CString error;
  ASSERT_TRUE(CScenarioLexer::Split("expect message key IDS_A", words, error));
  int n = 0;
  // Find takes the longest registered name the words start with, three words here, and returns
  // that count in n.
  const CScenarioCommand* c = CScenarioCommands::Find(words, n);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_strName, "expect message key");
  EXPECT_EQ(n, 3);
  // A quoted "key" is a text, so the longest match is only "expect message".
  ASSERT_TRUE(CScenarioLexer::Split("expect message \"key\"", words, error));
  c = CScenarioCommands::Find(words, n);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_strName, "expect message");
}

}  // namespace

TEST(ScenarioRunner, AFileThatCannotBeReadIsABadRun) {
  const std::string dir = ::testing::TempDir();  // a directory opens but reads nothing
  for (const char* path : {dir.c_str(), "/no/such/scenario.scn"}) {
    CScenarioRunner runner;
    std::ostringstream out;
    CScenarioStatus s = runner.RunFile(path, out);
    EXPECT_EQ(CScenarioRunner::ExitCode(s), 2) << path;
    EXPECT_NE(out.str().find("cannot read the file"), std::string::npos) << path;
  }
}

// `include PATH`: the included file's lines stand where the include stands, in the block it
// stands in, read before any line runs; its own lines are reported under its name.
TEST(ScenarioRunner, IncludeReadsAFileInPlace) {
  namespace fs = std::filesystem;
  // A fresh directory for the files the includes read.
  const fs::path dir = fs::path(::testing::TempDir()) / "scenario_include";
  fs::remove_all(dir);
  fs::create_directories(dir / "shared");
  auto write = [&](const fs::path& p, const char* text) { std::ofstream(dir / p) << text; };
  write("shared/setup.scn", "# the shared set-up\ntest result 1\ntest twice\n  test result 10\nend\n");
  write("shared/inner.scn", "include ../leaf.scn\n");
  write("leaf.scn", "test result 100\n");
  write("main.scn", "include shared/setup.scn\ntest twice\n  include shared/inner.scn\nend\n");
  write("bad_line.scn", "test result 1\nno such command\n");
  write("uses_bad.scn", "test result 5\ninclude bad_line.scn\n");
  write("self.scn", "include self.scn\n");
  write("open_block.scn", "test twice\n");
  write("closes.scn", "end\n");
  write("uses_open.scn", "include open_block.scn\nend\n");
  write("uses_closes.scn", "test twice\ninclude closes.scn\n");
  write("missing.scn", "include nothere.scn\n");
  write("directory.scn", "include shared\n");

  auto run = [&](const char* name) {
    CScenarioRunner runner;
    std::ostringstream out;
    RunOutcome r{runner.RunFile((dir / name).string(), out), ""};
    r.out = out.str();
    return r;
  };
  // Included twice over, through a path relative to the including file: the set-up's lines
  // (its block too), then the leaf's line run twice inside the main file's block.
  RunOutcome r = run("main.scn");
  EXPECT_TRUE(r.status.IsOk()) << r.out;
  // The set-up gives sums 1, 11 and 21. The leaf's 100 then runs twice inside main's block, giving
  // 121 and 221.
  EXPECT_EQ(r.out, "result 1\nsum 1\nresult 10\nsum 11\nresult 10\nsum 21\nresult 100\nsum 121\nresult 100\nsum 221\n");

  const struct {
    const char* file;
    const char* where;  // FILE:LINE the report names
    const char* why;
  } bad[] = {
      {"uses_bad.scn", "bad_line.scn:2", "unknown command no"},
      {"self.scn", "self.scn:1", "includes nested too deeply"},
      {"uses_open.scn", "open_block.scn:1", "block without end"},
      {"uses_closes.scn", "closes.scn:1", "end without a block"},
      {"missing.scn", "missing.scn:1", "cannot read"},
      {"directory.scn", "directory.scn:1", "cannot read"},
  };
  // Each bad file exits with code 2 and prints no "result". The report names the included file and
  // its own line, not the line of the include.
  for (const auto& c : bad) {
    r = run(c.file);
    EXPECT_EQ(CScenarioRunner::ExitCode(r.status), 2) << c.file;
    EXPECT_EQ(r.out.find("result"), std::string::npos) << c.file << ": nothing runs before every line is read";
    EXPECT_NE(r.out.find(std::string(c.where) + ": cannot understand"), std::string::npos) << c.file << "\n" << r.out;
    EXPECT_NE(r.out.find(c.why), std::string::npos) << c.file << "\n" << r.out;
  }
  // The directory is removed once the files have been read.
  fs::remove_all(dir);
}
