#include "db/CPostModel.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/DB_CStore.h"
#include "db/MembType.h"

namespace {

// The keys of a list that a table holds.
template <class Table>
void KeepExisting(const Table* t, CUIntArray& keys) {
  CUIntArray kept;
  for (UINT k : keys)
    if (t->Exist(k)) kept.Add(k);
  keys.RemoveAll();
  for (UINT k : kept) keys.Add(k);
}

// One table of an empty database filled in sequence order under the rules its TR_Add
// keeps: keys within range and unique, every real finite, every number within its
// field's range, references naming records, -0 stored as 0. The records are moved in,
// not journalled: the database keeps no undo step and no update list of them.
template <class T>
class CFill {
 public:
  CFill(DB_CDataBase& db, size_t count)
      : m_db(db),
        m_set(static_cast<DB_CStore<T>*>(db.GetStore(T::Desc().m_classId))->m_set),
        m_refs(!DB_RefFields(T::Desc()).empty()) {
    // Only the fields a check reads: the reals, and the numbers with a range.
    for (const DB_CFlatField& f : DB_FlatFields(T::Desc())) {
      if (f.type == DBF_DOUBLE || f.type == DBF_REALLIST) m_reals.push_back(f);
      if (f.HasRange()) m_ranged.push_back(f);
    }
    if (count) m_set.Reserve(count);
  }
  // FALSE when the table would refuse the record; the table is then left unfinished.
  BOOL Add(UINT key, T&& rec) {
    if (!Fits(key, rec)) return FALSE;
    DB_ClearNegativeZeros(m_reals, &rec);
    return m_set.BulkAppend(key, std::move(rec));
  }
  void Finish() { m_set.BulkFinish(); }
  // Whether the table would take the record under key (but for a repeated key).
  BOOL Fits(UINT key, const T& rec) const {
    return DB_IsKey(key) && DB_AllRealsFinite(m_reals, &rec) && DB_AllInRange(m_ranged, &rec) &&
           (!m_refs || m_db.RefsExist(T::Desc(), &rec));
  }
  // Refilling over the storage of the records the table holds (DB_CRecordSet::BeginRefill):
  // the caller has checked every record with Fits and hands over distinct keys.
  void BeginRefill(size_t n) { m_set.BeginRefill(n); }
  T& RefillNext(UINT key) { return m_set.RefillNext(key); }
  void EndRefill(T& rec) { DB_ClearNegativeZeros(m_reals, &rec); }

 private:
  DB_CDataBase& m_db;
  DB_CRecordSet<T>& m_set;
  std::vector<DB_CFlatField> m_reals, m_ranged;
  const bool m_refs;
};

// The material a member without its own is made of: its story's for its kind (by its
// type and its section's material kind), the same for every member of one story, type
// and section (0: none); read once for each of them.
class CStoryMatl {
 public:
  explicit CStoryMatl(const CClassMemb* memb) : m_memb(memb) {}
  UINT Of(UINT key, const T_MEMB_D& m) {
    if (m.matlKey) return m.matlKey;
    const At at{m.storyKey, m.type, m.sectKey};
    if (m_hasLast && at == m_lastAt) return m_last;
    auto found = m_known.find(at);
    if (found == m_known.end()) {
      UINT matl = 0;
      int flag = 0;
      if (!m_memb->GetAppliedMatlKey(key, matl, flag)) matl = 0;
      found = m_known.emplace(at, matl).first;
    }
    m_lastAt = at;
    m_hasLast = true;
    return m_last = found->second;
  }

 private:
  struct At {
    UINT story;
    int type;
    UINT sect;
    bool operator==(const At&) const = default;
  };
  struct AtHash {
    size_t operator()(const At& a) const {
      return std::hash<uint64_t>()(((uint64_t)a.story << 32 | (uint32_t)a.sect) ^ ((uint64_t)(uint32_t)a.type << 20));
    }
  };
  const CClassMemb* m_memb;
  std::unordered_map<At, UINT, AtHash> m_known;
  At m_lastAt{};
  bool m_hasLast = false;
  UINT m_last = 0;
};

// The top level of a story (FALSE for a story without one), read once per story.
class CStoryTop {
 public:
  explicit CStoryTop(const CClassStor* stor) : m_stor(stor) {}
  BOOL Of(UINT story, double& top) {
    if (story != m_lastStory) {
      auto found = m_known.find(story);
      if (found == m_known.end()) {
        double level = 0.0;
        const bool ok = m_stor->GetTopLevel(story, level);
        found = m_known.emplace(story, std::make_pair(ok, level)).first;
      }
      m_lastStory = story;
      m_last = found->second;
    }
    top = m_last.second;
    return m_last.first;
  }

 private:
  const CClassStor* m_stor;
  std::unordered_map<UINT, std::pair<bool, double>> m_known;
  UINT m_lastStory = 0;
  std::pair<bool, double> m_last{false, 0.0};
};

}  // namespace

BOOL CPostModel::Build(CDBDoc& doc) {
  DB_CDataBase* model = doc.GetModelDB();
  DB_CDataBase* post = doc.GetMDBCtrl()->GetDBPost();
  if (!model || !post) return FALSE;
  auto* pont = TableOf<CClassPont>(model);
  auto* memb = TableOf<CClassMemb>(model);
  auto* stor = TableOf<CClassStor>(model);
  auto* matl = TableOf<CClassMatl>(model);
  auto* sect = TableOf<CClassSect>(model);
  auto* thik = TableOf<CClassThik>(model);
  auto* mbtp = TableOf<CClassMbtp>(model);
  auto* mdul = TableOf<CClassMdul>(model);

  // The analysis records go straight into the tables of an empty analysis database, read
  // from the model's records where they lie; it then takes the place of the old one.
  DB_CDataBase fresh(DB_ID_POST);
  BOOL ok = TRUE;

  CFill<T_PSTOR_D> stories(fresh, (size_t)stor->GetCount());
  stor->ForEachRecord([&](UINT k, const T_STOR_D& r) {
    T_PSTOR_D s;
    s.name = r.name;
    s.mdulKey = r.mdulKey;
    s.height = r.height;
    s.planKey = r.planKey;
    stor->GetTopLevel(k, s.level);
    ok = ok && stories.Add(k, std::move(s));
  });
  stories.Finish();
  CFill<T_PMDUL_D> towers(fresh, mdul ? (size_t)mdul->GetCount() : 0);
  if (mdul)
    mdul->ForEachRecord([&](UINT k, const T_MDUL_D& r) {
      T_PMDUL_D t;
      t.name = r.name;
      ok = ok && towers.Add(k, std::move(t));
    });
  towers.Finish();
  CFill<T_PMATL_D> matls(fresh, (size_t)matl->GetCount());
  matl->ForEachRecord([&](UINT k, const T_MATL_D& r) {
    T_PMATL_D m;
    m.name = r.name;
    m.type = r.type;
    ok = ok && matls.Add(k, std::move(m));
  });
  matls.Finish();
  CFill<T_PSECT_D> sects(fresh, (size_t)sect->GetCount());
  sect->ForEachRecord([&](UINT k, const T_SECT_D& r) {
    T_PSECT_D s;
    s.name = r.strName;
    s.type = r.iType;
    s.matlType = r.iMatlType;
    ok = ok && sects.Add(k, std::move(s));
  });
  sects.Finish();
  CFill<T_PTHIK_D> thiks(fresh, (size_t)thik->GetCount());
  thik->ForEachRecord([&](UINT k, const T_THIK_D& r) {
    T_PTHIK_D t;
    t.name = r.name;
    t.thick = r.thick1;
    ok = ok && thiks.Add(k, std::move(t));
  });
  thiks.Finish();
  // A node under each point's key at its global position; a point whose story has no
  // level has none.
  CFill<T_PNODE_D> nodes(fresh, (size_t)pont->GetCount());
  CStoryTop tops(stor);
  pont->ForEachRecord([&](UINT k, const T_PONT_D& r) {
    double top = 0.0;
    if (!ok || !tops.Of(r.storyKey, top)) return;
    T_PNODE_D n;
    n.x = r.x, n.y = r.y, n.z = top + r.z;
    n.storyKey = r.storyKey;
    ok = nodes.Add(k, std::move(n));
  });
  nodes.Finish();
  // The elements go over the storage of the old ones (their point lists keep their
  // capacity), once every one has been checked: a refused element leaves the old
  // analysis model whole.
  CStoryMatl applied(memb);
  // The members in order, so that each one's point list, which lies apart from it, is
  // fetched a few members ahead of its copy.
  std::vector<std::pair<UINT, const T_MEMB_D*>> order;
  order.reserve((size_t)memb->GetCount());
  memb->ForEachRecord([&](UINT k, const T_MEMB_D& m) { order.emplace_back(k, &m); });
  constexpr size_t kAhead = 8;
  auto element = [&](size_t i, T_PMEMB_D& e) {
    if (i + kAhead < order.size()) __builtin_prefetch(order[i + kAhead].second->points.GetData());
    const UINT k = order[i].first;
    const T_MEMB_D& m = *order[i].second;
    e.type = m.type == MembType::Wall ? T_PMEMB_D::WALL : m.type;
    e.key = k;
    e.subtype = 0;
    T_MBTP_D d;
    if (m.type == MembType::Slab && m.dsgnKey && mbtp->Get(m.dsgnKey, d) && d.value[1] >= 1 && d.value[1] <= 3)
      e.subtype = d.value[1];
    e.nodes = m.points;
    e.curves = m.curves;
    e.matlKey = applied.Of(k, m);
    e.sectKey = m.sectKey;
    e.thikKey = m.thikKey;
    e.beta = m.beta;
    e.storyKey = m.storyKey;
  };
  CFill<T_PMEMB_D> check(fresh, 0);
  T_PMEMB_D scratch;
  for (size_t i = 0; i < order.size() && ok; ++i) {
    element(i, scratch);
    ok = check.Fits(order[i].first, scratch);
  }
  if (!ok) return FALSE;
  CUIntArray selNodes, selElems, none;
  post->GetViewCtrl()->GetAllSelectedPNode(selNodes);
  post->GetViewCtrl()->GetAllSelectedPMemb(selElems);
  const UINT elemClass = T_PMEMB_D::Desc().m_classId;
  fresh.GetStore(elemClass)->SwapContents(*post->GetStore(elemClass));
  CFill<T_PMEMB_D> elems(fresh, 0);
  elems.BeginRefill(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    T_PMEMB_D& e = elems.RefillNext(order[i].first);
    element(i, e);
    elems.EndRefill(e);
  }
  elems.Finish();

  post->SwapContents(fresh);
  KeepExisting(TableOf<CClassPNode>(post), selNodes);
  KeepExisting(TableOf<CClassPMemb>(post), selElems);
  if (!selNodes.IsEmpty() || !selElems.IsEmpty())
    post->GetViewCtrl()->Select(nullptr, none, none, selNodes, selElems, 0, 0, 1);
  return TRUE;
}
