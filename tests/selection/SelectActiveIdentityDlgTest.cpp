// The select-and-activate window on the small frame: main attributes and sub lists per
// model, with two towers and with one; the six operations with the story scope, include
// points, Add and Intersect; the message for a missing sub item; the refills; Close.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/CClassGrup.h"
#include "db/CClassMatl.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "frame/ICmdDialog.h"
#include "ui/GMsg.h"
#include "res/resource.h"
#include "selection/CSelectActiveIdentityDlg.h"
#include "ui/CDlgModelessMgr.h"
#include "ui/CMsgDll.h"
#include "ActiveFixture.h"

namespace {

class SelectActiveDlg : public ActiveFixture {
 protected:
  void Open() {
    // The document is assigned before Create, and the first checks after Open read the filled main
    // and sub lists without any further setup.
    dlg = new CSelectActiveIdentityDlg(nullptr);
    dlg->m_pDBDoc = doc.get();
    ASSERT_TRUE(dlg->Create(IDD_CMD_SELECT_ACTIVE_IDENTITY, IDD_CMD_SELECT_ACTIVE_IDENTITY));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
    // The window's id is added to the fixture's dialogs list; the Close test does the same before
    // it opens the window through the factory.
    dialogs.push_back(IDD_CMD_SELECT_ACTIVE_IDENTITY);
  }
  // The main attribute of that code.
  void Main(UINT code) {
    // The row is found by its item data, not its index, so callers name a query code and do not
    // depend on the order of the main list.
    for (int i = 0; i < List(IDC_SELACT_MAIN).GetCount(); ++i)
      if (List(IDC_SELACT_MAIN).GetItemData(i) == code) {
        // In gtest a fatal assertion inside a void helper returns only from the helper. The test
        // goes on after a failed pick, with the failure recorded.
        ASSERT_TRUE(user.SelectRows(IDC_SELACT_MAIN, {i}));
        return;
      }
    FAIL() << "no main attribute " << code;
  }
  // Joins the main list's item data in list order. On the sample model it gives
  // "21,22,24,26,25,11,2,3,4", so the string also checks the order of the codes.
  std::string MainCodes() {
    std::string s;
    for (int i = 0; i < List(IDC_SELACT_MAIN).GetCount(); ++i)
      s += (i ? "," : "") + std::to_string(List(IDC_SELACT_MAIN).GetItemData(i));
    return s;
  }
  // The expected values take the form "text=data", joined by "|". For example, story 9 is written
  // "Tower2 : 3F=9".
  std::string Sub() { return Items(IDC_SELACT_SUB); }
  std::string SubData() {
    std::string s;
    for (int i = 0; i < List(IDC_SELACT_SUB).GetCount(); ++i)
      s += (i ? "," : "") + std::to_string(List(IDC_SELACT_SUB).GetItemData(i));
    return s;
  }
  // Chooses sub items by their item data, so {3, 9} means stories 3 and 9 wherever they stand in
  // the list.
  void Sel(std::initializer_list<UINT> data) { SelectData(IDC_SELACT_SUB, data); }
  void Tick(UINT id, int on) { ASSERT_TRUE(user.Check(id, on)); }
  // "points|members" selected in the building model.
  std::string Selection(DB_CDataBase* d = nullptr) {
    if (d) return SelectFixture::Sel(CViewCtrl::PNODE, d) + "|" + SelectFixture::Sel(CViewCtrl::PMEMB, d);
    return SelectFixture::Sel(CViewCtrl::PONT) + "|" + SelectFixture::Sel(CViewCtrl::MEMB);
  }

  // Set only by Open. The Close test reaches its window through the document's dialog control
  // instead.
  CSelectActiveIdentityDlg* dlg = nullptr;
};

TEST_F(SelectActiveDlg, SubListsLeaveOutWhatNothingUsesWithTwoTowersAndWithOne) {
  Open();
  EXPECT_EQ(MainCodes(), "21,22,24,26,25,11,2,3,4");
  // Story 4 (2F of tower 1) holds no point or member, so only stories 3 and 9 are listed.
  EXPECT_EQ(Sub(), "Tower1 : 1F=3|Tower2 : 3F=9") << "stories at first, empty ones left out";
  struct Case { UINT code; const char* items; } cases[] = {
      {QUERY_PLAN, "Plan1=1|Basement=2|Podium=3|Typical1=4|Roof1=5|Typical2=6|Roof2=7"},
      {QUERY_MDUL, "Tower1=1|Tower2=2"},
      {QUERY_NPLN, "Y0=1|X0=2"},
      {QUERY_GROUP, "G1=1|G3=3"},
      {QUERY_THICKNESS, "1    : 120=1|2    : 200=2"},
  };
  for (const Case& c : cases) {
    Main(c.code);
    EXPECT_EQ(Sub(), c.items) << c.code;
  }
  Main(QUERY_MEMB_TYPE);
  // The members use types 201, 201, 101, 202, 301 and 205, so the list holds five distinct types.
  EXPECT_EQ(SubData(), "101,201,202,205,301") << "types without members left out";
  Main(QUERY_MATERIAL);
  // Members 1 to 6 use materials 1, 3, 3, 1, 2 and 4. Materials 5 and 6 are used by none of them.
  EXPECT_EQ(SubData(), "1,2,3,4") << "unused materials left out";

  OneTower();
  Main(QUERY_MDUL);
  EXPECT_EQ(Sub(), "=1");
  Main(QUERY_STOR);
  EXPECT_EQ(Sub(), "1F=3");
  Main(QUERY_MEMB_TYPE);
  // Type 205 belongs only to member 6 on story 9, which leaves with tower 2.
  EXPECT_EQ(SubData(), "101,201,202,301") << "the brace went with tower 2";
}

TEST_F(SelectActiveDlg, ModeOneOffersNoFloorsOrGroupsAndListsEveryStory) {
  Open();
  ToAnalysis();
  EXPECT_EQ(dlg->GetMode(), 1);
  // Compared with the building mode, codes 22 and 25 are missing. The story list now includes the
  // empty stories and runs from key 12 down to 1.
  EXPECT_EQ(MainCodes(), "21,24,26,11,2,3,4");
  EXPECT_EQ(Sub(),
            "Tower1 : RF=8|Tower1 : 5F=7|Tower1 : 4F=6|Tower1 : 3F=5|Tower1 : 2F=4|Tower1 : 1F=3|Tower1 : B1=2|"
            "Tower1 : Base=1|Tower2 : RF=12|Tower2 : 5F=11|Tower2 : 4F=10|Tower2 : 3F=9");
  Main(QUERY_MEMB_TYPE);
  EXPECT_EQ(SubData(), "101,201,209,205,301");
}

TEST_F(SelectActiveDlg, SelectAndUnselectWithAddScopeAndIncludePoints) {
  Open();
  Sel({3});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // Story 3 holds points 1 to 6 and members 1 to 5.
  EXPECT_EQ(Selection(), "1,2,3,4,5,6|1,2,3,4,5");
  EXPECT_EQ(dlg->GetLastOperation(), CSelectActiveIdentityDlg::OP_SELECT);
  Sel({9});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  EXPECT_EQ(Selection(), "7,8|6") << "replaces";
  Tick(IDC_SELACT_ADD, 1);
  Sel({3});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  EXPECT_EQ(Selection(), "1,2,3,4,5,6,7,8|1,2,3,4,5,6") << "adds";
  Main(QUERY_MEMB_TYPE);
  Sel({201});
  ASSERT_TRUE(user.Click(IDC_SELACT_UNSELECT));
  // Unselecting type 201 removes members 1 and 2 and their points 1, 2 and 3. Points 4 to 8 and
  // members 3 to 6 stay.
  EXPECT_EQ(Selection(), "4,5,6,7,8|3,4,5,6");

  // The story scope drops points and keeps members of types 200, 201, 205, 301 and 302.
  Main(QUERY_STOR);
  EXPECT_TRUE(Visible(IDC_SELACT_SCOPE_STORY));
  Tick(IDC_SELACT_ADD, 0);
  Tick(IDC_SELACT_SCOPE_STORY, 1);
  Sel({3, 9});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // With stories 3 and 9 and the story scope, no points are kept. Members 1 and 2 (201), 5 (301)
  // and 6 (205) are kept; column 3 (101) and wall 4 (202) are dropped.
  EXPECT_EQ(Selection(), "-|1,2,5,6");
  // Another main attribute hides the scope and sets it back to all.
  Main(QUERY_MDUL);
  EXPECT_FALSE(Visible(IDC_SELACT_SCOPE_STORY));
  EXPECT_EQ(Checked(IDC_SELACT_SCOPE_ALL), 1);
  Main(QUERY_STOR);
  EXPECT_EQ(Checked(IDC_SELACT_SCOPE_STORY), 0);
  // Include points cleared.
  Tick(IDC_SELACT_POINTS, 0);
  Sel({9});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // With points cleared, story 9 gives only member 6 and none of its points 7 and 8.
  EXPECT_EQ(Selection(), "-|6");
  ASSERT_TRUE(user.Click(IDC_SELACT_UNSELECT_ALL));
  EXPECT_EQ(Selection(), "-|-");
  EXPECT_EQ(view->Take(), "") << "selection never calls the view";
}

TEST_F(SelectActiveDlg, ActivateAndInactivateWithAndWithoutAdd) {
  Open();
  // Without Add the buttons call ActivateObjects or InactivateObjects; with Add they call
  // ChangeActiveObjects1 or ChangeActiveObjects2.
  struct Step { const char* what; int add; std::initializer_list<UINT> items; UINT button; const char* calls; } steps[] = {
      {"activate", 0, {3}, IDC_SELACT_ACTIVATE, "ActivateObjects 1,2,3,4,5,6|1,2,3,4,5"},
      {"inactivate", 0, {9}, IDC_SELACT_INACTIVATE, "InactivateObjects 7,8|6"},
      {"add", 1, {9}, IDC_SELACT_ACTIVATE, "ChangeActiveObjects1 7,8|6"},
      {"remove", 1, {3}, IDC_SELACT_INACTIVATE, "ChangeActiveObjects2 1,2,3,4,5,6|1,2,3,4,5"},
      {"all", 1, {}, IDC_SELACT_ACTIVATE_ALL, "ActivateAll"},
  };
  for (const Step& s : steps) {
    Tick(IDC_SELACT_ADD, s.add);
    // The activate-all step chooses nothing, so story 3 from the previous step stays chosen and
    // the call is still ActivateAll.
    if (s.items.size()) Sel(s.items);
    ASSERT_TRUE(user.Click(s.button)) << s.what;
    EXPECT_EQ(view->Take(), s.calls) << s.what;
  }
  // The story scope also narrows what is activated.
  Tick(IDC_SELACT_ADD, 0);
  Tick(IDC_SELACT_SCOPE_STORY, 1);
  Sel({3});
  ASSERT_TRUE(user.Click(IDC_SELACT_ACTIVATE));
  // Story 3 under the scope keeps members 1, 2 and 5. Column 3 and wall 4 are dropped, and so are
  // all points.
  EXPECT_EQ(view->Take(), "ActivateObjects -|1,2,5");
}

TEST_F(SelectActiveDlg, IntersectKeepsWhatIsSelectedOrActiveAfterTheLastOperationsKind) {
  Open();
  db->GetViewCtrl()->Select(nullptr, Keys({1, 7}), Keys({1, 3, 6}), none, none, 0, 0, 1);
  Tick(IDC_SELACT_INTERSECT, 1);
  Sel({3});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // The selection {1,7 | 1,3,6} is intersected with story 3's points 1 to 6 and members 1 to 5,
  // which gives 1 | 1,3.
  EXPECT_EQ(Selection(), "1|1,3");
  EXPECT_EQ(view->Take(), "");

  view->ActivateObjects(Keys({2, 7}), nullptr, nullptr, Keys({2, 6}), 0);
  // Discards the test's own ActivateObjects call, so the next Take holds only what the button
  // does.
  view->Take();
  ASSERT_TRUE(user.Click(IDC_SELACT_ACTIVATE));
  // Intersect is still ticked, so Activate first reads the active set {2,7 | 2,6}. It then
  // activates only the part inside story 3, which is 2 | 2.
  EXPECT_EQ(view->Take(), "GetActiveObjects; ActivateObjects 2|2");

  // Add and Intersect are never both ticked: the one just ticked wins.
  Tick(IDC_SELACT_ADD, 1);
  EXPECT_EQ(Checked(IDC_SELACT_INTERSECT), 0);
  Tick(IDC_SELACT_INTERSECT, 1);
  EXPECT_EQ(Checked(IDC_SELACT_ADD), 0);
  Tick(IDC_SELACT_INTERSECT, 0);
  EXPECT_EQ(Checked(IDC_SELACT_ADD) + Checked(IDC_SELACT_INTERSECT), 0);
}

TEST_F(SelectActiveDlg, ANamedPlaneInModeOneGivesNodesAndElementsAndIntersectsTheirSelection) {
  Open();
  // This building model selection is made before the switch to mode 1 and is checked afterwards to
  // show that it is untouched.
  db->GetViewCtrl()->Select(nullptr, Keys({1, 2}), Keys({1, 2}), none, none, 0, 0, 1);
  ToAnalysis();
  Post()->GetViewCtrl()->Select(nullptr, none, none, Keys({2, 4, 7}), Keys({2, 3, 6}), 0, 0, 1);
  Main(QUERY_NPLN);
  Sel({1});
  Tick(IDC_SELACT_INTERSECT, 1);
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // Plane 1 gives nodes 1,2,3,7,8 and elements 1,2,6 (as the activation below shows). Intersected
  // with nodes {2,4,7} and elements {2,3,6}, that leaves 2,7 | 2,6.
  EXPECT_EQ(Selection(Post()), "2,7|2,6") << "the analysis model's selection, intersected";
  EXPECT_EQ(Selection(), "1,2|1,2") << "the building model's selection is not touched";
  Tick(IDC_SELACT_INTERSECT, 0);
  ASSERT_TRUE(user.Click(IDC_SELACT_ACTIVATE));
  EXPECT_EQ(view->Take(), "ActivateNodeElems 1,2,3,7,8|1,2,6");
  // The story scope of the analysis model keeps elements of types 201, 204, 205, 301.
  Main(QUERY_STOR);
  Tick(IDC_SELACT_SCOPE_STORY, 1);
  Sel({3});
  ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
  // Element 3 is of a type outside the analysis story scope, so story 3 keeps elements 1, 2 and 5.
  EXPECT_EQ(Selection(Post()), "-|1,2,5");
}

TEST_F(SelectActiveDlg, NoSubItemShowsTheMessageAndChangesNothing) {
  Open();
  db->GetViewCtrl()->Select(nullptr, Keys({1}), Keys({2}), none, none, 0, 0, 1);
  for (UINT button : {IDC_SELACT_SELECT, IDC_SELACT_UNSELECT, IDC_SELACT_ACTIVATE, IDC_SELACT_INACTIVATE}) {
    // The log is cleared before each press, so a count of 1 means one message from that button
    // alone.
    AfxClearMessageLog();
    ASSERT_TRUE(user.Click(button));
    ASSERT_EQ(AfxGetMessageCount(), 1) << button;
    EXPECT_STREQ(AfxGetLastMessage()->text, CMsgDll::pfuncLoadStr("IDS_CMD_ERROR__SELECT_SUB_IDENTITY", 0));
    EXPECT_EQ(Selection(), "1|2") << button << " keeps the selection";
    EXPECT_EQ(view->Take(), "") << button;
  }
}

TEST_F(SelectActiveDlg, SubListsFollowTheirTablesOnly) {
  Open();
  Main(QUERY_MEMB_TYPE);
  Sel({205});
  T_GRUP_D g;
  g.name = "G4";
  g.members.Add(2);
  ASSERT_TRUE(Table<CClassGrup>()->TR_Add(g));
  // With the type 205 still chosen, a change to the group table leaves one item chosen in the
  // member type list.
  EXPECT_EQ(List(IDC_SELACT_SUB).GetSelCount(), 1) << "an unlisted table refills nothing";
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(6u));
  EXPECT_EQ(SubData(), "101,201,202,301");
  Main(QUERY_STOR);
  EXPECT_EQ(Sub(), "Tower1 : 1F=3") << "story 9 is empty now";
  // Undo reverses only the last transaction, which is the delete of member 6. Story 9 comes back
  // in the list although the group G4 stays.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Sub(), "Tower1 : 1F=3|Tower2 : 3F=9");
}

// The lists of what the members use follow each change that can alter them, its undo and
// its redo, as a fresh fill of the list shows them: a member's type, section, thickness or
// material changed, the last member of a type deleted, a member added on an empty story, a
// member's material cleared so that its story's applies, and that story's material changed.
// A change of nothing a list shows (an angle) leaves it as it was.
TEST_F(SelectActiveDlg, ListsOfWhatMembersUseFollowChangesUndoAndRedo) {
  // Reads a member, applies the change and writes it back with one TR_Modify, so one Undo reverses
  // it.
  auto modify = [&](UINT key, const std::function<void(T_MEMB_D&)>& change) {
    T_MEMB_D m;
    ASSERT_TRUE(Table<CClassMemb>()->Get(key, m));
    change(m);
    ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(key, m));
  };
  // Every material of story 9 that takes the kind of material matl made that material (its
  // single one left to the kinds).
  auto storyMatl = [&](UINT story, UINT matl) {
    T_STOR_D s;
    ASSERT_TRUE(Table<CClassStor>()->Get(story, s));
    T_MATL_D mt;
    ASSERT_TRUE(Table<CClassMatl>()->Get(matl, mt));
    // Kind 0 writes only steelMatlKey, and kind 2 writes the two src keys. Any other kind writes
    // the six column, beam, wall, slab, brace and sub-beam keys, all in one TR_Modify.
    const int kind = T_MATL_D::KindOf(&mt);
    s.singleMatl = 1;
    s.allMatlKey = 0;
    using Fields = std::vector<UINT T_STOR_D::*>;
    const Fields fields = kind == 0   ? Fields{&T_STOR_D::steelMatlKey}
                          : kind == 2 ? Fields{&T_STOR_D::srcColmMatlKey, &T_STOR_D::srcBeamMatlKey}
                                      : Fields{&T_STOR_D::colmMatlKey, &T_STOR_D::beamMatlKey, &T_STOR_D::wallMatlKey,
                                               &T_STOR_D::slabMatlKey, &T_STOR_D::braceMatlKey,
                                               &T_STOR_D::subBeamMatlKey};
    for (UINT T_STOR_D::*f : fields) s.*f = matl;
    ASSERT_TRUE(Table<CClassStor>()->TR_Modify(story, s));
  };
  struct Case {
    const char* what;
    UINT main;
    const char* before;
    // The number of entries is also the number of Undo and Redo steps the loop takes for the case.
    std::vector<std::function<void()>> changes;  // one transaction each
    const char* after;
  } cases[] = {
      {"a member's type changed", QUERY_MEMB_TYPE, "101,201,202,205,301",
       {[&] { modify(6, [](T_MEMB_D& m) { m.type = MembType::Beam; }); }}, "101,201,202,301"},
      {"the last member of a type deleted", QUERY_MEMB_TYPE, "101,201,202,205,301",
       {[&] { ASSERT_TRUE(Table<CClassMemb>()->TR_Del(3u)); }}, "201,202,205,301"},
      {"a member's angle changed", QUERY_MEMB_TYPE, "101,201,202,205,301",
       {[&] { modify(3, [](T_MEMB_D& m) { m.beta = 30; }); }}, "101,201,202,205,301"},
      {"a member's section changed", QUERY_SECTION, "1,2,3", {[&] { SetSection(6, 1, 1); }}, "1,2"},
      {"a member's thickness changed", QUERY_THICKNESS, "1,2",
       {[&] { modify(4, [](T_MEMB_D& m) { m.thikKey = 2; }); }}, "2"},
      {"a member added on an empty story", QUERY_STOR, "3,9",
       {[&] {
         T_MEMB_D m;
         ASSERT_TRUE(Table<CClassMemb>()->Get(1, m));
         // The copy of member 1 has its key and number zeroed and is placed on story 4, which was
         // empty until now.
         m.key = 0, m.number = 0, m.storyKey = 4;
         ASSERT_TRUE(Table<CClassMemb>()->TR_Add(m));
       }},
       "4,3,9"},
      {"a member moved to an empty story", QUERY_STOR, "3,9", {[&] { modify(1, [](T_MEMB_D& m) { m.storyKey = 4; }); }},
       "4,3,9"},
      {"the last member of a story deleted", QUERY_STOR, "3,9", {[&] { ASSERT_TRUE(Table<CClassMemb>()->TR_Del(6u)); }},
       "3"},
      {"every member of a story moved to another in one step", QUERY_STOR, "3,9",
       {[&] {
         CUIntArray keys;
         CArray<T_MEMB_D> recs;
         for (UINT k = 1; k <= 5; ++k) {
           T_MEMB_D m;
           ASSERT_TRUE(Table<CClassMemb>()->Get(k, m));
           m.storyKey = 4;
           keys.Add(k);
           recs.Add(m);
         }
         // The array form of TR_Modify moves all five members in one transaction. Story 3 leaves
         // and story 4 enters the list in the same refill, and a single Undo reverses both.
         ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(keys, recs));
       }},
       "4,9"},
      {"a member's material cleared, then its story's changed", QUERY_MATERIAL, "1,2,3,4",
       {[&] { storyMatl(9, 4); }, [&] { modify(6, [](T_MEMB_D& m) { m.matlKey = 0; }); },
        [&] { storyMatl(9, 5); }},
       "1,2,3,5"},
  };
  Open();
  // The named planes list, which no case checks, is used to force a fresh fill when the loop
  // switches away and back.
  const UINT other = QUERY_NPLN;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Main(c.main);
    // This is a fatal check, so a case that did not restore the model stops the test before the
    // next case builds on it.
    ASSERT_EQ(SubData(), c.before);
    for (const auto& change : c.changes) change();
    EXPECT_EQ(SubData(), c.after);
    Main(other);
    Main(c.main);
    EXPECT_EQ(SubData(), c.after) << "a fresh fill";
    for (size_t n = 0; n < c.changes.size(); ++n) ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(SubData(), c.before) << "undone";
    for (size_t n = 0; n < c.changes.size(); ++n) ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(SubData(), c.after) << "redone";
    // The last undo restores the sample model for the next case.
    for (size_t n = 0; n < c.changes.size(); ++n) ASSERT_TRUE(doc->Undo());
  }
}

// The chosen sub items stay through a refill of the sub list (by their data), and a view
// change keeps the main attribute, its choice and the scope; a chosen item that is gone
// is told by the next Select, Unselect, Activate or Inactivate, which does nothing then.
TEST_F(SelectActiveDlg, ARefillKeepsTheChosenItemsAndOneGoneIsTold) {
  struct Case {
    const char* what;
    UINT main;
    std::initializer_list<UINT> chosen;
    int scope;  // the story scope ticked (stories only)
    std::function<void()> elsewhere;
    int undo;           // transactions elsewhere made, undone after the case
    // An empty string here means the first Select acts at once and no message is expected.
    const char* lost;   // the gone items told by the first Select ("" none)
    const char* selected;  // after the Select that acts
  } cases[] = {
      {"the chosen story's dead load changed", QUERY_STOR, {3}, 0, [&] { SetDeadLoad(3, 7.5); }, 1, "",
       "1,2,3,4,5,6|1,2,3,4,5"},
      {"a member's section changed", QUERY_MEMB_TYPE, {MembType::Beam}, 0, [&] { SetSection(1, 2); }, 1, "",
       "1,2,3|1,2"},
      {"a view change", QUERY_STOR, {3, 9}, 1, [&] { doc->UpdateAllViews(nullptr, 7); }, 0, "", "-|1,2,5,6"},
      {"a chosen story left empty", QUERY_STOR, {3, 9}, 0,
       [&] {
         ASSERT_TRUE(Table<CClassMemb>()->TR_Del(6u));
       },
       1, "Tower2 : 3F", "1,2,3,4,5,6|1,2,3,4,5"},
      {"a chosen section no longer used", QUERY_SECTION, {1, 2}, 0, [&] { SetSection(2, 1); }, 1, "2    : C300x600",
       "1,2,3,4|1,2,3"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Main(c.main);
    if (c.scope) Tick(IDC_SELACT_SCOPE_STORY, 1);
    Sel(c.chosen);
    c.elsewhere();
    AfxClearMessageLog();
    // Unselect-all empties the selection first, so the check after Select shows only what that
    // Select chose.
    ASSERT_TRUE(user.Click(IDC_SELACT_UNSELECT_ALL));
    ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
    if (*c.lost) {
      EXPECT_EQ(LastMessage(), GMakeMsg("IDS_CMD_CHOSEN_ITEMS_GONE_s", c.lost).str());
      EXPECT_EQ(Selection(), "-|-") << "the press that tells does nothing";
      // The second press acts on the items still chosen. In the section case, section 1 gives
      // members 1, 2 and 3 and their points 1 to 4.
      ASSERT_TRUE(user.Click(IDC_SELACT_SELECT));
    }
    EXPECT_EQ(Selection(), c.selected);
    EXPECT_EQ(AfxGetMessageCount(), *c.lost ? 1 : 0);
    // Undo runs once for each transaction the case made elsewhere; the view change made none.
    for (int n = c.undo; n > 0; --n) ASSERT_TRUE(doc->Undo());
  }
}

TEST_F(SelectActiveDlg, CloseHidesAndTheFactoryShowsTheSameWindow) {
  // No Open here: the factory creates the window by its class name, and the test finds it through
  // the document's dialog control.
  dialogs.push_back(IDD_CMD_SELECT_ACTIVE_IDENTITY);
  ASSERT_EQ(ICmdDialog::DoModeless("CSelectActiveIdentityDlg", nullptr, nullptr), 1);
  auto* open =
      dynamic_cast<CSelectActiveIdentityDlg*>(doc->GetDlgCtrl()->GetDlg(IDD_CMD_SELECT_ACTIVE_IDENTITY));
  ASSERT_NE(open, nullptr);
  user.SetDialog(open);
  Tick(IDC_SELACT_ADD, 1);
  ASSERT_TRUE(user.Click(IDC_SELACT_CLOSE));
  EXPECT_FALSE(open->IsWindowVisible());
  ASSERT_EQ(ICmdDialog::DoModeless("CSelectActiveIdentityDlg", nullptr, nullptr), 1);
  // The second DoModeless shows the same hidden object again rather than making a new one, so the
  // Add box ticked before Close is still set.
  EXPECT_EQ(doc->GetDlgCtrl()->GetDlg(IDD_CMD_SELECT_ACTIVE_IDENTITY), open);
  EXPECT_TRUE(open->IsWindowVisible());
  EXPECT_EQ(Checked(IDC_SELACT_ADD), 1);
}

}  // namespace
