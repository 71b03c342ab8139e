// The ground level dialog through its template on the main tower's basement stories.
#include <gtest/gtest.h>

#include "afx/CComboBox.h"
#include "afx/CUserDriver.h"
#include "levels/CStoryGLevelDlg.h"
#include "res/resource.h"
#include "ui/INumberFieldSet.h"
#include "tests/levels/LevelsFixture.h"
#include "tests/common/FieldRefusal.h"

namespace {

class StoryGLevelDlgTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    // Six main-tower stories give the basement tests a shallow "1F" and a deeper "4F" to pick
    // from.
    AddStories(CClassMdul::MAIN_TOWER, 6);
  }
  void Basement(int count) {
    T_GRND_D g;
    g.basementCount = count;
    T_MCTL_D c;
    // Only basementCount is set; the control record goes in with its defaults.
    ASSERT_TRUE(grnd->TR_Add_All(&g, &c));
  }
  UINT Story(const char* name) { return stor->GetKey(name, CClassMdul::MAIN_TOWER); }
  template <class F>
  INT_PTR Run(CStoryGLevelDlg& dlg, F actions) {
    // The script is queued before DoModal, so it runs on the open dialog; each test's actions end
    // by clicking OK or Cancel.
    AfxQueueDialogScript([&](CDialog& d) {
      CUserDriver user(&d);
      actions(d, user);
    });
    return dlg.DoModal();
  }
  static std::string TextOf(CDialog& d, int id) {
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
};

// What a bound edit of the dialog says of a text.
std::string RefusalOf(CWnd& d, int id, const char* text) {
  // Finds the bound edit whose id matches and returns its set's refusal for text, or an empty
  // string when no bound edit has that id.
  for (const CNumberFieldInfo& f : UiNumberFields(&d))
    if (f.kind == CNumberFieldInfo::EDIT && f.id == std::to_string(id).c_str())
      return f.pSet->GetNumberFieldRefusal(f.index, text).c_str();
  return std::string();
}

TEST_F(StoryGLevelDlgTest, WithoutBasementStoriesTheBoxIsDisabledAndShowsBase) {
  // No basement count is stored, so the story box is disabled and names the base story.
  CStoryGLevelDlg dlg(0.0, 0);
  Run(dlg, [&](CDialog& d, CUserDriver& user) {
    EXPECT_FALSE(d.GetDlgItem(IDC_GL_STORY)->IsWindowEnabled());
    EXPECT_EQ(TextOf(d, IDC_GL_STORY), "Base");
    user.Click(IDC_GL_CANCEL);
  });
}

TEST_F(StoryGLevelDlgTest, ANegativeLevelNeedsADeeperStoryAndOkNeedsANumber) {
  Basement(4);
  const UINT deep = Story("4F"), shallow = Story("1F");
  // This is the split the minus-sign rule turns on: a story key above 2 takes a negative level,
  // and one of 2 or less does not.
  ASSERT_GT(deep, 2u);
  ASSERT_LE(shallow, 2u);
  CStoryGLevelDlg dlg(1.5, shallow);
  EXPECT_EQ(Run(dlg, [&](CDialog& d, CUserDriver& user) {
              EXPECT_EQ(TextOf(d, IDC_GL_STORY_NAME), "1F");
              EXPECT_EQ(TextOf(d, IDC_GL_LEVEL), "1.5");
              // A minus sign on a story of key 2 or less is refused at once.
              AfxClearMessageLog();
              user.Type(IDC_GL_LEVEL, "-");
              EXPECT_EQ(LastMessage(), Text("IDS_CMD_WARNING_Value_must_gt_lowest_story_or_eq_zero"));
              EXPECT_EQ(TextOf(d, IDC_GL_LEVEL), "0");
              // OK with a text that is no number: the level must be digits, the edit becomes 0,
              // the dialog stays open; a level past the model's extent gets the level's one
              // message, likewise.
              const struct {
                const char* text;
                std::string message;
              } refused[] = {{"abc", Text("IDS_WG_CMD_MC_WARNING_Input_is_digit")},
                             {"", Text("IDS_WG_CMD_MC_WARNING_Input_is_digit")},
                             {"1,5", Text("IDS_WG_CMD_MC_WARNING_Input_is_digit")},
                             {"=1+1", Text("IDS_WG_CMD_MC_WARNING_Input_is_digit")},
                             {"1e300", RefusalOf(d, IDC_GL_LEVEL, "1e300")}};
              for (const auto& r : refused) {
                user.Type(IDC_GL_LEVEL, r.text);
                AfxClearMessageLog();
                user.Click(IDC_GL_OK);
                // Each refused OK raises exactly one message, puts 0 in the edit and returns focus
                // to it with the dialog still open.
                EXPECT_EQ(AfxGetMessageCount(), 1) << r.text;
                EXPECT_EQ(LastMessage(), r.message) << r.text;
                EXPECT_EQ(TextOf(d, IDC_GL_LEVEL), "0") << r.text;
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_GL_LEVEL));
                ASSERT_TRUE(d.IsWindowVisible());
              }
              // A deeper story takes a negative level.
              ASSERT_TRUE(user.Choose(IDC_GL_STORY, "4F"));
              EXPECT_EQ(TextOf(d, IDC_GL_STORY_NAME), "4F");
              AfxClearMessageLog();
              user.Type(IDC_GL_LEVEL, "-300");
              // With 4F chosen, the minus sign draws no message.
              EXPECT_EQ(AfxGetMessageCount(), 0);
              user.Click(IDC_GL_OK);
            }),
            IDOK);
  // OK hands back the typed level and the chosen story's key.
  EXPECT_DOUBLE_EQ(dlg.GetGroundLevel(), -300);
  EXPECT_EQ(dlg.GetRefStorKey(), deep);

  CStoryGLevelDlg kept(2.0, deep);
  EXPECT_EQ(Run(kept, [&](CDialog&, CUserDriver& user) {
              user.Type(IDC_GL_LEVEL, "7");
              user.Click(IDC_GL_CANCEL);
            }),
            IDCANCEL);
  EXPECT_DOUBLE_EQ(kept.GetGroundLevel(), 2.0) << "Cancel leaves the values";
  EXPECT_EQ(kept.GetRefStorKey(), deep);
}

}  // namespace
