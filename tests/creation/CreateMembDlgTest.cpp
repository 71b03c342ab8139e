// The member-creation tool window: what a new tool shows, the layout of each member type,
// the methods remembered and cycled, braces, the perspective rules, the snap switches, the
// cantilever and stair options, the tolerance square and the tool's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "afx/AfxMessageQueue.h"
#include "afx/AfxSystem.h"
#include "afx/CUserDriver.h"
#include "afx/CWinApp.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMemb.h"
#include "db/CClassThik.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CStringParser.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

namespace {

// Fixture for the member-creation tool. It loads the sample model in plan view with the grid
// master switch on, and each test opens its own tool through Open. The helpers reach the tool
// through the static GetMySelf rather than a stored pointer, so they always address the tool
// opened most recently.
class CreateMembTest : public HostDocTest {
 protected:
  // Order matters: the host document must exist before the sample model loads, and the plan view
  // and grid switch are set before any tool opens. The snap words expected later, such as "11010",
  // assume the grid master switch is on.
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    UseModelView().SetPlanView();
    frame().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
  }
  // Checks both the static pointer and the window handle. A test may already have closed its tool,
  // as the system-menu close does, and then GetMySelf returns nullptr.
  void TearDown() override {
    if (CCreateMembDlg2* t = CCreateMembDlg2::GetMySelf())
      if (t->m_hWnd) t->DestroyWindow();
    HostDocTest::TearDown();
  }

  // Toolbar check states live on the host main window, so Checked and the snap helpers read them
  // there.
  I_MainFrameBase& frame() { return app->GetHostMainWnd(); }
  BOOL Checked(UINT id) { return frame().IsToolbarButtonChecked(id); }

  // The fixture keeps no pointer to the tool. Pointing the user driver at it lets Click, Type, Key
  // and ChooseIndex address this tool's controls by id.
  CCreateMembDlg2& Open() {
    auto* tool = new CCreateMembDlg2(nullptr);
    EXPECT_TRUE(tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB));
    tool->ShowWindow(SW_SHOW);
    user.SetDialog(tool);
    return *tool;
  }
  // Visible and Enabled look the control up through GetMySelf, so they need a tool to be alive
  // when called.
  BOOL Visible(UINT id) { return CCreateMembDlg2::GetMySelf()->GetDlgItem((int)id)->IsWindowVisible(); }
  BOOL Enabled(UINT id) { return CCreateMembDlg2::GetMySelf()->GetDlgItem((int)id)->IsWindowEnabled(); }
  CString Text(UINT id) {
    CString s;
    CCreateMembDlg2::GetMySelf()->GetDlgItemText((int)id, s);
    return s;
  }
  // The snap switches 33054, 33147, 33146, 33785, 33787 as a word of 0s and 1s.
  std::string Snaps() {
    std::string s;
    for (UINT id : {33054u, 33147u, 33146u, 33785u, 33787u}) s += Checked(id) ? '1' : '0';
    return s;
  }
  // The commands posted to the main window since the last call.
  std::vector<UINT> Posted() {
    // Keeps only posted commands, but clears every recorded command, sent ones too. Each call
    // therefore sees only what happened since the previous call, and tests call it once to drain
    // before measuring.
    std::vector<UINT> r;
    for (const CHostCommand& c : app->GetHostMainWnd().GetCommands())
      if (c.m_bPosted) r.push_back(c.m_nID);
    app->GetHostMainWnd().ClearCommands();
    return r;
  }
  // An ASSERT inside this void helper returns only from the helper, and the calling test goes on.
  void ChooseBrace(int type) { ASSERT_TRUE(user.ChooseIndex(IDC_CM_BRACE_TYPE, type)); }

  CUserDriver user;
};

// Nothing drains the command list before Open, so the posted list compared at the end holds
// exactly what opening the tool posted.
TEST_F(CreateMembTest, ANewToolIsAColumnPickWithItsSectionAndBeta) {
  CCreateMembDlg2& t = Open();
  EXPECT_TRUE(CCreateMembDlg2::IsAlive());
  EXPECT_EQ(CCreateMembDlg2::GetMySelf(), &t);
  EXPECT_EQ(t.GetMembType(), MembType::Column);
  EXPECT_EQ(t.GetCurMethod(), 1);
  EXPECT_EQ(I_ModelBase::m_nCreateMembMode, 1);
  EXPECT_TRUE(t.IsCurrent()) << "the view's handler";
  // Only the column's groups and the plain method buttons show; every other type's group stays
  // hidden.
  for (UINT id : {IDC_CM_SECT, IDC_CM_BETA, IDC_CM_METHOD_1PICK}) EXPECT_TRUE(Visible(id)) << id;
  for (UINT id : {IDC_CM_THIK, IDC_CM_COORD, IDC_CM_RELEASE, IDC_CM_SLAB_AUTO, IDC_CM_BRACE_TYPE, IDC_CM_E1,
                  IDC_CM_BEAM_COUNT, IDC_CM_SB_METHOD_1PICK, IDC_CM_CURVE_BOX, IDC_CM_CANTI, IDC_CM_SLAB_KIND_SLAB,
                  IDC_CM_STAIR_SLOPE})
    EXPECT_FALSE(Visible(id)) << id;
  EXPECT_EQ(Text(IDC_CM_BETA), "90");
  EXPECT_DOUBLE_EQ(t.GetBetaAngle(), 90.0);
  EXPECT_TRUE(t.IsBetaAngleAuto());
  EXPECT_EQ(t.GetSectKey(), 1u) << "the first section";
  EXPECT_EQ(t.GetThikKey(), 1u);
  EXPECT_FALSE(Enabled(IDC_CM_METHOD_CURV));
  EXPECT_EQ(Snaps(), "11010") << "grid, point and tracing centre on; member and tracing other off";
  EXPECT_EQ(Posted(), (std::vector<UINT>{33041}));
  EXPECT_EQ(t.GetCurTypeOfWork(), CString("Create Member : ") + CClassMemb::GetMembTypeName(MembType::Column));
}

// The same defaults are scaled to the length unit: 0.5 m shows as 500 in mm and 50 in cm. The unit
// is set before Open because the fields are filled when the tool is created.
TEST_F(CreateMembTest, StartingValuesAreShownInTheCurrentLengthUnit) {
  struct Case {
    const char* length;
    const char* e;
    const char* width;
    const char* height;
  };
  for (const Case& c : {Case{"m", "0.5", "0.27", "0.15"}, Case{"mm", "500", "270", "150"}, Case{"cm", "50", "27", "15"}}) {
    doc->GetUnitCtrl()->SetUnitSystem("kN", c.length);
    Open();
    EXPECT_EQ(Text(IDC_CM_E1), c.e) << c.length;
    EXPECT_EQ(Text(IDC_CM_E2), c.e) << c.length;
    EXPECT_EQ(Text(IDC_CM_STAIR_WIDTH), c.width) << c.length;
    EXPECT_EQ(Text(IDC_CM_STAIR_HEIGHT), c.height) << c.length;
    // Destroyed each round so that GetMySelf in the next round finds the newly opened tool.
    CCreateMembDlg2::GetMySelf()->DestroyWindow();
  }
}

// Each case gives a type and, optionally, a method, and the controls that must be shown, hidden or
// disabled for that combination.
TEST_F(CreateMembTest, EachTypeShowsItsGroupsStackedBelowTheMemberType) {
  struct Case {
    int type;
    int method;  // 0: the type's own
    std::vector<UINT> shown;
    std::vector<UINT> hidden;
    std::vector<UINT> disabled;
  };
  const std::vector<Case> cases = {
      {MembType::Point, 0, {IDC_CM_COORD}, {IDC_CM_SECT, IDC_CM_BETA}, {IDC_CM_METHOD_2PONT, IDC_CM_METHOD_CURV}},
      {MembType::Beam, 0, {IDC_CM_SECT, IDC_CM_RELEASE}, {IDC_CM_CURVE_BOX, IDC_CM_BETA}, {}},
      {MembType::Beam, 7, {IDC_CM_SECT, IDC_CM_RELEASE, IDC_CM_CURVE_BOX}, {IDC_CM_SB_METHOD_1PICK}, {}},
      {MembType::SecondaryBeam, 0, {IDC_CM_SECT, IDC_CM_RELEASE, IDC_CM_BEAM_COUNT, IDC_CM_SB_METHOD_2MEMB},
       {IDC_CM_METHOD_1PICK, IDC_CM_CURVE_BOX}, {IDC_CM_BEAM_COUNT}},
      {MembType::Wall, 0, {IDC_CM_THIK}, {IDC_CM_SECT, IDC_CM_CURVE_BOX}, {}},
      {MembType::Line, 7, {IDC_CM_CURVE_BOX}, {IDC_CM_SECT, IDC_CM_THIK}, {IDC_CM_CURVE_LINE}},
      {MembType::Brace, 0, {IDC_CM_SECT, IDC_CM_BRACE_TYPE, IDC_CM_STORY_OVER}, {IDC_CM_E1, IDC_CM_BETA},
       {IDC_CM_METHOD_1PICK, IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2, IDC_CM_METHOD_CURV}},
      {MembType::Slab, 0, {IDC_CM_THIK, IDC_CM_SLAB_AUTO, IDC_CM_SLAB_KIND_ROOF}, {IDC_CM_CANTI, IDC_CM_CURVE_BOX},
       {IDC_CM_METHOD_AXIS}},
      {MembType::Slab, 5, {IDC_CM_CANTI}, {IDC_CM_CANTI_LEN}, {IDC_CM_METHOD_AXIS}},
      {MembType::Slab, 8, {IDC_CM_CURVE_BOX, IDC_CM_CURVE_LINE}, {IDC_CM_CANTI}, {}},
      {MembType::StairSlab, 0, {IDC_CM_STAIR_SLOPE, IDC_CM_STAIR_THIK, IDC_CM_CURVE_BOX}, {IDC_CM_THIK},
       {IDC_CM_METHOD_1PICK, IDC_CM_METHOD_2PONT, IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2,
        IDC_CM_CURVE_ARC_CENTER, IDC_CM_CURVE_ARC_3P}},
  };
  CCreateMembDlg2& t = Open();
  for (const Case& c : cases) {
    t.ChangeMembType(c.type);
    // Method 0 keeps the method the type picks itself. Otherwise the method is set and
    // OnUpdateViewMode lays the tool out for it.
    if (c.method) {
      t.SetCurMethod(c.method);
      t.OnUpdateViewMode(0, 0);
    }
    for (UINT id : c.shown) EXPECT_TRUE(Visible(id)) << c.type << "/" << c.method << " shows " << id;
    for (UINT id : c.hidden) EXPECT_FALSE(Visible(id)) << c.type << "/" << c.method << " hides " << id;
    for (UINT id : c.disabled) EXPECT_FALSE(Enabled(id)) << c.type << "/" << c.method << " disables " << id;

    // The shown groups follow each other downwards without overlapping, and the window
    // ends 10 pixels below the lowest.
    CRect prev, r, wnd;
    // Every visible group must start at least kLayoutGap below the bottom of the member-type box.
    // lowest starts there too.
    t.GetDlgItem(IDC_CM_MEMB_TYPE)->GetWindowRect(&prev);
    int lowest = prev.bottom;
    for (int g = 0; g < CCreateMembDlg2::G_COUNT; ++g) {
      const T_DLG_CTRLS_GROUP& grp = t.GetGroup((CCreateMembDlg2::Group)g);
      // A group counts as shown when its first control is visible.
      if (!t.GetDlgItem((int)grp.m_ids[0])->IsWindowVisible()) continue;
      r = grp.GetScreenArea();
      EXPECT_GE(r.top, prev.bottom + CCreateMembDlg2::kLayoutGap) << c.type << " group " << g;
      // The cantilever group extends the lowest bottom only while its length field is visible.
      if (g != CCreateMembDlg2::G_CANTI || t.GetDlgItem(IDC_CM_CANTI_LEN)->IsWindowVisible())
        lowest = std::max(lowest, (int)r.bottom);
    }
    t.GetWindowRect(&wnd);
    // The window's bottom is checked only when the cantilever box is hidden. Otherwise the bottom
    // must be 10 pixels below the lowest shown group.
    if (!Visible(IDC_CM_CANTI)) {
      EXPECT_EQ(wnd.bottom, lowest + 10) << c.type << "/" << c.method;
    }
  }
}

// The count field turns on only with the two-member method, which is method 3, and that method
// leaves just the third snap switch on.
TEST_F(CreateMembTest, SecondaryBeamCountIsEditableOnlyBetweenTwoMembers) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::SecondaryBeam);
  EXPECT_FALSE(Enabled(IDC_CM_BEAM_COUNT));
  ASSERT_TRUE(user.Click(IDC_CM_SB_METHOD_2MEMB));
  EXPECT_EQ(t.GetCurMethod(), 3);
  EXPECT_TRUE(Enabled(IDC_CM_BEAM_COUNT));
  EXPECT_EQ(Snaps(), "00100");
}

// Methods are remembered per type. Beam keeps 2 while Column moves from 1 to 5 through the window
// button, and returning to Beam restores 2 along with its radio check.
TEST_F(CreateMembTest, AMethodIsFoundAgainPerType) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::Beam);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_2PONT));
  t.ChangeMembType(MembType::Column);
  EXPECT_EQ(t.GetCurMethod(), 1);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_WND1));
  t.ChangeMembType(MembType::Beam);
  EXPECT_EQ(t.GetCurMethod(), 2);
  EXPECT_EQ(user.FindControl(IDC_CM_METHOD_2PONT)->SendMessage(BM_GETCHECK), BST_CHECKED);
  t.ChangeMembType(MembType::Column);
  EXPECT_EQ(t.GetCurMethod(), 5);
  t.ChangeMembType(MembType::StairSlab);
  EXPECT_EQ(t.GetCurMethod(), 8);
  // A type the combo does not offer leaves GetMembType at 0.
  t.ChangeMembType(MembType::Area302);  // not offered: a slot of its own all the same
  EXPECT_EQ(t.GetMembType(), 0) << "the combo offers no 302";
}

// From each starting method, ChangeToNextMethod must land on the next enabled method, wrapping at
// the end. Column goes from 2 to 4, skipping 3, and from 6 wraps to 1. A stair slab from 8 stays
// on 8, its only enabled method. A beam on 2 with its axis button disabled jumps to 5.
TEST_F(CreateMembTest, TabWalksTheEnabledMethods) {
  struct Case {
    int type;
    int from;
    UINT disable;  // a button disabled before Tab, 0 none
    int to;
  };
  const Case cases[] = {
      {MembType::Column, 1, 0, 2},        {MembType::Column, 2, 0, 4},
      {MembType::Column, 6, 0, 1},        {MembType::Beam, 6, 0, 7},
      {MembType::Slab, 6, 0, 8},          {MembType::StairSlab, 8, 0, 8},
      {MembType::SecondaryBeam, 5, 0, 7}, {MembType::SecondaryBeam, 5, IDC_CM_SB_METHOD_CURV, 1},
      {MembType::SecondaryBeam, 2, 0, 3}, {MembType::Brace, 2, 0, 2},
      {MembType::Point, 1, 0, 4},         {MembType::Beam, 2, IDC_CM_METHOD_AXIS, 5},
  };
  CCreateMembDlg2& t = Open();
  for (const Case& c : cases) {
    t.ChangeMembType(c.type);
    t.SetCurMethod(c.from);
    t.OnUpdateViewMode(0, 0);
    // Disabling a button by hand shows that the walk reads each button's enabled state. With the
    // secondary beam's curve button off, 5 wraps to 1.
    if (c.disable) t.GetDlgItem((int)c.disable)->EnableWindow(FALSE);
    t.ChangeToNextMethod();
    EXPECT_EQ(t.GetCurMethod(), c.to) << c.type << " from " << c.from;
  }
  // Tab in the window and in the view do the same.
  t.ChangeMembType(MembType::Column);
  t.SetCurMethod(1);
  // Tab in the beta field and Tab in the view each advance the method one step: 1 to 2, then 2 to
  // 4.
  ASSERT_TRUE(user.Key(IDC_CM_BETA, VK_TAB));
  EXPECT_EQ(t.GetCurMethod(), 2);
  app->GetViewEvents().KeyDown(VK_TAB);
  EXPECT_EQ(t.GetCurMethod(), 4);
}

// A free brace, index 0, allows only the two-point method, and with it the fourth snap switch is
// on as well. Brace type 1 enables one pick.
TEST_F(CreateMembTest, ABraceAlwaysTakesTwoPoints) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::Brace);
  EXPECT_EQ(t.GetCurMethod(), 2);
  EXPECT_FALSE(Enabled(IDC_CM_METHOD_1PICK)) << "a free brace";
  EXPECT_EQ(Snaps(), "11110") << "a free brace by two points snaps to members too";
  ChooseBrace(1);
  EXPECT_TRUE(Enabled(IDC_CM_METHOD_1PICK));
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_1PICK));
  EXPECT_EQ(t.GetCurMethod(), 1);
  t.ChangeToNextMethod();
  EXPECT_EQ(t.GetCurMethod(), 2);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_1PICK));
  // Choosing brace type 6 while on one pick resets the method to 2, shows the E1 and E2 fields and
  // turns the fourth snap switch off.
  ChooseBrace(6);
  EXPECT_EQ(t.GetCurMethod(), 2) << "a brace type change";
  EXPECT_TRUE(Visible(IDC_CM_E1));
  EXPECT_TRUE(Visible(IDC_CM_E2));
  EXPECT_EQ(Snaps(), "11010");
}

TEST_F(CreateMembTest, APerspectiveViewKeepsOnlyPicksOfPointsAndColumns) {
  view->Set3DView();
  CCreateMembDlg2& t = Open();
  // Even in a 3D view, the tool opens with perspective unchecked.
  EXPECT_FALSE(Checked(I_MainFrameBase::ID_PERSPECTIVE)) << "the tool opens without perspective";
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  ASSERT_TRUE(t.IsPerspectiveViewMode());
  for (int type : {MembType::Point, MembType::Column, MembType::Beam, MembType::SecondaryBeam, MembType::Wall,
                   MembType::Slab}) {
    t.ChangeMembType(type);
    // Perspective is checked again each round because ChangeMembType switches it off, as the next
    // test shows.
    frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
    t.OnUpdateViewMode(0, 0);
    // Only points and columns keep the one-pick button in perspective. The axis and window buttons
    // are off for every type.
    const BOOL pick = type == MembType::Point || type == MembType::Column;
    const UINT one = type == MembType::SecondaryBeam ? IDC_CM_SB_METHOD_1PICK : IDC_CM_METHOD_1PICK;
    EXPECT_EQ(Enabled(one), pick) << type;
    for (UINT id : type == MembType::SecondaryBeam ? std::vector<UINT>{IDC_CM_SB_METHOD_AXIS, IDC_CM_SB_METHOD_WND1}
                               : std::vector<UINT>{IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2})
      EXPECT_FALSE(Enabled(id)) << type << " " << id;
  }
  // Shift+Tab in the view: the next type, and the perspective switched off.
  t.ChangeMembType(MembType::Column);
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  // With Shift held, Tab moves to the next member type instead of the next method, and it also
  // clears perspective.
  AfxSetKeyHeld(VK_SHIFT, TRUE);
  app->GetViewEvents().KeyDown(VK_TAB);
  AfxSetKeyHeld(VK_SHIFT, FALSE);
  EXPECT_EQ(t.GetMembType(), MembType::Beam);
  EXPECT_FALSE(Checked(I_MainFrameBase::ID_PERSPECTIVE));
  // Presses: in perspective only while some snap switch is on.
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  // With all five snap switches off, presses are refused in perspective. Turning on one more
  // switch is enough to accept them again.
  for (UINT id : {33054u, 33147u, 33146u, 33785u, 33787u}) frame().SetCheckToolbarButton(id, FALSE);
  EXPECT_FALSE(t.CanGetMousePos());
  frame().SetCheckToolbarButton(34236, TRUE);
  EXPECT_TRUE(t.CanGetMousePos());
}

// A method the type's layout disables does not stay current: the tool falls back to the
// first method the type offers, whether the type, the brace type or the stair kind took
// it away. A perspective view only disables buttons; its methods stay current for the
// tracing lines selected in it.
TEST_F(CreateMembTest, AMethodTheLayoutDisablesFallsBackToTheFirstOffered) {
  CCreateMembDlg2& t = Open();
  struct Case {
    int type, method, fallback;
  };
  // A type keeps its method only if its layout enables it. Otherwise the method falls back to the
  // type's first offered one: a brace on 1 falls to 2, and a stair slab on 2 falls to 8.
  for (const Case& c : {Case{MembType::Point, 2, 1}, Case{MembType::Column, 7, 1}, Case{MembType::Slab, 4, 1},
                        Case{MembType::Brace, 1, 2}, Case{MembType::StairSlab, 2, 8},
                        Case{MembType::SecondaryBeam, 6, 1}}) {
    t.ChangeMembType(c.type);
    t.SetCurMethod(c.method);
    t.OnUpdateViewMode(0, 0);
    EXPECT_EQ(t.GetCurMethod(), c.fallback) << c.type << " " << c.method;
    // The fallback is also written to the static mode the view reads.
    EXPECT_EQ(I_ModelBase::m_nCreateMembMode, c.fallback);
    // Secondary beams have their own button set, so their fallback 1 is checked on the
    // secondary-beam one-pick button.
    const UINT button = c.type == MembType::SecondaryBeam ? IDC_CM_SB_METHOD_1PICK
                        : c.fallback == 1 ? IDC_CM_METHOD_1PICK
                        : c.fallback == 2 ? IDC_CM_METHOD_2PONT
                                          : IDC_CM_METHOD_CURV;
    EXPECT_EQ(t.IsDlgButtonChecked((int)button), BST_CHECKED) << c.type;
  }
  // The stair kind takes methods away as the user changes it.
  t.ChangeMembType(MembType::StairSlab);
  // The landing allows the two-point method; switching to slope then takes it away while it is
  // current.
  ASSERT_TRUE(user.Check(IDC_CM_STAIR_LANDING, BST_CHECKED));
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_2PONT));
  ASSERT_EQ(t.GetCurMethod(), 2);
  ASSERT_TRUE(user.Check(IDC_CM_STAIR_SLOPE, BST_CHECKED));
  EXPECT_EQ(t.GetCurMethod(), 8) << "a stair slope by two points is no longer offered";
  EXPECT_TRUE(Visible(IDC_CM_CURVE_BOX)) << "the layout of the fallback";
  // Perspective: a beam along an axis keeps its method, its button disabled.
  view->Set3DView();
  t.ChangeMembType(MembType::Beam);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_AXIS));
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  // Perspective only disables the axis button here, so method 4 stays current.
  t.OnUpdateViewMode(0, 0);
  EXPECT_EQ(t.GetCurMethod(), 4);
  EXPECT_FALSE(Enabled(IDC_CM_METHOD_AXIS));
}

// The tool's own perspective switch (Shift+Tab) lays it out again: one pick comes back.
TEST_F(CreateMembTest, LeavingThePerspectiveViewLaysTheToolOutAgain) {
  view->Set3DView();
  CCreateMembDlg2& t = Open();
  // Perspective is set while on Point; the switch to Beam must clear it and enable all of Beam's
  // methods again.
  t.ChangeMembType(MembType::Point);
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  t.OnUpdateViewMode(0, 0);
  t.ChangeMembType(MembType::Beam);
  EXPECT_FALSE(Checked(I_MainFrameBase::ID_PERSPECTIVE));
  EXPECT_TRUE(Enabled(IDC_CM_METHOD_1PICK));
  EXPECT_TRUE(Enabled(IDC_CM_METHOD_AXIS));
}

// Left arrow in the view: a window in the cursor's way goes to the main window's top
// right; one clear of it comes to the cursor. Its size stays, and it is not activated.
TEST_F(CreateMembTest, LeftArrowMovesTheWindowOutOfTheCursorsWay) {
  CCreateMembDlg2& t = Open();
  CRect main;
  app->GetHostMainWnd().GetWindowRect(&main);
  // Each case puts the cursor at an offset from the window's top-left corner.
  struct Case {
    int dx, dy;     // the cursor from the window's top-left corner
    bool inTheWay;  // the square of 100 pixels around the cursor meets the window
  };
  // The boundary lies at 100 pixels: a cursor 99 left of the window counts as in the way, but one
  // 100 left or 100 above does not.
  for (const Case& c : {Case{5, 5, true}, Case{-99, 10, true}, Case{-100, 10, false}, Case{10, -100, false}}) {
    // The window is reset to (600, 400) each round so that before always starts from the same
    // place.
    t.SetWindowPos(nullptr, 600, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect before;
    t.GetWindowRect(&before);
    ::SetCursorPos(before.left + c.dx, before.top + c.dy);
    CWnd* active = CWnd::GetActiveWindow();
    app->GetViewEvents().KeyDown(VK_LEFT);
    CRect after;
    t.GetWindowRect(&after);
    EXPECT_EQ(after.Size(), before.Size()) << c.dx;
    // A window in the way moves to x = main.right − 3 − its width and y = main.top + 100. With
    // main.right 1280 and width 300, x is 977. A window clear of the cursor moves to the cursor
    // plus 10 on each axis.
    const CPoint at = c.inTheWay ? CPoint(main.right - 3 - before.Width(), main.top + 100)
                                 : CPoint(before.left + c.dx + 10, before.top + c.dy + 10);
    EXPECT_EQ(after.TopLeft(), at) << c.dx << " " << c.dy;
    EXPECT_EQ(CWnd::GetActiveWindow(), active);
  }
  // Paused tools take no key.
  t.SetWindowPos(nullptr, 600, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // While the view is paused, the key does not move the window, so it stays at (600, 400).
  view->SetPaused(TRUE);
  app->GetViewEvents().KeyDown(VK_LEFT);
  view->SetPaused(FALSE);
  CRect still;
  t.GetWindowRect(&still);
  EXPECT_EQ(still.TopLeft(), CPoint(600, 400));
}

TEST_F(CreateMembTest, SnapSwitchesFollowTheMethod) {
  CCreateMembDlg2& t = Open();
  // Drains the command the tool posted on opening.
  Posted();
  for (int m : {4, 5, 6}) {
    // The third switch is turned on before each method, yet methods 4, 5 and 6 each clear all five
    // switches and post one command.
    frame().SetCheckToolbarButton(33146, TRUE);
    t.UpdateSnapMode(m);
    EXPECT_EQ(Snaps(), "00000") << m;
    EXPECT_EQ(Posted(), (std::vector<UINT>{33057})) << m;
  }
  // The point grid only moves while its master switch is on.
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, FALSE);
  // With the grid master switch off, method 1 gives "01010": the first switch no longer turns on.
  t.UpdateSnapMode(1);
  EXPECT_EQ(Snaps(), "01010");
  // When turned on by hand with the master switch off, the first switch stays on through method 4.
  frame().SetCheckToolbarButton(33054, TRUE);
  t.UpdateSnapMode(4);
  EXPECT_TRUE(Checked(33054));
  // A slab's cantilever pick snaps to members only; unchecking the box switches off.
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
  t.ChangeMembType(MembType::Slab);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_1PICK));
  ASSERT_TRUE(user.Click(IDC_CM_CANTI));
  // Checking the cantilever box leaves only the third switch on and shows the length field.
  // Unchecking it clears all five switches and posts the same command that methods 4 to 6 post.
  EXPECT_EQ(Snaps(), "00100");
  EXPECT_TRUE(Visible(IDC_CM_CANTI_LEN));
  Posted();
  ASSERT_TRUE(user.Click(IDC_CM_CANTI));
  EXPECT_EQ(Snaps(), "00000");
  EXPECT_EQ(Posted(), (std::vector<UINT>{33057}));
  EXPECT_FALSE(Visible(IDC_CM_CANTI_LEN));
  // A curve by picked members snaps to members; an arc to the grid again.
  t.ChangeMembType(MembType::Beam);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_CURV));
  // Curves by picked members snap like the cantilever pick; the three-point arc goes back to the
  // tool's opening snaps.
  ASSERT_TRUE(user.Click(IDC_CM_CURVE_MEMB));
  EXPECT_EQ(Snaps(), "00100");
  ASSERT_TRUE(user.Click(IDC_CM_CURVE_ARC_3P));
  EXPECT_EQ(Snaps(), "11010");
}

TEST_F(CreateMembTest, CantileverCentreHasNoOffset) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::Slab);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_1PICK));
  ASSERT_TRUE(user.Click(IDC_CM_CANTI));
  // The centre location has no offset: the field is disabled, and leaving J for centre resets its
  // text to "0".
  EXPECT_FALSE(Enabled(IDC_CM_CANTI_OFFSET));
  ASSERT_TRUE(user.Click(IDC_CM_CANTI_LOC_J));
  EXPECT_TRUE(Enabled(IDC_CM_CANTI_OFFSET));
  ASSERT_TRUE(user.Type(IDC_CM_CANTI_OFFSET, "0.3"));
  ASSERT_TRUE(user.Click(IDC_CM_CANTI_LOC_CENTER));
  EXPECT_FALSE(Enabled(IDC_CM_CANTI_OFFSET));
  EXPECT_EQ(Text(IDC_CM_CANTI_OFFSET), "0");
}

TEST_F(CreateMembTest, StairEquivalentThicknessFollowsTheSteps) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::StairSlab);
  // Reads the equivalent-thickness field as a number, with the parse itself checked.
  auto eq = [&] {
    double v = 0;
    EXPECT_TRUE(CStringParser::GetFloatNumber(Text(IDC_CM_STAIR_EQ), v));
    return v;
  };
  // The value is GetConvertThickness of step width, step height and plate thickness. The first
  // plate is 0.12 and the second 0.2, and the field stays read-only while the steps drive it.
  EXPECT_NEAR(eq(), CClassStik::GetConvertThickness(0.27, 0.15, 0.12), 1e-9);
  EXPECT_TRUE(user.FindControl(IDC_CM_STAIR_EQ)->GetStyle() & ES_READONLY);
  ASSERT_TRUE(user.Type(IDC_CM_STAIR_WIDTH, "0.3"));
  EXPECT_NEAR(eq(), CClassStik::GetConvertThickness(0.3, 0.15, 0.12), 1e-9);
  ASSERT_TRUE(user.ChooseIndex(IDC_CM_STAIR_THIK, 1));
  EXPECT_NEAR(eq(), CClassStik::GetConvertThickness(0.3, 0.15, 0.2), 1e-9);
  ASSERT_TRUE(user.Type(IDC_CM_STAIR_HEIGHT, "0"));
  ASSERT_TRUE(user.Type(IDC_CM_STAIR_WIDTH, "0"));
  // With width and height both 0, the field shows the plate thickness of 0.2. Choosing the 0.12
  // plate afterwards does not change it.
  EXPECT_DOUBLE_EQ(eq(), 0.2);
  ASSERT_TRUE(user.ChooseIndex(IDC_CM_STAIR_THIK, 0));
  EXPECT_DOUBLE_EQ(eq(), 0.2) << "w + h = 0 keeps it";
  // Typed by the user: the steps are off, the thickness is the plate's.
  ASSERT_TRUE(user.Click(IDC_CM_STAIR_EQ_USER));
  EXPECT_FALSE(Enabled(IDC_CM_STAIR_WIDTH));
  EXPECT_FALSE(user.FindControl(IDC_CM_STAIR_EQ)->GetStyle() & ES_READONLY);
  ASSERT_TRUE(user.ChooseIndex(IDC_CM_STAIR_THIK, 0));
  EXPECT_DOUBLE_EQ(eq(), 0.12);
  // The landing: no steps at all.
  ASSERT_TRUE(user.Click(IDC_CM_STAIR_LANDING));
  for (UINT id : {IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT, IDC_CM_STAIR_EQ, IDC_CM_STAIR_EQ_USER})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(IDC_CM_CURVE_ARC_3P));
  EXPECT_TRUE(Enabled(IDC_CM_METHOD_1PICK));
}

TEST_F(CreateMembTest, BadInputCountsAsNothing) {
  CCreateMembDlg2& t = Open();
  // Beta text that fails to parse, including an empty string or trailing characters, reads as 0.
  for (const char* text : {"abc", "", "1e999x"}) {
    ASSERT_TRUE(user.Type(IDC_CM_BETA, text));
    EXPECT_EQ(t.GetBetaAngle(), 0.0) << text;
  }
  ASSERT_TRUE(user.Type(IDC_CM_BETA, "37.5"));
  EXPECT_EQ(t.GetBetaAngle(), 37.5);
  // Checked but hidden: unchecked for the requests.
  t.CheckDlgButton(IDC_CM_TENSION_ONLY, BST_CHECKED);
  EXPECT_FALSE(t.GetTensionOnly());
  t.ChangeMembType(MembType::Brace);
  EXPECT_TRUE(t.GetTensionOnly());
  ASSERT_TRUE(user.Click(IDC_CM_BENDING));
  EXPECT_FALSE(t.GetTensionOnly()) << "tension only and bending exclude each other";
  EXPECT_TRUE(t.GetConsiderBending());
  t.ChangeMembType(MembType::Column);
  // A column reads its beta as 90, but a beam reads 0 because its beta group is hidden.
  EXPECT_EQ(t.GetBetaAngle(), 90.0);
  t.ChangeMembType(MembType::Beam);
  EXPECT_EQ(t.GetBetaAngle(), 0.0) << "the beta group is hidden";
  // Without a brace type the layout and the snaps stay as they are.
  CComboBox* brace = static_cast<CComboBox*>(t.GetDlgItem(IDC_CM_BRACE_TYPE));
  // With no brace type selected, changing to Slab leaves the window size, the snap word and the
  // beam's section group unchanged.
  brace->SetCurSel(-1);
  const std::string snaps = Snaps();
  CRect before, after;
  t.GetWindowRect(&before);
  t.ChangeMembType(MembType::Slab);
  t.GetWindowRect(&after);
  EXPECT_EQ(before, after);
  EXPECT_EQ(Snaps(), snaps);
  EXPECT_TRUE(Visible(IDC_CM_SECT)) << "still the beam's layout";
}

TEST_F(CreateMembTest, TheToleranceSquare) {
  CCreateMembDlg2& t = Open();
  // The square reaches one tolerance to each side of the given point.
  doc->GetFlagCtrl()->SetGeneralCoordinateTolerance(1.0);
  CPoint2DArray poly;
  ASSERT_TRUE(t.GetPointRegion2D(poly, 10, 20));
  ASSERT_EQ(poly.GetSize(), 4);
  // With tolerance 1 around (10, 20), the corners run (9, 19), (11, 19), (11, 21), (9, 21), and
  // their order is checked as well.
  const double want[4][2] = {{9, 19}, {11, 19}, {11, 21}, {9, 21}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(poly[i].x, want[i][0]) << i;
    EXPECT_EQ(poly[i].y, want[i][1]) << i;
  }
}

TEST_F(CreateMembTest, TracingLinesEndingInAPlanViewSendNothing) {
  CCreateMembDlg2& t = Open();
  // Drains the command posted on opening.
  Posted();
  // In a plan view this event leads to no command at all, even after messages are pumped.
  app->GetViewEvents().NotifyGeneral(1, 0, 0);
  AfxPumpMessages();
  EXPECT_TRUE(app->GetHostMainWnd().GetCommands().empty());
  view->Set3DView();
  frame().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  app->GetViewEvents().NotifyGeneral(1, 0, 0);
  EXPECT_TRUE(app->GetHostMainWnd().GetCommands().empty()) << "posted: it runs after the view's event";
  // In perspective, the event only queues work. One command appears after pumping, and it is sent,
  // not posted.
  AfxPumpMessages();
  ASSERT_EQ(app->GetHostMainWnd().GetCommands().size(), 1u);
  EXPECT_EQ(app->GetHostMainWnd().GetCommands()[0].m_nID, 33041u);
  EXPECT_FALSE(app->GetHostMainWnd().GetCommands()[0].m_bPosted);
  (void)t;
}

TEST_F(CreateMembTest, PropertyCommandAndCursorOfEachType) {
  struct Case {
    int type;
    UINT command;
    int cursor;
  };
  // Each type has the command its property button posts and the cursor it shows. Slabs and stair
  // slabs share both.
  const Case cases[] = {{MembType::Point, 32966, 14193}, {MembType::Column, 34542, 14195},
                        {MembType::Beam, 34543, 14194}, {MembType::SecondaryBeam, 34544, 14197},
                        {MembType::Wall, 34545, 14198}, {MembType::Line, 34548, 14196},
                        {MembType::Slab, 34546, 14199}, {MembType::StairSlab, 34546, 14199},
                        {MembType::Brace, 34547, 14200}};
  CCreateMembDlg2& t = Open();
  for (const Case& c : cases) {
    t.ChangeMembType(c.type);
    Posted();
    ASSERT_TRUE(user.Click(IDC_CM_MEMB_PROP));
    EXPECT_EQ(Posted(), (std::vector<UINT>{c.command})) << c.type;
    // A wall is set to method 1 first because a wall placed by window keeps the current cursor.
    if (c.type == MembType::Wall) t.SetCurMethod(1);
    EXPECT_TRUE(t.ChangeMouseCursor()) << c.type;
    EXPECT_EQ(AfxResIdFromHandle(::GetCursor()), c.cursor) << c.type;
    // Besides the current cursor, the cursor of the standard dialog class must match.
    EXPECT_EQ(AfxResIdFromHandle(AfxGetClassCursor("#32770")), c.cursor) << c.type;
  }
  // A wall placed by a window keeps the cursor it has.
  t.ChangeMembType(MembType::Wall);
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_WND1));
  ::SetCursor(nullptr);
  EXPECT_TRUE(t.ChangeMouseCursor());
  EXPECT_EQ(::GetCursor(), nullptr);
  EXPECT_EQ(AfxResIdFromHandle(t.SendDlgItemMessage(IDC_CM_MEMB_PROP, BM_GETIMAGE, IMAGE_ICON)), IDI_CREATE_MEMB_PROP);
}

TEST_F(CreateMembTest, ReturnKeepsTheToolOpenAndTheEndClearsItsStatics) {
  CCreateMembDlg2& t = Open();
  t.ChangeMembType(MembType::Point);
  // Return in the coordinate field must not close the tool, even after the message queue is
  // pumped.
  ASSERT_TRUE(user.Key(IDC_CM_COORD, VK_RETURN));
  AfxPumpMessages();
  EXPECT_TRUE(CCreateMembDlg2::IsAlive()) << "Return closes nothing";
  EXPECT_TRUE(::IsWindow(t.m_hWnd));
  // Another window takes the activation; coming back makes the tool the handler again.
  CWnd other;
  other.CreateEx(0, "Other", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0);
  other.SetActiveWindow();
  // Ending the tool while another window is active and then activating the tool makes it the
  // view's handler again.
  t.End();
  t.SetActiveWindow();
  EXPECT_TRUE(t.IsCurrent());
  other.DestroyWindow();
  // Closing by the system menu.
  t.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_FALSE(CCreateMembDlg2::IsAlive());
  EXPECT_EQ(CCreateMembDlg2::GetMySelf(), nullptr);
  EXPECT_EQ(I_ModelBase::m_nCreateMembMode, 0);
  EXPECT_EQ(app->GetViewEvents().GetCurEventHandlerItem(), nullptr);
}

}  // namespace
