// The promise of an accepted edit: a field that a step of the user's changed keeps its value
// until the user changes it again; no later action on another control, page or window puts
// back what was there before.
//
// The run hands every step it takes to Saw (what kind of step it is), and after every step
// that committed a transaction the model's snapshot to Changed, which compares it field by
// field with the snapshot of the step before. Each change is remembered per field of a
// record: the value before, the value after, the line that made it. A change breaks the
// promise when it sets a field back to the value it held before its last change, and the
// step is a commit (a button pressed, Return, OK, a window opened, a row or pick handed
// over) with no input of the user's since the last transaction: nothing the user gave could
// have asked for the old value, so the step wrote a copy taken before the change. A
// window's Cancel, Escape or close may put back what it changed, and is no such commit.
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
  };
  // The kind of a cmdhost line acting on pDlg (the current dialog, or NULL); a button is
  // looked up there, a check box or radio button being an input. A line of a kind not
  // known here counts as an input, so that it never makes a step look like a bare commit.
  static StepKind KindOf(const std::string& line, CWnd* pDlg);

  // The model the run starts from (its snapshot), before the first step.
  void Start(const CModelSnapshot& snap);
  // A step about to run.
  void Saw(StepKind kind) {
    if (kind == INPUT) m_input = true;
  }
  // The step that just ran (line, kind) committed a transaction and the model is now snap;
  // a field it put back breaks the promise and is appended to out.
  void Changed(const CModelSnapshot& snap, const std::string& line, StepKind kind, std::vector<CViolation>& out);

 private:
  struct CEdit {
    std::string before, after, line;
  };
  typedef std::tuple<std::string, UINT, std::string> FieldId;  // table, key, field

  CModelSnapshot m_last;
  std::map<FieldId, CEdit> m_edits;
  bool m_input = false;  // an input since the last transaction
};
