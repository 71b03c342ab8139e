// Why the database refuses to let records go (a deletion, or the replacement of a tower's
// stories), told as data: which record, as the user knows it, and what keeps it; and the
// text the user reads, built from text keys (DB_LoadText).
//
// A record as the user knows it (DB_CRecordId::text, DB_CDataClass::GetUserText): by its
// number when its table numbers its records for the user (points, members); else by its
// name (a story of a tower other than the main tower as "Tower:Story"); else by what it
// belongs to (a wall's openings, a member's load: the member; a member-name assignment:
// the name); else by its key. A table of one record has no text: its kind names it.
//
// The texts: a use whose wording is its own has a key of its own, "IDS_DB_<RECORD>_IN_USE_BY_
// <USER>_s_s" with the record's text then the user's ("Story %s cannot be deleted: tower %s
// stands on it."); any other use "IDS_DB_RECORD_IN_USE_s_s_s_s" with the kinds
// ("IDS_DB_KIND_<CODE>") and texts of both. A tower's deletion or a replacement of its
// stories refused for one of its stories says so first ("IDS_DB_TOWER_STORY_IN_USE_s_s",
// "IDS_DB_REPLACE_STORY_IN_USE_s_s": the tower's name, then the story's use). Where the
// use's own wording names every record that keeps it (the stories of a standard floor),
// the user's text lists them, ", " between, the first kMaxUsersNamed of them and "..."
// after.
//
// A write refused (TR_Add or TR_Modify of one record) is data too (DB_CWriteRefusal): the
// first rule the write breaks, in the order the table checks them, with what the window
// that made the write needs to word it: the table, the keys, the field concerned and the
// record's name, and for a record kept by others (its key, its kind) the first record
// that keeps it. The table fills it (DB_CTable::DescribeWrite); the texts are the
// window's own (a dialog names its key for each reason), so it carries none.
#pragma once
#include <string>
#include "afx/AfxTypes.h"
#include "afx/CString.h"

struct DB_CRecordDesc;
struct DB_CRecordRule;

struct DB_CRecordId {
  UINT classId = 0;
  UINT key = 0;
  CString text;  // as the user knows it; empty for a table of one record
};

enum DB_REFUSAL {
  DB_REFUSAL_NONE = 0,
  DB_REFUSAL_IN_USE,         // `user` names `record` (through its field `field`)
  DB_REFUSAL_TOWER_STORY,    // the tower `record` would take its story `part`, which `user` names
  DB_REFUSAL_REPLACE_STORY,  // replacing the stories of tower `record` would take `part`, which `user` names
  DB_REFUSAL_BASE_STORY,     // the base story
  DB_REFUSAL_BASEMENTS,      // the main tower would keep fewer stories above its base than `count` basements
  DB_REFUSAL_MAIN_TOWER,     // the main tower
  DB_REFUSAL_OTHER,          // a rule of the table's own that says no more
};

struct DB_CRefusal {
  DB_REFUSAL kind = DB_REFUSAL_NONE;
  DB_CRecordId record;  // the record refused
  DB_CRecordId part;    // TOWER_STORY, REPLACE_STORY: the story that is kept
  DB_CRecordId user;    // IN_USE, TOWER_STORY, REPLACE_STORY: the record that keeps it
  std::string field;    // the user's field that names it (DB_FlatFields path), when known
  int count = 0;        // BASEMENTS: the basement count

  BOOL IsSet() const { return kind != DB_REFUSAL_NONE; }
  // The text the user reads.
  CString Text() const;
  // Whether the use of a record of that table by records of that one names them all.
  static BOOL NamesEveryUser(UINT recordClass, UINT userClass);
  static constexpr int kMaxUsersNamed = 10;
};

// How a record of that table is called inside a sentence ("IDS_DB_KIND_<CODE>", else
// "IDS_DB_KIND_RECORD").
CString DB_KindText(UINT classId);

// Why a table refuses a one-record write: the first rule the write breaks, in this order.
enum DB_WRITE_REFUSAL {
  DB_WRITE_OK = 0,        // no rule is broken
  DB_WRITE_NO_TABLE,      // the table is not joined to a database that takes writes now
  DB_WRITE_NO_RECORD,     // a modification whose old key holds no record
  DB_WRITE_KEY,           // the new key is not 1 to DB_MAX_KEY
  DB_WRITE_KEY_TAKEN,     // another record holds the new key
  DB_WRITE_KEY_HELD,      // a renumbering of a record that other tables' records refer to
  DB_WRITE_KIND_HELD,     // a change of kind of a record named through a field that takes
                          // no record of the new kind (DB_CField::Kinds)
  DB_WRITE_NAME,          // a name its field's rule refuses (DB_CNameRule: empty, blanks only...)
  DB_WRITE_NAME_TAKEN,    // another record of the name's scope has the name
  DB_WRITE_NUMBER_TAKEN,  // another record has the number
  DB_WRITE_FIELD,         // a number that is not finite or outside its field's valid values
  DB_WRITE_RECORD,        // another rule of the table's own
  DB_WRITE_RULE,          // a rule across fields or records its field keeps (DB_CRecordRule),
                          // from either side: told by the rule (`rule`, `ruleText`)
};

struct DB_CWriteRefusal {
  DB_WRITE_REFUSAL kind = DB_WRITE_OK;
  UINT classId = 0;                      // the table
  const DB_CRecordDesc* desc = nullptr;  // its records' declaration (the field's rule)
  UINT oldKey = 0;                       // the record's key before a modification; 0: an add
  UINT newKey = 0;                       // the key the write gives it, as the caller named it
  std::string field;                     // NAME, FIELD: the field's path ("matl2.anal.poisson")
  CString name;                          // the name the write gives the record, where it has one
  DB_CRefusal use;                       // KEY_HELD, KIND_HELD: the record that names it, and
                                         // through which field (DB_REFUSAL_IN_USE)
  const DB_CRecordRule* rule = nullptr;  // RULE: the rule broken; `field` its record's field
  const char* ruleKey = nullptr;         // RULE: the text key of the rule's statement broken
  CString ruleText;                      // RULE: what the rule says of the write
  int ruleBound = 0;                     // RULE: the count the rule holds a count to
  DB_CRecordId ruleRecord;               // RULE: the record that breaks it (the one written, or
                                         // on the other side, the record the write holds it against)

  BOOL IsSet() const { return kind != DB_WRITE_OK; }
};
