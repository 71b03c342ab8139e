// The names the user gives records, one rule declared with the field (DBField.h, Name()):
// every table that holds one refuses an empty or blank name, and one with blanks around
// it, on a direct write; a model file that holds one opens with the name mended.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/CClassName.h"
#include "db/CClassNsbl.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"

namespace {

namespace fs = std::filesystem;

// The text fields that hold no name the user gives, by table and field (the last part of
// the path, without its index), and why.
struct Free {
  const char* code;
  const char* field;
  const char* why;
};
const Free kNotNames[] = {
    {"MEMB", "name", "a member bears a name of the name table, or none"},
    {"PSTOR", "name", "a copy of the building model's, rebuilt with it"},
    {"PMDUL", "name", "a copy of the building model's, rebuilt with it"},
    {"PMATL", "name", "a copy of the building model's, rebuilt with it"},
    {"PMATL", "type", "a material kind"},
    {"PSECT", "name", "a copy of the building model's, rebuilt with it"},
    {"PTHIK", "name", "a copy of the building model's, rebuilt with it"},
    {"SECT", "strText", "the shape's text"},
    {"SECT", "strShape", "a shape code"},
    {"SECT", "strBaseShape", "a shape code"},
    {"SECT", "strDBName", "the steel table a profile comes from, empty for none"},
    {"SECT", "strSectName", "a profile of a steel table, empty for none"},
    {"SECT", "strSectName2", "a profile of a steel table, empty for none"},
    {"MATL", "type", "a material kind"},
    {"MATL", "code", "a design code"},
    {"MATL", "grade", "a grade of the code"},
    {"MATL", "rebarCode", "a design code"},
    {"MATL", "mainBarGrade", "a grade of the code"},
    {"MATL", "stirrupGrade", "a grade of the code"},
    {"STLD", "type", "a key of the load vocabulary"},
    {"STLD", "desc", "a description, free text"},
    {"BLTP", "desc", "a description, free text"},
    {"NLLP", "desc", "a description, free text"},
    {"NSBL", "description", "a description, free text"},
    {"MASG", "support", "a code of the assigned data"},
    {"MASG", "release", "a code of the assigned data"},
    {"MASG", "offset", "a text of the assigned data"},
    {"MASG", "slabEdge", "a text of the assigned data"},
    {"PASG", "support", "a text of the assigned data"},
    {"EASG", "pushHinge", "a text of the assigned data"},
    {"EASG", "inelHinge", "a text of the assigned data"},
    {"PJCF", "project", "project information, free text"},
    {"PJCF", "version", "project information, free text"},
    {"PJCF", "user", "project information, free text"},
    {"PJCF", "email", "project information, free text"},
    {"PJCF", "address", "project information, free text"},
    {"PJCF", "phone", "project information, free text"},
    {"PJCF", "fax", "project information, free text"},
    {"PJCF", "client", "project information, free text"},
    {"PJCF", "title", "project information, free text"},
    {"PJCF", "signName", "a signature, free text"},
    {"PJCF", "signDate", "a signature's date, free text"},
    {"PJCF", "desc", "project information, free text"},
};

std::string LastPart(const std::string& path) {
  std::string s = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
  return s.substr(0, s.find('['));
}

bool Listed(const char* code, const std::string& path) {
  for (const Free& f : kNotNames)
    if (std::string(f.code) == code && LastPart(path) == f.field) return true;
  return false;
}

// Records for the name tables the sample model leaves empty, written by field texts.
const DbTest::Seed kSeeds[] = {
    {"PONT", 901, {"storyKey=2", "x=1", "y=2"}},
    {"PONT", 902, {"storyKey=2", "x=7", "y=2"}},
    {"NLLP", 1, {"name=Link1"}},
    {"TWOP", 1, {"name=W1", "dim1=900"}},
    {"GRUP", 1, {"name=G1", "points=901"}},
    {"BNGR", 1, {"name=B1"}},
    {"OTLN", 1, {"name=A", "startStory=2", "endStory=2", "points=901,902"}},
    {"SLTP", 1, {"name=Office", "dead=1.5", "live=2"}},
    {"BLTP", 1, {"name=W100", "dead=1"}},
    {"LDTP", 1, {"name=P1", "items[0].loadCase=1", "items[0].value=5"}},
    {"FIMP", 1, {"name=C30"}},
    {"NPLN", 1, {"name=N1"}},
};

// Names no table takes, and names every table takes.
const char* const kRefused[] = {"", " ", "\xE3\x80\x80", " \xE3\x80\x80 ", " DL ", "DL ", " DL",
                                ("\xE3\x80\x80" "DL"), "DL\xE3\x80\x80", "D\tL", "DL\n"};
const char* const kTaken[] = {"DL", "D L", "D\xE3\x80\x80L", "\xE6\xA5\xBC\xE6\x9D\xBF"};

std::string Shown(const char* name) {
  std::string s = "\"";
  for (const char* p = name; *p; ++p) s += *p == '\t' ? "\\t" : *p == '\n' ? "\\n" : std::string(1, *p);
  return s + "\"";
}

class NameRule : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    PutSeeds(kSeeds);
    ASSERT_FALSE(HasFatalFailure());
    dir = fs::temp_directory_path() / ("vur_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The name fields of the model's tables: (code, path).
  std::vector<std::pair<std::string, std::string>> NameFields() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (DB_CStoreBase* s : db->GetStores())
      for (const DB_CFlatField& f : DB_FlatFields(s->GetDesc()))
        if (f.nameRule.IsSet()) out.emplace_back(s->GetDesc().m_code, f.path);
    return out;
  }
  UINT FirstKey(const char* code) const {
    UINT first = 0;
    db->GetStoreByCode(code)->Walk([](void* ctx, UINT key, const void*) {
      UINT& k = *static_cast<UINT*>(ctx);
      if (!k) k = key;
    }, &first);
    return first;
  }
  int Put(const char* code, UINT key, const std::string& field, const char* name) {
    CStringArray a;
    a.Add((field + "=" + name).c_str());
    CString bad;
    return doc->PutRecord(code, key, a, bad);
  }
  std::string Text(const char* code, UINT key, const std::string& field) {
    CString t;
    BOOL real = FALSE;
    return doc->GetFieldText(code, key, field.c_str(), t, real, TRUE) ? t.c_str() : "(none)";
  }
  // A copy of the file at `from` with one text of one record changed.
  static void SetText(const std::string& from, const std::string& to, const std::string& code, const std::string& field,
                      UINT key, const char* text) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    UpdateText(to, code, field, key, text);
  }
  // One text of one record of the file changed.
  static void UpdateText(const std::string& to, const std::string& code, const std::string& field, UINT key,
                         const char* text) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(to.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "UPDATE " + code + " SET \"" + field + "\"=? WHERE key=?";
    ASSERT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_bind_text(st, 1, text, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, key);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(h);
    EXPECT_EQ(sqlite3_changes(h), 1) << sql;
    sqlite3_finalize(st);
    sqlite3_close(h);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// Every text field is either a name the user gives, under the rule, or listed above with
// its reason: a new table's name cannot slip by unruled.
TEST_F(NameRule, EveryTextFieldIsANameUnderTheRuleOrListedAsFreeText) {
  std::set<std::string> seen;
  for (DB_CStoreBase* s : db->GetStores()) {
    const char* code = s->GetDesc().m_code;
    for (const DB_CFlatField& f : DB_FlatFields(s->GetDesc())) {
      if (f.nameRule.IsSet()) {
        EXPECT_EQ(f.type, DBF_STRING) << code << " " << f.path << ": only a text holds a name";
      }
      if (f.type != DBF_STRING) continue;
      EXPECT_NE(f.nameRule.IsSet(), Listed(code, f.path))
          << code << " " << f.path << ": declare it a name (Name()) or list it as free text, with the reason";
      if (Listed(code, f.path)) seen.insert(std::string(code) + " " + LastPart(f.path));
    }
  }
  for (const Free& f : kNotNames) EXPECT_TRUE(seen.count(std::string(f.code) + " " + f.field)) << f.code << " " << f.field;
  // The tables whose names the dialogs ask for, unique or not, are all under the rule.
  std::set<std::string> named;
  for (const auto& [code, path] : NameFields()) named.insert(code + " " + path);
  for (const char* want : {"MDUL name", "PLAN name", "STOR name", "MATL name", "NAME name", "STLD name", "NPLN name",
                           "TRLN name", "NLLP name", "FIMP name", "BLTP name", "LDTP name", "TWOP name", "GRUP name",
                           "BNGR name", "OTLN name", "THIK name", "SLTP name", "SECT strName"})
    EXPECT_TRUE(named.count(want)) << want;
}

// Tables x names through the direct write (cmdhost's put: the stored record with its name
// changed): a refused name leaves the record as it was; a name with blanks inside it is
// a name.
TEST_F(NameRule, ADirectWriteOfABlankOrUntrimmedNameIsRefusedInEveryTable) {
  const auto fields = NameFields();
  ASSERT_GE(fields.size(), 19u);
  for (const auto& [code, path] : fields) {
    const UINT key = FirstKey(code.c_str());
    ASSERT_NE(key, 0u) << code << " has no record to try";
    const std::string stored = Text(code.c_str(), key, path);
    for (const char* name : kRefused) {
      EXPECT_EQ(Put(code.c_str(), key, path, name), 0) << code << " " << path << "=" << Shown(name);
      EXPECT_EQ(Text(code.c_str(), key, path), stored) << code << " " << Shown(name);
    }
    // A new record with no name at all is refused as well.
    CString bad;
    EXPECT_EQ(doc->PutRecord(code.c_str(), DB_MAX_KEY, CStringArray(), bad), 0) << code;
  }
  // A name with blanks inside is taken (tables whose names must be unique take each once).
  for (const auto& [code, path] : fields) {
    if (code == "FIMP" || code == "NLLP") continue;  // their own rules read other fields first
    const UINT key = FirstKey(code.c_str());
    for (const char* name : kTaken) {
      EXPECT_EQ(Put(code.c_str(), key, path, name), 1) << code << " " << path << "=" << Shown(name);
      EXPECT_EQ(Text(code.c_str(), key, path), name) << code;
    }
  }
}

// A name field that declares a length takes a name of that many bytes as the double-byte
// encoding counts them (a Chinese character two, whatever its UTF-8 length) and refuses one
// byte more, on every table's direct write.
TEST_F(NameRule, ANameLongerThanItsFieldDeclaresIsRefusedCountingAChineseCharacterAsTwoBytes) {
  const std::string han = "\xE6\xA5\xBC";  // one Chinese character: 3 bytes of UTF-8, 2 counted
  int limited = 0;
  for (const auto& [code, path] : NameFields()) {
    const DB_CFlatField* f = DB_FindField(db->GetStoreByCode(code.c_str())->GetDesc(), path.c_str());
    ASSERT_NE(f, nullptr);
    const int max = f->nameRule.maxBytes;
    if (max <= 0) continue;
    ++limited;
    const UINT key = FirstKey(code.c_str());
    std::string hans;
    for (int i = 0; i < max / 2; ++i) hans += han;
    struct Case { std::string name; bool taken; };
    const Case cases[] = {
        {std::string((size_t)max, 'N'), true},
        {std::string((size_t)max + 1, 'N'), false},
        {hans + std::string((size_t)(max % 2), 'N'), true},
        {hans + han, false},
        {std::string((size_t)max - 1, 'N') + han, false},
    };
    for (const Case& c : cases) {
      const std::string stored = Text(code.c_str(), key, path);
      EXPECT_EQ(Put(code.c_str(), key, path, c.name.c_str()), c.taken ? 1 : 0) << code << " " << path << "=" << c.name;
      EXPECT_EQ(Text(code.c_str(), key, path), c.taken ? c.name : stored) << code << " " << c.name;
    }
  }
  EXPECT_GE(limited, 2) << "the story's and the beam load type's names declare their lengths";
  EXPECT_EQ(DB_FindField(T_STOR_D::Desc(), "name")->nameRule.maxBytes, 20);
}

// The same names in a model file written before the rule: it opens, each name mended as
// the rule says (control characters made blanks, blanks at the ends trimmed, a name left
// empty given as the table's editor gives one, one another record holds suffixed) and
// told; saved and opened again, nothing more is told.
TEST_F(NameRule, AModelFileHoldingABlankOrUntrimmedNameOpensWithTheNameMended) {
  CString err;
  ASSERT_TRUE(doc->SaveModel(Path("good.zel").c_str(), err)) << err.c_str();
  CDBDoc other(FALSE), again(FALSE);
  auto text = [](CDBDoc& d, const std::string& code, UINT key, const std::string& path) {
    CString t;
    BOOL real = FALSE;
    return d.GetFieldText(code.c_str(), key, path.c_str(), t, real, TRUE) ? t : CString("(none)");
  };
  // The first record of every table of the file, with its name as the name given.
  struct Named {
    std::string code, path;
    UINT key;
    const DB_CFlatField* field;
  };
  std::vector<Named> named;
  for (const auto& [code, path] : NameFields())
    if (doc->GetDBOfCode(code.c_str()) == db)
      named.push_back({code, path, FirstKey(code.c_str()),
                       DB_FindField(db->GetStoreByCode(code.c_str())->GetDesc(), path.c_str())});
  // Blank (given anew), untrimmed (trimmed), with a control character (made a blank);
  // some saved and opened again.
  const struct {
    const char* name;
    bool again;
  } names[] = {{"", true}, {" \xE3\x80\x80 ", false}, {" DL ", true}, {"D\tL", false}};
  for (const auto& [name, reopen] : names) {
    fs::copy_file(Path("good.zel"), Path("bad.zel"), fs::copy_options::overwrite_existing);
    for (const Named& t : named) UpdateText(Path("bad.zel"), t.code, t.path, t.key, name);
    DB_COpenReport report;
    ASSERT_TRUE(other.OpenModel(Path("bad.zel").c_str(), err, report)) << Shown(name) << " " << err.c_str();
    ASSERT_EQ(report.notes.size(), named.size()) << Shown(name) << ": " << report.ChangesText().c_str();
    for (const DB_COpenNote& n : report.notes) {
      const auto t = std::find_if(named.begin(), named.end(), [&](const Named& x) {
        return other.GetModelDB()->GetStoreByCode(x.code.c_str())->GetClassID() == n.classId;
      });
      ASSERT_NE(t, named.end()) << n.Text().c_str();
      const std::string what = t->code + " " + t->path + "=" + Shown(name);
      const CString now = text(other, t->code, t->key, t->path);
      EXPECT_EQ(n.breach, DB_BREACH_NAME) << what;
      EXPECT_EQ(n.key, t->key) << what;
      EXPECT_EQ(n.field, t->path) << what;
      EXPECT_EQ(n.was, name) << what;
      EXPECT_EQ(n.now, now) << what;
      EXPECT_TRUE(t->field->nameRule.Accepts(now)) << what << " gave " << now.c_str();
      const CString mended = DB_CNameRule::Mend(name);
      if (!mended.IsEmpty()) {
        EXPECT_TRUE(now == mended || now == mended + "_1") << what << " gave " << now.c_str();
      }
    }
    if (!reopen) continue;
    ASSERT_TRUE(other.SaveModel(Path("again.zel").c_str(), err)) << Shown(name);
    DB_COpenReport second;
    ASSERT_TRUE(again.OpenModel(Path("again.zel").c_str(), err, second)) << Shown(name);
    EXPECT_TRUE(second.notes.empty()) << Shown(name) << ": " << second.ChangesText().c_str();
    for (const Named& t : named)
      EXPECT_EQ(text(again, t.code, t.key, t.path), text(other, t.code, t.key, t.path)) << t.code << " " << Shown(name);
  }
}

// The table's one put of records under their keys: each added or replacing, all or none.
TEST_F(NameRule, RecordsPutUnderTheirKeysAreAllOrNothingAndNeedKeys) {
  auto* names = db->Table<CClassName>();
  auto* nsbl = db->Table<CClassNsbl>();
  T_NAME_D s3;
  s3.name = "S3";
  s3.type = CClassName::TYPE_SLAB;
  ASSERT_TRUE(names->TR_Add(s3));
  const UINT s1 = names->GetKey("S1", CClassName::TYPE_SLAB), s2 = names->GetKey("S3", CClassName::TYPE_SLAB);
  ASSERT_TRUE(s1 && s2 && nsbl->Exist(s1) && !nsbl->Exist(s2));
  T_NSBL_D l;
  l.DL = 9.0;
  const int before = nsbl->GetCount();
  EXPECT_FALSE(nsbl->TR_Add(Keys({s1, 0}), Arr({l, l}))) << "a load under no name";
  EXPECT_FALSE(nsbl->TR_Add(Keys({s1, s1}), Arr({l, l}))) << "one name twice";
  EXPECT_EQ(nsbl->GetCount(), before);
  T_NSBL_D got;
  ASSERT_TRUE(nsbl->Get(s1, got));
  EXPECT_NE(got.DL, 9.0);
  EXPECT_FALSE(nsbl->TR_Add(Keys({s1, s2, 4711}), Arr({l, l, l}))) << "a load under a key no name has";
  EXPECT_FALSE(nsbl->Exist(s2));
  EXPECT_TRUE(nsbl->TR_Add(Keys({s1, s2}), Arr({l, l})));
  ASSERT_TRUE(nsbl->Get(s1, got));
  EXPECT_EQ(got.DL, 9.0);
  EXPECT_EQ(nsbl->GetCount(), before + 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_FALSE(nsbl->Exist(s2)) << "one undo step";
}

}  // namespace
