// The creation tool as the view's handler: presses collected into points and members,
// ortho, the rubber band, and the one modeller request each complete input sends with
// the record built from the tool's options.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/AfxMessageQueue.h"
#include "afx/AfxSystem.h"
#include "afx/CComboBox.h"
#include "afx/CUserDriver.h"
#include "afx/CWaitCursor.h"
#include "creation/CEditEnter.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMemb.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/CClassStor.h"
#include "db/CClassTrln.h"
#include "db/CModeler2.h"
#include "db/MembType.h"
#include "res/resource.h"
#include "ui/CMsgDll.h"
#include "ui/INumberFieldSet.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"
#include "tests/common/FieldRefusal.h"
#include "tests/common/HostDocFixture.h"

namespace {

// Each test starts from the sample model in a plan view with the grid toolbar button on. The tool
// is created, shown and given to the user driver. The request log and message log are emptied, so
// counts cover only what the test does.
class CreateMembInputTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    UseModelView().SetPlanView();
    app->GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
    // The tool has no parent and is not deleted here. TearDown finds it through GetMySelf and
    // destroys its window.
    auto* t = new CCreateMembDlg2(nullptr);
    EXPECT_TRUE(t->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB));
    t->ShowWindow(SW_SHOW);
    user.SetDialog(t);
    tool = t;
    // Cleared after Create, so whatever the tool sends while being set up is not counted.
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
  }
  void TearDown() override {
    // The window is destroyed only while it still exists, so a test that closed the tool does not
    // fail in TearDown.
    if (CCreateMembDlg2* t = CCreateMembDlg2::GetMySelf())
      if (t->m_hWnd) t->DestroyWindow();
    HostDocTest::TearDown();
  }

  CViewEventController& events() { return app->GetViewEvents(); }
  // The method is set after the member type. OnUpdateViewMode then lays the tool out as the
  // application does after a change, before any press.
  void Type(int type, int method) {
    tool->ChangeMembType(type);
    tool->SetCurMethod(method);
    tool->OnUpdateViewMode(0, 0);
  }
  // Moves the pointer to a position of the view and presses there.
  void Press(double x, double y, double z = 0.0) {
    // The Move event is sent first, so the tool has the move to that position before the button
    // goes down.
    events().MovePointer(x, y, z);
    events().Move();
    events().LButtonDown();
  }
  void MoveTo(double x, double y, double z = 0.0) {
    events().MovePointer(x, y, z);
    events().Move();
  }
  // The global position the view gives for a view position.
  std::string Global(double x, double y, double z = 0.0) {
    // Only MovePointer is called, with no Move event, so the tool sees nothing; the pointer is
    // left at that position, though. The %.15g format matches how request arguments carry
    // positions.
    events().MovePointer(x, y, z);
    double ux, uy, uz, gx, gy, gz;
    events().GetPointer(ux, uy, uz, gx, gy, gz);
    char b[120];
    std::snprintf(b, sizeof b, "%.15g,%.15g,%.15g", gx, gy, gz);
    return b;
  }
  int Count() { return CModeler2::Instance()->GetRequestCount(); }
  int MembCount() {
    CUIntArray keys;
    Table<CClassMemb>()->GetKeyList(keys);
    return (int)keys.GetSize();
  }
  const T_MODELER2_REQUEST& Last() {
    static const T_MODELER2_REQUEST none;
    const int n = Count();
    return n ? *CModeler2::Instance()->GetRequest(n - 1) : none;
  }
  std::string Arg(const char* name) {
    std::string s;
    return Last().Find(name, s) ? s : std::string("<none>");
  }
  // The two first beams of the view's story and their centres (view coordinates).
  struct Beam {
    UINT key;
    double x, y;
  };
  // Draws two beams 6 m long, 6 m apart, with the tool; the request log emptied again.
  void DrawBeams() {
    Type(MembType::Beam, 2);
    Press(0, 0);
    Press(6, 0);
    Press(0, 6);
    Press(6, 6);
    ASSERT_EQ(Beams().size(), 2u);
    CModeler2::Instance()->ClearRequests();
  }
  // Only members of the current story that read as beams and whose centre can be calculated are
  // listed, in key order.
  std::vector<Beam> Beams() {
    auto* memb = Table<CClassMemb>();
    auto* stor = Table<CClassStor>();
    CUIntArray keys;
    memb->GetKeyListOfStory(stor->GetCurStor(), keys);
    std::vector<Beam> r;
    for (UINT k : keys) {
      int type = 0;
      T_POINT3D c;
      if (memb->GetMembType(k, type) && type == MembType::Beam && memb->calcCenterMemb(k, c)) r.push_back({k, c.x, c.y});
    }
    return r;
  }

  CCreateMembDlg2* tool = nullptr;
  CUserDriver user;
};

// Method 1 completes on one press. Among other record fields, the request carries the section key
// the tool shows, release code 1 and mode 1.
TEST_F(CreateMembInputTest, AColumnOrPointNeedsOnePressAndSendsOneRequest) {
  Type(MembType::Column, 1);
  Press(100, 100);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateColumnAtPos");
  EXPECT_EQ(Arg("position"), Global(100, 100));
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::Column));
  EXPECT_EQ(Arg("memb.key"), std::to_string(tool->GetSectKey()));
  EXPECT_EQ(Arg("memb.release"), "1") << "only beams take the release code";
  EXPECT_EQ(Arg("memb.mode"), "1") << "a plan view";
  EXPECT_EQ(Arg("method"), "1");
  // The collected points are emptied once the request is sent.
  EXPECT_TRUE(tool->GetInputPoints().empty());

  Type(MembType::Beam, 1);
  // With a beam, method 1 sends a pick request instead of a position request.
  Press(100, 101);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Last().op, "CreateLineMembByPick");
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::Beam));
}

TEST_F(CreateMembInputTest, TwoPointsMakeABeamOrAColumnWithTheBandBetween) {
  struct Case {
    int type;
    const char* release;
  };
  // All three types go through method 2 and must send the same line request, differing only in
  // memb.type.
  for (const Case& c : {Case{MembType::Beam, "1"}, Case{MembType::Column, "1"}, Case{MembType::Line, "1"}}) {
    CModeler2::Instance()->ClearRequests();
    Type(c.type, 2);
    Press(100, 100);
    EXPECT_EQ(Count(), 0) << c.type << ": one point is not an input";
    MoveTo(103, 104);
    // The band holds two vertices of x, y, z: the press and the mouse. Only the first x and the
    // second y are checked.
    const std::vector<double> band = {100, 100, 0, 103, 104, 0};
    ASSERT_EQ(events().GetBand().size(), 6u) << c.type;
    EXPECT_EQ(events().GetBand()[0], band[0]);
    EXPECT_EQ(events().GetBand()[4], band[4]);
    Press(103, 104);
    ASSERT_EQ(Count(), 1) << c.type;
    EXPECT_EQ(Last().op, "CreateLineMembBy2Pos") << c.type;
    EXPECT_EQ(Arg("p1"), Global(100, 100)) << c.type;
    EXPECT_EQ(Arg("p2"), Global(103, 104)) << c.type;
    EXPECT_EQ(Arg("memb.type"), std::to_string(c.type)) << "a column by two points is a line request of its type";
    EXPECT_EQ(Arg("flag"), "1");
    EXPECT_EQ(Arg("a0"), "0");
    // The band stops and the input empties once the second press completes the member.
    EXPECT_TRUE(events().GetBand().empty()) << c.type << ": the band stops with the input";
    EXPECT_TRUE(tool->GetInputPoints().empty());
  }
}

// What was collected belongs to the view it was collected in: a change of the story or
// of the view drops it (the band too), whether the application lays the tool out again
// (OnUpdateViewMode) or the next event finds the view changed, for every kind of input;
// the next press starts anew in the new view. The same view kept keeps the input.
TEST_F(CreateMembInputTest, AChangeOfTheStoryOrTheViewDropsTheInputCollectedInTheOldOne) {
  // Both stories must exist, since the cases move between them.
  auto* stor = Table<CClassStor>();
  const UINT f1 = stor->GetKey("1F", 1), f2 = stor->GetKey("2F", 1);
  ASSERT_TRUE(f1 && f2);
  view->SetPlanView(f1);
  DrawBeams();
  const std::vector<Beam> beams = Beams();
  enum Change { SAME_STORY, OTHER_STORY, VIEW_3D, AWAY_AND_BACK };
  struct Case {
    const char* name;
    int type, method;
    std::vector<std::pair<double, double>> before;  // presses on 1F
    Change change;
    bool told;  // the application lays the tool out after the change
    std::vector<std::pair<double, double>> after;  // presses after the change
    bool dblclick;                                  // then a double-click
    int requests;                                   // sent by the presses after
  };
  // The centres of the two beams drawn on 1F, for the secondary-beam case, which picks members.
  const double bx = beams[0].x, by = beams[0].y, cx = beams[1].x, cy = beams[1].y;
  // Where the tool is told of the change, only SAME_STORY keeps the press made before. In "beam,
  // same story", the one press after completes the beam: 1 request. In "beam, untold", the next
  // event finds the view changed, drops the kept point, and its single press sends nothing.
  const Case cases[] = {
      {"beam, other story", MembType::Beam, 2, {{0, 6}}, OTHER_STORY, true, {{0, 0}, {6, 0}}, false, 1},
      {"beam, untold", MembType::Beam, 2, {{0, 6}}, OTHER_STORY, false, {{0, 0}}, false, 0},
      {"beam, same story", MembType::Beam, 2, {{0, 6}}, SAME_STORY, true, {{0, 0}}, false, 1},
      {"column", MembType::Column, 2, {{0, 6}}, VIEW_3D, true, {{0, 0}}, false, 0},
      {"wall", MembType::Wall, 2, {{0, 6}}, OTHER_STORY, true, {{0, 0}}, false, 0},
      {"brace", MembType::Brace, 2, {{0, 6}}, OTHER_STORY, false, {{0, 0}}, false, 0},
      {"line member", MembType::Line, 2, {{0, 6}}, VIEW_3D, false, {{0, 0}}, false, 0},
      {"slab", MembType::Slab, 2, {{0, 6}}, OTHER_STORY, true, {{4, 4}}, false, 0},
      {"points in a window", MembType::Point, 5, {{0, 0}}, OTHER_STORY, true, {{6, 6}}, false, 0},
      {"columns in a polygon", MembType::Column, 6, {{0, 0}, {6, 0}, {6, 6}}, OTHER_STORY, true, {}, true, 0},
      {"area polyline", MembType::Slab, 8, {{0, 0}, {6, 0}, {6, 6}}, OTHER_STORY, false, {{0, 0}}, false, 0},
      {"arc beam", MembType::Beam, 7, {{105, 100}, {104, 103}}, OTHER_STORY, true, {{100, 105}}, false, 0},
      {"secondary beams", MembType::SecondaryBeam, 3, {{bx, by}}, AWAY_AND_BACK, true, {{cx, cy}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts on 1F whatever the previous case left.
    view->SetPlanView(f1);
    Type(c.type, c.method);
    if (c.type == MembType::SecondaryBeam) {
      // Secondary beams pick members only with this option clicked, as the user would.
      ASSERT_TRUE(user.Click(IDC_CM_SB_METHOD_2MEMB));
    }
    CModeler2::Instance()->ClearRequests();
    for (const auto& [x, y] : c.before) Press(x, y);
    // The mouse moves after the presses, so a band exists to be dropped.
    MoveTo(3, 3);
    ASSERT_EQ(Count(), 0);
    // Something must have been collected (points, members or a band from the poly tool), or the
    // case would show nothing.
    ASSERT_FALSE(tool->GetInputPoints().empty() && tool->GetInputMembs().IsEmpty() &&
                 !tool->GetPolyTool().IsNeedRubBand());
    // Read in the old view. For the other-story beam, the new ends must differ from it.
    const std::string before = Global(0, 0);
    switch (c.change) {
      case SAME_STORY: view->SetPlanView(f1); break;
      case OTHER_STORY: view->SetPlanView(f2); break;
      case VIEW_3D: view->Set3DView(); break;
      case AWAY_AND_BACK:
        view->SetPlanView(f2);
        // Laying the tool out while on 2F drops the input, so it is not kept even though the view
        // returns to 1F.
        if (c.told) tool->OnUpdateViewMode(0, 0);
        view->SetPlanView(f1);
        break;
    }
    if (c.told) {
      tool->OnUpdateViewMode(0, 0);
      // Only a change to the same story keeps the collected points and the band.
      const bool kept = c.change == SAME_STORY;
      EXPECT_EQ(tool->GetInputPoints().empty(), !kept);
      EXPECT_EQ(events().GetBand().empty(), !kept);
    }
    for (const auto& [x, y] : c.after) Press(x, y);
    if (c.dblclick) events().LButtonDblClk();
    EXPECT_EQ(Count(), c.requests);
    if (c.requests == 1 && c.change == OTHER_STORY) {
      // Both ends on the story shown, none on the one left.
      EXPECT_EQ(Arg("p1"), Global(0, 0));
      EXPECT_EQ(Arg("p2"), Global(6, 0));
      EXPECT_NE(Global(0, 0), before);
    }
    // Esc clears whatever a case left before the next one starts.
    events().KeyDown(VK_ESCAPE);
  }
}

TEST_F(CreateMembInputTest, ABeamTakesTheReleaseCodeAColumnOrWallDoesNot) {
  Type(MembType::Beam, 2);
  // Entry 1 of the release combo is chosen, and the request must carry that entry's item data, not
  // the default 1.
  ASSERT_TRUE(user.ChooseIndex(IDC_CM_RELEASE, 1));
  Press(100, 100);
  Press(104, 100);
  EXPECT_EQ(Arg("memb.release"), std::to_string(static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_RELEASE))->GetItemData(1)));
  EXPECT_NE(Arg("memb.release"), "1");
  // Columns and walls send release 1 whatever the combo holds.
  for (int type : {MembType::Column, MembType::Wall}) {
    Type(type, 2);
    Press(100, 100);
    Press(104, 100);
    EXPECT_EQ(Arg("memb.type"), std::to_string(type));
    EXPECT_EQ(Arg("memb.release"), "1") << type;
  }
}

TEST_F(CreateMembInputTest, OrthoForcesTheSecondPointAlongOneAxis) {
  struct Case {
    double dx, dy, dz;
    double ex, ey, ez;
  };
  view->Set3DView();
  // View state 501 is turned on for this test.
  view->SetViewState(501, TRUE);
  // The second point keeps only the largest component of the difference. (3,5,1) keeps y 5,
  // (5,5,6) keeps z 6 and (6,2,1) keeps x 6. In the tie (4,4,0), y is kept.
  for (const Case& c : {Case{3, 5, 1, 0, 5, 0}, Case{5, 5, 6, 0, 0, 6}, Case{4, 4, 0, 0, 4, 0}, Case{6, 2, 1, 6, 0, 0}}) {
    Type(MembType::Beam, 2);
    Press(100, 100, 0);
    Press(100 + c.dx, 100 + c.dy, c.dz);
    EXPECT_EQ(Arg("p2"), Global(100 + c.ex, 100 + c.ey, c.ez)) << c.dx << "," << c.dy << "," << c.dz;
  }
  // Without ortho the press stays where it is.
  view->SetViewState(501, FALSE);
  // Every case presses from (100,100,0).
  Press(100, 100, 0);
  Press(103, 105, 1);
  EXPECT_EQ(Arg("p2"), Global(103, 105, 1));
}

TEST_F(CreateMembInputTest, AWindowDrawsARectangleOrALineAndSendsTheInputPoints) {
  Type(MembType::Beam, 5);
  Press(100, 100);
  MoveTo(103, 104);
  // Five vertices of x, y, z give 15 values: the rectangle closed on its first corner.
  EXPECT_EQ(events().GetBand().size(), 15u) << "a closed rectangle of five vertices";
  MoveTo(100, 104);
  // A window of zero width or height shows two vertices, 6 values.
  EXPECT_EQ(events().GetBand().size(), 6u) << "same x: a line";
  MoveTo(103, 100);
  EXPECT_EQ(events().GetBand().size(), 6u) << "same y: a line";
  Press(103, 104);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateLineMembsInWindow");
  // The window request carries the two corners. In this case the last press is also the second
  // corner.
  EXPECT_EQ(Arg("points"), Global(100, 100) + ";" + Global(103, 104)) << "the two corners, not the last press";

  Type(MembType::Slab, 2);
  Press(100, 100);
  MoveTo(103, 104);
  // A slab by two points shows the same closed rectangle as a window.
  EXPECT_EQ(events().GetBand().size(), 15u) << "a slab by two points shows its rectangle";
  Press(103, 104);
  EXPECT_EQ(Last().op, "CreateAreaMembBy2Pos");
  // An area member takes the thickness key, where line members take the section key.
  EXPECT_EQ(Arg("memb.key"), std::to_string(tool->GetThikKey()));
}

TEST_F(CreateMembInputTest, APolygonClosesOnItsFirstPointOrADoubleClickWithThreeCorners) {
  Type(MembType::Slab, 6);
  Press(100, 100);
  Press(104, 100);
  MoveTo(104, 104);
  // Four vertices of x, y, z: the two presses, the mouse, and the first point again.
  EXPECT_EQ(events().GetBand().size(), 12u) << "two points, the mouse and back to the first";
  Press(100, 100);
  EXPECT_EQ(Count(), 0) << "two corners do not close";
  // A press on the first point with fewer than three corners is neither a close nor a new corner.
  EXPECT_EQ(tool->GetInputPoints().size(), 2u) << "the press on the first point is ignored";
  Press(104, 104);
  Press(100, 100);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateAreaMembsInPolygon");
  // The first point is not repeated at the end of the points sent.
  EXPECT_EQ(Arg("points"), Global(100, 100) + ";" + Global(104, 100) + ";" + Global(104, 104));
  EXPECT_TRUE(tool->GetInputPoints().empty());

  // A double-click ends it too, with three corners; with fewer it only drops the input.
  Press(100, 100);
  Press(104, 100);
  // Two corners and a double-click send nothing and empty the input; the count stays 1.
  events().LButtonDblClk();
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(tool->GetInputPoints().empty());
  // Columns use a polygon too: three corners and a double-click send CreateColumnsInPolygon.
  Type(MembType::Column, 6);
  Press(100, 100);
  Press(104, 100);
  Press(104, 104);
  events().LButtonDblClk();
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Last().op, "CreateColumnsInPolygon");
  EXPECT_TRUE(events().GetBand().empty());
}

TEST_F(CreateMembInputTest, EscDropsAPolygonAndStopsTheBand) {
  Type(MembType::Line, 6);
  Press(100, 100);
  Press(104, 100);
  MoveTo(104, 104);
  ASSERT_FALSE(events().GetBand().empty());
  // Esc empties the collected corners and stops the band.
  events().KeyDown(VK_ESCAPE);
  EXPECT_TRUE(tool->GetInputPoints().empty());
  EXPECT_TRUE(events().GetBand().empty());
  Press(100, 100);
  EXPECT_EQ(tool->GetInputPoints().size(), 1u) << "a new polygon starts";
  EXPECT_EQ(Count(), 0);
}

// The secondary-beam count is read at every press of a secondary beam, whatever the method
// (its edit is typed with method 3 and disabled with the others): a text that is no whole
// number of at least 1 shows the tool's "invalid input" at each press, takes no point and
// puts the focus on the count. A whole number within the spin's 1 to 100 is the count.
TEST_F(CreateMembInputTest, ASecondaryBeamCountThatIsNoWholeNumberWithinItsSpinRefusesEveryPress) {
  const std::string invalid = CMsgDll::pfuncLoadStr("IDS_WG_CMD_MC_ERROR_Invalid_Input", 0);
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"0", true},     {"abc", true},        {"-2", true},  {"", true},       {"2.5", true},
               {"1e400", true}, {"2147483648", true}, {"101", true}, {"1e-400", true}, {" 3 ", false},
               {"1", false},    {"100", false}};
  for (const Case& c : cases) {
    Type(MembType::SecondaryBeam, 3);
    // The count is typed while method 3 is current, because its edit is enabled only then.
    ASSERT_TRUE(user.Type(IDC_CM_BEAM_COUNT, c.text));
    // The count's refusal message is the same for any text, so one string serves every case.
    EXPECT_EQ(EditRefusal(tool, IDC_CM_BEAM_COUNT), invalid) << "what the count says of any text";
    // The methods are checked without the type's other methods in between.
    for (int method : {1, 2, 3, 4, 5, 7}) {
      SCOPED_TRACE(std::string("\"") + c.text + "\" method " + std::to_string(method));
      Type(MembType::SecondaryBeam, method);
      ASSERT_EQ(tool->GetDlgItem(IDC_CM_BEAM_COUNT)->IsWindowEnabled(), method == 3 ? TRUE : FALSE);
      AfxClearMessageLog();
      // The focus is put on the tool first, so a move of the focus to the count shows.
      tool->SetFocus();
      Press(100, 100);
      if (c.refused) {
        EXPECT_EQ(AfxGetMessageCount(), 1);
        EXPECT_EQ(LastMessage(), invalid);
        EXPECT_EQ(CWnd::GetFocus(), tool->GetDlgItem(IDC_CM_BEAM_COUNT));
        EXPECT_TRUE(tool->GetInputPoints().empty());
        // A second press is refused again, with its own message; no point is taken and no request
        // sent.
        Press(104, 100);
        EXPECT_EQ(AfxGetMessageCount(), 2) << "one message a press";
        EXPECT_EQ(Count(), 0);
      } else {
        EXPECT_EQ(AfxGetMessageCount(), 0);
      }
      events().KeyDown(VK_ESCAPE);
      CModeler2::Instance()->ClearRequests();
    }
  }
}

// The spin's top is sent; a count past it sends nothing between the two beams.
TEST_F(CreateMembInputTest, ASecondaryBeamCountUpToTheSpinsTopIsSentOnePastItIsNot) {
  // Two beams are drawn first, so the presses at their centres pick a pair.
  DrawBeams();
  const std::vector<Beam> beams = Beams();
  Type(MembType::SecondaryBeam, 1);
  ASSERT_TRUE(user.Click(IDC_CM_SB_METHOD_2MEMB));  // as the user: the member snap on
  for (const char* text : {"120", "100"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(user.Type(IDC_CM_BEAM_COUNT, text));
    AfxClearMessageLog();
    CModeler2::Instance()->ClearRequests();
    Press(beams[0].x, beams[0].y);
    Press(beams[1].x, beams[1].y);
    // 100 is the spin's top and is sent unchanged. 120 sends nothing and shows the invalid-input
    // message.
    if (std::string(text) == "100") {
      ASSERT_EQ(Count(), 1);
      EXPECT_EQ(Arg("count"), "100");
      EXPECT_EQ(AfxGetMessageCount(), 0);
    } else {
      EXPECT_EQ(Count(), 0);
      EXPECT_EQ(LastMessage(), CMsgDll::pfuncLoadStr("IDS_WG_CMD_MC_ERROR_Invalid_Input", 0));
    }
    events().KeyDown(VK_ESCAPE);
  }
}

TEST_F(CreateMembInputTest, TheRecordCarriesTheSlabAndStairKindsAndTheStairOptions) {
  Type(MembType::Slab, 2);
  // With the roof radio checked, the request's type is RoofSlab rather than Slab.
  ASSERT_TRUE(user.Check(IDC_CM_SLAB_KIND_ROOF, BST_CHECKED));
  Press(100, 100);
  Press(104, 104);
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::RoofSlab));

  // The stair thickness is its own combo's, not the slab thickness.
  tool->ChangeMembType(MembType::StairSlab);
  // The landing radio and the two-point method are chosen by clicks, as the user would.
  ASSERT_TRUE(user.Check(IDC_CM_STAIR_LANDING, BST_CHECKED));
  ASSERT_TRUE(user.Click(IDC_CM_METHOD_2PONT));
  auto* stairThik = static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_STAIR_THIK));
  ASSERT_GE(stairThik->GetCount(), 2);
  ASSERT_TRUE(user.ChooseIndex(IDC_CM_STAIR_THIK, 1));
  const UINT stairKey = (UINT)stairThik->GetItemData(1);
  // The stair combo's entry must differ from the slab thickness, or a request taking the wrong
  // combo would not show.
  ASSERT_NE(stairKey, tool->GetThikKey());
  Press(100, 100);
  Press(104, 104);
  ASSERT_EQ(Last().op, "CreateAreaMembBy2Pos");
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::StairLanding));
  EXPECT_EQ(Arg("memb.key"), std::to_string(stairKey));
  // The stair width and height must be sent with the landing, not left at 0.
  EXPECT_NE(Arg("memb.stairW"), "0");
  EXPECT_NE(Arg("memb.stairH"), "0");
}

// Every member kind the tool makes holds what the tool showed: the section chosen for
// the line members that take one, the thickness chosen for walls and slabs (the stair's
// own combo for stairs and landings), and no material of its own (its story's applies).
// The second section and thickness and the first stair thickness are chosen, so a member
// that fell back to a first entry, or took the other thickness combo, shows.
TEST_F(CreateMembInputTest, EveryKindMadeHoldsTheSectionOrThicknessChosen) {
  auto* sect = static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_SECT));
  auto* thik = static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_THIK));
  auto* stairThik = static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_STAIR_THIK));
  ASSERT_GE(sect->GetCount(), 2);
  ASSERT_GE(thik->GetCount(), 2);
  ASSERT_GE(stairThik->GetCount(), 2);
  const UINT sectKey = (UINT)sect->GetItemData(1);
  const UINT thikKey = (UINT)thik->GetItemData(1);
  const UINT stairKey = (UINT)stairThik->GetItemData(0);
  // The two thickness combos must give different keys, so a member that took the wrong combo
  // shows.
  ASSERT_NE(thikKey, stairKey);
  // Each combo is chosen while the type that shows it is current; the choice stays.
  for (auto [type, id, index] : {std::tuple{MembType::Beam, IDC_CM_SECT, 1}, {MembType::Wall, IDC_CM_THIK, 1},
                                 {MembType::StairSlab, IDC_CM_STAIR_THIK, 0}}) {
    tool->ChangeMembType(type);
    ASSERT_TRUE(user.ChooseIndex(id, index)) << type;
  }
  auto* memb = Table<CClassMemb>();
  struct Case {
    int type, method;
    UINT kind;    // 0 or the slab / stair kind radio to check
    int stored;   // the stored type
    UINT sect, thik;
  };
  // A roof slab and a stair landing are both stored as Slab. So the stored type can differ from
  // the type a request carries, as in the roof test above.
  const Case cases[] = {
      {MembType::Column, 1, 0, MembType::Column, sectKey, 0},
      {MembType::Beam, 2, 0, MembType::Beam, sectKey, 0},
      {MembType::SecondaryBeam, 2, 0, MembType::SecondaryBeam, sectKey, 0},
      {MembType::Line, 2, 0, MembType::Line, sectKey, 0},
      {MembType::Brace, 2, 0, MembType::Brace, sectKey, 0},
      {MembType::Wall, 2, 0, MembType::Wall, 0, thikKey},
      {MembType::Slab, 2, IDC_CM_SLAB_KIND_SLAB, MembType::Slab, 0, thikKey},
      {MembType::Slab, 2, IDC_CM_SLAB_KIND_ROOF, MembType::Slab, 0, thikKey},
      {MembType::StairSlab, 8, IDC_CM_STAIR_SLOPE, MembType::StairSlab, 0, stairKey},
      {MembType::StairSlab, 2, IDC_CM_STAIR_LANDING, MembType::Slab, 0, stairKey},
  };
  // Each case draws 10 m to the right of the last, so the members of different cases do not meet.
  double x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.kind));
    tool->ChangeMembType(c.type);
    if (c.kind) {
      ASSERT_TRUE(user.Check((int)c.kind, BST_CHECKED));
    }
    tool->SetCurMethod(c.method);
    tool->OnUpdateViewMode(0, 0);
    // The method must hold after the layout, or the presses below would mean something else.
    ASSERT_EQ(tool->GetCurMethod(), c.method);
    CUIntArray before;
    memb->GetKeyList(before);
    // One press for method 1, two corners for method 2, and otherwise a square closed on its first
    // corner.
    if (c.method == 1) {
      Press(x, 100);
    } else if (c.method == 2) {
      Press(x, 100);
      Press(x + 4, 104);
    } else {  // an outline closed on its first point
      for (auto [dx, dy] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}) Press(x + dx, 100 + dy);
    }
    x += 10;
    CUIntArray after;
    memb->GetKeyList(after);
    ASSERT_GT(after.GetSize(), before.GetSize());
    // Only keys absent before the presses are checked. Point records among them are skipped,
    // because they carry no section or thickness.
    for (UINT k : after) {
      if (std::find(before.begin(), before.end(), k) != before.end()) continue;
      T_MEMB_D m;
      ASSERT_TRUE(memb->Get(k, m));
      if (m.type == MembType::Point) continue;
      EXPECT_EQ(m.type, c.stored);
      EXPECT_EQ(m.sectKey, c.sect);
      EXPECT_EQ(m.thikKey, c.thik);
      EXPECT_EQ(m.matlKey, 0u) << "the story's material applies";
    }
  }
}

// A section or thickness chosen that another window deletes leaves the combo without a
// choice, never another record in its place; a press then makes nothing and says why.
TEST_F(CreateMembInputTest, AChosenSectionOrThicknessThatGoesLeavesNoChoiceAndAPressIsTold) {
  auto* memb = Table<CClassMemb>();
  struct Case {
    int type;
    int combo;
    const char* message;
  };
  const Case cases[] = {
      {MembType::Beam, IDC_CM_SECT, "IDS_CMD_CM_NO_SECTION"},
      {MembType::Wall, IDC_CM_THIK, "IDS_CMD_CM_NO_THICKNESS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Type(c.type, 2);
    auto* combo = static_cast<CComboBox*>(tool->GetDlgItem(c.combo));
    const int n = combo->GetCount();
    ASSERT_GE(n, 2);
    // The last entry is chosen and then its record is deleted through the table. The combo loses
    // that entry and is left with no selection.
    ASSERT_TRUE(user.ChooseIndex(c.combo, n - 1));
    const UINT chosen = (UINT)combo->GetItemData(n - 1);
    if (c.combo == IDC_CM_SECT) ASSERT_TRUE(Table<CClassSect>()->TR_Del(chosen));
    else ASSERT_TRUE(Table<CClassThik>()->TR_Del(chosen));
    EXPECT_EQ(combo->GetCurSel(), -1) << "no choice";
    EXPECT_EQ(combo->GetCount(), n - 1);
    const int before = memb->GetCount();
    AfxClearMessageLog();
    Press(200, 100);
    Press(204, 104);
    // The presses make no member and show the message for the missing section or thickness.
    EXPECT_EQ(memb->GetCount(), before) << "nothing made";
    EXPECT_EQ(LastMessage(), CMsgDll::pfuncLoadStr(c.message, 0));
    // Chosen again: the press makes the member of it.
    ASSERT_TRUE(user.ChooseIndex(c.combo, 0));
    Press(200, 110);
    Press(204, 114);
    EXPECT_GT(memb->GetCount(), before);
  }
}

TEST_F(CreateMembInputTest, AStairStepTheFieldDoesNotTakeSendsNothing) {
  // A stair slope, drawn as an outline closed on its first point.
  auto Slope = [&] {
    tool->ChangeMembType(MembType::StairSlab);
    ASSERT_TRUE(user.Check(IDC_CM_STAIR_SLOPE, BST_CHECKED));
    tool->SetCurMethod(8);
    tool->OnUpdateViewMode(0, 0);
  };
  auto Outline = [&] {
    for (auto [dx, dy] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}) Press(100 + dx, 100 + dy);
  };
  struct Case {
    int id;
    const char* length;
    const char* text;
  };
  // Cases are typed under m or mm. They include negatives, texts that are no number, values no
  // double holds, 1e300, and 1e10 mm, which is past the model's extent.
  const Case cases[] = {
      {IDC_CM_STAIR_WIDTH, "m", "-0.27"},  {IDC_CM_STAIR_WIDTH, "m", "abc"},    {IDC_CM_STAIR_WIDTH, "m", "1e400"},
      {IDC_CM_STAIR_WIDTH, "m", ""},       {IDC_CM_STAIR_WIDTH, "m", "1e300"},  {IDC_CM_STAIR_WIDTH, "mm", "1e300"},
      {IDC_CM_STAIR_HEIGHT, "mm", "abc"},  {IDC_CM_STAIR_HEIGHT, "m", "1e300"}, {IDC_CM_STAIR_HEIGHT, "mm", "-150"},
      {IDC_CM_STAIR_HEIGHT, "m", "1e-400"}, {IDC_CM_STAIR_HEIGHT, "mm", "1e10"},  // past the model's extent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.length + " \"" + c.text + "\"");
    // The unit system is set before the layout, so the fields read text in that length unit.
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", c.length));
    Slope();
    // The field's refusal is read before typing, and it is the exact message the outline must then
    // show, once.
    const std::string refusal = EditRefusal(tool, c.id);
    ASSERT_FALSE(refusal.empty());
    ASSERT_TRUE(user.Type(c.id, c.text));
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    Outline();
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(AfxGetMessageCount(), 1);
    EXPECT_EQ(AfxGetLastMessage()->text, refusal.c_str());
    EXPECT_EQ(CWnd::GetFocus(), tool->GetDlgItem(c.id));
    // A valid step is typed back, so the next case starts from a field that takes its text.
    ASSERT_TRUE(user.Type(c.id, std::string(c.length) == "mm" ? "200" : "0.2"));
  }
  // A step typed is sent as typed, in the current length unit.
  for (const char* length : {"m", "mm"}) {
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", length));
    Slope();
    ASSERT_TRUE(user.Type(IDC_CM_STAIR_WIDTH, std::string(length) == "mm" ? "300" : "0.3"));
    ASSERT_TRUE(user.Type(IDC_CM_STAIR_HEIGHT, std::string(length) == "mm" ? "175" : "0.175"));
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    Outline();
    ASSERT_EQ(Count(), 1) << length;
    // 300 mm and 0.3 m both send 0.3, and 175 mm and 0.175 m both send 0.175. The request carries
    // the same number under either unit.
    EXPECT_EQ(Arg("memb.stairW"), "0.3");
    EXPECT_EQ(Arg("memb.stairH"), "0.175");
    EXPECT_EQ(AfxGetMessageCount(), 0);
  }
}

TEST_F(CreateMembInputTest, ABraceDistanceTheFieldDoesNotTakeSendsNothing) {
  for (const char* text : {"abc", "1e7", "nan"}) {
    SCOPED_TRACE(text);
    Type(MembType::Brace, 1);
    // Brace-type entry 6 is chosen, the one that uses the distance fields, so IDC_CM_E2 is read.
    ASSERT_TRUE(user.ChooseIndex(IDC_CM_BRACE_TYPE, 6));
    tool->SetCurMethod(1);
    const std::string refusal = EditRefusal(tool, IDC_CM_E2);
    ASSERT_FALSE(refusal.empty());
    ASSERT_TRUE(user.Type(IDC_CM_E2, text));
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    Press(100, 100);
    EXPECT_EQ(Count(), 0);
    ASSERT_NE(AfxGetLastMessage(), nullptr);
    EXPECT_EQ(AfxGetLastMessage()->text, refusal.c_str());
    // A valid distance is typed back for the next case.
    ASSERT_TRUE(user.Type(IDC_CM_E2, "0.5"));
  }
}

// The beta combo: a column sends the angle chosen or typed, in degrees as typed under any
// unit system; a text that is no angle counts as 0, without a word. A number beyond a full
// turn either way (or one no double holds) is refused when a request would take it, and on
// Return: the field's message, the focus on the combo, nothing sent. A change of member
// type puts its own angle in again.
TEST_F(CreateMembInputTest, TheBetaAngleIsSentAsTypedAndATextThatIsNoAngleAsZero) {
  // Asked with no text, the beta field reports no refusal.
  EXPECT_EQ(EditRefusal(tool, IDC_CM_BETA), "") << "no text is refused";
  struct Case {
    const char* text;  // typed, or chosen when choose
    bool choose;
    const char* force;
    const char* length;
    const char* sent;  // nullptr: refused
  };
  const Case cases[] = {
      {"30", true, "kN", "m", "30"},
      {"12.345678901234", false, "N", "mm", "12.345678901234"},
      {"360", false, "N", "mm", "360"},
      {"-360", false, "kN", "m", "-360"},
      {"-400", false, "kN", "m", nullptr},
      {"360.001", false, "N", "mm", nullptr},
      {"1e300", false, "kN", "m", nullptr},
      {"1e400", false, "N", "mm", nullptr},
      {"1e-400", false, "kN", "m", nullptr},
      {"abc", false, "kN", "m", "0"},
      {"", false, "N", "mm", "0"},
      {"nan", false, "kN", "m", "0"},
      {"45deg", false, "N", "mm", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.force + " " + c.length);
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(c.force, c.length));
    Type(MembType::Column, 1);
    // "30" is chosen from the combo's list; every other case types its text.
    ASSERT_TRUE(c.choose ? user.Choose(IDC_CM_BETA, c.text) : user.Type(IDC_CM_BETA, c.text));
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    tool->SetFocus();
    Press(100, 100);
    CNumberFieldInfo beta;
    // The beta field is found among the tool's number fields by its id written as a string.
    for (const CNumberFieldInfo& f : UiNumberFields(tool))
      if (std::string(f.id.c_str()) == std::to_string(IDC_CM_BETA)) beta = f;
    ASSERT_NE(beta.pSet, nullptr);
    // The field set's own refusal for this text: empty for any text that is sent.
    const std::string told = beta.pSet->GetNumberFieldRefusal(beta.index, c.text).c_str();
    if (c.sent) {
      ASSERT_EQ(Count(), 1);
      EXPECT_EQ(Arg("memb.beta"), c.sent);
      EXPECT_EQ(AfxGetMessageCount(), 0);
      EXPECT_EQ(told, "");
      // Return in the tool tells nothing either.
      tool->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_EQ(AfxGetMessageCount(), 0);
    } else {
      EXPECT_EQ(Count(), 0);
      ASSERT_EQ(AfxGetMessageCount(), 1);
      EXPECT_FALSE(told.empty());
      EXPECT_EQ(LastMessage(), told) << "the field's own message, as the tool's field set tells it";
      // The refusal states the range [-360,360]; 360 and −360 themselves are sent.
      EXPECT_NE(LastMessage().find("[-360,360]"), std::string::npos) << "a full turn either way";
      EXPECT_EQ(CWnd::GetFocus(), tool->GetDlgItem(IDC_CM_BETA));
      tool->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_EQ(AfxGetMessageCount(), 2) << "Return tells it too";
    }
    // The type's own angle again, sent as shown.
    tool->ChangeMembType(MembType::Beam);
    Type(MembType::Column, 1);
    CModeler2::Instance()->ClearRequests();
    Press(110, 100);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Arg("memb.beta"), "90");
  }
}

TEST_F(CreateMembInputTest, BraceDistancesGoOnlyWithTheEighthBraceType) {
  // Brace entries 0, 5 and 6 are pressed with method 1. Only entry 6 sends non-zero e1 and e2.
  for (int brace : {0, 5, 6}) {
    Type(MembType::Brace, 1);
    ASSERT_TRUE(user.ChooseIndex(IDC_CM_BRACE_TYPE, brace));
    tool->SetCurMethod(1);
    Press(100, 100);
    ASSERT_EQ(Last().op, "CreateLineMembByPick") << brace;
    EXPECT_EQ(Arg("memb.braceType"), std::to_string(brace));
    if (brace == 6)
      EXPECT_NE(Arg("memb.e1"), "0");
    else
      EXPECT_EQ(Arg("memb.e1"), "0") << brace;
    EXPECT_EQ(Arg("memb.e2") == "0", brace != 6) << brace;
  }
}

TEST_F(CreateMembInputTest, AutomaticSlabsSendTheSelectedMembers) {
  Type(MembType::Slab, 1);
  // The automatic slab click sends its request at once, with no press.
  ASSERT_TRUE(user.Click(IDC_CM_SLAB_AUTO));
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateAreaMembsOnSelection");
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::Slab));
}

TEST_F(CreateMembInputTest, NothingIsTakenWhileTheToolsArePaused) {
  Type(MembType::Column, 1);
  // While paused, the press sends nothing. The same press after the pause sends one request.
  view->SetPaused(TRUE);
  Press(100, 100);
  view->SetPaused(FALSE);
  EXPECT_EQ(Count(), 0);
  Press(100, 100);
  EXPECT_EQ(Count(), 1);
}

TEST_F(CreateMembInputTest, APointIsMadeWhereTheCoordinateEditSaysInTheCurrentUnit) {
  // In mm, the coordinate edit shows 100 m as 100000.
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  Type(MembType::Point, 1);
  MoveTo(100, 101);
  CString shown;
  tool->GetDlgItem(IDC_CM_COORD)->GetWindowText(shown);
  EXPECT_EQ(shown, "100000, 101000, 0") << "the read-out in mm";
  // A press takes what the edit shows; a typed position replaces it.
  Press(100, 101);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreatePoint");
  EXPECT_EQ(Arg("xyz"), Global(100, 101));
  EXPECT_EQ(Arg("pont.mode"), "1");
  EXPECT_EQ(Arg("pont.optB"), "1");
  ASSERT_TRUE(user.Type(IDC_CM_COORD, "2000, 3000, 0"));
  // Return in the edit sends what it holds, here typed in mm: 2000, 3000 is the position (2,3).
  tool->SendMessage(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, 0, 0);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Arg("xyz"), Global(2, 3));

  // Return on the pointer's position as shown: the position itself, not the rounded text;
  // the shown text retyped is the same position, other digits the typed value.
  I_MainFrameBase::GetMySelf()->SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_GRID, FALSE);
  MoveTo(1.2345678901234567, 2.5);
  tool->GetDlgItem(IDC_CM_COORD)->GetWindowText(shown);
  // The read-out shows 15 significant digits: 1234.56789012346 mm.
  EXPECT_EQ(shown, "1234.56789012346, 2500, 0");
  // Unchanged text sends the pointer's exact position, not the rounded value shown.
  tool->SendMessage(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, 0, 0);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Arg("xyz"), Global(1.2345678901234567, 2.5));
  // The shown text typed back is taken as the same exact position.
  ASSERT_TRUE(user.Type(IDC_CM_COORD, shown.c_str()));
  tool->SendMessage(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, 0, 0);
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(Arg("xyz"), Global(1.2345678901234567, 2.5));
  // Other digits are taken as typed: 1234.56789 mm is 1.23456789 m.
  ASSERT_TRUE(user.Type(IDC_CM_COORD, "1234.56789, 2500, 0"));
  tool->SendMessage(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, 0, 0);
  ASSERT_EQ(Count(), 5);
  EXPECT_EQ(Arg("xyz").rfind("1.23456789,2.5,", 0), 0u) << Arg("xyz");  // not the point made above
}

TEST_F(CreateMembInputTest, ATypedCoordinateMustBeThreeNumbersWithinTheStory) {
  static const char* const kCoordinate = "IDS_WG_CMD_MC_ERROR_Coordinate";
  auto* stor = Table<CClassStor>();
  UINT minKey = 0;
  // z is taken relative to the story's top. The allowed range runs from −(h + tol) to tol, where h
  // is the smallest story height in plan, and the bounds themselves are taken. For example, 0.5
  // above the top or 1e-3 below the lower bound is refused.
  const double h = stor->GetMinStoryHeightInPlan(stor->GetCurStor(), minKey);
  const double tol = 1e-4;
  char low[64], below[64], high[64];
  std::snprintf(low, sizeof low, "1, 2, %.17g", -(h + tol));
  std::snprintf(below, sizeof below, "1, 2, %.17g", -(h + tol) - 1e-3);
  std::snprintf(high, sizeof high, "1, 2, %.17g", tol);
  struct Case {
    std::string text;
    const char* message;  // nullptr: a point is made
  };
  const std::vector<Case> cases = {
      // No position, or a point no point record takes: the tool's coordinate message.
      {"a, b, c", kCoordinate},
      {"1, 2, 3, 4", kCoordinate},
      {"1, nan, 0", kCoordinate},
      {"1e308, 2, 0", kCoordinate},
      {"1, -1e12, 0", kCoordinate},
      {"", kCoordinate},
      {"1, 2, x", kCoordinate},
      {"1, 2, 0.5", "IDS_WG_CMD_MC_ERROR_Z_OUT_OF_BOUND_STORY"},
      {below, "IDS_WG_CMD_MC_ERROR_Z_OUT_OF_BOUND_STORY"},
      {low, nullptr},
      {high, nullptr},
  };
  Type(MembType::Point, 1);
  for (const Case& c : cases) {
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    ASSERT_TRUE(user.Type(IDC_CM_COORD, c.text.c_str()));
    tool->SendMessage(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, 0, 0);
    // The pointer is compared, not the text. This works because the cases hold the same static
    // kCoordinate.
    if (c.message == kCoordinate) {
      EXPECT_EQ(Count(), 0) << c.text;
      EXPECT_EQ(AfxGetMessageCount(), 1) << c.text;
      EXPECT_EQ(LastMessage(), CMsgDll::pfuncLoadStr(kCoordinate, 0)) << c.text;
      EXPECT_EQ(CWnd::GetFocus(), tool->GetDlgItem(IDC_CM_COORD)) << c.text;
    } else if (c.message) {
      EXPECT_EQ(Count(), 0) << c.text;
      ASSERT_NE(AfxGetLastMessage(), nullptr) << c.text;
      // Only the start of the out-of-story message is compared.
      EXPECT_EQ(std::string(AfxGetLastMessage()->text).rfind(c.message, 0), 0u) << AfxGetLastMessage()->text.c_str();
    } else {
      EXPECT_EQ(Count(), 1) << c.text;
      EXPECT_EQ(AfxGetLastMessage(), nullptr) << c.text;
    }
  }
}

TEST_F(CreateMembInputTest, TheWheelStepsTheSectionOnlyWhenThereIsAChoice) {
  Type(MembType::Column, 1);
  auto* sects = static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_SECT));
  ASSERT_EQ(sects->GetCount(), 3);
  const UINT first = tool->GetSectKey();
  // A wheel step of −120 moves the selection from entry 0 to entry 1. The section key changes with
  // it.
  events().MouseWheel(-120);
  // Messages are pumped before checking, so whatever the wheel posted has run.
  AfxPumpMessages();
  EXPECT_EQ(sects->GetCurSel(), 1);
  EXPECT_NE(tool->GetSectKey(), first);
  ASSERT_EQ(events().GetToolTips().size(), 2u) << "the change shows the tooltips";
  EXPECT_EQ(events().GetToolTips()[1].rfind("Sect : ", 0), 0u);

  // With one section the wheel only shows the tooltips.
  while (sects->GetCount() > 1) sects->DeleteString(1);
  sects->SetCurSel(0);
  events().ClearToolTips();
  events().MouseWheel(-120);
  AfxPumpMessages();
  EXPECT_EQ(sects->GetCurSel(), 0);
  EXPECT_EQ(events().GetToolTips().size(), 2u);

  // For a point with method 4, the wheel shows one tooltip: the current type of work.
  Type(MembType::Point, 4);
  events().ClearToolTips();
  events().MouseWheel(120);
  ASSERT_EQ(events().GetToolTips().size(), 1u);
  EXPECT_EQ(CString(events().GetToolTips()[0].c_str()), tool->GetCurTypeOfWork());
}

// ---- Curves, polylines, members picked, tracing lines ------------------------------------------

TEST_F(CreateMembInputTest, ACurveBeamIsAnArcByThreePointsOrByItsCentre) {
  // MembCount counts every member of the model, not only those of the story shown.
  const int before = MembCount();
  Type(MembType::Beam, 7);
  EXPECT_EQ(tool->GetPolyTool().GetSizeClass(), 1) << "a line type takes one edge";
  EXPECT_EQ(tool->GetPolyTool().GetEdgeMode(), CPolyParamTool::EDGE_ARC_3P);
  // On the circle of radius 5 about (100, 100): from (105, 100) through (104, 103) to (100, 105).
  Press(105, 100);
  MoveTo(104, 103);
  // After one press the band shows the press and the mouse: two vertices.
  EXPECT_EQ(events().GetBand().size(), 6u) << "the press and the mouse";
  Press(104, 103);
  EXPECT_EQ(Count(), 0);
  Press(100, 105);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateArcMembBy3Points");
  // [start, the arc's middle, end]
  const std::string points = Arg("points");
  EXPECT_EQ(points.rfind(Global(105, 100) + ";103.535533905933", 0), 0u) << points;
  EXPECT_EQ(points.substr(points.size() - Global(100, 105).size()), Global(100, 105)) << points;
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::Beam));
  EXPECT_EQ(MembCount(), before + 1);
  EXPECT_TRUE(events().GetBand().empty());
  CLineGArray lines;
  EXPECT_EQ(tool->GetPolyTool().GetLines(lines), 0) << "the input is emptied";

  // By its centre: centre, start, then the end taken onto the circle.
  ASSERT_TRUE(user.Check(IDC_CM_CURVE_ARC_CENTER, BST_CHECKED));
  EXPECT_EQ(tool->GetPolyTool().GetEdgeMode(), CPolyParamTool::EDGE_ARC_C_P1P2);
  // Centre (100,100) and start (108,100) give radius 8. The press at (100,110) is sent as
  // (100,108), taken onto the circle.
  Press(100, 100);
  Press(108, 100);
  Press(100, 110);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Last().op, "CreateArcMembByCenter");
  EXPECT_EQ(Arg("points"), Global(100, 100) + ";" + Global(108, 100) + ";" + Global(100, 108));
  // Each edge is written as start>end@centre.
  EXPECT_EQ(Arg("lines"), Global(108, 100) + ">" + Global(100, 108) + "@" + Global(100, 100));
  EXPECT_EQ(MembCount(), before + 2);
  // One undo each removes the two arcs made.
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(MembCount(), before);
}

TEST_F(CreateMembInputTest, APickedBeamIsSentAsACurveAtItsStorysTop) {
  DrawBeams();
  const std::vector<Beam> beams = Beams();
  Type(MembType::Beam, 7);
  ASSERT_TRUE(user.Check(IDC_CM_CURVE_MEMB, BST_CHECKED));
  EXPECT_EQ(tool->GetPolyTool().GetEdgeMode(), CPolyParamTool::EDGE_PICK_MEMB);
  // The drawn beam is picked at its centre.
  Press(beams[0].x, beams[0].y);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateArcMembByCenter");
  // The beam's line, at the top of its story (the view's level 0).
  auto* memb = Table<CClassMemb>();
  CPoint3DArray pts;
  // Level 0 reads the beam's points at its story's top, where the request's edge must start.
  ASSERT_TRUE(memb->GetPontDList3D(beams[0].key, pts, 0));
  char b[200];
  std::snprintf(b, sizeof b, "%.15g,%.15g,%.15g>%.15g,%.15g,%.15g@", pts[0].x, pts[0].y, pts[0].z, pts[1].x, pts[1].y,
                pts[1].z);
  EXPECT_EQ(Arg("lines").rfind(b, 0), 0u) << Arg("lines");
  CLineGArray lines;
  EXPECT_EQ(tool->GetPolyTool().GetLines(lines), 0);

  // For a slab outline a second pick of the member just taken adds nothing.
  Type(MembType::Slab, 8);
  ASSERT_TRUE(user.Check(IDC_CM_CURVE_MEMB, BST_CHECKED));
  Press(beams[0].x, beams[0].y);
  // For a slab outline the same member picked twice gives one edge, and no request.
  Press(beams[0].x, beams[0].y);
  EXPECT_EQ(tool->GetPolyTool().GetLines(lines), 1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(CreateMembInputTest, APolylineSlabClosesOnItsFirstPointOrADoubleClick) {
  const int before = MembCount();
  Type(MembType::Slab, 8);
  // A slab's outline takes up to 10000 edges, where a line type took one.
  EXPECT_EQ(tool->GetPolyTool().GetSizeClass(), 10000);
  EXPECT_EQ(tool->GetPolyTool().GetEdgeMode(), CPolyParamTool::EDGE_LINE) << "slabs start with straight edges";
  Press(100, 100);
  Press(104, 100);
  // Ortho from the band's vertex before the mouse.
  view->SetViewState(501, TRUE);
  Press(105, 104);
  view->SetViewState(501, FALSE);
  MoveTo(101, 104);
  // Four vertices of x, y, z: the three corners and the mouse.
  EXPECT_EQ(events().GetBand().size(), 12u) << "the three presses and the mouse";
  Press(100, 104);
  EXPECT_EQ(Count(), 0);
  // A press on the first point closes the outline with four edges, and one area request is sent.
  Press(100, 100);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateAreaMembByLines");
  EXPECT_EQ(Arg("flag"), "1");
  const std::string lines = Arg("lines");
  EXPECT_NE(lines.find(">" + Global(104, 104) + "@"), std::string::npos) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '>'), 4) << lines;
  EXPECT_EQ(MembCount(), before + 1);
  EXPECT_TRUE(events().GetBand().empty());

  // A double-click closes it with a straight edge.
  Press(100, 100);
  Press(103, 100);
  Press(103, 103);
  // Three corners and a double-click close the outline with a straight edge back to the start:
  // three edges.
  events().LButtonDblClk();
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Last().op, "CreateAreaMembByLines");
  const std::string closed = Arg("lines");
  EXPECT_EQ(std::count(closed.begin(), closed.end(), '>'), 3) << closed;
  CLineGArray l;
  EXPECT_EQ(tool->GetPolyTool().GetLines(l), 0);
  ASSERT_EQ(MembCount(), before + 2);
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(MembCount(), before);

  // Esc drops an outline being drawn.
  Press(100, 100);
  Press(103, 100);
  // Esc drops the edges and stops the band.
  events().KeyDown(VK_ESCAPE);
  EXPECT_EQ(tool->GetPolyTool().GetLines(l), 0);
  EXPECT_TRUE(events().GetBand().empty());
}

TEST_F(CreateMembInputTest, SecondaryBeamsBetweenTwoPickedBeams) {
  DrawBeams();
  const std::vector<Beam> beams = Beams();
  const int before = MembCount();
  Type(MembType::SecondaryBeam, 1);
  ASSERT_TRUE(user.Click(IDC_CM_SB_METHOD_2MEMB));  // as the user: the member snap on
  // A count of 2 must make two members between the picked beams.
  ASSERT_TRUE(user.Type(IDC_CM_BEAM_COUNT, "2"));
  Press(beams[0].x, beams[0].y);
  EXPECT_EQ(Count(), 0);
  // The same beam picked again is kept once, so no pair is formed and nothing is sent.
  Press(beams[0].x, beams[0].y);
  EXPECT_EQ(Count(), 0) << "the same beam again is no pair";
  EXPECT_EQ(tool->GetInputMembs().GetSize(), 1);
  Press(beams[1].x, beams[1].y);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateLineMembsBetweenMembs");
  EXPECT_EQ(Arg("keys"), std::to_string(beams[0].key) + "," + std::to_string(beams[1].key));
  EXPECT_EQ(Arg("count"), "2");
  EXPECT_EQ(Arg("position"), "<none>") << "the position is not sent";
  EXPECT_EQ(Arg("memb.type"), std::to_string(MembType::SecondaryBeam));
  EXPECT_EQ(Last().result, 1);
  EXPECT_EQ(MembCount(), before + 2);
  // The picked members are emptied once the request is sent.
  EXPECT_EQ(tool->GetInputMembs().GetSize(), 0);
  doc->Undo();
  EXPECT_EQ(MembCount(), before);
}

TEST_F(CreateMembInputTest, TracingLinesSelectedInAPerspectiveViewMakeColumns) {
  const int before = MembCount();
  Type(MembType::Column, 4);
  view->Set3DView();
  app->GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  ASSERT_TRUE(tool->IsPerspectiveViewMode());
  ASSERT_EQ(tool->GetCurMethod(), 4);
  // Messages are pumped first, so the refresh the type change posted runs before the selection is
  // made.
  AfxPumpMessages();  // the refresh the type change posted drops the selection
  CUIntArray segs;
  for (UINT k = 1; k <= 6; ++k) segs.Add(k);
  view->SetSelectedSegments(segs);
  // The notification's work is posted, so nothing is sent until messages are pumped.
  events().NotifyGeneral(1, 0, 0);
  EXPECT_EQ(Count(), 0) << "posted: it runs after the view's event";
  AfxPumpMessages();
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateColumnsOnTracingLines");
  // Segment 6 is of kind 2; columns take only kind 1.
  EXPECT_EQ(Arg("keys"), "1,2,3,4,5") << "columns keep the segments of kind 1";
  auto* stor = Table<CClassStor>();
  double top = 0;
  ASSERT_TRUE(stor->GetStorTopLevel(stor->GetCurStor(), top));
  char b[40];
  std::snprintf(b, sizeof b, "%.15g", top);
  // The level is the current story's top, in the %.15g form the request uses.
  EXPECT_EQ(Arg("level"), b);
  EXPECT_EQ(Last().result, 1);
  EXPECT_GT(MembCount(), before);
  doc->Undo();
  EXPECT_EQ(MembCount(), before);

  // Line members take every segment.
  Type(MembType::Line, 4);
  app->GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, TRUE);
  AfxPumpMessages();
  view->SetSelectedSegments(segs);
  events().NotifyGeneral(1, 0, 0);
  AfxPumpMessages();
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Last().op, "CreateLineMembsOnTracingLines");
  EXPECT_EQ(Arg("keys"), "1,2,3,4,5,6");
}

TEST_F(CreateMembInputTest, BracesByTwoPointsAndCantileverSlabsReachTheirRequests) {
  Type(MembType::Brace, 2);
  Press(100, 100);
  Press(104, 100);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateBraceBy2Pos");
  EXPECT_EQ(Arg("flag"), "1");
  EXPECT_EQ(Arg("memb.canti"), "0");
  EXPECT_TRUE(tool->GetInputPoints().empty()) << "the input is complete and emptied";

  DrawBeams();
  const std::vector<Beam> beams = Beams();
  Type(MembType::Slab, 1);
  // With the cantilever option clicked, its length field must be shown before it is typed into.
  ASSERT_TRUE(user.Click(IDC_CM_CANTI));
  ASSERT_TRUE(tool->GetDlgItem(IDC_CM_CANTI_LEN)->IsWindowVisible());
  ASSERT_TRUE(user.Type(IDC_CM_CANTI_LEN, "1.5"));
  ASSERT_TRUE(user.Type(IDC_CM_CANTI_WIDTH, "2"));
  // One press on a beam sends the cantilever request for that beam alone.
  Press(beams[0].x, beams[0].y);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Last().op, "CreateCantileverSlabsOnMembs");
  EXPECT_EQ(Arg("canti.length"), "1.5");
  EXPECT_EQ(Arg("canti.location"), "1");
  EXPECT_EQ(Arg("canti.direction"), "2");
  EXPECT_EQ(Last().result, 1);
  EXPECT_EQ(Arg("keys"), std::to_string(beams[0].key));
  EXPECT_EQ(Arg("memb.canti"), "1");
  EXPECT_EQ(tool->GetInputMembs().GetSize(), 0);
  const char* ops[] = {"CreateCantileverSlabsInWindow", "CreateCantileverSlabsInPolygon"};
  // A window needs two presses, and a polygon needs four, closing on its first point. They are the
  // second and third requests, so the count is method − 3 and the operation is at index method −
  // 5.
  for (int method : {5, 6}) {
    tool->SetCurMethod(method);
    Press(100, 100);
    Press(104, 104);
    if (method == 6) {
      Press(100, 104);
      Press(100, 100);
    }
    ASSERT_EQ(Count(), method - 3) << method;
    EXPECT_EQ(Last().op, ops[method - 5]);
    EXPECT_EQ(Arg("memb.canti"), "1");
  }
  // A double-click after the polygon has closed sends nothing more.
  events().LButtonDblClk();
  EXPECT_EQ(Count(), 3);
  // Without the cantilever group the same presses ask for plain slabs.
  ASSERT_TRUE(user.Click(IDC_CM_CANTI));
  tool->SetCurMethod(5);
  Press(100, 100);
  Press(104, 104);
  EXPECT_EQ(Last().op, "CreateAreaMembsInWindow");
  EXPECT_EQ(Arg("memb.canti"), "0");
}

TEST_F(CreateMembInputTest, WindowsAxesAndPolygonsShowTheWaitCursor) {
  struct Case {
    int type, method, presses;
    bool wait;
  };
  // Beam windows, column axes and beam picks must show the wait cursor once. Two-point beams, slab
  // windows and single columns must not.
  for (const Case& c : {Case{MembType::Beam, 5, 2, true}, Case{MembType::Column, 4, 1, true},
                        Case{MembType::Beam, 1, 1, true}, Case{MembType::Beam, 2, 2, false},
                        Case{MembType::Slab, 5, 2, false}, Case{MembType::Column, 1, 1, false}}) {
    Type(c.type, c.method);
    const int shown = CWaitCursor::GetShownCount();
    Press(100, 100);
    if (c.presses == 2) Press(104, 104);
    EXPECT_EQ(CWaitCursor::GetShownCount() - shown, c.wait ? 1 : 0) << c.type << " method " << c.method;
    // The depth returns to 0, so every wait cursor shown is also taken down.
    EXPECT_EQ(CWaitCursor::GetDepth(), 0);
  }
  Type(MembType::Slab, 1);
  const int shown = CWaitCursor::GetShownCount();
  ASSERT_TRUE(user.Click(IDC_CM_SLAB_AUTO));
  EXPECT_EQ(CWaitCursor::GetShownCount() - shown, 1) << "automatic slabs";
}

TEST_F(CreateMembInputTest, LineMembersOnPointKeysNeedTwoDifferentKeysOrOneKeyAPoint) {
  struct Case {
    std::vector<UINT> keys;
    int points2d;  // -1: none given
    const char* message;
  };
  // Without 2D points, two different keys are needed. With points given, their count must equal
  // the key count: three keys take three points but not two. Two equal keys are refused.
  const std::vector<Case> cases = {
      {{1}, -1, "IDS_WG_CMD_MC_ERROR_Point_Num_Invalid_In_Area"},
      {{1, 2, 3}, 2, "IDS_WG_CMD_MC_ERROR_Point_Num_Invalid_In_Area"},
      {{3, 3}, -1, "IDS_WG_CMD_MC_ERROR_Two_Point_Same"},
      {{1, 2}, -1, nullptr},
      {{1, 2, 3}, 3, nullptr},
  };
  Type(MembType::Beam, 2);
  for (const Case& c : cases) {
    CModeler2::Instance()->ClearRequests();
    AfxClearMessageLog();
    CUIntArray keys;
    for (UINT k : c.keys) keys.Add(k);
    CPoint2DArray pts;
    for (int i = 0; i < c.points2d; ++i) pts.Add(T_POINT2D{(double)i, 0.0});
    // The test calls the tool directly, with no presses. A null points array stands for none
    // given.
    tool->TR_CreateLineTypeMemb(keys, nullptr, c.points2d < 0 ? nullptr : &pts);
    if (c.message) {
      EXPECT_EQ(Count(), 0) << c.message;
      ASSERT_NE(AfxGetLastMessage(), nullptr);
      EXPECT_EQ(AfxGetLastMessage()->text, c.message);
    } else {
      ASSERT_EQ(Count(), 1) << c.keys.size();
      EXPECT_EQ(Last().op, "CreateLineMembOnPoints");
      EXPECT_EQ(AfxGetLastMessage(), nullptr);
    }
  }
}

TEST_F(CreateMembInputTest, NothingIsSentWhenTheRecordCannotBeHad) {
  // No brace-type choice, or no document: no member record, no request.
  Type(MembType::Column, 1);
  // With no brace-type choice even a column press sends nothing, so the record is read whatever
  // the type.
  static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_BRACE_TYPE))->SetCurSel(-1);
  Press(100, 100);
  EXPECT_EQ(Count(), 0);
  static_cast<CComboBox*>(tool->GetDlgItem(IDC_CM_BRACE_TYPE))->SetCurSel(0);
  // With no document the press sends nothing. The document is put back before checking, and the
  // next press sends the request.
  CDBDoc::m_pDBDoc = nullptr;
  Press(100, 100);
  CDBDoc::m_pDBDoc = doc.get();
  EXPECT_EQ(Count(), 0);
  Press(100, 100);
  EXPECT_EQ(Count(), 1);
}

}  // namespace
