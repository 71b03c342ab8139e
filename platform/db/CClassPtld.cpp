/*
 * Keeps per-kind record counts and an index from each point key to its record keys, and lists the
 * fields of the point-load record. The table's set holds a CPtldCounts (the record's Index) as its
 * extra data, and GetKeyListByPont reads that index. For the counts to stay right, Remove must see
 * the record as it was when Add saw it.
 */
#include "db/CClassPtld.h"

#include "db/DB_CTableRegistry.h"

CClassPtld::CClassPtld() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPtld);

void CPtldCounts::Add(UINT key, const T_PTLD_D& r) {
  // A kind other than 0 or 1 is still indexed by point but counted under neither kind.
  if (r.kind >= 0 && r.kind < KINDS) ++m_count[r.kind];
  // operator[] creates the point's key set on first use; adding a key that is already there
  // changes nothing.
  m_byPont[r.pont].insert(key);
}

void CPtldCounts::Remove(UINT key, const T_PTLD_D& r) {
  // Kinds outside 0 and 1 were never counted, so they are not uncounted here either.
  if (r.kind >= 0 && r.kind < KINDS) --m_count[r.kind];
  auto it = m_byPont.find(r.pont);
  if (it == m_byPont.end()) return;
  it->second.erase(key);
  // Dropping an emptied set keeps the map to points that still have records.
  if (it->second.empty()) m_byPont.erase(it);
}

void CPtldCounts::KeysOf(UINT pont, CUIntArray& keys) const {
  // Cleared first, so a point with no records gives an empty array.
  keys.RemoveAll();
  auto it = m_byPont.find(pont);
  if (it != m_byPont.end())
    for (UINT k : it->second) keys.Add(k);
}

BOOL CClassPtld::GetKeyListByPont(UINT pont, CUIntArray& keys) const {
  keys.RemoveAll();
  // With no set, keys stay empty and the result is FALSE.
  if (Set()) Set()->Extra().KeysOf(pont, keys);
  return !keys.IsEmpty();
}

const DB_CRecordDesc& T_PTLD_D::Desc() {
  using R = T_PTLD_D;
  static const DB_CRecordDesc d("PTLD", DB_CLASS_PTLD, {
      DBField<&R::pont>("pont").Refers(DB_CLASS_PONT, DB_REF_CASCADE, true),
      DBField<&R::loadCase>("loadCase").Refers(DB_CLASS_STLD, DB_REF_REFUSE, true),
      DBField<&R::kind>("kind"),
      DBField<&R::n>("n").Range(DB_CRange::NonNegative()),  // 0: none given
      // Forces and moments, or imposed displacements and rotations, by the kind (no one
      // unit kind): within the loads' bound, numbers in every unit system.
      DBField<&R::v>("v").Range(DB_CRange::Load()),
  });
  return d;
}
