// The story material grid on its own: layout, the text each cell shows, applying, the
// Delete key, paste and the tracer colours.
#include <gtest/gtest.h>

#include <functional>

#include "afx/AfxMessageBox.h"
#include "afx/AfxSystem.h"
#include "afx/AfxWinDefs.h"
#include "grid/GXClipboard.h"
#include "grid/GXStyle.h"
#include "ui/CMsgDll.h"
#include "db/DB_CStore.h"
#include "levels/CCmdStorMatlGrid.h"
#include "tests/levels/StorMatlFixture.h"

namespace {

class StorMatlGridTest : public StorMatlTest {
 protected:
  void SetUp() override {
    StorMatlTest::SetUp();
    CGXClipboard::Empty();
    grid = std::make_unique<CCmdStorMatlGrid>();
    grid->SetGridWidth(700 + GetSystemMetrics(SM_CXVSCROLL));
    grid->ShowTower(CClassMdul::MAIN_TOWER);
    counter.transactions = 0;
  }
  void TearDown() override {
    grid.reset();
    StorMatlTest::TearDown();
  }
  std::string Cell(ROWCOL r, ROWCOL c) { return grid->GetValueRowCol(r, c).c_str(); }
  // Every story of the main tower uses these materials (0 for none) in the nine columns,
  // as a model file may hold them: a material of another type than its column takes (a
  // model saved so) included, which no write gives a story.
  void SetAll(UINT colm, UINT wall, UINT beam, UINT subBeam, UINT slab, UINT brace, UINT steel, UINT srcColm,
              UINT srcBeam) {
    auto& stored = static_cast<DB_CStore<T_STOR_D>*>(stor->GetDB()->GetStore(CClassStor::m_nClassID))->m_set;
    for (UINT k : StoriesTopFirst(CClassMdul::MAIN_TOWER)) {
      T_STOR_D s = Story(k);
      s.colmMatlKey = colm, s.wallMatlKey = wall, s.beamMatlKey = beam, s.subBeamMatlKey = subBeam;
      s.slabMatlKey = slab;
      s.braceMatlKey = brace, s.steelMatlKey = steel, s.srcColmMatlKey = srcColm, s.srcBeamMatlKey = srcBeam;
      stored.Replace(k, k, s);
    }
    grid->ShowTower(CClassMdul::MAIN_TOWER);
    counter.transactions = 0;
  }
  std::unique_ptr<CCmdStorMatlGrid> grid;
};

TEST_F(StorMatlGridTest, HeadersStoriesTopFirstWidthsAndChoices) {
  ASSERT_EQ(grid->GetColCount(), 9u);
  ASSERT_EQ(grid->GetRowCount(), 5u) << "row 1 and the four stories of the main tower (base included)";
  EXPECT_EQ(Cell(0, 0), Text("IDS_WG_CMD_STORY_MATL_NAME"));
  EXPECT_EQ(Cell(0, 1), Text("IDS_WG_CMD_STORY_MATL_RC"));
  EXPECT_EQ(Cell(0, 7), Text("IDS_WG_CMD_STORY_MATL_STEEL"));
  EXPECT_EQ(Cell(0, 8), Text("IDS_WG_CMD_STORY_MATL_SRC"));
  const char* row1[] = {"IDS_WG_CMD_STORY_MATL_COLM",    "IDS_WG_CMD_STORY_MATL_WALL", "IDS_WG_CMD_STORY_MATL_BEAM",
                        "IDS_WG_CMD_STORY_MATL_SUBBEAM", "IDS_WG_CMD_STORY_MATL_SLAB", "IDS_WG_CMD_STORY_MATL_BRACE"};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(Cell(1, c), Text(row1[c - 1])) << c;
  EXPECT_EQ(Cell(1, 8), Text("IDS_WG_CMD_STORY_MATL_COLM"));
  EXPECT_EQ(Cell(1, 9), Text("IDS_WG_CMD_STORY_MATL_BEAM"));
  CGXRange cover;
  ASSERT_TRUE(grid->GetCoveredCellsRowCol(1, 7, cover));
  EXPECT_TRUE(cover == CGXRange(0, 7, 1, 7));
  ASSERT_TRUE(grid->GetCoveredCellsRowCol(0, 6, cover));
  EXPECT_TRUE(cover == CGXRange(0, 1, 0, 6));

  EXPECT_EQ(Cell(2, 0), "3F");
  EXPECT_EQ(Cell(4, 0), "1F");
  EXPECT_EQ(grid->GetStoryOfRow(2), stor->GetKey("3F", CClassMdul::MAIN_TOWER));

  // The grid width is spread by the weights (70, 65 x 6, 80 x 3 of 700 plus a scroll bar).
  EXPECT_EQ(grid->GetColWidth(0), 70);
  EXPECT_EQ(grid->GetColWidth(4), 65);
  EXPECT_EQ(grid->GetColWidth(9), 80);
  for (ROWCOL r = 0; r <= grid->GetRowCount(); ++r) EXPECT_EQ(grid->GetRowHeight(r), 20);

  CGXStyle st;
  grid->ComposeStyleRowCol(2, 2, st);
  EXPECT_EQ(st.GetControl(), (UINT)GX_IDS_CTRL_CBS_DROPDOWNLIST);
  EXPECT_STREQ(st.GetChoiceList().c_str(), "C40\nC30\n");
  grid->ComposeStyleRowCol(2, 4, st);
  EXPECT_STREQ(st.GetChoiceList().c_str(), "C40\nC30\n") << "the secondary beam's concrete";
  grid->ComposeStyleRowCol(2, 7, st);
  EXPECT_STREQ(st.GetChoiceList().c_str(), "Q355\nQ235\n");
  grid->ComposeStyleRowCol(2, 9, st);
  EXPECT_STREQ(st.GetChoiceList().c_str(), "C50/Q390\n");
  EXPECT_EQ(st.GetHorizontalAlignment(), GX_HA_LEFT);
  EXPECT_FALSE(grid->IsCellEditable(1, 2)) << "row 1 is a header row";
  EXPECT_EQ(grid->UserEditCell(1, 2, "C40"), 0);
  ROWCOL r = 0, c = 0;
  ASSERT_TRUE(grid->GetCurrentCell(r, c));
  EXPECT_EQ(r, 2u);
  EXPECT_EQ(c, 1u);
}

TEST_F(StorMatlGridTest, CellTextIsTheStorysMaterialByNameOrNothing) {
  // Stories start with key 0 everywhere: nothing is stored, nothing applies, nothing shows
  // (no default grade, no first material of the type).
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(Cell(2, c), "") << c;

  // A key shows its material by name whatever its type.
  SetAll(c40, q355, src, c30, 0, 0, c30, q235, 0);
  const char* expected[] = {"C40", "Q355", "C50/Q390", "C30", "", "", "C30", "Q235", ""};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(Cell(3, c), expected[c - 1]) << c;
}

TEST_F(StorMatlGridTest, ApplyWritesTheWholeTowerInOneTransactionOnlyWhenSomethingChanged) {
  SetAll(c40, c40, c40, c40, c40, c40, q355, src, src);
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 0) << "no change, no transaction";

  ASSERT_EQ(grid->UserEditCell(3, 3, "C30"), 1);
  ASSERT_EQ(grid->UserEditCell(3, 4, "C30"), 1);
  ASSERT_EQ(grid->UserEditCell(4, 7, "Q235"), 1);
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 1);
  const size_t stories = StoriesTopFirst(CClassMdul::MAIN_TOWER).size();
  EXPECT_EQ(counter.lastCodes.size(), 2 * stories) << "every story of the tower, MFD and MFS";
  EXPECT_EQ(Story(stor->GetKey("2F", CClassMdul::MAIN_TOWER)).beamMatlKey, c30);
  EXPECT_EQ(Story(stor->GetKey("2F", CClassMdul::MAIN_TOWER)).subBeamMatlKey, c30);
  EXPECT_EQ(Story(stor->GetKey("1F", CClassMdul::MAIN_TOWER)).steelMatlKey, q235);
  EXPECT_EQ(Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER)).beamMatlKey, c40);
  EXPECT_EQ(Story(stor->GetKey("E1F", east)).beamMatlKey, 0u) << "other towers untouched";
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 1);
}

TEST_F(StorMatlGridTest, ApplyStoresWhatTheCellsShowForeignTypesIncludedAndNothingForAnEmptyCell) {
  SetAll(q355, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 0) << "what is shown is what is stored";
  ASSERT_EQ(grid->UserEditCell(2, 2, "C30"), 1);
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 1);
  T_STOR_D s = Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER));
  EXPECT_EQ(s.colmMatlKey, q355) << "a steel material in a concrete column is kept";
  EXPECT_EQ(s.wallMatlKey, c30);
  EXPECT_EQ(s.steelMatlKey, 0u) << "an empty cell stays none";
  EXPECT_EQ(s.srcBeamMatlKey, 0u);
}

// A story holding no material in a column shows an empty cell that tells the usual grade of
// the column's type as its tip; a cell naming a material has no tip. The tip is never
// applied.
TEST_F(StorMatlGridTest, AnEmptyCellTellsTheUsualGradeAsATipOnly) {
  SetAll(c40, 0, 0, 0, 0, 0, 0, 0, src);
  auto tip = [&](ROWCOL c) {
    CGXStyle st;
    grid->ComposeStyleRowCol(2, c, st);
    return std::string(st.GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT).c_str());
  };
  const struct {
    ROWCOL col;
    const char* shows;
    const char* tipKey;  // NULL: no tip
  } cases[] = {
      {1, "C40", nullptr},
      {2, "", "IDS_WG_CMD_STORY_MATL_C30"},
      {7, "", "IDS_WG_CMD_STORY_MATL_Q235"},
      {8, "", "IDS_WG_CMD_STORY_MATL_C40_Q345"},
      {9, "C50/Q390", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(Cell(2, c.col), c.shows);
    EXPECT_EQ(tip(c.col), c.tipKey ? std::string(CMsgDll::pfuncLoadStr(c.tipKey, 0)) : std::string());
  }
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 0) << "a tip is no value";
}

TEST_F(StorMatlGridTest, DeleteKeyClearsNothing) {
  SetAll(c30, c30, c30, c30, c30, c30, q235, src, src);
  grid->SetCurrentCell(2, 2);
  grid->SelectRange(CGXRange(2, 1, 3, 9));
  EXPECT_TRUE(grid->ProcessKeys(nullptr, WM_KEYDOWN, VK_DELETE));
  EXPECT_EQ(Cell(2, 2), "C30");
  EXPECT_EQ(Cell(3, 9), "C50/Q390");
}

TEST_F(StorMatlGridTest, PasteChecksNamesByColumnTypeAndRanges) {
  struct Case {
    int row, col;
    const char* text;
    const char* message;  // NULL: pasted
    int checkCol;         // a cell of the row after the paste
    const char* shows;
  } cases[] = {
      {2, 1, "C40\tC40", nullptr, 2, "C40"},
      {2, 1, "Nothing", "IDS_WG_CMD_MC_ERROR_Invalid_Input", 1, ""},
      {2, 2, "Q235", "IDS_WG_CMD_MC_ERROR_Invalid_Input", 2, ""},  // steel in a concrete column
      {3, 7, "Q355\tC50/Q390\tC50/Q390", nullptr, 7, "Q355"},
      {3, 8, "C50/Q390\tC50/Q390\tC50/Q390", "IDS_UTIL__Too_Large_Copy_Range_", 9, ""},
  };
  for (const Case& k : cases) {
    grid->ShowTower(CClassMdul::MAIN_TOWER);
    AfxClearMessageLog();
    grid->UserPaste(k.row, k.col, k.text);
    if (k.message) {
      EXPECT_EQ(LastMessage(), Text(k.message)) << k.text;
    } else {
      EXPECT_EQ(AfxGetMessageCount(), 0) << k.text;
    }
    EXPECT_EQ(Cell(k.row, k.checkCol), k.shows) << k.text;
  }
  EXPECT_EQ(counter.transactions, 0) << "pasting writes nothing before the apply";
}

TEST_F(StorMatlGridTest, OneRowPastedOnThreeSelectedRowsIsRepeated) {
  CGXClipboard::SetText("C40\tC40\tC40\tC40\tC40\tC40\tQ355\tC50/Q390\tC50/Q390");
  grid->SetCurrentCell(2, 1);
  grid->SelectRange(CGXRange().SetRows(2, 4));
  grid->Paste();
  for (ROWCOL r = 2; r <= 4; ++r) {
    EXPECT_EQ(Cell(r, 1), "C40") << r;
    EXPECT_EQ(Cell(r, 7), "Q355") << r;
  }
  EXPECT_EQ(Cell(5, 1), "") << "the row past the selection";

  // Two rows onto three: the ranges differ.
  grid->ClearSelection();
  CGXClipboard::SetText("C40\nC40");
  grid->SelectRange(CGXRange(2, 1, 4, 1));
  grid->Paste();
  EXPECT_EQ(LastMessage(), Text("IDS_UTIL__Not_Equal_Copy_Range_And_Object_Range_"));
}

TEST_F(StorMatlGridTest, TracerPaintsTheColumnsOfTheCheckModeForFlaggedStoriesOnly) {
  const UINT flaggedStory = stor->GetKey("2F", CClassMdul::MAIN_TOWER);  // row 3
  CUIntArray flagged;
  flagged.Add(flaggedStory);
  struct Case {
    int mode;
    const char* red;  // columns 1 to 9 of the flagged row
  } cases[] = {{19, "001010000"}, {20, "101000000"}, {21, "110000000"}, {22, "100000000"}, {24, "100000000"},
               {23, "010000000"}, {25, "010000000"}, {26, "111111000"}, {27, "111111000"}, {17, "000000000"}};
  for (const Case& k : cases) {
    doc->StartTracerMode(k.mode, flagged);
    std::string red, other;
    for (ROWCOL c = 1; c <= 9; ++c) {
      CGXStyle st;
      grid->ComposeStyleRowCol(3, c, st);
      red += st.GetInterior() == RGB(255, 0, 0) ? '1' : '0';
      grid->ComposeStyleRowCol(2, c, st);
      other += st.GetInterior() == RGB(255, 0, 0) ? '1' : '0';
    }
    EXPECT_EQ(red, k.red) << k.mode;
    EXPECT_EQ(other, "000000000") << k.mode;
  }
  doc->EndTracerMode();
  CGXStyle st;
  grid->ComposeStyleRowCol(3, 3, st);
  EXPECT_NE(st.GetInterior(), RGB(255, 0, 0));
}

TEST_F(StorMatlGridTest, TowerWithoutStoriesShowsTheHeaderRowsOnly) {
  T_MDUL_D t;
  t.name = "Empty";
  ASSERT_TRUE(mdul->TR_Add(t));
  counter.transactions = 0;
  grid->ChangeTower(mdul->GetKey("Empty"));
  EXPECT_EQ(grid->GetRowCount(), 1u);
  EXPECT_EQ(grid->GetStoryCount(), 0);
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 0);
  grid->ChangeTower(east);
  EXPECT_EQ(grid->GetRowCount(), 3u);
  EXPECT_EQ(Cell(2, 0), "E2F");
}

TEST_F(StorMatlGridTest, SelectionReportsACountAndNoKeys) {
  ASSERT_EQ(grid->UserSelectRows({2, 4}), 1);
  CUIntArray keys;
  EXPECT_EQ(grid->GetKeysForSelectedRows(keys), 2);
  ASSERT_EQ(keys.GetSize(), 2);
  EXPECT_EQ(keys[0], 0u);
  CUIntArray selected;
  EXPECT_EQ(grid->GetSelectedKeys(selected), 2);
}

// A choice in a cell (an edit, a paste) stays through the page's refresh (ShowTowerAgain)
// until it is applied; a fresh show of the tower, or of another one, drops it. Every show
// empties the selection the grid keeps.
TEST_F(StorMatlGridTest, ChoicesStayThroughARefreshUntilApplied) {
  struct Case {
    const char* what;
    std::function<void(CCmdStorMatlGrid&)> then;
    const char* colm3F;   // row 2, column 1
    const char* steel2F;  // row 3, column 7
  } cases[] = {
      {"the page's refresh", [](CCmdStorMatlGrid& g) { g.ShowTowerAgain(CClassMdul::MAIN_TOWER); }, "C40", "Q355"},
      {"a fresh show", [](CCmdStorMatlGrid& g) { g.ShowTower(CClassMdul::MAIN_TOWER); }, "", ""},
      {"another tower and back",
       [&](CCmdStorMatlGrid& g) {
         g.ChangeTower(east);
         g.ShowTowerAgain(CClassMdul::MAIN_TOWER);
       },
       "", ""},
      {"applied, then written elsewhere",
       [&](CCmdStorMatlGrid& g) {
         ASSERT_EQ(g.ApplyMaterials(), 1);
         T_STOR_D s = Story(StoriesTopFirst(CClassMdul::MAIN_TOWER)[0]);
         s.colmMatlKey = c30;
         WriteMaterials(s);
         g.ShowTowerAgain(CClassMdul::MAIN_TOWER);
       },
       "C30", "Q355"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid->ShowTower(CClassMdul::MAIN_TOWER);
    ASSERT_EQ(grid->UserEditCell(2, 1, "C40"), 1);
    grid->UserPaste(3, 7, "Q355");
    ASSERT_EQ(grid->UserSelectRows({2, 3}), 1);
    c.then(*grid);
    EXPECT_EQ(Cell(2, 1), c.colm3F);
    EXPECT_EQ(Cell(3, 7), c.steel2F);
    CUIntArray selected;
    EXPECT_EQ(grid->GetSelectedKeys(selected), 0);
    EXPECT_EQ(grid->TakeLostChoices().GetSize(), 0) << "an applied choice is no choice lost";
  }
}

}  // namespace

namespace {
// An empty cell is no material, typed or pasted alike: a block pasted with one blank cell
// takes it as typing it would, and the cells around it too.
TEST_F(StorMatlGridTest, ABlankCellPastedIsTakenAsTypingItIs) {
  SetAll(c30, c30, c30, c30, c30, c30, q235, src, src);
  ASSERT_EQ(grid->UserEditCell(3, 2, ""), 1);
  EXPECT_EQ(Cell(3, 2), "") << "typed";
  AfxClearMessageLog();
  grid->UserPaste(2, 1, "C40\t\tC40");
  EXPECT_EQ(AfxGetMessageCount(), 0);
  EXPECT_EQ(Cell(2, 1), "C40");
  EXPECT_EQ(Cell(2, 2), "") << "pasted";
  EXPECT_EQ(Cell(2, 3), "C40");
  EXPECT_EQ(grid->ApplyMaterials(), 1);
  EXPECT_EQ(counter.transactions, 1);
  EXPECT_EQ(Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER)).wallMatlKey, 0u);
  EXPECT_EQ(Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER)).colmMatlKey, c40);
  EXPECT_EQ(Story(stor->GetKey("2F", CClassMdul::MAIN_TOWER)).wallMatlKey, 0u);
}
}  // namespace
