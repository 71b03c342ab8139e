// A set of keys kept in ascending order for walking at the speed of a plain array.
// - A key added above every other is appended. One added below goes in its place in a
//   small bag (fewer than kInPlace keys); in a larger one it waits in a side list until
//   the list reaches a quarter of the bag, or the next walk, Contains or a removal that
//   needs it merges the list in: keys arriving in descending order (the undo of a large
//   delete) cost O(n log n) in all, not O(n^2), and the bag they make holds one array of
//   about their size, as a bag read in does, not a second one beside it.
// - A removed key leaves a hole until holes outnumber keys, then the array is packed.
// A key is added only while it is absent (the indexes add each record once); Count is
// exact under that rule.
#pragma once
#include <cstdint>
#include <vector>
#include "afx/AfxTypes.h"
#include "db/DB_CArena.h"
#include "db/DB_CKeyIndex.h"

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
  static constexpr size_t kInPlace = 64;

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

// Bags by a non-zero key (the members at each point): the bags kept side by side in one
// array, found through a key index (dense keys in a direct array), so that a bag costs no
// allocation of its own but for its keys. A bag that empties is dropped with its key.
class CKeyBags {
 public:
  // The bag of key, NULL when it has none.
  const CKeyBag* Find(UINT key) const {
    const uint32_t* at = m_at.Find(key);
    return at ? &m_bags[*at] : nullptr;
  }
  // The bag of key, made empty when it has none.
  CKeyBag& Get(UINT key);
  // Takes item out of key's bag, dropping the bag when it empties.
  void Drop(UINT key, UINT item);
  void Clear() { *this = CKeyBags(); }
  // Replaces every bag by those of these (key << 32 | item) pairs, in ascending order.
  template <class Pairs> void Build(const Pairs& ascending) { Build(ascending.data(), ascending.size()); }
  void Build(const uint64_t* ascending, size_t n);

 private:
  DB_CKeyIndex m_at;  // key to its bag's place in m_bags
  std::vector<CKeyBag> m_bags;
  std::vector<uint32_t, DB_CMappedAlloc<uint32_t>> m_free;  // places of dropped bags, mapped when large
};
