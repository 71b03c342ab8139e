// The attribute tool window and its building-model page on the sample: opening through the
// factory, picks from the view and the highlighted pick, typed numbers and their errors,
// refills on data-change notices, and the rows of a column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassMasg.h"
#include "db/CClassSect.h"
#include "db/CClassUccf.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/CToolsPrePage.h"

namespace {

// The page tests stand on two points a and b, which differ only in x = 6, and two columns running
// from a to b. col has section 1 and no material of its own, so the story's C35 applies to it;
// steel has section 3 and material 4.
class ToolsDlgTest : public ToolsFixture {
 protected:
  // The base SetUp must run first: it builds app, doc and db, which Table, AddRecord and
  // StoryGivesC35 all use.
  void SetUp() override {
    ToolsFixture::SetUp();
    memb = Table<CClassMemb>();
    T_PONT_D p;
    p.storyKey = STORY;
    ASSERT_TRUE(AddRecord<CClassPont>(p, a));
    p.x = 6;
    ASSERT_TRUE(AddRecord<CClassPont>(p, b));
    StoryGivesC35();
    // An ASSERT inside StoryGivesC35 returns only from that helper, so this check is what stops
    // SetUp before members are added on a story that does not give C35.
    if (HasFatalFailure()) return;
    // Material 0 means no material of its own, so the story's C35 (key 2) is the applied one;
    // MaterialAndSectionRowsOfferTheAppliedMaterialsSections relies on this.
    col = AddMemb(MembType::Column, 1, 0);
    steel = AddMemb(MembType::Column, 3, 4);  // Q235 of its own
    // Clearing the commands after setup lets Commands() in a test hold only what the window sent,
    // e.g. exactly {CMD_NEW_PICK} after a snapped open.
    app->GetHostMainWnd().ClearCommands();
  }
  // Every member here runs through a then b on STORY, with no thickness, design key or curves.
  UINT AddMemb(int type, UINT sect, UINT matl) { return AddMember(type, {a, b}, sect, matl); }
  // The record is copied so that a caller can reuse one T_MASG_D for several members
  // (ColumnAssignedValuesShowAsTexts does). The key is written both into the record and as
  // TR_Add's key, so the two always agree.
  void Assign(UINT key, const T_MASG_D& rec) {
    T_MASG_D r = rec;
    r.key = key;
    ASSERT_TRUE(Table<CClassMasg>()->TR_Add(key, r));
  }
  // The mode goes by address as the factory's argument. The tests read 1 as opened or reshown and
  // -1 as refused; a null argument is refused too (see RefusalsOfTheFactory).
  int Open(int mode) { return ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode); }
  // This is null when no tool window exists, so after a close only Page() may be called, never
  // List(), Row() or Items().
  CToolsPrePage* Page() { return CToolsDlg::GetMySelf() ? CToolsDlg::GetMySelf()->GetPrePage() : nullptr; }
  // Precondition: the window is open, since Page() is dereferenced unchecked.
  CPropList& List() { return Page()->GetPropList(); }
  // The list as cmdhost shows it, one item a line: "[G] TITLE" or "LABEL|KIND|VALUE|SEL".
  std::vector<std::string> Items() { return ItemLines(List(), ITEM_CLOSED | ITEM_SEL); }
  // This looks the row up by the loaded text of a label key; it is null when the list has no such
  // row, which Value and Choices turn into "<no row>".
  CCmbBtnProp* Row(const char* label) { return RowIn(List(), label); }
  std::string Value(const char* label) { return ValueOf(Row(label)); }
  std::string Choices(const char* label) { return ChoicesOf(Row(label)); }
  // This stands in for a pick in the view: the snapped object is set first, then the window is
  // asked to take it. 'p' snaps a point, and any other letter snaps a member. It needs an open
  // window.
  void Pick(char type, UINT key) {
    app->GetViewEvents().SetSnappedObject(type == 'p' ? CViewEventController::SNAP_POINT : CViewEventController::SNAP_MEMB,
                                          key);
    CToolsDlg::GetMySelf()->SetSnappedPtData();
  }
  // The edit's text is set and then applied through the page's own handler, so parsing, messages
  // and refills follow the same path as real input.
  void TypeNumber(const std::string& text) {
    Page()->GetNumberEdit().SetWindowText(text.c_str());
    Page()->ApplyInputNumber();
  }
  // These are the member keys the view's selection holds, not member numbers.
  std::vector<UINT> SelectedMembs() {
    CUIntArray k;
    db->GetViewCtrl()->GetAllSelectedMemb(k);
    return k.vec();
  }

  // This is the member table, cached in SetUp for number and material lookups.
  CClassMemb* memb = nullptr;
  // These keys are zero until SetUp fills them; a and b are point keys, and col and steel are
  // member keys.
  UINT a = 0, b = 0, col = 0, steel = 0;
};

// ---- the window ------------------------------------------------------------------------

TEST_F(ToolsDlgTest, MenuModeOpensEmptyAndReshowsWhileSnappedModeIsRefused) {
  // Menu mode opens with no object: the point list with its three groups closed, and point
  // snapping checked.
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  ASSERT_TRUE(CToolsDlg::IsAlive());
  CToolsDlg* dlg = CToolsDlg::GetMySelf();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetShownMode(), CToolsDlg::PAGE_PRE);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_PONT);
  EXPECT_EQ(Items(), (std::vector<std::string>{"[G] " + Text("IDS_CMD_ATTR_PONT_GENERAL") + " (closed)",
                                               "[G] " + Text("IDS_CMD_ATTR_PONT_LOAD") + " (closed)",
                                               "[G] " + Text("IDS_CMD_ATTR_PONT_BOUNDARY") + " (closed)"}));
  EXPECT_TRUE(I_MainFrameBase::GetMySelf()->IsToolbarButtonChecked(I_MainFrameBase::ID_SNAP_POINT));
  EXPECT_EQ(dlg->CanReceiveSnapEvent(), 1) << "the number edit took the focus and the view's picks";

  // Picking a member while the window is open switches the list to the column rows.
  Pick('m', col);
  ASSERT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);
  // steel is snapped in the view but not taken; a second snapped-mode open must be refused,
  // leaving the window on col.
  app->GetViewEvents().SetSnappedObject(CViewEventController::SNAP_MEMB, steel);
  EXPECT_EQ(Open(CMD_TOOL_SNAPPED), -1);
  EXPECT_EQ(CToolsDlg::GetMySelf(), dlg);
  EXPECT_EQ(Page()->GetShownKey(), col) << "mode 2 on an open window changes nothing";
  EXPECT_EQ(Open(CMD_TOOL_NOTHING), -1);

  // Menu mode on an open window reuses the same window and resets it: the point list, no current
  // key and radio 0.
  EXPECT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  EXPECT_EQ(CToolsDlg::GetMySelf(), dlg);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_PONT);
  EXPECT_EQ(dlg->GetCurObjKey(), 0u);
  EXPECT_EQ(Page()->GetRadio(), 0);
}

// Snapped mode takes its object from the view at open time, so the snap must be set before Open.
TEST_F(ToolsDlgTest, SnappedModeOpensOnTheSnappedColumnAndClosingTellsTheMainWindow) {
  app->GetViewEvents().SetSnappedObject(CViewEventController::SNAP_MEMB, col);
  ASSERT_EQ(Open(CMD_TOOL_SNAPPED), 1);
  // Only the member highlight is set; the point highlight is cleared.
  EXPECT_EQ(I_ModelBase::MEMBKEY, col);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  EXPECT_EQ(CToolsDlg::GetMySelf()->GetCurObjKey(), col);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);
  EXPECT_EQ(Page()->GetRadio(), 1);
  EXPECT_EQ(Page()->GetObjTypeText(), CString("m"));
  EXPECT_EQ(SelectedMembs(), std::vector<UINT>{col});
  CString number;
  Page()->GetNumberEdit().GetWindowText(number);
  // The edit shows the member's number, not its key; the two may differ.
  EXPECT_EQ(number, CString(std::to_string(memb->GetMembNoByKey(col)).c_str()));
  EXPECT_EQ(Commands(), std::vector<UINT>{CToolsDlg::CMD_NEW_PICK});
  EXPECT_GE(view->GetHighlightRefreshCount(), 1);

  // The close button posts WM_CLOSE; the window ends and tells the main window.
  CUserDriver user(Page());
  // The click only posts WM_CLOSE, so the queue must be pumped before the window is gone and
  // CMD_TOOLS_ENDED reaches the main window.
  ASSERT_TRUE(user.Click(IDC_TOOLS_CLOSE));
  AfxPumpMessages();
  EXPECT_EQ(CToolsDlg::IsAlive(), 0);
  EXPECT_EQ(CToolsDlg::GetMySelf(), nullptr);
  EXPECT_EQ(Commands().back(), (UINT)CToolsDlg::CMD_TOOLS_ENDED);
  // GetMySelf is null after the close, so the factory builds a new window rather than refusing.
  EXPECT_EQ(Open(CMD_TOOL_SNAPPED), 1) << "a closed window opens again";
}

TEST_F(ToolsDlgTest, RefusalsOfTheFactory) {
  // With nothing snapped, snapped mode has no object to open on.
  app->GetViewEvents().ClearSnappedObject();
  EXPECT_EQ(Open(CMD_TOOL_SNAPPED), -1) << "nothing snapped";
  EXPECT_EQ(Open(CMD_TOOL_NOTHING), -1);
  // Post mode refuses even menu mode; it is switched off again so that the following checks run in
  // the normal state.
  doc->SetPostMode(TRUE);
  EXPECT_EQ(Open(CMD_TOOL_BY_MENU), -1) << "post mode";
  doc->SetPostMode(FALSE);
  EXPECT_EQ(CToolsDlg::GetMySelf(), nullptr);
  EXPECT_EQ(ICmdDialog::DoModeless("CToolsDlg", nullptr, nullptr), -1);
}

TEST_F(ToolsDlgTest, PickingTheHighlightedObjectAgainDoesNothingAndEscClearsTheHighlight) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  // A point pick sets PONTKEY and clears MEMBKEY, the reverse of a member pick.
  Pick('p', a);
  EXPECT_EQ(I_ModelBase::PONTKEY, a);
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(Page()->GetObjTypeText(), CString("p"));
  app->GetHostMainWnd().ClearCommands();
  const int refreshes = view->GetHighlightRefreshCount();
  // The marker group is a probe: any refill of the list would drop it, so seeing it still last
  // proves nothing was refilled.
  List().AddGroupItem("marker");
  Pick('p', a);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(view->GetHighlightRefreshCount(), refreshes);
  EXPECT_EQ(Items().back(), "[G] marker (closed)") << "nothing refilled";

  // Switching from a point to a member moves the highlight: PONTKEY is cleared.
  Pick('m', col);
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  EXPECT_EQ(I_ModelBase::MEMBKEY, col);

  CUserDriver user(CToolsDlg::GetMySelf());
  // Esc is delivered as a message, so the pump is needed before both highlights are seen cleared
  // and the window ended.
  user.Key(0, VK_ESCAPE);
  AfxPumpMessages();
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(CToolsDlg::GetMySelf(), nullptr) << "Esc still ends the window as a dialog key";
}

TEST_F(ToolsDlgTest, RadioSwitchesPointAndMemberEntry) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  CUserDriver user(Page());
  // Text and a point highlight are set first so that switching to the member radio can be seen
  // clearing both.
  Page()->GetNumberEdit().SetWindowText("5");
  I_ModelBase::PONTKEY = a;
  ASSERT_TRUE(user.Check(IDC_TOOLS_MEMB_RADIO, 1));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);
  // The member list without an object has five closed groups, the first titled like the point
  // list's general group.
  EXPECT_EQ(Items().size(), 5u);
  EXPECT_EQ(Items()[0], "[G] " + Text("IDS_CMD_ATTR_PONT_GENERAL") + " (closed)");
  EXPECT_EQ(I_ModelBase::PONTKEY, 0u);
  EXPECT_EQ(Page()->GetNumberEdit().GetParamKind(), CToolsPrePage::PARAM_MEMBER);
  EXPECT_TRUE(I_MainFrameBase::GetMySelf()->IsToolbarButtonChecked(I_MainFrameBase::ID_SNAP_MEMB));
  EXPECT_FALSE(I_MainFrameBase::GetMySelf()->IsToolbarButtonChecked(I_MainFrameBase::ID_SNAP_POINT));
  CString text;
  Page()->GetNumberEdit().GetWindowText(text);
  EXPECT_TRUE(text.IsEmpty());

  // The radio it already has changes nothing.
  List().AddGroupItem("marker");
  // Calling the handler with the member radio already on must not refill; the marker staying last
  // proves it.
  Page()->OnPontMembRadio();
  EXPECT_EQ(Items().back(), "[G] marker (closed)");

  // Switching back restores the point list and point number entry.
  ASSERT_TRUE(user.Check(IDC_TOOLS_PONT_RADIO, 1));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_PONT);
  EXPECT_EQ(Page()->GetNumberEdit().GetParamKind(), CToolsPrePage::PARAM_POINT);
}

// ---- typed numbers ---------------------------------------------------------------------

TEST_F(ToolsDlgTest, TypedMemberNumberSelectsAndFillsAndBadInputIsTold) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  CUserDriver user(Page());
  ASSERT_TRUE(user.Check(IDC_TOOLS_MEMB_RADIO, 1));
  // Member snapping is unchecked first so that the check on the next lines proves a typed number
  // checks it again.
  I_MainFrameBase::GetMySelf()->SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, FALSE);
  // A number, not a key, is typed; GetMembNoByKey turns col's key into it.
  const std::string no = std::to_string(memb->GetMembNoByKey(col));
  TypeNumber(no);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);
  EXPECT_EQ(I_ModelBase::MEMBKEY, col);
  EXPECT_EQ(SelectedMembs(), std::vector<UINT>{col});
  EXPECT_TRUE(I_MainFrameBase::GetMySelf()->IsToolbarButtonChecked(I_MainFrameBase::ID_SNAP_MEMB));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_ID"), no);

  // Not one number: told in the message window, empty member groups, nothing highlighted.
  TypeNumber(no + " " + no);
  // Two numbers are refused in the message window, not in a box; the list drops to the empty
  // member groups and the highlight is cleared.
  ASSERT_NE(app->GetMessages().LastOutput(), nullptr);
  EXPECT_EQ(std::string(app->GetMessages().LastOutput()->m_strText.c_str()), Text("IDS_CMD__INPUT_ONE_MEMB"));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);

  // A text that does not parse: told, the list stays.
  TypeNumber(no);
  // The count is taken after a valid number refilled the column list, so the parse error can be
  // seen leaving that list in place.
  const int before = app->GetMessages().GetCount();
  TypeNumber("12x");
  EXPECT_EQ(app->GetMessages().GetCount(), before + 1);
  // rfind with position 0 tests for a prefix: the message begins with the parse-error text and may
  // carry more after it.
  EXPECT_EQ(std::string(app->GetMessages().LastOutput()->m_strText.c_str()).rfind(Text("IDS_CMD__PARSING_ERROR"), 0), 0u);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);

  // A number of no member: a message box and the empty groups.
  const int boxes = AfxGetMessageCount();
  // No member of this model has number 99999, so the page answers with a message box, unlike the
  // other input errors, which go to the message window.
  TypeNumber("99999");
  ASSERT_EQ(AfxGetMessageCount(), boxes + 1);
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Text("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);
}

TEST_F(ToolsDlgTest, PointEntryErrors) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  // Empty text is told in the message window and leaves the point list shown.
  TypeNumber("");
  EXPECT_EQ(std::string(app->GetMessages().LastOutput()->m_strText.c_str()), Text("IDS_CMD__INPUT_ONE_POINT"));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_PONT);
  const int boxes = AfxGetMessageCount();
  TypeNumber("99999");
  ASSERT_EQ(AfxGetMessageCount(), boxes + 1);
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Text("IDS_CMD_ATTR_MEMB_NOT_PONT_KEY"));
  // A valid point number highlights and selects point a, by number again.
  TypeNumber(std::to_string(Table<CClassPont>()->GetPontNoByKey(a)));
  EXPECT_EQ(I_ModelBase::PONTKEY, a);
  CUIntArray sel;
  db->GetViewCtrl()->GetAllSelectedPont(sel);
  EXPECT_EQ(sel.vec(), std::vector<UINT>{a});
}

// ---- refills ---------------------------------------------------------------------------

TEST_F(ToolsDlgTest, DataChangeCodesRefillOrLeaveTheList) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  // The offset is empty before any assignment record exists.
  ASSERT_EQ(Value("IDS_CMD_ATTR_MEMB_OFFSET"), "");
  T_MASG_D m;
  m.offset = "0.1, 0.2";
  // TR_Add itself raises the notice that refills the page; no message is sent here.
  Assign(col, m);  // the model's notice shows it
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_OFFSET"), "0.1, 0.2");
  // The list is emptied before each notice, so "<no row>" afterwards means this code refilled
  // nothing, while the list kind stays column.
  for (int code : {108, 106, 227, 999}) {
    List().RemoveAll();
    Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, code);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_OFFSET"), "<no row>") << code << " refills nothing";
    EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN) << code;
  }
  // Each of these codes fills the emptied list again from the model, bringing the offset row back.
  for (int code : {101, 105, 201, 213, 234, 400}) {
    List().RemoveAll();
    Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, code);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_OFFSET"), "0.1, 0.2") << code << " refills";
  }
  // This code drops the page to the empty member groups.
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 233);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);

  // A change made through the page's attribute control refills before it returns.
  Pick('m', steel);
  // No notice is sent: the attribute control refills the page itself before it returns, so the row
  // already reads 30.
  ASSERT_TRUE(Page()->GetAttrCtrl().ModifyMembBetaAngle(30));
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_BETA_ANGLE")->GetValue().ToDouble(), 30.0);
}

// A member without rows (a lintel) shows the empty member groups, not the previous
// member's rows, and nothing stays highlighted or edited.
TEST_F(ToolsDlgTest, AMemberWithoutRowsEmptiesTheListAndItsHighlight) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  // The lintel is added after col is shown, so the test can see col's rows replaced rather than
  // kept.
  const UINT lintel = AddMemb(MembType::Lintel, 1, 0);
  Pick('m', lintel);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);
  EXPECT_EQ(Items().size(), 5u);
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(Page()->GetShownKey(), 0u);
  // The attribute control's key is reset to 0, so an edit made now cannot reach the column shown
  // before.
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjKey, 0u) << "no edit reaches the column";
  // The lintel is still selected and numbered in the edit, though it has no rows and no highlight.
  EXPECT_EQ(SelectedMembs(), std::vector<UINT>{lintel});
  CString number;
  Page()->GetNumberEdit().GetWindowText(number);
  EXPECT_EQ(number, CString(std::to_string(memb->GetMembNoByKey(lintel)).c_str()));
}

// ---- the column's rows -----------------------------------------------------------------

TEST_F(ToolsDlgTest, ColumnRowsInOrderWithTheirStrips) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  // Each entry gives the label key, the row kind, and the first and third buttons of its strip,
  // with 0 meaning no strip; the order is the list's order.
  const std::vector<StripRow> rows = {
      {"IDS_CMD_ATTR_MEMB_ID", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_MEMB_TYPE", 0, 0, 0},
      {"IDS_CMD_ATTR_PONT_STORY", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_MATERIAL", 5, 32800, 34572},
      {"IDS_CMD_ATTR_MEMB_SECTION", 5, 32808, 34573},
      {"IDS_CMD_ATTR_MEMB_LENGTH", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_BETA_ANGLE", 6, 34187, 34574},
      {"IDS_CMD_ATTR_MEMB_CONNECTED_PONTS", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_COL_LOW_STORY", 5, 33775, 34575},
      {"IDS_CMD_ATTR_MEMB_COL_TRANS", 5, 33775, 34576},
      {"IDS_CMD_ATTR_MEMB_COL_CORNER", 5, 33775, 34577},
      {"IDS_CMD_ATTR_MEMB_COL_VOLUNTARY", 5, 33775, 34578},
      {"IDS_CMD_ATTR_MEMB_COL_PROTECT", 5, 34214, 34064},
      {"IDS_CMD_ATTR_MEMB_COL_LOAD", 5, 33693, 34585},
      {"IDS_CMD_ATTR_MEMB_TEMPERATURE", 3, 32989, 34515},
      {"IDS_CMD_PJST_SUPPORT", 5, 32825, 34590},
      {"IDS_CMD_ATTR_MEMB_OFFSET", 3, 34209, 34513},
      {"IDS_CMD_ATTR_MEMB_LVL", 5, 34405, 34498},
      {"IDS_CMD_ATTR_MEMB_STIFF_FACT", 3, 33776, 34506},
      {"IDS_CMD_ATTR_MEMB_DEC_FACT", 3, 34407, 34499},
      {"IDS_CMD_ATTR_MEMB_SEIS_FACT", 3, 33650, 34504},
      {"IDS_CMD_ATTR_MEMB_EFFECT_FACT", 3, 34674, 34505},
      {"IDS_CMD_ATTR_MEMB_UNBRACED_LENG", 3, 34675, 34671},
      {"IDS_CMD_ATTR_MEMB_LIMITING_RATIO", 3, 34676, 34672},
  };
  // ASSERT_NO_FATAL_FAILURE carries a row-count failure out of the helper. With othersBare false,
  // rows without a strip are not checked for buttons.
  ASSERT_NO_FATAL_FAILURE(ExpectStripRows(List(), rows, "a concrete column without a factor record", false));
  int groups = 0;
  for (const std::string& s : Items())
    if (s.rfind("[G]", 0) == 0) {
      ++groups;
      EXPECT_EQ(s.find("(closed)"), std::string::npos) << s;
    }
  EXPECT_EQ(groups, 5);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_COLUMN);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjKey, col);
  // Connected points show as point numbers joined by ", ", in the member's point order a then b.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"),
            std::to_string(Table<CClassPont>()->GetPontNoByKey(a)) + ", " +
                std::to_string(Table<CClassPont>()->GetPontNoByKey(b)));
  // With no load assigned, the row offers only NONE, selected at index 0.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_LOAD"), Text("IDS_CMD_ATTR_NONE") + " @0");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_TEMPERATURE"), Text("IDS_CMD_ATTR_NONE"));
  // Without an assignment record, the seven stiffness factors each show 1.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_STIFF_FACT"), "1, 1, 1, 1, 1, 1, 1");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SEIS_FACT"), "1");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_EFFECT_FACT"), "1, 1");
  EXPECT_EQ(Choices("IDS_CMD_PJST_SUPPORT").substr(0, Text("IDS_CMD_ATTR_AUTO").size()), Text("IDS_CMD_ATTR_AUTO"));
  EXPECT_EQ(Row("IDS_CMD_PJST_SUPPORT")->GetSelected(), 0) << "an empty support code is AUTO";
}

TEST_F(ToolsDlgTest, ColumnAssignedValuesShowAsTexts) {
  T_MASG_D m;
  m.tempFlag = 1, m.temp[0] = 20, m.temp[1] = 30;
  m.support = "3";
  // With noThird set, the third unbraced length shows as "No". steel reuses this record with
  // noThird 0 and unbraced3 2, so it shows "3.5, 3.5, 2".
  m.unbraced[0] = m.unbraced[1] = 3.5, m.noThird = 1;
  m.seisFlag = 1, m.seisFact = 1.25;
  m.effFlag = 1, m.effFact[0] = 1.1, m.effFact[1] = 0.9;
  // Only the third of the seven stiffness factors changes; the rest keep 1.
  m.stiffFlag = 1, m.stiff[2] = 0.5;
  Assign(col, m);
  // The record is reused for steel, so steel shares col's temperature and factors and differs only
  // in support and the third unbraced length.
  m.support = "9";
  m.noThird = 0, m.unbraced3 = 2;
  Assign(steel, m);
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_TEMPERATURE"), "20, 30");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNBRACED_LENG"), "3.5, 3.5, No");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SEIS_FACT"), "1.25");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_EFFECT_FACT"), "1.1, 0.9");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_STIFF_FACT"), "1, 1, 0.5, 1, 1, 1, 1");
  EXPECT_EQ(Value("IDS_CMD_PJST_SUPPORT"), Text("IDS_CMD_ATTR_ROLLER"));
  Pick('m', steel);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNBRACED_LENG"), "3.5, 3.5, 2");
  EXPECT_EQ(Row("IDS_CMD_PJST_SUPPORT")->GetSelected(), -1) << "a code past the choices selects nothing";
  EXPECT_EQ(Value("IDS_CMD_PJST_SUPPORT"), "");
}

TEST_F(ToolsDlgTest, MaterialAndSectionRowsOfferTheAppliedMaterialsSections) {
  UINT applied = 0;
  int flag = 0;
  // col has no material of its own, so the applied material comes from the story.
  ASSERT_TRUE(memb->GetAppliedMatlKey(col, applied, flag));
  ASSERT_NE(applied, 0u);
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  CCmbBtnProp* matl = Row("IDS_CMD_ATTR_MEMB_MATERIAL");
  ASSERT_NE(matl, nullptr);
  EXPECT_EQ(matl->GetCmbItemData(), applied) << "no material of its own: the applied one";
  CCmbBtnProp* sect = Row("IDS_CMD_ATTR_MEMB_SECTION");
  ASSERT_NE(sect, nullptr) << "the section row lists the applied material's sections";
  EXPECT_EQ(sect->GetCmbItemData(), 1u);
  CUIntArray expected;
  Table<CClassSect>()->GetKeyListByMatl(applied, expected);
  // The section choices are exactly the applied material's section keys, in the table's order.
  EXPECT_EQ(sect->GetItemDataArray().vec(), expected.vec());

  // A material that its list does not offer (a model saved so: the table refuses a steel
  // material on a concrete section) is shown all the same, never the list's first.
  ASSERT_TRUE(StoreUnchecked("MEMB", col, "matlKey", "4"));  // steel, not offered for a concrete section
  // 201 is one of the refilling codes, so the row is rebuilt from the stored field.
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 201);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_MATERIAL")->GetCmbItemData(), 4u);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), "Q235");
  // The expected section list is the sections of the material the row now shows, with section 1
  // appended because it is not among them.
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_SECTION")->GetItemDataArray().vec(), [&] {
    CUIntArray k;
    Table<CClassSect>()->GetKeyListByMatl(Row("IDS_CMD_ATTR_MEMB_MATERIAL")->GetCmbItemData(), k);
    k.Add(1);
    return k.vec();
  }()) << "the sections of the material the row shows, then the member's own";
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_SECTION")->GetCmbItemData(), 1u) << "the section the member has";
}

TEST_F(ToolsDlgTest, AFillStoppedByTheMaterialListLeavesTheGroupsClosed) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  // A section of a material kind no material has.
  auto* sects = Table<CClassSect>();
  // The odd section is a copy of section 1 under a new key, with iMatlType 9, a kind that no
  // material here has.
  T_SECT_D odd;
  ASSERT_TRUE(sects->Get(1, odd));
  odd.iMatlType = 9;
  const UINT oddKey = sects->GetNewKey();
  odd.key = oddKey;
  ASSERT_TRUE(sects->TR_Add(oddKey, odd));
  const UINT lost = AddMemb(MembType::Column, oddKey, 0);
  Pick('m', lost);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);
  // The fill stops at the material list: only three rows are made, and the groups stay closed.
  EXPECT_EQ(List().GetRowCount(), 3);
  EXPECT_EQ(Items()[0], "[G] " + Text("IDS_CMD_ATTR_MEMB_GENERAL") + " (closed)");
}

TEST_F(ToolsDlgTest, DesignRowsInNormalAndAutomaticMemberTypeMode) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', col);
  // Choices are joined by ",", and ChoicesOf appends " @" and the selected index.
  const std::string autoYesNo = Text("IDS_CMD_ATTR_AUTO") + "," + Text("IDS_CMD_ATTR_YES") + "," + Text("IDS_CMD_ATTR_NO");
  const std::string yesNo = Text("IDS_CMD_ATTR_YES") + "," + Text("IDS_CMD_ATTR_NO");
  // Low story automatic, protection yes (its flag off).
  T_DMTP_D block = Page()->GetAttrRecord().dmtp;
  // The block must be in use (lead nonzero) for the values set below to be read.
  ASSERT_NE(block.lead, 0);
  block.value[0] = 0;  // AUTO
  block.value[4] = 1;  // YES
  block.value[1] = 0;  // transfer YES
  // Like ModifyMembBetaAngle, this refills the page before returning, so the rows can be read at
  // once.
  ASSERT_TRUE(Page()->GetAttrCtrl().ModifyMembDType(block, 0));
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_LOW_STORY"), autoYesNo + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_PROTECT"), autoYesNo + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_TRANS"), yesNo + " @0");
  EXPECT_EQ(Page()->GetProtectText(), CString(Text("IDS_CMD_ATTR_YES").c_str()));
  // In normal mode, the grade row is a combo.
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_LVL")->GetColType(), PROP_COL_COMBO);

  doc->SetAutoMembTypeMode(TRUE);
  // The notice refills the list so that the new mode shows in the rows.
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 202);
  // Only the prefix is compared, so the selected index after "@" is not pinned here.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_LOW_STORY").substr(0, yesNo.size() + 2), yesNo + " @")
      << "AUTO dropped, the flag ignored";
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_COL_PROTECT"), yesNo + " @0");
  CCmbBtnProp* grade = Row("IDS_CMD_ATTR_MEMB_LVL");
  // In automatic mode, the grade turns into a text-command row that still shows a value.
  ASSERT_EQ(grade->GetColType(), PROP_COL_TEXT_CMD);
  EXPECT_FALSE(grade->FormatProperty().IsEmpty()) << "the grade shows as a text";
}

TEST_F(ToolsDlgTest, EquivalentMomentForSteelAndUncertainCombinationForConcreteWithARecord) {
  ASSERT_EQ(Open(CMD_TOOL_BY_MENU), 1);
  Pick('m', steel);
  ASSERT_TRUE(memb->IsSteel(steel));
  // A steel column gets the equivalent-moment row and not the uncertain-combination row.
  EXPECT_NE(Row("IDS_CMD_ATTR_MEMB_EQUIV_MOM_FCT"), nullptr);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), nullptr);
  Pick('m', col);
  ASSERT_TRUE(memb->IsRC(col));
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_EQUIV_MOM_FCT"), nullptr);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), nullptr) << "no record";
  T_UCCF_D u;
  u.memb = col, u.factor = 1.2;
  // The factor record alone does not refill the page; notice 226 does, adding the row as the
  // list's last.
  ASSERT_TRUE(Table<CClassUccf>()->TR_Add(u));
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 226);
  EXPECT_NE(Row("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), nullptr);
  EXPECT_EQ(List().GetRow(List().GetRowCount() - 1)->GetName(), CString(Text("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT").c_str()));
}

TEST_F(ToolsDlgTest, DeleteMessageIsRegisteredAtLoad) {
  // RegisterWindowMessage hands out values from 0xC000 up, and the same string yields the same
  // value within a session, so both checks hold.
  EXPECT_GE(CToolsPrePage::WM_PROPLIST_PRE_DEL, 0xC000u);
  EXPECT_EQ(CToolsPrePage::WM_PROPLIST_PRE_DEL, RegisterWindowMessageA("ID_PROPLIST_PRE_DEL"));
}

}  // namespace
