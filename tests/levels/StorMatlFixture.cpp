/*
 * Builds the shared world for the story-material tests. SetUp names three fallback grades and adds
 * five materials. It adds tower "East", stories 1F to 3F on the main tower and E1F and E2F on
 * East. It then clears the message log and connects the transaction counter. TearDown empties the
 * script queue and disconnects the counter before the host document is torn down. The helpers read
 * stories back and write one story's materials through TR_Modify2.
 */
#include "tests/levels/StorMatlFixture.h"

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "db/DB_CDataBase.h"

// Each notice counts one transaction. lastCodes is cleared first, so it holds only the latest
// update's codes, and it stays empty when no database is connected or the database has no update
// records.
void CMatlTransactionCounter::OnUpdate(CView*, LPARAM, CObject*) {
  ++transactions;
  lastCodes.clear();
  DB_CDataBase* pDB = GetConnectedDB();
  if (!pDB || !pDB->HasUpdateRecords()) return;
  POSITION pos = pDB->GetFirstUpdatePosition();
  int code = 0;
  UINT key = 0;
  while (pos && pDB->GetNextUpdate(pos, code, key)) lastCodes.push_back(code);
}

void StorMatlTest::SetUp() {
  HostDocTest::SetUp();
  app->GetStrings().Set("IDS_WG_CMD_STORY_MATL_C30", "C30");
  app->GetStrings().Set("IDS_WG_CMD_STORY_MATL_Q235", "Q235");
  app->GetStrings().Set("IDS_WG_CMD_STORY_MATL_C40_Q345", "C40/Q345");
  mdul = Table<CClassMdul>();
  stor = Table<CClassStor>();
  matl = Table<CClassMatl>();
  c40 = AddMatl("C40", "C");  // before C30: the first concrete is not the fallback grade
  c30 = AddMatl("C30", "C");
  q355 = AddMatl("Q355", "S");
  q235 = AddMatl("Q235", "S");
  src = AddMatl("C50/Q390", "SRC");
  T_MDUL_D t;
  t.name = "East";
  ASSERT_TRUE(mdul->TR_Add(t));
  east = mdul->GetKey("East");
  CArray<T_STOR_D> main, other;
  for (const char* n : {"1F", "2F", "3F"}) {
    T_STOR_D s;
    s.name = n;
    s.mdulKey = CClassMdul::MAIN_TOWER;
    s.planKey = 1;
    main.Add(s);
  }
  for (const char* n : {"E1F", "E2F"}) {
    T_STOR_D s;
    s.name = n;
    s.mdulKey = east;
    s.planKey = 0;  // floor 1 serves the main tower only
    other.Add(s);
  }
  ASSERT_TRUE(stor->TR_Add(main));
  ASSERT_TRUE(stor->TR_Add(other));
  // Clearing here means tests see only the messages their own actions raise.
  AfxClearMessageLog();
  counter.ConnectDB(db);
}

void StorMatlTest::TearDown() {
  AfxClearScriptQueue();
  // Disconnected before the base teardown, while db is still held.
  counter.DisconnectDB();
  HostDocTest::TearDown();
}

UINT StorMatlTest::AddMatl(const char* name, const char* type) {
  T_MATL_D m;
  m.name = name;
  m.type = type;
  m.matl1.anal.elastic = 3e7;  // a material has stiffness
  EXPECT_TRUE(matl->TR_Add(m));
  return matl->GetKey(name);
}

std::vector<UINT> StorMatlTest::StoriesTopFirst(UINT tower) {
  CUIntArray keys;
  stor->GetKeyListReverse(keys, tower);
  return std::vector<UINT>(keys.begin(), keys.end());
}

T_STOR_D StorMatlTest::Story(UINT key) {
  T_STOR_D s;
  stor->Get(key, s);
  return s;
}

std::string StorMatlTest::Text(const char* key) { return app->LoadStr(key); }

void StorMatlTest::WriteMaterials(const T_STOR_D& s) {
  CStringArray names;
  names.Add(s.name);
  CArray<T_STOR_D> recs;
  recs.Add(s);
  ASSERT_TRUE(stor->TR_Modify2(names, recs));
}
