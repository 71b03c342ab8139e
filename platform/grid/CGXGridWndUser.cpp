// CGXGridWnd: the current cell and editing, selection, clipboard, keys and user actions.
#include <algorithm>
#include <set>
#include "afx/AfxMessageBox.h"
#include "afx/AfxWinDefs.h"
#include "afx/CUserDriver.h"
#include "grid/CGXGridWnd.h"
#include "grid/GXClipboard.h"
#include "grid/GXKeyState.h"

// ---- current cell and editing -------------------------------------------------------------

BOOL CGXGridWnd::SetCurrentCell(ROWCOL r, ROWCOL c) {
  // Rows and columns count from 1 here. Row or column 0 and anything past the counts are refused
  // without touching the current cell or an open edit.
  if (r < 1 || c < 1 || r > GetRowCount() || c > GetColCount()) return FALSE;
  // Moving to another cell drops an open edit without storing it. Setting the same cell again
  // keeps the edit and its text.
  if (m_bEditing && (r != m_nCurRow || c != m_nCurCol)) CancelEditing();
  m_nCurRow = r;
  m_nCurCol = c;
  m_bHasCurrent = TRUE;
  return TRUE;
}

// When there is no current cell, r and c are left as the caller passed them.
BOOL CGXGridWnd::GetCurrentCell(ROWCOL& r, ROWCOL& c) const {
  if (!m_bHasCurrent) return FALSE;
  r = m_nCurRow;
  c = m_nCurCol;
  return TRUE;
}

BOOL CGXGridWnd::IsCurrentCell(ROWCOL r, ROWCOL c) const {
  return m_bHasCurrent && r == m_nCurRow && c == m_nCurCol;
}

// The edit is cancelled first so that no edit text stays tied to a cell that is no longer current.
void CGXGridWnd::ResetCurrentCell() {
  CancelEditing();
  m_bHasCurrent = FALSE;
}

// When an edit is already open this returns TRUE without reloading, so text typed so far is kept.
// OnStartEditing can refuse the start.
BOOL CGXGridWnd::StartEditing() {
  if (!m_bHasCurrent) return FALSE;
  if (m_bEditing) return TRUE;
  if (!OnStartEditing(m_nCurRow, m_nCurCol)) return FALSE;
  // The snapshot and the edit buffer both start from the cell's stored expression, so an edit in
  // which nothing is typed ends with the same text.
  m_strBeforeEdit = GetExpressionRowCol(m_nCurRow, m_nCurCol);
  m_strEditText = m_strBeforeEdit;
  m_bEditing = TRUE;
  // m_bTyped becomes TRUE only through SetEditText or ResumeEditing's bTyped. EndEditing passes it
  // on to StoreText.
  m_bTyped = FALSE;
  return TRUE;
}

// Unlike StartEditing, this opens an edit without asking OnStartEditing and replaces the text of
// any edit already open. The before-edit snapshot is taken again from the cell.
BOOL CGXGridWnd::ResumeEditing(const CString& text, BOOL bTyped) {
  if (!m_bHasCurrent) return FALSE;
  m_strBeforeEdit = GetExpressionRowCol(m_nCurRow, m_nCurCol);
  m_strEditText = text;
  m_bEditing = TRUE;
  m_bTyped = bTyped;
  return TRUE;
}

// This does nothing when no edit is open. A null text becomes an empty string, and any call marks
// the edit as typed, even when the text equals the old one.
void CGXGridWnd::SetEditText(LPCTSTR text) {
  if (!m_bEditing) return;
  m_strEditText = text ? text : "";
  m_bTyped = TRUE;
}

// When no edit is open this returns TRUE and does nothing. When OnValidateCell fails, the edit
// stays open and FALSE is returned, so the caller can change the text or cancel.
BOOL CGXGridWnd::EndEditing() {
  if (!m_bEditing) return TRUE;
  ROWCOL r = m_nCurRow, c = m_nCurCol;
  if (!OnValidateCell(r, c)) {
    DisplayWarningText();
    return FALSE;
  }
  // An edit in which nothing was typed leaves the cell as it was, edited or not.
  const BOOL wasEdited = IsCellEdited(r, c);
  // The last argument is TRUE when something was typed or when the cell already counts as edited,
  // so a cell once marked edited keeps that mark.
  StoreText(r, c, m_strEditText, m_bTyped || wasEdited);
  // The flag is cleared before the OnEndEditing and OnModifyCell hooks run, so both hooks see the
  // grid out of edit mode.
  m_bEditing = FALSE;
  OnEndEditing(r, c);
  OnModifyCell(r, c);
  return TRUE;
}

// The edit text is discarded without being stored and without calling any hook. The cell's stored
// value does not change.
void CGXGridWnd::CancelEditing() {
  m_bEditing = FALSE;
  m_strEditText.Empty();
}

// The default hooks allow every start and every validation, and do nothing when an edit ends, a
// cell is modified or the selection changes.
BOOL CGXGridWnd::OnStartEditing(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnEndEditing(ROWCOL, ROWCOL) { return TRUE; }
void CGXGridWnd::OnModifyCell(ROWCOL, ROWCOL) {}
void CGXGridWnd::OnChangedSelection(const CGXRange*, BOOL, BOOL) {}

// The warning is copied and cleared before the message box opens. It is therefore shown once, and
// a call with no new warning shows nothing.
void CGXGridWnd::DisplayWarningText() {
  if (m_strWarning.IsEmpty()) return;
  CString text = m_strWarning;
  m_strWarning.Empty();
  AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// ---- selection ------------------------------------------------------------------------------

void CGXGridWnd::SelectRange(const CGXRange& range, BOOL bSelect) {
  // Invalid ranges are ignored. Selecting only appends, even a duplicate or an overlapping range,
  // and leaves m_nSelChange alone, so SelectedRowBits can add the new entries to its cache instead
  // of rebuilding it.
  if (!range.IsValid()) return;
  if (bSelect) {
    m_selection.push_back(range);
    return;
  }
  // Deselecting cuts range out of every selected range: whole rows out of row ranges and
  // blocks, whole columns out of column ranges and blocks.
  ++m_nSelChange;
  // ExpandTo turns whole-row, whole-column and whole-table ranges into concrete cell bounds, so
  // the overlap test and the pieces work on plain rectangles.
  CGXRange cut = range.ExpandTo(GetRowCount(), GetColCount());
  CGXRangeList out;
  for (const CGXRange& s : m_selection) {
    CGXRange e = s.ExpandTo(GetRowCount(), GetColCount());
    // Two rectangles overlap unless one lies wholly above, below, left or right of the other.
    bool overlap = !(e.bottom < cut.top || e.top > cut.bottom || e.right < cut.left || e.left > cut.right);
    if (!overlap) {
      out.push_back(s);
      continue;
    }
    // Pieces above, below, left and right of the cut (whole-row / whole-column kinds kept).
    auto piece = [&](ROWCOL t, ROWCOL l, ROWCOL b, ROWCOL rt) {
      if (t > b || l > rt) return;
      CGXRange p;
      if (s.IsRows() && l == e.left && rt == e.right) p.SetRows(t, b);
      else if (s.IsCols() && t == e.top && b == e.bottom) p.SetCols(l, rt);
      else p.SetCells(t, l, b, rt);
      out.push_back(p);
    };
    // The top and bottom strips take the full width of e, while the side strips cover only the
    // rows t..b that the cut spans, so no two pieces overlap. For example, with e at rows 1-10 and
    // the cut at rows 4-6 over every column, the pieces are rows 1-3 and rows 7-10, and no side
    // strips are made.
    if (cut.top > e.top) piece(e.top, e.left, cut.top - 1, e.right);
    if (cut.bottom < e.bottom) piece(cut.bottom + 1, e.left, e.bottom, e.right);
    ROWCOL t = std::max(e.top, cut.top), b = std::min(e.bottom, cut.bottom);
    if (cut.left > e.left) piece(t, e.left, b, cut.left - 1);
    if (cut.right < e.right) piece(t, cut.right + 1, b, e.right);
  }
  m_selection = std::move(out);
}

// Bumping the change count makes the next SelectedRowBits call rebuild from an empty bitset.
void CGXGridWnd::ClearSelection() {
  m_selection.clear();
  ++m_nSelChange;
}

const std::vector<uint64_t>& CGXGridWnd::SelectedRowBits() const {
  // The bitset holds one bit per row index from 0 to the row count, with bit i in word i>>6 at
  // position i&63. For 64 rows that is 65 bits, and (65+63)/64 gives 2 words.
  const size_t words = ((size_t)GetRowCount() + 1 + 63) / 64;
  // The bitset is rebuilt when the selection was cut or cleared, the row layout changed, the row
  // count needs a different number of words, or the selection shrank below the ranges already
  // counted. Otherwise only the ranges appended since the last call are added.
  if (m_nSelBitsOf != m_nSelChange || m_nSelBitsLayout != m_nRowLayout || m_selBits.size() != words ||
      m_nSelBitsSeen > m_selection.size()) {
    m_selBits.assign(words, 0);
    m_nSelBitsSeen = 0;
    m_nSelBitsOf = m_nSelChange;
    m_nSelBitsLayout = m_nRowLayout;
  }
  // The ranges added since: whole rows and the whole table mark their rows.
  for (; m_nSelBitsSeen < m_selection.size(); ++m_nSelBitsSeen) {
    const CGXRange& r = m_selection[m_nSelBitsSeen];
    // Cell blocks and column ranges never mark a row here.
    if (!r.IsRows() && !r.IsTable()) continue;
    // Row ranges are clamped to 1..row count, so no bit is written past the vector.
    const ROWCOL first = r.IsTable() ? 1 : std::max<ROWCOL>(r.top, 1);
    const ROWCOL last = r.IsTable() ? GetRowCount() : std::min(r.bottom, GetRowCount());
    for (ROWCOL i = first; i <= last; ++i) m_selBits[i >> 6] |= uint64_t(1) << (i & 63);
  }
  return m_selBits;
}

void CGXGridWnd::GetSelectedRows(CUIntArray& rows) const {
  const std::vector<uint64_t>& bits = SelectedRowBits();
  rows.RemoveAll();
  // Each step clears the lowest set bit with b & (b-1), and the count of trailing zeros gives that
  // bit's row. The rows come out in ascending order; for example, word 0 holding 0b1010 gives rows
  // 1 and 3.
  for (size_t w = 0; w < bits.size(); ++w)
    for (uint64_t b = bits[w]; b; b &= b - 1) rows.Add((UINT)(w * 64 + (size_t)__builtin_ctzll(b)));
}

void CGXGridWnd::GetSelectedCols(CUIntArray& cols) const {
  // Column selection has no cache. A std::set collects the columns of column and table ranges,
  // unique and in ascending order, on every call.
  std::set<UINT> s;
  for (const CGXRange& r : m_selection)
    if (r.IsCols() || r.IsTable())
      for (ROWCOL j = r.IsTable() ? 1 : r.left; j <= (r.IsTable() ? GetColCount() : r.right); ++j) s.insert(j);
  cols.RemoveAll();
  for (UINT j : s) cols.Add(j);
}

BOOL CGXGridWnd::IsRowSelected(ROWCOL nRow) const {
  // Rows outside 1..row count have no bit in the cache, so for them the range list is scanned. A
  // table range counts as selecting any row, row 0 included.
  if (nRow < 1 || nRow > GetRowCount()) {
    for (const CGXRange& r : m_selection)
      if (r.IsTable() || (r.IsRows() && nRow >= r.top && nRow <= r.bottom)) return TRUE;
    return FALSE;
  }
  return (SelectedRowBits()[nRow >> 6] >> (nRow & 63)) & 1;
}

BOOL CGXGridWnd::IsColSelected(ROWCOL nCol) const {
  // Every call scans the range list; a table range selects any column.
  for (const CGXRange& r : m_selection)
    if (r.IsTable() || (r.IsCols() && nCol >= r.left && nCol <= r.right)) return TRUE;
  return FALSE;
}

BOOL CGXGridWnd::IsCellSelected(ROWCOL nRow, ROWCOL nCol) const {
  // Any kind of range counts here, through IsCellInRange.
  for (const CGXRange& r : m_selection)
    if (r.IsCellInRange(nRow, nCol)) return TRUE;
  return FALSE;
}

// ---- clipboard ------------------------------------------------------------------------------

BOOL CGXGridWnd::Copy() {
  // Every row touched by some range is crossed with every column touched by some range. A cell in
  // that grid that no range selects is copied as empty. For example, cells (1,1) and (3,4) give
  // rows {1,3} and columns {1,4}: a 2x2 block with (1,4) and (3,1) left empty, and row 2 skipped.
  std::set<ROWCOL> rows, cols;
  // With no selection, only the current cell is copied. With no current cell either, nothing is
  // copied and FALSE is returned.
  if (m_selection.empty()) {
    if (!m_bHasCurrent) return FALSE;
    rows.insert(m_nCurRow);
    cols.insert(m_nCurCol);
  }
  for (const CGXRange& s : m_selection) {
    CGXRange e = s.ExpandTo(GetRowCount(), GetColCount());
    for (ROWCOL i = std::max<ROWCOL>(e.top, 1); i <= std::min(e.bottom, GetRowCount()); ++i) rows.insert(i);
    for (ROWCOL j = std::max<ROWCOL>(e.left, 1); j <= std::min(e.right, GetColCount()); ++j) cols.insert(j);
  }
  // The sets are empty only when every range lies outside the grid.
  if (rows.empty() || cols.empty()) return FALSE;
  std::vector<std::vector<CString>> data;
  for (ROWCOL i : rows) {
    std::vector<CString> line;
    // With no selection the single cell is the current one, which is copied without the selection
    // test. Join later quotes the cells that need it.
    for (ROWCOL j : cols) line.push_back(IsCellSelected(i, j) || m_selection.empty() ? GetValueRowCol(i, j) : CString());
    data.push_back(std::move(line));
  }
  CGXClipboard::SetText(CGXClipboard::Join(data));
  return TRUE;
}

BOOL CGXGridWnd::Paste() {
  CGXRange target;
  if (!m_selection.empty()) {
    // The target is the bounding rectangle of all expanded ranges, so gaps between ranges are
    // included. With no selection the target is the current cell, and with no current cell it is
    // (1,1).
    CGXRange b = m_selection[0].ExpandTo(GetRowCount(), GetColCount());
    for (const CGXRange& s : m_selection) {
      CGXRange e = s.ExpandTo(GetRowCount(), GetColCount());
      b.top = std::min(b.top, e.top);
      b.left = std::min(b.left, e.left);
      b.bottom = std::max(b.bottom, e.bottom);
      b.right = std::max(b.right, e.right);
    }
    target = b;
  } else if (m_bHasCurrent) {
    target = CGXRange(m_nCurRow, m_nCurCol);
  } else {
    target = CGXRange(1, 1);
  }
  return OnPasteFromClipboard(target);
}

BOOL CGXGridWnd::OnPasteFromClipboard(const CGXRange& range) {
  return PasteTextAt(CGXClipboard::GetText(), range);
}

BOOL CGXGridWnd::PasteTextAt(const CString& text, const CGXRange& range) {
  auto data = CGXClipboard::Split(text);
  // Split returns no rows for empty text, so an empty clipboard pastes nothing and returns FALSE.
  if (data.empty() || !range.IsValid()) return FALSE;
  size_t width = 0;
  // Lines may differ in length, so the widest line sets the width the grid may need to grow to.
  for (auto& row : data) width = std::max(width, row.size());
  ROWCOL top = std::max<ROWCOL>(range.top, 1), left = std::max<ROWCOL>(range.left, 1);
  // A target of more than one cell is a block and confines the paste. A single-cell target lets
  // the grid grow to fit the text.
  BOOL block = range.GetHeight() > 1 || range.GetWidth() > 1;
  // A single line pasted into a block is repeated down every row of the block. For example, "a\tb"
  // into rows 2..5 fills four rows with a and b.
  ROWCOL nRows = block && data.size() == 1 ? range.GetHeight() : (ROWCOL)data.size();
  if (!block) {
    // Only a single-cell target grows the grid. For example, 3 lines pasted at row 9 of a 10-row
    // grid give SetRowCount(11).
    if (top + nRows - 1 > GetRowCount()) SetRowCount(top + nRows - 1);
    if (left + width - 1 > GetColCount()) SetColCount(left + (ROWCOL)width - 1);
  }
  for (ROWCOL i = 0; i < nRows; ++i) {
    const auto& src = data[data.size() == 1 ? 0 : i];
    ROWCOL r = top + i;
    // Pasting stops at the first row past the grid or the block. Columns stop the same way in the
    // inner loop.
    if (r > GetRowCount() || (block && r > range.bottom)) break;
    for (ROWCOL j = 0; j < src.size(); ++j) {
      ROWCOL c = left + j;
      if (c > GetColCount() || (block && c > range.right)) break;
      // A cell that cannot be edited keeps its value, and the cells after it in the line still
      // move on by one column each.
      if (!IsCellEditable(r, c)) continue;
      // Each pasted value is stored as typed, and each changed cell is reported through
      // OnModifyCell.
      StoreText(r, c, src[j], TRUE);
      OnModifyCell(r, c);
    }
  }
  return TRUE;
}

// ---- keys -----------------------------------------------------------------------------------

BOOL CGXGridWnd::ProcessKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT) {
  // Only key-down messages are handled. The Ctrl and Shift state is read from the live keyboard
  // through GXIsKeyDown, not from the message.
  if (nMessage != WM_KEYDOWN) return FALSE;
  BOOL ctrl = GXIsKeyDown(VK_CONTROL), shift = GXIsKeyDown(VK_SHIFT);
  // Ctrl+C and Ctrl+Insert copy. Ctrl+Insert is tested before Shift+Insert, so Ctrl+Shift+Insert
  // copies rather than pastes. The result of Copy is dropped and the key counts as handled.
  if ((ctrl && (nChar == 'C' || nChar == VK_INSERT)) ) return Copy(), TRUE;
  if ((ctrl && nChar == 'V') || (shift && nChar == VK_INSERT)) return Paste(), TRUE;
  // Only a plain Delete clears cells. Escape is handled only while an edit is open; otherwise it
  // falls through to the default handling.
  if (nChar == VK_DELETE && !ctrl && !shift) return OnClearCells(), TRUE;
  if (nChar == VK_ESCAPE && m_bEditing) return CancelEditing(), TRUE;
  // Tab moves the focus to the parent's next tab item, and Shift+Tab to the previous one. The key
  // is consumed even when there is no parent or no other item, so the grid keeps the focus.
  if (nChar == VK_TAB && !ctrl) {
    CWnd* parent = GetParent();
    if (CWnd* next = parent ? parent->GetNextDlgTabItem(this, shift) : nullptr) next->SetFocus();
    return TRUE;
  }
  return FALSE;
}

BOOL CGXGridWnd::OnClearCells() {
  BOOL any = FALSE;
  auto clear = [&](ROWCOL r, ROWCOL c) {
    // Cells outside the grid or not editable are skipped. any becomes TRUE once at least one cell
    // is cleared.
    if (r < 1 || c < 1 || r > GetRowCount() || c > GetColCount() || !IsCellEditable(r, c)) return;
    StoreText(r, c, "", TRUE);
    OnModifyCell(r, c);
    any = TRUE;
  };
  if (m_selection.empty()) {
    if (m_bHasCurrent) clear(m_nCurRow, m_nCurCol);
    return any;
  }
  for (const CGXRange& s : m_selection) {
    CGXRange e = s.ExpandTo(GetRowCount(), GetColCount());
    // Overlapping ranges reach a shared cell once for each range, and each time StoreText and
    // OnModifyCell run again.
    for (ROWCOL i = e.top; i <= e.bottom; ++i)
      for (ROWCOL j = e.left; j <= e.right; ++j) clear(i, j);
  }
  return any;
}

void CGXGridWnd::OnClickedButtonRowCol(ROWCOL, ROWCOL) {}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Asking for all keys, arrows and characters keeps a dialog from taking Tab and other keys,
  // which ProcessKeys then handles itself.
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
  // A key-down that ProcessKeys handles returns 0 without default processing.
  if (message == WM_KEYDOWN && ProcessKeys(this, message, (UINT)wParam, LOWORD(lParam), HIWORD(lParam))) return 0;
  if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP) return CWnd::WindowProc(message, wParam, lParam);
  // A button cell is pressed by the mouse going down on it and clicked by the mouse coming
  // up on the same cell; the grid's own mouse handlers run first.
  const HWND self = m_hWnd;
  const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
  if (!::IsWindow(self)) return result;
  ROWCOL r = 0, c = 0;
  const BOOL onButton = ButtonAt(lParam, r, c);
  if (message == WM_LBUTTONDOWN) {
    // Every button-down records where it happened, on a button or not, so a press elsewhere
    // cancels an earlier press.
    m_bButtonDown = onButton;
    m_nButtonRow = r;
    m_nButtonCol = c;
  } else if (m_bButtonDown) {
    m_bButtonDown = FALSE;
    // A click fires only when the button comes up over the same button cell it went down on. A
    // button-up with no recorded press is ignored.
    if (onButton && r == m_nButtonRow && c == m_nButtonCol) OnClickedButtonRowCol(r, c);
  }
  return result;
}

// ---- the user -------------------------------------------------------------------------------

BOOL CGXGridWnd::PasteReachesInput(ROWCOL row, ROWCOL col, const CString& text) {
  // The block the text covers: its lines, and the most cells a line holds.
  ROWCOL lines = 1, cells = 1, inLine = 1;
  // Counts the lines and the most tab-separated cells in a line. A line feed starts a new line
  // only when text follows it, so "a\tb\nc\n" gives 2 lines of at most 2 cells. Quotes are not
  // read here.
  for (const char* p = text.c_str(); *p; ++p) {
    if (*p == '\t') cells = std::max(cells, ++inLine);
    if (*p == '\n' && p[1]) ++lines, inLine = 1;
  }
  // The text goes to the rows and columns that are shown, from the cell on.
  ROWCOL rows = 0;
  // Only shown rows and columns use up the count; hidden ones are skipped. For example, starting
  // at row 2 with row 3 hidden, 2 lines cover rows 2 and 4.
  for (ROWCOL r = row; rows < lines && r <= GetRowCount(); ++r) {
    if (IsRowHidden(r)) continue;
    ++rows;
    ROWCOL cols = 0;
    for (ROWCOL c = col; cols < cells && c <= GetColCount(); ++c) {
      if (IsColHidden(c)) continue;
      ++cols;
      CGXStyle st;
      ComposeStyleRowCol(r, c, st);
      // The first covered cell that is enabled, not read-only, and neither static nor a push
      // button makes the paste reach input.
      if (st.GetEnabled() && !st.GetReadOnly() && st.GetControl() != GX_IDS_CTRL_STATIC &&
          st.GetControl() != GX_IDS_CTRL_PUSHBTN)
        return TRUE;
    }
  }
  return FALSE;
}

int CGXGridWnd::UserEditCell(int row, int col, const char* text) {
  // Returns 1 once the text is handed to the cell, and 0 when the cell is out of range, hidden,
  // covered by another cell, or does not take input.
  if (row < 1 || col < 1 || (ROWCOL)row > GetRowCount() || (ROWCOL)col > GetColCount()) return 0;
  ROWCOL r = (ROWCOL)row, c = (ROWCOL)col;
  if (IsRowHidden(r) || IsColHidden(c) || IsCoveredNotTopLeft(r, c)) return 0;
  CGXStyle st;
  ComposeStyleRowCol(r, c, st);
  if (!st.GetEnabled() || st.GetReadOnly() || st.GetControl() == GX_IDS_CTRL_STATIC ||
      st.GetControl() == GX_IDS_CTRL_PUSHBTN)
    return 0;
  CString t(text ? text : "");
  // A drop-down list accepts empty text or one of its choices. A checkbox accepts only "0" or "1".
  if (st.GetControl() == GX_IDS_CTRL_CBS_DROPDOWNLIST && !t.IsEmpty() && !st.IsChoice(t)) return 0;
  if (st.GetControl() == GX_IDS_CTRL_CHECKBOX && t != "0" && t != "1") return 0;
  // SetCurrentCell cancels an edit on any other cell, and OnStartEditing may still refuse the
  // edit.
  SetCurrentCell(r, c);
  if (!StartEditing()) return 0;
  SetEditText(t);
  // The result of EndEditing is not checked. When validation fails, the edit stays open with its
  // warning shown, and 1 is still returned.
  EndEditing();
  return 1;
}

int CGXGridWnd::UserPaste(int row, int col, const char* text) {
  if (row < 1 || col < 1 || (ROWCOL)row > GetRowCount() || (ROWCOL)col > GetColCount()) return 0;
  if (IsRowHidden((ROWCOL)row) || IsColHidden((ROWCOL)col)) return 0;
  // A user cannot paste where no cell the text would cover takes input (a read-only grid).
  if (!PasteReachesInput((ROWCOL)row, (ROWCOL)col, text ? text : "")) return 0;
  // The text replaces what the shared clipboard held, and Paste reads it back from there.
  CGXClipboard::SetText(text ? text : "");
  SetCurrentCell((ROWCOL)row, (ROWCOL)col);
  // Clearing the selection makes Paste target the current cell alone, so the grid grows as needed.
  // OnChangedSelection is called only when a selection was actually dropped.
  const bool hadSelection = !m_selection.empty();
  ClearSelection();
  if (hadSelection) OnChangedSelection(nullptr, FALSE, FALSE);
  Paste();
  return 1;
}

int CGXGridWnd::UserSelectRows(const std::vector<int>& rows, int* pUnreached) {
  // *pUnreached stays 0 unless a row cannot be scrolled into view.
  if (pUnreached) *pUnreached = 0;
  if (rows.empty()) return 0;
  // A single row that is out of range or hidden refuses the whole call before anything changes.
  for (int r : rows)
    if (r < 1 || (ROWCOL)r > GetRowCount() || IsRowHidden((ROWCOL)r)) return 0;
  // When the window exists and the row headers are shown with a nonzero size, rows are chosen by
  // pressing row headers. Otherwise the selection is set directly below.
  if (::IsWindow(m_hWnd) && !IsRowHidden(0) && GetColWidth(0) > 0 && GetRowHeight(0) > 0) {
    // The rows in runs of consecutive rows (a hidden row between two ends a run: a Shift
    // press would select it too).
    std::vector<ROWCOL> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Each row must fit into view before any header is pressed. ScrollRowIntoView may move the top
    // row, so it is put back at once. The first row that cannot fit is reported and nothing is
    // pressed.
    for (ROWCOL r : sorted) {
      const ROWCOL top = GetTopRow();
      const BOOL fits = ScrollRowIntoView(r);
      m_nTopRow = top;  // reached, not yet pressed
      if (!fits) {
        if (pUnreached) *pUnreached = (int)r;
        return 0;
      }
    }
    struct Run {
      ROWCOL first, last;
    };
    std::vector<Run> runs;
    // Consecutive rows join into one run. For example, rows 2,3,4,7 give runs 2-4 and 7-7.
    for (ROWCOL r : sorted) {
      if (!runs.empty() && runs.back().last + 1 == r) {
        runs.back().last = r;
        continue;
      }
      runs.push_back({r, r});
    }
    // The run holding the first row asked for goes last and starts from that row, so that
    // it stays current: its part above that row is a run of its own.
    const ROWCOL current = (ROWCOL)rows.front();
    std::vector<Run> order;
    Run last{0, 0};
    for (const Run& run : runs) {
      if (current < run.first || current > run.last) {
        order.push_back(run);
        continue;
      }
      if (run.first < current) order.push_back({run.first, current - 1});
      last = {current, run.last};
    }
    // The first row asked for is always in sorted, so some run holds it and last is always set.
    order.push_back(last);
    // The first press carries no keys, so it replaces the old selection. Each later run adds to it
    // with Ctrl, and a run's far end is pressed with Shift to extend it.
    UINT keys = 0;
    for (const Run& run : order) {
      // The first failed press returns 0, and runs pressed before it stay selected.
      if (!PressRowHeader(run.first, keys)) return 0;
      if (run.last != run.first && !PressRowHeader(run.last, keys | MK_SHIFT)) return 0;
      keys = MK_CONTROL;
    }
    return 1;
  }
  // Without a shown header, one row range is appended per asked row, duplicates included.
  CancelEditing();
  ClearSelection();
  for (int r : rows) SelectRange(CGXRange().SetRows((ROWCOL)r));
  // The current column is kept, or column 1 when there is none, then moved right past hidden
  // columns. When no shown column is left, column 1 is used.
  ROWCOL c = m_bHasCurrent ? m_nCurCol : 1;
  while (c <= GetColCount() && IsColHidden(c)) ++c;
  if (c > GetColCount()) c = 1;
  m_nCurRow = (ROWCOL)rows[0];
  m_nCurCol = c;
  // There is no current cell when the grid has no columns.
  m_bHasCurrent = GetColCount() > 0;
  // OnChangedSelection receives the last appended range.
  OnChangedSelection(&m_selection.back(), FALSE, FALSE);
  return 1;
}

int CGXGridWnd::UserFindColumn(const char* header) {
  CString h(header ? header : "");
  // Compares each column's row-0 text exactly, case included. Hidden columns are skipped, the
  // first match wins, and -1 means no match.
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    if (!IsColHidden(c) && GetValueRowCol(0, c) == h) return (int)c;
  return -1;
}

CString CGXGridWnd::UserGetCellText(int row, int col) {
  // Row and column 0 are allowed, which lets headers be read. A covered cell other than its
  // top-left cell reads as empty.
  if (row < 0 || col < 0 || IsCoveredNotTopLeft((ROWCOL)row, (ROWCOL)col)) return CString();
  return GetFormattedText((ROWCOL)row, (ROWCOL)col);
}

std::vector<CString> CGXGridWnd::UserDescribeCells() {
  std::vector<CString> lines;
  // Gives one line per shown row, header row 0 included. The shown columns from 1 on are joined by
  // tabs, each cell escaped with AfxEscapeText.
  for (ROWCOL r = 0; r <= GetRowCount(); ++r) {
    if (IsRowHidden(r)) continue;
    CString line;
    bool first = true;
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      if (IsColHidden(c)) continue;
      if (!first) line += '\t';
      first = false;
      line += AfxEscapeText(UserGetCellText((int)r, (int)c));
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<CString> CGXGridWnd::UserDescribeColumns() {
  std::vector<CString> lines;
  // Every column is listed, hidden ones included, with visible as 0 or 1 and the quoted row-0
  // text.
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    CString line;
    line.Format("column %u visible=%d %s", (unsigned)c, IsColHidden(c) ? 0 : 1,
                (LPCTSTR)AfxQuoteText(GetValueRowCol(0, c)));
    lines.push_back(line);
  }
  return lines;
}

int CGXGridWnd::UserDragRows(ROWCOL nFrom, ROWCOL nTo, ROWCOL nDest) {
  // The call is refused when row moving is disabled or the range is invalid. nDest may be one past
  // the last row.
  if (!m_param.IsEnableMoveRows() || nFrom < 1 || nTo < nFrom || nTo > GetRowCount() || nDest < 1 ||
      nDest > GetRowCount() + 1)
    return 0;
  MoveRows(nFrom, nTo, nDest);
  return 1;
}
