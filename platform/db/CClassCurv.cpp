/*
 * Registers the curve table and refuses a curve whose centre has a coordinate that is not finite
 * (NaN or infinite).
 */
#include "db/CClassCurv.h"

#include <cmath>
#include "db/DB_CTableRegistry.h"

CClassCurv::CClassCurv() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassCurv);

BOOL CClassCurv::CheckRecord(const T_CURV_D& r) const {
  return std::isfinite(r.cx) && std::isfinite(r.cy) && std::isfinite(r.cz);
}

// Names the first such coordinate in the order cx, cy, cz, and is empty exactly when CheckRecord
// accepts.
std::string CClassCurv::GetDamagedField(const T_CURV_D& r) const {
  return !std::isfinite(r.cx) ? "cx" : !std::isfinite(r.cy) ? "cy" : !std::isfinite(r.cz) ? "cz" : "";
}
