// The parameter slots of each fiber material model (T_FIMP_D.h), as its editor shows them:
// the label beside each edit, the range the editor takes, the input form of a trilinear
// block the slot belongs to, and the unit the editor reads it in. The table holds the
// slots' ranges for every write (T_FIMP_D's param declares them through FimpParamRule), so
// a plain write is held to the editor's ranges and a model file holding a value outside
// one opens with it kept, and told by the slot's label.
//
// Each parameter's own range:
// - strengths, stresses, moduli, the initial stiffness K1, the strains the curves divide by
//   or end at, the bridge model's area Ah, and the descending slope factor Z above 0;
//   the bridge model's lengths s and d sizes (above 0, within the model's extent);
// - the confinement factors K at least 1 (confinement never weakens the concrete);
// - the hardening ratios b and E2/E1 from 0 up to below 1, and the general bilinear's
//   post-yield slopes E2 and E4 at least 0, so that the curve yields at its yield stress
//   and never turns down after it; its unloading and return slopes E3 and E5 above 0;
// - the bridge model's factors alpha and beta and its tension stress at least 0;
// - the slope ratios K2/K1, K3/K1 of a trilinear stiffness form above 0 (a slope of 0 or
//   below would leave the next point at no strain, or behind the one before it).
// The radios (input method, earthquake type) and the slots no user types (Menegotto-Pinto's
// Ro, a1, a2; the steel trilinear's derived compression strains and ratio copies) have
// no range. A trilinear block's slots of one input form hold their ranges only while the
// block is in that form (its slot 0: 0 the stress-strain form, 1 the stiffness form); the
// other form's slots are not read.
#pragma once
#include "db/DBField.h"

// The trilinear input form a slot belongs to: both, the stress-strain form, the stiffness form.
enum FiberForm { FIBER_BOTH, FIBER_STRAIN, FIBER_STIFF };

struct FimpSlot {
  const char* label;  // the text beside the edit; null for a radio group
  DB_CRange range;
  FiberForm form = FIBER_BOTH;
  int unit = -1;      // the entry of T_FIMP_D::unit the edit is read in; -1: a plain number
};

// The number of slots of a model's block; 0 outside the models.
int FimpSlotCount(int kind, int model);
// The slot of a model's block; null outside the models and their slots.
const FimpSlot* FimpSlotOf(int kind, int model, int slot);
// The form a block's values are in: a trilinear block's slot 0, FIBER_BOTH for the others.
FiberForm FimpFormOf(int kind, int model, const double* p);
// The rule of slot `slot` of a fiber material (a T_FIMP_D): the slot's range where the
// material's model reads the slot in the form its block is in, with the slot's label and
// unit; no range for a slot the model does not read.
DB_CElementRule FimpParamRule(const void* rec, int slot, int entry = 0);
