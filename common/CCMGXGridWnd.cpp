/*
 * Grid window that sets fixed base styles and makes copy, paste and keys respect hidden rows and
 * columns. Copy takes hidden rows and columns out of the selection before the base copy. Paste
 * writes the clipboard cell by cell onto shown cells only, which Shown lists, so a copied block
 * lands back on the same visible layout. Plain Insert and Delete presses are swallowed.
 */
#include "common/CCMGXGridWnd.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/AfxWinDefs.h"
#include "common/CmdText.h"
#include "grid/GXClipboard.h"
#include "grid/GXKeyState.h"
#include "uiutil/CTBGrid.h"

IMPLEMENT_DYNAMIC(CCMGXGridWnd, CGXGridWnd)

void CCMGXGridWnd::Initialize() {
  CGXGridWnd::Initialize();
  GetParam()->EnableUndo(FALSE);
  GetParam()->EnableMoveCols(FALSE);
  GetParam()->EnableTrackColWidth(FALSE);
  GetProperties()->SetColor(4, CTBGrid::m_Color[19]);
  ChangeRowHeaderStyle(CGXStyle());
  ChangeColHeaderStyle(CGXStyle());
  ChangeStandardStyle(CGXStyle().SetInterior(CTBGrid::m_Color[2]));
}

BOOL CCMGXGridWnd::Copy() {
  // A column (row) is selected when some selected range spans it.
  auto spans = [&](ROWCOL n, bool col) {
    for (const CGXRange& s : GetSelectionList()) {
      CGXRange e = s.ExpandTo(GetRowCount(), GetColCount());
      if (col ? (n >= e.left && n <= e.right) : (n >= e.top && n <= e.bottom)) return true;
    }
    return false;
  };
  // Deselecting each hidden row or column that a range spans leaves the base copy only the shown
  // cells.
  for (ROWCOL c = 1; c <= GetColCount(); ++c)
    if (IsColHidden(c) && spans(c, true)) SelectRange(CGXRange().SetCols(c), FALSE);
  for (ROWCOL r = 1; r <= GetRowCount(); ++r)
    if (IsRowHidden(r) && spans(r, false)) SelectRange(CGXRange().SetRows(r), FALSE);
  return CGXGridWnd::Copy();
}

// The rows (columns) from..to the user sees: the hidden ones are passed over.
std::vector<ROWCOL> CCMGXGridWnd::Shown(ROWCOL from, ROWCOL to, BOOL bCols) const {
  std::vector<ROWCOL> v;
  // Starting at 1 keeps the header row or column (index 0) out.
  for (ROWCOL n = std::max<ROWCOL>(from, 1); n <= to; ++n)
    if (!(bCols ? IsColHidden(n) : IsRowHidden(n))) v.push_back(n);
  return v;
}

BOOL CCMGXGridWnd::OnPasteFromClipboard(const CGXRange& range) {
  // Measure the clipboard in a hidden grid.
  auto measure = std::make_unique<CGXGridWnd>();
  if (m_hWnd) measure->Create("GXWND", "", WS_CHILD, CRect(0, 0, 1, 1), this, 0);
  measure->SetRowCount(0);
  measure->SetColCount(1);
  measure->PasteTextAt(CGXClipboard::GetText(), CGXRange(1, 1));
  const ROWCOL clipRows = measure->GetRowCount(), clipCols = measure->GetColCount();
  if (measure->m_hWnd) measure->DestroyWindow();
  measure.reset();

  // The cells the clipboard lands on are the shown ones, as Copy takes only those.
  const char* refusal = nullptr;
  std::vector<ROWCOL> rows, cols;
  if (range.GetHeight() > 1 || range.GetWidth() > 1) {
    const CGXRange e = range.ExpandTo(GetRowCount(), GetColCount());
    rows = Shown(e.top, std::min(e.bottom, GetRowCount()), FALSE);
    cols = Shown(e.left, std::min(e.right, GetColCount()), TRUE);
    // One clipboard row as wide as the shown columns may fill a taller range: 3 shown rows by 4
    // columns with a 1 by 4 clipboard repeats that row into all three.
    const BOOL oneRowFits = clipRows == 1 && clipCols == cols.size();
    if ((rows.size() != clipRows || cols.size() != clipCols) && !oneRowFits) refusal = "IDS_CMD_PASTE_RANGE_MISMATCH";
  } else {
    ROWCOL r = range.top, c = range.left;
    // The current cell, when there is one, is the start; the shown cells are cut to the
    // clipboard's size after the checks.
    GetCurrentCell(r, c);
    rows = Shown(r, GetRowCount(), FALSE);
    cols = Shown(c, GetColCount(), TRUE);
    if (cols.size() < clipCols) refusal = "IDS_CMD_PASTE_EXCEED_COLUMN";
    else if (rows.size() < clipRows) refusal = "IDS_CMD_PASTE_EXCEED_ROW";
    rows.resize(std::min<size_t>(rows.size(), clipRows));
    cols.resize(std::min<size_t>(cols.size(), clipCols));
  }
  if (refusal) {
    AfxMessageBox(CmdText(refusal));
    return FALSE;
  }
  const auto data = CGXClipboard::Split(CGXClipboard::GetText());
  // An empty clipboard fails without a message.
  if (data.empty()) return FALSE;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& src = data[data.size() == 1 ? 0 : std::min(i, data.size() - 1)];
    // Pasting each cell on its own skips hidden cells between shown ones; a short source row fills
    // only the columns it has.
    for (size_t j = 0; j < cols.size() && j < src.size(); ++j)
      PasteTextAt(CGXClipboard::Join({{src[j]}}), CGXRange(rows[i], cols[j]));
  }
  return TRUE;
}

BOOL CCMGXGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
  // Insert or Delete without Ctrl or Shift is reported handled, so the base grid never acts on it.
  if (nMessage == WM_KEYDOWN && (nChar == VK_INSERT || nChar == VK_DELETE) && !GXIsKeyDown(VK_CONTROL) &&
      !GXIsKeyDown(VK_SHIFT))
    return TRUE;
  return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}
