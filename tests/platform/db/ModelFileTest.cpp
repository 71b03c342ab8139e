// Saving and opening model files.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "DbFixture.h"
#include "db/CClassBltp.h"
#include "db/CClassMemb.h"
#include "db/CClassName.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/DB_CModelFile.h"
#include "db/DB_CNameProposal.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CRefusal.h"
#include "db/DBText.h"
#include "db/DB_CStore.h"

namespace {

namespace fs = std::filesystem;

class ModelFile : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    dir = fs::temp_directory_path() / ("vur_db_test_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) { return (dir / name).string(); }
  std::string DumpAll(CDBDoc& d) {
    CString all;
    for (DB_CStoreBase* s : d.GetModelDB()->GetStores()) s->Dump(all);
    return all.c_str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void Sql(const std::string& path, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
  }
  // A copy of good.zel with sql run on it: refused as damaged, the place named, and the
  // open model left as it was.
  struct Damage { const char* sql; const char* where; };
  template <size_t N> void ExpectDamaged(const Damage (&cases)[N]) {
    const std::string before = DumpAll(*doc);
    for (const Damage& c : cases) {
      fs::copy_file(Path("good.zel"), Path("bad.zel"), fs::copy_options::overwrite_existing);
      Sql(Path("bad.zel"), c.sql);
      CString err("unchanged"), where("unchanged");
      EXPECT_FALSE(doc->OpenModel(Path("bad.zel").c_str(), err, &where)) << c.sql;
      EXPECT_EQ(err, IDS_DB_MODEL_FILE_CORRUPT) << c.sql;
      EXPECT_EQ(where, c.where) << c.sql;
      EXPECT_EQ(DumpAll(*doc), before) << c.sql;
    }
  }
  fs::path dir;
};

TEST_F(ModelFile, SaveThenOpenGivesBackEveryRecord) {
  doc->NewSampleModel();
  // Names that need care, a key gap, a moved record, a modified nested field.
  T_PLAN_D gap;
  gap.name = "Gap";
  ASSERT_TRUE(plan->TR_Add(gap));  // key 8, which goes below
  T_PLAN_D p;
  p.name = "with \"quotes\" and = signs";
  p.stiffFactors[2] = 0.1;
  ASSERT_TRUE(plan->TR_Add(p));
  ASSERT_TRUE(plan->TR_Del(8u));
  ASSERT_TRUE(plan->TR_ChangeSeq(Keys({2}), 0));
  T_MCTL_D c;
  mctl->Get(c);
  c.baseDof[2] = '0';
  c.ugStory.waterLevel = -3.25;
  ASSERT_TRUE(mctl->TR_Add(c));
  plan->SetCurPlan(5);
  std::string before = DumpAll(*doc);
  UINT nextPlan = plan->GetNewKey();
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("m.zel").c_str(), err)) << err.c_str();
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "m.zel");

  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(Path("m.zel").c_str(), err)) << err.c_str();
  EXPECT_EQ(DumpAll(other), before);
  auto* plan2 = other.GetModelDB()->Table<CClassPlan>();
  EXPECT_EQ(plan2->GetNewKey(), nextPlan);
  EXPECT_EQ(plan2->GetCurPlan(), 5u);
  EXPECT_FALSE(other.GetModelDB()->CanUndo());
  // The tables work after opening: sequence, names, scopes.
  auto* stor2 = other.GetModelDB()->Table<CClassStor>();
  EXPECT_EQ(stor2->GetCountWithoutBase(1), 7);
  EXPECT_TRUE(stor2->TR_Add(Story("6F", 1)));
  EXPECT_EQ(stor2->GetSeq(stor2->GetKey("6F", 1)), 9);
}

// A -0 typed anywhere is stored as 0, so the model reads back from its file as it was.
TEST_F(ModelFile, NegativeZeroIsStoredAsZero) {
  doc->NewSampleModel();
  T_MCTL_D c;
  mctl->Get(c);
  c.ugStory.waterLevel = -0.0;
  ASSERT_TRUE(mctl->TR_Add(c));
  auto* pont = doc->GetModelDB()->Table<CClassPont>();
  T_PONT_D pt;
  pt.x = -0.0;
  pt.y = 2.0;
  pt.storyKey = stor->GetKey("1F", 1);
  ASSERT_TRUE(pont->TR_Add(pt));
  mctl->Get(c);
  EXPECT_FALSE(std::signbit(c.ugStory.waterLevel));
  std::string before = DumpAll(*doc);
  EXPECT_EQ(before.find("=-0"), std::string::npos);
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("m.zel").c_str(), err)) << err.c_str();
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(Path("m.zel").c_str(), err)) << err.c_str();
  EXPECT_EQ(DumpAll(other), before);
}

TEST_F(ModelFile, SavingOverAFileReplacesItWhole) {
  CString err;
  doc->NewSampleModel();
  ASSERT_TRUE(doc->SaveModel(Path("m.zel").c_str(), err));
  doc->NewModel();
  ASSERT_TRUE(doc->SaveModel(Path("m.zel").c_str(), err));
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(Path("m.zel").c_str(), err));
  EXPECT_EQ(other.GetRecordCount("STOR"), 1);
  // A place that cannot be written fails with its key and leaves no temporary file.
  EXPECT_FALSE(doc->SaveModel((dir / "no" / "such" / "dir.zel").string().c_str(), err));
  EXPECT_EQ(err, IDS_DB_MODEL_FILE_NO_FOLDER);
  EXPECT_FALSE(doc->SaveModel("", err));
}

TEST_F(ModelFile, BadFilesFailWithTheirMessageAndLeaveTheModel) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  std::string bytes = Read(Path("good.zel"));
  ASSERT_GT(bytes.size(), 4096u);

  Write(Path("empty.zel"), "");
  Write(Path("text.zel"), "this is not a model, just some text\n");
  Write(Path("truncated.zel"), bytes.substr(0, bytes.size() / 2));
  Write(Path("header.zel"), bytes.substr(0, 60));
  std::string garbled = bytes;
  for (size_t i = 1024; i < garbled.size(); i += 7) garbled[i] = (char)(garbled[i] * 31 + 7);
  Write(Path("garbled.zel"), garbled);
  fs::copy_file(Path("good.zel"), Path("newer.zel"));
  Sql(Path("newer.zel"), "PRAGMA user_version=99");
  Sql(Path("foreign.zel"), "CREATE TABLE t(x); INSERT INTO t VALUES(1)");
  fs::copy_file(Path("good.zel"), Path("dupkey.zel"));
  Sql(Path("dupkey.zel"), "UPDATE STOR SET key=2 WHERE key=3");
  fs::copy_file(Path("good.zel"), Path("count.zel"));
  Sql(Path("count.zel"), "DELETE FROM STOR WHERE key=5");
  fs::copy_file(Path("good.zel"), Path("nometa.zel"));
  Sql(Path("nometa.zel"), "DROP TABLE vur_tables");

  struct Case { const char* file; const char* error; };
  const Case cases[] = {
      {"missing.zel", IDS_DB_MODEL_FILE_NOT_FOUND},  {"", IDS_DB_MODEL_FILE_NOT_A_FILE},
      {"empty.zel", IDS_DB_MODEL_FILE_NOT_MODEL},    {"text.zel", IDS_DB_MODEL_FILE_NOT_MODEL},
      {"foreign.zel", IDS_DB_MODEL_FILE_NOT_MODEL},  {"newer.zel", IDS_DB_MODEL_FILE_NEWER},
      {"truncated.zel", IDS_DB_MODEL_FILE_CORRUPT},  {"header.zel", IDS_DB_MODEL_FILE_CORRUPT},
      {"garbled.zel", IDS_DB_MODEL_FILE_CORRUPT},    {"dupkey.zel", IDS_DB_MODEL_FILE_CORRUPT},
      {"count.zel", IDS_DB_MODEL_FILE_CORRUPT},
      {"nometa.zel", IDS_DB_MODEL_FILE_CORRUPT},
  };
  ASSERT_TRUE(mdul->TR_Add(Tower("Mine")));
  std::string before = DumpAll(*doc);
  for (const Case& c : cases) {
    err = "unchanged";
    EXPECT_FALSE(doc->OpenModel(Path(c.file).c_str(), err)) << c.file;
    EXPECT_EQ(err, c.error) << c.file;
    EXPECT_EQ(DumpAll(*doc), before) << c.file;
    EXPECT_TRUE(db->CanUndo()) << c.file;
  }
  // A directory is not a model file either.
  EXPECT_FALSE(doc->OpenModel(dir.string().c_str(), err));
  EXPECT_EQ(err, IDS_DB_MODEL_FILE_NOT_A_FILE);
  // And the good file still opens.
  EXPECT_TRUE(doc->OpenModel(Path("good.zel").c_str(), err));
  EXPECT_EQ(doc->GetRecordCount("STOR"), 12);
}

// A file of the current format holds every table and column: one that lacks any of them,
// or holds a table its list of tables leaves out, is refused naming it. A file of the
// first format promised only the tables every model holds and their columns: it lacks
// the others because its writer did not know them yet, and opens with them filled in,
// every field it lacks told with how many records took its default. Unknown tables and
// columns are ignored.
TEST_F(ModelFile, WhatAFileLacksIsRefusedOrFilledInAsItsFormatPromised) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  const int materials = good.GetRecordCount("MATL");
  ASSERT_GT(materials, 0);
  struct Case {
    const char* sql;
    bool firstFormat;   // the file says format 1
    const char* where;  // refused, naming the place; nullptr: opens
    const char* filledCode = nullptr;  // opens: the table whose records took defaults
    const char* filledField = nullptr;
  };
  const Case cases[] = {
      {"DELETE FROM vur_tables WHERE code='GRUP'", false, "GRUP"},
      {"DELETE FROM vur_tables WHERE code='GRUP'", true, "GRUP"},  // held, left out of the list
      {"DROP TABLE GRND; DELETE FROM vur_tables WHERE code='GRND'", false, "GRND"},
      {"DROP TABLE NPLN; DELETE FROM vur_tables WHERE code='NPLN'", false, "NPLN"},
      {"ALTER TABLE MATL DROP COLUMN damping", false, "MATL column damping"},
      {"ALTER TABLE NPLN DROP COLUMN nx", false, "NPLN column nx"},
      {"ALTER TABLE STOR DROP COLUMN height", true, "STOR column height"},
      {"DROP TABLE MDUL; DELETE FROM vur_tables WHERE code='MDUL'", true, "MDUL"},
      {"DROP TABLE GRND; DELETE FROM vur_tables WHERE code='GRND'", true, nullptr},
      {"ALTER TABLE MATL DROP COLUMN damping", true, nullptr, "MATL", "damping"},
      {"ALTER TABLE PONT DROP COLUMN x", true, nullptr},  // no point took anything
      {"ALTER TABLE PLAN ADD COLUMN future INTEGER; CREATE TABLE ZZZZ(seq INTEGER PRIMARY KEY, key INTEGER);"
       "INSERT INTO vur_tables VALUES('ZZZZ', 0, 1)",
       false, nullptr},
  };
  for (const Case& c : cases) {
    fs::copy_file(Path("good.zel"), Path("m.zel"), fs::copy_options::overwrite_existing);
    Sql(Path("m.zel"), c.sql);
    if (c.firstFormat) Sql(Path("m.zel"), "PRAGMA user_version=1");
    CDBDoc other(FALSE);
    DB_COpenReport report;
    const BOOL opened = other.OpenModel(Path("m.zel").c_str(), err, report);
    if (c.where) {
      EXPECT_FALSE(opened) << c.sql;
      EXPECT_EQ(err, IDS_DB_MODEL_FILE_CORRUPT) << c.sql;
      EXPECT_EQ(report.damage.Where(), c.where) << c.sql;
      continue;
    }
    ASSERT_TRUE(opened) << c.sql << ": " << err.c_str() << " " << report.damage.Where().c_str();
    EXPECT_EQ(other.GetRecordCount("MATL"), materials) << c.sql;
    if (!c.filledCode) {
      EXPECT_TRUE(report.notes.empty()) << c.sql << ": " << report.ChangesText().c_str();
      continue;
    }
    ASSERT_EQ(report.notes.size(), 1u) << c.sql;
    const DB_COpenNote& n = report.notes[0];
    EXPECT_EQ(n.code, c.filledCode) << c.sql;
    EXPECT_EQ(n.records, materials) << c.sql;
    ASSERT_EQ(n.filled.size(), 1u) << c.sql;
    EXPECT_EQ(n.filled[0].field, c.filledField) << c.sql;
  }
}

// A file of this format that breaks a sound rule of the tables is damaged: refused, the
// place named, the open model kept.
TEST_F(ModelFile, DamagedFilesAreRefusedNamingThePlace) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  const Damage cases[] = {
      {"DROP TABLE MDUL; DELETE FROM vur_tables WHERE code='MDUL'", "MDUL"},
      {"DROP TABLE STOR; DELETE FROM vur_tables WHERE code='STOR'", "STOR"},
      {"DELETE FROM vur_tables WHERE code='PLAN'", "PLAN"},
      {"DROP TABLE MCTL; DELETE FROM vur_tables WHERE code='MCTL'", "MCTL"},
      {"ALTER TABLE STOR DROP COLUMN height", "STOR column height"},
      {"ALTER TABLE PLAN DROP COLUMN property", "PLAN column property"},
      {"ALTER TABLE MCTL DROP COLUMN \"ugStory.waterLevel\"", "MCTL column ugStory.waterLevel"},
      {"UPDATE STOR SET planKey=99 WHERE key=3", "STOR key 3"},
      {"UPDATE STOR SET mdulKey=77 WHERE key=5", "STOR key 5"},
      {"UPDATE STOR SET liveLoad=9e999 WHERE key=2", "STOR key 2"},
      {"UPDATE MDUL SET key=9 WHERE key=1", "MDUL key 1"},
      {"UPDATE STOR SET key=99 WHERE key=1", "STOR key 1"},
      {"UPDATE PLAN SET key=2147483648 WHERE key=2", "PLAN key 2147483648"},
      {"UPDATE PLAN SET key=4294967295 WHERE key=2", "PLAN key 4294967295"},
      {"UPDATE PLAN SET key=-3 WHERE key=2", "PLAN"},
      {"UPDATE PLAN SET key=0 WHERE key=2", "PLAN"},
      // A value of another kind than its field's is never converted.
      {"UPDATE STOR SET height='tall' WHERE key=4", "STOR key 4"},
      {"UPDATE STOR SET height=NULL WHERE key=4", "STOR key 4"},
      {"UPDATE STOR SET planKey=2.5 WHERE key=3", "STOR key 3"},
      {"UPDATE STOR SET colmMatlKey=4294967296 WHERE key=3", "STOR key 3"},
      {"UPDATE PLAN SET name=NULL WHERE key=2", "PLAN key 2"},
      {"UPDATE PLAN SET name=x'41' WHERE key=2", "PLAN key 2"},
      // Story keys that name no story.
      {"UPDATE MCTL SET \"loadMass.patternFromStory\"=77", "MCTL key 1"},
      {"UPDATE MCTL SET \"loadMass.patternToStory\"=77", "MCTL key 1"},
      {"INSERT INTO LCUG (seq, key, flag, upperStory, lowerStory) VALUES (1, 1, 1, 3, 77); "
       "UPDATE vur_tables SET count=1, nextkey=2 WHERE code='LCUG'",
       "LCUG key 1"},
  };
  ExpectDamaged(cases);
  // The largest key, and the gap marker in a field that is no key, open.
  fs::copy_file(Path("good.zel"), Path("edge.zel"), fs::copy_options::overwrite_existing);
  Sql(Path("edge.zel"), "UPDATE PLAN SET key=2147483647 WHERE key=2; UPDATE STOR SET planKey=2147483647 "
                        "WHERE planKey=2; UPDATE STOR SET colmMatlKey=4294967295 WHERE key=3");
  ASSERT_TRUE(doc->OpenModel(Path("edge.zel").c_str(), err)) << err.c_str();
  EXPECT_TRUE(doc->HasRecord("PLAN", 2147483647u));
  CString text;
  BOOL real = FALSE;
  ASSERT_TRUE(doc->GetFieldText("STOR", 3, "colmMatlKey", text, real, TRUE));
  EXPECT_EQ(text, "4294967295");
}

// Points and members that break their tables' rules in a file: refused, the record named,
// the open model kept; renumbered ones open with their numbers.
TEST_F(ModelFile, DamagedPointsAndMembersAreRefused) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  DB_CDataBase* model = good.GetModelDB();
  CArray<T_PONT_D> pts;
  for (int i = 0; i < 3; ++i) {
    T_PONT_D p;
    p.x = i, p.storyKey = 2;
    pts.Add(p);
  }
  ASSERT_TRUE(model->Table<CClassPont>()->TR_Add(pts));
  CArray<T_MEMB_D> membs;
  for (UINT a : {1u, 2u}) {
    T_MEMB_D m;
    m.type = MembType::Beam, m.storyKey = 2;
    m.points.Add(a);
    m.points.Add(a + 1);
    membs.Add(m);
  }
  ASSERT_TRUE(model->Table<CClassMemb>()->TR_Add(membs));
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  const Damage cases[] = {
      {"UPDATE PONT SET storyKey=77 WHERE key=2", "PONT key 2"},
      {"UPDATE PONT SET number=1 WHERE key=3", "PONT key 3"},
      {"UPDATE PONT SET number=0 WHERE key=3", "PONT key 3"},
      {"UPDATE MEMB SET points=x'0100000063000000' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET points=x'0100000000000000' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET points=x'01000000' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET points=x'0100000002' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET points=x'01000000FFFFFFFF02000000' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET storyKey=77 WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET sectKey=99 WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET curves=x'63000000' WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET type=999 WHERE key=2", "MEMB key 2"},
      {"UPDATE MEMB SET number=1 WHERE key=2", "MEMB key 2"},
  };
  ExpectDamaged(cases);
  // Numbers other than the keys, and points parted by a gap, open as they were written.
  fs::copy_file(Path("good.zel"), Path("renumbered.zel"), fs::copy_options::overwrite_existing);
  Sql(Path("renumbered.zel"), "UPDATE PONT SET number=40 WHERE key=3; UPDATE MEMB SET number=7 WHERE key=1; "
                              "UPDATE MEMB SET points=x'0100000002000000FFFFFFFF0200000003000000' WHERE key=2");
  ASSERT_TRUE(doc->OpenModel(Path("renumbered.zel").c_str(), err)) << err.c_str();
  const CClassPont* pont = doc->GetModelDB()->Table<CClassPont>();
  const CClassMemb* memb = doc->GetModelDB()->Table<CClassMemb>();
  EXPECT_EQ(pont->GetPontKeyByNo(40), 3u);
  EXPECT_EQ(pont->GetPontKeyByNo(3), 0u);
  EXPECT_EQ(memb->GetMembKeyByNo(7), 1u);
  EXPECT_EQ(memb->GetMembKeyByNo(1), 0u);
  EXPECT_EQ(memb->GetMembKeyByNo(2), 2u);
  EXPECT_TRUE(doc->GetModelDB()->IsInUse(CClassPont::m_nClassID, 3));
  EXPECT_FALSE(doc->GetModelDB()->IsInUse(CClassPont::m_nClassID, 99));
}

// Files written before the rules of input: each opens, the names mended and the values
// kept as stored, every change told once (the record as the user knows it once open, the
// field, what was there and what it is now). The sample's keys: THIK 1 "120", 2 "200"
// (thicknesses may share a name);
// SECT 1 "C500x500" (box SB 500x500); STOR 3 "1F", 4 "2F", 5 "3F" of tower 1, 9 "3F" of
// tower 2; MDUL 2 "Tower2"; PLAN 1 "Plan1", 2 "Basement", 3 "Podium"; STLD 1 "DL", 2 "LL";
// NAME 2 "S2" (a slab's); MATL 1 "C30", 6 "C40/Q355".
TEST_F(ModelFile, OlderFilesOpenWithNamesMendedAndValuesKept) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  const std::string tower = DB_LoadText(DB_kTowerNamingKey).str() + "50001";
  // A beam load type's name one byte longer than its limit: kept as stored.
  const std::string tooLong(T_BLTP_D::kNameMax + 1, 'W');
  struct Older {
    std::string sql;
    const char* code;  // NULL: nothing is told
    UINT key;
    const char* field;
    DB_BREACH breach;
    const char* was;  // RANGE: NULL
    std::string now;  // RANGE: the value kept, as a dump shows it
  };
  const Older cases[] = {
      {"UPDATE THIK SET name=' 200 ' WHERE key=2", "THIK", 2, "name", DB_BREACH_NAME, " 200 ", "200"},
      {"UPDATE THIK SET name='' WHERE key=2", "THIK", 2, "name", DB_BREACH_NAME, "", "200"},
      {"UPDATE THIK SET name='120' WHERE key=2", nullptr, 0, "", DB_BREACH_NONE, "", ""},  // free to repeat
      {"UPDATE THIK SET name='200', thick1=0.12 WHERE key=1; UPDATE THIK SET name='' WHERE key=2", "THIK", 2,
       "name", DB_BREACH_NAME, "", "200_1"},
      {"UPDATE SECT SET strName='' WHERE key=1", "SECT", 1, "strName", DB_BREACH_NAME, "", "500x500"},
      {"UPDATE STOR SET name='1F' WHERE key=4", "STOR", 4, "name", DB_BREACH_NAME_TWICE, "1F", "1F_1"},
      {"UPDATE STOR SET name='' WHERE key=5", "STOR", 5, "name", DB_BREACH_NAME, "", "50001F"},
      {"UPDATE STOR SET name='1F' WHERE key=9", nullptr, 0, "", DB_BREACH_NONE, "", ""},  // another tower's
      {"UPDATE MDUL SET name='' WHERE key=2", "MDUL", 2, "name", DB_BREACH_NAME, "", tower},
      {"UPDATE MDUL SET name='a'||char(9)||'b' WHERE key=2", "MDUL", 2, "name", DB_BREACH_NAME, "a\tb", "a b"},
      {"UPDATE PLAN SET name='\xE3\x80\x80" "Basement\xE3\x80\x80' WHERE key=2", "PLAN", 2, "name", DB_BREACH_NAME,
       "\xE3\x80\x80" "Basement\xE3\x80\x80", "Basement"},
      {"UPDATE PLAN SET name='' WHERE key=2", "PLAN", 2, "name", DB_BREACH_NAME, "", "P50001"},
      {"UPDATE PLAN SET name='Plan1 ' WHERE key=3", "PLAN", 3, "name", DB_BREACH_NAME, "Plan1 ", "Plan1_1"},
      {"UPDATE STLD SET name='DL' WHERE key=2", "STLD", 2, "name", DB_BREACH_NAME_TWICE, "DL", "DL_1"},
      {"UPDATE NAME SET name='' WHERE key=2", "NAME", 2, "name", DB_BREACH_NAME, "", "Q1"},
      {"UPDATE MATL SET name='' WHERE key=1", "MATL", 1, "name", DB_BREACH_NAME, "", "C30"},
      {"UPDATE MATL SET name='' WHERE key=6", "MATL", 6, "name", DB_BREACH_NAME, "", "C40/Q355"},
      {"UPDATE STOR SET height=-0.5 WHERE key=4", "STOR", 4, "height", DB_BREACH_RANGE, nullptr, "-0.5"},
      {"UPDATE MCTL SET midBeamFactor=3", "MCTL", 1, "midBeamFactor", DB_BREACH_RANGE, nullptr, "3"},
      {"UPDATE MATL SET type='U', \"matl1.code\"='', \"matl1.anal.elastic\"=0 WHERE key=1", "MATL", 1,
       "matl1.anal.elastic", DB_BREACH_RANGE, nullptr, "0"},
      {"INSERT INTO BLTP (seq, key, lead, name, dead, live, desc) VALUES (1, 1, 0, '" + tooLong +
           "', 1, 0, ''); UPDATE vur_tables SET count=1, nextkey=2 WHERE code='BLTP'",
       "BLTP", 1, "name", DB_BREACH_NAME_LONG, tooLong.c_str(), tooLong},
  };
  for (const Older& c : cases) {
    fs::copy_file(Path("good.zel"), Path("old.zel"), fs::copy_options::overwrite_existing);
    Sql(Path("old.zel"), c.sql.c_str());
    CDBDoc other(FALSE);
    DB_COpenReport report;
    ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err, report)) << c.sql << " " << err.c_str();
    if (!c.code) {
      EXPECT_TRUE(report.notes.empty()) << c.sql << ": " << report.ChangesText().c_str();
      continue;
    }
    ASSERT_EQ(report.notes.size(), 1u) << c.sql << ": " << report.ChangesText().c_str();
    const DB_COpenNote& n = report.notes[0];
    EXPECT_EQ(n.classId, other.GetModelDB()->GetStoreByCode(c.code)->GetClassID()) << c.sql;
    EXPECT_EQ(n.key, c.key) << c.sql;
    EXPECT_EQ(n.field, c.field) << c.sql;
    EXPECT_EQ(n.breach, c.breach) << c.sql;
    EXPECT_EQ(n.record, other.GetModelDB()->GetRecordId(n.classId, c.key).text) << c.sql;
    CString text;
    BOOL real = FALSE;
    ASSERT_TRUE(other.GetFieldText(c.code, c.key, c.field, text, real, TRUE)) << c.sql;
    EXPECT_EQ(text.str(), c.now) << c.sql;
    if (c.was) { EXPECT_EQ(n.was, c.was) << c.sql; }
    if (c.breach == DB_BREACH_NAME || c.breach == DB_BREACH_NAME_TWICE) { EXPECT_EQ(n.now.str(), c.now) << c.sql; }
  }
}

// Several changes in one file are told in one message; the model saved and opened again
// tells no more of its names, and still tells a value kept until the user changes it: its
// record takes writes that carry it back as stored, not one that changes it to another
// value outside its range.
TEST_F(ModelFile, MendedNamesStayMendedAndKeptValuesStayUntilChanged) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("old.zel").c_str(), err));
  Sql(Path("old.zel"),
      "UPDATE THIK SET name=' 200 ' WHERE key=2; UPDATE SECT SET strName='' WHERE key=1;"
      "UPDATE STOR SET name='1F' WHERE key=4; UPDATE STOR SET height=-0.5 WHERE key=5");
  CDBDoc other(FALSE);
  DB_COpenReport report;
  ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err, report)) << err.c_str();
  EXPECT_EQ(report.notes.size(), 4u) << report.ChangesText().c_str();
  EXPECT_FALSE(report.ChangesText().IsEmpty());
  EXPECT_FALSE(other.GetModelDB()->CanUndo());
  ASSERT_TRUE(other.SaveModel(Path("saved.zel").c_str(), err));
  CDBDoc again(FALSE);
  DB_COpenReport second;
  ASSERT_TRUE(again.OpenModel(Path("saved.zel").c_str(), err, second)) << err.c_str();
  ASSERT_EQ(second.notes.size(), 1u) << second.ChangesText().c_str();
  EXPECT_EQ(second.notes[0].breach, DB_BREACH_RANGE);
  EXPECT_EQ(second.notes[0].field, "height");
  EXPECT_EQ(second.notes[0].record, "3F");
  // The story with the height kept: another field written, the height carried back as it
  // is; changed to another height out of range, refused; mended, written, and kept no more.
  auto* stor2 = again.GetModelDB()->Table<CClassStor>();
  T_STOR_D s;
  ASSERT_TRUE(stor2->Get(5, s));
  EXPECT_EQ(s.height, -0.5);
  s.liveLoad = 1.0;
  std::string field;
  EXPECT_EQ(stor2->GetWriteRefusal(5, 5, s, &field), DB_WRITE_OK);
  EXPECT_TRUE(stor2->TR_Modify(5, s));
  s.height = -0.6;
  EXPECT_EQ(stor2->GetWriteRefusal(5, 5, s, &field), DB_WRITE_FIELD);
  EXPECT_EQ(field, "height");
  EXPECT_FALSE(stor2->TR_Modify(5, s));
  s.height = 3.3;
  EXPECT_TRUE(stor2->TR_Modify(5, s));
  s.height = -0.5;
  EXPECT_FALSE(stor2->TR_Modify(5, s)) << "the value kept is no longer stored";
  ASSERT_TRUE(stor2->Get(5, s));
  EXPECT_EQ(s.liveLoad, 1.0);
  // The records whose names were mended take writes as any other.
  ASSERT_TRUE(stor2->Get(4, s));
  EXPECT_EQ(s.name, "1F_1");
  s.name = "2F";
  EXPECT_TRUE(stor2->TR_Modify(4, s));
}

// Members carry their member name as text: a member name mended on open takes along the
// members of its type that carried its old text exactly, and its line counts them. A name
// suffixed as a repeat leaves them with the first record of the text, which keeps it; an
// empty name named no member.
TEST_F(ModelFile, MembersFollowTheirMendedMemberName) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  DB_CDataBase* gdb = good.GetModelDB();
  auto* names = gdb->Table<CClassName>();
  auto* membs = gdb->Table<CClassMemb>();
  auto addName = [&](const char* name, int type) {
    T_NAME_D n;
    n.name = name;
    n.type = type;
    EXPECT_TRUE(names->TR_Add(n));
    return names->GetKey(name, type);
  };
  // Three beams and a column, named below; the beams' keys in table order.
  CArray<T_PONT_D> pts;
  for (int i = 0; i < 4; ++i) {
    T_PONT_D p;
    p.x = i, p.storyKey = 2;
    pts.Add(p);
  }
  ASSERT_TRUE(gdb->Table<CClassPont>()->TR_Add(pts));
  const int beam = MembType::Beam, other = MembType::Column;
  CArray<T_MEMB_D> added;
  for (UINT a : {1u, 2u, 3u, 1u}) {
    T_MEMB_D m;
    m.type = added.GetSize() < 3 ? beam : other, m.storyKey = 2;
    m.points.Add(a);
    m.points.Add(a + 1);
    added.Add(m);
  }
  ASSERT_TRUE(membs->TR_Add(added));
  std::vector<UINT> beams;
  UINT column = 0;
  membs->ForEachRecord([&](UINT k, const T_MEMB_D& m) {
    if (m.type == beam) beams.push_back(k);
    else column = k;
  });
  ASSERT_EQ(beams.size(), 3u);
  const UINT w1 = addName("W1", beam), w2 = addName("W2", beam);
  addName("W1", other);
  for (UINT k : {beams[0], beams[1], beams[2], column}) {
    T_MEMB_D m;
    ASSERT_TRUE(membs->Get(k, m));
    m.name = k == beams[2] ? "W2" : "W1";
    ASSERT_TRUE(membs->TR_Modify(k, m));
  }
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  auto sql = [](const char* fmt, UINT key, const char* text) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, text, key);
    return std::string(buf);
  };
  const std::string beamsAre = " AND type=" + std::to_string(beam);
  struct Case {
    std::string sql;  // the name of key w1 (or w2) and the members that carried it
    UINT key;
    const char* now;
    int followers;
    const char* beamNames;  // beams[0..2] once open
  };
  const Case cases[] = {
      {sql("UPDATE NAME SET name='%s' WHERE key=%u", w1, " W1 ") + "; UPDATE MEMB SET name=' W1 ' WHERE name='W1'" + beamsAre,
       w1, "W1", 2, "W1,W1,W2"},
      {sql("UPDATE NAME SET name='%s' WHERE key=%u", w1, "W	X") + "; UPDATE MEMB SET name='W	X' WHERE name='W1'" + beamsAre,
       w1, "W X", 2, "W X,W X,W2"},
      // Repeated: the second holder suffixed, the members left with the first.
      {sql("UPDATE NAME SET name='%s' WHERE key=%u", w2, "W1") + "; UPDATE MEMB SET name='W1' WHERE name='W2'" + beamsAre,
       w2, "W1_1", 0, "W1,W1,W1"},
      // Blank: given a name; members without a name stay without.
      {sql("UPDATE NAME SET name='%s' WHERE key=%u", w1, "") + "; UPDATE MEMB SET name='' WHERE name='W1'" + beamsAre,
       w1, nullptr, 0, ",,W2"},
  };
  for (const Case& c : cases) {
    fs::copy_file(Path("good.zel"), Path("old.zel"), fs::copy_options::overwrite_existing);
    Sql(Path("old.zel"), c.sql.c_str());
    CDBDoc other(FALSE);
    DB_COpenReport report;
    ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err, report)) << c.sql << " " << err.c_str();
    ASSERT_EQ(report.notes.size(), 1u) << c.sql << ": " << report.ChangesText().c_str();
    const DB_COpenNote& n = report.notes[0];
    EXPECT_EQ(n.key, c.key) << c.sql;
    if (c.now) { EXPECT_EQ(n.now, c.now) << c.sql; }
    EXPECT_EQ(n.followers, c.followers) << c.sql;
    EXPECT_EQ(n.followerClassId, c.followers ? (UINT)DB_CLASS_MEMB : 0u) << c.sql;
    auto* memb2 = other.GetModelDB()->Table<CClassMemb>();
    std::string shown;
    T_MEMB_D m;
    for (UINT k : beams) {
      ASSERT_TRUE(memb2->Get(k, m));
      shown += (k == beams.front() ? "" : ",") + m.name.str();
    }
    EXPECT_EQ(shown, c.beamNames) << c.sql;
    ASSERT_TRUE(memb2->Get(column, m));
    EXPECT_EQ(m.name, "W1") << "a column's name is another record's: " << c.sql;
    // The members the name's record counts (an index of the member table) follow too.
    EXPECT_EQ(other.GetModelDB()->Table<CClassName>()->GetRefCount(c.key), c.followers) << c.sql;
  }
}

// Many changes: every record is mended, each blank name given a name of its own, and the
// message tells the first DB_COpenReport::kMostNotes of them and counts the rest.
TEST_F(ModelFile, ManyChangesAreAllMadeAndTheMessageCountsThoseItDoesNotList) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("old.zel").c_str(), err));
  Sql(Path("old.zel"),
      "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 259) "
      "INSERT INTO THIK (seq, key, name, type, thick1, thick2) SELECT i, i, '', 0, 0.25, 0 FROM n;"
      "UPDATE vur_tables SET count=count+250, nextkey=260 WHERE code='THIK'");
  CDBDoc other(FALSE);
  DB_COpenReport report;
  ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err, report)) << err.c_str();
  EXPECT_EQ(report.notes.size(), DB_COpenReport::kMostNotes);
  EXPECT_EQ(report.more, 250 - (int)DB_COpenReport::kMostNotes);
  std::set<std::string> names;
  other.GetModelDB()->Table<CClassThik>()->ForEachRecord([&](UINT, const T_THIK_D& t) { names.insert(t.name.str()); });
  EXPECT_EQ(names.size(), 252u) << "every thickness a name of its own";
  EXPECT_TRUE(names.count("250") && names.count("250_249") && !names.count("250_250"));
}

// A damaged file's message names the table, the record as the user knows it (a story's
// name; "Tower:Story" on another tower than the main one), the field and the value as
// stored (the damage's data; its text is built from them, DB_COpenReport.h).
TEST_F(ModelFile, DamageNamesTableRecordFieldAndValue) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  struct Case {
    const char* sql;
    DB_BREACH breach;
    UINT classId;
    const char* record;
    const char* field;
    const char* value;
    UINT named;  // REFERENCE, OWNER: the table of the record named
  };
  const Case cases[] = {
      {"UPDATE STOR SET planKey=99 WHERE key=3", DB_BREACH_REFERENCE, DB_CLASS_STOR, "1F", "planKey", "99", DB_CLASS_PLAN},
      {"UPDATE STOR SET planKey=99 WHERE key=9", DB_BREACH_REFERENCE, DB_CLASS_STOR, "Tower2:3F", "planKey", "99",
       DB_CLASS_PLAN},
      {"UPDATE STOR SET mdulKey=0 WHERE key=4", DB_BREACH_REFERENCE, DB_CLASS_STOR, "2F", "mdulKey", "0", DB_CLASS_MDUL},
      {"UPDATE STOR SET height='tall' WHERE key=4", DB_BREACH_VALUE_KIND, DB_CLASS_STOR, "2F", "height", "\"tall\"", 0},
      {"UPDATE STOR SET height=NULL WHERE key=4", DB_BREACH_VALUE_KIND, DB_CLASS_STOR, "2F", "height",
       IDS_DB_MODEL_FILE_NO_VALUE, 0},
      {"UPDATE STOR SET planKey=2.5 WHERE key=3", DB_BREACH_VALUE_KIND, DB_CLASS_STOR, "1F", "planKey", "2.5", 0},
      {"UPDATE STOR SET liveLoad=9e999 WHERE key=2", DB_BREACH_NOT_FINITE, DB_CLASS_STOR, "B1", "liveLoad", "inf", 0},
      {"UPDATE STOR SET key=3 WHERE key=4", DB_BREACH_KEY_TWICE, DB_CLASS_STOR, "2F", "", "3", 0},
      {"UPDATE PLAN SET key=0 WHERE key=3", DB_BREACH_KEY, DB_CLASS_PLAN, "Podium", "", "0", 0},
      {"UPDATE MDUL SET key=9 WHERE key=1", DB_BREACH_TABLE, DB_CLASS_MDUL, "", "", "1", 0},
  };
  for (const Case& c : cases) {
    fs::copy_file(Path("good.zel"), Path("bad.zel"), fs::copy_options::overwrite_existing);
    Sql(Path("bad.zel"), c.sql);
    CDBDoc other(FALSE);
    DB_COpenReport report;
    EXPECT_FALSE(other.OpenModel(Path("bad.zel").c_str(), err, report)) << c.sql;
    EXPECT_EQ(err, IDS_DB_MODEL_FILE_CORRUPT) << c.sql;
    const DB_CModelDamage& d = report.damage;
    EXPECT_EQ(d.breach, c.breach) << c.sql;
    EXPECT_EQ(d.classId, c.classId) << c.sql;
    EXPECT_EQ(d.record, c.record) << c.sql;
    EXPECT_EQ(d.field, c.field) << c.sql;
    EXPECT_EQ(d.value, DB_LoadText(c.value)) << c.sql;
    if (c.named) {
      EXPECT_EQ(d.named, DB_KindText(c.named)) << c.sql;
    }
    EXPECT_TRUE(report.notes.empty()) << c.sql;
  }
  // A table or a column missing names the table (and the column).
  fs::copy_file(Path("good.zel"), Path("bad.zel"), fs::copy_options::overwrite_existing);
  Sql(Path("bad.zel"), "ALTER TABLE STOR DROP COLUMN height");
  CDBDoc other(FALSE);
  DB_COpenReport report;
  EXPECT_FALSE(other.OpenModel(Path("bad.zel").c_str(), err, report));
  EXPECT_TRUE(report.damage.bColumn);
  EXPECT_EQ(report.damage.classId, (UINT)DB_CLASS_STOR);
  EXPECT_EQ(report.damage.field, "height");
}

// A reference declared after model files held its field (an SRC section's composite
// material): a file whose key names nothing opens with the key released, told; the file
// is not refused. A story's concrete cell naming a steel material (a kind the field did
// not check when the file was saved) opens as stored, told, and stays through a write of
// the story's other fields; a write that names another steel material there is refused.
TEST_F(ModelFile, KeysDeclaredSinceAFileWasSavedNeverLockItOut) {
  CString err;
  CDBDoc good(FALSE);
  good.NewSampleModel();
  ASSERT_TRUE(good.SaveModel(Path("good.zel").c_str(), err));
  struct Case {
    const char* sql;
    const char* code;
    UINT key;
    const char* dump;  // the field as it reads once open
    size_t notes;  // the key released is told, and the kind kept
  };
  const Case cases[] = {
      {"UPDATE SECT SET \"Part1.nSrcMatl\"=77 WHERE key=1", "SECT", 1, "Part1.nSrcMatl=0", 1},
      {"UPDATE SECT SET \"Part2.nSrcMatl\"=6 WHERE key=2", "SECT", 2, "Part2.nSrcMatl=6", 0},
      {"UPDATE STOR SET colmMatlKey=5 WHERE key=3", "STOR", 3, "colmMatlKey=5", 1},
  };
  for (const Case& c : cases) {
    fs::copy_file(Path("good.zel"), Path("old.zel"), fs::copy_options::overwrite_existing);
    Sql(Path("old.zel"), c.sql);
    CDBDoc other(FALSE);
    DB_COpenReport report;
    ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err, report)) << c.sql << ": " << err.c_str();
    EXPECT_EQ(report.notes.size(), c.notes) << c.sql << ": " << report.ChangesText().c_str();
    if (c.notes && std::string(c.code) == "STOR") {
      EXPECT_EQ(report.notes[0].breach, DB_BREACH_RULE) << c.sql;
      EXPECT_EQ(report.notes[0].field, "colmMatlKey") << c.sql;
    } else if (c.notes) {
      EXPECT_EQ(report.notes[0].breach, DB_BREACH_REFERENCE) << c.sql;
      EXPECT_EQ(report.notes[0].field, "Part1.nSrcMatl") << c.sql;
      EXPECT_EQ(report.notes[0].was, "77") << c.sql;
      EXPECT_EQ(report.notes[0].namedClassId, (UINT)DB_CLASS_MATL) << c.sql;
    }
    DB_CDumpFilter only;
    only.bKey = TRUE;
    only.key = c.key;
    only.fields.push_back(std::string(c.dump).substr(0, std::string(c.dump).find('=')));
    CString out, bad;
    ASSERT_TRUE(other.DumpTable(c.code, only, out, bad)) << bad.c_str();
    EXPECT_NE(std::string(out.c_str()).find(c.dump), std::string::npos) << c.sql << ": " << out.c_str();
  }
  // The story kept with its steel column material: another field written, taken; the
  // cell given another steel material, refused.
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(Path("old.zel").c_str(), err));
  auto* stor = other.GetModelDB()->Table<CClassStor>();
  T_STOR_D s;
  ASSERT_TRUE(stor->Get(3, s));
  s.deadLoad = 7.5;
  EXPECT_TRUE(stor->TR_Modify(3, s));
  s.colmMatlKey = 4;
  EXPECT_FALSE(stor->TR_Modify(3, s));
}

// Saving replaces only a regular file the user may write, through a link its target, and
// keeps the target's permission bits; whatever it refuses stays as it was.
TEST_F(ModelFile, SaveByKindOfTarget) {
  CString err;
  doc->NewSampleModel();
  ASSERT_TRUE(doc->SaveModel(Path("old.zel").c_str(), err));
  const std::string oldBytes = Read(Path("old.zel"));
  doc->NewModel();
  auto opensAsNew = [&](const std::string& p) {
    CDBDoc other(FALSE);
    CString e;
    return other.OpenModel(p.c_str(), e) && other.GetRecordCount("STOR") == 1;
  };
  auto mode = [](const std::string& p) {
    struct stat sb;
    return ::lstat(p.c_str(), &sb) == 0 ? (int)(sb.st_mode & 07777) : -1;
  };
  // A link: the target is written, the link stays a link.
  fs::copy_file(Path("old.zel"), Path("target.zel"));
  fs::create_symlink(Path("target.zel"), Path("link.zel"));
  ASSERT_TRUE(doc->SaveModel(Path("link.zel").c_str(), err)) << err.c_str();
  EXPECT_TRUE(fs::is_symlink(Path("link.zel")));
  EXPECT_TRUE(opensAsNew(Path("target.zel")));
  // Permission bits stay, whatever the umask.
  for (int bits : {0600, 0640, 0664, 0606}) {
    const std::string p = Path(("perm" + std::to_string(bits) + ".zel").c_str());
    Write(p, oldBytes);
    ASSERT_EQ(::chmod(p.c_str(), (mode_t)bits), 0);
    ASSERT_TRUE(doc->SaveModel(p.c_str(), err)) << bits;
    EXPECT_EQ(mode(p), bits);
    EXPECT_TRUE(opensAsNew(p)) << bits;
  }
  // Refused, untouched, each for its cause: a read-only file, a directory, a pipe, a device,
  // a missing folder, a path through a file, a link to nothing.
  Write(Path("ro.zel"), oldBytes);
  ASSERT_EQ(::chmod(Path("ro.zel").c_str(), 0444), 0);
  fs::create_directory(Path("folder.zel"));
  ASSERT_EQ(::mkfifo(Path("pipe.zel").c_str(), 0644), 0);
  const bool device = ::mknod(Path("null.zel").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct Case { const char* file; const char* error; };
  const Case refused[] = {
      {"ro.zel", IDS_DB_MODEL_FILE_READ_ONLY},       {"folder.zel", IDS_DB_MODEL_FILE_NOT_A_FILE},
      {"pipe.zel", IDS_DB_MODEL_FILE_NOT_A_FILE},    {"null.zel", IDS_DB_MODEL_FILE_NOT_A_FILE},
      {"no/such/m.zel", IDS_DB_MODEL_FILE_NO_FOLDER},  {"ro.zel/m.zel", IDS_DB_MODEL_FILE_NO_FOLDER},
      {"dangling.zel", IDS_DB_MODEL_FILE_LINK_DANGLING},
  };
  fs::create_symlink(Path("gone/m.zel"), Path("dangling.zel"));
  for (const Case& c : refused) {
    if (std::string(c.file) == "null.zel" && !device) continue;
    const std::string p = Path(c.file);
    const int before = mode(p);
    EXPECT_FALSE(doc->SaveModel(p.c_str(), err)) << c.file;
    EXPECT_EQ(err, c.error) << c.file;
    EXPECT_EQ(mode(p), before) << c.file;
  }
  EXPECT_EQ(Read(Path("ro.zel")), oldBytes);
  EXPECT_TRUE(fs::is_directory(Path("folder.zel")));
  EXPECT_TRUE(fs::is_fifo(Path("pipe.zel")));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(Path("null.zel")));
  }
  // No temporary file is left behind, saved or refused.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("saving"), std::string::npos) << e.path();
}

// Open tells a missing path, a path that is no regular file, an unreadable file and a
// damaged one apart.
TEST_F(ModelFile, OpenByKindOfPath) {
  CString err;
  doc->NewSampleModel();
  ASSERT_TRUE(doc->SaveModel(Path("m.zel").c_str(), err));
  fs::copy_file(Path("m.zel"), Path("locked.zel"));
  ASSERT_EQ(::chmod(Path("locked.zel").c_str(), 0), 0);
  fs::create_directory(Path("folder.zel"));
  ASSERT_EQ(::mkfifo(Path("pipe.zel").c_str(), 0644), 0);
  fs::create_symlink(Path("m.zel"), Path("link.zel"));
  fs::create_symlink(Path("gone.zel"), Path("dangling.zel"));
  fs::create_symlink(Path("loop2.zel"), Path("loop1.zel"));
  fs::create_symlink(Path("loop1.zel"), Path("loop2.zel"));
  Write(Path("cut.zel"), Read(Path("m.zel")).substr(0, 3000));
  const std::string tooLong = std::string(PATH_MAX + 10, 'a') + ".zel";
  struct Case { std::string file; const char* error; };
  const Case cases[] = {
      {"missing.zel", IDS_DB_MODEL_FILE_NOT_FOUND},   {"no/such/m.zel", IDS_DB_MODEL_FILE_NOT_FOUND},
      {"dangling.zel", IDS_DB_MODEL_FILE_NOT_FOUND},  {"folder.zel", IDS_DB_MODEL_FILE_NOT_A_FILE},
      {"pipe.zel", IDS_DB_MODEL_FILE_NOT_A_FILE},     {"locked.zel", IDS_DB_MODEL_FILE_CANNOT_READ},
      {"cut.zel", IDS_DB_MODEL_FILE_CORRUPT},         {"loop1.zel", IDS_DB_MODEL_FILE_LINK_LOOP},
      {"loop1.zel/m.zel", IDS_DB_MODEL_FILE_LINK_LOOP}, {tooLong, IDS_DB_MODEL_FILE_PATH_TOO_LONG},
  };
  doc->NewModel();
  for (const Case& c : cases) {
    EXPECT_FALSE(doc->OpenModel(Path(c.file.c_str()).c_str(), err)) << c.file;
    EXPECT_EQ(err, c.error) << c.file;
    EXPECT_EQ(doc->GetRecordCount("STOR"), 1) << c.file;
    // A save there is refused for the same cause, where it is one.
    if (std::string(c.error) == IDS_DB_MODEL_FILE_LINK_LOOP || std::string(c.error) == IDS_DB_MODEL_FILE_PATH_TOO_LONG) {
      EXPECT_FALSE(doc->SaveModel(Path(c.file.c_str()).c_str(), err)) << c.file;
      EXPECT_EQ(err, c.error) << c.file;
    }
  }
  EXPECT_TRUE(doc->OpenModel(Path("link.zel").c_str(), err)) << err.c_str();
  EXPECT_EQ(doc->GetRecordCount("STOR"), 12);
}

// What a file of format 2 holds, as written down when the format was fixed: a field or
// table added to the model since must come with a new format version (the field declared
// Since, the table among the reader's added tables), or the files saved before it would be
// refused for lacking it.
TEST(ModelFileFormat, TheCurrentFormatIsAsWritten) {
  static const char kFormat2[] =
#include "platform/db/ModelFileFormat2.inc"
      ;
  std::map<std::string, std::string> written;
  std::istringstream lines(kFormat2);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) written[line.substr(0, line.find(' '))] = line;
  CDBDoc doc(FALSE);
  std::map<std::string, std::string> now;
  for (const DB_CStoreBase* s : doc.GetModelDB()->GetStores()) {
    if (DB_CModelFile::TableSince(s->GetClassID()) > 2) continue;
    std::string line = s->GetCode();
    for (const DB_CFlatField& f : DB_FlatFields(s->GetDesc()))
      if (f.since <= 2) line += " " + f.path;
    now[s->GetCode()] = line;
  }
  for (const auto& [code, line] : written) {
    EXPECT_TRUE(now.count(code)) << code << ": a table of format 2 is gone";
    if (now.count(code)) {
      EXPECT_EQ(now[code], line) << code << ": declare what a later version adds with Since";
    }
  }
  for (const auto& [code, line] : now)
    EXPECT_TRUE(written.count(code)) << code << ": a table added after format 2 needs its version";
}

}  // namespace
