// Member load types and member load assignments: the rules of the assignment table, its
// index, what deleting names and floors does to it, and the name table's reference count.
#include <gtest/gtest.h>

#include <memory>
#include "db/CClassLdtp.h"
#include "db/CClassMbld.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"
#include "db/MembType.h"

namespace {

// SetUp adds floor plan P2, slab names S1 and S2, and load type A1 of kind 2, and keeps their
// keys. Plan key 1, which the cases also use, is not added here.
struct MemberLoadTables : ::testing::Test {
  void SetUp() override {
    doc = std::make_unique<CDBDoc>(FALSE);
    db = doc->GetModelDB();
    names = db->Table<CClassName>();
    plans = db->Table<CClassPlan>();
    ldtp = db->Table<CClassLdtp>();
    mbld = db->Table<CClassMbld>();
    T_PLAN_D p;
    p.name = "P2";
    ASSERT_TRUE(plans->TR_Add(p));
    p2 = plans->GetKey("P2");
    T_NAME_D n;
    n.name = "S1";
    n.type = MembType::Slab;
    ASSERT_TRUE(names->TR_Add(n));
    s1 = names->GetKey("S1", MembType::Slab);
    n.name = "S2";
    ASSERT_TRUE(names->TR_Add(n));
    s2 = names->GetKey("S2", MembType::Slab);
    a1 = Ldtp("A1", 2);
  }
  // Returns the key at the last sequence position, which is the record just appended. A refused
  // add is only reported, and the key returned is then whatever record sits last.
  UINT Ldtp(const char* name, int kind) {
    T_LDTP_D r;
    r.name = name;
    r.kind = kind;
    EXPECT_TRUE(ldtp->TR_Add(r));
    return ldtp->GetKeyAtSeq(ldtp->GetCount());
  }
  static T_MBLD_D Rec(UINT name, UINT plan, UINT load) {
    T_MBLD_D r;
    r.nameKey = name;
    r.plan = plan;
    r.loadType = load;
    return r;
  }
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;
  CClassName* names = nullptr;
  CClassPlan* plans = nullptr;
  CClassLdtp* ldtp = nullptr;
  CClassMbld* mbld = nullptr;
  UINT p2 = 0, s1 = 0, s2 = 0, a1 = 0;
};

// "later" is added first and "first" second. After TR_ChangeSeq puts "first" at position 1, GetKey
// finds it by table order, not by the order of the adds. Once it is deleted, GetKey falls back to
// "later". Kinds 0 and 2 are taken; kind 3 is refused.
TEST_F(MemberLoadTables, LoadTypesNeedANameAndAKindAndGetKeyGivesTheFirstInTableOrder) {
  T_LDTP_D r;
  r.kind = 2;
  EXPECT_FALSE(ldtp->TR_Add(r)) << "no name";
  r.name = "X";
  r.kind = 3;
  EXPECT_FALSE(ldtp->TR_Add(r)) << "no such kind";
  const UINT later = Ldtp("Same", 0);
  const UINT first = Ldtp("Same", 2);
  CUIntArray keys;
  keys.Add(first);
  ASSERT_TRUE(ldtp->TR_ChangeSeq(keys, 1));
  EXPECT_EQ(ldtp->GetKey("Same"), first);
  ASSERT_TRUE(ldtp->TR_Del(first));
  EXPECT_EQ(ldtp->GetKey("Same"), later);
  EXPECT_EQ(ldtp->GetKey("None"), 0u);
}

TEST_F(MemberLoadTables, AnAssignmentNeedsItsNameFloorAndLoadTypeAndOneRecordPerPair) {
  struct Case {
    T_MBLD_D rec;
    bool ok;
  } cases[] = {
      {Rec(s1, 1, a1), true},    {Rec(s1, 1, a1), false},  // the pair is taken
      {Rec(4711, 1, a1), false}, {Rec(s1, 4711, a1), false}, {Rec(s1, p2, 4711), false},
      {Rec(s1, p2, 0), true},    // no load type is allowed
  };
  // The cases run in order on one table. The first add takes key 1 and its repeat is refused. The
  // three cases with key 4711 in the name, plan or load slot are refused. Then (s1, p2) takes key
  // 2 with load type 0, which is accepted where 4711 is not.
  for (const Case& c : cases) EXPECT_EQ(mbld->TR_Add(c.rec), c.ok) << c.rec.nameKey << "/" << c.rec.plan;
  EXPECT_EQ(mbld->GetKey(s1, 1), 1u);
  EXPECT_EQ(mbld->GetKey(s1, p2), 2u);
  EXPECT_EQ(mbld->GetKey(s2, 1), 0u);
  // A batch may not hold one pair twice, nor move a record onto a taken pair.
  CArray<T_MBLD_D> twice;
  twice.Add(Rec(s2, 1, a1));
  twice.Add(Rec(s2, 1, 0));
  EXPECT_FALSE(mbld->TR_Add(twice));
  // Key 2 cannot move onto (s1, 1), which key 1 holds. Its move to (s2, p2) is taken, and
  // afterwards the index finds key 2 only under the new pair.
  EXPECT_FALSE(mbld->TR_Modify(2, Rec(s1, 1, a1)));
  EXPECT_TRUE(mbld->TR_Modify(2, Rec(s2, p2, a1)));
  EXPECT_EQ(mbld->GetKey(s1, p2), 0u);
  EXPECT_EQ(mbld->GetKey(s2, p2), 2u);
}

TEST_F(MemberLoadTables, DeletedNamesAndFloorsTakeTheirAssignmentsWithThemUndoBringsThemBack) {
  ASSERT_TRUE(mbld->TR_Add(Rec(s1, 1, a1)));
  ASSERT_TRUE(mbld->TR_Add(Rec(s1, p2, a1)));
  ASSERT_TRUE(mbld->TR_Add(Rec(s2, p2, a1)));
  EXPECT_EQ(names->GetRefCount(s1), 2) << "the name's assignments count as uses";
  EXPECT_FALSE(ldtp->TR_Del(a1)) << "a load type in use stays";
  const int undo = db->GetUndoCount();
  // s1's two assignments go with the name in one undo step, leaving (s2, p2). Deleting p2 then
  // removes that last one.
  ASSERT_TRUE(names->TR_Del(s1));
  EXPECT_EQ(db->GetUndoCount(), undo + 1) << "one transaction";
  EXPECT_EQ(mbld->GetCount(), 1);
  EXPECT_EQ(mbld->GetCountOfName(s1), 0);
  ASSERT_TRUE(plans->TR_Del(p2));
  EXPECT_EQ(mbld->GetCount(), 0);
  // Two undos, last step first, bring back all three assignments, with (s1, p2) under its old key
  // 2 and s1 counted twice again.
  ASSERT_TRUE(db->Undo());
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(mbld->GetCount(), 3);
  EXPECT_EQ(mbld->GetKey(s1, p2), 2u);
  EXPECT_EQ(names->GetRefCount(s1), 2);
  // Once no assignment names s1 its reference count falls to 0, and a1, no longer used, can be
  // deleted.
  ASSERT_TRUE(mbld->TR_Del(1));
  ASSERT_TRUE(mbld->TR_Del(2));
  ASSERT_TRUE(mbld->TR_Del(3));
  EXPECT_EQ(names->GetRefCount(s1), 0);
  EXPECT_TRUE(ldtp->TR_Del(a1));
}

}  // namespace
