// Texts with values: a real that is not finite shows as out of range wherever it stands in
// the format, whatever its conversion; every other value as printf writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/CmdText.h"
#include "db/DBText.h"
#include "db/DBUnitText.h"

TEST(CmdText, ARealThatIsNotFiniteShowsAsOutOfRangeAndTheRestAsPrintfWritesIt) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const std::string out = DB_LoadText(IDS_DB_VALUE_OUT_OF_RANGE).str();
  struct Case {
    CString text, want;
  } cases[] = {
      {CmdFormat("%s%g m", "  ", inf), "  " + out + " m"},
      {CmdFormat("area %.3f m^2", -nan), "area " + out + " m^2"},
      {CmdFormat("%d: %g, %g 100%% %u", 7, 1.5, -inf, 4u), "7: 1.5, " + out + " 100% 4"},
      {CmdFormat("%-8s|%8.2e|%ld|%lld", "ab", inf, 5L, -6LL), "ab      |" + out + "|5|-6"},
      {CmdFormat("%g %g %g", 0.1, 2e300 * 1e10, 3.0), "0.1 " + out + " 3"},
      {CmdFormat("%g", 1.5), "1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.str(), c.want.str());
  // A text without a real that is not finite is printf's, byte for byte.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%5.1f|%s|%x", 2.25, "t", 255u);
  EXPECT_EQ(CmdFormat("%5.1f|%s|%x", 2.25, "t", 255u).str(), buf);
}
