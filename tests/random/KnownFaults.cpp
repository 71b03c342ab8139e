#include "KnownFaults.h"

#include <cstring>

const std::vector<CKnownFault>& CKnownFaults::All() {
  // First those whose mends are under way: every reference kept (a referenced record's
  // deletion refused or cascaded), the base story kept, negative zero stored as zero.
  // Then those this driver found beyond them, which no mend is making yet.
  static const std::vector<CKnownFault> list = {
      {.name = "a deleted load case leaves the keys that name it (mass load cases, member and point loads, "
               "member load types, analysis settings)",
       .waitsOn = "the deletion of a load case in use refused or cascaded",
       .kind = CViolation::DANGLING_KEY,
       .target = "STLD"},
      {.name = "a deleted story leaves a tower standing on it (MDUL startStorKey)",
       .waitsOn = "the deletion of a story a tower stands on refused",
       .kind = CViolation::DANGLING_KEY,
       .table = "MDUL",
       .field = "startStorKey"},
      {.name = "a deleted wall-opening type leaves the openings that use it (AWOP twop)",
       .waitsOn = "the deletion of a wall-opening type in use refused or cascaded",
       .kind = CViolation::DANGLING_KEY,
       .table = "AWOP",
       .field = "twop"},
      {.name = "the base story can be deleted, or the basement count outlives its stories: the model breaks "
               "the story rules",
       .waitsOn = "the base story kept; the basement count kept within the stories",
       .kind = CViolation::RECORD_RULE,
       .table = "STOR",
       .endsRun = true},
      {.name = "the base story can be deleted: the saved file does not open",
       .waitsOn = "the base story kept; the basement count kept within the stories",
       .kind = CViolation::REOPEN_FAILS,
       .table = "STOR",
       .endsRun = true},
      {.name = "the basement count outlives its stories: the model breaks the basement rule",
       .waitsOn = "the base story kept; the basement count kept within the stories",
       .kind = CViolation::RECORD_RULE,
       .table = "GRND",
       .endsRun = true},
      {.name = "the basement count outlives its stories: the saved file does not open",
       .waitsOn = "the base story kept; the basement count kept within the stories",
       .kind = CViolation::REOPEN_FAILS,
       .table = "GRND",
       .endsRun = true},
      {.name = "a story height of -0 is stored and reopens as 0",
       .waitsOn = "negative zero stored as zero (story heights)",
       .kind = CViolation::REOPENS_CHANGED,
       .table = "STOR",
       .field = "height",
       .textHas = "=-0,",
       .endsRun = true},
      // Found by this driver; not among the mends under way.
      {.name = "a deleted story leaves wind-load outlines and shielding faces on it (OTLN, LWRD stories)",
       .waitsOn = "the deletion of a story that outlines stand on refused or cascaded (not yet under way)",
       .kind = CViolation::DANGLING_KEY,
       .target = "STOR"},
      {.name = "a deleted nonlinear link property leaves the links placed with it (NLNK nllp)",
       .waitsOn = "the deletion of a link property in use refused or cascaded (not yet under way)",
       .kind = CViolation::DANGLING_KEY,
       .table = "NLNK",
       .field = "nllp"},
      {.name = "a real typed as -0 elsewhere is stored and reopens as 0 (material values, P-delta tolerance)",
       .waitsOn = "negative zero stored as zero in every real (not yet under way)",
       .kind = CViolation::REOPENS_CHANGED,
       .textHas = "=-0,",
       .endsRun = true},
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
