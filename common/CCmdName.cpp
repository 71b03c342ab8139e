#include "common/CCmdName.h"

#include <cstring>
#include <string>
#include <unordered_set>

#include "ui/GMsg.h"

namespace {
const char kWide[] = "\xE3\x80\x80";  // the full-width space, UTF-8

// The length messages the editors of a record tell, by the record's table code.
struct LengthKey {
  const char* code;
  const char* key;
};
const LengthKey kLengthKeys[] = {
    {"STOR", "IDS_CMD_STOR_NAME_LENGTH_LIMIT"},
};

// The length of the blank at i, 0 when none.
size_t BlankAt(const std::string& s, size_t i) {
  if (s[i] == ' ') return 1;
  return s.compare(i, 3, kWide) == 0 ? 3 : 0;
}
}  // namespace

CString CCmdName::Trim(const CString& text) {
  const std::string s = text.str();
  size_t b = 0;
  while (b < s.size())
    if (size_t n = BlankAt(s, b)) b += n;
    else break;
  size_t e = s.size();
  while (e > b) {
    if (s[e - 1] == ' ') --e;
    else if (e - b >= 3 && s.compare(e - 3, 3, kWide) == 0) e -= 3;
    else break;
  }
  return CString(s.substr(b, e - b));
}

std::vector<CString> CCmdName::Refused(const std::vector<CString>& names, const std::vector<CString>& taken) {
  std::unordered_set<std::string> seen;
  for (const CString& t : taken) seen.insert(Trim(t).str());
  std::unordered_set<std::string> told;
  std::vector<CString> out;
  for (const CString& raw : names) {
    const CString name = Trim(raw);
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
    if (std::strcmp(k.code, desc.m_code) == 0) return GMakeMsg(k.key);
  return GMakeMsg(kLengthKey, f->nameRule.maxBytes);
}
