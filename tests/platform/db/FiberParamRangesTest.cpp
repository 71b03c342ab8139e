// A fiber material's parameters share the record's slots, each model reading them as its
// own: the table holds each slot to the range its model's editor takes while the model
// reads it. A write outside one is refused; a model file holding one opens with the value
// kept, told by the parameter's label, and the record takes writes that carry it back.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/CClassFimp.h"
#include "db/DB_COpenReport.h"

namespace {

namespace fs = std::filesystem;

// 1 a Kent-Park concrete (a new record's defaults), 2 a bilinear steel, 3 a trilinear
// concrete in the stress-strain form.
const DbTest::Seed kFibers[] = {
    {"FIMP", 1, {"name=KP"}},
    {"FIMP", 2, {"name=BL", "kind=1", "model=1", "param[0]=345000", "param[1]=2.06e8", "param[2]=0.01",
                 "param[3]=0", "param[4]=0"}},
    {"FIMP", 3, {"name=CT", "kind=0", "model=4", "param[0]=0", "param[1]=15000", "param[2]=25000",
                 "param[3]=30000", "param[4]=0.0001", "param[5]=0.0002", "param[6]=0.001", "param[7]=0.0005",
                 "param[8]=0.0012", "param[9]=0.002", "param[10]=0", "param[11]=0", "param[12]=0",
                 "param[13]=0.0035"}},
};

class FiberParamRanges : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    dir = fs::temp_directory_path() / ("vur_fimp_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    doc->NewSampleModel();
    PutSeeds(kFibers);
  }
  void TearDown() override {
    fs::remove_all(dir);
    DbTest::TearDown();
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  static void Sql(const std::string& path, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
  }
  static int Put(CDBDoc& d, UINT key, std::initializer_list<const char*> fields) {
    CStringArray a;
    for (const char* f : fields) a.Add(f);
    CString bad;
    return d.PutRecord("FIMP", key, a, bad);
  }
  static double Param(CDBDoc& d, UINT key, int slot) {
    T_FIMP_D r;
    EXPECT_TRUE(d.GetModelDB()->Table<CClassFimp>()->Get(key, r));
    return r.param[slot];
  }

  fs::path dir;
};

TEST_F(FiberParamRanges, AWriteOutsideTheRangeOfASlotItsModelReadsIsRefused) {
  const struct {
    const char* what;
    UINT key;
    const char* field;
    bool taken;
  } cases[] = {
      {"Kent-Park Z at 0", 1, "param[3]=0", false},
      {"Kent-Park Z below 0", 1, "param[3]=-7", false},
      {"Kent-Park Z above 0", 1, "param[3]=12", true},
      {"Kent-Park K below 1", 1, "param[2]=0.9", false},
      {"bilinear E2/E1 at 1", 2, "param[2]=1", false},
      {"bilinear E2/E1 at 2", 2, "param[2]=2", false},
      {"bilinear E2/E1 at 0", 2, "param[2]=0", true},
      {"bilinear: a slot past its block", 2, "param[3]=-7", true},
      {"trilinear concrete: a stiffness slot in the strain form", 3, "param[10]=-1", true},
      {"trilinear concrete: a strain slot in the strain form", 3, "param[7]=-1", false},
      {"trilinear concrete: the stiffness form with K1 at 0", 3, "param[0]=1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int put = Put(*doc, c.key, {c.field});
    EXPECT_EQ(put == 1, c.taken);
    if (put == 1) {
      EXPECT_TRUE(doc->Undo());
    }
  }
}

TEST_F(FiberParamRanges, AFileHoldingValuesOutsideTheRangesOpensWithThemKeptAndToldByTheirLabels) {
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("good.zel").c_str(), err)) << err.c_str();
  Sql(Path("good.zel"), "UPDATE FIMP SET \"param[3]\"=-7 WHERE key=1; UPDATE FIMP SET \"param[2]\"=2 WHERE key=2");
  CDBDoc old(FALSE);
  DB_COpenReport report;
  ASSERT_TRUE(old.OpenModel(Path("good.zel").c_str(), err, report)) << err.c_str();
  ASSERT_EQ(report.notes.size(), 2u) << report.ChangesText().c_str();
  const struct {
    UINT key;
    const char* field;
    const char* label;
    double value;
  } told[] = {{1, "param[3]", "Z", -7}, {2, "param[2]", "E2/E1", 2}};
  for (size_t i = 0; i < 2; ++i) {
    const DB_COpenNote& n = report.notes[i];
    EXPECT_EQ(n.breach, DB_BREACH_RANGE);
    EXPECT_EQ(n.key, told[i].key);
    EXPECT_EQ(n.field, told[i].field);
    EXPECT_EQ(n.label, told[i].label);
    EXPECT_EQ(n.value, told[i].value);
  }
  // The kept value passes untouched while another field changes; a new value outside the
  // range is refused; one inside it is taken, and the kept value is kept no more.
  EXPECT_EQ(Put(old, 1, {"name=KP2"}), 1);
  EXPECT_EQ(Param(old, 1, 3), -7);
  EXPECT_NE(Put(old, 1, {"param[3]=-8"}), 1);
  EXPECT_EQ(Put(old, 1, {"param[3]=150"}), 1);
  EXPECT_NE(Put(old, 1, {"param[3]=-7"}), 1);
  EXPECT_EQ(Put(old, 2, {"param[1]=2.1e8"}), 1);
  EXPECT_EQ(Param(old, 2, 2), 2);
}

}  // namespace
