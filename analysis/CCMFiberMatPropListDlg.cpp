/*
 * Shows the fiber material table as a list and drives the fiber material editor from it. The
 * constructor wires the dispatch so the selection is captured and the list is refilled by
 * MakeItemEx when a transaction touches the fiber material table. OnDBUpdate and OnHint both hand
 * a database to UpdateBuffer, which passes it on to the dispatch. Each row's item data is its
 * record's key, set by SetItem; Edit, double-click and Delete read that key back. The button
 * handlers never touch the rows themselves.
 */
#include "analysis/CCMFiberMatPropListDlg.h"

#include <iterator>
#include <vector>

#include "afx/CDataExchange.h"
#include "analysis/CCMFiberMatPropItemDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassFimp.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateRecord.h"
#include "res/resource.h"
#include "ui/GMsg.h"

IMPLEMENT_DYNAMIC(CCMFiberMatPropListDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCMFiberMatPropListDlg, CDlgMove)
  ON_BN_CLICKED(IDC_FIMP_LIST_ADD, &CCMFiberMatPropListDlg::OnCmd2FiberAdd)
  ON_BN_CLICKED(IDC_FIMP_LIST_EDIT, &CCMFiberMatPropListDlg::OnCmd2FiberModify)
  ON_BN_CLICKED(IDC_FIMP_LIST_DELETE, &CCMFiberMatPropListDlg::OnCmd2FiberDelete)
  ON_BN_CLICKED(IDC_FIMP_LIST_CLOSE, &CCMFiberMatPropListDlg::OnCmd2FiberClose)
  ON_NOTIFY(NM_DBLCLK, IDC_FIMP_LIST, &CCMFiberMatPropListDlg::OnDblclkCmd2FiberList)
END_MESSAGE_MAP()

namespace {

struct Column {
  const char* title;
  int width;
};
const Column kColumns[] = {{"IDS_CMD_FIMP_NAME", 80}, {"IDS_CMD_FIMP_MATL_TYPE", 90}, {"IDS_CMD_FIMP_HYSTERESIS", 120}};

const char kNoSelection[] = "IDS_CMD_NO_SELECTED_FIMP";

}  // namespace

CCMFiberMatPropListDlg::CCMFiberMatPropListDlg(CWnd* pParent) : CDlgMove(IDD_CMD_FIBER_MAT_LIST, pParent) {
  // Through the dispatch's hold, m_choice is refreshed from the rows selected at that moment.
  m_dispatch.Hold(m_choice, [this] { m_choice.Take(SelectedKeys()); });
  // Only update records of the CClassFimp class trigger a refill; other tables leave the rows
  // alone.
  m_dispatch.AddMirror({CClassFimp::m_nClassID}, [this] { MakeItemEx(); });
}

void CCMFiberMatPropListDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FIMP_LIST, m_list);
}

BOOL CCMFiberMatPropListDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  SetHeaderTitle();
  MakeItemEx();
  return TRUE;
}

// GetModelTextKey returns nullptr for a kind and model outside the models, which yields an empty
// cell rather than a text lookup.
CString CCMFiberMatPropListDlg::GetHysteresisModel(const T_FIMP_D& rec) {
  const char* key = CCMFiberMatPropItemDlg::GetModelTextKey(rec.kind, rec.model);
  return key ? CmdText(key) : CString();
}

CString CCMFiberMatPropListDlg::DataToStr(int nCol, UINT, const T_FIMP_D& rec) {
  switch (nCol) {
    case 0: return rec.name;
    // Any nonzero kind is shown as steel; only 0 reads as concrete.
    case 1: return CmdText(rec.kind ? "IDS_CMD_FIMP_STEEL" : "IDS_CMD_FIMP_CONC");
    case 2: return GetHysteresisModel(rec);
    default: return CString();
  }
}

void CCMFiberMatPropListDlg::SetHeaderTitle() {
  for (int i = 0; i < (int)std::size(kColumns); ++i)
    m_list.InsertColumn(i, CmdText(kColumns[i].title), LVCFMT_LEFT, kColumns[i].width);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

void CCMFiberMatPropListDlg::SetItem(int row, UINT key, const T_FIMP_D& rec) {
  for (int c = 0; c < (int)std::size(kColumns); ++c) m_list.SetItemText(row, c, DataToStr(c, key, rec));
  m_list.SetItemData(row, key);
}

// Returns 1 and sets row to the first selected index; with nothing selected it returns 0 and
// leaves row untouched.
int CCMFiberMatPropListDlg::GetSelectedIndex(int& row) const {
  const int i = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (i < 0) return 0;
  row = i;
  return 1;
}

std::vector<UINT> CCMFiberMatPropListDlg::SelectedKeys() const {
  std::vector<UINT> keys;
  for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED))
    keys.push_back((UINT)m_list.GetItemData(i));
  return keys;
}

void CCMFiberMatPropListDlg::MakeItemEx() {
  // The selection is captured before DeleteAllItems wipes it, so it can be restored after the
  // refill.
  m_choice.Take(SelectedKeys());
  m_list.DeleteAllItems();
  CClassFimp* fimp = CmdModelTable<CClassFimp>(m_pDoc);
  if (!fimp) return;
  CUIntArray keys;
  fimp->GetKeyList(keys);
  int row = 0;
  for (UINT key : keys.vec()) {
    T_FIMP_D rec;
    // A key whose record cannot be read is skipped; row only advances on an insert, so the rows
    // stay contiguous.
    if (!fimp->Get(key, rec)) continue;
    m_list.InsertItem(row, "");
    SetItem(row, key, rec);
    ++row;
  }
  // The user's choice where its materials are listed, else row 0.
  const UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
  BOOL chosen = FALSE;
  // The first chosen key found gets selection and focus, and later matches only selection. For
  // example, with chosen keys 7 then 3, the row of 7 holds the focus.
  for (UINT key : m_choice.Chosen())
    for (int i = 0; i < m_list.GetItemCount(); ++i)
      if (m_list.GetItemData(i) == key) {
        m_list.SetItemState(i, chosen ? LVIS_SELECTED : kState, chosen ? LVIS_SELECTED : kState);
        chosen = TRUE;
      }
  if (!chosen && m_list.GetItemCount() > 0) m_list.SetItemState(0, kState, kState);
  // Hands the selection as it stands after the refill back to m_choice.
  m_choice.Leave(SelectedKeys());
}

// ---- following the table ------------------------------------------------------------------------

void CCMFiberMatPropListDlg::OnDBUpdate(const DB_CDataBase& db) {
  if (GetSafeHwnd()) UpdateBuffer(db);
}

void CCMFiberMatPropListDlg::OnHint(LPARAM lHint, CObject* pHint) {
  // The other data hints carry update records as a transaction does; a transaction's hint
  // that comes here names another database or an empty list, which this list never shows.
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  // Nothing happens without a window, for a hint that carries no data, for DB_HINT_DATA_CHANGED,
  // for a non-update hint, or without the MDB control.
  if (!GetSafeHwnd() || !DB_HintCarriesData(lHint) || lHint == DB_HINT_DATA_CHANGED || !hint || !m_pMDBCtrl)
    return;
  // A database ID that GetDB does not resolve is ignored.
  if (const DB_CDataBase* db = m_pMDBCtrl->GetDB(hint->m_nDBID)) UpdateBuffer(*db);
}

void CCMFiberMatPropListDlg::UpdateBuffer(const DB_CDataBase& db) { m_dispatch.Dispatch(db); }

// ---- buttons ------------------------------------------------------------------------------------

void CCMFiberMatPropListDlg::OnCmd2FiberAdd() {
  // The list is not refilled here; the editor's writes reach it as transactions through the
  // dispatch.
  CCMFiberMatPropItemDlg dlg(nullptr);
  dlg.DoModal();
}

void CCMFiberMatPropListDlg::OnCmd2FiberModify() {
  int row = 0;
  if (!GetSelectedIndex(row)) {
    GMsgOut(CmdText(kNoSelection));
    return;
  }
  const UINT key = (UINT)m_list.GetItemData(row);
  CCMFiberMatPropItemDlg dlg(nullptr);
  dlg.SetModify(key);
  dlg.DoModal();
}

void CCMFiberMatPropListDlg::OnDblclkCmd2FiberList(NMHDR*, LRESULT* pResult) {
  OnCmd2FiberModify();
  if (pResult) *pResult = 0;
}

void CCMFiberMatPropListDlg::OnCmd2FiberDelete() {
  int row = 0;
  if (!GetSelectedIndex(row)) {
    GMsgOut(CmdText(kNoSelection));
    return;
  }
  // The row's key addresses the record itself.
  const UINT key = (UINT)m_list.GetItemData(row);
  // A refusal goes to the message window: the table's reason, else the list's word.
  static const CCmdWriteWord kNotDeleted[] = {{DB_WRITE_OK, kNoSelection}};
  // Del runs through CCmdWrite, whose refusal text goes to the message window; a successful delete
  // refills the list through its transaction.
  CCmdWrite([](const CString& text, int) { GMsgOut(text); }, kNotDeleted).Del(CmdModelTable<CClassFimp>(m_pDoc), key);
}

// Calls CDialog::OnOK directly, so any OnOK override in CDlgMove is bypassed.
void CCMFiberMatPropListDlg::OnCmd2FiberClose() { CDialog::OnOK(); }
