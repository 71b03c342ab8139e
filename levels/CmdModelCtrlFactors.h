// The beam factors of the model control record as each of its editors reads them (the
// record's fields "midBeamFactor" and "couplingBeamFactor"): Bk of middle beams within
// [1, 2], else "IDS_WG_CMD_MC_ERROR_Input_Value_is_Invalid"; the coupling-beam factor within
// [0.3, 1], else "IDS_WG_CMD_MC_ERROR_LintelBeam_Value_is_Invalid"; a text that is no number
// gets the same message. An editor binds Bk before the coupling-beam factor, so Bk is
// checked first.
#pragma once
#include "common/CCmdNumberRule.h"
#include "db/T_MCTL_D.h"

inline CCmdNumberRule CmdMidBeamFactorRule() {
  static const CCmdFieldSays says = {.messages = {.any = "IDS_WG_CMD_MC_ERROR_Input_Value_is_Invalid"}};
  return CCmdNumberRule::Of<T_MCTL_D>("midBeamFactor").Says(says);
}

inline CCmdNumberRule CmdCouplingBeamFactorRule() {
  static const CCmdFieldSays says = {.messages = {.any = "IDS_WG_CMD_MC_ERROR_LintelBeam_Value_is_Invalid"}};
  return CCmdNumberRule::Of<T_MCTL_D>("couplingBeamFactor").Says(says);
}
