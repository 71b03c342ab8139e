// The neutral disturbances of a metamorphic run (RandomRun.h): what the application or
// another writer may do between two steps of the user's, which leaves the model as it was
// and so must leave every window showing what it showed, the user's typing, choices and
// selections included:
//  - a unit switch to another system and back;
//  - an undo followed by a redo, when there is something of the run's to undo;
//  - a write by another writer of a record with the values it already holds (one field
//    that is no real, written with its own text, so that the value stays to the bit): a
//    record of a table the run changed (one a window wrote, and so follows) or of any
//    table holding records, the settings the application writes plainly included; it
//    changes no stored value and so enters no undo step, and the user's undo and redo
//    ahead walk the history as in the plain play;
//  - an update hint of those the windows hear with no update records (0, 1, 3, 7, 8).
// Each is one step of the script, its lines together, so that shrinking keeps a switch
// and its way back, an undo and its redo, as one. A replay (a shrunk script's) runs a
// disturbance only while it is still neutral there: an undo with nothing to undo, a write
// whose record is gone or holds another text, are left out.
#pragma once
#include <string>
#include "ModelInvariants.h"
#include "RandomSource.h"

class CDBDoc;

class CDisturbances {
 public:
  // The lines of one disturbance drawn for the document as it is; start: the model the
  // run started from (the tables that differ from it are the run's). "" when none fits.
  // undoFloor: the undo steps the run started with (the starting model's writes, which may
  // have been written as no window writes them: the plain settings tables undoably), below
  // which an undo is no neutral disturbance.
  static std::string Draw(CDBDoc& doc, const CModelSnapshot& start, CRandomSource& rnd, int undoFloor);
  // The eigenvalue, buckling and P-delta settings: written with the plain, not undoable,
  // add and delete, which undo leaves as they are (so that undoing every step of a run
  // need not give them back as the run found them).
  static bool WrittenPlainly(const std::string& code);
  // Whether the disturbance's lines are neutral on the document as it is now.
  static bool StillNeutral(CDBDoc& doc, const std::string& lines, int undoFloor);
};
