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
//
// Undo and redo give back what the change changed and nothing else. A record the change
// modified that plain (not undoable) writes have changed since is not written back whole:
// the replay takes it from the record as it is now (DB_ReplayOnto: what was written since
// stays), unless the result breaks the table's own rules (the journal's rule), when the
// record goes back whole. Its update records then carry the record written.
#pragma once
#include <functional>
#include <algorithm>
#include <iterator>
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
  // Replays the change (Redo) or its undo over the table as it is; reKeyed: the keys the
  // whole transaction gave to other records.
  virtual void Redo(const DB_CReKeyed& reKeyed) = 0;
  virtual void Undo(const DB_CReKeyed& reKeyed) = 0;
  // Appends (class id, key) of every key the change freed (a record deleted or renumbered
  // away) and of every key it took (a record added or renumbered into it).
  virtual void FreedAndTaken(std::vector<std::pair<UINT, UINT>>& freed, std::vector<std::pair<UINT, UINT>>& taken) const = 0;
  virtual bool Empty() const = 0;
  // Whether the change changes a stored value: a record added, deleted or moved, or one
  // modified into other values or under another key.
  virtual bool Changes() const = 0;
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
  void Redo() {
    const DB_CReKeyed k = ReKeyed();
    for (auto& op : m_ops) op->Redo(k);
  }
  void Undo() {
    const DB_CReKeyed k = ReKeyed();
    for (auto it = m_ops.rbegin(); it != m_ops.rend(); ++it) (*it)->Undo(k);
  }
  // The keys the transaction freed and took again.
  DB_CReKeyed ReKeyed() const {
    std::vector<std::pair<UINT, UINT>> freed, taken;
    for (auto& op : m_ops) op->FreedAndTaken(freed, taken);
    DB_CReKeyed k;
    if (freed.empty() || taken.empty()) return k;
    std::sort(freed.begin(), freed.end());
    std::sort(taken.begin(), taken.end());
    std::set_intersection(freed.begin(), freed.end(), taken.begin(), taken.end(), std::back_inserter(k.keys));
    k.keys.erase(std::unique(k.keys.begin(), k.keys.end()), k.keys.end());
    return k;
  }
  bool Empty() const {
    for (auto& op : m_ops) if (!op->Empty()) return false;
    return true;
  }
  bool Changes() const {
    for (auto& op : m_ops) if (op->Changes()) return true;
    return false;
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
  // The table's own rules of a record (DB_CTable::CheckRecord), which a record a replay
  // merged must keep.
  using Rule = std::function<bool(const T&)>;
  DB_CTableOp(DB_CRecordSet<T>* set, UINT classId, Rule rule = {})
      : m_set(set), m_classId(classId), m_nextBefore(set->NextKey()), m_rule(std::move(rule)) {}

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
    m_changes = true;
    m_e.push_back(E{INS, key, key, pos0, pos0, a, 0});
  }
  void Erase(UINT key) {
    int pos = m_set->Pos(key);
    uint32_t a = m_img.Take(m_set->Erase(key));
    m_changes = true;
    m_e.push_back(E{DEL, key, key, pos, pos, a, 0});
  }
  void Modify(UINT oldKey, UINT newKey, const T& rec) { Modify(oldKey, newKey, T(rec)); }
  void Modify(UINT oldKey, UINT newKey, T&& rec) {
    const T& stored = *m_set->Find(oldKey);
    uint32_t a = m_img.Keep(stored);
    Store(newKey, rec);
    if (!m_changes && (oldKey != newKey || !DB_SameFields(Flat(), &stored, &rec))) m_changes = true;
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
    m_changes = true;
    m_e.push_back(E{MOVE, key, key, from, newPos0, m_img.Keep(*m_set->Find(key)), 0});
  }
  void Finish() override { m_nextAfter = m_set->NextKey(); }

  // Undo and redo replay the journal on the state it left. Should a plain (not
  // undoable) write of the same table have changed that state since, a step that no
  // longer fits is skipped rather than applied to the wrong record.
  void FreedAndTaken(std::vector<std::pair<UINT, UINT>>& freed, std::vector<std::pair<UINT, UINT>>& taken) const override {
    if (m_released) {
      ForEachKept(true, [&](UINT key) { freed.emplace_back(m_classId, key); });
      return;
    }
    for (const E& e : m_e) {
      if (e.kind == DEL || (e.kind == MOD && e.key != e.key2)) freed.emplace_back(m_classId, e.key);
      if (e.kind == INS || (e.kind == MOD && e.key != e.key2)) taken.emplace_back(m_classId, e.key2);
    }
  }
  void Redo(const DB_CReKeyed& reKeyed) override {
    m_reKeyed = &reKeyed;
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
      m_written.clear();
      for (size_t i = 0; i < m_e.size(); ++i) {
        const E& e = m_e[i];
        switch (e.kind) {
          case INS: Add(e.pos, e.key, e.a); break;
          case DEL: Remove(e.key); break;
          case MOD: Rewrite(i, e.key, e.key2, e.a, e.b, true); break;
          case MOVE: Place(e.key, e.pos2); break;
        }
      }
    }
    m_set->SetNextKey(std::max(m_nextAfter, m_set->NextKey()));
    m_reKeyed = nullptr;
  }
  void Undo(const DB_CReKeyed& reKeyed) override {
    m_reKeyed = &reKeyed;
    bool restored = true;  // every deleted record is back as it was
    m_written.clear();
    for (size_t i = m_e.size(); i-- > 0;) {
      const E& e = m_e[i];
      switch (e.kind) {
        case INS: Remove(e.key); break;
        case DEL: restored = Add(e.pos, e.key, e.a) && restored; break;
        case MOD: Rewrite(i, e.key2, e.key, e.b, e.a, false); break;
        case MOVE: Place(e.key, e.pos); break;
      }
    }
    m_set->SetNextKey(m_nextBefore);
    m_reKeyed = nullptr;
    if (m_deletesOnly && restored && !m_e.empty()) {
      m_img.Clear();
      KeepKeysOnly();
      m_released = true;
    }
  }
  bool Empty() const override { return m_e.empty() && m_keyCount == 0; }
  bool Changes() const override { return m_changes || m_keyCount > 0; }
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
      for (size_t i = 0; i < m_e.size(); ++i) Emit(Shown(i), true, add);
    } else {
      for (size_t i = m_e.size(); i-- > 0;) Emit(Shown(i), false, add);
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
  // Entry i replayed from the record of key `from` (as image fromImg) to key `to` (as image
  // toImg), over what was written plainly since (the journal's rule).
  void Rewrite(size_t i, UINT from, UINT to, uint32_t fromImg, uint32_t toImg, bool forward) {
    const T* cur = m_set->Find(from);
    if (!cur || (from != to && m_set->Exist(to))) return;
    const T was = m_img.Get(fromImg);
    if (DB_SameFields(Flat(), cur, &was)) {
      m_set->Replace(from, to, m_img.Get(toImg));
      return;
    }
    T merged = *cur;
    const T target = m_img.Get(toImg);
    DB_ReplayOnto(T::Desc(), &was, &target, &merged, m_reKeyed);
    if (m_rule && !m_rule(merged)) merged = target;
    Store(to, merged);
    // The update records carry what this replay wrote over what it found.
    if (m_written.empty()) m_written.resize(m_e.size(), Written{kNoImage, kNoImage, false});
    m_written[i] = Written{m_img.Keep(merged), m_img.Keep(*cur), forward};
    m_set->Replace(from, to, std::move(merged));
  }
  // Entry i as the last replay wrote it: a modification merged over plain writes carries
  // the records written and found.
  E Shown(size_t i) const {
    E e = m_e[i];
    if (i < m_written.size() && m_written[i].now != kNoImage) {
      const bool forward = m_written[i].forward;
      (forward ? e.b : e.a) = m_written[i].now;
      (forward ? e.a : e.b) = m_written[i].found;
    }
    return e;
  }
  const std::vector<DB_CFlatField>& Flat() const {
    if (!m_fields) m_fields = &DB_FlatFields(T::Desc());
    return *m_fields;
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
  bool m_changes = false;     // a change changes a stored value (Changes)
  Rule m_rule;
  // Per entry, what the last replay wrote where it merged over plain writes (Rewrite):
  // the images of the record written and of the one it found; empty when it merged none.
  struct Written {
    uint32_t now, found;
    bool forward;
  };
  std::vector<Written> m_written;
  const DB_CReKeyed* m_reKeyed = nullptr;  // the replay's (Undo, Redo)
  mutable const std::vector<DB_CFlatField>* m_fields = nullptr;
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
