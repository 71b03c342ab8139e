// The journal of one table inside one transaction: every change applied, in order, with
// the images needed to redo it, undo it and list it as update records.
//
// A journal whose size its writer knows is reserved once (Reserve), so that its arrays
// never regrow; images of records the writer hands over (T&&) take the record's own
// arrays, the table a copy, so that a journal dropped later frees memory allocated in one
// run rather than holes between the table's records. Records that declare
// kPackedImages keep their images packed in an arena of bytes (DB_CImages, DB_CArena): a
// journal of many of them costs a few chunks to make and to free, not an allocation per
// record, a large one's chunks go back to the system when it lets go of them, and the
// table takes a record handed over as it is.
//
// A journal of deletions alone lets go of its images when it is undone: the records are
// back in the table, which its update records then read, and its redo takes them from the
// table again. It keeps only the deleted keys then, as runs of consecutive keys in the
// order they went (a deletion of a whole table's keys is a few runs), and its redo makes
// its entries again. So the redo list holds no copy of a large deletion it could bring
// back, and the write that drops it frees next to nothing: the images and the entries go
// at the undo, which walked them.
#pragma once
#include <functional>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "db/DBClassIds.h"
#include "db/DBField.h"
#include "db/DB_CArena.h"
#include "db/DB_CRecordSet.h"
#include "db/DB_CUpdateRecord.h"

class DB_CTableOpBase {
 public:
  virtual ~DB_CTableOpBase() = default;
  virtual void Redo() = 0;
  virtual void Undo() = 0;
  virtual bool Empty() const = 0;
  // Called once when the change is complete.
  virtual void Finish() = 0;
  // Copies the image of the record of that key into rec, a record of the table's type;
  // false when there is none (an undone deletion's record no longer in the table).
  virtual bool ReadImage(uint32_t idx, UINT key, void* rec) const = 0;
  // How many update records AddUpdates appends.
  virtual size_t UpdateCount() const = 0;
  // Appends the update records of this change (forward), or of its undo.
  virtual void AddUpdates(DB_CUpdateList& out, bool forward) const = 0;
};

// A transaction: the journals of the tables it changed, in order.
class DB_CTransaction {
 public:
  std::vector<std::unique_ptr<DB_CTableOpBase>> m_ops;
  std::string m_text;  // the undo step's name (may be empty)
  // After the step was undone: what gives back the list entries that went, as plain
  // writes, with the records they named (DB_CDataClass::DropLostListEntries); its redo
  // runs it.
  std::vector<std::function<void()>> m_giveBack;
  // The records of lists written plainly that the step took entries from
  // (DB_CDataBase::NoteListEntries): each, asked before the step is undone (TRUE) or redone,
  // gives what keeps the plain writes made since once the step is applied.
  std::vector<std::function<std::function<void()>(BOOL bUndo)>> m_listEntries;
  void Redo() { for (auto& op : m_ops) op->Redo(); }
  void Undo() { for (auto it = m_ops.rbegin(); it != m_ops.rend(); ++it) (*it)->Undo(); }
  bool Empty() const {
    for (auto& op : m_ops) if (!op->Empty()) return false;
    return true;
  }
  void AddUpdates(DB_CUpdateList& out, bool forward) const {
    size_t n = out.size();
    for (auto& op : m_ops) n += op->UpdateCount();
    out.reserve(n);
    if (forward) for (auto& op : m_ops) op->AddUpdates(out, true);
    else for (auto it = m_ops.rbegin(); it != m_ops.rend(); ++it) (*it)->AddUpdates(out, false);
  }
};

// A record type whose field list covers every member but its key declares
// `static constexpr bool kPackedImages = true;`: journals keep its images packed.
template <class T> concept DB_PacksImages = requires { requires T::kPackedImages; };

// The images of one journal, by index in the order they were made: Keep copies a record,
// Take may take over its arrays (kLeavesRecord: it never does), Get and Read give one back.
template <class T, bool Packed = DB_PacksImages<T>>
class DB_CImages {
 public:
  static constexpr bool kLeavesRecord = false;
  void Reserve(size_t n) { m_recs.reserve(m_recs.size() + n); }
  uint32_t Keep(const T& r) {
    m_recs.push_back(r);
    return (uint32_t)(m_recs.size() - 1);
  }
  uint32_t Take(T&& r) {
    m_recs.push_back(std::move(r));
    return (uint32_t)(m_recs.size() - 1);
  }
  T Get(uint32_t i) const { return m_recs[i]; }
  void Read(uint32_t i, T& out) const { out = m_recs[i]; }
  // Lets go of every image (and their room); the next one made has index 0.
  void Clear() { decltype(m_recs)().swap(m_recs); }

 private:
  std::vector<T, DB_CMappedAlloc<T>> m_recs;
};

// Packed: the key (when the record has a key member), then the record's fields
// (DB_PackRecord), laid in an arena (DB_CArena: a large journal's images are mapped
// apart from the heap and go back to the system when the journal lets go of them).
template <class T>
class DB_CImages<T, true> {
 public:
  static constexpr bool kLeavesRecord = true;
  void Reserve(size_t n) { m_at.reserve(m_at.size() + n); }
  uint32_t Keep(const T& r) {
    UINT key = 0;
    if constexpr (DB_HasKeyMember<T>) key = r.key;
    unsigned char* out = m_room.Room(sizeof key + DB_PackedSize(Fields(), &r));
    m_at.push_back(out);
    std::memcpy(out, &key, sizeof key);
    DB_PackRecord(Fields(), &r, out + sizeof key);
    return (uint32_t)(m_at.size() - 1);
  }
  uint32_t Take(T&& r) { return Keep(r); }
  T Get(uint32_t i) const {
    T r;
    Read(i, r);
    return r;
  }
  void Read(uint32_t i, T& out) const {
    const unsigned char* in = m_at[i];
    UINT key = 0;
    std::memcpy(&key, in, sizeof key);
    out.Initialize();
    if constexpr (DB_HasKeyMember<T>) out.key = key;
    DB_UnpackRecord(Fields(), in + sizeof key, &out);
  }
  void Clear() {
    m_room.Release();
    decltype(m_at)().swap(m_at);
  }

 private:
  const std::vector<DB_CFlatField>& Fields() const {
    if (!m_fields) m_fields = &DB_FlatFields(T::Desc());
    return *m_fields;
  }
  DB_CArena m_room;
  std::vector<const unsigned char*, DB_CMappedAlloc<const unsigned char*>> m_at;  // by image
  mutable const std::vector<DB_CFlatField>* m_fields = nullptr;
};

template <class T>
class DB_CTableOp : public DB_CTableOpBase {
 public:
  DB_CTableOp(DB_CRecordSet<T>* set, UINT classId) : m_set(set), m_classId(classId), m_nextBefore(set->NextKey()) {}

  // Room for that many changes, of which that many modifications (two images each).
  void Reserve(size_t changes, size_t modifications = 0) {
    m_e.reserve(m_e.size() + changes);
    m_img.Reserve(changes + modifications);
  }
  // Apply and record. A real stored as -0 is stored as 0: a model file keeps no sign of
  // zero, and what a table holds must read back the same from the file.
  void Insert(int pos0, UINT key, const T& rec) { Insert(pos0, key, T(rec)); }
  void Insert(int pos0, UINT key, T&& rec) {
    Store(key, rec);
    uint32_t a = 0;
    if constexpr (Images::kLeavesRecord) {
      a = m_img.Keep(rec);
      m_set->Insert(pos0, key, std::move(rec));
    } else {
      m_set->Insert(pos0, key, rec);
      a = m_img.Take(std::move(rec));
    }
    m_deletesOnly = false;
    m_e.push_back(E{INS, key, key, pos0, pos0, a, 0});
  }
  void Erase(UINT key) {
    int pos = m_set->Pos(key);
    uint32_t a = m_img.Take(m_set->Erase(key));
    m_e.push_back(E{DEL, key, key, pos, pos, a, 0});
  }
  void Modify(UINT oldKey, UINT newKey, const T& rec) { Modify(oldKey, newKey, T(rec)); }
  void Modify(UINT oldKey, UINT newKey, T&& rec) {
    uint32_t a = m_img.Keep(*m_set->Find(oldKey));
    Store(newKey, rec);
    uint32_t b = 0;
    if constexpr (Images::kLeavesRecord) {
      b = m_img.Keep(rec);
      m_set->Replace(oldKey, newKey, std::move(rec));
    } else {
      m_set->Replace(oldKey, newKey, rec);
      b = m_img.Take(std::move(rec));
    }
    m_deletesOnly = false;
    m_e.push_back(E{MOD, oldKey, newKey, 0, 0, a, b});
  }
  void Move(UINT key, int newPos0) {
    int from = m_set->Pos(key);
    m_set->Move(key, newPos0);
    m_deletesOnly = false;
    m_e.push_back(E{MOVE, key, key, from, newPos0, m_img.Keep(*m_set->Find(key)), 0});
  }
  void Finish() override { m_nextAfter = m_set->NextKey(); }

  // Undo and redo replay the journal on the state it left. Should a plain (not
  // undoable) write of the same table have changed that state since, a step that no
  // longer fits is skipped rather than applied to the wrong record.
  void Redo() override {
    if (m_released) {
      // The deletions again, each entry made as Erase makes it.
      m_e.reserve(m_keyCount);
      m_img.Reserve(m_keyCount);
      ForEachKept(true, [&](UINT key) {
        const int pos = m_set->Pos(key);
        m_e.push_back(E{DEL, key, key, pos, pos, Retake(key), 0});
      });
      decltype(m_kept)().swap(m_kept);
      m_keyCount = 0;
      m_released = false;
    } else {
      for (E& e : m_e) {
        switch (e.kind) {
          case INS: Add(e.pos, e.key, e.a); break;
          case DEL: Remove(e.key); break;
          case MOD: Rewrite(e.key, e.key2, e.b); break;
          case MOVE: Place(e.key, e.pos2); break;
        }
      }
    }
    m_set->SetNextKey(std::max(m_nextAfter, m_set->NextKey()));
  }
  void Undo() override {
    bool restored = true;  // every deleted record is back as it was
    for (auto it = m_e.rbegin(); it != m_e.rend(); ++it) {
      const E& e = *it;
      switch (e.kind) {
        case INS: Remove(e.key); break;
        case DEL: restored = Add(e.pos, e.key, e.a) && restored; break;
        case MOD: Rewrite(e.key2, e.key, e.a); break;
        case MOVE: Place(e.key, e.pos); break;
      }
    }
    m_set->SetNextKey(m_nextBefore);
    if (m_deletesOnly && restored && !m_e.empty()) {
      m_img.Clear();
      KeepKeysOnly();
      m_released = true;
    }
  }
  bool Empty() const override { return m_e.empty() && m_keyCount == 0; }
  size_t UpdateCount() const override {
    if (m_released) return m_keyCount;
    size_t n = 0;
    for (const E& e : m_e) n += e.kind == INS || e.kind == DEL ? 1 : 2;
    return n;
  }
  bool ReadImage(uint32_t idx, UINT key, void* rec) const override {
    T& out = *static_cast<T*>(rec);
    if (idx == kNoImage) return false;
    if (!m_released) {
      m_img.Read(idx, out);
      return true;
    }
    const T* p = m_set->Find(key);
    if (!p) return false;
    out = *p;
    return true;
  }
  void AddUpdates(DB_CUpdateList& out, bool forward) const override {
    auto add = [&](int kind, UINT key, uint32_t img) {
      out.push_back(DB_CUpdateRecord{.m_pOp = this, .m_nCode = DB_UR_CODE(m_classId, kind), .m_nKey = key,
                                     .m_nClassID = m_classId, .m_nImage = img});
    };
    if (m_released) {
      // Every record is back in the table, which ReadImage reads (any index but kNoImage).
      ForEachKept(forward, [&](UINT key) { add(forward ? DB_UR_DEL : DB_UR_ADD, key, 0); });
    } else if (forward) {
      for (const E& e : m_e) Emit(e, true, add);
    } else {
      for (auto it = m_e.rbegin(); it != m_e.rend(); ++it) Emit(*it, false, add);
    }
  }

 private:
  // rec made as the table stores it under key: every -0 as 0, the key member the key.
  static void Store(UINT key, T& rec) {
    if (DB_HasNegativeZero(T::Desc(), &rec)) DB_ClearNegativeZeros(T::Desc(), &rec);
    if constexpr (DB_HasKeyMember<T>) rec.key = key;
    else (void)key;
  }
  enum Kind : uint8_t { INS, DEL, MOD, MOVE };
  struct E {
    Kind kind;
    UINT key, key2;  // key before and after
    int pos, pos2;   // 0-based positions before and after
    uint32_t a, b;   // images: the record (before), the record after
  };
  // The image of a deletion whose record was gone when it was redone.
  static constexpr uint32_t kNoImage = 0xFFFFFFFFu;
  int Clamp(int pos) const { return std::max(0, std::min(pos, m_set->Count())); }
  // False when the record could not come back (its key taken, or no image).
  bool Add(int pos, UINT key, uint32_t img) {
    if (img == kNoImage || m_set->Exist(key)) return false;
    m_set->Insert(Clamp(pos), key, m_img.Get(img));
    return true;
  }
  void Remove(UINT key) {
    if (m_set->Exist(key)) m_set->Erase(key);
  }
  // Erases the record of key into a new image (kNoImage when it is gone).
  uint32_t Retake(UINT key) {
    if (!m_set->Exist(key)) return kNoImage;
    return m_img.Take(m_set->Erase(key));
  }
  void Rewrite(UINT from, UINT to, uint32_t img) {
    if (m_set->Exist(from) && (from == to || !m_set->Exist(to))) m_set->Replace(from, to, m_img.Get(img));
  }
  void Place(UINT key, int pos) {
    if (m_set->Exist(key)) m_set->Move(key, std::max(0, std::min(pos, m_set->Count() - 1)));
  }
  // A deletion undone: its keys as runs, its entries let go of.
  void KeepKeysOnly() {
    m_kept.clear();
    for (const E& e : m_e) {
      if (!m_kept.empty() && m_kept.back().first + m_kept.back().count == e.key) ++m_kept.back().count;
      else m_kept.push_back(Run{e.key, 1});
    }
    m_keyCount = m_e.size();
    decltype(m_e)().swap(m_e);
  }
  // f (key) for every key kept, in the order they were deleted (or the reverse).
  template <class F> void ForEachKept(bool forward, F&& f) const {
    if (forward) {
      for (const Run& r : m_kept)
        for (UINT i = 0; i < r.count; ++i) f(r.first + i);
    } else {
      for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it)
        for (UINT i = it->count; i-- > 0;) f(it->first + i);
    }
  }
  template <class F> static void Emit(const E& e, bool fwd, F& add) {
    switch (e.kind) {
      case INS: add(fwd ? DB_UR_ADD : DB_UR_DEL, e.key, e.a); break;
      case DEL: add(fwd ? DB_UR_DEL : DB_UR_ADD, e.key, e.a); break;
      case MOD:
        if (fwd) { add(DB_UR_MFD, e.key2, e.b); add(DB_UR_MFS, e.key, e.a); }
        else { add(DB_UR_MFD, e.key, e.a); add(DB_UR_MFS, e.key2, e.b); }
        break;
      case MOVE: add(DB_UR_MFD, e.key, e.a); add(DB_UR_MFS, e.key, e.a); break;
    }
  }

  DB_CRecordSet<T>* m_set;
  UINT m_classId;
  UINT m_nextBefore;
  UINT m_nextAfter = 0;
  using Images = DB_CImages<T>;
  std::vector<E, DB_CMappedAlloc<E>> m_e;
  Images m_img;
  bool m_deletesOnly = true;  // every change a deletion
  bool m_released = false;    // undone: its images and entries let go of, its keys kept
  // The keys of a released journal, in deletion order: runs of consecutive keys (keys
  // are at most DB_MAX_KEY, so a run's end does not wrap); one run a key at worst, mapped
  // apart from the heap when that is large.
  struct Run {
    UINT first, count;
  };
  std::vector<Run, DB_CMappedAlloc<Run>> m_kept;
  size_t m_keyCount = 0;  // in m_kept
};
