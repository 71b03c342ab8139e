/*
 * Registers the single civil-air-defence record, with a flag and two story references. The two
 * getters read the stored record and return one of its story keys, or 0 when there is no record.
 */
#include "db/CClassLcug.h"

#include "db/DB_CTableRegistry.h"

CClassLcug::CClassLcug() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLcug);

const DB_CRecordDesc& T_LCUG_D::Desc() {
  using R = T_LCUG_D;
  static const DB_CRecordDesc d("LCUG", DB_CLASS_LCUG, {
      DBField<&R::flag>("flag"),
      DBField<&R::upperStory>("upperStory").Refers(DB_CLASS_STOR, DB_REF_RELEASE),
      DBField<&R::lowerStory>("lowerStory").Refers(DB_CLASS_STOR, DB_REF_RELEASE),
  });
  return d;
}

UINT CClassLcug::GetUpperInbangSlabStoryKey() const {
  T_LCUG_D rec;
  return Get(rec) ? rec.upperStory : 0;
}

UINT CClassLcug::GetLowerInbangSlabStoryKey() const {
  T_LCUG_D rec;
  return Get(rec) ? rec.lowerStory : 0;
}
