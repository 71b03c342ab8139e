/*
 * Turns scenario lines into words. Split first rejects a line that is not well-formed UTF-8, then
 * scans it left to right. It produces index words, quoted words with their escapes decoded, and
 * plain words, and it marks key:NAME, stopping at a comment. IsIndex reads the number of a "#N"
 * word. Quote produces the escaped form that Split's quoted-word branch decodes.
 */
#include "host/CScenarioLexer.h"

#include <cstdio>

namespace {

// Only space and tab separate words; a carriage return in mid-line is part of a word.
BOOL IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte two hex digits name, or -1.
int HexByte(char hi, char lo) {
  int h = HexDigit(hi), l = HexDigit(lo);
  return h < 0 || l < 0 ? -1 : h * 16 + l;
}
BOOL IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the "#digits" word at i, or 0 when the '#' there starts a comment.
int IndexWordLength(const std::string& s, size_t i) {
  size_t j = i + 1;
  while (j < s.size() && IsDigit(s[j])) ++j;
  // "#" alone, or "#" followed by a non-digit, starts a comment.
  if (j == i + 1) return 0;
  // Digits followed by anything but a blank, as in "#3a", make the whole rest of the line a
  // comment; "#3 x" gives length 2.
  if (j < s.size() && !IsBlank(s[j])) return 0;
  return (int)(j - i);
}

}  // namespace

BOOL CScenarioWord::IsIndex(int& n) const {
  const std::string& s = m_strText.str();
  // A quoted "#3" is never an index. Leading zeros are allowed, so "#007" gives 7.
  if (m_bQuoted || s.size() < 2 || s.size() > 10 || s[0] != '#') return FALSE;
  long v = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return FALSE;
    v = v * 10 + (s[i] - '0');
  }
  if (v > 0x7fffffff) return FALSE;
  n = (int)v;
  return TRUE;
}

BOOL CScenarioLexer::IsUtf8(const CString& text) {
  const std::string& s = text.str();
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = (unsigned char)s[i];
    // n is the number of continuation bytes the lead byte announces; a stray continuation byte
    // (10xxxxxx) gives -1.
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // 0xC0 and 0xC1 can only start overlong forms, and leads above 0xF4 would exceed U+10FFFF.
    if (n < 0 || c == 0xC0 || c == 0xC1 || c > 0xF4) return FALSE;
    if ((size_t)n >= s.size() - i) return FALSE;  // truncated sequence
    // 0x3F >> n keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. For
    // example, C3 A9 decodes to (0x03 << 6) | 0x29 = 0xE9.
    unsigned int cp = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      unsigned char d = (unsigned char)s[i + (size_t)k];
      if ((d & 0xC0) != 0x80) return FALSE;
      cp = (cp << 6) | (d & 0x3F);
    }
    static const unsigned int kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 80 decoding to 0, which is below 0x800, as well as
    // values above the Unicode range and UTF-16 surrogates.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return FALSE;
    i += (size_t)n + 1;
  }
  return TRUE;
}

BOOL CScenarioLexer::Split(const CString& line, std::vector<CScenarioWord>& words, CString& error,
                           int* codeLength) {
  // On failure, words keeps the words read before the bad one, and codeLength is not written.
  words.clear();
  error.Empty();
  std::string s = line.str();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  // The whole line is checked first, so a bad byte anywhere, even inside a comment, makes the line
  // bad.
  if (!IsUtf8(CString(s))) {
    error = "not UTF-8 text";
    return FALSE;
  }
  size_t i = 0;
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
      continue;
    }
    CScenarioWord w;
    if (s[i] == '#') {
      int n = IndexWordLength(s, i);
      if (n == 0) {  // comment
        // This is the offset of the '#': "click 5 # x" gives 8.
        if (codeLength) *codeLength = (int)i;
        return TRUE;
      }
      w.m_strText = CString(s.substr(i, (size_t)n));
      i += (size_t)n;
    } else if (s[i] == '"') {
      std::string text;
      size_t j = i + 1;
      BOOL closed = FALSE;
      while (j < s.size()) {
        char c = s[j];
        if (c == '"') {
          closed = TRUE;
          ++j;
          break;
        }
        if (c == '\\') {
          char e = j + 1 < s.size() ? s[j + 1] : '\0';
          // \x needs two hex digits of either case. With fewer, 'x' falls through to the table
          // below and is reported as an unknown escape.
          int hex = e == 'x' && j + 3 < s.size() ? HexByte(s[j + 2], s[j + 3]) : -1;
          if (hex >= 0) {  // \xHH, as output texts write other control characters
            text += static_cast<char>(hex);
            j += 4;
            continue;
          }
          static const char kFrom[] = "\"\\tn";
          static const char kTo[] = "\"\\\t\n";
          // A backslash as the last character leaves e as '\0', which is reported as an
          // unterminated quote rather than looked up.
          const char* at = e ? std::char_traits<char>::find(kFrom, 4, e) : nullptr;
          if (!at) {
            error = e ? CString("unknown escape \\") + e : CString("unterminated quote");
            return FALSE;
          }
          text += kTo[at - kFrom];
          j += 2;
          continue;
        }
        text += c;
        ++j;
      }
      if (!closed) {
        error = "unterminated quote";
        return FALSE;
      }
      // Rejects a word such as "a"b, where text follows the closing quote directly.
      if (j < s.size() && !IsBlank(s[j])) {
        error = "text after a closing quote";
        return FALSE;
      }
      w.m_strText = CString(text);
      w.m_bQuoted = TRUE;
      i = j;
    } else {
      size_t j = i;
      while (j < s.size() && !IsBlank(s[j])) {
        if (s[j] == '"') {
          error = "quote inside a word";
          return FALSE;
        }
        ++j;
      }
      w.m_strText = CString(s.substr(i, j - i));
      // Only unquoted words are checked. m_strText keeps the whole "key:NAME", and m_strKey gets
      // NAME.
      if (w.m_strText.Left(4) == "key:") {
        w.m_strKey = w.m_strText.Mid(4);
        if (w.m_strKey.IsEmpty()) {
          error = "key: without a name";
          return FALSE;
        }
      }
      i = j;
    }
    words.push_back(w);
  }
  // With no comment, codeLength is the length of the line after the trailing carriage return is
  // dropped.
  if (codeLength) *codeLength = (int)s.size();
  return TRUE;
}

CString CScenarioLexer::Quote(const CString& text) {
  std::string r = "\"";
  for (char c : text.str()) {
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\t': r += "\\t"; break;
      case '\n': r += "\\n"; break;
      default:
        // Bytes 0x00 to 0x1F other than tab and newline, and DEL, are written as \xHH, so a
        // carriage return becomes \x0D. Bytes of 0x80 and above are copied unchanged.
        if ((unsigned char)c < 0x20 || c == 0x7f) {  // a carriage return never splits a line
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", (unsigned)(unsigned char)c);
          r += hex;
        } else {
          r += c;
        }
    }
  }
  r += '"';
  return CString(r);
}
