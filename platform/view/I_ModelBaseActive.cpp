// The view's activation (I_ModelBase, Activation).
#include <algorithm>
#include <type_traits>
#include <vector>

#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "db/CViewCtrl.h"
#include "db/DB_CStore.h"
#include "view/I_ModelBase.h"

namespace {

// The table of a kind: points and members of the model database, nodes and elements of
// the analysis database.
DB_CDataBase* DBOfKind(CDBDoc* doc, int kind) {
  // Points and members come from the model database. Every other kind value, including any outside
  // the four, reads the post-processing database.
  if (!doc) return nullptr;
  return kind == CViewCtrl::PONT || kind == CViewCtrl::MEMB ? doc->GetModelDB() : doc->GetMDBCtrl()->GetDBPost();
}

// Calls f with the kind's table.
template <class F>
void WithTable(CDBDoc* doc, int kind, F&& f) {
  DB_CDataBase* db = DBOfKind(doc, kind);
  // Any kind other than PONT, MEMB or PNODE falls to the element table, so f always gets one of
  // four typed table pointers, which may be null.
  switch (kind) {
    case CViewCtrl::PONT: f(TableOf<CClassPont>(db)); break;
    case CViewCtrl::MEMB: f(TableOf<CClassMemb>(db)); break;
    case CViewCtrl::PNODE: f(TableOf<CClassPNode>(db)); break;
    default: f(TableOf<CClassPMemb>(db)); break;
  }
}

// Keys at or above the table's next key name no object and are dropped at once; a key
// below it that names none (one deleted before) is left out by every read.
void SetOnly(CDBDoc* doc, CActiveSet& set, int kind, const CUIntArray& keys) {
  WithTable(doc, kind, [&](auto* t) {
    const UINT next = t ? t->GetNewKey() : 0;
    // A null table gives next 0, so no key passes. Key 0 never passes. Example: next key 120 and
    // keys {5, 0, 130} leaves only 5 passing the test.
    set.SetOnly(keys, [next](UINT k) { return k != 0 && k < next; });
  });
}

void Add(CDBDoc* doc, CActiveSet& set, int kind, const CUIntArray& keys) {
  WithTable(doc, kind, [&](auto* t) {
    const UINT next = t ? t->GetNewKey() : 0;
    // The same existence test applies when keys are added, so keys at or above the next key are
    // never stored.
    set.Add(keys, [next](UINT k) { return k != 0 && k < next; });
  });
}

void Remove(CDBDoc* doc, CActiveSet& set, int kind, const CUIntArray& keys) {
  WithTable(doc, kind, [&](auto* t) {
    // The set gets the table's full key list only through this callback. A null table hands it an
    // empty list.
    set.Remove(keys, [t](CUIntArray& all) {
      if (t) t->GetKeyList(all);
      else all.RemoveAll();
    });
  });
}

// Every key of the table, ascending, from its key index.
template <class T>
void AllKeys(DB_CDataBase* db, UINT classId, CUIntArray& out) {
  auto* store = db ? static_cast<DB_CStore<T>*>(db->GetStore(classId)) : nullptr;
  if (!store) return;
  // The store's key index gives the keys already sorted, without walking the records. The cast
  // takes the store registered under classId to hold records of type T.
  store->m_set.GetKeysAscending(out.vec());
}

void Get(CDBDoc* doc, const CActiveSet& set, int kind, CUIntArray& out) {
  // The output is cleared before anything else, so a missing document or table leaves it empty.
  out.RemoveAll();
  WithTable(doc, kind, [&](auto* t) {
    if (!t) return;
    // While the whole kind is active, the answer is every existing key. Otherwise the stored keys
    // are filtered through Exist, so deleted objects vanish from reads without being removed from
    // the set.
    if (set.IsAll()) {
      using Rec = typename std::remove_pointer_t<decltype(t)>::Rec;
      AllKeys<Rec>(DBOfKind(doc, kind), std::remove_pointer_t<decltype(t)>::m_nClassID, out);
    } else {
      set.GetKeys(out, [t](UINT k) { return t->Exist(k); });
    }
  });
}

}  // namespace

int I_ModelBase::ActivateNodeElems(const CUIntArray& nodes, const CUIntArray& elems, int) {
  if (!m_pDoc) return 0;
  // Each list replaces its own kind's active set. Nodes and elements are set separately, one after
  // the other.
  SetOnly(m_pDoc, m_active[CViewCtrl::PNODE], CViewCtrl::PNODE, nodes);
  SetOnly(m_pDoc, m_active[CViewCtrl::PMEMB], CViewCtrl::PMEMB, elems);
  return 1;
}

int I_ModelBase::InactivateNodeElems(const CUIntArray& nodes, const CUIntArray& elems) {
  if (!m_pDoc) return 0;
  Remove(m_pDoc, m_active[CViewCtrl::PNODE], CViewCtrl::PNODE, nodes);
  Remove(m_pDoc, m_active[CViewCtrl::PMEMB], CViewCtrl::PMEMB, elems);
  return 1;
}

int I_ModelBase::ActivateObjects(const CUIntArray& ponts, const CUIntArray*, const CUIntArray*,
                                 const CUIntArray& membs, int) {
  if (!m_pDoc) return 0;
  SetOnly(m_pDoc, m_active[CViewCtrl::PONT], CViewCtrl::PONT, ponts);
  SetOnly(m_pDoc, m_active[CViewCtrl::MEMB], CViewCtrl::MEMB, membs);
  return 1;
}

int I_ModelBase::InactivateObjects(const CUIntArray& ponts, const CUIntArray*, const CUIntArray*,
                                   const CUIntArray& membs, int) {
  if (!m_pDoc) return 0;
  Remove(m_pDoc, m_active[CViewCtrl::PONT], CViewCtrl::PONT, ponts);
  Remove(m_pDoc, m_active[CViewCtrl::MEMB], CViewCtrl::MEMB, membs);
  return 1;
}

int I_ModelBase::ActivateAll() {
  if (!m_pDoc) return 0;
  // All four kinds reset, building and analysis models alike, whatever kind of view this is.
  for (CActiveSet& s : m_active) s.SetAll();
  return 1;
}

int I_ModelBase::ChangeActiveObjects(const CUIntArray& first, const CUIntArray& second, int, int nChange) {
  // A change code other than 1 or 2 returns 0 before touching any set.
  if (!m_pDoc || (nChange != 1 && nChange != 2)) return 0;
  // Post mode on the document, or the analysis view, selects the analysis kinds. Example: a plan
  // view while the document is in post mode treats first as nodes and second as elements.
  const bool analysis = m_pDoc->IsPostMode() || IsADS3DViewMode();
  const int k1 = analysis ? CViewCtrl::PNODE : CViewCtrl::PONT;
  const int k2 = analysis ? CViewCtrl::PMEMB : CViewCtrl::MEMB;
  if (nChange == 1) {
    Add(m_pDoc, m_active[k1], k1, first);
    Add(m_pDoc, m_active[k2], k2, second);
  } else {
    Remove(m_pDoc, m_active[k1], k1, first);
    Remove(m_pDoc, m_active[k2], k2, second);
  }
  return 1;
}

int I_ModelBase::GetActiveObjects(CUIntArray& membs, CUIntArray& ponts) {
  Get(m_pDoc, m_active[CViewCtrl::MEMB], CViewCtrl::MEMB, membs);
  Get(m_pDoc, m_active[CViewCtrl::PONT], CViewCtrl::PONT, ponts);
  // The outputs are cleared by Get even without a document, so a 0 result always comes with empty
  // lists.
  return m_pDoc ? 1 : 0;
}

int I_ModelBase::GetActiveNodeElems(CUIntArray& elems, CUIntArray& nodes) {
  Get(m_pDoc, m_active[CViewCtrl::PMEMB], CViewCtrl::PMEMB, elems);
  Get(m_pDoc, m_active[CViewCtrl::PNODE], CViewCtrl::PNODE, nodes);
  return m_pDoc ? 1 : 0;
}

BOOL I_ModelBase::IsAllActive(int nKind) const {
  // The range check keeps nKind inside m_active's four entries. Any other value gives FALSE.
  return nKind >= 0 && nKind < 4 && m_active[nKind].IsAll();
}
