#include "db/CKeyBag.h"

#include <algorithm>

ptrdiff_t CKeyBag::Live(UINT key) const {
  auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
  if (it == m_keys.end() || *it != key) return -1;
  const ptrdiff_t i = it - m_keys.begin();
  return !m_dead.empty() && m_dead[(size_t)i] ? -1 : i;
}

void CKeyBag::Add(UINT key) {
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
  m_keys = std::move(ascending);
  m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
  m_dead.clear();
  m_holes = 0;
  m_later.clear();
}

void CKeyBag::Remove(UINT key) {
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

CKeyBag& CKeyBags::Get(UINT key) {
  if (const uint32_t* at = m_at.Find(key)) return m_bags[*at];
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
  bag.Remove(item);
  if (bag.Count() != 0) return;
  bag = CKeyBag();
  m_free.push_back(*at);
  m_at.Erase(key);
}

void CKeyBags::Build(const uint64_t* pairs, size_t n) {
  Clear();
  size_t groups = 0;
  for (size_t i = 0; i < n; ++i) groups += i == 0 || pairs[i] >> 32 != pairs[i - 1] >> 32;
  m_bags.resize(groups);
  m_at.Reserve(groups);
  uint32_t at = 0;
  for (size_t i = 0; i < n; ++at) {
    const UINT key = (UINT)(pairs[i] >> 32);
    size_t j = i + 1;
    while (j < n && (UINT)(pairs[j] >> 32) == key) ++j;
    std::vector<UINT> items(j - i);
    for (size_t k = i; k < j; ++k) items[k - i] = (UINT)pairs[k];
    m_bags[at].Assign(std::move(items));
    m_at.Insert(key, at);
    i = j;
  }
}
