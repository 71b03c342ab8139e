// The material editor through the dialog factory and the sample model's materials (1 C30,
// 2 C35, 3 C40, 4 Q235, 5 Q355, 6 C40/Q355): types, codes and grades, the name following
// the grade, OK and Apply in both modes, values in the current units, the refusals.
#include <functional>

#include "afx/CComboBox.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CRefusal.h"
#include "db/MembType.h"
#include "properties/CModelPropMatlDlg.h"
#include "ui/CFoldGroupBox_Cross.h"
#include "ui/GMsg.h"
#include "tests/properties/PropSheetFixture.h"
#include "ui/INumberFieldSet.h"
#include "tests/common/FieldRefusal.h"

namespace {

// Fixture adding small readers over PropSheetTest: a stored material record, a combo's selected
// text, and whether a dialog item is enabled or read-only.
class MatlDlgTest : public PropSheetTest {
 protected:
  // When the key is absent, the EXPECT fails and names the key, but a default-built record is
  // still returned so the caller's later checks run and report too.
  T_MATL_D Read(UINT key) {
    T_MATL_D m;
    EXPECT_TRUE(matl->Get(key, m)) << "material " << key;
    return m;
  }
  // Gives an empty string when the item is no combo box or nothing is selected (GetCurSel below
  // 0), so a combo left without a selection compares equal to "".
  static std::string Sel(CDialog& d, int id) {
    auto* c = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    CString s;
    if (c && c->GetCurSel() >= 0) c->GetLBText(c->GetCurSel(), s);
    return s.c_str();
  }
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
  // ES_READONLY marks an edit whose value the standards supply; with code None the same edit turns
  // writable for typing.
  static bool ReadOnly(CDialog& d, int id) { return (d.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }
};

// With the six sample materials, add mode proposes number 7. The first OK with C30 is refused
// because the sample already holds that name, and the editor stays open. The second OK, with C50,
// closes with IDOK. The record is then checked for C50's grade, code, modulus 3.45e7 and default
// damping.
TEST_F(MatlDlgTest, ANewMaterialOpensAsConcreteAndIsNamedByItsGrade) {
  EXPECT_EQ(Run("CModelPropMatlDlg", 0,
                [](CDialog& d, CUserDriver& user) {
                  EXPECT_EQ(Text(d, IDC_MP_MATL_NUMBER), "7");
                  EXPECT_EQ(Sel(d, IDC_MP_MATL_TYPE), "RC");
                  EXPECT_EQ(Sel(d, IDC_MP_CONC_CODE), "GB50010");
                  EXPECT_EQ(Text(d, IDC_MP_DAMPING), "0.05");
                  EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "");
                  EXPECT_FALSE(Enabled(d, IDC_MP_STEEL_CODE));
                  EXPECT_TRUE(ReadOnly(d, IDC_MP_CONC_E)) << "the standards give the values";
                  EXPECT_EQ(user.Choose(IDC_MP_CONC_GRADE, "C30"), 1);
                  EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "C30");
                  EXPECT_EQ(Text(d, IDC_MP_CONC_E), "3.0000e+07");
                  user.Click(IDOK);
                  // A dialog still found after OK means the first OK wrote nothing and kept the
                  // editor open.
                  EXPECT_NE(CUserDriver::FindDialog(IDD_CMD_PROP_MATL), nullptr) << "the sample holds C30";
                  user.Choose(IDC_MP_CONC_GRADE, "C50");
                  EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "C50");
                  user.Click(IDOK);
                }),
            IDOK);
  const T_MATL_D m = Read(7);
  EXPECT_EQ(m.name, "C50");
  EXPECT_EQ(m.type, "C");
  EXPECT_EQ(m.matl1.code, "GB50010");
  EXPECT_EQ(m.matl1.grade, "C50");
  EXPECT_DOUBLE_EQ(m.matl1.anal.elastic, 3.45e7);
  // Only an ordering against material 1 (C30) is checked, so no fc value from the standards is
  // fixed here.
  EXPECT_GT(m.matl1.anal.fc, Read(1).matl1.anal.fc);
  EXPECT_DOUBLE_EQ(m.damping, 0.05);
}

// A parameter the table does not hold (20) opens in add mode under that number, not under the next
// free key.
TEST_F(MatlDlgTest, AKeyTheTableDoesNotHoldIsAddedUnderThatKey) {
  EXPECT_EQ(Run("CModelPropMatlDlg", 20,
                [](CDialog& d, CUserDriver& user) {
                  EXPECT_EQ(Text(d, IDC_MP_MATL_NUMBER), "20");
                  user.Choose(IDC_MP_CONC_GRADE, "C45");
                  user.Click(IDOK);
                }),
            IDOK);
  EXPECT_EQ(Read(20).name, "C45");
  // Key 7 staying absent shows the number field chose the key; the table's next free number did
  // not.
  EXPECT_FALSE(matl->Exist(7));
}

// The cases run in order on one dialog, so each type change starts from the previous type's state.
// Every change resets both code combos and the damping to that type's defaults and empties the
// name, including the "mine" typed before the loop. Cancel then writes nothing.
TEST_F(MatlDlgTest, ATypeChangeSetsCodesDampingAndEmptiesTheName) {
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Type(IDC_MP_MATL_NAME, "mine");
    struct Case {
      const char* type;
      const char* steelCode;
      const char* concCode;
      const char* damping;
    } cases[] = {
        {"Steel", "GB50017", "", "0.02"},
        {"User Defined", "", "None", "0"},
        {"SRC", "GB50017", "GB50010", "0.05"},
        {"RC", "", "GB50010", "0.05"},
    };
    for (const Case& c : cases) {
      user.Choose(IDC_MP_MATL_TYPE, c.type);
      EXPECT_EQ(Sel(d, IDC_MP_STEEL_CODE), c.steelCode) << c.type;
      EXPECT_EQ(Sel(d, IDC_MP_CONC_CODE), c.concCode) << c.type;
      EXPECT_EQ(Text(d, IDC_MP_DAMPING), c.damping) << c.type;
      EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "") << c.type;
    }
    user.Click(IDCANCEL);
  });
}

// While naming follows the grades, an SRC name is built as concrete grade, then "/", then steel
// grade. A typed name stops that, and emptying the name starts it again. The stored record keeps
// the steel in matl1 and the concrete in matl2, the reverse of the name's order.
TEST_F(MatlDlgTest, AnSrcNameFollowsBothGradesUntilTheEngineerTypesOne) {
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    // The cast relies on Run having built the dialog named by the factory key.
    auto& dlg = static_cast<CModelPropMatlDlg&>(d);
    user.Choose(IDC_MP_MATL_TYPE, "SRC");
    user.Choose(IDC_MP_CONC_GRADE, "C30");
    user.Choose(IDC_MP_STEEL_GRADE, "Q345");
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "C30/Q345");
    user.Choose(IDC_MP_STEEL_GRADE, "Q235");
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "C30/Q235");
    user.Type(IDC_MP_MATL_NAME, "Core");
    EXPECT_FALSE(dlg.IsAutoChangeName());
    user.Choose(IDC_MP_STEEL_GRADE, "Q345");
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "Core") << "a typed name stops the following";
    user.Type(IDC_MP_MATL_NAME, "");
    user.Choose(IDC_MP_STEEL_GRADE, "Q390");
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "C30/Q390") << "an empty one restarts it";
    user.Click(IDOK);
  });
  const T_MATL_D m = Read(7);
  EXPECT_EQ(m.type, "SRC");
  EXPECT_EQ(m.matl1.grade, "Q390");
  EXPECT_EQ(m.matl2.grade, "C30");
  EXPECT_DOUBLE_EQ(m.matl1.anal.elastic, 2.06e8);
  EXPECT_DOUBLE_EQ(m.matl2.anal.elastic, 3e7);
}

// For Steel, an OK with an emptied name takes the steel grade Q390 as the name. For SRC the same
// OK is refused with the missing-name message, and the number stays 8 because the first run took
// 7.
TEST_F(MatlDlgTest, OkWithAnEmptyNameTakesTheGradeExceptForSrc) {
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Choose(IDC_MP_MATL_TYPE, "Steel");
    user.Choose(IDC_MP_STEEL_GRADE, "Q390");
    user.Type(IDC_MP_MATL_NAME, "");
    user.Click(IDOK);
    (void)d;
  });
  EXPECT_EQ(Read(7).name, "Q390");
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Choose(IDC_MP_MATL_TYPE, "SRC");
    user.Choose(IDC_MP_CONC_GRADE, "C30");
    user.Type(IDC_MP_MATL_NAME, "");
    user.Click(IDOK);
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Missing_Material_Name"));
    EXPECT_EQ(Text(d, IDC_MP_MATL_NUMBER), "8");
    user.Click(IDCANCEL);
  });
  // The SRC dialog was cancelled after its refusal, so key 8 was never written.
  EXPECT_FALSE(matl->Exist(8));
}

// Choosing code None changes the property box's state from 1 to 0, disables the grade combo and
// makes the modulus writable. The typed values are stored as typed, with code and grade empty.
TEST_F(MatlDlgTest, CodeNoneStoresTheTypedValues) {
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    auto* box = dynamic_cast<CFoldGroupBox_Cross*>(d.GetDlgItem(IDC_MP_PROP_BOX));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetState(), 1);
    user.Choose(IDC_MP_MATL_TYPE, "Steel");
    user.Choose(IDC_MP_STEEL_CODE, "None");
    EXPECT_EQ(box->GetState(), 0) << "the values are typed by hand";
    EXPECT_FALSE(Enabled(d, IDC_MP_STEEL_GRADE));
    EXPECT_FALSE(ReadOnly(d, IDC_MP_STEEL_E));
    user.Type(IDC_MP_MATL_NAME, "S-typed");
    user.Type(IDC_MP_STEEL_E, "2e8");
    user.Type(IDC_MP_STEEL_POISSON, "0.25");
    user.Type(IDC_MP_STEEL_WEIGHT, "77");
    user.Type(IDC_MP_FA, "300000");
    user.Click(IDOK);
  });
  const T_MATL_D m = Read(7);
  EXPECT_EQ(m.matl1.code, "");
  EXPECT_EQ(m.matl1.grade, "");
  EXPECT_DOUBLE_EQ(m.matl1.anal.elastic, 2e8);
  EXPECT_DOUBLE_EQ(m.matl1.anal.poisson, 0.25);
  EXPECT_DOUBLE_EQ(m.matl1.anal.unitWeight, 77);
  EXPECT_DOUBLE_EQ(m.matl1.anal.fa, 300000);
}

// Apply in add mode writes 7 and stays open under 8 with the name emptied and the grade kept. OK
// then writes 8, so C50 and C55 both exist afterwards.
TEST_F(MatlDlgTest, ApplyInAddModeMovesOnToTheNextKey) {
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Choose(IDC_MP_CONC_GRADE, "C50");
    user.Click(IDC_MP_APPLY);
    EXPECT_EQ(Text(d, IDC_MP_MATL_NUMBER), "8");
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "");
    EXPECT_EQ(Sel(d, IDC_MP_CONC_GRADE), "C50") << "same grade";
    user.Choose(IDC_MP_CONC_GRADE, "C55");
    user.Click(IDOK);
  });
  EXPECT_EQ(Read(7).name, "C50");
  EXPECT_EQ(Read(8).name, "C55");
}

// The first Apply renumbers material 5 to 7. The second Apply modifies 7 rather than re-adding 5
// or adding a new key. Cancel afterwards undoes neither Apply.
TEST_F(MatlDlgTest, ApplyInEditModeAfterRenumberingModifiesTheNewNumber) {
  Run("CModelPropMatlDlg", 5, [](CDialog&, CUserDriver& user) {
    user.Type(IDC_MP_MATL_NUMBER, "7");
    user.Click(IDC_MP_APPLY);
    user.Type(IDC_MP_DAMPING, "0.03");
    user.Click(IDC_MP_APPLY);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(matl->Exist(5));
  EXPECT_EQ(Read(7).name, "Q355");
  EXPECT_DOUBLE_EQ(Read(7).damping, 0.03);
}

// In N and mm, the stored 30123456.789 is shown divided by 1000 and rounded to five digits,
// 3.0123e+04. OK without touching that text must still store every original digit, not the rounded
// one.
TEST_F(MatlDlgTest, ValuesShowInCurrentUnitsAndUntouchedOnesKeepEveryDigit) {
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  T_MATL_D u = Read(1);
  // Type "U" with an empty code makes the modulus a user value, not one looked up from the
  // standards.
  u.type = "U";
  u.matl1.code.Empty();
  u.matl1.anal.elastic = 30123456.789;
  ASSERT_TRUE(matl->TR_Modify(1, u));
  Run("CModelPropMatlDlg", 1, [](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(Text(d, IDC_MP_CONC_E), "3.0123e+04");
    EXPECT_EQ(Text(d, IDC_MP_E_UNIT), "N/mm^2");
    user.Click(IDOK);
  });
  EXPECT_DOUBLE_EQ(Read(1).matl1.anal.elastic, 30123456.789) << "a text left as shown keeps the value";
  Run("CModelPropMatlDlg", 2, [](CDialog& d, CUserDriver& user) {
    user.Choose(IDC_MP_CONC_GRADE, "C30");
    user.Type(IDC_MP_MATL_NAME, "C30 again");
    EXPECT_EQ(Text(d, IDC_MP_CONC_E), "3.0000e+04");
    user.Click(IDOK);
  });
  // EXPECT_EQ, not DOUBLE_EQ, demands the exact 3e7 from the standards, not the shown 3.0000e+04
  // converted back.
  EXPECT_EQ(Read(2).matl1.anal.elastic, 3e7) << "exactly, read from the standards";
}

// The one message the dialog's number field of edit id refuses a text with.
std::string Refusal(CDialog& d, int id) {
  const std::string refusal = EditRefusal(&d, id);
  // An empty result is replaced by text naming the id, so a missing field fails the comparison
  // visibly instead of matching an empty message.
  return refusal.empty() ? "(no field " + std::to_string(id) + ")" : refusal;
}

// A number that is no whole number of 1 or above is the editor's own invalid number, in
// add and in edit mode; nothing is written and the number keeps its text.
TEST_F(MatlDlgTest, ANumberThatNamesNoKeyIsAnInvalidMaterialNumber) {
  // Non-numbers, fractions (even "7.0", the next free number written as a decimal), 0, negatives,
  // empty text and the overflowing 1e400 are all refused. Add-mode cases first choose a grade so
  // the number is the only fault.
  struct Case {
    UINT param;  // 0: add mode, else the material edited
    const char* number;
  } cases[] = {{0, "x"}, {0, "2.5"}, {0, "7.0"}, {0, "0"}, {0, "-3"}, {0, ""}, {0, "1e400"}, {4, "4.5"}, {4, "abc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.param) + " '" + c.number + "'");
    AfxClearMessageLog();
    Run("CModelPropMatlDlg", c.param, [&c](CDialog& d, CUserDriver& user) {
      if (!c.param) user.Choose(IDC_MP_CONC_GRADE, "C45");
      user.Type(IDC_MP_MATL_NUMBER, c.number);
      // Clearing after typing makes Messages() count only what OK produces: exactly one.
      AfxClearMessageLog();
      user.Click(IDOK);
      EXPECT_EQ(Messages(), 1);
      EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Invalid_Material_ID"));
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_MATL_NUMBER));
      // The refused text stays as typed and is not rewritten or reset.
      EXPECT_EQ(Text(d, IDC_MP_MATL_NUMBER), c.number);
      user.Click(IDC_MP_APPLY);
      EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Invalid_Material_ID")) << "Apply likewise";
      user.Click(IDCANCEL);
    });
  }
  // After every case the table still holds only the sample's six materials, with material 4
  // unchanged.
  EXPECT_EQ(matl->GetCount(), 6);
  EXPECT_EQ(Read(4).name, "Q235");
}

// Material 4 (Q235) meets three refusals in turn: an unreadable number, a grade the standards
// lack, and unreadable damping. Each leaves the dialog's other fields as they were. The add-mode
// run then hits the missing name first, and with a name given, the malformed modulus.
TEST_F(MatlDlgTest, RefusalsLeaveRecordAndDialogAsTheyWere) {
  Run("CModelPropMatlDlg", 4, [](CDialog& d, CUserDriver& user) {
    user.Type(IDC_MP_MATL_NUMBER, "x");
    user.Click(IDOK);
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Invalid_Material_ID"));
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_MATL_NUMBER));
    user.Type(IDC_MP_MATL_NUMBER, "4");
    // Typing into the grade combo, rather than choosing, sets a text that no list item matches.
    user.Type(IDC_MP_STEEL_GRADE, "Q999");
    user.Click(IDOK);
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Invalid_Standard_and_Grade_Name"));
    EXPECT_EQ(Text(d, IDC_MP_MATL_NAME), "Q235");
    user.Choose(IDC_MP_STEEL_GRADE, "Q235");
    user.Type(IDC_MP_DAMPING, "abc");
    user.Click(IDOK);
    // Damping "abc" must be refused with the field's own message, not read as 0 and stored.
    EXPECT_EQ(LastMessage(), Refusal(d, IDC_MP_DAMPING)) << "not stored as 0";
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_DAMPING));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Read(4).matl1.grade, "Q235");
  // 0.02 is material 4's damping as stored, kept because every attempt was refused or cancelled.
  EXPECT_DOUBLE_EQ(Read(4).damping, 0.02);
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    user.Choose(IDC_MP_MATL_TYPE, "Steel");
    user.Choose(IDC_MP_STEEL_CODE, "None");
    user.Type(IDC_MP_STEEL_E, "2e8");
    user.Click(IDOK);
    // With code None there is no grade to fall back on, so an empty name is refused even though
    // the modulus is valid.
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Missing_Material_Name")) << "no name and no grade to take";
    user.Type(IDC_MP_STEEL_E, "-");
    user.Type(IDC_MP_MATL_NAME, "typed");
    user.Click(IDOK);
    EXPECT_EQ(LastMessage(), Refusal(d, IDC_MP_STEEL_E));
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_STEEL_E));
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(matl->Exist(7));
}

// With a default concrete code the standards lack, a new RC material opens with code None and
// grade disabled. After switching to Steel and back to RC, the concrete column stays writable, and
// the typed values are stored with an empty code.
TEST_F(MatlDlgTest, WithoutADefaultCodeTheValuesAreTyped) {
  T_PREFERENCE pref;
  doc->GetInitCtrl()->GetPreference(pref);
  pref.defConcreteCode = "NONE-SUCH";
  doc->GetInitCtrl()->SetPreference(pref);
  Run("CModelPropMatlDlg", 0, [](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(Sel(d, IDC_MP_CONC_CODE), "None");
    EXPECT_FALSE(Enabled(d, IDC_MP_CONC_GRADE));
    user.Choose(IDC_MP_MATL_TYPE, "Steel");
    user.Choose(IDC_MP_MATL_TYPE, "RC");
    EXPECT_FALSE(ReadOnly(d, IDC_MP_CONC_E)) << "a column without a code is typed";
    user.Type(IDC_MP_MATL_NAME, "Lean");
    user.Type(IDC_MP_CONC_E, "2e7");
    user.Type(IDC_MP_CONC_POISSON, "0.2");
    user.Click(IDOK);
  });
  EXPECT_EQ(Read(7).matl1.code, "");
  EXPECT_DOUBLE_EQ(Read(7).matl1.anal.elastic, 2e7);
}

// A stored code the standards lack is reported when the editor opens and shown as None. For steel
// the grade is also disabled. A user-type material gets its own message and shows None in the
// concrete code combo.
TEST_F(MatlDlgTest, AStoredCodeMissingFromTheStandardsIsToldAndCleared) {
  T_MATL_D m = Read(4);
  m.matl1.code = "OLD-STEEL";
  ASSERT_TRUE(matl->TR_Modify(4, m));
  Run("CModelPropMatlDlg", 4, [](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_Steel_Code_not_exist_in_DB"));
    EXPECT_EQ(Sel(d, IDC_MP_STEEL_CODE), "None");
    EXPECT_FALSE(Enabled(d, IDC_MP_STEEL_GRADE));
    user.Click(IDCANCEL);
  });
  m = Read(1);
  m.type = "U";
  m.matl1.code = "NOPE";
  ASSERT_TRUE(matl->TR_Modify(1, m));
  // Clearing here makes the last message come from the second opening, not from the first.
  AfxClearMessageLog();
  Run("CModelPropMatlDlg", 1, [](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD_MP_ERROR_User_Code_not_exist_in_DB"));
    EXPECT_EQ(Sel(d, IDC_MP_CONC_CODE), "None");
    user.Click(IDCANCEL);
  });
}

// A write the table refuses is told by its reason, with the control concerned focused;
// nothing is written and the editor stays open. A value outside its range is told with the
// interval the table takes (checked by its beginning and a bound).
TEST_F(MatlDlgTest, AWriteTheTableRefusesIsToldWithTheFieldFocused) {
  // Material 1 (C30) is what a beam is made of.
  auto* pont = db->Table<CClassPont>();
  auto* memb = db->Table<CClassMemb>();
  // Two points on story 3, six apart in x, joined by a beam, so material 1 is held by a member.
  T_PONT_D a, b;
  a.storyKey = b.storyKey = 3;
  b.x = 6;
  T_MEMB_D beam;
  beam.type = MembType::Beam;
  beam.storyKey = 3;
  beam.sectKey = 2;
  beam.matlKey = 1;
  // GetNewKey is read before each TR_Add, so the beam names the key that add is expected to take.
  // Reading it after would name the next key instead.
  beam.points.Add(pont->GetNewKey());
  ASSERT_TRUE(pont->TR_Add(a));
  beam.points.Add(pont->GetNewKey());
  ASSERT_TRUE(pont->TR_Add(b));
  ASSERT_TRUE(memb->TR_Add(beam));
  // Material 6 (C40/Q355) is what an SRC section is made of.
  T_SECT_D src;
  // Section 9 names material 6 as its SRC material, tying 6 to a section.
  src.Initialize();
  src.strName = "SRC9";
  src.iType = 1;
  src.Part1.nSrcMatl = 6;
  ASSERT_TRUE(sect->TR_Add(9u, src));
  // The record that keeps a material's number or kind, as the refusal names it.
  const auto by = [](const DB_CRefusal& use) {
    CString text = DB_KindText(use.user.classId);
    if (!use.user.text.IsEmpty()) text += " " + use.user.text;
    return text;
  };
  // Material 1 (C30) is the base story's concrete.
  auto* stor = db->Table<CClassStor>();
  T_STOR_D story;
  ASSERT_TRUE(stor->Get(1, story));
  // Setting story 1's column material to 1 adds a use that depends on the material staying
  // concrete.
  story.colmMatlKey = 1;
  ASSERT_TRUE(stor->TR_Modify(1u, story));
  DB_CRefusal beamUse, sectUse, kindUse;
  // The expected message uses whichever record DescribeAnyUse reports first, beam or story,
  // instead of fixing one. sectUse is built directly from section 9's record id.
  ASSERT_TRUE(db->DescribeAnyUse(CClassMatl::m_nClassID, 1, beamUse)) << "the first that keeps C30's number";
  sectUse.user = db->GetRecordId(CClassSect::m_nClassID, 9);
  ASSERT_TRUE(db->DescribeKindUse(CClassMatl::m_nClassID, 1, 0, kindUse)) << "C30 is a story's concrete";

  // Keeps a message key's text up to its first "%s", the fixed beginning every refusal of that key
  // shares. Without "%s", find gives npos and the whole text is kept.
  const auto head = [](const char* key) {
    const std::string text = Key(key);
    return text.substr(0, text.find("%s"));
  };
  using Steps = std::function<void(CUserDriver&)>;
  // Each case runs steps, presses button, and expects a message starting with message and
  // containing bound (an empty bound is always found), with focus on the control focus.
  struct Case {
    const char* what;
    UINT param;  // 0: add mode, else the material edited
    Steps steps;
    int button;
    std::string message;  // the message begins so
    std::string bound;    // and holds this
    int focus;
  } cases[] = {
      {"Apply C50, then OK with the same grade", 0,
       [](CUserDriver& u) {
         // Apply writes C50 as 7 and keeps C50 chosen under 8, so the OK tries a second C50 and is
         // refused by name.
         u.Choose(IDC_MP_CONC_GRADE, "C50");
         u.Click(IDC_MP_APPLY);
       },
       IDOK, std::string(GMakeMsg("IDS_CMD_MATL_NAME_IN_USE_s", "C50")), "", IDC_MP_MATL_NAME},
      {"the name of another material", 4, [](CUserDriver& u) { u.Type(IDC_MP_MATL_NAME, "C30"); }, IDC_MP_APPLY,
       std::string(GMakeMsg("IDS_CMD_MATL_NAME_IN_USE_s", "C30")), "", IDC_MP_MATL_NAME},
      {"a new material under a number in use", 0,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_CONC_GRADE, "C45");
         // In add mode, 4 is Q235's number, so the new record may not take it.
         u.Type(IDC_MP_MATL_NUMBER, "4");
       },
       IDOK, std::string(GMakeMsg("IDS_CMD_MATL_NUMBER_IN_USE_u", 4u)), "", IDC_MP_MATL_NUMBER},
      {"renumbered onto another material", 5, [](CUserDriver& u) { u.Type(IDC_MP_MATL_NUMBER, "4"); },
       IDC_MP_APPLY, std::string(GMakeMsg("IDS_CMD_MATL_NUMBER_IN_USE_u", 4u)), "", IDC_MP_MATL_NUMBER},
      {"renumbered while a story and a beam are made of it", 1, [](CUserDriver& u) { u.Type(IDC_MP_MATL_NUMBER, "9"); },
       IDOK, std::string(GMakeMsg("IDS_CMD_MATL_NUMBER_HELD_u_s", 1u, by(beamUse).c_str())), "", IDC_MP_MATL_NUMBER},
      {"renumbered while an SRC section is made of it", 6, [](CUserDriver& u) { u.Type(IDC_MP_MATL_NUMBER, "9"); },
       IDOK, std::string(GMakeMsg("IDS_CMD_MATL_NUMBER_HELD_u_s", 6u, by(sectUse).c_str())), "SRC9",
       IDC_MP_MATL_NUMBER},
      {"made steel while a story's concrete cells name it", 1,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "Steel");
         u.Choose(IDC_MP_STEEL_GRADE, "Q345");
         u.Type(IDC_MP_MATL_NAME, "S9");
       },
       IDOK,
       std::string(GMakeMsg("IDS_CMD_MATL_TYPE_HELD_u_s", 1u, by(kindUse).c_str())), "", IDC_MP_MATL_TYPE},
      {"made concrete while an SRC section names it", 6,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "RC");
         u.Choose(IDC_MP_CONC_GRADE, "C45");
         u.Type(IDC_MP_MATL_NAME, "C45x");
       },
       IDOK,
       std::string(GMakeMsg("IDS_CMD_MATL_TYPE_HELD_u_s", 6u, by(sectUse).c_str())), "SRC9", IDC_MP_MATL_TYPE},
      {"a negative damping ratio", 4, [](CUserDriver& u) { u.Type(IDC_MP_DAMPING, "-0.01"); }, IDOK,
       head("IDS_CMD_NUMBER_FIELD_REFUSED_s_s"), "[0,1]", IDC_MP_DAMPING},
      {"a negative E of a user material", 0,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "User Defined");
         u.Type(IDC_MP_MATL_NAME, "U1");
         u.Type(IDC_MP_CONC_E, "-1");
         u.Type(IDC_MP_CONC_POISSON, "0.2");
       },
       IDOK, head("IDS_CMD_NUMBER_FIELD_REFUSED_s_s"), "(0,1e+15] kN/m^2", IDC_MP_CONC_E},
      {"a typed steel Poisson ratio of 0.5", 0,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "Steel");
         u.Choose(IDC_MP_STEEL_CODE, "None");
         u.Type(IDC_MP_MATL_NAME, "S1");
         u.Type(IDC_MP_STEEL_E, "2e8");
         u.Type(IDC_MP_STEEL_POISSON, "0.5");
       },
       IDC_MP_APPLY, head("IDS_CMD_NUMBER_FIELD_REFUSED_s_s"), "[0,0.5)", IDC_MP_STEEL_POISSON},
      {"a negative unit weight of an SRC material's typed concrete", 0,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "SRC");
         u.Choose(IDC_MP_STEEL_GRADE, "Q345");
         u.Choose(IDC_MP_CONC_CODE, "None");
         u.Type(IDC_MP_MATL_NAME, "SRC1");
         u.Type(IDC_MP_CONC_E, "3e7");
         u.Type(IDC_MP_CONC_WEIGHT, "-25");
       },
       IDOK, head("IDS_CMD_NUMBER_FIELD_REFUSED_s_s"), "[0,1000000] kN/m^3", IDC_MP_CONC_WEIGHT},
      {"an E of 1e300 typed", 0,
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "User Defined");
         u.Type(IDC_MP_MATL_NAME, "U2");
         u.Type(IDC_MP_CONC_E, "1e300");
       },
       IDOK, head("IDS_CMD_NUMBER_FIELD_REFUSED_s_s"), "(0,1e+15] kN/m^2", IDC_MP_CONC_E},
  };
  // Renders the whole material store as text, so equal dumps show a refusal changed nothing
  // anywhere in it.
  const auto dump = [this] {
    CString out;
    db->GetStore(CClassMatl::m_nClassID)->Dump(out);
    return std::string(out.c_str());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = dump();
    Run("CModelPropMatlDlg", c.param, [&](CDialog& d, CUserDriver& user) {
      c.steps(user);
      // The undo count is taken just before the click. An unchanged count shows the refused click
      // recorded no transaction.
      const int undo = db->GetUndoCount();
      AfxClearMessageLog();
      user.Click(c.button);
      EXPECT_EQ(Messages(), 1);
      // rfind(message, 0) returns 0 only when the last message begins with the expected text.
      EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u) << LastMessage();
      EXPECT_NE(LastMessage().find(c.bound), std::string::npos) << LastMessage();
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
      EXPECT_EQ(db->GetUndoCount(), undo) << "nothing written";
      EXPECT_NE(CUserDriver::FindDialog(IDD_CMD_PROP_MATL), nullptr) << "the editor stays open";
      user.Click(IDCANCEL);
    });
    // Only edit-mode cases compare dumps, because the first add-mode case's Apply wrote material 7
    // before its refusal. The loop below deletes keys above the sample's six so each case starts
    // from the sample.
    if (c.param) {
      EXPECT_EQ(dump(), before);
    }
    while (matl->GetCount() > 6) ASSERT_TRUE(matl->TR_Del(matl->GetKeyAtSeq(7)));
  }
}

// A user-defined material's elastic modulus lies above 0 (a member of a material without
// stiffness is singular): the modulus left as shown (a new user material's 0), typed as 0
// or below is refused with the one message a negative one has, naming the range open at
// 0; nothing is written and the edit takes the focus. A modulus above 0 is stored.
TEST_F(MatlDlgTest, AUserDefinedModulusIsAboveZero) {
  // A new user material shows modulus 0, so nullptr tests it left untouched. "0.000e5" and "-0"
  // are other spellings of zero. 0.002 is tiny but above 0 and is stored.
  struct Case {
    const char* typed;  // nullptr: left as shown
    double stored;      // 0: nothing stored
  } cases[] = {{nullptr, 0}, {"0", 0}, {"0.000e5", 0}, {"-0", 0}, {"-1", 0}, {"-3e7", 0}, {"0.002", 0.002}, {"3e7", 3e7}};
  // Declared outside the loop so the final check can read the message captured in the last case.
  std::string refusal;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(left as shown)");
    AfxClearMessageLog();
    Run("CModelPropMatlDlg", 0, [&](CDialog& d, CUserDriver& user) {
      user.Choose(IDC_MP_MATL_TYPE, "User Defined");
      user.Type(IDC_MP_MATL_NAME, "U1");
      if (c.typed) user.Type(IDC_MP_CONC_E, c.typed);
      // Captured after typing and before OK. Every refused case must give this same field message
      // whatever was typed.
      refusal = Refusal(d, IDC_MP_CONC_E);
      AfxClearMessageLog();
      user.Click(IDOK);
      if (c.stored) {
        EXPECT_EQ(Messages(), 0) << LastMessage();
        return;
      }
      EXPECT_EQ(Messages(), 1);
      EXPECT_EQ(LastMessage(), refusal);
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_CONC_E));
      user.Click(IDCANCEL);
    });
    // GetKey finds the record by name, 0 meaning none. A stored U1 is deleted so the next case can
    // add it again without a name-in-use refusal.
    const UINT key = matl->GetKey("U1");
    if (c.stored) {
      EXPECT_DOUBLE_EQ(Read(key).matl1.anal.elastic, c.stored);
      ASSERT_TRUE(matl->TR_Del(key));
    } else {
      EXPECT_EQ(key, 0u) << "nothing written";
    }
  }
  EXPECT_NE(refusal.find("(0,1e+15] kN/m^2"), std::string::npos) << refusal;
}

// A model saved with a user material of modulus 0 opens with it kept; the editor shows it
// and lets it pass untouched while another field is changed (a write that carries it back
// unchanged, another window's, is taken too); a modulus typed is judged.
TEST_F(MatlDlgTest, AModulusOfZeroKeptFromAnOlderModelPassesUntouchedAndIsJudgedWhenTyped) {
  // Material 1 becomes a user material with a valid modulus. StoreUnchecked then writes 0 without
  // checks, as an older model would hold it. A later write that only changes damping and carries
  // that 0 back must still be accepted.
  T_MATL_D u = Read(1);
  u.type = "U";
  u.matl1.code.Empty();
  u.matl1.grade.Empty();
  u.matl1.anal.elastic = 2e7;
  ASSERT_TRUE(matl->TR_Modify(1, u));
  ASSERT_TRUE(StoreUnchecked("MATL", 1, "matl1.anal.elastic", "0"));
  u = Read(1);
  u.damping = 0.04;
  EXPECT_TRUE(matl->TR_Modify(1, u)) << "the modulus carried back as stored";
  AfxClearMessageLog();
  EXPECT_EQ(Run("CModelPropMatlDlg", 1,
                [](CDialog& d, CUserDriver& user) {
                  // The stored 0 is shown as is, not replaced or refused on opening.
                  EXPECT_EQ(Text(d, IDC_MP_CONC_E), "0.0000e+00");
                  user.Type(IDC_MP_DAMPING, "0.03");
                  user.Click(IDOK);
                }),
            IDOK);
  // Counted from the clear before Run, so opening, editing damping and OK produced no message.
  EXPECT_EQ(Messages(), 0);
  EXPECT_DOUBLE_EQ(Read(1).matl1.anal.elastic, 0.0);
  EXPECT_DOUBLE_EQ(Read(1).damping, 0.03);
  EXPECT_EQ(Run("CModelPropMatlDlg", 1,
                [](CDialog& d, CUserDriver& user) {
                  // A typed modulus is judged even though the stored one was 0: -1 is refused,
                  // then 2.5e7 passes and closes with IDOK.
                  user.Type(IDC_MP_CONC_E, "-1");
                  user.Click(IDOK);
                  EXPECT_EQ(Messages(), 1);
                  EXPECT_EQ(LastMessage(), Refusal(d, IDC_MP_CONC_E));
                  EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_MP_CONC_E));
                  user.Type(IDC_MP_CONC_E, "2.5e7");
                  user.Click(IDOK);
                }),
            IDOK);
  EXPECT_DOUBLE_EQ(Read(1).matl1.anal.elastic, 2.5e7);
}

// An older model's value the standards no longer give (C30's Poisson ratio 0.6 where the
// standards say 0.2) is shown and kept while its code and grade stay: a rename, or the
// type, code and grade shown chosen again, store it as it was; another grade takes the
// standards' values.
TEST_F(MatlDlgTest, ValuesKeptForTheirGradeStayUntilAnotherGradeIsChosen) {
  // Each case resets material 1 to name and grade C30 and writes Poisson 0.6 unchecked. The kept
  // value must survive a rename or the same type, code and grade chosen again, and only another
  // grade loads the standards' 0.2.
  struct Case {
    const char* what;
    std::function<void(CUserDriver&)> act;
    double poisson;
    const char* name;
    const char* grade;
  } cases[] = {
      {"renamed", [](CUserDriver& u) { u.Type(IDC_MP_MATL_NAME, "C30 old"); }, 0.6, "C30 old", "C30"},
      {"type, code and grade chosen again",
       [](CUserDriver& u) {
         u.Choose(IDC_MP_MATL_TYPE, "RC");
         u.Choose(IDC_MP_CONC_CODE, "GB50010");
         u.Choose(IDC_MP_CONC_GRADE, "C30");
       },
       0.6, "C30", "C30"},
      {"another grade", [](CUserDriver& u) { u.Choose(IDC_MP_CONC_GRADE, "C45"); }, 0.2, "C45", "C45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_MATL_D m = Read(1);
    m.name = "C30";
    m.matl1.grade = "C30";
    ASSERT_TRUE(matl->TR_Modify(1, m));
    ASSERT_TRUE(StoreUnchecked("MATL", 1, "matl1.anal.poisson", "0.6"));
    const T_MATL_D before = Read(1);
    AfxClearMessageLog();
    EXPECT_EQ(Run("CModelPropMatlDlg", 1,
                  [&](CDialog& d, CUserDriver& user) {
                    EXPECT_EQ(Text(d, IDC_MP_CONC_POISSON), "0.6");
                    c.act(user);
                    user.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(Messages(), 0);
    const T_MATL_D after = Read(1);
    // Exact comparison: a kept 0.6 must come back with the same bits, not reparsed from shown
    // text.
    EXPECT_EQ(after.matl1.anal.poisson, c.poisson);
    EXPECT_EQ(after.name, c.name);
    EXPECT_EQ(after.matl1.grade, c.grade);
    // In kept cases the modulus must also be unchanged, showing that re-choosing the same grade
    // reloaded no values from the standards.
    if (c.poisson == 0.6) EXPECT_EQ(after.matl1.anal.elastic, before.matl1.anal.elastic);
  }
}

}  // namespace
