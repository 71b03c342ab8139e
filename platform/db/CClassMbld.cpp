/*
 * Registers the member-load-type and member-load-assignment tables. A load type is valid only with
 * a kind from KIND_POINT to KIND_AREA, and its name index lets GetKey return the earliest of a
 * name in table order. CMbldIndex maps each assignment's (name, plan) and (plan, name) pairs to
 * its key and counts records per name. CheckRecord uses this index to refuse a second record for
 * one pair, and FindNaming uses it to find the records that name given keys. TR_Add and TR_Modify
 * refuse a batch that repeats a pair before DB_CTable sees it.
 */
#include "db/CClassMbld.h"

#include <algorithm>
#include <set>
#include "db/CClassLdtp.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableRegistry.h"

CClassLdtp::CClassLdtp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLdtp);
CClassMbld::CClassMbld() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMbld);

// ---- member load types ------------------------------------------------------------------

const DB_CRecordDesc& T_LDTP_ITEM::Desc() {
  // An element description rather than a table: an empty name and DB_CLASS_NONE.
  static const DB_CRecordDesc d("", DB_CLASS_NONE, {
      DBField<&T_LDTP_ITEM::loadCase>("loadCase").Refers(DB_CLASS_STLD),
      DBField<&T_LDTP_ITEM::value>("value").Range(DB_CRange::Load()),  // a load of the type's kind
  });
  return d;
}

const DB_CRecordDesc& T_LDTP_D::Desc() {
  static const DB_CRecordDesc d("LDTP", DB_CLASS_LDTP, {
      DBField<&T_LDTP_D::name>("name").Name(),
      DBField<&T_LDTP_D::kind>("kind"),
      DBField<&T_LDTP_D::items>("items"),
  });
  return d;
}

void T_LDTP_D::Index::Remove(UINT key, const T_LDTP_D& r) {
  auto it = m_byName.find(r.name.str());
  // A name that is not indexed is ignored.
  if (it == m_byName.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), key), v.end());
  // Dropping the name's entry when its last key goes leaves no empty key lists in the index.
  if (v.empty()) m_byName.erase(it);
}

UINT CClassLdtp::GetKey(const CString& name) const {
  const std::vector<UINT>* keys = Set() ? Set()->Extra().Of(name) : nullptr;
  if (!keys) return 0;
  UINT best = 0;
  int bestPos = -1;
  // Example: keys {7, 3} at positions 5 and 2 give 3. Keys with a negative position are skipped,
  // and 0 is returned when no key qualifies.
  for (UINT k : *keys) {
    const int pos = Set()->Pos(k);
    if (pos >= 0 && (bestPos < 0 || pos < bestPos)) best = k, bestPos = pos;
  }
  return best;
}

BOOL CClassLdtp::CheckRecord(const T_LDTP_D& r) const {
  // Any kind outside KIND_POINT to KIND_AREA fails.
  return r.kind >= T_LDTP_D::KIND_POINT && r.kind <= T_LDTP_D::KIND_AREA;
}

std::string CClassLdtp::GetDamagedField(const T_LDTP_D& r) const { return CheckRecord(r) ? "" : "kind"; }

// ---- the index of the assignments -------------------------------------------------------

void CMbldIndex::Add(UINT key, const T_MBLD_D& r) {
  // A second record with the same pair takes over both map entries, yet the name count still rises
  // by one.
  m_byName[{r.nameKey, r.plan}] = key;
  m_byPlan[{r.plan, r.nameKey}] = key;
  ++m_nameCount[r.nameKey];
}

void CMbldIndex::Remove(UINT key, const T_MBLD_D& r) {
  // Only the entries that point at this record (a batch may have put another there).
  auto a = m_byName.find({r.nameKey, r.plan});
  if (a != m_byName.end() && a->second == key) m_byName.erase(a);
  auto b = m_byPlan.find({r.plan, r.nameKey});
  if (b != m_byPlan.end() && b->second == key) m_byPlan.erase(b);
  auto drop = [](std::unordered_map<UINT, int>& m, UINT k) {
    auto it = m.find(k);
    // Erasing the entry at zero or below lets CountOfName report 0 for a name without records.
    if (it != m.end() && --it->second <= 0) m.erase(it);
  };
  drop(m_nameCount, r.nameKey);
}

UINT CMbldIndex::Find(UINT nameKey, UINT planKey) const {
  auto it = m_byName.find({nameKey, planKey});
  // 0 means that no record holds the pair.
  return it == m_byName.end() ? 0 : it->second;
}

int CMbldIndex::CountOfName(UINT nameKey) const {
  auto it = m_nameCount.find(nameKey);
  return it == m_nameCount.end() ? 0 : it->second;
}

void CMbldIndex::Range(const Pairs& m, UINT first, std::vector<UINT>& out) {
  // lower_bound with 0, the lowest UINT, starts at the first pair for that key. For example, with
  // (4,1), (4,9) and (5,2), Range for 4 appends the keys of (4,1) and (4,9). out is appended to,
  // never cleared.
  for (auto it = m.lower_bound({first, 0}); it != m.end() && it->first.first == first; ++it) out.push_back(it->second);
}

void CMbldIndex::OfNames(const std::vector<UINT>& names, std::vector<UINT>& out) const {
  // Keys are given in the order of names, and a name listed twice appends its records twice.
  for (UINT n : names) Range(m_byName, n, out);
}

void CMbldIndex::OfPlans(const std::vector<UINT>& plans, std::vector<UINT>& out) const {
  for (UINT p : plans) Range(m_byPlan, p, out);
}

// ---- member load assignments -------------------------------------------------------------

const DB_CRecordDesc& T_MBLD_D::Desc() {
  // Deleting a name or a plan cascades to its assignments; loadType is a plain reference.
  static const DB_CRecordDesc d("MBLD", DB_CLASS_MBLD, {
      DBField<&T_MBLD_D::nameKey>("name").Refers(DB_CLASS_NAME, DB_REF_CASCADE, true),
      DBField<&T_MBLD_D::plan>("plan").Refers(DB_CLASS_PLAN, DB_REF_CASCADE, true),
      DBField<&T_MBLD_D::loadType>("loadType").Refers(DB_CLASS_LDTP),
  });
  return d;
}

BOOL CClassMbld::CheckRecord(const T_MBLD_D& r) const {
  // Without a database, every record is invalid.
  if (!m_pDB) return FALSE;
  const DB_CStoreBase* names = m_pDB->GetStore(CClassName::m_nClassID);
  const DB_CStoreBase* plans = m_pDB->GetStore(CClassPlan::m_nClassID);
  const DB_CStoreBase* ldtp = m_pDB->GetStore(CClassLdtp::m_nClassID);
  if (!names || !names->Exist(r.nameKey) || !plans || !plans->Exist(r.plan)) return FALSE;
  // A load type of 0 means none and is accepted.
  if (r.loadType && (!ldtp || !ldtp->Exist(r.loadType))) return FALSE;
  const UINT owner = GetKey(r.nameKey, r.plan);
  // Another record at the same pair makes this one invalid. The record's own key passes, so it can
  // be checked again where it stands.
  return !owner || owner == r.key;
}

std::string CClassMbld::GetDamagedField(const T_MBLD_D& r) const {
  // The result is empty when the record is valid or there is no database. Otherwise the fields are
  // tested in the order name, plan, loadType.
  if (CheckRecord(r) || !m_pDB) return {};
  const DB_CStoreBase* names = m_pDB->GetStore(CClassName::m_nClassID);
  const DB_CStoreBase* plans = m_pDB->GetStore(CClassPlan::m_nClassID);
  const DB_CStoreBase* ldtp = m_pDB->GetStore(CClassLdtp::m_nClassID);
  if (!names || !names->Exist(r.nameKey)) return "name";
  if (!plans || !plans->Exist(r.plan)) return "plan";
  if (r.loadType && (!ldtp || !ldtp->Exist(r.loadType))) return "loadType";
  return {};  // a second assignment of the name on the standard floor: no one field
}

const char* CClassMbld::GetDamagedRule(const T_MBLD_D& r, CString& value) const {
  // A rule is named only when the record fails and no single field is to blame, which leaves the
  // repeated pair. value receives the plan's id text.
  if (CheckRecord(r) || !m_pDB || !GetDamagedField(r).empty()) return nullptr;
  value = m_pDB->GetRecordId(CClassPlan::m_nClassID, r.plan).text;
  return "IDS_DB_MODEL_FILE_DAMAGED_MBLD_TWICE_s_s";
}

BOOL CClassMbld::PairsDistinct(const CArray<T_MBLD_D>& recs) {
  std::set<std::pair<UINT, UINT>> seen;
  for (const T_MBLD_D& r : recs)
    if (!seen.insert({r.nameKey, r.plan}).second) return FALSE;
  return TRUE;
}

BOOL CClassMbld::TR_Add(const CArray<T_MBLD_D>& recs) {
  if (!PairsDistinct(recs)) return FALSE;
  return DB_CTable::TR_Add(recs);
}

BOOL CClassMbld::TR_Modify(const CUIntArray& keys, const CArray<T_MBLD_D>& recs) {
  if (!PairsDistinct(recs)) return FALSE;
  return DB_CTable::TR_Modify(keys, recs);
}

BOOL CClassMbld::FindNaming(const DB_CFlatField& f, const std::vector<UINT>& keys, std::vector<UINT>& out) const {
  // Only "name" and "plan" are answered from the index. Any other field returns FALSE with out
  // untouched.
  if (f.path == "name") Set()->Extra().OfNames(keys, out);
  else if (f.path == "plan") Set()->Extra().OfPlans(keys, out);
  else return FALSE;
  return TRUE;
}
