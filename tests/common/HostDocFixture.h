// A test on a host application with one current document, both new for every test; the
// message log and the dialog-script queue are empty at its start. At its end a dialog
// script left unused is dropped, then the model view (when the test made one), the
// document and the application go, in that order. A derived fixture that holds windows or
// listeners of its own closes them in its TearDown before calling this one's.
//
// Running a dialog: the script acts as the user on the dialog once it is initialised
// (CUserDriver on it); a dialog that ends with the script still queued never took it, and
// the script stays queued for the caller to check (AfxGetQueuedScriptCount) or drop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "db/DBField.h"
#include "frame/ICmdDialog.h"
#include "host/CHostApp.h"
#include "view/I_ModelBase.h"

class HostDocTest : public ::testing::Test {
 protected:
  using Script = std::function<void(CDialog&, CUserDriver&)>;

  void SetUp() override {
    app = std::make_unique<CHostApp>();
    NewDocument();
    AfxClearMessageLog();
    AfxClearScriptQueue();
  }
  void TearDown() override {
    AfxClearScriptQueue();
    view.reset();
    doc.reset();
    db = nullptr;
    app.reset();
  }

  // A new, empty document (the database library's defaults) in place of the current one,
  // which goes with its model view.
  void NewDocument() {
    view.reset();
    doc.reset();
    doc = std::make_unique<CDBDoc>();
    db = doc->GetModelDB();
  }
  // The document's model becomes the built-in sample model (towers, standard floors,
  // stories, materials, sections, thicknesses, members, load cases); the messages its
  // making left are dropped.
  void UseSampleModel() {
    doc->NewSampleModel();
    AfxClearMessageLog();
  }
  // A model view of the document, made the current one (a plan view, as a view starts).
  I_ModelBase& UseModelView() {
    view = std::make_unique<I_ModelBase>(doc.get());
    I_ModelBase::SetCurMySelfST(view.get());
    return *view;
  }

  // Table T of database d, the document's model database when d is null. The fixture reaches
  // its own document and databases here, whether current or not; the module's code reaches
  // the model through common/CmdModel.h.
  template <class T>
  T* Table(DB_CDataBase* d = nullptr) const {
    return (d ? d : db)->Table<T>();
  }

  // Writes one field of a stored record of the model database past the table's write
  // checks, as a model saved before a rule was declared holds it: TABLE its four-letter
  // code, TEXT as `show table` writes the field. 1 when written.
  BOOL StoreUnchecked(const char* table, UINT key, const char* path, const char* text) const {
    DB_CStoreBase* s = db->GetStoreByCode(table);
    const DB_CFlatField* f = s ? DB_FindField(s->GetDesc(), path) : nullptr;
    void* rec = s ? const_cast<void*>(s->Record(key)) : nullptr;
    return f && rec && DB_SetFieldText(*f, rec, text);
  }

  // Queues the script as the user of the next modal dialog that opens (one a running
  // script's action opens included).
  static void QueueScript(const Script& script) {
    AfxQueueDialogScript([script](CDialog& dlg) {
      CUserDriver user(&dlg);
      script(dlg, user);
    });
  }
  // Runs the factory's modal dialog NAME with PARAM, the script as the user; its result.
  static int RunModal(const char* name, const Script& script, UINT param = 0) {
    QueueScript(script);
    return ICmdDialog::DoModal(name, (void*)(uintptr_t)param);
  }
  // Runs dlg modally with the script as the user; its result.
  static INT_PTR RunModal(CDialog& dlg, const Script& script) {
    QueueScript(script);
    return dlg.DoModal();
  }

  // While it lives, the model database refuses every write (a group an inner rollback
  // failed, as after a write refused inside it): a window's writes are refused whatever
  // they write, so that what the window tells of a refusal can be tried anywhere.
  class CWritesRefused {
   public:
    explicit CWritesRefused(DB_CDataBase* d) : m_db(d) {
      m_db->BeginGroup();
      m_db->BeginGroup();
      m_db->RollbackGroup();
    }
    ~CWritesRefused() { m_db->CommitGroup(); }
    CWritesRefused(const CWritesRefused&) = delete;
    CWritesRefused& operator=(const CWritesRefused&) = delete;

   private:
    DB_CDataBase* m_db;
  };

  // The text of the last message box; empty when none was shown.
  static std::string LastMessage() {
    const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
    return m ? std::string(m->text.c_str()) : std::string();
  }

  std::unique_ptr<CHostApp> app;
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;  // the document's model database
  std::unique_ptr<I_ModelBase> view;
};
