// What every window with pending input owes its user, one row of the table per window, on
// the sample model in tonf and m: what the user chose or typed and has not committed goes
// through each of the changes around the window - a write elsewhere, an undo of it with and
// without its redo, a unit switch one way and there and back, a renumber of the chosen
// record with a copy taking its freed number, a delete of the chosen record undone, redone
// and undone again - and the window still shows it and its commit stores it (a typed
// quantity as the quantity typed, a choice as the record chosen, by its new number after a
// renumber).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/CScenarioRunner.h"

namespace {

// C40 (material 3) renumbered to 9, and a copy of it taking number 3.
#define C40_TO_9_COPY_TO_3                                                                                        \
  "renumber MATL 3 9\n"                                                                                           \
  "put MATL 3 name=C40b type=C matl1.code=GB50010 matl1.grade=C40 matl1.anal.elastic=32500000 "                \
  "matl1.anal.poisson=0.2 matl1.anal.thermal=1e-05 matl1.anal.unitWeight=25 matl1.anal.fck=26800 "             \
  "matl1.anal.ftk=2390 matl1.anal.fc=19100 matl1.anal.ft=1710 rebarCode=GB50010 mainBarGrade=HRB400 "          \
  "stirrupGrade=HRB400 concStrength=19100 mainBarStrength=360000 stirrupStrength=360000 damping=0.05\n"

// The floors picker of the creation options, every floor picked (or those picked kept),
// and the floors the panel then shows.
#define PICK_FLOORS "modal *\nclick IDC_PLAN_SELECT_ALL_RIGHT\nclick IDOK\nend\nclick 17356\n"
// Reopens the floors picker and confirms it untouched, so the floors picked before are kept; the
// creation-options row puts it between two PICKED checks to see the panel show the same floors
// before and after.
#define KEEP_FLOORS "modal *\nclick IDOK\nend\nclick 17356\n"
// The last floor, P8, is the one the creation-options row adds with its own open lines.
#define PICKED "expect text 17187 Plan1,Basement,Podium,Typical1,Roof1,Typical2,Roof2,P8\n"

// C300x600 (section 2) renumbered to 9, and another taking number 2.
#define C300X600_2_TO_9_COPY_TO_2 \
  "renumber SECT 2 9\n"          \
  "put SECT 2 strName=C300x600b iType=1 iMatlType=1 Part1.iDataKind=1 Part1.strShape=SB "      \
  "Part1.BaseA.dSize[0]=0.3 Part1.BaseA.dSize[1]=0.6\n"

// The composite material C40/Q355 (6) renumbered to 9, and another taking number 6.
#define SRC_6_TO_9_COPY_TO_6                                                                                \
  "renumber MATL 6 9\n"                                                                                     \
  "put MATL 6 name=C40/Q355b type=SRC matl1.code=GB50017 matl1.grade=Q355 matl1.anal.elastic=206000000 "   \
  "matl1.anal.poisson=0.3 matl1.anal.thermal=1.2e-05 matl1.anal.unitWeight=78.5 matl1.anal.fak=355000 "    \
  "matl1.anal.fa=305000 matl2.code=GB50010 matl2.grade=C40 matl2.anal.elastic=32500000 matl2.anal.poisson=0.2 " \
  "matl2.anal.thermal=1e-05 matl2.anal.unitWeight=25 matl2.anal.fck=26800 matl2.anal.ftk=2390 "           \
  "matl2.anal.fc=19100 matl2.anal.ft=1710 concStrength=19100 steelStrength=305000 damping=0.05\n"

// 4F (story 6, on Typical1) renumbered to 20, and a story of another floor taking number 6.
#define STORY_6_TO_20_COPY_TO_6 \
  "renumber STOR 6 20\n"        \
  "put STOR 6 name=4Fb mdulKey=1 planKey=2 height=3.3\n"

// One window's row: each field is a fragment of scenario lines that the test joins in a fixed
// order, and a null fragment leaves its step out. The renumber, remove and disturb fragments are
// not run in order but stand in the place of the change, and renumbered stands in for stored; a
// null one of these skips that change for the row entirely.
struct InputCase {
  // Used only in the failure message, where it is followed by the change's name.
  const char* window;     // what the failure names
  // Run right after the sample is loaded in tonf and m, so it may also put records the input
  // needs, as the P-delta row puts load case W2 before opening its dialog.
  const char* open;       // the lines that open the window
  // Given before any change, so it is the pending input every change must leave intact; a choice
  // is made by name, and the stored lines check it by the chosen record's key, e.g. C40 stored as
  // rcMatlKey 3.
  const char* input;      // the user's choices and typing
  // Checked after the change and before the commit, so it shows whether the input outlived the
  // change; null where the window has nothing to check there.
  const char* shown;      // what the window shows of them (no quantity: units change it)
  // Empty for windows whose choices are never written; their stored lines then read the window's
  // number edit and close the window themselves.
  const char* commit;     // the lines that commit and close
  // Quantities are checked as stored, kN-based here: the slab load typed as 0.46 tonf/m² is
  // expected as 4.511059 = 0.46 × 9.80665, 0.2 as 1.96133, and 0.765 on a beam as 7.50208725. Null
  // leaves the commit unchecked.
  const char* stored;     // what the model holds then
  // Runs after the input, so the window holds a choice of a record whose number then moves.
  // C40_TO_9_COPY_TO_3 moves material 3 to 9 and puts a copy named C40b at 3, so a choice still
  // stored as 3 would now name the copy and fail the check.
  const char* renumber;   // a renumber of the chosen record and a copy into its number
  // Replaces stored for the renumber change only: the concrete-grade row expects rcMatlKey 9,
  // following C40 to its new number, and the structure-groups row expects GRUP 9 gone and the copy
  // at 2 kept, since its delete acted on the group chosen.
  const char* renumbered; // what the model holds then
  // Followed by undo, redo and undo, so the record is back before the commit and the row's plain
  // stored lines apply; the plan page's name-and-factor row, which has no renumber, still takes
  // this change.
  const char* remove = nullptr;  // a delete of the chosen record elsewhere
  // Run with nothing after it and checked against the row's plain stored lines, so those must hold
  // whatever it writes: the analysis-control row puts pdelta=0 and memMode=1, undoes, redoes and
  // undoes, and its stored lines still expect pdelta 0, memMode 1 and memSize 2048 from the
  // commit.
  const char* disturb = nullptr; // what else happens around this window alone (a write of
                                 // the record it shows, hints, a change of view), with
                                 // its undo and redo
};

// Every row is run under each entry of kChanges in its own scenario; rows giving eight values
// leave remove and disturb null. The material-number row has no renumber, remove or disturb, so it
// runs under six of the nine changes; the concrete-grade row lacks remove and disturb and runs
// under seven. In the section-size row the typed metres 0.5, 0.25, 0.01 and 0.016 give the shown
// name H500x250x10x16 in millimetres.
const InputCase kInputs[] = {
    {"model control data's concrete grade", "exported CModelCtrlDataDlg\n", "choose IDC_MCD_RC_COMBO C40\n",
     "expect text IDC_MCD_RC_COMBO C40\n", "click IDOK\nend\n",
     "expect field MCTL 1 rcMatlKey 3\n", C40_TO_9_COPY_TO_3, "expect field MCTL 1 rcMatlKey 9\n"},
    {"story material page", "modal CCmdPlanStoryDlgMain2 2\n", "cell 16260:16377 2 1 C40\n",
     "expect cell 16260:16377 2 1 C40\n", "click IDC_CMD_BTN_MAIN_CLOSE\nend\n",
     "expect field STOR 8 colmMatlKey 3\n", C40_TO_9_COPY_TO_3, "expect field STOR 8 colmMatlKey 9\n"},
    {"material editor's number", "modeless CModelDefProperty 0\nmodal *\n",
     "type IDC_MP_MATL_NUMBER 12\nchoose IDC_MP_MATL_TYPE Steel\nchoose 14408 Q390\n",
     "expect text IDC_MP_MATL_NUMBER 12\n", "click IDOK\nend\nclick IDC_MP_BTN_ADD\n",
     "expect field MATL 12 name Q390\nexpect nokey MATL 7\n", nullptr, nullptr},
    {"named slab loads' waiting row", "put NAME 3 name=S3 type=301\nmodal CCmdNamedSlabLoadDlg\n",
     "cell 14444 3 3 0.46\ncell 14444 3 4 0.2\n", nullptr, "cell 14444 3 2 S3\nend\n",
     "expect field NSBL 3 DL 4.511059\nexpect field NSBL 3 LL 1.96133\n", nullptr, nullptr},
    {"beam load types' waiting row", "modal CCmdBeamLoadTypeDlg\n", "cell IDC_BLTP_GRID 1 3 0.765\n", nullptr,
     "cell IDC_BLTP_GRID 1 2 W\nend\n", "expect field BLTP 1 dead 7.50208725\n", nullptr, nullptr},
    {"P-delta list", "put PDEL 1 count=1 entry[0].lc=1 entry[0].factor=1\nput STLD 3 number=3 name=W2 type=W\n"
     "modal CCCmdAnalPDeltaDlg\n",
     "choose IDC_PDEL_LC W2\ntype IDC_PDEL_FACTOR 0.3\nclick IDC_PDEL_ADD\n", nullptr, "click IDC_PDEL_OK\nend\n",
     "expect field PDEL 1 count 2\nexpect field PDEL 1 entry[1].lc 3\nexpect field PDEL 1 entry[1].factor 0.3\n",
     nullptr, nullptr},
    {"story grid's selected append row", "view plan 3\nmodal CCmdPlanStoryDlgMain_Story 1\n",
     "cell IDC_PSD_STOR_GRID 1 7 7\ncell IDC_PSD_STOR_GRID 9 7 3\nrows IDC_PSD_STOR_GRID 10\n", nullptr,
     "key IDC_PSD_STOR_GRID DELETE\nexpect cell IDC_PSD_STOR_GRID 9 2 \"\"\nend\n", nullptr, nullptr, nullptr},
    {"current standard floor", "put PLAN 8 name=P8\nmodal CCmdChangeCurPlanDlg\n",
     "choose IDC_CHANGE_CUR_PLAN_COMBO P8\n", "expect text IDC_CHANGE_CUR_PLAN_COMBO P8\n", "click IDOK\nend\n",
     "modal CCmdChangeCurPlanDlg\nexpect text IDC_CHANGE_CUR_PLAN_COMBO P8\nclick IDCANCEL\nend\n",
     "renumber PLAN 8 9\nput PLAN 8 name=P8b\n",
     "modal CCmdChangeCurPlanDlg\nexpect text IDC_CHANGE_CUR_PLAN_COMBO P8\nclick IDCANCEL\nend\n", "del PLAN 8\n"},
    {"ground level's story",
     "put GRND 1 groundLevel=4.5 basementCount=2\nmodal CCmdPlanStoryDlgMain_Story 0\nmodal *\n",
     "choose IDC_GL_STORY 1F\n", "expect text IDC_GL_STORY 1F\nexpect text IDC_GL_STORY_NAME 1F\n",
     "click IDC_GL_OK\nend\nclick IDC_PSD_STOR_GROUND_BTN\nend\n", "expect field GRND 1 basementCount 2\n",
     "renumber STOR 3 20\nput STOR 3 name=1Fb mdulKey=1 planKey=3 height=4.5\n",
     "expect field GRND 1 basementCount 2\n", "del STOR 3\n"},
    {"slab detail story", "modal CCmdDetailSlabDlg\n", "choose IDC_DASB_STORY #3\n",
     "expect text IDC_DASB_STORY \"3F (Typical1)\"\n", "click IDOK\nend\n", "expect command 34078\n",
     "renumber STOR 5 20\nput STOR 5 name=3Fb mdulKey=1 planKey=4 height=3.3\n", "expect command 34078\n",
     "del STOR 5\n"},
    {"member creation options' name and floors",
     "put NAME 3 name=KL7 type=201\nput NAME 4 name=KL8 type=201\nput PLAN 8 name=P8\n"
     "panels new below\npanels add 16248\npanels show 16248 201 0\n",
     "check 17338 1\nchoose 17339 KL8\ncheck 17193 1\n" PICK_FLOORS, "expect text 17339 KL8\n" PICKED KEEP_FLOORS PICKED,
     "panels read\n", "expect result 1\n",
     "renumber NAME 4 9\nput NAME 4 name=KL9 type=201\nrenumber PLAN 8 9\nput PLAN 8 name=P8b\n",
     "expect result 1\n", "del PLAN 8\n"},
    {"material editor's material edited", "modeless CModelDefProperty 0\nselect IDC_MP_MATL_LIST #2\nmodal *\n",
     "type IDC_MP_DAMPING 0.04\n", "expect text IDC_MP_DAMPING 0.04\n", "click IDOK\nend\nclick IDC_MP_BTN_EDIT\n",
     "expect field MATL 3 damping 0.04\n", C40_TO_9_COPY_TO_3,
     "expect field MATL 9 damping 0.04\nexpect field MATL 3 name C40b\nexpect field MATL 3 damping 0.05\n", "del MATL 3\n"},
    {"section editor's section edited", "modal CCMSectItemDlg 2\n", "type 14469 0.35\n", nullptr, "click IDOK\nend\n",
     "expect field SECT 2 Part1.BaseA.dSize[0] 0.35\n", C300X600_2_TO_9_COPY_TO_2,
     "expect field SECT 9 Part1.BaseA.dSize[0] 0.35\nexpect field SECT 2 strName C300x600b\n"
     "expect field SECT 2 Part1.BaseA.dSize[0] 0.3\n", "del SECT 2\n"},
    {"section editor's SRC material", "modal CCMSectItemDlg 0\ntab 14190 #2\n"
     "choose 14238 key:IDS_WG_CMD__ADDD__Rect_HBeam\nchoose 14417 HW300x300\ntype 14415 0.6\ntype 14416 0.6\n",
     "modal *\nchoose IDC_SRC_MATL_NAME C40/Q355\nclick IDC_SRC_MATL_OK\nend\nclick IDC_SECT_SRC_MATL_BTN\n", nullptr,
     "click IDOK\nend\n", "expect nomessage\nexpect field SECT 4 Part1.nSrcMatl 6\n", SRC_6_TO_9_COPY_TO_6,
     "expect nomessage\nexpect field SECT 4 Part1.nSrcMatl 9\n", "del MATL 6\n"},
    // Choices the window does not write: its number edit names the record chosen.
    {"plan page's column material", "modal CCmdPlanStoryDlgMain_Plan 1\n", "choose 14176 C40\n",
     "expect text 14176 C40\n", "", "expect text 14133 3\nend\n", C40_TO_9_COPY_TO_3, "expect text 14133 9\nend\n", "del MATL 3\n"},
    {"section editor's composite material", "modal CCMSectItemDlg 0\ntab 14190 #2\nmodal *\n",
     "choose IDC_SRC_MATL_NAME C40/Q355\n", "expect text IDC_SRC_MATL_NAME C40/Q355\n", "",
     "expect text IDC_SRC_MATL_NUMBER 6\nclick IDC_SRC_MATL_OK\nend\nclick IDC_SECT_SRC_MATL_BTN\nend\n",
     SRC_6_TO_9_COPY_TO_6,
     "expect text IDC_SRC_MATL_NUMBER 9\nclick IDC_SRC_MATL_OK\nend\nclick IDC_SECT_SRC_MATL_BTN\nend\n", "del MATL 6\n"},
    {"wind outline's end story", "put PONT 1 x=0 y=0 storyKey=3 number=1\nput PONT 2 x=6 y=0 storyKey=3 number=2\n"
     "modeless COutLineDefineDlg\n",
     "choose 16270 \"3F (Typical1)\"\nchoose 16271 4F\ntype 16272 \"1, 2\"\n", "expect text 16271 4F\n",
     "click 16274\nclose\n", "expect field OTLN 1 endStory 6\n", STORY_6_TO_20_COPY_TO_6,
     "expect field OTLN 1 endStory 20\n", "del STOR 6\n"},
    // Typed quantities and names kept by the section and thickness editors: the name made
    // from the sizes follows them, a name typed over it is the user's.
    {"section editor's sizes", "modal CCMSectItemDlg 0\ntab 14190 #1\nclick 14493\n",
     "type 14469 0.5\ntype 14470 0.25\ntype 14471 0.01\ntype 14472 0.016\ntype 14473 0.25\ntype 14474 0.016\n",
     "expect text 14173 H500x250x10x16\n", "click IDOK\nend\n",
     "expect field SECT 4 strName H500x250x10x16\nexpect field SECT 4 Part1.BaseA.dSize[0] 0.5\n"
     "expect field SECT 4 Part1.BaseA.dSize[3] 0.016\n", nullptr, nullptr},
    {"section editor's sizes and typed name", "modal CCMSectItemDlg 0\ntab 14190 #1\nclick 14493\n",
     "type 14469 0.5\ntype 14470 0.25\ntype 14471 0.01\ntype 14472 6.76e-9\ntype 14473 0.25\ntype 14474 0.016\n"
     "type 14173 GIRDER-A\n",
     "expect text 14173 GIRDER-A\n", "click IDOK\nend\n",
     "expect field SECT 4 strName GIRDER-A\nexpect field SECT 4 Part1.BaseA.dSize[3] 6.76e-9\n", nullptr, nullptr},
    {"section editor's preset and name", "modal CCMSectItemDlg 2\n", "choose 16187 #0\ntype 14173 RF\n",
     "expect text 14173 RF\n", "click IDOK\nend\n", "expect field SECT 2 strName RF\n", C300X600_2_TO_9_COPY_TO_2,
     "expect field SECT 9 strName RF\nexpect field SECT 2 strName C300x600b\n", "del SECT 2\n"},
    {"thickness editor's thickness and name",
     "modeless CModelDefProperty 2\ntab IDC_MP_SHEET_TAB #2\nmodal *\n",
     "type IDC_MP_THIK_THICK 0.15\ntype IDC_MP_THIK_NAME SLAB-A\n", "expect text IDC_MP_THIK_NAME SLAB-A\n",
     "click IDOK\nend\nclick IDC_MP_BTN_ADD\n", "expect field THIK 3 name SLAB-A\nexpect field THIK 3 thick1 0.15\n",
     nullptr, nullptr},
    {"analysis control's P-delta and memory", "put ACTL 1 pdelta=1 memMode=0\nmodeless CCmdAnalCtrlDlg\n",
     "check IDC_ACTL_PDELTA 0\ncheck IDC_ACTL_MEM_USER 1\ntype IDC_ACTL_MEM 2048\n",
     "expect state IDC_ACTL_PDELTA check 0\nexpect state IDC_ACTL_MEM_USER check 1\n"
     "expect state IDC_ACTL_MEM_AUTO check 0\nexpect text IDC_ACTL_MEM 2048\n",
     "click IDOK\n", "expect field ACTL 1 pdelta 0\nexpect field ACTL 1 memMode 1\nexpect field ACTL 1 memSize 2048\n",
     nullptr, nullptr, nullptr, "put ACTL 1 pdelta=0 memMode=1\nundo\nredo\nundo\n"},
    // The levels dialogs' pages.
    {"plan page's name and factor", "modal CCmdPlanStoryDlgMain_Plan 5\n",
     "rows IDC_PSD_PLAN_GRID 5\ntype IDC_PSD_PLAN_NAME Roof1Z\ntype IDC_PSD_PLAN_FACTOR1 0.7\n",
     "expect text IDC_PSD_PLAN_NAME Roof1Z\nexpect text IDC_PSD_PLAN_FACTOR1 0.7\n",
     "click IDC_PSD_PLAN_EDIT\nclick IDOK\nend\n",
     "expect field PLAN 5 name Roof1Z\nexpect field PLAN 5 stiffFactors[0] 0.7\n",
     nullptr, nullptr,  // a floor stories stand on keeps its number
     "del PLAN 5\n", "put PLAN 5 stiffFactors[2]=0.5\nexpect text IDC_PSD_PLAN_FACTOR3 0.5\nundo\nredo\nhint 1\n"},
    {"plan page's floors selected", "put PLAN 8 name=Spare1\nput PLAN 9 name=Spare2\nmodal CCmdPlanStoryDlgMain_Plan 1\n",
     "rows 14181 9 8\n", nullptr, "click 14172\nend\n", "expect nokey PLAN 8\nexpect nokey PLAN 9\nexpect count PLAN 7\n",
     nullptr, nullptr, "del PLAN 9\n", "put PLAN 3 stiffFactors[2]=0.5\n"},
    {"story page's story added on its tower", "modal CCmdPlanStoryDlgMain_Story 2\n",
     "type IDC_PSD_STOR_NAME 16\ntype IDC_PSD_STOR_HEIGHT 3\n", "expect text IDC_PSD_STOR_NAME 16\n",
     "click IDC_PSD_STOR_ADD\nexpect nomessage\nclick IDOK\nend\n",
     "expect field STOR 13 name 16\nexpect field STOR 13 height 3\nexpect field STOR 13 mdulKey 2\n",
     nullptr, nullptr, nullptr, "put MDUL 2 name=TowerB\nput MDUL 3 name=Tower3\nundo\nexpect state IDC_PSD_STOR_TOWER text TowerB\n"},
    {"story page's tower typed and floor chosen", "put PLAN 8 name=P8\nmodal CCmdPlanStoryDlgMain_Story 1\n",
     "type 14122 Tower9\nchoose 14123 P8\ntype 14125 X1\n",
     "expect text 14122 Tower9\nexpect text 14123 P8\nexpect text 14125 X1\n", "click 14168\nend\n",
     "expect field STOR 13 name X1\nexpect field STOR 13 mdulKey 3\nexpect field STOR 13 planKey 8\n",
     "renumber PLAN 8 9\nput PLAN 8 name=P8b\n", "expect field STOR 13 mdulKey 3\nexpect field STOR 13 planKey 9\n",
     "del PLAN 8\n", "undo\nredo\n"},
    // Record grids: a text a cell refused stays open in it, a new row refused keeps its cells.
    {"story grid's refused height", "modal CCmdPlanStoryDlgMain_Story 1\n", "cell 14182 2 3 3x\n",
     "expect cell 14182 2 3 3x\n", "end\n", "expect field STOR 7 height 3.3\n", nullptr, nullptr,
     nullptr, "hint 7\nput STOR 7 deadLoad=5\nundo\nredo\n"},
    {"levels page's refused story height", "modal CCmdPlanStoryDlgMain2 0\n",
     "cell 16259:16377 1 key:IDS_WG_CMD__ADDD__Height 4x\n",
     "expect cell 16259:16377 1 key:IDS_WG_CMD__ADDD__Height 4x\n",
     "end\n", "expect field STOR 8 height 3\n", nullptr,
     nullptr, nullptr, "put STOR 8 deadLoad=6\nundo\nredo\n"},
    {"plan grid's refused stiffness", "modal CCmdPlanStoryDlgMain_Plan 1\n",
     "cell 14181 2 key:IDS_WG_CMD_IP_PlanNameGrid_Stiffness_Scale_Factor 1/x\n",
     "expect cell 14181 2 key:IDS_WG_CMD_IP_PlanNameGrid_Stiffness_Scale_Factor 1/x\n",
     "cell 14181 2 key:IDS_WG_CMD_IP_PlanNameGrid_Stiffness_Scale_Factor 2/3/4\nend\n",
     "expect field PLAN 2 stiffFactors[1] 3\n", nullptr, nullptr, nullptr,
     "put PLAN 5 name=Roof1\nundo\nredo\nput PLAN 2 name=Basement\n"},
    {"beam load types' refused text", "modal CCmdBeamLoadTypeDlg\n",
     "cell 14444 1 2 W2\ncell 14444 1 3 1e3x\nexpect message key:IDS_TB_ERROR_CHARACTER_EXIST\n",
     "expect cell 14444 1 3 1e3x\n", "cell 14444 1 3 0\nend\n",
     "expect field BLTP 1 name W2\nexpect field BLTP 1 dead 0\n", nullptr, nullptr, nullptr,
     "hint 1\nhint 3\nhint 7\n"},
    {"named slab loads' refused new row", "put NAME 3 name=S3 type=301\nmodal CCmdNamedSlabLoadDlg\n",
     "cell 14444 3 2 S1\nexpect message key IDS_WG_CMD_LOAD_SL_WARNING_already_exists\ncell 14444 3 3 7.5\n",
     "expect cell 14444 3 2 S1\n", "cell 14444 3 2 S3\nend\n", "expect field NSBL 3 DL 73.549875\n", nullptr,
     nullptr},
    {"beam load types' selected row",
     "put BLTP 1 name=Wall dead=5 live=0\nput BLTP 2 name=Rail dead=1 live=0\nmodal CCmdBeamLoadTypeDlg\n",
     "rows IDC_BLTP_GRID 2\n", nullptr, "key IDC_BLTP_GRID DELETE\nend\n",
     "expect count BLTP 1\nexpect field BLTP 1 name Wall\n", "renumber BLTP 2 9\nput BLTP 2 name=Rail2 dead=1 live=0\n",
     "expect count BLTP 2\nexpect nokey BLTP 9\nexpect field BLTP 2 name Rail2\n", "del BLTP 2\n"},
    // The load-case window.
    {"load-case window's selected row", "put STLD 3 number=3 name=W1 type=W\nmodeless CCMLoadCaseDlg\n",
     "rows IDC_LOADCASE_GRID 3\nclick IDC_LOADCASE_MODIFY\n", "expect text IDC_LOADCASE_NAME W1\n",
     "click IDC_LOADCASE_DELETE\nexpect nomessage\nclose\n", "expect nokey STLD 3\nexpect count STLD 2\n", nullptr,
     nullptr, "del STLD 3\n"},
    {"load-case window's name typed", "put STLD 3 number=3 name=WX type=W desc=Wind\nmodeless CCMLoadCaseDlg\n",
     "rows IDC_LOADCASE_GRID 3\ntype IDC_LOADCASE_NAME ABC\n", "expect text IDC_LOADCASE_NAME ABC\n",
     "click IDC_LOADCASE_MODIFY\nclose\n", "expect field STLD 3 name ABC\nexpect field STLD 3 desc Wind\n", nullptr,
     nullptr, "del STLD 3\n", "put STLD 3 type=W\nundo\nredo\n"},
    {"load-case grid's waiting row", "modeless CCMLoadCaseDlg\n", "cell IDC_LOADCASE_GRID 3 3 Tower1\n",
     "expect cell IDC_LOADCASE_GRID 3 3 Tower1\n", "cell IDC_LOADCASE_GRID 3 4 IDS_DBLIB__ADDED__Live_Load\nclose\n",
     "expect count STLD 3\nexpect field STLD 3 name Tower1\n", nullptr, nullptr, nullptr,
     "put STLD 1 desc=dead\nundo\nredo\nhint 1\n"},
    // Lists whose chosen item a button acts on.
    {"member-name window's name typed",
     "view plan 3\nmodeless CDefMemberName\ntype IDC_MNAME_SUFFIX \" 7 \"\nclick IDC_MNAME_ADD\n",
     "choose IDC_MNAME_LIST #0\ntype IDC_MNAME_NAME \"1 2 3\"\ntype IDC_MNAME_SUFFIX \"\"\n",
     "expect text IDC_MNAME_NAME \"1 2 3\"\n", "click IDC_MNAME_MODIFY\nclose\n", "expect field NAME 3 name \"1 2 3\"\n",
     "renumber NAME 3 9\nput NAME 3 name=Q type=100\n",
     "expect field NAME 9 name \"1 2 3\"\nexpect field NAME 3 name Q\n", "del NAME 3\n",
     "put NAME 3 name=8 type=100\n"},
    {"shielding faces' selected face",
     "put PONT 1 x=0 y=0 storyKey=3 number=1\nput PONT 2 x=6 y=0 storyKey=3 number=2\n"
     "put PONT 3 x=6 y=5 storyKey=3 number=30\nmodeless CWindRigionDefineDlg\n"
     "choose 16270 Tower2:4F\ntype 16272 \"30 1\"\nclick 16274\n"
     "choose 16270 1F\nchoose 16271 Tower1:3F\ntype 16272 \"2 30\"\nclick 16274\n",
     "select 16273 #1\nchoose 16270 B1\ntype 16272 1\n", "expect text 16270 B1\nexpect text 16272 1\n",
     "click 16276\nexpect nomessage\nclose\n", "expect count LWRD 1\nexpect field LWRD 1 startStory 10\n", nullptr,
     nullptr, "del LWRD 2\n", "put LWRD 1 lead=0 startStory=10 endStory=12 points=3,1\nundo\nredo\nhint 1\n"},
    {"structure groups' chosen group", "put GRUP 1 name=G1\nput GRUP 2 name=G2\nmodeless CCMStrtGrupDefDlg\n",
     "choose IDC_SGRP_LIST G2\n", nullptr,
     "answer IDOK\nclick IDC_SGRP_DELETE\nclose\n", "expect nokey GRUP 2\nexpect field GRUP 1 name G1\n",
     "renumber GRUP 2 9\nput GRUP 2 name=G2b\n", "expect nokey GRUP 9\nexpect field GRUP 2 name G2b\n",
     "del GRUP 2\n", "hint 1\n"},
    {"nonlinear link properties' chosen item", "put NLLP 1 name=L1\nput NLLP 2 name=L2\nmodal CNLLinkPrtListDlg\n",
     "select IDC_NLLP_LIST #1\n", nullptr, "click IDC_NLLP_LIST_DELETE\nexpect nomessage\nclick IDC_NLLP_LIST_CLOSE\nend\n",
     "expect nokey NLLP 2\nexpect field NLLP 1 name L1\n", "renumber NLLP 2 9\nput NLLP 2 name=L2b\n",
     "expect nokey NLLP 9\nexpect field NLLP 2 name L2b\n", "del NLLP 2\n", "put NLLP 1 name=L1\nhint 1\n"},
    {"fiber materials' selected material",
     "put FIMP 1 name=C31 kind=0 model=0 param[0]=31000 param[1]=0.0022 param[2]=1.1 param[3]=120 param[4]=0.02\n"
     "put FIMP 2 name=C41 kind=0 model=0 param[0]=41000 param[1]=0.0022 param[2]=1.1 param[3]=120 param[4]=0.02\n"
     "modal CCMFiberMatPropListDlg\n",
     "select IDC_FIMP_LIST #1\n", nullptr, "click IDC_FIMP_LIST_DELETE\nclick IDC_FIMP_LIST_CLOSE\nend\n",
     "expect nokey FIMP 2\nexpect field FIMP 1 name C31\n",
     "renumber FIMP 2 9\nput FIMP 2 name=C42 kind=0 model=0 param[0]=42000 param[1]=0.0022 param[2]=1.1 "
     "param[3]=120 param[4]=0.02\n",
     "expect nokey FIMP 9\nexpect field FIMP 2 name C42\n", "del FIMP 2\n", "put FIMP 1 name=C31\n"},
    {"member load assignment's standard floor", "view plan 3\nmodal CMembLoadAssignDlg\nmodal *\n",
     "choose IDC_MBLS_PLANS #2\n", "expect state IDC_MBLS_PLANS sel 2\n", "end\nclick IDC_MBLD_MULTIPLE\nend\n",
     nullptr, nullptr, nullptr, nullptr, "put PLAN 1 name=Plan1\nundo\nredo\n"},
    // Analysis and design settings.
    {"eigenvalue settings' count", "modal CCmdAnalEigvDlg\n", "click IDC_EIGV_SUBSPACE\ntype IDC_EIGV_NUM 24\n",
     "expect text IDC_EIGV_NUM 24\nexpect state IDC_EIGV_USER check 1\n", "click IDOK\nend\n",
     "expect field EIGV 1 type 0\nexpect field EIGV 1 numFreq 24\n", nullptr, nullptr, nullptr,
     "put EIGV 1 massSum=80\nundo\nredo\nundo\n"},
    {"performance levels' drift limit",
     "modal CCmdPFLevelCtrlDlg\nclick IDC_PF_CODE_TALL\nclick IDC_PF_OK\nend\nmodal CCmdPFLevelCtrlDlg\n",
     "tab IDD_CMD_PF_LEVEL_CTRL:IDC_PF_TAB #1\ntype IDC_PF_D_L5_RARE 0.8\n",
     "expect text IDC_PF_D_L5_RARE 0.8\n", "click IDC_PF_OK\nend\n",
     "expect field PFCT 1 code 1\nexpect field PFCT 1 tallDrift[8] 0.8\n", nullptr, nullptr, nullptr,
     "put PFCT 1 tallDrift[0]=2\nundo\nredo\n"},
    {"buckling list", "put STLD 3 number=3 name=W2 type=W\nexported CCmdAnalBucklingDlg\n",
     "choose IDC_BUCK_LC W2\ntype IDC_BUCK_FACTOR 1.2\nclick IDC_BUCK_ADD\n", nullptr, "click IDC_BUCK_OK\nend\n",
     "expect field BUCK 1 entry[0].lc 3\nexpect field BUCK 1 entry[0].factor 1.2\n", nullptr, nullptr, "del STLD 3\n"},
    {"boundary groups' chosen group",
     "modeless CCMBndrGrupDefDlg\ntype 14027 Roof\nclick 14023\ntype 14027 Pit\nclick 14023\n", "choose 14029 #1\n",
     nullptr, "click 14025\nclose\n", "expect nokey BNGR 2\nexpect field BNGR 1 name Roof\n",
     "renumber BNGR 2 9\nput BNGR 2 name=Pit2\n", "expect nokey BNGR 9\nexpect field BNGR 2 name Pit2\n", "del BNGR 2\n",
     "hint 1\n"},
    {"model control's beam factor", "modal CModelCtrlDlg\n", "type IDC_MC_BK 1.2\n", "expect text IDC_MC_BK 1.2\n",
     "click IDOK\nend\n", "expect field MCTL 1 midBeamFactor 1.2\n", nullptr, nullptr, nullptr,
     "put MCTL 1 couplingBeamFactor=0.5\nundo\nredo\n"},
    {"rigid zones' column factor", "modal CEtcPzefDlg\n", "type IDC_PZEF_COLM_FACTOR 0.4\n",
     "expect text IDC_PZEF_COLM_FACTOR 0.4\n", "click IDOK\nend\n", "expect field PZEF 1 colmFactor 0.4\n", nullptr,
     nullptr, nullptr, "put PZEF 1 beamFactor=0.5\nundo\nredo\n"},
    {"erection sequence's increment", "modal CAutoErectSeqDlg\n", "type IDC_ERSQ_INCREMENT 3\n",
     "expect text IDC_ERSQ_INCREMENT 3\n", "click IDC_ERSQ_APPLY\nclick IDC_ERSQ_CLOSE\nend\n",
     "expect field ERSQ 1 increment 3\n", nullptr, nullptr, nullptr, "put ERSQ 1 increment=2\nundo\nredo\nundo\n"},
    {"project information", "modal CCMEtcPrjConf\n", "type IDC_PRJ_PROJECT \"Tower A\"\ntype IDC_PRJ_VERSION 2.1\n",
     "expect text IDC_PRJ_PROJECT \"Tower A\"\nexpect text IDC_PRJ_VERSION 2.1\n", "click IDOK\nend\n",
     "expect field PJCF 1 project \"Tower A\"\n", nullptr, nullptr},
    // Its section list does not follow the model while it is open (a renumber leaves it on
    // the old number): no renumber here.
    {"section scale factors", "modal CCMSectScaleFactorDlg\n",
     "select IDC_SSF_SECT_LIST #0 #2\ntype IDC_SSF_IYY 0.8\ntype IDC_SSF_IZZ 0.6\n",
     "expect text IDC_SSF_IYY 0.8\nexpect text IDC_SSF_IZZ 0.6\n", "click IDC_SSF_ADD\nclick IDCANCEL\nend\n",
     "expect count SECF 2\nexpect field SECF 1 fIyy 0.8\nexpect field SECF 3 fIzz 0.6\n", nullptr, nullptr},
    // The creation tool.
    {"creation tool's stair thickness", "view plan 3\ncreate CCreateMembDlg2\nchoose IDC_CM_MEMB_TYPE #7\n",
     "check IDC_CM_STAIR_EQ_USER 1\ntype IDC_CM_STAIR_EQ 0.25\n", "expect state IDC_CM_STAIR_EQ_USER check 1\n",
     "view press 0 0\nview press 4 0\nview press 4 3\nview press 0 3\nview press 0 0\npump\n",
     "expect request CreateAreaMembByLines\nexpect arg memb.stairT 0.25\nclose\n", nullptr, nullptr},
    {"creation tool's curve kind", "view plan 3\ncreate CCreateMembDlg2\nchoose IDC_CM_MEMB_TYPE #5\n",
     "click IDC_CM_METHOD_CURV\nclick IDC_CM_CURVE_ARC_CENTER\n",
     "expect state IDC_CM_CURVE_ARC_CENTER check 1\nexpect state IDC_CM_CURVE_ARC_3P check 0\n", "close\n", nullptr,
     nullptr, nullptr, nullptr, "hint 7\nview 3d\nview plan 3\n"},
};


// One change made around a window between its input and its commit: either fixed lines shared by
// every row, or a fragment the row supplies, picked through a pointer to an InputCase member.
struct Change {
  const char* name;
  // Null for the changes that read the row's own fragment instead.
  const char* lines;                      // the change, or the row's own lines:
  // When set, c.*own replaces lines, e.g. &InputCase::disturb for the window's own disturbance; a
  // null member in that row makes the test skip the pair.
  const char* InputCase::*own = nullptr;  // (a row without them skips the change)
  // Appended after the chosen lines; the delete change uses it to undo, redo and undo again.
  const char* after = "";                 // what follows the row's own lines
  // Points at renumbered for the renumber change, since the chosen record's number has moved and
  // the ordinary stored lines would name the old one.
  const char* InputCase::*stored = &InputCase::stored;  // what the model then holds
};

// Nine changes, starting with none as the baseline. The three fixed writes all use the same NAME 9
// record; the undo without redo leaves that write undone while the window still holds its input.
// The unit switches leave the units changed or restored before shown and commit, so the shown
// lines avoid quantities while the stored lines compare the values the model keeps.
const Change kChanges[] = {
    {"nothing", ""},
    {"a write elsewhere", "put NAME 9 name=Z9 type=301\n"},
    {"an undo and its redo", "put NAME 9 name=Z9 type=301\nundo\nredo\n"},
    {"an undo without redo", "put NAME 9 name=Z9 type=301\nundo\n"},
    {"a unit switch one way", "units kN mm\n"},
    {"a unit switch and back", "units N cm\nunits tonf m\n"},
    {"a renumber and a copy into the freed number", nullptr, &InputCase::renumber, "", &InputCase::renumbered},
    {"a delete of the chosen record undone, redone and undone", nullptr, &InputCase::remove, "undo\nredo\nundo\n"},
    {"the window's own disturbance", nullptr, &InputCase::disturb},
};

// Each row and change pair becomes one scenario text run in a fresh runner, so no state carries
// from one pair to the next; a failure names both and prints the runner's output.
TEST(PendingInputContract, InputSurvivesEveryChangeAroundTheWindowAndIsStoredAsGiven) {
  // Outer loop over rows, so the results of one window come together.
  for (const InputCase& c : kInputs) {
    for (const Change& change : kChanges) {
      // For the renumber change this reads c.renumber, e.g. C40_TO_9_COPY_TO_3 for the
      // concrete-grade row; for the fixed changes it is the shared lines.
      const char* lines = change.own ? c.*change.own : change.lines;
      // A row without that fragment skips this change; the "nothing" lines are an empty string,
      // not null, so the baseline always runs.
      if (!lines) continue;
      // Order: a new sample in tonf and m, the open lines, the input, then the change and its
      // after lines, the shown check, the commit and the stored check. Traced for the
      // material-number row under a write elsewhere: run its open lines, type 12 and choose Steel
      // and Q390, put NAME 9, expect 12 still shown, click OK, end and click Add, then expect MATL
      // 12 named Q390 and no MATL 7.
      std::string text = std::string("new sample\nunits tonf m\n") + c.open + c.input + lines + change.after;
      if (c.shown) text += c.shown;
      // The commit always follows the shown check, so the input must be both still visible and
      // still committable after the change.
      text += c.commit;
      // Reads stored or renumbered through the change's member pointer; null, as in the story
      // grid's append row, leaves the scenario to end with the commit's own checks.
      if (const char* stored = c.*change.stored) text += stored;
      // A new runner per pair, and the scenario text itself also begins from a new sample.
      CScenarioRunner runner;
      std::ostringstream out;
      // The runner writes its transcript to out, which the failure message prints.
      CScenarioStatus s = runner.RunText("input.scn", text.c_str(), out);
      // The message reads, for example, "P-delta list through an undo without redo", then the
      // transcript and the status text.
      EXPECT_TRUE(s.IsOk()) << c.window << " through " << change.name << "\n" << out.str() << s.GetText().str();
    }
  }
}

}  // namespace
