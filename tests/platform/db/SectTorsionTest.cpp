// Torsion constants of thick sections from the Saint-Venant problem: known values,
// thick shapes against finer meshes and the contained-rectangle bound, the rule that
// keeps thin steel on its formulas, the cache, degenerate outlines, outlines whose sizes
// meet by slight rounding, SRC concrete and stored records.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>

#include "db/CClassSect.h"
#include "db/CDBDoc.h"
#include "db/CSectUtil.h"
#include "db/SectShapes.h"
#include "db/SectSrc.h"
#include "db/SectTorsion.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kConverged = 1e-3;  // the solver's promise: within 0.1%

void ExpectRel(double got, double want, double tol, const std::string& what) {
  EXPECT_NEAR(got, want, std::fabs(want) * tol) << what;
}

T_SECT_D Reg(const char* code, std::initializer_list<double> mm, int matl) {
  T_SECT_D s;
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = matl;
  s.Part1.strShape = code;
  int i = 0;
  for (double v : mm) s.Part1.BaseA.dSize[i++] = v * 1e-3;
  return s;
}

double CalcJ(T_SECT_D s) {
  EXPECT_TRUE(CSectUtil::CalcSectData(s)) << s.Part1.strShape.c_str();
  return s.Part1.BaseA.Stiff.Ixx;
}

SectModel Rect(double w, double h) {
  SectModel m;
  m.AddRect(0, 0, w, h);
  return m;
}

}  // namespace

// Outlines with a closed-form or well-established J, solved with their convergence
// check; each within 0.1%.
TEST(SectTorsionTest, KnownValuesWithinATenthOfAPercent) {
  SectModel triangle;
  triangle.AddPoly({{0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}});
  SectModel disc;
  disc.AddCircle(0, 0, 0.4);
  SectModel pipe = SectShapePipe(0.5, 0.1);
  SectModel tube = Rect(0.4, 0.4);
  tube.AddRect(0.1, 0.1, 0.3, 0.3, -1);
  struct Case {
    const char* what;
    SectModel m;
    double J;
  };
  const Case cases[] = {
      {"square a x a: 0.1406 a^4", Rect(1, 1), 0.140577},
      {"rectangle 500 x 300: the series", Rect(0.5, 0.3), 2.8163e-3},
      {"equilateral triangle: a^4 sqrt(3) / 80", triangle, std::sqrt(3.0) / 80},
      {"circle: pi r^4 / 2", disc, kPi * std::pow(0.4, 4) / 2},
      {"thick pipe: pi (D^4 - d^4) / 32", pipe, kPi * (std::pow(0.5, 4) - std::pow(0.3, 4)) / 32},
      // Square tube, outer 400, wall 100: 3.305768e-3 m^4, this solver converged on
      // meshes down to h0 = 1/80 of the side (140 000 nodes), where successive meshes
      // agree to 2e-7. Bredt's thin-walled value, 4 (300^2)^2 / (1200 / 100) = 2.70e-3,
      // lies 18% below, as a wall this thick must.
      {"square tube 400, wall 100", tube, 3.305768e-3},
  };
  for (const Case& c : cases) {
    const SectTorsionSolve r = SectTorsionSolveUncached(c.m);
    EXPECT_TRUE(r.converged) << c.what;
    EXPECT_LE(r.meshes, 6) << c.what;
    ExpectRel(r.J, c.J, kConverged, c.what);
  }
  // The exact series itself stays the rectangle's value.
  ExpectRel(SectRectTorsion(0.5, 0.3), 2.8163e-3, 2e-5, "series");
}

// Thick shapes through CalcSectData: the value agrees with a much finer mesh of the same
// outline, and is never below the J of a rectangle inside the section. The sums of
// separate plates that these shapes had before lie far below (the cross by more than
// half).
TEST(SectTorsionTest, ThickShapesAgainstFinerMeshesAndContainedRectangles) {
  struct Case {
    const char* code;
    std::initializer_list<double> mm;
    SectModel outline;
    double inner;  // J of the largest rectangle inside
  };
  const Case cases[] = {
      {"CR", {600, 500, 200, 250}, SectShapeCross(0.6, 0.5, 0.2, 0.25, false),
       SectRectTorsion(0.6, 0.2)},
      {"H", {800, 400, 200, 150, 0, 0}, SectShapeH(0.8, 0.4, 0.2, 0.15, 0, 0, false),
       SectRectTorsion(0.8, 0.2)},
      {"T", {600, 400, 200, 100}, SectShapeT(0.6, 0.4, 0.2, 0.1, false),
       SectRectTorsion(0.6, 0.2)},
      {"L", {600, 400, 200, 200}, SectShapeAngle(0.6, 0.4, 0.2, 0.2, false, false),
       SectRectTorsion(0.6, 0.2)},
      {"C", {800, 400, 200, 150, 0, 0}, SectShapeChannel(0.8, 0.4, 0.2, 0.15, 0, 0, false, false),
       SectRectTorsion(0.8, 0.2)},
      {"B", {800, 600, 200, 150, 0, 150}, SectShapeBox(0.8, 0.6, 0.2, 0.15, 0, 0.15, false),
       SectRectTorsion(0.8, 0.2)},
  };
  for (const Case& c : cases) {
    const double J = CalcJ(Reg(c.code, c.mm, SECT_MATL_RC));
    ExpectRel(J, SectTorsionOnMesh(c.outline, 0.04), kConverged, c.code);
    EXPECT_GT(J, c.inner) << c.code;
  }
  // The cross the engineer tried: about 3.6e-3 m^4 by finite differences.
  ExpectRel(CalcJ(Reg("CR", {600, 500, 200, 250}, SECT_MATL_RC)), 3.6e-3, 0.01, "cross");
}

// Steel: shapes whose plates are all at least ten thicknesses wide keep the formulas of
// steel design practice and never call the solver; one thick plate sends the shape to it.
TEST(SectTorsionTest, ThinSteelKeepsItsFormulas) {
  const long before = SectTorsionSolveCount();
  const double h = CalcJ(Reg("H", {400, 200, 8, 13, 0, 0}, SECT_MATL_STEEL));
  EXPECT_NEAR(h, (2 * 0.2 * std::pow(0.013, 3) + 0.374 * std::pow(0.008, 3)) / 3, 1e-18);
  const double l = CalcJ(Reg("L", {100, 100, 10, 10}, SECT_MATL_STEEL));  // exactly 10
  EXPECT_NEAR(l, 0.19 * 1e-6 / 3, 1e-18);
  const double b = CalcJ(Reg("B", {400, 300, 10, 12, 0, 0}, SECT_MATL_STEEL));
  const double Am = 0.388 * 0.29, sum = 2 * 0.388 / 0.01 + 2 * 0.29 / 0.012;
  EXPECT_NEAR(b, 4 * Am * Am / sum, 1e-15);
  EXPECT_EQ(SectTorsionSolveCount(), before) << "thin steel called the solver";

  // A stocky steel angle (legs 90 / 10 < 10): solved, above its thin-walled sum's legs.
  SectTorsionClearCache();
  const double a = CalcJ(Reg("L", {90, 90, 10, 10}, SECT_MATL_STEEL));
  EXPECT_GT(SectTorsionSolveCount(), before);
  ExpectRel(a, SectTorsionOnMesh(SectShapeAngle(0.09, 0.09, 0.01, 0.01, false, false), 0.04),
            kConverged, "stocky angle");
}

// A solved J is kept for an unchanged outline: the second computation of the section,
// and the display centre the preview asks for after it, solve nothing.
TEST(SectTorsionTest, ASecondCallIsAnsweredFromTheCache) {
  SectTorsionClearCache();
  T_SECT_D s = Reg("CR", {600, 500, 200, 250}, SECT_MATL_RC);
  const long n0 = SectTorsionSolveCount();
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  const double J = s.Part1.BaseA.Stiff.Ixx;
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 1);
  s.Part1.BaseA.Stiff.Ixx = 0;
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  ASSERT_TRUE(CSectUtil::CalcSectDispCenter(s));
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 1);
  EXPECT_EQ(s.Part1.BaseA.Stiff.Ixx, J);
  // Another size is another outline.
  s.Part1.BaseA.dSize[2] = 0.21;
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 2);
  EXPECT_GT(s.Part1.BaseA.Stiff.Ixx, J);
}

// Outlines without area give 0 at once; a plate of zero thickness adds nothing.
TEST(SectTorsionTest, DegenerateOutlinesGiveZeroAndNoHang) {
  EXPECT_EQ(SectTorsionJ(SectModel()), 0);
  EXPECT_EQ(SectTorsionJ(SectShapeCross(0, 0, 0, 0, false)), 0);
  EXPECT_EQ(SectTorsionJ(Rect(0.5, 0)), 0);
  ExpectRel(SectTorsionJ(SectShapeT(0.6, 0.4, 0.2, 0.0, false)), SectTorsionJ(Rect(0.2, 0.6)),
            kConverged, "a T without flange is its stem");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(SectTorsionJ(Rect(nan, 0.3)), 0);
  SectModel hole;  // a hole with no material around it
  hole.AddRect(0, 0, 1, 1, -1);
  EXPECT_EQ(SectTorsionJ(hole), 0);
}

// Sizes that meet in exact arithmetic but not in floating point (webs flush with the
// flange ends, B - tw rounding off B by a unit of the last place) once left slivers a few
// 1e-17 wide beside the webs, on which the mesher ran away: these concrete boxes froze the
// editor. Each is solved at once, as the box drawn with its webs' faces on the ends; and
// the slivers themselves, drawn on purpose, are taken for the edge they round.
TEST(SectTorsionTest, SizesThatMeetBySlightRoundingDrawOneOutline) {
  const struct {
    double H, B, tw, tf1, tf2;
  } boxes[] = {{1, 0.9, 0.2, 0.15, 0.12}, {1, 0.3, 0.03, 0.15, 0.12}, {1, 0.45, 0.1, 0.1, 0}, {1, 0.45, 0.03, 0.15, 0}};
  for (const auto& b : boxes) {
    const double tf2 = b.tf2 > 0 ? b.tf2 : b.tf1;
    SectModel plain = Rect(b.B, b.H);
    plain.AddRect(b.tw, b.tf1, b.B - b.tw, b.H - tf2, -1.0);
    ExpectRel(SectShapeBox(b.H, b.B, b.tw, b.tf1, 0, b.tf2, false).extra.J, SectTorsionJ(plain), kConverged,
              "box " + std::to_string(b.B) + " by " + std::to_string(b.tw));
  }
  for (const double e : {1e-16, -5.6e-17, 3e-15}) {
    SectModel notched;  // the box of the first row, its webs' faces e off the flange ends
    notched.AddPoly({{0, 0}, {0, 0.15}, {e, 0.15}, {e, 0.88}, {0, 0.88}, {0, 1}, {0.9, 1}, {0.9, 0.88},
                     {0.9 - e, 0.88}, {0.9 - e, 0.15}, {0.9, 0.15}, {0.9, 0}});
    notched.AddRect(0.2, 0.15, 0.7, 0.88, -1.0);
    SectModel plain = Rect(0.9, 1);
    plain.AddRect(0.2, 0.15, 0.7, 0.88, -1.0);
    const SectTorsionSolve r = SectTorsionSolveUncached(notched);
    EXPECT_TRUE(r.converged) << e;
    ExpectRel(r.J, SectTorsionJ(plain), kConverged, "notch " + std::to_string(e));
  }
}

// SRC: the concrete alone is its outline less the steel. With a steel pipe closed inside
// a concrete circle, it is a ring and a core, each with its closed form; an encased H
// leaves less than the solid rectangle.
TEST(SectTorsionTest, ConcreteOfSrcSectionsIsItsOwnRegion) {
  T_SECT_D c;
  c.iType = SECT_TYPE_SRC;
  c.iMatlType = SECT_MATL_SRC;
  c.Part1.strShape = "CPC";
  c.Part1.dEsEc = 6;
  c.Part1.BaseA.dSize[0] = 0.4;
  c.Part1.BaseA.dSize[1] = 0.012;
  c.Part1.BaseB.dSize[0] = 0.8;
  ASSERT_TRUE(CSectUtil::CalcSectData(c));
  const double ring = kPi * (std::pow(0.8, 4) - std::pow(0.4, 4)) / 32;
  const double core = kPi * std::pow(0.376, 4) / 32;
  ExpectRel(c.Part1.BaseB.Stiff.Ixx, ring + core, kConverged, "ring and core");

  T_SECT_D h = c;
  h.Part1.strShape = "RHB";
  const double steel[6] = {0.5, 0.3, 0.012, 0.02, 0, 0};
  for (int i = 0; i < 6; ++i) h.Part1.BaseA.dSize[i] = steel[i];
  h.Part1.BaseB.dSize[0] = 0.8;
  h.Part1.BaseB.dSize[1] = 0.6;
  ASSERT_TRUE(CSectUtil::CalcSectData(h));
  SectModel st, concrete;
  ASSERT_TRUE(SectBuildSrc(h.Part1, st, concrete));
  const double Jc = h.Part1.BaseB.Stiff.Ixx;
  ExpectRel(Jc, SectTorsionOnMesh(concrete, 0.04), kConverged, "encased H");
  EXPECT_LT(Jc, SectRectTorsion(0.6, 0.8));
  EXPECT_GT(Jc, 0.5 * SectRectTorsion(0.6, 0.8));
}

namespace {

T_SECT_D Src(const char* code, std::initializer_list<double> steel,
             std::initializer_list<double> concrete) {
  T_SECT_D s;
  s.iType = SECT_TYPE_SRC;
  s.iMatlType = SECT_MATL_SRC;
  s.Part1.strShape = code;
  int i = 0;
  for (double v : steel) s.Part1.BaseA.dSize[i++] = v * 1e-3;
  i = 0;
  for (double v : concrete) s.Part1.BaseB.dSize[i++] = v * 1e-3;
  return s;
}

// Gs/Gc of a record: Es/Ec (1 + Pc) / (1 + Ps).
double ShearRatio(const T_SECT_SECTION_D& p) { return p.dEsEc * (1 + p.dPc) / (1 + p.dPs); }

double Disc(double d) { return kPi * std::pow(d, 4) / 32; }

}  // namespace

// The whole SRC section twists as one bonded body. Concentric circles do not warp, so
// a steel pipe in a concrete circle has the closed form J = Jpipe + (Gc/Gs) Jconcrete:
// the concrete ring and, when closed or filled, the core; converted to concrete the
// steel counts Gs/Gc times instead. Gs/Gc comes from the Poisson's ratios, not Es/Ec
// alone.
TEST(SectTorsionTest, BondedPipeInACircleHasItsClosedForm) {
  const double D = 0.4, t = 0.012, d = D - 2 * t, Dc = 0.8;
  const double pipe = Disc(D) - Disc(d), ring = Disc(Dc) - Disc(D), core = Disc(d);
  struct Case {
    const char* code;
    int conv;        // 1 to steel, 2 to concrete
    double concrete; // Jconcrete
  };
  const Case cases[] = {
      {"CPC", 1, ring + core}, {"CPC", 2, ring + core}, {"CPO", 1, ring},
      {"EPC", 1, core},        {"EPC", 2, core},
  };
  for (const Case& c : cases) {
    T_SECT_D s = Src(c.code, {400, 12}, {800});
    s.Part1.iSrcConv = c.conv;
    s.Part1.dEsEc = 6.0;
    s.Part1.dPs = 0.3;
    s.Part1.dPc = 0.2;
    ASSERT_TRUE(CSectUtil::CalcSectData(s)) << c.code;
    const double n = ShearRatio(s.Part1);
    const double want = c.conv == 1 ? pipe + c.concrete / n : n * pipe + c.concrete;
    ExpectRel(s.Part1.Stiff.Ixx, want, kConverged,
              std::string(c.code) + (c.conv == 1 ? " to steel" : " to concrete"));
  }
  // Equal Poisson's ratios make the shear ratio the modulus ratio.
  T_SECT_D e = Src("CPC", {400, 12}, {800});
  e.Part1.dEsEc = 6.0;
  e.Part1.dPs = e.Part1.dPc = 0.25;
  ASSERT_TRUE(CSectUtil::CalcSectData(e));
  ExpectRel(e.Part1.Stiff.Ixx, pipe + (ring + core) / 6.0, kConverged, "Gs/Gc = Es/Ec");
  // Ratios that give no positive shear modulus are refused.
  e.Part1.dPs = -1;
  EXPECT_FALSE(CSectUtil::CalcSectData(e));
}

// An H 300 x 300 x 10 x 15 bonded in a concrete square of 600: the value agrees with a
// far finer mesh of the same body (and an independent finite-difference solution of the
// stress function, 3.0015e-3 m^4), and lies between the energy bounds: above
// (Gc/Gs) J(square) + (1 - Gc/Gs) J(flange rectangle), the superadditive lower bound with
// the H replaced by a rectangle inside it; below the g-weighted polar moment (w = 0).
// The parts added separately (thin steel plus the concrete around a hole, over Es/Ec)
// lie more than 15% below.
TEST(SectTorsionTest, BondedHInASquareAgainstAFinerMeshAndTheBounds) {
  SectTorsionClearCache();
  T_SECT_D s = Src("RHB", {300, 300, 10, 15, 300, 15}, {600, 600});
  const long n0 = SectTorsionSolveCount();
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 2) << "the concrete alone and the bonded body";
  const double J = s.Part1.Stiff.Ixx;
  const double a = 1 / ShearRatio(s.Part1);
  SectModel steel, concrete;
  ASSERT_TRUE(SectBuildSrc(s.Part1, steel, concrete));
  const SectBody body = {{&steel, 1.0}, {&concrete, a}};
  ExpectRel(J, SectTorsionOnMesh(body, 0.06), kConverged, "finer mesh");
  ExpectRel(J, 3.0015e-3, kConverged, "finite differences");

  const double lower = a * SectRectTorsion(0.6, 0.6) + (1 - a) * SectRectTorsion(0.3, 0.015);
  const double Ih = (0.3 * std::pow(0.3, 3) - 0.29 * std::pow(0.27, 3)) / 12 +
                    (2 * 0.015 * std::pow(0.3, 3) + 0.27 * std::pow(0.01, 3)) / 12;
  const double upper = a * std::pow(0.6, 4) / 6 + (1 - a) * Ih;
  EXPECT_GT(J, lower);
  EXPECT_LT(J, upper);
  const double parts = s.Part1.BaseA.Stiff.Ixx + s.Part1.BaseB.Stiff.Ixx / s.Part1.dEsEc;
  EXPECT_GT(J, 1.15 * parts);

  // Answered from the cache the second time; other Poisson's ratios are another body.
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 2);
  EXPECT_EQ(s.Part1.Stiff.Ixx, J);
  s.Part1.dPc = 0.15;  // Gs/Gc lower: the concrete counts more
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  EXPECT_EQ(SectTorsionSolveCount(), n0 + 3);
  EXPECT_GT(s.Part1.Stiff.Ixx, J);
}

// A model file keeps the torsion constant it was saved with; only computing the section
// again gives the solved value.
TEST(SectTorsionTest, StoredRecordsKeepTheirValuesUntilComputed) {
  T_SECT_D s = Reg("CR", {600, 500, 200, 250}, SECT_MATL_RC);
  s.strName = "cross";
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  const double solved = s.Part1.BaseA.Stiff.Ixx;
  s.Part1.BaseA.Stiff.Ixx = 1.616e-3;  // as an older file holds it
  CDBDoc doc;
  CClassSect sect;
  ASSERT_TRUE(sect.ConnectToDB(doc.GetModelDB()));
  ASSERT_TRUE(sect.TR_Add(1, s));
  const std::string path =
      (std::filesystem::temp_directory_path() / "sect_torsion_test.zel").string();
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.c_str();
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(path.c_str(), err)) << err.c_str();
  std::filesystem::remove(path);
  CClassSect back;
  ASSERT_TRUE(back.ConnectToDB(other.GetModelDB()));
  T_SECT_D r;
  ASSERT_TRUE(back.Get(1, r));
  EXPECT_EQ(r.Part1.BaseA.Stiff.Ixx, 1.616e-3);
  ASSERT_TRUE(CSectUtil::CalcSectData(r));
  EXPECT_EQ(r.Part1.BaseA.Stiff.Ixx, solved);
}
