// A set of keys as bits in pages of 65536 keys, the page table indexed by the key's high
// half: a test, an insert or an erase is a few instructions whatever the count.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include "afx/AfxTypes.h"

class CKeyBits {
 public:
  BOOL Contains(UINT key) const {
    const size_t p = key >> 16;
    return p < m_pages.size() && m_pages[p] && (m_pages[p][(key & 0xFFFF) >> 6] >> (key & 63) & 1);
  }
  // Non-zero when the key was not in the set.
  BOOL Insert(UINT key) {
    uint64_t& w = Word(key);
    const uint64_t bit = (uint64_t)1 << (key & 63);
    if (w & bit) return FALSE;
    w |= bit;
    return TRUE;
  }
  void Erase(UINT key) {
    const size_t p = key >> 16;
    if (p < m_pages.size() && m_pages[p]) m_pages[p][(key & 0xFFFF) >> 6] &= ~((uint64_t)1 << (key & 63));
  }
  // Inserts keys one after another with the word of the last one at hand: keys that stay
  // within a word of 64 (ascending or clustered runs) cost a bit test and set in a
  // register each, written through to the set, so that neither waits on the write before
  // it. The set is up to date after every insert, but while an inserter is in use the set
  // takes keys through it alone (it does not see other writes to its word). Pages stay
  // where they are, so the set must only outlive it and not be assigned meanwhile.
  class CInserter {
   public:
    explicit CInserter(CKeyBits& bits) : m_bits(bits) {}
    // Non-zero when the key was not in the set.
    BOOL Insert(UINT key) {
      const UINT word = key >> 6;
      if (word != m_word) [[unlikely]]
        Load(word);
      const uint64_t bit = (uint64_t)1 << (key & 63);
      const BOOL fresh = (m_cur & bit) == 0;
      m_cur |= bit;
      *m_at = m_cur;
      return fresh;
    }

   private:
    void Load(UINT word) {
      m_word = word;
      m_at = m_bits.Page(word >> 10) + (word & 1023);
      m_cur = *m_at;
    }
    CKeyBits& m_bits;
    UINT m_word = 0xFFFFFFFFu;  // no word yet (a key's word is below 2^26)
    uint64_t* m_at = nullptr;
    uint64_t m_cur = 0;
  };

  // Inserts keys[0..n) that index.Holds(key) admits, in their order, and writes each one
  // that was not yet in the set (the first of duplicates) to out, in that order; returns
  // how many it wrote. out may be keys itself (it never runs ahead of the reading). The
  // same as `if (index.Holds(k) && Insert(k)) *out++ = k;` for each key, but:
  // - a run of the 64 keys of one word, in order, that index.HoldsAll64(first) admits as a
  //   whole (first a multiple of 64) is taken a word at a time. HoldsAll64 must agree with
  //   Holds on every key of the run. A run is looked for only at a key that starts a word
  //   and where the keys before it, were they ascending, would end: after a key k, 64 -
  //   (k & 63) keys on, less the keys found missing on the way (when the key there is h
  //   past the next word's first and the key h before it is that first). So keys in no
  //   order cost one look a stretch of about 32 keys, and keys ascending with holes have
  //   every whole word taken whole.
  // - other keys go one by one with their word at hand, kept in a register while the keys
  //   stay in it; when index.WorthFetchingAhead(), each key's entry in the index is asked
  //   for (index.FetchAhead) some keys before its test.
  // The index is a small view, taken by value so that what it holds stays in registers.
  template <class Index>
  size_t InsertNew(const UINT* keys, size_t n, UINT* out, Index index) {
    return index.WorthFetchingAhead() ? InsertNewFrom<true>(keys, n, out, index)
                                      : InsertNewFrom<false>(keys, n, out, index);
  }

  // Empties the set; its pages stay for the next keys.
  void Clear() {
    for (auto& page : m_pages)
      if (page) std::fill(page.get(), page.get() + 1024, uint64_t{0});
  }
  // Calls f(key) for every key of the set, ascending: O(keys + pages in use x 1024).
  template <class F>
  void ForEachAscending(F&& f) const {
    for (size_t p = 0; p < m_pages.size(); ++p) {
      if (!m_pages[p]) continue;
      for (size_t w = 0; w < 1024; ++w)
        for (uint64_t b = m_pages[p][w]; b; b &= b - 1)
          f((UINT)((p << 16) | (w << 6) | (size_t)__builtin_ctzll(b)));
    }
  }

 private:
  template <bool kAhead, class Index>
  size_t InsertNewFrom(const UINT* keys, size_t n, UINT* out, Index index) {
    constexpr size_t kAheadBy = 16;  // keys between a fetch and its test
    UINT* o = out;
    UINT curWord = 0xFFFFFFFFu;  // no word yet (a key's word is below 2^26)
    uint64_t* at = nullptr;
    uint64_t cur = 0;  // *at, written through on every change
    auto load = [&](UINT word) {
      at = Page(word >> 10) + (word & 1023);
      cur = *at;
      curWord = word;
    };
    auto one = [&](UINT key) {
      if (!index.Holds(key)) return;
      if (key >> 6 != curWord) [[unlikely]]
        load(key >> 6);
      const uint64_t bit = (uint64_t)1 << (key & 63);
      *o = key;
      o += (cur & bit) == 0 ? 1 : 0;
      cur |= bit;
      *at = cur;
    };
    for (size_t i = 0; i < n;) {
      const UINT k = keys[i];
      if ((k & 63) == 0 && n - i >= 64 && keys[i + 63] == k + 63 && IsRun(keys + i) && index.HoldsAll64(k)) {
        if (k >> 6 != curWord) load(k >> 6);
        const uint64_t fresh = ~cur;
        cur = ~uint64_t{0};
        *at = cur;
        if (fresh == ~uint64_t{0}) {
          if (o != keys + i) std::copy(keys + i, keys + i + 64, o);
          o += 64;
        } else {
          for (uint64_t b = fresh; b; b &= b - 1) *o++ = k | (UINT)__builtin_ctzll(b);
        }
        i += 64;
        continue;
      }
      const size_t end = StretchEnd(keys, n, i);
      if constexpr (kAhead) {
        for (const size_t ahead = std::min(end, n - std::min(n, kAheadBy)); i < ahead; ++i) {
          index.FetchAhead(keys[i + kAheadBy]);
          one(keys[i]);
        }
      }
      for (; i < end; ++i) one(keys[i]);
    }
    return (size_t)(o - out);
  }
  // Where the stretch of keys from keys[i] (not a run) ends: where the next word's first
  // key would be, were the keys ascending (see InsertNew). Past i, at most n.
  static size_t StretchEnd(const UINT* keys, size_t n, size_t i) {
    const UINT k = keys[i];
    const size_t end = i + 64 - (k & 63);
    if (end >= n) return n;
    const UINT next = (k | 63) + 1;
    const UINT missing = keys[end] - next;
    return missing < 64 && end - missing > i && keys[end - missing] == next ? end - missing : end;
  }
  // Whether run[0..64) are run[0], run[0] + 1, ... run[0] + 63.
  static bool IsRun(const UINT* run) {
    UINT off = 0;
    for (UINT j = 0; j < 64; ++j) off |= run[j] ^ (run[0] + j);
    return off == 0;
  }
  // The word of the key and the page, the page made when missing (that out of line, so
  // that the rest inlines where keys are inserted one by one).
  uint64_t& Word(UINT key) { return Page(key >> 16)[(key & 0xFFFF) >> 6]; }
  uint64_t* Page(size_t p) {
    uint64_t* page = p < m_pages.size() ? m_pages[p].get() : nullptr;
    if (!page) [[unlikely]]
      page = NewPage(p);
    return page;
  }
  [[gnu::noinline]] uint64_t* NewPage(size_t p) {
    if (p >= m_pages.size()) m_pages.resize(p + 1);
    m_pages[p] = std::make_unique<uint64_t[]>(1024);
    return m_pages[p].get();
  }

  std::vector<std::unique_ptr<uint64_t[]>> m_pages;
};
