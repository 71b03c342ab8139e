// CTBCommon: setup, filling, the append row and deleting. Editing and pasting are in
// CTBCommonEdit.cpp.
#include "uiutil/CTBCommon.h"

#include <algorithm>
#include "afx/AfxWinDefs.h"

IMPLEMENT_DYNAMIC(CTBCommon, CTBBrowserWndEx)

void CTBCommon::Initialize() {
  // The header row gets the titles and the body holds only the append row, which AdjustAppendRowNo
  // blanks and hides while it is off.
  CTBBrowserWndEx::Initialize();
  SetColCount((ROWCOL)GetColInfoCount());
  SetRowCount(1);
  SetHeaderTitle(0, FALSE);
  AdjustAppendRowNo();
}

void CTBCommon::SetHeaderTitle(int n, int bRedraw) {
  int count = GetColInfoCount();
  // Only an n from 1 to count - 1 limits the titles; 0, negatives and n at or past the count write
  // all. Indexes without a grid column are skipped.
  if (n > 0 && n < count) count = n;
  for (int i = 0; i < count; ++i)
    if (ROWCOL c = GetColumnNoFor(i)) SetValueRange(CGXRange(0, c), (LPCTSTR)GetColTitle(i));
  if (bRedraw) Redraw();
}

void CTBCommon::UpdateBuffer(CObject*) {}
void CTBCommon::UnitChanged() {}

void CTBCommon::GetColumnNumbers(CUIntArray& colNos) const {
  colNos.SetSize(GetColInfoCount());
  for (int i = 0; i < GetColInfoCount(); ++i) colNos[i] = GetColumnNoFor(i);
}

void CTBCommon::MakeItemEx(const UINT* keys, int n, int flag) {
  m_nFillFlag = flag;
  BOOL old = LockUpdate(TRUE);
  const BOOL pending = IsRowEditPending();
  // The pending edit is parked and forgotten before the rows are reset, since its row number and
  // kept texts would point into rows the fill rewrites.
  if (pending) {
    m_parked = KeepEdit();
    EndRowEdit();
  }
  // The current cell stays on its record, or on the append row (where a new record goes)
  // but while an edit is open there; a selected append row stays selected.
  ROWCOL curRow = 0, curCol = 0;
  const BOOL hadCurrent = GetCurrentCell(curRow, curCol);
  const BOOL onAppend = hadCurrent && IsAppendRow(curRow) && !pending && !IsEditing();
  const UINT curKey = hadCurrent && !IsAppendRow(curRow) ? GetRowKey(curRow) : 0;
  const BOOL appendSelected = GetRowCount() > 0 && IsRowSelected(GetAppendRowNo());
  ResetCurrentCell();
  CUIntArray colNos;
  GetColumnNumbers(colNos);
  // Without keys and n == -2 every record is filled: five records give six rows, the sixth being
  // the append row. Null keys with another n, or n <= 0, leave only the append row.
  if (!keys && n == -2) {
    SetRowCount(0);
    SetRowCount((ROWCOL)GetRecordCount() + 1);
    FillAllRows(n, colNos);
  } else {
    int count = keys && n > 0 ? n : 0;
    SetRowCount(0);
    SetRowCount((ROWCOL)count + 1);
    if (count) FillRowsForKeys(count, keys, colNos);
  }
  AdjustAppendRowNo();
  ShowSelected();
  if (curKey) {
    // OnCurrentRowRefilled runs only when the current cell could be set, and also when the record
    // stays on the same row.
    if (const int found = FindRecordByKey(curKey); found > 0 && SetCurrentCell((ROWCOL)found, curCol))
      OnCurrentRowRefilled(curRow, (ROWCOL)found);
  } else if (onAppend && SetCurrentCell(GetAppendRowNo(), curCol)) {
    OnCurrentRowRefilled(curRow, GetAppendRowNo());
  }
  // This comes after ShowSelected and the current cell are set, so the parked edit's own
  // selection, current cell and open edit win.
  PutParkedEditBack();
  if (appendSelected) SelectRange(CGXRange().SetRows(GetAppendRowNo()));
  LockUpdate(old);
  Redraw();
}

CTBCommon::KeptEdit CTBCommon::KeepEdit() {
  KeptEdit e;
  const ROWCOL r = GetPendingRow();
  if (!r || r > GetRowCount()) return e;
  e.isNew = IsPendingRowNew();
  e.key = e.isNew ? 0 : GetRowKey(r);
  // A record row without a key could never be found again, so nothing is kept.
  if (!e.isNew && !e.key) return e;
  e.row = r;
  e.cells = SnapshotRow(r);
  e.selected = IsRowSelected(r);
  ROWCOL cr = 0, cc = 0;
  if (GetCurrentCell(cr, cc) && cr == r) {
    e.current = TRUE;
    e.col = cc;
    e.editing = IsEditing();
    e.editText = GetEditText();
    e.typed = IsEditTyped();
  }
  return e;
}

void CTBCommon::DropEdit() {
  m_parked = KeptEdit();
  RevertPendingRow();
}

void CTBCommon::ParkEditOfRows(const std::vector<ROWCOL>& rows) {
  const ROWCOL r = GetPendingRow();
  if (r && std::find(rows.begin(), rows.end(), r) != rows.end()) m_parked = KeepEdit();
}

void CTBCommon::PutParkedEditBack() {
  if (!m_parked.row || IsRowEditPending()) return;
  // A new row has no record to wait for.
  if (PutEditBack(m_parked) || m_parked.isNew) m_parked = KeptEdit();
}

BOOL CTBCommon::PutEditBack(const KeptEdit& e) {
  if (!e.row) return FALSE;
  ROWCOL r = 0;
  if (e.isNew) {
    if (!IsAppendRowEnabled()) return FALSE;
    r = GetAppendRowNo();
  } else {
    const int found = FindRecordByKey(e.key);
    if (found < 1 || IsAppendRow((ROWCOL)found)) return FALSE;
    r = (ROWCOL)found;
  }
  // The row edit begins before the texts are restored, so the row's kept before-edit texts are the
  // record as filled now.
  BeginRowEdit(r, e.isNew);
  // A record row: the cells the user edited over the record as filled now.
  RowSnapshot cells = e.isNew ? e.cells : SnapshotRow(r);
  // Example: kept {key, A (edited), B} and filled now {key, X, Y} give a row showing {key, A, Y}.
  if (!e.isNew)
    for (size_t i = 0; i < cells.size() && i < e.cells.size(); ++i)
      if (e.cells[i].edited) cells[i] = e.cells[i];
  RestoreRow(r, cells);
  if (e.selected && !IsRowSelected(r)) SelectRange(CGXRange().SetRows(r));
  if (e.current && SetCurrentCell(r, e.col)) {
    if (r != e.row) OnCurrentRowRefilled(e.row, r);
    if (e.editing) ResumeEditing(e.editText, e.typed);
  }
  return TRUE;
}

void CTBCommon::DeleteAllRecords() {
  if (IsRowEditPending()) {
    m_parked = KeepEdit();
    EndRowEdit();
  }
  SetRowCount(0);
  AdjustAppendRowNo();
}

void CTBCommon::AdjustAppendRowNo() {
  // An empty grid gets its append row back, as after DeleteAllRecords.
  if (GetRowCount() == 0) SetRowCount(1);
  ROWCOL r = GetAppendRowNo();
  // The pending row's texts are the user's, so they are not blanked.
  if (GetPendingRow() != r)
    for (ROWCOL c = 1; c <= GetColCount(); ++c) SetValueRange(CGXRange(r, c), "");
  HideRows(r, r, !IsAppendRowEnabled());
}

int CTBCommon::OnInsertEmptyRecord(ROWCOL nRow) {
  if (nRow < 1 || nRow > GetRowCount()) return 0;
  for (int i = 0; i < GetColInfoCount(); ++i) {
    ROWCOL c = GetColumnNoFor(i);
    // Only empty cells are filled, so text already there stays. Index i takes GetDefaultValue(i -
    // 1): index 3 reads default 2.
    if (!c || !GetExpressionRowCol(nRow, c).IsEmpty()) continue;
    CString text = i == GetKeyColumnIndex() ? GetNewKeyString() : GetDefaultValue(i - 1);
    SetValueRange(CGXRange(nRow, c), (LPCTSTR)text);
  }
  return 1;
}

int CTBCommon::OnDeleteRecord(ROWCOL nRow) { return DeleteRecord(nRow); }
int CTBCommon::OnDeleteRecords(CUIntArray& rows) { return DeleteRecords(rows); }

int CTBCommon::DeleteSelectedRows() {
  if (!CanDeleteRowByPressingKey()) return 0;
  // A delete drops any parked edit, so it cannot come back afterwards.
  m_parked = KeptEdit();
  CUIntArray rows;
  GetSelectedRows(rows);
  if (IsRowEditPending()) {
    // Whole rows chosen after an edit that was not saved: the edit is dropped first.
    if (rows.IsEmpty()) return 0;
    RevertPendingRow();
    // The rows are read again because reverting can remove a new row and move the rows below it.
    GetSelectedRows(rows);
  }
  SetWarningText("");
  int result = 1;
  if (rows.IsEmpty()) {
    ROWCOL r = 0, c = 0;
    if (GetCurrentCell(r, c) && !IsAppendRow(r)) result = OnDeleteRecord(r);
  } else {
    // This counts on the selected rows being ascending: the append row can only be last and row 0
    // only first.
    if (IsAppendRow(rows[rows.GetUpperBound()])) rows.RemoveAt(rows.GetUpperBound());
    if (!rows.IsEmpty() && rows[0] == 0) rows.RemoveAt(0);
    if (!rows.IsEmpty()) result = OnDeleteRecords(rows);
  }
  if (!result && !GetWarningText().IsEmpty()) DisplayWarningText();
  return result;
}

BOOL CTBCommon::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
  // Delete is consumed whenever no cell edit is open, even when nothing gets deleted.
  if (nMessage == WM_KEYDOWN && nChar == VK_DELETE && !IsEditing()) {
    DeleteSelectedRows();
    return TRUE;
  }
  // Escape with a pending row reverts the whole row, even while a cell edit is open, instead of
  // passing to the grid.
  if (nMessage == WM_KEYDOWN && nChar == VK_ESCAPE && IsRowEditPending()) {
    RevertPendingRow();
    return TRUE;
  }
  return CTBBrowserWndEx::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}
