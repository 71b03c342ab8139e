// The model control dialog with its design-code set and wall-opening dialogs, through their
// templates and real transactions: what the lists offer, the rules between the controls,
// the refusals on OK, and what OK and Cancel write.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "afx/AfxScript.h"
#include "afx/CComboBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassPzef.h"
#include "frame/ICmdDialog.h"
#include "levels/CCmdUsedCodeDlg.h"
#include "levels/CCmdUsedCodeGrid.h"
#include "levels/CModelCtrlDataWBeamDlg.h"
#include "levels/CModelCtrlDlg.h"
#include "res/resource.h"
#include "ui/INumberFieldSet.h"
#include "tests/levels/LevelsFixture.h"
#include "tests/common/FieldRefusal.h"

namespace {

using Script = std::function<void(CDialog&, CUserDriver&)>;

// Fixture helpers share one pattern: a script is queued first, then a modal dialog opens and runs
// it. Store seeds the model control record. Run opens CModelCtrlDlg on it. Next queues a script
// for a sub-dialog that a click inside the running script will open. The remaining helpers read
// controls by ID for the expectations.
class ModelCtrlDlgTest : public LevelsTest {
 protected:
  // Stores a model control record made from the defaults by f.
  void Store(const std::function<void(T_MCTL_D&)>& f) {
    T_MCTL_D c;
    f(c);
    // An ASSERT inside a void helper returns only from Store, so a failed add leaves the test
    // running on whatever record was there.
    ASSERT_TRUE(mctl->TR_Add(c));
    // Zeroed after the add, so later expectations on counter.transactions count only what the
    // dialog run afterwards writes.
    counter.transactions = 0;
  }
  INT_PTR Run(const Script& actions) {
    // The script is captured by value, so it outlives the caller's argument. It must be queued
    // before DoModal, because the dialog that opens next takes it.
    AfxQueueDialogScript([actions](CDialog& d) {
      CUserDriver user(&d);
      actions(d, user);
    });
    // A fresh dialog on each run, so every Run reads the stored record anew; the return is the
    // button that closed it.
    CModelCtrlDlg dlg;
    return dlg.DoModal();
  }
  // Queues the actions for the next dialog that opens (a sub-dialog).
  static void Next(const Script& actions) {
    // Opens nothing itself: call it before the click that opens the sub-dialog, or that dialog
    // finds no script.
    AfxQueueDialogScript([actions](CDialog& d) {
      CUserDriver user(&d);
      actions(d, user);
    });
  }
  // Yields nullptr for a control that is not a combo box; the callers dereference it, so pass
  // combo IDs only.
  static CComboBox* Combo(CDialog& d, int id) { return dynamic_cast<CComboBox*>(d.GetDlgItem(id)); }
  // The item data of every entry, and of the selected one (-1: none).
  static std::vector<int> Codes(CDialog& d, int id) {
    std::vector<int> v;
    CComboBox* c = Combo(d, id);
    for (int i = 0; i < c->GetCount(); ++i) v.push_back((int)c->GetItemData(i));
    return v;
  }
  static int Selected(CDialog& d, int id) {
    CComboBox* c = Combo(d, id);
    // Reads the item data of the current selection, so 1 means the entry whose code is 1, not the
    // second row.
    return c->GetCurSel() < 0 ? -1 : (int)c->GetItemData(c->GetCurSel());
  }
  static std::string TextOf(CDialog& d, int id) {
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
  static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) != 0; }
  std::string Item(const char* key) { return Text(key); }
  // EXPECT rather than ASSERT: a missing record is reported, and the test goes on with whatever c
  // holds.
  T_MCTL_D Stored() {
    T_MCTL_D c;
    EXPECT_TRUE(mctl->Get(c));
    return c;
  }
};

// The concrete structure list in order; 7 is absent, which the test on an unoffered structure
// relies on.
const std::vector<int> kConcrete = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};

TEST_F(ModelCtrlDlgTest, TheStructureListFollowsTheCodeSetAndTheMaterial) {
  // The 2010 codes with material 1: the hybrid systems, the stored one selected.
  Store([](T_MCTL_D& c) {
    c.codeSet = 1;
    c.matlType = 1;
    c.structType = 103;
  });
  // Codes 101 to 104 are offered for code set 1 with material 1, and the stored 103 is
  // preselected.
  INT_PTR r = Run([this](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(Item("IDS_CMD_DESIGN_CODE_NAME_NEW"), TextOf(d, IDC_MC_CODE_NAME));
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3}), Codes(d, IDC_MC_MATL));
    EXPECT_EQ(1, Selected(d, IDC_MC_MATL));
    EXPECT_EQ(std::vector<int>({101, 102, 103, 104}), Codes(d, IDC_MC_STRUCT));
    EXPECT_EQ(103, Selected(d, IDC_MC_STRUCT));
    // Another material rebuilds the list and selects its second entry.
    EXPECT_TRUE(user.Choose(IDC_MC_MATL, Item("IDS_CMD_MC_Struct_ferroconcrete").c_str()));
    // kConcrete[1] is 1, so Selected returning 1 is the list's second entry.
    EXPECT_EQ(kConcrete, Codes(d, IDC_MC_STRUCT));
    EXPECT_EQ(1, Selected(d, IDC_MC_STRUCT));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  // Cancel returns IDCANCEL, and the record keeps codeSet 1 for the next Store to replace.
  EXPECT_EQ(IDCANCEL, r);

  // The older codes offer the concrete systems whatever the material; switching to the 2010
  // codes with material 2 gives the steel systems, 202 selected.
  Store([](T_MCTL_D& c) {
    c.codeSet = 0;
    c.matlType = 2;
    c.structType = 4;
  });
  // Code set 0 ignores material 2: the concrete list is shown with the stored 4 selected.
  r = Run([this](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(Item("IDS_CMD_DESIGN_CODE_NAME_OLD"), TextOf(d, IDC_MC_CODE_NAME));
    EXPECT_EQ(kConcrete, Codes(d, IDC_MC_STRUCT));
    EXPECT_EQ(4, Selected(d, IDC_MC_STRUCT));
    // Queued before the code button is clicked: the sub-dialog picks the 2010 radio and confirms.
    Next([](CDialog&, CUserDriver& u) {
      EXPECT_TRUE(u.Click(IDC_UC_2010));
      EXPECT_TRUE(u.Click(IDOK));
    });
    EXPECT_TRUE(user.Click(IDC_MC_CODE_BTN));
    EXPECT_EQ(Item("IDS_CMD_DESIGN_CODE_NAME_NEW"), TextOf(d, IDC_MC_CODE_NAME));
    // Code set 1 with material 2 offers 201 to 205; the second entry, 202, is selected as after a
    // material change.
    EXPECT_EQ(std::vector<int>({201, 202, 203, 204, 205}), Codes(d, IDC_MC_STRUCT));
    EXPECT_EQ(202, Selected(d, IDC_MC_STRUCT));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(1, Stored().codeSet);
  EXPECT_EQ(202, Stored().structType);
  // Code set and structure reach the record in the single transaction OK makes.
  EXPECT_EQ(1, counter.transactions);
}

TEST_F(ModelCtrlDlgTest, ConfirmingTheCodeSetOrMaterialUnchangedKeepsTheStructure) {
  Store([](T_MCTL_D& c) {
    c.codeSet = 1;
    c.matlType = 0;
    c.structType = 9;
  });
  INT_PTR r = Run([this](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(9, Selected(d, IDC_MC_STRUCT));
    // Confirms the code-set dialog without touching its radios.
    Next([](CDialog&, CUserDriver& u) { EXPECT_TRUE(u.Click(IDOK)); });
    EXPECT_TRUE(user.Click(IDC_MC_CODE_BTN));
    EXPECT_EQ(kConcrete, Codes(d, IDC_MC_STRUCT));
    EXPECT_EQ(9, Selected(d, IDC_MC_STRUCT)) << "the code set shown confirmed: nothing changed";
    EXPECT_TRUE(user.Choose(IDC_MC_MATL, Item("IDS_CMD_MC_Struct_ferroconcrete").c_str()));
    // Choosing the material already shown does not rebuild the list, so 9 stays selected instead
    // of the second entry.
    EXPECT_EQ(9, Selected(d, IDC_MC_STRUCT)) << "the material shown chosen again";
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(9, Stored().structType);
  // The result is not checked; only the controls after the cancelled sub-dialog matter here.
  Run([this](CDialog& d, CUserDriver& user) {
    // Cancelled, the code-set dialog changes nothing.
    EXPECT_TRUE(user.Choose(IDC_MC_STRUCT, Item("IDS_CMD_MC_Struct_Tube").c_str()));
    // The sub-dialog switches to the old radio and then cancels, so neither the name nor the list
    // may change.
    Next([](CDialog&, CUserDriver& u) {
      EXPECT_TRUE(u.Click(IDC_UC_OLD));
      EXPECT_TRUE(u.Click(IDCANCEL));
    });
    EXPECT_TRUE(user.Click(IDC_MC_CODE_BTN));
    // Tube is code 3 in the concrete list, and it is still selected.
    EXPECT_EQ(3, Selected(d, IDC_MC_STRUCT));
    EXPECT_EQ(Item("IDS_CMD_DESIGN_CODE_NAME_NEW"), TextOf(d, IDC_MC_CODE_NAME));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
}

TEST_F(ModelCtrlDlgTest, MaterialSetsTheBaseSupportAndTheSupportKindNeedsTheAutomaticConstraint) {
  Store([](T_MCTL_D& c) {
    c.codeSet = 0;
    c.autoBaseSupport = 0;
    c.baseFixed = 1;
  });
  INT_PTR r = Run([this](CDialog& d, CUserDriver& user) {
    // Both support radios are disabled while the automatic base constraint (autoBaseSupport 0) is
    // off.
    EXPECT_FALSE(Enabled(d, IDC_MC_FIXED));
    EXPECT_FALSE(Enabled(d, IDC_MC_PINNED));
    EXPECT_TRUE(user.Choose(IDC_MC_MATL, Item("IDS_CMD_MC_Struct_None_patienceWall_Strong").c_str()));
    EXPECT_TRUE(Checked(d, IDC_MC_PINNED));
    EXPECT_FALSE(Checked(d, IDC_MC_FIXED));
    EXPECT_FALSE(Enabled(d, IDC_MC_PINNED)) << "still off without the automatic constraint";
    EXPECT_EQ(kConcrete, Codes(d, IDC_MC_STRUCT)) << "the older codes keep their list";
    // Each material choice resets the support radios, here to fixed, even while they are disabled.
    EXPECT_TRUE(user.Choose(IDC_MC_MATL, Item("IDS_CMD_MC_Struct_steel_construction").c_str()));
    EXPECT_TRUE(Checked(d, IDC_MC_FIXED));
    EXPECT_FALSE(Checked(d, IDC_MC_PINNED));
    EXPECT_TRUE(user.Check(IDC_MC_AUTO_BASE, 1));
    EXPECT_TRUE(Enabled(d, IDC_MC_FIXED));
    EXPECT_TRUE(Enabled(d, IDC_MC_PINNED));
    // Picking pinned after the constraint is on makes baseFixed 0 on OK.
    EXPECT_TRUE(user.Check(IDC_MC_PINNED, 1));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  T_MCTL_D c = Stored();
  // The last material chosen is what is stored, as matlType 1.
  EXPECT_EQ(1, c.matlType);
  EXPECT_EQ(1, c.autoBaseSupport);
  EXPECT_EQ(0, c.baseFixed);
}

TEST_F(ModelCtrlDlgTest, FrameAndFlatSlabSystemsForceHeightClassA) {
  Store([](T_MCTL_D& c) {
    c.codeSet = 0;
    c.structType = 9;
    c.heightClass = 1;
  });
  INT_PTR r = Run([this](CDialog& d, CUserDriver& user) {
    // heightClass 1 shows as class B checked and enabled.
    EXPECT_TRUE(Checked(d, IDC_MC_CLASS_B));
    EXPECT_TRUE(Enabled(d, IDC_MC_CLASS_B));
    // This structure forces class A: B is unchecked and disabled.
    EXPECT_TRUE(user.Choose(IDC_MC_STRUCT, Item("IDS_CMD_MC_Struct_Plate_Pillar_All_Section").c_str()));
    EXPECT_TRUE(Checked(d, IDC_MC_CLASS_A));
    EXPECT_FALSE(Checked(d, IDC_MC_CLASS_B));
    EXPECT_FALSE(Enabled(d, IDC_MC_CLASS_B));
    // Leaving that structure re-enables B but does not restore it; A stays checked.
    EXPECT_TRUE(user.Choose(IDC_MC_STRUCT, Item("IDS_CMD_MC_Struct_Diff_Pillar_Frame").c_str()));
    EXPECT_TRUE(Enabled(d, IDC_MC_CLASS_B));
    EXPECT_TRUE(Checked(d, IDC_MC_CLASS_A)) << "the choice stays";
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  // A forced class A is written as heightClass 0.
  EXPECT_EQ(0, Stored().heightClass);
  EXPECT_EQ(9, Stored().structType);
}

TEST_F(ModelCtrlDlgTest, BeamFactorsAndMeshSizesAreCheckedOnOkBkFirst) {
  const char* const kBk = "IDS_WG_CMD_MC_ERROR_Input_Value_is_Invalid";
  const char* const kCoupling = "IDS_WG_CMD_MC_ERROR_LintelBeam_Value_is_Invalid";
  Store([](T_MCTL_D&) {});
  Run([](CDialog& d, CUserDriver& user) {
    // The edge-beam field follows Bk while typing, without OK: 1.5 shows 1.25 there.
    EXPECT_TRUE(user.Type(IDC_MC_BK, "1.5"));
    EXPECT_EQ("1.25", TextOf(d, IDC_MC_EDGE_BEAM));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  // The rows trace the bounds. Bk is taken from 1 to 2 inclusive. Coupling is taken from 0.3 to 1
  // inclusive. Non-numbers, empty text and a comma decimal are refused. With both out of range
  // only Bk is reported. Slab mesh is refused when negative or beyond double range (1e400), and 0
  // is accepted.
  struct Case {
    const char* bk;
    const char* coupling;
    const char* slabMesh;  // nullptr: left alone
    int refusedAt;         // 0: accepted; else the field refused
    const char* key;       // the dialog's message; NULL: the field's one message
  } cases[] = {
      {"1", "0.3", nullptr, 0, nullptr},
      {"2", "1", nullptr, 0, nullptr},
      {"0.999", "0.7", nullptr, IDC_MC_BK, kBk},
      {"2.001", "0.7", nullptr, IDC_MC_BK, kBk},
      {"2.5", "0.7", nullptr, IDC_MC_BK, kBk},
      {"x", "0.7", nullptr, IDC_MC_BK, kBk},
      {"", "0.7", nullptr, IDC_MC_BK, kBk},
      {"1.2", "0.299", nullptr, IDC_MC_COUPLING, kCoupling},
      {"1.2", "1.001", nullptr, IDC_MC_COUPLING, kCoupling},
      {"1.2", "0,5", nullptr, IDC_MC_COUPLING, kCoupling},
      {"3", "5", nullptr, IDC_MC_BK, kBk},  // Bk first
      {"1.2", "0.7", "-5", IDC_MC_SLAB_MESH, nullptr},
      {"1.2", "0.7", "1e400", IDC_MC_SLAB_MESH, nullptr},
      {"1.2", "0.7", "0", 0, nullptr},
  };
  // Each case stores midBeamFactor 1.1 afresh, so an unchanged 1.1 afterwards shows that nothing
  // was written.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bk) + " " + c.coupling + " " + (c.slabMesh ? c.slabMesh : "-"));
    Store([](T_MCTL_D& m) { m.midBeamFactor = 1.1; });
    // Cleared per case, so the count below covers this run only.
    AfxClearMessageLog();
    std::string refusal;
    INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
      // Computed inside the script because EditRefusal needs the live dialog. A key selects the
      // dialog's own message; otherwise the field's message is used.
      refusal = c.key ? Text(c.key) : EditRefusal(&d, c.refusedAt);
      EXPECT_TRUE(user.Type(IDC_MC_BK, c.bk));
      EXPECT_TRUE(user.Type(IDC_MC_COUPLING, c.coupling));
      if (c.slabMesh) {
        EXPECT_TRUE(user.Type(IDC_MC_SLAB_MESH, c.slabMesh));
      }
      EXPECT_TRUE(user.Click(IDOK));
      // Accepted: OK already closed the dialog, so the script must not touch it further.
      if (!c.refusedAt) return;
      // A refusal keeps the dialog open and puts focus on the field refused.
      EXPECT_EQ(d.GetDlgItem(c.refusedAt), CWnd::GetFocus());
      EXPECT_TRUE(user.Click(IDCANCEL));
    });
    if (c.refusedAt) {
      EXPECT_EQ(IDCANCEL, r);
      // Exactly one message per refusal, and no transaction.
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_FALSE(refusal.empty());
      EXPECT_EQ(refusal, LastMessage());
      EXPECT_EQ(0, counter.transactions);
      EXPECT_EQ(1.1, Stored().midBeamFactor);
    } else {
      EXPECT_EQ(IDOK, r);
      EXPECT_EQ(0, AfxGetMessageCount());
      // stod of the typed text equals the stored double, so "1" must store 1.0 exactly.
      EXPECT_EQ(std::stod(c.bk), Stored().midBeamFactor);
      EXPECT_EQ(std::stod(c.coupling), Stored().couplingBeamFactor);
      if (c.slabMesh) {
        EXPECT_EQ(std::stod(c.slabMesh), Stored().detail.slabMesh);
      }
    }
  }
}

TEST_F(ModelCtrlDlgTest, AStructureTheListDoesNotOfferIsToldOnOk) {
  // Code 7 is offered only by the data page: the older list shows nothing selected.
  Store([](T_MCTL_D& c) {
    c.codeSet = 0;
    c.structType = 7;
  });
  INT_PTR r = Run([this](CDialog& d, CUserDriver& user) {
    // 7 is not in kConcrete, so nothing is selected; the record itself still holds 7.
    EXPECT_EQ(-1, Selected(d, IDC_MC_STRUCT));
    // OK without a selection is refused, and the dialog stays open for the choice below.
    EXPECT_TRUE(user.Click(IDOK));
    EXPECT_EQ(Text("IDS_CMD_MC_ERROR_No_Structure_Selected"), LastMessage());
    EXPECT_EQ(d.GetDlgItem(IDC_MC_STRUCT), CWnd::GetFocus());
    EXPECT_TRUE(user.Choose(IDC_MC_STRUCT, Item("IDS_CMD_MC_Struct_Tube").c_str()));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  // Tube maps to 3.
  EXPECT_EQ(3, Stored().structType);
}

TEST_F(ModelCtrlDlgTest, OkWritesTheWholeRecordOnceAndCancelWritesNothingAfterConfirmedSubDialogs) {
  Store([](T_MCTL_D& c) {
    c.codeSet = 0;
    // gravityRepLlFactor is not on this dialog, so OK must carry it over as it was.
    c.loadMass.gravityRepLlFactor = 0.25;  // a field this dialog does not show
    // Many digits, so a write-back through the field's text would show as a changed value.
    c.detail.slabMesh = 1.23456789012345;
  });
  // Cancel after the wall openings and the code set were confirmed.
  INT_PTR r = Run([](CDialog&, CUserDriver& user) {
    Next([](CDialog&, CUserDriver& u) {
      // OK in the wall-opening dialog changes only the dialog's copy, not the stored record.
      EXPECT_TRUE(u.Type(IDC_WO_IGNORE_B, "0.9"));
      EXPECT_TRUE(u.Click(IDC_WO_OK));
    });
    EXPECT_TRUE(user.Click(IDC_MC_WALL_OPENING_BTN));
    Next([](CDialog&, CUserDriver& u) {
      EXPECT_TRUE(u.Click(IDC_UC_2010));
      EXPECT_TRUE(u.Click(IDOK));
    });
    EXPECT_TRUE(user.Click(IDC_MC_CODE_BTN));
    // Cancel discards both confirmed sub-dialogs.
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  EXPECT_EQ(IDCANCEL, r);
  EXPECT_EQ(0, counter.transactions);
  // Still the stored 0.2, not the 0.9 typed into the sub-dialog.
  EXPECT_EQ(0.2, Stored().wallOpening.ignoreOpenWidth);
  EXPECT_EQ(0, Stored().codeSet);

  // OK: the wall openings, the meshes and the checks in one transaction; the fields it does
  // not show, and the mesh it did not touch, as they were.
  r = Run([](CDialog&, CUserDriver& user) {
    Next([](CDialog&, CUserDriver& u) {
      EXPECT_TRUE(u.Type(IDC_WO_NOEDGE_H, "0.8"));
      EXPECT_TRUE(u.Click(IDC_WO_OK));
    });
    EXPECT_TRUE(user.Click(IDC_MC_WALL_OPENING_BTN));
    EXPECT_TRUE(user.Type(IDC_MC_STAIR_MESH, "0.75"));
    EXPECT_TRUE(user.Check(IDC_MC_COUPLE_DOF, 1));
    EXPECT_TRUE(user.Check(IDC_MC_RIGID_ZONE, 1));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  // Sub-dialog edits, mesh, and checks go out in one transaction.
  EXPECT_EQ(1, counter.transactions);
  T_MCTL_D c = Stored();
  EXPECT_EQ(0.8, c.wallOpening.noEdgeOpenHeight);
  EXPECT_EQ(0.75, c.detail.stairMesh);
  // The untouched slab mesh keeps every digit, so untouched fields are not rewritten from their
  // text.
  EXPECT_EQ(1.23456789012345, c.detail.slabMesh);
  EXPECT_EQ(1, c.detail.coupleInternalDof);
  EXPECT_EQ(1, c.beamColumnRigidZone);
  EXPECT_EQ(0.25, c.loadMass.gravityRepLlFactor);
  // Undo takes the whole change back.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(0.5, Stored().wallOpening.noEdgeOpenHeight);
}

TEST_F(ModelCtrlDlgTest, AModelWithoutTheRecordOpensOnTheDefaultsAndOkCreatesIt) {
  T_MCTL_D none;
  // The fixture stores no record here.
  ASSERT_FALSE(mctl->Get(none));
  T_MCTL_D defaults;
  // Initialize, not the constructor, gives the values the dialog shows for a missing record.
  defaults.Initialize();
  INT_PTR r = Run([&](CDialog& d, CUserDriver& user) {
    EXPECT_EQ(defaults.matlType, Selected(d, IDC_MC_MATL));
    EXPECT_EQ("1", TextOf(d, IDC_MC_BK));
    EXPECT_EQ("0.7", TextOf(d, IDC_MC_COUPLING));
    EXPECT_EQ("m", TextOf(d, IDC_MC_SLAB_MESH_UNIT));
    // The rigid-zone details need their check.
    EXPECT_FALSE(Checked(d, IDC_MC_RIGID_ZONE));
    // The rigid-zone button stays disabled until its check is set.
    EXPECT_FALSE(Enabled(d, IDC_MC_RIGID_ZONE_BTN));
    EXPECT_TRUE(user.Check(IDC_MC_RIGID_ZONE, 1));
    EXPECT_TRUE(Enabled(d, IDC_MC_RIGID_ZONE_BTN));
    // Its dialog keeps its own record: Cancel there leaves it absent.
    Next([](CDialog&, CUserDriver& u) { EXPECT_TRUE(u.Click(IDCANCEL)); });
    EXPECT_TRUE(user.Click(IDC_MC_RIGID_ZONE_BTN));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(IDOK, r);
  T_MCTL_D c = Stored();
  EXPECT_EQ(1, c.beamColumnRigidZone);
  EXPECT_EQ(defaults.structType, c.structType);
  // Read from its own table: the main OK creates the model control record but no rigid-zone
  // record.
  CClassPzef* pzef = db->Table<CClassPzef>();
  T_PZEF_D p;
  EXPECT_FALSE(pzef->Get(p));
}

TEST_F(ModelCtrlDlgTest, TheFactoryOpensItPlaced) {
  Store([](T_MCTL_D&) {});
  CRect rc;
  // Captures rc by reference to read the placement after the dialog closes.
  AfxQueueDialogScript([&](CDialog& d) {
    d.GetWindowRect(&rc);
    EXPECT_NE(nullptr, dynamic_cast<CModelCtrlDlg*>(&d));
    CUserDriver(&d).Click(IDCANCEL);
  });
  // Opened by class name through the factory, with no parent.
  EXPECT_EQ(IDCANCEL, ICmdDialog::DoModal("CModelCtrlDlg", nullptr));
  CRect area;
  AfxGetMainWnd()->GetClientRect(&area);
  AfxGetMainWnd()->ClientToScreen(&area);
  // The dialog's top-left is at a fixed offset from the main window's client area, in screen
  // coordinates.
  EXPECT_EQ(CPoint(area.left + 4, area.top + 86), rc.TopLeft());
}

// ---- the design-code set dialog ----

class UsedCodeDlgTest : public ModelCtrlDlgTest {
 protected:
  INT_PTR RunCode(int code, const Script& actions, int* chosen = nullptr) {
    AfxQueueDialogScript([actions](CDialog& d) {
      CUserDriver user(&d);
      actions(d, user);
    });
    CCmdUsedCodeDlg dlg;
    // The code is set before DoModal to choose the initial radio. GetCode is read after DoModal
    // closes, whichever button closed it.
    dlg.SetCode(code);
    INT_PTR r = dlg.DoModal();
    if (chosen) *chosen = dlg.GetCode();
    return r;
  }
  // The static_cast is valid only inside RunCode scripts, where the dialog is a CCmdUsedCodeDlg.
  static CCmdUsedCodeGrid& Grid(CDialog& d) { return *static_cast<CCmdUsedCodeDlg&>(d).GetGrid(); }
};

TEST_F(UsedCodeDlgTest, TheTableShowsTheCodesOfTheCheckedSet) {
  int chosen = -1;
  // Code 0 checks the old radio and fills the table with its codes.
  INT_PTR r = RunCode(0, [this](CDialog& d, CUserDriver& user) {
    CCmdUsedCodeGrid& g = Grid(d);
    EXPECT_TRUE(Checked(d, IDC_UC_OLD));
    EXPECT_EQ(Text("IDS_CMD_GRID_SEISMIC"), std::string(g.GetCellText(3, 1).c_str()));
    EXPECT_EQ(Text("IDS_CMD_GRID_GB50011_01"), std::string(g.GetCellText(3, 2).c_str()));
    EXPECT_EQ(Text("IDS_CMD_GRID_JGJ3_02"), std::string(g.GetCellText(5, 3).c_str()));
    // Clicking the other radio refills the cells in place.
    EXPECT_TRUE(user.Click(IDC_UC_2010));
    EXPECT_EQ(Text("IDS_CMD_GRID_GB50011_10"), std::string(g.GetCellText(3, 2).c_str()));
    EXPECT_EQ(Text("IDS_CMD_GRID_GB50010_10"), std::string(g.GetCellText(5, 2).c_str()));
    EXPECT_EQ(Text("IDS_CMD_GRID_JGJ3_10"), std::string(g.GetCellText(5, 3).c_str()));
    // A set that spans both columns is one covered cell.
    CGXRange covered;
    EXPECT_TRUE(g.GetCoveredCellsRowCol(3, 3, covered));
    // Clicking the checked radio again fills nothing.
    g.SetCellText(2, 2, "mark");
    EXPECT_TRUE(user.Click(IDC_UC_2010));
    EXPECT_EQ("mark", std::string(g.GetCellText(2, 2).c_str()));
    // No cell can be edited.
    for (int row = 1; row <= 6; ++row)
      for (int col = 1; col <= 3; ++col) EXPECT_EQ(0, g.UserEditCell(row, col, "x")) << row << "," << col;
    // The loops above expect 0 for every attempted edit in rows 1 to 6 and columns 1 to 3.
    EXPECT_TRUE(user.Click(IDOK));
  }, &chosen);
  EXPECT_EQ(IDOK, r);
  // GetCode gives 1 after the 2010 radio was clicked and confirmed.
  EXPECT_EQ(1, chosen);
}

TEST_F(UsedCodeDlgTest, FillCodesKnowsTwoSets) {
  RunCode(1, [](CDialog& d, CUserDriver& user) {
    CCmdUsedCodeGrid& g = Grid(d);
    // FillCodes returns 1 only for a set it knows, here 0; 2 and -1 return 0.
    EXPECT_EQ(0, g.FillCodes(2));
    EXPECT_EQ(0, g.FillCodes(-1));
    EXPECT_EQ(1, g.FillCodes(0));
    // Cells stay read-only after a direct fill as well.
    EXPECT_EQ(0, g.UserEditCell(4, 2, "x")) << "read-only again after a fill";
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
}

// ---- the wall-opening dialog ----

TEST_F(ModelCtrlDlgTest, WallOpeningsEditTheGroupOnlyOnOk) {
  T_MCTL_WALLOPEN group;
  group.frameBeamByRatio = 0;
  group.frameBeamRatio = 4.5;
  // Not shown by the dialog; it must be left as it is.
  group.reserved[0] = 7.0;
  const T_MCTL_WALLOPEN before = group;
  // The dialog edits the group passed by pointer, so each run sees what the previous OK left.
  auto run = [&](const Script& s) {
    Next(s);
    CModelCtrlDataWBeamDlg dlg(&group);
    return dlg.DoModal();
  };
  // Cancel after changing the four sizes leaves the group.
  INT_PTR r = run([](CDialog&, CUserDriver& u) {
    for (int id : {IDC_WO_IGNORE_B, IDC_WO_IGNORE_H, IDC_WO_NOEDGE_B, IDC_WO_NOEDGE_H}) EXPECT_TRUE(u.Type(id, "3"));
    EXPECT_TRUE(u.Click(IDC_WO_CANCEL));
  });
  EXPECT_EQ(IDCANCEL, r);
  EXPECT_EQ(before.ignoreOpenWidth, group.ignoreOpenWidth);
  EXPECT_EQ(before.ignoreOpenHeight, group.ignoreOpenHeight);
  EXPECT_EQ(before.noEdgeOpenWidth, group.noEdgeOpenWidth);
  EXPECT_EQ(before.noEdgeOpenHeight, group.noEdgeOpenHeight);

  // The ratio needs its check; OK keeps the ratio shown while the check is clear.
  r = run([](CDialog& d, CUserDriver& u) {
    EXPECT_EQ("4.5", TextOf(d, IDC_WO_RATIO));
    EXPECT_FALSE(Enabled(d, IDC_WO_RATIO));
    EXPECT_FALSE(Enabled(d, IDC_WO_RATIO_LABEL));
    // Typing into the disabled ratio field fails, so the user cannot change it.
    EXPECT_EQ(0, u.Type(IDC_WO_RATIO, "9"));
    EXPECT_TRUE(u.Check(IDC_WO_FRAME_BEAM, 1));
    EXPECT_TRUE(Enabled(d, IDC_WO_RATIO));
    EXPECT_TRUE(u.Check(IDC_WO_FRAME_BEAM, 0));
    // Clearing the check keeps the text shown rather than resetting it.
    EXPECT_EQ("4.5", TextOf(d, IDC_WO_RATIO));
    EXPECT_TRUE(u.Type(IDC_WO_IGNORE_H, "0.35"));
    // An entry that writes nowhere; the group below must not change from it.
    EXPECT_TRUE(u.Type(IDC_WO_H1, "9"));  // bound to nothing
    EXPECT_TRUE(u.Click(IDC_WO_OK));
  });
  EXPECT_EQ(IDOK, r);
  EXPECT_EQ(0.35, group.ignoreOpenHeight);
  EXPECT_EQ(4.5, group.frameBeamRatio);
  // OK with the check clear stores frameBeamByRatio 0 and the 4.5 shown.
  EXPECT_EQ(0, group.frameBeamByRatio);
  EXPECT_EQ(7.0, group.reserved[0]);

  // A ratio typed and then its check cleared: OK stores the ratio shown, not the one read
  // at opening; one the field cannot take is refused all the same.
  for (const char* text : {"9", "many"}) {
    SCOPED_TRACE(text);
    AfxClearMessageLog();
    // The ratio before this run, against which a refusal is checked.
    const double ratio = group.frameBeamRatio;
    r = run([&](CDialog& d, CUserDriver& u) {
      EXPECT_TRUE(u.Check(IDC_WO_FRAME_BEAM, 1));
      EXPECT_TRUE(u.Type(IDC_WO_RATIO, text));
      EXPECT_TRUE(u.Check(IDC_WO_FRAME_BEAM, 0));
      EXPECT_FALSE(Enabled(d, IDC_WO_RATIO));
      EXPECT_TRUE(u.Click(IDC_WO_OK));
      // "9" is taken even though its field is disabled; OK closes the dialog.
      if (std::string(text) == "9") return;
      // "many" is refused with one message and focus on the disabled ratio field.
      EXPECT_EQ(1, AfxGetMessageCount());
      EXPECT_EQ(d.GetDlgItem(IDC_WO_RATIO), CWnd::GetFocus());
      EXPECT_TRUE(u.Click(IDC_WO_CANCEL));
    });
    EXPECT_EQ(std::string(text) == "9" ? IDOK : IDCANCEL, r);
    // A refusal leaves the whole group as it was, including an earlier accepted ratio.
    EXPECT_EQ(std::string(text) == "9" ? 9.0 : ratio, group.frameBeamRatio) << "refused: the group as it was";
    EXPECT_EQ(0, group.frameBeamByRatio);
  }

  // A size that is no size is refused with its field's one message; the group stays whole.
  for (const char* text : {"wide", "-1", "1e400"}) {
    SCOPED_TRACE(text);
    AfxClearMessageLog();
    r = run([&](CDialog& d, CUserDriver& u) {
      // Captured before typing, so the expected text does not depend on the field's content.
      const std::string refusal = EditRefusal(&d, IDC_WO_NOEDGE_B);
      // The refusal must contain this label text.
      EXPECT_NE(refusal.find("不设边缘构件的洞口 B2"), std::string::npos) << refusal;
      // A valid width typed first shows that a refused field keeps the others from being written
      // as well.
      EXPECT_TRUE(u.Type(IDC_WO_IGNORE_B, "1"));
      EXPECT_TRUE(u.Type(IDC_WO_NOEDGE_B, text));
      EXPECT_TRUE(u.Click(IDC_WO_OK));
      EXPECT_EQ(refusal, LastMessage());
      EXPECT_EQ(d.GetDlgItem(IDC_WO_NOEDGE_B), CWnd::GetFocus());
      EXPECT_TRUE(u.Click(IDC_WO_CANCEL));
    });
    EXPECT_EQ(IDCANCEL, r);
    // The valid width typed before the refusal is not in the group.
    EXPECT_EQ(before.ignoreOpenWidth, group.ignoreOpenWidth);
  }
}

}  // namespace
