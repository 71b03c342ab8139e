// What the user chose among the items a window lists (a list box's selected items and
// caret, a combo's item, a record grid's selected rows or current row), known by the
// items' data (a record's key, for a choice of a table's records; a code otherwise), held
// through whatever the window shows: the one choice class of every window.
//
// Rules:
// - Where it comes from: around each change of what it lists (a transaction shown, a
//   refill) the window hands the choice what it shows chosen before (Take) and after
//   (Leave, or Restore which selects and leaves). What is shown chosen before, when it
//   differs from what the window left, is the user's own choice: it replaces the held one
//   and nothing of the old waits. Otherwise the held choice stands, its items not shown
//   included. The window tells the user's choice made outside any change as it happens
//   (Choose; Forget: the choice as it stands is the user's).
// - Its records (Of<TTable>) are followed as common/CCmdHeldItems.h says: a renumber moves
//   an item with its record; a record that goes leaves its item waiting, in its place; only
//   the record brought back (an undo, a redo) makes it live again, never a new record that
//   took its number. Chosen answers the live items in the user's order.
// - An item held but not shown (its record gone, or the list no longer lists it) waits: a
//   command on the choice tells the waiting items once (TellLost,
//   "IDS_CMD_CHOSEN_ITEMS_GONE_s", their texts as the user saw them, one a line) and does
//   nothing that time, so that the user acts on what the window shows; they keep waiting
//   and come back with their records, until the user chooses again.
// - The caret of a multiple-selection list (the item Edit commands act on) is held the
//   same way: only a caret the user set, and a caret whose item is not listed is current
//   again when its item is.
// - The user's own command that takes the chosen records away (a delete) leaves nothing
//   waiting for them: an undo that brings them back does not choose them again (Forget,
//   after the command).
#pragma once
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "common/CCmdHeldItems.h"

class CListBox;
class CComboBox;

class CCmdHeldChoice {
 public:
  CCmdHeldChoice() = default;
  // A choice of the records of a table (image: its records' images): item data are their
  // keys.
  CCmdHeldChoice(UINT classId, const CCmdImageReader& image)
      : m_held(classId, image), m_walk(classId, image), m_caret(classId, image) {}
  template <class TTable>
  static CCmdHeldChoice Of() {
    return CCmdHeldChoice(TTable::m_nClassID, CmdImageReaderOf<TTable>());
  }
  UINT ClassId() const { return m_held.ClassId(); }
  // One entry of a transaction's list, in list order (before the window shows it).
  void Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u);

  // ---- by keys (a grid's rows) ----
  // Each Take answers TRUE when what is shown is the user's new choice.
  BOOL Take(const std::vector<UINT>& shown);
  void Leave(const std::vector<UINT>& shown);
  void Choose(const std::vector<UINT>& shown);
  // The same choice, of keys read when the choice is next used rather than copied now (a
  // selection the user grows row by row is not copied at each row): `shown` lives on and
  // changes only by the user's choosing (ChooseLive or Choose again) until then.
  void ChooseLive(const std::vector<UINT>& shown) { m_live = &shown; }
  // The user's own command took chosen records away: what the window left is the choice.
  void Forget() {
    Settle();
    Choose(m_left);
  }
  // The live items, in the user's order.
  std::vector<UINT> Chosen() const {
    Settle();
    return m_held.Live();
  }
  UINT First() const;

  // ---- list boxes and combos (the item data) ----
  BOOL Take(const CListBox& list);
  // Selects the held items the list holds (the caret too) and leaves them.
  void Restore(CListBox& list);
  BOOL Take(const CComboBox& combo);
  void Restore(CComboBox& combo);

  // ---- the items waiting ----
  BOOL HasLost() const;
  // The waiting items' texts, one a line; empty when none waits.
  CString LostText() const;
  // A command on the choice: with items waiting the user was not told of, the message and
  // TRUE (the command does nothing this time).
  BOOL TellLost();
  // The texts of the waiting items the user was not told of, one a line, now told; FALSE
  // when there is none.
  BOOL TakeUntold(CString& text);

 private:
  // A live choice (ChooseLive) taken as Choose takes it, before any use of the choice.
  void Settle() const;
  std::vector<UINT> Shown(const CListBox& list, std::vector<CString>* texts) const;
  BOOL TakeItems(const std::vector<UINT>& shown, const std::vector<CString>& texts);
  CCmdHeldItems<CString> m_held;
  CCmdHeldWalk m_walk;  // the entries of the transaction being shown, until it is left
  std::vector<UINT> m_left;        // what the window left chosen
  std::vector<UINT> m_notShown;    // live items the last Restore found unlisted
  CCmdHeldItems<CString> m_caret;  // the caret the user set (at most one item)
  BOOL m_bCaretShown = TRUE;       // the caret's item was listed at the last Restore
  mutable const std::vector<UINT>* m_live = nullptr;  // the keys of a choice not taken yet
};
