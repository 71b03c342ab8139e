// Field declarations and registration of the assigned-data tables.
#include "db/CClassMasg.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CTableRegistry.h"

CClassMasg::CClassMasg() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMasg);
CClassPasg::CClassPasg() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPasg);
CClassEasg::CClassEasg() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassEasg);

// "3" is the end-release code of both ends fixed: no release.
void CMasgCounts::Step(const T_MASG_D& r, int d) {
  // Each kind is counted on its own, so one record with a release and a temperature flag moves
  // both counts by d. An empty release and "3" both count as no release. The position of a flag in
  // has is the kind index that m_count uses.
  const bool has[KINDS] = {!r.release.IsEmpty() && r.release != "3", !r.slabEdge.IsEmpty(), !r.offset.IsEmpty(), r.tempFlag != 0,
                           r.slabLoadFlag != 0};
  // d is added as given, so calls with +1 and −1 for the same record cancel out.
  for (int k = 0; k < KINDS; ++k)
    if (has[k]) m_count[k] += d;
}

void CPasgCounts::Step(const T_PASG_D& r, int d) {
  // Only a non-empty support string counts.
  if (!r.support.IsEmpty()) m_nSupport += d;
}

const DB_CRecordDesc& T_MASG_D::Desc() {
  using R = T_MASG_D;
  // Only the slab loads and the two unbraced lengths carry a declared range. The other fields have
  // no bound in this description.
  static const DB_CRecordDesc d("MASG", DB_CLASS_MASG, {
      DBField<&R::slabLoadFlag>("slabLoadFlag"),
      DBField<&R::slabDead>("slabDead", UNIT_AREA_LOAD).Range(DB_CRange::Load()),
      DBField<&R::slabLive>("slabLive", UNIT_AREA_LOAD).Range(DB_CRange::Load()),
      DBField<&R::tempFlag>("tempFlag"),
      DBField<&R::temp>("temp", UNIT_TEMPERATURE),
      DBField<&R::support>("support"),
      DBField<&R::release>("release"),
      DBField<&R::offset>("offset"),
      DBField<&R::slabEdge>("slabEdge"),
      DBField<&R::openFlag>("openFlag"),
      DBField<&R::stiffFlag>("stiffFlag"),
      DBField<&R::decFact>("decFact"),
      DBField<&R::momFlag>("momFlag"),
      DBField<&R::torFlag>("torFlag"),
      DBField<&R::seisFlag>("seisFlag"),
      DBField<&R::effFlag>("effFlag"),
      DBField<&R::wallDetail>("wallDetail"),
      DBField<&R::stiff>("stiff"),
      DBField<&R::wallStiff>("wallStiff"),
      DBField<&R::momFact>("momFact"),
      DBField<&R::torFact>("torFact"),
      DBField<&R::seisFact>("seisFact"),
      DBField<&R::effFact>("effFact"),
      DBField<&R::unbraced>("unbraced", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::noThird>("noThird"),
      DBField<&R::unbraced3>("unbraced3", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::limRatio>("limRatio"),
      DBField<&R::equivMom>("equivMom"),
      DBField<&R::uncertFact>("uncertFact"),
  }, DB_CLASS_MEMB);
  // The trailing class ID gives the object class whose keys these records share, here members.
  return d;
}

const DB_CRecordDesc& T_PASG_D::Desc() {
  using R = T_PASG_D;
  // Points share this table's keys.
  static const DB_CRecordDesc d("PASG", DB_CLASS_PASG, {
      DBField<&R::support>("support"),
      DBField<&R::link>("link"),
  }, DB_CLASS_PONT);
  return d;
}

const DB_CRecordDesc& T_EASG_D::Desc() {
  using R = T_EASG_D;
  // Members share this table's keys, as for MASG.
  static const DB_CRecordDesc d("EASG", DB_CLASS_EASG, {
      DBField<&R::seisGrade>("seisGrade"),
      DBField<&R::decFact>("decFact"),
      DBField<&R::momFlag>("momFlag"),
      DBField<&R::torFlag>("torFlag"),
      DBField<&R::seisFlag>("seisFlag"),
      DBField<&R::effFlag>("effFlag"),
      DBField<&R::pushHinge>("pushHinge"),
      DBField<&R::inelHinge>("inelHinge"),
  }, DB_CLASS_MEMB);
  return d;
}
