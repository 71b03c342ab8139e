/*
 * Lists the fields of the single rigid-zone settings record: for beams and for columns a
 * rigid-zone setting, a factor bounded to a fraction, and a force position.
 */
#include "db/CClassPzef.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CTableRegistry.h"

CClassPzef::CClassPzef() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPzef);

// The one unit entry, used by both factors.
const int T_PZEF_D::unit[1] = {UNIT_NONE};

const DB_CRecordDesc& T_PZEF_D::Desc() {
  using R = T_PZEF_D;
  static const DB_CRecordDesc d("PZEF", DB_CLASS_PZEF, {
      DBField<&R::beamRigidZone>("beamRigidZone"),
      DBField<&R::beamFactor>("beamFactor", R::unit[0]).Range(DB_CRange::Fraction()),
      DBField<&R::beamForcePos>("beamForcePos"),
      DBField<&R::colmRigidZone>("colmRigidZone"),
      DBField<&R::colmFactor>("colmFactor", R::unit[0]).Range(DB_CRange::Fraction()),
      DBField<&R::colmForcePos>("colmForcePos"),
  });
  return d;
}
