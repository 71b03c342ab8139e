#include "db/CClassBltp.h"

#include "db/CUnitCtrl.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CTableRegistry.h"

CClassBltp::CClassBltp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassBltp);

const int T_BLTP_D::unit[2] = {UNIT_LINE_LOAD, UNIT_LINE_LOAD};

const DB_CRecordDesc& T_BLTP_D::Desc() {
  using R = T_BLTP_D;
  static const DB_CRecordDesc d("BLTP", DB_CLASS_BLTP, {
      DBField<&R::lead>("lead"),
      DBField<&R::name>("name").Name(R::kNameMax),
      DBField<&R::dead>("dead", R::unit[0]).Range(DB_CRange::Load()),
      DBField<&R::live>("live", R::unit[1]).Range(DB_CRange::Load()),
      DBField<&R::desc>("desc"),
  });
  return d;
}

BOOL T_BLTP_D::IsGoodName(const CString& name) { return DB_FindField(Desc(), "name")->nameRule.Accepts(name); }

BOOL CClassBltp::GetListFromFile(const char* pszPath, CUIntArray& keys, CArray<T_BLTP_D>& recs,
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
  CClassBltp bltp;
  if (!bltp.ConnectToDB(&other)) return FALSE;
  bltp.GetList(keys, recs);
  return TRUE;
}
