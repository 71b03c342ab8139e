// Long uniform stretches of a body drawn short (rules in SectLongStretch.h).
#include "db/SectLongStretch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "db/SectTorsion.h"

namespace {

struct Stretch {
  double a = 0, b = 0;  // along the long axis
};

// Coordinate k (0: x, 1: y) of the long axis.
int LongAxis(const SectBox& box) { return box.Width() >= box.Height() ? 0 : 1; }

// Whether an edge from p to q spans the stretch without turning in it: it runs along the
// axis, or lies wholly on one side.
bool EdgeKeepsStretch(const SectPt& p, const SectPt& q, int k, const Stretch& s, double across) {
  const double lo = std::min(p[k], q[k]), hi = std::max(p[k], q[k]);
  if (hi <= s.a || lo >= s.b) return true;
  return std::fabs(p[1 - k] - q[1 - k]) <= 1e-12 * across;
}

bool Uniform(const std::vector<SectBodyPart>& body, int k, const Stretch& s, double across) {
  for (const SectBodyPart& part : body) {
    for (const SectPoly& poly : part.region->polys)
      for (size_t i = 0, n = poly.v.size(); i < n; ++i)
        if (!EdgeKeepsStretch(poly.v[i], poly.v[(i + 1) % n], k, s, across)) return false;
  }
  return true;
}

// One drawing of the body: its regions, with the moduli of the body's parts.
struct SectStretchDrawing {
  std::vector<SectModel> regions;
  std::vector<double> g;
};

// How a coordinate along the axis is drawn.
struct Along {
  int k = 0;
  std::vector<Stretch> stretches;
  double origin = 0;  // the body's start
  double grid = 0;    // drawn coordinates are multiples of it from the origin
};

// Where a coordinate along the axis moves when each stretch is drawn with its length,
// from the origin, on the grid: coordinates far out (a million widths) carry rounding
// that, a coordinate at a time, would set points meant to coincide a few units of the
// last place apart; close to the origin the mesh would take them for an edge to resolve.
double Moved(double c, const Along& along, const std::vector<double>& drawn) {
  double at = 0, from = along.origin;  // the drawn start of the piece holding c, and its start
  for (size_t i = 0; i < along.stretches.size() && c >= along.stretches[i].b; ++i) {
    at += (along.stretches[i].a - from) + drawn[i];
    from = along.stretches[i].b;
  }
  return std::round((at + (c - from)) / along.grid) * along.grid;
}

SectStretchDrawing Draw(const std::vector<SectBodyPart>& body, const Along& along, const std::vector<double>& drawn) {
  const int k = along.k;
  SectStretchDrawing d;
  for (const SectBodyPart& part : body) {
    SectModel m = *part.region;
    for (SectPoly& poly : m.polys)
      for (SectPt& p : poly.v) p[k] = Moved(p[k], along, drawn);
    for (SectCircle& c : m.circles) (k == 0 ? c.x : c.y) = Moved(k == 0 ? c.x : c.y, along, drawn);
    d.regions.push_back(std::move(m));
    d.g.push_back(part.g);
  }
  return d;
}

// The level across of an edge along the stretch, or false when the edge does not span it.
bool LevelAlong(const SectPt& p, const SectPt& q, int k, const Stretch& s, double& level) {
  if (std::min(p[k], q[k]) > s.a || std::max(p[k], q[k]) < s.b) return false;
  level = 0.5 * (p[1 - k] + q[1 - k]);
  return true;
}

// The shear modulus at a point: the sum over the body's parts whose weights add up to more
// than one half there (the rule of the torsion solution's regions).
double LayerModulus(const std::vector<SectBodyPart>& body, const SectPt& at) {
  double g = 0;
  for (const SectBodyPart& part : body) {
    double w = 0;
    for (const SectPoly& poly : part.region->polys)
      if (SectPolyContains(poly.v, at[0], at[1])) w += poly.w;
    for (const SectCircle& c : part.region->circles)
      if (std::hypot(at[0] - c.x, at[1] - c.y) < c.r) w += c.w;
    if (w > 0.5) g += part.g;
  }
  return g;
}

// The layers of the body across a stretch, between the levels of the edges along it.
std::vector<SectStretchLayer> Across(const std::vector<SectBodyPart>& body, int k, const Stretch& s, double across) {
  std::vector<double> levels;
  for (const SectBodyPart& part : body)
    for (const SectPoly& poly : part.region->polys)
      for (size_t i = 0, n = poly.v.size(); i < n; ++i) {
        double level = 0;
        if (LevelAlong(poly.v[i], poly.v[(i + 1) % n], k, s, level)) levels.push_back(level);
      }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end(),
                           [&](double x, double y) { return y - x <= 1e-12 * across; }),
               levels.end());
  std::vector<SectStretchLayer> layers;
  const double along = 0.5 * (s.a + s.b);
  for (size_t i = 1; i < levels.size(); ++i) {
    SectPt at;
    at[k] = along;
    at[1 - k] = 0.5 * (levels[i - 1] + levels[i]);
    layers.push_back({levels[i - 1], levels[i], LayerModulus(body, at)});
  }
  return layers;
}

// The runs of material across a stretch: the first and last layer of each.
std::vector<std::pair<size_t, size_t>> Runs(const std::vector<SectStretchLayer>& layers) {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!(layers[i].g > 0)) continue;
    if (!runs.empty() && runs.back().second + 1 == i) runs.back().second = i;
    else runs.push_back({i, i});
  }
  return runs;
}

// What a cell crossing a stretch adds to J beyond its per-length value a (cells closed) over
// the length: g / (L + l), from u(S) = J(S) - a S at S = s, 1.5 s and 2 s, u = c + g / (S + l)
// (l from the ratio of the differences, then g). Between its ends and the walls along it,
// the weaker the ends the larger l: while the stretch is much shorter than l the cell has
// yet to close, and J grows by the open per-length value, a - gap (the runs apart); where
// the drawings show no bend (l past any length they tell apart) u's slope is taken as it
// is, within [-gap, 0].
struct CellTerm {
  double g = 0, l = 0;
  double slope = 0;  // no bend: J's slope less a
  bool bent = false;

  CellTerm(double s, double u0, double u1, double u2, double gap) {
    if (!(u0 != u2) || !std::isfinite(u0 - u2)) return;
    const double q = (u0 - u1) / (u0 - u2);  // (2 s + l) / (2 (1.5 s + l)), in (1/2, 2/3] for l >= 0
    if (q > 0.5 && std::isfinite(q)) {
      l = std::max(0.0, s * (1 - 1.5 * q) / (q - 0.5));
      g = (u0 - u2) / (1 / (s + l) - 1 / (2 * s + l));
      bent = std::isfinite(g) && std::isfinite(l);
      if (bent) return;
    }
    slope = std::clamp((u2 - u0) / s, -gap, 0.0);
  }
  // The term at length L, less its value at s.
  double At(double L, double s) const { return bent ? g * (1 / (L + l) - 1 / (s + l)) : slope * (L - s); }
};

struct DrawnBody {
  SectStretchDrawing drawing;
  std::vector<SectBodyPart> body;
  explicit DrawnBody(SectStretchDrawing d) : drawing(std::move(d)) {
    for (size_t i = 0; i < drawing.regions.size(); ++i) body.push_back({&drawing.regions[i], drawing.g[i]});
  }
};

}  // namespace

double SectStretchPerLength(const std::vector<SectStretchLayer>& layers, const std::vector<bool>& cell) {
  const std::vector<std::pair<size_t, size_t>> runs = Runs(layers);
  double J = 0;
  for (size_t r = 0; r < runs.size();) {
    size_t e = r;  // runs r to e are one: the voids between them are cells
    while (e + 1 < runs.size() && e < cell.size() && cell[e]) ++e;
    const size_t first = runs[r].first, last = runs[e].second;
    const double ref = layers[first].a;  // moments about it, then about the centroid
    double s0 = 0, s1 = 0;
    for (size_t i = first; i <= last; ++i) {
      const SectStretchLayer& y = layers[i];
      s0 += y.g * (y.b - y.a);
      s1 += y.g * (y.b - y.a) * (0.5 * (y.a + y.b) - ref);
    }
    if (s0 > 0) {
      const double c = ref + s1 / s0;
      for (size_t i = first; i <= last; ++i) {
        const SectStretchLayer& y = layers[i];
        J += 4 * y.g * ((y.b - c) * (y.b - c) * (y.b - c) - (y.a - c) * (y.a - c) * (y.a - c)) / 3;
      }
    }
    r = e + 1;
  }
  return J;
}

bool SectLongBodyJ(const std::vector<SectBodyPart>& body, double tol, SectTorsionSolve& r) {
  SectBox box;
  for (const SectBodyPart& part : body) {
    if (!part.region) return false;
    box.Add(part.region->Bounds());
  }
  if (!box.valid) return false;
  const int k = LongAxis(box);
  const double across = k == 0 ? box.Height() : box.Width();
  if (!(across > 0) || !std::isfinite(across)) return false;
  // Every place along the axis where an outline turns.
  std::vector<double> turns;
  for (const SectBodyPart& part : body) {
    for (const SectPoly& poly : part.region->polys)
      for (const SectPt& p : poly.v) turns.push_back(p[k]);
    for (const SectCircle& c : part.region->circles) {
      const double at = k == 0 ? c.x : c.y;
      turns.push_back(at - c.r);
      turns.push_back(at + c.r);
    }
  }
  std::sort(turns.begin(), turns.end());
  std::vector<Stretch> stretches;
  for (size_t i = 1; i < turns.size(); ++i) {
    const Stretch s{turns[i - 1], turns[i]};
    if (s.b - s.a > kSectLongStretch * across && Uniform(body, k, s, across)) stretches.push_back(s);
  }
  if (stretches.empty()) return false;
  std::sort(stretches.begin(), stretches.end(),
            [](const Stretch& x, const Stretch& y) { return x.b - x.a > y.b - y.a; });
  if (stretches.size() > (size_t)kSectMostStretches) stretches.resize(kSectMostStretches);
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& x, const Stretch& y) { return x.a < y.a; });
  Along along;
  along.k = k;
  along.stretches = stretches;
  along.origin = turns.front();
  along.grid = std::max(1e-7 * across, 1e-13 * std::max(std::fabs(turns.front()), std::fabs(turns.back())));
  const size_t n = stretches.size();

  // Each stretch's layers across, and a point of each void between its runs of material,
  // in a drawing of the body with the stretches short: whether the body closes round it.
  std::vector<double> drawn(n, kSectStretchShort * across);
  std::vector<std::vector<SectStretchLayer>> layers(n);
  std::vector<SectPt> voids;
  std::vector<size_t> firstVoid(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    layers[i] = Across(body, k, stretches[i], across);
    const std::vector<std::pair<size_t, size_t>> runs = Runs(layers[i]);
    for (size_t v = 1; v < runs.size(); ++v) {
      SectPt at;
      at[k] = Moved(stretches[i].a, along, drawn) + 0.5 * drawn[i];
      at[1 - k] = 0.5 * (layers[i][runs[v - 1].second].b + layers[i][runs[v].first].a);
      voids.push_back(at);
    }
    firstVoid[i + 1] = voids.size();
  }
  std::vector<bool> cells;
  if (!voids.empty()) cells = SectEnclosedVoids(DrawnBody(Draw(body, along, drawn)).body, voids);
  std::vector<double> perLength(n);
  std::vector<bool> hollow(n, false);
  for (size_t i = 0; i < n; ++i) {
    const std::vector<bool> cell(cells.begin() + firstVoid[i], cells.begin() + firstVoid[i + 1]);
    perLength[i] = SectStretchPerLength(layers[i], cell);
    hollow[i] = std::find(cell.begin(), cell.end(), true) != cell.end();
    if (hollow[i]) drawn[i] = kSectCellShort * across;
  }

  // The first drawing converged; the longer ones on a mesh as fine as its finest, their
  // ends meshed alike.
  SectTorsionSolve first;
  auto solve = [&](const std::vector<double>& lengths, double& J) {
    const DrawnBody d(Draw(body, along, lengths));
    const SectTorsionSolve one = first.meshes ? SectTorsionSolveLike(d.body, first) : SectTorsionSolveDrawn(d.body, tol);
    if (!first.meshes) {
      first = one;
      r = one;
    } else {
      r.meshes += one.meshes;
      r.nodes = std::max(r.nodes, one.nodes);
      r.converged = r.converged && one.converged;
    }
    J = one.J;
    return J > 0;
  };
  double J0 = 0;
  if (!solve(drawn, J0)) {
    r.J = 0;
    return true;
  }
  double J = J0;
  for (size_t i = 0; i < n; ++i) {
    const double a = perLength[i], s = drawn[i], L = stretches[i].b - stretches[i].a;
    J += a * (L - s);
    if (!hollow[i]) continue;
    std::vector<double> longer = drawn;
    double J1 = 0, J2 = 0;
    longer[i] = 1.5 * s;
    const bool ok1 = solve(longer, J1);
    longer[i] = 2 * s;
    if (!ok1 || !solve(longer, J2)) {
      r.J = 0;
      return true;
    }
    const double gap = a - SectStretchPerLength(layers[i], {});
    J += CellTerm(s, J0 - a * s, J1 - 1.5 * a * s, J2 - 2 * a * s, gap).At(L, s);
  }
  r.J = J > 0 && std::isfinite(J) ? J : 0;
  return true;
}
