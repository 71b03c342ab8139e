// The fiber materials' parameter rules checked against the skeleton curves themselves: each
// curve evaluated by its own formula (the trilinear ones through the module's conversions),
// sampled along its strains. A parameter set the rules take gives a curve that is finite,
// never below 0, rises to its peak or yield and never turns back before its end; each rule
// broken alone gives a curve that breaks that way, and the rules refuse it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "db/FiberParamRules.h"
#include "db/FiberTrilinear.h"
#include "db/T_FIMP_D.h"

namespace {

using Params = std::vector<double>;

template <class Block>
Params Defaults() {
  Block b;
  b.Initialize();
  Params p(FIMP_PARAMS, 0.0);
  b.ToParam(p.data());
  return p;
}

// A curve as stresses at rising strains, with the point (if any) it must rise to first.
struct Curve {
  std::vector<double> e, s;
  double peakStrain = 0;  // the curve rises up to it, then never rises again
};

// What every concrete skeleton curve must be: finite, never below 0, strictly rising up to its
// peak, not rising after it, and going on past it.
std::string Breaks(const Curve& c) {
  if (c.e.size() < 2) return "no curve";
  bool past = false;
  for (size_t i = 0; i < c.e.size(); ++i) {
    if (!std::isfinite(c.s[i]) || !std::isfinite(c.e[i])) return "not finite";
    if (c.s[i] < 0) return "below 0";
    if (i == 0) continue;
    if (!(c.e[i] > c.e[i - 1])) return "strains not rising";
    if (c.e[i - 1] < c.peakStrain * (1 - 1e-12)) {
      if (!(c.s[i] > c.s[i - 1])) return "not rising to its peak";
    } else {
      past = true;
      if (c.s[i] > c.s[i - 1] * (1 + 1e-12)) return "rising after its peak";
    }
  }
  return past ? "" : "ends at or before its peak";
}

void Sample(Curve& c, double from, double to, int n, const std::function<double(double)>& f) {
  for (int i = 1; i <= n; ++i) {
    const double e = from + (to - from) * i / n;
    c.e.push_back(e);
    c.s.push_back(f(e));
  }
}

// Kent-Park: a parabola to K fc' at eps_co, a straight descent of slope Z K fc' that meets
// 0.2 K fc' at eps_c1 = 0.8 / Z + eps_co, then flat to eps_cu.
std::string KentPark(const Params& p) {
  const double fc = p[0], eco = p[1], K = p[2], Z = p[3], ecu = p[4];
  auto f = [&](double e) {
    if (e <= eco) return K * fc * (2 * e / eco - (e / eco) * (e / eco));
    return std::max(K * fc * (1 - Z * (e - eco)), 0.2 * K * fc);
  };
  Curve c;
  c.peakStrain = eco;
  c.e.push_back(0);
  c.s.push_back(0);
  if (ecu > eco) {
    Sample(c, 0, eco, 50, f);
    Sample(c, eco, ecu, 100, f);
  } else {
    Sample(c, 0, ecu, 50, f);
  }
  if (const std::string why = Breaks(c); !why.empty()) return why;
  const double ec1 = 0.8 / Z + eco;
  if (!(std::isfinite(ec1) && ec1 > eco)) return "no descent";
  return K >= 1 ? "" : "confinement weakens";
}

// The bridge model: sigma = Ec e (1 - (e / ecc)^(n - 1) / n), n = Ec ecc / (Ec ecc - scc), to
// the peak (ecc, scc), then the falling slope Edes to eps_cu (Type II; Type I ends at the
// peak), from its formulas in N and mm.
Curve Bridge(const Params& p, bool& confined) {
  const double Ec = p[1] / 1000, sck = p[2] / 1000, ssy = p[3] / 1000, alpha = p[4], Ah = p[6] * 1e6,
               s = p[7] * 1000, d = p[8] * 1000, beta = p[9];
  const double rho = 4 * Ah / (s * d);
  const double scc = sck + 3.8 * alpha * rho * ssy;
  const double ecc = 0.002 + 0.033 * beta * rho * ssy / sck;
  const double Edes = 11.2 * sck * sck / (rho * ssy);
  const double ecu = ecc + 0.2 * scc / Edes;
  const double n = Ec * ecc / (Ec * ecc - scc);
  confined = scc >= sck && ecc >= 0.002;
  Curve c;
  c.peakStrain = ecc;
  c.e.push_back(0);
  c.s.push_back(0);
  Sample(c, 0, ecc, 50, [&](double e) { return Ec * e * (1 - std::pow(e / ecc, n - 1) / n); });
  Sample(c, ecc, ecu, 20, [&](double e) { return scc - Edes * (e - ecc); });
  // The rising branch starts along Ec and levels off at the peak only for n above 1.
  if (!(n > 1)) c.e.clear();
  return c;
}

// Nagoya: a parabola to K sigma_ck at eps_cc, flat to eps_cu (the flat part taken as not
// rising); its tension branch, straight lines through eps_to, eps_t1, eps_tu (rising to a
// tensile peak, then down to 0), sampled as a curve of its own.
std::string Nagoya(const Params& p) {
  const double sck = p[0], ecc = p[1], ecu = p[2], K = p[3], eto = p[4], et1 = p[5], etu = p[6];
  Curve c;
  c.peakStrain = ecc;
  c.e.push_back(0);
  c.s.push_back(0);
  Sample(c, 0, ecc, 50, [&](double e) { return K * sck * (2 * e / ecc - (e / ecc) * (e / ecc)); });
  if (ecu > ecc) Sample(c, ecc, ecu, 10, [&](double) { return K * sck; });
  if (const std::string b = Breaks(c); !b.empty()) return "compression " + b;
  Curve t;
  t.peakStrain = eto;
  const double ft = 0.1 * sck;
  t.e = {0, eto, et1, etu};
  t.s = {0, ft, ft / 2, 0};
  if (const std::string b = Breaks(t); !b.empty()) return "tension " + b;
  return K >= 1 ? "" : "confinement weakens";
}

// The trilinear concrete through the module's conversions: the stiffness form becomes the
// strain form first; then its points in order, flat to eps_cu, and its tension branch.
std::string ConcreteTrilinear(const Params& p) {
  FiberBranch b;
  for (int i = 0; i < 3; ++i) b.s[i] = p[1 + i], b.e[i] = p[7 + i];
  if (p[0] == 1 && !FiberToStrainForm(b, p[10], p[11], p[12])) return "no strain form";
  Curve c;
  c.peakStrain = b.e[2];
  c.e = {0, b.e[0], b.e[1], b.e[2], p[13]};
  c.s = {0, b.s[0], b.s[1], b.s[2], b.s[2]};
  if (const std::string why = Breaks(c); !why.empty()) return "compression " + why;
  Curve t;
  t.peakStrain = p[4];
  t.e = {0, p[4], p[5], p[6]};
  t.s = {0, 1, 0.5, 0};
  if (const std::string why = Breaks(t); !why.empty()) return "tension " + why;
  return "";
}

// The trilinear steel through the module's conversions: its tension branch, and the
// compression branch its derived strains give (to its last point; steel hardens to the end).
std::string SteelTrilinear(const Params& p) {
  FiberBranch t, c;
  for (int i = 0; i < 3; ++i) t.s[i] = p[1 + i], c.s[i] = p[4 + i], t.e[i] = p[7 + i];
  const double r[4] = {p[14], p[15], p[14], p[15]};
  if (p[0] == 1 && !FiberSteelToStrainForm(t, c, p[13], r)) return "no strain form";
  FiberSteelCompressionStrains(t, c);
  for (const FiberBranch* b : {&t, &c}) {
    Curve k;
    k.e = {0, b->e[0], b->e[1], b->e[2]};
    k.s = {0, b->s[0], b->s[1], b->s[2]};
    k.peakStrain = b->e[2];
    // Hardening to the end: the last point is the peak, and the curve must go on past none.
    k.e.push_back(b->e[2] * 2);
    k.s.push_back(b->s[2]);
    if (const std::string why = Breaks(k); !why.empty()) return (b == &t ? "tension " : "compression ") + why;
  }
  return "";
}

// What every steel skeleton branch must be: finite, strictly rising to its yield strain,
// never falling after it, and yielding: below the elastic line at its last point.
std::string YieldBreaks(const Curve& c, double ey) {
  if (!(ey > 0) || c.e.size() < 2 || !(c.e.back() > ey)) return "no branch past yield";
  for (size_t i = 1; i < c.e.size(); ++i) {
    if (!std::isfinite(c.s[i]) || !std::isfinite(c.e[i])) return "not finite";
    if (!(c.e[i] > c.e[i - 1])) return "strains not rising";
    if (c.e[i - 1] < ey * (1 - 1e-12) ? !(c.s[i] > c.s[i - 1]) : c.s[i] < c.s[i - 1] * (1 - 1e-12)) return "falls";
  }
  const double elastic = c.s[1] / c.e[1];
  return c.s.back() < elastic * c.e.back() * (1 - 1e-9) ? "" : "no yield";
}

// Menegotto-Pinto's skeleton, sigma* = b e* + (1 - b) e* / (1 + e*^R)^(1/R) with e* = e E / fy.
std::string MenegottoPinto(const Params& p) {
  const double fy = p[0], R = p[1], E = p[2], b = p[5];
  const double ey = fy / E;
  Curve c;
  c.e.push_back(0);
  c.s.push_back(0);
  Sample(c, 0, 20 * ey, 200, [&](double e) {
    const double x = e / ey;
    return fy * (b * x + (1 - b) * x / std::pow(1 + std::pow(x, R), 1 / R));
  });
  return YieldBreaks(c, ey);
}

// The bilinear steel: E1 to fy, then E2 = r E1.
std::string Bilinear(const Params& p) {
  const double fy = p[0], E1 = p[1], r = p[2];
  const double ey = fy / E1;
  Curve c;
  c.e = {0, ey, 10 * ey};
  c.s = {0, fy, fy + r * E1 * 9 * ey};
  return YieldBreaks(c, ey);
}

// The general bilinear: tension E1 to sigma_y, E2 to eps_2; compression E1 to sigma_cy, E4
// to eps_1, then E5 back to 0 stress; E3 the slope of the line through sigma_cy.
std::string GeneralBilinear(const Params& p) {
  const double sy = p[0], scy = p[1], e1 = p[2], e2 = p[3], E1 = p[4], E2 = p[5], E3 = p[6], E4 = p[7], E5 = p[8];
  Curve t;
  t.e = {0, sy / E1, e2};
  t.s = {0, sy, sy + E2 * (e2 - sy / E1)};
  if (const std::string why = YieldBreaks(t, sy / E1); !why.empty()) return "tension " + why;
  Curve c;
  c.e = {0, scy / E1, e1};
  c.s = {0, scy, scy + E4 * (e1 - scy / E1)};
  if (const std::string why = YieldBreaks(c, scy / E1); !why.empty()) return "compression " + why;
  const double zero = e1 + c.s.back() / E5;  // where the return reaches 0
  if (!(std::isfinite(zero) && zero > e1)) return "no return to 0";
  return E3 > 0 ? "" : "no slope through the compression yield";
}

struct ModelCurve {
  const char* name;
  int kind, model;
  Params defaults;
  std::function<std::string(const Params&)> breaks;
};

const std::vector<ModelCurve>& Models() {
  static const std::vector<ModelCurve> models = {
      {"Kent-Park", 0, 0, Defaults<T_FIMP_CON_KENTPK>(), KentPark},
      {"standard", 0, 1, Defaults<T_FIMP_CON_STANJP>(),
       [](const Params& p) {
         Curve c;
         c.peakStrain = p[1];
         c.e.push_back(0);
         c.s.push_back(0);
         Sample(c, 0, 2 * p[1], 40, [&](double e) { return std::max(0.0, p[0] * (2 * e / p[1] - (e / p[1]) * (e / p[1]))); });
         return Breaks(c);
       }},
      {"bridge", 0, 2, Defaults<T_FIMP_CON_ROADJP>(),
       [](const Params& p) {
         bool confined = false;
         const std::string why = Breaks(Bridge(p, confined));
         if (!why.empty()) return why;
         if (!confined) return std::string("confinement weakens");
         return std::string(p[5] >= 0 ? "" : "tension stress below 0");
       }},
      {"Nagoya", 0, 3, Defaults<T_FIMP_CON_NAGOYA>(), Nagoya},
      {"trilinear concrete", 0, 4, Defaults<T_FIMP_CON_TRILIN>(), ConcreteTrilinear},
      {"Menegotto-Pinto", 1, 0, Defaults<T_FIMP_STL_MENEGO>(), MenegottoPinto},
      {"bilinear", 1, 1, Defaults<T_FIMP_STL_BILINE>(), Bilinear},
      {"general bilinear", 1, 2, Defaults<T_FIMP_STL_GENBIL>(), GeneralBilinear},
      {"trilinear steel", 1, 3, Defaults<T_FIMP_STL_TRILIN>(), SteelTrilinear},
  };
  return models;
}

// A trilinear block in the stiffness form, its slopes from the strain form.
Params StiffnessForm(Params p, bool steel) {
  p[0] = 1;
  if (steel) {
    FiberBranch t, c;
    for (int i = 0; i < 3; ++i) t.s[i] = p[1 + i], c.s[i] = p[4 + i], t.e[i] = p[7 + i], c.e[i] = p[10 + i];
    double K1 = 0, r[4] = {};
    FiberSteelToStiffnessForm(t, c, K1, r);
    p[13] = K1;
    for (int i = 0; i < 4; ++i) p[14 + i] = r[i];
  } else {
    FiberBranch b;
    for (int i = 0; i < 3; ++i) b.s[i] = p[1 + i], b.e[i] = p[7 + i];
    FiberToStiffnessForm(b, p[10], p[11], p[12]);
  }
  return p;
}

TEST(FiberParamRules, EveryModelsDefaultsMeetItsRulesAndMakeASoundCurve) {
  for (const ModelCurve& m : Models()) {
    SCOPED_TRACE(m.name);
    EXPECT_TRUE(FiberParamsHold(m.kind, m.model, m.defaults.data()));
    EXPECT_EQ("", m.breaks(m.defaults));
  }
}

// Parameter sets around the defaults: each slot kept, scaled, negated, made 0, or set to
// another slot's value (to reach the equalities the rules turn on). Every set the rules take
// makes a sound curve; the sets they refuse include ones whose curve breaks.
TEST(FiberParamRules, WhatTheRulesTakeMakesASoundCurve) {
  std::mt19937 rng(20240611);
  for (const ModelCurve& m : Models()) {
    SCOPED_TRACE(m.name);
    const int n = FiberSlotCount(m.kind, m.model);
    ASSERT_GT(n, 0);
    std::vector<Params> bases = {m.defaults};
    if (m.name == std::string("trilinear concrete")) bases.push_back(StiffnessForm(m.defaults, false));
    if (m.name == std::string("trilinear steel")) bases.push_back(StiffnessForm(m.defaults, true));
    int taken = 0, brokenRefused = 0;
    for (const Params& base : bases) {
      for (int trial = 0; trial < 4000; ++trial) {
        Params p = base;
        const int changes = 1 + (int)(rng() % 3);
        for (int k = 0; k < changes; ++k) {
          const int slot = (int)(rng() % (unsigned)n);
          // Radios, read-only and derived slots are no user's input.
          if (!FiberSlotRange(m.kind, m.model, slot).IsSet()) continue;
          static const double factors[] = {0.0, -1.0, 0.5, 0.9, 1.1, 2.0, 10.0};
          switch (rng() % 3) {
            case 0: p[slot] = base[slot] * factors[rng() % 7]; break;
            case 1: p[slot] = p[(int)(rng() % (unsigned)n)]; break;
            default: break;
          }
        }
        const std::string why = m.breaks(p);
        if (FiberParamsHold(m.kind, m.model, p.data())) {
          ++taken;
          EXPECT_EQ("", why) << "taken, yet the curve breaks; trial " << trial;
        } else if (!why.empty()) {
          ++brokenRefused;
        }
      }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(brokenRefused, 0);
  }
}

// Each rule broken alone: the rules refuse the set, the curve breaks, and a rule between
// two parameters names the one that must be the greater.
TEST(FiberParamRules, EachRuleBrokenAloneBreaksTheCurveAndIsRefused) {
  struct Case {
    const char* what;
    const char* model;
    std::vector<std::pair<int, double>> set;  // slot, value
    int pairSlot;                             // the slot a pair rule names first; -1: a slot's range
    const char* pairOther;                    // what it must exceed
  } cases[] = {
      {"Kent-Park peak strain 0", "Kent-Park", {{1, 0}}, -1, nullptr},
      {"Kent-Park K below 1", "Kent-Park", {{2, 0.9}}, -1, nullptr},
      {"Kent-Park Z 0", "Kent-Park", {{3, 0}}, -1, nullptr},
      {"Kent-Park Z -5", "Kent-Park", {{3, -5}}, -1, nullptr},
      {"Kent-Park ultimate before the peak", "Kent-Park", {{4, 0.0015}}, 4, nullptr},
      {"Kent-Park ultimate at the peak", "Kent-Park", {{4, 0.002}}, 4, nullptr},
      {"standard peak strain 0", "standard", {{1, 0}}, -1, nullptr},
      {"bridge initial modulus below the secant", "bridge", {{1, 5e6}}, 1, "σcc/εcc"},
      {"bridge alpha below 0", "bridge", {{4, -0.1}}, -1, nullptr},
      {"Nagoya ultimate before the peak", "Nagoya", {{2, 0.0019}}, 2, nullptr},
      {"Nagoya tension strains out of order", "Nagoya", {{5, 0.0001}}, 5, nullptr},
      {"Nagoya K below 1", "Nagoya", {{3, 0.8}}, -1, nullptr},
      {"trilinear concrete stress points falling", "trilinear concrete", {{2, 14000}}, 2, nullptr},
      {"trilinear concrete strains out of order", "trilinear concrete", {{8, 0.0004}}, 8, nullptr},
      {"trilinear concrete ultimate before the third point", "trilinear concrete", {{13, 0.0019}}, 13, nullptr},
      {"Menegotto-Pinto hardening 1", "Menegotto-Pinto", {{5, 1.0}}, -1, nullptr},
      {"Menegotto-Pinto softening", "Menegotto-Pinto", {{5, -0.05}}, -1, nullptr},
      {"bilinear hardening 1.5", "bilinear", {{2, 1.5}}, -1, nullptr},
      {"general bilinear tension end before yield", "general bilinear", {{3, 0.001}}, 3, "σy/E1"},
      {"general bilinear compression end before yield", "general bilinear", {{2, 0.001}}, 2, "σcy/E1"},
      {"general bilinear E2 above E1", "general bilinear", {{5, 3e8}}, 4, nullptr},
      {"general bilinear E5 0", "general bilinear", {{8, 0}}, -1, nullptr},
      {"trilinear steel yield stress 0", "trilinear steel", {{1, 0}}, -1, nullptr},
      {"trilinear steel second stress -300 MPa", "trilinear steel", {{2, -300000}}, -1, nullptr},
      {"trilinear steel second stress below the first", "trilinear steel", {{2, 300000}}, 2, nullptr},
      {"trilinear steel compression falling", "trilinear steel", {{6, 390000}}, 6, nullptr},
      {"trilinear steel strains out of order", "trilinear steel", {{8, 0.001}}, 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ModelCurve* m = nullptr;
    for (const ModelCurve& x : Models())
      if (x.name == std::string(c.model)) m = &x;
    ASSERT_NE(nullptr, m);
    Params p = m->defaults;
    for (const auto& [slot, v] : c.set) p[slot] = v;
    EXPECT_NE("", m->breaks(p)) << "the curve breaks";
    EXPECT_FALSE(FiberParamsHold(m->kind, m->model, p.data()));
    const FiberPairRule* r = FiberBrokenPair(m->kind, m->model, p.data());
    if (c.pairSlot < 0) {
      const int slot = c.set[0].first;
      EXPECT_FALSE(FiberSlotRange(m->kind, m->model, slot).Contains(p[slot])) << "the slot's own range";
      continue;
    }
    ASSERT_NE(nullptr, r) << "a rule between two parameters";
    EXPECT_EQ(c.pairSlot, r->slot);
    if (c.pairOther) {
      EXPECT_STREQ(c.pairOther, r->otherText);
    }
  }
}

// The trilinear curves in either input form: a curve the rules take in one form is taken in
// the other, as the conversion gives it.
TEST(FiberParamRules, TheTrilinearRulesAgreeInBothInputForms) {
  const double stresses[][3] = {{10000, 15000, 18000}, {15000, 25000, 30000}, {18000, 15000, 20000}, {10000, 10000, 12000}};
  const double strains[][3] = {{0.001, 0.002, 0.004}, {0.0005, 0.0012, 0.002}, {0.002, 0.001, 0.003}, {0.001, 0.001, 0.002}};
  for (bool steel : {false, true}) {
    const ModelCurve& m = Models()[steel ? 8 : 4];
    for (const auto& s : stresses)
      for (const auto& e : strains) {
        Params p = m.defaults;
        for (int i = 0; i < 3; ++i) {
          p[1 + i] = s[i];
          p[7 + i] = e[i];
          if (steel) p[4 + i] = s[i];
        }
        if (steel) {
          FiberBranch t{{s[0], s[1], s[2]}, {e[0], e[1], e[2]}}, c{{s[0], s[1], s[2]}, {}};
          FiberSteelCompressionStrains(t, c);
          for (int i = 0; i < 3; ++i) p[10 + i] = c.e[i];
        }
        const bool strainForm = FiberParamsHold(m.kind, m.model, p.data());
        const Params q = StiffnessForm(p, steel);
        const bool stiffForm = FiberParamsHold(m.kind, m.model, q.data());
        EXPECT_EQ(strainForm, stiffForm) << m.name << " " << s[0] << "," << s[1] << "," << s[2] << " at " << e[0]
                                         << "," << e[1] << "," << e[2];
        EXPECT_EQ(strainForm, m.breaks(p).empty());
      }
  }
}

}  // namespace
