// The property-list lines (show props, prop, propsel, propbutton, expect prop) on a page of
// the test's own, run through HostRunModalBlock as the application's own dialogs are run.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "afx/AfxMessageQueue.h"
#include "afx/AfxScript.h"
#include "afx/CDialog.h"
#include "tests/platform/host/HostScenarioTest.h"
#include "uiutil/CPropList.h"

namespace {

// The dialog template's id and the id of the static control whose rectangle the property list
// takes over.
enum : int { IDD_PROPS = 821, IDC_PLACE = 8211 };

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const AFX_DLGITEM kItems[] = {
    {"STATIC", "", IDC_PLACE, 5, 5, 150, 120, kChild, 0},
    {"BUTTON", "Cancel", IDCANCEL, 60, 130, 50, 14, kChild | WS_TABSTOP, 0},
};
// One template with its two items. The table's name is the module name that HostDialogTest's suite
// set-up registers.
const AFX_DLGTEMPLATE kDialogs[] = {{IDD_PROPS, "props", 0, 0, 180, 150, kTestDialogStyle, 0, "", 9, kItems, 2}};
const AFX_RESOURCE_TABLE kTable = {"test_host_props", kDialogs, 1, nullptr, 0};

// This registered message serves both as a button id in the rows' strips and as a message the
// dialog handles. show props prints it by its registered name instead of a number.
const UINT WM_TEST_DEL = RegisterWindowMessage("WM_TEST_HOST_PROP_DEL");
// OnNotice fills this log, and the fixture's SetUp empties it before each test.
std::vector<std::string> g_log;

class PropsDlg : public CDialog {
 public:
  PropsDlg() : CDialog(IDD_PROPS, nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CRect r;
    GetDlgItem(IDC_PLACE)->GetWindowRect(&r);
    // The list is placed over the static's rectangle, converted from screen to dialog client
    // coordinates.
    ScreenToClient(&r);
    m_list.InitList(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, r, this);
    m_list.SetKey(5);
    m_list.AddGroupItem("general");
    m_list.AddItem("ID", PROP_COL_STATIC, 5);
    m_list.AddItem("X [m]", PROP_COL_EDIT, 2.5);
    CUIntArray strip;
    for (UINT id : {34100u, 34101u, WM_TEST_DEL}) strip.Add(id);
    // A text-command row with a strip of three buttons and a bitmap id. show props prints both
    // after the value.
    m_list.AddItem("load \"D\"", PROP_COL_TEXT_CMD, CString("none"), strip, 14228);
    m_list.AddGroupItem("design");
    CStringArray choices;
    for (const char* c : {"AUTO", "YES", "NO"}) choices.Add(c);
    CUIntArray data;
    for (UINT k : {1u, 2u, 3u}) data.Add(k);
    m_list.AddItem("corner", PROP_COL_COMBO, choices, data, strip, 14270, 0, 0.0, 0);
    CUIntArray none;
    // A combo with no data, no strip and selection -1. It prints an empty value and no data or
    // buttons.
    m_list.AddItem("empty", PROP_COL_COMBO, choices, none, 0, 0, 0.0, -1);
    m_list.AddGroupItem("closed");
    m_list.ExpandAll(1);
    m_list.AddItem("hidden", PROP_COL_EDIT, 1.0);
    // The item second from last is the "closed" group, since "hidden" was just added as the last
    // item. Collapsing it prints expanded=0, and prop lines on "hidden" are refused.
    m_list.GetItem(m_list.GetItemCount() - 2)->Expand(FALSE);
    return TRUE;
  }
  // This one handler serves all four messages and tells them apart by the current message's id.
  // Each entry logs the message's name, its wParam, and the row index of the property that lParam
  // points to.
  LRESULT OnNotice(WPARAM w, LPARAM l) {
    const MSG* m = GetCurrentMessage();
    // Anything else can only be WM_TEST_DEL, the one other message the map sends here.
    const char* name = m->message == CPropList::WM_PROPLIST_CHANGED        ? "changed"
                       : m->message == CPropList::WM_PROPLIST_CHANGE_VALUE ? "value"
                       : m->message == CPropList::WM_PROPLIST_COMMAND      ? "command"
                                                                           : "delete";
    g_log.push_back(std::string(name) + " " + std::to_string(w) + " " +
                    std::to_string(m_list.GetRowIndex(reinterpret_cast<CBCGPProp*>(l))));
    return 0;
  }
  CPropList m_list;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PropsDlg, CDialog)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGED, &PropsDlg::OnNotice)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGE_VALUE, &PropsDlg::OnNotice)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_COMMAND, &PropsDlg::OnNotice)
  ON_REGISTERED_MESSAGE(WM_TEST_DEL, &PropsDlg::OnNotice)
END_MESSAGE_MAP()

const CScenarioBlockRegistrar s_props("propsdlg", 0, 0, RunTestDialog<PropsDlg>);

using PropListCommands = HostDialogTest<kTable, g_log>;

TEST_F(PropListCommands, ShowPropsPrintsGroupsRowsChoicesDataAndStrips) {
  CScenarioStatus s = Run(
      "propsdlg\n"
      "  show props\n"
      "end\n");
  ASSERT_TRUE(s.IsOk()) << m_out;
  // Groups are printed but not counted: 6 rows. "result 2" is what DoModal returned, which
  // RunTestDialog sets as the session's result.
  EXPECT_EQ(m_out,
            "props key=5 rows=6 current=-1\n"
            "group \"general\" expanded=1\n"
            "row 0 \"ID\" kind=0 value=\"5\"\n"
            "row 1 \"X [m]\" kind=1 value=\"2.5\"\n"
            "row 2 \"load \\\"D\\\"\" kind=3 value=\"none\" buttons=34100,34101,WM_TEST_HOST_PROP_DEL bitmap=14228\n"
            "group \"design\" expanded=1\n"
            "row 3 \"corner\" kind=5 value=\"AUTO\" choices=\"AUTO\",\"YES\",\"NO\" sel=0 data=1,2,3 buttons=34100,34101,WM_TEST_HOST_PROP_DEL bitmap=14270\n"
            "row 4 \"empty\" kind=5 value=\"\" choices=\"AUTO\",\"YES\",\"NO\" sel=-1\n"
            "group \"closed\" expanded=0\n"
            "row 5 \"hidden\" kind=1 value=\"1\"\n"
            "result 2\n");
}

TEST_F(PropListCommands, TheUsersLinesSendTheNoticesAndExpectPropReadsTheRow) {
  CScenarioStatus s = Run(
      "propsdlg\n"
      "  propsel #0\n"
      "  prop X 3.5\n"
      "  expect prop X 3.5\n"
      "  prop corner YES\n"
      "  prop #3 #1\n"
      "  expect prop corner YES\n"
      "  propbutton load 1\n"
      "  propbutton load 2\n"
      "  expect prop empty \"\"\n"
      "end\n");
  ASSERT_TRUE(s.IsOk()) << m_out;
  // The expect lines add no entries. A row becomes current, with a changed notice, only when it is
  // not already current, so "prop #3 #1" on the current row 3 logs just "value 1 3". The two
  // propbutton lines give the last four entries, and the second one also logs a delete notice.
  EXPECT_EQ(Log(),
            "changed 0 0, changed 0 1, value 0 1, changed 0 3, value 0 3, value 1 3, changed 0 2, command 1 2, "
            "command 2 2, delete 0 2");
}

TEST_F(PropListCommands, WhatTheUserCannotDoIsRefusedAndAWrongExpectFails) {
  CScenarioStatus s = Run(
      "propsdlg\n"
      "  prop ID 6\n"
      "  prop load x\n"
      "  prop corner MAYBE\n"
      "  prop hidden 2\n"
      "  prop nothing 1\n"
      "  propbutton corner 3\n"
      "  propsel #6\n"
      "end\n");
  ASSERT_TRUE(s.IsOk()) << m_out;
  // Each line the user could not do is printed as refused and the run stays ok: a static row, the
  // text-command row, a value that is not a choice, a row in a collapsed group, a row that does
  // not exist, a button past the strip's three, and a row index past 5.
  EXPECT_EQ(m_out,
            "refused prop ID 6\nrefused prop load x\nrefused prop corner MAYBE\nrefused prop hidden 2\n"
            "refused prop nothing 1\nrefused propbutton corner 3\nrefused propsel #6\nresult 2\n");
  EXPECT_TRUE(g_log.empty()) << Log();
  // A wrong expect makes the run fail, while a button that is not a number cannot be understood.
  EXPECT_EQ(Run("propsdlg\n  expect prop corner NO\nend\n").GetKind(), CScenarioStatus::failed);
  EXPECT_EQ(Run("propsdlg\n  propbutton corner x\nend\n").GetKind(), CScenarioStatus::bad);
  // No dialog, no list.
  ASSERT_TRUE(Run("show props\n").IsOk());
  EXPECT_EQ(m_out, "refused show props\n");
}

}  // namespace
