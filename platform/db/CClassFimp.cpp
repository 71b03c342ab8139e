/*
 * Registers the fiber-material table and declares its record: a name, a kind, a model and a param
 * array whose slots are bounded by FimpParamRule and held to kRuleFiberCurve. Each material-model
 * block has three methods: Initialize sets its default values, ToParam writes its fields into the
 * leading param slots in a fixed order, and FromParam reads them back from the same slots. Integer
 * selectors are stored as doubles and truncated back with (int). For a round trip to give back the
 * same block, ToParam, FromParam and the member declaration order must list the fields in one
 * order.
 */
#include "db/CClassFimp.h"

#include <initializer_list>

#include "db/CUnitCtrl.h"
#include "db/DB_CTableRegistry.h"
#include "db/FiberParamRules.h"
#include "db/FimpSlots.h"

CClassFimp::CClassFimp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassFimp);

const int T_FIMP_D::unit[5] = {UNIT_STRESS, UNIT_STRESS, UNIT_STRESS, UNIT_AREA, UNIT_LENGTH};

const DB_CRecordDesc& T_FIMP_D::Desc() {
  // Built once, on the first call; every later call returns the same description.
  static const DB_CRecordDesc d("FIMP", DB_CLASS_FIMP, {
      DBField<&T_FIMP_D::name>("name").Name(),
      DBField<&T_FIMP_D::kind>("kind"),
      DBField<&T_FIMP_D::model>("model"),
      DBField<&T_FIMP_D::param>("param").RangeBy(&FimpParamRule).Keeps(kRuleFiberCurve),
  });
  return d;
}

void T_FIMP_D::Initialize() {
  *this = T_FIMP_D();
  T_FIMP_CON_KENTPK block;
  block.Initialize();
  // Only the block's five leading slots are overwritten; the slots after them keep what the
  // default-constructed record holds.
  block.ToParam(param);
}

namespace {
// The first slots, from the block's values in order.
void Put(double* p, std::initializer_list<double> values) {
  // Writes p[0], p[1], … in list order; p must have room for every value given.
  for (double v : values) *p++ = v;
}
}  // namespace

// Aggregate assignment fills members in declaration order, so the list gives fc 30000, eco 0.002,
// K 1.0, Z 150 and ecu 0.01 only while that order matches ToParam's.
void T_FIMP_CON_KENTPK::Initialize() { *this = {30000, 0.002, 1.0, 150, 0.01}; }
void T_FIMP_CON_KENTPK::ToParam(double* p) const { Put(p, {fc, eco, K, Z, ecu}); }
void T_FIMP_CON_KENTPK::FromParam(const double* p) { *this = {p[0], p[1], p[2], p[3], p[4]}; }

void T_FIMP_CON_STANJP::Initialize() { *this = {30000, 0.002}; }
void T_FIMP_CON_STANJP::ToParam(double* p) const { Put(p, {fc, epeak}); }
void T_FIMP_CON_STANJP::FromParam(const double* p) { *this = {p[0], p[1]}; }

void T_FIMP_CON_ROADJP::Initialize() {
  *this = {0, 2.8e7, 30000, 345000, 0.2, 2200, 1.267e-4, 0.1, 0.5, 0.4};
}
void T_FIMP_CON_ROADJP::ToParam(double* p) const {
  // quakeType travels as a double in slot 0; FromParam truncates it back to int.
  Put(p, {(double)quakeType, Ec, sck, ssy, alpha, sbt, Ah, s, d, beta});
}
void T_FIMP_CON_ROADJP::FromParam(const double* p) {
  *this = {(int)p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]};
}

void T_FIMP_CON_NAGOYA::Initialize() { *this = {30000, 0.002, 0.0035, 1.0, 0.0001, 0.0002, 0.001}; }
void T_FIMP_CON_NAGOYA::ToParam(double* p) const { Put(p, {sck, ecc, ecu, K, eto, et1, etu}); }
void T_FIMP_CON_NAGOYA::FromParam(const double* p) {
  *this = {p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
}

// 15, 25 and 30 N/mm^2 at 0.0005, 0.0012 and 0.002: K1 3e4 N/mm^2, then 1/2.1 and 5/24 of it.
void T_FIMP_CON_TRILIN::Initialize() {
  *this = {0,      15000,  25000,  30000,        0.0001,      0.0002, 0.001, 0.0005, 0.0012,
           0.002,  3e7,    10.0 / 21.0, 5.0 / 24.0, 0.0035};
}
void T_FIMP_CON_TRILIN::ToParam(double* p) const {
  Put(p, {(double)method, sc1, sc2, sc3, et, et1, etu, ec1, ec2, ec3, K1, r2, r3, ecu});
}
// Fourteen slots: 0 method, 1–3 the stresses, 4–6 the tensile strains, 7–9 the compressive
// strains, 10 K1, 11–12 the ratios, 13 ecu.
void T_FIMP_CON_TRILIN::FromParam(const double* p) {
  *this = {(int)p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13]};
}

void T_FIMP_STL_MENEGO::Initialize() { *this = {345000, 20, 2.06e8, 18.5, 0.15, 0.01}; }
void T_FIMP_STL_MENEGO::ToParam(double* p) const { Put(p, {fy, Ro, E, a1, a2, b}); }
void T_FIMP_STL_MENEGO::FromParam(const double* p) { *this = {p[0], p[1], p[2], p[3], p[4], p[5]}; }

void T_FIMP_STL_BILINE::Initialize() { *this = {345000, 2.06e8, 0.01}; }
void T_FIMP_STL_BILINE::ToParam(double* p) const { Put(p, {fy, E1, r}); }
void T_FIMP_STL_BILINE::FromParam(const double* p) { *this = {p[0], p[1], p[2]}; }

void T_FIMP_STL_GENBIL::Initialize() {
  *this = {345000, 345000, 0.01, 0.05, {2.06e8, 2.06e6, 2.06e8, 2.06e6, 2.06e8}};
}
void T_FIMP_STL_GENBIL::ToParam(double* p) const {
  Put(p, {sy, scy, e1, e2, E[0], E[1], E[2], E[3], E[4]});
}
void T_FIMP_STL_GENBIL::FromParam(const double* p) {
  *this = {p[0], p[1], p[2], p[3], {p[4], p[5], p[6], p[7], p[8]}};
}

// 345, 400 and 470 N/mm^2 at 0.0016747, 0.02 and 0.1 in tension and compression alike.
void T_FIMP_STL_TRILIN::Initialize() {
  method = 0;
  // The first strain is 345/2.06e5 ≈ 0.0016747, the same as 345000 / 2.06e8. The first point
  // therefore sits on the line of slope K1.
  const double s[3] = {345000, 400000, 470000}, e[3] = {345.0 / 2.06e5, 0.02, 0.1};
  // One comma-separated statement sets the tension and compression arrays alike for each of the
  // three points.
  for (int i = 0; i < 3; ++i) st[i] = sc[i] = s[i], et[i] = ec[i] = e[i];
  K1 = 2.06e8;
  // Slope of the second branch over K1: (400000 − 345000) / (0.02 − 0.0016747) / 2.06e8 ≈ 0.01457.
  r[0] = r[2] = (s[1] - s[0]) / (e[1] - e[0]) / K1;
  // Slope of the third branch over K1: (470000 − 400000) / (0.1 − 0.02) / 2.06e8 ≈ 0.004248.
  r[1] = r[3] = (s[2] - s[1]) / (e[2] - e[1]) / K1;
}
// Eighteen slots, in the order that FromParam reads back.
void T_FIMP_STL_TRILIN::ToParam(double* p) const {
  Put(p, {(double)method, st[0], st[1], st[2], sc[0], sc[1], sc[2], et[0], et[1], et[2], ec[0],
          ec[1], ec[2], K1, r[0], r[1], r[2], r[3]});
}
// Slot 0 is method, 1–3 st, 4–6 sc, 7–9 et, 10–12 ec, 13 K1 and 14–17 r.
void T_FIMP_STL_TRILIN::FromParam(const double* p) {
  method = (int)p[0];
  for (int i = 0; i < 3; ++i) {
    st[i] = p[1 + i];
    sc[i] = p[4 + i];
    et[i] = p[7 + i];
    ec[i] = p[10 + i];
  }
  K1 = p[13];
  for (int i = 0; i < 4; ++i) r[i] = p[14 + i];
}
