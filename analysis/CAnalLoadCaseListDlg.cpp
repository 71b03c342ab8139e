/*
 * Implements the list of load-case entries shared by the buckling and P-delta dialogs. m_entries
 * holds what the list control shows, row for row. m_held keeps the same entries keyed by load
 * case, together with entries still waiting for a deleted load case. m_heldRead keeps the entries
 * as the record was read. Add, Edit and Delete change m_entries, the rows and m_held together.
 * OnDBUpdate runs the dispatch: its mirror lets both held lists follow each load-case update
 * record, then rebuilds m_entries from m_held in ListHeldEntries. A subclass calls SetEntries and
 * SetReadEntries before InitLoadList.
 */
#include "analysis/CAnalLoadCaseListDlg.h"

#include <algorithm>
#include <cstddef>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassStld.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/DB_CUpdateRecord.h"

IMPLEMENT_DYNAMIC(CAnalLoadCaseListDlg, CDlgMove)

namespace {

const char kFull[] = "IDS_CMD_ANAL_ADDD__Can_t_add_loadcase_any_more_";
const char kNotSelected[] = "IDS_CMD_ANAL_ADDD__Loadcase_was_not_selected_";
const char kBadKey[] = "IDS_CMD_ANAL_ADDD__Invalid_loadcase_key_";
const char kBadFactor[] = "IDS_CMD_ANAL_ADDD__Invalid_scale_factor_";
const char kListed[] = "IDS_CMD_ANAL_ADDD__Loadcase__s_already_exist_";
const char kNoRow[] = "IDS_CMD_ANAL_ADDD__No_selected_item_in_the_list__nCh";
// Indexed by CAnalLoadEntry::type; DataToStr shows text only for types 0 and 1.
const char* const kLoadTypes[] = {"IDS_CMD_ANAL_Variable", "IDS_CMD_ANAL_Constant"};

// A factor typed as 0 or below is the list's own refusal, as one left alone.
const CCmdFieldSays kFactorSays{.messages = {.below = kBadFactor}};

// Formats one double printf-style; with "%g" a factor of 1.5 shows as 1.5 and 2.0 as 2.
CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

}  // namespace

CAnalLoadCaseListDlg::CAnalLoadCaseListDlg(UINT nIDTemplate, CWnd* pParent, const Controls& ids,
                                           const Column* columns, int nColumns, double fDefaultFactor)
    : CDlgMove(nIDTemplate, pParent),
      CCmdNumberFields(this),
      m_ids(ids),
      m_columns(columns),
      m_nColumns(nColumns),
      m_fDefaultFactor(fDefaultFactor) {
  m_dispatch.Hold(&m_input);
  // Follows the static load case table: the first lambda runs for each of its update records, the
  // second once after them to rebuild the list.
  m_dispatch.AddMirror(
      {CClassStld::m_nClassID},
      [this](const DB_CDataBase& db, const DB_CUpdateRecord& e) {
        // Captures the selected row's load case once per walk, before a record can rekey or remove
        // entries; ListHeldEntries resets it to 0 and selects that load case again. With nothing
        // held there is nothing to rekey, so nothing is captured.
        if (!m_held.IsEmpty() && !m_nSelectedLc) {
          const int row = GetSelectedItem();
          // 0 when no row is selected, which leaves the selection unrestored.
          m_nSelectedLc = row >= 0 && row < (int)m_entries.size() ? m_entries[(size_t)row].lc : 0;
        }
        // Both held lists follow the same records, so a renumbered load case stays comparable
        // between the shown and the read entries.
        m_held.Follow(db, e);
        m_heldRead.Follow(db, e);
      },
      [this] { ListHeldEntries(); });
}

void CAnalLoadCaseListDlg::SetEntries(const std::vector<CAnalLoadEntry>& entries) {
  m_entries = entries;
  // The entries waiting for their load cases stay in their places among the new ones (one
  // whose load case the new entries name is theirs now).
  const auto named = [&entries](UINT lc) {
    // TRUE when a new entry names load case lc; a waiting item whose load case is named is
    // dropped, because the new entry takes its place.
    return std::any_of(entries.begin(), entries.end(), [lc](const CAnalLoadEntry& e) { return e.lc == lc; });
  };
  using Item = CCmdHeldItems<CAnalLoadEntry>::Item;
  // A new entry as a held item keyed by its load case and not waiting.
  const auto live = [](const CAnalLoadEntry& e) {
    Item i;
    i.key = e.lc;
    i.value = e;
    return i;
  };
  std::vector<Item> items;
  size_t next = 0;
  // Waiting items keep their slots; each live slot takes the next new entry. Example: held [A
  // live, B waiting, C live] and entries [X, Y, Z] give [X, B, Y, Z] when none of them is B.
  for (const auto& i : m_held.Items()) {
    if (i.waiting) {
      if (!named(i.key)) items.push_back(i);
    } else if (next < entries.size()) {
      items.push_back(live(entries[next]));
      ++next;
    }
  }
  // New entries beyond the old live slots are appended.
  for (; next < entries.size(); ++next) items.push_back(live(entries[next]));
  m_held.Set(std::move(items));
}

void CAnalLoadCaseListDlg::SetReadEntries(const std::vector<CAnalLoadEntry>& entries) {
  // Rebuilt from scratch in the given order, so nothing in it waits at first.
  m_heldRead.Clear();
  for (const CAnalLoadEntry& e : entries) m_heldRead.Add(e.lc, e);
}

std::vector<CAnalLoadEntry> CAnalLoadCaseListDlg::GetReadEntries() const {
  std::vector<CAnalLoadEntry> out;
  for (const auto& i : m_heldRead.Items()) {
    // A waiting item's load case is deleted, so it is not part of the read record.
    if (i.waiting) continue;
    out.push_back(i.value);
    // The key may have been renumbered since the value was stored, so the key wins.
    out.back().lc = i.key;
  }
  return out;
}

void CAnalLoadCaseListDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, m_ids.list, m_list);
  DDX_Control(pDX, m_ids.selector, m_selector);
}

BOOL CAnalLoadCaseListDlg::ValidItem(const CAnalLoadEntry& item) {
  // The key is checked before the factor, so an entry failing both gets only the key message.
  if (item.lc == 0) {
    AfxMessageBox(CmdText(kBadKey));
    return FALSE;
  }
  // The negated comparison refuses a NaN factor as well as 0 and below.
  if (!(item.factor > 0.0)) {
    AfxMessageBox(CmdText(kBadFactor));
    return FALSE;
  }
  return TRUE;
}

void CAnalLoadCaseListDlg::InitLoadList() {
  BindEdit((int)m_ids.factor, m_fFactor, CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Positive()).Says(kFactorSays),
           CCmdFieldLabel::Beside());
  SetEditCommitId((int)m_ids.factor, (int)m_ids.add);
  // Shown as 1 until a row's entry replaces it.
  m_fFactor = 1.0;
  ShowEdit((int)m_ids.factor);
  // Variable is checked first; the constant radio is the next id.
  if (m_ids.variable) CheckRadioButton(m_ids.variable, m_ids.variable + 1, m_ids.variable);
  m_selector.SetLoadType(1, 1, 0, 0);
  SetListCtrlHeader();
  MakeItemEx();
  // Binds the inputs so that what the user typed and has not added survives an update.
  m_input.BindRecord<CClassStld>((int)m_ids.selector);
  m_input.BindNumber((int)m_ids.factor);
  if (m_ids.variable) {
    m_input.BindCheck((int)m_ids.variable);
    m_input.BindCheck((int)m_ids.variable + 1);
  }
}

// ---- rows ---------------------------------------------------------------------------------------

void CAnalLoadCaseListDlg::SetListCtrlHeader() {
  // Full-row selection lets a click anywhere in a row select its entry.
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  for (int i = 0; i < m_nColumns; ++i)
    m_list.InsertColumn(i, CmdText(m_columns[i].title), LVCFMT_CENTER, m_columns[i].width);
}

void CAnalLoadCaseListDlg::MakeItemEx() {
  m_list.DeleteAllItems();
  // One row per entry in the same order; HeldOfRow and the buttons rely on row i being
  // m_entries[i].
  for (int i = 0; i < (int)m_entries.size(); ++i) {
    m_list.InsertItem(i, "");
    SetItem(i, m_entries[(size_t)i]);
  }
  if (!m_entries.empty()) SelectRow(0);
}

void CAnalLoadCaseListDlg::ShowItemsAgain() {
  // A row count that differs from the entries means the rows no longer match them, so they are
  // rebuilt.
  if (m_list.GetItemCount() != (int)m_entries.size()) {
    MakeItemEx();
    return;
  }
  for (int i = 0; i < (int)m_entries.size(); ++i) SetItem(i, m_entries[(size_t)i]);
}

void CAnalLoadCaseListDlg::SetItem(int row, const CAnalLoadEntry& item) {
  for (int col = 0; col < m_nColumns; ++col) m_list.SetItemText(row, col, DataToStr(col, item));
}

CString CAnalLoadCaseListDlg::DataToStr(int col, const CAnalLoadEntry& item) const {
  switch (col) {
    case 0: {
      // Column 0 shows the load case's name looked up by key; it is empty when there is no table
      // or the key is missing.
      auto* stld = CmdModelTable<CClassStld>();
      T_STLD_D rec;
      return stld && stld->Get(item.lc, rec) ? rec.name : CString();
    }
    case 1: return Fmt("%g", item.factor);
    case 2: return item.type == 0 || item.type == 1 ? CmdText(kLoadTypes[item.type]) : CString();
    default: return CString();
  }
}

// First selected row, or -1 when none is selected.
int CAnalLoadCaseListDlg::GetSelectedItem() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

void CAnalLoadCaseListDlg::SelectRow(int row) {
  // Out-of-range rows are ignored, so callers may pass any index.
  if (row < 0 || row >= m_list.GetItemCount()) return;
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Also moves the selection mark so it matches the selected row.
  m_list.SetSelectionMark(row);
}

// ---- input controls -----------------------------------------------------------------------------

BOOL CAnalLoadCaseListDlg::Dlg2Item(CAnalLoadEntry& item) {
  // The factor first (its field's refusal is its own, whatever the selector shows), then
  // the load case.
  if (!ReadEdit((int)m_ids.factor)) return FALSE;
  if (m_ids.variable)
    m_nLoadType = GetCheckedRadioButton(m_ids.variable, m_ids.variable + 1) == (int)m_ids.variable + 1 ? 1 : 0;
  int kind = 0;
  UINT key = 0;
  // FALSE when no load case is chosen; item is left untouched on every refusal.
  if (!m_selector.GetSelectedLoad(kind, key)) {
    AfxMessageBox(CmdText(kNotSelected));
    return FALSE;
  }
  item.lc = key;
  item.factor = m_fFactor;
  item.type = m_nLoadType;
  return TRUE;
}

void CAnalLoadCaseListDlg::Item2Dlg(const CAnalLoadEntry& item) {
  // Shows the entry's static load case in the selector.
  m_selector.ChangeSelect(CSelectLCBase::LC_STATIC, item.lc, 0);
  m_fFactor = item.factor;
  ShowEdit((int)m_ids.factor);
  // Any type other than 1 is shown as variable.
  m_nLoadType = item.type == 1 ? 1 : 0;
  // Only the radios: the dialog's other inputs keep what the user set.
  if (m_ids.variable) CheckRadioButton(m_ids.variable, m_ids.variable + 1, m_ids.variable + (UINT)m_nLoadType);
}

// skip -1 checks every row; passing the edited row lets an entry keep its own load case.
BOOL CAnalLoadCaseListDlg::IsListed(UINT lc, int skip) const {
  for (int i = 0; i < (int)m_entries.size(); ++i)
    if (i != skip && m_entries[(size_t)i].lc == lc) return TRUE;
  return FALSE;
}

void CAnalLoadCaseListDlg::TellAlreadyListed() {
  CString text;
  // The selector's text fills the message's %s.
  m_selector.GetWindowText(text);
  AfxMessageBox(CmdText(kListed, text.c_str()));
}

// ---- buttons ------------------------------------------------------------------------------------

void CAnalLoadCaseListDlg::OnCmdBtnAdd() {
  // At 15 entries the refusal comes before anything is read.
  if ((int)m_entries.size() >= MAX_ENTRIES) {
    AfxMessageBox(CmdText(kFull));
    return;
  }
  CAnalLoadEntry item;
  // A new entry: its factor is judged, typed or not.
  SetStoredValues(FALSE);
  const BOOL read = Dlg2Item(item);
  // Restored even when reading failed.
  SetStoredValues(TRUE);
  if (!read || !ValidItem(item)) return;
  if (IsListed(item.lc, -1)) {
    TellAlreadyListed();
    return;
  }
  // Appended to both lists, so the new held item is the last live one and HeldOfRow(row) finds it.
  m_entries.push_back(item);
  m_held.Add(item.lc, item);
  const int row = m_list.InsertItem(m_list.GetItemCount(), "");
  SetItem(row, item);
  SelectRow(row);
}

void CAnalLoadCaseListDlg::OnCmdBtnModify() {
  const int row = GetSelectedItem();
  // Also refuses a selected row beyond the entries.
  if (row < 0 || row >= (int)m_entries.size()) {
    AfxMessageBox(CmdText(kNoRow));
    return;
  }
  CAnalLoadEntry item;
  if (!Dlg2Item(item) || !ValidItem(item)) return;
  if (IsListed(item.lc, row)) {
    TellAlreadyListed();
    return;
  }
  m_entries[(size_t)row] = item;
  // Rekeys the held item so later updates follow the new load case.
  if (auto* held = HeldOfRow(row)) {
    held->key = item.lc;
    held->value = item;
  }
  SetItem(row, item);
  SelectRow(row);
}

void CAnalLoadCaseListDlg::OnCmdBtnDelete() {
  const int row = GetSelectedItem();
  if (row < 0 || row >= (int)m_entries.size()) {
    AfxMessageBox(CmdText(kNoRow));
    return;
  }
  if (auto* held = HeldOfRow(row)) {
    auto& items = m_held.Items();
    // The item's index is its offset from the vector's start.
    items.erase(items.begin() + (held - items.data()));
  }
  m_list.DeleteItem(row);
  m_entries.erase(m_entries.begin() + row);
  // Example: with 3 rows, deleting row 2 leaves 2 rows and selects row 1; deleting row 0 selects
  // the new row 0.
  if (!m_entries.empty()) SelectRow(row < (int)m_entries.size() ? row : (int)m_entries.size() - 1);
}

void CAnalLoadCaseListDlg::OnChangedCurrentItem(NMHDR* pNMHDR, LRESULT* pResult) {
  // A null notice is treated as a selection change.
  if (pResult) *pResult = 0;
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // Only a change of selection; texts written into rows show nothing.
  if (nm && (!(nm->uChanged & LVIF_STATE) || !((nm->uNewState ^ nm->uOldState) & LVIS_SELECTED))) return;
  const int row = GetSelectedItem();
  if (row >= 0 && row < (int)m_entries.size()) {
    Item2Dlg(m_entries[(size_t)row]);
  } else {
    CAnalLoadEntry none;
    none.factor = m_fDefaultFactor;
    Item2Dlg(none);
  }
}

// ---- following the load cases -------------------------------------------------------------------

void CAnalLoadCaseListDlg::OnDBUpdate(const DB_CDataBase& db) {
  // Updates that arrive before the window exists or after it is destroyed are ignored.
  if (m_hWnd) m_dispatch.Dispatch(db);
}

// Rows list only the non-waiting held items in order, so row n is the n-th of them.
CCmdHeldItems<CAnalLoadEntry>::Item* CAnalLoadCaseListDlg::HeldOfRow(int row) {
  int n = 0;
  for (auto& i : m_held.Items()) {
    if (i.waiting) continue;
    if (n++ == row) return &i;
  }
  return nullptr;
}

void CAnalLoadCaseListDlg::ListHeldEntries() {
  // Taken and cleared so the next walk captures afresh.
  const UINT selected = m_nSelectedLc;
  m_nSelectedLc = 0;
  std::vector<CAnalLoadEntry> listed;
  auto& items = m_held.Items();
  for (size_t n = 0; n < items.size();) {
    auto& i = items[n];
    if (i.waiting) {
      ++n;
      continue;
    }
    // One brought back past the 15th entry has no room left: it goes.
    if ((int)listed.size() >= MAX_ENTRIES) {
      // Erasing shifts the next item into slot n, so n does not advance.
      items.erase(items.begin() + (std::ptrdiff_t)n);
      continue;
    }
    // Syncs the value to a possibly renumbered key.
    i.value.lc = i.key;
    listed.push_back(i.value);
    ++n;
  }
  // The same load cases in the same order mean only texts may differ, such as a renamed load case.
  // In that case the rows are rewritten in place, and the selection and inputs stay.
  const BOOL same = listed.size() == m_entries.size() &&
                    std::equal(listed.begin(), listed.end(), m_entries.begin(),
                               [](const CAnalLoadEntry& a, const CAnalLoadEntry& b) { return a.lc == b.lc; });
  m_entries = std::move(listed);
  if (same) {
    ShowItemsAgain();
    return;
  }
  // Rebuilt without MakeItemEx so row 0 is not selected automatically.
  m_list.DeleteAllItems();
  for (int i = 0; i < (int)m_entries.size(); ++i) {
    m_list.InsertItem(i, "");
    SetItem(i, m_entries[(size_t)i]);
  }
  // Selects the row of the load case captured at the walk's start; if it is gone, no row stays
  // selected.
  for (int i = 0; i < (int)m_entries.size(); ++i)
    if (selected && m_entries[(size_t)i].lc == selected) SelectRow(i);
}
