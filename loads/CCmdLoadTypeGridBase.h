// What the beam load type grid (CCmdBeamLoadTypeGrid) and the named slab load grid
// (CCmdNamedSlabLoadGrid) share: five columns - the record key (ID, not shown), name,
// dead and live loads and description - laid out alike, filled from the table in its
// order, and deleted by the rows' keys (GetRowKey).
//
// Rules:
// - Initialize: the framework's initialisation, then under the drawing lock standard font
//   size 10, header row 36 high, row header 25 wide, the columns' widths, the ID column
//   hidden.
// - A delete of several rows is one transaction; an empty delete succeeds writing nothing.
// - A column index outside the five is invalid, without a message.
// - A row is checked column by column, Name, DL, LL: each empty one (a name of blanks
//   only too) adds a line, its title followed by the text of
//   "IDS_CMD_GRID_ERR_Not_Entered"; the first filled one that its column refuses ends the
//   check with that column's message alone. A stored row's cell the user left alone is
//   the record's value, judged by the table (IsUntouchedStoredCell).
// - DL and LL take a load (a formula's value too) in the range their fields declare
//   (DB_CRange::Load, so that what they store shows and reads back in every unit system)
//   and say what the record browser's number checks say of any other text:
//   "IDS_TB_ERROR_CHARACTER_EXIST" for characters that make no number (blanks only too),
//   "IDS_TB_ERROR_FORMULA_INVALID" for a formula without a value,
//   "IDS_TB_ERROR_OUT_OF_RANGE" for a number too big for a real (in the current units or
//   once converted in) or outside the load's range.
#pragma once
#include <vector>
#include "common/CCmdRecordGrid.h"
#include "common/CmdText.h"

// What the DL and LL columns say of a text they refuse.
inline const CCmdFieldSays kLoadColumnSays{.messages = {
                                               .notNumber = "IDS_TB_ERROR_CHARACTER_EXIST",
                                               .badFormula = "IDS_TB_ERROR_FORMULA_INVALID",
                                               .below = "IDS_TB_ERROR_OUT_OF_RANGE",
                                               .above = "IDS_TB_ERROR_OUT_OF_RANGE",
                                               .tooBig = "IDS_TB_ERROR_OUT_OF_RANGE",
                                           }};

template <class TTable>
class CCmdLoadTypeGridBase : public CCmdRecordGrid<TTable> {
 public:
  enum { COL_ID = 0, COL_NAME, COL_DL, COL_LL, COL_DESC, COL_COUNT };

  CCmdLoadTypeGridBase() : CCmdRecordGrid<TTable>(nullptr) {}

  // Sets the grid up (subclassed on its control first): styles, header height, widths.
  void Initialize() override {
    CTBCommon::Initialize();
    CCmdDrawLock lock(*this);
    LayOutColumns();
  }
  // Fills every row from the table.
  void FillGrid() {
    CCmdDrawLock lock(*this);
    this->MakeItemEx(nullptr, -2, 0);
  }

  int GetNameColumnIndex() override { return COL_NAME; }
  LPCTSTR GetNotEnteredKey() override { return "IDS_CMD_GRID_ERR_Not_Entered"; }
  // Not shown: a column past the grid's is refused without a word (ValidateField).
  LPCTSTR GetFieldErrorKey() override { return "IDS_WG_CMD__ADDD___CCmdPlanStoryGrid__ValidateField__Erro"; }

  // The keys are the rows' keys, last row first.
  int DeleteRecords(CUIntArray& rows) override {
    if (rows.IsEmpty()) return 1;
    CUIntArray keys;
    for (INT_PTR i = rows.GetSize() - 1; i >= 0; --i)
      if (UINT k = this->GetRowKey(rows[i])) keys.Add(k);
    return this->m_pTable && this->Write().Del(this->m_pTable, keys) ? 1 : 0;
  }
  int ValidateField(LPCTSTR text, int index) override {
    if (index < 0 || index >= COL_COUNT) return 0;
    return CCmdRecordGrid<TTable>::ValidateField(text, index);
  }
  int ValidateRecord(CStringArray& strings, CUIntArray& map) override {
    CString message;
    for (int index : {COL_NAME, COL_DL, COL_LL}) {
      const CString text = this->StringAt(strings, map, index);
      // Blanks are no load (the number check says so); a name of blanks is none.
      if (index == COL_DL || index == COL_LL ? !text.IsEmpty() : !DB_IsBlank(text)) {
        if (!this->IsUntouchedStoredCell(index) && !ValidateField(text, index)) return 0;
        continue;
      }
      if (!message.IsEmpty()) message += "\n";
      message += NotEntered(index);
    }
    if (message.IsEmpty()) return 1;
    this->SetWarningText(message);
    return 0;
  }
  // An emptied DL or LL cell tells that it was not entered, as the row's check does.
  CString GetNumberFieldRefusal(int n, const CString& text) override {
    CNumberFieldInfo info;
    if (text.IsEmpty() && this->GetNumberField(n, info)) return NotEntered(ColumnIndexOf((ROWCOL)info.col));
    return CCmdRecordGrid<TTable>::GetNumberFieldRefusal(n, text);
  }

 protected:
  // The line of a required column left empty: its title and "not entered".
  CString NotEntered(int index) {
    return this->GetColTitle(index) + CmdText(GetNotEnteredKey());
  }
  // The column index of a grid column (-1 for none).
  int ColumnIndexOf(ROWCOL col) {
    for (int i = 0; i < COL_COUNT; ++i)
      if (this->GetColumnNoFor(i) == col) return i;
    return -1;
  }

  // The styles, header sizes and widths of Initialize; called under the drawing lock.
  void LayOutColumns() {
    this->ChangeStandardStyle(CGXStyle().SetFontSize(10));
    this->SetRowHeight(0, 0, kHeaderHeight);
    this->SetColWidth(0, 0, kRowHeaderWidth);
    const std::vector<int> widths = this->GetColumnWidths();
    for (size_t i = 0; i < widths.size(); ++i)
      this->SetColWidth(this->GetColumnNoFor((int)i), this->GetColumnNoFor((int)i), widths[i]);
    const ROWCOL id = this->GetColumnNoFor(COL_ID);
    this->HideColsByIntend(id, id, TRUE);
  }

 private:
  static constexpr int kRowHeaderWidth = 25;
  static constexpr int kHeaderHeight = 36;
};
