// The key a new record takes: the table's next key (one past the highest it has given),
// else, once that has run past DB_MAX_KEY, the lowest key in range that no record holds,
// so that a table holding a record of the highest key still takes new records while any
// key is free. 0 when every key of the range is taken.
#pragma once
#include "db/DB_CRecordSet.h"

// taken (key): whether a record (or another new record of the same write) holds key.
template <class Taken>
UINT DB_FreeKey(UINT next, Taken&& taken) {
  for (UINT k = next ? next : 1; DB_IsKey(k); ++k)
    if (!taken(k)) return k;
  for (UINT k = 1; DB_IsKey(k) && k < next; ++k)
    if (!taken(k)) return k;
  return 0;
}
