// Regions and formula properties of the regular section shapes.
#include "db/SectShapes.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "db/SectThinWalled.h"
#include "db/SectTorsion.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSlender = 10;  // a plate at least this many thicknesses wide is thin

// Thin-walled torsion constant of one plate.
double PlateJ(double len, double t) {
  // A plate with no positive length or thickness adds nothing, so a web whose clear height H - tf1
  // - tf2 is not positive drops out. Example: len 0.2, t 0.01 gives 0.2 × 1e-6 / 3 ≈ 6.67e-8.
  if (len <= 0 || t <= 0) return 0;
  return len * t * t * t / 3;
}

struct Plate {
  double width, t;
};

// Whether a steel shape's plates (width by thickness, as the sizes give them) are all
// slender enough for the thin-walled torsion formulas.
bool ThinWalled(bool steel, std::initializer_list<Plate> plates) {
  // A concrete shape is never thin-walled here, so it goes on to the closed forms or the mesh.
  if (!steel) return false;
  // A plate with no thickness is skipped and cannot veto; one narrower than ten thicknesses does.
  // Example: 0.2 by 0.025 fails, since 0.2 < 0.25.
  for (const Plate& p : plates)
    if (p.t > 0 && p.width < kSlender * p.t) return false;
  return true;
}

}  // namespace

double SectRectTorsion(double a, double b) {
  // A non-positive side gives 0. The swap then makes a the longer side, which the series needs.
  if (a <= 0 || b <= 0) return 0;
  if (a < b) std::swap(a, b);
  // sum over odd n of tanh(x) / n^5 = sum (tanh(x) - 1) / n^5 + (31/32) zeta(5)
  double s = 31.0 / 32.0 * 1.0369277551433699263;
  // tanh(x) - 1 falls off about as -2 e^(-2x), and x grows with n, so only a few terms pass the
  // 1e-19 cutoff. For a very long rectangle the first term is already 0 and the loop stops at
  // once.
  for (int n = 1; n < 100000; n += 2) {
    const double x = n * kPi * a / (2 * b);
    const double term = (std::tanh(x) - 1.0) / std::pow((double)n, 5);
    s += term;
    if (std::fabs(term) < 1e-19) break;
  }
  // Example, a square a = b = 1: s ≈ 1.004524 - 0.082848 = 0.921676 and 192 / pi^5 ≈ 0.627410. So
  // J ≈ (1 - 0.578268) / 3 ≈ 0.14058.
  return a * b * b * b / 3.0 * (1.0 - 192.0 / std::pow(kPi, 5) * (b / a) * s);
}

SectModel SectShapeAngle(double H, double B, double tw, double tf, bool openLeft, bool steel) {
  SectModel m;
  // With openLeft the vertical leg sits at x B - tw..B, else at 0..tw. The horizontal leg is y
  // 0..tf in both cases.
  if (openLeft)
    m.AddPoly({{0, 0}, {0, tf}, {B - tw, tf}, {B - tw, H}, {B, H}, {B, 0}});
  else
    m.AddPoly({{0, 0}, {0, H}, {tw, H}, {tw, tf}, {B, tf}, {B, 0}});
  double thin = 0;
  // Thin-walled steel sums the legs, with the second cut to B - tw so the corner counts once.
  // Otherwise SectAngleThinJ gives the value through thin when it returns true. Failing that,
  // SectTorsionJ solves over the outline.
  m.extra.J = ThinWalled(steel, {{H, tw}, {B, tf}}) ? PlateJ(H, tw) + PlateJ(B - tw, tf)
              : SectAngleThinJ(H, B, tw, tf, thin) ? thin
                                                   : SectTorsionJ(m);
  m.extra.Asz = H * tw;
  m.extra.Asy = B * tf;
  // This equals the perimeter of the six-vertex outline: tf + (B - tw) + (H - tf) + tw + H + B = 2
  // (H + B).
  m.extra.periOut = 2 * (H + B);
  return m;
}

SectModel SectShapeChannel(double H, double B1, double tw, double tf1, double B2, double tf2,
                           bool openLeft, bool steel) {
  // A zero second flange width or thickness means the first's, so four sizes describe an
  // equal-flange channel.
  if (B2 == 0) B2 = B1;
  if (tf2 == 0) tf2 = tf1;
  SectModel m;
  if (openLeft) {
    // Open to the left, the web sits at x B1 - tw..B1. The top flange runs back to B1 - B2, which
    // is negative when B2 > B1.
    m.AddPoly({{0, 0}, {0, tf1}, {B1 - tw, tf1}, {B1 - tw, H - tf2}, {B1 - B2, H - tf2},
               {B1 - B2, H}, {B1, H}, {B1, 0}});
    m.PlaceAt(0, 0);
  } else {
    m.AddPoly({{0, 0}, {B1, 0}, {B1, tf1}, {tw, tf1}, {tw, H - tf2}, {B2, H - tf2}, {B2, H},
               {0, H}});
  }
  double thin = 0;
  // Flanges count at full width and the web only at its clear height between them.
  m.extra.J = ThinWalled(steel, {{B1, tf1}, {B2, tf2}, {H, tw}})
                  ? PlateJ(B1, tf1) + PlateJ(B2, tf2) + PlateJ(H - tf1 - tf2, tw)
              : SectFlangedThinJ(H, B1, tw, tf1, B2, tf2, true, thin) ? thin
                                                                      : SectTorsionJ(m);
  m.extra.Asz = H * tw;
  m.extra.Asy = 5.0 / 6.0 * (B1 * tf1 + B2 * tf2);
  // These are the averaged flange thickness and width, with b from the web centre line and h
  // between flange centres. Example: H 0.3, B1 = B2 0.1, tw 0.01, tf 0.015 gives b 0.095 and h
  // 0.285. The last factor is 0.009975 / 0.0114 = 0.875, so Cwp ≈ 7.62e-8.
  const double tf = 0.5 * (tf1 + tf2), b = 0.5 * (B1 + B2) - tw / 2, h = H - tf;
  m.extra.Cwp = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  return m;
}

SectModel SectShapeH(double H, double B1, double tw, double tf1, double B2, double tf2,
                     bool steel) {
  if (B2 == 0) B2 = B1;
  if (tf2 == 0) tf2 = tf1;
  // u and v are the web faces, centred on the first flange, and g is the second flange's inner
  // face. The second flange is centred the same way, starting at (B1 - B2) / 2, which is negative
  // when B2 > B1.
  const double u = std::fabs(B1 - tw) / 2, v = std::fabs(B1 + tw) / 2, g = std::fabs(H - tf2);
  SectModel m;
  m.AddPoly({{0, 0}, {0, tf1}, {u, tf1}, {u, g}, {(B1 - B2) / 2, g}, {(B1 - B2) / 2, H},
             {(B1 + B2) / 2, H}, {(B1 + B2) / 2, g}, {v, g}, {v, tf1}, {B1, tf1}, {B1, 0}});
  m.PlaceAt(0, 0);
  double thin = 0;
  m.extra.J = ThinWalled(steel, {{B1, tf1}, {B2, tf2}, {H, tw}})
                  ? PlateJ(B1, tf1) + PlateJ(B2, tf2) + PlateJ(H - tf1 - tf2, tw)
              : SectFlangedThinJ(H, B1, tw, tf1, B2, tf2, false, thin) ? thin
                                                                       : SectTorsionJ(m);
  m.extra.Asz = H * tw;
  m.extra.Asy = 5.0 / 6.0 * (B1 * tf1 + B2 * tf2);
  // I1 and I2 are flange second moments about the web axis, and h0 is the distance between flange
  // centres. Equal flanges give h0^2 I / 2: B 0.2, tf 0.012, H 0.4 give I = 8e-6, h0 = 0.388 and
  // Cwp ≈ 6.02e-7.
  const double I1 = tf1 * B1 * B1 * B1 / 12, I2 = tf2 * B2 * B2 * B2 / 12;
  const double h0 = H - (tf1 + tf2) / 2;
  m.extra.Cwp = h0 * h0 * I1 * I2 / (I1 + I2);
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  return m;
}

SectModel SectShapeT(double H, double B, double tw, double tf, bool steel) {
  SectModel m;
  m.AddPoly({{0, 0}, {0, tf}, {(B - tw) / 2, tf}, {(B - tw) / 2, H}, {(B + tw) / 2, H},
             {(B + tw) / 2, tf}, {B, tf}, {B, 0}});
  double thin = 0;
  // The flange lies on top at y 0..tf with the stem centred on it. J counts the stem only below
  // the flange (H - tf), while Asz takes the full H tw.
  m.extra.J = ThinWalled(steel, {{B, tf}, {H, tw}}) ? PlateJ(B, tf) + PlateJ(H - tf, tw)
              : SectTeeThinJ(H, B, tw, tf, thin)    ? thin
                                                    : SectTorsionJ(m);
  m.extra.Asz = H * tw;
  m.extra.Asy = 5.0 / 6.0 * B * tf;
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  return m;
}

SectModel SectShapeCross(double H, double B, double tw, double tf, bool steel) {
  // p and q are the vertical plate's faces, and mm and n the horizontal plate's; both plates are
  // centred.
  const double p = (B - tw) / 2, q = (B + tw) / 2, mm = (H - tf) / 2, n = (H + tf) / 2;
  SectModel m;
  m.AddPoly({{p, 0}, {p, mm}, {0, mm}, {0, n}, {p, n}, {p, H}, {q, H}, {q, n}, {B, n}, {B, mm},
             {q, mm}, {q, 0}});
  double thin = 0;
  // In the thin-walled J the horizontal plate counts as two arms of width p, so the crossing is
  // counted once, in the vertical plate.
  m.extra.J = ThinWalled(steel, {{H, tw}, {B, tf}}) ? PlateJ(H, tw) + 2 * PlateJ(p, tf)
              : SectCrossThinJ(H, B, tw, tf, thin)  ? thin
                                                    : SectTorsionJ(m);
  m.extra.Asz = H * tw;
  m.extra.Asy = 5.0 / 6.0 * B * tf;
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  return m;
}

void SectBoxHole(double H, double B, double tw, double tf1, double C, double tf2, double& x1,
                 double& y1, double& x2, double& y2) {
  // The hole spans the webs' inner faces, C - tw wide and centred on B. Example: B 0.3, tw 0.01, C
  // 0 gives C 0.29, x1 0.01, x2 0.29.
  if (C == 0) C = B - tw;
  if (tf2 == 0) tf2 = tf1;
  x1 = (B + tw - C) / 2;
  y1 = tf1;
  x2 = (B - tw + C) / 2;
  y2 = H - tf2;
}

SectModel SectShapeBox(double H, double B, double tw, double tf1, double C, double tf2,
                       bool steel) {
  // These defaults are applied here first, so SectBoxHole receives nonzero C and tf2 and the hole
  // matches the outline.
  if (C == 0) C = B - tw;
  if (tf2 == 0) tf2 = tf1;
  // The webs' outer faces, from the overhang of each flange: webs flush with the flange
  // ends (C = B - tw) sit exactly at 0 and B, with no sliver of rounding beside them.
  const double e = (B - C - tw) / 2, f = B - e;
  SectModel m;
  m.AddPoly({{0, 0}, {0, tf1}, {e, tf1}, {e, H - tf2}, {0, H - tf2}, {0, H}, {B, H},
             {B, H - tf2}, {f, H - tf2}, {f, tf1}, {B, tf1}, {B, 0}});
  double x1, y1, x2, y2;
  SectBoxHole(H, B, tw, tf1, C, tf2, x1, y1, x2, y2);
  // The hole goes in with weight -1, taken out of the outer outline.
  m.AddRect(x1, y1, x2, y2, -1.0);
  // Bredt's formula works on wall centre lines: hm between flange centres, bm between web centres.
  // Example: H 0.4, B 0.3, tw 0.01, tf1 = tf2 0.02, C 0.29 give am = 0.1102 and sum = 76 + 29 =
  // 105, so J ≈ 4.63e-4. There is no overhang term, since B - C - tw = 0.
  const double hm = H - (tf1 + tf2) / 2, bm = C;
  const double am = hm * bm, sum = 2 * hm / tw + bm / tf1 + bm / tf2;
  const double over = B - C - tw;  // both overhangs of one flange
  const double bredt = 4 * am * am / sum + over * (tf1 * tf1 * tf1 + tf2 * tf2 * tf2) / 3;
  double thin = 0;
  // Thin-walled steel takes bredt. Otherwise SectBoxSlenderJ, given bredt, answers through thin
  // when it returns true; failing that, SectTorsionJ meshes the outline.
  m.extra.J = ThinWalled(steel, {{B, tf1}, {B, tf2}, {H, tw}})     ? bredt
              : SectBoxSlenderJ(H, B, tw, tf1, C, tf2, bredt, thin) ? thin
                                                                    : SectTorsionJ(m);
  m.extra.Asz = 2 * H * tw;
  m.extra.Asy = B * (tf1 + tf2);
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  // The inner perimeter comes from the hole rectangle: 2 ((x2 - x1) + (y2 - y1)).
  m.extra.periIn = 2 * ((x2 - x1) + (y2 - y1));
  return m;
}

SectModel SectShapePipe(double D, double t) {
  SectModel m;
  // d is the inner diameter. Both circles are centred at (D/2, D/2), so the outer one touches the
  // axes, and the inner one has weight -1.
  const double d = D - 2 * t;
  m.AddCircle(D / 2, D / 2, D / 2);
  m.AddCircle(D / 2, D / 2, d / 2, -1.0);
  m.extra.J = kPi * (D * D * D * D - d * d * d * d) / 32;
  // Example: D 0.2, t 0.01 give d 0.18 and J = pi (0.0016 - 0.00104976) / 32 ≈ 5.40e-5.
  m.extra.Asy = m.extra.Asz = kPi * (D * D - d * d) / 8;
  m.extra.periOut = kPi * D;
  m.extra.periIn = kPi * d;
  return m;
}

SectModel SectShapeSolidRect(double W, double H) {
  SectModel m;
  m.AddRect(0, 0, W, H);
  // The sides may come in either order, since SectRectTorsion swaps them.
  m.extra.J = SectRectTorsion(W, H);
  m.extra.Asy = m.extra.Asz = 5.0 / 6.0 * W * H;
  m.extra.periOut = 2 * (W + H);
  return m;
}

SectModel SectShapeSolidRound(double D) {
  SectModel m;
  m.AddCircle(D / 2, D / 2, D / 2);
  m.extra.J = kPi * D * D * D * D / 32;
  m.extra.Asy = m.extra.Asz = 0.9 * kPi * D * D / 4;
  m.extra.periOut = kPi * D;
  return m;
}

SectModel SectShapeLippedChannel(double H, double B, double t, double r, double C) {
  // A negative radius or lip length counts as 0.
  if (r < 0) r = 0;
  if (C < 0) C = 0;
  const double R = t + r;
  // Lips are drawn only when longer than the outer bend radius R = t + r. Shorter ones are dropped
  // and the flanges end square at x B.
  const bool lips = C > R;
  constexpr int n = 32;
  std::vector<SectPt> v;
  // With a radius, each bend is an outer arc of radius R and an inner arc of radius r about one
  // centre.
  if (r > 0) {
    SectArc(v, R, H - R, R, kPi, kPi / 2, n);  // outer, web to bottom flange
    if (lips) {
      SectArc(v, B - R, H - R, R, kPi / 2, 0, n);
      v.push_back({B, H - C});
      v.push_back({B - t, H - C});
      SectArc(v, B - R, H - R, r, 0, kPi / 2, n);
    } else {
      v.push_back({B, H});
      v.push_back({B, H - t});
    }
    SectArc(v, R, H - R, r, kPi / 2, kPi, n);
    SectArc(v, R, R, r, kPi, 1.5 * kPi, n);
    if (lips) {
      SectArc(v, B - R, R, r, 1.5 * kPi, 2 * kPi, n);
      v.push_back({B - t, C});
      v.push_back({B, C});
      SectArc(v, B - R, R, R, 0, -kPi / 2, n);
    } else {
      v.push_back({B, t});
      v.push_back({B, 0});
    }
    SectArc(v, R, R, R, -kPi / 2, -kPi, n);
  } else if (lips) {
    v = {{0, H}, {B, H}, {B, H - C}, {B - t, H - C}, {B - t, H - t}, {t, H - t},
         {t, t},  {B - t, t}, {B - t, C}, {B, C}, {B, 0}, {0, 0}};
  } else {
    v = {{0, H}, {B, H}, {B, H - t}, {t, H - t}, {t, t}, {B, t}, {B, 0}, {0, 0}};
  }
  SectModel m;
  m.AddPoly(v);
  // A is the outline's area including its bends, and it feeds J = A t^2 / 3.
  const double A = SectPolyArea(m.polys[0].v);
  // Thin-walled, or with a plate too slender for the mesh: A t^2 / 3.
  const bool slender = SectTooSlender(H, t) || SectTooSlender(B, t);
  // ThinWalled gets true whatever the material, and only the web H and flanges B by t: the lips do
  // not count. Example: H 0.2, B 0.075, t 0.0023 is thin, since 0.075 ≥ 0.023.
  m.extra.J = ThinWalled(true, {{H, t}, {B, t}}) || slender ? A * t * t / 3 : SectTorsionJ(m);
  m.extra.Asz = H * t;
  m.extra.Asy = 5.0 / 6.0 * 2 * B * t;
  m.extra.periOut = SectPolyPerimeter(m.polys[0].v);
  return m;
}

namespace {

// Copies of a lipped channel by the combination code ("2IS", "3BS", ...).
void AddLippedCopies(SectModel& m, const CString& combo, double B) {
  // With no combination code, m stays the single channel.
  if (combo.IsEmpty()) return;
  // atof reads the leading count, 2 from "2IS". Counts other than 2, 3 or 4 fall to the default
  // and leave one piece.
  const int n = (int)std::atof(combo);
  // rest is the code after its first character, such as "IS" or "BS".
  const CString rest = combo.Mid(1);
  // Each copy starts from the single piece, not from m as it grows.
  const SectModel one = m;
  auto copy = [&](bool reflect, double dx) {
    SectModel c = one;
    if (reflect) c.Mirror(1);
    c.Translate(dx, 0);
    m.Append(c);
  };
  switch (n) {
    // With two pieces, the reflected copy moves 2 B along x for "BS" and "BW" and stays at x 0 for
    // any other code.
    case 2: copy(true, (rest == "BS" || rest == "BW") ? 2 * B : 0.0); break;
    // Three pieces add a plain copy B along and a reflected one 3 B along. Four add plain copies
    // at B and 2 B and a reflected one at 4 B.
    case 3: copy(false, B); copy(true, 3 * B); break;
    case 4: copy(false, B); copy(false, 2 * B); copy(true, 4 * B); break;
    default: break;
  }
}

// Two angles in a cross about a gusset plate of thickness c.
SectModel CrossAngles(double H, double B, double tw, double tf, double c, bool steel) {
  // The angle has its vertical leg at x 0..tw; it is reflected by Mirror(0) and moved c/2 along x.
  // The second piece is a copy of it after Rotate(180).
  SectModel a = SectShapeAngle(H, B, tw, tf, false, steel);
  a.Mirror(0);
  a.Translate(c / 2, 0);
  SectModel m = a;
  a.Rotate(180);
  m.Append(a);
  return m;
}

}  // namespace

bool SectBuildRegular(const CString& code, const double* s, bool steel, const CString& combo,
                      SectModel& m) {
  // m is reset first, so an unknown code returns false with an empty model.
  m = SectModel();
  if (code == "L") {
    m = SectShapeAngle(s[0], s[1], s[2], s[3], false, steel);
  } else if (code == "C") {
    m = SectShapeChannel(s[0], s[1], s[2], s[3], s[4], s[5], false, steel);
  } else if (code == "H") {
    m = SectShapeH(s[0], s[1], s[2], s[3], s[4], s[5], steel);
  } else if (code == "T") {
    m = SectShapeT(s[0], s[1], s[2], s[3], steel);
  } else if (code == "B") {
    m = SectShapeBox(s[0], s[1], s[2], s[3], s[4], s[5], steel);
  } else if (code == "P") {
    m = SectShapePipe(s[0], s[1]);
  } else if (code == "2L") {
    // The two angles sit back to back. The first has its vertical leg at B - tw..B, the second at
    // 0..tw moved by B + s[4], leaving a gap of s[4] between the legs.
    m = SectShapeAngle(s[0], s[1], s[2], s[3], true, steel);
    SectModel b = SectShapeAngle(s[0], s[1], s[2], s[3], false, steel);
    b.Translate(s[1] + s[4], 0);
    m.Append(b);
  } else if (code == "2C") {
    m = SectShapeChannel(s[0], s[1], s[2], s[3], s[1], s[3], true, steel);
    SectModel b = SectShapeChannel(s[0], s[1], s[2], s[3], s[1], s[3], false, steel);
    b.Translate(s[1] + s[4], 0);
    m.Append(b);
    // The single channel's warping constant is dropped for the pair.
    m.extra.Cwp = 0;
  } else if (code == "SB") {
    // SB sizes are height s[0] and width s[1].
    m = SectShapeSolidRect(s[1], s[0]);
  } else if (code == "SR") {
    m = SectShapeSolidRound(s[0]);
  } else if (code == "CR") {
    m = SectShapeCross(s[0], s[1], s[2], s[3], steel);
  } else if (code == "CC") {
    // s[3] is the inner bend radius r and s[4] the lip length C, and copies step by the flange
    // width s[1].
    m = SectShapeLippedChannel(s[0], s[1], s[2], s[3], s[4]);
    AddLippedCopies(m, combo, s[1]);
  } else if (code == "CL") {
    m = CrossAngles(s[0], s[1], s[2], s[3], s[4], steel);
  } else {
    return false;
  }
  return true;
}
