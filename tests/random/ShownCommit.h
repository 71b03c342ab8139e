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
#include <map>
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

  // The model, its histories and the messages before the step; whether the window is a
  // form of a new record (its number fields say their values go to a new record:
  // CCmdNumberFields::AreStoredValues), whose commit as shown may be refused (a name it
  // needs and does not show yet).
  struct CBefore {
    CModelSnapshot model;
    int undo = 0, redo = 0, messages = 0;
    bool newRecordForm = false;
  };
  static CBefore Before(CDBDoc& doc, const CHostMessageLog& log, CWnd* pDlg);
  // Whether the step changed anything: the violation (SHOWN_COMMIT) names the table and
  // field that changed, the history that grew, or the message that came up (but one that
  // tells that the button acts on a chosen record and none is chosen, and any in a form of
  // a new record). windowEnded: the step ended its window; one that added records alone
  // then was a form of a new record (an editor opened to add one). Records added alone to
  // tables that held none pass too: a settings window showed the values that apply while
  // its one record is not stored, and its Apply stores them.
  static bool Changed(const CBefore& before, CDBDoc& doc, const CHostMessageLog& log, bool windowEnded,
                      CViolation& v);

  // Whether the window the user acts on holds something of the user's a commit would write
  // and has not written: a commit as it shows would write that too, so the step is neither
  // drawn nor checked then. Kept per window: every step of the user's on it that made no
  // transaction holds something (a text typed, an item chosen, a row deleted from a list
  // its OK writes), but one that only moves about it (a tab, rows or list items selected, a
  // record chosen in a list box, a row of a property list made current) and one of the
  // application (undo, redo, another writer); a step that committed a transaction, or
  // cancelled the window, leaves nothing held.
  class CPending {
   public:
    // After every step of the user's (line, of that kind) on window (NULL: none), pDlg the
    // window's dialog; wrote: the step made a transaction.
    void Ran(const void* window, CWnd* pDlg, const std::string& line, CAcceptedEdits::StepKind kind, bool wrote);
    bool Any(const void* window) const {
      auto it = m_held.find(window);
      return it != m_held.end() && it->second;
    }

   private:
    std::map<const void*, bool> m_held;
  };
};
