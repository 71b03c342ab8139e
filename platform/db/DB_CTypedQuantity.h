// A number the user typed in a unit of its kind, kept whole through switches of the unit
// system: the control that shows it converts it to the units now, and back.
//
// Rules:
// - The quantity is the text as typed and the unit it was typed in (the kind's unit name
//   then). It starts from a control's text at the first switch that converts it (Follow);
//   a text that is no decimal number (DB_ParseReal) starts nothing and stays as it is.
// - Back in the unit it was typed in, the control shows the typed text again, exactly
//   (trailing zeros, the digits beyond any format); in any other unit, the same quantity
//   ("%.15g"), converted straight from the typed number, never through a rounded text.
// - A quantity that no double holds in the units now is shown as the nearest value one
//   holds: the largest finite double of its sign for one too big, the smallest non-zero
//   one of its sign for one that would round to zero. The text is then only what can be
//   shown: the quantity stays the typed one.
// - While the control shows the text written for it, in the units it was written in
//   (Holds), the control stands for the typed quantity (Internal, internal units), however
//   many switches it went through; any other text (the user typing, even the same digits)
//   is a new typing, and Forget or the next Follow starts afresh from it.
#pragma once
#include "afx/AfxTypes.h"
#include "afx/CString.h"

class CUnitCtrl;

class DB_CTypedQuantity {
 public:
  // The text a control of kind nKind shows now for the text it shows (its units before
  // were before): 1 with out set when the text is a number whose unit changed, or one kept
  // here; 0 when the control keeps its text as it is (no number, a unit that stayed, a
  // text this switch wrote already).
  BOOL Follow(const CString& text, int nKind, const CUnitCtrl& before, const CUnitCtrl& now, CString& out);
  // The control shows the text Follow wrote for the quantity, in the units now.
  BOOL Holds(const CString& text, const CUnitCtrl& now) const;
  // The typed quantity in internal units; not finite when no double holds it there (too
  // big, or not zero and rounded to zero), as a typed text no field takes.
  double Internal() const;
  void Forget() { m_bHeld = FALSE; }

 private:
  BOOL m_bHeld = FALSE;
  int m_nKind = 0;
  CString m_strTyped;      // the text as the user typed it
  CString m_strTypedUnit;  // the unit it was typed in
  double m_dTyped = 0.0;   // its value in that unit
  double m_dTypedFactor = 1.0;  // that unit's factor (current = internal * factor)
  CString m_strShown;      // the text last written for it
  CString m_strShownUnit;  // the unit of that text
};
