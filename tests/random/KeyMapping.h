// A renumber made by another writer between two of the user's steps, and the record that
// took the freed key after it (a copy), for the random user's pairs: the disturbed play
// must end in the plain play's model with that one key mapped, and the extra record.
// Snapshots compared so hold each table's records in key order (a renumber may move a
// record in its table's sequence).
#pragma once
#include <string>
#include <vector>
#include "afx/AfxTypes.h"
#include "ModelInvariants.h"
#include "ModelReferences.h"

struct CRenumbered {
  std::string table;
  UINT from = 0;       // the record's key before, which the extra record took
  UINT to = 0;         // its key after
  bool extra = false;  // a record took the freed key
};

class CKeyMapping {
 public:
  // The plain play's snapshot as it would read after the renumber: the record's key and
  // every reference to it (refs) mapped; records in key order.
  static CModelSnapshot Mapped(const CModelSnapshot& plain, const CRenumbered& r,
                               const std::vector<CModelReference>& refs);
  // The disturbed play's snapshot without the extra record; records in key order.
  static CModelSnapshot WithoutExtra(const CModelSnapshot& disturbed, const CRenumbered& r);
};
