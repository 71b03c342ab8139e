// The boundary-group and structure-group windows and the group-damping frame: groups of one
// name acted on by their own records, suffix lists, deletes of the unselected; structure
// groups made from and replaced by the view's selection, picked back into it (a kind the
// group lacks left alone), the select edits, the select-by-identity request; the damping
// frame's columns, enabling and messages.
#include <functional>
#include <vector>

#include "afx/CComboBox.h"
#include "afx/CListCtrl.h"
#include "db/CDBLib.h"
#include "db/CClassBngr.h"
#include "db/CClassGrup.h"
#include "frame/CmdDialogTable.h"
#include "selection/CCMBndrGrupDefDlg.h"
#include "selection/CCMGroupDampingDlg.h"
#include "selection/CCMStrtGrupDefDlg.h"
#include "tests/selection/SelectionFixture.h"

namespace {

// ---- boundary groups ----------------------------------------------------------------------

class BndrGrupTest : public SelectionTest {
 protected:
  // Creates the boundary-group dialog as a modeless window on the fixture's document. m_pDBDoc is
  // set before Create, then the user driver is pointed at the dialog.
  void SetUp() override {
    SelectionTest::SetUp();
    bngr = db->Table<CClassBngr>();
    dlg = new CCMBndrGrupDefDlg(nullptr);
    dlg->m_pDBDoc = doc.get();
    ASSERT_TRUE(dlg->Create(IDD_CMD_BNDR_GRUP, IDD_CMD_BNDR_GRUP));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
  }
  void TearDown() override {
    // The window is destroyed only if the driver still finds it open.
    if (CUserDriver::FindDialog(IDD_CMD_BNDR_GRUP)) dlg->DestroyWindow();
    SelectionTest::TearDown();
  }
  // Types a name and a suffix text, then presses Add. The result is not checked, so callers read
  // the table or the list afterwards.
  void Add(const char* name, const char* suffix) {
    user.Type(IDC_BNGR_NAME, name);
    user.Type(IDC_BNGR_SUFFIX, suffix);
    user.Click(IDC_BNGR_ADD);
  }
  CClassBngr* bngr = nullptr;
  CCMBndrGrupDefDlg* dlg = nullptr;
};

// Checks that duplicate names are allowed and that Edit and Delete act on the selected item's own
// record, not on the first group with that name.
TEST_F(BndrGrupTest, GroupsOfOneNameAreEachActedOnByTheirOwnRecord) {
  Add("Base", "");
  Add("Roof", "");
  Add("Base", "");
  EXPECT_EQ(Items(dlg, IDC_BNGR_LIST), "Base:1 Roof:2 Base:3") << "names are not tested";
  // GetKey answers with the first record in table order among the duplicates.
  EXPECT_EQ(bngr->GetKey("Base"), 1u) << "the first in table order";
  T_BNGR_D r;
  ASSERT_TRUE(bngr->Get(3, r));
  r.lead = 7;
  ASSERT_TRUE(bngr->TR_Modify(3, r));
  // Row 2 is the second "Base", key 3.
  ASSERT_TRUE(user.SelectRows(IDC_BNGR_LIST, {2}));
  EXPECT_EQ(Text(dlg, IDC_BNGR_NAME), "Base");
  user.Type(IDC_BNGR_NAME, "Pit");
  user.Click(IDC_BNGR_MODIFY);
  ASSERT_TRUE(bngr->Get(3, r));
  EXPECT_EQ(std::string(r.name.c_str()), "Pit") << "the item's own group, not the first Base";
  EXPECT_EQ(r.lead, 7) << "the leading value stays";
  Add("Base", "");
  // Row 3 is the fourth item, the "Base" just added with key 4.
  ASSERT_TRUE(user.SelectRows(IDC_BNGR_LIST, {3}));
  user.Click(IDC_BNGR_DELETE);
  EXPECT_TRUE(bngr->Exist(1));
  EXPECT_FALSE(bngr->Exist(4));
}

TEST_F(BndrGrupTest, SuffixListsEditsAndDeletesOfTheUnselected) {
  Add("G", "2 1 2");
  // The suffix list "2 1 2" makes one group per distinct suffix, in typed order: G2 as key 1 and
  // G1 as key 2.
  EXPECT_EQ(Items(dlg, IDC_BNGR_LIST), "G2:1 G1:2");
  AfxClearMessageLog();
  Add("G", "1,,2");
  EXPECT_EQ(bngr->GetCount(), 2) << "a suffix text that is no list adds nothing";
  EXPECT_EQ(LastMessage(), app->LoadStr("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid")) << "and says so";
  // With two rows selected the name edit is cleared.
  ASSERT_TRUE(user.SelectRows(IDC_BNGR_LIST, {0, 1}));
  EXPECT_EQ(Text(dlg, IDC_BNGR_NAME), "");
  user.Type(IDC_BNGR_NAME, "X");
  const int steps = db->GetUndoCount();
  user.Click(IDC_BNGR_MODIFY);
  EXPECT_EQ(db->GetUndoCount(), steps) << "two selected: Edit does nothing";
  // Delete the unselected, with every row selected, removes nothing.
  user.Click(IDC_BNGR_INV_DELETE);
  EXPECT_EQ(bngr->GetCount(), 2);
  auto* list = static_cast<CListBox*>(dlg->GetDlgItem(IDC_BNGR_LIST));
  list->SelItemRange(FALSE, 0, list->GetCount() - 1);
  user.Click(IDC_BNGR_DELETE);
  EXPECT_EQ(db->GetUndoCount(), steps) << "nothing selected: nothing written";
  user.Click(IDC_BNGR_INV_DELETE);
  // With no row selected, Delete writes nothing, while Delete the unselected removes every group.
  EXPECT_EQ(bngr->GetCount(), 0) << "nothing selected: every group goes";
  EXPECT_EQ(Items(dlg, IDC_BNGR_LIST), "");
  // A single undo brings both groups back, so the removal was one step.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Items(dlg, IDC_BNGR_LIST), "G2:1 G1:2");
}

// Each write the table refuses (here while the database holds every write back) is told
// once and changes nothing; the typed name stays.
TEST_F(BndrGrupTest, EveryWriteTheTableRefusesIsToldOnce) {
  // Leaves G1 as key 1 and G2 as key 2, the starting list that each case must still show.
  Add("G", "1 2");
  struct Case {
    const char* what;
    const char* suffix;
    std::vector<int> selected;
    int button;
  } cases[] = {
      {"Add", "", {}, IDC_BNGR_ADD},
      {"Add of a suffix list", "3 4", {}, IDC_BNGR_ADD},
      {"Edit", "", {0}, IDC_BNGR_MODIFY},
      {"Delete", "", {0}, IDC_BNGR_DELETE},
      {"Delete the unselected", "", {0}, IDC_BNGR_INV_DELETE},
  };
  for (const Case& c : cases) {
    if (!c.selected.empty()) {
      ASSERT_TRUE(user.SelectRows(IDC_BNGR_LIST, c.selected));
    }
    user.Type(IDC_BNGR_NAME, "H");
    user.Type(IDC_BNGR_SUFFIX, c.suffix);
    AfxClearMessageLog();
    {
      // The refusal is scoped to the click: the destructor at the block's end lets writes through
      // again before the checks.
      CWritesRefused held(db);
      user.Click(c.button);
    }
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.what;
    EXPECT_EQ(LastMessage(), app->LoadStr("IDS_CMD_GRID_WRITE_REFUSED")) << c.what;
    EXPECT_EQ(Items(dlg, IDC_BNGR_LIST), "G1:1 G2:2") << c.what;
    EXPECT_EQ(Text(dlg, IDC_BNGR_NAME), "H") << c.what;
  }
}

// ---- structure groups ---------------------------------------------------------------------

int s_identityAsked = 0;

// Creates the structure-group dialog as a modeless window. Select replaces the view's selection
// with the given point and member keys, and Group renders a stored group as "name p keys m keys",
// keeping the order in which the keys are stored.
class StrtGrupTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    grup = db->Table<CClassGrup>();
    dlg = new CCMStrtGrupDefDlg(nullptr);
    dlg->m_pDBDoc = doc.get();
    ASSERT_TRUE(dlg->Create(IDD_CMD_STRT_GRUP, IDD_CMD_STRT_GRUP));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
  }
  void TearDown() override {
    if (CUserDriver::FindDialog(IDD_CMD_STRT_GRUP)) dlg->DestroyWindow();
    SelectionTest::TearDown();
  }
  void Select(std::initializer_list<UINT> points, std::initializer_list<UINT> members) {
    CUIntArray p, m, none;
    for (UINT k : points) p.Add(k);
    for (UINT k : members) m.Add(k);
    db->GetViewCtrl()->Select(nullptr, p, m, none, none, 0, 0, 1);
  }
  std::string Group(UINT key) {
    T_GRUP_D g;
    if (!grup->Get(key, g)) return "none";
    std::string s = std::string(g.name.c_str()) + " p";
    for (UINT k : g.points) s += " " + std::to_string(k);
    s += " m";
    for (UINT k : g.members) s += " " + std::to_string(k);
    return s;
  }
  CClassGrup* grup = nullptr;
  CCMStrtGrupDefDlg* dlg = nullptr;
};

// Checks that Add stores the view's selection under the typed name and that Edit replaces a
// group's objects with the current selection.
TEST_F(StrtGrupTest, GroupsAreMadeFromAndReplacedByTheViewsSelection) {
  Select({4, 1, 2}, {3});
  user.Type(IDC_SGRP_NAME, "Core");
  user.Click(IDC_SGRP_ADD);
  user.Click(IDC_SGRP_ADD);
  EXPECT_EQ(Items(dlg, IDC_SGRP_LIST), "Core:1 Core:2") << "two groups of one name";
  // The points are stored in the order they were selected: 4, 1, 2.
  EXPECT_EQ(Group(1), "Core p 4 1 2 m 3");
  Select({}, {1, 2});
  user.Type(IDC_SGRP_NAME, "Frame");
  auto* list = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SGRP_LIST));
  list->SetSel(1, TRUE);  // selected without a pick, which would change the view's selection
  list->SetSel(0, TRUE);
  // Group 1 gets the typed name and the current selection, which has no points and members 1 and
  // 2.
  user.Click(IDC_SGRP_MODIFY);
  EXPECT_EQ(Group(1), "Frame p m 1 2") << "the first selected item; its objects replaced";
  EXPECT_EQ(Group(2), "Core p 4 1 2 m 3");
  list->SelItemRange(FALSE, 0, list->GetCount() - 1);
  const int steps = db->GetUndoCount();
  user.Click(IDC_SGRP_MODIFY);
  EXPECT_EQ(LastMessage(), Key("IDS_CMD__ADDD__No_selected_item_in_the_list__nCh"));
  user.Click(IDC_SGRP_DELETE);
  EXPECT_EQ(db->GetUndoCount(), steps) << "nothing selected: nothing written";
  ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {0}));
  // Row 0 is key 1, so only the second Core stays.
  user.Click(IDC_SGRP_DELETE);
  EXPECT_EQ(Items(dlg, IDC_SGRP_LIST), "Core:2");
  // Without a model view a group is made empty.
  I_ModelBase::SetCurMySelfST(nullptr);
  user.Click(IDC_SGRP_ADD);
  // The name edit still holds "Frame", so the empty group takes that name.
  EXPECT_EQ(Group(3), "Frame p m");
}

// The chosen group stays chosen through changes made elsewhere (the list is filled again),
// so Edit writes it; once another window deletes it nothing is chosen and Edit says so.
TEST_F(StrtGrupTest, TheChosenGroupStaysChosenThroughChangesMadeElsewhere) {
  for (const char* name : {"A", "B"}) {
    T_GRUP_D g;
    g.name = name;
    ASSERT_TRUE(grup->TR_Add(g));
  }
  auto* list = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SGRP_LIST));
  list->SetSel(1, TRUE);  // B, chosen without a pick
  T_GRUP_D a;
  ASSERT_TRUE(grup->Get(1u, a));
  a.name = "A2";
  // Both writes refill the list; the selection at index 1 survives because B's position is
  // unchanged.
  ASSERT_TRUE(grup->TR_Modify(1u, a));
  T_GRUP_D c;
  c.name = "C";
  ASSERT_TRUE(grup->TR_Add(c));
  EXPECT_EQ(Items(dlg, IDC_SGRP_LIST), "A2:1 B:2 C:3");
  EXPECT_EQ(list->GetSelCount(), 1);
  EXPECT_GT(list->GetSel(1), 0);
  user.Type(IDC_SGRP_NAME, "B2");
  user.Click(IDC_SGRP_MODIFY);
  EXPECT_EQ(AfxGetMessageCount(), 0);
  // rfind from position 0 works as a starts-with test on the group text.
  EXPECT_EQ(Group(2).rfind("B2 ", 0), 0u) << Group(2);
  ASSERT_TRUE(grup->TR_Del(2u));
  // Deleting B empties the selection, so the next Edit has nothing to write.
  EXPECT_EQ(list->GetSelCount(), 0);
  user.Click(IDC_SGRP_MODIFY);
  EXPECT_EQ(LastMessage(), Key("IDS_CMD__ADDD__No_selected_item_in_the_list__nCh"));
}

// Each write the table refuses (here while the database holds every write back) is told
// once and changes nothing.
TEST_F(StrtGrupTest, EveryWriteTheTableRefusesIsToldOnce) {
  // Creates one group holding point 1. Each button then runs while writes are refused and must
  // leave that group and the count of one unchanged.
  Select({1}, {});
  user.Type(IDC_SGRP_NAME, "Core");
  user.Click(IDC_SGRP_ADD);
  ASSERT_EQ(Group(1), "Core p 1 m");
  for (int button : {IDC_SGRP_ADD, IDC_SGRP_MODIFY, IDC_SGRP_DELETE}) {
    ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {0}));
    user.Type(IDC_SGRP_NAME, "Shell");
    AfxClearMessageLog();
    {
      CWritesRefused held(db);
      user.Click(button);
    }
    EXPECT_EQ(AfxGetMessageCount(), 1) << button;
    EXPECT_EQ(LastMessage(), app->LoadStr("IDS_CMD_GRID_WRITE_REFUSED")) << button;
    EXPECT_EQ(Group(1), "Core p 1 m") << button;
    EXPECT_EQ(grup->GetCount(), 1) << button;
  }
}

// Checks that picking a group replaces the view's selection with exactly its points and members,
// and that the name and number edits follow the pick.
TEST_F(StrtGrupTest, PickingAGroupSelectsExactlyItsObjects) {
  T_GRUP_D g;
  g.name = "Pts";
  for (UINT k : {4u, 1u, 2u}) g.points.Add(k);
  ASSERT_TRUE(grup->TR_Add(g));  // 1
  g.Initialize();
  g.name = "Beams";
  g.members.Add(2);
  ASSERT_TRUE(grup->TR_Add(g));  // 2
  EXPECT_EQ(Items(dlg, IDC_SGRP_LIST), "Pts:1 Beams:2");
  Select({6}, {4});
  // The edits show numbers: point 6 is numbered 16 and member 4 is numbered 104.
  EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), "16");
  EXPECT_EQ(Text(dlg, IDC_SGRP_MEMB), "104");
  ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {0}));
  EXPECT_EQ(Selected(true), "1,2,4") << "exactly the group's points";
  // Points 1, 2 and 4 show as 11, 12 and 14, sorted even though the group stores them as 4, 1, 2.
  EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), "11 12 14") << "numbers sorted, whatever the group's order";
  EXPECT_EQ(Selected(false), "") << "the group has no members: none stays selected";
  EXPECT_EQ(Text(dlg, IDC_SGRP_MEMB), "");
  EXPECT_EQ(Text(dlg, IDC_SGRP_NAME), "Pts");
  ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {1}));
  EXPECT_EQ(Selected(true), "") << "Beams has no points: the previous group's go";
  EXPECT_EQ(Selected(false), "2");
  // Edit of the picked group writes exactly what it shows.
  user.Type(IDC_SGRP_NAME, "Beams2");
  user.Click(IDC_SGRP_MODIFY);
  EXPECT_EQ(Group(2), "Beams2 p m 2");
  ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {1, 0}));
  EXPECT_EQ(Selected(true), "1,2,4") << "each click picks: Beams first, then Pts (the first selected)";
  EXPECT_EQ(Selected(false), "");
  EXPECT_EQ(Text(dlg, IDC_SGRP_NAME), "Pts");
}

// Checks that the selection edits parse typed number lists into the view's selection and that the
// buttons act on it.
TEST_F(StrtGrupTest, TheSelectEditsTakeTypedNumbersAndTheButtonsActOnTheSelection) {
  Select({1}, {1});
  // "11to13" is a range of numbers; 99 names no point, so it is dropped and the edit is rewritten
  // without it.
  user.Type(IDC_SGRP_PONT, "11to13 99");
  EXPECT_EQ(Selected(true), "1,2,3") << "numbers the model lacks are dropped";
  EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), "11to13");
  EXPECT_EQ(Selected(false), "1") << "the other kind stays";
  user.Type(IDC_SGRP_MEMB, "1o2");
  EXPECT_EQ(Selected(false), "1") << "no number list: nothing changes";
  user.Click(IDC_SGRP_UNSELECT_ALL);
  EXPECT_EQ(Selected(true), "");
  EXPECT_EQ(Selected(false), "");
  EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), "");
  // The select button asks the factory for the select-by-identity window.
  CmdModelessRow old;
  // The builder is swapped for one that counts each call and returns null, so no window opens. It
  // is a captureless lambda, so it counts through the namespace-scope variable. The previous
  // builder is kept in old.
  ASSERT_TRUE(CmdDialogTable::SetModelessBuilder(
      "CCMSelectIdentityDlg", [](CWnd*) -> CDBDlgBase* { ++s_identityAsked; return nullptr; }, nullptr, nullptr, &old));
  s_identityAsked = 0;
  user.Click(IDC_SGRP_SELECT_IDENTITY);
  // The original builder is restored before the check, so a failed expectation does not leave the
  // stub in the table.
  CmdDialogTable::SetModelessBuilder("CCMSelectIdentityDlg", old.pfnNew, old.pfnActivateTab, old.pTool);
  EXPECT_EQ(s_identityAsked, 1);
}

// The selection edits show numbers: a renumber made elsewhere of a selected object is
// shown at once, and a text the user is typing stays as typed.
TEST_F(StrtGrupTest, TheSelectEditsFollowARenumberMadeElsewhere) {
  // Sets a member's number through a transaction, the same path any other window would use.
  auto renumber = [&](UINT key, UINT n) {
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(key, m));
    m.number = n;
    ASSERT_TRUE(memb->TR_Modify(key, m));
  };
  // Selects point 1 and members 2 and 4, shown by their numbers 102 and 104.
  Select({1}, {2, 4});
  ASSERT_EQ(Text(dlg, IDC_SGRP_MEMB), "102 104");
  struct Case {
    const char* what;
    const char* typing;  // typed into the member edit and not yet handed over
    UINT key, number;
    const char* edit;
  } cases[] = {
      {"a selected member renumbered", nullptr, 4, 140, "102 140"},
      {"a member not selected renumbered", nullptr, 3, 130, "102 140"},
      {"while the user types", "102", 2, 120, "102"},
  };
  for (const Case& c : cases) {
    // SetWindowText changes the text without the edit being left, so the dialog treats it as still
    // being typed.
    if (c.typing) dlg->GetDlgItem(IDC_SGRP_MEMB)->SetWindowText(c.typing);  // typed, not yet left
    renumber(c.key, c.number);
    EXPECT_EQ(Text(dlg, IDC_SGRP_MEMB), c.edit) << c.what;
  }
}

// Checks that the edits read and show numbers the same way whether or not every number equals its
// key, across a renumber and its undo.
TEST_F(StrtGrupTest, NumbersAreReadAlikeWhetherOrNotEveryNumberIsItsKey) {
  // Every point and member numbered by its key (the usual numbering), then one member
  // renumbered, then that undone: the edits select and show by number each time.
  auto number = [&](bool point, UINT key, UINT n) {
    if (point) {
      T_PONT_D p;
      ASSERT_TRUE(pont->Get(key, p));
      p.number = n;
      ASSERT_TRUE(pont->TR_Modify(key, p));
    } else {
      T_MEMB_D m;
      ASSERT_TRUE(memb->Get(key, m));
      m.number = n;
      ASSERT_TRUE(memb->TR_Modify(key, m));
    }
  };
  // Numbers points 1 to 6 and members 1 to 4 by their keys, so each number equals its key in the
  // first case.
  for (UINT k = 1; k <= 6; ++k) number(true, k, k);
  for (UINT k = 1; k <= 4; ++k) number(false, k, k);
  T_GRUP_D g;
  g.name = "Mixed";
  for (UINT k : {3u, 1u}) g.points.Add(k);
  for (UINT k : {4u, 2u}) g.members.Add(k);
  ASSERT_TRUE(grup->TR_Add(g));
  struct Case {
    const char* what;
    std::function<void()> change;
    const char *typed, *points, *pointText, *members, *memberText;
  } cases[] = {
      {"every number its key", [] {}, "2to3 9", "2,3", "2 3", "2,4", "2 4"},
      {"member 4 numbered 40", [&] { number(false, 4, 40); }, "5 6 40", "5,6", "5 6", "2,4", "2 40"},
      {"the renumbering undone", [&] { ASSERT_TRUE(db->Undo()); }, "1to6 40", "1,2,3,4,5,6", "1to6", "2,4", "2 4"},
  };
  for (const Case& c : cases) {
    c.change();
    // Clearing first makes each case start from an empty selection.
    user.Click(IDC_SGRP_UNSELECT_ALL);
    user.Type(IDC_SGRP_PONT, c.typed);
    EXPECT_EQ(Selected(true), c.points) << c.what;
    EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), c.pointText) << c.what;
    ASSERT_TRUE(user.SelectRows(IDC_SGRP_LIST, {0})) << c.what;
    EXPECT_EQ(Selected(false), c.members) << c.what;
    EXPECT_EQ(Text(dlg, IDC_SGRP_MEMB), c.memberText) << c.what;
    // Picking the group replaces the typed point text with the group's points, 1 and 3, sorted.
    EXPECT_EQ(Text(dlg, IDC_SGRP_PONT), "1 3") << c.what << ": the group's points";
  }
}

// ---- group damping ------------------------------------------------------------------------

TEST(GroupDampingTest, AFrameWithItsColumnsThatStoresNothing) {
  // Each damping test builds its own application and sample document, independent of the selection
  // fixture.
  CHostApp app;
  CDBDoc doc;
  doc.NewSampleModel();
  // The undo count is taken as the baseline that OK must leave unchanged.
  const int steps = doc.GetModelDB()->GetUndoCount();
  AfxClearMessageLog();
  AfxQueueDialogScript([](CDialog& d) {
    CUserDriver user(&d);
    auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_GRDP_LIST));
    ASSERT_EQ(list->GetColumnCount(), 5);
    const int widths[] = {60, 60, 95, 50, 50};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(list->GetColumnWidth(i), widths[i]) << i;
      // Each column title is the string loaded for the title key at the same index of kColumns.
      EXPECT_EQ(std::string(list->GetColumnText(i).c_str()),
                CMsgDll::pfuncLoadStr(CCMGroupDampingDlg::kColumns[i].pszTitleKey, 0));
    }
    EXPECT_TRUE(list->GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_FALSE(d.GetDlgItem(IDC_GRDP_ALPHA)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(IDC_GRDP_DEF_ALPHA)->IsWindowEnabled());
    EXPECT_TRUE(d.GetDlgItem(IDC_GRDP_BETA)->IsWindowEnabled());
    // With no row selected, both Modify and Delete report the no-selection message.
    for (int id : {IDC_GRDP_MODIFY, IDC_GRDP_DELETE}) {
      AfxClearMessageLog();
      user.Click(id);
      EXPECT_EQ(std::string(AfxGetLastMessage() ? AfxGetLastMessage()->text.c_str() : ""),
                CMsgDll::pfuncLoadStr("IDS_CMD_GRDP_No_Selected_Group_Damping", 0));
    }
    for (int id : {IDC_GRDP_TYPE_BNDR, IDC_GRDP_TYPE_ELEM}) {
      user.Check(id, 1);
      // Both type radios leave the name combo empty.
      EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_GRDP_NAME))->GetCount(), 0);
    }
    user.Type(IDC_GRDP_RATIO, "0.05");
    user.Click(IDOK);
  });
  CCMGroupDampingDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(doc.GetModelDB()->GetUndoCount(), steps) << "nothing is stored";
}

// The six number edits read nothing: whatever is typed into them, OK closes the dialog
// without a word and stores nothing.
TEST(GroupDampingTest, OkClosesWhateverTheNumberEditsHold) {
  CHostApp app;
  CDBDoc doc;
  doc.NewSampleModel();
  const int steps = doc.GetModelDB()->GetUndoCount();
  // The texts cover a plain number, an empty text, a non-number, a negative value, an out-of-range
  // exponent and a formula.
  const char* const texts[] = {"0.05", "", "abc", "-1", "1e400", "=1/0"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    AfxClearMessageLog();
    // The text is captured by value, so each queued script keeps its own text.
    AfxQueueDialogScript([text](CDialog& d) {
      CUserDriver user(&d);
      for (int id : {IDC_GRDP_DEF_RATIO, IDC_GRDP_DEF_BETA, IDC_GRDP_RATIO, IDC_GRDP_BETA}) user.Type(id, text);
      // The Alpha edits are disabled: what they hold is not the user's.
      for (int id : {IDC_GRDP_DEF_ALPHA, IDC_GRDP_ALPHA}) d.GetDlgItem(id)->SetWindowText(text);
      user.Click(IDOK);
    });
    CCMGroupDampingDlg dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(AfxGetMessageCount(), 0);
  }
  EXPECT_EQ(doc.GetModelDB()->GetUndoCount(), steps) << "nothing is stored";
}

// ---- the tables under the windows ---------------------------------------------------------

TEST_F(SelectionTest, NamesSortNaturallyAndAnEmptyDeleteLeavesNoStep) {
  // Checks the natural comparison of names and the sort of names together with keys. The pairs
  // cover digit runs compared by value (B2 before B10), a leading zero (B2 before B02), a prefix
  // (B before B1), case (b1 after B1) and the empty name.
  struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {{"B2", "B10", -1}, {"B10", "B9", 1}, {"B2", "B02", -1}, {"B", "B1", -1},
               {"A10x2", "A10x10", -1}, {"b1", "B1", 1}, {"C1", "C1", 0}, {"", "A", -1}};
  for (const auto& c : cases) {
    const int r = CDBLib::CompareNatural(c.a, c.b);
    // Reduces the comparison result to -1, 0 or 1, since only its sign is specified.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  CStringArray texts;
  CUIntArray keys;
  const char* t[] = {"B10", "B2", "A", "B2"};
  const UINT k[] = {1, 9, 4, 3};
  for (int i = 0; i < 4; ++i) texts.Add(t[i]), keys.Add(k[i]);
  // Sorts the names naturally and moves each key with its name. The two "B2" entries come out in
  // key order, 3 before 9.
  CDBLib::QSortNameKey(texts, keys);
  EXPECT_EQ(std::string(texts[0].c_str()) + texts[1].c_str() + texts[2].c_str() + texts[3].c_str(), "AB2B2B10");
  EXPECT_EQ(keys[1], 3u) << "equal names by key";
  EXPECT_EQ(keys[2], 9u);

  const int steps = db->GetUndoCount();
  // An empty key list still counts as a successful delete, and no undo step is recorded for it.
  EXPECT_TRUE(names->TR_Del(CUIntArray()));
  EXPECT_EQ(db->GetUndoCount(), steps);
}

}  // namespace

namespace {

// Checks that the name-to-key lookup follows table order through reordering, deletes, renames and
// undo. Also checks that a name's reference count follows member deletes and undo.
TEST_F(SelectionTest, BoundaryGroupKeysByNameFollowWritesAndUndo) {
  auto* bngr = db->Table<CClassBngr>();
  CArray<T_BNGR_D> recs;
  for (const char* n : {"A", "B", "A"}) {
    T_BNGR_D r;
    r.name = n;
    recs.Add(r);
  }
  // Adding the three records in one call gives them keys 1, 2 and 3.
  ASSERT_TRUE(bngr->TR_Add(recs));
  EXPECT_EQ(bngr->GetKey("A"), 1u);
  CUIntArray keys;
  keys.Add(3);
  // After the reorder, key 3 stands ahead of key 1 in table order, so GetKey("A") finds it first.
  ASSERT_TRUE(bngr->TR_ChangeSeq(keys, 1));
  EXPECT_EQ(bngr->GetKey("A"), 3u) << "the first in table order, not the lowest key";
  ASSERT_TRUE(bngr->TR_Del(3));
  EXPECT_EQ(bngr->GetKey("A"), 1u);
  T_BNGR_D r;
  ASSERT_TRUE(bngr->Get(1, r));
  r.name = "C";
  ASSERT_TRUE(bngr->TR_Modify(1, r));
  // With no record named "A" left, GetKey returns 0.
  EXPECT_EQ(bngr->GetKey("A"), 0u);
  EXPECT_EQ(bngr->GetKey("C"), 1u);
  ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(doc->Undo());
  // The two undos reverse the rename and then the delete, and key 3 returns to its place ahead of
  // key 1.
  EXPECT_EQ(bngr->GetKey("A"), 3u);
  // A member's name counted under its type follows renames, deletes and undo.
  const UINT b1 = AddName("B1", MembType::Beam);
  EXPECT_EQ(names->GetRefCount(b1), 1);
  ASSERT_TRUE(memb->TR_Del(1));
  // Deleting member 1 drops the count to 0, so member 1 is the one that used the name B1.
  EXPECT_EQ(names->GetRefCount(b1), 0);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(names->GetRefCount(b1), 1);
}

}  // namespace
