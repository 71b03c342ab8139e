#include "common/CmdLeadingNumber.h"

#include <algorithm>

int CmdLeadingNumber(const CString& text, int hi, int lo) {
  if (hi < lo) hi = lo;
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (lo < 0 && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Past the larger bound it stays past: at most ten times it plus 9.
  const long long most = std::max<long long>(hi, -(long long)lo);
  long long n = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (n <= most) n = n * 10 + (*p - '0');
  return (int)std::clamp<long long>(negative ? -n : n, lo, hi);
}
