// What the skeleton curve of each fiber material model needs of its parameters: the slots of
// the model's block (T_FIMP_D.h), in internal units, in the block's order.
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
// no range.
//
// Rules between parameters (a pair), each naming the parameter that must be the greater and
// what it must exceed: a point that comes later on a curve lies beyond the one before it -
// the ultimate strain beyond the peak (Kent-Park, Nagoya, the trilinear concrete's third
// point), the strain and stress points of a trilinear branch and of a tension branch
// rising, the ends of the general bilinear's branches beyond their yield strains (the yield
// stress over E1) with its elastic slope E1 above the post-yield slopes E2 and E4 - and the
// bridge model's initial modulus Ec above the secant to its peak, sigma_cc / eps_cc (the
// peak from the model's own formulas: rho_s = 4 Ah / (s d), sigma_cc = sigma_ck +
// 3.8 alpha rho_s sigma_sy, eps_cc = 0.002 + 0.033 beta rho_s sigma_sy / sigma_ck).
//
// A trilinear block's rules of one input form hold only while the block is in that form
// (slot 0); the other form's slots are not read. In the stiffness form the concrete's
// third strain is the one the conversion (FiberTrilinear.h) gives.
#pragma once
#include "db/DBField.h"

// The trilinear input form a slot belongs to: both, the stress-strain form, the stiffness form.
enum FiberForm { FIBER_BOTH, FIBER_STRAIN, FIBER_STIFF };

// The range of a slot; unset for a slot without one and for a kind, model or slot outside
// the models.
DB_CRange FiberSlotRange(int kind, int model, int slot);
FiberForm FiberSlotForm(int kind, int model, int slot);
// The number of slots of a model's block; 0 outside the models.
int FiberSlotCount(int kind, int model);

struct FiberPairRule {
  int slot;   // the parameter that must be the greater: the one told and focused
  int other;  // the parameter it must exceed, or -1 when otherText names a value of several
  const char* otherText;
  FiberForm form;
  // The value slot must exceed, for a rule whose other side is computed; null: slot other.
  double (*bound)(const double* p);
};

// The first rule between the parameters of p that p breaks; nullptr when none.
const FiberPairRule* FiberBrokenPair(int kind, int model, const double* p);
// Whether p meets its model's rules: every slot of the form p is in (slot 0 of a
// trilinear block) in its range, and no pair broken.
bool FiberParamsHold(int kind, int model, const double* p);
