// The number fields a window binds: edits, grid cells and property-list rows that show a
// number in the current units and read it back through one checked path. A dialog or page
// that binds number fields derives from this interface, so that the host and the tests can
// list what a window shows and act on each field as the user would, without knowing the
// window.
//
// A field's description is a snapshot taken when it is asked for:
// - id: an edit's control id ("16344"); a grid cell "GRID:ROW:COL" (the grid's control id,
//   its row and column numbers); a property-list row "#N" (its 0-based row number);
// - label: the field's name as the user reads it beside the field;
// - unit kind, the range of the values it takes (internal units: the declared range
//   narrowed by the storage's limits, an int's or an unsigned's), whole number or real;
// - range text and unit name in the current units: "[LOW,HIGH]" with "(" or ")" for an
//   open bound and nothing between the bracket and the comma for a missing one;
// - text: what the field shows now;
// - refusal: the message a text that is no number brings up (GetNumberFieldRefusal: the
//   one a given text brings up);
// - where the user acts: the control (the edit, the grid, the property list), the grid
//   row and column or the list row; commitId: the button whose click reads the field (IDOK
//   for a dialog's edits), 0 when the field reads itself when it is left (a grid cell, a
//   property row).
#pragma once
#include <vector>
#include "afx/CString.h"
#include "db/DBField.h"

class CWnd;

struct CNumberFieldInfo {
  enum Kind { EDIT, GRID_CELL, PROP_ROW };
  Kind kind = EDIT;
  CString id;
  CString label;
  int unitKind = 0;
  DB_CRange range;
  BOOL whole = FALSE;
  CString rangeText;
  CString unitName;
  CString text;
  CString refusal;
  CWnd* pControl = nullptr;
  int row = 0;  // a grid's row or a property list's row number
  int col = 0;  // a grid's column number
  int commitId = 0;
  int moment = 0;  // when it is checked: 0 on commit, 1 also as the user types
  class INumberFieldSet* pSet = nullptr;  // the set that gave it, and its index there
  int index = 0;
};

class INumberFieldSet {
 public:
  virtual ~INumberFieldSet() = default;
  virtual int GetNumberFieldCount() = 0;
  // 0 for an index out of range.
  virtual BOOL GetNumberField(int index, CNumberFieldInfo& info) = 0;
  // Whether the user's focus is on the field: an edit holds the keyboard focus, a grid's
  // current cell is the field's cell, a property list's current row is the field's row.
  virtual BOOL NumberFieldHasFocus(int index) = 0;
  // The message the field brings up for a text committed to it; empty when it takes the text.
  virtual CString GetNumberFieldRefusal(int index, const CString& text) = 0;
};

// Every number-field set of the window tree under pRoot, pRoot's own first, then its
// descendants depth first in z order; a hidden descendant and what lies under it are left
// out (a page not shown, a grid on it). pRoot itself counts whether it is shown or not.
std::vector<INumberFieldSet*> UiNumberFieldSets(CWnd* pRoot);
// The fields of those sets, in that order.
std::vector<CNumberFieldInfo> UiNumberFields(CWnd* pRoot);
// The set's answer for the field it described.
inline BOOL UiNumberFieldHasFocus(const CNumberFieldInfo& info) {
  return info.pSet && info.pSet->NumberFieldHasFocus(info.index);
}
