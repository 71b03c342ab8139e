// The record grid's current row, told to the window beside it (CCmdRecordGrid, declared in
// common/CCmdRecordGrid.h).
//
// Rules:
// - A grid beside a window that shows one record (a page's or a dialog's editors) tells it
//   the record of the current row (OnCurrentRecord) whenever the current row is another
//   than the one it last told of: after keys, the start of an edit and the presses the
//   grid's message map lists (OnLButtonDown, OnLButtonDblClk), and when a row is chosen by
//   its key (SelectRowOfKey). Row 0 and the append row tell nothing; a new row tells key 0.
#pragma once
#include "common/CCmdRecordGrid.h"

// Non-zero when told.
template <class TTable>
BOOL CCmdRecordGrid<TTable>::CheckCurrentRow() {
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c) || r == m_nToldRow) return FALSE;
  OnCurrentRowChanged(r);
  return TRUE;
}

// The row is the one told of; a row that is no record row tells nothing.
template <class TTable>
void CCmdRecordGrid<TTable>::OnCurrentRowChanged(ROWCOL row) {
  m_nToldRow = row;
  if (row == 0 || row >= GetAppendRowNo()) return;
  OnCurrentRecord(GetRowKey(row));
}

// Selects the whole record row in place of row (the last record row when row is past it;
// never row 0 nor the append row), makes it current and reports the selection as a press on
// its header does; 0 without a record row. A cell edit or a row edit in progress keeps the
// cursor where it is (moving off would judge or write what the user is typing).
template <class TTable>
int CCmdRecordGrid<TTable>::SelectRecordRowAt(ROWCOL row) {
  const ROWCOL append = GetAppendRowNo();
  if (append <= 1 || row < 1) return 0;
  if (row >= append) row = append - 1;
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c) || c < 1) c = GetColumnNoFor(GetNameColumnIndex());
  ClearSelection();
  SelectRange(CGXRange().SetRows(row));
  if (!IsEditing() && !IsRowEditPending()) SetCurrentCell(row, c);
  const CGXRange range = CGXRange().SetRows(row);
  OnChangedSelection(&range, FALSE, FALSE);
  CheckCurrentRow();
  return 1;
}

// Makes the row of key current, in the column of index (-1: the current column), and tells;
// 0 without a current cell or a row of that key (the current cell stays). A cell edit left
// open in that row (a text its cell refused) keeps its cell.
template <class TTable>
int CCmdRecordGrid<TTable>::SelectRowOfKey(UINT key, int index) {
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c)) return 0;
  const int row = FindRowByKey(key);
  if (row < 1) return 0;
  if (!(IsEditing() && r == (ROWCOL)row)) SetCurrentCell((ROWCOL)row, index < 0 ? c : GetColumnNoFor(index));
  CheckCurrentRow();
  return 1;
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
  const BOOL r = CTBCommon::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
  CheckCurrentRow();
  return r;
}

template <class TTable>
void CCmdRecordGrid<TTable>::OnLButtonDown(UINT nFlags, CPoint point) {
  PressCell(nFlags, point);
  CheckCurrentRow();
}

template <class TTable>
void CCmdRecordGrid<TTable>::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CTBBrowserWndEx::OnLButtonDblClk(nFlags, point);
  CheckCurrentRow();
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  const BOOL r = CTBCommon::OnStartEditing(nRow, nCol);
  CheckCurrentRow();
  return r;
}

// A press on a body cell makes it current (as the grid control does), then the control's
// own handling.
template <class TTable>
void CCmdRecordGrid<TTable>::PressCell(UINT nFlags, CPoint point) {
  ROWCOL r = 0, c = 0;
  if (HitTest(point, r, c) && r >= 1 && c >= 1 && !IsRowHidden(r)) SetCurrentCell(r, c);
  CTBBrowserWndEx::OnLButtonDown(nFlags, point);
}
