// The civil-air-defence load of the project: one record (key 1). flag non-zero: the load
// is in use; upperStory and lowerStory: the keys of the upper and the lower slab story
// that carry it (0: none). Both are story references: a key names a story, and deleting
// that story sets it to 0 (the load then lies on no story).
#pragma once
#include "db/DBField.h"

struct T_LCUG_D {
  int flag = 0;
  UINT upperStory = 0;
  UINT lowerStory = 0;

  void Initialize() { *this = T_LCUG_D(); }
  static const DB_CRecordDesc& Desc();
};
