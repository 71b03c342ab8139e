// How the record grid follows its table's transactions (CCmdRecordGrid, declared in
// common/CCmdRecordGrid.h).
//
// Rules:
// - The grid mirrors its table (ICmdUpdateMirror): each transaction is gathered from its
//   update list (a record added and deleted again is never shown; a modification of a
//   record added in the same transaction changes what is added) and applied once under the
//   drawing lock: deleted rows removed in one pass, added rows inserted in one pass at
//   their places in the table (RowForNewKey), modified rows rewritten. It is filled again
//   instead, once, while its own row move runs (SetMovingRows) or when a rewritten record
//   no longer stands in its row's place (RowIsInPlace). A transaction of k records costs
//   O(n + k log n) at most, and never shifts the rows once per record.
// - A window with one grid hands it the list through UpdateBuffer or Replay; a window with
//   several mirrors adds the grid to its update dispatch (common/CCmdUpdateDispatch.h).
// - The selection follows its keys through every change and every fill, and holds only
//   what the grid shows: a key no row shows (the table no longer holds it, or the grid now
//   shows other records, as another tower's stories) leaves it, so a command on the
//   selection acts on the rows the user sees selected. A selected record that a
//   transaction took away (an undo) is selected again when one brings it back (the redo),
//   unless the user selected since, and the selection is in the user's order again.
#pragma once
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include "common/CCmdDrawLock.h"
#include "common/CCmdRecordGrid.h"
#include "db/DBUnitText.h"
#include "db/DB_CTypedQuantity.h"
#include "db/DB_CUpdateListener.h"

// The framework's entry: the replay of the list of the database the hint names (the grid's
// table's); nothing for another database, no hint or an empty list.
template <class TTable>
void CCmdRecordGrid<TTable>::UpdateBuffer(CObject* pHint) {
  DB_CDataBase* db = HintDB(pHint);
  if (db && db->HasUpdateRecords()) Replay(*db);
}

// The rows are filled again in the units now: the selected records stay selected and the
// current row stays on its record, or on the append row (where Insert appends) when it was
// there (the window beside the grid, which shows that record, is not told again).
template <class TTable>
void CCmdRecordGrid<TTable>::UnitChanged() {
  CCmdDrawLock lock(*this);
  ROWCOL row = 0, col = 0;
  const UINT key = GetCurrentCell(row, col) && row > 0 ? GetRowKey(row) : 0;
  CStringArray titles;
  SetHeaderTitles(titles, 0);
  // The selected keys' rows are selected again; a current append row stays current.
  MakeItemEx(nullptr, -2, 1);
  if (!key) return;
  const int found = FindRecordByKey(key);
  if (found < 1) return;
  SetCurrentCell((ROWCOL)found, col);
  if (m_nToldRow == row) m_nToldRow = (ROWCOL)found;
}

template <class TTable>
void CCmdRecordGrid<TTable>::FollowUnits(const CUnitCtrl& before) {
  if (IsRowEditPending()) {
    const ROWCOL row = GetPendingRow();
    for (int i = 1; i < GetColInfoCount(); ++i) {
      const ROWCOL c = GetColumnNoFor(i);
      if (!c || !IsCellEdited(row, c)) continue;
      ROWCOL r = 0, cc = 0;
      // A cell edit left open holds a text its cell refused: it stays as typed.
      if (IsEditing() && GetCurrentCell(r, cc) && r == row && cc == c) continue;
      CString text = GetValueRowCol(row, c);
      if (!ConvertTyped(i, before, text)) continue;
      SetValueRange(CGXRange(row, c), (LPCTSTR)text);
      SetCellEdited(row, c, TRUE);
    }
  }
  ConvertKeptEdit(ParkedEdit(), before);
  UnitChanged();
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::ConvertTyped(int index, const CUnitCtrl& before, CString& text) {
  const CCmdNumberRule& rule = GetColumnRule(index);
  if (!rule.IsValid() || rule.IsWhole() || !rule.GetUnitKind()) return FALSE;
  CString typed = text;
  if (typed.GetLength() > 0 && typed[0] == '=') {
    const CString warning = GetWarningText();
    const BOOL ok = ConvertFormulaToValue(typed);
    SetWarningText(warning);
    if (!ok) return FALSE;
  }
  DB_CTypedQuantity quantity;
  CString now;
  if (!quantity.Follow(typed, rule.GetUnitKind(), before, DB_CurrentUnitCtrl(), now)) return FALSE;
  text = now;
  return TRUE;
}

template <class TTable>
void CCmdRecordGrid<TTable>::ConvertKeptEdit(KeptEdit& e, const CUnitCtrl& before) {
  if (!e.row) return;
  for (int i = 1; i < GetColInfoCount(); ++i) {
    const ROWCOL c = GetColumnNoFor(i);
    if (!c || c > e.cells.size()) continue;
    SavedCell& cell = e.cells[c - 1];
    if (cell.edited && !(e.editing && e.col == c)) ConvertTyped(i, before, cell.text);
  }
}

template <class TTable>
DB_CDataBase* CCmdRecordGrid<TTable>::HintDB(CObject* pHint) const {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  DB_CDataBase* db = m_pTable ? m_pTable->GetDB() : nullptr;
  return hint && db && db->GetID() == hint->m_nDBID ? db : nullptr;
}

// The grid alone, a mirror of every table: its replay reads the entries of other tables too
// (ReplayOther); its dispatch is stated once, by the constructor.
template <class TTable>
void CCmdRecordGrid<TTable>::Replay(const DB_CDataBase& db) {
  m_ownDispatch.Dispatch(db);
}

template <class TTable>
void CCmdRecordGrid<TTable>::BeginReplay(const DB_CDataBase&) {
  m_batch = Batch();
  m_bReplaying = TRUE;
  TakeChoices();
}

template <class TTable>
void CCmdRecordGrid<TTable>::ReplayEntry(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
  if (!m_bReplaying) return;
  m_selChoice.Follow(db, u);
  m_rowChoice.Follow(db, u);
  m_batch.own += m_feed.Feed(db, u);
}

// Applies the gathered transaction under the drawing lock (one redraw at the end, none when
// an outer caller holds the lock).
template <class TTable>
void CCmdRecordGrid<TTable>::EndReplay(const DB_CDataBase&) {
  if (!m_bReplaying) return;
  m_bReplaying = FALSE;
  CCmdDrawLock lock(*this);
  m_bShowingReplay = TRUE;
  ApplyReplay();
  m_batch = Batch();
  PutChoicesBack();
  m_bShowingReplay = FALSE;
}

// What the user chose in the grid, before its rows change (a replay, a refill).
template <class TTable>
void CCmdRecordGrid<TTable>::TakeChoices() {
  m_selChoice.Take(m_selectedKeys.vec());
  m_rowChoice.Take(CurrentRecordKeys());
  // A new row being typed and the append row, selected as whole rows, stay selected: they
  // have no key for the selection to find them by. Taken before the rows move.
  m_bPendingSelected = IsRowEditPending() && !GetRowKey(GetPendingRow()) && IsRowSelected(GetPendingRow());
  m_bAppendSelected = GetRowCount() > 0 && IsRowSelected(GetAppendRowNo());
}

// ... and after: the selected records shown, the chosen ones brought back selected again,
// the chosen record's row current again, the new row and the append row selected again.
template <class TTable>
void CCmdRecordGrid<TTable>::PutChoicesBack() {
  KeepShownSelection();
  SelectChosenAgain();
  MakeChosenRowCurrentAgain();
  if (m_bPendingSelected && IsRowEditPending() && !IsRowSelected(GetPendingRow()))
    SelectRange(CGXRange().SetRows(GetPendingRow()));
  if (m_bAppendSelected && GetRowCount() > 0 && !IsRowSelected(GetAppendRowNo()))
    SelectRange(CGXRange().SetRows(GetAppendRowNo()));
  m_bPendingSelected = m_bAppendSelected = FALSE;
}

// The rows filled again from the table, the user's choices kept as a replay keeps them.
template <class TTable>
void CCmdRecordGrid<TTable>::RefillKeepingChoices() {
  CCmdDrawLock lock(*this);
  const BOOL showing = m_bShowingReplay;
  m_bShowingReplay = TRUE;
  TakeChoices();
  MakeItemEx(nullptr, -2, 0);
  PutChoicesBack();
  m_bShowingReplay = showing;
}

template <class TTable>
void CCmdRecordGrid<TTable>::OnChangedSelectionPublic(const UINT* keys, int count) {
  CTBCommon::OnChangedSelectionPublic(keys, count);
  if (!m_bReplaying && !m_bShowingReplay) m_selChoice.ChooseLive(m_selectedKeys.vec());
}

// The rows of the records the user selected that a transaction brought back (a redo of
// what an undo took away) are selected again, unless the user selected since, in the order
// the user selected them (a command pairs the selected records with its values in that
// order); the first selected row becomes current, and the window beside the grid is told.
template <class TTable>
void CCmdRecordGrid<TTable>::SelectChosenAgain() {
  BOOL back = FALSE;
  const std::vector<UINT> chosen = m_selChoice.Chosen();
  std::unordered_set<UINT> selected(m_selectedKeys.begin(), m_selectedKeys.end());
  for (UINT k : chosen) {
    if (FindRecordByKey(k) < 1) continue;
    if (!selected.insert(k).second) continue;
    m_selectedKeys.Add(k);
    back = TRUE;
  }
  if (back) {
    // Each key at its first place in the choice; a key the user did not choose after them.
    std::unordered_map<UINT, size_t> placeOf;
    for (size_t i = 0; i < chosen.size(); ++i) placeOf.emplace(chosen[i], i);
    std::vector<std::pair<size_t, UINT>> placed;
    placed.reserve(m_selectedKeys.vec().size());
    for (UINT k : m_selectedKeys) {
      const auto it = placeOf.find(k);
      placed.emplace_back(it == placeOf.end() ? chosen.size() : it->second, k);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < placed.size(); ++i) m_selectedKeys[(INT_PTR)i] = placed[i].second;
    ShowSelected();
    CheckCurrentRow();
  }
  m_selChoice.Leave(m_selectedKeys.vec());
}

// The row of the record the user made current, brought back by the transaction (a redo of
// what an undo took away), is current again, unless the user moved since: the window, not
// the user, moved the cursor off it, and Insert or Delete act at the current row. A cell
// edit in progress, or the cursor on a row being edited, keeps the cursor where it is.
template <class TTable>
void CCmdRecordGrid<TTable>::MakeChosenRowCurrentAgain() {
  const std::vector<UINT> chosen = m_rowChoice.Chosen();
  ROWCOL r = 0, c = 0;
  if (!chosen.empty() && GetCurrentCell(r, c) && !IsEditing() && !(IsRowEditPending() && r == GetPendingRow())) {
    const int row = FindRecordByKey(chosen.front());
    if (row >= 1 && (ROWCOL)row != r) {
      SetCurrentCell((ROWCOL)row, c);
      CheckCurrentRow();
    }
  }
  m_rowChoice.Leave(CurrentRecordKeys());
}

// The key of the current row's record; none on row 0, the append row or a new row.
template <class TTable>
std::vector<UINT> CCmdRecordGrid<TTable>::CurrentRecordKeys() {
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c) || r < 1 || IsAppendRow(r)) return {};
  const UINT key = GetRowKey(r);
  return key ? std::vector<UINT>{key} : std::vector<UINT>{};
}

// Its place in the key list (1-based), the list's size + 1 when it is not listed; the replay
// caps it at the row count.
template <class TTable>
int CCmdRecordGrid<TTable>::RowForNewKey(UINT key, const Rec&) {
  if (!m_pTable) return 0;
  int seq = m_pTable->GetSeq(key);
  return seq > 0 ? seq : m_pTable->GetCount() + 1;
}

// After the walk: the batch applied, the selection shown again, the append row kept; or one
// refill while the grid's own row move runs (SetMovingRows).
template <class TTable>
void CCmdRecordGrid<TTable>::ApplyReplay() {
  if (m_bMovingRows) {
    MakeItemEx(nullptr, -2, 0);
    return;
  }
  const BOOL refill = ApplyBatch();
  if (m_batch.own) ShowSelected();
  AdjustAppendRowNo();
  if (refill) MakeItemEx(nullptr, -2, 0);
  else PutParkedEditBack();
}

// ---- the batch: the net effect of one transaction on the shown rows, in list order ---------

template <class TTable>
void CCmdRecordGrid<TTable>::QueueAdd(UINT key, const Rec& rec) {
  m_batch.addAt[key] = m_batch.adds.size();
  m_batch.adds.push_back({key, rec, true});
}

// A record added and deleted again is never shown.
template <class TTable>
void CCmdRecordGrid<TTable>::QueueDel(UINT key) {
  auto it = m_batch.addAt.find(key);
  if (it != m_batch.addAt.end()) {
    m_batch.adds[it->second].live = false;
    m_batch.addAt.erase(it);
    return;
  }
  m_batch.dels.push_back(key);
}

// A modification of a record added in the same transaction changes what is added.
template <class TTable>
void CCmdRecordGrid<TTable>::QueueModify(UINT key, const Rec& rec, UINT oldKey) {
  auto it = m_batch.addAt.find(key);
  if (it != m_batch.addAt.end()) m_batch.adds[it->second].rec = rec;
  else m_batch.mods.push_back({key, rec, true, oldKey ? oldKey : key});
}

// Applies the batch incrementally: the rows of deleted records removed in one pass, the
// added records' rows inserted in one pass at their places (RowForNewKey, in ascending
// order, before the append row), then the modified records' rows rewritten. Non-zero when a
// rewritten record no longer stands in its row's place (a record moved by someone else, as
// the undo or redo of a move: RowIsInPlace): the grid must be filled again.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::ApplyBatch() {
  std::vector<ROWCOL> gone;
  for (UINT key : m_batch.dels)
    if (int row = RowFromMap(key); row > 0) gone.push_back((ROWCOL)row);
  if (!gone.empty()) {
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    ParkEditOfRows(gone);
    CTBBrowserWnd::DeleteRecords(gone);
    m_bRowMapValid = FALSE;
  }
  struct Place {
    int target;
    size_t index;
  };
  std::vector<Place> places;
  for (size_t i = 0; i < m_batch.adds.size(); ++i)
    if (m_batch.adds[i].live) places.push_back({RowForNewKey(m_batch.adds[i].key, m_batch.adds[i].rec), i});
  if (!places.empty() && GetRowCount() >= 1) {
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.target < b.target; });
    // Each row lands where inserting the records one by one in this order would put it: at
    // its place, after the rows placed before it, never past the append row.
    std::vector<ROWCOL> rows;
    const ROWCOL count = GetRowCount();
    ROWCOL prev = 0;
    for (size_t i = 0; i < places.size(); ++i) {
      ROWCOL row = (ROWCOL)std::max(places[i].target, 1);
      row = std::max(row, prev + 1);
      row = std::min(row, count + (ROWCOL)i);
      rows.push_back(row);
      prev = row;
    }
    if (CTBBrowserWnd::InsertRecords(rows))
      for (size_t i = 0; i < places.size(); ++i) {
        const Added& a = m_batch.adds[places[i].index];
        RecordToRow(rows[i], a.key, a.rec);
      }
    m_bRowMapValid = FALSE;
  }
  BOOL refill = FALSE;
  for (const Added& m : m_batch.mods) {
    int row = FindRowByKey(m.oldKey);
    if (row <= 0) continue;
    RecordToRow((ROWCOL)row, m.key, m.rec);
    if (m.oldKey != m.key) m_bRowMapValid = FALSE;
    if (!RowIsInPlace((ROWCOL)row, m.key)) refill = TRUE;
  }
  return refill;
}

// The selected keys no row shows leave the selection (a record the table no longer holds,
// one the grid no longer lists), without telling: what a window shows of the selection
// stays until the user selects again or the window asks.
template <class TTable>
void CCmdRecordGrid<TTable>::KeepShownSelection() {
  if (m_selectedKeys.IsEmpty()) return;
  CUIntArray kept;
  for (UINT k : m_selectedKeys)
    if (FindRecordByKey(k) > 0) kept.Add(k);
  if (kept.GetSize() != m_selectedKeys.GetSize()) m_selectedKeys.Copy(kept);
}

// The feed's steps call the grid's replay steps (ReplayAdd...), which a grid overrides.
template <class TTable>
auto CCmdRecordGrid<TTable>::MakeSteps() -> CCmdReplaySteps<Rec> {
  CCmdReplaySteps<Rec> steps;
  steps.add = [this](UINT key, const Rec& rec) { ReplayAdd(key, rec); };
  steps.del = [this](UINT key, const Rec& rec) { ReplayDel(key, rec); };
  steps.modify = [this](UINT key, const Rec& rec, UINT oldKey, const Rec& before) {
    ReplayModify(key, rec, oldKey, before);
  };
  steps.other = [this](int code, UINT key) { ReplayOther(code, key); };
  return steps;
}
