// The performance-design control through the factory: the code and all-members rules of
// the global page, the sliders, the story-drift page's two groups and its map of edits to
// limits, OK, Cancel and a dialog without a record.
#include "afx/CSliderCtrl.h"
#include "analysis/CCmdPFLevelCtrlDlg.h"
#include "analysis/CCmdPFLevelCtrlStorDrftDlg.h"
#include "tests/analysis/DesignSettingsFixture.h"

namespace {

class PFLevelTest : public DesignSettingsTest {
 protected:
  // Casts the dialog to reach its tab control; the tests below use tab 0 as the global page and
  // tab 1 as the story-drift page.
  static CWnd* Page(CDialog& d, int tab) { return static_cast<CCmdPFLevelCtrlDlg&>(d).GetTabCtrl().GetTab(tab); }
  // Reads the WS_VISIBLE style bit rather than calling IsWindowVisible, so a control on a page
  // that is not the shown tab still reports its own show state.
  static bool Visible(CWnd* page, int id) { return (page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
  static bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != 0; }
  // Reads the one stored record; a failed read is recorded as a test failure, but the
  // default-built record is still returned.
  T_PFCT_D Stored() {
    T_PFCT_D r;
    EXPECT_TRUE(pfct->Get(r));
    return r;
  }
};

// Choosing the tall-building code hides every earthquake control and the tall slider, and shows
// only the note. Choosing the seismic code again reverses that, and the tall slider stays hidden
// in both states.
TEST_F(PFLevelTest, TheTallBuildingCodeShowsOnlyTheNote) {
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver& user) {
    CWnd* g = Page(d, 0);
    EXPECT_TRUE(Visible(g, IDC_PF_FREQ_SLIDER));
    EXPECT_TRUE(Visible(g, IDC_PF_ALL_MEMB));
    EXPECT_FALSE(Visible(g, IDC_PF_TALL_NOTE));
    EXPECT_FALSE(Visible(g, IDC_PF_TALL_SLIDER));
    user.Click(IDC_PF_CODE_TALL);
    for (int id : {IDC_PF_FREQ_SLIDER, IDC_PF_RARE, IDC_PF_ALL_MEMB, IDC_PF_TARGET_BOX, IDC_PF_TALL_SLIDER})
      EXPECT_FALSE(Visible(g, id)) << id;
    EXPECT_TRUE(Visible(g, IDC_PF_TALL_NOTE));
    CRect note, box;
    g->GetDlgItem(IDC_PF_TALL_NOTE)->GetWindowRect(&note);
    g->GetDlgItem(IDC_PF_ALL_MEMB)->GetWindowRect(&box);
    EXPECT_EQ(note.left, box.left) << "the note stands where the all-members box was";
    user.Click(IDC_PF_CODE_SEISMIC);
    EXPECT_TRUE(Visible(g, IDC_PF_FREQ_SLIDER));
    EXPECT_FALSE(Visible(g, IDC_PF_TALL_NOTE));
    EXPECT_FALSE(Visible(g, IDC_PF_TALL_SLIDER));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(pfct->GetCount(), 0) << "Cancel writes nothing";
}

// The all-members box enables the earthquake check boxes, but a slider enables only once its own
// earthquake is checked: rare is checked, so its slider moves, while moderate is not, so its
// slider refuses.
TEST_F(PFLevelTest, AllMembersEnablesTheEarthquakesAndEachSliderItsOwn) {
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver& user) {
    CWnd* g = Page(d, 0);
    EXPECT_FALSE(Enabled(g, IDC_PF_FREQ));
    EXPECT_FALSE(Enabled(g, IDC_PF_FREQ_SLIDER));
    user.Check(IDC_PF_ALL_MEMB, 1);
    EXPECT_TRUE(Enabled(g, IDC_PF_FREQ));
    EXPECT_FALSE(Enabled(g, IDC_PF_FREQ_SLIDER)) << "its earthquake is not checked";
    user.Check(IDC_PF_RARE, 1);
    EXPECT_TRUE(Enabled(g, IDC_PF_RARE_SLIDER));
    EXPECT_FALSE(Enabled(g, IDC_PF_MOD_SLIDER));
    // Slide reports 1 when the slider moved and 0 when it did not; asking for position 9 ends at
    // the slider's last position, which is stored as 3 below.
    EXPECT_EQ(user.Slide(g->GetDlgItem(IDC_PF_RARE_SLIDER), 9), 1);
    EXPECT_EQ(user.Slide(g->GetDlgItem(IDC_PF_MOD_SLIDER), 2), 0) << "a disabled slider";
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "the capture is released";
    user.Click(IDC_PF_OK);
  });
  // Read after the dialog closed with OK: frequent stays 0 because only all-members and rare were
  // checked.
  const T_PFCT_D r = Stored();
  EXPECT_EQ(r.allMemb, 1);
  EXPECT_EQ(r.rare, 1);
  EXPECT_EQ(r.freq, 0);
  EXPECT_EQ(r.rareTarget, 3) << "the last position";
  EXPECT_EQ(r.modTarget, 0);
  EXPECT_DOUBLE_EQ(r.drift[11], 1.0) << "the drift tab never opened: the limits as read";
}

// A stored tall target of 2 selects the LV_C description text on the global page as soon as the
// dialog opens; Cancel then ends it without a write.
TEST_F(PFLevelTest, TheTallBuildingDescriptionFollowsItsSlider) {
  T_PFCT_D r;
  r.tallTarget = 2;
  ASSERT_TRUE(pfct->TR_Add(r));
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver&) {
    EXPECT_EQ(Text(*Page(d, 0), IDC_PF_TALL_DESC), Key("IDS_CMD_PF_GOGYU_DESC_LV_C"));
    d.EndDialog(IDCANCEL);
  });
}

// The record starts with code 1 and distinct limits, drift[i] = 1 + 0.1 i and tallDrift[i] = 2 +
// 0.1 i, so each edit's text identifies its limit.
TEST_F(PFLevelTest, EachDriftEditIsItsLimitAndTheRowsFollowTheCodeTheRecordHad) {
  T_PFCT_D r;
  for (int i = 0; i < 12; ++i) r.drift[i] = 1 + i * 0.1;
  for (int i = 0; i < 9; ++i) r.tallDrift[i] = 2 + i * 0.1;
  r.code = 1;
  ASSERT_TRUE(pfct->TR_Add(r));
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver& user) {
    // Switching the code to seismic before opening the drift page does not change that page's
    // rows, which follow code 1 from the record; the code saved on OK is the new 0.
    user.Click(IDC_PF_CODE_SEISMIC);
    user.SelectTab(&static_cast<CCmdPFLevelCtrlDlg&>(d).GetTabCtrl(), 1);  // 16557 is a slider on the page too
    CWnd* p = Page(d, 1);
    EXPECT_TRUE(Visible(p, IDC_PF_D_ROW_L5)) << "the code the page opened with";
    EXPECT_FALSE(Visible(p, IDC_PF_D_ROW_P1));
    CRect a, b;
    p->GetDlgItem(IDC_PF_D_L1_FREQ)->GetWindowRect(&a);
    p->GetDlgItem(IDC_PF_D_P1_FREQ)->GetWindowRect(&b);
    EXPECT_EQ(a.left, b.left) << "at the seismic columns' left edges";
    // Each tall edit shows its limit as %g prints it; for example, index 3 holds 2.3 and shows
    // "2.3".
    for (int i = 0; i < 9; ++i) {
      char want[16];
      std::snprintf(want, sizeof want, "%g", 2 + i * 0.1);
      EXPECT_EQ(Text(*p, (int)CCmdPFLevelCtrlStorDrftDlg::kTallIDs[i]), want) << i;
    }
    // The L5 rare edit is tallDrift[8] and the L4 rare edit is tallDrift[7], as the checks after
    // Run confirm.
    user.Type(IDC_PF_D_L5_RARE, "0.5");
    user.Type(IDC_PF_D_L4_RARE, "-1");  // no range check: stored as typed
    user.Click(IDC_PF_OK);
  });
  // No message box came up, so the negative value was accepted.
  EXPECT_EQ(0, AfxGetMessageCount());
  const T_PFCT_D s = Stored();
  EXPECT_EQ(s.code, 0);
  EXPECT_DOUBLE_EQ(s.tallDrift[8], 0.5);
  EXPECT_DOUBLE_EQ(s.tallDrift[7], -1.0);
  EXPECT_EQ(s.tallDrift[6], r.tallDrift[6]) << "untouched limits keep every bit";
  EXPECT_EQ(s.tallDrift[0], r.tallDrift[0]);
  EXPECT_EQ(s.drift[11], r.drift[11]);
}

// Each bad text (letters, a value beyond double range, empty, nan) goes into the P2 moderate edit,
// which maps to drift[5]. OK then shows exactly one message equal to that edit's refusal text,
// brings the drift page forward with the edit focused, and the dialog is cancelled.
TEST_F(PFLevelTest, ADriftLimitThatIsNoFiniteNumberIsRefusedOnItsPage) {
  T_PFCT_D r;
  r.drift[5] = 1.23456789012345;
  ASSERT_TRUE(pfct->TR_Add(r));
  for (const char* typed : {"abc", "1e400", "", "nan"}) {
    SCOPED_TRACE(typed);
    // The log is cleared for each text, so the expected count of 1 belongs to this attempt alone.
    AfxClearMessageLog();
    Run("CCmdPFLevelCtrlDlg", [&](CDialog& d, CUserDriver& user) {
      CDlgTabCtrl& tabs = static_cast<CCmdPFLevelCtrlDlg&>(d).GetTabCtrl();
      user.SelectTab(&tabs, 1);
      CWnd* p = Page(d, 1);
      const std::string refusal = Refusal(*p, IDC_PF_D_P2_MOD);
      EXPECT_NE(refusal.find("性能2 中震"), std::string::npos) << refusal;
      user.Type(IDC_PF_D_P2_MOD, typed);
      // Going back to the global page before OK shows that the check runs on OK even while the
      // drift page is hidden.
      user.SelectTab(&tabs, 0);
      user.Click(IDC_PF_OK);
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(LastMessage(), refusal);
      EXPECT_EQ(tabs.GetShownTab(), 1) << "the drift page brought up";
      EXPECT_EQ(CWnd::GetFocus(), p->GetDlgItem(IDC_PF_D_P2_MOD));
      user.Click(IDCANCEL);
    });
    // An exact compare: the 15-digit value stays unchanged because Cancel writes nothing.
    EXPECT_EQ(Stored().drift[5], 1.23456789012345) << "nothing written";
  }
}

// Without a record the seismic rows show. Typing i+2 into the i-th seismic edit stores drift[i] =
// i+2, so drift[0] = 2 and drift[11] = 13.
TEST_F(PFLevelTest, TheSeismicRowsMapTheTwelveLimits) {
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver& user) {
    user.SelectTab(&static_cast<CCmdPFLevelCtrlDlg&>(d).GetTabCtrl(), 1);  // 16557 is a slider on the page too
    CWnd* p = Page(d, 1);
    EXPECT_TRUE(Visible(p, IDC_PF_D_ROW_P4));
    EXPECT_FALSE(Visible(p, IDC_PF_D_ROW_L1));
    for (int i = 0; i < 12; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", i + 2);
      user.Type((int)CCmdPFLevelCtrlStorDrftDlg::kSeismicIDs[i], text);
    }
    user.Click(IDC_PF_OK);
  });
  const T_PFCT_D s = Stored();
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(s.drift[i], i + 2) << i;
  // drift[3]: frequent, level 4; drift[4]: moderate, level 1.
  EXPECT_EQ(CCmdPFLevelCtrlStorDrftDlg::kSeismicIDs[3], (UINT)IDC_PF_D_P4_FREQ);
  EXPECT_EQ(CCmdPFLevelCtrlStorDrftDlg::kSeismicIDs[4], (UINT)IDC_PF_D_P1_MOD);
}

// With the document pointer cleared, OK finds no table and leaves the dialog open. The pointer is
// restored before Cancel so the fixture and later code see the document again.
TEST_F(PFLevelTest, WithoutATableNothingShowsAndOkKeepsTheDialogOpen) {
  Run("CCmdPFLevelCtrlDlg", [](CDialog& d, CUserDriver& user) {
    CDBDoc* keep = CDBDoc::m_pDBDoc;
    CDBDoc::m_pDBDoc = nullptr;
    user.Click(IDC_PF_OK);
    CDBDoc::m_pDBDoc = keep;
    EXPECT_NE(CUserDriver::FindDialog(IDD_CMD_PF_LEVEL_CTRL), nullptr);
    (void)d;
    user.Click(IDCANCEL);
  });
  // Neither click wrote a record.
  EXPECT_EQ(pfct->GetCount(), 0);
}

}  // namespace
