#include "db/DB_CRefIndex.h"

void DB_CRefIndex::Count(const void* rec, int d) {
  if (!HasRefs()) return;
  for (size_t i = 0; i < m_fields->size(); ++i) {
    DB_CKeyIndex& counts = m_count[i];
    DB_ForEachRefValue(*(*m_fields)[i], rec, [&](UINT v) {
      if (v == 0) return;
      uint32_t* n = counts.Find(v);
      if (d > 0) {
        if (n) ++*n;
        else counts.Insert(v, 1);
        return;
      }
      if (n && --*n == 0) counts.Erase(v);
    });
  }
}

void DB_CRefIndex::AddAll(const void* first, size_t n, size_t stride) {
  if (!HasRefs() || n == 0) return;
  // The fields by their offsets (the same in every record), number fields apart from key
  // lists, each record read once.
  const char* base = static_cast<const char*>(first);
  struct Place {
    size_t offset;
    DB_CKeyIndex* counts;
  };
  std::vector<Place> scalars, lists;
  for (size_t i = 0; i < m_fields->size(); ++i) {
    const DB_CFlatField& f = *(*m_fields)[i];
    // As DB_ForEachRefValue: a number field or a key list names keys, other kinds none.
    if (f.type != DBF_UINT && f.type != DBF_INT && f.type != DBF_UINTLIST) continue;
    (f.type == DBF_UINTLIST ? lists : scalars)
        .push_back({(size_t)(static_cast<const char*>(f.Addr(first)) - base), &m_count[i]});
  }
  auto add = [](DB_CKeyIndex& counts, UINT v) {
    if (!DB_MayNameRecord(v)) return;
    if (uint32_t* c = counts.Find(v)) ++*c;
    else counts.Insert(v, 1);
  };
  for (size_t r = 0; r < n; ++r, base += stride) {
    for (const Place& f : scalars) add(*f.counts, *(const unsigned*)(base + f.offset));
    for (const Place& f : lists)
      for (UINT v : *(const CUIntArray*)(base + f.offset)) add(*f.counts, v);
  }
}

UINT DB_CRefIndex::CountOf(size_t field, UINT key) const {
  const uint32_t* n = field < m_count.size() && key ? m_count[field].Find(key) : nullptr;
  return n ? *n : 0;
}
