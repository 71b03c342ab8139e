// The loads of named slabs (T_NSBL_D), each under the key of its slab name (a record of
// CClassName of member type 301): writes with another key are refused. Written with
// explicit keys (TR_Add (key, record) and TR_Add (keys, records), each record under its key,
// added or replacing the load stored there); the array writes are all or nothing.
#pragma once
#include "db/DB_CTable.h"
#include "db/T_NSBL_D.h"

extern template class DB_CTable<T_NSBL_D>;
class CClassNsbl : public DB_CTable<T_NSBL_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_NSBL;
  enum {
    UR_NSBL_ADD = DB_UR_CODE(DB_CLASS_NSBL, DB_UR_ADD),
    UR_NSBL_DEL = DB_UR_CODE(DB_CLASS_NSBL, DB_UR_DEL),
    UR_NSBL_MFD = DB_UR_CODE(DB_CLASS_NSBL, DB_UR_MFD),
    UR_NSBL_MFS = DB_UR_CODE(DB_CLASS_NSBL, DB_UR_MFS),
  };
  CClassNsbl();

 protected:
  BOOL CheckRecord(const T_NSBL_D& r) const override;
  // A load kept under the name of another member type than slabs: the name's type.
  const char* GetDamagedRule(const T_NSBL_D& r, CString& value) const override;
};

class CDataNsbl : public DB_CDataImage<T_NSBL_D> {};
