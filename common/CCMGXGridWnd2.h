// CCMGXGridWnd with cells coloured by their state and the number checks other modules
// use on cell texts.
//
// Colours (GetStyleRowCol; entries of CTBGrid::m_Color; header cells keep theirs):
//   read-only and current: interior 4, text 3      read-only: interior 2, text 1
//   editable in a selected row or column: interior 18, text 1, control GX_IDS_CTRL_SELECTED_EDIT
//   editable in the current row: interior 16, text 11      other editable: interior 16, text 15
// A cell is read-only by its own setting when it has one; otherwise unless its row's or
// its column's style sets read-only off. While the parameter object's draw-order state is
// set, only cells of a selected column change: they get GX_IDS_CTRL_SELECTED_EDIT.
//
// Number checks. Codes: 0 none, 1 invalid formula, 2 characters that are no number, 3 out
// of range, 4 not an integer. Each check reads a text as the number rule of a field reads
// it (common/CCmdNumberRule.h), after the formula step (ConvertFormulaToValue below); the
// caller's text is never changed.
//   ConvertFormulaToValue: a formula read as its value (common/CCmdFormula.h); its failures
//     set the warning text of "IDS_CMD_ERROR_INVALID_FORMULA" (parse) or
//     "IDS_CMD_ERROR_CANT_CALC_FORMULA" (evaluation) and answer 0.
//   IsNumeric: an empty text is not numeric (code unchanged); a real beyond the range of a
//     double is code 1, any other text that is no decimal real code 2.
//   IsValidLongNumber: trimmed; empty is valid; a whole number in [-2147483648,
//     2147483647], else code 1, 2, 3 (also a real beyond a double's range) or 4.
//   IsValidDoubleNumber: trimmed; empty is valid; a finite real, else code 1, 2 or 3.
//   InvalidLongNumber / InvalidDoubleNumber show the code's message (the long check's
//     1 "IDS_CMD_ERROR_FORMULA_INVALID", 2 and 4 "IDS_CMD_ERROR_REQUIRE_INTEGER", 3
//     "IDS_CMD_ERROR_OUT_OF_RANGE"; the real check's 1 and 3 the same, 2
//     "IDS_CMD_ERROR_CHARACTER_EXIST"; any other code nothing); ValidateError a text.
#pragma once
#include "common/CCMGXGridWnd.h"

class CCMGXGridWnd2 : public CCMGXGridWnd {
  DECLARE_DYNAMIC(CCMGXGridWnd2)

 public:
  CCMGXGridWnd2() = default;

  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;

  int IsValidLongNumber(CString text, int& code);
  int IsValidDoubleNumber(CString text, int& code);
  int ConvertFormulaToValue(CString& text);
  int IsNumeric(CString text, int& code);
  int ValidateError(const char* text);
  int InvalidLongNumber(int code);
  int InvalidDoubleNumber(int code);
};
