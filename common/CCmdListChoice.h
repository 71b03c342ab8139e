// What the user chose in a list box whose items a window fills again when the model
// changes: the chosen items are known by their item data (a record's key, a type code), not
// by their place, so that a refill keeps the choice.
//
// Take notes the selected items (and the caret's) before the list is emptied; Restore,
// after it is filled again, selects the items of those data that are listed now (the caret
// too). A chosen item no longer listed is lost: its text as the user saw it is kept until
// the window tells the user (a command on the choice: TellLost) or the user chooses again
// (Forget). A lost item listed again by a later refill (an undo) is chosen again. The caret
// (the current item of a multiple-selection list, which Edit commands act on) is kept the
// same way: only a caret the user set is restored, and a lost one is current again when its
// item is listed again, so that a refill there and back leaves the list as it found it.
#pragma once
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/AfxWinDefs.h"
#include "afx/CString.h"

class CListBox;

class CCmdListChoice {
 public:
  void Take(const CListBox& list);
  void Restore(CListBox& list);
  // The lost items' texts, one a line; empty when nothing is lost.
  CString LostText() const;
  BOOL HasLost() const { return !m_lost.empty(); }
  // A command on the choice: with items lost, "IDS_CMD_CHOSEN_ITEMS_GONE_s" with their
  // texts, they are forgotten, and TRUE (the command does nothing this time, so the user
  // acts on what the list shows).
  BOOL TellLost();
  // The choice as it stands in the list is the user's: nothing is lost.
  void Forget() {
    m_lost.clear();
    m_bCaretLost = FALSE;
  }

 private:
  struct Item {
    DWORD_PTR data;
    CString text;
  };
  std::vector<Item> m_taken;
  std::vector<Item> m_lost;
  DWORD_PTR m_caret = 0;
  BOOL m_bCaret = FALSE;      // m_caret holds the caret's item data
  BOOL m_bCaretLost = FALSE;  // and its item is not listed
};
