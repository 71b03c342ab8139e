// The spreadsheet grid window under every grid of the module (headless stand-in).
//
// Model: a cell store of (row count + 1) x (column count + 1) cells, row 0 and column 0
// being the headers. A cell holds a text (its value) with a numeric flag and, when set,
// a style of its own; rows and columns have styles, widths or heights and a hidden flag.
// A cell's look is ComposeStyleRowCol: the standard style, the header base style (header
// cells), the column's, the row's, then GetStyleRowCol (the cell's own; a derived grid
// may change it there).
//
// The user (IAfxCellTarget, used by CUserDriver and cmdhost):
//   UserEditCell: refused (0) for a header, hidden, covered (not its top-left), disabled,
//     read-only, static-text or push-button cell, for a drop-down list cell given a text that is not a choice, and a
//     check-box cell given anything but "0" or "1". Otherwise: SetCurrentCell, StartEditing
//     (OnStartEditing may refuse), the text as typed, EndEditing: OnValidateCell; when it
//     fails the warning text is shown (DisplayWarningText) and the cell stays in editing
//     with the typed text; when it holds, the text is stored, OnEndEditing, then
//     OnModifyCell. Returns 1 once the edit was made, whatever the validation said.
//   UserPaste: refused (0) for a header or hidden cell, or where no cell the text would
//     cover takes input (each disabled, read-only, static text or a push button: a
//     read-only grid). Otherwise the text goes to the clipboard, the cell becomes current
//     and the only selection is cleared, then Paste (OnPasteFromClipboard of the cell's
//     range). A
//     selection the click cleared is told (OnChangedSelection with no range), as a click
//     on a cell tells it: a grid that keeps its selected records forgets them.
//   UserSelectRows: the user presses the rows' headers as a user does, each row scrolled
//     into view first (ScrollRowIntoView): the rows asked for, in runs of consecutive
//     rows, each run one press on its first row and a Shift press on its last (with Ctrl
//     after the first run, so that the runs add up), the run holding the first row asked
//     for pressed last and from that row, so the grid gets the messages of the real
//     presses and that row is current, every row selected. A row that cannot be brought
//     into view (the grid's room below its headers lower than the row) refuses the whole
//     action before any press (0, *pUnreached the row). A grid without row headers shown
//     (or without a window) gets the selection and the current row set directly, with
//     OnChangedSelection.
//   UserDragRows: rows nFrom..nTo dropped on row nDest: MoveRows (a derived grid refuses
//     by answering 0 without calling the base). Refused (0) while the parameter object's
//     row moving is off or for rows out of range.
//   UserClickCell: a left click at the centre of a visible, enabled cell (WM_LBUTTONDOWN,
//     WM_LBUTTONUP); a push-button cell (GX_IDS_CTRL_PUSHBTN) pressed and released in the
//     same cell - a covered cell counts as the top-left cell of its block - then reaches
//     OnClickedButtonRowCol. Refused (0) for a hidden, disabled or missing cell.
//   Keys (WM_KEYDOWN) go to ProcessKeys: Ctrl+C / Ctrl+Insert copy, Ctrl+V / Shift+Insert
//     paste, Delete clears the selected editable cells (OnClearCells), Escape cancels the
//     edit (CancelEditing), Tab (Shift+Tab) leaves the grid: the focus goes to the parent's
//     next (previous) control (GetNextDlgTabItem). A grid that moves between its own cells
//     on Tab handles the key before the base.
// Hooks, in the order they run: OnStartEditing when an edit starts; when the cell is left
// (EndEditing) OnValidateCell, and once it holds the text is stored, then OnEndEditing,
// then OnModifyCell; a paste runs OnPasteFromClipboard, which stores each cell and calls
// OnModifyCell for it; a button cell's click OnClickedButtonRowCol.
// Number formats (GXStyle.h): a cell's composed style may format what it shows
// (GetFormattedText, UserGetCellText, UserDescribeCells); GetValueRowCol and
// GetExpressionRowCol give the text written.
// Formulas: with the parameter object's formula engine on, a cell whose text starts with
// "=" shows its value ("%.15g") or "#ERROR" (GetValueRowCol); the stored text stays the
// formula (GetExpressionRowCol). Off (the default) a formula is plain text.
// Drawing: LockUpdate stops Redraw from drawing; GetRedrawCount counts the redraws done.
// Warning text: SetWarningText keeps a text; DisplayWarningText shows it in a message box
// (AfxMessageBox, MB_ICONEXCLAMATION) and clears it.
// The grid never throws; out-of-range rows and columns read as empty and are not written.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include "afx/CArray.h"
#include "afx/CWnd.h"
#include "afx/IAfxCellTarget.h"
#include "grid/CGXGridParam.h"
#include "grid/GXRange.h"
#include "grid/GXStyle.h"

class CGXGridWnd : public CWnd, public IAfxCellTarget {
  DECLARE_DYNAMIC(CGXGridWnd)

 public:
  CGXGridWnd();
  ~CGXGridWnd() override;

  // Sets the grid up (1 x 1 body, default widths); called once by the owner, again
  // changes nothing.
  virtual void Initialize();
  BOOL IsInitialized() const { return m_bInitialized; }
  CGXGridParam* GetParam() { return &m_param; }
  CGXProperties* GetProperties() { return &m_props; }

  // ---- size -----------------------------------------------------------------------------
  BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW);
  BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW);
  ROWCOL GetRowCount() const { return (ROWCOL)m_rows.size() - 1; }
  ROWCOL GetColCount() const { return (ROWCOL)m_cols.size() - 1; }
  // nCount empty rows before row nRow (1..GetRowCount()+1).
  BOOL InsertRows(ROWCOL nRow, ROWCOL nCount, UINT flags = GX_UPDATENOW);
  BOOL RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags = GX_UPDATENOW);
  // Many rows in one pass (a transaction's rows): RemoveRowSet removes the rows listed
  // (ascending, distinct, existing); InsertRowSet inserts empty rows so that they end up
  // at the numbers listed (ascending, distinct, at most the new row count), the other
  // rows keeping their order. Either way the current cell follows its row; nothing is
  // done (0) for a list that breaks these rules.
  BOOL RemoveRowSet(const std::vector<ROWCOL>& rows, UINT flags = GX_UPDATENOW);
  BOOL InsertRowSet(const std::vector<ROWCOL>& rows, UINT flags = GX_UPDATENOW);
  BOOL InsertCols(ROWCOL nCol, ROWCOL nCount, UINT flags = GX_UPDATENOW);
  BOOL RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, UINT flags = GX_UPDATENOW);
  // Rows nFromRow..nToRow dropped on row nDestRow: they end up before the row that was
  // nDestRow (nDestRow = GetRowCount() + 1: at the end). A destination inside the block or
  // right after it changes nothing. Derived grids override it to refuse or to do the move
  // their own way; the base moves and answers 1.
  virtual BOOL MoveRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nDestRow, UINT flags = GX_UPDATENOW);

  // ---- values and styles ----------------------------------------------------------------
  BOOL SetValueRange(const CGXRange& range, LPCTSTR text, UINT flags = GX_UPDATENOW);
  BOOL SetValueRange(const CGXRange& range, double value, UINT flags = GX_UPDATENOW);
  // The text a cell shows (a formula's value with the formula engine on).
  virtual CString GetValueRowCol(ROWCOL nRow, ROWCOL nCol);
  // The text stored in a cell.
  CString GetExpressionRowCol(ROWCOL nRow, ROWCOL nCol) const;
  // What the cell shows: GetValueRowCol in the number format of its composed style.
  CString GetFormattedText(ROWCOL nRow, ROWCOL nCol);
  BOOL IsNumericRowCol(ROWCOL nRow, ROWCOL nCol) const;
  // Whether the cell holds what the user put there: set when an edit in which the user
  // typed is stored, by a paste and by the Delete key; cleared whenever the code writes
  // the cell's text (SetValueRange, a style with a value). The flag moves with its cell.
  BOOL IsCellEdited(ROWCOL nRow, ROWCOL nCol) const;
  void SetCellEdited(ROWCOL nRow, ROWCOL nCol, BOOL bEdited);
  BOOL SetNumericRowCol(ROWCOL nRow, ROWCOL nCol, BOOL bNumeric);
  // Applies style to the cells, rows, columns or table of range. A style holding a value
  // sets the cells' texts too (whole rows or columns: their style's default value).
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride,
                     UINT flags = GX_UPDATENOW);
  // A cell's own stored style (with its value); nType is unused by the base.
  virtual BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy,
                              int nType = 0);
  // The full look of a cell (see the top of this file).
  void ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style);
  CGXStyle& StandardStyle() { return m_standard; }
  CGXStyle& RowHeaderStyle() { return m_rowHeader; }
  CGXStyle& ColHeaderStyle() { return m_colHeader; }
  void ChangeStandardStyle(const CGXStyle& s, GXModifyType mt = gxOverride) { m_standard.ChangeStyle(s, mt); }
  void ChangeRowHeaderStyle(const CGXStyle& s, GXModifyType mt = gxOverride) { m_rowHeader.ChangeStyle(s, mt); }
  void ChangeColHeaderStyle(const CGXStyle& s, GXModifyType mt = gxOverride) { m_colHeader.ChangeStyle(s, mt); }
  // The style of a whole row or column (empty when none was set).
  CGXStyle GetRowStyle(ROWCOL nRow) const;
  CGXStyle GetColStyle(ROWCOL nCol) const;
  // The item data of a row's style, read in place (GetRowStyle's, without its copy); NULL
  // when the row has none.
  void* GetRowItemDataPtr(ROWCOL nRow) const;
  // Composed: enabled and not read-only.
  BOOL IsCellEditable(ROWCOL nRow, ROWCOL nCol);

  // ---- layout -------------------------------------------------------------------------
  BOOL HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE);
  BOOL HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE);
  BOOL IsRowHidden(ROWCOL nRow) const;
  BOOL IsColHidden(ROWCOL nCol) const;
  BOOL SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth);
  int GetColWidth(ROWCOL nCol) const;
  BOOL SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight);
  int GetRowHeight(ROWCOL nRow) const;
  void SetDefaultColWidth(int n) { m_nDefaultColWidth = n; }
  void SetDefaultRowHeight(int n) {
    m_nDefaultRowHeight = n;
    ++m_nRowLayout;
  }
  // Cells covered by the top-left cell of the range (one cell shown over the block).
  BOOL SetCoveredCellsRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);
  // The covering range of a cell, when it lies in one.
  BOOL GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) const;
  BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0);
  ROWCOL GetFrozenRows() const { return m_nFrozenRows; }

  // ---- current cell and editing --------------------------------------------------------
  BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol);
  BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const;
  BOOL IsCurrentCell(ROWCOL nRow, ROWCOL nCol) const;
  void ResetCurrentCell();
  // Starts editing the current cell (OnStartEditing may refuse).
  BOOL StartEditing();
  BOOL IsEditing() const { return m_bEditing; }
  // The edit's text (the cell's text until something is typed). SetEditText is typing:
  // the cell counts as edited once the edit is stored, even when the text is the same.
  const CString& GetEditText() const { return m_strEditText; }
  void SetEditText(LPCTSTR text);
  // The cell's text when the edit started.
  const CString& GetTextBeforeEdit() const { return m_strBeforeEdit; }
  // Something was typed in the running edit.
  BOOL IsEditTyped() const { return m_bEditing && m_bTyped; }
  // Opens the current cell's edit again with the text it had (a grid filled again while the
  // user's edit was open), without OnStartEditing: the edit was started before.
  BOOL ResumeEditing(const CString& text, BOOL bTyped);
  // Validates and stores the edit (see the top of this file); non-zero when stored.
  BOOL EndEditing();
  // Drops the edit; the cell keeps its old text.
  void CancelEditing();

  // ---- selection ------------------------------------------------------------------------
  void SelectRange(const CGXRange& range, BOOL bSelect = TRUE);
  void ClearSelection();
  const CGXRangeList& GetSelectionList() const { return m_selection; }
  // Whole rows (columns) in the selection, ascending.
  void GetSelectedRows(CUIntArray& rows) const;
  void GetSelectedCols(CUIntArray& cols) const;
  BOOL IsRowSelected(ROWCOL nRow) const;
  // Counts that grow with every change of the selection other than a range added
  // (SelectRange), and with every change of the rows' number, order, heights or hidden
  // flags: a reader that keeps something made from the selected rows compares them to
  // know whether ranges were only added since.
  uint64_t GetSelectionChangeCount() const { return m_nSelChange; }
  uint64_t GetRowLayoutCount() const { return m_nRowLayout; }
  BOOL IsColSelected(ROWCOL nCol) const;
  BOOL IsCellSelected(ROWCOL nRow, ROWCOL nCol) const;

  // ---- clipboard ------------------------------------------------------------------------
  // Copies the selected cells (else the current cell) as tab- and line-separated text.
  virtual BOOL Copy();
  // Pastes the clipboard at the selection's bounding block (else the current cell).
  BOOL Paste();
  // The library's paste: data larger than a single-cell target grows the grid; a block
  // target takes a single clipboard row repeated over its rows; read-only cells keep
  // their text. Non-zero when something was pasted.
  virtual BOOL OnPasteFromClipboard(const CGXRange& range);
  BOOL PasteTextAt(const CString& text, const CGXRange& range);

  // ---- drawing and warnings --------------------------------------------------------------
  BOOL LockUpdate(BOOL bLock = TRUE);
  BOOL IsLockUpdate() const { return m_bLock; }
  void Redraw(UINT flags = GX_UPDATENOW);
  int GetRedrawCount() const { return m_nRedraws; }
  void SetWarningText(LPCTSTR text) { m_strWarning = text ? text : ""; }
  const CString& GetWarningText() const { return m_strWarning; }
  virtual void DisplayWarningText();

  // ---- keys ---------------------------------------------------------------------------
  // Non-zero when the key was handled.
  virtual BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0);

  // ---- the user -------------------------------------------------------------------------
  int UserEditCell(int row, int col, const char* text) override;
  int UserPaste(int row, int col, const char* text) override;
  // Whether a cell of the block the text covers from (row, col) takes input.
  BOOL PasteReachesInput(ROWCOL row, ROWCOL col, const CString& text);
  int UserSelectRows(const std::vector<int>& rows, int* pUnreached = nullptr) override;
  int UserFindColumn(const char* header) override;
  CString UserGetCellText(int row, int col) override;
  // Rows and columns that are not hidden, the row-header column left out.
  std::vector<CString> UserDescribeCells() override;
  std::vector<CString> UserDescribeColumns() override;
  int UserDragRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nDestRow);
  // A left click on a cell (a visible one, headers included): WM_LBUTTONDOWN then
  // WM_LBUTTONUP at the centre of its rectangle. 0 for a hidden, disabled or missing cell.
  int UserClickCell(int row, int col) override;

  // ---- scrolling ----------------------------------------------------------------------
  // The rows below the header row and the frozen rows scroll: the top row is the first of
  // them shown (1 + the frozen rows when not scrolled).
  ROWCOL GetTopRow() const { return std::min(std::max(m_nTopRow, m_nFrozenRows + 1), GetRowCount() + 1); }
  // Scrolls as little as needed (as a user drags the scroll bar) so that the whole row is
  // shown in the client area; a header or frozen row is always shown. FALSE (nothing
  // scrolled) for a hidden or missing row, or one that does not fit below the header and
  // frozen rows.
  BOOL ScrollRowIntoView(ROWCOL nRow);

  // ---- geometry (client pixels; hidden rows and columns take no room) -------------------
  // The rectangle of a cell, the scrolled rows placed from the top row down (a row above
  // it lies above the scrolled area); 0 for a hidden or missing cell. Rows are found on
  // running sums of their heights, kept until rows or heights change: O(log rows).
  BOOL CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol, CRect& rect) const;
  // The cell under a point; 0 when the point lies outside every cell. O(log rows).
  BOOL HitTest(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const;

 protected:
  // Notifications for derived grids.
  virtual BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol);
  virtual BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol);
  virtual BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol);
  virtual void OnModifyCell(ROWCOL nRow, ROWCOL nCol);
  virtual void OnChangedSelection(const CGXRange* pRange, BOOL bIsDragging, BOOL bKey);
  // A push-button cell was clicked (the top-left cell of its block).
  virtual void OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol);
  // Delete key: clears the editable cells of the selection (else the current cell).
  virtual BOOL OnClearCells();
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The control's own answer to a press, after the derived grid's handlers: a left press on
  // a row's header (column 0) selects that whole row (MK_CONTROL: adds it to the selection,
  // else it is the only one) and makes it the current row, the current column kept, an
  // edit in progress dropped; with MK_SHIFT it selects the rows from the current row (which
  // stays current) to that one as one range instead; then OnChangedSelection.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Presses the header of the row (WM_LBUTTONDOWN, WM_LBUTTONUP at its centre), scrolled
  // into view first; 0 when the header is not shown or the grid has no window.
  int PressRowHeader(ROWCOL row, UINT keys);
  // The running sums of the scrolled rows' heights (hidden rows 0): element r the top of
  // row r counted from row 1, element GetRowCount() + 1 their sum; rebuilt after a change
  // of the rows' number, heights or hidden flags.
  const std::vector<long long>& RowTops() const;
  // The height of the header row and the frozen rows, above the scrolled rows.
  int FixedRowsHeight() const;
  // The selected rows as a bitmap, brought up to date with the ranges added since.
  const std::vector<uint64_t>& SelectedRowBits() const;
  struct Cell {
    CString value;
    BOOL numeric = FALSE;
    BOOL edited = FALSE;  // the user's text (an edit, a paste, the Delete key)
    std::unique_ptr<CGXStyle> style;
  };
  struct Line {  // a row, or the layout of a column (cells unused)
    std::vector<Cell> cells;
    std::unique_ptr<CGXStyle> style;
    int size = -1;  // height or width; -1: the default
    BOOL hidden = FALSE;
  };
  Cell* CellAt(ROWCOL nRow, ROWCOL nCol);
  const Cell* CellAt(ROWCOL nRow, ROWCOL nCol) const;
  void StoreText(ROWCOL nRow, ROWCOL nCol, const CString& text, BOOL bEdited = FALSE);
  BOOL IsCoveredNotTopLeft(ROWCOL nRow, ROWCOL nCol) const;
  // The button cell under a client point (the top-left cell of its block), if any.
  BOOL ButtonAt(LPARAM lPoint, ROWCOL& nRow, ROWCOL& nCol);
  void MoveCurrentAfterRemove(ROWCOL nFrom, ROWCOL nTo);

  BOOL m_bInitialized = FALSE;
  CGXGridParam m_param;
  CGXProperties m_props;
  std::vector<Line> m_rows;  // index 0 the header row
  std::vector<Line> m_cols;  // index 0 the header column
  CGXStyle m_standard, m_rowHeader, m_colHeader;
  int m_nDefaultColWidth = 64;
  int m_nDefaultRowHeight = 20;
  CGXRangeList m_covered;
  ROWCOL m_nFrozenRows = 0;
  ROWCOL m_nCurRow = 0, m_nCurCol = 0;
  BOOL m_bHasCurrent = FALSE;
  BOOL m_bEditing = FALSE;
  BOOL m_bTyped = FALSE;  // SetEditText was called in the running edit
  CString m_strEditText, m_strBeforeEdit;
  CGXRangeList m_selection;
  // Changes counted: of the rows' number, heights or hidden flags; of the selection other
  // than a range added.
  uint64_t m_nRowLayout = 0, m_nSelChange = 0;
  mutable std::vector<long long> m_rowTops;
  mutable uint64_t m_nRowTopsOf = ~0ull;  // the layout m_rowTops was built for
  mutable std::vector<uint64_t> m_selBits;
  mutable uint64_t m_nSelBitsOf = ~0ull, m_nSelBitsLayout = ~0ull;
  mutable size_t m_nSelBitsSeen = 0;  // ranges of m_selection the bitmap holds
  ROWCOL m_nTopRow = 1;
  BOOL m_bLock = FALSE;
  int m_nRedraws = 0;
  CString m_strWarning;
  BOOL m_bButtonDown = FALSE;  // a button cell is pressed
  ROWCOL m_nButtonRow = 0, m_nButtonCol = 0;
};
