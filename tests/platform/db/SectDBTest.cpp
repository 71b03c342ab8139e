// The steel-section database: every stored profile agrees with its rolled geometry,
// sections taken from it carry the published properties, and every shape it offers has
// profiles (split tees and back-to-back pairs made from the stored ones).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "db/CSectDB.h"
#include "db/CSectUtil.h"

namespace {

constexpr double kCm = 1e-2;

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// A regular steel section of a profile, as the section page builds it; gap: a pair's fifth
// size (m).
T_SECT_D FromDB(const char* shape, const char* name, double gap = 0) {
  CSectDB db;
  T_SECT_D s;
  s.Initialize();
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = SECT_MATL_STEEL;
  s.Part1.strShape = shape;
  EXPECT_TRUE(db.GetSectData(CSectDB::kDBName, name, s.Part1.BaseA)) << name;
  s.Part1.BaseA.dSize[4] = std::strncmp(shape, "2", 1) == 0 ? gap : s.Part1.BaseA.dSize[4];
  return s;
}

// The published values of a profile against its rolled outline: the table's figures are
// printed to three or four digits, the outline's fillets and flange slopes are exact.
void ExpectAgrees(const SectProfile& p) {
  SCOPED_TRACE(p.name);
  SectGeomProps g;
  ASSERT_TRUE(CSectDB::RolledGeometry(p, g));
  const double cm2 = kCm * kCm, cm4 = cm2 * cm2;
  EXPECT_GT(p.A, 0);
  EXPECT_LT(Rel(g.A, p.A * cm2), 0.01) << g.A / cm2;
  if (p.Ix > 0) { EXPECT_LT(Rel(g.Iyy, p.Ix * cm4), 0.01) << g.Iyy / cm4; }
  if (p.Iy > 0) { EXPECT_LT(Rel(g.Izz, p.Iy * cm4), 0.01) << g.Izz / cm4; }
  if (p.z0 > 0) { EXPECT_LT(Rel(g.yc - g.box.minX, p.z0 * kCm), 0.01) << (g.yc - g.box.minX) / kCm; }
}

}  // namespace

// A typing error in the table shows as a disagreement with the profile's own geometry; a
// split tee's halves of its H's values agree with the tee's own outline.
TEST(SectDBTest, EveryProfileAgreesWithItsGeometry) {
  int n = 0, tees = 0;
  const SectProfile* all = CSectDB::Profiles(n);
  ASSERT_GT(n, 100);
  for (int i = 0; i < n; ++i) ExpectAgrees(all[i]);
  const SectProfile* split = CSectDB::SplitTees(tees);
  ASSERT_GT(tees, 90);
  for (int i = 0; i < tees; ++i) ExpectAgrees(split[i]);
}

// What the geometry check cannot see: a root or toe radius misprinted shifts the area by
// less than the tables' rounding, and a name may disagree with its sizes. The series' own
// rules: a channel's root radius is its flange thickness and its toe radius half that (to
// the tenth of a mm the tables print); an angle's legs and thicknesses are equal and its toe
// radius a third of the thickness; a name gives the depth (channels: in cm, "C12.6" is 126
// mm deep) and, for H's and angles, the width and thickness it names.
TEST(SectDBTest, EveryRowFollowsTheRulesOfItsSeries) {
  int n = 0;
  const SectProfile* all = CSectDB::Profiles(n);
  std::set<std::string> names;
  for (int i = 0; i < n; ++i) {
    const SectProfile& p = all[i];
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(names.insert(p.name).second);
    EXPECT_EQ(CSectDB::FindProfile(CSectDB::kDBName, p.name), &p);
    double a = 0, b = 0;
    char series = 0, grade = 0, end = 0;
    if (std::strcmp(p.shape, "H") == 0) {
      ASSERT_EQ(std::sscanf(p.name, "H%c%lfx%lf%c", &series, &a, &b, &end), 3);
      EXPECT_NE(std::strchr("WMNT", series), nullptr);
      EXPECT_EQ(a, p.h);
      EXPECT_EQ(b, p.b);
      EXPECT_EQ(p.r1, 0);
    } else if (std::strcmp(p.shape, "C") == 0) {
      const int got = std::sscanf(p.name, "C%lf%c%c", &a, &grade, &end);
      ASSERT_TRUE(got == 1 || (got == 2 && std::strchr("abc", grade)));
      EXPECT_NEAR(a * 10, p.h, 1e-9);
      EXPECT_EQ(p.r, p.tf);
      EXPECT_NEAR(p.r1, p.r / 2, 0.05 + 1e-9);
    } else {
      ASSERT_STREQ(p.shape, "L");
      ASSERT_EQ(std::sscanf(p.name, "L%lfx%lf%c", &a, &b, &end), 2);
      EXPECT_EQ(a, p.b);
      EXPECT_EQ(p.h, p.b);
      EXPECT_EQ(b, p.tw);
      EXPECT_EQ(p.tf, p.tw);
      EXPECT_NEAR(p.r1, p.tw / 3, 1e-12);
    }
  }
}

// A profile whose moments are not published takes its published area and its outline's
// moments and centroid; so does a pair of it, with twice the area.
TEST(SectDBTest, MomentsNotPublishedComeFromTheOutline) {
  CSectDB db;
  const double cm2 = kCm * kCm;
  const SectProfile* p = CSectDB::FindProfile(CSectDB::kDBName, "C6.3");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Ix, 0);
  ASSERT_EQ(p->z0, 0);
  SectGeomProps g;
  ASSERT_TRUE(CSectDB::RolledGeometry(*p, g));
  const double back = g.yc - g.box.minX;  // centroid from the back of the web

  T_SECT_D s = FromDB("C", "C6.3");
  ASSERT_TRUE(db.CalcSectData(s));
  const T_SECT_STIFFNESS& st = s.Part1.BaseA.Stiff;
  EXPECT_LT(Rel(st.Area, p->A * cm2), 1e-9);
  EXPECT_LT(Rel(st.Iyy, g.Iyy), 1e-9);
  EXPECT_LT(Rel(st.Izz, g.Izz), 1e-9);
  EXPECT_LT(Rel(st.Cym, back), 1e-9);
  EXPECT_LT(Rel(s.Part1.BaseA.Design.iy, std::sqrt(st.Iyy / st.Area)), 1e-9);

  const double gap = 0.012;
  T_SECT_D pair = FromDB("2C", "2C6.3", gap);
  ASSERT_TRUE(db.CalcSectData(pair));
  const T_SECT_STIFFNESS& sp = pair.Part1.BaseA.Stiff;
  EXPECT_LT(Rel(sp.Area, 2 * p->A * cm2), 1e-9);
  EXPECT_LT(Rel(sp.Iyy, 2 * g.Iyy), 1e-9);
  EXPECT_LT(Rel(sp.Izz, 2 * (g.Izz + g.A * (back + gap / 2) * (back + gap / 2))), 1e-9);
}

// Each shape the database offers, with DB checked: the section takes the published row
// (a pair: twice its single's area and moment about the axis along the backs, and its
// single's moment moved by the parallel axes z0 + c / 2), and the moduli and radii of
// gyration follow from them.
TEST(SectDBTest, EveryShapeFromTheDatabaseTakesItsPublishedRow) {
  struct Case {
    const char* shape;
    const char* name;
    double gap;            // m, pairs
    double A, Ix, Iy;      // cm2, cm4
    double yTop, xRight;   // cm: extreme fibres from the centroid, for the moduli
  };
  const Case cases[] = {
      // HN250x125 of GB/T 11263-2017: r 8 (13 in the editions before), A 36.97, Ix 3960.
      {"H", "HN250x125", 0, 36.97, 3960, 294, 12.5, 6.25},
      {"H", "HW100x100", 0, 21.58, 378, 134, 5, 5},
      {"H", "HM194x150", 0, 38.10, 2630, 507, 9.7, 7.5},
      // The tee split from HN250x125: half its area and moment about the web; the moment
      // about the flange by hand from flange, stem and two root fillets (247.7 cm4).
      {"T", "TN125x125", 0, 36.97 / 2, 247.7, 294.0 / 2, 12.5 - 2.8126, 6.25},
      {"C", "C10", 0, 12.75, 198, 25.6, 5, 4.8 - 1.52},
      {"L", "L50x5", 0, 4.803, 11.21, 11.21, 5 - 1.42, 5 - 1.42},
      {"2C", "2C10", 0.010, 2 * 12.75, 2 * 198, 2 * (25.6 + 12.75 * (1.52 + 0.5) * (1.52 + 0.5)), 5,
       4.8 + 0.5},
      {"2L", "2L50x5", 0.008, 2 * 4.803, 2 * 11.21, 2 * (11.21 + 4.803 * (1.42 + 0.4) * (1.42 + 0.4)),
       5 - 1.42, 5 + 0.4},
  };
  CSectDB db;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T_SECT_D s = FromDB(c.shape, c.name, c.gap);
    ASSERT_TRUE(db.CalcSectData(s));
    const T_SECT_STIFFNESS& st = s.Part1.BaseA.Stiff;
    const T_SECT_DESIGN& de = s.Part1.BaseA.Design;
    const double cm2 = kCm * kCm, cm3 = cm2 * kCm, cm4 = cm2 * cm2;
    // The tee's moment about its flange is its outline's, within the hand sum's rounding.
    const double tol = std::strcmp(c.shape, "T") == 0 ? 1e-3 : 1e-9;
    EXPECT_LT(Rel(st.Area, c.A * cm2), 1e-9) << st.Area / cm2;
    EXPECT_LT(Rel(st.Iyy, c.Ix * cm4), tol) << st.Iyy / cm4;
    EXPECT_LT(Rel(st.Izz, c.Iy * cm4), 1e-9) << st.Izz / cm4;
    EXPECT_EQ(st.AreaAux, st.Area);
    EXPECT_LT(Rel(de.Wey, c.Ix / c.yTop * cm3), tol) << de.Wey / cm3;
    EXPECT_LT(Rel(de.Wez, c.Iy / c.xRight * cm3), tol) << de.Wez / cm3;
    EXPECT_LT(Rel(de.iy, std::sqrt(c.Ix / c.A) * kCm), tol);
    EXPECT_LT(Rel(de.iz, std::sqrt(c.Iy / c.A) * kCm), 1e-9);
    EXPECT_GT(st.Ixx, 0);
    EXPECT_GT(de.Wpy, de.Wey);
    // The utilities' own computation gives the same.
    T_SECT_D t = FromDB(c.shape, c.name, c.gap);
    ASSERT_TRUE(CSectUtil::CalcSectData(t));
    EXPECT_EQ(t.Part1.BaseA.Stiff.Iyy, st.Iyy);
  }
}

TEST(SectDBTest, EditedSizesAreComputedFromTheOutline) {
  T_SECT_D s = FromDB("H", "HW100x100");
  s.Part1.BaseA.dSize[2] = 0.007;  // no longer the profile
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  // Sharp-cornered outline: 2 * 100 * 8 + 84 * 7 = 2188 mm2.
  EXPECT_NEAR(s.Part1.BaseA.Stiff.Area, 2188e-6, 1e-15);

  // A pair's single edited is no profile either: two sharp angles.
  T_SECT_D p = FromDB("2L", "2L50x5", 0.01);
  p.Part1.BaseA.dSize[2] = p.Part1.BaseA.dSize[3] = 0.006;
  ASSERT_TRUE(CSectUtil::CalcSectData(p));
  EXPECT_NEAR(p.Part1.BaseA.Stiff.Area, 2 * (50 * 6 + 44 * 6) * 1e-6, 1e-15);
}

// Every shape offered with the database lists profiles; the others list none, so that a
// page never offers an empty list.
TEST(SectDBTest, ShapesAndTheirLists) {
  CSectDB db;
  struct Case {
    const char* shape;
    const char* first;  // empty: the database has none
  };
  const Case cases[] = {{"H", "HW100x100"}, {"T", "TW50x100"}, {"C", "C5"},  {"L", "L20x3"},
                        {"2C", "2C5"},      {"2L", "2L20x3"},  {"B", ""},    {"P", ""},
                        {"SB", ""},         {"SR", ""},        {"CR", ""},   {"CC", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    CStringArray names;
    db.GetSectNameList("GB-YB05", c.shape, names);
    EXPECT_EQ(db.HasProfiles(c.shape), *c.first ? TRUE : FALSE);
    if (!*c.first) {
      EXPECT_EQ(names.GetSize(), 0);
      continue;
    }
    ASSERT_GT(names.GetSize(), 0);
    EXPECT_EQ(names[0], c.first);
    // Every name listed gives the sizes the shape's profile gives, and a section from it
    // names that profile again.
    const int given = CSectDB::ProfileSizeCount(c.shape);
    for (const CString& n : names) {
      T_SECT_SECTBASE_D b;
      b.Initialize();
      ASSERT_TRUE(db.GetSectData("GB-YB05", n, b)) << n.c_str();
      EXPECT_EQ(b.iFabType, 2);
      if (std::strcmp(c.shape, "C") == 0) { EXPECT_EQ(b.dSize[1], b.dSize[4]); }  // both flanges given
      for (int i = 0; i < given; ++i) EXPECT_GT(b.dSize[i], 0) << n.c_str() << " " << i;
      b.dSize[4] = given < 5 && c.shape[0] == '2' ? 0.012 : b.dSize[4];  // a pair's own gap
      EXPECT_NE(CSectDB::NamedProfile(c.shape, b, CSectUtil::GetSizeCountByRegShape(c.shape, 2)), nullptr)
          << n.c_str();
    }
  }
  CStringArray names;
  db.GetDBNameList(names);
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], "GB-YB05");
  db.GetSectNameList("nothing", "H", names);
  EXPECT_EQ(names.GetSize(), 0);
  EXPECT_EQ(CSectDB::ProfileSizeCount("2L"), 4);
  EXPECT_EQ(CSectDB::ProfileSizeCount("H"), 6);

  T_SECT_SECTBASE_D b;
  b.Initialize();
  // No tee splits from a thin-walled H: the tee tables have no such series.
  for (const char* missing : {"HW999x999", "2HW100x100", "2", "TW999x1", "TT47.5x48", ""})
    EXPECT_FALSE(db.GetSectData("GB-YB05", missing, b)) << missing;
  ASSERT_TRUE(db.GetSectData("GB-YB05", "HW150x150", b));
  const double want[6] = {0.150, 0.150, 0.007, 0.010, 0.150, 0.010};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(b.dSize[i], want[i]) << i;
  EXPECT_EQ(b.strSectName, "HW150x150");
  // A pair: the single's four sizes, the gap left to the user.
  ASSERT_TRUE(db.GetSectData("GB-YB05", "2C10", b));
  const double pair[6] = {0.100, 0.048, 0.0053, 0.0085, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(b.dSize[i], pair[i]) << i;
}
