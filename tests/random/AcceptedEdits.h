// The promise of an accepted edit: a field that a step of the user's changed keeps its value
// until the user changes it again; no later action on another control, page or window puts
// back what was there before.
//
// After every step that committed a transaction the run hands the model's snapshot to
// Changed, which compares it field by field with the snapshot of the step before, and after
// every step, Ran. Each change is remembered per field of a record: the value before, the
// value after, the line that made it. A change breaks the promise when it sets a field back
// to the value it held before its last change, and the step is a commit (a button pressed,
// Return, OK, a window opened, a row or pick handed over) while no input of the user's is
// pending: nothing the user gave could have asked for the old value, so the step wrote a
// copy taken before the change. An input is pending from a step that gave it without
// writing (a text typed, a radio button set) until a commit writes or a window is
// cancelled; an input that writes at once (a cell) leaves nothing pending. The same
// put-back while inputs are pending may be the user's word or a stale copy: it is kept as
// a suspect, with the pending inputs, for the run to judge by the same steps without them
// (RandomRun.h), so that a run whose inputs are seldom all written goes on being checked. A
// window's Cancel, Escape or close may put back what it changed, and is no such commit; nor
// is a step that deletes records (a Delete button): what it does to the records that named
// them is the deletion's consequence. A key pressed in the model view is no key of the
// window: Escape there ends a pick, and the window keeps what the user gave it; nor is a
// Cancel or Escape that leaves its window open (Escape in a control of an embedded page):
// a step is a cancel by what the window did with it, not by its key.
//
// An input a commit wrote is still shown by its control (an edit keeps what was typed)
// until the window closes or is cancelled. While the model stays as the commit left it,
// writing it again changes nothing; but once the application changes the model under the
// window (undo, redo, a write of its own while no modal window is open), a window that
// refreshes only part of itself (the boundary-group window refreshes its list, not its
// name edit) writes what its controls still show on its next commit. So such a change
// makes every input written since the window was last cancelled pending again.
//
// Records that come or go are not edits: their fields are forgotten, and a record later
// written under the same key starts afresh.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "afx/AfxTypes.h"
#include "ModelInvariants.h"

class CWnd;

class CAcceptedEdits {
 public:
  enum StepKind {
    INPUT,   // the user's word on a value: typing, choosing, checking, a cell, undo...
    COMMIT,  // acts on what the windows hold without giving a value
    CANCEL,  // Cancel, Escape, close: a window dropping what it changed
    OUTSIDE, // the model changed under a modal window (undo, another window's write), which
             // no user can do while it is open: no edit, and the fields it changes forgotten
    MODEL,   // the application changed the model while no modal window is open (undo, redo,
             // a write of its own): the user's word on the fields it changes, and the inputs
             // written before are pending again
  };
  // The kind of a cmdhost line acting on pDlg (the current dialog, or NULL; modal: the
  // line runs while a modal window is open); a button is looked up there, a check box or
  // radio button being an input. A line of a kind not known here counts as an input, so
  // that it never makes a step look like a bare commit.
  static StepKind KindOf(const std::string& line, CWnd* pDlg, bool modal);
  // The kind of the step once it ran, by what the window it acted on did with it: a Cancel
  // or Escape that left the window open (Escape in a control of a page embedded in the
  // window, which does not end it) dropped nothing the user gave, and is an input, as a key
  // in the model view is. Any other kind stays as KindOf gave it.
  static StepKind AsTheWindowTookIt(StepKind kind, bool windowStillOpen);

  // The model the run starts from (its snapshot), before the first step.
  void Start(const CModelSnapshot& snap);
  // The step that just ran (line, kind) committed a transaction and the model is now snap;
  // a field it put back breaks the promise and is appended to out.
  void Changed(const CModelSnapshot& snap, const std::string& line, StepKind kind, std::vector<CViolation>& out);
  // After every step (after Changed when it wrote); input names the step (kept while it
  // is pending, for the suspects).
  void Ran(StepKind kind, bool wrote, const void* input = nullptr);

  // A field put back by a commit while inputs were pending: the violation it would be
  // without them, and the pending inputs, in the order given.
  struct CSuspect {
    CViolation violation;
    std::vector<const void*> pending;
  };
  const std::vector<CSuspect>& Suspects() const { return m_suspects; }

 private:
  struct CEdit {
    std::string before, after, line;
  };
  typedef std::tuple<std::string, UINT, std::string> FieldId;  // table, key, field

  CModelSnapshot m_last;
  std::map<FieldId, CEdit> m_edits;
  std::vector<const void*> m_pending;  // the inputs given and not yet written
  std::vector<const void*> m_written;  // the inputs commits wrote since the last cancel
  std::vector<CSuspect> m_suspects;
};
