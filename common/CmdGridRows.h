// What a grid keeps with its rows, and reading a record grid's current row.
#pragma once
#include <cstdint>
#include "uiutil/CTBBrowserWndEx.h"

// A number kept with a grid row out of sight of its cells (the item data of the row's
// style): it follows the row through inserts, removes and moves, and goes with it. 0 for a
// row that keeps none, row 0 and rows past the end.
inline void KeepRowValue(CGXGridWnd& grid, ROWCOL row, UINT value) {
  if (row >= 1 && row <= grid.GetRowCount())
    grid.SetStyleRange(CGXRange().SetRows(row), CGXStyle().SetItemDataPtr(reinterpret_cast<void*>((uintptr_t)value)));
}
inline UINT KeptRowValue(const CGXGridWnd& grid, ROWCOL row) {
  if (row < 1 || row > grid.GetRowCount()) return 0;
  return (UINT)reinterpret_cast<uintptr_t>(grid.GetRowItemDataPtr(row));
}

// The key of the record in the grid's current row, whichever column the cursor is in:
// *pKey := the row's key (GetRowKey; 0 for a new row) and 1. With no current cell, on row
// 0 or on the append row: 0, and *pKey is left as it was.
inline int GetCurrentRowNumber(CTBBrowserWndEx& grid, UINT* pKey) {
  ROWCOL row = 0, col = 0;
  if (!grid.GetCurrentCell(row, col) || row == 0 || grid.IsAppendRow(row)) return 0;
  if (pKey) *pKey = grid.GetRowKey(row);
  return 1;
}
