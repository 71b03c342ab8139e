/*
 * Lists the model's stories as "tower:story (plan)" texts keyed by story key. Each setter stores
 * its option and refills the list. FillItems first collects story keys in one of three orders
 * (basement only, grouped by module, or plain table order), then drops base or empty stories, and
 * finally builds the texts. The tower prefix appears only when the kept stories span more than one
 * tower.
 */
#include "db/CCobxStor.h"

#include <algorithm>
#include <set>

#include "db/CClassGrnd.h"
#include "db/CClassMemb.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"

IMPLEMENT_DYNAMIC(CCobxStor, CCobxDBBase)

void CCobxStor::SetBasementStorOnly(BOOL bOnly) { m_bBasementOnly = bOnly; Refill(); }
void CCobxStor::IncludePlanName(BOOL bInclude) { m_bPlanName = bInclude; Refill(); }
void CCobxStor::ExceptBaseStory(BOOL bExcept) { m_bExceptBase = bExcept; Refill(); }
// The second argument is not used; only the on/off flag is stored.
void CCobxStor::ExceptEmptyStory(BOOL bExcept, int) { m_bExceptEmpty = bExcept; Refill(); }
void CCobxStor::SortByModule(BOOL bSort, UINT nMdulKey) {
  m_bSortByModule = bSort;
  // Turning the sort off also forgets the module key, so a later sort without a key covers every
  // tower.
  m_nMdulKey = bSort ? nMdulKey : 0;
  Refill();
}
void CCobxStor::SetReverseOrder(BOOL bReverse) { m_bReverse = bReverse; Refill(); }

void CCobxStor::FillItems(CDBDoc& doc, Items& items) {
  DB_CDataBase* db = doc.GetModelDB();
  auto* stor = db->Table<CClassStor>();
  auto* mdul = db->Table<CClassMdul>();
  auto* plan = db->Table<CClassPlan>();
  auto* grnd = db->Table<CClassGrnd>();
  auto* memb = db->Table<CClassMemb>();
  if (!stor || !mdul) return;
  // Empty stories go only while the model has members.
  const BOOL exceptEmpty = m_bExceptEmpty && memb && memb->GetCount() > 0;

  // The keys, in the order asked for.
  std::vector<UINT> keys;
  // Basement stories are the first basementCount non-base stories of the main tower, in GetKeyList
  // order, then reversed. For example, with basementCount 2 and main-tower keys 1 (base), 2, 3, 4,
  // this gives 3, 2. With no ground record n is 0 and the list stays empty.
  if (m_bBasementOnly) {
    T_GRND_D g;
    int n = grnd && grnd->Get(g) ? g.basementCount : 0;
    CUIntArray all;
    stor->GetKeyList(all, CClassMdul::MAIN_TOWER);
    for (UINT k : all) {
      if ((int)keys.size() >= n) break;
      if (!stor->IsBaseStor(k)) keys.push_back(k);
    }
    std::reverse(keys.begin(), keys.end());
  } else if (m_bSortByModule) {
    CUIntArray towers;
    mdul->GetKeyList(towers);
    for (UINT t : towers) {
      // A module key of 0 means every tower, taken in module-table order.
      if (m_nMdulKey && t != m_nMdulKey) continue;
      CUIntArray ks;
      if (m_bReverse) stor->GetKeyListReverse(ks, t);
      else stor->GetKeyList(ks, t);
      keys.insert(keys.end(), ks.begin(), ks.end());
    }
  } else {
    CUIntArray ks;
    stor->GetKeyList(ks);
    keys.assign(ks.begin(), ks.end());
    if (m_bReverse) std::reverse(keys.begin(), keys.end());
  }

  std::vector<T_STOR_D> recs;
  std::set<UINT> towersListed;
  for (UINT k : keys) {
    T_STOR_D s;
    // Keys with no stored record are skipped, and so is the base story when m_bExceptBase is set.
    if (!stor->Get(k, s) || (m_bExceptBase && stor->IsBaseStor(k))) continue;
    if (exceptEmpty && memb->GetCountOfStory(k) == 0) continue;
    recs.push_back(s);
    // The set of towers is gathered from the kept stories only, so dropping stories can remove the
    // prefix.
    towersListed.insert(s.mdulKey);
  }
  for (const T_STOR_D& s : recs) {
    CString text;
    T_MDUL_D t;
    // Main-tower stories never get a prefix. In the sample model, Tower2's third floor reads
    // "Tower2:3F" while the main tower's reads "3F".
    if (towersListed.size() > 1 && s.mdulKey != CClassMdul::MAIN_TOWER && mdul->Get(s.mdulKey, t))
      text = t.name + ":";
    text += s.name;
    T_PLAN_D p;
    // A plan key of 0 or an unreadable plan leaves the text as it is.
    if (m_bPlanName && plan && s.planKey && plan->Get(s.planKey, p)) text += " (" + p.name + ")";
    items.emplace_back(s.key, text);
  }
}

BOOL CCobxStor::WatchesClass(UINT nClassID) const {
  // Member changes matter only while empty stories are being excluded, because member counts
  // decide which stories are empty.
  return nClassID == CClassStor::m_nClassID || nClassID == CClassMdul::m_nClassID ||
         nClassID == CClassPlan::m_nClassID || nClassID == CClassGrnd::m_nClassID ||
         (m_bExceptEmpty && nClassID == CClassMemb::m_nClassID);
}
