#include "KnownFaults.h"

#include <cstring>

const std::vector<CKnownFault>& CKnownFaults::All() {
  // A fault found and not yet mended goes here, with what its mend waits on, so that runs
  // go on past it.
  static const std::vector<CKnownFault> list = {
      {"a record grid filled again at a unit switch drops a refused cell's text and the new row's pending cells",
       "the record grid keeping the texts the user typed and did not write through its refill",
       CViolation::DISTURBED, "*", "grid 14444"},
      {"a typed number too small for the units switched to is lost (a story's load typed in the levels dialog)",
       "the number fields' unit follow keeping the typed quantity", CViolation::DISTURBED, "STOR", "", "",
       "in CCmdPlanStoryDlgMain2:"},
      // Windows whose keeping of the user's input through a refresh is being mended.
      {"the section editor follows a unit switch with its bound sizes, not the typed ones",
       "the number fields' unit follow keeping the typed quantity", CViolation::DISTURBED, "*", "", "",
       "in CCMSectItemDlg:"},
      {"the creation tool's stair slab thickness is reset by a unit switch",
       "the creation tool keeping the user's stair thickness", CViolation::DISTURBED, "*", "", "",
       "in CCreateMembDlg2:"},
      {"the analysis control window forgets a change that passed through the record's value",
       "the analysis control window keeping, per control, whether the user changed it", CViolation::DISTURBED,
       "*", "", "", "in CCmdAnalCtrlDlg:"},
      {"the plan page shows the stored record again over what was typed",
       "the plan page keeping the typed fields through a write elsewhere", CViolation::DISTURBED, "*", "", "",
       "in CCmdPlanStoryDlgMain_Plan:"},
      {"the story page resets its tower, name and choices at a refresh",
       "the story page keeping the shown tower and the typed name through a refresh", CViolation::DISTURBED, "*", "",
       "", "in CCmdPlanStoryDlgMain_Story:"},
      {"the load-case grid's rebuild drops the selected row", "the load-case grid keeping its selected row",
       CViolation::DISTURBED, "STLD", "", "", "in CCMLoadCaseDlg:"},
      {"the wind-load region list drops its selection and story boxes at a refresh",
       "the wind-load region list keeping its selection through a refresh", CViolation::DISTURBED, "*", "", "",
       "in CWindRigionDefineDlg:"},
      {"the wind-outline list (the wind-load region window's base) drops its selection at a refresh",
       "the wind-load region list keeping its selection through a refresh", CViolation::DISTURBED, "*", "", "",
       "in COutLineDefineDlg:"},
      {"the nonlinear-link list drops its selection at a refresh",
       "the nonlinear-link list keeping its selection through a refresh", CViolation::DISTURBED, "*", "", "",
       "in CNLLinkPrtListDlg:"},
      {"the structure-group list drops its selection at a refresh",
       "the structure-group list keeping its selection through a refresh", CViolation::DISTURBED, "*", "", "",
       "in CCMStrtGrupDefDlg:"},
  };
  return list;
}

const CKnownFault* CKnownFaults::Explain(const std::vector<CKnownFault>& list, const CViolation& v) {
  for (const CKnownFault& f : list) {
    if (f.kind != v.kind) continue;
    if (std::strcmp(f.table, "*") != 0 && v.table != f.table) continue;
    if (*f.field && v.field != f.field) continue;
    if (*f.target && v.target != f.target) continue;
    if (*f.textHas && v.text.find(f.textHas) == std::string::npos) continue;
    return &f;
  }
  return nullptr;
}
