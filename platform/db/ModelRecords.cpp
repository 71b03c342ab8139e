// Field declarations of the model's objects: points, members, curves, tracing lines,
// thicknesses, stair records and design types.
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/DB_CStore.h"
#include "db/SectRecord.h"
#include "db/T_MATL_D.h"
#include "db/T_MBTP_D.h"
#include "db/T_MODELER2_PARAM.h"
#include "db/T_MEMB_D.h"
#include "db/T_PONT_D.h"
#include "db/T_THIK_D.h"
#include "db/T_TRLN_D.h"

// Each Desc keeps its descriptor in a function-local static, which is built on the first call and
// returned on every later call. Here the three coordinates take the length unit and the coordinate
// range, while flag and number are declared with neither.
const DB_CRecordDesc& T_PONT_D::Desc() {
  static const DB_CRecordDesc d("PONT", DB_CLASS_PONT, {
      DBField<&T_PONT_D::x>("x", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_PONT_D::y>("y", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_PONT_D::z>("z", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_PONT_D::flag>("flag"),
      DBField<&T_PONT_D::storyKey>("storyKey").Refers(DB_CLASS_STOR, DB_REF_REFUSE, true),
      DBField<&T_PONT_D::number>("number"),
  });
  return d;
}

namespace {
// A member's own material and its section are of one kind: a steel section's member is
// made of a steel material, a concrete one's of concrete, and so on by the section's
// material kind (SECT_MATL_*, the material types T_MATL_D::typeCodes). Each of the two
// fields takes the kinds the other gives (any where the other is not given: an area
// member's own material, of any kind), so that neither the material nor the section a
// member names changes kind under it.
const struct {
  int sect;      // T_SECT_D::iMatlType
  unsigned matl; // T_MATL_D kind bits
} kSectMatlKinds[] = {{SECT_MATL_STEEL, T_MATL_D::KIND_STEEL},
                      {SECT_MATL_RC, T_MATL_D::KIND_CONCRETE},
                      {SECT_MATL_SRC, T_MATL_D::KIND_SRC},
                      {SECT_MATL_USER, T_MATL_D::KIND_USER}};

// Gives the material kinds allowed for matlKey, read from the section the member names. The result
// is 0 when there is no sectKey, when the section store or record is missing, or when iMatlType is
// not in the table. Otherwise it is that row's kind bits; for example, SECT_MATL_RC gives
// T_MATL_D::KIND_CONCRETE.
unsigned MembMatlKinds(const DB_CDataBase& db, const void* rec) {
  const T_MEMB_D& m = *static_cast<const T_MEMB_D*>(rec);
  if (m.sectKey) {
    const DB_CStoreBase* s = db.GetStore(SECT_CLASS_ID);
    const auto* sect = s ? static_cast<const T_SECT_D*>(s->Record(m.sectKey)) : nullptr;
    if (!sect) return 0;
    for (const auto& k : kSectMatlKinds)
      if (k.sect == sect->iMatlType) return k.matl;
  }
  return 0;
}

// Gives the section kinds allowed for sectKey, read from the member's material, as a mask with bit
// iMatlType set rather than the table's raw value. The result is 0 when there is no matlKey, and
// kind -1 is tested when the material record is not found. The first row whose bits
// DB_CRef::Accepts for the kind wins, so row order settles ties; a kind that KIND_STEEL accepts
// gives 1u << SECT_MATL_STEEL.
unsigned MembSectKinds(const DB_CDataBase& db, const void* rec) {
  const T_MEMB_D& m = *static_cast<const T_MEMB_D*>(rec);
  if (!m.matlKey) return 0;
  const DB_CStoreBase* s = db.GetStore(DB_CLASS_MATL);
  const void* matl = s ? s->Record(m.matlKey) : nullptr;
  const int kind = matl ? T_MATL_D::KindOf(matl) : -1;
  for (const auto& k : kSectMatlKinds)
    if (DB_CRef::Accepts(k.matl, kind)) return 1u << k.sect;
  return 0;
}
}  // namespace

// matlKey and sectKey each take their allowed kinds from a hook that reads the other field, so the
// pair is checked in both directions. curves and dsgnKey are the references marked Parts, and
// storyKey and points carry DB_REF_REFUSE and true. beta has the angle unit but no range.
const DB_CRecordDesc& T_MEMB_D::Desc() {
  static const DB_CRecordDesc d("MEMB", DB_CLASS_MEMB, {
      DBField<&T_MEMB_D::type>("type"),
      DBField<&T_MEMB_D::storyKey>("storyKey").Refers(DB_CLASS_STOR, DB_REF_REFUSE, true),
      DBField<&T_MEMB_D::points>("points").Refers(DB_CLASS_PONT, DB_REF_REFUSE, true),
      DBField<&T_MEMB_D::curves>("curves").Refers(DB_CLASS_CURV).Parts(),
      DBField<&T_MEMB_D::matlKey>("matlKey").Refers(DB_CLASS_MATL).KindsBy(&MembMatlKinds),
      DBField<&T_MEMB_D::sectKey>("sectKey").Refers(SECT_CLASS_ID).KindsBy(&MembSectKinds),
      DBField<&T_MEMB_D::thikKey>("thikKey").Refers(DB_CLASS_THIK),
      DBField<&T_MEMB_D::beta>("beta", UNIT_ANGLE),
      DBField<&T_MEMB_D::dsgnKey>("dsgnKey").Refers(DB_CLASS_MBTP).Parts(),
      DBField<&T_MEMB_D::name>("name"),
      DBField<&T_MEMB_D::number>("number"),
  });
  return d;
}

// cx, cy and cz form the point that CClassPMemb::GetLineInfo uses as the centre of an arc member.
const DB_CRecordDesc& T_CURV_D::Desc() {
  static const DB_CRecordDesc d("CURV", DB_CLASS_CURV, {
      DBField<&T_CURV_D::cx>("cx", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_CURV_D::cy>("cy", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_CURV_D::cz>("cz", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
  });
  return d;
}

// A tracing line record; its segments refer back to it through T_DMLN_D::trlnKey.
const DB_CRecordDesc& T_TRLN_D::Desc() {
  static const DB_CRecordDesc d("TRLN", DB_CLASS_TRLN, {
      DBField<&T_TRLN_D::name>("name").Name(),
      DBField<&T_TRLN_D::x>("x", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_TRLN_D::y>("y", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
  });
  return d;
}

// trlnKey names the tracing line (T_TRLN_D), and pt1 and pt2 name its end points (T_DMPT_D); kind
// has no range.
const DB_CRecordDesc& T_DMLN_D::Desc() {
  static const DB_CRecordDesc d("DMLN", DB_CLASS_DMLN, {
      DBField<&T_DMLN_D::trlnKey>("trlnKey").Refers(DB_CLASS_TRLN, DB_REF_REFUSE, true),
      DBField<&T_DMLN_D::kind>("kind"),
      DBField<&T_DMLN_D::pt1>("pt1").Refers(DB_CLASS_DMPT, DB_REF_REFUSE, true),
      DBField<&T_DMLN_D::pt2>("pt2").Refers(DB_CLASS_DMPT, DB_REF_REFUSE, true),
  });
  return d;
}

const DB_CRecordDesc& T_DMPT_D::Desc() {
  static const DB_CRecordDesc d("DMPT", DB_CLASS_DMPT, {
      DBField<&T_DMPT_D::x>("x", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_DMPT_D::y>("y", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
  });
  return d;
}

// A single unit shared by both thickness fields keeps thick1 and thick2 in the same unit.
const int T_THIK_D::unit = UNIT_LENGTH;

// thick1 takes the Size range and thick2 takes SizeOrZero, so only thick2 is declared to admit 0.
const DB_CRecordDesc& T_THIK_D::Desc() {
  static const DB_CRecordDesc d("THIK", DB_CLASS_THIK, {
      DBField<&T_THIK_D::name>("name").Name(),
      DBField<&T_THIK_D::type>("type"),
      DBField<&T_THIK_D::thick1>("thick1", T_THIK_D::unit).Range(DB_CRange::Size()),
      DBField<&T_THIK_D::thick2>("thick2", T_THIK_D::unit).Range(DB_CRange::SizeOrZero()),
  });
  return d;
}

// This is the only descriptor here built with a trailing class id, DB_CLASS_MEMB. b and h admit 0,
// and extra takes the coordinate range.
const DB_CRecordDesc& T_STIK_D::Desc() {
  static const DB_CRecordDesc d("STIK", DB_CLASS_STIK, {
      DBField<&T_STIK_D::b>("b", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&T_STIK_D::h>("h", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&T_STIK_D::extra>("extra", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&T_STIK_D::flag>("flag"),
  }, DB_CLASS_MEMB);
  return d;
}

// Referenced by T_MEMB_D::dsgnKey; both fields are declared without a unit or range.
const DB_CRecordDesc& T_MBTP_D::Desc() {
  static const DB_CRecordDesc d("MBTP", DB_CLASS_MBTP, {
      DBField<&T_MBTP_D::value>("value"),
      DBField<&T_MBTP_D::autoFlag>("autoFlag"),
  });
  return d;
}

// These parameter descriptors use an empty name and class id 0. beta is the only field here with
// the angle range, and the stair sizes take SizeOrZero so that the 0 of a non-stair request stays
// in range.
const DB_CRecordDesc& T_MODELER2_PARAM_MEMB::Desc() {
  using M = T_MODELER2_PARAM_MEMB;
  // The stair sizes are 0 in a request for anything but a stair slab.
  static const DB_CRecordDesc d("", 0, {
      DBField<&M::mode>("mode"),       DBField<&M::optA>("optA"),          DBField<&M::name>("name"),
      DBField<&M::type>("type"),
      DBField<&M::beta>("beta", UNIT_ANGLE).Range(DB_CRange::Angle()),
      DBField<&M::optB>("optB"),
      DBField<&M::key>("key"),         DBField<&M::betaAuto>("betaAuto"),  DBField<&M::optC>("optC"),
      DBField<&M::tension>("tension"), DBField<&M::bending>("bending"),    DBField<&M::braceOpt>("braceOpt"),
      DBField<&M::braceType>("braceType"), DBField<&M::cross>("cross"),    DBField<&M::over>("over"),
      DBField<&M::e1>("e1", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&M::e2>("e2", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&M::optD>("optD"),       DBField<&M::canti>("canti"),
      DBField<&M::stairW>("stairW", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&M::stairH>("stairH", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&M::stairT>("stairT", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&M::stairUser>("stairUser"), DBField<&M::release>("release"), DBField<&M::optE>("optE"),
      DBField<&M::optF>("optF"),
  });
  return d;
}

const DB_CRecordDesc& T_MODELER2_PARAM_PONT::Desc() {
  using P = T_MODELER2_PARAM_PONT;
  static const DB_CRecordDesc d("", 0, {
      DBField<&P::mode>("mode"), DBField<&P::optA>("optA"), DBField<&P::optB>("optB"),
      DBField<&P::optC>("optC"), DBField<&P::name>("name"),
  });
  return d;
}

const DB_CRecordDesc& T_PARAM_CANTI_SLAB::Desc() {
  using C = T_PARAM_CANTI_SLAB;
  // A cantilever shorter or narrower than 1e-9 m is no cantilever.
  const DB_CRange cantilever = DB_CRange::Closed(1e-9, DB_CRange::kMaxLength);
  static const DB_CRecordDesc d("", 0, {
      DBField<&C::length>("length", UNIT_LENGTH).Range(cantilever),
      DBField<&C::width>("width", UNIT_LENGTH).Range(cantilever),
      DBField<&C::offset>("offset", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&C::location>("location"),
      DBField<&C::direction>("direction"),
  });
  return d;
}
