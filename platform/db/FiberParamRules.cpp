#include "db/FiberParamRules.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include <string>

#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/FiberTrilinear.h"
#include "db/T_FIMP_D.h"

namespace {

// The bridge model's initial modulus must exceed the secant to its peak.
double BridgeSecant(const double* p) {
  const double sck = p[2], ssy = p[3], alpha = p[4], Ah = p[6], s = p[7], d = p[8], beta = p[9];
  const double rho = 4.0 * Ah / (s * d);
  const double scc = sck + 3.8 * alpha * rho * ssy;
  const double ecc = 0.002 + 0.033 * beta * rho * ssy / sck;
  return scc / ecc;
}
double GenBilTensionYield(const double* p) { return p[0] / p[4]; }
double GenBilCompressionYield(const double* p) { return p[1] / p[4]; }
// The trilinear concrete's third strain in the stiffness form, as the conversion gives it.
double ConTriThirdStrain(const double* p) {
  FiberBranch b;
  for (int i = 0; i < 3; ++i) b.s[i] = p[1 + i];
  return FiberToStrainForm(b, p[10], p[11], p[12]) ? b.e[2] : 0.0;
}

// The rules between the parameters of each model.
struct ModelDecl {
  int kind, model;
  std::initializer_list<FiberPairRule> pairs;
};

const ModelDecl kModels[] = {
    // Kent-Park: eps_cu beyond eps_co.
    {FIMP_KIND_CONCRETE, 0, {{4, 1, nullptr, FIBER_BOTH, nullptr}}},
    {FIMP_KIND_CONCRETE, 1, {}},
    // Bridge concrete: Ec above the secant to the peak.
    {FIMP_KIND_CONCRETE, 2, {{1, -1, "σcc/εcc", FIBER_BOTH, BridgeSecant}}},
    // Nagoya: eps_cu beyond eps_cc, the tension strains rising.
    {FIMP_KIND_CONCRETE, 3,
     {{2, 1, nullptr, FIBER_BOTH, nullptr}, {5, 4, nullptr, FIBER_BOTH, nullptr}, {6, 5, nullptr, FIBER_BOTH, nullptr}}},
    // Trilinear concrete: the stresses, the tension strains and the compression strains rising.
    {FIMP_KIND_CONCRETE, 4,
     {{2, 1, nullptr, FIBER_BOTH, nullptr},
      {3, 2, nullptr, FIBER_BOTH, nullptr},
      {5, 4, nullptr, FIBER_BOTH, nullptr},
      {6, 5, nullptr, FIBER_BOTH, nullptr},
      {8, 7, nullptr, FIBER_STRAIN, nullptr},
      {9, 8, nullptr, FIBER_STRAIN, nullptr},
      {13, 9, nullptr, FIBER_STRAIN, nullptr},
      {13, 9, nullptr, FIBER_STIFF, ConTriThirdStrain}}},
    {FIMP_KIND_STEEL, 0, {}},
    {FIMP_KIND_STEEL, 1, {}},
    // General bilinear: the branches' ends beyond their yield strains, E1 above E2 and E4.
    {FIMP_KIND_STEEL, 2,
     {{3, -1, "σy/E1", FIBER_BOTH, GenBilTensionYield},
      {2, -1, "σcy/E1", FIBER_BOTH, GenBilCompressionYield},
      {4, 5, nullptr, FIBER_BOTH, nullptr},
      {4, 7, nullptr, FIBER_BOTH, nullptr}}},
    // Trilinear steel: the stresses and the tension strains rising.
    {FIMP_KIND_STEEL, 3,
     {{2, 1, nullptr, FIBER_BOTH, nullptr},
      {3, 2, nullptr, FIBER_BOTH, nullptr},
      {5, 4, nullptr, FIBER_BOTH, nullptr},
      {6, 5, nullptr, FIBER_BOTH, nullptr},
      {8, 7, nullptr, FIBER_STRAIN, nullptr},
      {9, 8, nullptr, FIBER_STRAIN, nullptr}}},
};

const ModelDecl* Find(int kind, int model) {
  for (const ModelDecl& m : kModels)
    if (m.kind == kind && m.model == model) return &m;
  return nullptr;
}

bool Applies(FiberForm rule, FiberForm shown) { return rule == FIBER_BOTH || rule == shown; }

}  // namespace

DB_CRange FiberSlotRange(int kind, int model, int slot) {
  const FimpSlot* s = FimpSlotOf(kind, model, slot);
  return s ? s->range : DB_CRange{};
}

FiberForm FiberSlotForm(int kind, int model, int slot) {
  const FimpSlot* s = FimpSlotOf(kind, model, slot);
  return s ? s->form : FIBER_BOTH;
}

int FiberSlotCount(int kind, int model) { return FimpSlotCount(kind, model); }

const FiberPairRule* FiberBrokenPair(int kind, int model, const double* p, const double* kept) {
  const ModelDecl* m = Find(kind, model);
  if (!m) return nullptr;
  const FiberForm shown = FimpFormOf(kind, model, p);
  const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const FiberPairRule& r : m->pairs) {
    if (!Applies(r.form, shown)) continue;
    const double bound = r.bound ? r.bound(p) : p[r.other];
    if (p[r.slot] > bound) continue;
    if (kept && FimpFormOf(kind, model, kept) == shown && same(p[r.slot], kept[r.slot]) &&
        same(bound, r.bound ? r.bound(kept) : kept[r.other]))
      continue;
    return &r;
  }
  return nullptr;
}

bool FiberParamsHold(int kind, int model, const double* p) {
  const int n = FimpSlotCount(kind, model);
  if (n == 0) return false;
  const FiberForm shown = FimpFormOf(kind, model, p);
  for (int slot = 0; slot < n; ++slot) {
    const FimpSlot& s = *FimpSlotOf(kind, model, slot);
    if (Applies(s.form, shown) && s.range.IsSet() && !s.range.Contains(p[slot])) return false;
  }
  return FiberBrokenPair(kind, model, p) == nullptr;
}

// ---- the rule the fiber material table keeps ----------------------------------------------

namespace {

const char* SlotLabel(int kind, int model, int slot) {
  const FimpSlot* s = FimpSlotOf(kind, model, slot);
  return s && s->label ? s->label : "";
}

void CheckFiberCurve(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  for (const DB_CRuleItem& it : w.items) {
    const T_FIMP_D& r = *static_cast<const T_FIMP_D*>(it.rec);
    const auto* kept = static_cast<const T_FIMP_D*>(it.kept);
    const bool sameModel = kept && kept->kind == r.kind && kept->model == r.model;
    const FiberPairRule* broken = FiberBrokenPair(r.kind, r.model, r.param, sameModel ? kept->param : nullptr);
    if (!broken) continue;
    DB_CRuleBreach b;
    b.rule = &rule;
    b.key = "IDS_DB_RULE_FIBER_PAIR_s_s";
    const DB_CDataClass* table = w.db->GetClass(DB_CLASS_FIMP);
    b.record = DB_CRecordId{DB_CLASS_FIMP, it.key, table ? table->GetUserTextOf(it.key, it.rec) : CString()};
    b.field = "param[" + std::to_string(broken->slot) + "]";
    const char* other = broken->other >= 0 ? SlotLabel(r.kind, r.model, broken->other) : broken->otherText;
    b.text.Format(DB_LoadText(b.key).c_str(), SlotLabel(r.kind, r.model, broken->slot), other ? other : "");
    out.push_back(std::move(b));
    if (!w.review) return;
  }
}

}  // namespace

const DB_CRecordRule kRuleFiberCurve = {"a fiber material's curve rises to its end", DB_CLASS_FIMP, 0,
                                        &CheckFiberCurve};
