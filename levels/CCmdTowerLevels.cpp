#include "levels/CCmdTowerLevels.h"

#include <algorithm>
#include "db/CClassStor.h"

BOOL CCmdTowerLevels::Read(const CClassStor& stor, UINT tower) {
  m_indexOf.clear();
  std::swap(m_keys, m_prevKeys);
  std::swap(m_bounds, m_prevBounds);
  double level = 0.0;
  if (!stor.GetTowerHeights(tower, level, m_keys, m_bounds)) {
    m_bounds.clear();
    m_bSameStories = FALSE;
    return FALSE;
  }
  // The heights become the tops, after the tower's start.
  m_bounds.insert(m_bounds.begin(), level);
  for (size_t i = 1; i < m_bounds.size(); ++i) {
    level += m_bounds[i];
    m_bounds[i] = level;
  }
  m_bSameStories = m_prevBounds.size() == m_bounds.size() &&
                   std::equal(m_keys.begin(), m_keys.end(), m_prevKeys.begin(), m_prevKeys.end());
  return TRUE;
}

INT_PTR CCmdTowerLevels::IndexOf(UINT key, ROWCOL row) {
  const INT_PTR n = Count();
  if ((INT_PTR)row <= n && row >= 1 && m_keys[n - (INT_PTR)row] == key) return n - (INT_PTR)row;
  if (m_indexOf.empty())
    for (INT_PTR i = 0; i < n; ++i) m_indexOf.emplace(m_keys[i], i);
  auto it = m_indexOf.find(key);
  return it == m_indexOf.end() ? -1 : it->second;
}
