// Thin-walled torsion constants of shapes too slender for the mesh (rules in SectThinWalled.h).
#include "db/SectThinWalled.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "db/SectGeom.h"
#include "db/SectShapes.h"
#include "db/SectTorsion.h"

namespace {

using Tees = std::vector<std::pair<double, double>>;

double PlateJ(const SectPlate& p) {
  if (!(p.b > 0) || !(p.t > 0)) return 0;
  switch (p.freeEnds) {
    case 2: return SectRectTorsion(p.b, p.t);
    case 1: return SectRectTorsion(2 * p.b, p.t) / 2;
    default: return p.b * p.t * p.t * p.t / 3;
  }
}

// A T joint's own stiffness: stem s ending in the face of run r.
double TeeJ(double s, double r) {
  if (!(s > 0) || !(r > 0)) return 0;
  if (s < 0.5 * r) {
    const double q = s / (0.5 * r);
    return TeeJ(0.5 * r, r) * q * q * q * q;
  }
  const double D = (r * r + s * s / 4) / r;
  return 0.15 * (s / r) * D * D * D * D;
}

bool AnySlender(const std::vector<SectPlate>& plates) {
  for (const SectPlate& p : plates)
    if (SectTooSlender(p.b, p.t)) return true;
  return false;
}

// A flange of width B and thickness tf meeting the web (tw) of a flanged shape: the
// thicker runs through the joint. An H's flange lies across the web (a T or cross joint),
// a channel's ends at it (a corner). The web's length and free ends follow.
void AddFlange(double B, double tf, double tw, bool channel, double& webLength, int& webFree,
               std::vector<SectPlate>& plates, Tees& tees) {
  if (!(B > 0) || !(tf > 0)) return;
  if (tw <= tf) {  // the flange runs through; the web ends in it
    plates.push_back({B, tf, 2});
    --webFree;
    if (!channel) tees.push_back({tw, tf});
    return;
  }
  webLength += tf;  // the web runs through; the flange ends in it
  if (channel) {
    plates.push_back({B - tw, tf, 1});
  } else {
    plates.push_back({(B - tw) / 2, tf, 1});
    plates.push_back({(B - tw) / 2, tf, 1});
    tees.push_back({tf, tw});
  }
}

bool Flanged(double H, double B1, double tw, double tf1, double B2, double tf2, bool channel, bool second,
             double& J) {
  std::vector<SectPlate> plates;
  Tees tees;
  double web = H - tf1 - (second ? tf2 : 0);
  int webFree = 2;
  AddFlange(B1, tf1, tw, channel, web, webFree, plates, tees);
  if (second) AddFlange(B2, tf2, tw, channel, web, webFree, plates, tees);
  plates.push_back({web, tw, webFree});
  if (!AnySlender(plates)) return false;
  J = SectPlatesJ(plates, tees);
  return true;
}

}  // namespace

double SectPlatesJ(const std::vector<SectPlate>& plates, const std::vector<std::pair<double, double>>& tees) {
  double J = 0;
  for (const SectPlate& p : plates) J += PlateJ(p);
  for (const auto& [s, r] : tees) J += TeeJ(s, r);
  return J;
}

bool SectFlangedThinJ(double H, double B1, double tw, double tf1, double B2, double tf2, bool channel,
                      double& J) {
  if (B2 == 0) B2 = B1;
  if (tf2 == 0) tf2 = tf1;
  return Flanged(H, B1, tw, tf1, B2, tf2, channel, true, J);
}

bool SectTeeThinJ(double H, double B, double tw, double tf, double& J) {
  return Flanged(H, B, tw, tf, 0, 0, false, false, J);
}

bool SectAngleThinJ(double H, double B, double tw, double tf, double& J) {
  // The thicker leg runs through the corner (the vertical one at equal thickness).
  const std::vector<SectPlate> plates = tw >= tf ? std::vector<SectPlate>{{H, tw, 2}, {B - tw, tf, 1}}
                                                 : std::vector<SectPlate>{{B, tf, 2}, {H - tf, tw, 1}};
  if (!AnySlender(plates)) return false;
  J = SectPlatesJ(plates, {});
  return true;
}

bool SectCrossThinJ(double H, double B, double tw, double tf, double& J) {
  // The thicker bar runs through; the other's two halves end in it.
  const bool web = tw >= tf;
  const double half = web ? (B - tw) / 2 : (H - tf) / 2;
  const std::vector<SectPlate> plates = {web ? SectPlate{H, tw, 2} : SectPlate{B, tf, 2},
                                         {half, web ? tf : tw, 1}, {half, web ? tf : tw, 1}};
  if (!AnySlender(plates)) return false;
  J = SectPlatesJ(plates, {web ? std::make_pair(tf, tw) : std::make_pair(tw, tf)});
  return true;
}

namespace {

// One wall of the box's cell, as drawn for the mesh: its rectangle and its modulus.
struct Wall {
  SectModel region;
  double g = 1;
};

// A wall of thickness t along one axis, centred on c across it, from a to b along it:
// thickened to the box's smaller side over kSectMeshSlender when too slender, its modulus
// scaled so.
Wall MakeWall(bool horizontal, double c, double t, double a, double b, double side) {
  const double drawn = SectTooSlender(side, t) ? side / kSectMeshSlender : t;
  Wall w;
  w.g = t / drawn;
  if (horizontal) w.region.AddRect(a, c - drawn / 2, b, c + drawn / 2);
  else w.region.AddRect(c - drawn / 2, a, c + drawn / 2, b);
  return w;
}

// The half thickness a wall is drawn with.
double DrawnHalf(double t, double side) { return (SectTooSlender(side, t) ? side / kSectMeshSlender : t) / 2; }

}  // namespace

bool SectBoxSlenderJ(double H, double B, double tw, double tf1, double C, double tf2, double bredt, double& J) {
  // A wall is slender against the box's smaller side: one only long (a box far taller
  // than wide) is a long stretch of the mesh (SectLongStretch.h), not a thin wall.
  const double side = std::min(H, B);
  const bool flange1 = SectTooSlender(side, tf1), flange2 = SectTooSlender(side, tf2);
  const bool webs = SectTooSlender(side, tw);
  if (!flange1 && !flange2 && !webs) return false;
  if (flange1 && flange2 && webs) {
    J = bredt;
    return true;
  }
  // Centre lines: flanges at y1, y2; webs at x1, x2.
  const double y1 = tf1 / 2, y2 = H - tf2 / 2, x1 = (B - C) / 2, x2 = (B + C) / 2;
  const double h1 = DrawnHalf(tf1, side), h2 = DrawnHalf(tf2, side), hw = DrawnHalf(tw, side);
  const double left = std::min(0.0, x1 - hw), right = std::max(B, x2 + hw);
  std::vector<Wall> walls;
  if (tw <= std::max(tf1, tf2)) {  // the flanges run through the corners
    walls.push_back(MakeWall(true, y1, tf1, left, right, side));
    walls.push_back(MakeWall(true, y2, tf2, left, right, side));
    walls.push_back(MakeWall(false, x1, tw, y1 + h1, y2 - h2, side));
    walls.push_back(MakeWall(false, x2, tw, y1 + h1, y2 - h2, side));
  } else {  // the webs run through; the flanges lie between and beside them
    const double top = std::min(0.0, y1 - h1), bottom = std::max(H, y2 + h2);
    walls.push_back(MakeWall(false, x1, tw, top, bottom, side));
    walls.push_back(MakeWall(false, x2, tw, top, bottom, side));
    const double pieces[3][2] = {{left, x1 - hw}, {x1 + hw, x2 - hw}, {x2 + hw, right}};
    for (const auto& p : pieces) {
      if (!(p[1] > p[0])) continue;
      walls.push_back(MakeWall(true, y1, tf1, p[0], p[1], side));
      walls.push_back(MakeWall(true, y2, tf2, p[0], p[1], side));
    }
  }
  SectBody body;
  for (const Wall& w : walls) body.push_back({&w.region, w.g});
  J = SectTorsionJ(body);
  return true;
}
