// The position text: two or three coordinates of one rule in one edit, shown and read in
// the current length unit; a position the program put in the edit is kept every digit
// until the user types there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CEdit.h"
#include "afx/CUserDriver.h"
#include "common/CCmdPositionText.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/T_PONT_D.h"
#include "host/CHostApp.h"
#include "tests/common/HostDocFixture.h"

namespace {

class PositionTextTest : public HostDocTest {
 protected:
  CCmdPositionText pos{CCmdNumberRule::Of<T_PONT_D>("x")};
};

TEST_F(PositionTextTest, ReadsTwoOrThreeCoordinatesOfTheRuleInCurrentUnits) {
  struct Case {
    const char* length;
    const char* text;
    bool taken;
    double x, y, z;  // internal
  } cases[] = {
      {"m", "1, 2, 3", true, 1, 2, 3},
      {"m", "1 2 3", true, 1, 2, 3},
      {"m", " ( 1 , 2 ) ", true, 1, 2, 0},  // z left out
      {"mm", "1500, -2000, 0.5", true, 1.5, -2, 0.0005},
      {"m", "1", false, 0, 0, 0},
      {"m", "1, 2, 3, 4", false, 0, 0, 0},
      {"m", "1,, 2", false, 0, 0, 0},
      {"m", "1, 2,", false, 0, 0, 0},
      {"m", ", 1, 2", false, 0, 0, 0},
      {"m", "", false, 0, 0, 0},
      {"m", "1, inf, 0", false, 0, 0, 0},
      {"m", "1, 2m, 0", false, 0, 0, 0},
      {"m", "1000001, 0, 0", false, 0, 0, 0},   // past 10^6 m
      {"mm", "1000001, 0, 0", true, 1000.001, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + ": " + c.text);
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", c.length));
    double v[3] = {-7, -7, -7};
    EXPECT_EQ(pos.Read(c.text, v) != 0, c.taken);
    if (c.taken) {
      EXPECT_DOUBLE_EQ(v[0], c.x);
      EXPECT_DOUBLE_EQ(v[1], c.y);
      EXPECT_DOUBLE_EQ(v[2], c.z);
    } else {
      EXPECT_EQ(v[0], -7.0) << "nothing written";
    }
  }
}

TEST_F(PositionTextTest, APutPositionIsKeptUntilTheUserTypes) {
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  CWnd page;
  ASSERT_TRUE(page.CreateEx(0, "#32770", "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 250, 30), &page, 1001));
  const double put[3] = {1.2345678901234567, -0.1, 1e-13};
  pos.Put(edit, put);
  CString shown;
  edit.GetWindowText(shown);
  EXPECT_STREQ(shown.c_str(), "1234.56789012346, -100, 1e-10");
  double v[3];
  ASSERT_TRUE(pos.Get(edit, "P", v));
  EXPECT_EQ(v[0], put[0]);
  EXPECT_EQ(v[2], put[2]);

  // Retyped as shown: the position shown, every digit; other digits: the typed value.
  // Text the code writes is read as text.
  CUserDriver(&page).Type(1001, shown.c_str());
  ASSERT_TRUE(pos.Get(edit, "P", v));
  EXPECT_EQ(v[0], put[0]);
  CUserDriver(&page).Type(1001, "1234.56789, -100, 1e-10");
  ASSERT_TRUE(pos.Get(edit, "P", v));
  EXPECT_NEAR(v[0], 1.23456789, 1e-15);
  edit.SetWindowText("1, 2, 3");
  ASSERT_TRUE(pos.Peek(edit, v));
  EXPECT_DOUBLE_EQ(v[0], 0.001);

  // A refusal: the rule's one message with the label, the focus on the edit.
  CUserDriver(&page).Type(1001, "1, x");
  v[0] = -7;
  EXPECT_FALSE(pos.Get(edit, "P", v));
  EXPECT_EQ(v[0], -7.0);
  ASSERT_NE(AfxGetLastMessage(), nullptr);
  EXPECT_EQ(AfxGetLastMessage()->text, pos.GetRule().RefusalMessage("P"));
  EXPECT_EQ(CWnd::GetFocus(), &edit);
  page.DestroyWindow();
}

}  // namespace
