// The fiber material editor and list through their templates and real transactions: the
// panels and pictures of the nine models, the trilinear input forms and their conversions as
// the user sees them, what OK and Apply store, and how the list follows the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CComboBox.h"
#include "afx/CWnd.h"
#include "afx/CEdit.h"
#include "afx/CListCtrl.h"
#include "afx/CStatic.h"
#include "afx/CUserDriver.h"
#include "analysis/CCMFiberMatPropItemDlg.h"
#include "analysis/CCMFiberMatPropListDlg.h"
#include "db/FiberTrilinear.h"
#include "db/CClassFimp.h"
#include "db/CClassNllp.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "ui/INumberFieldSet.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/GMsg.h"
#include "tests/common/FieldRefusal.h"
#include "tests/common/HostDocFixture.h"

namespace {

using Actions = std::function<void(CDialog&, CUserDriver&)>;

class FiberMatPropTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    fimp = Table<CClassFimp>();
  }
  // The editor through the factory: a key the table holds opens it in modify mode.
  INT_PTR RunEditor(const Actions& actions, UINT key = 0) {
    const INT_PTR r = RunModal("CCMFiberMatPropItemDlg", actions, key);
    EXPECT_EQ(0, AfxGetQueuedScriptCount()) << "the dialog took its script";
    AfxClearScriptQueue();
    return r;
  }
  // A material of that model: the parameters given, else its block's defaults.
  UINT Add(const char* name, int kind, int model, std::vector<double> param = {});
  T_FIMP_D Stored(const char* name) {
    T_FIMP_D r;
    EXPECT_TRUE(fimp->Get(fimp->GetKey(name), r)) << name;
    return r;
  }
  static std::string Text(CDialog& d, int id) {
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  // The one message of a bound edit's field.
  static std::string Refusal(CWnd& dlg, int id) { return EditRefusal(&dlg, id); }
  static bool Visible(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != 0; }
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
  static CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
  static int Picture(CDialog& d) { return static_cast<CStatic*>(d.GetDlgItem(IDC_FIMP_PICTURE))->GetBitmapId(); }
  std::string LastOutput() const {
    const CHostMessage* m = app->GetMessages().LastOutput();
    return m ? m->m_strText.c_str() : "";
  }
  static void Choose(CUserDriver& user, int kind, int model) {
    user.ChooseIndex(IDC_FIMP_MATL_TYPE, kind);
    user.ChooseIndex(IDC_FIMP_MODEL, model);
  }

  CClassFimp* fimp = nullptr;
};

// One model of the combos: its group box, the first edit of its panel, its picture and its
// block's defaults in slot order.
struct ModelCase {
  int kind, model;
  UINT group, firstEdit, picture;
  void (*init)(double* p);
};
template <class Block>
void Defaults(double* p) {
  Block b;
  b.Initialize();
  b.ToParam(p);
}
const ModelCase kModels[] = {
    {0, 0, IDC_FIMP_KP_GROUP, IDC_FIMP_KP_FC, IDB_FIMP_KENT_PARK, Defaults<T_FIMP_CON_KENTPK>},
    {0, 1, IDC_FIMP_SJ_GROUP, IDC_FIMP_SJ_FC, IDB_FIMP_JCONCRETE, Defaults<T_FIMP_CON_STANJP>},
    {0, 2, IDC_FIMP_RJ_GROUP, IDC_FIMP_RJ_EC, IDB_FIMP_JBRIDGE, Defaults<T_FIMP_CON_ROADJP>},
    {0, 3, IDC_FIMP_NG_GROUP, IDC_FIMP_NG_SCK, IDB_FIMP_NAGOYA, Defaults<T_FIMP_CON_NAGOYA>},
    {0, 4, IDC_FIMP_CT_GROUP, IDC_FIMP_CT_SC1, IDB_FIMP_CON_TRILIN, Defaults<T_FIMP_CON_TRILIN>},
    {1, 0, IDC_FIMP_MP_GROUP, IDC_FIMP_MP_FY, IDB_FIMP_MENEGOTTO, Defaults<T_FIMP_STL_MENEGO>},
    {1, 1, IDC_FIMP_BL_GROUP, IDC_FIMP_BL_FY, IDB_FIMP_BILINEAR, Defaults<T_FIMP_STL_BILINE>},
    {1, 2, IDC_FIMP_GB_GROUP, IDC_FIMP_GB_SY, IDB_FIMP_GEN_BILINEAR, Defaults<T_FIMP_STL_GENBIL>},
    {1, 3, IDC_FIMP_ST_GROUP, IDC_FIMP_ST_S1, IDB_FIMP_STL_TRILIN, Defaults<T_FIMP_STL_TRILIN>},
};

UINT FiberMatPropTest::Add(const char* name, int kind, int model, std::vector<double> param) {
  T_FIMP_D r;
  r.name = name;
  r.kind = kind;
  r.model = model;
  for (const ModelCase& m : kModels)
    if (param.empty() && m.kind == kind && m.model == model) m.init(r.param);
  for (size_t i = 0; i < param.size() && i < FIMP_PARAMS; ++i) r.param[i] = param[i];
  EXPECT_TRUE(fimp->TR_Add(r));
  return fimp->GetKey(r.name);
}

// Add mode opens on concrete's first model with an empty name; each model chosen in turn must
// bring up its own panel in the place the Kent-Park panel held at opening, with every other panel
// hidden.
TEST_F(FiberMatPropTest, AddModeShowsEachModelsPanelDefaultsAndPictureOnTheKentParkPlace) {
  RunEditor([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ("", Text(d, IDC_FIMP_NAME));
    EXPECT_EQ(0, Combo(d, IDC_FIMP_MATL_TYPE).GetCurSel());
    EXPECT_EQ(5, Combo(d, IDC_FIMP_MODEL).GetCount());
    EXPECT_TRUE(Enabled(d, IDC_FIMP_APPLY));
    CRect home, ok, dlg;
    d.GetDlgItem(IDC_FIMP_KP_GROUP)->GetWindowRect(&home);
    d.GetDlgItem(IDOK)->GetWindowRect(&ok);
    d.GetWindowRect(&dlg);
    // The dialog ends 12 units below OK, so the panels stacked below the home place are cut off
    // and only the panel moved there can be seen.
    EXPECT_EQ(ok.bottom + 12, dlg.bottom) << "the stacked panels are trimmed away";
    EXPECT_LT(home.bottom, ok.top);
    // home was measured before any switch, so every panel is compared with the place the Kent-Park
    // panel had when the dialog opened.
    for (const ModelCase& m : kModels) {
      SCOPED_TRACE(testing::Message() << "kind " << m.kind << " model " << m.model);
      Choose(user, m.kind, m.model);
      EXPECT_EQ((int)m.picture, Picture(d));
      // Exactly one group box is visible: the chosen model's.
      for (const ModelCase& other : kModels) EXPECT_EQ(&other == &m, Visible(d, (int)other.group));
      CRect at;
      d.GetDlgItem((int)m.group)->GetWindowRect(&at);
      EXPECT_EQ(home.TopLeft(), at.TopLeft());
      EXPECT_TRUE(Visible(d, (int)m.firstEdit));
      // Every field of the block as its defaults give it (a radio group as its index).
      double p[FIMP_PARAMS] = {};
      m.init(p);
      // The bool index picks slot 0 or 1. The bridge, trilinear concrete and trilinear steel
      // panels put their first edit on slot 1; for the trilinears slot 0 holds the input form.
      // Every other model puts it on slot 0, so for Kent-Park p[0] is compared with fc'.
      EXPECT_DOUBLE_EQ(p[m.group == IDC_FIMP_RJ_GROUP || m.group == IDC_FIMP_CT_GROUP || m.group == IDC_FIMP_ST_GROUP],
                       std::stod(Text(d, (int)m.firstEdit)));
    }
    // Cancel writes nothing, as the empty table checked after the run confirms.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(0, fimp->GetCount());
}

// Each of the nine models gets a fresh add with only a name typed and the model chosen, so OK must
// store exactly that block's defaults.
TEST_F(FiberMatPropTest, OkStoresTheShownPanelsDefaultsForEveryModel) {
  for (const ModelCase& m : kModels) {
    SCOPED_TRACE(testing::Message() << "kind " << m.kind << " model " << m.model);
    // Built from the kind and model digits, e.g. "m13" for the trilinear steel, so each record of
    // the loop has its own name for Stored to find.
    const std::string name = "m" + std::to_string(m.kind) + std::to_string(m.model);
    EXPECT_EQ(IDOK, RunEditor([&](CDialog&, CUserDriver& user) {
                user.Type(IDC_FIMP_NAME, name.c_str());
                Choose(user, m.kind, m.model);
                user.Click(IDOK);
              }));
    const T_FIMP_D r = Stored(name.c_str());
    EXPECT_EQ(m.kind, r.kind);
    EXPECT_EQ(m.model, r.model);
    double p[FIMP_PARAMS] = {};
    m.init(p);
    // The defaults show the strain form, so OK leaves the stiffness slots at 0 whatever the
    // block's defaults put there. Concrete keeps K1 and its two ratios in slots 10 to 12; steel
    // uses slots 13 to 17.
    if (m.group == IDC_FIMP_CT_GROUP) {
      for (int i = 10; i <= 12; ++i) p[i] = 0;  // the stiffness form is not read
    } else if (m.group == IDC_FIMP_ST_GROUP) {
      for (int i = 13; i <= 17; ++i) p[i] = 0;
    }
    // Every slot is compared, so a stray write into a slot the model does not use also fails.
    for (int i = 0; i < FIMP_PARAMS; ++i) EXPECT_DOUBLE_EQ(p[i], r.param[i]) << "slot " << i;
  }
}

// The text of every edit of the dialog, by id.
std::map<int, std::string> EditTexts(CDialog& d) {
  // Keyed by control id, so two snapshots of the same dialog can be compared edit by edit.
  std::map<int, std::string> texts;
  // Only the dialog's direct children are visited, in z-order from the top window.
  for (CWnd* w = d.GetTopWindow(); w; w = w->GetNextWindow()) {
    char cls[16] = {};
    GetClassName(w->GetSafeHwnd(), cls, (int)sizeof cls);
    // The window class decides, and a read-only edit is still of class EDIT, so derived fields are
    // collected too.
    if (std::string(cls) != "EDIT") continue;
    CString t;
    w->GetWindowText(t);
    texts[w->GetDlgCtrlID()] = t.c_str();
  }
  return texts;
}

// Modify mode, the kind changed: every panel of the other kind shows what add mode shows,
// editable and read-only edits alike, the derived ones following the editable ones; OK then
// stores the new kind's first model with its whole defaults.
TEST_F(FiberMatPropTest, AChangeOfKindInModifyModeShowsWholeDefaultPanelsAndCanBeSaved) {
  // The add-mode text of every edit, taken as the reference for what each panel shows with its
  // block's defaults.
  std::map<int, std::string> added;
  RunEditor([&](CDialog& d, CUserDriver& user) {
    added = EditTexts(d);
    user.Click(IDCANCEL);
  });
  struct Case {
    const char* name;
    int kind, model;
    std::vector<double> param;
    std::vector<int> own;  // the edits of the record's own panel
    // to is the kind index chosen in the editor; init gives that kind's first model's defaults,
    // which OK must then store.
    int to;
    void (*init)(double* p);
  } cases[] = {
      {"C1", 0, 0, {31000, 0.0022, 1.1, 120, 0.02},
       {IDC_FIMP_KP_FC, IDC_FIMP_KP_ECO, IDC_FIMP_KP_K, IDC_FIMP_KP_Z, IDC_FIMP_KP_ECU}, 1,
       Defaults<T_FIMP_STL_MENEGO>},
      {"S1", 1, 1, {300000, 2e8, 0.02}, {IDC_FIMP_BL_FY, IDC_FIMP_BL_E1, IDC_FIMP_BL_R}, 0,
       Defaults<T_FIMP_CON_KENTPK>},
  };
  // C1 is a Kent-Park concrete turned into steel; S1 is a bilinear steel turned into concrete.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored with its own parameters rather than defaults, so its own panel differs from add mode
    // and is left out of the comparison.
    const UINT key = Add(c.name, c.kind, c.model, c.param);
    // Cleared so the count after OK reflects only this editor run.
    AfxClearMessageLog();
    EXPECT_EQ(IDOK, RunEditor(
                        [&](CDialog& d, CUserDriver& user) {
                          user.ChooseIndex(IDC_FIMP_MATL_TYPE, c.to);
                          // Models are chosen from last to first, so the panel shown when OK is
                          // clicked is model 0, the one the record must hold afterwards.
                          for (int m = CCMFiberMatPropItemDlg::GetModelCount(c.to) - 1; m >= 0; --m) {
                            user.ChooseIndex(IDC_FIMP_MODEL, m);
                            const std::map<int, std::string> shown = EditTexts(d);
                            for (const auto& [id, text] : added) {
                              // The name and the record's own panel show the record; every other
                              // edit, of either kind, must read as in add mode.
                              if (id == IDC_FIMP_NAME || std::count(c.own.begin(), c.own.end(), id)) continue;
                              // at() throws if an edit found in add mode is missing here, rather
                              // than comparing with an empty text.
                              EXPECT_EQ(text, shown.at(id)) << "model " << m << " edit " << id;
                            }
                          }
                          // The Menegotto-Pinto read-only Ro is filled whichever kind is now
                          // chosen.
                          EXPECT_NE("", Text(d, IDC_FIMP_MP_RO));
                          user.Click(IDOK);
                        },
                        key));
    // No message box: the defaults shown pass every check OK makes.
    EXPECT_EQ(0, AfxGetMessageCount());
    T_FIMP_D r;
    ASSERT_TRUE(fimp->Get(key, r));
    EXPECT_EQ(c.to, r.kind);
    // Model 0 was the last chosen in the loop.
    EXPECT_EQ(0, r.model);
    double want[FIMP_PARAMS] = {};
    c.init(want);
    for (int i = 0; i < FIMP_PARAMS; ++i) EXPECT_DOUBLE_EQ(want[i], r.param[i]) << "slot " << i;
  }
}

// The steel trilinear panel of a concrete opened in modify mode: its derived compression
// strains and ratio copies are those of the edits shown beside them.
TEST_F(FiberMatPropTest, TheOtherKindsDerivedEditsFollowTheEditableOnes) {
  // A kind 0, model 1 concrete with two parameters given; the steel panels it shows come from the
  // steel blocks' defaults, not from its data.
  const UINT key = Add("C", 0, 1, {30000, 0.002});
  RunEditor(
      [](CDialog& d, CUserDriver& user) {
        Choose(user, 1, 3);
        // t holds the tension stresses and strains read from the panel, and c the compression
        // stresses. FiberSteelCompressionStrains fills c.e from them, giving what the read-only EC
        // edits must show.
        FiberBranch t, c;
        const int s[3] = {IDC_FIMP_ST_S1, IDC_FIMP_ST_S2, IDC_FIMP_ST_S3};
        const int sc[3] = {IDC_FIMP_ST_SC1, IDC_FIMP_ST_SC2, IDC_FIMP_ST_SC3};
        const int e[3] = {IDC_FIMP_ST_E1, IDC_FIMP_ST_E2, IDC_FIMP_ST_E3};
        const int ec[3] = {IDC_FIMP_ST_EC1, IDC_FIMP_ST_EC2, IDC_FIMP_ST_EC3};
        for (int i = 0; i < 3; ++i) {
          t.s[i] = std::stod(Text(d, s[i]));
          t.e[i] = std::stod(Text(d, e[i]));
          c.s[i] = std::stod(Text(d, sc[i]));
        }
        FiberSteelCompressionStrains(t, c);
        // The tolerance is relative, 1e-9 of the expected strain, since the edit holds a text form
        // of the number rather than the double itself.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.e[i], std::stod(Text(d, ec[i])), 1e-9 * c.e[i]) << i;
        // With the stiffness form selected, R4 and R5 must carry the texts of R2 and R3.
        user.Check(IDC_FIMP_ST_SA, 1);
        EXPECT_EQ(Text(d, IDC_FIMP_ST_R2), Text(d, IDC_FIMP_ST_R4));
        EXPECT_EQ(Text(d, IDC_FIMP_ST_R3), Text(d, IDC_FIMP_ST_R5));
        // Checked as non-empty so the equalities above are not between two empty texts.
        EXPECT_NE("", Text(d, IDC_FIMP_ST_R4));
        user.Click(IDCANCEL);
      },
      key);
}

// A modify keeps the key: the record is rewritten in place, rename included, and the table still
// holds one record.
TEST_F(FiberMatPropTest, ModifyRewritesTheRecordUnderItsKeyAndTypedValuesSurviveSwitching) {
  const UINT key = Add("C1", 0, 1, {30000, 0.002});
  EXPECT_EQ(IDOK, RunEditor(
                      [](CDialog& d, CUserDriver& user) {
                        user.Type(IDC_FIMP_SJ_FC, "32000");
                        // Switching to Nagoya hides the standard panel without clearing it; back
                        // on model 1 the typed 32000 is still there, and it is what OK stores in
                        // slot 0.
                        Choose(user, 0, 3);
                        EXPECT_FALSE(Visible(d, IDC_FIMP_SJ_FC));
                        user.ChooseIndex(IDC_FIMP_MODEL, 1);
                        EXPECT_EQ("32000", Text(d, IDC_FIMP_SJ_FC));
                        user.Type(IDC_FIMP_NAME, "C2");
                        user.Click(IDOK);
                      },
                      key));
  EXPECT_EQ(1, fimp->GetCount());
  T_FIMP_D r;
  ASSERT_TRUE(fimp->Get(key, r));
  EXPECT_EQ(CString("C2"), r.name);
  EXPECT_DOUBLE_EQ(32000, r.param[0]);
}

// A material saved with a rule between its parameters broken (Kent-Park's ultimate strain
// below its peak strain) keeps it while the user changes another parameter; a change of
// either side of the rule keeps the rule.
TEST_F(FiberMatPropTest, ARuleBrokenAsStoredPassesUntilTheUserChangesOneOfItsSides) {
  // Kent-Park defaults, then εcu in param[4] set on the stored record to 0.0015 through
  // StoreUnchecked. That is below the 0.002 default εco, a pair OK would refuse if typed.
  const UINT key = Add("KP", 0, 0);
  ASSERT_TRUE(StoreUnchecked("FIMP", key, "param[4]", "0.0015"));
  const struct {
    UINT id;
    const char* text;
    bool taken;
  } cases[] = {{IDC_FIMP_KP_FC, "31000", true}, {IDC_FIMP_KP_ECU, "0.0016", false}, {IDC_FIMP_KP_ECO, "0.0019", false}};
  // Each case reads the record first: a refused case must leave it as it was, and the 31000 the
  // taken case stores stays for the later cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const T_FIMP_D was = Stored("KP");
    RunEditor(
        [&](CDialog&, CUserDriver& user) {
          user.Type((int)c.id, c.text);
          user.Click(IDOK);
        },
        key);
    const T_FIMP_D now = Stored("KP");
    // The taken case keeps the broken εcu as stored; the refused ones leave both slots as they
    // were before the run.
    EXPECT_EQ(now.param[4], c.taken ? 0.0015 : was.param[4]);
    EXPECT_EQ(now.param[0], c.taken ? 31000.0 : was.param[0]);
    // A message box appears exactly when the change is refused.
    EXPECT_EQ(AfxGetMessageCount() > 0, !c.taken);
    AfxClearMessageLog();
  }
}

// With N and mm set, stresses show in N/mm^2 and areas in mm^2, and typed values go back to kN and
// m on store. 35 N/mm^2 becomes 35000, 200 mm^2 becomes 2e-4 and 150 mm becomes 0.15.
TEST_F(FiberMatPropTest, AnEditBesideAUnitLabelIsShownAndReadInThatUnit) {
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  RunEditor([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ("30", Text(d, IDC_FIMP_KP_FC)) << "30000 kN/m^2 in N/mm^2";
    EXPECT_EQ("N/mm^2", Text(d, IDC_FIMP_KP_FC_UNIT));
    EXPECT_EQ("mm^2", Text(d, IDC_FIMP_RJ_AH_UNIT));
    EXPECT_EQ("0.002", Text(d, IDC_FIMP_KP_ECO)) << "a strain has no unit";
    user.Type(IDC_FIMP_NAME, "C");
    user.Type(IDC_FIMP_KP_FC, "35");
    // Apply stores C and leaves the editor open, so the same run then adds B on the bridge panel.
    user.Click(IDC_FIMP_APPLY);
    user.Type(IDC_FIMP_NAME, "B");
    Choose(user, 0, 2);
    user.Type(IDC_FIMP_RJ_AH, "200");
    user.Type(IDC_FIMP_RJ_S, "150");
    user.Click(IDOK);
  });
  EXPECT_DOUBLE_EQ(35000, Stored("C").param[0]);
  EXPECT_DOUBLE_EQ(2e-4, Stored("B").param[6]);
  EXPECT_DOUBLE_EQ(0.15, Stored("B").param[7]);
}

// Apply after a deletion must not land on b's key: two records are counted afterwards, and b is
// still found under its key at the end.
TEST_F(FiberMatPropTest, ApplyAddsUnderAFreeKeyAndKeepsTheEditorOpenOnTheName) {
  Add("a", 0, 0);
  const UINT b = Add("b", 0, 0);
  ASSERT_TRUE(fimp->TR_Del(fimp->GetKey("a")));
  // One record left under key 2: the record count plus one is a key in use.
  RunEditor([&](CDialog& d, CUserDriver& user) {
    user.Type(IDC_FIMP_NAME, "c");
    user.Click(IDC_FIMP_APPLY);
    EXPECT_EQ(2, fimp->GetCount());
    CWnd* name = d.GetDlgItem(IDC_FIMP_NAME);
    // After Apply the focus returns to the name with its whole text selected (0 to 1 covers "c"),
    // ready for the next name.
    EXPECT_EQ(name->GetSafeHwnd(), ::GetFocus());
    int from = -1, to = -1;
    static_cast<CEdit*>(name)->GetSel(from, to);
    EXPECT_EQ(0, from);
    EXPECT_EQ(1, to);
    // A name the table refuses is told, with the focus on the name and nothing written.
    const struct {
      const char* name;
      std::string message;
    } refused[] = {
        {"c", GMakeMsg("IDS_CMD_FIMP_NAME_IN_USE_s", "c").c_str()},
        {"", GMakeMsg("IDS_CMD_FIMP_NAME_INVALID").c_str()},
        {"   ", GMakeMsg("IDS_CMD_FIMP_NAME_INVALID").c_str()},
        {" c ", GMakeMsg("IDS_CMD_FIMP_NAME_IN_USE_s", "c").c_str()},  // trimmed, as every editor trims
        {"c\t2", GMakeMsg("IDS_CMD_FIMP_NAME_INVALID").c_str()},
    };
    // Each refused name is tried with OK: the count stays 2, exactly one message box is shown and
    // the focus is back on the name.
    for (const auto& k : refused) {
      user.Type(IDC_FIMP_NAME, k.name);
      // Cleared after typing, so only the message from this OK is counted.
      AfxClearMessageLog();
      user.Click(IDOK);
      EXPECT_EQ(2, fimp->GetCount()) << "'" << k.name << "'";
      EXPECT_EQ(1, AfxGetMessageCount()) << "'" << k.name << "'";
      EXPECT_EQ(k.message, LastMessage()) << "'" << k.name << "'";
      EXPECT_EQ(name->GetSafeHwnd(), ::GetFocus()) << "'" << k.name << "'";
    }
    user.Click(IDCANCEL);
  });
  // b's key still holds b: neither the Apply nor the refused OKs replaced it.
  T_FIMP_D r;
  ASSERT_TRUE(fimp->Get(b, r));
  EXPECT_EQ(CString("b"), r.name) << "no record is replaced by an add";
}

// The rows cover a malformed exponent, a 0 where the range is open at 0, a negative value, nan, a
// value past double's range and an empty text.
TEST_F(FiberMatPropTest, ATextTheShownPanelsFieldDoesNotTakeIsRefusedWithTheFocusOnIt) {
  struct Case {
    int kind, model, edit;
    const char* text;
  } cases[] = {
      {0, 0, IDC_FIMP_KP_Z, "1e"},     {0, 0, IDC_FIMP_KP_FC, "0"},       {0, 0, IDC_FIMP_KP_ECU, "nan"},
      {0, 2, IDC_FIMP_RJ_AH, "-200"},  {0, 2, IDC_FIMP_RJ_S, "1e400"},    {1, 0, IDC_FIMP_MP_E, "-2e5"},
      {1, 2, IDC_FIMP_GB_SCY, "0"},    {1, 3, IDC_FIMP_ST_S1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edit) + " \"" + c.text + "\"");
    AfxClearMessageLog();
    RunEditor([&](CDialog& d, CUserDriver& user) {
      user.Type(IDC_FIMP_NAME, "x");
      Choose(user, c.kind, c.model);
      // The field's own message is read before typing and is what OK must show; the ASSERT keeps
      // an empty message from making the comparison pass trivially.
      const std::string refusal = Refusal(d, c.edit);
      ASSERT_FALSE(refusal.empty());
      EXPECT_TRUE(user.Type(c.edit, c.text));
      user.Click(IDOK);
      // A refusal shows exactly one box, puts the focus on the edit and leaves the typed text in
      // it.
      EXPECT_EQ(refusal, LastMessage());
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_EQ(d.GetDlgItem(c.edit)->GetSafeHwnd(), ::GetFocus());
      EXPECT_EQ(c.text, Text(d, c.edit));
      user.Click(IDCANCEL);
    });
  }
  // Every run ended in Cancel after its refusal, so nothing reached the table.
  EXPECT_EQ(0, fimp->GetCount());
}

// The Kent-Park edits hold a non-number fc' and a 0 εcu, but with Nagoya shown OK reads only the
// Nagoya panel, and no message appears.
TEST_F(FiberMatPropTest, OnlyTheShownPanelIsRead) {
  RunEditor([](CDialog&, CUserDriver& user) {
    user.Type(IDC_FIMP_NAME, "x");
    user.Type(IDC_FIMP_KP_FC, "abc");  // a hidden panel's text is not read
    user.Type(IDC_FIMP_KP_ECU, "0");
    Choose(user, 0, 3);
    user.Type(IDC_FIMP_NG_K, "2.5");
    user.Type(IDC_FIMP_NG_ETO, "0.00015");
    user.Click(IDOK);
  });
  EXPECT_EQ(0, AfxGetMessageCount());
  const T_FIMP_D r = Stored("x");
  EXPECT_EQ(3, r.model);
  // Nagoya's K lands in slot 3 and εto in slot 4; an exact comparison holds because the typed
  // texts and the literals give the same doubles.
  EXPECT_EQ(2.5, r.param[3]);
  EXPECT_EQ(0.00015, r.param[4]);
  EXPECT_EQ(0.002, r.param[1]) << "left alone: the default, every bit";
}

// A Menegotto-Pinto record with Ro 19 in slot 1 and a2 0.2 in slot 4. The read-only edits must
// keep those values through OK while b changes to 0.03 in slot 5.
TEST_F(FiberMatPropTest, ReadOnlyEditsShowTheirValuesAndAreSavedAsShown) {
  const UINT key = Add("S", 1, 0, {345000, 19, 2e8, 18, 0.2, 0.02});
  RunEditor(
      [](CDialog& d, CUserDriver& user) {
        // The Menegotto-Pinto Ro, a1 and a2, the trilinear steel's derived compression strains and
        // its ratio copies must all carry ES_READONLY.
        for (int id : {IDC_FIMP_MP_RO, IDC_FIMP_MP_A1, IDC_FIMP_MP_A2, IDC_FIMP_ST_EC1, IDC_FIMP_ST_EC2,
                       IDC_FIMP_ST_EC3, IDC_FIMP_ST_R4, IDC_FIMP_ST_R5})
          EXPECT_TRUE(d.GetDlgItem(id)->GetStyle() & ES_READONLY) << id;
        EXPECT_EQ("19", Text(d, IDC_FIMP_MP_RO));
        user.Type(IDC_FIMP_MP_B, "0.03");
        user.Click(IDOK);
      },
      key);
  const T_FIMP_D r = Stored("S");
  EXPECT_DOUBLE_EQ(19, r.param[1]);
  EXPECT_DOUBLE_EQ(0.2, r.param[4]);
  EXPECT_DOUBLE_EQ(0.03, r.param[5]);
}

// Kind 1 with model 7 lies past the four steel models, so the editor opens with no model selected,
// no picture (id 0) and no panel shown.
TEST_F(FiberMatPropTest, AStoredPairOutsideTheModelsOpensWithoutPanelOrPictureAndKeepsItsData) {
  const UINT key = Add("odd", 1, 7, {1, 2, 3});
  RunEditor(
      [](CDialog& d, CUserDriver& user) {
        EXPECT_EQ(-1, Combo(d, IDC_FIMP_MODEL).GetCurSel());
        EXPECT_EQ(0, Picture(d));
        for (const ModelCase& m : kModels) EXPECT_FALSE(Visible(d, (int)m.group));
        user.Type(IDC_FIMP_NAME, "odd2");
        // With no panel to read, OK renames the record and keeps its kind, model and parameters as
        // stored.
        user.Click(IDOK);
      },
      key);
  const T_FIMP_D r = Stored("odd2");
  EXPECT_EQ(1, r.kind);
  EXPECT_EQ(7, r.model);
  EXPECT_DOUBLE_EQ(3, r.param[2]);
}

// ---- the trilinear input forms ------------------------------------------------------------------

struct Typed {
  // The edit typed into and its text. Shown has the same layout for a text expected afterwards, so
  // a case's input and its expectations cannot be swapped without a type error.
  int id;
  const char* text;
};
struct Shown {
  int id;
  const char* text;
};

// The trilinear concrete panel opens in the strain form. Clicking the stiffness-form button
// converts the typed points into K1 and two slope ratios; the strain button converts back.
TEST_F(FiberMatPropTest, ConcreteTrilinearConvertsBetweenTheTwoForms) {
  struct Case {
    const char* what;
    std::vector<Typed> typed;
    int radio;  // clicked
    std::vector<Shown> shown;
  };
  // With these points, K1 = 10000/0.001 = 1e7 and K2/K1 = ((15000-10000)/(0.002-0.001))/1e7 = 0.5.
  // K3/K1 = ((18000-15000)/(0.004-0.002))/1e7 = 0.15, as the first case expects.
  const std::vector<Typed> table = {{IDC_FIMP_CT_SC1, "10000"}, {IDC_FIMP_CT_SC2, "15000"}, {IDC_FIMP_CT_SC3, "18000"},
                                    {IDC_FIMP_CT_EC1, "0.001"}, {IDC_FIMP_CT_EC2, "0.002"}, {IDC_FIMP_CT_EC3, "0.004"}};
  // The overrides are appended after the table, so a later entry for the same edit is typed last
  // and is the one that counts.
  auto with = [&](std::vector<Typed> more) {
    std::vector<Typed> t = table;
    t.insert(t.end(), more.begin(), more.end());
    return t;
  };
  // In the second case εc3 equals εc2, and the third slope shows as 0. In the third, an εc1 of 0
  // gives K1 0 and both ratios 0. The last case types only εc1 and clicks the strain button
  // already selected, which refills the strains from the hidden stiffness form.
  const Case cases[] = {
      {"into the stiffness form", table, IDC_FIMP_CT_SA,
       {{IDC_FIMP_CT_K1, "10000000"}, {IDC_FIMP_CT_R2, "0.5"}, {IDC_FIMP_CT_R3, "0.15"}}},
      {"equal strains give a 0 slope", with({{IDC_FIMP_CT_EC3, "0.002"}}), IDC_FIMP_CT_SA,
       {{IDC_FIMP_CT_K1, "10000000"}, {IDC_FIMP_CT_R2, "0.5"}, {IDC_FIMP_CT_R3, "0"}}},
      {"a 0 first strain gives K1 0 and ratios 0", with({{IDC_FIMP_CT_EC1, "0"}}), IDC_FIMP_CT_SA,
       {{IDC_FIMP_CT_K1, "0"}, {IDC_FIMP_CT_R2, "0"}, {IDC_FIMP_CT_R3, "0"}}},
      {"the selected button again converts from the hidden form (the defaults)", {{IDC_FIMP_CT_EC1, "0.009"}},
       IDC_FIMP_CT_SE,
       {{IDC_FIMP_CT_EC1, "0.0005"}, {IDC_FIMP_CT_EC2, "0.0012"}, {IDC_FIMP_CT_EC3, "0.002"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunEditor([&](CDialog& d, CUserDriver& user) {
      Choose(user, 0, 4);
      EXPECT_TRUE(Visible(d, IDC_FIMP_CT_EC1));
      EXPECT_FALSE(Visible(d, IDC_FIMP_CT_K1));
      for (const Typed& t : c.typed) user.Type(t.id, t.text);
      user.Click(c.radio);
      for (const Shown& s : c.shown) EXPECT_EQ(s.text, Text(d, s.id)) << s.id;
      // After the click only the chosen form's edits are visible.
      EXPECT_EQ(c.radio == IDC_FIMP_CT_SA, Visible(d, IDC_FIMP_CT_K1));
      EXPECT_EQ(c.radio == IDC_FIMP_CT_SE, Visible(d, IDC_FIMP_CT_EC1));
      user.Click(IDCANCEL);
    });
  }
}

// K1 = 10/0.003 has no finite decimal text. The stored slot must equal FiberToStiffnessForm's
// double exactly, not a value parsed back from the edit's text.
TEST_F(FiberMatPropTest, AConvertedValueIsStoredAsComputedNotAsShown) {
  RunEditor([](CDialog&, CUserDriver& user) {
    user.Type(IDC_FIMP_NAME, "T");
    Choose(user, 0, 4);
    for (const Typed& t : {Typed{IDC_FIMP_CT_SC1, "10"}, Typed{IDC_FIMP_CT_SC2, "17"}, Typed{IDC_FIMP_CT_SC3, "19"},
                           Typed{IDC_FIMP_CT_EC1, "0.003"}, Typed{IDC_FIMP_CT_EC2, "0.01"},
                           Typed{IDC_FIMP_CT_EC3, "0.03"}, Typed{IDC_FIMP_CT_ECU, "0.05"}})
      user.Type(t.id, t.text);
    user.Click(IDC_FIMP_CT_SA);
    user.Click(IDOK);
  });
  FiberBranch b;
  b.s[0] = 10, b.s[1] = 17, b.s[2] = 19, b.e[0] = 0.003, b.e[1] = 0.01, b.e[2] = 0.03;
  double K1 = 0, r2 = 0, r3 = 0;
  FiberToStiffnessForm(b, K1, r2, r3);
  const T_FIMP_D r = Stored("T");
  // Slot 0 records the input form, 1 once the stiffness button was clicked.
  EXPECT_EQ(1, r.param[0]) << "the stiffness form";
  EXPECT_EQ(K1, r.param[10]);
  EXPECT_EQ(r2, r.param[11]);
  EXPECT_EQ(r3, r.param[12]);
}

TEST_F(FiberMatPropTest, ConcreteBackIntoStrainsAndAZeroSlopeLeavesThem) {
  struct Case {
    const char* what;
    const char *K1, *r2, *r3;
    const char *e1, *e2, *e3;
  };
  const Case cases[] = {
      {"back", "10000000", "0.5", "0.15", "0.001", "0.002", "0.004"},
      {"K1 0 leaves the strains", "0", "0.5", "0.15", "0.007", "0.008", "0.009"},
      {"a ratio 0 leaves the strains", "10000000", "0", "0.15", "0.007", "0.008", "0.009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunEditor([&](CDialog& d, CUserDriver& user) {
      Choose(user, 0, 4);
      for (Typed t : std::vector<Typed>{{IDC_FIMP_CT_SC1, "10000"}, {IDC_FIMP_CT_SC2, "15000"},
                                        {IDC_FIMP_CT_SC3, "18000"}, {IDC_FIMP_CT_EC1, "0.007"},
                                        {IDC_FIMP_CT_EC2, "0.008"}, {IDC_FIMP_CT_EC3, "0.009"}})
        user.Type(t.id, t.text);
      // The button is set through Check; the expectations show the conversion follows it as it
      // follows a click.
      user.Check(IDC_FIMP_CT_SA, 1);
      user.Type(IDC_FIMP_CT_K1, c.K1);
      user.Type(IDC_FIMP_CT_R2, c.r2);
      user.Type(IDC_FIMP_CT_R3, c.r3);
      user.Check(IDC_FIMP_CT_SE, 1);
      EXPECT_EQ(c.e1, Text(d, IDC_FIMP_CT_EC1));
      EXPECT_EQ(c.e2, Text(d, IDC_FIMP_CT_EC2));
      EXPECT_EQ(c.e3, Text(d, IDC_FIMP_CT_EC3));
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(FiberMatPropTest, SteelTrilinearDerivesItsCompressionStrainsAndCopiesItsRatios) {
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  RunEditor([](CDialog& d, CUserDriver& user) {
    user.Type(IDC_FIMP_NAME, "ST");
    Choose(user, 1, 3);
    const Typed typed[] = {{IDC_FIMP_ST_S1, "200"},   {IDC_FIMP_ST_S2, "300"},   {IDC_FIMP_ST_S3, "400"},
                           {IDC_FIMP_ST_SC1, "100"},  {IDC_FIMP_ST_SC2, "150"},  {IDC_FIMP_ST_SC3, "200"},
                           {IDC_FIMP_ST_E1, "0.001"}, {IDC_FIMP_ST_E2, "0.011"}, {IDC_FIMP_ST_E3, "0.051"}};
    for (const Typed& t : typed) user.Type(t.id, t.text);
    // Derived as the values are typed, before any form button is touched.
    EXPECT_EQ("0.0005", Text(d, IDC_FIMP_ST_EC1));
    EXPECT_EQ("0.0055", Text(d, IDC_FIMP_ST_EC2));
    EXPECT_EQ("0.0255", Text(d, IDC_FIMP_ST_EC3));
    user.Check(IDC_FIMP_ST_SA, 1);
    EXPECT_EQ("200000", Text(d, IDC_FIMP_ST_K1)) << "in N/mm^2";
    EXPECT_EQ("0.05", Text(d, IDC_FIMP_ST_R2));
    EXPECT_EQ("0.0125", Text(d, IDC_FIMP_ST_R3));
    EXPECT_EQ("0.05", Text(d, IDC_FIMP_ST_R4));
    EXPECT_EQ("0.0125", Text(d, IDC_FIMP_ST_R5));
    // Typing R2 updates R4 at once.
    user.Type(IDC_FIMP_ST_R2, "0.04");
    EXPECT_EQ("0.04", Text(d, IDC_FIMP_ST_R4)) << "a copy as the user types";
    user.Click(IDOK);
  });
  const T_FIMP_D r = Stored("ST");
  EXPECT_EQ(1, r.param[0]) << "the stiffness form";
  // 200000 N/mm^2 is stored as 2e8 kN/m^2 in slot 13; r2 goes to slot 14 and its copy to 16.
  EXPECT_DOUBLE_EQ(2e8, r.param[13]) << "K1 in kN/m^2";
  EXPECT_DOUBLE_EQ(0.04, r.param[14]);
  EXPECT_DOUBLE_EQ(0.04, r.param[16]);
  // The stiffness form was shown at OK, so the strain slots 7 to 12 stay 0.
  for (int i = 7; i <= 12; ++i) EXPECT_EQ(0, r.param[i]) << "the strains of the hidden form, slot " << i;
  // σ1y in slot 1: 200 N/mm^2 stored as 2e5 kN/m^2.
  EXPECT_DOUBLE_EQ(2e5, r.param[1]);
}

// With a first strain of 0 or below there is no positive first slope, and the first derived
// compression strain shows 0.
TEST_F(FiberMatPropTest, SteelAFirstStrainOfZeroOrBelowGivesNoCompressionStrain) {
  for (const char* e1 : {"0", "-0.001"}) {
    SCOPED_TRACE(e1);
    RunEditor([&](CDialog& d, CUserDriver& user) {
      Choose(user, 1, 3);
      user.Type(IDC_FIMP_ST_E1, e1);
      EXPECT_EQ("0", Text(d, IDC_FIMP_ST_EC1));
      user.Click(IDCANCEL);
    });
  }
}

// ---- what each model's curve takes ------------------------------------------------------------

// One row: the units, the model and its input form, the texts typed; then either the field
// told (its focus) with the message, or a slot and the value stored.
struct CurveCase {
  // force and length are handed to SetUnitSystem before the editor opens; the typed texts and the
  // message's unit are in those units.
  const char* force;
  const char* length;
  int kind, model;
  int radio;  // an input-method button clicked first, 0 for none
  std::vector<Typed> typed;
  int focus;            // the edit told; 0: taken
  std::string message;  // what it is told
  int slot;             // taken: a slot and its stored value (internal units)
  double stored;
};

// A field's own range: its label and what it accepts.
std::string Outside(const char* label, const char* range, const char* unit) {
  // The range text is nested inside the field's refusal; strains and ratios pass an empty unit.
  return GMakeMsg("IDS_CMD_NUMBER_FIELD_REFUSED_s_s", label, GMakeMsg("IDS_CMD_NUMBER_ACCEPTS_REAL_s_s", range, unit).c_str())
      .c_str();
}
// Two parameters that break their curve's rule: the one that must be the greater, and what.
std::string Exceed(const char* label, const char* other) {
  // label is the field told and other the value it must exceed; the field told is the one named
  // first, which need not be the edit typed into.
  return GMakeMsg("IDS_CMD_FIMP_MUST_EXCEED_s_s", label, other).c_str();
}

// Each case opens a new add on a material named x. A refused case must keep what was typed and
// write nothing; a taken case is deleted afterwards so the next can reuse the name.
TEST_F(FiberMatPropTest, EachModelsParametersAreTakenOnlyWithinWhatItsCurveTakes) {
  const char *kN = "kN", *m = "m", *N = "N", *mm = "mm";
  // Where a rule is broken, the field told is the one that must exceed: an εco of 0.01 tells εcu,
  // and an E2 of 300000 tells E1. Stresses are told in N/mm^2 under N and mm.
  const CurveCase cases[] = {
      // Kent-Park
      {N, mm, 0, 0, 0, {{IDC_FIMP_KP_ECO, "0"}}, IDC_FIMP_KP_ECO, Outside("εco", "(0,)", ""), 0, 0},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_K, "0.9"}}, IDC_FIMP_KP_K, Outside("K", "[1,)", ""), 0, 0},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_Z, "-5"}}, IDC_FIMP_KP_Z, Outside("Z", "(0,)", ""), 0, 0},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_ECU, "-1"}}, IDC_FIMP_KP_ECU, Outside("εcu", "(0,)", ""), 0, 0},
      {N, mm, 0, 0, 0, {{IDC_FIMP_KP_FC, "-30"}}, IDC_FIMP_KP_FC, Outside("fc'", "(0,)", "N/mm^2"), 0, 0},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_ECU, "0.0015"}}, IDC_FIMP_KP_ECU, Exceed("εcu", "εco"), 0, 0},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_ECO, "0.01"}}, IDC_FIMP_KP_ECU, Exceed("εcu", "εco"), 0, 0},
      {N, mm, 0, 0, 0, {{IDC_FIMP_KP_FC, "30"}, {IDC_FIMP_KP_ECO, "0.0025"}, {IDC_FIMP_KP_ECU, "0.003"}}, 0, "", 0,
       30000},
      {kN, m, 0, 0, 0, {{IDC_FIMP_KP_K, "1"}}, 0, "", 2, 1},
      // the bridge model: Ec below the secant to its peak (about 9200 N/mm^2 by default)
      {N, mm, 0, 2, 0, {{IDC_FIMP_RJ_EC, "5000"}}, IDC_FIMP_RJ_EC, Exceed("Ec", "σcc/εcc"), 0, 0},
      {N, mm, 0, 2, 0, {{IDC_FIMP_RJ_EC, "10000"}}, 0, "", 1, 1e7},
      {kN, m, 0, 2, 0, {{IDC_FIMP_RJ_ALPHA, "-0.2"}}, IDC_FIMP_RJ_ALPHA, Outside("α", "[0,)", ""), 0, 0},
      {kN, m, 0, 2, 0, {{IDC_FIMP_RJ_ALPHA, "0"}}, 0, "", 4, 0},
      // Nagoya
      {kN, m, 0, 3, 0, {{IDC_FIMP_NG_ET1, "0.0001"}}, IDC_FIMP_NG_ET1, Exceed("εt1", "εto"), 0, 0},
      {kN, m, 0, 3, 0, {{IDC_FIMP_NG_K, "0.5"}}, IDC_FIMP_NG_K, Outside("K", "[1,)", ""), 0, 0},
      {kN, m, 0, 3, 0, {{IDC_FIMP_NG_ECU, "0.002"}}, IDC_FIMP_NG_ECU, Exceed("εcu", "εcc"), 0, 0},
      // the trilinear concrete, in either form
      {kN, m, 0, 4, 0, {{IDC_FIMP_CT_EC3, "0.001"}}, IDC_FIMP_CT_EC3, Exceed("εc3", "εc2"), 0, 0},
      {N, mm, 0, 4, 0, {{IDC_FIMP_CT_SC2, "10"}}, IDC_FIMP_CT_SC2, Exceed("σc2", "σc1"), 0, 0},
      {kN, m, 0, 4, IDC_FIMP_CT_SA, {{IDC_FIMP_CT_ECU, "0.0015"}}, IDC_FIMP_CT_ECU, Exceed("εcu", "εc3"), 0, 0},
      {kN, m, 0, 4, IDC_FIMP_CT_SA, {{IDC_FIMP_CT_R2, "0"}}, IDC_FIMP_CT_R2, Outside("K2/K1", "(0,)", ""), 0, 0},
      {kN, m, 0, 4, IDC_FIMP_CT_SA, {{IDC_FIMP_CT_R2, "0.6"}}, 0, "", 11, 0.6},
      // Menegotto-Pinto and the bilinear steels
      {N, mm, 1, 0, 0, {{IDC_FIMP_MP_B, "1"}}, IDC_FIMP_MP_B, Outside("b", "[0,1)", ""), 0, 0},
      {N, mm, 1, 0, 0, {{IDC_FIMP_MP_FY, "0"}}, IDC_FIMP_MP_FY, Outside("fy", "(0,)", "N/mm^2"), 0, 0},
      {N, mm, 1, 0, 0, {{IDC_FIMP_MP_B, "0"}}, 0, "", 5, 0},
      {kN, m, 1, 1, 0, {{IDC_FIMP_BL_R, "-0.1"}}, IDC_FIMP_BL_R, Outside("E2/E1", "[0,1)", ""), 0, 0},
      {N, mm, 1, 2, 0, {{IDC_FIMP_GB_EPS2, "0.001"}}, IDC_FIMP_GB_EPS2, Exceed("ε2", "σy/E1"), 0, 0},
      {N, mm, 1, 2, 0, {{IDC_FIMP_GB_E2, "300000"}}, IDC_FIMP_GB_E1, Exceed("E1", "E2"), 0, 0},
      {N, mm, 1, 2, 0, {{IDC_FIMP_GB_E5, "0"}}, IDC_FIMP_GB_E5, Outside("E5", "(0,)", "N/mm^2"), 0, 0},
      // the trilinear steel: a yield stress of 0, a second stress of -300 MPa, points out of order
      {N, mm, 1, 3, 0, {{IDC_FIMP_ST_S1, "0"}}, IDC_FIMP_ST_S1, Outside("σ1y", "(0,)", "N/mm^2"), 0, 0},
      {N, mm, 1, 3, 0, {{IDC_FIMP_ST_S2, "-300"}}, IDC_FIMP_ST_S2, Outside("σ2y", "(0,)", "N/mm^2"), 0, 0},
      {N, mm, 1, 3, 0, {{IDC_FIMP_ST_S2, "300"}}, IDC_FIMP_ST_S2, Exceed("σ2y", "σ1y"), 0, 0},
      {N, mm, 1, 3, 0, {{IDC_FIMP_ST_SC3, "390"}}, IDC_FIMP_ST_SC3, Exceed("σ'3y", "σ'2y"), 0, 0},
      {kN, m, 1, 3, 0, {{IDC_FIMP_ST_E2, "0.001"}}, IDC_FIMP_ST_E2, Exceed("ε2y", "ε1y"), 0, 0},
      {N, mm, 1, 3, 0, {{IDC_FIMP_ST_S3, "500"}}, 0, "", 3, 500000},
  };
  for (const CurveCase& c : cases) {
    std::string what = std::string(c.force) + " " + c.length;
    for (const Typed& t : c.typed) what += " " + std::to_string(t.id) + "=" + t.text;
    SCOPED_TRACE(what);
    // ASSERT, since a unit system not taken would put every text and expectation of the case in
    // the wrong units.
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(c.force, c.length));
    AfxClearMessageLog();
    const INT_PTR r = RunEditor([&](CDialog& d, CUserDriver& user) {
      user.Type(IDC_FIMP_NAME, "x");
      Choose(user, c.kind, c.model);
      // The stiffness-form button is set first where the case needs its edits, such as the ratio
      // K2/K1.
      if (c.radio) user.Check(c.radio, 1);
      for (const Typed& t : c.typed) EXPECT_TRUE(user.Type(t.id, t.text));
      user.Click(IDOK);
      // A taken case closed the dialog with OK, so nothing is left to check or click.
      if (!c.focus) return;
      EXPECT_EQ(c.message, LastMessage());
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_EQ(d.GetDlgItem(c.focus)->GetSafeHwnd(), ::GetFocus());
      for (const Typed& t : c.typed) EXPECT_EQ(t.text, Text(d, t.id)) << "what was typed stays";
      user.Click(IDCANCEL);
    });
    if (c.focus) {
      EXPECT_EQ(IDCANCEL, r);
      EXPECT_EQ(0, fimp->GetCount()) << "nothing written";
    } else {
      EXPECT_EQ(IDOK, r);
      EXPECT_EQ(0, AfxGetMessageCount());
      // E.g. Kent-Park's fc' of 30 N/mm^2 is stored as 30000 in slot 0, and the bridge Ec of 10000
      // N/mm^2 as 1e7 in slot 1.
      EXPECT_DOUBLE_EQ(c.stored, Stored("x").param[c.slot]);
      // Deleted so the next case starts on an empty table, which its nothing-written check relies
      // on.
      ASSERT_TRUE(fimp->TR_Del(fimp->GetKey("x")));
    }
  }
}

// ---- the list -----------------------------------------------------------------------------------

class FiberMatListTest : public FiberMatPropTest {
 protected:
  // The queue is cleared without being checked, so an editor script a list action left unconsumed
  // cannot drive a later dialog.
  INT_PTR RunList(const Actions& actions) {
    const INT_PTR r = RunModal("CCMFiberMatPropListDlg", actions);
    AfxClearScriptQueue();
    return r;
  }
  static CListCtrl& List(CDialog& d) { return *static_cast<CListCtrl*>(d.GetDlgItem(IDC_FIMP_LIST)); }
  static std::vector<std::string> Names(CDialog& d) {
    std::vector<std::string> names;
    // Column 0 holds the material's name.
    for (int i = 0; i < List(d).GetItemCount(); ++i) names.push_back(List(d).GetItemText(i, 0).c_str());
    return names;
  }
  // Walks the selected rows in index order: GetNextItem starts from -1 and returns a negative
  // value when none is left.
  static std::vector<int> Selected(CDialog& d) {
    std::vector<int> rows;
    for (int i = List(d).GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List(d).GetNextItem(i, LVNI_SELECTED))
      rows.push_back(i);
    return rows;
  }
};

// With no rows nothing is selected, and Edit and Delete only put IDS_CMD_NO_SELECTED_FIMP on the
// host's output; no message box appears.
TEST_F(FiberMatListTest, AnEmptyListSelectsNothingAndEditAndDeleteTellIt) {
  RunList([&](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(3, List(d).GetColumnCount());
    EXPECT_TRUE(Selected(d).empty());
    user.Click(IDC_FIMP_LIST_EDIT);
    EXPECT_EQ("IDS_CMD_NO_SELECTED_FIMP", LastOutput());
    // Cleared so the second check sees Delete's output, not Edit's.
    app->GetMessages().Clear();
    user.Click(IDC_FIMP_LIST_DELETE);
    EXPECT_EQ("IDS_CMD_NO_SELECTED_FIMP", LastOutput());
    user.Click(IDC_FIMP_LIST_CLOSE);
  });
  EXPECT_EQ(0, AfxGetMessageCount()) << "no message box";
}

// Column 1 shows the kind and column 2 the model. Kind 1 model 4 lies past the steel models and
// kind 2 past the kinds; both leave the model column empty.
TEST_F(FiberMatListTest, RowsShowTheKindAndModelTextsAndNothingPastTheModels) {
  Add("K", 0, 0);
  Add("T", 1, 3);
  Add("odd", 1, 4);
  Add("odd2", 2, 0);
  RunList([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ((std::vector<std::string>{"K", "T", "odd", "odd2"}), Names(d));
    EXPECT_EQ(CString("IDS_CMD_FIMP_CONC"), List(d).GetItemText(0, 1));
    EXPECT_EQ(CString("IDS_CMD_FIMP_KENT_PARK"), List(d).GetItemText(0, 2));
    EXPECT_EQ(CString("IDS_CMD_FIMP_STEEL"), List(d).GetItemText(1, 1));
    EXPECT_EQ(CString("IDS_CMD_FIMP_STL_TRILIN"), List(d).GetItemText(1, 2));
    EXPECT_EQ(CString(""), List(d).GetItemText(2, 2));
    EXPECT_EQ(CString("IDS_CMD_FIMP_STEEL"), List(d).GetItemText(3, 1)) << "any kind but 0 is steel";
    EXPECT_EQ(CString(""), List(d).GetItemText(3, 2));
    // The list opens with its first row selected.
    EXPECT_EQ(std::vector<int>{0}, Selected(d));
    user.Click(IDC_FIMP_LIST_CLOSE);
  });
}

// Edit and Delete act on the lowest selected row. Every change to the table refills the list,
// keeping the selected materials still listed, else selecting row 0.
TEST_F(FiberMatListTest, EditAndDeleteActOnTheFirstSelectedRowAndEveryChangeRefillsTheList) {
  // Materials whose parameters lie in their ranges: the editor's OK asks for any other.
  for (const char* n : {"a", "b", "c", "d"}) Add(n, 0, 1, {30000, 0.002});
  RunList([&](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(user.SelectRows(IDC_FIMP_LIST, {1, 3}));
    // Queued before the click, so the editor that Edit opens takes it; it checks that the editor
    // opened on b, the first of rows 1 and 3.
    QueueScript([](CDialog& e, CUserDriver& u) {
      EXPECT_EQ("b", Text(e, IDC_FIMP_NAME));
      u.Type(IDC_FIMP_NAME, "B");
      u.Click(IDOK);
    });
    user.Click(IDC_FIMP_LIST_EDIT);
    EXPECT_EQ((std::vector<std::string>{"a", "B", "c", "d"}), Names(d));
    EXPECT_EQ((std::vector<int>{1, 3}), Selected(d)) << "the refill keeps the user's rows";
    EXPECT_TRUE(user.SelectRows(IDC_FIMP_LIST, {2, 3}));
    // Deletes c in row 2; d, the other selected row, moves up to row 2 and stays selected.
    user.Click(IDC_FIMP_LIST_DELETE);
    EXPECT_EQ((std::vector<std::string>{"a", "B", "d"}), Names(d));
    EXPECT_EQ(std::vector<int>{2}, Selected(d)) << "the selected material still listed";
    EXPECT_TRUE(user.SelectRows(IDC_FIMP_LIST, {2}));
    user.Click(IDC_FIMP_LIST_DELETE);
    EXPECT_EQ((std::vector<std::string>{"a", "B"}), Names(d));
    EXPECT_EQ(std::vector<int>{0}, Selected(d)) << "none of the selected listed: row 0";
    // The undo goes through the document, and the list refills from its update as from any other
    // change.
    doc->Undo();
    EXPECT_EQ(std::vector<int>{2}, Selected(d)) << "the material the undo brings back";
    // A double-click edits its row.
    QueueScript([](CDialog&, CUserDriver& u) {
      u.Type(IDC_FIMP_NAME, "D");
      u.Click(IDOK);
    });
    // Row 2 holds d again after the undo; the double-click opens it and the script renames it D.
    EXPECT_TRUE(user.DblClick(d.GetDlgItem(IDC_FIMP_LIST), 2));
    EXPECT_EQ((std::vector<std::string>{"a", "B", "D"}), Names(d));
    // Added after a deletion: under a free key, shown last.
    QueueScript([](CDialog&, CUserDriver& u) {
      u.Type(IDC_FIMP_NAME, "e");
      u.Click(IDOK);
    });
    // The script names the new record e; it is listed last even though deletions freed keys before
    // it.
    user.Click(IDC_FIMP_LIST_ADD);
    EXPECT_EQ((std::vector<std::string>{"a", "B", "D", "e"}), Names(d));
    doc->Undo();
    EXPECT_EQ((std::vector<std::string>{"a", "B", "D"}), Names(d)) << "an undo made elsewhere";
    user.Click(IDC_FIMP_LIST_CLOSE);
  });
  // a, B and D remain after the last undo.
  EXPECT_EQ(3, fimp->GetCount());
}

// Only changes reaching the fiber table refill the list; a transaction on another table and a hint
// of 5 leave it and its selection as they were.
TEST_F(FiberMatListTest, OtherTablesAndOtherHintsLeaveTheList) {
  Add("a", 0, 0);
  Add("b", 0, 0);
  RunList([&](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(user.SelectRows(IDC_FIMP_LIST, {1}));
    T_NLLP_D link;
    link.name = "L";
    // A record added to another table, through its own transaction.
    auto* nllp = Table<CClassNllp>();
    EXPECT_TRUE(nllp->TR_Add(link));
    EXPECT_EQ(std::vector<int>{1}, Selected(d)) << "a transaction on another table";
    doc->UpdateAllViews(nullptr, 5);
    EXPECT_EQ(std::vector<int>{1}, Selected(d)) << "a selection hint";
    T_FIMP_D r;
    ASSERT_TRUE(fimp->Get(fimp->GetKey("a"), r));
    // a becomes the bridge model with its defaults, so the refill shows in row 0's model text.
    r.model = 2;
    Defaults<T_FIMP_CON_ROADJP>(r.param);
    EXPECT_TRUE(fimp->TR_Modify(fimp->GetKey("a"), r));
    EXPECT_EQ(std::vector<int>{1}, Selected(d)) << "a change of the table refills, the selection kept";
    EXPECT_EQ(CString("IDS_CMD_FIMP_JBRIDGE"), List(d).GetItemText(0, 2));
    // The same update records handed on again under other hints: 0 and 1 refill as 3
    // does, any other hint leaves the list.
    auto* connector = dynamic_cast<CDBUpdateConnector*>(&d);
    ASSERT_NE(nullptr, connector);
    T_UPDATE_HINT hint;
    hint.m_nDBID = DB_ID_MODEL;
    for (LPARAM h : {0, 1, 5}) {
      // Overwritten before each call, so a refill shows as the real text coming back.
      List(d).SetItemText(0, 2, "stale");
      connector->OnUpdate(nullptr, h, &hint);
      EXPECT_EQ(CString(h == 5 ? "stale" : "IDS_CMD_FIMP_JBRIDGE"), List(d).GetItemText(0, 2)) << "hint " << h;
      EXPECT_EQ(std::vector<int>{1}, Selected(d)) << "hint " << h;
    }
    user.Click(IDC_FIMP_LIST_CLOSE);
  });
}

// A concrete material changed into a Menegotto-Pinto steel in modify mode, from the factory
// and from the list's Edit: the panel shows the block's defaults, so OK saves the change,
// and the editor reopens on the steel model with what was saved.
TEST_F(FiberMatListTest, AConcreteChangedIntoMenegottoPintoSteelIsSavedAndReopens) {
  // The expected Ro, a1 and a2 come from the block's defaults, since the script types only fy, E
  // and b.
  T_FIMP_STL_MENEGO mp;
  mp.Initialize();
  // Shared by both openers. Choosing steel lands on Menegotto-Pinto, model 0, whose picture and
  // read-only defaults must show before OK.
  const auto change = [](CDialog& d, CUserDriver& user) {
    user.ChooseIndex(IDC_FIMP_MATL_TYPE, 1);
    EXPECT_EQ(IDB_FIMP_MENEGOTTO, Picture(d));
    for (int id : {IDC_FIMP_MP_RO, IDC_FIMP_MP_A1, IDC_FIMP_MP_A2, IDC_FIMP_MP_FY}) EXPECT_NE("", Text(d, id)) << id;
    user.Type(IDC_FIMP_MP_FY, "345000");
    user.Type(IDC_FIMP_MP_E, "2e8");
    user.Type(IDC_FIMP_MP_B, "0.01");
    AfxClearMessageLog();
    user.Click(IDOK);
    EXPECT_EQ(0, AfxGetMessageCount());
  };
  struct Opener {
    const char* name;
    std::function<void(UINT key)> open;
  } openers[] = {
      {"factory", [&](UINT key) { EXPECT_EQ(IDOK, RunEditor(change, key)); }},
      {"list", [&](UINT) {
         RunList([&](CDialog& d, CUserDriver& user) {
           // This iteration's material is the last row; the one the factory opener added earlier
           // stays above it.
           EXPECT_TRUE(user.SelectRows(IDC_FIMP_LIST, {List(d).GetItemCount() - 1}));
           // Queued before Edit, so the editor Edit opens takes it.
           QueueScript(change);
           user.Click(IDC_FIMP_LIST_EDIT);
           // After the editor's OK the list has refilled, and the row shows the steel model.
           EXPECT_EQ(CString("IDS_CMD_FIMP_MENEGOTTO"), List(d).GetItemText(List(d).GetItemCount() - 1, 2));
           user.Click(IDC_FIMP_LIST_CLOSE);
         });
       }},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    // A Kent-Park record with its own parameters, which each opener in turn turns into steel.
    const UINT key = Add(o.name, 0, 0, {31000, 0.0022, 1.1, 120, 0.02});
    o.open(key);
    T_FIMP_D r;
    ASSERT_TRUE(fimp->Get(key, r));
    EXPECT_EQ(1, r.kind);
    EXPECT_EQ(0, r.model);
    // The Menegotto-Pinto slot order: fy, Ro, E, a1, a2, b.
    const double want[6] = {345000, mp.Ro, 2e8, mp.a1, mp.a2, 0.01};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(want[i], r.param[i]) << "slot " << i;
    // Reopened, the editor must select steel and Menegotto-Pinto and show what was saved.
    RunEditor(
        [](CDialog& d, CUserDriver& user) {
          EXPECT_EQ(1, Combo(d, IDC_FIMP_MATL_TYPE).GetCurSel());
          EXPECT_EQ(0, Combo(d, IDC_FIMP_MODEL).GetCurSel());
          EXPECT_EQ("345000", Text(d, IDC_FIMP_MP_FY));
          EXPECT_EQ("0.01", Text(d, IDC_FIMP_MP_B));
          user.Click(IDCANCEL);
        },
        key);
  }
}

}  // namespace
