// The record grid of the beam load type dialog: one row per beam load type in the table's
// order - its key (ID, not shown), name, dead and live line loads ("%.3g" in the current
// units) and description.
//
// Rules:
// - A new row shows no ID and starts with DL and LL "0.", so a typed name is enough to
//   save it; the table gives the key, which the row shows once the add comes back.
// - Name, DL and LL are required (their titles with "IDS_CMD_GRID_ERR_Not_Entered", one
//   line each); DL and LL take any real and tell the record browser's number messages
//   (CCmdLoadTypeGridBase). A name is stored without the blanks around it, and no two
//   types share one: a row (or a paste) that would give a type another's name, or give
//   two rows one name, is refused with "IDS_CMD_GRID_NAME_IN_USE_s" and writes nothing.
// - A row is saved under its key (the record-grid base's writes, TableModify). A DL or LL
//   cell the user did not edit keeps its stored value: the three digits shown never round
//   it.
// - A paste adds its new rows under keys the table gives, in one transaction.
// - A delete of several rows is one transaction.
// - The grid follows every transaction of the table, applied once per transaction.
#pragma once
#include "db/CClassBltp.h"
#include "loads/CCmdLoadTypeGridBase.h"

class CCmdBeamLoadTypeGrid : public CCmdLoadTypeGridBase<CClassBltp> {
 public:
  CCmdBeamLoadTypeGrid();

  int AddRecords(CPtrArray& keys, CPtrArray& records) override;
  int AddRecord(ROWCOL row) override;

 protected:
  // A typed or pasted row over its stored type, once no name is taken twice.
  BOOL TableModify(const CUIntArray& keys, const CArray<T_BLTP_D>& recs) override;

 private:
  // 1 when no record of recs (replacing the types of keys; none for new ones) takes a name
  // another type keeps or another of recs takes; else 0 with the name-in-use warning text.
  int NamesFree(const CUIntArray& keys, const CArray<T_BLTP_D>& recs);
  // The record to write over the stored one of key: the row's fields and the stored leading
  // word.
  T_BLTP_D OverStored(UINT key, const T_BLTP_D& row) const;
};
