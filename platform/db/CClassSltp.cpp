/*
 * Lists the fields of the slab load type record: a name under the name rule, and dead and live
 * loads in area-load units, each bounded by the load range.
 */
#include "db/CClassSltp.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CTableRegistry.h"

CClassSltp::CClassSltp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSltp);

const DB_CRecordDesc& T_SLTP_D::Desc() {
  static const DB_CRecordDesc d("SLTP", DB_CLASS_SLTP, {
      DBField<&T_SLTP_D::name>("name").Name(),
      DBField<&T_SLTP_D::dead>("dead", UNIT_AREA_LOAD).Range(DB_CRange::Load()),
      DBField<&T_SLTP_D::live>("live", UNIT_AREA_LOAD).Range(DB_CRange::Load()),
  });
  return d;
}
