#include "properties/CCMSectTeeList.h"

#include <cstring>
#include "db/CSectDB.h"

CString CCMSectTeeList::SplitName(const char* dbName, const char* hName) {
  return CSectDB::SplitTeeName(dbName, hName);
}

void CCMSectTeeList::GetNames(const CSectDB* db, const char* dbName, const char* shape, CStringArray& names) {
  names.RemoveAll();
  if (db && shape) db->GetSectNameList(dbName, shape, names);
}

BOOL CCMSectTeeList::GetSizes(const CSectDB* db, const char* dbName, const char* name, double sizes[4]) {
  const SectProfile* tee = CSectDB::FindProfile(dbName, name);
  if (!db || !tee || std::strcmp(tee->shape, "T") != 0) return FALSE;
  T_SECT_SECTBASE_D base;
  base.Initialize();
  if (!db->GetSectData(dbName, name, base)) return FALSE;
  for (int i = 0; i < 4; ++i) sizes[i] = base.dSize[i];
  return TRUE;
}
