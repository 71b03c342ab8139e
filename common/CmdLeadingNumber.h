// A text read as the whole number it begins with, where a dialog reads "the value of its
// leading digits" (a spin that keeps no position, a code stored as digits and letters, a
// number the program wrote before a label's text): blanks skipped, then, where the range
// takes negative numbers (lo < 0), an optional sign, then the digits that follow, whatever
// comes after them. The value is held to [lo, hi] however many digits there are, never
// wrapped or overflowed ("4294967297" reads as hi, not 1); a text that begins with no
// number reads as 0, held to the range.
#pragma once
#include "afx/CString.h"

int CmdLeadingNumber(const CString& text, int hi, int lo = 0);
