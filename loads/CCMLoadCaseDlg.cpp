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
  ON_CBN_SELCHANGE(IDC_LOADCASE_TYPE, &CCMLoadCaseDlg::OnTypeChosen)
END_MESSAGE_MAP()

CCMLoadCaseDlg::CCMLoadCaseDlg(CWnd* pParent)
    : CDBDlgBase(IDD_CMD_LOAD_CASE, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {
  // The load case shown written, as the walk meets it (before the grid moves the editors).
  m_dispatch.AddMirror(
      {CClassStld::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) {
        m_bShownWritten = m_bShownWritten || (m_nShownKey && u.m_nKey == m_nShownKey);
      },
      {});
  m_dispatch.AddMirror({CClassStld::m_nClassID}, [this] { m_grid.Rebuild(); });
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
  if (key != m_nShownKey) {
    // The grid moves on by itself (the load case shown went with an undo): what the user
    // changed waits for the load case to come back; the user's own move forgets it.
    const Parked back = m_bFollowing && m_parked.key == key ? m_parked : Parked();
    if (!m_bFollowing) m_parked = Parked();
    else if (m_nShownKey) Park();
    ForgetChanges();
    if (back.key) Unpark(back);
  }
  m_nShownKey = key;
  if (!m_editName.GetModify()) CmdShowText(m_editName, rec.name);
  // Every editor shows this load case: a type the vocabulary does not know shows no choice
  // (nothing of the previous row), and the description is its own. What the user changed on
  // this load case and has not written stays.
  int sel = -1;
  for (INT_PTR i = 0; i < m_typeKeys.GetSize() && sel < 0; ++i)
    if (m_typeKeys[i] == rec.type) sel = (int)i;
  if (!m_bTypeChosen) m_cobxType.SetCurSel(sel);
  if (!m_editDesc.GetModify()) CmdShowText(m_editDesc, rec.desc);
}

void CCMLoadCaseDlg::ForgetChanges() {
  m_editName.SetModify(FALSE);
  m_editDesc.SetModify(FALSE);
  m_bTypeChosen = FALSE;
}

void CCMLoadCaseDlg::Park() {
  if (!m_editName.GetModify() && !m_editDesc.GetModify() && !m_bTypeChosen) return;
  m_parked.key = m_nShownKey;
  m_parked.nameModified = m_editName.GetModify();
  m_editName.GetWindowText(m_parked.name);
  m_parked.nameSel = m_editName.GetSel();
  m_parked.descModified = m_editDesc.GetModify();
  m_editDesc.GetWindowText(m_parked.desc);
  m_parked.descSel = m_editDesc.GetSel();
  m_parked.typeChosen = m_bTypeChosen;
  m_parked.type = m_cobxType.GetCurSel();
}

void CCMLoadCaseDlg::Unpark(const Parked& p) {
  // Given back as the user left them, the caret and selection too.
  if (p.nameModified) {
    m_editName.SetWindowText(p.name);
    m_editName.SetModify(TRUE);
    m_editName.SetSel(p.nameSel);
  }
  if (p.descModified) {
    m_editDesc.SetWindowText(p.desc);
    m_editDesc.SetModify(TRUE);
    m_editDesc.SetSel(p.descSel);
  }
  if (p.typeChosen) {
    m_cobxType.SetCurSel(p.type);
    m_bTypeChosen = TRUE;
  }
  if (m_parked.key == p.key) m_parked = Parked();
}

void CCMLoadCaseDlg::OnTypeChosen() { m_bTypeChosen = TRUE; }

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
    ForgetChanges();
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
    ForgetChanges();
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
  m_bFollowing = TRUE;
  m_dispatch.Dispatch(db);  // another load case now in the current row is shown by the grid
  m_bFollowing = FALSE;
  const BOOL shownWritten = m_bShownWritten;
  UINT key = 0;
  if (shownWritten && GetCurrentRowNumber(m_grid, &key) && key == m_nShownKey) SetData2Dlg(key);
}

void CCMLoadCaseDlg::OnHint(LPARAM lHint, CObject* pHint) {
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  if (!m_hWnd || !DB_HintCarriesData(lHint) || !hint || !m_pMDB) return;
  const DB_CDataBase* db = m_pMDB->GetDB(hint->m_nDBID);
  if (db && db->HasUpdateRecords()) Follow(*db);
}
