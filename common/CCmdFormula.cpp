#include "common/CCmdFormula.h"

#include "grid/CGXGridWnd.h"
#include "grid/GXFormula.h"
#include "ui/CMsgDll.h"

BOOL CmdFormulaToValue(CGXGridWnd& grid, CString& text, const CCmdFormulaKeys& keys) {
  if (grid.GetParam()->IsEnableFormulaEngine() || text.IsEmpty() || text[0] != '=') return TRUE;
  CString f = text;
  f.Replace('E', 'e');
  CGXFormula formula;
  if (!formula.Parse((LPCTSTR)f)) {
    grid.SetWarningText(CMsgDll::pfuncLoadStr(keys.invalid, 0));
    return FALSE;
  }
  double v = 0.0;
  if (!formula.Evaluate(v)) {
    grid.SetWarningText(CMsgDll::pfuncLoadStr(keys.cannotEvaluate, 0));
    return FALSE;
  }
  text.Format("%.15g", v);
  return TRUE;
}
