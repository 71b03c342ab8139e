// CCmdPlanStoryGrid: the levels.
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

// A row shows the story of its key in the tower's list; its cells show the story's kept
// texts (CCmdLevelTexts), written again only where a level moved.
void CCmdPlanStoryGrid::ComputeLevels(ROWCOL level1Col, ROWCOL level2Col) {
  if (GetRowCount() <= 1 || !m_pTable || !level1Col || !level2Col || !LevelsNeedPass()) return;
  CCmdTowerLevels& levels = m_towerLevels;
  ReadTowerLevels();
  const BOOL kept =
      m_levelTexts.Begin(CCmdNumberRule::Real(GetColUnitKind(COL_HEIGHT), DB_CRange(), "%.13g"), (size_t)levels.Count());
  auto show = [&](ROWCOL r, INT_PTR i) {
    const UINT key = levels.Key(i);
    const ROWCOL cols[2] = {level1Col, level2Col};
    for (int j : {1, 0}) {  // the top first: the next row's top is this row's bottom
      const double v = j ? levels.Top(i) : levels.Bottom(i);
      if (!m_levelTexts.Moved(key, j, v)) continue;
      SetValueRange(CGXRange(r, cols[j]), (LPCTSTR)m_levelTexts.Text(key, j, v));
      SetNumericRowCol(r, cols[j], TRUE);
    }
  };
  if (PartialLevelsPass(kept)) {
    levels.ForEachMoved([&](INT_PTR i) {
      if (const ROWCOL r = RowOfTowerStory(i)) show(r, i);
    });
  } else {
    ForEachLevelRow([&](ROWCOL r, INT_PTR i) {
      if (i >= 0) show(r, i);  // else no story of the tower: the row keeps its texts
    });
  }
  LevelsPassed();
}
