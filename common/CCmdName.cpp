#include "common/CCmdName.h"

#include <string>
#include <unordered_set>
#include "db/DBField.h"

CString CCmdName::Trim(const CString& text) { return DB_TrimBlanks(text); }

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
