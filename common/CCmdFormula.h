// A formula typed in a cell of a grid that does not evaluate formulas itself: a text that
// starts with "=" is read by the grid library's one formula reading (CGXFormula::ToValueText,
// which the record browser's ConvertFormulaToValue uses too) and replaced by its value
// ("%.15g"). Any other text, and every text of a grid that evaluates formulas itself, is
// left as it is. A formula the engine cannot parse, or whose value it cannot compute,
// leaves the text unchanged and sets the grid's warning text to the text of the caller's
// key for that failure (where the browser grid tells the engine's own message).
#pragma once
#include "afx/AfxTypes.h"
#include "afx/CString.h"

class CGXGridWnd;

// The warning texts of the two failures, as text keys.
struct CCmdFormulaKeys {
  const char* invalid;         // no formula the engine parses
  const char* cannotEvaluate;  // parsed, but its value cannot be computed
};

// 1 when the text is usable (a formula replaced by its value), 0 when the formula failed.
BOOL CmdFormulaToValue(CGXGridWnd& grid, CString& text, const CCmdFormulaKeys& keys);
