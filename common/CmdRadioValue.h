// The value a window stores from a radio group. The group shows a stored value by the
// radio that stands for it (none for a value no radio stands for); while that radio, or
// none, is checked the user chose nothing, and the stored value stays, every bit (a value
// no radio names among them). Only another radio chosen stores its value.
//
//   stored  the value as the window showed it
//   shown   the radio shown for it (-1: none)
//   chosen  the radio checked now (-1: none)
//   value   the value the chosen radio stands for
#pragma once

constexpr int CmdRadioValue(int stored, int shown, int chosen, int value) {
  return chosen < 0 || chosen == shown ? stored : value;
}
