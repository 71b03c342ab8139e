// The degree-of-freedom dialogs of the nonlinear link properties through their templates:
// which inputs each accepts or refuses (and with which key), what they store, the units of
// translational and rotational DOFs, and the layouts the damper model and the isolators
// choose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "analysis/CNLLinkPrtDofDlg.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"
#include "ui/INumberFieldSet.h"
#include "tests/common/FieldRefusal.h"

namespace {

using Actions = std::function<void(CDialog&, CUserDriver&)>;

class NLLinkPrtDofDlgTest : public HostDocTest {
 protected:
  // Runs dlg on DOF dof with block values (the rest of the block as initialised).
  INT_PTR Run(CNLLinkPrtDofDlg& dlg, int dof, const std::vector<double>& block, const Actions& actions) {
    // The record starts as a default T_NLLP_D, and only the first block.size() values of the
    // chosen DOF's block are overwritten. For example, dof 1 with {5, 1} sets blk[1].v[0] = 5 and
    // blk[1].v[1] = 1, and every later v keeps its initial value.
    T_NLLP_D rec;
    for (size_t i = 0; i < block.size(); ++i) rec.blk[dof].v[i] = block[i];
    // The DOF and the record are both handed to the dialog before RunModal, so the dialog opens on
    // them.
    dlg.SetDof(dof);
    dlg.SetRecord(rec);
    return RunModal(dlg, actions);
  }
  // Reads a control's text as the dialog shows it, with no unit or number conversion.
  static std::string TextOf(CDialog& d, int id) {
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
};

// Types into the edits as the user, clicks a button if one is given, presses OK; a refused
// OK is answered by Cancel after noting the message, the refusing field's one message and
// where the focus was.
struct Outcome {
  // message is the text of the last message after a refused OK. fieldRefusal is what EditRefusal
  // reported for the field before OK was pressed. focus is the control id that held the focus
  // after the refusal, or 0 when no window had it.
  std::string message, fieldRefusal;
  int focus = 0;
};
// The lambda captures everything by value, so it outlives this call. out may be null, and field 0
// skips the field read.
Actions TypeAndOk(std::vector<std::pair<int, const char*>> typed, Outcome* out = nullptr, int field = 0,
                  int clickAfter = 0) {
  return [typed, out, field, clickAfter](CDialog& d, CUserDriver& user) {
    // Edits are typed in list order. Some cases depend on this, such as Fy = 0 typed before k =
    // -1, where the stiffness is still the one refused.
    for (auto& [id, text] : typed) user.Type(id, text);
    // A radio button is clicked only after all the typing, so a model switch happens over values
    // that are already typed.
    if (clickAfter) user.Check(clickAfter, 1);
    // The field's own message is read while the typed text is still in the edit and before OK can
    // move anything.
    if (out && field) out->fieldRefusal = EditRefusal(&d, field);
    // The message count taken before OK is the only sign of a refusal. If it rises, the dialog is
    // still open and Cancel ends it, so RunModal returns IDCANCEL. If OK is accepted, the dialog
    // has already closed and no Cancel is sent.
    const int shown = AfxGetMessageCount();
    user.Click(IDOK);
    if (AfxGetMessageCount() > shown) {
      if (out) {
        const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
        out->message = m ? m->text.c_str() : "";
        // The focus is read right after the message and before Cancel, because that is the moment
        // when the refused field should hold it.
        CWnd* focus = CWnd::GetFocus();
        out->focus = focus ? focus->GetDlgCtrlID() : 0;
      }
      user.Click(IDCANCEL);
    }
  };
}

TEST_F(NLLinkPrtDofDlgTest, EachCheckRefusesWithItsOwnMessageTypedOrLeftAlone) {
  // The field's one message, for a text that is no number.
  constexpr const char* kOneMessage = "";
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CNLLinkPrtDofDlg>()> make;
    std::vector<double> block;
    std::vector<std::pair<int, const char*>> typed;
    // refusedBy is also passed to TypeAndOk as the field whose own message is read before OK.
    int refusedBy;        // the field refused, the focus on it; 0: accepted
    const char* message;  // its message key (kOneMessage: the field's one message)
    int clickAfter = 0;   // a model radio clicked after typing
  };
  auto hyst = [] { return std::make_unique<CNLLinkPrtHystDlg>(); };
  auto gap = [] { return std::make_unique<CNLLinkPrtGapDlg>(); };
  auto hook = [] { return std::make_unique<CNLLinkPrtHookDlg>(); };
  auto lead = [] { return std::make_unique<CNLLinkPrtLeadDlg>(); };
  auto visc = [] { return std::make_unique<CNLLinkPrtViscDlg>(); };
  auto fric = [] { return std::make_unique<CNLLinkPrtFricDlg>(); };
  // Each vector is the block of one DOF, written from v[0] on. In the damper blocks, v[5] picks
  // the model: vd ends in 0 (Maxwell) and kelvin ends in 1 (Kelvin).
  const std::vector<double> hs = {10, 5, 0.5, 2, 0.5, 0.5};
  const std::vector<double> lrb = {10, 5, 0.5, 0.5, 0.5};
  const std::vector<double> vd = {1, 2, 0.5, 3, 4, 0};
  const std::vector<double> kelvin = {1, 2, 0.5, 3, 4, 1};
  const std::vector<double> fp = {10, 0.1, 0.2, 1, 2, 0.5, 0.5};
  // Message keys. The expected text is what CMsgDll::pfuncLoadStr returns for the key, compared
  // with the shown message.
  const char* const kStiffGt0 = "IDS_WG_CMD_ETC_Error_Stiffness_gt_zero";
  const char* const kYield = "IDS_WG_CMD_ETC_Error_Error_YieldStrength";
  const char* const kPostYield = "IDS_WG_CMD_ETC_Error_PostYieldRatio";
  const char* const kOpening = "IDS_WG_CMD_ETC_Error_Open_cannot_negative_value";
  const char* const kFriction = "IDS_WG_CMD_ETC_Error_Friction_Coefficient_greater_than_zero";
  const char* const kDamperK = "IDS_CMD_NLNK_Error_DamperStiffness";
  // The cases show which fields are checked, and when. A new gap's stored stiffness of 0 is
  // refused without typing. A Kelvin damper's hidden kb is never read, but a Maxwell damper's
  // hidden stored kd is still checked. A kd typed under Kelvin is still refused after switching to
  // Maxwell.
  const Case cases[] = {
      {"hysteretic r = 1, s = 1", hyst, hs, {{IDC_NLDOF_R, "1"}, {IDC_NLDOF_S, "1"}}, 0, nullptr},
      {"hysteretic s = 0.99", hyst, hs, {{IDC_NLDOF_S, "0.99"}}, IDC_NLDOF_S, "IDS_WG_CMD_ETC_Error_YieldingExponent"},
      {"hysteretic r = 1.01", hyst, hs, {{IDC_NLDOF_R, "1.01"}}, IDC_NLDOF_R, kPostYield},
      {"hysteretic r = -0.1", hyst, hs, {{IDC_NLDOF_R, "-0.1"}}, IDC_NLDOF_R, kPostYield},
      {"hysteretic k = 0", hyst, hs, {{IDC_NLDOF_K, "0"}}, IDC_NLDOF_K, kStiffGt0},
      {"hysteretic Fy = 0", hyst, hs, {{IDC_NLDOF_FY, "0"}}, IDC_NLDOF_FY, kYield},
      {"hysteretic k before Fy", hyst, hs, {{IDC_NLDOF_FY, "0"}, {IDC_NLDOF_K, "-1"}}, IDC_NLDOF_K, kStiffGt0},
      {"hysteretic loop parameters are open", hyst, hs, {{IDC_NLDOF_ALPHA, "-3"}, {IDC_NLDOF_BETA, "1e12"}}, 0,
       nullptr},
      {"lead k = 0", lead, lrb, {{IDC_NLDOF_K, "0"}}, IDC_NLDOF_K, kStiffGt0},
      {"lead Fy = -1", lead, lrb, {{IDC_NLDOF_FY, "-1"}}, IDC_NLDOF_FY, kYield},
      {"lead r = 2", lead, lrb, {{IDC_NLDOF_R, "2"}}, IDC_NLDOF_R, kPostYield},
      {"gap opening 0", gap, {5, 1}, {{IDC_NLDOF_OPEN, "0"}}, 0, nullptr},
      {"gap opening -0.1", gap, {5, 1}, {{IDC_NLDOF_OPEN, "-0.1"}}, IDC_NLDOF_OPEN, kOpening},
      {"gap stiffness 0", gap, {5, 1}, {{IDC_NLDOF_K, "0"}}, IDC_NLDOF_K, kStiffGt0},
      {"a new gap's stiffness 0, left alone", gap, {0, 0}, {}, IDC_NLDOF_K, kStiffGt0},
      {"hook opening -0.1", hook, {5, 1}, {{IDC_NLDOF_OPEN, "-0.1"}}, IDC_NLDOF_OPEN, kOpening},
      {"hook stiffness -1", hook, {5, 1}, {{IDC_NLDOF_K, "-1"}}, IDC_NLDOF_K, kStiffGt0},
      {"Maxwell kb 0", visc, vd, {{IDC_NLDOF_KB, "0"}}, IDC_NLDOF_KB, "IDS_CMD_NLNK_Error_BraceStiffness"},
      {"Kelvin: kb hidden, not read", visc, kelvin, {{IDC_NLDOF_KB, "0"}}, 0, nullptr},
      {"Kelvin kd -1", visc, kelvin, {{IDC_NLDOF_KD, "-1"}}, IDC_NLDOF_KD, kDamperK},
      {"Maxwell: a stored kd of -1, hidden, is checked", visc, {-1, 2, 0.5, 3, 4, 0}, {}, IDC_NLDOF_KD, kDamperK},
      {"kd -1 typed, then Maxwell", visc, kelvin, {{IDC_NLDOF_KD, "-1"}}, IDC_NLDOF_KD, kDamperK, IDC_NLDOF_MAXWELL},
      {"damper Cd 0", visc, vd, {{IDC_NLDOF_CD, "0"}}, IDC_NLDOF_CD, "IDS_CMD_NLNK_Error_Damping"},
      {"damper exponent 0", visc, vd, {{IDC_NLDOF_S, "0"}}, IDC_NLDOF_S, "IDS_CMD_NLNK_Error_DampingExponent"},
      {"damper V0 -2", visc, vd, {{IDC_NLDOF_V0, "-2"}}, IDC_NLDOF_V0, "IDS_CMD_NLNK_Error_ReferenceVelocity"},
      {"friction r = 0 and R = 0", fric, fp, {{IDC_NLDOF_RATE, "0"}, {IDC_NLDOF_RADIUS, "0"}}, 0, nullptr},
      {"friction k = 0", fric, fp, {{IDC_NLDOF_K, "0"}}, IDC_NLDOF_K,
       "IDS_WG_CMD_ETC_Error_Stiffness_greater_than_zero"},
      {"friction us = 0", fric, fp, {{IDC_NLDOF_US, "0"}}, IDC_NLDOF_US, kFriction},
      {"friction uf = -1", fric, fp, {{IDC_NLDOF_UF, "-1"}}, IDC_NLDOF_UF, kFriction},
      {"friction rate -1", fric, fp, {{IDC_NLDOF_RATE, "-1"}}, IDC_NLDOF_RATE,
       "IDS_WG_CMD_ETC_Error_Rate_Parameter_have_not_negative_value"},
      {"friction R = -1", fric, fp, {{IDC_NLDOF_RADIUS, "-1"}}, IDC_NLDOF_RADIUS,
       "IDS_WG_CMD_ETC_Error_RS_Surface_have_not_negative_value"},
      {"a stiffness that is no number", hyst, hs, {{IDC_NLDOF_K, "1e"}}, IDC_NLDOF_K, kOneMessage},
      {"a stiffness past any double", hyst, hs, {{IDC_NLDOF_K, "1e400"}}, IDC_NLDOF_K, kOneMessage},
      {"a friction coefficient left empty", fric, fp, {{IDC_NLDOF_US, ""}}, IDC_NLDOF_US, kOneMessage},
  };
  // The message log is cleared for every case, so the count of 1 or 0 below refers only to this
  // case. A fresh dialog is made each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AfxClearMessageLog();
    auto dlg = c.make();
    Outcome out;
    // Every case runs on DOF 1, which is a translational DOF.
    INT_PTR r = Run(*dlg, 1, c.block, TypeAndOk(c.typed, &out, c.refusedBy, c.clickAfter));
    if (c.refusedBy) {
      EXPECT_EQ(IDCANCEL, r);
      // When a case expects the field's own message, that message must be non-empty and must be
      // exactly the message OK showed.
      if (c.message == kOneMessage) {
        EXPECT_FALSE(out.fieldRefusal.empty());
        EXPECT_EQ(out.fieldRefusal, out.message);
      } else {
        EXPECT_EQ(std::string(CMsgDll::pfuncLoadStr(c.message, 0)), out.message);
      }
      EXPECT_EQ(c.refusedBy, out.focus) << "the focus on the field";
      // A refusal is shown once: exactly one message, with no second message from the Cancel that
      // follows.
      EXPECT_EQ(1, AfxGetMessageCount());
    } else {
      EXPECT_EQ(IDOK, r);
      EXPECT_EQ(0, AfxGetMessageCount());
    }
  }
}

// With Kelvin (v[5] = 1), kd is kept and the hidden kb is stored as 0, even though 3 was in the
// block and 0 was typed. With Maxwell (v[5] = 0), the stored kd of 7 becomes 0 and kb keeps 3.
TEST_F(NLLinkPrtDofDlgTest, TheDamperStoresItsModelAndZeroForTheHiddenStiffness) {
  CNLLinkPrtViscDlg kelvin;
  ASSERT_EQ(IDOK, Run(kelvin, 0, {1, 2, 0.5, 3, 4, 1}, TypeAndOk({{IDC_NLDOF_KB, "0"}})));
  const T_NLLP_BLOCK& k = kelvin.GetRecord().blk[0];
  EXPECT_EQ(1, k.v[0]) << "kd";
  EXPECT_EQ(0, k.v[3]) << "kb of a Kelvin damper";
  EXPECT_EQ(1, k.v[5]) << "the model";
  CNLLinkPrtViscDlg maxwell;
  ASSERT_EQ(IDOK, Run(maxwell, 0, {7, 2, 0.5, 3, 4, 0}, TypeAndOk({})));
  EXPECT_EQ(0, maxwell.GetRecord().blk[0].v[0]) << "kd of a Maxwell damper";
  EXPECT_EQ(3, maxwell.GetRecord().blk[0].v[3]);
  // Values left alone keep every bit; a retyped value is the typed one.
  CNLLinkPrtViscDlg brace;
  // 0.1 + 0.2 and 1/3 have no short exact decimal form, so a trip through the edit's text could
  // change their bits. The exact EXPECT_EQ checks show that untouched values are stored unchanged.
  // The model value 2 is neither Maxwell nor Kelvin, and it is also passed through as it is.
  const double cd = 0.1 + 0.2, v0 = 1.0 / 3.0;
  ASSERT_EQ(IDOK, Run(brace, 0, {1, cd, 0.5, 3, v0, 2}, TypeAndOk({{IDC_NLDOF_S, "0.5"}})));
  const T_NLLP_BLOCK& b = brace.GetRecord().blk[0];
  EXPECT_EQ(cd, b.v[1]);
  EXPECT_EQ(v0, b.v[4]);
  EXPECT_EQ(0.5, b.v[2]);
  EXPECT_EQ(2, b.v[5]);
}

TEST_F(NLLinkPrtDofDlgTest, TheDamperModelLaysOutItsRows) {
  CNLLinkPrtViscDlg dlg;
  Run(dlg, 0, {1, 2, 0.5, 3, 4, 0}, [](CDialog& d, CUserDriver& user) {
    // Despite its name, the lambda returns the whole screen rectangle, so both top and bottom can
    // be compared.
    auto top = [&](int id) {
      CRect r;
      d.GetDlgItem(id)->GetWindowRect(&r);
      return r;
    };
    EXPECT_FALSE(d.GetDlgItem(IDC_NLDOF_KD)->IsWindowVisible()) << "Maxwell hides the kd row";
    EXPECT_TRUE(d.GetDlgItem(IDC_NLDOF_KB)->IsWindowVisible());
    // Under Maxwell the kd row is hidden and Cd moves up to its place, so both controls share the
    // same top.
    EXPECT_EQ(top(IDC_NLDOF_KD).top, top(IDC_NLDOF_CD).top) << "Cd takes the place of kd";
    EXPECT_TRUE(user.Check(IDC_NLDOF_KELVIN, 1));
    EXPECT_TRUE(d.GetDlgItem(IDC_NLDOF_KD)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(IDC_NLDOF_KB)->IsWindowVisible()) << "Kelvin hides the kb row";
    // Once Kelvin shows kd again, Cd is placed 3 units below kd's bottom.
    EXPECT_EQ(top(IDC_NLDOF_KD).bottom + 3, top(IDC_NLDOF_CD).top);
    user.Click(IDCANCEL);
  });
}

// Under the fixture's default unit system, DOF 0 (Dx) must show the translational unit and DOF 3
// (Rx) the rotational one, for each unit label.
TEST_F(NLLinkPrtDofDlgTest, RotationalDofsShowTheRotationalUnits) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CNLLinkPrtDofDlg>()> make;
    int label;
    const char* translational;
    const char* rotational;
  } cases[] = {
      {"gap stiffness", [] { return std::make_unique<CNLLinkPrtGapDlg>(); }, IDC_NLDOF_K_UNIT, "kN/m", "kN*m/rad"},
      {"gap opening", [] { return std::make_unique<CNLLinkPrtGapDlg>(); }, IDC_NLDOF_OPEN_UNIT, "m", "rad"},
      {"hook opening", [] { return std::make_unique<CNLLinkPrtHookDlg>(); }, IDC_NLDOF_OPEN_UNIT, "m", "rad"},
      {"yield strength", [] { return std::make_unique<CNLLinkPrtHystDlg>(); }, IDC_NLDOF_FY_UNIT, "kN", "kN*m"},
      {"reference velocity", [] { return std::make_unique<CNLLinkPrtViscDlg>(); }, IDC_NLDOF_V0_UNIT, "m/sec",
       "rad/sec"},
  };
  for (const Case& c : cases) {
    for (int dof : {0, 3}) {
      SCOPED_TRACE(std::string(c.what) + (dof ? " Rx" : " Dx"));
      auto dlg = c.make();
      // The dialog is cancelled after the label is read, so the block values only need to let it
      // open.
      Run(*dlg, dof, {1, 1, 0.5, 1, 1}, [&](CDialog& d, CUserDriver& user) {
        EXPECT_EQ(dof ? c.rotational : c.translational, TextOf(d, c.label));
        user.Click(IDCANCEL);
      });
    }
  }
}

TEST_F(NLLinkPrtDofDlgTest, ValuesAreShownAndReadInTheLabelsUnits) {
  // Under N and mm, the stored SI-like values are converted for display. 5 kN/m = 5000 N / 1000 mm
  // = 5 N/mm, and 0.002 m = 2 mm. The 3 typed into the edit is read as 3 mm and stored as 0.003.
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  CNLLinkPrtHookDlg dlg;
  ASSERT_EQ(IDOK, Run(dlg, 0, {5, 0.002}, [](CDialog& d, CUserDriver& user) {
              EXPECT_EQ("5", TextOf(d, IDC_NLDOF_K)) << "5 kN/m is 5 N/mm";
              EXPECT_EQ("2", TextOf(d, IDC_NLDOF_OPEN)) << "0.002 m";
              EXPECT_TRUE(user.Type(IDC_NLDOF_OPEN, "3"));
              user.Click(IDOK);
            }));
  EXPECT_DOUBLE_EQ(0.003, dlg.GetRecord().blk[0].v[1]);
}

// SetPropertyType must be called before the dialog runs. Type 4 hides the opening on every DOF
// shown. Type 5 shows it but disables it on DOF 0, and hides it on DOF 4. The picture changes from
// IDB_NLDOF_GAP1 to IDB_NLDOF_ISO2 whenever the opening is hidden.
TEST_F(NLLinkPrtDofDlgTest, TheGapAdaptsItselfToTheIsolators) {
  struct Case {
    int type, dof;
    bool visible, enabled;
    UINT picture;
  } cases[] = {
      {1, 0, true, true, IDB_NLDOF_GAP1},   {4, 0, false, true, IDB_NLDOF_ISO2},
      {4, 3, false, true, IDB_NLDOF_ISO2},  {5, 0, true, false, IDB_NLDOF_GAP1},
      {5, 4, false, true, IDB_NLDOF_ISO2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.dof));
    CNLLinkPrtGapDlg dlg;
    dlg.SetPropertyType(c.type);
    Run(dlg, c.dof, {5, 0.25}, [&](CDialog& d, CUserDriver& user) {
      EXPECT_EQ(c.visible, d.GetDlgItem(IDC_NLDOF_OPEN)->IsWindowVisible() != 0);
      EXPECT_EQ(c.enabled, d.GetDlgItem(IDC_NLDOF_OPEN)->IsWindowEnabled() != 0);
      // The stored 0.25 must appear in the edit even when it is hidden or disabled, which shows
      // the value is filled in after the layout is chosen.
      EXPECT_EQ("0.25", TextOf(d, IDC_NLDOF_OPEN)) << "the stored opening, shown after the layout";
      CString line = AfxDescribeControl(d.GetDlgItem(IDC_NLDOF_PIC1));
      // The picture is found through the control's description line, by searching for "image="
      // followed by the bitmap id in decimal.
      EXPECT_NE(line.Find(CString("image=") + std::to_string(c.picture).c_str()), -1) << line.c_str();
      user.Click(IDCANCEL);
    });
  }
}

}  // namespace
