/*
 * Lists the model's standard floors (plan records) by name, with each key as the item's data, in
 * GetList order. It is refilled whenever the plan table changes.
 */
#include "db/CCobxPlan.h"

#include "db/CClassPlan.h"
#include "db/CDBDoc.h"

IMPLEMENT_DYNAMIC(CCobxPlan, CCobxDBBase)

void CCobxPlan::FillItems(CDBDoc& doc, Items& items) {
  auto* plan = doc.GetModelDB()->Table<CClassPlan>();
  if (!plan) return;
  CUIntArray keys;
  CArray<T_PLAN_D> recs;
  plan->GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) items.emplace_back(keys[i], recs[i].name);
}

BOOL CCobxPlan::WatchesClass(UINT nClassID) const { return nClassID == CClassPlan::m_nClassID; }
