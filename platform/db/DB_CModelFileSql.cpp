/*
 * Maps a failure met while a model file is read or saved to a text key. FailureOf takes an errno
 * value and FailureOfSql an SQLite result code. Each picks the save's key or the read's key by
 * saving, and any cause not listed gets the general key of that direction.
 */
#include "db/DB_CModelFileSql.h"

#include <cerrno>
#include "db/DB_CModelFile.h"

namespace db_file {

const char* FailureOf(int err, bool saving) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return saving ? IDS_DB_MODEL_FILE_NO_FOLDER : IDS_DB_MODEL_FILE_NOT_FOUND;
    case ELOOP: return IDS_DB_MODEL_FILE_LINK_LOOP;
    case ENAMETOOLONG: return IDS_DB_MODEL_FILE_PATH_TOO_LONG;
    case EISDIR: return IDS_DB_MODEL_FILE_NOT_A_FILE;
    case EACCES:
    case EPERM:
    case EROFS: return saving ? IDS_DB_MODEL_FILE_WRITE_DENIED : IDS_DB_MODEL_FILE_CANNOT_READ;
    case ENOSPC:
    case EDQUOT: return saving ? IDS_DB_MODEL_FILE_DISK_FULL : IDS_DB_MODEL_FILE_READ_FAILED;
    default: return saving ? IDS_DB_MODEL_FILE_CANNOT_SAVE : IDS_DB_MODEL_FILE_READ_FAILED;
  }
}

const char* FailureOfSql(int rc, bool saving) {
  // Masking with 0xFF keeps the primary code of an extended result code, so SQLITE_CANTOPEN_ISDIR
  // (14 | 2<<8 = 526) lands on the SQLITE_CANTOPEN case.
  switch (rc & 0xFF) {
    case SQLITE_FULL: return saving ? IDS_DB_MODEL_FILE_DISK_FULL : IDS_DB_MODEL_FILE_READ_FAILED;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH: return saving ? IDS_DB_MODEL_FILE_WRITE_DENIED : IDS_DB_MODEL_FILE_CANNOT_READ;
    case SQLITE_NOTADB: return saving ? IDS_DB_MODEL_FILE_CANNOT_SAVE : IDS_DB_MODEL_FILE_NOT_MODEL;
    case SQLITE_CORRUPT: return saving ? IDS_DB_MODEL_FILE_CANNOT_SAVE : IDS_DB_MODEL_FILE_CORRUPT;
    default: return saving ? IDS_DB_MODEL_FILE_CANNOT_SAVE : IDS_DB_MODEL_FILE_READ_FAILED;
  }
}

}  // namespace db_file
