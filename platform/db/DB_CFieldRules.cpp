/*
 * Finds the fields of a record type that carry a value rule (reals, ranges, names) and those that
 * carry a reference, each with its byte offset. A Check joins those lists to one database's
 * tables: each reference rule gets its target's key index, and number or key-list references also
 * get a lookup taken once. Keeps gives a yes/no verdict for a record by reading each field at its
 * offset. Breaches lists every way a record fails, for a model file's report, and DB_RuleOf says
 * whether a breach is sound or of input.
 */
#include "db/DB_CFieldRules.h"

#include <cmath>
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"

DB_CFieldRules::DB_CFieldRules(const DB_CRecordDesc& desc, const void* probe) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    // The field's address less the probe's start gives an offset that reaches the same field in
    // any record of that type.
    const Rule r{(size_t)((const char*)f.Addr(probe) - (const char*)probe), &f};
    const bool real = f.type == DBF_DOUBLE || f.type == DBF_REALLIST;
    const bool name = f.nameRule.IsSet() && f.type == DBF_STRING;
    // A field can join both lists: a ranged UINT reference is checked for its range and for the
    // record it names.
    if (real || f.HasRange() || name) m_values.push_back(r);
    if (f.ref.IsSet()) m_refs.push_back(r);
  }
}

DB_CFieldRules::Check::Check(const DB_CFieldRules& rules, const DB_CDataBase& db) : m_rules(rules) {
  // With no target table, the lookup is built over this empty index and so holds no key.
  static const DB_CKeyIndex kNoKeys;
  for (const Rule& r : rules.m_refs) {
    const DB_CStoreBase* target = db.GetStore(r.field->ref.classId);
    m_targets.push_back(target ? &target->Keys() : nullptr);
    // Keeps reads whole keys of a number field or a key list, as DB_ForEachRefValue does.
    const DB_FIELD_TYPE t = r.field->type;
    // Only these three kinds get a reference test in Keeps, and Breaches tests the same three;
    // references of other field types go unchecked.
    if (t == DBF_UINT || t == DBF_INT || t == DBF_UINTLIST)
      (t == DBF_UINTLIST ? m_lists : m_scalars)
          .push_back({r.offset, r.field->ref.required != 0, DB_CKeyIndex::CLookup(target ? target->Keys() : kNoKeys)});
  }
}

namespace {
bool FieldFinite(double v) { return std::isfinite(v); }

// The rules that no field declares, by what breaking them is to a model file.
const struct {
  DB_BREACH breach;
  DB_RULE rule;
} kRules[] = {
    {DB_BREACH_KEY, DB_RULE_SOUND},        {DB_BREACH_KEY_TWICE, DB_RULE_SOUND},
    {DB_BREACH_NUMBER, DB_RULE_SOUND},     {DB_BREACH_VALUE_KIND, DB_RULE_SOUND},
    {DB_BREACH_NOT_FINITE, DB_RULE_SOUND}, {DB_BREACH_REFERENCE, DB_RULE_SOUND},
    {DB_BREACH_OWNER, DB_RULE_SOUND},      {DB_BREACH_RECORD, DB_RULE_SOUND},
    {DB_BREACH_TABLE, DB_RULE_SOUND},      {DB_BREACH_NAME, DB_RULE_INPUT},
    {DB_BREACH_NAME_LONG, DB_RULE_INPUT},  {DB_BREACH_NAME_TWICE, DB_RULE_INPUT},
    {DB_BREACH_KIND, DB_RULE_INPUT},       {DB_BREACH_RULE, DB_RULE_INPUT},
};

// A number of a field, by its range when it has one.
template <class V> bool FieldInRange(const DB_CRange& range, V v) { return !range.IsSet() || range.Contains((double)v); }
}  // namespace

bool DB_CFieldRules::Check::Keeps(const void* rec) const {
  const char* base = static_cast<const char*>(rec);
  for (const Rule& r : m_rules.m_values) {
    const DB_CFlatField& f = *r.field;
    const void* p = base + r.offset;
    DB_CRange byRecord;  // a range by the record, read only for a field declared so
    // byRecord holds a range worked out from the record, so the reference bound to it stays valid
    // through the switch below.
    const DB_CRange& range = f.rangeBy ? (byRecord = f.RangeIn(rec)) : f.range;
    switch (f.type) {
      case DBF_INT:
        if (!FieldInRange(range, *(const int*)p)) return false;
        break;
      case DBF_UINT:
        if (!FieldInRange(range, *(const unsigned*)p)) return false;
        break;
      case DBF_DOUBLE: {
        const double v = *(const double*)p;
        if (!FieldFinite(v) || !FieldInRange(range, v)) return false;
        break;
      }
      case DBF_STRING:
        if (f.nameRule.IsSet() && !f.nameRule.Accepts(*(const CString*)p)) return false;
        break;
      case DBF_UINTLIST:
        for (UINT v : *(const CUIntArray*)p)
          if (!FieldInRange(range, v)) return false;
        break;
      case DBF_REALLIST:
        for (double v : *(const CArray<double>*)p)
          if (!FieldFinite(v) || !FieldInRange(range, v)) return false;
        break;
      default: break;
    }
  }
  // An INT reference is read as unsigned, so -1 is tested as 0xFFFFFFFF.
  for (const Ref& r : m_scalars)
    if (!r.Names(*(const unsigned*)(base + r.offset))) return false;
  for (const Ref& r : m_lists)
    for (UINT v : *(const CUIntArray*)(base + r.offset))
      if (!r.Names(v)) return false;
  return true;
}

DB_RULE DB_RuleOf(DB_BREACH breach, const DB_CRange* range) {
  // A range breach takes the rule of the range that was broken, or sound when there is none. Other
  // breaches follow the table above, and a breach missing from it counts as sound.
  if (breach == DB_BREACH_RANGE) return range ? range->rule : DB_RULE_SOUND;
  for (const auto& r : kRules)
    if (r.breach == breach) return r.rule;
  return DB_RULE_SOUND;
}

void DB_CFieldRules::Check::Breaches(const void* rec, std::vector<DB_CFieldBreach>& out) const {
  const char* base = static_cast<const char*>(rec);
  auto add = [&](DB_BREACH b, const DB_CFlatField& f, int index, double v) {
    out.push_back({b, &f, index, v, f.RangeIn(rec)});
  };
  // The first value of a number field that breaks a rule: not finite, else out of range.
  auto number = [&](const DB_CFlatField& f, int index, double v, bool real) {
    // Returns true once a breach is added, so the list loops below stop there. For example, the
    // real list {1.0, NaN, 1e9} with a range up to 100 yields only a not-finite breach at index 1.
    if (real && !FieldFinite(v)) add(DB_BREACH_NOT_FINITE, f, index, v);
    else if (!FieldInRange(f.RangeIn(rec), v)) add(DB_BREACH_RANGE, f, index, v);
    else return false;
    return true;
  };
  for (const Rule& r : m_rules.m_values) {
    const DB_CFlatField& f = *r.field;
    const void* p = base + r.offset;
    switch (f.type) {
      case DBF_INT: number(f, -1, *(const int*)p, false); break;
      case DBF_UINT: number(f, -1, *(const unsigned*)p, false); break;
      case DBF_DOUBLE: number(f, -1, *(const double*)p, true); break;
      case DBF_STRING: {
        if (!f.nameRule.IsSet()) break;
        const CString& name = *(const CString*)p;
        // A name can give two breaches. One comes when mending would change it or when it is
        // empty; the other comes when even the mended spelling is too long.
        if (DB_CNameRule::Mend(name) != name || name.IsEmpty()) add(DB_BREACH_NAME, f, -1, 0.0);
        if (f.nameRule.TooLong(DB_CNameRule::Mend(name))) add(DB_BREACH_NAME_LONG, f, -1, 0.0);
        break;
      }
      case DBF_UINTLIST: {
        const CUIntArray& a = *(const CUIntArray*)p;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
          if (number(f, (int)i, a[i], false)) break;
        break;
      }
      case DBF_REALLIST: {
        const CArray<double>& a = *(const CArray<double>*)p;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
          if (number(f, (int)i, a[i], true)) break;
        break;
      }
      default: break;
    }
  }
  for (size_t i = 0; i < m_rules.m_refs.size(); ++i) {
    const DB_CFlatField& f = *m_rules.m_refs[i].field;
    const DB_CKeyIndex* keys = m_targets[i];
    const void* p = base + m_rules.m_refs[i].offset;
    // 0xFFFFFFFF is always accepted, and 0 is accepted unless the reference is required. Any other
    // key must be in the target's index, so every non-zero key breaks when the table is missing.
    auto names = [&](UINT v) { return v == 0xFFFFFFFFu || (v == 0 && !f.ref.required) || (v && keys && keys->Contains(v)); };
    switch (f.type) {
      case DBF_UINT:
        if (!names(*(const unsigned*)p)) add(DB_BREACH_REFERENCE, f, -1, *(const unsigned*)p);
        break;
      case DBF_INT:
        // The cast makes a negative INT such as -1 read as 0xFFFFFFFF, which the test above
        // accepts.
        if (!names((unsigned)*(const int*)p)) add(DB_BREACH_REFERENCE, f, -1, (unsigned)*(const int*)p);
        break;
      case DBF_UINTLIST: {
        const CUIntArray& a = *(const CUIntArray*)p;
        for (INT_PTR j = 0; j < a.GetSize(); ++j)
          if (!names(a[j])) {
            add(DB_BREACH_REFERENCE, f, (int)j, a[j]);
            break;
          }
        break;
      }
      default: break;
    }
  }
}
