/*
 * Reads the levels of one tower's stories. Read walks the whole tower and turns its heights into
 * running bounds, keeping the previous read so that it can be compared. ReadFrom recomputes the
 * bounds only from the lowest changed story up. IndexOf maps a story key to its bottom-up index,
 * trying the row's position first.
 */
#include "levels/CCmdTowerLevels.h"

#include <algorithm>
#include "db/CClassStor.h"

BOOL CCmdTowerLevels::Read(const CClassStor& stor, UINT tower) {
  m_indexOf.clear();
  // The previous read becomes the base that SameStories and ForEachMoved compare with. The key map
  // is dropped because the keys change.
  std::swap(m_keys, m_prevKeys);
  std::swap(m_bounds, m_prevBounds);
  m_from = 0;
  m_tower = tower;
  double level = 0.0;
  if (!stor.GetTowerHeights(tower, level, m_keys, m_bounds)) {
    m_bounds.clear();
    m_bSameStories = FALSE;
    m_tower = 0;
    return FALSE;
  }
  // The heights become the tops, after the tower's start.
  m_bounds.insert(m_bounds.begin(), level);
  // These are prefix sums: a start of 10 with heights 3 and 4 gives bounds 10, 13 and 17.
  for (size_t i = 1; i < m_bounds.size(); ++i) {
    level += m_bounds[i];
    m_bounds[i] = level;
  }
  m_bSameStories = m_prevBounds.size() == m_bounds.size() &&
                   std::equal(m_keys.begin(), m_keys.end(), m_prevKeys.begin(), m_prevKeys.end());
  return TRUE;
}

BOOL CCmdTowerLevels::ReadFrom(const CClassStor& stor, UINT tower, const std::vector<INT_PTR>& changed) {
  if (!tower || tower != m_tower || changed.empty() || m_bounds.size() != (size_t)Count() + 1) return FALSE;
  const INT_PTR from = *std::min_element(changed.begin(), changed.end());
  if (from < 0 || *std::max_element(changed.begin(), changed.end()) >= Count()) return FALSE;
  // Read every height first: a story that cannot be read leaves the levels as they were.
  std::vector<double> heights((size_t)(Count() - from));
  for (INT_PTR i = from; i < Count(); ++i) {
    T_STOR_D s;
    if (!stor.Get(m_keys[i], s) || s.mdulKey != tower) return FALSE;
    heights[(size_t)(i - from)] = s.height;
  }
  // Only the bounds from `from` up are kept as before, which matches the m_from offset in
  // ForEachMoved. A failed height read above has already returned with nothing changed.
  m_prevBounds.assign(m_bounds.begin() + from, m_bounds.end());
  m_from = (size_t)from;
  for (INT_PTR i = from; i < Count(); ++i) m_bounds[(size_t)i + 1] = m_bounds[(size_t)i] + heights[(size_t)(i - from)];
  m_bSameStories = TRUE;
  return TRUE;
}

INT_PTR CCmdTowerLevels::IndexOf(UINT key, ROWCOL row) {
  const INT_PTR n = Count();
  // Fast path: with 3 stories, row 1 holds index 2, the top story.
  if ((INT_PTR)row <= n && row >= 1 && m_keys[n - (INT_PTR)row] == key) return n - (INT_PTR)row;
  if (m_indexOf.empty())
    for (INT_PTR i = 0; i < n; ++i) m_indexOf.emplace(m_keys[i], i);
  auto it = m_indexOf.find(key);
  return it == m_indexOf.end() ? -1 : it->second;
}
