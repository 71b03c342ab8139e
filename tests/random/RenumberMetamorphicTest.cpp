// The random user's run with a renumber made elsewhere: a drawn run on a window that shows
// records by number is replayed twice on fresh hosts, once as drawn and once with a point
// of the model renumbered by another window halfway through the user's actions (and given
// its number back after the last). A window that follows the renumber and reads back by key
// what the user did not retype ends on the same model; one that reads back a stale number
// writes another point, or none.
//
// The relation holds while the user types no number the renumber touches: a run whose
// typed texts name the point's number (or the new one) renumbers another point, and a run
// that names them all is left out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "DialogCatalogue.h"
#include "ModelInvariants.h"
#include "RandomRun.h"
#include "ScriptStep.h"
#include "afx/AfxScript.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioRunner.h"

namespace {

// The windows that show points by number, each with a few seeds.
const char* const kWindows[] = {"COutLineDefineDlg", "CWindRigionDefineDlg", "CCMStrtGrupDefDlg", "CToolsDlg"};
constexpr int kSeeds = 3;
constexpr int kSteps = 12;
// Points of the starting model a renumber may take (their numbers are their keys), and the
// number they take.
constexpr UINT kPoints[] = {2, 3, 1, 5};
constexpr UINT kFreshNumber = 97531;

// The numbers the user typed: digit runs of the texts of the lines that type (their control
// word left out).
std::set<std::string> TypedNumbers(const CScript& script) {
  static const std::set<std::string> typing = {"type", "cell", "paste", "prop", "choose"};
  static const std::regex digits("[0-9]+");
  std::set<std::string> found;
  for (const CScriptStep& s : script) {
    if (s.isBlock) {
      const std::set<std::string> inner = TypedNumbers(s.block);
      found.insert(inner.begin(), inner.end());
    }
    std::istringstream in(s.line);
    std::string command, control, rest;
    in >> command >> control;
    if (!typing.count(command)) continue;
    std::getline(in, rest);
    for (std::sregex_iterator it(rest.begin(), rest.end(), digits), end; it != end; ++it) found.insert(it->str());
  }
  return found;
}

// The user's steps the renumber goes among: the open window's block, else the top level.
CScript& UserSteps(CScript& script) {
  for (CScriptStep& s : script)
    if (!s.fixed && s.isBlock) return s.block;
  return script;
}

// Runs a script on a fresh host; the model at its end (empty when a line failed).
CModelSnapshot RunScript(const CScript& script, std::string& printed) {
  std::ostringstream text, out;
  WriteScript(script, text);
  CHostApp app;
  app.SetOutput(&out);
  CScenarioRunner runner;
  CModelSnapshot snap;
  {
    CHostSession session(app, out, runner);
    CScenarioBlock lines;
    CScenarioStatus st = CScenarioRunner::Parse("renumbered", text.str().c_str(), app.GetStrings(), lines);
    if (st.IsOk()) st = runner.RunLines(session, lines);
    if (st.IsOk() && session.HasPendingStatus()) st = session.TakePendingStatus();
    if (st.IsOk() && CDBDoc::m_pDBDoc && CDBDoc::m_pDBDoc->GetModelDB())
      snap = CModelInvariants::Snapshot(*CDBDoc::m_pDBDoc->GetModelDB());
    if (!st.IsOk()) CScenarioRunner::Report(st, out);
  }
  AfxClearScriptQueue();
  app.SetOutput(nullptr);
  printed = text.str() + "# printed:\n" + out.str();
  return snap;
}

TEST(RandomUserRenumber, ARenumberMadeElsewhereLeavesTheModelAsTheUndisturbedRun) {
  std::vector<CDialogEntry> entries;
  for (const CDialogEntry& e : CDialogCatalogue::All())
    for (const char* w : kWindows)
      if (e.name == w) entries.push_back(e);
  ASSERT_EQ(entries.size(), std::size(kWindows));
  const std::string temp =
      (std::filesystem::temp_directory_path() / ("vur-renumber-" + std::to_string(getpid()) + ".zel")).string();
  int compared = 0;
  for (const CDialogEntry& entry : entries)
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      CRunOptions o;
      o.seed = seed;
      o.steps = kSteps;
      o.entry = entry;
      o.suspectsJudged = 0;
      o.tempPath = temp;
      const CRunResult drawn = CRandomRun(o).Run();
      if (drawn.failed || drawn.endedAtKnown || !drawn.badLine.empty()) continue;  // the random user's to tell
      const std::set<std::string> typed = TypedNumbers(drawn.script);
      if (typed.count(std::to_string(kFreshNumber))) continue;
      UINT point = 0;
      for (UINT p : kPoints)
        if (!point && !typed.count(std::to_string(p))) point = p;
      if (!point) continue;

      CScript disturbed = drawn.script;
      CScript& steps = UserSteps(disturbed);
      auto at = steps.begin();
      for (size_t i = 0; i < steps.size() / 2; ++i) ++at;
      CScriptStep renumber;
      renumber.line = "put PONT " + std::to_string(point) + " number=" + std::to_string(kFreshNumber);
      steps.insert(at, renumber);
      CScriptStep back;
      back.line = "put PONT " + std::to_string(point) + " number=" + std::to_string(point);
      disturbed.push_back(back);

      std::string plain, renumbered;
      const CModelSnapshot a = RunScript(drawn.script, plain);
      const CModelSnapshot b = RunScript(disturbed, renumbered);
      ASSERT_FALSE(a.empty()) << entry.name << " seed " << seed << ":\n" << plain;
      ASSERT_FALSE(b.empty()) << entry.name << " seed " << seed << ":\n" << renumbered;
      CViolation where;
      EXPECT_FALSE(CModelInvariants::Differ(a, b, where, "undisturbed", "renumbered"))
          << entry.name << " seed " << seed << ": " << where.Describe() << "\n" << renumbered;
      ++compared;
    }
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  EXPECT_GE(compared, (int)std::size(kWindows)) << "too few runs compared";
}

}  // namespace
