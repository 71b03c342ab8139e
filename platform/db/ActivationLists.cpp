// The reads the activation windows list by: towers by start level, stories of a tower in
// reverse, empty stories, standard floors that stories use, members and elements by type.
#include <algorithm>
#include <map>
#include <vector>

#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DB_CStore.h"

namespace {

// Returns the record set of the store for that class, or null when the database or the store is
// missing. The cast is unchecked, so classId must name a store of T records.
template <class T>
const DB_CRecordSet<T>* Records(DB_CDataBase* db, UINT classId) {
  auto* s = db ? static_cast<DB_CStore<T>*>(db->GetStore(classId)) : nullptr;
  return s ? &s->m_set : nullptr;
}

// Keys ordered by their level, keys of one level kept in their order.
void SortByLevel(CUIntArray& keys, const std::vector<double>& levels) {
  // Sorts positions rather than keys, so levels must have one value for each key in the same
  // order. Keys {7, 3, 9} at levels {2, 1, 2} give {3, 7, 9}: the stable sort keeps 7 before 9.
  std::vector<size_t> idx(levels.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return levels[a] < levels[b]; });
  std::vector<UINT> out;
  out.reserve(idx.size());
  for (size_t i : idx) out.push_back(keys[(INT_PTR)i]);
  // Swapping in the rebuilt vector replaces the array's contents in one step.
  keys.vec().swap(out);
}

// Keeps the keys whose record's type is listed (bKeep) or is not (!bKeep).
template <class T>
int FilterByType(const DB_CRecordSet<T>* set, CUIntArray& keys, const CUIntArray& types, int bKeep) {
  // A key with no record, or any key when there is no set, is removed whatever bKeep says. With
  // types {2} and bKeep 1, a type-2 record stays, a type-3 record goes and a missing key goes;
  // with bKeep 0 only the type-3 record stays. Returns how many keys remain.
  std::vector<UINT>& v = keys.vec();
  const bool keep = bKeep != 0;
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](UINT k) {
                           const T* r = set ? set->Find(k) : nullptr;
                           if (!r) return true;
                           const bool listed = std::find(types.begin(), types.end(), (UINT)r->type) != types.end();
                           return listed != keep;
                         }),
          v.end());
  return (int)v.size();
}

// Wraps one type as a list so the single-type overloads can share FilterByType.
CUIntArray OneType(int type) {
  CUIntArray a;
  a.Add((UINT)type);
  return a;
}

}  // namespace

// Orders the towers by the start level their stories report. A tower with no level, or any tower
// when there is no story table, sorts as level 0, and ties keep GetKeyList's order.
void CClassMdul::GetKeyListByLevel(CUIntArray& keys) const {
  GetKeyList(keys);
  auto* stor = TableOf<CClassStor>(m_pDB);
  std::vector<double> levels;
  levels.reserve((size_t)keys.GetSize());
  for (UINT k : keys) {
    double level = 0.0;
    if (!stor || !stor->GetStartLevelofCurMdul(k, level)) level = 0.0;
    levels.push_back(level);
  }
  SortByLevel(keys, levels);
}

void CClassPMdul::GetKeyListByLevel(CUIntArray& keys) const {
  GetKeyList(keys);
  // A tower's bottom is the lowest level minus height over its stories. Stories at levels 3 and 6,
  // each 3 high, give bottoms 0 and 3, so the tower sorts at 0.
  std::map<UINT, double> bottom;
  if (const auto* stories = Records<T_PSTOR_D>(m_pDB, DB_CLASS_PSTOR))
    stories->ForEach([&](UINT, const T_PSTOR_D& s) {
      const double b = s.level - s.height;
      auto it = bottom.find(s.mdulKey);
      if (it == bottom.end()) bottom.emplace(s.mdulKey, b);
      else it->second = std::min(it->second, b);
    });
  std::vector<double> levels;
  levels.reserve((size_t)keys.GetSize());
  for (UINT k : keys) {
    auto it = bottom.find(k);
    // A tower with no stories sorts at 0.0.
    levels.push_back(it == bottom.end() ? 0.0 : it->second);
  }
  SortByLevel(keys, levels);
}

// Collects the tower's stories in the set's walking order, then reverses that order. The array is
// emptied first, so it stays empty when there is no set.
void CClassPStor::GetKeyListReverse(CUIntArray& keys, UINT mdulKey) const {
  keys.RemoveAll();
  if (!Set()) return;
  Set()->ForEach([&](UINT k, const T_PSTOR_D& s) {
    if (s.mdulKey == mdulKey) keys.Add(k);
  });
  std::reverse(keys.begin(), keys.end());
}

// Counts as empty only when the story exists, the model has at least one member and none of them
// is in this story. In a model with no members, no story is empty.
BOOL CClassStor::IsEmptyStory(UINT key) const {
  if (!Exist(key)) return FALSE;
  auto* memb = TableOf<CClassMemb>(m_pDB);
  return memb && memb->GetCount() > 0 && memb->GetCountOfStory(key) == 0;
}

// Key 0 is never a plan. Otherwise every story is walked, with no early stop, for one that names
// this plan.
BOOL CClassPlan::IsPlanHavingStory(UINT key) const {
  if (!key) return FALSE;
  BOOL found = FALSE;
  if (const auto* stories = Records<T_STOR_D>(m_pDB, DB_CLASS_STOR))
    stories->ForEach([&](UINT, const T_STOR_D& s) { found = found || s.planKey == key; });
  return found;
}

int CClassMemb::FilterByMembType(CUIntArray& keys, const CUIntArray& types, int bKeep) const {
  return FilterByType(Set(), keys, types, bKeep);
}

int CClassMemb::FilterByMembType(CUIntArray& keys, int type, int bKeep) const {
  return FilterByType(Set(), keys, OneType(type), bKeep);
}

int CClassPMemb::FilterByPMembType(CUIntArray& keys, const CUIntArray& types, int bKeep) const {
  return FilterByType(Set(), keys, types, bKeep);
}

// Gives each type in use once, in ascending order. Codes 0 to 1023 are flagged; others, negatives
// included, are gathered as they come, repeats and all.
void CClassPMemb::GetUsedTypes(std::vector<int>& types) const {
  types.clear();
  if (!Set()) return;
  // Element codes are small: a flag for each below 1024, the others gathered apart.
  std::vector<bool> seen(1024, false);
  std::vector<int> large;
  Set()->ForEach([&](UINT, const T_PMEMB_D& r) {
    if (r.type >= 0 && r.type < 1024) seen[(size_t)r.type] = true;
    else large.push_back(r.type);
  });
  for (int t = 0; t < 1024; ++t)
    if (seen[(size_t)t]) types.push_back(t);
  types.insert(types.end(), large.begin(), large.end());
  // The sort and unique merge the flagged codes with the gathered ones and drop repeats. Types 5,
  // 2000, 5, -1, 2000 give flags {5} and gathered {2000, -1, 2000}, which end as {-1, 5, 2000}.
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
}

int CClassPMemb::FilterByPMembType(CUIntArray& keys, int type, int bKeep) const {
  return FilterByType(Set(), keys, OneType(type), bKeep);
}
