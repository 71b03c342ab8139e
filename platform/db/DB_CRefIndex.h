// How many times the records of one table name each record of other tables, per
// reference field (DB_CField::Refers), kept by the record set through every write, undo
// and load, so that a deletion learns in O(1) a key whether anything still names it. Each
// field keeps its counts by the key named (DB_CKeyIndex: the keys of a table are mostly
// dense, so most counts sit in a plain array indexed by the key).
#pragma once
#include <cstdint>
#include <vector>
#include "afx/AfxTypes.h"
#include "db/DBField.h"
#include "db/DB_CKeyIndex.h"

class DB_CRefIndex {
 public:
  // The record type's fields; without reference fields the index keeps nothing.
  void Bind(const DB_CRecordDesc& desc) {
    m_fields = &DB_RefFields(desc);
    m_count.assign(m_fields->size(), DB_CKeyIndex());
  }
  BOOL HasRefs() const { return m_fields && !m_fields->empty(); }
  void Add(const void* rec) { Count(rec, +1); }
  // Adds n records lying stride bytes apart, as Add of each would, in one pass over the
  // records (a table read in).
  void AddAll(const void* first, size_t n, size_t stride);
  void Remove(const void* rec) { Count(rec, -1); }
  void Clear() {
    for (DB_CKeyIndex& c : m_count) c.Clear();
  }
  void Swap(DB_CRefIndex& o) {
    std::swap(m_fields, o.m_fields);
    m_count.swap(o.m_count);
  }
  // How many times the records name key through their reference field of that index (in
  // DB_RefFields order).
  UINT CountOf(size_t field, UINT key) const;
  // The keys that reference field names (each with its count): Contains tells whether a
  // record names the key through it.
  const DB_CKeyIndex& Names(size_t field) const { return m_count[field]; }

 private:
  void Count(const void* rec, int d);
  const std::vector<const DB_CFlatField*>* m_fields = nullptr;
  std::vector<DB_CKeyIndex> m_count;  // by field (DB_RefFields order): key -> times named
};
