/*
 * Registers the standard-floor table, reads and sets the current floor through the database, and
 * performs the slab-type grid write. Every TR_ModifySlabType overload passes the merge rule
 * KeepAllButNameAndSlab to ModifyByNames or ModifyBatch.
 */
#include "db/CClassPlan.h"

#include "db/CClassMbld.h"
#include "db/CClassStor.h"
#include "db/DB_CTableRegistry.h"

CClassPlan::CClassPlan() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPlan);

namespace {
// The merge starts from the stored record and copies in only the name and slab type, so a grid row
// whose other fields are defaulted leaves the floor's other fields as they were.
void KeepAllButNameAndSlab(const T_PLAN_D& stored, T_PLAN_D& rec) {
  T_PLAN_D r = stored;
  r.name = rec.name;
  r.slabType = rec.slabType;
  rec = r;
}
}  // namespace

// A current key that still names a deleted floor reads as 0.
UINT CClassPlan::GetCurPlan() const {
  if (!m_pDB) return 0;
  UINT k = m_pDB->GetCurPlanKey();
  return Exist(k) ? k : 0;
}

BOOL CClassPlan::SetCurPlan(UINT key) {
  if (!m_pDB || !Exist(key)) return FALSE;
  m_pDB->SetCurPlanKey(key);
  return TRUE;
}

BOOL CClassPlan::TR_ModifySlabType(const CString& oldName, const T_PLAN_D& rec) {
  return ModifyByNames({oldName}, {rec}, &KeepAllButNameAndSlab);
}

BOOL CClassPlan::TR_ModifySlabType(const CStringArray& oldNames, const CArray<T_PLAN_D>& recs) {
  // If the two arrays differ in length, the call returns FALSE before anything is written.
  if (oldNames.GetSize() != recs.GetSize()) return FALSE;
  return ModifyByNames(oldNames.vec(), recs.vec(), &KeepAllButNameAndSlab);
}

BOOL CClassPlan::TR_ModifySlabType(const CUIntArray& keys, const CArray<T_PLAN_D>& recs) {
  if (keys.GetSize() != recs.GetSize()) return FALSE;
  return ModifyBatch(keys.vec(), keys.vec(), recs.vec(), &KeepAllButNameAndSlab);
}

