// The keys of the model's records that name records of other tables, for the random
// user's reference check: every such key names a record that exists. They are the
// references the record types declare with their fields (DB_CField::Refers) and the
// tables kept under another table's key (DB_CRecordDesc::m_keyOf), read from the
// declarations, so that the check and the database hold the same list; a test may add
// references of its own tables.
//
// A reference is a table, a field path with `[*]` standing for any array index (or `@key`:
// the record's own key, for records kept under their object's key), the table it names,
// and whether 0 (none) and the gap mark of point lists (4294967295) may stand in it.
// Key lists (`points`) name a record with each element.
#pragma once
#include <string>
#include <vector>
#include "afx/AfxTypes.h"

class DB_CDataBase;

struct CModelReference {
  std::string table;
  std::string field;   // "loadMass.dlCase", "items[*].loadCase", "@key"
  std::string target;
  bool zeroIsNone = true;
  bool gapAllowed = false;
};

// A key that names no record.
struct CDanglingKey {
  std::string table;
  UINT key = 0;
  std::string field;   // the flat path ("items[2].loadCase"), "@key" for the key itself
  std::string target;
  UINT value = 0;
};

class CModelReferences {
 public:
  // The model's references.
  static const std::vector<CModelReference>& All();
  // The dangling keys of db for the references given, in reference order, then record
  // order (at most maxCount of them).
  static std::vector<CDanglingKey> Find(const DB_CDataBase& db, const std::vector<CModelReference>& refs,
                                        size_t maxCount = 20);
  // The references of the list that name a table or field db does not have, as
  // "TABLE.FIELD -> TARGET".
  static std::vector<std::string> Unknown(const DB_CDataBase& db, const std::vector<CModelReference>& refs);
};
