// The fixtures of the host's scenario tests. HostScenarioTest runs scenario texts and
// registers a test's dialog templates; RunTestDialog is a block that runs a dialog of the
// test's own with the block's lines as the user (HostRunModalBlock, as the application's
// own dialogs are run); HostDialogTest runs scenario texts against such a dialog:
//
//   const AFX_RESOURCE_TABLE kTable = {"test_host_mine", kDialogs, 1, nullptr, 0};
//   std::vector<std::string> g_log;  // what the dialog's handlers saw
//   const CScenarioBlockRegistrar s_mine("mine", 0, 0, RunTestDialog<MyDlg>);
//   using MyCommands = HostDialogTest<kTable, g_log>;
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "afx/AfxResource.h"
#include "afx/AfxStyles.h"
#include "afx/CDynLinkLibrary.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/CScenarioRunner.h"
#include "host/HostDialogs.h"

// The style of a test dialog's template.
constexpr DWORD kTestDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// A block NAME ... end: a Dlg run with the block's lines as the user; the session's result
// is what its DoModal returned.
template <class Dlg>
CScenarioStatus RunTestDialog(CScenarioContext& ctx) {
  int r = HostRunModalBlock(ctx, [] {
    Dlg dlg;
    return (int)dlg.DoModal();
  });
  ctx.Session().SetResult(r);
  return CScenarioStatus::Ok();
}

// Runs scenario texts and keeps what the last one printed; registers a test's resource table.
class HostScenarioTest : public ::testing::Test {
 protected:
  // The table's dialog templates, found from now on: the table registered, and an extension
  // module of the table's name (its state in module, the suite's own). 0 when it is refused.
  static BOOL RegisterTable(const AFX_RESOURCE_TABLE& table, AFX_EXTENSION_MODULE& module) {
    AfxRegisterResourceTable(&table);
    if (!AfxInitExtensionModule(module, table.module)) return FALSE;
    new CDynLinkLibrary(module, FALSE);
    return TRUE;
  }
  CScenarioStatus Run(const std::string& text) {
    CScenarioRunner runner;
    std::ostringstream out;
    CScenarioStatus s = runner.RunText("t.scn", text.c_str(), out);
    m_out = out.str();
    return s;
  }
  std::string m_out;
};

// The suite registers Table once; each test starts with TheLog, what the dialog's handlers
// saw, empty.
template <const AFX_RESOURCE_TABLE& Table, std::vector<std::string>& TheLog>
class HostDialogTest : public HostScenarioTest {
 protected:
  static void SetUpTestSuite() {
    static AFX_EXTENSION_MODULE module;
    ASSERT_TRUE(RegisterTable(Table, module));
  }
  void SetUp() override { TheLog.clear(); }
  // The log's entries, joined by ", ".
  std::string Log() const {
    std::string s;
    for (auto& e : TheLog) s += (s.empty() ? "" : ", ") + e;
    return s;
  }
};
