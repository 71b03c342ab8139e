// What the skeleton curve of each fiber material model needs of its parameters: the slots of
// the model's block (T_FIMP_D.h), in internal units, in the block's order.
//
// Each parameter's own range, label and form are the model database's (FimpSlots.h), which
// holds them for every write; the rules between them too (kRuleFiberCurve).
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
#include "db/DB_CRecordRule.h"
#include "db/FimpSlots.h"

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

// The first rule between the parameters of p that p breaks; nullptr when none. With kept
// (the block as the record stores it, of the same model), a rule whose two sides p holds
// as kept does, bit for bit, is no new input and passes: a model saved with the rule
// broken keeps it until the user changes one of its sides.
const FiberPairRule* FiberBrokenPair(int kind, int model, const double* p, const double* kept = nullptr);
// Whether p meets its model's rules: every slot of the form p is in (slot 0 of a
// trilinear block) in its range, and no pair broken.
bool FiberParamsHold(int kind, int model, const double* p);

// The rules between the parameters, kept by the fiber material table (declared with the
// parameters, DB_CRecordRule.h): a write whose block breaks one is refused, a model file
// holding one opens with it told; a rule broken as the record stores it, both sides kept,
// passes (FiberBrokenPair's kept).
extern const DB_CRecordRule kRuleFiberCurve;
