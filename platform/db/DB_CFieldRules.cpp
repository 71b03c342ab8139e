#include "db/DB_CFieldRules.h"

#include <cmath>
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"

DB_CFieldRules::DB_CFieldRules(const DB_CRecordDesc& desc, const void* probe) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    const Rule r{(size_t)((const char*)f.Addr(probe) - (const char*)probe), &f};
    const bool real = f.type == DBF_DOUBLE || f.type == DBF_REALLIST;
    const bool name = f.nameRule.IsSet() && f.type == DBF_STRING;
    if (real || f.range.IsSet() || name) m_values.push_back(r);
    if (f.ref.IsSet()) m_refs.push_back(r);
  }
}

DB_CFieldRules::Check::Check(const DB_CFieldRules& rules, const DB_CDataBase& db) : m_rules(rules) {
  for (const Rule& r : rules.m_refs) {
    const DB_CStoreBase* target = db.GetStore(r.field->ref.classId);
    m_targets.push_back(target ? &target->Keys() : nullptr);
  }
}

namespace {
bool FieldFinite(double v) { return std::isfinite(v); }

// A number of a field, by its range when it has one.
template <class V> bool FieldInRange(const DB_CRange& range, V v) { return !range.IsSet() || range.Contains((double)v); }
}  // namespace

bool DB_CFieldRules::Check::Keeps(const void* rec) const {
  const char* base = static_cast<const char*>(rec);
  for (const Rule& r : m_rules.m_values) {
    const DB_CFlatField& f = *r.field;
    const void* p = base + r.offset;
    switch (f.type) {
      case DBF_INT:
        if (!FieldInRange(f.range, *(const int*)p)) return false;
        break;
      case DBF_UINT:
        if (!FieldInRange(f.range, *(const unsigned*)p)) return false;
        break;
      case DBF_DOUBLE: {
        const double v = *(const double*)p;
        if (!FieldFinite(v) || !FieldInRange(f.range, v)) return false;
        break;
      }
      case DBF_STRING:
        if (f.nameRule.IsSet() && !f.nameRule.Accepts(*(const CString*)p)) return false;
        break;
      case DBF_UINTLIST:
        for (UINT v : *(const CUIntArray*)p)
          if (!FieldInRange(f.range, v)) return false;
        break;
      case DBF_REALLIST:
        for (double v : *(const CArray<double>*)p)
          if (!FieldFinite(v) || !FieldInRange(f.range, v)) return false;
        break;
      default: break;
    }
  }
  for (size_t i = 0; i < m_rules.m_refs.size(); ++i) {
    const DB_CFlatField& f = *m_rules.m_refs[i].field;
    const DB_CKeyIndex* keys = m_targets[i];
    const void* p = base + m_rules.m_refs[i].offset;
    // As DB_ForEachRefValue: the gap mark names nothing, nor does 0 unless required.
    auto names = [&](UINT v) { return v == 0xFFFFFFFFu || (v == 0 && !f.ref.required) || (v && keys && keys->Contains(v)); };
    switch (f.type) {
      case DBF_UINT:
        if (!names(*(const unsigned*)p)) return false;
        break;
      case DBF_INT:
        if (!names((unsigned)*(const int*)p)) return false;
        break;
      case DBF_UINTLIST:
        for (UINT v : *(const CUIntArray*)p)
          if (!names(v)) return false;
        break;
      default: break;
    }
  }
  return true;
}
