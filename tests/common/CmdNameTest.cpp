// The one rule for names the user gives: blanks around a name (spaces, full-width spaces)
// are no part of it, a name of blanks is none, and a set of new names is judged against
// the names already there and against itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CCmdName.h"

namespace {
const std::string kWide = "\xE3\x80\x80";  // U+3000
}

TEST(CmdName, TrimDropsTheBlanksAroundANameOnly) {
  struct Case {
    std::string text, trimmed;
  } cases[] = {
      {"DL", "DL"},
      {" DL ", "DL"},
      {kWide + "DL" + kWide + " ", "DL"},
      {"Dead load", "Dead load"},                          // blanks inside stay
      {" a" + kWide + "b ", "a" + kWide + "b"},
      {"", ""},
      {"   ", ""},
      {kWide + " " + kWide, ""},
      {"\tDL", "\tDL"},                                    // a tab is no blank (the table refuses it)
      {"\xE5\xA2\x99" + kWide, "\xE5\xA2\x99"},             // a CJK name before a full-width space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.trimmed, CCmdName::Trim(c.text.c_str()).str()) << c.text;
    EXPECT_EQ(c.trimmed.empty(), CCmdName::IsBlank(c.text.c_str()) != 0) << c.text;
  }
}

TEST(CmdName, RefusedTellsBlankTakenAndRepeatedNamesOnceEach) {
  struct Case {
    std::vector<CString> names, taken, refused;
  } cases[] = {
      {{"A", "B"}, {"C"}, {}},
      {{" C "}, {"C"}, {"C"}},                 // taken, once trimmed
      {{"C"}, {" C"}, {"C"}},                  // the names there are compared trimmed too
      {{"A", " A", "A"}, {}, {"A"}},           // a repeat among the new ones, told once
      {{"  ", "B", ""}, {}, {""}},             // blank names
      {{"B", "A", "B", "C"}, {"C"}, {"B", "C"}},  // in the order of the new names
  };
  for (const Case& c : cases) EXPECT_EQ(c.refused, CCmdName::Refused(c.names, c.taken));
}
