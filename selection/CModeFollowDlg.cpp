/*
 * Routes every update the window gets into OnUpdateHint, tagged with the id of the database the
 * hint names: database transactions arrive through the connector, analysis-database hints through
 * the nested listener. A data hint becomes one dispatch of the subclass's mirrors, and only when
 * its id is that of the database the subclass follows now. View and mode hints rebuild the window
 * through ChangeCurMode.
 */
#include "selection/CModeFollowDlg.h"

#include "common/CCmdNodeElemMode.h"
#include "common/CmdModel.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CMDBCtrl.h"
#include "db/DB_CDataBase.h"

IMPLEMENT_DYNAMIC(CModeFollowDlg, CDBDlgBase)

namespace {
// A hint that is null or not a T_UPDATE_HINT yields 0.
UINT HintDB(CObject* pHint) {
  const auto* h = dynamic_cast<const T_UPDATE_HINT*>(pHint);
  return h ? h->m_nDBID : 0;
}
}  // namespace

void CModeFollowDlg::CAnalysisFollower::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  m_pDlg->OnUpdateHint(lHint, HintDB(pHint));
}

CModeFollowDlg::CModeFollowDlg(UINT nIDTemplate, CWnd* pParent) : CDBDlgBase(nIDTemplate, pParent) {}

CModeFollowDlg::~CModeFollowDlg() = default;

int CModeFollowDlg::GetCurMode() const { return CCmdNodeElemMode::IsNodeElemMode(); }

DB_CDataBase* CModeFollowDlg::GetCurrentDB(int nMode) const { return CCmdNodeElemMode::GetCurrentDB(nMode); }

DB_CDataBase* CModeFollowDlg::GetCategoryDB(UINT nCategory) const {
  // Uses m_nMode, the mode the window last took, so the category keeps answering from the same
  // database until ChangeCurMode runs.
  return GetCurrentDB(nCategory == QUERY_NPLN ? 0 : m_nMode);
}

DB_CDataBase* CModeFollowDlg::GetModelDB() const { return m_pDBDoc ? CmdModelDB(m_pDBDoc) : GetCurrentDB(0); }

void CModeFollowDlg::FollowAnalysisDB() {
  if (m_pDBDoc) m_follower.ConnectDB(m_pDBDoc->GetMDBCtrl()->GetDBPost());
}

void CModeFollowDlg::OnDBUpdate(const DB_CDataBase& db) { OnUpdateHint(DB_HINT_DATA_CHANGED, db.GetID()); }

void CModeFollowDlg::OnHint(LPARAM lHint, CObject* pHint) { OnUpdateHint(lHint, HintDB(pHint)); }

void CModeFollowDlg::UpdateBuffer(UINT nDBID) {
  DB_CDataBase* db = FollowedDB();
  // Transactions of the other database stop here; for example, a model-database transaction while
  // mode 1 shows stories.
  if (!db || db->GetID() != nDBID) return;
  CCmdUpdateDispatch dispatch;
  // The mirrors are stated afresh for each transaction, so they match the category shown at that
  // moment.
  AddMirrors(dispatch);
  dispatch.Dispatch(*db);
}

void CModeFollowDlg::OnUpdateHint(LPARAM lHint, UINT nDBID) {
  // Hints can come before the dialog window exists; nothing is rebuilt then.
  if (!m_hWnd) return;
  if (DB_HintCarriesData(lHint)) {
    UpdateBuffer(nDBID);
    return;
  }
  switch (lHint) {
    case DB_HINT_VIEW_CHANGED:
    case DB_HINT_MODE_CHANGED: ChangeCurMode(); break;
    case DB_HINT_PRE_MODE_CHANGED:
      // Without a document, or outside pre-processing, this hint is ignored.
      if (m_pDBDoc && m_pDBDoc->IsPreMode()) ChangeCurMode();
      break;
    default: break;
  }
}
