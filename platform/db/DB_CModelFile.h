// Model files (*.zel): SQLite databases with one table per record type.
//
// Layout (format version 2): the SQLite header's application id is 0x5655524D ("VURM")
// and its user version the format version. Table vur_tables (code, count, nextkey) lists
// the record tables; vur_values (name, value) holds model values such as the current
// standard floor. Each record table is named by its four-letter code, with the columns
// seq (INTEGER PRIMARY KEY, the 1-based sequence), key, then one column per flat field
// named by its path ("loadMass.dlCase", "stiffFactors[0]"): INTEGER, REAL, TEXT, or BLOB
// for fixed character fields, or for key lists (32-bit keys, least significant byte
// first). Reals are in internal units.
//
// Saving replaces only a regular file the user may write (a read-only file, a directory,
// a device or a pipe is refused, untouched); through a symbolic link it writes the link's
// target. The model goes into a temporary file beside the target in one SQLite
// transaction, which takes the target's permission bits (and owner, where allowed), is
// flushed, renamed over the target, and the folder flushed: a crash leaves the old file
// whole. A save leaves no journal or log of the database library beside the file it wrote
// (PATH-journal, PATH-wal, PATH-shm: another tool's, or the replaced file's), for a tool
// that opens the file would apply it: each is set aside before the rename, put back when
// the rename fails, and removed after; one that cannot be moved (a folder of the name)
// refuses the save before anything is written.
//
// Opening reads into a database that the caller swaps in on success, and fails with a
// text key, leaving the caller's model as it was, for a path that does not exist, one
// that names no regular file, one whose symbolic links loop, one too long, a file that
// cannot be read (permission denied, or the system's failure to read it), and a foreign,
// newer, truncated or damaged file. The file is read as it stands, by the database library
// with no side file consulted: a journal beside it is never rolled back, nor a log applied,
// for this program writes neither and one left beside a file of the name may be any
// file's; only a file kept with a write-ahead log (another tool's, which this program
// never writes) is read with the log beside it. Damaged is, before any record is read, a
// file whose length is not the pages its header counts (a copy cut short or run on; a
// file kept with its log: no whole number of pages), and a file with a page the library
// finds damaged as it reads it (the read walks every page of every table the model holds,
// and the library checks each page it reads). The library's check of the whole file (its
// free pages, pages used twice) is not run: it adds about 180 ms to the open of a model of
// 10^6 members (a quarter of its time) and finds nothing that changes what the read reads.
// Damaged is also a file of this format that cannot be read soundly: one that lacks a table or a column its version promises, or holds a table its
// list of tables leaves out, holds a value stored as another kind than its field's (a real
// or a whole number as text, a missing number or text, a whole number beyond its field's
// storage, fixed characters longer than the field, a list of broken length: nothing is
// converted), a real that is not finite, a key out of range or held twice, a number 0 or
// held twice, or a record that breaks another sound rule of the tables (DB_RULE_SOUND,
// DBField.h: a key that names nothing, a count out of its array, each table's own rules).
// The report's damage says which table, which record (as the user knows it: a point's or
// member's number, a story's name) and what is wrong (DB_COpenReport.h).
//
// What a version promises: version 1, the tables every model holds (towers, stories,
// standard floors, model control) and their columns, as its writers added the others one
// by one; version 2, every table and every column. A table or column added later comes
// with a new FORMAT_VERSION and is declared so (a field with Since, DBField.h; a table in
// the reader's list of added tables). A file of an earlier version lacks what its version
// did not promise: a table reads empty, and a column fills the records with the field's
// default, which the report's notes tell (the fields and how many records took them).
//
// A file written before a rule of input (DB_RULE_INPUT) opens: names are mended (blanks at
// the ends trimmed, control characters made blanks, a missing name given as the table's
// editor gives one, a name repeated where the table keeps names unique suffixed:
// DB_CNameProposal.h), and a number outside a range of input or a name longer than its
// limit is kept as stored; the report's notes tell each. A model saved after such an open
// opens without those notes of its names; a value kept is told at every open until the
// user mends it (the tables refuse to write it back).
//
// Unknown tables and columns are ignored.
#pragma once
#include "afx/CString.h"

class DB_CDataBase;
class DB_COpenReport;

// Text keys of the failures.
#define IDS_DB_MODEL_FILE_NOT_FOUND "IDS_DB_MODEL_FILE_NOT_FOUND"
#define IDS_DB_MODEL_FILE_NOT_MODEL "IDS_DB_MODEL_FILE_NOT_MODEL"
#define IDS_DB_MODEL_FILE_NEWER "IDS_DB_MODEL_FILE_NEWER"
#define IDS_DB_MODEL_FILE_CORRUPT "IDS_DB_MODEL_FILE_CORRUPT"
#define IDS_DB_MODEL_FILE_CANNOT_SAVE "IDS_DB_MODEL_FILE_CANNOT_SAVE"
#define IDS_DB_MODEL_FILE_NOT_A_FILE "IDS_DB_MODEL_FILE_NOT_A_FILE"
#define IDS_DB_MODEL_FILE_CANNOT_READ "IDS_DB_MODEL_FILE_CANNOT_READ"
#define IDS_DB_MODEL_FILE_READ_ONLY "IDS_DB_MODEL_FILE_READ_ONLY"
#define IDS_DB_MODEL_FILE_LINK_LOOP "IDS_DB_MODEL_FILE_LINK_LOOP"
#define IDS_DB_MODEL_FILE_PATH_TOO_LONG "IDS_DB_MODEL_FILE_PATH_TOO_LONG"
#define IDS_DB_MODEL_FILE_READ_FAILED "IDS_DB_MODEL_FILE_READ_FAILED"
#define IDS_DB_MODEL_FILE_WRITE_DENIED "IDS_DB_MODEL_FILE_WRITE_DENIED"
#define IDS_DB_MODEL_FILE_DISK_FULL "IDS_DB_MODEL_FILE_DISK_FULL"
#define IDS_DB_MODEL_FILE_NO_FOLDER "IDS_DB_MODEL_FILE_NO_FOLDER"
#define IDS_DB_MODEL_FILE_LINK_DANGLING "IDS_DB_MODEL_FILE_LINK_DANGLING"
// A journal or log beside the target that the save cannot set aside.
#define IDS_DB_MODEL_FILE_SIDE_FILE "IDS_DB_MODEL_FILE_SIDE_FILE"
// The damaged file's message with its place (%s), where no more is known.
#define IDS_DB_MODEL_FILE_DAMAGED_AT_s "IDS_DB_MODEL_FILE_DAMAGED_AT_s"
// A value a damaged file does not hold (a NULL), as its message shows it.
#define IDS_DB_MODEL_FILE_NO_VALUE "IDS_DB_MODEL_FILE_NO_VALUE"

class DB_CModelFile {
 public:
  static constexpr int FORMAT_VERSION = 2;
  static constexpr int APPLICATION_ID = 0x5655524D;

  static BOOL Save(const DB_CDataBase& db, const char* pszPath, CString& strError);
  // The format version from which a file holds the table of that class (1 or later).
  static int TableSince(UINT classId);
  // Reads into db, a database fresh from its constructor. pReport (optional) receives the
  // damage of a damaged file, or the changes of a file that opened.
  static BOOL Open(DB_CDataBase& db, const char* pszPath, CString& strError, DB_COpenReport* pReport = nullptr);
};
