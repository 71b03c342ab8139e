// CCmdPlanStoryGrid: the levels.
#include <unordered_map>
#include <vector>
#include "levels/CCmdPlanStoryGrid.h"

void CCmdPlanStoryGrid::AdjustAppendRowNo() {
  CCmdTowerStoryGrid::AdjustAppendRowNo();
  ComputeLevels(GetColumnNoFor(COL_LEVEL1), GetColumnNoFor(COL_LEVEL2));
  if (GetRowCount() > 1) return;
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c)) return;
  const int index = GetIndexForColumn(c);
  BOOL fixed = index == COL_LEVEL1 || index == COL_LEVEL2;
  if (m_bMainTower) fixed = fixed || index == COL_TRANSFER || index == COL_BEND;
  if (fixed) SetRightValidCell(r, 0);
}

// A row shows the story of its key in the tower's list: row r the (n - r)-th story when the
// rows stand in the list's order, else found through a map of the list. The texts are kept
// by story (CCmdLevelTexts): only the levels that moved are formatted.
void CCmdPlanStoryGrid::ComputeLevels(ROWCOL level1Col, ROWCOL level2Col) {
  if (GetRowCount() <= 1 || !m_pTable || !level1Col || !level2Col) return;
  double level = 0.0;
  m_pTable->GetStartLevelofCurMdul(m_nTower, level);
  CUIntArray keys;
  CArray<T_STOR_D> recs;
  m_pTable->GetList(keys, recs, m_nTower);
  const INT_PTR n = keys.GetSize();
  std::vector<double> bounds((size_t)n + 1);  // bounds[i], bounds[i + 1]: story i's bottom and top
  bounds[0] = level;
  for (INT_PTR i = 0; i < n; ++i) {
    level += recs[i].height;
    bounds[(size_t)i + 1] = level;
  }
  std::unordered_map<UINT, INT_PTR> indexOf;  // made when a row is out of the list's order
  auto storyOf = [&](UINT key, ROWCOL r) -> INT_PTR {
    if ((INT_PTR)r <= n && keys[n - (INT_PTR)r] == key) return n - (INT_PTR)r;
    if (indexOf.empty())
      for (INT_PTR i = 0; i < n; ++i) indexOf.emplace(keys[i], i);
    auto it = indexOf.find(key);
    return it == indexOf.end() ? -1 : it->second;
  };
  m_levelTexts.Begin(CCmdNumberRule::Real(GetColUnitKind(COL_HEIGHT), DB_CRange(), "%.13g"), (size_t)n);
  ROWCOL curRow = 0, curCol = 0;
  const BOOL hasCurrent = GetCurrentCell(curRow, curCol);
  for (ROWCOL r = 1; r < GetRowCount(); ++r) {
    if (IsPendingRowNew() && GetPendingRow() == r && hasCurrent && curRow == r) continue;
    const UINT key = GetRowKey(r);
    const INT_PTR i = key ? storyOf(key, r) : -1;
    if (i < 0) continue;  // no story of the tower: the row keeps its texts
    const ROWCOL cols[2] = {level1Col, level2Col};
    for (int j : {1, 0}) {  // the top first: the next row's top is this row's bottom
      const CString& text = m_levelTexts.Text(key, j, bounds[(size_t)(i + j)]);
      // Only the cells whose level moved are written (an edit refreshes its own rows).
      if (GetExpressionRowCol(r, cols[j]) == text && IsNumericRowCol(r, cols[j])) continue;
      SetValueRange(CGXRange(r, cols[j]), (LPCTSTR)text);
      SetNumericRowCol(r, cols[j], TRUE);
    }
  }
}
