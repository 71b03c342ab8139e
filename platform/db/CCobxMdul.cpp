/*
 * Lists the model's modules (towers) by name, with each record's key as the item's data, in the
 * order the table's GetList returns them. It is refilled whenever the module table changes.
 */
#include "db/CCobxMdul.h"

#include "db/CClassMdul.h"
#include "db/CDBDoc.h"

IMPLEMENT_DYNAMIC(CCobxMdul, CCobxDBBase)

void CCobxMdul::FillItems(CDBDoc& doc, Items& items) {
  auto* mdul = doc.GetModelDB()->Table<CClassMdul>();
  if (!mdul) return;
  CUIntArray keys;
  CArray<T_MDUL_D> recs;
  mdul->GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) items.emplace_back(keys[i], recs[i].name);
}

BOOL CCobxMdul::WatchesClass(UINT nClassID) const { return nClassID == CClassMdul::m_nClassID; }
