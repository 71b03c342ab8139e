// Regions and properties of steel-reinforced concrete sections (rules in SectSrc.h).
#include "db/SectSrc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "db/CSectDB.h"
#include "db/CSectUtil.h"
#include "db/SectCheck.h"
#include "db/SectShapes.h"
#include "db/SectTorsion.h"

namespace {

constexpr double kPi = std::numbers::pi;

// An H of the given sizes count: the rolled profile the steel names, else the sharp H.
SectModel SteelH(const T_SECT_SECTBASE_D& base, int n) {
  SectModel m;
  if (CSectDB::RolledOutline("H", base, n, m)) return m;
  const double* s = base.dSize;
  return n == 4 ? SectShapeH(s[0], s[1], s[2], s[3], 0, 0, true)
                : SectShapeH(s[0], s[1], s[2], s[3], s[4], s[5], true);
}

// The steel part at the origin, its box (w, h) for centring, and its interior.
bool BuildSteel(const CString& steel, const T_SECT_SECTBASE_D& base, SectModel& m, double& w,
                double& h, SectModel& hole) {
  const double* s = base.dSize;
  hole = SectModel();
  if (steel == "B") {
    m = SectShapeBox(s[0], s[1], s[2], s[3], s[4], s[5], true);
    double x1, y1, x2, y2;
    SectBoxHole(s[0], s[1], s[2], s[3], s[4], s[5], x1, y1, x2, y2);
    hole.AddRect(x1, y1, x2, y2);
    hole.extra.J = SectRectTorsion(x2 - x1, y2 - y1);
    hole.extra.Asy = hole.extra.Asz = 5.0 / 6.0 * (x2 - x1) * (y2 - y1);
    w = s[1];
    h = s[0];
  } else if (steel == "P") {
    m = SectShapePipe(s[0], s[1]);
    const double d = s[0] - 2 * s[1];
    hole.AddCircle(s[0] / 2, s[0] / 2, d / 2);
    hole.extra.J = kPi * d * d * d * d / 32;
    hole.extra.Asy = hole.extra.Asz = 0.9 * kPi * d * d / 4;
    w = h = s[0];
  } else if (steel == "H") {
    m = SteelH(base, 6);
    w = s[1];
    h = s[0];
  } else if (steel == "CR") {
    m = SectShapeCross(s[0], s[1], s[2], s[3], true);
    w = s[1];
    h = s[0];
  } else if (steel == "H2T") {
    m = SteelH(base, 4);
    w = s[1];
    h = s[0];
  } else {
    return false;
  }
  return true;
}

// The two T's of "RH2T", lying on their sides with their stems on the web faces, centred
// on the H's mid-height. Each T: flange s[5] by s[7], stem (s[4] - s[7]) by s[6].
void AddSideTees(SectModel& m, const double* s, double W, double V) {
  const double xr = (W + s[2]) / 2, xl = (W - s[2]) / 2, yc = V / 2;
  const double f1 = yc - s[5] / 2, f2 = yc + s[5] / 2;  // flange
  const double t1 = yc - s[6] / 2, t2 = yc + s[6] / 2;  // stem
  const double xf = xr + s[4] - s[7], xg = xl - s[4] + s[7];
  m.AddPoly({{xr + s[4], f1}, {xf, f1}, {xf, t1}, {xr, t1}, {xr, t2}, {xf, t2}, {xf, f2},
             {xr + s[4], f2}});
  m.AddPoly({{xl - s[4], f2}, {xg, f2}, {xg, t2}, {xl, t2}, {xl, t1}, {xg, t1}, {xg, f1},
             {xl - s[4], f1}});
  const SectModel t = SectShapeT(s[4], s[5], s[6], s[7], true);
  m.extra.J += 2 * t.extra.J;
  m.extra.Asy += 2 * t.extra.Asz;  // lying on their sides
  m.extra.Asz += 2 * t.extra.Asy;
  // Joined: each stem end and the part of the web face it covers are inside.
  const double covered = std::min(s[6], s[0] - 2 * s[3]);
  m.extra.periOut += 2 * (t.extra.periOut - 2 * std::max(covered, 0.0));
}

}  // namespace

namespace {

// The steel and the concrete placed as drawn, with their formula properties but the
// concrete's torsion constant.
bool BuildParts(const T_SECT_SECTION_D& p, SectModel& steel, SectModel& concrete) {
  const CString code = p.strShape;
  const int idx = CSectUtil::GetShapeIndexFromNameSrc(code);
  if (idx < 0) return false;
  const CString steelCode = CSectUtil::GetShapeNameFromIndexSrcSteel(idx);
  const double* s = p.BaseA.dSize;
  const double* c = p.BaseB.dSize;
  double w = 0, h = 0;
  SectModel hole;
  if (!BuildSteel(steelCode, p.BaseA, steel, w, h, hole)) return false;

  const char kind = code[0];
  const bool closed = code.Right(1) == "C";
  concrete = SectModel();
  double W = 0, V = 0;
  if (kind == 'R') {
    W = c[1];
    V = c[0];
    concrete = SectShapeSolidRect(W, V);
  } else if (kind == 'C') {
    W = V = c[0];
    concrete = SectShapeSolidRound(W);
  }
  if (kind == 'R' || kind == 'C') {
    const double dx = (W - w) / 2, dy = (V - h) / 2;
    steel.Translate(dx, dy);
    hole.Translate(dx, dy);
  }
  if (steelCode == "H2T") AddSideTees(steel, s, W, V);

  if (kind == 'E') {
    concrete = hole;
    concrete.extra.periOut = steel.extra.periOut;
    return true;
  }
  // The outline less the steel's material; an open shape also loses the interior.
  const double grossArea = kind == 'R' ? W * V : kPi * W * W / 4;
  SectModel cut;
  for (const SectPoly& q : steel.polys) cut.polys.push_back(q);
  for (const SectCircle& q : steel.circles) cut.circles.push_back(q);
  concrete.Append(cut, -1.0);
  if (!closed && (!hole.polys.empty() || !hole.circles.empty())) {
    SectModel voidPart;
    voidPart.polys = hole.polys;
    voidPart.circles = hole.circles;
    concrete.Append(voidPart, -1.0);
    concrete.extra.periIn = steel.extra.periIn;
  }
  const double net = SectGeomArea(concrete);
  const double share = grossArea > 0 ? net / grossArea : 0.0;
  concrete.extra.Asy *= share;
  concrete.extra.Asz *= share;
  return true;
}

// The thicknesses among an SRC steel part's sizes, by its shape (a second flange of 0
// is the first's).
const std::vector<int>& SteelThicknesses(const CString& steel) {
  static const std::vector<int> kBox = {2, 3, 5}, kPipe = {1}, kCross = {2, 3}, kH2T = {2, 3, 6, 7}, kNone;
  if (steel == "B" || steel == "H") return kBox;
  if (steel == "P") return kPipe;
  if (steel == "CR") return kCross;
  if (steel == "H2T") return kH2T;
  return kNone;
}

// The smaller side of the section: the encasement's, or the steel's where it has none (a
// section far longer than wide is a long stretch of the mesh, SectLongStretch.h).
double Scale(const T_SECT_SECTION_D& p, const SectModel& steel) {
  const char kind = p.strShape[0];
  if (kind == 'R') return std::min(p.BaseB.dSize[0], p.BaseB.dSize[1]);
  if (kind == 'C') return p.BaseB.dSize[0];
  const SectBox b = steel.Bounds();
  return std::min(b.Width(), b.Height());
}

// The regions the mesh twists (rules in SectSrc.h): the steel with its plates no thinner
// than the scale over kSrcMeshThin, else its box; share, the steel's area over that of the
// steel drawn. False when every plate is thick enough: the parts stand as they are.
bool MeshRegions(const T_SECT_SECTION_D& p, const SectModel& steel, SectModel& drawnSteel, SectModel& drawnConcrete,
                 double& share) {
  const CString steelCode = CSectUtil::GetShapeNameFromIndexSrcSteel(CSectUtil::GetShapeIndexFromNameSrc(p.strShape));
  const double least = Scale(p, steel) / kSrcMeshThin;
  T_SECT_SECTION_D drawn = p;
  double* s = drawn.BaseA.dSize;
  bool thickened = false;
  for (int i : SteelThicknesses(steelCode)) {
    if (s[i] == 0 && i == 5) continue;  // the first flange's, thickened with it
    if (s[i] < least) {
      s[i] = least;
      thickened = true;
    }
  }
  if (!thickened) return false;
  drawn.BaseA.strDBName.Empty();  // drawn sharp: no rolled profile has these sizes
  if (!(SectCheckSrc(drawn) && BuildParts(drawn, drawnSteel, drawnConcrete))) {
    // Too small to be drawn with its plates: the steel's box, no thinner than the least.
    const SectBox b = steel.Bounds();
    const double w = std::max(b.Width(), least), h = std::max(b.Height(), least);
    const double cx = 0.5 * (b.minX + b.maxX), cy = 0.5 * (b.minY + b.maxY);
    drawnSteel = SectModel();
    drawnSteel.AddRect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    const char kind = p.strShape[0];
    const double* c = p.BaseB.dSize;
    drawnConcrete = kind == 'R' ? SectShapeSolidRect(c[1], c[0]) : SectShapeSolidRound(c[0]);
    if (kind == 'E') return false;  // a filled steel shape is the steel's own: never so small
    drawnConcrete.Append(drawnSteel, -1.0);
  }
  const double drawnArea = SectGeomArea(drawnSteel);
  share = drawnArea > 0 ? SectGeomArea(steel) / drawnArea : 1.0;
  return true;
}

}  // namespace

bool SectBuildSrc(const T_SECT_SECTION_D& p, SectModel& steel, SectModel& concrete) {
  if (!BuildParts(p, steel, concrete)) return false;
  // The concrete around (and in) the steel twists as one region of its own ("E": an
  // exact rectangle or circle).
  if (p.strShape[0] == 'E') return true;
  SectModel drawnSteel, drawnConcrete;
  double share = 1;
  concrete.extra.J = MeshRegions(p, steel, drawnSteel, drawnConcrete, share) ? SectTorsionJ(drawnConcrete)
                                                                             : SectTorsionJ(concrete);
  return true;
}

bool SectCalcSrc(T_SECT_SECTION_D& p) {
  SectModel steel, concrete;
  if (!SectBuildSrc(p, steel, concrete)) return false;
  const double gsgc = p.dEsEc * (1 + p.dPc) / (1 + p.dPs);
  if (!(gsgc > 0) || !std::isfinite(gsgc)) return false;
  const bool toConcrete = p.iSrcConv == 2;
  const double ws = toConcrete ? p.dEsEc : 1.0, wc = toConcrete ? 1.0 : 1.0 / p.dEsEc;
  SectModel whole;
  whole.Append(steel, ws);
  whole.Append(concrete, wc);
  // One bonded body, in the modulus of the material the section is converted to; steel
  // drawn thicker than it is shares its modulus with the concrete it covers.
  const double gs = toConcrete ? gsgc : 1.0, gc = toConcrete ? 1.0 : 1.0 / gsgc;
  SectModel drawnSteel, drawnConcrete;
  double share = 1;
  if (MeshRegions(p, steel, drawnSteel, drawnConcrete, share)) {
    const SectBody body = {{&drawnSteel, gc + (gs - gc) * share}, {&drawnConcrete, gc}};
    whole.extra.J = SectTorsionJ(body);
  } else {
    const SectBody body = {{&steel, gs}, {&concrete, gc}};
    whole.extra.J = SectTorsionJ(body);
  }
  if (!SectFillBase(steel, p.BaseA) || !SectFillBase(concrete, p.BaseB) ||
      !SectFillProps(whole, p.Stiff, p.Design))
    return false;
  CSectDB::ApplyPublished(CSectUtil::GetSteelShapeFromSRCShape(p.strShape), p.BaseA);
  const double as = p.BaseA.Stiff.Area, ac = p.BaseB.Stiff.Area;
  if (p.dDsDc > 0)
    p.Stiff.AreaAux = toConcrete ? ac + as * p.dDsDc : as + ac / p.dDsDc;
  return true;
}
