/*
 * Registers the eigenvalue control table, describes its record and its per-load-case entries, and
 * estimates a mode count from the model's towers and stories, capped by the record's limit.
 */
#include "db/CClassEigv.h"

#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/DB_CTableRegistry.h"

CClassEigv::CClassEigv() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassEigv);

// With no database the answer is 0. A missing story or tower table leaves the count at 0, which
// the cap then leaves as it is. Two towers with 4 and 2 stories above the base give 3 × 4 + 3 × 2
// = 18; with limitOn 1 and maxModes 12 the answer is 12.
int CClassEigv::GetNumEigv() const {
  if (!m_pDB) return 0;
  auto* stor = m_pDB->Table<CClassStor>();
  auto* mdul = m_pDB->Table<CClassMdul>();
  int n = 0;
  if (stor && mdul) {
    CUIntArray towers;
    mdul->GetKeyList(towers);
    for (int i = 0; i < towers.GetSize(); ++i) n += 3 * stor->GetCountWithoutBase(towers[i]);
  }
  T_EIGV_D rec;
  // The cap applies only when the record exists and limitOn is exactly 1; any other value leaves
  // the computed count.
  if (Get(rec) && rec.limitOn == 1 && n > rec.maxModes) n = rec.maxModes;
  return n;
}

const DB_CRecordDesc& T_EIGV_LC::Desc() {
  using R = T_EIGV_LC;
  static const DB_CRecordDesc d("EIGVLC", 0, {
      DBField<&R::first>("first"),
      DBField<&R::lc>("lc").Refers(DB_CLASS_STLD, DB_REF_REMOVE),
      DBField<&R::count>("count").Range(DB_CRange::NonNegative()),
  });
  return d;
}

const DB_CRecordDesc& T_EIGV_D::Desc() {
  using R = T_EIGV_D;
  // A local range, copied into the static description on its first build and shared by the
  // count-like fields.
  const DB_CRange count = DB_CRange::NonNegative();
  static const DB_CRecordDesc d("EIGV", DB_CLASS_EIGV, {
      DBField<&R::type>("type"),
      DBField<&R::freqMode>("freqMode"),
      DBField<&R::numFreq>("numFreq").Range(count),
      DBField<&R::limitOn>("limitOn"),
      DBField<&R::maxModes>("maxModes").Range(count),
      DBField<&R::dx>("dx"),
      DBField<&R::dy>("dy"),
      DBField<&R::rz>("rz"),
      DBField<&R::resA>("resA"),
      DBField<&R::iterCount>("iterCount").Range(count),
      DBField<&R::subspace>("subspace").Range(count),  // 0: chosen by the analysis
      DBField<&R::tol>("tol").Range(DB_CRange::Positive()),
      DBField<&R::resB>("resB"),
      DBField<&R::massSum>("massSum").Range(DB_CRange::Percent()),
      DBField<&R::lcVec>("lcVec"),
      DBField<&R::nlnkOn>("nlnkOn"),
      DBField<&R::nlnkVec>("nlnkVec").Range(DB_CRange::NonNegative()),
  });
  return d;
}
