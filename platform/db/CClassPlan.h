// Standard floors. A standard floor that a story stands on cannot be deleted (the refusal
// names the stories); deleting one deletes its member load assignments (CClassMbld), in
// the same transaction (the stories' and the assignments' references, DBField.h).
#pragma once
#include "db/DB_CTable.h"
#include "db/T_PLAN_D.h"

extern template class DB_CTable<T_PLAN_D>;
class CClassPlan : public DB_CTable<T_PLAN_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_PLAN;
  enum {
    UR_PLAN_ADD = DB_UR_CODE(DB_CLASS_PLAN, DB_UR_ADD),
    UR_PLAN_DEL = DB_UR_CODE(DB_CLASS_PLAN, DB_UR_DEL),
    UR_PLAN_MFD = DB_UR_CODE(DB_CLASS_PLAN, DB_UR_MFD),
    UR_PLAN_MFS = DB_UR_CODE(DB_CLASS_PLAN, DB_UR_MFS),
  };

  CClassPlan();

  // The model's current standard floor, 0 when there is none (or it was deleted).
  UINT GetCurPlan() const;
  // Makes an existing standard floor current (not a transaction); 0 when it does not exist.
  BOOL SetCurPlan(UINT key);
  // Some story uses the standard floor (the stories are walked: a model has few).
  BOOL IsPlanHavingStory(UINT key) const;

  // The modification of the standard-floor grid of the levels page, whose rows carry
  // only the name and the slab type: the floor found by its old name takes the record's
  // name and slab type and keeps every other field.
  // By name: the database's interface for callers that hold names only; the module's
  // grid writes by key (below).
  BOOL TR_ModifySlabType(const CString& oldName, const T_PLAN_D& rec);
  BOOL TR_ModifySlabType(const CStringArray& oldNames, const CArray<T_PLAN_D>& recs);
  // The same write of the floors of these keys (the grid's rows carry their keys).
  BOOL TR_ModifySlabType(const CUIntArray& keys, const CArray<T_PLAN_D>& recs);
};

class CDataPlan : public DB_CDataImage<T_PLAN_D> {};
