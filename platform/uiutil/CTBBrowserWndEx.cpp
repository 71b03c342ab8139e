/*
 * Keeps the column model as parallel vectors: each index's info and its grid column, plus a flag
 * per grid column for columns the program hid. A row's key is read from its key column's text
 * before any pending edit, and FindRecordByKey finds a key's row by matching that text. On each
 * selection change, the keys of the whole selected rows are either rebuilt from every selected row
 * or, when the counters seen last time still match, grown from the newly added ranges alone. They
 * are then handed to OnChangedSelectionPublic, and ShowSelected maps the kept keys back to rows.
 */
#include "uiutil/CTBBrowserWndEx.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CTBBrowserWndEx, CTBBrowserWnd)

int CTBBrowserWndEx::AddColInfo(LPCTSTR title, int kind, int unitKind) {
  m_cols.push_back({CString(title), kind, unitKind});
  // A new index is shown in grid column index + 1 until MoveColumn changes it: the first
  // registration takes column 1 and returns index 0.
  m_colOf.push_back((ROWCOL)m_cols.size());
  return (int)m_cols.size() - 1;
}

CString CTBBrowserWndEx::GetColTitle(int i) const {
  return i >= 0 && i < (int)m_cols.size() ? m_cols[(size_t)i].title : CString();
}
int CTBBrowserWndEx::GetColKind(int i) const { return i >= 0 && i < (int)m_cols.size() ? m_cols[(size_t)i].kind : 0; }
int CTBBrowserWndEx::GetColUnitKind(int i) const {
  return i >= 0 && i < (int)m_cols.size() ? m_cols[(size_t)i].unit : 0;
}
void CTBBrowserWndEx::SetColTitle(int i, LPCTSTR title) {
  if (i >= 0 && i < (int)m_cols.size()) m_cols[(size_t)i].title = title;
}

ROWCOL CTBBrowserWndEx::GetColumnNoFor(int i) const {
  return i >= 0 && i < (int)m_colOf.size() ? m_colOf[(size_t)i] : 0;
}

ROWCOL CTBBrowserWndEx::GetColumnNoFor(LPCTSTR title) const {
  for (size_t i = 0; i < m_cols.size(); ++i)
    if (m_cols[i].title == title) return m_colOf[i];
  return 0;
}

int CTBBrowserWndEx::GetIndexForColumn(ROWCOL nCol) const {
  for (size_t i = 0; i < m_colOf.size(); ++i)
    if (m_colOf[i] == nCol) return (int)i;
  return -1;
}

BOOL CTBBrowserWndEx::MoveColumn(int index, ROWCOL nCol) {
  if (index < 0 || index >= (int)m_colOf.size() || nCol < 1 || nCol > m_colOf.size()) return FALSE;
  // The order of indexes by grid column, with index taken out and put at nCol.
  std::vector<int> order(m_colOf.size());
  // order inverts m_colOf, which holds each column 1..n once, as this method and AddColInfo keep
  // it. With three indexes at columns 1, 2, 3, MoveColumn(0, 3) makes order {0,1,2}, then {1,2},
  // then {1,2,0}. Index 0 goes to column 3 and indexes 1 and 2 to columns 1 and 2; only m_colOf
  // changes.
  for (size_t i = 0; i < m_colOf.size(); ++i) order[m_colOf[i] - 1] = (int)i;
  order.erase(std::find(order.begin(), order.end(), index));
  order.insert(order.begin() + (nCol - 1), index);
  for (size_t c = 0; c < order.size(); ++c) m_colOf[(size_t)order[c]] = (ROWCOL)c + 1;
  return TRUE;
}

BOOL CTBBrowserWndEx::HideColsByIntend(ROWCOL nFrom, ROWCOL nTo, BOOL bHide) {
  // The intent is kept only when the grid accepted the hide, and it is indexed by grid column, so
  // the vector grows to nTo + 1 entries.
  if (!HideCols(nFrom, nTo, bHide)) return FALSE;
  if (m_hiddenByIntend.size() <= nTo) m_hiddenByIntend.resize(nTo + 1, FALSE);
  for (ROWCOL c = nFrom; c <= nTo; ++c) m_hiddenByIntend[c] = bHide;
  return TRUE;
}

BOOL CTBBrowserWndEx::IsHiddenByIntend(ROWCOL nCol) const {
  return nCol < m_hiddenByIntend.size() && m_hiddenByIntend[nCol];
}

UINT CTBBrowserWndEx::GetRowKey(ROWCOL nRow) {
  // Reading the before-edit text means typing in a pending row's key cell does not change its key
  // until the commit; a text atol cannot read gives 0, which counts as no key.
  ROWCOL c = GetColumnNoFor(GetKeyColumnIndex());
  if (!c || nRow < 1 || nRow > GetRowCount()) return 0;
  return (UINT)std::atol(GetValueRowColBeforeEdit(nRow, c).c_str());
}

void CTBBrowserWndEx::OnChangedSelectionPublic(const UINT* keys, int count) {
  // OnChangedSelection passes this array's own buffer; clearing it first would empty the keys
  // about to be copied, so that call returns at once.
  if (count > 0 && keys == m_selectedKeys.GetData() && count == (int)m_selectedKeys.GetSize()) return;  // kept already
  m_selectedKeys.RemoveAll();
  for (int i = 0; i < count; ++i) m_selectedKeys.Add(keys[i]);
}

int CTBBrowserWndEx::GetSelectedKeys(CUIntArray& keys) {
  if (&keys != &m_selectedKeys) keys.vec().assign(m_selectedKeys.vec().begin(), m_selectedKeys.vec().end());
  return (int)keys.GetSize();
}

void CTBBrowserWndEx::OnChangedSelection(const CGXRange*, BOOL, BOOL) {
  if (!GrowSelectedKeys()) {
    CUIntArray rows, keys;
    GetSelectedRows(rows);
    m_seen.keyRows.clear();
    for (UINT r : rows)
      if (UINT k = GetRowKey(r)) {
        keys.Add(k);
        m_seen.keyRows.push_back(r);
      }
    // One bit per row number from 0 to the row count: 100 rows give (101 + 63) / 64 = 2 words.
    // Rows without a key are marked too, so a later grow does not read them again.
    m_seen.rows.assign(((size_t)GetRowCount() + 1 + 63) / 64, 0);
    for (UINT r : rows) m_seen.rows[r >> 6] |= uint64_t(1) << (r & 63);
    m_selectedKeys.Copy(keys);
  }
  m_seen.selChanges = GetSelectionChangeCount();
  m_seen.rowLayout = GetRowLayoutCount();
  m_seen.ranges = GetSelectionList().size();
  m_seen.keys = (size_t)m_selectedKeys.GetSize();
  OnChangedSelectionPublic(m_selectedKeys.GetData(), (int)m_selectedKeys.GetSize());
}

BOOL CTBBrowserWndEx::GrowSelectedKeys() {
  const CGXRangeList& ranges = GetSelectionList();
  // A changed counter, a removed range, a different row count or a key list changed elsewhere
  // forces the full rebuild.
  if (m_seen.selChanges != GetSelectionChangeCount() || m_seen.rowLayout != GetRowLayoutCount() ||
      m_seen.ranges > ranges.size() || m_seen.keys != (size_t)m_selectedKeys.GetSize() ||
      m_seen.keyRows.size() != m_seen.keys || m_seen.rows.size() != ((size_t)GetRowCount() + 1 + 63) / 64)
    return FALSE;
  std::vector<UINT>& keys = m_selectedKeys.vec();
  for (size_t i = m_seen.ranges; i < ranges.size(); ++i) {
    const CGXRange& range = ranges[i];
    if (!range.IsRows() && !range.IsTable()) continue;  // whole rows only
    const ROWCOL first = range.IsTable() ? 1 : std::max<ROWCOL>(range.top, 1);
    const ROWCOL last = range.IsTable() ? GetRowCount() : std::min(range.bottom, GetRowCount());
    for (ROWCOL r = first; r <= last; ++r) {
      uint64_t& word = m_seen.rows[r >> 6];
      const uint64_t bit = uint64_t(1) << (r & 63);
      if (word & bit) continue;
      word |= bit;
      const UINT k = GetRowKey(r);
      if (!k) continue;
      // In row order: after the last (a selection clicked downwards) without moving any.
      const auto at = std::lower_bound(m_seen.keyRows.begin(), m_seen.keyRows.end(), r);
      const size_t place = (size_t)(at - m_seen.keyRows.begin());
      m_seen.keyRows.insert(at, r);
      keys.insert(keys.begin() + (std::ptrdiff_t)place, k);
    }
  }
  return TRUE;
}

void CTBBrowserWndEx::ShowSelected() {
  ClearSelection();
  // A current row that shows a selected record stays current, and so does the append row
  // (where a new record goes): the user made it so.
  ROWCOL r = 0, c = 1;
  const BOOL had = GetCurrentCell(r, c);
  const BOOL onAppend = had && IsAppendRow(r);
  const UINT currentKey = had && r >= 1 && !onAppend ? GetRowKey(r) : 0;
  const BOOL keep = onAppend || (currentKey != 0 && std::find(m_selectedKeys.begin(), m_selectedKeys.end(),
                                                              currentKey) != m_selectedKeys.end());
  BOOL first = TRUE;
  for (UINT key : m_selectedKeys) {
    int row = FindRecordByKey(key);
    // Keys with no row are skipped without clearing first, so the first key that has a row becomes
    // current, not simply the first key.
    if (row < 1) continue;
    SelectRange(CGXRange().SetRows((ROWCOL)row));
    // A cell edit left open (a text its cell refused) keeps the current cell.
    if (first && !keep && !IsEditing()) SetCurrentCell((ROWCOL)row, c);
    first = FALSE;
  }
}

int CTBBrowserWndEx::FindRecordByKey(UINT key) {
  ROWCOL c = GetColumnNoFor(GetKeyColumnIndex());
  if (!c || key == 0) return -1;
  CString k;
  // The key cell must read exactly as the %u text: a cell reading 007 gives key 7 through
  // GetRowKey but is never found here.
  k.Format("%u", key);
  for (ROWCOL r = 1; r <= GetRowCount(); ++r)
    if (!IsAppendRow(r) && GetExpressionRowCol(r, c) == k) return (int)r;
  return -1;
}

void CTBBrowserWndEx::SelectGridRow(ROWCOL nRow) {
  if (nRow >= 1 && nRow <= GetRowCount()) SelectRange(CGXRange().SetRows(nRow));
}
