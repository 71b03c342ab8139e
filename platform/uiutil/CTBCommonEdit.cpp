// CTBCommon: the editing and paste flows (their orders are written in CTBCommon.h).
#include <algorithm>
#include "afx/AfxMessageBox.h"
#include "grid/GXClipboard.h"
#include "ui/GMsg.h"
#include "uiutil/CTBCommon.h"

namespace {
// The cells of a paste that stayed disabled or read-only ("row: title" lines).
const char kNotEditable[] = "IDS_CMD_PASTE_CELLS_NOT_EDITABLE_s";
// How many of the clipboard's columns lay past the grid's last column (not pasted).
const char kColumnsLeftOut[] = "IDS_CMD_PASTE_COLUMNS_LEFT_OUT_d";
// How many of its rows lay past the last row of a grid that does not grow (nothing pasted).
const char kRowsPastEnd[] = "IDS_CMD_PASTE_ROWS_PAST_END_d";
}  // namespace

BOOL CTBCommon::OnStartEditing(ROWCOL nRow, ROWCOL) {
  m_parked = KeptEdit();
  if (IsAppendRow(nRow) && !IsAppendRowEnabled()) return FALSE;
  if (GetPendingRow() == nRow) return TRUE;
  if (IsRowEditPending()) {
    // Another row's edit is dropped; removing a new row above moves the current cell up.
    RevertPendingRow();
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return FALSE;
    nRow = r;
  }
  BOOL isNew = IsAppendRow(nRow);
  BeginRowEdit(nRow, isNew);
  if (isNew && !OnInsertEmptyRecord(nRow)) {
    RevertPendingRow();
    return FALSE;
  }
  return TRUE;
}

BOOL CTBCommon::OnValidateCell(ROWCOL, ROWCOL nCol) {
  int index = GetIndexForColumn(nCol);
  if (index < 0 || GetEditText().IsEmpty()) return TRUE;
  SetWarningText("");
  return ValidateField(GetEditText(), index) != 0;
}

BOOL CTBCommon::OnEndEditing(ROWCOL nRow, ROWCOL) {
  CommitRow(nRow);
  return TRUE;
}

void CTBCommon::GetRowStrings(ROWCOL nRow, CStringArray& strings, CUIntArray& map) {
  strings.SetSize(GetColCount());
  for (ROWCOL c = 1; c <= GetColCount(); ++c) strings[c - 1] = GetValueRowCol(nRow, c);
  GetColumnNumbers(map);
}

BOOL CTBCommon::CommitRow(ROWCOL nRow) {
  SetWarningText("");
  CStringArray strings;
  CUIntArray map;
  GetRowStrings(nRow, strings, map);
  int ok = ValidateRecord(strings, map);
  if (ok) {
    BOOL isNew = IsPendingRowNew() && GetPendingRow() == nRow;
    m_bCommitting = TRUE;
    ok = isNew ? AddRecord(nRow) : ModifyRecord(nRow);
    m_bCommitting = FALSE;
    if (ok) {
      // The new record came in through the update records; the typed row goes. The edit
      // is written: what the commit's own replay parked of it waits for nothing.
      if (isNew) RevertPendingRow();
      EndRowEdit();
      m_parked = KeptEdit();
      AdjustAppendRowNo();
      return TRUE;
    }
    OnWriteRefused(nRow, isNew);
    return FALSE;
  }
  if (!GetWarningText().IsEmpty()) DisplayWarningText();
  return FALSE;
}

void CTBCommon::OnWriteRefused(ROWCOL, BOOL) {
  if (!GetWarningText().IsEmpty()) DisplayWarningText();
}

void CTBCommon::OnPastedCellShown(ROWCOL, ROWCOL) {}

CTBCommon::RowSnapshot CTBCommon::SnapshotRow(ROWCOL nRow) const {
  RowSnapshot s;
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    s.push_back({GetExpressionRowCol(nRow, c), IsNumericRowCol(nRow, c), IsCellEdited(nRow, c)});
  return s;
}

// The texts go back, the grid's rules bring the enabling back from them, and the texts go
// back once more (a rule may write cells).
void CTBCommon::RestoreRow(ROWCOL nRow, const RowSnapshot& s) {
  auto put = [&] {
    BOOL changed = FALSE;
    for (ROWCOL c = 1; c <= s.size(); ++c) {
      const SavedCell& k = s[c - 1];
      changed = changed || GetExpressionRowCol(nRow, c) != k.text || IsCellEdited(nRow, c) != k.edited;
      SetValueRange(CGXRange(nRow, c), (LPCTSTR)k.text);
      SetNumericRowCol(nRow, c, k.numeric);
      SetCellEdited(nRow, c, k.edited);
    }
    return changed;
  };
  if (!put()) return;
  for (ROWCOL c = 1; c <= s.size(); ++c) {
    m_strBeforePaste = s[c - 1].text;
    OnPastedCellShown(nRow, c);
  }
  put();
}

BOOL CTBCommon::Copy() {
  const CGXRangeList saved = GetSelectionList();
  for (ROWCOL r = 1; r <= GetRowCount(); ++r)
    if (IsRowHidden(r)) SelectRange(CGXRange().SetRows(r), FALSE);
  // A hidden column (a record's key) is no text the user sees: a copied row pastes back
  // into the visible columns it came from.
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    if (IsColHidden(c)) SelectRange(CGXRange().SetCols(c), FALSE);
  // Nothing shown left selected: nothing to copy (not the current cell instead).
  const BOOL ok = saved.empty() || !GetSelectionList().empty() ? CGXGridWnd::Copy() : FALSE;
  ClearSelection();
  for (const CGXRange& r : saved) SelectRange(r);
  return ok;
}

BOOL CTBCommon::OnPasteFromClipboard(const CGXRange& range) {
  auto data = CGXClipboard::Split(CGXClipboard::GetText());
  if (data.empty() || !range.IsValid()) return FALSE;
  if (IsEditing()) CancelEditing();
  DropEdit();
  SetWarningText("");
  ROWCOL top = std::max<ROWCOL>(range.top, 1), left = std::max<ROWCOL>(range.left, 1);
  BOOL block = range.GetHeight() > 1 || range.GetWidth() > 1;
  const ROWCOL append = GetAppendRowNo();
  // The rows the paste lands on: the rows the user sees from the target on, in order (a
  // row hidden above the append row is passed over, never written); from the append row
  // on, new rows while the append row is on.
  const BOOL repeat = block && data.size() == 1;
  const ROWCOL wanted = repeat ? range.GetHeight() : (ROWCOL)data.size();
  std::vector<ROWCOL> targets;
  for (ROWCOL r = top; (ROWCOL)targets.size() < wanted; ++r) {
    if (repeat && r > top + range.GetHeight() - 1) break;
    if (r >= append && !IsAppendRowEnabled()) break;
    if (r < append && IsRowHidden(r)) continue;
    targets.push_back(r);
  }
  // One row repeated down a block (a whole column, say) leaves out the hidden append row.
  const ROWCOL nRows = (ROWCOL)targets.size();
  if (nRows == 0 && repeat) return FALSE;
  // Without the append row the grid does not grow: a paste that runs past its last shown
  // row pastes nothing, and says how many rows did not fit.
  if (nRows < wanted && !repeat) {
    AfxMessageBox(GMakeMsg(kRowsPastEnd, (int)(wanted - nRows)), MB_ICONEXCLAMATION);
    return FALSE;
  }

  // The visible grid columns the pasted columns land on; the clipboard's columns past the
  // last one are left out, and told.
  size_t width = 0;
  for (ROWCOL i = 0; i < nRows; ++i) width = std::max(width, data[data.size() == 1 ? 0 : i].size());
  std::vector<ROWCOL> cols;
  for (ROWCOL c = left; c <= GetColCount() && cols.size() < width; ++c)
    if (!IsColHidden(c)) cols.push_back(c);
  CString leftOut;
  if (cols.size() < width) leftOut = GMakeMsg(kColumnsLeftOut, (int)(width - cols.size()));

  CUIntArray map;
  GetColumnNumbers(map);
  CPtrArray addKeys, addRecs, modKeys, modRecs;
  CStringArray keyTexts;
  ROWCOL keyCol = GetColumnNoFor(GetKeyColumnIndex());
  BOOL ok = TRUE;
  CString refusedCells;  // "row R: title" of each pasted text a cell did not take
  for (ROWCOL i = 0; i < nRows && ok; ++i) {
    const auto& src = data[data.size() == 1 ? 0 : i];
    const ROWCOL r = targets[i];
    BOOL isNew = r >= append;
    const ROWCOL at = isNew ? append : r;  // the grid row whose cells judge editability
    CStringArray strings;
    strings.SetSize(GetColCount());
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      if (!isNew) {
        strings[c - 1] = GetValueRowCol(r, c);
      } else {
        int index = GetIndexForColumn(c);
        strings[c - 1] = index == GetKeyColumnIndex() ? GetNewKeyString() : index > 0 ? GetDefaultValue(index - 1) : CString();
      }
    }
    // Left to right: each pasted text stands in its cell before the next cell is judged,
    // so a cell that the ones before it enable takes its text.
    const RowSnapshot before = SnapshotRow(at);
    m_pasted.clear();
    for (size_t j = 0; j < cols.size() && j < src.size(); ++j) {
      ROWCOL c = cols[j];
      CString text = src[j];
      if (!IsCellEditable(at, c)) {
        if (text != strings[c - 1]) {
          CString line;
          line.Format("%s%u: %s", refusedCells.IsEmpty() ? "" : "\n", (unsigned)r, GetValueRowCol(0, c).c_str());
          refusedCells += line;
        }
        continue;
      }
      if (!ConvertFormulaToValue(text)) {
        ok = FALSE;
        break;
      }
      strings[c - 1] = text;
      m_pasted.push_back(c);
      m_strBeforePaste = GetValueRowCol(at, c);
      SetValueRange(CGXRange(at, c), (LPCTSTR)text);
      SetCellEdited(at, c, TRUE);
      OnPastedCellShown(at, c);
    }
    // Cells the row's own rules rewrote (a material spread over its members) are taken
    // as the row now shows them.
    if (ok && !isNew)
      for (ROWCOL c = 1; c <= GetColCount(); ++c)
        if (!IsPastedColumn(c)) strings[c - 1] = GetValueRowCol(r, c);
    RestoreRow(at, before);
    if (!ok) break;
    m_nPastedRow = r;
    if (isNew) {
      ok = NewRecordFromStrings(strings, map, addKeys, addRecs);
    } else {
      keyTexts.Add(keyCol ? GetValueRowColBeforeEdit(r, keyCol) : CString());
      ok = NewRecordFromStrings(strings, map, modKeys, modRecs);
    }
  }
  m_pasted.clear();
  m_nPastedRow = 0;
  if (ok && !addKeys.IsEmpty()) ok = AddRecords(addKeys, addRecs);
  if (ok && !modKeys.IsEmpty()) ok = ModifyRecords(keyTexts, modKeys, modRecs);
  if (!ok && !GetWarningText().IsEmpty()) DisplayWarningText();
  if (ok && !refusedCells.IsEmpty()) leftOut += (leftOut.IsEmpty() ? "" : "\n") + GMakeMsg(kNotEditable, refusedCells.c_str());
  if (ok && !leftOut.IsEmpty()) AfxMessageBox(leftOut, MB_ICONEXCLAMATION);
  FreeNewRecords(addKeys, addRecs);
  FreeNewRecords(modKeys, modRecs);
  return ok;
}
