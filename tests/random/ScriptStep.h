// A random user's run written down as cmdhost lines: one step a line (a disturbance's may
// be several); a block line (`modal NAME`, `exported CLASS`, `modal *`) holds the steps of
// its block, which it ends with `end`. The steps are kept in lists, so that a step stays where it is while steps
// are added after it (a dialog's block is filled as the dialog runs).
//
// A fixed step (the model the run starts from) is never dropped when a failing run is
// shrunk.
#pragma once
#include <istream>
#include <list>
#include <ostream>
#include <string>

struct CScriptStep {
  std::string line;
  bool isBlock = false;
  bool fixed = false;
  std::list<CScriptStep> block;
  // A neutral disturbance of a metamorphic run (Disturbances.h), its lines together in line;
  // no step of the user's.
  bool disturbance = false;
};
typedef std::list<CScriptStep> CScript;

// A word of a scenario line: as it is when it needs no quotes, else in double quotes with
// \" \\ \t \n escaped (other bytes as they are, which the scenario reader takes).
std::string ScenarioWord(const std::string& text);
// The lines of a script, blocks indented by two blanks and closed by `end`.
void WriteScript(const CScript& script, std::ostream& out, int indent = 0);
// The steps of a script, those inside blocks included, fixed ones left out.
int CountSteps(const CScript& script);
// A script as data, one step a line - its depth, its marks (B a block, F fixed, D a disturbance, - none) and
// its line, a backslash and a line break in it escaped - and read back: what a run in a
// child process hands its parent (ChildRun.h). LoadScript is false for a text that is no
// such script (a line cut short at its end is left out: the child stopped while writing).
void SaveScript(const CScript& script, std::ostream& out, int depth = 0);
bool LoadScript(std::istream& in, CScript& script);
