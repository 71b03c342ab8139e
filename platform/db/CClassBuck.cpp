/*
 * Registers the buckling control table and describes its record. The record holds mode, iteration
 * and tolerance settings and a list of entries whose length is its count; each entry is described
 * apart (class id 0) with its load case, factor and type.
 */
#include "db/CClassBuck.h"

#include "db/DB_CTableRegistry.h"

CClassBuck::CClassBuck() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassBuck);

const DB_CRecordDesc& T_BUCK_BASE::Desc() {
  using R = T_BUCK_BASE;
  static const DB_CRecordDesc d("BUCKBASE", 0, {
      DBField<&R::lc>("lc").Refers(DB_CLASS_STLD, DB_REF_REMOVE),
      DBField<&R::factor>("factor").Range(DB_CRange::NonNegative()),  // 0 in unused entries
      DBField<&R::type>("type"),
  });
  return d;
}

const DB_CRecordDesc& T_BUCK_D::Desc() {
  using R = T_BUCK_D;
  static const DB_CRecordDesc d("BUCK", DB_CLASS_BUCK, {
      DBField<&R::modes>("modes").Range(DB_CRange::NonNegative()),
      DBField<&R::iterCount>("iterCount").Range(DB_CRange::AtLeast(1)),
      DBField<&R::tol>("tol").Range(DB_CRange::Positive()),
      DBField<&R::count>("count").Range(DB_CRange::Entries(R::MAX_ENTRIES)),
      DBField<&R::entry>("entry").CountedBy<&R::count>(),
      DBField<&R::positive>("positive"),
  });
  return d;
}
