// The slab detail settings and the slab reinforcement directions through their templates,
// the factory and real tables: a model of three stories (slabs and a beam on 1F, slabs and
// a wall on 2F, nothing on 3F) with its model view.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "analysis/CCmdDetailSlabDirDlg.h"
#include "analysis/CCmdDetailSlabDlg.h"
#include "db/CClassLcug.h"
#include "db/CClassLdct.h"
#include "db/CClassMemb.h"
#include "db/CClassPlan.h"
#include "db/CClassPont.h"
#include "db/CClassSdir.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDataDasb.h"
#include "ui/INumberFieldSet.h"
#include "db/CViewCtrl.h"
#include "db/DB_CScopedChange.h"
#include "frame/CCmdDynModule.h"
#include "frame/ICmdDialog.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "tests/platform/db/ThreeStoryFixture.h"
#include "ui/CDlgModelessMgr.h"
#include "ui/CMsgDll.h"
#include "view/I_ModelBase.h"
#include "tests/common/FieldRefusal.h"

namespace {

using Script = std::function<void(CDialog&, CUserDriver&)>;

// Builds the three-story model both dialog suites share: 1F holds a slab and a beam, 2F holds two
// slabs (the second added with the extra argument 2.0) and a wall, and 3F holds nothing. The
// member keys are kept so that tests can select members and read back the records written for
// them.
class SlabModelTest : public ThreeStoryTest {
 protected:
  // The order matters: the app comes first, then the document, then a view built on that document
  // and made current. The slab-direction Apply does nothing once the current view is cleared, so
  // it depends on this view.
  void SetUp() override {
    app = std::make_unique<CHostApp>();
    NewDocument();
    view = std::make_unique<I_ModelBase>(doc.get());
    I_ModelBase::SetCurMySelfST(view.get());
    T_PLAN_D plan;
    // Plan 1's name becomes the suffix of every story label in the story list, as in "1F (" + name
    // + ")".
    ASSERT_TRUE(Table<CClassPlan>()->Get(1, plan));
    planName = plan.name.c_str();
    // Stops SetUp at once if the stories were not made, since every stories[] index below depends
    // on them.
    ASSERT_NO_FATAL_FAILURE(AddStories());
    slab1 = AddMemb(MembType::Slab, stories[0]);
    beam1 = AddMemb(MembType::Beam, stories[0]);
    slab2 = AddMemb(MembType::Slab, stories[1]);
    slab3 = AddMemb(MembType::Slab, stories[1], 2.0);
    wall2 = AddMemb(MembType::Wall, stories[1]);
    // Member creation leaves undo steps behind; clearing them makes GetUndoCount start at zero, so
    // a single Apply can be expected to give exactly 1.
    db->ClearUndo();
    // The message log, the script queue and the host command list are emptied so that later checks
    // see only what the test itself causes.
    AfxClearMessageLog();
    AfxClearScriptQueue();
    app->GetHostMainWnd().ClearCommands();
  }
  // Runs SetUp in reverse. A script a failed test left unused is dropped first, so no later dialog
  // takes it. The view is reset before the base tears down the document it was built on, and the
  // app goes last.
  void TearDown() override {
    AfxClearScriptQueue();
    view.reset();
    ThreeStoryTest::TearDown();
    app.reset();
  }
  // Passes the keys as the member array of ViewCtrl::Select, with the other three arrays left
  // empty.
  void SelectMembers(std::initializer_list<UINT> keys) {
    CUIntArray m, none;
    for (UINT k : keys) m.Add(k);
    db->GetViewCtrl()->Select(nullptr, none, m, none, none, 0, 0, 1);
  }
  // Lists the IDs of the commands the host main window recorded, in order. Whether each one was
  // posted or sent is read separately from m_bPosted.
  std::vector<UINT> Commands() const {
    std::vector<UINT> ids;
    for (const CHostCommand& c : app->GetHostMainWnd().GetCommands()) ids.push_back(c.m_nID);
    return ids;
  }
  // Loads the text behind a resource key, so that it can be compared with the message the dialog
  // showed.
  static std::string Key(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
  // Gives an empty string when no message was logged, so a comparison with an expected text fails
  // instead of dereferencing null.
  static std::string LastMessage() {
    const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
    return m ? std::string(m->text.c_str()) : std::string();
  }
  // Uses GetDlgItem's result unchecked, so the control id must exist in the dialog.
  static std::string Text(CWnd& dlg, int id) {
    CString s;
    dlg.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  static bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
  // The one message of a bound edit's field.
  static std::string Refusal(CWnd& dlg, int id) { return EditRefusal(&dlg, id); }
  static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) != 0; }

  std::unique_ptr<CHostApp> app;
  std::unique_ptr<I_ModelBase> view;
  std::string planName;
  // These stay 0 until SetUp adds the members.
  UINT slab1 = 0, beam1 = 0, slab2 = 0, slab3 = 0, wall2 = 0;
};

// ---- slab detail settings ----

class DetailSlabDlgTest : public SlabModelTest {
 protected:
  // Queues the script to run once the modal dialog is up, then opens the dialog through the
  // factory by class name. A script still queued afterwards means the dialog never ran it.
  // Clearing the queue stops such a script from reaching the next dialog. Returns the modal
  // result, IDOK or IDCANCEL.
  int Run(const Script& script) {
    AfxQueueDialogScript([script](CDialog& dlg) {
      CUserDriver user(&dlg);
      script(dlg, user);
    });
    const int r = ICmdDialog::DoModal("CCmdDetailSlabDlg", nullptr);
    EXPECT_EQ(AfxGetQueuedScriptCount(), 0) << "the dialog took its script";
    AfxClearScriptQueue();
    return r;
  }
  // Joins the combo entries with "|", as in "1F (P)|2F (P)", so a whole list is checked in one
  // expectation.
  static std::string Items(CWnd& dlg) {
    auto* c = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_DASB_STORY));
    std::string s;
    for (int i = 0; i < c->GetCount(); ++i) {
      CString t;
      c->GetLBText(i, t);
      s += (s.empty() ? "" : "|") + std::string(t.c_str());
    }
    return s;
  }
  // Gives -1 when no entry is selected.
  static int Sel(CWnd& dlg) { return static_cast<CComboBox*>(dlg.GetDlgItem(IDC_DASB_STORY))->GetCurSel(); }
  // Settings the module holds before a test, so that a dialog that hands nothing over shows.
  void SeedModule() {
    // Key 777 and mesh 9.0 act as markers. While Stored() still shows them after a Cancel or a
    // refused OK, the dialog has handed nothing over.
    CDataDasb seed;
    seed.Initialize();
    seed.m_nKey = 777;
    seed.m_Data.meshSize = 9.0;
    seed.m_Data.dlLlDisplacement = 1;
    seed.m_Data.wind = 1;
    seed.m_Data.punchingCheck = 1;
    GetCmdDynModule()->SetDasb(&seed);
  }
  // Reads what the module holds now, so it is read again after each Run.
  const CDataDasb& Stored() { return *GetCmdDynModule()->GetStoredDasb(); }
};

// A beam on 3F gives all three stories a member. The list runs from 1F up and selects index 1,
// which is 2F.
TEST_F(DetailSlabDlgTest, TheStoryListHoldsTheStoriesWithMembersAndTheSecondIsChosen) {
  AddMemb(MembType::Beam, stories[2]);
  const std::string p = " (" + planName + ")";
  EXPECT_EQ(IDCANCEL, Run([&](CDialog& d, CUserDriver&) {
              EXPECT_EQ("1F" + p + "|2F" + p + "|3F" + p, Items(d)) << "bottom-up, without the base story";
              EXPECT_EQ(1, Sel(d));
            }));
  // Without the member on 3F it is empty and goes.
  ASSERT_TRUE(db->Undo());
  Run([&](CDialog& d, CUserDriver&) { EXPECT_EQ("1F" + p + "|2F" + p, Items(d)); });
}

// Deleting the wall and both slabs of 2F leaves only 1F with members. The list then holds one
// entry with nothing selected. OK reports IDS_CMD_DASB_NO_STORY and keeps the dialog modal; Cancel
// leaves the seed in place and posts no command.
TEST_F(DetailSlabDlgTest, ASingleStoryIsLeftAsTheListHadItAndOkWithoutAStoryIsRefused) {
  // TR_Del is used here in both forms, with a single key and with a key array.
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(wall2));
  CUIntArray gone;
  gone.Add(slab2);
  gone.Add(slab3);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(gone));
  SeedModule();
  EXPECT_EQ(IDCANCEL, Run([&](CDialog& d, CUserDriver& user) {
              EXPECT_EQ("1F (" + planName + ")", Items(d));
              EXPECT_EQ(-1, Sel(d)) << "nothing chosen for it";
              EXPECT_TRUE(user.Click(IDOK));
              EXPECT_EQ(Key("IDS_CMD_DASB_NO_STORY"), LastMessage());
              EXPECT_TRUE(d.IsModalRunning()) << "it stays open";
              EXPECT_TRUE(user.Click(IDCANCEL));
            }));
  EXPECT_EQ(777u, Stored().m_nKey) << "nothing handed over";
  EXPECT_TRUE(Commands().empty());
}

// Each case writes a load-control record with its wind and seismic flags, then checks which load
// boxes the dialog enables. For example, {0,1} disables wind and leaves both seismic boxes
// enabled.
TEST_F(DetailSlabDlgTest, TheLoadControlDisablesWindAndSeismicBoxes) {
  struct Case { int wind, seismic; bool windOn, seismicOn; } cases[] = {
      {1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wind) + std::to_string(c.seismic));
    T_LDCT_D ldct;
    ldct.wind = c.wind;
    ldct.seismic = c.seismic;
    // A new record is written before each pass, so each Run reads that case's flags.
    ASSERT_TRUE(Table<CClassLdct>()->TR_Add(ldct));
    Run([&](CDialog& d, CUserDriver& user) {
      EXPECT_EQ(c.windOn, Enabled(d, IDC_DASB_WIND));
      EXPECT_EQ(c.seismicOn, Enabled(d, IDC_DASB_HORZ_SEISMIC));
      EXPECT_EQ(c.seismicOn, Enabled(d, IDC_DASB_VERT_SEISMIC));
      // Check returns nonzero only when the box took the check. A disabled wind box stays clear,
      // so the stored wind equals windOn. Horizontal seismic is never checked and is stored as 0.
      EXPECT_EQ(c.windOn, user.Check(IDC_DASB_WIND, 1) != 0);
      EXPECT_EQ(c.windOn, Checked(d, IDC_DASB_WIND));
      EXPECT_FALSE(Checked(d, IDC_DASB_HORZ_SEISMIC));
      EXPECT_TRUE(user.Click(IDOK));
    });
    EXPECT_EQ(c.windOn ? 1 : 0, Stored().m_Data.wind);
    EXPECT_EQ(0, Stored().m_Data.horzSeismic);
  }
}

// A load record with flag 1 whose upper story is 2F enables the civil air defence box while 2F is
// selected. Choosing 1F disables the box and clears it but leaves the other boxes as they were.
// Returning to 2F enables it again without restoring the check.
TEST_F(DetailSlabDlgTest, CivilAirDefenceFollowsTheChosenStory) {
  const std::string p = " (" + planName + ")";
  T_LCUG_D lcug;
  lcug.flag = 1;
  lcug.upperStory = stories[1];  // 2F, the story chosen at first
  lcug.lowerStory = 0;           // none
  ASSERT_TRUE(Table<CClassLcug>()->TR_Add(lcug));
  Run([&](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(Enabled(d, IDC_DASB_CIVIL_AIR));
    EXPECT_TRUE(user.Check(IDC_DASB_CIVIL_AIR, 1));
    EXPECT_TRUE(user.Check(IDC_DASB_WIND, 1));
    // Choose matches the full label, plan suffix included.
    EXPECT_TRUE(user.Choose(IDC_DASB_STORY, ("1F" + p).c_str()));
    EXPECT_FALSE(Enabled(d, IDC_DASB_CIVIL_AIR));
    EXPECT_FALSE(Checked(d, IDC_DASB_CIVIL_AIR)) << "another story clears it";
    EXPECT_TRUE(Checked(d, IDC_DASB_WIND)) << "the other boxes stay as the user left them";
    EXPECT_TRUE(user.Choose(IDC_DASB_STORY, ("2F" + p).c_str()));
    EXPECT_TRUE(Enabled(d, IDC_DASB_CIVIL_AIR));
    EXPECT_FALSE(Checked(d, IDC_DASB_CIVIL_AIR));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  // The lower story enables it as well; a load not in use never.
  lcug.upperStory = 0;
  // Only the lower story is set now; a new record is written before that Run.
  lcug.lowerStory = stories[1];
  ASSERT_TRUE(Table<CClassLcug>()->TR_Add(lcug));
  Run([&](CDialog& d, CUserDriver&) { EXPECT_TRUE(Enabled(d, IDC_DASB_CIVIL_AIR)); });
  // Flag 0 marks the load as not in use, so the box stays disabled even though 2F is still the
  // lower story.
  lcug.flag = 0;
  ASSERT_TRUE(Table<CClassLcug>()->TR_Add(lcug));
  Run([&](CDialog& d, CUserDriver&) { EXPECT_FALSE(Enabled(d, IDC_DASB_CIVIL_AIR)); });
}

// Checking punching clears and disables the displacement box. Unchecking punching enables it again
// but does not restore its earlier check.
TEST_F(DetailSlabDlgTest, PunchingClearsAndDisablesTheDisplacementBox) {
  Run([&](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(Enabled(d, IDC_DASB_DLLL_DISP));
    EXPECT_TRUE(user.Check(IDC_DASB_DLLL_DISP, 1));
    EXPECT_TRUE(user.Check(IDC_DASB_PUNCHING, 1));
    EXPECT_FALSE(Enabled(d, IDC_DASB_DLLL_DISP));
    EXPECT_FALSE(Checked(d, IDC_DASB_DLLL_DISP));
    EXPECT_TRUE(user.Check(IDC_DASB_PUNCHING, 0));
    EXPECT_TRUE(Enabled(d, IDC_DASB_DLLL_DISP));
    EXPECT_FALSE(Checked(d, IDC_DASB_DLLL_DISP)) << "enabled again, still clear";
  });
}

// The module is seeded with mesh 9 and three flags, yet the dialog shows the defaults: mesh "1",
// those boxes clear, dead and live checked. The script clicks nothing, and the checks after Run
// show that nothing is handed over and no command is posted.
TEST_F(DetailSlabDlgTest, ItOpensOnTheDefaultsNotOnTheModulesSettings) {
  SeedModule();
  T_DASB_D defaults;
  defaults.Initialize();
  Run([&](CDialog& d, CUserDriver&) {
    EXPECT_EQ("1", Text(d, IDC_DASB_MESH));
    EXPECT_FALSE(Checked(d, IDC_DASB_DLLL_DISP));
    EXPECT_FALSE(Checked(d, IDC_DASB_WIND));
    EXPECT_FALSE(Checked(d, IDC_DASB_PUNCHING));
    EXPECT_TRUE(Enabled(d, IDC_DASB_DLLL_DISP));
    EXPECT_TRUE(Checked(d, IDC_DASB_DEAD));
    EXPECT_TRUE(Checked(d, IDC_DASB_LIVE));
  });
  EXPECT_EQ(777u, Stored().m_nKey) << "Cancel hands nothing over";
  EXPECT_EQ(9.0, Stored().m_Data.meshSize);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(1.0, defaults.meshSize);
}

TEST_F(DetailSlabDlgTest, OkHandsTheSettingsOverInInternalUnitsAndPostsTheStart) {
  // Under N and mm, lengths are shown in mm and handed over in the internal unit: the default 1
  // shows as "1000" and comes back as 1.0.
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  SeedModule();
  // The default mesh of 1 m, left alone, is handed over as 1 m.
  EXPECT_EQ(IDOK, Run([&](CDialog& d, CUserDriver& user) {
              EXPECT_EQ("1000", Text(d, IDC_DASB_MESH));
              EXPECT_TRUE(user.Click(IDOK));
            }));
  EXPECT_EQ(1.0, Stored().m_Data.meshSize);
  EXPECT_EQ(IDOK, Run([&](CDialog& d, CUserDriver& user) {
              EXPECT_EQ("mm", Text(d, IDC_DASB_MESH_UNIT));
              EXPECT_TRUE(user.Type(IDC_DASB_MESH, "500"));
              EXPECT_TRUE(user.Check(IDC_DASB_HORZ_SEISMIC, 1));
              EXPECT_TRUE(user.Check(IDC_DASB_LONG_TERM, 1));
              EXPECT_TRUE(user.Check(IDC_DASB_DLLL_DISP, 1));
              EXPECT_TRUE(user.Click(IDOK));
            }));
  // The key handed over is the selected story, 2F by default. Typed 500 mm becomes 500 / 1000 =
  // 0.5. Only the boxes checked by the script and the default dead and live loads are 1.
  const CDataDasb& s = Stored();
  EXPECT_EQ(stories[1], s.m_nKey);
  EXPECT_DOUBLE_EQ(0.5, s.m_Data.meshSize) << "500 mm";
  EXPECT_EQ(1, s.m_Data.deadLoad);
  EXPECT_EQ(1, s.m_Data.liveLoad);
  EXPECT_EQ(0, s.m_Data.wind);
  EXPECT_EQ(1, s.m_Data.horzSeismic);
  EXPECT_EQ(0, s.m_Data.vertSeismic);
  EXPECT_EQ(1, s.m_Data.dlLlDisplacement);
  EXPECT_EQ(1, s.m_Data.longTermDeflection);
  EXPECT_EQ(0, s.m_Data.punchingCheck);
  // Each of the two OKs adds one CMD_RUN_DETAIL_SLAB, so two are recorded.
  EXPECT_EQ((std::vector<UINT>{CCmdDetailSlabDlg::CMD_RUN_DETAIL_SLAB, CCmdDetailSlabDlg::CMD_RUN_DETAIL_SLAB}),
            Commands());
  // The start command is posted, not sent.
  EXPECT_TRUE(app->GetHostMainWnd().GetCommands()[0].m_bPosted);
  // Under metres the label follows.
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", "m"));
  Run([&](CDialog& d, CUserDriver&) { EXPECT_EQ("m", Text(d, IDC_DASB_MESH_UNIT)); });
}

// All five texts are refused: empty, no number, zero, negative, and "1e999", which overflows. The
// form holds a single number field. The one message shown is that field's refusal, the field takes
// focus and the dialog stays open.
TEST_F(DetailSlabDlgTest, AMeshSizeThatIsNoNumberAboveZeroIsRefused) {
  SeedModule();
  for (const char* text : {"", "abc", "0", "-2", "1e999"}) {
    SCOPED_TRACE(text);
    // Cleared on each pass so that the count of 1 covers only this pass's message.
    AfxClearMessageLog();
    EXPECT_EQ(IDCANCEL, Run([&](CDialog& d, CUserDriver& user) {
                EXPECT_TRUE(user.Type(IDC_DASB_MESH, text));
                EXPECT_TRUE(user.Click(IDOK));
                const std::vector<CNumberFieldInfo> fields = UiNumberFields(&d);
                ASSERT_EQ(fields.size(), 1u);
                EXPECT_EQ(std::string(fields[0].label.c_str()), "楼板细分尺寸");
                EXPECT_EQ(std::string(fields[0].refusal.c_str()), LastMessage());
                EXPECT_EQ(AfxGetMessageCount(), 1);
                EXPECT_TRUE(UiNumberFieldHasFocus(fields[0]));
                EXPECT_TRUE(d.IsModalRunning());
                EXPECT_TRUE(user.Click(IDCANCEL));
              }));
  }
  // The seed survives all five refusals, and no start command was posted.
  EXPECT_EQ(777u, Stored().m_nKey);
  EXPECT_TRUE(Commands().empty());
}

// ---- slab reinforcement directions ----

class DetailSlabDirDlgTest : public SlabModelTest {
 protected:
  // Opens the modeless window through the factory, which returns 1. The window is then found by
  // its dialog ID in the document's dialog control and bound to the test's driver. Returns null,
  // with a failure recorded, when no window is found.
  CCmdDetailSlabDirDlg* Open() {
    EXPECT_EQ(1, ICmdDialog::DoModeless("CCmdDetailSlabDirDlg", nullptr, nullptr));
    auto* d = static_cast<CCmdDetailSlabDirDlg*>(doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR));
    EXPECT_NE(d, nullptr);
    if (d) user.SetDialog(d);
    return d;
  }
  void TearDown() override {
    // Destroys a window the test left open before the base resets the view and the document.
    if (CDialog* d = doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR)) d->DestroyWindow();
    SlabModelTest::TearDown();
  }
  // Gives "-" when the slab has no direction record, else "mode/angle". The angle is cut to the
  // first four characters of std::to_string, which prints six decimals: 30 gives "30.0", 12.5
  // gives "12.5" and 0 gives "0.00".
  std::string Dir(UINT slab) {
    T_SDIR_D r;
    if (!Table<CClassSdir>()->Get(slab, r)) return "-";
    return std::to_string(r.mode) + "/" + std::to_string(r.angle).substr(0, 4);
  }
  // One driver per test, bound again by each Open.
  CUserDriver user;
};

// A second request returns 1 and leaves the same window registered, so only one instance exists.
// It opens on user input with the angle edit enabled.
TEST_F(DetailSlabDirDlgTest, ASecondRequestShowsTheFirstWindow) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(1, ICmdDialog::DoModeless("CCmdDetailSlabDirDlg", nullptr, nullptr));
  EXPECT_EQ(d, doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR));
  EXPECT_TRUE(d->IsDlgButtonChecked(IDC_SDIR_USER)) << "user input at first";
  EXPECT_TRUE(Enabled(*d, IDC_SDIR_ANGLE));
}

// Neither a beam-and-wall selection nor an empty one holds a slab. Both are reported as no
// selected member, no direction record is written and no command is recorded.
TEST_F(DetailSlabDirDlgTest, WithoutASelectedSlabNothingIsWritten) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "30"));
  for (auto sel : {std::vector<UINT>{beam1, wall2}, std::vector<UINT>{}}) {
    AfxClearMessageLog();
    CUIntArray m, none;
    for (UINT k : sel) m.Add(k);
    db->GetViewCtrl()->Select(nullptr, none, m, none, none, 0, 0, 1);
    ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
    EXPECT_EQ(Key("IDS_TM_No_Selected_Member"), LastMessage());
  }
  EXPECT_EQ(0, Table<CClassSdir>()->GetCount());
  EXPECT_TRUE(Commands().empty());
}

// Of a mixed selection, only the slabs get records (mode 1 for user input). The whole Apply is one
// undo step, and a redraw is sent, not posted.
TEST_F(DetailSlabDirDlgTest, OneApplyWritesEverySelectedSlabInOneUndoStepAndRedraws) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  SelectMembers({slab1, beam1, slab3, wall2});
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "30"));
  ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
  EXPECT_EQ(1, db->GetUndoCount());
  EXPECT_EQ("1/30.0", Dir(slab1));
  EXPECT_EQ("1/30.0", Dir(slab3));
  EXPECT_EQ("-", Dir(slab2));
  EXPECT_EQ("-", Dir(beam1));
  ASSERT_EQ(std::vector<UINT>{CCmdDetailSlabDirDlg::CMD_REDRAW}, Commands());
  EXPECT_FALSE(app->GetHostMainWnd().GetCommands()[0].m_bPosted) << "sent";
  // Automatic: the angle edit is disabled and its number is stored with mode 0.
  SelectMembers({slab1, slab2});
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "12.5"));
  ASSERT_TRUE(user.Check(IDC_SDIR_AUTO, 1));
  EXPECT_FALSE(Enabled(*d, IDC_SDIR_ANGLE));
  EXPECT_FALSE(Enabled(*d, IDC_SDIR_ANGLE_UNIT));
  // Returns 1 when the records were written; the refusal cases below return 0.
  EXPECT_EQ(1, d->ApplyToSelection());
  EXPECT_EQ("0/12.5", Dir(slab1));
  EXPECT_EQ("0/12.5", Dir(slab2));
  EXPECT_EQ("1/30.0", Dir(slab3));
  EXPECT_EQ(2, db->GetUndoCount());
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ("1/30.0", Dir(slab1));
  EXPECT_EQ("-", Dir(slab2));
}

// The edit opens on "0". Each refused text gives one message equal to the edit's refusal, moves
// focus to the edit and writes nothing.
TEST_F(DetailSlabDirDlgTest, AnAngleTheFieldDoesNotTakeIsRefusedInUserInputOnly) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ("0", Text(*d, IDC_SDIR_ANGLE)) << "the angle a first Apply stores";
  const std::string refusal = Refusal(*d, IDC_SDIR_ANGLE);
  ASSERT_FALSE(refusal.empty());
  // The angle is read before the selection is asked for.
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "north"));
  ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
  EXPECT_EQ(refusal, LastMessage());
  SelectMembers({slab1});
  // "nan" and "30deg" are refused like text that holds no number.
  for (const char* text : {"north", "", "1e400", "nan", "30deg"}) {
    SCOPED_TRACE(text);
    AfxClearMessageLog();
    ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, text));
    ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
    EXPECT_EQ(refusal, LastMessage());
    EXPECT_EQ(1, AfxGetMessageCount());
    EXPECT_EQ(d->GetDlgItem(IDC_SDIR_ANGLE), CWnd::GetFocus());
    EXPECT_EQ("-", Dir(slab1));
    EXPECT_TRUE(Commands().empty());
  }
  // Automatic does not use the angle: what the edit holds is no number, 0 is stored.
  AfxClearMessageLog();
  // The edit still holds "30deg" from the last pass. Automatic ignores it and stores 0 without a
  // message.
  ASSERT_TRUE(user.Check(IDC_SDIR_AUTO, 1));
  EXPECT_EQ(1, d->ApplyToSelection());
  EXPECT_EQ(nullptr, AfxGetLastMessage());
  EXPECT_EQ("0/0.00", Dir(slab1));
  // But a number it cannot hold, typed before automatic was chosen, is told, not dropped.
  ASSERT_TRUE(user.Check(IDC_SDIR_USER, 1));
  // "1e400" typed under user input is still refused after switching to automatic, and the earlier
  // record stays as it was.
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "1e400"));
  ASSERT_TRUE(user.Check(IDC_SDIR_AUTO, 1));
  AfxClearMessageLog();
  EXPECT_EQ(0, d->ApplyToSelection());
  EXPECT_EQ(refusal, LastMessage());
  EXPECT_EQ("0/0.00", Dir(slab1));
}

TEST_F(DetailSlabDirDlgTest, AnyFiniteAngleIsStoredAsTyped) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  for (double angle : {-725.5, 0.1 + 0.2, 1.0e5, 359.999999999}) {
    SelectMembers({slab1});
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", angle);
    ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, text));
    ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
    T_SDIR_D r;
    ASSERT_TRUE(Table<CClassSdir>()->Get(slab1, r));
    EXPECT_EQ(angle, r.angle) << text;
    EXPECT_EQ(1, r.mode);
  }
  EXPECT_EQ(nullptr, AfxGetLastMessage());
}

TEST_F(DetailSlabDirDlgTest, ARefusedTransactionIsToldWritesNothingAndSendsNoRedraw) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  SelectMembers({slab1});
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "30"));
  {
    // A group whose inner part failed refuses every later write until it ends.
    DB_CScopedChange outer(db);
    { DB_CScopedChange inner(db); }
    // Inside the failed group, ApplyToSelection returns 0, writes no record, shows
    // IDS_CMD_GRID_WRITE_REFUSED once and sends no redraw.
    EXPECT_EQ(0, d->ApplyToSelection());
  }
  EXPECT_EQ("-", Dir(slab1));
  EXPECT_EQ(1, AfxGetMessageCount()) << "told once";
  EXPECT_STREQ(AfxGetLastMessage()->text.c_str(), CMsgDll::pfuncLoadStr("IDS_CMD_GRID_WRITE_REFUSED", 0));
  EXPECT_TRUE(Commands().empty());
}

// The first Apply stores 30. The output button then destroys the window without applying the 60 in
// the edit: the slab keeps 30 and the undo count stays 1.
TEST_F(DetailSlabDirDlgTest, TheOutputButtonEndsTheWindowWritingNothingAndPostsTheOutput) {
  ASSERT_NE(Open(), nullptr);
  SelectMembers({slab1});
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "30"));
  ASSERT_TRUE(user.Click(IDC_SDIR_APPLY));
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "60"));
  // Cleared so that the redraw from Apply is not counted and only the output command is recorded,
  // posted.
  app->GetHostMainWnd().ClearCommands();
  ASSERT_TRUE(user.Click(IDC_SDIR_RUN));
  EXPECT_EQ(nullptr, doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR)) << "the window is gone, not hidden";
  EXPECT_EQ("1/30.0", Dir(slab1));
  EXPECT_EQ(1, db->GetUndoCount());
  ASSERT_EQ(std::vector<UINT>{CCmdDetailSlabDirDlg::CMD_OUTPUT_IN_DIRECTIONS}, Commands());
  EXPECT_TRUE(app->GetHostMainWnd().GetCommands()[0].m_bPosted);
  // Close ends it too, without a command.
  ASSERT_NE(Open(), nullptr);
  app->GetHostMainWnd().ClearCommands();
  // Close destroys the window as well, but records no command.
  ASSERT_TRUE(user.Click(IDC_SDIR_CLOSE));
  EXPECT_EQ(nullptr, doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR));
  EXPECT_TRUE(Commands().empty());
}

// With no current view, ApplyToSelection returns 0, writes nothing and shows no message.
TEST_F(DetailSlabDirDlgTest, WithoutAViewApplyDoesNothing) {
  CCmdDetailSlabDirDlg* d = Open();
  ASSERT_NE(d, nullptr);
  SelectMembers({slab1});
  ASSERT_TRUE(user.Type(IDC_SDIR_ANGLE, "30"));
  I_ModelBase::SetCurMySelfST(nullptr);
  EXPECT_EQ(0, d->ApplyToSelection());
  EXPECT_EQ("-", Dir(slab1));
  EXPECT_EQ(nullptr, AfxGetLastMessage());
}

}  // namespace
