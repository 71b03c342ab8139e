// What the user chose in a list or grid of records that follows its table (selected rows,
// the current row), known by the records' keys, kept through the table's transactions: a
// chosen record that an undo takes away is chosen again when a redo brings it back, unless
// the user chose since.
//
// Around each transaction the window shows: Take the keys chosen now, before the rows
// change; Chosen is then the user's choice, the keys no row shows any more included; after
// the rows changed, the window chooses the keys of Chosen that it shows and tells what it
// left chosen (Leave). A choice other than the one left is the user's own: Take forgets
// the keys lost before.
#pragma once
#include <vector>
#include "afx/AfxTypes.h"

class CCmdKeyChoice {
 public:
  void Take(const std::vector<UINT>& now);
  const std::vector<UINT>& Chosen() const {
    Settle();
    return m_chosen;
  }
  // The keys chosen when the transaction is shown.
  void Leave(const std::vector<UINT>& now) {
    Settle();
    m_left = now;
  }
  // The user's own command took chosen records away (a delete): an undo that brings them
  // back does not choose them again; what was left chosen is the choice.
  void Forget() {
    Settle();
    m_chosen = m_left;
  }
  // The user chose now, outside a transaction: the choice from then on, even when it holds
  // the keys the last transaction left (a row without a key, say).
  void Choose(const std::vector<UINT>& now) {
    m_live = nullptr;
    m_chosen = m_left = now;
  }
  // The same choice, of keys read when the choice is next used rather than copied now (a
  // selection the user grows row by row is not copied at each row): `now` lives on and
  // changes only by the user's choosing (ChooseLive or Choose again) until then.
  void ChooseLive(const std::vector<UINT>& now) { m_live = &now; }

 private:
  // A live choice taken as Choose takes it.
  void Settle() const {
    if (!m_live) return;
    m_chosen = m_left = *m_live;
    m_live = nullptr;
  }
  mutable std::vector<UINT> m_chosen;  // the user's choice, in the order chosen
  mutable std::vector<UINT> m_left;    // what the last transaction left chosen
  mutable const std::vector<UINT>* m_live = nullptr;
};
