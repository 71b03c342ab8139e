// What must hold of the model after every step a user takes, whatever the step was:
//  - every table's records keep the rules the table enforces on its writes, and the table
//    its own rules (DB_CDataClass::CheckLoaded: what opening a file applies);
//  - every real is finite;
//  - every key that names a record of another table names one that exists
//    (ModelReferences.h);
//  - the model saves, the saved file opens again, and it holds the same records, field for
//    field, as the model saved;
// and at the end of a run: undoing every step gives back the model the run started from.
//
// The checks read the model and write only their own temporary file: the document, its
// path and its undo history are left as they were, so a run checked after every step does
// what the same lines do in cmdhost.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"
#include "ModelReferences.h"

class DB_CDataBase;

struct CViolation {
  enum Kind {
    RECORD_RULE,
    NOT_FINITE,
    DANGLING_KEY,
    SAVE_FAILS,
    REOPEN_FAILS,
    REOPENS_CHANGED,
    UNDO_DIFFERS,
    EDIT_UNDONE,  // an accepted edit put back by a step that was no edit of it (AcceptedEdits.h)
    STOPPED,      // the run's process stopped: a sanitizer's report, a signal, a run that
                  // did not end in time (ChildRun.h); field: what stopped it
    DISTURBED,    // neutral disturbances changed the model or what a window shows at its
                  // end (RandomRun.h): a table or a window, a field or a control
    UNDO_BEYOND_STEP,  // an undo or redo changed a value its step did not write
                       // (UndoGivesBackItsStep.h)
    EMPTY_STEP,   // an undo step that changed no stored value (NoChangeNoStep.h)
    SHOWN_COMMIT,  // a window committed as it shows changed the model or its histories,
                   // or brought up a message (ShownCommit.h)
  };
  Kind kind = RECORD_RULE;
  std::string table;   // the table concerned, when one is known
  std::string field;   // the field, when one is known
  UINT key = 0;
  std::string target;  // a dangling key: the table it should name
  std::string text;    // what was found

  static const char* KindName(Kind k);
  // Kind, table and field: what a shrunk run must still break.
  std::string Signature() const;
  std::string Describe() const;
};

// Every table's dump, in table order: (code, "table CODE COUNT" and its records).
typedef std::vector<std::pair<std::string, std::string>> CModelSnapshot;

class CModelInvariants {
 public:
  // tempPath: the file the save-and-open check writes (and overwrites).
  CModelInvariants(std::string tempPath, std::vector<CModelReference> refs)
      : m_tempPath(std::move(tempPath)), m_refs(std::move(refs)) {}

  // The checks of every step; what breaks is appended to out. snap: db's snapshot, when
  // the caller has taken it.
  void Check(const DB_CDataBase& db, std::vector<CViolation>& out) const { Check(db, Snapshot(db), out); }
  void Check(const DB_CDataBase& db, const CModelSnapshot& snap, std::vector<CViolation>& out) const;

  static CModelSnapshot Snapshot(const DB_CDataBase& db);
  // The first difference of two snapshots: the table, the key and the field where they
  // part, what each holds there. FALSE when they are equal.
  // The words of a dump line: blanks part them, except inside double quotes.
  static std::vector<std::string> DumpWords(const std::string& line);
  // relTol: reals (and lists of reals) that differ by no more than that part of the larger
  // count as equal (a model written in other units, converted back for the dump).
  static BOOL Differ(const CModelSnapshot& a, const CModelSnapshot& b, CViolation& where, const char* aName,
                     const char* bName, double relTol = 0.0);

 private:
  void CheckRecords(const DB_CDataBase& db, std::vector<CViolation>& out) const;
  void CheckSaveAndOpen(const DB_CDataBase& db, const CModelSnapshot& snap, std::vector<CViolation>& out) const;

  std::string m_tempPath;
  std::vector<CModelReference> m_refs;
};
