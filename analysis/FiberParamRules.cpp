/*
 * Holds, per fiber material model, a table of parameter slots (a range and a trilinear input form
 * for each) and of pair rules, and answers range, form, count and validity queries from it.
 * kModels is searched by kind and model number, and each entry's slot list follows the indices of
 * the parameter block. FiberParamsHold first checks each slot that applies in the block's current
 * form against its range, then asks FiberBrokenPair for the first pair rule the values break. A
 * model counts as trilinear when any slot belongs to one form only; then slot 0 equal to 1.0 means
 * the stiffness form and any other value the strain form.
 */
#include "analysis/FiberParamRules.h"

#include <initializer_list>
#include <iterator>

#include "analysis/FiberTrilinear.h"
#include "db/T_FIMP_D.h"

namespace {

// A slot that belongs to both forms is checked in whichever form the block is in.
struct SlotDecl {
  DB_CRange range;
  FiberForm form = FIBER_BOTH;
};

// A default range is unset, so IsSet is false and the slot is never range-checked.
const DB_CRange kFree{};
const DB_CRange kPositive = DB_CRange::Positive();
const DB_CRange kNonNegative = DB_CRange::NonNegative();
const DB_CRange kConfinement = DB_CRange::AtLeast(1.0);
// Closed at 0 and open at 1: 0 and 0.5 pass, 1 does not.
const DB_CRange kHardening = DB_CRange::Make(DB_CRange::CLOSED, 0.0, DB_CRange::OPEN, 1.0);
const DB_CRange kLength = DB_CRange::Size();

// The bridge model's initial modulus must exceed the secant to its peak.
double BridgeSecant(const double* p) {
  // The bound for Ec (slot 1). E.g. sck 30, ssy 300, alpha 1, Ah 100, s 100, d 400, beta 1: rho
  // 0.01, scc 30 + 11.4 = 41.4, ecc 0.002 + 0.0033 = 0.0053, so Ec must exceed about 7811.
  const double sck = p[2], ssy = p[3], alpha = p[4], Ah = p[6], s = p[7], d = p[8], beta = p[9];
  const double rho = 4.0 * Ah / (s * d);
  const double scc = sck + 3.8 * alpha * rho * ssy;
  const double ecc = 0.002 + 0.033 * beta * rho * ssy / sck;
  return scc / ecc;
}
// The yield strain, the yield stress over E1: 300 / 200000 gives 0.0015, which eps_2 (slot 3) must
// exceed.
double GenBilTensionYield(const double* p) { return p[0] / p[4]; }
double GenBilCompressionYield(const double* p) { return p[1] / p[4]; }
// The trilinear concrete's third strain in the stiffness form, as the conversion gives it.
double ConTriThirdStrain(const double* p) {
  FiberBranch b;
  // The three stresses (slots 1 to 3) and the values in slots 10 to 12 go through the conversion;
  // when it fails the bound is 0.0, so any positive eps_cu passes the rule.
  for (int i = 0; i < 3; ++i) b.s[i] = p[1 + i];
  return FiberToStrainForm(b, p[10], p[11], p[12]) ? b.e[2] : 0.0;
}

struct ModelDecl {
  // The slot list gives each parameter's index by its position; each pair is {slot, other, text,
  // form, bound}, e.g. Kent-Park's {4, 1}: eps_cu (slot 4) must exceed eps_co (slot 1).
  int kind, model;
  std::initializer_list<SlotDecl> slots;
  std::initializer_list<FiberPairRule> pairs;
};

const ModelDecl kModels[] = {
    // Kent-Park: fc', eps_co, K, Z, eps_cu.
    {FIMP_KIND_CONCRETE, 0, {{kPositive}, {kPositive}, {kConfinement}, {kPositive}, {kPositive}},
     {{4, 1, nullptr, FIBER_BOTH, nullptr}}},
    // Standard concrete: fc', eps'peak.
    {FIMP_KIND_CONCRETE, 1, {{kPositive}, {kPositive}}, {}},
    // Bridge concrete: type, Ec, sigma_ck, sigma_sy, alpha, sigma_bt, Ah, s, d, beta.
    {FIMP_KIND_CONCRETE, 2,
     {{kFree}, {kPositive}, {kPositive}, {kPositive}, {kNonNegative}, {kNonNegative}, {kPositive}, {kLength},
      {kLength}, {kNonNegative}},
     {{1, -1, "σcc/εcc", FIBER_BOTH, BridgeSecant}}},
    // Nagoya: sigma_ck, eps_cc, eps_cu, K, eps_to, eps_t1, eps_tu.
    {FIMP_KIND_CONCRETE, 3, {{kPositive}, {kPositive}, {kPositive}, {kConfinement}, {kPositive}, {kPositive}, {kPositive}},
     {{2, 1, nullptr, FIBER_BOTH, nullptr}, {5, 4, nullptr, FIBER_BOTH, nullptr}, {6, 5, nullptr, FIBER_BOTH, nullptr}}},
    // Trilinear concrete: method, sigma_c1..3, eps, eps_t1, eps_tu, eps_c1..3, K1, K2/K1, K3/K1, eps_cu.
    {FIMP_KIND_CONCRETE, 4,
     {{kFree}, {kPositive}, {kPositive}, {kPositive}, {kPositive}, {kPositive}, {kPositive},
      {kPositive, FIBER_STRAIN}, {kPositive, FIBER_STRAIN}, {kPositive, FIBER_STRAIN}, {kPositive, FIBER_STIFF},
      {kPositive, FIBER_STIFF}, {kPositive, FIBER_STIFF}, {kPositive}},
     {{2, 1, nullptr, FIBER_BOTH, nullptr},
      {3, 2, nullptr, FIBER_BOTH, nullptr},
      {5, 4, nullptr, FIBER_BOTH, nullptr},
      {6, 5, nullptr, FIBER_BOTH, nullptr},
      {8, 7, nullptr, FIBER_STRAIN, nullptr},
      {9, 8, nullptr, FIBER_STRAIN, nullptr},
      {13, 9, nullptr, FIBER_STRAIN, nullptr},
      {13, 9, nullptr, FIBER_STIFF, ConTriThirdStrain}}},
    // Menegotto-Pinto: fy, Ro, E, a1, a2, b.
    {FIMP_KIND_STEEL, 0, {{kPositive}, {kFree}, {kPositive}, {kFree}, {kFree}, {kHardening}}, {}},
    // Bilinear: fy, E1, E2/E1.
    {FIMP_KIND_STEEL, 1, {{kPositive}, {kPositive}, {kHardening}}, {}},
    // General bilinear: sigma_y, sigma_cy, eps_1, eps_2, E1..E5.
    {FIMP_KIND_STEEL, 2,
     {{kPositive}, {kPositive}, {kPositive}, {kPositive}, {kPositive}, {kNonNegative}, {kPositive}, {kNonNegative},
      {kPositive}},
     {{3, -1, "σy/E1", FIBER_BOTH, GenBilTensionYield},
      {2, -1, "σcy/E1", FIBER_BOTH, GenBilCompressionYield},
      {4, 5, nullptr, FIBER_BOTH, nullptr},
      {4, 7, nullptr, FIBER_BOTH, nullptr}}},
    // Trilinear steel: method, sigma_1..3y, sigma'_1..3y, eps_1..3y, eps'_1..3y (derived), K1,
    // K2/K1, K3/K1, K4/K1, K5/K1 (copies).
    {FIMP_KIND_STEEL, 3,
     {{kFree}, {kPositive}, {kPositive}, {kPositive}, {kPositive}, {kPositive}, {kPositive},
      {kPositive, FIBER_STRAIN}, {kPositive, FIBER_STRAIN}, {kPositive, FIBER_STRAIN}, {kFree, FIBER_STRAIN},
      {kFree, FIBER_STRAIN}, {kFree, FIBER_STRAIN}, {kPositive, FIBER_STIFF}, {kPositive, FIBER_STIFF},
      {kPositive, FIBER_STIFF}, {kFree, FIBER_STIFF}, {kFree, FIBER_STIFF}},
     {{2, 1, nullptr, FIBER_BOTH, nullptr},
      {3, 2, nullptr, FIBER_BOTH, nullptr},
      {5, 4, nullptr, FIBER_BOTH, nullptr},
      {6, 5, nullptr, FIBER_BOTH, nullptr},
      {8, 7, nullptr, FIBER_STRAIN, nullptr},
      {9, 8, nullptr, FIBER_STRAIN, nullptr}}},
};

const ModelDecl* Find(int kind, int model) {
  // A linear search over the table; a kind and model pair not in it gives nullptr.
  for (const ModelDecl& m : kModels)
    if (m.kind == kind && m.model == model) return &m;
  return nullptr;
}

const SlotDecl* FindSlot(int kind, int model, int slot) {
  const ModelDecl* m = Find(kind, model);
  // An unknown model or a slot past the list gives nullptr, which the callers turn into an unset
  // range or FIBER_BOTH.
  if (!m || slot < 0 || slot >= (int)m->slots.size()) return nullptr;
  // std::data on the initializer_list points at its first declaration, so adding slot gives that
  // slot's entry.
  return std::data(m->slots) + slot;
}

bool IsTrilinear(const ModelDecl& m) {
  for (const SlotDecl& s : m.slots)
    if (s.form != FIBER_BOTH) return true;
  return false;
}

// The form p is in: a trilinear block's slot 0.
FiberForm FormOf(const ModelDecl& m, const double* p) {
  if (!IsTrilinear(m)) return FIBER_BOTH;
  // Only exactly 1.0 selects the stiffness form; 0 or any other value means the strain form.
  return p[0] == 1.0 ? FIBER_STIFF : FIBER_STRAIN;
}

// A rule for both forms always applies; a one-form rule applies only in that form.
bool Applies(FiberForm rule, FiberForm shown) { return rule == FIBER_BOTH || rule == shown; }

}  // namespace

DB_CRange FiberSlotRange(int kind, int model, int slot) {
  const SlotDecl* s = FindSlot(kind, model, slot);
  return s ? s->range : DB_CRange{};
}

FiberForm FiberSlotForm(int kind, int model, int slot) {
  const SlotDecl* s = FindSlot(kind, model, slot);
  return s ? s->form : FIBER_BOTH;
}

int FiberSlotCount(int kind, int model) {
  const ModelDecl* m = Find(kind, model);
  return m ? (int)m->slots.size() : 0;
}

const FiberPairRule* FiberBrokenPair(int kind, int model, const double* p) {
  const ModelDecl* m = Find(kind, model);
  if (!m) return nullptr;
  const FiberForm shown = FormOf(*m, p);
  for (const FiberPairRule& r : m->pairs) {
    if (!Applies(r.form, shown)) continue;
    // The bound is computed from the whole block when the rule has a function, else it is the
    // other slot's value.
    const double bound = r.bound ? r.bound(p) : p[r.other];
    // Written as not-greater so that equality breaks the rule, e.g. eps_cu equal to eps_co, and a
    // NaN on either side breaks it too.
    if (!(p[r.slot] > bound)) return &r;
  }
  return nullptr;
}

bool FiberParamsHold(int kind, int model, const double* p) {
  const ModelDecl* m = Find(kind, model);
  if (!m) return false;
  const FiberForm shown = FormOf(*m, p);
  int i = 0;
  for (const SlotDecl& s : m->slots) {
    // The index advances for skipped slots as well, so it always matches the slot's position in
    // the block.
    const int slot = i++;
    // A slot of the other form, or one with no range, is not read at all.
    if (Applies(s.form, shown) && s.range.IsSet() && !s.range.Contains(p[slot])) return false;
  }
  return FiberBrokenPair(kind, model, p) == nullptr;
}
