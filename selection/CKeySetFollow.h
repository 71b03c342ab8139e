// Which kinds of object (points, members, nodes, elements: CViewCtrl::Kind) a transaction
// changed the numbers of, judged entry by entry, so that a window showing each kind's
// objects as number text rewrites only the kinds changed: an object added or deleted, or
// modified under another key or number (a modification's pair of images, the record after
// (MFD) and then the record before (MFS), compared). Any other modification leaves every
// number where it was. The numbers that went (deleted, or renumbered from) and the objects
// that came (added, or renumbered to: key and number) are kept for the window to follow
// them one by one; when an entry's record cannot be read, the kind is to be read afresh.
#pragma once
#include <utility>
#include <vector>
#include "common/CCmdUpdateDispatch.h"
#include "db/CViewCtrl.h"

class CKeySetFollow {
 public:
  // The tables of the four kinds, in kind order.
  static CCmdUpdateDispatch::Tables Tables();
  void Entry(const DB_CDataBase& db, const DB_CUpdateRecord& entry);
  // What changed of a kind's numbers.
  struct Change {
    bool afresh = false;                        // an entry not read: read the kind afresh
    std::vector<UINT> gone;                     // numbers that went
    std::vector<std::pair<UINT, UINT>> came;    // (key, number) of the objects that came
  };
  // Whether the kind's numbers changed since the last Take of it; the flag is cleared, and
  // what changed handed over (when asked for).
  bool Take(CViewCtrl::Kind kind, Change* pChange = nullptr);

 private:
  struct State {
    bool changed = false;
    bool pending = false;  // an MFD read, its MFS awaited
    UINT key = 0, number = 0;
    Change change;
  };
  State m_kind[CViewCtrl::KINDS];
};
