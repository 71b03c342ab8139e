#include "selection/CKeySetFollow.h"

#include <iterator>

#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"

namespace {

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
  if (s.changed) return;
  const int what = e.m_nCode - DB_UR_CODE(e.m_nClassID, 0);
  if (what != DB_UR_MFD && what != DB_UR_MFS) {
    s.changed = true;
    return;
  }
  // Nodes and elements are numbered by their keys.
  UINT number = e.m_nKey;
  if (kind == CViewCtrl::PONT && !NumberOf<CDataPont>(db, e, number)) s.changed = true;
  if (kind == CViewCtrl::MEMB && !NumberOf<CDataMemb>(db, e, number)) s.changed = true;
  if (s.changed) return;
  if (what == DB_UR_MFD) {
    if (s.pending) s.changed = true;
    s.pending = true;
    s.key = e.m_nKey;
    s.number = number;
    return;
  }
  if (!s.pending || s.key != e.m_nKey || s.number != number) s.changed = true;
  s.pending = false;
}

bool CKeySetFollow::Take(CViewCtrl::Kind kind) {
  State& s = m_kind[kind];
  const bool changed = s.changed;
  s = State();
  return changed;
}
