// Field declarations and registration of the analysis model's tables.
#include "db/CClassPMemb.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CTableRegistry.h"

// Each constructor hands DB_CTable the class's own m_nClassID, which is the same DB_CLASS_ id that
// its record descriptor below declares. Each class is registered right after its constructor.
CClassPNode::CClassPNode() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPNode);
CClassPMemb::CClassPMemb() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPMemb);
CClassPStor::CClassPStor() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPStor);
CClassPMatl::CClassPMatl() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPMatl);
CClassPSect::CClassPSect() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPSect);
CClassPThik::CClassPThik() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPThik);
CClassPMdul::CClassPMdul() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPMdul);

// Descriptors are function-local statics, built once on the first call and shared by every later
// caller. The field list gives the name each field is stored under; length fields are tagged
// UNIT_LENGTH and kept in the Level range.
const DB_CRecordDesc& T_PNODE_D::Desc() {
  using R = T_PNODE_D;
  static const DB_CRecordDesc d("PNODE", DB_CLASS_PNODE, {
      DBField<&R::x>("x", UNIT_LENGTH).Range(DB_CRange::Level()),
      DBField<&R::y>("y", UNIT_LENGTH).Range(DB_CRange::Level()),
      DBField<&R::z>("z", UNIT_LENGTH).Range(DB_CRange::Level()),
      DBField<&R::storyKey>("storyKey").Unguarded(DB_CLASS_PSTOR),
  });
  return d;
}

// Every key field of an element is marked Unguarded with the class it names, so writing an element
// does not check that the key exists. The fields nodes and curves are lists of such keys.
const DB_CRecordDesc& T_PMEMB_D::Desc() {
  using R = T_PMEMB_D;
  static const DB_CRecordDesc d("PMEMB", DB_CLASS_PMEMB, {
      DBField<&R::type>("type"),
      DBField<&R::subtype>("subtype"),
      DBField<&R::nodes>("nodes").Unguarded(DB_CLASS_PNODE),
      DBField<&R::curves>("curves").Unguarded(DB_CLASS_CURV),  // the building model's
      DBField<&R::matlKey>("matlKey").Unguarded(DB_CLASS_PMATL),
      DBField<&R::sectKey>("sectKey").Unguarded(DB_CLASS_PSECT),
      DBField<&R::thikKey>("thikKey").Unguarded(DB_CLASS_PTHIK),
      DBField<&R::beta>("beta", UNIT_ANGLE),
      DBField<&R::storyKey>("storyKey").Unguarded(DB_CLASS_PSTOR),
  });
  return d;
}

// A story's level uses the same Level range as node coordinates. Its height takes SizeOrZero,
// whereas a thickness (T_PTHIK_D) takes Size.
const DB_CRecordDesc& T_PSTOR_D::Desc() {
  using R = T_PSTOR_D;
  static const DB_CRecordDesc d("PSTOR", DB_CLASS_PSTOR, {
      DBField<&R::name>("name"),
      DBField<&R::mdulKey>("mdulKey").Unguarded(DB_CLASS_PMDUL),
      DBField<&R::level>("level", UNIT_LENGTH).Range(DB_CRange::Level()),
      DBField<&R::height>("height", UNIT_LENGTH).Range(DB_CRange::SizeOrZero()),
      DBField<&R::planKey>("planKey").Unguarded(DB_CLASS_PLAN),  // the building model's
  });
  return d;
}

const DB_CRecordDesc& T_PMDUL_D::Desc() {
  using R = T_PMDUL_D;
  static const DB_CRecordDesc d("PMDUL", DB_CLASS_PMDUL, {
      DBField<&R::name>("name"),
  });
  return d;
}

// Material and section records set no range on type or matlType, so their descriptors accept any
// value in those fields.
const DB_CRecordDesc& T_PMATL_D::Desc() {
  using R = T_PMATL_D;
  static const DB_CRecordDesc d("PMATL", DB_CLASS_PMATL, {
      DBField<&R::name>("name"),
      DBField<&R::type>("type"),
  });
  return d;
}

const DB_CRecordDesc& T_PSECT_D::Desc() {
  using R = T_PSECT_D;
  static const DB_CRecordDesc d("PSECT", DB_CLASS_PSECT, {
      DBField<&R::name>("name"),
      DBField<&R::type>("type"),
      DBField<&R::matlType>("matlType"),
  });
  return d;
}

const DB_CRecordDesc& T_PTHIK_D::Desc() {
  using R = T_PTHIK_D;
  static const DB_CRecordDesc d("PTHIK", DB_CLASS_PTHIK, {
      DBField<&R::name>("name"),
      DBField<&R::thick>("thick", UNIT_LENGTH).Range(DB_CRange::Size()),
  });
  return d;
}
