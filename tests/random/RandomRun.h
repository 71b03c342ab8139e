// One run of the random user, in a fresh host as one cmdhost scenario: the model it starts
// from (the sample with points, members, loads and their data; the view on 1F), then one
// window opened and used, then closed. From a seed the run draws the user's actions one at
// a time, looking at the window before each; given a script it takes exactly those lines
// again (a failing run being shrunk, or replayed).
//
// Every line runs through the scenario runner, so the script the run writes down is what
// cmdhost does with the same lines. A modal window's block is filled while the window is
// open: the run hands the window a script of its own, which draws (or replays) one action
// at a time, as `modal NAME` ... `end` would run them. A `modal *` block queued before an
// action is the user's part in the next modal window an action opens (dropped, as in
// cmdhost, when no action of the enclosing block opens one).
//
// After every line that committed a transaction, and at the end, the model's invariants
// are checked (ModelInvariants.h), and that no field an earlier step changed was put back by
// a step that was no edit of it (AcceptedEdits.h); at the end, also that undoing every step
// gives back the model the run started from. The first violation that no known fault explains
// (KnownFaults.h) fails the run and ends it; a known fault is counted, and ends the run
// when nothing further could be checked.
//
// A field put back while inputs of the user's were pending (a suspect, AcceptedEdits.h) is
// judged after the run: the same lines without those inputs are replayed, and when that
// run fails (the put-back now a bare commit's, or anything else), this run fails with it
// and its script is the replayed one. A run that has not failed judges its first few
// suspects so; a replay of that kind judges none of its own.
//
// A pair (CRunOptions::pair) plays the user's steps twice and compares the ends: see there.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "DialogCatalogue.h"
#include "KeyMapping.h"
#include "KnownFaults.h"
#include "ModelInvariants.h"
#include "ScriptStep.h"

struct CRunOptions {
  std::uint64_t seed = 0;
  int steps = 20;                  // the actions drawn on the window (a nested one draws its own)
  CDialogEntry entry;
  const CScript* replay = nullptr; // run this script instead of drawing one
  std::vector<CModelReference> refs = CModelReferences::All();
  std::vector<CKnownFault> known = CKnownFaults::All();
  std::string tempPath;            // the model file of the save-and-open check
  int suspectsJudged = 2;          // suspects judged by a replay without their inputs
  // The file the run writes its script to (SaveScript) before each step it draws, so that
  // a process stopped inside a step leaves the lines that led there; "" none.
  std::string scriptPath;
  bool checks = true;              // the checks after every step and at the end
  // With the checks: the steps, in percent, that commit the window as it shows
  // (ShownCommit.h), each checked to change nothing.
  int shownPercent = 8;
  // A pair of plays (a metamorphic run): the user's steps played twice, the second time
  // with neutral disturbances (Disturbances.h) drawn between them at about disturbPercent
  // of the places; the model at the end and what every window shows as it ends
  // (WindowViews.h) must be alike, else the run fails (DISTURBED) with the disturbed
  // play's script. Drawn: the first play is the run drawn (checked when checks is set),
  // the second its replay with disturbances drawn from the seed. Given a script (a shrunk
  // one): it is the disturbed play, the plain one the same without its disturbances, both
  // replayed unchecked.
  bool pair = false;
  int disturbPercent = 30;
  // A play of a pair: the windows' views are taken; disturbances are drawn into the replay.
  bool views = false;
  bool disturb = false;
};

struct CRunResult {
  bool failed = false;
  CViolation violation;            // when failed
  std::string badLine;             // a line the scenario runner could not understand
  // The known faults met, in order: the entry's name and the first violation it explained.
  std::vector<std::pair<std::string, std::string>> known;
  bool endedAtKnown = false;
  int undoSteps = 0;               // undone at the end (an undo violation's repro needs them)
  int lines = 0;                   // lines run
  int checks = 0;                  // invariant checks made
  int suspects = 0;                // fields put back while inputs were pending
  bool byReplayWithout = false;    // failed in the replay without a suspect's inputs
  CScript script;                  // the lines run, the starting model's first (fixed)
  std::string output;              // what the lines printed
  std::string report;              // a stopped process: what it printed (a sanitizer's report)

  // A play of a pair (never handed between processes): each window's view as it ended, in
  // that order, and the model at the end.
  std::vector<std::string> views;
  CModelSnapshot endModel;
  bool unitsSwitched = false;      // a disturbed play met a one-way unit switch
  std::vector<CRenumbered> renumbers;  // and the renumbers it made (KeyMapping.h)

  // Kind, table and field of the violation, "" when the run did not fail.
  std::string Signature() const { return failed ? violation.Signature() : std::string(); }
};

class CRandomRun {
 public:
  explicit CRandomRun(const CRunOptions& options);
  ~CRandomRun();
  CRandomRun(const CRandomRun&) = delete;
  CRandomRun& operator=(const CRandomRun&) = delete;

  CRunResult Run();

  // The lines the starting model is made with.
  static const std::vector<std::string>& StartLines();
  // The script without its disturbances: the plain play of a pair's.
  static CScript WithoutDisturbances(const CScript& script);

 private:
  struct CState;
  std::unique_ptr<CState> m;
};
