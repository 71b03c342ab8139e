// The analysis-model page of the attribute tool window: the page shown in post mode,
// elements picked and typed by number with their errors, the selection and the highlighted
// element, refills on data-change notices, deletions from the factor and hinge rows, the
// force-view toggle, and the rows of every element kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassCmld.h"
#include "db/CClassMasg.h"
#include "db/CClassPMemb.h"
#include "db/CClassStld.h"
#include "db/CViewCtrl.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/CToolsPostPage.h"
#include "tools/ElemAttrRows.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"

namespace {

using Lines = std::vector<std::string>;

// Returns an empty string for a null window, so a control the page lacks makes the caption check
// fail rather than crash.
std::string WindowText(const CWnd* w) {
  CString s;
  if (w) w->GetWindowText(s);
  return s.c_str();
}

// Builds six members of different types on the corner points, opens the tool window modeless by
// menu, switches the document to post mode and keeps the analysis database in post. The recorded
// commands and attribute calls are cleared last, so each test counts only what its own body
// caused.
class ToolsPostPageTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    AddCorners();
    // The members below index pts, so setup stops if AddCorners failed.
    if (HasFatalFailure()) return;
    col = AddMember(MembType::Column, {pts[0], pts[1]}, 1);
    beam = AddMember(MembType::Beam, {pts[0], pts[1]}, 2);
    sbeam = AddMember(MembType::SecondaryBeam, {pts[1], pts[2]}, 2);
    wall = AddMember(MembType::Wall, {pts[2], pts[3]}, 0, 0, 1);
    slab = AddMember(MembType::Slab, {pts[0], pts[1], pts[2], pts[3]}, 0, 0, 2);
    brace = AddMember(MembType::Brace, {pts[3], pts[0]}, 3);
    // Every helper reaches the page through CToolsDlg::GetMySelf, which needs this modeless
    // window; DoModeless must report 1.
    ASSERT_EQ(ICmdDialog::DoModeless("CToolsDlg", nullptr, &menuMode), 1);
    doc->SetPostMode(TRUE);
    post = doc->GetMDBCtrl()->GetDBPost();
    // Cleared after all setup steps so that Commands() in a test sees only what the test body
    // posted.
    app->GetHostMainWnd().ClearCommands();
    CMembDataCtrl::ClearCalls();
  }
  // Yields null while no tool window exists; List() dereferences it, so it relies on the window
  // opened in SetUp.
  CToolsPostPage* Page() { return CToolsDlg::GetMySelf() ? CToolsDlg::GetMySelf()->GetPostPage() : nullptr; }
  CPropList& List() { return Page()->GetPropList(); }
  // The list as lines: "[G] TITLE" for a group, "LABEL|KIND|VALUE" for a row.
  Lines Items() { return ItemLines(List(), 0); }
  CCmbBtnProp* Row(const char* label) { return RowIn(List(), label); }
  std::string Value(const char* label) { return ValueOf(Row(label)); }
  // Replays a view pick: the view controller records a member snap with the key, then the dialog
  // reads the snapped data as it does after a real pick.
  void Pick(UINT key) {
    app->GetViewEvents().SetSnappedObject(CViewEventController::SNAP_MEMB, key);
    CToolsDlg::GetMySelf()->SetSnappedPtData();
  }
  // Typed into the number edit, then Return as the user presses it.
  void TypeNumber(const std::string& text) {
    // The text is set directly, then CUserDriver sends Return to the control with id
    // IDC_TOOLS_POST_NUMBER, so the page's own key handling applies the number.
    Page()->GetNumberEdit().SetWindowText(text.c_str());
    CUserDriver user(Page());
    user.Key(IDC_TOOLS_POST_NUMBER, VK_RETURN);
  }
  // Reads the selection from the analysis database's view control, because the page selects
  // analysis elements, not building members.
  std::vector<UINT> SelectedElems() {
    CUIntArray k;
    post->GetViewCtrl()->GetAllSelectedPMemb(k);
    return k.vec();
  }
  std::string EditText() {
    CString s;
    Page()->GetNumberEdit().GetWindowText(s);
    return s.c_str();
  }
  // Adds or modifies by key, so a second call on the same member goes through TR_Modify; the undo
  // test relies on this for its change from another window.
  void PutEasg(UINT key, const T_EASG_D& rec) {
    T_EASG_D r = rec;
    r.key = key;
    auto* t = Table<CClassEasg>();
    ASSERT_TRUE(t->Exist(key) ? t->TR_Modify(key, r) : t->TR_Add(key, r));
  }
  // The five group headers of an empty list, in their order; tests compare Items() with it to
  // recognise the reset page.
  Lines EmptyGroups() {
    Lines out;
    for (const char* k : {"IDS_CMD_ATTR_MEMB_GENERAL", "IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE", "IDS_CMD_ATTR_MEMB_LOAD",
                          "IDS_CMD_ATTR_MEMB_FACT", "IDS_CMD_ATTR_MEMB_NON_LINEAR_HINGE"})
      out.push_back("[G] " + Text(k));
    return out;
  }

  // Passed by address to DoModeless as the way the window was opened.
  int menuMode = CMD_TOOL_BY_MENU;
  DB_CDataBase* post = nullptr;
  UINT col = 0, beam = 0, sbeam = 0, wall = 0, slab = 0, brace = 0;
};

// ---- the page in the window ------------------------------------------------------------

TEST_F(ToolsPostPageTest, PostModeShowsThePageOfElementsAndItsEditTakesPicks) {
  CToolsDlg* dlg = CToolsDlg::GetMySelf();
  // Re-runs the menu-opening path now that SetUp has entered post mode, so the shown page is
  // chosen for that mode.
  dlg->SetInitDataByMenu();
  EXPECT_EQ(dlg->GetShownMode(), CToolsDlg::PAGE_POST);
  ASSERT_NE(Page()->m_hWnd, nullptr);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_EMPTY);
  EXPECT_EQ(Items(), EmptyGroups());
  EXPECT_TRUE(I_MainFrameBase::GetMySelf()->IsToolbarButtonChecked(I_MainFrameBase::ID_SNAP_MEMB));
  EXPECT_EQ(Page()->GetNumberEdit().GetParamKind(), CParamTool::KIND_ELEMENT);
  // The page's number edit took the focus, so the window takes the view's picks.
  EXPECT_EQ(dlg->CanReceiveSnapEvent(), 1);
  EXPECT_EQ(Page()->GetEditHandlerItem(), static_cast<I_ViewEventHandlerItem*>(&Page()->GetNumberEdit()));

  // A pick: the element alone is selected, its number in the edit, its rows shown.
  CUIntArray some, none;
  // The beam is selected first; the check after the pick shows the col alone, so the pick replaced
  // the selection rather than adding to it.
  some.Add(beam);
  post->GetViewCtrl()->Select(nullptr, none, none, none, some, 0, 0, 0);
  Pick(col);
  EXPECT_EQ(Commands(), std::vector<UINT>{CToolsDlg::CMD_NEW_PICK});
  // MEMBKEY is the global highlighted element; the pick sets it to the picked key.
  EXPECT_EQ(I_ModelBase::MEMBKEY, col);
  EXPECT_EQ(SelectedElems(), std::vector<UINT>{col});
  EXPECT_EQ(EditText(), std::to_string(col));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_COLUMN);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_P_COLUMN);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjKey, col);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_ID"), std::to_string(col));
  // The section row reads key, colon and name; the same form appears for the material in
  // ElemRowsTest.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SECTION"), "1:C500x500");
  // The force view is hidden once an element is shown.
  EXPECT_FALSE(Page()->GetDlgItem(IDC_TOOLS_POST_FORCE_LC)->IsWindowVisible());
}

TEST_F(ToolsPostPageTest, TheWindowShowsThePageOfTheCurrentMode) {
  CToolsDlg* dlg = CToolsDlg::GetMySelf();
  struct Case {
    BOOL post;
    bool analysisView;
    int page;
  };
  // Pre-processing in plan view gives the pre page; the analysis view in pre-processing, or post
  // mode even in plan view, gives the post page.
  for (const Case& c : {Case{FALSE, false, CToolsDlg::PAGE_PRE}, Case{FALSE, true, CToolsDlg::PAGE_POST},
                        Case{TRUE, false, CToolsDlg::PAGE_POST}}) {
    doc->SetPostMode(c.post);
    c.analysisView ? view->SetAnalysisView() : view->SetPlanView(3);
    dlg->SetInitDataByMenu();
    EXPECT_EQ(dlg->GetShownMode(), c.page) << c.post << c.analysisView;
    EXPECT_EQ(dlg->GetCurMode(), c.page);
    CWnd* postPage = Page();
    // m_hWnd is tested first so IsWindowVisible is only asked of a created window.
    EXPECT_EQ(postPage->m_hWnd && postPage->IsWindowVisible(), c.page == CToolsDlg::PAGE_POST);
  }
}

TEST_F(ToolsPostPageTest, TypedNumbersAndTheirErrors) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  // Another element selected before: the typed one becomes the whole selection.
  Pick(beam);
  ASSERT_EQ(SelectedElems(), std::vector<UINT>{beam});
  // Commands cleared after the pick, so the check below counts only what typing posted.
  app->GetHostMainWnd().ClearCommands();
  TypeNumber(std::to_string(col));
  EXPECT_EQ(SelectedElems(), std::vector<UINT>{col});
  EXPECT_EQ(I_ModelBase::MEMBKEY, col);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_COLUMN);
  EXPECT_EQ(Page()->GetShownKey(), col);
  EXPECT_EQ(EditText(), std::to_string(col));
  EXPECT_TRUE(Commands().empty()) << "the element is selected already: nothing dropped";
  EXPECT_EQ(WindowText(Page()->GetDlgItem(IDC_TOOLS_POST_TOGGLE)),
            Text("IDS_CMD_ATTR_MEMB_FORC"));

  // A negative number clears the highlight only.
  TypeNumber("-3");
  // The list kind below stays LIST_COLUMN, so the negative number leaves the shown rows untouched.
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_COLUMN);

  // Not an integer: the highlight goes and the five empty groups come.
  I_ModelBase::MEMBKEY = col;
  TypeNumber("abc");
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(Items(), EmptyGroups());

  // 0 and a number of no element: the message, the empty groups; the selection stays.
  for (const char* text : {"0", "9999"}) {
    // Each pass first shows col so the selection is {col}; the bad number must then raise exactly
    // one message box and empty the list, yet leave that selection.
    TypeNumber(std::to_string(col));
    const int boxes = AfxGetMessageCount();
    TypeNumber(text);
    ASSERT_EQ(AfxGetMessageCount(), boxes + 1) << text;
    EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Text("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"));
    EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_EMPTY) << text;
    EXPECT_EQ(Items(), EmptyGroups()) << text;
    EXPECT_EQ(I_ModelBase::MEMBKEY, 0u) << text;
    EXPECT_EQ(SelectedElems(), std::vector<UINT>{col}) << text;
  }
}

TEST_F(ToolsPostPageTest, AnElementTypeWithoutRowsTakesTheNumberAndTheSelectionButKeepsTheList) {
  // An analysis element of type 200; ElemRowsTest's last check shows FillElemAttrRows returns
  // false for that type, so the page has no rows to fill.
  T_PMEMB_D line;
  line.type = 200, line.storyKey = 3;
  line.nodes.Add(pts[0]);
  line.nodes.Add(pts[2]);
  // Added straight into the post database's element table, with no building member behind it.
  auto* pmemb = Table<CClassPMemb>(post);
  const UINT key = pmemb->GetNewKey();
  ASSERT_TRUE(pmemb->TR_Add(key, line));
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  Pick(col);
  // The col's rows, which must survive the pick of the row-less element.
  const Lines before = Items();
  Pick(key);
  EXPECT_EQ(EditText(), std::to_string(key));
  EXPECT_EQ(SelectedElems(), std::vector<UINT>{key});
  EXPECT_EQ(Items(), before);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_COLUMN);
}

TEST_F(ToolsPostPageTest, AListChangeMakesTheShownElementTheOnlySelectedOne) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  Pick(col);
  auto* frame = I_MainFrameBase::GetMySelf();
  struct Case {
    BOOL single;
    std::vector<UINT> commands;
  };
  // With single select off the row click posts CMD_NEW_PICK; with it on nothing is posted. Either
  // way the selection ends as the shown col alone.
  for (const Case& c : {Case{FALSE, {CToolsDlg::CMD_NEW_PICK}}, Case{TRUE, {}}}) {
    frame->SetCheckToolbarButton(I_MainFrameBase::ID_SINGLE_SELECT, c.single);
    CUIntArray other, none;
    other.Add(beam);
    // The beam is selected through the view control so the selection differs from the shown
    // element before the click.
    post->GetViewCtrl()->Select(nullptr, none, none, none, other, 0, 0, 1);
    app->GetHostMainWnd().ClearCommands();
    ASSERT_TRUE(List().UserSelect(Row("IDS_CMD_ATTR_MEMB_ID")));
    EXPECT_EQ(Commands(), c.commands) << "single " << c.single;
    EXPECT_EQ(SelectedElems(), std::vector<UINT>{col}) << "single " << c.single << ": the shown element alone";
    // Already selected: nothing more.
    app->GetHostMainWnd().ClearCommands();
    // A second row of the same element: col is already the only selection, so no command may
    // follow.
    ASSERT_TRUE(List().UserSelect(Row("IDS_CMD_ATTR_PONT_STORY")));
    EXPECT_TRUE(Commands().empty());
  }
}

TEST_F(ToolsPostPageTest, DataChangeCodesRefillOrLeaveTheList) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  T_EASG_D e;
  e.decFact = 0.85;
  // Stored before the pick so the factor row shows a value other than the default "1.0".
  PutEasg(beam, e);
  Pick(beam);
  ASSERT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "0.85");
  // The list is emptied before each code; a zero row count afterwards proves the page did not
  // refill for that code.
  for (int code : {216, 213, 201, 999}) {
    List().RemoveAll();
    Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, code);
    EXPECT_EQ(List().GetRowCount(), 0) << code << " refills nothing";
  }
  // With the edit emptied, code 400 still refills the beam's stored factor and writes its number
  // back, so the refill follows the shown element rather than the edit text.
  Page()->GetNumberEdit().SetWindowText("");
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 400);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "0.85");
  EXPECT_EQ(EditText(), std::to_string(beam));
}

// The page follows the model's transactions as the building-model page does: another
// window's change, an undo and a redo show the element as the model holds it.
TEST_F(ToolsPostPageTest, UndoAndRedoShowTheElementAsTheModelHoldsIt) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  T_EASG_D e;
  e.decFact = 1.25;
  PutEasg(beam, e);
  Pick(beam);
  ASSERT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "1.25");
  // Button index 2 of the factor row is the delete button (see
  // DeleteButtonsRequestTheirCodeAndTheListFollows); after it the row shows the default "1.0".
  ASSERT_TRUE(List().UserPressButton(Row("IDS_CMD_ATTR_MEMB_DEC_FACT"), 2));
  ASSERT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "1.0");
  // Undo and Redo run on the building database db; the page follows them with no new pick.
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "1.25") << "the deleted factor is back";
  ASSERT_TRUE(db->Redo());
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "1.0");
  e.decFact = 0.9;
  PutEasg(beam, e);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "0.9") << "another window's change";
  // An emptied list stays empty.
  Page()->GetNumberEdit().SetWindowText("x");
  // The non-integer "x" is applied by calling ApplyInputNumber directly, which empties the list as
  // Return does.
  Page()->ApplyInputNumber();
  ASSERT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_EMPTY);
  ASSERT_TRUE(db->Undo());
  // The undone change must not bring rows back to the list the page emptied.
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_EMPTY);
}

// ---- deletion --------------------------------------------------------------------------

TEST_F(ToolsPostPageTest, DeleteButtonsRequestTheirCodeAndTheListFollows) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  T_EASG_D e;
  e.decFact = 1.25, e.pushHinge = "PH", e.seisGrade = 302;
  // The same record on three members, so each case's row has a value to delete.
  for (UINT k : {beam, brace, wall}) PutEasg(k, e);
  struct Case {
    UINT elem;
    const char* row;
    int code;
    std::string after;
  };
  // Each case gives the element, the row whose delete is pressed, the code the DeletePMembData
  // call must carry, and the row text after the refill: the default "1.0", an empty hinge, or the
  // None text.
  const Case cases[] = {
      {beam, "IDS_CMD_ATTR_MEMB_DEC_FACT", 217, "1.0"},
      {brace, "IDS_CMD_ATTR_MEMB_PUSH_HINGE", 229, ""},
      {wall, "IDS_CMD_ATTR_MEMB_LVL", 214, Text("IDS_CMD_MEMB_None")},
  };
  for (const Case& c : cases) {
    Pick(c.elem);
    CCmbBtnProp* row = Row(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    // Index 2 must carry the page's delete message; ElemRowsTest shows FillElemAttrRows putting
    // delMsg third in a row's buttons.
    ASSERT_EQ(row->GetButtons()[2], CToolsPostPage::WM_PROPLIST_POST_DEL);
    ASSERT_TRUE(List().UserPressButton(row, 2));
    // The calls accumulate across cases (nothing clears them between cases), so the last one is
    // taken at count minus one.
    const T_ATTR_CALL* call = CMembDataCtrl::GetCall(CMembDataCtrl::GetCallCount() - 1);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, "DeletePMembData");
    EXPECT_EQ(call->args, std::vector<std::string>{std::to_string(c.code)});
    EXPECT_EQ(call->objKey, c.elem);
    EXPECT_EQ(call->result, 1);
    EXPECT_EQ(Value(c.row), c.after) << c.row << ": the list was refilled";
  }
}

TEST_F(ToolsPostPageTest, DeleteRequestsWithoutARowOrAMappingDoNothing) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  Pick(col);
  // No current row (the list was just filled).
  ASSERT_EQ(List().GetCurSel(), nullptr);
  Page()->SendMessage(CToolsPostPage::WM_PROPLIST_POST_DEL, 0, 0);
  EXPECT_EQ(CMembDataCtrl::GetCallCount(), 0);
  // A row whose label has no code; then the column's seismic factor, which has one.
  ASSERT_TRUE(List().UserSelect(Row("IDS_CMD_ATTR_MEMB_ID")));
  Page()->SendMessage(CToolsPostPage::WM_PROPLIST_POST_DEL, 0, 0);
  EXPECT_EQ(CMembDataCtrl::GetCallCount(), 0);
  // The seismic factor row maps to a code: exactly one call follows.
  ASSERT_TRUE(List().UserSelect(Row("IDS_CMD_ATTR_MEMB_SEIS_FACT")));
  Page()->SendMessage(CToolsPostPage::WM_PROPLIST_POST_DEL, 0, 0);
  EXPECT_EQ(CMembDataCtrl::GetCallCount(), 1);
}

// ---- the force view --------------------------------------------------------------------

TEST_F(ToolsPostPageTest, TheToggleSwapsListAndForceViewAndItsCaptionNamesTheOther) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  TypeNumber(std::to_string(col));
  CWnd* toggle = Page()->GetDlgItem(IDC_TOOLS_POST_TOGGLE);
  EXPECT_FALSE(CUserDriver::CanReach(toggle)) << "the template hides and disables it";
  // Called directly because the user cannot reach the hidden, disabled control.
  Page()->OnAttrForceToggle();
  // A flag of 0 goes with the force view; the caption then names the attribute view.
  EXPECT_EQ(Page()->GetViewFlag(), 0);
  EXPECT_EQ(WindowText(toggle), Text("IDS_CMD_ATTR_MEMB_ATTR"));
  EXPECT_FALSE(List().IsWindowVisible());
  // The loop assumes the force-view control ids are consecutive from IDC_TOOLS_POST_FORCE_EQ to
  // IDC_TOOLS_POST_FORCE_DEFORM_VAL.
  for (UINT id = IDC_TOOLS_POST_FORCE_EQ; id <= IDC_TOOLS_POST_FORCE_DEFORM_VAL; ++id)
    EXPECT_TRUE(Page()->GetDlgItem(id)->IsWindowVisible()) << id;
  // A pick in force view shows no rows.
  Pick(beam);
  // In force view the pick updates the edit but the shown kind stays LIST_COLUMN; toggling back
  // then fills the beam's rows.
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_COLUMN);
  EXPECT_EQ(EditText(), std::to_string(beam));
  Page()->OnAttrForceToggle();
  EXPECT_EQ(WindowText(toggle), Text("IDS_CMD_ATTR_MEMB_FORC"));
  EXPECT_TRUE(List().IsWindowVisible());
  EXPECT_FALSE(Page()->GetDlgItem(IDC_TOOLS_POST_FORCE_EQ)->IsWindowVisible());
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPostPage::LIST_BEAM);
}

// ---- rows of the model's elements --------------------------------------------------------

TEST_F(ToolsPostPageTest, EachElementKindHasItsGroupsAndRows) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  auto groups = [&]() {
    Lines g;
    // rfind at position 0 is a prefix test; the four characters of "[G] " are cut off.
    for (const std::string& s : Items())
      if (s.rfind("[G] ", 0) == 0) g.push_back(s.substr(4));
    return g;
  };
  const std::string general = Text("IDS_CMD_ATTR_MEMB_GENERAL"), design = Text("IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE"),
                    load = Text("IDS_CMD_ATTR_MEMB_LOAD"), fact = Text("IDS_CMD_ATTR_MEMB_FACT"),
                    hinge = Text("IDS_CMD_ATTR_MEMB_NON_LINEAR_HINGE");
  struct Case {
    UINT elem;
    int kind;
    Lines groups;
    int rows;
  };
  // Each row count is summed group by group in the listed order: the column is 8 general + 5
  // design + 2 load + 4 factor + 2 hinge = 21, the slab 6 + 1 + 2 = 9.
  const Case cases[] = {
      {col, CToolsPostPage::LIST_COLUMN, {general, design, load, fact, hinge}, 8 + 5 + 2 + 4 + 2},
      {beam, CToolsPostPage::LIST_BEAM, {general, design, load, fact, hinge}, 8 + 6 + 2 + 5 + 2},
      {sbeam, CToolsPostPage::LIST_SBEAM, {general, load, fact, hinge}, 8 + 2 + 5 + 2},
      {wall, CToolsPostPage::LIST_WALL, {general, design, fact, hinge}, 6 + 4 + 4 + 2},
      {slab, CToolsPostPage::LIST_SLAB, {general, design, load}, 6 + 1 + 2},
      {brace, CToolsPostPage::LIST_BRACE, {general, load, fact, hinge}, 8 + 1 + 2 + 2},
  };
  for (const Case& c : cases) {
    Pick(c.elem);
    EXPECT_EQ(Page()->GetShownListKind(), c.kind) << c.elem;
    EXPECT_EQ(groups(), c.groups) << c.elem;
    EXPECT_EQ(List().GetRowCount(), c.rows) << c.elem;
    for (int i = 0; i < List().GetItemCount(); ++i) {
      CBCGPProp* it = List().GetItem(i);
      // After a fill every group is expanded, so all rows are visible at once.
      EXPECT_TRUE(!it->IsGroup() || it->IsExpanded()) << c.elem;
    }
  }
  // The wall (209) has no height row; the brace's beta angle is an editable number whose
  // edits nobody applies.
  Pick(wall);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_HEIGHT"), nullptr);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"), nullptr);
  Pick(brace);
  CCmbBtnProp* betaRow = Row("IDS_CMD_ATTR_MEMB_BETA_ANGLE");
  ASSERT_NE(betaRow, nullptr);
  EXPECT_EQ(betaRow->GetColType(), PROP_COL_EDIT);
  // Taken before the commit to show that the "30" records no transaction and calls no attribute
  // operation.
  const int before = (int)db->GetUndoCount();
  ASSERT_TRUE(List().UserCommitText(betaRow, "30"));
  EXPECT_EQ(CMembDataCtrl::GetCallCount(), 0);
  EXPECT_EQ((int)db->GetUndoCount(), before);
}

// The page applies no edit: the brace's beta angle row takes a number only to show the
// stored one again, with a word; the value shown again or a look at a load entry is
// neither told nor written.
TEST_F(ToolsPostPageTest, NoRowShowsAValueTheModelDoesNotHold) {
  // The column carries loads of the sample's cases DL and LL.
  T_CMLD_D load;
  // Two loads on the col, in cases 1 and 2, so the col's load row has choices to commit.
  load.memb = col, load.loadCase = 1, load.loadType = 1, load.v[0] = 12;
  ASSERT_TRUE(Table<CClassCmld>()->TR_Add(load));
  load.loadCase = 2;
  ASSERT_TRUE(Table<CClassCmld>()->TR_Add(load));
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  auto* memb = Table<CClassMemb>();
  T_MEMB_D b;
  // The brace's beta is set to 30 in the building model, then the analysis model is rebuilt, so
  // both databases hold 30 before any commit.
  ASSERT_TRUE(memb->Get(brace, b));
  b.beta = 30;
  ASSERT_TRUE(memb->TR_Modify(brace, b));
  ASSERT_TRUE(doc->BuildAnalysisModel());
  const CString notEdited = Text("IDS_CMD_ATTR_ELEM_NOT_EDITED").c_str();
  struct Case {
    UINT elem;
    const char* row;
    std::string commit;  // a text, or "#N" a choice
    bool told;
  };
  // 45 and -1e5 differ from the stored 30 and must raise the not-edited message; 30 equals it and
  // raises none; choice 1 on the col's load row raises none either.
  const Case cases[] = {
      {brace, "IDS_CMD_ATTR_MEMB_BETA_ANGLE", "45", true},
      {brace, "IDS_CMD_ATTR_MEMB_BETA_ANGLE", "-1e5", true},
      {brace, "IDS_CMD_ATTR_MEMB_BETA_ANGLE", "30", false},
      {col, "IDS_CMD_ATTR_MEMB_COL_LOAD", "#1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.commit);
    Pick(c.elem);
    const Lines before = Items();
    const int undo = (int)db->GetUndoCount(), boxes = AfxGetMessageCount();
    CCmbBtnProp* row = Row(c.row);
    ASSERT_NE(row, nullptr);
    // "#N" commits choice index N; any other text is committed as typed.
    if (c.commit[0] == '#') {
      ASSERT_TRUE(List().UserCommitChoice(row, std::stoi(c.commit.substr(1))));
    } else {
      ASSERT_TRUE(List().UserCommitText(row, c.commit.c_str()));
    }
    // Only the brace's rows are compared, since the look at a load entry is checked by the message
    // count alone.
    if (c.elem == brace) {
      EXPECT_EQ(Items(), before) << "every row as stored";
    }
    EXPECT_EQ(AfxGetMessageCount(), boxes + (c.told ? 1 : 0));
    if (c.told) {
      EXPECT_EQ(AfxGetLastMessage()->text, notEdited);
    }
    EXPECT_EQ((int)db->GetUndoCount(), undo);
    EXPECT_EQ(CMembDataCtrl::GetCallCount(), 0);
    // After every case the beta stays 30 in both the analysis and the building database.
    T_PMEMB_D e;
    ASSERT_TRUE(Table<CClassPMemb>(post)->Get(brace, e));
    EXPECT_DOUBLE_EQ(e.beta, 30.0);
    ASSERT_TRUE(memb->Get(brace, b));
    EXPECT_DOUBLE_EQ(b.beta, 30.0);
  }
}

// The analysis model built again under the open page (post mode entered again, or the 3D
// analysis view in pre-processing): the shown element read anew from the new model, or,
// when the new model does not hold it, the not-found message and the page reset, with
// nothing left to act on the element that is gone.
TEST_F(ToolsPostPageTest, TheAnalysisModelBuiltAgainUnderThePage) {
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  auto* memb = Table<CClassMemb>();
  // Reads the member, lets f change it and writes it back as a transaction.
  auto modify = [&](UINT key, const std::function<void(T_MEMB_D&)>& f) {
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(key, m));
    f(m);
    ASSERT_TRUE(memb->TR_Modify(key, m));
  };
  struct Case {
    const char* name;
    bool analysisView;  // built by the analysis view in pre-processing, else by post mode
    std::function<void(UINT)> change;  // of the building model, before the build
    bool told;
    int kind;             // the list after
    std::string section;  // the section row after
    bool shown;           // the number, the highlight and the selection stay on it
  };
  // Deleted: message, reset list, nothing left shown. New section: the beam's rows with section 1.
  // Line member: no rows, yet number, highlight and selection stay. Unchanged: section 2 as
  // before.
  const Case cases[] = {
      {"deleted", false, [&](UINT k) { ASSERT_TRUE(memb->TR_Del(k)); }, true, CToolsPostPage::LIST_EMPTY, "<no row>",
       false},
      {"deleted, analysis view", true, [&](UINT k) { ASSERT_TRUE(memb->TR_Del(k)); }, true,
       CToolsPostPage::LIST_EMPTY, "<no row>", false},
      {"new section", false, [&](UINT k) { modify(k, [](T_MEMB_D& m) { m.sectKey = 1; }); }, false,
       CToolsPostPage::LIST_BEAM, "1:C500x500", true},
      {"new section, analysis view", true, [&](UINT k) { modify(k, [](T_MEMB_D& m) { m.sectKey = 1; }); }, false,
       CToolsPostPage::LIST_BEAM, "1:C500x500", true},
      {"now a line member", false, [&](UINT k) { modify(k, [](T_MEMB_D& m) { m.type = MembType::Line; }); }, false,
       CToolsPostPage::LIST_EMPTY, "<no row>", true},
      {"unchanged", false, [](UINT) {}, false, CToolsPostPage::LIST_BEAM, "2:C300x600", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh beam each case, so an earlier deletion or change does not carry into the next case.
    const UINT k = AddMember(MembType::Beam, {pts[0], pts[1]}, 2);
    T_EASG_D e;
    e.decFact = 0.85;
    PutEasg(k, e);
    // Out of post mode; in the analysis view the page builds on the view's own model.
    doc->SetPostMode(FALSE);
    c.analysisView ? view->SetAnalysisView() : view->SetPlanView(STORY);
    // The first build is announced with hint 7; in plan view post mode is then entered with hint
    // 8, so the pick below reads the built model.
    ASSERT_TRUE(doc->BuildAnalysisModel());
    doc->UpdateAllViews(nullptr, 7);
    if (!c.analysisView) doc->SetPostMode(TRUE), doc->UpdateAllViews(nullptr, 8);
    Pick(k);
    ASSERT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), "0.85");
    // Post mode is left before the change, so the change only reaches the analysis model through
    // the rebuild below.
    if (!c.analysisView) doc->SetPostMode(FALSE), doc->UpdateAllViews(nullptr, 8);
    c.change(k);
    const int boxes = AfxGetMessageCount();
    if (c.analysisView) {
      ASSERT_TRUE(doc->BuildAnalysisModel());
      doc->UpdateAllViews(nullptr, 7);
    } else {
      doc->SetPostMode(TRUE);
      doc->UpdateAllViews(nullptr, 8);
    }
    EXPECT_EQ(AfxGetMessageCount(), boxes + (c.told ? 1 : 0));
    if (c.told) {
      EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Text("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"));
    }
    EXPECT_EQ(Page()->GetShownListKind(), c.kind);
    if (c.kind == CToolsPostPage::LIST_EMPTY) {
      EXPECT_EQ(Items(), EmptyGroups());
    }
    // Value yields "<no row>" for a missing row, as the cases expect after a reset or a kind
    // without rows.
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SECTION"), c.section);
    EXPECT_EQ(EditText(), c.shown ? std::to_string(k) : "");
    EXPECT_EQ(I_ModelBase::MEMBKEY, c.shown ? k : 0u);
    EXPECT_EQ(SelectedElems(), c.shown ? std::vector<UINT>{k} : std::vector<UINT>{});
    // No delete button stands for a gone element; a stray delete request asks nothing.
    CMembDataCtrl::ClearCalls();
    // For a gone element no factor row remains, and a delete request sent anyway must record no
    // call.
    if (!c.shown) {
      EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_DEC_FACT"), nullptr);
      Page()->SendMessage(CToolsPostPage::WM_PROPLIST_POST_DEL, 0, 0);
      EXPECT_EQ(CMembDataCtrl::GetCallCount(), 0);
    }
    // A hint with no new build changes nothing more.
    const Lines now = Items();
    // Hint 7 with no build in between must leave the rows and the message count as they were.
    doc->UpdateAllViews(nullptr, 7);
    EXPECT_EQ(Items(), now);
    EXPECT_EQ(AfxGetMessageCount(), boxes + (c.told ? 1 : 0));
  }
}

TEST_F(ToolsPostPageTest, ElementLoadsOfferOneChoicePerLoadCaseWithLoads) {
  // The sample's load cases DL (1) and LL (2), and a third one without loads.
  auto* stld = Table<CClassStld>();
  const UINT dl = 1, ll = 2;
  T_STLD_D lc;
  // A third load case, WX, with no load on the col; it must not become a choice.
  lc.name = "WX", lc.type = "W";
  ASSERT_TRUE(stld->TR_Add(lc));
  auto* cmld = Table<CClassCmld>();
  T_CMLD_D r;
  r.memb = col, r.loadCase = dl, r.loadType = 1, r.v[0] = 12;
  ASSERT_TRUE(cmld->TR_Add(r));
  // The LL record exists with value 0 and shows the None text, while DL with 12 shows the Exist
  // text.
  r.loadCase = ll, r.v[0] = 0;
  ASSERT_TRUE(cmld->TR_Add(r));
  CToolsDlg::GetMySelf()->SetInitDataByMenu();
  Pick(col);
  CCmbBtnProp* row = Row("IDS_CMD_ATTR_MEMB_COL_LOAD");
  ASSERT_NE(row, nullptr);
  // Two choices, one per case holding a record for the col; WX has none.
  ASSERT_EQ(row->GetChoices().GetSize(), 2);
  EXPECT_EQ(std::string(row->GetChoices()[0].c_str()), "DL : " + Text("IDS_CMD_ATTR_EXIST"));
  EXPECT_EQ(std::string(row->GetChoices()[1].c_str()), "LL : " + Text("IDS_CMD_ATTR_NONE"));
  EXPECT_EQ(row->GetSelected(), 0);
  Pick(beam);
  ASSERT_NE(Row("IDS_CMD_ATTR_MEMB_BEAM_LOAD"), nullptr);
  EXPECT_EQ(Row("IDS_CMD_ATTR_MEMB_BEAM_LOAD")->GetChoices().GetSize(), 0) << "a beam without loads";
}

// ---- rows from an attribute record -------------------------------------------------------

class ElemRowsTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    // matr is reset per test; each Fill rebuilds list from it.
    matr.Initialize();
  }
  Lines Fill(int type, int subtype = 0) {
    T_ELEM_ROWS_PARAM p;
    // delMsg is the id FillElemAttrRows gives the delete buttons; the tests look for 0xC123 in the
    // rows' button lists.
    p.elemType = type, p.subtype = subtype, p.tol = 1e-3, p.delMsg = 0xC123;
    EXPECT_TRUE(FillElemAttrRows(list, matr, p));
    return ItemLines(list, 0);
  }
  std::string Value(const char* label) { return ValueOf(list.FindRow(CString(app->LoadStr(label)))); }
  std::string Text(const char* key) { return app->LoadStr(key); }
  // The design rows' values, in order.
  std::vector<std::string> DesignValues() {
    std::vector<std::string> out;
    bool in = false;
    for (int i = 0; i < list.GetItemCount(); ++i) {
      CBCGPProp* it = list.GetItem(i);
      if (it->IsGroup()) {
        in = it->GetName() == CString(app->LoadStr("IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE"));
        continue;
      }
      if (in) out.push_back(static_cast<CCmbBtnProp*>(it)->FormatProperty().c_str());
    }
    return out;
  }

  CPropList list;
  T_MATR_D matr;
};

TEST_F(ElemRowsTest, DecreaseFactorTexts) {
  struct Case {
    double f;
    const char* shown;
  };
  // 1.0005 and 0.9995, each 5e-4 from 1, show as "1.0", while 1.002 keeps its digits; Fill passes
  // tol 1e-3.
  for (const Case& c : {Case{1.0, "1.0"}, Case{1.0005, "1.0"}, Case{0.9995, "1.0"}, Case{0.85, "0.85"},
                        Case{1.25, "1.25"}, Case{1.002, "1.002"}}) {
    matr.decFact = c.f;
    Fill(201);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_DEC_FACT"), c.shown) << c.f;
  }
}

TEST_F(ElemRowsTest, KeyAndNameTextsAndConnectedPoints) {
  matr.matlKey = 3, matr.matlName = "C30";
  // Key 0 with no name still shows as "0:".
  matr.sectKey = 0;
  Fill(101);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), "3:C30");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SECTION"), "0:");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"), "");
  // 4294967295 is the all-ones UINT, the value -1 turns into, so the checks exclude both
  // spellings.
  for (UINT n : {7u, 4294967295u, 5u}) matr.pontNos.Add(n);
  Fill(101);
  const std::string pts = Value("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS");
  EXPECT_NE(pts.find('5'), std::string::npos);
  EXPECT_NE(pts.find('7'), std::string::npos);
  EXPECT_EQ(pts.find("4294967295"), std::string::npos) << "a gap is no point";
  EXPECT_EQ(pts.find("-1"), std::string::npos);
}

TEST_F(ElemRowsTest, DesignRowsShowTheirChoiceAtThePosition) {
  matr.dmtp.lead = 0;
  Fill(201);
  EXPECT_EQ(DesignValues(), std::vector<std::string>(6, ""));
  // Each design row reads its own position from its own choice list: 0 gives Auto in the first, 1
  // Yes in the second, 3 MR in the fourth.
  matr.dmtp = {1, {0, 1, 2, 3, 1, 2}};
  Fill(201);
  EXPECT_EQ(DesignValues(), (std::vector<std::string>{Text("IDS_CMD_ATTR_AUTO"), Text("IDS_CMD_ATTR_YES"),
                                                      Text("IDS_CMD_ATTR_NO"), Text("IDS_CMD_ATTR_MR"),
                                                      Text("IDS_CMD_ATTR_YES"), Text("IDS_CMD_ATTR_NO")}));
  // A position outside its list shows nothing; the wall's base protection has seven.
  matr.dmtp = {1, {3, -1, 0, 6, 0, 0}};
  Fill(209);
  EXPECT_EQ(DesignValues(), (std::vector<std::string>{"", "", Text("IDS_CMD_ATTR_AUTO"), Text("IDS_CMD_ATTR_NO")}));
  // The slab: no design row at all without design types.
  matr.dmtp.lead = 0;
  Fill(301);
  EXPECT_TRUE(DesignValues().empty());
  // The slab's single design row takes position 2, which gives IBLP.
  matr.dmtp = {1, {2, 0, 0, 0, 0, 0}};
  Fill(301);
  EXPECT_EQ(DesignValues(), std::vector<std::string>{Text("IDS_CMD_ATTR_IBLP")});
}

TEST_F(ElemRowsTest, SlabTypesAndThicknessLabels) {
  matr.typeText = "Slab";
  struct Case {
    int subtype;
    std::string type;
    const char* thickLabel;
  };
  // Subtype 3 appends the roof text in parentheses to typeText; subtypes 1 and 2 replace it with
  // the stair-slab text and take the pure thickness label.
  const Case cases[] = {
      {0, "Slab", "IDS_CMD_ATTR_MEMB_THICK"},
      {3, "Slab(" + Text("IDS_CMD_MEMB_TYPE_ROOF") + ")", "IDS_CMD_ATTR_MEMB_THICK"},
      {1, Text("IDS_CMD_MEMB_TYPE_STAIR_SLAB"), "IDS_CMD_PURE_THICK"},
      {2, Text("IDS_CMD_MEMB_TYPE_STAIR_SLAB") + "(" + Text("IDS_CMD_MEMB_TYPE_STAIR_LSPACE") + ")",
       "IDS_CMD_PURE_THICK"},
  };
  for (const Case& c : cases) {
    Fill(301, c.subtype);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MEMB_TYPE"), c.type) << c.subtype;
    EXPECT_NE(list.FindRow(CString(app->LoadStr(c.thickLabel))), nullptr) << c.subtype;
  }
  // The slab's load rows carry one button and no deletion.
  matr.slabLoadFlag = 1;
  Fill(301);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), Text("IDS_CMD_ATTR_EXIST"));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_TEMPERATURE"), Text("IDS_CMD_ATTR_NONE"));
  // No button on any slab row carries delMsg, so slab rows offer no deletion.
  for (int i = 0; i < list.GetRowCount(); ++i)
    for (UINT id : list.GetRow(i)->GetButtons()) EXPECT_NE(id, 0xC123u);
}

TEST_F(ElemRowsTest, WallsWithAHeightAndTheStrips) {
  Lines w204 = Fill(204);
  Lines w209 = Fill(209);
  // The 204 wall has exactly one line more: the height row right after the length row.
  ASSERT_EQ(w204.size(), w209.size() + 1);
  const std::string len = Text("IDS_CMD_ATTR_MEMB_LENGTH"), hgt = Text("IDS_CMD_ATTR_MEMB_HEIGHT");
  // Index of the first line that starts with the label, or -1 when none does.
  auto at = [&](const Lines& l, const std::string& label) {
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].rfind(label, 0) == 0) return (int)i;
    return -1;
  };
  EXPECT_EQ(at(w204, hgt), at(w204, len) + 1);
  EXPECT_EQ(at(w209, hgt), -1);
  Fill(210);
  CCmbBtnProp* grade = list.FindRow(CString(app->LoadStr("IDS_CMD_ATTR_MEMB_LVL")));
  ASSERT_NE(grade, nullptr);
  // In the grade, decrease factor and push hinge rows delMsg is the third button, the index the
  // page's delete button uses.
  EXPECT_EQ(grade->GetButtons().vec(), (std::vector<UINT>{34406, 34459, 0xC123, 34498}));
  Fill(201);
  CCmbBtnProp* dec = list.FindRow(CString(app->LoadStr("IDS_CMD_ATTR_MEMB_DEC_FACT")));
  ASSERT_NE(dec, nullptr);
  EXPECT_EQ(dec->GetButtons().vec(), (std::vector<UINT>{34408, 34463, 0xC123, 34500}));
  Fill(206);
  CCmbBtnProp* push = list.FindRow(CString(app->LoadStr("IDS_CMD_ATTR_MEMB_PUSH_HINGE")));
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->GetButtons().vec(), (std::vector<UINT>{34526, 34476, 0xC123, 34519}));
  // Type 200 has no rows, so the fill reports false.
  EXPECT_FALSE(FillElemAttrRows(list, matr, T_ELEM_ROWS_PARAM{200, 0, 0.0, 0}));
}

}  // namespace
