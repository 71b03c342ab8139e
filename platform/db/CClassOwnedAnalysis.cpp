// The owned tables of analysis: point masses, spectrum functions, settlement groups and
// load cases (CClassOwned.h).
#include "db/CClassOwned.h"

#include "db/DB_CTableRegistry.h"

DB_REGISTER_TABLE(CClassPmas);
DB_REGISTER_TABLE(CClassSpfc);
DB_REGISTER_TABLE(CClassSmpt);
DB_REGISTER_TABLE(CClassSmlc);
