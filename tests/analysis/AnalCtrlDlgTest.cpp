// The analysis control window through the factory (its page's fields, enabling, OK and
// Cancel, the "..." buttons), and the two pages it keeps unshown, run in a frame of the
// test's own: the analysis-type interlocks with their questions, and the iteration page.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "afx/AfxResource.h"
#include "afx/CSpinButtonCtrl.h"
#include "analysis/CCmdAnalCtrlTabDlg.h"
#include "analysis/CCmdAnalNonlinearDlg.h"
#include "analysis/CCmdAnalPerfDlg.h"
#include "db/CClassActl.h"
#include "tests/analysis/DesignSettingsFixture.h"
#include "ui/GMsg.h"
#include "tests/common/FieldRefusal.h"

namespace {

// The fixture builds on DesignSettingsTest and keeps the model's analysis-control table, which
// Stored reads back after OK.
class AnalCtrlTest : public DesignSettingsTest {
 protected:
  void SetUp() override {
    DesignSettingsTest::SetUp();
    actl = doc->GetModelDB()->Table<CClassActl>();
  }
  // Opens the window through the factory; NULL when it did not open.
  CDialog* OpenWindow() {
    // DoModeless also returns 1 when the window is already open (see the second request in the
    // first test).
    EXPECT_EQ(ICmdDialog::DoModeless("CCmdAnalCtrlDlg", nullptr, nullptr), 1);
    // The dynamic_cast yields null when no open dialog has this template.
    return dynamic_cast<CDialog*>(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL));
  }
  // Each helper wraps the dialog in a fresh CUserDriver only to find the control by its ID.
  static bool Enabled(CDialog& d, int id) {
    CUserDriver user(&d);
    return user.FindControl(id)->IsWindowEnabled();
  }
  static std::string TextOf(CDialog& d, int id) {
    CUserDriver user(&d);
    CString s;
    user.FindControl(id)->GetWindowText(s);
    return s.c_str();
  }
  static bool Checked(CDialog& d, int id) {
    CUserDriver user(&d);
    // Only a state of exactly 1 counts as checked.
    return user.FindControl(id)->SendMessage(BM_GETCHECK) == 1;
  }
  T_ACTL_D Stored() {
    T_ACTL_D r;
    // Get without a key reads the single record, and the test fails when there is none.
    EXPECT_TRUE(actl->Get(r));
    return r;
  }
  CClassActl* actl = nullptr;
};

// With an empty table, the window shows its initial values: MFSG solver, automatic memory, 1 CPU
// and 512.
TEST_F(AnalCtrlTest, WithoutARecordTheInitialValuesShowAndAChangeOkAddsIt) {
  CDialog* d = OpenWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Checked(*d, IDC_ACTL_MFSG));
  EXPECT_TRUE(Checked(*d, IDC_ACTL_MEM_AUTO));
  EXPECT_EQ(TextOf(*d, IDC_ACTL_CPU), "1");
  EXPECT_EQ(TextOf(*d, IDC_ACTL_MEM), "512");
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_CPU)) << "one CPU";
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_MEM)) << "automatic memory";
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_EIGEN_BTN));
  for (int id : {IDC_ACTL_STIFF_SHEAR, IDC_ACTL_STIFF_BENDING, IDC_ACTL_STIFF_RATIO}) EXPECT_FALSE(Checked(*d, id));
  EXPECT_EQ(ICmdDialog::DoModeless("CCmdAnalCtrlDlg", nullptr, nullptr), 1) << "a second request: the same window";
  EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), d);
  CUserDriver(d).Click(IDCANCEL);
  EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), nullptr);
  EXPECT_EQ(actl->GetCount(), 0) << "Cancel writes nothing";

  d = OpenWindow();
  CUserDriver(d).Click(IDOK);
  EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), nullptr) << "OK ends the window";
  // OK without any change adds no record, so the table stays empty.
  EXPECT_EQ(actl->GetCount(), 0) << "nothing changed: nothing written";

  d = OpenWindow();
  // One changed box makes OK add a record, and the values the user did not touch take the initial
  // values checked below.
  CUserDriver(d).Check(CUserDriver(d).FindControl(IDC_ACTL_EIGEN), 1);
  CUserDriver(d).Click(IDOK);
  const T_ACTL_D s = Stored();
  EXPECT_EQ(s.eigen, 1);
  EXPECT_EQ(s.cpuCount, 1);
  EXPECT_EQ(s.memSize, 512);
  EXPECT_EQ(s.staticAnal, 1);
}

// The stored solver is 7, which neither solver radio matches, so both open unchecked and the value
// must survive OK.
TEST_F(AnalCtrlTest, OkStoresThePageAndKeepsWhatItDoesNotShow) {
  T_ACTL_D r;
  r.solver = 7;
  r.reserved[0] = 11;
  r.reserved[2] = 13;
  r.wind = 1;
  r.seismic = 1;
  r.spectrum = 1;
  r.pushover = 1;
  r.stage = 1;
  r.staticAnal = 0;
  ASSERT_TRUE(actl->TR_Add(r));
  CDialog* d = OpenWindow();
  ASSERT_NE(d, nullptr);
  CUserDriver user(d);
  EXPECT_FALSE(Checked(*d, IDC_ACTL_MFSG));
  EXPECT_FALSE(Checked(*d, IDC_ACTL_SKYLINE));
  user.Check(user.FindControl(IDC_ACTL_MULTI_CPU), 1);
  EXPECT_TRUE(Enabled(*d, IDC_ACTL_CPU_SPIN));
  // The CPU count is typed while its edit is enabled, then multi-CPU is switched off, and the
  // disabled edit's text is still stored.
  user.Type(user.FindControl(IDC_ACTL_CPU), "7");
  user.Check(user.FindControl(IDC_ACTL_MULTI_CPU), 0);
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_CPU));
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_CPU_SPIN));
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_CPU_LABEL));
  user.Check(user.FindControl(IDC_ACTL_MEM_USER), 1);
  EXPECT_TRUE(Enabled(*d, IDC_ACTL_MEM_LABEL));
  user.Type(user.FindControl(IDC_ACTL_MEM), "511");
  user.Check(user.FindControl(IDC_ACTL_EIGEN), 1);
  EXPECT_TRUE(Enabled(*d, IDC_ACTL_EIGEN_BTN)) << "the button follows its box at once";
  // Checking and then unchecking time history leaves its button disabled, as it follows the box at
  // once.
  user.Check(user.FindControl(IDC_ACTL_HISTORY), 1);
  user.Check(user.FindControl(IDC_ACTL_HISTORY), 0);
  EXPECT_FALSE(Enabled(*d, IDC_ACTL_HISTORY_BTN));
  // A story-stiffness radio is set only to show at the next request that it is not saved.
  user.Check(user.FindControl(IDC_ACTL_STIFF_RATIO), 1);
  user.Click(user.FindControl(IDOK));
  T_ACTL_D s = Stored();
  EXPECT_EQ(s.solver, 7) << "neither radio checked: kept";
  EXPECT_EQ(s.multiCpu, 0);
  EXPECT_EQ(s.cpuCount, 7) << "a disabled edit is read all the same";
  EXPECT_EQ(s.memMode, 1);
  EXPECT_EQ(s.memSize, 511);
  EXPECT_EQ(s.eigen, 1);
  EXPECT_EQ(s.history, 0);
  EXPECT_EQ(s.reserved[0], 11);
  EXPECT_EQ(s.reserved[2], 13);
  EXPECT_EQ(s.staticAnal, 0);
  // The five fields the page does not show were all 1 before, so a sum of 5 proves that OK kept
  // them.
  EXPECT_EQ(s.wind + s.seismic + s.spectrum + s.pushover + s.stage, 5) << "fields the page does not show";

  // The next request shows what was saved; a text that is no number is refused, the
  // window stays.
  d = OpenWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(*d, IDC_ACTL_MEM), "511");
  EXPECT_FALSE(Checked(*d, IDC_ACTL_STIFF_RATIO)) << "the story-stiffness radios are not saved";
  CUserDriver again(d);
  // "lots" is refused at OK, so the window stays open and the record keeps solver 7, even though
  // Skyline was clicked.
  again.Type(again.FindControl(IDC_ACTL_MEM), "lots");
  again.Click(again.FindControl(IDC_ACTL_SKYLINE));
  again.Click(again.FindControl(IDOK));
  EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), d);
  EXPECT_EQ(Stored().solver, 7);
  // After the text is corrected, the same OK stores the Skyline choice as solver 1.
  again.Type(again.FindControl(IDC_ACTL_MEM), "511");
  again.Click(again.FindControl(IDOK));
  s = Stored();
  EXPECT_EQ(s.memSize, 511);
  EXPECT_EQ(s.solver, 1);

  // OK was one undoable change; after an undo the window shows the record before it.
  doc->Undo();
  EXPECT_EQ(Stored().solver, 7);
  d = OpenWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Checked(*d, IDC_ACTL_SKYLINE));
  CUserDriver(d).Click(IDCANCEL);
}

// The window is modeless: another window (or undo, redo) changes the record while it is
// open. Each control the user left alone shows the change; OK stores the record as it is
// then, with only what the user changed in the window laid over it.
TEST_F(AnalCtrlTest, TheOpenWindowFollowsTheRecordAndOkWritesOnlyWhatTheUserChanged) {
  // Each case describes what the user does, what is written behind the open window, what the
  // window must show, and what OK must store.
  struct Case {
    const char* what;
    std::function<void(CUserDriver&)> user;  // what the user does before the change
    std::function<void(T_ACTL_D&)> other;    // what another window writes
    std::function<void(CDialog&)> shows;     // what the window shows after it
    std::function<void(const T_ACTL_D&)> stored;  // what OK stores
  } cases[] = {
      {"fields the window does not show", [](CUserDriver&) {},
       [](T_ACTL_D& r) { r.wind = r.seismic = r.pdelta = 1; },
       [](CDialog& d) { EXPECT_TRUE(Checked(d, IDC_ACTL_PDELTA)); },
       [](const T_ACTL_D& s) { EXPECT_EQ(s.wind + s.seismic + s.pdelta, 3); }},
      {"a box and an edit the user left alone",
       [](CUserDriver& u) { u.Check(u.FindControl(IDC_ACTL_EIGEN), 1); },
       [](T_ACTL_D& r) { r.multiCpu = 1, r.cpuCount = 6, r.history = 1; },
       [](CDialog& d) {
         EXPECT_TRUE(Checked(d, IDC_ACTL_MULTI_CPU));
         EXPECT_EQ(TextOf(d, IDC_ACTL_CPU), "6");
         EXPECT_TRUE(Enabled(d, IDC_ACTL_CPU)) << "the page's enabling follows";
         EXPECT_TRUE(Checked(d, IDC_ACTL_EIGEN)) << "the user's";
       },
       [](const T_ACTL_D& s) {
         EXPECT_EQ(s.eigen, 1);
         EXPECT_EQ(s.multiCpu, 1);
         EXPECT_EQ(s.cpuCount, 6);
         EXPECT_EQ(s.history, 1);
       }},
      {"what the user changed stays the user's",
       [](CUserDriver& u) {
         u.Check(u.FindControl(IDC_ACTL_MEM_USER), 1);
         u.Type(u.FindControl(IDC_ACTL_MEM), "700");
         u.Click(u.FindControl(IDC_ACTL_SKYLINE));
         u.Check(u.FindControl(IDC_ACTL_EIGEN), 1);
       },
       [](T_ACTL_D& r) { r.memSize = 900, r.solver = 0, r.eigen = 0, r.pdelta = 1; },
       [](CDialog& d) {
         EXPECT_EQ(TextOf(d, IDC_ACTL_MEM), "700");
         EXPECT_TRUE(Checked(d, IDC_ACTL_SKYLINE));
         EXPECT_TRUE(Checked(d, IDC_ACTL_EIGEN));
         EXPECT_TRUE(Checked(d, IDC_ACTL_PDELTA));
       },
       [](const T_ACTL_D& s) {
         EXPECT_EQ(s.memMode, 1);
         EXPECT_EQ(s.memSize, 700);
         EXPECT_EQ(s.solver, 1);
         EXPECT_EQ(s.eigen, 1);
         EXPECT_EQ(s.pdelta, 1);
       }},
  };
  // Each case starts from a default record, opens the window, lets the user act, then changes the
  // record while the window is still open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_ACTL_D r;
    ASSERT_TRUE(actl->TR_Add(r));
    CDialog* d = OpenWindow();
    ASSERT_NE(d, nullptr);
    CUserDriver user(d);
    c.user(user);
    // The change is made on the local copy and written with a second TR_Add while the window is
    // open.
    c.other(r);
    ASSERT_TRUE(actl->TR_Add(r));
    c.shows(*d);
    user.Click(user.FindControl(IDOK));
    // OK must close the window before the stored record is checked.
    ASSERT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), nullptr);
    c.stored(Stored());
  }
  // An undo while the window is open shows in it too.
  T_ACTL_D r = Stored();
  r.pdelta = 0;
  ASSERT_TRUE(actl->TR_Add(r));
  CDialog* d = OpenWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Checked(*d, IDC_ACTL_PDELTA));
  doc->Undo();
  EXPECT_TRUE(Checked(*d, IDC_ACTL_PDELTA));
  CUserDriver(d).Click(IDCANCEL);
}

// Fractions truncate toward zero (2.7 to 2, -0.5 to 0), exponents are read (1e3 to 1000), and
// values beyond the spins' 0 to 1000 are kept as typed. Negatives, overflowing values, text and
// empty input are refused.
TEST_F(AnalCtrlTest, CountAndMemoryAreStoredTruncatedAndAsTypedBeyondTheirSpins) {
  struct Case {
    int edit;
    const char* text;
    bool enabled;  // the edit's box or radio left on at OK (else switched off after typing)
    // Disabled cases are switched off after typing, so the stored flag must be 0 while the typed
    // value is still stored.
    int stored;    // -1: refused with the field's one message
  } cases[] = {
      {IDC_ACTL_CPU, "2.7", true, 2},       {IDC_ACTL_MEM, "511.9", true, 511},
      {IDC_ACTL_MEM, "2048", true, 2048},   {IDC_ACTL_CPU, "1001", true, 1001},
      {IDC_ACTL_CPU, "-0.5", true, 0},      {IDC_ACTL_CPU, "1e3", true, 1000},
      {IDC_ACTL_CPU, "8", false, 8},        {IDC_ACTL_MEM, "768.4", false, 768},
      {IDC_ACTL_CPU, "-3", true, -1},       {IDC_ACTL_MEM, "99999999999", true, -1},
      {IDC_ACTL_MEM, "-1", true, -1},       {IDC_ACTL_MEM, "1e400", true, -1},
      {IDC_ACTL_CPU, "lots", true, -1},     {IDC_ACTL_CPU, "", true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CUIntArray keys;
    // The record is deleted so that each case starts without one, which makes the "nothing
    // written" check meaningful.
    actl->GetKeyList(keys);
    if (keys.GetSize()) {
      ASSERT_TRUE(actl->TR_Del(keys));
    }
    // The message log is cleared so that the count below covers only this case.
    AfxClearMessageLog();
    CDialog* d = OpenWindow();
    ASSERT_NE(d, nullptr);
    CUserDriver user(d);
    for (int id : {IDC_ACTL_CPU_SPIN, IDC_ACTL_MEM_SPIN}) {
      int lo = -1, hi = -1;
      static_cast<CSpinButtonCtrl*>(user.FindControl(id))->GetRange32(lo, hi);
      EXPECT_EQ(lo, 0);
      EXPECT_EQ(hi, 1000) << "the spins step within 0 to 1000";
    }
    user.Check(user.FindControl(IDC_ACTL_MULTI_CPU), 1);
    user.Check(user.FindControl(IDC_ACTL_MEM_USER), 1);
    // The expected refusal text for this edit and text is taken before typing, and then compared
    // with the one message shown.
    const std::string refusal = EditSays(d, c.edit, c.text);
    user.Type(user.FindControl(c.edit), c.text);
    // One CPU, or automatic memory: the edit typed into is disabled now.
    if (!c.enabled && c.edit == IDC_ACTL_CPU) user.Check(user.FindControl(IDC_ACTL_MULTI_CPU), 0);
    if (!c.enabled && c.edit == IDC_ACTL_MEM) user.Check(user.FindControl(IDC_ACTL_MEM_AUTO), 1);
    EXPECT_EQ(Enabled(*d, c.edit), c.enabled);
    user.Click(user.FindControl(IDOK));
    if (c.stored < 0) {
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_FALSE(refusal.empty());
      EXPECT_EQ(LastMessage(), refusal);
      // A refusal puts the focus back on the offending edit.
      EXPECT_EQ(CWnd::GetFocus(), user.FindControl(c.edit));
      EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), d) << "the window stays";
      EXPECT_EQ(actl->GetCount(), 0) << "nothing written";
      user.Click(IDCANCEL);
      continue;
    }
    EXPECT_EQ(AfxGetMessageCount(), 0);
    EXPECT_EQ(CUserDriver::FindDialog(IDD_CMD_ANAL_CTRL), nullptr);
    const T_ACTL_D s = Stored();
    EXPECT_EQ(c.edit == IDC_ACTL_CPU ? s.cpuCount : s.memSize, c.stored);
    // multiCpu and memMode follow whether the box or radio was left on at OK.
    EXPECT_EQ(c.edit == IDC_ACTL_CPU ? s.multiCpu : s.memMode, c.enabled ? 1 : 0);
  }
}

// Eigenvalue, P-delta and time history start on, so all three settings buttons are enabled.
TEST_F(AnalCtrlTest, TheSettingsButtonsOpenTheDialogsAndSendTheTimeHistoryCommand) {
  T_ACTL_D r;
  r.eigen = r.pdelta = r.history = 1;
  ASSERT_TRUE(actl->TR_Add(r));
  CDialog* d = OpenWindow();
  ASSERT_NE(d, nullptr);
  CUserDriver user(d);
  for (UINT tmpl : {(UINT)IDD_CMD_ANAL_EIGV, (UINT)IDD_CMD_ANAL_PDELTA}) {
    bool opened = false;
    // The queued script runs in the next dialog that opens and records whether it is the expected
    // template.
    AfxQueueDialogScript([&](CDialog&) { opened = CUserDriver::FindDialog(tmpl) != nullptr; });
    user.Click(user.FindControl(tmpl == IDD_CMD_ANAL_EIGV ? IDC_ACTL_EIGEN_BTN : IDC_ACTL_PDELTA_BTN));
    EXPECT_TRUE(opened) << tmpl;
  }
  app->GetHostMainWnd().ClearCommands();
  user.Click(user.FindControl(IDC_ACTL_HISTORY_BTN));
  ASSERT_EQ(app->GetHostMainWnd().GetCommands().size(), 1u);
  // The same command ID is expected from the analysis-type page's time-history button further
  // down, and it must be sent, not posted.
  EXPECT_EQ(app->GetHostMainWnd().GetCommands()[0].m_nID, 33158u);
  EXPECT_FALSE(app->GetHostMainWnd().GetCommands()[0].m_bPosted);
  user.Click(user.FindControl(IDCANCEL));
}

// ---- the unshown pages, in a frame of the test's own ----------------------------------------

const AFX_DLGITEM kFrameItems[] = {
    {"BUTTON", "OK", IDOK, 180, 230, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE, 0},
};
// The frame holds only an OK button. The page is created inside it at 280 by 220 when the frame
// initializes.
const AFX_DLGTEMPLATE kFrame = {0, "Page", 0, 0, 290, 250, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, "宋体", 9,
                                kFrameItems, 1};

// Shows a page in a modal frame and runs the script only in that frame, passing the page itself as
// the dialog. The result is DoModal's return.
template <class Page>
int RunPage(Page& page, UINT nTemplate, const std::function<void(CDialog&, CUserDriver&)>& script) {
  struct Frame : CDialog {
    Page* page;
    UINT tmpl;
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      // If the page cannot be created, it is not shown, and the script's controls are then not
      // found.
      if (page->CreatePage(tmpl, this, CRect(0, 0, 280, 220))) page->ShowWindow(SW_SHOW);
      return TRUE;
    }
  } frame;
  frame.page = &page;
  frame.tmpl = nTemplate;
  frame.InitModalIndirect(&kFrame, nullptr);
  AfxQueueDialogScript([&](CDialog& dlg) {
    // Other dialogs opened while the frame is up, such as message boxes, do not run the script.
    if (&dlg != &frame) return;
    CUserDriver user(&dlg);
    script(page, user);
  });
  return (int)frame.DoModal();
}

using Ids = std::vector<int>;

// Each case stores some boxes on, clicks in order, answers the last click's questions and expects
// exactly wantOn afterwards. For example, clicking settlement from all off also turns static,
// response spectrum and eigenvalue on, without a question.
TEST_F(AnalCtrlTest, AnalysisTypeInterlocksAndTheirQuestions) {
  const std::string caption = Key("IDS_WG_CMD_ANAL_PERF_ANAL_CTRL_DATA");
  const std::string deleteQ = Key("IDS_WG_CMD_ANAL_PERF_ANAL_WARNING_AND_DELETE_QUESTION");
  const std::string timeHistoryQ = Key("IDS_WG_CMD_ANAL_PERF_ANAL_WARNING_TIME_HISTORY");
  const std::string eigvQ = GMakeMsg("IDS_WG_CMD_ANAL_PERF_ANAL_WARNING_EIGV_MSG",
                                     GMakeMsg("IDS_WG_CMD_ANAL_PERF_ANAL_Buckling_Analysis").c_str(),
                                     GMakeMsg("IDS_WG_CMD_ANAL_PERF_ANAL_Eigen_Value_Anlaysis").c_str())
                                .c_str();
  // bucklingQ and pdeltaQ are formatted with literal names, and eigvQ with looked-up ones; eigvQ
  // and bucklingQ take their two names in opposite order.
  const std::string bucklingQ =
      GMakeMsg("IDS_WG_CMD_ANAL_PERF_ANAL_WARNING_EIGV_MSG", "Eigen Value Anlaysis", "Buckling Analysis").c_str();
  const std::string pdeltaQ =
      GMakeMsg("IDS_WG_CMD_ANAL_PERF_ANAL_WARNING_PDELTA_MSG", "Buckling Anlaysis", "P-Delta Analysis").c_str();
  struct Case {
    const char* what;
    Ids on;        // boxes stored as on
    Ids clicks;    // clicked in order; the last one is answered
    int answer;    // IDOK or IDCANCEL (0: no question expected)
    std::string question;
    Ids wantOn;    // exactly these boxes on afterwards
    // A second question the last click asks, with its answer (0: none).
    int answer2 = 0;
    std::string question2 = "";
  } cases[] = {
      // Response spectrum comes on with what it needs: eigenvalue on, buckling off.
      {"settlement on", {}, {IDC_PERF_SETTLE}, 0, "",
       {IDC_PERF_SETTLE, IDC_PERF_STATIC, IDC_PERF_SPECTRUM, IDC_PERF_EIGEN}},
      {"settlement on with buckling", {}, {IDC_PERF_BUCKLING, IDC_PERF_SETTLE}, 0, "",
       {IDC_PERF_SETTLE, IDC_PERF_STATIC, IDC_PERF_SPECTRUM, IDC_PERF_EIGEN}},
      // Time history needs static too: OK to the pushover question asks about it next.
      {"static off with pushover and time history, OK, OK",
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_HISTORY, IDC_PERF_EIGEN},
       {IDC_PERF_STATIC}, IDOK, deleteQ, {IDC_PERF_EIGEN}, IDOK, timeHistoryQ},
      {"static off with pushover and time history, OK, Cancel",
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_HISTORY, IDC_PERF_EIGEN},
       {IDC_PERF_STATIC}, IDOK, deleteQ, {IDC_PERF_STATIC, IDC_PERF_HISTORY, IDC_PERF_EIGEN}, IDCANCEL,
       timeHistoryQ},
      {"static off with pushover and time history, Cancel",
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_HISTORY, IDC_PERF_EIGEN},
       {IDC_PERF_STATIC}, IDCANCEL, deleteQ,
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_HISTORY, IDC_PERF_EIGEN}},
      {"static off with time history, OK", {IDC_PERF_STATIC, IDC_PERF_HISTORY, IDC_PERF_EIGEN},
       {IDC_PERF_STATIC}, IDOK, timeHistoryQ, {IDC_PERF_EIGEN}},
      {"eigenvalue off with pushover and time history, OK, OK",
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_HISTORY, IDC_PERF_EIGEN, IDC_PERF_SPECTRUM},
       {IDC_PERF_EIGEN}, IDOK, deleteQ, {IDC_PERF_STATIC}, IDOK, deleteQ},
      {"eigenvalue off with pushover, Cancel",
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_EIGEN, IDC_PERF_SPECTRUM},
       {IDC_PERF_EIGEN}, IDCANCEL, deleteQ,
       {IDC_PERF_STATIC, IDC_PERF_PUSHOVER, IDC_PERF_EIGEN, IDC_PERF_SPECTRUM}},
      {"eigenvalue on with buckling, Cancel", {}, {IDC_PERF_BUCKLING, IDC_PERF_EIGEN}, IDCANCEL, eigvQ,
       {IDC_PERF_BUCKLING, IDC_PERF_STATIC}},
      {"buckling on with eigenvalue, OK",
       {IDC_PERF_EIGEN, IDC_PERF_SPECTRUM, IDC_PERF_WIND, IDC_PERF_HISTORY, IDC_PERF_STAGE},
       {IDC_PERF_BUCKLING}, IDOK, bucklingQ, {IDC_PERF_BUCKLING, IDC_PERF_STATIC}},
      {"P-delta on with buckling, Cancel", {}, {IDC_PERF_BUCKLING, IDC_PERF_STATIC, IDC_PERF_PDELTA}, IDCANCEL,
       pdeltaQ, {IDC_PERF_BUCKLING}},
      {"P-delta on with buckling, OK", {}, {IDC_PERF_BUCKLING, IDC_PERF_STATIC, IDC_PERF_PDELTA}, IDOK, pdeltaQ,
       {IDC_PERF_PDELTA, IDC_PERF_STATIC}},
      {"static off drops P-delta and settlement",
       {IDC_PERF_STATIC, IDC_PERF_PDELTA, IDC_PERF_SETTLE, IDC_PERF_SPECTRUM, IDC_PERF_EIGEN},
       {IDC_PERF_STATIC}, 0, "", {IDC_PERF_SPECTRUM, IDC_PERF_EIGEN}},
      {"response spectrum off drops settlement", {IDC_PERF_STATIC}, {IDC_PERF_SETTLE, IDC_PERF_SPECTRUM}, 0, "",
       {IDC_PERF_STATIC, IDC_PERF_EIGEN}},
  };
  // All eleven boxes are checked after every case, so a box turned on or off by mistake fails too.
  const int all[] = {IDC_PERF_STATIC,  IDC_PERF_WIND,    IDC_PERF_SPECTRUM, IDC_PERF_SEISMIC,
                     IDC_PERF_PUSHOVER, IDC_PERF_EIGEN,  IDC_PERF_HISTORY,  IDC_PERF_PDELTA,
                     IDC_PERF_SETTLE,  IDC_PERF_BUCKLING, IDC_PERF_STAGE};
  // Settlement and buckling have no record field, which is why they always open unchecked.
  const std::pair<int, int T_ACTL_D::*> fields[] = {
      {IDC_PERF_STATIC, &T_ACTL_D::staticAnal}, {IDC_PERF_WIND, &T_ACTL_D::wind},
      {IDC_PERF_SPECTRUM, &T_ACTL_D::spectrum}, {IDC_PERF_SEISMIC, &T_ACTL_D::seismic},
      {IDC_PERF_PUSHOVER, &T_ACTL_D::pushover}, {IDC_PERF_EIGEN, &T_ACTL_D::eigen},
      {IDC_PERF_HISTORY, &T_ACTL_D::history},   {IDC_PERF_PDELTA, &T_ACTL_D::pdelta},
      {IDC_PERF_STAGE, &T_ACTL_D::stage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_ACTL_D rec;
    // The record starts with every mapped field at 0, then the case's boxes are set to 1.
    for (const auto& [id, field] : fields) rec.*field = 0;
    for (int id : c.on)
      for (const auto& [fid, field] : fields)
        if (fid == id) rec.*field = 1;
    CCmdAnalPerfDlg page(nullptr);
    page.SetRecord(&rec);
    RunPage(page, IDD_CMD_ANAL_PERF, [&](CDialog& p, CUserDriver& user) {
      EXPECT_FALSE(p.IsDlgButtonChecked(IDC_PERF_SETTLE)) << "no field: opens unchecked";
      EXPECT_FALSE(p.IsDlgButtonChecked(IDC_PERF_BUCKLING));
      EXPECT_FALSE(p.GetDlgItem(IDC_PERF_STAGE)->IsWindowVisible());
      for (size_t i = 0; i < c.clicks.size(); ++i) {
        // Answers are queued only just before the last click, so earlier clicks must ask nothing
        // or the log would not match.
        if (i + 1 == c.clicks.size()) {
          AfxClearMessageLog();
          if (c.answer) AfxQueueMessageBoxAnswer(c.answer);
          // The second answer is queued after the first, matching the order in which the two
          // questions are asked.
          if (c.answer2) AfxQueueMessageBoxAnswer(c.answer2);
        }
        user.Click(p.GetDlgItem(c.clicks[i]));
      }
      if (c.answer) {
        const std::string questions[] = {c.question, c.question2};
        const int count = c.answer2 ? 2 : 1;
        ASSERT_EQ(AfxGetMessageCount(), count);
        for (int q = 0; q < count; ++q) {
          const AFX_MESSAGE_RECORD* m = AfxGetMessageRecord(q);
          EXPECT_EQ(m->text.c_str(), questions[q]);
          EXPECT_EQ(m->caption.c_str(), caption);
          EXPECT_EQ(m->style, (UINT)(MB_OKCANCEL | MB_ICONQUESTION));
        }
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0);
      }
      for (int id : all) {
        const bool want = std::find(c.wantOn.begin(), c.wantOn.end(), id) != c.wantOn.end();
        EXPECT_EQ(p.IsDlgButtonChecked(id) == 1, want) << id;
      }
      // Dlg2Data writes the page back into rec, which is what the staticAnal check after the run
      // reads.
      page.Dlg2Data();
    });
    EXPECT_EQ(rec.staticAnal, std::find(c.wantOn.begin(), c.wantOn.end(), IDC_PERF_STATIC) != c.wantOn.end());
  }
}

// Five buttons send one command each; the static and pushover buttons send none; three buttons
// open dialogs.
TEST_F(AnalCtrlTest, AnalysisTypeSettingsButtons) {
  T_ACTL_D rec;
  CCmdAnalPerfDlg page(nullptr);
  page.SetRecord(&rec);
  RunPage(page, IDD_CMD_ANAL_PERF, [&](CDialog& p, CUserDriver& user) {
    const std::pair<int, UINT> commands[] = {{IDC_PERF_WIND_BTN, 32910},    {IDC_PERF_SPECTRUM_BTN, 32898},
                                             {IDC_PERF_SEISMIC_BTN, 32894}, {IDC_PERF_HISTORY_BTN, 33158},
                                             {IDC_PERF_SETTLE_BTN, 32921}};
    for (const auto& [id, cmd] : commands) {
      app->GetHostMainWnd().ClearCommands();
      user.Click(p.GetDlgItem(id));
      ASSERT_EQ(app->GetHostMainWnd().GetCommands().size(), 1u) << id;
      EXPECT_EQ(app->GetHostMainWnd().GetCommands()[0].m_nID, cmd);
    }
    app->GetHostMainWnd().ClearCommands();
    for (int id : {IDC_PERF_STATIC_BTN, IDC_PERF_PUSHOVER_BTN}) user.Click(p.GetDlgItem(id));
    EXPECT_TRUE(app->GetHostMainWnd().GetCommands().empty());
    const std::pair<int, UINT> dialogs[] = {{IDC_PERF_EIGEN_BTN, IDD_CMD_ANAL_EIGV},
                                            {IDC_PERF_PDELTA_BTN, IDD_CMD_ANAL_PDELTA},
                                            {IDC_PERF_BUCKLING_BTN, IDD_CMD_ANAL_BUCKLING}};
    for (const auto& [id, tmpl] : dialogs) {
      bool opened = false;
      // tmpl is copied into an init-capture because a structured binding cannot be captured by
      // name before C++20.
      AfxQueueDialogScript([&, t = tmpl](CDialog&) { opened = CUserDriver::FindDialog(t) != nullptr; });
      user.Click(p.GetDlgItem(id));
      EXPECT_TRUE(opened) << tmpl;
    }
  });
}

// With the include choice, the iteration edit is enabled and the load-case edit is not. A spin
// delta of -1 raises the value and +1 lowers it. The leading integer is read ("7abc" is 7, " 12"
// is 12, empty is 0), the result never goes below 1, and values beyond 2147483647 are clamped
// first, so "4294967297" stepped by +1 gives 2147483646 and does not wrap.
TEST_F(AnalCtrlTest, IterationPageEnablesByChoiceAndItsSpinsStepTheText) {
  CCmdAnalNonlinearDlg page(nullptr);
  RunPage(page, IDD_CMD_ANAL_NONLINEAR, [&](CDialog& p, CUserDriver& user) {
    EXPECT_TRUE(p.IsDlgButtonChecked(IDC_ANL_INCLUDE));
    EXPECT_TRUE(p.GetDlgItem(IDC_ANL_ITER)->IsWindowEnabled());
    EXPECT_FALSE(p.GetDlgItem(IDC_ANL_LC_ITER)->IsWindowEnabled());
    struct Step {
      const char* text;
      int delta;
      const char* want;
    } steps[] = {{"7abc", -1, "8"},
                 {"7abc", 1, "6"},
                 {"1", 1, "1"},
                 {"", -1, "1"},
                 {"2", 1, "1"},
                 {" 12", -1, "13"},
                 // Read and stepped within an int: never wrapped, never past the largest.
                 {"2147483647", -1, "2147483647"},
                 {"2147483647", 1, "2147483646"},
                 {"6442450943", -1, "2147483647"},
                 {"4294967297", -1, "2147483647"},
                 {"4294967297", 1, "2147483646"},
                 {"99999999999999999999999999", -1, "2147483647"}};
    auto step = [&](int edit, int spin, const Step& s) {
      p.SetDlgItemText(edit, s.text);
      user.Spin(p.GetDlgItem(spin), s.delta);
      CString t;
      p.GetDlgItemText(edit, t);
      EXPECT_EQ(std::string(t.c_str()), s.want) << s.text << " " << s.delta;
    };
    for (const Step& s : steps) step(IDC_ANL_ITER, IDC_ANL_ITER_SPIN, s);
    // The exclude choice swaps which edit is enabled, and the same steps are then run on the
    // load-case edit.
    user.Check(p.GetDlgItem(IDC_ANL_EXCLUDE), 1);
    for (const Step& s : steps) step(IDC_ANL_LC_ITER, IDC_ANL_LC_ITER_SPIN, s);
    EXPECT_EQ(page.GetChoice(), 1);
    EXPECT_FALSE(p.GetDlgItem(IDC_ANL_ITER)->IsWindowEnabled());
    EXPECT_TRUE(p.GetDlgItem(IDC_ANL_LC_ITER)->IsWindowEnabled());
    // The iteration edits take formulas, shown as their value when they lose the focus.
    user.Type(p.GetDlgItem(IDC_ANL_LC_ITER), "=2*6");
    user.Type(p.GetDlgItem(IDC_ANL_LC_TOL), "0.5");
    CString t;
    p.GetDlgItemText(IDC_ANL_LC_ITER, t);
    EXPECT_EQ(std::string(t.c_str()), "12");
    // "7abc" is not a formula, so it stays as typed when the focus leaves.
    user.Type(p.GetDlgItem(IDC_ANL_LC_ITER), "7abc");
    user.Type(p.GetDlgItem(IDC_ANL_LC_TOL), "0.5");
    p.GetDlgItemText(IDC_ANL_LC_ITER, t);
    EXPECT_EQ(std::string(t.c_str()), "7abc");
  });
}

}  // namespace
