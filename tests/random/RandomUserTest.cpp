// The random user: from a seed, it opens a window of the module (every dialog of the
// factory's tables, every exported class, every window the application creates) on the
// enriched sample model, takes random actions on what it can reach, closes it, and after
// every action that committed a transaction checks the model's invariants
// (ModelInvariants.h); now and then between the user's actions it commits the window as it
// shows and checks that this changed nothing (ShownCommit.h). A failing run prints its
// seed, the violation and the shortest script that still fails, as cmdhost lines, and
// writes it as random-user-SEED.scn in the working folder (the build's tests folder, where
// `cmdhost random-user-SEED.scn` replays it).
// Each run, and each replay that shrinks a failing one, runs in a child process of its own
// (ChildRun.h): a run the sanitizers abort fails that seed alone, with the sanitizer's
// report, and the soak goes on.
//
// In CI: a fixed set of seeds, each window opened at least once with a short run, and the
// planted faults (FaultFixtures.h) that the driver must find; and each window once more in
// a pair of plays (RandomRun.h): the same steps again with neutral disturbances between
// them (a unit switch and back, an undo and a redo, a write of a record with what it
// holds, an update hint), after which the model and every window must end alike; and a
// unit switch one way where the user types no number after it, after which the model must
// end alike, its reals within 1e-9 of their part.
//
// A longer run (a soak before a release; scripts/random-soak runs it for a chosen time):
//   VUR_RANDOM_SECONDS=N   keep drawing runs for N seconds
//   VUR_RANDOM_RUNS=N      or for N runs (both: whichever ends first)
//   VUR_RANDOM_SEED=S      the first seed (default: from the clock, printed); run i uses
//                          seed S + i and window (S + i) modulo the number of windows
//   VUR_RANDOM_STEPS=N     actions a run (default 40)
//   VUR_RANDOM_WINDOW=NAME only that window (a factory row, class or created window)
//   VUR_RANDOM_FAIL_FAST=1 stop at the first failure
//   VUR_RANDOM_VERBOSE=1   print every run's lines and what they printed
//   VUR_RANDOM_SHRINK=N    replays a failure may spend on shrinking (default 250)
//   VUR_RANDOM_RUN_SECONDS=N  the time a run may take before it counts as stopped (300)
//   VUR_RANDOM_FORK=0      runs in this process (under a debugger; an abort ends all)
//   VUR_RANDOM_PAIRS=0     plain runs only (default: each run is a pair of plays, the
//                          second disturbed, both ends compared)
//   VUR_RANDOM_SHOWN=N     the steps, in percent, that commit the window as it shows
//                          (ShownCommit.h; default 8, 0 none): checked to change nothing
//   VUR_RANDOM_CHECKS=0    pairs without the checks after every step (faster: only the
//                          pair's comparison)
// e.g. VUR_RANDOM_SECONDS=600 build/asan/bin/test_random --gtest_filter='RandomUser.Soak'
// Known faults (KnownFaults.h) are counted and listed, not failed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include "ChildRun.h"
#include "db/CDBDoc.h"
#include "FaultFixtures.h"
#include "host/CHostApp.h"
#include "RandomRun.h"
#include "ScriptShrinker.h"

namespace {

// The replays a failing run may spend on shrinking (VUR_RANDOM_SHRINK changes it).
constexpr int kShrinkReplays = 250;

std::string TempModelPath() {
  std::error_code ec;
  std::filesystem::path dir = "/dev/shm";
  if (!std::filesystem::is_directory(dir, ec) || access(dir.c_str(), W_OK) != 0)
    dir = std::filesystem::temp_directory_path(ec);
  return (dir / ("vur-random-user-" + std::to_string(getpid()) + ".zel")).string();
}

// Lines that show, at the end of a replay, what broke: the record concerned, the saved
// file opened again, the model after undoing everything.
void WhatBroke(const CViolation& v, int undoSteps, const std::string& file, std::ostream& out) {
  const std::string record = "show table " + v.table + (v.key ? " " + std::to_string(v.key) : "");
  out << "# what broke:\n";
  switch (v.kind) {
    case CViolation::UNDO_DIFFERS:
      for (int i = 0; i < undoSteps; ++i) out << "undo\n";
      out << record << '\n';
      break;
    case CViolation::SAVE_FAILS:
    case CViolation::REOPEN_FAILS:
    case CViolation::REOPENS_CHANGED:
      if (!v.table.empty()) out << record << '\n';
      out << "save " << file << "\nopen " << file << '\n';
      if (!v.table.empty()) out << record << '\n';
      break;
    case CViolation::DISTURBED:  // a window's view: what the lines above show as it ends
      if (v.table.rfind("window", 0) != 0) out << record << '\n';
      break;
    default:
      if (!v.table.empty()) out << record << '\n';
  }
}

// A stopped process's report as comment lines, its first kReportLines.
void WriteReport(const std::string& report, std::ostream& out) {
  constexpr int kReportLines = 40;
  std::istringstream in(report);
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (n == kReportLines) {
      out << "#   ...\n";
      break;
    }
    out << "#   " << line << '\n';
  }
}

long EnvLong(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class RandomUser : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);  // dates the dialogs show read alike everywhere, as in cmdhost
    tzset();
    tempPath = TempModelPath();
    catalogue = CDialogCatalogue::All();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(tempPath, ec);
  }

  CRunOptions Options(const CDialogEntry& entry, std::uint64_t seed, int steps) const {
    CRunOptions o;
    o.seed = seed;
    o.steps = steps;
    o.entry = entry;
    o.tempPath = tempPath;
    o.shownPercent = (int)EnvLong("VUR_RANDOM_SHOWN", o.shownPercent);
    return o;
  }

  // Runs one seed in a child process; a failure is shrunk, printed and written, and fails
  // the test.
  CRunResult RunSeed(const CRunOptions& o) { return Take(o, CChildRun::Run(o)); }
  // Runs the seeds in child processes (CChildRun::RunAll), each result taken as RunSeed
  // takes it; until one fails, with failFast. A leak the children found fails the test.
  void RunSeeds(const std::vector<CRunOptions>& runs, bool failFast = false,
                const std::function<void(const CRunOptions&, const CRunResult&)>& also = {},
                std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max()) {
    const std::string leaks = CChildRun::RunAll(
        runs,
        [&](size_t i, const CRunResult& r) {
          Take(runs[i], r);
          if (also) also(runs[i], r);
          return !(failFast && r.failed);
        },
        deadline);
    EXPECT_EQ("", leaks) << "the runs of seeds " << runs.front().seed << " to " << runs.back().seed << " leaked";
  }
  // A run's result: its known faults counted; a failure shrunk, printed, written, and
  // failing the test.
  CRunResult Take(const CRunOptions& o, const CRunResult& r) {
    EXPECT_EQ("", r.badLine) << "seed " << o.seed << " on " << o.entry.name << " drew a line cmdhost refuses";
    for (const auto& [name, example] : r.known) {
      auto& hit = knownHits[name];
      if (hit.first++ == 0) hit.second = "seed " + std::to_string(o.seed) + ": " + example;
    }
    if (r.failed) Report(o, r);
    return r;
  }

  // Shrinks the failing run (each replay in a child process), prints it and writes
  // random-user-SEED.scn; a stopped run's report follows it as comment lines.
  void Report(const CRunOptions& o, const CRunResult& r) {
    // A run that stopped its process is replayed in child processes; any other here.
    CScriptShrinker shrinker(o, r.Signature(), (int)EnvLong("VUR_RANDOM_SHRINK", kShrinkReplays),
                             r.violation.kind == CViolation::STOPPED ? CChildRun::Runner() : CScriptShrinker::CRunner());
    CRunResult last;
    CScript shrunk = shrinker.Shrink(r.script, last);
    std::ostringstream text;
    text << "# The random user, seed " << o.seed << ", " << o.entry.name << " (" << o.steps << " actions):\n"
         << "#   " << r.violation.Describe() << "\n";
    WriteReport(shrinker.Reproduced() ? last.report : r.report, text);
    if (r.byReplayWithout) text << "#   (found by the run's lines without the inputs pending at the put-back)\n";
    if (!shrinker.Reproduced()) text << "# NOT reproduced by a replay of the same lines: the whole run follows.\n";
    text << "# " << CountSteps(r.script) << " actions shrunk to " << CountSteps(shrunk) << " in "
         << shrinker.ReplaysMade() << " replays; replay with: cmdhost random-user-" << o.seed << ".scn\n";
    WriteScript(shrunk, text);
    if (r.violation.kind == CViolation::DISTURBED) {  // the plain play beside the disturbed one
      text << "# The plain play, the same lines without the disturbances:\n";
      std::ostringstream plain;
      WriteScript(CRandomRun::WithoutDisturbances(shrunk), plain);
      std::istringstream lines(plain.str());
      for (std::string line; std::getline(lines, line);) text << "#   " << line << '\n';
    }
    WhatBroke(r.violation, shrinker.Reproduced() ? last.undoSteps : r.undoSteps,
              "random-user-" + std::to_string(o.seed) + ".zel", text);
    const std::string file = "random-user-" + std::to_string(o.seed) + ".scn";
    std::ofstream(file) << text.str();
    ADD_FAILURE() << text.str();
  }

  // Runs one seed for every entry of the kinds given: entry i of the catalogue with seed i
  // (pairs: seed i + kPairSeeds, a pair of plays with no checks but the pair's).
  static constexpr std::uint64_t kPairSeeds = 1000;
  void RunCatalogue(const std::vector<CDialogEntry::Kind>& kinds, int steps, bool pairs = false) {
    std::vector<CRunOptions> runs;
    for (size_t i = 0; i < catalogue.size(); ++i) {
      bool wanted = false;
      for (CDialogEntry::Kind k : kinds) wanted = wanted || catalogue[i].kind == k;
      if (!wanted) continue;
      runs.push_back(Options(catalogue[i], pairs ? i + kPairSeeds : i, steps));
      runs.back().pair = pairs;
      runs.back().checks = !pairs;
    }
    ASSERT_FALSE(runs.empty());
    RunSeeds(runs);
    PrintKnown();
  }

  // What the search for a planted fault found: the first failing run, and its script shrunk.
  struct CPlantedFind {
    bool found = false;
    std::uint64_t seed = 0;
    CRunResult run;      // the first run that failed
    CScript shrunk;      // its script, shrunk
    CRunResult last;     // the replay of the shrunk script
    bool reproduced = false;
    std::string lines;   // the shrunk script as cmdhost lines
  };
  // Runs seeds 1 to lastSeed with the options given (each run's seed set) until one fails,
  // shrinks that run's script and prints what was found; found is false when none failed.
  CPlantedFind FindPlanted(CRunOptions o, std::uint64_t lastSeed) {
    CPlantedFind f;
    for (std::uint64_t seed = 1; seed <= lastSeed && !f.found; ++seed) {
      o.seed = seed;
      CRandomRun run(o);
      f.run = run.Run();
      if (!f.run.failed) continue;
      f.found = true;
      f.seed = seed;
      CScriptShrinker shrinker(o, f.run.Signature(), kShrinkReplays);
      f.shrunk = shrinker.Shrink(f.run.script, f.last);
      f.reproduced = shrinker.Reproduced();
      std::ostringstream lines;
      WriteScript(f.shrunk, lines);
      f.lines = lines.str();
      std::cout << "found with seed " << seed << ": " << f.run.violation.Describe() << "\n" << f.lines;
    }
    return f;
  }

  void PrintKnown() const {
    for (const auto& [name, hit] : knownHits) {
      std::cout << "known fault, " << hit.first << " run(s): " << name << "\n  first: " << hit.second << '\n';
      for (const CKnownFault& k : CKnownFaults::All())
        if (name == k.name) std::cout << "  waits on: " << k.waitsOn << '\n';
    }
  }

  std::string tempPath;
  std::vector<CDialogEntry> catalogue;
  std::map<std::string, std::pair<int, std::string>> knownHits;  // runs, the first seen
};

TEST_F(RandomUser, ReferencesNameTablesAndFieldsOfTheModel) {
  CHostApp app;
  CDBDoc doc;
  doc.NewSampleModel();
  EXPECT_EQ(std::vector<std::string>{}, CModelReferences::Unknown(*doc.GetModelDB(), CModelReferences::All()));
  EXPECT_EQ(std::vector<std::string>{}, CModelReferences::Unknown(*doc.GetModelDB(), CFaultFixture::References()));
}

TEST_F(RandomUser, CatalogueHoldsEveryFactoryRowAndExportedClass) {
  std::map<CDialogEntry::Kind, int> count;
  for (const CDialogEntry& e : catalogue) ++count[e.kind];
  EXPECT_GE(count[CDialogEntry::MODAL], 20);
  EXPECT_GE(count[CDialogEntry::MODELESS], 10);
  EXPECT_GE(count[CDialogEntry::EXPORTED], 5);
  EXPECT_EQ(2, count[CDialogEntry::CREATE]);
}

// The starting model keeps every invariant, and a window opened and closed with no action
// of the user's leaves it so.
TEST_F(RandomUser, StartingModelKeepsTheInvariants) {
  CRunResult r = RunSeed(Options(catalogue.front(), 7, 0));
  for (const std::string& line : CRandomRun::StartLines())
    EXPECT_EQ(std::string::npos, r.output.find("refused " + line + "\n")) << "the starting model lacks what it writes";
  EXPECT_FALSE(r.failed) << r.violation.Describe();
  EXPECT_GT(r.checks, 0);
  EXPECT_TRUE(r.known.empty());
}

TEST_F(RandomUser, ModalDialogs) { RunCatalogue({CDialogEntry::MODAL}, 20); }
TEST_F(RandomUser, ModelessWindows) { RunCatalogue({CDialogEntry::MODELESS}, 20); }
TEST_F(RandomUser, ExportedClassesAndCreatedWindows) {
  RunCatalogue({CDialogEntry::EXPORTED, CDialogEntry::CREATE}, 20);
}

// Each window in a pair of plays: its steps again with neutral disturbances between them,
// the model and every window ending alike.
TEST_F(RandomUser, ModalDialogsUnmovedByNeutralDisturbances) { RunCatalogue({CDialogEntry::MODAL}, 16, true); }
TEST_F(RandomUser, ModelessWindowsUnmovedByNeutralDisturbances) { RunCatalogue({CDialogEntry::MODELESS}, 16, true); }
TEST_F(RandomUser, ExportedAndCreatedWindowsUnmovedByNeutralDisturbances) {
  RunCatalogue({CDialogEntry::EXPORTED, CDialogEntry::CREATE}, 16, true);
}

// A table that accepts a dangling key: the driver finds it in a few seeds and shrinks the
// run to the lines that write it.
TEST_F(RandomUser, FindsTheDanglingKeyOfAPlantedTable) {
  CFaultFixture fixture(CFaultFixture::DANGLING);
  ASSERT_TRUE(fixture.Installed());
  CRunOptions o = Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, 0, 10);
  o.refs = CFaultFixture::References();
  const CPlantedFind f = FindPlanted(o, 20);
  ASSERT_TRUE(f.found) << "the planted dangling key went unseen";
  const CRunResult& r = f.run;
  EXPECT_EQ(CViolation::DANGLING_KEY, r.violation.kind) << r.violation.Describe();
  EXPECT_EQ("TDNG", r.violation.table);
  EXPECT_EQ("matlKey", r.violation.field);
  EXPECT_TRUE(f.reproduced);
  EXPECT_EQ(r.Signature(), f.last.Signature());
  // The shortest is the opener's block with a typed key and Apply or OK.
  EXPECT_LE(CountSteps(f.shrunk), 3);
  EXPECT_NE(std::string::npos, f.lines.find("modal CEtcPzefDlg")) << f.lines;
}

// A write that saves an unreadable file: a 0 the table lets through by a mark the file does
// not hold, so the table refuses it when the file is opened. Only the save-and-open check
// can see it.
TEST_F(RandomUser, FindsTheSaveThatDoesNotOpenOfAPlantedTable) {
  CFaultFixture fixture(CFaultFixture::UNREADABLE);
  ASSERT_TRUE(fixture.Installed());
  const CPlantedFind f = FindPlanted(Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, 0, 10), 60);
  ASSERT_TRUE(f.found) << "the planted unreadable save went unseen";
  const CRunResult& r = f.run;
  EXPECT_EQ(CViolation::REOPEN_FAILS, r.violation.kind) << r.violation.Describe();
  EXPECT_EQ("TUNR", r.violation.table);
  EXPECT_TRUE(f.reproduced);
  EXPECT_LE(CountSteps(f.shrunk), 3);
  EXPECT_NE(std::string::npos, f.lines.find("0")) << f.lines;
}

// A page that writes the copy it read on opening, after another control of its window
// changed the record: the value set there is put back without a word. The driver finds it
// and shrinks the run to the lines that set the value and write the copy.
TEST_F(RandomUser, FindsTheEditThatAStalePagePutsBack) {
  CFaultFixture fixture(CFaultFixture::STALE);
  ASSERT_TRUE(fixture.Installed());
  const CPlantedFind f = FindPlanted(Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, 0, 10), 40);
  ASSERT_TRUE(f.found) << "the planted stale page went unseen";
  const CRunResult& r = f.run;
  EXPECT_EQ(CViolation::EDIT_UNDONE, r.violation.kind) << r.violation.Describe();
  EXPECT_EQ("TSTL", r.violation.table);
  EXPECT_EQ("value", r.violation.field);
  EXPECT_EQ(1u, r.violation.key);
  EXPECT_TRUE(f.reproduced);
  EXPECT_EQ(r.Signature(), f.last.Signature());
  // Apply (with whatever the edit holds), then Save or OK.
  EXPECT_LE(CountSteps(f.shrunk), 3);
  EXPECT_NE(std::string::npos, f.lines.find("click 1002")) << f.lines;
}

// A dialog that reads its record again at every update it hears, throwing away what the
// user typed: no check of a single run sees it, a pair of plays does, and shrinks both to
// the typing, one disturbance and the write.
TEST_F(RandomUser, FindsTheTypingThatAPlantedDialogForgetsAtAnUpdate) {
  CFaultFixture fixture(CFaultFixture::FORGETFUL);
  ASSERT_TRUE(fixture.Installed());
  CRunOptions o = Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, 0, 10);
  o.pair = true;
  o.checks = false;
  const CPlantedFind f = FindPlanted(o, 40);
  ASSERT_TRUE(f.found) << "the planted forgetful dialog went unseen";
  const CRunResult& r = f.run;
  EXPECT_EQ(CViolation::DISTURBED, r.violation.kind) << r.violation.Describe();
  EXPECT_TRUE(f.reproduced);
  EXPECT_EQ(r.Signature(), f.last.Signature());
  EXPECT_LE(CountSteps(f.shrunk), 4) << f.lines;
  // The shrunk pair: the typing, one disturbance and the write (Apply, OK or Return).
  int disturbances = 0;
  for (const CScriptStep& s : f.shrunk)
    for (const CScriptStep& b : s.block) disturbances += b.disturbance ? 1 : 0;
  EXPECT_EQ(1, disturbances) << f.lines;
  EXPECT_NE(std::string::npos, f.lines.find("type 1001")) << f.lines;
  // The plain play alone breaks nothing that a single run checks.
  CRunOptions plain = Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, f.seed, 10);
  EXPECT_FALSE(CRandomRun(plain).Run().failed);
}

// A write that aborts the process, as the sanitizers do. The seed that draws it (seed 1 on
// the planted dialog aborts at its sixth action) comes back from its child process failed,
// with what the report sums up and the script drawn up to the abort; the run after it goes
// on in a new child; and the script shrinks by replays in child processes, failing alike.
TEST_F(RandomUser, ARunThatAbortsFailsItsSeedAloneAndShrinksInChildProcesses) {
  CFaultFixture fixture(CFaultFixture::ABORT);
  ASSERT_TRUE(fixture.Installed());
  const CRunOptions aborts = Options({CDialogEntry::MODAL, CFaultFixture::kRow, {}}, 1, 10);
  const std::vector<CRunOptions> runs{aborts, Options(catalogue.front(), 7, 0)};
  std::vector<CRunResult> got;
  const std::string leaks = CChildRun::RunAll(runs, [&](size_t, const CRunResult& r) {
    got.push_back(r);
    return true;
  });
  EXPECT_EQ("", leaks);
  ASSERT_EQ(2u, got.size());
  const CRunResult& r = got[0];
  EXPECT_EQ(CViolation::STOPPED, r.violation.kind) << r.violation.Describe();
  EXPECT_EQ(CFaultFixture::kAbortSummary, r.violation.field);
  EXPECT_NE(std::string::npos, r.violation.text.find("the fault fixture wrote")) << r.violation.text;
  EXPECT_NE(std::string::npos, r.report.find(CFaultFixture::kAbortSummary)) << r.report;
  // The script the child had reached: the dialog opened, and the write last.
  std::ostringstream whole;
  WriteScript(r.script, whole);
  EXPECT_NE(std::string::npos, whole.str().find("modal CEtcPzefDlg")) << whole.str();
  const std::string last = r.script.back().block.empty() ? "" : r.script.back().block.back().line;
  EXPECT_TRUE(last == "click 1002" || last == "click IDOK" || last == "key 0 RETURN") << whole.str();
  EXPECT_FALSE(got[1].failed) << got[1].violation.Describe();
  // A few replays, each in a child of its own: the run as it was, then with steps left out.
  CScriptShrinker shrinker(aborts, r.Signature(), 4, CChildRun::Runner());
  CRunResult again;
  const CScript shrunk = shrinker.Shrink(r.script, again);
  EXPECT_TRUE(shrinker.Reproduced());
  EXPECT_EQ(r.Signature(), again.Signature());
  EXPECT_LT(CountSteps(shrunk), CountSteps(r.script)) << whole.str();
}

// The stale page is found although an input of the user's is pending when it writes its
// copy (a mark checked and a value typed, neither written): the put-back is judged by the
// same lines without them, whose Save is a bare commit. An input that did ask for the old
// value (typed, then applied) fails nothing.
TEST_F(RandomUser, FindsTheStalePageWhileAnInputIsPending) {
  CFaultFixture fixture(CFaultFixture::STALE);
  ASSERT_TRUE(fixture.Installed());
  CDialogEntry entry{CDialogEntry::MODAL, CFaultFixture::kRow, {}};
  auto script = [](std::initializer_list<const char*> lines) {
    CScript s;
    for (const std::string& line : CRandomRun::StartLines()) s.push_back(CScriptStep{line, false, true, {}, false});
    CScriptStep open{std::string("modal ") + CFaultFixture::kRow, true, false, {}, false};
    for (const char* line : lines) open.block.push_back(CScriptStep{line, false, false, {}, false});
    s.push_back(open);
    return s;
  };
  struct Case {
    const char* what;
    CScript lines;
    bool fails;
  };
  const Case cases[] = {
      {"a mark checked and a value typed, pending when Save writes the copy",
       script({"type 1001 5", "click 1002", "check 1003 1", "type 1001 7", "click 1004", "click IDCANCEL"}), true},
      {"the old value typed and applied",
       script({"type 1001 5", "click 1002", "check 1003 1", "type 1001 1", "click 1002", "click IDCANCEL"}), false},
  };
  for (const Case& c : cases) {
    CRunOptions o = Options(entry, 0, 0);
    o.replay = &c.lines;
    CRunResult r = CRandomRun(o).Run();
    EXPECT_EQ("", r.badLine) << c.what;
    EXPECT_EQ(1, r.suspects) << c.what;
    EXPECT_EQ(c.fails, r.failed) << c.what << ": " << r.violation.Describe();
    if (!c.fails) continue;
    EXPECT_TRUE(r.byReplayWithout) << c.what;
    EXPECT_EQ("TSTL value", r.violation.table + " " + r.violation.field) << c.what;
    // The script it hands on fails by itself, as a replay: the pending inputs are gone.
    std::ostringstream lines;
    WriteScript(r.script, lines);
    EXPECT_EQ(std::string::npos, lines.str().find("check 1003 1")) << lines.str();
    CRunOptions again = Options(entry, 0, 0);
    again.replay = &r.script;
    again.suspectsJudged = 0;
    EXPECT_EQ(r.Signature(), CRandomRun(again).Run().Signature()) << c.what;
    // Without the judging of suspects the run does not fail: the pending inputs hid it.
    o.suspectsJudged = 0;
    EXPECT_FALSE(CRandomRun(o).Run().failed) << c.what;
  }
}

// The soak: only with VUR_RANDOM_SECONDS or VUR_RANDOM_RUNS (see the top of this file).
TEST_F(RandomUser, Soak) {
  const long seconds = EnvLong("VUR_RANDOM_SECONDS", 0), runs = EnvLong("VUR_RANDOM_RUNS", 0);
  if (seconds <= 0 && runs <= 0) GTEST_SKIP() << "set VUR_RANDOM_SECONDS or VUR_RANDOM_RUNS for a soak";
  const std::uint64_t seed0 = (std::uint64_t)EnvLong("VUR_RANDOM_SEED", (long)std::time(nullptr) % 1000000000);
  const int steps = (int)EnvLong("VUR_RANDOM_STEPS", 40);
  const bool failFast = EnvLong("VUR_RANDOM_FAIL_FAST", 0) != 0;
  const bool verbose = EnvLong("VUR_RANDOM_VERBOSE", 0) != 0;
  const bool pairs = EnvLong("VUR_RANDOM_PAIRS", 1) != 0;
  const bool checks = !pairs || EnvLong("VUR_RANDOM_CHECKS", 1) != 0;
  std::vector<CDialogEntry> windows;
  const char* only = std::getenv("VUR_RANDOM_WINDOW");
  for (const CDialogEntry& e : catalogue)
    if (!only || !*only || e.name == only) windows.push_back(e);
  ASSERT_FALSE(windows.empty()) << "no window " << only;
  std::cout << "soak from seed " << seed0 << ", " << steps << " actions a run" << (pairs ? ", each a pair of plays" : "")
            << (checks ? "" : ", no checks but the pair's") << "\n";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds > 0 ? seconds : 1L << 30);
  long done = 0, failed = 0;
  // The seeds go to the children a batch at a time, until the time or the runs are spent.
  constexpr long kBatch = 200;
  for (std::uint64_t seed = seed0; (runs <= 0 || done < runs) && std::chrono::steady_clock::now() < end;) {
    std::vector<CRunOptions> batch;
    for (long n = 0; n < kBatch && (runs <= 0 || done + n < runs); ++n, ++seed) {
      batch.push_back(Options(windows[seed % windows.size()], seed, steps));
      batch.back().pair = pairs;
      batch.back().checks = checks;
    }
    bool stop = false;
    RunSeeds(batch, failFast, [&](const CRunOptions& o, const CRunResult& r) {
      if (verbose) {
        std::cout << "---- seed " << o.seed << ": " << r.lines << " lines, " << r.checks << " checks\n";
        WriteScript(r.script, std::cout);
        std::cout << "---- printed:\n" << r.output;
      }
      ++done;
      if (r.failed) ++failed;
      stop = stop || (r.failed && failFast);
    }, end);
    if (stop) break;
  }
  std::cout << done << (pairs ? " run pairs, " : " runs, ") << failed << " failed\n";
  PrintKnown();
}

}  // namespace
