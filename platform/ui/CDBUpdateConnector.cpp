/*
 * Connects to a document's model database and sorts each listener call into OnDBUpdate or OnHint;
 * both handlers do nothing by default.
 */
#include "ui/CDBUpdateConnector.h"

#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"

BOOL CDBUpdateConnector::Connect(CDBDoc* pDoc) {
  if (!pDoc) pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return FALSE;
  return ConnectDB(pDoc->GetModelDB());
}

void CDBUpdateConnector::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  const DB_CDataBase* db = GetConnectedDB();
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  // Data hints reach OnDBUpdate only for this database with records; unit hints are dropped here.
  if (lHint == DB_HINT_DATA_CHANGED && hint && db && hint->m_nDBID == db->GetID() && db->HasUpdateRecords())
    OnDBUpdate(*db);
  else if (lHint != DB_HINT_UNITS_CHANGED)
    OnHint(lHint, pHint);
}

void CDBUpdateConnector::OnDBUpdate(const DB_CDataBase&) {}

void CDBUpdateConnector::OnHint(LPARAM, CObject*) {}
