// The plan and story dialog's plan page and its standard-floor list, through the dialog's
// templates and real transactions of the sample model.
#include <gtest/gtest.h>

#include <string>
#include "afx/CUserDriver.h"
#include "common/CmdGridRows.h"
#include "frame/ICmdDialog.h"
#include "levels/CCmdPlanNameGrid.h"
#include "levels/CCmdPlanStoryDlgMain.h"
#include "levels/CCmdPlanStoryDlgPlan.h"
#include "res/resource.h"
#include "ui/INumberFieldSet.h"
#include "tests/levels/LevelsFixture.h"
#include "tests/common/FieldRefusal.h"

namespace {

using G = CCmdPlanNameGrid;

// Fixture that adds standard floors PA, PB and PC beside the sample model's Plan1. Each has a slab
// type and mesh flag that decide which list cells and page controls the tests expect to be
// enabled. Its helpers find rows by name and drive the dialog through a queued script.
class PlanPageTest : public LevelsTest {
 protected:
  // All three floors go in through one TR_Add. If that assertion fails, gtest skips the test body.
  void SetUp() override {
    LevelsTest::SetUp();
    CArray<T_PLAN_D> recs;
    T_PLAN_D a;  // a plate with its own factors and mesh size
    a.name = "PA";
    a.slabType = 4;
    a.stiffFactors[0] = 1;
    a.stiffFactors[1] = 0.5;
    a.stiffFactors[2] = 0.25;
    a.useMctlMeshSize = 0;
    a.meshSize = 0.5;
    recs.Add(a);
    T_PLAN_D b;  // rigid diaphragm
    b.name = "PB";
    b.slabType = 2;
    recs.Add(b);
    T_PLAN_D c;  // membrane on the model control's mesh, with words the page does not show
    c.name = "PC";
    c.slabType = 3;
    c.useMctlMeshSize = 1;
    c.meshSize = 0.7;
    // Nine significant digits, so the save tests can show that a row or page edit writes the
    // factor back unrounded.
    c.stiffFactors[0] = 0.123456789;
    // reserved[1] and property have no cell or control; the save tests check that they come back
    // unchanged after a save.
    c.reserved[1] = 7;
    c.property = 9;
    recs.Add(c);
    ASSERT_TRUE(plan->TR_Add(recs));
    // Clearing undo and the counter means a test's db->Undo reverts only its own step, and its
    // transaction count starts at zero.
    db->ClearUndo();
    counter.transactions = 0;
  }
  // Runs the dialog on the plan page (first floor key) with the user's actions.
  template <class F>
  INT_PTR Run(UINT key, F actions) {
    // The script gets the dialog that DoModal below shows. An ASSERT inside it returns only from
    // this lambda.
    AfxQueueDialogScript([&](CDialog& d) {
      // A reference dynamic_cast throws std::bad_cast if the queued dialog is of another class.
      auto& dlg = dynamic_cast<CCmdPlanStoryDlgMain&>(d);
      CCmdPlanStoryDlgPlan* page = dlg.GetPlanPage();
      ASSERT_NE(page, nullptr);
      ASSERT_NE(page->GetGrid(), nullptr);
      // The driver is bound to the page, so the control ids that actions type into and click are
      // the page's.
      CUserDriver user(page);
      actions(*page, *page->GetGrid(), user);
      // EndDialog is called only while the dialog still has a window.
      if (d.m_hWnd) d.EndDialog(IDOK);
    });
    // TAB_PLAN opens the plan page, and key is the floor it opens on (see the test that opens on
    // PC and PB).
    CCmdPlanStoryDlgMain dlg(nullptr, CCmdPlanStoryDlgMain::TAB_PLAN, key, 0);
    return dlg.DoModal();
  }
  // Looks the floor up by name. A name not stored fails the expectation with the name attached,
  // and the returned record is as T_PLAN_D's constructor left it.
  T_PLAN_D Plan(const char* name) {
    T_PLAN_D p;
    EXPECT_TRUE(plan->Get(plan->GetKey(name), p)) << name;
    return p;
  }
  // Scans from row 1 up to but not including GetRowCount(), so the last row, the append row, is
  // never matched. Returns -1 when no record row has the name.
  static int RowOf(G& g, const char* name) {
    for (ROWCOL r = 1; r < g.GetRowCount(); ++r)
      if (g.GetValueRowCol(r, g.GetColumnNoFor(G::COL_NAME)) == name) return (int)r;
    return -1;
  }
  // G::COL_* values are logical column indices; GetColumnNoFor turns each into the grid's column
  // number before the cell is read.
  static std::string Cell(G& g, int row, int index) { return g.GetValueRowCol((ROWCOL)row, g.GetColumnNoFor(index)).c_str(); }
  static bool Editable(G& g, int row, int index) { return g.IsCellEditable((ROWCOL)row, g.GetColumnNoFor(index)); }
  static std::string TextOf(CWnd& page, int id) {
    CString s;
    page.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  // Returns EditCell's result. A name with no row reaches EditCell as row -1.
  bool Edit(CUserDriver& user, G& g, const char* name, int index, const char* text) {
    return user.EditCell(&g, RowOf(g, name), (int)g.GetColumnNoFor(index), text);
  }
};

// ---- the list ----------------------------------------------------------------------------------

TEST_F(PlanPageTest, CellsShowFactorsAndMeshAsTheSlabTypeAndFlagAllow) {
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    const int a = RowOf(g, "PA"), b = RowOf(g, "PB"), c = RowOf(g, "PC");
    // The NO cell shows the row number itself.
    EXPECT_EQ(Cell(g, a, G::COL_NO), std::to_string(a));
    EXPECT_EQ(Cell(g, a, G::COL_STIFF), "1/0.5/0.25");
    EXPECT_EQ(Cell(g, a, G::COL_MESH), "0.5");
    EXPECT_TRUE(Editable(g, a, G::COL_STIFF) && Editable(g, a, G::COL_USE_MESH) && Editable(g, a, G::COL_MESH));
    // A rigid diaphragm shows a dash for its factors and locks the factor, flag and mesh cells.
    EXPECT_EQ(Cell(g, b, G::COL_STIFF), "-");
    EXPECT_FALSE(Editable(g, b, G::COL_STIFF) || Editable(g, b, G::COL_USE_MESH) || Editable(g, b, G::COL_MESH));
    // PC's set flag shows a dash in its mesh cell and locks it, while the flag cell itself stays
    // editable.
    EXPECT_EQ(Cell(g, c, G::COL_MESH), "-");
    EXPECT_FALSE(Editable(g, c, G::COL_MESH));
    EXPECT_TRUE(Editable(g, c, G::COL_USE_MESH));
    // Clearing the use flag enables the mesh cell.
    ASSERT_TRUE(Edit(user, g, "PC", G::COL_USE_MESH, "0"));
    EXPECT_TRUE(Editable(g, RowOf(g, "PC"), G::COL_MESH));
  });
}

TEST_F(PlanPageTest, StiffnessTextsAreThreePositiveNumbersOrADash) {
  // Refused cases carry no factors. Accepted ones list what must be stored. An empty field between
  // slashes is skipped, so "1//0.5/0.25" stores 1, 0.5, 0.25. The dash case expects 2/3/4, left by
  // the case before it.
  struct Case {
    const char* text;
    bool ok;
    double f0, f1, f2;
  } cases[] = {
      {"1/0.5", false, 0, 0, 0},       {"1/ /2", false, 0, 0, 0},        {"0/1/1", false, 0, 0, 0},
      {"-1/1/1", false, 0, 0, 0},      {"abc/1/1", false, 0, 0, 0},      {"1e999/1/1", false, 0, 0, 0},
      {"1//0.5/0.25", true, 1, 0.5, 0.25}, {"2/3/4", true, 2, 3, 4},
      {"-", true, 2, 3, 4},  // the stored factors stay
  };
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    for (const Case& k : cases) {
      // Clearing the log makes LastMessage and the message count speak only of this edit.
      AfxClearMessageLog();
      Edit(user, g, "PA", G::COL_STIFF, k.text);
      if (!k.ok) {
        EXPECT_EQ(LastMessage(), Text("IDS_CMD_MEMB_Err_Input_Data")) << k.text;
        // After a refusal the cell is still being edited and the row is pending. Both are undone
        // so that the next case starts from PA's stored row.
        g.CancelEditing();
        g.RevertPendingRow();
        continue;
      }
      EXPECT_EQ(AfxGetMessageCount(), 0) << k.text;
      // Read back from the table, so the check is on what was written, not on the cell's text.
      T_PLAN_D p = Plan("PA");
      EXPECT_DOUBLE_EQ(p.stiffFactors[0], k.f0) << k.text;
      EXPECT_DOUBLE_EQ(p.stiffFactors[1], k.f1) << k.text;
      EXPECT_DOUBLE_EQ(p.stiffFactors[2], k.f2) << k.text;
    }
  });
}

TEST_F(PlanPageTest, TheMeshCellIsASizeInTheCurrentLengthUnit) {
  // With millimetres as the length unit, the stored 0.5 shows as 500 and a typed 250 stores 0.25:
  // a factor of 1000 between cell and record.
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    EXPECT_EQ(Cell(g, RowOf(g, "PA"), G::COL_MESH), "500");
    // The expected refusal is built from the column's own rule and title, so it tracks the rule's
    // wording.
    const std::string refusal =
        g.GetColumnRule(G::COL_MESH).RefusalMessage(g.GetColTitle(G::COL_MESH)).c_str();
    for (const char* text : {"-5", "0", "abc", "1e400"}) {
      SCOPED_TRACE(text);
      AfxClearMessageLog();
      Edit(user, g, "PA", G::COL_MESH, text);
      EXPECT_EQ(LastMessage(), refusal);
      g.CancelEditing();
      g.RevertPendingRow();
      EXPECT_EQ(Plan("PA").meshSize, 0.5);
    }
    // An emptied size is a required cell not entered, in the grid's words.
    AfxClearMessageLog();
    Edit(user, g, "PA", G::COL_MESH, "");
    // The column's title text is followed directly by the not-entered text.
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD_IP_PlanNameGrid_Mesh_Size") + Text("IDS_CMD___has_not_been_entered_"));
    g.CancelEditing();
    g.RevertPendingRow();
    EXPECT_EQ(Plan("PA").meshSize, 0.5);
    ASSERT_TRUE(Edit(user, g, "PA", G::COL_MESH, "250"));
    EXPECT_EQ(Plan("PA").meshSize, 0.25);
  });
}

TEST_F(PlanPageTest, ThePagesFactorAndMeshEditsTakeOnlyNumbersTheirFieldsTake) {
  struct Case {
    int edit;
    const char* text;
  } refused[] = {
      {IDC_PSD_PLAN_FACTOR1, "abc"}, {IDC_PSD_PLAN_FACTOR2, "1e999"}, {IDC_PSD_PLAN_FACTOR3, "0"},
      {IDC_PSD_PLAN_MESH, "-5"},     {IDC_PSD_PLAN_MESH, ""},
  };
  Run(0, [&](CCmdPlanStoryDlgPlan& page, G& g, CUserDriver& user) {
    // Moving the current cell and calling CheckCurrentRow loads PA into the page's fields, so the
    // Edit button targets PA.
    g.SetCurrentCell((ROWCOL)RowOf(g, "PA"), g.GetColumnNoFor(G::COL_NAME));
    g.CheckCurrentRow();
    const T_PLAN_D before = Plan("PA");
    for (const Case& c : refused) {
      SCOPED_TRACE(c.text);
      // Each field's own refusal text, taken before anything is typed into it.
      const std::string refusal = EditRefusal(&page, c.edit);
      AfxClearMessageLog();
      counter.transactions = 0;
      // The shown text is kept so it can be typed back afterwards, and each case then starts from
      // PA's values.
      const std::string shown = TextOf(page, c.edit);
      user.Type(c.edit, c.text);
      user.Click(IDC_PSD_PLAN_EDIT);
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(LastMessage(), refusal);
      // A refused field takes the focus back.
      EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(c.edit));
      EXPECT_EQ(counter.transactions, 0) << "nothing written";
      user.Type(c.edit, shown.c_str());
    }
    // A factor typed is stored as typed; the others and the mesh size as they were.
    user.Type(IDC_PSD_PLAN_FACTOR1, "0.75");
    user.Click(IDC_PSD_PLAN_EDIT);
    const T_PLAN_D a = Plan("PA");
    // Exact equality holds because 0.75 is exactly representable as a double.
    EXPECT_EQ(a.stiffFactors[0], 0.75);
    EXPECT_EQ(a.stiffFactors[1], before.stiffFactors[1]);
    EXPECT_EQ(a.meshSize, before.meshSize);
  });
}

TEST_F(PlanPageTest, ARowIsSavedOverTheStoredFloor) {
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    // A dash in the mesh cell keeps the stored size while the flag is set...
    ASSERT_TRUE(Edit(user, g, "PC", G::COL_NAME, "PC2"));
    T_PLAN_D c = Plan("PC2");
    EXPECT_DOUBLE_EQ(c.meshSize, 0.7);
    EXPECT_DOUBLE_EQ(c.stiffFactors[0], 0.123456789) << "a factor shown with %g is not rounded";
    EXPECT_EQ(c.reserved[1], 7);
    EXPECT_EQ(c.property, 9);
    // ...and gives 1.0 once the flag is clear.
    ASSERT_TRUE(Edit(user, g, "PA", G::COL_MESH, "-"));
    EXPECT_DOUBLE_EQ(Plan("PA").meshSize, 1.0);
    // An empty required cell names its column.
    AfxClearMessageLog();
    // A substring search is used because the message starts with the column's title.
    Edit(user, g, "PA", G::COL_NAME, "");
    EXPECT_NE(LastMessage().find(Text("IDS_CMD___has_not_been_entered_")), std::string::npos) << LastMessage();
    g.CancelEditing();
    g.RevertPendingRow();
  });
}

// A pasted row is applied left to right: the slab type and the flag pasted before them
// enable the factors and the mesh size, which the rigid floor's row had disabled. A cell
// still disabled after the cells before it (the NO cell) is told, not dropped silently.
TEST_F(PlanPageTest, APastedRowEnablesItsOwnLaterCells) {
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    const std::string plate = Text("IDS_WG_CMD_IP_MATL_TYPE_Plate");
    const std::string rigid = Text("IDS_WG_CMD_IP_MATL_TYPE_RIGID_Diaphragm");
    struct Case {
      const char* onto;
      int col;  // the grid column the paste starts in
      std::string row;
      const char* name;
      int slab, use;
      double f0, f1, f2, mesh;
      bool told;  // a cell that stayed disabled is reported
    };
    // Case one: PB is rigid, but the pasted plate type precedes the factors, so 2/3/4 and mesh 0.5
    // are taken silently. Case two: rigid locks PA2's later cells, so 1/0.5/0.25 stay and one
    // message is shown. Case three: the locked NO cell is told once, plate and flag 1 take 1/1/1,
    // and the dash keeps 0.7.
    const Case cases[] = {
        {"PB", G::COL_NAME, "Basement2\t" + plate + "\t2/3/4\t0\t0.5", "Basement2", 4, 0, 2, 3, 4, 0.5, false},
        {"PA", G::COL_NAME, "PA2\t" + rigid + "\t5/5/5\t0\t0.5", "PA2", 2, 0, 1, 0.5, 0.25, 0.5, true},
        {"PC", G::COL_NO, "9\tPC2\t" + plate + "\t1/1/1\t1\t-", "PC2", 4, 1, 1, 1, 1, 0.7, true},
    };
    for (const Case& k : cases) {
      AfxClearMessageLog();
      // Looked up again each time, because earlier pastes renamed rows.
      const int row = RowOf(g, k.onto);
      ASSERT_GT(row, 0) << k.onto;
      ASSERT_TRUE(user.Paste(&g, row, (int)g.GetColumnNoFor(k.col), k.row.c_str())) << k.row;
      T_PLAN_D p = Plan(k.name);
      EXPECT_EQ(p.slabType, k.slab) << k.row;
      EXPECT_EQ(p.useMctlMeshSize, k.use) << k.row;
      EXPECT_DOUBLE_EQ(p.stiffFactors[0], k.f0) << k.row;
      EXPECT_DOUBLE_EQ(p.stiffFactors[1], k.f1) << k.row;
      EXPECT_DOUBLE_EQ(p.stiffFactors[2], k.f2) << k.row;
      EXPECT_DOUBLE_EQ(p.meshSize, k.mesh) << k.row;
      EXPECT_EQ(AfxGetMessageCount(), k.told ? 1 : 0) << k.row << ": " << LastMessage();
    }
  });
}

// A name in use is refused by the table: told, and the row shows the stored name again.
// A name of blanks is refused as an empty one: the same message, the row kept to mend.
// Nothing is written either way.
TEST_F(PlanPageTest, RefusedNamesAreToldAndTheTableKeepsItsName) {
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    struct Case {
      const char* typed;
      std::string message;
      bool storedShown;
    };
    // PB is taken, so the table refuses it and the row shows PA again with nothing pending. Blanks
    // and the empty name are refused by the grid as not entered, and the typed text stays in a
    // pending row.
    const Case cases[] = {
        {"PB", Text("IDS_CMD_GRID_NAME_IN_USE_s"), true},
        {"   ", std::string(g.GetColTitle(G::COL_NAME).c_str()) + Text("IDS_CMD___has_not_been_entered_"), false},
        {"", std::string(g.GetColTitle(G::COL_NAME).c_str()) + Text("IDS_CMD___has_not_been_entered_"), false},
    };
    for (const Case& k : cases) {
      AfxClearMessageLog();
      counter.transactions = 0;
      const int row = RowOf(g, "PA");
      Edit(user, g, "PA", G::COL_NAME, k.typed);
      EXPECT_EQ(counter.transactions, 0) << k.typed;
      // PA is still stored under its old name.
      EXPECT_NE(plan->GetKey("PA"), 0u) << k.typed;
      EXPECT_EQ(Cell(g, row, G::COL_NAME), k.storedShown ? "PA" : k.typed) << k.typed;
      EXPECT_EQ(g.IsRowEditPending(), !k.storedShown) << k.typed;
      ASSERT_EQ(AfxGetMessageCount(), 1) << k.typed;
      // Compares only up to the first '%', because the name-in-use text has a placeholder for the
      // name. The other messages have no '%', so find gives npos and substr compares them whole. A
      // result of 0 means the message starts with that text.
      EXPECT_EQ(LastMessage().find(k.message.substr(0, k.message.find('%'))), 0u) << k.typed << ": " << LastMessage();
      g.CancelEditing();
      g.RevertPendingRow();
    }
  });
}

// Whatever moves the current row by whole rows tells the page, as a press on the row's
// header does: `rows`, a press on a NO cell (which selects the whole row), a right double
// click after the current cell moved without a word.
TEST_F(PlanPageTest, RowSelectionsTellThePage) {
  Run(0, [&](CCmdPlanStoryDlgPlan& page, G& g, CUserDriver& user) {
    // Sends the button message at the cell's centre. A left press is followed by a release near
    // the cell's top-left corner, so the grid sees a whole click.
    auto press = [&](UINT msg, int row, int index) {
      CRect rc;
      ASSERT_TRUE(g.CalcRectFromRowCol((ROWCOL)row, g.GetColumnNoFor(index), rc));
      g.SendMessage(msg, msg == WM_RBUTTONDBLCLK ? MK_RBUTTON : MK_LBUTTON,
                    MAKELPARAM(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2));
      if (msg == WM_LBUTTONDOWN) g.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.left + 1, rc.top + 1));
    };
    for (const char* name : {"PB", "PC", "PA"}) {
      ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, name)}));
      EXPECT_EQ(page.GetCurrentKey(), plan->GetKey(name)) << "rows " << name;
      EXPECT_TRUE(g.IsRowSelected((ROWCOL)RowOf(g, name))) << name;
    }
    // With two rows chosen, the page shows the first one passed, PC.
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "PC"), RowOf(g, "PB")}));
    EXPECT_EQ(page.GetCurrentKey(), plan->GetKey("PC")) << "the first row chosen is current";
    EXPECT_TRUE(g.IsRowSelected((ROWCOL)RowOf(g, "PB")) && g.IsRowSelected((ROWCOL)RowOf(g, "PC")));

    // A left press on PB's NO cell selects that row alone and makes it the page's floor.
    press(WM_LBUTTONDOWN, RowOf(g, "PB"), G::COL_NO);
    EXPECT_EQ(page.GetCurrentKey(), plan->GetKey("PB")) << "NO cell";
    EXPECT_TRUE(g.IsRowSelected((ROWCOL)RowOf(g, "PB")));
    EXPECT_FALSE(g.IsRowSelected((ROWCOL)RowOf(g, "PC"))) << "the press selects its row alone";

    // SetCurrentCell moves the cell to PA without telling the page, which stays on PB.
    g.SetCurrentCell((ROWCOL)RowOf(g, "PA"), g.GetColumnNoFor(G::COL_NAME));
    EXPECT_EQ(page.GetCurrentKey(), plan->GetKey("PB")) << "moved without a word";
    // The right double click lands on PC, yet the page takes PA, the row of the current cell.
    press(WM_RBUTTONDBLCLK, RowOf(g, "PC"), G::COL_NAME);
    EXPECT_EQ(page.GetCurrentKey(), plan->GetKey("PA")) << "right double click";
  });
}

// Rows start as Plan1, PA, PB, PC. Dragging row 3 (PB) onto row 1 gives PB, Plan1, PA, PC in a
// single transaction.
TEST_F(PlanPageTest, DraggingTheThirdFloorOntoTheFirstMovesItFirstInOneTransaction) {
  Run(0, [&](CCmdPlanStoryDlgPlan&, G& g, CUserDriver& user) {
    ASSERT_TRUE(user.SelectGridRows(&g, {3}));
    counter.transactions = 0;
    g.UserDragRows(3, 3, 1);
    EXPECT_EQ(counter.transactions, 1);
    EXPECT_EQ(PlanNames(), "PB,Plan1,PA,PC");
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "PB") << "the list follows";
    // While a cell is being edited nothing moves.
    g.SetCurrentCell(2, g.GetColumnNoFor(G::COL_NAME));
    g.StartEditing();
    AfxClearMessageLog();
    g.UserDragRows(3, 3, 1);
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_"));
    g.CancelEditing();
  });
}

TEST_F(PlanPageTest, CurrentRowNumberAndSelectRowOfKey) {
  Run(0, [&](CCmdPlanStoryDlgPlan& page, G& g, CUserDriver&) {
    // 77 is a sentinel. Each call that returns 0 must leave key untouched.
    UINT key = 77;
    g.ResetCurrentCell();
    EXPECT_EQ(GetCurrentRowNumber(g, &key), 0);
    EXPECT_EQ(key, 77u);
    EXPECT_EQ(g.SelectRowOfKey(plan->GetKey("PA"), G::COL_NAME), 0) << "no current cell";
    // The append row has no record, so it counts as no current row.
    g.SetCurrentCell(g.GetRowCount(), g.GetColumnNoFor(G::COL_NAME));  // the append row
    EXPECT_EQ(GetCurrentRowNumber(g, &key), 0);
    EXPECT_EQ(key, 77u);
    g.SetCurrentCell((ROWCOL)RowOf(g, "PB"), g.GetColumnNoFor(G::COL_SLAB));
    EXPECT_EQ(GetCurrentRowNumber(g, &key), 1);
    EXPECT_EQ(key, plan->GetKey("PB"));
    ROWCOL r = 0, c = 0;
    // An unknown key returns 0 and leaves the current cell on PB.
    EXPECT_EQ(g.SelectRowOfKey(4711, G::COL_NAME), 0);
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ((int)r, RowOf(g, "PB"));
    // A found key returns 1, selects the row, and makes the page load PC.
    EXPECT_EQ(g.SelectRowOfKey(plan->GetKey("PC"), G::COL_NAME), 1);
    EXPECT_EQ(page.GetCurrentKey(), plan->GetKey("PC")) << "the page shows the new row";
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_NAME), "PC");
  });
}

// ---- the page ----------------------------------------------------------------------------------

TEST_F(PlanPageTest, OpensOnTheGivenFloorAndShowsItsControls) {
  Run(plan->GetKey("PC"), [&](CCmdPlanStoryDlgPlan& page, G&, CUserDriver&) {
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_NAME), "PC");
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_PSD_PLAN_USE_MESH));
    // With the flag ticked, the page shows the default size 1, not PC's stored 0.7. Edit still
    // keeps 0.7.
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_MESH), "1") << "the default mesh size while the flag is set";
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_PLAN_MESH)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_PSD_PLAN_FACTOR1)->IsWindowEnabled());
    // The load control stays hidden on this page.
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_PLAN_LOAD)->IsWindowVisible());
  });
  Run(plan->GetKey("PB"), [&](CCmdPlanStoryDlgPlan& page, G&, CUserDriver&) {
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_NAME), "PB");
    // PB's rigid diaphragm disables the factor and flag controls.
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_PLAN_FACTOR1)->IsWindowEnabled()) << "rigid diaphragm";
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_PLAN_USE_MESH)->IsWindowEnabled());
  });
}

TEST_F(PlanPageTest, AddMakesOneFloorOrASeriesInOneStep) {
  Run(0, [&](CCmdPlanStoryDlgPlan& page, G& g, CUserDriver& user) {
    // The blanks around P are dropped. Each suffix number makes one name, so P1, P3 and P5 are
    // added in one transaction.
    user.Type(IDC_PSD_PLAN_NAME, " P ");
    user.Type(IDC_PSD_PLAN_SUFFIX, "1 3 5");
    counter.transactions = 0;
    user.Click(IDC_PSD_PLAN_ADD);
    EXPECT_EQ(counter.transactions, 1);
    EXPECT_EQ(PlanNames(), "Plan1,PA,PB,PC,P1,P3,P5");
    // A successful Add empties the suffix field.
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_SUFFIX), "");
    EXPECT_GT(RowOf(g, "P5"), 0) << "the list is filled again";
    // A single undo removes all three floors, and the list is rebuilt without them.
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(PlanNames(), "Plan1,PA,PB,PC") << "one undo step";
    EXPECT_EQ(RowOf(g, "P1"), -1) << "an undo rebuilds the list";

    // A suffix the parser refuses adds nothing and stays.
    user.Type(IDC_PSD_PLAN_SUFFIX, "1 x");
    // The suffix "1 x" is refused: no floor is added and the text stays for correction.
    AfxClearMessageLog();
    user.Click(IDC_PSD_PLAN_ADD);
    EXPECT_EQ(LastMessage(), Text("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"));
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_SUFFIX), "1 x");
    EXPECT_EQ(PlanNames(), "Plan1,PA,PB,PC");

    // A name another floor has is told and keeps the suffix.
    user.Type(IDC_PSD_PLAN_NAME, "P");
    // These four typings leave the name as PA and the suffix empty, so Add asks for a name that is
    // already stored.
    user.Type(IDC_PSD_PLAN_SUFFIX, "A");  // "PA"
    user.Type(IDC_PSD_PLAN_SUFFIX, "");
    user.Type(IDC_PSD_PLAN_NAME, "PA");
    AfxClearMessageLog();
    user.Click(IDC_PSD_PLAN_ADD);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD_PLAN_NOT_WRITTEN"));
    // The first P3 is added. The second is refused and keeps its suffix, and the undo afterwards
    // removes the first.
    user.Type(IDC_PSD_PLAN_NAME, "P");
    user.Type(IDC_PSD_PLAN_SUFFIX, "3");
    user.Click(IDC_PSD_PLAN_ADD);
    user.Type(IDC_PSD_PLAN_SUFFIX, "3");
    user.Click(IDC_PSD_PLAN_ADD);  // P3 again
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_SUFFIX), "3") << "a refused series keeps its suffix";
    ASSERT_TRUE(db->Undo());

    // Rigid diaphragm: the groups are disabled and Add stores the defaults.
    user.Type(IDC_PSD_PLAN_NAME, "R");
    // Choosing rigid diaphragm disables the factor group. Add then stores T_PLAN_D::Initialize's
    // factor and mesh defaults, not the page's values.
    user.Type(IDC_PSD_PLAN_SUFFIX, "2");
    user.Choose(IDC_PSD_PLAN_SLAB, Text("IDS_WG_CMD_IP_STORYDLG_CBX_Rigid_Diaphragm").c_str());
    EXPECT_FALSE(page.GetDlgItem(IDC_PSD_PLAN_FACTOR1)->IsWindowEnabled());
    user.Click(IDC_PSD_PLAN_ADD);
    T_PLAN_D r = Plan("R2"), fresh;
    fresh.Initialize();
    EXPECT_EQ(r.slabType, 2);
    EXPECT_DOUBLE_EQ(r.stiffFactors[1], fresh.stiffFactors[1]);
    EXPECT_DOUBLE_EQ(r.meshSize, fresh.meshSize);
  });
}

TEST_F(PlanPageTest, EditWritesOverTheStoredFloorAndDeleteNeedsARecordRow) {
  Run(0, [&](CCmdPlanStoryDlgPlan& page, G& g, CUserDriver& user) {
    // Edit without a current record row writes nothing and says so.
    g.ResetCurrentCell();
    // The current cell was reset, so Edit has no record row, writes nothing, and reports it.
    user.Type(IDC_PSD_PLAN_NAME, "X");
    AfxClearMessageLog();
    user.Click(IDC_PSD_PLAN_EDIT);
    EXPECT_EQ(counter.transactions, 0);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD__Error___No_selected_Plan_Name_"));

    // Loads PC into the page before renaming it through the name field.
    g.SetCurrentCell((ROWCOL)RowOf(g, "PC"), g.GetColumnNoFor(G::COL_NAME));
    g.CheckCurrentRow();
    ASSERT_EQ(TextOf(page, IDC_PSD_PLAN_NAME), "PC");
    user.Type(IDC_PSD_PLAN_NAME, "PC9");
    user.Click(IDC_PSD_PLAN_EDIT);
    T_PLAN_D c = Plan("PC9");
    EXPECT_EQ(c.reserved[1], 7) << "the words the page does not show stay";
    EXPECT_EQ(c.property, 9);
    EXPECT_DOUBLE_EQ(c.meshSize, 0.7) << "the mesh size stays while the use check is ticked";
    EXPECT_DOUBLE_EQ(c.stiffFactors[0], 0.123456789) << "a factor left as shown is not rounded";
    EXPECT_GT(RowOf(g, "PC9"), 0);

    AfxClearMessageLog();
    // Edit refuses this name and suffix with the not-written message and leaves the suffix in
    // place.
    user.Type(IDC_PSD_PLAN_NAME, "PA");
    user.Type(IDC_PSD_PLAN_SUFFIX, "4");
    user.Click(IDC_PSD_PLAN_EDIT);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD_PLAN_NOT_WRITTEN"));
    EXPECT_EQ(TextOf(page, IDC_PSD_PLAN_SUFFIX), "4");

    // Delete: no record row is told; a selected row goes.
    g.ResetCurrentCell();
    // With neither a current cell nor a selection, Delete reports it. After PB's row is selected,
    // the record and its row are both removed.
    g.ClearSelection();
    AfxClearMessageLog();
    user.Click(IDC_PSD_PLAN_DELETE);
    EXPECT_EQ(LastMessage(), Text("IDS_CMD__Error___No_selected_Plan_Name_"));
    ASSERT_TRUE(user.SelectGridRows(&g, {RowOf(g, "PB")}));
    user.Click(IDC_PSD_PLAN_DELETE);
    EXPECT_EQ(plan->GetKey("PB"), 0u);
    EXPECT_EQ(RowOf(g, "PB"), -1);
  });
}

}  // namespace
