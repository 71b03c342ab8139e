// A write a table refuses, worded by the window that made it: the one place a write
// refusal becomes its text.
//
// The table tells why as data (DB_CTable::DescribeWrite: a DB_CWriteRefusal, the first
// rule the write breaks, with the keys, the record's name and the field concerned). The
// window words it by rows of its own (CCmdWriteWord), a row a reason: its text key, the
// value the key's text takes and the control the user is taken back to. The first row that
// fits the refusal words it. A row of DB_WRITE_OK, the last, fits every reason and a write
// the table refused without naming one (the window's "not written"). A refusal no row fits
// is none the window tells (IsTold 0: the window goes on with its write, or says nothing).
// The rows are the window's static table: the refusal keeps a pointer to the one it took.
//
// What a row's text takes (CCmdWriteValue):
//   CMD_WRITE_TEXT     nothing: the key's text as it stands
//   CMD_WRITE_NEW_KEY  the key the write gives the record (the key's text a %u format)
//   CMD_WRITE_OLD_KEY  the record's key before the write (a %u)
//   CMD_WRITE_USE      the record's key before the write (a %u), then the record that
//                      keeps it (its key, its kind: DB_CWriteRefusal::use), its kind and
//                      text (a %s: "section SRC1"); the row fits a refusal that names one
//   CMD_WRITE_NAME     the name the write gives the record (a %s)
//   CMD_WRITE_ACCEPTS  what the field accepts, its range and unit (a %s), by the field's
//                      rule: the window's, else the record's declaration
//   CMD_WRITE_EMPTY    the field's label, then the key's text ("名称" + "未输入"): a name
//                      left blank. A name given but refused (too long, a control
//                      character) is not empty: the row does not fit it.
//   CMD_WRITE_LENGTH   the record's name's length message (CCmdName::LengthRefusal: its
//                      table's own words, else the limit; no key), where the name is
//                      longer than its field takes: the row does not fit any other name.
//   CMD_WRITE_CONTROL  nothing (the key's text), where the name holds a control character
//                      (a tab, a line break): the row does not fit any other name.
//   CMD_WRITE_RULE     the field's own refusal (CCmdNumberRule::RefusalMessage: its label
//                      and what it accepts; no key), where the window knows the field's
//                      rule: the row does not fit a field it does not know.
//   CMD_WRITE_SAID     what a rule across fields or records says (DB_WRITE_RULE: the module's
//                      words for the rule, CmdRuleText; no key).
// A row that names a field (`field`: the last part of its path, "poisson") fits a refusal
// of that field only. What the window knows of a field (its label, its rule, its control)
// it gives through a function (CCmdWriteFieldOf) where its rows need it; a row's focus
// CMD_WRITE_FIELD_CONTROL is the field's control.
#pragma once
#include <functional>
#include <span>
#include "common/CCmdNumberRule.h"
#include "db/DB_CRefusal.h"

enum CCmdWriteValue {
  CMD_WRITE_TEXT,
  CMD_WRITE_NEW_KEY,
  CMD_WRITE_OLD_KEY,
  CMD_WRITE_NAME,
  CMD_WRITE_ACCEPTS,
  CMD_WRITE_EMPTY,
  CMD_WRITE_LENGTH,
  CMD_WRITE_RULE,
  CMD_WRITE_USE,
  CMD_WRITE_CONTROL,
  CMD_WRITE_SAID,
};

// A row's focus: the control of the field the refusal names.
constexpr int CMD_WRITE_FIELD_CONTROL = -1;

struct CCmdWriteWord {
  DB_WRITE_REFUSAL why;  // DB_WRITE_OK: every reason (the last row)
  const char* key;       // the window's text key (none for CMD_WRITE_RULE)
  CCmdWriteValue value = CMD_WRITE_TEXT;
  int focus = 0;                 // the control the user is taken back to; 0: none
  const char* field = nullptr;   // the field the row words (the last part of its path); null: any
};

// What a window knows of the field a refusal names.
struct CCmdWriteField {
  CString label;
  CCmdNumberRule rule;  // no rule (IsValid 0): the record's declaration
  int control = 0;
};
// 0 when the window does not know the field.
using CCmdWriteFieldOf = std::function<BOOL(const DB_CWriteRefusal& why, CCmdWriteField& field)>;

class CCmdWriteRefusal {
 public:
  CCmdWriteRefusal(const DB_CWriteRefusal& why, std::span<const CCmdWriteWord> words,
                   const CCmdWriteFieldOf& fieldOf = {});

  const DB_CWriteRefusal& Why() const { return m_why; }
  // One of the window's rows words the refusal.
  BOOL IsTold() const { return m_pWord != nullptr; }
  // The row that words it is the window's last, for every reason (DB_WRITE_OK).
  BOOL IsCatchAll() const { return m_pWord && m_pWord->why == DB_WRITE_OK; }
  // The text the user reads; empty when no row words it.
  CString Text() const;
  // The control the user is taken back to; 0: none.
  int Focus() const;

 private:
  BOOL Fits(const CCmdWriteWord& w) const;
  CString LengthText() const;

  DB_CWriteRefusal m_why;
  CCmdWriteField m_field;
  BOOL m_bKnown = FALSE;  // the window knows the field
  const CCmdWriteWord* m_pWord = nullptr;
};
