/*
 * Finds number-field sets in a window tree and flattens their fields into one list. Collect walks
 * depth first in z order, skipping hidden windows and all below them, though the root counts even
 * when hidden. UiNumberFields asks each set found for its fields.
 */
#include "ui/INumberFieldSet.h"

#include "afx/CWnd.h"

namespace {

void Collect(CWnd* pWnd, bool bRoot, std::vector<INumberFieldSet*>& out) {
  if (!pWnd || !pWnd->m_hWnd) return;
  if (!bRoot && !(pWnd->GetStyle() & WS_VISIBLE)) return;
  if (auto* set = dynamic_cast<INumberFieldSet*>(CWnd::FromHandlePermanent(pWnd->m_hWnd))) out.push_back(set);
  for (CWnd* c = pWnd->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) Collect(c, false, out);
}

}  // namespace

std::vector<INumberFieldSet*> UiNumberFieldSets(CWnd* pRoot) {
  std::vector<INumberFieldSet*> sets;
  Collect(pRoot, true, sets);
  return sets;
}

std::vector<CNumberFieldInfo> UiNumberFields(CWnd* pRoot) {
  std::vector<CNumberFieldInfo> fields;
  for (INumberFieldSet* set : UiNumberFieldSets(pRoot)) {
    const int n = set->GetNumberFieldCount();
    for (int i = 0; i < n; ++i) {
      CNumberFieldInfo info;
      // A field the set declines is skipped, and index keeps the set's own numbering, so gaps may
      // remain.
      if (!set->GetNumberField(i, info)) continue;
      info.pSet = set;
      info.index = i;
      fields.push_back(info);
    }
  }
  return fields;
}
