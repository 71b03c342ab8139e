#include "properties/CCMSectTeeList.h"

#include <cstring>
#include "db/CSectDB.h"

namespace {

const char* const kTee = "T";
const char* const kH = "H";

}  // namespace

CString CCMSectTeeList::SplitName(const char* dbName, const char* hName) {
  const SectProfile* p = CSectDB::FindProfile(dbName, hName);
  if (!p || std::strcmp(p->shape, kH) != 0 || !hName) return CString();
  // The series letters follow the H: "HW", "HM", "HN".
  CString series;
  for (const char* c = hName + 1; *c >= 'A' && *c <= 'Z'; ++c) series += *c;
  CString name;
  name.Format("T%s%gx%g", series.c_str(), p->h / 2, p->b);
  return name;
}

void CCMSectTeeList::GetNames(const CSectDB* db, const char* dbName, const char* shape, CStringArray& names) {
  names.RemoveAll();
  if (!db || !shape) return;
  db->GetSectNameList(dbName, shape, names);
  if (std::strcmp(shape, kTee) != 0) return;
  CStringArray hs;
  db->GetSectNameList(dbName, kH, hs);
  for (INT_PTR i = 0; i < hs.GetSize(); ++i) {
    const CString tee = SplitName(dbName, hs[i]);
    bool held = tee.IsEmpty();
    for (INT_PTR k = 0; k < names.GetSize() && !held; ++k) held = names[k] == tee;
    if (!held) names.Add(tee);
  }
}

BOOL CCMSectTeeList::GetSizes(const CSectDB* db, const char* dbName, const char* name, double sizes[4]) {
  if (!db || !name || !*name) return FALSE;
  T_SECT_SECTBASE_D base;
  base.Initialize();
  if (const SectProfile* own = CSectDB::FindProfile(dbName, name)) {
    if (std::strcmp(own->shape, kTee) != 0 || !db->GetSectData(dbName, name, base)) return FALSE;
    for (int i = 0; i < 4; ++i) sizes[i] = base.dSize[i];
    return TRUE;
  }
  CStringArray hs;
  db->GetSectNameList(dbName, kH, hs);
  for (INT_PTR i = 0; i < hs.GetSize(); ++i) {
    if (SplitName(dbName, hs[i]) != name || !db->GetSectData(dbName, hs[i], base)) continue;
    // An H's sizes: h, b, tw, t, b, t.
    const double split[4] = {base.dSize[0] / 2, base.dSize[1], base.dSize[2], base.dSize[3]};
    for (int k = 0; k < 4; ++k) sizes[k] = split[k];
    return TRUE;
  }
  return FALSE;
}
