// A test on a host application with one current document, both new for every test; the
// message log is empty at its start, and a dialog script it left unused is dropped at its
// end (before the document and the application go).
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"

class HostDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<CHostApp>();
    doc = std::make_unique<CDBDoc>();
    AfxClearMessageLog();
  }
  void TearDown() override {
    AfxClearScriptQueue();
    doc.reset();
    app.reset();
  }

  std::unique_ptr<CHostApp> app;
  std::unique_ptr<CDBDoc> doc;
};
