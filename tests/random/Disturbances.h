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
// And one that changes what the windows show but not what the model holds:
//  - a unit switch to another system, one way: only where none of the user's steps ahead
//    types a number (what is typed after it would be read in the new units). What was typed
//    before it is a quantity: the model must end the same, every real within kOneWayTolerance
//    of its part (the windows' views are not compared: they show other units);
//  - a renumber of a record of a table the windows choose from (materials, sections,
//    thicknesses) to a fresh key, and a copy of it taking the freed key: only where the
//    user's steps ahead neither type, choose nor select (they would name records by
//    number or by place) and walk no undo. The model must end as the plain play's with
//    that key mapped, and the copy (KeyMapping.h).
// Each is one step of the script, its lines together, so that shrinking keeps a switch
// and its way back, an undo and its redo, as one. A replay (a shrunk script's) runs a
// disturbance only while it is still neutral there: an undo with nothing to undo, a write
// whose record is gone or holds another text, are left out.
#pragma once
#include <string>
#include <vector>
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
  // mayOneWay: no step of the user's ahead types a number.
  static std::string Draw(CDBDoc& doc, const CModelSnapshot& start, CRandomSource& rnd, int undoFloor,
                          bool mayOneWay = false);
  // mayRenumber: no step of the user's ahead types, chooses, selects or undoes.
  static std::string DrawRenumber(CDBDoc& doc, CRandomSource& rnd);
  // A renumber's lines ("renumber TABLE KEY NEWKEY", then the copy's "put TABLE KEY ...").
  static bool IsRenumber(const std::string& lines);
  // A one-way unit switch's lines (one line, "units FORCE LENGTH").
  static bool IsOneWay(const std::string& lines);
  static constexpr double kOneWayTolerance = 1e-9;
  // The eigenvalue, buckling and P-delta settings: written with the plain, not undoable,
  // add and delete, which undo leaves as they are (so that undoing every step of a run
  // need not give them back as the run found them).
  static bool WrittenPlainly(const std::string& code);
  // Whether the disturbance's lines are neutral on the document as it is now.
  static bool StillNeutral(CDBDoc& doc, const std::string& lines, int undoFloor);
};
