#include "db/CClassAwop.h"

#include "db/DB_CTableRegistry.h"

CClassAwop::CClassAwop() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassAwop);

const DB_CRecordDesc& T_AWOP_D::Desc() {
  static const DB_CRecordDesc d("AWOP", DB_CLASS_AWOP, {
      DBField<&T_AWOP_D::twop>("twop").Refers(DB_CLASS_TWOP, DB_REF_REFUSE, true),
      DBField<&T_AWOP_D::pos>("pos"),
  }, DB_CLASS_MEMB);
  return d;
}

BOOL CClassAwop::CheckRecord(const T_AWOP_D& r) const { return r.twop.GetSize() == r.pos.GetSize(); }

// An opening's place without its type, or a type without a place: the places are off.
std::string CClassAwop::GetDamagedField(const T_AWOP_D& r) const { return CheckRecord(r) ? "" : "pos"; }
