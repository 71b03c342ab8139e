// The names opening a model file gives records (DB_CModelFile.h): files written before the
// tables refused blank and repeated names may hold them.
//
// A record whose name is missing (empty or blanks only, once mended: DB_CNameRule::Mend)
// takes the name the table's editor gives a new record, from one row of a table of
// proposals (DB_CNameProposal.cpp): the levels page's seeds for towers, standard floors
// and stories (DB_kTowerNamingKey, DB_kPlanSeed, DB_kStorySeed), the thickness editor's
// thickness, the section pages' shape and sizes, the material editor's grade, the creation
// panels' name of the member type. A table without a row, or a record whose row makes
// nothing of it, takes the record grids' rule (the levels page's towers and standard floors
// grids): the text of DB_kNewNameKey with the first free number. A name made of the
// record's values that another record holds takes a suffix, as a repeated name does.
//
// A record whose name another record of its scope holds (the table keeps names unique)
// keeps the name with a suffix "_1", "_2"..., numbered as the levels page numbers new
// names (DBNewNames.h): past the highest such name, passing over names taken.
//
// A name made of the record's values or numbered from a seed fits its field's length rule:
// the part before the number is cut (at a character's end) where it would not.
#pragma once
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/DBNewNames.h"

// The levels page's new towers (the text of the key, then a number from 50001), standard
// floors and stories.
extern const char* const DB_kTowerNamingKey;
extern const char* const DB_kTowerNumber;
extern const char* const DB_kPlanSeed;
extern const char* const DB_kStorySeed;
// The record grids' new row: a text with one %d.
extern const char* const DB_kNewNameKey;
// The text of DB_kNewNameKey, with a %d after it where the text has none.
CString DB_NewNameFormat();
// The default name the creation panels offer for a member type ("KL1" for a beam); NULL
// for a type without one.
const char* DB_DefaultMembName(int type);

// The names of one name scope of a table while a model file opens, and the names made for
// its records.
class DB_CNameProposer {
 public:
  // maxBytes: the field's length rule (0: none).
  DB_CNameProposer(UINT classId, int maxBytes) : m_classId(classId), m_maxBytes(maxBytes) {}
  // A name of the scope, as stored (every one before the first Propose or Suffixed).
  void Add(const CString& name) { m_book.Add(name); }
  BOOL Has(const CString& name) const { return m_book.Has(name); }
  // A name for rec, whose name is missing; it joins the scope.
  CString Propose(const void* rec);
  // A free name of name and a numbered suffix; it joins the scope.
  CString Suffixed(const CString& name);

 private:
  // The seed numbered as the levels page numbers (DB_CNameBook::Take).
  CString Take(const CString& seed);
  // start then number ("_0", "50000F") numbered so; where the name made is longer than
  // the length rule, start is cut so that it fits (at a character's end).
  CString Numbered(const CString& start, const CString& number);

  UINT m_classId;
  int m_maxBytes;
  DB_CNameBook m_book;
};
