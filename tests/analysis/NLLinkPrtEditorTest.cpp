// The link property editor and the property list through their templates and real
// transactions: the editor's checks and what it stores, the controls it enables, and how the
// list follows the table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CListCtrl.h"
#include "afx/CUserDriver.h"
#include "analysis/CNLLinkPrtItemDlg.h"
#include "analysis/CNLLinkPrtListDlg.h"
#include "common/CCmdWrite.h"
#include "common/CmdText.h"
#include "db/CClassNllp.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "ui/CMsgDll.h"
#include "ui/INumberFieldSet.h"
#include "tests/common/FieldRefusal.h"
#include "tests/common/HostDocFixture.h"

namespace {

using Actions = std::function<void(CDialog&, CUserDriver&)>;

// OK, and Cancel when OK was refused with a message.
void OkOrCancel(CUserDriver& user) {
  // The message count before OK tells whether OK was refused. Only then is Cancel needed to close
  // the editor.
  const int shown = AfxGetMessageCount();
  user.Click(IDOK);
  if (AfxGetMessageCount() > shown) user.Click(IDCANCEL);
}

class NLLinkPrtEditorTest : public HostDocTest {
 protected:
  // The base SetUp runs first so the document exists before its link property table is fetched.
  void SetUp() override {
    HostDocTest::SetUp();
    nllp = Table<CClassNllp>();
  }
  // The editor runs in modify mode only when a key is given and the table returns its record.
  // Otherwise it stays in add mode.
  INT_PTR RunEditor(const Actions& actions, UINT modifyKey = 0) {
    CNLLinkPrtItemDlg dlg;
    T_NLLP_D rec;
    if (modifyKey && nllp->Get(modifyKey, rec)) dlg.SetModifyData(modifyKey, rec);
    return RunModal(dlg, actions);
  }
  // The record starts as a default T_NLLP_D and f fills it in. The key is looked up again by name
  // after the add.
  UINT Add(const std::function<void(T_NLLP_D&)>& f) {
    T_NLLP_D r;
    f(r);
    EXPECT_TRUE(nllp->TR_Add(r));
    return nllp->GetKey(r.name);
  }
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
  // The one message of a bound edit's field.
  static std::string Refusal(CWnd& dlg, int id) { return EditRefusal(&dlg, id); }

  CClassNllp* nllp = nullptr;
};

// A force-type link of property type `type` with the DOFs lin linear and nl nonlinear; each
// DOF dialog that opens is accepted as it is (valid parameters are typed first).
Actions ForceLink(const char* name, int type, std::vector<int> lin, std::vector<int> nl) {
  // The DOF lists are captured by value. lin sets only the linear check boxes, and each entry of
  // nl also sets the nonlinear box of that DOF.
  return [=](CDialog&, CUserDriver& user) {
    user.Type(IDC_NLLP_NAME, name);
    user.Check(IDC_NLLP_APP_FORCE, 1);
    user.ChooseIndex(IDC_NLLP_TYPE, type);
    for (int dof : lin) user.Check(IDC_NLLP_LIN_DX + dof, 1);
    for (int dof : nl) {
      // Setting a nonlinear box opens that DOF's dialog modally, so its script must be queued
      // first. The script types 1 into each of the listed edits the dialog actually has
      // (GetDlgItem is null for the others) and accepts.
      AfxQueueDialogScript([](CDialog& d) {
        CUserDriver u(&d);
        for (int id : {IDC_NLDOF_K, IDC_NLDOF_FY, IDC_NLDOF_US, IDC_NLDOF_UF, IDC_NLDOF_CD, IDC_NLDOF_V0})
          if (d.GetDlgItem(id)) u.Type(id, "1");
        u.Click(IDOK);
      });
      user.Check(IDC_NLLP_NL_DX + dof, 1);
    }
    OkOrCancel(user);
  };
}

TEST_F(NLLinkPrtEditorTest, TheEditorsChecksInOrder) {
  struct Case {
    const char* what;
    Actions actions;
    const char* refusal;  // a message key, or a field's id "#ID" for that field's one message
  };
  // The message a refused OK showed, and the field's one message when the field refused.
  std::string shown, expectedField;
  // record reports through shown and expectedField, which are captured by reference and shared by
  // every case. expectedField is cleared after each case. shown is only set by cases that go
  // through record.
  auto record = [&](int fieldId) {
    return [&, fieldId](CDialog& d, CUserDriver& user) {
      if (fieldId) expectedField = Refusal(d, fieldId);
      const int before = AfxGetMessageCount();
      user.Click(IDOK);
      // The last message counts only if the count rose during OK. When it did, the editor is still
      // open, and Cancel closes it.
      shown = AfxGetMessageCount() > before ? LastMessage() : "";
      if (fieldId) {
        CWnd* focus = CWnd::GetFocus();
        EXPECT_TRUE(focus && focus->GetDlgCtrlID() == fieldId) << "the focus on the field";
      }
      if (!shown.empty()) user.Click(IDCANCEL);
    };
  };
  // The name is the same text as the Dy distance. The cases show the accepted distance range is 0
  // to 1 inclusive: 0 and 1 pass, while 1.0001 and -0.1 are refused.
  auto element = [&](const char* dy, bool refused) {
    return [&, dy, refused](CDialog& d, CUserDriver& user) {
      user.Type(IDC_NLLP_NAME, dy);
      user.Check(IDC_NLLP_LIN_DY, 1);
      user.Check(IDC_NLLP_SHEAR_LOC, 1);
      user.Type(IDC_NLLP_DIST_DY, dy);
      record(refused ? IDC_NLLP_DIST_DY : 0)(d, user);
    };
  };
  // Type index 2 makes both stiffness and damping used, and Dx and Rz are made linear, so any
  // stiffness or damping edit of those DOFs is read.
  auto typed = [&](int id, const char* text, bool named) {
    return [&, id, text, named](CDialog& d, CUserDriver& user) {
      if (named) user.Type(IDC_NLLP_NAME, "a");
      user.ChooseIndex(IDC_NLLP_TYPE, 2);  // a spring and linear dashpot: stiffness and damping
      user.Check(IDC_NLLP_LIN_DX, 1);
      user.Check(IDC_NLLP_LIN_RZ, 1);
      user.Type(id, text);
      record(id)(d, user);
    };
  };
  // Steps of a user: a text typed into an edit, or a check box set ("1") or cleared ("0");
  // then OK, the focus expected on focusField (0: none).
  using Steps = std::vector<std::pair<int, const char*>>;
  // A step's control is told apart by its window class. BUTTON controls are set or cleared by the
  // first character of the text, and all other controls are typed into.
  auto steps = [&](Steps list, int focusField) {
    return [&, list, focusField](CDialog& d, CUserDriver& user) {
      for (const auto& [id, text] : list) {
        if (d.GetDlgItem(id)->GetWindowClassName() == "BUTTON") user.Check(id, text[0] == '1' ? 1 : 0);
        else user.Type(id, text);
      }
      record(focusField)(d, user);
    };
  };
  // named is put in front by with, so a case can test the checks that come after the name check.
  const Steps named = {{IDC_NLLP_NAME, "a"}};
  auto with = [&](Steps more) {
    Steps all = named;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const char* const kMass = "IDS_CMD_NLNK_Error_Mass";
  const char* const kWeight = "IDS_CMD_NLNK_Error_Weight";
  const char* const kStiff = "IDS_CMD_NLNK_Error_Effective_Stiffness";
  const char* const kLocation = "IDS_CMD_NLNK_Error_Spring_Location";
  const char* const kNoLinear = "IDS_CMD_NLNK_Error_LAllUnChk";
  // Several cases fix the order of the checks. A negative weight is refused before a missing name
  // or a missing linear DOF. The mass is checked before the weight. Dx's stiffness is checked
  // before Dy's out-of-range distance. A stiffness or mass whose box was cleared is not read.
  const Case cases[] = {
      {"no name", [](CDialog&, CUserDriver& user) { OkOrCancel(user); }, "IDS_CMD_NLNK_Error_BlankPropertyName"},
      {"no linear DOF",
       [](CDialog&, CUserDriver& user) {
         user.Type(IDC_NLLP_NAME, "a");
         OkOrCancel(user);
       },
       kNoLinear},
      {"a weight that is no number", typed(IDC_NLLP_WEIGHT, "heavy", true), "#"},
      {"a negative weight", typed(IDC_NLLP_WEIGHT, "-1", true), kWeight},
      {"a negative weight, before the missing name", steps({{IDC_NLLP_WEIGHT, "-1"}}, IDC_NLLP_WEIGHT), kWeight},
      {"a negative weight, before the missing linear DOF", steps(with({{IDC_NLLP_WEIGHT, "-1"}}), IDC_NLLP_WEIGHT),
       kWeight},
      {"a negative mass in use", steps(with({{IDC_NLLP_USE_MASS, "1"}, {IDC_NLLP_MASS, "-2"}}), IDC_NLLP_MASS), kMass},
      {"the mass before the weight",
       steps(with({{IDC_NLLP_USE_MASS, "1"}, {IDC_NLLP_MASS, "-2"}, {IDC_NLLP_WEIGHT, "-1"}}), IDC_NLLP_MASS), kMass},
      {"a negative mass not in use is neither read nor stored",
       steps(with({{IDC_NLLP_USE_MASS, "1"}, {IDC_NLLP_MASS, "-2"}, {IDC_NLLP_USE_MASS, "0"}, {IDC_NLLP_LIN_DX, "1"}}),
             0),
       nullptr},
      {"a negative stiffness", typed(IDC_NLLP_STIFF_DX, "-0.001", true), kStiff},
      {"a negative stiffness of Rz", typed(IDC_NLLP_STIFF_RZ, "-1", true), kStiff},
      {"no linear DOF before a stiffness typed and switched off",
       steps(with({{IDC_NLLP_LIN_DX, "1"}, {IDC_NLLP_STIFF_DX, "-1"}, {IDC_NLLP_LIN_DX, "0"}}), 0), kNoLinear},
      {"a negative damping", typed(IDC_NLLP_DAMP_DX, "-1", true), "#"},
      {"an overflowing damping", typed(IDC_NLLP_DAMP_DX, "1e400", true), "#"},
      {"distance 0", element("0", false), nullptr},
      {"distance 1", element("1", false), nullptr},
      {"distance 1.0001", element("1.0001", true), kLocation},
      {"distance -0.1", element("-0.1", true), kLocation},
      {"distance x", element("x", true), "#"},
      {"Dx's stiffness before Dy's distance",
       steps(with({{IDC_NLLP_LIN_DX, "1"}, {IDC_NLLP_LIN_DY, "1"}, {IDC_NLLP_SHEAR_LOC, "1"}, {IDC_NLLP_DIST_DY, "2"},
                   {IDC_NLLP_STIFF_DX, "-1"}}),
             IDC_NLLP_STIFF_DX),
       kStiff},
      {"an element link needs no nonlinear DOF", ForceLink("e", 0, {0}, {}), "IDS_CMD_NLNK_Error_LAllUnChk_property"},
      {"friction pendulum Dx and Dy", ForceLink("f1", 5, {0, 1}, {0, 1}), nullptr},
      {"friction pendulum Dy and Dz", ForceLink("f2", 5, {1, 2}, {1, 2}), "IDS_CMD_NLNK_Error_FPSDX"},
      {"friction pendulum Dx alone", ForceLink("f3", 5, {0}, {0}), "IDS_CMD_NLNK_Error_FPSDY"},
  };
  // Each case must leave the table as it was when refused, or with one more record when accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AfxClearMessageLog();
    const int count = nllp->GetCount();
    INT_PTR r = RunEditor(c.actions);
    EXPECT_EQ(c.refusal ? IDCANCEL : IDOK, r);
    EXPECT_EQ(c.refusal ? count : count + 1, nllp->GetCount());
    // A "#" refusal expects the message to be the refusing field's own message, read before OK,
    // and to be the only message.
    if (c.refusal && c.refusal[0] == '#') {
      EXPECT_FALSE(expectedField.empty());
      EXPECT_EQ(expectedField, shown);
      EXPECT_EQ(1, AfxGetMessageCount()) << "one message";
    } else if (c.refusal) {
      EXPECT_EQ(std::string(CMsgDll::pfuncLoadStr(c.refusal, 0)), LastMessage());
      EXPECT_EQ(1, AfxGetMessageCount()) << "one message";
    }
    // expectedField is cleared so a case that reads no field cannot see the previous case's value.
    expectedField.clear();
  }
  // The force-type case without a nonlinear DOF is refused; the same as an element link passes.
  AfxClearMessageLog();
  // A force-type link whose linear DOF has no nonlinear DOF is refused. Without the force
  // application, the same linear DOF is accepted.
  EXPECT_EQ(IDCANCEL, RunEditor(ForceLink("g", 1, {0}, {})));
  EXPECT_EQ("IDS_CMD_NLNK_Error_LAllUnChk_property", LastMessage());
  EXPECT_EQ(IDOK, RunEditor([](CDialog&, CUserDriver& user) {
              user.Type(IDC_NLLP_NAME, "g");
              user.Check(IDC_NLLP_LIN_DX, 1);
              user.Click(IDOK);
            }));
}

TEST_F(NLLinkPrtEditorTest, ALeadRubberBearingStoresOnlyStiffnessOnItsAxialAndRotationalDofs) {
  ASSERT_EQ(IDOK, RunEditor([](CDialog&, CUserDriver& user) {
              user.Type(IDC_NLLP_NAME, "LRB");
              user.Check(IDC_NLLP_APP_FORCE, 1);
              user.ChooseIndex(IDC_NLLP_TYPE, 4);
              for (int dof : {0, 1, 3}) user.Check(IDC_NLLP_LIN_DX + dof, 1);
              // Dx: the gap dialog, whose opening (hidden) is typed anyway.
              QueueScript([](CDialog& d, CUserDriver& u) {
                u.Type(IDC_NLDOF_K, "7");
                EXPECT_FALSE(d.GetDlgItem(IDC_NLDOF_OPEN)->IsWindowVisible());
                u.Click(IDOK);
              });
              user.Check(IDC_NLLP_NL_DX, 1);
              // Dy: the lead rubber bearing's shear spring.
              QueueScript([](CDialog&, CUserDriver& u) {
                for (int id : {IDC_NLDOF_K, IDC_NLDOF_FY}) u.Type(id, "2");
                u.Click(IDOK);
              });
              user.Check(IDC_NLLP_NL_DY, 1);
              user.Click(IDOK);
            }));
  T_NLLP_D r;
  ASSERT_TRUE(nllp->Get(nllp->GetKey("LRB"), r));
  EXPECT_EQ(4, r.forceType);
  // The flags hold one character per DOF, in the order of IDC_NLLP_LIN_DX + dof. So 110100 means
  // Dx, Dy and Rx are linear, and 110000 means only Dx and Dy are nonlinear.
  EXPECT_STREQ("110100", r.linFlags);
  EXPECT_STREQ("110000", r.nlFlags);
  EXPECT_EQ(7, r.blk[0].v[0]);
  // The Dx opening and the Rx value at v[1] are stored as 0 for this type. Dy's v[1] holds the
  // yield strength typed into its dialog.
  EXPECT_EQ(0, r.blk[0].v[1]) << "the opening is 0 whatever the gap dialog showed";
  EXPECT_EQ(0, r.blk[3].v[1]);
  EXPECT_EQ(2, r.blk[1].v[1]) << "Dy holds the shear spring's yield strength";
}

TEST_F(NLLinkPrtEditorTest, TheControlsFollowTheTypesAndTheFlags) {
  RunEditor([](CDialog& d, CUserDriver& user) {
    // Dx is checked before a type is chosen. Per the later expectation, choosing a type clears the
    // flags, so Dx is checked again to see the enabled edits.
    user.Check(IDC_NLLP_LIN_DX, 1);
    user.ChooseIndex(IDC_NLLP_TYPE, 1);  // linear dashpot
    user.Check(IDC_NLLP_LIN_DX, 1);
    EXPECT_FALSE(Enabled(d, IDC_NLLP_STIFF_DX)) << "a dashpot has no stiffness";
    EXPECT_TRUE(Enabled(d, IDC_NLLP_DAMP_DX));
    user.ChooseIndex(IDC_NLLP_TYPE, 0);  // spring
    EXPECT_FALSE(d.IsDlgButtonChecked(IDC_NLLP_LIN_DX)) << "a new type clears the flags";
    user.Check(IDC_NLLP_LIN_DX, 1);
    EXPECT_TRUE(Enabled(d, IDC_NLLP_STIFF_DX));
    EXPECT_FALSE(Enabled(d, IDC_NLLP_DAMP_DX)) << "a spring has no damping";
    EXPECT_FALSE(Enabled(d, IDC_NLLP_NL_DX)) << "an element link has no nonlinear part";

    user.Check(IDC_NLLP_APP_FORCE, 1);
    user.Check(IDC_NLLP_LIN_DY, 1);
    user.Check(IDC_NLLP_SHEAR_LOC, 1);
    user.Type(IDC_NLLP_DIST_DY, "0.2");
    // Checking the nonlinear Dy box opens its DOF dialog, which the queued script cancels. The Dy
    // property button is still enabled afterwards.
    QueueScript([](CDialog&, CUserDriver& u) { u.Click(IDCANCEL); });
    user.Check(IDC_NLLP_NL_DY, 1);
    EXPECT_TRUE(Enabled(d, IDC_NLLP_PROP_DY));
    // Clearing the linear Dy flag also clears and disables its nonlinear flag and property button.
    // Because Dz is not linear either, the shear-spring location is cleared as well.
    user.Check(IDC_NLLP_LIN_DY, 0);
    EXPECT_FALSE(d.IsDlgButtonChecked(IDC_NLLP_NL_DY)) << "no linear flag, no nonlinear flag";
    EXPECT_FALSE(Enabled(d, IDC_NLLP_NL_DY));
    EXPECT_FALSE(Enabled(d, IDC_NLLP_PROP_DY));
    EXPECT_FALSE(d.IsDlgButtonChecked(IDC_NLLP_SHEAR_LOC)) << "neither Dy nor Dz is linear";

    user.Check(IDC_NLLP_APP_ELEM, 1);
    CString dist;
    d.GetDlgItemText(IDC_NLLP_DIST_DY, dist);
    // Switching to the element application resets the Dy distance text to 0.5, even though 0.2 was
    // typed under the force application.
    EXPECT_EQ(CString("0.5"), dist) << "another application type starts afresh";
    user.Click(IDCANCEL);
  });
}

TEST_F(NLLinkPrtEditorTest, ModifyKeepsTheKeyAndMendsWhatThePartsLeftOpen) {
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  // elemType 3 matches no type entry, and the editor keeps it as long as the user chooses none.
  const UINT key = Add([](T_NLLP_D& r) {
    r.name = "old";
    r.elemType = 3;  // a nonlinear dashpot, which no entry offers
    r.linFlags[0] = '1';
  });
  Add([](T_NLLP_D& r) { r.name = "other"; });
  ASSERT_EQ(IDOK, RunEditor(
                      [](CDialog& d, CUserDriver& user) {
                        // A disabled Apply marks modify mode. The factory test below uses this as
                        // well.
                        EXPECT_FALSE(Enabled(d, IDC_NLLP_APPLY)) << "modify mode";
                        user.Type(IDC_NLLP_NAME, "new");
                        user.Type(IDC_NLLP_WEIGHT, "1000");
                        user.Click(IDOK);
                      },
                      key));
  T_NLLP_D r;
  ASSERT_TRUE(nllp->Get(key, r));
  EXPECT_EQ(CString("new"), r.name) << "the renamed property keeps its key";
  EXPECT_EQ(3, r.elemType) << "kept while no entry is chosen";
  // In N and mm the weight edit is read in N and stored in kN, so 1000 typed is stored as 1.0.
  EXPECT_DOUBLE_EQ(1.0, r.weight) << "1000 N typed beside the label N is 1 kN";
}

// A write the table refuses is told once, in the table's words, the focus on the name;
// nothing is stored and the editor stays open with what was typed: an add under a name
// another property has (OK, or a second Apply), a rename to it, a property another window
// deleted while it was edited.
TEST_F(NLLinkPrtEditorTest, ANameAnotherPropertyHasIsToldAndNothingIsStored) {
  const UINT key = Add([](T_NLLP_D& r) { r.name = "mine"; });
  Add([](T_NLLP_D& r) { r.name = "other"; });
  // The expected text is built from the same message key with the name filled in.
  const std::string inUse = CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "other").c_str();
  struct Case {
    const char* what;
    UINT modifyKey;
    std::function<void(CUserDriver&)> write;
    std::string told;
    // added is what the case itself changes in the table count. The second Apply case adds one
    // record, and the deleted-property case removes one with TR_Del.
    int added;  // records the case adds (or deletes) itself
  } cases[] = {
      {"an add, OK", 0, [](CUserDriver& user) { user.Click(IDOK); }, inUse, 0},
      {"an add, a second Apply", 0,
       [](CUserDriver& user) {
         user.Type(IDC_NLLP_NAME, "third");
         user.Click(IDC_NLLP_APPLY);
         user.Click(IDC_NLLP_APPLY);
       },
       CmdText("IDS_CMD_GRID_NAME_IN_USE_s", "third").c_str(), 1},
      {"a rename", key, [](CUserDriver& user) { user.Click(IDOK); }, inUse, 0},
      {"a property deleted meanwhile", key,
       [this, key](CUserDriver& user) {
         user.Type(IDC_NLLP_NAME, "again");
         ASSERT_TRUE(nllp->TR_Del(key));
         user.Click(IDOK);
       },
       CmdText(CCmdWrite::kNotWritten).c_str(), -1},
  };
  for (const Case& c : cases) {
    const int before = nllp->GetCount();
    std::string typed, focused;
    int told = 0;
    EXPECT_EQ(IDCANCEL, RunEditor(
                            [&](CDialog& d, CUserDriver& user) {
                              user.Type(IDC_NLLP_NAME, "other");
                              user.Check(IDC_NLLP_LIN_DX, 1);
                              AfxClearMessageLog();
                              c.write(user);
                              // The count and the name text are read while the editor is still
                              // open after the refused write, before Cancel.
                              told = AfxGetMessageCount();
                              CString name;
                              d.GetDlgItemText(IDC_NLLP_NAME, name);
                              typed = name.c_str();
                              user.Click(IDCANCEL);
                            },
                            c.modifyKey))
        << c.what;
    EXPECT_EQ(told, 1) << c.what;
    EXPECT_EQ(LastMessage(), c.told) << c.what;
    EXPECT_NE(typed, "") << c.what << ": the typed name stays";
    EXPECT_EQ(nllp->GetCount(), before + c.added) << c.what;
  }
  EXPECT_NE(nllp->GetKey("other"), 0u) << "the other property is as it was";
}

TEST_F(NLLinkPrtEditorTest, NumbersLeftAloneKeepEveryBitAndTheMassShowsOnceItIsUsed) {
  doc->GetUnitCtrl()->SetUnitSystem("N", "mm");
  // The stored values are fractions with no short decimal form, in N and mm units. The weight 2/7
  // kN would show as 285.714… N, so storing it exactly means untouched edits are not read back
  // from their text.
  const UINT key = Add([](T_NLLP_D& r) {
    r.name = "bits";
    r.appType = 0;
    r.elemType = 2;  // spring and linear dashpot: stiffness and damping both in use
    r.linFlags[1] = '1';
    r.stiff[1] = 1.0 / 3.0;
    r.damp[1] = 0.1 + 0.2;
    r.weight = 2.0 / 7.0;
    r.mass = 1.0 / 9.0;
    r.useMass = 0;
    r.shearLoc = 1;
    r.dyDist = 1.0 / 3.0;
  });
  ASSERT_EQ(IDOK, RunEditor(
                      [](CDialog& d, CUserDriver& user) {
                        CString mass;
                        d.GetDlgItemText(IDC_NLLP_MASS, mass);
                        // With useMass 0, the mass edit is empty and disabled. Checking the box
                        // fills it with the stored value, shown here to 15 significant digits.
                        EXPECT_EQ(CString(""), mass) << "a mass not in use is not shown";
                        EXPECT_FALSE(Enabled(d, IDC_NLLP_MASS));
                        user.Check(IDC_NLLP_USE_MASS, 1);
                        d.GetDlgItemText(IDC_NLLP_MASS, mass);
                        EXPECT_EQ(CString("0.111111111111111"), mass) << "the stored mass";
                        user.Click(IDOK);
                      },
                      key));
  T_NLLP_D r;
  ASSERT_TRUE(nllp->Get(key, r));
  EXPECT_EQ(1.0 / 3.0, r.stiff[1]);
  EXPECT_EQ(0.1 + 0.2, r.damp[1]);
  EXPECT_EQ(2.0 / 7.0, r.weight);
  // OK stores useMass as 1 because the box was checked. The mass keeps its exact stored bits, not
  // the value of the 15 digits shown.
  EXPECT_EQ(1, r.useMass);
  EXPECT_EQ(1.0 / 9.0, r.mass);
  EXPECT_EQ(1.0 / 3.0, r.dyDist);
}

// The application and the property type shown chosen again change nothing: OK stores the
// record as it was (the stiffness and damping kept); another type starts its DOFs afresh.
TEST_F(NLLinkPrtEditorTest, TheTypesShownChosenAgainKeepTheRecord) {
  const UINT key = Add([](T_NLLP_D& r) {
    r.name = "spring";
    r.appType = 0;
    r.elemType = 2;
    r.linFlags[1] = '1';
    r.stiff[1] = 1200.0;
    r.damp[1] = 3.5;
  });
  T_NLLP_D before;
  ASSERT_TRUE(nllp->Get(key, before));
  ASSERT_EQ(IDOK, RunEditor(
                      [](CDialog&, CUserDriver& user) {
                        // Clicking the application already stored and choosing index 2 (the stored
                        // elemType) leaves the DOFs and their values as they were.
                        user.Click(IDC_NLLP_APP_ELEM);
                        user.ChooseIndex(IDC_NLLP_TYPE, 2);
                        user.Click(IDOK);
                      },
                      key));
  T_NLLP_D r;
  ASSERT_TRUE(nllp->Get(key, r));
  EXPECT_EQ(before.stiff[1], r.stiff[1]);
  EXPECT_EQ(before.damp[1], r.damp[1]);
  EXPECT_EQ(before.linFlags[1], r.linFlags[1]);
  ASSERT_EQ(IDOK, RunEditor(
                      [](CDialog&, CUserDriver& user) {
                        // Choosing index 0 is a different type: the Dy flag and values start
                        // afresh, and only the newly checked Dx flag is set.
                        user.ChooseIndex(IDC_NLLP_TYPE, 0);
                        user.Check(IDC_NLLP_LIN_DX, 1);
                        user.Click(IDOK);
                      },
                      key));
  ASSERT_TRUE(nllp->Get(key, r));
  EXPECT_EQ(0, r.elemType);
  EXPECT_EQ(0.0, r.stiff[1]) << "another type starts afresh";
}

TEST_F(NLLinkPrtEditorTest, StiffnessDampingAndDistancesAreStoredAsTheirEditsHoldThemAlsoWhenDisabled) {
  // Typed, then disabled by a flag or a type: what the edit holds is stored.
  struct Case {
    const char* what;
    std::function<void(CDialog&, CUserDriver&)> act;
    // A pointer to a single member, or nullptr, in which case index and damp pick an entry of
    // stiff or damp.
    double T_NLLP_D::*field;  // a single field, or nullptr with index into stiff/damp
    int index;
    bool damp;
    double stored;
  } cases[] = {
      {"Dx stiffness, Dx then switched off",
       [](CDialog&, CUserDriver& u) {
         u.Check(IDC_NLLP_LIN_DX, 1);
         u.Type(IDC_NLLP_STIFF_DX, "5");
         u.Check(IDC_NLLP_LIN_DX, 0);
         u.Check(IDC_NLLP_LIN_RZ, 1);
       },
       nullptr, 0, false, 5.0},
      {"Dy distance, the shear-spring location then cleared",
       [](CDialog&, CUserDriver& u) {
         u.Check(IDC_NLLP_LIN_DY, 1);
         u.Check(IDC_NLLP_SHEAR_LOC, 1);
         u.Type(IDC_NLLP_DIST_DY, "0.25");
         u.Check(IDC_NLLP_SHEAR_LOC, 0);
       },
       &T_NLLP_D::dyDist, 0, false, 0.25},
      {"Rx damping, a spring then chosen",
       [](CDialog&, CUserDriver& u) {
         u.ChooseIndex(IDC_NLLP_TYPE, 2);
         u.Check(IDC_NLLP_LIN_RX, 1);
         u.Type(IDC_NLLP_DAMP_RX, "3.5");
         u.ChooseIndex(IDC_NLLP_TYPE, 0);  // damping texts stay; the spring disables them
         u.Check(IDC_NLLP_LIN_RX, 1);
       },
       nullptr, 3, true, 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AfxClearMessageLog();
    // Names are d0, d1 and d2, taken from the case's position in the array, so each case adds its
    // own record.
    const std::string name = std::string("d") + std::to_string(&c - cases);
    ASSERT_EQ(IDOK, RunEditor([&](CDialog& d, CUserDriver& user) {
                user.Type(IDC_NLLP_NAME, name.c_str());
                c.act(d, user);
                user.Click(IDOK);
              }));
    T_NLLP_D r;
    ASSERT_TRUE(nllp->Get(nllp->GetKey(name.c_str()), r));
    // Picks the stored value the case names: the member when one is given, otherwise damp[index]
    // or stiff[index].
    const double got = c.field ? r.*c.field : c.damp ? r.damp[c.index] : r.stiff[c.index];
    EXPECT_EQ(c.stored, got);
  }
}

TEST_F(NLLinkPrtEditorTest, ApplyAddsAndASecondApplyOfTheSameNameIsRefused) {
  // The first Apply adds "s" and keeps the editor open. The second Apply tries to add the same
  // name again and is refused with a message. Cancel then returns IDCANCEL, but the first add
  // stays.
  EXPECT_EQ(IDCANCEL, RunEditor([](CDialog&, CUserDriver& user) {
              user.Type(IDC_NLLP_NAME, "s");
              user.Check(IDC_NLLP_LIN_DX, 1);
              user.Click(IDC_NLLP_APPLY);
              user.Click(IDC_NLLP_APPLY);
              user.Click(IDCANCEL);
            }));
  // Only the first Apply's record is stored, on a table the fixture leaves empty.
  EXPECT_EQ(1, nllp->GetCount());
  EXPECT_EQ(1, AfxGetMessageCount()) << "the second Apply is told";
}

// ---- the list ---------------------------------------------------------------------------------

class NLLinkPrtListTest : public NLLinkPrtEditorTest {
 protected:
  // The list dialog reads the fixture's table. Its actions run while it is open modally.
  INT_PTR RunList(const Actions& actions) {
    CNLLinkPrtListDlg dlg;
    return RunModal(dlg, actions);
  }
  // The control with id IDC_NLLP_LIST is taken to be a list control.
  static CListCtrl& List(CDialog& d) { return *static_cast<CListCtrl*>(d.GetDlgItem(IDC_NLLP_LIST)); }
  static std::vector<std::string> Names(CDialog& d) {
    std::vector<std::string> names;
    for (int i = 0; i < List(d).GetItemCount(); ++i) names.push_back(List(d).GetItemText(i, 0).c_str());
    return names;
  }
  // The first selected row, or -1 when no row is selected.
  static int Selected(CDialog& d) { return List(d).GetNextItem(-1, LVNI_SELECTED); }
};

TEST_F(NLLinkPrtListTest, DeletingSelectsTheRowAtTheSameIndexOrTheNewLast) {
  for (const char* n : {"a", "b", "c"}) Add([n](T_NLLP_D& r) { r.name = n; });
  RunList([](CDialog& d, CUserDriver& user) {
    // Delete and Edit with no row selected each show one message, so the count is 2 after both.
    user.Click(IDC_NLLP_LIST_DELETE);
    EXPECT_EQ("IDS_CMD_NLNK_Error_No_Select_Property", LastMessage());
    user.Click(IDC_NLLP_LIST_EDIT);
    EXPECT_EQ(2, AfxGetMessageCount()) << "Edit without a row tells it too";
    EXPECT_TRUE(user.SelectRows(IDC_NLLP_LIST, {2}));
    // Deleting the last of three rows selects index 1, the new last row. When rows remain after
    // the deleted index, the row at the same index is selected.
    user.Click(IDC_NLLP_LIST_DELETE);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Names(d));
    EXPECT_EQ(1, Selected(d)) << "the new last row";
    user.Click(IDC_NLLP_LIST_DELETE);
    // The last two deletes empty the list, after which no row is selected and the table is empty
    // too.
    user.Click(IDC_NLLP_LIST_DELETE);
    EXPECT_TRUE(Names(d).empty());
    EXPECT_EQ(-1, Selected(d));
    user.Click(IDC_NLLP_LIST_CLOSE);
  });
  EXPECT_EQ(0, nllp->GetCount());
}

TEST_F(NLLinkPrtListTest, ARenameRefillsInTableOrderAndTheUndoOfAnAddRemovesItsRow) {
  for (const char* n : {"a", "b"}) Add([n](T_NLLP_D& r) { r.name = n; });
  RunList([&](CDialog& d, CUserDriver& user) {
    // Edit opens the editor modally, so its script must be queued before the click. Renaming "a"
    // to "z" keeps it at index 0, because the list follows table order, not name order.
    QueueScript([](CDialog&, CUserDriver& u) {
      u.Type(IDC_NLLP_NAME, "z");
      u.Check(IDC_NLLP_LIN_DX, 1);
      u.Click(IDOK);
    });
    EXPECT_TRUE(user.SelectRows(IDC_NLLP_LIST, {0}));
    user.Click(IDC_NLLP_LIST_EDIT);
    EXPECT_EQ((std::vector<std::string>{"z", "b"}), Names(d));
    EXPECT_EQ(0, Selected(d)) << "the edited row is selected again";
    QueueScript([](CDialog&, CUserDriver& u) {
      u.Type(IDC_NLLP_NAME, "c");
      u.Check(IDC_NLLP_LIN_DX, 1);
      u.Click(IDOK);
    });
    user.Click(IDC_NLLP_LIST_ADD);
    EXPECT_EQ((std::vector<std::string>{"z", "b", "c"}), Names(d));
    // The undo goes through the document, not the list. The list still drops the added row, so it
    // follows changes to the table.
    doc->Undo();
    EXPECT_EQ((std::vector<std::string>{"z", "b"}), Names(d)) << "an undo made elsewhere";
    user.Click(IDC_NLLP_LIST_CLOSE);
  });
}

TEST_F(NLLinkPrtListTest, TypeTextsAndATypeOutsideTheTables) {
  // elemType 4 must give its own type text in column 2. forceType 9 lies outside the force type
  // texts, so column 2 stays empty while column 1 still shows the force application.
  Add([](T_NLLP_D& r) {
    r.name = "d2";
    r.elemType = 4;
  });
  Add([](T_NLLP_D& r) {
    r.name = "odd";
    r.appType = 1;
    r.forceType = 9;
  });
  RunList([](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(CString("IDS_CMD_NLNK_Spring_Nonlinear_Dashpot2"), List(d).GetItemText(0, 2));
    EXPECT_EQ(CString("IDS_CMD_NLNK_Force"), List(d).GetItemText(1, 1));
    EXPECT_EQ(CString(""), List(d).GetItemText(1, 2)) << "nothing read past the table";
    user.Click(IDC_NLLP_LIST_CLOSE);
  });
}

TEST_F(NLLinkPrtListTest, TheFactoryOpensTheEditorOnAKeyOrForAnAddition) {
  const UINT key = Add([](T_NLLP_D& r) { r.name = "p"; });
  int modify = -1;
  // Each script ends the editor itself and records whether Apply was disabled: 1 for modify mode,
  // 0 for add mode.
  AfxQueueDialogScript([&](CDialog& d) {
    modify = Enabled(d, IDC_NLLP_APPLY) ? 0 : 1;
    d.EndDialog(IDCANCEL);
  });
  // The editor is opened through the dialog factory by class name, with the key passed as a
  // pointer-sized value.
  ICmdDialog::DoModal("CNLLinkPrtItemDlg", (void*)(uintptr_t)key);
  EXPECT_EQ(1, modify);
  AfxQueueDialogScript([&](CDialog& d) {
    modify = Enabled(d, IDC_NLLP_APPLY) ? 0 : 1;
    d.EndDialog(IDCANCEL);
  });
  // key + 1 is not in the table, which holds only "p", so the factory falls back to add mode.
  ICmdDialog::DoModal("CNLLinkPrtItemDlg", (void*)(uintptr_t)(key + 1));
  EXPECT_EQ(0, modify) << "no such key: add mode";
}

}  // namespace
