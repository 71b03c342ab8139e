// Field declarations of the level records.
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/LevelRules.h"
#include "db/T_GRND_D.h"
#include "db/T_MATL_D.h"
#include "db/T_MDUL_D.h"
#include "db/T_PLAN_D.h"
#include "db/T_STOR_D.h"

// The unit kinds of a story's height, dead load and live load, at indices 0, 1 and 2; the story
// declaration below takes each field's unit from its index, so reordering this array moves a unit
// onto another field.
const int T_STOR_D::unit[3] = {UNIT_LENGTH, UNIT_AREA_LOAD, UNIT_AREA_LOAD};

// A tower record: its name and startStorKey, which refers to a story record; the descriptor is
// built once, on the first call, and the same object is returned after that.
const DB_CRecordDesc& T_MDUL_D::Desc() {
  static const DB_CRecordDesc d("MDUL", DB_CLASS_MDUL, {
      DBField<&T_MDUL_D::name>("name").Name(),
      DBField<&T_MDUL_D::startStorKey>("startStorKey").Refers(DB_CLASS_STOR),
  });
  return d;
}

// A standard floor record: stiffFactors must be positive, and meshSize is a length that must lie
// in the size range; useMctlMeshSize is declared next to meshSize as a plain field with no range.
const DB_CRecordDesc& T_PLAN_D::Desc() {
  static const DB_CRecordDesc d("PLAN", DB_CLASS_PLAN, {
      DBField<&T_PLAN_D::name>("name").Name(),
      DBField<&T_PLAN_D::wallType>("wallType"),
      DBField<&T_PLAN_D::slabType>("slabType"),
      DBField<&T_PLAN_D::loadType>("loadType"),
      DBField<&T_PLAN_D::stiffFactors>("stiffFactors").Range(DB_CRange::Positive()),
      DBField<&T_PLAN_D::useMctlMeshSize>("useMctlMeshSize"),
      DBField<&T_PLAN_D::meshSize>("meshSize", UNIT_LENGTH).Range(DB_CRange::Size()),
      DBField<&T_PLAN_D::reserved>("reserved"),
      DBField<&T_PLAN_D::property>("property"),
  });
  return d;
}

// A story record. Its tower reference is declared with DB_REF_CASCADE, and its floor reference
// keeps kRuleStoryPlanOneTower, so a write of stories runs CheckStoryPlans. Each material key must
// refer to a material of the kind given: T_MATL_D::KindOf indexes typeCodes, so the member
// materials need "C", steelMatlKey needs "S", and the two SRC keys need "SRC".
const DB_CRecordDesc& T_STOR_D::Desc() {
  static const DB_CRecordDesc d("STOR", DB_CLASS_STOR, {
      // A story's name is at most 20 bytes long (10 Chinese characters).
      DBField<&T_STOR_D::name>("name").Name(20),
      DBField<&T_STOR_D::mdulKey>("mdulKey").Refers(DB_CLASS_MDUL, DB_REF_CASCADE, true),
      DBField<&T_STOR_D::planKey>("planKey").Refers(DB_CLASS_PLAN).Keeps(kRuleStoryPlanOneTower),
      DBField<&T_STOR_D::height>("height", T_STOR_D::unit[0]).Range(DB_CRange::SizeOrZero()),
      DBField<&T_STOR_D::reserved>("reserved"),
      DBField<&T_STOR_D::masterStory>("masterStory"),
      DBField<&T_STOR_D::bendFactor>("bendFactor").Range(DB_CRange::NonNegative()),
      DBField<&T_STOR_D::deadLoad>("deadLoad", T_STOR_D::unit[1]).Range(DB_CRange::Load()),
      DBField<&T_STOR_D::liveLoad>("liveLoad", T_STOR_D::unit[2]).Range(DB_CRange::Load()),
      DBField<&T_STOR_D::singleMatl>("singleMatl"),
      DBField<&T_STOR_D::allMatlKey>("allMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::colmMatlKey>("colmMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::beamMatlKey>("beamMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::wallMatlKey>("wallMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::subBeamMatlKey>("subBeamMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::braceMatlKey>("braceMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::slabMatlKey>("slabMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&T_STOR_D::transfer>("transfer"),
      DBField<&T_STOR_D::steelMatlKey>("steelMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_STEEL),
      DBField<&T_STOR_D::srcColmMatlKey>("srcColmMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_SRC),
      DBField<&T_STOR_D::srcBeamMatlKey>("srcBeamMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_SRC),
  });
  return d;
}

// The basement record: groundLevel is a length in coordinate range, and basementCount must not be
// negative. basementCount keeps kRuleBasementsWithinStories, so writing it is checked against the
// main tower's stored stories by CheckBasementsWithinStories.
const DB_CRecordDesc& T_GRND_D::Desc() {
  static const DB_CRecordDesc d("GRND", DB_CLASS_GRND, {
      DBField<&T_GRND_D::groundLevel>("groundLevel", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_GRND_D::basementCount>("basementCount")
          .Range(DB_CRange::NonNegative())
          .Keeps(kRuleBasementsWithinStories),
  });
  return d;
}
