// Basement and outdoor ground: one record (key 1). basementCount runs from 0 to the
// number of stories of the main tower without the base story (kRuleBasementsWithinStories,
// LevelRules.h); the basement stories are the main tower's lowest stories above the base
// story.
#pragma once
#include <string>
#include "db/DB_CTable.h"
#include "db/T_GRND_D.h"

struct T_MCTL_D;

extern template class DB_CTable<T_GRND_D>;
class CClassGrnd : public DB_CTable<T_GRND_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_GRND;
  enum {
    UR_GRND_ADD = DB_UR_CODE(DB_CLASS_GRND, DB_UR_ADD),
    UR_GRND_DEL = DB_UR_CODE(DB_CLASS_GRND, DB_UR_DEL),
    UR_GRND_MFD = DB_UR_CODE(DB_CLASS_GRND, DB_UR_MFD),
    UR_GRND_MFS = DB_UR_CODE(DB_CLASS_GRND, DB_UR_MFS),
  };

  CClassGrnd();

  using DB_CTable::TR_Add;
  // Stores the record as the model's one record (added or replaced).
  BOOL TR_Add(const T_GRND_D& rec) { return DB_CTable::TR_Add(1u, rec); }
  // The basement record and the model control record in one transaction; the released
  // basement stories may not exceed the basement stories, where the write changes either
  // count (kRuleReleasedBasements, LevelRules.h: counts kept as stored from an older model
  // are written back as they are).
  BOOL TR_Add_All(const T_GRND_D* pGrnd, const T_MCTL_D* pMctl);
  // Why TR_Add_All of the two records would be refused, the two judged together (a rule
  // between them reads each as the write leaves it): the basement record's own refusal,
  // then the model control record's; DB_WRITE_OK when it would not.
  DB_CWriteRefusal DescribeAll(const T_GRND_D* pGrnd, const T_MCTL_D* pMctl) const;
  // A new basement count brings the released basement stories within it, in the same
  // step: the model control record as stored, its released count lowered to
  // basementCount where it exceeds it, for TR_Add_All with the basement record; 0 when
  // the model has no model control record.
  BOOL GetControlWithin(int basementCount, T_MCTL_D& mctl) const;

  // The reference story of the ground level: the top basement story, 0 (the base) when
  // there are no basement stories.
  UINT GetReferenceStorK() const;
  // The number of basement stories that a reference story gives: its place among the
  // main tower's stories above the base story; 0 for 0, the base story or a story of
  // another tower.
  int GetStoryCountByReferenceStoryK(UINT storKey) const;
};

class CDataGrnd : public DB_CDataImage<T_GRND_D> {};
