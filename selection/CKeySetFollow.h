// Which kinds of object (points, members, nodes, elements: CViewCtrl::Kind) a transaction
// changed the numbers of, judged entry by entry, so that a window showing each kind's
// objects as number text rewrites only the kinds changed: an object added or deleted, or
// modified under another key or number (a modification's pair of images, the record after
// (MFD) and then the record before (MFS), compared). Any other modification leaves every
// number where it was.
#pragma once
#include "common/CCmdUpdateDispatch.h"
#include "db/CViewCtrl.h"

class CKeySetFollow {
 public:
  // The tables of the four kinds, in kind order.
  static CCmdUpdateDispatch::Tables Tables();
  void Entry(const DB_CDataBase& db, const DB_CUpdateRecord& entry);
  // Whether the kind's numbers changed since the last Take of it; the flag is cleared.
  bool Take(CViewCtrl::Kind kind);

 private:
  struct State {
    bool changed = false;
    bool pending = false;  // an MFD read, its MFS awaited
    UINT key = 0, number = 0;
  };
  State m_kind[CViewCtrl::KINDS];
};
