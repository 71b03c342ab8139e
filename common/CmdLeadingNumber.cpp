#include "common/CmdLeadingNumber.h"

int CmdLeadingNumber(const CString& text, int hi) {
  if (hi < 0) hi = 0;
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  long long n = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (n <= hi) n = n * 10 + (*p - '0');  // past hi it stays past: at most hi * 10 + 9
  return n > hi ? hi : (int)n;
}
