// Every reference between the model's tables kept whole through deletions: a record that
// another names is refused with a message that names both as the user knows them, or goes
// with its dependants, or leaves them without the key, or leaves its list (the list
// closing up), as its field declares; one undo brings
// back all that went. And what a deletion may not break: the base story, the basement
// count, the main tower, the stories of a tower that something keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "db/CDBDoc.h"
#include "db/CClassBuck.h"
#include "db/CClassEigv.h"
#include "db/CClassPdel.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"

namespace {

// Texts by the suffix rule of keys the application's table does not hold: the key, then
// a %s or %d for each trailing _s or _d ("IDS_A_s_d" reads "IDS_A %s %d").
const char* ReferenceTexts(const char* key) {
  static std::map<std::string, std::string> texts;
  auto it = texts.find(key);
  if (it != texts.end()) return it->second.c_str();
  std::string stem = key, marks;
  while (stem.size() > 2 && stem[stem.size() - 2] == '_' && (stem.back() == 's' || stem.back() == 'd')) {
    marks = std::string(" %") + stem.back() + marks;
    stem.resize(stem.size() - 2);
  }
  return texts.emplace(key, stem + marks).first->second.c_str();
}

// The text of a key with its (text) arguments; an argument that is a key stands for its
// text.
std::string Told(const std::vector<std::string>& keyAndArgs) {
  if (keyAndArgs.empty()) return "";
  std::vector<std::string> args;
  for (size_t i = 1; i < keyAndArgs.size(); ++i)
    args.push_back(keyAndArgs[i].rfind("IDS_", 0) == 0 ? ReferenceTexts(keyAndArgs[i].c_str()) : keyAndArgs[i]);
  while (args.size() < 4) args.emplace_back();
  CString text;
  text.Format(ReferenceTexts(keyAndArgs[0].c_str()), args[0].c_str(), args[1].c_str(), args[2].c_str(),
              args[3].c_str());
  return text.c_str();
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
  std::vector<const char*> told = {};  // REFUSED: the message's key and arguments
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
    {"a column load's case", {{"CMLD", 1, {"memb=901", "loadCase=3", "loadType=1"}}}, "STLD", 3, REFUSED, "CMLD", 1,
     "", "", {"IDS_DB_LOAD_CASE_IN_USE_BY_MEMBER_LOAD_s_s", "W", "901"}},
    {"a line load's case", {{"LNLD", 1, {"memb=901", "loadCase=3", "loadType=3"}}}, "STLD", 3, REFUSED, "LNLD", 1,
     "", "", {"IDS_DB_LOAD_CASE_IN_USE_BY_MEMBER_LOAD_s_s", "W", "901"}},
    {"a point load's case", {{"PTLD", 1, {"pont=901", "loadCase=3"}}}, "STLD", 3, REFUSED, "PTLD", 1, "", "",
     {"IDS_DB_LOAD_CASE_IN_USE_BY_POINT_LOAD_s_s", "W", "901"}},
    {"a member load type's item", {{"LDTP", 1, {"name=T", "items[1].loadCase=3"}}}, "STLD", 3, REFUSED, "LDTP", 1,
     "", "", {"IDS_DB_RECORD_IN_USE_s_s_s_s", "IDS_DB_KIND_STLD", "W", "IDS_DB_KIND_LDTP", "T"}},
    {"the model control's dead mass case", {}, "STLD", 1, REFUSED, "MCTL", 1, "", "",
     {"IDS_DB_LOAD_CASE_IN_USE_BY_MODEL_CONTROL_s", "DL"}},
    {"the model control's live mass case", {}, "STLD", 2, REFUSED, "MCTL", 1, "", "",
     {"IDS_DB_LOAD_CASE_IN_USE_BY_MODEL_CONTROL_s", "LL"}},
    // Stories.
    {"a wind outline's first story", {{"OTLN", 1, {"name=A", "startStory=3", "endStory=3", "points=901,902,901"}}},
     "STOR", 3, REFUSED, "OTLN", 1, "", "", {"IDS_DB_STORY_IN_USE_BY_WIND_OUTLINE_s_s", "1F", "A"}},
    {"a shielding face's last story", {{"LWRD", 1, {"startStory=2", "endStory=3", "points=901,902"}}}, "STOR", 3,
     REFUSED, "LWRD", 1, "", "", {"IDS_DB_STORY_IN_USE_BY_SHIELDING_FACE_s_s", "1F", "1"}},
    {"the first story of the model control's pattern live load",
     {{"MCTL", 1, {"loadMass.patternLive=1", "loadMass.patternFromStory=3", "loadMass.patternToStory=10"}}}, "STOR",
     3, REFUSED, "MCTL", 1, "", "", {"IDS_DB_STORY_IN_USE_BY_MODEL_CONTROL_s", "1F"}},
    {"the last story of the model control's pattern live load",
     {{"MCTL", 1, {"loadMass.patternFromStory=3", "loadMass.patternToStory=10"}}}, "STOR", 10, REFUSED, "MCTL", 1,
     "", "", {"IDS_DB_STORY_IN_USE_BY_MODEL_CONTROL_s", "Tower2:4F"}},
    {"a standard floor a story stands on", {{"PLAN", 9, {"name=P9"}}, {"STOR", 3, {"planKey=9"}}}, "PLAN", 9,
     REFUSED, "STOR", 3, "", "", {"IDS_DB_PLAN_IN_USE_BY_STORIES_s_s", "P9", "1F"}},
    {"a standard floor two stories stand on",
     {{"PLAN", 9, {"name=P9"}}, {"STOR", 3, {"planKey=9"}}, {"STOR", 4, {"planKey=9"}}}, "PLAN", 9, REFUSED,
     "STOR", 3, "", "", {"IDS_DB_PLAN_IN_USE_BY_STORIES_s_s", "P9", "1F, 2F"}},
    {"the story a tower stands on",
     {{"MDUL", 2, {"name=Tower2", "startStorKey=3"}}},
     "STOR", 3, REFUSED, "MDUL", 2, "", "", {"IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "1F", "Tower2"}},
    {"a story of another tower that a tower stands on",
     {{"MDUL", 3, {"name=Tower3", "startStorKey=10"}}},
     "STOR", 10, REFUSED, "MDUL", 3, "", "", {"IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "Tower2:4F", "Tower3"}},
    {"a point's story", {}, "STOR", 2, REFUSED, "PONT", 901, "", "", {"IDS_DB_STORY_IN_USE_BY_POINT_s_s", "B1", "901"}},
    // Every point on story 3, a member of story 2 between two of them.
    {"a member's story",
     {{"PONT", 901, {"storyKey=3"}},
      {"PONT", 902, {"storyKey=3"}},
      {"PONT", 903, {"storyKey=3"}},
      {"MEMB", 901, {"storyKey=3"}},
      {"MEMB", 902, {"number=12", "type=201", "storyKey=2", "points=902,903", "sectKey=2"}}},
     "STOR", 2, REFUSED, "MEMB", 902, "", "", {"IDS_DB_STORY_IN_USE_BY_MEMBER_s_s", "B1", "12"}},
    // Types and properties.
    {"a wall opening's type", {{"TWOP", 1, {"name=W1"}}, {"AWOP", 901, {"twop=1", "pos=1"}}}, "TWOP", 1, REFUSED,
     "AWOP", 901, "", "", {"IDS_DB_OPENING_TYPE_IN_USE_BY_WALL_s_s", "W1", "901"}},
    {"a member load's type", {{"LDTP", 1, {"name=T"}}, {"MBLD", 1, {"name=1", "plan=1", "loadType=1"}}}, "LDTP", 1,
     REFUSED, "MBLD", 1, "", "", {"IDS_DB_LOAD_TYPE_IN_USE_BY_MEMBER_NAME_s_s", "T", "KL1"}},
    {"a link's point",
     {{"NLLP", 1, {"name=LRB"}}, {"NLNK", 1, {"pt1=901", "pt2=903", "nllp=1"}}}, "PONT", 903, REFUSED, "NLNK", 1,
     "", "", {"IDS_DB_RECORD_IN_USE_s_s_s_s", "IDS_DB_KIND_PONT", "903", "IDS_DB_KIND_NLNK", "1"}},
    {"a member's point", {{"PONT", 903, {"number=33"}}, {"MEMB", 901, {"number=7", "points=901,903"}}}, "PONT", 903,
     REFUSED, "MEMB", 901, "", "", {"IDS_DB_POINT_IN_USE_BY_MEMBER_s_s", "33", "7"}},
    {"a link's property",
     {{"NLLP", 1, {"name=LRB"}}, {"NLNK", 1, {"pt1=901", "pt2=903", "nllp=1"}}}, "NLLP", 1, REFUSED, "NLNK", 1,
     "", "", {"IDS_DB_RECORD_IN_USE_s_s_s_s", "IDS_DB_KIND_NLLP", "LRB", "IDS_DB_KIND_NLNK", "1"}},
    {"a story's column material", {{"STOR", 2, {"srcColmMatlKey=6"}}}, "MATL", 6, REFUSED, "STOR", 2, "", "",
     {"IDS_DB_MATERIAL_IN_USE_BY_STORY_s_s", "C40/Q355", "B1"}},
    {"a material of a story of another tower", {{"STOR", 10, {"srcBeamMatlKey=6"}}}, "MATL", 6, REFUSED, "STOR", 10, "",
     "", {"IDS_DB_MATERIAL_IN_USE_BY_STORY_s_s", "C40/Q355", "Tower2:4F"}},
    {"an SRC section's composite material", {{"SECT", 9, {"strName=SRC9", "iType=1", "Part1.nSrcMatl=6"}}}, "MATL",
     6, REFUSED, "SECT", 9, "", "", {"IDS_DB_MATERIAL_IN_USE_BY_SECTION_s_s", "C40/Q355", "SRC9"}},
    {"a member's material", {{"MEMB", 901, {"number=12", "matlKey=2"}}}, "MATL", 2, REFUSED, "MEMB", 901, "", "",
     {"IDS_DB_MATERIAL_IN_USE_BY_MEMBER_s_s", "C35", "12"}},
    {"the model control's material", {{"MCTL", 1, {"steelMatlKey=5"}}}, "MATL", 5, REFUSED, "MCTL", 1, "", "",
     {"IDS_DB_MATERIAL_IN_USE_BY_MODEL_CONTROL_s", "Q355"}},
    {"a member's section", {}, "SECT", 2, REFUSED, "MEMB", 901, "", "",
     {"IDS_DB_SECTION_IN_USE_BY_MEMBER_s_s", "C300x600", "901"}},
    {"a member's grade record", {{"LFEG", 1, {}}, {"PREL", 1, {"memb=901", "lfeg=1"}}}, "LFEG", 1, REFUSED, "PREL", 1,
     "", "", {"IDS_DB_RECORD_IN_USE_s_s_s_s", "IDS_DB_KIND_LFEG", "1", "IDS_DB_KIND_PREL", "901"}},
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
    {"a standard floor's member loads", {{"PLAN", 9, {"name=P9"}}, {"MBLD", 1, {"name=1", "plan=9"}}}, "PLAN", 9,
     CASCADED, "MBLD", 1},
    // What lets go of the key and stays.
    {"a group's point", {{"GRUP", 1, {"name=G", "points=901,903"}}}, "PONT", 903, RELEASED, "GRUP", 1, "points",
     "points=901"},
    {"a group's member", {{"GRUP", 1, {"name=G", "members=901"}}}, "MEMB", 901, RELEASED, "GRUP", 1, "members",
     "members=-"},
    {"the civil-air-defence upper story", {{"LCUG", 1, {"flag=1", "upperStory=3", "lowerStory=5"}}}, "STOR", 3,
     RELEASED, "LCUG", 1, "upperStory lowerStory", "upperStory=0 lowerStory=5"},
    {"the civil-air-defence lower story", {{"LCUG", 1, {"flag=1", "upperStory=3", "lowerStory=5"}}}, "STOR", 5,
     RELEASED, "LCUG", 1, "upperStory lowerStory", "upperStory=3 lowerStory=0"},
    {"the civil-air-defence story of a tower that goes with its stories",
     {{"LCUG", 1, {"flag=1", "upperStory=10", "lowerStory=3"}}}, "MDUL", 2, RELEASED, "LCUG", 1,
     "upperStory lowerStory", "upperStory=0 lowerStory=3"},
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
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(std::string(m->text.c_str()), Told({c.told.begin(), c.told.end()}));
      const DB_CRefusal& why = db->GetLastRefusal();
      EXPECT_EQ(why.kind, DB_REFUSAL_IN_USE);
      EXPECT_EQ(why.record.key, c.key);
      EXPECT_EQ(why.user.classId, db->GetStoreByCode(c.user)->GetClassID());
      EXPECT_EQ(why.user.key, c.userKey);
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
      {"MCTL", 1, {"loadMass.patternFromStory=77"}},
      {"MCTL", 1, {"loadMass.patternToStory=77"}},
      {"LCUG", 1, {"upperStory=77"}},
      {"LCUG", 1, {"lowerStory=77"}},
      {"STOR", 3, {"planKey=77"}},
      {"SECT", 9, {"strName=SRC9", "Part1.nSrcMatl=77"}},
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

// The plain, not undoable, delete keeps the same rules: what names the record refuses it
// or goes with it, as one plain change that no undo takes back.
TEST_F(References, APlainDeleteKeepsTheDeclaredRules) {
  Write(kBase);
  Write({{"PLAN", 9, {"name=P9"}}, {"PLAN", 10, {"name=P10"}}, {"MBLD", 1, {"name=1", "plan=9"}},
         {"STOR", 3, {"planKey=10"}}});
  auto* plan = db->Table<CClassPlan>();
  const int undo = db->GetUndoCount();
  const std::string before = Dump();
  AfxClearMessageLog();
  EXPECT_FALSE(plan->Del(10)) << "a story stands on it";
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(AfxGetMessageCount(), 0) << "a plain write tells nobody";
  EXPECT_EQ(db->GetLastRefusal().kind, DB_REFUSAL_IN_USE);
  ASSERT_TRUE(plan->Del(9));
  EXPECT_FALSE(doc->HasRecord("MBLD", 1)) << "its member loads go with it";
  EXPECT_EQ(db->GetUndoCount(), undo);
}

// The analysis settings are written plainly, outside the undo steps: an undo that takes
// away a load case their lists name takes the entries out of the lists, and its redo gives
// them back, so that an undo and its redo together change nothing. A plain change made
// between them stays; a list changed between them stays as changed, the entry given back
// at its end.
TEST_F(References, AnUndoneLoadCaseTakesTheEntriesNamingItAndItsRedoGivesThemBack) {
  auto* buck = db->Table<CClassBuck>();
  auto* pdel = db->Table<CClassPdel>();
  auto* eigv = db->Table<CClassEigv>();
  // The lists as written after load case 4 was added: it stands first, between, last.
  const auto write = [&] {
    T_BUCK_D b;
    b.count = 3;
    b.entry[0] = {1, 1.0, 0};
    b.entry[1] = {4, 0.5, 1};
    b.entry[2] = {2, 2.0, 0};
    T_PDEL_D d;
    d.count = 1;
    d.entry[0] = {4, 0.8};
    T_EIGV_D e;
    e.lcVec[0] = {0, 4, 2};
    e.lcVec[1] = {0, 2, 1};
    return buck->Add(b) && pdel->Add(d) && eigv->Add(e);
  };
  const char* const kLists[][3] = {{"BUCK", "count entry", "count=2"}, {"PDEL", "count entry", "count=0"},
                                   {"EIGV", "lcVec", "lcVec[0].first=0 lcVec[0].lc=2"}};
  struct Case {
    const char* between;  // what is written plainly between the undo and the redo
    std::function<BOOL()> write;
    const char* changed;  // the list that keeps the change, the entry at its end (nullptr: none)
  } cases[] = {
      {"nothing", [] { return TRUE; }, nullptr},
      {"another field", [&] {
         T_PDEL_D d;
         return pdel->Get(d) && (d.iterCount = 9, pdel->Add(d));
       }, nullptr},
      {"the list", [&] {
         T_BUCK_D b;
         return buck->Get(b) && (b.entry[1].factor = 3.0, buck->Add(b));
       }, "BUCK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    SetUp();
    buck = db->Table<CClassBuck>(), pdel = db->Table<CClassPdel>(), eigv = db->Table<CClassEigv>();
    Write({{"STLD", 4, {"name=E", "number=4"}}});
    ASSERT_TRUE(write());
    std::map<std::string, std::string> written;
    for (const auto& l : kLists) written[l[0]] = Fields(l[0], 1, l[1]);
    ASSERT_TRUE(db->Undo());
    ASSERT_FALSE(doc->HasRecord("STLD", 4));
    for (const auto& l : kLists) EXPECT_EQ(Fields(l[0], 1, l[1]).rfind(l[2], 0), 0u) << l[0] << ": the entry out";
    ASSERT_TRUE(c.write());
    ASSERT_TRUE(db->Redo());
    ASSERT_TRUE(doc->HasRecord("STLD", 4));
    for (const auto& l : kLists) {
      const bool changed = c.changed && std::string(c.changed) == l[0];
      if (!changed) {
        EXPECT_EQ(Fields(l[0], 1, l[1]), written[l[0]]) << l[0];
      }
    }
    if (c.changed) {
      T_BUCK_D b;
      ASSERT_TRUE(buck->Get(b));
      EXPECT_EQ(b.count, 3);
      EXPECT_EQ(b.entry[1].lc, 2u);
      EXPECT_EQ(b.entry[1].factor, 3.0) << "as changed between";
      EXPECT_EQ(b.entry[2].lc, 4u) << "given back at the end";
      EXPECT_EQ(b.entry[2].factor, 0.5);
      EXPECT_EQ(b.entry[2].type, 1);
    }
    EXPECT_EQ(Fields("PDEL", 1, "iterCount"), c.between == std::string("another field") ? "iterCount=9" : "iterCount=5");
    // Undone and redone once more: the same again.
    ASSERT_TRUE(db->Undo());
    ASSERT_TRUE(db->Redo());
    EXPECT_EQ(Fields("EIGV", 1, "lcVec"), written["EIGV"]);
  }
}

TEST_F(References, TheBaseStoryAndTheBasementsStay) {
  AfxClearMessageLog();
  EXPECT_FALSE(doc->DelRecord("STOR", 1));
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_STREQ(AfxGetLastMessage()->text.c_str(), "IDS_DB_DELETE_BASE_STORY");
  // As many basements as the main tower has stories above its base: none of them may go.
  auto* stor = db->Table<CClassStor>();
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
  CString basements;
  basements.Format(ReferenceTexts("IDS_DB_DELETE_BASEMENT_STORIES_d"), above);
  EXPECT_STREQ(AfxGetLastMessage()->text.c_str(), basements.c_str());
  EXPECT_EQ(db->GetLastRefusal().kind, DB_REFUSAL_BASEMENTS);
  EXPECT_EQ(db->GetLastRefusal().count, above);
  EXPECT_EQ(stor->GetCountWithoutBase(CClassMdul::MAIN_TOWER), above);
}

// A tower goes with its stories: neither it nor a replacement of its stories may take a
// story that something keeps, and the main tower stays. Each refusal names the tower, the
// story and what keeps it; nothing changes. (The sample: Tower1 with Base, B1, 1F...;
// Tower2, key 2, on 2F with stories 3F (key 9), 4F, 5F, RF.)
TEST_F(References, ATowerAndItsStoriesStayWhileAStoryIsKept) {
  struct TowerCase {
    const char* what;
    std::vector<Put> setup;
    UINT tower;
    bool replace;  // the tower's stories replaced rather than the tower deleted
    DB_REFUSAL kind;
    std::vector<std::string> told;
  };
  const std::string pointOn3F =
      Told({"IDS_DB_STORY_IN_USE_BY_POINT_s_s", "Tower2:3F", "901"});
  const std::string towerOn4F = Told({"IDS_DB_STORY_IN_USE_BY_TOWER_s_s", "Tower2:4F", "Tower3"});
  const TowerCase cases[] = {
      {"the main tower", {}, 1, false, DB_REFUSAL_MAIN_TOWER, {"IDS_DB_DELETE_MAIN_TOWER_s", "Tower1"}},
      {"a point on a story", {{"PONT", 901, {"storyKey=9"}}}, 2, false, DB_REFUSAL_TOWER_STORY,
       {"IDS_DB_TOWER_STORY_IN_USE_s_s", "Tower2", pointOn3F}},
      {"a tower on a story", {{"MDUL", 3, {"name=Tower3", "startStorKey=10"}}}, 2, false, DB_REFUSAL_TOWER_STORY,
       {"IDS_DB_TOWER_STORY_IN_USE_s_s", "Tower2", towerOn4F}},
      {"replaced under a point", {{"PONT", 901, {"storyKey=9"}}}, 2, true, DB_REFUSAL_REPLACE_STORY,
       {"IDS_DB_REPLACE_STORY_IN_USE_s_s", "Tower2", pointOn3F}},
      {"replaced under a tower", {{"MDUL", 3, {"name=Tower3", "startStorKey=10"}}}, 2, true,
       DB_REFUSAL_REPLACE_STORY, {"IDS_DB_REPLACE_STORY_IN_USE_s_s", "Tower2", towerOn4F}},
      {"the main tower's stories replaced under points", {}, 1, true, DB_REFUSAL_REPLACE_STORY,
       {"IDS_DB_REPLACE_STORY_IN_USE_s_s", "Tower1", Told({"IDS_DB_STORY_IN_USE_BY_POINT_s_s", "B1", "901"})}},
  };
  for (const TowerCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Write(kBase);
    Write(c.setup);
    const std::string before = Dump();
    AfxClearMessageLog();
    BOOL done = FALSE;
    if (c.replace) {
      auto* stor = db->Table<CClassStor>();
      CArray<T_STOR_D> recs;
      T_STOR_D s;
      s.name = "N1";
      s.height = 3.0;
      recs.Add(s);
      done = stor->TR_Add(recs, 1, c.tower);
    } else {
      done = doc->DelRecord("MDUL", c.tower);
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(Dump(), before) << "nothing changes";
    ASSERT_EQ(AfxGetMessageCount(), 1);
    EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Told(c.told));
    EXPECT_EQ(db->GetLastRefusal().kind, c.kind);
    EXPECT_EQ(db->GetLastRefusal().record.key, c.tower);
  }
}

}  // namespace
