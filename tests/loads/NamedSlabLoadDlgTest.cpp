// The named slab load dialog on the sample's slab names S1 (key 1: 6.5/2.5 kN/m^2) and S2
// (key 2: 4/2), with a free slab name S3 (key 3) and a beam name B1: a row's key follows
// its name, renames move the record in one undoable step, loads under a name are never
// replaced by a new row, the Name choices follow the name table, deletes are one step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "db/CClassName.h"
#include "db/CClassNsbl.h"
#include "loads/CCmdNamedSlabLoadDlg.h"
#include "db/CUnitCtrl.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "tests/loads/LoadCellCases.h"
#include "ui/CMsgDll.h"

namespace {

using G = CCmdNamedSlabLoadGrid;

class NamedSlabLoadTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    names = Table<CClassName>();
    nsbl = Table<CClassNsbl>();
    s3 = AddName("S3", CClassName::TYPE_SLAB);
    AddName("B1", MembType::Beam);
    AfxClearMessageLog();
  }
  UINT AddName(const char* name, int type) {
    T_NAME_D r;
    r.name = name;
    r.type = type;
    EXPECT_TRUE(names->TR_Add(r));
    return names->GetKey(name, type);
  }
  // Runs the dialog with act as the user; the grid and the user's driver on it.
  void Run(const std::function<void(G&, CWnd*, CUserDriver&)>& act) {
    CCmdNamedSlabLoadDlg dlg(nullptr);
    EXPECT_EQ(RunModal(dlg,
                       [act](CDialog& d, CUserDriver& u) {
                         act(static_cast<CCmdNamedSlabLoadDlg&>(d).GetGrid(), u.FindControl(IDC_NSBL_GRID), u);
                         if (d.m_hWnd) u.Click(IDC_NSBL_CLOSE);
                       }),
              IDCANCEL);
  }
  static std::string Cell(G& g, ROWCOL row, int index) { return g.GetValueRowCol(row, g.GetColumnNoFor(index)).c_str(); }
  static int Col(G& g, int index) { return (int)g.GetColumnNoFor(index); }
  // "key:DL/LL/description" of every record, in table order.
  std::string Loads() {
    CUIntArray keys;
    CArray<T_NSBL_D> recs;
    nsbl->GetList(keys, recs);
    std::string s;
    for (INT_PTR i = 0; i < recs.GetSize(); ++i) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%u:%g/%g/", keys[i], recs[i].DL, recs[i].LL);
      s += (s.empty() ? "" : " ") + std::string(buf) + recs[i].description.c_str();
    }
    return s;
  }
  static std::string Key(const char* k) { return CMsgDll::pfuncLoadStr(k, 0); }

  CClassName* names = nullptr;
  CClassNsbl* nsbl = nullptr;
  UINT s3 = 0;
};

TEST_F(NamedSlabLoadTest, ANewRowTakesTheKeyOfItsNameAndNeverReplacesALoad) {
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "S1");
    EXPECT_EQ(Cell(g, 1, G::COL_ID), "1");
    EXPECT_EQ(Cell(g, 2, G::COL_DL), "4");
    // A name that has a load: refused, and the row shows the name's key.
    ASSERT_TRUE(u.EditCell(grid, 3, Col(g, G::COL_NAME), "S2"));
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_LOAD_SL_WARNING_already_exists"));
    EXPECT_EQ(Cell(g, 3, G::COL_ID), "2");
    EXPECT_EQ(Loads(), "1:6.5/2.5/ 2:4/2/");
    // The free name: saved under its key, DL and LL "0." as the new row showed them.
    ASSERT_TRUE(u.EditCell(grid, 3, Col(g, G::COL_NAME), "S3"));
    EXPECT_EQ(Loads(), "1:6.5/2.5/ 2:4/2/ 3:0/0/");
    EXPECT_EQ(Cell(g, 3, G::COL_ID), "3");
    EXPECT_EQ(Cell(g, 3, G::COL_NAME), "S3");
  });
}

// Each case typed into the DL or LL cell of S1 (6.5/2.5 kN/m^2): the message the grid
// tells, and the load stored - the typed one, or the one before when refused.
TEST_F(NamedSlabLoadTest, LoadCellsTellTheirOwnMessagesAndStoreAnyLoadInRange) {
  for (const LoadCellCase& c : kLoadCellCases) {
    SCOPED_TRACE(std::string(c.live ? "LL" : "DL") + " \"" + c.typed + "\" in " + c.force + " " + c.length);
    T_NSBL_D r;
    ASSERT_TRUE(nsbl->Get(1, r));
    r.DL = 6.5, r.LL = 2.5;
    ASSERT_TRUE(nsbl->TR_Modify(1, r));
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(c.force, c.length));
    std::string want;
    AfxClearMessageLog();
    Run([&](G& g, CWnd* grid, CUserDriver& u) {
      const int index = c.live ? G::COL_LL : G::COL_DL;
      want = LoadCellMessage(c, g.GetColTitle(index).c_str());
      u.EditCell(grid, 1, Col(g, index), c.typed);
    });
    EXPECT_EQ(LastMessage(), want);
    EXPECT_EQ(AfxGetMessageCount(), c.key ? 1 : 0);
    ASSERT_TRUE(nsbl->Get(1, r));
    EXPECT_EQ(c.live ? r.LL : r.DL, c.key ? (c.live ? 2.5 : 6.5) : c.area);
    EXPECT_EQ(c.live ? r.DL : r.LL, c.live ? 6.5 : 2.5) << "the other load untouched";
  }
}

// A row whose loads were both saved before the loads' bound (kept as stored on open) is
// mended one cell at a time: each save carries the other load back as stored. A load typed
// outside the bound is still refused.
TEST_F(NamedSlabLoadTest, ARowWithTwoLoadsKeptOutOfRangeIsMendedOneCellAtATime) {
  ASSERT_TRUE(StoreUnchecked("NSBL", 1, "DL", "2000000.5"));
  ASSERT_TRUE(StoreUnchecked("NSBL", 1, "LL", "-3e6"));
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    EXPECT_EQ(Cell(g, 1, G::COL_DL), "2000000.5") << "no digit dropped";
    u.EditCell(grid, 1, Col(g, G::COL_DL), "2500000");
    EXPECT_EQ(AfxGetMessageCount(), 1) << "a load typed past the bound";
    EXPECT_EQ(Loads(), "1:2e+06/-3e+06/ 2:4/2/");
    AfxClearMessageLog();
    u.EditCell(grid, 1, Col(g, G::COL_DL), "5");
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
    EXPECT_EQ(Loads(), "1:5/-3e+06/ 2:4/2/");
    EXPECT_EQ(Cell(g, 1, G::COL_LL), "-3e+06");
    u.EditCell(grid, 1, Col(g, G::COL_LL), "1.5");
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
    EXPECT_EQ(Loads(), "1:5/1.5/ 2:4/2/");
  });
  T_NSBL_D r;
  ASSERT_TRUE(nsbl->Get(1, r));
  EXPECT_EQ(r.DL, 5.0);
}

// A tiny load shows in kN and mm as a subnormal ("1e-311" of 1e-305 kN/m^2): the text
// shown is taken back, and the row's other cell is saved with it.
TEST_F(NamedSlabLoadTest, ATinyLoadShownInASmallerUnitIsTakenBack) {
  T_NSBL_D r;
  ASSERT_TRUE(nsbl->Get(1, r));
  r.DL = 1e-305;
  ASSERT_TRUE(nsbl->TR_Modify(1, r));
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", "mm"));
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    EXPECT_EQ(Cell(g, 1, G::COL_DL), "1e-311");
    u.EditCell(grid, 1, Col(g, G::COL_LL), "0.000003");
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
    u.EditCell(grid, 1, Col(g, G::COL_DL), "1e-311");
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
  });
  ASSERT_TRUE(nsbl->Get(1, r));
  EXPECT_NEAR(r.DL, 1e-305, 1e-314);
  EXPECT_NE(r.DL, 0.0);
  EXPECT_DOUBLE_EQ(r.LL, 3.0);
}

TEST_F(NamedSlabLoadTest, ARenameMovesTheWholeRecordInOneUndoableStep) {
  T_NSBL_D r;
  ASSERT_TRUE(nsbl->Get(1, r));
  r.DL = 6.54321;
  r.description = "office";
  ASSERT_TRUE(nsbl->TR_Modify(1, r));
  const int steps = db->GetUndoCount();
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    ASSERT_TRUE(u.EditCell(grid, 1, Col(g, G::COL_NAME), "S3"));
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "S2");
    EXPECT_EQ(Cell(g, 2, G::COL_NAME), "S3");
    EXPECT_EQ(Cell(g, 2, G::COL_ID), "3");
    EXPECT_EQ(Cell(g, 2, G::COL_DL), "6.54321");
  });
  EXPECT_EQ(Loads(), "2:4/2/ 3:6.54321/2.5/office") << "the shown digits never round the load";
  EXPECT_EQ(db->GetUndoCount(), steps + 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Loads(), "1:6.54321/2.5/office 2:4/2/") << "back in its place";
}

// Each refusal leaves every record as it was and writes nothing.
TEST_F(NamedSlabLoadTest, RenamesAndPastesToANameWithALoadOrToNoSlabNameAreRefused) {
  const struct {
    bool paste;
    int row;
    const char* text;
    const char* message;
  } cases[] = {
      {false, 1, "S2", "IDS_WG_CMD_LOAD_SL_WARNING_already_exists"},
      {true, 1, "S2\t1\t1\t", "IDS_WG_CMD_LOAD_SL_WARNING_already_exists"},
      {true, 3, "S1\t1\t1\t", "IDS_WG_CMD_LOAD_SL_WARNING_already_exists"},
      {true, 3, "B1\t1\t1\t", "IDS_WG_CMD_LOAD_SL_WARNING_not_slab_name"},
      {true, 1, "Nope\t1\t1\t", "IDS_WG_CMD_LOAD_SL_WARNING_not_slab_name"},
      {true, 3, "S3\t1\t1\t\nS3\t2\t2\t", "IDS_WG_CMD_LOAD_SL_WARNING_already_exists"},
  };
  for (const auto& c : cases) {
    AfxClearMessageLog();
    const int steps = db->GetUndoCount();
    Run([&](G& g, CWnd* grid, CUserDriver& u) {
      if (c.paste) u.Paste(grid, c.row, Col(g, G::COL_NAME), c.text);
      else u.EditCell(grid, c.row, Col(g, G::COL_NAME), c.text);
    });
    EXPECT_EQ(LastMessage(), Key(c.message)) << c.text;
    EXPECT_EQ(Loads(), "1:6.5/2.5/ 2:4/2/") << c.text;
    EXPECT_EQ(db->GetUndoCount(), steps) << c.text;
  }
}

TEST_F(NamedSlabLoadTest, PastedRowsTakeTheirNamesKeysAndTheSameNameModifiesInPlace) {
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    // Row 1 keeps S1 and takes new loads; the new row lands under S3's key.
    const int steps = db->GetUndoCount();
    ASSERT_TRUE(u.Paste(grid, 1, Col(g, G::COL_NAME), "S1\t7\t3\tpasted"));
    ASSERT_TRUE(u.Paste(grid, 3, Col(g, G::COL_NAME), "S3\t1\t0.5\troof"));
    EXPECT_EQ(Loads(), "1:7/3/pasted 2:4/2/ 3:1/0.5/roof");
    EXPECT_EQ(db->GetUndoCount(), steps + 2);
    // The same name chosen again: saved in place (unchanged: nothing written).
    ASSERT_TRUE(u.EditCell(grid, 2, Col(g, G::COL_NAME), "S2"));
    EXPECT_EQ(db->GetUndoCount(), steps + 2);
    ASSERT_TRUE(u.EditCell(grid, 2, Col(g, G::COL_LL), "2.5"));
    EXPECT_EQ(Loads(), "1:7/3/pasted 2:4/2.5/ 3:1/0.5/roof");
    // A pasted rename moves the record, as a typed one does.
    ASSERT_TRUE(u.Paste(grid, 1, Col(g, G::COL_NAME), "S9"));
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_LOAD_SL_WARNING_not_slab_name"));
  });
}

TEST_F(NamedSlabLoadTest, TheNameChoicesFollowSlabNamesAddedWhileOpenAndNoOtherType) {
  Run([&](G& g, CWnd*, CUserDriver&) {
    EXPECT_EQ(std::string(g.GetNameChoices().c_str()), "S1\nS2\nS3\n");
    AddName("S4", CClassName::TYPE_SLAB);
    AddName("W1", MembType::Wall);
    CGXStyle style;
    g.ComposeStyleRowCol(1, g.GetColumnNoFor(G::COL_NAME), style);
    EXPECT_EQ(std::string(style.GetChoiceList().c_str()), "S1\nS2\nS3\nS4\n");
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "S1") << "rows keep their texts";
  });
}

// A slab name renamed or deleted while the window is open: its load's row shows the name
// the table holds, or goes with the load; a row saved then keeps its load under its name.
TEST_F(NamedSlabLoadTest, ARowShowsItsSlabNameAsStoredAfterARenameOrDeletionElsewhere) {
  Run([&](G& g, CWnd* grid, CUserDriver& u) {
    T_NAME_D n;
    ASSERT_TRUE(names->Get(1, n));
    n.name = "S9";
    ASSERT_TRUE(names->TR_Modify(1, n));
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "S9");
    EXPECT_EQ(Cell(g, 2, G::COL_NAME), "S2");
    ASSERT_TRUE(u.EditCell(grid, 1, Col(g, G::COL_DL), "7"));
    EXPECT_EQ(AfxGetMessageCount(), 0);
    EXPECT_EQ(Loads(), "1:7/2.5/ 2:4/2/");
    ASSERT_TRUE(names->TR_Del(2));
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "S9");
    EXPECT_EQ(g.GetRowCount(), 2u) << "one row and the append row";
  });
}

TEST_F(NamedSlabLoadTest, DeletingTwoRowsIsOneTransaction) {
  ASSERT_TRUE(nsbl->TR_Add(s3, T_NSBL_D()));
  const int steps = db->GetUndoCount();
  Run([&](G&, CWnd* grid, CUserDriver& u) {
    ASSERT_TRUE(u.SelectGridRows(grid, {1, 3}));
    ASSERT_TRUE(u.Key(grid, VK_DELETE));
  });
  EXPECT_EQ(Loads(), "2:4/2/");
  EXPECT_EQ(db->GetUndoCount(), steps + 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Loads(), "1:6.5/2.5/ 2:4/2/ 3:0/0/");
}

}  // namespace
