// Sorting the packed pairs (a group in the high half, a key in the low one) that the
// indexes build themselves from when a whole table is read in, in O(n) passes, never
// O(n log n): groups within a range about the list's size (keys of a table) are counted
// into place, each group then sorted by its low halves, which costs one pass when the
// pairs came in key order; other lists take a least-significant-digit radix sort of
// 11-bit digits that skips each digit all values share. A list already in order costs
// one pass. The list's scratch copies take its own allocator.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class A> void DB_SortPacked(std::vector<uint64_t, A>& v) {
  const size_t n = v.size();
  if (std::is_sorted(v.begin(), v.end())) return;
  if (n < 1024) {
    std::sort(v.begin(), v.end());
    return;
  }
  // Groups within a range not much wider than the list (keys of a table): counted into
  // place by group, each group's run then in order of its low halves (already so when the
  // list came in key order).
  uint64_t lo = v[0] >> 32, hi = lo;
  for (uint64_t x : v) lo = std::min(lo, x >> 32), hi = std::max(hi, x >> 32);
  if (hi - lo <= 2 * (uint64_t)n) {
    std::vector<size_t> end((size_t)(hi - lo) + 2, 0);
    for (uint64_t x : v) ++end[(size_t)((x >> 32) - lo) + 1];
    for (size_t g = 1; g < end.size(); ++g) end[g] += end[g - 1];
    std::vector<uint64_t, A> sorted(n);
    for (uint64_t x : v) sorted[end[(size_t)((x >> 32) - lo)]++] = x;
    // end[g] now ends group g, which begins where group g - 1 ends.
    for (size_t g = 0, from = 0; g + 1 < end.size(); from = end[g++])
      if (!std::is_sorted(sorted.begin() + (std::ptrdiff_t)from, sorted.begin() + (std::ptrdiff_t)end[g]))
        std::sort(sorted.begin() + (std::ptrdiff_t)from, sorted.begin() + (std::ptrdiff_t)end[g]);
    v.swap(sorted);
    return;
  }
  constexpr int kBits = 11, kDigits = (64 + kBits - 1) / kBits;
  constexpr size_t kRadix = size_t{1} << kBits;
  std::vector<size_t> count(kDigits * kRadix, 0);
  for (uint64_t x : v)
    for (int d = 0; d < kDigits; ++d) ++count[(size_t)d * kRadix + ((x >> (d * kBits)) & (kRadix - 1))];
  std::vector<uint64_t, A> other(n);
  uint64_t* from = v.data();
  uint64_t* to = other.data();
  for (int d = 0; d < kDigits; ++d) {
    size_t* c = &count[(size_t)d * kRadix];
    // A digit every value shares leaves the order as it is.
    if (c[(from[0] >> (d * kBits)) & (kRadix - 1)] == n) continue;
    size_t at = 0;
    for (size_t b = 0; b < kRadix; ++b) {
      const size_t k = c[b];
      c[b] = at;
      at += k;
    }
    for (size_t i = 0; i < n; ++i) {
      const uint64_t x = from[i];
      to[c[(x >> (d * kBits)) & (kRadix - 1)]++] = x;
    }
    std::swap(from, to);
  }
  if (from != v.data()) v.swap(other);
}
