/*
 * Keeps each run as first -> last in the map, with runs never touching or overlapping. Assign
 * groups the sorted numbers into maximal runs. Insert extends a neighbouring run or bridges two
 * runs. Erase splits the run that holds n.
 */
#include "selection/CNumberRuns.h"

#include <algorithm>
#include <iterator>

void CNumberRuns::Assign(std::vector<UINT> numbers) {
  m_runs.clear();
  if (!std::is_sorted(numbers.begin(), numbers.end())) std::sort(numbers.begin(), numbers.end());
  auto hint = m_runs.end();
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] <= numbers[j] + 1) ++j;
    hint = m_runs.emplace_hint(hint, numbers[i], numbers[j]);
    i = j + 1;
  }
}

void CNumberRuns::Insert(UINT n) {
  auto after = m_runs.upper_bound(n);  // the first run starting above n
  if (after != m_runs.begin()) {
    auto before = std::prev(after);
    if (n <= before->second) return;  // held already
    // With runs [2,4] and [6,8], Insert 5 first grows [2,4] to [2,5], then joins [6,8] to give
    // [2,8].
    if (before->second + 1 == n) {
      before->second = n;
      if (after != m_runs.end() && after->first == n + 1) {
        before->second = after->second;
        m_runs.erase(after);
      }
      return;
    }
  }
  if (after != m_runs.end() && after->first == n + 1) {
    const UINT last = after->second;
    m_runs.erase(after);
    // Map keys are const, so a run that grows downward is erased and placed again under its new
    // first.
    m_runs.emplace(n, last);
    return;
  }
  m_runs.emplace(n, n);
}

void CNumberRuns::Erase(UINT n) {
  auto after = m_runs.upper_bound(n);
  if (after == m_runs.begin()) return;
  auto run = std::prev(after);
  if (n > run->second) return;
  const UINT first = run->first, last = run->second;
  m_runs.erase(run);
  // Erasing 5 from [2,8] leaves [2,4] and [6,8]; erasing a run's only number leaves nothing.
  if (first < n) m_runs.emplace(first, n - 1);
  if (n < last) m_runs.emplace(n + 1, last);
}
