// The story table of the plan and story dialog's story page: the stories of one tower, the
// top story first, with name, height, the computed bottom and top levels (Level1,
// Level2), standard floor by name, dead and live load and the transfer flag. Cells are
// edited in place, rows dragged into a new order; every change is one transaction of the
// story table and the rows follow through the replay of update records.
//
// Columns (rows in CCmdPlanStoryGrid.cpp; grid column = index + 1): 0 key (hidden), 1 Name,
// 2 Height, 3 Level1, 4 Level2 (computed, disabled), 5 Plan, 6 DL, 7 LL, 8 Transfer (check
// box), 9 bending stiffness factor (hidden, disabled), 10 Property (hidden, always "X").
// The base story's row (key 1) edits only Name, DL and LL.
//
// Rules:
// - Edit mode 1 (the story page's) requires Name, Height and Plan of a row.
// - Levels: the tower's start level plus the stored heights of the stories below (Level1)
//   and up to (Level2) each one, from one list of the tower (ComputeLevels, run by
//   AdjustAppendRowNo), written as summed ("%.13g" in current units).
// - A name of a standard floor another tower uses, typed or pasted, is refused
//   ("IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules"); a name no standard floor has
//   makes one when the row is saved or pasted (CCmdTowerStoryGrid).
// - A number is checked on the value a formula gives ("=0-5" like "-5"): a height or a
//   bending factor outside its field's range, or a text that is no number, gets the
//   column's one refusal (its title and what it accepts).
// - A row is saved over the stored story: fields the row does not show stay, and a real
//   whose cell the user did not edit keeps the stored value bit for bit.
// - Tower handling, Plan choices, row moves and the replay: CCmdTowerStoryGrid.
// - A selection of whole rows goes to the owner (OnGridSelChanged) with its count and
//   first key.
// - The owner may name, before a replay, the row whose record is selected (and told) when
//   the replay deletes every selected story (SelectInPlaceOfLost): it is selected within
//   the replay, so that it is what the transaction left selected (CCmdHeldChoice), not a
//   choice of the user's; a cell or row edit in progress keeps the cursor.
#pragma once
#include "levels/CCmdLevelTexts.h"
#include "levels/CCmdTowerStoryGrid.h"
#include "levels/ICmdPlanStoryGridOwner.h"

class CCmdPlanStoryGrid : public CCmdTowerStoryGrid {
 public:
  enum {
    COL_KEY = 0, COL_NAME, COL_HEIGHT, COL_LEVEL1, COL_LEVEL2, COL_PLAN, COL_DL, COL_LL, COL_TRANSFER,
    COL_BEND, COL_PROPERTY, COL_COUNT
  };

  explicit CCmdPlanStoryGrid(ICmdPlanStoryGridOwner* pOwner);

  void Initialize() override;

  // ---- fields ---------------------------------------------------------------------------
  void FieldToText(int index, const T_STOR_D& rec, CString& text) override;

  // ---- hooks ------------------------------------------------------------------------------
  void FillRowFromStrings(ROWCOL nRow, CStringArray& strings) override;
  void AdjustAppendRowNo() override;
  void OnChangedSelectionPublic(const UINT* keys, int count) override;
  // For the next replay: the row (0: none) selected in place of a selection it deletes.
  void SelectInPlaceOfLost(ROWCOL row) { m_nPlaceOfLost = row; }

  // Writes the levels into the Level1 and Level2 columns (grid columns).
  void ComputeLevels(ROWCOL level1Col, ROWCOL level2Col);

 protected:
  void OnRowWritten(ROWCOL row, UINT key, const T_STOR_D& rec) override;
  void ApplyReplay() override;
  std::vector<ROWCOL> LevelColumns() const override {
    return {GetColumnNoFor(COL_LEVEL1), GetColumnNoFor(COL_LEVEL2)};
  }

 private:
  ICmdPlanStoryGridOwner* m_pPageOwner = nullptr;
  CCmdLevelTexts m_levelTexts;  // the Level1 and Level2 texts by story
  ROWCOL m_nPlaceOfLost = 0;
};
