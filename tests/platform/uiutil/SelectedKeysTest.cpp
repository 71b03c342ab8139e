// The selection's keys of a record browser, grown click by click as the user adds rows,
// checked against the keys of every selected row taken afresh after each step of a long
// run of presses (plain, Ctrl, Shift) mixed with the changes a grid goes through between
// them: rows inserted and removed, rows shown again (ShowSelected), a cell clicked, rows
// deselected, rows without a key.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "afx/CWnd.h"
#include "afx/CUserDriver.h"
#include "uiutil/CTBBrowserWndEx.h"

namespace {

class Browser : public CTBBrowserWndEx {
 public:
  Browser() { AddColInfo("ID", TB_COL_INT, 0), AddColInfo("Name", TB_COL_TEXT, 0); }
  int notices = 0;

 protected:
  void OnChangedSelectionPublic(const UINT* keys, int count) override {
    ++notices;
    CTBBrowserWndEx::OnChangedSelectionPublic(keys, count);
  }
};

class SelectedKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(g.Create("GXWND", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 100));
    g.SetColCount(2);
    g.SetRowCount(60);
    for (ROWCOL r = 1; r <= 60; ++r) WriteKey(r);
  }
  void TearDown() override {
    g.DestroyWindow();
    parent.DestroyWindow();
  }
  // Every seventh row has no key.
  void WriteKey(ROWCOL r) { g.SetValueRange(CGXRange(r, 1), r % 7 ? std::to_string(next++).c_str() : ""); }
  // A press on a row's header with those keys down, as the user presses it.
  void Press(ROWCOL row, UINT keys) {
    CRect rc;
    ASSERT_TRUE(g.ScrollRowIntoView(row));
    ASSERT_TRUE(g.CalcRectFromRowCol(row, 0, rc));
    const LPARAM at = MAKELPARAM(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
    g.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    g.SendMessage(WM_LBUTTONUP, keys, at);
  }
  // The keys of every selected row, in row order: what the browser keeps.
  std::vector<UINT> Afresh() {
    CUIntArray rows;
    g.GetSelectedRows(rows);
    std::vector<UINT> keys;
    for (UINT r : rows)
      if (UINT k = g.GetRowKey(r)) keys.push_back(k);
    return keys;
  }
  std::vector<UINT> Kept() {
    CUIntArray keys;
    g.GetSelectedKeys(keys);
    return keys.vec();
  }
  CWnd parent;
  Browser g;
  UINT next = 1;
};

TEST_F(SelectedKeysTest, KeysGrownClickByClickAreThoseOfTheSelectedRowsInRowOrder) {
  std::mt19937 rnd(117);
  const auto row = [&] { return (ROWCOL)(1 + rnd() % g.GetRowCount()); };
  int grown = 0;
  for (int step = 0; step < 600; ++step) {
    const unsigned what = rnd() % 20;
    std::string did;
    if (what < 9) {
      Press(row(), MK_CONTROL);
      did = "a Ctrl press";
    } else if (what < 11) {
      Press(row(), 0);
      did = "a press";
    } else if (what < 13) {
      Press(row(), MK_SHIFT | (what == 12 ? UINT(MK_CONTROL) : 0u));
      did = "a Shift press";
    } else if (what == 13) {
      const ROWCOL r = row();
      g.InsertRows(r, 1);
      WriteKey(r);
      did = "a row inserted";
    } else if (what == 14 && g.GetRowCount() > 20) {
      const ROWCOL r = row();
      g.RemoveRows(r, r);
      did = "a row removed";
    } else if (what == 15) {
      g.ShowSelected();
      did = "the kept keys shown again";
    } else if (what == 16) {
      g.UserClickCell((int)row(), 2);
      did = "a cell clicked";
    } else if (what == 17) {
      g.SelectRange(CGXRange().SetRows(row()), FALSE);
      did = "a row deselected";
    } else {
      const int before = g.notices;
      Press(row(), MK_CONTROL);
      Press(row(), MK_CONTROL);
      grown += g.notices - before;
      did = "two Ctrl presses";
    }
    if (g.GetSelectionList().empty()) continue;
    // The grid told: the kept keys are those a walk of the selected rows finds. (After a
    // change it was not told of, a press tells it.)
    Press(row(), MK_CONTROL);
    ASSERT_EQ(Kept(), Afresh()) << "step " << step << " after " << did;
  }
  EXPECT_GT(grown, 100);
}

}  // namespace
