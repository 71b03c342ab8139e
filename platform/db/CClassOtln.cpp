/*
 * Registers the outline table and the LWRD table and describes their records. Each holds a lead, a
 * start story and an end story, and a list of point keys; only outlines also carry a name.
 */
#include "db/CClassOtln.h"

#include "db/CClassLwrd.h"
#include "db/DB_CTableRegistry.h"

CClassOtln::CClassOtln() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassOtln);
CClassLwrd::CClassLwrd() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLwrd);

const DB_CRecordDesc& T_OTLN_D::Desc() {
  using R = T_OTLN_D;
  static const DB_CRecordDesc d("OTLN", DB_CLASS_OTLN, {
      DBField<&R::lead>("lead"),
      DBField<&R::name>("name").Name(),
      DBField<&R::startStory>("startStory").Refers(DB_CLASS_STOR),
      DBField<&R::endStory>("endStory").Refers(DB_CLASS_STOR),
      DBField<&R::points>("points").Refers(DB_CLASS_PONT, DB_REF_REFUSE, true),
  });
  return d;
}

const DB_CRecordDesc& T_LWRD_D::Desc() {
  using R = T_LWRD_D;
  static const DB_CRecordDesc d("LWRD", DB_CLASS_LWRD, {
      DBField<&R::lead>("lead"),
      DBField<&R::startStory>("startStory").Refers(DB_CLASS_STOR),
      DBField<&R::endStory>("endStory").Refers(DB_CLASS_STOR),
      DBField<&R::points>("points").Refers(DB_CLASS_PONT, DB_REF_REFUSE, true),
  });
  return d;
}
