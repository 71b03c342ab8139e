// A set of object numbers kept as runs of consecutive numbers, for a window that shows a
// large set as number text and follows the objects added and deleted one by one: a number
// put in or taken out costs O(log runs), the text O(runs) (CNumericOptimizer::OptimizeRuns),
// whatever the count of numbers.
#pragma once
#include <map>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"

class CNumberRuns {
 public:
  // The set becomes these numbers (any order, duplicates allowed).
  void Assign(std::vector<UINT> numbers);
  void Insert(UINT n);
  void Erase(UINT n);
  // The runs [first, last], ascending; each run's first at least two above the last of the
  // run before.
  std::vector<std::pair<UINT, UINT>> Runs() const { return {m_runs.begin(), m_runs.end()}; }

 private:
  std::map<UINT, UINT> m_runs;  // first -> last
};
