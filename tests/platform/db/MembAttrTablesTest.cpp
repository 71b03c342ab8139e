// Data assigned to members: loads found through the member's attribute list, grade links
// and uncertain-combination factors found by member, all gone with their member in the
// member's own undoable step; the grade write; dumps of the new tables.
#include <gtest/gtest.h>

#include <string>
#include "db/CClassCmld.h"
#include "db/CClassLdct.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassPrel.h"
#include "db/CClassUccf.h"
#include "DbFixture.h"
#include "db/MembType.h"

namespace {

// Fixture on the sample model: two points on story 3, and a column and a beam that both run
// between them. The two members differ only in type, so their keys can be told apart in every
// attribute list.
class MembAttrTables : public DbTest {
 public:
  void SetUp() override {
    DbTest::SetUp();
    // The points and members added below name story 3 and section 1, and each add is asserted to
    // be accepted against this model.
    doc->NewSampleModel();
    pont = db->Table<CClassPont>();
    memb = db->Table<CClassMemb>();
    cmld = db->Table<CClassCmld>();
    lnld = db->Table<CClassLnld>();
    prel = db->Table<CClassPrel>();
    lfeg = db->Table<CClassLfeg>();
    uccf = db->Table<CClassUccf>();
    // Each table pointer is checked here, so a table missing from the database stops the test
    // before any use.
    ASSERT_TRUE(pont && memb && cmld && lnld && prel && lfeg && uccf);
    T_PONT_D p;
    p.storyKey = 3;
    // The key is read before TR_Add and kept, so the tests rely on the add giving the record that
    // key. The second point reuses p and differs only by x set to 6.
    a = pont->GetNewKey();
    ASSERT_TRUE(pont->TR_Add(p));
    p.x = 6;
    b = pont->GetNewKey();
    ASSERT_TRUE(pont->TR_Add(p));
    col = Member(MembType::Column, {a, b});
    beam = Member(MembType::Beam, {a, b});
    ASSERT_TRUE(col && beam);
  }
  // Returns the new member's key, or 0 when the add is refused; SetUp's ASSERT_TRUE turns a 0 into
  // a failure.
  UINT Member(int type, std::initializer_list<UINT> points) {
    T_MEMB_D m;
    m.type = type, m.storyKey = 3, m.sectKey = 1;
    for (UINT k : points) m.points.Add(k);
    UINT key = memb->GetNewKey();
    return memb->TR_Add(m) ? key : 0;
  }
  template <class T>
  static T Load(UINT m, UINT loadCase, int type, double v) {
    T r;
    r.memb = m, r.loadCase = loadCase, r.loadType = type;
    r.p[1] = 1.0;
    r.v[0] = r.v[1] = v;
    return r;
  }
  // Renders the list as "code:key " pairs, each followed by a space. A member without loads gives
  // "", and a failing GetAttrList gives "none", as for a key with no member.
  std::string Attrs(UINT m) {
    CArray<CClassStor::T_ATTR_ENTRY> list;
    if (!memb->GetAttrList(m, list)) return "none";
    std::string s;
    for (const auto& e : list) s += std::to_string(e.code) + ":" + std::to_string(e.key) + " ";
    return s;
  }
  std::string Dump(const char* code) {
    CString out;
    doc->DumpTable(code, out);
    return out.c_str();
  }
  CClassPont* pont = nullptr;
  CClassMemb* memb = nullptr;
  CClassCmld* cmld = nullptr;
  CClassLnld* lnld = nullptr;
  CClassPrel* prel = nullptr;
  CClassLfeg* lfeg = nullptr;
  CClassUccf* uccf = nullptr;
  UINT a = 0, b = 0, col = 0, beam = 0;
};

TEST_F(MembAttrTables, AMembersLoadsAreItsAttributeListColumnLoadsFirst) {
  EXPECT_EQ(Attrs(col), "") << "no loads";
  EXPECT_EQ(Attrs(4711), "none") << "no member";
  ASSERT_TRUE(lnld->TR_Add(Load<T_LNLD_D>(col, 1, 3, 10)));  // key 1
  ASSERT_TRUE(cmld->TR_Add(Load<T_CMLD_D>(col, 2, 1, 5)));   // key 1
  ASSERT_TRUE(cmld->TR_Add(Load<T_CMLD_D>(beam, 1, 1, 5)));  // key 2
  ASSERT_TRUE(cmld->TR_Add(Load<T_CMLD_D>(col, 1, 1, 7)));   // key 3
  const std::string c = std::to_string(CClassCmld::UR_CMLD_CMD), l = std::to_string(CClassLnld::UR_LNLD_CMD);
  // LNLD key 1 was added first, yet CMLD keys 1 and 3 come before it, so the list is ordered by
  // table and then by key, not by time of adding.
  EXPECT_EQ(Attrs(col), c + ":1 " + c + ":3 " + l + ":1 ");
  EXPECT_EQ(Attrs(beam), c + ":2 ");
  // A load moved to another member leaves the first one's list.
  T_CMLD_D r;
  ASSERT_TRUE(cmld->Get(3, r));
  r.memb = beam;
  // Moving CMLD key 3 to the beam takes c:3 out of the column's list and puts it after the beam's
  // c:2.
  ASSERT_TRUE(cmld->TR_Modify(3, r));
  EXPECT_EQ(Attrs(col), c + ":1 " + l + ":1 ");
  EXPECT_EQ(Attrs(beam), c + ":2 " + c + ":3 ");
  // One Undo reverses only the modify, so the beam drops key 3 again.
  db->Undo();
  EXPECT_EQ(Attrs(beam), c + ":2 ") << "undo puts the index back";
}

TEST_F(MembAttrTables, RecordsNamingNoMemberAreRefused) {
  // Key 4711 holds no member, and key 0 is refused for LNLD too; the summed count below proves
  // none of the four tables was written.
  EXPECT_FALSE(cmld->TR_Add(Load<T_CMLD_D>(4711, 1, 1, 5)));
  EXPECT_FALSE(lnld->TR_Add(Load<T_LNLD_D>(0, 1, 3, 5)));
  T_PREL_D link;
  link.memb = 4711;
  EXPECT_FALSE(prel->TR_Add(link));
  T_UCCF_D f;
  f.memb = 4711;
  EXPECT_FALSE(uccf->TR_Add(f));
  EXPECT_EQ(cmld->GetCount() + lnld->GetCount() + prel->GetCount() + uccf->GetCount(), 0);
}

TEST_F(MembAttrTables, DeletingAMemberDeletesItsDataInOneUndoableStep) {
  ASSERT_TRUE(cmld->TR_Add(Load<T_CMLD_D>(col, 1, 1, 5)));
  ASSERT_TRUE(cmld->TR_Add(Load<T_CMLD_D>(beam, 1, 1, 5)));
  ASSERT_TRUE(lnld->TR_Add(Load<T_LNLD_D>(col, 1, 3, 5)));
  // Adds an LFEG record and a PREL link from the column to it; later the link goes with the member
  // while the LFEG record stays.
  ASSERT_TRUE(prel->TR_SetMembGrade(col, 0, 302));
  T_UCCF_D f;
  f.memb = col;
  f.factor = 1.1;
  ASSERT_TRUE(uccf->TR_Add(f));
  const int undo = db->GetUndoCount();
  ASSERT_TRUE(memb->TR_Del(col));
  // The column, its CMLD and LNLD loads, its PREL link and its UCCF record all go in a single undo
  // step.
  EXPECT_EQ(db->GetUndoCount(), undo + 1);
  EXPECT_EQ(cmld->GetCount(), 1) << "the beam's load stays";
  EXPECT_EQ(lnld->GetCount() + prel->GetCount() + uccf->GetCount(), 0);
  EXPECT_EQ(lfeg->GetCount(), 1) << "grade records are not the member's own";
  // That one Undo brings all of them back, so both CMLD records exist again.
  db->Undo();
  EXPECT_EQ(cmld->GetCount(), 2);
  CUIntArray keys;
  // keys is filled here and then reused as the output key list of GetListByMemb below.
  EXPECT_TRUE(prel->GetKeyListFromMembK(col, keys));
  CArray<T_UCCF_D> recs;
  CUIntArray membs;
  membs.Add(col);
  EXPECT_TRUE(uccf->GetListByMemb(membs, keys, recs));
  // The restored record's factor of 1.1 shows that undo brought back field values, not just the
  // record count.
  EXPECT_DOUBLE_EQ(recs[0].factor, 1.1);
}

TEST_F(MembAttrTables, UncertainFactorsAreListedByMember) {
  T_UCCF_D f;
  f.memb = beam;
  ASSERT_TRUE(uccf->TR_Add(f));  // key 1
  f.memb = col;
  ASSERT_TRUE(uccf->TR_Add(f));  // key 2
  ASSERT_TRUE(uccf->TR_Add(f));  // key 3
  CUIntArray membs, keys;
  CArray<T_UCCF_D> recs;
  EXPECT_FALSE(uccf->GetListByMemb(membs, keys, recs)) << "no members asked";
  membs.Add(col);
  membs.Add(beam);
  // Keys come grouped in the order the members were asked and by key within a member: col gives 2
  // and 3, then beam gives 1.
  ASSERT_TRUE(uccf->GetListByMemb(membs, keys, recs));
  ASSERT_EQ(keys.GetSize(), 3);
  EXPECT_EQ(keys[0], 2u);
  EXPECT_EQ(keys[1], 3u);
  EXPECT_EQ(keys[2], 1u);
  EXPECT_EQ(recs[2].memb, beam);
}

// The grade write: a member's first grade adds a record and a link; later ones rewrite
// that record's slot; a record another link shares is copied, not rewritten.
TEST_F(MembAttrTables, GradeWritesChangeOnlyTheMembersOwnRecord) {
  const int undo = db->GetUndoCount();
  // The column's first grade creates the LFEG record and its link together: slot 1 gets 307 and
  // slot 0 stays 0.
  ASSERT_TRUE(prel->TR_SetMembGrade(col, 1, 307));
  EXPECT_EQ(db->GetUndoCount(), undo + 1) << "record and link in one step";
  CUIntArray links;
  ASSERT_TRUE(prel->GetKeyListFromMembK(col, links));
  ASSERT_EQ(links.GetSize(), 1);
  T_PREL_D link;
  ASSERT_TRUE(prel->Get(links[0], link));
  T_LFEG_D g;
  ASSERT_TRUE(lfeg->Get(link.lfeg, g));
  EXPECT_EQ(g.code[0], 0);
  EXPECT_EQ(g.code[1], 307);
  // A second write, to slot 0, rewrites the same LFEG record, so the count stays 1 and slot 1
  // keeps 307.
  ASSERT_TRUE(prel->TR_SetMembGrade(col, 0, 303));
  EXPECT_EQ(lfeg->GetCount(), 1);
  ASSERT_TRUE(lfeg->Get(link.lfeg, g));
  EXPECT_EQ(g.code[0], 303);
  EXPECT_EQ(g.code[1], 307) << "the other slot kept";
  // The beam shares the column's record: writing the beam's grade leaves the column's.
  T_PREL_D shared;
  shared.memb = beam;
  shared.lfeg = link.lfeg;
  // A second link, from the beam to the column's LFEG record, makes that record shared.
  ASSERT_TRUE(prel->TR_Add(shared));
  // Writing the beam's slot 0 leaves the shared record at 303. The beam's link is pointed at a
  // copy holding 301 in slot 0 and the copied 307 in slot 1, so PREL still holds two links.
  ASSERT_TRUE(prel->TR_SetMembGrade(beam, 0, 301));
  ASSERT_TRUE(lfeg->Get(link.lfeg, g));
  EXPECT_EQ(g.code[0], 303);
  ASSERT_TRUE(prel->GetKeyListFromMembK(beam, links));
  ASSERT_TRUE(prel->Get(links[0], shared));
  ASSERT_NE(shared.lfeg, link.lfeg);
  ASSERT_TRUE(lfeg->Get(shared.lfeg, g));
  EXPECT_EQ(g.code[0], 301);
  EXPECT_EQ(g.code[1], 307) << "copied from the shared record";
  EXPECT_EQ(prel->GetCount(), 2) << "the beam's link was moved, not doubled";
  // Refusals write nothing.
  const int before = db->GetUndoCount();
  // Key 4711 holds no member. Slots 3 and -1 are refused, while slot 2 is accepted in the dump
  // test.
  EXPECT_FALSE(prel->TR_SetMembGrade(4711, 0, 301));
  EXPECT_FALSE(prel->TR_SetMembGrade(col, 3, 301));
  EXPECT_FALSE(prel->TR_SetMembGrade(col, -1, 301));
  EXPECT_EQ(db->GetUndoCount(), before);
}

TEST_F(MembAttrTables, DumpsNameTheFieldsAsTheScenariosDo) {
  T_CMLD_D l = Load<T_CMLD_D>(col, 1, 3, 10);
  ASSERT_TRUE(cmld->TR_Add(l));
  EXPECT_EQ(Dump("CMLD"),
            "table CMLD 1\n1 memb=" + std::to_string(col) +
                " loadCase=1 loadType=3 p[0]=0 p[1]=1 p[2]=0 p[3]=0 v[0]=10 v[1]=10 v[2]=0 v[3]=0\n");
  // LFEG and PREL are still empty at this point, so this first grade write makes LFEG key 1 and
  // PREL key 1, which links to it.
  ASSERT_TRUE(prel->TR_SetMembGrade(col, 2, 308));
  EXPECT_EQ(Dump("LFEG"), "table LFEG 1\n1 code[0]=0 code[1]=0 code[2]=308\n");
  EXPECT_EQ(Dump("PREL"), "table PREL 1\n1 memb=" + std::to_string(col) + " lfeg=1\n");
  auto* ldct = db->Table<CClassLdct>();
  auto* spch = db->Table<CClassSpch>();
  T_LDCT_D c;
  c.flag = 1;
  ASSERT_TRUE(ldct->TR_Add(c));
  T_SPCH_D s;
  s.frameGrade = 302;
  s.wallGrade = 301;
  ASSERT_TRUE(spch->TR_Add(s));
  // wind and seismic print 1 although only flag was set in this record.
  EXPECT_EQ(Dump("LDCT"), "table LDCT 1\n1 flag=1 wind=1 seismic=1\n");
  EXPECT_EQ(Dump("SPCH"), "table SPCH 1\n1 frameGrade=302 wallGrade=301\n");
  // A table with no records dumps only its header, with count 0.
  EXPECT_EQ(Dump("SSCH"), "table SSCH 0\n");
  T_UCCF_D f;
  f.memb = col;
  f.factor = 1.2;
  ASSERT_TRUE(uccf->TR_Add(f));
  EXPECT_EQ(Dump("UCCF"), "table UCCF 1\n1 memb=" + std::to_string(col) + " factor=1.2\n");
}

}  // namespace
