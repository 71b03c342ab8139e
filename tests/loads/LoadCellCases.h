// What a dead-load (DL) or live-load (LL) cell of the beam load type grid and of the named
// slab load grid says of a typed text, under the units it is typed in. Both grids' tests
// run these cases on a row whose loads they reset first.
#pragma once
#include <cstring>
#include <string>

#include "ui/CMsgDll.h"

struct LoadCellCase {
  const char* force;
  const char* length;
  bool live;          // the LL cell, else the DL cell
  const char* typed;
  const char* key;    // the message's key; nullptr: the text is taken
  double line, area;  // what is stored when taken (internal units) as a line load, an area load
};

// The key that follows the column's title in the row's own check.
inline constexpr const char* kLoadNotEntered = "IDS_CMD_GRID_ERR_Not_Entered";

inline const LoadCellCase kLoadCellCases[] = {
    // Left empty: the column's title and "not entered".
    {"kN", "m", false, "", kLoadNotEntered, 0, 0},
    {"kN", "m", true, "", kLoadNotEntered, 0, 0},
    // The record browser's number checks (blanks are no number).
    {"kN", "m", true, "   ", "IDS_TB_ERROR_CHARACTER_EXIST", 0, 0},
    {"kN", "m", false, "abc", "IDS_TB_ERROR_CHARACTER_EXIST", 0, 0},
    {"kN", "m", true, "1e3x", "IDS_TB_ERROR_CHARACTER_EXIST", 0, 0},
    {"kN", "m", false, "nan", "IDS_TB_ERROR_CHARACTER_EXIST", 0, 0},
    {"kN", "m", true, "=1+", "IDS_TB_ERROR_FORMULA_INVALID", 0, 0},
    {"kN", "m", false, "=1/0", "IDS_TB_ERROR_FORMULA_INVALID", 0, 0},
    {"kN", "m", true, "1e400", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    // Too big only once converted in from the current units.
    {"kN", "mm", false, "1e306", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    // A load is within 10^6 kN/m (kN/m^2) of 0, so that every unit system shows it as a
    // number the cell takes again (1.7e308 kN/m^2 is "inf" in N/m^2).
    {"kN", "m", false, "1.7e308", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    {"kN", "m", true, "1e306", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    {"kN", "m", false, "1000000.001", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    {"kN", "m", true, "-1e6", nullptr, -1e6, -1e6},
    {"N", "m", false, "1e9", nullptr, 1e6, 1e6},
    {"N", "m", true, "1.001e9", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    {"N", "mm", false, "1.5e6", "IDS_TB_ERROR_OUT_OF_RANGE", 0, 0},
    // Any other real is a load, a negative one and a formula's value too.
    {"kN", "m", false, "-2.5", nullptr, -2.5, -2.5},
    {"kN", "m", true, "=2*3", nullptr, 6, 6},
    {"N", "m", false, "7000", nullptr, 7, 7},
    {"N", "mm", true, "2", nullptr, 2, 2000},
};

// The message a case expects, the column's title given.
inline std::string LoadCellMessage(const LoadCellCase& c, const std::string& title) {
  if (!c.key) return "";
  const std::string text = CMsgDll::pfuncLoadStr(c.key, 0);
  return std::strcmp(c.key, kLoadNotEntered) == 0 ? title + text : text;
}
