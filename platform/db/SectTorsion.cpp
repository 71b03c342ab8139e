// Saint-Venant torsion constant by quadratic finite elements (method in SectTorsion.h).
#include "db/SectTorsion.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/SectLongStretch.h"
#include "db/SectWarping.h"

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// The shear modulus of a face, and the pass of the solver that last set it (faces the
// mesher creates start unset).
struct FaceMaterial {
  double g = 0;
  int pass = -1;
  int tri = -1;  // the face's element in the solve, -1 outside the domain
};

using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Fb = CGAL::Triangulation_face_base_with_info_2<FaceMaterial, K,
                                                     CGAL::Delaunay_mesh_face_base_2<K>>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
using Point = K::Point_2;

constexpr double kPi = std::numbers::pi;
constexpr int kCircleSides = 96;
// Sizes relative to the largest side of the section (1 once scaled).
constexpr double kStartSize = 0.16;    // h0 of the first mesh, at most
constexpr double kStartWall = 1.2;     // ... and at most this many times area / boundary
constexpr double kSmallestStart = 0.01;
constexpr double kRefine = 0.8;        // h0 of each next mesh
constexpr int kMaxMeshes = 6;
constexpr double kGradeRadius = 0.25;  // grading radius, at most
constexpr double kGradeWall = 1.8;     // ... and at most this many times area / boundary
constexpr double kGradePower = 0.7;
constexpr double kInterfaceGrade = 0.5;  // an interface corner's radius, of the outline's
constexpr double kReentrant = kPi * 190.0 / 180.0;
constexpr double kStraight = kPi * 10.0 / 180.0;  // an interface bent less is straight
// The work of a solve (SectTorsion.h): ordinary outlines stop well below the bound.
constexpr size_t kMaxVertices = kSectMeshMostVertices;

struct Loop {
  std::vector<SectPt> v;
  double w = 1.0;
  int region = 0;
};

// A corner to grade the mesh towards, and the radius of its grading.
struct Corner {
  double x, y, radius;
};

// Size field: h0 away from the singular corners, graded towards them.
struct SizeField {
  double h0 = kStartSize;
  std::vector<Corner> corners;
  double operator()(double x, double y) const {
    double q = 1;  // distance over radius, nearest corner
    for (const Corner& c : corners) {
      const double d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
      if (d2 < q * q * c.radius * c.radius) q = std::sqrt(d2) / c.radius;
    }
    return q < 1 ? h0 * std::pow(q, kGradePower) : h0;
  }
};

// The size criterion of the mesher with the size field in place of one bound.
class GradedCriteria : public CGAL::Delaunay_mesh_size_criteria_2<CDT> {
  using Base = CGAL::Delaunay_mesh_size_criteria_2<CDT>;

 public:
  explicit GradedCriteria(const SizeField* f) : Base(0.125, 1.0), field_(f) {}

  class Is_bad : public CGAL::Delaunay_mesh_criteria_2<CDT>::Is_bad {
    using Up = CGAL::Delaunay_mesh_criteria_2<CDT>::Is_bad;

   public:
    Is_bad(double bound, const K& traits, const SizeField* f) : Up(bound, traits), field_(f) {}
    CGAL::Mesh_2::Face_badness operator()(const Quality q) const {
      if (q.size() > 1) return CGAL::Mesh_2::IMPERATIVELY_BAD;
      return q.sine() < this->B ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
    }
    CGAL::Mesh_2::Face_badness operator()(const CDT::Face_handle& fh, Quality& q) const {
      const Point& a = fh->vertex(0)->point();
      const Point& b = fh->vertex(1)->point();
      const Point& c = fh->vertex(2)->point();
      double l[3] = {CGAL::to_double(CGAL::squared_distance(b, c)),
                     CGAL::to_double(CGAL::squared_distance(c, a)),
                     CGAL::to_double(CGAL::squared_distance(a, b))};
      std::sort(l, l + 3);
      const double h = (*field_)((a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3);
      q.second = l[2] / (h * h);
      if (q.size() > 1) {
        q.first = 1;
        return CGAL::Mesh_2::IMPERATIVELY_BAD;
      }
      const double area2 = 2 * CGAL::to_double(CGAL::area(a, b, c));
      q.first = area2 * area2 / (l[2] * l[1]);
      return q.sine() < this->B ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
    }

   private:
    const SizeField* field_;
  };

  Is_bad is_bad_object() const { return Is_bad(this->bound(), this->traits, field_); }

 private:
  const SizeField* field_;
};

using Mesher = CGAL::Delaunay_mesher_2<CDT, GradedCriteria>;

// Coordinates of the unit-scaled loops closer than this along an axis are one: sizes that
// meet in exact arithmetic (a web flush with the flange ends, a steel face on the
// concrete's) can come out of the size arithmetic a few units of the last place apart, and
// the mesher cannot resolve a sliver that thin (its circumcentres run off to infinity).
constexpr double kSameCoordinate = 1e-12;

// Each coordinate of the loops along one axis replaced by the least of those within
// kSameCoordinate of it in a chain.
void MergeCloseCoordinates(std::vector<Loop>& loops, int axis) {
  std::vector<double> at;
  for (const Loop& l : loops)
    for (const SectPt& p : l.v) at.push_back(p[axis]);
  std::sort(at.begin(), at.end());
  std::vector<double> merged(at.size());
  for (size_t i = 0; i < at.size(); ++i)
    merged[i] = i > 0 && at[i] - at[i - 1] <= kSameCoordinate ? merged[i - 1] : at[i];
  for (Loop& l : loops)
    for (SectPt& p : l.v) p[axis] = merged[std::lower_bound(at.begin(), at.end(), p[axis]) - at.begin()];
}

// The body's regions as polygons, scaled to a largest side of 1 about the centre of the
// material box of them all, coordinates that differ by rounding alone made one. False when
// the body has no extent or a modulus that is not positive.
bool Normalise(const SectBody& body, std::vector<Loop>& loops, std::vector<double>& moduli,
               double& scale, SectPt& centre) {
  SectBox b;
  for (const SectBodyPart& part : body) {
    if (!part.region || !(part.g > 0) || !std::isfinite(part.g)) return false;
    b.Add(part.region->Bounds());
    moduli.push_back(part.g);
  }
  if (!b.valid) return false;
  scale = std::max(b.Width(), b.Height());
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  const double cx = 0.5 * (b.minX + b.maxX), cy = 0.5 * (b.minY + b.maxY);
  centre = {cx, cy};
  // A regular polygon with the circle's area.
  const double t = 2 * kPi / kCircleSides;
  const double f = std::sqrt(t / std::sin(t));
  for (int region = 0; region < (int)body.size(); ++region) {
    const SectModel& m = *body[region].region;
    for (const SectPoly& p : m.polys) {
      Loop l{{}, p.w, region};
      for (const SectPt& q : p.v) {
        const SectPt r{(q[0] - cx) / scale, (q[1] - cy) / scale};
        if (!std::isfinite(r[0]) || !std::isfinite(r[1])) return false;
        if (l.v.empty() || r != l.v.back()) l.v.push_back(r);
      }
      while (l.v.size() > 1 && l.v.front() == l.v.back()) l.v.pop_back();
      if (l.v.size() >= 3) loops.push_back(std::move(l));
    }
    for (const SectCircle& c : m.circles) {
      if (!(c.r > 0)) continue;
      Loop l{{}, c.w, region};
      const double r = c.r * f / scale, x = (c.x - cx) / scale, y = (c.y - cy) / scale;
      for (int k = 0; k < kCircleSides; ++k)
        l.v.push_back({x + r * std::cos(k * t), y + r * std::sin(k * t)});
      loops.push_back(std::move(l));
    }
  }
  MergeCloseCoordinates(loops, 0);
  MergeCloseCoordinates(loops, 1);
  for (Loop& l : loops) {
    l.v.erase(std::unique(l.v.begin(), l.v.end()), l.v.end());
    while (l.v.size() > 1 && l.v.front() == l.v.back()) l.v.pop_back();
  }
  std::erase_if(loops, [](const Loop& l) { return l.v.size() < 3; });
  return !loops.empty();
}

// The shear modulus at a point: the sum over the regions whose weights add up to more
// than one half there (0 outside the body).
double ModulusAt(const std::vector<Loop>& loops, const std::vector<double>& moduli, double x,
                 double y) {
  std::vector<double> w(moduli.size(), 0.0);
  for (const Loop& l : loops)
    if (SectPolyContains(l.v, x, y)) w[l.region] += l.w;
  double g = 0;
  for (size_t r = 0; r < moduli.size(); ++r)
    if (w[r] > 0.5) g += moduli[r];
  return g;
}

// The corners where the solution is singular, to grade the mesh towards: re-entrant
// corners of the body's outline (interior angle over 190 degrees), and corners of an
// interface between two materials (one material's angle there bent more than 10
// degrees off straight), the latter over a shorter radius. Faces carry their modulus
// (0 outside).
std::vector<Corner> SingularCorners(const CDT& cdt, double radius) {
  std::vector<Corner> out;
  std::vector<std::pair<double, double>> angles;  // modulus, its angle at the vertex
  for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
    angles.clear();
    double inside = 0;
    bool outside = false;
    auto f = cdt.incident_faces(v), done = f;
    do {
      if (cdt.is_infinite(f) || !f->is_in_domain()) {
        outside = true;
        continue;
      }
      const int i = f->index(v);
      const Point& p = v->point();
      const Point& a = f->vertex(CDT::ccw(i))->point();
      const Point& b = f->vertex(CDT::cw(i))->point();
      const double ux = a.x() - p.x(), uy = a.y() - p.y(), wx = b.x() - p.x(),
                   wy = b.y() - p.y();
      const double angle = std::atan2(std::fabs(ux * wy - uy * wx), ux * wx + uy * wy);
      inside += angle;
      auto it = std::find_if(angles.begin(), angles.end(),
                             [&](const auto& e) { return e.first == f->info().g; });
      if (it == angles.end())
        angles.emplace_back(f->info().g, angle);
      else
        it->second += angle;
    } while (++f != done);
    const bool reentrant = outside && inside > kReentrant;
    bool bent = false;
    if (angles.size() > 1)
      for (const auto& e : angles) bent = bent || std::fabs(e.second - kPi) > kStraight;
    if (reentrant || bent)
      out.push_back(
          {v->point().x(), v->point().y(), reentrant ? radius : kInterfaceGrade * radius});
  }
  return out;
}

// The six-node triangles of the current mesh (the faces in the domain, with their moduli),
// and J of the unit-scaled region on them.
double SolveOnMesh(CDT& cdt, int* nodeCount) {
  std::vector<SectPt> xy;
  std::vector<SectTri6> tris;
  std::vector<CDT::Face_handle> faces;
  for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) v->info() = -1;
  for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
    f->info().tri = -1;
    if (!f->is_in_domain()) continue;
    SectTri6 t;
    for (int i = 0; i < 3; ++i) {
      const CDT::Vertex_handle v = f->vertex(i);
      if (v->info() < 0) {
        v->info() = (int)xy.size();
        xy.push_back({v->point().x(), v->point().y()});
      }
      t.n[i] = v->info();
    }
    t.g = f->info().g;
    f->info().tri = (int)tris.size();
    tris.push_back(t);
    faces.push_back(f);
  }
  // Edge e of a triangle (n[e] to n[e + 1]) lies opposite its corner e + 2; a neighbour
  // already numbered holds its midpoint.
  for (size_t k = 0; k < tris.size(); ++k) {
    SectTri6& t = tris[k];
    for (int e = 0; e < 3; ++e) {
      const CDT::Face_handle g = faces[k]->neighbor((e + 2) % 3);
      const int other = cdt.is_infinite(g) ? -1 : g->info().tri;
      if (other >= 0 && other < (int)k) {
        t.n[3 + e] = tris[other].n[3 + (g->index(faces[k]) + 1) % 3];
        continue;
      }
      const SectPt& a = xy[t.n[e]];
      const SectPt& b = xy[t.n[(e + 1) % 3]];
      t.n[3 + e] = (int)xy.size();
      xy.push_back({0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])});
    }
  }
  if (nodeCount) *nodeCount = (int)xy.size();
  if (tris.empty()) return 0;
  return SectWarpingJ(xy, tris);
}

// Gives each patch of finite faces that free edges join the modulus of the regions at the
// centroid of one of its faces, pass marking the faces done. The material can change only
// across an outline edge, and every outline edge is a constraint of the mesh, so each
// patch is of one material. Only faces in the domain when inDomain, and then a body of one
// material needs no look-up.
void MarkPatches(CDT& cdt, const std::vector<Loop>& loops, const std::vector<double>& moduli, int pass,
                 bool inDomain) {
  std::vector<CDT::Face_handle> stack;
  for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
    if ((inDomain && !f->is_in_domain()) || f->info().pass == pass) continue;
    double g = moduli[0];
    if (!inDomain || moduli.size() > 1) {
      const Point c = CGAL::centroid(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
      g = ModulusAt(loops, moduli, c.x(), c.y());
    }
    f->info() = FaceMaterial{g, pass, -1};
    stack.push_back(f);
    while (!stack.empty()) {
      const CDT::Face_handle h = stack.back();
      stack.pop_back();
      for (int i = 0; i < 3; ++i) {
        const CDT::Face_handle n = h->neighbor(i);
        if (cdt.is_infinite(n) || (inDomain && !n->is_in_domain()) || n->info().pass == pass ||
            h->is_constrained(i))
          continue;
        n->info() = FaceMaterial{g, pass, -1};
        stack.push_back(n);
      }
    }
  }
}

// The triangulation of the unit-scaled loops with its faces marked: in the domain where
// some region covers them, with the modulus of the regions there.
bool BuildDomain(const std::vector<Loop>& loops, const std::vector<double>& moduli, CDT& cdt) {
  for (const Loop& l : loops)
    for (size_t i = 0, n = l.v.size(); i < n; ++i) {
      const SectPt& a = l.v[i];
      const SectPt& b = l.v[(i + 1) % n];
      if (a != b) cdt.insert_constraint(Point(a[0], a[1]), Point(b[0], b[1]));
    }
  if (cdt.dimension() < 2) return false;
  for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
    f->info() = FaceMaterial{0, -1, -1};
    f->set_in_domain(false);
  }
  MarkPatches(cdt, loops, moduli, 0, false);
  bool any = false;
  for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
    f->set_in_domain(f->info().g > 0);
    any = any || f->info().g > 0;
  }
  return any;
}

struct Solver {
  std::vector<Loop> loops;
  std::vector<double> moduli;
  CDT cdt;
  SizeField field;
  GradedCriteria criteria{&field};
  Mesher mesher{cdt, criteria};
  bool ok = false;
  double wall = 1;  // area over boundary length: half the thickness of a thin wall
  int pass = 0;

  double radius = 0;  // of the grading at the singular corners

  // grade: the grading radius, or 0 for the body's own.
  Solver(std::vector<Loop> l, std::vector<double> g, double grade) : loops(std::move(l)), moduli(std::move(g)) {
    if (!BuildDomain(loops, moduli, cdt)) return;
    double area = 0, boundary = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
      if (!f->is_in_domain()) continue;
      area += CGAL::to_double(
          CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point()));
      for (int i = 0; i < 3; ++i) {
        const CDT::Face_handle g = f->neighbor(i);
        if (!cdt.is_infinite(g) && g->is_in_domain()) continue;
        boundary += std::sqrt(CGAL::to_double(CGAL::squared_distance(
            f->vertex(CDT::cw(i))->point(), f->vertex(CDT::ccw(i))->point())));
      }
    }
    if (!(area > 0) || !(boundary > 0)) return;
    wall = area / boundary;
    radius = grade > 0 ? grade : std::min(kGradeRadius, kGradeWall * wall);
    field.corners = SingularCorners(cdt, radius);
    mesher.init(true);
    ok = true;
  }

  // Gives every face of the refined mesh its modulus.
  void MarkMaterials() { MarkPatches(cdt, loops, moduli, ++pass, true); }

  // Refines to the size h0, or to the most vertices a mesh may have (full then), and
  // solves.
  double Solve(double h0, int* nodes, bool* full = nullptr, size_t most = kMaxVertices) {
    field.h0 = h0;
    mesher.set_criteria(GradedCriteria(&field));
    bool more = true;
    while (cdt.number_of_vertices() < most && (more = mesher.step_by_step_refine_mesh())) {
    }
    if (full) *full = more && cdt.number_of_vertices() >= most;
    MarkMaterials();
    return SolveOnMesh(cdt, nodes);
  }
};

// A solver of the body scaled to a largest side of 1, graded over its own radius or over
// grade (the body's lengths); null when the body has no region of positive area.
std::unique_ptr<Solver> MakeSolver(const SectBody& body, double& scale, double grade = 0) {
  std::vector<Loop> loops;
  std::vector<double> moduli;
  SectPt centre;
  if (!Normalise(body, loops, moduli, scale, centre)) return nullptr;
  auto s = std::make_unique<Solver>(std::move(loops), std::move(moduli), grade / scale);
  if (!s->ok) return nullptr;
  return s;
}

std::atomic<long> g_solves{0};

}  // namespace

double SectTorsionOnMesh(const SectBody& body, double h0, int* nodes) {
  if (nodes) *nodes = 0;
  double scale = 0;
  const std::unique_ptr<Solver> s = MakeSolver(body, scale);
  if (!s) return 0;
  const double J = s->Solve(h0, nodes, nullptr, SIZE_MAX);  // a study: as fine as asked
  return J * scale * scale * scale * scale;
}

double SectTorsionOnMesh(const SectModel& m, double h0, int* nodes) {
  return SectTorsionOnMesh(SectBody{{&m, 1.0}}, h0, nodes);
}

SectTorsionSolve SectTorsionSolveDrawn(const SectBody& body, double tol) {
  SectTorsionSolve r;
  double scale = 0;
  const std::unique_ptr<Solver> s = MakeSolver(body, scale);
  if (!s) return r;
  const double s4 = scale * scale * scale * scale;
  double h0 = std::max(kSmallestStart, std::min(kStartSize, kStartWall * s->wall)), last = 0;
  r.grade = s->radius * scale;
  for (int k = 0; k < kMaxMeshes; ++k, h0 *= kRefine) {
    bool full = false;
    const double J = s->Solve(h0, &r.nodes, &full) * s4;
    r.meshes = k + 1;
    r.J = J;
    r.size = h0 * scale;
    if (!(J > 0) || !std::isfinite(J)) {
      r.J = 0;
      return r;
    }
    if (full) break;  // no finer mesh within the bound of the work
    if (k > 0 && std::fabs(J - last) <= tol * J) {
      r.converged = true;
      break;
    }
    last = J;
  }
  return r;
}

SectTorsionSolve SectTorsionSolveLike(const SectBody& body, const SectTorsionSolve& like) {
  SectTorsionSolve r;
  double scale = 0;
  if (!(like.size > 0) || !(like.grade > 0)) return r;
  const std::unique_ptr<Solver> s = MakeSolver(body, scale, like.grade);
  if (!s) return r;
  bool full = false;
  const double J = s->Solve(like.size / scale, &r.nodes, &full) * scale * scale * scale * scale;
  r.meshes = 1;
  r.J = J > 0 && std::isfinite(J) ? J : 0;
  r.converged = like.converged && !full;
  r.size = like.size;
  r.grade = like.grade;
  return r;
}

std::vector<bool> SectEnclosedVoids(const SectBody& body, const std::vector<SectPt>& points) {
  std::vector<bool> enclosed(points.size(), false);
  std::vector<Loop> loops;
  std::vector<double> moduli;
  double scale = 0;
  SectPt centre;
  CDT cdt;
  if (!Normalise(body, loops, moduli, scale, centre) || !BuildDomain(loops, moduli, cdt)) return enclosed;
  std::vector<CDT::Face_handle> stack;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point p((points[i][0] - centre[0]) / scale, (points[i][1] - centre[1]) / scale);
    const CDT::Face_handle start = cdt.locate(p);
    if (cdt.is_infinite(start) || start->is_in_domain()) continue;
    // The void's faces, from the one holding the point; it is enclosed when none of them
    // borders the outside.
    const int pass = -2 - (int)i;  // marks this walk (passes of the solver are not negative)
    bool open = false;
    start->info().pass = pass;
    stack.assign(1, start);
    while (!stack.empty() && !open) {
      const CDT::Face_handle f = stack.back();
      stack.pop_back();
      for (int k = 0; k < 3 && !open; ++k) {
        const CDT::Face_handle n = f->neighbor(k);
        if (cdt.is_infinite(n)) open = true;
        else if (!n->is_in_domain() && n->info().pass != pass) {
          n->info().pass = pass;
          stack.push_back(n);
        }
      }
    }
    enclosed[i] = !open;
  }
  return enclosed;
}

SectTorsionSolve SectTorsionSolveUncached(const SectBody& body, double tol) {
  ++g_solves;
  SectTorsionSolve r;
  if (SectLongBodyJ(body, tol, r)) return r;
  return SectTorsionSolveDrawn(body, tol);
}

SectTorsionSolve SectTorsionSolveUncached(const SectModel& m, double tol) {
  return SectTorsionSolveUncached(SectBody{{&m, 1.0}}, tol);
}

namespace {

// The body's regions and moduli bit for bit.
std::string CacheKey(const SectBody& body) {
  std::vector<double> d;
  for (const SectBodyPart& part : body) {
    d.push_back(part.g);
    if (!part.region) continue;
    for (const SectPoly& p : part.region->polys) {
      d.push_back(p.w);
      d.push_back((double)p.v.size());
      for (const SectPt& q : p.v) {
        d.push_back(q[0]);
        d.push_back(q[1]);
      }
    }
    d.push_back(-1);
    for (const SectCircle& c : part.region->circles) {
      d.push_back(c.x);
      d.push_back(c.y);
      d.push_back(c.r);
      d.push_back(c.w);
    }
    d.push_back(-2);
  }
  std::string key(d.size() * sizeof(double), '\0');
  if (!d.empty()) std::memcpy(key.data(), d.data(), key.size());
  return key;
}

struct Cache {
  std::mutex lock;
  std::unordered_map<std::string, double> values;
  std::deque<std::string> order;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

constexpr size_t kCacheSize = 4096;

}  // namespace

double SectTorsionJ(const SectBody& body) {
  const std::string key = CacheKey(body);
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> g(c.lock);
    auto it = c.values.find(key);
    if (it != c.values.end()) return it->second;
  }
  const double J = SectTorsionSolveUncached(body).J;
  std::lock_guard<std::mutex> g(c.lock);
  if (c.values.emplace(key, J).second) {
    c.order.push_back(key);
    while (c.order.size() > kCacheSize) {
      c.values.erase(c.order.front());
      c.order.pop_front();
    }
  }
  return J;
}

double SectTorsionJ(const SectModel& m) { return SectTorsionJ(SectBody{{&m, 1.0}}); }

long SectTorsionSolveCount() { return g_solves.load(); }

void SectTorsionClearCache() {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> g(c.lock);
  c.values.clear();
  c.order.clear();
}
