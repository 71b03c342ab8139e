/*
 * Sorts a transaction's update entries by the kind of object they touch and gathers, for each
 * kind, the numbers that went and the objects that came. Entry is called once per entry, in
 * transaction order. A modification arrives as an MFD image and then its MFS image, and only a
 * pair whose key or number differs counts. Take hands a kind's gathered change to the window and
 * resets that kind's state.
 */
#include "selection/CKeySetFollow.h"

#include <iterator>

#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"

namespace {

// Indexed by CViewCtrl::Kind: Entry finds an entry's kind by searching this table, and Tables
// hands it to the dispatch in the same order.
constexpr UINT kKindClass[CViewCtrl::KINDS] = {CClassPont::m_nClassID, CClassMemb::m_nClassID,
                                               CClassPNode::m_nClassID, CClassPMemb::m_nClassID};

// The number an entry's record shows (its own number, else its key); FALSE when the image
// cannot be read.
template <class Image>
BOOL NumberOf(const DB_CDataBase& db, const DB_CUpdateRecord& e, UINT& number) {
  Image image;
  if (!db.ReadUpdateImage(&e, image)) return FALSE;
  number = image.m_Data.number ? image.m_Data.number : e.m_nKey;
  return TRUE;
}

}  // namespace

CCmdUpdateDispatch::Tables CKeySetFollow::Tables() { return CCmdUpdateDispatch::Tables(std::begin(kKindClass), std::end(kKindClass)); }

void CKeySetFollow::Entry(const DB_CDataBase& db, const DB_CUpdateRecord& e) {
  int kind = -1;
  for (int k = 0; k < CViewCtrl::KINDS; ++k)
    if (kKindClass[k] == e.m_nClassID) kind = k;
  if (kind < 0) return;
  State& s = m_kind[kind];
  // Once a kind must be read afresh, its later entries add nothing until Take.
  if (s.change.afresh) return;
  const auto afresh = [&s] { s.changed = s.change.afresh = true; };
  const int what = e.m_nCode - DB_UR_CODE(e.m_nClassID, 0);
  // Nodes and elements are numbered by their keys.
  UINT number = e.m_nKey;
  if ((kind == CViewCtrl::PONT && !NumberOf<CDataPont>(db, e, number)) ||
      (kind == CViewCtrl::MEMB && !NumberOf<CDataMemb>(db, e, number)))
    return afresh();
  switch (what) {
    case DB_UR_ADD:
      s.changed = true;
      s.change.came.emplace_back(e.m_nKey, number);
      return;
    case DB_UR_DEL:
      s.changed = true;
      s.change.gone.push_back(number);
      return;
    case DB_UR_MFD:
      if (s.pending) return afresh();  // an MFD without its MFS
      s.pending = true;
      s.key = e.m_nKey;
      s.number = number;
      return;
    default:
      if (!s.pending) return afresh();
      s.pending = false;
      // The after and before images agree on key and number, so nothing was renumbered.
      if (s.key == e.m_nKey && s.number == number) return;
      s.changed = true;
      s.change.gone.push_back(number);
      s.change.came.emplace_back(s.key, s.number);
      return;
  }
}

bool CKeySetFollow::Take(CViewCtrl::Kind kind, Change* pChange) {
  State& s = m_kind[kind];
  const bool changed = s.changed;
  if (pChange) *pChange = std::move(s.change);
  s = State();
  return changed;
}
