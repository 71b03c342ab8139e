#include "db/DB_CModelFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"
#include "db/DBText.h"

namespace {

std::string Quote(const std::string& id) {
  std::string r = "\"";
  for (char c : id) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

const char* SqlType(DB_FIELD_TYPE t) {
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
  bool Ok() const { return m_rc == SQLITE_OK && st; }
  int Rc() const { return m_rc; }
  sqlite3_stmt* st = nullptr;

 private:
  int m_rc;
};

// ---- Saving ----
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

bool SyncPath(const std::string& path, bool dir) {
  int fd = ::open(path.c_str(), dir ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || dir;  // some file systems refuse to sync a directory
  ::close(fd);
  return ok;
}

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
    if (why == DB_BREACH_NUMBER) {
      const DB_CFlatField* f = DB_FindField(m_store.GetDesc(), "number");
      v = f ? DB_FieldText(*f, rec, TRUE) : CString();
    } else {
      v.Format("%u", key);
    }
    Tell(why, key, rec, nullptr, v);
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
    const UINT key = DB_IsKey((unsigned long long)k) ? (UINT)k : 0;
    m_damage.record = m_table ? m_table->GetUserTextOf(key, rec) : CString();
    CString keyText;
    keyText.Format("%u", key);
    if (m_damage.record == keyText) m_damage.record.Empty();  // a key no record has is no name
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

// The tables every model holds: a file without one of them, or without one of their
// columns, is damaged.
const UINT kRequiredTables[] = {DB_CLASS_MDUL, DB_CLASS_STOR, DB_CLASS_PLAN, DB_CLASS_MCTL};
bool IsRequired(const DB_CStoreBase& store) {
  for (UINT id : kRequiredTables)
    if (store.GetClassID() == id) return true;
  return false;
}

// A table or one of its columns missing, or a table that holds another number of records
// than the file says.
void TableDamaged(DB_CModelDamage& d, const DB_CStoreBase& store, const char* column = nullptr, bool count = false) {
  d = DB_CModelDamage();
  d.classId = store.GetClassID();
  d.code = store.GetCode();
  d.bColumn = column != nullptr;
  if (column) d.field = column;
  d.bCount = count;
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

Failure ReadTable(sqlite3* db, DB_CDataBase& target, DB_CStoreBase& store, sqlite3_int64 count, sqlite3_int64 nextKey,
                  int version, std::vector<UINT>& nameClashes, DB_CModelDamage& damage) {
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
  if (IsRequired(store)) {
    for (const DB_CFlatField& f : flat) {
      if (f.since > version) continue;
      if (!found[(size_t)(&f - flat.data())]) {
        TableDamaged(damage, store, f.path.c_str());
        return CORRUPT;
      }
    }
  }
  if (count < 0 || count > INT_MAX) {
    TableDamaged(damage, store, nullptr, true);
    return CORRUPT;
  }
  RowSource src(st.st, cols, store, target.GetClass(store.GetClassID()), damage);
  if (!store.Load(src, (size_t)std::min<sqlite3_int64>(count, 1 << 24), &nameClashes) || src.failed) {
    store.Clear();
    return CORRUPT;
  }
  if (store.Count() != count) {
    TableDamaged(damage, store, nullptr, true);
    return CORRUPT;
  }
  if (nextKey > (sqlite3_int64)store.NextKey() && nextKey <= (sqlite3_int64)DB_MAX_KEY + 1)
    store.SetNextKey((UINT)nextKey);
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
  for (DB_CStoreBase* s : target.GetStores()) {
    s->Clear();
    auto it = tables.find(s->GetCode());
    if (it == tables.end()) {
      if (!IsRequired(*s)) continue;
      TableDamaged(report.damage, *s);
      return CORRUPT;
    }
    std::vector<UINT> repeated;
    Failure f = ReadTable(db, target, *s, it->second.first, it->second.second, version, repeated, report.damage);
    if (f != OK) return f;
    if (!repeated.empty()) clashes[s->GetClassID()] = std::move(repeated);
  }
  // Every record keeps the sound rules; what breaks a rule of input is mended or kept,
  // and told.
  for (DB_CStoreBase* s : target.GetStores()) {
    DB_CDataClass* table = target.GetClass(s->GetClassID());
    auto it = clashes.find(s->GetClassID());
    static const std::vector<UINT> kNone;
    if (table && !table->ReviewLoaded(it == clashes.end() ? kNone : it->second, report)) return CORRUPT;
  }
  // The records as the user knows them once every name is mended.
  for (DB_COpenNote& n : report.notes) n.record = target.GetRecordId(n.classId, n.key).text;
  {
    Stmt st(db, "SELECT value FROM vur_values WHERE name='curPlan'");
    if (!st.Ok()) return CORRUPT;
    int rc = sqlite3_step(st.st);
    if (rc == SQLITE_ROW) target.SetCurPlanKey((UINT)sqlite3_column_int64(st.st, 0));
    else if (rc != SQLITE_DONE) return CORRUPT;
  }
  return OK;
}

}  // namespace

namespace {

// The file a save writes: the target of a symbolic link (followed to its end), else the
// path itself. Empty when a link leads nowhere.
std::string SaveTarget(const std::string& path) {
  struct stat lb;
  if (::lstat(path.c_str(), &lb) != 0 || !S_ISLNK(lb.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string r = real;
  std::free(real);
  return r;
}

std::string DirOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the model into a file that exists (empty) at tmp.
bool WriteModel(const DB_CDataBase& src, const std::string& tmp) {
  Sql sql;
  if (sqlite3_open_v2(tmp.c_str(), &sql.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    return false;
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
  sql.Close();
  return ok;
}

}  // namespace

BOOL DB_CModelFile::Save(const DB_CDataBase& src, const char* pszPath, CString& strError) {
  strError = IDS_DB_MODEL_FILE_CANNOT_SAVE;
  if (!pszPath || !*pszPath) return FALSE;
  const std::string path = SaveTarget(pszPath);
  if (path.empty()) return FALSE;
  // Only a regular file the user may write is replaced; its permission bits stay.
  struct stat sb;
  const bool exists = ::stat(path.c_str(), &sb) == 0;
  if (!exists && errno != ENOENT) return FALSE;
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
  const std::string dir = DirOf(path);
  std::string tmp = dir + "/.zel-saving-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return FALSE;
  bool ok = ::fchmod(fd, mode) == 0;
  if (ok && exists && (sb.st_uid != ::geteuid() || sb.st_gid != ::getegid()))
    (void)!::fchown(fd, sb.st_uid, sb.st_gid);  // keeps the owner where the user may
  ::close(fd);
  ok = ok && WriteModel(src, tmp) && SyncPath(tmp, false) && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return FALSE;
  }
  SyncPath(dir, true);
  strError.Empty();
  return TRUE;
}

BOOL DB_CModelFile::Open(DB_CDataBase& db, const char* pszPath, CString& strError, DB_COpenReport* pReport) {
  DB_COpenReport own;
  DB_COpenReport& report = pReport ? *pReport : own;
  report.Clear();
  strError.Empty();
  struct stat sb;
  if (!pszPath || !*pszPath || ::stat(pszPath, &sb) != 0) {
    strError = !pszPath || !*pszPath || errno == ENOENT || errno == ENOTDIR ? IDS_DB_MODEL_FILE_NOT_FOUND
                                                                           : IDS_DB_MODEL_FILE_CANNOT_READ;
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
  char head[16] = {0};
  FILE* f = std::fopen(pszPath, "rb");
  if (!f) {
    strError = errno == ENOENT ? IDS_DB_MODEL_FILE_NOT_FOUND : IDS_DB_MODEL_FILE_CANNOT_READ;
    return FALSE;
  }
  size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (got < sizeof head || std::memcmp(head, "SQLite format 3", 16) != 0) {
    strError = IDS_DB_MODEL_FILE_NOT_MODEL;
    return FALSE;
  }
  if (sb.st_size < 512) {  // shorter than the smallest page: cut off
    strError = IDS_DB_MODEL_FILE_CORRUPT;
    return FALSE;
  }
  Failure result = CORRUPT;
  {
    Sql sql;
    if (sqlite3_open_v2(pszPath, &sql.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
      result = ReadModel(sql.db, db, report);
    sql.Close();
  }
  if (result != OK) {
    for (DB_CStoreBase* s : db.GetStores()) s->Clear();
    strError = result == NOT_MODEL ? IDS_DB_MODEL_FILE_NOT_MODEL
               : result == NEWER   ? IDS_DB_MODEL_FILE_NEWER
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
