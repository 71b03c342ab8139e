// What opening a model file found (DB_CModelFile.h), told as data, and the texts the user
// reads, built from text keys (DB_LoadText), as refusals are (DB_CRefusal.h).
//
// The damage of a file that cannot be read soundly: which table (as the user knows it, by
// its kind "IDS_DB_KIND_<CODE>"), which record (as the user knows it, DB_CRecordId::text:
// a member's number, a story's name; else its key) and what is wrong (the field and the
// value as stored). Text: "IDS_DB_MODEL_FILE_DAMAGED_<BREACH>_..." with the kind, the
// record, the field and the value; a place that is only a table or a column keeps the
// technical place in "IDS_DB_MODEL_FILE_DAMAGED_AT_s" ("STOR key 4", Where). Damage of the
// file as a whole names no table: a length its pages do not make (a copy cut short or run
// on: "IDS_DB_MODEL_FILE_DAMAGED_LENGTH_s_s", the length and the pages' bytes, or
// "IDS_DB_MODEL_FILE_DAMAGED_PART_PAGE_s_s", the length and the page size, where the header
// does not count its pages), or a page the database library finds damaged as it reads it
// ("IDS_DB_MODEL_FILE_DAMAGED_PAGES_s", what the library says of it).
//
// The changes of a file that opened although it broke rules of input (DB_RULE_INPUT): one
// line a change, "IDS_DB_MODEL_OPEN_<CHANGE>_...": the kind, the record as the user knows
// it once open, the field, what was there and what it is now (a name mended), or the
// value kept as stored and the range or length it lies outside; all the lines in one
// message, "IDS_DB_MODEL_OPEN_CHANGES_s". Numbers are shown in the current units. The
// fields a file of an earlier version lacks, which its records took as their defaults,
// one line a table ("IDS_DB_MODEL_OPEN_FILLED_s_d_s": the kind, how many records, each
// field with its default), come first in the same message, under their own heading
// ("IDS_DB_MODEL_OPEN_FILLED_HEAD_s").
#pragma once
#include <string>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/DBField.h"
#include "db/DB_CFieldRules.h"

struct DB_CModelDamage {
  // The file as a whole (no table named): its length against its pages, or its pages.
  enum Whole { WHOLE_NONE, WHOLE_LENGTH, WHOLE_PAGES };
  Whole whole = WHOLE_NONE;
  long long length = 0;  // LENGTH: the bytes the file holds
  long long pages = 0;   // LENGTH: the bytes its header's page count makes (0: not counted)
  long long pageSize = 0;
  CString said;          // PAGES: what the database library said of the first damage

  DB_BREACH breach = DB_BREACH_NONE;  // NONE with a code: the table or one of its columns is missing
  UINT classId = 0;
  std::string code;   // the table's code
  BOOL bKey = FALSE;  // the record is known by its key
  unsigned long long key = 0;
  CString record;     // the record as the user knows it
  std::string field;  // the field's path ("column" when only the column is missing)
  BOOL bColumn = FALSE;
  BOOL bCount = FALSE;  // the table holds another number of records than the file says
  BOOL bUnlisted = FALSE;  // the file holds the table, but its list of tables leaves it out
  CString value;      // the value as stored
  CString named;      // REFERENCE: the kind of record the field names
  std::string rule;   // RECORD: the text key of the table's own rule broken, about no one
                      // field (the record, then value, as its arguments)

  BOOL IsSet() const { return !code.empty() || whole != WHOLE_NONE; }
  // Whether the file lacks a table, or a column of a table, that its format holds.
  BOOL IsLack() const { return !code.empty() && breach == DB_BREACH_NONE && !bCount && !bUnlisted && !bKey; }
  // The place as "CODE", "CODE key K" or "CODE column PATH"; "file length" or "file pages"
  // for damage of the file as a whole.
  CString Where() const;
  // The text the user reads.
  CString Text() const;
};

struct DB_COpenNote {
  DB_BREACH breach = DB_BREACH_NONE;  // NAME, NAME_TWICE: mended; NAME_LONG, RANGE: kept;
                                      // REFERENCE: a key naming nothing released (0);
                                      // RULE: a rule across fields or records, or the kinds
                                      // a reference takes, broken and kept (`now`: what
                                      // the rule says of it); NONE: fields filled in
  struct Filled {
    std::string field;
    CString value;      // the default as a dump shows it
    double real = 0.0;  // a real's default (internal units), shown in the current units
    int unitKind = 0;
    BOOL bReal = FALSE;
  };
  std::vector<Filled> filled;  // NONE: the fields the file lacks, which every record of
                               // its table took as its default
  int records = 0;             // NONE: how many records took them
  UINT classId = 0;
  std::string code;   // the table's code
  UINT key = 0;
  CString record;     // the record as the user knows it once open
  std::string field;
  std::string label;  // the field as its record's editor names it, where the record gives
                      // the label (DB_CElementRule); empty: the field's label (DB_FieldLabel)
  CString was;        // names: the name as stored
  CString now;        // names: the name given
  double value = 0.0; // RANGE: the value kept (internal units)
  int unitKind = 0;
  BOOL bWhole = FALSE;
  DB_CRange range;
  int maxBytes = 0;   // NAME_LONG
  int followers = 0;  // names: the records of other tables that carried the name as text and
                      // carry the new one (members of a member name), told in the same line
  UINT followerClassId = 0;  // their table
  UINT namedClassId = 0;     // REFERENCE: the table the key released named (`was` the key)

  CString Text() const;
};

class DB_COpenReport {
 public:
  // The changes one message tells line by line; those past them are counted, and told as
  // one more line ("IDS_DB_MODEL_OPEN_MORE_d").
  static constexpr size_t kMostNotes = 200;

  DB_CModelDamage damage;
  std::vector<DB_COpenNote> notes;
  int more = 0;  // the changes past kMostNotes

  void Clear() { *this = DB_COpenReport(); }
  void Add(DB_COpenNote note) {
    if (notes.size() < kMostNotes) notes.push_back(std::move(note));
    else ++more;
  }
  // The one message of the changes; empty when there are none.
  CString ChangesText() const;
  // The message of an open that failed with the text key (DB_CModelFile::Open): the
  // damage where it is known, else the key's text. Every reader of model files (the open,
  // the imports) tells a failure so.
  CString FailureText(const char* key) const;
};

// A field as the user knows it, for the texts of this report: its label, text key
// "IDS_DB_FIELD_<CODE>_<PATH>" (the table's code, the path's dots as underscores and its
// indexes left out: "IDS_DB_FIELD_MCTL_midBeamFactor", "IDS_DB_FIELD_STOR_planKey"), the
// label followed by the indexes of an element ("stiffness factor[1]"); a field whose key
// has no text is named by its path. Labels are given to the fields the report names: the
// names, the references and the ranges of input the engineer meets in the dialogs.
CString DB_FieldLabel(const std::string& code, const std::string& path);

// A text of a record (a name, a value as stored) as the report's messages show it: as it
// is, or, holding a control character (a NUL, a line break), as one quoted word with
// escapes (DB_QuoteWord), so that it neither cuts the message short nor breaks its line.
CString DB_ShownText(const CString& text);

// A range as the number fields show theirs ("[0,1]", "(0,]"), in the current units of the
// kind (0: as it is); whole numbers without decimals.
CString DB_RangeText(const DB_CRange& r, int unitKind, BOOL bWhole);
