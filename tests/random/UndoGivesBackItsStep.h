// An undo gives back what its step changed and nothing else: after an undo, every stored
// value its step did not change (StepChanges.h's units) is as it was just before the undo,
// what was written plainly since included; the same of a redo. The steps of the undo
// history are followed from the model the run starts from (the steps it holds then, and
// a history cleared by a model made or read anew, are not judged).
#pragma once
#include <vector>
#include "StepChanges.h"

class CUndoGivesBackItsStep : public CStepRelation {
 public:
  void Changed(const DB_CDataBase& db, DB_CHANGE_KIND kind, const CChangedUnits& units,
               std::vector<CViolation>& out) override;

 private:
  struct Step {
    bool known = false;
    CChangedUnits units;
  };
  // What the undo or redo of step changed beyond the step's units.
  static void Judge(const Step& step, const CChangedUnits& units, const char* what, std::vector<CViolation>& out);

  std::vector<Step> m_undo, m_redo;  // as the database's lists, the last step at the back
};
