/*
 * Registers the material table and holds its checks and lookups. A record is valid only with one
 * of the type codes. Materials can be listed by type, or by the material kind of a section read
 * from the section store. An SRC material's steel and concrete values fill a section's SRC fields,
 * and steel or concrete analysis values are looked up in the current document's material
 * standards, or the default set when there is no document.
 */
#include "db/CClassMatl.h"

#include "db/CDBDoc.h"
#include "db/CMatlDB.h"
#include "db/DB_CTableRegistry.h"
#include "db/SectRecord.h"

CClassMatl::CClassMatl() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassMatl);

namespace {
// A zero denominator gives 0 rather than infinity or NaN, so Ratio(2.06e8, 0) is 0.
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }
const CMatlDB& Standards() {
  return *(CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMatlDB() : CMatlDB::GetDefault());
}
}  // namespace

// An unknown path gives a default-constructed range.
DB_CRange CClassMatl::GetValueRange(const std::string& path) {
  const DB_CFlatField* f = DB_FindField(T_MATL_D::Desc(), path.c_str());
  return f ? f->range : DB_CRange();
}

BOOL CClassMatl::CheckRecord(const T_MATL_D& rec) const {
  return T_MATL_D::IsTypeCode(rec.type);
}

// The result is empty when the record is valid, else "type", the only field CheckRecord examines.
std::string CClassMatl::GetDamagedField(const T_MATL_D& rec) const { return CheckRecord(rec) ? "" : "type"; }

BOOL CClassMatl::GetKeyListByType(CUIntArray& keys, const CString& type) const {
  // Clearing first means a FALSE return also leaves the list empty.
  keys.RemoveAll();
  if (!Set()) return FALSE;
  Set()->ForEach([&](UINT k, const T_MATL_D& r) {
    // The compare is exact, so a type of "c" is not listed under "C".
    if (r.type == type) keys.Add(k);
  });
  return TRUE;
}

BOOL CClassMatl::GetKeyListBySect(UINT sectKey, CUIntArray& keys) const {
  keys.RemoveAll();
  // Section material kinds (SECT_MATL_*) and the material types they take.
  static const struct { int kind; const char* type; } kTypes[] = {
      {SECT_MATL_RC, "C"}, {SECT_MATL_STEEL, "S"}, {SECT_MATL_SRC, "SRC"}, {SECT_MATL_USER, "U"}};
  // The record is read as a T_SECT_D, which assumes the store under SECT_CLASS_ID holds sections.
  DB_CStoreBase* sects = m_pDB ? m_pDB->GetStore(SECT_CLASS_ID) : nullptr;
  const auto* sect = sects ? static_cast<const T_SECT_D*>(sects->Record(sectKey)) : nullptr;
  if (!sect) return FALSE;
  // A section kind with no entry in kTypes returns FALSE with the list empty.
  for (const auto& t : kTypes)
    if (t.kind == sect->iMatlType) return GetKeyListByType(keys, t.type);
  return FALSE;
}

BOOL CClassMatl::GetMatlInfo_ofSRCSect(const T_MATL_D& matl, T_SECT_D& sect) const {
  if (matl.type != "SRC") return FALSE;
  const T_MATL_ANALYSIS& s = matl.matl1.anal;
  const T_MATL_ANALYSIS& c = matl.matl2.anal;
  T_SECT_SECTION_D& p = sect.Part1;
  p.nSrcMatl = matl.key;
  // Example: Es 2.06e8 with Ec 3e7 gives 6.867; with Ec 0 it gives 0.
  p.dEsEc = Ratio(s.elastic, c.elastic);
  p.dDsDc = Ratio(s.unitWeight, c.unitWeight);
  p.dPs = s.poisson;
  p.dPc = c.poisson;
  p.iSrcMatlSet = 1;
  return TRUE;
}

BOOL CClassMatl::GetSteelDataByMatlCodeName(const CString& code, const CString& grade,
                                            T_MATL_ANALYSIS& anal) const {
  T_MATL_STEEL d;
  // On a failed lookup, anal is returned untouched.
  if (!Standards().GetSteelData(code, grade, d)) return FALSE;
  // Initialize resets every field first, so values not copied below do not survive from before.
  anal.Initialize();
  anal.elastic = d.elastic;
  anal.poisson = d.poisson;
  anal.thermal = d.thermal;
  anal.unitWeight = d.unitWeight;
  anal.fak = d.fy;
  anal.fa = d.f;
  return TRUE;
}

BOOL CClassMatl::GetConcreteDataByMatlCodeName(const CString& code, const CString& grade,
                                               T_MATL_ANALYSIS& anal) const {
  T_MATL_CONCRETE d;
  // As for steel: anal is untouched on failure and reset before the copy.
  if (!Standards().GetConcreteData(code, grade, d)) return FALSE;
  anal.Initialize();
  anal.elastic = d.elastic;
  anal.poisson = d.poisson;
  anal.thermal = d.thermal;
  anal.unitWeight = d.unitWeight;
  anal.fck = d.fck;
  anal.ftk = d.ftk;
  anal.fc = d.fc;
  anal.ft = d.ft;
  return TRUE;
}
