#include "db/DBUnitText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "afx/AfxNumber.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/DBText.h"

namespace {
std::string Trimmed(const CString& text) {
  std::string s = text.str();
  const char* blanks = " \t\r\n";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}
// [sign] digits [. digits] [e [sign] digits], at least one digit before the exponent.
bool IsDecimal(const std::string& s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit((unsigned char)s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit((unsigned char)s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < n && std::isdigit((unsigned char)s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == n;
}
// The precision of a format that is "%g" (6) or "%.Ng", else -1.
// The significant digits a shown number keeps at least.
constexpr int kShownDigits = 15;

int GeneralPrecision(const char* fmt) {
  if (fmt[0] != '%') return -1;
  if (fmt[1] == 'g' && !fmt[2]) return 6;
  if (fmt[1] != '.') return -1;
  int p = 0, i = 2;
  for (; fmt[i] >= '0' && fmt[i] <= '9' && i < 5; ++i) p = p * 10 + (fmt[i] - '0');
  return i > 2 && fmt[i] == 'g' && !fmt[i + 1] ? p : -1;
}
// A digit other than 0 before the exponent: the number written is not zero.
bool WritesNonZero(const std::string& s) {
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}
}  // namespace

const CUnitCtrl& DB_CurrentUnitCtrl() {
  static const CUnitCtrl kDefault;
  return CDBDoc::m_pDBDoc ? *CDBDoc::m_pDBDoc->GetUnitCtrl() : kDefault;
}

CString DB_FormatUnitValue(double dValue, const char* pszFormat) {
  if (!std::isfinite(dValue)) return DB_LoadText(IDS_DB_VALUE_OUT_OF_RANGE);
  if (dValue == 0.0) dValue = 0.0;  // no "-0"
  const char* fmt = pszFormat ? pszFormat : "%.10g";
  // A finite number in a "%g" format: std::to_chars writes what printf writes (the "C"
  // locale), several times faster; the levels of a tall tower are written so.
  if (const int precision = GeneralPrecision(fmt); precision >= 0 && std::isfinite(dValue)) {
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, dValue, std::chars_format::general, precision);
    if (r.ec == std::errc()) {
      // A shown number drops no digit of its first 15 (what a user types): where the
      // format's precision would, it shows them all.
      if (precision < kShownDigits) {
        char full[512];
        const auto f = std::to_chars(full, full + sizeof full, dValue, std::chars_format::general, kShownDigits);
        double a = 0.0, b = 0.0;
        std::from_chars(buf, r.ptr, a);
        if (f.ec == std::errc() && (std::from_chars(full, f.ptr, b), a != b))
          return CString(std::string_view(full, (size_t)(f.ptr - full)));
      }
      return CString(std::string_view(buf, (size_t)(r.ptr - buf)));
    }
  }
  CString s;
  s.Format(fmt, dValue);
  // Nor a negative value rounded to zero by the format ("-0.0" of -0.04 with "%.1f").
  const std::string t = s.str();
  if (!t.empty() && t[0] == '-' && t.find_first_of("123456789") == std::string::npos) return CString(t.substr(1));
  return s;
}

BOOL DB_ParseReal(const CString& text, double& dValue) {
  std::string s = Trimmed(text);
  if (!IsDecimal(s)) return FALSE;
  double v = AfxStrToDouble(s.c_str(), nullptr);
  if (!std::isfinite(v)) return FALSE;
  // Underflow to zero: a number written not zero that no double holds. One that a
  // subnormal double holds is that double, as strtod gives it (DBUnitText.h).
  if (v == 0.0 && WritesNonZero(s)) return FALSE;
  dValue = v;
  return TRUE;
}

BOOL DB_IsDecimalText(const CString& text) { return IsDecimal(Trimmed(text)) ? TRUE : FALSE; }

BOOL DB_ReadUnitValue(const CString& text, int nKind, double& dValue) {
  double v = 0.0;
  if (!DB_ParseReal(text, v)) {
    dValue = 0.0;
    return FALSE;
  }
  // A number that leaves the range of a double in internal units is no value either: too
  // big, or not zero and rounded to zero.
  const double typed = v;
  v = DB_CurrentUnitCtrl().ConvertIn(nKind, v);
  const BOOL ok = std::isfinite(v) && (v != 0.0 || typed == 0.0);
  dValue = ok ? v : 0.0;
  return ok;
}

BOOL DB_ParseInt(const CString& text, int& nValue) {
  std::string s = Trimmed(text);
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size()) return FALSE;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit((unsigned char)s[j])) return FALSE;
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return FALSE;
  nValue = (int)v;
  return TRUE;
}
