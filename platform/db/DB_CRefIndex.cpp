#include "db/DB_CRefIndex.h"

#include "db/DB_SortPacked.h"

namespace {
uint64_t RefSlot(size_t field, UINT key) { return ((uint64_t)field << 32) | key; }
}  // namespace

void DB_CRefIndex::Count(const void* rec, int d) {
  if (!HasRefs()) return;
  for (size_t i = 0; i < m_fields->size(); ++i) {
    DB_ForEachRefValue(*(*m_fields)[i], rec, [&](UINT v) {
      if (v == 0) return;
      if (d > 0) {
        ++m_count[RefSlot(i, v)];
        return;
      }
      auto it = m_count.find(RefSlot(i, v));
      if (it != m_count.end() && --it->second == 0) m_count.erase(it);
    });
  }
}

void DB_CRefIndex::AddAll(const void* first, size_t n, size_t stride) {
  if (!HasRefs() || n == 0) return;
  // (key, field) pairs: the keys named, a table's, group closely.
  std::vector<uint64_t> named;
  named.reserve(n * m_fields->size());
  const char* rec = static_cast<const char*>(first);
  for (size_t r = 0; r < n; ++r, rec += stride)
    for (size_t i = 0; i < m_fields->size(); ++i)
      DB_ForEachRefValue(*(*m_fields)[i], rec, [&](UINT v) {
        if (v) named.push_back((uint64_t)v << 32 | i);
      });
  DB_SortPacked(named);
  size_t distinct = 0;
  for (size_t i = 0; i < named.size(); ++i) distinct += i == 0 || named[i] != named[i - 1];
  m_count.reserve(m_count.size() + distinct);
  for (size_t i = 0; i < named.size();) {
    size_t j = i + 1;
    while (j < named.size() && named[j] == named[i]) ++j;
    m_count[RefSlot((size_t)(uint32_t)named[i], (UINT)(named[i] >> 32))] += (UINT)(j - i);
    i = j;
  }
}

const DB_CFlatField* DB_CRefIndex::FindUse(UINT classId, UINT key, DB_REF_RULE rule) const {
  if (!HasRefs() || m_count.empty()) return nullptr;
  for (size_t i = 0; i < m_fields->size(); ++i) {
    const DB_CFlatField* f = (*m_fields)[i];
    if (f->ref.classId != classId || (rule != DB_REF_NONE && f->ref.rule != rule)) continue;
    if (m_count.count(RefSlot(i, key))) return f;
  }
  return nullptr;
}

UINT DB_CRefIndex::CountOf(size_t field, UINT key) const {
  auto it = m_count.find(RefSlot(field, key));
  return it == m_count.end() ? 0 : it->second;
}

BOOL DB_CRefIndex::RefersTo(UINT classId, DB_REF_RULE rule) const {
  if (!HasRefs()) return FALSE;
  for (const DB_CFlatField* f : *m_fields)
    if (f->ref.classId == classId && (rule == DB_REF_NONE || f->ref.rule == rule)) return TRUE;
  return FALSE;
}
