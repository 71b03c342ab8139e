// The polyline and arc input tool: when an input is finished for each size class, the
// edges each edge mode makes from the presses, what a change of mode keeps, picked lines
// joined into a chain, and the band.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "db/CPolyParamTool.h"

namespace {

// Builds a dialog point; z stays 0 unless given, so the presses below lie in plan.
T_MEMBDLG_3DPOINT P(double x, double y, double z = 0) { return T_MEMBDLG_3DPOINT{x, y, z}; }

// Builds a plan line at z 0 from start to end, as a picked member would hand it to PushLine.
T_LINE_G Line(double x0, double y0, double x1, double y1) {
  T_LINE_G l;
  l.start = T_POINT3D{x0, y0, 0};
  l.end = T_POINT3D{x1, y1, 0};
  return l;
}

// Copies the tool's finished edges out through GetLines, so that each check reads a fresh array.
CLineGArray Lines(const CPolyParamTool& t) {
  CLineGArray a;
  t.GetLines(a);
  return a;
}

// Size class 1 finishes after one edge, 10000 finishes once the chain is closed, and 0 never
// finishes, even when closed.
TEST(PolyParamToolTest, SizeClassSaysWhenTheInputIsFinished) {
  CPolyParamTool one, closed, never;
  one.Initialize(1);
  closed.Initialize(10000);
  never.Initialize(0);
  for (CPolyParamTool* t : {&one, &closed, &never}) {
    t->SetEdgeMode(CPolyParamTool::EDGE_LINE);
    // No band is needed until there is a first press to stretch it from.
    EXPECT_FALSE(t->IsNeedRubBand());
    t->PushPoint(P(0, 0));
    EXPECT_TRUE(t->IsNeedRubBand());
    t->PushPoint(P(4, 0));
  }
  EXPECT_TRUE(one.IsFinished());
  EXPECT_FALSE(one.IsNeedRubBand());
  // A finished input refuses further presses and keeps its one edge.
  EXPECT_FALSE(one.PushPoint(P(4, 3))) << "a finished input takes nothing more";
  EXPECT_EQ(Lines(one).GetSize(), 1);

  // Closed by coming back to the first point, or by CloseEdge.
  closed.PushPoint(P(4, 3));
  EXPECT_FALSE(closed.IsFinished());
  // Pressing the first point again closes the chain: (0,0)-(4,0)-(4,3)-(0,0) gives 3 edges.
  closed.PushPoint(P(0, 0));
  EXPECT_TRUE(closed.IsFinished());
  EXPECT_EQ(Lines(closed).GetSize(), 3);

  never.PushPoint(P(4, 3));
  never.PushPoint(P(0, 0));
  EXPECT_FALSE(never.IsFinished());
  // Under size class 0, CloseEdge still adds the closing edge and succeeds, but the input stays
  // open.
  EXPECT_TRUE(never.CloseEdge());
  EXPECT_FALSE(never.IsFinished());

  CPolyParamTool open;
  open.Initialize(10000);
  open.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  // CloseEdge with no presses has no edge to add and fails.
  EXPECT_FALSE(open.CloseEdge()) << "nothing to close";
  open.PushPoint(P(0, 0));
  open.PushPoint(P(4, 0));
  open.PushPoint(P(4, 3));
  EXPECT_TRUE(open.CloseEdge());
  EXPECT_TRUE(open.IsFinished());
  const CLineGArray l = Lines(open);
  ASSERT_EQ(l.GetSize(), 3);
  // The added third edge runs from the last press (4,3) back to the first (0,0).
  EXPECT_EQ(l[2].start.x, 4);
  EXPECT_EQ(l[2].end.x, 0);
  EXPECT_EQ(l[2].end.y, 0);

  // Reset drops the edges but keeps the size class and the edge mode set before it.
  open.Reset();
  EXPECT_EQ(Lines(open).GetSize(), 0);
  EXPECT_EQ(open.GetSizeClass(), 10000);
  EXPECT_EQ(open.GetEdgeMode(), CPolyParamTool::EDGE_LINE);
}

TEST(PolyParamToolTest, ArcsByThreePointsAndByTheirCentre) {
  // Every mode draws the quarter circle of radius 5 about the origin from (5, 0) to (0, 5).
  struct Case {
    int mode;
    T_MEMBDLG_3DPOINT a, b, c;
  } cases[] = {
      {CPolyParamTool::EDGE_ARC_3P, P(5, 0), P(5 / std::sqrt(2.0), 5 / std::sqrt(2.0)), P(0, 5)},
      {CPolyParamTool::EDGE_ARC_C_P1P2, P(0, 0), P(5, 0), P(0, 9)},   // the end taken onto the circle
      {CPolyParamTool::EDGE_ARC_P1_C_P2, P(5, 0), P(0, 0), P(0, 2)},
  };
  // Each mode takes three presses, and only the third makes the single arc edge.
  for (const Case& c : cases) {
    CPolyParamTool t;
    t.Initialize(1);
    t.SetEdgeMode(c.mode);
    EXPECT_TRUE(t.PushPoint(c.a));
    EXPECT_TRUE(t.PushPoint(c.b));
    EXPECT_FALSE(t.IsFinished());
    EXPECT_TRUE(t.PushPoint(c.c));
    ASSERT_TRUE(t.IsFinished()) << c.mode;
    const CLineGArray l = Lines(t);
    ASSERT_EQ(l.GetSize(), 1);
    EXPECT_TRUE(l[0].bArc);
    EXPECT_NEAR(l[0].start.x, 5, 1e-9) << c.mode;
    EXPECT_NEAR(l[0].end.x, 0, 1e-9) << c.mode;
    EXPECT_NEAR(l[0].end.y, 5, 1e-9) << c.mode;
    EXPECT_NEAR(l[0].centre.x, 0, 1e-9) << c.mode;
    EXPECT_NEAR(l[0].centre.y, 0, 1e-9) << c.mode;
    T_POINT3D mid;
    // GetLineCenter gives the arc's midpoint, x = 5/√2 ≈ 3.54, not the chord's midpoint, which
    // would be at x = 2.5.
    ASSERT_TRUE(l[0].GetLineCenter(mid));
    EXPECT_NEAR(mid.x, 5 / std::sqrt(2.0), 1e-9);
  }

  // Three points on one line make no arc; a press on the point before it is not taken.
  CPolyParamTool t;
  t.Initialize(1);
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P);
  t.PushPoint(P(0, 0));
  // A repeat of the press just made is refused.
  EXPECT_FALSE(t.PushPoint(P(0, 0)));
  t.PushPoint(P(1, 1));
  // (0,0), (1,1) and (2,2) lie on one line, so there is no circle and the third press is refused;
  // (2,0) then makes one through all three.
  EXPECT_FALSE(t.PushPoint(P(2, 2)));
  EXPECT_FALSE(t.IsFinished());
  EXPECT_TRUE(t.PushPoint(P(2, 0)));
  EXPECT_TRUE(t.IsFinished());
}

TEST(PolyParamToolTest, AChainGoesOnFromItsEndAndAModeChangeKeepsIt) {
  CPolyParamTool t;
  t.Initialize(10000);
  t.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  t.PushPoint(P(0, 0));
  t.PushPoint(P(10, 0));
  // An arc from the chain's end: centre (10, 5), end projected onto the circle.
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_P1_C_P2);
  t.PushPoint(P(10, 5));
  t.PushPoint(P(10, 20));
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P);
  t.PushPoint(P(3, 7));  // dropped by the next mode change
  // Going to straight keeps only the open edge's first point, which is the chain's end (10,10), so
  // (3,7) is lost.
  t.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  t.PushPoint(P(0, 10));
  // (0,0) is the chain's first point, so this press closes it with 4 edges in all.
  t.PushPoint(P(0, 0));
  ASSERT_TRUE(t.IsFinished());
  const CLineGArray l = Lines(t);
  ASSERT_EQ(l.GetSize(), 4);
  EXPECT_NEAR(l[1].end.x, 10, 1e-9);
  EXPECT_NEAR(l[1].end.y, 10, 1e-9);
  EXPECT_EQ(l[2].start.y, l[1].end.y);
  EXPECT_EQ(l[2].end.x, 0);
  EXPECT_EQ(l[3].end.y, 0);
}

TEST(PolyParamToolTest, ModeChangesKeepTheUnfinishedEdgesPresses) {
  using M = CPolyParamTool::EDGE_MODE;
  struct Case {
    const char* what;
    std::vector<T_MEMBDLG_3DPOINT> before;
    std::vector<M> modes;  // the first is the mode of the presses before
    std::vector<T_MEMBDLG_3DPOINT> after;
    T_POINT3D start, end;
  };
  const M line = CPolyParamTool::EDGE_LINE, pick = CPolyParamTool::EDGE_PICK_MEMB,
          arc3 = CPolyParamTool::EDGE_ARC_3P, centre = CPolyParamTool::EDGE_ARC_C_P1P2;
  // The last case's switch from arc to straight keeps (0,0) but drops (3,3), so (5,0) makes a line
  // from 0 to 5. In the second case, (0,0) is the centre and (0,5) is pulled onto radius 3 at
  // (0,3). The third case shows that two presses survive picking and the centre kind alike.
  const Case cases[] = {
      {"three points, through picking", {P(0, 0)}, {arc3, pick, arc3}, {P(3, 3), P(6, 0)}, {0, 0, 0}, {6, 0, 0}},
      {"by the centre, through picking", {P(0, 0)}, {centre, pick, centre}, {P(3, 0), P(0, 5)}, {3, 0, 0}, {0, 3, 0}},
      {"two presses, through picking and the centre kind",
       {P(0, 0), P(3, 3)},
       {arc3, pick, centre, arc3},
       {P(6, 0)},
       {0, 0, 0},
       {6, 0, 0}},
      {"straight keeps the first press only", {P(0, 0), P(3, 3)}, {arc3, line}, {P(5, 0)}, {0, 0, 0}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    CPolyParamTool t;
    t.Initialize(1);
    t.SetEdgeMode(c.modes.front());
    for (const T_MEMBDLG_3DPOINT& p : c.before) ASSERT_TRUE(t.PushPoint(p)) << c.what;
    // Every mode in the list is applied in turn before the remaining presses, so the presses must
    // survive each switch.
    for (M m : c.modes) t.SetEdgeMode(m);
    for (const T_MEMBDLG_3DPOINT& p : c.after) {
      EXPECT_FALSE(t.IsFinished()) << c.what;
      EXPECT_TRUE(t.PushPoint(p)) << c.what;
    }
    ASSERT_TRUE(t.IsFinished()) << c.what;
    const CLineGArray l = Lines(t);
    ASSERT_EQ(l.GetSize(), 1) << c.what;
    EXPECT_NEAR(l[0].start.x, c.start.x, 1e-9) << c.what;
    EXPECT_NEAR(l[0].start.y, c.start.y, 1e-9) << c.what;
    EXPECT_NEAR(l[0].end.x, c.end.x, 1e-9) << c.what;
    EXPECT_NEAR(l[0].end.y, c.end.y, 1e-9) << c.what;
  }

  // Picking keeps the presses aside and draws none of them; a picked line takes their place.
  CPolyParamTool t;
  t.Initialize(10000);
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P);
  t.PushPoint(P(9, 9));
  t.SetEdgeMode(CPolyParamTool::EDGE_PICK_MEMB);
  CArray<double> band;
  EXPECT_FALSE(t.IsNeedRubBand());
  EXPECT_FALSE(t.GetRubBandInfo(band, P(1, 1)));
  // The picked line replaces the kept press (9,9) as the chain.
  ASSERT_TRUE(t.PushLine(Line(0, 0, 4, 0)));
  ASSERT_TRUE(t.GetRubBandInfo(band, P(1, 1)));
  // 9 doubles are three xyz points: the line's start and end, then the mouse.
  EXPECT_EQ(band.GetSize(), 9) << "the line and the mouse";
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P);
  ASSERT_TRUE(t.GetRubBandInfo(band, P(1, 1)));
  EXPECT_EQ(band.GetSize(), 9) << "the press before the line is gone";
  // The arc starts at the picked line's end (4,0) and passes through (6,2) to (4,4).
  t.PushPoint(P(6, 2));
  t.PushPoint(P(4, 4));
  const CLineGArray l = Lines(t);
  ASSERT_EQ(l.GetSize(), 2);
  EXPECT_EQ(l[1].start.x, 4);
  EXPECT_EQ(l[1].start.y, 0);
  EXPECT_TRUE(l[1].bArc);
}

TEST(PolyParamToolTest, PickedLinesJoinAtTheChainsEnd) {
  CPolyParamTool t;
  t.Initialize(10000);
  t.SetEdgeMode(CPolyParamTool::EDGE_PICK_MEMB);
  // While picking, only lines are taken.
  EXPECT_FALSE(t.PushPoint(P(1, 1))) << "picking takes no points";
  EXPECT_TRUE(t.PushLine(Line(4, 0, 0, 0)));
  // Touches the first line's start: the first line is turned round.
  EXPECT_TRUE(t.PushLine(Line(4, 0, 4, 3)));
  EXPECT_FALSE(t.PushLine(Line(9, 9, 8, 8))) << "not joined";
  EXPECT_TRUE(t.PushLine(Line(0, 3, 4, 3))) << "ends at the chain's end: turned round";
  // Its end (0,0) is the chain's first point, which closes the chain and finishes a size 10000
  // input.
  EXPECT_TRUE(t.PushLine(Line(0, 3, 0, 0)));
  EXPECT_TRUE(t.IsFinished());
  const CLineGArray l = Lines(t);
  ASSERT_EQ(l.GetSize(), 4);
  EXPECT_EQ(l[0].start.x, 0);
  EXPECT_EQ(l[0].end.x, 4);
  EXPECT_EQ(l[2].start.x, 4);
  EXPECT_EQ(l[2].end.x, 0);
  EXPECT_EQ(l[3].end.y, 0);

  CPolyParamTool line;
  line.Initialize(1);
  line.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  // Outside picking mode, PushLine is refused.
  EXPECT_FALSE(line.PushLine(Line(0, 0, 1, 0))) << "lines only while picking";
}

TEST(PolyParamToolTest, TheBandIsTheChainThenTheOpenEdgeToTheMouse) {
  CPolyParamTool t;
  t.Initialize(10000);
  t.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  CArray<double> band;
  EXPECT_FALSE(t.GetRubBandInfo(band, P(1, 1)));
  t.PushPoint(P(0, 0));
  t.PushPoint(P(4, 0));
  // The band holds the chain's points, then the mouse; the mouse's z (1) is kept as pressed.
  ASSERT_TRUE(t.GetRubBandInfo(band, P(4, 3, 1)));
  ASSERT_EQ(band.GetSize(), 9);
  // band[3] is the x of the second chain point; band[7] and band[8] are the mouse's y and z.
  EXPECT_EQ(band[3], 4);
  EXPECT_EQ(band[7], 3);
  EXPECT_EQ(band[8], 1);
  // An arc in the chain is drawn as chords.
  t.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P);
  t.PushPoint(P(6, 2));
  t.PushPoint(P(4, 4));
  ASSERT_TRUE(t.GetRubBandInfo(band, P(0, 4)));
  // 3 doubles per point: the line's 2 points, 16 more points along the arc, and the mouse, 57 in
  // all.
  EXPECT_EQ(band.GetSize(), 3 * (2 + 16 + 1));
  t.SetEdgeMode(CPolyParamTool::EDGE_LINE);
  t.PushPoint(P(0, 0));
  EXPECT_TRUE(t.IsFinished());
  // A finished input has no open edge, so no band is given.
  EXPECT_FALSE(t.GetRubBandInfo(band, P(0, 4)));
}

}  // namespace
