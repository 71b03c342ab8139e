// What the record grids of one tower's stories share (the story table of the plan and story
// dialog's story page, CCmdPlanStoryGrid, and its story material table,
// CCmdPlanStoryGridMatl): the tower shown, the standard-floor choices, the edit mode and the
// common layout, row moves and the replay of update records. A grid names the index of its
// Plan column; index 0 is the key, index 1 the story name.
//
// Rules:
// - Rows are the stories of the shown tower, the top story first; a row read back belongs
//   to the shown tower (TextToField sets mdulKey), and a name is looked up within it.
// - Plan choices: the standard floors no story of another tower uses (key 1 included unless
//   the grid leaves it out, SetPlanOneOffered), by name in key-list order; a new row's Plan
//   text is the first of them (none when that is key 1 left out). The same rule decides
//   PlanMayServeTower: one standard floor serves the stories of one tower only.
// - A row is written over the stored story of its key (RecordToWrite: what the grid does
//   not show stays) with TR_Modify1, or TR_Modify2 in a material grid. No story is left
//   without its standard floor: saving a row (a new one too) whose Plan text names no
//   standard floor makes that standard floor, the new floor and the story's write one
//   grouped transaction (one undo; both or neither); a paste makes it within the paste's
//   transaction. A Plan text naming a standard floor a story of another tower uses is
//   refused, typed or pasted, but where the row's story stands on it already.
// - Edit mode (SetEditMode, before Initialize): 1 keeps the append row and the grid's
//   required columns; any other mode switches the append row off and requires nothing.
//   The insert key is off in both.
// - Drags move the whole selected rows above the target row's story in one TR_ChangeSeq
//   (never below the base story, never the base story itself); the grid never moves rows
//   itself; a drag while editing is refused ("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_").
// - Replay: stories of the shown tower incrementally (one key list of the tower per
//   transaction); a story added with no height, a story moved into or out of the tower, a
//   standard-floor entry or the grid's own move fills the grid again once; stories of
//   other towers change the Plan choices only (and what AdjustAppendRowNo derives).
// - A transaction that only modifies stories, none of them in height, tower or key (a
//   rename, loads, a standard floor, materials), moves no level and no row: it rewrites
//   the rows of its own stories, which keep their level texts (LevelColumns), and reads
//   neither the tower's list nor the levels. Anything else (an add, a delete, a height, a
//   move, which replays as a modification leaving the record as it was, the ground)
//   writes the levels of every row whose level moved.
// - Real columns tell what is wrong with a text as the story grids do: a bad formula
//   ("IDS_WG_CMD__ADDD__Invalid_formula_"), characters no number has, an empty text among
//   them ("IDS_WG_CMD__ADDD__Character_exists_in_double_value"), a number too big
//   ("IDS_WG_CMD__ADDD__Value_is_too_big_"); a height below 0
//   ("IDS_WG_CMD__ADDD__Height_can_t_be_negative_"; 0 is a height). An emptied load cell
//   reads as 0. A bending factor below 0, for which the grids have no word, gets its
//   column's one refusal. An empty required cell, a number's too, is its title and
//   "IDS_WG_CMD__ADDD___has_not_been_entered_".
#pragma once
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "common/CCmdRecordGrid.h"
#include "levels/CCmdTowerLevels.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"

class CCmdTowerStoryGrid : public CCmdRecordGrid<CClassStor> {
 public:
  // What the story grids say of their real columns (the rows of their column tables).
  static const CCmdFieldSays kHeightSays;
  static const CCmdFieldSays kLoadSays;
  static const CCmdFieldSays kFactorSays;

  // bMaterials: the grid writes the material fields (TR_Modify2), else the others.
  CCmdTowerStoryGrid(void* pOwner, int nPlanIndex, int nEditMode, BOOL bMaterials);

  void SetEditMode(int nMode) { m_nEditMode = nMode; }
  int GetEditMode() const { return m_nEditMode; }
  // Shows the stories of a tower, with the tower's choices (FillChoices). The user's own
  // move to another tower drops what was typed in the rows and forgets what waits.
  void ShowTower(UINT towerKey);
  // The same when a transaction takes the window to another tower (the tower shown went
  // with an undo): a row typed and not committed waits for the tower it was typed for (one
  // tower's at a time) and comes back when a transaction shows that tower again.
  void FollowToTower(UINT towerKey);
  UINT GetTowerKey() const { return m_nTower; }
  BOOL IsMainTower() const { return m_bMainTower; }

  // Plan by name; the other fields as their column rows say.
  void FieldToText(int index, const T_STOR_D& rec, CString& text) override;
  void TextToField(int index, const CString& text, T_STOR_D& rec) override;

  int ModifyRecord(ROWCOL nRow) override;
  int AddRecord(ROWCOL nRow) override;
  int AddRecords(CPtrArray& keys, CPtrArray& records) override;
  int ModifyRecords(CStringArray& keyTexts, CPtrArray& keys, CPtrArray& records) override;
  // The Plan column refuses a standard floor a story of another tower uses, by the story
  // table's rule (kRuleStoryPlanOneTower, told in the module's words for it: CmdRuleText),
  // but the one the row's story stands on already.
  int ValidateField(LPCTSTR text, int index) override;
  int GetRecordCount() override;
  void FillAllRows(int n, CUIntArray& colNos) override;
  BOOL MoveRows(ROWCOL nFromRow, ROWCOL nToRow, ROWCOL nDestRow, UINT flags = GX_UPDATENOW) override;

  // Rebuilds the Plan column's choices and default text for the shown tower.
  void FillPlanChoices(ROWCOL planCol);
  // The standard floors a story of the shown tower may use, in key-list order.
  void GetPlanKeysForTower(CUIntArray& keys);
  // The standard floors the stories of towers other than tower use (what the Plan column
  // offers leaves them out; the rule is the table's).
  static std::unordered_set<UINT> PlansOfOtherTowers(const CClassStor& stor, UINT tower);
  // 1 when the standard floor may serve a new story of the tower, by the story table's rule
  // (no story of another tower uses it; no standard floor, key 0, always may); else 0, after
  // the rule's words (CmdRuleText) when bShowMessage.
  static int PlanMayServeTower(const CClassStor* stor, UINT tower, UINT planKey, int bShowMessage);

 protected:
  // The layout every story grid starts with: the edit mode, the framework's setup, font 10
  // (weight 400), a header row 40 high, the columns' widths, every column right-aligned and
  // the Name column left-aligned. EndInitialize: disabled fixed columns, the valid cell,
  // the insert key off and, but in edit mode 1, the append row off.
  void BeginInitialize();
  void EndInitialize();
  // ShowTower's choice lists; the base rebuilds the Plan choices.
  virtual void FillChoices();
  // The grid columns holding computed levels (none in the base).
  virtual std::vector<ROWCOL> LevelColumns() const { return {}; }
  // A grid with level columns shows in a row's level cells the story's texts made at the
  // last pass over them (ComputeLevels), whatever wrote the row; a pass writes the cells
  // whose level moved since. It is needed only when a row was written since the last one
  // (OnRowWritten), a new row is pending, or what the levels stand on changed
  // (CClassStor::GetLevelsStamp): else it would write nothing, and is skipped.
  BOOL LevelsNeedPass() const;
  void LevelsPassed();
  // A pass reads the shown tower's levels into m_towerLevels; with the texts kept and the
  // same stories as the pass before, it writes the rows of the stories whose levels moved
  // only (PartialLevelsPass), else every row.
  BOOL PartialLevelsPass(BOOL textsKept) const;
  // The row showing story i of m_towerLevels; 0 when none does.
  ROWCOL RowOfTowerStory(INT_PTR i);
  // Reads the shown tower's levels into m_towerLevels for a pass: from the lowest story up
  // whose height alone the transactions replayed since the last read changed (the rows
  // follow every transaction, so nothing else moved), else the whole tower.
  void ReadTowerLevels();
  // A full pass: f (row, i) for every row but a new one being typed, i the row's story in
  // m_towerLevels or -1 when the row shows none of the tower.
  template <class F>
  void ForEachLevelRow(F&& f) {
    ROWCOL curRow = 0, curCol = 0;
    const BOOL hasCurrent = GetCurrentCell(curRow, curCol);
    for (ROWCOL r = 1; r < GetRowCount(); ++r) {
      if (IsPendingRowNew() && GetPendingRow() == r && hasCurrent && curRow == r) continue;
      const UINT key = GetRowKey(r);
      f(r, key ? m_towerLevels.IndexOf(key, r) : (INT_PTR)-1);
    }
  }
  CCmdTowerLevels m_towerLevels;
  // A grid that overrides it calls the base.
  void OnRowWritten(ROWCOL row, UINT key, const T_STOR_D& rec) override;
  UINT GetKeyByName(const CString& name) override;
  BOOL TellsEmptyNumberAsNotEntered() const override { return TRUE; }
  // The story grids' key (the material grid names its own).
  LPCTSTR GetFieldErrorKey() override { return "IDS_WG_CMD__ADDD___CCmdPlanStoryGrid__ValidateField__Erro"; }
  void SetPlanOneOffered(BOOL b) { m_bOfferPlanOne = b; }
  // The record a row writes over the story of key: the base keeps the stored story's fields
  // no story grid shows (reserved, masterStory), which a pasted row, read from its texts
  // alone, does not carry; a typed row carries them already (RowToRecord).
  virtual T_STOR_D RecordToWrite(UINT key, const T_STOR_D& rec);
  // The stored story of key in the shown tower; 0 when the tower has none.
  BOOL GetStored(UINT key, T_STOR_D& stored);
  BOOL TableModify(const CUIntArray& keys, const CArray<T_STOR_D>& recs) override;
  // What a replay met besides the rows: everything to fill again, or the levels only.
  void MarkRefill() { m_replay.refill = TRUE; }
  void MarkLevels() { m_replay.levels = TRUE; }

  int RowForNewKey(UINT key, const T_STOR_D& rec) override;
  BOOL RowIsInPlace(ROWCOL row, UINT key) override;
  void ReplayAdd(UINT key, const T_STOR_D& rec) override;
  void ReplayDel(UINT key, const T_STOR_D& rec) override;
  void ReplayModify(UINT key, const T_STOR_D& rec, UINT oldKey, const T_STOR_D& before) override;
  void ReplayOther(int code, UINT key) override;
  void ApplyReplay() override;

  CClassPlan* m_pPlan = nullptr;
  UINT m_nTower = 0;
  BOOL m_bMainTower = TRUE;

 private:
  // The 0-based place of a story in the shown tower's top-down list (-1: not listed),
  // from one list read per replay.
  int ReverseIndex(UINT key);
  // Whether a modification replayed as (key, rec) from (oldKey, before) leaves every
  // level and every story's place as it was.
  static BOOL KeepsLevels(UINT key, const T_STOR_D& rec, UINT oldKey, const T_STOR_D& before);
  // Applies a batch of such modifications: the rows rewritten in place, their level
  // texts kept.
  void RewriteInPlace(const std::vector<UINT>& keys);

  // The standard floor of that name added (through write); its key, 0 when refused (told).
  UINT MakePlan(CCmdWrite& write, const CString& name);
  // A row's story written (write) with the standard floor its Plan text names and no
  // floor has made first, both in one transaction (rec takes its key).
  BOOL WriteWithPlan(ROWCOL row, T_STOR_D& rec, const std::function<BOOL()>& write);

  // ShowTower's fill of the rows.
  void ShowTowerRows(UINT towerKey);

  struct TowerEdit {
    UINT tower = 0;  // 0: nothing waits
    KeptEdit edit;
  } m_towerEdit;  // a row typed for a tower a transaction took the grid away from
  int m_nPlanIndex;
  BOOL m_bPlanRefused = FALSE;  // a paste's new standard floor was refused (told)
  int m_nEditMode;
  BOOL m_bMaterials;
  BOOL m_bOfferPlanOne = TRUE;
  BOOL m_bIndexValid = FALSE;
  BOOL m_bRowsInPlace = FALSE;  // while RewriteInPlace applies its batch
  BOOL m_bLevelRowsWritten = TRUE;  // a row written since the last pass over the levels
  uint64_t m_nLevelsStamp = 0;      // what the levels stood on at that pass
  std::unordered_map<UINT, int> m_reverseIndex;
  struct ReplayFlags {
    BOOL stories = FALSE;  // a story added or deleted (any tower), or a floor moved between towers
    BOOL changed = FALSE;  // an entry of a story of the shown tower, or a modification
    BOOL refill = FALSE;
    BOOL levels = FALSE;   // what the levels stand on (the ground)
    BOOL moved = FALSE;    // a story added, deleted or modified in what levels or places stand on
    BOOL heightsOnly = TRUE;  // levels moved by height changes of the shown tower's stories alone
    std::vector<UINT> rewritten;  // the shown tower's stories modified
    std::vector<UINT> heights;    // those whose height changed
  };
  ReplayFlags m_replay;
  // The stories of the shown tower whose heights alone changed since the last read of the
  // levels; m_bHeightsKnown FALSE when something else may have moved them.
  std::vector<UINT> m_heightsChanged;
  BOOL m_bHeightsKnown = FALSE;
  uint64_t m_nHeightsStamp = 0;  // the levels stamp after the last transaction replayed
};
