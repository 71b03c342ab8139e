/*
 * Runs the beam load type dialog. The constructor takes the document, its database controller, the
 * database and the beam load type table from the current document, and registers the grid as the
 * mirror of every table, so each transaction's update records reach the grid through OnDBUpdate.
 * OnInitDialog subclasses the grid on its control, lays it out and then fills it; FillGrid is
 * skipped while the grid has no window. Data hints do not replay records but refill the whole
 * grid, and Import opens a file dialog and then the import dialog.
 */
#include "loads/CCmdBeamLoadTypeDlg.h"

#include "afx/CFileDialog.h"
#include "common/CmdModel.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "loads/CMembLoadImport.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdBeamLoadTypeDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdBeamLoadTypeDlg, CDlgMove)
  ON_BN_CLICKED(IDC_BLTP_IMPORT, &CCmdBeamLoadTypeDlg::OnCmdImportBtn)
  ON_BN_CLICKED(IDC_BLTP_CLOSE, &CCmdBeamLoadTypeDlg::OnCmdClose)
  // IDC_BLTP_LOAD_CASES ("define load cases...") is not handled: pressing it does nothing.
END_MESSAGE_MAP()

namespace {
const char kFilter[] = "TAVRO Building Model File(*.zel)|*.zel|All File(*.*)|*.*||";
}

// With no current document, m_pMDB is null and is passed to CmdModelDB and CmdModelTable as it is.
CCmdBeamLoadTypeDlg::CCmdBeamLoadTypeDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_BEAM_LOAD_TYPE, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr),
      m_pDB(CmdModelDB(m_pMDB)),
      m_pBltp(CmdModelTable<CClassBltp>(m_pMDB)) {
  // The grid's own replay, which reads every entry.
  m_dispatch.AddMirror(CCmdUpdateDispatch::EveryTable{}, &m_grid);
}

BOOL CCmdBeamLoadTypeDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_grid.SubclassDlgItem(IDC_BLTP_GRID, this);
  m_grid.Initialize();
  SetData2Dlg();
  return TRUE;
}

void CCmdBeamLoadTypeDlg::SetData2Dlg() {
  // SetData2Dlg may run before OnInitDialog has subclassed the grid, and this check keeps FillGrid
  // off a grid with no window.
  if (m_grid.m_hWnd) m_grid.FillGrid();
}

void CCmdBeamLoadTypeDlg::OnDBUpdate(const DB_CDataBase& db) {
  // Updates that come before the window exists, or after it is gone, are dropped and not queued.
  if (m_hWnd && m_grid.m_hWnd) m_dispatch.Dispatch(db);
}

// The records may have been replayed already: the grid is filled again instead.
void CCmdBeamLoadTypeDlg::OnHint(LPARAM lHint, CObject* pHint) {
  // Only hints that carry data, and whose database has update records, refill the grid. Any other
  // hint leaves the grid as it is.
  if (!m_hWnd || !m_grid.m_hWnd || !DB_HintCarriesData(lHint)) return;
  const DB_CDataBase* db = m_grid.HintDB(pHint);
  if (db && db->HasUpdateRecords()) m_grid.FillGrid();
}

void CCmdBeamLoadTypeDlg::OnCmdImportBtn() {
  // TRUE makes this an open dialog, and OFN_FILEMUSTEXIST refuses a name that matches no existing
  // file.
  CFileDialog file(TRUE, ".zel", nullptr, OFN_FILEMUSTEXIST | OFN_LONGNAMES, kFilter, nullptr);
  // Cancelling the file dialog imports nothing.
  if (file.DoModal() != IDOK) return;
  // The import dialog has no parent window and reads the file before it is shown.
  CMembLoadImport import(nullptr);
  import.ImportFile(file.GetPathName().c_str());
  import.DoModal();
}

void CCmdBeamLoadTypeDlg::OnCmdClose() { EndDialog(IDCANCEL); }
