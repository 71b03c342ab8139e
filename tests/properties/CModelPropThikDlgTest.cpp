// The thickness editor through the dialog factory and the sample model's thicknesses
// (1 "120" 0.12 m, 2 "200" 0.2 m): naming, the refusals, Apply in both modes, units.
#include "db/MembType.h"
#include "properties/CModelPropThikDlg.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "ui/GMsg.h"
#include "uiutil/CMenuEditBase.h"
#include "tests/properties/PropSheetFixture.h"

namespace {

class ThikDlgTest : public PropSheetTest {
 protected:
  T_THIK_D Read(UINT key) {
    T_THIK_D t;
    EXPECT_TRUE(thik->Get(key, t)) << "thickness " << key;
    return t;
  }
};

TEST_F(ThikDlgTest, ANewThicknessIsNamedAfterItsThicknessAndWritten) {
  EXPECT_EQ(Run("CModelPropThikDlg", 0,
                [](CDialog& d, CUserDriver& user) {
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NUMBER), "3");
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "") << "0 gives no name";
                  user.Type(IDC_MP_THIK_THICK, "0.15");
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "150");
                  user.Type(IDC_MP_THIK_THICK, "0.25");
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "250") << "renamed on every change";
                  auto* edit = dynamic_cast<CMenuEditBase*>(d.GetDlgItem(IDC_MP_THIK_THICK));
                  ASSERT_NE(edit, nullptr);
                  ASSERT_EQ(edit->GetList().GetSize(), 11);
                  EXPECT_TRUE(edit->ChooseFromList(9));
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "1000") << "a preset renames too";
                  user.Click(IDOK);
                }),
            IDOK);
  const T_THIK_D t = Read(3);
  EXPECT_EQ(t.name, "1000");
  EXPECT_DOUBLE_EQ(t.thick1, 1.0);
  EXPECT_EQ(t.type, 0);
}

const char* const kPositive = "IDS_CMD_MP_Thickness_must_be_positive";
const char* const kInvalidId = "IDS_CMD_MP_Error_Invalid_ID";
const char* const kInvalidThick = "IDS_CMD_MP_Error_Invalid_InOut_Plane";

// The thickness as the user types it and then presses OK, in the unit system of the case
// (the size tolerance of the preferences is 0.1 mm): a number below minus the tolerance is
// told as it is typed and the edit shows 0; 0, a number within the tolerance and a text
// that is no number pass while typing; OK refuses a thickness not at least the tolerance
// (the edit shows 0) and a text that is no number (kept). Nothing is written.
TEST_F(ThikDlgTest, TheThicknessIsCheckedAsItIsTypedAndOnOkWithItsOwnMessages) {
  struct Case {
    const char* length;  // the current length unit
    const char* typed;   // nullptr: the new record's 0 left as shown
    const char* typing;  // the message as it is typed (nullptr: none)
    const char* shown;   // the edit then
    const char* onOk;    // the message of OK
    const char* shownAfterOk;
  } cases[] = {
      {"m", nullptr, nullptr, "0", kPositive, "0"},
      {"m", "0", nullptr, "0", kPositive, "0"},
      {"m", "-1", kPositive, "0", kPositive, "0"},
      {"m", "-0.00005", nullptr, "-0.00005", kPositive, "0"},
      {"m", "0.00005", nullptr, "0.00005", kPositive, "0"},
      {"mm", "-0.05", nullptr, "-0.05", kPositive, "0"},
      {"mm", "-0.2", kPositive, "0", kPositive, "0"},
      {"mm", "0.05", nullptr, "0.05", kPositive, "0"},
      {"m", "-", nullptr, "-", kInvalidThick, "-"},
      {"m", "abc", nullptr, "abc", kInvalidThick, "abc"},
      {"m", "", nullptr, "", kInvalidThick, ""},
      {"m", "1e400", nullptr, "1e400", kInvalidThick, "1e400"},
      {"m", "nan", nullptr, "nan", kInvalidThick, "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " '" + (c.typed ? c.typed : "(left)") + "'");
    doc->GetUnitCtrl()->SetUnitSystem("kN", c.length);
    AfxClearMessageLog();
    EXPECT_EQ(Run("CModelPropThikDlg", 0,
                  [&c](CDialog& d, CUserDriver& user) {
                    if (c.typed) {
                      user.Type(IDC_MP_THIK_THICK, c.typed);
                      EXPECT_EQ(Messages(), c.typing ? 1 : 0);
                      if (c.typing) {
                        EXPECT_EQ(LastMessage(), Key(c.typing));
                      }
                      EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), c.shown);
                    }
                    AfxClearMessageLog();
                    user.Click(IDOK);
                    EXPECT_EQ(Messages(), 1);
                    EXPECT_EQ(LastMessage(), Key(c.onOk));
                    EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), c.shownAfterOk);
                    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_THIK_THICK));
                    user.Click(IDCANCEL);
                  }),
              IDCANCEL);
  }
  EXPECT_EQ(thik->GetCount(), 2) << "nothing written";
}

// The number's own message for every text that names no key. OK checks the thickness
// against the size tolerance first (a number below it, typed or the new record's 0 left as
// shown: the edit shows 0), then reads the number, then the thickness's text.
TEST_F(ThikDlgTest, BadNumbersAreRefusedWithTheirOwnMessageAfterTheToleranceCheck) {
  struct Case {
    const char* number;
    const char* thickness;  // nullptr: the new record's 0 left as shown
    const char* message;
    int focus;
    const char* shown;  // the thickness edit after OK
  } cases[] = {
      {"abc", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},   {"", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},
      {"0", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},     {"-4", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},
      {"4.5", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},   {"1e400", "0.3", kInvalidId, IDC_MP_THIK_NUMBER, "0.3"},
      {"4", "x", kInvalidThick, IDC_MP_THIK_THICK, "x"},       {"abc", "x", kInvalidId, IDC_MP_THIK_NUMBER, "x"},
      {"abc", "", kInvalidId, IDC_MP_THIK_NUMBER, ""},         {"abc", "2e6", kInvalidId, IDC_MP_THIK_NUMBER, "2e6"},
      {"abc", "0", kPositive, IDC_MP_THIK_THICK, "0"},         {"abc", nullptr, kPositive, IDC_MP_THIK_THICK, "0"},
      {"0", "0.00005", kPositive, IDC_MP_THIK_THICK, "0"},     {"x", "-0.00005", kPositive, IDC_MP_THIK_THICK, "0"},
      {"4", "0", kPositive, IDC_MP_THIK_THICK, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + (c.thickness ? c.thickness : "(left)"));
    AfxClearMessageLog();
    Run("CModelPropThikDlg", 0, [&c](CDialog& d, CUserDriver& user) {
      user.Type(IDC_MP_THIK_NUMBER, c.number);
      if (c.thickness) user.Type(IDC_MP_THIK_THICK, c.thickness);
      AfxClearMessageLog();
      user.Click(IDOK);
      EXPECT_EQ(Messages(), 1);
      EXPECT_EQ(LastMessage(), Key(c.message));
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
      EXPECT_EQ(Text(d, IDC_MP_THIK_NUMBER), c.number) << "the number stays as typed";
      EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), c.shown);
      user.Click(IDCANCEL);
    });
  }
  EXPECT_EQ(thik->GetCount(), 2);
}

// The size tolerance is read at every check: raised while the editor is open, it refuses a
// thickness it took before.
TEST_F(ThikDlgTest, TheSizeToleranceIsReadAtEveryCheck) {
  EXPECT_EQ(Run("CModelPropThikDlg", 0,
                [this](CDialog&, CUserDriver& user) {
                  user.Type(IDC_MP_THIK_THICK, "0.005");
                  T_PREFERENCE pref;
                  doc->GetInitCtrl()->GetPreference(pref);
                  pref.sizeTolerance = 0.01;
                  doc->GetInitCtrl()->SetPreference(pref);
                  user.Click(IDOK);
                  EXPECT_EQ(LastMessage(), Key(kPositive));
                  user.Type(IDC_MP_THIK_THICK, "-0.008");
                  EXPECT_EQ(Messages(), 1) << "within the new tolerance while typing";
                  user.Type(IDC_MP_THIK_THICK, "0.01");
                  user.Click(IDOK);
                }),
            IDOK);
  EXPECT_DOUBLE_EQ(Read(3).thick1, 0.01);
}

TEST_F(ThikDlgTest, AnAddUnderAKeyInUseNeverReplacesIt) {
  Run("CModelPropThikDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Type(IDC_MP_THIK_NUMBER, "1");
    user.Type(IDC_MP_THIK_THICK, "0.5");
    user.Click(IDOK);
    EXPECT_NE(CUserDriver::FindDialog(IDD_CMD_PROP_THIK), nullptr) << "stays open";
    EXPECT_EQ(Text(d, IDC_MP_THIK_NUMBER), "1");
    user.Click(IDCANCEL);
  });
  EXPECT_DOUBLE_EQ(Read(1).thick1, 0.12);
  EXPECT_EQ(thik->GetCount(), 2);
}

// A number the table refuses is told, with the number edit focused, and nothing is
// written: a number another thickness has, or a new number for a thickness members have.
TEST_F(ThikDlgTest, ANumberTheTableRefusesIsToldWhy) {
  auto* pont = db->Table<CClassPont>();
  auto* memb = db->Table<CClassMemb>();
  CArray<T_PONT_D> corners;
  for (double xy : {0.0, 1.0, 2.0}) {
    T_PONT_D p;
    p.storyKey = 2;
    p.x = xy;
    p.y = xy * xy;
    corners.Add(p);
  }
  ASSERT_TRUE(pont->TR_Add(corners));
  T_MEMB_D slab;
  slab.type = MembType::Slab;
  slab.storyKey = 2;
  slab.thikKey = 2;
  CUIntArray keys;
  pont->GetKeyList(keys);
  slab.points = keys;
  ASSERT_TRUE(memb->TR_Add(slab));
  struct Case {
    UINT opened;  // 0: add mode
    const char* number;
    CString told;
  } cases[] = {
      {0, "1", GMakeMsg("IDS_CMD_THIK_NUMBER_IN_USE_u", 1u)},
      {2, "1", GMakeMsg("IDS_CMD_THIK_NUMBER_IN_USE_u", 1u)},
      {2, "9", GMakeMsg("IDS_CMD_THIK_NUMBER_HELD_u", 2u)},
  };
  for (const Case& c : cases) {
    AfxClearMessageLog();
    Run("CModelPropThikDlg", c.opened, [&c](CDialog& d, CUserDriver& user) {
      user.Type(IDC_MP_THIK_NUMBER, c.number);
      user.Type(IDC_MP_THIK_THICK, "0.5");
      for (int button : {(int)IDOK, (int)IDC_MP_APPLY}) {
        AfxClearMessageLog();
        user.Click(button);
        EXPECT_EQ(Messages(), 1) << c.opened << " " << c.number;
        EXPECT_EQ(LastMessage(), c.told.c_str()) << c.opened << " " << c.number;
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_THIK_NUMBER));
        EXPECT_EQ(Text(d, IDC_MP_THIK_NUMBER), c.number) << "the dialog stays as it was";
      }
      user.Click(IDCANCEL);
    });
  }
  EXPECT_EQ(thik->GetCount(), 2);
  EXPECT_DOUBLE_EQ(Read(1).thick1, 0.12);
  EXPECT_DOUBLE_EQ(Read(2).thick1, 0.2);
}

TEST_F(ThikDlgTest, AnEditedThicknessKeepsItsNameItsTypeAndItsSecondThickness) {
  T_THIK_D t = Read(1);
  t.type = 1;
  t.thick2 = 0.05;
  ASSERT_TRUE(thik->TR_Modify(1, t));
  EXPECT_EQ(Run("CModelPropThikDlg", 1,
                [](CDialog& d, CUserDriver& user) {
                  EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), "0.12");
                  user.Type(IDC_MP_THIK_THICK, "0.3");
                  EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "120");
                  user.Click(IDOK);
                }),
            IDOK);
  t = Read(1);
  EXPECT_EQ(t.name, "120");
  EXPECT_DOUBLE_EQ(t.thick1, 0.3);
  EXPECT_DOUBLE_EQ(t.thick2, 0.05) << "the second thickness survives";
  EXPECT_EQ(t.type, 1) << "with the type it goes with";
}

TEST_F(ThikDlgTest, ApplyInAddModeMovesOnToTheNextKeyWithTheSameThickness) {
  Run("CModelPropThikDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Type(IDC_MP_THIK_THICK, "0.3");
    user.Click(IDC_MP_APPLY);
    EXPECT_EQ(Text(d, IDC_MP_THIK_NUMBER), "4");
    EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), "0.3");
    EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "300");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Read(3).name, "300");
  EXPECT_FALSE(thik->Exist(4)) << "Cancel writes nothing more";
}

TEST_F(ThikDlgTest, ApplyInEditModeAfterRenumberingLetsOkModifyTheNewNumber) {
  Run("CModelPropThikDlg", 2, [](CDialog&, CUserDriver& user) {
    user.Type(IDC_MP_THIK_NUMBER, "7");
    user.Click(IDC_MP_APPLY);
    user.Type(IDC_MP_THIK_THICK, "0.22");
    user.Click(IDOK);
  });
  EXPECT_FALSE(thik->Exist(2));
  EXPECT_DOUBLE_EQ(Read(7).thick1, 0.22);
  EXPECT_EQ(Read(7).name, "200");
}

TEST_F(ThikDlgTest, TheThicknessIsShownAndReadInTheCurrentLengthUnit) {
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  Run("CModelPropThikDlg", 1, [](CDialog& d, CUserDriver&) {
    EXPECT_EQ(Text(d, IDC_MP_THIK_THICK), "120");
    EXPECT_EQ(Text(d, IDC_MP_THIK_UNIT), "mm");
    d.EndDialog(IDCANCEL);
  });
  Run("CModelPropThikDlg", 0, [](CDialog& d, CUserDriver& user) {
    auto* edit = dynamic_cast<CMenuEditBase*>(d.GetDlgItem(IDC_MP_THIK_THICK));
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->GetList()[0].c_str(), "100") << "presets in mm";
    user.Type(IDC_MP_THIK_THICK, "150");
    EXPECT_EQ(Text(d, IDC_MP_THIK_NAME), "150");
    user.Click(IDOK);
  });
  EXPECT_DOUBLE_EQ(Read(3).thick1, 0.15);
}

}  // namespace
