// The relation of a window committed as it shows: at a random point between the user's
// steps the run takes one step of its own on the open window, made only of what the window
// shows now: each shown text typed back into its edit, each shown item chosen again (a
// combo's, a single-choice list's, a radio button's), each shown value of a property row
// committed again, one grid row written back as it reads (its cells typed again, or its
// texts pasted back over it), then the window's OK, Apply or Edit pressed. Such a step gives
// the window nothing new, so the model after it must equal the model before it, to the bit,
// the undo and redo histories must keep their lengths, and no message may come up (a shown
// value the window refuses to take back).
//
// The step is written in the script like any other, its lines together, the first being
// kMark (a comment to cmdhost), so that a shrunk or replayed script checks it again; a
// replay checks it only while its typed texts and chosen items are still what the window
// shows (StillShown), else it runs as a plain step of the user's.
#pragma once
#include <string>
#include "AcceptedEdits.h"
#include "ModelInvariants.h"
#include "RandomSource.h"

class CWnd;
class CDBDoc;
class CHostMessageLog;

class CShownCommit {
 public:
  static const char* const kMark;

  // The lines of the step on pDlg, kMark first; "" when the window shows nothing the step
  // could take back.
  static std::string Draw(CWnd* pDlg, CRandomSource& rnd);
  static bool IsStep(const std::string& lines) { return lines.rfind(kMark, 0) == 0; }
  // Every text the step types and every item it chooses is what pDlg shows now.
  static bool StillShown(CWnd* pDlg, const std::string& lines);

  // The model, its histories and the messages before the step.
  struct CBefore {
    CModelSnapshot model;
    int undo = 0, redo = 0, messages = 0;
  };
  static CBefore Before(CDBDoc& doc, const CHostMessageLog& log);
  // Whether the step changed anything: the violation (SHOWN_COMMIT) names the table and
  // field that changed, the history that grew, or the message that came up (but one that
  // tells that the button acts on a chosen record and none is chosen). windowEnded: the
  // step ended its window; one that added records alone then was a form of a new record.
  static bool Changed(const CBefore& before, CDBDoc& doc, const CHostMessageLog& log, bool windowEnded,
                      CViolation& v);

  // Whether the window the user acts on holds input of the user's not yet written (a text
  // typed, an item chosen, since it opened or since its last write): committed as it shows,
  // it would write that input, so the step is neither drawn nor checked then.
  class CPending {
   public:
    // After every step of the user's on window (NULL: none), of that kind; wrote: the step
    // made a transaction.
    void Ran(const void* window, CAcceptedEdits::StepKind kind, bool wrote);
    bool Any(const void* window) const { return window == m_window && m_pending; }

   private:
    const void* m_window = nullptr;
    bool m_pending = false;
  };
};
