// Long uniform stretches of a body drawn short (rules in SectLongStretch.h).
#include "db/SectLongStretch.h"

#include <algorithm>
#include <cmath>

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

// Whether a void crosses the stretch: a hole of a region (a polygon of negative weight)
// spans it, so a cell's stress constant is set round its whole length.
bool Hollow(const std::vector<SectBodyPart>& body, int k, const Stretch& s) {
  for (const SectBodyPart& part : body)
    for (const SectPoly& poly : part.region->polys) {
      if (poly.w >= 0 || poly.v.empty()) continue;
      double lo = poly.v[0][k], hi = lo;
      for (const SectPt& p : poly.v) lo = std::min(lo, p[k]), hi = std::max(hi, p[k]);
      if (lo <= s.a && hi >= s.b) return true;
    }
  return false;
}

bool Uniform(const std::vector<SectBodyPart>& body, int k, const Stretch& s, double across) {
  for (const SectBodyPart& part : body) {
    for (const SectPoly& poly : part.region->polys)
      for (size_t i = 0, n = poly.v.size(); i < n; ++i)
        if (!EdgeKeepsStretch(poly.v[i], poly.v[(i + 1) % n], k, s, across)) return false;
  }
  return true;
}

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

}  // namespace

bool SectLongStretches(const std::vector<SectBodyPart>& body, std::vector<double>& lengths,
                       std::vector<bool>& hollow, std::vector<SectStretchDrawing>& drawings,
                       double& shortLength) {
  SectBox box;
  for (const SectBodyPart& part : body)
    if (part.region) box.Add(part.region->Bounds());
  if (!box.valid) return false;
  const int k = LongAxis(box);
  const double across = k == 0 ? box.Height() : box.Width();
  if (!(across > 0) || !std::isfinite(across)) return false;
  // Every place along the axis where an outline turns.
  std::vector<double> turns;
  for (const SectBodyPart& part : body) {
    if (!part.region) return false;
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
  shortLength = kSectStretchShort * across;
  lengths.clear();
  hollow.clear();
  drawings.clear();
  std::vector<double> drawn(stretches.size(), shortLength);
  drawings.push_back(Draw(body, along, drawn));
  for (size_t i = 0; i < stretches.size(); ++i) {
    lengths.push_back(stretches[i].b - stretches[i].a);
    hollow.push_back(Hollow(body, k, stretches[i]));
    for (double f : {2.0, 4.0}) {
      if (f == 4.0 && !hollow.back()) break;
      drawn[i] = f * shortLength;
      drawings.push_back(Draw(body, along, drawn));
    }
    drawn[i] = shortLength;
  }
  return true;
}
