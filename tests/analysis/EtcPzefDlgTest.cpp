// The rigid-zone dialog through its template and real transactions: the record it opens on,
// the group boxes that enable their controls, what OK stores, when the views are told
// (hint 11), a refused write, and the factory's row.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "analysis/CEtcPzefDlg.h"
#include "db/CClassPzef.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateListener.h"
#include "frame/ICmdDialog.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "tests/analysis/ModalDlgFixture.h"
#include "ui/GMsg.h"
#include "ui/INumberFieldSet.h"
#include "tests/common/FieldRefusal.h"

namespace {

// Builds on ModalDlgTest for CEtcPzefDlg and keeps the model's PZEF table at hand, so tests can
// write records and read them back directly.
class EtcPzefDlgTest : public ModalDlgTest<CEtcPzefDlg> {
 protected:
  void SetUp() override {
    ModalDlgTest::SetUp();
    pzef = doc->GetModelDB()->Table<CClassPzef>();
  }
  // The callback edits a freshly built record, which TR_Add writes. The view hints from that write
  // are cleared, so a test sees only the hints the dialog raises.
  void Store(const std::function<void(T_PZEF_D&)>& f) {
    T_PZEF_D p;
    f(p);
    ASSERT_TRUE(pzef->TR_Add(p));
    app->ClearViewHints();
  }
  // Reads the table's single record with no key. A failure is recorded when there is none.
  T_PZEF_D Stored() {
    T_PZEF_D p;
    EXPECT_TRUE(pzef->Get(p));
    return p;
  }

  // The one message of a factor refused, the factor named by its box.
  static std::string Refused(const char* box) {
    // Builds the expected text: the field-refused message, naming the box followed by a fixed
    // suffix, wrapped around the accepts-real message for "[0,1]". Passing "梁" gives the beam
    // factor's message and "柱" the column factor's.
    return std::string(GMakeMsg("IDS_CMD_NUMBER_FIELD_REFUSED_s_s", (std::string(box) + " 刚域长度修正系数").c_str(),
                                GMakeMsg("IDS_CMD_NUMBER_ACCEPTS_REAL_s_s", "[0,1]", "").c_str())
                           .c_str());
  }

  CClassPzef* pzef = nullptr;
};

// With no record, the dialog opens on the default values: both boxes checked, beam factor "1",
// both positions "before". An OK that leaves the values equal writes nothing, even after toggling
// a position and back or typing "1.0" over "1". Only choosing column "after" creates the record,
// with the other fields at their defaults.
TEST_F(EtcPzefDlgTest, AModelWithoutTheRecordOpensOnTheDefaultsAndAChangedOkCreatesIt) {
  T_PZEF_D defaults;
  defaults.Initialize();
  T_PZEF_D none;
  ASSERT_FALSE(pzef->Get(none));
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(Checked(d, IDC_PZEF_BEAM_BOX));
    EXPECT_TRUE(Checked(d, IDC_PZEF_COLM_BOX));
    EXPECT_EQ("1", TextOf(d, IDC_PZEF_BEAM_FACTOR));
    EXPECT_TRUE(Checked(d, IDC_PZEF_BEAM_BEFORE));
    EXPECT_TRUE(Checked(d, IDC_PZEF_COLM_BEFORE));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_FALSE(pzef->Get(none)) << "nothing changed: nothing written";
  r = Run([](CDialog&, CUserDriver& user) {
    EXPECT_TRUE(user.Click(IDC_PZEF_COLM_AFTER));
    EXPECT_TRUE(user.Click(IDC_PZEF_COLM_BEFORE));
    EXPECT_TRUE(user.Type(IDC_PZEF_BEAM_FACTOR, "1.0"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_FALSE(pzef->Get(none)) << "the values as they were: nothing written";
  r = Run([](CDialog&, CUserDriver& user) {
    EXPECT_TRUE(user.Click(IDC_PZEF_COLM_AFTER));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  T_PZEF_D p = Stored();
  // "After" is stored as 2.
  EXPECT_EQ(2, p.colmForcePos);
  EXPECT_EQ(defaults.beamFactor, p.beamFactor);
  EXPECT_EQ(defaults.beamForcePos, p.beamForcePos);
}

// A new record (beam factor 0.75) is written before each case, and the undo count is read after
// it. Every case with actions adds one undo step. Only a factor or position change raises hint 11:
// the column box alone adds its step but no hint, and doing nothing adds neither.
TEST_F(EtcPzefDlgTest, TheViewsAreToldWhenAFactorOrAPositionChangesNotForTheSwitchesAlone) {
  struct Case {
    const char* what;
    Script actions;
    bool told;
  } cases[] = {
      {"beam factor", [](CDialog&, CUserDriver& u) { EXPECT_TRUE(u.Type(IDC_PZEF_BEAM_FACTOR, "0.5")); }, true},
      {"column position", [](CDialog&, CUserDriver& u) { EXPECT_TRUE(u.Check(IDC_PZEF_COLM_AFTER, 1)); }, true},
      {"nothing", nullptr, false},
      {"column zone off", [](CDialog&, CUserDriver& u) { EXPECT_TRUE(u.Click(IDC_PZEF_COLM_BOX)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store([](T_PZEF_D& p) { p.beamFactor = 0.75; });
    const int undo = doc->GetModelDB()->GetUndoCount();
    INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      if (c.actions) c.actions(d, user);
      EXPECT_TRUE(user.Click(IDOK));
    });
    EXPECT_EQ(IDOK, r);
    // c.actions is null only in the "nothing" case.
    EXPECT_EQ(undo + (c.actions ? 1 : 0), doc->GetModelDB()->GetUndoCount())
        << "an OK that changes something is one step, one that changes nothing none";
    EXPECT_EQ(c.told ? std::vector<LPARAM>{11} : std::vector<LPARAM>{}, app->GetViewHints());
  }
  // The switch alone (the last case) is stored all the same.
  EXPECT_EQ(0, Stored().colmRigidZone);
}

// Clearing the beam box disables its five controls and leaves the column controls alone. OK stores
// the zone as 0 but keeps factor 0.6 and position 2 as they were.
TEST_F(EtcPzefDlgTest, AClearedGroupDisablesItsControlsAndKeepsTheirValues) {
  Store([](T_PZEF_D& p) {
    p.beamFactor = 0.6;
    p.beamForcePos = 2;
  });
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(user.Click(IDC_PZEF_BEAM_BOX));
    for (int id : {IDC_PZEF_BEAM_FACTOR_LABEL, IDC_PZEF_BEAM_FACTOR, IDC_PZEF_BEAM_POS_LABEL, IDC_PZEF_BEAM_BEFORE,
                   IDC_PZEF_BEAM_AFTER})
      EXPECT_FALSE(Enabled(d, id)) << id;
    EXPECT_TRUE(Enabled(d, IDC_PZEF_COLM_FACTOR));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  T_PZEF_D p = Stored();
  EXPECT_EQ(0, p.beamRigidZone);
  EXPECT_EQ(0.6, p.beamFactor);
  EXPECT_EQ(2, p.beamForcePos);
}

TEST_F(EtcPzefDlgTest, AClearedGroupStoresTheFactorAndPositionItShows) {
  // What the user set before clearing the box is what OK stores; a factor the field cannot
  // take is refused all the same, its box cleared or not.
  struct Case {
    const char* what;
    const char* typed;  // the beam factor typed before the box is cleared; nullptr: none
    bool after;         // "after the correction" chosen before
    double factor;      // stored
    int position;       // stored
    bool refused;
  } cases[] = {
      {"factor typed", "0.6", false, 0.6, 1, false},
      {"position chosen", nullptr, true, 1.0, 2, false},
      {"both", "0.25", true, 0.25, 2, false},
      {"factor past one", "1.5", false, 1.0, 1, true},
      {"no number", "half", false, 1.0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A record with the values as built, where the beam factor is 1.0 and the position 1. The
    // refused cases find these values unchanged.
    Store([](T_PZEF_D&) {});
    const int undo = doc->GetModelDB()->GetUndoCount();
    AfxClearMessageLog();
    std::string refusal;
    INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      // The field's own refusal is captured before anything is typed, so it can be compared with
      // the message shown.
      refusal = EditRefusal(&d, IDC_PZEF_BEAM_FACTOR);
      if (c.typed) { EXPECT_TRUE(user.Type(IDC_PZEF_BEAM_FACTOR, c.typed)); }
      if (c.after) { EXPECT_TRUE(user.Check(IDC_PZEF_BEAM_AFTER, 1)); }
      EXPECT_TRUE(user.Click(IDC_PZEF_BEAM_BOX));
      EXPECT_FALSE(Enabled(d, IDC_PZEF_BEAM_FACTOR));
      EXPECT_TRUE(user.Click(IDOK));
      // Accepted cases end with the OK; refused ones check the message and focus, then Cancel.
      if (!c.refused) return;
      EXPECT_EQ(refusal, LastMessage());
      EXPECT_EQ(d.GetDlgItem(IDC_PZEF_BEAM_FACTOR), CWnd::GetFocus());
      EXPECT_TRUE(user.Click(IDCANCEL));
    });
    const T_PZEF_D p = Stored();
    EXPECT_EQ(c.factor, p.beamFactor);
    EXPECT_EQ(c.position, p.beamForcePos);
    if (c.refused) {
      EXPECT_EQ(IDCANCEL, r);
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_EQ(undo, doc->GetModelDB()->GetUndoCount()) << "nothing written";
    } else {
      EXPECT_EQ(IDOK, r);
      EXPECT_EQ(0, AfxGetMessageCount());
      EXPECT_EQ(0, p.beamRigidZone);
    }
  }
}

TEST_F(EtcPzefDlgTest, AFactorKeptOutsideZeroToOnePassesUntouchedAndKeepsTheRuleOnceChanged) {
  // A record saved before the factors' range (written past the table's check): the dialog
  // shows it as stored. Left alone it passes OK, every bit, while the other factor is
  // edited; typed again or changed, it keeps the range: OK refuses it with its field's
  // message until a factor in range is typed. With its box cleared the factor is read too.
  struct Case {
    const char* field;
    const char* value;
    const char* otherOut;  // another value out of the range, typed
    int edit, other, box;
    bool zoneOff;
  } cases[] = {
      {"beamFactor", "1.5", "1.7", IDC_PZEF_BEAM_FACTOR, IDC_PZEF_COLM_FACTOR, IDC_PZEF_BEAM_BOX, false},
      {"colmFactor", "-0.2", "-0.3", IDC_PZEF_COLM_FACTOR, IDC_PZEF_BEAM_FACTOR, IDC_PZEF_COLM_BOX, false},
      {"beamFactor", "2", "2.5", IDC_PZEF_BEAM_FACTOR, IDC_PZEF_COLM_FACTOR, IDC_PZEF_BEAM_BOX, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    Store([&](T_PZEF_D& p) {
      // Both factors start at 0.1 + 0.2. StoreUnchecked then replaces one of them with the case's
      // value.
      p.beamFactor = p.colmFactor = 0.1 + 0.2;
      p.beamRigidZone = c.zoneOff ? 0 : 1;
    });
    // Writes the text straight into the record's field. TR_Add would refuse such a value, as the
    // table test at the end shows.
    ASSERT_TRUE(StoreUnchecked("PZEF", 1, c.field, c.value));
    const bool beam = c.edit == IDC_PZEF_BEAM_FACTOR;
    // The pointer to member picks the field under test. Its stored double is kept for the byte
    // comparisons below.
    const double kept = Stored().*(beam ? &T_PZEF_D::beamFactor : &T_PZEF_D::colmFactor);
    AfxClearMessageLog();
    // 1. Only the other factor changed: written, the kept one with it as it was.
    EXPECT_EQ(IDOK, Run([&](CDialog& d, CUserDriver& user) {
                EXPECT_EQ(c.value, TextOf(d, c.edit)) << "opens as stored";
                EXPECT_TRUE(user.Type(c.other, "0.6"));
                EXPECT_TRUE(user.Click(IDOK));
              }));
    EXPECT_EQ(0, AfxGetMessageCount());
    T_PZEF_D p = Stored();
    // memcmp compares bytes, so even a one-bit change to the kept value would fail.
    EXPECT_EQ(std::memcmp(&kept, beam ? &p.beamFactor : &p.colmFactor, sizeof kept), 0) << "kept, every bit";
    EXPECT_EQ(0.6, beam ? p.colmFactor : p.beamFactor);
    EXPECT_EQ(c.zoneOff ? 0 : 1, p.beamRigidZone);
    // 2. The kept factor typed again as shown: still the kept value, every bit.
    EXPECT_EQ(IDOK, Run([&](CDialog&, CUserDriver& user) {
                // With the zone off, the box is checked to enable the edit and cleared again, so
                // OK runs with the box cleared and the factor is still read.
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                EXPECT_TRUE(user.Type(c.edit, c.value));
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                EXPECT_TRUE(user.Click(IDOK));
              }));
    EXPECT_EQ(0, AfxGetMessageCount());
    p = Stored();
    EXPECT_EQ(std::memcmp(&kept, beam ? &p.beamFactor : &p.colmFactor, sizeof kept), 0) << "typed as shown: kept";
    // 3. Another value out of the range typed: the range holds, at every OK, until one in
    // range is typed.
    const int undo = doc->GetModelDB()->GetUndoCount();
    EXPECT_EQ(IDOK, Run([&](CDialog& d, CUserDriver& user) {
                const std::string refusal = Refused(beam ? "梁" : "柱");
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                EXPECT_TRUE(user.Type(c.edit, c.otherOut));
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                // Both OKs are refused, so the message count goes 1 then 2 and focus returns to
                // the edit each time.
                for (int i = 1; i <= 2; ++i) {
                  EXPECT_TRUE(user.Click(IDOK));
                  EXPECT_EQ(i, AfxGetMessageCount()) << "asked at every OK";
                  EXPECT_EQ(refusal, LastMessage());
                  EXPECT_EQ(d.GetDlgItem(c.edit), CWnd::GetFocus());
                }
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                EXPECT_TRUE(user.Type(c.edit, "0.8"));
                if (c.zoneOff) { EXPECT_TRUE(user.Click(c.box)); }
                EXPECT_TRUE(user.Click(IDOK));
              }));
    // The refused OKs wrote nothing; only the final OK adds one undo step.
    EXPECT_EQ(undo + 1, doc->GetModelDB()->GetUndoCount());
    p = Stored();
    EXPECT_EQ(0.8, beam ? p.beamFactor : p.colmFactor);
    EXPECT_EQ(0.6, beam ? p.colmFactor : p.beamFactor);
  }
}

TEST_F(EtcPzefDlgTest, APositionOtherThanOneOrTwoShowsAfterAndIsStoredAsTwo) {
  // A stored position of 3 opens with "after" selected. OK then stores 2, a change, so it is
  // written.
  Store([](T_PZEF_D& p) { p.beamForcePos = 3; });
  INT_PTR r = Run([](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(Checked(d, IDC_PZEF_BEAM_AFTER));
    EXPECT_EQ("修正后位置", TextOf(d, IDC_PZEF_BEAM_AFTER));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(2, Stored().beamForcePos);
}

// Cancel after typing a new factor adds no undo step and raises no view hint.
TEST_F(EtcPzefDlgTest, CancelWritesNothing) {
  Store([](T_PZEF_D&) {});
  const int undo = doc->GetModelDB()->GetUndoCount();
  INT_PTR r = Run([](CDialog&, CUserDriver& user) {
    EXPECT_TRUE(user.Type(IDC_PZEF_BEAM_FACTOR, "0.1"));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  EXPECT_EQ(IDCANCEL, r);
  EXPECT_EQ(undo, doc->GetModelDB()->GetUndoCount());
  EXPECT_TRUE(app->GetViewHints().empty());
}

TEST_F(EtcPzefDlgTest, ARefusedWriteIsToldAndTheDialogStaysOpen) {
  // This listener opens the dialog when the DB reports an update, types "0.2" into the beam factor
  // and records the result and the message shown. The dialog then runs inside the TR_Add below,
  // where its own write is refused.
  OpensTheDialogOnUpdate<CEtcPzefDlg> opener(IDD_CMD_PZEF, IDC_PZEF_BEAM_FACTOR, "0.2");
  opener.ConnectDB(doc->GetModelDB());
  T_PZEF_D p;
  ASSERT_TRUE(pzef->TR_Add(p));  // the listener runs the dialog inside this transaction
  opener.DisconnectDB();
  // The refusal shows IDS_CMD_PZEF_APPLY_ERROR, the dialog stays open and ends in Cancel. The
  // record keeps beam factor 1.0 and no view hint is raised.
  EXPECT_EQ(IDCANCEL, opener.result);
  EXPECT_EQ(std::string(app->LoadStr("IDS_CMD_PZEF_APPLY_ERROR")), opener.message);
  EXPECT_EQ(1.0, Stored().beamFactor);
  EXPECT_TRUE(app->GetViewHints().empty());
}

// Text with no number, an overflowing "1e400" and an empty edit are each refused with the column
// factor's message, which names the column. Focus moves to that edit.
TEST_F(EtcPzefDlgTest, AFactorThatIsNoFiniteNumberIsTold) {
  Store([](T_PZEF_D&) {});
  for (const char* text : {"half", "1e400", ""}) {
    SCOPED_TRACE(text);
    AfxClearMessageLog();
    INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      const std::string refusal = EditRefusal(&d, IDC_PZEF_COLM_FACTOR);
      EXPECT_NE(refusal.find("柱"), std::string::npos) << "the column's factor: " << refusal;
      EXPECT_TRUE(user.Type(IDC_PZEF_COLM_FACTOR, text));
      EXPECT_TRUE(user.Click(IDOK));
      EXPECT_EQ(refusal, LastMessage());
      EXPECT_EQ(d.GetDlgItem(IDC_PZEF_COLM_FACTOR), CWnd::GetFocus());
      EXPECT_TRUE(user.Click(IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, r);
  }
}

// Both ends, 0 and 1, are taken, and surrounding spaces are ignored (" 0.85 " gives 0.85).
// Anything outside, even 1.0000001, is refused with its box's message. The text stays as typed,
// nothing is written, no hint is raised and the factor keeps 0.5.
TEST_F(EtcPzefDlgTest, AFactorLiesInZeroToOneAndAnyOtherIsRefusedOnOk) {
  // The part of the rigid-zone length taken as rigid: 0 to 1, both ends included.
  struct Case {
    int edit;
    const char* text;
    double T_PZEF_D::*field;
    double stored;        // when taken
    const char* refused;  // the box of the field told, else nullptr
  } cases[] = {
      {IDC_PZEF_BEAM_FACTOR, "0", &T_PZEF_D::beamFactor, 0.0, nullptr},
      {IDC_PZEF_BEAM_FACTOR, "1", &T_PZEF_D::beamFactor, 1.0, nullptr},
      {IDC_PZEF_COLM_FACTOR, " 0.85 ", &T_PZEF_D::colmFactor, 0.85, nullptr},
      {IDC_PZEF_BEAM_FACTOR, "-2", &T_PZEF_D::beamFactor, 0, "梁"},
      {IDC_PZEF_COLM_FACTOR, "7.5", &T_PZEF_D::colmFactor, 0, "柱"},
      {IDC_PZEF_BEAM_FACTOR, "-0.5", &T_PZEF_D::beamFactor, 0, "梁"},
      {IDC_PZEF_COLM_FACTOR, "1.0000001", &T_PZEF_D::colmFactor, 0, "柱"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Store([](T_PZEF_D& p) {
      p.beamFactor = 0.5;
      p.colmFactor = 0.5;
    });
    const int undo = doc->GetModelDB()->GetUndoCount();
    AfxClearMessageLog();
    const INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      EXPECT_TRUE(user.Type(c.edit, c.text));
      EXPECT_TRUE(user.Click(IDOK));
      if (!c.refused) return;
      EXPECT_EQ(Refused(c.refused), LastMessage());
      EXPECT_EQ(d.GetDlgItem(c.edit), CWnd::GetFocus());
      EXPECT_EQ(c.text, TextOf(d, c.edit)) << "the text stays as typed";
      EXPECT_TRUE(user.Click(IDCANCEL));
    });
    if (c.refused) {
      EXPECT_EQ(IDCANCEL, r);
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_EQ(undo, doc->GetModelDB()->GetUndoCount()) << "nothing written";
      EXPECT_EQ(0.5, Stored().*c.field);
      EXPECT_TRUE(app->GetViewHints().empty());
    } else {
      EXPECT_EQ(IDOK, r);
      EXPECT_EQ(0, AfxGetMessageCount());
      EXPECT_EQ(c.stored, Stored().*c.field);
    }
  }
}

// TR_Add itself refuses a column factor of -2 or 7.5, so neither write creates a record.
TEST_F(EtcPzefDlgTest, TheTableRefusesAFactorOutsideZeroToOne) {
  for (double f : {-2.0, 7.5}) {
    T_PZEF_D p;
    p.colmFactor = f;
    EXPECT_FALSE(pzef->TR_Add(p)) << f;
  }
  T_PZEF_D none;
  EXPECT_FALSE(pzef->Get(none));
}

// The factory opens the dialog as a CEtcPzefDlg placed at the main window's client origin plus (4,
// 86), in screen coordinates. The script reads the rectangle before clicking OK.
TEST_F(EtcPzefDlgTest, TheFactoryOpensItPlaced) {
  CRect rc;
  AfxQueueDialogScript([&](CDialog& d) {
    d.GetWindowRect(&rc);
    EXPECT_NE(nullptr, dynamic_cast<CEtcPzefDlg*>(&d));
    CUserDriver(&d).Click(IDOK);
  });
  EXPECT_EQ(IDOK, ICmdDialog::DoModal("CEtcPzefDlg", nullptr));
  CRect area;
  AfxGetMainWnd()->GetClientRect(&area);
  AfxGetMainWnd()->ClientToScreen(&area);
  EXPECT_EQ(CPoint(area.left + 4, area.top + 86), rc.TopLeft());
}

}  // namespace
