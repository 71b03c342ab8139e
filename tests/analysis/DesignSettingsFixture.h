// What the design-settings tests share (performance-design control, erection sequence): a
// host application, a current document without the settings' records, their tables, and a
// runner of the factory's modal dialogs with a user script.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "db/CClassErsq.h"
#include "db/CClassPfct.h"
#include "res/resource.h"
#include "ui/CMsgDll.h"
#include "ui/INumberFieldSet.h"
#include "tests/analysis/FieldSays.h"
#include "tests/common/FieldRefusal.h"
#include "tests/common/HostDocFixture.h"

class DesignSettingsTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    pfct = Table<CClassPfct>();
    ersq = Table<CClassErsq>();
  }
  int Run(const char* name, const Script& script) {
    const int r = RunModal(name, script);
    EXPECT_EQ(AfxGetQueuedScriptCount(), 0) << "the dialog took its script";
    AfxClearScriptQueue();
    return r;
  }
  static std::string Text(CWnd& dlg, int id) {
    CString s;
    dlg.GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  static std::string Key(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
  // The one message the number field of edit id refuses a text with ("" when the dialog
  // binds no reachable field of that id).
  static std::string Refusal(CWnd& dlg, int id) { return EditRefusal(&dlg, id); }
  // The message the number field of edit id brings up for text ("" when it takes it).
  static std::string FieldSays(CWnd& dlg, int id, const char* text) { return EditSays(&dlg, id, text); }

  CClassPfct* pfct = nullptr;
  CClassErsq* ersq = nullptr;
};
