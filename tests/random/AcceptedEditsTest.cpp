// The accepted-edit check on its own: snapshots of one small table stepped through by
// lines of each kind, and which of them put an edit back.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "AcceptedEdits.h"

namespace {

// AAAA never changes, so Changed skips it and only TEST at index 1 is compared.
CModelSnapshot Table(const std::string& records) {
  return {{"AAAA", "table AAAA 0\n"}, {"TEST", "table TEST\n" + records}};
}

struct Step {
  const char* line;
  // With nullptr, Changed is not called and Ran is told the step wrote nothing.
  const char* records;  // TEST's records after the line; nullptr: no transaction
  // Passed to AsTheWindowTookIt, so an Escape that leaves its window open counts as an input.
  bool windowStays = false;  // the window the line acted on is still open after it
};

struct Case {
  const char* what;
  std::vector<Step> steps;
  // An empty string expects no violation at all.
  const char* putBack;  // the field found put back ("" none)
  // Under a modal window undo and redo count as OUTSIDE, which forgets the fields they change.
  bool modal;           // the lines run under a modal window
};

TEST(AcceptedEdits, AFieldPutBackByABareCommitIsFoundAndNothingElse) {
  const char* start = "1 name=A size=1\n2 name=B size=2\n";
  // In the second case, "type 5 3" is pending. Return writes size 1 to 3 and moves it to written.
  // "modal Other" then commits size 3 back to 1 while nothing is pending, so size is reported. B
  // to C on record 2 is only a new edit.
  const Case cases[] = {
      {"a stale copy written by Return",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "name", false},
      {"a stale copy written with another field, by a window opened",
       {{"type 5 3", nullptr}, {"key 5 RETURN", "1 name=A size=3\n2 name=B size=2\n"},
        {"modal Other", "1 name=A size=1\n2 name=C size=2\n"}},
       "size", false},
      {"an undo of the edit",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"undo", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      {"the user's choice before an undo and a redo, written by OK",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"check 9 1", nullptr},
        {"undo", "1 name=A size=1\n2 name=B size=2\n"}, {"redo", "1 name=Z size=1\n2 name=B size=2\n"},
        {"click IDOK", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      {"a stale copy written after the user's typing was written",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"type 7 4", nullptr},
        {"key 7 RETURN", "1 name=Z size=4\n2 name=B size=2\n"}, {"key 0 RETURN", "1 name=A size=4\n2 name=B size=2\n"}},
       "name", false},
      {"the user's input since the last transaction",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"type 7 A", nullptr},
        {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      {"Cancel of the window that made it",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"click IDCANCEL", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      {"a record deleted and made again",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"key 100 DELETE", "2 name=B size=2\n"},
        {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      {"a field put back by a Delete button, with the record it named",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"key 0 RETURN", "1 name=A size=1\n"}},
       "", false},
      {"a copy of the record from before an undo under a modal window",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"undo", "1 name=A size=1\n2 name=B size=2\n"},
        {"pump", "1 name=Z size=1\n2 name=B size=2\n"}},
       "",
       true},
      {"a field set to a third value",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"key 0 RETURN", "1 name=Y size=1\n2 name=B size=2\n"}},
       "", false},
      {"Escape in the view: the window keeps the typed value, which Return writes",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"type 7 A", nullptr}, {"view key ESCAPE", nullptr},
        {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "", false},
      // A step is a cancel by what its window did with it, not by its key.
      {"Escape in a control of an embedded page, which leaves the window open: the box checked stays, Return writes it",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"check 9 0", nullptr},
        {"key 16559 ESCAPE", nullptr, true}, {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "", true},
      {"Escape that ends the window drops the box checked: a put-back by Return is found",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"check 9 0", nullptr},
        {"key 16559 ESCAPE", nullptr, false}, {"key 0 RETURN", "1 name=A size=1\n2 name=B size=2\n"}},
       "name", true},
      {"a typed name written, undone, and written again by the edit that still shows it",
       {{"type 5 Z", nullptr}, {"key 5 RETURN", "1 name=Z size=1\n2 name=B size=2\n"},
        {"undo", "1 name=A size=1\n2 name=B size=2\n"}, {"key 5 RETURN", "1 name=Z size=1\n2 name=B size=2\n"}},
       "", false},
      {"a typed name written, its window cancelled, the write undone and put back",
       {{"type 5 Z", nullptr}, {"key 5 RETURN", "1 name=Z size=1\n2 name=B size=2\n"}, {"click IDCANCEL", nullptr},
        {"undo", "1 name=A size=1\n2 name=B size=2\n"}, {"key 0 RETURN", "1 name=Z size=1\n2 name=B size=2\n"}},
       "name", false},
      {"the value put back after an undo of the edit: the undo was accepted",
       {{"cell 100 1 1 Z", "1 name=Z size=1\n2 name=B size=2\n"}, {"undo", "1 name=A size=1\n2 name=B size=2\n"},
        {"pump", "1 name=Z size=1\n2 name=B size=2\n"}},
       "name", false},
  };
  for (const Case& c : cases) {
    // A fresh checker for each case, so no edit or pending input carries over from one case to the
    // next.
    CAcceptedEdits edits;
    edits.Start(Table(start));
    std::vector<CViolation> found;
    for (const Step& s : c.steps) {
      // With no dialog, "click IDOK" is an input, so the OK case's put-back is not a bare commit.
      const CAcceptedEdits::StepKind kind =
          CAcceptedEdits::AsTheWindowTookIt(CAcceptedEdits::KindOf(s.line, nullptr, c.modal), s.windowStays);
      // Changed runs before Ran so that it sees the inputs pending before this step.
      if (s.records) edits.Changed(Table(s.records), s.line, kind, found);
      // Every input here is named by the null pointer, so pending holds at most that one entry,
      // yet it is still non-empty.
      edits.Ran(kind, s.records != nullptr);
    }
    if (!*c.putBack) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0].Describe());
      continue;
    }
    // Every reported case expects exactly one violation, on record 1 of TEST.
    ASSERT_EQ(1u, found.size()) << c.what;
    EXPECT_EQ(CViolation::EDIT_UNDONE, found[0].kind) << c.what;
    EXPECT_EQ("TEST", found[0].table) << c.what;
    EXPECT_EQ(1u, found[0].key) << c.what;
    EXPECT_EQ(c.putBack, found[0].field) << c.what;
  }
}

// A put-back while inputs are pending is no violation by itself: it is kept with the
// inputs then pending, for the run to judge without them; once a commit has written them,
// the next put-back is a violation again.
TEST(AcceptedEdits, APutBackWhileInputsArePendingIsASuspectNamingThem) {
  CAcceptedEdits edits;
  edits.Start(Table("1 name=A size=1\n"));
  std::vector<CViolation> found;
  // Only the addresses matter; each names one input.
  const int typed = 0, checked = 0, written = 0;
  auto step = [&](const char* line, const char* records, const void* input) {
    const CAcceptedEdits::StepKind kind = CAcceptedEdits::KindOf(line, nullptr, false);
    if (records) edits.Changed(Table(records), line, kind, found);
    edits.Ran(kind, records != nullptr, input);
  };
  // The cell writes at once, so &written is never pending.
  step("cell 100 1 1 Z", "1 name=Z size=1\n", &written);
  step("type 7 A", nullptr, &typed);
  step("check 9 1", nullptr, &checked);
  // Return puts name back to A while the typed and checked inputs are pending, so it becomes a
  // suspect. As a commit that wrote, it also clears pending.
  step("key 0 RETURN", "1 name=A size=1\n", nullptr);
  EXPECT_TRUE(found.empty());
  ASSERT_EQ(1u, edits.Suspects().size());
  EXPECT_EQ("name", edits.Suspects()[0].violation.field);
  EXPECT_EQ(CViolation::EDIT_UNDONE, edits.Suspects()[0].violation.kind);
  EXPECT_EQ((std::vector<const void*>{&typed, &checked}), edits.Suspects()[0].pending);
  // The commit wrote: nothing is pending now.
  step("cell 100 1 1 Y", "1 name=Y size=1\n", &written);
  // Y back to A is a put-back with nothing pending, so it is a violation and the suspect list does
  // not grow.
  step("key 0 RETURN", "1 name=A size=1\n", nullptr);
  ASSERT_EQ(1u, found.size());
  EXPECT_EQ("name", found[0].field);
  EXPECT_EQ(1u, edits.Suspects().size());
}

// An undo under a modeless window makes the inputs commits wrote pending again (the window
// still shows them), not those that wrote at once; a cancel forgets them.
TEST(AcceptedEdits, AnUndoMakesTheInputsCommitsWrotePendingAgain) {
  CAcceptedEdits edits;
  edits.Start(Table("1 name=A size=1\n"));
  std::vector<CViolation> found;
  const int cell = 0, typed = 0, chosen = 0;
  auto step = [&](const char* line, const char* records, const void* input = nullptr) {
    const CAcceptedEdits::StepKind kind = CAcceptedEdits::KindOf(line, nullptr, false);
    if (records) edits.Changed(Table(records), line, kind, found);
    edits.Ran(kind, records != nullptr, input);
  };
  // The cell writes size at once, so it is never pending and never written.
  step("cell 100 1 2 5", "1 name=A size=5\n", &cell);
  step("choose 4 1", nullptr, &chosen);
  step("type 5 Z", nullptr, &typed);
  // This commit moves chosen and typed from pending into written.
  step("key 5 RETURN", "1 name=Z size=5\n");
  // The undo is MODEL, so chosen and typed become pending again; it is also recorded as name Z to
  // A.
  step("undo", "1 name=A size=5\n");
  // Z is put back while both are pending, so this is a suspect rather than a violation.
  step("key 5 RETURN", "1 name=Z size=5\n");
  EXPECT_TRUE(found.empty()) << (found.empty() ? "" : found[0].Describe());
  ASSERT_EQ(1u, edits.Suspects().size());
  EXPECT_EQ((std::vector<const void*>{&chosen, &typed}), edits.Suspects()[0].pending);
  // Cancelled: the window shows nothing of them any more.
  step("key 0 ESCAPE", nullptr);
  step("undo", "1 name=A size=5\n");
  // Nothing is pending after the cancel and the undo, so the same put-back is now a violation.
  step("key 5 RETURN", "1 name=Z size=5\n");
  ASSERT_EQ(1u, found.size());
  EXPECT_EQ("name", found[0].field);
}

}  // namespace
