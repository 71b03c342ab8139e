#include "db/NllpRules.h"

#include <cstring>
#include <set>
#include <string>
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/T_NLLP_D.h"

namespace {

const DB_CRange kAny;
const DB_CRange kAbove0 = DB_CRange::Positive();
const DB_CRange kAtLeast0 = DB_CRange::NonNegative();

enum { DX, DY, DZ };
enum { FORCE_VD, FORCE_GAP, FORCE_HOOK, FORCE_HS, FORCE_LRBI, FORCE_FPSI };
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
  return labels.insert(std::string(kDofs[dof]) + " " + symbol).first->c_str();
}

const T_NLLP_D& Link(const void* rec) { return *static_cast<const T_NLLP_D*>(rec); }

// What the flags of a property break: the rule's text key, none when it keeps them.
const char* FlagsBreach(const T_NLLP_D& r) {
  bool linear = false, nonlinear = false;
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    linear = linear || r.IsLinear(i);
    nonlinear = nonlinear || r.IsNonlinear(i);
  }
  if (!linear) return "IDS_DB_RULE_LINK_LINEAR_DOF";
  if (r.appType != 1) return nullptr;
  if (!nonlinear) return "IDS_DB_RULE_LINK_NONLINEAR_DOF";
  if (r.forceType == FORCE_FPSI && !r.IsNonlinear(DX)) return "IDS_DB_RULE_LINK_FPS_DX";
  if (r.forceType == FORCE_FPSI && !r.IsNonlinear(DY) && !r.IsNonlinear(DZ)) return "IDS_DB_RULE_LINK_FPS_DY";
  return nullptr;
}

void CheckLinkDofs(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  for (const DB_CRuleItem& it : w.items) {
    const char* key = FlagsBreach(Link(it.rec));
    if (!key) continue;
    // Flags kept as stored: the record keeps them.
    if (it.kept && FlagsBreach(Link(it.kept)) == key && !std::strcmp(Link(it.kept).linFlags, Link(it.rec).linFlags) &&
        !std::strcmp(Link(it.kept).nlFlags, Link(it.rec).nlFlags) && Link(it.kept).appType == Link(it.rec).appType &&
        Link(it.kept).forceType == Link(it.rec).forceType)
      continue;
    DB_CRuleBreach b;
    b.rule = &rule;
    b.key = key;
    const DB_CDataClass* table = w.db->GetClass(DB_CLASS_NLLP);
    b.record = DB_CRecordId{DB_CLASS_NLLP, it.key, table ? table->GetUserTextOf(it.key, it.rec) : CString()};
    b.field = "nlFlags";
    b.text = DB_LoadText(key);
    out.push_back(std::move(b));
    if (!w.review) return;
  }
}

}  // namespace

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

const DB_CRecordRule kRuleLinkDofs = {"a link property has the degrees of freedom its type needs", DB_CLASS_NLLP, 0,
                                      &CheckLinkDofs};
