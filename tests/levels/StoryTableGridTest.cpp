// The story table of the plan and story dialog's story page: levels, the base story's row,
// checks of typed cells, standard floors made or refused by name, rows saved over the
// stored story, moves and the replay, on the sample model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include "db/CDBDoc.h"
#include "db/DB_CScopedChange.h"
#include "db/CUnitCtrl.h"
#include "tests/levels/StoryPageFixture.h"

namespace {

class StoryTableGridTest : public StoryPageTest {
 protected:
  // Every text of the grid's rows, one line a row.
  static std::string Snapshot(G& g) {
    std::string s;
    for (ROWCOL r = 1; r < g.GetRowCount(); ++r) {
      for (ROWCOL c = 1; c <= g.GetColCount(); ++c) s += std::string(g.GetValueRowCol(r, c).c_str()) + "|";
      s += "\n";
    }
    return s;
  }
  // What a table filled now shows for the tower.
  static std::string Fresh(UINT tower) {
    G f(nullptr);
    f.Initialize();
    f.ShowTower(tower);
    return Snapshot(f);
  }
  void Modify(const char* name, UINT tower, const std::function<void(T_STOR_D&)>& change) {
    T_STOR_D s = Story(name, tower);
    change(s);
    EXPECT_TRUE(stor->TR_Modify(s.key, s)) << name;
  }
};

TEST_F(StoryTableGridTest, LevelsAreTheStartLevelPlusTheStoredHeightsBelowAndUpToEachStory) {
  const UINT t3 = AddTower("T3", {3.0, 3.0, 4.0});
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  Run(t3, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    ASSERT_EQ(g.GetTowerKey(), t3);
    struct Row { const char* name; const char* level1; const char* level2; } rows[] = {
        {"L3", "6000", "10000"}, {"L2", "3000", "6000"}, {"L1", "0", "3000"}};
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(Cell(g, r + 1, G::COL_NAME), rows[r].name);
      EXPECT_EQ(Cell(g, r + 1, G::COL_LEVEL1), rows[r].level1) << rows[r].name;
      EXPECT_EQ(Cell(g, r + 1, G::COL_LEVEL2), rows[r].level2) << rows[r].name;
    }
    EXPECT_FALSE(Editable(g, 1, G::COL_LEVEL1) || Editable(g, 1, G::COL_LEVEL2));
    // The levels follow a stored height, also of the rows the change did not touch.
    ASSERT_TRUE(Edit(user, g, "L1", G::COL_HEIGHT, "2500"));
    EXPECT_DOUBLE_EQ(Story("L1", t3).height, 2.5);
    EXPECT_EQ(Cell(g, 1, G::COL_LEVEL2), "9500");
    EXPECT_EQ(Cell(g, 2, G::COL_LEVEL1), "2500");
  });
}

TEST_F(StoryTableGridTest, TowerTwoStartsOnTheStoryItStandsOn) {
  Run(2, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver&) {
    // Tower2 stands on 2F of the main tower: 4.5 + 4.5 + 4.2 above the base.
    EXPECT_EQ(Cell(g, RowOf(g, "3F"), G::COL_LEVEL1), "13.2");
    EXPECT_EQ(Cell(g, RowOf(g, "3F"), G::COL_LEVEL2), "16.5");
    EXPECT_FALSE(g.IsMainTower());
    // The page opened on the tower shows its start level, and follows it.
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START_LEVEL), "13.2");
    Modify("1F", 1, [](T_STOR_D& s) { s.height += 0.5; });
    EXPECT_EQ(Cell(g, RowOf(g, "3F"), G::COL_LEVEL1), "13.7");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START_LEVEL), "13.7");
  });
}

// What a cell shows is the value stored, every digit of it: no rounding to one decimal.
TEST_F(StoryTableGridTest, HeightsAndLevelsShowWhatIsStored) {
  const UINT t3 = AddTower("T3", {3.25, 3.0});
  Run(t3, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver&) {
    struct Case {
      const char* story;
      int index;
      const char* shows;
    } cases[] = {{"L1", G::COL_HEIGHT, "3.25"}, {"L1", G::COL_LEVEL2, "3.25"}, {"L2", G::COL_LEVEL1, "3.25"},
                 {"L2", G::COL_LEVEL2, "6.25"}};
    for (const Case& c : cases)
      EXPECT_EQ(g.GetFormattedText((ROWCOL)RowOf(g, c.story), g.GetColumnNoFor(c.index)), CString(c.shows))
          << c.story << " " << c.index;
  });
}

TEST_F(StoryTableGridTest, TheBaseStoryRowEditsOnlyNameAndLoadsAndNothingDropsBelowIt) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    const int base = RowOf(g, "Base");
    ASSERT_EQ(base, (int)g.GetRowCount() - 1) << "the base story is the last story row";
    for (int i : {G::COL_HEIGHT, G::COL_PLAN, G::COL_TRANSFER}) EXPECT_FALSE(Editable(g, base, i)) << i;
    for (int i : {G::COL_NAME, G::COL_DL, G::COL_LL}) EXPECT_TRUE(Editable(g, base, i)) << i;
    EXPECT_TRUE(Editable(g, RowOf(g, "1F"), G::COL_HEIGHT));
    // RF dropped below the base story lands right above it.
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "RF")}));
    g.UserDragRows(1, 1, g.GetRowCount());
    EXPECT_EQ(StoryNames(1), "Base,RF,B1,1F,2F,3F,4F,5F");
    EXPECT_EQ(Cell(g, RowOf(g, "Base") - 1, G::COL_NAME), "RF") << "the rows follow";
    // The base story's row is never dragged.
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "Base")}));
    g.UserDragRows(RowOf(g, "Base"), RowOf(g, "Base"), 1);
    EXPECT_EQ(StoryNames(1), "Base,RF,B1,1F,2F,3F,4F,5F");
  });
}

// The story table's real cells say what is wrong in the grid's own words; a height is
// checked on the value a formula gives; an emptied load reads as 0.
TEST_F(StoryTableGridTest, RealCellsSayWhatIsWrongWithATextInTheGridsOwnWords) {
  struct Case {
    int col;
    const char* text;
    const char* key;  // NULL: taken
    double stored;
  } cases[] = {
      {G::COL_HEIGHT, "-1", "IDS_WG_CMD__ADDD__Height_can_t_be_negative_", 4.5},
      {G::COL_HEIGHT, "=0-5", "IDS_WG_CMD__ADDD__Height_can_t_be_negative_", 4.5},
      {G::COL_HEIGHT, "0", nullptr, 0.0},
      {G::COL_HEIGHT, "=2+1.5", nullptr, 3.5},
      {G::COL_HEIGHT, "abc", "IDS_WG_CMD__ADDD__Character_exists_in_double_value", 3.5},
      {G::COL_HEIGHT, "=(2", "IDS_WG_CMD__ADDD__Invalid_formula_", 3.5},
      {G::COL_HEIGHT, "1e999", "IDS_WG_CMD__ADDD__Value_is_too_big_", 3.5},
      {G::COL_DL, "2 kN", "IDS_WG_CMD__ADDD__Character_exists_in_double_value", 5.0},
      {G::COL_DL, "-1.5", nullptr, -1.5},
      {G::COL_DL, "", nullptr, 0.0},
      {G::COL_LL, "=1/*", "IDS_WG_CMD__ADDD__Invalid_formula_", 3.5},
      {G::COL_LL, "-1e999", "IDS_WG_CMD__ADDD__Value_is_too_big_", 3.5},
      {G::COL_LL, "", nullptr, 0.0},
  };
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.text) + " in column " + std::to_string(k.col));
      AfxClearMessageLog();
      Edit(user, g, "1F", k.col, k.text);
      if (k.key) {
        EXPECT_EQ(AfxGetMessageCount(), 1);
        EXPECT_EQ(LastMessage(), Text(k.key));
        Abandon(g);
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0);
      }
      const T_STOR_D r = Story("1F");
      EXPECT_DOUBLE_EQ(k.col == G::COL_HEIGHT ? r.height : k.col == G::COL_DL ? r.deadLoad : r.liveLoad, k.stored);
    }
    // The hidden bending factor: 0 up, a formula by its value; characters in the grid's
    // words; below 0, for which the grid has no word, its column's refusal.
    const std::string bend = g.GetColumnRule(G::COL_BEND).RefusalMessage(g.GetColTitle(G::COL_BEND)).c_str();
    for (const char* text : {"-1", "=0-5"}) {
      g.SetWarningText("");
      EXPECT_EQ(g.ValidateField(text, G::COL_BEND), 0) << text;
      EXPECT_EQ(std::string(g.GetWarningText().c_str()), bend) << text;
    }
    g.SetWarningText("");
    EXPECT_EQ(g.ValidateField("6x", G::COL_BEND), 0);
    EXPECT_EQ(std::string(g.GetWarningText().c_str()), Text("IDS_WG_CMD__ADDD__Character_exists_in_double_value"));
    EXPECT_EQ(g.ValidateField("=3*2", G::COL_BEND), 1);
  });
}

// A name typed, in a story's row or the append row, or pasted, is held to the limit the
// story name's declaration gives (20 bytes, a Chinese character two), with the message the
// story page tells; blanks around a name do not count.
TEST_F(StoryTableGridTest, NameCellsHoldTheStoryNamesLimitWithTheStoryPagesMessage) {
  const std::string han = "\xE5\xB1\x82";  // 层
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += han;
  struct Case {
    std::string typed;
    std::string stored;  // "": refused
  };
  const Case cases[] = {
      {std::string(21, 'A'), ""},
      {ten + han, ""},
      {std::string(19, 'A') + han, ""},
      {std::string(20, 'A'), std::string(20, 'A')},
      {" " + ten + " ", ten},
      {std::string(18, 'B') + "F", std::string(18, 'B') + "F"},
  };
  const std::string limit = Text("IDS_CMD_STOR_NAME_LENGTH_LIMIT");
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    const UINT key = Story("3F").key;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      T_STOR_D before;
      ASSERT_TRUE(stor->Get(key, before));
      AfxClearMessageLog();
      user.EditCell(&g, (ROWCOL)g.FindRowByKey(key), (int)g.GetColumnNoFor(G::COL_NAME), c.typed.c_str());
      T_STOR_D after;
      ASSERT_TRUE(stor->Get(key, after));
      if (c.stored.empty()) {
        EXPECT_EQ(LastMessage(), limit);
        EXPECT_EQ(AfxGetMessageCount(), 1);
        EXPECT_EQ(after.name, before.name);
        Abandon(g);
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
        EXPECT_EQ(std::string(after.name.c_str()), c.stored);
      }
    }
    // A new story in the append row, and a pasted row: the same.
    const int count = stor->GetCount();
    AfxClearMessageLog();
    user.EditCell(&g, (int)g.GetRowCount(), (int)g.GetColumnNoFor(G::COL_NAME), std::string(21, 'N').c_str());
    EXPECT_EQ(LastMessage(), limit);
    Abandon(g);
    AfxClearMessageLog();
    user.Paste(&g, (int)g.GetRowCount(), (int)g.GetColumnNoFor(G::COL_NAME), (ten + han + "\t3").c_str());
    EXPECT_EQ(LastMessage(), limit);
    Abandon(g);
    EXPECT_EQ(stor->GetCount(), count);
  });
}

TEST_F(StoryTableGridTest, PlanCellsMakeAFloorInTheSameStepAndRefuseOneOfAnotherTower) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    // The choices: no floor a story of Tower2 uses (Typical2, Roof2); Plan1 is offered.
    const std::string choices = g.GetColStyle(g.GetColumnNoFor(G::COL_PLAN)).GetChoiceList().c_str();
    EXPECT_NE(choices.find("Plan1\n"), std::string::npos) << choices;
    EXPECT_EQ(choices.find("Typical2"), std::string::npos) << choices;
    EXPECT_EQ(std::string(g.GetDefaultValues()[G::COL_PLAN - 1].c_str()), "Plan1") << "a new row's floor is the first offered";

    db->ClearUndo();
    ASSERT_TRUE(Edit(user, g, "3F", G::COL_PLAN, "Mezz"));
    const UINT mezz = plan->GetKey("Mezz");
    ASSERT_NE(mezz, 0u);
    EXPECT_EQ(Story("3F").planKey, mezz);
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(plan->GetKey("Mezz"), 0u) << "one undo takes back the floor and the story";
    EXPECT_EQ(Story("3F").planKey, 4u);

    AfxClearMessageLog();
    Edit(user, g, "3F", G::COL_PLAN, "Typical2");
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules"));
    Abandon(g);
    EXPECT_EQ(Story("3F").planKey, 4u);
  });
}

TEST_F(StoryTableGridTest, ARowIsSavedOverTheStoredStory) {
  T_STOR_D s = Story("4F");
  s.masterStory = 3;
  s.reserved = 9;
  s.deadLoad = 5.1234567890123456;  // shown as "5.12345678901235"
  s.bendFactor = 4.25;
  s.allMatlKey = 0;
  ASSERT_TRUE(stor->TR_Modify(s.key, s));
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    EXPECT_EQ(Cell(g, RowOf(g, "4F"), G::COL_DL), "5.12345678901235");
    ASSERT_TRUE(Edit(user, g, "4F", G::COL_LL, "2.5"));
    const T_STOR_D r = Story("4F");
    EXPECT_DOUBLE_EQ(r.liveLoad, 2.5);
    EXPECT_EQ(r.deadLoad, 5.1234567890123456) << "a load left as shown keeps its digits";
    EXPECT_EQ(r.masterStory, 3);
    EXPECT_EQ(r.reserved, 9);
    EXPECT_DOUBLE_EQ(r.bendFactor, 4.25);
  });
}

TEST_F(StoryTableGridTest, EditModeOneKeepsTheAppendRowAndRequiresNameHeightAndPlan) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    EXPECT_EQ(g.GetEditMode(), 1);
    EXPECT_TRUE(g.IsAppendRowEnabled());
    // A new row typed into the append row gets the defaults and is added to the tower.
    const int appendRow = (int)g.GetRowCount();
    ASSERT_TRUE(user.EditCell(&g, appendRow, (int)g.GetColumnNoFor(G::COL_NAME), "6F"));
    EXPECT_EQ(Story("6F").planKey, 1u);
    // Without a height the row is refused: the height has not been entered.
    AfxClearMessageLog();
    user.EditCell(&g, RowOf(g, "6F"), (int)g.GetColumnNoFor(G::COL_HEIGHT), "");
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD__ADDD__Height") + Text("IDS_WG_CMD__ADDD___has_not_been_entered_"));
    Abandon(g);
  });
}

TEST_F(StoryTableGridTest, TheReplayRefillsForAZeroHeightStoryAndFollowsOtherTowers) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver&) {
    // A stale text in a row the transaction does not touch shows that every row was filled.
    g.SetValueRange(CGXRange((ROWCOL)RowOf(g, "1F"), g.GetColumnNoFor(G::COL_DL)), "stale");
    T_STOR_D s;
    s.name = "Z";
    s.mdulKey = 1;
    s.height = 0.0;
    ASSERT_TRUE(stor->TR_Add(s));
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "Z");
    EXPECT_EQ(Cell(g, RowOf(g, "1F"), G::COL_DL), "5") << "a story without height fills every row";

    // A new standard floor is offered; Tower2 takes it: the main tower may no longer choose it.
    T_PLAN_D solo;
    solo.name = "Solo";
    ASSERT_TRUE(plan->TR_Add(solo));
    auto offered = [&] { return std::string(g.GetColStyle(g.GetColumnNoFor(G::COL_PLAN)).GetChoiceList().c_str()); };
    EXPECT_NE(offered().find("Solo"), std::string::npos);
    T_STOR_D t;
    t.name = "6F";
    t.mdulKey = 2;
    t.planKey = plan->GetKey("Solo");
    ASSERT_TRUE(stor->TR_Add(t));
    EXPECT_EQ(offered().find("Solo"), std::string::npos);
    EXPECT_EQ(RowOf(g, "6F"), -1) << "another tower's story is not shown";

    // Several stories in one transaction land in their places.
    CArray<T_STOR_D> more;
    for (const char* n : {"7F", "8F", "9F"}) {
      T_STOR_D m;
      m.name = n;
      m.mdulKey = 1;
      more.Add(m);
    }
    ASSERT_TRUE(stor->TR_Add(more));
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "9F");
    EXPECT_EQ(Cell(g, 3, G::COL_NAME), "7F");
    EXPECT_EQ((int)g.GetRowCount() - 1, g.GetRecordCount());
  });
}

// Tower2 stands on 2F of the main tower, so changes below it in the main tower move its
// levels too. After each change, its undo and its redo the table shows what a table
// filled now would.
TEST_F(StoryTableGridTest, EveryReplayShowsWhatAFreshFillShows) {
  T_STOR_D extra;
  extra.name = "6F";
  extra.mdulKey = 2;
  extra.height = 2.8;
  ASSERT_TRUE(stor->TR_Add(extra));
  Run(2, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    ASSERT_EQ(Fresh(2), Snapshot(g));
    struct Case {
      const char* what;
      std::function<void()> change;
      bool shown = true;  // the table shows the change
    } cases[] = {
        {"a story of the tower renamed", [&] { Modify("4F", 2, [](T_STOR_D& s) { s.name = "4F-a"; }); }},
        {"a story renamed in the grid", [&] { ASSERT_TRUE(Edit(user, g, "5F", G::COL_NAME, "5F-b")); }},
        {"a load of the tower's story", [&] { Modify("3F", 2, [](T_STOR_D& s) { s.deadLoad = 7.5; }); }},
        {"a story below in the main tower renamed", [&] { Modify("2F", 1, [](T_STOR_D& s) { s.name = "2F-a"; }); },
         false},
        {"a height below in the main tower", [&] { Modify("1F", 1, [](T_STOR_D& s) { s.height = 5.1; }); }},
        {"a height in the tower", [&] { ASSERT_TRUE(Edit(user, g, "4F", G::COL_HEIGHT, "3.6")); }},
        {"a story added to the tower", [&] {
           T_STOR_D s;
           s.name = "7F";
           s.mdulKey = 2;
           s.height = 3.1;
           ASSERT_TRUE(stor->TR_Add(s));
         }},
        {"a story inserted in the middle", [&] {
           CArray<T_STOR_D> recs;
           T_STOR_D s;
           s.name = "4.5F";
           s.mdulKey = 2;
           s.height = 2.2;
           recs.Add(s);
           ASSERT_TRUE(stor->TR_Insert(recs, stor->GetSeq(Story("5F", 2).key)));
         }},
        {"a story deleted", [&] { ASSERT_TRUE(stor->TR_Del(Story("6F", 2).key)); }},
        {"a story moved", [&] {
           CUIntArray keys;
           keys.Add(Story("RF", 2).key);
           ASSERT_TRUE(stor->TR_ChangeSeq(keys, stor->GetSeq(Story("3F", 2).key)));
         }},
        {"a rename and a height in one transaction", [&] {
           DB_CScopedChange change(db);
           Modify("5F", 2, [](T_STOR_D& s) { s.name = "5F-c"; });
           Modify("3F", 2, [](T_STOR_D& s) { s.height = 4.4; });
           ASSERT_TRUE(change.Commit());
         }},
        {"a rename and a move in one transaction", [&] {
           DB_CScopedChange change(db);
           Modify("RF", 2, [](T_STOR_D& s) { s.name = "RF-d"; });
           CUIntArray keys;
           keys.Add(Story("RF-d", 2).key);
           ASSERT_TRUE(stor->TR_ChangeSeq(keys, stor->GetSeq(Story("4F", 2).key)));
           ASSERT_TRUE(change.Commit());
         }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string before = Snapshot(g);
      c.change();
      EXPECT_EQ(c.shown, before != Snapshot(g));
      EXPECT_EQ(Fresh(2), Snapshot(g));
      ASSERT_TRUE(doc->Undo());
      EXPECT_EQ(before, Snapshot(g));
      ASSERT_TRUE(doc->Redo());
      EXPECT_EQ(Fresh(2), Snapshot(g));
      ASSERT_TRUE(doc->Undo());
    }
  });
}

// A change of no height rewrites its own row only; a height writes the level of every
// row whose level moved.
TEST_F(StoryTableGridTest, ARenameRewritesItsOwnRowOnly) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver&) {
    const std::string level3F = Cell(g, RowOf(g, "3F"), G::COL_LEVEL2);
    ASSERT_EQ(Cell(g, RowOf(g, "2F"), G::COL_LEVEL2), "13.2");
    g.SetValueRange(CGXRange((ROWCOL)RowOf(g, "5F"), g.GetColumnNoFor(G::COL_LEVEL2)), "stale");
    Modify("3F", 1, [](T_STOR_D& s) { s.name = "3F-a"; });
    EXPECT_EQ(Cell(g, RowOf(g, "3F-a"), G::COL_LEVEL2), level3F) << "the renamed row keeps its level";
    EXPECT_EQ(Cell(g, RowOf(g, "5F"), G::COL_LEVEL2), "stale") << "no other row is written";
    Modify("2F", 1, [](T_STOR_D& s) { s.height += 1.0; });
    EXPECT_EQ(Cell(g, RowOf(g, "2F"), G::COL_LEVEL2), "14.2");
    EXPECT_NE(Cell(g, RowOf(g, "5F"), G::COL_LEVEL2), "stale") << "the levels above a height are written";
  });
}

TEST_F(StoryTableGridTest, HeightsWrittenInThePreviousLengthUnitAreReadInTheCurrentOne) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver&) {
    CStringArray strings;
    CUIntArray map;
    g.GetRowStrings((ROWCOL)RowOf(g, "1F"), strings, map);  // written in m: height "4.5"
    // (N: 5 kN/mm^2 would be past any load's bound.)
    doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
    const ROWCOL row = (ROWCOL)RowOf(g, "1F");
    g.FillRowFromStrings(row, strings);
    EXPECT_EQ(Cell(g, (int)row, G::COL_HEIGHT), "4500");
    EXPECT_EQ(Cell(g, (int)row, G::COL_DL), "5") << "the loads are taken as they are";
  });
}

// The levels shown follow the units: a table switched to other units and back, with heights
// typed in each, shows what a table filled at that moment shows, undo and redo included.
TEST_F(StoryTableGridTest, LevelsFollowTheUnitsAsAFreshTableShowsThem) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    struct Step {
      const char* force;
      const char* length;
      const char* story;  // the height typed, or none
      const char* height;
    };
    const Step steps[] = {
        {"kN", "m", "2F", "3.7"},   {"N", "mm", nullptr, nullptr}, {"N", "mm", "4F", "3700"},
        {"kN", "cm", "1F", "450"},  {"kN", "m", nullptr, nullptr}, {"kN", "m", "2F", "4.5"},
    };
    for (const Step& st : steps) {
      SCOPED_TRACE(std::string(st.length) + (st.story ? std::string(" ") + st.story + " " + st.height : ""));
      ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(st.force, st.length));
      g.UnitChanged();
      EXPECT_EQ(Fresh(1), Snapshot(g));
      if (!st.story) continue;
      ASSERT_TRUE(Edit(user, g, st.story, G::COL_HEIGHT, st.height));
      EXPECT_EQ(Fresh(1), Snapshot(g));
      ASSERT_TRUE(doc->Undo());
      EXPECT_EQ(Fresh(1), Snapshot(g));
      ASSERT_TRUE(doc->Redo());
      EXPECT_EQ(Fresh(1), Snapshot(g));
    }
  });
}

}  // namespace
