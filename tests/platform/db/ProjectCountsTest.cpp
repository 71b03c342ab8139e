// What the project status reads without a walk: the largest point and member numbers, the
// counts the assigned-data and point-load tables keep of their kinds of data (through
// writes, undo, redo and a model file), the owned tables, the project record, and the
// document's file path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "DbFixture.h"
#include "db/CClassMasg.h"
#include "db/CClassMemb.h"
#include "db/CClassOwned.h"
#include "db/CClassPjcf.h"
#include "db/CClassPont.h"
#include "db/CNumberSet.h"
#include "db/DB_CCountView.h"
#include "db/MembType.h"

namespace {

// Fixture on the sample model: caches the model database's point, member and assigned-data table
// pointers, and gives each test a scratch directory for model files that TearDown removes.
class ProjectCounts : public DbTest {
 public:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    pont = db->Table<CClassPont>();
    memb = db->Table<CClassMemb>();
    masg = db->Table<CClassMasg>();
    pasg = db->Table<CClassPasg>();
    ptld = db->Table<CClassPtld>();
    // The process id in the directory name keeps test processes running at the same time from
    // sharing or deleting each other's files.
    dir = std::filesystem::temp_directory_path() / ("vur_pjst_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing during teardown.
    std::filesystem::remove_all(dir, ec);
  }
  // Adds a point on story 3 at (x, 0). The key is read from GetNewKey before TR_Add, so it is the
  // key the add hands out; 0 is returned when the add is refused. A number of 0 is the default.
  UINT Point(double x, UINT number = 0) {
    T_PONT_D p;
    p.x = x, p.storyKey = 3, p.number = number;
    UINT key = pont->GetNewKey();
    return pont->TR_Add(p) ? key : 0;
  }
  // Same key protocol as Point: a two-point beam on story 3 with section key 2, or 0 when the add
  // is refused.
  UINT Beam(UINT a, UINT b, UINT number = 0) {
    T_MEMB_D m;
    m.type = MembType::Beam, m.storyKey = 3, m.sectKey = 2, m.number = number;
    m.points.Add(a);
    m.points.Add(b);
    UINT key = memb->GetNewKey();
    return memb->TR_Add(m) ? key : 0;
  }
  // Connects a fresh view of type View to pDB, or to the fixture's database when pDB is null, and
  // returns its count. -1 means the connection failed, which no count of 0 can be mistaken for.
  template <class View> int Count(DB_CDataBase* pDB = nullptr) {
    View v;
    return v.ConnectToDB(pDB ? pDB : db) ? v.GetCount() : -1;
  }
  std::string Path(const char* name) const { return (dir / name).string(); }

  CClassPont* pont = nullptr;
  CClassMemb* memb = nullptr;
  CClassMasg* masg = nullptr;
  CClassPasg* pasg = nullptr;
  CClassPtld* ptld = nullptr;
  std::filesystem::path dir;
};

// Largest is 0 on an empty set. Removing the largest falls back to the next one held: 70000, then
// 4096, then 4095.
TEST(NumberSet, AnswersTheLargestThroughAddsRemovesAndRepeats) {
  CNumberSet s;
  EXPECT_EQ(s.Largest(), 0u);
  for (UINT n : {5u, 70000u, 3u, 4096u, 4095u}) s.Add(n);
  EXPECT_EQ(s.Largest(), 70000u);
  s.Remove(70000);
  EXPECT_EQ(s.Largest(), 4096u);
  s.Remove(4096);
  EXPECT_EQ(s.Largest(), 4095u);
  s.Remove(12345);  // not in: nothing
  EXPECT_EQ(s.Largest(), 4095u);
  // A number held twice for a moment stays until removed twice.
  s.Add(4095);
  // 4095 was added twice, so after this one remove the other add still holds it.
  s.Remove(4095);
  EXPECT_TRUE(s.Contains(4095));
  EXPECT_EQ(s.Largest(), 4095u);
  s.Remove(4095);
  EXPECT_FALSE(s.Contains(4095));
  EXPECT_EQ(s.Largest(), 5u);
  // The largest UINT value is held and reported like any other number.
  s.Add(0xFFFFFFFFu);
  EXPECT_EQ(s.Largest(), 0xFFFFFFFFu);
  s.Clear();
  EXPECT_EQ(s.Largest(), 0u);
}

// The record's number field drives GetLastNo and GetLargeNo, not its key: keys from GetNewKey stay
// small while numbers such as 5000 and 9000 are set by hand.
TEST_F(ProjectCounts, LastNumbersAreNumbersNotKeysThroughWritesUndoAndExchanges) {
  doc->NewModel();
  EXPECT_EQ(pont->GetLastNo(), 0u);
  EXPECT_EQ(memb->GetLargeNo(), 0u);
  doc->NewSampleModel();
  // b keeps number 0, and the largest stays 5000, so an unnumbered point does not count.
  UINT a = Point(0, 5000), b = Point(6), c = Point(12, 4000);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(pont->GetLastNo(), 5000u);
  UINT m1 = Beam(a, b, 9000), m2 = Beam(b, c, 8000);
  ASSERT_TRUE(m1 && m2);
  EXPECT_EQ(memb->GetLargeNo(), 9000u);
  // Renumbering the largest lowers it; undo brings it back; so do deleting and undo.
  T_MEMB_D r;
  ASSERT_TRUE(memb->Get(m1, r));
  r.number = 7000;
  ASSERT_TRUE(memb->TR_Modify(m1, r));
  EXPECT_EQ(memb->GetLargeNo(), 8000u);
  // Undo restores the record with number 9000, and the largest follows it back.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(memb->GetLargeNo(), 9000u);
  ASSERT_TRUE(memb->TR_Del(m1));
  EXPECT_EQ(memb->GetLargeNo(), 8000u);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(memb->GetLargeNo(), 9000u);
  // Two points exchanging their numbers in one write keep both numbers in use.
  T_PONT_D pa, pc;
  ASSERT_TRUE(pont->Get(a, pa));
  ASSERT_TRUE(pont->Get(c, pc));
  // a (5000) and c (4000) swap numbers in one TR_Modify over both keys. The test expects it to
  // pass and both numbers to stay in use.
  std::swap(pa.number, pc.number);
  CUIntArray keys;
  keys.Add(a);
  keys.Add(c);
  CArray<T_PONT_D> recs;
  recs.Add(pa);
  recs.Add(pc);
  ASSERT_TRUE(pont->TR_Modify(keys, recs));
  EXPECT_EQ(pont->GetPontNoByKey(c), 5000u);
  EXPECT_EQ(pont->GetLastNo(), 5000u);
  ASSERT_TRUE(pont->Get(c, pc));
  // The numbers are now a=4000, c=3000 and b=0, so the largest drops to 4000.
  pc.number = 3000;
  ASSERT_TRUE(pont->TR_Modify(c, pc));
  EXPECT_EQ(pont->GetLastNo(), 4000u);
}

// Each kind of assigned data, the record that carries it, and the view that counts it.
struct KindCase {
  // Label passed to SCOPED_TRACE, so a failure names its kind.
  const char* name;
  // Sets the one field of T_MASG_D that makes the record carry this kind.
  void (*assign)(T_MASG_D& r);
  // An instantiation of Count for the view that counts this kind. A null argument counts the
  // fixture's database; any other argument counts that database.
  int (ProjectCounts::*count)(DB_CDataBase*);
};

TEST_F(ProjectCounts, MemberDataCountsFollowWritesUndoRedoAndTheModelFile) {
  const KindCase cases[] = {
      {"release", [](T_MASG_D& r) { r.release = "111111"; }, &ProjectCounts::Count<CClassFrls>},
      {"slabEdge", [](T_MASG_D& r) { r.slabEdge = "1,1,1"; }, &ProjectCounts::Count<CClassSrls>},
      {"offset", [](T_MASG_D& r) { r.offset = "0.1"; }, &ProjectCounts::Count<CClassOffs>},
      {"tempFlag", [](T_MASG_D& r) { r.tempFlag = 1; }, &ProjectCounts::Count<CClassMtmp>},
      {"slabLoadFlag", [](T_MASG_D& r) { r.slabLoadFlag = 1; }, &ProjectCounts::Count<CClassSbla>},
  };
  // Each case starts from a new sample model, so records from the earlier cases do not add to its
  // counts.
  for (const KindCase& k : cases) {
    SCOPED_TRACE(k.name);
    doc->NewSampleModel();
    UINT m = Beam(Point(0), Point(6));
    ASSERT_TRUE(m);
    // A record with nothing of the kind counts nothing.
    T_MASG_D r;
    r.key = m;
    // The record carries only stiffFlag, none of the five counted kinds, so every view must count
    // 0.
    r.stiffFlag = 1;
    ASSERT_TRUE(masg->TR_Add(r));
    EXPECT_EQ((this->*k.count)(nullptr), 0);
    k.assign(r);
    ASSERT_TRUE(masg->TR_Modify(m, r));
    EXPECT_EQ((this->*k.count)(nullptr), 1);
    // A record holding only its key clears the kind together with stiffFlag.
    T_MASG_D cleared;
    cleared.key = m;
    ASSERT_TRUE(masg->TR_Modify(m, cleared));
    EXPECT_EQ((this->*k.count)(nullptr), 0);
    // Undo and redo swap between the assigned record and the cleared one. The last undo leaves the
    // kind assigned for the steps below.
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ((this->*k.count)(nullptr), 1);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ((this->*k.count)(nullptr), 0);
    ASSERT_TRUE(doc->Undo());
    // Deleting the member deletes its data with it.
    ASSERT_TRUE(memb->TR_Del(m));
    EXPECT_EQ((this->*k.count)(nullptr), 0);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ((this->*k.count)(nullptr), 1);
    // A model read back counts the same.
    CString err;
    // The model is saved to the scratch directory and opened into a separate document, so the
    // count is read from the file and not from memory.
    ASSERT_TRUE(doc->SaveModel(Path("kinds.zel").c_str(), err)) << err.c_str();
    CDBDoc other(FALSE);
    ASSERT_TRUE(other.OpenModel(Path("kinds.zel").c_str(), err)) << err.c_str();
    EXPECT_EQ((this->*k.count)(other.GetModelDB()), 1);
  }
}

// Only a released end counts: the codes of the release row, both ends fixed (3) not.
TEST_F(ProjectCounts, BothEndsFixedIsNoFrameRelease) {
  const UINT m = Beam(Point(0), Point(6));
  ASSERT_TRUE(m);
  T_MASG_D r;
  r.key = m;
  // A release of "3" alone counts 0. Each of 0, 1, 2 and 4 counts 1, and writing 3 back drops the
  // count again.
  r.release = "3";
  ASSERT_TRUE(masg->TR_Add(r));
  EXPECT_EQ(Count<CClassFrls>(), 0);
  for (const char* code : {"0", "1", "2", "4"}) {
    r.release = code;
    ASSERT_TRUE(masg->TR_Modify(m, r));
    EXPECT_EQ(Count<CClassFrls>(), 1) << code;
  }
  r.release = "3";
  ASSERT_TRUE(masg->TR_Modify(m, r));
  EXPECT_EQ(Count<CClassFrls>(), 0);
}

TEST_F(ProjectCounts, SupportsAndPointLoadKindsAreCountedByTheirTables) {
  UINT a = Point(0), b = Point(6);
  T_PASG_D s;
  s.key = a;
  s.link = 3;  // a link alone is no support
  ASSERT_TRUE(pasg->TR_Add(s));
  EXPECT_EQ(Count<CClassSpts>(), 0);
  // s still holds link 3. With a support added it counts for a, and the same record added under
  // b's key makes 2. Undo removes only b's add.
  s.support = "111000";
  ASSERT_TRUE(pasg->TR_Modify(a, s));
  s.key = b;
  ASSERT_TRUE(pasg->TR_Add(s));
  EXPECT_EQ(Count<CClassSpts>(), 2);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Count<CClassSpts>(), 1);

  // The first two records keep the default kind of T_PTLD_D, which CPtldLoads counts. Kind 1 is
  // what CClassSdsp counts.
  T_PTLD_D load;
  load.pont = a;
  load.loadCase = 1;
  ASSERT_TRUE(ptld->TR_Add(load));
  ASSERT_TRUE(ptld->TR_Add(load));
  load.kind = 1;
  ASSERT_TRUE(ptld->TR_Add(load));
  load.kind = 7;  // neither kind
  ASSERT_TRUE(ptld->TR_Add(load));
  EXPECT_EQ(Count<CPtldLoads>(), 2);
  EXPECT_EQ(Count<CClassSdsp>(), 1);
  T_PTLD_D moved;
  // Key 1 is read as one of the two default-kind records added first. Moving it to kind 1 shifts
  // one record from one count to the other.
  ASSERT_TRUE(ptld->Get(1, moved));
  moved.kind = 1;
  ASSERT_TRUE(ptld->TR_Modify(1, moved));
  EXPECT_EQ(Count<CPtldLoads>(), 1);
  EXPECT_EQ(Count<CClassSdsp>(), 2);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Count<CPtldLoads>(), 2);
  // Undo restores the kind, and the table still holds all four records.
  EXPECT_EQ(ptld->GetCount(), 4);
}

// For each of the 15 codes, one record under key 4 with field owner=12 is written through the
// document's generic path. Each dump must show exactly that record.
TEST_F(ProjectCounts, OwnedTablesHoldTheirOwnerAndDumpIt) {
  CStringArray fields;
  fields.Add("owner=12");
  CString bad;
  for (const char* code : {"RIGD", "DRLS", "SKEW", "CGLP", "SSPT", "ARLD", "BMLA", "EXPL", "SWGT", "STMP",
                           "PTMP", "PMAS", "SPFC", "SMPT", "SMLC"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(doc->PutRecord(code, 4, fields, bad), 1);
    EXPECT_EQ(doc->GetRecordCount(code), 1);
    CString out;
    ASSERT_TRUE(doc->DumpTable(code, out));
    EXPECT_EQ(std::string(out.c_str()), std::string("table ") + code + " 1\n4 owner=12\n");
  }
  // A typed view over the RIGD table sees the record written through the generic path.
  CClassRigd rigd;
  ASSERT_TRUE(rigd.ConnectToDB(db));
  EXPECT_EQ(rigd.GetCount(), 1);
}

// The project table holds one record: a second TR_Add replaces the first. Count stays 1, and the
// project name becomes empty.
TEST_F(ProjectCounts, TheProjectRecordIsAddedThenReplacedAndUndone) {
  CClassPjcf pjcf;
  ASSERT_TRUE(pjcf.ConnectToDB(db));
  T_PJCF_D r;
  r.project = "Tower A";
  r.signName[4] = "Li";
  r.desc = "two\nlines";
  ASSERT_TRUE(pjcf.TR_Add(r));
  T_PJCF_D second;  // every field empty
  ASSERT_TRUE(pjcf.TR_Add(second));
  EXPECT_EQ(pjcf.GetCount(), 1);
  T_PJCF_D read;
  ASSERT_TRUE(pjcf.Get(read));
  EXPECT_TRUE(read.project.IsEmpty());
  // Undo brings back the first record, including its multi-line desc and the name in signName slot
  // 4. Save and open keep them.
  ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(pjcf.Get(read));
  EXPECT_EQ(std::string(read.desc.c_str()), "two\nlines");
  EXPECT_EQ(std::string(read.signName[4].c_str()), "Li");
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("pjcf.zel").c_str(), err));
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(Path("pjcf.zel").c_str(), err));
  CClassPjcf back;
  ASSERT_TRUE(back.ConnectToDB(other.GetModelDB()));
  ASSERT_TRUE(back.Get(read));
  EXPECT_EQ(std::string(read.desc.c_str()), "two\nlines");
  EXPECT_EQ(std::string(read.project.c_str()), "Tower A");
}

// The path is empty on a new document, set on save, kept on a failed save, cleared by NewModel,
// and made absolute on open.
TEST_F(ProjectCounts, ThePathNameIsTheAbsolutePathOfTheLastOpenOrSave) {
  EXPECT_TRUE(doc->GetPathName().IsEmpty());
  CString err;
  const std::string saved = Path("a.zel");
  ASSERT_TRUE(doc->SaveModel(saved.c_str(), err));
  EXPECT_EQ(std::string(doc->GetPathName().c_str()), saved);
  // A failed save leaves it.
  EXPECT_FALSE(doc->SaveModel((dir / "missing" / "b.zel").string().c_str(), err));
  EXPECT_EQ(std::string(doc->GetPathName().c_str()), saved);
  doc->NewModel();
  EXPECT_TRUE(doc->GetPathName().IsEmpty());
  // A relative path is made absolute.
  const auto cwd = std::filesystem::current_path();
  // The working directory is restored before the ASSERT, so a failed open cannot leave the process
  // running inside the scratch directory.
  std::filesystem::current_path(dir);
  const BOOL opened = doc->OpenModel("./a.zel", err);
  std::filesystem::current_path(cwd);
  ASSERT_TRUE(opened) << err.c_str();
  EXPECT_EQ(std::string(doc->GetPathName().c_str()), saved);
}

}  // namespace
