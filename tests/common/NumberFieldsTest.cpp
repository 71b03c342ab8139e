// The number-field layer: what a rule shows and takes under two unit systems, and how the
// bound edits, property rows and grid cells read back (untouched values bit for bit, typed
// ones as typed, one message for a refusal with the focus on the field), on a test page of
// the suite's own; then the record grids' number columns through the beam load type grid.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/AfxStyles.h"
#include "afx/CEdit.h"
#include "afx/CSpinButtonCtrl.h"
#include "afx/CStatic.h"
#include "afx/CUserDriver.h"
#include "common/CCmdNumberFields.h"
#include "db/CClassBltp.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "grid/CGXGridWnd.h"
#include "host/CHostApp.h"
#include "loads/CCmdBeamLoadTypeDlg.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"
#include "uiutil/CPropList.h"

namespace {

std::string Str(const CString& s) { return s.c_str(); }

struct Units {
  const char* force;
  const char* length;
};
constexpr Units kKNm = {"kN", "m"};
constexpr Units kNmm = {"N", "mm"};

class NumberFieldsTest : public HostDocTest {
 protected:
  void SetUnits(const Units& u) { ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(u.force, u.length)); }
};

// ---- rules ------------------------------------------------------------------------------

const DB_CRange kNone;
CCmdNumberRule Length() { return CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()); }
CCmdNumberRule Stress() { return CCmdNumberRule::Real(UNIT_STRESS, kNone); }
CCmdNumberRule Force() { return CCmdNumberRule::Real(UNIT_FORCE, kNone); }
CCmdNumberRule Percent() { return CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Percent()); }
CCmdNumberRule Count() { return CCmdNumberRule::Whole(DB_CRange::Closed(1, 100)); }
CCmdNumberRule AnyInt() { return CCmdNumberRule::Whole(kNone); }
CCmdNumberRule AnyUInt() { return CCmdNumberRule::Whole(kNone, CCmdNumberRule::STORE_UINT); }

TEST_F(NumberFieldsTest, ARuleTakesOnlyFiniteNumbersOfItsKindInsideItsRangeInCurrentUnits) {
  struct Case {
    CCmdNumberRule (*rule)();
    Units units;
    const char* text;
    bool taken;
    double value;  // internal
  } cases[] = {
      {Length, kKNm, "2.5", true, 2.5},
      {Length, kNmm, "2500", true, 2.5},
      {Length, kNmm, " 2500 ", true, 2.5},
      {Length, kNmm, "0", false, 0},            // the open bound
      {Length, kKNm, "-1", false, 0},
      {Length, kKNm, "abc", false, 0},
      {Length, kKNm, "", false, 0},
      {Length, kKNm, "   ", false, 0},
      {Length, kKNm, "1e400", false, 0},        // no finite real
      {Length, kKNm, "1e-400", false, 0},       // nor one too small to hold: not 0
      {Stress, kNmm, "-1e-400", false, 0},
      {Length, kKNm, "1e-320", true, 1e-320},   // a subnormal: the double strtod gives
      {Force, kNmm, "5e-324", false, 0},        // not 0, and 0 once converted to kN
      {Force, kNmm, "0", true, 0},
      {Length, kKNm, "2.3e-308", true, 2.3e-308},
      {Percent, kKNm, "0e-400", true, 0},       // zero written small is still zero
      {Percent, kKNm, "0.000e-999", true, 0},
      {Count, kKNm, "1e-400", false, 0},
      {Length, kKNm, "nan", false, 0},
      {Length, kKNm, "inf", false, 0},
      {Length, kKNm, "0x10", false, 0},
      {Length, kKNm, "2.5m", false, 0},
      {Stress, kNmm, "1e308", false, 0},        // 1e311 kN/m^2: no finite real once converted
      {Stress, kNmm, "30", true, 30000},        // N/mm^2 to kN/m^2
      {Percent, kNmm, "100", true, 100},        // no unit: the same under every system
      {Percent, kKNm, "100.000001", false, 0},
      {Percent, kKNm, "-0", true, 0},
      {Count, kKNm, "1", true, 1},
      {Count, kKNm, "100", true, 100},
      {Count, kKNm, "0", false, 0},
      {Count, kKNm, "101", false, 0},
      {Count, kKNm, "5.0", false, 0},           // a whole number is digits only
      {Count, kKNm, "1e2", false, 0},
      {Count, kKNm, "+7", true, 7},
      {AnyInt, kKNm, "-2147483648", true, INT_MIN},
      {AnyInt, kKNm, "2147483648", false, 0},   // past an int
      {AnyUInt, kKNm, "4294967295", true, 4294967295.0},
      {AnyUInt, kKNm, "-1", false, 0},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    double v = -99.0;
    const BOOL taken = c.rule().Read(c.text, v);
    EXPECT_EQ(taken != 0, c.taken) << c.text << " " << c.units.length;
    if (c.taken) {
      EXPECT_EQ(v, c.value) << c.text;
      if (v == 0) {
        EXPECT_FALSE(std::signbit(v)) << "never -0: " << c.text;
      }
    } else {
      EXPECT_EQ(v, -99.0) << "a refused text leaves the value: " << c.text;
    }
  }
}

// What a field's own dialog says of it: its own message for each kind of refusal, and what
// becomes of an empty text and a fraction in a whole field.
TEST_F(NumberFieldsTest, WhatAFieldsDialogSaysWinsOverTheLayersOneRule) {
  const CCmdFieldSays height{.messages = {.notNumber = "IDS_T_CHAR", .badFormula = "IDS_T_FORMULA",
                                          .below = "IDS_T_NEG", .tooBig = "IDS_T_BIG"}};
  const CCmdFieldSays count{.messages = {.any = "IDS_T_COUNT"}, .policy = {.truncates = true}};
  const CCmdFieldSays empty0{.policy = {.emptyReadsAs = 0.0}};
  auto heightRule = [&] { return CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Closed(0, 1000)).Says(height); };
  auto countRule = [&] { return CCmdNumberRule::Whole(DB_CRange::Closed(-100, 100)).Says(count); };
  auto emptyRule = [&] { return CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::NonNegative()).Says(empty0); };
  using R = std::function<CCmdNumberRule()>;
  struct Case {
    R rule;
    const char* text;
    const char* key;  // nullptr: taken; "": the layer's one message
    double value;
  } cases[] = {
      {heightRule, "3.5", nullptr, 3.5},
      {heightRule, "-1", "IDS_T_NEG", 0},
      {heightRule, "abc", "IDS_T_CHAR", 0},
      {heightRule, "", "IDS_T_CHAR", 0},          // an empty text as no number
      {heightRule, "1e400", "IDS_T_BIG", 0},
      {heightRule, "1e-400", "IDS_T_BIG", 0},     // refused as an overflowing one is
      {heightRule, "1001", "", 0},                // above: nothing said, the layer's message
      {countRule, "2.7", nullptr, 2},             // a fraction truncated toward zero
      {countRule, "-2.7", nullptr, -2},
      {countRule, "4294967296", "IDS_T_COUNT", 0},  // past its range and an int
      {countRule, "x", "IDS_T_COUNT", 0},
      {emptyRule, "", nullptr, 0},
      {emptyRule, "  ", nullptr, 0},
      {emptyRule, "-1", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CCmdNumberRule rule = c.rule();
    double v = -99.0;
    const CCmdNumberRule::Verdict verdict = rule.Judge(c.text, v);
    const std::string message = Str(rule.Message(verdict, "F"));
    if (!c.key) {
      EXPECT_EQ(verdict, CCmdNumberRule::TAKEN);
      EXPECT_EQ(v, c.value);
      EXPECT_EQ(message, "");
    } else if (!*c.key) {
      EXPECT_EQ(message, Str(rule.RefusalMessage("F")));
    } else {
      EXPECT_EQ(message, Str(CMsgDll::pfuncLoadStr(c.key, 0)));
      EXPECT_EQ(v, -99.0);
    }
    EXPECT_EQ(Str(rule.RefusalOf(c.text, "F")), message);
  }
}

// A verdict without a key of its own falls back by one rule: a text that is no number of
// any kind to notNumber, then every verdict to any, then the layer's one message.
TEST_F(NumberFieldsTest, AVerdictWithoutAKeyOfItsOwnFallsBackByOneRule) {
  using V = CCmdNumberRule::Verdict;
  const CCmdFieldMessages own{.any = "IDS_T_ANY", .notNumber = "IDS_T_CHAR", .empty = "IDS_T_EMPTY",
                              .badFormula = "IDS_T_FORMULA", .notWhole = "IDS_T_WHOLE", .below = "IDS_T_NEG",
                              .above = "IDS_T_HIGH", .tooBig = "IDS_T_BIG"};
  const CCmdFieldMessages noNumber{.any = "IDS_T_ANY", .notNumber = "IDS_T_CHAR"};
  const CCmdFieldMessages anyOnly{.any = "IDS_T_ANY"};
  struct Case {
    V verdict;
    const char* own;
    const char* noNumber;  // notNumber and any given
    const char* anyOnly;
  } cases[] = {
      {V::EMPTY, "IDS_T_EMPTY", "IDS_T_CHAR", "IDS_T_ANY"},
      {V::NOT_NUMBER, "IDS_T_CHAR", "IDS_T_CHAR", "IDS_T_ANY"},
      {V::BAD_FORMULA, "IDS_T_FORMULA", "IDS_T_CHAR", "IDS_T_ANY"},
      {V::NOT_WHOLE, "IDS_T_WHOLE", "IDS_T_CHAR", "IDS_T_ANY"},
      {V::BELOW, "IDS_T_NEG", "IDS_T_ANY", "IDS_T_ANY"},
      {V::ABOVE, "IDS_T_HIGH", "IDS_T_ANY", "IDS_T_ANY"},
      {V::TOO_BIG, "IDS_T_BIG", "IDS_T_CHAR", "IDS_T_ANY"},
  };
  const CCmdNumberRule plain = CCmdNumberRule::Whole(DB_CRange::Closed(1, 100));
  auto with = [&](const CCmdFieldMessages& m) {
    CCmdNumberRule r = plain;
    return r.Says({.messages = m});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    EXPECT_EQ(Str(with(own).Message(c.verdict, "F")), Str(CMsgDll::pfuncLoadStr(c.own, 0)));
    EXPECT_EQ(Str(with(noNumber).Message(c.verdict, "F")), Str(CMsgDll::pfuncLoadStr(c.noNumber, 0)));
    EXPECT_EQ(Str(with(anyOnly).Message(c.verdict, "F")), Str(CMsgDll::pfuncLoadStr(c.anyOnly, 0)));
    EXPECT_EQ(Str(plain.Message(c.verdict, "F")), Str(plain.RefusalMessage("F"))) << "nothing said";
  }
  EXPECT_EQ(Str(with(own).Message(V::TAKEN, "F")), "");
}

// The check as the user types sorts each text into acceptable, intermediate (passed, left
// to the commit) and invalid: by its own range where it has one, else by the commit's rule.
TEST_F(NumberFieldsTest, ATypingCheckTellsAcceptableIntermediateAndInvalidTexts) {
  using S = CCmdNumberRule::TypingState;
  const CCmdNumberRule positive = CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Positive());
  auto with = [&](const CCmdFieldSays& says) {
    CCmdNumberRule r = positive;
    return r.Says(says);
  };
  const CCmdNumberRule asCommit = with({.typing = CCmdTypingCheck{}});
  const CCmdNumberRule ownRange = with({.typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(-1)}});
  const CCmdNumberRule outsideOnly = with(
      {.typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(-1), .intermediate = CCmdTypingCheck::ALL_BUT_OUTSIDE}});
  const CCmdNumberRule quiet = with({.policy = {.passesOverNoNumber = true}, .typing = CCmdTypingCheck{}});
  struct Case {
    const char* text;
    S asCommit, ownRange, outsideOnly, quiet;
  } cases[] = {
      {"", S::INTERMEDIATE, S::INTERMEDIATE, S::INTERMEDIATE, S::INTERMEDIATE},  // nothing typed yet
      {"2", S::ACCEPTABLE, S::ACCEPTABLE, S::ACCEPTABLE, S::ACCEPTABLE},
      {"0", S::INVALID, S::ACCEPTABLE, S::ACCEPTABLE, S::INVALID},
      {"-2", S::INVALID, S::INVALID, S::INVALID, S::INVALID},
      {"-", S::INVALID, S::INVALID, S::INTERMEDIATE, S::INTERMEDIATE},
      {"1e", S::INVALID, S::INVALID, S::INTERMEDIATE, S::INTERMEDIATE},
      {"1e400", S::INVALID, S::INVALID, S::INTERMEDIATE, S::INVALID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CCmdNumberRule::Verdict why = CCmdNumberRule::TAKEN;
    EXPECT_EQ(asCommit.JudgeTyping(c.text, why), c.asCommit);
    EXPECT_EQ(ownRange.JudgeTyping(c.text, why), c.ownRange);
    EXPECT_EQ(outsideOnly.JudgeTyping(c.text, why), c.outsideOnly);
    EXPECT_EQ(quiet.JudgeTyping(c.text, why), c.quiet);
  }
  // A field checked as typed says so; else it is checked on commit.
  EXPECT_EQ(asCommit.GetMoment(), CCmdNumberRule::ON_CHANGE);
  EXPECT_EQ(positive.GetMoment(), CCmdNumberRule::ON_COMMIT);
}

TEST_F(NumberFieldsTest, ARuleShowsInTheCurrentUnitsItsFormatAndItsRange) {
  const CCmdNumberRule tol = CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Positive(), "%g");
  const CCmdNumberRule coord = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Coordinate());
  struct Case {
    CCmdNumberRule rule;
    Units units;
    double value;
    const char* shown;
    const char* range;
    const char* unit;
  } cases[] = {
      {Length(), kKNm, 1.0, "1", "(0,)", "m"},
      {Length(), kNmm, 1.0, "1000", "(0,)", "mm"},
      {Length(), kNmm, 0.0123456789012, "12.3456789012", "(0,)", "mm"},  // no digit dropped
      {Length(), kNmm, 0.0125, "12.5", "(0,)", "mm"},
      {tol, kNmm, 1.23456789e-10, "1.23456789e-10", "(0,)", ""},
      {tol, kNmm, 1.5e-10, "1.5e-10", "(0,)", ""},
      {tol, kNmm, 1.2345678901234567e-10, "1.23456789012346e-10", "(0,)", ""},  // 15 digits
      {coord, kNmm, -0.0, "0", "[-1000000000,1000000000]", "mm"},
      {Count(), kNmm, 5, "5", "[1,100]", ""},
      {AnyInt(), kKNm, -3, "-3", "[-2147483648,2147483647]", ""},
      {AnyUInt(), kKNm, 7, "7", "[0,4294967295]", ""},
      {CCmdNumberRule::Real(UNIT_FORCE, kNone), kNmm, 2.5, "2500", "(,)", "N"},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    EXPECT_EQ(Str(c.rule.Show(c.value)), c.shown);
    EXPECT_EQ(Str(c.rule.RangeText()), c.range);
    EXPECT_EQ(Str(c.rule.UnitName()), c.unit);
    // The message names the field and says what it takes, range and unit included.
    const std::string msg = Str(c.rule.RefusalMessage("Mesh"));
    EXPECT_NE(msg.find("Mesh"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.range), std::string::npos) << msg;
  }
}

TEST_F(NumberFieldsTest, ARuleOfARecordFieldTakesTheDeclarationsUnitRangeAndKind) {
  const CCmdNumberRule dead = CCmdNumberRule::Of<T_BLTP_D>("dead", "%.3g");
  EXPECT_TRUE(dead.IsValid());
  EXPECT_EQ(dead.GetUnitKind(), T_BLTP_D::unit[0]);
  EXPECT_FALSE(dead.IsWhole());
  EXPECT_STREQ(dead.GetFormat(), "%.3g");
  const CCmdNumberRule lead = CCmdNumberRule::Of<T_BLTP_D>("lead");
  EXPECT_TRUE(lead.IsWhole());
  EXPECT_EQ(lead.GetStorage(), CCmdNumberRule::STORE_INT);
}

// ---- a page with bound edits, rows and a grid -------------------------------------------

enum { IDC_MESH = 101, IDC_MESH_LABEL, IDC_TOL, IDC_COUNT, IDC_COUNT_SPIN, IDC_OFF, IDC_GRID, IDC_OTHER };

struct Values {
  double mesh = 1.0;
  double tol = 1.2345678901234567e-10;  // more digits than a number shows
  int count = 5;
  double off = 2.0;
};

class Page : public CWnd, public CCmdNumberFields {
 public:
  Page() : CCmdNumberFields(this) {}
  Values v;
  CStatic label;
  CEdit mesh, tol, count, off, other;
  CSpinButtonCtrl spin;
  CPropList list;
  CGXGridWnd grid;
  CCmbBtnProp* xRow = nullptr;
  double x = 10.0;

  void Make() {
    ASSERT_TRUE(CreateEx(0, "#32770", "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 600), nullptr, 0));
    const DWORD edit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
    ASSERT_TRUE(label.Create("楼板细分尺寸：", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), this, IDC_MESH_LABEL));
    ASSERT_TRUE(mesh.Create(edit, CRect(90, 0, 180, 20), this, IDC_MESH));
    ASSERT_TRUE(tol.Create(edit, CRect(90, 30, 180, 50), this, IDC_TOL));
    ASSERT_TRUE(count.Create(edit, CRect(90, 60, 180, 80), this, IDC_COUNT));
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(180, 60, 190, 80), this, IDC_COUNT_SPIN));
    spin.SetBuddy(&count);
    spin.SetRange32(1, 100);
    spin.SetPos32(5);
    ASSERT_TRUE(off.Create(edit, CRect(90, 90, 180, 110), this, IDC_OFF));
    ASSERT_TRUE(other.Create(edit, CRect(90, 120, 180, 140), this, IDC_OTHER));
    ASSERT_TRUE(list.InitList(WS_CHILD | WS_VISIBLE, CRect(0, 150, 400, 350), this));
    ASSERT_TRUE(grid.Create("GXWND", "", WS_CHILD | WS_VISIBLE, CRect(0, 360, 400, 560), this, IDC_GRID));
    grid.Initialize();
    grid.SetRowCount(2);
    grid.SetColCount(1);

    BindEdit(IDC_MESH, v.mesh, Length(), IDC_MESH_LABEL);
    BindEdit(IDC_TOL, v.tol, CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Positive(), "%g"), "IDS_TEST_TOL");
    BindEdit(IDC_COUNT, v.count, Count(), CCmdFieldLabel::Text("Count"));
    BindEdit(IDC_OFF, v.off, Length(), CCmdFieldLabel::Text("Off"));
    ShowEdits();
    off.EnableWindow(FALSE);
    Fill();
    BindColumn(&grid, 1, Length(), CCmdFieldLabel::Text("Size"));
    for (ROWCOL r = 1; r <= 2; ++r) grid.SetValueRange(CGXRange(r, 1), (LPCTSTR)CellText(&grid, 1, cells[r - 1]));
  }
  void Fill() {
    UnbindRows();
    list.RemoveAll();
    list.AddGroupItem("General");
    xRow = list.AddItem("X [m]", PROP_COL_EDIT, Length().ToCurrent(x));
    BindRow(xRow, x, CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Coordinate()), CCmdFieldLabel::Text("X"));
    list.ExpandAll(TRUE);
  }
  LRESULT OnValue(WPARAM, LPARAM l) {
    double value = 0;
    if (ReadRow(reinterpret_cast<CCmbBtnProp*>(l), value)) x = value, Fill();
    return 0;
  }
  double cells[2] = {0.5, 0.123456789012345};
  // The other edit, bound by a test with what its dialog says of it.
  double thick = 0.2;
  void BindOther(const CCmdNumberRule& rule) {
    BindEdit(IDC_OTHER, thick, rule, CCmdFieldLabel::Text("Other"));
    ShowEdit(IDC_OTHER);
  }
  // What the edit stood for in its last change notice (PeekEdit), and whether the notice
  // came while the edits followed a unit switch.
  double peeked = -1.0;
  BOOL peekedFollowing = FALSE;
  void OnOtherChange() {
    if (!PeekEdit(IDC_OTHER, peeked)) peeked = -1.0;
    peekedFollowing = IsFollowingUnits();
    OnFieldChange(IDC_OTHER);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Page, CWnd)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGE_VALUE, &Page::OnValue)
  ON_EN_CHANGE(IDC_OTHER, &Page::OnOtherChange)
END_MESSAGE_MAP()

// A binding by a path that names no number field of its record (a text field, a path the
// record does not declare) is a fault of the code: the error log names the path and the
// record, and a build with assertions stops there, so that a test opening the window fails.
TEST_F(NumberFieldsTest, ABindingByAPathThatNamesNoNumberFieldFailsLoudly) {
  for (const char* path : {"name", "nothing", "dead.x"}) {
    const std::string said = std::string("no number field \"") + path + "\" in record BLTP";
    EXPECT_DEBUG_DEATH(CCmdNumberRule::Of<T_BLTP_D>(path), said) << path;
    T_BLTP_D rec;
    Page page;
    EXPECT_DEBUG_DEATH(page.BindEdit(IDC_OTHER, rec, path, CCmdFieldLabel::Text("Other")), said) << path;
  }
}

class BoundPage : public NumberFieldsTest {
 protected:
  void SetUp() override {
    NumberFieldsTest::SetUp();
    page = std::make_unique<Page>();
    page->Make();
    u.SetDialog(page.get());
    AfxClearMessageLog();
  }
  void TearDown() override {
    if (page && page->m_hWnd) page->DestroyWindow();
    page.reset();
    NumberFieldsTest::TearDown();
  }
  CNumberFieldInfo Field(const char* id) {
    for (const CNumberFieldInfo& f : UiNumberFields(page.get()))
      if (Str(f.id) == id) return f;
    ADD_FAILURE() << "no field " << id;
    return CNumberFieldInfo();
  }
  std::unique_ptr<Page> page;
  CUserDriver u;
};

TEST_F(BoundPage, UntouchedEditsKeepTheirValuesBitForBitAndRetypedOnesTakeTheTypedValue) {
  EXPECT_EQ(Str(Field("103").text), "1.23456789012346e-10");
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.tol, 1.2345678901234567e-10) << "shown rounded, kept whole";
  EXPECT_EQ(page->v.mesh, 1.0);
  // The shown text typed again stands for the value shown, every bit.
  ASSERT_TRUE(u.Type(IDC_TOL, "1.23456789012346e-10"));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.tol, 1.2345678901234567e-10) << "typed as shown, kept whole";
  // Another text is a change: the typed value is stored.
  ASSERT_TRUE(u.Type(IDC_TOL, "1.23457e-10"));
  EXPECT_TRUE(page->IsEditChanged(IDC_TOL));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.tol, 1.23457e-10);
  // Text the code writes is never the user's.
  page->tol.SetWindowText("5");
  EXPECT_FALSE(page->IsEditChanged(IDC_TOL));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.tol, 1.23457e-10);
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

// A unit switch shows a typed quantity in the new units: the edit stays the user's through
// its change notice (the dialog following it reads the typed quantity, not the bound one),
// the quantity goes through any number of switches whole, and a text typed anew replaces it.
TEST_F(BoundPage, ATypedQuantityStaysTheUsersAndWholeThroughUnitSwitches) {
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive(), "%g"));
  SetUnits(kKNm);
  ASSERT_TRUE(u.Type(IDC_OTHER, "0.12345678901234567"));
  const double typed = 0.12345678901234567;
  for (const char* text : {"123.456789012346", "0.12345678901234567", "123.456789012346", "0.12345678901234567"}) {
    const CUnitCtrl before = *doc->GetUnitCtrl();
    SetUnits(before.GetUnitName(UNIT_LENGTH) == "m" ? kNmm : kKNm);
    page->peeked = -1.0;
    page->FollowUnits(before);
    CString shown;
    page->other.GetWindowText(shown);
    EXPECT_EQ(Str(shown), text);
    EXPECT_TRUE(page->IsEditChanged(IDC_OTHER));
    EXPECT_EQ(page->peeked, typed) << "the change notice reads the typed quantity";
    EXPECT_TRUE(page->peekedFollowing);
    EXPECT_FALSE(page->IsFollowingUnits());
  }
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->thick, typed) << "every digit";
  EXPECT_EQ(page->v.mesh, 1.0) << "an edit left alone keeps its value";
  ASSERT_TRUE(u.Type(IDC_OTHER, "0.5"));
  EXPECT_FALSE(page->peekedFollowing);
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->thick, 0.5);
}

// A switch and back leaves a typed number exactly as typed in an edit, a property row and a
// grid cell bound on its own, at the ends of a double too: a quantity the other unit cannot
// show as a double shows as the nearest one while the field reads the typed quantity;
// reading it judges that quantity (1e308 m lies outside a range of lengths up to 1e300).
TEST_F(BoundPage, ATypedNumberComesBackExactlyAfterASwitchAndBackInEveryKindOfField) {
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, kNone));
  page->BindCell(&page->grid, 2, 1, CCmdNumberRule::Real(UNIT_LENGTH, kNone), CCmdFieldLabel::Text("Cell"));
  page->BindRow(page->xRow, page->x, CCmdNumberRule::Real(UNIT_LENGTH, kNone), CCmdFieldLabel::Text("X"));
  struct Case {
    const char* typed;  // in m
    const char* shown;  // in mm
    double value;
  } cases[] = {
      {"1e308", "1.79769313486232e+308", 1e308},
      {"-2.50", "-2500", -2.5},
      {"0.12345678901234567", "123.456789012346", 0.12345678901234567},
      {"1e-320", "9.99988867182683e-318", 1e-320},  // a subnormal: the digits it holds
  };
  struct Field {
    const char* what;
    std::function<void(const char*)> type;
    std::function<std::string()> text;
    std::function<BOOL(double&)> read;
  } fields[] = {
      {"edit", [&](const char* t) { ASSERT_TRUE(u.Type(IDC_OTHER, t)); },
       [&] {
         CString t;
         page->other.GetWindowText(t);
         return Str(t);
       },
       [&](double& v) {
         if (!page->ReadEdit(IDC_OTHER)) return FALSE;
         v = page->thick;
         return TRUE;
       }},
      {"row", [&](const char* t) { page->xRow->Restore(page->xRow->GetValue(), page->xRow->GetSelected(), TRUE, t); },
       [&] { return Str(page->xRow->GetTypedText()); }, [&](double& v) { return page->ReadRow(page->xRow, v); }},
      {"cell", [&](const char* t) { ASSERT_TRUE(u.EditCell(&page->grid, 2, 1, t)); },
       [&] { return Str(page->grid.GetValueRowCol(2, 1)); },
       [&](double& v) { return page->ReadCell(&page->grid, 2, 1, v); }},
  };
  for (const Field& f : fields)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.what) + " " + c.typed);
      SetUnits(kKNm);
      f.type(c.typed);
      const CUnitCtrl m = *doc->GetUnitCtrl();
      SetUnits(kNmm);
      page->FollowUnits(m);
      CString cellText;
      if (page->FollowCell(&page->grid, 2, 1, m, cellText)) {  // the grid writes its cells
        page->grid.SetValueRange(CGXRange(2, 1), (LPCTSTR)cellText);
        page->grid.SetCellEdited(2, 1, TRUE);
      }
      EXPECT_EQ(f.text(), c.shown);
      double v = 0.0;
      ASSERT_TRUE(f.read(v));
      EXPECT_EQ(v, c.value);
      const CUnitCtrl mm = *doc->GetUnitCtrl();
      SetUnits(kKNm);
      page->FollowUnits(mm);
      if (page->FollowCell(&page->grid, 2, 1, mm, cellText)) {
        page->grid.SetValueRange(CGXRange(2, 1), (LPCTSTR)cellText);
        page->grid.SetCellEdited(2, 1, TRUE);
      }
      EXPECT_EQ(f.text(), c.typed) << "back as typed";
    }
  // The kept quantity is judged by the field's range.
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Closed(0, 1e300)));
  SetUnits(kKNm);
  ASSERT_TRUE(u.Type(IDC_OTHER, "1e308"));
  const CUnitCtrl m = *doc->GetUnitCtrl();
  SetUnits(kNmm);
  page->FollowUnits(m);
  AfxClearMessageLog();
  EXPECT_FALSE(page->ReadEdit(IDC_OTHER));
  EXPECT_EQ(AfxGetMessageCount(), 1);
}

TEST_F(BoundPage, EditsShowAndReadInTheCurrentUnits) {
  SetUnits(kNmm);
  page->ShowEdits();
  EXPECT_EQ(Str(Field("101").text), "1000");
  EXPECT_EQ(Str(Field("101").unitName), "mm");
  ASSERT_TRUE(u.Type(IDC_MESH, "500"));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.mesh, 0.5);
}

TEST_F(BoundPage, ARefusedTextShowsOneMessageNamingTheFieldTakesTheFocusAndWritesNothing) {
  struct Case {
    int id;
    const char* text;
    const char* label;
  } cases[] = {
      {IDC_MESH, "abc", "楼板细分尺寸"}, {IDC_MESH, "", "楼板细分尺寸"},  {IDC_MESH, "1e400", "楼板细分尺寸"},
      {IDC_MESH, "nan", "楼板细分尺寸"}, {IDC_MESH, "-0.5", "楼板细分尺寸"}, {IDC_COUNT, "101", "Count"},
      {IDC_COUNT, "2.5", "Count"},
  };
  for (const Case& c : cases) {
    page->ShowEdits();
    AfxClearMessageLog();
    // A valid change elsewhere is not written either.
    ASSERT_TRUE(u.Type(IDC_TOL, "0.5"));
    ASSERT_TRUE(u.Type(c.id, c.text));
    EXPECT_FALSE(page->ReadEdits()) << c.text;
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.text;
    char id[8];
    std::snprintf(id, sizeof id, "%d", c.id);
    const CNumberFieldInfo f = Field(id);
    EXPECT_EQ(LastMessage(), Str(f.refusal));
    EXPECT_EQ(Str(f.label), c.label);
    EXPECT_TRUE(UiNumberFieldHasFocus(f)) << c.text;
    EXPECT_EQ(page->v.tol, 1.2345678901234567e-10) << c.text;
    EXPECT_EQ(page->v.mesh, 1.0);
    EXPECT_EQ(page->v.count, 5);
  }
}

// A refusal the dialog finds itself (a rule between two fields, a write its table
// refuses) is told as a field's own: the message, the focus on the control it names (bound
// or not) with its text selected, nothing written; without a control, the message only.
TEST_F(BoundPage, ARefusalTheDialogFindsItselfIsToldAndTakesTheUserBackToItsControl) {
  struct Case {
    int id;      // 0: no control
    int focus;   // the control that has the focus after it
  } cases[] = {{IDC_OTHER, IDC_OTHER}, {IDC_MESH, IDC_MESH}, {0, IDC_TOL}};
  for (const Case& c : cases) {
    ASSERT_TRUE(u.Type(IDC_OTHER, "12.5"));
    page->tol.SetFocus();
    page->tol.SetSel(0, 0);
    AfxClearMessageLog();
    EXPECT_FALSE(page->RefuseField(c.id, "rule between two fields")) << c.id;
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.id;
    EXPECT_EQ(LastMessage(), "rule between two fields");
    CWnd* focus = CWnd::GetFocus();
    ASSERT_TRUE(focus) << c.id;
    EXPECT_EQ(focus->GetDlgCtrlID(), c.focus) << c.id;
    if (!c.id) continue;
    CString text;
    focus->GetWindowText(text);
    int from = -1, to = -1;
    static_cast<CEdit*>(focus)->GetSel(from, to);
    EXPECT_EQ(from, 0) << c.id;
    EXPECT_EQ(to, text.GetLength()) << c.id;
    EXPECT_EQ(page->v.mesh, 1.0);
  }
}

TEST_F(BoundPage, ADisabledEditIsNotReadAndASpinStepCountsAsTyped) {
  page->off.SetWindowText("abc");
  page->off.SetModify(TRUE);
  ASSERT_TRUE(page->ReadEdits()) << "the disabled edit is left alone";
  EXPECT_EQ(page->v.off, 2.0);
  ASSERT_TRUE(u.Spin(&page->spin, 1));
  EXPECT_TRUE(page->IsEditChanged(IDC_COUNT));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->v.count, 6);
}

// A field its dialog checks as the user types: a thickness reset to 0 below its typing
// tolerance, then refused on OK while it is not above 0; a count emptied when out of range.
TEST_F(BoundPage, AFieldCheckedAsTheUserTypesIsToldThenAndItsTextEmptiedOrReset) {
  CCmdFieldSays thick{.messages = {.any = "IDS_T_POSITIVE"},
                      .policy = {.refusal = CCmdFieldPolicy::RESET, .resetTo = 0.0},
                      .typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(-1e-6)}};
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).Says(thick));
  const std::string positive = Str(CMsgDll::pfuncLoadStr("IDS_T_POSITIVE", 0));
  ASSERT_TRUE(u.Type(IDC_OTHER, "0"));
  EXPECT_EQ(AfxGetMessageCount(), 0) << "0 passes while typing";
  EXPECT_FALSE(page->ReadEdits());
  EXPECT_EQ(LastMessage(), positive) << "and is refused on OK";
  AfxClearMessageLog();
  ASSERT_TRUE(u.Type(IDC_OTHER, "-0.5"));
  EXPECT_EQ(AfxGetMessageCount(), 1);
  EXPECT_EQ(LastMessage(), positive);
  EXPECT_EQ(Str(Field("108").text), "0") << "reset as it is typed";
  EXPECT_FALSE(page->ReadEdits()) << "the reset text is what OK reads";
  EXPECT_EQ(page->thick, 0.2);
  ASSERT_TRUE(u.Type(IDC_OTHER, "0.3"));
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->thick, 0.3);

  CCmdFieldSays count{.messages = {.any = "IDS_T_RANGE"},
                      .policy = {.refusal = CCmdFieldPolicy::EMPTY},
                      .typing = CCmdTypingCheck{}};
  page->BindOther(CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Closed(1, 100)).Says(count));
  AfxClearMessageLog();
  ASSERT_TRUE(u.Type(IDC_OTHER, "500"));
  EXPECT_EQ(LastMessage(), Str(CMsgDll::pfuncLoadStr("IDS_T_RANGE", 0)));
  EXPECT_EQ(Str(Field("108").text), "");
  EXPECT_EQ(AfxGetMessageCount(), 1) << "emptying it is no typing";
  page->ShowEdit(IDC_OTHER);
  EXPECT_EQ(AfxGetMessageCount(), 1) << "nor is a text the dialog shows";
}

// A field whose dialog resets a number out of range and keeps a text that is no number,
// and checks as the user types only the range: a sign alone is no refusal yet.
TEST_F(BoundPage, ANumberOutOfRangeIsResetWhileATextThatIsNoNumberIsKept) {
  CCmdFieldSays thick{.messages = {.notNumber = "IDS_T_NOT_NUMBER", .below = "IDS_T_POSITIVE"},
                      .policy = {.refusalOutside = CCmdFieldPolicy::RESET, .resetTo = 0.0},
                      .typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(-1e-6),
                                                .intermediate = CCmdTypingCheck::ALL_BUT_OUTSIDE}};
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).Says(thick));
  struct Case {
    const char* typed;
    int typingMessages;   // told as it is typed
    const char* commit;   // the message on commit
    const char* shownAfter;
  } cases[] = {
      {"-", 0, "IDS_T_NOT_NUMBER", "-"},
      {"1e", 0, "IDS_T_NOT_NUMBER", "1e"},
      {"abc", 0, "IDS_T_NOT_NUMBER", "abc"},
      {"-0.5", 1, "IDS_T_POSITIVE", "0"},
      {"0", 0, "IDS_T_POSITIVE", "0"},
  };
  for (const Case& c : cases) {
    AfxClearMessageLog();
    ASSERT_TRUE(u.Type(IDC_OTHER, c.typed));
    EXPECT_EQ(AfxGetMessageCount(), c.typingMessages) << c.typed;
    EXPECT_FALSE(page->ReadEdits()) << c.typed;
    EXPECT_EQ(LastMessage(), Str(CMsgDll::pfuncLoadStr(c.commit, 0))) << c.typed;
    EXPECT_EQ(Str(Field("108").text), c.shownAfter) << c.typed;
    EXPECT_EQ(page->thick, 0.2) << c.typed;
  }
}

// A count its dialog checks against a wider range as it is typed, emptied there, and on
// commit says another word and resets it; a key that is a format takes the field's number;
// the set tells the refusal the user reads first.
TEST_F(BoundPage, ATypedRefusalActsOnItsOwnAndAKeyTakesTheFieldsNumber) {
  const CCmdFieldSays says{.messages = {.notNumber = "IDS_T_ONE", .below = "IDS_T_ONE", .number = 1000},
                           .policy = {.refusal = CCmdFieldPolicy::RESET, .resetTo = 1.0},
                           .typing = CCmdTypingCheck{.range = DB_CRange::Closed(0, 1000),
                                                     .key = "IDS_T_RANGE_d",
                                                     .act = CCmdFieldPolicy::EMPTY}};
  page->BindOther(CCmdNumberRule::Whole(DB_CRange::Closed(1, 1000)).Says(says));
  const std::string one = Str(CMsgDll::pfuncLoadStr("IDS_T_ONE", 0));
  CString formatted;
  formatted.Format(CMsgDll::pfuncLoadStr("IDS_T_RANGE_d", 0), 1000);
  const std::string range = Str(formatted);
  ASSERT_NE(range.find("1000"), std::string::npos);
  struct Case {
    const char* text;
    std::string typed;   // the message as it is typed ("" none)
    std::string first;   // what the set says the user reads first
    const char* after;   // the text once typed and committed
  } cases[] = {
      {"1001", range, range, "1"},
      {"abc", range, range, "1"},
      {"0", "", one, "1"},
      {"", "", one, "1"},
      {"7", "", "", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    page->thick = 5.0;
    page->ShowEdit(IDC_OTHER);
    AfxClearMessageLog();
    ASSERT_TRUE(u.Type(IDC_OTHER, c.text));
    EXPECT_EQ(AfxGetMessageCount(), c.typed.empty() ? 0 : 1);
    if (!c.typed.empty()) {
      EXPECT_EQ(LastMessage(), c.typed);
      EXPECT_EQ(Str(Field("108").text), "") << "emptied as it is typed";
    }
    const CNumberFieldInfo f = Field("108");
    EXPECT_EQ(Str(f.pSet->GetNumberFieldRefusal(f.index, c.text)), c.first);
    const BOOL read = page->ReadEdits();
    EXPECT_EQ(read, std::string(c.after) == "7");
    if (!read) {
      EXPECT_EQ(LastMessage(), one) << "reset on commit";
    }
    EXPECT_EQ(Str(Field("108").text), c.after);
  }
  EXPECT_EQ(page->thick, 7.0);
}

TEST_F(BoundPage, ADisabledEditItsDialogStoresIsReadOnCommit) {
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).Says({.policy = {.readDisabled = true}}));
  ASSERT_TRUE(u.Type(IDC_OTHER, "0.7"));
  page->other.EnableWindow(FALSE);
  ASSERT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->thick, 0.7);
}

// A field whose dialog passes over a text it cannot read: a text that is no number keeps the
// value without a word and the other fields are read; a number it cannot take is refused
// with its one message like any field's, nothing read.
TEST_F(BoundPage, AFieldItsDialogPassesOverKeepsItsValueForATextThatIsNoNumberAndRefusesANumberItCannotTake) {
  page->BindOther(
      CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).Says({.policy = {.passesOverNoNumber = true}}));
  const std::string one = Str(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).RefusalMessage("Other"));
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"abc", false}, {"", false},    {"   ", false},  {"nan", false}, {"2.5m", false},
               {"-1", true},   {"0", true},    {"1e400", true}, {"1e-400", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    page->thick = 0.2;
    page->ShowEdit(IDC_OTHER);
    ASSERT_TRUE(u.Type(IDC_MESH, "2"));
    page->v.mesh = 1.0;
    ASSERT_TRUE(u.Type(IDC_OTHER, c.text));
    AfxClearMessageLog();
    const CNumberFieldInfo f = Field(std::to_string(IDC_OTHER).c_str());
    EXPECT_EQ(Str(f.refusal), "") << "a text that is no number is no refusal";
    EXPECT_EQ(Str(f.pSet->GetNumberFieldRefusal(f.index, c.text)), c.refused ? one : "") << "what the sweep finds";
    EXPECT_EQ(page->ReadEdits(), !c.refused);
    EXPECT_EQ(page->thick, 0.2) << "the value as it was";
    CString shown;
    page->other.GetWindowText(shown);
    EXPECT_EQ(Str(shown), c.text) << "the text as typed";
    if (c.refused) {
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(LastMessage(), one);
      EXPECT_TRUE(UiNumberFieldHasFocus(Field(std::to_string(IDC_OTHER).c_str())));
      EXPECT_EQ(page->v.mesh, 1.0) << "nothing read";
    } else {
      EXPECT_EQ(AfxGetMessageCount(), 0);
      EXPECT_EQ(page->v.mesh, 2.0) << "the other fields read";
    }
  }
  ASSERT_TRUE(u.Type(IDC_OTHER, "0.4"));
  EXPECT_TRUE(page->ReadEdits());
  EXPECT_EQ(page->thick, 0.4);
}

// A value the user did not type (kept as stored when a model saved before its field's range
// was declared was opened) that lies outside the range: a stored record's passes where the
// field is read, every bit, so that another field can be edited; a new record's is refused
// as a typed one would be, until the user types one in range. One inside keeps every bit.
TEST_F(BoundPage, AnUntouchedValueOutsideItsRangePassesForAStoredRecordAndIsAskedForANewOne) {
  struct Case {
    const char* what;
    CCmdFieldSays says;
    double stored;
    bool refusedAsNew;  // refused when the values go to a new record
  } cases[] = {
      {"inside", {}, 0.1 + 0.2, false},
      {"below", {}, -0.25, true},
      {"at the open bound", {}, 0.0, true},
      {"its own message", {.messages = {.below = "IDS_T_POSITIVE"}}, -1.0, true},
      {"passed over when no number", {.policy = {.passesOverNoNumber = true}}, -1.0, true},
  };
  for (const Case& c : cases) {
    for (const BOOL stored : {TRUE, FALSE}) {
      SCOPED_TRACE(std::string(c.what) + (stored ? ", a stored record" : ", a new record"));
      page->thick = c.stored;
      const CCmdNumberRule rule = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()).Says(c.says);
      page->BindOther(rule);
      page->SetStoredValues(stored);
      const bool refused = !stored && c.refusedAsNew;
      AfxClearMessageLog();
      EXPECT_EQ(page->ReadEdits(), !refused);
      EXPECT_EQ(std::memcmp(&page->thick, &c.stored, sizeof c.stored), 0) << "the value as stored";
      if (!refused) {
        EXPECT_EQ(AfxGetMessageCount(), 0);
        continue;
      }
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(LastMessage(), Str(rule.Message(CCmdNumberRule::BELOW, "Other")));
      EXPECT_TRUE(UiNumberFieldHasFocus(Field(std::to_string(IDC_OTHER).c_str())));
      EXPECT_FALSE(page->ReadEdit(IDC_OTHER)) << "a button of its own asks too";
      ASSERT_TRUE(u.Type(IDC_OTHER, "0.75"));
      EXPECT_TRUE(page->ReadEdits());
      EXPECT_EQ(page->thick, 0.75);
    }
  }
  // The value changed by the user keeps the rule, stored record or not.
  page->BindOther(CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::Positive()));
  page->SetStoredValues(TRUE);
  ASSERT_TRUE(u.Type(IDC_OTHER, "-0.25"));
  AfxClearMessageLog();
  EXPECT_FALSE(page->ReadEdits());
  EXPECT_EQ(AfxGetMessageCount(), 1);
  // A row and a cell left alone: as the edits, passed for a stored record, asked for a new one.
  page->x = 2e9;
  page->Fill();
  double v = 0;
  EXPECT_TRUE(page->ReadRow(page->xRow, v));
  EXPECT_EQ(v, 2e9);
  double cell = -3.0;
  EXPECT_TRUE(page->ReadCell(&page->grid, 1, 1, cell));
  EXPECT_EQ(cell, -3.0);
  page->SetStoredValues(FALSE);
  AfxClearMessageLog();
  EXPECT_FALSE(page->ReadRow(page->xRow, v));
  EXPECT_EQ(LastMessage(), Str(Field("#0").refusal));
  ASSERT_TRUE(page->list.UserCommitText(page->xRow, "12"));
  EXPECT_EQ(page->x, 12.0);
  EXPECT_FALSE(page->ReadCell(&page->grid, 1, 1, cell));
  EXPECT_EQ(cell, -3.0);
  EXPECT_EQ(LastMessage(), Str(Field("107:1:1").refusal));
  cell = page->cells[0];
  EXPECT_TRUE(page->ReadCell(&page->grid, 1, 1, cell));
  EXPECT_EQ(cell, 0.5);
}

TEST_F(BoundPage, ARowReadsWhatWasTypedAndARefusedRowShowsItsValueAgainAndStaysCurrent) {
  SetUnits(kNmm);
  page->Fill();
  EXPECT_EQ(Str(page->xRow->FormatProperty()), "10000");
  ASSERT_TRUE(page->list.UserCommitText(page->xRow, "11500"));
  EXPECT_EQ(page->x, 11.5) << "millimetres in, metres stored";
  for (const char* bad : {"abc", "", "1e400", "nan", "1000000001"}) {
    AfxClearMessageLog();
    ASSERT_TRUE(page->list.UserCommitText(page->xRow, bad));
    EXPECT_EQ(page->x, 11.5) << bad;
    EXPECT_EQ(AfxGetMessageCount(), 1) << bad;
    const CNumberFieldInfo f = Field("#0");
    EXPECT_EQ(LastMessage(), Str(f.refusal));
    EXPECT_TRUE(UiNumberFieldHasFocus(f));
    EXPECT_EQ(Str(page->xRow->FormatProperty()), "11500") << "the stored value again";
    EXPECT_FALSE(page->xRow->IsEdited());
  }
  // A row the user did not change reads as its stored value.
  double v = 0;
  ASSERT_TRUE(page->ReadRow(page->xRow, v));
  EXPECT_EQ(v, 11.5);
}

TEST_F(BoundPage, AGridCellKeepsItsValueUntilTheUserEditsIt) {
  SetUnits(kNmm);
  page->grid.SetValueRange(CGXRange(2, 1), (LPCTSTR)page->CellText(&page->grid, 1, page->cells[1]));
  EXPECT_EQ(Str(page->grid.GetValueRowCol(2, 1)), "123.456789012345");
  double v = page->cells[1];
  ASSERT_TRUE(page->ReadCell(&page->grid, 2, 1, v));
  EXPECT_EQ(v, 0.123456789012345);
  // Typed again as shown: the value shown, every bit (not the millimetres read back).
  ASSERT_TRUE(u.EditCell(&page->grid, 2, 1, "123.456789012345"));
  ASSERT_TRUE(page->ReadCell(&page->grid, 2, 1, v));
  EXPECT_EQ(v, 0.123456789012345);
  ASSERT_TRUE(u.EditCell(&page->grid, 2, 1, "123.456789"));
  EXPECT_TRUE(page->grid.IsCellEdited(2, 1));
  ASSERT_TRUE(page->ReadCell(&page->grid, 2, 1, v));
  EXPECT_EQ(v, 0.123456789);
  ASSERT_TRUE(u.EditCell(&page->grid, 1, 1, "0"));
  page->grid.SetCurrentCell(2, 1);
  double w = 0.5;
  EXPECT_FALSE(page->ReadCell(&page->grid, 1, 1, w));
  EXPECT_EQ(w, 0.5);
  EXPECT_EQ(LastMessage(), Str(Field("107:1:1").refusal));
  EXPECT_TRUE(UiNumberFieldHasFocus(Field("107:1:1")));
}

TEST_F(BoundPage, TheSetListsTheFieldsTheUserCanReachWithTheirRangesAndTexts) {
  SetUnits(kNmm);
  page->ShowEdits();
  page->Fill();
  page->off.EnableWindow(TRUE);
  std::vector<std::string> lines;
  for (const CNumberFieldInfo& f : UiNumberFields(page.get()))
    lines.push_back(Str(f.id) + " " + Str(f.label) + " " + Str(f.rangeText) + " " + Str(f.unitName) + " " + Str(f.text));
  const std::vector<std::string> expected = {
      "101 楼板细分尺寸 (0,) mm 1000",
      "103 " + std::string(CMsgDll::pfuncLoadStr("IDS_TEST_TOL", 0)) + " (0,)  1.23456789012346e-10",
      "104 Count [1,100]  5",
      "106 Off (0,) mm 2000",
      "#0 X [-1000000000,1000000000] mm 10000",
      "107:1:1 Size (0,) mm 0.5",
      "107:2:1 Size (0,) mm 0.123456789012345",
  };
  EXPECT_EQ(lines, expected);
  // A hidden grid, a disabled edit and a collapsed row are out of reach.
  page->grid.ShowWindow(SW_HIDE);
  page->off.EnableWindow(FALSE);
  page->list.ExpandAll(FALSE);
  EXPECT_EQ(UiNumberFields(page.get()).size(), 3u);
}

// A sheet whose rows hold different values binds its cells one by one: a cell's own
// binding answers for it (rule, label, listing) in place of its column's, and goes with
// UnbindCells; an edit bound again takes its new rule.
TEST_F(BoundPage, ACellBoundOnItsOwnAndAnEditBoundAgainAnswerWithTheirNewRule) {
  Page& p = *page;
  p.BindCell(&p.grid, 2, 1, CCmdNumberRule::Real(UNIT_NONE, DB_CRange::Closed(0, 1), "%g"), CCmdFieldLabel::Text("Ratio"));
  p.grid.SetValueRange(CGXRange(2, 1), (LPCTSTR)p.CellText(&p.grid, 2, 1, 0.25));
  std::vector<std::string> cells;
  for (const CNumberFieldInfo& f : UiNumberFields(page.get()))
    if (f.kind == CNumberFieldInfo::GRID_CELL) cells.push_back(Str(f.id) + " " + Str(f.label) + " " + Str(f.rangeText));
  EXPECT_EQ(cells, (std::vector<std::string>{"107:1:1 Size (0,)", "107:2:1 Ratio [0,1]"}));
  ASSERT_TRUE(u.EditCell(&p.grid, 2, 1, "2"));
  double v = 0.25;
  EXPECT_FALSE(p.ReadCell(&p.grid, 2, 1, v));
  EXPECT_EQ(v, 0.25);
  EXPECT_EQ(LastMessage(), Str(Field("107:2:1").refusal));
  ASSERT_TRUE(u.EditCell(&p.grid, 2, 1, "0.5"));
  EXPECT_TRUE(p.ReadCell(&p.grid, 2, 1, v));
  EXPECT_EQ(v, 0.5);
  p.UnbindCells(&p.grid);
  EXPECT_FALSE(p.ReadCell(&p.grid, 1, 1, v)) << "no binding left";
  for (const CNumberFieldInfo& f : UiNumberFields(page.get())) EXPECT_NE(f.kind, CNumberFieldInfo::GRID_CELL);

  // The mesh bound again: one field, read by its new rule.
  p.BindEdit(IDC_MESH, p.v.mesh, CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange::SizeOrZero()), IDC_MESH_LABEL);
  EXPECT_EQ(Str(Field("101").rangeText), "[0,1000000]");
  ASSERT_TRUE(u.Type(IDC_MESH, "0"));
  EXPECT_TRUE(p.ReadEdits());
  EXPECT_EQ(p.v.mesh, 0.0);
  int meshes = 0;
  for (const CNumberFieldInfo& f : UiNumberFields(page.get())) meshes += Str(f.id) == "101";
  EXPECT_EQ(meshes, 1);
}

// ---- record grids: the beam load types --------------------------------------------------

TEST_F(NumberFieldsTest, ARecordGridKeepsUntouchedNumbersAndStoresRetypedOnes) {
  CClassBltp bltp;
  bltp.ConnectToDB(doc->GetModelDB());
  T_BLTP_D r;
  r.name = "W";
  r.dead = 12.345;
  r.live = 0.1 + 0.2;  // 0.30000000000000004: no "%.15g" text reads back as it
  ASSERT_TRUE(bltp.TR_Add(r));
  auto stored = [&] {
    CUIntArray keys;
    CArray<T_BLTP_D> recs;
    bltp.GetList(keys, recs);
    return recs.IsEmpty() ? T_BLTP_D() : recs[0];
  };
  AfxQueueDialogScript([&](CDialog& d) {
    CUserDriver du(&d);
    using G = CCmdBeamLoadTypeGrid;
    G& g = static_cast<CCmdBeamLoadTypeDlg&>(d).GetGrid();
    CWnd* grid = du.FindControl(IDC_BLTP_GRID);
    const ROWCOL dl = g.GetColumnNoFor(G::COL_DL), ll = g.GetColumnNoFor(G::COL_LL);
    EXPECT_EQ(Str(g.GetValueRowCol(1, dl)), "12.345") << "no digit dropped";
    ASSERT_TRUE(du.EditCell(grid, 1, g.GetColumnNoFor(G::COL_DESC), "brick"));
    EXPECT_EQ(stored().dead, 12.345);
    EXPECT_EQ(stored().live, 0.1 + 0.2);
    // The shown text retyped: the stored value, every bit.
    ASSERT_TRUE(du.EditCell(grid, 1, ll, Str(g.GetValueRowCol(1, ll)).c_str()));
    EXPECT_EQ(stored().live, 0.1 + 0.2);
    // Other digits typed: the typed value.
    ASSERT_TRUE(du.EditCell(grid, 1, dl, "12.3"));
    EXPECT_EQ(stored().dead, 12.3);
    EXPECT_EQ(stored().live, 0.1 + 0.2);
    // A refused text: one message, the column's refusal (what its grid says of the text);
    // the cell stays current.
    for (const char* bad : {"abc", "1e400", "nan"}) {
      AfxClearMessageLog();
      du.EditCell(grid, 1, ll, bad);
      EXPECT_EQ(AfxGetMessageCount(), 1) << bad;
      EXPECT_EQ(LastMessage(), Str(g.GetColumnRule(G::COL_LL).RefusalOf(bad, g.GetColTitle(G::COL_LL))));
      EXPECT_TRUE(g.IsCurrentCell(1, ll));
      g.CancelEditing();
    }
    EXPECT_EQ(stored().live, 0.1 + 0.2);
    // The grid lists its editable number cells.
    std::vector<std::string> ids;
    for (const CNumberFieldInfo& f : UiNumberFields(&d)) ids.push_back(Str(f.id));
    char dlId[32], llId[32];
    std::snprintf(dlId, sizeof dlId, "%d:1:%u", IDC_BLTP_GRID, (unsigned)dl);
    std::snprintf(llId, sizeof llId, "%d:1:%u", IDC_BLTP_GRID, (unsigned)ll);
    EXPECT_EQ(ids, (std::vector<std::string>{dlId, llId}));
    du.Click(IDC_BLTP_CLOSE);
  });
  CCmdBeamLoadTypeDlg dlg(nullptr);
  dlg.DoModal();
  bltp.Disconnect();
}

}  // namespace
