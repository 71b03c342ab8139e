// The ranges declared with the fields: every table refuses a number outside its field's
// range on a write and stores a closed bound itself; a model file holding one opens with
// the value kept and told, unless the range is one the model cannot be read without.
#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/DB_CModelFile.h"
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"
#include "db/T_PREFERENCE.h"

namespace {

namespace fs = std::filesystem;

// Records for the tables the sample model leaves empty, written by field texts in this
// order: two points and a beam between them, and what hangs on the beam or a point.
// Tables whose initialised record is sound need none.
const DbTest::Seed kSeeds[] = {
    {"PONT", 901, {"storyKey=2", "x=1", "y=2"}},
    {"PONT", 902, {"storyKey=2", "x=7", "y=2"}},
    {"MEMB", 901, {"type=201", "storyKey=2", "points=901,902", "sectKey=2"}},
    {"CMLD", 1, {"memb=901", "loadCase=1", "loadType=1"}},
    {"LNLD", 1, {"memb=901", "loadCase=1", "loadType=3", "p[1]=1"}},
    {"NLLP", 1, {"name=Link1"}},
    {"THIK", 9, {"name=T9", "thick1=0.3"}},
    {"PONT", 903, {"storyKey=2"}},
    {"STIK", 901, {}},
    {"PTLD", 1, {"pont=901", "loadCase=1"}},
    {"MASG", 901, {}},
    {"EASG", 901, {}},
    {"TWOP", 1, {"name=W1"}},
    {"AWOP", 901, {"twop=1", "pos=1"}},
};

// A value just past a bound, as a field text.
std::string Past(DB_FIELD_TYPE type, double bound, DB_CRange::Bound kind, bool upper) {
  char buf[64];
  if (type == DBF_INT) {
    const long v = (long)bound + (kind == DB_CRange::OPEN ? 0 : upper ? 1 : -1);
    std::snprintf(buf, sizeof buf, "%ld", v);
  } else {
    const double inf = std::numeric_limits<double>::infinity();
    const double v = kind == DB_CRange::OPEN ? bound : std::nextafter(bound, upper ? inf : -inf);
    std::snprintf(buf, sizeof buf, "%.17g", v);
  }
  return buf;
}

std::string Exact(DB_FIELD_TYPE type, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, type == DBF_INT ? "%.0f" : "%.17g", v);
  return buf;
}

class FieldRanges : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    PutSeeds(kSeeds);
    ASSERT_FALSE(HasFatalFailure());
    // An initialised record in every other table that has ranges and no record yet (named,
    // where the table's records need a name).
    for (DB_CStoreBase* s : doc->GetModelDB()->GetStores()) {
      if (s->Count() > 0 || !HasRange(s->GetDesc()) || doc->GetDBOfCode(s->GetDesc().m_code) != db) continue;
      CStringArray named;
      CString bad;
      for (const DB_CFlatField& f : DB_FlatFields(s->GetDesc()))
        if (f.nameRule.IsSet()) named.Add((f.path + "=N1").c_str());
      ASSERT_EQ(doc->PutRecord(s->GetDesc().m_code, 1, named, bad), 1) << s->GetDesc().m_code;
    }
    ASSERT_TRUE(doc->BuildAnalysisModel());
    dir = fs::temp_directory_path() / ("vur_ranges_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Put(const char* code, UINT key, const std::string& field, const std::string& text) {
    CStringArray a;
    a.Add((field + "=" + text).c_str());
    CString bad;
    return doc->PutRecord(code, key, a, bad);
  }
  std::string Text(const char* code, UINT key, const std::string& field) {
    CString t;
    BOOL real = FALSE;
    return doc->GetFieldText(code, key, field.c_str(), t, real, TRUE) ? t.c_str() : "(none)";
  }
  static void Sql(const std::string& path, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, ("PRAGMA synchronous=OFF; " + sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(h);
    sqlite3_close(h);
  }
  static bool HasRange(const DB_CRecordDesc& desc) {
    for (const DB_CFlatField& f : DB_FlatFields(desc))
      if (f.range.IsSet()) return true;
    return false;
  }
  // The first record's key of a store, 0 when it is empty.
  static UINT FirstKey(const DB_CStoreBase& s) {
    UINT first = 0;
    s.Walk([](void* ctx, UINT key, const void*) {
      UINT& k = *static_cast<UINT*>(ctx);
      if (!k) k = key;
    }, &first);
    return first;
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(FieldRanges, EveryTableRefusesAValueJustPastABoundAndStoresAClosedBound) {
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("good.zel").c_str(), err)) << err.c_str();

  // Opening a file reads every field of every record against its range; it is tried once
  // per table and side, on the first field with a bound on that side.
  std::set<std::string> opened;
  CDBDoc other(FALSE);
  int bounds = 0;
  // Every database holds a store of every table; the table's own database holds its records.
  for (DB_CStoreBase* each : db->GetStores()) {
    const DB_CRecordDesc& desc = each->GetDesc();
    const char* code = desc.m_code;
    DB_CDataBase* own = doc->GetDBOfCode(code);
    ASSERT_NE(own, nullptr) << code;
    const DB_CStoreBase& store = *own->GetStoreByCode(code);
    const bool inFile = own == db;
    for (const DB_CFlatField& f : DB_FlatFields(desc)) {
      if (!f.range.IsSet()) continue;
      const UINT key = FirstKey(store);
      ASSERT_NE(key, 0u) << code << " has no record to try " << f.path;
      const std::string stored = Text(code, key, f.path);
      struct Side { DB_CRange::Bound kind; double bound; bool upper; };
      for (const Side& side : {Side{f.range.loKind, f.range.lo, false}, Side{f.range.hiKind, f.range.hi, true}}) {
        if (side.kind == DB_CRange::NONE) continue;
        ++bounds;
        const std::string past = Past(f.type, side.bound, side.kind, side.upper);
        const std::string what = std::string(code) + " " + f.path + "=" + past;
        EXPECT_EQ(Put(code, key, f.path, past), 0) << what;
        EXPECT_EQ(Text(code, key, f.path), stored) << what;
        if (side.kind == DB_CRange::CLOSED) {
          const std::string bound = Exact(f.type, side.bound);
          EXPECT_EQ(Put(code, key, f.path, bound), 1) << code << " " << f.path << "=" << bound;
          EXPECT_EQ(Put(code, key, f.path, stored), 1) << code << " " << f.path << "=" << stored;
        }
        if (!inFile || !opened.insert(std::string(code) + (side.upper ? "+" : "-")).second) continue;
        fs::copy_file(Path("good.zel"), Path("bad.zel"), fs::copy_options::overwrite_existing);
        Sql(Path("bad.zel"), "UPDATE " + std::string(code) + " SET \"" + f.path + "\"=" + past +
                                 " WHERE key=" + std::to_string(key));
        DB_COpenReport report;
        const BOOL ok = other.OpenModel(Path("bad.zel").c_str(), err, report);
        if (f.range.rule == DB_RULE_SOUND) {
          // A range the model cannot be read without: refused, the record and field named.
          EXPECT_FALSE(ok) << what;
          EXPECT_EQ(report.damage.breach, DB_BREACH_RANGE) << what;
          EXPECT_EQ(report.damage.Where(), (std::string(code) + " key " + std::to_string(key)).c_str()) << what;
          EXPECT_EQ(report.damage.field, f.path) << what;
          continue;
        }
        // A range of input: the file opens with the value kept as stored and told; a write
        // of the record may carry the value back unchanged, never change it to another
        // value outside the range.
        ASSERT_TRUE(ok) << what << " " << err.c_str();
        ASSERT_EQ(report.notes.size(), 1u) << what;
        EXPECT_EQ(report.notes[0].breach, DB_BREACH_RANGE) << what;
        EXPECT_EQ(report.notes[0].key, key) << what;
        EXPECT_EQ(report.notes[0].field, f.path) << what;
        CString kept;
        BOOL real = FALSE;
        ASSERT_TRUE(other.GetFieldText(code, key, f.path.c_str(), kept, real, TRUE)) << what;
        const double value = std::strtod(past.c_str(), nullptr);
        EXPECT_EQ(report.notes[0].value, value) << what;
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.15g", value);  // as a dump shows it
        EXPECT_EQ(kept, shown) << what;
        CStringArray same;
        CString bad;
        EXPECT_EQ(other.PutRecord(code, key, same, bad), 1) << what << ": the stored record written back";
        EXPECT_EQ(other.PutRecord(code, key, same, bad), 1) << what << ": and again, the value still kept";
        // Further past the bound: a value changed, which keeps the range.
        const double further = f.type == DBF_INT ? value + (side.upper ? 1 : -1)
                                                 : std::nextafter(value, side.upper ? 1e308 : -1e308);
        CStringArray changed;
        changed.Add((f.path + "=" + Exact(f.type, further)).c_str());
        EXPECT_EQ(other.PutRecord(code, key, changed, bad), 0) << what << ": changed to " << Exact(f.type, further);
        ASSERT_TRUE(other.GetFieldText(code, key, f.path.c_str(), kept, real, TRUE)) << what;
        EXPECT_EQ(kept, shown) << what;
      }
    }
  }
  EXPECT_GT(bounds, 0);
  // The file with every value inside its range opens, with nothing to tell.
  DB_COpenReport report;
  EXPECT_TRUE(other.OpenModel(Path("good.zel").c_str(), err, report)) << err.c_str();
  EXPECT_TRUE(report.notes.empty());
}

// The limits the dialogs and the engineer's sense give, at their edges.
TEST_F(FieldRanges, EdgesOfTheGivenLimits) {
  struct Case { const char* code; UINT key; const char* field; const char* text; int stored; };
  const Case cases[] = {
      {"MCTL", 1, "midBeamFactor", "1", 1},
      {"MCTL", 1, "midBeamFactor", "2", 1},
      {"MCTL", 1, "midBeamFactor", "0.999", 0},
      {"MCTL", 1, "midBeamFactor", "2.001", 0},
      {"MCTL", 1, "couplingBeamFactor", "0.3", 1},
      {"MCTL", 1, "couplingBeamFactor", "0.29", 0},
      {"MCTL", 1, "detail.slabMesh", "0", 1},
      {"MCTL", 1, "detail.slabMesh", "-5", 0},
      {"PLAN", 2, "meshSize", "-5", 0},
      {"PLAN", 2, "stiffFactors[1]", "0", 0},
      {"THIK", 9, "thick1", "0", 0},
      {"THIK", 9, "thick1", "1e300", 0},
      {"PONT", 903, "x", "1e308", 0},
      {"PONT", 903, "x", "-1000000", 1},
      {"STOR", 2, "height", "0", 1},
      {"STOR", 2, "height", "-0.5", 0},
      {"MATL", 1, "matl1.anal.elastic", "1e300", 0},
      {"MATL", 1, "matl1.anal.elastic", "0", 0},
      {"MATL", 1, "matl2.anal.elastic", "0", 1},  // a concrete's unused second sub-material
      {"MATL", 1, "matl1.anal.poisson", "0.5", 0},
      {"MATL", 1, "damping", "1.5", 0},
      {"ACTL", 1, "cpuCount", "-3", 0},
      {"ACTL", 1, "memSize", "2048", 1},
      {"ACTL", 1, "memSize", "-1", 0},
      {"EIGV", 1, "massSum", "250", 0},
      {"EIGV", 1, "massSum", "-20", 0},
      {"EIGV", 1, "tol", "-5", 0},
      {"PDEL", 1, "tol", "0", 0},
      {"PDEL", 1, "iterCount", "250", 1},
      {"PDEL", 1, "iterCount", "0", 0},
      {"NLLP", 1, "dyDist", "0", 1},
      {"NLLP", 1, "dyDist", "1", 1},
      {"NLLP", 1, "dyDist", "1.01", 0},
      {"NLLP", 1, "weight", "-1", 0},
      {"SECF", 1, "fWgt", "-0.1", 0},
  };
  ASSERT_EQ(Put("SECF", 1, "fWgt", "1"), 1);
  for (const Case& c : cases) {
    const std::string before = Text(c.code, c.key, c.field);
    EXPECT_EQ(Put(c.code, c.key, c.field, c.text), c.stored) << c.code << " " << c.field << "=" << c.text;
    if (!c.stored) {
      EXPECT_EQ(Text(c.code, c.key, c.field), before) << c.code << " " << c.field;
    }
  }
}

// What a real of a unit kind stores, a window shows in the user's units and takes back: so
// every such field's range has both bounds, and each bound, shown in every unit system, is
// a finite number that reads back (as a user's text does) into a finite internal value. A
// field without one lets a value through that some unit system shows as "inf" (1.7e308
// kN/m^2 in N/m^2), which no cell of it takes again. At the other end, a tiny value the
// range takes (1e-305 kN/m^2 is a subnormal 1e-311 in kN/mm^2) shows, as a field shows it,
// as a number that reads back to a value of the range, not zero.
TEST_F(FieldRanges, EveryRealOfAUnitShowsAndReadsBackInEveryUnitSystem) {
  std::vector<const DB_CRecordDesc*> descs{&T_PREFERENCE::Desc()};
  for (DB_CStoreBase* st : db->GetStores()) descs.push_back(&st->GetDesc());
  CUnitCtrl units;
  std::vector<std::string> unbounded;
  for (const DB_CRecordDesc* desc : descs) {
    for (const DB_CFlatField& f : DB_FlatFields(*desc)) {
      if (f.type != DBF_DOUBLE) continue;
      // A kind whose values change with the unit system (a length, a force, a load...).
      bool scales = false;
      for (int force = 0; force < FORCE_UNIT_COUNT; ++force)
        for (int length = 0; length < LENGTH_UNIT_COUNT; ++length) {
          ASSERT_TRUE(units.SetUnitSystem(force, length));
          scales = scales || units.GetFactor(f.unitKind) != 1.0;
        }
      // Reals of no one unit kind that the windows show in the units of what they hold (a
      // force, a line load, a moment, a displacement): loads, tried as moments, whose
      // factors are the largest of these (kN*m to N*mm: 10^6).
      const std::string name = std::string(desc->m_code) + " " + f.path;
      for (const char* shown : {"CMLD v[", "LNLD v[", "PTLD v[", "LDTP items["})
        if (name.rfind(shown, 0) == 0) scales = true;
      if (!scales) continue;
      if (f.range.loKind == DB_CRange::NONE || f.range.hiKind == DB_CRange::NONE) {
        unbounded.push_back(name);
        continue;
      }
      for (int force = 0; force < FORCE_UNIT_COUNT; ++force)
        for (int length = 0; length < LENGTH_UNIT_COUNT; ++length) {
          units.SetUnitSystem(force, length);
          for (double bound : {f.range.lo, f.range.hi}) {
            const double shown = units.ConvertOut(f.unitKind ? f.unitKind : (int)UNIT_MOMENT, bound);
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", shown);
            double read = 0.0;
            EXPECT_TRUE(std::isfinite(shown) && DB_ParseReal(text, read) &&
                        std::isfinite(units.ConvertIn(f.unitKind ? f.unitKind : (int)UNIT_MOMENT, read)))
                << name << " bound " << bound << " shows as " << text << " in " << units.GetUnitName(f.unitKind);
          }
          for (double tiny : {1e-305, -1e-305, DBL_MIN, -DBL_MIN}) {
            if (!f.range.Contains(tiny)) continue;
            const int kind = f.unitKind ? f.unitKind : (int)UNIT_MOMENT;
            const CString text = DB_FormatUnitValue(units.ConvertOut(kind, tiny));
            double read = 0.0;
            const bool parsed = DB_ParseReal(text, read);
            const double back = units.ConvertIn(kind, read);
            EXPECT_TRUE(parsed && back != 0.0 && f.range.Contains(back))
                << name << " " << tiny << " shows as " << text.c_str() << " in " << units.GetUnitName(kind)
                << " and reads back as " << back;
          }
        }
    }
  }
  std::string list;
  for (const std::string& u : unbounded) list += "\n  " + u;
  EXPECT_TRUE(unbounded.empty()) << "reals of a unit kind without both bounds:" << list;
}

// The preferences hold no table, yet keep their tolerances above 0 all the same.
TEST_F(FieldRanges, PreferencesRefuseAToleranceOutsideItsRange) {
  const double size = doc->GetInitCtrl()->GetPreference().sizeTolerance;
  EXPECT_FALSE(doc->SetPreferenceField("sizeTolerance", "0"));
  EXPECT_FALSE(doc->SetPreferenceField("numTolerance", "-1e-6"));
  EXPECT_EQ(doc->GetInitCtrl()->GetPreference().sizeTolerance, size);
  EXPECT_TRUE(doc->SetPreferenceField("sizeTolerance", "1e-5"));
  EXPECT_EQ(doc->GetInitCtrl()->GetPreference().sizeTolerance, 1e-5);
}

}  // namespace
