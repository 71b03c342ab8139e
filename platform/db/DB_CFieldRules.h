// The rules every table keeps on each field of a record (DB_CTable.h): every real finite,
// every number within its field's range, every name by its field's rule, every reference
// naming a record that exists (a required one never 0). The same verdict as
// DB_AllRealsFinite, DB_AllInRange, DB_AllNamesGiven and DB_CDataBase::RefsExist together,
// for a walk over many records of one type: the fields that carry a rule are found once
// per record type, reached by their byte offsets, and the tables named once per walk.
//
// The ways a record breaks them (DB_BREACH, DBField.h) are found for a record that does not
// keep them (Breaches), so that a model file that breaks one is told precisely.
#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "db/DBField.h"
#include "db/DB_CKeyIndex.h"

class DB_CDataBase;

// One breach of a field: the field, the value's place in a list (-1 for a scalar), for
// numbers the value, and the range the field holds in the record (DB_CFlatField::RangeIn).
struct DB_CFieldBreach {
  DB_BREACH breach = DB_BREACH_NONE;
  const DB_CFlatField* field = nullptr;
  int index = -1;
  double value = 0.0;
  DB_CRange range;
};

class DB_CFieldRules {
 public:
  // The rules of record type T (built once).
  template <class T>
  static const DB_CFieldRules& Of() {
    static const DB_CFieldRules rules = [] {
      const T probe{};
      return DB_CFieldRules(T::Desc(), &probe);
    }();
    return rules;
  }
  // The rules of desc; probe is a record of that type (the fields' offsets are read off it).
  DB_CFieldRules(const DB_CRecordDesc& desc, const void* probe);

  // The rules with the tables of one database: the keys each reference field may name.
  // Valid while those tables are not changed (their key indexes are read in place).
  class Check {
   public:
    Check(const DB_CFieldRules& rules, const DB_CDataBase& db);
    // Whether rec keeps every rule.
    bool Keeps(const void* rec) const;
    // Every breach of rec's fields (a record that Keeps refuses), in field order,
    // references after the values: a number field's first value that breaks its rule, a
    // name's spelling and its length each.
    void Breaches(const void* rec, std::vector<DB_CFieldBreach>& out) const;

   private:
    // A reference rule as Keeps reads it: where the value lies, whether 0 breaks it, and
    // the target's keys (none without such a table).
    struct Ref {
      size_t offset;
      bool required;
      DB_CKeyIndex::CLookup keys;
      // As DB_ForEachRefValue: the gap mark names nothing, nor does 0 unless required.
      bool Names(UINT v) const { return DB_MayNameRecord(v) ? keys.Holds(v) : v != 0 || !required; }
    };
    const DB_CFieldRules& m_rules;
    std::vector<const DB_CKeyIndex*> m_targets;  // by reference rule; NULL: no such table
    std::vector<Ref> m_scalars, m_lists;         // the rules of a number field, of a key list
  };

 private:
  struct Rule {
    size_t offset;
    const DB_CFlatField* field;
  };
  std::vector<Rule> m_values;  // reals, ranges and names
  std::vector<Rule> m_refs;    // references
};
