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
  const std::vector<UINT>& Chosen() const { return m_chosen; }
  // The keys chosen when the transaction is shown.
  void Leave(const std::vector<UINT>& now) { m_left = now; }
  // The user's own command took chosen records away (a delete): an undo that brings them
  // back does not choose them again; what was left chosen is the choice.
  void Forget() { m_chosen = m_left; }
  // The user chose now, outside a transaction: the choice from then on, even when it holds
  // the keys the last transaction left (a row without a key, say).
  void Choose(const std::vector<UINT>& now) { m_chosen = m_left = now; }

 private:
  std::vector<UINT> m_chosen;  // the user's choice, in the order chosen
  std::vector<UINT> m_left;    // what the last transaction left chosen
};
