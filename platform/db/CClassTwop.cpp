#include "db/CClassTwop.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CTableRegistry.h"

CClassTwop::CClassTwop() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassTwop);

const DB_CRecordDesc& T_TWOP_D::Desc() {
  using R = T_TWOP_D;
  const DB_CRange mm = DB_CRange::Closed(0.0, DB_CRange::kMaxLength * 1000.0);  // sizes in mm
  static const DB_CRecordDesc d("TWOP", DB_CLASS_TWOP, {
      DBField<&R::name>("name").Name(),
      DBField<&R::dim1>("dim1", UNIT_NONE).Range(mm),
      DBField<&R::dim2>("dim2", UNIT_NONE).Range(mm),
      DBField<&R::dim3>("dim3", UNIT_NONE).Range(mm),
  });
  return d;
}

BOOL CClassTwop::GetListFromFile(const char* pszPath, CUIntArray& keys, CArray<T_TWOP_D>& recs,
                                 CString* pReason) {
  if (pReason) pReason->Empty();
  if (!pszPath) return FALSE;
  DB_CDataBase other;
  CString error;
  DB_COpenReport report;
  if (!DB_CModelFile::Open(other, pszPath, error, &report)) {
    // Why, as the open tells it: the damage (a table or column the file lacks, a value
    // no model holds), else the open's own message.
    if (pReason) *pReason = report.FailureText(error);
    return FALSE;
  }
  // What the open mended, filled in or kept as stored.
  if (pReason) *pReason = report.ChangesText();
  CClassTwop twop;
  if (!twop.ConnectToDB(&other)) return FALSE;
  twop.GetList(keys, recs);
  return TRUE;
}

BOOL CClassTwop::TR_Add(const CArray<T_TWOP_D>& recs) {
  CArray<T_TWOP_D> fresh;
  fresh.Copy(recs);
  for (T_TWOP_D& r : fresh.vec()) r.key = 0;
  return DB_CTable::TR_Add(fresh);
}
