// Beam load types (T_BLTP_D), and their import from another model file.
//
// GetListFromFile reads the types of the model file at a path into a key array and a record
// array, both replaced (file order, the record at i under the key at i), leaving the open
// model untouched; it answers 0, with the arrays as they were, for a file that cannot be
// read as a model (missing, unreadable, foreign, damaged: DB_CModelFile.h). pReason
// receives what the model's open tells of the file, in its words (DB_COpenReport.h): why
// it cannot be read (the table, record, field and value of a damage, a table or column it
// lacks), or, read, what the open mended, filled in or kept as stored (empty when
// nothing). A file written
// before the rules of names gives its types' names as opening it mends them (a longer name
// than the limit as stored).
#pragma once
#include "db/DB_CTable.h"
#include "db/T_BLTP_D.h"

extern template class DB_CTable<T_BLTP_D>;
class CClassBltp : public DB_CTable<T_BLTP_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_BLTP;
  enum {
    UR_BLTP_ADD = DB_UR_CODE(DB_CLASS_BLTP, DB_UR_ADD),
    UR_BLTP_DEL = DB_UR_CODE(DB_CLASS_BLTP, DB_UR_DEL),
    UR_BLTP_MFD = DB_UR_CODE(DB_CLASS_BLTP, DB_UR_MFD),
    UR_BLTP_MFS = DB_UR_CODE(DB_CLASS_BLTP, DB_UR_MFS),
  };
  CClassBltp();

  static BOOL GetListFromFile(const char* pszPath, CUIntArray& keys, CArray<T_BLTP_D>& recs,
                              CString* pReason = nullptr);
};

class CDataBltp : public DB_CDataImage<T_BLTP_D> {};
