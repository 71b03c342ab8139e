// The SRC section page through the section editor on the sample model, as a user drives it:
// the new section, the fourteen shapes and where their sizes go, typed and database steel,
// the name following a profile, the composite material (own, the story's, the model's
// first, picked in its dialog, none), sizes in the current length unit, records written
// over as read, refused input, Calculate and the scale factors, Apply in add mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "db/DB_CStore.h"
#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CButton.h"
#include "afx/CStatic.h"
#include "afx/CUserDriver.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassSecf.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CInitCtrl.h"
#include "db/CSectDB.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "frame/ICmdDialog.h"
#include "properties/CCMSectItemDlg.h"
#include "properties/CCMSectItemSrc.h"
#include "properties/CCMSectTeeList.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"
#include "ui/INumberFieldSet.h"
#include "uiutil/CMenuEditBase.h"

namespace {

// Index of the SRC page in the section editor's tab control. RunNew selects it, and the reopening
// check in EveryShapeStoresItsTypedSizes expects a stored SRC section to open on it.
const int kSrcTab = 2;
// Size edits of the single-steel group, in the order a shape's sizes are typed. Position k
// normally lands in BaseA.dSize[k]; the one exception is a box's fifth size.
const UINT kSteel[] = {IDC_SECT_SRC_SIZE1, IDC_SECT_SRC_SIZE2, IDC_SECT_SRC_SIZE3,
                       IDC_SECT_SRC_SIZE4, IDC_SECT_SRC_SIZE5, IDC_SECT_SRC_SIZE6};
// Size edits of the two-steel group, which only "RH2T" shows. The first four hold the H and the
// last four the tee, stored in BaseA.dSize[4..7]. The eight edits also hand the focus on in a
// ring.
const UINT kTwo[] = {IDC_SECT_SRC_TWO_SIZE1, IDC_SECT_SRC_TWO_SIZE2, IDC_SECT_SRC_TWO_SIZE3, IDC_SECT_SRC_TWO_SIZE4,
                     IDC_SECT_SRC_TWO_SIZE5, IDC_SECT_SRC_TWO_SIZE6, IDC_SECT_SRC_TWO_SIZE7, IDC_SECT_SRC_TWO_SIZE8};
// The two concrete outline edits. A rectangle uses both, a round outline only the first, and the
// encased shapes use neither.
const UINT kConc[] = {IDC_SECT_SRC_CONC_SIZE1, IDC_SECT_SRC_CONC_SIZE2};

// Turns a message key into the text CMsgDll loads for it. Expected texts then follow the loaded
// string table, so they match what the page shows and logs.
const char* Key(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
// Told when a section's stiffness cannot be worked out. Calculate also tells it after the
// missing-material refusal.
const char* const kCantCalc = "IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness";
// Told when OK, Apply or Calculate finds no SRC material in the model.
const char* const kNoSrc = "IDS_CMD_ERROR__NOT_INPUT_SRCMATL";

// Each test starts from the host document with the sample model loaded. It works through four
// class accessors bound to that document's database, so its reads and writes see the records the
// editor writes.
class SrcPageTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    // The accessors are bound before the sample is loaded, so their reads in SetUp and in the
    // tests come from the document the editor opens on.
    sect.ConnectToDB(db);
    secf.ConnectToDB(db);
    matl.ConnectToDB(db);
    stor.ConnectToDB(db);
    // The sample's materials, stories and three sections; new sections start above them.
    UseSampleModel();
    // Key a new section gets when nothing else has been added. Tests that add a section with
    // TR_Add before RunNew take the next key again instead.
    first = sect.GetNewKey();
  }
  void TearDown() override {
    // A script queued with AfxQueueDialogScript but left in the queue means a click never opened
    // the dialog it was meant for.
    EXPECT_EQ(AfxGetQueuedScriptCount(), 0) << "a modal script was never taken by a dialog";
    HostDocTest::TearDown();
  }

  // Opens the section editor by class name on key; 0 opens a new section. The script runs while
  // the editor is modal. Clearing the queue afterwards keeps a leftover script from being taken by
  // a later dialog.
  int Run(UINT key, std::function<void(CDialog&, CUserDriver&)> script) {
    const int r = RunModal("CCMSectItemDlg", script, key);
    EXPECT_EQ(AfxGetQueuedScriptCount(), 0);
    AfxClearScriptQueue();
    return r;
  }
  // A new section on the SRC tab.
  int RunNew(std::function<void(CDialog&, CUserDriver&)> script) {
    // Key 0 makes the editor add a section. The SRC tab is selected before the test's script, so
    // Page(dlg) finds the SRC page.
    return Run(0, [script](CDialog& dlg, CUserDriver& user) {
      EXPECT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, kSrcTab));
      script(dlg, user);
    });
  }
  // Casts the page of the tab now shown to the SRC page. dynamic_cast gives nullptr when another
  // tab is shown.
  static CCMSectItemSrc* Page(CDialog& dlg) {
    auto& editor = static_cast<CCMSectItemDlg&>(dlg);
    return dynamic_cast<CCMSectItemSrc*>(editor.GetPage(editor.GetTabCtrl().GetShownTab()));
  }
  // An empty string when the control is not found, so a missing control fails the comparison
  // instead of stopping the run.
  static CString Text(CUserDriver& user, int id) {
    CString s;
    if (CWnd* w = user.FindControl(id)) w->GetWindowText(s);
    return s;
  }
  // FALSE for a missing control, as well as for a hidden one.
  static BOOL Visible(CUserDriver& user, int id) {
    CWnd* w = user.FindControl(id);
    return w && w->IsWindowVisible();
  }
  // FALSE for a missing control, as well as for a disabled one.
  static BOOL Enabled(CUserDriver& user, int id) {
    CWnd* w = user.FindControl(id);
    return w && w->IsWindowEnabled();
  }
  // 1 means checked and 0 unchecked. Tests compare against these values for the User, Database and
  // built-up buttons.
  static int Checked(CUserDriver& user, int id) { return ((CButton*)user.FindControl(id))->GetCheck(); }
  // Types each text into the control at the same position in ids, so ids must have at least as
  // many entries as texts. A refused Type fails with that text named.
  static void TypeAll(CUserDriver& user, const UINT* ids, std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* t : texts) EXPECT_TRUE(user.Type(ids[i++], t)) << t;
  }
  // Text of the most recent message box, or an empty string when none was logged.
  static CString LastMessage() {
    const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
    return m ? m->text : CString();
  }
  // The warning the page gives when it assigns a composite material on its own, formatted with
  // that material's name.
  static CString AutoWarning(const char* name) { return GMakeMsg("IDS_CMD_WARNING__AUTO_ASSIGN_SRCMATL_s__", name); }
  // Uses EXPECT rather than ASSERT, so a missing key is reported and the caller's later checks
  // still run.
  T_SECT_D Read(UINT key) {
    T_SECT_D s;
    EXPECT_TRUE(sect.Get(key, s)) << key;
    return s;
  }
  // An SRC section "RHB" with typed sizes (m), its composite material key 6.
  T_SECT_D Rhb() {
    // Initialize first, so every field the test does not set starts from its default before the
    // SRC fields are filled.
    T_SECT_D s;
    s.Initialize();
    s.iType = SECT_TYPE_SRC;
    s.iMatlType = SECT_MATL_SRC;
    s.strName = "C1";
    s.Part1.strShape = "RHB";
    s.Part1.BaseA.strBaseShape = "H";
    s.Part1.BaseB.strBaseShape = "SB";
    // Key 6 is the sample's C40/Q355 composite material.
    s.Part1.nSrcMatl = 6;
    // Steel sizes in metres, as stored: h 0.3, b 0.2, tw 0.01, tf 0.015, then 0.2 and 0.015. The
    // concrete outline is 0.6 by 0.5.
    const double steel[] = {0.3, 0.2, 0.01, 0.015, 0.2, 0.015};
    for (int i = 0; i < 6; ++i) s.Part1.BaseA.dSize[i] = steel[i];
    s.Part1.BaseB.dSize[0] = 0.6;
    s.Part1.BaseB.dSize[1] = 0.5;
    return s;
  }
  // A second SRC material (C30/Q235) under key.
  void AddSrcMatl(UINT key, const char* name) {
    // Copies material 6, so the new one is an SRC material with the same steel and concrete parts.
    // Only the name differs, and that is what the dialog's list chooses by.
    T_MATL_D m;
    ASSERT_TRUE(matl.Get(6, m));
    m.name = name;
    ASSERT_TRUE(matl.TR_Add(key, m));
  }
  void SetBaseStorySrc(UINT matlKey) {
    // The base story of the main tower is the story a section without its own composite material
    // takes one from.
    const UINT base = stor.GetBaseStorK(CClassMdul::MAIN_TOWER);
    T_STOR_D s;
    ASSERT_TRUE(stor.Get(base, s));
    s.srcColmMatlKey = matlKey;
    // As a model file may hold it (a material of another type included, which no write
    // gives a story).
    static_cast<DB_CStore<T_STOR_D>*>(doc->GetModelDB()->GetStore(CClassStor::m_nClassID))->m_set.Replace(base, base, s);
  }
  void SetDefaultSteelDB(const char* name) {
    // The preferred steel database that a new section's page starts from. An empty name leaves the
    // page with no database to offer.
    T_PREFERENCE pref = doc->GetInitCtrl()->GetPreference();
    pref.defSteelDB = name;
    doc->GetInitCtrl()->SetPreference(pref);
  }

  CClassSect sect;
  CClassSecf secf;
  CClassMatl matl;
  CClassStor stor;
  // Set in SetUp once the sample is loaded. Tests that add no section before RunNew expect their
  // new section under this key.
  UINT first = 0;
};

// The database has no boxes: a box's sizes are typed, and the preferred database comes back
// with a shape it has profiles of.
TEST_F(SrcPageTest, ANewSectionOpensOnAnOpenRectangularBoxWithThePreferredDatabaseSetAside) {
  // Adding section 11 first moves the new key up, so the expected number is taken after the add.
  ASSERT_TRUE(sect.TR_Add(11, Rhb()));
  CString next;
  next.Format("%u", sect.GetNewKey());
  RunNew([&](CDialog& dlg, CUserDriver& user) {
    EXPECT_EQ(Text(user, IDC_SECT_ITEM_NUMBER), next);
    // Opens on the open rectangular box. The database has no box profiles, so the sizes must be
    // typed: User is checked and the DB button is disabled.
    EXPECT_EQ(Text(user, IDC_SECT_SRC_SHAPE), Key("IDS_WG_CMD__ADDD__Rect_Box_Open"));
    EXPECT_EQ(((CComboBox*)user.FindControl(IDC_SECT_SRC_SHAPE))->GetCount(), 14);
    EXPECT_EQ(((CStatic*)user.FindControl(IDC_SECT_SRC_PICTURE))->GetBitmapId(), IDB_SECT_SRC_RBO);
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_USER), 1);
    EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_DB));
    EXPECT_TRUE(Enabled(user, IDC_SECT_SRC_SIZE1));
    // The page's record holds no database name while the name box still shows GB-YB05. The
    // preferred database is set aside rather than lost.
    EXPECT_TRUE(Page(dlg)->GetSect().Part1.BaseA.strDBName.IsEmpty());
    EXPECT_EQ(Text(user, IDC_SECT_SRC_DBNAME), "GB-YB05");
    EXPECT_EQ(Page(dlg)->GetSteelMode(), CCMSectItemSrc::STEEL_SINGLE);
    EXPECT_TRUE(Visible(user, IDC_SECT_SRC_PROFILE));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_TWO_PROFILE1));
    // A box has five steel sizes and a rectangle two; the offset and material group hide.
    EXPECT_TRUE(Visible(user, IDC_SECT_SRC_SIZE5));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_SIZE6));
    EXPECT_EQ(Text(user, IDC_SECT_SRC_TITLE5), "  t2");
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_OFFSET));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_ESEC));
    EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_BUILTUP));
    // A shape with database profiles brings the database back into the record and selects the DB
    // button. Its profile list is filled from that database.
    EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Rect_HBeam")));
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_DB), 1);
    EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.strDBName, "GB-YB05");
    EXPECT_GT(((CComboBox*)user.FindControl(IDC_SECT_SRC_PROFILE))->GetCount(), 0);
    user.Click(IDCANCEL);
  });
  // With no preferred database there is nothing to set aside. The name box is disabled and the
  // sizes stay typed.
  SetDefaultSteelDB("");
  RunNew([](CDialog&, CUserDriver& user) {
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_USER), 1);
    EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_DBNAME));
    EXPECT_TRUE(Enabled(user, IDC_SECT_SRC_SIZE1));
    user.Click(IDCANCEL);
  });
  // Neither opening nor changing shapes logged any message.
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

struct ShapeCase {
  const char* code;
  const char* nameKey;
  std::vector<const char*> steel;     // typed, mm
  std::vector<const char*> concrete;  // typed, mm
  const char* steelCode;
  const char* concreteCode;
  UINT picture;
};

// Every shape typed by the user, in millimetres: where each size is stored.
TEST_F(SrcPageTest, EveryShapeStoresItsTypedSizes) {
  // In millimetres each typed text is divided by 1000 when stored. For example "220" is stored as
  // 0.22.
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  const std::vector<const char*> box = {"200", "200", "12", "12", "16"}, pipe = {"220", "14"},
                                 h = {"220", "160", "10", "14", "160", "14"}, rect = {"400", "400"}, round = {"500"};
  const ShapeCase cases[] = {
      {"RBO", "IDS_WG_CMD__ADDD__Rect_Box_Open", box, rect, "B", "SB", IDB_SECT_SRC_RBO},
      {"RBC", "IDS_WG_CMD__ADDD__Rect_Box_Close", box, rect, "B", "SB", IDB_SECT_SRC_RBC},
      {"RPO", "IDS_WG_CMD__ADDD__Rect_Pipe_Open", pipe, rect, "P", "SB", IDB_SECT_SRC_RPO},
      {"RPC", "IDS_WG_CMD__ADDD__Rect_Pipe_Close", pipe, rect, "P", "SB", IDB_SECT_SRC_RPC},
      {"CBO", "IDS_WG_CMD__ADDD__Circle_Box_Open", box, round, "B", "SR", IDB_SECT_SRC_CBO},
      {"CBC", "IDS_WG_CMD__ADDD__Circle_Box_Close", box, round, "B", "SR", IDB_SECT_SRC_CBC},
      {"CPO", "IDS_WG_CMD__ADDD__Circle_Pipe_Open", pipe, round, "P", "SR", IDB_SECT_SRC_CPO},
      {"CPC", "IDS_WG_CMD__ADDD__Circle_Pipe_Close", pipe, round, "P", "SR", IDB_SECT_SRC_CPC},
      {"EBC", "IDS_WG_CMD__ADDD__SRC_Box", box, {}, "B", "SB", IDB_SECT_SRC_EBC},
      {"EPC", "IDS_WG_CMD__ADDD__SRC_Pipe", pipe, {}, "P", "SR", IDB_SECT_SRC_EPC},
      {"RHB", "IDS_WG_CMD__ADDD__Rect_HBeam", h, rect, "H", "SB", IDB_SECT_SRC_RHB},
      {"CHB", "IDS_WG_CMD__ADDD__Circle_HBeam", h, round, "H", "SR", IDB_SECT_SRC_CHB},
      {"RCB", "IDS_WG_CMD__ADDD__Rect_CrossBeam", {"220", "160", "10", "14"}, rect, "CR", "SB", IDB_SECT_SRC_RCB},
      {"RH2T", "IDS_WG_CMD__ADDD__Rect_H2T", {"220", "160", "10", "14", "80", "90", "8", "10"}, rect, "H2T", "SB",
       IDB_SECT_SRC_RH2T},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.code);
    const UINT key = sect.GetNewKey();
    // Only "RH2T" uses the eight-row two-steel group; every other shape types into kSteel.
    const bool two = std::string(c.code) == "RH2T";
    // Box steel stores its fifth typed size out of order, as checked at the slot mapping below.
    const bool boxSteel = std::string(c.steelCode) == "B";
    ASSERT_EQ(IDOK, RunNew([&](CDialog&, CUserDriver& user) {
                EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key(c.nameKey)));
                EXPECT_EQ(((CStatic*)user.FindControl(IDC_SECT_SRC_PICTURE))->GetBitmapId(), c.picture);
                // User is clicked so that shapes with database profiles also take typed sizes. The
                // page then stores an empty database name and fab type 1.
                EXPECT_TRUE(user.Click(IDC_SECT_SRC_USER));
                EXPECT_EQ(Visible(user, IDC_SECT_SRC_TWO_PROFILE1), two);
                EXPECT_EQ(Visible(user, IDC_SECT_SRC_PROFILE), !two);
                int i = 0;
                for (const char* t : c.steel) EXPECT_TRUE(user.Type((two ? kTwo : kSteel)[i++], t)) << t;
                // Rows the outline has no size for are disabled.
                EXPECT_EQ(Enabled(user, IDC_SECT_SRC_CONC_SIZE1), !c.concrete.empty());
                EXPECT_EQ(Enabled(user, IDC_SECT_SRC_CONC_SIZE2), c.concrete.size() == 2);
                i = 0;
                for (const char* t : c.concrete) EXPECT_TRUE(user.Type(kConc[i++], t)) << t;
                user.Type(IDC_SECT_SRC_NAME, c.code);  // a section has a name
                user.Click(IDOK);
              }));
    const T_SECT_D s = Read(key);
    EXPECT_EQ(s.iType, SECT_TYPE_SRC);
    EXPECT_EQ(s.iMatlType, SECT_MATL_SRC);
    EXPECT_EQ(s.Part1.strShape, c.code);
    EXPECT_EQ(s.Part1.BaseA.strBaseShape, c.steelCode);
    EXPECT_EQ(s.Part1.BaseB.strBaseShape, c.concreteCode);
    EXPECT_TRUE(s.Part1.BaseA.strDBName.IsEmpty());
    EXPECT_EQ(s.Part1.BaseA.iFabType, 1);
    for (size_t k = 0; k < c.steel.size(); ++k) {
      // A box's fifth typed size goes to dSize[5], and dSize[4] stays 0. For example box "16" is
      // stored as dSize[5] = 0.016.
      const size_t slot = boxSteel && k == 4 ? 5 : k;
      EXPECT_DOUBLE_EQ(s.Part1.BaseA.dSize[slot], std::atof(c.steel[k]) / 1000) << k;
    }
    if (boxSteel) {
      EXPECT_EQ(s.Part1.BaseA.dSize[4], 0.0);
    }
    for (size_t k = 0; k < c.concrete.size(); ++k)
      EXPECT_DOUBLE_EQ(s.Part1.BaseB.dSize[k], std::atof(c.concrete[k]) / 1000) << k;
    // OK works out the stiffness before writing, so a positive area shows the typed sizes formed a
    // valid section.
    EXPECT_GT(s.Part1.Stiff.Area, 0.0);
    // Opened again, every size reads back as typed, the box's fifth from dSize[5].
    ASSERT_EQ(IDOK, Run(key, [&](CDialog& dlg, CUserDriver& user) {
                EXPECT_EQ(static_cast<CCMSectItemDlg&>(dlg).GetTabCtrl().GetShownTab(), kSrcTab);
                int i = 0;
                for (const char* t : c.steel) EXPECT_EQ(Text(user, (two ? kTwo : kSteel)[i++]), t);
                i = 0;
                for (const char* t : c.concrete) EXPECT_EQ(Text(user, kConc[i++]), t);
                user.Click(IDOK);
              }));
    // Exact equality after a second OK shows the sizes went through the millimetre text and back
    // without drift.
    const T_SECT_D again = Read(key);
    for (int k = 0; k < SECT_SIZE_MAX; ++k) {
      EXPECT_EQ(again.Part1.BaseA.dSize[k], s.Part1.BaseA.dSize[k]) << k;
      EXPECT_EQ(again.Part1.BaseB.dSize[k], s.Part1.BaseB.dSize[k]) << k;
    }
  }
}

// Each steel row shown takes the thickness presets when its title names a thickness (one
// steel section: a title with a "t" or an "r"; "RH2T": exactly "   t", "  tw", "  t1",
// "  t2" or " tw1"), else the size presets; the eight rows of "RH2T" hand the focus on in a
// ring, the eighth back to the first.
TEST_F(SrcPageTest, EverySteelRowTakesThePresetsItsTitleNames) {
  // In metres the first preset reads "0.01" for a thickness list and "0.2" for a size list, which
  // tells the two lists apart.
  doc->GetUnitCtrl()->SetUnitSystem("kN", "m");
  const UINT titles[] = {IDC_SECT_SRC_TITLE1, IDC_SECT_SRC_TITLE2, IDC_SECT_SRC_TITLE3,
                         IDC_SECT_SRC_TITLE4, IDC_SECT_SRC_TITLE5, IDC_SECT_SRC_TITLE6};
  const UINT twoTitles[] = {IDC_SECT_SRC_TWO_TITLE1, IDC_SECT_SRC_TWO_TITLE2, IDC_SECT_SRC_TWO_TITLE3,
                            IDC_SECT_SRC_TWO_TITLE4, IDC_SECT_SRC_TWO_TITLE5, IDC_SECT_SRC_TWO_TITLE6,
                            IDC_SECT_SRC_TWO_TITLE7, IDC_SECT_SRC_TWO_TITLE8};
  // One steel section counts a row as a thickness when its title holds a "t" or an "r" anywhere.
  const auto singleThick = [](const CString& t) { return t.Find('t') >= 0 || t.Find('r') >= 0; };
  // "RH2T" counts a row as a thickness only for these exact titles, leading spaces included.
  const auto twoThick = [](const CString& t) {
    for (const char* k : {"   t", "  tw", "  t1", "  t2", " tw1"})
      if (t == k) return true;
    return false;
  };
  RunNew([&](CDialog&, CUserDriver& user) {
    for (const char* shape : {"IDS_WG_CMD__ADDD__Rect_Box_Close", "IDS_WG_CMD__ADDD__Rect_Pipe_Close",
                              "IDS_WG_CMD__ADDD__Rect_HBeam", "IDS_WG_CMD__ADDD__Rect_CrossBeam",
                              "IDS_WG_CMD__ADDD__Rect_H2T"}) {
      SCOPED_TRACE(shape);
      EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key(shape)));
      const bool two = std::string(shape) == "IDS_WG_CMD__ADDD__Rect_H2T";
      const int rows = two ? 8 : 6;
      int shown = 0;
      for (int r = 0; r < rows; ++r) {
        const int title = (int)(two ? twoTitles : titles)[r];
        // Rows the shape hides are skipped. The count of shown rows makes sure the test checked
        // more than one row per shape.
        if (!Visible(user, title)) continue;
        ++shown;
        const CString t = Text(user, title);
        auto* edit = (CMenuEditBase*)user.FindControl((int)(two ? kTwo : kSteel)[r]);
        ASSERT_NE(edit, nullptr);
        ASSERT_GT(edit->GetList().GetSize(), 0);
        const bool thick = two ? twoThick(t) : singleThick(t);
        EXPECT_EQ(edit->GetList()[0], thick ? "0.01" : "0.2") << "row " << r << " '" << t << "'";
        if (two) {
          // The ring closes: for r = 7, (7 + 1) % 8 = 0, so the eighth edit hands the focus to
          // kTwo[0].
          EXPECT_EQ(edit->GetNext(), user.FindControl((int)kTwo[(r + 1) % 8])) << r;
        }
      }
      EXPECT_GT(shown, 1);
    }
    user.Click(IDCANCEL);
  });
}

TEST_F(SrcPageTest, TheTwoSteelShapeSwapsTheSteelGroupAndAnotherShapeResetsSizesButKeepsTheDatabase) {
  RunNew([](CDialog& dlg, CUserDriver& user) {
    // The box has no database profiles, so clicking User finds nothing to switch from and the DB
    // button stays disabled.
    EXPECT_TRUE(user.Click(IDC_SECT_SRC_USER));
    TypeAll(user, kSteel, {"0.2", "0.2", "0.012", "0.012", "0.016"});
    EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_DB));  // no box profiles: a click on User chose nothing
    // "RH2T" has H profiles in the database, so the page selects DB, brings back GB-YB05 and swaps
    // to the eight-row group.
    EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Rect_H2T")));
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_DB), 1);
    EXPECT_EQ(Page(dlg)->GetSteelMode(), CCMSectItemSrc::STEEL_TWO);
    for (UINT id : kTwo) EXPECT_TRUE(Visible(user, (int)id)) << id;
    EXPECT_TRUE(Visible(user, IDC_SECT_SRC_TWO_PROFILE2));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_PROFILE));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_SIZE1));
    EXPECT_EQ(Text(user, IDC_SECT_SRC_TWO_TITLE7), " tw1");
    EXPECT_EQ(Text(user, IDC_SECT_SRC_DBNAME), "GB-YB05");
    // The H list offers the database's H profiles, the T list the tees split from them (a
    // thin-walled H splits into none).
    CStringArray hs;
    // The expected counts come from the same database: every H name, and every H whose split tee
    // name is not empty.
    CSectDB::GetDefault()->GetSectNameList("GB-YB05", "H", hs);
    int split = 0;
    for (const CString& h : hs) split += CSectDB::SplitTeeName("GB-YB05", h).IsEmpty() ? 0 : 1;
    EXPECT_EQ(((CComboBox*)user.FindControl(IDC_SECT_SRC_TWO_PROFILE1))->GetCount(), hs.GetSize());
    EXPECT_EQ(((CComboBox*)user.FindControl(IDC_SECT_SRC_TWO_PROFILE2))->GetCount(), split);
    EXPECT_GT(split, 0);
    // In the default metre unit, HW300x300's first size reads "0.3". The section name follows the
    // profile because the user has not named it.
    EXPECT_TRUE(user.Choose(IDC_SECT_SRC_TWO_PROFILE1, "HW300x300"));
    EXPECT_EQ(Text(user, IDC_SECT_SRC_TWO_SIZE1), "0.3");
    EXPECT_EQ(Text(user, IDC_SECT_SRC_NAME), "HW300x300");
    // Back to a box: the single group, every size and profile name reset, the sizes typed
    // (no box profiles); the database comes back with an H.
    EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Rect_Box_Close")));
    EXPECT_EQ(Page(dlg)->GetSteelMode(), CCMSectItemSrc::STEEL_SINGLE);
    EXPECT_TRUE(Visible(user, IDC_SECT_SRC_PROFILE));
    EXPECT_FALSE(Visible(user, IDC_SECT_SRC_TWO_SIZE1));
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_USER), 1);
    const T_SECT_D& s = Page(dlg)->GetSect();
    EXPECT_TRUE(s.Part1.BaseA.strDBName.IsEmpty());
    EXPECT_TRUE(s.Part1.BaseA.strSectName.IsEmpty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Part1.BaseA.dSize[i], 0.0) << i;
    EXPECT_EQ(Text(user, IDC_SECT_SRC_SIZE1), "0");
    EXPECT_TRUE(Enabled(user, IDC_SECT_SRC_SIZE1));
    // Changing again to an H shape brings back the database that was set aside.
    EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Circle_HBeam")));
    EXPECT_EQ(Checked(user, IDC_SECT_SRC_DB), 1);
    EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.strDBName, "GB-YB05");
    user.Click(IDCANCEL);
  });
}

// An H with two tees, both from the steel table: each pair chosen shows and stores the H's
// sizes and those of the tee split from the H named, the section takes the H's name, and
// the section opens again on the profiles taken.
TEST_F(SrcPageTest, TheTwoSteelShapeTakesItsTeesFromTheTablesRolledHs) {
  const struct {
    const char* h;
    const char* tee;
    const char* shown[8];  // the eight size edits (mm)
  } cases[] = {
      {"HW300x300", "TW100x200", {"300", "300", "10", "15", "100", "200", "8", "12"}},
      {"HM294x200", "TM97x150", {"294", "200", "8", "12", "97", "150", "6", "9"}},
      {"HN400x200", "TW87.5x175", {"400", "200", "8", "13", "87.5", "175", "7.5", "11"}},
  };
  // Millimetres, so the shown sizes match the table's values as written in cases.
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  for (const auto& c : cases) {
    const UINT key = sect.GetNewKey();
    AfxClearMessageLog();
    ASSERT_EQ(IDOK, RunNew([&](CDialog& dlg, CUserDriver& user) {
                EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Rect_H2T")));
                EXPECT_TRUE(user.Choose(IDC_SECT_SRC_TWO_PROFILE1, c.h)) << c.h;
                EXPECT_TRUE(user.Choose(IDC_SECT_SRC_TWO_PROFILE2, c.tee)) << c.tee;
                for (int i = 0; i < 8; ++i) {
                  EXPECT_EQ(Text(user, (int)kTwo[i]), c.shown[i]) << c.tee << " size " << i + 1;
                  // Sizes from the table cannot be edited while both profiles come from it.
                  EXPECT_FALSE(Enabled(user, (int)kTwo[i]));
                }
                EXPECT_EQ(Text(user, IDC_SECT_SRC_NAME), c.h);
                TypeAll(user, kConc, {"800", "800"});
                // The tee is kept in strSectName2 apart from the H in strSectName. This lets the
                // section reopen on both profiles.
                EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.strSectName2, c.tee);
                user.Click(IDOK);
              })) << c.tee;
    const T_SECT_D s = Read(key);
    EXPECT_EQ(s.strName, c.h);
    EXPECT_EQ(s.Part1.BaseA.strSectName, c.h);
    EXPECT_EQ(s.Part1.BaseA.strSectName2, c.tee);
    double tee[4] = {0, 0, 0, 0};
    // The stored sizes 5 to 8 must equal the tee's four sizes from the tee list, not the H's own.
    ASSERT_TRUE(CCMSectTeeList::GetSizes(CSectDB::GetDefault(), "GB-YB05", c.tee, tee));
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s.Part1.BaseA.dSize[4 + i], tee[i]) << c.tee << " " << i;
    EXPECT_GT(s.Part1.Stiff.Area, 0.0) << c.tee;
    // The model's composite material, taken and told; nothing else.
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.tee;
    EXPECT_EQ(LastMessage(), AutoWarning("C40/Q355")) << c.tee;
    ASSERT_EQ(IDCANCEL, Run(key, [&](CDialog&, CUserDriver& user) {
                EXPECT_EQ(Text(user, IDC_SECT_SRC_TWO_PROFILE1), c.h);
                EXPECT_EQ(Text(user, IDC_SECT_SRC_TWO_PROFILE2), c.tee);
                EXPECT_EQ(Text(user, IDC_SECT_SRC_TWO_SIZE5), c.shown[4]);
                user.Click(IDCANCEL);
              }));
  }
}

TEST_F(SrcPageTest, DatabaseProfilesRenameTheSectionUntilTheUserNamesItAndUserKeepsTheirSizes) {
  // The local pointer is the steel table, not the model database bound in SetUp.
  CSectDB* db = CSectDB::GetDefault();
  CStringArray hs;
  db->GetSectNameList("GB-YB05", "H", hs);
  ASSERT_GT(hs.GetSize(), 2);
  T_SECT_SECTBASE_D top;
  top.Initialize();
  // top holds the data of the list's first H profile. The page should take it as soon as the shape
  // is chosen.
  ASSERT_TRUE(db->GetSectData("GB-YB05", hs[0], top));
  ASSERT_EQ(IDOK, RunNew([&](CDialog& dlg, CUserDriver& user) {
              EXPECT_TRUE(user.Choose(IDC_SECT_SRC_SHAPE, Key("IDS_WG_CMD__ADDD__Rect_HBeam")));
              // The list shows its first profile: the page takes it, sizes and name.
              EXPECT_EQ(Text(user, IDC_SECT_SRC_PROFILE), hs[0]);
              EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.strSectName, hs[0]);
              EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.dSize[0], top.dSize[0]);
              EXPECT_EQ(Text(user, IDC_SECT_SRC_NAME), hs[0]);
              EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_SIZE1));
              // A database profile is not built up; typed sizes are, as checked after User is
              // clicked.
              EXPECT_EQ(Checked(user, IDC_SECT_SRC_BUILTUP), 0);
              EXPECT_TRUE(user.Choose(IDC_SECT_SRC_PROFILE, "HN300x150"));
              EXPECT_EQ(Text(user, IDC_SECT_SRC_NAME), "HN300x150");
              EXPECT_EQ(Text(user, IDC_SECT_SRC_SIZE1), "0.3");
              // Once the user types a name, later profile choices no longer rename the section.
              user.Type(IDC_SECT_SRC_NAME, "MyCol");
              EXPECT_TRUE(user.Choose(IDC_SECT_SRC_PROFILE, "HM294x200"));
              EXPECT_EQ(Text(user, IDC_SECT_SRC_NAME), "MyCol");
              TypeAll(user, kConc, {"0.6", "0.6"});
              user.Click(IDOK);
            }));
  T_SECT_D s = Read(first);
  EXPECT_EQ(s.strName, "MyCol");
  EXPECT_EQ(s.Part1.BaseA.strDBName, "GB-YB05");
  EXPECT_EQ(s.Part1.BaseA.strSectName, "HM294x200");
  // Fab type 2 marks a database profile and 1 typed sizes. HM294x200's height 294 mm is stored as
  // 0.294.
  EXPECT_EQ(s.Part1.BaseA.iFabType, 2);
  EXPECT_DOUBLE_EQ(s.Part1.BaseA.dSize[0], 0.294);

  // User keeps the profile's sizes to edit, drops its name and makes it built up; back to
  // the database the steel part starts again from the list's first profile.
  ASSERT_EQ(IDOK, Run(first, [&](CDialog& dlg, CUserDriver& user) {
              EXPECT_EQ(Text(user, IDC_SECT_SRC_PROFILE), "HM294x200");
              // User keeps the profile's sizes for editing (0.294 still shown), drops the profile
              // name and checks built up.
              EXPECT_TRUE(user.Click(IDC_SECT_SRC_USER));
              EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_DBNAME));
              EXPECT_FALSE(Enabled(user, IDC_SECT_SRC_PROFILE));
              EXPECT_TRUE(Enabled(user, IDC_SECT_SRC_SIZE1));
              EXPECT_EQ(Text(user, IDC_SECT_SRC_SIZE1), "0.294");
              EXPECT_EQ(Checked(user, IDC_SECT_SRC_BUILTUP), 1);
              EXPECT_TRUE(Page(dlg)->GetSect().Part1.BaseA.strSectName.IsEmpty());
              // Going back to DB restarts the steel part from the list's first profile, not from
              // the one chosen before.
              EXPECT_TRUE(user.Click(IDC_SECT_SRC_DB));
              EXPECT_EQ(Text(user, IDC_SECT_SRC_PROFILE), hs[0]);
              EXPECT_EQ(Page(dlg)->GetSect().Part1.BaseA.dSize[0], top.dSize[0]);
              // User again keeps hs[0]'s sizes. Only size 1 is retyped, so dSize[1] must still
              // equal top's.
              EXPECT_TRUE(user.Click(IDC_SECT_SRC_USER));
              user.Type(IDC_SECT_SRC_SIZE1, "0.35");
              user.Click(IDOK);
            }));
  s = Read(first);
  EXPECT_EQ(s.strName, "MyCol");
  EXPECT_TRUE(s.Part1.BaseA.strDBName.IsEmpty());
  EXPECT_TRUE(s.Part1.BaseA.strSectName.IsEmpty());
  EXPECT_EQ(s.Part1.BaseA.iFabType, 1);
  EXPECT_DOUBLE_EQ(s.Part1.BaseA.dSize[0], 0.35);
  EXPECT_EQ(s.Part1.BaseA.dSize[1], top.dSize[1]);
}

TEST_F(SrcPageTest, SizesAreShownAndReadInTheCurrentUnitAndAnUntouchedSizeKeepsItsValue) {
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  T_SECT_D r = Rhb();
  // A value with more digits than any typed one. In millimetres it shows as "523.456789".
  r.Part1.BaseB.dSize[1] = 0.523456789;
  ASSERT_TRUE(sect.TR_Add(13, r));
  ASSERT_EQ(IDOK, Run(13, [](CDialog&, CUserDriver& user) {
              EXPECT_EQ(Text(user, IDC_SECT_SRC_CONC_SIZE2), "523.456789");
              EXPECT_EQ(Text(user, IDC_SECT_SRC_SIZE1), "300");
              EXPECT_EQ(Text(user, IDC_SECT_SRC_UNIT1), "mm");
              EXPECT_EQ(Text(user, IDC_SECT_SRC_CONC_UNIT1), "mm");
              user.Type(IDC_SECT_SRC_CONC_SIZE1, "650");
              user.Click(IDOK);
            }));
  const T_SECT_D s = Read(13);
  // The concrete size left untouched is written back unchanged, with exact equality, not read
  // again from its text.
  EXPECT_EQ(s.Part1.BaseB.dSize[1], 0.523456789);
  EXPECT_DOUBLE_EQ(s.Part1.BaseB.dSize[0], 0.65);
  EXPECT_EQ(s.Part1.BaseA.dSize[0], 0.3);
}

TEST_F(SrcPageTest, AnEditKeepsTheSecondPartAndTheFieldsNoPageShows) {
  T_SECT_D r = Rhb();
  // Fields no page edits, and a second part, are set to check that an edit writes the record over
  // as it was read.
  r.Part1.iDataKind = 7;
  r.Part1.strText = "kept";
  r.Part1.reserved1[2] = 99;
  r.Part1.BaseA.Stiff.dReserved[3] = 4.5;
  r.Part2.strShape = "P";
  r.Part2.BaseA.dSize[0] = 0.5;
  r.Part2.dPs = 0.75;
  ASSERT_TRUE(sect.TR_Add(13, r));
  ASSERT_EQ(IDOK, Run(13, [](CDialog&, CUserDriver& user) {
              user.Type(IDC_SECT_SRC_NAME, "renamed");
              user.Click(IDOK);
            }));
  const T_SECT_D s = Read(13);
  EXPECT_EQ(s.strName, "renamed");
  EXPECT_EQ(s.Part1.iDataKind, 7);
  EXPECT_EQ(s.Part1.strText, "kept");
  EXPECT_EQ(s.Part1.reserved1[2], 99);
  EXPECT_EQ(s.Part1.BaseA.Stiff.dReserved[3], 4.5);
  EXPECT_EQ(s.Part2.strShape, "P");
  EXPECT_EQ(s.Part2.BaseA.dSize[0], 0.5);
  EXPECT_EQ(s.Part2.dPs, 0.75);
  EXPECT_EQ(s.Part1.nSrcMatl, 6u);
  // The ratios match those shown in the material dialog for C40/Q355: Es/Ec 6.33846153846154 and
  // Ds/Dc 3.14.
  EXPECT_EQ(s.Part1.iSrcMatlSet, 1);
  EXPECT_NEAR(s.Part1.dEsEc, 6.338461538, 1e-9);
  EXPECT_NEAR(s.Part1.dDsDc, 3.14, 1e-12);
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

// Where a section without a composite material of its own takes one from.
TEST_F(SrcPageTest, ASectionWithoutACompositeMaterialTakesTheStorysElseTheModelsFirst) {
  struct Case {
    const char* what;
    UINT own;        // the section's nSrcMatl
    UINT story;      // the base story's SRC column material
    UINT expected;
    bool warned;
  } cases[] = {
      {"none anywhere: the model's first, told", 0, 0, 6, true},
      {"the story's, silently", 0, 8, 8, false},
      {"a deleted material: the story's", 42, 8, 8, false},
      {"a concrete material counts as none", 1, 0, 6, true},
      {"the story naming a concrete material counts as none", 0, 1, 6, true},
      {"its own", 8, 0, 8, false},
  };
  // A second SRC material, key 8, for the story or the section to name.
  AddSrcMatl(8, "C30/Q235");
  // Each case adds its section under the next key from 21 on, so cases never share a record.
  UINT key = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBaseStorySrc(c.story);
    // The section as a model file may hold it: a material deleted since, or one of
    // another type (no write gives a section either).
    T_SECT_D r = Rhb();
    // Added with material 6 first. The stored value is then written over directly, so the section
    // can hold a key that TR_Add would not keep.
    ASSERT_TRUE(sect.TR_Add(++key, r));
    r.Part1.nSrcMatl = c.own;
    static_cast<DB_CStore<T_SECT_D>*>(doc->GetModelDB()->GetStore(SECT_CLASS_ID))->m_set.Replace(key, key, r);
    AfxClearMessageLog();
    // Only OK is clicked, so the material written is the one the page picked on opening.
    ASSERT_EQ(IDOK, Run(key, [](CDialog&, CUserDriver& user) { user.Click(IDOK); }));
    EXPECT_EQ(Read(key).Part1.nSrcMatl, c.expected);
    // The model's first SRC material is the sample's C40/Q355, and only that fallback is told.
    if (c.warned)
      EXPECT_EQ(LastMessage(), AutoWarning("C40/Q355"));
    else
      EXPECT_EQ(AfxGetMessageCount(), 0);
  }
}

TEST_F(SrcPageTest, WithoutAnySRCMaterialOKApplyAndCalculateWriteNothing) {
  // Deleting key 6 leaves the sample model with no SRC material.
  ASSERT_TRUE(matl.TR_Del(6));
  // The undo count shows whether any button wrote to the model.
  const int undo = doc->GetModelDB()->GetUndoCount();
  EXPECT_EQ(IDCANCEL, RunNew([](CDialog&, CUserDriver& user) {
              user.Click(IDC_SECT_SRC_USER);
              TypeAll(user, kSteel, {"0.2", "0.2", "0.012", "0.012", "0.012"});
              TypeAll(user, kConc, {"0.4", "0.4"});
              for (int button : {(int)IDOK, (int)IDC_SECT_ITEM_APPLY, (int)IDC_SECT_ITEM_CALC}) {
                AfxClearMessageLog();
                user.Click(button);
                // Each button first tells the missing material. Calculate then also says the
                // stiffness cannot be worked out, which makes two messages.
                EXPECT_EQ(AfxGetMessageCount(), button == IDC_SECT_ITEM_CALC ? 2 : 1) << button;
                EXPECT_EQ(AfxGetMessageRecord(0)->text, Key(kNoSrc)) << button;
              }
              EXPECT_EQ(LastMessage(), Key(kCantCalc));  // Calculate says both
              user.Click(IDCANCEL);
            }));
  // Still only the sample's three sections, and no undo step added.
  EXPECT_EQ(sect.GetCount(), 3);
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo);
}

TEST_F(SrcPageTest, TheCompositeMaterialPickedInItsDialogIsTheSections) {
  AddSrcMatl(8, "C30/Q235");
  ASSERT_TRUE(sect.TR_Add(13, Rhb()));
  ASSERT_EQ(IDOK, Run(13, [](CDialog&, CUserDriver& user) {
              // Cancelled: the section keeps its material.
              AfxQueueDialogScript([](CDialog& d) {
                CUserDriver m(&d);
                EXPECT_EQ(Text(m, IDC_SRC_MATL_NUMBER), "6");
                EXPECT_TRUE(m.Choose(IDC_SRC_MATL_NAME, "C30/Q235"));
                m.Click(IDCANCEL);
              });
              user.Click(IDC_SECT_SRC_MATL_BTN);
              // The second opening still shows 6, which confirms the cancel left the section
              // unchanged. This time C30/Q235 is confirmed.
              AfxQueueDialogScript([](CDialog& d) {
                CUserDriver m(&d);
                EXPECT_EQ(Text(m, IDC_SRC_MATL_NUMBER), "6");
                EXPECT_TRUE(m.Choose(IDC_SRC_MATL_NAME, "C30/Q235"));
                m.Click(IDC_SRC_MATL_OK);
              });
              user.Click(IDC_SECT_SRC_MATL_BTN);
              user.Click(IDOK);
            }));
  EXPECT_EQ(Read(13).Part1.nSrcMatl, 8u);
  // The section now names an SRC material of its own, so nothing is assigned or told.
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(SrcPageTest, RefusedInputIsToldAndWritesNothing) {
  // A steel part larger than its concrete.
  EXPECT_EQ(IDCANCEL, RunNew([](CDialog&, CUserDriver& user) {
              user.Click(IDC_SECT_SRC_USER);
              // Steel 0.5 by 0.5 inside concrete 0.4 by 0.4 cannot form a section, so OK tells the
              // stiffness message and adds nothing.
              TypeAll(user, kSteel, {"0.5", "0.5", "0.012", "0.012", "0.012"});
              TypeAll(user, kConc, {"0.4", "0.4"});
              AfxClearMessageLog();
              user.Click(IDOK);
              EXPECT_EQ(LastMessage(), Key(kCantCalc));
              user.Click(IDCANCEL);
            }));
  EXPECT_EQ(sect.GetCount(), 3);
  // A stored code that is no SRC shape: told on opening; OK finds no shape chosen.
  T_SECT_D r = Rhb();
  // A stored shape code that is not one of the fourteen SRC shapes.
  r.Part1.strShape = "XYZ";
  ASSERT_TRUE(sect.TR_Add(15, r));
  EXPECT_EQ(IDCANCEL, Run(15, [](CDialog&, CUserDriver& user) {
              std::vector<CString> texts;
              for (int i = 0; i < AfxGetMessageCount(); ++i) texts.push_back(AfxGetMessageRecord(i)->text);
              // Opening logs two separate messages under two keys. Both are looked for among
              // everything logged.
              EXPECT_NE(std::find(texts.begin(), texts.end(), CString(Key("IDS_WG_CMD__ADDD__Error___Invalid_SRC_section_shape"))),
                        texts.end());
              EXPECT_NE(std::find(texts.begin(), texts.end(), CString(Key("IDS_WG_CMD__ADDD__Error___Invalide_SRC_section_shap"))),
                        texts.end());
              AfxClearMessageLog();
              user.Click(IDOK);
              EXPECT_EQ(LastMessage(), Key("IDS_WG_CMD__ADDD__Error___Shape_is_not_selected_"));
              user.Click(IDCANCEL);
            }));
  // Cancel leaves the stored code as it was.
  EXPECT_EQ(Read(15).Part1.strShape, "XYZ");
}

// The sizes the user can type into are the page's number fields: a concrete or steel size
// that is no length up to the model's extent stops OK with that size's one message, the
// focus on it, before the composite material is looked at (a size below 0 among them); a
// size of 0 the shape needs is the size check's, which refuses the section ("cannot
// calculate the stiffness"). The steel
// group not shown lists no field.
TEST_F(SrcPageTest, ASizeTheFieldDoesNotTakeIsRefusedBeforeAnythingElse) {
  ASSERT_TRUE(sect.TR_Add(13, Rhb()));
  // The undo count after the add. None of the refused OKs may add an undo step.
  const int undo = doc->GetModelDB()->GetUndoCount();
  struct Case {
    UINT id;
    const char* text;
    const char* message;  // nullptr: the size's own refusal
  } cases[] = {{IDC_SECT_SRC_CONC_SIZE1, "0", kCantCalc},
               {IDC_SECT_SRC_CONC_SIZE2, "abc", nullptr},
               {IDC_SECT_SRC_SIZE3, "-0.01", nullptr},
               {IDC_SECT_SRC_SIZE1, "1e7", nullptr},
               {IDC_SECT_SRC_SIZE1, "", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IDCANCEL, Run(13, [&](CDialog& dlg, CUserDriver& user) {
                // The single-steel group is shown for RHB, so no number field may point at a
                // two-steel edit.
                for (const CNumberFieldInfo& f : UiNumberFields(&dlg))
                  for (UINT id : kTwo) EXPECT_NE(f.pControl, user.FindControl(id)) << "the two-steel group is hidden";
                CString refusal;
                // Takes the refusal text of the field whose control is the one typed into. An
                // empty text means that control is no field.
                for (const CNumberFieldInfo& f : UiNumberFields(&dlg))
                  if (f.pControl == user.FindControl(c.id)) refusal = f.refusal;
                ASSERT_FALSE(refusal.IsEmpty());
                ASSERT_TRUE(user.Type(c.id, c.text));
                AfxClearMessageLog();
                user.Click(IDOK);
                // Only one message: a refused field stops OK before the material or stiffness
                // checks can add their own.
                EXPECT_EQ(AfxGetMessageCount(), 1);
                if (c.message) {
                  EXPECT_EQ(LastMessage(), Key(c.message));
                } else {
                  EXPECT_EQ(LastMessage(), refusal);
                  EXPECT_EQ(CWnd::GetFocus(), user.FindControl(c.id));
                }
                user.Click(IDCANCEL);
              }));
  }
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo);
}

TEST_F(SrcPageTest, CalculateThenOKInThePropertyTableWritesTheFactorsWithTheNextSave) {
  // Confirming the property table writes the scale factors; cancelling it writes none.
  for (int answer : {(int)IDC_SECT_STIFF_OK, (int)IDCANCEL}) {
    SCOPED_TRACE(answer);
    // The first round adds the section under first, so the second round's new section gets first +
    // 1.
    const UINT key = answer == IDCANCEL ? first + 1 : first;
    ASSERT_EQ(IDOK, RunNew([answer](CDialog& dlg, CUserDriver& user) {
                user.Click(IDC_SECT_SRC_USER);
                TypeAll(user, kSteel, {"0.2", "0.2", "0.012", "0.012", "0.012"});
                TypeAll(user, kConc, {"0.4", "0.4"});
                user.Type(IDC_SECT_SRC_NAME, "SRC1");  // a section has a name
                // Taken by the property table that Calculate opens, which then clicks the answer
                // button.
                AfxQueueDialogScript([answer](CDialog& table) { CUserDriver(&table).Click(answer); });
                user.Click(IDC_SECT_ITEM_CALC);
                EXPECT_EQ(Page(dlg)->IsFactorsChanged(), answer != IDCANCEL);
                user.Click(IDOK);
              }));
    // A factor record exists only for the section whose table was confirmed.
    EXPECT_EQ(secf.Exist(key), answer != IDCANCEL);
  }
  T_SECF_D f;
  ASSERT_TRUE(secf.Get(first, f));
  // The confirmed table writes factors of 1.0 for a section that had none stored.
  EXPECT_EQ(f.fArea, 1.0);
  EXPECT_EQ(f.fIzz, 1.0);
}

// An SRC section whose factors were set in the scale-factor dialog: the property table
// confirmed and saved with the section keeps the weight factor it never shows.
TEST_F(SrcPageTest, ConfirmedFactorsKeepTheStoredWeightFactor) {
  ASSERT_TRUE(sect.TR_Add(11, Rhb()));
  T_SECF_D f;
  f.Initialize();
  // Stored factors the table must keep. The area factor is shown in the table, the weight factor
  // is not.
  f.fArea = 0.5;
  f.fWgt = 0.7;
  ASSERT_TRUE(secf.TR_Add(11, f));
  ASSERT_EQ(IDOK, Run(11, [](CDialog& dlg, CUserDriver& user) {
              ASSERT_NE(Page(dlg), nullptr);
              AfxQueueDialogScript([](CDialog& table) { CUserDriver(&table).Click(IDC_SECT_STIFF_OK); });
              user.Click(IDC_SECT_ITEM_CALC);
              EXPECT_TRUE(Page(dlg)->IsFactorsChanged());
              user.Click(IDOK);
            }));
  T_SECF_D g;
  ASSERT_TRUE(secf.Get(11, g));
  // Confirming without changes keeps area 0.5, and the weight 0.7 is carried over unchanged.
  EXPECT_EQ(g.fArea, 0.5);
  EXPECT_EQ(g.fWgt, 0.7);
}

TEST_F(SrcPageTest, ApplyTwiceInAddModeAddsTwoSections) {
  CString second;
  // After the first Apply the editor moves on to the next key, first + 1.
  second.Format("%u", first + 1);
  ASSERT_EQ(IDCANCEL, RunNew([&](CDialog&, CUserDriver& user) {
              user.Click(IDC_SECT_SRC_USER);
              TypeAll(user, kSteel, {"0.2", "0.2", "0.012", "0.012", "0.012"});
              TypeAll(user, kConc, {"0.4", "0.4"});
              user.Type(IDC_SECT_SRC_NAME, "first");
              // Apply in add mode writes the section and stays open on a new number, with the
              // focus on the first concrete size.
              user.Click(IDC_SECT_ITEM_APPLY);
              EXPECT_EQ(Text(user, IDC_SECT_ITEM_NUMBER), second);
              CWnd* focus = CWnd::GetFocus();
              ASSERT_NE(focus, nullptr);
              EXPECT_EQ(focus->GetDlgCtrlID(), IDC_SECT_SRC_CONC_SIZE1);
              // Only the first concrete size and the name change, so the second section keeps the
              // first one's steel sizes, such as 0.2.
              user.Type(IDC_SECT_SRC_CONC_SIZE1, "0.5");
              user.Type(IDC_SECT_SRC_NAME, "second");
              user.Click(IDC_SECT_ITEM_APPLY);
              user.Click(IDCANCEL);
            }));
  // The sample's three sections plus the two applied ones. The final Cancel adds none.
  ASSERT_EQ(sect.GetCount(), 5);
  EXPECT_EQ(Read(first).strName, "first");
  EXPECT_EQ(Read(first + 1).strName, "second");
  EXPECT_DOUBLE_EQ(Read(first + 1).Part1.BaseB.dSize[0], 0.5);
  EXPECT_DOUBLE_EQ(Read(first + 1).Part1.BaseA.dSize[0], 0.2);
}

}  // namespace
