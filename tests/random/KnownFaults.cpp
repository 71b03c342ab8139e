#include "KnownFaults.h"

#include <cstring>

const std::vector<CKnownFault>& CKnownFaults::All() {
  // A fault found and not yet mended goes here, with what its mend waits on, so that runs
  // go on past it.
  static const std::vector<CKnownFault> list = {};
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
