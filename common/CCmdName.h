// The names the user gives records, one rule wherever a name is typed, pasted or imported:
// a name is kept without the blanks around it (spaces and full-width spaces, U+3000), so
// " DL " and "DL" are one name - stored as "DL", and seen by every name-in-use check; a
// name of blanks only is no name.
//
// A dialog without a message of its own for a missing name tells kBlankKey.
#pragma once
#include <vector>
#include "afx/CString.h"

class CCmdName {
 public:
  static constexpr const char* kBlankKey = "IDS_CMD_NAME_BLANK";

  // The text without its leading and trailing blanks.
  static CString Trim(const CString& text);
  // Whether the text is empty or blanks only.
  static BOOL IsBlank(const CString& text) { return Trim(text).IsEmpty(); }
  // The trimmed names that cannot join `taken` (names already there, compared trimmed):
  // blank ones, ones taken, and every repeat of one within `names`; each told once, in
  // the order of `names`.
  static std::vector<CString> Refused(const std::vector<CString>& names, const std::vector<CString>& taken);
};
