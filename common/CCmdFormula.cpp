/*
 * Replaces a leading-"=" text with its formula value, or on failure sets the grid's warning text
 * from the caller's key.
 */
#include "common/CCmdFormula.h"

#include "common/CmdText.h"
#include "grid/CGXGridWnd.h"
#include "grid/GXFormula.h"

BOOL CmdFormulaToValue(CGXGridWnd& grid, CString& text, const CCmdFormulaKeys& keys) {
  // The emptiness test comes before text[0], so the first character is read only from a non-empty
  // text.
  if (grid.GetParam()->IsEnableFormulaEngine() || text.IsEmpty() || text[0] != '=') return TRUE;
  const GXFormulaCode code = CGXFormula::ToValueText(text);
  if (code == GX_FORMULA_OK) return TRUE;
  grid.SetWarningText(CmdText(CGXFormula::IsParseFailure(code) ? keys.invalid : keys.cannotEvaluate));
  return FALSE;
}
