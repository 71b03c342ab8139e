// Automatic names: the name that follows a seed.
//
// GetNextName(seed, step): the database library's DB_NextName (db/DBNewNames.h): the last
// run of decimal digits in the seed counts up by step ("50000F", 1 -> "50001F").
#pragma once
#include "afx/CString.h"

class CAutoIDMaker {
 public:
  static CString GetNextName(const CString& seed, int step = 1);
};
