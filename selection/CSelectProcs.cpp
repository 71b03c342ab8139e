/*
 * Converts typed number lists into object keys and back, and fills the attribute-query lists that
 * the selection windows show. GetTypedKeys parses the text with CNumericOptimizer against the
 * numbers that exist. For points and members it then maps those numbers to keys by merging them
 * with the number-sorted (number, key) pairs from NumberedKeys, and ApplyTypedList hands the
 * resulting keys to the view control's selection. GetNumbers and GetKeysText go the other way,
 * first asking NumberedByKeys whether a key can serve as its own number so that no record is read.
 * FillCategories and FillList fill a combo and a list box, and the list's item data later become
 * GetQueryCondition's keys.
 */
#include "selection/CSelectProcs.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "afx/CComboBox.h"
#include "afx/CListBox.h"
#include "common/CmdText.h"
#include "db/CClassGrup.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CDBQuery.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "ui/CNumericOptimizer.h"

namespace {

// A table's records (the table exists).
template <class T>
const DB_CRecordSet<T>* RecordsOf(DB_CDataBase* db, UINT classId) {
  // The store registered under classId is cast to hold records of T and is dereferenced without a
  // check, so the table must be known to exist (NumberedByKeys calls TableOf first).
  return &static_cast<DB_CStore<T>*>(db->GetStore(classId))->m_set;
}

// Every object's (number, key), ascending by number (numbers are unique): one walk of the
// records, sorted only when the table's sequence does not run by number.
template <class T>
void NumberedKeys(DB_CDataBase* db, UINT classId, std::vector<std::pair<UINT, UINT>>& byNumber) {
  byNumber.clear();
  // A null database or a missing store leaves byNumber empty instead of failing.
  const auto* store = db ? static_cast<DB_CStore<T>*>(db->GetStore(classId)) : nullptr;
  if (!store) return;
  byNumber.reserve((size_t)store->m_set.Count());
  if (store->m_set.NumbersAreKeys()) {
    // The keys ascending are the numbers: no record is read.
    std::vector<UINT> keys;
    store->m_set.GetKeysAscending(keys);
    // Each pair is (k, k), and the keys arrive ascending, so this list needs no sort.
    for (UINT k : keys) byNumber.emplace_back(k, k);
    return;
  }
  // A record whose number is 0 falls back to its key, e.g. key 12 with number 0 gives (12, 12).
  // Pairs compare by number first, then by key.
  store->m_set.ForEach([&](UINT k, const T& r) { byNumber.emplace_back(r.number ? r.number : k, k); });
  // is_sorted is one linear pass, so a table walked in number order skips the O(n log n) sort.
  if (!std::is_sorted(byNumber.begin(), byNumber.end())) std::sort(byNumber.begin(), byNumber.end());
}

// Every row has mode mask 2, so FillCategories offers all six categories in both modes, in this
// order.
const CSelectProcs::Category kSelectCategories[] = {
    {"IDS_DB_QUERY_MEMB_TYPE", QUERY_MEMB_TYPE, 2}, {"IDS_DB_QUERY_MATERIAL", QUERY_MATERIAL, 2},
    {"IDS_DB_QUERY_SECTION", QUERY_SECTION, 2},     {"IDS_DB_QUERY_THICKNESS", QUERY_THICKNESS, 2},
    {"IDS_DB_DATA_NAME_STOR", QUERY_STOR, 2},       {"IDS_DB_QUERY_NAME_GROUP", QUERY_GROUP, 2},
};

// The tables whose records a category's list shows, or depends on (the material applied
// to a member without one of its own comes from its story, by its section's kind); a 0
// ends a row.
struct ListTables {
  UINT nCategory;
  // Rows shorter than four entries are zero-filled by aggregate initialization, and that 0 is what
  // ListTablesOf skips.
  UINT nClass[4];
};
const ListTables kListTables[] = {
    {QUERY_MATERIAL,
     {CClassMatl::m_nClassID, CClassPMatl::m_nClassID, CClassStor::m_nClassID, CClassSect::m_nClassID}},
    {QUERY_SECTION, {CClassSect::m_nClassID, CClassPSect::m_nClassID}},
    {QUERY_THICKNESS, {CClassThik::m_nClassID, CClassPThik::m_nClassID}},
    {QUERY_STOR, {CClassStor::m_nClassID, CClassPStor::m_nClassID}},
    {QUERY_GROUP, {CClassGrup::m_nClassID}},
};

// AddString returns a negative value when the string could not be added, and then no item data is
// set.
void AddItem(CListBox& list, const CString& text, DWORD_PTR data) {
  const int i = list.AddString(text);
  if (i >= 0) list.SetItemData(i, data);
}

// "%-4d : %s" of every used key, "Undefined" for a record that cannot be read.
template <class Table>
void FillKeyNames(CListBox& list, Table* t, const CString& (*name)(const typename Table::Rec&)) {
  if (!t) return;
  CUIntArray keys;
  t->GetUsedKeyList(keys);
  for (UINT k : keys) {
    typename Table::Rec r;
    CString text;
    // For example, key 7 with the name C30 becomes "7    : C30", since %-4d left-justifies the key
    // in four columns.
    text.Format("%-4d : %s", (int)k, t->Get(k, r) ? name(r).c_str() : "Undefined");
    AddItem(list, text, k);
  }
}

// Stories are listed in reverse key order. A module-name prefix is added only when the module
// table holds two or more records.
template <class Stor, class Mdul>
void FillStories(CListBox& list, Stor* stor, Mdul* mdul) {
  if (!stor) return;
  CUIntArray keys;
  stor->GetKeyListReverse(keys);
  const bool towers = mdul && mdul->GetCount() >= 2;
  for (UINT k : keys) {
    typename Stor::Rec s;
    // A story that cannot be read is skipped, unlike FillKeyNames, which shows "Undefined".
    if (!stor->Get(k, s)) continue;
    CString text;
    if (towers) {
      typename Mdul::Rec t;
      // If the story's module cannot be read, the story's name is shown without a prefix.
      if (mdul->Get(s.mdulKey, t)) text.Format("%s : ", t.name.c_str());
    }
    text += s.name;
    AddItem(list, text, k);
  }
}

// These adapters let FillKeyNames take one function per record type, because the name field
// differs (strName for sections).
const CString& MatlName(const T_MATL_D& r) { return r.name; }
const CString& SectName(const T_SECT_D& r) { return r.strName; }
const CString& ThikName(const T_THIK_D& r) { return r.name; }
const CString& PMatlName(const T_PMATL_D& r) { return r.name; }
const CString& PSectName(const T_PSECT_D& r) { return r.name; }
const CString& PThikName(const T_PTHIK_D& r) { return r.name; }

}  // namespace

BOOL CSelectProcs::GetTypedKeys(DB_CDataBase* pDB, CViewCtrl::Kind kind, const CString& text, CUIntArray& keys) {
  keys.RemoveAll();
  CUIntArray candidates, numbers;
  CNumericOptimizer opt;
  if (kind == CViewCtrl::PONT || kind == CViewCtrl::MEMB) {
    // Points and members need their table up front, because NumberedKeys reads it through an
    // unchecked cast.
    if (kind == CViewCtrl::PONT ? !TableOf<CClassPont>(pDB) : !TableOf<CClassMemb>(pDB)) return FALSE;
    // The numbers typed, then their keys by a merge with the objects sorted by number.
    std::vector<std::pair<UINT, UINT>> byNumber;
    if (kind == CViewCtrl::PONT) NumberedKeys<T_PONT_D>(pDB, CClassPont::m_nClassID, byNumber);
    else NumberedKeys<T_MEMB_D>(pDB, CClassMemb::m_nClassID, byNumber);
    // The candidates are the existing numbers, in ascending order, and they are what the optimizer
    // matches the text against.
    candidates.vec().reserve(byNumber.size());
    for (const auto& e : byNumber) candidates.vec().push_back(e.first);
    opt.SelectNumByStr(candidates, text, numbers);
    keys.vec().reserve(numbers.vec().size());
    // This is a merge with a forward-only index, which assumes the numbers come ascending. For
    // byNumber {(3,10),(5,11),(9,12)} and numbers {4,5,9}: 4 stops j at (5,11) with no match and
    // is dropped, 5 adds key 11, and 9 adds key 12.
    size_t j = 0;
    for (UINT n : numbers) {
      while (j < byNumber.size() && byNumber[j].first < n) ++j;
      if (j < byNumber.size() && byNumber[j].first == n) keys.Add(byNumber[j].second);
    }
    return TRUE;
  }
  if (kind == CViewCtrl::PNODE) {
    // Nodes and elements are numbered by their keys, so the keys are the candidates and the parsed
    // numbers are already the result.
    if (auto* t = TableOf<CClassPNode>(pDB)) t->GetKeyList(candidates);
    else return FALSE;
  } else {
    if (auto* t = TableOf<CClassPMemb>(pDB)) t->GetKeyList(candidates);
    else return FALSE;
  }
  opt.SelectNumByStr(candidates, text, numbers);
  // The swap hands over the parsed vector without copying it.
  keys.vec().swap(numbers.vec());
  return TRUE;
}

BOOL CSelectProcs::ApplyTypedList(DB_CDataBase* pDB, CViewCtrl::Kind kind, const CString& text) {
  CUIntArray keys;
  // A null database or a missing table returns FALSE before the view control is used.
  if (!pDB || !GetTypedKeys(pDB, kind, text, keys)) return FALSE;
  CViewCtrl* vc = pDB->GetViewCtrl();
  switch (kind) {
    case CViewCtrl::PONT: vc->SelectPont(nullptr, keys, 1, 1, 1, 1, 1, 1); break;
    case CViewCtrl::MEMB: vc->SelectMemb(nullptr, keys, 0, 1, 1, 1, 1, 1, 1); break;
    case CViewCtrl::PNODE: vc->SelectPNode(nullptr, keys, 1, 1, 1, 1, 1, 1); break;
    default: vc->SelectPMemb(nullptr, keys, 0, 1, 1, 1, 1, 1, 1); break;
  }
  return TRUE;
}

namespace {

// Whether the kind's objects are numbered by their keys (nodes and elements always; points
// and members where every number is its key, so that no record is read); FALSE when the
// point or member table is missing.
BOOL NumberedByKeys(DB_CDataBase* pDB, CViewCtrl::Kind kind, BOOL& byKeys) {
  // Kinds other than points and members keep TRUE and never touch a table.
  byKeys = TRUE;
  if (kind == CViewCtrl::PONT) {
    if (!TableOf<CClassPont>(pDB)) return FALSE;
    byKeys = RecordsOf<T_PONT_D>(pDB, CClassPont::m_nClassID)->NumbersAreKeys();
  } else if (kind == CViewCtrl::MEMB) {
    if (!TableOf<CClassMemb>(pDB)) return FALSE;
    byKeys = RecordsOf<T_MEMB_D>(pDB, CClassMemb::m_nClassID)->NumbersAreKeys();
  }
  return TRUE;
}

}  // namespace

BOOL CSelectProcs::GetNumbers(DB_CDataBase* pDB, CViewCtrl::Kind kind, const CUIntArray& keys,
                              std::vector<UINT>& numbers) {
  numbers.clear();
  BOOL byKeys = TRUE;
  if (!NumberedByKeys(pDB, kind, byKeys)) return FALSE;
  if (byKeys) {
    // The keys are copied as they are, in the same order.
    numbers = keys.vec();
    return TRUE;
  }
  numbers.reserve(keys.vec().size());
  auto* pont = TableOf<CClassPont>(pDB);
  auto* memb = TableOf<CClassMemb>(pDB);
  // Each key is looked up on its own, so the numbers keep the keys' order. Both tables were
  // checked by NumberedByKeys for the kind in use.
  for (UINT k : keys) numbers.push_back(kind == CViewCtrl::PONT ? pont->GetPontNoByKey(k) : memb->GetMembNoByKey(k));
  return TRUE;
}

BOOL CSelectProcs::GetKeysText(DB_CDataBase* pDB, CViewCtrl::Kind kind, const CUIntArray& keys, CString& text) {
  // The optimizer sorts (a copy) only when the numbers do not ascend already.
  const CNumericOptimizer opt;
  BOOL byKeys = TRUE;
  if (!NumberedByKeys(pDB, kind, byKeys)) return FALSE;
  if (byKeys) {
    text = opt.Optimize(keys);
    return TRUE;
  }
  std::vector<UINT> numbers;
  // NumberedByKeys has already succeeded, so GetNumbers cannot fail here.
  GetNumbers(pDB, kind, keys, numbers);
  text = opt.Optimize(numbers.data(), (int)numbers.size());
  return TRUE;
}

BOOL CSelectProcs::ValidQueryCondition(UINT nCategory, const CListBox& list) {
  // The m_hWnd test keeps GetSelCount from being called on a list that has no window.
  return nCategory != 0 && list.m_hWnd && list.GetSelCount() > 0;
}

void CSelectProcs::GetQueryCondition(UINT nCategory, const CListBox& list, CQueryCondition& cond) {
  cond.m_nQueryType = (int)nCategory;
  cond.m_nQueryOption = 1;
  const int n = list.m_hWnd ? list.GetSelCount() : 0;
  if (n <= 0) return;
  std::vector<int> items((size_t)n);
  // GetSelItems may report fewer items than asked for, so only the first got entries are used.
  const int got = list.GetSelItems(n, items.data());
  for (int i = 0; i < got; ++i) {
    CString text;
    // The item data become decimal text, e.g. key 42 becomes "42".
    text.Format("%ld", (long)list.GetItemData(items[(size_t)i]));
    cond.m_arrKeys.Add(text);
  }
  if (nCategory == QUERY_STOR) cond.m_nStoryFlag = 1;
}

BOOL CSelectProcs::RunQuery(int nMode, DB_CDataBase* pDB, const CQueryCondition& cond, CUIntArray* pObjs,
                            CUIntArray* pMembs) {
  // Mode 0 takes the Pre variant of the query; any other mode takes GetKeyListByAttr.
  return nMode == 0 ? CDBQuery::GetKeyListByAttrPre(pDB, cond, pObjs, pMembs)
                    : CDBQuery::GetKeyListByAttr(pDB, cond, pObjs, pMembs);
}

const CSelectProcs::Category* CSelectProcs::GetSelectCategories(int& nCount) {
  // The count comes from the array's size, so adding a row needs no other change.
  nCount = (int)(sizeof kSelectCategories / sizeof kSelectCategories[0]);
  return kSelectCategories;
}

void CSelectProcs::FillCategories(CComboBox& combo, const Category* cats, int nCount, int nMode) {
  combo.ResetContent();
  for (int i = 0; i < nCount; ++i) {
    // Mask 2 passes in every mode; any other mask must equal nMode.
    if (cats[i].nModeMask != 2 && cats[i].nModeMask != nMode) continue;
    const int item = combo.AddString(CmdText(cats[i].pszTextKey));
    if (item >= 0) combo.SetItemData(item, cats[i].nCode);
  }
}

void CSelectProcs::FillList(CListBox& list, int nMode, DB_CDataBase* pDB, UINT nCategory) {
  list.ResetContent();
  if (!pDB) return;
  // Any mode other than 1 reads the building-model tables.
  const bool analysis = nMode == 1;
  switch (nCategory) {
    case QUERY_MEMB_TYPE: {
      CUIntArray codes;
      CStringArray names;
      if (analysis) CClassPMemb::GetMembTypeList(codes, names);
      else CClassMemb::GetMembTypeList(codes, names);
      for (INT_PTR i = 0; i < codes.GetSize(); ++i) AddItem(list, names[i], codes[i]);
      break;
    }
    case QUERY_MATERIAL:
      if (analysis) FillKeyNames(list, TableOf<CClassPMatl>(pDB), PMatlName);
      else FillKeyNames(list, TableOf<CClassMatl>(pDB), MatlName);
      break;
    case QUERY_SECTION:
      if (analysis) FillKeyNames(list, TableOf<CClassPSect>(pDB), PSectName);
      else FillKeyNames(list, TableOf<CClassSect>(pDB), SectName);
      break;
    case QUERY_THICKNESS:
      if (analysis) FillKeyNames(list, TableOf<CClassPThik>(pDB), PThikName);
      else FillKeyNames(list, TableOf<CClassThik>(pDB), ThikName);
      break;
    case QUERY_STOR:
      if (analysis) FillStories(list, TableOf<CClassPStor>(pDB), TableOf<CClassPMdul>(pDB));
      else FillStories(list, TableOf<CClassStor>(pDB), TableOf<CClassMdul>(pDB));
      break;
    case QUERY_GROUP: {
      // In analysis mode no group table is read, so the list stays empty.
      auto* grup = analysis ? nullptr : TableOf<CClassGrup>(pDB);
      if (!grup) break;
      CUIntArray keys;
      grup->GetKeyList(keys);
      for (UINT k : keys) {
        T_GRUP_D g;
        // Groups that cannot be read, or that hold no points and no members, are left out.
        if (!grup->Get(k, g) || (g.points.IsEmpty() && g.members.IsEmpty())) continue;
        AddItem(list, g.name, k);
      }
      break;
    }
    default: break;
  }
}

CCmdUpdateDispatch::Tables CSelectProcs::ListTablesOf(UINT nCategory) {
  CCmdUpdateDispatch::Tables tables;
  // Every row whose category matches contributes its nonzero class IDs, in row order.
  for (const ListTables& t : kListTables)
    if (t.nCategory == nCategory)
      for (UINT c : t.nClass)
        if (c) tables.push_back(c);
  return tables;
}

BOOL CSelectProcs::SelectListItemByData(CListBox& list, DWORD_PTR data) {
  // Only the first matching item is selected. SetSel adds it to the current selection without
  // clearing the others.
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItemData(i) == data) {
      list.SetSel(i, TRUE);
      return TRUE;
    }
  return FALSE;
}
