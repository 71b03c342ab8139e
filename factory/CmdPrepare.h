// Preparation of a dialog from the factory's record key (the "edit or add" rows of the
// modal table, and the "modify when found" rows).
//
// CmdPrepareEditOrAdd<TTable, TRecord>(dlg, key, setKey): the table TTable of the current
// model (CmdModelTable) is asked for the record of that key. Found: dlg.SetModifyData(key, a
// copy of the record): the dialog edits it. Not found: a key of 0, or one past the key range
// (-1 given as an int), becomes the number its editor proposes (properties/PropNewKey.h; 1
// with no model open),
// any other key is kept as given; then
// (dlg.*setKey)(key): the dialog adds a new record under it.
//
// CmdPrepareIfFound<TTable, TRecord>(key, onFound): calls onFound(key, record) only when the
// table holds the key; otherwise the dialog keeps its own defaults.
#pragma once
#include "common/CmdModel.h"
#include "db/CDBDoc.h"
#include "db/DB_CRecordSet.h"
#include "properties/PropNewKey.h"

template <class TTable, class TRecord, class TDlg>
void CmdPrepareEditOrAdd(TDlg& dlg, UINT key, void (TDlg::*setKey)(UINT)) {
  const TTable* table = CmdModelTable<TTable>();
  TRecord rec;
  if (table && table->Get(key, rec)) {
    dlg.SetModifyData(key, rec);
    return;
  }
  if (!DB_IsKey(key)) key = PropNewKey(table);
  (dlg.*setKey)(key);
}

template <class TTable, class TRecord, class Fn>
void CmdPrepareIfFound(UINT key, Fn onFound) {
  const TTable* table = CmdModelTable<TTable>();
  TRecord rec;
  if (table && table->Get(key, rec)) onFound(key, rec);
}
