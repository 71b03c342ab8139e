// Faults planted in test-only tables and dialogs, which the random user must find, so that
// a driver that checks nothing cannot pass:
//  - DANGLING: table TDNG keeps a material key and accepts any, existing or not (a
//    reference its table never checks);
//  - UNREADABLE: table TUNR keeps a real that must not be 0, but lets a 0 its dialog wrote
//    through by a mark that no model file holds, so the saved file no longer opens;
//  - STALE: a page of table TSTL's one record keeps the copy it read on opening: the
//    value set by another control of the dialog is put back when the page writes its mark;
//  - ABORT: the dialog's write of a typed text stops the process as a sanitizer does: its
//    report (a SUMMARY line, kAbortSummary) on stderr, then an abort;
//  - FORGETFUL: a dialog shows record 1 of TSTL's value in its edit (made when the model
//    has none) and reads it again at every update it hears, a unit switch's, an undo's or a
//    hint's too, throwing away what the user typed and did not apply: only a pair of plays
//    (RandomRun.h) sees it.
// The dialog of the first two and of ABORT has an edit, Apply (writes the typed text as a record of the
// fault's table) and OK (writes, then ends) and Cancel. The stale page's dialog has the
// value's edit and Apply (the record's value as typed, written at once), the page's mark
// (a check box) and Save (writes the page's copy), OK (Save, then ends) and Cancel; it
// makes the record (value 1) when it opens on a model without one. While a CFaultFixture
// lives, the factory's "CEtcPzefDlg" row builds its dialog (and the fixture's templates are
// in the resource chain); the tables are in every model of this test program, empty unless
// written. The forgetful dialog has the fixture's edit, Apply (writes the typed value), OK
// (writes, then ends) and Cancel.
#pragma once
#include <vector>
#include "afx/CDynLinkLibrary.h"
#include "frame/CmdDialogTable.h"
#include "ModelReferences.h"

class CFaultFixture {
 public:
  enum Fault { DANGLING, UNREADABLE, STALE, ABORT, FORGETFUL };
  // The factory row the fixture's dialog takes over.
  static constexpr const char* kRow = "CEtcPzefDlg";
  // What the planted abort's report sums up.
  static constexpr const char* kAbortSummary = "PlantedFault: abort in the fault fixture's write";

  explicit CFaultFixture(Fault fault);
  ~CFaultFixture();
  CFaultFixture(const CFaultFixture&) = delete;
  CFaultFixture& operator=(const CFaultFixture&) = delete;

  bool Installed() const { return m_installed; }
  // The model's references with the fixture table's.
  static std::vector<CModelReference> References();

 private:
  AFX_EXTENSION_MODULE m_module;
  bool m_joined = false;
  bool m_installed = false;
  CmdModalRow m_old{};
};
