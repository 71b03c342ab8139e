// The tower, standard-floor and story grids in a test window hosting them as the levels
// page will, following the model through the replay of update records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DB_CScopedChange.h"
#include "db/CUnitCtrl.h"
#include "tests/common/HostDocFixture.h"
#include "tests/levels/TestLevelsDlg.h"
#include "ui/CMsgDll.h"

namespace {

std::string Str(const CString& s) { return s.c_str(); }
std::string Key(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }

// The shown texts of a grid column, one a visible row, joined by commas.
std::string Column(CGXGridWnd& g, ROWCOL col) {
  std::string s;
  for (ROWCOL r = 1; r <= g.GetRowCount(); ++r)
    if (!g.IsRowHidden(r)) s += (s.empty() ? "" : ",") + Str(g.GetValueRowCol(r, col));
  return s;
}
// Everything a user sees of a grid, keys included.
std::string Snapshot(CGXGridWnd& g) {
  std::string s;
  for (ROWCOL r = 0; r <= g.GetRowCount(); ++r) {
    if (g.IsRowHidden(r)) continue;
    for (ROWCOL c = 1; c <= g.GetColCount(); ++c) s += Str(g.GetValueRowCol(r, c)) + "|";
    s += "\n";
  }
  return s;
}

class LevelGridsTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    mdul = Table<CClassMdul>();
    plan = Table<CClassPlan>();
    stor = Table<CClassStor>();
  }
  void TearDown() override {
    dlg.reset();
    HostDocTest::TearDown();
  }
  void Open() {
    dlg = std::make_unique<CTestLevelsDlg>();
    ASSERT_TRUE(dlg->Open());
  }
  UINT AddTower(const char* name) {
    T_MDUL_D t;
    t.name = name;
    EXPECT_TRUE(mdul->TR_Add(t));
    return mdul->GetKey(name);
  }
  UINT AddPlan(const char* name) {
    T_PLAN_D p;
    p.name = name;
    EXPECT_TRUE(plan->TR_Add(p));
    return plan->GetKey(name);
  }
  // planKey 0: standard floor 1 in the main tower (the base story's), none in another (a
  // standard floor serves one tower).
  UINT AddStory(const char* name, UINT tower, double height, UINT planKey = 0) {
    T_STOR_D s;
    s.name = name;
    s.mdulKey = tower;
    s.height = height;
    s.planKey = planKey ? planKey : tower == 1 ? 1 : 0;
    EXPECT_TRUE(stor->TR_Add(s));
    return stor->GetKey(name, tower);
  }
  // Every grid shows what a window opened now would show.
  void ExpectLikeFresh() {
    CTestLevelsDlg fresh;
    ASSERT_TRUE(fresh.Open());
    fresh.stor.ShowTower(dlg->stor.GetTowerKey());
    EXPECT_EQ(Snapshot(fresh.mdul), Snapshot(dlg->mdul));
    EXPECT_EQ(Snapshot(fresh.plan), Snapshot(dlg->plan));
    EXPECT_EQ(Snapshot(fresh.stor), Snapshot(dlg->stor));
  }

  CClassMdul* mdul = nullptr;
  CClassPlan* plan = nullptr;
  CClassStor* stor = nullptr;
  std::unique_ptr<CTestLevelsDlg> dlg;
};

// ---- the replay and the page dispatch ----------------------------------------------------

TEST_F(LevelGridsTest, ThreeTowersAddedInOneTransactionLandAtTheirPlacesWithOneRedraw) {
  AddTower("East");
  Open();
  int redraws = dlg->mdul.GetRedrawCount();
  CArray<T_MDUL_D> towers;
  for (const char* n : {"A", "B", "C"}) {
    T_MDUL_D t;
    t.name = n;
    towers.Add(t);
  }
  ASSERT_TRUE(mdul->TR_Insert(towers, 2));  // between the main tower and East
  EXPECT_EQ("Tower1,A,B,C,East", Column(dlg->mdul, 2));
  EXPECT_EQ(redraws + 1, dlg->mdul.GetRedrawCount());
  EXPECT_EQ(1, dlg->towerRebuilds);
  ExpectLikeFresh();
}

TEST_F(LevelGridsTest, RenamingATowerRewritesOneRow) {
  AddTower("East");
  AddTower("West");
  Open();
  T_MDUL_D t;
  ASSERT_TRUE(mdul->Get(mdul->GetKey("West"), t));
  t.name = "North";
  ASSERT_TRUE(mdul->TR_Modify(t.key, t));
  EXPECT_EQ("Tower1,East,North", Column(dlg->mdul, 2));
  EXPECT_EQ(4u, dlg->mdul.GetRowCount());  // three rows and the hidden append row
}

TEST_F(LevelGridsTest, EachGridReplaysOnlyWhatConcernsIt) {
  UINT s = AddStory("S1", 1, 3.0);
  Open();
  struct Counts {
    int stor, plan, mdul, tabs;
  };
  auto counts = [this] {
    return Counts{dlg->stor.GetRedrawCount(), dlg->plan.GetRedrawCount(), dlg->mdul.GetRedrawCount(), dlg->towerRebuilds};
  };
  auto expectDelta = [&](const Counts& before, Counts delta, const char* what) {
    Counts now = counts();
    EXPECT_EQ(delta.stor, now.stor - before.stor) << what;
    EXPECT_EQ(delta.plan, now.plan - before.plan) << what;
    EXPECT_EQ(delta.mdul, now.mdul - before.mdul) << what;
    EXPECT_EQ(delta.tabs, now.tabs - before.tabs) << what;
  };
  Counts before = counts();
  ASSERT_TRUE(stor->TR_Del(s));
  expectDelta(before, {1, 0, 0, 0}, "story deleted");
  before = counts();
  AddPlan("P2");
  expectDelta(before, {1, 1, 0, 0}, "standard floor added");
  before = counts();
  AddTower("East");
  expectDelta(before, {1, 0, 1, 1}, "tower added");
  // Hints other than 3 change nothing.
  before = counts();
  T_UPDATE_HINT hint;
  dlg->OnUpdate(nullptr, 1, &hint);
  dlg->OnUpdate(nullptr, 0, &hint);
  expectDelta(before, {0, 0, 0, 0}, "hint 0 and 1");
  EXPECT_EQ("Tower1,East", Column(dlg->mdul, 2));
  EXPECT_EQ("Plan1,P2", Column(dlg->plan, 2));
}

TEST_F(LevelGridsTest, UndoAndRedoOfAnAddADeleteAndAMoveBringEveryGridBack) {
  UINT east = AddTower("East");
  UINT p2 = AddPlan("P2"), p3 = AddPlan("P3");
  AddStory("S1", 1, 3.0, p2);
  AddStory("S2", 1, 4.0, p3);
  AddStory("E1", east, 3.5);
  Open();
  // An add, a delete (of a tower, with its story) and moves of standard floors and
  // stories, each undone and redone.
  std::vector<std::function<void()>> changes = {
      [&] { AddStory("S3", 1, 2.5); },
      [&] { ASSERT_TRUE(mdul->TR_Del(east)); },
      [&] {
        CUIntArray keys;
        keys.Add(p3);
        ASSERT_TRUE(plan->TR_ChangeSeq(keys, 1));
      },
      [&] {
        CUIntArray keys;
        keys.Add(stor->GetKey("S2", 1));
        ASSERT_TRUE(stor->TR_ChangeSeq(keys, 2));
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    std::string mdulBefore = Snapshot(dlg->mdul), planBefore = Snapshot(dlg->plan), storBefore = Snapshot(dlg->stor);
    changes[i]();
    ExpectLikeFresh();
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(mdulBefore, Snapshot(dlg->mdul));
    EXPECT_EQ(planBefore, Snapshot(dlg->plan));
    EXPECT_EQ(storBefore, Snapshot(dlg->stor));
    ASSERT_TRUE(doc->Redo());
    ExpectLikeFresh();
  }
}

// A window gets one typed call per transaction, whatever the transaction touches, and
// each grid applies it once (one redraw).
TEST_F(LevelGridsTest, OneTypedCallPerTransactionAndOneReplayPerGrid) {
  UINT east = AddTower("East");
  for (const char* n : {"S1", "S2", "S3", "S4"}) AddStory(n, 1, 3.0);
  AddStory("E1", east, 3.0);
  Open();
  const int calls = dlg->transactions;
  const int storDraws = dlg->stor.GetRedrawCount(), planDraws = dlg->plan.GetRedrawCount(),
            mdulDraws = dlg->mdul.GetRedrawCount();
  {
    DB_CScopedChange change(db, "mixed");
    AddPlan("P2");
    AddTower("West");
    CUIntArray gone;
    for (const char* n : {"S3", "S1"}) gone.Add(stor->GetKey(n, 1));
    ASSERT_TRUE(stor->TR_Del(gone));
    AddStory("S5", 1, 2.0);
    ASSERT_TRUE(change.Commit());
  }
  EXPECT_EQ(calls + 1, dlg->transactions);
  EXPECT_EQ(storDraws + 1, dlg->stor.GetRedrawCount());
  EXPECT_EQ(planDraws + 1, dlg->plan.GetRedrawCount());
  EXPECT_EQ(mdulDraws + 1, dlg->mdul.GetRedrawCount());
  EXPECT_EQ(1, dlg->towerRebuilds);
  ExpectLikeFresh();
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(calls + 2, dlg->transactions);
  ExpectLikeFresh();
  // Hints of views are no transactions.
  T_UPDATE_HINT hint;
  dlg->OnUpdate(nullptr, 7, &hint);
  dlg->OnUpdate(nullptr, 3, nullptr);
  EXPECT_EQ(calls + 2, dlg->transactions);
}

// k records deleted in one transaction, in any order, leave every grid as a fresh fill
// would (rows removed in one pass); so do their undo and a delete of every row.
TEST_F(LevelGridsTest, KDeletesInOneTransactionReplayLikeAFreshFill) {
  std::vector<UINT> towers, stories, plans;
  for (int i = 0; i < 8; ++i) {
    const std::string n = "T" + std::to_string(i);
    towers.push_back(AddTower(n.c_str()));
    plans.push_back(AddPlan(("P" + std::to_string(i)).c_str()));
    stories.push_back(AddStory(("S" + std::to_string(i)).c_str(), 1, 3.0 + i));
  }
  Open();
  struct Case {
    const char* what;
    std::vector<size_t> order;  // indices of the records deleted, in the order given
  };
  const Case cases[] = {
      {"one in the middle", {4}},
      {"ascending", {0, 1, 2, 3}},
      {"descending", {7, 5, 3, 1}},
      {"scattered", {6, 0, 3, 7, 2}},
      {"every row", {5, 1, 7, 0, 3, 6, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUIntArray t, s, p;
    for (size_t i : c.order) {
      t.Add(towers[i]);
      s.Add(stories[i]);
      p.Add(plans[i]);
    }
    for (CUIntArray* keys : {&s, &t, &p}) {
      const std::string before = Snapshot(dlg->mdul) + Snapshot(dlg->plan) + Snapshot(dlg->stor);
      BOOL ok = keys == &s ? stor->TR_Del(*keys) : keys == &t ? mdul->TR_Del(*keys) : plan->TR_Del(*keys);
      ASSERT_TRUE(ok);
      ExpectLikeFresh();
      ASSERT_TRUE(doc->Undo());
      EXPECT_EQ(before, Snapshot(dlg->mdul) + Snapshot(dlg->plan) + Snapshot(dlg->stor));
      ExpectLikeFresh();
    }
  }
}

// ---- the tower grid -----------------------------------------------------------------------

TEST_F(LevelGridsTest, TowerNamesAreEditedInPlaceButTheMainTowersAndRowsNeverMove) {
  AddTower("East");
  AddTower("West");
  Open();
  CCmdMdulGrid2& g = dlg->mdul;
  EXPECT_EQ(0, g.UserEditCell(1, 2, "Main"));  // the main tower keeps its name
  EXPECT_EQ(1, g.UserEditCell(2, 2, "Ost"));
  EXPECT_EQ("Tower1,Ost,West", Column(g, 2));
  ASSERT_EQ(1, g.UserEditCell(3, 2, ""));  // an empty name is not written
  EXPECT_EQ(Str(CMsgDll::pfuncLoadStr("IDS_WG_CMD__ADDD__Name", 0)) + Key("IDS_WG_CMD__ADDD___has_not_been_entered_"),
            LastMessage());
  EXPECT_TRUE(mdul->GetKey("West"));
  g.RevertPendingRow();
  int undo = db->GetUndoCount();
  g.UserSelectRows({2, 3});
  g.UserDragRows(2, 3, 1);
  EXPECT_EQ("Tower1,Ost,West", Column(g, 2));
  EXPECT_EQ(undo, db->GetUndoCount());
  // While a cell is being edited, a drag shows why nothing moves.
  g.SetCurrentCell(2, 2);
  ASSERT_TRUE(g.StartEditing());
  AfxClearMessageLog();
  g.UserDragRows(3, 3, 1);
  EXPECT_EQ(Key("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_"), LastMessage());
  g.RevertPendingRow();
  // Deleting the selected towers is one transaction; the replay removes their rows.
  g.UserSelectRows({2, 3});
  ASSERT_TRUE(g.DeleteSelectedRows());
  EXPECT_EQ(undo + 1, db->GetUndoCount());
  EXPECT_EQ("Tower1", Column(g, 2));
}

TEST_F(LevelGridsTest, RenamingOrPastingOverATowerKeepsTheStoryItStandsOn) {
  UINT east = AddTower("East");
  UINT s = AddStory("S1", 1, 3.0);
  T_MDUL_D t;
  ASSERT_TRUE(mdul->Get(east, t));
  t.startStorKey = s;
  ASSERT_TRUE(mdul->TR_Modify(east, t));
  Open();
  ASSERT_EQ(1, dlg->mdul.UserEditCell(2, 2, "Annex"));
  ASSERT_TRUE(mdul->Get(east, t));
  EXPECT_EQ("Annex", Str(t.name));
  EXPECT_EQ(s, t.startStorKey);
  // A paste over the row replaces what its cells show; the story, which no cell shows, stays.
  ASSERT_EQ(1, dlg->mdul.UserPaste(2, 2, "Wing"));
  ASSERT_TRUE(mdul->Get(east, t));
  EXPECT_EQ("Wing", Str(t.name));
  EXPECT_EQ(s, t.startStorKey);
}

// ---- the standard-floor grid --------------------------------------------------------------

TEST_F(LevelGridsTest, ChoosingASlabTypeWritesItAndKeepsTheOtherFields) {
  UINT p2 = AddPlan("P2");
  T_PLAN_D p;
  ASSERT_TRUE(plan->Get(p2, p));
  p.wallType = 3;
  p.meshSize = 0.5;
  ASSERT_TRUE(plan->TR_Modify(p2, p));
  Open();
  CCmdPlanGrid& g = dlg->plan;
  EXPECT_EQ(Key("IDS_WG_CMD_IP_STORYDLG_CBX_Rigid_Diaphragm"), Str(g.GetValueRowCol(2, 3)));
  EXPECT_EQ(0, g.UserEditCell(2, 2, "Other"));          // names are not edited here
  EXPECT_EQ(0, g.UserEditCell(2, 3, "no such type"));   // only the choices
  int undo = db->GetUndoCount();
  ASSERT_EQ(1, g.UserEditCell(2, 3, Key("IDS_WG_CMD_IP_STORYDLG_CBX_Plate").c_str()));
  EXPECT_EQ(undo + 1, db->GetUndoCount());
  ASSERT_TRUE(plan->Get(p2, p));
  EXPECT_EQ(4, p.slabType);
  EXPECT_EQ(3, p.wallType);
  EXPECT_EQ(0.5, p.meshSize);
  EXPECT_EQ(Key("IDS_WG_CMD_IP_STORYDLG_CBX_Plate"), Str(g.GetValueRowCol(2, 3)));
  // Texts and types both ways, outside the four included.
  EXPECT_EQ("", Str(CCmdPlanGrid::SlabTypeText(1)));
  EXPECT_EQ(0, CCmdPlanGrid::SlabTypeOfText("Plate"));
  EXPECT_EQ(5, CCmdPlanGrid::SlabTypeOfText(Key("IDS_WG_CMD_IP_STORYDLG_CBX_Plate_Bending").c_str()));
}

TEST_F(LevelGridsTest, DraggingStandardFloorsMovesThemAfterTheTargetInOneTransaction) {
  for (const char* n : {"P2", "P3", "P4"}) AddPlan(n);
  Open();
  CCmdPlanGrid& g = dlg->plan;
  int undo = db->GetUndoCount();
  // Onto themselves or the row right after them: nothing.
  g.UserSelectRows({2, 3});
  for (ROWCOL target : {2u, 3u, 4u}) g.UserDragRows(2, 3, target);
  EXPECT_EQ("Plan1,P2,P3,P4", Column(g, 2));
  EXPECT_EQ(undo, db->GetUndoCount());
  // Dragged rows that are not the selection: nothing.
  g.UserSelectRows({2});
  g.UserDragRows(2, 3, 5);
  EXPECT_EQ(undo, db->GetUndoCount());
  // Rows 1 and 2 dropped on row 4: after P3... (the target's standard floor is P4).
  g.UserSelectRows({1, 2});
  g.UserDragRows(1, 2, 4);
  EXPECT_EQ("P3,P4,Plan1,P2", Column(g, 2));
  EXPECT_EQ(undo + 1, db->GetUndoCount());
  ExpectLikeFresh();
}

// ---- the story grid -----------------------------------------------------------------------

TEST_F(LevelGridsTest, LevelsAreTopElevationsFromTheStoredHeights) {
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", "mm"));
  UINT east = AddTower("East");
  for (auto [n, h] : {std::pair{"E1", 3.0}, {"E2", 3.0}, {"E3", 4.0}}) AddStory(n, east, h);
  Open();
  CCmdStorGrid& g = dlg->stor;
  g.ShowTower(east);
  EXPECT_EQ("E3,E2,E1", Column(g, 2));
  EXPECT_EQ("4000,3000,3000", Column(g, 3));
  EXPECT_EQ("10000,6000,3000", Column(g, 4));
  // A height typed in the grid: the levels follow the stored heights.
  ASSERT_EQ(1, g.UserEditCell(3, 3, "=1000*2"));
  EXPECT_EQ("9000,5000,2000", Column(g, 4));
  EXPECT_DOUBLE_EQ(2.0, [&] { T_STOR_D s; stor->Get(stor->GetKey("E1", east), s); return s.height; }());
}

// East stands on S2 of the main tower: the main tower's stories below move its levels.
// After each change, its undo and its redo the story grid shows what a fresh one would;
// a rename keeps the other rows as they were.
TEST_F(LevelGridsTest, StoryReplaysShowWhatAFreshFillShows) {
  AddStory("S1", 1, 3.0);
  const UINT s2 = AddStory("S2", 1, 4.0);
  const UINT east = AddTower("East");
  T_MDUL_D t;
  ASSERT_TRUE(mdul->Get(east, t));
  t.startStorKey = s2;
  ASSERT_TRUE(mdul->TR_Modify(east, t));
  const UINT e1 = AddStory("E1", east, 3.5), e2 = AddStory("E2", east, 2.5);
  AddStory("E3", east, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  g.ShowTower(east);
  EXPECT_EQ("16,13,10.5", Column(g, 4));
  auto modify = [&](UINT key, const std::function<void(T_STOR_D&)>& change) {
    T_STOR_D s;
    ASSERT_TRUE(stor->Get(key, s));
    change(s);
    ASSERT_TRUE(stor->TR_Modify(key, s));
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shown = true;  // the grid shows the change
  } cases[] = {
      {"a rename", [&] { modify(e2, [](T_STOR_D& s) { s.name = "E2a"; }); }},
      {"a live load typed", [&] { ASSERT_EQ(1, g.UserEditCell(2, 7, "2.5")); }},
      {"a rename below in the main tower", [&] { modify(s2, [](T_STOR_D& s) { s.name = "S2a"; }); }, false},
      {"a height below in the main tower", [&] { modify(s2, [](T_STOR_D& s) { s.height = 4.5; }); }},
      {"a height typed", [&] { ASSERT_EQ(1, g.UserEditCell(3, 3, "3")); }},
      {"the top story's height typed", [&] { ASSERT_EQ(1, g.UserEditCell(1, 3, "3.25")); }},
      {"two heights in one transaction", [&] {
         CUIntArray keys;
         CArray<T_STOR_D> recs;
         for (UINT k : {e1, e2}) {
           T_STOR_D s;
           ASSERT_TRUE(stor->Get(k, s));
           s.height += 0.5;
           keys.Add(k);
           recs.Add(s);
         }
         ASSERT_TRUE(stor->TR_Modify(keys, recs));
       }},
      {"a story inserted in the middle", [&] {
         CArray<T_STOR_D> recs;
         T_STOR_D s;
         s.name = "E1b";
         s.mdulKey = east;
         s.height = 2.0;
         recs.Add(s);
         ASSERT_TRUE(stor->TR_Insert(recs, stor->GetSeq(e2)));
       }},
      {"a story deleted", [&] { ASSERT_TRUE(stor->TR_Del(e1)); }},
      {"a story moved", [&] {
         CUIntArray keys;
         keys.Add(e1);
         ASSERT_TRUE(stor->TR_ChangeSeq(keys, stor->GetSeq(e2) + 1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Snapshot(g);
    c.change();
    EXPECT_EQ(c.shown, before != Snapshot(g));
    ExpectLikeFresh();
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(before, Snapshot(g));
    ASSERT_TRUE(doc->Redo());
    ExpectLikeFresh();
    ASSERT_TRUE(doc->Undo());
  }
  // A rename writes its own row only.
  g.SetValueRange(CGXRange(1, 4), "stale");
  modify(e1, [](T_STOR_D& s) { s.name = "E1a"; });
  EXPECT_EQ("stale,13,10.5", Column(g, 4));
  EXPECT_EQ("E3,E2,E1a", Column(g, 2));
}

TEST_F(LevelGridsTest, ALevelWithinTheToleranceOfZeroIsZero) {
  UINT east = AddTower("East");
  AddStory("E1", east, 1e-6);
  AddStory("E2", east, 2.5);
  Open();
  dlg->stor.ShowTower(east);
  EXPECT_EQ("2.500001,0", Column(dlg->stor, 4));
}

// The story grid's real cells say what is wrong with a text in the grid's own words: a
// height below 0 (typed or through a formula), characters, a bad formula, a number too big
// (also once in the internal units); an emptied height is a required cell not entered, an
// emptied load reads as 0. Loads take any finite value.
TEST_F(LevelGridsTest, StoryCellsSayWhatIsWrongWithATextInTheGridsOwnWords) {
  UINT s = AddStory("S1", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  using G = CCmdStorGrid;
  const std::string notEntered = Key("IDS_WG_CMD__ADDD__Height") + Key("IDS_WG_CMD__ADDD___has_not_been_entered_");
  struct Case {
    const char* length;  // the length unit (force N with mm, kN with m)
    int col;
    const char* text;
    const char* message;  // a key, "not entered", or "" when taken
    double stored;        // internal units
  };
  const Case cases[] = {
      {"m", G::COL_HEIGHT, "-1", "IDS_WG_CMD__ADDD__Height_can_t_be_negative_", 3.0},
      {"m", G::COL_HEIGHT, "=0-5", "IDS_WG_CMD__ADDD__Height_can_t_be_negative_", 3.0},
      {"m", G::COL_HEIGHT, "abc", "IDS_WG_CMD__ADDD__Character_exists_in_double_value", 3.0},
      {"m", G::COL_HEIGHT, "3,5", "IDS_WG_CMD__ADDD__Character_exists_in_double_value", 3.0},
      {"m", G::COL_HEIGHT, "=2+", "IDS_WG_CMD__ADDD__Invalid_formula_", 3.0},
      {"m", G::COL_HEIGHT, "1e400", "IDS_WG_CMD__ADDD__Value_is_too_big_", 3.0},
      {"m", G::COL_HEIGHT, "", "not entered", 3.0},
      {"m", G::COL_HEIGHT, "0", "", 0.0},
      {"m", G::COL_HEIGHT, "=2+0.5", "", 2.5},
      {"mm", G::COL_HEIGHT, "-0.5", "IDS_WG_CMD__ADDD__Height_can_t_be_negative_", 2.5},
      {"mm", G::COL_HEIGHT, "3500", "", 3.5},
      {"m", G::COL_DL, "x1", "IDS_WG_CMD__ADDD__Character_exists_in_double_value", 0.0},
      {"m", G::COL_DL, "-2", "", -2.0},
      {"m", G::COL_DL, "", "", 0.0},
      {"m", G::COL_LL, "=1/", "IDS_WG_CMD__ADDD__Invalid_formula_", 0.0},
      {"m", G::COL_LL, "4", "", 4.0},
      {"m", G::COL_LL, "", "", 0.0},
      {"mm", G::COL_LL, "1e308", "IDS_WG_CMD__ADDD__Value_is_too_big_", 0.0},
      {"mm", G::COL_LL, "0.002", "", 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.col) + " in " + c.length);
    const bool mm = std::string(c.length) == "mm";
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(mm ? "N" : "kN", c.length));
    g.UnitChanged();
    AfxClearMessageLog();
    if (g.IsEditing()) g.CancelEditing();
    g.RevertPendingRow();
    g.UserEditCell(1, g.GetColumnNoFor(c.col), c.text);
    std::string expected = c.message;
    if (expected == "not entered") expected = notEntered;
    else if (!expected.empty()) expected = Key(c.message);
    EXPECT_EQ(expected, LastMessage());
    EXPECT_EQ(expected.empty() ? 0 : 1, AfxGetMessageCount());
    T_STOR_D rec;
    ASSERT_TRUE(stor->Get(s, rec));
    EXPECT_DOUBLE_EQ(c.stored, c.col == G::COL_HEIGHT ? rec.height : c.col == G::COL_DL ? rec.deadLoad : rec.liveLoad);
  }
}

// A standard floor serves the stories of one tower: its name typed or pasted into a
// story of another tower is refused, told; a name no floor has makes the floor, typed or
// pasted alike (one undo takes back both), so no story is left without one. (A story that
// stands on another tower's floor already, a model saved so, keeps it: the table's rule,
// tests/platform/db/RecordRulesTest.cpp.)
TEST_F(LevelGridsTest, APlanCellTypedOrPastedNeverLeavesAStoryWithoutItsOwnTowersFloor) {
  const UINT east = AddTower("East");
  const UINT p2 = AddPlan("P2");
  AddStory("E1", east, 3.0, p2);
  const UINT s1 = AddStory("S1", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  const ROWCOL planCol = g.GetColumnNoFor(CCmdStorGrid::COL_PLAN);
  struct Case {
    bool paste;
    const char* text;
    const char* message;  // a key, "" when taken
    const char* floor;    // the floor S1 then stands on
  };
  const Case cases[] = {
      {false, "P2", "IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules", "Plan1"},
      {true, "P2", "IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules", "Plan1"},
      {false, "Typed", "", "Typed"},
      {true, "Pasted", "", "Pasted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paste ? "pasted " : "typed ") + c.text);
    if (g.IsEditing()) g.CancelEditing();
    g.RevertPendingRow();
    AfxClearMessageLog();
    const int undo = db->GetUndoCount();
    if (c.paste) g.UserPaste(1, (int)planCol, c.text);
    else g.UserEditCell(1, (int)planCol, c.text);
    EXPECT_EQ(*c.message ? Key(c.message) : std::string(), LastMessage());
    T_STOR_D rec;
    ASSERT_TRUE(stor->Get(s1, rec));
    T_PLAN_D floor;
    ASSERT_TRUE(plan->Get(rec.planKey, floor)) << "S1 stands on a floor";
    EXPECT_EQ(c.floor, Str(floor.name));
    if (*c.message) continue;
    EXPECT_EQ(undo + 1, db->GetUndoCount()) << "the floor and the story in one step";
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(0u, plan->GetKey(c.text)) << "one undo takes the floor back";
    ASSERT_TRUE(db->Redo());
  }
}

TEST_F(LevelGridsTest, TheBaseStoryRowEditsOnlyItsLoadsAndNothingDropsBelowIt) {
  UINT s1 = AddStory("S1", 1, 3.0), s2 = AddStory("S2", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  ASSERT_EQ("S2,S1,Base", Column(g, 2));
  EXPECT_EQ(0, g.UserEditCell(3, 3, "5"));  // height
  EXPECT_EQ(0, g.UserEditCell(3, 5, "Plan1"));
  EXPECT_EQ(0, g.UserEditCell(3, 8, "1"));
  EXPECT_EQ(0, g.UserEditCell(3, 4, "1"));  // the level is never entered
  EXPECT_EQ(1, g.UserEditCell(3, 6, "2.5"));
  T_STOR_D base;
  ASSERT_TRUE(stor->Get(1, base));
  EXPECT_EQ(2.5, base.deadLoad);
  EXPECT_EQ(1, g.UserEditCell(1, 8, "1"));  // other rows take the transfer flag
  // S2 dropped at the end lands right above the base story.
  g.UserSelectRows({1});
  g.UserDragRows(1, 1, g.GetRowCount() + 1);
  EXPECT_EQ("S1,S2,Base", Column(g, 2));
  EXPECT_EQ(2, stor->GetSeq(s2));
  EXPECT_EQ(3, stor->GetSeq(s1));
  // Onto itself or onto the row just below: nothing.
  int undo = db->GetUndoCount();
  g.UserSelectRows({1});
  g.UserDragRows(1, 1, 1);
  g.UserDragRows(1, 1, 2);
  EXPECT_EQ(undo, db->GetUndoCount());
}

TEST_F(LevelGridsTest, TheBaseStoryRowIsNeverDraggedAboveOtherStories) {
  UINT s1 = AddStory("S1", 1, 3.0), s2 = AddStory("S2", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  ASSERT_EQ("S2,S1,Base", Column(g, 2));
  const int undo = db->GetUndoCount();
  struct Case {
    ROWCOL first, last, target;
  };
  for (const Case& c : {Case{3, 3, 1}, Case{3, 3, 2}, Case{2, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " onto " << c.target);
    std::vector<int> rows;
    for (ROWCOL r = c.first; r <= c.last; ++r) rows.push_back((int)r);
    g.UserSelectRows(rows);
    g.UserDragRows(c.first, c.last, c.target);
    EXPECT_EQ("S2,S1,Base", Column(g, 2));
    EXPECT_EQ(1, stor->GetSeq(1));
    EXPECT_EQ(2, stor->GetSeq(s1));
    EXPECT_EQ(3, stor->GetSeq(s2));
    EXPECT_EQ(undo, db->GetUndoCount());
  }
}

TEST_F(LevelGridsTest, EditingAStoryKeepsTheFieldsTheGridDoesNotShow) {
  UINT s1 = AddStory("S1", 1, 3.0), s2 = AddStory("S2", 1, 3.0);
  for (UINT s : {s1, s2}) {
    T_STOR_D rec;
    ASSERT_TRUE(stor->Get(s, rec));
    rec.masterStory = 1;
    rec.bendFactor = 2.5;
    rec.reserved = 7;
    ASSERT_TRUE(stor->TR_Modify(s, rec));
  }
  Open();
  CCmdStorGrid& g = dlg->stor;
  ASSERT_EQ("S2,S1,Base", Column(g, 2));
  ASSERT_EQ(1, g.UserEditCell(2, 3, "4"));  // S1's height
  ASSERT_EQ(1, g.UserEditCell(1, 6, "1.5"));  // S2's dead load
  T_STOR_D rec;
  ASSERT_TRUE(stor->Get(s1, rec));
  EXPECT_EQ(4.0, rec.height);
  ASSERT_TRUE(stor->Get(s2, rec));
  EXPECT_EQ(1.5, rec.deadLoad);
  for (UINT s : {s1, s2}) {
    ASSERT_TRUE(stor->Get(s, rec));
    EXPECT_EQ(1, rec.masterStory);
    EXPECT_EQ(2.5, rec.bendFactor);
    EXPECT_EQ(7, rec.reserved);
  }
}

TEST_F(LevelGridsTest, EditingOneCellKeepsTheOtherValuesAsStoredNotAsShown) {
  UINT s = AddStory("S1", 1, 0.1 + 0.2);
  T_STOR_D rec;
  ASSERT_TRUE(stor->Get(s, rec));
  rec.deadLoad = 1.23456789;
  rec.liveLoad = 2.000000123;
  ASSERT_TRUE(stor->TR_Modify(s, rec));
  Open();
  CCmdStorGrid& g = dlg->stor;
  ASSERT_EQ("S1,Base", Column(g, 2));
  ASSERT_EQ(1, g.UserEditCell(1, 8, "1"));  // the transfer flag only
  ASSERT_TRUE(stor->Get(s, rec));
  EXPECT_EQ(1, rec.transfer);
  EXPECT_EQ(0.1 + 0.2, rec.height);
  EXPECT_EQ(1.23456789, rec.deadLoad);
  EXPECT_EQ(2.000000123, rec.liveLoad);
  // A value the user changes is written as typed.
  ASSERT_EQ(1, g.UserEditCell(1, 7, "2.5"));
  ASSERT_TRUE(stor->Get(s, rec));
  EXPECT_EQ(2.5, rec.liveLoad);
  EXPECT_EQ(1.23456789, rec.deadLoad);
}

TEST_F(LevelGridsTest, PlanChoicesLeaveOutKeyOneAndFloorsOfOtherTowers) {
  UINT east = AddTower("East");
  UINT p2 = AddPlan("P2");
  AddPlan("P3");
  AddStory("E1", east, 3.0, p2);
  Open();
  CGXStyle col = dlg->stor.GetColStyle(5);
  EXPECT_EQ("P3\n", Str(col.GetChoiceList()));
  EXPECT_EQ("", Str(dlg->stor.GetDefaultValue(3)));  // the first offered floor is key 1
  dlg->stor.ShowTower(east);
  EXPECT_EQ("P2\nP3\n", Str(dlg->stor.GetColStyle(5).GetChoiceList()));
  EXPECT_EQ("P2", Str(dlg->stor.GetDefaultValue(3)));
}

TEST_F(LevelGridsTest, ANewStandardFloorAndTheStoryChangeAreOneTransaction) {
  UINT s = AddStory("S1", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  int undo = db->GetUndoCount();
  ASSERT_EQ(1, g.UserEditCell(1, 5, "Roof plan"));
  UINT roof = plan->GetKey("Roof plan");
  ASSERT_TRUE(roof);
  T_STOR_D rec;
  ASSERT_TRUE(stor->Get(s, rec));
  EXPECT_EQ(roof, rec.planKey);
  EXPECT_EQ(undo + 1, db->GetUndoCount());
  EXPECT_EQ("Plan1,Roof plan", Column(dlg->plan, 2));
  ASSERT_TRUE(doc->Undo());  // one undo takes back both
  EXPECT_FALSE(plan->GetKey("Roof plan"));
  ASSERT_TRUE(stor->Get(s, rec));
  EXPECT_EQ(1u, rec.planKey);  // as before
  ExpectLikeFresh();
  // A refused modification leaves no standard floor behind: the row's story would take
  // the name another story holds, so the story table refuses it.
  AddStory("S2", 1, 3.0);
  const int row = g.FindRowByKey(s);
  ASSERT_GT(row, 0);
  g.SetValueRange(CGXRange((ROWCOL)row, 2), "S2");
  undo = db->GetUndoCount();
  ASSERT_EQ(1, g.UserEditCell((ROWCOL)row, 5, "Attic plan"));
  EXPECT_FALSE(plan->GetKey("Attic plan"));
  EXPECT_EQ(undo, db->GetUndoCount());
  EXPECT_EQ("Plan1", Column(dlg->plan, 2));
}

TEST_F(LevelGridsTest, TracerColoursPaintTheFlaggedCells) {
  UINT s1 = AddStory("S1", 1, 3.0), s2 = AddStory("S2", 1, 3.0);
  (void)s2;
  Open();
  CCmdStorGrid& g = dlg->stor;
  const COLORREF red = RGB(255, 0, 0);
  auto interior = [&](ROWCOL r, ROWCOL c) {
    CGXStyle s;
    g.ComposeStyleRowCol(r, c, s);
    return s.GetIncludeInterior() && s.GetInterior() == red;
  };
  CUIntArray flagged;
  flagged.Add(s1);
  flagged.Add(stor->GetKey("S2", 1));
  doc->StartTracerMode(0, flagged);
  EXPECT_FALSE(interior(1, 6));  // the top row is never painted in mode 0
  EXPECT_TRUE(interior(2, 6));
  EXPECT_FALSE(interior(3, 6));  // the base story is not flagged
  EXPECT_FALSE(interior(2, 7));
  doc->StartTracerMode(41, flagged);
  for (ROWCOL r = 1; r <= 3; ++r) {
    CGXStyle s;
    g.ComposeStyleRowCol(r, 8, s);
    EXPECT_EQ(red, s.GetTextColor()) << r;
  }
  doc->StartTracerMode(46, flagged);
  EXPECT_TRUE(interior(1, 4));
  EXPECT_FALSE(interior(2, 4));
  doc->EndTracerMode();
  EXPECT_FALSE(interior(2, 6));
}

TEST_F(LevelGridsTest, ClickingAStoryCellHandsItsDefaultsToThePage) {
  UINT s1 = AddStory("S1", 1, 3.0);
  Open();
  CCmdStorGrid& g = dlg->stor;
  ASSERT_EQ(1, g.UserClickCell(1, 3));
  ASSERT_EQ(1u, dlg->defaults.size());
  EXPECT_EQ(1, dlg->defaults[0].first);
  EXPECT_EQ(s1, dlg->defaults[0].second);
  g.UserClickCell(1, 2);  // the name cell is disabled
  g.UserClickCell(2, 3);  // the base story's height too
  EXPECT_EQ(1u, dlg->defaults.size());
  g.UserClickCell(2, 6);
  ASSERT_EQ(2u, dlg->defaults.size());
  EXPECT_EQ(1u, dlg->defaults[1].second);
}

// The selection a story grid keeps is what it shows selected: showing another tower empties
// it (and showing the first again selects nothing), a refill of the same tower keeps it, a
// story that leaves the tower leaves it.
TEST_F(LevelGridsTest, TheKeptSelectionFollowsWhatTheStoryGridShows) {
  AddStory("S1", 1, 3.0);
  AddStory("S2", 1, 3.0);
  const UINT s3 = AddStory("S3", 1, 3.0);
  const UINT east = AddTower("East");
  AddStory("E1", east, 3.0, AddPlan("EP"));
  struct Case {
    const char* what;
    std::function<void(CCmdStorGrid&)> then;
    const char* kept;  // the kept keys' story names
  } cases[] = {
      {"another tower shown", [&](CCmdStorGrid& g) { g.ShowTower(east); }, ""},
      {"another tower, then this one",
       [&](CCmdStorGrid& g) {
         g.ShowTower(east);
         g.ShowTower(1);
       },
       ""},
      {"a standard floor added (the tower filled again)", [&](CCmdStorGrid&) { AddPlan("P9"); }, "S3,S2"},
      {"S3 moved to the other tower",
       [&](CCmdStorGrid&) {
         T_STOR_D s;
         ASSERT_TRUE(stor->Get(s3, s));
         s.mdulKey = east;
         s.planKey = plan->GetKey("EP");
         ASSERT_TRUE(stor->TR_Modify(s3, s));
       },
       "S2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    CCmdStorGrid& g = dlg->stor;
    g.ShowTower(1);
    ASSERT_EQ(g.UserSelectRows({1, 2}), 1);
    c.then(g);
    CUIntArray keys;
    g.GetSelectedKeys(keys);
    std::string names;
    for (UINT k : keys) {
      T_STOR_D s;
      ASSERT_TRUE(stor->Get(k, s));
      names += (names.empty() ? "" : ",") + Str(s.name);
    }
    EXPECT_EQ(names, c.kept);
    CUIntArray rows;
    g.GetSelectedRows(rows);
    EXPECT_EQ(rows.GetSize(), keys.GetSize()) << "the rows shown selected are the kept keys'";
    dlg.reset();
  }
}

}  // namespace
