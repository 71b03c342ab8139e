#include "loads/CMembLoadImport.h"

#include <vector>
#include "afx/AfxMessageBox.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdImportRefusal.h"
#include "common/CmdListMove.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassBltp.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMembLoadImport, CDlgMove)

BEGIN_MESSAGE_MAP(CMembLoadImport, CDlgMove)
  ON_BN_CLICKED(IDC_BLTP_IMPORT_ALL, &CMembLoadImport::OnChooseAll)
  ON_BN_CLICKED(IDC_BLTP_IMPORT_NONE, &CMembLoadImport::OnChooseNone)
  ON_BN_CLICKED(IDC_BLTP_IMPORT_CHOOSE, &CMembLoadImport::OnMoveToChosen)
  ON_BN_CLICKED(IDC_BLTP_IMPORT_BACK, &CMembLoadImport::OnMoveBack)
  ON_NOTIFY(NM_DBLCLK, IDC_BLTP_IMPORT_AVAILABLE, &CMembLoadImport::OnDblclkAvailable)
  ON_NOTIFY(NM_DBLCLK, IDC_BLTP_IMPORT_CHOSEN, &CMembLoadImport::OnDblclkChosen)
END_MESSAGE_MAP()

namespace {
const char kCannotRead[] = "IDS_CMD_BLTP_Cannot_Read_File_s";
const char kCannotImport[] = "IDS_WG_CMD_Can_t_import_s_n";
}

CMembLoadImport::CMembLoadImport(CWnd* pParent)
    : CDlgMove(IDD_CMD_MEMB_LOAD_IMPORT, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {}

void CMembLoadImport::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_BLTP_IMPORT_SUFFIX, m_strSuffix);
  DDX_Text(pDX, IDC_BLTP_IMPORT_PREFIX, m_strPrefix);
  DDX_Control(pDX, IDC_BLTP_IMPORT_CHOSEN, m_listChosen);
  DDX_Control(pDX, IDC_BLTP_IMPORT_AVAILABLE, m_listAvailable);
}

int CMembLoadImport::ImportFile(const char* pszPath) {
  m_strPath = pszPath ? pszPath : "";
  m_nRead = CClassBltp::GetListFromFile(pszPath, m_keys, m_recs, &m_strReason) ? 1 : 0;
  if (!m_nRead) {
    m_keys.RemoveAll();
    m_recs.RemoveAll();
  }
  return m_nRead;
}

BOOL CMembLoadImport::OnInitDialog() {
  CDlgMove::OnInitDialog();
  CRect rc;
  m_listAvailable.GetClientRect(&rc);
  for (CListCtrl* list : {&m_listAvailable, &m_listChosen}) list->InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
  FillAll(m_listAvailable);
  m_listChosen.DeleteAllItems();
  if (m_nRead == 0) {
    // Why, in the open's words; nothing to choose from, so the chooser closes.
    CString text = CmdText(kCannotRead, m_strPath.c_str());
    if (!m_strReason.IsEmpty()) text += "\n" + m_strReason;
    AfxMessageBox(text);
    EndDialog(IDCANCEL);
  } else if (!m_strReason.IsEmpty()) {
    AfxMessageBox(m_strReason, MB_OK | MB_ICONINFORMATION);  // what the open mended or filled in
  }
  return TRUE;
}

void CMembLoadImport::FillAll(CListCtrl& list) {
  list.DeleteAllItems();
  for (INT_PTR i = 0; i < m_recs.GetSize(); ++i) {
    int item = list.InsertItem((int)i, m_recs[i].name);
    list.SetItemData(item, (DWORD_PTR)i);
  }
}

void CMembLoadImport::OnMoveToChosen() { MoveSelectedListRows(m_listAvailable, m_listChosen); }
void CMembLoadImport::OnMoveBack() { MoveSelectedListRows(m_listChosen, m_listAvailable); }

void CMembLoadImport::OnDblclkAvailable(NMHDR*, LRESULT* pResult) {
  OnMoveToChosen();
  *pResult = 0;
}

void CMembLoadImport::OnDblclkChosen(NMHDR*, LRESULT* pResult) {
  OnMoveBack();
  *pResult = 0;
}

void CMembLoadImport::OnChooseAll() {
  FillAll(m_listChosen);
  m_listAvailable.DeleteAllItems();
}

void CMembLoadImport::OnChooseNone() {
  FillAll(m_listAvailable);
  m_listChosen.DeleteAllItems();
}

void CMembLoadImport::OnOK() {
  UpdateData(TRUE);
  CClassBltp* bltp = CmdModelTable<CClassBltp>(m_pMDB);
  const BOOL connected = bltp != nullptr;
  CArray<T_BLTP_D> recs;
  std::vector<CString> names, taken;
  CString cannot;
  for (int item = 0; item < m_listChosen.GetItemCount(); ++item) {
    const INT_PTR i = (INT_PTR)m_listChosen.GetItemData(item);
    if (i < 0 || i >= m_recs.GetSize()) continue;
    m_recs[i].name = CCmdName::Trim(m_strPrefix + m_recs[i].name + m_strSuffix);
    T_BLTP_D r = m_recs[i];
    r.key = 0;
    // A name the table would not take, or a type it would refuse for a rule of its own
    // (a load out of its range); a name in use is found below, for all of them at once.
    const DB_WRITE_REFUSAL why = connected ? bltp->GetWriteRefusal(0, 0, r) : DB_WRITE_OK;
    const bool refused = why != DB_WRITE_OK && why != DB_WRITE_NAME_TAKEN && why != DB_WRITE_NO_TABLE;
    // A value kept as stored in the file, outside its field's range: the type, the field
    // and the value are named.
    const CString value = CmdImportValueRefused(r);
    if (!value.IsEmpty() && T_BLTP_D::IsGoodName(r.name))
      cannot += value;
    else if (!T_BLTP_D::IsGoodName(r.name) || refused)
      cannot += CmdText(kCannotImport, r.name.c_str());
    else names.push_back(r.name);
    recs.Add(r);
  }
  // A name another type of the model has, or two chosen types share, cannot be imported.
  if (connected) {
    CUIntArray keys;
    CArray<T_BLTP_D> stored;
    bltp->GetList(keys, stored);
    for (const T_BLTP_D& r : stored) taken.push_back(r.name);
  }
  for (const CString& name : CCmdName::Refused(names, taken)) cannot += CmdText(kCannotImport, name.c_str());
  // Names that cannot be imported are told, one line each, and nothing is added.
  if (!cannot.IsEmpty()) AfxMessageBox(cannot);
  // Refused for another reason (the database takes no write now): told by the write.
  if (cannot.IsEmpty() && CCmdWrite(this).Add(connected ? bltp : nullptr, recs)) {
    EndDialog(IDOK);
    return;
  }
  // Not added: the names as the file has them, no affixes, the lists as they were.
  ImportFile(m_strPath.c_str());
  m_strPrefix.Empty();
  m_strSuffix.Empty();
  SetDlgItemText(IDC_BLTP_IMPORT_PREFIX, "");
  SetDlgItemText(IDC_BLTP_IMPORT_SUFFIX, "");
}
