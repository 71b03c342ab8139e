// What the user changed in a window's copy of a record, told field by field through the
// record's declaration (R::Desc()), so that a window that keeps its copy while the record
// changes elsewhere writes only what the user changed and follows the rest.
//
//   CmdFieldsChanged(desc, a, b, i)   whether field i (of DB_FlatFields) differs in a and b
//   CmdLayEdits(base, edited, now)    now, with each field of edited that differs from base
//                                     (the record as the window read it) laid over it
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
  for (const DB_CFlatField& f : DB_FlatFields(R::Desc()))
    if (CmdFieldsChanged(f, &base, &edited)) CmdCopyField(f, &edited, &out);
  return out;
}
