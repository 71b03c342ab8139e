// The analysis model against a plain walk of the building model: every record of the
// analysis tables, their order and next keys, read from the model tables one record at a
// time and added to an analysis database of their own; on a model whose stories take
// their materials either way, with members of every kind (slabs of each design subtype,
// a curved beam, an outline with a gap, a member of its own material) and tables whose
// order is not their key order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "db/CClassCurv.h"
#include "db/CClassMatl.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/CPostModel.h"
#include "db/DB_CStore.h"
#include "db/MembType.h"

namespace {

class PostModel : public DbTest {
 protected:
  template <class T>
  T* Table(DB_CDataBase* in = nullptr) const {
    return (in ? in : db)->Table<T>();
  }
  DB_CDataBase* Post() const { return doc->GetMDBCtrl()->GetDBPost(); }

  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    // Story 3 takes its materials by member kind, story 4 one material for all.
    T_STOR_D s;
    ASSERT_TRUE(stor->Get(3, s));
    s.singleMatl = 0, s.colmMatlKey = Matl(0), s.beamMatlKey = Matl(1), s.wallMatlKey = Matl(1);
    s.slabMatlKey = Matl(0), s.braceMatlKey = Matl(1), s.subBeamMatlKey = Matl(0);
    ASSERT_TRUE(stor->TR_Modify(3, s));
    ASSERT_TRUE(stor->Get(4, s));
    s.singleMatl = 1, s.allMatlKey = Matl(1);
    ASSERT_TRUE(stor->TR_Modify(4, s));

    for (UINT story : {3u, 4u}) {
      const UINT a = Point(0, 0, story, 0.0), b = Point(6, 0, story, 0.5), c = Point(6, 5, story, -0.25),
                 d = Point(0, 5, story, 0.0), e = Point(3, 2, story, 0.0);
      Member(MembType::Column, story, {a, b}, Sect());
      Member(MembType::Beam, story, {a, b}, Sect());
      Member(MembType::Beam, story, {b, c}, Sect(), 0, Matl(0));  // its own material
      Member(MembType::Wall, story, {c, d}, 0, Thik());
      Member(MembType::SecondaryBeam, story, {a, c}, Sect());
      Member(MembType::Brace, story, {b, d}, Sect());
      Member(MembType::StairSlab, story, {a, b, c}, 0, Thik());
      Member(MembType::Slab, story, {a, b, c, d}, 0, Thik());  // no design type
      for (int subtype : {1, 2, 3, 0, 4}) Member(MembType::Slab, story, {a, b, c, d}, 0, Thik(), 0, subtype);
      Member(MembType::Slab, story, {a, b, c, static_cast<UINT>(T_MEMB_D::GAP_POINT), d, e, a}, 0, Thik());
      // A beam along an arc.
      T_CURV_D arc;
      arc.cx = 3.0, arc.cy = -2.0;
      const UINT curve = Table<CClassCurv>()->GetNewKey();
      ASSERT_TRUE(Table<CClassCurv>()->TR_Add(arc));
      T_MEMB_D m = Rec(MembType::Beam, story, {a, b}, Sect());
      m.curves.Add(curve);
      m.beta = 30.0;
      ASSERT_TRUE(Table<CClassMemb>()->TR_Add(m));
    }
    // Orders that are not key orders.
    CUIntArray keys;
    Table<CClassMemb>()->GetKeyList(keys);
    CUIntArray last;
    last.Add(keys[2]), last.Add(keys[0]);
    ASSERT_TRUE(Table<CClassMemb>()->TR_ChangeSeq(last, 0));
    Table<CClassPont>()->GetKeyList(keys);
    last.RemoveAll();
    last.Add(keys[1]);
    ASSERT_TRUE(Table<CClassPont>()->TR_ChangeSeq(last, 0));
  }

  UINT Matl(int i) const {
    CUIntArray keys;
    Table<CClassMatl>()->GetKeyList(keys);
    return keys[i % keys.GetSize()];
  }
  UINT Sect() const {
    CUIntArray keys;
    Table<CClassSect>()->GetKeyList(keys);
    return keys[0];
  }
  UINT Thik() const {
    CUIntArray keys;
    Table<CClassThik>()->GetKeyList(keys);
    return keys[0];
  }
  UINT Point(double x, double y, UINT story, double z) {
    T_PONT_D p;
    p.x = x, p.y = y, p.z = z, p.storyKey = story;
    const UINT key = Table<CClassPont>()->GetNewKey();
    EXPECT_TRUE(Table<CClassPont>()->TR_Add(p));
    return key;
  }
  static T_MEMB_D Rec(int type, UINT story, std::initializer_list<UINT> points, UINT sect = 0, UINT thik = 0,
                      UINT matl = 0) {
    T_MEMB_D m;
    m.type = type, m.storyKey = story, m.sectKey = sect, m.thikKey = thik, m.matlKey = matl;
    for (UINT p : points) m.points.Add(p);
    return m;
  }
  // subtype: a design type whose slot 2 holds it (-1: none).
  void Member(int type, UINT story, std::initializer_list<UINT> points, UINT sect = 0, UINT thik = 0, UINT matl = 0,
              int subtype = -1) {
    T_MEMB_D m = Rec(type, story, points, sect, thik, matl);
    if (subtype >= 0) {
      T_MBTP_D d;
      d.value[1] = subtype;
      m.dsgnKey = Table<CClassMbtp>()->GetNewKey();
      ASSERT_TRUE(Table<CClassMbtp>()->TR_Add(d));
    }
    ASSERT_TRUE(Table<CClassMemb>()->TR_Add(m));
  }

  // The analysis model of the building model, read one record at a time and added to
  // an analysis database of its own.
  void Expected(DB_CDataBase& out) const {
    CUIntArray keys;
    CArray<T_PSTOR_D> stories;
    stor->GetKeyList(keys);
    for (UINT k : keys) {
      T_STOR_D s;
      ASSERT_TRUE(stor->Get(k, s));
      T_PSTOR_D p;
      p.key = k, p.name = s.name, p.mdulKey = s.mdulKey, p.height = s.height, p.planKey = s.planKey;
      stor->GetTopLevel(k, p.level);
      stories.Add(p);
    }
    CArray<T_PMDUL_D> towers;
    mdul->GetKeyList(keys);
    for (UINT k : keys) {
      T_MDUL_D t;
      ASSERT_TRUE(mdul->Get(k, t));
      T_PMDUL_D p;
      p.key = k, p.name = t.name;
      towers.Add(p);
    }
    CArray<T_PMATL_D> matls;
    Table<CClassMatl>()->GetKeyList(keys);
    for (UINT k : keys) {
      T_MATL_D m;
      ASSERT_TRUE(Table<CClassMatl>()->Get(k, m));
      T_PMATL_D p;
      p.key = k, p.name = m.name, p.type = m.type;
      matls.Add(p);
    }
    CArray<T_PSECT_D> sects;
    Table<CClassSect>()->GetKeyList(keys);
    for (UINT k : keys) {
      T_SECT_D s;
      ASSERT_TRUE(Table<CClassSect>()->Get(k, s));
      T_PSECT_D p;
      p.key = k, p.name = s.strName, p.type = s.iType, p.matlType = s.iMatlType;
      sects.Add(p);
    }
    CArray<T_PTHIK_D> thiks;
    Table<CClassThik>()->GetKeyList(keys);
    for (UINT k : keys) {
      T_THIK_D t;
      ASSERT_TRUE(Table<CClassThik>()->Get(k, t));
      T_PTHIK_D p;
      p.key = k, p.name = t.name, p.thick = t.thick1;
      thiks.Add(p);
    }
    CArray<T_PNODE_D> nodes;
    Table<CClassPont>()->GetKeyList(keys);
    for (UINT k : keys) {
      T_PONT_D pt;
      T_POINT3D g;
      ASSERT_TRUE(Table<CClassPont>()->Get(k, pt));
      ASSERT_TRUE(Table<CClassPont>()->Get3DPos(k, g));
      T_PNODE_D n;
      n.key = k, n.x = g.x, n.y = g.y, n.z = g.z, n.storyKey = pt.storyKey;
      nodes.Add(n);
    }
    CArray<T_PMEMB_D> elems;
    Table<CClassMemb>()->GetKeyList(keys);
    for (UINT k : keys) {
      T_MEMB_D m;
      ASSERT_TRUE(Table<CClassMemb>()->Get(k, m));
      T_PMEMB_D e;
      e.key = k;
      e.type = m.type == MembType::Wall ? T_PMEMB_D::WALL : m.type;
      T_MBTP_D d;
      if (m.type == MembType::Slab && m.dsgnKey && Table<CClassMbtp>()->Get(m.dsgnKey, d) && d.value[1] >= 1 && d.value[1] <= 3)
        e.subtype = d.value[1];
      e.nodes = m.points, e.curves = m.curves;
      int flag = 0;
      if (!Table<CClassMemb>()->GetAppliedMatlKey(k, e.matlKey, flag)) e.matlKey = m.matlKey;
      e.sectKey = m.sectKey, e.thikKey = m.thikKey, e.beta = m.beta, e.storyKey = m.storyKey;
      elems.Add(e);
    }
    ASSERT_TRUE(Table<CClassPStor>(&out)->TR_Add(stories));
    ASSERT_TRUE(Table<CClassPMdul>(&out)->TR_Add(towers));
    ASSERT_TRUE(Table<CClassPMatl>(&out)->TR_Add(matls));
    ASSERT_TRUE(Table<CClassPSect>(&out)->TR_Add(sects));
    ASSERT_TRUE(Table<CClassPThik>(&out)->TR_Add(thiks));
    ASSERT_TRUE(Table<CClassPNode>(&out)->TR_Add(nodes));
    ASSERT_TRUE(Table<CClassPMemb>(&out)->TR_Add(elems));
  }

  // Every table of the analysis database as the expected one holds it: records in order,
  // field by field, and the next key each hands out; nothing to undo.
  void ExpectAsWalked() const {
    DB_CDataBase expected(DB_ID_POST);
    Expected(expected);
    DB_CDataBase* post = Post();
    for (DB_CStoreBase* want : expected.GetStores()) {
      const DB_CStoreBase* got = post->GetStore(want->GetClassID());
      ASSERT_NE(got, nullptr);
      CString a, b;
      want->Dump(a);
      got->Dump(b);
      EXPECT_EQ(std::string(b.c_str()), std::string(a.c_str())) << want->GetCode();
      EXPECT_EQ(got->NextKey(), want->NextKey()) << want->GetCode();
    }
    EXPECT_FALSE(post->CanUndo());
    EXPECT_FALSE(post->HasUpdateRecords());
  }
};

TEST_F(PostModel, EveryRecordIsTheBuildingModelsAsWalked) {
  ASSERT_EQ(Table<CClassMemb>()->GetCount(), 30);
  ASSERT_TRUE(CPostModel::Build(*doc));
  ExpectAsWalked();
  // The fixture holds slabs of every subtype, as the walk reads them.
  int subtypes[4] = {};
  Table<CClassPMemb>(Post())->ForEachRecord([&](UINT, const T_PMEMB_D& r) {
    if (r.type == MembType::Slab) ++subtypes[r.subtype];
  });
  for (int subtype = 0; subtype < 4; ++subtype) EXPECT_GE(subtypes[subtype], 2) << subtype;
}

// A rebuild after the building model changed replaces every record: none of the earlier
// analysis model is left, and a rebuild of an unchanged model changes nothing.
TEST_F(PostModel, ARebuildReplacesTheWholeAnalysisModel) {
  ASSERT_TRUE(CPostModel::Build(*doc));
  CUIntArray keys;
  Table<CClassMemb>()->GetKeyList(keys);
  CUIntArray gone;
  for (INT_PTR i = 0; i < keys.GetSize(); i += 3) gone.Add(keys[i]);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(gone));
  T_PONT_D p;
  p.x = 1.5, p.y = 2.5, p.z = 0.75, p.storyKey = 4;
  ASSERT_TRUE(Table<CClassPont>()->TR_Add(p));
  T_STOR_D s;
  ASSERT_TRUE(stor->Get(4, s));
  s.height = 4.5, s.name = "Renamed";
  ASSERT_TRUE(stor->TR_Modify(4, s));
  ASSERT_TRUE(CPostModel::Build(*doc));
  ExpectAsWalked();
  ASSERT_TRUE(CPostModel::Build(*doc));
  ExpectAsWalked();
  // The deleted members back: more elements than the analysis model holds, in another
  // order of point lists than its records had.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(doc->GetModelDB()->Undo());
  ASSERT_EQ(Table<CClassMemb>()->GetCount(), (int)keys.GetSize());
  ASSERT_TRUE(CPostModel::Build(*doc));
  ExpectAsWalked();
}

// A new model leaves the analysis database as a database just made: no record, every
// next key the first, nothing to undo or redo, no current standard floor. Windows that
// follow it keep following the same database.
TEST_F(PostModel, ANewModelLeavesTheAnalysisDatabaseAsJustMade) {
  ASSERT_TRUE(CPostModel::Build(*doc));
  DB_CDataBase* post = Post();
  T_PNODE_D n;
  n.x = 1.0, n.storyKey = 3;
  ASSERT_TRUE(Table<CClassPNode>(post)->TR_Add(n));
  ASSERT_TRUE(Table<CClassPNode>(post)->TR_Add(n));
  ASSERT_TRUE(post->Undo());
  ASSERT_TRUE(post->CanUndo() && post->CanRedo());
  post->SetCurPlanKey(3);
  const unsigned serial = post->GetContentsSerial();

  doc->NewModel();
  EXPECT_EQ(Post(), post);
  EXPECT_GT(post->GetContentsSerial(), serial);
  DB_CDataBase made(DB_ID_POST);
  for (DB_CStoreBase* want : made.GetStores()) {
    const DB_CStoreBase* got = post->GetStore(want->GetClassID());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Count(), 0) << want->GetCode();
    EXPECT_EQ(got->NextKey(), want->NextKey()) << want->GetCode();
  }
  EXPECT_FALSE(post->CanUndo());
  EXPECT_FALSE(post->CanRedo());
  EXPECT_EQ(post->GetCurPlanKey(), 0u);
  ASSERT_TRUE(CPostModel::Build(*doc));
  ExpectAsWalked();
}

}  // namespace
