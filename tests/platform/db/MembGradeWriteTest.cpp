// The attribute control's grade change: the member's own grade record takes the code in
// the slot its kind reads, as one undoable step followed by the seismic-grade notice.
#include <gtest/gtest.h>

#include <vector>
#include "afx/CWnd.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassPrel.h"
#include "db/CMembDataCtrl.h"
#include "DbFixture.h"
#include "MembNoticeWnd.h"
#include "db/MembType.h"

namespace {

// Each case runs on the sample model plus two points on story 3 and three members between them;
// wnd gathers every notice that ctrl sends.
class MembGradeWrite : public DbTest {
 public:
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    memb = db->Table<CClassMemb>();
    prel = db->Table<CClassPrel>();
    lfeg = db->Table<CClassLfeg>();
    auto* pont = db->Table<CClassPont>();
    T_PONT_D p;
    p.storyKey = 3;
    // GetNewKey is read before each TR_Add, so a and b are the keys the two adds take. The second
    // point keeps story 3 and differs only by x = 6.
    UINT a = pont->GetNewKey();
    ASSERT_TRUE(pont->TR_Add(p));
    p.x = 6;
    UINT b = pont->GetNewKey();
    ASSERT_TRUE(pont->TR_Add(p));
    // Sample sections: 1 concrete, 3 steel.
    concrete = Member(MembType::Column, a, b, 1);
    steel = Member(MembType::Column, a, b, 3);
    // The wall shares section 3 with steel, yet its code lands in the first slot, so the slot
    // follows the member's kind and not only its section.
    wall = Member(MembType::Wall, a, b, 3);
    ASSERT_TRUE(wnd.Attach(ctrl));
  }
  // Returns the key the add takes, or 0 when TR_Add refuses the record.
  UINT Member(int type, UINT a, UINT b, UINT sect) {
    T_MEMB_D m;
    m.type = type, m.storyKey = 3, m.sectKey = sect;
    m.points.Add(a);
    m.points.Add(b);
    UINT key = memb->GetNewKey();
    return memb->TR_Add(m) ? key : 0;
  }
  // The member's grade codes, "-" without a grade record.
  std::string Codes(UINT m) {
    CUIntArray links;
    T_PREL_D link;
    T_LFEG_D g;
    // The chain stops at the first lookup that fails. With several links, the last one listed
    // decides the codes.
    if (!prel->GetKeyListFromMembK(m, links) || !prel->Get(links[links.GetSize() - 1], link) || !lfeg->Get(link.lfeg, g))
      return "-";
    return std::to_string(g.code[0]) + "," + std::to_string(g.code[1]) + "," + std::to_string(g.code[2]);
  }
  CClassMemb* memb = nullptr;
  CClassPrel* prel = nullptr;
  CClassLfeg* lfeg = nullptr;
  MembNoticeWnd wnd;
  CMembDataCtrl ctrl;
  UINT concrete = 0, steel = 0, wall = 0;
};

TEST_F(MembGradeWrite, TheCodeGoesToTheSlotTheMembersKindReads) {
  const struct {
    UINT* memb;
    int cls;
    int code;
    const char* codes;
  } cases[] = {
      {&concrete, CMembDataCtrl::OBJ_COLUMN, 302, "302,0,0"},
      {&steel, CMembDataCtrl::OBJ_COLUMN, 307, "0,307,0"},
      {&wall, CMembDataCtrl::OBJ_WALL, 301, "301,0,0"},
      {&concrete, CMembDataCtrl::OBJ_COLUMN, 0, "0,0,0"},
  };
  // All cases share one model. The last case writes 0 over concrete's 302 and reads "0,0,0" rather
  // than "-", so the grade record stays in place.
  for (const auto& c : cases) {
    ctrl.m_nObjClass = c.cls, ctrl.m_nObjKey = *c.memb;
    wnd.codes.clear();
    // The notices are cleared and the undo count is read for each case, so every call is checked
    // for exactly one undo step and one notice.
    const int undo = db->GetUndoCount();
    EXPECT_TRUE(ctrl.ModifyMembLVL(c.code)) << c.codes;
    EXPECT_EQ(Codes(*c.memb), c.codes);
    EXPECT_EQ(db->GetUndoCount(), undo + 1) << c.codes;
    EXPECT_EQ(wnd.codes, std::vector<int>{214}) << c.codes;
  }
}

TEST_F(MembGradeWrite, ACodeThatIsNoGradeWritesAndTellsNothing) {
  ctrl.m_nObjClass = CMembDataCtrl::OBJ_COLUMN, ctrl.m_nObjKey = concrete;
  const int undo = db->GetUndoCount();
  // Neither these refused codes nor key 4711, which names no member, leaves an undo step, a notice
  // or a grade record, so concrete still reads "-".
  for (int code : {305, 1, -1, 310}) EXPECT_FALSE(ctrl.ModifyMembLVL(code)) << code;
  ctrl.m_nObjKey = 4711;
  EXPECT_FALSE(ctrl.ModifyMembLVL(301)) << "no member";
  EXPECT_EQ(db->GetUndoCount(), undo);
  EXPECT_TRUE(wnd.codes.empty());
  EXPECT_EQ(Codes(concrete), "-");
}

}  // namespace
