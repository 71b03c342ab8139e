/*
 * Writes beam load types from the grid. Adds and modifies first pass NamesFree, which compares the
 * names being written with those of every stored type that is not being rewritten. Only then are
 * the records handed to a single Write call. Pasted rows lose their key so that the table assigns
 * one. Modified rows are laid over their stored record by OverStored, which keeps its lead field.
 * The column table sets which field each column edits, its format, its default and whether it is
 * required.
 */
#include "loads/CCmdBeamLoadTypeGrid.h"

#include <unordered_set>
#include <vector>
#include "common/CCmdName.h"
#include "common/CmdText.h"

namespace {
using G = CCmdBeamLoadTypeGrid;
// The ID column has no field and width 0, so it is never edited and takes no space. DL and LL
// default to "0." and share kLoadColumnSays for their refusals.
const CCmdGridColumn kColumns[G::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required, default, choices, says
    {"IDS_WG_CMD_LOAD_TYPE_GRID_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_Name", "name", TB_COL_TEXT, nullptr, 90, true, true, ""},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_DL", "dead", TB_COL_REAL, "%.3g", 110, true, true, "0.", nullptr, 0, &kLoadColumnSays},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_LL", "live", TB_COL_REAL, "%.3g", 110, true, true, "0.", nullptr, 0, &kLoadColumnSays},
    {"IDS_WG_CMD_LOAD_TYPE_GRID_Description", "desc", TB_COL_TEXT, nullptr, 127, true, false, ""},
};
}  // namespace

CCmdBeamLoadTypeGrid::CCmdBeamLoadTypeGrid() { SetColumns(kColumns, COL_COUNT); }

// A pasted row's ID names no record: the table gives every new row its key.
int CCmdBeamLoadTypeGrid::AddRecords(CPtrArray&, CPtrArray& records) {
  CArray<T_BLTP_D> recs;
  for (void* p : records) {
    T_BLTP_D r = *static_cast<T_BLTP_D*>(p);
    r.key = 0;
    recs.Add(r);
  }
  // All pasted rows go in one Add, and only when none of their names is refused: one taken name
  // writes none of them.
  return m_pTable && NamesFree(CUIntArray(), recs) && Write().Add(m_pTable, recs) ? 1 : 0;
}

int CCmdBeamLoadTypeGrid::AddRecord(ROWCOL row) {
  if (!CanSaveData() || !m_pTable) return 0;
  UINT key = 0;
  T_BLTP_D rec;
  if (!RowToRecord(row, key, rec)) return 0;
  CArray<T_BLTP_D> recs;
  recs.Add(rec);
  // The single record is checked with no keys, so the name of every stored type counts as taken.
  return NamesFree(CUIntArray(), recs) && Write().Add(m_pTable, rec) ? 1 : 0;
}

BOOL CCmdBeamLoadTypeGrid::TableModify(const CUIntArray& keys, const CArray<T_BLTP_D>& rows) {
  if (!m_pTable || keys.GetSize() != rows.GetSize()) return FALSE;
  CArray<T_BLTP_D> recs;
  // Each row is laid over its own key's stored record before the check, so the names that are
  // checked are the ones that will be written.
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) recs.Add(OverStored(keys[i], rows[i]));
  return NamesFree(keys, recs) && Write().Modify(m_pTable, keys, recs);
}

int CCmdBeamLoadTypeGrid::NamesFree(const CUIntArray& keys, const CArray<T_BLTP_D>& recs) {
  if (!m_pTable) return 0;
  // A rewritten key's stored name is left out of taken, so a row that keeps its own name is not
  // refused because of its own stored record.
  const std::unordered_set<UINT> rewritten(keys.begin(), keys.end());
  CUIntArray all;
  CArray<T_BLTP_D> stored;
  m_pTable->GetList(all, stored);
  std::vector<CString> taken, names;
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (!rewritten.count(all[i])) taken.push_back(stored[i].name);
  for (const T_BLTP_D& r : recs) names.push_back(r.name);
  const std::vector<CString> refused = CCmdName::Refused(names, taken);
  if (refused.empty()) return 1;
  // Only the first refused name is reported, even when several are refused.
  SetWarningText(CmdText("IDS_CMD_GRID_NAME_IN_USE_s", refused.front().c_str()));
  return 0;
}

T_BLTP_D CCmdBeamLoadTypeGrid::OverStored(UINT key, const T_BLTP_D& row) const {
  T_BLTP_D rec = row;
  T_BLTP_D stored;
  // When the key has no stored record, the row's record is written as it is, lead included.
  if (m_pTable && m_pTable->Get(key, stored)) {
    // lead has no column in the table above, so its value is carried over from the stored record.
    rec.lead = stored.lead;
  }
  rec.key = key;
  return rec;
}
