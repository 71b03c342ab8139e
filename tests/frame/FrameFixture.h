// What the frame tests share: a host application (main window, text keys, message log), a
// current document, and test-only dialog templates joined to the resource chain while a
// test runs (templates a test row of the factory can open).
#pragma once
#include <gtest/gtest.h>

#include "afx/CDynLinkLibrary.h"
#include "tests/common/HostDocFixture.h"

// Templates of the test table: a modal page (900) and the modeless templates below.
enum : int {
  IDD_TEST_MODAL = 900,
  IDD_TEST_SHEET = 14019,    // "CModelDefProperty"
  IDD_TEST_BNDR = 14002,     // "CCMBndrGrupDefDlg"
  IDD_TEST_TOOLS = 16262,    // "CToolsDlg"
  IDC_TEST_EDIT = 1001,
};

class FrameTest : public HostDocTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Leaves the test templates out of the chain (Create of the rows then fails).
  void LeaveChain();

 private:
  AFX_EXTENSION_MODULE m_testModule;
  bool m_joined = false;
};
