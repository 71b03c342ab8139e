// What the property-sheet tests share: a host application (text keys, message log, main
// window), a current document holding the sample model (six materials, three sections,
// two thicknesses), its tables, and a runner of the factory's modal dialogs with a user
// script that fails the test when no dialog took the script.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "db/CClassMatl.h"
#include "db/CClassSecf.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"

class PropSheetTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
    matl = Table<CClassMatl>();
    sect = Table<CClassSect>();
    thik = Table<CClassThik>();
    secf = Table<CClassSecf>();
  }

  // Runs modal dialog NAME of the factory with PARAM and the script as the user.
  int Run(const char* name, UINT param, const Script& script) {
    const int r = RunModal(name, script, param);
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
  static int Messages() { return AfxGetMessageCount(); }

  CClassMatl* matl = nullptr;
  CClassSect* sect = nullptr;
  CClassThik* thik = nullptr;
  CClassSecf* secf = nullptr;
};
