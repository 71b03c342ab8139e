// The spreadsheet of the value section page (CCMSectItemVal): one shape of a section (a
// T_SECT_SECTBASE_D the page owns) in a fixed sheet of 25 rows and 3 columns, the header
// row and column hidden:
//   row 1      "IDS_WG_CMD__ADDD__Size" across the three columns
//   rows 2-7   size title | dSize[row-2] | the current length unit; only the shape's sizes
//              are shown (CSectUtil::GetSizeCountByRegShape with material kind 2)
//   row 8      "IDS_WG_CMD__ADDD__Stiffness" across the three columns
//   row 9      a push button across the three columns, "IDS_WG_CMD__ADDD__Calculate_Stiffness"
//   rows 10-25 property name | value | unit: Area, Asy, Asz, Ixx, Iyy, Izz, Cyp, Cym, Czp,
//              Czm, Qyb, Qzb (Stiff, through CSectUtil::MakeMapStiffVar), PeriOut, PeriIn,
//              Cent_Y, Cent_Z (Design); names "IDS_WG_CMD__ADDD__" + name
// Columns 1 and 3 are read-only labels on the button-face colour; column 2 holds the
// values. Only sheet kind 3 builds the sheet.
//
// Number cells: every shown size and the sixteen values are number fields bound cell by
// cell (CCmdNumberFields::BindCell) to the field of T_SECT_SECTBASE_D they show: a size
// one of "dSize" (0 or above: a section of typed values has no size check), a value its
// own field with the field's range (properties not negative, the extreme fibres and
// perimeters lengths not negative, the centroid a coordinate). Each is shown in the current unit of its
// field ("%.13g" of the converted value) and read back in it; a cell the user did not
// change gives back the value it was shown from bit for bit. Shown formats: a size of at
// least 0.0001, or 0, in fixed point with 2 decimals when the length index of
// CUnitCtrl::GetUnitIndexCurrent is 0 (mm), 4 when it is 2 (m), 3 otherwise; other sizes
// in exponent form with 2 decimals; Ixx, Iyy and Izz in exponent form with 4 decimals. The
// thresholds apply to the number shown.
//
// A typed text starting with "=" is a formula (every "E" read as "e"): a formula that
// cannot be parsed or evaluated sets the warning "IDS_CMD0417__Formula_is_invalid_"; one
// that can is replaced by the number it gives, which is then read as typed. An empty text
// reads as 0 without a warning. Any other text must be a number the cell's field takes
// (blanks around it allowed), else the warning says why: characters that are no number
// ("12abc", "nan") "IDS_CMD0417__Character_exist_in_the_number_", a number too big to hold
// ("1e999") "IDS_CMD0417__Out_of_value_range_", a number outside the field's range (a
// negative size or area) the field's one refusal (its label, the title in column 1, and
// what it takes). A text refused so never reaches the shape as 0: reading the sheet
// (saving, a paste) refuses it with the same message.
//
// Hooks: a cell left with a text it does not take is refused (its warning shown, the edit
// kept); a changed cell that holds a formula keeps the number it evaluates to; a changed
// size goes into the shape at once, the shape's properties are recomputed in memory (the
// value cells keep what they show) and the preview repaints; the button recomputes and
// shows every value; a paste reads the whole sheet into the shape (GridToData).
// Keys: Tab and Shift+Tab move to the next (previous) editable cell, and leave the grid for
// the page's next (previous) control after the last (first) one; Return, Right and Down
// move to the next editable cell, Left and Up to the previous one (Down and Up are
// consumed). A cell being edited is left first, and a refused text keeps the user there.
//
// Recompute: a regular section (iType 1) of the shape's code holding a copy of the shape is
// computed by the steel-section database (CSectDB::CalcSectData); on success PeriIn,
// PeriOut, Design.Cent_Y, Design.Cent_Z and the whole Stiff go back into the shape. A
// failure changes nothing and says nothing.
#pragma once
#include "afx/CString.h"
#include "common/CCmdNumberFields.h"
#include "db/SectRecord.h"
#include "grid/CGXGridWnd.h"

class CCMSecViewWnd;
class CUnitCtrl;

class CCMSectItemGrid : public CGXGridWnd, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCMSectItemGrid)

 public:
  CCMSectItemGrid();
  ~CCMSectItemGrid() override;

  enum : ROWCOL {
    ROW_SIZE_TITLE = 1, ROW_SIZE_FIRST = 2, ROW_SIZE_LAST = 7, ROW_STIFF_TITLE = 8, ROW_CALC = 9,
    ROW_VALUE_FIRST = 10, ROW_VALUE_LAST = 25, ROW_COUNT = 25,
    COL_NAME = 1, COL_VALUE = 2, COL_UNIT = 3, COL_COUNT = 3
  };
  enum { SIZE_ROWS = 6, VALUE_ROWS = 16, SHEET_VALUE = 3 };

  // Keeps the preview to repaint (may be NULL) and prepares the grid window: header row and
  // column hidden, font size 10, undo, row and column moving, column-width tracking and the
  // grid's own formula evaluation off.
  void InitGrid(CCMSecViewWnd* pView);
  // Binds the shape (owned by the caller, which keeps it alive as long as the grid) and, for
  // kind 3, builds the sheet; then the first editable cell after row 1, column 1 becomes
  // current.
  void SetData(T_SECT_SECTBASE_D* pBase, int nKind);
  // Shows the size rows and titles of the shape (numbering of CSectUtil's regular shapes).
  void SetShapeIndex(int nIndex);
  int GetShapeIndex() const { return m_nShapeIndex; }
  // Bound shape -> cells.
  void DataToGrid();
  // Cells -> bound shape (the shown sizes and the sixteen values), all or nothing: a cell
  // being edited is left first; a cell whose text its field does not take shows the
  // field's refusal, becomes current and nothing is written (0).
  int GridToData();
  // Recomputes the bound shape's properties from its sizes (see above); 0 on failure.
  int Recompute();

  // A typed text of a value row as the number it stands for in current units (see above);
  // 0 with the warning text set when the row's field does not take it.
  BOOL TextToNumber(ROWCOL nRow, CString text, double& dValue);
  // The text a cell holds for reading: the editor's text while the cell is being edited.
  CString CellText(ROWCOL nRow, ROWCOL nCol);

  BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
  // The unit system changed: the unit column and every value in the new units; a value the
  // user typed shows the same quantity in them, still the user's.
  void FollowUnits(const CUnitCtrl& before) override;

 protected:
  BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnPasteFromClipboard(const CGXRange& range) override;

 private:
  int SizeCount() const;
  BOOL IsNumberCell(ROWCOL nRow, ROWCOL nCol) const;
  // The shape's value of a row (a size or one of the sixteen), the rule of its field and
  // its label (the title beside it).
  double* ValueOf(ROWCOL nRow);
  CCmdNumberRule RuleOf(ROWCOL nRow);
  int UnitKindOf(ROWCOL nRow) { return RuleOf(nRow).GetUnitKind(); }
  CString LabelOf(ROWCOL nRow);
  // Binds the cells of the shown sizes and the sixteen values again (their titles change
  // with the shape).
  void BindCells();
  CUnitCtrl* Units() const;
  // The unit column in the current units.
  void ShowUnitNames();
  // Writes a stored value into its cell in current units and remembers the value shown.
  void ShowValue(ROWCOL nRow);
  // The cell's value in internal units: the value it was shown from when the user left it
  // alone; FALSE (after the field's refusal, the cell current) for a text it does not take.
  BOOL ReadValue(ROWCOL nRow, double& dValue);
  void SetSizeFormat(ROWCOL nRow);
  BOOL ConvertFormula(CString& text);
  // The next (previous) editable cell after (before) a cell, left to right and row by row.
  BOOL FindEditableCell(BOOL bNext, ROWCOL nFromRow, ROWCOL nFromCol, ROWCOL& nRow, ROWCOL& nCol);
  BOOL IsStopCell(ROWCOL nRow, ROWCOL nCol);
  // Ends an edit before the current cell moves; FALSE when the text is refused.
  BOOL LeaveEdit();
  void Repaint();

  int m_bInitialized;
  CCMSecViewWnd* m_pView;
  T_SECT_SECTBASE_D* m_pBase;
  int m_nKind;
  int m_nShapeIndex;
  // The stored value each value cell was last shown from.
  double m_dShown[ROW_COUNT + 1];
};
