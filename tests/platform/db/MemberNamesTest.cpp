// Member names and named slab loads: names unique within a member type, slab loads only
// under slab names and gone with them, the sample's slab names and the name combo's slab
// kind.
#include <gtest/gtest.h>

#include <memory>
#include "afx/CArray.h"
#include "db/CClassName.h"
#include "db/CClassNsbl.h"
#include "db/CCobxName.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/MembType.h"

namespace {

// Sets only the name and the type; every other field keeps its default.
T_NAME_D Name(const char* name, int type) {
  T_NAME_D n;
  n.name = name;
  n.type = type;
  return n;
}

// Each case gets its own document, with both table pointers taken from that document's model
// database.
struct MemberNamesTest : ::testing::Test {
  void SetUp() override {
    doc = std::make_unique<CDBDoc>(FALSE);
    names = doc->GetModelDB()->Table<CClassName>();
    nsbl = doc->GetModelDB()->Table<CClassNsbl>();
  }
  std::unique_ptr<CDBDoc> doc;
  CClassName* names = nullptr;
  CClassNsbl* nsbl = nullptr;
};

// Uniqueness is checked on the text and the type together: "B1" is taken once as a beam and once
// as a slab, and a second beam "B1" is refused. A type with no "B1", such as Column, gives key 0.
TEST_F(MemberNamesTest, ANameIsUniqueWithinItsTypeOnly) {
  ASSERT_TRUE(names->TR_Add(Name("B1", MembType::Beam)));
  EXPECT_TRUE(names->TR_Add(Name("B1", MembType::Slab))) << "another type may use the text";
  EXPECT_FALSE(names->TR_Add(Name("B1", MembType::Beam)));
  EXPECT_NE(names->GetKey("B1", MembType::Beam), names->GetKey("B1", MembType::Slab));
  EXPECT_EQ(names->GetKey("B1", MembType::Column), 0u);
}

TEST_F(MemberNamesTest, SlabLoadsLiveOnlyUnderSlabNames) {
  ASSERT_TRUE(names->TR_Add(Name("S9", CClassName::TYPE_SLAB)));
  ASSERT_TRUE(names->TR_Add(Name("B9", MembType::Beam)));
  T_NSBL_D l;
  l.DL = 5;
  l.LL = 2;
  // A slab load is stored under its name's key. A beam name's key and key 4711, which no name has,
  // are both refused.
  EXPECT_TRUE(nsbl->TR_Add(names->GetKey("S9", CClassName::TYPE_SLAB), l));
  EXPECT_FALSE(nsbl->TR_Add(names->GetKey("B9", MembType::Beam), l)) << "a beam name carries no slab load";
  EXPECT_FALSE(nsbl->TR_Add(4711, l)) << "no name of that key";
  // The array write replaces and adds in one step, all or nothing.
  ASSERT_TRUE(names->TR_Add(Name("S8", CClassName::TYPE_SLAB)));
  CUIntArray keys;
  keys.Add(names->GetKey("S9", CClassName::TYPE_SLAB));
  keys.Add(names->GetKey("S8", CClassName::TYPE_SLAB));
  CArray<T_NSBL_D> recs;
  l.DL = 7;
  recs.Add(l);
  recs.Add(l);
  const int undo = doc->GetModelDB()->GetUndoCount();
  // keys and recs pair up by index. S9 already has a load, which is replaced, and S8 has none, so
  // one is added. Both writes form a single undo step.
  ASSERT_TRUE(nsbl->TR_Add(keys, recs));
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo + 1);
  T_NSBL_D got;
  ASSERT_TRUE(nsbl->Get(keys[0], got));
  EXPECT_DOUBLE_EQ(got.DL, 7);
  // The third pair names the beam B9, so the whole array is refused. recs[0] now carries DL = 1,
  // yet S9 still reads 7, so nothing from the array was written.
  keys.Add(names->GetKey("B9", MembType::Beam));
  recs.Add(l);
  recs[0].DL = 1;
  EXPECT_FALSE(nsbl->TR_Add(keys, recs));
  ASSERT_TRUE(nsbl->Get(keys[0], got));
  EXPECT_DOUBLE_EQ(got.DL, 7) << "a refused array writes nothing";
}

TEST_F(MemberNamesTest, ADeletedSlabNameTakesItsLoadAlongAndUndoBringsBothBack) {
  ASSERT_TRUE(names->TR_Add(Name("S9", CClassName::TYPE_SLAB)));
  ASSERT_TRUE(names->TR_Add(Name("S8", CClassName::TYPE_SLAB)));
  ASSERT_TRUE(names->TR_Add(Name("B9", MembType::Beam)));
  const UINT s9 = names->GetKey("S9", CClassName::TYPE_SLAB), s8 = names->GetKey("S8", CClassName::TYPE_SLAB);
  const UINT b9 = names->GetKey("B9", MembType::Beam);
  T_NSBL_D l;
  l.DL = 5;
  l.LL = 2;
  ASSERT_TRUE(nsbl->TR_Add(s9, l));
  ASSERT_TRUE(nsbl->TR_Add(s8, l));
  // S9's one use is its own slab load.
  ASSERT_EQ(names->GetRefCount(s9), 1);
  DB_CDataBase* db = doc->GetModelDB();
  const int undo = db->GetUndoCount();
  CUIntArray gone;
  gone.Add(s9);
  gone.Add(b9);
  // S9 and B9 are deleted in one call, even though S9's load still uses it.
  ASSERT_TRUE(names->TR_Del(gone)) << "a name in use by its slab load may still go";
  EXPECT_EQ(db->GetUndoCount(), undo + 1) << "one transaction";
  T_NSBL_D got;
  EXPECT_FALSE(names->Exist(s9));
  EXPECT_FALSE(nsbl->Get(s9, got)) << "no load is left under a key without its name";
  EXPECT_TRUE(nsbl->Get(s8, got)) << "another name's load stays";
  // Undo restores both names and S9's load with DL 5 and LL 2. Redo removes them again.
  ASSERT_TRUE(db->Undo());
  EXPECT_TRUE(names->Exist(s9));
  EXPECT_TRUE(names->Exist(b9));
  ASSERT_TRUE(nsbl->Get(s9, got));
  EXPECT_DOUBLE_EQ(got.DL, 5);
  EXPECT_DOUBLE_EQ(got.LL, 2);
  ASSERT_TRUE(db->Redo());
  EXPECT_FALSE(names->Exist(s9));
  EXPECT_FALSE(nsbl->Get(s9, got));
}

// Built with the default CDBDoc constructor, unlike the fixture. The sample's slab names S1 and S2
// carry the loads checked below.
TEST(MemberNamesSample, TheSampleHoldsSlabNamesWithTheirLoads) {
  CDBDoc doc;
  doc.NewSampleModel();
  auto* names = doc.GetModelDB()->Table<CClassName>();
  auto* nsbl = doc.GetModelDB()->Table<CClassNsbl>();
  const UINT s1 = names->GetKey("S1", CClassName::TYPE_SLAB), s2 = names->GetKey("S2", CClassName::TYPE_SLAB);
  // GetKey gives 0 for a name that is absent, so a nonzero key shows the name is present.
  ASSERT_NE(s1, 0u);
  ASSERT_NE(s2, 0u);
  T_NSBL_D l;
  ASSERT_TRUE(nsbl->Get(s1, l));
  EXPECT_DOUBLE_EQ(l.DL, 6.5);
  EXPECT_DOUBLE_EQ(l.LL, 2.5);
  ASSERT_TRUE(nsbl->Get(s2, l));
  EXPECT_DOUBLE_EQ(l.DL, 4.0);
  EXPECT_DOUBLE_EQ(l.LL, 2.0);
}

}  // namespace
