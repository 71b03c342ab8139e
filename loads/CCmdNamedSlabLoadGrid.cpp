/*
 * Edits named slab loads, each stored under the key of a slab name in the name table, so the Name
 * cell (a drop-down of slab names) decides the key a load is written under. Typed adds and edits,
 * pastes and replacements all end in WriteMoves. WriteMoves turns each pair of old and new keys
 * into a modify (same key), a delete (a key left behind) or an add (a new key), all in one
 * transaction. Before that, it refuses any key that is zero, repeated, or held by a load that is
 * not moving. The Name column has no field: FieldToText shows the name of the record's key, and a
 * rename in the name table reaches the rows through ReplayOther.
 */
#include "loads/CCmdNamedSlabLoadGrid.h"

#include <unordered_set>
#include "common/CCmdName.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"

namespace {
using G = CCmdNamedSlabLoadGrid;
// Name has no field, since its text comes from the record's key. The columns that edit record
// fields are DL, LL and description.
const CCmdGridColumn kColumns[G::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required, default, choices, says
    {"IDS_WG_CMD_LOAD_TYPE_GRID_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_Name", nullptr, TB_COL_TEXT, nullptr, 90, true, true, ""},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_DL", "DL", TB_COL_REAL, "%.3g", 110, true, true, "0.", nullptr, 0, &kLoadColumnSays},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_LL", "LL", TB_COL_REAL, "%.3g", 110, true, true, "0.", nullptr, 0, &kLoadColumnSays},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_Description", "description", TB_COL_TEXT, nullptr, 127, true, false, ""},
};
const char kAlreadyExists[] = "IDS_WG_CMD_LOAD_SL_WARNING_already_exists";
const char kNotSlabName[] = "IDS_WG_CMD_LOAD_SL_WARNING_not_slab_name";
}  // namespace

CCmdNamedSlabLoadGrid::CCmdNamedSlabLoadGrid()  {
  // With no name table, m_pName is null: the Name list is empty, no row shows a name, and every
  // name is refused.
  m_pName = CmdModelTable<CClassName>();
  SetColumns(kColumns, COL_COUNT);
}

// Does the base's setup and also sets the Name drop-down, all under one drawing lock.
void CCmdNamedSlabLoadGrid::Initialize() {
  CTBCommon::Initialize();
  CCmdDrawLock lock(*this);
  LayOutColumns();
  RefreshNameChoices();
}

CString CCmdNamedSlabLoadGrid::GetNameChoices() const {
  CString choices;
  if (!m_pName) return choices;
  CUIntArray keys;
  // Only names of TYPE_SLAB are listed, each followed by "\n"; a key whose name cannot be read is
  // skipped.
  m_pName->GetKeyListOfType(CClassName::TYPE_SLAB, keys);
  T_NAME_D name;
  for (UINT k : keys)
    if (m_pName->Get(k, name)) choices += name.name + "\n";
  return choices;
}

void CCmdNamedSlabLoadGrid::RefreshNameChoices() {
  CCmdDrawLock lock(*this);
  // The style is set on the whole column rather than row by row.
  SetStyleRange(CGXRange().SetCols(GetColumnNoFor(COL_NAME)),
                CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(GetNameChoices()));
}

// A new row starts with an empty name: its key comes from the name chosen.
int CCmdNamedSlabLoadGrid::OnInsertEmptyRecord(ROWCOL row) { return CTBCommon::OnInsertEmptyRecord(row); }

void CCmdNamedSlabLoadGrid::FieldToText(int index, const T_NSBL_D& rec, CString& text) {
  // Every column except Name goes through the base's field mapping.
  if (index != COL_NAME) return CCmdRecordGrid::FieldToText(index, rec, text);
  T_NAME_D name;
  // The load's key is also its slab name's key, so a key with no name record shows an empty name.
  text = m_pName && m_pName->Get(rec.key, name) ? name.name : CString();
}

UINT CCmdNamedSlabLoadGrid::SlabKey(const CString& name) const {
  // Blanks around the name are trimmed. An empty name, or one that is not a slab name, gives 0,
  // which WriteMoves refuses as a key.
  const CString trimmed = CCmdName::Trim(name);
  return m_pName && !trimmed.IsEmpty() ? m_pName->GetKey(trimmed, CClassName::TYPE_SLAB) : 0;
}

UINT CCmdNamedSlabLoadGrid::KeyOfName(const CString& name) {
  const UINT key = SlabKey(name);
  // The warning is set here, so callers only need to return 0.
  if (!key) SetWarningText(CmdText(kNotSlabName));
  return key;
}

// A new row shows the key of the name chosen for it at once.
void CCmdNamedSlabLoadGrid::OnModifyCell(ROWCOL row, ROWCOL col) {
  CCmdRecordGrid::OnModifyCell(row, col);
  // Only the Name cell of a new row still being typed is handled here; a stored row keeps its ID
  // until it is saved.
  if (col != GetColumnNoFor(COL_NAME) || !IsPendingRowNew() || GetPendingRow() != row) return;
  CString id;
  // For example, choosing a name whose key is 7 shows "7". An unknown name clears the ID cell so
  // that no earlier key lingers.
  if (UINT key = SlabKey(GetValueRowCol(row, col))) id.Format("%u", key);
  SetValueRange(CGXRange(row, GetColumnNoFor(COL_ID)), (LPCTSTR)id);
}

int CCmdNamedSlabLoadGrid::WriteMoves(const CUIntArray& oldKeys, const CUIntArray& newKeys,
                                      const CArray<T_NSBL_D>& recs) {
  // The three lists are parallel: entry i moves recs[i] from oldKeys[i] (0 for a new load) to
  // newKeys[i]. If the sizes differ, nothing is written.
  if (!m_pTable || oldKeys.GetSize() != newKeys.GetSize() || newKeys.GetSize() != recs.GetSize()) return 0;
  std::unordered_set<UINT> vacated;
  for (INT_PTR i = 0; i < oldKeys.GetSize(); ++i)
    if (oldKeys[i] && oldKeys[i] != newKeys[i]) vacated.insert(oldKeys[i]);
  // A load stays under a name unless its own row moves it away; two rows never share one.
  std::unordered_set<UINT> taken;
  for (INT_PTR i = 0; i < newKeys.GetSize(); ++i) {
    const UINT k = newKeys[i];
    // For example, rows swapping keys 3 and 5 vacate both keys, so neither counts as held. The
    // write then deletes 3 and 5 and adds both loads under their new keys.
    const bool holds = m_pTable->Exist(k) && k != oldKeys[i] && !vacated.count(k);
    // A zero key, a key another load keeps, or a key that two entries want refuses the whole list
    // with the already-exists warning.
    if (!k || holds || !taken.insert(k).second) {
      SetWarningText(CmdText(kAlreadyExists));
      return 0;
    }
  }
  CUIntArray modKeys, addKeys, delKeys;
  CArray<T_NSBL_D> modRecs, addRecs;
  for (INT_PTR i = 0; i < newKeys.GetSize(); ++i) {
    T_NSBL_D r = recs[i];
    r.key = newKeys[i];
    if (oldKeys[i] == newKeys[i]) {
      modKeys.Add(r.key);
      modRecs.Add(r);
    } else {
      addKeys.Add(r.key);
      addRecs.Add(r);
    }
  }
  for (UINT k : vacated) delKeys.Add(k);
  CCmdWrite write = Write();
  // All steps share one transaction; if any step fails, the call returns 0 before Commit.
  if (!write.Begin(m_pTable->GetDB())) return 0;
  if (!modKeys.IsEmpty() && !write.Modify(m_pTable, modKeys, modRecs)) return 0;
  // Deletes run before adds, so a vacated key can be added again in the same transaction.
  if (!delKeys.IsEmpty() && !write.Del(m_pTable, delKeys)) return 0;
  if (!addKeys.IsEmpty() && !write.Add(m_pTable, addKeys, addRecs)) return 0;
  return write.Commit() ? 1 : 0;
}

int CCmdNamedSlabLoadGrid::AddRecord(ROWCOL row) {
  if (!CanSaveData() || !m_pTable) return 0;
  UINT shownKey = 0;
  T_NSBL_D rec;
  if (!RowToRecord(row, shownKey, rec)) return 0;
  // The key comes from the Name cell, not from the hidden ID cell (shownKey).
  const UINT key = KeyOfName(GetValueRowCol(row, GetColumnNoFor(COL_NAME)));
  if (!key) return 0;
  CUIntArray oldKeys, newKeys;
  CArray<T_NSBL_D> recs;
  // An old key of 0 marks a new load, so its key must be free of any stored load.
  oldKeys.Add(0);
  newKeys.Add(key);
  recs.Add(rec);
  return WriteMoves(oldKeys, newKeys, recs);
}

// The row's load is the one of its key (the name it showed when it was filled).
int CCmdNamedSlabLoadGrid::ModifyRecord(ROWCOL row) {
  if (!CanSaveData() || !m_pTable) return 0;
  // This is the key the row was filled with; a row with no stored load has 0 and is not modified.
  const UINT oldKey = GetRowKey(row);
  T_NSBL_D rec;
  UINT shownKey = 0;
  if (!oldKey || !RowToRecord(row, shownKey, rec)) return 0;
  const CString now = GetValueRowCol(row, GetColumnNoFor(COL_NAME));
  CString shown;
  FieldToText(COL_NAME, rec, shown);
  // The name of the row's key still: saved in place (nothing written when nothing
  // changed, so no empty step joins the undo list).
  if (now == shown) {
    rec.key = oldKey;
    T_NSBL_D stored;
    const bool same = m_pTable->Get(oldKey, stored) && stored.DL == rec.DL && stored.LL == rec.LL &&
                      stored.description == rec.description;
    return same || Write().Modify(m_pTable, oldKey, rec) ? 1 : 0;
  }
  // A renamed row moves its load. For example, changing a row from key 3 to a name with key 8
  // deletes 3 and adds 8, unless 8 already holds a load, in which case the change is refused.
  const UINT newKey = KeyOfName(now);
  if (!newKey) return 0;
  CUIntArray oldKeys, newKeys;
  CArray<T_NSBL_D> recs;
  oldKeys.Add(oldKey);
  newKeys.Add(newKey);
  recs.Add(rec);
  return WriteMoves(oldKeys, newKeys, recs);
}

// A pasted row's key is its name's (NewRecordFromStrings).
int CCmdNamedSlabLoadGrid::NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys,
                                                CPtrArray& records) {
  // The base appends this row's key and record, and the last entries are then set to its name's
  // key.
  if (!CCmdRecordGrid::NewRecordFromStrings(strings, map, keys, records)) return 0;
  const UINT key = KeyOfName(StringAt(strings, map, COL_NAME));
  if (!key) return 0;
  *static_cast<UINT*>(keys[keys.GetSize() - 1]) = key;
  static_cast<T_NSBL_D*>(records[records.GetSize() - 1])->key = key;
  return 1;
}

int CCmdNamedSlabLoadGrid::AddRecords(CPtrArray& keys, CPtrArray& records) {
  CUIntArray oldKeys, newKeys;
  CArray<T_NSBL_D> recs;
  // Pairs are taken up to the shorter of keys and records, and each pasted load is new (old key
  // 0).
  for (INT_PTR i = 0; i < records.GetSize() && i < keys.GetSize(); ++i) {
    oldKeys.Add(0);
    newKeys.Add(*static_cast<UINT*>(keys[i]));
    recs.Add(*static_cast<T_NSBL_D*>(records[i]));
  }
  return WriteMoves(oldKeys, newKeys, recs);
}

int CCmdNamedSlabLoadGrid::ModifyRecords(CStringArray& keyTexts, CPtrArray& keys, CPtrArray& records) {
  CUIntArray oldKeys, newKeys;
  CArray<T_NSBL_D> recs;
  for (INT_PTR i = 0; i < records.GetSize() && i < keys.GetSize() && i < keyTexts.GetSize(); ++i) {
    // The old key comes from GetReplacedKey and the new one from the pasted name, so a paste that
    // changes a row's name moves its load.
    const UINT oldKey = GetReplacedKey(i);
    oldKeys.Add(oldKey);
    newKeys.Add(*static_cast<UINT*>(keys[i]));
    recs.Add(*static_cast<T_NSBL_D*>(records[i]));
  }
  return WriteMoves(oldKeys, newKeys, recs);
}

void CCmdNamedSlabLoadGrid::ReplayOther(int code, UINT key) {
  T_NSBL_D rec;
  // A name-table change coded UR_NAME_MFS, for a key that holds a load, queues that row again so
  // its Name cell shows the new name. Other codes are ignored.
  if (code == CClassName::UR_NAME_MFS && m_pTable && m_pTable->Get(key, rec))
    QueueModify(key, rec);
}
