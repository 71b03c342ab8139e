// A text read as the whole number it begins with, where a dialog reads "the value of its
// leading digits" (a spin that keeps no position, a code stored as digits and letters):
// blanks skipped, then the digits that follow, whatever comes after them. The value is
// held to [0, hi] however many digits there are, never wrapped or overflowed
// ("4294967297" reads as hi, not 1); a text that begins with no digit reads as 0.
#pragma once
#include "afx/CString.h"

int CmdLeadingNumber(const CString& text, int hi);
