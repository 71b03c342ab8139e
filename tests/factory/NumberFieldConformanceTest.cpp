// Every number field the dialogs bind, found through the layer's own list of bound fields
// (UiNumberFields): every dialog of the factory's tables, the exported classes the
// application builds itself and the tool windows, opened on the sample model with members
// added. For each field that the user can reach:
// - "abc", "", "1e400", "nan" and a value just past each bound are refused: one message,
//   the message the field's dialog says (its own key, else the layer's one message), the
//   focus on the field, nothing written, the window still open; a text the field's dialog
//   takes (stored as typed, held to its spin) is left to that dialog's own tests;
// - OK with nothing changed stores every value bit for bit;
// - the same physical value typed under kN and m and under N and mm stores the same value.
// A window without bound fields passes by itself.
#include <gtest/gtest.h>

#include "tests/factory/FactoryWindows.h"

namespace {

using namespace factory_windows;

class NumberFieldConformance : public FactoryWindows {};

TEST_F(NumberFieldConformance, EveryFieldRefusesWhatItDoesNotTakeWithItsOneMessageAndWritesNothing) {
  std::vector<std::string> checked;
  for (const Place& p : Places()) {
    for (const std::string& id : FieldIds(p)) {
      SCOPED_TRACE(p.name + " field " + id);
      checked.push_back(p.name + " " + id);
      p.run(*this, [&](CWnd& w) {
        CNumberFieldInfo f;
        ASSERT_TRUE(FindField(w, id, f));
        std::vector<std::string> texts = {"abc", "", "1e400", "nan"};
        for (const std::string& t : PastBounds(f)) texts.push_back(t);
        const HWND h = w.m_hWnd;
        for (const std::string& text : texts) {
          SCOPED_TRACE("typed \"" + text + "\"");
          // What the field's dialog says it does with the text: a text it takes (stored as
          // typed, held to a spin, an empty one read as a value) is its dialog's own test.
          const std::string want = Str(f.pSet->GetNumberFieldRefusal(f.index, text.c_str()));
          if (want.empty()) continue;
          // The ground-level dialog answers a negative level above the third story as it is
          // typed, with its own message, and puts 0 in its place (its own tests).
          if (p.name == "CStoryGLevelDlg" && text[0] == '-') continue;
          const Snapshot before = Take(*doc);
          const int messages = AfxGetMessageCount();
          TypeAndCommit(w, f, text);
          ASSERT_TRUE(::IsWindow(h)) << "the window stays open";
          // A field checked as the user types tells it then, and its commit may tell more.
          if (f.moment == 0) {
            EXPECT_EQ(AfxGetMessageCount(), messages + 1) << "one message";
          } else {
            EXPECT_GE(AfxGetMessageCount(), messages + 1) << "a message";
          }
          CNumberFieldInfo now;
          ASSERT_TRUE(FindField(w, id, now));
          const AFX_MESSAGE_RECORD* first = AfxGetMessageRecord(messages);
          EXPECT_EQ(first ? Str(first->text) : std::string(), want);
          EXPECT_TRUE(UiNumberFieldHasFocus(now)) << "the focus on the field";
          EXPECT_EQ(Diff(before, Take(*doc), 0, false), "") << "nothing written";
          Restore(w, now);
        }
      });
    }
  }
  // The first dialogs converted, and windows this test opens by name, are among those checked.
  const std::string musts[] = {
      "CCmdDetailSlabDlg 16344", "CToolsDlg p0 #2", "CToolsDlg p0 #3", "CToolsDlg m1 #6", "CCmdGrndDlg 16449",
      "CModelCtrlDataDlg 1 14285", "CModelCtrlDataDlg 2 16283", "CNLLinkPrtItemDlg " + std::to_string(IDC_NLLP_WEIGHT),
      "CNLLinkPrtViscDlg " + std::to_string(IDC_NLDOF_KB), "CNLLinkPrtFricDlg " + std::to_string(IDC_NLDOF_RADIUS),
      "CCMFiberMatPropItemDlg " + std::to_string(IDC_FIMP_KP_FC), "CCmdDetailSlabDirDlg " + std::to_string(IDC_SDIR_ANGLE),
      "CCreateMembDlg2 " + std::to_string(IDC_CM_BETA), "CCreateMembDlg2 cantilever " + std::to_string(IDC_CM_CANTI_LEN),
      "CCreateMembDlg2 cantilever " + std::to_string(IDC_CM_CANTI_WIDTH),
      "creation option panel " + std::to_string(IDD_ADVOPT_MEMB_COLUMN) + " " + std::to_string(IDC_ADVOPT_BETA),
      "creation option panel " + std::to_string(IDD_ADVOPT_MEMB_BEAM) + " " + std::to_string(IDC_ADVOPT_BEAM_BETA),
      "CCMSectItemDlg 14155", "CCMSectItemDlg SRC 14415", "CCMSectScaleFactorDlg chosen 14013"};
  for (const std::string& must : musts) {
    bool found = false;
    for (const std::string& c : checked) found = found || c == must;
    EXPECT_TRUE(found) << must;
  }
}

TEST_F(NumberFieldConformance, OkWithNothingChangedStoresEveryValueBitForBit) {
  for (const Place& p : Places()) {
    SCOPED_TRACE(p.name);
    p.run(*this, [&](CWnd& w) {
      const std::vector<CNumberFieldInfo> fields = UiNumberFields(&w);
      int commit = 0;
      for (const CNumberFieldInfo& f : fields)
        if (f.kind == CNumberFieldInfo::EDIT && f.commitId) commit = f.commitId;
      if (!commit) return;
      const Snapshot before = Take(*doc);
      CUserDriver u(&w);
      u.Click(u.FindControl(commit));
      EXPECT_EQ(Diff(before, Take(*doc), 0, true), "");
    });
  }
}

TEST_F(NumberFieldConformance, TheSamePhysicalValueTypedUnderKNAndMAndUnderNAndMmStoresTheSameValue) {
  for (const Place& p : Places()) {
    for (const std::string& id : FieldIds(p)) {
      SCOPED_TRACE(p.name + " field " + id);
      Snapshot stored[2];
      for (int pass = 0; pass < 2; ++pass) {
        NewModel();
        ASSERT_TRUE(pass == 0 ? doc->GetUnitCtrl()->SetUnitSystem("kN", "m") : doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
        p.run(*this, [&](CWnd& w) {
          CNumberFieldInfo f;
          ASSERT_TRUE(FindField(w, id, f));
          TypeAndCommit(w, f, Fmt(ToCurrent(f, Inside(f))));
        });
        stored[pass] = Take(*doc);
      }
      EXPECT_EQ(Diff(stored[0], stored[1], 1e-12, false), "");
    }
  }
}

}  // namespace
