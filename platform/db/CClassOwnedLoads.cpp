// The owned tables of loads: area and beam loads, exceptions to pattern loading, self
// weight, temperatures (CClassOwned.h).
#include "db/CClassOwned.h"

#include "db/DB_CTableRegistry.h"

DB_REGISTER_TABLE(CClassArld);
DB_REGISTER_TABLE(CClassBmla);
DB_REGISTER_TABLE(CClassExpl);
DB_REGISTER_TABLE(CClassSwgt);
DB_REGISTER_TABLE(CClassStmp);
DB_REGISTER_TABLE(CClassPtmp);
