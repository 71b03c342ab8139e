/*
 * Lists the model's materials in the combo, each shown by name with its table key as the item's
 * data. SetMatlType narrows the list to one material type and EnableUndefined puts a "None" entry
 * with key 0 at the top; both rebuild the list straight away through Refill. When the selection
 * changes, the chosen key is written into the linked edit control.
 */
#include "db/CCobxMatl.h"

#include "db/CClassMatl.h"
#include "db/CDBDoc.h"
#include "afx/CEdit.h"

IMPLEMENT_DYNAMIC(CCobxMatl, CCobxDBBase)

BEGIN_MESSAGE_MAP(CCobxMatl, CCobxDBBase)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CCobxMatl::OnSelChange)
END_MESSAGE_MAP()

void CCobxMatl::SetMatlType(LPCTSTR pszType) {
  // A null type becomes the empty string, and FillItems treats that as "no type filter".
  m_strType = pszType ? pszType : "";
  Refill();
}

void CCobxMatl::EnableUndefined(BOOL bEnable) {
  m_bUndefined = bEnable;
  Refill();
}

void CCobxMatl::FillItems(CDBDoc& doc, Items& items) {
  // The "None" entry goes in before any table row, so it is always first and carries key 0.
  if (m_bUndefined) items.emplace_back(0u, CString("None"));
  auto* matl = doc.GetModelDB()->Table<CClassMatl>();
  // With no material table, the list keeps only the "None" entry, if that is enabled.
  if (!matl) return;
  CUIntArray keys;
  CArray<T_MATL_D> recs;
  matl->GetList(keys, recs);
  for (int i = 0; i < keys.GetSize(); ++i)
    if (m_strType.IsEmpty() || recs[i].type == m_strType) items.emplace_back(keys[i], recs[i].name);
}

BOOL CCobxMatl::WatchesClass(UINT nClassID) const { return nClassID == CClassMatl::m_nClassID; }

BOOL CCobxMatl::OnSelChange(UINT) {
  UINT key = 0;
  if (m_pEdit && m_pEdit->m_hWnd && GetSelectedMatl(key)) {
    CString text;
    // Key 0 (the "None" entry) leaves the text empty, so choosing it clears the edit control.
    if (key) text.Format("%u", key);
    m_pEdit->SetWindowText(text);
  }
  return FALSE;  // the dialog hears it too
}
