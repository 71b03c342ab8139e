// What every record grid of the module owes its user, one row of the table per grid, on
// the sample model through the cmdhost lines a user's session is made of:
// - a full row pasted into the append row, and over a record row, is stored as pasted;
// - a name the table refuses (one in use, or blanks) is told, and the row shows the
//   stored record again;
// - rows chosen with `rows` are what the window beside the grid shows (where no window
//   shows a row, what the Delete key then takes, also right after a refused edit, which
//   the row keeps to mend).
// A grid without an append row (or without a window beside it) leaves its step out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/CScenarioRunner.h"

namespace {

struct GridCase {
  const char* grid;      // what the failure names
  const char* open;      // the lines that open the window (a modal block is closed after)
  bool modal;
  const char* append;    // "paste ..." of a full row into the append row, then its checks
  const char* over;      // "paste ..." of a full row over a record row, then its checks
  const char* refused;   // a rename the table refuses, the message and the stored row
  const char* chosen;    // `rows` and what the window beside the grid shows
};

const GridCase kGrids[] = {
    {"load cases", "modeless CCMLoadCaseDlg\n", false,
     "paste 14177 3 key:IDS_CMD_GRID__Name \"WX\\tIDS_DBLIB__ADDED__Wind_Load_on_Structure\\twind\"\n"
     "expect field STLD 3 name WX\nexpect field STLD 3 type W\nexpect field STLD 3 desc wind\n"
     "expect field STLD 3 number 3\n",
     "paste 14177 3 key:IDS_CMD_GRID__Name \"WY\\tIDS_DBLIB__ADDED__Earthquake\\tquake\"\n"
     "expect field STLD 3 name WY\nexpect field STLD 3 type E\nexpect field STLD 3 desc quake\n",
     "cell 14177 3 key:IDS_CMD_GRID__Name DL\nexpect message \"IDS_CMD_GRID_NAME_IN_USE DL\"\n"
     "expect cell 14177 3 key:IDS_CMD_GRID__Name WY\nexpect field STLD 3 name WY\n",
     "rows 14177 2\nexpect text 14201 LL\nrows 14177 3\nexpect text 14201 WY\n"},
    {"standard-floor list of the plan page", "modal CCmdPlanStoryDlgMain_Plan 1\n", true, nullptr,
     "paste 14181 5 key:IDS_WG_CMD_IP_PlanNameGrid_NAME "
     "\"Roof9\\tIDS_WG_CMD_IP_MATL_TYPE_Plate\\t2/3/4\\t0\\t0.5\"\n"
     "expect field PLAN 5 name Roof9\nexpect field PLAN 5 slabType 4\nexpect field PLAN 5 stiffFactors[1] 3\n"
     "expect field PLAN 5 useMctlMeshSize 0\nexpect field PLAN 5 meshSize 0.5\n",
     "cell 14181 5 key:IDS_WG_CMD_IP_PlanNameGrid_NAME Podium\n"
     "expect message \"IDS_CMD_GRID_NAME_IN_USE Podium\"\n"
     "expect cell 14181 5 key:IDS_WG_CMD_IP_PlanNameGrid_NAME Roof9\n",
     "rows 14181 3\nexpect text 14156 Podium\nrows 14181 5\nexpect text 14156 Roof9\n"},
    {"stories of the story page", "modal CCmdPlanStoryDlgMain_Story 0\n", true, nullptr,
     "paste IDC_PSD_STOR_GRID 2 key:IDS_WG_CMD__ADDD__Name \"5G\\t3.6\\t19.8\\t23.1\\tTypical1\\t5.5\\t2.5\\t0\"\n"
     "expect field STOR 7 name 5G\nexpect field STOR 7 height 3.6\nexpect field STOR 7 deadLoad 5.5\n"
     "expect field STOR 7 liveLoad 2.5\n",
     "cell IDC_PSD_STOR_GRID 2 key:IDS_WG_CMD__ADDD__Name 4F\nexpect message \"IDS_CMD_GRID_NAME_IN_USE 4F\"\n"
     "expect cell IDC_PSD_STOR_GRID 2 key:IDS_WG_CMD__ADDD__Name 5G\n",
     "rows IDC_PSD_STOR_GRID 4\nexpect text IDC_PSD_STOR_NAME 3F\n"},
    {"towers of the levels page", "modal CCmdPlanStoryDlgMain2 0\n", true, nullptr, nullptr,
     "cell 16374 2 key:IDS_WG_CMD__ADDD__Name Tower1\nexpect message \"IDS_CMD_GRID_NAME_IN_USE Tower1\"\n"
     "expect cell 16374 2 key:IDS_WG_CMD__ADDD__Name Tower2\n",
     nullptr},  // the page's tower tabs, not this grid, choose the stories shown
    // The levels page shows the names of standard floors and stories without editing them.
    {"standard floors of the levels page", "modal CCmdPlanStoryDlgMain2 0\n", true, nullptr,
     "paste 16371 5 key:IDS_WG_CMD__ADDD__Name \"Roof1\\tIDS_WG_CMD_IP_STORYDLG_CBX_Plate\"\n"
     "expect field PLAN 5 slabType 4\nexpect count PLAN 7\n",
     nullptr, nullptr},
    {"stories of the levels page", "modal CCmdPlanStoryDlgMain2 0\n", true, nullptr,
     "paste 16377 1 key:IDS_WG_CMD__ADDD__Name \"RF\\t3.1\\t26.1\\tRoof1\\t6.5\\t0.7\\t0\"\n"
     "expect field STOR 8 height 3.1\nexpect field STOR 8 deadLoad 6.5\nexpect field STOR 8 liveLoad 0.7\n"
     "expect count STOR 12\n",
     nullptr, nullptr},
    {"beam load types", "modal CCmdBeamLoadTypeDlg\n", true,
     "paste 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name \"P1\\t1.5\\t2\\tone\"\n"
     "expect field BLTP 1 name P1\nexpect field BLTP 1 dead 1.5\nexpect field BLTP 1 live 2\n"
     "expect field BLTP 1 desc one\n",
     "paste 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name \"P2\\t3\\t4\\ttwo\"\n"
     "expect field BLTP 1 name P2\nexpect field BLTP 1 dead 3\nexpect field BLTP 1 live 4\n"
     "expect field BLTP 1 desc two\n",
     "cell 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name \"  \"\n"
     "expect message \"IDS_WG_CMD_LOAD_TYPE_GRID_NameIDS_CMD_GRID_ERR_Not_Entered\"\n"
     "expect field BLTP 1 name P2\n",
     nullptr},
    {"named slab loads", "put NAME 3 name=S3 type=301\nmodal CCmdNamedSlabLoadDlg\n", true,
     "paste 14444 3 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name \"S3\\t1.5\\t2\\tone\"\n"
     "expect field NSBL 3 DL 1.5\nexpect field NSBL 3 LL 2\nexpect field NSBL 3 description one\n",
     "paste 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name \"S1\\t7\\t3\\toffice\"\n"
     "expect field NSBL 1 DL 7\nexpect field NSBL 1 LL 3\nexpect field NSBL 1 description office\n",
     "cell 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name S2\n"
     "expect message \"IDS_WG_CMD_LOAD_SL_WARNING_already_exists\"\n"
     "expect cell 14444 1 key:IDS_WG_CMD_LOAD_TYPE_GRID_Name S1\nexpect field NSBL 1 DL 7\n",
     nullptr},
    // One row per member name and standard floor: L1 on Plan1, Basement, Podium (row 3)...
    // Only the Load Type cell takes edits.
    {"member loads",
     "put NAME 1 name=L1 type=201\nput LDTP 1 name=Wall kind=1\nput LDTP 2 name=Parapet kind=1\n"
     "put LDTP 3 name=Roof kind=2\nmodal CMembLoadAssignDlg\ncheck 14458 1\nchoose 14452 #1\n",
     true, nullptr,
     "paste 14444 3 key:IDS_CMD_MEMB_Member_Name \"L1\\tIDS_CMD_MEMB_TYPE_BEAM\\tPodium\\tWall\"\n"
     "expect field MBLD 1 name 1\nexpect field MBLD 1 plan 3\nexpect field MBLD 1 loadType 1\n"
     "paste 14444 3 key:IDS_CMD_MEMB_Member_Name \"L1\\tIDS_CMD_MEMB_TYPE_BEAM\\tPodium\\tParapet\"\n"
     "expect field MBLD 1 loadType 2\nexpect cell 14444 3 key:IDS_CMD_MEMB_Load_Type Parapet\n",
     "paste 14444 3 key:IDS_CMD_MEMB_Load_Type Roof\nexpect message key IDS_CMD_MEMB_Load_Type_Not_Found\n"
     "expect cell 14444 3 key:IDS_CMD_MEMB_Load_Type Parapet\nexpect field MBLD 1 loadType 2\n",
     // An emptied Load Type is told and kept to mend, as an emptied name is; the rows
     // chosen then are what Delete takes.
     "cell 14444 5 key:IDS_CMD_MEMB_Load_Type Wall\nexpect count MBLD 2\n"
     "cell 14444 3 key:IDS_CMD_MEMB_Load_Type \"\"\n"
     "expect message \"IDS_CMD_MEMB_Load_TypeIDS_TB_SPTS__has_not_been_entered_\"\n"
     "expect field MBLD 1 loadType 2\n"
     "rows 14444 3 4\nkey 14444 DELETE\nexpect count MBLD 1\nexpect field MBLD 2 plan 5\n"},
};

TEST(RecordGridContract, PastedRowsAreStoredRefusedNamesShowTheStoredRowChosenRowsAreShown) {
  for (const GridCase& g : kGrids) {
    std::string text = std::string("new sample\n") + g.open;
    for (const char* step : {g.append, g.over, g.refused, g.chosen})
      if (step) text += step;
    if (g.modal) text += "end\n";
    CScenarioRunner runner;
    std::ostringstream out;
    CScenarioStatus s = runner.RunText("grid.scn", text.c_str(), out);
    EXPECT_TRUE(s.IsOk()) << g.grid << "\n" << out.str() << s.GetText().str();
  }
}

}  // namespace
