#include "loads/COutLineDlgBase.h"

#include <algorithm>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CClassMdul.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"
#include "ui/CStringParser.h"

IMPLEMENT_DYNAMIC(COutLineDlgBase, CDBDlgBase)

BEGIN_MESSAGE_MAP(COutLineDlgBase, CDBDlgBase)
  ON_BN_CLICKED(IDC_WR_ADD, &COutLineDlgBase::OnCmdAdd)
  ON_BN_CLICKED(IDC_WR_MODIFY, &COutLineDlgBase::OnCmdModify)
  ON_BN_CLICKED(IDC_WR_DELETE, &COutLineDlgBase::OnCmdDelete)
  ON_BN_CLICKED(IDC_WR_CLOSE, &COutLineDlgBase::OnCmdClose)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_WR_LIST, &COutLineDlgBase::OnItemchangedCmdRegionLst)
  ON_CBN_SELCHANGE(IDC_WR_STORY_FROM, &COutLineDlgBase::OnSelchangeCmdStoryFromCmb)
END_MESSAGE_MAP()

namespace {
const int kMapBuckets = 97;
const int kMaxPicks = 100;

}  // namespace

COutLineDlgBase::COutLineDlgBase(UINT nIDTemplate, CWnd* pParent, const Column* cols, int nCols)
    : CDBDlgBase(nIDTemplate, pParent),
      m_pColumns(cols),
      m_nColumns(nCols),
      m_rowToKey(kMapBuckets),
      m_keyToRow(kMapBuckets) {
  m_editPoints.SetParamType(CParamTool::KIND_POINT, kMaxPicks, 0);
}

void COutLineDlgBase::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WR_LIST, m_listRegion);
  DDX_Control(pDX, IDC_WR_STORY_FROM, m_cmbStoryFrom);
  DDX_Control(pDX, IDC_WR_STORY_TO, m_cmbStoryTo);
  DDX_Control(pDX, IDC_WR_POINTS, m_editPoints);
}

BOOL COutLineDlgBase::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  CDBDoc* doc = m_pDBDoc ? m_pDBDoc : CDBDoc::m_pDBDoc;
  m_pMDBCtrl = doc ? doc->GetMDBCtrl() : nullptr;
  SetListCtrlHeader();
  InitControls();
  UpdateStoryCmb();
  UpdateNameList();
  m_dispatch.RemoveAll();
  // The stories chosen are held by their records: taken before the walk, followed through
  // it, shown again once the boxes are filled anew.
  m_cmbStoryFrom.SetChoiceHeldByOwner(TRUE);
  m_startChoice.Choose(StoryKeys(m_cmbStoryFrom));
  m_endChoice.Choose(StoryKeys(m_cmbStoryTo));
  m_dispatch.Hold(m_startChoice, [this] {
    m_startChoice.Take(m_cmbStoryFrom);
    m_endChoice.Take(m_cmbStoryTo);
    m_bStartAsFilled = StartStory() == m_nEndListStart;
  });
  m_dispatch.Hold(m_endChoice);
  m_dispatch.AddMirror({CClassStor::m_nClassID}, [this] {
    m_cmbStoryFrom.Refill();
    UpdateStoryCmb();
    m_startChoice.Restore(m_cmbStoryFrom);
    // The end story the list was filled for is kept even where the box does not offer it.
    const UINT start = StartStory();
    FillEndStories(m_endChoice.First(), m_bStartAsFilled && start && start == m_startChoice.First());
    m_endChoice.Restore(m_cmbStoryTo);
  });
  m_dispatch.AddMirror({GetTableID()},
                       [this](const DB_CDataBase&, const DB_CUpdateRecord& u) {
                         m_nLastKey = u.m_nKey;
                         m_bShownChanged = m_bShownChanged || u.m_nKey == m_nShownKey;
                       },
                       [this] {
                         UpdateNameList();
                         if (m_bShownChanged) FollowShownRecord();
                         m_bShownChanged = FALSE;
                       });
  // Points and stories are shown by number and name: a renumber, a rename or a deletion of
  // one shown (a tower's name too) is shown, the user's choice of rows kept.
  m_dispatch.AddMirror(
      {CClassPont::m_nClassID, CClassStor::m_nClassID, CClassMdul::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) {
        const auto& shown = u.m_nClassID == CClassPont::m_nClassID ? m_shownPointKeys : m_shownStoryKeys;
        if (u.m_nClassID == CClassMdul::m_nClassID || shown.count(u.m_nKey)) m_bNamesStale = TRUE;
      },
      [this] {
        if (m_bNamesStale) FollowShownNames();
        m_bNamesStale = FALSE;
      });
  return TRUE;
}

void COutLineDlgBase::SetListCtrlHeader() {
  const Column* cols = m_pColumns;
  const int n = m_nColumns;
  for (int i = 0; i < n; ++i)
    m_listRegion.InsertColumn(i, CmdText(cols[i].titleKey), cols[i].format, cols[i].width);
  m_listRegion.SetExtendedStyle(m_listRegion.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

UINT COutLineDlgBase::GetRowKey(int row) const {
  auto it = m_rowToKey.find(row);
  return it == m_rowToKey.end() ? 0 : it->second;
}

int COutLineDlgBase::GetKeyRow(UINT key) const {
  auto it = m_keyToRow.find(key);
  return it == m_keyToRow.end() ? -1 : it->second;
}

UINT COutLineDlgBase::GetEndStory() const {
  const int i = m_cmbStoryTo.GetCurSel();
  return i < 0 ? 0 : (UINT)m_cmbStoryTo.GetItemData(i);
}

BOOL COutLineDlgBase::SelectEndStory(UINT key, BOOL bKept) {
  for (int i = 0; i < m_cmbStoryTo.GetCount(); ++i)
    if ((UINT)m_cmbStoryTo.GetItemData(i) == key) return m_cmbStoryTo.SetCurSel(i) >= 0;
  const auto* stor = bKept ? CmdModelTable<CClassStor>(m_pMDBCtrl) : nullptr;
  T_STOR_D s;
  if (!stor || !stor->Get(key, s)) return FALSE;
  // An end story the box does not offer (on another standard floor now) that a shown
  // outline keeps: offered too, so that the outline shows and writes what it holds.
  const int i = m_cmbStoryTo.AddString(s.name);
  m_cmbStoryTo.SetItemData(i, key);
  return m_cmbStoryTo.SetCurSel(i) >= 0;
}

std::vector<UINT> COutLineDlgBase::StoryKeys(const CComboBox& box) {
  const int i = box.GetCurSel();
  return i < 0 ? std::vector<UINT>{} : std::vector<UINT>{(UINT)box.GetItemData(i)};
}

UINT COutLineDlgBase::StartStory() {
  UINT start = 0;
  return m_cmbStoryFrom.GetSelectedStor(start) ? start : 0;
}

void COutLineDlgBase::FillEndStories(UINT keepEnd, BOOL bKept) {
  SetEndStoryCmb();
  if (keepEnd) SelectEndStory(keepEnd, bKept);
  m_nEndListStart = StartStory();
}

CString COutLineDlgBase::PointsText(const CUIntArray& keys) const {
  CString text;
  const auto* pont = CmdModelTable<CClassPont>(m_pMDBCtrl);
  for (UINT k : keys) {
    const UINT no = pont ? pont->GetPontNoByKey(k) : 0;
    if (!no) continue;
    CString one;
    one.Format(text.IsEmpty() ? "%u" : ", %u", no);
    text += one;
  }
  return text;
}

void COutLineDlgBase::UpdateNameList() {
  m_bRefilling = TRUE;
  FillNameList();
  // The records the user selected are selected while listed (one an undo took away comes
  // back selected with its redo); the boxes keep what they hold.
  for (UINT k : m_selectedKeys)
    if (const int row = GetKeyRow(k); row >= 0) m_listRegion.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  m_bRefilling = FALSE;
}

void COutLineDlgBase::FillNameList() {
  m_rowToKey.clear();
  m_keyToRow.clear();
  m_shownPointKeys.clear();
  m_shownPointKeys.insert(m_editKeys.begin(), m_editKeys.end());
  m_shownStoryKeys.clear();
  m_listRegion.DeleteAllItems();
  const auto* stor = CmdModelTable<CClassStor>(m_pMDBCtrl);
  const auto* mdul = CmdModelTable<CClassMdul>(m_pMDBCtrl);
  CUIntArray keys;
  std::vector<T_WIND_RANGE> recs;
  ReadList(keys, recs);
  const Column* cols = m_pColumns;
  const int n = m_nColumns;
  for (INT_PTR i = 0; i < keys.GetSize() && (size_t)i < recs.size(); ++i) {
    const T_WIND_RANGE& r = recs[(size_t)i];
    T_STOR_D from, to;
    T_MDUL_D tower;
    const BOOL hasFrom = stor && stor->Get(r.startStory, from);
    const BOOL hasTo = stor && stor->Get(r.endStory, to);
    const BOOL hasTower = hasTo && mdul && mdul->Get(to.mdulKey, tower);
    const int row = (int)i;
    for (int c = 0; c < n; ++c) {
      CString text;
      switch (cols[c].content) {
        case SHOW_NAME: text = r.name; break;
        case SHOW_TOWER: text = hasTower ? tower.name : CString(); break;
        case SHOW_FROM: text = hasFrom ? from.name : CString(); break;
        case SHOW_TO: text = hasTo ? to.name : CString(); break;
        case SHOW_POINTS: text = PointsText(r.points); break;
      }
      if (c == 0) m_listRegion.InsertItem(row, text);
      else m_listRegion.SetItemText(row, c, text);
    }
    m_rowToKey[row] = keys[i];
    m_keyToRow[keys[i]] = row;
    m_shownPointKeys.insert(r.points.begin(), r.points.end());
    m_shownStoryKeys.insert({r.startStory, r.endStory});
  }
}

void COutLineDlgBase::FollowShownNames() {
  UpdateNameList();  // the selected rows stay selected
  // The point edit follows while it holds what the window put there; what the user typed
  // or picked stays.
  CString text;
  m_editPoints.GetWindowText(text);
  if (text != m_strEditText) return;
  CUIntArray keys;
  for (UINT k : m_editKeys) keys.Add(k);
  ShowPoints(keys);
}

void COutLineDlgBase::FollowShownRecord() {
  T_WIND_RANGE now;
  if (!ReadRecord(m_nShownKey, now)) return;
  CString text;
  m_editPoints.GetWindowText(text);
  if (text == m_strEditText && std::equal(m_editKeys.begin(), m_editKeys.end(), m_shown.points.begin(), m_shown.points.end()))
    ShowPoints(now.points);
  // The story boxes follow while they hold what they were given for the record (an end
  // story the list lacks shows another), or once they hold what it now stores (a Modify of
  // theirs wrote it).
  UINT from = 0, end = GetEndStory();
  m_cmbStoryFrom.GetSelectedStor(from);
  if (from == m_shownFrom && end == m_shownEnd &&
      (now.startStory != m_shown.startStory || now.endStory != m_shown.endStory)) {
    m_cmbStoryFrom.ChangeSelect(now.startStory);
    FillEndStories(now.endStory, TRUE);
    KeepShownStories();
  } else if (from == now.startStory && end == now.endStory) {
    KeepShownStories();
  }
  FollowName(m_shown, now);
  m_shown = now;
}

void COutLineDlgBase::KeepShownStories() {
  m_shownFrom = 0;
  m_cmbStoryFrom.GetSelectedStor(m_shownFrom);
  m_shownEnd = GetEndStory();
}

void COutLineDlgBase::ShowPoints(const CUIntArray& keys) {
  m_editKeys.assign(keys.begin(), keys.end());
  m_shownPointKeys.insert(m_editKeys.begin(), m_editKeys.end());
  m_strEditText = PointsText(keys);
  CmdShowText(m_editPoints, m_strEditText);
}

void COutLineDlgBase::GetSelectedItemList(CListCtrl& list, std::vector<int>& rows) const {
  rows.clear();
  POSITION pos = list.GetFirstSelectedItemPosition();
  while (pos) rows.push_back(list.GetNextSelectedItem(pos));
}

void COutLineDlgBase::SelectRow(int row) {
  const int n = m_listRegion.GetItemCount();
  if (n <= 0) return;
  row = row < 0 ? 0 : (row >= n ? n - 1 : row);
  for (int i = 0; i < n; ++i)
    if (i != row) m_listRegion.SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // A row the refill kept selected sends no change: its record is shown all the same.
  const BOOL wasSelected = (m_listRegion.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
  m_listRegion.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (wasSelected) ShowRecord(row);
}

BOOL COutLineDlgBase::ReadPoints(CUIntArray& keys) {
  m_editPoints.EndParamData();
  CString text;
  m_editPoints.GetWindowText(text);
  const auto* pont = CmdModelTable<CClassPont>(m_pMDBCtrl);
  // Points the user did not retype are read back by key: the ones the edit shows.
  if (!text.IsEmpty() && text == m_strEditText && pont) {
    CUIntArray shown;
    for (UINT k : m_editKeys)
      if (pont->Exist(k)) shown.Add(k);
    if (!shown.IsEmpty()) {
      keys.Copy(shown);
      return TRUE;
    }
  }
  CUIntArray numbers;
  BOOL ok = pont && CStringParser::GetNodeList(text, numbers);
  CUIntArray found;
  for (INT_PTR i = 0; ok && i < numbers.GetSize(); ++i) {
    const UINT key = pont->GetPontKeyByNo(numbers[i]);
    if (key) found.Add(key);
    else ok = FALSE;
  }
  if (!ok) {
    AfxMessageBox(CmdText("IDS_CMD_WR_Invalid_point_lst"));
    return FALSE;
  }
  keys.Copy(found);
  return TRUE;
}

BOOL COutLineDlgBase::ReadStories(T_WIND_RANGE& rec) {
  UINT from = 0;
  const UINT to = GetEndStory();
  if (!m_cmbStoryFrom.GetSelectedStor(from) || !from || !to) {
    AfxMessageBox(CmdText("IDS_CMD_WR_Select_story_again"));
    return FALSE;
  }
  rec.startStory = from;
  rec.endStory = to;
  return TRUE;
}

void COutLineDlgBase::OnCmdAdd() {
  UpdateData(TRUE);
  T_WIND_RANGE rec;
  if (!ReadPoints(rec.points) || !ReadStories(rec)) return;
  ReadName(rec);
  if (!AddRecord(rec)) {
    UpdateNameList();  // told by the write
    return;
  }
  if (m_listRegion.GetItemCount() > 0) SelectRow(std::max(GetKeyRow(m_nLastKey), 0));
}

void COutLineDlgBase::OnCmdModify() {
  UpdateData(TRUE);
  std::vector<int> rows;
  GetSelectedItemList(m_listRegion, rows);
  if (rows.size() != 1) {
    AfxMessageBox(CmdText("IDS_CMD_WR_Select_one_item"));
    return;
  }
  const UINT key = GetRowKey(rows.front());
  T_WIND_RANGE rec;
  if (!key || !ReadRecord(key, rec)) {  // the row's record has gone
    TellRefused();
    return;
  }
  CUIntArray points;
  if (!ReadPoints(points) || !ReadStories(rec)) return;
  rec.points.Copy(points);
  ReadName(rec);
  if (!ModifyRecord(key, rec)) {
    UpdateNameList();  // told by the write
    return;
  }
  SelectRow(std::max(GetKeyRow(m_nLastKey), 0));
}

void COutLineDlgBase::OnCmdDelete() {
  UpdateData(TRUE);
  std::vector<int> rows;
  GetSelectedItemList(m_listRegion, rows);
  if (rows.empty()) {
    AfxMessageBox(CmdText("IDS_CMD_WR_Select_items"));
    return;
  }
  CUIntArray keys;
  for (int r : rows)
    if (UINT k = GetRowKey(r)) keys.Add(k);
  if (keys.IsEmpty() || !DeleteRecords(keys)) return;
  if (m_listRegion.GetItemCount() > 0) SelectRow(rows.back() > 0 ? rows.back() - 1 : 0);
}

void COutLineDlgBase::TellRefused() {
  UpdateNameList();
  AfxMessageBox(CmdText("IDS_CMD_GRID_WRITE_REFUSED"));
}

void COutLineDlgBase::OnCmdClose() { DestroyWindow(); }

// Only a row that becomes selected is shown: texts written into rows show nothing.
void COutLineDlgBase::OnItemchangedCmdRegionLst(NMHDR* pNMHDR, LRESULT* pResult) {
  if (pResult) *pResult = 0;
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  if (!nm || m_bRefilling || !(nm->uChanged & LVIF_STATE)) return;
  // The selection is the user's: its records are kept.
  std::vector<int> rows;
  GetSelectedItemList(m_listRegion, rows);
  m_selectedKeys.clear();
  for (int r : rows)
    if (UINT k = GetRowKey(r)) m_selectedKeys.push_back(k);
  if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) return;
  ShowRecord(nm->iItem);
}

void COutLineDlgBase::ShowRecord(int row) {
  UpdateData(TRUE);
  T_WIND_RANGE rec;
  const UINT key = GetRowKey(row);
  if (!key || !ReadRecord(key, rec)) return;
  m_nShownKey = key;
  m_shown = rec;
  ShowPoints(rec.points);
  m_cmbStoryFrom.ChangeSelect(rec.startStory);
  FillEndStories(rec.endStory, TRUE);
  KeepShownStories();
  ShowName(rec);
}

// The start story chosen: the end story shown stays while the new start offers it (all the
// more when the start chosen again is the one shown).
void COutLineDlgBase::OnSelchangeCmdStoryFromCmb() {
  const UINT end = GetEndStory();
  FillEndStories(end, StartStory() == m_nEndListStart);
}

void COutLineDlgBase::UpdateBuffer(const DB_CDataBase& db) {
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void COutLineDlgBase::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pMDBCtrl) return;
  const DB_CDataBase* db = m_pMDBCtrl->GetDB(hint->m_nDBID);
  if (db && db == CmdModelDB(m_pMDBCtrl)) UpdateBuffer(*db);
}
