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
#define KEEP_FLOORS "modal *\nclick IDOK\nend\nclick 17356\n"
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

struct InputCase {
  const char* window;     // what the failure names
  const char* open;       // the lines that open the window
  const char* input;      // the user's choices and typing
  const char* shown;      // what the window shows of them (no quantity: units change it)
  const char* commit;     // the lines that commit and close
  const char* stored;     // what the model holds then
  const char* renumber;   // a renumber of the chosen record and a copy into its number
  const char* renumbered; // what the model holds then
  const char* remove = nullptr;  // a delete of the chosen record elsewhere
};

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
};


struct Change {
  const char* name;
  const char* lines;                      // the change, or the row's own lines:
  const char* InputCase::*own = nullptr;  // (a row without them skips the change)
  const char* after = "";                 // what follows the row's own lines
  const char* InputCase::*stored = &InputCase::stored;  // what the model then holds
};

const Change kChanges[] = {
    {"nothing", ""},
    {"a write elsewhere", "put NAME 9 name=Z9 type=301\n"},
    {"an undo and its redo", "put NAME 9 name=Z9 type=301\nundo\nredo\n"},
    {"an undo without redo", "put NAME 9 name=Z9 type=301\nundo\n"},
    {"a unit switch one way", "units kN mm\n"},
    {"a unit switch and back", "units N cm\nunits tonf m\n"},
    {"a renumber and a copy into the freed number", nullptr, &InputCase::renumber, "", &InputCase::renumbered},
    {"a delete of the chosen record undone, redone and undone", nullptr, &InputCase::remove, "undo\nredo\nundo\n"},
};

TEST(PendingInputContract, InputSurvivesEveryChangeAroundTheWindowAndIsStoredAsGiven) {
  for (const InputCase& c : kInputs) {
    for (const Change& change : kChanges) {
      const char* lines = change.own ? c.*change.own : change.lines;
      if (!lines) continue;
      std::string text = std::string("new sample\nunits tonf m\n") + c.open + c.input + lines + change.after;
      if (c.shown) text += c.shown;
      text += c.commit;
      if (const char* stored = c.*change.stored) text += stored;
      CScenarioRunner runner;
      std::ostringstream out;
      CScenarioStatus s = runner.RunText("input.scn", text.c_str(), out);
      EXPECT_TRUE(s.IsOk()) << c.window << " through " << change.name << "\n" << out.str() << s.GetText().str();
    }
  }
}

}  // namespace
