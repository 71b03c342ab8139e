/*
 * Describes the fields of the model control record and its four blocks (loads and mass, mesh
 * detail, underground story, wall openings): each field's name, unit kind, allowed range and the
 * table it refers to. Every Desc builds its description once, as a function-local static, on its
 * first call, and returns that same object afterwards. The blocks are described with no table name
 * and class DB_CLASS_NONE, while the whole record is the "MCTL" table with class DB_CLASS_MCTL and
 * holds the blocks as its fields loadMass, detail, ugStory and wallOpening.
 */
#include "db/T_MCTL_D.h"

#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/LevelRules.h"
#include "db/T_MATL_D.h"

// The unit kinds are listed in the order the Desc functions index them, so reordering an array
// changes which unit a field converts by.
const int T_MCTL_LOAD_MASS::unit[1] = {UNIT_AREA_LOAD};
const int T_MCTL_DETAIL::unit[2] = {UNIT_LENGTH, UNIT_LENGTH};
// For the underground story, index 0 is the backfill's unit weight, 1 the water level and 2 the
// ground surcharge.
const int T_MCTL_UGSTORY::unit[3] = {UNIT_UNIT_WEIGHT, UNIT_LENGTH, UNIT_AREA_LOAD};

const DB_CRecordDesc& T_MCTL_LOAD_MASS::Desc() {
  using R = T_MCTL_LOAD_MASS;
  // The three load-case fields refer to static load cases (DB_CLASS_STLD), and the pattern-live
  // story range refers to stories (DB_CLASS_STOR).
  static const DB_CRecordDesc d("", DB_CLASS_NONE, {
      DBField<&R::dlCase>("dlCase").Refers(DB_CLASS_STLD),
      DBField<&R::llCase>("llCase").Refers(DB_CLASS_STLD),
      DBField<&R::constLiveMode>("constLiveMode"),
      DBField<&R::constLiveLoad>("constLiveLoad", R::unit[0]).Range(DB_CRange::Load()),
      DBField<&R::constLivePercent>("constLivePercent").Range(DB_CRange::Percent()),
      DBField<&R::selfWeight>("selfWeight"),
      DBField<&R::selfWeightCase>("selfWeightCase").Refers(DB_CLASS_STLD),
      DBField<&R::selfWeightFactor>("selfWeightFactor"),
      DBField<&R::autoSlabWeight>("autoSlabWeight"),
      DBField<&R::patternLive>("patternLive"),
      DBField<&R::patternFromStory>("patternFromStory").Refers(DB_CLASS_STOR),
      DBField<&R::patternToStory>("patternToStory").Refers(DB_CLASS_STOR),
      DBField<&R::patternColumns>("patternColumns"),
      DBField<&R::gravityRep>("gravityRep"),
      DBField<&R::gravityRepDlFactor>("gravityRepDlFactor"),
      DBField<&R::gravityRepLlFactor>("gravityRepLlFactor"),
      DBField<&R::selfWeightToMass>("selfWeightToMass"),
  });
  return d;
}

const DB_CRecordDesc& T_MCTL_DETAIL::Desc() {
  using R = T_MCTL_DETAIL;
  // The mesh sizes and the largest wall height are never negative.
  const DB_CRange mesh = DB_CRange::SizeOrZero();
  static const DB_CRecordDesc d("", DB_CLASS_NONE, {
      DBField<&R::slabMesh>("slabMesh", R::unit[0]).Range(mesh),
      DBField<&R::wallMesh>("wallMesh", R::unit[0]).Range(mesh),
      DBField<&R::transferBeamMesh>("transferBeamMesh", R::unit[0]).Range(mesh),
      DBField<&R::detailWallMesh>("detailWallMesh", R::unit[0]).Range(mesh),
      DBField<&R::coupleInternalDof>("coupleInternalDof"),
      DBField<&R::stairMesh>("stairMesh", R::unit[0]).Range(mesh),
      DBField<&R::retainWallMesh>("retainWallMesh", R::unit[0]).Range(mesh),
      DBField<&R::footingMesh>("footingMesh", R::unit[0]).Range(mesh),
      DBField<&R::maxWallHeight>("maxWallHeight", R::unit[1]).Range(mesh),
      DBField<&R::splitAtBraceCross>("splitAtBraceCross"),
  });
  return d;
}

const DB_CRecordDesc& T_MCTL_UGSTORY::Desc() {
  using R = T_MCTL_UGSTORY;
  static const DB_CRecordDesc d("", DB_CLASS_NONE, {
      DBField<&R::backfillStiffRatio>("backfillStiffRatio"),
      DBField<&R::backfillWeight>("backfillWeight", R::unit[0])
          .Range(DB_CRange::Make(DB_CRange::OPEN, 0.0, DB_CRange::CLOSED, DB_CRange::kMaxLoad)),
      DBField<&R::waterLevel>("waterLevel", R::unit[1]).Range(DB_CRange::Coordinate()),
      DBField<&R::backfillPressCoef>("backfillPressCoef"),
      DBField<&R::groundSurcharge>("groundSurcharge", R::unit[2]).Range(DB_CRange::Load()),
  });
  return d;
}

const DB_CRecordDesc& T_MCTL_WALLOPEN::Desc() {
  using R = T_MCTL_WALLOPEN;
  static const DB_CRecordDesc d("", DB_CLASS_NONE, {
      DBField<&R::ignoreOpenWidth>("ignoreOpenWidth", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::ignoreOpenHeight>("ignoreOpenHeight", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::reserved>("reserved", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&R::noEdgeOpenWidth>("noEdgeOpenWidth", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::noEdgeOpenHeight>("noEdgeOpenHeight", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::frameBeamByRatio>("frameBeamByRatio"),
      DBField<&R::frameBeamRatio>("frameBeamRatio"),
  });
  return d;
}

const DB_CRecordDesc& T_MCTL_D::Desc() {
  using R = T_MCTL_D;
  static const DB_CRecordDesc d("MCTL", DB_CLASS_MCTL, {
      DBField<&R::structType>("structType"),
      DBField<&R::allRigidSlab>("allRigidSlab"),
      DBField<&R::midBeamFactor>("midBeamFactor").Range(DB_CRange::Closed(1.0, 2.0)),
      DBField<&R::couplingBeamFactor>("couplingBeamFactor").Range(DB_CRange::Closed(0.3, 1.0)),
      DBField<&R::matlType>("matlType"),
      DBField<&R::heightClass>("heightClass"),
      DBField<&R::reserved>("reserved"),
      DBField<&R::rcMatlKey>("rcMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_CONCRETE),
      DBField<&R::steelMatlKey>("steelMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_STEEL),
      DBField<&R::srcMatlKey>("srcMatlKey").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_SRC),
      DBField<&R::beamColumnRigidZone>("beamColumnRigidZone"),
      DBField<&R::transferBeamRigidZone>("transferBeamRigidZone"),
      DBField<&R::autoBaseSupport>("autoBaseSupport"),
      DBField<&R::baseFixed>("baseFixed"),
      DBField<&R::restrainBasement>("restrainBasement"),
      DBField<&R::releasedBasementStories>("releasedBasementStories")
          .Range(DB_CRange::NonNegative())
          .Keeps(kRuleReleasedBasements),
      DBField<&R::baseDof>("baseDof"),
      DBField<&R::loadMass>("loadMass"),
      DBField<&R::detail>("detail"),
      DBField<&R::ugStory>("ugStory"),
      DBField<&R::wallOpening>("wallOpening"),
      DBField<&R::codeSet>("codeSet"),
  });
  return d;
}
