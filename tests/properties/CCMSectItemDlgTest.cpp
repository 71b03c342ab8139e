// The section editor through the dialog factory, with the test page standing in for the
// regular page: tabs by mode, keys, OK, Apply, Calculate, tab changes, refused sizes, and
// the scale factors written with their section.
#include "SectEditorFixture.h"
#include "afx/AfxMessageBox.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

namespace {

// Message keys compared, through Key, with what the editor reports: no page for the section kind,
// the stiffness could not be calculated, and no shape chosen.
const char* const kNoPage = "IDS_CMD_ERR_No_Dialog_page_for_section";
const char* const kCantCalc = "IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness";
const char* const kNoShape = "IDS_WG_CMD__ADDD__Error___Shape_is_not_selected_";

// The factory's dialog is the section editor, so the tests reach its tab control and pages through
// this cast.
CCMSectItemDlg& Editor(CDialog& dlg) { return static_cast<CCMSectItemDlg&>(dlg); }

// Confirms (OK) or cancels the property table the next Calculate opens.
void QueueTableAnswer(int button) {
  // The script runs in the next dialog that opens, which is the property table, and presses the
  // given button there before that dialog returns.
  AfxQueueDialogScript([button](CDialog& table) { CUserDriver(&table).Click(button); });
}

using SectEditor = SectEditorTest;

// ---- opening ----------------------------------------------------------------------------

TEST_F(SectEditor, SectionsWithoutAPageAreRefusedWithoutATransaction) {
  // Value and SRC sections as they were before their pages existed.
  const CCMSectItemDlg::PAGE_NEW valuePage = CCMSectItemDlg::SetPageBuilder(5, nullptr);
  // SetPageBuilder returns the builder it replaces, so the two saved here are put back once the
  // loop is done and later tests see the pages again.
  const CCMSectItemDlg::PAGE_NEW srcPage = CCMSectItemDlg::SetPageBuilder(3, nullptr);
  struct Case {
    const char* what;
    int iType, iMatlType;
  } cases[] = {{"combined", SECT_TYPE_COMBINED, SECT_MATL_STEEL},
               {"tapered", SECT_TYPE_TAPERED, SECT_MATL_STEEL},
               {"value, without its page", SECT_TYPE_VALUE, SECT_MATL_STEEL},
               {"SRC, before its page exists", SECT_TYPE_SRC, SECT_MATL_SRC}};
  for (const Case& c : cases) {
    T_SECT_D s;
    s.Initialize();
    s.iType = c.iType;
    s.iMatlType = c.iMatlType;
    s.strName = c.what;
    // Key 7 is added and deleted again in each pass, so every case starts with the same empty
    // table.
    ASSERT_TRUE(Sect().TR_Add(7, s));
    const int undo = DB()->GetUndoCount();
    AfxClearMessageLog();
    bool scripted = false;
    // The script never running shows the editor closed during creation, before the user could act
    // on it.
    EXPECT_EQ(RunFactory(7, [&](CDialog&, CUserDriver&) { scripted = true; }, false), IDCANCEL) << c.what;
    EXPECT_FALSE(scripted) << c.what << ": the dialog closed before the user could act";
    EXPECT_EQ(AfxGetMessageCount(), 1) << c.what;
    EXPECT_STREQ(LastMessage(), Key(kNoPage)) << c.what;
    // A refused open leaves the undo count where it was, so it opens no transaction.
    EXPECT_EQ(DB()->GetUndoCount(), undo) << c.what;
    ASSERT_TRUE(Sect().TR_Del(7));
  }
  CCMSectItemDlg::SetPageBuilder(5, valuePage);
  CCMSectItemDlg::SetPageBuilder(3, srcPage);
}

TEST_F(SectEditor, WithoutARegularPageTheEditorCannotOpen) {
  CCMSectItemDlg::PAGE_NEW old = CCMSectItemDlg::SetPageBuilder(1, nullptr);
  // With no builder for kind 1 even add mode cannot open, and the missing page is reported with
  // the same key.
  EXPECT_EQ(RunFactory(0, [](CDialog&, CUserDriver&) {}, false), IDCANCEL);
  EXPECT_STREQ(LastMessage(), Key(kNoPage));
  CCMSectItemDlg::SetPageBuilder(1, old);
}

TEST_F(SectEditor, AddModeOffersTheRegularAndSRCKinds) {
  RunFactory(0, [](CDialog& dlg, CUserDriver&) {
    CCMSectItemDlg& e = Editor(dlg);
    // In add mode the kinds are listed as 1, 2, 3, one tab each, in that order, with the first tab
    // shown.
    ASSERT_EQ(e.GetKindList().GetSize(), 3);
    EXPECT_EQ(e.GetKindList()[0], 1);
    EXPECT_EQ(e.GetKindList()[1], 2);
    EXPECT_EQ(e.GetKindList()[2], 3);
    EXPECT_STREQ(e.GetTabCtrl().GetItemText(0), Key("IDS_WG_CMD_SEC_MATL_TYPE_RC"));
    EXPECT_STREQ(e.GetTabCtrl().GetItemText(1), Key("IDS_WG_CMD_SEC_MATL_TYPE_STEEL"));
    EXPECT_STREQ(e.GetTabCtrl().GetItemText(2), Key("IDS_WG_CMD_SEC_ITEM_SRC"));
    EXPECT_EQ(e.GetTabCtrl().GetShownTab(), 0);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_SECT_ITEM_CALC)->IsWindowEnabled());
  });
  EXPECT_EQ(AfxGetMessageCount(), 0);
}

TEST_F(SectEditor, AddModeLeavesOutKindsWithoutAPage) {
  const CCMSectItemDlg::PAGE_NEW srcPage = CCMSectItemDlg::SetPageBuilder(3, nullptr);
  // HasPage follows the builder table, so clearing kind 3 drops the SRC tab and leaves two kinds.
  EXPECT_FALSE(CCMSectItemDlg::HasPage(3));
  RunFactory(0, [](CDialog& dlg, CUserDriver&) { EXPECT_EQ(Editor(dlg).GetKindList().GetSize(), 2); });
  EXPECT_EQ(AfxGetMessageCount(), 0);
  CCMSectItemDlg::SetPageBuilder(3, srcPage);
}

TEST_F(SectEditor, EditingASteelSectionOpensOnTheSteelTabAndOKOnConcreteKeepsOnlyTheName) {
  AddH(4, "beam");
  const int undo = DB()->GetUndoCount();
  EXPECT_EQ(RunFactory(4, [](CDialog& dlg, CUserDriver& user) {
              // A steel section opens on tab 1, and its page already holds the section's own key,
              // 4.
              EXPECT_EQ(Editor(dlg).GetTabCtrl().GetShownTab(), 1);
              EXPECT_EQ(ShownPage(dlg)->GetNewKey(), 4u);
              // Switching to the concrete tab carries the typed name over but not the shape; OK
              // then writes a concrete SB in place of the steel H.
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 0));
              TestSectPage* concrete = ShownPage(dlg);
              EXPECT_EQ(concrete->m_nKind, 1);
              CWnd* name = user.FindControl(IDC_TEST_SECT_NAME);
              CString text;
              name->GetWindowText(text);
              EXPECT_STREQ(text, "beam");
              user.Type(IDC_TEST_SECT_SHAPE, "SB");
              user.Type(IDC_TEST_SECT_SIZE1, "0.5");
              user.Type(IDC_TEST_SECT_SIZE1 + 1, "0.3");
              user.Click(IDOK);
            }),
            IDOK);
  const T_SECT_D s = Read(4);
  EXPECT_EQ(s.iType, SECT_TYPE_REGULAR);
  EXPECT_EQ(s.iMatlType, SECT_MATL_RC);
  EXPECT_STREQ(s.strName, "beam");
  EXPECT_STREQ(s.Part1.strShape, "SB");
  // The stored area is computed from the typed sizes: 0.5 x 0.3 = 0.15.
  EXPECT_NEAR(s.Part1.BaseA.Stiff.Area, 0.15, 1e-12);
  EXPECT_EQ(Sect().GetCount(), 1);
  // The replacement is one transaction, and the key keeps exactly one section.
  EXPECT_EQ(DB()->GetUndoCount(), undo + 1);
}

TEST_F(SectEditor, EditingAValueSectionOffersThreeTabsAndNoCalculateOnTheValueTab) {
  // Installs the value page for this test, so a value section can be opened.
  UsePage(5);
  T_SECT_D v;
  v.Initialize();
  v.iType = SECT_TYPE_VALUE;
  v.iMatlType = SECT_MATL_USER;
  v.strName = "typed";
  ASSERT_TRUE(Sect().TR_Add(2, v));
  RunFactory(2, [](CDialog& dlg, CUserDriver& user) {
    CCMSectItemDlg& e = Editor(dlg);
    ASSERT_EQ(e.GetTabCtrl().GetTabCount(), 3);
    EXPECT_STREQ(e.GetTabCtrl().GetItemText(2), Key("IDS_WG_CMD_SEC_ITEM_VALUE"));
    // The value section opens on its own third tab, where Calculate is disabled; it comes back as
    // soon as another tab is shown.
    EXPECT_EQ(e.GetTabCtrl().GetShownTab(), 2);
    CWnd* calc = dlg.GetDlgItem(IDC_SECT_ITEM_CALC);
    EXPECT_FALSE(calc->IsWindowEnabled());
    user.SelectTab(IDC_SECT_ITEM_TAB, 0);
    EXPECT_TRUE(calc->IsWindowEnabled());
    user.SelectTab(IDC_SECT_ITEM_TAB, 2);
    EXPECT_FALSE(calc->IsWindowEnabled());
  });
}

// A page whose window cannot be made: it ends while it is being created.
class QuitterPage : public TestSectPage {
 public:
  QuitterPage() : TestSectPage(1) {}
  // Builder the factory calls to make a page of this kind.
  static CCMSectItemBase* New(int) { return new QuitterPage(); }
  BOOL OnInitDialog() override {
    // The page destroys itself while it is being created, so the editor has no window to show for
    // that tab.
    DestroyWindow();
    return TRUE;
  }
};

TEST_F(SectEditor, ATabThatCannotBeShownIsReportedAndTheDialogStaysOpen) {
  CCMSectItemDlg::PAGE_NEW old = CCMSectItemDlg::SetPageBuilder(1, &QuitterPage::New);
  bool scripted = false;
  RunFactory(0, [&](CDialog& dlg, CUserDriver&) {
    scripted = true;
    // The editor stays modal with no tab shown (-1) after reporting that the page could not be
    // shown.
    EXPECT_TRUE(dlg.IsModalRunning());
    EXPECT_EQ(Editor(dlg).GetTabCtrl().GetShownTab(), -1);
  });
  EXPECT_TRUE(scripted);
  EXPECT_STREQ(LastMessage(), Key("IDS_WG_CMD_SEC_ERROR_CAN_NOT_SHOW_DLG"));
  CCMSectItemDlg::SetPageBuilder(1, old);
}

// ---- keys from the factory ----------------------------------------------------------------

TEST_F(SectEditor, FactoryKeysAbsentAndZeroAddUnderThatKeyAndTheNextFreeOne) {
  AddH(1, "one");
  AddH(2, "two");
  struct Case {
    UINT param;
    UINT expected;
  } cases[] = {{0, 3}, {57, 57}};  // the next free key follows the highest
  for (const Case& c : cases) {
    EXPECT_EQ(RunFactory(c.param, [&](CDialog& dlg, CUserDriver& user) {
                CString number;
                user.FindControl(IDC_SECT_ITEM_NUMBER)->GetWindowText(number);
                EXPECT_EQ((UINT)std::atol(number), c.expected);
                // A freshly opened page reports no change until the user types into it.
                EXPECT_FALSE(ShownPage(dlg)->IsModify());
                Fill(user, "new");
                user.Click(IDOK);
              }),
              IDOK)
        << c.param;
    EXPECT_STREQ(Read(c.expected).strName, "new") << c.param;
  }
  EXPECT_EQ(Sect().GetCount(), 4);
}

TEST_F(SectEditor, ApplyTwiceInAddModeAddsTwoSectionsUnderConsecutiveFreeKeys) {
  AddH(1, "one");
  AddH(2, "two");
  // With keys 1 and 2 in use, the first Apply writes under 3 and moves the number to 4; the second
  // Apply writes under 4; Cancel then closes without undoing either write.
  EXPECT_EQ(RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
              Fill(user, "first");
              user.Click(IDC_SECT_ITEM_APPLY);
              CString number;
              user.FindControl(IDC_SECT_ITEM_NUMBER)->GetWindowText(number);
              EXPECT_STREQ(number, "4");
              // After Apply the focus returns to the name field, ready for the next section.
              EXPECT_EQ(CWnd::GetFocus(), user.FindControl(IDC_TEST_SECT_NAME));
              // Every page now holds the next key.
              for (int i = 0; i < Editor(dlg).GetTabCtrl().GetTabCount(); ++i)
                EXPECT_EQ(Editor(dlg).GetPage(i)->GetNewKey(), 4u);
              user.Type(IDC_TEST_SECT_NAME, "second");
              user.Click(IDC_SECT_ITEM_APPLY);
              user.Click(IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_STREQ(Read(3).strName, "first");
  EXPECT_STREQ(Read(4).strName, "second");
  EXPECT_EQ(Sect().GetCount(), 4) << "Cancel leaves what Apply wrote";
}

// A tab shown before the Apply shows the key it saves under next, and saves under it.
TEST_F(SectEditor, AfterApplyATabShownBeforeShowsAndSavesUnderTheNextKey) {
  AddH(1, "one");
  AddH(2, "two");
  EXPECT_EQ(RunFactory(0, [](CDialog&, CUserDriver& user) {
              // Showing tab 1 once before the Apply makes it an existing page, which must still
              // pick up the new key.
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 1));
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 0));
              Fill(user, "first");
              user.Click(IDC_SECT_ITEM_APPLY);
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 1));
              CString number;
              user.FindControl(IDC_SECT_ITEM_NUMBER)->GetWindowText(number);
              EXPECT_STREQ(number, "4");
              Fill(user, "second");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_STREQ(Read(3).strName, "first");
  EXPECT_STREQ(Read(4).strName, "second");
}

TEST_F(SectEditor, RenumberingAndApplyGoOnEditingUnderTheNewNumber) {
  AddH(5, "five");
  RunFactory(5, [](CDialog& dlg, CUserDriver& user) {
    // Renaming the key and applying moves section 5 to 8, and the page then edits under 8, so OK
    // rewrites 8 instead of adding 5 back.
    user.Type(IDC_SECT_ITEM_NUMBER, "8");
    user.Click(IDC_SECT_ITEM_APPLY);
    EXPECT_EQ(ShownPage(dlg)->GetOldKey(), 8u);
    user.Type(IDC_TEST_SECT_NAME, "eight");
    user.Click(IDOK);
  });
  EXPECT_FALSE(Sect().Exist(5));
  EXPECT_STREQ(Read(8).strName, "eight");
}

TEST_F(SectEditor, AfterARenumberingApplyAnotherTabSavesTheSectionUnderItsNewNumber) {
  AddH(5, "five");
  EXPECT_EQ(RunFactory(5, [](CDialog& dlg, CUserDriver& user) {
              EXPECT_EQ(Editor(dlg).GetTabCtrl().GetShownTab(), 1);  // the steel tab
              user.Type(IDC_SECT_ITEM_NUMBER, "8");
              user.Click(IDC_SECT_ITEM_APPLY);
              // The concrete tab opened after the renumbering also starts from 8, so its OK
              // replaces section 8 with a concrete one.
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 0));
              CString number;
              user.FindControl(IDC_SECT_ITEM_NUMBER)->GetWindowText(number);
              EXPECT_STREQ(number, "8");
              Fill(user, "concrete");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_FALSE(Sect().Exist(5));
  EXPECT_STREQ(Read(8).strName, "concrete");
  EXPECT_EQ(Read(8).iMatlType, SECT_MATL_RC);
}

// ---- refusals ----------------------------------------------------------------------------

TEST_F(SectEditor, SizesTheLibraryRefusesWriteNothingAndKeepTheDialogOpen) {
  const int undo = DB()->GetUndoCount();
  EXPECT_EQ(RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
              // A 0.3 web in a 0.2 wide flange is refused by the size check; OK and Apply each
              // report it once, the input stays in place, and only the corrected OK writes.
              Fill(user, "bad", "H", "0.4", "0.2", "0.3", "0.013");  // the web is wider than the flange
              user.Click(IDOK);
              EXPECT_TRUE(dlg.IsModalRunning());
              EXPECT_STREQ(LastMessage(), Key(kCantCalc));
              user.Click(IDC_SECT_ITEM_APPLY);
              EXPECT_STREQ(LastMessage(), Key(kCantCalc));
              EXPECT_EQ(AfxGetMessageCount(), 2);
              CString tw;
              user.FindControl(IDC_TEST_SECT_SIZE1 + 2)->GetWindowText(tw);
              EXPECT_STREQ(tw, "0.3") << "the input stays";
              user.Type(IDC_TEST_SECT_SIZE1 + 2, "0.008");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(Sect().GetCount(), 1);
  // Only the final OK opens a transaction; the two refusals add nothing to the undo count.
  EXPECT_EQ(DB()->GetUndoCount(), undo + 1);
}

TEST_F(SectEditor, ANumberThatIsNoKeyWritesNothing) {
  AddH(1, "one");
  AddH(5, "five");
  struct Case {
    UINT param;          // 0: add mode, else edit that section
    const char* number;  // typed into the number edit
  } cases[] = {{0, ""}, {0, "abc"}, {0, "0"}, {0, "-1"}, {0, "4294967297"}, {5, "-1"}, {5, "4294967297"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.param << " '" << c.number << "'");
    const int undo = DB()->GetUndoCount();
    RunFactory(c.param, [&](CDialog& dlg, CUserDriver& user) {
      Fill(user, "new");
      // The factors are confirmed first, so the test also checks they are not written when the
      // section write is refused.
      QueueTableAnswer(IDC_SECT_STIFF_OK);
      user.Click(IDC_SECT_ITEM_CALC);  // factors confirmed: they wait for the section
      user.Type(IDC_SECT_ITEM_NUMBER, c.number);
      AfxClearMessageLog();
      user.Click(IDOK);
      EXPECT_TRUE(dlg.IsModalRunning());
      ASSERT_NE(AfxGetLastMessage(), nullptr);
      // The refusal is the number field's own message, shown once, with the focus put back on that
      // field.
      EXPECT_STREQ(AfxGetLastMessage()->text, Refusal(dlg, IDC_SECT_ITEM_NUMBER)) << "the number field's refusal";
      EXPECT_EQ(AfxGetMessageCount(), 1);
      CWnd* focus = CWnd::GetFocus();
      EXPECT_TRUE(focus && focus->GetDlgCtrlID() == IDC_SECT_ITEM_NUMBER);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(DB()->GetUndoCount(), undo);
    EXPECT_EQ(Sect().GetCount(), 2);
    EXPECT_EQ(Secf().GetCount(), 0) << "no factors for a section that was not written";
    EXPECT_STREQ(Read(1).strName, "one");
    EXPECT_STREQ(Read(5).strName, "five");
    // A refused number does not use up a key: with keys 1 and 5 in use the next free key is still
    // 6.
    EXPECT_EQ(Sect().GetNewKey(), 6u);
  }
}

// The number is read as a whole number from its decimal text: a fraction names the section
// of its whole part, blanks around it are no part of it.
TEST_F(SectEditor, ANumberWithAFractionNamesTheSectionOfItsWholePart) {
  AddH(1, "one");
  struct Case {
    const char* number;
    UINT stored;
    const char* name;
  } cases[] = {{"6.9", 6, "a"}, {" 8 ", 8, "b"}, {"12.0", 12, "c"}, {"3.", 3, "d"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(RunFactory(0,
                         [&](CDialog&, CUserDriver& user) {
                           Fill(user, c.name);
                           user.Type(IDC_SECT_ITEM_NUMBER, c.number);
                           user.Click(IDOK);
                         }),
              IDOK);
    EXPECT_STREQ(Read(c.stored).strName, c.name);
  }
  EXPECT_EQ(Sect().GetCount(), 5);
}

TEST_F(SectEditor, AddingUnderANumberInUseWritesNothing) {
  AddH(1, "one");
  T_SECF_D f;
  f.Initialize();
  f.fIyy = 0.5;
  // A factor record under key 1 next to the section; the add must leave both as they were.
  ASSERT_TRUE(Secf().TR_Add(1, f));
  RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
    Fill(user, "new");
    user.Type(IDC_SECT_ITEM_NUMBER, "1");
    AfxClearMessageLog();
    user.Click(IDOK);
    EXPECT_TRUE(dlg.IsModalRunning());
    ASSERT_NE(AfxGetLastMessage(), nullptr);
    // The refusal names the key in use, formatted into the message.
    EXPECT_STREQ(AfxGetLastMessage()->text, GMakeMsg("IDS_CMD_SECT_NUMBER_IN_USE_u", 1u));
    user.Click(IDCANCEL);
  });
  EXPECT_STREQ(Read(1).strName, "one");
  EXPECT_EQ(Sect().GetCount(), 1);

}

// OK after another window deleted the section being edited: told once (the section and its
// key), nothing written, the editor open with what was typed.
TEST_F(SectEditor, OKAfterTheSectionWasDeletedElsewhereIsToldAndWritesNothing) {
  AddH(1, "one");
  const int undo = DB()->GetUndoCount();
  RunFactory(1, [&](CDialog& dlg, CUserDriver& user) {
    Fill(user, "renamed");
    // The section is removed behind the open editor; this deletion is the only transaction the
    // test expects.
    ASSERT_TRUE(Sect().TR_Del(1));
    AfxClearMessageLog();
    user.Click(IDOK);
    EXPECT_TRUE(dlg.IsModalRunning());
    EXPECT_EQ(AfxGetMessageCount(), 1);
    // OK reports once that section 1 is gone, and the editor stays open with the typed name
    // instead of writing a new section 1.
    EXPECT_STREQ(LastMessage(), GMakeMsg("IDS_CMD_SECT_GONE_u", 1u));
    CString name;
    user.FindControl(IDC_TEST_SECT_NAME)->GetWindowText(name);
    EXPECT_STREQ(name, "renamed") << "what was typed stays";
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Sect().GetCount(), 0);
  EXPECT_EQ(DB()->GetUndoCount(), undo + 1) << "the deletion only";
}

TEST_F(SectEditor, AfterApplyATabOpenedForTheFirstTimeGoesOnWithTheNextKey) {
  // With a key given by the factory too: the given key is taken by the section Apply added.
  EXPECT_EQ(RunFactory(57, [](CDialog&, CUserDriver& user) {
              // The given key 57 is taken by this Apply, so the tab opened next shows and saves
              // under 58.
              Fill(user, "first");
              user.Click(IDC_SECT_ITEM_APPLY);
              ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 1));
              CString number;
              user.FindControl(IDC_SECT_ITEM_NUMBER)->GetWindowText(number);
              EXPECT_STREQ(number, "58");
              Fill(user, "second");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_STREQ(Read(57).strName, "first");
  // The section under 57 came from the first tab, the concrete one.
  EXPECT_EQ(Read(57).iMatlType, SECT_MATL_RC);
  EXPECT_STREQ(Read(58).strName, "second");
}

TEST_F(SectEditor, LeavingATabReadsItsControlsAndAFailedReadDoesNotStopTheChange) {
  RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
    TestSectPage* concrete = ShownPage(dlg);
    // Leaving the empty concrete tab fails to read a shape and reports it, but the steel tab is
    // still shown.
    ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 1));
    EXPECT_STREQ(LastMessage(), Key(kNoShape));
    EXPECT_EQ(Editor(dlg).GetTabCtrl().GetShownTab(), 1);
    Fill(user, "s");
    AfxClearMessageLog();
    ASSERT_TRUE(user.SelectTab(IDC_SECT_ITEM_TAB, 0));
    EXPECT_EQ(AfxGetMessageCount(), 0);
    // Returning gives the same concrete page object, so pages are kept across tab changes rather
    // than rebuilt.
    EXPECT_EQ(ShownPage(dlg), concrete);
  });
  EXPECT_EQ(Sect().GetCount(), 0);
}

TEST_F(SectEditor, ReturnAndEscapeInAPageNeitherConfirmNorCancel) {
  RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
    Fill(user, "kept");
    // Return in the name field and Escape in a size field both leave the editor open, and nothing
    // is written.
    user.Key(IDC_TEST_SECT_NAME, VK_RETURN);
    EXPECT_TRUE(dlg.IsModalRunning());
    user.Key(IDC_TEST_SECT_SIZE1, VK_ESCAPE);
    EXPECT_TRUE(dlg.IsModalRunning());
  });
  EXPECT_EQ(Sect().GetCount(), 0);
}

// ---- scale factors -------------------------------------------------------------------------

TEST_F(SectEditor, ConfirmedFactorsAreSavedWithTheSectionAndOneUndoTakesBothBack) {
  const int undo = DB()->GetUndoCount();
  RunFactory(0, [](CDialog& dlg, CUserDriver& user) {
    Fill(user, "f");
    // Confirming the table marks the factors as changed, so OK writes them with the section.
    QueueTableAnswer(IDC_SECT_STIFF_OK);
    user.Click(IDC_SECT_ITEM_CALC);
    EXPECT_TRUE(ShownPage(dlg)->IsFactorsChanged());
    user.Click(IDOK);
  });
  ASSERT_TRUE(Sect().Exist(1));
  T_SECF_D f;
  ASSERT_TRUE(Secf().Get(1, f));
  T_SECF_D defaults;
  defaults.Initialize();
  EXPECT_EQ(f.fArea, 1.0);
  EXPECT_EQ(f.fWgt, defaults.fWgt);
  // Section and factors are written in one transaction, so a single Undo removes both.
  EXPECT_EQ(DB()->GetUndoCount(), undo + 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Sect().GetCount(), 0);
  EXPECT_EQ(Secf().GetCount(), 0);
}

TEST_F(SectEditor, FactorsAreWrittenOnlyAfterTheTableWasConfirmed) {
  struct Case {
    const char* what;
    int answer;  // 0: Calculate not pressed
  } cases[] = {{"not calculated", 0}, {"table cancelled", IDCANCEL}};
  for (const Case& c : cases) {
    RunFactory(0, [&](CDialog&, CUserDriver& user) {
      Fill(user, c.what);
      if (c.answer) {
        QueueTableAnswer(c.answer);
        user.Click(IDC_SECT_ITEM_CALC);
      }
      user.Click(IDOK);
    });
    EXPECT_EQ(Secf().GetCount(), 0) << c.what;
  }
  EXPECT_EQ(Sect().GetCount(), 2);
}

// The property table shows the six factors stored with the section; confirmed, they are
// saved over the section's stored factor record, whose weight factor (which the table never
// shows, set in the scale-factor dialog) stays as stored. A section without factors gets
// the initial record; a section renumbered by the same save takes its record along.
TEST_F(SectEditor, ConfirmedFactorsAreSavedOverTheStoredRecordKeepingItsWeightFactor) {
  T_SECF_D defaults;
  defaults.Initialize();
  struct Case {
    const char* what;
    bool stored;         // factors fArea 0.5, fWgt 0.7 stored with section 3
    const char* number;  // typed before the save; nullptr: left
    UINT savedUnder;
    double fArea, fWgt;  // what is stored after OK
  } cases[] = {
      {"factors stored", true, nullptr, 3, 0.5, 0.7},
      {"factors stored, renumbered", true, "6", 6, 0.5, 0.7},
      // The table's factors confirmed as shown: the initial ones, no record of their own.
      {"no factors stored", false, nullptr, 0, defaults.fArea, defaults.fWgt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddH(3, "three");
    if (c.stored) {
      T_SECF_D f;
      f.Initialize();
      f.fArea = 0.5;
      f.fWgt = 0.7;
      ASSERT_TRUE(Secf().TR_Add(3, f));
    }
    RunFactory(3, [&c](CDialog& dlg, CUserDriver& user) {
      if (c.number) user.Type(IDC_SECT_ITEM_NUMBER, c.number);
      QueueTableAnswer(IDC_SECT_STIFF_OK);
      user.Click(IDC_SECT_ITEM_CALC);
      // The table shows the stored area factor 0.5 when there is one, else 1.0, the value a fresh
      // factor record starts with.
      EXPECT_EQ(ShownPage(dlg)->GetSect().Part1.BaseA.Stiff.fArea, c.stored ? 0.5 : 1.0) << "the table shows it";
      user.Click(IDOK);
    });
    // No factor record is expected here; the section is deleted so the next case can add key 3
    // again.
    if (!c.savedUnder) {
      EXPECT_EQ(Secf().GetCount(), 0);
      ASSERT_TRUE(Sect().TR_Del(3));
      continue;
    }
    T_SECF_D g;
    ASSERT_TRUE(Secf().Get(c.savedUnder, g));
    EXPECT_EQ(g.fArea, c.fArea);
    EXPECT_EQ(g.fWgt, c.fWgt);
    EXPECT_EQ(Secf().GetCount(), 1);
    ASSERT_TRUE(Sect().TR_Del(c.savedUnder));
    // Deleting the section removes its factor record as well.
    ASSERT_EQ(Secf().GetCount(), 0) << "the factors go with their section";
  }
}

TEST_F(SectEditor, ARefusedSectionWriteWritesNoFactorsAndKeepsThemPending) {
  AddH(1, "one");
  AddH(2, "two");
  T_SECF_D own;
  own.Initialize();
  own.fArea = 0.5;
  ASSERT_TRUE(Secf().TR_Add(1, own));
  const int undo = DB()->GetUndoCount();
  RunFactory(1, [&](CDialog& dlg, CUserDriver& user) {
    QueueTableAnswer(IDC_SECT_STIFF_OK);
    user.Click(IDC_SECT_ITEM_CALC);
    // Key 2 belongs to another section, so OK is refused, the factors stay only under 1 and in the
    // page as still changed, and no transaction opens.
    user.Type(IDC_SECT_ITEM_NUMBER, "2");  // taken by another section
    user.Click(IDOK);
    EXPECT_TRUE(dlg.IsModalRunning());
    EXPECT_EQ(Secf().GetCount(), 1);
    EXPECT_EQ(DB()->GetUndoCount(), undo);
    EXPECT_TRUE(ShownPage(dlg)->IsFactorsChanged());
    // The second OK, under a free key, writes the section and its pending factors under 9 and
    // moves the record off 1, all in one transaction.
    user.Type(IDC_SECT_ITEM_NUMBER, "9");
    user.Click(IDOK);
  });
  EXPECT_TRUE(Secf().Exist(9));
  EXPECT_FALSE(Secf().Exist(1));
  EXPECT_EQ(DB()->GetUndoCount(), undo + 1);
}

TEST_F(SectEditor, ARenumberedSectionTakesItsFactorsAlong) {
  AddH(3, "three");
  T_SECF_D f;
  f.Initialize();
  f.fArea = 0.5;
  ASSERT_TRUE(Secf().TR_Add(3, f));
  RunFactory(3, [](CDialog&, CUserDriver& user) {
    user.Type(IDC_SECT_ITEM_NUMBER, "6");
    user.Click(IDOK);
  });
  // Renumbering without Calculate still moves the stored factors from 3 to 6.
  EXPECT_FALSE(Secf().Exist(3));
  T_SECF_D g;
  ASSERT_TRUE(Secf().Get(6, g));
  EXPECT_EQ(g.fArea, 0.5);
  // A later section under the old number starts without factors.
  RunFactory(3, [](CDialog&, CUserDriver& user) {
    Fill(user, "later");
    user.Click(IDOK);
  });
  // The new section under 3 gets no factor record, since the old one went to 6.
  EXPECT_TRUE(Sect().Exist(3));
  EXPECT_FALSE(Secf().Exist(3));
}

TEST_F(SectEditor, FactorsOfARenumberedSectionAreReadUnderTheKeyItIsStoredUnder) {
  AddH(3, "three");
  T_SECF_D f;
  f.Initialize();
  f.fIzz = 0.25;
  ASSERT_TRUE(Secf().TR_Add(3, f));
  RunFactory(3, [](CDialog&, CUserDriver& user) {
    user.Type(IDC_SECT_ITEM_NUMBER, "6");
    QueueTableAnswer(IDC_SECT_STIFF_OK);
    user.Click(IDC_SECT_ITEM_CALC);
    user.Click(IDOK);
  });
  T_SECF_D g;
  ASSERT_TRUE(Secf().Get(6, g));
  // The factors the table showed were read from the record under the old key 3, so the confirmed
  // save keeps its Izz factor under 6 and leaves one record.
  EXPECT_EQ(g.fIzz, 0.25);
  EXPECT_EQ(Secf().GetCount(), 1);
}

}  // namespace
