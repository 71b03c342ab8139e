// The automatic erection sequence through the factory: the default increment, Apply and
// Return writing and staying open, Close, and the refusals (nothing clamped).
#include "analysis/CAutoErectSeqDlg.h"
#include "tests/analysis/DesignSettingsFixture.h"

namespace {

using ErectSeqTest = DesignSettingsTest;

// Fetches the erection-sequence record with Get and returns its increment; a failed Get is
// recorded as a test failure, but the increment is still returned as Get left it.
int Increment(CClassErsq& t) {
  T_ERSQ_D r;
  EXPECT_TRUE(t.Get(r));
  return r.increment;
}

// With no record the edit shows 1, and an Apply that changes nothing adds no record. Once the
// value changes, Apply adds the one record, and Return writes the new value. Close ends the modal
// run with IDCANCEL, yet the applied 4 is kept and no message was shown.
TEST_F(ErectSeqTest, NoRecordShowsOneAndAChangedApplyCreatesItWithoutClosing) {
  EXPECT_EQ(Run("CAutoErectSeqDlg",
                [this](CDialog& d, CUserDriver& user) {
                  EXPECT_EQ(Text(d, IDC_ERSQ_INCREMENT), "1");
                  EXPECT_EQ(ersq->GetCount(), 0);
                  user.Click(IDC_ERSQ_APPLY);
                  EXPECT_EQ(ersq->GetCount(), 0) << "nothing changed: nothing written";
                  user.Type(IDC_ERSQ_INCREMENT, "2");
                  user.Click(IDC_ERSQ_APPLY);
                  EXPECT_EQ(ersq->GetCount(), 1);
                  user.Type(IDC_ERSQ_INCREMENT, "4");
                  user.Key(IDC_ERSQ_INCREMENT, VK_RETURN);
                  EXPECT_EQ(Increment(*ersq), 4) << "Return applies";
                  EXPECT_NE(CUserDriver::FindDialog(IDD_CMD_AUTO_ERECT_SEQ), nullptr) << "and stays open";
                  user.Click(IDC_ERSQ_CLOSE);
                }),
            IDCANCEL);
  EXPECT_EQ(Increment(*ersq), 4);
  EXPECT_EQ(LastMessage(), "");
}

// The seeded record has lead 7 and increment 3, so the test can check that each refused text
// leaves 3 in place and that a later accepted Apply still keeps lead.
TEST_F(ErectSeqTest, AnIncrementOutsideOneToAHundredOrNoWholeNumberIsRefused) {
  T_ERSQ_D r;
  r.lead = 7;
  r.increment = 3;
  ASSERT_TRUE(ersq->TR_Add(r));
  Run("CAutoErectSeqDlg", [this](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(Text(d, IDC_ERSQ_INCREMENT), "3");
    // The expected text comes from the number field bound to the edit, so every refused input must
    // bring up that same single message.
    const std::string refusal = Refusal(d, IDC_ERSQ_INCREMENT);
    for (const char* text : {"0", "150", "2.5", "x", ""}) {
      SCOPED_TRACE(text);
      // The log is cleared for each text, so LastMessage can only be this text's refusal.
      AfxClearMessageLog();
      user.Type(IDC_ERSQ_INCREMENT, text);
      user.Click(IDC_ERSQ_APPLY);
      EXPECT_EQ(LastMessage(), refusal);
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ERSQ_INCREMENT));
      EXPECT_EQ(Text(d, IDC_ERSQ_INCREMENT), text) << "nothing clamped";
      EXPECT_EQ(Increment(*ersq), 3) << "nothing written";
    }
    // 100 is the top of the accepted range and is written as typed.
    user.Type(IDC_ERSQ_INCREMENT, "100");
    user.Click(IDC_ERSQ_APPLY);
    EXPECT_EQ(Increment(*ersq), 100);
    user.Click(IDC_ERSQ_CLOSE);
  });
  T_ERSQ_D after;
  ASSERT_TRUE(ersq->Get(after));
  EXPECT_EQ(after.lead, 7) << "the leading value is carried through";
  // A single Undo brings back 3, so the accepted Apply was one undoable step.
  EXPECT_TRUE(doc->Undo());
  EXPECT_EQ(Increment(*ersq), 3) << "the Apply is undone";
}

TEST_F(ErectSeqTest, ARefusedWriteIsTold) {
  Run("CAutoErectSeqDlg", [](CDialog&, CUserDriver& user) {
    // The document pointer is saved so it can be put back after the Apply that runs without it.
    CDBDoc* keep = CDBDoc::m_pDBDoc;
    user.Type(IDC_ERSQ_INCREMENT, "2");
    CDBDoc::m_pDBDoc = nullptr;  // no document: nothing can be written
    user.Click(IDC_ERSQ_APPLY);
    // It is restored right after the click, so the assertions, Close and the fixture's teardown
    // all see the document again.
    CDBDoc::m_pDBDoc = keep;
    EXPECT_EQ(LastMessage(), Key("IDS_CMD_ERSQ_ERROR_Cannot_Save"));
    user.Click(IDC_ERSQ_CLOSE);
  });
  EXPECT_EQ(ersq->GetCount(), 0);
}

}  // namespace
