// The selection control of a database: replace and add, unselect, the current lists, and
// the hints the connected windows hear.
#include <gtest/gtest.h>

#include <vector>
#include "db/CClassGrup.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CViewCtrl.h"
#include "DbFixture.h"
#include "db/MembType.h"

namespace {

std::vector<UINT> V(const CUIntArray& a) { return a.vec(); }

class ViewCtrl : public DbTest {
 public:
  // Builds the sample model, then adds 12 points and 10 beams on story 3. The listener connects
  // only at the end, so the transactions here are not counted and listener.calls counts only the
  // test body's own calls.
  void SetUp() override {
    DbTest::SetUp();
    doc->NewSampleModel();
    pont = db->Table<CClassPont>();
    memb = db->Table<CClassMemb>();
    // Points 1 to 12 on story 3, members 1 to 10 from point k to point k + 1.
    CArray<T_PONT_D> ps;
    // Point k gets key k and x = k, so the point keys run from 1 to 12.
    for (UINT k = 1; k <= 12; ++k) {
      T_PONT_D p;
      p.key = k, p.x = k, p.storyKey = 3;
      ps.Add(p);
    }
    ASSERT_TRUE(pont->TR_Add(ps));
    CArray<T_MEMB_D> ms;
    // Member k joins points k and k + 1, so member 10 ends at point 11 and point 12 belongs to no
    // member.
    for (UINT k = 1; k <= 10; ++k) {
      T_MEMB_D m;
      m.key = k, m.type = MembType::Beam, m.storyKey = 3;
      m.points.Add(k), m.points.Add(k + 1);
      ms.Add(m);
    }
    ASSERT_TRUE(memb->TR_Add(ms));
    vc = db->GetViewCtrl();
    // Connecting after the setup transactions is why the first test expects exactly one call after
    // a single Select.
    ASSERT_TRUE(listener.ConnectDB(db));
  }
  CClassPont* pont = nullptr;
  CClassMemb* memb = nullptr;
  // Reads one kind's whole selection in selection order; a kind other than the four leaves the
  // array empty.
  std::vector<UINT> Sel(CViewCtrl::Kind kind) {
    CUIntArray a;
    if (kind == CViewCtrl::PONT) vc->GetAllSelectedPont(a);
    if (kind == CViewCtrl::MEMB) vc->GetAllSelectedMemb(a);
    if (kind == CViewCtrl::PNODE) vc->GetAllSelectedPNode(a);
    if (kind == CViewCtrl::PMEMB) vc->GetAllSelectedPMemb(a);
    return V(a);
  }
  // Reads the current member list; the tests below show it holds what the last change added, or on
  // a replace what left followed by what came.
  std::vector<UINT> CurMemb() {
    CUIntArray a;
    vc->GetCurrentMemb(a);
    return V(a);
  }
  CViewCtrl* vc = nullptr;
  RecordingListener listener;
  // Passed for a kind a call should leave alone when adding; when replacing, that kind becomes
  // empty.
  const CUIntArray none{};
};

TEST_F(ViewCtrl, SelectAddsOrReplacesPerKindAndTellsTheWindows) {
  // The lists go in the order points, members, nodes, elements; the last argument is 0 to add and
  // 1 to replace, as the cases below trace.
  vc->Select(nullptr, Keys({3, 1}), Keys({7, 8}), none, Keys({40}), 0, 0, 0);
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{3, 1}));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{7, 8}));
  EXPECT_TRUE(Sel(CViewCtrl::PMEMB).empty()) << "no element 40 in the building model: ignored";
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_SELECT);
  EXPECT_EQ(listener.lastDB, db->GetID());
  EXPECT_TRUE(listener.seen.empty()) << "a selection is no transaction";

  // Adding: keys already selected keep their place and are no change.
  vc->Select(nullptr, none, Keys({8, 9, 9}), none, none, 0, 0, 0);
  // Adding {8, 9, 9} to {7, 8}: 8 is already there and 9 is appended once, giving {7, 8, 9}; the
  // current list is only {9}.
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{7, 8, 9}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{9}));
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{3, 1})) << "an empty list adds nothing";

  // Replacing: every kind becomes exactly its list, empty lists included.
  vc->Select(nullptr, none, Keys({9, 5}), none, none, 0, 0, 1);
  // Replacing {7, 8, 9} with {9, 5}: 7 and 8 leave, 9 stays and 5 comes, so the current list is
  // {7, 8, 5}.
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{9, 5}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{7, 8, 5})) << "what left, then what came";
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  EXPECT_TRUE(Sel(CViewCtrl::PMEMB).empty());
  EXPECT_TRUE(vc->IsSelected(CViewCtrl::MEMB, 5));
  EXPECT_FALSE(vc->IsSelected(CViewCtrl::MEMB, 7));
  // Each of the three Select calls sends one hint.
  EXPECT_EQ(listener.calls, 3);
}

TEST_F(ViewCtrl, UnselectTakesTheListedAwayAndUnselectAllEverything) {
  vc->Select(nullptr, Keys({1, 2}), Keys({7, 8, 9}), Keys({11}), none, 0, 0, 1);
  // Unselect takes no mode flag; 99 is no member key.
  vc->Unselect(nullptr, none, Keys({8, 99}), none, none, 0, 0);
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{7, 9}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{8})) << "a key not selected is no change";
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_UNSELECT);
  EXPECT_EQ(listener.lastDB, db->GetID());
  vc->Select(nullptr, none, Keys({8}), none, none, 0, 0, 0);
  // Selecting 8 again appends it rather than restoring its old place.
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{7, 9, 8})) << "selected again: at the end";

  vc->UnselectAll(nullptr);
  for (CViewCtrl::Kind k : {CViewCtrl::PONT, CViewCtrl::MEMB, CViewCtrl::PNODE, CViewCtrl::PMEMB})
    EXPECT_TRUE(Sel(k).empty());
  // After UnselectAll the current list is what left: the whole former member selection {7, 9, 8}.
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{7, 9, 8}));
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_UNSELECT);
  // Four hints: Select, Unselect, Select, UnselectAll.
  EXPECT_EQ(listener.calls, 4);
}

TEST_F(ViewCtrl, AnEmptiedSelectionTakesTheSameKeysAgain) {
  // Emptying keeps the selection's room; nothing of the old selection may stay in it.
  vc->Select(nullptr, Keys({1, 2}), Keys({7, 8, 9}), none, none, 0, 0, 1);
  vc->UnselectAll(nullptr);
  EXPECT_FALSE(vc->IsSelected(CViewCtrl::MEMB, 8));
  vc->Select(nullptr, none, Keys({9, 8}), none, none, 0, 0, 0);
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{9, 8}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{9, 8}));
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  // Clear empties the selection like UnselectAll; this test checks only the state, not the
  // listener.
  vc->Clear();
  EXPECT_FALSE(vc->IsSelected(CViewCtrl::MEMB, 9));
  // The duplicate 2 is taken once, at its first place.
  vc->Select(nullptr, Keys({2, 1, 2}), Keys({7, 99}), none, none, 0, 0, 0);
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{2, 1}));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{7})) << "a key of no member is ignored";
}

TEST_F(ViewCtrl, TheCurrentListIsWhatTheLastChangeAddedUntilTheNextChange) {
  vc->Select(nullptr, none, Keys({7, 8}), none, none, 0, 0, 0);
  // Added to {7, 8}: 8 is already present and the second 10 repeats, so only 10 then 9 are new.
  vc->Select(nullptr, none, Keys({8, 10, 9, 10}), none, none, 0, 0, 0);
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{10, 9})) << "added on top of a selection";
  ASSERT_TRUE(memb->TR_Del(Keys({1})));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{10, 9})) << "deleting nothing selected changes nothing";
  // Deleting a selected member is a change: it leaves the selection, and the current list becomes
  // what left, {7}.
  ASSERT_TRUE(memb->TR_Del(Keys({7})));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{8, 10, 9}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{7}));
  // Replacing {8, 10, 9} with {9, 2}: 8 and 10 leave and 2 comes, giving {8, 10, 2}.
  vc->Select(nullptr, none, Keys({9, 2}), none, none, 0, 0, 1);
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{8, 10, 2})) << "what left, then what came";
  // An unknown key still counts as a change, so the current list empties.
  vc->Select(nullptr, none, Keys({99}), none, none, 0, 0, 0);
  EXPECT_TRUE(CurMemb().empty()) << "nothing known added";
  vc->UnselectAll(nullptr);
  // UnselectAll makes the current list the selection it removed, {9, 2}.
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{9, 2}));
}

TEST(KeyBits, ReadsBackAscendingAcrossPagesAndEmpties) {
  CKeyBits bits;
  // Keys on both sides of 65536, the largest UINT and a repeated 3; read back ascending, each
  // appears once.
  const std::vector<UINT> keys{70000, 3, 0xFFFFFFFFu, 64, 65535, 65536, 3};
  for (UINT k : keys) bits.Insert(k);
  std::vector<UINT> back;
  bits.ForEachAscending([&](UINT k) { back.push_back(k); });
  EXPECT_EQ(back, (std::vector<UINT>{3, 64, 65535, 65536, 70000, 0xFFFFFFFFu}));
  bits.Clear();
  back.clear();
  bits.ForEachAscending([&](UINT k) { back.push_back(k); });
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(bits.Contains(65536));
  // Insert returns TRUE for a key not in the set.
  EXPECT_TRUE(bits.Insert(65536)) << "new again after emptying";
}

TEST(KeyBits, AnInserterKeepsItsPageAndAgreesWithTheSet) {
  CKeyBits bits;
  bits.Insert(70000);
  // The inserter is made after 70000 is in the set; its Insert returns TRUE only for keys the set
  // does not yet hold, including that earlier key.
  CKeyBits::CInserter in(bits);
  const struct {
    UINT key;
    BOOL added;
  } steps[] = {{5, TRUE}, {6, TRUE}, {5, FALSE}, {70000, FALSE}, {70001, TRUE}, {7, TRUE}, {0xFFFFFFFFu, TRUE},
               {0, TRUE}, {0xFFFFFFFFu, FALSE}};
  for (const auto& s : steps) EXPECT_EQ(in.Insert(s.key), s.added) << s.key;
  std::vector<UINT> back;
  bits.ForEachAscending([&](UINT k) { back.push_back(k); });
  // The set holds the inserter's keys and the earlier one, ascending.
  EXPECT_EQ(back, (std::vector<UINT>{0, 5, 6, 7, 70000, 70001, 0xFFFFFFFFu}));
}

TEST_F(ViewCtrl, AModelReadFromAFileStartsWithNothingSelected) {
  // The selection is made before saving, so the empty results after opening come from the reopened
  // model.
  vc->Select(nullptr, Keys({1}), Keys({2}), none, none, 0, 0, 1);
  std::string path = ::testing::TempDir() + "view_ctrl.zel";
  CString err;
  ASSERT_TRUE(doc->SaveModel(path.c_str(), err));
  ASSERT_TRUE(doc->OpenModel(path.c_str(), err)) << err.c_str();
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  EXPECT_TRUE(Sel(CViewCtrl::MEMB).empty());
  EXPECT_TRUE(CurMemb().empty());
  // Runs only if both ASSERTs passed, since a failed ASSERT returns first.
  std::remove(path.c_str());
}

TEST_F(ViewCtrl, OneKindCallsReplaceAddOrRemoveThatKindOnlyWithOneHintEach) {
  vc->Select(nullptr, Keys({1, 2}), Keys({3}), none, none, 0, 0, 1);
  const int calls = listener.calls;
  // With these flag values SelectMemb replaces only the members: {5, 4, 99, 5} gives {5, 4}. The
  // current list {3, 5, 4} is what left, then what came.
  vc->SelectMemb(nullptr, Keys({5, 4, 99, 5}), 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{5, 4})) << "exactly the known keys, once each";
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{1, 2}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{3, 5, 4}));
  // With these flag values, an empty point list empties the points and leaves the members.
  vc->SelectPont(nullptr, none, 1, 1, 1, 1, 1, 1);
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{5, 4}));
  CUIntArray cur;
  vc->GetCurrentMemb(cur);
  EXPECT_TRUE(cur.IsEmpty()) << "the other kinds' current lists are emptied";

  // Members not yet selected are appended in table order after 5 and 4.
  vc->SelectAllMemb(nullptr, 1, 0, 0);
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{5, 4, 1, 2, 3, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  // 77 is no member key; afterwards the unselected members are 1 and 9, read in table order.
  vc->UnSelectMemb(nullptr, Keys({1, 9, 77}), 1, 1);
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_UNSELECT);
  CUIntArray un;
  vc->GetAllUnSelectedMemb(un);
  EXPECT_EQ(V(un), (std::vector<UINT>{1, 9})) << "table order";
  vc->SelectAll(nullptr);
  EXPECT_EQ(Sel(CViewCtrl::PONT).size(), 12u);
  vc->GetAllUnSelectedPont(un);
  EXPECT_TRUE(un.IsEmpty());
  // Five hints: SelectMemb, SelectPont, SelectAllMemb, UnSelectMemb and SelectAll.
  EXPECT_EQ(listener.calls, calls + 5);
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_SELECT);
}

TEST_F(ViewCtrl, PreviousBringsBackTheSelectionBeforeTheLastChangeAndTwiceSwapsBack) {
  vc->Select(nullptr, Keys({1, 2}), Keys({3}), none, none, 0, 0, 1);
  // Replaces the members {3} with {4, 5}, leaving the points alone.
  vc->SelectMemb(nullptr, Keys({4, 5}), 0, 1, 1, 1, 1, 1, 1);
  vc->SelectPrevious();
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{3}));
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{1, 2}));
  // Previous is a replace too: 4 and 5 leave and 3 comes back.
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{4, 5, 3})) << "what left, then what came back";
  EXPECT_EQ(listener.lastHint, CViewCtrl::HINT_SELECT);
  vc->SelectPrevious();
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{4, 5}));
  // A third Previous swaps again, so Previous toggles between the last two selections.
  vc->SelectPrevious();
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{3}));
}

TEST_F(ViewCtrl, CallsInAStepAreOneChangeForPrevious) {
  vc->Select(nullptr, Keys({1, 2}), Keys({3}), none, none, 0, 0, 1);
  const int calls = listener.calls;
  {
    // A CStep makes every call in its scope one change for SelectPrevious; the nested step folds
    // into the outer one.
    CViewCtrl::CStep step(vc);
    vc->SelectAll(nullptr);
    {
      CViewCtrl::CStep inner(vc);
      vc->UnSelectMemb(nullptr, Keys({3, 4}));
    }
    vc->UnSelectPont(nullptr, Keys({1}));
  }
  EXPECT_EQ(listener.calls, calls + 3) << "the listeners hear every call";
  // SelectAll gives 12 points; removing point 1 leaves 11.
  EXPECT_EQ(Sel(CViewCtrl::PONT).size(), 11u);
  vc->SelectPrevious();
  EXPECT_EQ(Sel(CViewCtrl::PONT), (std::vector<UINT>{1, 2}));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{3}));
  vc->SelectPrevious();
  // The step ended with members 3 and 4 removed, so 10 minus 2 leaves 8.
  EXPECT_EQ(Sel(CViewCtrl::MEMB).size(), 8u) << "and back to the step's end";
  // After the step each call is a change of its own again; Previous inside a step keeps
  // the selection from before the step.
  vc->UnselectAll(nullptr);
  vc->SelectPont(nullptr, Keys({5}), 1, 1, 1, 1, 1, 1);
  vc->SelectPrevious();
  // Previous returns to the state after UnselectAll, with no points.
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
  vc->BeginStep();
  vc->SelectPrevious();
  vc->SelectPont(nullptr, Keys({6}), 1, 1, 1, 1, 1, 1);
  vc->EndStep();
  vc->EndStep();  // unbalanced: no effect
  vc->SelectPrevious();
  // Inside the step, Previous and SelectPont {6} are one change, so Previous afterwards brings
  // back the selection from before the step, with no points.
  EXPECT_TRUE(Sel(CViewCtrl::PONT).empty());
}

TEST_F(ViewCtrl, DeletedObjectsLeaveTheSelectionAndTheWindowsHearIt) {
  T_GRUP_D g;
  g.name = "G";
  // The group holds point 2 and member 3, so deleting member 3 must edit the group too.
  g.points.Add(2), g.members.Add(3);
  auto* grup = db->Table<CClassGrup>();
  ASSERT_TRUE(grup->TR_Add(g));
  vc->Select(nullptr, none, Keys({2, 3, 4}), none, none, 0, 0, 1);
  std::vector<LPARAM> hints;
  // Records each hint in the order the listener hears them.
  listener.onCall = [&] { hints.push_back(listener.lastHint); };
  const int undo = db->GetUndoCount();
  ASSERT_TRUE(memb->TR_Del(Keys({3})));
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{2, 4}));
  EXPECT_EQ(CurMemb(), (std::vector<UINT>{3}));
  // The data-changed hint comes first, then the unselect hint for member 3.
  EXPECT_EQ(hints, (std::vector<LPARAM>{DB_HINT_DATA_CHANGED, CViewCtrl::HINT_UNSELECT}));
  EXPECT_TRUE(db->HasUpdateRecords()) << "the records stay readable after the selection hint";
  T_GRUP_D after;
  ASSERT_TRUE(grup->Get(1, after));
  EXPECT_TRUE(after.members.IsEmpty()) << "the group lost the member in the same transaction";
  // The deletion, the group edit and the selection change take one undo step.
  EXPECT_EQ(db->GetUndoCount(), undo + 1);
  // A deletion of nothing selected tells the records only.
  hints.clear();
  ASSERT_TRUE(memb->TR_Del(Keys({9})));
  // Member 9 is not selected, so no selection hint follows.
  EXPECT_EQ(hints, (std::vector<LPARAM>{DB_HINT_DATA_CHANGED}));
  // Undo brings the member back, not into the selection; Previous skips what is gone.
  vc->SelectMemb(nullptr, Keys({10}), 0, 1, 1, 1, 1, 1, 1);
  ASSERT_TRUE(memb->TR_Del(Keys({2})));
  vc->SelectPrevious();
  EXPECT_EQ(Sel(CViewCtrl::MEMB), (std::vector<UINT>{4})) << "member 2 is gone";
}

}  // namespace
