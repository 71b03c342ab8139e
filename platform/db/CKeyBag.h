// A set of keys kept in ascending order for walking at the speed of a plain array.
// - A key added above every other is appended. One added below waits in a side list
//   until the next walk, Contains or a removal that needs it merges the list in: one sort
//   and one merge however many came, so keys arriving in descending order (the undo of a
//   large delete) cost O(n log n) in all, not O(n^2).
// - A removed key leaves a hole until holes outnumber keys, then the array is packed.
// A key is added only while it is absent (the indexes add each record once); Count is
// exact under that rule.
#pragma once
#include <vector>
#include "afx/AfxTypes.h"

class CKeyBag {
 public:
  void Add(UINT key);
  void Remove(UINT key);
  // The bag becomes exactly these keys (ascending; a key given twice is kept once).
  void Assign(std::vector<UINT>&& ascending);
  int Count() const { return (int)(m_keys.size() - m_holes + m_later.size()); }
  BOOL Contains(UINT key) const;
  template <class F> void ForEach(F&& f) const {
    Settle();
    if (!m_holes) {
      for (UINT k : m_keys) f(k);
      return;
    }
    for (size_t i = 0; i < m_keys.size(); ++i)
      if (!m_dead[i]) f(m_keys[i]);
  }
  // Appends the keys to out, ascending.
  void AppendTo(std::vector<UINT>& out) const;

 private:
  void Settle() const {
    if (!m_later.empty()) Merge();
  }
  void Merge() const;
  void Pack() const;
  // Index of a live key in m_keys, or -1.
  ptrdiff_t Live(UINT key) const;
  mutable std::vector<UINT> m_keys;
  mutable std::vector<char> m_dead;  // by m_keys' index; empty while there is no hole
  mutable size_t m_holes = 0;
  mutable std::vector<UINT> m_later;  // added below the largest, not yet merged
};
