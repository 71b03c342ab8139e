// The static load case window on the sample (DL key 1, LL key 2): the Type choices, the No
// column, deletes that keep load cases 1 and 2, the current row through an undo, the
// editors, and a refused paste.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CComboBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassStld.h"
#include "loads/CCMLoadCaseDlg.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

namespace {

class LoadCaseDlgTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    stld = Table<CClassStld>();
    for (const char* n : {"WX", "WY", "T1"}) Add(n, "W");
    AfxClearMessageLog();
    dlg = new CCMLoadCaseDlg(nullptr);
    dlg->m_pDBDoc = doc.get();
    ASSERT_TRUE(dlg->Create(IDD_CMD_LOAD_CASE, IDD_CMD_LOAD_CASE));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
  }
  void TearDown() override {
    if (CUserDriver::FindDialog(IDD_CMD_LOAD_CASE)) dlg->DestroyWindow();
    HostDocTest::TearDown();
  }
  void Add(const char* name, const char* type) {
    T_STLD_D r;
    r.name = name;
    r.type = type;
    r.number = 9;
    r.selfWeightFactor = 0.5;
    ASSERT_TRUE(stld->TR_Add(r));
  }
  std::string Cell(ROWCOL row, int col) {
    return dlg->GetGrid().GetValueRowCol(row, dlg->GetGrid().GetColumnNoFor(col)).c_str();
  }
  std::string Names() {
    std::string s;
    for (ROWCOL r = 1; r < dlg->GetGrid().GetRowCount(); ++r) s += (s.empty() ? "" : ",") + Cell(r, CCMLoadCaseGrid::COL_NAME);
    return s;
  }
  std::string Text(int id) {
    CString s;
    dlg->GetDlgItemText(id, s);
    return s.c_str();
  }
  CClassStld* stld = nullptr;
  CCMLoadCaseDlg* dlg = nullptr;
  CUserDriver user;
};

TEST_F(LoadCaseDlgTest, TypeChoices) {
  std::string list = CCMLoadCaseGrid::TypeChoiceList().c_str();
  std::string expected;
  for (const char* k : {"IDS_DBLIB__ADDED__User_Defined_Load", "IDS_DBLIB__ADDED__Dead_Load", "IDS_DBLIB__ADDED__Live_Load",
                        "IDS_DBLIB__ADDED__Roof_Live_Load", "IDS_DBLIB__ADDED__Wind_Load_on_Structure",
                        "IDS_DBLIB__ADDED__Earthquake", "IDS_DBLIB__ADDED__Snow_Load", "IDS_DBLIB__ADDED__Temperature"})
    expected += std::string(CMsgDll::pfuncLoadStr(k, 0)) + "\n";
  EXPECT_EQ(list, expected);
}

// The No column shows the number stored (the added ones hold 9), and a row saved from the
// grid keeps it: a commit of the row as it shows changes nothing. A new row, typed or pasted
// below, and the editors' Add store the place after the last load case; a row waiting to be
// written follows a load case deleted meanwhile.
TEST_F(LoadCaseDlgTest, TheNoColumnShowsTheStoredNumberAndANewRowThePlaceItTakes) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  CWnd* grid = user.FindControl(IDC_LOADCASE_GRID);
  EXPECT_EQ(Names(), "DL,LL,WX,WY,T1");
  const char* shown[] = {"1", "2", "9", "9", "9"};
  for (ROWCOL r = 1; r <= 5; ++r) EXPECT_EQ(Cell(r, CCMLoadCaseGrid::COL_NO), shown[r - 1]) << r;
  const int undo = doc->GetModelDB()->GetUndoCount();
  ASSERT_TRUE(user.Paste(grid, 4, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NO),
                         ("9\tWY\t" + Cell(4, CCMLoadCaseGrid::COL_TYPE) + "\t").c_str()));
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo) << "the row pasted back as it shows";
  ASSERT_TRUE(user.EditCell(grid, 4, g.GetColumnNoFor(CCMLoadCaseGrid::COL_DESC), "y"));
  T_STLD_D r;
  ASSERT_TRUE(stld->Get(stld->GetKey("WY"), r));
  EXPECT_EQ(r.number, 9) << "a description typed keeps the number";
  EXPECT_EQ(r.selfWeightFactor, 0.5);

  // The editors' Add: the sixth load case.
  user.Type(IDC_LOADCASE_NAME, " SN ");
  user.ChooseIndex(user.FindControl(IDC_LOADCASE_TYPE), 6);
  user.Click(IDC_LOADCASE_ADD);
  ASSERT_TRUE(stld->Get(stld->GetKey("SN"), r));
  EXPECT_EQ(r.number, 6);
  EXPECT_EQ(Cell(6, CCMLoadCaseGrid::COL_NO), "6");

  // A new row waits in the append row (its type typed, no name yet) while WX goes: it
  // shows, and then stores, the place it takes then.
  user.EditCell(grid, 7, g.GetColumnNoFor(CCMLoadCaseGrid::COL_TYPE), Cell(6, CCMLoadCaseGrid::COL_TYPE).c_str());
  ASSERT_EQ(stld->GetCount(), 6) << "refused for its empty name";
  EXPECT_EQ(Cell(7, CCMLoadCaseGrid::COL_NO), "7");
  ASSERT_TRUE(stld->TR_Del(stld->GetKey("WX")));
  EXPECT_EQ(Cell(6, CCMLoadCaseGrid::COL_NO), "6") << "the waiting row, one up";
  ASSERT_TRUE(user.EditCell(grid, 6, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME), "EQ"));
  ASSERT_TRUE(stld->Get(stld->GetKey("EQ"), r));
  EXPECT_EQ(r.number, 6);
  // A block pasted below the load cases: the next places on down.
  ASSERT_TRUE(user.Paste(grid, 7, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME),
                         ("A\t" + Cell(6, CCMLoadCaseGrid::COL_TYPE) + "\nB\t" + Cell(6, CCMLoadCaseGrid::COL_TYPE)).c_str()));
  ASSERT_TRUE(stld->Get(stld->GetKey("A"), r));
  EXPECT_EQ(r.number, 7);
  ASSERT_TRUE(stld->Get(stld->GetKey("B"), r));
  EXPECT_EQ(r.number, 8);
}

TEST_F(LoadCaseDlgTest, DeletingRowsOneToThreeKeepsDeadAndLive) {
  dlg->GetGrid().SelectRange(CGXRange().SetRows(1, 3));
  const int before = doc->GetModelDB()->GetUndoCount();
  user.Click(IDC_LOADCASE_DELETE);
  EXPECT_EQ(Names(), "DL,LL,WY,T1");
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), before + 1) << "one transaction";
  // The kept ones are told, after the others are deleted.
  ASSERT_EQ(AfxGetMessageCount(), 1);
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), GMakeMsg("IDS_CMD_LOADCASE_KEPT_s", "DL, LL").c_str());
}

TEST_F(LoadCaseDlgTest, AfterAnUndoTheCellStaysAndTheEditorsFollow) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  g.SetCurrentCell(5, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
  g.CheckCurrentRow();
  EXPECT_EQ(Text(IDC_LOADCASE_NAME), "T1");
  user.Click(IDC_LOADCASE_DELETE);
  EXPECT_EQ(Names(), "DL,LL,WX,WY");
  ROWCOL row = 0, col = 0;
  ASSERT_TRUE(g.GetCurrentCell(row, col));
  EXPECT_EQ(row, 4u) << "clipped to the last row";
  EXPECT_EQ(Text(IDC_LOADCASE_NAME), "WY") << "another load case moved into the row";
  doc->Undo();
  EXPECT_EQ(Names(), "DL,LL,WX,WY,T1");
  ASSERT_TRUE(g.GetCurrentCell(row, col));
  EXPECT_EQ(row, 4u);
}

TEST_F(LoadCaseDlgTest, EditorsAddModifyAndRefuse) {
  user.Type(IDC_LOADCASE_NAME, "SN");
  user.Click(IDC_LOADCASE_ADD);
  EXPECT_EQ(stld->GetKey("SN"), 0u) << "no type chosen: nothing";
  user.ChooseIndex(user.FindControl(IDC_LOADCASE_TYPE), 6);
  user.Type(IDC_LOADCASE_DESC, "snow");
  dlg->GetGrid().SetCurrentCell(1, dlg->GetGrid().GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
  user.Click(IDC_LOADCASE_ADD);
  T_STLD_D r;
  ASSERT_TRUE(stld->Get(stld->GetKey("SN"), r));
  EXPECT_EQ(std::string(r.type.c_str()), "S");
  EXPECT_EQ(Names(), "DL,LL,WX,WY,T1,SN");
  ROWCOL row = 0, col = 0;
  dlg->GetGrid().GetCurrentCell(row, col);
  EXPECT_EQ(row, 6u) << "the new load case's row is current";
  // Modify keeps the number and the self-weight factor.
  dlg->GetGrid().SetCurrentCell(3, col);
  dlg->GetGrid().CheckCurrentRow();
  user.Type(IDC_LOADCASE_NAME, " WXX ");
  user.Click(IDC_LOADCASE_MODIFY);
  ASSERT_TRUE(stld->Get(stld->GetKey("WXX"), r));
  EXPECT_EQ(r.number, 9);
  EXPECT_EQ(r.selfWeightFactor, 0.5);
  EXPECT_EQ(Text(IDC_LOADCASE_NAME), "WXX") << "the name as stored, without the blanks around it";
  // Delete on the append row.
  dlg->GetGrid().SetCurrentCell(dlg->GetGrid().GetRowCount(), col);
  user.Click(IDC_LOADCASE_DELETE);
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_EQ(AfxGetLastMessage()->text, CMsgDll::pfuncLoadStr("IDS_CMD__Error___No_selected_static_load_case_", 0));
}

// What the user typed or chose in the editors and has not written stays through a change
// of the load case shown (a grid edit of its description undone and redone, the same
// record written again elsewhere, the hints the window hears), and Modify writes it;
// another load case shown replaces it.
TEST_F(LoadCaseDlgTest, TheEditorsKeepWhatTheUserGaveThroughChangesOfTheLoadCaseShown) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  const int descCol = g.GetColumnNoFor(CCMLoadCaseGrid::COL_DESC);
  struct Case {
    const char* what;
    std::function<void()> disturb;
  };
  const Case cases[] = {
      {"an undo and a redo", [&] { doc->Undo(), doc->Redo(); }},
      {"the record written again", [&] {
         T_STLD_D r;
         ASSERT_TRUE(stld->Get(stld->GetKey("WX"), r));
         ASSERT_TRUE(stld->TR_Modify(r.key, r));
       }},
      {"hints 0, 1, 3, 7 and 8", [&] {
         for (int hint : {0, 1, 3, 7, 8}) doc->UpdateAllViews(nullptr, hint);
       }},
  };
  for (const Case& c : cases) {
    g.SetCurrentCell(3, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
    g.CheckCurrentRow();
    ASSERT_EQ(Text(IDC_LOADCASE_NAME), "WX") << c.what;
    ASSERT_TRUE(g.UserEditCell(3, descCol, "cell")) << c.what;
    user.Type(IDC_LOADCASE_NAME, "WX2");
    user.ChooseIndex(user.FindControl(IDC_LOADCASE_TYPE), 6);
    user.Type(IDC_LOADCASE_DESC, "typed");
    c.disturb();
    EXPECT_EQ(Text(IDC_LOADCASE_NAME), "WX2") << c.what;
    EXPECT_EQ(Text(IDC_LOADCASE_DESC), "typed") << c.what;
    EXPECT_EQ(((CComboBox*)dlg->GetDlgItem(IDC_LOADCASE_TYPE))->GetCurSel(), 6) << c.what;
    user.Click(IDC_LOADCASE_MODIFY);
    T_STLD_D r;
    ASSERT_TRUE(stld->Get(stld->GetKey("WX2"), r)) << c.what;
    EXPECT_EQ(std::string(r.desc.c_str()), "typed") << c.what;
    EXPECT_EQ(std::string(r.type.c_str()), "S") << c.what;
    // Written: the editors follow the table again.
    ASSERT_TRUE(doc->Undo()) << c.what;
    EXPECT_EQ(Text(IDC_LOADCASE_NAME), "WX") << c.what;
    EXPECT_EQ(Text(IDC_LOADCASE_DESC), "cell") << c.what;
  }
  // Another load case shown replaces what was typed.
  user.Type(IDC_LOADCASE_DESC, "typed");
  g.SetCurrentCell(4, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
  g.CheckCurrentRow();
  EXPECT_EQ(Text(IDC_LOADCASE_NAME), "WY");
  EXPECT_EQ(Text(IDC_LOADCASE_DESC), "");
}

// An Add or Modify the table refuses says why, as the grid says it of a row, writes nothing
// and keeps the editors' texts.
TEST_F(LoadCaseDlgTest, AnAddOrModifyTheTableRefusesSaysWhyAndKeepsTheEditors) {
  const std::string notEntered =
      std::string(CMsgDll::pfuncLoadStr("IDS_CMD_GRID__Name", 0)) + CMsgDll::pfuncLoadStr("IDS_CMD___has_not_been_entered_", 0);
  const struct {
    const char* name;
    int button;
    std::string message;
  } kCases[] = {
      {"LL", IDC_LOADCASE_ADD, GMakeMsg("IDS_CMD_GRID_NAME_IN_USE_s", "LL").str()},
      {"   ", IDC_LOADCASE_ADD, notEntered},
      {"WY", IDC_LOADCASE_MODIFY, GMakeMsg("IDS_CMD_GRID_NAME_IN_USE_s", "WY").str()},
      {"", IDC_LOADCASE_MODIFY, notEntered},
  };
  CCMLoadCaseGrid& g = dlg->GetGrid();
  g.SetCurrentCell(3, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));  // WX
  g.CheckCurrentRow();
  for (const auto& c : kCases) {
    AfxClearMessageLog();
    user.Type(IDC_LOADCASE_NAME, c.name);
    const int undo = db->GetUndoCount();
    user.Click(c.button);
    EXPECT_EQ(LastMessage(), c.message) << c.name;
    EXPECT_EQ(db->GetUndoCount(), undo) << c.name;
    EXPECT_EQ(Names(), "DL,LL,WX,WY,T1") << c.name;
    EXPECT_EQ(Text(IDC_LOADCASE_NAME), c.name) << c.name;
  }
}

// Every editor shows the row's own load case: a type the combo lacks shows no choice and
// the load case's own description, never what the previous row showed.
TEST_F(LoadCaseDlgTest, ATypeTheComboLacksShowsNoTypeAndItsOwnDescription) {
  Add("ODD", "Q");
  T_STLD_D r;
  ASSERT_TRUE(stld->Get(stld->GetKey("ODD"), r));
  r.desc = "mine";
  ASSERT_TRUE(stld->TR_Modify(r.name, r));
  CCMLoadCaseGrid& g = dlg->GetGrid();
  g.SetCurrentCell(1, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
  g.CheckCurrentRow();
  ASSERT_EQ(Text(IDC_LOADCASE_DESC), "Dead load");
  dlg->SetData2Dlg(stld->GetKey("ODD"));
  EXPECT_EQ(Text(IDC_LOADCASE_NAME), "ODD");
  EXPECT_EQ(Text(IDC_LOADCASE_DESC), "mine");
  EXPECT_EQ(static_cast<CComboBox*>(dlg->GetDlgItem(IDC_LOADCASE_TYPE))->GetCurSel(), -1);
}

TEST_F(LoadCaseDlgTest, APasteWithAnEmptyTypeIsToldAndWritesNothing) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  const int count = stld->GetCount();
  user.Paste(user.FindControl(IDC_LOADCASE_GRID), g.GetRowCount(), g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME), "NEW\t\tx");
  EXPECT_EQ(stld->GetCount(), count);
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()),
            std::string(CMsgDll::pfuncLoadStr("IDS_CMD_GRID__Type", 0)) + CMsgDll::pfuncLoadStr("IDS_CMD___has_not_been_entered_", 0));
  user.Paste(user.FindControl(IDC_LOADCASE_GRID), g.GetRowCount(), g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME), "NEW\tno such type\tx");
  EXPECT_EQ(stld->GetCount(), count) << "a Type that names no load type";
}

// A paste whose rows the table refuses together (a name twice, on new rows or on replaced
// ones) adds nothing and says why, once.
TEST_F(LoadCaseDlgTest, APasteWhoseRowsClashOnANameIsToldAndWritesNothing) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  const std::string dead = CMsgDll::pfuncLoadStr("IDS_DBLIB__ADDED__Dead_Load", 0);
  const struct {
    const char* what;
    ROWCOL row;  // 0: the append row
    std::string text;
  } kCases[] = {
      {"two new rows", 0, "NEW\t" + dead + "\tx\nNEW\t" + dead + "\ty"},
      {"two replaced rows", 4, "NEW\t" + dead + "\tx\nNEW\t" + dead + "\ty"},
      {"a replaced row and a new one", 5, "NEW\t" + dead + "\tx\nNEW\t" + dead + "\ty"},
  };
  for (const auto& c : kCases) {
    AfxClearMessageLog();
    const int undo = db->GetUndoCount();
    user.Paste(user.FindControl(IDC_LOADCASE_GRID), c.row ? c.row : g.GetRowCount(),
               g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME), c.text.c_str());
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.what;
    EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_GRID_NAME_IN_USE_s", "NEW").str()) << c.what;
    EXPECT_EQ(db->GetUndoCount(), undo) << c.what;
    EXPECT_EQ(Names(), "DL,LL,WX,WY,T1") << c.what;
  }
}

TEST_F(LoadCaseDlgTest, HintsZeroAndOneHandOnTheUpdateRecordsOtherHintsLeaveTheGrid) {
  CCMLoadCaseGrid& g = dlg->GetGrid();
  T_UPDATE_HINT hint;
  hint.m_nDBID = DB_ID_MODEL;
  for (LPARAM h : {5, 0, 1}) {
    g.SetValueRange(CGXRange(5, g.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME)), "stale");
    static_cast<CDBUpdateConnector*>(dlg)->OnUpdate(nullptr, h, &hint);
    EXPECT_EQ(Cell(5, CCMLoadCaseGrid::COL_NAME), h == 5 ? "stale" : "T1") << "hint " << h;
  }
  EXPECT_EQ(Names(), "DL,LL,WX,WY,T1");
}

}  // namespace
