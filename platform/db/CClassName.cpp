/*
 * Defines the record layouts of member names and named slab loads, and the name table's queries:
 * the key of a (name, type) pair, the keys of one type, and a use count summed over members, slab
 * loads and member load assignments. When names are mended on open, the members that carried an
 * old text are rewritten to the new one. Each name-combo kind gets a source that filters the name
 * table by one member type. A sample step adds two slab names, each before its load, so that the
 * load can be stored under the name's key.
 */
#include "db/CClassName.h"

#include <map>
#include <string>

#include "db/CClassMbld.h"
#include "db/CClassMemb.h"
#include "db/CClassNsbl.h"
#include "db/CCobxName.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableRegistry.h"
#include "db/MembType.h"

CClassName::CClassName() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassName);
CClassNsbl::CClassNsbl() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassNsbl);

const DB_CRecordDesc& T_NAME_D::Desc() {
  static const DB_CRecordDesc d("NAME", DB_CLASS_NAME, {
      DBField<&T_NAME_D::name>("name").Name(),
      DBField<&T_NAME_D::type>("type"),
  });
  return d;
}

// Both load fields are area loads; Desc reads slot 0 for DL and slot 1 for LL.
const int T_NSBL_D::unit[2] = {UNIT_AREA_LOAD, UNIT_AREA_LOAD};

const DB_CRecordDesc& T_NSBL_D::Desc() {
  static const DB_CRecordDesc d("NSBL", DB_CLASS_NSBL, {
      DBField<&T_NSBL_D::DL>("DL", T_NSBL_D::unit[0]).Range(DB_CRange::Load()),
      DBField<&T_NSBL_D::LL>("LL", T_NSBL_D::unit[1]).Range(DB_CRange::Load()),
      DBField<&T_NSBL_D::description>("description"),
  }, DB_CLASS_NAME);
  return d;
}

// The type cast to UINT is the scope searched; a table without a set gives 0.
UINT CClassName::GetKey(const CString& name, int type) const { return Set() ? Set()->FindName((UINT)type, name) : 0; }

void CClassName::GetKeyListOfType(int type, CUIntArray& keys) const {
  // Emptied first, so the caller's array ends up holding only this type's keys, and stays empty
  // when there is no set.
  keys.RemoveAll();
  if (!Set()) return;
  // Reserving the scope's count up front means the adds below never grow the array.
  keys.vec().reserve((size_t)Set()->CountInScope((UINT)type));
  Set()->ForEachInScope((UINT)type, [&](UINT k, const T_NAME_D&) { keys.Add(k); });
}

int CClassName::GetRefCount(UINT key) const {
  const T_NAME_D* r = Set() ? Set()->Find(key) : nullptr;
  if (!r || !m_pDB) return 0;
  int n = 0;
  if (const auto* memb = m_pDB->Table<CClassMemb>())
    n += memb->GetCountByName(r->type, r->name);
  if (const DB_CStoreBase* nsbl = m_pDB->GetStore(CClassNsbl::m_nClassID))
    if (nsbl->Record(key)) ++n;
  if (const auto* mbld = m_pDB->Table<CClassMbld>())
    n += mbld->GetCountOfName(key);
  return n;
}

UINT CClassName::FollowMendedNames(const std::vector<std::pair<T_NAME_D, T_NAME_D>>& renamed, std::vector<int>& counts) {
  auto* membs = m_pDB ? static_cast<DB_CStore<T_MEMB_D>*>(m_pDB->GetStore(DB_CLASS_MEMB)) : nullptr;
  if (!membs) return 0;
  std::map<std::pair<int, std::string>, size_t> which;  // (type, old text): its rename
  // emplace does not overwrite, so when two renames share a (type, old text), the first one in the
  // list wins.
  for (size_t i = 0; i < renamed.size(); ++i) which.emplace(std::make_pair(renamed[i].first.type, renamed[i].first.name.str()), i);
  std::vector<std::pair<UINT, T_MEMB_D>> follow;
  // Replacements are gathered during the walk and written only after it, so the set is not
  // modified while ForEach walks it.
  membs->m_set.ForEach([&](UINT k, const T_MEMB_D& m) {
    auto it = which.find({m.type, m.name.str()});
    if (it == which.end()) return;
    T_MEMB_D r = m;
    r.name = renamed[it->second].second.name;
    follow.emplace_back(k, std::move(r));
    // counts is indexed like renamed and must hold one slot per rename; each matched member adds 1
    // to its rename's slot.
    ++counts[it->second];
  });
  for (auto& [k, r] : follow) membs->m_set.Replace(k, k, std::move(r));
  // The member class id is returned once the member store exists, even when no member matched.
  return DB_CLASS_MEMB;
}

// ---- named slab loads -----------------------------------------------------------------------

BOOL CClassNsbl::CheckRecord(const T_NSBL_D& r) const {
  const DB_CStoreBase* names = m_pDB ? m_pDB->GetStore(CClassName::m_nClassID) : nullptr;
  const auto* name = names ? static_cast<const T_NAME_D*>(names->Record(r.key)) : nullptr;
  // A load is accepted only when its key is a name record of slab type; a key with no name fails.
  return name && name->type == CClassName::TYPE_SLAB;
}

const char* CClassNsbl::GetDamagedRule(const T_NSBL_D& r, CString& value) const {
  const DB_CStoreBase* names = m_pDB ? m_pDB->GetStore(CClassName::m_nClassID) : nullptr;
  const auto* name = names ? static_cast<const T_NAME_D*>(names->Record(r.key)) : nullptr;
  if (!name || name->type == CClassName::TYPE_SLAB) return nullptr;  // its owner missing is told as such
  // The offending type is reported in decimal, e.g. a name of type 200 gives "200".
  value.Format("%d", name->type);
  return "IDS_DB_MODEL_FILE_DAMAGED_NSBL_NOT_SLAB_s_s";
}

namespace {

// The name kinds of the name combo and the member type whose names each offers.
const struct {
  // Each kind is a single bit, from 1 to 4096.
  int kind;
  int type;
} kNameKinds[] = {{1, MembType::Point},   {2, MembType::Column},         {4, MembType::Line},
                  {8, MembType::Beam},    {16, MembType::Wall},          {32, MembType::Lintel},
                  {64, MembType::Line204}, {128, MembType::SecondaryBeam}, {256, MembType::Brace},
                  {512, MembType::Line208}, {1024, MembType::Area},       {2048, CClassName::TYPE_SLAB},
                  {4096, MembType::Area302}};

// The names of one kind's member type, in key order.
void KindNames(CDBDoc& doc, int nKind, CCobxDBBase::Items& items) {
  // type stays -1 for a kind not in the table, and the function then adds no items.
  int type = -1;
  for (const auto& k : kNameKinds)
    if (k.kind == nKind) type = k.type;
  DB_CDataBase* db = doc.GetModelDB();
  auto* names = TableOf<CClassName>(db);
  if (!names || type < 0) return;
  CUIntArray keys;
  CArray<T_NAME_D> recs;
  // GetList returns keys and records as parallel arrays of the same index.
  names->GetList(keys, recs);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (recs[i].type == type) items.emplace_back(keys[i], recs[i].name);
}

// Constructed during static initialization, it registers KindNames once for every kind in
// kNameKinds, against the name class.
const struct KindNameSources {
  KindNameSources() {
    for (const auto& k : kNameKinds) CCobxName::RegisterNameSource(k.kind, &KindNames, CClassName::m_nClassID);
  }
} s_kindNameSources;

// The sample's slab names and their loads (kN/m^2): S1 6.5 and 2.5, S2 4 and 2.
void AddSlabNames(CDBDoc& doc) {
  DB_CDataBase* db = doc.GetModelDB();
  auto* names = db->Table<CClassName>();
  auto* nsbl = db->Table<CClassNsbl>();
  if (!names || !nsbl) return;
  const struct {
    const char* name;
    double dl, ll;
  } kSlabs[] = {{"S1", 6.5, 2.5}, {"S2", 4.0, 2.0}};
  for (const auto& s : kSlabs) {
    T_NAME_D n;
    n.name = s.name;
    n.type = CClassName::TYPE_SLAB;
    // When the name is not added, its load is skipped, since a load is only accepted under a slab
    // name's key.
    if (!names->TR_Add(n)) continue;
    T_NSBL_D l;
    l.DL = s.dl;
    l.LL = s.ll;
    // The key is looked up by (text, slab type) right after the add.
    nsbl->TR_Add(names->GetKey(s.name, CClassName::TYPE_SLAB), l);
  }
}

const CDBDocSampleStep s_slabNames(40, &AddSlabNames);

}  // namespace
