// The record-grid base every record grid of the module derives from. A grid registers its
// columns (AddColInfo; index 0 the key column), supplies its default texts and the hooks
// below; the framework edits, pastes and deletes and calls the hooks in these orders:
//
// Editing a cell (CGXGridWnd::UserEditCell, or StartEditing/SetEditText/EndEditing):
//   1. Start: a cell of the append row while the append row is off is refused. The first
//      edit in a row keeps the row's texts (GetValueRowColBeforeEdit); starting in another
//      row first puts a row whose commit failed back as it was (a new one is removed).
//      In the append row the row becomes a new record row, a new append row follows it,
//      and OnInsertEmptyRecord(row) fills its texts (key GetNewKeyString, the others
//      GetDefaultValue) before the typed text; a 0 refuses the edit.
//   2. Validate the cell: ValidateField(text, index) for a non-empty text of a registered
//      column; 0 shows the warning text and the cell stays in editing.
//   3. Commit the row: ValidateRecord(row strings, column map); then AddRecord(row) for
//      a new record row, ModifyRecord(row) for a record row. On success the row's kept
//      texts are forgotten and a new record row is removed (the record arrives through
//      the update records, UpdateBuffer); a 0 of ValidateRecord shows the warning text,
//      if one was set, as a message box and the row keeps what was typed, its old texts
//      still kept; a 0 of the write goes to OnWriteRefused (the base does the same).
//   Row strings are the row's texts in grid-column order (string i is grid column i + 1);
//   the column map gives, for each index, the 1-based position of its text: its grid
//   column number.
//
// Hidden rows (a filter's, the append row while it is off) are one thing to copy, paste
// and the end check: Copy leaves them out, a paste passes over them. Hidden columns the
// same: Copy leaves them out and a paste fills the visible columns, so that a row copied
// pastes back as it was shown.
//
// Pasting (CGXGridWnd::Paste, Ctrl+V, Shift+Insert, UserPaste):
//   Pasted rows go to the rows the user sees from the target's row on, in order: a hidden
//   row is passed over, never written, and not counted as room by the end check below.
//   Pasted cells go to the visible columns from the target's left column on, left to
//   right: each pasted text stands in its cell (OnPastedCellShown) before the next cell
//   of the row is judged, so a cell that the cells before it enable takes its text. A
//   cell still read-only or disabled keeps its text; when the pasted text differs, the
//   cell is reported after the paste ("IDS_CMD_PASTE_CELLS_NOT_EDITABLE_s", one "row:
//   title" line each), unless the paste was refused; so are the clipboard's columns past
//   the grid's last visible column, which are left out ("IDS_CMD_PASTE_COLUMNS_LEFT_OUT_d",
//   how many; this line first, in one message after the paste). After each row the grid row shows
//   what it showed before (the written records come back through the update records); a
//   record row's other cells are taken as the row showed them once the pasted texts
//   stood (the row's own rules may rewrite them). A formula becomes its value
//   (ConvertFormulaToValue; a failure shows the warning text and pastes nothing). A row
//   landing on a record row replaces that record; one landing on the append row or below
//   is new (while the append row is off nothing is pasted then, and the user is told how
//   many rows did not fit, "IDS_CMD_PASTE_ROWS_PAST_END_d"; one row repeated down a block
//   stops before the hidden append row, untold). For each row, in order,
//   NewRecordFromStrings(strings, map, keys, records) into the new or the replacing pair
//   of arrays (new rows start from GetNewKeyString and the default texts; while it runs,
//   IsPastedColumn tells the grid columns the clipboard gave the row). If any row
//   fails, its warning text is shown and nothing is written. Else at most one
//   AddRecords(keys, records) and then at most one ModifyRecords(key texts of the
//   replaced rows as shown before editing, keys, records); the first 0 shows the warning
//   text. FreeNewRecords is called for both pairs of arrays, always.
//
// Delete key: DeleteSelectedRows (a grid may override it; the framework's body:)
//   1. Nothing when CanDeleteRowByPressingKey is 0, or when a row edit is pending (a
//      commit that failed) and no whole row is selected; with whole rows selected the
//      pending edit is dropped (RevertPendingRow) and the delete goes on.
//   2. The warning text is cleared; the selected whole rows are taken.
//   3. No selected row: OnDeleteRecord(current row) unless it is the append row.
//   4. Else the append row is dropped when it is the last selected row and row 0 when it
//      is the first; OnDeleteRecords(rows) of what remains.
//   5. A 0 with a warning text set shows the warning text.
//   OnDeleteRecord / OnDeleteRecords call the hooks DeleteRecord / DeleteRecords. Rows
//   are not removed here: the table's update records do that (UpdateBuffer).
//
// Filling: MakeItemEx(keys, n, flag). With no keys and n == -2: the row count becomes
// GetRecordCount() plus the append row, FillAllRows(n, column numbers) writes the rows.
// With keys: n rows, FillRowsForKeys(n, keys, column numbers). Either way under the
// drawing lock, then AdjustAppendRowNo, ShowSelected and one Redraw. The flag is kept
// (GetLastFillFlag) and means nothing to the framework. No step walks the rows twice.
// The current cell stays on its record (the row now showing its key), or on the append
// row when it was there with no edit open, and a selected append row stays selected.
// A fill keeps what the user typed and did not commit: a pending record row's edited
// cells go back into the row now showing the same key (GetRowKey, FindRecordByKey; its
// other cells show the record as filled, which a revert now puts back), a new row goes
// back, every cell as it was, before the append row (while the append row is on), each
// selected again when it was selected as a whole row, and a
// cell edit left open (a text its cell refused) is open again on the same cell, with the
// current cell. A grid that shows other records than before drops the edit first
// (DropEdit).
// The edit of a record row that a fill no longer shows, or that a replay removes
// (ParkEditOfRows), is parked: it comes back, as above, when a later fill or replay shows
// the record again (PutParkedEditBack; an undo and its redo), unless the user has edited,
// pasted or deleted in the grid in between. An edit its own commit wrote, the row going
// with the record's old key (a record moved to another key), is no edit left: an undo
// that brings the old key back shows the record as stored.
#pragma once
#include <vector>
#include "afx/CArray.h"
#include "afx/CObject.h"
#include "db/DBUnitsFollow.h"
#include "uiutil/CTBBrowserWndEx.h"

class CTBCommon : public CTBBrowserWndEx, public IDBUnitsFollower {
  DECLARE_DYNAMIC(CTBCommon)

 public:
  CTBCommon() = default;

  // The framework's setup: the grid's, then one grid column per registered column, the
  // titles in the header row, no body rows but the append row (hidden when off).
  void Initialize() override;

  // Writes the titles of the first n registered columns (all with n <= 0) into the header
  // row; redraws when bRedraw.
  void SetHeaderTitle(int n, int bRedraw);

  // ---- the hooks (in this order) ----------------------------------------------------------
  virtual int AddRecords(CPtrArray& keys, CPtrArray& records) = 0;
  virtual int AddRecord(ROWCOL nRow) = 0;
  virtual int DeleteRecords(CUIntArray& rows) = 0;
  virtual int DeleteRecord(ROWCOL nRow) = 0;
  virtual int ModifyRecords(CStringArray& keyTexts, CPtrArray& keys, CPtrArray& records) = 0;
  virtual int ModifyRecord(ROWCOL nRow) = 0;
  virtual CString GetNewKeyString() = 0;
  virtual CString GetDefaultValue(int n) = 0;
  virtual CStringArray& GetDefaultValues() = 0;
  virtual int NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys,
                                   CPtrArray& records) = 0;
  virtual int FreeNewRecords(CPtrArray& keys, CPtrArray& records) = 0;
  virtual int ValidateField(LPCTSTR text, int index) = 0;
  virtual int ValidateRecord(CStringArray& strings, CUIntArray& map) = 0;
  virtual int GetRecordCount() = 0;
  virtual void FillRowsForKeys(int n, const UINT* keys, CUIntArray& colNos) = 0;
  virtual void FillAllRows(int n, CUIntArray& colNos) = 0;
  virtual void FillRowFromStrings(ROWCOL nRow, CStringArray& strings) = 0;
  // The framework's bodies: nothing to replay, no unit-bound column.
  virtual void UpdateBuffer(CObject* pHint);
  virtual void UnitChanged();
  // The unit system changed (db/DBUnitsFollow.h): UnitChanged.
  void FollowUnits(const CUnitCtrl&) override { UnitChanged(); }

  // ---- framework operations ------------------------------------------------------------
  void MakeItemEx(const UINT* keys, int n, int flag);
  int GetLastFillFlag() const { return m_nFillFlag; }
  // Fills a new row's texts: the key text and the default texts into its empty cells.
  virtual int OnInsertEmptyRecord(ROWCOL nRow);
  virtual int OnDeleteRecord(ROWCOL nRow);
  virtual int OnDeleteRecords(CUIntArray& rows);
  virtual int DeleteSelectedRows();
  // The user's edit not committed is dropped: the pending row reverted (a new one removed),
  // nothing parked.
  void DropEdit();
  // The rows a replay is about to remove (ascending): the pending row's edit, when it is
  // one of them, is parked.
  void ParkEditOfRows(const std::vector<ROWCOL>& rows);
  // A parked edit goes back when its record is shown again (and no other edit is pending).
  void PutParkedEditBack();
  // Removes every record row (the records stay in their table); the append row stays. The
  // user's edit is parked, for the fill that follows.
  void DeleteAllRecords();
  // Keeps the append row last, empty, and hidden while it is off.
  virtual void AdjustAppendRowNo();
  // The grid column numbers of every index (index order).
  void GetColumnNumbers(CUIntArray& colNos) const;
  // The row's texts in grid-column order and the column map (see the top of this file).
  void GetRowStrings(ROWCOL nRow, CStringArray& strings, CUIntArray& map);

  // A fill moved the current cell with its record (or the row being typed) from row nFrom to
  // row nTo.
  virtual void OnCurrentRowRefilled(ROWCOL, ROWCOL) {}
  // During NewRecordFromStrings of a paste: whether the row's text in grid column nCol came
  // from the clipboard (else it is the row's own, or a new row's default).
  BOOL IsPastedColumn(ROWCOL nCol) const {
    for (ROWCOL c : m_pasted)
      if (c == nCol) return TRUE;
    return FALSE;
  }
  // During NewRecordFromStrings of a paste: the grid row the pasted row lands on (a new
  // row: its place from the append row on); 0 outside a paste.
  ROWCOL GetPastedRow() const { return m_nPastedRow; }

  BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
  // Copies the selection without the rows the grid hides (nothing when only hidden rows
  // are selected).
  BOOL Copy() override;
  BOOL OnPasteFromClipboard(const CGXRange& range) override;

 protected:
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
  // Step 3 of editing; non-zero when the row was written.
  virtual BOOL CommitRow(ROWCOL nRow);
  // Within step 3's AddRecord or ModifyRecord: the records the grid's own commit writes
  // come back through the update records while the row is still pending.
  BOOL IsCommittingRow() const { return m_bCommitting; }
  // Step 3's AddRecord (bNew) or ModifyRecord answered 0 for a row ValidateRecord passed.
  // The base shows the warning text, if one was set; the row keeps what was typed.
  virtual void OnWriteRefused(ROWCOL nRow, BOOL bNew);
  // A paste put a text in cell (nRow, nCol), or put the row back as it was after the paste
  // (then called for every column, left to right): a grid whose cells' enabling (or
  // texts) follow other cells of the same row brings them up to date, as after an edit.
  // The base does nothing.
  virtual void OnPastedCellShown(ROWCOL nRow, ROWCOL nCol);
  // While OnPastedCellShown runs: the text the cell showed before the paste put its text
  // there (the text put back, when the row is put back), so that a text pasted over the
  // same text is no choice of the user's, as an edit that ends on the text it began with.
  const CString& GetTextBeforePaste() const { return m_strBeforePaste; }

 protected:
  // The user's edit not committed, as a grid that shows other records by turns (a tower's
  // stories) keeps it for the records it was typed among.
  struct SavedCell {
    CString text;
    BOOL numeric;
    BOOL edited;
  };
  using RowSnapshot = std::vector<SavedCell>;
  RowSnapshot SnapshotRow(ROWCOL nRow) const;
  void RestoreRow(ROWCOL nRow, const RowSnapshot& s);
  // The user's edit not committed, taken before a fill and put back after it.
  struct KeptEdit {
    ROWCOL row = 0;  // 0: nothing pending
    BOOL isNew = FALSE;
    UINT key = 0;
    RowSnapshot cells;
    BOOL selected = FALSE;  // selected as a whole row
    BOOL current = FALSE;  // the current cell was in the row
    ROWCOL col = 0;
    BOOL editing = FALSE;  // its edit open
    CString editText;
    BOOL typed = FALSE;
  };
  KeptEdit KeepEdit();
  // Non-zero when the edit's row is shown (its key's row, or a new row while the append row
  // is on) and the edit is back in it.
  BOOL PutEditBack(const KeptEdit& e);
  // The parked edit (none: row 0), for a grid that shows what it holds in other units.
  KeptEdit& ParkedEdit() { return m_parked; }

 private:
  KeptEdit m_parked;

  BOOL m_bCommitting = FALSE;

  int m_nFillFlag = 0;
  std::vector<ROWCOL> m_pasted;
  CString m_strBeforePaste;
  ROWCOL m_nPastedRow = 0;
};
