/*
 * Loads module texts by key and formats values for CmdText and CmdFormat. Format runs vsnprintf
 * into a 4096-byte buffer. FormatEach walks the format one directive at a time, so a real that is
 * not finite is written as the out-of-range text while every other value goes through snprintf.
 */
#include "common/CmdText.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include "db/DBUnitText.h"
#include "ui/CMsgDll.h"

CString CmdText(const char* key) {
  // An unset loader, a null key or a null answer from the loader each give an empty text.
  const char* text = key && CMsgDll::pfuncLoadStr ? CMsgDll::pfuncLoadStr(key, 0) : nullptr;
  return text ? CString(text) : CString();
}

namespace CmdTextValue {

CString Format(const char* format, ...) {
  char buf[4096];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format ? format : "", args);
  va_end(args);
  // A longer result is cut at 4095 bytes by vsnprintf; an encoding error gives an empty text.
  return n < 0 ? CString() : CString(buf);
}

namespace {
// One conversion (its directive, such as "%.3g") with its value, as printf writes it.
std::string One(const std::string& directive, char conv, const Arg& a) {
  // A non-finite real skips printf and takes DB_FormatUnitValue's text, whatever the directive's
  // width or precision.
  if (a.kind == Arg::REAL && !std::isfinite(a.real)) return DB_FormatUnitValue(a.real).str();
  char buf[512];
  int n = -1;
  const char* f = directive.c_str();
  switch (a.kind) {
    case Arg::INT: n = std::snprintf(buf, sizeof buf, f, (int)a.whole); break;
    case Arg::UINT: n = std::snprintf(buf, sizeof buf, f, (unsigned)a.uwhole); break;
    case Arg::LONG: n = std::snprintf(buf, sizeof buf, f, (long)a.whole); break;
    case Arg::ULONG: n = std::snprintf(buf, sizeof buf, f, (unsigned long)a.uwhole); break;
    case Arg::LLONG: n = std::snprintf(buf, sizeof buf, f, a.whole); break;
    case Arg::ULLONG: n = std::snprintf(buf, sizeof buf, f, a.uwhole); break;
    case Arg::REAL: n = std::snprintf(buf, sizeof buf, f, a.real); break;
    // A text value fills only an s directive; under any other letter it writes nothing.
    case Arg::TEXT: n = conv == 's' ? std::snprintf(buf, sizeof buf, f, a.text) : -1; break;
  }
  if (n < 0) return std::string();
  // snprintf returns the full length even when it cuts, so the copy is capped at 511 bytes.
  return std::string(buf, (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1);
}
}  // namespace

CString FormatEach(const char* format, const Arg* args, size_t count) {
  std::string out;
  size_t next = 0;
  for (const char* p = format ? format : ""; *p;) {
    const char* pct = std::strchr(p, '%');
    if (!pct) {
      out += p;
      break;
    }
    out.append(p, pct);
    if (pct[1] == '%') {
      out += '%';
      p = pct + 2;
      continue;
    }
    // Flags, width, precision and length, then the conversion's letter.
    const char* q = pct + 1;
    while (*q && std::strchr("-+ #0", *q)) ++q;
    while (std::isdigit((unsigned char)*q)) ++q;
    if (*q == '.')
      for (++q; std::isdigit((unsigned char)*q);) ++q;
    while (*q && std::strchr("hlLqjzt", *q)) ++q;
    // A directive unfinished at the end of the format is copied as it stands, and the walk stops.
    if (!*q) {
      out += pct;
      break;
    }
    p = q + 1;
    // A directive with no value left writes nothing: "%d of %d" with the one value 5 gives "5 of
    // ".
    if (next < count) out += One(std::string(pct, p), *q, args[next++]);
  }
  if (out.size() > 4095) out.resize(4095);
  return CString(out);
}

}  // namespace CmdTextValue
