// Undo and plain writes agree: an undo gives back what its step changed and nothing else,
// whatever was written plainly (outside the undo history) since, and a redo makes the
// step's change again and nothing else; a write that changes no stored value is no undo
// step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/CClassPdel.h"
#include "db/CClassStld.h"
#include "db/DBField.h"
#include "db/DB_CScopedChange.h"

namespace {

// A P-delta list as text, "LC:FACTOR LC:FACTOR", and back; the record's other fields as
// initialised.
T_PDEL_D Pdel(const char* list, int iterCount = 5) {
  T_PDEL_D r;
  r.iterCount = iterCount;
  std::istringstream in(list);
  std::string entry;
  while (in >> entry) {
    const size_t colon = entry.find(':');
    r.entry[r.count].lc = (UINT)std::stoul(entry.substr(0, colon));
    r.entry[r.count].factor = std::stod(entry.substr(colon + 1));
    ++r.count;
  }
  return r;
}

std::string ListOf(const T_PDEL_D& r) {
  std::ostringstream out;
  for (int i = 0; i < r.count; ++i) out << (i ? " " : "") << r.entry[i].lc << ":" << r.entry[i].factor;
  for (int i = r.count; i < T_PDEL_D::MAX_ENTRIES; ++i)
    if (r.entry[i].lc || r.entry[i].factor) out << " [slot " << i << " not empty]";
  return out.str();
}

// The replay of one record's change over what was written since: the lists of entries
// that name records merge by the record each entry names.
TEST(ReplayOnto, ListsKeepWhatWasWrittenSinceAndTheChangeIsTakenOrGiven) {
  struct Case {
    const char* what;
    const char* from;  // the record the change left (an undo replays from it)...
    const char* to;    // ...to the one it found
    const char* now;   // the record as written since
    const char* expected;
  } cases[] = {
      {"nothing written since: the record goes back whole", "1:1", "1:1 3:0.5", "1:1", "1:1 3:0.5"},
      {"an entry given back comes at the end of a list written since", "1:1", "1:1 3:0.5", "1:1.1 2:0.4",
       "1:1.1 2:0.4 3:0.5"},
      {"an entry the change gave leaves, the rest as written", "1:1 3:0.5", "1:1", "2:0.4 3:0.5 1:1.1", "2:0.4 1:1.1"},
      {"an entry the change rewrote goes back where it holds what the change left", "1:2 2:1", "1:1 2:1",
       "2:0.3 1:2", "2:0.3 1:1"},
      {"an entry the change rewrote keeps what was written since", "1:2 2:1", "1:1 2:1", "1:3 2:0.3", "1:3 2:0.3"},
      {"the list as the change found it already", "1:1", "1:1 3:0.5", "1:1 3:0.5", "1:1 3:0.5"},
      {"an entry whose record the list names again since stays as written", "1:1", "1:1 3:0.5", "3:0.7 1:1.1",
       "3:0.7 1:1.1"},
      {"a list naming a record twice stays as written", "1:1", "1:1 3:0.5", "2:1 2:2", "2:1 2:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const T_PDEL_D from = Pdel(c.from), to = Pdel(c.to);
    T_PDEL_D now = Pdel(c.now);
    const bool changes = std::string(c.now) != c.expected;
    EXPECT_EQ(DB_ReplayOnto(T_PDEL_D::Desc(), &from, &to, &now) != FALSE, changes);
    EXPECT_EQ(ListOf(now), c.expected);
  }
  // A full list takes no entry back.
  std::string full;
  for (int i = 0; i < T_PDEL_D::MAX_ENTRIES; ++i) full += (i ? " " : "") + std::to_string(10 + i) + ":1";
  const T_PDEL_D from = Pdel("10:1"), to = Pdel("10:1 3:0.5");
  T_PDEL_D now = Pdel(full.c_str());
  EXPECT_FALSE(DB_ReplayOnto(T_PDEL_D::Desc(), &from, &to, &now));
  EXPECT_EQ(ListOf(now), full);
}

TEST(ReplayOnto, AFieldWrittenSinceKeepsItsValueAndTheStepsOwnGoBack) {
  T_PDEL_D from = Pdel("1:1", 8), to = Pdel("1:1", 5), now = Pdel("1:1", 8);
  from.tol = to.tol = 1e-5;
  now.tol = 2e-3;  // written since
  EXPECT_TRUE(DB_ReplayOnto(T_PDEL_D::Desc(), &from, &to, &now));
  EXPECT_EQ(now.iterCount, 5) << "the step's field goes back";
  EXPECT_EQ(now.tol, 2e-3) << "the field written since stays";
  now.iterCount = 9;  // the step's field written since too
  EXPECT_FALSE(DB_ReplayOnto(T_PDEL_D::Desc(), &from, &to, &now));
  EXPECT_EQ(now.iterCount, 9);
}

class UndoPlainWrites : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();  // load cases DL (1) and LL (2)
    db = doc->GetModelDB();
    pdel = db->Table<CClassPdel>();
  }
  void Put(const char* code, UINT key, std::vector<const char*> fields) {
    CStringArray a;
    for (const char* f : fields) a.Add(f);
    CString bad;
    ASSERT_EQ(doc->PutRecord(code, key, a, bad), 1) << code << " " << bad.c_str();
  }
  std::string List() {
    T_PDEL_D r;
    return pdel->Get(r) ? ListOf(r) : "none";
  }
  // The P-delta list the last transaction's update of the record carried.
  std::string ListShown() {
    POSITION pos = db->GetFirstUpdatePosition();
    while (pos) {
      const DB_CUpdateRecord* u = db->GetNextUpdate(pos);
      CDataPdel image;
      if (u->m_nCode == CClassPdel::UR_PDEL_MFD && db->ReadUpdateImage(u, image)) return ListOf(image.m_Data);
    }
    return "none";
  }
  CClassPdel* pdel = nullptr;
};

// The load case's deletion takes its entry from the P-delta list; the list is then edited
// plainly (as the P-delta dialog writes it). Undoing the deletion gives back the load case
// and its entry, and keeps the edits; its redo takes them again, the edits still kept.
TEST_F(UndoPlainWrites, TheUndoOfALoadCasesDeletionKeepsTheListAsEditedSince) {
  Put("STLD", 3, {"name=W1", "type=W"});
  ASSERT_TRUE(pdel->Add(Pdel("1:1 3:0.5")));
  ASSERT_TRUE(db->Table<CClassStld>()->TR_Del(3u));
  ASSERT_EQ(List(), "1:1");
  ASSERT_TRUE(pdel->Add(Pdel("1:1.1 2:0.4")));  // DL's factor 1.1, LL 0.4 added
  const int undo = db->GetUndoCount();
  ASSERT_TRUE(db->Undo());
  EXPECT_TRUE(db->Table<CClassStld>()->Exist(3));
  EXPECT_EQ(List(), "1:1.1 2:0.4 3:0.5");
  EXPECT_EQ(ListShown(), "1:1.1 2:0.4 3:0.5") << "the update carries the record written";
  ASSERT_TRUE(db->Redo());
  EXPECT_FALSE(db->Table<CClassStld>()->Exist(3));
  EXPECT_EQ(List(), "1:1.1 2:0.4");
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(List(), "1:1.1 2:0.4 3:0.5");
  EXPECT_EQ(db->GetUndoCount(), undo - 1);
}

// A record a step modified and a plain write changed since: its undo takes back the
// fields the step wrote and keeps the rest; its redo writes them again.
TEST_F(UndoPlainWrites, AStepsUndoAndRedoKeepFieldsWrittenPlainlySince) {
  Put("PDEL", 1, {"count=1", "entry[0].lc=1", "entry[0].factor=1"});
  Put("PDEL", 1, {"iterCount=8"});  // the step
  T_PDEL_D r;
  ASSERT_TRUE(pdel->Get(r));
  r.tol = 2e-3;
  r.entry[0].factor = 1.5;
  ASSERT_TRUE(pdel->Add(r));  // plainly
  ASSERT_TRUE(db->Undo());
  ASSERT_TRUE(pdel->Get(r));
  EXPECT_EQ(r.iterCount, 5);
  EXPECT_EQ(r.tol, 2e-3);
  EXPECT_EQ(List(), "1:1.5");
  ASSERT_TRUE(db->Redo());
  ASSERT_TRUE(pdel->Get(r));
  EXPECT_EQ(r.iterCount, 8);
  EXPECT_EQ(r.tol, 2e-3);
  EXPECT_EQ(List(), "1:1.5");
}

// Writes that leave every stored value as it was: no undo step, the redo list kept, and
// the listeners told all the same (the writer shows the record as stored).
TEST_F(UndoPlainWrites, AWriteThatChangesNothingIsNoUndoStep) {
  auto sameStory = [&](UINT key) {
    T_STOR_D s;
    EXPECT_TRUE(stor->Get(key, s));
    return s;
  };
  CUIntArray keys;
  stor->GetKeyList(keys);
  const UINT k = keys[keys.GetSize() - 1];
  struct Case {
    const char* what;
    std::function<BOOL()> write;
  } cases[] = {
      {"TR_Modify", [&] { return stor->TR_Modify(k, sameStory(k)); }},
      {"TR_Add under its key", [&] { return stor->TR_Add(k, sameStory(k)); }},
      {"a put of the stored values", [&] {
         CString bad;
         CStringArray a;
         a.Add(CString("name=") + sameStory(k).name);
         return (BOOL)(doc->PutRecord("STOR", k, a, bad) == 1);
       }},
      {"a group of such writes", [&] {
         DB_CScopedChange change(db);
         return stor->TR_Modify(k, sameStory(k)) && stor->TR_Modify(keys[0], sameStory(keys[0])) && change.Commit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Something to redo.
    T_STOR_D s = sameStory(k);
    s.deadLoad += 1;
    ASSERT_TRUE(stor->TR_Modify(k, s));
    ASSERT_TRUE(db->Undo());
    const int undo = db->GetUndoCount(), redo = db->GetRedoCount();
    RecordingListener l;
    ASSERT_TRUE(db->Connect(&l));
    EXPECT_TRUE(c.write());
    EXPECT_EQ(db->GetUndoCount(), undo);
    EXPECT_EQ(db->GetRedoCount(), redo);
    EXPECT_EQ(l.calls, 1) << "told, so that the writer shows what is stored";
    db->Disconnect(&l);
    ASSERT_TRUE(db->Redo());
    EXPECT_EQ(sameStory(k).deadLoad, s.deadLoad);
    ASSERT_TRUE(db->Undo());
  }
  // A write that changes one value among several unchanged ones is a step.
  const int undo = db->GetUndoCount();
  T_STOR_D s = sameStory(k);
  s.liveLoad += 0.5;
  DB_CScopedChange change(db);
  ASSERT_TRUE(stor->TR_Modify(keys[0], sameStory(keys[0])) && stor->TR_Modify(k, s) && change.Commit());
  EXPECT_EQ(db->GetUndoCount(), undo + 1);
}

}  // namespace
