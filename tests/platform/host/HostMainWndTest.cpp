/*
 * Checks the host application's main window and message log. While a CHostApp lives, its main
 * window is the thread's main window and the main frame, and it records each WM_COMMAND it gets,
 * sent or posted, in its command log and in the app's output. On CMD_REFRESH_UNSELECT it clears
 * the model view's selection and the analysis model's selection. Message boxes and message-window
 * lines share one log and keep their order. Each test builds its own CHostApp first, and what it
 * checks belongs to that app.
 */
#include <gtest/gtest.h>

#include <sstream>
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/MembType.h"
#include "host/CHostApp.h"
#include "view/I_ModelBase.h"

namespace {

// The inner scope destroys the app before the last check, so AfxGetMainWnd is seen to return null
// once the app is gone.
TEST(HostMainWnd, IsTheThreadsMainWindowWhileTheAppLives) {
  {
    CHostApp app;
    EXPECT_EQ(AfxGetMainWnd(), &app.GetHostMainWnd());
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_TRUE(IsWindow(app.GetHostMainWnd().m_hWnd));
    CRect r;
    app.GetHostMainWnd().GetWindowRect(&r);
    // The window covers the screen size the framework defines, AFX_SCREEN_CX by AFX_SCREEN_CY,
    // from the origin.
    EXPECT_EQ(r, CRect(0, 0, AFX_SCREEN_CX, AFX_SCREEN_CY));
  }
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST(HostMainWnd, RecordsSentAndPostedCommandsOnceEach) {
  CHostApp app;
  std::ostringstream out;
  app.SetOutput(&out);
  CWnd* main = AfxGetMainWnd();
  // The expected output puts this posted 33041 before the sent 34523, although only the pump
  // dispatches it: a posted command is logged in the order it was posted.
  main->PostMessage(WM_COMMAND, 33041, 0);
  main->SendMessage(WM_COMMAND, 34523, 0);
  ::PostMessage(main->m_hWnd, WM_COMMAND, MAKEWPARAM(33057, 0), 0);
  main->PostMessage(WM_CLOSE, 0, 0);  // not a command
  // Three messages were posted (two commands and WM_CLOSE), and the pump reports all three.
  EXPECT_EQ(AfxPumpMessages(), 3);
  main->SendMessage(WM_COMMAND, 33041, 0);
  const std::vector<CHostCommand>& log = app.GetHostMainWnd().GetCommands();
  // Four entries: the three commands from before the pump and the one sent after it. Pumping adds
  // no second entry for a posted command, and WM_CLOSE adds none.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(out.str(),
            "command 33041 posted\ncommand 34523 sent\ncommand 33057 posted\ncommand 33041 sent\n");
  EXPECT_TRUE(IsWindow(main->m_hWnd));  // WM_CLOSE leaves the main window alone
}

TEST(HostMainWnd, IsTheMainFrameAndDropsTheViewsSelectionOnItsCommand) {
  CHostApp app;
  EXPECT_EQ(I_MainFrameBase::GetMySelf(), &app.GetHostMainWnd());
  CWnd* bar = app.GetHostMainWnd().GetWorkSpaceBar();
  ASSERT_NE(bar, nullptr);
  CRect r;
  bar->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(0, 100, 300, 900));
  CDBDoc doc(FALSE);
  doc.NewSampleModel();
  // Points 4 and 5 and members 4 and 5 on story 3: the selection holds existing objects only.
  DB_CDataBase* db = doc.GetModelDB();
  CArray<T_PONT_D> ps;
  CArray<T_MEMB_D> ms;
  // Three points, keys 4 to 6, so that member k, running from point k to point k+1, finds both its
  // ends for k = 4 and k = 5.
  for (UINT k = 4; k <= 6; ++k) {
    T_PONT_D p;
    p.key = k, p.x = k, p.storyKey = 3;
    ps.Add(p);
  }
  for (UINT k = 4; k <= 5; ++k) {
    T_MEMB_D m;
    m.key = k, m.type = MembType::Beam, m.storyKey = 3;
    m.points.Add(k), m.points.Add(k + 1);
    ms.Add(m);
  }
  ASSERT_TRUE(db->Table<CClassPont>()->TR_Add(ps));
  ASSERT_TRUE(db->Table<CClassMemb>()->TR_Add(ms));
  I_ModelBase view(&doc);
  // The view is made the current one, so the main frame's command can reach its selected segments.
  I_ModelBase::SetCurMySelfST(&view);
  CViewCtrl* sel = db->GetViewCtrl();
  CUIntArray some, none;
  some.Add(4);
  some.Add(5);
  sel->Select(nullptr, some, some, none, none, 0, 0, 1);
  view.SetSelectedSegments(some);
  // The analysis model's elements 4 and 5, built from the members.
  doc.SetPostMode(TRUE);
  CViewCtrl* post = doc.GetMDBCtrl()->GetDBPost()->GetViewCtrl();
  post->Select(nullptr, none, none, none, some, 0, 0, 1);
  // Any other command leaves both selections as they are; the two counts of 2 below show this.
  app.GetHostMainWnd().SendMessage(WM_COMMAND, 33057, 0);  // another command: kept
  CUIntArray keys;
  sel->GetAllSelectedMemb(keys);
  EXPECT_EQ(keys.GetSize(), 2);
  post->GetAllSelectedPMemb(keys);
  EXPECT_EQ(keys.GetSize(), 2);
  // The command is posted, so it only acts once the pump below dispatches it.
  app.GetHostMainWnd().PostMessage(WM_COMMAND, I_MainFrameBase::CMD_REFRESH_UNSELECT, 0);
  AfxPumpMessages();
  sel->GetAllSelectedMemb(keys);
  EXPECT_EQ(keys.GetSize(), 0);
  sel->GetAllSelectedPont(keys);
  EXPECT_EQ(keys.GetSize(), 0);
  view.GetSelectedSegments(keys);
  EXPECT_EQ(keys.GetSize(), 0);
  post->GetAllSelectedPMemb(keys);
  EXPECT_EQ(keys.GetSize(), 0) << "the analysis model's selection too";
}

TEST(HostMessageLog, BoxesAndMessageWindowLinesInOneLogInOrder) {
  CHostApp app;
  std::ostringstream out;
  app.SetOutput(&out);
  AfxMessageBox("say \"hi\"\n", MB_OK | MB_ICONSTOP);
  app.MsgOut("line");
  AfxMessageBox("second");
  // Each box is printed with its text quoted and escaped, followed by its style: MB_OK |
  // MB_ICONSTOP is 16, and the default style is 0.
  EXPECT_EQ(out.str(), "message \"say \\\"hi\\\"\\n\" 16\noutput \"line\"\nmessage \"second\" 0\n");
  const CHostMessageLog& log = app.GetMessages();
  ASSERT_EQ(log.GetCount(), 3);
  EXPECT_EQ(log.LastBox()->m_strText, "second");
  // LastBox counts back from the latest box, with 1 the same as no argument. With two boxes,
  // LastBox(2) is the first box and LastBox(3) is null.
  EXPECT_EQ(log.LastBox(1)->m_strText, "second");
  EXPECT_EQ(log.LastBox(3), nullptr);
  // Entry 1 is the output line between the two boxes, so boxes and lines share one log in their
  // order.
  EXPECT_EQ(log.GetAt(1).m_kind, CHostMessage::output);
}

}  // namespace
