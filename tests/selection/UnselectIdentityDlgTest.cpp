// The unselect-by-identity window on the small frame: the eight buttons over the
// unselected sets with kinds cleared, typed lists of the unselected objects, Previous
// after a two-call change, the numbered member types and their pick, the analysis model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "res/resource.h"
#include "ui/CNumericOptimizer.h"
#include "ui/GMsg.h"
#include "selection/CCMUnselectIdentityDlg.h"
#include "IdentityDlgFixture.h"

namespace {

// Adds to the identity-dialog fixture a way to switch the open dialog to the analysis model.
class UnselectIdentityDlg
    : public IdentityDlgFixture<CCMUnselectIdentityDlg, IDD_CMD_UNSELECT_IDENTITY, IDC_UNSELID_LIST> {
 protected:
  // Switches the document to post mode and sends the update with hint 8. It then requires that the
  // dialog reports mode 1; after this, tests work on Post() instead of db.
  void ToAnalysis() {
    doc->SetPostMode(TRUE);
    doc->UpdateAllViews(nullptr, 8);
    ASSERT_EQ(dlg->GetMode(), 1);
  }
};

TEST_F(UnselectIdentityDlg, ButtonsChangeTheUnselectedSetsOfTheCheckedKindsOnly) {
  Open();
  // Before each click: points 1 3 5 and members 1 2 6 (nodes and elements alike) selected;
  // the query is section 1: members (elements) 1 and 3, their points (nodes) 1 2 4.
  enum { OBJ = 1, MEMB = 2, BOTH = 3 };
  // "-" means nothing selected. As a worked case, Add with BOTH unselects the query's points 1, 2,
  // 4 and members 1, 3 from points 1,3,5 and members 1,2,6, leaving "3,5" and "2,6". Delete with
  // BOTH selects them instead, giving "1,2,3,4,5" and "1,2,3,6".
  struct Row {
    int mode;
    UINT button;
    int checked;
    const char* objs;   // selected points or nodes after the click
    const char* membs;  // selected members or elements after the click
  } rows[] = {
      {0, IDC_SELID_ALL, BOTH, "-", "-"},
      {0, IDC_SELID_ALL, OBJ, "-", "1,2,6"},
      {0, IDC_SELID_ALL, 0, "1,3,5", "1,2,6"},
      {0, IDC_SELID_NONE, BOTH, "1,2,3,4,5,6,7,8", "1,2,3,4,5,6"},
      {0, IDC_SELID_NONE, MEMB, "1,3,5", "1,2,3,4,5,6"},
      {0, IDC_SELID_INVERSE, BOTH, "2,4,6,7,8", "3,4,5"},
      {0, IDC_SELID_INVERSE, OBJ, "2,4,6,7,8", "1,2,6"},
      {0, IDC_SELID_PREVIOUS, 0, "-", "-"},  // before the setting: nothing
      {0, IDC_SELID_ADD, BOTH, "3,5", "2,6"},
      {0, IDC_SELID_ADD, MEMB, "1,3,5", "2,6"},
      {0, IDC_SELID_DELETE, BOTH, "1,2,3,4,5", "1,2,3,6"},
      {0, IDC_SELID_DELETE, OBJ, "1,2,3,4,5", "1,2,6"},
      {0, IDC_SELID_REPLACE, BOTH, "3,5,6,7,8", "2,4,5,6"},
      {0, IDC_SELID_REPLACE, MEMB, "1,3,5", "2,4,5,6"},
      {0, IDC_SELID_INTERSECT, BOTH, "1,3,5,6,7,8", "1,2,4,5,6"},
      {0, IDC_SELID_INTERSECT, OBJ, "1,3,5,6,7,8", "1,2,6"},
      {1, IDC_SELID_ADD, BOTH, "3,5", "2,6"},
      {1, IDC_SELID_REPLACE, MEMB, "1,3,5", "2,4,5,6"},
      {1, IDC_SELID_REPLACE, BOTH, "3,5,6,7,8", "2,4,5,6"},
      {1, IDC_SELID_INVERSE, OBJ, "2,4,6,7,8", "1,2,6"},
  };
  // The switch sets mode to 1 whenever a row's mode differs, so every mode-0 row must come before
  // the mode-1 rows. The category and row are chosen again after the switch.
  int mode = 0;
  auto prepare = [&] {
    ASSERT_TRUE(user.ChooseIndex(IDC_UNSELID_CATEGORY, 2));  // sections
    ASSERT_TRUE(user.SelectRows(IDC_UNSELID_LIST, {0}));     // section 1
  };
  prepare();
  for (const Row& r : rows) {
    if (r.mode != mode) {
      ToAnalysis();
      mode = 1;
      prepare();
    }
    // In the analysis model the node and element boxes and kinds stand in for the point and member
    // ones.
    const int boxes[2] = {mode ? IDC_UNSELID_CHK_NODE : IDC_UNSELID_CHK_PONT,
                          mode ? IDC_UNSELID_CHK_ELEM : IDC_UNSELID_CHK_MEMB};
    const CViewCtrl::Kind kinds[2] = {mode ? CViewCtrl::PNODE : CViewCtrl::PONT,
                                      mode ? CViewCtrl::PMEMB : CViewCtrl::MEMB};
    DB_CDataBase* d = mode ? Post() : db;
    ASSERT_TRUE(user.Check(boxes[0], (r.checked & OBJ) ? 1 : 0));
    ASSERT_TRUE(user.Check(boxes[1], (r.checked & MEMB) ? 1 : 0));
    // Each row starts from the same selection, so the rows do not depend on each other. Mode 0
    // passes its keys in the first two key lists, mode 1 in the last two.
    Vc(d)->UnselectAll(nullptr);
    if (mode) Vc(d)->Select(nullptr, none, none, Keys({1, 3, 5}), Keys({1, 2, 6}), 0, 0, 1);
    else Vc(d)->Select(nullptr, Keys({1, 3, 5}), Keys({1, 2, 6}), none, none, 0, 0, 1);
    ASSERT_TRUE(user.Click(r.button)) << r.button;
    EXPECT_EQ(Sel(kinds[0], d), r.objs) << "mode " << mode << " button " << r.button << " checked " << r.checked;
    EXPECT_EQ(Sel(kinds[1], d), r.membs) << "mode " << mode << " button " << r.button << " checked " << r.checked;
  }
  // The last mode-0 row, Intersect with points only, left "1,3,5,6,7,8". The value is still that,
  // so the mode-1 clicks never touched the building model.
  EXPECT_EQ(Sel(CViewCtrl::PONT), "1,3,5,6,7,8") << "the analysis model's buttons left the building model as it was";
}

// Typing a list into an edit makes exactly those numbers the unselected objects of that kind. The
// edit then shows only the numbers that exist.
TEST_F(UnselectIdentityDlg, TypedListsBecomeTheUnselectedObjectsOfTheirKind) {
  Open();
  // With only member 2 selected, the unselected member numbers compress to "1 3to5 60". From the
  // cases below, number 60 belongs to key 6.
  Vc()->Select(nullptr, none, Keys({2}), none, none, 0, 0, 1);
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "1 3to5 60") << "the unselected members";
  EXPECT_EQ(Text(IDC_UNSELID_PONT_NO), "1to8");
  struct Case { UINT edit; const char* typed; CViewCtrl::Kind kind; const char* sel; const char* shown; } cases[] = {
      {IDC_UNSELID_PONT_NO, "5", CViewCtrl::PONT, "1,2,3,4,6,7,8", "5"},
      {IDC_UNSELID_PONT_NO, "7to99 2", CViewCtrl::PONT, "1,3,4,5,6", "2 7 8"},
      {IDC_UNSELID_PONT_NO, "", CViewCtrl::PONT, "1,2,3,4,5,6,7,8", ""},
      {IDC_UNSELID_PONT_NO, "99", CViewCtrl::PONT, "1,2,3,4,5,6,7,8", ""},
      {IDC_UNSELID_MEMB_NO, "60 1", CViewCtrl::MEMB, "2,3,4,5", "1 60"},
      {IDC_UNSELID_MEMB_NO, "no list", CViewCtrl::MEMB, "1,2,3,4,5,6", ""},
      {IDC_UNSELID_MEMB_NO, "6", CViewCtrl::MEMB, "1,2,3,4,5,6", ""},
      {IDC_UNSELID_MEMB_NO, "60", CViewCtrl::MEMB, "1,2,3,4,5", "60"},
      {IDC_UNSELID_MEMB_NO, "-60", CViewCtrl::MEMB, "1,2,3,4,5,6", ""},
      {IDC_UNSELID_MEMB_NO, "1e400", CViewCtrl::MEMB, "1,2,3,4,5,6", ""},
  };
  // Clearing the log here means the count check after the loop sees only messages raised by
  // typing.
  AfxClearMessageLog();
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Type(c.edit, c.typed)) << c.typed;
    EXPECT_EQ(Sel(c.kind), c.sel) << c.typed;
    EXPECT_EQ(Text(c.edit), c.shown) << c.typed;
  }
  EXPECT_EQ(AfxGetMessageCount(), 0) << "the window tells nothing";
  // Typing "5" after this changes the point selection. Previous then restores point 1 as a single
  // step.
  Vc()->SelectPont(nullptr, Keys({1}), 1, 1, 1, 1, 1, 1);
  ASSERT_TRUE(user.Type(IDC_UNSELID_PONT_NO, "5"));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "1,2,3,4,5,6") << "the points' list left the members alone";
  // Previous undoes the typed list as one change.
  ASSERT_TRUE(user.Click(IDC_SELID_PREVIOUS));
  EXPECT_EQ(Sel(CViewCtrl::PONT), "1");

  // Return posts the kill-focus; the list applies at the next pump.
  dlg->GetDlgItem(IDC_UNSELID_MEMB_NO)->SetWindowText("3");
  // SetWindowText does not apply the list. Return posts the kill-focus, so nothing changes until
  // the pump, after which only member 3 is unselected.
  ASSERT_TRUE(user.Key(IDC_UNSELID_MEMB_NO, VK_RETURN));
  AfxPumpMessages();
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "1,2,4,5,6");
}

TEST_F(UnselectIdentityDlg, ObjectsAddedOrDeletedElsewhereRewriteTheEdits) {
  Open();
  // With every member selected, the member edit is empty.
  Vc()->Select(nullptr, Keys({1, 2}), Keys({1, 2, 3, 4, 5, 6}), none, none, 0, 0, 1);
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "");
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(1, m));
  // A copy of member 1 with key and number zeroed is stored as key 7 and shown as number 7.
  m.key = 0, m.number = 0;
  ASSERT_TRUE(Table<CClassMemb>()->TR_Add(m));
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "7") << "a new member comes unselected";
  // Leaving the edit as it shows applies what it shows: the selection stays.
  ASSERT_TRUE(user.Type(IDC_UNSELID_MEMB_NO, "7"));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "1,2,3,4,5,6");
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(7u));
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "") << "an unselected member deleted";
  T_PONT_D p;
  ASSERT_TRUE(Table<CClassPont>()->Get(1, p));
  // Points 1 and 2 are selected, so the new unselected point 9 extends the shown range to "3to9".
  p.key = 0, p.number = 0, p.x = 30;
  ASSERT_TRUE(Table<CClassPont>()->TR_Add(p));
  EXPECT_EQ(Text(IDC_UNSELID_PONT_NO), "3to9");
}

// A modification leaves the objects as they were unless it changes a number the edits show.
TEST_F(UnselectIdentityDlg, AMemberRenumberedElsewhereRewritesTheEdit) {
  Open();
  // Only member 6, shown as number 60, is left unselected.
  Vc()->Select(nullptr, Keys({1, 2}), Keys({1, 2, 3, 4, 5}), none, none, 0, 0, 1);
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "60");
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(6, m));
  m.number = 61;
  ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(6u, m));
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "61");
  // A change that keeps the number, here beta, leaves the edit as it was.
  m.beta = 30;
  ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(6u, m));
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "61");
  // The two undos take back the beta change and then the renumbering.
  ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "60") << "the number given back";
}

// The unselected members' edit follows each member added, deleted or renumbered by the
// numbers that went and came: after every step it shows what the numbers of the members not
// selected give, read afresh, through selections, renumbering into a gap and swapping two
// numbers, many members added at once, undo and redo (the redo of a deletion reads no
// record: the edit is read afresh).
TEST_F(UnselectIdentityDlg, TheUnselectedEditFollowsEachChangeAsTheNumbersReadAfreshShow) {
  // After each step the edit must equal a fresh compression of the unselected members' numbers.
  // This checks the incremental updates against a full recount.
  Open();
  auto* memb = Table<CClassMemb>();
  const auto afresh = [&] {
    CUIntArray keys;
    Vc()->GetAllUnSelectedMemb(keys);
    CUIntArray numbers;
    for (UINT k : keys) numbers.Add(memb->GetMembNoByKey(k));
    return std::string(CNumericOptimizer().Optimize(numbers).c_str());
  };
  const auto renumber = [&](UINT key, UINT number) {
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(key, m));
    m.number = number;
    ASSERT_TRUE(memb->TR_Modify(key, m));
  };
  // Collects the keys above 6 after the bulk add, which assumes keys up to 6 exist before it.
  std::vector<UINT> added;
  const struct {
    const char* change;
    std::function<void()> make;
  } kSteps[] = {
      {"members 2 and 4 selected", [&] { Vc()->Select(nullptr, none, Keys({2, 4}), none, none, 0, 0, 1); }},
      {"twenty members added",
       [&] {
         T_MEMB_D m;
         ASSERT_TRUE(memb->Get(1, m));
         CArray<T_MEMB_D> recs;
         for (int i = 0; i < 20; ++i) {
           // Zero key and number on each copy leave both to the table.
           m.key = 0, m.number = 0;
           recs.Add(m);
         }
         ASSERT_TRUE(memb->TR_Add(recs));
         memb->ForEachRecord([&](UINT k, const T_MEMB_D&) {
           if (k > 6) added.push_back(k);
         });
       }},
      {"one of them deleted", [&] { ASSERT_TRUE(memb->TR_Del(added[5])); }},
      {"a selected member deleted", [&] { ASSERT_TRUE(memb->TR_Del(2u)); }},
      {"a member renumbered into the gap", [&] { renumber(added[10], added[5]); }},
      {"two numbers swapped in one step",
       [&] {
         T_MEMB_D a, b;
         ASSERT_TRUE(memb->Get(1, a) && memb->Get(3, b));
         std::swap(a.number, b.number);
         if (!a.number) a.number = 3;
         if (!b.number) b.number = 1;
         CUIntArray keys;
         keys.Add(1), keys.Add(3);
         CArray<T_MEMB_D> recs;
         recs.Add(a), recs.Add(b);
         ASSERT_TRUE(memb->TR_Modify(keys, recs));
       }},
      {"a selected member renumbered", [&] { renumber(4, 400); }},
      {"undone", [&] { ASSERT_TRUE(doc->Undo()); }},
      {"undone again", [&] { ASSERT_TRUE(doc->Undo()); }},
      {"redone", [&] { ASSERT_TRUE(doc->Redo()); }},
      {"the members added deleted", [&] {
         CUIntArray keys;
         // Only added keys that still exist are deleted, since added[5] was deleted in an earlier
         // step.
         for (UINT k : added)
           if (memb->Exist(k)) keys.Add(k);
         ASSERT_TRUE(memb->TR_Del(keys));
       }},
      {"the deletion undone", [&] { ASSERT_TRUE(doc->Undo()); }},
      {"and redone", [&] { ASSERT_TRUE(doc->Redo()); }},
  };
  // The edit must already match before any change is made.
  EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), afresh());
  for (const auto& step : kSteps) {
    step.make();
    EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), afresh()) << step.change;
  }
}

TEST_F(UnselectIdentityDlg, PreviousAfterAReplaceReturnsToTheSelectionBeforeTheClick) {
  Open();
  // The starting selection is point 2 and member 4. Material 1 holds members 1 and 4.
  Vc()->Select(nullptr, Keys({2}), Keys({4}), none, none, 0, 0, 1);
  ASSERT_TRUE(user.ChooseIndex(IDC_UNSELID_CATEGORY, 1));  // materials
  ASSERT_TRUE(user.SelectRows(IDC_UNSELID_LIST, {0}));     // material 1: members 1 and 4
  // Each of these buttons moves the member selection off "4". Previous must then restore the point
  // and member selection and the unselected text "1to3 5 60".
  for (UINT button : {IDC_SELID_REPLACE, IDC_SELID_INVERSE, IDC_SELID_INTERSECT}) {
    ASSERT_TRUE(user.Click(button));
    ASSERT_NE(Sel(CViewCtrl::MEMB), "4") << button;
    ASSERT_TRUE(user.Click(IDC_SELID_PREVIOUS));
    EXPECT_EQ(Sel(CViewCtrl::PONT), "2") << button;
    EXPECT_EQ(Sel(CViewCtrl::MEMB), "4") << button;
    EXPECT_EQ(Text(IDC_UNSELID_MEMB_NO), "1to3 5 60") << button;
  }
  // Replace unselects members 1 and 4, leaving "2,3,5,6". Two Previous clicks in a row end on that
  // Replace result again, not on the state before it.
  ASSERT_TRUE(user.Click(IDC_SELID_REPLACE));
  ASSERT_TRUE(user.Click(IDC_SELID_PREVIOUS));
  ASSERT_TRUE(user.Click(IDC_SELID_PREVIOUS));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), "2,3,5,6") << "and back to the Replace";
}

// In the building model each type row reads "n_name", numbered from 1, and carries the type's code
// as its data. Typing a row number picks that code.
TEST_F(UnselectIdentityDlg, MemberTypesAreNumberedAndThePickFindsThem) {
  Open();
  CUIntArray codes;
  CStringArray names;
  CClassMemb::GetMembTypeList(codes, names);
  ASSERT_GE(codes.GetSize(), 2);
  ASSERT_EQ(List().GetCount(), (int)codes.GetSize());
  for (int i : {0, 1}) {
    CString t;
    List().GetText(i, t);
    EXPECT_EQ(std::string(t.c_str()), std::to_string(i + 1) + "_" + names[i].c_str());
    EXPECT_EQ(List().GetItemData(i), codes[i]);
  }
  // The numbers 0 and 11 match no row and select nothing. With multi-pick on, "1" then "2" add up
  // to both codes.
  struct Case { const char* typed; int multi; std::string selected; } cases[] = {
      {"2", 0, std::to_string(codes[1])},
      {"0", 0, "-"},
      {"11", 0, "-"},
      {"1", 1, std::to_string(codes[0])},
      {"2", 1, std::to_string(codes[0]) + "," + std::to_string(codes[1])},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Check(IDC_UNSELID_MULTI_PICK, c.multi));
    dlg->GetDlgItem(IDC_UNSELID_PICK_TYPE)->SetWindowText(c.typed);
    ASSERT_TRUE(user.Key(IDC_UNSELID_PICK_TYPE, VK_RETURN));
    EXPECT_EQ(Selected(), c.selected) << c.typed;
  }

  // The analysis model lists the element types, each numbered with the code its pick takes;
  // a number no type has selects nothing and says so.
  ToAnalysis();
  CClassPMemb::GetMembTypeList(codes, names);
  ASSERT_EQ(List().GetCount(), (int)codes.GetSize());
  CString t;
  List().GetText(3, t);
  EXPECT_EQ(std::string(t.c_str()), std::string("209_") + names[3].c_str());
  ASSERT_EQ(List().GetItemData(3), 209u);
  ASSERT_TRUE(user.Check(IDC_UNSELID_MULTI_PICK, 0));
  for (const char* typed : {"209", "4"}) {
    AfxClearMessageLog();
    dlg->GetDlgItem(IDC_UNSELID_PICK_TYPE)->SetWindowText(typed);
    ASSERT_TRUE(user.Key(IDC_UNSELID_PICK_TYPE, VK_RETURN));
    const bool listed = std::string(typed) == "209";
    EXPECT_EQ(Selected(), listed ? "209" : "-") << typed;
    EXPECT_EQ(LastMessage(), listed ? std::string() : GMakeMsg("IDS_CMD_IDENTITY_PICK_NOT_LISTED_u", 4u).str()) << typed;
  }
}

TEST_F(UnselectIdentityDlg, AModeChangeMovesToTheAnalysisRowsAndRewritesThem) {
  Open();
  // The hidden analysis rows share the tops of the point and member rows. The window ends 15 units
  // below the Close button.
  EXPECT_EQ(Rect(IDC_UNSELID_NODE_NO).top, Rect(IDC_UNSELID_PONT_NO).top);
  EXPECT_EQ(Rect(IDC_UNSELID_ELEM_NO).top, Rect(IDC_UNSELID_MEMB_NO).top);
  CRect self;
  dlg->GetWindowRect(&self);
  EXPECT_EQ(self.bottom, Rect(IDC_SELID_CLOSE).bottom + 15);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_UNSELID_NODE_NO)->IsWindowVisible());

  // Post mode alone does not rewrite the node edit. The update with hint 8 is what moves the
  // dialog to mode 1.
  doc->SetPostMode(TRUE);
  Vc(Post())->Select(nullptr, none, none, Keys({7}), Keys({1, 2}), 0, 0, 1);
  EXPECT_EQ(Text(IDC_UNSELID_NODE_NO), "") << "not rewritten in mode 0";
  doc->UpdateAllViews(nullptr, 8);
  EXPECT_TRUE(dlg->GetDlgItem(IDC_UNSELID_NODE_NO)->IsWindowVisible());
  EXPECT_FALSE(dlg->GetDlgItem(IDC_UNSELID_PONT_NO)->IsWindowVisible());
  // Node 7 and elements 1 and 2 are selected, so the unselected ranges are "1to6 8" and "3to6".
  EXPECT_EQ(Text(IDC_UNSELID_NODE_NO), "1to6 8");
  EXPECT_EQ(Text(IDC_UNSELID_ELEM_NO), "3to6");
  // No element 60 exists, so only elements 5 and 6 become unselected and the edit shows "5 6".
  ASSERT_TRUE(user.Type(IDC_UNSELID_ELEM_NO, "5 6 60"));
  EXPECT_EQ(Sel(CViewCtrl::PMEMB, Post()), "1,2,3,4");
  EXPECT_EQ(Text(IDC_UNSELID_ELEM_NO), "5 6");
  EXPECT_EQ(Sel(CViewCtrl::PONT), "-") << "the building model's selection is not touched";
}

}  // namespace
