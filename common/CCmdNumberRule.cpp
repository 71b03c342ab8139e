#include "common/CCmdNumberRule.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"
#include "ui/GMsg.h"

namespace {

std::string Trimmed(const CString& text) {
  const std::string& s = text.str();
  const char* blanks = " \t\r\n";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// An optional sign and digits; the value as a double (exact far past the storage limits,
// which the range then refuses).
bool ParseWhole(const CString& text, double& value) {
  const std::string s = Trimmed(text);
  size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit((unsigned char)s[j])) return false;
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

DB_CRange Narrowed(const DB_CRange& r, double lo, double hi) {
  DB_CRange n = r;
  if (n.loKind == DB_CRange::NONE || n.lo < lo) {
    n.loKind = DB_CRange::CLOSED;
    n.lo = lo;
  }
  if (n.hiKind == DB_CRange::NONE || n.hi > hi) {
    n.hiKind = DB_CRange::CLOSED;
    n.hi = hi;
  }
  return n;
}

CString BoundText(double v, BOOL bWhole) {
  CString s;
  if (bWhole && std::fabs(v) < 1e15)
    s.Format("%.0f", v);
  else
    s = DB_FormatUnitValue(v);
  return s;
}

}  // namespace

CCmdNumberRule CCmdNumberRule::Of(const DB_CFlatField& f, const char* format) {
  CCmdNumberRule s;
  s.m_pszFormat = format;
  switch (f.type) {
    case DBF_DOUBLE: s.m_storage = STORE_REAL; break;
    case DBF_INT: s.m_storage = STORE_INT; break;
    case DBF_UINT: s.m_storage = STORE_UINT; break;
    default: return s;
  }
  s.m_bValid = TRUE;
  s.m_nUnitKind = f.type == DBF_DOUBLE ? f.unitKind : 0;
  s.m_range = f.range;
  return s;
}

CCmdNumberRule CCmdNumberRule::Of(const DB_CRecordDesc& desc, const char* path, const char* format) {
  const DB_CFlatField* f = path ? DB_FindField(desc, path) : nullptr;
  if (!f) {
    CCmdNumberRule s;
    s.m_pszFormat = format;
    return s;
  }
  return Of(*f, format);
}

CCmdNumberRule CCmdNumberRule::Real(int unitKind, const DB_CRange& range, const char* format) {
  CCmdNumberRule s;
  s.m_bValid = TRUE;
  s.m_nUnitKind = unitKind;
  s.m_range = range;
  s.m_storage = STORE_REAL;
  s.m_pszFormat = format;
  return s;
}

CCmdNumberRule CCmdNumberRule::Whole(const DB_CRange& range, Storage storage) {
  CCmdNumberRule s;
  s.m_bValid = TRUE;
  s.m_range = range;
  s.m_storage = storage;
  return s;
}

CCmdNumberRule& CCmdNumberRule::Within(const DB_CRange& r) {
  DB_CRange& m = m_range;
  if (r.loKind != DB_CRange::NONE &&
      (m.loKind == DB_CRange::NONE || r.lo > m.lo || (r.lo == m.lo && r.loKind == DB_CRange::OPEN))) {
    m.loKind = r.loKind;
    m.lo = r.lo;
  }
  if (r.hiKind != DB_CRange::NONE &&
      (m.hiKind == DB_CRange::NONE || r.hi < m.hi || (r.hi == m.hi && r.hiKind == DB_CRange::OPEN))) {
    m.hiKind = r.hiKind;
    m.hi = r.hi;
  }
  return *this;
}

DB_CRange CCmdNumberRule::GetEffectiveRange() const {
  switch (m_storage) {
    case STORE_INT: return Narrowed(m_range, (double)INT_MIN, (double)INT_MAX);
    case STORE_UINT: return Narrowed(m_range, 0.0, (double)UINT_MAX);
    case STORE_REAL: break;
  }
  return m_range;
}

double CCmdNumberRule::ToCurrent(double internal) const {
  return IsWhole() ? internal : DB_CurrentUnitCtrl().ConvertOut(m_nUnitKind, internal);
}

CString CCmdNumberRule::Show(double internal) const {
  CString s;
  switch (m_storage) {
    case STORE_INT: s.Format("%d", (int)internal); return s;
    case STORE_UINT: s.Format("%u", (unsigned)internal); return s;
    case STORE_REAL: break;
  }
  if (m_bWholeReal) return BoundText(internal, TRUE);
  return DB_FormatUnitValue(ToCurrent(internal), m_pszFormat);
}

BOOL CCmdNumberRule::Read(const CString& text, double& internal) const {
  double v = 0.0;
  if (IsWhole()) {
    if (!ParseWhole(text, v)) return FALSE;
  } else {
    if (!DB_ReadUnitValue(text, m_nUnitKind, v)) return FALSE;
  }
  if (!std::isfinite(v) || !GetEffectiveRange().Contains(v)) return FALSE;
  internal = v == 0.0 ? 0.0 : v;
  return TRUE;
}

CString CCmdNumberRule::RangeText() const {
  const DB_CRange r = GetEffectiveRange();
  const BOOL whole = IsWhole();
  CString s;
  s += r.loKind == DB_CRange::CLOSED ? "[" : "(";
  if (r.loKind != DB_CRange::NONE) s += BoundText(ToCurrent(r.lo), whole);
  s += ",";
  if (r.hiKind != DB_CRange::NONE) s += BoundText(ToCurrent(r.hi), whole);
  s += r.hiKind == DB_CRange::CLOSED ? "]" : ")";
  return s;
}

CString CCmdNumberRule::UnitName() const { return IsWhole() ? CString() : DB_CurrentUnitCtrl().GetUnitName(m_nUnitKind); }

CString CCmdNumberRule::Accepts() const {
  return GMakeMsg(IsWhole() ? "IDS_CMD_NUMBER_ACCEPTS_WHOLE_s_s" : "IDS_CMD_NUMBER_ACCEPTS_REAL_s_s",
                  RangeText().c_str(), UnitName().c_str());
}

CString CCmdNumberRule::RefusalMessage(const CString& label) const {
  return GMakeMsg("IDS_CMD_NUMBER_FIELD_REFUSED_s_s", label.c_str(), Accepts().c_str());
}
