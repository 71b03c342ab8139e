// Every reference between the model's tables kept whole through deletions: a record that
// another names is refused with a message that names the record using it, or goes with
// its dependants, or leaves them without the key, or leaves its list (the list closing
// up), as its field declares; one undo brings
// back all that went. And what a deletion may not break: the base story, the basement
// count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "db/CDBDoc.h"
#include "db/CClassBuck.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"

namespace {

const char* ReferenceTexts(const char* key) {
  if (std::strcmp(key, "IDS_DB_DELETE_IN_USE_s") == 0) return "in use: %s";
  return key;
}

struct Put {
  const char* code;
  UINT key;
  std::vector<const char*> fields;
};

enum Rule { REFUSED, CASCADED, RELEASED, REMOVED };

struct RefCase {
  const char* what;
  std::vector<Put> setup;
  const char* table;  // the record deleted
  UINT key;
  Rule rule;
  const char* user;  // the record that names it
  UINT userKey;
  const char* field = "";     // RELEASED, REMOVED: the fields that change (blank-separated)
  const char* after = "";     // and their dump after the deletion
};

// Two points on story 2, a beam between them, a named member type.
const std::vector<Put> kBase = {
    {"PONT", 901, {"storyKey=2", "x=1", "y=2"}},
    {"PONT", 902, {"storyKey=2", "x=7", "y=2"}},
    {"MEMB", 901, {"type=201", "storyKey=2", "points=901,902", "sectKey=2"}},
    {"STLD", 3, {"name=W", "number=3"}},
    {"NAME", 1, {"name=KL1", "type=201"}},
};

const RefCase kCases[] = {
    // Load cases: nothing says what names them goes with them.
    {"a column load's case", {{"CMLD", 1, {"memb=901", "loadCase=3", "loadType=1"}}}, "STLD", 3, REFUSED, "CMLD", 1},
    {"a line load's case", {{"LNLD", 1, {"memb=901", "loadCase=3", "loadType=3"}}}, "STLD", 3, REFUSED, "LNLD", 1},
    {"a point load's case", {{"PTLD", 1, {"pont=901", "loadCase=3"}}}, "STLD", 3, REFUSED, "PTLD", 1},
    {"a member load type's item", {{"LDTP", 1, {"name=T", "items[1].loadCase=3"}}}, "STLD", 3, REFUSED, "LDTP", 1},
    {"the model control's dead mass case", {}, "STLD", 1, REFUSED, "MCTL", 1},
    {"the model control's live mass case", {}, "STLD", 2, REFUSED, "MCTL", 1},
    // Stories.
    {"a wind outline's first story", {{"OTLN", 1, {"name=A", "startStory=3", "endStory=3", "points=901,902,901"}}},
     "STOR", 3, REFUSED, "OTLN", 1},
    {"a shielding face's last story", {{"LWRD", 1, {"startStory=2", "endStory=3", "points=901,902"}}}, "STOR", 3,
     REFUSED, "LWRD", 1},
    {"the story a tower stands on",
     {{"MDUL", 2, {"name=Tower2", "startStorKey=3"}}},
     "STOR", 3, REFUSED, "MDUL", 2},
    {"a point's story", {}, "STOR", 2, REFUSED, "PONT", 901},
    // Types and properties.
    {"a wall opening's type", {{"TWOP", 1, {"name=W1"}}, {"AWOP", 901, {"twop=1", "pos=1"}}}, "TWOP", 1, REFUSED,
     "AWOP", 901},
    {"a member load's type", {{"LDTP", 1, {"name=T"}}, {"MBLD", 1, {"name=1", "plan=1", "loadType=1"}}}, "LDTP", 1,
     REFUSED, "MBLD", 1},
    {"a link's point",
     {{"NLLP", 1, {"name=LRB"}}, {"NLNK", 1, {"pt1=901", "pt2=903", "nllp=1"}}}, "PONT", 903, REFUSED, "NLNK", 1},
    {"a link's property",
     {{"NLLP", 1, {"name=LRB"}}, {"NLNK", 1, {"pt1=901", "pt2=903", "nllp=1"}}}, "NLLP", 1, REFUSED, "NLNK", 1},
    {"a story's column material", {{"STOR", 2, {"colmMatlKey=6"}}}, "MATL", 6, REFUSED, "STOR", 2},
    {"a member's grade record", {{"LFEG", 1, {}}, {"PREL", 1, {"memb=901", "lfeg=1"}}}, "LFEG", 1, REFUSED, "PREL", 1},
    // What goes with a member, a point, a name, a standard floor.
    {"a member's column load", {{"CMLD", 1, {"memb=901", "loadCase=1", "loadType=1"}}}, "MEMB", 901, CASCADED, "CMLD",
     1},
    {"a member's grade", {{"LFEG", 1, {}}, {"PREL", 1, {"memb=901", "lfeg=1"}}}, "MEMB", 901, CASCADED, "PREL", 1},
    {"a member's factor", {{"UCCF", 1, {"memb=901", "factor=1.2"}}}, "MEMB", 901, CASCADED, "UCCF", 1},
    {"a member's openings", {{"TWOP", 1, {"name=W1"}}, {"AWOP", 901, {"twop=1", "pos=1"}}}, "MEMB", 901, CASCADED,
     "AWOP", 901},
    {"a member's assigned data", {{"MASG", 901, {"tempFlag=1"}}}, "MEMB", 901, CASCADED, "MASG", 901},
    {"a point's load", {{"PTLD", 1, {"pont=903", "loadCase=1"}}}, "PONT", 903, CASCADED, "PTLD", 1},
    {"a name's member loads", {{"LDTP", 1, {"name=T"}}, {"MBLD", 1, {"name=1", "plan=1", "loadType=1"}}}, "NAME", 1,
     CASCADED, "MBLD", 1},
    {"a standard floor's member loads", {{"PLAN", 5, {"name=P5"}}, {"MBLD", 1, {"name=1", "plan=5"}}}, "PLAN", 5,
     CASCADED, "MBLD", 1},
    // What lets go of the key and stays.
    {"a group's point", {{"GRUP", 1, {"name=G", "points=901,903"}}}, "PONT", 903, RELEASED, "GRUP", 1, "points",
     "points=901"},
    {"a group's member", {{"GRUP", 1, {"name=G", "members=901"}}}, "MEMB", 901, RELEASED, "GRUP", 1, "members",
     "members=-"},
    {"a story's standard floor", {{"PLAN", 5, {"name=P5"}}, {"STOR", 3, {"planKey=5"}}}, "PLAN", 5, RELEASED, "STOR", 3,
     "planKey", "planKey=0"},
    // The analysis settings' load-case lists lose the entries of a deleted load case and
    // close up: a counted list's count drops, an open list still ends at its first 0.
    {"a buckling load entry",
     {{"BUCK", 1, {"count=3", "entry[0].lc=1", "entry[0].factor=1", "entry[1].lc=3", "entry[1].factor=2",
                   "entry[2].lc=2", "entry[2].factor=0.5", "entry[2].type=1"}}},
     "STLD", 3, REMOVED, "BUCK", 1, "count entry[1] entry[2]",
     "count=2 entry[1].lc=2 entry[1].factor=0.5 entry[1].type=1 entry[2].lc=0 entry[2].factor=0 entry[2].type=0"},
    {"the last P-delta load entry",
     {{"PDEL", 1, {"count=2", "entry[0].lc=1", "entry[0].factor=1", "entry[1].lc=3", "entry[1].factor=2"}}}, "STLD",
     3, REMOVED, "PDEL", 1, "count entry[0] entry[1]",
     "count=1 entry[0].lc=1 entry[0].factor=1 entry[1].lc=0 entry[1].factor=0"},
    {"the eigenvalue vectors of a load case, in two entries running",
     {{"EIGV", 1, {"lcVec[0].lc=3", "lcVec[0].count=4", "lcVec[1].lc=3", "lcVec[1].count=6", "lcVec[2].lc=1",
                   "lcVec[2].count=5", "lcVec[3].lc=2", "lcVec[3].count=7"}}},
     "STLD", 3, REMOVED, "EIGV", 1, "lcVec[0] lcVec[1] lcVec[2] lcVec[3]",
     "lcVec[0].first=0 lcVec[0].lc=1 lcVec[0].count=5 lcVec[1].first=0 lcVec[1].lc=2 lcVec[1].count=7 "
     "lcVec[2].first=0 lcVec[2].lc=0 lcVec[2].count=0 lcVec[3].first=0 lcVec[3].lc=0 lcVec[3].count=0"},
};

class References : public ::testing::Test {
 protected:
  void SetUp() override {
    DB_SetTextFunc(&ReferenceTexts);
    doc = std::make_unique<CDBDoc>();
    doc->NewSampleModel();
    db = doc->GetModelDB();
  }
  void TearDown() override { DB_SetTextFunc(nullptr); }
  void Write(const std::vector<Put>& puts) {
    for (const Put& p : puts) {
      CStringArray a;
      for (const char* f : p.fields) a.Add(f);
      CString bad;
      ASSERT_EQ(doc->PutRecord(p.code, p.key, a, bad), 1) << p.code << " " << p.key << " " << bad.c_str();
    }
  }
  std::string Dump() {
    std::string all;
    for (DB_CStoreBase* s : db->GetStores()) {
      CString t;
      s->Dump(t);
      all += t.c_str();
    }
    return all;
  }
  // The dump of those fields (blank-separated names) of one record: "a=1 b=2".
  std::string Fields(const char* code, UINT key, const char* fields) {
    DB_CDumpFilter f;
    f.bKey = TRUE;
    f.key = key;
    std::string names = fields;
    for (size_t at = 0; at < names.size();) {
      const size_t end = std::min(names.find(' ', at), names.size());
      f.fields.push_back(names.substr(at, end - at));
      at = end + 1;
    }
    CString out, bad;
    EXPECT_TRUE(doc->DumpTable(code, f, out, bad)) << bad.c_str();
    std::string s = out.c_str();
    const size_t eq = s.find('=');
    if (eq == std::string::npos) return "";
    const size_t from = s.rfind(' ', eq) + 1;
    return s.substr(from, s.find('\n', eq) - from);
  }
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;
};

TEST_F(References, EachReferenceIsRefusedOrGoesAsDeclaredAndOneUndoBringsAllBack) {
  for (const RefCase& c : kCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Write(kBase);
    Write({{"PONT", 903, {"storyKey=2", "x=3", "y=3"}}});
    Write(c.setup);
    ASSERT_TRUE(doc->HasRecord(c.user, c.userKey));
    const std::string before = Dump();
    const int undo = db->GetUndoCount();
    AfxClearMessageLog();
    const BOOL deleted = doc->DelRecord(c.table, c.key);
    if (c.rule == REFUSED) {
      EXPECT_FALSE(deleted);
      EXPECT_EQ(Dump(), before) << "nothing changes";
      const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
      ASSERT_NE(m, nullptr) << "the refusal says why";
      const std::string user = std::string(c.user) + " " + std::to_string(c.userKey) + " ";
      EXPECT_EQ(std::string(m->text.c_str()).rfind("in use: " + user, 0), 0u) << m->text.c_str();
      continue;
    }
    ASSERT_TRUE(deleted);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    EXPECT_FALSE(doc->HasRecord(c.table, c.key));
    EXPECT_EQ(db->GetUndoCount(), undo + 1) << "one transaction";
    if (c.rule == CASCADED) {
      EXPECT_FALSE(doc->HasRecord(c.user, c.userKey)) << "goes with it";
    } else {
      ASSERT_TRUE(doc->HasRecord(c.user, c.userKey)) << "stays";
      EXPECT_EQ(Fields(c.user, c.userKey, c.field), c.after);
    }
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(Dump(), before) << "one undo brings back all";
  }
}

// A record that names nothing is refused, and so is one kept under a key with no owner.
TEST_F(References, AWriteThatNamesNoRecordIsRefused) {
  Write(kBase);
  const Put bad[] = {
      {"CMLD", 1, {"memb=901", "loadCase=77", "loadType=1"}},
      {"CMLD", 1, {"memb=901", "loadType=1"}},  // a load case is required
      {"MDUL", 2, {"name=T2", "startStorKey=77"}},
      {"OTLN", 1, {"name=A", "startStory=77", "endStory=2", "points=901,902"}},
      {"AWOP", 901, {"twop=5", "pos=1"}},
      {"MASG", 77, {"tempFlag=1"}},
      {"MCTL", 1, {"loadMass.llCase=77"}},
      {"GRUP", 1, {"name=G", "points=901,0"}},
      {"NLNK", 1, {"pt1=901", "pt2=902", "nllp=77"}},
      {"NLNK", 1, {"pt1=901", "nllp=77"}},  // both points are required
      {"BUCK", 1, {"count=1", "entry[0].lc=77", "entry[0].factor=1"}},
      {"EIGV", 1, {"lcVec[0].lc=77", "lcVec[0].count=3"}},
  };
  for (const Put& p : bad) {
    CStringArray a;
    for (const char* f : p.fields) a.Add(f);
    CString why;
    EXPECT_EQ(doc->PutRecord(p.code, p.key, a, why), 0) << p.code << " " << p.fields.front();
  }
}

// The analysis settings are written plainly, outside the undo steps: an undo that takes
// away a load case their list names takes the entry out of the list.
TEST_F(References, AnUndoneLoadCaseLeavesAListWrittenAfterIt) {
  Write({{"STLD", 4, {"name=E", "number=4"}}});
  auto* buck = static_cast<CClassBuck*>(db->GetClass(CClassBuck::m_nClassID));
  T_BUCK_D r;
  r.count = 2;
  r.entry[0] = {4, 1.0, 0};
  r.entry[1] = {1, 2.0, 1};
  ASSERT_TRUE(buck->Add(r));
  ASSERT_TRUE(db->Undo());
  ASSERT_FALSE(doc->HasRecord("STLD", 4));
  EXPECT_EQ(Fields("BUCK", 1, "count entry[0] entry[1]"),
            "count=1 entry[0].lc=1 entry[0].factor=2 entry[0].type=1 entry[1].lc=0 entry[1].factor=0 entry[1].type=0");
  ASSERT_TRUE(db->Redo());
  EXPECT_EQ(Fields("BUCK", 1, "count entry[0].lc"), "count=1 entry[0].lc=1") << "the entry stays out";
}

TEST_F(References, TheBaseStoryAndTheBasementsStay) {
  AfxClearMessageLog();
  EXPECT_FALSE(doc->DelRecord("STOR", 1));
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_STREQ(AfxGetLastMessage()->text.c_str(), "IDS_DB_DELETE_BASE_STORY");
  // As many basements as the main tower has stories above its base: none of them may go.
  auto* stor = static_cast<CClassStor*>(db->GetClass(CClassStor::m_nClassID));
  const int above = stor->GetCountWithoutBase(CClassMdul::MAIN_TOWER);
  ASSERT_GT(above, 0);
  const std::string count = "basementCount=" + std::to_string(above);
  Write({{"GRND", 1, {count.c_str()}}});
  CUIntArray keys;
  stor->GetKeyList(keys, CClassMdul::MAIN_TOWER);
  const UINT top = keys[keys.GetSize() - 1];
  AfxClearMessageLog();
  EXPECT_FALSE(doc->DelRecord("STOR", top));
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_STREQ(AfxGetLastMessage()->text.c_str(), "IDS_DB_DELETE_BASEMENT_STORIES_d");
  EXPECT_EQ(stor->GetCountWithoutBase(CClassMdul::MAIN_TOWER), above);
}

}  // namespace
