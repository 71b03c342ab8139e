// The record grid's write hooks and what a refused write tells (CCmdRecordGrid, declared in
// common/CCmdRecordGrid.h).
//
// Rules:
// - A row is written by its key alone: a modification writes the record of the row's key
//   (RowToRecord's record, through TableModify), a paste's the records of the rows it
//   replaces, a delete every selected row's record in one transaction; what a cell shows or
//   showed before the edit (a name) never finds a record, so that rows of one name are
//   never taken for each other.
// - Nothing is written while CanSaveData is 0. A paste is checked as typing is, and writes
//   all of its rows (adds and modifications) in one transaction or nothing.
// - Every write goes through the grid's checked write (Write): a write the table refuses
//   for a row that passed the grid's checks says why, once (a name in use, an empty name,
//   a field out of its range, a deletion of a record in use), and the row shows the stored
//   record again (OnWriteRefused); a new row keeps what was typed.
// - Rows are not moved while a cell or a row is being edited
//   ("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_").
#pragma once
#include <string>
#include "common/CCmdName.h"
#include "common/CCmdRecordGrid.h"
#include "afx/AfxMessageBox.h"

template <class TTable>
int CCmdRecordGrid<TTable>::AddRecords(CPtrArray& keys, CPtrArray& records) {
  CArray<Rec> recs;
  for (INT_PTR i = 0; i < records.GetSize(); ++i) {
    Rec r = *static_cast<Rec*>(records[i]);
    r.key = *static_cast<UINT*>(keys[i]);
    recs.Add(r);
  }
  return m_pTable && Write().Add(m_pTable, recs);
}

template <class TTable>
int CCmdRecordGrid<TTable>::AddRecord(ROWCOL row) {
  if (!CanSaveData()) return 0;
  UINT key = 0;
  Rec rec;
  if (!RowToRecord(row, key, rec) || !m_pTable) return 0;
  return Write().Add(m_pTable, rec);
}

// The rows' keys (rows without a record add none); 1 without a key, no transaction.
template <class TTable>
int CCmdRecordGrid<TTable>::DeleteRecords(CUIntArray& rows) {
  CUIntArray keys;
  for (UINT row : rows)
    if (UINT k = GetRowKey(row)) keys.Add(k);
  if (keys.IsEmpty()) return 1;
  return m_pTable && Write().Del(m_pTable, keys);
}

template <class TTable>
int CCmdRecordGrid<TTable>::DeleteRecord(ROWCOL row) {
  UINT key = 0;
  Rec rec;
  if (!RowToRecord(row, key, rec) || !m_pTable) return 0;
  return Write().Del(m_pTable, key);
}

// The records the paste's rows replace are found by their rows' keys (GetReplacedKey), not
// by the key texts; a key the table no longer holds ends it with 0, writing nothing.
template <class TTable>
int CCmdRecordGrid<TTable>::ModifyRecords(CStringArray&, CPtrArray& keys, CPtrArray& records) {
  if (!m_pTable) return 0;
  CUIntArray replaced;
  CArray<Rec> recs;
  for (INT_PTR i = 0; i < records.GetSize(); ++i) {
    const UINT key = GetReplacedKey(i);
    if (!m_pTable->Exist(key)) return 0;
    replaced.Add(key);
    Rec r = *static_cast<Rec*>(records[i]);
    r.key = *static_cast<UINT*>(keys[i]);
    recs.Add(r);
  }
  return TableModify(replaced, recs);
}

template <class TTable>
int CCmdRecordGrid<TTable>::ModifyRecord(ROWCOL row) {
  if (!CanSaveData()) return 0;
  return ModifyRow(row);
}

// The row's record (RowToRecord) written over the record of its key (TableModify).
template <class TTable>
int CCmdRecordGrid<TTable>::ModifyRow(ROWCOL row) {
  UINT key = 0;
  Rec rec;
  if (!RowToRecord(row, key, rec) || !m_pTable || !key) return 0;
  return WriteRecord(key, rec);
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::WriteRecord(UINT key, const Rec& rec) {
  CUIntArray keys;
  keys.Add(key);
  CArray<Rec> recs;
  recs.Add(rec);
  return TableModify(keys, recs);
}

// A paste writes all of its rows or none: its AddRecords and ModifyRecords are one
// transaction of the table's database, rolled back when either is refused. The row pasted
// at is the one the user made current (a press on its cell): the window beside the grid
// is told first, as a press tells it.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::OnPasteFromClipboard(const CGXRange& range) {
  CheckCurrentRow();
  CCmdWrite group = Write();
  if (!group.Begin(m_pTable ? m_pTable->GetDB() : nullptr)) {
    DisplayWarningText();
    return FALSE;
  }
  m_replacedKeys.clear();
  BOOL ok = CTBCommon::OnPasteFromClipboard(range);
  m_replacedKeys.clear();
  if (ok && !group.Commit()) {
    DisplayWarningText();
    ok = FALSE;
  }
  return ok;
}

// A row landing on a record row replaces its record: its key is kept for ModifyRecords.
template <class TTable>
int CCmdRecordGrid<TTable>::NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys,
                                                 CPtrArray& records) {
  const ROWCOL at = GetPastedRow();
  if (at >= 1 && at < GetAppendRowNo()) m_replacedKeys.push_back(GetRowKey(at));
  UINT* key = new UINT(0);
  Rec* rec = new Rec();
  rec->Initialize();
  keys.Add(key);
  records.Add(rec);
  return StringsToRecord(strings, map, *key, *rec);
}

template <class TTable>
int CCmdRecordGrid<TTable>::FreeNewRecords(CPtrArray& keys, CPtrArray& records) {
  int n = (int)records.GetSize();
  for (void* p : keys) delete static_cast<UINT*>(p);
  for (void* p : records) delete static_cast<Rec*>(p);
  keys.RemoveAll();
  records.RemoveAll();
  return n;
}

// The order of the paste's arrays; 0 out of range.
template <class TTable>
UINT CCmdRecordGrid<TTable>::GetReplacedKey(INT_PTR i) const {
  return i >= 0 && (size_t)i < m_replacedKeys.size() ? m_replacedKeys[(size_t)i] : 0;
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::RefuseMoveWhileEditing() {
  if (!IsEditing() && !IsRowEditPending()) return FALSE;
  AfxMessageBox(CmdText("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_"));
  return TRUE;
}

// ---- refusals -------------------------------------------------------------------------------

// The reason as the warning text (a refusal text the grid's own write set stands, else the
// table's reason), and a record row shows its stored record again (a new row keeps what was
// typed, to be mended); then the message box.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::CommitRow(ROWCOL row) {
  const UINT key = IsPendingRowNew() && GetPendingRow() == row ? 0 : GetRowKey(row);
  if (!CTBCommon::CommitRow(row)) return FALSE;
  Rec rec;
  if (const int shown = key ? FindRowByKey(key) : -1; shown > 0 && m_pTable && m_pTable->Get(key, rec))
    RecordToRow((ROWCOL)shown, key, rec);
  return TRUE;
}

template <class TTable>
void CCmdRecordGrid<TTable>::OnWriteRefused(ROWCOL row, BOOL isNew) {
  const CString why = GetWarningText().IsEmpty() ? WriteRefusalText(row, isNew) : GetWarningText();
  if (!isNew) ShowStoredRow(row);
  SetWarningText(why);
  DisplayWarningText();
}

// An empty or blank name as an empty required cell is told, a name or number another record
// holds, a field out of its range as its column's refusal; anything else
// "IDS_CMD_GRID_WRITE_REFUSED".
template <class TTable>
CString CCmdRecordGrid<TTable>::WriteRefusalText(ROWCOL row, BOOL isNew) {
  UINT key = 0;
  Rec rec;
  if (!m_pTable || !RowToRecord(row, key, rec)) return CmdText(kWriteRefused);
  const UINT oldKey = isNew ? 0 : GetRowKey(row);
  return RecordRefusalText(oldKey, isNew ? key : (key ? key : oldKey), rec);
}

// TR_Add (oldKey 0) or TR_Modify from oldKey to newKey, the columns' titles and rules telling
// it.
template <class TTable>
CString CCmdRecordGrid<TTable>::RecordRefusalText(UINT oldKey, UINT newKey, const Rec& rec) {
  if (!m_pTable) return CmdText(kWriteRefused);
  const std::vector<CCmdWriteWord> words = WriteWords();
  const CCmdWriteRefusal why(m_pTable->DescribeWrite(oldKey, newKey, rec), words,
                             [this](const DB_CWriteRefusal& w, CCmdWriteField& f) { return ColumnOf(w, f); });
  return why.Text();
}

// A grid's words: the name's length message for a name longer than its field takes (a name
// stored before its field's limit, on a row whose other cells were edited), the name
// column's title and GetNotEnteredKey for a blank name, a column's own refusal for its
// field, the module's words for a rule across fields or records (CmdRuleText).
template <class TTable>
std::vector<CCmdWriteWord> CCmdRecordGrid<TTable>::WriteWords() {
  return {
      {DB_WRITE_NAME, nullptr, CMD_WRITE_LENGTH},
      {DB_WRITE_NAME, GetNotEnteredKey(), CMD_WRITE_EMPTY},
      {DB_WRITE_NAME, CCmdName::kControlKey, CMD_WRITE_CONTROL},
      {DB_WRITE_NAME_TAKEN, "IDS_CMD_GRID_NAME_IN_USE_s", CMD_WRITE_NAME},
      {DB_WRITE_FIELD, nullptr, CMD_WRITE_RULE},
      {DB_WRITE_RULE, nullptr, CMD_WRITE_SAID},
      {DB_WRITE_OK, kWriteRefused},
  };
}

template <class TTable>
CCmdWrite CCmdRecordGrid<TTable>::Write(CCmdWrite::Tell tell) {
  if (!tell) tell = [this](const CString& text, int) { SetWarningText(text); };
  const std::vector<CCmdWriteWord> words = WriteWords();
  return CCmdWrite(std::move(tell), words,
                   [this](const DB_CWriteRefusal& w, CCmdWriteField& f) { return ColumnOf(w, f); });
}

// The column a refusal names: the name column for a name, else the column of its field that
// has a rule.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::ColumnOf(const DB_CWriteRefusal& why, CCmdWriteField& f) {
  if (why.kind == DB_WRITE_NAME) {
    f.label = GetColTitle(GetNameColumnIndex());
    return TRUE;
  }
  for (int i = 1; i < (int)m_fields.size(); ++i)
    if (m_fields[(size_t)i] && m_fields[(size_t)i]->path == why.field && GetColumnRule(i).IsValid()) {
      f.label = GetColTitle(i);
      f.rule = GetColumnRule(i);
      return TRUE;
    }
  return FALSE;
}

template <class TTable>
void CCmdRecordGrid<TTable>::ShowStoredRow(ROWCOL row) {
  const UINT key = GetRowKey(row);
  RevertPendingRow();
  Rec rec;
  if (key && m_pTable && m_pTable->Get(key, rec)) RecordToRow(row, key, rec);
}
