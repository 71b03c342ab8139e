/*
 * Lists the dialog classes the application builds itself, one row each with the argument bounds,
 * help text, runner, template and purpose. The `exported` command searches these rows by name,
 * checks the argument count against them and calls the row's runner. `show dialogs` and the help
 * line read them in this order.
 */
#include "ExportedClasses.h"

#include "res/resource.h"

// Argument bounds count words after the class name. For example, CCmdDlgContainer's 2,2 needs
// exactly two words, and CCmdPlanSelectDlg's 0,-1 takes any number. If two rows shared a name,
// only the first would ever run.
const CExportedClass g_exportedClasses[] = {
    {"CModelCtrlDataDlg", 0, 1, "[TAB]", RunModelCtrlDataDlg, IDD_CMD_MC_DATA,
     "the model control data as the application opens it (TAB: the first tab)"},
    {"CCmdPlanSelectDlg", 0, -1, "[KEY...]", RunPlanSelectDlg, IDD_CMD_PLAN_SELECT,
     "the standard-floor picker (KEY...: the floors chosen at first; OK prints those chosen)"},
    {"CCmdDlgContainer", 2, 2, "TEMPLATE MAXHEIGHT", RunDlgContainer, IDD_CMD_DLGCONTAINER,
     "the scrolling dialog container showing page TEMPLATE (0: none), at most MAXHEIGHT high"},
    {"CModelPropTwopImport", 1, 1, "PATH", RunTwopImport, IDD_CMD_TWOP_IMPORT,
     "wall-opening types imported from model file PATH"},
    {"CAutoErectSeqGrupSelDlg", 0, 0, "", RunAutoErectSeqGrupSelDlg, IDD_CMD_AUTO_ERECT_GRUP,
     "the groups of the automatic erection sequence"},
    {"CCmdAnalBucklingDlg", 0, 0, "", RunAnalBucklingDlg, IDD_CMD_ANAL_BUCKLING, "buckling analysis settings"},
    {"CCmdAnalPerfDlg", 0, 0, "", RunAnalPerfDlg, IDD_CMD_ANAL_PERF,
     "the performance analysis page in a frame of its own (OK prints the page's record; nothing is written)"},
    {"CCmdAnalNonlinearDlg", 0, 0, "", RunAnalNonlinearDlg, IDD_CMD_ANAL_NONLINEAR,
     "the nonlinear analysis page in a frame of its own (nothing is written)"},
    {"CCMGroupDampingDlg", 0, 0, "", RunGroupDampingDlg, IDD_CMD_GROUP_DAMPING, "group damping"},
};
// The count comes from the array size, nine here, so adding a row needs no other change.
const int g_nExportedClasses = (int)(sizeof g_exportedClasses / sizeof g_exportedClasses[0]);
