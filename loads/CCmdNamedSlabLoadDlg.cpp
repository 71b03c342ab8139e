/*
 * Runs the named slab load dialog. The constructor registers two mirrors: a change to the name
 * table refreshes the grid's Name drop-down, and the grid replays changes to both the named slab
 * table and the name table. OnInitDialog subclasses, lays out and fills the grid, then sets the
 * self-weight label. Data hints skip the grid's replay; they refresh the Name choices through a
 * local dispatch and refill every row.
 */
#include "loads/CCmdNamedSlabLoadDlg.h"

#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassName.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdNamedSlabLoadDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdNamedSlabLoadDlg, CDlgMove)
  ON_BN_CLICKED(IDC_NSBL_CLOSE, &CCmdNamedSlabLoadDlg::OnCmdCancelBtn)
  ON_BN_CLICKED(IDC_NSBL_SLAB_SW, &CCmdNamedSlabLoadDlg::OnCmdSlabswBtn)
END_MESSAGE_MAP()

CCmdNamedSlabLoadDlg::CCmdNamedSlabLoadDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_NAMED_SLAB_LOAD, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr),
      m_pDB(CmdModelDB(m_pMDB)) {
  m_dispatch.AddMirror({CClassName::m_nClassID}, [this] { m_grid.RefreshNameChoices(); });
  // The grid also mirrors the name table, so a slab that is renamed shows its new name in its row
  // (ReplayOther).
  m_dispatch.AddMirror({CClassNsbl::m_nClassID, CClassName::m_nClassID}, &m_grid);
}

void CCmdNamedSlabLoadDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  // Binds the label so that ChangeDlgControls can set its text.
  DDX_Control(pDX, IDC_NSBL_SELF_WEIGHT, m_staticSelfWeight);
}

BOOL CCmdNamedSlabLoadDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_grid.SubclassDlgItem(IDC_NSBL_GRID, this);
  m_grid.Initialize();
  SetData2Dlg();
  // The label is set after SetData2Dlg, once the data exchange has bound it to its control.
  ChangeDlgControls();
  return TRUE;
}

void CCmdNamedSlabLoadDlg::SetData2Dlg() {
  UpdateData(FALSE);
  if (m_grid.m_hWnd) m_grid.FillGrid();
}

void CCmdNamedSlabLoadDlg::ChangeDlgControls() {
  if (m_staticSelfWeight.m_hWnd) m_staticSelfWeight.SetWindowText(CmdText("IDS_WG_CMD_LOAD_SL_USER_INPUT"));
}

void CCmdNamedSlabLoadDlg::UpdateBuffer(const DB_CDataBase& db) {
  if (!m_hWnd || !m_grid.m_hWnd) return;
  m_dispatch.Dispatch(db);
}

void CCmdNamedSlabLoadDlg::OnDBUpdate(const DB_CDataBase& db) { UpdateBuffer(db); }

void CCmdNamedSlabLoadDlg::OnHint(LPARAM lHint, CObject* pHint) {
  if (!m_hWnd || !m_grid.m_hWnd || !DB_HintCarriesData(lHint)) return;
  const DB_CDataBase* db = m_grid.HintDB(pHint);
  if (!db || !db->HasUpdateRecords()) return;
  // This local dispatch holds only the name mirror, because the full refill below already covers
  // the rows that the grid's own mirror would replay.
  CCmdUpdateDispatch names;
  names.AddMirror({CClassName::m_nClassID}, [this] { m_grid.RefreshNameChoices(); });
  names.Dispatch(*db);
  // The grid is refilled for any hint with update records, even when only names changed, since the
  // rows show names.
  m_grid.FillGrid();
}

// The qualified call goes straight to CDialog's OnCancel and skips any override in CDlgMove.
void CCmdNamedSlabLoadDlg::OnCmdCancelBtn() { CDialog::OnCancel(); }
