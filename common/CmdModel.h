// The one way the module reaches the model it edits: the model database of a document and
// the tables in it.
//
//   CmdModelDB()                 the model database of the current document (CDBDoc::m_pDBDoc)
//   CmdModelDB(doc), (mdb)       that of the document, or of the databases, a window keeps
//   CmdModelTable<T>(...)        the table of class T in it, from the same three sources
//
// No model open: with no current document (or a null document or databases passed) each
// returns null. A caller then reads nothing and writes nothing: a dialog shows its controls
// empty or at their defaults, a write reports failure (never success), a walk finds no
// records. Nothing here keeps a pointer: a window that must follow the current document
// asks again; one that keeps its own document (given when it opened) passes it.
//
// The table a window gets is the database's own table object, shared by every caller; a
// table of a database other than the model (the analysis model, a copy) is TableOf<T>(db)
// of the database layer.
#pragma once
#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"

inline DB_CDataBase* CmdModelDB(const CMDBCtrl* mdb) { return mdb ? mdb->GetModelDB() : nullptr; }
inline DB_CDataBase* CmdModelDB(CDBDoc* doc) { return doc ? doc->GetModelDB() : nullptr; }
inline DB_CDataBase* CmdModelDB() { return CmdModelDB(CDBDoc::m_pDBDoc); }

template <class T>
T* CmdModelTable(const CMDBCtrl* mdb) {
  return TableOf<T>(CmdModelDB(mdb));
}
template <class T>
T* CmdModelTable(CDBDoc* doc) {
  return TableOf<T>(CmdModelDB(doc));
}
template <class T>
T* CmdModelTable() {
  return TableOf<T>(CmdModelDB());
}
