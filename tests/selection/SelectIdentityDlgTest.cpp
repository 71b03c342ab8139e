// The select-by-identity window on the small frame: typed lists and their compact text,
// the analysis-model rows, the buttons with a kind cleared, the lists, the picks and the
// refills.
#include <gtest/gtest.h>

#include "afx/AfxMessageBox.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassSect.h"
#include "res/resource.h"
#include "selection/CCMSelectIdentityDlg.h"
#include "ui/GMsg.h"
#include "IdentityDlgFixture.h"

namespace {

class SelectIdentityDlg
    : public IdentityDlgFixture<CCMSelectIdentityDlg, IDD_CMD_SELECT_IDENTITY, IDC_SELID_LIST> {
 protected:
  std::string Items() {
    std::string s;
    for (int i = 0; i < List().GetCount(); ++i) {
      CString t;
      List().GetText(i, t);
      s += (s.empty() ? "" : "|") + std::string(t.c_str());
    }
    return s;
  }
  void ChooseCategory(int index) { ASSERT_TRUE(user.ChooseIndex(IDC_SELID_CATEGORY, index)); }
  void SelectItems(std::vector<int> rows) { ASSERT_TRUE(user.SelectRows(IDC_SELID_LIST, rows)); }
};

TEST_F(SelectIdentityDlg, TypedListsSelectExactlyThatKindAndShowWhatGotSelected) {
  Open();
  Vc()->Select(nullptr, none, Keys({2}), none, none, 0, 0, 1);
  EXPECT_EQ(Text(IDC_SELID_MEMB_NO), "2");
  struct Case { UINT edit; const char* typed; CViewCtrl::Kind kind; const char* sel; const char* shown; } cases[] = {
      {IDC_SELID_PONT_NO, "5 1 99", CViewCtrl::PONT, "1,5", "1 5"},
      {IDC_SELID_PONT_NO, "2to4", CViewCtrl::PONT, "2,3,4", "2to4"},
      {IDC_SELID_PONT_NO, "", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_PONT_NO, "abc", CViewCtrl::PONT, "-", ""},
      // A text that names no number of a point applies an empty list, without a word.
      {IDC_SELID_PONT_NO, "2", CViewCtrl::PONT, "2", "2"},
      {IDC_SELID_PONT_NO, "-3", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_PONT_NO, "2", CViewCtrl::PONT, "2", "2"},
      {IDC_SELID_PONT_NO, "2.5", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_PONT_NO, "1e400", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_PONT_NO, "4294967297", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_PONT_NO, "3to1", CViewCtrl::PONT, "1,2,3", "1to3"},
      // Over an empty selection the hint leaves no current list, yet the edit is rewritten.
      {IDC_SELID_PONT_NO, "99", CViewCtrl::PONT, "-", ""},
      {IDC_SELID_MEMB_NO, "1to4000000000", CViewCtrl::MEMB, "1,2,3,4,5,6", "1to5 60"},
      {IDC_SELID_MEMB_NO, "60", CViewCtrl::MEMB, "6", "60"},
  };
  AfxClearMessageLog();
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Type(c.edit, c.typed)) << c.typed;
    EXPECT_EQ(Sel(c.kind), c.sel) << c.typed;
    EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
  }
  EXPECT_EQ(AfxGetMessageCount(), 0) << "the window tells nothing";
  EXPECT_EQ(Sel(CViewCtrl::PONT), "-") << "the members' list left the points alone";

  // Return posts the kill-focus; the list applies at the next pump.
  dlg->GetDlgItem(IDC_SELID_PONT_NO)->SetWindowText("3");
  ASSERT_TRUE(user.Key(IDC_SELID_PONT_NO, VK_RETURN));
  AfxPumpMessages();
  EXPECT_EQ(Sel(CViewCtrl::PONT), "3");
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "6");

  // A cleared kind disables its edit and keeps its text.
  ASSERT_TRUE(user.Check(IDC_SELID_CHK_PONT, 0));
  EXPECT_FALSE(dlg->GetDlgItem(IDC_SELID_PONT_NO)->IsWindowEnabled());
  EXPECT_EQ(Text(IDC_SELID_PONT_NO), "3");
}

TEST_F(SelectIdentityDlg, TypedNumbersFindTheirMembersWhenNumbersDoNotRunWithKeys) {
  // Member 2 renumbered 80: the numbers no longer ascend with the keys (1 80 3 4 5 60).
  auto* memb = Table<CClassMemb>();
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(2, m));
  m.number = 80;
  ASSERT_TRUE(memb->TR_Modify(2, m));
  Open();
  struct Case { const char* typed; const char* sel; const char* shown; } cases[] = {
      {"3to80", "2,3,4,5,6", "3to5 60 80"},
      {"80 1", "1,2", "1 80"},
      {"2", "-", ""},  // number 2 is gone with the renumbering
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Type(IDC_SELID_MEMB_NO, c.typed)) << c.typed;
    EXPECT_EQ(Sel(CViewCtrl::MEMB), c.sel) << c.typed;
    EXPECT_EQ(Text(IDC_SELID_MEMB_NO), c.shown) << c.typed;
  }
}

TEST_F(SelectIdentityDlg, AnalysisRowsTakeThePlaceOfTheBuildingRows) {
  Open();
  EXPECT_EQ(Rect(IDC_SELID_NODE_NO).top, Rect(IDC_SELID_PONT_NO).top);
  EXPECT_EQ(Rect(IDC_SELID_ELEM_NO).top, Rect(IDC_SELID_MEMB_NO).top);
  CRect self;
  dlg->GetWindowRect(&self);
  EXPECT_EQ(self.bottom, Rect(IDC_SELID_CLOSE).bottom + 15);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_SELID_NODE_NO)->IsWindowVisible());

  Vc()->Select(nullptr, Keys({4}), none, none, none, 0, 0, 1);
  doc->SetPostMode(TRUE);
  Vc(Post())->Select(nullptr, none, none, Keys({7}), none, 0, 0, 1);
  doc->UpdateAllViews(nullptr, 8);
  EXPECT_EQ(dlg->GetMode(), 1);
  EXPECT_TRUE(dlg->GetDlgItem(IDC_SELID_NODE_NO)->IsWindowVisible());
  EXPECT_FALSE(dlg->GetDlgItem(IDC_SELID_PONT_NO)->IsWindowVisible());
  EXPECT_EQ(Text(IDC_SELID_NODE_NO), "7");
  ASSERT_TRUE(user.Type(IDC_SELID_ELEM_NO, "5 6 60"));
  EXPECT_EQ(Sel(CViewCtrl::PMEMB, Post()), "5,6");
  EXPECT_EQ(Text(IDC_SELID_ELEM_NO), "5 6");
  EXPECT_EQ(Sel(CViewCtrl::PONT), "4") << "the building model's selection is not touched";
  // A selection hint of the building model changes nothing in mode 1.
  Vc()->Select(nullptr, Keys({1}), none, none, none, 0, 0, 1);
  EXPECT_EQ(Text(IDC_SELID_NODE_NO), "7");
}

TEST_F(SelectIdentityDlg, ButtonsLeaveAClearedKindAlone) {
  Open();
  Vc()->Select(nullptr, Keys({1}), Keys({2}), none, none, 0, 0, 1);
  ASSERT_TRUE(user.Check(IDC_SELID_CHK_PONT, 0));
  struct Step {
    UINT button;
    int category;  // -1: as it is
    std::vector<int> items;
    const char* members;
  } steps[] = {
      {IDC_SELID_ADD, 1, {2}, "2,3"},             // material 3 (items: 1, 2, 3, 4)
      {IDC_SELID_REPLACE, 2, {0}, "1,3"},         // section 1
      {IDC_SELID_INTERSECT, 0, {2}, "1"},         // type 201
      {IDC_SELID_INVERSE, -1, {}, "2,3,4,5,6"},
      {IDC_SELID_NONE, -1, {}, "-"},
      {IDC_SELID_ALL, -1, {}, "1,2,3,4,5,6"},
      {IDC_SELID_DELETE, 5, {1}, "1,2,3,4,5"},    // group G3
      {IDC_SELID_PREVIOUS, -1, {}, "1,2,3,4,5,6"},
      {IDC_SELID_PREVIOUS, -1, {}, "1,2,3,4,5"},
  };
  for (const Step& s : steps) {
    if (s.category >= 0) ChooseCategory(s.category);
    if (!s.items.empty()) SelectItems(s.items);
    ASSERT_TRUE(user.Click(s.button)) << s.button;
    EXPECT_EQ(Sel(CViewCtrl::MEMB), s.members) << s.button;
    EXPECT_EQ(Sel(CViewCtrl::PONT), "1") << s.button;
  }
  // With the points checked the query's points come too; no item selected does nothing.
  ASSERT_TRUE(user.Check(IDC_SELID_CHK_PONT, 1));
  ChooseCategory(4);  // stories
  ASSERT_TRUE(user.Click(IDC_SELID_ADD));
  EXPECT_EQ(Sel(CViewCtrl::PONT), "1");
  SelectItems({3});  // story 9 (items from key 12 down)
  ASSERT_TRUE(user.Click(IDC_SELID_REPLACE));
  EXPECT_EQ(Sel(CViewCtrl::PONT), "7,8");
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "6");
  EXPECT_EQ(Text(IDC_SELID_PONT_NO), "7 8");
}

TEST_F(SelectIdentityDlg, ListsShowKeysNamesTowersAndGroupsWithObjects) {
  Open();
  EXPECT_EQ(List().GetCount(), 10) << "member types first";
  ChooseCategory(1);
  EXPECT_EQ(Items(), "1    : C30|2    : C35|3    : C40|4    : Q235");
  ChooseCategory(4);
  EXPECT_EQ(List().GetCount(), 12);
  CString first;
  List().GetText(0, first);
  EXPECT_STREQ(first, "Tower2 : RF");
  ChooseCategory(5);
  EXPECT_EQ(Items(), "G1|G3");
  EXPECT_FALSE(dlg->GetDlgItem(IDC_SELID_MULTI_PICK)->IsWindowVisible());
  for (UINT id : {IDC_SELID_PICK_TYPE, IDC_SELID_PICK_MATL, IDC_SELID_PICK_SECT, IDC_SELID_PICK_THIK})
    EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowVisible()) << id;

  doc->SetPostMode(TRUE);
  doc->UpdateAllViews(nullptr, 8);
  ChooseCategory(5);
  EXPECT_EQ(List().GetCount(), 0) << "no groups in the analysis model";
  ChooseCategory(0);
  EXPECT_EQ(List().GetItemData(3), 209u);
}

TEST_F(SelectIdentityDlg, PicksSelectListItemsByTheirEdits) {
  Open();
  struct Case { const char* typed; int multi; const char* selected; } cases[] = {
      {"0", 0, "-"}, {"11", 0, "-"}, {"3", 0, "201"}, {"1", 1, "101,201"}, {"x", 0, "-"},
  };
  AfxClearMessageLog();
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Check(IDC_SELID_MULTI_PICK, c.multi));
    dlg->GetDlgItem(IDC_SELID_PICK_TYPE)->SetWindowText(c.typed);
    ASSERT_TRUE(user.Key(IDC_SELID_PICK_TYPE, VK_RETURN));
    EXPECT_EQ(Selected(), c.selected) << c.typed;
  }
  // A number that names no item selects nothing and says so (0, 11); a text that is no
  // number is no pick.
  EXPECT_EQ(AfxGetMessageCount(), 2) << "a pick that finds nothing says so";
  EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_IDENTITY_PICK_NOT_LISTED_u", 11u).str());
  ChooseCategory(2);  // sections: the section edit is shown at the type edit's place
  EXPECT_EQ(Rect(IDC_SELID_PICK_SECT), Rect(IDC_SELID_PICK_TYPE));
  ASSERT_TRUE(user.Check(IDC_SELID_MULTI_PICK, 0));
  dlg->GetDlgItem(IDC_SELID_PICK_SECT)->SetWindowText("2");
  ASSERT_TRUE(user.Key(IDC_SELID_PICK_SECT, VK_RETURN));
  EXPECT_EQ(Selected(), "2");
  ASSERT_TRUE(user.Click(IDC_SELID_ADD));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "2");
  EXPECT_EQ(Sel(CViewCtrl::PONT), "2,3");
}

TEST_F(SelectIdentityDlg, AMaterialAddedElsewhereRefillsTheListATowerRenamedDoesNot) {
  Open();
  ChooseCategory(1);
  SelectItems({0});
  T_MATL_D m;
  ASSERT_TRUE(Table<CClassMatl>()->Get(1, m));
  m.key = 0;
  m.name = "C50";
  ASSERT_TRUE(Table<CClassMatl>()->TR_Add(m));
  EXPECT_EQ(List().GetCount(), 4) << "an unused material is not listed";
  EXPECT_EQ(Selected(), "1") << "the refill keeps the choice by the items' data";

  ChooseCategory(4);
  SelectItems({0});
  T_MDUL_D t;
  ASSERT_TRUE(Table<CClassMdul>()->Get(2, t));
  t.name = "East";
  ASSERT_TRUE(Table<CClassMdul>()->TR_Modify(2u, t));
  EXPECT_EQ(Selected(), "12");
  CString first;
  List().GetText(0, first);
  EXPECT_STREQ(first, "Tower2 : RF");
}

// The sections, thicknesses and materials listed are those the members use: a member's
// change of them refills the list, and so does its undo.
TEST_F(SelectIdentityDlg, UsedListsFollowWhatTheMembersUse) {
  Open();
  ChooseCategory(2);
  EXPECT_EQ(List().GetCount(), 3);
  SetSection(6, 1, 1);
  EXPECT_EQ(List().GetCount(), 2) << "section 3 no longer used";
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(List().GetCount(), 3);
  ChooseCategory(1);
  EXPECT_EQ(List().GetCount(), 4);
  SetSection(6, 1, 1);  // a concrete section and material in place of the steel ones
  EXPECT_EQ(List().GetCount(), 3) << "material 4 no longer used";
}

// The chosen items stay through a view change and a refill of the list (by their data); a
// chosen item that is gone is told by the next button that queries the list, which does
// nothing then, and the next press acts on what is still chosen.
TEST_F(SelectIdentityDlg, ChosenItemsStayThroughARefillAndOneGoneIsTold) {
  Open();
  ChooseCategory(2);  // sections
  SelectItems({0, 1});
  ASSERT_EQ(Selected(), "1,2");
  doc->UpdateAllViews(nullptr, 7);
  EXPECT_EQ(Selected(), "1,2") << "a view change keeps the category and the choice";
  SetSection(2, 1);
  ASSERT_TRUE(Table<CClassSect>()->TR_Del(2u));  // section 2, used no more, is deleted elsewhere
  EXPECT_EQ(Selected(), "1");
  AfxClearMessageLog();
  ASSERT_TRUE(user.Click(IDC_SELID_ADD));
  EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_CHOSEN_ITEMS_GONE_s", "2    : C300x600").str());
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "-") << "the press that tells does nothing";
  ASSERT_TRUE(user.Click(IDC_SELID_ADD));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "1,2,3");
  EXPECT_EQ(AfxGetMessageCount(), 1);
}

TEST_F(SelectIdentityDlg, DeletedMembersLeaveTheEditAndCloseEndsTheWindow) {
  const int listeners = db->GetListenerCount();
  const int postListeners = Post()->GetListenerCount();
  Open();
  ASSERT_TRUE(user.Type(IDC_SELID_MEMB_NO, "1to3"));
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2u));
  EXPECT_EQ(Text(IDC_SELID_MEMB_NO), "1 3");
  ASSERT_TRUE(user.Click(IDC_SELID_CLOSE));
  EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_SELECT_IDENTITY), nullptr);
  EXPECT_EQ(db->GetListenerCount(), listeners);
  EXPECT_EQ(Post()->GetListenerCount(), postListeners);
}

}  // namespace
