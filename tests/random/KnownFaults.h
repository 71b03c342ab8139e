// The faults of the model that the random user finds today and whose mends are under way.
// A violation one of them explains does not fail a run: the run counts it, and ends there
// when the fault spoils what later checks could see (a file that no longer opens). Each
// entry says what it waits on; remove it when that mend lands, and the random user then
// holds the mend to it.
#pragma once
#include <string>
#include <vector>
#include "ModelInvariants.h"

struct CKnownFault {
  const char* name;
  const char* waitsOn;
  // Which violations it explains: the kind, the table ("*" any) and the field ("" any);
  // for dangling keys the table they should name ("" any); a text the violation's shows
  // ("" any).
  CViolation::Kind kind;
  const char* table = "*";
  const char* field = "";
  const char* target = "";
  const char* textHas = "";
  // The run cannot be checked further once it is there.
  bool endsRun = false;
};

class CKnownFaults {
 public:
  static const std::vector<CKnownFault>& All();
  // The entry of the list that explains v, or NULL.
  static const CKnownFault* Explain(const std::vector<CKnownFault>& list, const CViolation& v);
};
