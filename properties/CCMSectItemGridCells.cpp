// CCMSectItemGrid: cell texts as numbers, the grid's hooks and its keys.
#include "afx/AfxWinDefs.h"
#include "common/CCmdFormula.h"
#include "common/CmdText.h"
#include "grid/GXKeyState.h"
#include "properties/CCMSectItemGrid.h"

namespace {


}  // namespace

// ---- cell texts -------------------------------------------------------------------------

CString CCMSectItemGrid::CellText(ROWCOL r, ROWCOL c) {
  // During an edit the stored expression still has the old text; validation and reading go by what
  // the user has typed in the editor.
  if (IsEditing() && IsCurrentCell(r, c)) return GetEditText();
  return GetExpressionRowCol(r, c);
}

BOOL CCMSectItemGrid::ConvertFormula(CString& text) {
  // The two error keys are this grid's texts for a formula that does not parse and one that does
  // not evaluate.
  static const CCmdFormulaKeys kKeys = {"IDS_CMD0417__Error___Invalid_formula_",
                                        "IDS_CMD0417__Error___Can_t_evaluate_formula_"};
  return CmdFormulaToValue(*this, text, kKeys);
}

BOOL CCMSectItemGrid::TextToNumber(ROWCOL r, CString text, double& dValue) {
  const CCmdNumberRule rule = RuleOf(r);
  text.Trim();
  // Only a text starting with "=" goes to the evaluator; a failed one gets the general
  // invalid-formula warning, not the field's message.
  if (!text.IsEmpty() && text[0] == '=' && !ConvertFormula(text)) {
    SetWarningText(CmdText("IDS_CMD0417__Formula_is_invalid_"));
    return FALSE;
  }
  double internal = 0.0;
  // Judge reads the text in the field's current unit into the stored unit; any verdict but TAKEN
  // sets the field's message, with the row's title as label.
  const CCmdNumberRule::Verdict verdict = rule.Judge(text, internal);
  if (verdict != CCmdNumberRule::TAKEN) {
    SetWarningText(rule.Message(verdict, LabelOf(r)));
    return FALSE;
  }
  // The caller gets the number as shown in current units, not the stored one.
  dValue = rule.ToCurrent(internal);
  return TRUE;
}

// ---- hooks ------------------------------------------------------------------------------

BOOL CCMSectItemGrid::OnValidateCell(ROWCOL r, ROWCOL c) {
  // The library checks first; labels and the button take any text.
  if (!CGXGridWnd::OnValidateCell(r, c)) return FALSE;
  if (!IsNumberCell(r, c)) return TRUE;
  double v = 0.0;
  // Only the verdict counts here: a FALSE leaves the warning that TextToNumber set.
  return TextToNumber(r, CellText(r, c), v);
}

BOOL CCMSectItemGrid::OnEndEditing(ROWCOL r, ROWCOL c) {
  const BOOL result = CGXGridWnd::OnEndEditing(r, c);
  const CString stored = GetExpressionRowCol(r, c);
  // A cell whose text did not change is not rewritten, so it keeps giving back the value it was
  // shown from.
  if (!IsNumberCell(r, c) || stored == GetTextBeforeEdit()) return result;
  // A formula keeps the number it evaluates to, as typed by the user.
  CString text = stored;
  text.Trim();
  // Only a text the evaluator changed is written back; the edited state is saved around the write,
  // so the evaluated number still counts as the user's.
  if (ConvertFormula(text) && text != stored) {
    const BOOL edited = IsCellEdited(r, c);
    SetValueRange(CGXRange(r, c), (LPCTSTR)text);
    SetCellEdited(r, c, edited);
  }
  // A text that got this far was accepted, so any earlier warning is cleared.
  SetWarningText("");
  return result;
}

void CCMSectItemGrid::OnModifyCell(ROWCOL r, ROWCOL c) {
  CGXGridWnd::OnModifyCell(r, c);
  // Only the size rows 2 to 7 change the shape at once; the value rows wait for GridToData.
  if (!IsNumberCell(r, c) || r > ROW_SIZE_LAST) return;
  // The shape follows the size at once (a pasted text its field does not take counts as
  // 0 until saving refuses it).
  double v = m_dShown[r];
  // An untouched cell gives back m_dShown exactly; an edited one is read through its rule.
  if (IsCellEdited(r, c) && !RuleOf(r).Read(GetValueRowCol(r, c), v)) v = 0.0;
  *ValueOf(r) = v;
  // The format follows the new size, then properties are recomputed in the shape without touching
  // the value cells.
  SetSizeFormat(r);
  Recompute();
  Repaint();
}

void CCMSectItemGrid::OnClickedButtonRowCol(ROWCOL r, ROWCOL c) {
  CGXGridWnd::OnClickedButtonRowCol(r, c);
  // Only the button row of the value sheet acts; a pending edit is ended first, and a refused text
  // stops the recompute.
  if (m_nKind != SHEET_VALUE || r != ROW_CALC || !LeaveEdit()) return;
  // A recompute that fails changes nothing, in the shape or in the cells.
  if (!Recompute()) return;
  DataToGrid();
  Repaint();
}

BOOL CCMSectItemGrid::OnPasteFromClipboard(const CGXRange& range) {
  const BOOL result = CGXGridWnd::OnPasteFromClipboard(range);
  // Only a paste the library accepted reads the whole sheet back; GridToData writes nothing if any
  // cell is refused.
  if (result) {
    GridToData();
    Repaint();
  }
  return result;
}

// ---- keys -------------------------------------------------------------------------------

BOOL CCMSectItemGrid::IsStopCell(ROWCOL r, ROWCOL c) {
  // Hidden cells, covered cells other than a block's top-left, disabled or read-only cells, labels
  // and the push button are all skipped.
  if (IsRowHidden(r) || IsColHidden(c)) return FALSE;
  CGXRange block;
  if (GetCoveredCellsRowCol(r, c, block) && (block.top != r || block.left != c)) return FALSE;
  CGXStyle style;
  ComposeStyleRowCol(r, c, style);
  return style.GetEnabled() && !style.GetReadOnly() && style.GetControl() != GX_IDS_CTRL_STATIC &&
         style.GetControl() != GX_IDS_CTRL_PUSHBTN;
}

BOOL CCMSectItemGrid::FindEditableCell(BOOL bNext, ROWCOL fromRow, ROWCOL fromCol, ROWCOL& nRow, ROWCOL& nCol) {
  const ROWCOL rows = GetRowCount(), cols = GetColCount();
  if (rows == 0 || cols == 0 || fromRow < 1 || fromCol < 1 || fromRow > rows || fromCol > cols) return FALSE;
  // Cells are numbered row by row from 0: with 3 columns, row 2 column 3 is 5 and the next, 6, is
  // row 3 column 1. The signed index lets a step below 0 end the loop.
  long long at = (long long)(fromRow - 1) * cols + (fromCol - 1);
  const long long last = (long long)rows * cols - 1;
  for (at += bNext ? 1 : -1; at >= 0 && at <= last; at += bNext ? 1 : -1) {
    const ROWCOL r = (ROWCOL)(at / cols) + 1, c = (ROWCOL)(at % cols) + 1;
    if (IsStopCell(r, c)) {
      nRow = r;
      nCol = c;
      return TRUE;
    }
  }
  return FALSE;
}

// With no edit running there is nothing to refuse; otherwise EndEditing's verdict is passed on.
BOOL CCMSectItemGrid::LeaveEdit() { return !IsEditing() || EndEditing(); }

BOOL CCMSectItemGrid::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
  ROWCOL row = 0, col = 0;
  // Only key-down with a current cell is handled here.
  if (nMessage != WM_KEYDOWN || !GetCurrentCell(row, col))
    return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
  ROWCOL r = 0, c = 0;
  switch (nChar) {
    case VK_TAB: {
      // A refused text consumes the key and keeps the cell current.
      if (!LeaveEdit()) return TRUE;
      // Within the grid the key is taken here; after the last cell the library's handling
      // takes the focus to the page's next control.
      if (FindEditableCell(!GXIsKeyDown(VK_SHIFT), row, col, r, c)) {
        SetCurrentCell(r, c);
        return TRUE;
      }
      break;
    }
    case VK_RETURN:
    case VK_RIGHT:
    case VK_DOWN:
      // On the last row these keys move nothing here, and Return and Right go to the library.
      if (row < GetRowCount()) {
        if (!LeaveEdit()) return TRUE;
        if (FindEditableCell(TRUE, row, col, r, c)) SetCurrentCell(r, c);
      }
      // After its own move, Down is still passed to the library and then consumed whatever it
      // returns; Up below does the same.
      if (nChar == VK_DOWN) {
        CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
        return TRUE;
      }
      break;
    case VK_LEFT:
    case VK_UP:
      if (row > 1) {
        if (!LeaveEdit()) return TRUE;
        if (FindEditableCell(FALSE, row, col, r, c)) SetCurrentCell(r, c);
      }
      if (nChar == VK_UP) {
        CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}
