// One random user action on the current dialog, as the cmdhost lines that take it. The
// user looks at the dialog first and acts only on what a user could reach: controls that
// are visible and enabled (their pages and parents too), edits that are not read-only,
// lists with items, grids with cells, rows of a property list that take a value. What
// the user may do:
//   type a text of the table (RandomValues.h) into an edit or an editable combo; click a
//   button, check box or radio button, or set a check; choose an item of a combo or list;
//   select rows of a list control (or none); pick a tab; tick an item of a check list;
//   press Delete, Return, Escape or Tab in a control or the dialog; spin, slide, scroll;
//   double-click an item; edit a grid cell, paste a block of junk into a grid, select grid
//   rows (then, often, press Delete); click a grid cell; commit a value, a choice or a
//   button of a property row; move, press, double-click or right-press in the model view,
//   hand its snapped object to the attribute window, select or unselect objects in it;
//   undo and redo; queue the answer to the next message box.
// OK and Cancel are pressed now and then, and at the end (Closing), so that dialogs end
// both ways. A control is named by its id when that finds it in the dialog, else as
// TEMPLATE:ID of its page; one neither finds is left alone.
#pragma once
#include <string>
#include <vector>
#include "RandomSource.h"

class CWnd;

struct CActionWeights {
  int view = 4;   // picks and presses in the model view, in percent of the actions
  int model = 8;  // undo, redo and message-box answers
};

class CUserActions {
 public:
  // The lines of one action on pDlg (one line, or a selection followed by Delete); a
  // view or model action when pDlg offers nothing or the draw says so.
  static std::vector<std::string> Next(CWnd* pDlg, CRandomSource& rnd, const CActionWeights& w);
  // The user's last action on a modal dialog: OK, Cancel, Return or Escape.
  static std::string Closing(CRandomSource& rnd);
  // A view or model action alone.
  static std::string ViewAction(CRandomSource& rnd);
  static std::string ModelAction(CRandomSource& rnd);
};
