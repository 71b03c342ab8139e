/*
 * Fills and keeps the list of nonlinear link properties and runs its buttons. The constructor
 * registers a mirror on the property table's class with the dispatch: each update record goes to
 * FollowEntry, and the second callback refills the whole list once when a modification was
 * recorded, clearing the flag. FollowEntry appends or removes single rows for additions and
 * deletions. For a modification it sets m_bModified and keeps the MFD entry's key so that the next
 * MFS entry can carry the selection over a renumber. m_selectedKeys holds the keys of the user's
 * selection: OnItemChanged rebuilds it except while m_bRewriting is set, and AppendRow selects
 * again each row whose key is in it.
 */
#include "analysis/CNLLinkPrtListDlg.h"

#include <algorithm>
#include <iterator>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "analysis/CNLLinkPrtItemDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassNllp.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateRecord.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CNLLinkPrtListDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CNLLinkPrtListDlg, CDlgMove)
  ON_BN_CLICKED(IDC_NLLP_LIST_ADD, &CNLLinkPrtListDlg::OnAdd)
  ON_BN_CLICKED(IDC_NLLP_LIST_EDIT, &CNLLinkPrtListDlg::OnEdit)
  ON_BN_CLICKED(IDC_NLLP_LIST_DELETE, &CNLLinkPrtListDlg::OnDelete)
  ON_BN_CLICKED(IDC_NLLP_LIST_CLOSE, &CNLLinkPrtListDlg::OnClose)
  ON_NOTIFY(NM_DBLCLK, IDC_NLLP_LIST, &CNLLinkPrtListDlg::OnDblClick)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_NLLP_LIST, &CNLLinkPrtListDlg::OnItemChanged)
END_MESSAGE_MAP()

namespace {

// A column heading's text key, passed to CmdText, and its width as given to InsertColumn.
struct Column {
  const char* title;
  int width;
};
const Column kColumns[] = {{"IDS_CMD_NLNK_NAME", 60},
                           {"IDS_CMD_NLNK_Application_Type", 120},
                           {"IDS_CMD_NLNK_Property_Type", 120},
                           {"IDS_CMD_NLNK_Description", 120}};

// Indexed by the record's appType: 0 element, 1 force, the same split PropertyTypeText makes.
const char* const kAppTypes[] = {"IDS_CMD_NLNK_Element", "IDS_CMD_NLNK_Force"};
// Indexed by forceType when appType is 1.
const char* const kForceTypes[] = {"IDS_CMD_NLNK_Visco_Elastic_Damper",
                                   "IDS_CMD_NLNK_Gap",
                                   "IDS_CMD_NLNK_Hook",
                                   "IDS_CMD_NLNK_Hysteretic_System",
                                   "IDS_CMD_NLNK_Lead_Rubber_Bearing_Isolator",
                                   "IDS_CMD_NLNK_Friction_Pendulum_System_Isolator"};
// Indexed by elemType when appType is 0.
const char* const kElemTypes[] = {"IDS_CMD_NLNK_Spring", "IDS_CMD_NLNK_Linear_Dashpot",
                                  "IDS_CMD_NLNK_Spring_Linear_Dashpot",
                                  "IDS_CMD_NLNK_Spring_Nonlinear_Dashpot1",
                                  "IDS_CMD_NLNK_Spring_Nonlinear_Dashpot2"};

// The text of entry i of a table of keys; empty outside it.
template <size_t N>
CString TextAt(const char* const (&keys)[N], int i) {
  // A negative or past-the-end index gives an empty text, e.g. an appType of 2 shows an empty
  // application type.
  return i >= 0 && i < (int)N ? CmdText(keys[i]) : CString();
}

const char kNoSelection[] = "IDS_CMD_NLNK_Error_No_Select_Property";

}  // namespace

CNLLinkPrtListDlg::CNLLinkPrtListDlg(CWnd* pParent) : CDlgMove(IDD_CMD_NLLINK_LIST, pParent) {
  m_pTable = CmdModelTable<CClassNllp>();
  // Entries of the property table's class come here one by one; nothing is redrawn per
  // modification entry, only by the closing callback.
  m_dispatch.AddMirror(
      {CClassNllp::m_nClassID}, [this](const DB_CDataBase& db, const DB_CUpdateRecord& e) { FollowEntry(db, e); },
      [this] {
        // Only a walk that met a modification refills; a walk of additions and deletions has
        // already changed its rows one by one.
        if (!m_bModified) return;
        m_bModified = FALSE;
        MakeItemEx();
      });
}

void CNLLinkPrtListDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NLLP_LIST, m_list);
}

CString CNLLinkPrtListDlg::AppTypeText(const T_NLLP_D& rec) { return TextAt(kAppTypes, rec.appType); }

CString CNLLinkPrtListDlg::PropertyTypeText(const T_NLLP_D& rec) {
  // The property type's table is chosen by the application type; any other appType shows an empty
  // text.
  if (rec.appType == 1) return TextAt(kForceTypes, rec.forceType);
  if (rec.appType == 0) return TextAt(kElemTypes, rec.elemType);
  return CString();
}

BOOL CNLLinkPrtListDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  // Full-row selection lets a click on any column select the property.
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  for (int i = 0; i < (int)std::size(kColumns); ++i)
    m_list.InsertColumn(i, CmdText(kColumns[i].title), LVCFMT_LEFT, kColumns[i].width);
  MakeItemEx();
  return TRUE;
}

// ---- rows ---------------------------------------------------------------------------------------

void CNLLinkPrtListDlg::AppendRow(UINT key, const T_NLLP_D& rec) {
  // Rows are always appended at the end; a failed insert (-1) adds nothing else.
  const int i = m_list.InsertItem(m_list.GetItemCount(), rec.name);
  if (i < 0) return;
  // The key as item data is what RemoveRow finds with LVFI_PARAM and what Edit and Delete read
  // back.
  m_list.SetItemData(i, key);
  m_list.SetItemText(i, 1, AppTypeText(rec));
  m_list.SetItemText(i, 2, PropertyTypeText(rec));
  m_list.SetItemText(i, 3, rec.desc);
  if (std::find(m_selectedKeys.begin(), m_selectedKeys.end(), key) != m_selectedKeys.end()) {
    // The previous flag is restored rather than cleared, and it is set so that this selection does
    // not replace m_selectedKeys with just the rows present so far.
    const BOOL rewriting = m_bRewriting;
    m_bRewriting = TRUE;
    m_list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    m_bRewriting = rewriting;
  }
}

void CNLLinkPrtListDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  if (pResult) *pResult = 0;
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // Notifications without a state change, and those caused by the list's own rewriting, leave the
  // kept keys alone.
  if (!nm || m_bRewriting || !(nm->uChanged & LVIF_STATE)) return;
  // The keys are rebuilt from every row now selected, not from the one row in the notification.
  m_selectedKeys.clear();
  for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED))
    m_selectedKeys.push_back((UINT)m_list.GetItemData(i));
}

void CNLLinkPrtListDlg::RemoveRow(UINT key) {
  LVFINDINFO find;
  find.flags = LVFI_PARAM;
  find.lParam = (LPARAM)key;
  // A key with no row deletes nothing; the deletion runs under m_bRewriting, so a record removed
  // by an undo stays in m_selectedKeys and its row comes back selected with the redo.
  const int i = m_list.FindItem(&find, -1);
  m_bRewriting = TRUE;
  if (i >= 0) m_list.DeleteItem(i);
  m_bRewriting = FALSE;
}

void CNLLinkPrtListDlg::SelectRow(int index) {
  // An index outside the rows is ignored, e.g. an empty list after its last row was deleted.
  if (index < 0 || index >= m_list.GetItemCount()) return;
  m_list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CNLLinkPrtListDlg::MakeItemEx(int) {
  // Clearing under the flag keeps the deselections from emptying m_selectedKeys before the rows
  // are appended again.
  m_bRewriting = TRUE;
  m_list.DeleteAllItems();
  m_bRewriting = FALSE;
  if (m_pTable && m_pTable->GetCount() > 0) {
    CUIntArray keys;
    POSITION pos = m_pTable->DB_GetStart();
    UINT key = 0;
    T_NLLP_D rec;
    while (m_pTable->GetNextData(pos, key, rec)) keys.Add(key);
    for (UINT k : keys.vec())
      if (m_pTable->Get(k, rec)) AppendRow(k, rec);
  }
}

void CNLLinkPrtListDlg::OnDBUpdate(const DB_CDataBase& db) { UpdateBuffer(db); }

void CNLLinkPrtListDlg::UpdateBuffer(const DB_CDataBase& db) { m_dispatch.Dispatch(db); }

void CNLLinkPrtListDlg::FollowEntry(const DB_CDataBase& db, const DB_CUpdateRecord& e) {
  CDataNllp image;
  // The kept MFD key serves only the entry right after it; every other entry clears it.
  const UINT renumberedTo = m_nRenumberedTo;
  m_nRenumberedTo = 0;
  switch (e.m_nCode) {
    case CClassNllp::UR_NLLP_ADD:
      if (db.ReadUpdateImage(&e, image)) AppendRow(image.m_nKey, image.m_Data);
      break;
    case CClassNllp::UR_NLLP_DEL:
      if (db.ReadUpdateImage(&e, image)) RemoveRow(image.m_nKey);
      break;
    case CClassNllp::UR_NLLP_MFD:
      // A modification changes no row here; it only marks the walk and keeps the entry's key for
      // the MFS entry that follows.
      m_bModified = TRUE;
      m_nRenumberedTo = e.m_nKey;
      return;
    case CClassNllp::UR_NLLP_MFS:
      // A renumber (the MFD entry's key, after, differs) moves the selection with its
      // record: a property that takes the freed number later is not the one selected.
      if (renumberedTo && renumberedTo != e.m_nKey)
        std::replace(m_selectedKeys.begin(), m_selectedKeys.end(), e.m_nKey, renumberedTo);
      break;
    default: break;
  }
}

// ---- buttons ------------------------------------------------------------------------------------

void CNLLinkPrtListDlg::OnAdd() {
  // No row is added here; a written record reaches the list through the update records.
  CNLLinkPrtItemDlg dlg(this);
  dlg.SetInitPos(2, 0, 0);
  dlg.DoModal();
}

BOOL CNLLinkPrtListDlg::EditSelected(BOOL bTell) {
  // Only the first selected row is edited.
  const int index = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (index < 0) {
    if (bTell) AfxMessageBox(CmdText(kNoSelection));
    return FALSE;
  }
  const UINT key = (UINT)m_list.GetItemData(index);
  T_NLLP_D rec;
  // The row's key no longer finds a record, e.g. after another writer deleted it.
  if (!m_pTable || !m_pTable->Get(key, rec)) {
    AfxMessageBox(CmdText("IDS_CMD_NLNK_Error_Property_Key", (int)key));
    return FALSE;
  }
  CNLLinkPrtItemDlg dlg(this);
  dlg.SetModifyData(key, rec);
  dlg.SetInitPos(2, 0, 0);
  dlg.DoModal();
  // The same index is selected again after the editor closes, whatever the editor wrote.
  SelectRow(index);
  return TRUE;
}

void CNLLinkPrtListDlg::OnEdit() { EditSelected(TRUE); }

void CNLLinkPrtListDlg::OnDblClick(NMHDR*, LRESULT* pResult) {
  // The notification's result is set to 0 only when the editor ran.
  if (EditSelected(FALSE) && pResult) *pResult = 0;
}

void CNLLinkPrtListDlg::OnDelete() {
  const int index = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (index < 0) {
    AfxMessageBox(CmdText(kNoSelection));
    return;
  }
  // When Del reports failure the selection is left as it was.
  if (!CCmdWrite(this).Del(m_pTable, (UINT)m_list.GetItemData(index))) return;
  const int count = m_list.GetItemCount();
  // When the index now lies past the end, e.g. the last of five rows deleted leaves count 4 and
  // index 4, row 3, the new last row, is selected.
  if (count > 0) SelectRow(index < count ? index : count - 1);
}

// Ends the dialog through CDialog's OnOK, which ends it with IDOK.
void CNLLinkPrtListDlg::OnClose() { CDialog::OnOK(); }
