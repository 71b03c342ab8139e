/*
 * Fills the section combo from the model's section table, using each record's strName and its key.
 * It also reports the selected key, or 0 when no item is selected.
 */
#include "db/CCobxSect.h"

#include "db/CClassSect.h"
#include "db/CDBDoc.h"

IMPLEMENT_DYNAMIC(CCobxSect, CCobxDBBase)

UINT CCobxSect::GetSelectedSect() const {
  UINT key = 0;
  // GetSelectedKey's result decides the answer, so a failed lookup gives 0 even if it wrote to
  // key.
  return GetSelectedKey(key) ? key : 0;
}

void CCobxSect::FillItems(CDBDoc& doc, Items& items) {
  auto* sect = doc.GetModelDB()->Table<CClassSect>();
  if (!sect) return;
  CUIntArray keys;
  CArray<T_SECT_D> recs;
  sect->GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) items.emplace_back(keys[i], recs[i].strName);
}

BOOL CCobxSect::WatchesClass(UINT nClassID) const { return nClassID == CClassSect::m_nClassID; }
