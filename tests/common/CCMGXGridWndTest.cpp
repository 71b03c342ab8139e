/*
 * Drives CCMGXGridWnd2 through paste, copy, key presses, style composition and number checks, on a
 * 4 x 3 grid that sits inside a popup parent and is rebuilt for each test. Refusals are observed
 * through the message log: LastMessage reads the log's last entry and compares it with the text
 * Text loads for a key. SetUp clears the log and the clipboard, so a message or clip left by one
 * test cannot satisfy another test's expectation.
 */
#include <gtest/gtest.h>

#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxWinDefs.h"
#include "afx/CUserDriver.h"
#include "afx/afxwin.h"
#include "common/CCMGXGridWnd2.h"
#include "grid/GXClipboard.h"
#include "grid/GXKeyState.h"
#include "ui/CMsgDll.h"
#include "uiutil/CTBGrid.h"

namespace {

// Expectations compare against the text a key loads, which is what the grid shows, not against the
// key itself.
std::string Text(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }

class ValidatingGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxClearMessageLog();
    CGXClipboard::Empty();
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    // The grid gets control id 100, the id that the key tests send their keys to through driver.
    ASSERT_TRUE(g.Create("GXWND", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 100));
    g.Initialize();
    g.SetRowCount(4);
    g.SetColCount(3);
    // Each cell holds its row number followed by its column number, so row 2 column 3 holds "23";
    // the tests read these values to see which cells a paste or copy touched.
    for (ROWCOL r = 1; r <= 4; ++r)
      for (ROWCOL c = 1; c <= 3; ++c) {
        CString s;
        s.Format("%u%u", r, c);
        g.SetValueRange(CGXRange(r, c), (LPCTSTR)s);
      }
    // A cell with no read-only setting composes as read-only, as the end of
    // CellsAreColouredByState shows, so without this line every cell would stay read-only.
    g.SetStyleRange(CGXRange().SetCols(1, 3), CGXStyle().SetReadOnly(FALSE));
    driver.SetDialog(&parent);
  }
  void TearDown() override {
    g.DestroyWindow();
    parent.DestroyWindow();
    AfxClearMessageLog();
  }
  // Empty when no message box has been shown since the log was last cleared.
  std::string LastMessage() {
    const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
    return m ? m->text.c_str() : "";
  }
  CWnd parent;
  CCMGXGridWnd2 g;
  CUserDriver driver;
};

TEST_F(ValidatingGridTest, InitializeTakesTheSharedColours) {
  // Initialize copies the shared CTBGrid colours: entry 19 becomes property colour 4, and entry 2
  // becomes the standard interior.
  EXPECT_EQ(CTBGrid::m_Color[19], g.GetProperties()->GetColor(4));
  EXPECT_EQ(CTBGrid::m_Color[2], g.StandardStyle().GetInterior());
  EXPECT_FALSE(g.GetParam()->IsEnableUndo());
}

TEST_F(ValidatingGridTest, PasteMustFitTheTargetAndTheGrid) {
  // The cases run in order on one grid, so later cases and the checks after the loop see whatever
  // the accepted pastes wrote.
  struct Case {
    const char* clip;
    CGXRange target;  // a block is selected; a single cell is made current
    const char* refusal;
  } cases[] = {
      {"a\nb\nc", CGXRange(1, 1, 2, 1), "IDS_CMD_PASTE_RANGE_MISMATCH"},
      {"a\tb", CGXRange(1, 1, 4, 2), nullptr},  // one row as wide as the block repeats
      {"a\tb\tc", CGXRange(1, 1, 4, 2), "IDS_CMD_PASTE_RANGE_MISMATCH"},
      {"a\tb\nc\td", CGXRange(1, 1, 2, 2), nullptr},
      {"a\tb\nc\td", CGXRange(1, 3), "IDS_CMD_PASTE_EXCEED_COLUMN"},
      {"a\tb\nc\td", CGXRange(4, 1), "IDS_CMD_PASTE_EXCEED_ROW"},
      {"a\tb\nc\td", CGXRange(3, 2), nullptr},
  };
  for (const Case& c : cases) {
    AfxClearMessageLog();
    g.ClearSelection();
    g.SetCurrentCell(c.target.top, c.target.left);
    // A single-cell target is only made current, and the clip must fit between that cell and the
    // grid's edge. A selected block must match the clip's size, except that a single row as wide
    // as the block fills every row of it.
    if (c.target.GetHeight() > 1 || c.target.GetWidth() > 1) g.SelectRange(c.target);
    CGXClipboard::SetText(c.clip);
    BOOL ok = g.Paste();
    EXPECT_EQ(c.refusal == nullptr, ok != 0) << c.clip;
    EXPECT_EQ(c.refusal ? Text(c.refusal) : "", LastMessage()) << c.clip;
    // Neither a refusal nor an accepted paste adds rows or columns.
    EXPECT_EQ(4u, g.GetRowCount());
    EXPECT_EQ(3u, g.GetColCount());
  }
  // Case 7 pasted its 2 x 2 clip at (3,2), which put "d" at (4,3). Case 2 repeated "a\tb" down
  // rows 1 to 4, leaving "a" at (4,1), and no later case writes column 1 of row 4.
  EXPECT_EQ("d", std::string(g.GetValueRowCol(4, 3).c_str()));
  EXPECT_EQ("a", std::string(g.GetValueRowCol(4, 1).c_str()));  // from the repeated row
  EXPECT_EQ(nullptr, g.GetWindow(GW_CHILD));                      // the measuring grid is gone
}

TEST_F(ValidatingGridTest, BareInsertAndDeleteDoNothing) {
  CGXClipboard::SetText("x");
  g.SetCurrentCell(1, 1);
  // Without a modifier, Insert does not paste and Delete does not clear, so (1,1) keeps "11".
  driver.Key(100, VK_INSERT);
  driver.Key(100, VK_DELETE);
  EXPECT_EQ("11", std::string(g.GetValueRowCol(1, 1).c_str()));
  {
    // While shift lives, Insert pastes the clipboard's "x" into the current cell; the closing
    // brace releases the held keys before the check.
    GXHoldKeys shift(FALSE, TRUE);
    driver.Key(100, VK_INSERT);
  }
  EXPECT_EQ("x", std::string(g.GetValueRowCol(1, 1).c_str()));
}

TEST_F(ValidatingGridTest, CopyLeavesHiddenRowsAndColumnsOut) {
  g.HideCols(2, 2);
  g.HideRows(3, 3);
  g.SelectRange(CGXRange(1, 1, 4, 3));
  ASSERT_TRUE(g.Copy());
  // With column 2 and row 3 hidden, each copied line holds columns 1 and 3. The lines are rows 1,
  // 2 and 4, and each ends with a newline.
  EXPECT_EQ("11\t13\n21\t23\n41\t43\n", std::string(CGXClipboard::GetText().c_str()));
}

// Hidden rows and columns are one thing to copy and paste: a paste lands on the cells
// shown, in order, and its fit is counted in shown rows and columns.
TEST_F(ValidatingGridTest, PasteLandsOnTheShownCellsAsCopyTakesThem) {
  g.HideCols(2, 2);
  g.HideRows(3, 3);
  // Rows 1, 2 and 4 and columns 1 and 3 are shown. A 3 x 2 clip at (2,1) has only rows 2 and 4
  // left, so it is refused. A two-row clip on the whole block is not a single repeated row, so it
  // mismatches the three shown rows.
  struct Case {
    const char* clip;
    CGXRange target;  // a block is selected; a single cell is made current
    const char* refusal;
    const char* grid;  // every cell after, rows by "|"
  } cases[] = {
      {"a\tb\nc\td\ne\tf", CGXRange(1, 1), nullptr, "a,12,b|c,22,d|31,32,33|e,42,f"},
      {"a\tb\nc\td\ne\tf", CGXRange(2, 1), "IDS_CMD_PASTE_EXCEED_ROW", "11,12,13|21,22,23|31,32,33|41,42,43"},
      {"a\tb\tc", CGXRange(1, 1), "IDS_CMD_PASTE_EXCEED_COLUMN", "11,12,13|21,22,23|31,32,33|41,42,43"},
      {"a\tb\nc\td\ne\tf", CGXRange(1, 1, 4, 3), nullptr, "a,12,b|c,22,d|31,32,33|e,42,f"},
      {"a\tb\nc\td", CGXRange(1, 1, 4, 3), "IDS_CMD_PASTE_RANGE_MISMATCH", "11,12,13|21,22,23|31,32,33|41,42,43"},
      {"x\ty", CGXRange(2, 1, 4, 3), nullptr, "11,12,13|x,22,y|31,32,33|x,42,y"},
  };
  for (const Case& c : cases) {
    // Each case starts again from the row-column values, so each expected grid shows only that
    // case's paste.
    for (ROWCOL r = 1; r <= 4; ++r)
      for (ROWCOL col = 1; col <= 3; ++col) {
        CString s;
        s.Format("%u%u", r, col);
        g.SetValueRange(CGXRange(r, col), (LPCTSTR)s);
      }
    AfxClearMessageLog();
    g.ClearSelection();
    g.SetCurrentCell(c.target.top, c.target.left);
    if (c.target.GetHeight() > 1 || c.target.GetWidth() > 1) g.SelectRange(c.target);
    CGXClipboard::SetText(c.clip);
    EXPECT_EQ(c.refusal == nullptr, g.Paste() != 0) << c.clip;
    EXPECT_EQ(c.refusal ? Text(c.refusal) : "", LastMessage()) << c.clip;
    // Cells are joined with commas between columns and "|" between rows, with nothing after row 4.
    std::string grid;
    for (ROWCOL r = 1; r <= 4; ++r)
      for (ROWCOL col = 1; col <= 3; ++col)
        grid += std::string(g.GetValueRowCol(r, col).c_str()) + (col < 3 ? "," : r < 4 ? "|" : "");
    EXPECT_EQ(c.grid, grid) << c.clip;
  }
  // A copy of the whole grid takes the same shown cells.
  g.SelectRange(CGXRange(1, 1, 4, 3));
  ASSERT_TRUE(g.Copy());
  // The last case left "x" and "y" in rows 2 and 4, and the copy skips the hidden cells.
  EXPECT_EQ("11\t13\nx\ty\nx\ty\n", std::string(CGXClipboard::GetText().c_str()));
}

TEST_F(ValidatingGridTest, CellsAreColouredByState) {
  const COLORREF* k = CTBGrid::m_Color;
  g.SetStyleRange(CGXRange(1, 1), CGXStyle().SetReadOnly(TRUE));
  g.SetStyleRange(CGXRange(2, 1), CGXStyle().SetReadOnly(TRUE));
  g.SetCurrentCell(1, 1);
  g.SelectRange(CGXRange().SetRows(3));
  // Cells (1,1) and (2,1) are read-only, (1,1) is current and row 3 is selected; each state
  // composes to its own entries of k.
  struct Case {
    ROWCOL r, c;
    COLORREF interior, text;
    UINT control;
  } cases[] = {
      {1, 1, k[4], k[3], GX_IDS_CTRL_EDIT},            // read-only, current
      {2, 1, k[2], k[1], GX_IDS_CTRL_EDIT},            // read-only
      {3, 2, k[18], k[1], GX_IDS_CTRL_SELECTED_EDIT},  // selected row
      {1, 2, k[16], k[11], GX_IDS_CTRL_EDIT},          // current row
      {4, 3, k[16], k[15], GX_IDS_CTRL_EDIT},          // other
  };
  for (const Case& c : cases) {
    CGXStyle s;
    g.ComposeStyleRowCol(c.r, c.c, s);
    EXPECT_EQ(c.interior, s.GetInterior()) << c.r << "," << c.c;
    EXPECT_EQ(c.text, s.GetTextColor()) << c.r << "," << c.c;
    EXPECT_EQ(c.control, s.GetControl()) << c.r << "," << c.c;
  }
  // A cell without a read-only setting in a row and column without one is read-only.
  CCMGXGridWnd2 plain;
  // plain is never created as a window: Initialize and a row count are enough to compose a style.
  plain.Initialize();
  plain.SetRowCount(1);
  CGXStyle s;
  plain.ComposeStyleRowCol(1, 1, s);
  EXPECT_EQ(k[2], s.GetInterior());
  // Under the draw-order state only a selected column's cells change.
  g.GetParam()->SetDrawOrderState(TRUE);
  g.ClearSelection();
  g.SelectRange(CGXRange().SetCols(2));
  g.ComposeStyleRowCol(1, 2, s);
  EXPECT_EQ(GX_IDS_CTRL_SELECTED_EDIT, s.GetControl());
  EXPECT_EQ(k[2], s.GetInterior());
  g.ComposeStyleRowCol(1, 1, s);
  EXPECT_EQ(GX_IDS_CTRL_EDIT, s.GetControl());
}

TEST_F(ValidatingGridTest, IntegerCheck) {
  struct Case {
    const char* text;
    // Code 0 means valid, 1 a failing formula, 2 a character that is no part of a number, 3 out of
    // range and 4 a non-integer. For example, "=3/2" evaluates to 1.5 and so gets code 4.
    int valid, code;
  } cases[] = {
      {" 12 ", 1, 0},         {"", 1, 0},           {"12.0", 0, 4},        {"1e3", 0, 4},
      {"12a", 0, 2},          {"abc", 0, 2},        {"0x1A", 0, 2},        {"inf", 0, 2},
      {"=2*3", 1, 0},         {"=2*", 0, 1},        {"=1/0", 0, 1},        {"=3/2", 0, 4},
      {"2147483647", 1, 0},   {"-2147483648", 1, 0}, {"2147483648", 0, 3}, {"-2147483649", 0, 3},
      {"3000000000", 0, 3},   {"99999999999999999999", 0, 3}, {"1e400", 0, 3},
  };
  for (const Case& c : cases) {
    int code = -1;
    CString text = c.text;
    EXPECT_EQ(c.valid, g.IsValidLongNumber(text, code)) << c.text;
    EXPECT_EQ(c.code, code) << c.text;
    // The check leaves the caller's text as given, surrounding blanks included.
    EXPECT_EQ(std::string(c.text), text.c_str());
  }
}

TEST_F(ValidatingGridTest, RealCheckAndFormulas) {
  struct Case {
    const char* text;
    // For reals, code 3 means beyond a double, 2 a stray character and 1 a failing formula.
    int valid, code;
  } cases[] = {{"1.5", 1, 0},  {" -2E3 ", 1, 0}, {"", 1, 0},      {"1e400", 0, 3},
               {"-1e400", 0, 3}, {"1.5x", 0, 2},  {"nan", 0, 2},   {"=2E1", 1, 0},
               {"=sqrt(-1)", 0, 1}};
  for (const Case& c : cases) {
    int code = -1;
    EXPECT_EQ(c.valid, g.IsValidDoubleNumber(c.text, code)) << c.text;
    EXPECT_EQ(c.code, code) << c.text;
  }
  CString s = "=2*3";
  // A text starting with "=" is replaced by its value, so "=2*3" becomes "6".
  EXPECT_EQ(1, g.ConvertFormulaToValue(s));
  EXPECT_EQ("6", std::string(s.c_str()));
  s = "=2E1";
  EXPECT_EQ(1, g.ConvertFormulaToValue(s));
  EXPECT_EQ("20", std::string(s.c_str()));
  s = "=2*";
  EXPECT_EQ(0, g.ConvertFormulaToValue(s));
  // On failure the call returns 0 and keeps a warning. A formula that cannot be parsed gets a
  // different text from one that parses but cannot be computed.
  EXPECT_EQ(Text("IDS_CMD_ERROR_INVALID_FORMULA"), g.GetWarningText().c_str());
  s = "=log(0)";
  EXPECT_EQ(0, g.ConvertFormulaToValue(s));
  EXPECT_EQ(Text("IDS_CMD_ERROR_CANT_CALC_FORMULA"), g.GetWarningText().c_str());
  s = " =2";  // not starting with "="
  EXPECT_EQ(1, g.ConvertFormulaToValue(s));
  EXPECT_EQ(" =2", std::string(s.c_str()));
  g.GetParam()->EnableFormulaEngine(TRUE);  // the grid evaluates formulas itself
  s = "=2*";
  // With the grid's engine enabled, even an unparsable formula returns 1.
  EXPECT_EQ(1, g.ConvertFormulaToValue(s));
  // IsNumeric: an empty text leaves the code as it was; a real beyond a double is code 1.
  struct Numeric {
    const char* text;
    // IsNumeric reports a real beyond a double as code 1, where IsValidDoubleNumber reports 3, and
    // it reports blanks alone as code 2.
    int numeric, code;
  } numerics[] = {{" 7 ", 1, 0}, {"", 0, -1}, {"  ", 0, 2}, {"7x", 0, 2}, {"0x7", 0, 2}, {"1e400", 0, 1}, {"-1e400", 0, 1}};
  for (const Numeric& c : numerics) {
    int code = -1;
    EXPECT_EQ(c.numeric, g.IsNumeric(c.text, code)) << c.text;
    EXPECT_EQ(c.code, code) << c.text;
  }
}

TEST_F(ValidatingGridTest, MessagesOfTheCodes) {
  struct Case {
    // Code 4 shows the integer message from the long check, as code 2 does, but nothing from the
    // double check; codes 0 and 9 show nothing from either.
    int code;
    const char* longKey;
    const char* doubleKey;
  } cases[] = {{1, "IDS_CMD_ERROR_FORMULA_INVALID", "IDS_CMD_ERROR_FORMULA_INVALID"},
               {2, "IDS_CMD_ERROR_REQUIRE_INTEGER", "IDS_CMD_ERROR_CHARACTER_EXIST"},
               {3, "IDS_CMD_ERROR_OUT_OF_RANGE", "IDS_CMD_ERROR_OUT_OF_RANGE"},
               {4, "IDS_CMD_ERROR_REQUIRE_INTEGER", nullptr},
               {0, nullptr, nullptr},
               {9, nullptr, nullptr}};
  for (const Case& c : cases) {
    AfxClearMessageLog();
    // Both calls return 0 for every code, whether or not they show a message.
    EXPECT_EQ(0, g.InvalidLongNumber(c.code));
    EXPECT_EQ(c.longKey ? Text(c.longKey) : "", LastMessage()) << c.code;
    AfxClearMessageLog();
    EXPECT_EQ(0, g.InvalidDoubleNumber(c.code));
    EXPECT_EQ(c.doubleKey ? Text(c.doubleKey) : "", LastMessage()) << c.code;
  }
  // ValidateError shows its text as given, not as a key to load, and returns 0.
  EXPECT_EQ(0, g.ValidateError("plain"));
  EXPECT_EQ("plain", LastMessage());
}

}  // namespace
