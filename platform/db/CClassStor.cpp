/*
 * Manages stories grouped into towers (the mdulKey scope) and ordered bottom to top within each
 * tower. A story's level is the sum of the heights up from its tower's start level, and that start
 * can be the top of a story in another tower. CurrentLevels caches every story's bottom and top
 * and a list sorted by top, and rebuilds them only when the story store or the tower store, or the
 * generation of either, changes. Writes check the base story and the basements against the main
 * tower's story count, and TR_Add replaces a tower's stories in one group.
 */
#include "db/CClassStor.h"

#include <cmath>
#include "db/CClassMdul.h"
#include "db/DB_FreeKey.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassPlan.h"
#include "db/DB_CTableRegistry.h"
#include "db/T_GRND_D.h"

CClassStor::CClassStor() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassStor);

namespace {
// The material fields, which the story grids leave alone (TR_Modify1).
void CopyMaterials(const T_STOR_D& from, T_STOR_D& to) {
  to.singleMatl = from.singleMatl;
  to.allMatlKey = from.allMatlKey;
  to.colmMatlKey = from.colmMatlKey;
  to.beamMatlKey = from.beamMatlKey;
  to.wallMatlKey = from.wallMatlKey;
  to.subBeamMatlKey = from.subBeamMatlKey;
  to.braceMatlKey = from.braceMatlKey;
  to.slabMatlKey = from.slabMatlKey;
  to.steelMatlKey = from.steelMatlKey;
  to.srcColmMatlKey = from.srcColmMatlKey;
  to.srcBeamMatlKey = from.srcBeamMatlKey;
}
// Overwrites the caller's material fields with the stored ones, so no write through it can change
// a material.
void KeepMaterials(const T_STOR_D& stored, T_STOR_D& rec) { CopyMaterials(stored, rec); }
// What the story material grids write (TR_Modify2): the materials, the master-story flag
// and the bending factor.
void OnlyMaterials(const T_STOR_D& stored, T_STOR_D& rec) {
  // Starts from the stored record, so every field except the materials, masterStory and bendFactor
  // keeps its stored value whatever rec holds.
  T_STOR_D r = stored;
  CopyMaterials(rec, r);
  r.masterStory = rec.masterStory;
  r.bendFactor = rec.bendFactor;
  rec = r;
}
}  // namespace

BOOL CClassStor::CheckRecord(const T_STOR_D& rec) const { return GetDamagedField(rec).empty(); }

std::string CClassStor::GetDamagedField(const T_STOR_D& rec) const {
  DB_CStoreBase* towers = m_pDB->GetStore(CClassMdul::m_nClassID);
  // The story's tower must exist.
  if (!towers || !towers->Exist(rec.mdulKey)) return "mdulKey";
  // planKey 0 means no plan and is not checked.
  if (rec.planKey) {
    DB_CStoreBase* plans = m_pDB->GetStore(CClassPlan::m_nClassID);
    if (!plans || !plans->Exist(rec.planKey)) return "planKey";
  }
  return {};
}

// The base story stands in every model.
BOOL CClassStor::CheckTable(UINT& badKey) const {
  if (Exist(BASE_STORY)) return TRUE;
  // Names the missing base story to the caller.
  badKey = BASE_STORY;
  return FALSE;
}

BOOL CClassStor::BasementsFit(int mainCount, DB_CRefusal& why) const {
  const DB_CStoreBase* grnd = m_pDB->GetStore(DB_CLASS_GRND);
  const auto* g = grnd ? static_cast<const T_GRND_D*>(grnd->Record(1)) : nullptr;
  // With no ground record, or with no more basements than main stories, the stories fit. Example:
  // basementCount 3 and mainCount 2 refuses and reports 3.
  if (!g || g->basementCount <= mainCount) return TRUE;
  why.kind = DB_REFUSAL_BASEMENTS;
  why.count = g->basementCount;
  return FALSE;
}

BOOL CClassStor::CheckDelete(const std::vector<UINT>& keys, DB_CRefusal& why) const {
  int mainGone = 0;
  for (UINT k : keys) {
    // The base story can never be deleted; the refusal names its record.
    if (k == BASE_STORY) {
      why.kind = DB_REFUSAL_BASE_STORY;
      why.record = m_pDB->GetRecordId(m_nClassID, k);
      return FALSE;
    }
    const T_STOR_D* r = Set()->Find(k);
    // Keys not in the table are passed over, not refused.
    if (r && r->mdulKey == CClassMdul::MAIN_TOWER) ++mainGone;
  }
  // Example: 5 main-tower stories besides the base, 2 of them deleted, basementCount 4: 3 < 4, so
  // the delete is refused.
  return BasementsFit(GetCountWithoutBase(CClassMdul::MAIN_TOWER) - mainGone, why);
}

int CClassStor::NewPosition(const T_STOR_D& rec) const {
  // New stories go right after the tower's last story, which keeps the tower contiguous; a tower
  // with no stories yet appends at the end of the table.
  UINT top = Set()->ScopeEnd(rec.mdulKey, true);
  return top ? Set()->Pos(top) + 1 : Set()->Count();
}

int CClassStor::GetCountWithoutBase(UINT mdulKey) const {
  if (!Set()) return 0;
  int n = Set()->CountInScope(mdulKey);
  const T_STOR_D* base = Set()->Find(BASE_STORY);
  // The base story is counted only in the tower that holds it.
  if (base && base->mdulKey == mdulKey) --n;
  return n;
}

void CClassStor::GetKeyList(CUIntArray& keys, UINT mdulKey) const {
  keys.RemoveAll();
  // Keys in scope order, bottom to top.
  if (Set()) Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D&) { keys.Add(k); });
}

void CClassStor::GetKeyList(CUIntArray& keys, UINT mdulKey, UINT planKey) const {
  keys.RemoveAll();
  if (Set())
    Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D& r) {
      if (r.planKey == planKey) keys.Add(k);
    });
}

void CClassStor::GetKeyListByPlanK(CUIntArray& keys, UINT planKey) const {
  keys.RemoveAll();
  if (Set())
    Set()->ForEach([&](UINT k, const T_STOR_D& r) {
      if (r.planKey == planKey) keys.Add(k);
    });
}

void CClassStor::GetKeyListReverse(CUIntArray& keys, UINT mdulKey) const {
  GetKeyList(keys, mdulKey);
  // The same keys, top to bottom.
  std::reverse(keys.begin(), keys.end());
}

BOOL CClassStor::GetTowerHeights(UINT mdulKey, double& start, CUIntArray& keys, std::vector<double>& heights) const {
  keys.RemoveAll();
  heights.clear();
  // FALSE with empty outputs when there is no set or the tower's start level cannot be found
  // (missing tower, or no database).
  if (!Set() || !StartLevel(mdulKey, start, 0)) return FALSE;
  const size_t n = (size_t)Set()->CountInScope(mdulKey);
  std::vector<UINT>& out = keys.vec();
  // Sized from CountInScope before the walk, so the walk fills keys and heights in parallel by
  // index.
  out.resize(n);
  heights.resize(n);
  size_t i = 0;
  Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D& r) {
    out[i] = k;
    heights[i++] = r.height;
  });
  return TRUE;
}

void CClassStor::GetList(CUIntArray& keys, CArray<T_STOR_D>& recs, UINT mdulKey) const {
  keys.RemoveAll();
  recs.RemoveAll();
  if (Set())
    Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D& r) {
      keys.Add(k);
      recs.Add(r);
    });
}

UINT CClassStor::GetKey(const CString& name, UINT mdulKey) const {
  // The name is looked up only within the tower's scope.
  return Set() ? Set()->FindName(mdulKey, name) : 0;
}

BOOL CClassStor::StartLevel(UINT mdulKey, double& level, int depth) const {
  level = 0.0;
  // The depth cap of 16 ends chains of towers that stand on towers; past it the result is FALSE.
  if (!m_pDB || depth > 16) return FALSE;
  DB_CStoreBase* towers = m_pDB->GetStore(CClassMdul::m_nClassID);
  const T_MDUL_D* t = towers ? static_cast<const T_MDUL_D*>(towers->Record(mdulKey)) : nullptr;
  if (!t) return FALSE;
  // A tower with no start story starts at level 0.
  if (t->startStorKey == 0) return TRUE;
  const T_STOR_D* s = Set()->Find(t->startStorKey);
  if (!s || s->mdulKey == mdulKey) return TRUE;  // no such story, or a loop: level 0
  // Recurses into the start story's tower. If that fails, the level falls back to 0, but the call
  // still succeeds.
  if (!TopLevel(t->startStorKey, level, depth + 1)) level = 0.0;  // towers standing on each other
  return TRUE;
}

BOOL CClassStor::TopLevel(UINT key, double& level, int depth) const {
  const T_STOR_D* s = Set() ? Set()->Find(key) : nullptr;
  // Sums the heights of the tower's stories from the bottom up to and including key, on top of the
  // tower's start. Example: start 3.0 and heights 0, 4, 3.5 with key the third story gives 10.5.
  if (!s || !StartLevel(s->mdulKey, level, depth)) return FALSE;
  bool done = false;
  Set()->ForEachInScope(s->mdulKey, [&](UINT k, const T_STOR_D& r) {
    if (done) return;
    level += r.height;
    // Stops adding once the key's own height has been counted.
    done = k == key;
  });
  return TRUE;
}

const CClassStor::Levels* CClassStor::CurrentLevels() const {
  DB_CStoreBase* towers = m_pDB && Set() ? m_pDB->GetStore(CClassMdul::m_nClassID) : nullptr;
  if (!towers) return nullptr;
  // The cache is reused only while both store pointers and both generations match what it was
  // built from.
  Levels& L = m_levels;
  if (L.stories == Set() && L.towers == towers && L.storyGen == Set()->Generation() &&
      L.towerGen == towers->Generation())
    return &L;
  L.story.clear();
  L.towerStart.clear();
  L.byTop.clear();
  // Every tower gets an entry, even one with no stories, so GetStartLevelofCurMdul succeeds for
  // empty towers.
  towers->Walk([](void* ctx, UINT k, const void*) { static_cast<Levels*>(ctx)->towerStart.emplace(k, 0.0); }, &L);
  for (auto& t : L.towerStart) {
    double start = 0.0;
    // A failed StartLevel leaves start at 0.
    StartLevel(t.first, start, 0);
    t.second = start;
    double top = start;
    Set()->ForEachInScope(t.first, [&](UINT k, const T_STOR_D& r) {
      // Each story maps to (bottom, top); each story's bottom is the top of the story below it.
      L.story[k] = {top, top + r.height};
      top += r.height;
    });
  }
  for (const auto& s : L.story)
    if (std::isfinite(s.second.second)) L.byTop.emplace_back(s.second.second, s.first);
  // Sorted by top and then by key, for the binary searches in GetKeyListByTopLevel.
  std::sort(L.byTop.begin(), L.byTop.end());
  // Counts rebuilds; GetLevelsGeneration returns it.
  ++L.computed;
  L.stories = Set();
  L.towers = towers;
  L.storyGen = Set()->Generation();
  L.towerGen = towers->Generation();
  return &L;
}

BOOL CClassStor::GetStartLevelofCurMdul(UINT mdulKey, double& level) const {
  level = 0.0;
  const Levels* L = CurrentLevels();
  auto it = L ? L->towerStart.find(mdulKey) : decltype(m_levels.towerStart)::const_iterator();
  // The null test runs first, so the iterator is compared only when L exists.
  if (!L || it == L->towerStart.end()) return FALSE;
  level = it->second;
  return TRUE;
}

BOOL CClassStor::GetTopLevel(UINT key, double& level) const {
  const Levels* L = CurrentLevels();
  if (!L) return FALSE;
  auto it = L->story.find(key);
  if (it == L->story.end()) return FALSE;
  level = it->second.second;
  return TRUE;
}

BOOL CClassStor::GetBottomLevel(UINT key, double& level) const {
  const Levels* L = CurrentLevels();
  if (!L) return FALSE;
  auto it = L->story.find(key);
  if (it == L->story.end()) return FALSE;
  level = it->second.first;
  return TRUE;
}

// Keys of the stories whose top lies in [lo, hi], both ends included, ordered by top and then by
// key. With no levels, or an empty range, the result is TRUE and empty; more than max matches
// gives FALSE and no keys.
BOOL CClassStor::GetKeyListByTopLevel(double lo, double hi, size_t max, std::vector<UINT>& keys) const {
  keys.clear();
  const Levels* L = CurrentLevels();
  if (!L) return TRUE;
  // The pairs (lo, 0) and (hi, ~0u) take in every key at those tops, so tops equal to either bound
  // are included.
  auto first = std::lower_bound(L->byTop.begin(), L->byTop.end(), std::make_pair(lo, 0u));
  auto last = std::upper_bound(first, L->byTop.end(), std::make_pair(hi, ~0u));
  if (first >= last) return TRUE;
  if ((size_t)(last - first) > max) return FALSE;
  for (auto it = first; it != last; ++it) keys.push_back(it->second);
  return TRUE;
}

uint64_t CClassStor::GetLevelsStamp() const {
  DB_CStoreBase* towers = m_pDB && Set() ? m_pDB->GetStore(CClassMdul::m_nClassID) : nullptr;
  if (!towers) return 0;
  uint64_t h = 0;
  // Mixes both store pointers and their generations, so the stamp changes when either store is
  // replaced or written. Unlike GetLevelsGeneration, it does not rebuild the cache; it gives 0
  // when not joined.
  for (uint64_t v : {(uint64_t)(uintptr_t)Set(), Set()->Generation(), (uint64_t)(uintptr_t)towers, towers->Generation()})
    h = (h ^ v) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
  return h;
}

uint64_t CClassStor::GetLevelsGeneration() const {
  const Levels* L = CurrentLevels();
  return L ? L->computed : 0;
}

BOOL CClassStor::TR_Add(const CArray<T_STOR_D>& in, int bReplace, UINT mdulKey) {
  if (!CanWrite()) return FALSE;
  std::vector<T_STOR_D> recs = in.vec();
  // Every record is forced into the given tower.
  for (T_STOR_D& r : recs) r.mdulKey = mdulKey;
  // Without bReplace the records are appended as one batch.
  if (!bReplace) return AddBatch(std::move(recs), -1);
  DB_CStoreBase* towers = m_pDB->GetStore(CClassMdul::m_nClassID);
  if (!towers || !towers->Exist(mdulKey)) return FALSE;
  // The stories that go: the tower's, but the base story.
  std::vector<UINT> gone;
  std::unordered_set<UINT> goneSet;
  Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D&) {
    if (k != BASE_STORY) { gone.push_back(k); goneSet.insert(k); }
  });
  // Keys: given ones may reuse the keys that go.
  std::vector<UINT> keys;
  std::unordered_set<UINT> used;
  UINT next = Set()->NextKey();
  for (T_STOR_D& r : recs) {
    if (r.key == 0) {
      // Moves next past keys in the table or already taken in this call.
      next = DB_FreeKey(next, [&](UINT n) { return Set()->Exist(n) || used.count(n) > 0; });
      r.key = next;
    }
    // Refuses a key that is not valid, a key held by a story that stays (the base story included),
    // or a key given twice.
    if (!DB_IsKey(r.key) || (Set()->Exist(r.key) && !goneSet.count(r.key)) || !used.insert(r.key).second) return FALSE;
    keys.push_back(r.key);
  }
  // A story that anything keeps may not go (it may be replaced under its key): the user
  // is told which and by what.
  for (UINT k : gone) {
    // A going story whose key is reused keeps what refers to it; one that is not reused but is
    // still in use refuses the whole call, with a report naming the user and the tower.
    if (used.count(k) || !m_pDB->IsInUse(m_nClassID, k)) continue;
    DB_CRefusal why;
    m_pDB->DescribeUse(m_nClassID, k, why);
    why.kind = DB_REFUSAL_REPLACE_STORY;
    why.part = why.record;
    why.record = m_pDB->GetRecordId(CClassMdul::m_nClassID, mdulKey);
    m_pDB->Refuse(why, TRUE);
    return FALSE;
  }

  std::vector<const T_STOR_D*> finals;
  for (const T_STOR_D& r : recs) {
    // A story written back under its key may carry what it kept as stored (IsSound).
    if (!IsSound(r, goneSet.count(r.key) ? Set()->Find(r.key) : nullptr)) return FALSE;
    finals.push_back(&r);
  }
  if (!CheckNames(finals, goneSet)) return FALSE;
  if (m_pDB->HasRules(m_nClassID)) {
    DB_CRuleWrite w;
    for (const T_STOR_D& r : recs) w.items.push_back(DB_CRuleItem{r.key, &r, goneSet.count(r.key) ? Set()->Find(r.key) : nullptr});
    w.touched = &goneSet;
    if (!RulesKept(w)) return FALSE;
  }
  // The new records fill consecutive positions from where the first going story stood, so the
  // tower keeps its place; with nothing going, each record takes NewPosition.
  int pos0 = gone.empty() ? -1 : Set()->Pos(gone.front());
  // The stories that go for good let go of what names them, by the declared rules, in
  // the same step.
  std::vector<UINT> lost;
  for (UINT k : gone)
    if (!used.count(k)) lost.push_back(k);
  // Dropping references, erasing and inserting share one group when one is opened, so undo
  // restores them together; the group is committed only if this call opened it.
  const BOOL group = m_pDB->BeginGroup();
  m_pDB->DropReferences(m_nClassID, lost);
  auto op = NewOp();
  for (UINT k : gone) op->Erase(k);
  for (size_t i = 0; i < recs.size(); ++i)
    op->Insert(pos0 >= 0 ? pos0 + (int)i : NewPosition(recs[i]), keys[i], recs[i]);
  m_pDB->CommitOp(std::move(op));
  if (group) m_pDB->CommitGroup();
  return TRUE;
}

BOOL CClassStor::TR_Modify1(const CString& oldName, const T_STOR_D& rec) {
  // Name forms fail on lists of different sizes before writing. KeepMaterials writes every field
  // but the materials; OnlyMaterials writes only the materials, masterStory and bendFactor.
  return ModifyByNames({oldName}, {rec}, &KeepMaterials);
}
BOOL CClassStor::TR_Modify1(const CStringArray& oldNames, const CArray<T_STOR_D>& recs) {
  if (oldNames.GetSize() != recs.GetSize()) return FALSE;
  return ModifyByNames(oldNames.vec(), recs.vec(), &KeepMaterials);
}
BOOL CClassStor::TR_Modify2(const CString& oldName, const T_STOR_D& rec) {
  return ModifyByNames({oldName}, {rec}, &OnlyMaterials);
}
BOOL CClassStor::TR_Modify2(const CStringArray& oldNames, const CArray<T_STOR_D>& recs) {
  if (oldNames.GetSize() != recs.GetSize()) return FALSE;
  return ModifyByNames(oldNames.vec(), recs.vec(), &OnlyMaterials);
}
BOOL CClassStor::TR_Modify1(const CUIntArray& keys, const CArray<T_STOR_D>& recs) {
  if (keys.GetSize() != recs.GetSize()) return FALSE;
  // Each key is passed as both the old and the new key, so no story is renumbered.
  return ModifyBatch(keys.vec(), keys.vec(), recs.vec(), &KeepMaterials);
}
BOOL CClassStor::TR_Modify2(const CUIntArray& keys, const CArray<T_STOR_D>& recs) {
  if (keys.GetSize() != recs.GetSize()) return FALSE;
  return ModifyBatch(keys.vec(), keys.vec(), recs.vec(), &OnlyMaterials);
}

BOOL CClassStor::FindNaming(const DB_CFlatField& f, const std::vector<UINT>& keys, std::vector<UINT>& out) const {
  // Only mdulKey is answered here, by walking each tower's scope instead of scanning the table.
  if (f.path != "mdulKey") return FALSE;
  for (UINT m : keys) Set()->ForEachInScope(m, [&](UINT k, const T_STOR_D&) { out.push_back(k); });
  return TRUE;
}

UINT CClassStor::GetBaseStorK(UINT mdulKey) const {
  if (!Set()) return 0;
  UINT first = 0;
  Set()->ForEachInScope(mdulKey, [&](UINT k, const T_STOR_D&) {
    // The tower's first story in order is taken as its base; 0 when the tower has none.
    if (!first) first = k;
  });
  return first;
}

UINT CClassStor::MatlKeyOf(const T_STOR_D& story, int nKind) {
  static const struct { int kind; UINT T_STOR_D::*field; } kFields[] = {
      {0, &T_STOR_D::allMatlKey},      {1, &T_STOR_D::colmMatlKey},   {2, &T_STOR_D::beamMatlKey},
      {3, &T_STOR_D::wallMatlKey},     {4, &T_STOR_D::slabMatlKey},   {5, &T_STOR_D::braceMatlKey},
      {6, &T_STOR_D::subBeamMatlKey},  {10, &T_STOR_D::steelMatlKey}, {20, &T_STOR_D::srcColmMatlKey},
      {21, &T_STOR_D::srcBeamMatlKey}};
  // Kind 0 is the all-material field; a kind not in the table gives 0.
  for (const auto& f : kFields)
    if (f.kind == nKind) return story.*f.field;
  return 0;
}

UINT CClassStor::GetMatlK(UINT storKey, int nKind) const {
  const T_STOR_D* s = Set() ? Set()->Find(storKey) : nullptr;
  return s ? MatlKeyOf(*s, nKind) : 0;
}

UINT CClassStor::AppliedMatlOf(const T_STOR_D& story, int nKind) {
  // Kind 0 gives 0 here, unlike MatlKeyOf.
  if (nKind == 0) return 0;
  // For a concrete kind with singleMatl 1 and allMatlKey set, allMatlKey wins. Example: kind 1
  // with allMatlKey 7 gives 7 whatever colmMatlKey holds.
  if (IsConcreteMatlKind(nKind) && story.singleMatl == 1 && story.allMatlKey) return story.allMatlKey;
  return MatlKeyOf(story, nKind);
}

UINT CClassStor::GetAppliedMatlK(UINT storKey, int nKind) const {
  const T_STOR_D* s = Set() ? Set()->Find(storKey) : nullptr;
  return s ? AppliedMatlOf(*s, nKind) : 0;
}

// ---- Current story and levels ----
UINT CClassStor::GetCurStor() const {
  if (!Set() || !m_pDB) return 0;
  UINT cur = m_pDB->GetCurStorKey();
  // Uses the remembered current story while it still exists.
  if (cur && Exist(cur)) return cur;
  UINT first = 0, base = GetBaseStorK(CClassMdul::MAIN_TOWER);
  Set()->ForEachInScope(CClassMdul::MAIN_TOWER, [&](UINT k, const T_STOR_D&) {
    if (!first && k != base) first = k;
  });
  // Otherwise the main tower's first story above its base, or the base itself when the tower has
  // no other story.
  return first ? first : base;
}

BOOL CClassStor::SetCurStor(UINT key) {
  if (!m_pDB || !Exist(key)) return FALSE;
  // Only existing stories can become current.
  m_pDB->SetCurStorKey(key);
  return TRUE;
}

CString CClassStor::GetName(UINT key) const {
  const T_STOR_D* s = Set() ? Set()->Find(key) : nullptr;
  return s ? s->name : CString();
}

CString CClassStor::UserTextOf(UINT key, const T_STOR_D& rec) const {
  (void)key;
  // Main-tower stories show their bare name; others show "tower:story", or the bare name when the
  // tower record is missing.
  if (rec.mdulKey == CClassMdul::MAIN_TOWER) return rec.name;
  DB_CStoreBase* towers = m_pDB ? m_pDB->GetStore(CClassMdul::m_nClassID) : nullptr;
  const auto* t = towers ? static_cast<const T_MDUL_D*>(towers->Record(rec.mdulKey)) : nullptr;
  return t ? t->name + ":" + rec.name : rec.name;
}

CString CClassStor::GetNameWithModule(UINT key, const char*) const {
  const T_STOR_D* s = Set() ? Set()->Find(key) : nullptr;
  if (!s) return CString();
  DB_CStoreBase* towers = m_pDB->GetStore(CClassMdul::m_nClassID);
  const auto* t = towers ? static_cast<const T_MDUL_D*>(towers->Record(s->mdulKey)) : nullptr;
  // Always adds the prefix; a missing tower gives ":" followed by the story name.
  return (t ? t->name : CString()) + ":" + s->name;
}

BOOL CClassStor::GetStorKFromGcsZ(double z, UINT& storyKey, double& relLevel) const {
  storyKey = 0;
  relLevel = 0.0;
  if (!Set() || !std::isfinite(z)) return FALSE;
  const T_STOR_D* cur = Set()->Find(GetCurStor());
  std::vector<UINT> towers;
  // The current story's tower is searched first, then every tower in walk order, so that tower can
  // be searched twice.
  if (cur) towers.push_back(cur->mdulKey);
  DB_CStoreBase* mduls = m_pDB->GetStore(CClassMdul::m_nClassID);
  mduls->Walk([](void* ctx, UINT k, const void*) { static_cast<std::vector<UINT>*>(ctx)->push_back(k); }, &towers);
  for (UINT m : towers) {
    double level = 0.0;
    if (!GetStartLevelofCurMdul(m, level)) continue;
    double bottom = level;
    bool found = false;
    Set()->ForEachInScope(m, [&](UINT k, const T_STOR_D& r) {
      if (found) return;
      double top = bottom + r.height;
      // The base story (the lowest, of no height) takes every level at or below its top.
      bool first = bottom == level && r.height == 0.0;
      // A level z belongs to the story with bottom < z <= top. relLevel is z minus the top, so it
      // is zero or negative.
      if ((first && z <= top) || (z > bottom && z <= top)) {
        storyKey = k;
        relLevel = z - top;
        found = true;
      }
      bottom = top;
    });
    if (found) return TRUE;
  }
  return FALSE;
}

double CClassStor::GetMinStoryHeightInPlan(UINT key, UINT& minKey) const {
  minKey = 0;
  const T_STOR_D* s = Set() ? Set()->Find(key) : nullptr;
  if (!s) return 0.0;
  double h = 0.0;
  Set()->ForEachInScope(s->mdulKey, [&](UINT k, const T_STOR_D& r) {
    // Among the tower's stories that share this story's plan (itself included), keeps the smallest
    // height and its key; on a tie the first one found wins.
    if (r.planKey == s->planKey && (!minKey || r.height < h)) {
      minKey = k;
      h = r.height;
    }
  });
  return h;
}

BOOL CClassStor::GetAttrList(UINT key, CArray<T_ATTR_ENTRY>& list) const {
  list.RemoveAll();
  // FALSE only for a missing story; otherwise the story's points and then its members, each tagged
  // with its table's command code.
  if (!Exist(key)) return FALSE;
  auto* pont = m_pDB->Table<CClassPont>();
  auto* memb = m_pDB->Table<CClassMemb>();
  CUIntArray keys;
  if (pont) pont->GetKeyListOfStory(key, keys);
  for (UINT k : keys) list.Add(T_ATTR_ENTRY{CClassPont::UR_PONT_CMD, k});
  if (memb) memb->GetKeyListOfStory(key, keys);
  for (UINT k : keys) list.Add(T_ATTR_ENTRY{CClassMemb::UR_MEMB_CMD, k});
  return TRUE;
}
