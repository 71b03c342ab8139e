// The selection of one database's objects as the views show it: selected points and
// members (the model database), nodes and elements (the analysis model). The four key
// lists of every call come in that order: points, members, nodes, elements; the view may
// be NULL. After a change that selected something the connected windows hear
// OnUpdate(NULL, HINT_SELECT, T_UPDATE_HINT of this database), after one that unselected
// something HINT_UNSELECT. The current lists are the keys the last change added or took
// away. A selection lists its keys in the order they were selected. Keys that name no
// object of the kind's table (CClassPont, CClassMemb, CClassPNode, CClassPMemb of this
// database) are ignored; an object that a transaction deletes leaves the selection before
// the listeners hear the records, and they then hear HINT_UNSELECT with it as the current
// list. Every call below that changes the selection tells its listeners once.
//
// The previous selection is the selection as it was before the last call that changed it
// (deletions aside); SelectPrevious brings it back, so that two calls swap back and forth.
// Calls made while a step is open (BeginStep ... EndStep, or a CStep in scope) are one
// change for SelectPrevious: the previous selection is the one from before the first of
// them. Listeners still hear every call.
// Costs: a call over k keys is O(k) plus O(s) for the s selected keys it remembers as the
// previous selection; the whole-kind reads and writes are O(n) in the table.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>
#include "afx/CArray.h"
#include "db/CKeyBits.h"
#include "db/DBClassIds.h"

class CView;
class DB_CDataBase;

// A list of keys whose room, when it grows, is left unset for the keys written next (no
// pass clearing it first).
template <class T>
struct CUnsetRoom : std::allocator<T> {
  template <class U> struct rebind {
    using other = CUnsetRoom<U>;
  };
  CUnsetRoom() = default;
  template <class U> CUnsetRoom(const CUnsetRoom<U>&) noexcept {}
  template <class U> void construct(U* p) noexcept { ::new ((void*)p) U; }
  template <class U, class... A> void construct(U* p, A&&... a) { ::new ((void*)p) U(std::forward<A>(a)...); }
};
using CKeyList = std::vector<UINT, CUnsetRoom<UINT>>;

class CViewCtrl {
 public:
  enum Kind { PONT = 0, MEMB = 1, PNODE = 2, PMEMB = 3, KINDS = 4 };
  // The selection hints it sends (db/DBClassIds.h).
  enum : int { HINT_SELECT = DB_HINT_SELECT, HINT_UNSELECT = DB_HINT_UNSELECT };

  explicit CViewCtrl(DB_CDataBase* pDB) : m_pDB(pDB) {}

  // bReplace 1: each kind's selection becomes exactly its list; 0: the lists are added.
  // The two ints before it are the view's own and unused here.
  void Select(CView* pView, const CUIntArray& ponts, const CUIntArray& membs, const CUIntArray& nodes,
              const CUIntArray& elems, int n1, int n2, int bReplace);
  void Unselect(CView* pView, const CUIntArray& ponts, const CUIntArray& membs, const CUIntArray& nodes,
                const CUIntArray& elems, int n1, int n2);
  void UnselectAll(CView* pView);

  // The kind's selection becomes exactly the keys (the other kinds stay); the ints are the
  // view's own and unused here. One HINT_SELECT.
  void SelectPont(CView*, const CUIntArray& keys, int, int, int, int, int, int) { Replace(PONT, keys); }
  void SelectMemb(CView*, const CUIntArray& keys, int, int, int, int, int, int, int) { Replace(MEMB, keys); }
  void SelectPNode(CView*, const CUIntArray& keys, int, int, int, int, int, int) { Replace(PNODE, keys); }
  void SelectPMemb(CView*, const CUIntArray& keys, int, int, int, int, int, int, int) { Replace(PMEMB, keys); }
  // Every object of the kind (of every kind) becomes selected. One HINT_SELECT.
  void SelectAllPont(CView*, int = 0, int = 0) { SelectAllOf(1u << PONT); }
  void SelectAllMemb(CView*, int = 0, int = 0, int = 0) { SelectAllOf(1u << MEMB); }
  void SelectAllPNode(CView*, int = 0, int = 0) { SelectAllOf(1u << PNODE); }
  void SelectAllPMemb(CView*, int = 0, int = 0, int = 0) { SelectAllOf(1u << PMEMB); }
  void SelectAll(CView*) { SelectAllOf((1u << KINDS) - 1); }
  // The listed objects of the kind leave the selection. One HINT_UNSELECT.
  void UnSelectPont(CView*, const CUIntArray& keys, int = 1) { UnselectKind(PONT, keys); }
  void UnSelectMemb(CView*, const CUIntArray& keys, int = 1, int = 1) { UnselectKind(MEMB, keys); }
  void UnSelectPNode(CView*, const CUIntArray& keys, int = 1) { UnselectKind(PNODE, keys); }
  void UnSelectPMemb(CView*, const CUIntArray& keys, int = 1, int = 1) { UnselectKind(PMEMB, keys); }
  // Back to the previous selection; the current lists hold what that took away and added.
  // One HINT_SELECT.
  void SelectPrevious();
  // Forgets the selection and the current lists, nobody told (the database's model was
  // replaced by another).
  void Clear();

  // Steps nest; only the outermost one counts.
  void BeginStep() { ++m_nStep; }
  void EndStep() {
    if (m_nStep > 0 && --m_nStep == 0) m_bStepRemembered = FALSE;
  }
  // A step for as long as it is in scope.
  class CStep {
   public:
    explicit CStep(CViewCtrl* pCtrl) : m_pCtrl(pCtrl) {
      if (m_pCtrl) m_pCtrl->BeginStep();
    }
    ~CStep() {
      if (m_pCtrl) m_pCtrl->EndStep();
    }
    CStep(const CStep&) = delete;
    CStep& operator=(const CStep&) = delete;

   private:
    CViewCtrl* m_pCtrl;
  };

  void GetAllSelectedPont(CUIntArray& keys) const { Copy(m_sel[PONT].order, keys); }
  void GetAllSelectedMemb(CUIntArray& keys) const { Copy(m_sel[MEMB].order, keys); }
  void GetAllSelectedPNode(CUIntArray& keys) const { Copy(m_sel[PNODE].order, keys); }
  void GetAllSelectedPMemb(CUIntArray& keys) const { Copy(m_sel[PMEMB].order, keys); }
  void GetCurrentPont(CUIntArray& keys) const { GetCurrent(PONT, keys); }
  void GetCurrentMemb(CUIntArray& keys) const { GetCurrent(MEMB, keys); }
  void GetCurrentPNode(CUIntArray& keys) const { GetCurrent(PNODE, keys); }
  void GetCurrentPMemb(CUIntArray& keys) const { GetCurrent(PMEMB, keys); }
  BOOL IsSelected(Kind kind, UINT key) const { return m_sel[kind].in.Contains(key); }
  int GetSelectedCount(Kind kind) const { return (int)m_sel[kind].order.size(); }
  // Every object of the kind's table that is not selected, in table order.
  void GetAllUnSelectedPont(CUIntArray& keys) const { GetUnselected(PONT, keys); }
  void GetAllUnSelectedMemb(CUIntArray& keys) const { GetUnselected(MEMB, keys); }
  void GetAllUnSelectedPNode(CUIntArray& keys) const { GetUnselected(PNODE, keys); }
  void GetAllUnSelectedPMemb(CUIntArray& keys) const { GetUnselected(PMEMB, keys); }

  // For the database: takes the objects the last transaction deleted out of the selection
  // (nobody told); non-zero when a selected one went, listed as the current lists.
  BOOL DropDeleted();

 private:
  struct Set {
    CKeyList order;
    CKeyBits in;
  };
  static void Copy(const CKeyList& from, CUIntArray& to);
  void GetCurrent(Kind kind, CUIntArray& keys) const;
  // Empties the kind's current list.
  void ClearCurrent(int kind) {
    m_cur[kind].clear();
    m_curTail[kind] = NO_TAIL;
  }
  // The current list wholly in m_cur (before the selection's order changes other than
  // at its end).
  void SettleCurrent(int kind);
  void Remember();
  void Replace(Kind kind, const CUIntArray& keys);
  void SelectAllOf(unsigned kinds);
  void UnselectKind(Kind kind, const CUIntArray& keys);
  void GetUnselected(Kind kind, CUIntArray& keys) const;
  BOOL Exists(Kind kind, UINT key) const;
  void TableKeys(Kind kind, CUIntArray& keys) const;
  // One kind's selection becomes exactly the keys (known ones, first occurrence).
  void ReplaceOne(Kind kind, const CUIntArray& keys);
  // Adds or takes away keys of one kind; what changed goes to the current list.
  void Add(Kind kind, const CUIntArray& keys);
  void Remove(Kind kind, const CKeyBits& keys, BOOL any);
  void Tell(int hint);

  DB_CDataBase* m_pDB;
  Set m_sel[KINDS];
  // A kind's current list: m_cur, then the selection's keys from m_curTail on (what the
  // change added is the selection's tail, kept there rather than copied); NO_TAIL: none.
  static constexpr size_t NO_TAIL = ~(size_t)0;
  CKeyList m_cur[KINDS];
  size_t m_curTail[KINDS] = {NO_TAIL, NO_TAIL, NO_TAIL, NO_TAIL};
  CKeyList m_prev[KINDS];
  int m_nStep = 0;
  BOOL m_bStepRemembered = FALSE;  // the open step has set the previous selection
};
