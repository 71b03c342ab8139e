// The story page of the plan and story dialog: numbering, the checks before any write,
// Add, Append, Insert, Edit, Replace all and Delete all, the tower box, the grid's
// selection and the ground level, on the sample model.
#include <gtest/gtest.h>

#include <functional>

#include "db/CClassMctl.h"
#include "db/CClassName.h"
#include "db/CClassNsbl.h"
#include "db/DBText.h"
#include "db/DBUnitText.h"
#include "frame/ICmdDialog.h"
#include "levels/CStoryGLevelDlg.h"
#include "ui/GMsg.h"
#include "tests/levels/StoryPageFixture.h"

namespace {

class StoryPagePageTest : public StoryPageTest {
 protected:
  // Fills the generation fields as a user types them (count first: it renumbers).
  static void Fill(CUserDriver& user, const char* count, const char* height) {
    user.Type(IDC_PSD_STOR_COUNT, count);
    user.Type(IDC_PSD_STOR_HEIGHT, height);
  }
};

TEST_F(StoryPagePageTest, SeriesAreNumberedFromTheTopAndAddedBottomFirst) {
  struct Case {
    const char* count;
    bool increasing;
    const char* start;  // typed after the count (NULL: as numbering sets it)
    const char* prefix, *suffix, *end, *startShown;
    const char* names;  // the new tower's stories, bottom first
  } cases[] = {
      {"3", false, nullptr, "", "F", "3", "1", "1F,2F,3F"},
      {"3", true, nullptr, "B", "", "1", "3", "B3,B2,B1"},
      {"3", false, "5", "", "F", "7", "5", "5F,6F,7F"},
      {"1", false, nullptr, nullptr, nullptr, nullptr, nullptr, "1F"},
  };
  for (const Case& k : cases) {
    const UINT t = AddTower("T3", {});
    Run(t, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
      user.Check(IDC_PSD_STOR_INCREASING, k.increasing ? 1 : 0);
      Fill(user, k.count, "3");
      if (k.start) user.Type(IDC_PSD_STOR_START, k.start);
      if (k.prefix) {
        EXPECT_EQ(TextOf(page, IDC_PSD_STOR_PREFIX), k.prefix) << k.names;
        EXPECT_EQ(TextOf(page, IDC_PSD_STOR_SUFFIX), k.suffix) << k.names;
        EXPECT_EQ(TextOf(page, IDC_PSD_STOR_END), k.end) << k.names;
        EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START), k.startShown) << k.names;
        EXPECT_TRUE(page.GetDlgItem(IDC_PSD_STOR_END)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(IDC_PSD_STOR_NAME)->IsWindowVisible());
      } else {
        EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "1F");
        EXPECT_FALSE(page.GetDlgItem(IDC_PSD_STOR_START)->IsWindowEnabled());
      }
      counter.transactions = 0;
      user.Click(IDC_PSD_STOR_ADD);
      EXPECT_EQ(counter.transactions, 1) << k.names;
      EXPECT_EQ(StoryNames(t), k.names);
    });
    ASSERT_TRUE(mdul->TR_Del(t));
  }
}

// The count and the numbers of a series are checked as they are typed: outside 0 to 1000
// the range message (with 1000) and the edit is emptied. Every generating command reads
// them again: a count below 1 says so and becomes 1, a number outside the range (an empty
// one too) gets the range message and is emptied, a height below 0 for a series is not
// positive; nothing is written and the focus is on the field.
TEST_F(StoryPagePageTest, CountsNumbersAndHeightsAreRefusedAsThePageSays) {
  const std::string range = [&] {
    CString r;
    r.Format(Text("IDS_CMD_Value_gt_zero_and_lt_input").c_str(), 1000);
    return std::string(r.c_str());
  }();
  const std::string atLeastOne = Text("IDS_WG_CMD_IP_STORYDLG_WARNING_gt_or_eq_to_one");
  struct Case {
    int command;
    int edit;
    const char* text;
    const char* typed;  // what typing it says ("range", or NULL for nothing)
    const char* told;   // what the command says: "range", "one", "height" (the field's own
                        // refusal), or a key
    const char* after;  // the edit's text afterwards
  } cases[] = {
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_COUNT, "0", nullptr, "one", "1"},
      {IDC_PSD_STOR_APPEND, IDC_PSD_STOR_COUNT, "1001", "range", "one", "1"},
      {IDC_PSD_STOR_INSERT, IDC_PSD_STOR_COUNT, "", nullptr, "one", "1"},
      {IDC_PSD_STOR_REPLACE_ALL, IDC_PSD_STOR_COUNT, "abc", "range", "one", "1"},
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_COUNT, "-1", "range", "one", "1"},
      {IDC_PSD_STOR_EDIT, IDC_PSD_STOR_COUNT, "0.5", nullptr, "one", "1"},
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_START, "1001", "range", "range", ""},
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_END, "-1", "range", "range", ""},
      {IDC_PSD_STOR_EDIT, IDC_PSD_STOR_END, "x", "range", "range", ""},
      {IDC_PSD_STOR_INSERT, IDC_PSD_STOR_START, "", nullptr, "range", ""},
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_HEIGHT, "-0.001", nullptr, "IDS_CMD_STOR_HEIGHT_POSITIVE", "-0.001"},
      {IDC_PSD_STOR_ADD, IDC_PSD_STOR_HEIGHT, "0", nullptr, "IDS_CMD_STOR_HEIGHT_POSITIVE", "0"},
      {IDC_PSD_STOR_EDIT, IDC_PSD_STOR_HEIGHT, "1e400", nullptr, "height", "1e400"},
      {IDC_PSD_STOR_REPLACE_ALL, IDC_PSD_STOR_HEIGHT, "=2*3", nullptr, "height", "=2*3"},
  };
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "5F"), RowOf(g, "4F")}));
    user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
    const std::string names = StoryNames(1);
    auto said = [&](const char* what) {
      const std::string w = what ? what : "";
      if (w == "range") return range;
      if (w == "one") return atLeastOne;
      if (w == "height") return Refusal(page, IDC_PSD_STOR_HEIGHT);
      return w.empty() ? w : Text(what);
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(k.edit) + " '" + k.text + "'");
      user.Type(IDC_PSD_STOR_COUNT, "2");  // a series: its numbers are enabled
      user.Type(IDC_PSD_STOR_END, "5");
      user.Type(IDC_PSD_STOR_HEIGHT, "3");
      AfxClearMessageLog();
      user.Type(k.edit, k.text);
      EXPECT_EQ(AfxGetMessageCount(), k.typed ? 1 : 0);
      if (k.typed) {
        EXPECT_EQ(LastMessage(), said(k.typed));
        EXPECT_EQ(TextOf(page, k.edit), "") << "emptied as it is typed";
      }
      AfxClearMessageLog();
      counter.transactions = 0;
      user.Click(k.command);
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(LastMessage(), said(k.told));
      EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(k.edit));
      EXPECT_EQ(TextOf(page, k.edit), k.after);
      EXPECT_EQ(counter.transactions, 0);
      EXPECT_EQ(StoryNames(1), names);
    }
    // A count put back to 1 names one story.
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_COUNT), "2");
    user.Type(IDC_PSD_STOR_COUNT, "0");
    user.Click(IDC_PSD_STOR_ADD);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_COUNT), "1");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "1F");
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_STOR_END)->IsWindowEnabled());
    // A count typed as a fraction is its whole part.
    user.Type(IDC_PSD_STOR_COUNT, "3.7");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_END), "3");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START), "1");
    // A count refused as it is typed leaves the numbering as it was.
    user.Type(IDC_PSD_STOR_COUNT, "3");
    user.Type(IDC_PSD_STOR_START, "2");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_END), "4");
    AfxClearMessageLog();
    user.Type(IDC_PSD_STOR_COUNT, "x");
    EXPECT_EQ(LastMessage(), range);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_END), "4");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START), "2");
    // A start number the numbering computed below 0 is refused by the command and emptied.
    user.Type(IDC_PSD_STOR_HEIGHT, "3");
    user.Type(IDC_PSD_STOR_COUNT, "3");
    user.Type(IDC_PSD_STOR_END, "1");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START), "-1");
    AfxClearMessageLog();
    counter.transactions = 0;
    user.Click(IDC_PSD_STOR_ADD);
    EXPECT_EQ(LastMessage(), range);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_PSD_STOR_START));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START), "");
    EXPECT_EQ(counter.transactions, 0);
  });
}

// A height left as shown is the one stored, bit for bit; one typed is read in the current
// unit.
TEST_F(StoryPagePageTest, TheHeightIsShownAndReadInTheCurrentUnit) {
  T_STOR_D s = Story("3F");
  s.height = 3.123456789012345;
  ASSERT_TRUE(stor->TR_Modify(s.key, s));
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", "mm"));
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "3F")}));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "3123.45678901234");
    user.Type(IDC_PSD_STOR_NAME, "X1");
    user.Click(IDC_PSD_STOR_ADD);
    EXPECT_EQ(Story("X1").height, 3.123456789012345);
    user.Type(IDC_PSD_STOR_NAME, "X2");
    user.Type(IDC_PSD_STOR_HEIGHT, "2500");
    user.Click(IDC_PSD_STOR_ADD);
    EXPECT_DOUBLE_EQ(Story("X2").height, 2.5);
  });
}

TEST_F(StoryPagePageTest, NamesHeightsAndDuplicatesAreRefusedAsTheCommandAsks) {
  struct Case {
    int command;  // the button
    const char* count, *name, *height;
    const char* message;  // NULL: written; "height": the height field's refusal
  } cases[] = {
      {IDC_PSD_STOR_ADD, "1", "ABCDEFGHIJKLMNOPQRST", "3", nullptr},              // 20 bytes
      {IDC_PSD_STOR_ADD, "1", "ABCDEFGHIJKLMNOPQRSTU", "3", "IDS_CMD_STOR_NAME_LENGTH_LIMIT"},
      // A Chinese character counts two bytes: ten of them (30 bytes of UTF-8) are 20.
      {IDC_PSD_STOR_ADD, "1", "\u5730\u4e0b\u5ba4\u8bbe\u5907\u5c42\u4e00\u4e8c\u4e09\u56db", "3", nullptr},
      {IDC_PSD_STOR_ADD, "1", "\u5730\u4e0b\u5ba4\u8bbe\u5907\u5c42\u4e00\u4e8c\u4e09\u56db\u4e94", "3",
       "IDS_CMD_STOR_NAME_LENGTH_LIMIT"},
      {IDC_PSD_STOR_ADD, "1", "ABCDEFGHIJKLMNOPQRS\u5c42", "3", "IDS_CMD_STOR_NAME_LENGTH_LIMIT"},
      {IDC_PSD_STOR_ADD, "1", "3f", "3", "IDS_CMD_EXISTING_STOR_NAME"},           // 3F, case ignored
      {IDC_PSD_STOR_ADD, "1", "  ", "3", "IDS_CMD_STOR_NAME_BLANK"},
      {IDC_PSD_STOR_ADD, "1", "X1", "-1", "IDS_CMD_STOR_HEIGHT_NEGATIVE"},
      {IDC_PSD_STOR_ADD, "1", "X2", "0", nullptr},
      {IDC_PSD_STOR_ADD, "2", nullptr, "0", "IDS_CMD_STOR_HEIGHT_POSITIVE"},
      {IDC_PSD_STOR_APPEND, "1", "rf", "3", "IDS_CMD_EXISTING_STOR_NAME"},
      {IDC_PSD_STOR_REPLACE_ALL, "2", nullptr, "abc", "height"},
  };
  Run(0, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
    for (const Case& k : cases) {
      Fill(user, k.count, k.height);
      if (k.name) user.Type(IDC_PSD_STOR_NAME, k.name);
      const std::string before = StoryNames(1);
      AfxClearMessageLog();
      user.Click(k.command);
      if (k.message) {
        const std::string height = Refusal(page, IDC_PSD_STOR_HEIGHT);
        EXPECT_EQ(LastMessage(), std::string(k.message) == "height" ? height : Text(k.message)) << k.name;
        EXPECT_EQ(StoryNames(1), before) << k.message;
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0) << k.name;
        EXPECT_NE(stor->GetKey(k.name, 1), 0u) << k.name;
      }
    }
  });
}

TEST_F(StoryPagePageTest, AppendInsertAndAddPutTheStoriesBelowAtTheRowAndOnTop) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    Fill(user, "1", "3");
    user.Type(IDC_PSD_STOR_NAME, "A1");
    user.Click(IDC_PSD_STOR_APPEND);
    EXPECT_EQ(stor->GetSeq(stor->GetKey("A1", 1)), 2) << "right above the base story";
    // Insert: right above the current row's story; without a current row where Append would.
    g.SetCurrentCell((ROWCOL)RowOf(g, "3F"), g.GetColumnNoFor(G::COL_NAME));
    user.Type(IDC_PSD_STOR_NAME, "I1");
    user.Click(IDC_PSD_STOR_INSERT);
    EXPECT_EQ(StoryNames(1), "Base,A1,B1,1F,2F,3F,I1,4F,5F,RF");
    g.ResetCurrentCell();
    user.Type(IDC_PSD_STOR_NAME, "I2");
    user.Click(IDC_PSD_STOR_INSERT);
    user.Type(IDC_PSD_STOR_NAME, "T1");
    user.Click(IDC_PSD_STOR_ADD);
    EXPECT_EQ(StoryNames(1), "Base,I2,A1,B1,1F,2F,3F,I1,4F,5F,RF,T1");
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "T1") << "the grid follows";
  });
  // Append on another tower goes below its lowest story.
  Run(2, [&](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) {
    Fill(user, "1", "3");
    user.Type(IDC_PSD_STOR_NAME, "2M");
    user.Click(IDC_PSD_STOR_APPEND);
    EXPECT_EQ(StoryNames(2), "2M,3F,4F,5F,RF");
  });
}

TEST_F(StoryPagePageTest, TheSlabLoadAndTheStandardFloorGoIntoTheNewStories) {
  Run(0, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
    Fill(user, "1", "3.6");
    user.Type(IDC_PSD_STOR_NAME, "S");
    ASSERT_TRUE(user.Choose(IDC_PSD_STOR_SLAB_LOAD, "S1"));
    // A floor of another tower is refused at once.
    AfxClearMessageLog();
    user.Choose(IDC_PSD_STOR_PLAN, "Typical2");
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules"));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_PLAN), "");
    ASSERT_TRUE(user.Choose(IDC_PSD_STOR_PLAN, "Roof1"));
    user.Click(IDC_PSD_STOR_ADD);
    const T_STOR_D s = Story("S");
    EXPECT_DOUBLE_EQ(s.height, 3.6);
    EXPECT_EQ(s.planKey, plan->GetKey("Roof1"));
    EXPECT_DOUBLE_EQ(s.deadLoad, 6.5);
    EXPECT_DOUBLE_EQ(s.liveLoad, 2.5);
  });
}

// No story is made without a standard floor: the page opens with the last floor that may
// serve its tower chosen (the sample's last floor is Tower2's), and a generating command
// with none chosen is refused, told as the story table tells a row without one.
TEST_F(StoryPagePageTest, NoStoryIsMadeWithoutAStandardFloor) {
  Run(0, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
    const CString shown = TextOf(page, IDC_PSD_STOR_PLAN);
    const UINT chosen = plan->GetKey(shown);
    ASSERT_NE(chosen, 0u) << "a floor is chosen";
    EXPECT_TRUE(CCmdTowerStoryGrid::PlanMayServeTower(stor, 1, chosen, FALSE)) << shown.c_str();
    Fill(user, "1", "3");
    user.Type(IDC_PSD_STOR_NAME, "S");
    user.Choose(IDC_PSD_STOR_PLAN, "Typical2");  // refused: the choice is cleared
    ASSERT_EQ(TextOf(page, IDC_PSD_STOR_PLAN), "");
    for (int button : {IDC_PSD_STOR_ADD, IDC_PSD_STOR_APPEND, IDC_PSD_STOR_REPLACE_ALL}) {
      AfxClearMessageLog();
      const int stories = stor->GetCount();
      user.Click(button);
      EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD__ADDD__Plan") + Text("IDS_WG_CMD__ADDD___has_not_been_entered_"))
          << button;
      EXPECT_EQ(stor->GetCount(), stories) << button;
    }
  });
}

TEST_F(StoryPagePageTest, EditAppliesTheTickedFieldsToTheSelectedStories) {
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    // Selecting rows sets the count; one row loads its name, floor and height.
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "5F"), RowOf(g, "4F")}));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_COUNT), "2");
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "1F")}));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_COUNT), "1");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "1F");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_PLAN), "Podium");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "4.5");

    // Nothing ticked: nothing happens; the name needs as many stories as the count.
    counter.transactions = 0;
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(counter.transactions, 0);
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "5F"), RowOf(g, "4F")}));
    user.Check(IDC_PSD_STOR_APPLY_NAME, 1);
    user.Type(IDC_PSD_STOR_COUNT, "3");
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD__ADDD__No_Multi_Story_Count_"));

    // Names 6F and 5F from the top; a name the user typed in another case is accepted.
    user.Type(IDC_PSD_STOR_COUNT, "2");
    user.Type(IDC_PSD_STOR_END, "6");
    user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
    user.Type(IDC_PSD_STOR_HEIGHT, "3.5");
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(StoryNames(1), "Base,B1,1F,2F,3F,5F,6F,RF");
    EXPECT_DOUBLE_EQ(Story("6F").height, 3.5);
    EXPECT_EQ(Story("6F").planKey, 4u) << "the floor is not ticked";

    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "2F")}));
    user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 0);
    user.Type(IDC_PSD_STOR_NAME, "3f");
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_NE(stor->GetKey("3f", 1), 0u) << "Edit counts letter case";
    // The floor ticked with none chosen keeps the floors.
    user.Check(IDC_PSD_STOR_APPLY_NAME, 0);
    user.Check(IDC_PSD_STOR_APPLY_PLAN, 1);
    static_cast<CComboBox*>(page.GetDlgItem(IDC_PSD_STOR_PLAN))->SetCurSel(-1);
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(Story("3f").planKey, 3u);
    // Nothing selected.
    g.ClearSelection();
    g.OnChangedSelectionPublic(nullptr, 0);
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD_STOR_No_Selected_Stor_Data"));
  });
}

// A story's height kept below 0 from an older model, loaded into the height edit by
// selecting its row, never holds up an Edit that does not write the height; ticked, the
// height is judged as typed.
TEST_F(StoryPagePageTest, AHeightKeptBelowZeroPassesAnEditThatDoesNotWriteIt) {
  const UINT key = stor->GetKey("2F", 1);
  ASSERT_TRUE(StoreUnchecked("STOR", key, "height", "-3"));
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "2F")}));
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "-3");
    user.Check(IDC_PSD_STOR_APPLY_NAME, 1);
    user.Type(IDC_PSD_STOR_NAME, "2M");
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
    EXPECT_DOUBLE_EQ(Story("2M").height, -3.0) << "kept as stored";
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "2M")}));
    user.Check(IDC_PSD_STOR_APPLY_NAME, 0);
    user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
    user.Click(IDC_PSD_STOR_EDIT);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD_STOR_HEIGHT_NEGATIVE")) << "a height Edit writes is judged";
  });
}

// Edit writes the stories the grid shows selected, and only those: showing another tower
// (chosen by the user, or the tower box put back by a refresh) empties the selection, a
// story moved to another tower leaves it, a refill of the same tower keeps it.
TEST_F(StoryPagePageTest, EditActsOnlyOnTheStoriesTheGridShowsSelected) {
  struct Case {
    const char* what;
    std::function<void(CUserDriver&)> between;  // after RF and 5F are selected
    const char* message;  // after Edit, NULL for none
    double rf, f5;        // the main tower's RF and 5F heights then
  } cases[] = {
      {"another tower shown", [](CUserDriver& u) { u.Choose(IDC_PSD_STOR_TOWER, "Tower2"); },
       "IDS_CMD_STOR_No_Selected_Stor_Data", 3.0, 3.3},
      {"another tower shown, then this one again",
       [](CUserDriver& u) {
         u.Choose(IDC_PSD_STOR_TOWER, "Tower2");
         u.Choose(IDC_PSD_STOR_TOWER, "Tower1");
       },
       "IDS_CMD_STOR_No_Selected_Stor_Data", 3.0, 3.3},
      {"a standard floor added elsewhere (the same tower filled again)",
       [this](CUserDriver&) {
         T_PLAN_D p;
         p.Initialize();
         p.name = "Extra";
         ASSERT_TRUE(plan->TR_Add(p));
       },
       nullptr, 3.9, 3.9},
      {"5F moved to the other tower elsewhere",
       [this](CUserDriver&) {
         T_STOR_D s = Story("5F");
         s.mdulKey = 2;
         s.name = "5G";
         s.planKey = Story("5F", 2).planKey;
         ASSERT_TRUE(stor->TR_Modify(stor->GetKey("5F", 1), s));
       },
       nullptr, 3.9, 3.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc->NewSampleModel();
    const UINT f5Key = stor->GetKey("5F", 1);
    Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
      ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "RF"), RowOf(g, "5F")}));
      c.between(user);
      user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
      user.Type(IDC_PSD_STOR_HEIGHT, "3.9");
      AfxClearMessageLog();
      user.Click(IDC_PSD_STOR_EDIT);
      if (c.message) {
        EXPECT_EQ(LastMessage(), Text(c.message));
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
      }
    });
    T_STOR_D f5;
    ASSERT_TRUE(stor->Get(f5Key, f5));
    EXPECT_DOUBLE_EQ(Story("RF").height, c.rf);
    EXPECT_DOUBLE_EQ(f5.height, c.f5);
    EXPECT_DOUBLE_EQ(Story("RF", 2).height, 3.0) << "Tower2's RF is never written";
  }
}

// The page follows every transaction without undoing what the user typed (a write of the
// very field typed included); what the user left alone of a story selected alone is shown
// as the table holds it now.
TEST_F(StoryPagePageTest, AnUpdateKeepsWhatWasTypedAndShowsTheSelectedStoryAsStored) {
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "1F")}));
    user.Type(IDC_PSD_STOR_NAME, "Typed");
    user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
    auto rename = [&](const char* from, const char* to, double height) {
      T_STOR_D r = Story(from);
      r.name = to;
      r.height = height;
      ASSERT_TRUE(stor->TR_Modify(stor->GetKey(from, 1), r));
    };
    rename("2F", "2G", 4.2);  // another story
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "Typed");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "4.5");
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_PSD_STOR_APPLY_HEIGHT));
    rename("1F", "1G", 5.5);  // the one shown
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "Typed");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "5.5");
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "Typed");
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_HEIGHT), "4.5");
  });
}

TEST_F(StoryPagePageTest, ReplaceAllResetsTheBasementInTheSameStepOnlyWhenItReplaced) {
  // Tower2 stands on 2F, which would go: it moves to the ground first.
  T_MDUL_D t2;
  ASSERT_TRUE(mdul->Get(mdul->GetKey("Tower2"), t2));
  t2.startStorKey = 0;
  ASSERT_TRUE(mdul->TR_Modify(t2.key, t2));
  Run(0, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
    Fill(user, "2", "3");
    counter.transactions = 0;
    user.Click(IDC_PSD_STOR_REPLACE_ALL);
    EXPECT_EQ(counter.transactions, 1);
    EXPECT_EQ(StoryNames(1), "Base,1F,2F");
    T_GRND_D g;
    ASSERT_TRUE(grnd->Get(1u, g));
    EXPECT_EQ(g.basementCount, 0);
    EXPECT_DOUBLE_EQ(g.groundLevel, 0.0);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_REF_STORY), "Base");
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(StoryNames(1), "Base,B1,1F,2F,3F,4F,5F,RF") << "one undo brings both back";
    ASSERT_TRUE(grnd->Get(1u, g));
    EXPECT_EQ(g.basementCount, 1);
    EXPECT_DOUBLE_EQ(g.groundLevel, 4.5);
  });
}

// Replace all on the main tower voids the basement: the stories and a basement count of 0
// are one step, so no count of new stories leaves the count above the stories; another
// tower's stories leave the main tower's basement alone.
TEST_F(StoryPagePageTest, ReplaceAllOnTheMainTowerResetsTheBasementInTheSameStep) {
  T_MDUL_D t2;
  ASSERT_TRUE(mdul->Get(mdul->GetKey("Tower2"), t2));
  t2.startStorKey = 0;  // Tower2 stands on 2F, which would go
  ASSERT_TRUE(mdul->TR_Modify(t2.key, t2));
  const UINT other = AddTower("T3", {3.0, 3.0, 3.0, 3.0});
  struct Case {
    UINT tower;
    const char* count;
    const char* names;  // the tower's stories afterwards
    int basements;      // the basement count afterwards
    int released;       // the released basement stories afterwards, within the count
  } cases[] = {
      {other, "1", "1F", 3, 3},  // the basement count is the main tower's
      {0, "2", "Base,1F,2F", 0, 0},
  };
  auto* ctl = db->Table<CClassMctl>();
  for (const Case& k : cases) {
    T_GRND_D three;
    ASSERT_TRUE(grnd->Get(1u, three));
    three.basementCount = 3;
    T_MCTL_D m;
    ASSERT_TRUE(ctl->Get(m));
    m.releasedBasementStories = 3;
    ASSERT_TRUE(grnd->TR_Add_All(&three, &m));
    Run(k.tower, [&](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) {
      Fill(user, k.count, "3");
      counter.transactions = 0;
      AfxClearMessageLog();
      user.Click(IDC_PSD_STOR_REPLACE_ALL);
      const UINT tower = k.tower ? k.tower : 1;
      EXPECT_EQ(StoryNames(tower), k.names) << k.count;
      EXPECT_EQ(counter.transactions, 1) << k.count;
      EXPECT_EQ(AfxGetMessageCount(), 0) << k.count;
      T_GRND_D g;
      ASSERT_TRUE(grnd->Get(1u, g));
      EXPECT_EQ(g.basementCount, k.basements) << k.count;
      T_MCTL_D after;
      ASSERT_TRUE(ctl->Get(after));
      EXPECT_EQ(after.releasedBasementStories, k.released) << k.count;
    });
  }
}

// Replace all on the main tower while Tower2 stands on its 2F: the database keeps 2F, so
// nothing is replaced and the basement stays; the user reads which story and why.
TEST_F(StoryPagePageTest, ReplaceAllOfStoriesAnotherTowerStandsOnIsRefusedWithTheReason) {
  Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    Fill(user, "2", "3");
    counter.transactions = 0;
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_REPLACE_ALL);
    EXPECT_EQ(counter.transactions, 0);
    EXPECT_EQ(StoryNames(1), "Base,B1,1F,2F,3F,4F,5F,RF");
    EXPECT_GT(RowOf(g, "B1"), 0) << "the grid shows the stories kept";
    T_GRND_D ground;
    ASSERT_TRUE(grnd->Get(1u, ground));
    EXPECT_EQ(ground.basementCount, 1);
    ASSERT_EQ(AfxGetMessageCount(), 1);
    const CString why = GMakeMsg("IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "2F", "Tower2");
    EXPECT_EQ(LastMessage(), GMakeMsg("IDS_DB_REPLACE_STORY_IN_USE_s_s", "Tower1", why.c_str()).c_str());
  });
}

TEST_F(StoryPagePageTest, DeleteAllAsksAndNeverDeletesTheBaseStory) {
  const UINT t = AddTower("One", {3.0});
  Run(t, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
    AfxQueueMessageBoxAnswer(IDCANCEL);
    user.Click(IDC_PSD_STOR_DELETE_ALL);
    EXPECT_EQ(StoryNames(t), "L1");
    user.Click(IDC_PSD_STOR_DELETE_ALL);
    EXPECT_EQ(StoryNames(t), "") << "a one-story tower loses its story";
    EXPECT_EQ(g.GetRecordCount(), 0);
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_DELETE_ALL);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD_STOR_Not_Exist_Story"));
  });
  Run(0, [&](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) {
    AfxClearMessageLog();
    user.Click(IDC_PSD_STOR_DELETE_ALL);
    // Tower2 stands on 2F, which the database keeps: it refuses the deletion, and says why.
    EXPECT_EQ(StoryNames(1).rfind("Base", 0), 0u) << StoryNames(1);
    EXPECT_EQ(LastMessage(), GMakeMsg("IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "2F", "Tower2").c_str());
  });
}

TEST_F(StoryPagePageTest, ATypedTowerNameMakesTheTowerWhichThePageThenShows) {
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    EXPECT_TRUE(page.GetDlgItem(IDC_PSD_STOR_GROUND)->IsWindowVisible());
    user.Type(IDC_PSD_STOR_TOWER, "Annex");
    const UINT annex = mdul->GetKey("Annex");
    ASSERT_NE(annex, 0u);
    EXPECT_EQ(page.GetData().mdulKey, annex);
    EXPECT_EQ(g.GetTowerKey(), annex);
    EXPECT_EQ(g.GetRecordCount(), 0);
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_STOR_GROUND)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_PSD_STOR_START_LEVEL)->IsWindowVisible());
    // Choosing a tower shows it with its start level.
    ASSERT_TRUE(user.Choose(IDC_PSD_STOR_TOWER, "Tower2"));
    EXPECT_EQ(g.GetTowerKey(), 2u);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_START_LEVEL), "13.2");
  });
}

TEST_F(StoryPagePageTest, TheGroundLevelButtonWritesTheBasementRecord) {
  // Two basement stories: B2 below B1.
  T_STOR_D b2;
  b2.name = "B2";
  b2.mdulKey = 1;
  CArray<T_STOR_D> one;
  one.Add(b2);
  ASSERT_TRUE(stor->TR_Insert(one, 2));
  T_GRND_D two;
  two.groundLevel = 4.5;
  two.basementCount = 2;
  // Both basement stories released: a lower count brings the released count with it.
  auto* ctl = db->Table<CClassMctl>();
  T_MCTL_D m;
  ASSERT_TRUE(ctl->Get(m));
  m.releasedBasementStories = 2;
  ASSERT_TRUE(grnd->TR_Add_All(&two, &m));
  Run(0, [&](CCmdPlanStoryDlgStor& page, G&, CUserDriver& user) {
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_REF_STORY), "B1");
    const int undo = db->GetUndoCount();
    AfxQueueDialogScript([&](CDialog& d) {
      CUserDriver gl(&d);
      ASSERT_TRUE(gl.Choose(IDC_GL_STORY, "B2"));
      gl.Type(IDC_GL_LEVEL, "1.5");
      gl.Click(IDC_GL_OK);
    });
    user.Click(IDC_PSD_STOR_GROUND_BTN);
    T_GRND_D g;
    ASSERT_TRUE(grnd->Get(1u, g));
    EXPECT_DOUBLE_EQ(g.groundLevel, 1.5);
    EXPECT_EQ(g.basementCount, 1) << "B2 is the lowest story above the base";
    T_MCTL_D after;
    ASSERT_TRUE(ctl->Get(after));
    EXPECT_EQ(after.releasedBasementStories, 1) << "within the basement count";
    EXPECT_EQ(db->GetUndoCount(), undo + 1) << "one step";
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_REF_STORY), "B2");
  });
}

// Every command of the page whose write the tables refuse (here while the database holds
// every write back) tells it once, in the table's words, and writes nothing; what the user
// typed stays, and the page shows what is stored.
TEST_F(StoryPagePageTest, EveryCommandTheTablesRefuseIsToldOnceAndWritesNothing) {
  using Act = std::function<void(CCmdPlanStoryDlgStor&, G&, CUserDriver&)>;
  const auto click = [](int id) { return [id](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) { user.Click(id); }; };
  struct Case {
    const char* what;
    Act act;
    int asked;  // messages the command shows before it writes (a question)
  };
  const Case cases[] = {
      {"Add", click(IDC_PSD_STOR_ADD), 0},
      {"Append", click(IDC_PSD_STOR_APPEND), 0},
      {"Insert", click(IDC_PSD_STOR_INSERT), 0},
      {"Replace all", click(IDC_PSD_STOR_REPLACE_ALL), 0},
      {"Edit",
       [](CCmdPlanStoryDlgStor&, G& g, CUserDriver& user) {
         ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "RF")}));
         user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 1);
         user.Type(IDC_PSD_STOR_NAME, "N1");
         user.Type(IDC_PSD_STOR_HEIGHT, "3.3");
         user.Click(IDC_PSD_STOR_EDIT);
         user.Check(IDC_PSD_STOR_APPLY_HEIGHT, 0);
       },
       0},
      {"Delete all",
       [](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) {
         AfxQueueMessageBoxAnswer(IDOK);
         user.Click(IDC_PSD_STOR_DELETE_ALL);
       },
       1},
      {"the ground level",
       [](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) {
         AfxQueueDialogScript([](CDialog& d) {
           CUserDriver gl(&d);
           gl.Type(IDC_GL_LEVEL, "1.5");
           gl.Click(IDC_GL_OK);
         });
         user.Click(IDC_PSD_STOR_GROUND_BTN);
       },
       0},
      {"a typed tower", [](CCmdPlanStoryDlgStor&, G&, CUserDriver& user) { user.Type(IDC_PSD_STOR_TOWER, "Annex"); },
       0},
  };
  const std::string notWritten = Text("IDS_CMD_GRID_WRITE_REFUSED");
  Run(0, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver& user) {
    const std::string ground = TextOf(page, IDC_PSD_STOR_GROUND);
    for (const Case& c : cases) {
      Fill(user, "1", "3");
      user.Type(IDC_PSD_STOR_NAME, "N1");
      const std::string stories = StoryNames(1), towers = TowerNames();
      AfxClearMessageLog();
      counter.transactions = 0;
      {
        CWritesRefused held(db);
        c.act(page, g, user);
      }
      EXPECT_EQ(AfxGetMessageCount(), c.asked + 1) << c.what;
      EXPECT_EQ(LastMessage(), notWritten) << c.what;
      EXPECT_EQ(counter.transactions, 0) << c.what;
      EXPECT_EQ(StoryNames(1), stories) << c.what;
      EXPECT_EQ(TowerNames(), towers) << c.what;
      EXPECT_EQ(TextOf(page, IDC_PSD_STOR_NAME), "N1") << c.what << ": what was typed stays";
      EXPECT_EQ(TextOf(page, IDC_PSD_STOR_GROUND), ground) << c.what << ": the ground level stored";
    }
  });
}

// Levels summed from heights a file kept as stored (1.7e308 each: the sum is no number a
// double holds) show as out of range, in every unit system; the levels below them as they are.
TEST_F(StoryPagePageTest, LevelsBeyondAnyNumberShowAsOutOfRange) {
  for (const char* name : {"3F", "4F"}) ASSERT_TRUE(StoreUnchecked("STOR", stor->GetKey(name, 1), "height", "1.7e308"));
  const std::string out = DB_LoadText(IDS_DB_VALUE_OUT_OF_RANGE).str();
  for (const char* units : {"m", "mm"}) {
    ASSERT_TRUE(doc->ChangeUnitSystem("kN", units));
    Run(0, [&](CCmdPlanStoryDlgStor&, G& g, CUserDriver&) {
      EXPECT_EQ(Cell(g, RowOf(g, "3F"), G::COL_LEVEL1), std::string(units) == "m" ? "13.2" : "13200") << units;
      EXPECT_EQ(Cell(g, RowOf(g, "4F"), G::COL_LEVEL2), out) << units;
      EXPECT_EQ(Cell(g, RowOf(g, "RF"), G::COL_LEVEL1), out) << units;
      for (int row = 1; row < (int)g.GetRowCount(); ++row)
        for (int col : {G::COL_HEIGHT, G::COL_LEVEL1, G::COL_LEVEL2}) {
          const std::string cell = Cell(g, row, col);
          EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
          EXPECT_EQ(cell.find("nan"), std::string::npos) << cell;
        }
    });
  }
}

// The page opened on a tower key that names no tower shows the main tower with its
// stories, as its refill after a transaction does; a write elsewhere changes nothing shown.
TEST_F(StoryPagePageTest, ATowerKeyNamingNoTowerOpensOnTheMainTower) {
  T_MDUL_D main;
  ASSERT_TRUE(mdul->Get(1u, main));
  Run(99, [&](CCmdPlanStoryDlgStor& page, G& g, CUserDriver&) {
    EXPECT_EQ(g.GetTowerKey(), 1u);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_TOWER), main.name.str());
    EXPECT_GT(RowOf(g, "5F"), 0);
    const ROWCOL rows = g.GetRowCount();
    T_PLAN_D p;
    p.Initialize();
    p.name = "Elsewhere";
    EXPECT_TRUE(plan->TR_Add(p));  // a write the page follows
    EXPECT_EQ(g.GetTowerKey(), 1u);
    EXPECT_EQ(g.GetRowCount(), rows);
    EXPECT_EQ(TextOf(page, IDC_PSD_STOR_TOWER), main.name.str());
  });
}

TEST_F(StoryPagePageTest, TheFactoryOpensTheStoryPageOnTheTowerGiven) {
  AfxQueueDialogScript([&](CDialog& d) {
    auto& dlg = dynamic_cast<CCmdPlanStoryDlgMain&>(d);
    EXPECT_EQ(dlg.GetTabCtrl().GetShownTab(), 1);
    ASSERT_NE(dlg.GetStoryPage()->GetGrid(), nullptr);
    EXPECT_EQ(dlg.GetStoryPage()->GetGrid()->GetTowerKey(), 2u);
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(ICmdDialog::DoModal("CCmdPlanStoryDlgMain_Story", (void*)2), IDOK);
  // First tab 0: the story page once the model has more than one standard floor.
  AfxQueueDialogScript([&](CDialog& d) {
    EXPECT_EQ(dynamic_cast<CCmdPlanStoryDlgMain&>(d).GetTabCtrl().GetShownTab(), 1);
    d.EndDialog(IDOK);
  });
  CCmdPlanStoryDlgMain dlg(nullptr, 0, 0, 0);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace
