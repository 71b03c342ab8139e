#include "db/CClassMdul.h"

#include "db/CClassStor.h"
#include "db/DB_CTableRegistry.h"

CClassMdul::CClassMdul() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMdul);

BOOL CClassMdul::CheckDelete(const std::vector<UINT>& keys, DB_CRefusal& why) const {
  for (UINT k : keys)
    if (k == MAIN_TOWER) {
      why.kind = DB_REFUSAL_MAIN_TOWER;
      why.record = m_pDB->GetRecordId(m_nClassID, k);
      return FALSE;
    }
  // A tower whose stories hold points or members, or that another tower stands on, stays.
  auto* pStor = m_pDB->Table<CClassStor>();
  CUIntArray stories;
  for (UINT k : keys) {
    if (pStor) pStor->GetKeyList(stories, k);
    for (UINT s : stories) {
      if (!m_pDB->IsInUse(CClassStor::m_nClassID, s)) continue;
      m_pDB->DescribeUse(CClassStor::m_nClassID, s, why);
      why.kind = DB_REFUSAL_TOWER_STORY;
      why.part = why.record;
      why.record = m_pDB->GetRecordId(m_nClassID, k);
      return FALSE;
    }
  }
  return TRUE;
}

// The main tower stands in every model.
BOOL CClassMdul::CheckTable(UINT& badKey) const {
  if (Exist(MAIN_TOWER)) return TRUE;
  badKey = MAIN_TOWER;
  return FALSE;
}

