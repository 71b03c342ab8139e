/*
 * Fills the list boxes of the activation and select-and-activate windows for one category, and
 * tells which tables a window must watch to keep each list current. Fill empties the list, then
 * dispatches on the category and on nMode to a fill helper. The helpers are written once as
 * templates for the building and analysis tables alike, with if constexpr picking the calls a
 * table type has. Each helper stores the record's key, or a member type's code, as item data
 * through AddItem. FollowedTables reads the category's row from one of two tables, one per flavor.
 */
#include "selection/CActiveLists.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "afx/CListBox.h"
#include "db/CClassGrup.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassNpln.h"
#include "db/CClassPMemb.h"
#include "db/CClassPlan.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CDBQuery.h"
#include "db/DB_CDataBase.h"
#include "selection/CSelectProcs.h"

namespace {

// If AddString fails it returns a negative index, and the item gets no data.
void AddItem(CListBox& list, const CString& text, DWORD_PTR data) {
  const int i = list.AddString(text);
  if (i >= 0) list.SetItemData(i, data);
}

// The tables whose records change a category's list; a 0 ends a row.
struct FollowRow {
  UINT nCategory;
  // Slots a row leaves out are zero, and FollowedTables skips each zero rather than adding it.
  UINT nClass[6];
};
const FollowRow kActivateFollows[] = {
    {QUERY_MDUL, {DB_CLASS_MDUL, DB_CLASS_PMDUL}},
    {QUERY_PLAN, {DB_CLASS_PLAN}},
    {QUERY_STOR, {DB_CLASS_STOR, DB_CLASS_PSTOR, DB_CLASS_MDUL, DB_CLASS_PMDUL}},
    {QUERY_GROUP, {DB_CLASS_GRUP}},
    {QUERY_NPLN, {DB_CLASS_NPLN}},
};
// The member (element) table is not named here: the lists of what members use follow it
// field by field (CAttrListFollow). The applied materials depend on the stories' materials
// and the sections' kinds too.
const FollowRow kSelectActivateFollows[] = {
    {QUERY_STOR, {DB_CLASS_STOR, DB_CLASS_PSTOR, DB_CLASS_MDUL, DB_CLASS_PMDUL}},
    {QUERY_PLAN, {DB_CLASS_PLAN, DB_CLASS_STOR, DB_CLASS_PSTOR}},
    {QUERY_MDUL, {DB_CLASS_MDUL, DB_CLASS_PMDUL}},
    {QUERY_NPLN, {DB_CLASS_NPLN}},
    {QUERY_GROUP, {DB_CLASS_GRUP}},
    {QUERY_MEMB_TYPE, {}},
    {QUERY_MATERIAL, {DB_CLASS_MATL, DB_CLASS_PMATL, DB_CLASS_STOR, CClassSect::m_nClassID, DB_CLASS_PSECT}},
    {QUERY_SECTION, {CClassSect::m_nClassID, DB_CLASS_PSECT}},
    {QUERY_THICKNESS, {DB_CLASS_THIK, DB_CLASS_PTHIK}},
};

template <class Mdul>
void FillTowers(CListBox& list, Mdul* mdul, bool byLevel) {
  if (!mdul) return;
  CUIntArray keys;
  // The requires-expression checks at compile time whether the table can list by level. A table
  // without GetKeyListByLevel is listed by GetKeyList whatever byLevel says.
  if constexpr (requires { mdul->GetKeyListByLevel(keys); }) {
    if (byLevel) mdul->GetKeyListByLevel(keys);
    else mdul->GetKeyList(keys);
  } else {
    mdul->GetKeyList(keys);
  }
  // With fewer than two towers each tower still gets an item, but with empty text.
  const bool named = mdul->GetCount() >= 2;
  for (UINT k : keys) {
    typename Mdul::Rec r;
    if (mdul->Get(k, r)) AddItem(list, named ? r.name : CString(), k);
  }
}

template <class Stor, class Mdul>
void AddStory(CListBox& list, Stor* stor, Mdul* mdul, UINT key) {
  typename Stor::Rec s;
  if (!stor->Get(key, s)) return;
  CString text;
  if (mdul && mdul->GetCount() >= 2) {
    typename Mdul::Rec t;
    // If the story's tower cannot be read, the item is the story name alone, without the prefix.
    if (mdul->Get(s.mdulKey, t)) text.Format("%s : ", t.name.c_str());
  }
  text += s.name;
  AddItem(list, text, key);
}

// Every story, top-down.
template <class Stor, class Mdul>
void FillAllStories(CListBox& list, Stor* stor, Mdul* mdul) {
  if (!stor) return;
  CUIntArray keys;
  stor->GetKeyListReverse(keys);
  for (UINT k : keys) AddStory(list, stor, mdul, k);
}

// Tower by tower (by start level), each tower's stories top-down.
template <class Stor, class Mdul>
void FillStoriesByTower(CListBox& list, Stor* stor, Mdul* mdul, bool exceptEmpty) {
  if (!stor || !mdul) return;
  CUIntArray towers;
  mdul->GetKeyListByLevel(towers);
  for (UINT t : towers) {
    typename Mdul::Rec r;
    if (!mdul->Get(t, r)) continue;
    CUIntArray keys;
    stor->GetKeyListReverse(keys, t);
    for (UINT k : keys) {
      // Only CClassStor is tested with IsEmptyStory; for any other story table this test is
      // compiled out.
      if constexpr (std::is_same_v<Stor, CClassStor>)
        if (exceptEmpty && stor->IsEmptyStory(k)) continue;
      AddStory(list, stor, mdul, k);
    }
  }
}

void FillPlans(CListBox& list, CClassPlan* plan, bool usedOnly) {
  if (!plan) return;
  CUIntArray keys;
  plan->GetKeyList(keys);
  for (UINT k : keys) {
    T_PLAN_D r;
    // With usedOnly, a plan that IsPlanHavingStory rejects is skipped before it is read.
    if (usedOnly && !plan->IsPlanHavingStory(k)) continue;
    if (plan->Get(k, r)) AddItem(list, r.name, k);
  }
}

void FillGroups(CListBox& list, CClassGrup* grup) {
  if (!grup) return;
  CUIntArray keys;
  grup->GetKeyList(keys);
  for (UINT k : keys) {
    T_GRUP_D g;
    // A group holding neither points nor members is not listed.
    if (grup->Get(k, g) && (!g.points.IsEmpty() || !g.members.IsEmpty())) AddItem(list, g.name, k);
  }
}

void FillPlanes(CListBox& list, CClassNpln* npln) {
  if (!npln) return;
  CUIntArray keys;
  npln->GetKeyList(keys);
  for (UINT k : keys) {
    T_NPLN_D r;
    if (npln->Get(k, r)) AddItem(list, r.name, k);
  }
}

// The selectable types; with usedOnly those that some member (element) has: the member
// table's counts by type, the elements' types in one walk.
template <class Memb>
void FillTypes(CListBox& list, Memb* memb, bool analysis, bool usedOnly) {
  CUIntArray codes;
  CStringArray names;
  if (analysis) CClassPMemb::GetMembTypeList(codes, names);
  else CClassMemb::GetMembTypeList(codes, names);
  std::vector<int> elemTypes;
  if (usedOnly) {
    // With usedOnly and no member table, the list stays empty.
    if (!memb) return;
    // Elements report their used types in one call; members are asked type by type below.
    if constexpr (std::is_same_v<Memb, CClassPMemb>) memb->GetUsedTypes(elemTypes);
  }
  for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
    if (usedOnly) {
      bool used = false;
      if constexpr (std::is_same_v<Memb, CClassMemb>) used = memb->GetTypeCount((int)codes[i]) > 0;
      else used = std::binary_search(elemTypes.begin(), elemTypes.end(), (int)codes[i]);
      if (!used) continue;
    }
    CString text;
    text.Format("%s", names[i].c_str());
    AddItem(list, text, codes[i]);
  }
}

}  // namespace

void CActiveLists::Fill(Flavor flavor, CListBox& list, int nMode, DB_CDataBase* pDB, DB_CDataBase* pModelDB,
                        UINT nCategory) {
  list.ResetContent();
  // Any mode other than 1 is taken as the building model.
  const bool analysis = nMode == 1;
  const bool sa = flavor == SELECT_ACTIVATE;
  switch (nCategory) {
    case QUERY_MDUL:
      if (analysis) FillTowers(list, TableOf<CClassPMdul>(pDB), false);
      else FillTowers(list, TableOf<CClassMdul>(pDB), true);
      break;
    case QUERY_PLAN:
      // Standard floors and groups are filled only for the building model; with nMode 1 these
      // lists stay empty.
      if (!analysis) FillPlans(list, TableOf<CClassPlan>(pDB), sa);
      break;
    case QUERY_STOR:
      if (analysis) {
        if (sa) FillStoriesByTower(list, TableOf<CClassPStor>(pDB), TableOf<CClassPMdul>(pDB), false);
        else FillAllStories(list, TableOf<CClassPStor>(pDB), TableOf<CClassPMdul>(pDB));
      } else {
        if (sa) FillStoriesByTower(list, TableOf<CClassStor>(pDB), TableOf<CClassMdul>(pDB), true);
        else FillAllStories(list, TableOf<CClassStor>(pDB), TableOf<CClassMdul>(pDB));
      }
      break;
    case QUERY_MEMB_TYPE:
      if (analysis) FillTypes(list, TableOf<CClassPMemb>(pDB), true, sa);
      else FillTypes(list, TableOf<CClassMemb>(pDB), false, sa);
      break;
    case QUERY_GROUP:
      if (!analysis) FillGroups(list, TableOf<CClassGrup>(pDB));
      break;
    // Named planes come from pModelDB, not pDB, whatever the mode.
    case QUERY_NPLN: FillPlanes(list, TableOf<CClassNpln>(pModelDB)); break;
    case QUERY_MATERIAL:
    case QUERY_SECTION:
    case QUERY_THICKNESS:
      // These three categories are filled only for SELECT_ACTIVATE, through CSelectProcs; for
      // ACTIVATE the list stays empty.
      if (sa) CSelectProcs::FillList(list, nMode, pDB, nCategory);
      break;
    default: break;
  }
}

CCmdUpdateDispatch::Tables CActiveLists::FollowedTables(Flavor flavor, UINT nCategory) {
  CCmdUpdateDispatch::Tables tables;
  auto scan = [&](const FollowRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      // Only the first row for the category counts. A category with no row gives an empty list of
      // tables.
      if (rows[i].nCategory != nCategory) continue;
      for (UINT c : rows[i].nClass)
        if (c) tables.push_back(c);
      return;
    }
  };
  if (flavor == ACTIVATE) scan(kActivateFollows, std::size(kActivateFollows));
  else scan(kSelectActivateFollows, std::size(kSelectActivateFollows));
  return tables;
}
