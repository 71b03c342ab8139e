/*
 * Writes slab reinforcement directions under the slabs' member keys. Every key is checked against
 * the member table before any op is built, so one bad key leaves the table untouched.
 */
#include "db/CClassSdir.h"

#include <unordered_set>
#include "db/DB_CTableRegistry.h"
#include "db/T_MEMB_D.h"

CClassSdir::CClassSdir() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSdir);

const DB_CRecordDesc& T_SDIR_D::Desc() {
  using R = T_SDIR_D;
  static const DB_CRecordDesc d("SDIR", DB_CLASS_SDIR, {
      DBField<&R::mode>("mode"),
      DBField<&R::angle>("angle"),
  }, DB_CLASS_MEMB);
  return d;
}

BOOL CClassSdir::TR_Replace(const CUIntArray& slabKeys, const T_SDIR_D& rec) {
  if (!CanWrite() || !IsSound(rec)) return FALSE;
  if (slabKeys.GetSize() == 0) return TRUE;
  const auto* membs = static_cast<const DB_CStore<T_MEMB_D>*>(m_pDB->GetStore(DB_CLASS_MEMB));
  if (!membs) return FALSE;
  std::vector<UINT> keys;
  keys.reserve((size_t)slabKeys.GetSize());
  std::unordered_set<UINT> seen;
  seen.reserve((size_t)slabKeys.GetSize());
  for (UINT k : slabKeys) {
    const T_MEMB_D* m = membs->m_set.Find(k);
    // Refuses the whole batch before anything is written.
    if (!m || m->type != SLAB_TYPE) return FALSE;
    // Keeps the first occurrence of each key in the caller's order and drops repeats.
    if (seen.insert(k).second) keys.push_back(k);
  }
  auto op = NewOp();
  for (UINT k : keys) {
    T_SDIR_D r = rec;
    r.key = k;
    // A slab that has a record keeps its key and place; a new one goes where NewPosition puts it.
    if (Exist(k))
      op->Modify(k, k, r);
    else
      op->Insert(NewPosition(r), k, r);
  }
  m_pDB->CommitOp(std::move(op));
  return TRUE;
}
