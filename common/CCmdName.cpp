/*
 * Checks the names users give records: it trims blanks, refuses blank names and names with control
 * characters, finds repeats within a batch and against names in use, and applies a per-field byte
 * limit. The limit's message depends on the record's table code. Every check is a static function
 * over plain strings or a record description, and message texts come from CmdText.
 */
#include "common/CCmdName.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include "common/CmdText.h"
#include "db/DBField.h"

namespace {
// The length messages the editors of a record tell, by the record's table code.
struct LengthKey {
  const char* code;
  const char* key;
};
// LengthRefusal matches entries here by exact table code; a code with no entry falls back to
// kLengthKey with the limit.
const LengthKey kLengthKeys[] = {
    {"STOR", "IDS_CMD_STOR_NAME_LENGTH_LIMIT"},
};
}  // namespace

CString CCmdName::Trim(const CString& text) { return DB_TrimBlanks(text); }

CString CCmdName::Refusal(const CString& name, const char* blankKey) {
  if (IsBlank(name)) return CmdText(blankKey);
  if (DB_HasControlChar(name)) return CmdText(kControlKey);
  return CString();
}

std::vector<CString> CCmdName::Refused(const std::vector<CString>& names, const std::vector<CString>& taken) {
  std::unordered_set<std::string> seen;
  for (const CString& t : taken) seen.insert(Trim(t).str());
  std::unordered_set<std::string> told;
  std::vector<CString> out;
  for (const CString& raw : names) {
    const CString name = Trim(raw);
    // Inserting into seen both tests and records the trimmed name, so of " DL" and "DL " the
    // second is refused; told then lists each refused name only once.
    const bool refused = name.IsEmpty() || !seen.insert(name.str()).second;
    if (refused && told.insert(name.str()).second) out.push_back(name);
  }
  return out;
}

int CCmdName::MaxBytes(const DB_CRecordDesc& desc, const char* path) {
  const DB_CFlatField* f = DB_FindField(desc, path);
  return f && f->type == DBF_STRING && f->nameRule.IsSet() ? f->nameRule.maxBytes : 0;
}

CString CCmdName::LengthRefusal(const DB_CRecordDesc& desc, const CString& name, const char* path) {
  const DB_CFlatField* f = DB_FindField(desc, path);
  if (!f || f->type != DBF_STRING || !f->nameRule.TooLong(Trim(name))) return CString();
  for (const LengthKey& k : kLengthKeys)
    if (std::strcmp(k.code, desc.m_code) == 0) return CmdText(k.key);
  return CmdText(kLengthKey, f->nameRule.maxBytes);
}
