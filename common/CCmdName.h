// The names the user gives records, one rule wherever a name is typed, pasted or imported:
// a name is kept without the blanks around it (spaces and full-width spaces, U+3000), so
// " DL " and "DL" are one name - stored as "DL", and seen by every name-in-use check; a
// name of blanks only is no name.
//
// A dialog without a message of its own for a missing name tells kBlankKey; a name holding
// a control character (a tab, a line break: no name does) is told kControlKey, by every
// editor and grid alike (Refusal, and the write's words: common/CCmdWrite.h).
//
// A name whose field declares a length (DB_CNameRule::maxBytes, counted as the double-byte
// encoding did) is held to it on every road a name takes in - an editor, a grid cell, a
// paste - with one message (LengthRefusal): the one the record's own editors tell
// (kLengthKeys: a story's "IDS_CMD_STOR_NAME_LENGTH_LIMIT"), else kLengthKey with the
// limit.
#pragma once
#include <vector>
#include "afx/CString.h"
#include "db/DBField.h"

class CCmdName {
 public:
  static constexpr const char* kBlankKey = "IDS_CMD_NAME_BLANK";
  static constexpr const char* kLengthKey = "IDS_CMD_NAME_LENGTH_LIMIT_d";
  static constexpr const char* kControlKey = "IDS_CMD_NAME_CONTROL_CHAR";

  // The text without its leading and trailing blanks.
  static CString Trim(const CString& text);
  // Whether the text is empty or blanks only.
  static BOOL IsBlank(const CString& text) { return Trim(text).IsEmpty(); }
  // The message of a name (trimmed) no record takes: blank (blankKey's text), or holding a
  // control character (kControlKey's); empty when it is one.
  static CString Refusal(const CString& name, const char* blankKey = kBlankKey);
  // The trimmed names that cannot join `taken` (names already there, compared trimmed):
  // blank ones, ones taken, and every repeat of one within `names`; each told once, in
  // the order of `names`.
  static std::vector<CString> Refused(const std::vector<CString>& names, const std::vector<CString>& taken);

  // The longest name the field at path of desc takes, in bytes of the double-byte
  // encoding; 0 for any length (or a path that names no such field).
  static int MaxBytes(const DB_CRecordDesc& desc, const char* path = "name");
  // The message of a name (trimmed) longer than its field takes; empty when it fits.
  static CString LengthRefusal(const DB_CRecordDesc& desc, const CString& name, const char* path = "name");
};
