#include "db/DBNewNames.h"

// The number in a name ("B12", "3F") is a part of the name, not a number typed into a field:
// its digits are read as they stand (at most kMaxDigits of them, so a long long holds
// them), never through a number field's rule.
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr size_t kMaxDigits = 18;
}  // namespace

CString DB_NextName(const CString& seed, int step) {
  const std::string& s = seed.str();
  size_t end = s.size();
  while (end > 0 && !IsDigit(s[end - 1])) --end;
  if (end == 0) {
    CString r = seed;
    r.AppendFormat("%d", step < 0 ? 0 : step);
    return r;
  }
  size_t begin = end;
  while (begin > 0 && IsDigit(s[begin - 1])) --begin;
  size_t width = end - begin;
  size_t from = width > kMaxDigits ? end - kMaxDigits : begin;
  long long n = std::stoll(s.substr(from, end - from)) + step;
  if (n < 0) n = 0;
  std::string digits = std::to_string(n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return CString(s.substr(0, begin) + digits + s.substr(end));
}

namespace {
// A name's pattern (the text before its last run of digits, '\n', the text after it) and
// its number; FALSE for a name without digits or with a run longer than kMaxDigits.
bool Pattern(const std::string& s, std::string& pattern, long long& n) {
  size_t end = s.size();
  while (end > 0 && !IsDigit(s[end - 1])) --end;
  size_t begin = end;
  while (begin > 0 && IsDigit(s[begin - 1])) --begin;
  if (end == begin || end - begin > kMaxDigits) return false;
  pattern = s.substr(0, begin) + '\n' + s.substr(end);
  n = std::stoll(s.substr(begin, end - begin));
  return true;
}
}  // namespace

void DB_CNameBook::Add(const CString& name) {
  if (!m_names.insert(name).second) return;
  std::string pattern;
  long long n = 0;
  if (!Pattern(name.str(), pattern, n)) return;
  Highest& h = m_highest[pattern];
  if (n > h.n) h = Highest{n, name};
}

CString DB_CNameBook::Take(const CString& seed) {
  // From the highest name of the seed's pattern above the seed's number, else the seed.
  CString name = seed;
  std::string pattern;
  long long n = 0;
  if (Pattern(seed.str(), pattern, n)) {
    auto it = m_highest.find(pattern);
    if (it != m_highest.end() && it->second.n > n) name = it->second.name;
  }
  do name = DB_NextName(name, 1);
  while (Has(name));
  Add(name);
  return name;
}

void DB_CNewNames::Make(int n, CStringArray& names) const {
  names.RemoveAll();
  DB_CNameBook book = m_book;
  while (names.GetSize() < n) names.Add(book.Take(m_seed));
}
