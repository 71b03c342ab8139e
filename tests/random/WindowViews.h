// What a window shows, as lines to compare: its `show dialog` lines (its pages and their
// controls included), then every grid's cells, every list control's rows (all columns) and
// every property list's rows under it. Two plays of the same user steps that must leave
// the windows alike are compared by these views, one taken of each window as it ends (just
// before the step that ends it) and of each window still open at the end.
#pragma once
#include <string>
#include <vector>
#include "ModelInvariants.h"

class CWnd;

class CWindowViews {
 public:
  static std::string Of(CWnd* pDialog);
  // The first difference of two lists of views: the window (its `dialog` line's name) as
  // the table, the control (`control ID`, `grid ID`...) as the field, both lines as the
  // text. FALSE when they are equal. A control's text that shows the same number in
  // another format (a typed "1.5e2" written again as "150" by a unit switch and its way
  // back) is no difference.
  static bool Differ(const std::vector<std::string>& a, const std::vector<std::string>& b, CViolation& where,
                     const char* aName, const char* bName);
};
