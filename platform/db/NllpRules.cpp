/*
 * Derives, for each slot of a nonlinear link property's DOF block, the range, label and unit kind
 * that the slot must satisfy. NllpBlockRule first checks the record's flags. It then asks
 * NllpFormOf which sub-record form the force type and DOF select, and asks NllpSlotOf for that
 * slot's row in kForms, before filling the rule. An empty rule means the slot reads nothing. Label
 * interns its strings in a static set so that the pointers it returns stay valid.
 */
#include "db/NllpRules.h"

#include <set>
#include <string>
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/T_NLLP_D.h"

namespace {

const DB_CRange kAny;
const DB_CRange kAbove0 = DB_CRange::Positive();
const DB_CRange kAtLeast0 = DB_CRange::NonNegative();

enum { DX, DY, DZ };
enum { FORCE_VD, FORCE_GAP, FORCE_HOOK, FORCE_HS, FORCE_LRBI, FORCE_FPSI };
// VD_KB is the damper's kb slot. VD_MODEL is slot 5, which lies past the damper's five rows in
// kForms, so NllpSlotOf gives it no rule. KELVIN is the model value that drops kb.
enum { VD_KB = 3, VD_MODEL = 5, KELVIN = 1 };

struct Form {
  NllpForm form;
  std::initializer_list<NllpSlot> slots;  // by slot; a null symbol: no number there
};

const Form kForms[] = {
    {NLLP_FORM_DAMPER,
     {{"kd", kAtLeast0, UNIT_SPRING, UNIT_ROT_SPRING},
      {"Cd", kAbove0, UNIT_FORCE, UNIT_MOMENT},
      {"s", kAbove0},
      {"kb", kAbove0, UNIT_SPRING, UNIT_ROT_SPRING},
      {"V0", kAbove0, UNIT_VELOCITY, UNIT_ANG_VELOCITY}}},
    {NLLP_FORM_GAP, {{"k", kAbove0, UNIT_SPRING, UNIT_ROT_SPRING}, {"o", kAtLeast0, UNIT_LENGTH, UNIT_ROTATION}}},
    {NLLP_FORM_HOOK, {{"k", kAbove0, UNIT_SPRING, UNIT_ROT_SPRING}, {"o", kAtLeast0, UNIT_LENGTH, UNIT_ROTATION}}},
    {NLLP_FORM_HYSTERETIC,
     {{"k", kAbove0, UNIT_SPRING, UNIT_ROT_SPRING},
      {"Fy", kAbove0, UNIT_FORCE, UNIT_MOMENT},
      {"r", DB_CRange::Fraction()},
      {"s", DB_CRange::AtLeast(1.0)},
      {"α", kAny},
      {"β", kAny}}},
    {NLLP_FORM_LRB_SHEAR,
     {{"k", kAbove0, UNIT_SPRING, UNIT_SPRING},
      {"Fy", kAbove0, UNIT_FORCE, UNIT_FORCE},
      {"r", DB_CRange::Fraction()},
      {"α", kAny},
      {"β", kAny}}},
    {NLLP_FORM_FPS_SHEAR,
     {{"k", kAbove0, UNIT_SPRING, UNIT_SPRING},
      {"μs", kAbove0},
      {"μf", kAbove0},
      {"r", kAtLeast0, UNIT_RATE, UNIT_RATE},
      {"R", kAtLeast0, UNIT_LENGTH, UNIT_LENGTH},
      {"α", kAny},
      {"β", kAny}}},
    {NLLP_FORM_ISOLATOR_SPRING, {{"k", kAbove0, UNIT_SPRING, UNIT_ROT_SPRING}}},
};

// "Dx Cd": the DOF and the slot's symbol, kept for the life of the process.
const char* Label(int dof, const char* symbol) {
  static const char* const kDofs[NLLP_DOF_COUNT] = {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"};
  static std::set<std::string> labels;
  // insert keeps an existing label, and set nodes never move, so repeated calls for dof 1 and "Cd"
  // return the same "Dy Cd" pointer.
  return labels.insert(std::string(kDofs[dof]) + " " + symbol).first->c_str();
}

const T_NLLP_D& Link(const void* rec) { return *static_cast<const T_NLLP_D*>(rec); }

}  // namespace

// The isolator types split by DOF. For FORCE_LRBI, Dy (1) and Dz (2) give NLLP_FORM_LRB_SHEAR,
// while Dx and Rx to Rz give NLLP_FORM_ISOLATOR_SPRING. A DOF outside 0 to NLLP_DOF_COUNT-1 gives
// NLLP_FORM_NONE.
NllpForm NllpFormOf(int forceType, int dof) {
  if (dof < 0 || dof >= NLLP_DOF_COUNT) return NLLP_FORM_NONE;
  const bool shear = dof == DY || dof == DZ;
  switch (forceType) {
    case FORCE_VD: return NLLP_FORM_DAMPER;
    case FORCE_GAP: return NLLP_FORM_GAP;
    case FORCE_HOOK: return NLLP_FORM_HOOK;
    case FORCE_HS: return NLLP_FORM_HYSTERETIC;
    case FORCE_LRBI: return shear ? NLLP_FORM_LRB_SHEAR : NLLP_FORM_ISOLATOR_SPRING;
    case FORCE_FPSI: return shear ? NLLP_FORM_FPS_SHEAR : NLLP_FORM_ISOLATOR_SPRING;
    default: return NLLP_FORM_NONE;
  }
}

const NllpSlot* NllpSlotOf(NllpForm form, int slot) {
  for (const Form& f : kForms) {
    if (f.form != form) continue;
    if (slot < 0 || slot >= (int)f.slots.size()) return nullptr;
    const NllpSlot* s = f.slots.begin() + slot;
    return s->symbol ? s : nullptr;
  }
  return nullptr;
}

DB_CElementRule NllpBlockRule(const void* rec, int slot, int dof) {
  const T_NLLP_D& r = Link(rec);
  // The DOF bounds check runs before IsNonlinear(dof) and before blk[dof] is indexed, so an
  // out-of-range dof never reaches either.
  if (r.appType != 1 || dof < 0 || dof >= NLLP_DOF_COUNT || !r.IsNonlinear(dof)) return {};
  const NllpForm form = NllpFormOf(r.forceType, dof);
  const NllpSlot* s = NllpSlotOf(form, slot);
  if (!s) return {};
  // The Kelvin model has no brace.
  if (form == NLLP_FORM_DAMPER && slot == VD_KB && (int)r.blk[dof].v[VD_MODEL] == KELVIN) return {};
  DB_CElementRule rule;
  rule.range = s->range;
  rule.label = Label(dof, s->symbol);
  rule.unitKind = dof >= 3 ? s->kindR : s->kindT;
  return rule;
}
