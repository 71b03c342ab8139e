// The member type codes are stored in model files and written in scenarios: each name
// keeps its number, and the member table takes the member types but the point and the
// request-only codes.
#include <gtest/gtest.h>

#include "db/CClassMemb.h"
#include "db/MembType.h"

namespace {

TEST(MembTypeTest, EachTypeKeepsItsStoredCode) {
  const struct {
    int type;
    int stored;
    BOOL member;  // a member record may have the type
    const char* what;
  } kCodes[] = {
      {MembType::Point, 100, FALSE, "point"},
      {MembType::Column, 101, TRUE, "column"},
      {MembType::Line, 200, TRUE, "line member"},
      {MembType::Beam, 201, TRUE, "beam"},
      {MembType::Wall, 202, TRUE, "wall"},
      {MembType::Lintel, 203, TRUE, "lintel"},
      {MembType::Line204, 204, FALSE, "line kind 204"},
      {MembType::SecondaryBeam, 205, TRUE, "secondary beam"},
      {MembType::Brace, 206, TRUE, "brace"},
      {MembType::Line208, 208, FALSE, "line kind 208"},
      {MembType::Area, 300, TRUE, "area member"},
      {MembType::Slab, 301, TRUE, "slab"},
      {MembType::Area302, 302, TRUE, "area kind 302"},
      {MembType::Area305, 305, TRUE, "area kind 305"},
      {MembType::StairSlab, 306, TRUE, "stair slab"},
      {MembType::StairLanding, 307, FALSE, "stair landing (request only)"},
      {MembType::RoofSlab, 308, FALSE, "roof slab (request only)"},
  };
  for (const auto& c : kCodes) {
    EXPECT_EQ(c.type, c.stored) << c.what;
    EXPECT_EQ(CClassMemb::IsValidType(c.type), c.member) << c.what;
  }
}

}  // namespace
