// The levels dialog through the factory ("CCmdPlanStoryDlgMain2"), acted on as a user would:
// first tab, applying the story materials when their tab is left or on Close, a refused
// apply, the material button, refreshes of the material page, and the end of tracing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/AfxWinDefs.h"
#include "afx/CUserDriver.h"
#include "db/CClassPlan.h"
#include "frame/ICmdDialog.h"
#include "ui/GMsg.h"
#include "levels/CCmdPlanStoryDlgGeneral2.h"
#include "levels/CCmdPlanStoryDlgMain2.h"
#include "levels/CCmdStorGrid.h"
#include "levels/CCmdPlanStoryDlgStorMatl2.h"
#include "levels/CCmdStorMatlGrid.h"
#include "tests/levels/StorMatlFixture.h"

namespace {

// These are the control ids handed to CUserDriver: IDC_MAIN_TAB selects the dialog's own tabs and
// IDC_CLOSE is clicked to close with IDOK.
enum { IDC_MAIN_TAB = 14118, IDC_MATL_BTN = 16362, IDC_CLOSE = 14442, IDC_TOWER_TABS = 16391 };
// These are paths given to FindControl to reach the material grid and the tower tab control on the
// material page.
const char* const kMatlGrid = "16260:16377";
const char* const kTowerTabs = "16260:16391";

// Runs a code of the test inside the next transaction's notification, when armed.
class CInsideNotification : public DB_CUpdateListener {
 public:
  // The test sets this. While it is empty, OnUpdate does nothing.
  std::function<void()> action;
  void OnUpdate(CView*, LPARAM, CObject*) override {
    if (!action) return;
    // The action is moved out and cleared before it runs, so it fires once. Any notification
    // raised while it runs finds it empty.
    auto a = std::move(action);
    action = nullptr;
    a();
  }
};

class LevelsDlgTest : public StorMatlTest {
 protected:
  // Opens the dialog with the parameter and hands it to script; the dialog's result.
  int Run(UINT param, std::function<void(CCmdPlanStoryDlgMain2&, CUserDriver&)> script) {
    // The script is queued before DoModal. The queued callback receives the opened dialog as a
    // CDialog and casts it to the main dialog type.
    AfxQueueDialogScript([script](CDialog& dlg) {
      CUserDriver user(&dlg);
      script(static_cast<CCmdPlanStoryDlgMain2&>(dlg), user);
    });
    // The dialog is made by name through the factory, and the tab parameter travels as a
    // pointer-sized value.
    return ICmdDialog::DoModal("CCmdPlanStoryDlgMain2", (void*)(uintptr_t)param);
  }
  static CCmdPlanStoryDlgStorMatl2* MaterialPage(CCmdPlanStoryDlgMain2& dlg) {
    // dynamic_cast gives null if the TAB_MATERIALS tab is not a material page, which is why
    // callers check for null.
    return dynamic_cast<CCmdPlanStoryDlgStorMatl2*>(dlg.GetTabCtrl().GetTab(CCmdPlanStoryDlgMain2::TAB_MATERIALS));
  }
  static CCmdStorMatlGrid* Grid(CCmdPlanStoryDlgMain2& dlg) {
    CCmdPlanStoryDlgStorMatl2* p = MaterialPage(dlg);
    // Null when the page is missing, so tests can assert the grid is non-null before using it.
    return p ? p->GetGrid() : nullptr;
  }
};

TEST_F(LevelsDlgTest, BothNamesOpenTheDialogOnTheTabTheParameterNames) {
  // Two parameters lead to each tab: 0 and 1 give tab 0, and 2 and 3 give tab 1.
  struct Case {
    UINT param;
    int tab;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {0xFFFFFFFFu, 1}};  // past the last tab: the last
  for (const Case& k : cases) {
    // -2 matches no tab index, so if the script never runs the check fails.
    int shown = -2;
    EXPECT_EQ(Run(k.param,
                  [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                    shown = dlg.GetTabCtrl().GetShownTab();
                    user.Key(0, VK_ESCAPE);
                  }),
              IDCANCEL);
    EXPECT_EQ(shown, k.tab) << k.param;
  }
  EXPECT_EQ(counter.transactions, 0) << "Escape applies nothing";
  // The stories have no materials yet: the cells show none, and Close finds nothing to
  // write.
  for (int i = 0; i < 2; ++i) {
    // Opens the dialog under its other factory name on parameter 2, twice, clicking Close each
    // time. One script is queued for each DoModal.
    AfxQueueDialogScript([](CDialog& dlg) { CUserDriver(&dlg).Click(IDC_CLOSE); });
    EXPECT_EQ(ICmdDialog::DoModal("CCmdPlanStoryDlgMain", (void*)2), IDOK);
  }
  EXPECT_EQ(counter.transactions, 0);
  // A key of 0 means no material is stored; the later tests check it the same way.
  EXPECT_EQ(Story(stor->GetKey("1F", CClassMdul::MAIN_TOWER)).beamMatlKey, 0u);
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(LevelsDlgTest, LeavingTheMaterialTabAfterAnEditWritesOneTransaction) {
  const UINT story2F = stor->GetKey("2F", CClassMdul::MAIN_TOWER);
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  ASSERT_NE(Grid(dlg), nullptr);
                  // Rows run from the top story down from row 2, so row 3, column 3 is 2F's beam
                  // material, as the check after the tab switch confirms.
                  EXPECT_EQ(user.EditCell(user.FindControl(kMatlGrid), 3, 3, "C40"), 1);
                  EXPECT_EQ(counter.transactions, 0) << "edits stay in the grid";
                  // Leaving the material tab applies the pending edits as exactly one transaction
                  // and shows tab 0.
                  EXPECT_EQ(user.SelectTab(IDC_MAIN_TAB, 0), 1);
                  EXPECT_EQ(counter.transactions, 1);
                  EXPECT_EQ(Story(story2F).beamMatlKey, c40);
                  EXPECT_EQ(dlg.GetTabCtrl().GetShownTab(), 0);
                  // Back and forth without an edit: nothing written.
                  user.SelectTab(IDC_MAIN_TAB, 1);
                  user.SelectTab(IDC_MAIN_TAB, 0);
                  EXPECT_EQ(counter.transactions, 1);
                  user.Key(0, VK_ESCAPE);
                }),
            IDCANCEL);
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(LevelsDlgTest, CloseAppliesTheMaterialsAndCancelDoesNot) {
  const UINT story3F = stor->GetKey("3F", CClassMdul::MAIN_TOWER);
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2&, CUserDriver& user) {
                  // Row 2, column 7 is 3F's steel material. Escape discards the edit, so the
                  // stored key stays 0.
                  user.EditCell(user.FindControl(kMatlGrid), 2, 7, "Q355");
                  user.Key(0, VK_ESCAPE);
                }),
            IDCANCEL);
  EXPECT_EQ(Story(story3F).steelMatlKey, 0u);
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2&, CUserDriver& user) {
                  user.EditCell(user.FindControl(kMatlGrid), 2, 7, "Q355");
                  // Close applies the same edit and returns IDOK. The count ends at 1 because the
                  // Escape run wrote nothing.
                  user.Click(IDC_CLOSE);
                }),
            IDOK);
  EXPECT_EQ(Story(story3F).steelMatlKey, q355);
  EXPECT_EQ(counter.transactions, 1);
}

TEST_F(LevelsDlgTest, RefusedMaterialsAreReportedAndKeepTheUserOnTheTab) {
  CInsideNotification inside;
  // Connected to the model database so that its OnUpdate runs during the plan write below.
  inside.ConnectDB(doc->GetModelDB());
  CClassPlan* plan = doc->GetModelDB()->Table<CClassPlan>();
  const UINT story1F = stor->GetKey("1F", CClassMdul::MAIN_TOWER);
  // A write of another table; the user's actions run while the database notifies, when
  // the story table refuses every write.
  auto whileNotifying = [&](std::function<void()> act) {
    inside.action = std::move(act);
    T_PLAN_D p;
    // Renames plan 1 by appending "x". TR_Modify gets the name from before the change along with
    // the changed record, and that write raises the notification that runs the action.
    ASSERT_TRUE(plan->Get(1, p));
    CString old = p.name;
    p.name += "x";
    ASSERT_TRUE(plan->TR_Modify(old, p));
  };
  // -1 marks values the script has not yet read.
  int running = -1, shown = -1;
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  // Row 4, column 1 is 1F's column material, which is checked after the dialog
                  // ends.
                  user.EditCell(user.FindControl(kMatlGrid), 4, 1, "C40");
                  // The apply triggered by leaving the tab is refused, so the message is shown and
                  // tab 1 stays shown.
                  whileNotifying([&] { user.SelectTab(IDC_MAIN_TAB, 0); });
                  EXPECT_EQ(LastMessage(), Text("IDS_CMD_STORY_MATL_APPLY_REFUSED"));
                  EXPECT_EQ(dlg.GetTabCtrl().GetShownTab(), 1) << "the tab stays";
                  // Clears the log so that the next LastMessage check sees only the next refusal.
                  AfxClearMessageLog();
                  // A tower tab switch also applies first. When that apply is refused, both the
                  // page and the grid stay on the main tower.
                  whileNotifying([&] { user.SelectTab(user.FindControl(kTowerTabs), 1); });
                  EXPECT_EQ(LastMessage(), Text("IDS_CMD_STORY_MATL_APPLY_REFUSED"));
                  EXPECT_EQ(MaterialPage(dlg)->GetSelectedTower(), CClassMdul::MAIN_TOWER) << "the tower tab stays";
                  EXPECT_EQ(Grid(dlg)->GetTower(), CClassMdul::MAIN_TOWER);
                  AfxClearMessageLog();
                  // A refused Close must leave the dialog running. running and shown are captured
                  // here and checked after DoModal returns.
                  whileNotifying([&] { user.Click(IDC_CLOSE); });
                  EXPECT_EQ(LastMessage(), Text("IDS_CMD_STORY_MATL_APPLY_REFUSED"));
                  running = dlg.IsModalRunning();
                  shown = dlg.GetTabCtrl().GetShownTab();
                  EXPECT_EQ(Grid(dlg)->GetValueRowCol(4, 1), CString("C40")) << "the edit is kept";
                  // Outside the notification the write goes through, Close returns IDOK, and 1F's
                  // column material becomes c40.
                  user.Click(IDC_CLOSE);  // now it can be written
                }),
            IDOK);
  EXPECT_EQ(running, 1) << "Close did not end the dialog";
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Story(story1F).colmMatlKey, c40);
  // Disconnects before inside is destroyed at the end of the test.
  inside.DisconnectDB();
}

TEST_F(LevelsDlgTest, TowerTabsApplyTheTowerLeftAndShowTheNext) {
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  CCmdPlanStoryDlgStorMatl2* page = MaterialPage(dlg);
                  ASSERT_NE(page, nullptr);
                  // The fixture's model has two towers, and tab 1 is named East.
                  ASSERT_EQ(page->GetTowerTabs().GetItemCount(), 2);
                  EXPECT_EQ(page->GetTowerTabs().GetItemText(1), CString("East"));
                  // Row 2, column 2 is the main tower's 3F wall material, which is checked after
                  // Close.
                  user.EditCell(user.FindControl(kMatlGrid), 2, 2, "C40");
                  // Switching the tower tab writes the main tower's edit as one transaction, then
                  // shows East, whose top row 2 is E2F.
                  EXPECT_EQ(user.SelectTab(user.FindControl(kTowerTabs), 1), 1);
                  EXPECT_EQ(counter.transactions, 1);
                  EXPECT_EQ(Grid(dlg)->GetTower(), east);
                  EXPECT_EQ(Grid(dlg)->GetValueRowCol(2, 0), CString("E2F"));
                  // A material added meanwhile (the property sheet) re-shows the tower of
                  // the selected tab with the new choice.
                  AddMatl("C60", "C");
                  EXPECT_EQ(Grid(dlg)->GetTower(), east);
                  // Row 3, column 1 of East is E1F's column material. C60 can be chosen only
                  // because the refresh picked up the new material.
                  user.EditCell(user.FindControl(kMatlGrid), 3, 1, "C60");
                  user.Click(IDC_CLOSE);
                }),
            IDOK);
  EXPECT_EQ(Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER)).wallMatlKey, c40);
  EXPECT_EQ(Story(stor->GetKey("E1F", east)).colmMatlKey, matl->GetKey("C60"));
}

TEST_F(LevelsDlgTest, TheMaterialPageFollowsStoriesAndTowersMadeElsewhere) {
  EXPECT_EQ(Run(2,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  CCmdPlanStoryDlgStorMatl2* page = MaterialPage(dlg);
                  T_STOR_D s;
                  s.name = "4F";
                  s.mdulKey = CClassMdul::MAIN_TOWER;
                  // A story added while the dialog is open becomes the top row 2, which moves 3F
                  // down to row 3.
                  ASSERT_TRUE(stor->TR_Add(s));
                  EXPECT_EQ(Grid(dlg)->GetValueRowCol(2, 0), CString("4F"));
                  T_MDUL_D t;
                  t.name = "West";
                  // A third tower adds a tab but does not change which tower is selected.
                  ASSERT_TRUE(mdul->TR_Add(t));
                  ASSERT_EQ(page->GetTowerTabs().GetItemCount(), 3);
                  EXPECT_EQ(page->GetSelectedTower(), CClassMdul::MAIN_TOWER);
                  // With the rows matching the stories, an apply writes the right story.
                  user.EditCell(user.FindControl(kMatlGrid), 3, 1, "C40");
                  user.Click(IDC_CLOSE);
                }),
            IDOK);
  EXPECT_EQ(Story(stor->GetKey("3F", CClassMdul::MAIN_TOWER)).colmMatlKey, c40);
  EXPECT_EQ(Story(stor->GetKey("4F", CClassMdul::MAIN_TOWER)).colmMatlKey, 0u) << "shown as none, kept none";
}

// A refresh of the material page (a material, story or tower written elsewhere) keeps the
// materials the user chose and has not applied, under the material's name now; a chosen
// material that is gone, or no longer of its column's type, leaves the stored one in its
// cell and the page says so, one line a cell.
TEST_F(LevelsDlgTest, ARefreshKeepsTheMaterialsChosenAndNotApplied) {
  const UINT story3F = stor->GetKey("3F", CClassMdul::MAIN_TOWER);
  // This is the expected line for a lost choice: the story, the two column labels, then the chosen
  // name C40.
  const std::string lost3F = std::string("3F, ") + Text("IDS_WG_CMD_STORY_MATL_RC") + " " +
                             Text("IDS_WG_CMD_STORY_MATL_COLM") + ": C40";
  // Rewrites the c40 record's name and type under the same key. Changing the type from "C" to "S"
  // takes it out of the concrete column's type.
  auto modifyC40 = [this](const char* name, const char* type) {
    T_MATL_D m;
    ASSERT_TRUE(matl->Get(c40, m));
    m.name = name;
    m.type = type;
    ASSERT_TRUE(matl->TR_Modify(c40, m));
  };
  // Each case sets 3F's column to C40, makes one change elsewhere, then checks the cell, the
  // message log and, after Close, the stored material.
  struct Case {
    const char* what;
    std::function<void()> elsewhere;
    const char* shows;   // 3F's concrete column cell then
    bool told;           // the choice is gone: IDS_CMD_STORY_MATL_CHOICE_GONE_s
    const char* stored;  // 3F's column material after Close
  } cases[] = {
      {"a material added", [&] { AddMatl("C50", "C"); }, "C40", false, "C40"},
      {"the chosen material renamed", [&] { modifyC40("C45", "C"); }, "C45", false, "C45"},
      {"the chosen material deleted", [&] { ASSERT_TRUE(matl->TR_Del(c40)); }, "", true, ""},
      {"the chosen material made steel", [&] { modifyC40("C40", "S"); }, "", true, ""},
      {"a story added on top",
       [&] {
         T_STOR_D s;
         s.name = "4F";
         s.mdulKey = CClassMdul::MAIN_TOWER;
         ASSERT_TRUE(stor->TR_Add(s));
       },
       "C40", false, "C40"},
      {"another story's material written",
       [&] {
         T_STOR_D s = Story(stor->GetKey("2F", CClassMdul::MAIN_TOWER));
         s.wallMatlKey = c30;
         WriteMaterials(s);
       },
       "C40", false, "C40"},
      {"a tower added", [&] {
         T_MDUL_D t;
         t.name = "West";
         ASSERT_TRUE(mdul->TR_Add(t));
       }, "C40", false, "C40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case so that the undo loop undoes only this case's transactions.
    counter.transactions = 0;
    EXPECT_EQ(Run(2,
                  [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                    CCmdStorMatlGrid* g = Grid(dlg);
                    ASSERT_NE(g, nullptr);
                    // Looks up 3F by name from row 2 down, because an added story moves rows.
                    // Returns 0 if 3F is not found.
                    auto row3F = [g] {
                      for (ROWCOL r = 2; r <= g->GetRowCount(); ++r)
                        if (g->GetValueRowCol(r, 0) == "3F") return r;
                      return (ROWCOL)0;
                    };
                    ASSERT_EQ(user.EditCell(g, (int)row3F(), 1, "C40"), 1);
                    // Cleared after the edit so that only messages from the refresh are checked.
                    AfxClearMessageLog();
                    c.elsewhere();
                    EXPECT_EQ(g->GetValueRowCol(row3F(), 1), CString(c.shows));
                    if (c.told) {
                      // When the choice is deleted or made steel, the cell shows the stored
                      // material, which is none here, and the message names the lost choice.
                      EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_STORY_MATL_CHOICE_GONE_s", lost3F.c_str()).str());
                    } else {
                      EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
                    }
                    user.Click(IDC_CLOSE);
                  }),
              IDOK);
    // The comparison looks the material up by name, so the renamed case expects the key of C45.
    EXPECT_EQ(Story(story3F).colmMatlKey, matl->GetKey(c.stored));
    // Back to the fixture's model for the next case.
    for (int n = counter.transactions; n > 0; --n) ASSERT_TRUE(db->Undo());
  }
}

TEST_F(LevelsDlgTest, CloseOnTheLevelsPageEndsThePendingCellEditFirst) {
  const UINT story3F = stor->GetKey("3F", CClassMdul::MAIN_TOWER);
  EXPECT_EQ(Run(0,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  // Tab 0 is the levels page with the story grid.
                  auto* levels = dynamic_cast<CCmdPlanStoryDlgGeneral2*>(dlg.GetTabCtrl().GetTab(0));
                  ASSERT_NE(levels, nullptr);
                  CCmdStorGrid* g = levels->GetStorGrid();
                  ASSERT_NE(g, nullptr);
                  // Finds the height column by its header text. The ASSERT_GT check requires a
                  // column index above 0.
                  int col = g->UserFindColumn(Text("IDS_WG_CMD__ADDD__Height").c_str());
                  ASSERT_GT(col, 0);
                  ROWCOL row = 0;
                  // Picks the row whose key is 3F's, searching every row from row 1.
                  for (ROWCOL r = 1; r <= g->GetRowCount(); ++r)
                    if (g->GetRowKey(r) == story3F) row = r;
                  ASSERT_GT(row, 0u);
                  // A typed height still in the cell's edit when Close is clicked.
                  g->SetCurrentCell(row, (ROWCOL)col);
                  ASSERT_TRUE(g->StartEditing());
                  g->SetEditText("4.2");
                  user.Click(IDC_CLOSE);
                }),
            IDOK);
  EXPECT_DOUBLE_EQ(Story(story3F).height, 4.2);
}

TEST_F(LevelsDlgTest, MaterialButtonShowsNothingWhileThePropertySheetIsNotBuilt) {
  int running = -1;
  EXPECT_EQ(Run(0,
                [&](CCmdPlanStoryDlgMain2& dlg, CUserDriver& user) {
                  // The material button is reached by its control path. The click succeeds, the
                  // dialog keeps running, and no message is logged.
                  EXPECT_EQ(user.Click(user.FindControl("16258:16362")), 1);
                  running = dlg.IsModalRunning();
                  user.Click(IDC_CLOSE);
                }),
            IDOK);
  EXPECT_EQ(running, 1);
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(LevelsDlgTest, EndingTheDialogEndsTracingOfItsOwnCheckModesOnly) {
  CUIntArray flagged;
  flagged.Add(stor->GetKey("2F", CClassMdul::MAIN_TOWER));
  // For each mode, tracing starts with 2F flagged and the dialog is opened and escaped. Tracing
  // must have stopped exactly for the modes IsOwnCheckMode accepts.
  for (int mode : {16, 17, 18, 19, 27, 28, 29, 40, 41, 46}) {
    doc->StartTracerMode(mode, flagged);
    Run(2, [](CCmdPlanStoryDlgMain2&, CUserDriver& user) { user.Key(0, VK_ESCAPE); });
    EXPECT_EQ(!doc->IsTracerMode(), CCmdPlanStoryDlgMain2::IsOwnCheckMode(mode)) << mode;
    // Ends any tracing still on, so each mode starts with no tracing.
    doc->EndTracerMode();
  }
  // Pins one mode of each kind, so the loop cannot pass with IsOwnCheckMode giving the same answer
  // for every mode.
  EXPECT_TRUE(CCmdPlanStoryDlgMain2::IsOwnCheckMode(18));
  EXPECT_FALSE(CCmdPlanStoryDlgMain2::IsOwnCheckMode(17));
}

}  // namespace
