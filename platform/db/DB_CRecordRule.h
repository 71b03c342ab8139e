// Rules about stored data that cross fields or records, declared with the field they
// concern (DB_CField::Keeps), as a reference and a range are (DBField.h): which standard
// floor a tower's story may use, which count bounds which. One declaration serves every
// writer alike:
// - the tables refuse a write that breaks the rule (DB_WRITE_RULE, DB_CRefusal.h), whichever
//   side of it the write changes: the records of the table whose field declares it, or
//   the records of the other table the rule reads (`other`), so that the windows that
//   write either need no check of their own, and tell the table's reason;
// - a write is judged as it leaves the tables: the records it writes in place of those it
//   rewrites (a batch judged whole);
// - every rule is a rule of input (DB_RULE_INPUT): a model file that breaks one opens, and
//   each record that breaks it is told after the open (DB_COpenReport); a write may carry
//   back unchanged what the record it replaces holds (the rule reads `kept`), so that a
//   value kept from a file never locks the rest of its record.
// The rules that a field of the record alone can tell stay with that field: a range by
// the record (RangeBy: the parameters a nonlinear degree of freedom needs), the kinds a
// reference takes, by the record too (Kinds, KindsBy: the kind of a used material).
#pragma once
#include <string>
#include <unordered_set>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/DB_CRefusal.h"

class DB_CDataBase;
class DB_COpenReport;
struct DB_CRecordRule;

// One record as a write leaves it: its key after the write, the record, and the record it
// replaces (under its key before the write; null for a new record, or a record read from
// a model file).
struct DB_CRuleItem {
  UINT key = 0;
  const void* rec = nullptr;
  const void* kept = nullptr;
};

// A write of records of one table (the rule's own, or its other table), as a rule reads it.
struct DB_CRuleWrite {
  const DB_CDataBase* db = nullptr;
  std::vector<DB_CRuleItem> items;
  // The keys of the stored records the write rewrites (their stored records count no more:
  // the items stand for them).
  const std::unordered_set<UINT>* touched = nullptr;
  // A model file just read: every record of the table is an item, and each breach is
  // wanted, not the first only.
  bool review = false;
  // A record of another table that the same step writes (two tables written as one,
  // judged whole: CClassGrnd::DescribeAll); null: none.
  UINT pendingClass = 0;
  UINT pendingKey = 0;
  const void* pending = nullptr;

  BOOL Touches(UINT key) const { return touched && touched->count(key) > 0; }
  // A record of another table as the step leaves it: the pending one, else the stored one.
  const void* Other(UINT classId, UINT key) const;
};

// A record that breaks a rule, told as data: the rule, the record and its field, the
// record on the other side that the rule holds it against, and the sentence the user
// reads ("standard floor Typical2 serves the stories of tower Tower2").
struct DB_CRuleBreach {
  const DB_CRecordRule* rule = nullptr;
  DB_CRecordId record;  // the record that breaks it
  std::string field;    // its field (DB_FlatFields path)
  DB_CRecordId other;   // the record it is held against, when one
  const char* key = nullptr;  // the text key `text` was made from (the rule's statement)
  CString text;         // what the rule says of it
  int bound = 0;        // a count the rule holds the record's count to (the most it may be)

  BOOL IsSet() const { return rule != nullptr; }
};

struct DB_CRecordRule {
  // The rule as its list names it (tests, the rules' walk).
  const char* name;
  // The table of the records that carry the field declaring it, and the table whose
  // records the rule reads besides (0: none).
  UINT classId;
  UINT other;
  // The breaches of a write of the rule's table, or of its other table, appended to out in
  // the order of the items (for a write only the first is needed; a review wants each).
  using Check = void (*)(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out);
  Check check;
  Check checkOther = nullptr;
};

// The rules the declarations hold: every record type's fields (DB_CField::Keeps), each
// once, in the order of the tables' registration.
const std::vector<const DB_CRecordRule*>& DB_AllRecordRules();
// A model file just read: each record that breaks a rule across fields or records, or
// the kinds a reference takes, told as a change of the open (DB_BREACH_RULE), kept.
void DB_ReviewRecordRules(const DB_CDataBase& db, DB_COpenReport& report);
