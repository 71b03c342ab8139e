/*
 * Lists the static load cases of the document's CClassStld table as keyed items, but only while
 * SetLoadType has enabled the static kind. SetLoadType refills the list, ChangeSelect selects a
 * key, and WatchesClass ties refreshes to that table.
 */
#include "db/CSelectLC.h"

#include "db/CClassStld.h"
#include "db/CDBDoc.h"

IMPLEMENT_DYNAMIC(CSelectLCBase, CCobxDBBase)
IMPLEMENT_DYNAMIC(CSelectLC, CSelectLCBase)

void CSelectLCBase::SetLoadType(int nStatic, int nKindA, int nKindB, int nKindC) {
  m_kinds[0] = nStatic;
  m_kinds[1] = nKindA;
  m_kinds[2] = nKindB;
  m_kinds[3] = nKindC;
  Refill();
}

BOOL CSelectLCBase::ChangeSelect(int nKind, UINT key, int) {
  // For any other kind, or while static cases are off, the selection is cleared when the window
  // exists and the call fails.
  if (nKind != LC_STATIC || !m_kinds[0]) {
    if (m_hWnd) SetCurSel(-1);
    return FALSE;
  }
  return SelectKey(key);
}

BOOL CSelectLCBase::GetSelectedLoad(int& nKind, UINT& key) const {
  nKind = 0;
  if (!GetSelectedKey(key)) return FALSE;
  nKind = LC_STATIC;
  return TRUE;
}

void CSelectLCBase::FillItems(CDBDoc& doc, Items& items) {
  if (!m_kinds[0]) return;
  auto* stld = doc.GetModelDB()->Table<CClassStld>();
  if (!stld) return;
  CUIntArray keys;
  CArray<T_STLD_D> recs;
  stld->GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i) items.emplace_back(keys[i], recs[i].name);
}

BOOL CSelectLCBase::WatchesClass(UINT nClassID) const { return nClassID == CClassStld::m_nClassID; }
