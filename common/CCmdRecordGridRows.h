// The record grid's rows and records (CCmdRecordGrid, declared in common/CCmdRecordGrid.h).
//
// Rules:
// - A row is a record: index 0 shows its key, the other columns its fields; row 0, the
//   append row and rows past the end are no records.
// - The key of a row's record (GetRowKey) is kept with the row when the row is filled
//   (RecordToRow), out of sight of its cells: it follows the row through inserts, removes
//   and moves, and is never read back from what a cell shows or the user typed. A new row
//   not yet written, row 0, the append row and rows past the end have key 0.
// - A row's record is read in one place (RowToRecord): the record the row shows with what
//   the user changed written over it; a pasted row's (StringsToRecord) is the record it
//   replaces with the pasted texts written over it.
// - A key's row is found in O(log n) (its sequence, else the key-to-row map).
// - A new row's name is the first free name of "IDS_WG_CMD__ADD2__New_d" (DB_kNewNameKey,
//   which names a record opened without a name where its editor proposes none).
#pragma once
#include <algorithm>
#include "common/CCmdRecordGrid.h"
#include "common/CmdGridRows.h"
#include "db/DB_CNameProposal.h"

// The record the row shows (the table's record of the row's key, every field the row does
// not show included; a new row's is the record's initial value) with what the user changed
// written over it. The user changed a number cell when it was edited to a text other than
// the one its stored value shows as (a number typed again as shown keeps its value, every
// bit), any other cell when it was edited or no longer shows its stored field's text; a cell left alone keeps its field bit for bit (no rounding through the text it
// shows), and a number cell of a new row left empty keeps the initial value. A changed
// number cell must pass the column's check (ValidateField): else 0, with its refusal as the
// warning text and the cell current. The key is the row's (GetRowKey), never a cell's text.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::ShowsStoredText(int index, const Rec& stored, const CString& text) {
  CString shown;
  FieldToText(index, stored, shown);
  return text == shown;
}

template <class TTable>
int CCmdRecordGrid<TTable>::RowToRecord(ROWCOL row, UINT& key, Rec& rec) {
  if (row == 0 || IsAppendRow(row) || row > GetRowCount()) return 0;
  key = GetRowKey(row);
  const BOOL isNew = IsPendingRowNew() && GetPendingRow() == row;
  const BOOL hasStored = key && !isNew && m_pTable && m_pTable->Get(key, rec);
  if (!hasStored) rec.Initialize();
  const Rec stored = rec;
  for (int i = 1; i < GetColInfoCount(); ++i) {
    const ROWCOL c = GetColumnNoFor((LPCTSTR)GetColTitle(i));
    const CString raw = c ? GetValueRowCol(row, c) : CString();
    CString text = raw;
    ConvertFormulaToValue(text);
    const BOOL edited = c && IsCellEdited(row, c);
    if (GetColumnRule(i).IsValid()) {
      if (!edited && (hasStored || text.IsEmpty())) continue;
      if (hasStored && ShowsStoredText(i, stored, raw)) continue;
      if (!ValidateField(raw, i)) {
        if (c) SetCurrentCell(row, c);
        return 0;
      }
    } else if (hasStored && !edited) {
      CString shown;
      FieldToText(i, stored, shown);
      if (text == shown) continue;
    }
    TextToField(i, FieldText(i, text), rec);
  }
  rec.key = key;
  return 1;
}

// A row the user is editing (pending, not new, outside its own commit) keeps the texts the
// user typed in it until the user commits or drops them (a write elsewhere, an undo and a
// redo pass by them); its other cells, and the texts a revert puts back, become the
// record's.
template <class TTable>
void CCmdRecordGrid<TTable>::RecordToRow(ROWCOL row, UINT key, const Rec& rec) {
  const BOOL editing = row == GetPendingRow() && !IsPendingRowNew() && !IsCommittingRow() && GetRowKey(row) == key;
  KeepRowKey(row, key);
  for (int i = 0; i < GetColInfoCount(); ++i) {
    ROWCOL c = GetColumnNoFor(i);
    if (!c) continue;
    CString text;
    if (i == 0) {
      if (key) text.Format("%d", (int)key);
    } else {
      FieldToText(i, rec, text);
    }
    if (editing) {
      SetTextBeforeRowEdit(c, text);
      if (IsCellEdited(row, c)) continue;
    }
    SetValueRange(CGXRange(row, c), (LPCTSTR)text);
    int kind = GetColKind(i);
    SetNumericRowCol(row, c, kind == TB_COL_INT || kind == TB_COL_REAL);
  }
  OnRowWritten(row, key, rec);
}

// The texts pasted are checked as typed ones (a number column's empty text too). A row
// replacing a record starts from the stored record: a number column the paste left alone,
// or gave the text its stored value shows as, keeps its value bit for bit, and a field no
// column shows is kept.
template <class TTable>
int CCmdRecordGrid<TTable>::StringsToRecord(CStringArray& strings, CUIntArray& map, UINT& key, Rec& rec) {
  if (!ValidateRecord(strings, map)) return 0;
  // A pasted text of any other column is checked as a typed one.
  for (int i = 1; i < GetColInfoCount(); ++i) {
    if (std::find(m_required.begin(), m_required.end(), i) != m_required.end()) continue;
    CString text = StringAt(strings, map, i);
    const ROWCOL c = i < map.GetSize() ? (ROWCOL)map[i] : 0;
    if (GetColumnRule(i).IsValid() && text.IsEmpty() && c && IsPastedColumn(c) &&
        !GetColumnRule(i).GetSays().policy.emptyReadsAs.has_value()) {
      RefuseColumn(i, CCmdNumberRule::EMPTY);
      return 0;
    }
    if (!text.IsEmpty() && !ValidateField(text, i)) return 0;
  }
  key = GetRowKey(GetPastedRow());
  Rec stored;
  const BOOL hasStored = key && m_pTable && m_pTable->Get(key, stored);
  if (hasStored) rec = stored;  // the fields no column shows stay as stored
  for (int i = 1; i < GetColInfoCount(); ++i) {
    CString text = StringAt(strings, map, i);
    const ROWCOL c = i < map.GetSize() ? (ROWCOL)map[i] : 0;
    if (GetColumnRule(i).IsValid() && hasStored && (!(c && IsPastedColumn(c)) || ShowsStoredText(i, stored, text))) {
      CopyField(i, stored, rec);
      continue;
    }
    TextToField(i, FieldText(i, text), rec);
  }
  rec.key = key;
  return 1;
}

// ---- filling rows ---------------------------------------------------------------------------

template <class TTable>
void CCmdRecordGrid<TTable>::FillRowsForKeys(int n, const UINT* keys, CUIntArray&) {
  Rec rec;
  for (int i = 0; i < n && m_pTable; ++i)
    if (m_pTable->Get(keys[i], rec)) RecordToRow((ROWCOL)i + 1, keys[i], rec);
}

template <class TTable>
void CCmdRecordGrid<TTable>::FillAllRows(int, CUIntArray&) {
  if (!m_pTable) return;
  CUIntArray keys;
  m_pTable->GetKeyList(keys);
  Rec rec;
  ROWCOL row = 1;
  for (UINT k : keys)
    if (m_pTable->Get(k, rec)) RecordToRow(row++, k, rec);
}

// The row shows its record (its own key) from these texts.
template <class TTable>
void CCmdRecordGrid<TTable>::FillRowFromStrings(ROWCOL row, CStringArray& strings) {
  Rec rec;
  const UINT key = StringsToFields(row, strings, rec);
  RecordToRow(row, key, rec);
}

// The fields of the texts of a row (string i: index i; the key's text is not read) into an
// initialised record under the row's key, which it answers.
template <class TTable>
UINT CCmdRecordGrid<TTable>::StringsToFields(ROWCOL row, CStringArray& strings, Rec& rec) {
  rec.Initialize();
  for (int i = 1; i < GetColInfoCount() && i < strings.GetSize(); ++i) TextToField(i, strings[i], rec);
  rec.key = GetRowKey(row);
  return rec.key;
}

// A text without its number placeholder gets one, so that the names can differ.
template <class TTable>
int CCmdRecordGrid<TTable>::OnInsertEmptyRecord(ROWCOL row) {
  if (!CTBCommon::OnInsertEmptyRecord(row)) return 0;
  ROWCOL r = 0, c = 0;
  ROWCOL nameCol = GetColumnNoFor(GetNameColumnIndex());
  if (!GetCurrentCell(r, c) || c == nameCol) return 1;
  const CString fmt = DB_NewNameFormat();
  CString name;
  for (int n = 1;; ++n) {
    name.Format((LPCTSTR)fmt, n);
    if (!GetKeyByName(name)) break;
  }
  SetValueRange(CGXRange(row, nameCol), (LPCTSTR)name);
  return 1;
}

// ---- the row's key --------------------------------------------------------------------------

// As it was kept when the row was filled.
template <class TTable>
UINT CCmdRecordGrid<TTable>::GetRowKey(ROWCOL row) {
  if (row == 0 || row >= GetAppendRowNo() || (IsPendingRowNew() && row == GetPendingRow())) return 0;
  return KeptRowValue(*this, row);
}

// A row given another key than it kept makes the key-to-row map stale.
template <class TTable>
void CCmdRecordGrid<TTable>::KeepRowKey(ROWCOL row, UINT key) {
  if (m_bRowMapValid && KeptRowValue(*this, row) != key) m_bRowMapValid = FALSE;
  KeepRowValue(*this, row, key);
}

// The row of the key's sequence when it shows the key (O(log n)), else the key-to-row map of
// the grid's rows.
template <class TTable>
int CCmdRecordGrid<TTable>::FindRowByKey(UINT key) {
  if (!key) return -1;
  int seq = m_pTable ? m_pTable->GetSeq(key) : 0;
  if (seq >= 1 && (ROWCOL)seq < GetAppendRowNo() && GetRowKey((ROWCOL)seq) == key) return seq;
  return RowFromMap(key);
}

// A key the table no longer holds is shown nowhere once the replay is done.
template <class TTable>
int CCmdRecordGrid<TTable>::FindRecordByKey(UINT key) {
  if (m_pTable && !m_pTable->Exist(key)) return -1;
  return FindRowByKey(key);
}

// The framework's append-row upkeep.
template <class TTable>
void CCmdRecordGrid<TTable>::AdjustAppendRowNo() {
  CTBCommon::AdjustAppendRowNo();
  // The append row shows no record, and a new row begun in it none either.
  if (GetPendingRow() != GetAppendRowNo()) KeepRowKey(GetAppendRowNo(), 0);
  KeepShownSelection();  // before the fill selects the kept keys' rows again
}

// The map is built again (one pass) when rows were inserted or removed, or a row was given
// another key (KeepRowKey), since; a row found is checked to show the key, so rows moved
// behind the map's back are found too. -1 when no row shows it.
template <class TTable>
int CCmdRecordGrid<TTable>::RowFromMap(UINT key) {
  if (!key) return -1;
  if (m_bRowMapValid) {
    auto it = m_rowOfKey.find(key);
    if (it == m_rowOfKey.end()) return -1;
    if (it->second < GetAppendRowNo() && GetRowKey(it->second) == key) return (int)it->second;
  }
  m_rowOfKey.clear();
  for (ROWCOL r = 1; r < GetAppendRowNo(); ++r)
    if (UINT k = GetRowKey(r)) m_rowOfKey.emplace(k, r);
  m_bRowMapValid = TRUE;
  auto it = m_rowOfKey.find(key);
  return it == m_rowOfKey.end() ? -1 : (int)it->second;
}
