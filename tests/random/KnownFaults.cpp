#include "KnownFaults.h"

#include <cstring>

const std::vector<CKnownFault>& CKnownFaults::All() {
  // First those whose mends are under way: negative zero stored as zero. Then those this
  // driver found beyond them, which no mend is making yet. (Every reference is kept by the
  // tables now, and the base story and the basement count with them.)
  static const std::vector<CKnownFault> list = {
      {.name = "a story height of -0 is stored and reopens as 0",
       .waitsOn = "negative zero stored as zero (story heights)",
       .kind = CViolation::REOPENS_CHANGED,
       .table = "STOR",
       .field = "height",
       .textHas = "=-0,",
       .endsRun = true},
      // Found by this driver; not among the mends under way.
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
