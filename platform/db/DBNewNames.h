// Names of new records, numbered as the levels page numbers new towers, standard floors
// and stories; the names opening a model file gives records whose names were missing or
// held twice (DB_CNameProposal.h) follow the same rules.
//
// DB_NextName (seed, step): the last run of decimal digits in the seed is read as a number
// and step is added, the digits keeping at least their width with leading zeros ("50000F",
// 1 -> "50001F"; "S09", 1 -> "S10"; "F099", 2 -> "F101"; "A9", 1 -> "A10"). A seed without
// digits gets the step's value appended as its number ("Tower" -> "Tower1"), a seed of
// digits only is a number ("7" -> "8"). A number below 0 after the step is written as 0; a
// run of more than 18 digits is counted from its last 18.
//
// DB_CNewNames: a seed ("50000F", "P50000") is a prefix, a run of digits (its last one) and
// a suffix. Among the names that exist (of the table, or of the tower for stories), those
// of the seed's pattern - the prefix, a run of at most 18 digits, the suffix - whose number
// exceeds the seed's continue the numbering: the first new name follows the one with the
// highest number (else the seed), each next name follows the one before it (DB_NextName),
// and a name that exists is passed over. So a second Add makes "50003F" and "50004F" after
// "50001F" and "50002F" instead of repeating them.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include "afx/CArray.h"
#include "afx/CString.h"

CString DB_NextName(const CString& seed, int step = 1);

// The names of one table (or one tower's stories) that new names must pass over, with the
// highest number each pattern of DB_CNewNames has reached: a new name from any seed costs
// O(1) expected once the names are added.
class DB_CNameBook {
 public:
  void Add(const CString& name);
  bool Has(const CString& name) const { return m_names.count(name) > 0; }
  // The next new name from the seed (DB_CNewNames), which joins the book.
  CString Take(const CString& seed);

 private:
  struct Highest {
    long long n = -1;
    CString name;
  };
  std::unordered_set<CString> m_names;
  std::unordered_map<std::string, Highest> m_highest;  // by pattern: the prefix, '\n', the suffix
};

class DB_CNewNames {
 public:
  explicit DB_CNewNames(const CString& seed) : m_seed(seed) {}
  // An existing name (call once per name before Make; a name made since may be added too).
  void AddExisting(const CString& name) { m_book.Add(name); }
  // n new names, in order.
  void Make(int n, CStringArray& names) const;
  // One new name, which then counts as existing.
  CString MakeOne() { return m_book.Take(m_seed); }

 private:
  CString m_seed;
  DB_CNameBook m_book;
};
