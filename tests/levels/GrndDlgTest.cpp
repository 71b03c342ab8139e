// The basement dialog through its template and real transactions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "afx/CSpinButtonCtrl.h"
#include "afx/CUserDriver.h"
#include "levels/CCmdGrndDlg.h"
#include "res/resource.h"
#include "tests/levels/LevelsFixture.h"
#include "ui/INumberFieldSet.h"
#include "tests/common/FieldRefusal.h"

namespace {

class GrndDlgTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    AddStories(CClassMdul::MAIN_TOWER, 5);
  }
  // Basement record and model control record as stored before a test acts.
  void Store(int basement, double gl, int released) {
    T_GRND_D g;
    g.basementCount = basement;
    g.groundLevel = gl;
    T_MCTL_D c;
    c.midBeamFactor = 1.7;
    c.loadMass.gravityRepLlFactor = 0.25;
    c.releasedBasementStories = released;
    ASSERT_TRUE(grnd->TR_Add_All(&g, &c));
    counter.transactions = 0;
  }
  // Runs the dialog with the user's actions; the result.
  template <class F>
  INT_PTR Run(F actions) {
    AfxQueueDialogScript([&](CDialog& d) {
      CUserDriver user(&d);
      actions(d, user);
    });
    CCmdGrndDlg dlg;
    return dlg.DoModal();
  }
  static CString TextOf(CDialog& d, int id) {
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s;
  }
  // The one message the number field of edit id refuses a text with.
  static std::string Refusal(CDialog& d, int id) { return EditRefusal(&d, id); }
  static void Range(CDialog& d, int id, int& lo, int& hi) {
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(id));
    ASSERT_NE(spin, nullptr);
    spin->GetRange32(lo, hi);
  }
  T_GRND_D Grnd() {
    T_GRND_D g;
    EXPECT_TRUE(grnd->Get(g));
    return g;
  }
  T_MCTL_D Mctl() {
    T_MCTL_D c;
    EXPECT_TRUE(mctl->Get(c));
    return c;
  }
};

TEST_F(GrndDlgTest, OkUnchangedWritesNothingWhateverDigitsTheGroundLevelCarries) {
  for (double gl : {1.23456789012345, -0.1 / 3.0, 1e-13}) {
    SCOPED_TRACE(gl);
    Store(2, gl, 1);
    INT_PTR r = Run([](CDialog&, CUserDriver& user) { EXPECT_TRUE(user.Click(IDOK)); });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(0, counter.transactions);
    EXPECT_EQ(gl, Grnd().groundLevel);
  }
}

TEST_F(GrndDlgTest, OpensWithTheStoredValuesAndOkUnchangedWritesNothing) {
  Store(2, 4.5, 1);
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ("2", std::string(TextOf(d, IDC_CMD_EDIT_STORY_NUM)));
    EXPECT_EQ("4.5", std::string(TextOf(d, IDC_CMD_EDIT_GL)));
    EXPECT_EQ("1", std::string(TextOf(d, IDC_CMD_EDIT_RELEASE_NUM)));
    EXPECT_EQ("m", std::string(TextOf(d, IDC_CMD_TEXT_GL_UNIT)));
    int lo = -1, hi = -1;
    Range(d, IDC_CMD_SPIN_STORY_NUM, lo, hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(5, hi);  // the stories above the base story
    Range(d, IDC_CMD_SPIN_RELEASE_NUM, lo, hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(2, hi);
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(0, counter.transactions);
  EXPECT_EQ(0, AfxGetMessageCount());
}

TEST_F(GrndDlgTest, LoweringTheBasementLowersTheReleasedCountAndItsRange) {
  Store(3, 0.0, 3);
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_STORY_NUM, "1"));
    EXPECT_EQ("1", std::string(TextOf(d, IDC_CMD_EDIT_RELEASE_NUM)));
    int lo = -1, hi = -1;
    Range(d, IDC_CMD_SPIN_RELEASE_NUM, lo, hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(1, hi);
    // Raising it again widens the range and keeps the released count.
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_STORY_NUM, "4"));
    EXPECT_EQ("1", std::string(TextOf(d, IDC_CMD_EDIT_RELEASE_NUM)));
    Range(d, IDC_CMD_SPIN_RELEASE_NUM, lo, hi);
    EXPECT_EQ(4, hi);
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_STORY_NUM, "1"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(1, counter.transactions);
  EXPECT_EQ(1, Grnd().basementCount);
  EXPECT_EQ(1, Mctl().releasedBasementStories);
  // A released count the user typed is lowered the same way, and the lowered one is kept.
  Store(3, 0.0, 0);
  r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_RELEASE_NUM, "3"));
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_STORY_NUM, "2"));
    EXPECT_EQ("2", std::string(TextOf(d, IDC_CMD_EDIT_RELEASE_NUM)));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(2, Grnd().basementCount);
  EXPECT_EQ(2, Mctl().releasedBasementStories);
}

// Counts kept as stored from an older model (a basement count below 0) never hold up an
// edit of the ground level: they pass as stored.
TEST_F(GrndDlgTest, CountsKeptFromAnOlderModelPassAGroundLevelEdit) {
  struct Case {
    const char* basement;  // kept as stored
    int released;
  } cases[] = {{"-2", 0}, {"-1", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basement);
    Store(0, 0.0, c.released);
    ASSERT_TRUE(StoreUnchecked("GRND", 1, "basementCount", c.basement));
    AfxClearMessageLog();
    INT_PTR r = Run([](CDialog&, CUserDriver& user) {
      EXPECT_EQ(AfxGetMessageCount(), 0);
      EXPECT_TRUE(user.Type(IDC_CMD_EDIT_GL, "-0.45"));
      EXPECT_TRUE(user.Click(IDOK));
    });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    EXPECT_EQ(Grnd().basementCount, std::atoi(c.basement)) << "kept as stored";
    EXPECT_DOUBLE_EQ(Grnd().groundLevel, -0.45);
  }
}

TEST_F(GrndDlgTest, ChangingOnlyTheGroundLevelWritesBothRecordsInOneTransaction) {
  Store(2, 4.5, 1);
  CString before, after;
  ASSERT_TRUE(doc->DumpTable("MCTL", before));
  INT_PTR r = Run([](CDialog&, CUserDriver& user) {
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_GL, "-1.25"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(1, counter.transactions);
  EXPECT_EQ((std::vector<int>{CClassGrnd::UR_GRND_MFD, CClassGrnd::UR_GRND_MFS, CClassMctl::UR_MCTL_MFD,
                              CClassMctl::UR_MCTL_MFS}),
            counter.lastCodes);
  EXPECT_EQ(-1.25, Grnd().groundLevel);
  EXPECT_EQ(2, Grnd().basementCount);
  // Every field of the model control record written back as stored.
  ASSERT_TRUE(doc->DumpTable("MCTL", after));
  EXPECT_EQ(std::string(before), std::string(after));
  // One undo step takes both back.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(4.5, Grnd().groundLevel);
}

TEST_F(GrndDlgTest, GroundLevelIsShownAndReadInTheCurrentLengthUnit) {
  Store(0, 4.5, 0);
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ("4500", std::string(TextOf(d, IDC_CMD_EDIT_GL)));
    EXPECT_EQ("mm", std::string(TextOf(d, IDC_CMD_TEXT_GL_UNIT)));
    EXPECT_TRUE(user.Type(IDC_CMD_EDIT_GL, "300"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_DOUBLE_EQ(0.3, Grnd().groundLevel);
}

// A changed text a field does not take gets that field's one message; a count its field
// takes but the counts' rule does not (released <= basement <= stories above the base) the
// count's own message. Either way the dialog stays open and nothing is written.
TEST_F(GrndDlgTest, RefusedValuesKeepTheDialogOpenAndWriteNothing) {
  struct Case {
    int storedBasement;  // the released count stored 0
    const char* story;  // nullptr: left alone
    const char* gl;
    const char* released;
    int refusedId;      // the field whose one message is shown; 0: the counts' rule
    const char* key;    // the counts' rule's message and its number
    int value;
  } cases[] = {
      {1, "6", nullptr, nullptr, IDC_CMD_EDIT_STORY_NUM, nullptr, 0},
      {1, "-1", nullptr, nullptr, IDC_CMD_EDIT_STORY_NUM, nullptr, 0},
      {1, "two", nullptr, nullptr, IDC_CMD_EDIT_STORY_NUM, nullptr, 0},
      {1, "2.5", nullptr, nullptr, IDC_CMD_EDIT_STORY_NUM, nullptr, 0},
      {1, "2", "x", nullptr, IDC_CMD_EDIT_GL, nullptr, 0},
      {1, nullptr, "1e400", nullptr, IDC_CMD_EDIT_GL, nullptr, 0},
      {1, "2", nullptr, "-1", IDC_CMD_EDIT_RELEASE_NUM, nullptr, 0},
      {1, "2", nullptr, "6", IDC_CMD_EDIT_RELEASE_NUM, nullptr, 0},
      {1, "2", nullptr, "3", 0, "IDS_LEVELS_RELEASED_COUNT_RANGE_d", 2},
      {3, nullptr, nullptr, "4", 0, "IDS_LEVELS_RELEASED_COUNT_RANGE_d", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.story ? c.story : "-") + " " + (c.gl ? c.gl : "-") + " " + (c.released ? c.released : "-"));
    Store(c.storedBasement, 0.0, 0);
    AfxClearMessageLog();
    bool stayedOpen = false;
    std::string expected;
    int focus = 0;
    INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      if (c.story) user.Type(IDC_CMD_EDIT_STORY_NUM, c.story);
      if (c.gl) user.Type(IDC_CMD_EDIT_GL, c.gl);
      if (c.released) user.Type(IDC_CMD_EDIT_RELEASE_NUM, c.released);
      if (c.refusedId) expected = Refusal(d, c.refusedId);
      user.Click(IDOK);
      stayedOpen = d.IsModalRunning();
      if (CWnd* f = CWnd::GetFocus()) focus = f->GetDlgCtrlID();
    });
    if (!c.refusedId) {
      CString text;
      text.Format(Text(c.key).c_str(), c.value);
      expected = text.c_str();
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(IDCANCEL, r);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(expected, LastMessage());
    EXPECT_EQ(1, AfxGetMessageCount());
    EXPECT_EQ(c.refusedId ? c.refusedId : IDC_CMD_EDIT_RELEASE_NUM, focus);
    EXPECT_EQ(0, counter.transactions);
    EXPECT_EQ(c.storedBasement, Grnd().basementCount);
  }
}

TEST_F(GrndDlgTest, CancelWritesNothing) {
  Store(1, 0.0, 0);
  INT_PTR r = Run([](CDialog&, CUserDriver& user) {
    user.Type(IDC_CMD_EDIT_STORY_NUM, "3");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(IDCANCEL, r);
  EXPECT_EQ(0, counter.transactions);
}

// A model without basement and model control records opens with the library's defaults;
// the first OK that changes them creates both.
TEST_F(GrndDlgTest, AModelWithoutTheRecordsCreatesThemOnTheFirstChange) {
  ASSERT_EQ(0, grnd->GetCount());
  ASSERT_EQ(0, mctl->GetCount());
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ("0", std::string(TextOf(d, IDC_CMD_EDIT_STORY_NUM)));
    EXPECT_EQ("0", std::string(TextOf(d, IDC_CMD_EDIT_RELEASE_NUM)));
    user.Type(IDC_CMD_EDIT_STORY_NUM, "2");
    user.Type(IDC_CMD_EDIT_RELEASE_NUM, "2");
    user.Click(IDOK);
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(2, Grnd().basementCount);
  T_MCTL_D defaults;
  defaults.Initialize();
  T_MCTL_D got = Mctl();
  EXPECT_EQ(2, got.releasedBasementStories);
  EXPECT_EQ(defaults.couplingBeamFactor, got.couplingBeamFactor);
  EXPECT_EQ(defaults.codeSet, got.codeSet);
}

}  // namespace
