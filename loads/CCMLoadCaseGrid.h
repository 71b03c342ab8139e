// The record grid of the static load case dialog: one row per load case in the table's
// order - the key (hidden), the row's position, name, type (one of the eight load-type
// names, from a drop-down list), the self-weight factor (hidden) and the description.
//
// Rules:
// - The No column shows the load case's number as stored, and a row saved from the grid
//   (typed or pasted over a load case) keeps it: the column is the grid's own, never the
//   user's. A new row (typed in the append row, pasted below the load cases) shows and
//   stores the place it takes after the load cases there are when it is written (the
//   count plus one, and on down a pasted block); a row waiting to be written follows the
//   load cases added or deleted meanwhile. The editors' Add stores the same number.
// - A new row begun in another column than Name gets no name of the grid's making.
// - Name and Type are required (their titles with "IDS_CMD___has_not_been_entered_"); a
//   Type text that names no load type is refused with "IDS_CMD_LOADCASE_Type_Unknown".
// - The load cases of keys 1 and 2 are never deleted: a delete that holds them removes the
//   others and then tells that those are kept ("IDS_CMD_LOADCASE_KEPT_s", their names).
// - A delete of load cases that analysis settings list (P-delta, buckling, eigenvalue:
//   entries that go with the load case) asks first ("IDS_CMD_LOADCASE_ENTRIES_GO_s_s", the
//   load cases and the settings, No the default); No deletes nothing.
// - The grid is filled again once per transaction of the load-case table (Rebuild): the
//   same row and column stay current; a row the user is typing and has not committed (a
//   new row, the cells changed in a load case's row) stays as typed; a load case's row past the end goes to the last load
//   case's row (not the append row), while a current append row stays current whatever
//   rows are selected (so is it through a unit switch); when another load case now stands
//   in the current row the dialog's editors follow it. The load cases the user selected
//   and the one whose row the user made current are selected and current again when they
//   come back (an undo and its redo), unless the user chose since or deleted them.
// - Rows cannot be dragged.
// - Whenever the current row changes (click, double click, keys, rows selected by their
//   headers) the owner is told the row's key (OnCurrentRecord: SetData2Dlg); row 0 and the
//   append row tell nothing.
#pragma once
#include <vector>
#include "common/CCmdKeyChoice.h"
#include "common/CCmdRecordGrid.h"
#include "db/CClassStld.h"

class CCMLoadCaseDlg;

class CCMLoadCaseGrid : public CCmdRecordGrid<CClassStld> {
  DECLARE_MESSAGE_MAP()

 public:
  enum { COL_KEY = 0, COL_NO, COL_NAME, COL_TYPE, COL_FACTOR, COL_DESC, COL_COUNT };

  CCMLoadCaseGrid();

  // Sets the grid up for its dialog (subclassed on its control first) and fills it.
  void InitGrid(CCMLoadCaseDlg* pOwner);
  // The eight load-type names, each followed by "\n".
  static CString TypeChoiceList();
  // Fills the rows again, keeping the current cell (see Rules).
  void Rebuild();
  // The rows again in the units now, the row being typed kept as typed; a current cell on
  // no load case's row (the append row, a new row) stays on that row, whatever rows are
  // selected, so that Modify and Delete find no load case there as before the switch.
  void UnitChanged() override;

  void FieldToText(int index, const T_STLD_D& rec, CString& text) override;
  void TextToField(int index, const CString& text, T_STLD_D& rec) override;
  int ValidateField(LPCTSTR text, int index) override;
  int GetNameColumnIndex() override { return COL_NAME; }
  LPCTSTR GetNotEnteredKey() override { return "IDS_CMD___has_not_been_entered_"; }
  LPCTSTR GetFieldErrorKey() override { return "IDS_CMD___CCMLoadCaseGrid__ValidateField__Error"; }
  // A new row shows the number it will store (NewRowNumber); it gets no name (a row
  // without one is refused as any row with an empty required cell).
  int OnInsertEmptyRecord(ROWCOL row) override;
  // A pasted new row stores the place it takes as its number, as a typed one does.
  int NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys, CPtrArray& records) override;
  // The number of a load case added now: the place after the last load case.
  int NewRowNumber();
  int DeleteRecords(CUIntArray& rows) override;
  int DeleteRecord(ROWCOL row) override;
  // Dragged rows are never dropped: the order is the table's.
  BOOL MoveRows(ROWCOL, ROWCOL, ROWCOL, UINT = GX_UPDATENOW) override { return FALSE; }

  // Keys never deleted.
  static BOOL IsKeptKey(UINT key) { return key == 1 || key == 2; }
  // Tells that the load cases named (", " between them) are kept; nothing when none.
  static void TellKept(const CString& names);

 protected:
  // The dialog's editors show the load case of the current row.
  void OnCurrentRecord(UINT key) override;
  // Rows selected by their headers: the first one is current, and the editors follow it.
  void OnChangedSelection(const CGXRange* pRange, BOOL bIsDragging, BOOL bKey) override;

 private:
  // The stored name of a load case (empty for none).
  CString StoredName(UINT key) const;
  // The new row's No cell shows NewRowNumber.
  void ShowNewRowNumber(ROWCOL row);
  // Whether the user agrees that settings listing those load cases lose their entries
  // (asked only when some do).
  BOOL AgreeToDrop(const CUIntArray& keys) const;
  // The row the user is typing and has not committed (a new row, or a load case's row): its
  // texts, and which of them the user changed.
  struct Typed {
    ROWCOL row = 0;  // 0: none
    BOOL isNew = FALSE;
    UINT key = 0;
    std::vector<CString> texts;  // by grid column from 1
    std::vector<bool> changed;
  };
  Typed TakeTyped();
  // After a fill: the row typed again (a new row before the append row, a load case's row
  // where it stands now, with the cells the user changed); its row, 0 when it is gone.
  ROWCOL PutTyped(const Typed& t);
  // The user's delete took the chosen load cases away: an undo does not choose them again.
  void ForgetDeletedChoice();
  CCMLoadCaseDlg* m_pOwner = nullptr;
  CCmdKeyChoice m_rowChoice;  // the load case whose row the user made current
};
