// The story table's own reads and writes, and the basement record.
#include "DbFixture.h"

namespace {

class Stories : public DbTest {
 protected:
  // Tower1: Base, 1F, 2F, 3F; Tower2 (key 2) standing on 2F: T1, T2.
  void Build() {
    ASSERT_TRUE(mdul->TR_Add(Tower("Tower2")));
    ASSERT_TRUE(plan->TR_Add(Plan("P2")));
    ASSERT_TRUE(stor->TR_Add(Arr({Story("1F", 1, 4.0), Story("2F", 1, 3.5), Story("3F", 1, 3.0)})));
    ASSERT_TRUE(stor->TR_Add(Arr({Story("T1", 2, 3.0), Story("T2", 2, 2.5)})));
    T_MDUL_D t = Tower("Tower2", 2);
    t.startStorKey = stor->GetKey("2F", 1);
    ASSERT_TRUE(mdul->TR_Modify(2u, t));
  }
  std::string TowerNames(UINT tower, bool reverse = false) {
    CUIntArray k;
    if (reverse) stor->GetKeyListReverse(k, tower);
    else stor->GetKeyList(k, tower);
    std::string s;
    for (UINT key : k) {
      T_STOR_D r;
      stor->Get(key, r);
      s += (s.empty() ? "" : ",") + std::string(r.name.c_str());
    }
    return s;
  }
};

TEST_F(Stories, NewStoriesGoOnTopOfTheirTower) {
  Build();
  EXPECT_EQ(Names(stor), "Base,1F,2F,3F,T1,T2");
  ASSERT_TRUE(stor->TR_Add(Story("4F", 1)));
  EXPECT_EQ(Names(stor), "Base,1F,2F,3F,4F,T1,T2");
  ASSERT_TRUE(mdul->TR_Add(Tower("Empty")));
  ASSERT_TRUE(stor->TR_Add(Story("E1", 3)));
  EXPECT_EQ(Names(stor), "Base,1F,2F,3F,4F,T1,T2,E1");
  EXPECT_EQ(TowerNames(1), "Base,1F,2F,3F,4F");
  EXPECT_EQ(TowerNames(1, true), "4F,3F,2F,1F,Base");
  EXPECT_EQ(stor->GetCountWithoutBase(1), 4);
  EXPECT_EQ(stor->GetCountWithoutBase(2), 2);
  EXPECT_EQ(stor->GetCountWithoutBase(9), 0);
}

// A standard floor a story stands on stays, and nobody hears of the refused delete; once
// no story stands on it, it goes in one transaction that one undo takes back.
TEST_F(Stories, AStandardFloorStaysWhileAStoryStandsOnIt) {
  Build();
  UINT p2 = plan->GetKey("P2");
  T_STOR_D s = Story("4F");
  s.planKey = p2;
  ASSERT_TRUE(stor->TR_Add(s));
  UINT k = stor->GetKey("4F", 1);
  RecordingListener l;
  l.ConnectDB(db);
  EXPECT_FALSE(plan->TR_Del(p2));
  EXPECT_EQ(l.calls, 0);
  EXPECT_TRUE(plan->Exist(p2));
  T_STOR_D got;
  stor->Get(k, got);
  EXPECT_EQ(got.planKey, p2);
  got.planKey = 0;
  ASSERT_TRUE(stor->TR_Modify1(CString("4F"), got));
  ASSERT_TRUE(plan->TR_Del(p2));
  EXPECT_EQ(l.calls, 2);
  ASSERT_EQ(l.seen.back().code, (int)CClassPlan::UR_PLAN_DEL);
  EXPECT_TRUE(db->Undo());
  EXPECT_TRUE(plan->Exist(p2));
}

// The stories of one standard floor, in sequence order; a standard floor serves the
// stories of one tower only: a story of another tower is refused it, told as the rule's.
TEST_F(Stories, StoriesOfAStandardFloorInSequenceOrder) {
  Build();
  const UINT p2 = plan->GetKey("P2");
  for (const char* name : {"T2", "T1"}) {
    T_STOR_D s;
    const UINT k = stor->GetKey(name, 2);
    ASSERT_TRUE(stor->Get(k, s));
    s.planKey = p2;
    ASSERT_TRUE(stor->TR_Modify(k, s));
  }
  T_STOR_D s;
  const UINT k2 = stor->GetKey("2F", 1);
  ASSERT_TRUE(stor->Get(k2, s));
  s.planKey = p2;
  const DB_CWriteRefusal why = stor->DescribeWrite(k2, k2, s);
  EXPECT_EQ(why.kind, DB_WRITE_RULE);
  EXPECT_EQ(why.field, "planKey");
  EXPECT_EQ(why.ruleRecord.key, k2);
  EXPECT_FALSE(stor->TR_Modify(k2, s));
  auto names = [&](UINT planKey) {
    CUIntArray k;
    stor->GetKeyListByPlanK(k, planKey);
    std::string out;
    for (UINT key : k) out += (out.empty() ? "" : ",") + std::string(stor->GetName(key).c_str());
    return out;
  };
  EXPECT_EQ(names(p2), "T1,T2");
  EXPECT_EQ(names(1), "Base,1F,2F,3F");
  EXPECT_EQ(names(99), "");
}

TEST_F(Stories, NamesAreUniquePerTower) {
  Build();
  EXPECT_TRUE(stor->TR_Add(Story("1F", 2)));
  EXPECT_FALSE(stor->TR_Add(Story("1F", 1)));
  EXPECT_NE(stor->GetKey("1F", 1), stor->GetKey("1F", 2));
  EXPECT_EQ(stor->GetKey("T1", 1), 0u);
}

TEST_F(Stories, RefusesBadRecords) {
  Build();
  EXPECT_FALSE(stor->TR_Add(Story("X", 9)));         // no such tower
  EXPECT_FALSE(stor->TR_Add(Story("X", 1, -0.1)));   // negative height
  T_STOR_D s = Story("X");
  s.planKey = 42;                                    // no such standard floor
  EXPECT_FALSE(stor->TR_Add(s));
  s.planKey = 0;                                     // none is allowed
  EXPECT_TRUE(stor->TR_Add(s));
}

TEST_F(Stories, InsertAboveTheCurrentStory) {
  Build();
  // Positions as the story grid computes them: GetSeq(current) + 1.
  int pos = stor->GetSeq(stor->GetKey("3F", 1)) + 1;  // top of Tower1
  ASSERT_TRUE(stor->TR_Insert(Arr({Story("4F"), Story("5F")}), pos));
  EXPECT_EQ(TowerNames(1), "Base,1F,2F,3F,4F,5F");
  EXPECT_EQ(Names(stor), "Base,1F,2F,3F,4F,5F,T1,T2");
}

TEST_F(Stories, LevelsFollowTheTowerStart) {
  Build();
  double level = -1;
  EXPECT_TRUE(stor->GetStartLevelofCurMdul(1, level));
  EXPECT_EQ(level, 0.0);
  EXPECT_TRUE(stor->GetStartLevelofCurMdul(2, level));
  EXPECT_DOUBLE_EQ(level, 7.5);
  EXPECT_FALSE(stor->GetStartLevelofCurMdul(7, level));
  EXPECT_TRUE(stor->GetTopLevel(stor->GetKey("T2", 2), level));
  EXPECT_DOUBLE_EQ(level, 13.0);
  // A story of height 0 has the level of the story below it.
  ASSERT_TRUE(stor->TR_Add(Story("Flat", 1, 0.0)));
  double below, flat;
  stor->GetTopLevel(stor->GetKey("3F", 1), below);
  stor->GetTopLevel(stor->GetKey("Flat", 1), flat);
  EXPECT_EQ(below, flat);
  // Towers standing on each other do not loop.
  T_MDUL_D t1 = Tower("Tower1", 1);
  t1.startStorKey = stor->GetKey("T1", 2);
  ASSERT_TRUE(mdul->TR_Modify(1u, t1));
  EXPECT_TRUE(stor->GetStartLevelofCurMdul(2, level));
}

// The levels the table keeps equal those a table joined afresh computes, after every kind
// of write that moves a level and after each is undone: a story's own height, a story
// below a tower's start story, the tower start, inserts, deletes, sequence moves.
TEST_F(Stories, KeptLevelsEqualAFreshComputation) {
  Build();
  auto same = [&](const char* what) {
    CClassStor fresh;
    ASSERT_TRUE(fresh.ConnectToDB(db));
    CUIntArray keys;
    stor->GetKeyList(keys);
    for (UINT k : keys) {
      double kept = -1, want = -2, keptBottom = -1, wantBottom = -2;
      ASSERT_EQ(stor->GetTopLevel(k, kept), fresh.GetTopLevel(k, want)) << what << " story " << k;
      EXPECT_EQ(kept, want) << what << " story " << k;
      ASSERT_EQ(stor->GetBottomLevel(k, keptBottom), fresh.GetBottomLevel(k, wantBottom)) << what;
      EXPECT_EQ(keptBottom, wantBottom) << what << " story " << k;
    }
    for (UINT t : {1u, 2u, 3u}) {
      double kept = -1, want = -2;
      ASSERT_EQ(stor->GetStartLevelofCurMdul(t, kept), fresh.GetStartLevelofCurMdul(t, want)) << what;
      EXPECT_EQ(kept, want) << what << " tower " << t;
    }
  };
  auto height = [&](const char* name, UINT tower, double h) {
    T_STOR_D r;
    ASSERT_TRUE(stor->Get(stor->GetKey(name, tower), r));
    r.height = h;
    ASSERT_TRUE(stor->TR_Modify1(r.name, r));
  };
  auto start = [&](UINT tower, UINT story) {
    T_MDUL_D t;
    ASSERT_TRUE(mdul->Get(tower, t));
    t.startStorKey = story;
    ASSERT_TRUE(mdul->TR_Modify(tower, t));
  };
  const struct {
    const char* what;
    std::function<void()> write;
  } steps[] = {
      {"height below the start story", [&] { height("1F", 1, 5.0); }},
      {"height in the standing tower", [&] { height("T1", 2, 4.25); }},
      {"insert below the start story", [&] { ASSERT_TRUE(stor->TR_Insert(Arr({Story("0F", 1, 2.0)}), 2)); }},
      {"tower start moves", [&] { start(2, stor->GetKey("3F", 1)); }},
      {"new tower on the standing one", [&] {
         ASSERT_TRUE(db->BeginGroup());
         ASSERT_TRUE(mdul->TR_Add(Tower("Tower3")));
         ASSERT_TRUE(stor->TR_Add(Story("U1", 3, 6.0)));
         start(3, stor->GetKey("T2", 2));
         ASSERT_TRUE(db->CommitGroup());
       }},
      {"sequence move", [&] { ASSERT_TRUE(stor->TR_ChangeSeq(Keys({stor->GetKey("3F", 1)}), 2)); }},
      {"delete", [&] { ASSERT_TRUE(stor->TR_Del(stor->GetKey("2F", 1))); }},
  };
  same("built");
  for (const auto& s : steps) {
    s.write();
    same(s.what);
  }
  for (size_t i = std::size(steps); i-- > 0;) {
    ASSERT_TRUE(db->Undo());
    same(steps[i].what);
  }
  double top = 0;
  ASSERT_TRUE(stor->GetTopLevel(stor->GetKey("T2", 2), top));
  EXPECT_DOUBLE_EQ(top, 13.0);
}

TEST_F(Stories, ReplaceAllStoriesOfATower) {
  Build();
  UINT t1 = stor->GetKey("T1", 2);
  // Not while Tower2 stands on 2F, one of the stories that would go.
  EXPECT_FALSE(stor->TR_Add(Arr({Story("A", 7), Story("B", 7)}), 1, 1));
  ASSERT_TRUE(mdul->TR_Modify(2u, Tower("Tower2", 2)));
  // Replacing Tower1's stories keeps the base story, in the same place.
  ASSERT_TRUE(stor->TR_Add(Arr({Story("A", 7), Story("B", 7)}), 1, 1));
  EXPECT_EQ(Names(stor), "Base,A,B,T1,T2");
  EXPECT_EQ(stor->GetKey("A", 1) != 0, true);
  // A name clash with the base story is refused whole.
  EXPECT_FALSE(stor->TR_Add(Arr({Story("Base"), Story("C")}), 1, 1));
  EXPECT_EQ(Names(stor), "Base,A,B,T1,T2");
  // New records may reuse the keys of the stories they replace.
  ASSERT_TRUE(stor->TR_Add(Arr({Story("N1", 2, 3.0, t1)}), 1, 2));
  EXPECT_EQ(Names(stor), "Base,A,B,N1");
  EXPECT_TRUE(db->Undo());
  EXPECT_EQ(Names(stor), "Base,A,B,T1,T2");
  EXPECT_FALSE(stor->TR_Add(Arr({Story("Z")}), 1, 99));  // no such tower
  // Without replacing, the records join the tower (on no standard floor: floor 1 serves
  // the main tower).
  T_STOR_D t3 = Story("T3", 2);
  ASSERT_TRUE(stor->TR_Add(Arr({t3}), 0, 2));
  EXPECT_EQ(TowerNames(2), "T1,T2,T3");
}

TEST_F(Stories, Modify1KeepsMaterialsModify2OnlyMaterials) {
  Build();
  CStringArray matl;
  matl.Add("name=C30");
  matl.Add("type=C");
  matl.Add("matl1.anal.elastic=3e7");
  CString bad;
  ASSERT_EQ(doc->PutRecord("MATL", 5, matl, bad), 1) << bad.c_str();
  UINT k = stor->GetKey("2F", 1);
  T_STOR_D mats = Story("2F");
  mats.singleMatl = 0;
  mats.colmMatlKey = 5;
  mats.height = 99.0;
  mats.deadLoad = 42.0;
  mats.masterStory = 1;
  mats.bendFactor = 4.5;
  ASSERT_TRUE(stor->TR_Modify2(CString("2F"), mats));
  T_STOR_D got;
  stor->Get(k, got);
  EXPECT_EQ(got.colmMatlKey, 5u);
  EXPECT_EQ(got.singleMatl, 0);
  EXPECT_EQ(got.masterStory, 1) << "the material grids' master story";
  EXPECT_EQ(got.bendFactor, 4.5);
  EXPECT_EQ(got.height, 3.5);  // not a material
  EXPECT_NE(got.deadLoad, 42.0);
  T_STOR_D general = Story("2F-new", 1, 4.25);
  general.deadLoad = 6.0;
  ASSERT_TRUE(stor->TR_Modify1(CString("2F"), general));
  stor->Get(k, got);
  EXPECT_EQ(got.name, "2F-new");
  EXPECT_EQ(got.height, 4.25);
  EXPECT_EQ(got.deadLoad, 6.0);
  EXPECT_EQ(got.colmMatlKey, 5u);
  EXPECT_EQ(got.singleMatl, 0);
  CStringArray old;
  old.Add("1F");
  old.Add("3F");
  EXPECT_TRUE(stor->TR_Modify1(old, Arr({Story("3F", 1, 1.0), Story("1F", 1, 2.0)})));
  EXPECT_EQ(TowerNames(1), "Base,3F,2F-new,1F");
}

TEST_F(Stories, BasementCountAndReferenceStory) {
  Build();
  T_GRND_D g;
  g.groundLevel = -0.45;
  g.basementCount = 3;
  EXPECT_TRUE(grnd->TR_Add(g));
  EXPECT_EQ(grnd->GetReferenceStorK(), stor->GetKey("3F", 1));
  EXPECT_EQ(grnd->GetStoryCountByReferenceStoryK(stor->GetKey("2F", 1)), 2);
  EXPECT_EQ(grnd->GetStoryCountByReferenceStoryK(1), 0);
  EXPECT_EQ(grnd->GetStoryCountByReferenceStoryK(0), 0);
  EXPECT_EQ(grnd->GetStoryCountByReferenceStoryK(stor->GetKey("T1", 2)), 0);
  g.basementCount = 4;  // more than the stories without the base
  EXPECT_FALSE(grnd->TR_Add(g));
  g.basementCount = -1;
  EXPECT_FALSE(grnd->TR_Add(g));
  g.basementCount = 0;
  EXPECT_TRUE(grnd->TR_Add(g));
  EXPECT_EQ(grnd->GetReferenceStorK(), 0u);
  EXPECT_EQ(grnd->GetCount(), 1);
}

TEST_F(Stories, BasementAndModelControlInOneTransaction) {
  Build();
  RecordingListener l;
  l.ConnectDB(db);
  T_GRND_D g;
  g.basementCount = 2;
  T_MCTL_D c;
  c.releasedBasementStories = 2;
  ASSERT_TRUE(grnd->TR_Add_All(&g, &c));
  EXPECT_EQ(l.calls, 1);
  ASSERT_EQ(l.seen.size(), 2u);
  EXPECT_EQ(l.seen[0].code, (int)CClassGrnd::UR_GRND_ADD);
  EXPECT_EQ(l.seen[1].code, (int)CClassMctl::UR_MCTL_ADD);
  // Released stories beyond the basement stories: refused, nothing written.
  c.releasedBasementStories = 3;
  g.basementCount = 2;
  EXPECT_FALSE(grnd->TR_Add_All(&g, &c));
  // A basement count the stories do not allow: the group rolls back whole.
  c.releasedBasementStories = 0;
  g.basementCount = 9;
  EXPECT_FALSE(grnd->TR_Add_All(&g, &c));
  EXPECT_EQ(l.calls, 1);
  T_MCTL_D got;
  ASSERT_TRUE(mctl->Get(got));
  EXPECT_EQ(got.releasedBasementStories, 2);
  EXPECT_TRUE(db->Undo());
  EXPECT_EQ(grnd->GetCount(), 0);
  EXPECT_EQ(mctl->GetCount(), 0);
  EXPECT_FALSE(grnd->TR_Add_All(nullptr, &c));
}

TEST_F(Stories, ModelControlIsOneRecord) {
  T_MCTL_D c;
  EXPECT_FALSE(mctl->Get(c));
  c.midBeamFactor = 1.5;
  ASSERT_TRUE(mctl->TR_Add(c));
  c.midBeamFactor = 2.0;
  ASSERT_TRUE(mctl->TR_Add(c));
  EXPECT_EQ(mctl->GetCount(), 1);
  T_MCTL_D got;
  ASSERT_TRUE(mctl->Get(got));
  EXPECT_EQ(got.midBeamFactor, 2.0);
  EXPECT_EQ(std::string(got.baseDof, 6), "111111");
}

}  // namespace
