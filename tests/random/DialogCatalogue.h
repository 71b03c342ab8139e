// Every window the random user can open, and the cmdhost line that opens it: the rows of
// the dialog factory's modal table (`modal NAME [PARAM]`) and modeless table (`modeless
// NAME [EXTRA]`), the application's exported classes (`exported CLASS [ARG...]`) and the
// windows it creates itself (`create CLASS [ARG]`). A window whose line takes a parameter
// is opened with one of a few that it takes (a record key of the sample, a tab, a mode).
// The factory rows that build nothing are left out.
#pragma once
#include <string>
#include <vector>
#include "RandomSource.h"

struct CDialogEntry {
  enum Kind { MODAL, MODELESS, EXPORTED, CREATE };
  Kind kind = MODAL;
  std::string name;
  std::vector<std::string> params;  // one is drawn; empty: none

  // A modal kind runs as a block (`modal`, `exported`); the others stay open, as the
  // current dialog, until `close`.
  bool IsBlock() const { return kind == MODAL || kind == EXPORTED; }
  // The line that opens it with a drawn parameter.
  std::string OpenLine(CRandomSource& rnd) const;
};

class CDialogCatalogue {
 public:
  // The entries in a fixed order: modal rows, modeless rows, exported classes, created
  // windows.
  static std::vector<CDialogEntry> All();
};
