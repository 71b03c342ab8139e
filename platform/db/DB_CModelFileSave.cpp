// Saving model files (the format and the rules: DB_CModelFile.h).
#include "db/DB_CModelFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "db/DB_CDataBase.h"
#include "db/DB_CModelFileSql.h"
#include "db/DB_CStore.h"

namespace {

using db_file::Quote;
using db_file::Sql;
using db_file::SqlType;
using db_file::Stmt;

struct SaveCtx {
  sqlite3_stmt* st;
  const std::vector<DB_CFlatField>* fields;
  int seq;
  bool ok;
};

void SaveRecord(void* c, UINT key, const void* rec) {
  SaveCtx* x = static_cast<SaveCtx*>(c);
  if (!x->ok) return;
  sqlite3_stmt* st = x->st;
  sqlite3_bind_int64(st, 1, ++x->seq);
  sqlite3_bind_int64(st, 2, key);
  int col = 3;
  for (const DB_CFlatField& f : *x->fields) {
    const void* p = f.Addr(rec);
    switch (f.type) {
      case DBF_INT: sqlite3_bind_int64(st, col, *(const int*)p); break;
      case DBF_UINT: sqlite3_bind_int64(st, col, *(const unsigned*)p); break;
      case DBF_DOUBLE: sqlite3_bind_double(st, col, *(const double*)p); break;
      case DBF_STRING: {
        const CString& s = *(const CString*)p;
        sqlite3_bind_text(st, col, s.c_str(), s.GetLength(), SQLITE_STATIC);
        break;
      }
      case DBF_CHARS: sqlite3_bind_blob(st, col, p, f.charCount, SQLITE_STATIC); break;
      case DBF_UINTLIST: {
        const CUIntArray& a = *(const CUIntArray*)p;
        std::vector<unsigned char> b;
        b.reserve((size_t)a.GetSize() * 4);
        for (UINT k : a)
          for (int i = 0; i < 4; ++i) b.push_back((unsigned char)(k >> (8 * i)));
        sqlite3_bind_blob(st, col, b.data(), (int)b.size(), SQLITE_TRANSIENT);
        break;
      }
      case DBF_REALLIST: {
        const CArray<double>& a = *(const CArray<double>*)p;
        std::vector<unsigned char> b;
        b.reserve((size_t)a.GetSize() * 8);
        for (double d : a) {
          std::uint64_t bits = 0;
          std::memcpy(&bits, &d, 8);
          for (int i = 0; i < 8; ++i) b.push_back((unsigned char)(bits >> (8 * i)));
        }
        sqlite3_bind_blob(st, col, b.data(), (int)b.size(), SQLITE_TRANSIENT);
        break;
      }
      case DBF_RECORD: break;
    }
    ++col;
  }
  x->ok = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
}

bool WriteTable(sqlite3* db, const DB_CStoreBase& store) {
  const auto& fields = DB_FlatFields(store.GetDesc());
  std::string code = Quote(store.GetCode());
  std::string create = "CREATE TABLE " + code + "(seq INTEGER PRIMARY KEY, key INTEGER NOT NULL";
  std::string insert = "INSERT INTO " + code + " VALUES(?,?";
  for (const DB_CFlatField& f : fields) {
    create += ", " + Quote(f.path) + " " + SqlType(f.type);
    insert += ",?";
  }
  if (sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  Stmt ins(db, insert + ")");
  if (!ins.Ok()) return false;
  SaveCtx ctx{ins.st, &fields, 0, true};
  store.Walk(&SaveRecord, &ctx);
  if (!ctx.ok) return false;
  Stmt meta(db, "INSERT INTO vur_tables VALUES(?,?,?)");
  if (!meta.Ok()) return false;
  sqlite3_bind_text(meta.st, 1, store.GetCode(), -1, SQLITE_STATIC);
  sqlite3_bind_int64(meta.st, 2, store.Count());
  sqlite3_bind_int64(meta.st, 3, store.NextKey());
  return sqlite3_step(meta.st) == SQLITE_DONE;
}

// Flushes a file or folder; false (errno the cause) when a file cannot be flushed.
bool SyncPath(const std::string& path, bool dir) {
  int fd = ::open(path.c_str(), dir ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || dir;  // some file systems refuse to sync a directory
  const int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

// The file a save writes: the target of a symbolic link (followed to its end), else the
// path itself. Empty when a link leads nowhere or its links loop (errno the cause).
std::string SaveTarget(const std::string& path) {
  struct stat lb;
  if (::lstat(path.c_str(), &lb) != 0 || !S_ISLNK(lb.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string r = real;
  std::free(real);
  return r;
}

// The files the database library keeps beside a database of a path: a rollback journal, a
// write-ahead log and its index. One left beside the target (another tool's, or one of
// the file replaced) would change the file saved when a tool opens it (a log applied, a
// journal rolled back), so a save leaves none: each is set aside under the temporary
// file's name before the file is replaced, put back when the replacing fails, and removed
// once it is done. Only what may be moved is (a file or a symbolic link; a folder of the
// name refuses the save before anything is written).
const char* const kSideSuffixes[] = {"-journal", "-wal", "-shm"};

class SideFiles {
 public:
  // The side files of the target (and of the path the user named, when a link led to it).
  SideFiles(const std::string& target, const std::string& named) {
    for (const std::string& base : {target, named}) {
      if (!m_bases.empty() && base == m_bases.front()) continue;
      m_bases.push_back(base);
    }
  }
  // Whether every side file there is may be set aside.
  bool Movable() const {
    for (const std::string& base : m_bases)
      for (const char* suffix : kSideSuffixes) {
        struct stat lb;
        if (::lstat((base + suffix).c_str(), &lb) == 0 && !S_ISREG(lb.st_mode) && !S_ISLNK(lb.st_mode)) return false;
      }
    return true;
  }
  // Moves those there are aside, to the temporary file's name with a number and their
  // suffixes; false (each put back) when one cannot be moved.
  bool SetAside(const std::string& aside) {
    int n = 0;
    for (const std::string& base : m_bases) {
      for (const char* suffix : kSideSuffixes) {
        const std::string from = base + suffix;
        struct stat lb;
        if (::lstat(from.c_str(), &lb) != 0) continue;
        const std::string to = aside + "-" + std::to_string(n++) + suffix;
        if (::rename(from.c_str(), to.c_str()) != 0) {
          PutBack();
          return false;
        }
        m_moved.emplace_back(from, to);
      }
    }
    return true;
  }
  void PutBack() {
    for (const auto& [from, to] : m_moved) (void)::rename(to.c_str(), from.c_str());
    m_moved.clear();
  }
  void Remove() {
    for (const auto& [from, to] : m_moved) (void)::unlink(to.c_str());
    m_moved.clear();
  }

 private:
  std::vector<std::string> m_bases;
  std::vector<std::pair<std::string, std::string>> m_moved;  // where each was, where it is
};

std::string DirOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the model into a file that exists (empty) at tmp: nullptr, or the failure's text
// key.
const char* WriteModel(const DB_CDataBase& src, const std::string& tmp) {
  Sql sql;
  const int rc = sqlite3_open_v2(tmp.c_str(), &sql.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return db_file::FailureOfSql(rc, true);
  char pragmas[256];
  std::snprintf(pragmas, sizeof pragmas,
                "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                "PRAGMA application_id=%d; PRAGMA user_version=%d;",
                DB_CModelFile::APPLICATION_ID, DB_CModelFile::FORMAT_VERSION);
  bool ok = sql.Exec(pragmas) && sql.Exec("BEGIN") &&
            sql.Exec("CREATE TABLE vur_tables(code TEXT PRIMARY KEY, count INTEGER, nextkey INTEGER);"
                     "CREATE TABLE vur_values(name TEXT PRIMARY KEY, value INTEGER)");
  if (ok) {
    char v[128];
    std::snprintf(v, sizeof v, "INSERT INTO vur_values VALUES('curPlan', %u)", src.GetCurPlanKey());
    ok = sql.Exec(v);
  }
  for (const DB_CStoreBase* s : src.GetStores()) {
    if (!ok) break;
    ok = WriteTable(sql.db, *s);
  }
  ok = ok && sql.Exec("COMMIT");
  const char* failure = ok ? nullptr : db_file::FailureOfSql(sqlite3_extended_errcode(sql.db), true);
  sql.Close();
  return failure;
}

}  // namespace

BOOL DB_CModelFile::Save(const DB_CDataBase& src, const char* pszPath, CString& strError) {
  strError = IDS_DB_MODEL_FILE_CANNOT_SAVE;
  if (!pszPath || !*pszPath) return FALSE;
  const std::string path = SaveTarget(pszPath);
  if (path.empty()) {
    strError = errno == ENOENT ? IDS_DB_MODEL_FILE_LINK_DANGLING : db_file::FailureOf(errno, true);
    return FALSE;
  }
  // Only a regular file the user may write is replaced; its permission bits stay.
  struct stat sb;
  const bool exists = ::stat(path.c_str(), &sb) == 0;
  if (!exists && errno != ENOENT) {
    strError = db_file::FailureOf(errno, true);
    return FALSE;
  }
  mode_t mode = 0;
  if (exists) {
    if (!S_ISREG(sb.st_mode)) {
      strError = IDS_DB_MODEL_FILE_NOT_A_FILE;
      return FALSE;
    }
    if ((sb.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) {
      strError = IDS_DB_MODEL_FILE_READ_ONLY;
      return FALSE;
    }
    mode = sb.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  SideFiles sides(path, pszPath);
  if (!sides.Movable()) {
    strError = IDS_DB_MODEL_FILE_SIDE_FILE;
    return FALSE;
  }
  const std::string dir = DirOf(path);
  std::string tmp = dir + "/.zel-saving-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    strError = db_file::FailureOf(errno, true);
    return FALSE;
  }
  const char* failure = nullptr;
  if (::fchmod(fd, mode) != 0) failure = db_file::FailureOf(errno, true);
  if (!failure && exists && (sb.st_uid != ::geteuid() || sb.st_gid != ::getegid()))
    (void)!::fchown(fd, sb.st_uid, sb.st_gid);  // keeps the owner where the user may
  ::close(fd);
  if (!failure) failure = WriteModel(src, tmp);
  if (!failure && !SyncPath(tmp, false)) failure = db_file::FailureOf(errno, true);
  if (!failure && !sides.SetAside(tmp)) failure = IDS_DB_MODEL_FILE_SIDE_FILE;
  if (!failure && ::rename(tmp.c_str(), path.c_str()) != 0) {
    failure = db_file::FailureOf(errno, true);
    sides.PutBack();
  }
  if (failure) {
    ::unlink(tmp.c_str());
    strError = failure;
    return FALSE;
  }
  sides.Remove();
  SyncPath(dir, true);
  strError.Empty();
  return TRUE;
}
