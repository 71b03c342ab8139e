/*
 * Keeps, for each kind, the selected keys in selection order, a bit set for membership, the
 * current list and the previous selection. Each public change calls Remember, clears the current
 * lists, applies Add or Remove to each kind, then calls Tell once. DropDeleted and Clear send
 * nothing. Add records only where its keys start in the selection's tail. SettleCurrent copies
 * that tail into m_cur before any removal shifts it.
 */
#include "db/CViewCtrl.h"

#include <algorithm>
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "db/DB_CUpdateListener.h"

namespace {
// The table of each kind, and its update code of a deletion.
constexpr UINT kTable[CViewCtrl::KINDS] = {CClassPont::m_nClassID, CClassMemb::m_nClassID, CClassPNode::m_nClassID,
                                           CClassPMemb::m_nClassID};
// Indexed by Kind alongside kTable; DropDeleted matches the update codes against it.
constexpr int kDelCode[CViewCtrl::KINDS] = {CClassPont::UR_PONT_DEL, CClassMemb::UR_MEMB_DEL,
                                            CClassPNode::UR_PNODE_DEL, CClassPMemb::UR_PMEMB_DEL};
}  // namespace

void CViewCtrl::Copy(const CKeyList& from, CUIntArray& to) {
  to.RemoveAll();
  to.vec().assign(from.begin(), from.end());
}

BOOL CViewCtrl::Exists(Kind kind, UINT key) const {
  // When there is no database or no store for the table, no key exists.
  const DB_CStoreBase* s = m_pDB ? m_pDB->GetStore(kTable[kind]) : nullptr;
  return s && s->Exist(key);
}

void CViewCtrl::TableKeys(Kind kind, CUIntArray& keys) const {
  keys.RemoveAll();
  DB_CDataClass* t = m_pDB ? m_pDB->GetClass(kTable[kind]) : nullptr;
  if (!t) return;
  switch (kind) {
    // The cast follows kTable's entry for the kind; the default branch serves PMEMB.
    case PONT: static_cast<CClassPont*>(t)->GetKeyList(keys); break;
    case MEMB: static_cast<CClassMemb*>(t)->GetKeyList(keys); break;
    case PNODE: static_cast<CClassPNode*>(t)->GetKeyList(keys); break;
    default: static_cast<CClassPMemb*>(t)->GetKeyList(keys); break;
  }
}

void CViewCtrl::GetUnselected(Kind kind, CUIntArray& keys) const {
  TableKeys(kind, keys);
  const CKeyBits& in = m_sel[kind].in;
  // An empty selection leaves the whole table. Otherwise selected keys are filtered out by the bit
  // set, which keeps table order.
  if (m_sel[kind].order.empty()) return;
  std::vector<UINT>& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(), [&](UINT k) { return in.Contains(k) != 0; }), v.end());
}

void CViewCtrl::GetCurrent(Kind kind, CUIntArray& keys) const {
  Copy(m_cur[kind], keys);
  const CKeyList& order = m_sel[kind].order;
  // The current list is m_cur followed by the selection from m_curTail on. For example, m_cur {4},
  // order {1,2,7,9} and tail 2 give {4,7,9}.
  if (m_curTail[kind] != NO_TAIL)
    keys.vec().insert(keys.vec().end(), order.begin() + (std::ptrdiff_t)m_curTail[kind], order.end());
}

void CViewCtrl::SettleCurrent(int kind) {
  if (m_curTail[kind] == NO_TAIL) return;
  const CKeyList& order = m_sel[kind].order;
  m_cur[kind].insert(m_cur[kind].end(), order.begin() + (std::ptrdiff_t)m_curTail[kind], order.end());
  m_curTail[kind] = NO_TAIL;
}

void CViewCtrl::Add(Kind kind, const CUIntArray& keys) {
  Set& s = m_sel[kind];
  const DB_CStoreBase* store = m_pDB ? m_pDB->GetStore(kTable[kind]) : nullptr;
  // With no store or no keys nothing changes, and the tail stays as it was.
  if (!store || keys.IsEmpty()) return;
  // Room for every key at once (grown geometrically, so that many small calls stay linear).
  const size_t before = s.order.size();
  const size_t want = before + (size_t)keys.GetSize();
  // Growing to at least double keeps many small Adds linear. For example, capacity 8 with 3 more
  // keys than fit reserves 16.
  if (want > s.order.capacity()) s.order.reserve(std::max(want, 2 * s.order.capacity()));
  // Written into room made at once (left unset): the bit set takes runs of 64 held keys a
  // word at a time and the other keys one by one with their word at hand.
  s.order.resize(want);
  UINT* const first = s.order.data() + before;
  // InsertNew returns how many keys it wrote into the room; the resize after it drops the room
  // left unused.
  const size_t added = s.in.InsertNew(keys.GetData(), (size_t)keys.GetSize(), first,
                                      DB_CKeyIndex::CLookup(store->Keys()));
  s.order.resize(before + added);
  // What was added is the tail of the selection: the current list's end.
  if (m_curTail[kind] == NO_TAIL) m_curTail[kind] = before;
}

void CViewCtrl::Remove(Kind kind, const CKeyBits& keys, BOOL any) {
  Set& s = m_sel[kind];
  // With any FALSE, or an empty selection, nothing is settled or removed.
  if (!any || s.order.empty()) return;
  SettleCurrent(kind);
  auto gone = [&](UINT k) { return keys.Contains(k) != 0; };
  // Removed keys go to m_cur in selection order and leave the bit set before the order is
  // compacted with the same test.
  for (UINT k : s.order)
    if (gone(k)) m_cur[kind].push_back(k), s.in.Erase(k);
  s.order.erase(std::remove_if(s.order.begin(), s.order.end(), gone), s.order.end());
}

void CViewCtrl::Tell(int hint) {
  if (!m_pDB) return;
  T_UPDATE_HINT h;
  h.m_nDBID = m_pDB->GetID();
  m_pDB->NotifyHint(nullptr, hint, &h);
}

void CViewCtrl::Remember() {
  // Outside a step every change takes a snapshot. Inside a step only the first change does, so the
  // previous selection is the one from before the step.
  if (m_nStep > 0) {
    if (m_bStepRemembered) return;
    m_bStepRemembered = TRUE;
  }
  for (int k = 0; k < KINDS; ++k) m_prev[k] = m_sel[k].order;
}

void CViewCtrl::ReplaceOne(Kind kind, const CUIntArray& keys) {
  // Only keys missing from the new list are removed; Add then appends the new list. For example,
  // selected {3,5,8} with keys {8,2} drops 3 and 5.
  if (!m_sel[kind].order.empty()) {
    // Keys that stay selected keep their place; the others go.
    CKeyBits keep, drop;
    BOOL any = FALSE;
    for (UINT key : keys) keep.Insert(key);
    for (UINT key : m_sel[kind].order)
      if (!keep.Contains(key)) drop.Insert(key), any = TRUE;
    Remove(kind, drop, any);
  }
  Add(kind, keys);
}

void CViewCtrl::Select(CView*, const CUIntArray& ponts, const CUIntArray& membs, const CUIntArray& nodes,
                       const CUIntArray& elems, int, int, int bReplace) {
  const CUIntArray* lists[KINDS] = {&ponts, &membs, &nodes, &elems};
  Remember();
  for (int k = 0; k < KINDS; ++k) {
    ClearCurrent(k);
    if (bReplace) ReplaceOne((Kind)k, *lists[k]);
    else Add((Kind)k, *lists[k]);
  }
  Tell(HINT_SELECT);
}

void CViewCtrl::Replace(Kind kind, const CUIntArray& keys) {
  Remember();
  for (int k = 0; k < KINDS; ++k) ClearCurrent(k);
  ReplaceOne(kind, keys);
  Tell(HINT_SELECT);
}

void CViewCtrl::SelectAllOf(unsigned kinds) {
  Remember();
  for (int k = 0; k < KINDS; ++k) {
    ClearCurrent(k);
    // kinds is a bit mask indexed by Kind, and SelectAll passes all four bits.
    if (!(kinds >> k & 1)) continue;
    CUIntArray all;
    TableKeys((Kind)k, all);
    Add((Kind)k, all);
  }
  Tell(HINT_SELECT);
}

void CViewCtrl::Unselect(CView*, const CUIntArray& ponts, const CUIntArray& membs, const CUIntArray& nodes,
                         const CUIntArray& elems, int, int) {
  const CUIntArray* lists[KINDS] = {&ponts, &membs, &nodes, &elems};
  Remember();
  for (int k = 0; k < KINDS; ++k) {
    ClearCurrent(k);
    CKeyBits gone;
    for (UINT key : *lists[k]) gone.Insert(key);
    Remove((Kind)k, gone, !lists[k]->IsEmpty());
  }
  Tell(HINT_UNSELECT);
}

void CViewCtrl::UnselectKind(Kind kind, const CUIntArray& keys) {
  Remember();
  for (int k = 0; k < KINDS; ++k) ClearCurrent(k);
  CKeyBits gone;
  for (UINT key : keys) gone.Insert(key);
  Remove(kind, gone, !keys.IsEmpty());
  Tell(HINT_UNSELECT);
}

void CViewCtrl::UnselectAll(CView*) {
  Remember();
  for (int k = 0; k < KINDS; ++k) {
    // The selection becomes the current list; its room stays for the next selection.
    ClearCurrent(k);
    m_cur[k].swap(m_sel[k].order);
    m_sel[k].order.clear();
    m_sel[k].in.Clear();
  }
  Tell(HINT_UNSELECT);
}

void CViewCtrl::SelectPrevious() {
  // The current list gets what leaves (selected now but not previously), then what comes back. The
  // selection is rebuilt from m_prev, skipping duplicates and objects that no longer exist. The
  // old selection becomes the previous one, so a second call swaps back.
  for (int k = 0; k < KINDS; ++k) {
    ClearCurrent(k);
    Set& s = m_sel[k];
    // What leaves, then what comes back (objects deleted since stay away).
    CKeyBits back;
    for (UINT key : m_prev[k]) back.Insert(key);
    for (UINT key : s.order)
      if (!back.Contains(key)) m_cur[k].push_back(key);
    CKeyList now;
    now.swap(s.order);
    s.in = CKeyBits();
    CKeyList prev;
    prev.swap(m_prev[k]);
    for (UINT key : prev) {
      if (s.in.Contains(key) || !Exists((Kind)k, key)) continue;
      s.in.Insert(key);
      s.order.push_back(key);
    }
    CKeyBits before;
    for (UINT key : now) before.Insert(key);
    for (UINT key : s.order)
      if (!before.Contains(key)) m_cur[k].push_back(key);
    m_prev[k].swap(now);
  }
  // Inside a step the selection from before it stays the previous one.
  if (m_nStep > 0) m_bStepRemembered = TRUE;
  Tell(HINT_SELECT);
}

BOOL CViewCtrl::DropDeleted() {
  if (!m_pDB) return FALSE;
  BOOL anySelected = FALSE;
  // When nothing is selected and there is no previous selection, the update records are not
  // scanned.
  for (int k = 0; k < KINDS; ++k) anySelected = anySelected || !m_sel[k].order.empty() || !m_prev[k].empty();
  if (!anySelected) return FALSE;
  CKeyBits gone[KINDS];
  BOOL hit[KINDS] = {};
  POSITION pos = m_pDB->GetFirstUpdatePosition();
  int code = 0;
  UINT key = 0;
  // A key counts only when its record is the kind's delete code, it is selected, and its object no
  // longer exists.
  while (pos && m_pDB->GetNextUpdate(pos, code, key))
    for (int k = 0; k < KINDS; ++k)
      if (code == kDelCode[k] && m_sel[k].in.Contains(key) && !Exists((Kind)k, key)) gone[k].Insert(key), hit[k] = TRUE;
  BOOL any = FALSE;
  for (int k = 0; k < KINDS; ++k) any = any || hit[k];
  if (!any) return FALSE;
  for (int k = 0; k < KINDS; ++k) {
    ClearCurrent(k);
    // There is no Remember here, so the previous selection stays; SelectPrevious skips deleted
    // keys through Exists.
    Remove((Kind)k, gone[k], hit[k]);
  }
  return TRUE;
}

void CViewCtrl::Clear() {
  // m_nStep is not reset, so an open step stays open.
  m_bStepRemembered = FALSE;
  for (int k = 0; k < KINDS; ++k) {
    m_sel[k].order.clear();
    m_sel[k].in.Clear();
    ClearCurrent(k);
    m_prev[k].clear();
  }
}
