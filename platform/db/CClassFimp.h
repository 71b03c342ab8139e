// The fiber materials of the model (T_FIMP_D.h): non-empty, unique names.
#pragma once
#include "db/DB_CTable.h"
#include "db/T_FIMP_D.h"

// extern template stops this header from instantiating DB_CTable<T_FIMP_D>; exactly one
// translation unit must instantiate it explicitly.
extern template class DB_CTable<T_FIMP_D>;
class CClassFimp : public DB_CTable<T_FIMP_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_FIMP;
  // Each code combines this class ID with one of the four DB_UR_* operations through DB_UR_CODE.
  enum {
    UR_FIMP_ADD = DB_UR_CODE(DB_CLASS_FIMP, DB_UR_ADD),
    UR_FIMP_DEL = DB_UR_CODE(DB_CLASS_FIMP, DB_UR_DEL),
    UR_FIMP_MFD = DB_UR_CODE(DB_CLASS_FIMP, DB_UR_MFD),
    UR_FIMP_MFS = DB_UR_CODE(DB_CLASS_FIMP, DB_UR_MFS),
  };

  CClassFimp();
};

class CDataFimp : public DB_CDataImage<T_FIMP_D> {};
