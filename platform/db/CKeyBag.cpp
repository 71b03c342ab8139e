#include "db/CKeyBag.h"

#include <algorithm>

ptrdiff_t CKeyBag::Live(UINT key) const {
  if (m_lent) {
    const UINT* it = std::lower_bound(m_lent, m_lent + m_nLent, key);
    return it != m_lent + m_nLent && *it == key ? it - m_lent : -1;
  }
  auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
  if (it == m_keys.end() || *it != key) return -1;
  const ptrdiff_t i = it - m_keys.begin();
  return !m_dead.empty() && m_dead[(size_t)i] ? -1 : i;
}

void CKeyBag::Add(UINT key) {
  Own();
  if (m_keys.empty() || key > m_keys.back()) {
    m_keys.push_back(key);
    if (!m_dead.empty()) m_dead.push_back(0);
    return;
  }
  auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
  if (it != m_keys.end() && *it == key) {
    const size_t i = (size_t)(it - m_keys.begin());
    if (!m_dead.empty() && m_dead[i]) {
      m_dead[i] = 0;
      --m_holes;
    }
    return;
  }
  if (m_keys.size() < kInPlace) {
    // A small bag takes the key where it goes: one array, as a bag read in has.
    if (!m_dead.empty()) {
      Pack();
      it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    }
    m_keys.insert(it, key);
    return;
  }
  m_later.push_back(key);
  // Merged once the side list reaches a quarter of the bag: the side list stays small
  // beside the keys, and each merge moves the keys a few times over in all.
  if (m_later.size() * 4 > m_keys.size()) Merge();
}

void CKeyBag::Assign(std::vector<UINT>&& ascending) {
  m_lent = nullptr;
  m_nLent = 0;
  m_keys = std::move(ascending);
  m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
  m_dead.clear();
  m_holes = 0;
  m_later.clear();
}

void CKeyBag::Remove(UINT key) {
  if (m_lent && m_nLent <= kCloseLent) {
    UINT* const end = m_lent + m_nLent;
    UINT* const it = std::lower_bound(m_lent, end, key);
    if (it == end || *it != key) return;
    std::copy(it + 1, end, it);
    if (--m_nLent == 0) m_lent = nullptr;
    return;
  }
  Own();
  ptrdiff_t at = Live(key);
  if (at < 0 && !m_later.empty()) {
    Merge();
    at = Live(key);
  }
  if (at < 0) return;
  const size_t i = (size_t)at;
  if (i + 1 == m_keys.size()) {  // the last: no hole needed
    m_keys.pop_back();
    if (m_dead.empty()) return;
    m_dead.pop_back();
    while (!m_keys.empty() && m_dead.back()) {
      m_keys.pop_back();
      m_dead.pop_back();
      --m_holes;
    }
    return;
  }
  if (m_dead.empty()) m_dead.assign(m_keys.size(), 0);
  m_dead[i] = 1;
  if (++m_holes * 2 > m_keys.size()) Pack();
}

BOOL CKeyBag::Contains(UINT key) const {
  if (Live(key) >= 0) return TRUE;
  if (m_later.empty()) return FALSE;
  Merge();
  return Live(key) >= 0;
}

void CKeyBag::AppendTo(std::vector<UINT>& out) const {
  if (m_lent) {
    out.insert(out.end(), m_lent, m_lent + m_nLent);
    return;
  }
  Settle();
  if (!m_holes) {
    out.insert(out.end(), m_keys.begin(), m_keys.end());
    return;
  }
  out.reserve(out.size() + (size_t)Count());
  ForEach([&](UINT k) { out.push_back(k); });
}

void CKeyBag::Merge() const {
  if (m_holes) Pack();
  std::sort(m_later.begin(), m_later.end());
  const size_t mid = m_keys.size();
  // Room for exactly these keys: a bag brought back by merges holds no more than one read
  // in.
  if (m_keys.capacity() < mid + m_later.size()) {
    std::vector<UINT> room;
    room.reserve(mid + m_later.size());
    room.assign(m_keys.begin(), m_keys.end());
    m_keys.swap(room);
  }
  m_keys.insert(m_keys.end(), m_later.begin(), m_later.end());
  std::inplace_merge(m_keys.begin(), m_keys.begin() + (ptrdiff_t)mid, m_keys.end());
  m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
  m_dead.clear();
  m_later.clear();
  m_later.shrink_to_fit();
}

void CKeyBag::Pack() const {
  size_t n = 0;
  for (size_t i = 0; i < m_keys.size(); ++i)
    if (!m_dead[i]) m_keys[n++] = m_keys[i];
  m_keys.resize(n);
  m_dead.clear();
  m_holes = 0;
}

void CKeyBags::Returned() {
  if (--m_lentBags == 0) decltype(m_lent)().swap(m_lent);
}

CKeyBag& CKeyBags::Get(UINT key) {
  if (const uint32_t* at = m_at.Find(key)) {
    CKeyBag& bag = m_bags[*at];
    if (bag.m_lent) {
      bag.Own();
      Returned();
    }
    return bag;
  }
  uint32_t at;
  if (!m_free.empty()) {
    at = m_free.back();
    m_free.pop_back();
    // The last place taken: a long list (a large deletion undone) gives its room back.
    if (m_free.empty() && m_free.capacity() >= 1024) decltype(m_free)().swap(m_free);
  } else {
    at = (uint32_t)m_bags.size();
    m_bags.emplace_back();
  }
  m_at.Insert(key, at);
  return m_bags[at];
}

void CKeyBags::Drop(UINT key, UINT item) {
  const uint32_t* at = m_at.Find(key);
  if (!at) return;
  CKeyBag& bag = m_bags[*at];
  const bool lent = bag.m_lent != nullptr;
  bag.Remove(item);
  if (lent && !bag.m_lent) Returned();
  if (bag.Count() != 0) return;
  bag = CKeyBag();
  m_free.push_back(*at);
  m_at.Erase(key);
}

void CKeyBags::Build(uint64_t* pairs, size_t n) {
  Clear();
  if (n == 0) return;
  UINT lo = (UINT)(pairs[0] >> 32), hi = lo;
  for (size_t i = 0; i < n; ++i) {
    const UINT k = (UINT)(pairs[i] >> 32);
    lo = std::min(lo, k);
    hi = std::max(hi, k);
  }
  m_lent.resize(n);
  UINT* const lent = m_lent.data();
  // Calls f (key, first, end) for each key's items in m_lent, ascending by key.
  auto make = [&](auto&& forEachRun) {
    size_t runs = 0;
    forEachRun([&](UINT, size_t, size_t) { ++runs; });
    m_bags.reserve(runs + DB_RoomAfterRead(runs));
    m_bags.resize(runs);
    m_at.Reserve(runs + DB_RoomAfterRead(runs));
    m_lentBags = runs;
    uint32_t at = 0;
    forEachRun([&](UINT key, size_t first, size_t end) {
      if (!std::is_sorted(lent + first, lent + end)) std::sort(lent + first, lent + end);
      m_bags[at].Lend(lent + first, (uint32_t)(end - first));
      m_at.Insert(key, at++);
    });
  };
  if ((uint64_t)(hi - lo) <= 2 * (uint64_t)n + 64) {
    // Counted into place: how many items each key has, where they begin, then each item
    // put in its key's run (end[k] ends up where key lo + k's run ends).
    const size_t keys = (size_t)(hi - lo) + 1;
    std::vector<uint32_t, DB_CMappedScratch<uint32_t>> end(keys + 1, 0);
    for (size_t i = 0; i < n; ++i) ++end[(size_t)((UINT)(pairs[i] >> 32) - lo) + 1];
    for (size_t k = 1; k <= keys; ++k) end[k] += end[k - 1];
    for (size_t i = 0; i < n; ++i) lent[end[(size_t)((UINT)(pairs[i] >> 32) - lo)]++] = (UINT)pairs[i];
    make([&](auto&& f) {
      for (size_t k = 0, first = 0; k < keys; first = end[k++])
        if (end[k] > first) f((UINT)(lo + k), first, (size_t)end[k]);
    });
    return;
  }
  // Keys spread wide: the pairs sorted.
  std::sort(pairs, pairs + n);
  for (size_t i = 0; i < n; ++i) lent[i] = (UINT)pairs[i];
  make([&](auto&& f) {
    for (size_t i = 0; i < n;) {
      size_t j = i + 1;
      while (j < n && pairs[j] >> 32 == pairs[i] >> 32) ++j;
      f((UINT)(pairs[i] >> 32), i, j);
      i = j;
    }
  });
}
