// The query window: point and node queries with the distance from the previous one,
// member and element texts, distances and angles (zero legs included), bad input, the
// layout with Advanced, the detail button, and the update hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "afx/AfxMessageQueue.h"
#include "afx/CUserDriver.h"
#include "ui/CMsgDll.h"
#include "db/CClassCurv.h"
#include "db/DBText.h"
#include "db/DBUnitText.h"
#include "res/resource.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/CCmdQueryDlg.h"
#include "ui/GMsg.h"
#include "view/CViewEventController.h"

namespace {

using Lines = std::vector<std::string>;

Lines Split(const std::string& text) {
  Lines out;
  size_t pos = 0;
  for (;;) {
    size_t end = text.find("\r\n", pos);
    out.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    if (end == std::string::npos) return out;
    pos = end + 2;
  }
}

template <class... A>
std::string Fmt(const char* key, A... args) {
  return GMakeMsg(key, args...).c_str();
}
// A line of lengths under kN and m: the unit ends it.
template <class... A>
std::string InM(const char* key, A... args) {
  return Fmt(key, args...) + " m";
}

class CmdQueryDlgTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    // Points 11 (0, 0, 0) and 12 (3, 4, 0.5) on story 3, a third at (0, 6).
    p1 = AddPoint(0, 0, 0, 11);
    p2 = AddPoint(3, 4, 0.5, 12);
    p3 = AddPoint(0, 6, 0, 0);
    column = AddMemb(MembType::Column, {p1, p2}, {});
    dlg = new CCmdQueryDlg(nullptr);
    ASSERT_TRUE(dlg->Create(IDD_CMD_QUERY, nullptr));
  }
  void TearDown() override {
    if (dlg) dlg->DestroyWindow();
    ToolsFixture::TearDown();
  }
  UINT AddMemb(int type, std::vector<UINT> points, std::vector<UINT> curves) {
    return AddMember(type, points, 1, 0, 0, 0, curves);
  }
  // The number typed and Return pressed: the lines of the result edit, which the message
  // window got as they stand.
  Lines Query(const char* number) {
    CUserDriver user(dlg);
    user.Type(IDC_QUERY_NUMBER, number);
    user.Key(IDC_QUERY_NUMBER, VK_RETURN);
    return Result();
  }
  Lines Dimension(int kind, const char* c, const char* a, const char* b) {
    EnterDimension(kind, c, a, b);
    return Result();
  }
  void EnterDimension(int kind, const char* c, const char* a, const char* b) {
    CUserDriver user(dlg);
    user.SelectTab(IDC_QUERY_TAB, 2);
    user.Check(kind ? IDC_QUERY_ANGLE : IDC_QUERY_DIST, 1);
    if (kind) user.Type(IDC_QUERY_C, c);
    user.Type(IDC_QUERY_P1, a);
    user.Type(IDC_QUERY_P2, b);
    user.Key(IDC_QUERY_P2, VK_RETURN);
  }
  Lines Result() {
    CString s;
    dlg->GetDlgItemText(IDC_QUERY_RESULT, s);
    const CHostMessage* out = app->GetMessages().LastOutput();
    EXPECT_TRUE(out && out->m_strText == s);
    return Split(s.c_str());
  }
  CRect ScreenRect(UINT id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    return r;
  }
  // Ends the window by the posted WM_CLOSE; true when it has gone.
  bool PumpClosed() {
    HWND h = dlg->m_hWnd;
    AfxPumpMessages();
    if (::IsWindow(h)) return false;
    dlg = nullptr;
    return true;
  }

  CCmdQueryDlg* dlg = nullptr;
  UINT p1 = 0, p2 = 0, p3 = 0, column = 0;
};

TEST_F(CmdQueryDlgTest, SecondPointQueryAddsDistanceFromTheFirstAndAMemberQueryForgetsIt) {
  Lines first = Query("11");
  EXPECT_EQ(I_ModelBase::PONTKEY, p1);
  EXPECT_EQ(dlg->GetLastPontKey(), p1);
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[4], InM("IDS_CMD_QUERY_Z_s_g", "  ", 9.0));  // story 3's top is 9
  EXPECT_EQ(first[5], InM("IDS_CMD_QUERY_LEVEL_s_s_g_g", "  ", "1F", 9.0, 0.0));
  EXPECT_EQ(first.back(), "");

  Lines second = Query("12");
  ASSERT_EQ(second.size(), 10u);
  EXPECT_EQ(second[6], "-----------------------");
  EXPECT_EQ(second[7], InM("IDS_CMD_QUERY_DISTANCE_FROM_POINT_d_g", 11, std::sqrt(25.25)));
  EXPECT_EQ(second[8], "  " + InM("IDS_CMD_QUERY_DX_DY_DZ_g_g_g", 3.0, 4.0, 0.5));
  EXPECT_EQ(second[9], "");

  CUserDriver user(dlg);
  user.SelectTab(IDC_QUERY_TAB, 1);
  Query("1");
  EXPECT_EQ(dlg->GetLastPontKey(), 0u);
  user.SelectTab(IDC_QUERY_TAB, 0);
  EXPECT_EQ(Query("12").size(), 7u);
}

TEST_F(CmdQueryDlgTest, PostModeQueriesNodesByKeyOnTheFirstTab) {
  doc->SetPostMode(TRUE);
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_MODE);
  CTabCtrl* tab = static_cast<CTabCtrl*>(dlg->GetDlgItem(IDC_QUERY_TAB));
  EXPECT_STREQ(tab->GetItemText(0).c_str(), app->LoadStr("IDS_CMD_NODE"));
  EXPECT_EQ(dlg->GetQueryType(), CCmdQueryDlg::QT_NODE);
  EXPECT_EQ(dlg->GetNumberEdit().GetParamKind(), CParamTool::KIND_NODE);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_QUERY_DETAIL)->IsWindowEnabled());

  Query(std::to_string(p1).c_str());  // a key, not the number 11
  Lines second = Query(std::to_string(p2).c_str());
  EXPECT_EQ(I_ModelBase::PONTKEY, p2);
  EXPECT_EQ(dlg->GetLastNodeKey(), p2);
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second[5], "-----------------------");
  EXPECT_EQ(second[6], InM("IDS_CMD_QUERY_DISTANCE_FROM_POINT_d_g", (int)p1, std::sqrt(25.25)));
  EXPECT_EQ(second[7], "  " + InM("IDS_CMD_QUERY_DX_DY_DZ_g_g_g", 3.0, 4.0, 0.5));

  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 1);
  Lines elem = Query(std::to_string(column).c_str());
  EXPECT_EQ(I_ModelBase::MEMBKEY, column);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  EXPECT_EQ(elem[4], Fmt("IDS_WG_CMD__POINT_CONNECTIVITY") + std::to_string(p1) + ", " + std::to_string(p2));
}

TEST_F(CmdQueryDlgTest, MemberTextLeavesOutGapsAndShowsAnArc) {
  T_MEMB_D slab;
  slab.type = MembType::Slab, slab.storyKey = 3;
  UINT p4 = AddPoint(6, 0, 0, 0);
  for (UINT p : {p1, p4, p3, T_MEMB_D::GAP_POINT, p2, p4, p3}) slab.points.Add(p);
  UINT slabKey = 0;
  ASSERT_TRUE(AddRecord<CClassMemb>(slab, slabKey));
  T_CURV_D curve;
  curve.cx = 0, curve.cy = 3, curve.cz = 9;
  UINT curveKey = 0;
  ASSERT_TRUE(AddRecord<CClassCurv>(curve, curveKey));
  UINT arc = AddMemb(MembType::Beam, {p1, p3}, {curveKey});
  UINT slabNo = Table<CClassMemb>()->GetMembNoByKey(slabKey);
  UINT arcNo = Table<CClassMemb>()->GetMembNoByKey(arc);

  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 1);
  Lines s = Query(std::to_string(slabNo).c_str());
  const std::string conn = Fmt("IDS_WG_CMD__POINT_CONNECTIVITY") + "11, " + std::to_string(p4) + ", " +
                           std::to_string(p3) + ", 12, " + std::to_string(p4) + ", " + std::to_string(p3);
  EXPECT_NE(std::find(s.begin(), s.end(), conn), s.end());
  EXPECT_NE(std::find(s.begin(), s.end(), Fmt("IDS_CMD_QUERY_THICKNESS_ID_d_s", 0, app->LoadStr("IDS_WG_CMD__UNDEFINED"))),
            s.end());

  Lines a = Query(std::to_string(arcNo).c_str());
  ASSERT_GE(a.size(), 8u);
  const Lines tail(a.end() - 8, a.end());
  EXPECT_EQ(tail, (Lines{"-----------------------", Fmt("IDS_CMD_QUERY_CURVE_INFORMATION"),
                         Fmt("IDS_CMD_QUERY_CENTER"), InM("IDS_CMD_QUERY_GX_s_g", "  ", 0.0),
                         InM("IDS_CMD_QUERY_GY_s_g", "  ", 3.0), InM("IDS_CMD_QUERY_GZ_s_g", "  ", 9.0),
                         InM("IDS_CMD_QUERY_RADIUS_G", 3.0), ""}));
}

// A slab whose corners a file kept at 1e308 has an area no double holds, and such a point
// lies beyond any count of millimetres: both show as out of range, never as inf or nan.
TEST_F(CmdQueryDlgTest, ValuesBeyondAnyNumberShowAsOutOfRange) {
  const UINT q1 = AddPoint(6, 0, 0, 21), q2 = AddPoint(6, 6, 0, 22);
  const UINT slab = AddMemb(MembType::Slab, {p1, q1, q2, p3}, {});
  ASSERT_TRUE(StoreUnchecked("PONT", q1, "x", "1e308") && StoreUnchecked("PONT", q1, "y", "-1e308"));
  ASSERT_TRUE(StoreUnchecked("PONT", q2, "x", "1e308") && StoreUnchecked("PONT", p3, "y", "1e308"));
  const std::string out = DB_LoadText(IDS_DB_VALUE_OUT_OF_RANGE).str();
  // The key's text with the value shown in place of its %g (and the indent of its %s).
  auto with = [&](const char* key, const char* unit) {
    std::string text = app->LoadStr(key);
    if (const size_t s = text.find("%s"); s != std::string::npos) text.replace(s, 2, "  ");
    const size_t g = text.rfind("%g");
    return text.replace(g, 2, out) + " " + unit;
  };
  auto noInfNorNan = [](const Lines& lines) {
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("inf"), std::string::npos) << l;
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
  };
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 1);
  const Lines area = Query(std::to_string(Table<CClassMemb>()->GetMembNoByKey(slab)).c_str());
  EXPECT_NE(std::find(area.begin(), area.end(), with("IDS_CMD_QUERY_AREA_g", "m^2")), area.end());
  noInfNorNan(area);
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 0);
  ASSERT_TRUE(doc->ChangeUnitSystem("kN", "mm"));
  const Lines point = Query("21");
  ASSERT_GE(point.size(), 4u);
  EXPECT_EQ(point[2], with("IDS_CMD_QUERY_X_s_g", "mm"));
  noInfNorNan(point);
}

TEST_F(CmdQueryDlgTest, UserNamesArePrintedAsTheyStand) {
  T_STOR_D story;
  ASSERT_TRUE(Table<CClassStor>()->Get(3, story));
  story.name = "F%s%n";
  ASSERT_TRUE(Table<CClassStor>()->TR_Modify(3, 3, story));
  Lines s = Query("11");
  EXPECT_NE(s[0].find("F%s%n"), std::string::npos);
}

TEST_F(CmdQueryDlgTest, DistancesAndAngles) {
  Lines same = Dimension(0, "", "1,2,3", "1,2,3");
  EXPECT_EQ(same, (Lines{InM("IDS_CMD_QUERY_DISTANCE_g", 0.0), InM("IDS_CMD_QUERY_DX_s_g", "  ", 0.0),
                         InM("IDS_CMD_QUERY_DY_s_g", "  ", 0.0), InM("IDS_CMD_QUERY_DZ_s_g", "  ", 0.0), ""}));
  EXPECT_EQ(I_ModelBase::PONTKEY + I_ModelBase::MEMBKEY, 0u);

  Lines up = Dimension(0, "", "1,2,3", "1,2,5");
  ASSERT_EQ(up.size(), 10u);
  EXPECT_EQ(up[4], Fmt("IDS_CMD_QUERY_ANGLE_FROM_GX_g", 0.0));
  EXPECT_EQ(up[8], Fmt("IDS_CMD_QUERY_z_s_g", "  ", 1.0));

  Lines diag = Dimension(0, "", "0,0,0", "-1,-1,0");
  EXPECT_EQ(diag[4], Fmt("IDS_CMD_QUERY_ANGLE_FROM_GX_g", 225.0));

  Lines right = Dimension(1, "1,1,0", "2,1,0", "1,3,0");
  EXPECT_EQ(right, (Lines{Fmt("IDS_CMD_QUERY_CROSS_ANGLE_P1_C_P2_g", 90.0), InM("IDS_CMD_DISTANCE_C_P1_g", 1.0),
                          InM("IDS_CMD_DISTANCE_C_P2_g", 2.0), Fmt("IDS_CMD_ANGLE_FROM_GX_C_P1_g", 0.0),
                          Fmt("IDS_CMD_ANGLE_FROM_GX_C_P2_g", 90.0), ""}));

  // A leg of no length: no cross angle and no angle of that leg.
  Lines zero = Dimension(1, "1,1,0", "2,1,0", "1,1,0");
  EXPECT_EQ(zero, (Lines{InM("IDS_CMD_DISTANCE_C_P1_g", 1.0), InM("IDS_CMD_DISTANCE_C_P2_g", 0.0),
                         Fmt("IDS_CMD_ANGLE_FROM_GX_C_P1_g", 0.0), ""}));
}

TEST_F(CmdQueryDlgTest, BadInputGivesTheNotExistingLine) {
  const std::string none = Fmt("IDS_WG_CMD__NO_EXIST_PONT", 0);
  for (const char* text : {"abc", "-1", "99", "1.5", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Query(text), Lines{none});
    EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  }
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 1);
  EXPECT_EQ(Query("77"), Lines{Fmt("IDS_WG_CMD__NO_EXIST_MEMB", 0)});
}

// A position text that is no position (one the coordinate of a point does not take) is no
// refusal: the query runs and its text, in the message window and the result edit, is the
// one line of "invalid input"; no message box, nothing highlighted, the last point
// forgotten.
TEST_F(CmdQueryDlgTest, APositionThatIsNoneGivesTheOneInvalidInputLine) {
  const Lines invalid{CMsgDll::pfuncLoadStr("IDS_WG_CMD_MC_ERROR_Invalid_Input", 0)};
  struct Case {
    int kind;  // 0 distance, 1 angle
    const char *c, *p1, *p2;
  } cases[] = {
      {0, "", "1,2", "x"},           {1, "", "1,2", "3,4"},         {1, "0,0", "1,2", ""},
      {0, "", "1", "3,4"},           {0, "", "1,2,3,4", "3,4"},     {0, "", "1,,2", "3,4"},
      {0, "", "1,2", "1e400, 0"},    {0, "", "nan, 0", "3,4"},      {0, "", "0x10, 0", "3,4"},
      {0, "", "1,2", "0, 1000001"},  // past 10^6 m
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.c) + " / " + k.p1 + " / " + k.p2);
    CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 0);
    Query("11");
    ASSERT_EQ(dlg->GetLastPontKey(), p1);
    const int before = app->GetMessages().GetCount();
    EnterDimension(k.kind, k.c, k.p1, k.p2);
    EXPECT_EQ(Result(), invalid);
    EXPECT_EQ(app->GetMessages().LastBox(before), nullptr) << "no message box";
    EXPECT_EQ(I_ModelBase::PONTKEY + I_ModelBase::MEMBKEY, 0u);
    EXPECT_EQ(dlg->GetLastPontKey(), 0u);
  }
  // Blanks, parentheses and a left-out z are a position.
  EXPECT_EQ(Dimension(0, "", "( 1 2 )", " 1 , 2 , 0 ")[0], InM("IDS_CMD_QUERY_DISTANCE_g", 0.0));
}

// Under N and mm positions are typed and picked in millimetres and the texts show them; a
// pick left as shown is the picked position every digit, a retyped one the typed value.
TEST_F(CmdQueryDlgTest, MillimetresInAndOutAndPicksKeptEveryDigit) {
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  EXPECT_EQ(Query("12")[1 + 1], Fmt("IDS_CMD_QUERY_X_s_g", "  ", 3000.0) + " mm");
  Lines typed = Dimension(0, "", "0, 0, 0", "3000, 4000, 0");
  EXPECT_EQ(typed[0], Fmt("IDS_CMD_QUERY_DISTANCE_g", 5000.0) + " mm");
  EXPECT_EQ(typed[1], Fmt("IDS_CMD_QUERY_DX_s_g", "  ", 3000.0) + " mm");

  CViewEventController& events = app->GetViewEvents();
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 0);
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 2);  // P1 takes the picks afresh
  events.MovePointer(1.2345678901234567, 2.5, 0);
  events.LButtonDown();
  CString shown;
  dlg->GetDlgItemText(IDC_QUERY_P1, shown);
  EXPECT_EQ(shown.Left(23), "1234.56789012346, 2500,");
  events.MovePointer(1.2345678901234567, 0.5, 0);
  events.LButtonDown();  // P2 complete: the query runs
  EXPECT_EQ(Result()[0], Fmt("IDS_CMD_QUERY_DISTANCE_g", 2000.0) + " mm");
  double v[3];
  CQueryPositionEdit& p1 = dlg->GetP1Edit();
  ASSERT_TRUE(p1.GetPosition().Peek(p1, v));
  EXPECT_EQ(v[0], 1.2345678901234567);
  EXPECT_EQ(v[1], 2.5);

  CUserDriver(dlg).Type(IDC_QUERY_P1, shown.c_str());
  ASSERT_TRUE(p1.GetPosition().Peek(p1, v));
  EXPECT_EQ(v[0], 1.2345678901234567) << "typed again as shown";
  CUserDriver(dlg).Type(IDC_QUERY_P1, "1234.56789, 2500, 0");
  ASSERT_TRUE(p1.GetPosition().Peek(p1, v));
  EXPECT_NEAR(v[0], 1.23456789, 1e-15);
}

// Picks go to the edit that has the focus. After a query, ended by Return in P2 or by the
// pick that completes it, the input and the focus are back on the first edit (P1 for a
// distance, C for an angle); the picks then fill the edits in turn, the focus going along,
// and the last one runs the query on them.
TEST_F(CmdQueryDlgTest, PicksGoToTheEditThatHasTheFocus) {
  CViewEventController& events = app->GetViewEvents();
  auto focused = [] { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; };
  struct Pick {
    int edit;
    double x, y;
  };
  struct Case {
    int kind;
    std::vector<Pick> picks;
    std::string first;  // the query's first line
  };
  const Case cases[] = {
      {0, {{IDC_QUERY_P1, 10, 5}, {IDC_QUERY_P2, 13, 9}}, InM("IDS_CMD_QUERY_DISTANCE_g", 5.0)},
      {1, {{IDC_QUERY_C, 10, 5}, {IDC_QUERY_P1, 12, 5}, {IDC_QUERY_P2, 10, 8}},
       Fmt("IDS_CMD_QUERY_CROSS_ANGLE_P1_C_P2_g", 90.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EnterDimension(c.kind, "1,1,0", "2,1,0", "1,3,0");  // ends with Return in P2
    for (int round = 0; round < 2; ++round) {           // after Return, then after the picks
      SCOPED_TRACE(round);
      for (const Pick& p : c.picks) {
        EXPECT_EQ(focused(), p.edit);
        CMouseEdit2& edit = p.edit == IDC_QUERY_C ? dlg->GetCEdit() : p.edit == IDC_QUERY_P1 ? dlg->GetP1Edit()
                                                                                              : dlg->GetP2Edit();
        EXPECT_TRUE(edit.IsCurrent()) << "it takes the picks";
        events.MovePointer(p.x, p.y, 0);
        events.LButtonDown();
        CString text;
        dlg->GetDlgItemText(p.edit, text);
        char want[40];
        std::snprintf(want, sizeof want, "%g, %g, ", p.x, p.y);
        EXPECT_EQ(std::string(text.c_str()).rfind(want, 0), 0u) << text.c_str();
      }
      EXPECT_EQ(Result()[0], c.first);
      EXPECT_EQ(focused(), c.picks[0].edit);
    }
  }
}

TEST_F(CmdQueryDlgTest, AdvancedDecidesWhereTheWindowEnds) {
  CRect wnd;
  dlg->GetWindowRect(&wnd);
  EXPECT_EQ(wnd.bottom, ScreenRect(IDC_QUERY_RESULT).bottom + 10);
  EXPECT_EQ(dlg->GetAdvancedButton().GetBitmapIconId(), (UINT)IDB_QUERY_ADVANCED_ON);
  EXPECT_EQ(ScreenRect(IDC_QUERY_DETAIL).top, ScreenRect(IDC_QUERY_TAB).bottom + 10);
  EXPECT_EQ(ScreenRect(IDC_QUERY_TAB).bottom, ScreenRect(IDC_QUERY_NUMBER).bottom + 10);

  CUserDriver(dlg).Click(IDC_QUERY_ADVANCED);
  dlg->GetWindowRect(&wnd);
  EXPECT_EQ(wnd.bottom, ScreenRect(IDC_QUERY_ADVANCED).bottom + 10);
  EXPECT_GE(ScreenRect(IDC_QUERY_RESULT).top, wnd.bottom);  // out of view
  EXPECT_EQ(dlg->GetAdvancedButton().GetBitmapIconId(), (UINT)IDB_QUERY_ADVANCED_OFF);

  // The dimension tab: the tab grows to hold the positions, the buttons follow.
  CUserDriver(dlg).SelectTab(IDC_QUERY_TAB, 2);
  EXPECT_EQ(ScreenRect(IDC_QUERY_TAB).bottom, ScreenRect(IDC_QUERY_P2).bottom + 10);
  EXPECT_EQ(ScreenRect(IDC_QUERY_ADVANCED).top, ScreenRect(IDC_QUERY_TAB).bottom + 10);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_QUERY_DETAIL)->IsWindowEnabled());
  EXPECT_FALSE(dlg->GetDlgItem(IDC_QUERY_C)->IsWindowEnabled());
  CUserDriver(dlg).Check(IDC_QUERY_ANGLE, 1);
  EXPECT_TRUE(dlg->GetDlgItem(IDC_QUERY_C)->IsWindowEnabled());
  EXPECT_EQ(CWnd::GetFocus(), &dlg->GetCEdit());
}

TEST_F(CmdQueryDlgTest, HintsRemodeOrCloseTheWindow) {
  Query("11");
  ASSERT_EQ(I_ModelBase::PONTKEY, p1);
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_VIEW);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  Query("11");
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_MODE);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  Query("11");
  doc->UpdateAllViews(nullptr, 5);
  EXPECT_EQ(I_ModelBase::PONTKEY, p1);

  const int ended = view->GetEndQueryCount();
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_CLOSE_QUERY);
  ASSERT_TRUE(PumpClosed());
  EXPECT_EQ(view->GetEndQueryCount(), ended + 1);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
}

// Hints of a view or mode change that leave the query type as it was, and a unit switch and
// back, leave the input where the user is: the focus (the edit the next pick fills), the
// positions as typed, every digit, and the result.
TEST_F(CmdQueryDlgTest, HintsAndAUnitSwitchAndBackLeaveTheInputWhereTheUserIs) {
  CUserDriver user(dlg);
  const char* const a = "1 2 3";
  const char* const b = "(0.12345678901234567, -4.5e3, 2.50)";
  EnterDimension(0, "", "x", "1");  // a query run: the result tells the bad input
  const std::string result = Result()[0];
  user.Type(IDC_QUERY_P1, a);
  user.Type(IDC_QUERY_P2, b);
  dlg->GetP2Edit().SetFocus();  // the user is in P2: the next pick fills it
  const std::function<void()> disturbances[] = {
      [&] { doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_VIEW); },
      [&] { doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_MODE); },
      [&] {
        ASSERT_TRUE(doc->ChangeUnitSystem("kN", "mm"));
        CString shown;
        dlg->GetDlgItemText(IDC_QUERY_P2, shown);
        EXPECT_STREQ(shown.c_str(), "123.456789012346, -4500000, 2500");
        double xyz[3] = {0, 0, 0};
        EXPECT_TRUE(dlg->GetP2Edit().GetPosition().Peek(dlg->GetP2Edit(), xyz));
        EXPECT_EQ(xyz[0], 0.12345678901234567) << "the typed quantity";
        EXPECT_TRUE(doc->ChangeUnitSystem("kN", "m"));
      },
  };
  for (const auto& disturb : disturbances) {
    disturb();
    EXPECT_EQ(CWnd::GetFocus(), &dlg->GetP2Edit());
    CString p1, p2;
    dlg->GetDlgItemText(IDC_QUERY_P1, p1);
    dlg->GetDlgItemText(IDC_QUERY_P2, p2);
    EXPECT_STREQ(p1.c_str(), a);
    EXPECT_STREQ(p2.c_str(), b);
    EXPECT_EQ(Result()[0], result);
  }
  double xyz[3];
  ASSERT_TRUE(dlg->GetP2Edit().GetPosition().Peek(dlg->GetP2Edit(), xyz));
  EXPECT_EQ(xyz[0], 0.12345678901234567);
  EXPECT_EQ(xyz[1], -4.5e3);
  // Post mode on the member tab changes the query: the focus goes to the number edit.
  user.SelectTab(IDC_QUERY_TAB, 1);
  user.Type(IDC_QUERY_P1, "0 0 0");  // the focus elsewhere
  doc->SetPostMode(TRUE);
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_MODE);
  EXPECT_EQ(CWnd::GetFocus(), &dlg->GetNumberEdit());
}

// The window outlives the model it queried: another model opened in its place takes
// what the window held of the old one (the first point of a pair, the result, the
// highlight), and the window follows the new model: its queries, its hints.
TEST_F(CmdQueryDlgTest, AnotherModelTakesWhatTheWindowHeldOfTheOldOne) {
  Query("11");
  ASSERT_EQ(dlg->GetLastPontKey(), p1);
  ASSERT_EQ(I_ModelBase::PONTKEY, p1);
  // The application opens another model: its document and view become current, the old
  // ones end.
  auto next = std::make_unique<CDBDoc>();
  next->NewSampleModel();
  auto nextView = std::make_unique<I_ModelBase>(next.get());
  nextView->SetPlanView(STORY);
  I_ModelBase::SetCurMySelfST(nextView.get());
  view = std::move(nextView);
  doc = std::move(next);
  db = doc->GetModelDB();
  EXPECT_EQ(dlg->GetLastPontKey(), 0u);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  CString result;
  dlg->GetDlgItemText(IDC_QUERY_RESULT, result);
  EXPECT_TRUE(result.IsEmpty());
  // A point numbered 11 of the new model is queried alone: no distance from the old one.
  const UINT other = AddPoint(1, 1, 0, 11);
  const Lines first = Query("11");
  EXPECT_EQ(I_ModelBase::PONTKEY, other);
  EXPECT_EQ(first.size(), 7u);
  // The new model's hints reach it.
  doc->UpdateAllViews(nullptr, CCmdQueryDlg::HINT_CLOSE_QUERY);
  EXPECT_TRUE(PumpClosed());
}

TEST_F(CmdQueryDlgTest, DetailButtonOpensTheAttributeWindowOnTheQueriedObject) {
  CUserDriver user(dlg);
  user.Click(IDC_QUERY_DETAIL);  // nothing typed
  const CHostMessage* box = app->GetMessages().LastBox();
  ASSERT_TRUE(box);
  EXPECT_STREQ(box->m_strText.c_str(), app->LoadStr("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"));
  EXPECT_FALSE(CToolsDlg::IsAlive());

  user.SelectTab(IDC_QUERY_TAB, 1);
  user.Type(IDC_QUERY_NUMBER, std::to_string(Table<CClassMemb>()->GetMembNoByKey(column)).c_str());
  // The factory refuses the attribute window while the view selects: the query stays.
  I_ModelBase::SetObjectSelectionModeST(1);
  user.Click(IDC_QUERY_DETAIL);
  EXPECT_FALSE(CToolsDlg::IsAlive());
  EXPECT_FALSE(PumpClosed());
  I_ModelBase::SetObjectSelectionModeST(0);

  user.Click(IDC_QUERY_DETAIL);
  ASSERT_TRUE(CToolsDlg::IsAlive());
  EXPECT_EQ(CToolsDlg::GetMySelf()->GetCurObjKey(), column);
  ASSERT_TRUE(PumpClosed());
  EXPECT_EQ(I_ModelBase::MEMBKEY, column);  // the attribute window keeps the highlight
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
}

TEST_F(CmdQueryDlgTest, ModesFollowTheDocumentAndTheView) {
  EXPECT_FALSE(CCmdQueryDlg::IsPostMode());
  EXPECT_TRUE(CCmdQueryDlg::IsPontMembMode());
  view->SetAnalysisView();
  EXPECT_TRUE(CCmdQueryDlg::IsNodeElemMode());
  EXPECT_FALSE(CCmdQueryDlg::IsPontMembMode());
  EXPECT_FALSE(CCmdQueryDlg::IsPostMode());
  dlg->ChangeQueryType(7);  // not a tab: nothing
  EXPECT_EQ(dlg->GetQueryType(), CCmdQueryDlg::QT_POINT);
  dlg->ChangeQueryType(1);
  EXPECT_EQ(dlg->GetQueryType(), CCmdQueryDlg::QT_MEMBER);
  EXPECT_EQ(dlg->GetNumberEdit().GetParamKind(), CParamTool::KIND_MEMBER);
}

}  // namespace
