// The member-name window on the sample with named members: names added from suffix lists
// in one transaction, refused input that changes nothing, names of two types, natural
// order, edits, deletes with and without the only-names box, and the purges that keep
// names members or named slab loads use.
#include "afx/CComboBox.h"
#include "selection/CDefMemberName.h"
#include "tests/selection/SelectionFixture.h"

namespace {

// Each test starts with the member-name window created on the fixture's document, shown, and bound
// to the simulated user, so the tests drive it only through clicks, typing and list picks and
// check the name table, the undo count and the message log.
class MemberNameTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    dlg = new CDefMemberName(nullptr);
    dlg->m_pDBDoc = doc.get();
    // ASSERT_TRUE inside SetUp ends SetUp at a failed Create, and the test is then reported as
    // failed.
    ASSERT_TRUE(dlg->Create(IDD_CMD_DEF_MEMBER_NAME, IDD_CMD_DEF_MEMBER_NAME));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
  }
  void TearDown() override {
    // The window is destroyed only if FindDialog still finds it open, and before the base TearDown
    // runs.
    if (CUserDriver::FindDialog(IDD_CMD_DEF_MEMBER_NAME)) dlg->DestroyWindow();
    SelectionTest::TearDown();
  }
  // Picks the type by the combo item data that equals code, not by position, and selects it
  // through the user so the window reacts as to a real pick; an absent code fails the test.
  void ChooseType(int code) {
    auto* c = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_MNAME_TYPE));
    for (int i = 0; i < c->GetCount(); ++i)
      if ((int)c->GetItemData(i) == code) {
        ASSERT_TRUE(user.ChooseIndex(IDC_MNAME_TYPE, i));
        return;
      }
    FAIL() << "no type " << code;
  }
  void Add(const char* name, const char* suffix) {
    // Both edits are typed on every call, so an empty suffix clears whatever an earlier call left
    // there.
    user.Type(IDC_MNAME_NAME, name);
    user.Type(IDC_MNAME_SUFFIX, suffix);
    user.Click(IDC_MNAME_ADD);
  }
  // The names of the list, blank-separated.
  std::string Listed() {
    std::string out;
    auto* l = static_cast<CListBox*>(dlg->GetDlgItem(IDC_MNAME_LIST));
    // An empty list yields "", and each further name is preceded by one blank.
    for (int i = 0; i < l->GetCount(); ++i) {
      CString t;
      l->GetText(i, t);
      out += (out.empty() ? "" : " ") + std::string(t.c_str());
    }
    return out;
  }
  CDefMemberName* dlg = nullptr;
};

TEST_F(MemberNameTest, SuffixListAddsEachNumberOnceInOneTransaction) {
  ChooseType(MembType::Column);
  const int steps = db->GetUndoCount();
  // The whole suffix list is one undo step, however many names it adds.
  Add("C", "1 3 5");
  EXPECT_EQ(db->GetUndoCount(), steps + 1) << "one transaction";
  EXPECT_EQ(Listed(), "C1 C3 C5");
  for (const char* n : {"C1", "C3", "C5"}) EXPECT_NE(names->GetKey(n, MembType::Column), 0u) << n;
  // "3 3 1to3" repeats 3 and covers 1 to 3 again, yet D3 is added once: 3 names, not 5.
  Add("D", "3 3 1to3");
  EXPECT_EQ(Listed(), "C1 C3 C5 D1 D2 D3") << "a number listed again is used once";
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(MemberNameTest, RefusedInputChangesNothing) {
  ChooseType(MembType::Column);
  Add("C", "3");
  // Every case runs after C3 exists, so the first case is refused even though C1, C2 and C4 would
  // be new.
  const int count = names->GetCount(), steps = db->GetUndoCount();
  struct Case {
    const char* name;
    const char* suffix;
    const char* message;
  } cases[] = {
      {"C", "1 2 3 4", "IDS_CMD_MEMB_SAME_NAME"},  // one existing name refuses the list
      {"C3", "", "IDS_CMD_MEMB_SAME_NAME"},
      {"C", "1,,2", "IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"},
      {"C", "1to4000000000", "IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"},
      {"", "", "IDS_CMD_MEMB_NAME_EMPTY"},
      {"   ", "", "IDS_CMD_MEMB_NAME_EMPTY"},
      {"C\tD", "", "IDS_CMD_NAME_CONTROL_CHAR"},  // the table takes no control character
      {"C\tD", "1 2", "IDS_CMD_NAME_CONTROL_CHAR"},
  };
  for (const Case& c : cases) {
    // The log is cleared per case so a message left by the previous case cannot satisfy the check.
    AfxClearMessageLog();
    Add(c.name, c.suffix);
    EXPECT_EQ(LastMessage(), Key(c.message)) << c.name << " / " << c.suffix;
    EXPECT_EQ(names->GetCount(), count) << c.suffix;
    EXPECT_EQ(db->GetUndoCount(), steps);
    // The refused suffix text remains in its edit, so the user can correct it.
    EXPECT_EQ(Text(dlg, IDC_MNAME_SUFFIX), c.suffix) << "the texts stay";
  }
  EXPECT_EQ(Listed(), "C3");
}

TEST_F(MemberNameTest, OneTextUnderTwoTypesIsListedUnderEachInNaturalOrder) {
  ChooseType(MembType::Beam);
  // "10 2 1" comes back as B1 B2 B10: digit runs are ordered by value, where plain text order
  // would put B10 before B2.
  Add("B", "10 2 1");
  ChooseType(MembType::Column);
  // B1 is already held by the beams, but no message follows, because the duplicate check is made
  // per type.
  Add("B1", "");
  EXPECT_EQ(AfxGetMessageCount(), 0) << "the test compares name and type";
  EXPECT_EQ(Listed(), "B1");
  ChooseType(MembType::Beam);
  EXPECT_EQ(Listed(), "B1 B2 B10") << "digit runs by value";
}

TEST_F(MemberNameTest, EditRewritesTheCurrentItemAndRefusesANameTheTypeHolds) {
  ChooseType(MembType::Beam);
  Add("B", "1 2 3");
  const UINT b2 = names->GetKey("B2", MembType::Beam);
  // Of the two rows selected, B2 is the current one, and Modify rewrites only that record.
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {0, 1}));  // B1 and B2, B2 current
  user.Type(IDC_MNAME_NAME, "B3");
  user.Click(IDC_MNAME_MODIFY);
  EXPECT_EQ(LastMessage(), Key("IDS_CMD_MEMB_SAME_NAME"));
  EXPECT_EQ(Listed(), "B1 B2 B3");
  for (const char* blank : {"", "  "}) {
    AfxClearMessageLog();
    user.Type(IDC_MNAME_NAME, blank);
    user.Click(IDC_MNAME_MODIFY);
    EXPECT_EQ(LastMessage(), Key("IDS_CMD_MEMB_NAME_EMPTY")) << "'" << blank << "'";
    EXPECT_EQ(Listed(), "B1 B2 B3");
  }
  AfxClearMessageLog();
  user.Type(IDC_MNAME_NAME, "B\t9");
  user.Click(IDC_MNAME_MODIFY);
  EXPECT_EQ(LastMessage(), Key("IDS_CMD_NAME_CONTROL_CHAR")) << "a control character";
  EXPECT_EQ(Listed(), "B1 B2 B3");
  user.Type(IDC_MNAME_NAME, "B20");
  user.Click(IDC_MNAME_MODIFY);
  T_NAME_D r;
  // The key taken before the edit still finds the record, so Modify renames in place instead of
  // adding a new name.
  ASSERT_TRUE(names->Get(b2, r));
  EXPECT_EQ(std::string(r.name.c_str()), "B20");
  // The renamed item is re-sorted: B20 moves after B3, and the selection follows it to index 2.
  EXPECT_EQ(Listed(), "B1 B3 B20");
  auto* l = static_cast<CListBox*>(dlg->GetDlgItem(IDC_MNAME_LIST));
  EXPECT_EQ(l->GetSelCount(), 1);
  EXPECT_EQ(l->GetCurSel(), 2) << "the edited name stays selected";
  // The only-names box: nothing is written.
  user.Check(IDC_MNAME_ONLY_NAME, 1);
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {0}));
  user.Type(IDC_MNAME_NAME, "X");
  const int steps = db->GetUndoCount();
  user.Click(IDC_MNAME_MODIFY);
  // With only-names checked, Modify leaves the undo count unchanged.
  EXPECT_EQ(db->GetUndoCount(), steps);
}

TEST_F(MemberNameTest, DeletesActOnTheSelectionAndOnlyNamesReachesEveryType) {
  ChooseType(MembType::Beam);
  Add("K", "1 2 3");
  ChooseType(MembType::Column);
  Add("K", "1 2 3");
  const int steps = db->GetUndoCount();
  // With no row selected, Delete writes nothing, so the undo count does not move.
  user.Click(IDC_MNAME_DELETE);
  EXPECT_EQ(db->GetUndoCount(), steps) << "nothing selected: nothing written, no undo step";
  // The column type is current, so row 2 is the column K3; the beam K3 survives.
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {2}));
  user.Click(IDC_MNAME_DELETE);
  EXPECT_EQ(names->GetKey("K3", MembType::Column), 0u);
  EXPECT_NE(names->GetKey("K3", MembType::Beam), 0u) << "without only-names, the selected record alone";
  user.Check(IDC_MNAME_ONLY_NAME, 1);
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {0}));  // K1 of the columns
  user.Click(IDC_MNAME_DELETE);
  EXPECT_EQ(names->GetKey("K1", MembType::Column), 0u);
  EXPECT_EQ(names->GetKey("K1", MembType::Beam), 0u) << "the text goes under every type";
  // Delete the unselected, only names: with K2 selected among the beams, K3 goes.
  ChooseType(MembType::Beam);
  EXPECT_EQ(Listed(), "K2 K3");
  // K3 is given back to the columns so the next delete can show that removing the unselected acts
  // under every type.
  AddName("K3", MembType::Column);
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {0}));
  // Only-names is still checked, so the unselected beam K3 also goes under the columns, while K2,
  // which is selected, stays there.
  user.Click(IDC_MNAME_INV_DELETE);
  EXPECT_EQ(Listed(), "K2");
  EXPECT_EQ(names->GetKey("K3", MembType::Column), 0u) << "a listed text goes under every type";
  EXPECT_NE(names->GetKey("K2", MembType::Column), 0u) << "a selected text stays under every type";
}

TEST_F(MemberNameTest, PurgesKeepNamesMembersOrSlabLoadsUse) {
  for (const char* n : {"B1", "B10", "B7"}) AddName(n, MembType::Beam);
  for (const char* n : {"C1", "B1"}) AddName(n, MembType::Column);
  AddName("S9", MembType::Slab);
  // The reference counts show which names are in use: B1 as a beam is used once, the same text as
  // a column not at all, and S1 as a slab through a load.
  EXPECT_EQ(names->GetRefCount(names->GetKey("B1", MembType::Beam)), 1);
  EXPECT_EQ(names->GetRefCount(names->GetKey("B1", MembType::Column)), 0) << "no column is named B1";
  EXPECT_EQ(names->GetRefCount(names->GetKey("S1", MembType::Slab)), 1) << "a named slab load";
  ChooseType(MembType::Beam);
  // This purge acts on the current beam type: B7 is unused and goes, B1 and B10 are used and stay,
  // and the column B1 is left alone.
  user.Click(IDC_MNAME_DEL_UNUSED);
  EXPECT_EQ(Listed(), "B1 B10");
  EXPECT_NE(names->GetKey("B1", MembType::Column), 0u) << "one type only";
  AfxClearMessageLog();
  // With nothing unused left under the type, the second purge only reports that.
  user.Click(IDC_MNAME_DEL_UNUSED);
  EXPECT_EQ(LastMessage(), Key("IDS_CMD_NO_UNUSED_NAMES"));
  // The purge over all types removes the column B1 and the slab S9 and leaves 5 names: B1, B10,
  // C1, S1 and S2.
  user.Click(IDC_MNAME_DEL_ALL_UNUSED);
  EXPECT_EQ(names->GetKey("B1", MembType::Column), 0u);
  EXPECT_EQ(names->GetKey("S9", MembType::Slab), 0u);
  EXPECT_NE(names->GetKey("C1", MembType::Column), 0u);
  EXPECT_NE(names->GetKey("S1", MembType::Slab), 0u);
  EXPECT_NE(names->GetKey("S2", MembType::Slab), 0u);
  EXPECT_EQ(names->GetCount(), 5);
  // A member renamed away frees its name.
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(2, m));
  m.name = "Z";
  // Member 2 held B10; once it is renamed to Z, B10 has no user and the next purge removes it.
  ASSERT_TRUE(memb->TR_Modify(2, m));
  user.Click(IDC_MNAME_DEL_UNUSED);
  EXPECT_EQ(Listed(), "B1");
}

TEST_F(MemberNameTest, TheListFollowsUndoAndOtherWriters) {
  ChooseType(MembType::Beam);
  Add("B", "1to3");
  AddName("A7", MembType::Beam);
  AddName("Q", MembType::Column);
  EXPECT_EQ(Listed(), "A7 B1 B2 B3");
  // AddName made one undo step each, so two undos remove Q and A7, and the third removes B1 to B3
  // together, the transaction of Add.
  ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Listed(), "B1 B2 B3");
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Listed(), "");
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(Listed(), "B1 B2 B3");
  T_NAME_D r;
  const UINT b1 = names->GetKey("B1", MembType::Beam);
  ASSERT_TRUE(names->Get(b1, r));
  r.type = MembType::Column;
  // A direct table write that moves B1 to the columns also refreshes the beam list.
  ASSERT_TRUE(names->TR_Modify(b1, r));
  EXPECT_EQ(Listed(), "B2 B3") << "a name moved to another type leaves the list";
}

TEST_F(MemberNameTest, PickingANameShowsItAndItsType) {
  ChooseType(MembType::Column);
  Add("Q", "1 2");
  ChooseType(MembType::Beam);
  // Switching the type away and back rebuilds the list before the row is picked.
  ChooseType(MembType::Column);
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {1}));
  EXPECT_EQ(Text(dlg, IDC_MNAME_NAME), "Q2");
  ASSERT_TRUE(user.SelectRows(IDC_MNAME_LIST, {0, 1}));
  EXPECT_EQ(Text(dlg, IDC_MNAME_NAME), "") << "several selected: the name edit empties";
  // The material control stays enabled until only-names is checked, which disables it.
  EXPECT_TRUE(dlg->GetDlgItem(IDC_MNAME_MATL)->IsWindowEnabled());
  user.Check(IDC_MNAME_ONLY_NAME, 1);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_MNAME_MATL)->IsWindowEnabled());
}

}  // namespace
