#include "properties/CModelPropListPage.h"

#include <algorithm>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"

IMPLEMENT_DYNAMIC(CModelPropListPage, CDlgChild)

BEGIN_MESSAGE_MAP(CModelPropListPage, CDlgChild)
END_MESSAGE_MAP()

CModelPropListPage::CModelPropListPage(const Family& family, CWnd* pParent)
    : CDlgChild(family.nTemplate, pParent), m_family(family), m_choice(family.nClassID, family.image) {
  m_dispatch.Hold(m_choice);
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
}

DB_CDataBase* CModelPropListPage::GetDB() const {
  if (DB_CDataBase* db = GetConnectedDB()) return db;
  return CmdModelDB(m_pDoc);
}


void CModelPropListPage::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, (int)m_family.nList, m_list);
}

BOOL CModelPropListPage::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  OnListCreated();
  m_list.Initialize([this](DWORD key) { return FindInsertPos(key); });
  InitColumns();
  FillList();
  return TRUE;
}

void CModelPropListPage::InitColumns() {
  for (int i = 0; i < m_family.nColumns; ++i) {
    const Column& c = m_family.columns[i];
    m_list.AddColInfo(CmdText(c.title), c.width, c.flag);
  }
}

void CModelPropListPage::FillList() {
  m_list.DeleteAllItems();
  if (!FillRows()) m_list.DeleteAllItems();
}

int CModelPropListPage::FindInsertPos(DWORD key) const {
  // The rows stay in key order: the first row whose key is not below the key.
  int lo = 0, hi = m_list.GetItemCount();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (m_list.GetKey(mid) < key) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

void CModelPropListPage::RebuildList() {
  if (!m_list.m_hWnd) return;
  const std::vector<UINT> selected = SelectedKeys();
  m_list.Initialize([this](DWORD key) { return FindInsertPos(key); });
  InitColumns();
  FillList();
  SelectKeys(selected);
}

void CModelPropListPage::OnUnitsChanged(const CUnitCtrl& before) {
  CDlgChild::OnUnitsChanged(before);
  RebuildList();
}

std::vector<UINT> CModelPropListPage::SelectedKeys() const {
  std::vector<UINT> keys;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    keys.push_back((UINT)m_list.GetKey(row));
  return keys;
}

void CModelPropListPage::SelectKeys(const std::vector<UINT>& keys) {
  for (UINT k : keys) {
    const int row = m_list.FindRow(k);
    if (row >= 0) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  }
}

void CModelPropListPage::OnDBUpdate(const DB_CDataBase& db) { UpdateBuffer(db); }

void CModelPropListPage::OnHint(LPARAM lHint, CObject* pHint) {
  if (!DB_HintCarriesData(lHint)) return;
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  const DB_CDataBase* db = hint && m_pMDBCtrl ? m_pMDBCtrl->GetDB(hint->m_nDBID) : nullptr;
  if (db) UpdateBuffer(*db);
}

void CModelPropListPage::UpdateBuffer(const DB_CDataBase& db) {
  if (!m_hWnd || !m_list.m_hWnd) return;
  m_choice.Take(SelectedKeys());
  m_dispatch.Dispatch(db);
  SelectKeys(m_choice.Chosen());
  m_choice.Leave(SelectedKeys());
}

void CModelPropListPage::FollowRows(CCmdUpdateDispatch::Entry mirror) {
  m_dispatch.RemoveAll();
  m_dispatch.AddMirror({m_family.nClassID}, std::move(mirror), {});
}

UINT CModelPropListPage::GetSelectedKey() const {
  if (!m_list.m_hWnd) return 0;
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  return row < 0 ? 0 : (UINT)m_list.GetKey(row);
}

void CModelPropListPage::OnCmdAdd() { RunEditor(0); }

void CModelPropListPage::OnCmdEdit() {
  const UINT key = GetSelectedKey();
  if (!key) {
    AfxMessageBox(CmdText(m_family.noSelection));
    return;
  }
  RunEditor(key);
}

void CModelPropListPage::OnCmdDelete() {
  int s = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (s < 0) {
    AfxMessageBox(CmdText(m_family.noSelection));
    return;
  }
  const CCmdWriteWord words[] = {{DB_WRITE_OK, m_family.cannotDelete}};
  CCmdWrite write(this, words);
  write.InUseHead(m_family.cannotDelete);
  if (!DeleteRecord((UINT)m_list.GetKey(s), write)) {
    if (!write.IsTold()) AfxMessageBox(CmdText(m_family.cannotDelete));
    return;
  }
  // The row is gone already: the transaction's DEL record reached the list. An undo of it
  // does not select the record again.
  m_choice.Forget();
  const int n = m_list.GetItemCount();
  if (s >= n) s = n - 1;
  if (s >= 0) m_list.SetItemState(s, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CModelPropListPage::OnCmdCopy() {
  const UINT key = GetSelectedKey();
  if (!key) {
    AfxMessageBox(CmdText(m_family.noSelection));
    return;
  }
  const CCmdWriteWord words[] = {{DB_WRITE_OK, m_family.cannotCopy}};
  CCmdWrite write(this, words);
  if (CopyRecord(key, write) == 0 && !write.IsTold()) AfxMessageBox(CmdText(m_family.cannotCopy));
}

void CModelPropListPage::OnDblclkList(NMHDR*, LRESULT* pResult) {
  OnCmdEdit();
  *pResult = 0;
}
