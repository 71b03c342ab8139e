// Wall-opening types (T_TWOP_D), and their import from another model file.
//
// GetListFromFile reads the types of the model file at a path into a key array and a record
// array (file order, the record at i under the key at i), leaving the open model untouched;
// it answers 0, with the arrays as they were, for a file that cannot be read as a model
// (missing, not a file, foreign, damaged). pReason receives what the model's open tells of
// the file, in its words (DB_COpenReport.h): why it cannot be read (the table, record,
// field and value of a damage, a table or column it lacks), or, read, what the open
// mended, filled in or kept as stored (empty when nothing). The two array writes are one transaction each:
// TR_Add(records) adds them under fresh keys from the table, whatever keys they carry;
// TR_Add(keys, records), the table's, puts each record under its key, replacing the type
// of that key.
#pragma once
#include "db/DB_CTable.h"
#include "db/T_TWOP_D.h"

extern template class DB_CTable<T_TWOP_D>;
class CClassTwop : public DB_CTable<T_TWOP_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_TWOP;
  enum {
    UR_TWOP_ADD = DB_UR_CODE(DB_CLASS_TWOP, DB_UR_ADD),
    UR_TWOP_DEL = DB_UR_CODE(DB_CLASS_TWOP, DB_UR_DEL),
    UR_TWOP_MFD = DB_UR_CODE(DB_CLASS_TWOP, DB_UR_MFD),
    UR_TWOP_MFS = DB_UR_CODE(DB_CLASS_TWOP, DB_UR_MFS),
  };
  CClassTwop();

  static BOOL GetListFromFile(const char* pszPath, CUIntArray& keys, CArray<T_TWOP_D>& recs,
                              CString* pReason = nullptr);

  using DB_CTable::TR_Add;
  BOOL TR_Add(const CArray<T_TWOP_D>& recs);
};

class CDataTwop : public DB_CDataImage<T_TWOP_D> {};
