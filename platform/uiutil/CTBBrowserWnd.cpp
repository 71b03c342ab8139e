/*
 * A grid that edits records one row at a time. The row being edited (the pending row, 0 when none)
 * keeps a copy of its cells' expressions, so that the edit can be rolled back. Record inserts and
 * deletes shift that row number so it keeps naming the same row. The grid also checks number texts
 * typed into cells: formulas through CGXFormula, plain decimals by their characters and a full
 * parse. It turns the resulting codes into messages loaded through CMsgDll.
 */
#include "uiutil/CTBBrowserWnd.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include "grid/GXFormula.h"
#include "afx/AfxMessageBox.h"
#include "afx/AfxNumber.h"
#include "ui/CMsgDll.h"
#include "uiutil/TBNumberCheck.h"

IMPLEMENT_DYNAMIC(CTBBrowserWnd, CTBGrid)

void CTBBrowserWnd::EnableAppendRow(BOOL b) {
  m_bAppendRow = b;
  // The append row is hidden whenever appending is off; with no rows there is nothing to hide.
  if (GetRowCount() > 0) HideRows(GetAppendRowNo(), GetAppendRowNo(), !b);
}

CString CTBBrowserWnd::GetValueRowCol(ROWCOL nRow, ROWCOL nCol) {
  // While the current cell is being edited, its value is the editor's text, not the stored one.
  if (IsEditing() && IsCurrentCell(nRow, nCol)) return GetEditText();
  return CTBGrid::GetValueRowCol(nRow, nCol);
}

CString CTBBrowserWnd::GetValueRowColBeforeEdit(ROWCOL nRow, ROWCOL nCol) {
  // The pending row answers from its copy; the nRow != 0 test keeps "no pending row" from matching
  // row 0.
  if (nRow == m_nPendingRow && nRow != 0 && nCol < m_pending.size()) return m_pending[nCol];
  return CTBGrid::GetValueRowCol(nRow, nCol);
}

void CTBBrowserWnd::BeginRowEdit(ROWCOL nRow, BOOL bNew) {
  // Asking again for the same row keeps the first copy; another pending row is reverted first, so
  // only one row is ever pending.
  if (m_nPendingRow == nRow) return;
  if (m_nPendingRow) RevertPendingRow();
  if (bNew) {
    InsertRows(nRow + 1, 1);
    HideRows(nRow + 1, nRow + 1, !m_bAppendRow);
  }
  m_bPendingNew = bNew;
  m_nPendingRow = nRow;
  // Slot 0 stays unused so that m_pending[c] is column c; expressions are kept so that a revert
  // writes back formulas as they were written.
  m_pending.assign(GetColCount() + 1, CString());
  for (ROWCOL c = 1; c <= GetColCount(); ++c) m_pending[c] = GetExpressionRowCol(nRow, c);
}

void CTBBrowserWnd::RevertPendingRow() {
  if (!m_nPendingRow) return;
  ROWCOL r = m_nPendingRow;
  // An open cell editor is cancelled before the cells are restored.
  if (IsEditing()) CancelEditing();
  // A new record is removed rather than restored; r is kept because EndRowEdit ends the pending
  // state.
  if (m_bPendingNew) {
    EndRowEdit();
    RemoveRows(r, r);
    return;
  }
  // The bounds skip columns or rows that no longer exist since the copy was taken.
  for (ROWCOL c = 1; c < m_pending.size() && c <= GetColCount() && r <= GetRowCount(); ++c)
    SetValueRange(CGXRange(r, c), (LPCTSTR)m_pending[c]);
  EndRowEdit();
}

// The grid library's one formula reading, which the module's grids use too
// (CmdFormulaToValue). The text is loaded through CMsgDll directly: a library under platform/
// includes no module header, so the module's CmdText is not for it.
BOOL CTBBrowserWnd::ConvertFormulaToValue(CString& text) {
  const GXFormulaCode code = CGXFormula::ToValueText(text);
  if (code == GX_FORMULA_OK) return TRUE;
  SetWarningText(CMsgDll::pfuncLoadStr(CGXFormula::MessageKey(code), 0));
  return FALSE;
}

// reason: 0 valid, 1 a formula that fails to calculate, 2 empty or not a decimal number, 3 out of
// range. These codes index InvalidDoubleNumber's keys.
BOOL CTBBrowserWnd::IsValidDoubleNumber(LPCTSTR text, int& reason) {
  CString s(text);
  s.Trim();
  if (CGXFormula::IsFormula(s)) {
    double v = 0;
    if (CGXFormula::Calculate((LPCTSTR)s, v) != GX_FORMULA_OK) {
      reason = 1;
      return FALSE;
    }
    reason = 0;
    return TRUE;
  }
  if (s.IsEmpty()) {
    reason = 2;
    return FALSE;
  }
  // Only the characters of a decimal number (strtod would also read "inf", "nan", hex).
  if (s.SpanIncluding("0123456789+-.eE").GetLength() != s.GetLength()) {
    reason = 2;
    return FALSE;
  }
  char* end = nullptr;
  double v = AfxStrToDouble(s.c_str(), &end);
  // The character check alone passes texts such as "1-2" or "e", so the parse must consume the
  // whole text.
  if (end == s.c_str() || *end != '\0') {
    reason = 2;
    return FALSE;
  }
  if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) == HUGE_VAL)) {
    reason = 3;
    return FALSE;
  }
  reason = 0;
  return TRUE;
}

BOOL CTBBrowserWnd::InsertRecord(ROWCOL nRow) {
  // nRow may be one past the last row, which appends.
  if (nRow < 1 || nRow > GetRowCount() + 1) return FALSE;
  // A pending row at or below the insertion point moves down one; 0 never shifts, since nRow is at
  // least 1.
  if (m_nPendingRow >= nRow) ++m_nPendingRow;
  return InsertRows(nRow, 1);
}

BOOL CTBBrowserWnd::DeleteRecord(ROWCOL nRow) {
  if (nRow < 1 || nRow > GetRowCount()) return FALSE;
  if (m_nPendingRow == nRow) EndRowEdit();
  else if (m_nPendingRow > nRow) --m_nPendingRow;
  return RemoveRows(nRow, nRow);
}

BOOL CTBBrowserWnd::InsertRecords(const std::vector<ROWCOL>& rows) {
  if (!InsertRowSet(rows)) return FALSE;
  if (!m_nPendingRow) return TRUE;
  // The rows must be ascending. Example: pending 5 with rows {2,4,9}: 2 gives 6, 4 gives 7, and 9
  // lies past 7, so the loop stops at 7.
  for (ROWCOL r : rows) {
    if (r > m_nPendingRow) break;
    ++m_nPendingRow;
  }
  return TRUE;
}

BOOL CTBBrowserWnd::DeleteRecords(const std::vector<ROWCOL>& rows) {
  const ROWCOL pending = m_nPendingRow;
  if (!RemoveRowSet(rows)) return FALSE;
  if (!pending) return TRUE;
  // lower_bound needs rows ascending. Example: pending 5 with rows {2,3,7} gives 5-2=3; rows {2,5}
  // contain it, which ends the edit.
  auto it = std::lower_bound(rows.begin(), rows.end(), pending);
  if (it != rows.end() && *it == pending) EndRowEdit();
  else m_nPendingRow = pending - (ROWCOL)(it - rows.begin());
  return TRUE;
}

BOOL CTBBrowserWnd::IsValidLongNumber(LPCTSTR text, int& code) {
  // Formulas are read through ConvertFormulaToValue, so a failing formula also sets the grid's
  // warning text.
  return TBCheckLong(CString(text), code, [this](CString& t) { return (int)ConvertFormulaToValue(t); });
}

namespace {
int ShowCodeMessage(const char* const* keys, int count, int code) {
  // Code 0 and codes outside the table show nothing; the result is always 0.
  if (code >= 1 && code < count) AfxMessageBox(CMsgDll::pfuncLoadStr(keys[code], 0));
  return 0;
}
}  // namespace

int CTBBrowserWnd::InvalidLongNumber(int code) {
  static const char* const keys[] = {nullptr, "IDS_TB_ERROR_FORMULA_INVALID", "IDS_TB_ERROR_REQUIRE_INTEGER",
                                     "IDS_TB_ERROR_OUT_OF_RANGE", "IDS_TB_ERROR_REQUIRE_INTEGER"};
  return ShowCodeMessage(keys, 5, code);
}

int CTBBrowserWnd::InvalidDoubleNumber(int code) {
  static const char* const keys[] = {nullptr, "IDS_TB_ERROR_FORMULA_INVALID", "IDS_TB_ERROR_CHARACTER_EXIST",
                                     "IDS_TB_ERROR_OUT_OF_RANGE"};
  return ShowCodeMessage(keys, 4, code);
}

BOOL CTBBrowserWnd::OnTerminate(int) {
  // With no cell being edited there is nothing to end; otherwise EndEditing's result decides.
  if (!IsEditing()) return TRUE;
  return EndEditing();
}
