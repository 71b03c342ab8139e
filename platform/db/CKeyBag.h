// A set of keys kept in ascending order for walking at the speed of a plain array.
// - A key added above every other is appended. One added below goes in its place in a
//   small bag (fewer than kInPlace keys); in a larger one it waits in a side list until
//   the list reaches a quarter of the bag, or the next walk, Contains or a removal that
//   needs it merges the list in: keys arriving in descending order (the undo of a large
//   delete) cost O(n log n) in all, not O(n^2), and the bag they make holds one array of
//   about their size, as a bag read in does, not a second one beside it.
// - A removed key leaves a hole until holes outnumber keys, then the array is packed.
// - A bag built with its set (CKeyBags::Build) reads its keys in place, in its own run of
//   an array the set keeps for all its bags; a removal from a short run closes the gap in
//   place (a large delete allocates nothing), any other write first copies the keys into
//   the bag's own array. A copy of such a bag holds its keys in its own array.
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
  CKeyBag() = default;
  CKeyBag(const CKeyBag& o) : m_keys(o.m_keys), m_dead(o.m_dead), m_later(o.m_later), m_holes(o.m_holes) {
    if (o.m_lent) m_keys.assign(o.m_lent, o.m_lent + o.m_nLent);
  }
  CKeyBag& operator=(const CKeyBag& o) {
    if (this != &o) *this = CKeyBag(o);
    return *this;
  }
  CKeyBag(CKeyBag&&) noexcept = default;
  CKeyBag& operator=(CKeyBag&&) noexcept = default;
  void Add(UINT key);
  void Remove(UINT key);
  // The bag becomes exactly these keys (ascending; a key given twice is kept once).
  void Assign(std::vector<UINT>&& ascending);
  int Count() const { return (int)(m_keys.size() - m_holes + m_later.size() + m_nLent); }
  BOOL Contains(UINT key) const;
  template <class F> void ForEach(F&& f) const {
    if (m_lent) {
      for (const UINT *k = m_lent, *end = m_lent + m_nLent; k != end; ++k) f(*k);
      return;
    }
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
  friend class CKeyBags;
  // The keys (ascending, each once) read in place from a run of an array kept by the
  // caller for as long as the bag lives, which the bag may rewrite.
  void Lend(UINT* ascending, uint32_t n) {
    *this = CKeyBag();
    m_lent = n ? ascending : nullptr;
    m_nLent = m_lent ? n : 0;
  }
  // Before a write: lent keys become the bag's own.
  void Own() {
    if (!m_lent) return;
    m_keys.assign(m_lent, m_lent + m_nLent);
    m_lent = nullptr;
    m_nLent = 0;
  }
  void Settle() const {
    if (!m_later.empty()) Merge();
  }
  void Merge() const;
  void Pack() const;
  // Index of a live key in m_keys, or -1.
  ptrdiff_t Live(UINT key) const;
  mutable std::vector<UINT> m_keys;
  mutable std::vector<char> m_dead;  // by m_keys' index; empty while there is no hole
  mutable std::vector<UINT> m_later;  // added below the largest, not yet merged
  mutable uint32_t m_holes = 0;
  // Lent keys (m_keys, m_dead and m_later then empty), NULL when none; a run of up to
  // kCloseLent keys closes a removal's gap in place.
  static constexpr uint32_t kCloseLent = 64;
  uint32_t m_nLent = 0;
  UINT* m_lent = nullptr;
};

// Bags by a non-zero key (the members at each point): the bags kept side by side in one
// array, found through a key index (dense keys in a direct array), so that a bag costs no
// allocation of its own but for its keys. A bag that empties is dropped with its key.
// A build lays every bag's keys in one array, bag after bag, which its bags read in place
// until written (so a build makes no allocation a bag); the array goes once no bag
// reads it any more, or with the set.
class CKeyBags {
 public:
  CKeyBags() = default;
  // The bags point into the set's array: a set moves (the array with it), never copies.
  CKeyBags(const CKeyBags&) = delete;
  CKeyBags& operator=(const CKeyBags&) = delete;
  CKeyBags(CKeyBags&&) noexcept = default;
  CKeyBags& operator=(CKeyBags&&) noexcept = default;

  // The bag of key, NULL when it has none.
  const CKeyBag* Find(UINT key) const {
    const uint32_t* at = m_at.Find(key);
    return at ? &m_bags[*at] : nullptr;
  }
  // The bag of key, made empty when it has none, for adding to (its keys its own).
  CKeyBag& Get(UINT key);
  // Takes item out of key's bag, dropping the bag when it empties.
  void Drop(UINT key, UINT item);
  void Clear() { *this = CKeyBags(); }
  // Replaces every bag by those of these (key << 32 | item) pairs, distinct, in any order
  // (which the build may change): the keys counted into place when they lie within a
  // range about the pairs' count (the keys of a table), sorted otherwise; a bag whose items
  // came out of order is then sorted. O(n) for items that come in ascending order.
  template <class Pairs> void Build(Pairs& pairs) { Build(pairs.data(), pairs.size()); }
  void Build(uint64_t* pairs, size_t n);

 private:
  DB_CKeyIndex m_at;  // key to its bag's place in m_bags
  std::vector<CKeyBag, DB_CMappedAlloc<CKeyBag>> m_bags;  // mapped when large, as a table's records
  std::vector<uint32_t, DB_CMappedAlloc<uint32_t>> m_free;  // places of dropped bags, mapped when large
  std::vector<UINT, DB_CMappedScratch<UINT>> m_lent;  // the keys of the bags built, bag after bag
  // The bags built that still read their keys in m_lent: the array goes once none does
  // (every bag written or dropped since, as after deleting every member and its undo).
  size_t m_lentBags = 0;
  void Returned();
};
