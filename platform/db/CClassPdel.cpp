/*
 * Registers the P-delta control table and describes its record: an iteration count of at least 1,
 * a positive tolerance, and up to MAX_ENTRIES load-case entries, of which only the first count are
 * read.
 */
#include "db/CClassPdel.h"

#include "db/DB_CTableRegistry.h"

CClassPdel::CClassPdel() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPdel);

// The entry descriptor has class id 0 because it describes an entry inside T_PDEL_D, not a table.
const DB_CRecordDesc& T_PDEL_BASE::Desc() {
  using R = T_PDEL_BASE;
  static const DB_CRecordDesc d("PDELBASE", 0, {
      DBField<&R::lc>("lc").Refers(DB_CLASS_STLD, DB_REF_REMOVE),
      DBField<&R::factor>("factor").Range(DB_CRange::NonNegative()),  // 0 in unused entries
  });
  return d;
}

const DB_CRecordDesc& T_PDEL_D::Desc() {
  using R = T_PDEL_D;
  static const DB_CRecordDesc d("PDEL", DB_CLASS_PDEL, {
      DBField<&R::iterCount>("iterCount").Range(DB_CRange::AtLeast(1)),
      DBField<&R::tol>("tol").Range(DB_CRange::Positive()),
      DBField<&R::count>("count").Range(DB_CRange::Entries(R::MAX_ENTRIES)),
      DBField<&R::entry>("entry").CountedBy<&R::count>(),
  });
  return d;
}
