#include "db/DB_CModelFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CRecordRule.h"
#include "db/DB_CStore.h"
#include "db/DBText.h"
#include "db/DB_CModelFileSql.h"

namespace {

using db_file::Quote;
using db_file::Sql;
using db_file::Stmt;

// ---- Opening ----
// A value read from a file is the field's only as the field's kind: numbers as numbers (a
// whole number where the field is whole, within its storage; a real may be stored whole),
// texts as texts, lists and fixed characters as blobs (or nothing, for an empty list),
// fixed characters no longer than the field, key lists in whole keys and real lists in
// whole reals. Anything else (a load stored as text, a value missing) is damage: the
// reader never converts it. Reals must be finite.
// The values are the row's own (sqlite3_column_value): the file is read on one thread,
// its connection without a mutex, so its values are read in place, each written straight
// to its field's place in the record (the fields' offsets, taken off the first record).
class RowSource : public DB_CRecordSource {
 public:
  RowSource(sqlite3_stmt* st, const std::vector<const DB_CFlatField*>& cols, const DB_CStoreBase& store,
            const DB_CDataClass* table, DB_CModelDamage& damage)
      : m_st(st), m_cols(cols), m_store(store), m_table(table), m_damage(damage) {}
  bool failed = false;
  BOOL Next(UINT& key, void* rec) override {
    int rc = sqlite3_step(m_st);
    if (rc != SQLITE_ROW) {
      failed = rc != SQLITE_DONE;
      return FALSE;
    }
    sqlite3_int64 k = sqlite3_column_int64(m_st, 1);
    if (m_places.empty()) Place(rec);
    if (k < 1 || k > (sqlite3_int64)DB_MAX_KEY) {
      CString v;
      v.Format("%lld", (long long)k);
      return Fail(DB_BREACH_KEY, k, rec, 0, nullptr, v);
    }
    key = (UINT)k;
    char* base = static_cast<char*>(rec);
    const Column* const first = m_places.data();
    const Column* const end = first + m_places.size();  // read once: the writes below may alias
    sqlite3_stmt* const st = m_st;  // read once, as the columns are
    for (const Column* c = first; c != end; ++c) {
      sqlite3_value* v = sqlite3_column_value(st, c->index);
      const Read r = ReadValue(*c->field, v, base + c->offset);
      if (r != READ_OK)
        return Fail(r == READ_NOT_FINITE ? DB_BREACH_NOT_FINITE : DB_BREACH_VALUE_KIND, k, rec,
                    (size_t)(c - first) + 1, c->field, StoredText(v));
    }
    return TRUE;
  }
  void Refused(UINT key, const void* rec, DB_BREACH why) override {
    CString v;
    const DB_CFlatField* f = nullptr;
    if (why == DB_BREACH_NUMBER) {
      f = DB_FindField(m_store.GetDesc(), "number");
      v = f ? DB_FieldText(*f, rec, TRUE) : CString();
    } else {
      v.Format("%u", key);
    }
    Tell(why, key, rec, f, v);
  }

 private:
  enum Read { READ_OK, READ_BAD, READ_NOT_FINITE };
  struct Column {
    int index;
    size_t offset;
    const DB_CFlatField* field;
  };
  // The row breaks a sound rule: the rest of it is read as far as it reads (so that the
  // record can be named as the user knows it: its number, its name), and told. Out of the
  // way of the rows that read (ReadValue stays inline in Next).
  [[gnu::cold, gnu::noinline]] BOOL Fail(DB_BREACH why, sqlite3_int64 k, void* rec, size_t from, const DB_CFlatField* f, const CString& value) {
    char* base = static_cast<char*>(rec);
    for (size_t i = from; i < m_places.size(); ++i) {
      const Column& c = m_places[i];
      ReadValue(*c.field, sqlite3_column_value(m_st, c.index), base + c.offset);
    }
    failed = true;
    Tell(why, k, rec, f, value);
    return FALSE;
  }
  [[gnu::cold, gnu::noinline]] void Tell(DB_BREACH why, sqlite3_int64 k, const void* rec, const DB_CFlatField* f, const CString& value) {
    m_damage.breach = why;
    m_damage.classId = m_store.GetClassID();
    m_damage.code = m_store.GetCode();
    m_damage.bKey = k > 0 && k <= (sqlite3_int64)UINT_MAX;
    m_damage.key = m_damage.bKey ? (unsigned long long)k : 0;
    // The record as the user knows it (a point's number, a story's name, else its key); a
    // key out of range names nothing, so a record known only by it is named by none.
    const UINT key = DB_IsKey((unsigned long long)k) ? (UINT)k : 0;
    m_damage.record = m_table ? m_table->GetUserTextOf(key, rec) : CString();
    if (key == 0 && m_damage.record == "0") m_damage.record.Empty();
    if (f) m_damage.field = f->path;
    m_damage.value = value;
  }
  // A value as the file stores it, for the message: a number, a quoted text (its start),
  // a blob in hexadecimal (its start), or none.
  [[gnu::cold, gnu::noinline]] static CString StoredText(sqlite3_value* v) {
    CString t;
    switch (sqlite3_value_type(v)) {
      case SQLITE_INTEGER: t.Format("%lld", (long long)sqlite3_value_int64(v)); break;
      case SQLITE_FLOAT: t.Format("%.17g", sqlite3_value_double(v)); break;
      case SQLITE_TEXT: {
        const unsigned char* p = sqlite3_value_text(v);
        std::string text(p ? (const char*)p : "", (size_t)sqlite3_value_bytes(v));
        const bool cut = text.size() > kShownBytes;
        if (cut) text.resize(kShownBytes);
        t = DB_QuoteWord(CString(text));
        if (t.IsEmpty() || t[0] != '"') t = "\"" + t + "\"";
        if (cut) t += "...";
        break;
      }
      case SQLITE_BLOB: {
        const unsigned char* b = (const unsigned char*)sqlite3_value_blob(v);
        const int n = sqlite3_value_bytes(v);
        t = "x'";
        for (int i = 0; i < n && i < (int)kShownBytes / 2; ++i) t.AppendFormat("%02X", b[i]);
        t += n > (int)kShownBytes / 2 ? "'..." : "'";
        break;
      }
      default: t = DB_LoadText(IDS_DB_MODEL_FILE_NO_VALUE); break;
    }
    return t;
  }
  static constexpr size_t kShownBytes = 32;

  void Place(const void* rec) {
    for (size_t i = 0; i < m_cols.size(); ++i)
      if (const DB_CFlatField* f = m_cols[i])
        m_places.push_back({(int)i, (size_t)((const char*)f->Addr(rec) - (const char*)rec), f});
  }
  [[gnu::always_inline]] static Read ReadValue(const DB_CFlatField& f, sqlite3_value* v, void* p) {
    const int storage = sqlite3_value_type(v);
    switch (f.type) {
      case DBF_INT:
      case DBF_UINT: {
        if (storage != SQLITE_INTEGER) return READ_BAD;
        const sqlite3_int64 i = sqlite3_value_int64(v);
        if (f.type == DBF_INT) {
          if (i < INT_MIN || i > INT_MAX) return READ_BAD;
          *(int*)p = (int)i;
        } else {
          if (i < 0 || i > (sqlite3_int64)UINT_MAX) return READ_BAD;
          *(unsigned*)p = (unsigned)i;
        }
        return READ_OK;
      }
      case DBF_DOUBLE: {
        if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return READ_BAD;
        const double d = sqlite3_value_double(v);
        if (!std::isfinite(d)) return READ_NOT_FINITE;  // a model holds finite reals only
        *(double*)p = d;
        return READ_OK;
      }
      case DBF_STRING: {
        if (storage != SQLITE_TEXT) return READ_BAD;
        const unsigned char* t = sqlite3_value_text(v);
        const int n = sqlite3_value_bytes(v);
        CString& s = *(CString*)p;
        if (t && n > 0) s = CString((const char*)t, n);
        else s.Empty();  // most names are not given: no text built aside
        return READ_OK;
      }
      case DBF_CHARS: {
        if (storage != SQLITE_NULL && storage != SQLITE_BLOB) return READ_BAD;
        const void* b = storage == SQLITE_BLOB ? sqlite3_value_blob(v) : nullptr;
        const int n = b ? sqlite3_value_bytes(v) : 0;
        if (n > f.charCount) return READ_BAD;
        std::memset(p, 0, (size_t)f.charCount);
        if (b) std::memcpy(p, b, (size_t)n);
        return READ_OK;
      }
      case DBF_UINTLIST: {  // 32-bit keys, least significant byte first
        if (storage != SQLITE_NULL && storage != SQLITE_BLOB) return READ_BAD;
        const unsigned char* b = storage == SQLITE_BLOB ? (const unsigned char*)sqlite3_value_blob(v) : nullptr;
        const int n = b ? sqlite3_value_bytes(v) : 0;
        if (n % 4) return READ_BAD;
        CUIntArray& a = *(CUIntArray*)p;
        a.SetSize(n / 4);
        UINT* out = a.GetData();
        if constexpr (std::endian::native == std::endian::little) {
          if (n) std::memcpy(out, b, (size_t)n);  // the stored order is the machine's
        } else {
          for (int i = 0; i < n; i += 4)
            *out++ = (UINT)b[i] | (UINT)b[i + 1] << 8 | (UINT)b[i + 2] << 16 | (UINT)b[i + 3] << 24;
        }
        return READ_OK;
      }
      case DBF_REALLIST: {  // 64-bit IEEE doubles, least significant byte first
        if (storage != SQLITE_NULL && storage != SQLITE_BLOB) return READ_BAD;
        const unsigned char* b = storage == SQLITE_BLOB ? (const unsigned char*)sqlite3_value_blob(v) : nullptr;
        const int n = b ? sqlite3_value_bytes(v) : 0;
        if (n % 8) return READ_BAD;
        CArray<double>& a = *(CArray<double>*)p;
        a.SetSize(n / 8);
        double* out = a.GetData();
        if constexpr (std::endian::native == std::endian::little) {
          if (n) std::memcpy(out, b, (size_t)n);  // the stored order is the machine's
        } else {
          for (int i = 0; i < n; i += 8) {
            std::uint64_t bits = 0;
            for (int j = 0; j < 8; ++j) bits |= (std::uint64_t)b[i + j] << (8 * j);
            std::memcpy(out++, &bits, 8);
          }
        }
        return READ_OK;
      }
      case DBF_RECORD: return READ_OK;
    }
    return READ_BAD;
  }

  sqlite3_stmt* m_st;
  const std::vector<const DB_CFlatField*>& m_cols;
  const DB_CStoreBase& m_store;
  const DB_CDataClass* m_table;
  DB_CModelDamage& m_damage;
  std::vector<Column> m_places;  // the columns read, with their fields' offsets
};

enum Failure { OK, NOT_MODEL, CORRUPT, NEWER };

// What a file of each format version holds for certain. Version 1 promised the tables
// every model holds (towers, stories, standard floors, model control) and their columns:
// its writers added the other tables and columns one by one without a new version, so a
// file of version 1 may lack any of them. From version 2 on a file holds every table and
// every column, but for those a later version added: a table listed in kAddedTables, a
// field declared Since (DBField.h).
const UINT kFirstTables[] = {DB_CLASS_MDUL, DB_CLASS_STOR, DB_CLASS_PLAN, DB_CLASS_MCTL};
constexpr int kAllTablesSince = 2;
struct AddedTable {
  UINT classId;
  int version;
};
const std::vector<AddedTable> kAddedTables = {};  // none since version 2

int TableSince(const DB_CStoreBase& store) { return DB_CModelFile::TableSince(store.GetClassID()); }

// A table or one of its columns missing, a table the list of tables leaves out, or a
// table that holds another number of records than the file says.
void TableDamaged(DB_CModelDamage& d, const DB_CStoreBase& store, const char* column = nullptr, bool count = false,
                  bool unlisted = false) {
  d = DB_CModelDamage();
  d.classId = store.GetClassID();
  d.code = store.GetCode();
  d.bColumn = column != nullptr;
  if (column) d.field = column;
  d.bCount = count;
  d.bUnlisted = unlisted;
}

// Columns renamed since files were written with them: a file of either name reads alike.
struct FormerColumn {
  const char* code;
  const char* former;
  const char* path;
};
const FormerColumn kFormerColumns[] = {
    {"MBTP", "slot1", "value[0]"},    {"MBTP", "slot2", "value[1]"},    {"MBTP", "slot3", "value[2]"},
    {"MBTP", "slot4", "value[3]"},    {"MBTP", "slot5", "value[4]"},    {"MBTP", "slot6", "value[5]"},
    {"MBTP", "auto1", "autoFlag[0]"}, {"MBTP", "auto2", "autoFlag[1]"}, {"MBTP", "auto3", "autoFlag[2]"},
    {"MBTP", "auto4", "autoFlag[3]"}, {"MBTP", "auto5", "autoFlag[4]"}, {"MBTP", "auto6", "autoFlag[5]"},
    {"STIK", "extraThick", "extra"},  {"STIK", "userThick", "flag"},  {"PTLD", "owner", "pont"},
};

const DB_CFlatField* FindColumn(const DB_CStoreBase& store, const char* name) {
  if (const DB_CFlatField* f = DB_FindField(store.GetDesc(), name)) return f;
  for (const FormerColumn& c : kFormerColumns)
    if (name && std::strcmp(c.code, store.GetCode()) == 0 && std::strcmp(c.former, name) == 0)
      return DB_FindField(store.GetDesc(), c.path);
  return nullptr;
}

// The fields a file lacks and its records took as their defaults, as the open tells them.
// Each record holds the defaults: the first one's values are told.
DB_COpenNote FilledNote(const DB_CStoreBase& store, const std::vector<const DB_CFlatField*>& absent) {
  DB_COpenNote n;
  n.classId = store.GetClassID();
  n.code = store.GetCode();
  n.records = (int)store.Count();
  const void* first = nullptr;
  store.Walk([](void* ctx, UINT, const void* rec) {
    if (!*static_cast<const void**>(ctx)) *static_cast<const void**>(ctx) = rec;
  }, &first);
  for (const DB_CFlatField* f : absent) {
    DB_COpenNote::Filled d;
    d.field = f->path;
    d.value = DB_FieldText(*f, first);
    d.bReal = f->type == DBF_DOUBLE;
    d.real = d.bReal ? *(const double*)f->Addr(first) : 0.0;
    d.unitKind = f->unitKind;
    n.filled.push_back(std::move(d));
  }
  return n;
}

// The rows a table holds, as the file's own pages count them (0 when they do not count).
sqlite3_int64 RowsHeld(sqlite3* db, const DB_CStoreBase& store) {
  Stmt st(db, "SELECT count(*) FROM " + Quote(store.GetCode()));
  if (!st.Ok() || sqlite3_step(st.st) != SQLITE_ROW) return 0;
  return std::max<sqlite3_int64>(0, sqlite3_column_int64(st.st, 0));
}

// A record refused for a value a column the file lacks gave it (the default of a number, a
// story, a member's points or type): the file is refused for the column missing, as a file
// of the current format is.
void BlameMissingColumn(DB_CModelDamage& d, const DB_CStoreBase& store, const std::vector<const DB_CFlatField*>& absent) {
  if (!d.IsSet() || d.classId != store.GetClassID() || d.field.empty()) return;
  const std::string field = d.field.substr(0, d.field.find('['));
  for (const DB_CFlatField* f : absent)
    if (f->path == field) return TableDamaged(d, store, f->path.c_str());
}

Failure ReadTable(sqlite3* db, DB_CDataBase& target, DB_CStoreBase& store, sqlite3_int64 count, sqlite3_int64 nextKey,
                  int version, std::vector<UINT>& nameClashes, std::vector<const DB_CFlatField*>& absent,
                  DB_COpenReport& report) {
  DB_CModelDamage& damage = report.damage;
  Stmt st(db, "SELECT * FROM " + Quote(store.GetCode()) + " ORDER BY seq");
  if (!st.Ok()) {
    TableDamaged(damage, store);
    return CORRUPT;
  }
  int n = sqlite3_column_count(st.st);
  if (n < 2 || std::strcmp(sqlite3_column_name(st.st, 1), "key") != 0) {
    TableDamaged(damage, store, "key");
    return CORRUPT;
  }
  // A file holds the columns in field order: each is looked for where the last one
  // found leaves off, then among all.
  const std::vector<DB_CFlatField>& flat = DB_FlatFields(store.GetDesc());
  std::vector<const DB_CFlatField*> cols((size_t)n, nullptr);
  std::vector<char> found(flat.size(), 0);
  size_t next = 0;
  for (int i = 2; i < n; ++i) {
    const char* name = sqlite3_column_name(st.st, i);
    const DB_CFlatField* f = name && next < flat.size() && flat[next].path == name ? &flat[next] : FindColumn(store, name);
    if (!f) continue;
    cols[(size_t)i] = f;
    next = (size_t)(f - flat.data()) + 1;
    found[next - 1] = 1;
  }
  // A column the file's version promises is damage when missing; one it does not (a
  // field a later version added) is filled with the record's default, and told.
  const int tableSince = TableSince(store);
  absent.clear();
  for (const DB_CFlatField& f : flat) {
    if (found[(size_t)(&f - flat.data())]) continue;
    if (std::max(tableSince, f.since) > version) {
      absent.push_back(&f);
      continue;
    }
    TableDamaged(damage, store, f.path.c_str());
    return CORRUPT;
  }
  if (count < 0 || count > INT_MAX) {
    TableDamaged(damage, store, nullptr, true);
    return CORRUPT;
  }
  // Room for the rows the table holds, never for more than the file claims: the claim is
  // only a number, checked once the rows are read.
  RowSource src(st.st, cols, store, target.GetClass(store.GetClassID()), damage);
  if (!store.Load(src, (size_t)std::min(count, RowsHeld(db, store)), &nameClashes) || src.failed) {
    store.Clear();
    BlameMissingColumn(damage, store, absent);
    return CORRUPT;
  }
  if (store.Count() != count) {
    TableDamaged(damage, store, nullptr, true);
    return CORRUPT;
  }
  if (nextKey > (sqlite3_int64)store.NextKey() && nextKey <= (sqlite3_int64)DB_MAX_KEY + 1)
    store.SetNextKey((UINT)nextKey);
  if (!absent.empty() && store.Count() > 0) report.Add(FilledNote(store, absent));
  return OK;
}

Failure ReadModel(sqlite3* db, DB_CDataBase& target, DB_COpenReport& report) {
  {
    Stmt st(db, "PRAGMA application_id");
    if (!st.Ok()) return st.Rc() == SQLITE_NOTADB ? NOT_MODEL : CORRUPT;
    int rc = sqlite3_step(st.st);
    if (rc != SQLITE_ROW) return rc == SQLITE_NOTADB ? NOT_MODEL : CORRUPT;
    if (sqlite3_column_int(st.st, 0) != DB_CModelFile::APPLICATION_ID) return NOT_MODEL;
  }
  int version = 0;
  {
    Stmt st(db, "PRAGMA user_version");
    if (!st.Ok() || sqlite3_step(st.st) != SQLITE_ROW) return CORRUPT;
    version = sqlite3_column_int(st.st, 0);
    if (version > DB_CModelFile::FORMAT_VERSION) return NEWER;
    if (version < 1) return CORRUPT;
  }
  // The tables the file holds, and those its list of tables names (with their counts and
  // next keys): a writer writes both.
  std::set<std::string> held;
  {
    Stmt st(db, "SELECT name FROM sqlite_master WHERE type='table'");
    if (!st.Ok()) return CORRUPT;
    int rc;
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW)
      if (const unsigned char* c = sqlite3_column_text(st.st, 0)) held.insert((const char*)c);
    if (rc != SQLITE_DONE) return CORRUPT;
  }
  std::map<std::string, std::pair<sqlite3_int64, sqlite3_int64>> tables;
  {
    Stmt st(db, "SELECT code, count, nextkey FROM vur_tables");
    if (!st.Ok()) return CORRUPT;
    int rc;
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
      const unsigned char* c = sqlite3_column_text(st.st, 0);
      if (!c) return CORRUPT;
      tables[(const char*)c] = {sqlite3_column_int64(st.st, 1), sqlite3_column_int64(st.st, 2)};
    }
    if (rc != SQLITE_DONE) return CORRUPT;
  }
  // The records whose names repeat an earlier record's, by table, for the review.
  std::map<UINT, std::vector<UINT>> clashes;
  std::map<UINT, std::vector<const DB_CFlatField*>> lacking;  // the columns each table's file lacks
  for (DB_CStoreBase* s : target.GetStores()) {
    s->Clear();
    auto it = tables.find(s->GetCode());
    if (it == tables.end()) {
      // A table a writer of the file's version may not have known reads empty.
      if (!held.count(s->GetCode()) && TableSince(*s) > version) continue;
      TableDamaged(report.damage, *s, nullptr, false, held.count(s->GetCode()) > 0);
      return CORRUPT;
    }
    std::vector<UINT> repeated;
    std::vector<const DB_CFlatField*> absent;
    Failure f = ReadTable(db, target, *s, it->second.first, it->second.second, version, repeated, absent, report);
    if (f != OK) return f;
    if (!repeated.empty()) clashes[s->GetClassID()] = std::move(repeated);
    if (!absent.empty()) lacking[s->GetClassID()] = std::move(absent);
  }
  // Every record keeps the sound rules; what breaks a rule of input is mended or kept,
  // and told.
  for (DB_CStoreBase* s : target.GetStores()) {
    DB_CDataClass* table = target.GetClass(s->GetClassID());
    auto it = clashes.find(s->GetClassID());
    static const std::vector<UINT> kNone;
    if (table && !table->ReviewLoaded(it == clashes.end() ? kNone : it->second, report)) {
      const auto absent = lacking.find(s->GetClassID());
      if (absent != lacking.end()) BlameMissingColumn(report.damage, *s, absent->second);
      return CORRUPT;
    }
  }
  // What breaks a rule across fields or records, or the kinds a reference takes, is kept
  // and told.
  DB_ReviewRecordRules(target, report);
  // The records as the user knows them once every name is mended.
  for (DB_COpenNote& n : report.notes)
    if (n.key) n.record = target.GetRecordId(n.classId, n.key).text;
  {
    Stmt st(db, "SELECT value FROM vur_values WHERE name='curPlan'");
    if (!st.Ok()) return CORRUPT;
    int rc = sqlite3_step(st.st);
    if (rc == SQLITE_ROW) target.SetCurPlanKey((UINT)sqlite3_column_int64(st.st, 0));
    else if (rc != SQLITE_DONE) return CORRUPT;
  }
  return OK;
}

// ---- The file as a whole ----
// What the first 100 bytes of an SQLite database say of the file: its page size, the pages
// it counts (0 where the count is not kept: the header holds it only while its change
// counter and the counter the count is valid for agree), and whether it is kept with a
// write-ahead log.
struct FileHeader {
  long long pageSize = 0;
  long long pages = 0;
  bool writeAhead = false;
};

bool ReadHeader(const unsigned char* h, FileHeader& out) {
  const long long size = (long long)h[16] << 8 | h[17];
  out.pageSize = size == 1 ? 65536 : size;
  if (out.pageSize < 512 || out.pageSize > 65536 || (out.pageSize & (out.pageSize - 1)) != 0) return false;
  auto word = [h](int at) {
    return (unsigned long)h[at] << 24 | (unsigned long)h[at + 1] << 16 | (unsigned long)h[at + 2] << 8 | h[at + 3];
  };
  const unsigned long count = word(28);
  out.pages = count != 0 && word(24) == word(92) ? (long long)count : 0;
  out.writeAhead = h[18] == 2 || h[19] == 2;
  return true;
}

// The length of the file against its pages: a copy cut short, or run on, reads as pages of
// zeros or is read only in part, so it is damage before any page is read. A file kept
// with its own write-ahead log holds some of its pages in the log: only whole pages then.
bool LengthDamaged(const FileHeader& h, long long length, bool logApplies, DB_CModelDamage& d) {
  d = DB_CModelDamage();
  d.length = length;
  d.pageSize = h.pageSize;
  if (length % h.pageSize != 0) d.whole = DB_CModelDamage::WHOLE_LENGTH;
  else if (!logApplies && h.pages != 0 && h.pages * h.pageSize != length) d.whole = DB_CModelDamage::WHOLE_LENGTH;
  if (d.whole == DB_CModelDamage::WHOLE_NONE) return false;
  d.pages = h.pages * h.pageSize;
  return true;
}

// Whether a write-ahead log lies beside the database at path, holding something: the log
// of a file kept in that mode, which the database library applies as its own.
bool LogHeld(const char* pszPath) {
  char* real = ::realpath(pszPath, nullptr);
  const std::string base = real ? real : pszPath;
  std::free(real);
  struct stat lb;
  return ::stat((base + "-wal").c_str(), &lb) == 0 && S_ISREG(lb.st_mode) && lb.st_size > 0;
}

// The file as a URI the database library opens (every byte but the plain ones escaped);
// immutable: the file alone, no side file beside it consulted (no journal rolled back, no
// log applied) and none made.
std::string FileUri(const char* pszPath, bool immutable) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = pszPath[0] == '/' ? "file://" : "file:";
  for (const unsigned char* p = (const unsigned char*)pszPath; *p; ++p) {
    if (std::isalnum(*p) || std::strchr("/-._~", *p)) {
      uri += (char)*p;
    } else {
      uri += '%';
      uri += kHex[*p >> 4];
      uri += kHex[*p & 15];
    }
  }
  return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// Whether an SQLite result is the system's failure to read the file (input/output, memory,
// a lock, a permission) rather than what the file holds.
bool SystemFailure(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
  }
}

}  // namespace

int DB_CModelFile::TableSince(UINT classId) {
  for (UINT id : kFirstTables)
    if (classId == id) return 1;
  for (const AddedTable& t : kAddedTables)
    if (classId == t.classId) return t.version;
  return kAllTablesSince;
}

BOOL DB_CModelFile::Open(DB_CDataBase& db, const char* pszPath, CString& strError, DB_COpenReport* pReport) {
  DB_COpenReport own;
  DB_COpenReport& report = pReport ? *pReport : own;
  report.Clear();
  strError.Empty();
  if (!pszPath || !*pszPath) {
    strError = IDS_DB_MODEL_FILE_NOT_FOUND;
    return FALSE;
  }
  struct stat sb;
  if (::stat(pszPath, &sb) != 0) {
    strError = db_file::FailureOf(errno, false);
    return FALSE;
  }
  if (!S_ISREG(sb.st_mode)) {
    strError = IDS_DB_MODEL_FILE_NOT_A_FILE;
    return FALSE;
  }
  // A file nobody may read stays unread, whoever runs.
  if ((sb.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0) {
    strError = IDS_DB_MODEL_FILE_CANNOT_READ;
    return FALSE;
  }
  // A file that does not start as an SQLite database is not a model at all.
  unsigned char head[100] = {0};
  FILE* f = std::fopen(pszPath, "rb");
  if (!f) {
    strError = db_file::FailureOf(errno, false);
    return FALSE;
  }
  const size_t got = std::fread(head, 1, sizeof head, f);
  const int readError = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (readError) {
    strError = db_file::FailureOf(readError, false);
    return FALSE;
  }
  if (got < 16 || std::memcmp(head, "SQLite format 3", 16) != 0) {
    strError = IDS_DB_MODEL_FILE_NOT_MODEL;
    return FALSE;
  }
  FileHeader header;
  if (sb.st_size < 512 || got < sizeof head || !ReadHeader(head, header)) {  // shorter than the smallest page
    strError = IDS_DB_MODEL_FILE_CORRUPT;
    return FALSE;
  }
  // The file is read as it stands: a journal or a log beside it is not its own (this
  // program writes neither, and a tool that left one may have left it beside another
  // file of the name), but for the log of a file kept with one.
  const bool logApplies = header.writeAhead && LogHeld(pszPath);
  if (LengthDamaged(header, (long long)sb.st_size, logApplies, report.damage)) {
    strError = IDS_DB_MODEL_FILE_CORRUPT;
    return FALSE;
  }
  Failure result = CORRUPT;
  const char* failure = nullptr;  // the system's failure to read the file, if that was it
  {
    Sql sql;
    const int rc = sqlite3_open_v2(FileUri(pszPath, !logApplies).c_str(), &sql.db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) result = ReadModel(sql.db, db, report);
    else failure = db_file::FailureOfSql(rc, false);
    const int sqlRc = sql.db ? sqlite3_extended_errcode(sql.db) : SQLITE_OK;
    if (result == CORRUPT && !report.damage.IsSet() && sql.db) {
      if (SystemFailure(sqlRc)) {
        failure = db_file::FailureOfSql(sqlRc, false);
      } else if ((sqlRc & 0xFF) == SQLITE_CORRUPT) {  // a page the library finds damaged
        report.damage.whole = DB_CModelDamage::WHOLE_PAGES;
        report.damage.said = sqlite3_errmsg(sql.db);
      }
    }
    sql.Close();
  }
  if (result != OK) {
    for (DB_CStoreBase* s : db.GetStores()) s->Clear();
    strError = failure             ? failure
               : result == NOT_MODEL ? IDS_DB_MODEL_FILE_NOT_MODEL
               : result == NEWER     ? IDS_DB_MODEL_FILE_NEWER
                                     : IDS_DB_MODEL_FILE_CORRUPT;
    report.notes.clear();
    report.more = 0;
    if (result != CORRUPT) report.damage = DB_CModelDamage();
    return FALSE;
  }
  report.damage = DB_CModelDamage();
  db.ClearUndo();
  return TRUE;
}
