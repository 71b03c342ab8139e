// The number the material, thickness and section editors propose for a new record: the
// table's next free key while it lies in the key range the editors take (1 to DB_MAX_KEY),
// else the lowest key in that range no record holds, so that a record numbered at the top
// of the range never leaves an editor proposing a number it refuses. 1 without a table;
// 0 when every key of the range is held.
#pragma once
#include "db/DB_CRecordSet.h"

template <class TTable>
UINT PropNewKey(const TTable* table) {
  if (!table) return 1;
  const UINT next = table->GetNewKey();
  if (DB_IsKey(next)) return next;
  for (UINT k = 1; k <= DB_MAX_KEY; ++k)
    if (!table->Exist(k)) return k;
  return 0;
}
