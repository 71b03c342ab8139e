// The rule of a nonlinear link property (T_NLLP_D.h) that follows its flags, declared with
// its field:
// - the parameter block of a nonlinear degree of freedom (DOF) of a force-type property:
//   each slot the DOF's sub-record reads lies in its range, an element rule of the blocks
//   (RangeBy: NllpBlockRule). A DOF that is not nonlinear, or of an element-type property,
//   reads no parameter: its block holds anything. The ranges, by sub-record (the DOF
//   dialogs show them, and read their ranges from here):
//   - viscoelastic damper: kd at least 0, Cd, s and V0 above 0, kb above 0 but in the
//     Kelvin model (which has no brace); the model (slot 5) a choice;
//   - gap and hook: k above 0, the opening o at least 0;
//   - hysteretic system: k and Fy above 0, r 0 to 1, s at least 1, alpha and beta free;
//   - lead rubber bearing isolator, shear springs (Dy, Dz): as the hysteretic system
//     without s;
//   - friction pendulum isolator, shear springs: k, the friction coefficients above 0, the
//     rate parameter and the radius at least 0, alpha and beta free;
//   - the isolators' other DOFs, axial and rotational springs: k above 0 (no opening).
// Which DOFs a property needs (a linear one; for a force type a nonlinear one) is its
// editor's to ask: the table's initialised record has none.
#pragma once
#include "db/DBField.h"

// The sub-record a nonlinear DOF's block holds, by the force type and the DOF.
enum NllpForm {
  NLLP_FORM_NONE = 0,
  NLLP_FORM_DAMPER,
  NLLP_FORM_GAP,
  NLLP_FORM_HOOK,
  NLLP_FORM_HYSTERETIC,
  NLLP_FORM_LRB_SHEAR,
  NLLP_FORM_FPS_SHEAR,
  NLLP_FORM_ISOLATOR_SPRING,
};
NllpForm NllpFormOf(int forceType, int dof);

// A slot of a sub-record as the DOF dialogs read it: its symbol, its range, its unit kind
// on a translational and on a rotational DOF (0: a plain number).
struct NllpSlot {
  const char* symbol;
  DB_CRange range;
  int kindT = 0, kindR = 0;
};
// The slot of a form; null where the form reads no value there (or no number: the damper's
// model).
const NllpSlot* NllpSlotOf(NllpForm form, int slot);

// The rule of slot `slot` of DOF `dof`'s block of a link property (a T_NLLP_D): its range,
// label ("Dx Cd") and unit kind where the DOF reads it; none elsewhere.
DB_CElementRule NllpBlockRule(const void* rec, int slot, int dof);
