// What keeps a record from going, asked of many keys at once (DB_CDataBase::FirstInUse,
// each field that may name them asked about all of them in one pass) and of one
// (IsInUse, FindUse), against a plain walk of every record of every table, on the sample
// model with points, members and what hangs on them, through deletions, their undo and
// redo; and the deletion that a kept key refuses names the first kept key of its list.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/DB_CStore.h"

namespace {

// Records for the tables the sample model leaves empty, written by field texts in this
// order: points on story 2, beams between them, a column, and what hangs on them.
const DbTest::Seed kSeeds[] = {
    {"PONT", 901, {"storyKey=2", "x=1", "y=2"}},
    {"PONT", 902, {"storyKey=2", "x=7", "y=2"}},
    {"PONT", 903, {"storyKey=2", "x=7", "y=8"}},
    {"PONT", 904, {"storyKey=2", "x=1", "y=8"}},
    {"PONT", 905, {"storyKey=2", "x=20", "y=20"}},
    {"MEMB", 901, {"type=201", "storyKey=2", "points=901,902", "sectKey=2"}},
    {"MEMB", 902, {"type=201", "storyKey=2", "points=902,903", "sectKey=1", "matlKey=2"}},
    {"MEMB", 903, {"type=301", "storyKey=2", "points=901,902,903,904", "thikKey=1"}},
    {"CMLD", 1, {"memb=902", "loadCase=1", "loadType=1"}},
    {"LNLD", 1, {"memb=901", "loadCase=2", "loadType=3", "p[1]=1"}},
    {"PTLD", 1, {"pont=903", "loadCase=1"}},
    {"GRUP", 1, {"name=G1", "points=901,904", "members=901,903"}},
    {"TWOP", 1, {"name=W1"}},
    {"AWOP", 903, {"twop=1", "pos=1"}},
};

class InUse : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    db = doc->GetModelDB();
    PutSeeds(kSeeds);
  }

  // The keys of table classId that records of any table name through a reference field
  // of that rule (DB_REF_NONE: any rule), by a walk of every record of every table.
  std::set<UINT> Walk(UINT classId, DB_REF_RULE rule) const {
    struct Ctx {
      const std::vector<const DB_CFlatField*>* fields;
      UINT classId;
      DB_REF_RULE rule;
      std::set<UINT>* out;
    };
    std::set<UINT> out;
    for (DB_CStoreBase* s : db->GetStores()) {
      Ctx ctx{&DB_RefFields(s->GetDesc()), classId, rule, &out};
      s->Walk([](void* c, UINT, const void* rec) {
        const Ctx& x = *static_cast<const Ctx*>(c);
        for (const DB_CFlatField* f : *x.fields)
          if (f->ref.classId == x.classId && (x.rule == DB_REF_NONE || f->ref.rule == x.rule))
            DB_ForEachRefValue(*f, rec, [&](UINT v) {
              if (v) x.out->insert(v);
            });
      }, &ctx);
    }
    return out;
  }

  // Every table's keys, in several orders and with keys of nothing among them: the first
  // in use, and whether each is in use or named at all, as the walk finds them.
  void Agree(const char* when) {
    int kept = 0;
    for (DB_CStoreBase* s : db->GetStores()) {
      const UINT id = s->GetClassID();
      const std::set<UINT> refused = Walk(id, DB_REF_REFUSE), named = Walk(id, DB_REF_NONE);
      std::vector<UINT> keys;
      s->Walk([](void* c, UINT k, const void*) { static_cast<std::vector<UINT>*>(c)->push_back(k); }, &keys);
      std::vector<UINT> reversed(keys.rbegin(), keys.rend()), mixed;
      for (UINT k : keys) mixed.push_back(k), mixed.push_back(k + 100000);
      for (const std::vector<UINT>* list : {&keys, &reversed, &mixed}) {
        const auto first = std::find_if(list->begin(), list->end(), [&](UINT k) { return refused.count(k) > 0; });
        EXPECT_EQ(db->FirstInUse(id, *list), first == list->end() ? 0u : *first) << when << ": " << s->GetCode();
      }
      for (UINT k : mixed) {
        EXPECT_EQ(db->IsInUse(id, k) != FALSE, refused.count(k) > 0) << when << ": " << s->GetCode() << " " << k;
        EXPECT_EQ(db->FindUse(id, k, DB_REF_NONE) != nullptr, named.count(k) > 0)
            << when << ": " << s->GetCode() << " " << k;
      }
      kept += (int)refused.size();
    }
    EXPECT_GT(kept, 0) << when << ": the walk found nothing kept";
  }
};

TEST_F(InUse, AgreesWithAWalkOfEveryRecordThroughDeletionsAndTheirUndo) {
  auto* memb = db->Table<CClassMemb>();
  auto* pont = db->Table<CClassPont>();
  Agree("seeded");
  ASSERT_TRUE(memb->TR_Del(Keys({902})));
  Agree("a beam deleted");
  CUIntArray all;
  memb->GetKeyList(all);
  ASSERT_TRUE(memb->TR_Del(all));
  Agree("every member deleted");
  ASSERT_TRUE(pont->TR_Del(Keys({901, 904})));
  Agree("free points deleted");
  ASSERT_TRUE(db->Undo());
  ASSERT_TRUE(db->Undo());
  Agree("undone");
  ASSERT_TRUE(db->Redo());
  Agree("redone");
}

// A deletion of keys of which some are kept names the first of them in the list's order,
// and changes nothing; the keys nothing keeps go.
TEST_F(InUse, RefusedDeletionNamesTheFirstKeptKeyOfItsList) {
  auto* pont = db->Table<CClassPont>();
  const struct {
    std::vector<UINT> keys;
    UINT named;
  } cases[] = {
      {{905, 903, 901}, 903},
      {{905, 901, 903}, 901},
      {{904, 905}, 904},
  };
  for (const auto& c : cases) {
    CUIntArray keys;
    for (UINT k : c.keys) keys.Add(k);
    EXPECT_FALSE(pont->TR_Del(keys));
    EXPECT_EQ(db->GetLastRefusal().kind, DB_REFUSAL_IN_USE);
    EXPECT_EQ(db->GetLastRefusal().record.key, c.named);
    EXPECT_EQ(pont->GetCount(), 5);
  }
  EXPECT_TRUE(pont->TR_Del(Keys({905})));
  EXPECT_FALSE(pont->Exist(905));
}

}  // namespace
