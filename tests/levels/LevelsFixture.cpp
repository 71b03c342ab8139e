/*
 * Sets up the levels fixture: it takes the tower, plan, story, ground and mctl tables from the
 * host document's database and connects a transaction counter to that database. The counter goes
 * up by one on each database notification, and it also keeps the update codes of the latest
 * notification. The helpers add numbered stories to a tower in a single write and join record
 * names in the order of the table's keys.
 */
#include "tests/levels/LevelsFixture.h"

#include "db/DB_CDataBase.h"

// Each notification counts as one transaction. lastCodes is cleared first so that it holds only
// the codes of this latest one.
void CTransactionCounter::OnUpdate(CView*, LPARAM, CObject* pHint) {
  ++transactions;
  lastCodes.clear();
  DB_CDataBase* pDB = GetConnectedDB();
  (void)pHint;
  // With no database, or with no update records, the count still goes up but lastCodes stays
  // empty.
  if (!pDB || !pDB->HasUpdateRecords()) return;
  POSITION pos = pDB->GetFirstUpdatePosition();
  while (pos) {
    int code = 0;
    UINT key = 0;
    // GetNextUpdate advances pos until it becomes null. Only the code is kept; the key is read and
    // dropped.
    pDB->GetNextUpdate(pos, code, key);
    lastCodes.push_back(code);
  }
}

void LevelsTest::SetUp() {
  HostDocTest::SetUp();
  mdul = Table<CClassMdul>();
  plan = Table<CClassPlan>();
  stor = Table<CClassStor>();
  grnd = Table<CClassGrnd>();
  mctl = Table<CClassMctl>();
  counter.ConnectDB(db);
}

void LevelsTest::TearDown() {
  // Drops any script that no dialog took, so that it cannot run on a dialog in a later test.
  AfxClearScriptQueue();
  counter.DisconnectDB();
  HostDocTest::TearDown();
}

void LevelsTest::AddStories(UINT mdulKey, int n) {
  CArray<T_STOR_D> recs;
  for (int i = 1; i <= n; ++i) {
    T_STOR_D s;
    s.name.Format("%dF", i);
    s.mdulKey = mdulKey;
    // For example, AddStories(1, 3) adds 1F, 2F and 3F with planKey 1, while stories of any other
    // tower get planKey 0.
    s.planKey = mdulKey == 1 ? 1 : 0;  // floor 1 serves the main tower only
    recs.Add(s);
  }
  // All n stories go to the table in one TR_Add call.
  ASSERT_TRUE(stor->TR_Add(recs));
}

namespace {
template <class Table, class Rec>
std::string Names(Table* t, const CUIntArray& keys) {
  std::string s;
  for (UINT k : keys) {
    Rec r;
    t->Get(k, r);
    // A comma goes only between names, so two records A and B give "A,B".
    s += std::string(s.empty() ? "" : ",") + r.name.c_str();
  }
  return s;
}
}  // namespace

std::string LevelsTest::TowerNames() {
  CUIntArray keys;
  mdul->GetKeyList(keys);
  return Names<CClassMdul, T_MDUL_D>(mdul, keys);
}

std::string LevelsTest::PlanNames() {
  CUIntArray keys;
  plan->GetKeyList(keys);
  return Names<CClassPlan, T_PLAN_D>(plan, keys);
}

std::string LevelsTest::StoryNames(UINT mdulKey) {
  CUIntArray keys;
  stor->GetKeyList(keys, mdulKey);
  return Names<CClassStor, T_STOR_D>(stor, keys);
}
