/*
 * Registers the performance-design control table and the ERSQ table, and describes both records. A
 * performance-design record is checked through GetDamagedField, and CheckRecord accepts a record
 * exactly when that returns an empty name.
 */
#include "db/CClassPfct.h"

#include "db/CClassErsq.h"
#include "db/DB_CTableRegistry.h"

CClassPfct::CClassPfct() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPfct);
CClassErsq::CClassErsq() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassErsq);

namespace {
bool Flag(int v) { return v == 0 || v == 1; }
bool Target(int v) { return v >= 0 && v <= 3; }
}  // namespace

BOOL CClassPfct::CheckRecord(const T_PFCT_D& r) const { return GetDamagedField(r).empty(); }

// The rules are tried in table order, and the first field out of range is the one named. For
// example, code 0 with allMemb 2 gives "allMemb" even if a later target is also bad. The fields
// drift and tallDrift have no rule.
std::string CClassPfct::GetDamagedField(const T_PFCT_D& r) const {
  const struct {
    const char* path;
    int value;
    bool (*keeps)(int);
  } kRules[] = {{"code", r.code, Flag},           {"allMemb", r.allMemb, Flag},
                {"freq", r.freq, Flag},           {"mod", r.mod, Flag},
                {"rare", r.rare, Flag},           {"freqTarget", r.freqTarget, Target},
                {"modTarget", r.modTarget, Target}, {"rareTarget", r.rareTarget, Target},
                {"tallTarget", r.tallTarget, Target}};
  for (const auto& k : kRules)
    if (!k.keeps(k.value)) return k.path;
  return {};
}

// The descriptor sets no range on any field, so the limits on codes, flags and targets are kept
// only in GetDamagedField.
const DB_CRecordDesc& T_PFCT_D::Desc() {
  using R = T_PFCT_D;
  static const DB_CRecordDesc d("PFCT", DB_CLASS_PFCT, {
      DBField<&R::code>("code"),
      DBField<&R::allMemb>("allMemb"),
      DBField<&R::freq>("freq"),
      DBField<&R::mod>("mod"),
      DBField<&R::rare>("rare"),
      DBField<&R::freqTarget>("freqTarget"),
      DBField<&R::modTarget>("modTarget"),
      DBField<&R::rareTarget>("rareTarget"),
      DBField<&R::tallTarget>("tallTarget"),
      DBField<&R::drift>("drift"),
      DBField<&R::tallDrift>("tallDrift"),
  });
  return d;
}

const DB_CRecordDesc& T_ERSQ_D::Desc() {
  using R = T_ERSQ_D;
  static const DB_CRecordDesc d("ERSQ", DB_CLASS_ERSQ, {
      DBField<&R::lead>("lead"),
      DBField<&R::increment>("increment").Range(DB_CRange::Closed(1, 100)),
  });
  return d;
}
