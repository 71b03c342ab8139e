/*
 * Registers the structure-group table and declares its record: a lead, a name, and key lists that
 * refer to points and to members under DB_REF_RELEASE.
 */
#include "db/CClassGrup.h"

#include <unordered_set>
#include <vector>

#include "db/DB_CTableRegistry.h"

CClassGrup::CClassGrup() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassGrup);

const DB_CRecordDesc& T_GRUP_D::Desc() {
  using R = T_GRUP_D;
  static const DB_CRecordDesc d("GRUP", DB_CLASS_GRUP, {
      DBField<&R::lead>("lead"),
      DBField<&R::name>("name").Name(),
      DBField<&R::points>("points").Refers(DB_CLASS_PONT, DB_REF_RELEASE, true),
      DBField<&R::members>("members").Refers(DB_CLASS_MEMB, DB_REF_RELEASE, true),
  });
  return d;
}

