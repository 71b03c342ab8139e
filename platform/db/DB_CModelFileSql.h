// What the reading and the saving of model files share (DB_CModelFile.h): the quoting of
// names, the column kinds, an SQLite connection and statement that close themselves, and
// the text key of a failure the system reported.
#pragma once
#include <sqlite3.h>

#include <string>
#include "db/DBField.h"

namespace db_file {

inline std::string Quote(const std::string& id) {
  std::string r = "\"";
  for (char c : id) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

inline const char* SqlType(DB_FIELD_TYPE t) {
  switch (t) {
    case DBF_INT:
    case DBF_UINT: return "INTEGER";
    case DBF_DOUBLE: return "REAL";
    case DBF_STRING: return "TEXT";
    default: return "BLOB";
  }
}

class Sql {
 public:
  ~Sql() { Close(); }
  sqlite3* db = nullptr;
  void Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
  bool Exec(const std::string& s) { return sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
};

class Stmt {
 public:
  Stmt(sqlite3* db, const std::string& sql) { m_rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr); }
  ~Stmt() { sqlite3_finalize(st); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  bool Ok() const { return m_rc == SQLITE_OK && st; }
  int Rc() const { return m_rc; }
  sqlite3_stmt* st = nullptr;

 private:
  int m_rc;
};

// The text key of a failure the system reported (errno) while a path was looked up, opened,
// read or written, each cause said as it is: a missing path, a loop of symbolic links, a
// path too long, a permission denied, a full disk; any other (an input/output error, too
// many open files) as the system's failure to read or write. saving: the failure of a save.
const char* FailureOf(int err, bool saving);
// The same of an SQLite result code (a read or write through the connection).
const char* FailureOfSql(int rc, bool saving);

}  // namespace db_file
