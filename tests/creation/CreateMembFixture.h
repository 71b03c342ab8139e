// What the creation tests on the sample model share: a host application, the sample
// model with 1F (4.5 to 9.0) current in a plan view, the creation tool created (not
// shown) over it, and an empty message log.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "afx/AfxMessageBox.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "res/resource.h"
#include "tests/common/FieldRefusal.h"
#include "tests/common/HostDocFixture.h"

class CreateMembFixture : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    stor = Table<CClassStor>();
    memb = Table<CClassMemb>();
    pont = Table<CClassPont>();
    f1 = stor->GetKey("1F", 1);
    b1 = stor->GetKey("B1", 1);
    UseModelView().SetPlanView(f1);
    stor->SetCurStor(f1);
    tool = new CCreateMembDlg2(nullptr);
    EXPECT_TRUE(tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB));
    AfxClearMessageLog();
  }
  void TearDown() override {
    if (CCreateMembDlg2* t = CCreateMembDlg2::GetMySelf())
      if (t->m_hWnd) t->DestroyWindow();
    HostDocTest::TearDown();
  }
  static T_MEMBDLG_3DPOINT At(double x, double y, double z = 9.0) { return T_MEMBDLG_3DPOINT{x, y, z}; }
  // The one message a text the tool's number field nID does not take brings up; empty when
  // the field is not shown.
  std::string Refusal(int nID) { return EditRefusal(tool, nID); }

  CClassStor* stor = nullptr;
  CClassMemb* memb = nullptr;
  CClassPont* pont = nullptr;
  UINT f1 = 0, b1 = 0;
  CCreateMembDlg2* tool = nullptr;  // destroyed with its window
};
