/*
 * Registers the boundary group table, describes its record (a leading value and a name under the
 * table's name rule), keeps a by-name index in step with removals, and answers name lookups from
 * that index, picking the first match by table position.
 */
#include "db/CClassBngr.h"

#include <algorithm>

#include "db/DB_CTableRegistry.h"

CClassBngr::CClassBngr() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassBngr);

const DB_CRecordDesc& T_BNGR_D::Desc() {
  static const DB_CRecordDesc d("BNGR", DB_CLASS_BNGR, {
      DBField<&T_BNGR_D::lead>("lead"),
      DBField<&T_BNGR_D::name>("name").Name(),
  });
  return d;
}

// Drops the key from its name's list and drops the name itself once its list is empty, so the
// index never holds an empty list. An unknown name, or a key not listed under it, changes nothing.
void T_BNGR_D::Index::Remove(UINT key, const T_BNGR_D& r) {
  auto it = m_byName.find(r.name.str());
  if (it == m_byName.end()) return;
  auto& keys = it->second;
  keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
  if (keys.empty()) m_byName.erase(it);
}

// Of all keys filed under the name, takes the one with the smallest table position and skips any
// with a negative position. Keys {9, 4} at positions {2, 0} give 4; a name with no entry gives 0.
UINT CClassBngr::GetKey(const CString& name) const {
  const std::vector<UINT>* keys = Set() ? Set()->Extra().Of(name) : nullptr;
  if (!keys) return 0;
  UINT best = 0;
  int bestPos = -1;
  for (UINT k : *keys) {
    const int p = Set()->Pos(k);
    if (p >= 0 && (bestPos < 0 || p < bestPos)) best = k, bestPos = p;
  }
  return best;
}
