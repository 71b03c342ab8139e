/*
 * Keeps each number as one bit in a block of 4096 chosen by its high bits, counting repeat adds in
 * m_extra, so the bit stays set until the last copy is removed.
 */
#include "db/CNumberSet.h"

#include <algorithm>

namespace {
// Masks the 12 low bits; >>6 picks the word and &63 the bit. For example, 5000 is in block 1, low
// part 904, word 14, bit 8.
constexpr UINT kLow = (1u << 12) - 1;
}

void CNumberSet::Add(UINT n) {
  Block& b = m_blocks[n >> kShift];
  uint64_t& w = b.words[(n & kLow) >> 6];
  const uint64_t bit = 1ull << (n & 63);
  if (w & bit) {
    ++m_extra[n];
    return;
  }
  w |= bit;
  ++b.count;
}

void CNumberSet::AddAll(UINT* numbers, size_t count) {
  // Sorting groups equal numbers into runs and lets consecutive numbers reuse one block lookup.
  if (!std::is_sorted(numbers, numbers + count)) std::sort(numbers, numbers + count);
  Block* b = nullptr;
  UINT id = 0;
  for (size_t i = 0; i < count;) {
    const UINT n = numbers[i];
    size_t j = i + 1;
    while (j < count && numbers[j] == n) ++j;
    if (!b || id != n >> kShift) {
      id = n >> kShift;
      b = &m_blocks[id];
    }
    uint64_t& w = b->words[(n & kLow) >> 6];
    const uint64_t bit = 1ull << (n & 63);
    // The copies beyond the first: the rest of the run, plus one when the bit was already set.
    UINT more = (UINT)(j - i - 1);
    if (w & bit) ++more;
    else w |= bit, ++b->count;
    if (more) m_extra[n] += more;
    i = j;
  }
}

void CNumberSet::Remove(UINT n) {
  auto it = m_blocks.find(n >> kShift);
  if (it == m_blocks.end()) return;
  uint64_t& w = it->second.words[(n & kLow) >> 6];
  const uint64_t bit = 1ull << (n & 63);
  if (!(w & bit)) return;
  // An extra copy is dropped before the bit is cleared; a block whose count reaches 0 is erased.
  if (!m_extra.empty()) {
    auto dup = m_extra.find(n);
    if (dup != m_extra.end()) {
      if (--dup->second == 0) m_extra.erase(dup);
      return;
    }
  }
  w &= ~bit;
  if (--it->second.count == 0) m_blocks.erase(it);
}

BOOL CNumberSet::Contains(UINT n) const {
  auto it = m_blocks.find(n >> kShift);
  return it != m_blocks.end() && (it->second.words[(n & kLow) >> 6] >> (n & 63) & 1u);
}

UINT CNumberSet::Largest() const {
  if (m_blocks.empty()) return 0;
  const auto& [block, b] = *m_blocks.rbegin();
  for (UINT i = kWords; i-- > 0;)
    if (b.words[i]) return (block << kShift) | (i << 6) | (UINT)(63 - __builtin_clzll(b.words[i]));
  return 0;  // a block in the map always holds a number
}
