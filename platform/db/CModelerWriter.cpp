/*
 * Writes points, curves and members into the current document's model database inside one grouped
 * transaction, which the constructor opens. Every write method checks m_bOk and m_bFailed first,
 * so after one failed step every later write does nothing and returns 0. Finish commits only when
 * no step failed and at least one record was written; otherwise it rolls back, and the destructor
 * rolls back any group that Finish never closed. Point reuses an existing point within the merge
 * tolerance, and Member reuses an equal existing member. The plan helpers split tracing-line
 * segments at their ends and crossings and find closed regions bounded by members.
 */
#include "db/CModelerWriter.h"

#include <algorithm>
#include <cmath>
#include "db/CClassCurv.h"
#include "db/CClassMasg.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CClassTrln.h"
#include "db/CDBDoc.h"
#include "db/MembType.h"

CModelerWriter::CModelerWriter() {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  m_pDB = doc ? doc->GetModelDB() : nullptr;
  if (!m_pDB) return;
  m_pPont = m_pDB->Table<CClassPont>();
  m_pMemb = m_pDB->Table<CClassMemb>();
  m_pStor = m_pDB->Table<CClassStor>();
  m_dMerge = doc->GetFlagCtrl()->GetMergeToleranceCurrentUnit();
  // The tables and write permission are checked before BeginGroup, so a writer without them never
  // opens a group and its destructor has nothing to roll back.
  m_bOk = m_pPont && m_pMemb && m_pStor && m_pDB->CanWrite();
  if (m_bOk) m_bGroup = m_pDB->BeginGroup();
  // Cleared again when the group could not be opened, so no write method runs outside a group.
  m_bOk = m_bOk && m_bGroup;
}

CModelerWriter::~CModelerWriter() {
  if (m_bGroup) m_pDB->RollbackGroup();
}

int CModelerWriter::Finish() {
  if (!m_bGroup) return 0;
  // Cleared before committing or rolling back, so the destructor does not roll back a second time
  // and a second Finish returns 0.
  m_bGroup = FALSE;
  // A group with nothing written is rolled back and reported as 0, the same as a failure.
  if (m_bFailed || !m_bWrote) {
    m_pDB->RollbackGroup();
    return 0;
  }
  return m_pDB->CommitGroup() ? 1 : 0;
}

UINT CModelerWriter::StoryAt(double z) const {
  UINT s = 0;
  double rel = 0;
  // 0 when z lies in no story's level range.
  return m_pStor->GetStorKFromGcsZ(z, s, rel) ? s : 0;
}

UINT CModelerWriter::Point(const T_POINT3D& g) {
  if (!m_bOk || m_bFailed) return 0;
  // A point already within m_dMerge is returned as it is: nothing is written and m_bWrote stays
  // unchanged.
  if (UINT k = m_pPont->GetSamePointBy3DPos(g, m_dMerge)) return k;
  UINT story = 0;
  double rel = 0;
  // The record keeps z relative to its story (rel). A z outside every story makes the whole writer
  // fail, not just this call.
  if (!m_pStor->GetStorKFromGcsZ(g.z, story, rel)) {
    m_bFailed = TRUE;
    return 0;
  }
  T_PONT_D r;
  r.x = g.x, r.y = g.y, r.z = rel, r.storyKey = story;
  return PointRecord(r);
}

UINT CModelerWriter::PointRecord(const T_PONT_D& rec) {
  if (!m_bOk || m_bFailed) return 0;
  T_PONT_D r = rec;
  // The key and number of rec are always replaced: a fresh key, and number 0.
  r.key = m_pPont->GetNewKey();
  r.number = 0;
  if (!m_pPont->TR_Add(r)) {
    m_bFailed = TRUE;
    return 0;
  }
  m_bWrote = TRUE;
  return r.key;
}

BOOL CModelerWriter::PointPos(UINT key, T_POINT3D& g) const { return m_pPont->Get3DPos(key, g); }

UINT CModelerWriter::Curve(double cx, double cy, double cz) {
  auto* curv = m_pDB->Table<CClassCurv>();
  // A missing curve table returns 0 without making the writer fail.
  if (!m_bOk || m_bFailed || !curv) return 0;
  T_CURV_D c;
  c.key = curv->GetNewKey();
  c.cx = cx, c.cy = cy, c.cz = cz;
  if (!curv->TR_Add(c)) {
    m_bFailed = TRUE;
    return 0;
  }
  m_bWrote = TRUE;
  return c.key;
}

UINT CModelerWriter::Member(const T_MODELER2_PARAM_MEMB& p, const std::vector<UINT>& points,
                            const std::vector<UINT>& curves) {
  if (!m_bOk || m_bFailed) return 0;
  // Stair landings and roof slabs are written as slabs; their kind is kept in the design record
  // made further down.
  int type = p.type == MembType::StairLanding || p.type == MembType::RoofSlab ? MembType::Slab : p.type;
  bool area = CClassMemb::IsGeometryArea(type);
  // An area needs 3 points and a line needs 2. A bad type or too few points returns 0 without
  // making the writer fail.
  if (!CClassMemb::IsValidType(type) || points.size() < (area ? 3u : 2u)) return 0;
  // Each point is compared with the next one, wrapping round at the end. For example {4, 9, 4} is
  // refused, because its last point equals its first.
  for (size_t i = 0; i < points.size(); ++i)
    if (!points[i] || points[i] == points[(i + 1) % points.size()]) return 0;  // a gone or repeated point
  // The story of the highest point.
  UINT story = 0;
  double top = -1e300;
  for (UINT k : points) {
    T_POINT3D g;
    if (!m_pPont->Get3DPos(k, g)) return 0;
    // The story comes from the highest point; on a tie the first point is kept, since only a rise
    // of more than 1e-9 replaces it.
    if (g.z > top + 1e-9) {
      top = g.z;
      T_PONT_D r;
      m_pPont->Get(k, r);
      story = r.storyKey;
    }
  }
  // An equal member is already there.
  CUIntArray at;
  // Only members at the first point are candidates, since an equal member must hold that point.
  m_pMemb->GetKeyListOfPoint(points[0], at);
  for (UINT k : at) {
    T_MEMB_D m;
    m_pMemb->Get(k, m);
    if (m.type != type || (size_t)m.points.GetSize() != points.size()) continue;
    std::vector<UINT> mine(m.points.begin(), m.points.end()), rev(points.rbegin(), points.rend());
    // The same order matches for any type; the reverse order matches only line members, so a beam
    // from a to b equals one from b to a. An area whose points are rotated is not found equal.
    if (mine == points || (!area && mine == rev)) return k;
  }
  T_MEMB_D m;
  m.key = m_pMemb->GetNewKey();
  m.type = type;
  m.storyKey = story;
  for (UINT k : points) m.points.Add(k);
  for (UINT c : curves) m.curves.Add(c);
  m.name = p.name;
  m.beta = p.beta;
  // The request's key becomes the section key, the thickness key, or both, according to the type.
  if (CClassMemb::IsSectionType(type)) m.sectKey = p.key;
  if (CClassMemb::IsThicknessType(type)) m.thikKey = p.key;
  if (p.type == MembType::StairLanding || p.type == MembType::RoofSlab) {
    auto* mbtp = m_pDB->Table<CClassMbtp>();
    T_MBTP_D d;
    d.key = mbtp ? mbtp->GetNewKey() : 0;
    d.value[1] = p.type == MembType::StairLanding ? T_MBTP_D::SLAB_LANDING : T_MBTP_D::SLAB_ROOF;
    // The design record is added before the member, because the member's dsgnKey refers to it.
    if (!mbtp || !mbtp->TR_Add(d)) {
      m_bFailed = TRUE;
      return 0;
    }
    m.dsgnKey = d.key;
  }
  // When this fails after the design record was added, m_bFailed makes Finish roll back both.
  if (!m_pMemb->TR_Add(m)) {
    m_bFailed = TRUE;
    return 0;
  }
  // The end release is written after the member, because its record is keyed by the member's key.
  if (CClassMemb::IsBeam(type) && !EndRelease(p.release, m.key, points)) {
    m_bFailed = TRUE;
    return 0;
  }
  if (type == MembType::StairSlab) {
    auto* stik = m_pDB->Table<CClassStik>();
    auto* thik = m_pDB->Table<CClassThik>();
    T_STIK_D s;
    // The stair record shares the member's key.
    s.key = m.key;
    s.b = p.stairW;
    s.h = p.stairH;
    s.flag = p.stairUser;
    const double t = thik ? thik->GetThickness(m.thikKey) : 0.0;
    const double eq = thik ? CClassStik::GetEquivalentThickness(*thik, m.thikKey, p.stairW, p.stairH)
                           : CClassStik::GetConvertThickness(p.stairW, p.stairH, t);
    // extra is the thickness beyond the slab's own: the user's stairT when stairUser is set, else
    // the equivalent thickness from the stair width and height. For example t 0.15 and eq 0.25
    // give extra 0.10.
    s.extra = (p.stairUser ? p.stairT : eq) - t;
    if (!stik || !stik->TR_Add(s)) {
      m_bFailed = TRUE;
      return 0;
    }
  }
  m_bWrote = TRUE;
  return m.key;
}

namespace {
// The request's end-release codes (1 both ends fixed, 4 both released, 2 start released,
// 3 end released) as the assigned record codes them (3, 0, 1, 2); -1 for automatic (0)
// and any other code.
int StoredRelease(int code) {
  switch (code) {
    case 1: return 3;
    case 4: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return -1;
  }
}
}  // namespace

BOOL CModelerWriter::FixedAt(UINT point) const {
  CUIntArray at;
  m_pMemb->GetKeyListOfPoint(point, at);
  for (UINT k : at) {
    int type = 0;
    // Any column or wall at the point counts; a failed type read is skipped.
    if (m_pMemb->GetMembType(k, type) && (type == MembType::Column || type == MembType::Wall)) return TRUE;
  }
  return FALSE;
}

BOOL CModelerWriter::EndRelease(int code, UINT membKey, const std::vector<UINT>& points) {
  int stored = StoredRelease(code);
  // Automatic release from the members at the ends: fixed at both ends gives 3, start only gives
  // 2, end only gives 1, neither gives 0. A beam from a column to a free point therefore gets 2,
  // the same stored code as a request for an end release.
  if (code == 0) {
    const bool start = FixedAt(points.front()), end = FixedAt(points.back());
    stored = start ? (end ? 3 : 2) : (end ? 1 : 0);
  }
  // Codes outside 0..4 write no record and count as success.
  if (stored < 0) return TRUE;
  auto* masg = m_pDB->Table<CClassMasg>();
  if (!masg) return FALSE;
  T_MASG_D a;
  a.key = membKey;
  a.release.Format("%d", stored);
  return masg->TR_Add(a);
}

UINT CModelerWriter::MemberAt(const T_MODELER2_PARAM_MEMB& p, const std::vector<T_POINT3D>& at) {
  std::vector<UINT> keys;
  for (const T_POINT3D& g : at) {
    // Each position is merged or added in turn; the points already written stay in the group when
    // a later step returns 0.
    UINT k = Point(g);
    if (!k) return 0;
    keys.push_back(k);
  }
  return Member(p, keys);
}

UINT CModelerWriter::Column(const T_MODELER2_PARAM_MEMB& p, double x, double y, double z) {
  UINT story = 0;
  double rel = 0, top = 0;
  T_STOR_D s;
  // The column spans the whole story. For example, z 4.2 in a story with top 6.0 and height 3.0
  // gives a column from 3.0 to 6.0. A story not higher than the merge tolerance is refused.
  if (!m_pStor->GetStorKFromGcsZ(z, story, rel) || !m_pStor->GetTopLevel(story, top) || !m_pStor->Get(story, s) ||
      s.height <= m_dMerge)
    return 0;
  T_MODELER2_PARAM_MEMB col = p;
  col.type = MembType::Column;
  return MemberAt(col, {T_POINT3D{x, y, top - s.height}, T_POINT3D{x, y, top}});
}

BOOL CModelerWriter::Segments(const CUIntArray* keys, std::vector<UINT>& segKeys,
                              std::vector<std::pair<T_POINT2D, T_POINT2D>>& segs) const {
  auto* dmln = m_pDB->Table<CClassDmln>();
  if (!dmln) return FALSE;
  CUIntArray all;
  // NULL keys means every tracing line in the table.
  if (!keys) dmln->GetKeyList(all);
  for (UINT k : keys ? *keys : all) {
    std::pair<T_POINT2D, T_POINT2D> s;
    // One unreadable segment fails the call; segKeys and segs keep what was already appended, pair
    // for pair.
    if (!dmln->GetSegment(k, s.first, s.second)) return FALSE;
    segKeys.push_back(k);
    segs.push_back(s);
  }
  return TRUE;
}

std::vector<T_POINT2D> CModelerWriter::Nodes(const std::vector<std::pair<T_POINT2D, T_POINT2D>>& segs) const {
  std::vector<T_POINT2D> nodes;
  // Two points are one node when both their x and y differ by at most m_dMerge (a square test, not
  // a distance test).
  auto add = [&](const T_POINT2D& p) {
    for (const T_POINT2D& n : nodes)
      if (std::fabs(n.x - p.x) <= m_dMerge && std::fabs(n.y - p.y) <= m_dMerge) return;
    nodes.push_back(p);
  };
  for (const auto& s : segs) add(s.first), add(s.second);
  for (size_t i = 0; i < segs.size(); ++i)
    for (size_t j = i + 1; j < segs.size(); ++j) {
      const T_POINT2D &a = segs[i].first, &b = segs[i].second, &c = segs[j].first, &d = segs[j].second;
      // Cross product of the two directions; an absolute 1e-12 treats the segments as parallel, so
      // overlapping collinear segments add no crossing.
      double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
      if (std::fabs(den) < 1e-12) continue;  // parallel
      // t is the crossing's fraction along segment i, and u its fraction along segment j.
      double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
      double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
      // The small slack keeps crossings exactly at segment ends.
      if (t < -1e-12 || t > 1 + 1e-12 || u < -1e-12 || u > 1 + 1e-12) continue;
      add(T_POINT2D{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  return nodes;
}

std::vector<std::pair<T_POINT2D, T_POINT2D>> CModelerWriter::Pieces(const std::pair<T_POINT2D, T_POINT2D>& seg,
                                                                    const std::vector<T_POINT2D>& nodes) const {
  const T_POINT2D &a = seg.first, &b = seg.second;
  double len = std::hypot(b.x - a.x, b.y - a.y);
  std::vector<std::pair<double, T_POINT2D>> on;
  for (const T_POINT2D& n : nodes) {
    if (DBGeom::DistToSegment(a.x, a.y, b.x, b.y, n.x, n.y) > m_dMerge) continue;
    // t is the node's distance from a along the segment (the dot product divided by the length); a
    // zero-length segment gives every node t 0.
    double t = len > 0 ? ((n.x - a.x) * (b.x - a.x) + (n.y - a.y) * (b.y - a.y)) / len : 0;
    on.emplace_back(t, n);
  }
  std::sort(on.begin(), on.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::pair<T_POINT2D, T_POINT2D>> out;
  // Consecutive nodes by t make the pieces; fewer than two nodes on the segment give none.
  for (size_t i = 1; i < on.size(); ++i) out.emplace_back(on[i - 1].second, on[i].second);
  return out;
}

int CModelerWriter::Nearest(const std::vector<std::pair<T_POINT2D, T_POINT2D>>& segs, double x, double y) {
  int best = -1;
  double bestD = 0.2;
  for (size_t i = 0; i < segs.size(); ++i) {
    double d = DBGeom::DistToSegment(segs[i].first.x, segs[i].first.y, segs[i].second.x, segs[i].second.y, x, y);
    // With <=, the later segment wins a tie in distance.
    if (d <= bestD) bestD = d, best = (int)i;
  }
  return best;
}

BOOL CModelerWriter::RegionsOf(const CUIntArray& membKeys, CArray<T_CPF_CYCLE_PATH>& paths) const {
  return IClosedPathFinder::Find(m_pDB, membKeys, paths, 1, 1, 0, 0.0);
}

BOOL CModelerWriter::Regions(UINT story, CArray<T_CPF_CYCLE_PATH>& paths) const {
  CUIntArray types, keys, bounding;
  CClassMemb::GetMembTypeForClosedArea(types);
  m_pMemb->GetKeyListOfStory(story, keys);
  for (UINT k : keys) {
    int t = 0;
    // Only members of the closed-area types bound the regions; a failed type read leaves the
    // member out.
    if (m_pMemb->GetMembType(k, t) && std::find(types.begin(), types.end(), (UINT)t) != types.end()) bounding.Add(k);
  }
  return RegionsOf(bounding, paths);
}
