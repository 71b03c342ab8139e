/*
 * Registers the basement-and-ground table and the model control table, and coordinates writes that
 * touch both. TR_Add_All writes the two records in one DB_CScopedChange, choosing the order so
 * that the rule between the basement count and the released basement count holds after each single
 * write. DescribeAll predicts that pair write's refusal, judging each record's rules with the
 * other pending. GetControlWithin clamps the released count to a new basement count. The two story
 * lookups walk the main tower's story keys, skipping base stories, to map between a basement count
 * and its reference story.
 */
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

BOOL CClassGrnd::TR_Add_All(const T_GRND_D* pGrnd, const T_MCTL_D* pMctl) {
  // Returns FALSE before any change is opened when either record is missing, the table cannot be
  // written or the model control table is absent.
  if (!pGrnd || !pMctl || !CanWrite()) return FALSE;
  auto* pCtl = m_pDB->Table<CClassMctl>();
  if (!pCtl) return FALSE;
  // Each write is held to the released count within the basement count as the tables
  // stand (kRuleReleasedBasements): a lower basement count goes after the released count
  // it bounds, a higher one before it.
  T_MCTL_D stored;
  // Example: the stored released count is 3 and the new basementCount is 2. Writing the basement
  // first would leave 2 basements under 3 released, so the control record goes first. With no
  // stored control record, the basement record goes first.
  const BOOL releasedFirst = pCtl->Get(stored) && pGrnd->basementCount < stored.releasedBasementStories;
  DB_CScopedChange change(m_pDB);
  if (!change.IsOpen()) return FALSE;
  // Short-circuiting skips the second write when the first fails, and then nothing is committed.
  const BOOL ok = releasedFirst ? pCtl->TR_Add(*pMctl) && TR_Add(*pGrnd) : TR_Add(*pGrnd) && pCtl->TR_Add(*pMctl);
  return ok && change.Commit();
}

DB_CWriteRefusal CClassGrnd::DescribeAll(const T_GRND_D* pGrnd, const T_MCTL_D* pMctl) const {
  const auto* pCtl = m_pDB ? m_pDB->Table<CClassMctl>() : nullptr;
  // Returns DB_WRITE_NO_TABLE if either record or the model control table is missing.
  if (!pGrnd || !pMctl || !pCtl) {
    DB_CWriteRefusal why;
    why.kind = DB_WRITE_NO_TABLE;
    return why;
  }
  // Each record's write as the other leaves the tables.
  std::string field;
  // Key 1 is passed as the current key only where a record exists; 0 stands for no existing
  // record.
  const UINT grndKey = Exist(1) ? 1 : 0, mctlKey = pCtl->Exist(1) ? 1 : 0;
  DB_CWriteRefusal why = Unrefused(grndKey, 1, *pGrnd);
  why.kind = WriteRefusal(grndKey, 1, *pGrnd, &why.field, nullptr, nullptr);
  // A rule refusal is not final here, because the rules are judged again below with both records
  // pending. Any other refusal returns at once.
  if (why.kind != DB_WRITE_OK && why.kind != DB_WRITE_RULE) return why;
  why = pCtl->DescribeWrite(mctlKey, 1, *pMctl);
  if (why.kind != DB_WRITE_OK && why.kind != DB_WRITE_RULE) return why;
  T_GRND_D keptGrnd;
  T_MCTL_D keptCtl;
  const BOOL hasGrnd = Get(keptGrnd), hasCtl = pCtl->Get(keptCtl);
  DB_CRuleWrite grnd;
  // Each side sees its own new record, with its stored copy when one exists (null otherwise), and
  // the other new record as pending under that record's class and key 1.
  grnd.items.push_back(DB_CRuleItem{1, pGrnd, hasGrnd ? &keptGrnd : nullptr});
  grnd.pendingClass = CClassMctl::m_nClassID, grnd.pendingKey = 1, grnd.pending = pMctl;
  DB_CRuleWrite ctl;
  ctl.items.push_back(DB_CRuleItem{1, pMctl, hasCtl ? &keptCtl : nullptr});
  ctl.pendingClass = m_nClassID, ctl.pendingKey = 1, ctl.pending = pGrnd;
  grnd.db = ctl.db = m_pDB;
  // The basement record's own rules, then the model control record's, then what the
  // basement record is held to from the other side.
  DB_CRuleBreach b;
  // Resetting to the unrefused result drops the rule refusals found above, so only the three rule
  // checks below decide the result.
  why = Unrefused(grndKey, 1, *pGrnd);
  // The checks stop at the first breach, and TellRule records that breach in the result.
  if (!m_pDB->RulesKept(m_nClassID, grnd, &b, TRUE) || !m_pDB->RulesKept(CClassMctl::m_nClassID, ctl, &b) ||
      !m_pDB->RulesKept(m_nClassID, grnd, &b))
    TellRule(why, b);
  return why;
}

BOOL CClassGrnd::GetControlWithin(int basementCount, T_MCTL_D& mctl) const {
  const auto* pCtl = m_pDB ? m_pDB->Table<CClassMctl>() : nullptr;
  if (!pCtl || !pCtl->Get(mctl)) return FALSE;
  // Example: with a stored released count of 4 and a basementCount of 2, the count becomes 2. A
  // negative basementCount lowers it to 0. A count of 4 with a basementCount of 5 stays 4.
  if (mctl.releasedBasementStories > basementCount) mctl.releasedBasementStories = basementCount < 0 ? 0 : basementCount;
  return TRUE;
}

UINT CClassGrnd::GetReferenceStorK() const {
  T_GRND_D g;
  CClassStor* s = Stories(m_pDB);
  // Returns 0 when there is no ground record, no basements or no story table.
  if (!Get(g) || g.basementCount <= 0 || !s) return 0;
  CUIntArray keys;
  s->GetKeyList(keys, CClassMdul::MAIN_TOWER);
  int i = 0;
  // Counts only non-base stories, in GetKeyList order. For example, with keys [10 base, 11, 12,
  // 13] and 2 basements the result is 12. It is 0 when there are fewer non-base stories than
  // basements.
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
  // The inverse walk: in that example, key 12 gives 2, key 10 gives 0, and a key outside the main
  // tower's list also gives 0.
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
