// The lists the selection dialogs offer: object numbers, the member and element types a
// user selects by, the materials, sections and thicknesses in use, and the stories.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "db/CClassMatl.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CViewCtrl.h"
#include "db/DBText.h"
#include "db/DB_CStore.h"
#include "db/MembType.h"

namespace {

constexpr int kMembTypes[] = {MembType::Column, MembType::Line,          MembType::Beam,  MembType::Wall,
                               MembType::Lintel, MembType::SecondaryBeam, MembType::Brace, MembType::Area,
                               MembType::Slab,   MembType::StairSlab};

template <class T>
const DB_CRecordSet<T>* Records(DB_CDataBase* db, UINT classId) {
  auto* s = db ? static_cast<DB_CStore<T>*>(db->GetStore(classId)) : nullptr;
  return s ? &s->m_set : nullptr;
}

// The keys of a table (in table order) that a walk over the objects marked used.
template <class Table>
void KeepUsed(const Table& t, const CKeyBits& used, CUIntArray& keys) {
  t.GetKeyList(keys);
  std::vector<UINT>& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(), [&](UINT k) { return !used.Contains(k); }), v.end());
}

// Marks one field of every record of an object table.
template <class T, class F>
void MarkUsed(DB_CDataBase* db, UINT classId, CKeyBits& used, F field) {
  if (const auto* set = Records<T>(db, classId))
    set->ForEach([&](UINT, const T& r) {
      if (const UINT k = field(r)) used.Insert(k);
    });
}

template <class Table>
void NumbersOf(DB_CDataBase* db, UINT classId, CUIntArray& numbers) {
  numbers.RemoveAll();
  if (const auto* set = Records<typename Table::Rec>(db, classId)) {
    numbers.vec().reserve((size_t)set->Count());
    set->ForEach([&](UINT k, const typename Table::Rec& r) { numbers.Add(r.number ? r.number : k); });
  }
}

}  // namespace

void CClassPont::GetNoList(CUIntArray& numbers) const { NumbersOf<CClassPont>(m_pDB, m_nClassID, numbers); }
void CClassMemb::GetNoList(CUIntArray& numbers) const { NumbersOf<CClassMemb>(m_pDB, m_nClassID, numbers); }

void CClassMemb::GetMembTypeList(CUIntArray& codes, CStringArray& names) {
  codes.RemoveAll();
  names.RemoveAll();
  for (int t : kMembTypes) {
    codes.Add((UINT)t);
    names.Add(GetMembTypeName(t));
  }
}

void CClassPMemb::GetMembTypeList(CUIntArray& codes, CStringArray& names) {
  codes.RemoveAll();
  names.RemoveAll();
  for (int t : kMembTypes) {
    const int code = t == MembType::Wall ? T_PMEMB_D::WALL : t;
    CString key;
    key.Format("IDS_PMEMB_TYPE_%d", code);
    codes.Add((UINT)code);
    names.Add(DB_LoadText(key));
  }
}

// The materials applied to members without one of their own: one material for each group
// of them (one story, type and section: CMembIndex::ForEachNoOwnMatlGroup), the one the
// lookup applies to a member of it; kept with the index's mark and the generations of the
// stories and sections it read.
struct CClassMatl::CAppliedTally {
  using Group = CMembIndex::NoMatlKey;
  CMembIndex::NoOwnMatlMark mark;
  uint64_t stories = 0, sects = 0;
  bool built = false;
  std::unordered_map<Group, UINT, CMembIndex::NoMatlHash> matlOf;  // group -> its applied material (0 none)
  std::unordered_map<UINT, UINT> groups;              // material -> groups applying it

  void Set(const Group& g, UINT matl) {
    auto it = matlOf.find(g);
    if (it != matlOf.end()) {
      if (it->second == matl) return;
      if (it->second && --groups[it->second] == 0) groups.erase(it->second);
      matlOf.erase(it);
    }
    if (matl == ~0u) return;  // the group is gone
    matlOf.emplace(g, matl);
    if (matl) ++groups[matl];
  }
};

namespace {

// The material the lookup applies to the members of a group without one of their own; ~0u
// when the group is gone, 0 when none applies.
UINT AppliedToGroup(const CClassMemb& memb, const DB_CRecordSet<T_MEMB_D>& set, UINT story, int type, UINT sect) {
  const CMembIndex& ix = set.Extra();
  UINT one = 0;
  if (!ix.FindNoOwnMatlGroup(story, type, sect, one)) return ~0u;
  if (!one) {
    // The member noted has gone: another of the group, among its story's members.
    if (const CKeyBag* bag = ix.OfStory(story))
      bag->ForEach([&](UINT k) {
        if (one) return;
        const T_MEMB_D* r = set.Find(k);
        if (r && !r->matlKey && r->type == type && r->sectKey == sect) one = k;
      });
    if (!one) return ~0u;
    ix.NoteNoOwnMatl(story, type, sect, one);
  }
  UINT matl = 0;
  int flag = 0;
  return memb.GetAppliedMatlKey(one, matl, flag) ? matl : 0;
}

}  // namespace

// The materials applied to members: the keys the members name themselves (the index's
// counts), and those the groups of members without one of their own apply (the tally, up
// to date). O(materials + groups changed).
void CClassMatl::GetUsedKeyList(CUIntArray& keys) const {
  keys.RemoveAll();
  auto* memb = TableOf<CClassMemb>(m_pDB);
  const auto* set = Records<T_MEMB_D>(m_pDB, DB_CLASS_MEMB);
  const auto* stories = Records<T_STOR_D>(m_pDB, DB_CLASS_STOR);
  const auto* sects = Records<T_SECT_D>(m_pDB, CClassSect::m_nClassID);
  if (!memb || !set) return;
  const CMembIndex& ix = set->Extra();
  if (!m_applied) m_applied = std::make_shared<CAppliedTally>();
  CAppliedTally& t = *m_applied;
  const uint64_t storyGen = stories ? stories->Generation() : 0, sectGen = sects ? sects->Generation() : 0;
  using Group = CAppliedTally::Group;
  std::vector<Group> changed;
  const BOOL follows = t.built && t.stories == storyGen && t.sects == sectGen &&
                       ix.ForEachNoOwnMatlChangeSince(t.mark, [&](UINT story, int type, UINT sect) {
                         changed.push_back(Group{story, type, sect});
                       });
  if (follows) {
    for (const Group& g : changed) t.Set(g, AppliedToGroup(*memb, *set, g.story, g.type, g.sect));
  } else {
    t.matlOf.clear();
    t.groups.clear();
    ix.ForEachNoOwnMatlGroup([&](UINT story, int type, UINT sect, UINT) {
      t.Set(Group{story, type, sect}, AppliedToGroup(*memb, *set, story, type, sect));
    });
  }
  t.mark = ix.MarkNoOwnMatl();
  t.stories = storyGen;
  t.sects = sectGen;
  t.built = true;
  GetKeyList(keys);
  std::vector<UINT>& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](UINT k) { return !t.groups.count(k) && ix.CountUsing(DB_CLASS_MATL, k) == 0; }),
          v.end());
}

// The sections and thicknesses the members name: the index's counts, O(records of the table).
void CClassSect::GetUsedKeyList(CUIntArray& keys) const {
  const auto* set = Records<T_MEMB_D>(m_pDB, DB_CLASS_MEMB);
  GetKeyList(keys);
  std::vector<UINT>& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(), [&](UINT k) { return !set || set->Extra().CountUsing(m_nClassID, k) == 0; }),
          v.end());
}

void CClassThik::GetUsedKeyList(CUIntArray& keys) const {
  const auto* set = Records<T_MEMB_D>(m_pDB, DB_CLASS_MEMB);
  GetKeyList(keys);
  std::vector<UINT>& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(), [&](UINT k) { return !set || set->Extra().CountUsing(DB_CLASS_THIK, k) == 0; }),
          v.end());
}

void CClassPMatl::GetUsedKeyList(CUIntArray& keys) const {
  CKeyBits used;
  MarkUsed<T_PMEMB_D>(m_pDB, DB_CLASS_PMEMB, used, [](const T_PMEMB_D& r) { return r.matlKey; });
  KeepUsed(*this, used, keys);
}

void CClassPSect::GetUsedKeyList(CUIntArray& keys) const {
  CKeyBits used;
  MarkUsed<T_PMEMB_D>(m_pDB, DB_CLASS_PMEMB, used, [](const T_PMEMB_D& r) { return r.sectKey; });
  KeepUsed(*this, used, keys);
}

void CClassPThik::GetUsedKeyList(CUIntArray& keys) const {
  CKeyBits used;
  MarkUsed<T_PMEMB_D>(m_pDB, DB_CLASS_PMEMB, used, [](const T_PMEMB_D& r) { return r.thikKey; });
  KeepUsed(*this, used, keys);
}

void CClassStor::GetKeyListReverse(CUIntArray& keys) const {
  DB_CTable<T_STOR_D>::GetKeyList(keys);
  std::reverse(keys.begin(), keys.end());
}

void CClassPStor::GetKeyListReverse(CUIntArray& keys) const {
  GetKeyList(keys);
  std::reverse(keys.begin(), keys.end());
}
