// The tees of the steel table for the tee of a two-steel section: one split from each rolled
// H of the wide, medium and narrow flange series, named by its series, depth and flange
// width, with the sizes the H implies.
#include <gtest/gtest.h>

#include "db/CSectDB.h"
#include "properties/CCMSectTeeList.h"

namespace {

const char* const kDB = "GB-YB05";

TEST(CCMSectTeeList, EveryRolledHGivesOneSplitTeeWithHalfItsDepth) {
  const CSectDB* db = CSectDB::GetDefault();
  struct Case {
    const char* h;
    const char* tee;
    double sizes[4];  // depth, flange width, web, flange thickness (m)
  };
  const Case cases[] = {
      {"HW200x200", "TW100x200", {0.1, 0.2, 0.008, 0.012}},
      {"HW175x175", "TW87.5x175", {0.0875, 0.175, 0.0075, 0.011}},
      {"HM194x150", "TM97x150", {0.097, 0.15, 0.006, 0.009}},
      {"HN100x50", "TN50x50", {0.05, 0.05, 0.005, 0.007}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CCMSectTeeList::SplitName(kDB, c.h), c.tee) << c.h;
    double s[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(CCMSectTeeList::GetSizes(db, kDB, c.tee, s)) << c.tee;
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s[i], c.sizes[i]) << c.tee << " size " << i;
  }

  // The list: one tee per wide, medium or narrow flange H, in the table's order of the H's;
  // a thin-walled H splits into none (the tee tables have no such series).
  CStringArray hs, tees;
  db->GetSectNameList(kDB, "H", hs);
  CCMSectTeeList::GetNames(db, kDB, "T", tees);
  INT_PTR next = 0;
  for (INT_PTR i = 0; i < hs.GetSize(); ++i) {
    const CString tee = CCMSectTeeList::SplitName(kDB, hs[i]);
    EXPECT_EQ(tee.IsEmpty(), hs[i].Left(2) == "HT") << hs[i];
    if (tee.IsEmpty()) continue;
    ASSERT_LT(next, tees.GetSize());
    EXPECT_EQ(tees[next++], tee) << hs[i];
  }
  EXPECT_EQ(next, tees.GetSize());
}

TEST(CCMSectTeeList, NamesThatAreNoTeeOfTheTableGiveNothing) {
  const CSectDB* db = CSectDB::GetDefault();
  const struct {
    const char* db;
    const char* name;
  } refused[] = {
      {kDB, "HW200x200"},  // an H, not a tee
      {kDB, "C10"},        // a channel
      {kDB, "TW999x1"},    // no H splits into it
      {kDB, ""},
      {"OTHER", "TW100x200"},
  };
  for (const auto& r : refused) {
    double s[4] = {7, 7, 7, 7};
    EXPECT_FALSE(CCMSectTeeList::GetSizes(db, r.db, r.name, s)) << r.db << " " << r.name;
    for (double v : s) EXPECT_EQ(v, 7.0) << r.name;
  }
  EXPECT_TRUE(CCMSectTeeList::SplitName(kDB, "C10").IsEmpty());
  EXPECT_FALSE(CCMSectTeeList::GetSizes(nullptr, kDB, "TW100x200", nullptr));
  // Another shape gets the database's own profiles only; another database nothing.
  CStringArray names, hs;
  CCMSectTeeList::GetNames(db, kDB, "H", names);
  db->GetSectNameList(kDB, "H", hs);
  EXPECT_EQ(names.GetSize(), hs.GetSize());
  CCMSectTeeList::GetNames(db, "OTHER", "T", names);
  EXPECT_EQ(names.GetSize(), 0);
}

}  // namespace
