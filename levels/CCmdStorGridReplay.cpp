// CCmdStorGrid: the levels and the replay's particulars.
#include "db/CClassGrnd.h"
#include "db/CClassMdul.h"
#include "levels/CCmdStorGrid.h"
#include "levels/CLevelOperUtil.h"
#include "ui/CCompFunc.h"

void CCmdStorGrid::AdjustAppendRowNo() {
  CCmdTowerStoryGrid::AdjustAppendRowNo();
  ComputeLevels(GetColumnNoFor(COL_LEVEL));
  if (GetRowCount() > 1) return;
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c)) return;
  if (c == GetColumnNoFor(COL_LEVEL) || (m_bMainTower && c == GetColumnNoFor(COL_TRANSFER))) SetRightValidCell(r, 0);
}

// A row shows the story's kept text (CCmdLevelTexts), written again only where the level
// moved; a row of no story of the tower shows the level last read, not kept by story.
void CCmdStorGrid::ComputeLevels(ROWCOL levelCol) {
  if (GetRowCount() <= 1 || !m_pTable || !levelCol || !LevelsNeedPass()) return;
  CCmdTowerLevels& levels = m_towerLevels;
  ReadTowerLevels();
  const CCmdNumberRule rule = CCmdNumberRule::Real(GetColUnitKind(COL_HEIGHT), DB_CRange(), "%.13g");
  const BOOL kept = m_levelTexts.Begin(rule, (size_t)levels.Count());
  auto shown = [](double level) {
    return CCompFunc::CompRealTol(level, 0.0, CLevelOperUtil::GetLevelTolerance()) == 0 ? 0.0 : level;
  };
  auto write = [&](ROWCOL r, const CString& text) {
    SetValueRange(CGXRange(r, levelCol), (LPCTSTR)text);
    SetNumericRowCol(r, levelCol, TRUE);
  };
  auto show = [&](ROWCOL r, INT_PTR i) {
    const UINT key = levels.Key(i);
    const double v = shown(levels.Top(i));
    if (m_levelTexts.Moved(key, 0, v)) write(r, m_levelTexts.Text(key, 0, v));
  };
  if (PartialLevelsPass(kept)) {
    levels.ForEachMoved([&](INT_PTR i) {
      if (const ROWCOL r = RowOfTowerStory(i)) show(r, i);
    });
  } else {
    double level = 0.0;
    ForEachLevelRow([&](ROWCOL r, INT_PTR i) {
      if (i >= 0) {
        level = levels.Top(i);
        show(r, i);
        return;
      }
      const CString text = rule.Show(shown(level));
      if (!(GetExpressionRowCol(r, levelCol) == text && IsNumericRowCol(r, levelCol))) write(r, text);
    });
  }
  LevelsPassed();
}

// ---- the replay's particulars ----------------------------------------------------------------

// A tower change fills the grid again; the ground moves the levels.
void CCmdStorGrid::ReplayOther(int code, UINT key) {
  if (code >= CClassMdul::UR_MDUL_ADD && code <= CClassMdul::UR_MDUL_MFS) MarkRefill();
  else if (code >= CClassGrnd::UR_GRND_ADD && code <= CClassGrnd::UR_GRND_MFS) MarkLevels();
  else CCmdTowerStoryGrid::ReplayOther(code, key);
}
