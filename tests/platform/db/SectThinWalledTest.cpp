// Shapes with parts too slender for the mesh of the torsion solution: their thin-walled
// closed forms (and a box's slender walls drawn thicker) against the mesh of the outline as
// it is, at the threshold where the mesh still serves; SRC steel too thin for the mesh
// against the plates as they are; and the bound of a solve's work whatever the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "db/CSectUtil.h"
#include "db/SectShapes.h"
#include "db/SectSrc.h"
#include "db/SectThinWalled.h"
#include "db/SectTorsion.h"

namespace {

// The stated errors: the closed forms of open shapes and the drawn box within 3% of the
// mesh at the threshold (less beyond it), the thickened SRC steel within 2%.
constexpr double kAtThreshold = 0.03;
constexpr double kSrcThickened = 0.02;

T_SECT_D Concrete(const char* code, std::initializer_list<double> sizes) {
  T_SECT_D s;
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = SECT_MATL_RC;
  s.Part1.strShape = code;
  int i = 0;
  for (double v : sizes) s.Part1.BaseA.dSize[i++] = v;
  return s;
}

double CalcJ(T_SECT_D s) {
  EXPECT_TRUE(CSectUtil::CalcSectData(s)) << s.Part1.strShape.c_str();
  return s.Part1.BaseA.Stiff.Ixx;
}

// The outline's own Saint-Venant solution, whatever its plates.
double MeshJ(const T_SECT_D& s) {
  SectModel m;
  EXPECT_TRUE(SectBuildRegular(s.Part1.strShape, s.Part1.BaseA.dSize, false, "", m));
  const SectTorsionSolve r = SectTorsionSolveUncached(m);
  EXPECT_TRUE(r.converged) << s.Part1.strShape.c_str();
  return r.J;
}

}  // namespace

// Just past the threshold (plates 26 thicknesses wide), the closed forms of the open
// shapes against the mesh: thin plates of equal and unequal thickness, thick flanges on a
// slender web and slender flanges on a thick web, unequal flanges; and the box whose walls
// are not all slender, drawn with them thickened.
TEST(SectThinWalledTest, ClosedFormsAgainstTheMeshAtTheThreshold) {
  const double t = 1.0 / 26;
  const struct Case {
    const char* what;
    T_SECT_D sect;
  } cases[] = {
      {"H, thin", Concrete("H", {1, 1, t, t, 0, 0})},
      {"H, web half the flanges", Concrete("H", {1, 1, t / 2, t, 0, 0})},
      {"H, thick flanges", Concrete("H", {1, 1, 0.8 / 26, 0.1, 0, 0})},
      {"H, thick web", Concrete("H", {1, 1, 0.1, t, 0, 0})},
      {"H, unequal flanges", Concrete("H", {1, 0.5, 0.02, t / 2, 0.3, t})},
      {"channel, thin", Concrete("C", {1, 1, t, t, 0, 0})},
      {"channel, thick web", Concrete("C", {1, 1, 0.1, t, 0, 0})},
      {"T, thin", Concrete("T", {1, 1, t, t})},
      {"T, thick flange", Concrete("T", {1, 1, 0.9 / 26, 0.2})},
      {"angle, thin", Concrete("L", {1, 1, t, t})},
      {"angle, thick leg", Concrete("L", {1, 1, 0.1, t})},
      {"cross, thin", Concrete("CR", {1, 1, t, t})},
      {"cross, thick bar", Concrete("CR", {1, 1, t, 0.1})},
      {"box, slender webs", Concrete("B", {1, 1, 0.9 / 26, 0.1, 0, 0})},
      {"box, slender flanges", Concrete("B", {1, 1, 0.1, t, 0, 0})},
  };
  for (const Case& c : cases) {
    const double closed = CalcJ(c.sect), mesh = MeshJ(c.sect);
    EXPECT_NEAR(closed, mesh, kAtThreshold * mesh) << c.what;
  }
  // Below the threshold the mesh still solves: a plate 24 thicknesses wide.
  const T_SECT_D meshed = Concrete("T", {1, 1, 1.0 / 26, 1.0 / 24});
  EXPECT_NEAR(CalcJ(meshed), MeshJ(meshed), 1e-3 * MeshJ(meshed));
}

// Far past it the mesh would need elements the thickness of the web along its height:
// the concrete H of a web 0.001 between flanges 10 by 3 (the flanges' own rectangles, the
// web's b t^3 / 3 with its ends in them, nothing of the joints) and a box of walls
// 1e-6 thick (Bredt's cell) take their closed forms, a box with thick flanges and webs
// 1e-4 thick its walls drawn thicker.
TEST(SectThinWalledTest, VerySlenderPartsTakeTheirClosedForms) {
  const T_SECT_D h = Concrete("H", {100, 10, 0.001, 3, 10, 3});
  const double web = 94 * 1e-9 / 3;
  EXPECT_NEAR(CalcJ(h), 2 * SectRectTorsion(10, 3) + web, 1e-9 * CalcJ(h));

  const double t = 1e-6, hm = 1 - t, bm = 1 - t;
  const double bredt = 4 * hm * hm * bm * bm / (2 * hm / t + 2 * bm / t);
  EXPECT_NEAR(CalcJ(Concrete("B", {1, 1, t, t, 0, 0})), bredt, 1e-9 * bredt);

  // The cell's flow through the thin webs, and the thick flanges' own twist: more than
  // either alone, less than both.
  const double mixed = CalcJ(Concrete("B", {1, 1, 1e-4, 0.1, 0, 0}));
  const double cell = 4 * std::pow(0.9 * (1 - 1e-4), 2) / (2 * 0.9 / 1e-4 + 2 * (1 - 1e-4) / 0.1);
  const double flanges = 2 * SectRectTorsion(1, 0.1);
  EXPECT_GT(mixed, std::max(cell, flanges));
  EXPECT_LT(mixed, 1.1 * (cell + flanges));
}

namespace {

T_SECT_D Src(const char* code, std::initializer_list<double> steel, std::initializer_list<double> concrete) {
  T_SECT_D s;
  s.iType = SECT_TYPE_SRC;
  s.iMatlType = SECT_MATL_SRC;
  s.Part1.strShape = code;
  s.Part1.dEsEc = 6;
  int i = 0;
  for (double v : steel) s.Part1.BaseA.dSize[i++] = v;
  i = 0;
  for (double v : concrete) s.Part1.BaseB.dSize[i++] = v;
  return s;
}

}  // namespace

// SRC steel thinner than the mesh resolves (a web 1/150 of the encasement, the threshold
// being 1/100) is drawn at the threshold: the concrete's own J (the web a slot) and the
// bonded body's against the mesh of the plates as they are; a steel far smaller than its
// encasement is its box, and the section is computed at once.
TEST(SectThinWalledTest, ThinSrcSteelIsDrawnAsThickAsTheMeshResolves) {
  T_SECT_D s = Src("RHB", {0.3, 0.3, 0.6 / 150, 0.015, 0, 0}, {0.6, 0.6});
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  SectModel steel, concrete;
  ASSERT_TRUE(SectBuildSrc(s.Part1, steel, concrete));
  EXPECT_NEAR(s.Part1.BaseB.Stiff.Ixx, SectTorsionSolveUncached(concrete).J,
              kSrcThickened * s.Part1.BaseB.Stiff.Ixx)
      << "the concrete, the web a slot";
  const double gc = (1 + s.Part1.dPs) / (s.Part1.dEsEc * (1 + s.Part1.dPc));
  const SectBody body = {{&steel, 1.0}, {&concrete, gc}};
  EXPECT_NEAR(s.Part1.Stiff.Ixx, SectTorsionSolveUncached(body).J, kSrcThickened * s.Part1.Stiff.Ixx)
      << "the bonded body";

  // A steel a millionth of its encasement: next to nothing of either.
  T_SECT_D speck = Src("RHB", {1e-6, 1e-6, 1e-8, 1e-8, 0, 0}, {1, 1});
  ASSERT_TRUE(CSectUtil::CalcSectData(speck));
  const double square = SectRectTorsion(1, 1);
  EXPECT_NEAR(speck.Part1.BaseB.Stiff.Ixx, square, 1e-3 * square);  // the solver's 0.1%
  EXPECT_NEAR(speck.Part1.Stiff.Ixx, gc * square, 1e-3 * gc * square) << "the concrete, converted to steel";
}

// Whatever the outline, a solve stops at the most vertices a mesh may have: a slit a
// millionth of the section wide gives an answer (not converged, an upper bound above the
// slit closed) at once.
TEST(SectThinWalledTest, TheWorkOfASolveIsBounded) {
  SectModel slit;
  slit.AddRect(0, 0, 1, 1);
  slit.AddRect(0.5 - 5e-7, 0.1, 0.5 + 5e-7, 0.9, -1.0);
  const SectTorsionSolve r = SectTorsionSolveUncached(slit);
  EXPECT_LE(r.nodes, (int)(4 * kSectMeshMostVertices));
  EXPECT_GT(r.J, 0);
  EXPECT_LT(r.J, 1.001 * SectRectTorsion(1, 1));
}

// A section a million widths long is solved from drawings of it a few widths long: a
// solid strip against the rectangle's series, a box's cell (walls t, void w between them)
// per unit length against its exact value away from the ends, 2 t^3 / 3 + 2 t (t + w)^2,
// and the editor's box of that length as the shape computes it. The stated error: 0.1%.
TEST(SectThinWalledTest, LongSectionsAreSolvedFromShortDrawings) {
  SectModel strip;
  strip.AddRect(0, 0, 1e6, 1);
  EXPECT_NEAR(SectTorsionSolveUncached(strip).J, SectRectTorsion(1e6, 1), 1e-3 * SectRectTorsion(1e6, 1));

  const double t = 0.2, w = 0.2, perLength = 2 * t * t * t / 3 + 2 * t * (t + w) * (t + w);
  for (const double L : {1e4, 1e6}) {
    SectModel tube;
    tube.AddRect(0, 0, 2 * t + w, L);
    tube.AddRect(t, t, t + w, L - t, -1.0);
    EXPECT_NEAR(SectTorsionSolveUncached(tube).J / L, perLength, 1e-3 * perLength) << L;
  }
  // The box of the editor, steel and concrete (walls 0.2 by 0.15 and 0.12 of flanges).
  const double box = CalcJ(Concrete("B", {8e5, 0.6, 0.2, 0.15, 0, 0.12}));
  EXPECT_NEAR(box / 8e5, perLength, 1e-3 * perLength);
}

namespace {

// The mesh of a body as it is, however long.
double MeshAsItIs(const SectBody& body) {
  const SectTorsionSolve r = SectTorsionSolveDrawn(body);
  EXPECT_TRUE(r.converged);
  return r.J;
}

SectModel Rect(double x1, double y1, double x2, double y2) {
  SectModel m;
  m.AddRect(x1, y1, x2, y2);
  return m;
}

}  // namespace

// Just past the threshold (a uniform stretch 10 widths long), long sections against the
// mesh of the body as it is, within 0.1%: boxes whose cell crosses the stretch (a wide one
// of thick walls, and a tall one whose ends are thinner than its long walls and unequal,
// where the ends count most), a cell closed by separate walls bonded together whose ends
// are too weak to close it over the stretch, two strips side by side that close no cell,
// an SRC section whose encasement runs on either side of its steel, and the solid strip
// against its series.
TEST(SectThinWalledTest, LongSectionsAgainstTheMeshAtTheThreshold) {
  const SectModel wide = SectShapeBox(1, 10.5, 0.2, 0.15, 0, 0.12, false);
  const SectModel tall = SectShapeBox(10.5, 1, 0.2, 0.04, 0, 0.3, false);
  // A cell of four walls, each a part of its own: the flanges softer, the webs a box's
  // slender webs of 1e-4 drawn 0.04 thick (SectThinWalled.h), so weak that over these
  // lengths the cell has barely begun to close.
  const SectModel top = Rect(0, 0, 10.5, 0.1), bottom = Rect(0, 0.9, 10.5, 1), left = Rect(0, 0.1, 0.04, 0.9),
                  right = Rect(10.46, 0.1, 10.5, 0.9);
  const SectBody walls = {{&top, 0.5}, {&bottom, 0.5}, {&left, 1e-4 / 0.04}, {&right, 1e-4 / 0.04}};
  const SectModel strip1 = Rect(0, 0, 10.5, 0.3), strip2 = Rect(0, 0.7, 10.5, 1);
  const SectBody strips = {{&strip1, 1.0}, {&strip2, 1.0}};
  const SectModel solid = Rect(0, 0, 10.5, 1);
  T_SECT_D src = Src("RPC", {0.3, 0.012}, {0.6, 15});
  SectModel steel, concrete;
  ASSERT_TRUE(SectBuildSrc(src.Part1, steel, concrete));
  const SectBody bonded = {{&steel, 1.0}, {&concrete, 1.0 / 6}};
  const struct Case {
    const char* what;
    SectBody body;
    double expected;  // 0: the mesh of the body as it is
  } cases[] = {
      {"wide box, thick walls", {{&wide, 1.0}}, 0},
      {"tall box, thin unequal ends", {{&tall, 1.0}}, 0},
      {"cell of separate walls", walls, 0},
      {"strips side by side", strips, SectRectTorsion(10.5, 0.3) + SectRectTorsion(10.5, 0.3)},
      {"SRC, encasement either side", bonded, 0},
      {"solid strip", {{&solid, 1.0}}, SectRectTorsion(10.5, 1)},
  };
  for (const Case& c : cases) {
    const double expected = c.expected > 0 ? c.expected : MeshAsItIs(c.body);
    EXPECT_NEAR(SectTorsionSolveUncached(c.body).J, expected, 1e-3 * expected) << c.what;
  }
}
