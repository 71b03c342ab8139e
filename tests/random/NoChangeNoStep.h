// A commit that leaves every stored value as it was (as the model's snapshot writes them)
// adds no undo step.
#pragma once
#include <vector>
#include "StepChanges.h"

class CNoChangeNoStep : public CStepRelation {
 public:
  void Changed(const DB_CDataBase&, DB_CHANGE_KIND kind, const CChangedUnits& units,
               std::vector<CViolation>& out) override {
    if (kind != DB_CHANGE_STEP || !units.empty()) return;
    CViolation v;
    v.kind = CViolation::EMPTY_STEP;
    v.text = "an undo step that changed no stored value";
    out.push_back(v);
  }
};
