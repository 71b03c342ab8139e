// What the user changed in a window's copy of a record, told field by field through the
// record's declaration (R::Desc()), so that a window that keeps its copy while the record
// changes elsewhere writes only what the user changed and follows the rest. Every window
// that writes a record it read (a settings record, a record it edits whole) writes it so:
// it keeps the record as it read it beside the copy its controls edit, and writes
// CmdEditsToWrite's record.
//
//   CmdFieldsChanged(desc, a, b, i)   whether field i (of DB_FlatFields) differs in a and b
//   CmdLayEdits(base, edited, now)    now, with each field of edited that differs from base
//                                     (the record as the window read it) laid over it; a
//                                     list of entries naming records keeps the entries of
//                                     now the user did not touch, the user's taken out,
//                                     added or rewritten (DB_ReplayOnto, the change winning)
//   CmdEditsToWrite(table, key, read, edited, out)
//                                     the record to write: the record of key as stored when
//                                     the window writes (read when the table holds none
//                                     now), the user's changes laid over it; FALSE when the
//                                     user changed no field (out: the record as stored),
//                                     when nothing is to be written (a window that writes
//                                     nothing then makes no undo step, and adds no record of
//                                     defaults to a model without one) unless it gives the
//                                     record another key
//
// Fields compare by their bytes (a real by its bits, a text by its characters); a field the
// declaration does not list is the record's own and is taken from now.
#pragma once
#include <vector>
#include "db/DBField.h"

BOOL CmdFieldsChanged(const DB_CFlatField& field, const void* a, const void* b);
// Copies the field's value from src to dst.
void CmdCopyField(const DB_CFlatField& field, const void* src, void* dst);

template <class R>
R CmdLayEdits(const R& base, const R& edited, const R& now) {
  R out = now;
  DB_ReplayOnto(R::Desc(), &base, &edited, &out, nullptr, TRUE);
  return out;
}

template <class TTable>
BOOL CmdEditsToWrite(const TTable* t, UINT key, const typename TTable::Rec& read, const typename TTable::Rec& edited,
                     typename TTable::Rec& out) {
  using R = typename TTable::Rec;
  R now = read;
  if (t) t->Get(key, now);
  if (DB_SameFields(DB_FlatFields(R::Desc()), &read, &edited)) {
    out = now;
    return FALSE;
  }
  out = CmdLayEdits(read, edited, now);
  return TRUE;
}
