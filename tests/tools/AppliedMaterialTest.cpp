// The material a member is made of, for each member kind and each way a story gives its
// materials, and what every window that shows it says: the attribute window's material row,
// the query window's material line, the analysis model's element and the list of materials
// in use. A member whose applied material is none shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "afx/CUserDriver.h"
#include "db/CClassMatl.h"
#include "db/CClassSect.h"
#include "db/CMDBCtrl.h"
#include "db/CPostModel.h"
#include "db/T_PMEMB_D.h"
#include "db/CClassPMemb.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/CCmdQueryDlg.h"
#include "tools/CToolsPrePage.h"
#include "ui/GMsg.h"
#include "view/CViewEventController.h"

namespace {

// The sample's materials: 1 C30, 2 C35, 3 C40, 4 Q235, 5 Q355, 6 C40/Q355 (SRC).
const char* const kNames[] = {"", "C30", "C35", "C40", "Q235", "Q355", "C40/Q355"};
constexpr UINT SRC_SECT = 10;

// How the story gives its members their materials. Its keys by kind are always: column C40,
// beam C35, wall C40, secondary beam C30, brace C35, slab C30, steel Q235, SRC column
// C40/Q355, SRC beam none.
struct StorySetting {
  const char* name;
  int singleMatl;
  UINT allMatlKey;
};
const StorySetting kSettings[] = {
    {"one material for all, none named: by kind", 1, 0},
    {"one material for all: C35", 1, 2},
    {"variable, an all key left over: by kind", 0, 2},
};

// A member and the material it is made of when its story gives by kind.
struct MemberCase {
  const char* name;
  int type;
  UINT sect, thik, own;
  UINT byKind;
};
const MemberCase kMembers[] = {
    {"concrete column", MembType::Column, 1, 0, 0, 3},
    {"concrete beam", MembType::Beam, 2, 0, 0, 2},
    {"wall", MembType::Wall, 0, 1, 0, 3},
    {"secondary beam", MembType::SecondaryBeam, 2, 0, 0, 1},
    {"concrete brace", MembType::Brace, 1, 0, 0, 2},
    {"slab", MembType::Slab, 0, 1, 0, 1},
    {"steel column", MembType::Column, 3, 0, 0, 4},
    {"steel beam", MembType::Beam, 3, 0, 0, 4},
    {"SRC column", MembType::Column, SRC_SECT, 0, 0, 6},
    {"SRC beam: the story names none", MembType::Beam, SRC_SECT, 0, 0, 0},
    {"steel column of its own Q355", MembType::Column, 3, 0, 5, 5},
};

class AppliedMaterialTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    T_SECT_D src;
    ASSERT_TRUE(Table<CClassSect>()->Get(1, src));
    src.strName = "SRC500", src.iType = SECT_TYPE_SRC, src.iMatlType = SECT_MATL_SRC;
    ASSERT_TRUE(Table<CClassSect>()->TR_Add(SRC_SECT, src));
    const UINT a = AddPoint(0, 0), b = AddPoint(6, 0), c = AddPoint(6, 5), d = AddPoint(0, 5);
    for (const MemberCase& m : kMembers) {
      const bool area = m.type == MembType::Slab;
      keys.push_back(AddMember(m.type, area ? std::vector<UINT>{a, b, c, d} : std::vector<UINT>{a, b}, m.sect,
                               m.own, m.thik));
    }
  }
  void SetStory(const StorySetting& s) {
    auto* stor = Table<CClassStor>();
    T_STOR_D st;
    ASSERT_TRUE(stor->Get(STORY, st));
    st.singleMatl = s.singleMatl, st.allMatlKey = s.allMatlKey;
    st.colmMatlKey = 3, st.beamMatlKey = 2, st.wallMatlKey = 3, st.subBeamMatlKey = 1, st.braceMatlKey = 2;
    st.slabMatlKey = 1, st.steelMatlKey = 4, st.srcColmMatlKey = 6, st.srcBeamMatlKey = 0;
    ASSERT_TRUE(stor->TR_Modify(STORY, st));
  }
  // The story's single material is a concrete one: it never applies to a steel or SRC
  // member, which takes its kind's material.
  static UINT Expected(const StorySetting& s, const MemberCase& m) {
    if (m.own) return m.own;
    const bool concrete = m.sect != 3 && m.sect != SRC_SECT;
    return concrete && s.singleMatl == 1 && s.allMatlKey ? s.allMatlKey : m.byKind;
  }
  // The material line of the query window's member text.
  std::string QueryLine(CCmdQueryDlg& q, UINT key) {
    CUserDriver user(&q);
    user.SelectTab(IDC_QUERY_TAB, 1);
    user.Type(IDC_QUERY_NUMBER, std::to_string(Table<CClassMemb>()->GetMembNoByKey(key)).c_str());
    user.Key(IDC_QUERY_NUMBER, VK_RETURN);
    CString text;
    q.GetDlgItemText(IDC_QUERY_RESULT, text);
    const std::string prefix = GMakeMsg("IDS_CMD_QUERY_MATERIAL_ID_d_s", 0, "").c_str();
    const std::string head = prefix.substr(0, prefix.find('0'));
    for (size_t pos = 0; pos < text.str().size();) {
      size_t end = text.str().find("\r\n", pos);
      std::string line = text.str().substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      if (line.rfind(head, 0) == 0) return line;
      if (end == std::string::npos) break;
      pos = end + 2;
    }
    return "<no material line>";
  }

  std::vector<UINT> keys;
};

TEST_F(AppliedMaterialTest, EveryWindowShowsTheMaterialTheMemberIsMadeOf) {
  CCmdQueryDlg* query = new CCmdQueryDlg(nullptr);
  ASSERT_TRUE(query->Create(IDD_CMD_QUERY, nullptr));
  int mode = CMD_TOOL_BY_MENU;
  ASSERT_EQ(ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode), 1);
  for (const StorySetting& s : kSettings) {
    SetStory(s);
    ASSERT_TRUE(CPostModel::Build(*doc));
    auto* elems = doc->GetMDBCtrl()->GetDBPost()->Table<CClassPMemb>();
    std::vector<UINT> used;
    for (size_t i = 0; i < std::size(kMembers); ++i) {
      const MemberCase& m = kMembers[i];
      SCOPED_TRACE(std::string(s.name) + ", " + m.name);
      const UINT want = Expected(s, m);
      if (want) used.push_back(want);

      UINT matl = 99;
      int flag = -1;
      EXPECT_EQ(Table<CClassMemb>()->GetAppliedMatlKey(keys[i], matl, flag), want != 0);
      EXPECT_EQ(matl, want);
      EXPECT_EQ(flag, m.own ? 1 : want ? 2 : 0);

      app->GetViewEvents().SetSnappedObject(CViewEventController::SNAP_MEMB, keys[i]);
      CToolsDlg::GetMySelf()->SetSnappedPtData();
      CPropList& list = CToolsDlg::GetMySelf()->GetPrePage()->GetPropList();
      EXPECT_EQ(ValueOf(RowIn(list, "IDS_CMD_ATTR_MEMB_MATERIAL")), kNames[want]) << "the attribute window";

      const std::string name = want ? std::string(kNames[want]) : app->LoadStr("IDS_WG_CMD__UNDEFINED");
      EXPECT_EQ(QueryLine(*query, keys[i]), GMakeMsg("IDS_CMD_QUERY_MATERIAL_ID_d_s", (int)want, name.c_str()).str())
          << "the query window";

      T_PMEMB_D e;
      ASSERT_TRUE(elems && elems->Get(keys[i], e));
      EXPECT_EQ(e.matlKey, want) << "the analysis model";
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    CUIntArray inUse;
    Table<CClassMatl>()->GetUsedKeyList(inUse);
    EXPECT_EQ(inUse.vec(), used) << s.name << ": the materials in use";
  }
  query->DestroyWindow();
}

// The list of materials in use follows each change by the groups of members it changed: after
// every step it is what a walk of the members (their applied materials) finds, through
// sections and own materials written, members added, moved and deleted, the story's
// materials and a section's kind changed, undo and redo.
TEST_F(AppliedMaterialTest, TheMaterialsInUseFollowEachChangeAsAWalkOfTheMembersFinds) {
  SetStory(kSettings[0]);
  auto* memb = Table<CClassMemb>();
  auto* matl = Table<CClassMatl>();
  const auto walked = [&] {
    std::vector<UINT> used;
    memb->ForEachRecord([&](UINT k, const T_MEMB_D&) {
      UINT m = 0;
      int flag = 0;
      if (memb->GetAppliedMatlKey(k, m, flag) && m) used.push_back(m);
    });
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
  };
  const auto write = [&](size_t i, const std::function<void(T_MEMB_D&)>& f) {
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(keys[i], m));
    f(m);
    ASSERT_TRUE(memb->TR_Modify(keys[i], m));
  };
  UINT added = 0;
  const struct {
    const char* change;
    std::function<void()> make;
  } kSteps[] = {
      {"the steel beam given a concrete section", [&] { write(7, [](T_MEMB_D& m) { m.sectKey = 2; }); }},
      {"the steel column too (no steel member left)", [&] { write(6, [](T_MEMB_D& m) { m.sectKey = 1; }); }},
      {"the own material taken from the column of Q355", [&] { write(10, [](T_MEMB_D& m) { m.matlKey = 0; }); }},
      {"a beam made steel of its own Q355",
       [&] { write(1, [](T_MEMB_D& m) { m.sectKey = 3, m.matlKey = 5; }); }},
      {"a steel beam added",
       [&] {
         T_MEMB_D beside;
         ASSERT_TRUE(memb->Get(keys[1], beside));
         added = AddMember(MembType::Beam, {beside.points[0], beside.points[1]}, 3);
       }},
      {"the SRC column deleted", [&] { ASSERT_TRUE(memb->TR_Del(keys[8])); }},
      {"undone", [&] { ASSERT_TRUE(doc->Undo()); }},
      {"the added beam deleted", [&] { ASSERT_TRUE(memb->TR_Del(added)); }},
      {"undone again", [&] { ASSERT_TRUE(doc->Undo()); }},
      {"and redone", [&] { ASSERT_TRUE(doc->Redo()); }},
      {"the story made of C35 throughout", [&] { SetStory(kSettings[1]); }},
      {"a member written after the story", [&] { write(0, [](T_MEMB_D& m) { m.sectKey = 3; }); }},
      {"the SRC section made steel",
       [&] {
         T_SECT_D sect;
         ASSERT_TRUE(Table<CClassSect>()->Get(SRC_SECT, sect));
         sect.iMatlType = SECT_MATL_STEEL;
         ASSERT_TRUE(Table<CClassSect>()->TR_Modify(SRC_SECT, SRC_SECT, sect));
       }},
      {"the story by kind again", [&] { SetStory(kSettings[0]); }},
  };
  CUIntArray inUse;
  matl->GetUsedKeyList(inUse);
  ASSERT_EQ(inUse.vec(), walked());
  for (const auto& step : kSteps) {
    step.make();
    matl->GetUsedKeyList(inUse);
    EXPECT_EQ(inUse.vec(), walked()) << step.change;
  }
}

}  // namespace
