/*
 * Registers four test dialog templates, all sharing one edit, OK and Cancel layout, and joins them
 * to the resource chain as an extension module for each test. SetUp registers the table before
 * initializing the module under the same name. TearDown drops the document before leaving the
 * chain, and m_joined makes a second LeaveChain call do nothing.
 */
#include "FrameFixture.h"

#include "afx/AfxStyles.h"

namespace {

// The controls every template shares; each entry in kDialogs gives this array's length, 3, as its
// item count.
const AFX_DLGITEM kItems[] = {
    {"EDIT", "", IDC_TEST_EDIT, 7, 7, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"BUTTON", "OK", IDOK, 7, 30, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"BUTTON", "Cancel", IDCANCEL, 60, 30, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
};
constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
const AFX_DLGTEMPLATE kDialogs[] = {
    {IDD_TEST_MODAL, "modal", 0, 0, 120, 50, kPopup, 0, "", 9, kItems, 3},
    {IDD_TEST_SHEET, "sheet", 0, 0, 120, 50, kPopup, 0, "", 9, kItems, 3},
    {IDD_TEST_BNDR, "groups", 0, 0, 120, 50, kPopup, 0, "", 9, kItems, 3},
    {IDD_TEST_TOOLS, "tools", 0, 0, 120, 50, kPopup, 0, "", 9, kItems, 3},
};
const AFX_RESOURCE_TABLE kTable = {"test_frame_rows", kDialogs, 4, nullptr, 0, nullptr, 0};

}  // namespace

void FrameTest::SetUp() {
  HostDocTest::SetUp();
  AfxRegisterResourceTable(&kTable);
  ASSERT_TRUE(AfxInitExtensionModule(m_testModule, "test_frame_rows"));
  new CDynLinkLibrary(m_testModule, FALSE);
  m_joined = true;
}

void FrameTest::LeaveChain() {
  if (m_joined) AfxTermExtensionModule(m_testModule, FALSE);
  m_joined = false;
}

void FrameTest::TearDown() {
  doc.reset();
  LeaveChain();
  HostDocTest::TearDown();
}
