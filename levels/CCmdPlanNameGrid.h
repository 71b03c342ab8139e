// The standard-floor list of the plan page (CCmdPlanStoryDlgPlan): one row per standard
// floor in the table's order with its ordinal, name, slab type, stiffness factors, the
// use-the-model-control-mesh flag and the mesh size (wall type, load distribution and
// property hidden). Cells are edited in place, rows deleted and dragged; the page fills
// the list again after every transaction of the table. Whenever the current row changes
// (a key, a press, a double click of either button, a row header pressed, `rows`) the
// row's key goes to the page (OnCurrentRecord: ShowPlanData); the first press in the grid
// tells it even when the row is the one it was told of. A press on a NO cell selects its
// whole row, as a press on the row's header does.
//
// Rules:
// - Stiffness factors: "-" for slab types 1 and 2, else "%g/%g/%g". A typed text is "-"
//   (keeps the stored factors) or three numbers between slashes (a run of slashes is one
//   separator) that their fields take (finite, above 0), else
//   "IDS_CMD_MEMB_Err_Input_Data".
// - Mesh size: a number column of the floor's "meshSize" (in the current length unit,
//   above 0; a text it does not take gets the column's one refusal); "-" while the use
//   flag is set, and its cell is disabled; "-" typed keeps the stored size while the flag
//   is set and gives 1.0 while it is clear.
// - Cells: stiffness and use cells are enabled only off rigid diaphragm (slab type 2); the
//   mesh cell only off rigid diaphragm with the use flag clear.
// - A row is saved over the stored standard floor: fields the row does not show, the
//   factor and mesh cells the user did not edit, and every other cell whose text is
//   unchanged keep their stored values (no "%g" rounding; a number retyped is stored as
//   typed).
// - Empty required cells (name to mesh size): their titles with
//   "IDS_CMD___has_not_been_entered_".
// - A drag moves the selected rows before the target row's floor in one TR_ChangeSeq; the
//   grid never moves rows itself. A drag while editing is refused with
//   "IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_".
// - Code texts are compared without regard to case.
// - The page replays each transaction of the table through the grid, which fills its rows
//   again; the selected floors and the current one are held as every record grid holds
//   them (common/CCmdRecordGridFollow.h).
#pragma once
#include "common/CCmdRecordGrid.h"
#include "db/CClassPlan.h"

class CCmdPlanStoryDlgPlan;

class CCmdPlanNameGrid : public CCmdRecordGrid<CClassPlan> {
  DECLARE_MESSAGE_MAP()

 public:
  enum {
    COL_KEY = 0, COL_NO, COL_NAME, COL_WALL, COL_SLAB, COL_LOAD, COL_STIFF, COL_USE_MESH, COL_MESH, COL_PROPERTY,
    COL_COUNT
  };

  CCmdPlanNameGrid();

  // Sets the grid up for its page (subclassed on its control first) and fills it.
  void InitGrid(CCmdPlanStoryDlgPlan* pPage);

  void FieldToText(int index, const T_PLAN_D& rec, CString& text) override;
  void TextToField(int index, const CString& text, T_PLAN_D& rec) override;
  int ValidateField(LPCTSTR text, int index) override;
  int GetNameColumnIndex() override { return COL_NAME; }
  LPCTSTR GetNotEnteredKey() override { return "IDS_CMD___has_not_been_entered_"; }
  BOOL TellsEmptyNumberAsNotEntered() const override { return TRUE; }
  LPCTSTR GetFieldErrorKey() override { return "IDS_CMD_MEMB_Err_Input_Data"; }
  int ModifyRecord(ROWCOL nRow) override;
  BOOL MoveRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nDestRow, UINT flags = GX_UPDATENOW) override;

  // Enables the row's stiffness, use and mesh cells after a change of column nCol.
  void UpdateRowCtrlState(ROWCOL nRow, ROWCOL nCol);

 protected:
  void OnRowWritten(ROWCOL row, UINT key, const T_PLAN_D& rec) override;
  BOOL TableModify(const CUIntArray& keys, const CArray<T_PLAN_D>& recs) override;
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnPastedCellShown(ROWCOL nRow, ROWCOL nCol) override { UpdateRowCtrlState(nRow, nCol); }
  // The page's replay of a transaction of the table: the rows filled again.
  void ApplyReplay() override;
  // The page shows the standard floor of the current row.
  void OnCurrentRecord(UINT key) override;
  void OnLButtonDown(UINT nFlags, CPoint point);
  // A right double click on a grid with a current cell: the control's handling, then the
  // page is told when the current row changed.
  void OnRButtonDblClk(UINT nFlags, CPoint point);

 private:
  CCmdPlanStoryDlgPlan* m_pPage = nullptr;
  BOOL m_bPressed = FALSE;
};
