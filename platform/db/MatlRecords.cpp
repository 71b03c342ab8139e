// Field declarations of the material records.
#include <vector>
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/T_MATL_D.h"

const int T_MATL_ANALYSIS::unit[10] = {UNIT_STRESS, UNIT_NONE,   UNIT_THERMAL_COEF, UNIT_UNIT_WEIGHT,
                                       UNIT_STRESS, UNIT_STRESS, UNIT_STRESS,       UNIT_STRESS,
                                       UNIT_STRESS, UNIT_STRESS};
const int T_MATL_D::unit[4] = {UNIT_STRESS, UNIT_STRESS, UNIT_STRESS, UNIT_STRESS};
const char* const T_MATL_D::typeCodes[4] = {"S", "C", "SRC", "U"};

int T_MATL_D::KindOf(const void* rec) {
  const CString& type = static_cast<const T_MATL_D*>(rec)->type;
  for (int i = 0; i < 4; ++i)
    if (type == typeCodes[i]) return i;
  return -1;
}

BOOL T_MATL_D::IsTypeCode(const CString& type) {
  for (const char* c : typeCodes)
    if (type == c) return TRUE;
  return FALSE;
}

namespace {
// Strengths: never negative (0: not given) and below 10^15 kN/m^2, a thousand million times
// that of steel.
DB_CRange Stress() { return DB_CRange::Closed(0.0, 1.0e15); }
// The elastic modulus of a material: above 0 (a member of a material without stiffness is
// singular in analysis), to the strengths' bound. A rule of input: a model saved with a
// modulus of 0 opens with it kept as stored, and told.
DB_CRange Modulus() { return DB_CRange::Make(DB_CRange::OPEN, 0.0, DB_CRange::CLOSED, 1.0e15); }

// The analysis values of a sub-material, the modulus in the range given.
std::vector<DB_CField> AnalFields(const DB_CRange& modulus) {
  using R = T_MATL_ANALYSIS;
  return {
      DBField<&R::elastic>("elastic", R::unit[0]).Range(modulus),
      DBField<&R::poisson>("poisson", R::unit[1]).Range(DB_CRange::Make(DB_CRange::CLOSED, 0.0, DB_CRange::OPEN, 0.5)),
      DBField<&R::thermal>("thermal", R::unit[2]),
      DBField<&R::unitWeight>("unitWeight", R::unit[3]).Range(DB_CRange::UnitWeight()),
      DBField<&R::fck>("fck", R::unit[4]).Range(Stress()),
      DBField<&R::ftk>("ftk", R::unit[5]).Range(Stress()),
      DBField<&R::fak>("fak", R::unit[6]).Range(Stress()),
      DBField<&R::fc>("fc", R::unit[7]).Range(Stress()),
      DBField<&R::ft>("ft", R::unit[8]).Range(Stress()),
      DBField<&R::fa>("fa", R::unit[9]).Range(Stress()),
  };
}

// A nested record's field declared by another declaration of its type than its own.
DB_CField DeclaredBy(DB_CField f, const DB_CRecordDesc& (*desc)()) {
  f.sub = desc;
  return f;
}

std::vector<DB_CField> MatlAllFields(const DB_CRecordDesc& (*anal)()) {
  using R = T_MATL_ALL;
  return {DBField<&R::code>("code"), DBField<&R::grade>("grade"), DeclaredBy(DBField<&R::anal>("anal"), anal)};
}

// The second sub-material: the concrete of an "SRC" material, left initialised (every value
// 0) by the other types, so its modulus may be 0 (the editor asks a typed one above 0).
const DB_CRecordDesc& SecondAnalDesc() {
  static const DB_CRecordDesc d("MATA", DB_CLASS_NONE, AnalFields(Stress()));
  return d;
}
const DB_CRecordDesc& SecondMatlDesc() {
  static const DB_CRecordDesc d("MATS", DB_CLASS_NONE, MatlAllFields(&SecondAnalDesc));
  return d;
}
}  // namespace

const DB_CRecordDesc& T_MATL_ANALYSIS::Desc() {
  static const DB_CRecordDesc d("MATA", DB_CLASS_NONE, AnalFields(Modulus()));
  return d;
}

const DB_CRecordDesc& T_MATL_ALL::Desc() {
  static const DB_CRecordDesc d("MATS", DB_CLASS_NONE, MatlAllFields(&T_MATL_ANALYSIS::Desc));
  return d;
}

const DB_CRecordDesc& T_MATL_D::Desc() {
  using R = T_MATL_D;
  static const DB_CRecordDesc d("MATL", DB_CLASS_MATL, {
      DBField<&R::name>("name").Name(),
      DBField<&R::type>("type"),
      DBField<&R::matl1>("matl1"),
      DeclaredBy(DBField<&R::matl2>("matl2"), &SecondMatlDesc),
      DBField<&R::rebarCode>("rebarCode"),
      DBField<&R::mainBarGrade>("mainBarGrade"),
      DBField<&R::stirrupGrade>("stirrupGrade"),
      DBField<&R::concStrength>("concStrength", R::unit[0]).Range(Stress()),
      DBField<&R::mainBarStrength>("mainBarStrength", R::unit[1]).Range(Stress()),
      DBField<&R::stirrupStrength>("stirrupStrength", R::unit[2]).Range(Stress()),
      DBField<&R::steelStrength>("steelStrength", R::unit[3]).Range(Stress()),
      DBField<&R::damping>("damping").Range(DB_CRange::Fraction()),
  }, 0, &R::KindOf);
  return d;
}
