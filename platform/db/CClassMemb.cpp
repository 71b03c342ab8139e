/*
 * Answers questions about building members: whether a record obeys the member rules, what a
 * member's points, geometry, material and slab loads are, and which members lie at a point, in a
 * story, on a polygon or at a 3D position. Lookups by story, point, name, type and plan cell go
 * through the table's index (Set()->Extra()). Point positions come from the point store, and curve
 * centres from the curve store. PlanSource() lends the member index the points' plan positions, so
 * the index can place members in its plan grid. StoriesNearLevel keeps the result it derives from
 * story levels in m_reach and rebuilds it only when the levels or the story pairs it came from
 * change.
 */
#include "db/CClassMemb.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include "db/CClassAwop.h"
#include "db/CClassCurv.h"
#include "db/CClassGrup.h"
#include "db/CClassMasg.h"
#include "db/CClassMatl.h"
#include "db/CClassPont.h"
#include "db/CClassSdir.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/DBText.h"
#include "db/DB_CTableRegistry.h"
#include "db/SectRecord.h"

CClassMemb::CClassMemb() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMemb);

namespace {
// The twelve type codes that IsValidType accepts; BrokenField rejects any record whose type is not
// in this list.
const int kTypes[] = {MembType::Column, MembType::Line, MembType::Beam, MembType::Wall,
                      MembType::Lintel, MembType::SecondaryBeam, MembType::Brace, MembType::Area,
                      MembType::Slab, MembType::Area302, MembType::Area305, MembType::StairSlab};

// The story material kinds of CClassStor::GetMatlK by member type.
int MatlKind(int type) {
  // The story material kind for each member type; a type missing from the table gives -1, and
  // StoryMatlKind then finds no story material for it.
  static const struct { int type; int kind; } kKinds[] = {
      {MembType::Column, 1}, {MembType::Beam, 2}, {MembType::Lintel, 2}, {MembType::Wall, 3},
      {MembType::Area, 4}, {MembType::Slab, 4}, {MembType::Area302, 4}, {MembType::Area305, 4},
      {MembType::StairSlab, 4}, {MembType::Line, 5}, {MembType::Brace, 5}, {MembType::SecondaryBeam, 6}};
  for (const auto& k : kKinds)
    if (k.type == type) return k.kind;
  return -1;
}
}  // namespace

// A linear search; the list has twelve entries, so the cost is fixed.
BOOL CClassMemb::IsValidType(int type) {
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

int CClassMemb::GetLengthAreaType(int type) {
  if (IsGeometryLine(type)) return 0;
  if (IsGeometryArea(type)) return 1;
  return -1;
}

// The resource key is built from the numeric code, for example type 201 reads the text
// "IDS_MEMB_TYPE_201".
CString CClassMemb::GetMembTypeName(int type) {
  CString key;
  key.Format("IDS_MEMB_TYPE_%d", type);
  return DB_LoadText(key);
}

void CClassMemb::GetMembTypeForClosedArea(CUIntArray& types) {
  types.RemoveAll();
  for (UINT t : {MembType::Line, MembType::Beam, MembType::Wall, MembType::SecondaryBeam}) types.Add(t);
}

BOOL CClassMemb::CheckRecord(const T_MEMB_D& r) const {
  // That its story, points, curves, section, thickness and material exist, its reference
  // fields' declarations say (every write and every model read check them first).
  return BrokenField(r) == nullptr;
}

// The checks run in order: type, then beta, then the point runs, and the first failure names the
// field.
const char* CClassMemb::BrokenField(const T_MEMB_D& r) {
  if (!IsValidType(r.type)) return "type";
  if (!std::isfinite(r.beta)) return "beta";
  // Points in runs parted by gaps: each run (a piece of a line member, a loop of an area
  // member's outline) holds at least two points, three for an area member.
  const INT_PTR n = r.points.GetSize();
  const UINT* const points = r.points.GetData();
  const INT_PTR least = IsGeometryArea(r.type) ? 3 : 2;
  INT_PTR run = 0;
  // The loop goes one step past the end (i == n) so that the last run is checked like the others.
  // Example: for a line member {1, 2, GAP, 3}, the run is 2 at the gap (passes), then 1 at the end
  // (fails, "points"). An empty list, a leading gap or two gaps in a row each close a run of 0 and
  // fail. points[i] is read only when i < n.
  for (INT_PTR i = 0; i <= n; ++i) {
    if (i == n || points[i] == T_MEMB_D::GAP_POINT) {
      if (run < least) return "points";
      run = 0;
    } else {
      ++run;
    }
  }
  return nullptr;
}

std::string CClassMemb::GetDamagedField(const T_MEMB_D& r) const {
  const char* f = BrokenField(r);
  // An empty name means the record breaks none of its own rules.
  return f ? f : "";
}

BOOL CClassMemb::GetMembType(UINT key, int& type) const {
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  if (!m) return FALSE;
  type = m->type;
  return TRUE;
}

UINT CClassMemb::GetMembNoByKey(UINT key) const {
  if (!Set()) return 0;
  // Where every number is its key, the key index answers without reading the record.
  if (Set()->NumbersAreKeys()) return Set()->Exist(key) ? key : 0;
  const T_MEMB_D* m = Set()->Find(key);
  return m ? m->number : 0;
}

// numbers keeps one entry per key, in order, with 0 where GetMembNoByKey finds none. Every key is
// still read after a miss, and the result is FALSE if any entry is 0.
BOOL CClassMemb::GetMembNoListByKey(const CUIntArray& keys, CUIntArray& numbers) const {
  numbers.RemoveAll();
  BOOL all = TRUE;
  for (UINT k : keys) {
    UINT n = GetMembNoByKey(k);
    all = all && n != 0;
    numbers.Add(n);
  }
  return all;
}

void CClassMemb::GetKeyListOfStory(UINT storyKey, CUIntArray& keys) const {
  keys.RemoveAll();
  const CKeyBag* b = Set() ? Set()->Extra().OfStory(storyKey) : nullptr;
  if (b) b->AppendTo(keys.vec());
}

void CClassMemb::GetKeyListByName(int type, const CString& name, CUIntArray& keys) const {
  keys.RemoveAll();
  // The count index rules out the O(n) walk when no member of that type bears the name.
  if (!GetCountByName(type, name)) return;
  Set()->ForEach([&](UINT k, const T_MEMB_D& m) {
    if (m.type == type && m.name == name) keys.Add(k);
  });
}

int CClassMemb::GetCountOfStory(UINT storyKey) const {
  const CKeyBag* b = Set() ? Set()->Extra().OfStory(storyKey) : nullptr;
  return b ? b->Count() : 0;
}

void CClassMemb::GetKeyListOfPoint(UINT pontKey, CUIntArray& keys) const {
  keys.RemoveAll();
  const CKeyBag* b = Set() ? Set()->Extra().AtPoint(pontKey) : nullptr;
  if (b) b->AppendTo(keys.vec());
}

// Each point's x, y and z are copied as stored. The first missing point record returns FALSE, and
// points then holds the records read before it. nOption is not read.
BOOL CClassMemb::GetPontDList(UINT key, CArray<T_PONT_D>& points, int) const {
  points.RemoveAll();
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  DB_CStoreBase* pts = m_pDB ? m_pDB->GetStore(DB_CLASS_PONT) : nullptr;
  if (!m || !pts) return FALSE;
  for (UINT p : m->points) {
    if (p == T_MEMB_D::GAP_POINT) continue;
    const auto* r = static_cast<const T_PONT_D*>(pts->Record(p));
    if (!r) return FALSE;
    points.Add(*r);
  }
  return TRUE;
}

BOOL CClassMemb::GetPontDListOfLineType(UINT key, CArray<T_PONT_D>& points) const {
  int type = 0;
  // The type is tested first, so an area member's points are never gathered.
  return GetMembType(key, type) && IsGeometryLine(type) && GetPontDList(key, points);
}

// Same walk as GetPontDList, but each point goes through CClassPont::Get3DPos, so the positions
// are global.
BOOL CClassMemb::GetPontDList3D(UINT key, CPoint3DArray& points, int) const {
  points.RemoveAll();
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  auto* pont = TableOf<CClassPont>(m_pDB);
  if (!m || !pont) return FALSE;
  for (UINT p : m->points) {
    if (p == T_MEMB_D::GAP_POINT) continue;
    T_POINT3D g;
    if (!pont->Get3DPos(p, g)) return FALSE;
    points.Add(g);
  }
  return TRUE;
}

// The ends keep their stored z. For an arc, the centre takes the curve's cx and cy and the mean of
// the two ends' z. A curve key with no record returns FALSE, leaving the straight ends in line
// with bArc unset.
BOOL CClassMemb::GetLineInfo(const T_PONT_D& p1, const T_PONT_D& p2, UINT curveKey, T_LINE_G& line, int) const {
  line = T_LINE_G();
  line.start = T_POINT3D{p1.x, p1.y, p1.z};
  line.end = T_POINT3D{p2.x, p2.y, p2.z};
  if (!curveKey) return TRUE;
  DB_CStoreBase* curves = m_pDB ? m_pDB->GetStore(DB_CLASS_CURV) : nullptr;
  const auto* c = curves ? static_cast<const T_CURV_D*>(curves->Record(curveKey)) : nullptr;
  if (!c) return FALSE;
  line.bArc = TRUE;
  line.centre = T_POINT3D{c->cx, c->cy, (p1.z + p2.z) * 0.5};
  return TRUE;
}

BOOL CClassMemb::GetLineInfo(const T_MEMB_D& rec, T_LINE_G& line) const {
  line = T_LINE_G();
  CPoint3DArray pts;
  // Gaps are already removed by GetPontDList3D, so pts[0] and pts[1] are the first two points. A
  // first curve of 0 means a straight first edge.
  if (!GetPontDList3D(rec.key, pts) || pts.GetSize() < 2) return FALSE;
  line.start = pts[0];
  line.end = pts[1];
  if (rec.curves.IsEmpty() || !rec.curves[0]) return TRUE;
  DB_CStoreBase* curves = m_pDB->GetStore(DB_CLASS_CURV);
  const auto* c = curves ? static_cast<const T_CURV_D*>(curves->Record(rec.curves[0])) : nullptr;
  if (!c) return FALSE;
  line.bArc = TRUE;
  // Unlike the overload that takes two points, this one uses the curve record's own cz for the
  // centre.
  line.centre = T_POINT3D{c->cx, c->cy, c->cz};
  return TRUE;
}

// A line member's value is the length of its first edge only (GetLineInfo), so points after the
// second do not count.
BOOL CClassMemb::CalcLengthArea(const T_MEMB_D& rec, double& value) const {
  value = 0.0;
  if (IsGeometryLine(rec.type)) {
    T_LINE_G line;
    if (!GetLineInfo(rec, line)) return FALSE;
    value = line.Length();
    return TRUE;
  }
  if (!IsGeometryArea(rec.type)) return FALSE;
  auto* pont = TableOf<CClassPont>(m_pDB);
  if (!pont) return FALSE;
  std::vector<T_POINT3D> outline;
  // The outline stops at the first gap, so later loops of the outline are not added. Fewer than
  // three positions returns FALSE.
  for (UINT p : rec.points) {
    if (p == T_MEMB_D::GAP_POINT) break;
    T_POINT3D g;
    if (!pont->Get3DPos(p, g)) return FALSE;
    outline.push_back(g);
  }
  if (outline.size() < 3) return FALSE;
  value = DBGeom::Area3D(outline);
  return TRUE;
}

// The plain mean of the point positions, not an area centroid: (0,0,0), (2,0,0), (2,2,0) give
// (4/3, 2/3, 0). A point listed twice counts twice.
BOOL CClassMemb::calcCenterMemb(UINT key, T_POINT3D& centre) const {
  CPoint3DArray pts;
  if (!GetPontDList3D(key, pts) || pts.IsEmpty()) return FALSE;
  centre = T_POINT3D();
  for (const T_POINT3D& p : pts) {
    centre.x += p.x;
    centre.y += p.y;
    centre.z += p.z;
  }
  double n = (double)pts.GetSize();
  centre.x /= n;
  centre.y /= n;
  centre.z /= n;
  return TRUE;
}

BOOL CClassMemb::GetMatlSectThik(const CUIntArray& keys, CUIntArray& matls, CUIntArray& sects, CUIntArray& thiks) const {
  matls.RemoveAll();
  sects.RemoveAll();
  thiks.RemoveAll();
  // Stops at the first missing key with FALSE; the three arrays then hold entries for the keys
  // before it.
  for (UINT k : keys) {
    const T_MEMB_D* m = Set() ? Set()->Find(k) : nullptr;
    if (!m) return FALSE;
    matls.Add(m->matlKey);
    sects.Add(m->sectKey);
    thiks.Add(m->thikKey);
  }
  return TRUE;
}

int CClassMemb::StoryMatlKind(const T_MEMB_D& memb) const {
  // The section is read only for section types (IsSectionType). Walls, area members, a zero
  // sectKey and a missing section record all fall through to the type's kind.
  DB_CStoreBase* sects = m_pDB && IsSectionType(memb.type) ? m_pDB->GetStore(SECT_CLASS_ID) : nullptr;
  if (sects && memb.sectKey) {
    const auto* sect = static_cast<const T_SECT_D*>(sects->Record(memb.sectKey));
    if (sect) {
      if (sect->iMatlType == SECT_MATL_STEEL) return 10;
      if (sect->iMatlType == SECT_MATL_SRC) return memb.type == MembType::Column ? 20 : 21;
      if (sect->iMatlType == SECT_MATL_USER) return -1;
    }
  }
  return MatlKind(memb.type);
}

BOOL CClassMemb::GetAppliedMatlKey(UINT key, UINT& matl, int& flag, CClassStor*, CClassPlan*, const T_MCTL_D*,
                                   CClassSect*) const {
  matl = 0;
  flag = 0;
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  if (!m) return FALSE;
  // A member's own material wins; the story is consulted only when matlKey is 0.
  if (m->matlKey) {
    matl = m->matlKey;
    flag = 1;
    return TRUE;
  }
  auto* stor = m_pDB->Table<CClassStor>();
  if (!stor || !stor->Exist(m->storyKey)) return FALSE;
  const int kind = StoryMatlKind(*m);
  // A negative kind, such as a user-material section, yields no story material: matl 0, flag 0,
  // FALSE.
  matl = kind >= 0 ? stor->GetAppliedMatlK(m->storyKey, kind) : 0;
  flag = matl ? 2 : 0;
  return matl != 0;
}

BOOL CClassMemb::GetAppliedSlabLoad(UINT key, double& dead, double& live, int& flag) const {
  dead = live = 0.0;
  flag = 0;
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  if (!m) return FALSE;
  T_MASG_D a;
  // The member's own loads apply only when its assigned-data record exists and its slab-load flag
  // is set. Otherwise the story's floor loads apply, whatever the member's type.
  if (auto* masg = m_pDB->Table<CClassMasg>(); masg && masg->Get(key, a) && a.slabLoadFlag) {
    dead = a.slabDead, live = a.slabLive;
    flag = 1;
    return TRUE;
  }
  T_STOR_D s;
  auto* stor = m_pDB->Table<CClassStor>();
  if (!stor || !stor->Get(m->storyKey, s)) return FALSE;
  dead = s.deadLoad, live = s.liveLoad;
  flag = 2;
  return TRUE;
}

namespace {
// Compares the applied material's type string with the given code ("S" or "C"). A member with no
// applied material, or a material key with no record, gives FALSE.
BOOL MatlTypeIs(const CClassMemb& t, DB_CDataBase* db, UINT key, const char* type) {
  UINT matl = 0;
  int flag = 0;
  if (!db || !t.GetAppliedMatlKey(key, matl, flag)) return FALSE;
  const auto* m = static_cast<const T_MATL_D*>(db->GetStore(DB_CLASS_MATL)->Record(matl));
  return m && m->type == type;
}
}  // namespace

BOOL CClassMemb::IsSteel(UINT key) const { return MatlTypeIs(*this, m_pDB, key, "S"); }
BOOL CClassMemb::IsRC(UINT key) const { return MatlTypeIs(*this, m_pDB, key, "C"); }

// Bundles what the member index needs to place members in its plan grid: the point index, a reader
// that turns a member's point keys into plan xy pairs and story keys (keys with no point record
// are skipped), a finder by key and a walker. The lambdas hold references to the point set and to
// this table, so a PlanSource is only usable while both exist.
CMembIndex::PlanSource CClassMemb::PlanSource() const {
  const auto& pts = static_cast<DB_CStore<T_PONT_D>*>(m_pDB->GetStore(DB_CLASS_PONT))->m_set;
  return CMembIndex::PlanSource{
      &pts.Extra(),
      [&pts](const T_MEMB_D& r, std::vector<std::pair<double, double>>& xy, std::vector<UINT>& stories) {
        for (UINT p : r.points)
          if (const T_PONT_D* q = pts.Find(p)) {
            xy.emplace_back(q->x, q->y);
            stories.push_back(q->storyKey);
          }
      },
      [this](UINT k) { return Set()->Find(k); },
      [this](const std::function<void(UINT, const T_MEMB_D&)>& f) { Set()->ForEach(f); }};
}

BOOL CClassMemb::PlanPoint(UINT pontKey, T_POINT2D& p) const {
  DB_CStoreBase* pts = m_pDB ? m_pDB->GetStore(DB_CLASS_PONT) : nullptr;
  const auto* r = pts ? static_cast<const T_PONT_D*>(pts->Record(pontKey)) : nullptr;
  if (!r) return FALSE;
  p = T_POINT2D{r->x, r->y};
  return TRUE;
}

BOOL CClassMemb::GetKeyListWithPolygon2D(CUIntArray& keys, const CPoint2DArray& polygon, const CUIntArray& stories,
                                         int nMode, int, void*) const {
  // Refuses polygons with fewer than three vertices and modes other than 1 and 2. Results are
  // appended to keys, not replacing what is already there.
  if (!Set() || !m_pDB || polygon.GetSize() < 3 || (nMode != 1 && nMode != 2)) return FALSE;
  const std::vector<T_POINT2D>& poly = polygon.vec();
  std::unordered_set<UINT> storySet(stories.begin(), stories.end());
  std::unordered_set<UINT> found;
  std::vector<UINT> out;
  // take drops repeats, since a member can be reached through several of its points or several
  // grid cells.
  auto take = [&](UINT k) {
    if (found.insert(k).second) out.push_back(k);
  };
  if (nMode == 2) {
    // The points inside, through the plan grid; then the members at them.
    double x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
    for (const T_POINT2D& p : poly) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    DB_CStoreBase* pts = m_pDB->GetStore(DB_CLASS_PONT);
    auto* pont = m_pDB->Table<CClassPont>();
    // A point counts when it lies on an asked story and inside the polygon. Each member at that
    // point is then checked against the asked stories by its own storyKey, because a member may
    // use points on other stories.
    auto testPoint = [&](UINT pk) {
      const auto* r = static_cast<const T_PONT_D*>(pts->Record(pk));
      if (!r || !storySet.count(r->storyKey) || !DBGeom::PointInPolygon(poly, r->x, r->y)) return;
      const CKeyBag* at = Set()->Extra().AtPoint(pk);
      if (!at) return;
      at->ForEach([&](UINT m) {
        if (storySet.count(Set()->Find(m)->storyKey)) take(m);
      });
    };
    // The circle about the box centre, with radius half the diagonal, covers the whole bounding
    // box. Example: a box from (0,0) to (6,8) gives centre (3,4) and radius 5.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = std::hypot(x1 - x0, y1 - y0) / 2;
    const CPontIndex* grid = pont ? &static_cast<const DB_CStore<T_PONT_D>*>(pts)->m_set.Extra() : nullptr;
    const BOOL gridded = grid && (stories.GetSize() == 1 ? grid->NearOnStory(stories[0], cx, cy, r, testPoint)
                                                          : grid->Near(cx, cy, r, testPoint));
    // When the grid declines the query, every point of each asked story is tested instead.
    if (!gridded) {
      for (UINT s : stories) {
        CUIntArray inStory;
        if (pont) pont->GetKeyListOfStory(s, inStory);
        for (UINT pk : inStory) testPoint(pk);
      }
    }
  } else {
    // Only crossings with the polygon's outline count, so a member lying wholly inside the polygon
    // without meeting its outline is not taken. An area member's edges close back to the first
    // point; a line member of k points has k-1 edges.
    auto crosses = [&](UINT k) {
        const T_MEMB_D* m = Set()->Find(k);
        if (!m) return;
        std::vector<T_POINT2D> pts;
        for (UINT p : m->points) {
          T_POINT2D q;
          if (p != T_MEMB_D::GAP_POINT && PlanPoint(p, q)) pts.push_back(q);
        }
        size_t edges = IsGeometryArea(m->type) ? pts.size() : (pts.empty() ? 0 : pts.size() - 1);
        for (size_t i = 0; i < edges; ++i) {
          const T_POINT2D& a = pts[i];
          const T_POINT2D& b2 = pts[(i + 1) % pts.size()];
          for (size_t j = 0, n = poly.size(); j < n; ++j)
            if (DBGeom::SegmentsMeet(a, b2, poly[j], poly[(j + 1) % n])) {
              take(k);
              return;
            }
        }
    };
    // A small polygon asks the plan grid; a large one walks the stories' members.
    double x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
    for (const T_POINT2D& p : poly) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    std::vector<UINT> near;
    // Order of attempts: the grid restricted to the one asked story; then the grid over all
    // stories, filtered by story; then a walk of each asked story's members when the grid declines
    // both.
    if (stories.GetSize() == 1 && m_pDB->GetStore(DB_CLASS_PONT) &&
        Set()->Extra().InPlanBox(x0, y0, x1, y1, PlanSource(), near, stories[0])) {
      for (UINT k : near) crosses(k);
    } else if (m_pDB->GetStore(DB_CLASS_PONT) && Set()->Extra().InPlanBox(x0, y0, x1, y1, PlanSource(), near)) {
      for (UINT k : near)
        if (storySet.count(Set()->Find(k)->storyKey)) crosses(k);
    } else {
      for (UINT s : stories)
        if (const CKeyBag* b = Set()->Extra().OfStory(s)) b->ForEach(crosses);
    }
  }
  // Sorting makes the appended keys ascending, whichever path found them.
  std::sort(out.begin(), out.end());
  for (UINT k : out) keys.Add(k);
  return TRUE;
}

BOOL CClassMemb::GetMembKeyListByPos3D(const T_POINT3D& pos, CUIntArray& keys) const {
  keys.RemoveAll();
  if (!Set() || !m_pDB) return FALSE;
  // The 0.001 m tolerance is widened by a relative and an absolute epsilon, so points exactly
  // 0.001 m away are not lost to rounding.
  const double tol = 0.001 * (1.0 + 1e-9) + 1e-12;
  if (!m_pDB->GetStore(DB_CLASS_PONT)) return FALSE;
  // The plan cells of the stories whose members can reach pos.z; of every story when
  // those are many.
  const CMembIndex::PlanSource src = PlanSource();
  std::vector<UINT> near, stories;
  // A non-finite x or y, or a failure of StoriesNearLevel, sends the search to the all-story plan
  // box.
  if (std::isfinite(pos.x) && std::isfinite(pos.y) && StoriesNearLevel(pos.z, tol, src, stories)) {
    std::vector<UINT> one;
    for (UINT s : stories) {
      Set()->Extra().InPlanBox(pos.x - tol, pos.y - tol, pos.x + tol, pos.y + tol, src, one, s);
      near.insert(near.end(), one.begin(), one.end());
    }
    std::sort(near.begin(), near.end());
  } else {
    Set()->Extra().InPlanBox(pos.x - tol, pos.y - tol, pos.x + tol, pos.y + tol, src, near);
  }
  std::vector<UINT> out;
  CPoint3DArray g;
  for (UINT k : near) {
    const T_MEMB_D* m = Set()->Find(k);
    if (!m || !GetPontDList3D(k, g) || g.IsEmpty()) continue;
    bool hit = false;
    for (const T_POINT3D& q : g)
      hit = hit || (std::fabs(q.x - pos.x) <= tol && std::fabs(q.y - pos.y) <= tol && std::fabs(q.z - pos.z) <= tol);
    if (!hit && IsGeometryLine(m->type) && g.GetSize() >= 2) {
      // The axis from the first to the last point.
      const T_POINT3D& a = g[0];
      const T_POINT3D& c = g[g.GetSize() - 1];
      double dx = c.x - a.x, dy = c.y - a.y, dz = c.z - a.z;
      double l2 = dx * dx + dy * dy + dz * dz;
      // t is pos projected onto the first-to-last axis, clamped to the segment. Example:
      // a=(0,0,0), c=(4,0,0), pos=(1,0.0005,0) gives t=0.25, nearest (1,0,0) and distance 0.0005,
      // which is within tol, so it hits. A zero-length axis sets t=0 and measures the distance to
      // a.
      double t = l2 > 0 ? ((pos.x - a.x) * dx + (pos.y - a.y) * dy + (pos.z - a.z) * dz) / l2 : 0;
      t = std::max(0.0, std::min(1.0, t));
      hit = std::hypot(a.x + t * dx - pos.x, a.y + t * dy - pos.y, a.z + t * dz - pos.z) <= tol;
    }
    if (hit) out.push_back(k);
  }
  keys.vec() = out;
  return TRUE;
}

BOOL CClassMemb::StoriesNearLevel(double z, double tol, const CMembIndex::PlanSource& src,
                                  std::vector<UINT>& stories) const {
  auto* stor = m_pDB->Table<CClassStor>();
  double zlo = 0.0, zhi = 0.0;
  // zlo and zhi are the lowest and highest stored point z offsets, which are relative to a story's
  // top.
  if (!stor || !std::isfinite(z) || !src.points->ZRange(zlo, zhi)) return FALSE;
  // A member's global z lie between its points' lowest and highest: their stories' tops
  // (its own, or one of the pairs below or above it) plus z offsets within the points'
  // range.
  uint64_t pairsGen = 0;
  const CMembIndex::CrossStories& pairs = Set()->Extra().CrossStoryPairs(src, pairsGen);
  const uint64_t levels = stor->GetLevelsGeneration();
  Reach& r = m_reach;
  // The reach is rebuilt only when the story table, the index, the levels generation or the pairs
  // generation differ from those it was computed for.
  if (r.stor != stor || r.index != &Set()->Extra() || r.levels != levels || r.pairs != pairsGen) {
    r = Reach{stor, &Set()->Extra(), levels, pairsGen, 0.0, 0.0};
    for (const auto& p : pairs) {
      double own = 0.0, other = 0.0;
      if (!stor->GetTopLevel(p.first.second, other)) continue;  // its members stand nowhere
      // An own story without a top level makes the reach infinite. lo then becomes -inf, the
      // function returns FALSE, and the caller searches every story.
      const double d = stor->GetTopLevel(p.first.first, own) ? other - own : NAN;
      if (!std::isfinite(d)) {
        r.below = r.above = INFINITY;
        break;
      }
      r.below = std::max(r.below, -d);
      r.above = std::max(r.above, d);
    }
  }
  // The slack is tol plus a rounding margin scaled by the magnitudes involved.
  const double slack = tol + 1e-9 * (1.0 + tol + std::fabs(z) + std::max(std::fabs(zlo), std::fabs(zhi)) + r.below + r.above);
  // A point on a story with top T lies at global T + zp, with zp in [zlo, zhi]. Allowing the
  // member's points to sit on stories up to below/above from its own gives own-story tops in [z -
  // zhi - above, z - zlo + below]. Example: z=10, zlo=0, zhi=3.5, below=0, above=3.5, slack 0.001
  // gives tops in [2.999, 10.001].
  const double lo = z - zhi - r.above - slack, hi = z - zlo + r.below + slack;
  return std::isfinite(lo) && std::isfinite(hi) && stor->GetKeyListByTopLevel(lo, hi, 32, stories);
}

void CClassMemb::GetKeyListInPlanBox(double x0, double y0, double x1, double y1, CUIntArray& keys,
                                     UINT storyKey) const {
  keys.RemoveAll();
  if (!Set() || !m_pDB || !m_pDB->GetStore(DB_CLASS_PONT)) return;
  // When InPlanBox declines, the candidates fall back to the story's members, or to every member
  // when storyKey is 0.
  if (Set()->Extra().InPlanBox(x0, y0, x1, y1, PlanSource(), keys.vec(), storyKey)) return;
  if (storyKey) GetKeyListOfStory(storyKey, keys);
  else GetKeyList(keys);
}
