/*
 * The rule a bound number field is judged by, built from a record field's declaration (Of) or from
 * a declared range, unit kind and storage (Real, Whole). Judge turns a text into an internal
 * value: it trims the text, applies the empty policy, checks the decimal form, parses it as a
 * whole or a real, converts a real from current units, then checks the effective range, which is
 * the declared range narrowed to what the storage holds. JudgeTyping runs Judge again with the
 * typing check's range and sorts its verdict into acceptable, intermediate or invalid. Message
 * picks the dialog's text key for a verdict; with no key it builds a text from the label, the
 * range and the unit.
 */
#include "common/CCmdNumberRule.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/CmdText.h"
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"

namespace {

// Strips leading and trailing blanks, so "  12 " gives "12"; a text of blanks only gives an empty
// string.
std::string Trimmed(const CString& text) {
  const std::string& s = text.str();
  const char* blanks = " \t\r\n";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// An optional sign and digits.
bool IsWholeText(const CString& text) {
  const std::string s = Trimmed(text);
  // Skips at most one sign; a lone sign such as "-" leaves i at the end and is refused, as an
  // empty text is.
  size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit((unsigned char)s[j])) return false;
  return true;
}

// A whole number's value as a double (exact far past the storage limits, which the range
// then refuses); false for one no double holds.
bool ParseWhole(const CString& text, double& value) {
  if (!IsWholeText(text)) return false;
  // errno is cleared so that only this strtod can set ERANGE; a run of several hundred digits
  // overflows to HUGE_VAL with ERANGE and is refused.
  errno = 0;
  const double v = std::strtod(Trimmed(text).c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Each bound that is missing, or looser than the storage limit, becomes closed at that limit; a
// tighter bound keeps its value and kind. For example, an open low bound at -5 under the limits 0
// and UINT_MAX becomes closed at 0.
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

// A whole number without a point; a value that is none (kept as an older model stored
// it) with its digits, never rounded to a whole one it is not.
CString BoundText(double v, BOOL bWhole) {
  CString s;
  // Below 1e15, "%.0f" prints a whole double exactly: 3.0 gives "3", while 2.5 or 1e20 goes to
  // DB_FormatUnitValue with its digits.
  if (bWhole && std::fabs(v) < 1e15 && v == std::trunc(v))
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
    // A field that holds no number leaves m_bValid FALSE, so Judge and JudgeStored answer
    // NOT_NUMBER whatever they are given.
    default: ReportNoNumberField(nullptr, f.path.c_str()); return s;
  }
  s.m_bValid = TRUE;
  // Only reals carry a unit kind; whole fields are never converted.
  s.m_nUnitKind = f.type == DBF_DOUBLE ? f.unitKind : 0;
  s.m_range = f.range;
  return s;
}

CCmdNumberRule CCmdNumberRule::Of(const DB_CRecordDesc& desc, const char* path, const char* format) {
  // A null path, an undeclared path or a non-numeric field all give the same invalid rule, with
  // the format kept.
  const DB_CFlatField* f = path ? DB_FindField(desc, path) : nullptr;
  if (!f || (f->type != DBF_DOUBLE && f->type != DBF_INT && f->type != DBF_UINT)) {
    ReportNoNumberField(desc.m_code, path);
    CCmdNumberRule s;
    s.m_pszFormat = format;
    return s;
  }
  return Of(*f, format);
}

void CCmdNumberRule::ReportNoNumberField(const char* record, const char* path) {
  std::fprintf(stderr, "vur_cmd: no number field \"%s\" in record %s\n", path ? path : "", record ? record : "-");
  assert(!"a number field bound by a path its record does not declare");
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
  // Intersects the two ranges: a bound of r replaces the current one only when it is tighter, and
  // at an equal value the open bound wins. For example, [0,10] within (0,5] gives (0,5].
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
    // Out-of-range values are refused as BELOW or ABOVE by the range check, before anything casts
    // them to int or unsigned.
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
  // A whole number its storage cannot hold (a count derived beyond it) shows as out of
  // range, as a real that is not finite does (DB_FormatUnitValue).
  const bool held = m_storage == STORE_INT    ? internal >= INT_MIN && internal <= INT_MAX
                    : m_storage == STORE_UINT ? internal >= 0.0 && internal <= UINT_MAX
                                              : true;
  if (!held) return DB_FormatUnitValue(HUGE_VAL);
  switch (m_storage) {
    case STORE_INT: s.Format("%d", (int)internal); return s;
    case STORE_UINT: s.Format("%u", (unsigned)internal); return s;
    case STORE_REAL: break;
  }
  // A whole-valued real shows its internal value without a point and without unit conversion; a
  // fraction keeps its digits.
  if (m_bWholeReal) return BoundText(internal, TRUE);
  return DB_FormatUnitValue(ToCurrent(internal), m_pszFormat);
}

CCmdNumberRule::Verdict CCmdNumberRule::Judge(const CString& text, double& internal) const {
  // No rule (a binding that named no number field) takes no text.
  if (!m_bValid) return NOT_NUMBER;
  const CCmdFieldPolicy& policy = m_says.policy;
  // An empty text is EMPTY unless the policy names a value, which is then taken as it stands,
  // without the range check.
  if (Trimmed(text).empty()) {
    if (!policy.emptyReadsAs) return EMPTY;
    internal = *policy.emptyReadsAs;
    return TAKEN;
  }
  if (!DB_IsDecimalText(text)) return NOT_NUMBER;
  double v = 0.0;
  // A whole field refuses a run of digits too long for a double as TOO_BIG. It parses "2.7" or
  // "1e3" as a real and truncates it only when the policy truncates: "2.7" then gives 2, and
  // otherwise the verdict is NOT_WHOLE.
  if (IsWhole() && !ParseWhole(text, v)) {
    if (IsWholeText(text)) return TOO_BIG;
    // Written with a point or an exponent: a whole field takes it only to truncate it.
    if (!DB_ParseReal(text, v)) return TOO_BIG;
    if (!policy.truncates) return NOT_WHOLE;
    v = std::trunc(v);
  } else if (!IsWhole()) {
    if (!DB_ParseReal(text, v)) return TOO_BIG;
    const double typed = v;
    // The typed number is in current units; the conversion gives the internal value that is stored
    // and judged.
    v = DB_CurrentUnitCtrl().ConvertIn(m_nUnitKind, v);
    // Not zero, and no double once converted (as a text too small for a double).
    if (v == 0.0 && typed != 0.0) return TOO_BIG;
  }
  if (!std::isfinite(v)) return TOO_BIG;
  const Verdict outside = JudgeOutside(v);
  if (outside != TAKEN) return outside;
  // -0.0 compares equal to 0.0, so a typed "-0" is stored as +0.0.
  internal = v == 0.0 ? 0.0 : v;
  return TAKEN;
}

BOOL CCmdNumberRule::IsBelow(const DB_CRange& range, double v) {
  // Decides only which side a value outside the range lies on; at an open low bound, the bound's
  // own value counts as below.
  return range.loKind != DB_CRange::NONE && (v < range.lo || (v == range.lo && range.loKind == DB_CRange::OPEN));
}

CCmdNumberRule::Verdict CCmdNumberRule::JudgeOutside(double v) const {
  const DB_CRange range = GetEffectiveRange();
  if (range.Contains(v)) return TAKEN;
  return IsBelow(range, v) ? BELOW : ABOVE;
}

CCmdNumberRule::Verdict CCmdNumberRule::JudgeStored(double internal) const {
  if (!m_bValid) return NOT_NUMBER;
  // A stored infinity or NaN is refused as TOO_BIG before the range is checked.
  if (!std::isfinite(internal)) return TOO_BIG;
  return JudgeOutside(internal);
}

CCmdNumberRule::TypingState CCmdNumberRule::JudgeTyping(const CString& text, Verdict& why) const {
  why = TAKEN;
  // Nothing typed yet is nothing to check.
  if (Trimmed(text).empty()) return INTERMEDIATE;
  const CCmdTypingCheck check = m_says.typing.value_or(CCmdTypingCheck{});
  CCmdNumberRule typing = *this;
  // The rule is copied and judged again, with its range replaced by the typing check's range when
  // the check names one.
  if (check.range) typing.m_range = *check.range;
  double v = 0.0;
  why = typing.Judge(text, v);
  if (why == TAKEN) return ACCEPTABLE;
  if (PassesOver(why)) return INTERMEDIATE;
  // Under ALL_BUT_OUTSIDE, only a number outside the range is invalid while the user types; any
  // other refusal still counts as a text being typed.
  if (check.intermediate == CCmdTypingCheck::ALL_BUT_OUTSIDE && why != BELOW && why != ABOVE) return INTERMEDIATE;
  return INVALID;
}

CString CCmdNumberRule::Message(Verdict v, const CString& label) const {
  if (v == TAKEN || PassesOver(v)) return CString();
  const CCmdFieldMessages& m = m_says.messages;
  // Each verdict's own key, then the one it falls back to (null: straight to any).
  struct Keys {
    Verdict verdict;
    const char* own;
    const char* fallback;
  };
  // Verdicts with their own key missing fall back to notNumber: EMPTY, BAD_FORMULA, NOT_WHOLE and
  // TOO_BIG. NOT_NUMBER, BELOW and ABOVE fall straight to any, and with no key at all the generic
  // refusal is built from the label.
  const Keys keys[] = {
      {EMPTY, m.empty, m.notNumber},       {NOT_NUMBER, m.notNumber, nullptr}, {BAD_FORMULA, m.badFormula, m.notNumber},
      {NOT_WHOLE, m.notWhole, m.notNumber}, {BELOW, m.below, nullptr},          {ABOVE, m.above, nullptr},
      {TOO_BIG, m.tooBig, m.notNumber},
  };
  const char* key = nullptr;
  for (const Keys& k : keys)
    if (k.verdict == v) key = k.own ? k.own : k.fallback;
  if (!key) key = m.any;
  return key ? KeyText(key) : RefusalMessage(label);
}

CString CCmdNumberRule::KeyText(const char* key) const {
  return m_says.messages.number ? CmdText(key, *m_says.messages.number) : CmdText(key);
}

CString CCmdNumberRule::TypingMessage(Verdict v, const CString& label) const {
  // The typing check's own key, when set, stands for every verdict it refuses.
  if (v != TAKEN && m_says.typing && m_says.typing->key) return KeyText(m_says.typing->key);
  return Message(v, label);
}

CString CCmdNumberRule::RefusalOf(const CString& text, const CString& label) const {
  double v = 0.0;
  return Message(Judge(text, v), label);
}

CString CCmdNumberRule::FirstRefusalOf(const CString& text, const CString& label) const {
  Verdict why = TAKEN;
  // A text invalid while typing is told by its typing message first; any other text is told by the
  // commit's verdict.
  if (m_says.typing && JudgeTyping(text, why) == INVALID) return TypingMessage(why, label);
  return RefusalOf(text, label);
}

CCmdFieldPolicy::Act CCmdNumberRule::RefusalAct(BOOL bTyping, Verdict v) const {
  // The typing check's act overrides while the user types; otherwise a value outside the range
  // uses refusalOutside when it is set.
  if (bTyping && m_says.typing && m_says.typing->act) return *m_says.typing->act;
  const CCmdFieldPolicy& policy = m_says.policy;
  const bool outside = v == BELOW || v == ABOVE;
  return outside && policy.refusalOutside ? *policy.refusalOutside : policy.refusal;
}

CString CCmdNumberRule::RangeText() const {
  const DB_CRange r = GetEffectiveRange();
  const BOOL whole = IsWhole();
  CString s;
  // A missing bound shows as an empty side with a round bracket, so a closed low bound at 0 with
  // no high bound gives "[0,)". Bounds are shown in current units, and whole bounds without a
  // point.
  s += r.loKind == DB_CRange::CLOSED ? "[" : "(";
  if (r.loKind != DB_CRange::NONE) s += BoundText(ToCurrent(r.lo), whole);
  s += ",";
  if (r.hiKind != DB_CRange::NONE) s += BoundText(ToCurrent(r.hi), whole);
  s += r.hiKind == DB_CRange::CLOSED ? "]" : ")";
  return s;
}

// Whole fields have no unit, so their accepts text names an empty unit.
CString CCmdNumberRule::UnitName() const { return IsWhole() ? CString() : DB_CurrentUnitCtrl().GetUnitName(m_nUnitKind); }

CString CCmdNumberRule::Accepts() const {
  return CmdText(IsWhole() ? "IDS_CMD_NUMBER_ACCEPTS_WHOLE_s_s" : "IDS_CMD_NUMBER_ACCEPTS_REAL_s_s",
                 RangeText().c_str(), UnitName().c_str());
}

CString CCmdNumberRule::RefusalMessage(const CString& label) const {
  return CmdText("IDS_CMD_NUMBER_FIELD_REFUSED_s_s", label.c_str(), Accepts().c_str());
}
