#include "db/FimpSlots.h"

#include <initializer_list>
#include <iterator>

#include "db/T_FIMP_D.h"

namespace {

const DB_CRange kFree{};
const DB_CRange kPositive = DB_CRange::Positive();
const DB_CRange kNonNegative = DB_CRange::NonNegative();
const DB_CRange kConfinement = DB_CRange::AtLeast(1.0);
const DB_CRange kHardening = DB_CRange::Make(DB_CRange::CLOSED, 0.0, DB_CRange::OPEN, 1.0);
const DB_CRange kLength = DB_CRange::Size();

// Units: the entries of T_FIMP_D::unit.
enum { STRENGTH = 0, STRESS = 1, MODULUS = 2, AREA = 3, LENGTH = 4 };

struct Block {
  int kind, model;
  std::initializer_list<FimpSlot> slots;
};

const Block kBlocks[] = {
    {FIMP_KIND_CONCRETE, 0,  // Kent-Park
     {{"fc'", kPositive, FIBER_BOTH, STRENGTH},
      {"εco", kPositive},
      {"K", kConfinement},
      {"Z", kPositive},
      {"εcu", kPositive}}},
    {FIMP_KIND_CONCRETE, 1,  // standard concrete
     {{"fc'", kPositive, FIBER_BOTH, STRESS}, {"ε'peak", kPositive}}},
    {FIMP_KIND_CONCRETE, 2,  // bridge concrete
     {{nullptr, kFree},
      {"Ec", kPositive, FIBER_BOTH, STRESS},
      {"σck", kPositive, FIBER_BOTH, STRESS},
      {"σsy", kPositive, FIBER_BOTH, STRESS},
      {"α", kNonNegative},
      {"σbt", kNonNegative, FIBER_BOTH, STRESS},
      {"Ah", kPositive, FIBER_BOTH, AREA},
      {"s", kLength, FIBER_BOTH, LENGTH},
      {"d", kLength, FIBER_BOTH, LENGTH},
      {"β", kNonNegative}}},
    {FIMP_KIND_CONCRETE, 3,  // Nagoya
     {{"σck", kPositive, FIBER_BOTH, STRESS},
      {"εcc", kPositive},
      {"εcu", kPositive},
      {"K", kConfinement},
      {"εto", kPositive},
      {"εt1", kPositive},
      {"εtu", kPositive}}},
    {FIMP_KIND_CONCRETE, 4,  // trilinear concrete
     {{nullptr, kFree},
      {"σc1", kPositive, FIBER_BOTH, STRESS},
      {"σc2", kPositive, FIBER_BOTH, STRESS},
      {"σc3", kPositive, FIBER_BOTH, STRESS},
      {"ε", kPositive},
      {"εt1", kPositive},
      {"εtu", kPositive},
      {"εc1", kPositive, FIBER_STRAIN},
      {"εc2", kPositive, FIBER_STRAIN},
      {"εc3", kPositive, FIBER_STRAIN},
      {"K1", kPositive, FIBER_STIFF, STRESS},
      {"K2/K1", kPositive, FIBER_STIFF},
      {"K3/K1", kPositive, FIBER_STIFF},
      {"εcu", kPositive}}},
    {FIMP_KIND_STEEL, 0,  // Menegotto-Pinto
     {{"fy", kPositive, FIBER_BOTH, STRESS},
      {"Ro", kFree},
      {"E", kPositive, FIBER_BOTH, MODULUS},
      {"a1", kFree},
      {"a2", kFree},
      {"b", kHardening}}},
    {FIMP_KIND_STEEL, 1,  // bilinear
     {{"fy", kPositive, FIBER_BOTH, STRESS}, {"E1", kPositive, FIBER_BOTH, STRESS}, {"E2/E1", kHardening}}},
    {FIMP_KIND_STEEL, 2,  // general bilinear
     {{"σy", kPositive, FIBER_BOTH, STRESS},
      {"σcy", kPositive, FIBER_BOTH, STRESS},
      {"ε1", kPositive},
      {"ε2", kPositive},
      {"E1", kPositive, FIBER_BOTH, STRESS},
      {"E2", kNonNegative, FIBER_BOTH, STRESS},
      {"E3", kPositive, FIBER_BOTH, STRESS},
      {"E4", kNonNegative, FIBER_BOTH, STRESS},
      {"E5", kPositive, FIBER_BOTH, STRESS}}},
    {FIMP_KIND_STEEL, 3,  // trilinear steel
     {{nullptr, kFree},
      {"σ1y", kPositive, FIBER_BOTH, STRESS},
      {"σ2y", kPositive, FIBER_BOTH, STRESS},
      {"σ3y", kPositive, FIBER_BOTH, STRESS},
      {"σ'1y", kPositive, FIBER_BOTH, STRESS},
      {"σ'2y", kPositive, FIBER_BOTH, STRESS},
      {"σ'3y", kPositive, FIBER_BOTH, STRESS},
      {"ε1y", kPositive, FIBER_STRAIN},
      {"ε2y", kPositive, FIBER_STRAIN},
      {"ε3y", kPositive, FIBER_STRAIN},
      {"ε'1y", kFree, FIBER_STRAIN},
      {"ε'2y", kFree, FIBER_STRAIN},
      {"ε'3y", kFree, FIBER_STRAIN},
      {"K1", kPositive, FIBER_STIFF, STRESS},
      {"K2/K1", kPositive, FIBER_STIFF},
      {"K3/K1", kPositive, FIBER_STIFF},
      {"K4/K1", kFree, FIBER_STIFF},
      {"K5/K1", kFree, FIBER_STIFF}}},
};

const Block* Find(int kind, int model) {
  for (const Block& b : kBlocks)
    if (b.kind == kind && b.model == model) return &b;
  return nullptr;
}

bool IsTrilinear(const Block& b) {
  for (const FimpSlot& s : b.slots)
    if (s.form != FIBER_BOTH) return true;
  return false;
}

}  // namespace

int FimpSlotCount(int kind, int model) {
  const Block* b = Find(kind, model);
  return b ? (int)b->slots.size() : 0;
}

const FimpSlot* FimpSlotOf(int kind, int model, int slot) {
  const Block* b = Find(kind, model);
  if (!b || slot < 0 || slot >= (int)b->slots.size()) return nullptr;
  return std::data(b->slots) + slot;
}

FiberForm FimpFormOf(int kind, int model, const double* p) {
  const Block* b = Find(kind, model);
  if (!b || !IsTrilinear(*b)) return FIBER_BOTH;
  return p[0] == 1.0 ? FIBER_STIFF : FIBER_STRAIN;
}

DB_CElementRule FimpParamRule(const void* rec, int slot, int) {
  const T_FIMP_D& r = *static_cast<const T_FIMP_D*>(rec);
  const FimpSlot* s = FimpSlotOf(r.kind, r.model, slot);
  if (!s) return {};
  DB_CElementRule rule;
  rule.label = s->label;
  const FiberForm shown = FimpFormOf(r.kind, r.model, r.param);
  if (s->form == FIBER_BOTH || s->form == shown) rule.range = s->range;
  if (s->unit >= 0) rule.unitKind = T_FIMP_D::unit[s->unit];
  return rule;
}
