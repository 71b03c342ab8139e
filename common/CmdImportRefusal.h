// The imports (of beam load types, of wall-opening types) read records of another model
// file, which may keep a value as stored outside the range its field keeps now (a model
// saved before the range was declared). The table here takes no such record: the import
// tells it by one line that names the record (its name), the field (its label), the value
// and what the field accepts, in the current units ("IDS_CMD_IMPORT_VALUE_REFUSED_s_s_s_s_n"),
// so that the user knows which record to mend in that file.
#pragma once
#include <string>
#include "afx/CString.h"
#include "db/DBField.h"

// The line of a record whose field at path (as DB_AllInRange names it: "dim1", "v[2]")
// holds a value the field does not take; empty where the path names no number.
CString CmdImportValueRefused(const DB_CRecordDesc& desc, const void* rec, const std::string& path, const CString& name);

// The line of a record read from the other file (every real of it finite, as the open
// reads none other), where one of its values lies outside its field's range; empty when
// none does.
template <class T>
CString CmdImportValueRefused(const T& rec) {
  std::string path;
  if (DB_AllInRange(T::Desc(), &rec, &path)) return CString();
  return CmdImportValueRefused(T::Desc(), &rec, path, rec.name);
}
