#include "db/CClassGrnd.h"

#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/DB_CScopedChange.h"
#include "db/DB_CTableRegistry.h"

CClassGrnd::CClassGrnd() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassGrnd);
CClassMctl::CClassMctl() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMctl);

namespace {
CClassStor* Stories(DB_CDataBase* pDB) {
  return TableOf<CClassStor>(pDB);
}
}  // namespace

BOOL CClassGrnd::CheckRecord(const T_GRND_D& rec) const {
  CClassStor* s = Stories(m_pDB);
  return s && rec.basementCount <= s->GetCountWithoutBase(CClassMdul::MAIN_TOWER);
}

BOOL CClassGrnd::TR_Add_All(const T_GRND_D* pGrnd, const T_MCTL_D* pMctl) {
  if (!pGrnd || !pMctl || !CanWrite()) return FALSE;
  auto* pCtl = m_pDB->Table<CClassMctl>();
  if (!pCtl) return FALSE;
  // The released count within the basement count binds the counts the write changes:
  // counts kept as stored from an older model go back unchanged.
  T_GRND_D grnd;
  T_MCTL_D mctl;
  const BOOL kept = Get(grnd) && pCtl->Get(mctl) && grnd.basementCount == pGrnd->basementCount &&
                    mctl.releasedBasementStories == pMctl->releasedBasementStories;
  if (!kept && (pMctl->releasedBasementStories < 0 || pMctl->releasedBasementStories > pGrnd->basementCount))
    return FALSE;
  DB_CScopedChange change(m_pDB);
  return change.IsOpen() && TR_Add(*pGrnd) && pCtl->TR_Add(*pMctl) && change.Commit();
}

BOOL CClassGrnd::GetControlWithin(int basementCount, T_MCTL_D& mctl) const {
  const auto* pCtl = m_pDB ? m_pDB->Table<CClassMctl>() : nullptr;
  if (!pCtl || !pCtl->Get(mctl)) return FALSE;
  if (mctl.releasedBasementStories > basementCount) mctl.releasedBasementStories = basementCount < 0 ? 0 : basementCount;
  return TRUE;
}

UINT CClassGrnd::GetReferenceStorK() const {
  T_GRND_D g;
  CClassStor* s = Stories(m_pDB);
  if (!Get(g) || g.basementCount <= 0 || !s) return 0;
  CUIntArray keys;
  s->GetKeyList(keys, CClassMdul::MAIN_TOWER);
  int i = 0;
  for (UINT k : keys) {
    if (s->IsBaseStor(k)) continue;
    if (++i == g.basementCount) return k;
  }
  return 0;
}

int CClassGrnd::GetStoryCountByReferenceStoryK(UINT storKey) const {
  CClassStor* s = Stories(m_pDB);
  if (!storKey || !s) return 0;
  CUIntArray keys;
  s->GetKeyList(keys, CClassMdul::MAIN_TOWER);
  int i = 0;
  for (UINT k : keys) {
    if (s->IsBaseStor(k)) {
      if (k == storKey) return 0;
      continue;
    }
    ++i;
    if (k == storKey) return i;
  }
  return 0;
}
