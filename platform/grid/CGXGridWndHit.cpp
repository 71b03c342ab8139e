// CGXGridWnd: cell geometry, hit testing and the user's click on a cell.
#include <algorithm>
#include <climits>

#include "afx/AfxWinDefs.h"
#include "grid/CGXGridWnd.h"

// Rebuilds the running sums only when m_nRowLayout moved or the row count no longer matches the
// vector's size. For example, three rows of height 20 with row 2 hidden give {0, 0, 20, 20, 40}:
// row 2's top equals row 3's, so no lookup lands on the hidden row.
const std::vector<long long>& CGXGridWnd::RowTops() const {
  if (m_nRowTopsOf == m_nRowLayout && m_rowTops.size() == (size_t)GetRowCount() + 2) return m_rowTops;
  const ROWCOL n = GetRowCount();
  m_rowTops.assign((size_t)n + 2, 0);
  long long edge = 0;
  for (ROWCOL r = 1; r <= n; ++r) {
    m_rowTops[r] = edge;
    if (!IsRowHidden(r)) edge += GetRowHeight(r);
  }
  m_rowTops[(size_t)n + 1] = edge;
  m_nRowTopsOf = m_nRowLayout;
  return m_rowTops;
}

// Frozen rows beyond the row count are ignored, and hidden rows add nothing.
int CGXGridWnd::FixedRowsHeight() const {
  int h = IsRowHidden(0) ? 0 : GetRowHeight(0);
  for (ROWCOL r = 1; r <= std::min(m_nFrozenRows, GetRowCount()); ++r)
    if (!IsRowHidden(r)) h += GetRowHeight(r);
  return h;
}

BOOL CGXGridWnd::CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol, CRect& rect) const {
  if (nRow > GetRowCount() || nCol > GetColCount() || IsRowHidden(nRow) || IsColHidden(nCol)) return FALSE;
  long long top = 0;
  // The header and frozen rows are summed from row 0 directly, because scrolling never moves them.
  if (nRow <= m_nFrozenRows) {
    // The header row, then the frozen rows: never scrolled.
    for (ROWCOL r = 0; r < nRow; ++r)
      if (!IsRowHidden(r)) top += GetRowHeight(r);
  } else {
    const std::vector<long long>& tops = RowTops();
    // The row's place is taken relative to the top row, so rows scrolled off above come out
    // smaller than the fixed band, possibly negative. For example, fixed 20, tops[top] 40 and
    // tops[nRow] 80 give 20 + 80 - 40 = 60.
    top = FixedRowsHeight() + tops[nRow] - tops[GetTopRow()];
  }
  int left = 0;
  for (ROWCOL c = 0; c < nCol; ++c)
    if (!IsColHidden(c)) left += GetColWidth(c);
  // Clamping to half the int range keeps y plus the row height from overflowing.
  const int y = (int)std::clamp<long long>(top, INT32_MIN / 2, INT32_MAX / 2);
  rect = CRect(left, y, left + GetColWidth(nCol), y + GetRowHeight(nRow));
  return TRUE;
}

BOOL CGXGridWnd::HitTest(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const {
  if (point.x < 0 || point.y < 0) return FALSE;
  ROWCOL r = 0;
  bool found = false;
  const int fixed = FixedRowsHeight();
  // Inside the fixed band the header and frozen rows are walked one by one, as few as there are.
  if (point.y < fixed) {
    int edge = 0;
    for (ROWCOL i = 0; i <= std::min(m_nFrozenRows, GetRowCount()) && !found; ++i) {
      if (IsRowHidden(i)) continue;
      edge += GetRowHeight(i);
      if (point.y < edge) r = i, found = true;
    }
  } else {
    // The scrolled rows: the last row whose top lies at or above the point, on the running
    // sums (a hidden row's top is its successor's, so it is never the one found).
    const std::vector<long long>& tops = RowTops();
    // The point's offset into the scrolled content. For example, fixed 20, tops[top] 40 and y 45
    // give 65; with rows 4 and 5 starting at 60 and 80, upper_bound stops at 5, so row 4 is hit.
    const long long at = tops[GetTopRow()] + (point.y - fixed);
    // A point below the last row's bottom hits no row.
    if (at < tops[(size_t)GetRowCount() + 1]) {
      auto it = std::upper_bound(tops.begin() + GetTopRow(), tops.end() - 1, at);
      r = (ROWCOL)(it - tops.begin()) - 1;
      found = r >= GetTopRow();
    }
  }
  if (!found) return FALSE;
  int edge = 0;
  // Columns are walked from the header column; a point right of the last visible column hits
  // nothing.
  for (ROWCOL c = 0; c <= GetColCount(); ++c) {
    if (IsColHidden(c)) continue;
    edge += GetColWidth(c);
    if (point.x < edge) {
      nRow = r;
      nCol = c;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CGXGridWnd::ScrollRowIntoView(ROWCOL nRow) {
  if (nRow > GetRowCount() || IsRowHidden(nRow)) return FALSE;
  if (nRow <= m_nFrozenRows) return TRUE;
  CRect client;
  if (::IsWindow(m_hWnd)) GetClientRect(&client);
  // The room is what the client area leaves below the fixed rows; a row taller than that can never
  // be shown whole.
  const long long room = (long long)client.Height() - FixedRowsHeight();
  const std::vector<long long>& tops = RowTops();
  const long long height = tops[nRow + 1] - tops[nRow];
  if (height > room) return FALSE;
  const ROWCOL top = GetTopRow();
  // A row above the top row simply becomes the top row.
  if (nRow < top) {
    m_nTopRow = nRow;
  } else if (tops[nRow + 1] - tops[top] > room) {
    // The first top row under which the row's bottom fits.
    auto it = std::lower_bound(tops.begin() + top, tops.begin() + nRow + 1, tops[nRow + 1] - room);
    // lower_bound finds the first top row t with tops[t] at least the row's bottom minus room. For
    // example, rows of height 20, room 100 and row 7 (bottom 140) need tops[t] >= 40, so t is 3
    // and rows 3 to 7 fill the room.
    m_nTopRow = (ROWCOL)(it - tops.begin());
  }
  return TRUE;
}

int CGXGridWnd::UserClickCell(int row, int col) {
  if (row < 0 || col < 0) return 0;
  const ROWCOL r = (ROWCOL)row, c = (ROWCOL)col;
  CRect rc;
  if (!ScrollRowIntoView(r) || !CalcRectFromRowCol(r, c, rc) || rc.Width() <= 0 || rc.Height() <= 0) return 0;
  // A covered cell is a part of its block's top-left cell.
  CGXRange block;
  CGXStyle style;
  // A covered cell is judged by its block's top-left style, which decides whether the click is
  // allowed.
  if (GetCoveredCellsRowCol(r, c, block))
    ComposeStyleRowCol(block.top, block.left, style);
  else
    ComposeStyleRowCol(r, c, style);
  if (!style.GetEnabled()) return 0;
  LPARAM at = MAKELPARAM(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
  // The messages go through the window procedure, so a derived grid's handlers run before
  // DefWindowProc.
  SendMessage(WM_LBUTTONDOWN, 0x0001 /* the left button is down */, at);
  SendMessage(WM_LBUTTONUP, 0, at);
  return 1;
}

BOOL CGXGridWnd::ButtonAt(LPARAM lPoint, ROWCOL& nRow, ROWCOL& nCol) {
  ROWCOL r = 0, c = 0;
  // LOWORD and HIWORD are cast to short so that negative coordinates stay negative and HitTest
  // rejects them. Header cells are never buttons.
  if (!HitTest(CPoint((short)LOWORD(lPoint), (short)HIWORD(lPoint)), r, c) || r == 0 || c == 0) return FALSE;
  CGXRange block;
  if (GetCoveredCellsRowCol(r, c, block)) {
    r = block.top;
    c = block.left;
  }
  CGXStyle style;
  ComposeStyleRowCol(r, c, style);
  if (style.GetControl() != GX_IDS_CTRL_PUSHBTN || !style.GetEnabled()) return FALSE;
  nRow = r;
  nCol = c;
  return TRUE;
}

int CGXGridWnd::PressRowHeader(ROWCOL row, UINT keys) {
  CRect rc;
  if (!::IsWindow(m_hWnd) || !ScrollRowIntoView(row) || !CalcRectFromRowCol(row, 0, rc) || rc.Width() <= 0 ||
      rc.Height() <= 0)
    return 0;
  const LPARAM at = MAKELPARAM(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
  // If the press destroys the window, the release is not sent to it.
  const HWND self = m_hWnd;
  SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  if (::IsWindow(self)) SendMessage(WM_LBUTTONUP, keys, at);
  return 1;
}

LRESULT CGXGridWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  ROWCOL r = 0, c = 0;
  if (message != WM_LBUTTONDOWN || !HitTest(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)), r, c) || r < 1 ||
      c != 0 || IsRowHidden(r))
    return CWnd::DefWindowProc(message, wParam, lParam);
  CancelEditing();
  if (!(wParam & MK_CONTROL)) ClearSelection();
  // Shift: the rows from the current one (the anchor, which stays current) to this one.
  const bool run = (wParam & MK_SHIFT) && m_bHasCurrent && m_nCurRow >= 1 && m_nCurRow <= GetRowCount();
  SelectRange(run ? CGXRange().SetRows(std::min(m_nCurRow, r), std::max(m_nCurRow, r)) : CGXRange().SetRows(r));
  if (!run) {
    // The current column is kept, moved right past hidden columns, or set to 1 when none is
    // visible. With no columns at all, no cell becomes current.
    ROWCOL col = m_bHasCurrent ? m_nCurCol : 1;
    while (col <= GetColCount() && IsColHidden(col)) ++col;
    if (col > GetColCount()) col = 1;
    m_nCurRow = r;
    m_nCurCol = col;
    m_bHasCurrent = GetColCount() > 0;
  }
  // back() is the range just added by SelectRange.
  OnChangedSelection(&m_selection.back(), FALSE, FALSE);
  return 0;
}
