// The table types every model database holds. Each table class registers itself once
// (DB_REGISTER_TABLE in its .cpp); a new database makes one store and one table object
// of every registered type.
//
// A table class declares its constructor in its header and defines it in the .cpp that
// registers it. A constructor written in the header would make every file that includes
// the header compile the class's virtual functions, and through them the whole generic
// table (DB_CTable: every write, check and undo path) for its record type. The header also
// declares the generic table compiled elsewhere (`extern template class
// DB_CTable<T_XXXX_D>;`, and so for a class template between the two), and the
// registration compiles it: the files that call a table's members call that one copy
// rather than compiling their own.
#pragma once
#include <memory>
#include <vector>
#include "afx/AfxTypes.h"

class DB_CStoreBase;
class DB_CDataClass;

struct DB_CTableType {
  UINT classId;
  std::unique_ptr<DB_CStoreBase> (*newStore)();
  std::unique_ptr<DB_CDataClass> (*newTable)();
};

class DB_CTableRegistry {
 public:
  static void Add(const DB_CTableType& t);
  static const std::vector<DB_CTableType>& All();  // by class id
};

struct DB_CTableRegistrar {
  explicit DB_CTableRegistrar(const DB_CTableType& t) { DB_CTableRegistry::Add(t); }
};

// The registration compiles the class's generic table (DB_CTable) here, once: the class's
// header declares it so (extern template), and every other file calls this copy.
#define DB_REGISTER_TABLE(CLS)          \
  template class DB_CTable<CLS::Rec>; \
  DB_REGISTER_LOCAL_TABLE(CLS)

// The registration of a table class known to one file only (in an unnamed namespace: its
// generic table compiles where it is used).
#define DB_REGISTER_LOCAL_TABLE(CLS)                                                         \
  static const DB_CTableRegistrar s_register_##CLS(DB_CTableType{                             \
      CLS::m_nClassID,                                                                        \
      []() -> std::unique_ptr<DB_CStoreBase> { return std::make_unique<DB_CStore<CLS::Rec>>(); }, \
      []() -> std::unique_ptr<DB_CDataClass> { return std::make_unique<CLS>(); }})
