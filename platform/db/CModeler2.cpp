/*
 * Turns modeling requests (points, columns, line members, braces, area members and cantilever
 * slabs) into writes through a CModelerWriter, and keeps a log of every request in the
 * process-wide CModeler2. Each public operation first records its arguments in a Log, as texts or
 * as the flattened fields of a record. It then opens a writer and works out positions from
 * tracing-line nodes and pieces, plan regions, story regions or the given positions, and hands
 * them to the writer. Finally LOG_DONE appends the request with the writer's Finish result to
 * m_log and returns that result. GetRequest reads the log back, and T_MODELER2_REQUEST::Find looks
 * up one argument by "name" or "name.field".
 */
#include "db/CModeler2.h"

#include <algorithm>
#include <cmath>
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CModelerWriter.h"
#include "db/MembType.h"
#include "db/T_MEMB_D.h"

// ---- The request log ----
namespace {
using Req = T_MODELER2_REQUEST;

// Formats a real with up to 15 significant digits and no trailing zeros, so 0.1 prints as "0.1"
// and 1e20 as "1e+20"; every real in the log goes through here.
std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}
// A position as "x,y,z", for example "1,2.5,0".
std::string Pos(double x, double y, double z) { return Num(x) + "," + Num(y) + "," + Num(z); }
// A missing position is logged as the text "null", which keeps it apart from any real position.
std::string Pos(const T_MEMBDLG_3DPOINT* p) { return p ? Pos(p->x, p->y, p->z) : "null"; }
// Points joined by ';'. An empty array is logged as "-", which keeps it apart from "null".
std::string Points(const CPoint3DArray& a) {
  std::string s;
  for (const T_POINT3D& p : a) s += (s.empty() ? "" : ";") + Pos(p.x, p.y, p.z);
  return s.empty() ? "-" : s;
}
// Keys joined by commas, for example {3, 7} gives "3,7"; an empty array gives "-".
std::string Keys(const CUIntArray& a) {
  std::string s;
  for (UINT k : a) s += (s.empty() ? "" : ",") + std::to_string(k);
  return s.empty() ? "-" : s;
}
// Each line is logged as "start>end@centre", with "-" in place of the centre when the line is
// straight.
std::string Lines(const CLineGArray& a) {
  std::string s;
  for (const T_LINE_G& l : a)
    s += (s.empty() ? "" : ";") + Pos(l.start.x, l.start.y, l.start.z) + ">" + Pos(l.end.x, l.end.y, l.end.z) + "@" +
         (l.bArc ? Pos(l.centre.x, l.centre.y, l.centre.z) : std::string("-"));
  return s.empty() ? "-" : s;
}

// Builds one request record: arguments are kept in the order they are added, and Done stamps the
// result and hands back a copy.
class Log {
 public:
  explicit Log(const char* op) { m_r.op = op; }
  // A plain argument; Find answers it only when asked by its bare name.
  Log& Text(const char* name, const std::string& text) {
    Req::Arg a;
    a.name = name;
    a.text = text;
    m_r.args.push_back(a);
    return *this;
  }
  Log& Int(const char* name, long long v) { return Text(name, std::to_string(v)); }
  Log& Real(const char* name, double v) { return Text(name, Num(v)); }
  // Flattens the record through its descriptor, so each field is kept as a path/text pair and can
  // be found later as "name.path". A null record is kept as plain text "null" with no fields, so a
  // dotted lookup on it fails.
  template <class R> Log& Record(const char* name, const R* rec) {
    if (!rec) return Text(name, "null");
    Req::Arg a;
    a.name = name;
    a.record = true;
    for (const DB_CFlatField& f : DB_FlatFields(R::Desc())) a.fields.emplace_back(f.path, DB_FieldText(f, rec).str());
    m_r.args.push_back(a);
    return *this;
  }
  // Returns a copy; the Log itself is not cleared.
  Req Done(int result) {
    m_r.result = result;
    return m_r;
  }

 private:
  Req m_r;
};

// How far beside a member the automatic cantilever side is probed.
constexpr double kSideProbe = 0.01;

// Snaps magnitudes below 1e-12 to exactly 0, so interpolation noise such as 1e-17, or a negative
// zero, is logged and written as 0.
double Rounded(double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; }

// The plan region of a window (two corners) or a polygon, and its level (the first z).
std::vector<T_POINT2D> Region(const CPoint3DArray& pts, bool window) {
  std::vector<T_POINT2D> poly;
  // A window uses only its first two points and sorts them, so the corners can come in any order.
  // For example (5,1) and (2,4) give x 2..5 and y 1..4, listed counter-clockwise from (2,1).
  if (window) {
    if (pts.GetSize() < 2) return poly;
    double x0 = std::min(pts[0].x, pts[1].x), x1 = std::max(pts[0].x, pts[1].x);
    double y0 = std::min(pts[0].y, pts[1].y), y1 = std::max(pts[0].y, pts[1].y);
    // A window with no width or no height gives an empty region, which every caller treats as
    // nothing to do.
    if (x1 - x0 <= 1e-9 || y1 - y0 <= 1e-9) return poly;
    poly = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return poly;
  }
  // A polygon keeps only its plan coordinates; its z values are dropped.
  for (const T_POINT3D& p : pts) poly.push_back(T_POINT2D{p.x, p.y});
  // A closing point that repeats the first is dropped, so a square given with five points (the
  // last equal to the first) becomes four vertices.
  if (poly.size() > 1 && std::fabs(poly.front().x - poly.back().x) < 1e-10 && std::fabs(poly.front().y - poly.back().y) < 1e-10)
    poly.pop_back();
  // Fewer than three vertices cannot bound an area, so the region comes back empty.
  if (poly.size() < 3) poly.clear();
  return poly;
}
}  // namespace

// Only the part before the first dot names the argument, and the rest names a field path.
// "memb.type" looks for field "type" of argument "memb", and "a.b.c" looks for field "b.c" of "a".
bool T_MODELER2_REQUEST::Find(const std::string& name, std::string& text) const {
  size_t dot = name.find('.');
  std::string arg = name.substr(0, dot);
  for (const Arg& a : args) {
    // The first argument with the matching name decides the answer; later arguments with the same
    // name are never reached.
    if (a.name != arg) continue;
    if (dot == std::string::npos) {
      // A bare name never answers a record argument.
      if (a.record) return false;
      text = a.text;
      return true;
    }
    for (const auto& f : a.fields)
      if (f.first == name.substr(dot + 1)) {
        text = f.second;
        return true;
      }
    return false;
  }
  return false;
}

// A function-local static, so there is one modeler, and so one log, for the whole process, created
// on first use.
CModeler2* CModeler2::Instance() {
  static CModeler2 s_modeler;
  return &s_modeler;
}

// The index is 0-based; an index out of range gives null.
const T_MODELER2_REQUEST* CModeler2::GetRequest(int i) const {
  return i >= 0 && i < (int)m_log.size() ? &m_log[(size_t)i] : nullptr;
}

// ---- Shared shapes of the requests ----
namespace {

// Places one point per plan position at the given level. Finish is called even when there are no
// positions, and its result is the answer.
int PointsAt(CModelerWriter& w, const std::vector<T_POINT2D>& at, double level) {
  for (const T_POINT2D& p : at) w.Point(T_POINT3D{p.x, p.y, level});
  return w.Finish();
}
// Places one column per plan position, with the level as its z.
int ColumnsAt(CModelerWriter& w, const T_MODELER2_PARAM_MEMB& m, const std::vector<T_POINT2D>& at, double level) {
  for (const T_POINT2D& p : at) w.Column(m, p.x, p.y, level);
  return w.Finish();
}
// Each plan piece becomes one two-point member at the level.
int LinesAt(CModelerWriter& w, const T_MODELER2_PARAM_MEMB& m,
            const std::vector<std::pair<T_POINT2D, T_POINT2D>>& pieces, double level) {
  for (const auto& s : pieces)
    w.MemberAt(m, {T_POINT3D{s.first.x, s.first.y, level}, T_POINT3D{s.second.x, s.second.y, level}});
  return w.Finish();
}

// Tracing-line work: the segments (the given ones, or all), their nodes and pieces.
struct Tracing {
  // The keys of the loaded segments, as the writer returns them.
  std::vector<UINT> keys;
  std::vector<std::pair<T_POINT2D, T_POINT2D>> segs;
  std::vector<T_POINT2D> nodes;
  // Fails when the writer is not usable or the segments cannot be read. Given keys load only those
  // segments, and null loads all of them; the nodes come from whatever was loaded.
  bool Load(CModelerWriter& w, const CUIntArray* given) {
    if (!w.Ok() || !w.Segments(given, keys, segs)) return false;
    nodes = w.Nodes(segs);
    return true;
  }
  // The nodes along segment i, its ends included, from its start.
  std::vector<T_POINT2D> NodesAlong(CModelerWriter& w, int i) const {
    // Joins the segment's consecutive pieces into one node list: the first piece's start, then
    // each piece's end. For example pieces A-B and B-C give A, B, C.
    std::vector<T_POINT2D> on;
    for (const auto& piece : w.Pieces(segs[(size_t)i], nodes)) {
      if (on.empty()) on.push_back(piece.first);
      on.push_back(piece.second);
    }
    return on;
  }
  // The pieces of every segment, segment after segment, in load order.
  std::vector<std::pair<T_POINT2D, T_POINT2D>> AllPieces(CModelerWriter& w) const {
    std::vector<std::pair<T_POINT2D, T_POINT2D>> out;
    for (const auto& s : segs)
      for (const auto& p : w.Pieces(s, nodes)) out.push_back(p);
    return out;
  }
};

// Keeps the points inside the polygon, in their input order.
std::vector<T_POINT2D> Inside(const std::vector<T_POINT2D>& pts, const std::vector<T_POINT2D>& poly) {
  std::vector<T_POINT2D> out;
  for (const T_POINT2D& p : pts)
    if (DBGeom::PointInPolygon(poly, p.x, p.y)) out.push_back(p);
  return out;
}

// The regions of the story whose every point lies inside poly.
int AreasInRegion(CModelerWriter& w, const T_MODELER2_PARAM_MEMB& m, const std::vector<T_POINT2D>& poly, double z) {
  CArray<T_CPF_CYCLE_PATH> paths;
  // An empty region, or a story with no regions, answers 0 at once without calling Finish.
  if (poly.empty() || !w.Regions(w.StoryAt(z), paths)) return 0;
  for (const T_CPF_CYCLE_PATH& p : paths) {
    std::vector<T_POINT2D> outline;
    // A path whose outline cannot be built is skipped instead of failing the request.
    if (!IClosedPathFinder::GetPolygon(w.DB(), p, outline)) continue;
    bool all = true;
    // Only the region's outline vertices are tested against the polygon.
    for (const T_POINT2D& q : outline) all = all && DBGeom::PointInPolygon(poly, q.x, q.y);
    // The member runs through the region's point keys in path order.
    if (all) w.Member(m, std::vector<UINT>(p.pontKeys.begin(), p.pontKeys.end()));
  }
  return w.Finish();
}

// A cantilever slab off one beam or wall: the rectangle `width` along the member's axis
// (from its first to its last point) and `length` out from it, at the first point's level.
bool SlabOnSide(CModelerWriter& w, const T_MEMB_D& member, double x, double y) {
  // Tells whether any area member of the member's story contains the plan point; Cantilever uses
  // it to find a side that already has a slab.
  CUIntArray onStory;
  w.Memb()->GetKeyListOfStory(member.storyKey, onStory);
  for (UINT k : onStory) {
    T_MEMB_D s;
    CPoint3DArray outline;
    // Members that cannot be read, are not area geometry, or whose outline cannot be read are
    // skipped.
    if (!w.Memb()->Get(k, s) || !CClassMemb::IsGeometryArea(s.type) || !w.Memb()->GetPontDList3D(k, outline)) continue;
    std::vector<T_POINT2D> poly;
    for (const T_POINT3D& q : outline) poly.push_back(T_POINT2D{q.x, q.y});
    // Outlines with fewer than three points are ignored.
    if (poly.size() >= 3 && DBGeom::PointInPolygon(poly, x, y)) return true;
  }
  return false;
}

void Cantilever(CModelerWriter& w, const T_MODELER2_PARAM_MEMB& m, const T_PARAM_CANTI_SLAB& c, UINT membKey) {
  T_MEMB_D member;
  CPoint3DArray pts;
  // Only beams, walls and secondary beams with at least two points get a slab. Any other member is
  // skipped quietly, so a selection may mix member types.
  if (!w.Memb()->Get(membKey, member) || (member.type != MembType::Beam && member.type != MembType::Wall && member.type != MembType::SecondaryBeam) ||
      !w.Memb()->GetPontDList3D(membKey, pts) || pts.GetSize() < 2)
    return;
  // Only the first and last points are used, so a member with points in between is treated as the
  // straight chord between its ends.
  const T_POINT3D a = pts[0], b = pts[pts.GetSize() - 1];
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // The !(x > 0) tests also refuse NaN sizes. A zero-length member, or a slab that LiesAlongMember
  // rejects, also gives nothing.
  if (len <= 1e-9 || !(c.length > 0) || !(c.width > 0) || !c.LiesAlongMember(len, 1e-9)) return;
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  const double nx = -uy, ny = ux;  // left of first -> last
  // Start of the slab along the axis. With len 10, width 4 and offset 1: location 0 starts at 1
  // (slab 1..5); location 2 starts at 10-1-4 = 5 (slab 5..9, ending the offset before the last
  // point); any other location centres it at 3 (slab 3..7).
  const double s0 = c.location == 0 ? c.offset : c.location == 2 ? len - c.offset - c.width : (len - c.width) / 2;
  // Direction 1 puts the slab on the right and any other direction on the left; direction 2 is
  // then corrected by the probe below.
  int side = c.direction == 1 ? -1 : 1;
  if (c.direction == 2) {
    // The side without a slab: probe just left of the member's middle.
    const double px = a.x + ux * len / 2 + nx * kSideProbe, py = a.y + uy * len / 2 + ny * kSideProbe;
    // A slab already just left of the middle sends the automatic slab to the right; otherwise it
    // stays left.
    if (SlabOnSide(w, member, px, py)) side = -1;
  }
  // p and q are the slab's edge along the member; the offset (ox, oy) carries that edge out by the
  // length to the chosen side.
  const double px = a.x + ux * s0, py = a.y + uy * s0;
  const double qx = px + ux * c.width, qy = py + uy * c.width;
  const double ox = nx * side * c.length, oy = ny * side * c.length;
  // With u = (1,0) and the left side, this gives (0,0), (1,0), (1,1), (0,1), which is
  // counter-clockwise. The right side mirrors it, hence the reversal below.
  std::vector<T_POINT3D> at = {{px, py, a.z}, {qx, qy, a.z}, {qx + ox, qy + oy, a.z}, {px + ox, py + oy, a.z}};
  if (side < 0) std::reverse(at.begin(), at.end());  // counter-clockwise either way
  // The result is not checked and Finish is not called here; callers call Finish once after all
  // members.
  w.MemberAt(m, at);
}

// The beams, walls and secondary beams of the story with every point inside the polygon.
std::vector<UINT> CantileverMembs(const CClassMemb& memb, UINT story, const std::vector<T_POINT2D>& poly) {
  std::vector<UINT> found;
  CUIntArray keys;
  // An empty region, or story 0, finds nothing.
  if (poly.empty() || !story) return found;
  memb.GetKeyListOfStory(story, keys);
  for (UINT k : keys) {
    int type = 0;
    CPoint3DArray pts;
    // Members of any other type, or whose points cannot be read, are left out.
    if (!memb.GetMembType(k, type) || (type != MembType::Beam && type != MembType::Wall && type != MembType::SecondaryBeam) || !memb.GetPontDList3D(k, pts))
      continue;
    bool all = true;
    // A member is taken only when every one of its points lies inside the region.
    for (const T_POINT3D& q : pts) all = all && DBGeom::PointInPolygon(poly, q.x, q.y);
    if (all) found.push_back(k);
  }
  return found;
}

int CantileversInRegion(CModelerWriter& w, const T_MODELER2_PARAM_MEMB& m, const T_PARAM_CANTI_SLAB& c,
                        const std::vector<T_POINT2D>& poly, double z) {
  // The story comes from the region's level. All slabs are written before the single Finish.
  for (UINT k : CantileverMembs(*w.Memb(), w.StoryAt(z), poly)) Cantilever(w, m, c, k);
  return w.Finish();
}

// The circle through three plan points; false when they are on one line.
bool Circumcentre(const T_POINT3D& a, const T_POINT3D& b, const T_POINT3D& c, T_POINT2D& o) {
  // d is zero exactly when the three plan points are collinear. For example a(0,0), b(2,0), c(0,2)
  // give d = 8, a2 = 0 and b2 = c2 = 4, so o = (8/8, 8/8) = (1,1). The z values are ignored.
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::fabs(d) < 1e-12) return false;
  double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  o.x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  o.y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return true;
}

// A tolerance box on each axis, not a distance: points 0.9·tol apart on every axis still count as
// the same.
bool Same(const T_MEMBDLG_3DPOINT& a, const T_MEMBDLG_3DPOINT& b, double tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}
T_POINT3D P3(const T_MEMBDLG_3DPOINT& p) { return T_POINT3D{p.x, p.y, p.z}; }

// The members of a brace pattern (types 1 to 6) in the bay below two positions at one
// level: A and B the positions' plan points, t their level, b the bottom of the story
// whose range holds t, M the middle of A-B, h the bay's mid-height.
bool BracePattern(CModelerWriter& w, const T_MEMBDLG_3DPOINT& p1, const T_MEMBDLG_3DPOINT& p2,
                  const T_MODELER2_PARAM_MEMB& memb, std::vector<std::pair<T_POINT3D, T_POINT3D>>& bars) {
  const double t = p1.z;
  // Both positions must lie at one level, within the merge tolerance.
  if (std::fabs(p1.z - p2.z) > w.MergeTol()) return false;
  const double span = std::hypot(p2.x - p1.x, p2.y - p1.y);
  UINT story = w.StoryAt(t);
  double top = 0;
  T_STOR_D s;
  // The bay needs a real span and a story whose top level and record can be read.
  if (span <= w.MergeTol() || !story || !w.Stor()->GetTopLevel(story, top) || !w.Stor()->Get(story, s)) return false;
  // The story's bottom level is its top minus its height.
  const double b = top - s.height;
  // A bay with no height above the bottom is refused.
  if (t - b <= w.MergeTol()) return false;
  // The point a fraction f of the way from A to B, at height z, with its coordinates snapped near
  // zero.
  auto at = [&](double f, double z) {
    return T_POINT3D{Rounded(p1.x + (p2.x - p1.x) * f), Rounded(p1.y + (p2.y - p1.y) * f), z};
  };
  const double h = (t + b) / 2;
  switch (memb.braceType) {
    case 1: bars = {{at(0, b), at(1, t)}, {at(1, b), at(0, t)}}; break;  // cross
    case 2: bars = {{at(0, b), at(1, t)}}; break;                        // one diagonal
    case 3: bars = {{at(0, b), at(0.5, t)}, {at(1, b), at(0.5, t)}}; break;  // inverted V
    case 4: bars = {{at(0, h), at(1, t)}, {at(0, h), at(1, b)}}; break;      // K, meeting at A's mid-height
    case 5: bars = {{at(0, t), at(0.5, b)}, {at(1, t), at(0.5, b)}}; break;  // V
    case 6: {                                                                 // eccentric, e1 apart, e2 down
      // gap is e1 as a fraction of the span. For example a span of 6, e1 1, t 3, b 0 and e2 0.5
      // give bars from A's foot to 2.5 along the span and from B's foot to 3.5, both at height
      // 2.5.
      const double gap = memb.e1 / span, drop = memb.e2;
      // Both eccentricities must be non-negative numbers (NaN is refused). The gap must stay
      // shorter than the span, and the drop lower than the bay.
      if (!(memb.e1 >= 0) || !(drop >= 0) || memb.e1 >= span - w.MergeTol() || drop >= t - b - w.MergeTol())
        return false;
      bars = {{at(0, b), at(0.5 - gap / 2, t - drop)}, {at(1, b), at(0.5 + gap / 2, t - drop)}};
      break;
    }
    // An unknown brace type places nothing.
    default: return false;
  }
  return true;
}

}  // namespace

// Evaluates the result once, appends the finished request to m_log and returns from the enclosing
// member function. Every path therefore logs exactly once, and "if (...) LOG_DONE(...)" acts as an
// early exit. It needs m_log, so it only works inside CModeler2 members.
#define LOG_DONE(LOGGER, RESULT)          \
  do {                                    \
    int r_ = (RESULT);                    \
    m_log.push_back((LOGGER).Done(r_));   \
    return r_;                            \
  } while (0)

// ---- The operations, in interface order ----
int CModeler2::CreatePoint(double x, double y, double z, T_MODELER2_PARAM_PONT& pont, int* pOut) {
  Log log("CreatePoint");
  // The out value is logged as it comes in, before the call overwrites it.
  log.Text("xyz", Pos(x, y, z)).Record("pont", &pont).Text("out", pOut ? std::to_string(*pOut) : "null");
  CModelerWriter w;
  UINT k = w.Point(T_POINT3D{x, y, z});
  // The new or found key is handed out before Finish runs.
  if (pOut) *pOut = (int)k;
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateColumnOnPoint(UINT pontKey, T_MODELER2_PARAM_MEMB& memb, int* pOut) {
  Log log("CreateColumnOnPoint");
  log.Int("key", pontKey).Record("memb", &memb).Text("out", pOut ? std::to_string(*pOut) : "null");
  CModelerWriter w;
  T_POINT3D g;
  // An unknown point key, or an unusable writer, places no column, but Finish is still called.
  UINT k = w.Ok() && w.PointPos(pontKey, g) ? w.Column(memb, g.x, g.y, g.z) : 0;
  if (pOut) *pOut = (int)k;
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateLineMembOnPoints(const CUIntArray& keys, T_MODELER2_PARAM_MEMB& memb, T_CURV_D* pCurve,
                                      const CPoint2DArray* pPoints2D) {
  Log log("CreateLineMembOnPoints");
  // 2D points are logged as "x,y" pairs joined by ';', with "-" for an empty array and "null" for
  // no array.
  std::string p2 = "-";
  if (pPoints2D) {
    p2.clear();
    for (const T_POINT2D& p : *pPoints2D) p2 += (p2.empty() ? "" : ";") + Num(p.x) + "," + Num(p.y);
    if (p2.empty()) p2 = "-";
  }
  log.Text("keys", Keys(keys)).Record("memb", &memb).Record("curve", pCurve).Text("points2d", pPoints2D ? p2 : "null");
  CModelerWriter w;
  std::vector<UINT> curves;
  // The curve is created from the curve record's centre before the member, and only when a curve
  // is given.
  if (pCurve && w.Ok()) curves.push_back(w.Curve(pCurve->cx, pCurve->cy, pCurve->cz));
  // The member runs through the given point keys in the given order.
  if (w.Ok()) w.Member(memb, std::vector<UINT>(keys.begin(), keys.end()), curves);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreatePointsOnTracingLines(const CUIntArray& segKeys, double level, T_MODELER2_PARAM_PONT& pont) {
  Log log("CreatePointsOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Record("pont", &pont);
  CModelerWriter w;
  Tracing t;
  // An empty key list, or segments that cannot be loaded, ends with Finish and no writes.
  if (segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, PointsAt(w, t.nodes, level));
}

int CModeler2::CreatePointsOnAxis(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_PONT& pont) {
  Log log("CreatePointsOnAxis");
  log.Text("position", Pos(pos)).Record("pont", &pont);
  CModelerWriter w;
  Tracing t;
  // The segment nearest the pick in plan; a null position or a failed load gives -1.
  int i = pos && t.Load(w, nullptr) ? CModelerWriter::Nearest(t.segs, pos->x, pos->y) : -1;
  if (i < 0) LOG_DONE(log, w.Finish());
  // Points go on every node along that segment, ends included, at the pick's z.
  LOG_DONE(log, PointsAt(w, t.NodesAlong(w, i), pos->z));
}

// Answers a point key instead of a Finish result, and logs that key as the request's result.
UINT CModeler2::GetOrCreatePoint(const T_PONT_D* pPoint, int nFlag) {
  Log log("GetOrCreatePoint");
  log.Record("point", pPoint).Int("flag", nFlag);
  CModelerWriter w;
  UINT key = 0;
  double top = 0;
  T_STOR_D s;
  // The point's story must have a readable top level and record; otherwise the answer is 0.
  if (pPoint && w.Ok() && w.Stor()->GetTopLevel(pPoint->storyKey, top) && w.Stor()->Get(pPoint->storyKey, s)) {
    T_PONT_D rec = *pPoint;
    // For example a story 3 high and z 1 given from the bottom is stored as z -2 from the top.
    if (rec.flag == -1) rec.z -= s.height;  // given from the story's bottom, stored from its top
    // An existing point within the merge tolerance of the absolute position (top + z, for example
    // 9 + (-2) = 7) is reused instead of a new one being written.
    key = w.Pont()->GetSamePointBy3DPos(T_POINT3D{rec.x, rec.y, top + rec.z}, w.MergeTol());
    if (!key) key = w.PointRecord(rec);
  }
  int written = w.Finish();
  if (!written && key && !w.Pont()->Exist(key)) key = 0;  // rolled back
  m_log.push_back(log.Done((int)key));
  return key;
}

int CModeler2::CreateColumnsOnTracingLines(const CUIntArray& segKeys, double level, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateColumnsOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  if (segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, ColumnsAt(w, memb, t.nodes, level));
}

int CModeler2::CreateColumnsOnAxis(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateColumnsOnAxis");
  log.Text("position", Pos(pos)).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  // Columns go on every node along the segment nearest the pick.
  int i = pos && t.Load(w, nullptr) ? CModelerWriter::Nearest(t.segs, pos->x, pos->y) : -1;
  if (i < 0) LOG_DONE(log, w.Finish());
  LOG_DONE(log, ColumnsAt(w, memb, t.NodesAlong(w, i), pos->z));
}

int CModeler2::CreateColumnAtPos(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_MEMB& memb, int nMethod) {
  Log log("CreateColumnAtPos");
  log.Text("position", Pos(pos)).Record("memb", &memb).Int("method", nMethod);
  CModelerWriter w;
  if (pos && w.Ok()) w.Column(memb, pos->x, pos->y, pos->z);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateLineMembsOnAxis(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateLineMembsOnAxis");
  log.Text("position", Pos(pos)).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  int i = pos && t.Load(w, nullptr) ? CModelerWriter::Nearest(t.segs, pos->x, pos->y) : -1;
  if (i < 0) LOG_DONE(log, w.Finish());
  // The pieces of the nearest segment become line members at the pick's z.
  LOG_DONE(log, LinesAt(w, memb, w.Pieces(t.segs[(size_t)i], t.nodes), pos->z));
}

int CModeler2::CreateLineMembsOnTracingLines(const CUIntArray& segKeys, double level, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateLineMembsOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  if (segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  // Every piece of the given segments becomes a line member at the level.
  LOG_DONE(log, LinesAt(w, memb, t.AllPieces(w), level));
}

int CModeler2::CreateLineMembByPick(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateLineMembByPick");
  log.Text("position", Pos(pos)).Record("memb", &memb);
  // The piece of the nearest tracing-line segment, between the nodes around the pick.
  CModelerWriter w;
  Tracing t;
  int i = pos && t.Load(w, nullptr) ? CModelerWriter::Nearest(t.segs, pos->x, pos->y) : -1;
  if (i < 0) LOG_DONE(log, w.Finish());
  // Pieces are tried in order, and the first one within 0.2 of the pick in plan is taken. When no
  // piece is that close, only Finish runs.
  for (const auto& piece : w.Pieces(t.segs[(size_t)i], t.nodes))
    if (DBGeom::DistToSegment(piece.first.x, piece.first.y, piece.second.x, piece.second.y, pos->x, pos->y) <= 0.2) {
      LOG_DONE(log, LinesAt(w, memb, {piece}, pos->z));
    }
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateBraceBy2Pos(const T_MEMBDLG_3DPOINT* p1, const T_MEMBDLG_3DPOINT* p2, T_MODELER2_PARAM_MEMB& memb,
                                 int nFlag) {
  Log log("CreateBraceBy2Pos");
  log.Text("p1", Pos(p1)).Text("p2", Pos(p2)).Record("memb", &memb).Int("flag", nFlag);
  CModelerWriter w;
  // Missing positions, an unusable writer, or two positions within the merge tolerance of each
  // other place nothing.
  if (!p1 || !p2 || !w.Ok() || Same(*p1, *p2, w.MergeTol())) LOG_DONE(log, w.Finish());
  // Brace type 0 is a single bar between the positions as given, so its ends may lie at different
  // levels.
  if (memb.braceType == 0) {
    w.MemberAt(memb, {P3(*p1), P3(*p2)});
    LOG_DONE(log, w.Finish());
  }
  std::vector<std::pair<T_POINT3D, T_POINT3D>> bars;
  if (!BracePattern(w, *p1, *p2, memb, bars)) LOG_DONE(log, w.Finish());
  // A bar that MemberAt refuses makes the writer Fail before the single Finish.
  for (const auto& bar : bars)
    if (!w.MemberAt(memb, {bar.first, bar.second})) w.Fail();
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreatePointsInWindow(const CPoint3DArray& points, T_MODELER2_PARAM_PONT& pont) {
  return PointsInRegion("CreatePointsInWindow", points, pont, true);
}

// Only nodes of the given segments that lie inside the window get points. They sit at the given
// level, not at the window's z.
int CModeler2::CreatePointsInWindowOnTracingLines(const CUIntArray& segKeys, double level, const CPoint3DArray& points,
                                                  T_MODELER2_PARAM_PONT& pont) {
  Log log("CreatePointsInWindowOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Text("points", Points(points)).Record("pont", &pont);
  CModelerWriter w;
  Tracing t;
  auto poly = Region(points, true);
  if (poly.empty() || segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, PointsAt(w, Inside(t.nodes, poly), level));
}

int CModeler2::CreatePointsInPolygon(const CPoint3DArray& points, T_MODELER2_PARAM_PONT& pont) {
  return PointsInRegion("CreatePointsInPolygon", points, pont, false);
}

// Uses the nodes of all segments. A non-empty region implies at least two given points, so
// points[0] exists for the level.
int CModeler2::PointsInRegion(const char* op, const CPoint3DArray& points, const T_MODELER2_PARAM_PONT& pont,
                              bool bWindow) {
  Log log(op);
  log.Text("points", Points(points)).Record("pont", &pont);
  CModelerWriter w;
  Tracing t;
  auto poly = Region(points, bWindow);
  if (poly.empty() || !t.Load(w, nullptr)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, PointsAt(w, Inside(t.nodes, poly), points[0].z));
}

int CModeler2::CreateColumnsInWindow(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return ColumnsInRegion("CreateColumnsInWindow", points, memb, true);
}

// The column counterpart of the window-on-segments case: the given segments' nodes inside the
// window, at the level.
int CModeler2::CreateColumnsInWindowOnTracingLines(const CUIntArray& segKeys, double level, const CPoint3DArray& points,
                                                   T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateColumnsInWindowOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Text("points", Points(points)).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  auto poly = Region(points, true);
  if (poly.empty() || segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, ColumnsAt(w, memb, Inside(t.nodes, poly), level));
}

int CModeler2::CreateColumnsInPolygon(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return ColumnsInRegion("CreateColumnsInPolygon", points, memb, false);
}

// Uses the nodes of all segments inside the region, with columns at the first given point's z.
int CModeler2::ColumnsInRegion(const char* op, const CPoint3DArray& points, const T_MODELER2_PARAM_MEMB& memb,
                               bool bWindow) {
  Log log(op);
  log.Text("points", Points(points)).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  auto poly = Region(points, bWindow);
  if (poly.empty() || !t.Load(w, nullptr)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, ColumnsAt(w, memb, Inside(t.nodes, poly), points[0].z));
}

namespace {
// A piece is kept only when both its ends lie inside the polygon.
std::vector<std::pair<T_POINT2D, T_POINT2D>> PiecesInside(const std::vector<std::pair<T_POINT2D, T_POINT2D>>& pieces,
                                                          const std::vector<T_POINT2D>& poly) {
  std::vector<std::pair<T_POINT2D, T_POINT2D>> out;
  for (const auto& p : pieces)
    if (DBGeom::PointInPolygon(poly, p.first.x, p.first.y) && DBGeom::PointInPolygon(poly, p.second.x, p.second.y))
      out.push_back(p);
  return out;
}
}  // namespace

int CModeler2::CreateLineMembsInWindow(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return LineMembsInRegion("CreateLineMembsInWindow", points, memb, true);
}

// Every piece of the given segments becomes a member at the level.
int CModeler2::CreateLineMembsInWindowOnTracingLines(const CUIntArray& segKeys, double level,
                                                     T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateLineMembsInWindowOnTracingLines");
  log.Text("keys", Keys(segKeys)).Real("level", level).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  if (segKeys.IsEmpty() || !t.Load(w, &segKeys)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, LinesAt(w, memb, t.AllPieces(w), level));
}

int CModeler2::CreateLineMembsInPolygon(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return LineMembsInRegion("CreateLineMembsInPolygon", points, memb, false);
}

// Uses the pieces of all segments that lie wholly inside the region, at the first given point's z.
int CModeler2::LineMembsInRegion(const char* op, const CPoint3DArray& points, const T_MODELER2_PARAM_MEMB& memb,
                                 bool bWindow) {
  Log log(op);
  log.Text("points", Points(points)).Record("memb", &memb);
  CModelerWriter w;
  Tracing t;
  auto poly = Region(points, bWindow);
  if (poly.empty() || !t.Load(w, nullptr)) LOG_DONE(log, w.Finish());
  LOG_DONE(log, LinesAt(w, memb, PiecesInside(t.AllPieces(w), poly), points[0].z));
}

int CModeler2::CreateLineMembBy2Pos(const T_MEMBDLG_3DPOINT* p1, const T_MEMBDLG_3DPOINT* p2,
                                    T_MODELER2_PARAM_MEMB& memb, int nFlag, T_CURV_D* pCurve, int a0, int a1, int a2,
                                    int a3) {
  Log log("CreateLineMembBy2Pos");
  log.Text("p1", Pos(p1)).Text("p2", Pos(p2)).Record("memb", &memb).Int("flag", nFlag).Record("curve", pCurve);
  // The four extra integers are logged as they are.
  log.Int("a0", a0).Int("a1", a1).Int("a2", a2).Int("a3", a3);
  CModelerWriter w;
  if (!p1 || !p2 || !w.Ok() || Same(*p1, *p2, w.MergeTol())) LOG_DONE(log, w.Finish());
  // Stair landings and roof slabs are tested as slabs, so their two positions also span a
  // rectangle instead of a line.
  if (CClassMemb::IsGeometryArea(memb.type == MembType::StairLanding || memb.type == MembType::RoofSlab ? MembType::Slab : memb.type)) {
    // The rectangle the two positions span, at the first one's level.
    if (std::fabs(p1->x - p2->x) <= w.MergeTol() || std::fabs(p1->y - p2->y) <= w.MergeTol()) LOG_DONE(log, w.Finish());
    double z = p1->z;
    std::vector<T_POINT3D> at = {{p1->x, p1->y, z}, {p2->x, p1->y, z}, {p2->x, p2->y, z}, {p1->x, p2->y, z}};
    // When the two positions run in opposite senses on x and y, the last three corners are
    // reversed. For example p1 (0,0) and p2 (2,-1) give (0,0), (0,-1), (2,-1), (2,0), which is
    // counter-clockwise.
    if ((p2->x - p1->x) * (p2->y - p1->y) < 0) std::reverse(at.begin() + 1, at.end());
    w.MemberAt(memb, at);
    LOG_DONE(log, w.Finish());
  }
  // A line member gets a point at each position, then the member through their keys, with the
  // curve when one is given. A missing point key leaves the member out.
  UINT a = w.Point(P3(*p1)), b = w.Point(P3(*p2));
  std::vector<UINT> curves;
  if (pCurve) curves.push_back(w.Curve(pCurve->cx, pCurve->cy, pCurve->cz));
  if (a && b) w.Member(memb, {a, b}, curves);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateLineMembsBetweenMembs(const CUIntArray& membKeys, int nCount, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateLineMembsBetweenMembs");
  log.Text("keys", Keys(membKeys)).Int("count", nCount).Record("memb", &memb);
  CModelerWriter w;
  CPoint3DArray m1, m2;
  // Needs exactly two different members, each with a readable point list of at least two points,
  // and a count of at least one.
  if (!w.Ok() || membKeys.GetSize() != 2 || nCount < 1 || membKeys[0] == membKeys[1] ||
      !w.Memb()->GetPontDList3D(membKeys[0], m1) || !w.Memb()->GetPontDList3D(membKeys[1], m2) || m1.GetSize() < 2 ||
      m2.GetSize() < 2)
    LOG_DONE(log, w.Finish());
  T_POINT3D a0 = m1[0], a1 = m1[m1.GetSize() - 1], b0 = m2[0], b1 = m2[m2.GetSize() - 1];
  auto d = [](const T_POINT3D& p, const T_POINT3D& q) { return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z); };
  // For example member 1 runs (0,0) to (10,0) and member 2 runs (10,5) to (0,5). The crossed
  // pairing measures 5 + 5 = 10 against about 22.4 straight, so b0 becomes (0,5).
  if (d(a0, b1) + d(a1, b0) < d(a0, b0) + d(a1, b1)) std::swap(b0, b1);  // measure from the nearer ends
  auto at = [](const T_POINT3D& p, const T_POINT3D& q, double t) {
    return T_POINT3D{Rounded(p.x + (q.x - p.x) * t), Rounded(p.y + (q.y - p.y) * t), Rounded(p.z + (q.z - p.z) * t)};
  };
  for (int i = 1; i <= nCount; ++i) {
    // The fraction is i/(n+1), so n = 3 gives 0.25, 0.5 and 0.75: the space splits into four equal
    // bays and neither end member is repeated.
    double t = (double)i / (nCount + 1);
    w.MemberAt(memb, {at(a0, a1, t), at(b0, b1, t)});
  }
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateArcMembBy3Points(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateArcMembBy3Points");
  log.Text("points", Points(points)).Record("memb", &memb);
  CModelerWriter w;
  T_POINT2D o;
  if (!w.Ok() || points.GetSize() != 3 || !Circumcentre(points[0], points[1], points[2], o)) LOG_DONE(log, w.Finish());
  // The first and third points are the arc's ends, and the middle one only fixes the circle. The
  // curve centre takes the first point's z.
  UINT a = w.Point(points[0]), b = w.Point(points[2]);
  UINT c = w.Curve(o.x, o.y, points[0].z);
  if (a && b && c) w.Member(memb, {a, b}, {c});
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateArcMembByCenter(const CPoint3DArray& points, const CLineGArray& lines, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateArcMembByCenter");
  log.Text("points", Points(points)).Text("lines", Lines(lines)).Record("memb", &memb);
  CModelerWriter w;
  if (!w.Ok() || points.GetSize() != 3) LOG_DONE(log, w.Finish());
  T_LINE_G arc;
  // The first point is the centre and the other two are the start and end.
  arc.start = points[1], arc.end = points[2], arc.centre = points[0], arc.bArc = TRUE;
  T_POINT3D mid;
  if (!arc.GetLineCenter(mid)) LOG_DONE(log, w.Finish());  // the ends not on one circle about the centre
  UINT a = w.Point(points[1]), b = w.Point(points[2]);
  UINT c = w.Curve(points[0].x, points[0].y, points[0].z);
  if (a && b && c) w.Member(memb, {a, b}, {c});
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembByPick(const T_MEMBDLG_3DPOINT* pos, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateAreaMembByPick");
  log.Text("position", Pos(pos)).Record("memb", &memb);
  CModelerWriter w;
  CArray<T_CPF_CYCLE_PATH> paths;
  // The regions come from the story at the pick's level.
  if (!pos || !w.Ok() || !w.Regions(w.StoryAt(pos->z), paths)) LOG_DONE(log, w.Finish());
  // The smallest region around the position.
  int best = -1;
  double bestArea = 0;
  for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
    std::vector<T_POINT2D> poly;
    if (!IClosedPathFinder::GetPolygon(w.DB(), paths[i], poly) || !DBGeom::PointInPolygon(poly, pos->x, pos->y)) continue;
    double a = std::fabs(DBGeom::SignedArea(poly));
    // The strict comparison keeps the earlier region when two containing regions have equal area.
    if (best < 0 || a < bestArea) best = (int)i, bestArea = a;
  }
  if (best >= 0) w.Member(memb, std::vector<UINT>(paths[best].pontKeys.begin(), paths[best].pontKeys.end()));
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembBy2Pos(const T_MEMBDLG_3DPOINT* p1, const T_MEMBDLG_3DPOINT* p2,
                                    T_MODELER2_PARAM_MEMB& memb, int nFlag) {
  Log log("CreateAreaMembBy2Pos");
  log.Text("p1", Pos(p1)).Text("p2", Pos(p2)).Record("memb", &memb).Int("flag", nFlag);
  CModelerWriter w;
  // Two positions that share an x or a y span no rectangle and place nothing.
  if (!p1 || !p2 || !w.Ok() || std::fabs(p1->x - p2->x) <= w.MergeTol() || std::fabs(p1->y - p2->y) <= w.MergeTol())
    LOG_DONE(log, w.Finish());
  double z = p1->z;
  std::vector<T_POINT3D> at = {{p1->x, p1->y, z}, {p2->x, p1->y, z}, {p2->x, p2->y, z}, {p1->x, p2->y, z}};
  if ((p2->x - p1->x) * (p2->y - p1->y) < 0) std::reverse(at.begin() + 1, at.end());  // counter-clockwise
  w.MemberAt(memb, at);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembByPosList(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb, int nFlag) {
  Log log("CreateAreaMembByPosList");
  log.Text("points", Points(points)).Record("memb", &memb).Int("flag", nFlag);
  CModelerWriter w;
  // The positions are used in the order given; fewer than three place nothing.
  if (w.Ok() && points.GetSize() >= 3) w.MemberAt(memb, points.vec());
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembByPointKeys(const CUIntArray& keys, T_MODELER2_PARAM_MEMB& memb, const CUIntArray* pKeys2,
                                         int nOption) {
  return AreaMembOnPointKeys("CreateAreaMembByPointKeys", keys, memb, pKeys2, nOption);
}

int CModeler2::CreateAreaMembOnPoints(const CUIntArray& keys, T_MODELER2_PARAM_MEMB& memb, const CUIntArray* pKeys2,
                                      int nOption) {
  return AreaMembOnPointKeys("CreateAreaMembOnPoints", keys, memb, pKeys2, nOption);
}

int CModeler2::AreaMembOnPointKeys(const char* op, const CUIntArray& keys, const T_MODELER2_PARAM_MEMB& memb,
                                   const CUIntArray* pKeys2, int nOption) {
  Log log(op);
  log.Text("keys", Keys(keys)).Record("memb", &memb).Text("keys2", pKeys2 ? Keys(*pKeys2) : "null").Int("flag", nOption);
  CModelerWriter w;
  // The member runs through the given point keys in the given order.
  if (w.Ok()) w.Member(memb, std::vector<UINT>(keys.begin(), keys.end()));
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembsInWindow(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return AreaMembsInRegion("CreateAreaMembsInWindow", points, memb, true);
}

int CModeler2::CreateAreaMembsInPolygon(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb) {
  return AreaMembsInRegion("CreateAreaMembsInPolygon", points, memb, false);
}

int CModeler2::AreaMembsInRegion(const char* op, const CPoint3DArray& points, const T_MODELER2_PARAM_MEMB& memb,
                                 bool bWindow) {
  Log log(op);
  log.Text("points", Points(points)).Record("memb", &memb);
  CModelerWriter w;
  if (!w.Ok()) LOG_DONE(log, w.Finish());
  // With no points the level falls back to 0. The region is then empty, so AreasInRegion answers 0
  // without writing.
  LOG_DONE(log, AreasInRegion(w, memb, Region(points, bWindow), points.IsEmpty() ? 0.0 : points[0].z));
}

int CModeler2::CreateAreaMembsOnSelection(const CUIntArray& membKeys, T_MODELER2_PARAM_MEMB& memb) {
  Log log("CreateAreaMembsOnSelection");
  log.Text("keys", Keys(membKeys)).Record("memb", &memb);
  CModelerWriter w;
  CArray<T_CPF_CYCLE_PATH> paths;
  // Finds the regions the selected members enclose, passes them through
  // CSlabOverlapChecker::RemoveSlabInnerSlab, and places one member per path that remains.
  if (w.Ok() && w.RegionsOf(membKeys, paths)) {
    CSlabOverlapChecker::RemoveSlabInnerSlab(w.DB(), paths);
    for (const T_CPF_CYCLE_PATH& p : paths) w.Member(memb, std::vector<UINT>(p.pontKeys.begin(), p.pontKeys.end()));
  }
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateAreaMembByLines(const CLineGArray& lines, T_MODELER2_PARAM_MEMB& memb, int nFlag) {
  Log log("CreateAreaMembByLines");
  log.Text("lines", Lines(lines)).Record("memb", &memb).Int("flag", nFlag);
  CModelerWriter w;
  if (!w.Ok() || lines.GetSize() < 2) LOG_DONE(log, w.Finish());
  std::vector<UINT> pts, curves;
  bool curved = false;
  for (const T_LINE_G& l : lines) {
    // Each line contributes only its start point. The curve list runs parallel to it, with 0 for a
    // straight line.
    pts.push_back(w.Point(l.start));
    curves.push_back(l.bArc ? w.Curve(l.centre.x, l.centre.y, l.centre.z) : 0);
    curved = curved || l.bArc;
  }
  // When no line is an arc, the member is written with no curve list at all.
  if (!curved) curves.clear();
  w.Member(memb, pts, curves);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateCantileverSlabsOnMembs(const CUIntArray& membKeys, T_MODELER2_PARAM_MEMB& memb,
                                            T_PARAM_CANTI_SLAB& canti) {
  Log log("CreateCantileverSlabsOnMembs");
  log.Text("keys", Keys(membKeys)).Record("memb", &memb).Record("canti", &canti);
  CModelerWriter w;
  if (w.Ok())
    for (UINT k : membKeys) Cantilever(w, memb, canti, k);
  LOG_DONE(log, w.Finish());
}

int CModeler2::CreateCantileverSlabsInWindow(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb,
                                             T_PARAM_CANTI_SLAB& canti) {
  return CantileverSlabsInRegion("CreateCantileverSlabsInWindow", points, memb, canti, true);
}

// A read-only query: it writes nothing and logs nothing.
BOOL CModeler2::GetCantileverMembsInRegion(const CPoint3DArray& points, BOOL bWindow, CUIntArray& keys) const {
  keys.RemoveAll();
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  DB_CDataBase* db = doc ? doc->GetModelDB() : nullptr;
  auto* memb = TableOf<CClassMemb>(db);
  auto* stor = TableOf<CClassStor>(db);
  // FALSE only when there is no document or no member or story table.
  if (!memb || !stor) return FALSE;
  UINT story = 0;
  double rel = 0;
  // No points, or a level outside every story, still answers TRUE, with an empty key list.
  if (points.IsEmpty() || !stor->GetStorKFromGcsZ(points[0].z, story, rel)) return TRUE;
  for (UINT k : CantileverMembs(*memb, story, Region(points, bWindow != FALSE))) keys.Add(k);
  return TRUE;
}

int CModeler2::CreateCantileverSlabsInPolygon(const CPoint3DArray& points, T_MODELER2_PARAM_MEMB& memb,
                                              T_PARAM_CANTI_SLAB& canti) {
  return CantileverSlabsInRegion("CreateCantileverSlabsInPolygon", points, memb, canti, false);
}

int CModeler2::CantileverSlabsInRegion(const char* op, const CPoint3DArray& points, const T_MODELER2_PARAM_MEMB& memb,
                                       const T_PARAM_CANTI_SLAB& canti, bool bWindow) {
  Log log(op);
  log.Text("points", Points(points)).Record("memb", &memb).Record("canti", &canti);
  CModelerWriter w;
  if (!w.Ok()) LOG_DONE(log, w.Finish());
  // With no points the level falls back to 0 and the region is empty, so only Finish runs.
  LOG_DONE(log, CantileversInRegion(w, memb, canti, Region(points, bWindow), points.IsEmpty() ? 0.0 : points[0].z));
}
