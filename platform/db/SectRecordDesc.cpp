// Field declarations of the section records (unit conversion, model files, dumps).
#include "db/CUnitCtrl.h"
#include "db/DBClassIds.h"
#include "db/SectRecord.h"
#include "db/T_MATL_D.h"

const DB_CRecordDesc& T_SECT_STIFFNESS::Desc() {
  using R = T_SECT_STIFFNESS;
  const int* u = R::unit;
  // Properties never negative (0: not given in a value section) and no larger than a shape
  // within the model's extent has (areas, DB_CRange::Property(2); moments of inertia, 4),
  // the distances to the extreme fibres lengths of the section, the scale factors never
  // negative.
  const DB_CRange prop = DB_CRange::NonNegative(), area = DB_CRange::Property(2), inertia = DB_CRange::Property(4),
                  fibre = DB_CRange::SizeOrZero();
  // Static, so the descriptor is built on the first call only; a local static's initialisation is
  // thread-safe in C++11. The ranges above are worked out on every call but read only that first
  // time.
  static const DB_CRecordDesc d("SSTF", 0, {
      DBField<&R::Area>("Area", u[0]).Range(area),       DBField<&R::Asy>("Asy", u[1]).Range(area),
      DBField<&R::Asz>("Asz", u[2]).Range(area),         DBField<&R::Ixx>("Ixx", u[3]).Range(inertia),
      DBField<&R::Iyy>("Iyy", u[4]).Range(inertia),      DBField<&R::Izz>("Izz", u[5]).Range(inertia),
      DBField<&R::Cyp>("Cyp", u[6]).Range(fibre),        DBField<&R::Cym>("Cym", u[7]).Range(fibre),
      DBField<&R::Czp>("Czp", u[8]).Range(fibre),        DBField<&R::Czm>("Czm", u[9]).Range(fibre),
      DBField<&R::Qyb>("Qyb", u[10]).Range(area),        DBField<&R::Qzb>("Qzb", u[11]).Range(area),
      DBField<&R::AreaAux>("AreaAux", u[12]).Range(area), DBField<&R::fArea>("fArea").Range(prop),
      DBField<&R::fAsy>("fAsy").Range(prop),             DBField<&R::fAsz>("fAsz").Range(prop),
      DBField<&R::fIxx>("fIxx").Range(prop),             DBField<&R::fIyy>("fIyy").Range(prop),
      DBField<&R::fIzz>("fIzz").Range(prop),             DBField<&R::dReserved>("dReserved"),
  });
  return d;
}

const DB_CRecordDesc& T_SECT_DESIGN::Desc() {
  using R = T_SECT_DESIGN;
  const int* u = R::unit;
  // The centroid is a position in the section's plane; moduli (DB_CRange::Property(3)),
  // radii of gyration and the warping constant (Property(6)) are never negative.
  const DB_CRange at = DB_CRange::Coordinate(), modulus = DB_CRange::Property(3),
                  radius = DB_CRange::SizeOrZero(), warping = DB_CRange::Property(6);
  // Unit indices follow field positions here too. dReserved1 holds position 9 with no unit, so
  // u[9] is never read and ip takes u[10].
  static const DB_CRecordDesc d("SDSN", 0, {
      DBField<&R::Cent_Y>("Cent_Y", u[0]).Range(at), DBField<&R::Cent_Z>("Cent_Z", u[1]).Range(at),
      DBField<&R::Wey>("Wey", u[2]).Range(modulus),  DBField<&R::Wez>("Wez", u[3]).Range(modulus),
      DBField<&R::Wpy>("Wpy", u[4]).Range(modulus),  DBField<&R::Wpz>("Wpz", u[5]).Range(modulus),
      DBField<&R::iy>("iy", u[6]).Range(radius),     DBField<&R::iz>("iz", u[7]).Range(radius),
      DBField<&R::Cwp>("Cwp", u[8]).Range(warping),  DBField<&R::dReserved1>("dReserved1"),
      DBField<&R::ip>("ip", u[10]).Range(radius),    DBField<&R::dReserved2>("dReserved2"),
  });
  return d;
}

const DB_CRecordDesc& T_SECT_SECTBASE_D::Desc() {
  using R = T_SECT_SECTBASE_D;
  // Only dSize and the two perimeters carry a unit and a range. The strings, iFabType, iCutEdge
  // and the nested Stiff and Design blocks have neither.
  static const DB_CRecordDesc d("SBAS", 0, {
      DBField<&R::strBaseShape>("strBaseShape"),
      DBField<&R::strDBName>("strDBName"),
      DBField<&R::strSectName>("strSectName"),
      DBField<&R::strSectName2>("strSectName2"),
      DBField<&R::dSize>("dSize", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),  // unused sizes 0
      DBField<&R::PeriIn>("PeriIn", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::PeriOut>("PeriOut", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::iFabType>("iFabType"),
      DBField<&R::iCutEdge>("iCutEdge"),
      DBField<&R::Stiff>("Stiff"),
      DBField<&R::Design>("Design"),
  });
  return d;
}

const DB_CRecordDesc& T_SECT_SECTION_D::Desc() {
  using R = T_SECT_SECTION_D;
  // In an SRC section, SectCalcSrc fills BaseA from the steel and BaseB from the concrete through
  // SectFillBase, and Stiff and Design from the bonded whole. iSrcConv 2 converts the section to
  // the concrete's modulus, any other value to the steel's. dPs and dPc enter its shear ratio
  // dEsEc (1 + dPc) / (1 + dPs). A positive dDsDc sets Stiff.AreaAux.
  static const DB_CRecordDesc d("SPRT", 0, {
      DBField<&R::iDataKind>("iDataKind"),
      DBField<&R::strText>("strText"),
      DBField<&R::strShape>("strShape"),
      DBField<&R::dDispCenterY>("dDispCenterY", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&R::dDispCenterZ>("dDispCenterZ", UNIT_LENGTH).Range(DB_CRange::Coordinate()),
      DBField<&R::iOffset>("iOffset"),
      DBField<&R::BaseA>("BaseA"),
      DBField<&R::BaseB>("BaseB"),
      DBField<&R::iLawY>("iLawY"),
      DBField<&R::iLawZ>("iLawZ"),
      DBField<&R::iSrcConv>("iSrcConv"),
      // An SRC section's composite material; 0 in any other section.
      DBField<&R::nSrcMatl>("nSrcMatl").Refers(DB_CLASS_MATL).Kinds(T_MATL_D::KIND_SRC).ReleasedOnOpen(),
      DBField<&R::dEsEc>("dEsEc").Range(DB_CRange::NonNegative()),  // 0 but in SRC sections
      DBField<&R::dDsDc>("dDsDc").Range(DB_CRange::NonNegative()),
      DBField<&R::dPs>("dPs"),
      DBField<&R::dPc>("dPc"),
      DBField<&R::reserved1>("reserved1"),
      DBField<&R::iSrcMatlSet>("iSrcMatlSet"),
      DBField<&R::reserved2>("reserved2"),
      DBField<&R::Stiff>("Stiff"),
      DBField<&R::Design>("Design"),
  });
  return d;
}

const DB_CRecordDesc& T_SECT_D::Desc() {
  using R = T_SECT_D;
  // This is the top-level record, in class SECT_CLASS_ID and named by strName. &R::KindOf is given
  // to the descriptor to read the kind of each record.
  static const DB_CRecordDesc d("SECT", SECT_CLASS_ID, {
      DBField<&R::iType>("iType"),
      DBField<&R::iMatlType>("iMatlType"),
      DBField<&R::strName>("strName").Name(),
      DBField<&R::Part1>("Part1"),
      DBField<&R::Part2>("Part2"),
  }, 0, &R::KindOf);
  return d;
}

int T_SECT_D::KindOf(const void* rec) {
  const int kind = static_cast<const T_SECT_D*>(rec)->iMatlType;
  // Only iMatlType values 0 to 31 are kinds; a negative value or one of 32 and up gives -1
  // (iMatlType 40 gives -1).
  return kind >= 0 && kind < 32 ? kind : -1;
}

const DB_CRecordDesc& T_SECF_D::Desc() {
  using R = T_SECF_D;
  const DB_CRange f = DB_CRange::NonNegative();  // scale factors
  // The section scale factors: record "SECF" in class SECF_CLASS_ID, with SECT_CLASS_ID where SECT
  // passes 0. All seven factors, fWgt among them, are unitless and never negative.
  static const DB_CRecordDesc d("SECF", SECF_CLASS_ID, {
      DBField<&R::fArea>("fArea").Range(f), DBField<&R::fAsy>("fAsy").Range(f), DBField<&R::fAsz>("fAsz").Range(f),
      DBField<&R::fIxx>("fIxx").Range(f),   DBField<&R::fIyy>("fIyy").Range(f), DBField<&R::fIzz>("fIzz").Range(f),
      DBField<&R::fWgt>("fWgt").Range(f),
  }, SECT_CLASS_ID);
  return d;
}
