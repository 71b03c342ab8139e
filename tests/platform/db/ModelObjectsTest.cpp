// Points, members, curves, tracing lines and thicknesses: the tables' rules, their reads
// on the sample model, and a model file round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <sqlite3.h>
#include <unistd.h>
#include "db/CClassCurv.h"
#include "db/CClassMatl.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/CClassTrln.h"
#include "DbFixture.h"
#include "db/MembType.h"

namespace {

class ModelObjects : public DbTest {
 public:
  // Base setup runs before doc, db and stor are used here; the sample model is then loaded and
  // four table pointers are cached for every test.
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    pont = db->Table<CClassPont>();
    memb = db->Table<CClassMemb>();
    thik = db->Table<CClassThik>();
    sect = db->Table<CClassSect>();
  }
  // Reads GetNewKey just before TR_Add and returns that key, or 0 when the add is refused, so a
  // test checks for acceptance by comparing against 0. A number of 0 is passed through as given.
  UINT Point(double x, double y, UINT story, double z = 0.0, UINT number = 0) {
    T_PONT_D p;
    p.x = x, p.y = y, p.z = z, p.storyKey = story, p.number = number;
    UINT key = pont->GetNewKey();
    return pont->TR_Add(p) ? key : 0;
  }
  // Points are copied in the order given, gap entries included. No material is set here, so tests
  // that need one build a T_MEMB_D by hand.
  UINT Member(int type, UINT story, std::initializer_list<UINT> points, UINT sectKey = 0, UINT thikKey = 0) {
    T_MEMB_D m;
    m.type = type, m.storyKey = story, m.sectKey = sectKey, m.thikKey = thikKey;
    for (UINT p : points) m.points.Add(p);
    UINT key = memb->GetNewKey();
    return memb->TR_Add(m) ? key : 0;
  }
  // A text dump of one table by its code; tests join several dumps and compare the strings to show
  // that a refused write changed nothing.
  std::string Dump(const char* code) {
    CString out;
    doc->DumpTable(code, out);
    return out.c_str();
  }
  CClassPont* pont = nullptr;
  CClassMemb* memb = nullptr;
  CClassThik* thik = nullptr;
  CClassSect* sect = nullptr;
};

// A point added with number 0 reads back with its key as its number, while b keeps the number 50
// it was given.
TEST_F(ModelObjects, NumbersFollowKeysAndRenumberingKeepsThemFound) {
  UINT a = Point(0, 0, 3), b = Point(6, 0, 3, 0.0, 50);
  EXPECT_EQ(pont->GetPontNoByKey(a), a);
  EXPECT_EQ(pont->GetPontKeyByNo(50), b);
  UINT m = Member(MembType::Beam, 3, {a, b}, 2);
  T_MEMB_D r;
  ASSERT_TRUE(memb->Get(m, r));
  r.number = 7;
  ASSERT_TRUE(memb->TR_Modify(m, r));
  EXPECT_EQ(memb->GetMembKeyByNo(7), m);
  // The old number still finds the member only when the old number happened to be 7.
  EXPECT_EQ(memb->GetMembKeyByNo(m), m == 7 ? m : 0u);
  // A taken number is refused; so is renumbering a point a member uses.
  T_PONT_D p;
  pont->Get(a, p);
  p.number = 50;
  // Number 50 is already b's, so the modify is refused.
  EXPECT_FALSE(pont->TR_Modify(a, p));
  pont->Get(a, p);
  EXPECT_FALSE(pont->TR_Modify(a, 99, p));
  // The refused modifies left no undo steps, so this single undo takes back the member's
  // renumbering, and the member is found again by its first number, 1.
  db->Undo();
  EXPECT_EQ(memb->GetMembKeyByNo(7), 0u);
  EXPECT_EQ(memb->GetMembKeyByNo(1), m);
}

TEST_F(ModelObjects, RefusedWritesLeaveTheModelAsItWas) {
  UINT a = Point(0, 0, 3), b = Point(6, 0, 3);
  UINT m = Member(MembType::Beam, 3, {a, b}, 2);
  ASSERT_NE(m, 0u);
  // A snapshot of five tables and the undo count, taken before any refused write, for the checks
  // at the end.
  const std::string before = Dump("PONT") + Dump("MEMB") + Dump("SECT") + Dump("THIK") + Dump("STOR");
  const int undo = db->GetUndoCount();
  T_PONT_D lost;
  lost.storyKey = 99;
  EXPECT_FALSE(pont->TR_Add(lost));
  struct Case { int type; UINT story; std::initializer_list<UINT> pts; UINT sect, thik; };
  // Each row breaks one rule: type 0, story 99, point 77, section 9, thickness 9 on a three-point
  // loop, and a single point. Each must give key 0.
  const Case bad[] = {{0, 3, {a, b}, 0, 0},      {201, 99, {a, b}, 0, 0}, {201, 3, {a, 77}, 0, 0},
                      {201, 3, {a, b}, 9, 0},    {301, 3, {a, b, a}, 0, 9}, {201, 3, {a}, 0, 0}};
  for (const Case& c : bad) EXPECT_EQ(Member(c.type, c.story, c.pts, c.sect, c.thik), 0u) << c.type;
  T_MEMB_D noMatl;
  noMatl.type = MembType::Beam, noMatl.storyKey = 3, noMatl.matlKey = 99;
  noMatl.points.Add(a), noMatl.points.Add(b);
  EXPECT_FALSE(memb->TR_Add(noMatl));
  // What a member uses stays: its points, section, thickness and material.
  UINT slab = Member(MembType::Slab, 3, {a, b, Point(6, 6, 3)}, 0, 1);
  ASSERT_NE(slab, 0u);
  T_MEMB_D withMatl;
  ASSERT_TRUE(memb->Get(m, withMatl));
  withMatl.matlKey = 1;
  ASSERT_TRUE(memb->TR_Modify(m, withMatl));
  const std::string used = Dump("PONT") + Dump("MEMB") + Dump("SECT") + Dump("THIK") + Dump("MATL");
  auto* matl = db->Table<CClassMatl>();
  EXPECT_FALSE(thik->TR_Del(1u));
  EXPECT_FALSE(matl->TR_Del(1u));
  T_MATL_D used1;
  ASSERT_TRUE(matl->Get(1, used1));
  EXPECT_FALSE(matl->TR_Modify(1u, 99u, used1)) << "nor renumbered";
  // Changing the key from 1 to 99 is refused with DB_WRITE_KEY_HELD, while keeping key 1 is
  // allowed.
  EXPECT_EQ(matl->GetWriteRefusal(1, 99, used1), DB_WRITE_KEY_HELD);
  EXPECT_EQ(matl->GetWriteRefusal(1, 1, used1), DB_WRITE_OK);
  EXPECT_EQ(Dump("PONT") + Dump("MEMB") + Dump("SECT") + Dump("THIK") + Dump("MATL"), used);
  // Three undos take back, in turn, the material modify, the slab and its third point, which
  // brings the model back to just after m was added.
  db->Undo();
  db->Undo();
  db->Undo();
  EXPECT_FALSE(pont->TR_Del(a));
  EXPECT_FALSE(sect->TR_Del(2));
  EXPECT_FALSE(stor->TR_Del(3));
  EXPECT_EQ(Dump("PONT") + Dump("MEMB") + Dump("SECT") + Dump("THIK") + Dump("STOR"), before);
  // An unchanged count here shows that none of the refused writes pushed an undo step.
  EXPECT_EQ(db->GetUndoCount(), undo);
  // Deleting the member frees its points and section.
  ASSERT_TRUE(memb->TR_Del(m));
  EXPECT_TRUE(pont->TR_Del(a));
  EXPECT_TRUE(sect->TR_Del(2));
}

// A gap parts the points of a member of any kind into runs, each of two points or more
// (three, a loop, for an area member); so never first, last or twice in a row, and it
// counts as no point. A line member reads its ends past the gap.
TEST_F(ModelObjects, AGapStandsBetweenTwoPointsOfAnyMemberKind) {
  const UINT gap = T_MEMB_D::GAP_POINT;
  const UINT a = Point(0, 0, 3), b = Point(6, 0, 3), c = Point(6, 8, 3), d = Point(0, 8, 3);
  struct Case {
    std::initializer_list<UINT> points;
    bool lineOk, areaOk;
  };
  const Case cases[] = {
      {{a, b}, true, false},  // an area needs three points
      {{a, b, c}, true, true},
      {{a, gap, b}, false, false},  // two points and a gap: runs of one point
      {{a, b, gap, c}, false, false},
      {{a, b, gap, c, d}, true, false},  // a line in two pieces; loops of two points
      {{a, b, c, gap, c, d}, true, false},
      {{a, gap, b, gap, c, d}, false, false},
      {{a, b, c, gap, a, c, d}, true, true},
      {{a, b, c, gap, b, c, d, gap, a, b, d}, true, true},
      {{gap, a, b, c}, false, false},
      {{a, b, c, gap}, false, false},
      {{a, b, gap, gap, c}, false, false},
      {{a, gap}, false, false},
  };
  // The same cases run for each kind, and IsGeometryArea chooses which of the two expectations
  // applies.
  for (int type : {MembType::Column, MembType::Line, MembType::Beam, MembType::Wall, MembType::Lintel, MembType::SecondaryBeam, MembType::Brace, MembType::Area, MembType::Slab, MembType::Area302, MembType::Area305, MembType::StairSlab}) {
    for (const Case& k : cases) {
      const UINT m = Member(type, 3, k.points);
      // `&k - cases` is the row index, printed so a failure names its case.
      EXPECT_EQ(m != 0, CClassMemb::IsGeometryArea(type) ? k.areaOk : k.lineOk) << type << " case " << (&k - cases);
      // The accepted member is deleted so the next case starts without it; its points remain.
      if (m) {
        EXPECT_TRUE(memb->TR_Del(m));
      }
    }
  }
  // A brace with a gap keeps it and measures between its first two points.
  const UINT brace = Member(MembType::Brace, 3, {a, c, gap, b, d});
  ASSERT_NE(brace, 0u);
  T_MEMB_D r;
  ASSERT_TRUE(memb->Get(brace, r));
  ASSERT_EQ(r.points.GetSize(), 5);
  EXPECT_EQ(r.points[2], gap);
  double length = 0;
  ASSERT_TRUE(memb->CalcLengthArea(r, length));
  EXPECT_DOUBLE_EQ(length, 10.0);
}

TEST_F(ModelObjects, ATowerOrStoryWithMembersStays) {
  UINT top = stor->GetKey("4F", 2);
  UINT a = Point(0, 0, top), b = Point(0, 6, top);
  ASSERT_NE(Member(MembType::Beam, top, {a, b}), 0u);
  // Deleting key 2 of mdul, which holds the story with the beam, is refused.
  EXPECT_FALSE(mdul->TR_Del(2u));
  // A story add with an empty list and arguments 1 and 2 is refused as well, and the story is
  // still there.
  EXPECT_FALSE(stor->TR_Add(CArray<T_STOR_D>(), 1, 2));
  EXPECT_TRUE(stor->Exist(top));
}

TEST_F(ModelObjects, StoryReadsOnTheSample) {
  // The sample's main tower: base at 0, B1 up to 4.5, 1F up to 9.
  UINT b1 = stor->GetKey("B1", 1), f1 = stor->GetKey("1F", 1);
  EXPECT_EQ(stor->GetCurStor(), b1);
  struct Case { double z; UINT story; double rel; };
  // The rel value is z less the top of the story found. For 4.5001 that is 1F, giving 4.5001 − 9.0
  // = −4.4999. A z exactly on a top, such as 4.5 or 9.0, stays in the lower story with rel 0.
  // Levels at or below 0 fall to story key 1.
  const Case cases[] = {{4.5, b1, 0.0}, {4.5001, f1, 4.5001 - 9.0}, {0.0, 1, 0.0}, {-2.0, 1, -2.0}, {9.0, f1, 0.0}};
  for (const Case& c : cases) {
    UINT s = 0;
    // rel is preset far off, so a read that leaves it unchanged fails the near check.
    double rel = 1e9;
    ASSERT_TRUE(stor->GetStorKFromGcsZ(c.z, s, rel)) << c.z;
    EXPECT_EQ(s, c.story) << c.z;
    EXPECT_NEAR(rel, c.rel, 1e-12) << c.z;
  }
  UINT s = 0;
  double rel = 0;
  EXPECT_FALSE(stor->GetStorKFromGcsZ(1000.0, s, rel));
  EXPECT_EQ(stor->GetNameWithModule(f1), "Tower1:1F");
  UINT minKey = 0;
  // Among the stories checked from 4F of tower 1, the smallest height is 3.3, found at 3F.
  EXPECT_DOUBLE_EQ(stor->GetMinStoryHeightInPlan(stor->GetKey("4F", 1), minKey), 3.3);
  EXPECT_EQ(minKey, stor->GetKey("3F", 1));
  ASSERT_TRUE(stor->SetCurStor(f1));
  EXPECT_EQ(stor->GetCurStor(), f1);
}

TEST_F(ModelObjects, PositionsAndStoryLists) {
  UINT f1 = stor->GetKey("1F", 1);
  // c is stored 4.5 below the top of 1F, so its global z is 9.0 − 4.5 = 4.5.
  UINT a = Point(0, 0, f1), b = Point(6, 0, f1), c = Point(6, 0, f1, -4.5);
  T_POINT3D g;
  ASSERT_TRUE(pont->Get3DPos(b, g));
  EXPECT_DOUBLE_EQ(g.z, 9.0);
  EXPECT_EQ(pont->GetSamePointBy3DPos(T_POINT3D{6, 0, 9.0}, 0.0), b);
  EXPECT_EQ(pont->GetSamePointBy3DPos(T_POINT3D{6, 0, 4.5}, 0.0), c);
  // A tolerance of 0.001 takes the point 0.001 away but not the one 0.002 away.
  EXPECT_EQ(pont->GetSamePointBy3DPos(T_POINT3D{6.001, 0, 9.0}, 0.001), b);
  EXPECT_EQ(pont->GetSamePointBy3DPos(T_POINT3D{6.002, 0, 9.0}, 0.001), 0u);
  UINT beam = Member(MembType::Beam, f1, {a, b}, 2), col = Member(MembType::Column, f1, {c, b}, 1);
  CUIntArray keys;
  memb->GetKeyListOfStory(f1, keys);
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), (std::vector<UINT>{beam, col}));
  memb->GetKeyListOfPoint(b, keys);
  EXPECT_EQ(keys.GetSize(), 2);
  ASSERT_TRUE(memb->GetMembKeyListByPos3D(T_POINT3D{3, 0, 9.0}, keys));
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), std::vector<UINT>{beam});
  // Mode 2: a point inside the square; mode 1: an axis crossing its outline.
  CPoint2DArray sq;
  // A 0.2 m square around (3, 0) on the beam's axis. It holds no member point, so mode 2 finds
  // nothing, while the beam's axis crosses its outline for mode 1.
  for (auto p : {T_POINT2D{2.9, -0.1}, T_POINT2D{3.1, -0.1}, T_POINT2D{3.1, 0.1}, T_POINT2D{2.9, 0.1}}) sq.Add(p);
  CUIntArray stories = Keys({f1});
  keys.RemoveAll();
  memb->GetKeyListWithPolygon2D(keys, sq, stories, 2);
  EXPECT_EQ(keys.GetSize(), 0);
  memb->GetKeyListWithPolygon2D(keys, sq, stories, 1);
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), std::vector<UINT>{beam});
  double len = 0;
  T_MEMB_D r;
  memb->Get(col, r);
  ASSERT_TRUE(memb->CalcLengthArea(r, len));
  // The column runs from c at 4.5 up to b at 9.0, so its length is 4.5.
  EXPECT_DOUBLE_EQ(len, 4.5);
  CArray<CClassStor::T_ATTR_ENTRY> attrs;
  ASSERT_TRUE(stor->GetAttrList(f1, attrs));
  ASSERT_EQ(attrs.GetSize(), 5);
  EXPECT_EQ(attrs[3].code, CClassMemb::UR_MEMB_CMD);
}

TEST_F(ModelObjects, PositionReadsFollowEveryWriteAfterTheFirstRead) {
  UINT f1 = stor->GetKey("1F", 1);
  UINT a = Point(0, 0, f1), b = Point(6, 0, f1);
  UINT beam = Member(MembType::Beam, f1, {a, b}, 2);
  // Members found at (x, y) on the top of 1F, z 9.0.
  auto at = [&](double x, double y) {
    CUIntArray keys;
    memb->GetMembKeyListByPos3D(T_POINT3D{x, y, 9.0}, keys);
    return std::vector<UINT>(keys.begin(), keys.end());
  };
  auto crossing = [&](double x, double y) {  // mode 1 on a 0.2 m square around (x, y)
    CPoint2DArray sq;
    for (auto p : {T_POINT2D{x - 0.1, y - 0.1}, T_POINT2D{x + 0.1, y - 0.1}, T_POINT2D{x + 0.1, y + 0.1},
                   T_POINT2D{x - 0.1, y + 0.1}})
      sq.Add(p);
    CUIntArray keys;
    memb->GetKeyListWithPolygon2D(keys, sq, Keys({f1}), 1);
    return std::vector<UINT>(keys.begin(), keys.end());
  };
  const std::vector<UINT> none, justBeam{beam};
  EXPECT_EQ(at(3, 0), justBeam);  // builds the plan grid
  // Moving an end swings the axis: (3, 0) is left behind, (9, 3) is on it.
  T_PONT_D p;
  pont->Get(b, p);
  // The axis now runs from (0,0) to (12,6), that is y = x/2, so (9, 4.5) lies on it.
  p.x = 12, p.y = 6;
  ASSERT_TRUE(pont->TR_Modify(b, p));
  EXPECT_EQ(at(3, 0), none);
  EXPECT_EQ(at(9, 4.5), justBeam);
  EXPECT_EQ(crossing(9, 4.5), justBeam);
  EXPECT_EQ(crossing(3, 0), none);
  // A member added far off, then undone; the first move undone.
  UINT c = Point(40, 40, f1), d = Point(40, 46, f1);
  UINT far = Member(MembType::Beam, f1, {c, d}, 2);
  EXPECT_EQ(at(40, 43), std::vector<UINT>{far});
  EXPECT_EQ(crossing(40, 43), std::vector<UINT>{far});
  // Each add is one undo step: first the far beam, then d, then c.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(db->Undo());
  EXPECT_EQ(at(40, 43), none);
  // The fourth undo takes back the move of b, so the axis returns to y = 0.
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(at(3, 0), justBeam);
  EXPECT_EQ(at(9, 4.5), none);
  // Many writes between two reads: the grid is rebuilt and still right.
  CArray<T_PONT_D> many;
  // The 3000 points go in through one TR_Add call, a large write between two reads.
  for (int i = 0; i < 3000; ++i) {
    T_PONT_D q;
    q.x = 100 + i, q.y = 0, q.storyKey = f1;
    many.Add(q);
  }
  ASSERT_TRUE(pont->TR_Add(many));
  pont->Get(a, p);
  // The axis becomes (0,6)-(6,0), whose midpoint is (3,3).
  p.y = 6;
  ASSERT_TRUE(pont->TR_Modify(a, p));
  EXPECT_EQ(at(3, 0), none);
  EXPECT_EQ(at(3, 3), justBeam);
}

TEST_F(ModelObjects, AppliedMaterialAndSectionsByMaterial) {
  UINT f1 = stor->GetKey("1F", 1);
  T_STOR_D s;
  stor->Get(f1, s);
  // With singleMatl at 0 the story gives each member kind its own material cell, as set below.
  s.singleMatl = 0;
  s.beamMatlKey = 2;
  s.colmMatlKey = 1;   // concrete columns
  s.steelMatlKey = 5;  // steel members: the column below, of a steel section
  ASSERT_TRUE(stor->TR_Modify(f1, s));
  UINT a = Point(0, 0, f1), b = Point(6, 0, f1);
  UINT beam = Member(MembType::Beam, f1, {a, b}, 2), col = Member(MembType::Column, f1, {a, b}, 3);
  // The column of its own steel (a story's column cell takes concrete only).
  T_MEMB_D c;
  ASSERT_TRUE(memb->Get(col, c));
  c.matlKey = 5;
  ASSERT_TRUE(memb->TR_Modify(col, c));
  UINT matl = 0;
  int flag = -1;
  // The beam has no material of its own, so it takes the story's beamMatlKey of 2.
  ASSERT_TRUE(memb->GetAppliedMatlKey(beam, matl, flag));
  EXPECT_EQ(matl, 2u);
  EXPECT_EQ(flag, 2);
  EXPECT_TRUE(memb->IsRC(beam));
  EXPECT_TRUE(memb->IsSteel(col));
  CUIntArray keys;
  ASSERT_TRUE(sect->GetKeyListByMatl(1, keys));  // C30: the concrete sections
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), (std::vector<UINT>{1, 2}));
  ASSERT_TRUE(sect->GetKeyListByMatl(4, keys));  // Q235
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), std::vector<UINT>{3});
}

TEST_F(ModelObjects, StairThicknessAndTypeTexts) {
  // t·√(w² + h²)/w + h/2: 0.12·√(0.3² + 0.15²)/0.3 + 0.075.
  EXPECT_NEAR(CClassStik::GetConvertThickness(0.3, 0.15, 0.12), 0.12 * std::sqrt(0.1125) / 0.3 + 0.075, 1e-15);
  // With w at 0 the formula's division is not made, and t comes back unchanged.
  EXPECT_DOUBLE_EQ(CClassStik::GetConvertThickness(0.0, 0.15, 0.12), 0.12);
  EXPECT_EQ(CClassMemb::GetMembTypeName(MembType::Beam), "IDS_MEMB_TYPE_201");
  EXPECT_DOUBLE_EQ(thik->GetThickness(2), 0.2);
  T_THIK_D same;
  same.name = "120";
  same.thick1 = 0.12;
  // A second thickness with the same name and value is accepted.
  EXPECT_TRUE(thik->TR_Add(same));  // names need not be unique
}

TEST_F(ModelObjects, DeletingAMemberTakesItsCurveAndStairRecord) {
  UINT f1 = stor->GetKey("1F", 1);
  UINT a = Point(0, 0, f1), b = Point(6, 0, f1);
  auto* curv = db->Table<CClassCurv>();
  T_CURV_D c;
  c.cx = 3;
  c.cy = -3;
  ASSERT_TRUE(curv->TR_Add(c));
  T_MEMB_D m;
  m.type = MembType::Beam, m.storyKey = f1;
  // Curve key 1 is the record added just above.
  m.points.Add(a), m.points.Add(b), m.curves.Add(1);
  ASSERT_TRUE(memb->TR_Add(m));
  EXPECT_FALSE(curv->TR_Del(1u));
  // Deleting the member also deletes curve 1, and the single undo below restores both, so the pair
  // counts as one step.
  ASSERT_TRUE(memb->TR_Del(1u));
  EXPECT_FALSE(curv->Exist(1));
  ASSERT_TRUE(db->Undo());
  EXPECT_TRUE(curv->Exist(1));
  EXPECT_TRUE(memb->Exist(1));
}

TEST_F(ModelObjects, SaveThenOpenKeepsObjectsAndTheirIndexes) {
  UINT f1 = stor->GetKey("1F", 1);
  UINT a = Point(0, 0, f1), b = Point(6, 0, f1), c = Point(6, 6, f1), d = Point(0, 6, f1);
  T_MEMB_D m;
  m.type = MembType::Slab, m.storyKey = f1, m.thikKey = 1, m.name = "S1";
  // Two loops that share the diagonal a–c, joined by a gap.
  for (UINT p : {a, b, c, T_MEMB_D::GAP_POINT, a, c, d}) m.points.Add(p);
  ASSERT_TRUE(memb->TR_Add(m));
  // Named by the process: other runs of this test may share the folder.
  const std::string tag = std::to_string((long)getpid());
  std::string path = ::testing::TempDir() + "model_objects_" + tag + ".zel";
  CString err;
  ASSERT_TRUE(doc->SaveModel(path.c_str(), err));
  // The dumps are taken after saving, so they are what the file must reproduce.
  const std::string before = Dump("PONT") + Dump("MEMB") + Dump("THIK") + Dump("DMLN") + Dump("TRLN");
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(path.c_str(), err)) << err.c_str();
  CString out;
  std::string after;
  for (const char* code : {"PONT", "MEMB", "THIK", "DMLN", "TRLN"}) {
    out.Empty();
    other.DumpTable(code, out);
    after += out.c_str();
  }
  EXPECT_EQ(after, before);
  auto* memb2 = other.GetModelDB()->Table<CClassMemb>();
  CUIntArray keys;
  memb2->GetKeyListOfPoint(c, keys);
  EXPECT_EQ(keys.GetSize(), 1);
  auto* pont2 = other.GetModelDB()->Table<CClassPont>();
  // In the reopened model point c is still held by the slab, so the point-to-member lookups work
  // after a load.
  EXPECT_FALSE(pont2->TR_Del(c));

  // A file whose objects break the tables' rules is refused, naming the record.
  struct Case { const char* sql; const char* where; };
  // Each statement breaks one rule in a saved copy. 9e999 overflows to an infinite real in SQLite.
  // The delete also lowers the PONT count in vur_tables, so the refusal falls on the member that
  // uses the deleted point.
  const Case cases[] = {
      {"UPDATE PONT SET number=1 WHERE key=2", "PONT key 2"},
      {"UPDATE PONT SET storyKey=999 WHERE key=1", "PONT key 1"},
      {"UPDATE PONT SET x=9e999 WHERE key=1", "PONT key 1"},
      {"DELETE FROM PONT WHERE key=1; UPDATE vur_tables SET count=count-1 WHERE code='PONT'", "MEMB key 1"},
      {"UPDATE MEMB SET points=x'0100000002' WHERE key=1", "MEMB key 1"},
      {"UPDATE MEMB SET sectKey=77 WHERE key=1", "MEMB key 1"},
      {"UPDATE MEMB SET number=0 WHERE key=1", "MEMB key 1"},
      {"UPDATE DMLN SET pt1=99 WHERE key=1", "DMLN key 1"},
  };
  for (const Case& k : cases) {
    // Each case starts from a fresh copy saved from the reopened model, after any file left over
    // is removed.
    std::string bad = ::testing::TempDir() + "model_objects_bad_" + tag + ".zel";
    std::remove(bad.c_str());
    ASSERT_TRUE(other.SaveModel(bad.c_str(), err));
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(bad.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, k.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    // The edit runs in autocommit, and the handle is closed before the model reader opens the
    // file.
    sqlite3_close(h);
    CDBDoc third(FALSE);
    CString where;
    // where receives the table and key of the record that was refused.
    EXPECT_FALSE(third.OpenModel(bad.c_str(), err, &where)) << k.sql;
    EXPECT_EQ(where, k.where) << k.sql;
    std::remove(bad.c_str());
  }
  std::remove(path.c_str());
}

}  // namespace
