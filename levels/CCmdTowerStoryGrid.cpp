// CCmdTowerStoryGrid: the shown tower, layout, standard-floor choices, row moves and the
// replay shared by the story grids of one tower.
#include "levels/CCmdTowerStoryGrid.h"

#include <cmath>
#include <tuple>
#include <utility>
#include "common/CmdModel.h"
#include "common/CmdRuleText.h"
#include "common/CmdText.h"
#include "levels/CCmdLevelGridSetup.h"

namespace {
// These warning text keys are shared by the height, load and factor rules below.
constexpr const char* kNotNumber = "IDS_WG_CMD__ADDD__Character_exists_in_double_value";
constexpr const char* kBadFormula = "IDS_WG_CMD__ADDD__Invalid_formula_";
constexpr const char* kTooBig = "IDS_WG_CMD__ADDD__Value_is_too_big_";
}  // namespace

// Heights have their own message for a value below the field's bound, and no message is set for
// one above it.
const CCmdFieldSays CCmdTowerStoryGrid::kHeightSays = {
    .messages = {.notNumber = kNotNumber,
                 .badFormula = kBadFormula,
                 .below = "IDS_WG_CMD__ADDD__Height_can_t_be_negative_",
                 .tooBig = kTooBig}};
// A load past the loads' bound (DB_CRange::Load) is too big, as one past a real's is; an
// empty cell reads as 0.
const CCmdFieldSays CCmdTowerStoryGrid::kLoadSays = {
    .messages =
        {.notNumber = kNotNumber, .badFormula = kBadFormula, .below = kTooBig, .above = kTooBig, .tooBig = kTooBig},
    .policy = {.emptyReadsAs = 0.0}};
// Factors set no below or above message and no reading for an empty cell.
const CCmdFieldSays CCmdTowerStoryGrid::kFactorSays = {
    .messages = {.notNumber = kNotNumber, .badFormula = kBadFormula, .tooBig = kTooBig}};

// The standard-floor table is taken from the model once, and the plan steps below test m_pPlan
// before they use it.
CCmdTowerStoryGrid::CCmdTowerStoryGrid(void* pOwner, int nPlanIndex, int nEditMode, BOOL bMaterials)
    : CCmdRecordGrid<CClassStor>(pOwner), m_nPlanIndex(nPlanIndex), m_nEditMode(nEditMode), m_bMaterials(bMaterials) {
  m_pPlan = CmdModelTable<CClassPlan>();
}

// Outside edit mode 1 the required fields are cleared, and only edit mode 1 gets the append row.
// Every column but column info 1 is right-aligned.
void CCmdTowerStoryGrid::BeginInitialize() {
  if (m_nEditMode != 1) m_required.clear();
  CmdSetupLevelGrid(*this, GetColumnWidths());
  if (m_nEditMode == 1) EnableAppendRow(TRUE);
  for (int i = 0; i < GetColInfoCount(); ++i)
    if (i != 1) SetStyleRange(CGXRange().SetCols(GetColumnNoFor(i)), CGXStyle().SetHorizontalAlignment(GX_HA_RIGHT));
}

void CCmdTowerStoryGrid::EndInitialize() { DisableFixedColumns(); }

// A parked row edit (m_towerEdit) belongs to one tower, so showing another tower forgets it.
void CCmdTowerStoryGrid::ShowTower(UINT towerKey) {
  if (towerKey != m_nTower) m_towerEdit = TowerEdit();
  ShowTowerRows(towerKey);
}

// Switching towers parks a row still being typed for the tower left and brings back one parked for
// the tower shown. Example: a row typed in tower 2, then tower 3 shown, then tower 2 again. The
// first switch parks {2, edit}; the second finds back.tower == 2 and puts the edit back, because
// ShowTowerRows left nothing pending.
void CCmdTowerStoryGrid::FollowToTower(UINT towerKey) {
  if (towerKey == m_nTower) return ShowTowerRows(towerKey);
  CCmdDrawLock lock(*this);
  const TowerEdit back = m_towerEdit.tower == towerKey ? m_towerEdit : TowerEdit();
  if (IsRowEditPending()) m_towerEdit = TowerEdit{m_nTower, KeepEdit()};
  else if (back.tower) m_towerEdit = TowerEdit();
  ShowTowerRows(towerKey);
  if (back.tower && !IsRowEditPending()) PutEditBack(back.edit);
}

void CCmdTowerStoryGrid::ShowTowerRows(UINT towerKey) {
  CCmdDrawLock lock(*this);
  // A row typed for another tower is not carried over to this one.
  if (towerKey != m_nTower) DropEdit();
  // m_nTower is set before FillChoices, which uses this key to leave out the standard floors of
  // the other towers.
  m_nTower = towerKey;
  FillChoices();
  // Tower key 1 is the main tower, and MoveRows never drops rows onto its last row.
  m_bMainTower = towerKey == 1;
  m_bIndexValid = FALSE;
  CUIntArray keys;
  // Rows run top story first, and the reverse index is rebuilt on its next use.
  if (m_pTable) m_pTable->GetKeyListReverse(keys, towerKey);
  MakeItemEx(keys.GetData(), (int)keys.GetSize(), 0);
  AdjustAppendRowNo();
}

void CCmdTowerStoryGrid::FillChoices() { FillPlanChoices(GetColumnNoFor(m_nPlanIndex)); }

// ---- fields and rows ------------------------------------------------------------------------

void CCmdTowerStoryGrid::FieldToText(int index, const T_STOR_D& rec, CString& text) {
  // The plan column shows the standard floor's name. It stays empty for key 0 or for a key the
  // plan table cannot read.
  if (index != m_nPlanIndex) return CCmdRecordGrid::FieldToText(index, rec, text);
  T_PLAN_D plan;
  text = m_pPlan && rec.planKey && m_pPlan->Get(rec.planKey, plan) ? plan.name : CString();
}

void CCmdTowerStoryGrid::TextToField(int index, const CString& text, T_STOR_D& rec) {
  // Every converted row gets the shown tower, whatever column is being converted.
  rec.mdulKey = m_nTower;
  if (index != m_nPlanIndex) return CCmdRecordGrid::TextToField(index, text, rec);
  rec.planKey = m_pPlan ? m_pPlan->GetKey(text) : 0;
  // A pasted name no standard floor has makes the floor, as a typed one does: within the
  // paste's transaction (CCmdRecordGrid::OnPasteFromClipboard), both or neither.
  if (rec.planKey || !GetPastedRow() || text.IsEmpty() || !m_pPlan) return;
  // Only a pasted, non-empty name that no floor has reaches this point. A refused add leaves
  // planKey 0 and sets m_bPlanRefused, which makes the next AddRecords or ModifyRecords return 0.
  CCmdWrite write = Write();
  rec.planKey = MakePlan(write, text);
  if (!rec.planKey) m_bPlanRefused = TRUE;
}

UINT CCmdTowerStoryGrid::MakePlan(CCmdWrite& write, const CString& name) {
  T_PLAN_D plan;
  plan.Initialize();
  plan.name = name;
  // The key is looked up by name after the add, and is 0 when the add fails.
  return write.Add(m_pPlan, plan) ? m_pPlan->GetKey(name) : 0;
}

int CCmdTowerStoryGrid::ValidateField(LPCTSTR text, int index) {
  if (!CCmdRecordGrid::ValidateField(text, index)) return 0;
  if (index != m_nPlanIndex || !m_pPlan || !m_pTable) return 1;
  // The table's rule: a standard floor serves the stories of one tower (a story that stands
  // on one already, a model saved so, keeps it).
  const ROWCOL row = GetPastedRow() ? GetPastedRow() : GetPendingRow();
  // The rule is judged on the stored record of the pasted row, or else of the pending row. A row
  // with no key, or with a key not of the shown tower, is judged as a new story (key 0) of the
  // shown tower.
  T_STOR_D rec;
  UINT key = row ? GetRowKey(row) : 0;
  if (!key || !GetStored(key, rec)) {
    key = 0;
    rec.Initialize();
    rec.mdulKey = m_nTower;
  }
  // A name no floor has gives plan key 0.
  rec.planKey = m_pPlan->GetKey(text);
  const DB_CRuleBreach why = m_pTable->GetRuleBreach(key, key, rec);
  if (!why.IsSet()) return 1;
  SetWarningText(CmdRuleText(why));
  return 0;
}

UINT CCmdTowerStoryGrid::GetKeyByName(const CString& name) { return m_pTable ? m_pTable->GetKey(name, m_nTower) : 0; }

// ---- writes ---------------------------------------------------------------------------------

BOOL CCmdTowerStoryGrid::GetStored(UINT key, T_STOR_D& stored) {
  // A record of another tower counts as not stored here.
  return m_pTable && m_pTable->Get(key, stored) && stored.mdulKey == m_nTower;
}

T_STOR_D CCmdTowerStoryGrid::RecordToWrite(UINT key, const T_STOR_D& rec) {
  T_STOR_D stored;
  // A key not stored in the shown tower is written as the row gives it. Otherwise reserved and
  // masterStory keep their stored values over the row's.
  if (!GetStored(key, stored)) return rec;
  T_STOR_D r = rec;
  r.reserved = stored.reserved;
  r.masterStory = stored.masterStory;
  return r;
}

BOOL CCmdTowerStoryGrid::TableModify(const CUIntArray& keys, const CArray<T_STOR_D>& recs) {
  // Keys and records pair by index, so unequal counts write nothing.
  if (!m_pTable || keys.GetSize() != recs.GetSize()) return FALSE;
  CArray<T_STOR_D> kept;
  for (INT_PTR i = 0; i < recs.GetSize(); ++i) kept.Add(RecordToWrite(keys[i], recs[i]));
  // Each record passes through RecordToWrite first, and m_bMaterials chooses Modify2 over Modify1.
  return m_bMaterials ? Write().Modify2(m_pTable, keys, kept) : Write().Modify1(m_pTable, keys, kept);
}

int CCmdTowerStoryGrid::ModifyRecord(ROWCOL row) {
  if (!CanSaveData() || !m_pTable) return 0;
  UINT key = 0;
  T_STOR_D rec;
  // A modification needs a row key, while AddRecord below accepts a row without one.
  if (!RowToRecord(row, key, rec) || !key) return 0;
  return WriteWithPlan(row, rec, [&] { return WriteRecord(key, rec); });
}

int CCmdTowerStoryGrid::AddRecord(ROWCOL row) {
  if (!CanSaveData() || !m_pTable) return 0;
  UINT key = 0;
  T_STOR_D rec;
  if (!RowToRecord(row, key, rec)) return 0;
  return WriteWithPlan(row, rec, [&] { return Write().Add(m_pTable, rec); });
}

BOOL CCmdTowerStoryGrid::WriteWithPlan(ROWCOL row, T_STOR_D& rec, const std::function<BOOL()>& write) {
  const CString planText = GetValueRowCol(row, GetColumnNoFor(m_nPlanIndex));
  // A new floor is needed only when the record has no plan key, the cell shows a name, and no
  // floor has that name.
  const BOOL newPlan = rec.planKey == 0 && !planText.IsEmpty() && m_pPlan && m_pPlan->GetKey(planText) == 0;
  if (!newPlan) return write();
  // The new standard floor and the story's write are one transaction.
  CCmdWrite group = Write();
  // If the transaction cannot begin, nothing is written, neither floor nor story.
  if (!group.Begin(m_pTable->GetDB())) return 0;
  rec.planKey = MakePlan(group, planText);
  // A floor that cannot be made stops the story's write, and Commit runs only after both writes
  // succeed.
  return rec.planKey && write() && group.Commit();
}

int CCmdTowerStoryGrid::AddRecords(CPtrArray& keys, CPtrArray& records) {
  // std::exchange clears the flag as it reads it, so only the one batch after a refused floor is
  // dropped.
  if (std::exchange(m_bPlanRefused, FALSE)) return 0;  // told when refused
  return CCmdRecordGrid::AddRecords(keys, records);
}

int CCmdTowerStoryGrid::ModifyRecords(CStringArray& keyTexts, CPtrArray& keys, CPtrArray& records) {
  if (std::exchange(m_bPlanRefused, FALSE)) return 0;
  return CCmdRecordGrid::ModifyRecords(keyTexts, keys, records);
}

int CCmdTowerStoryGrid::GetRecordCount() {
  // The count comes from the table's list on each call, not from the rows.
  if (!m_pTable) return 0;
  CUIntArray keys;
  m_pTable->GetKeyListReverse(keys, m_nTower);
  return (int)keys.GetSize();
}

void CCmdTowerStoryGrid::FillAllRows(int, CUIntArray&) {
  if (!m_pTable) return;
  CUIntArray keys;
  m_pTable->GetKeyListReverse(keys, m_nTower);
  T_STOR_D rec;
  ROWCOL row = 1;
  // Rows start at 1 with the top story. A key that cannot be read leaves no empty row, so the
  // stories after it move up one row.
  for (UINT k : keys)
    if (m_pTable->Get(k, rec)) RecordToRow(row++, k, rec);
}

BOOL CCmdTowerStoryGrid::LevelsNeedPass() const {
  // A level pass is needed after rows were written, while a new row is pending, when there is no
  // table, or once the table's level stamp differs from the one LevelsPassed kept.
  return m_bLevelRowsWritten || IsPendingRowNew() || !m_pTable || m_pTable->GetLevelsStamp() != m_nLevelsStamp;
}

void CCmdTowerStoryGrid::LevelsPassed() {
  m_bLevelRowsWritten = FALSE;
  m_nLevelsStamp = m_pTable ? m_pTable->GetLevelsStamp() : 0;
}

void CCmdTowerStoryGrid::OnRowWritten(ROWCOL, UINT, const T_STOR_D&) { m_bLevelRowsWritten = TRUE; }

BOOL CCmdTowerStoryGrid::PartialLevelsPass(BOOL textsKept) const {
  // A partial pass is allowed only when the texts were kept, the tower lists the same stories as
  // the read before, and no new row is pending.
  return textsKept && m_towerLevels.SameStories() && !IsPendingRowNew();
}

ROWCOL CCmdTowerStoryGrid::RowOfTowerStory(INT_PTR i) {
  const UINT key = m_towerLevels.Key(i);
  // Row r shows story Count() - r, so with 4 stories index 0 (the bottom) is row 4. The last grid
  // row never counts, and a story found in no row gives 0.
  const ROWCOL row = (ROWCOL)(m_towerLevels.Count() - i);
  if (row < GetRowCount() && GetRowKey(row) == key) return row;
  const int found = FindRowByKey(key);
  return found > 0 && (ROWCOL)found < GetRowCount() ? (ROWCOL)found : 0;
}

// ---- standard floors ------------------------------------------------------------------------

std::unordered_set<UINT> CCmdTowerStoryGrid::PlansOfOtherTowers(const CClassStor& stor, UINT tower) {
  // Every story of the model is scanned, and a floor used by any other tower is excluded for this
  // one.
  std::unordered_set<UINT> used(101);
  POSITION pos = stor.DB_GetStart();
  UINT key = 0;
  T_STOR_D rec;
  while (stor.GetNextData(pos, key, rec))
    if (rec.mdulKey != tower && rec.planKey) used.insert(rec.planKey);
  return used;
}

int CCmdTowerStoryGrid::PlanMayServeTower(const CClassStor* stor, UINT tower, UINT planKey, int bShowMessage) {
  // No table, or floor key 0, is always allowed.
  if (!stor || !planKey) return 1;
  // A new story of the tower on that floor, as the table's rule judges it.
  T_STOR_D probe;
  probe.Initialize();
  probe.mdulKey = tower;
  probe.planKey = planKey;
  const DB_CRuleBreach why = stor->GetRuleBreach(0, 0, probe);
  if (!why.IsSet()) return 1;
  // The message box shows only when bShowMessage is nonzero, and the answer is 0 either way.
  if (bShowMessage) AfxMessageBox(CmdRuleText(why));
  return 0;
}

void CCmdTowerStoryGrid::GetPlanKeysForTower(CUIntArray& keys) {
  keys.RemoveAll();
  if (!m_pPlan || !m_pTable) return;
  // The floors offered are the plan table's key list minus those of other towers, kept in the
  // list's order. With no table, none are offered.
  const std::unordered_set<UINT> usedElsewhere = PlansOfOtherTowers(*m_pTable, m_nTower);
  CUIntArray all;
  m_pPlan->GetKeyList(all);
  for (UINT k : all)
    if (!usedElsewhere.count(k)) keys.Add(k);
}

void CCmdTowerStoryGrid::FillPlanChoices(ROWCOL planCol) {
  CUIntArray keys;
  GetPlanKeysForTower(keys);
  CString choices, first;
  T_PLAN_D plan;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    // Floor 1 is offered only with m_bOfferPlanOne, and a floor the table cannot read is skipped.
    // Each name ends with a newline.
    if ((keys[i] == 1 && !m_bOfferPlanOne) || !m_pPlan->Get(keys[i], plan)) continue;
    if (i == 0) first = plan.name;
    choices += plan.name;
    choices += "\n";
  }
  // A planCol of 0 changes no style but still sets the column's default.
  if (planCol)
    SetStyleRange(CGXRange().SetCols(planCol), CGXStyle().SetControl(GX_IDS_CTRL_EDIT).SetChoiceList(choices).SetValue(""));
  GetDefaultValues()[m_nPlanIndex - 1] = first;
}

// ---- row moves -------------------------------------------------------------------------------

BOOL CCmdTowerStoryGrid::MoveRows(ROWCOL first, ROWCOL last, ROWCOL target, UINT) {
  if (RefuseMoveWhileEditing() || !m_pTable) return FALSE;
  const ROWCOL count = GetRowCount();  // the append row included
  // A drop past the end lands on the last row.
  if (target == count + 1) target = count;
  // In the main tower the last row stands below the base story: nothing goes there.
  if (m_bMainTower && target == count && count > 1) target = count - 1;
  // A target inside the block, or on the row just below it, leaves the order unchanged.
  if (target >= first && target <= last + 1) return FALSE;
  CUIntArray selected;
  GetSelectedRows(selected);
  // Only a block that matches the selection exactly is moved.
  if (selected.GetSize() != (INT_PTR)(last - first + 1) || selected[0] != first ||
      selected[selected.GetUpperBound()] != last)
    return FALSE;
  const UINT targetKey = GetRowKey(target);
  int position = 0;
  // The block goes to the sequence place after the target's story, so a target of sequence 5 gives
  // position 6. A target row with no key, or one out of the sequence, uses the place after the
  // base's top story instead.
  if (targetKey && m_pTable->GetSeq(targetKey) != -1) position = m_pTable->GetSeq(targetKey) + 1;
  else position = m_pTable->GetSeq(m_pTable->GetBaseTopStorKey()) + 1;
  CUIntArray keys;
  // Keys are gathered from the bottom row up, in the sequence's order, and rows with no key are
  // skipped. r >= 1 keeps the unsigned row from wrapping when first is 0.
  for (ROWCOL r = last; r >= first && r >= 1; --r)
    if (UINT k = GetRowKey(r)) keys.Add(k);
  // The base story stays the lowest: dragging its row would put stories below it.
  for (UINT k : keys)
    if (m_pTable->IsBaseStor(k)) return FALSE;
  // IsMovingRows stays set across the write, so if ApplyReplay runs within it, it shows the whole
  // tower again.
  SetMovingRows(TRUE);
  Write(CCmdWrite::Box()).ChangeSeq(m_pTable, keys, position);
  SetMovingRows(FALSE);
  return FALSE;
}

// ---- the replay ----------------------------------------------------------------------------

int CCmdTowerStoryGrid::ReverseIndex(UINT key) {
  // The map from key to top-first index is built from the tower's list on its first use after
  // ShowTowerRows or ApplyReplay cleared m_bIndexValid.
  if (!m_bIndexValid) {
    m_reverseIndex.clear();
    CUIntArray keys;
    if (m_pTable) m_pTable->GetKeyListReverse(keys, m_nTower);
    m_reverseIndex.reserve((size_t)keys.GetSize());
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) m_reverseIndex[keys[i]] = (int)i;
    m_bIndexValid = TRUE;
  }
  auto it = m_reverseIndex.find(key);
  return it == m_reverseIndex.end() ? -1 : it->second;
}

int CCmdTowerStoryGrid::RowForNewKey(UINT key, const T_STOR_D&) {
  int index = ReverseIndex(key);
  // Rows start at 1, so index 0 (the top story) goes to row 1. A key not in the tower goes to the
  // row count.
  return index < 0 ? (int)GetRowCount() : index + 1;
}

// The rows run top-down, the table's sequence bottom-up. Rows a transaction did not modify
// keep their order, so a modified row whose neighbours stand on either side of it in the
// sequence leaves every row in its place: O(log n) a row, no read of the tower's list.
BOOL CCmdTowerStoryGrid::RowIsInPlace(ROWCOL row, UINT key) {
  // This flag is set only while RewriteInPlace applies a batch whose replay moved no levels.
  if (m_bRowsInPlace) return TRUE;
  const int seq = m_pTable ? m_pTable->GetSeq(key) : 0;
  // A key with no sequence place (0 or -1) is never in place.
  if (seq <= 0) return FALSE;
  const UINT above = row > 1 ? GetRowKey(row - 1) : 0, below = GetRowKey(row + 1);
  // Example: with the row above at sequence 7, this row at 5 and the row below at 3, the row is in
  // place. A missing neighbour passes its side.
  return (!above || m_pTable->GetSeq(above) > seq) && (!below || m_pTable->GetSeq(below) < seq);
}

BOOL CCmdTowerStoryGrid::KeepsLevels(UINT key, const T_STOR_D& rec, UINT oldKey, const T_STOR_D& before) {
  // A new key, another tower or another height means the levels move.
  if (key != oldKey || rec.mdulKey != before.mdulKey || !(rec.height == before.height)) return FALSE;
  // A move replays as a modification whose record stays as it was: some field must differ.
  auto fields = [](const T_STOR_D& s) {
    return std::tie(s.key, s.name, s.planKey, s.reserved, s.masterStory, s.bendFactor, s.deadLoad, s.liveLoad,
                    s.singleMatl, s.allMatlKey, s.colmMatlKey, s.beamMatlKey, s.wallMatlKey, s.subBeamMatlKey,
                    s.braceMatlKey, s.slabMatlKey, s.transfer, s.steelMatlKey, s.srcColmMatlKey, s.srcBeamMatlKey);
  };
  // Identical records mean a row move, which may shift levels. Any differing field means the
  // levels are kept.
  return fields(rec) != fields(before);
}

void CCmdTowerStoryGrid::ReplayAdd(UINT key, const T_STOR_D& rec) {
  // An add to any tower counts as moving levels and changing which floors are free, but only the
  // shown tower's rows are queued.
  m_replay.heightsOnly = FALSE;
  m_replay.moved = TRUE;
  m_replay.stories = TRUE;
  if (rec.mdulKey != m_nTower) return;
  m_replay.changed = TRUE;
  // A story added with a height of zero (within 1e-9) also sets a full refill.
  if (std::fabs(rec.height) < 1e-9) m_replay.refill = TRUE;
  QueueAdd(key, rec);
}

void CCmdTowerStoryGrid::ReplayDel(UINT key, const T_STOR_D& rec) {
  m_replay.heightsOnly = FALSE;
  m_replay.moved = TRUE;
  m_replay.stories = TRUE;
  if (rec.mdulKey != m_nTower) return;
  m_replay.changed = TRUE;
  QueueDel(key);
}

void CCmdTowerStoryGrid::ReplayModify(UINT key, const T_STOR_D& rec, UINT oldKey, const T_STOR_D& before) {
  m_replay.changed = TRUE;
  // Any tower's: a tower stands on a story of another.
  if (!KeepsLevels(key, rec, oldKey, before)) {
    m_replay.moved = TRUE;
    // The shown tower's story, in its place, its height alone moving levels (a move
    // replays with the record unchanged).
    if (key == oldKey && rec.mdulKey == m_nTower && before.mdulKey == m_nTower && !(rec.height == before.height))
      m_replay.heights.push_back(key);
    else
      m_replay.heightsOnly = FALSE;
  }
  // For a story that was in another tower, moving into the shown tower reshows it all. Staying
  // elsewhere with a new floor changes which floors are free.
  if (before.mdulKey != m_nTower) {
    if (rec.mdulKey == m_nTower) m_replay.refill = TRUE;
    else if (rec.planKey != before.planKey) m_replay.stories = TRUE;  // the choices
    return;
  }
  // A story leaving the shown tower reshows it. One that stays is queued, and its key is listed so
  // that RewriteInPlace keeps its level cells.
  if (rec.mdulKey != m_nTower) {
    m_replay.refill = TRUE;
  } else {
    QueueModify(key, rec, oldKey);
    m_replay.rewritten.push_back(key);
  }
}

void CCmdTowerStoryGrid::ReplayOther(int code, UINT) {
  // A tower's entry may move where the shown tower starts.
  m_replay.heightsOnly = FALSE;
  // An entry in CClassPlan's range of plan codes reshows the tower, because floor names fill a
  // column and its choices.
  if (code >= CClassPlan::UR_PLAN_ADD && code <= CClassPlan::UR_PLAN_MFS) m_replay.refill = TRUE;
}

void CCmdTowerStoryGrid::ReadTowerLevels() {
  BOOL read = FALSE;
  // A partial read needs heights known from the last read, at least one changed height, and a
  // level stamp unchanged since ApplyReplay kept it. A changed key with no row gives index -1,
  // which makes ReadFrom fail.
  if (m_bHeightsKnown && !m_heightsChanged.empty() && m_pTable && m_pTable->GetLevelsStamp() == m_nHeightsStamp) {
    std::vector<INT_PTR> changed;
    for (UINT key : m_heightsChanged) {
      const int row = FindRowByKey(key);
      changed.push_back(row > 0 ? m_towerLevels.IndexOf(key, (ROWCOL)row) : -1);
    }
    read = m_towerLevels.ReadFrom(*m_pTable, m_nTower, changed);
  }
  // Otherwise the whole tower is read.
  if (!read && m_pTable) m_towerLevels.Read(*m_pTable, m_nTower);
  m_heightsChanged.clear();
  // Heights count as known only after a read of the shown tower, and never for tower 0.
  m_bHeightsKnown = m_towerLevels.Tower() == m_nTower && m_nTower != 0;
}

void CCmdTowerStoryGrid::ApplyReplay() {
  // The flags are taken and reset first, so flags raised by the calls below start from empty.
  const ReplayFlags r = m_replay;
  m_replay = ReplayFlags();
  // Only a height-only replay keeps partial reading, and its keys are added to those waiting for
  // ReadTowerLevels.
  if (r.refill || r.levels || r.stories || !r.heightsOnly) m_bHeightsKnown = FALSE;
  else m_heightsChanged.insert(m_heightsChanged.end(), r.heights.begin(), r.heights.end());
  m_nHeightsStamp = m_pTable ? m_pTable->GetLevelsStamp() : 0;
  m_bIndexValid = FALSE;  // the tower's list is read once, after the transaction
  // A row move or a refill shows the tower again. A replay that moved no levels rewrites rows in
  // place. Otherwise the queued batch is applied, and the tower is shown again if the batch
  // reports rows moved.
  if (IsMovingRows() || r.refill) {
    ShowTower(m_nTower);
  } else if (!r.moved && !r.levels) {
    RewriteInPlace(r.rewritten);
    if (r.stories) FillPlanChoices(GetColumnNoFor(m_nPlanIndex));
    if (r.changed) ShowSelected();
  } else if (r.changed || r.stories || r.levels) {
    const BOOL moved = ApplyBatch();
    if (r.stories) FillPlanChoices(GetColumnNoFor(m_nPlanIndex));
    if (r.changed) ShowSelected();
    if (moved) ShowTower(m_nTower);
    else AdjustAppendRowNo();
  }
  // PutParkedEditBack runs on every path, after the rows are settled.
  PutParkedEditBack();
  m_bIndexValid = FALSE;
}

void CCmdTowerStoryGrid::RewriteInPlace(const std::vector<UINT>& keys) {
  // Holds a level cell's text and numeric flag as shown before the batch.
  struct Kept {
    ROWCOL row, col;
    CString text;
    BOOL numeric;
  };
  std::vector<Kept> kept;
  const std::vector<ROWCOL> cols = LevelColumns();
  for (UINT key : keys) {
    const int row = FindRowByKey(key);
    if (row <= 0) continue;
    for (ROWCOL c : cols)
      kept.push_back({(ROWCOL)row, c, GetExpressionRowCol((ROWCOL)row, c), IsNumericRowCol((ROWCOL)row, c)});
  }
  // With m_bRowsInPlace set, RowIsInPlace answers TRUE without reading sequences.
  m_bRowsInPlace = TRUE;
  ApplyBatch();
  m_bRowsInPlace = FALSE;
  // Each rewritten row that was found gets back the level expressions and numeric flags it held
  // before the batch.
  for (const Kept& k : kept) {
    SetValueRange(CGXRange(k.row, k.col), (LPCTSTR)k.text);
    SetNumericRowCol(k.row, k.col, k.numeric);
  }
}
