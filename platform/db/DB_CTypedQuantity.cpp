#include "db/DB_CTypedQuantity.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"

namespace {

// The typed value in the units of factor now: in long double, whose range holds every
// quantity a double typed in one unit stands for in another, then the nearest double that
// is not infinite nor, for a value not zero, zero.
double InUnitsNow(double typed, double typedFactor, double nowFactor) {
  const long double v = (long double)typed / (long double)typedFactor * (long double)nowFactor;
  if (v == 0.0L) return 0.0;
  if (std::fabs(v) > (long double)DBL_MAX) return v < 0 ? -DBL_MAX : DBL_MAX;
  const double d = (double)v;
  if (d == 0.0) return v < 0 ? -std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::denorm_min();
  return d;
}

}  // namespace

BOOL DB_CTypedQuantity::Follow(const CString& text, int nKind, const CUnitCtrl& before, const CUnitCtrl& now,
                               CString& out) {
  const CString unitBefore = before.GetUnitName(nKind), unitNow = now.GetUnitName(nKind);
  // Followed already: a second call for the same switch changes nothing.
  if (m_bHeld && m_nKind == nKind && text == m_strShown && m_strShownUnit == unitNow) return FALSE;
  if (!(m_bHeld && m_nKind == nKind && text == m_strShown && m_strShownUnit == unitBefore)) {
    // A new typing: the text as it stands, in the units it is in.
    m_bHeld = FALSE;
    if (!nKind || unitBefore == unitNow) return FALSE;
    double typed = 0.0;
    if (!DB_ParseReal(text, typed)) return FALSE;
    m_nKind = nKind;
    m_strTyped = text;
    m_strTypedUnit = unitBefore;
    m_dTyped = typed;
    m_dTypedFactor = before.GetFactor(nKind);
    m_bHeld = TRUE;
  }
  if (unitNow == unitBefore) return FALSE;
  out = unitNow == m_strTypedUnit
            ? m_strTyped
            : DB_FormatUnitValue(InUnitsNow(m_dTyped, m_dTypedFactor, now.GetFactor(nKind)), "%.15g");
  m_strShown = out;
  m_strShownUnit = unitNow;
  return TRUE;
}

BOOL DB_CTypedQuantity::Holds(const CString& text, const CUnitCtrl& now) const {
  return m_bHeld && text == m_strShown && now.GetUnitName(m_nKind) == m_strShownUnit;
}

double DB_CTypedQuantity::Internal() const {
  const double v = m_dTyped / m_dTypedFactor;
  return v == 0.0 && m_dTyped != 0.0 ? std::numeric_limits<double>::quiet_NaN() : v;
}
