#include "loads/CCMLoadCaseDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CmdGridRows.h"
#include "common/CmdModel.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CDBDoc.h"
#include "db/CLoadDB.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCMLoadCaseDlg, CDBDlgBase)

BEGIN_MESSAGE_MAP(CCMLoadCaseDlg, CDBDlgBase)
  ON_BN_CLICKED(IDC_LOADCASE_ADD, &CCMLoadCaseDlg::OnCmdAdd)
  ON_BN_CLICKED(IDC_LOADCASE_MODIFY, &CCMLoadCaseDlg::OnCmdModify)
  ON_BN_CLICKED(IDC_LOADCASE_DELETE, &CCMLoadCaseDlg::OnCmdDelete)
  ON_BN_CLICKED(IDC_LOADCASE_CLOSE, &CCMLoadCaseDlg::OnCmdClose)
END_MESSAGE_MAP()

CCMLoadCaseDlg::CCMLoadCaseDlg(CWnd* pParent)
    : CDBDlgBase(IDD_CMD_LOAD_CASE, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {
  // The load case shown written, as the walk meets it (before the grid moves the editors).
  m_input.SetRecordTable(CClassStld::m_nClassID);
  m_dispatch.Hold(&m_input);
  m_dispatch.AddMirror(
      {CClassStld::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) {
        m_bShownWritten = m_bShownWritten || (m_input.GetRecord() && u.m_nKey == m_input.GetRecord());
      },
      {});
  m_dispatch.AddMirror({CClassStld::m_nClassID}, &m_grid);
}

CCMLoadCaseDlg::~CCMLoadCaseDlg() = default;

void CCMLoadCaseDlg::DoDataExchange(CDataExchange* pDX) {
  CDBDlgBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LOADCASE_DESC, m_editDesc);
  DDX_Control(pDX, IDC_LOADCASE_TYPE, m_cobxType);
  DDX_Control(pDX, IDC_LOADCASE_NAME, m_editName);
}

BOOL CCMLoadCaseDlg::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  m_grid.SubclassDlgItem(IDC_LOADCASE_GRID, this);
  m_grid.InitGrid(this);
  InitLoadTypeCombo();
  SetDlgItemText(IDC_LOADCASE_EXPLANATION, CmdText("IDS_CMD_LOADCASE_Explanation"));
  m_input.BindText(IDC_LOADCASE_NAME);
  m_input.BindItem(IDC_LOADCASE_TYPE);
  m_input.BindText(IDC_LOADCASE_DESC);
  return TRUE;
}

BOOL CCMLoadCaseDlg::DestroyWindow() {
  if (m_grid.m_hWnd) m_grid.OnTerminate(2);
  return CDBDlgBase::DestroyWindow();
}

void CCMLoadCaseDlg::InitLoadTypeCombo() {
  CLoadDB* ldb = m_pDoc ? m_pDoc->GetLoadDB() : CLoadDB::GetDefault();
  CStringArray keys;
  ldb->GetLoadTypeList(keys);
  m_typeKeys.RemoveAll();
  m_cobxType.ResetContent();
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    m_typeKeys.Add(keys[i]);
    m_cobxType.AddString(ldb->GetLoadTypeName(keys[i]));
  }
}

void CCMLoadCaseDlg::SetData2Dlg(UINT key) {
  CClassStld* stld = CmdModelTable<CClassStld>(m_pMDB);
  T_STLD_D rec;
  if (!stld || !stld->Get(key, rec)) return;
  m_input.ShowRecord(key, [this, &rec] { ShowRecord(rec); });
}

// Every editor shows this load case: a type the vocabulary does not know shows no choice
// (nothing of the previous row), and the description is its own.
void CCMLoadCaseDlg::ShowRecord(const T_STLD_D& rec) {
  CmdShowText(m_editName, rec.name);
  int sel = -1;
  for (INT_PTR i = 0; i < m_typeKeys.GetSize() && sel < 0; ++i)
    if (m_typeKeys[i] == rec.type) sel = (int)i;
  m_cobxType.SetCurSel(sel);
  CmdShowText(m_editDesc, rec.desc);
}

BOOL CCMLoadCaseDlg::EditorsToRecord(T_STLD_D& rec) {
  CString name;
  m_editName.GetWindowText(name);
  rec.name = CCmdName::Trim(name);
  const int sel = m_cobxType.GetCurSel();
  if (sel < 0 || sel >= m_typeKeys.GetSize()) return FALSE;
  rec.type = m_typeKeys[sel];
  m_editDesc.GetWindowText(rec.desc);
  return TRUE;
}

void CCMLoadCaseDlg::OnCmdAdd() {
  T_STLD_D rec;
  rec.Initialize();
  if (!EditorsToRecord(rec)) {
    AfxMessageBox(CmdText("IDS_CMD_LOADCASE_TYPE_NONE"));
    m_cobxType.SetFocus();
    return;
  }
  rec.number = m_grid.NewRowNumber();
  CClassStld* stld = CmdModelTable<CClassStld>(m_pMDB);
  if (m_grid.Write(CCmdWrite::Box()).Add(stld, rec)) {
    m_input.Shown();
    // Its row becomes current, in the name column when no cell was current.
    const UINT key = stld->GetKey(rec.name);
    ROWCOL row = 0, col = 0;
    const int at = m_grid.FindRowByKey(key);
    if (!m_grid.GetCurrentCell(row, col) && at >= 1)
      m_grid.SetCurrentCell((ROWCOL)at, m_grid.GetColumnNoFor(CCMLoadCaseGrid::COL_NAME));
    m_grid.SelectRowOfKey(key);
  }
  m_editName.SetFocus();
  m_editName.SetSel(0, -1);
}

void CCMLoadCaseDlg::OnCmdModify() {
  UINT key = 0;
  CClassStld* stld = CmdModelTable<CClassStld>(m_pMDB);
  T_STLD_D rec;
  if (!GetCurrentRowNumber(m_grid, &key) || !stld || !stld->Get(key, rec)) {
    AfxMessageBox(CmdText("IDS_CMD__Error___No_selected_static_load_case_"));
    return;
  }
  // No type chosen (the load case's own is none the vocabulary knows): its type stays, and
  // Modify writes what the user changed.
  const CString storedType = rec.type;
  if (!EditorsToRecord(rec)) {
    rec.type = storedType;
    m_editDesc.GetWindowText(rec.desc);
  }
  if (m_grid.Write(CCmdWrite::Box()).Modify(stld, key, rec)) {
    // The editors show the load case as stored (its name without the blanks around it).
    m_input.Shown();
    SetData2Dlg(key);
  }
}

void CCMLoadCaseDlg::OnCmdDelete() {
  CUIntArray rows;
  m_grid.GetSelectedRows(rows);
  CUIntArray records;
  for (UINT r : rows)
    if (r >= 1 && !m_grid.IsAppendRow(r) && r < m_grid.GetRowCount()) records.Add(r);
  // The grid's refusal is its warning text, shown here as its own delete shows it.
  m_grid.SetWarningText("");
  if (!records.IsEmpty()) {
    if (!m_grid.DeleteRecords(records)) m_grid.DisplayWarningText();
    return;
  }
  ROWCOL row = 0, col = 0;
  if (!m_grid.GetCurrentCell(row, col) || row == 0 || m_grid.IsAppendRow(row) || row >= m_grid.GetRowCount()) {
    AfxMessageBox(CmdText("IDS_CMD__Error___No_selected_static_load_case_"));
    return;
  }
  if (!m_grid.DeleteRecord(row)) m_grid.DisplayWarningText();
}

void CCMLoadCaseDlg::OnCmdClose() { DestroyWindow(); }

void CCMLoadCaseDlg::OnDBUpdate(const DB_CDataBase& db) { Follow(db); }

void CCMLoadCaseDlg::Follow(const DB_CDataBase& db) {
  m_bShownWritten = FALSE;
  m_dispatch.Dispatch(db);  // another load case now in the current row is shown by the grid
  const BOOL shownWritten = m_bShownWritten;
  UINT key = 0;
  if (shownWritten && GetCurrentRowNumber(m_grid, &key) && key == m_input.GetRecord()) SetData2Dlg(key);
}

void CCMLoadCaseDlg::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pMDB) return;
  const DB_CDataBase* db = m_pMDB->GetDB(hint->m_nDBID);
  if (db && db->HasUpdateRecords()) Follow(*db);
}
