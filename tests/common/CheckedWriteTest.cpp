// The module's one road to the model's tables (CCmdWrite): every table transaction and
// every group of them in the module's sources goes through it; a write the table refuses
// is told once, in the table's words, and changes nothing; a deletion the table refuses is
// told by the window, not by the database as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common/CCmdWrite.h"
#include "common/CmdText.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "tests/common/HostDocFixture.h"
#include "ui/GMsg.h"

namespace {

namespace fs = std::filesystem;

// The module's source folders, from this file's place in the tree.
fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// Every line of the module's sources, comments left out, that writes a table or opens a
// group of writes other than through CCmdWrite: "file:line: text".
std::vector<std::string> UncheckedWrites() {
  static const std::regex write(R"((->|\.)\s*TR_[A-Za-z0-9_]+\s*\(|DB_CScopedChange|\b(Begin|Commit|Rollback)Group\s*\()");
  std::vector<std::string> found;
  for (const char* folder : {"frame", "common", "factory", "levels", "properties", "creation", "tools", "selection",
                             "loads", "analysis"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(SourceRoot() / folder)) {
      const fs::path& p = e.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      if (p.stem() == "CCmdWrite") continue;
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, write))
          found.push_back(fs::relative(p, SourceRoot()).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return found;
}

TEST(CheckedWriteSources, EveryTableWriteOfTheModuleGoesThroughTheCheckedWrite) {
  ASSERT_TRUE(fs::exists(SourceRoot() / "common" / "CCmdWrite.h")) << SourceRoot();
  const std::vector<std::string> found = UncheckedWrites();
  std::string list;
  for (const std::string& f : found) list += f + "\n";
  EXPECT_TRUE(found.empty()) << list;
}

class CheckedWriteTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    stor = Table<CClassStor>();
  }
  static T_STOR_D NewStory(const char* name) {
    T_STOR_D s;
    s.Initialize();
    s.name = name;
    s.mdulKey = 1;
    s.height = 3;
    return s;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (int i = 0; i < AfxGetMessageCount(); ++i) out.push_back(AfxGetMessageRecord(i)->text.c_str());
    return out;
  }
  std::string Names() const {
    std::string s;
    stor->ForEachRecord([&](UINT, const T_STOR_D& r) { s += std::string(r.name.c_str()) + ","; });
    return s;
  }

  CClassStor* stor = nullptr;
};

// Each refused write: one message, the table's reason in the window's words (or the
// module's), and the table as it was.
TEST_F(CheckedWriteTest, ARefusedWriteIsToldOnceInTheTablesWordsAndChangesNothing) {
  const CCmdWriteWord kOwn[] = {{DB_WRITE_NAME_TAKEN, "IDS_TEST_OWN_NAME_IN_USE_s", CMD_WRITE_NAME}};
  const CCmdWriteWord kNotSaved[] = {{DB_WRITE_OK, "IDS_TEST_NOT_SAVED"}};
  const std::string inUse = CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "1F").c_str();
  const std::string use = GMakeMsg("IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "2F", "Tower2").c_str();
  struct Case {
    const char* what;
    std::span<const CCmdWriteWord> words;
    const char* head;  // the window's own message for a deletion refused
    std::function<BOOL(CCmdWrite&, CClassStor*)> write;
    std::string told;
  };
  const Case cases[] = {
      {"a name another story has", {}, nullptr, [](CCmdWrite& w, CClassStor* t) { return w.Add(t, NewStory("1F")); },
       inUse},
      {"the window's own words", kOwn, nullptr, [](CCmdWrite& w, CClassStor* t) { return w.Add(t, NewStory("1F")); },
       CmdText("IDS_TEST_OWN_NAME_IN_USE_s", "1F").c_str()},
      {"the window's word for any reason", kNotSaved, nullptr,
       [](CCmdWrite& w, CClassStor* t) { return w.Add(t, NewStory("1F")); }, CmdText("IDS_TEST_NOT_SAVED").c_str()},
      {"a blank name", {}, nullptr, [](CCmdWrite& w, CClassStor* t) { return w.Add(t, NewStory(" ")); },
       CmdText("IDS_CMD_NAME_BLANK").c_str()},
      {"two new stories of one name (a paste)", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) {
         CArray<T_STOR_D> recs;
         recs.Add(NewStory("X"));
         recs.Add(NewStory("X"));
         return w.Add(t, recs);
       },
       CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "X").c_str()},
      {"an insert of a name in use", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) {
         CArray<T_STOR_D> recs;
         recs.Add(NewStory("Y"));
         recs.Add(NewStory("2F"));
         return w.Insert(t, recs, 2);
       },
       CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "2F").c_str()},
      {"a rename to another story's name", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) {
         T_STOR_D s;
         t->Get(t->GetKey("3F", 1), s);
         s.name = "1F";
         return w.Modify(t, t->GetKey("3F", 1), s);
       },
       inUse},
      {"a record another window deleted", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) { return w.Modify(t, 9999u, NewStory("Z")); },
       CmdText(CCmdWrite::kNotWritten).c_str()},
      {"a story a tower stands on", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) { return w.Del(t, t->GetKey("2F", 1)); }, use},
      {"the same, with the window's head", {}, "IDS_TEST_CANNOT_DELETE",
       [](CCmdWrite& w, CClassStor* t) { return w.Del(t, t->GetKey("2F", 1)); },
       std::string(CmdText("IDS_TEST_CANNOT_DELETE").c_str()) + "\n" + use},
      {"a move of a story the table has not", {}, nullptr,
       [](CCmdWrite& w, CClassStor* t) {
         CUIntArray keys;
         keys.Add(9999);
         return w.ChangeSeq(t, keys, 1);
       },
       CmdText(CCmdWrite::kNotWritten).c_str()},
      {"no table", {}, nullptr, [](CCmdWrite& w, CClassStor*) { return w.Add((CClassStor*)nullptr, NewStory("W")); },
       CmdText(CCmdWrite::kNotWritten).c_str()},
  };
  for (const Case& c : cases) {
    const std::string before = Names();
    AfxClearMessageLog();
    CCmdWrite write(nullptr, c.words);
    if (c.head) write.InUseHead(c.head);
    EXPECT_FALSE(c.write(write, stor)) << c.what;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.told}) << c.what;
    EXPECT_TRUE(write.IsTold()) << c.what;
    EXPECT_EQ(Names(), before) << c.what;
  }
}

TEST_F(CheckedWriteTest, AWriteTheTableTakesTellsNothing) {
  CCmdWrite write;
  EXPECT_TRUE(write.Add(stor, NewStory("N1")));
  CArray<T_STOR_D> exchange;  // two stories trade names in one write
  const UINT a = stor->GetKey("3F", 1), b = stor->GetKey("4F", 1);
  T_STOR_D sa, sb;
  ASSERT_TRUE(stor->Get(a, sa) && stor->Get(b, sb));
  std::swap(sa.name, sb.name);
  exchange.Add(sa);
  exchange.Add(sb);
  CUIntArray keys;
  keys.Add(a);
  keys.Add(b);
  EXPECT_TRUE(write.Modify(stor, keys, exchange));
  EXPECT_EQ(AfxGetMessageCount(), 0);
  EXPECT_FALSE(write.IsTold());
  EXPECT_EQ(stor->GetKey("4F", 1), a);
}

// Outside a checked write the database still tells its own refusals (a deletion from
// elsewhere, as cmdhost's `del`).
TEST_F(CheckedWriteTest, TheDatabaseTellsItsRefusalsOnlyWhenNoWindowDoes) {
  EXPECT_FALSE(stor->TR_Del(stor->GetKey("2F", 1)));
  EXPECT_EQ(AfxGetMessageCount(), 1);
  AfxClearMessageLog();
  CCmdWrite write;
  EXPECT_FALSE(write.Del(stor, stor->GetKey("2F", 1)));
  EXPECT_EQ(AfxGetMessageCount(), 1);
  AfxClearMessageLog();
  EXPECT_FALSE(stor->TR_Del(stor->GetKey("2F", 1)));
  EXPECT_EQ(AfxGetMessageCount(), 1) << "the hold ended with the write";
}

// A group: the first refused write is told, the group fails whole, its commit tells
// nothing more; what was written before the refusal goes too.
TEST_F(CheckedWriteTest, AGroupTellsItsFirstRefusalOnceAndKeepsNothing) {
  const std::string before = Names();
  {
    CCmdWrite write;
    ASSERT_TRUE(write.Begin(db));
    EXPECT_TRUE(write.Add(stor, NewStory("G1")));
    EXPECT_FALSE(write.Add(stor, NewStory("1F")));
    EXPECT_FALSE(write.Del(stor, stor->GetKey("2F", 1)));
    EXPECT_FALSE(write.Commit());
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "1F").c_str()});
  EXPECT_EQ(Names(), before);

  // A group left without its commit keeps nothing, and tells nothing.
  AfxClearMessageLog();
  {
    CCmdWrite write;
    ASSERT_TRUE(write.Begin(db));
    EXPECT_TRUE(write.Add(stor, NewStory("G2")));
  }
  EXPECT_EQ(AfxGetMessageCount(), 0);
  EXPECT_EQ(Names(), before);

  // A group whose commit the database refuses (an outer group failed) says so once.
  ASSERT_TRUE(db->BeginGroup());
  ASSERT_TRUE(db->BeginGroup());
  db->RollbackGroup();
  {
    CCmdWrite write;
    if (write.Begin(db)) {
      EXPECT_FALSE(write.Add(stor, NewStory("G3")));
    }
    EXPECT_FALSE(write.Commit());
  }
  EXPECT_FALSE(db->CommitGroup());
  EXPECT_EQ(Messages(), std::vector<std::string>{CmdText(CCmdWrite::kNotWritten).c_str()});
  EXPECT_EQ(Names(), before);
}

}  // namespace
