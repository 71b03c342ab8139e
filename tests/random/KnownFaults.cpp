#include "KnownFaults.h"

#include <cstring>

const std::vector<CKnownFault>& CKnownFaults::All() {
  // A fault found and not yet mended goes here, with what its mend waits on, so that runs
  // go on past it.
  static const std::vector<CKnownFault> list = {
      // A grid edit of a standard floor, then Edit on the page beside the grid: the page
      // writes the record it read before, and the grid's edit is lost.
      {"the plan page's Edit writes the standard floor it read before a grid edit",
       "the plan page showing and writing the record as it is now (levels, under way)", CViolation::EDIT_UNDONE,
       "PLAN", "", "", "put back by `click 14170`", false},
      // A grid edit of a load case, then Modify: the edits beside the grid still hold the
      // case as it was, and Modify writes them over the grid's edit.
      {"the load-case window's Modify writes the case as it was before a grid edit",
       "the load-case window following its grid (loads, not taken up yet)", CViolation::EDIT_UNDONE, "STLD", "",
       "", "put back by `click 14276`", false},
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
