// The levels of one tower's stories, read for a pass of a story grid over its level cells:
// the tower's stories bottom-up with their bottoms and tops, from one walk of the tower
// (CClassStor::GetTowerHeights), never a copy of its records. The read before is kept, so
// that a pass can tell which stories' levels moved since. Where only some stories' heights
// changed since the last read, ReadFrom reads the levels again from the lowest of them up
// (the top story's edit: one story), the stories below kept.
//
// A story grid's rows run top-down: row r shows story Count() - r while the rows stand in
// the list's order; a row out of that order is found through a map of the list, made the
// first time one is.
#pragma once
#include <unordered_map>
#include <vector>
#include "afx/CArray.h"
#include "grid/GXRange.h"

class CClassStor;

class CCmdTowerLevels {
 public:
  // 0 when the tower does not exist (nothing read).
  BOOL Read(const CClassStor& stor, UINT tower);
  // Reads again the levels of the tower last read where the stories it listed are still
  // its stories, in that order, on the same start, and only the heights of the stories at
  // indexes `changed` (bottom-up) can differ: from the lowest of them up. FALSE (nothing
  // read) for another tower, a tower not read, an index out of the list, or no index.
  BOOL ReadFrom(const CClassStor& stor, UINT tower, const std::vector<INT_PTR>& changed);
  UINT Tower() const { return m_tower; }
  INT_PTR Count() const { return m_keys.GetSize(); }
  UINT Key(INT_PTR i) const { return m_keys[i]; }
  // The index (bottom-up) of the story of key shown in row; -1 when the tower has none.
  INT_PTR IndexOf(UINT key, ROWCOL row);
  double Bottom(INT_PTR i) const { return m_bounds[(size_t)i]; }
  double Top(INT_PTR i) const { return m_bounds[(size_t)i + 1]; }
  // The read before this one listed the same stories in the same order.
  BOOL SameStories() const { return m_bSameStories; }
  // With SameStories: f (i) for each story i whose bottom or top differs from the read
  // before, bottom-up.
  template <class F>
  void ForEachMoved(F&& f) const {
    if (m_bounds.empty()) return;
    // After ReadFrom the bounds before are kept from m_from up only.
    const double* now = m_bounds.data() + m_from;
    const double* before = m_prevBounds.data();
    BOOL bottomMoved = !(now[0] == before[0]);
    for (size_t i = m_from; i + 1 < m_bounds.size(); ++i) {
      const BOOL topMoved = !(now[i + 1 - m_from] == before[i + 1 - m_from]);
      if (bottomMoved || topMoved) f((INT_PTR)i);
      bottomMoved = topMoved;
    }
  }

 private:
  CUIntArray m_keys, m_prevKeys;
  std::vector<double> m_bounds;  // story i: m_bounds[i] to m_bounds[i + 1]
  // The bounds of the read before, from index m_from up (0 after Read).
  std::vector<double> m_prevBounds;
  size_t m_from = 0;
  UINT m_tower = 0;
  BOOL m_bSameStories = FALSE;
  std::unordered_map<UINT, INT_PTR> m_indexOf;
};
