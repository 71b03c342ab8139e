// The update dispatch of a window: one walk of a transaction's list hands each mirror the
// entries of its tables in list order, then ends or refreshes each mirror that met one,
// once, in the order the mirrors were added.
#include <functional>
#include <string>
#include <vector>

#include "HostDocFixture.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DB_CScopedChange.h"
#include "db/DB_CUpdateListener.h"

namespace {

// Dispatches every transaction of the database it listens to while it is told of it.
class DispatchingListener : public DB_CUpdateListener {
 public:
  CCmdUpdateDispatch dispatch;
  std::vector<int> answers;  // Dispatch's answer, by transaction
  void OnUpdate(CView*, LPARAM, CObject*) override { answers.push_back(dispatch.Dispatch(*GetConnectedDB())); }
};

// A replaying mirror that logs its steps.
class LoggingMirror : public ICmdUpdateMirror {
 public:
  explicit LoggingMirror(std::vector<std::string>& log) : m_log(log) {}
  void BeginReplay(const DB_CDataBase&) override { m_log.push_back("begin"); }
  void ReplayEntry(const DB_CDataBase&, const DB_CUpdateRecord& u) override {
    m_log.push_back("replay " + std::to_string(u.m_nCode) + ":" + std::to_string(u.m_nKey));
  }
  void EndReplay(const DB_CDataBase&) override { m_log.push_back("end"); }

 private:
  std::vector<std::string>& m_log;
};

class UpdateDispatchTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    ASSERT_TRUE(listener.ConnectDB(db));
  }
  void TearDown() override {
    listener.DisconnectDB();
    HostDocTest::TearDown();
  }
  static T_MDUL_D Tower(const char* name) {
    T_MDUL_D t;
    t.Initialize();
    t.name = name;
    return t;
  }
  static T_PLAN_D Floor(const char* name) {
    T_PLAN_D p;
    p.Initialize();
    p.name = name;
    return p;
  }
  // Tower "T2" and standard floor "F2" added in one transaction.
  void AddTowerAndFloor() {
    DB_CScopedChange change(db);
    ASSERT_TRUE(change.IsOpen());
    ASSERT_TRUE(Table<CClassMdul>()->TR_Add(Tower("T2")));
    ASSERT_TRUE(Table<CClassPlan>()->TR_Add(Floor("F2")));
    ASSERT_TRUE(change.Commit());
  }
  static std::string Entry(int code, UINT key) { return std::to_string(code) + ":" + std::to_string(key); }

  DispatchingListener listener;
  std::vector<std::string> log;
};

TEST_F(UpdateDispatchTest, EachMirrorGetsItsTablesEntriesInListOrderThenEndsOnceInTheOrderAdded) {
  LoggingMirror towers(log);
  CCmdUpdateDispatch& d = listener.dispatch;
  d.AddMirror({CClassMdul::m_nClassID}, &towers, [this] { log.push_back("towers after"); });
  d.AddMirror({CClassPlan::m_nClassID}, [this] { log.push_back("floors refreshed"); });
  d.AddMirror(
      {CClassPlan::m_nClassID, CClassMdul::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) { log.push_back("entry " + Entry(u.m_nCode, u.m_nKey)); },
      [this] { log.push_back("entries after"); });
  d.AddMirror({CClassStor::m_nClassID}, [this] { log.push_back("stories refreshed"); });

  CClassMdul* mdul = Table<CClassMdul>();
  CClassPlan* plan = Table<CClassPlan>();
  ASSERT_NO_FATAL_FAILURE(AddTowerAndFloor());
  const UINT tower = mdul->GetKey(CString("T2")), floor = plan->GetKey(CString("F2"));
  ASSERT_NE(tower, 0u);
  ASSERT_NE(floor, 0u);
  const std::string t = Entry(CClassMdul::UR_MDUL_ADD, tower), f = Entry(CClassPlan::UR_PLAN_ADD, floor);
  const std::vector<std::string> expected = {
      "begin",         "replay " + t,      "entry " + t,    "entry " + f,
      "end",           "towers after",     "floors refreshed", "entries after",
  };
  EXPECT_EQ(log, expected);
  ASSERT_EQ(listener.answers, std::vector<int>{3});

  // A transaction of floors only: the tower mirror is neither begun nor ended.
  log.clear();
  ASSERT_TRUE(plan->TR_Add(Floor("F3")));
  const std::vector<std::string> floorsOnly = {"entry " + Entry(CClassPlan::UR_PLAN_ADD, plan->GetKey(CString("F3"))),
                                               "floors refreshed", "entries after"};
  EXPECT_EQ(log, floorsOnly);
  EXPECT_EQ(listener.answers.back(), 2);
}

// Plain mirrors stop the walk once each has met an entry: one whose table comes last in a
// long list is still refreshed, and a table with no entry refreshes nothing.
TEST_F(UpdateDispatchTest, PlainMirrorsAreEachRefreshedOnceWhereverTheirEntryStands) {
  int towers = 0, floors = 0, stories = 0;
  CCmdUpdateDispatch& d = listener.dispatch;
  d.AddMirror({CClassMdul::m_nClassID}, [&towers] { ++towers; });
  d.AddMirror({CClassPlan::m_nClassID}, [&floors] { ++floors; });
  d.AddMirror(CCmdUpdateDispatch::Tables{CClassStor::m_nClassID}, [&stories] { ++stories; });
  CClassMdul* mdul = Table<CClassMdul>();
  {
    DB_CScopedChange change(db);
    ASSERT_TRUE(change.IsOpen());
    CArray<T_MDUL_D> many;
    for (int i = 0; i < 20; ++i) many.Add(Tower(("T" + std::to_string(i + 2)).c_str()));
    ASSERT_TRUE(mdul->TR_Add(many));
    ASSERT_TRUE(Table<CClassPlan>()->TR_Add(Floor("F2")));
    ASSERT_TRUE(change.Commit());
  }
  EXPECT_EQ(towers, 1);
  EXPECT_EQ(floors, 1);
  EXPECT_EQ(stories, 0);
  EXPECT_EQ(listener.answers, std::vector<int>{2});
}

// A mirror of every table is fed the entries of tables no mirror names, in list order, as
// a record grid's own replay reads them; a plain one is refreshed once, however long the list.
TEST_F(UpdateDispatchTest, EveryTableMirrorsMeetTheEntriesOfTablesNoMirrorNames) {
  LoggingMirror every(log);
  int stories = 0, any = 0;
  CCmdUpdateDispatch& d = listener.dispatch;
  d.AddMirror({CClassStor::m_nClassID}, [&stories] { ++stories; });
  d.AddMirror(CCmdUpdateDispatch::EveryTable{}, &every, [this] { log.push_back("every after"); });
  d.AddMirror(CCmdUpdateDispatch::EveryTable{}, [&any] { ++any; });
  CClassMdul* mdul = Table<CClassMdul>();
  CClassPlan* plan = Table<CClassPlan>();
  ASSERT_NO_FATAL_FAILURE(AddTowerAndFloor());
  const std::vector<std::string> expected = {
      "begin", "replay " + Entry(CClassMdul::UR_MDUL_ADD, mdul->GetKey(CString("T2"))),
      "replay " + Entry(CClassPlan::UR_PLAN_ADD, plan->GetKey(CString("F2"))), "end", "every after"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(stories, 0);
  EXPECT_EQ(any, 1);
  EXPECT_EQ(listener.answers, std::vector<int>{2});
}

}  // namespace
