// The eigenvalue analysis control through the factory: the method and count radios, the
// moved mode-limit group, the refusals of OK, the kept fields, the check-mode colours, and
// the eigenvector counts offered to other modules.
#include "analysis/CCmdAnalEigvDlg.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "afx/AfxMessageQueue.h"
#include "afx/CDC.h"
#include "afx/CSpinButtonCtrl.h"
#include "db/CClassEigv.h"
#include "db/CClassMdul.h"
#include "db/CClassNllp.h"
#include "db/CClassStor.h"
#include "tests/analysis/DesignSettingsFixture.h"

namespace {

class EigvDlgTest : public DesignSettingsTest {
 protected:
  void SetUp() override {
    DesignSettingsTest::SetUp();
    eigv = doc->GetModelDB()->Table<CClassEigv>();
  }
  T_EIGV_D Stored() {
    T_EIGV_D r;
    EXPECT_TRUE(eigv->Get(r));
    return r;
  }
  // Opens the dialog, runs the script, presses Cancel if it is still open.
  int Open(const std::function<void(CDialog&, CUserDriver&)>& f) {
    return Run("CCmdAnalEigvDlg", [&](CDialog& d, CUserDriver& user) {
      f(d, user);
      if (CUserDriver::FindDialog(IDD_CMD_ANAL_EIGV)) user.Click(IDCANCEL);
    });
  }
  // Writes a record as the host's `put` line does.
  void Put(const char* code, UINT key, const std::vector<std::string>& fields) {
    CStringArray a;
    for (const std::string& f : fields) a.Add(f.c_str());
    CString bad;
    ASSERT_EQ(doc->PutRecord(code, key, a, bad), 1) << code << " " << key << " " << bad.c_str();
  }
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Visible(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
  static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == 1; }

  CClassEigv* eigv = nullptr;
};

TEST_F(EigvDlgTest, SubspaceForcesUserDefinedAndLanczosEnablesAutomaticAgain) {
  Open([&](CDialog& d, CUserDriver& user) {
    EXPECT_TRUE(Checked(d, IDC_EIGV_LANCZOS));
    EXPECT_TRUE(Checked(d, IDC_EIGV_AUTO));
    EXPECT_TRUE(Visible(d, IDC_EIGV_LIMIT_BOX));
    EXPECT_FALSE(Visible(d, IDC_EIGV_PARAM_BOX));
    EXPECT_TRUE(Enabled(d, IDC_EIGV_MASS));
    EXPECT_FALSE(Enabled(d, IDC_EIGV_NUM));
    EXPECT_FALSE(Enabled(d, IDC_EIGV_MAX)) << "no limit checked";
    CRect param, limit;
    d.GetDlgItem(IDC_EIGV_PARAM_BOX)->GetWindowRect(&param);
    d.GetDlgItem(IDC_EIGV_LIMIT_BOX)->GetWindowRect(&limit);
    EXPECT_EQ(limit.bottom, param.bottom) << "the mode-limit group ends where the subspace box ends";
    user.Check(IDC_EIGV_LIMIT, 1);
    EXPECT_TRUE(Enabled(d, IDC_EIGV_MAX));

    user.Click(IDC_EIGV_SUBSPACE);
    EXPECT_TRUE(Checked(d, IDC_EIGV_USER));
    EXPECT_FALSE(Enabled(d, IDC_EIGV_AUTO));
    EXPECT_TRUE(Enabled(d, IDC_EIGV_NUM));
    EXPECT_FALSE(Enabled(d, IDC_EIGV_MASS));
    EXPECT_TRUE(Visible(d, IDC_EIGV_PARAM_BOX));
    EXPECT_FALSE(Visible(d, IDC_EIGV_LIMIT_BOX));

    user.Click(IDC_EIGV_LANCZOS);
    EXPECT_TRUE(Enabled(d, IDC_EIGV_AUTO));
    EXPECT_TRUE(Checked(d, IDC_EIGV_USER)) << "user-defined stays chosen";
  });
}

TEST_F(EigvDlgTest, MassParticipationAndDirectionsDecideWhetherOkStores) {
  // A mass participation sum outside 0 to 100 % gets the field's one message (kMass); one
  // that is no whole number the dialog's own.
  constexpr const char* kMass = "mass";
  constexpr const char* kNotInteger = "IDS_WG_CMD_EIGV_INPUT_ERROR_NOT_INTEGER";
  struct Case {
    bool subspace;
    const char* mass;
    bool dx, dy, rz;
    const char* message;  // nullptr: stored
  } cases[] = {
      {false, "90", true, false, false, nullptr},
      {false, "100", true, false, false, nullptr},
      {false, "90.5", true, true, false, kNotInteger},
      {false, "", true, true, false, kNotInteger},
      {false, "abc", true, true, false, kNotInteger},
      {false, "1e400", true, true, false, kNotInteger},
      {false, "9e1", true, true, false, kNotInteger},
      {false, "250", true, true, false, kMass},
      {false, "-20", true, true, false, kMass},
      {true, "abc", true, true, false, nullptr},  // user-defined: not read
      {false, "80", false, false, true, "IDS_CMD_EIGV_MPF_DIR_ERROR"},
      {true, "80", false, false, true, "IDS_CMD_EIGV_MPF_DIR_ERROR"},
      {false, "80", false, true, false, nullptr},
  };
  for (const Case& c : cases) {
    eigv->Del();
    AfxClearMessageLog();
    std::string refusal;
    const int r = Open([&](CDialog& d, CUserDriver& user) {
      refusal = FieldSays(d, IDC_EIGV_MASS, c.mass);
      user.Type(IDC_EIGV_MASS, c.mass);
      user.Check(IDC_EIGV_DX, c.dx);
      user.Check(IDC_EIGV_DY, c.dy);
      user.Check(IDC_EIGV_RZ, c.rz);
      if (c.subspace) user.Click(IDC_EIGV_SUBSPACE);  // hides the directions as checked
      user.Click(IDOK);
      if (c.message == kMass || c.message == kNotInteger) {
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_EIGV_MASS)) << c.mass;
      }
    });
    if (c.message) {
      EXPECT_EQ(r, IDCANCEL) << c.mass;
      EXPECT_EQ(AfxGetMessageCount(), 1) << c.mass;
      EXPECT_EQ(LastMessage(), c.message == kMass ? refusal : Key(c.message)) << c.mass;
      EXPECT_EQ(eigv->GetCount(), 0) << "nothing stored: " << c.mass;
    } else {
      EXPECT_EQ(r, IDOK) << c.mass;
      EXPECT_EQ(LastMessage(), "");
      const T_EIGV_D s = Stored();
      EXPECT_EQ(s.type, c.subspace ? 0 : 2);
      if (!c.subspace) {
        EXPECT_EQ(s.massSum, std::atof(c.mass));
      }
      EXPECT_EQ(s.freqMode, c.subspace ? 1 : 0);
    }
  }
}

TEST_F(EigvDlgTest, TheToleranceIsStoredAsTypedKeptBitForBitOrRefusedWhenItIsANumberItCannotTake) {
  // A tolerance left alone stays, every bit. A text the field cannot take (no number, not
  // above 0, too big to hold) is refused with the field's message, the focus on it,
  // nothing stored.
  struct Case {
    const char* typed;  // nullptr: left alone
    double stored;
    bool refused;
  } cases[] = {
      {nullptr, 1.23456789e-10, false},
      {"1.23456789e-10", 1.23456789e-10, false},  // the shown text retyped: the value kept
      {"1.23457e-10", 1.23457e-10, false},        // fewer digits typed: stored as typed
      {"2e-6", 2e-6, false},
      {"abc", 1.23456789e-10, true},
      {"", 1.23456789e-10, true},
      {"2O", 1.23456789e-10, true},
      {"-5", 1.23456789e-10, true},
      {"0", 1.23456789e-10, true},
      {"-1", 1.23456789e-10, true},
      {"1e400", 1.23456789e-10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(left alone)");
    T_EIGV_D r;
    r.type = 0;
    r.freqMode = 1;
    r.tol = 1.23456789e-10;
    r.numFreq = 9;
    ASSERT_TRUE(eigv->Add(r));
    AfxClearMessageLog();
    std::string says;
    const int result = Open([&](CDialog& d, CUserDriver& user) {
      EXPECT_EQ(Text(d, IDC_EIGV_TOL), "1.23456789e-10") << "every digit";
      user.Type(IDC_EIGV_NUM, "15");  // typed beside it: stored only with it
      if (c.typed) {
        says = FieldSays(d, IDC_EIGV_TOL, c.typed);
        user.Type(IDC_EIGV_TOL, c.typed);
      }
      user.Click(IDOK);
      if (c.refused) {
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_EIGV_TOL)) << "the focus on the tolerance";
      }
    });
    const T_EIGV_D s = Stored();
    EXPECT_EQ(std::memcmp(&s.tol, &c.stored, sizeof s.tol), 0) << s.tol;
    if (c.refused) {
      EXPECT_EQ(result, IDCANCEL) << "the dialog stayed open";
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_NE(says, "") << "the sweep finds the refusal";
      EXPECT_EQ(LastMessage(), says);
      EXPECT_EQ(s.numFreq, 9) << "nothing stored";
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(AfxGetMessageCount(), 0);
      EXPECT_EQ(says, "");
      EXPECT_EQ(s.numFreq, 15);
    }
  }
}

TEST_F(EigvDlgTest, StoredValuesReopenAndFieldsWithoutControlsAreKept) {
  T_EIGV_D r;
  r.type = 1;
  r.freqMode = 1;
  r.numFreq = 7;
  r.nlnkOn = 1;
  r.nlnkVec = 4;
  Put("STLD", 3, {"name=W", "number=3"});
  r.lcVec[0] = {5, 3, 6};
  r.tol = 0.00001;
  ASSERT_TRUE(eigv->Add(r));
  EXPECT_EQ(Open([&](CDialog& d, CUserDriver& user) {
              EXPECT_TRUE(Checked(d, IDC_EIGV_LANCZOS)) << "type 1 shows Lanczos";
              EXPECT_EQ(Text(d, IDC_EIGV_NUM), "7");
              EXPECT_EQ(Text(d, IDC_EIGV_TOL), "1e-05");
              user.Type(IDC_EIGV_NUM, "250");
              user.Click(IDOK);
            }),
            IDOK);
  T_EIGV_D s = Stored();
  EXPECT_EQ(s.type, 1) << "no method clicked: the stored type stays";
  EXPECT_EQ(s.numFreq, 250);
  EXPECT_EQ(s.iterCount, r.iterCount);
  EXPECT_EQ(s.nlnkVec, 4) << "the vectors per link DOF have no control and are kept";
  EXPECT_EQ(s.lcVec[0].lc, 3u);

  Open([&](CDialog&, CUserDriver& user) {
    user.Click(IDC_EIGV_LANCZOS);
    user.Click(IDOK);
  });
  EXPECT_EQ(Stored().type, 2) << "a clicked method is stored";
  doc->Undo();
  EXPECT_EQ(Stored().type, 2) << "undo leaves the plain writes alone";
  EXPECT_EQ(Stored().numFreq, 250);
}

TEST_F(EigvDlgTest, ACountIsStoredAsTypedBeyondItsSpinAndRefusedWhenItIsNoCount) {
  // The four counts of the subspace method (the maximum number of modes with Lanczos). A
  // count beyond the spin is stored as typed; a text that is no count (letters, "2O",
  // nothing, below 0, a fraction, past an int) is refused with the field's message, the
  // focus on it, nothing stored (12 frequencies, 30 iterations, a subspace of 0, 100 modes
  // stay).
  struct Case {
    int edit;
    const char* typed;
    int stored;
    int T_EIGV_D::*field;
    bool refused;
  } cases[] = {
      {IDC_EIGV_NUM, "1001", 1001, &T_EIGV_D::numFreq, false},
      {IDC_EIGV_NUM, "0", 0, &T_EIGV_D::numFreq, false},
      {IDC_EIGV_ITER, "5000", 5000, &T_EIGV_D::iterCount, false},
      {IDC_EIGV_SIZE, "2000", 2000, &T_EIGV_D::subspace, false},
      {IDC_EIGV_MAX, "1500", 1500, &T_EIGV_D::maxModes, false},
      {IDC_EIGV_ITER, "x", 30, &T_EIGV_D::iterCount, true},
      {IDC_EIGV_SIZE, "", 0, &T_EIGV_D::subspace, true},
      {IDC_EIGV_MAX, "many", 100, &T_EIGV_D::maxModes, true},
      {IDC_EIGV_NUM, "2O", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_NUM, "-4", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_NUM, "99999999999", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_NUM, "2147483648", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_NUM, "2.5", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_NUM, "1e400", 12, &T_EIGV_D::numFreq, true},
      {IDC_EIGV_ITER, "-7", 30, &T_EIGV_D::iterCount, true},
      {IDC_EIGV_SIZE, "-3", 0, &T_EIGV_D::subspace, true},
      {IDC_EIGV_MAX, "-1", 100, &T_EIGV_D::maxModes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    eigv->Del();
    AfxClearMessageLog();
    int beside = 0;  // the count typed beside it, 40
    std::string says;
    const int result = Open([&](CDialog& d, CUserDriver& user) {
      int lo = -1, hi = -1;
      static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_EIGV_NUM_SPIN))->GetRange32(lo, hi);
      EXPECT_EQ(lo, 0);
      EXPECT_EQ(hi, 1000) << "the spin steps within 0 to 1000";
      if (c.edit == IDC_EIGV_MAX) {
        user.Check(IDC_EIGV_LIMIT, 1);
      } else {
        user.Click(IDC_EIGV_SUBSPACE);
        beside = c.edit == IDC_EIGV_ITER ? IDC_EIGV_SIZE : IDC_EIGV_ITER;
        user.Type(beside, "40");
      }
      says = FieldSays(d, c.edit, c.typed);
      user.Type(c.edit, c.typed);
      user.Click(IDOK);
      if (c.refused) {
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.edit)) << "the focus on the count";
        EXPECT_EQ(Text(d, c.edit), c.typed) << "the text kept";
      }
    });
    if (c.refused) {
      EXPECT_EQ(result, IDCANCEL) << "the dialog stayed open";
      EXPECT_EQ(AfxGetMessageCount(), 1);
      EXPECT_NE(says, "");
      EXPECT_EQ(LastMessage(), says);
      EXPECT_EQ(eigv->GetCount(), 0) << "nothing stored";
      continue;
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    EXPECT_EQ(says, "") << "no refusal";
    const T_EIGV_D s = Stored();
    EXPECT_EQ(s.*c.field, c.stored);
    if (beside) {
      EXPECT_EQ(beside == IDC_EIGV_ITER ? s.iterCount : s.subspace, 40);
    }
  }
}

TEST_F(EigvDlgTest, ACountOrToleranceKeptOutsideItsRangePassesUntouchedAndIsAskedForOnceTyped) {
  // A record written before the ranges were declared (put past the table's check): left
  // alone, or typed again as shown, the value passes OK as stored while another field is
  // edited; another value out of the range typed, OK refuses it with its field's message
  // until a value in range is typed.
  struct Case {
    const char* field;
    const char* value;
    int edit;
    int other;  // another field the user edits
    const char* typed;
    const char* stored;  // as a record dump writes it
    const char* otherOut;  // another value out of the range
  } cases[] = {
      {"numFreq", "-4", IDC_EIGV_NUM, IDC_EIGV_ITER, "6", "6", "-5"},
      {"iterCount", "-7", IDC_EIGV_ITER, IDC_EIGV_NUM, "30", "30", "-8"},
      {"tol", "-1", IDC_EIGV_TOL, IDC_EIGV_NUM, "1e-8", "1e-08", "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    T_EIGV_D r;
    r.type = 0;
    r.freqMode = 1;
    ASSERT_TRUE(eigv->Add(r));
    ASSERT_TRUE(StoreUnchecked("EIGV", 1, c.field, c.value));
    const DB_CFlatField& field = *DB_FindField(T_EIGV_D::Desc(), c.field);
    AfxClearMessageLog();
    EXPECT_EQ(Open([&](CDialog& d, CUserDriver& user) {
                EXPECT_EQ(Text(d, c.edit), c.value) << "opens as stored";
                user.Type(c.other, "12");
                user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    T_EIGV_D s = Stored();
    EXPECT_EQ(std::string(DB_FieldText(field, &s, TRUE).c_str()), c.value) << "kept as stored";
    // Typed again as shown: still the kept value.
    EXPECT_EQ(Open([&](CDialog&, CUserDriver& user) {
                user.Type(c.edit, c.value);
                user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(AfxGetMessageCount(), 0);
    s = Stored();
    EXPECT_EQ(std::string(DB_FieldText(field, &s, TRUE).c_str()), c.value) << "typed as shown: kept";
    std::string refusal;
    const int result = Open([&](CDialog& d, CUserDriver& user) {
      user.Type(c.edit, c.otherOut);
      user.Click(IDOK);
      EXPECT_EQ(AfxGetMessageCount(), 1);
      refusal = LastMessage();
      EXPECT_EQ(refusal, FieldSays(d, c.edit, c.otherOut)) << "the field's one message, as for the value typed";
      EXPECT_NE(refusal, "");
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.edit));
      user.Click(IDOK);
      EXPECT_EQ(AfxGetMessageCount(), 2) << "asked again";
      user.Type(c.edit, c.typed);
      user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(AfxGetMessageCount(), 2);
    s = Stored();
    EXPECT_EQ(std::string(DB_FieldText(field, &s, TRUE).c_str()), c.stored);
  }
}

TEST_F(EigvDlgTest, AMassParticipationKeptOutOfRangeInUserDefinedModeLetsOkStoreTheCount) {
  // A model saved before the percentage's range: the mass participation, disabled in
  // user-defined mode, is not asked for; OK stores the count typed and keeps the value as
  // stored, bit for bit.
  T_EIGV_D r;
  r.type = 0;
  r.freqMode = 1;
  ASSERT_TRUE(eigv->Add(r));
  ASSERT_TRUE(StoreUnchecked("EIGV", 1, "massSum", "150.25"));
  AfxClearMessageLog();
  const int result = Open([&](CDialog& d, CUserDriver& user) {
    EXPECT_FALSE(Enabled(d, IDC_EIGV_MASS));
    EXPECT_EQ(Text(d, IDC_EIGV_MASS), "150.25") << "no digit dropped";
    user.Type(IDC_EIGV_NUM, "7");
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(AfxGetMessageCount(), 0);
  EXPECT_EQ(Stored().numFreq, 7);
  EXPECT_EQ(Stored().massSum, 150.25);
}

TEST_F(EigvDlgTest, CheckModeEightDrawsTheCountTextsRed) {
  // The text colour each control gets when it asks the dialog for its colours.
  auto colour = [](CDialog& d, int id) {
    CDC dc;
    dc.SetTextColor(RGB(0, 0, 0));
    d.SendMessage(WM_CTLCOLOR, (WPARAM)&dc, (LPARAM)d.GetDlgItem(id)->GetSafeHwnd());
    return dc.GetTextColor();
  };
  const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0);
  for (int mode : {8, 7, 0}) {
    if (mode) doc->StartTracerMode(mode, CUIntArray());
    Open([&](CDialog& d, CUserDriver&) {
      const COLORREF want = mode == 8 ? red : black;
      EXPECT_EQ(colour(d, IDC_EIGV_NUM), want) << mode;
      EXPECT_EQ(colour(d, IDC_EIGV_MASS), want) << mode;
      EXPECT_EQ(colour(d, IDC_EIGV_MASS_LABEL), want) << mode;
      EXPECT_EQ(colour(d, IDC_EIGV_TOL), black) << mode;
    });
    doc->EndTracerMode();
  }
}

TEST_F(EigvDlgTest, PaintedControlsKeepTheTextColourTheDialogChose) {
  auto colour = [](CDialog& d, int id) {
    CString line = AfxDescribeControl(d.GetDlgItem(id)), value;
    AfxDescribedAttr(line, "textcolor", value);
    return std::string(value.c_str());
  };
  doc->StartTracerMode(8, CUIntArray());
  Open([&](CDialog& d, CUserDriver&) {
    EXPECT_EQ(colour(d, IDC_EIGV_MASS), "FF0000") << "painted when the dialog was shown";
    EXPECT_EQ(colour(d, IDC_EIGV_NUM), "FF0000") << "disabled, still painted";
    EXPECT_EQ(colour(d, IDC_EIGV_DX), "000000");
    doc->EndTracerMode();
    EXPECT_EQ(colour(d, IDC_EIGV_MASS), "FF0000") << "until painted again";
    d.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    AfxPumpMessages();
    EXPECT_EQ(colour(d, IDC_EIGV_MASS), "000000");
  });
}

TEST_F(EigvDlgTest, EigenvectorCountsByTypeAndMode) {
  DB_CDataBase* db = doc->GetModelDB();
  auto* mdul = db->Table<CClassMdul>();
  auto* stor = db->Table<CClassStor>();
  auto* nllp = db->Table<CClassNllp>();
  auto* nlnk = db->Table<CClassNlnk>();
  // Two towers: eight stories above the base in the first, three in the second.
  if (!mdul->Exist(1)) {
    T_MDUL_D t;
    t.name = "T1";
    ASSERT_TRUE(mdul->TR_Add(t));
  }
  T_MDUL_D t2;
  t2.name = "T2";
  ASSERT_TRUE(mdul->TR_Add(t2));
  const UINT tower2 = mdul->GetCount() > 1 ? 2u : 1u;
  CArray<T_STOR_D> recs;
  const int first = stor->Exist(CClassStor::BASE_STORY) ? 8 : 9;  // the base story counts for none
  for (int i = 0; i < first + 3; ++i) {
    T_STOR_D st;
    st.name.Format("%dF", i);
    st.mdulKey = i < first ? 1 : tower2;
    st.planKey = 0;
    recs.Add(st);
  }
  for (int i = 0; i < recs.GetSize(); ++i) ASSERT_TRUE(stor->TR_Add(recs[i])) << i;
  ASSERT_EQ(stor->GetCountWithoutBase(1) + stor->GetCountWithoutBase(tower2), 11);

  // Two points for the links, the load cases the vectors name.
  CUIntArray storyKeys;
  stor->GetKeyList(storyKeys, 1);
  const std::string story = "storyKey=" + std::to_string(storyKeys[storyKeys.GetSize() - 1]);
  for (UINT key : {1u, 2u}) Put("PONT", key, {story, "x=" + std::to_string(5 * key)});
  for (UINT key : {1u, 2u, 3u}) Put("STLD", key, {"name=LC" + std::to_string(key), "number=" + std::to_string(key)});
  // Two links on a property with three nonlinear DOFs, one on a property with two: each
  // link counts its own property's.
  T_NLLP_D p;
  p.Initialize();
  p.name = "LRB";
  std::strcpy(p.nlFlags, "110100");
  ASSERT_TRUE(nllp->TR_Add(p));
  p.name = "VD";
  std::strcpy(p.nlFlags, "001001");
  ASSERT_TRUE(nllp->TR_Add(p));
  for (UINT prop : {nllp->GetKey("LRB"), nllp->GetKey("LRB"), nllp->GetKey("VD")}) {
    T_NLNK_D l;
    l.pt1 = 1;
    l.pt2 = 2;
    l.nllp = prop;
    ASSERT_TRUE(nlnk->TR_Add(l));
  }
  EXPECT_EQ(CCmdAnalEigvDlg::CalcEigvNlnkForceVectors(), 8);

  T_EIGV_D lc;  // type 1: counts up to the first key 0
  lc.type = 1;
  lc.lcVec[0] = {0, 1, 4};
  lc.lcVec[1] = {0, 2, 5};
  lc.lcVec[2] = {0, 0, 9};
  lc.lcVec[3] = {0, 3, 7};
  struct Case {
    int type, freqMode, numFreq, limitOn, maxModes, nlnkOn, nlnkVec;
    int want;
  } cases[] = {
      {0, 1, 17, 0, 100, 0, 0, 17},  // user-defined: the number
      {2, 1, 9, 0, 100, 0, 0, 9},
      {2, 0, 9, 0, 100, 0, 0, 33},   // automatic: three per story above the base
      {0, 0, 9, 0, 100, 0, 0, 33},
      {2, 0, 9, 1, 20, 0, 0, 20},    // capped by the stored limit
      {1, 0, 9, 0, 100, 0, 2, 9},    // links off
      {1, 0, 9, 0, 100, 1, 2, 25},   // plus 8 DOFs x 2
      {5, 0, 9, 0, 100, 0, 0, 9},    // another type: the number
  };
  for (const Case& c : cases) {
    T_EIGV_D r = lc;
    r.type = c.type;
    r.freqMode = c.freqMode;
    r.numFreq = c.numFreq;
    r.limitOn = c.limitOn;
    r.maxModes = c.maxModes;
    r.nlnkOn = c.nlnkOn;
    r.nlnkVec = c.nlnkVec;
    ASSERT_TRUE(eigv->Add(r));  // the automatic count reads the stored limit
    EXPECT_EQ(CCmdAnalEigvDlg::GetNumEigv(r), c.want) << c.type << " " << c.freqMode << " " << c.limitOn;
  }
}

}  // namespace
