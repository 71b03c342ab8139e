// Model files damaged one way each, as the user meets them: each refused with the message
// that names the table, the column or the record as the user knows it (a point's number, a
// story's name), or opened with a message telling what the file lacked and what the records
// took instead. The files are written as the example models are (a model saved, then its
// file changed with SQL); the texts are the host's, built from their keys.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>

#include "db/CClassBltp.h"
#include "db/CClassCmld.h"
#include "db/CClassGrup.h"
#include "db/CClassMemb.h"
#include "db/CClassNllp.h"
#include "db/CClassPdel.h"
#include "db/CClassPont.h"
#include "db/CClassTwop.h"
#include "db/CDBDoc.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/DBText.h"
#include "host/CHostApp.h"

namespace {

namespace fs = std::filesystem;

// The text of a key with its arguments, as the host shows it.
std::string Text(const char* key, ...) {
  va_list args;
  va_start(args, key);
  char buf[1024];
  std::vsnprintf(buf, sizeof buf, DB_LoadText(key).c_str(), args);
  va_end(args);
  return buf;
}

std::string Damaged(const char* key, const std::string& a, const std::string& b = "", const std::string& c = "",
                    const std::string& d = "") {
  return Text(key, a.c_str(), b.c_str(), c.c_str(), d.c_str());
}

// A record as a damage message names it: "point 17".
std::string Record(const char* kindKey, const char* text) {
  return Text("IDS_DB_RECORD_OF_KIND_s_s", DB_LoadText(kindKey).c_str(), text);
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vur_damaged_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteGood();
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // The sample model with three points (keys and numbers 1 to 3), two beams (1 and 2), a
  // structure group, P-delta settings, a link property L1 and a column load of beam 1,
  // saved as good.zel.
  void WriteGood() {
    CDBDoc doc(FALSE);
    doc.NewSampleModel();
    DB_CDataBase* db = doc.GetModelDB();
    CArray<T_PONT_D> pts;
    for (int i = 0; i < 3; ++i) {
      T_PONT_D p;
      p.x = 1.5 * i, p.storyKey = 2;
      pts.Add(p);
    }
    ASSERT_TRUE(db->Table<CClassPont>()->TR_Add(pts));
    CArray<T_MEMB_D> membs;
    for (UINT a : {1u, 2u}) {
      T_MEMB_D m;
      m.type = MembType::Beam, m.storyKey = 2;
      m.points.Add(a);
      m.points.Add(a + 1);
      membs.Add(m);
    }
    ASSERT_TRUE(db->Table<CClassMemb>()->TR_Add(membs));
    T_GRUP_D g;
    g.name = "G1";
    ASSERT_TRUE(db->Table<CClassGrup>()->TR_Add(g));
    T_PDEL_D pdel;
    pdel.count = 1;
    pdel.entry[0].lc = 1;
    pdel.entry[0].factor = 1;
    ASSERT_TRUE(db->Table<CClassPdel>()->Add(pdel));
    T_NLLP_D link;
    link.Initialize();
    link.name = "L1";
    ASSERT_TRUE(db->Table<CClassNllp>()->TR_Add(link));
    T_CMLD_D load;
    load.memb = 1, load.loadCase = 1;
    ASSERT_TRUE(db->Table<CClassCmld>()->TR_Add(load));
    CString err;
    ASSERT_TRUE(doc.SaveModel(Path("good.zel").c_str(), err)) << err.c_str();
  }
  // good.zel changed by sql, as bad.zel.
  std::string Write(const std::string& sql) {
    const std::string path = Path("bad.zel");
    fs::copy_file(Path("good.zel"), path, fs::copy_options::overwrite_existing);
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h) << ": " << sql;
    sqlite3_close(h);
    return path;
  }
  // What the user reads when the file is opened (as the host's open shows it), and whether
  // it opened; the document then holds the model as opened.
  std::string Open(CDBDoc& doc, const std::string& path, bool& opened) {
    CString err;
    DB_COpenReport report;
    opened = doc.OpenModel(path.c_str(), err, report);
    if (opened) return report.ChangesText().str();
    if (err == IDS_DB_MODEL_FILE_CORRUPT && report.damage.IsSet()) return report.damage.Text().str();
    return DB_LoadText(err).str();
  }

  CHostApp app;
  fs::path dir;
};

TEST_F(DamagedFiles, EachIsRefusedNamingWhatIsWrongWhereTheUserKnowsIt) {
  const char* kPoint = "IDS_DB_KIND_PONT";
  const char* kMemb = "IDS_DB_KIND_MEMB";
  const struct Case {
    std::string sql;
    std::string message;
  } cases[] = {
      // The record as the user knows it: a point or member by its number, a story by its name.
      {"UPDATE PONT SET x=9e999 WHERE key=2",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NOT_FINITE_s_s_s", Record(kPoint, "2"), "inf",
               DB_LoadText("IDS_DB_FIELD_PONT_x").str())},
      {"UPDATE PONT SET number=40, x=9e999 WHERE key=3",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NOT_FINITE_s_s_s", Record(kPoint, "40"), "inf",
               DB_LoadText("IDS_DB_FIELD_PONT_x").str())},
      {"UPDATE MEMB SET sectKey=2.5 WHERE key=2",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_VALUE_KIND_s_s_s", Record("IDS_DB_KIND_MEMB", "2"), "2.5",
               DB_LoadText("IDS_DB_FIELD_MEMB_sectKey").str())},
      {"UPDATE STOR SET height='tall' WHERE key=4",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_VALUE_KIND_s_s_s", Record("IDS_DB_KIND_STOR", "2F"), "\"tall\"",
               DB_LoadText("IDS_DB_FIELD_STOR_height").str())},
      {"UPDATE PONT SET storyKey=77 WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NAMES_NOTHING_s_s_s_s", Record(kPoint, "1"),
               DB_LoadText("IDS_DB_FIELD_PONT_storyKey").str(), DB_LoadText("IDS_DB_KIND_STOR").str(), "77")},
      {"UPDATE PDEL SET count=16",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RANGE_s_s_s_s", DB_LoadText("IDS_DB_KIND_PDEL").str(), "16",
               DB_LoadText("IDS_DB_FIELD_PDEL_count").str(), "[0,15]")},
      // A table or column missing, or a table the list of tables leaves out.
      {"DELETE FROM vur_tables WHERE code='GRUP'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_UNLISTED_s", DB_LoadText("IDS_DB_KIND_GRUP").str())},
      {"ALTER TABLE PONT DROP COLUMN x",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText(kPoint).str(), "x")},
      {"DROP TABLE NPLN; DELETE FROM vur_tables WHERE code='NPLN'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_TABLE_s", DB_LoadText("IDS_DB_KIND_NPLN").str())},
      {"DROP TABLE RIGD; DELETE FROM vur_tables WHERE code='RIGD'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_TABLE_s", DB_LoadText("IDS_DB_KIND_RIGD").str())},
      // A count of records the rows do not bear out, however large: nothing is sized by it.
      {"UPDATE vur_tables SET count=16777216 WHERE code='SECT'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_COUNT_s", DB_LoadText("IDS_DB_KIND_SECT").str())},
      {"UPDATE vur_tables SET count=2147483647 WHERE code='PONT'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_COUNT_s", DB_LoadText(kPoint).str())},
      {"UPDATE vur_tables SET count=1 WHERE code='PONT'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_COUNT_s", DB_LoadText(kPoint).str())},
      // A member whose type or points break its table's rules: the field and its value.
      {"UPDATE MEMB SET type=9999 WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record(kMemb, "1"), "type", "9999")},
      {"UPDATE MEMB SET points=NULL WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record(kMemb, "1"), "points", "-")},
      {"UPDATE MEMB SET points=x'FFFFFFFFFFFFFFFF' WHERE key=2",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record(kMemb, "2"), "points", "4294967295,4294967295")},
      {"UPDATE MEMB SET type=301 WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record(kMemb, "1"), "points", "1,2")},
      // A link property's flags of the wrong length, or not digits: the flags and their text.
      {"UPDATE NLLP SET linFlags=x'3031'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record("IDS_DB_KIND_NLLP", "L1"),
               DB_LoadText("IDS_DB_FIELD_NLLP_linFlags").str(), "01")},
      {"UPDATE NLLP SET nlFlags=x'30317830303000'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s", Record("IDS_DB_KIND_NLLP", "L1"),
               DB_LoadText("IDS_DB_FIELD_NLLP_nlFlags").str(), "01x000")},
      // A record known by what it belongs to, which is missing: named by the key it holds.
      {"UPDATE CMLD SET memb=88",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NAMES_NOTHING_s_s_s_s", Record("IDS_DB_KIND_CMLD", "88"),
               DB_LoadText("IDS_DB_FIELD_CMLD_memb").str(), DB_LoadText(kMemb).str(), "88")},
      // A record kept under the key of a record that is missing, or that is of another kind
      // than its table keeps: a slab's load under a column's name. Before, both only broke
      // "a rule of its table".
      {"UPDATE NSBL SET key=5 WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_OWNER_s_s_s", Record("IDS_DB_KIND_NSBL", "5"),
               DB_LoadText("IDS_DB_KIND_NAME").str(), "5")},
      {"UPDATE NAME SET type=2 WHERE key=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NSBL_NOT_SLAB_s_s", Record("IDS_DB_KIND_NSBL", "S1"), "2")},
      // A name assigned a load type twice on one standard floor: the floor by its name.
      {"INSERT INTO MBLD (seq, key, name, plan, loadType) VALUES (1, 1, 1, 4, 0), (2, 2, 1, 4, 0);"
       "UPDATE vur_tables SET count=2, nextkey=3 WHERE code='MBLD'",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_MBLD_TWICE_s_s", Record("IDS_DB_KIND_MBLD", "S1"), "Typical1")},
      // A file of the first format lacking a column no default can stand for: the column.
      {"ALTER TABLE PONT DROP COLUMN number; PRAGMA user_version=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText(kPoint).str(), "number")},
      {"ALTER TABLE PONT DROP COLUMN storyKey; PRAGMA user_version=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText(kPoint).str(), "storyKey")},
      {"ALTER TABLE MEMB DROP COLUMN points; PRAGMA user_version=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText(kMemb).str(), "points")},
      {"ALTER TABLE MEMB DROP COLUMN type; PRAGMA user_version=1",
       Damaged("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText(kMemb).str(), "type")},
  };
  CDBDoc doc(FALSE);
  doc.NewModel();
  for (const Case& c : cases) {
    bool opened = true;
    EXPECT_EQ(Open(doc, Write(c.sql), opened), c.message) << c.sql;
    EXPECT_FALSE(opened) << c.sql;
    EXPECT_EQ(doc.GetRecordCount("STOR"), 1) << c.sql << ": the open model stays";
  }
}

// The imports that read another model file (the beam load types, the wall opening types)
// refuse a file that claims more records than it holds, as an open does.
TEST_F(DamagedFiles, AnImportRefusesACountTheRowsDoNotBearOut) {
  for (const char* code : {"BLTP", "TWOP", "SECT"}) {
    const std::string path = Write(std::string("UPDATE vur_tables SET count=16777216 WHERE code='") + code + "'");
    CUIntArray keys;
    CArray<T_BLTP_D> loadTypes;
    EXPECT_FALSE(CClassBltp::GetListFromFile(path.c_str(), keys, loadTypes)) << code;
    CArray<T_TWOP_D> openingTypes;
    EXPECT_FALSE(CClassTwop::GetListFromFile(path.c_str(), keys, openingTypes)) << code;
  }
}

// A file of the first format lacks what its writers did not know yet: it opens, and the
// message tells the fields filled in, with how many records took which default.
TEST_F(DamagedFiles, AFileOfTheFirstFormatOpensWithWhatItLackedFilledIn) {
  const std::string path = Write("ALTER TABLE PONT DROP COLUMN x; ALTER TABLE MATL DROP COLUMN damping;"
                                 "DROP TABLE GRUP; DELETE FROM vur_tables WHERE code='GRUP'; PRAGMA user_version=1");
  CDBDoc doc(FALSE);
  bool opened = false;
  const std::string message = Open(doc, path, opened);
  ASSERT_TRUE(opened) << message;
  const int materials = doc.GetRecordCount("MATL");
  const std::string points =
      Text("IDS_DB_MODEL_OPEN_FILLED_s_d_s", DB_LoadText("IDS_DB_KIND_PONT").c_str(), 3,
           (DB_LoadText("IDS_DB_FIELD_PONT_x").str() + " = 0 m").c_str());
  const std::string damping = Text("IDS_DB_MODEL_OPEN_FILLED_s_d_s", DB_LoadText("IDS_DB_KIND_MATL").c_str(), materials,
                                   (DB_LoadText("IDS_DB_FIELD_MATL_damping").str() + " = 0.05").c_str());
  const std::string lines = message.find(damping) < message.find(points) ? damping + "\n" + points
                                                                         : points + "\n" + damping;
  EXPECT_EQ(message, Text("IDS_DB_MODEL_OPEN_FILLED_HEAD_s", lines.c_str()));
  // The model as opened: the points where the default put them, the group table empty.
  CString x;
  BOOL real = FALSE;
  ASSERT_TRUE(doc.GetFieldText("PONT", 3, "x", x, real, TRUE));
  EXPECT_EQ(x, "0");
  EXPECT_EQ(doc.GetRecordCount("GRUP"), 0);
  EXPECT_EQ(doc.GetRecordCount("PONT"), 3);
}

// A file whose length is not what its pages make (a copy cut short by an interrupted copy,
// or run on) is damaged before any page is read: refused, named so, the open model kept.
// Before, a file cut by a byte opened with the last page's values read as zeros. The
// imports read files by the same open and refuse them alike.
TEST_F(DamagedFiles, AFileCutShortOrRunOnIsRefusedAsDamaged) {
  const long long full = (long long)fs::file_size(Path("good.zel"));
  const struct Case {
    long long change;  // bytes added (negative: cut off)
  } cases[] = {{-1}, {-8}, {-64}, {-4096}, {+1}, {+4096}};
  CDBDoc doc(FALSE);
  doc.NewModel();
  for (const Case& c : cases) {
    const std::string path = Path("cut.zel");
    fs::copy_file(Path("good.zel"), path, fs::copy_options::overwrite_existing);
    fs::resize_file(path, (std::uintmax_t)(full + c.change));
    const std::string message = Damaged("IDS_DB_MODEL_FILE_DAMAGED_LENGTH_s_s", std::to_string(full + c.change),
                                        std::to_string(full));
    bool opened = true;
    EXPECT_EQ(Open(doc, path, opened), message) << c.change;
    EXPECT_FALSE(opened) << c.change;
    EXPECT_EQ(doc.GetRecordCount("STOR"), 1) << c.change << ": the open model stays";
    CUIntArray keys;
    CArray<T_BLTP_D> loadTypes;
    CArray<T_TWOP_D> openingTypes;
    CString reason;
    EXPECT_FALSE(CClassBltp::GetListFromFile(path.c_str(), keys, loadTypes, &reason)) << c.change;
    EXPECT_EQ(reason.str(), message) << c.change;
    EXPECT_FALSE(CClassTwop::GetListFromFile(path.c_str(), keys, openingTypes, &reason)) << c.change;
    EXPECT_EQ(reason.str(), message) << c.change;
  }
}

// A page the database library finds damaged as the records are read (the first page of
// the points, or of the list of tables) is a damaged file, named so.
TEST_F(DamagedFiles, APageTheLibraryFindsDamagedIsADamagedFile) {
  const std::string head = Text("IDS_DB_MODEL_FILE_DAMAGED_PAGES_s", "");
  for (const char* table : {"PONT", "vur_tables"}) {
    long long page = 0, pageSize = 0;
    {
      sqlite3* h = nullptr;
      ASSERT_EQ(sqlite3_open(Path("good.zel").c_str(), &h), SQLITE_OK);
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(h, (std::string("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                                                   "sqlite_master WHERE name='") + table + "'").c_str(),
                                   -1, &st, nullptr),
                SQLITE_OK);
      ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
      page = sqlite3_column_int64(st, 0);
      pageSize = sqlite3_column_int64(st, 1);
      sqlite3_finalize(st);
      sqlite3_close(h);
    }
    const std::string path = Path("pages.zel");
    fs::copy_file(Path("good.zel"), path, fs::copy_options::overwrite_existing);
    {
      FILE* f = std::fopen(path.c_str(), "r+b");
      ASSERT_TRUE(f);
      std::fseek(f, (long)((page - 1) * pageSize), SEEK_SET);
      const unsigned char garbage[8] = {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77};
      std::fwrite(garbage, 1, sizeof garbage, f);
      std::fclose(f);
    }
    CDBDoc doc(FALSE);
    doc.NewModel();
    bool opened = true;
    const std::string message = Open(doc, path, opened);
    EXPECT_FALSE(opened) << table;
    EXPECT_EQ(message.substr(0, head.size() - 2), head.substr(0, head.size() - 2)) << table << ": " << message;
    EXPECT_EQ(doc.GetRecordCount("STOR"), 1) << table << ": the open model stays";
  }
}

// The files the database library keeps beside a database (a journal, a write-ahead log and
// its index), left by another tool that had another file of the name open: a save leaves
// none beside the file it wrote, so no tool reads the file changed; an open reads a file
// this program wrote as it stands, applying no log and rolling back no journal beside it.
// Before, the open applied another tool's log to the file saved over it (its text read
// back), and a journal beside it made the file just saved refused as damaged.
TEST_F(DamagedFiles, SideFilesOfAnotherFileChangeNeitherTheSaveNorTheOpen) {
  const char* const kSides[] = {"-wal", "-shm", "-journal"};
  // Leaves beside path another tool's side file of a copy of the model whose load case 2
  // reads "theirs": its log of a write (with the log's index), the index alone, or the
  // journal of a write it left unfinished.
  auto leave = [&](const std::string& path, const std::string& side) {
    const std::string other = Path("other.zel");
    for (const char* s : kSides) fs::remove(other + s);
    fs::copy_file(Path("good.zel"), other, fs::copy_options::overwrite_existing);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &h), SQLITE_OK);
    const char* sql = side == "-journal"
                          ? "UPDATE STLD SET desc='theirs' WHERE key=2; PRAGMA synchronous=OFF; BEGIN;"
                            "UPDATE STLD SET desc='unfinished'; UPDATE PONT SET x=7"
                          : "PRAGMA journal_mode=WAL; UPDATE STLD SET desc='theirs' WHERE key=2";
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    for (const char* s : kSides)
      if ((side == s || (side == "-wal" && std::string(s) == "-shm")) && fs::exists(other + s))
        fs::copy_file(other + s, path + s, fs::copy_options::overwrite_existing);
    sqlite3_close(h);
    ASSERT_TRUE(fs::exists(path + side)) << side;
  };
  // Load case 2 as another tool reads the file (SQLite's own open, side files applied).
  auto readByAnotherTool = [](const std::string& path) {
    sqlite3* h = nullptr;
    std::string desc = "?";
    if (sqlite3_open(path.c_str(), &h) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(h, "SELECT desc FROM STLD WHERE key=2", -1, &st, nullptr) == SQLITE_OK &&
          sqlite3_step(st) == SQLITE_ROW)
        desc = (const char*)sqlite3_column_text(st, 0);
      sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return desc;
  };
  CDBDoc mine(FALSE);
  mine.NewSampleModel();
  CStringArray put;
  put.Add("desc=mine");
  CString bad;
  ASSERT_EQ(mine.PutRecord("STLD", 2, put, bad), 1) << bad.c_str();
  for (const char* side : kSides) {
    for (const bool beforeSave : {true, false}) {
      const std::string what = std::string(side) + (beforeSave ? " before the save" : " before the open");
      const std::string path = Path("w.zel");
      fs::remove(path);
      for (const char* s : kSides) fs::remove(path + s);
      if (beforeSave) leave(path, side);
      CString err;
      ASSERT_TRUE(mine.SaveModel(path.c_str(), err)) << what << ": " << err.c_str();
      if (beforeSave) {
        for (const char* s : kSides) EXPECT_FALSE(fs::exists(path + s)) << what << ": " << s << " left beside";
        EXPECT_EQ(readByAnotherTool(path), "mine") << what;
      } else {
        leave(path, side);
      }
      CDBDoc doc(FALSE);
      bool opened = false;
      const std::string message = Open(doc, path, opened);
      ASSERT_TRUE(opened) << what << ": " << message;
      CString desc;
      BOOL real = FALSE;
      ASSERT_TRUE(doc.GetFieldText("STLD", 2, "desc", desc, real, FALSE)) << what;
      EXPECT_EQ(desc.str(), "mine") << what;
      CUIntArray keys;
      CArray<T_BLTP_D> loadTypes;
      EXPECT_TRUE(CClassBltp::GetListFromFile(path.c_str(), keys, loadTypes)) << what;
    }
  }
}

// A file another tool keeps with a write-ahead log is read with its log (the log is its
// own: this program never writes such a file); what the log holds is the file's.
TEST_F(DamagedFiles, AFileKeptWithItsOwnLogIsReadWithIt) {
  const std::string path = Path("wal.zel");
  fs::copy_file(Path("good.zel"), path, fs::copy_options::overwrite_existing);
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; UPDATE STLD SET desc='logged' WHERE key=2", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
  CDBDoc doc(FALSE);
  bool opened = false;
  const std::string message = Open(doc, path, opened);
  sqlite3_close(h);
  ASSERT_TRUE(opened) << message;
  CString desc;
  BOOL real = FALSE;
  ASSERT_TRUE(doc.GetFieldText("STLD", 2, "desc", desc, real, FALSE));
  EXPECT_EQ(desc.str(), "logged");
}

// A side file that cannot be set aside (a folder of its name) refuses the save before
// anything is written: the file there stays as it was.
TEST_F(DamagedFiles, ASaveThatCannotClearASideFileReplacesNothing) {
  const std::string path = Path("kept.zel");
  fs::copy_file(Path("good.zel"), path);
  fs::create_directory(path + "-wal");
  const auto before = fs::file_size(path);
  CDBDoc doc(FALSE);
  doc.NewModel();
  CString err;
  EXPECT_FALSE(doc.SaveModel(path.c_str(), err));
  EXPECT_EQ(err, IDS_DB_MODEL_FILE_SIDE_FILE);
  EXPECT_EQ(fs::file_size(path), before);
  EXPECT_TRUE(fs::is_directory(path + "-wal"));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().rfind(".zel-saving", 0), std::string::npos) << "a temporary file left";
}

// A name holding a control character is mended and told; the name as stored is told whole,
// a NUL in it written as an escape, so that neither the text nor its quotes are cut.
TEST_F(DamagedFiles, ANameHoldingANulIsToldWhole) {
  CDBDoc doc(FALSE);
  bool opened = false;
  const std::string message =
      Open(doc, Write("UPDATE STOR SET name='A' || char(0) || 'B' WHERE key=3; UPDATE NLLP SET name='L' || char(0)"),
           opened);
  ASSERT_TRUE(opened) << message;
  auto mended = [](const char* kind, const char* label, const char* was, const char* now) {
    return Damaged("IDS_DB_MODEL_OPEN_NAME_MENDED_s_s_s_s", Record(kind, now), DB_LoadText(label).str(),
                   std::string("\"") + was + "\"", std::string("\"") + now + "\"");
  };
  EXPECT_EQ(message, Text("IDS_DB_MODEL_OPEN_CHANGES_s",
                          (mended("IDS_DB_KIND_STOR", "IDS_DB_FIELD_STOR_name", "A\\x00B", "A B") + "\n" +
                           mended("IDS_DB_KIND_NLLP", "IDS_DB_FIELD_NLLP_name", "L\\x00", "L"))
                              .c_str()));
}

// A path that cannot be read is told by its cause: a loop of symbolic links is no
// permission denied.
TEST_F(DamagedFiles, APathIsRefusedByItsCause) {
  fs::create_symlink(Path("b.zel"), Path("a.zel"));
  fs::create_symlink(Path("a.zel"), Path("b.zel"));
  CDBDoc doc(FALSE);
  bool opened = true;
  EXPECT_EQ(Open(doc, Path("a.zel"), opened), DB_LoadText(IDS_DB_MODEL_FILE_LINK_LOOP).str());
  EXPECT_FALSE(opened);
  EXPECT_NE(DB_LoadText(IDS_DB_MODEL_FILE_LINK_LOOP), DB_LoadText(IDS_DB_MODEL_FILE_CANNOT_READ));
}

}  // namespace
