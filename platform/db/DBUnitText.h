// Numbers as the unit controls (CEditUnit, CStaticUnit) show and read them.
//
// A value is shown in the current units of the current document (CDBDoc::m_pDBDoc; kN
// and m when there is none) with up to 10 significant digits and no trailing zeros
// ("%.10g": 4.5 m shows "4500" in mm, 3.0e7 kN/m^2 "30000000"), and more, up to 15, where
// fewer would drop digits of the value (DB_FormatUnitValue). A text is a number when,
// blanks at both ends aside, it is a whole decimal number: an optional sign, digits with
// at most one point, an optional exponent ("1e-5", "-.5", "3."); "inf", "nan", hexadecimal
// and trailing letters are not numbers. A number's value is the double strtod gives for it:
// one too big ("1e400") is no value, nor one written not zero that rounds to zero
// ("1e-400"); a subnormal double is a value ("1e-320", held with fewer digits).
//
// Why subnormals are values: whatever a field stores must show and read back in every unit
// system. A field stores any finite double in its range, and a unit system's factor makes
// a small value smaller still (1e-305 kN/m^2 is 1e-311 kN/mm^2, a subnormal); the text
// shown ("1e-311") must then read back as a number. Every finite non-zero double shows as
// a non-zero text that reads back as a non-zero double, so the plainest sound rule is that
// every finite double is a value; keeping such values out instead would take a hole
// around 0 in the range of every real field, in every unit system.
#pragma once
#include "afx/CString.h"

class CUnitCtrl;

// The unit control of the current document, or one in kN and m.
const CUnitCtrl& DB_CurrentUnitCtrl();
// The value in the format (default "%.10g"), never a negative zero ("-0", nor "-0.0" of a
// small negative value the format rounds to zero). A "%g" format ("%g", "%.Ng") drops no
// digit of the value's first 15 significant ones: where its precision would (8.3333333333333
// in "%g"), the value shows with 15 ("%.15g"), so that a shown text never stands for
// another value than the one a user typed. A value that is not finite (a level or an
// area derived from values kept as stored, 1e308 and more) is no number to show: it reads
// as the text of IDS_DB_VALUE_OUT_OF_RANGE, never "inf" or "nan". Every real a window shows
// is written so (the number fields, the grids, the query texts: common/CmdText.h).
#define IDS_DB_VALUE_OUT_OF_RANGE "IDS_DB_VALUE_OUT_OF_RANGE"
CString DB_FormatUnitValue(double dValue, const char* pszFormat = nullptr);
BOOL DB_ParseReal(const CString& text, double& dValue);
// The text is written as a decimal number, whatever its size ("1e400" is, "1e" is not).
BOOL DB_IsDecimalText(const CString& text);
// A number typed in current units of a unit kind, converted to internal units; a text
// that is no number, or whose value leaves the range of a double once converted (1e308
// N/mm^2 in kN/m^2; 5e-324 N, not zero, in kN), gives 0 and FALSE.
BOOL DB_ReadUnitValue(const CString& text, int nKind, double& dValue);
// A whole number within int: optional sign and digits only.
BOOL DB_ParseInt(const CString& text, int& nValue);
