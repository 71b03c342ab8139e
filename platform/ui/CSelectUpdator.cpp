/*
 * Turns the model's selection of points or members into compact number text and back.
 * GetSelectionText maps selected keys to numbers through NumbersOf and prints them with
 * CNumericOptimizer. SelectByStr intersects the text with the numbers the kind's table holds, maps
 * those back to keys and rewrites the kind's selection. ShowSelection writes the text into the
 * edit between OnSettingText calls, and both OnHint and OnDBUpdate lead there. Without a connected
 * database and a target of 3 or 6, nothing is shown or selected.
 */
#include "ui/CSelectUpdator.h"

#include "afx/CWnd.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CViewCtrl.h"
#include "db/DB_CDataBase.h"
#include "ui/CNumericOptimizer.h"

namespace {

// Numbers of the keys of the kind (points or members), in key order; absent keys left out.
void NumbersOf(const DB_CDataBase& db, int target, const CUIntArray& keys, CUIntArray& numbers) {
  numbers.RemoveAll();
  numbers.vec().reserve((size_t)keys.GetSize());
  if (target == CSelectUpdator::TARGET_PONT) {
    const auto* t = db.Table<CClassPont>();
    // A number of 0 counts as absent and is left out, and so is every key when the table is
    // missing.
    for (UINT k : keys)
      if (UINT n = t ? t->GetPontNoByKey(k) : 0) numbers.Add(n);
  } else {
    const auto* t = db.Table<CClassMemb>();
    for (UINT k : keys)
      if (UINT n = t ? t->GetMembNoByKey(k) : 0) numbers.Add(n);
  }
}

BOOL IsTarget(int target) { return target == CSelectUpdator::TARGET_PONT || target == CSelectUpdator::TARGET_MEMB; }

}  // namespace

int CSelectUpdator::SelectByStr(LPCTSTR text) {
  DB_CDataBase* db = GetConnectedDB();
  if (!db || !IsTarget(m_nTarget)) return 0;
  const bool pont = m_nTarget == TARGET_PONT;
  // Candidates: every number the kind's table holds.
  CUIntArray keys, candidates, numbers;
  if (pont) {
    const auto* t = db->Table<CClassPont>();
    if (!t) return 0;
    t->GetKeyList(keys);
  } else {
    const auto* t = db->Table<CClassMemb>();
    if (!t) return 0;
    t->GetKeyList(keys);
  }
  // The candidates follow the order of the key list, and SelectNumByStr sorts its own copy.
  NumbersOf(*db, m_nTarget, keys, candidates);
  if (!CNumericOptimizer().SelectNumByStr(candidates, text ? text : "", numbers)) return 0;
  CUIntArray chosen;
  chosen.vec().reserve((size_t)numbers.GetSize());
  // The lists are equal only when every key maps to itself and none was dropped; otherwise each
  // listed number is looked up for its key.
  if (candidates.vec() == keys.vec()) {
    // Every object's number is its key (the usual numbering): the numbers are the keys.
    chosen.vec() = numbers.vec();
  } else if (pont) {
    const auto* t = db->Table<CClassPont>();
    for (UINT n : numbers) chosen.Add(t->GetPontKeyByNo(n));
  } else {
    const auto* t = db->Table<CClassMemb>();
    for (UINT n : numbers) chosen.Add(t->GetMembKeyByNo(n));
  }
  // The kind's selection becomes exactly the chosen objects; the other kinds stay.
  CViewCtrl* vc = db->GetViewCtrl();
  CUIntArray selected, drop, none;
  if (pont) vc->GetAllSelectedPont(selected);
  else vc->GetAllSelectedMemb(selected);
  // With an empty selection there is nothing to drop, so the key set is not built.
  if (!selected.IsEmpty()) {
    CKeyBits keep;
    for (UINT k : chosen) keep.Insert(k);
    for (UINT k : selected)
      if (!keep.Contains(k)) drop.Add(k);
  }
  // Only objects that are selected but not chosen are unselected; the other kinds get empty lists.
  if (!drop.IsEmpty()) vc->Unselect(nullptr, pont ? drop : none, pont ? none : drop, none, none, 0, 0);
  // Select runs even when chosen is empty, after the drop, so the kind ends with exactly the
  // chosen objects.
  vc->Select(nullptr, pont ? chosen : none, pont ? none : chosen, none, none, 0, 0, 0);
  return 1;
}

CString CSelectUpdator::GetSelectionText() const {
  const DB_CDataBase* db = GetConnectedDB();
  if (!db || !IsTarget(m_nTarget)) return CString();
  CUIntArray keys, numbers;
  if (m_nTarget == TARGET_PONT) db->GetViewCtrl()->GetAllSelectedPont(keys);
  else db->GetViewCtrl()->GetAllSelectedMemb(keys);
  NumbersOf(*db, m_nTarget, keys, numbers);
  // NumbersOf keeps selection order, so the numbers are sorted here; duplicates are removed when
  // printed.
  return CNumericOptimizer().OptimizeUnsortedArray(numbers);
}

void CSelectUpdator::ShowSelection() {
  if (!m_pEdit || !m_pEdit->m_hWnd) return;
  const CString text = GetSelectionText();
  // The bracket lets the edit tell this rewrite from typing; CSelectEdit clears its typed flag
  // when it closes.
  OnSettingText(TRUE);
  m_pEdit->SetWindowText(text);
  OnSettingText(FALSE);
}

void CSelectUpdator::OnDBUpdate(const DB_CDataBase& db) {
  // While the user is typing, the typed text is not overwritten.
  if (&db != GetConnectedDB() || !IsTarget(m_nTarget) || IsTyping()) return;
  const bool pont = m_nTarget == TARGET_PONT;
  const UINT cls = pont ? CClassPont::m_nClassID : CClassMemb::m_nClassID;
  const CViewCtrl* vc = db.GetViewCtrl();
  POSITION pos = db.GetFirstUpdatePosition();
  while (pos) {
    const DB_CUpdateRecord* u = db.GetNextUpdate(pos);
    // One written, selected record of the kind is enough to show the whole selection once for this
    // transaction.
    if (u && u->m_nClassID == cls && vc->IsSelected(pont ? CViewCtrl::PONT : CViewCtrl::MEMB, u->m_nKey)) {
      ShowSelection();
      return;
    }
  }
}

void CSelectUpdator::OnHint(LPARAM lHint, CObject* pHint) {
  if (lHint != CViewCtrl::HINT_SELECT && lHint != CViewCtrl::HINT_UNSELECT) return;
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  const DB_CDataBase* db = GetConnectedDB();
  // Selection hints from another database are ignored.
  if (!hint || !db || hint->m_nDBID != db->GetID()) return;
  ShowSelection();
}
