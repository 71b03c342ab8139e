// The records of one table inside one database, behind a type-free interface for what
// the database does with every table alike: dumps, field reads, model files, swapping a
// loaded model in.
#pragma once
#include <memory>
#include <vector>
#include "afx/CString.h"
#include "db/DBField.h"
#include "db/DB_CRecordSet.h"

// Source of records when a model file is read: fills the record (already initialised)
// and its key; FALSE at the end. Refused: the store takes no more records, for that
// breach of the record it was given last (a zero or repeated key, a number 0 or repeated).
class DB_CRecordSource {
 public:
  virtual ~DB_CRecordSource() = default;
  virtual BOOL Next(UINT& key, void* rec) = 0;
  virtual void Refused(UINT key, const void* rec, DB_BREACH why) {
    (void)key;
    (void)rec;
    (void)why;
  }
};

// A record type whose Initialize () makes exactly what its constructor makes says so
// (kConstructedIsInitialized = true): a record read in where it is kept is then not
// initialised a second time.
template <class T> concept DB_ConstructedIsInitialized = requires { requires T::kConstructedIsInitialized; };

class DB_CStoreBase {
 public:
  virtual ~DB_CStoreBase() = default;
  virtual const DB_CRecordDesc& GetDesc() const = 0;
  UINT GetClassID() const { return GetDesc().m_classId; }
  const char* GetCode() const { return GetDesc().m_code; }
  virtual int Count() const = 0;
  virtual BOOL Exist(UINT key) const = 0;
  // The keys of the records: Keys().Contains(key) is Exist(key) without a virtual call
  // for each key.
  virtual const DB_CKeyIndex& Keys() const = 0;
  virtual UINT NextKey() const = 0;
  virtual void SetNextKey(UINT k) = 0;
  virtual void Clear() = 0;
  virtual void SwapContents(DB_CStoreBase& o) = 0;
  // Visits every record in sequence order.
  virtual void Walk(void (*fn)(void* ctx, UINT key, const void* rec), void* ctx) const = 0;
  // Reads records in sequence order into an empty store; FALSE on a zero or repeated key
  // or number, or a repeated name (the store is then left empty). With nameClashes a
  // repeated name is no failure: the keys of the records that repeat one are appended
  // there (DB_CRecordSet::BulkAppend), for the caller to rename.
  virtual BOOL Load(DB_CRecordSource& src, size_t reserve, std::vector<UINT>* nameClashes = nullptr) = 0;
  // A new, empty store of the same type.
  virtual std::unique_ptr<DB_CStoreBase> NewEmpty() const = 0;
  // The address of a record, NULL when absent.
  virtual const void* Record(UINT key) const = 0;
  // The counts of the declared reference fields.
  virtual const DB_CRefIndex& Refs() const = 0;
  // Grows with every change of the records or their sequence (DB_CRecordSet::Generation).
  virtual uint64_t Generation() const = 0;

  // "table CODE COUNT" and one line a record: KEY field=value...; with a filter, only the
  // records and fields it wants (COUNT then counts the records shown).
  void Dump(CString& out, const DB_CDumpFilter* pFilter = nullptr) const;
};

template <class T>
class DB_CStore : public DB_CStoreBase {
 public:
  DB_CRecordSet<T> m_set;

  const DB_CRecordDesc& GetDesc() const override { return T::Desc(); }
  int Count() const override { return m_set.Count(); }
  BOOL Exist(UINT key) const override { return m_set.Exist(key); }
  const DB_CKeyIndex& Keys() const override { return m_set.Keys(); }
  UINT NextKey() const override { return m_set.NextKey(); }
  void SetNextKey(UINT k) override { m_set.SetNextKey(k); }
  void Clear() override { m_set.Clear(); }
  void SwapContents(DB_CStoreBase& o) override { m_set.Swap(static_cast<DB_CStore<T>&>(o).m_set); }
  void Walk(void (*fn)(void*, UINT, const void*), void* ctx) const override {
    m_set.ForEach([&](UINT k, const T& r) { fn(ctx, k, &r); });
  }
  BOOL Load(DB_CRecordSource& src, size_t reserve, std::vector<UINT>* nameClashes = nullptr) override {
    m_set.Clear();
    // One more than the rows: the room given for the read that finds no more.
    m_set.Reserve(reserve + 1);
    UINT key = 0;
    for (;;) {
      // Read where it is kept: no record is built aside and moved in.
      T& rec = m_set.BulkRoom();
      if constexpr (!DB_ConstructedIsInitialized<T>) rec.Initialize();
      if (!src.Next(key, &rec)) {
        m_set.BulkUnroom();
        break;
      }
      if (!m_set.BulkTake(key, nameClashes)) {
        DB_BREACH why = key == 0 ? DB_BREACH_KEY : m_set.Exist(key) ? DB_BREACH_KEY_TWICE : DB_BREACH_NAME_TWICE;
        if constexpr (DB_HasNumber<T>) {
          if (why == DB_BREACH_NAME_TWICE && (rec.number == 0 || m_set.FindNumber(rec.number))) why = DB_BREACH_NUMBER;
        }
        src.Refused(key, &rec, why);
        m_set.Clear();
        return FALSE;
      }
    }
    m_set.BulkFinish();
    return TRUE;
  }
  std::unique_ptr<DB_CStoreBase> NewEmpty() const override { return std::make_unique<DB_CStore<T>>(); }
  const void* Record(UINT key) const override { return m_set.Find(key); }
  const DB_CRefIndex& Refs() const override { return m_set.Refs(); }
  uint64_t Generation() const override { return m_set.Generation(); }
};
