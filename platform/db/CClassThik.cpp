/*
 * Constructs and registers the plate-thickness, stair and design-type tables, reads a plate
 * thickness (thick1) by key, and turns a stair slab's plate thickness into an equivalent
 * thickness.
 */
#include "db/CClassThik.h"

#include <cmath>
#include "db/DB_CTableRegistry.h"

CClassThik::CClassThik() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassThik);
CClassStik::CClassStik() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassStik);
CClassMbtp::CClassMbtp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMbtp);

double CClassThik::GetThickness(UINT key) const {
  const T_THIK_D* t = Set() ? Set()->Find(key) : nullptr;
  return t ? t->thick1 : 0.0;
}

BOOL CClassThik::GetThikForThikName(UINT key, double& t) const {
  const T_THIK_D* r = Set() ? Set()->Find(key) : nullptr;
  if (!r) return FALSE;
  t = r->thick1;
  return TRUE;
}

double CClassStik::GetEquivalentThickness(const CClassThik& thik, UINT thikKey, double w, double h) {
  return GetConvertThickness(w, h, thik.GetThickness(thikKey));
}

double CClassStik::GetConvertThickness(double w, double h, double t) {
  // A zero step width would divide by zero, so the plate thickness is returned unchanged.
  if (w == 0.0) return t;
  // Example: w 400, h 300, t 200 gives 200·500/400 + 150 = 400.
  return t * std::sqrt(w * w + h * h) / w + h / 2.0;
}
