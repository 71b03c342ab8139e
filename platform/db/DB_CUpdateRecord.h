// One entry of a transaction's update-record list: a code (UR_xxxx_ADD, _DEL, _MFD,
// _MFS of the table) and a record key, with the record's image.
#pragma once
#include <cstdint>
#include <vector>
#include "afx/AfxTypes.h"
#include "db/DB_CArena.h"

class DB_CTableOpBase;

struct DB_CUpdateRecord {
  const DB_CTableOpBase* m_pOp = nullptr;  // holds the image
  int m_nCode = 0;
  UINT m_nKey = 0;
  UINT m_nClassID = 0;
  uint32_t m_nImage = 0;
};

// A transaction's list: a large one is mapped apart from the heap (DB_CArena.h).
using DB_CUpdateList = std::vector<DB_CUpdateRecord, DB_CMappedAlloc<DB_CUpdateRecord>>;
