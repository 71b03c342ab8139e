/*
 * Registers the analysis control table and describes its one record type: its fields in stored
 * order under their names, with the CPU count and memory size kept non-negative.
 */
#include "db/CClassActl.h"

#include "db/DB_CTableRegistry.h"

CClassActl::CClassActl() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassActl);

const DB_CRecordDesc& T_ACTL_D::Desc() {
  using R = T_ACTL_D;
  // Static, so the description is built on the first call and the same object is returned after
  // it.
  static const DB_CRecordDesc d("ACTL", DB_CLASS_ACTL, {
      DBField<&R::solver>("solver"),
      DBField<&R::multiCpu>("multiCpu"),
      DBField<&R::cpuCount>("cpuCount").Range(DB_CRange::NonNegative()),
      DBField<&R::memMode>("memMode"),
      DBField<&R::memSize>("memSize").Range(DB_CRange::NonNegative()),  // megabytes
      DBField<&R::reserved>("reserved"),
      DBField<&R::staticAnal>("static"),
      DBField<&R::wind>("wind"),
      DBField<&R::seismic>("seismic"),
      DBField<&R::eigen>("eigen"),
      DBField<&R::spectrum>("spectrum"),
      DBField<&R::pdelta>("pdelta"),
      DBField<&R::pushover>("pushover"),
      DBField<&R::history>("history"),
      DBField<&R::stage>("stage"),
  });
  return d;
}
