// The member load dialog, its grid and the multiple assignment, on a model of four
// standard floors (Plan1 and P2..P4), one story on each of P2..P4, member names and member
// load types of each kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CComboBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassLdtp.h"
#include "db/CClassMbld.h"
#include "db/CClassMemb.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/MembType.h"
#include "frame/ICmdDialog.h"
#include "grid/GXClipboard.h"
#include "loads/CMembLoadAssignDlg.h"
#include "loads/CMembLoadSelectDlg.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

namespace {

using G = CMembLoadAssignGrid;
// Column number of the load-type column, used where a test edits, pastes or reads a cell's style
// by grid position; Cell instead maps a column index through GetColumnNoFor, so the two kinds of
// value are not interchangeable.
const ROWCOL kLoadCol = G::LOAD_GRID_COL;

// The fixture's model is the new model's floor Plan1 plus floors P2..P4 added in SetUp, each added
// floor with one story (F2..F4, height 3.0) standing on it. story[0] stays 0 because Plan1 gets no
// story. The helpers write names, load types, beams and assignments straight into the tables, and
// Run opens the member load dialog on that state.
class MembLoadTest : public HostDocTest {
 protected:
  // Caches the table pointers before building the floors, since the loop below and every helper
  // write through them.
  void SetUp() override {
    HostDocTest::SetUp();
    names = Table<CClassName>();
    plans = Table<CClassPlan>();
    stor = Table<CClassStor>();
    ldtp = Table<CClassLdtp>();
    mbld = Table<CClassMbld>();
    plan[0] = 1;  // the new model's Plan1
    for (int i = 1; i < 4; ++i) {
      T_PLAN_D p;
      // i runs from 1 to 3, so the floors are named P2, P3 and P4 and their keys land in
      // plan[1..3].
      p.name.Format("P%d", i + 1);
      EXPECT_TRUE(plans->TR_Add(p));
      plan[i] = plans->GetKey(p.name);
      T_STOR_D s;
      s.name.Format("F%d", i + 1);
      s.mdulKey = 1;
      s.planKey = plan[i];
      s.height = 3.0;
      EXPECT_TRUE(stor->TR_Add(s));
      // The story just added is read back as the key at the last sequence position, GetCount()
      // being that position.
      story[i] = stor->GetKeyAtSeq(stor->GetCount());
    }
    // Building the model may log messages; clearing the log here lets AfxGetMessageCount and
    // LastMessage count only what a test itself does.
    AfxClearMessageLog();
  }
  // Adds a member name of the given member type and returns its key, looked up by text and type
  // together, since the same text can stand under different types.
  UINT Name(const char* text, int type) {
    T_NAME_D n;
    n.name = text;
    n.type = type;
    EXPECT_TRUE(names->TR_Add(n)) << text;
    return names->GetKey(text, type);
  }
  // Adds a load type of the given kind. In these tests kind 0 is used for point load types, 2 for
  // slab ones and 1 for beam ones. The key is read by the last sequence position rather than by
  // name, because two load types may share a name, as "S1" does in a later test.
  UINT LoadType(const char* text, int kind) {
    T_LDTP_D r;
    r.name = text;
    r.kind = kind;
    EXPECT_TRUE(ldtp->TR_Add(r)) << text;
    return ldtp->GetKeyAtSeq(ldtp->GetCount());
  }
  // A beam of that name on the story of floor index i.
  void Beam(const char* text, int i) {
    auto* pont = Table<CClassPont>();
    auto* memb = Table<CClassMemb>();
    CUIntArray pts;
    // The two end points lie 6.0 apart along x at y = 3.0·i. Each key is taken at the last
    // sequence position right after its add, so pts holds them in order.
    for (double x : {0.0, 6.0}) {
      T_PONT_D p;
      p.x = x;
      p.y = 3.0 * i;
      p.storyKey = story[i];
      ASSERT_TRUE(pont->TR_Add(p));
      pts.Add(pont->GetKeyAtSeq(pont->GetCount()));
    }
    T_MEMB_D m;
    m.type = MembType::Beam;
    m.storyKey = story[i];
    m.points = pts;
    m.name = text;
    ASSERT_TRUE(memb->TR_Add(m));
  }
  // Writes one member load record directly, pairing a name key with a floor key and a load-type
  // key, as a grid edit would.
  void Assign(UINT name, UINT planKey, UINT load) {
    T_MBLD_D r;
    r.nameKey = name;
    r.plan = planKey;
    r.loadType = load;
    ASSERT_TRUE(mbld->TR_Add(r));
  }
  // Runs the member load dialog with act as the user; it is closed afterwards.
  void Run(const std::function<void(CMembLoadAssignDlg&, G&, CUserDriver&)>& act) {
    // The modal loop must end with IDCANCEL, which is what closing through IDC_MBLD_CLOSE yields.
    // Each test's act runs while the dialog is live, on the dialog and its grid.
    EXPECT_EQ(RunModal("CMembLoadAssignDlg",
                       [act](CDialog& d, CUserDriver& u) {
                         auto& dlg = static_cast<CMembLoadAssignDlg&>(d);
                         act(dlg, dlg.GetGrid(), u);
                         // act may already have closed the window, so the close button is only
                         // clicked while the window still exists.
                         if (d.m_hWnd) u.Click(IDC_MBLD_CLOSE);
                       }),
              IDCANCEL);
  }
  static std::string Cell(G& g, ROWCOL row, int index) { return g.GetValueRowCol(row, g.GetColumnNoFor(index)).c_str(); }
  // "NAME/PLAN" of every row, "-" marking the hidden ones.
  static std::string Rows(G& g) {
    std::string s;
    // The loop stops before the last row, which is the hidden append row (see
    // NoNameOrNoFloorGivesNoRow). For one slab name S1 with Plan1 and P3 hidden, the result reads
    // "-S1/Plan1 S1/P2 -S1/P3 S1/P4".
    for (ROWCOL r = 1; r < g.GetRowCount(); ++r)
      s += (s.empty() ? "" : " ") + std::string(g.IsRowHidden(r) ? "-" : "") + Cell(g, r, G::COL_NAME) + "/" +
           Cell(g, r, G::COL_PLAN);
    return s;
  }
  // Text of a message key as loaded, so the expectations follow the loaded strings and not fixed
  // wording.
  static std::string Key(const char* k) { return CMsgDll::pfuncLoadStr(k, 0); }
  CWnd* GridWnd(CUserDriver& u) { return u.FindControl(IDC_MBLD_GRID); }

  CClassName* names = nullptr;
  CClassPlan* plans = nullptr;
  CClassStor* stor = nullptr;
  CClassLdtp* ldtp = nullptr;
  CClassMbld* mbld = nullptr;
  // Floor keys by index: plan[0] is Plan1 and plan[1..3] are P2..P4. For i from 1 to 3, story[i]
  // is the story standing on plan[i].
  UINT plan[4] = {};
  UINT story[4] = {};
};

// ---- rows, choices and the combo ----------------------------------------------------------

TEST_F(MembLoadTest, ThreeNamesAndFourFloorsGiveTwelveRowsByNameThenFloor) {
  // The names are added as S10, S2, S1 but expected as S1, S2, S10. S2 comes before S10, unlike in
  // plain character order, and each name's rows list the floors in table order.
  Name("S10", MembType::Slab);
  Name("S2", MembType::Slab);
  Name("S1", MembType::Slab);
  Run([&](CMembLoadAssignDlg& d, G& g, CUserDriver&) {
    // Here, with slab names only, the dialog opens on the area kind.
    EXPECT_EQ(d.GetTargetKind(), CMembLoadAssignDlg::KIND_AREA);
    EXPECT_EQ(Rows(g),
              "S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4 S10/Plan1 S10/P2 S10/P3 S10/P4");
    EXPECT_EQ(Cell(g, 1, G::COL_TYPE), Key("IDS_CMD_MEMB_TYPE_SLAB"));
    EXPECT_EQ(Cell(g, 1, G::COL_LOAD), Key("IDS_CMD_MEMB_None"));
    // New rows show the "none" load text and an empty key cell, since no member load record exists
    // yet.
    EXPECT_EQ(Cell(g, 1, G::COL_KEY), "") << "no record";
  });
}

TEST_F(MembLoadTest, NoNameOrNoFloorGivesNoRow) {
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver&) { EXPECT_EQ(g.GetRowCount(), 1u) << "the hidden append row only"; });
  Name("S1", MembType::Slab);
  CUIntArray stories;
  CArray<T_STOR_D> recs;
  stor->GetList(stories, recs);
  // Every story is detached from its floor and then every floor is deleted, leaving a name but no
  // floor to pair it with.
  for (T_STOR_D& r : recs) r.planKey = 0;  // no story stands on a standard floor
  ASSERT_TRUE(stor->TR_Modify(stories, recs));
  for (UINT p : plan) ASSERT_TRUE(plans->TR_Del(p));
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver&) { EXPECT_EQ(g.GetRowCount(), 1u); });
}

TEST_F(MembLoadTest, ChoicesStartWithNoneAndListTheTargetKindsLoadTypesInTableOrder) {
  Name("S1", MembType::Slab);
  Name("C1", MembType::Column);
  // Added as A2, P1, A1. The expected choice list keeps that table order (A2 before A1) after the
  // leading "none" item and leaves out P1, whose kind does not match the slab target.
  LoadType("A2", 2);
  LoadType("P1", 0);
  LoadType("A1", 2);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    CGXStyle s;
    g.ComposeStyleRowCol(1, kLoadCol, s);
    EXPECT_EQ(std::string(s.GetChoiceList().c_str()), Key("IDS_CMD_MEMB_None") + "\nA2\nA1\n");
    EXPECT_FALSE(u.EditCell(GridWnd(u), 1, kLoadCol, "P1")) << "a point load type is no choice for a slab";
    // Switching to the point kind changes both the choices, now P1 only, and the rows, which now
    // list the column name C1.
    u.Click(IDC_MBLD_KIND_POINT);
    g.ComposeStyleRowCol(1, kLoadCol, s);
    EXPECT_EQ(std::string(s.GetChoiceList().c_str()), Key("IDS_CMD_MEMB_None") + "\nP1\n");
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "C1") << "the column item is chosen";
  });
}

TEST_F(MembLoadTest, TheComboOffersTheKindsTypesAndThePointUnionListsEveryPointNameAndOneKeyPerColumnText) {
  const UINT p1 = Name("N1", MembType::Point), p2 = Name("N2", MembType::Point),
             c1 = Name("C1", MembType::Column);
  Name("L1", MembType::Line);
  Run([&](CMembLoadAssignDlg& d, G& g, CUserDriver& u) {
    u.Click(IDC_MBLD_KIND_LINE);
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "L1") << "the line-member item is chosen";
    CUIntArray keys;
    // The point union gives the two point names and the column name in the order they were added,
    // three keys here. The area list is empty because no slab name exists.
    EXPECT_EQ(d.GetMemberKeyList(CMembLoadAssignDlg::TYPE_ALL_POINT, keys), 3);
    EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), (std::vector<UINT>{p1, p2, c1}));
    EXPECT_EQ(d.GetMemberKeyList(CMembLoadAssignDlg::TYPE_ALL_AREA, keys), 0);
    // No member is placed, so these counts rest on name records: one column name reads C1, and no
    // beam name does.
    EXPECT_EQ(d.GetSameNameKeyListInColm("C1", keys), 1);
    EXPECT_EQ(d.GetSameNameKeyListInBeam("C1", keys), 0);
  });
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(MembLoadTest, ALoadTypeIsAssignedChangedAndRemovedPerRow) {
  const UINT s1 = Name("S1", MembType::Slab);
  LoadType("A1", 2);
  LoadType("A2", 2);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    CWnd* grid = GridWnd(u);
    // None on a pair without record: success, nothing written.
    const int undo = db->GetUndoCount();
    EXPECT_TRUE(u.EditCell(grid, 2, kLoadCol, Key("IDS_CMD_MEMB_None").c_str()));
    EXPECT_EQ(db->GetUndoCount(), undo);
    EXPECT_EQ(AfxGetMessageCount(), 0);

    ASSERT_TRUE(u.EditCell(grid, 2, kLoadCol, "A1"));
    // Row 2 is S1 on P2, so the new record is found under the pair (s1, plan[1]).
    const UINT key = mbld->GetKey(s1, plan[1]);
    ASSERT_NE(key, 0u);
    EXPECT_EQ(Cell(g, 2, G::COL_KEY), std::to_string(key)) << "the rebuilt row shows its record";
    // Changing to A2 rewrites the same record rather than adding one, so the key stays and the
    // count stays at 1.
    ASSERT_TRUE(u.EditCell(grid, 2, kLoadCol, "A2"));
    T_MBLD_D r;
    ASSERT_TRUE(mbld->Get(key, r)) << "modified under the same key";
    EXPECT_EQ(r.loadType, ldtp->GetKey("A2"));
    EXPECT_EQ(mbld->GetCount(), 1);
    // Choosing "none" on a pair that has a record deletes it, and the rebuilt row shows an empty
    // key again.
    ASSERT_TRUE(u.EditCell(grid, 2, kLoadCol, Key("IDS_CMD_MEMB_None").c_str()));
    EXPECT_EQ(mbld->GetCount(), 0);
    EXPECT_EQ(Cell(g, 2, G::COL_KEY), "");
  });
}

TEST_F(MembLoadTest, BadLoadTypeTextsAndOtherColumnsAreRefusedAndTheAssignmentStays) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  LoadType("Pt", 0);
  Assign(s1, plan[0], a1);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    CWnd* grid = GridWnd(u);
    // "Nope" names no load type, and "Pt" is a point type that is not offered for a slab. Both
    // give the same message and leave row 1's A1 assignment untouched.
    for (const char* text : {"Nope", "Pt"}) {
      AfxClearMessageLog();
      u.Paste(grid, 1, kLoadCol, text);
      EXPECT_EQ(LastMessage(), Key("IDS_CMD_MEMB_Load_Type_Not_Found")) << text;
      T_MBLD_D r;
      ASSERT_TRUE(mbld->Get(mbld->GetKey(s1, plan[0]), r)) << text;
      EXPECT_EQ(r.loadType, a1) << text;
    }
    AfxClearMessageLog();
    // An edit ended with empty text is checked by the row itself, which gives the column title
    // followed by the "has not been entered" text.
    g.SetCurrentCell(1, kLoadCol);
    g.StartEditing();
    g.SetEditText("");
    g.EndEditing();
    EXPECT_EQ(LastMessage(), g.GetColTitle(G::COL_LOAD).str() + Key("IDS_TB_SPTS__has_not_been_entered_"));
    // The failed edit is cancelled and the pending row reverted, so the record count and the later
    // edits start from a clean row.
    g.CancelEditing();
    g.RevertPendingRow();
    EXPECT_EQ(mbld->GetCount(), 1);
    // The name, type and floor cells refuse any edit; only the load column takes input.
    for (int index : {G::COL_NAME, G::COL_TYPE, G::COL_PLAN})
      EXPECT_FALSE(u.EditCell(grid, 2, g.GetColumnNoFor(index), "X")) << index;
    // ValidateField answers 0 for text in the name column and 1 for a known load type in the load
    // column.
    EXPECT_EQ(g.ValidateField("X", G::COL_NAME), 0);
    EXPECT_EQ(g.ValidateField("A1", G::COL_LOAD), 1);
  });
}

TEST_F(MembLoadTest, DeletingRowsDeletesTheirRecordsInOneTransactionSkippingRowsWithout) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  // Of rows 1 to 4 (Plan1..P4) only P2 and P4 carry records. Selecting all four deletes both in a
  // single undo step and passes over the two rows without a record, with no message.
  Assign(s1, plan[1], a1);
  Assign(s1, plan[3], a1);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    ASSERT_TRUE(u.SelectGridRows(GridWnd(u), {1, 2, 3, 4}));
    const int undo = db->GetUndoCount();
    EXPECT_EQ(g.DeleteSelectedRows(), 1);
    EXPECT_EQ(mbld->GetCount(), 0);
    EXPECT_EQ(db->GetUndoCount(), undo + 1);
    EXPECT_EQ(AfxGetMessageCount(), 0);
  });
}

// Delete acts on the rows the user sees: a row a filter hides stays, whether it was
// selected before the filter hid it or lies inside a block of rows selected across it.
TEST_F(MembLoadTest, DeletingLeavesTheRowsAFilterHidesAlone) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  // Each case starts from records on Plan1 and P2 (rows 1 and 2); the unloaded filter hides those
  // two loaded rows.
  struct Case {
    const char* what;
    bool filterFirst;         // the unloaded filter ticked before the rows are selected
    std::vector<int> rows;    // selected
    bool filterAfter;         // ticked after
    int left;                 // assignments then
  } cases[] = {
      {"no filter", false, {1, 2}, false, 0},
      {"selected, then hidden", false, {1, 2}, true, 2},
      {"a block across hidden rows", true, {1, 2, 3, 4}, false, 2},
  };
  // With no filter, rows 1 and 2 go and 0 records are left. When they are selected and then
  // hidden, both stay. A block over rows 1 to 4 while they are hidden removes only the visible
  // rows 3 and 4, which have no record, so 2 stay.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Assign(s1, plan[0], a1);
    Assign(s1, plan[1], a1);
    Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
      if (c.filterFirst) u.Click(IDC_MBLD_FILTER_UNLOADED);
      if (c.filterFirst) {
        g.ClearSelection();
        g.SelectRange(CGXRange().SetRows(1, 4));  // a drag over the view spans the hidden rows
      } else {
        ASSERT_TRUE(u.SelectGridRows(GridWnd(u), c.rows));
      }
      if (c.filterAfter) u.Click(IDC_MBLD_FILTER_UNLOADED);
      // The call returns 1 in every case, also when the visible selection holds no record.
      EXPECT_EQ(g.DeleteSelectedRows(), 1);
    });
    // The count is checked after the dialog has closed. Any records left are then deleted, so the
    // next case again starts from exactly the two assignments.
    EXPECT_EQ(mbld->GetCount(), c.left);
    for (UINT p : {plan[0], plan[1]})
      if (UINT k = mbld->GetKey(s1, p)) {
        ASSERT_TRUE(mbld->TR_Del(k));
      }
  }
}

// A row keeps the pair and the record it was written with: its hidden cells written over,
// moved by a drag, it still saves, filters and deletes its own.
TEST_F(MembLoadTest, RowsKeepTheirOwnPairsWhateverTheirHiddenCellsShowAndWhereverTheyMove) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  Assign(s1, plan[1], a1);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    // Writes "1" over the hidden key, name-key and floor-key cells of every row, the append row
    // included, so anything reading those cells would see wrong pairs.
    auto scribble = [&] {
      for (ROWCOL r = 1; r <= g.GetRowCount(); ++r)
        for (int i : {(int)G::COL_KEY, (int)G::COL_NAMEK, (int)G::COL_PLANK})
          g.SetValueRange(CGXRange(r, g.GetColumnNoFor(i)), "1");
    };
    scribble();
    // After the scribble, GetRowKey still answers row 2's own record key and 0 for row 1, so the
    // key does not come from the cell text.
    EXPECT_EQ(g.GetRowKey(2), mbld->GetKey(s1, plan[1]));
    EXPECT_EQ(g.GetRowKey(1), 0u);
    // Dragging row 4 to position 1 puts S1/P4 on top. The edit of row 1 below then writes the pair
    // (s1, plan[3]), not the pair of the row that used to be first.
    ASSERT_EQ(g.UserDragRows(4, 4, 1), 1);
    EXPECT_EQ(Rows(g), "S1/P4 S1/Plan1 S1/P2 S1/P3");
    scribble();
    ASSERT_TRUE(u.EditCell(GridWnd(u), 1, kLoadCol, "A1"));
    EXPECT_NE(mbld->GetKey(s1, plan[3]), 0u) << "the moved row writes its own pair";
    EXPECT_EQ(mbld->GetCount(), 2);
    scribble();
    // Ticking the loaded filter lays the rows out in table order again (Plan1, P2, P3, P4). P2 and
    // P4 are shown, since both now carry records.
    u.Click(static_cast<CButton*>(u.FindControl(IDC_MBLD_FILTER_LOADED)));
    EXPECT_EQ(Rows(g), "-S1/Plan1 S1/P2 -S1/P3 S1/P4");
    u.Click(static_cast<CButton*>(u.FindControl(IDC_MBLD_FILTER_LOADED)));
    scribble();
    // With the filter unticked, row 2 is S1/P2 again, so its record is deleted while P4's record
    // stays.
    ASSERT_TRUE(u.SelectGridRows(GridWnd(u), {2}));
    EXPECT_EQ(g.DeleteSelectedRows(), 1);
    EXPECT_EQ(mbld->GetKey(s1, plan[1]), 0u) << "the row's own record is deleted";
    EXPECT_NE(mbld->GetKey(s1, plan[3]), 0u);
  });
}

TEST_F(MembLoadTest, TheLastRowsLoadTypeStaysEditable) {
  const UINT s1 = Name("S1", MembType::Slab);
  LoadType("A1", 2);
  // Row 4 is S1/P4, the last real row before the append row. Its edit is saved, and the record is
  // checked after the dialog closes.
  Run([&](CMembLoadAssignDlg&, G&, CUserDriver& u) { EXPECT_TRUE(u.EditCell(GridWnd(u), 4, kLoadCol, "A1")); });
  EXPECT_NE(mbld->GetKey(s1, plan[3]), 0u);
}

// ---- filters, copy, fold -----------------------------------------------------------------

TEST_F(MembLoadTest, LoadFiltersExcludeEachOtherAndRowsFollowTheirPairs) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  Assign(s1, plan[0], a1);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    CButton* loaded = static_cast<CButton*>(u.FindControl(IDC_MBLD_FILTER_LOADED));
    CButton* unloaded = static_cast<CButton*>(u.FindControl(IDC_MBLD_FILTER_UNLOADED));
    u.Click(loaded);
    EXPECT_EQ(Rows(g), "S1/Plan1 -S1/P2 -S1/P3 -S1/P4");
    // Ticking unloaded unticks loaded, and the view flips to the three unloaded rows.
    u.Click(unloaded);
    EXPECT_EQ(loaded->GetCheck(), 0);
    EXPECT_EQ(Rows(g), "-S1/Plan1 S1/P2 S1/P3 S1/P4");
    // The row leaves the view as soon as its pair gets a load type.
    ASSERT_TRUE(u.EditCell(GridWnd(u), 2, kLoadCol, "A1"));
    EXPECT_EQ(Rows(g), "-S1/Plan1 -S1/P2 S1/P3 S1/P4");
    // Ticking loaded unticks unloaded; Plan1 and P2 are both loaded now. Setting "none" on row 1
    // then removes Plan1's record, and its row leaves the loaded view.
    u.Click(loaded);
    EXPECT_EQ(unloaded->GetCheck(), 0);
    ASSERT_TRUE(u.EditCell(GridWnd(u), 1, kLoadCol, Key("IDS_CMD_MEMB_None").c_str()));
    EXPECT_EQ(Rows(g), "-S1/Plan1 S1/P2 -S1/P3 -S1/P4");
    // A second click on the ticked loaded filter clears it, so neither filter is on.
    u.Click(loaded);
    EXPECT_EQ(Rows(g), "S1/Plan1 S1/P2 S1/P3 S1/P4") << "both clear";
  });
}

TEST_F(MembLoadTest, FilterOneKeepsTheFloorsWhoseMembersBearTheName) {
  Name("B1", MembType::Beam);
  Name("B2", MembType::Beam);
  // B1's beam stands on story[2], whose floor is plan[2] (P3); B2 is borne by no member.
  Beam("B1", 2);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    u.Click(IDC_MBLD_KIND_LINE);
    // Index 1 of the member type combo hides each floor of a borne name that none of its beams
    // stands on. B1 therefore shows on P3 only, while B2 shows on every floor.
    u.ChooseIndex(IDC_MBLD_MEMB_TYPE, 1);
    EXPECT_EQ(Rows(g), "-B1/Plan1 -B1/P2 B1/P3 -B1/P4 B2/Plan1 B2/P2 B2/P3 B2/P4")
        << "a name no member bears shows on every floor";
    // After the plans filter button is clicked, every row of both names shows again.
    u.Click(IDC_MBLD_FILTER_PLANS);
    EXPECT_EQ(Rows(g), "B1/Plan1 B1/P2 B1/P3 B1/P4 B2/Plan1 B2/P2 B2/P3 B2/P4");
  });
}

TEST_F(MembLoadTest, CopyingLeavesTheHiddenRowsOut) {
  const UINT s1 = Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  // Only S1/P2 is loaded, so under the loaded filter rows 1 and 3 (Plan1 and P3) are hidden inside
  // the selected block.
  Assign(s1, plan[1], a1);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    u.Click(IDC_MBLD_FILTER_LOADED);
    // A block of rows 1 to 3 (a drag over the view spans the hidden rows).
    g.ClearSelection();
    g.SelectRange(CGXRange().SetRows(1, 3));
    const size_t ranges = g.GetSelectionList().size();
    CGXClipboard::Empty();
    ASSERT_TRUE(g.Copy());
    const std::string text = CGXClipboard::GetText().c_str();
    // The copied text holds the visible row only, its floor and load type separated by a tab.
    EXPECT_NE(text.find("P2\tA1"), std::string::npos) << text;
    EXPECT_EQ(text.find("Plan1"), std::string::npos) << text;
    EXPECT_EQ(text.find("P3"), std::string::npos) << text;
    EXPECT_EQ(g.GetSelectionList().size(), ranges) << "the selection is put back";
    // Only hidden rows selected: nothing is copied.
    g.ClearSelection();
    // Row 3 is hidden under the filter, so the selection holds no visible row and Copy reports
    // false.
    g.SelectRange(CGXRange().SetRows(3));
    EXPECT_FALSE(g.Copy());
  });
}

TEST_F(MembLoadTest, TheFoldButtonDoublesAndHalvesTheGridAndTheDialogAndButtonsFollow) {
  Run([&](CMembLoadAssignDlg& d, G& g, CUserDriver& u) {
    auto rect = [&](int id) {
      CRect r;
      d.GetDlgItem(id)->GetWindowRect(&r);
      return r;
    };
    CRect dlg0, dlg1;
    d.GetWindowRect(&dlg0);
    const CRect grid0 = rect(IDC_MBLD_GRID), close0 = rect(IDC_MBLD_CLOSE);
    // The grid starts 291 high. The fold button doubles it to 582 while its top stays put, and the
    // close button and the dialog's height grow by the same 291. A second click restores all
    // three.
    EXPECT_EQ(grid0.Height(), 291);
    u.Click(IDC_MBLD_FORMAT);
    EXPECT_EQ(rect(IDC_MBLD_GRID).Height(), 582);
    EXPECT_EQ(rect(IDC_MBLD_GRID).top, grid0.top);
    EXPECT_EQ(rect(IDC_MBLD_CLOSE).top, close0.top + 291);
    d.GetWindowRect(&dlg1);
    EXPECT_EQ(dlg1.Height(), dlg0.Height() + 291);
    CString text;
    d.GetDlgItemText(IDC_MBLD_FORMAT, text);
    // The button's caption flips between the fold-up text and the unfold text, following the
    // grid's state.
    EXPECT_EQ(std::string(text.c_str()), Key("IDS_CMD_MEMB_Fold_UP_Sheet"));
    u.Click(IDC_MBLD_FORMAT);
    EXPECT_EQ(rect(IDC_MBLD_GRID).Height(), 291);
    EXPECT_EQ(rect(IDC_MBLD_CLOSE).top, close0.top);
    d.GetWindowRect(&dlg1);
    EXPECT_EQ(dlg1.Height(), dlg0.Height());
    d.GetDlgItemText(IDC_MBLD_FORMAT, text);
    EXPECT_EQ(std::string(text.c_str()), Key("IDS_CMD_MEMB_Unfold_Sheet"));
    (void)g;
  });
}

TEST_F(MembLoadTest, ALoadTypeChangeKeepsTheCurrentCellInTheLoadColumnWithTheNewChoices) {
  Name("S1", MembType::Slab);
  LoadType("A1", 2);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver&) {
    // A load type added elsewhere while the current cell sits in the load column must not move
    // that cell: it stays at row 2 in the load column, and its choices gain A3 after A1.
    ASSERT_TRUE(g.SetCurrentCell(2, kLoadCol));
    LoadType("A3", 2);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(c, kLoadCol);
    CGXStyle s;
    g.ComposeStyleRowCol(2, kLoadCol, s);
    EXPECT_EQ(std::string(s.GetChoiceList().c_str()), Key("IDS_CMD_MEMB_None") + "\nA1\nA3\n");
  });
}

// ---- following the tables while the window is open --------------------------------------

// Changes made elsewhere while the window is open, one after another: the rows show at
// once what the tables hold (a floor added appears without choosing the member type
// again; a name deleted leaves no row).
TEST_F(MembLoadTest, RowsShowWhatTheTablesHoldAfterEachChangeMadeElsewhere) {
  const UINT s2 = Name("S2", MembType::Slab);
  Name("S1", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  Assign(s2, plan[1], a1);
  // p5 and s0 are set by one step and used by later ones, so the steps must run in the order
  // listed.
  UINT p5 = 0, s0 = 0;
  const struct {
    const char* change;
    std::function<void()> make;
    const char* rows;
  } kSteps[] = {
      {"a floor added",
       [&] {
         T_PLAN_D p;
         p.name = "P5";
         ASSERT_TRUE(plans->TR_Add(p));
         // The new floor's rows appear after P4 for each name, without the member type being
         // chosen again.
         p5 = plans->GetKey(p.name);
       },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S1/P5 S2/Plan1 S2/P2 S2/P3 S2/P4 S2/P5"},
      {"a floor renamed",
       [&] {
         T_PLAN_D p;
         ASSERT_TRUE(plans->Get(p5, p));
         p.name = "Top";
         ASSERT_TRUE(plans->TR_Modify(p5, p));
       },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S1/Top S2/Plan1 S2/P2 S2/P3 S2/P4 S2/Top"},
      {"a floor deleted", [&] { ASSERT_TRUE(plans->TR_Del(p5)); },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4"},
      {"a name added", [&] { s0 = Name("S0", MembType::Slab); },
       "S0/Plan1 S0/P2 S0/P3 S0/P4 S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4"},
      {"a name renamed",
       [&] {
         // Renaming S0 to S9 moves its four rows from the front of the list to the end, after S2.
         T_NAME_D n;
         ASSERT_TRUE(names->Get(s0, n));
         n.name = "S9";
         ASSERT_TRUE(names->TR_Modify(s0, n));
       },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4 S9/Plan1 S9/P2 S9/P3 S9/P4"},
      {"a name of another type added", [&] { Name("B1", MembType::Beam); },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4 S9/Plan1 S9/P2 S9/P3 S9/P4"},
      {"a name deleted with its assignment", [&] { ASSERT_TRUE(names->TR_Del(s2)); },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S9/Plan1 S9/P2 S9/P3 S9/P4"},
      {"the deletion undone", [&] { ASSERT_TRUE(db->Undo()); },
       "S1/Plan1 S1/P2 S1/P3 S1/P4 S2/Plan1 S2/P2 S2/P3 S2/P4 S9/Plan1 S9/P2 S9/P3 S9/P4"},
  };
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver&) {
    for (const auto& step : kSteps) {
      step.make();
      EXPECT_EQ(Rows(g), step.rows) << step.change;
    }
    // After the undo, S2 is back with its assignment. Rows 5 to 8 are S2's, so row 6 is S2/P2,
    // showing A1 and the restored record's key.
    EXPECT_EQ(Cell(g, 6, G::COL_LOAD), "A1") << "the assignment is back with its name";
    EXPECT_EQ(Cell(g, 6, G::COL_KEY), std::to_string(mbld->GetKey(s2, plan[1])));
  });
}

// Filter 1 reads the members again when they change: a beam placed on a floor while the
// window is open keeps only that floor of its name.
TEST_F(MembLoadTest, FilterOneFollowsMembersPlacedWhileTheWindowIsOpen) {
  Name("B1", MembType::Beam);
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    u.Click(IDC_MBLD_KIND_LINE);
    u.ChooseIndex(IDC_MBLD_MEMB_TYPE, 1);
    EXPECT_EQ(Rows(g), "B1/Plan1 B1/P2 B1/P3 B1/P4");
    // Placing a beam B1 on story[2] (floor P3) while the dialog is open narrows B1's rows to P3.
    Beam("B1", 2);
    EXPECT_EQ(Rows(g), "-B1/Plan1 -B1/P2 B1/P3 -B1/P4");
  });
}

// Filter 1 follows each change of the members and stories entry by entry (it walks the
// members once, when the window opens): after every step the rows show what a plain walk of
// the tables keeps, through renames, retypes, moves, a floor given to a story, deletes,
// undo and redo (the redo of a deletion reads no record: the walk is made again).
TEST_F(MembLoadTest, FilterOneFollowsEveryChangeOfTheMembersAsAWalkOfTheTablesKeeps) {
  Name("B1", MembType::Beam);
  Name("B2", MembType::Beam);
  Name("B3", MembType::Beam);
  Beam("B3", 1);
  Beam("B3", 3);
  auto* memb = Table<CClassMemb>();
  // "NAME/PLAN" of every row, "-" marking those a plain walk of the tables hides.
  const auto walked = [&](G& g) {
    std::string s;
    for (ROWCOL r = 1; r < g.GetRowCount(); ++r) {
      const CString name = g.GetValueRowCol(r, g.GetColumnNoFor(G::COL_NAME));
      // The floor key comes from the hidden floor-key column, read as a decimal number.
      const UINT onPlan = (UINT)std::stoul(g.GetValueRowCol(r, g.GetColumnNoFor(G::COL_PLANK)).c_str());
      bool borne = false, here = false;
      memb->ForEachRecord([&](UINT, const T_MEMB_D& m) {
        // A row is marked hidden only if its name is borne by at least one beam and none of those
        // beams stands on a story whose floor is the row's floor. A name that no beam bears stays
        // on every floor.
        if (m.type != MembType::Beam || m.name != name) return;
        borne = true;
        T_STOR_D st;
        // A member whose story cannot be read counts as bearing the name but not as standing on
        // any floor.
        if (stor->Get(m.storyKey, st) && st.planKey == onPlan) here = true;
      });
      s += (s.empty() ? "" : " ") + std::string(borne && !here ? "-" : "") + Cell(g, r, G::COL_NAME) + "/" +
           Cell(g, r, G::COL_PLAN);
    }
    return s;
  };
  // Key of the B1 beam placed by the first step, which the later edit steps modify.
  UINT beam = 0;
  // Reads the beam record, lets f change it and writes it back as one modification.
  const auto edit = [&](const std::function<void(T_MEMB_D&)>& f) {
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(beam, m));
    f(m);
    ASSERT_TRUE(memb->TR_Modify(beam, m));
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } kSteps[] = {
      {"a beam placed", [&] {
         Beam("B1", 2);
         beam = memb->GetKeyAtSeq(memb->GetCount());
       }},
      {"its angle (nothing the filter reads)", [&] { edit([](T_MEMB_D& m) { m.beta = 30.0; }); }},
      {"renamed", [&] { edit([](T_MEMB_D& m) { m.name = "B2"; }); }},
      {"moved to another story", [&] { edit([&](T_MEMB_D& m) { m.storyKey = story[3]; }); }},
      {"given another type", [&] { edit([](T_MEMB_D& m) { m.type = MembType::Column; }); }},
      {"its type back", [&] { edit([](T_MEMB_D& m) { m.type = MembType::Beam; }); }},
      {"its story given another floor",
       [&] {
         T_STOR_D s;
         ASSERT_TRUE(stor->Get(story[3], s));
         s.planKey = plan[1];
         // Story story[3] is moved onto floor plan[1], so the members on it now stand on P2.
         ASSERT_TRUE(stor->TR_Modify(story[3], s));
       }},
      {"the other B3 renamed, the last of its name there",
       [&] {
         T_MEMB_D m;
         // The member at sequence 1 is the B3 placed on story[1] before the dialog opened. Its
         // name is cleared, so no B3 is left on that story's floor.
         const UINT k = memb->GetKeyAtSeq(1);
         ASSERT_TRUE(memb->Get(k, m));
         m.name = "";
         ASSERT_TRUE(memb->TR_Modify(k, m));
       }},
      {"undone", [&] { ASSERT_TRUE(db->Undo()); }},
      {"the floor's change undone", [&] { ASSERT_TRUE(db->Undo()); }},
      {"redone", [&] { ASSERT_TRUE(db->Redo()); }},
      {"the beam deleted", [&] { ASSERT_TRUE(memb->TR_Del(beam)); }},
      {"the deletion undone", [&] { ASSERT_TRUE(db->Undo()); }},
      {"and redone", [&] { ASSERT_TRUE(db->Redo()); }},
      {"a beam placed after", [&] { Beam("B2", 1); }},
  };
  Run([&](CMembLoadAssignDlg&, G& g, CUserDriver& u) {
    u.Click(IDC_MBLD_KIND_LINE);
    u.ChooseIndex(IDC_MBLD_MEMB_TYPE, 1);
    // The rows are compared with the walk once before any change and then after each step.
    EXPECT_EQ(Rows(g), walked(g));
    for (const auto& step : kSteps) {
      step.make();
      EXPECT_EQ(Rows(g), walked(g)) << step.change;
    }
  });
}

// A write the table refuses for a row whose member name, floor or load type is gone (here
// gone while the window was not told, as any write can be refused) says why, stores
// nothing, and the rows show the tables again: the row goes with its name or floor, or
// shows its stored load type. A paste is told the same way.
TEST_F(MembLoadTest, AWriteRefusedForAGoneNameFloorOrLoadTypeSaysWhyAndTheRowsShowTheTables) {
  // Three slab names over five floors (P5 is added here) give 15 rows. No record exists, so every
  // load cell starts as "none".
  const UINT s1 = Name("S1", MembType::Slab), s2 = Name("S2", MembType::Slab), s3 = Name("S3", MembType::Slab);
  T_PLAN_D top;
  top.name = "P5";
  ASSERT_TRUE(plans->TR_Add(top));
  const UINT p5 = plans->GetKey(top.name);
  LoadType("A1", 2);
  const UINT a2 = LoadType("A2", 2);
  const struct {
    const char* gone;
    std::function<void()> drop;
    bool paste;
    ROWCOL row;
    const char* text;
    std::string message;
    const char* rows;
  } kCases[] = {
      {"a name", [&] { ASSERT_TRUE(names->TR_Del(s1)); }, false, 2, "A1",
       GMakeMsg("IDS_CMD_MEMB_Member_Name_Not_Found_s", "S1").str(),
       "S2/Plan1 S2/P2 S2/P3 S2/P4 S2/P5 S3/Plan1 S3/P2 S3/P3 S3/P4 S3/P5"},
      {"a floor", [&] { ASSERT_TRUE(plans->TR_Del(p5)); }, false, 5, "A1",
       GMakeMsg("IDS_CMD_MEMB_Plan_Not_Found_s", "P5").str(), "S2/Plan1 S2/P2 S2/P3 S2/P4 S3/Plan1 S3/P2 S3/P3 S3/P4"},
      {"a load type", [&] { ASSERT_TRUE(ldtp->TR_Del(a2)); }, false, 1, "A2", Key("IDS_CMD_MEMB_Load_Type_Not_Found"),
       "S2/Plan1 S2/P2 S2/P3 S2/P4 S3/Plan1 S3/P2 S3/P3 S3/P4"},
      {"a name, pasted over", [&] { ASSERT_TRUE(names->TR_Del(s3)); }, true, 6, "A1",
       GMakeMsg("IDS_CMD_MEMB_Member_Name_Not_Found_s", "S3").str(), "S2/Plan1 S2/P2 S2/P3 S2/P4"},
  };
  Run([&](CMembLoadAssignDlg& d, G& g, CUserDriver& u) {
    // Row 2 is S1/P2 when S1 goes. With S1 gone, row 5 is S2/P5 when P5 goes. Row 1 is S2/Plan1,
    // written with the deleted A2. With P5 gone, row 6 is S3/P2 when S3 goes, and it is pasted
    // over.
    for (const auto& c : kCases) {
      // Disconnect keeps the dialog from hearing of the change that drop makes. Connect reattaches
      // it, so the rows still show the gone name, floor or load type until the write is refused.
      d.Disconnect();
      c.drop();
      ASSERT_TRUE(d.Connect()) << c.gone;
      AfxClearMessageLog();
      const int undo = db->GetUndoCount();
      if (c.paste) {
        u.Paste(GridWnd(u), (int)c.row, kLoadCol, c.text);
      } else {
        EXPECT_TRUE(u.EditCell(GridWnd(u), (int)c.row, kLoadCol, c.text)) << c.gone;
      }
      EXPECT_EQ(LastMessage(), c.message) << c.gone;
      EXPECT_EQ(AfxGetMessageCount(), 1) << c.gone;
      EXPECT_EQ(mbld->GetCount(), 0) << c.gone;
      // A refused write adds no undo step.
      EXPECT_EQ(db->GetUndoCount(), undo) << c.gone;
      EXPECT_EQ(Rows(g), c.rows) << c.gone;
      // No edit stays pending on the refused row once the rows are rebuilt from the tables.
      EXPECT_FALSE(g.IsRowEditPending()) << c.gone;
      for (ROWCOL r = 1; r < g.GetRowCount(); ++r) EXPECT_EQ(Cell(g, r, G::COL_LOAD), Key("IDS_CMD_MEMB_None")) << c.gone;
    }
    CGXStyle s;
    g.ComposeStyleRowCol(1, kLoadCol, s);
    // A2 has left the choices, which are read again from the load types.
    EXPECT_EQ(std::string(s.GetChoiceList().c_str()), Key("IDS_CMD_MEMB_None") + "\nA1\n") << "the choices read again";
    ASSERT_TRUE(u.EditCell(GridWnd(u), 1, kLoadCol, "A1"));
    // Row 1 is S2/Plan1, so this edit saves the pair (s2, plan[0]).
    EXPECT_NE(mbld->GetKey(s2, plan[0]), 0u) << "a row shown is a row that saves";
  });
}

// ---- the multiple assignment ---------------------------------------------------------------

class MembLoadSelectTest : public MembLoadTest {
 protected:
  // Runs the multiple assignment on the names with act as the user.
  INT_PTR RunSelect(int kind, std::vector<UINT> keys, const std::function<void(CMembLoadSelectDlg&, CUserDriver&)>& act) {
    // The dialog gets no parent, and SetMembers hands it the kind and the name keys before the
    // modal loop starts. Kind 1 is used with beam names and kind 2 with slab names in these tests.
    CMembLoadSelectDlg dlg(nullptr);
    CUIntArray k;
    for (UINT v : keys) k.Add(v);
    dlg.SetMembers(kind, k);
    return RunModal(dlg, [act](CDialog& d, CUserDriver& u) {
      act(static_cast<CMembLoadSelectDlg&>(d), u);
      // The cancel button closes the dialog when act has left it open, and the modal result goes
      // back to the test.
      if (d.m_hWnd) u.Click(IDC_MBLS_CANCEL);
    });
  }
  static void Tick(CUserDriver& u, int id, std::initializer_list<int> items) {
    // Each listed index is ticked in the check list of that control id; a tick that fails stops
    // the helper.
    for (int i : items) ASSERT_TRUE(u.CheckItem(u.FindControl(id), i, 1)) << i;
  }
};

TEST_F(MembLoadSelectTest, NamesAreListedInNameOrderWithTheirTypeText) {
  const UINT b2 = Name("B2", MembType::Beam), b1 = Name("B1", MembType::Beam);
  // The keys are passed as B2, B1, but B1 is listed first. Each item's text is the name followed
  // by its type text in brackets, and its item data is the name key.
  RunSelect(1, {b2, b1}, [&](CMembLoadSelectDlg& d, CUserDriver&) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_MBLS_MEMBERS));
    ASSERT_EQ(list->GetCount(), 2);
    CString t;
    list->GetText(0, t);
    EXPECT_EQ(std::string(t.c_str()), "B1 (" + Key("IDS_CMD_MEMB_TYPE_BEAM") + ")");
    EXPECT_EQ(list->GetItemData(1), b2);
  });
}

TEST_F(MembLoadSelectTest, TwoNamesAndThreeFloorsAddSixRecordsInOneTransactionAndApplyingAgainChangesThem) {
  const UINT b1 = Name("B1", MembType::Beam), b2 = Name("B2", MembType::Beam);
  const UINT l1 = LoadType("L1", 1), l2 = LoadType("L2", 1);
  Assign(b1, plan[0], l2);
  RunSelect(1, {b1, b2}, [&](CMembLoadSelectDlg&, CUserDriver& u) {
    // Ticking both names and the first three floors (Plan1, P2, P3) with L1 gives 2 × 3 = 6 pairs:
    // five are added and the one B1 already had on Plan1 with L2 is changed, all in one undo step.
    Tick(u, IDC_MBLS_MEMBERS, {0, 1});
    Tick(u, IDC_MBLS_PLANS, {0, 1, 2});
    ASSERT_TRUE(u.Choose(IDC_MBLS_LOAD_TYPE, "L1"));
    const int undo = db->GetUndoCount();
    u.Click(IDC_MBLS_APPLY);
    EXPECT_EQ(db->GetUndoCount(), undo + 1);
    EXPECT_EQ(mbld->GetCount(), 6) << "the pair already assigned is changed, not doubled";
    for (UINT n : {b1, b2})
      for (int i = 0; i < 3; ++i) {
        T_MBLD_D r;
        ASSERT_TRUE(mbld->Get(mbld->GetKey(n, plan[i]), r));
        EXPECT_EQ(r.loadType, l1);
      }
    // A second apply finds every pair already at L1, so it writes nothing and adds no undo step.
    u.Click(IDC_MBLS_APPLY);
    EXPECT_EQ(mbld->GetCount(), 6);
    EXPECT_EQ(db->GetUndoCount(), undo + 1) << "nothing left to change";
  });
}

TEST_F(MembLoadSelectTest, AssignByNameMatchesTheTargetKindOnlyAndSkipsNamesWithoutMatch) {
  const UINT s1 = Name("S1", MembType::Slab), s2 = Name("S2", MembType::Slab), s3 = Name("S3", MembType::Slab);
  LoadType("S1", 0);  // a point load type of the same name is no match for a slab
  const UINT a1 = LoadType("S1", 2), a2 = LoadType("S2", 2);
  (void)a2;
  EXPECT_EQ(RunSelect(2, {s1, s2, s3}, [&](CMembLoadSelectDlg&, CUserDriver& u) {
              // The load-type combo is left at its default, so each ticked name gets the load type
              // of its own name and of the target's kind. S1 takes the area type S1, and S3, with
              // no type of that name, is skipped.
              Tick(u, IDC_MBLS_MEMBERS, {0, 2});
              // Floor index 1 is P2, so the only record written is (s1, plan[1]).
              Tick(u, IDC_MBLS_PLANS, {1});
              u.Click(IDC_MBLS_OK);
            }),
            IDOK);
  EXPECT_EQ(AfxGetMessageCount(), 0);
  EXPECT_EQ(mbld->GetCount(), 1);
  T_MBLD_D r;
  ASSERT_TRUE(mbld->Get(mbld->GetKey(s1, plan[1]), r));
  EXPECT_EQ(r.loadType, a1);
  // No ticked name matches: the message, nothing written, the dialog stays.
  RunSelect(2, {s3}, [&](CMembLoadSelectDlg& d, CUserDriver& u) {
    Tick(u, IDC_MBLS_MEMBERS, {0});
    Tick(u, IDC_MBLS_PLANS, {0});
    u.Click(IDC_MBLS_OK);
    // The dialog is still open after the message; the cancel click in RunSelect then closes it.
    EXPECT_EQ(LastMessage(), Key("IDS_CMD_MEMB_Error_None_Match_Selected_Data"));
    EXPECT_TRUE(d.m_hWnd != nullptr);
  });
  EXPECT_EQ(mbld->GetCount(), 1);
  // Nothing ticked: nothing written, Confirm closes.
  EXPECT_EQ(RunSelect(2, {s3}, [&](CMembLoadSelectDlg&, CUserDriver& u) { u.Click(IDC_MBLS_OK); }), IDOK);
}

TEST_F(MembLoadSelectTest, TickingSelectsTheNamedMembersAndClosingLeavesNoSelection) {
  const UINT b1 = Name("B1", MembType::Beam), b2 = Name("B2", MembType::Beam);
  // B1 stands on the stories of P2 and P3 and B2 on P4. All three members are selected in the view
  // before the dialog opens.
  Beam("B1", 1);
  Beam("B1", 2);
  Beam("B2", 3);
  CViewCtrl* view = db->GetViewCtrl();
  CUIntArray all;
  Table<CClassMemb>()->GetKeyList(all);
  view->Select(nullptr, CUIntArray(), all, CUIntArray(), CUIntArray(), 0, 0, 1);
  RunSelect(1, {b1, b2}, [&](CMembLoadSelectDlg&, CUserDriver& u) {
    CUIntArray p, m;
    view->GetAllSelectedMemb(m);
    EXPECT_EQ(m.GetSize(), 0) << "opening clears the selection";
    Tick(u, IDC_MBLS_MEMBERS, {0});
    view->GetAllSelectedPont(p);
    view->GetAllSelectedMemb(m);
    // all[0] and all[1] are the two B1 beams, added first. Ticking B1 selects both beams and their
    // four end points, two per beam.
    EXPECT_EQ(std::vector<UINT>(m.begin(), m.end()), (std::vector<UINT>{all[0], all[1]}));
    EXPECT_EQ(p.GetSize(), 4);
    // Unticking the only ticked name empties the member selection. B2 is ticked again before the
    // dialog closes.
    ASSERT_TRUE(u.CheckItem(u.FindControl(IDC_MBLS_MEMBERS), 0, 0));
    view->GetAllSelectedMemb(m);
    EXPECT_EQ(m.GetSize(), 0) << "the last name unticked";
    Tick(u, IDC_MBLS_MEMBERS, {1});
  });
  // After the dialog closes no member and no point stays selected, although B2 was ticked.
  EXPECT_EQ(view->GetSelectedCount(CViewCtrl::MEMB) + view->GetSelectedCount(CViewCtrl::PONT), 0);
}

// The lists follow the tables while the dialog is open, the ticks of what stays kept: a
// name deleted leaves the list, a floor added joins it; applying writes what is listed.
TEST_F(MembLoadSelectTest, TheListsFollowTheTablesAndKeepTheirTicks) {
  const UINT s1 = Name("S1", MembType::Slab), s2 = Name("S2", MembType::Slab);
  const UINT a1 = LoadType("A1", 2);
  RunSelect(2, {s1, s2}, [&](CMembLoadSelectDlg& d, CUserDriver& u) {
    Tick(u, IDC_MBLS_MEMBERS, {0, 1});
    Tick(u, IDC_MBLS_PLANS, {1, 3});
    // S1 is deleted and P5 is added while the dialog is open. The lists are rebuilt with S2 still
    // ticked and a fifth floor, unticked, giving the ticks 01010 for the ticked P2 and P4.
    ASSERT_TRUE(names->TR_Del(s1));
    T_PLAN_D p;
    p.name = "P5";
    ASSERT_TRUE(plans->TR_Add(p));
    auto* membs = static_cast<CCheckListBox*>(d.GetDlgItem(IDC_MBLS_MEMBERS));
    auto* floors = static_cast<CCheckListBox*>(d.GetDlgItem(IDC_MBLS_PLANS));
    ASSERT_EQ(membs->GetCount(), 1);
    EXPECT_EQ(membs->GetItemData(0), s2);
    EXPECT_EQ(membs->GetCheck(0), 1);
    ASSERT_EQ(floors->GetCount(), 5);
    std::string ticks;
    for (int i = 0; i < floors->GetCount(); ++i) ticks += std::to_string(floors->GetCheck(i));
    EXPECT_EQ(ticks, "01010");
    ASSERT_TRUE(u.Choose(IDC_MBLS_LOAD_TYPE, "A1"));
    u.Click(IDC_MBLS_APPLY);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    // The apply writes what is listed: S2 on P2 and on P4, two records.
    EXPECT_EQ(mbld->GetCount(), 2);
    EXPECT_NE(mbld->GetKey(s2, plan[1]), 0u);
    EXPECT_NE(mbld->GetKey(s2, plan[3]), 0u);
    (void)a1;
  });
}

// The load type chosen stays chosen while the load types change elsewhere (one added,
// another renamed, an undo and a redo); only its own deletion takes the combo back to
// "Assign By Name".
TEST_F(MembLoadSelectTest, TheChosenLoadTypeStaysWhileItIsListed) {
  const UINT s1 = Name("S1", MembType::Slab);
  LoadType("A1", 2);
  const UINT a2 = LoadType("A2", 2);
  RunSelect(2, {s1}, [&](CMembLoadSelectDlg& d, CUserDriver& u) {
    ASSERT_TRUE(u.Choose(IDC_MBLS_LOAD_TYPE, "A2"));
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_MBLS_LOAD_TYPE));
    // chosen gives the item data of the combo's selection, or 0 when nothing is selected.
    auto chosen = [&] { return combo->GetCurSel() < 0 ? 0u : (UINT)combo->GetItemData(combo->GetCurSel()); };
    LoadType("A3", 2);
    EXPECT_EQ(chosen(), a2) << "another load type added";
    T_LDTP_D r;
    ASSERT_TRUE(ldtp->Get(ldtp->GetKey("A1"), r));
    r.name = "A1X";
    ASSERT_TRUE(ldtp->TR_Modify(ldtp->GetKey("A1"), r));
    EXPECT_EQ(chosen(), a2) << "another load type renamed";
    ASSERT_TRUE(ldtp->TR_Del(a2));
    // Once its own load type is deleted, the combo falls back to index 0.
    EXPECT_EQ(combo->GetCurSel(), 0) << "its own deletion";
  });
}

// An apply the table refuses (a ticked name gone while the dialog was not told) says why,
// writes nothing, stays open and lists what the tables hold.
TEST_F(MembLoadSelectTest, ARefusedApplySaysWhyAndTheDialogStaysOpen) {
  const UINT s1 = Name("S1", MembType::Slab), s2 = Name("S2", MembType::Slab);
  LoadType("A1", 2);
  RunSelect(2, {s1, s2}, [&](CMembLoadSelectDlg& d, CUserDriver& u) {
    Tick(u, IDC_MBLS_MEMBERS, {0, 1});
    Tick(u, IDC_MBLS_PLANS, {0});
    ASSERT_TRUE(u.Choose(IDC_MBLS_LOAD_TYPE, "A1"));
    // Disconnect keeps the dialog from hearing of S1's deletion, so its list still shows S1 ticked
    // when OK is pressed.
    d.Disconnect();
    ASSERT_TRUE(names->TR_Del(s1));
    ASSERT_TRUE(d.Connect());
    AfxClearMessageLog();
    u.Click(IDC_MBLS_OK);
    EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_MEMB_Member_Name_Not_Found_s", "S1").str());
    EXPECT_EQ(mbld->GetCount(), 0);
    ASSERT_TRUE(d.m_hWnd != nullptr);
    auto* membs = static_cast<CCheckListBox*>(d.GetDlgItem(IDC_MBLS_MEMBERS));
    // The refused apply wrote nothing for S2 either. The list is then read again, with S2 alone
    // and still ticked.
    ASSERT_EQ(membs->GetCount(), 1);
    EXPECT_EQ(membs->GetCheck(0), 1);
    // The second OK applies the remaining tick, S2 on Plan1.
    u.Click(IDC_MBLS_OK);
    EXPECT_EQ(mbld->GetCount(), 1) << "the ticks that stay are applied";
    EXPECT_NE(mbld->GetKey(s2, plan[0]), 0u);
  });
}

}  // namespace
