// The generic keyed, sequenced container under every table: records by unsigned
// non-zero key, in a 1-based sequence, with names unique per name scope when the record
// has a `name` member (the scope is T::NameScope(rec) when the type declares it, else the
// whole table), numbers unique when it has a `number` member, and the further indexes the
// record type declares (DB_HasIndex). Costs: find by key, name or number O(1) expected; a record's position and the
// record at a position O(log n); insert and erase O(log n) (O(log^2 n) for scoped
// records, which also keep each scope's records in sequence order); the key list O(n).
//
// The container checks nothing: the table (DB_CTable) validates before it writes.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/DB_CArena.h"
#include "db/DB_CKeyIndex.h"
#include "db/DB_CRefIndex.h"
#include "db/DB_CSeqIndex.h"

// The key range of every table, model file and dialog: 1 to DB_MAX_KEY (the int range, so
// a key always reads back through a signed number). 4294967295 is no key: point lists use
// it as their gap marker.
constexpr UINT DB_MAX_KEY = 2147483647u;
inline bool DB_IsKey(unsigned long long k) { return k >= 1 && k <= DB_MAX_KEY; }

template <class T> concept DB_HasKeyMember = requires(T t) { { t.key } -> std::convertible_to<UINT>; };
// A record whose names need not be unique declares kFreeName = true. (Whether a name must be
// given is its field's declaration: DBField.h, Name().)
template <class T> concept DB_NameIsFree = requires { requires T::kFreeName; };
template <class T> concept DB_HasName = requires(T t) { { t.name } -> std::convertible_to<CString>; } && !DB_NameIsFree<T>;
// A `number` member (the number the user sees) is unique within the table, unless the
// record declares kFreeNumber = true: its numbers may repeat and stay as written (0 too).
template <class T> concept DB_NumberIsFree = requires { requires T::kFreeNumber; };
template <class T> concept DB_HasNumber = requires(T t) { { t.number } -> std::convertible_to<UINT>; } && !DB_NumberIsFree<T>;
// A record type may declare further indexes of its own (T::Index): a class with
// Add (key, rec), Remove (key, rec) and Clear (), kept up to date through every write,
// undo and load alike. (What a record names is its reference fields' to say: DBField.h.)
template <class T> concept DB_HasIndex = requires { typename T::Index; };
// An index may also build itself at once from a whole table read in (Build (keys, recs,
// n): the records in sequence order, replacing what it held), answering exactly as the
// same records added one by one would; the set then builds it so after a load.
template <class T> concept DB_HasBulkIndex =
    DB_HasIndex<T> && requires(typename T::Index& i, const UINT* k, const T* r, size_t n) { i.Build(k, r, n); };
template <class T> concept DB_HasDesc = requires { T::Desc(); };
template <class T> concept DB_HasScope = requires(const T& t) { { T::NameScope(t) } -> std::convertible_to<UINT>; };

struct DB_CNameKey {
  UINT scope;
  std::string name;
  bool operator==(const DB_CNameKey& o) const { return scope == o.scope && name == o.name; }
};
struct DB_CNameKeyHash {
  size_t operator()(const DB_CNameKey& k) const noexcept {
    return std::hash<std::string>()(k.name) ^ ((size_t)k.scope * 0x9e3779b97f4a7c15ull);
  }
};

template <class T>
class DB_CRecordSet {
  // Records move (vector growth, erase into the undo journal) without copying their arrays.
  static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>,
                "a record type must move without throwing");

 public:
  static constexpr uint32_t NIL = DB_CSeqIndex::NIL;

  DB_CRecordSet() {
    if constexpr (DB_HasDesc<T>) m_refs.Bind(T::Desc());
  }
  DB_CRecordSet(const DB_CRecordSet&) = delete;
  DB_CRecordSet& operator=(const DB_CRecordSet&) = delete;

  static UINT ScopeOf(const T& r) {
    if constexpr (DB_HasScope<T>) return T::NameScope(r);
    else return 0;
  }
  static CString NameOf(const T& r) {
    if constexpr (DB_HasName<T>) return r.name;
    else return CString();
  }

  int Count() const { return (int)m_keyIdx.Size(); }
  const T* Find(UINT key) const {
    const uint32_t* s = m_keyIdx.Find(key);
    return s ? &m_recs[*s] : nullptr;
  }
  BOOL Exist(UINT key) const { return m_keyIdx.Contains(key); }
  // The keys, for callers that test many of them through the base store.
  const DB_CKeyIndex& Keys() const { return m_keyIdx; }
  // Every key, ascending (not in sequence order).
  void GetKeysAscending(std::vector<UINT>& out) const {
    out.clear();
    m_keyIdx.AppendKeysAscending(out);
  }
  // 0-based position, -1 when absent.
  int Pos(UINT key) const {
    const uint32_t* s = m_keyIdx.Find(key);
    return s ? (int)m_seq.PositionOf(*s) : -1;
  }
  UINT KeyAt(int pos0) const {
    if (pos0 < 0 || pos0 >= Count()) return 0;
    return m_slotKey[m_seq.At((uint32_t)pos0)];
  }
  UINT FindName(UINT scope, const CString& name) const {
    if constexpr (DB_HasName<T>) {
      auto it = m_nameIdx.find(DB_CNameKey{scope, name.str()});
      return it == m_nameIdx.end() ? 0 : it->second;
    } else {
      (void)scope; (void)name;
      return 0;
    }
  }
  // Non-zero when every record's number is its key (numbered tables), so that a key's
  // number is the key itself without reading the record.
  BOOL NumbersAreKeys() const {
    if constexpr (DB_HasNumber<T>) return m_renumbered == 0;
    else return FALSE;
  }
  UINT FindNumber(UINT number) const {
    if constexpr (DB_HasNumber<T>) {
      const uint32_t* k = number ? m_numIdx.Find(number) : nullptr;
      return k ? *k : 0;
    } else {
      (void)number;
      return 0;
    }
  }
  // The record type's own indexes.
  const auto& Extra() const { return m_extra; }
  // How often the records name records of other tables (their reference fields).
  const DB_CRefIndex& Refs() const { return m_refs; }
  UINT NextKey() const { return m_nextKey; }
  void SetNextKey(UINT k) { m_nextKey = k; }
  // Grows with every change of the records or their sequence (never repeats for this
  // set): a reader that keeps something computed from the records compares it.
  uint64_t Generation() const { return m_gen; }

  // Walking in sequence order: slots.
  uint32_t FirstSlot() const { return m_seq.First(); }
  uint32_t LastSlot() const { return m_seq.Last(); }
  uint32_t NextSlot(uint32_t s) const { return m_seq.Next(s); }
  uint32_t PrevSlot(uint32_t s) const { return m_seq.Prev(s); }
  UINT SlotKey(uint32_t s) const { return m_slotKey[s]; }
  const T& SlotRec(uint32_t s) const { return m_recs[s]; }
  uint32_t SlotOf(UINT key) const {
    const uint32_t* s = m_keyIdx.Find(key);
    return s ? *s : NIL;
  }

  template <class F> void ForEach(F&& f) const {
    m_seq.ForEachSlot([&](uint32_t s) { f(m_slotKey[s], m_recs[s]); });
  }
  // Every record in storage order, not sequence order (a straight pass over the records,
  // for walks whose order does not matter); f must not change the set.
  template <class F> void ForEachStored(F&& f) const {
    const T* const recs = m_recs.data();
    const UINT* const keys = m_slotKey.data();
    const size_t n = m_recs.size();
    for (size_t s = 0; s < n; ++s)
      if (keys[s]) f(keys[s], recs[s]);
  }
  // The records of one name scope in sequence order (scoped types only).
  template <class F> void ForEachInScope(UINT scope, F&& f) const {
    if constexpr (DB_HasScope<T>) {
      auto it = m_scopes.find(scope);
      if (it == m_scopes.end()) return;
      for (uint32_t s : it->second) f(m_slotKey[s], m_recs[s]);
    } else {
      (void)scope; (void)f;
    }
  }
  int CountInScope(UINT scope) const {
    if constexpr (DB_HasScope<T>) {
      auto it = m_scopes.find(scope);
      return it == m_scopes.end() ? 0 : (int)it->second.size();
    } else {
      (void)scope;
      return 0;
    }
  }
  // Key of the scope's first or last record in sequence, 0 when the scope is empty.
  UINT ScopeEnd(UINT scope, bool last) const {
    if constexpr (DB_HasScope<T>) {
      auto it = m_scopes.find(scope);
      if (it == m_scopes.end() || it->second.empty()) return 0;
      return m_slotKey[last ? *it->second.rbegin() : *it->second.begin()];
    } else {
      (void)scope; (void)last;
      return 0;
    }
  }

  // Writes; the caller has checked that they are valid. A record handed over (T&&) is
  // taken as it is.
  template <class R> void Insert(int pos0, UINT key, R&& rec) {
    ++m_gen;
    uint32_t s = NewSlot();
    m_recs[s] = std::forward<R>(rec);
    if constexpr (DB_HasKeyMember<T>) m_recs[s].key = key;
    m_slotKey[s] = key;
    m_keyIdx.Insert(key, s);
    m_seq.InsertAt((uint32_t)pos0, s);
    IndexName(s);
    AddScope(s);
    IndexExtra(s);
    if (key >= m_nextKey) m_nextKey = key + 1;
  }
  T Erase(UINT key) {
    ++m_gen;
    uint32_t s = *m_keyIdx.Find(key);
    T rec = std::move(m_recs[s]);
    RemoveScope(s, rec);
    UnindexName(rec, key);
    UnindexExtra(rec, key);
    m_seq.Erase(s);
    m_keyIdx.Erase(key);
    m_recs[s] = T();
    m_slotKey[s] = 0;
    m_free.push_back(s);
    return rec;
  }
  // The record of oldKey becomes rec under newKey, in the same place.
  template <class R> void Replace(UINT oldKey, UINT newKey, R&& rec) {
    ++m_gen;
    uint32_t s = *m_keyIdx.Find(oldKey);
    RemoveScope(s, m_recs[s]);
    UnindexName(m_recs[s], oldKey);
    UnindexExtra(m_recs[s], oldKey);
    if (newKey != oldKey) {
      m_keyIdx.Erase(oldKey);
      m_keyIdx.Insert(newKey, s);
      m_slotKey[s] = newKey;
      if (newKey >= m_nextKey) m_nextKey = newKey + 1;
    }
    m_recs[s] = std::forward<R>(rec);
    if constexpr (DB_HasKeyMember<T>) m_recs[s].key = newKey;
    IndexName(s);
    AddScope(s);
    IndexExtra(s);
  }
  // Moves a record to another place in the sequence.
  void Move(UINT key, int newPos0) {
    ++m_gen;
    uint32_t s = *m_keyIdx.Find(key);
    RemoveScope(s, m_recs[s]);
    m_seq.Erase(s);
    m_seq.InsertAt((uint32_t)newPos0, s);
    AddScope(s);
  }

  void Clear() {
    ++m_gen;
    m_recs.clear();
    m_slotKey.clear();
    m_free.clear();
    m_keyIdx.Clear();
    m_nameIdx.clear();
    m_numIdx.Clear();
    m_renumbered = 0;
    if constexpr (DB_HasIndex<T>) m_extra.Clear();
    m_refs.Clear();
    m_scopes.clear();
    m_seq.Clear();
    m_nextKey = 1;
  }
  // Loading in sequence order into an empty set: append, then BulkFinish, which builds
  // the sequence, the references and the record type's indexes in one pass each (nothing
  // reads them in between). Returns FALSE on a zero or repeated key or a repeated name or
  // number. With nameClashes, a record whose name an earlier one holds is taken all the
  // same, its key appended there: the name stays its first holder's (FindName), until
  // the caller gives the record another (Replace) before anything else reads the set.
  BOOL BulkAppend(UINT key, T&& rec, std::vector<UINT>* nameClashes = nullptr) {
    BulkRoom() = std::move(rec);
    if (BulkTake(key, nameClashes)) return TRUE;
    rec = std::move(m_recs.back());
    m_recs.pop_back();
    return FALSE;
  }
  // The same, the record made where it is kept: BulkRoom gives a new record (as
  // constructed) after the last, for the reader to fill in place; BulkTake (key) then
  // takes it as BulkAppend takes a record, or, refusing it, leaves it there to be read
  // (the caller then clears the set); BulkUnroom drops a record given and not taken.
  T& BulkRoom() { return m_recs.emplace_back(); }
  void BulkUnroom() { m_recs.pop_back(); }
  BOOL BulkTake(UINT key, std::vector<UINT>* nameClashes = nullptr) {
    if (key == 0 || m_keyIdx.Contains(key)) return FALSE;
    const uint32_t s = (uint32_t)m_slotKey.size();
    T& rec = m_recs[s];
    if constexpr (DB_HasNumber<T>) {
      if (rec.number == 0 || m_numIdx.Contains(rec.number)) return FALSE;
    }
    if constexpr (DB_HasName<T>) {
      if (!m_nameIdx.try_emplace(DB_CNameKey{ScopeOf(rec), rec.name.str()}, key).second) {
        if (!nameClashes) return FALSE;
        nameClashes->push_back(key);
      }
    } else {
      (void)nameClashes;
    }
    if constexpr (DB_HasNumber<T>) {
      m_numIdx.Insert(rec.number, key);
      if (rec.number != key) ++m_renumbered;
    }
    ++m_gen;
    if constexpr (DB_HasKeyMember<T>) rec.key = key;
    m_slotKey.push_back(key);
    m_keyIdx.Insert(key, s);
    if (key >= m_nextKey) m_nextKey = key + 1;
    return TRUE;
  }
  void BulkFinish() {
    ++m_gen;
    m_seq.BuildInOrder((uint32_t)m_recs.size());
    RebuildScopes();
    m_refs.AddAll(m_recs.data(), m_recs.size(), sizeof(T));
    if constexpr (DB_HasBulkIndex<T>) {
      m_extra.Build(m_slotKey.data(), m_recs.data(), m_recs.size());
    } else if constexpr (DB_HasIndex<T>) {
      for (size_t i = 0; i < m_recs.size(); ++i) m_extra.Add(m_slotKey[i], m_recs[i]);
    }
  }
  // Refilling in sequence order over the storage of the records held, for record types
  // without names, numbers, scopes or indexes of their own: BeginRefill (n), then
  // RefillNext (key) for each of the n records, the caller overwriting every member of
  // the record it returns (its arrays keep their capacity), then BulkFinish. Keys must be
  // non-zero and distinct (the caller has checked).
  void BeginRefill(size_t n) {
    static_assert(!DB_HasName<T> && !DB_HasNumber<T> && !DB_HasScope<T> && !DB_HasIndex<T>,
                  "a refill rebuilds the key, sequence and reference indexes only");
    ++m_gen;
    m_recs.resize(n);
    m_slotKey.clear();
    m_slotKey.reserve(n);
    m_free.clear();
    m_keyIdx.Reset();
    m_keyIdx.Reserve(n);
    m_refs.Clear();
    m_seq.Clear();
    m_nextKey = 1;
  }
  T& RefillNext(UINT key) {
    const uint32_t s = (uint32_t)m_slotKey.size();
    m_slotKey.push_back(key);
    m_keyIdx.Insert(key, s);
    if (key >= m_nextKey) m_nextKey = key + 1;
    if constexpr (DB_HasKeyMember<T>) m_recs[s].key = key;
    return m_recs[s];
  }
  // Room for n records (and the room after a read, DB_RoomAfterRead).
  void Reserve(size_t n) {
    const size_t room = n + DB_RoomAfterRead(n);
    m_recs.reserve(room);
    m_slotKey.reserve(room);
    m_keyIdx.Reserve(room);
    if constexpr (DB_HasName<T>) m_nameIdx.reserve(n);
    if constexpr (DB_HasNumber<T>) m_numIdx.Reserve(n);
  }
  void Swap(DB_CRecordSet& o) {
    ++m_gen;
    ++o.m_gen;
    m_recs.swap(o.m_recs);
    m_slotKey.swap(o.m_slotKey);
    m_free.swap(o.m_free);
    m_keyIdx.Swap(o.m_keyIdx);
    m_nameIdx.swap(o.m_nameIdx);
    m_numIdx.Swap(o.m_numIdx);
    std::swap(m_renumbered, o.m_renumbered);
    std::swap(m_extra, o.m_extra);
    m_refs.Swap(o.m_refs);
    m_seq.Swap(o.m_seq);
    std::swap(m_nextKey, o.m_nextKey);
    RebuildScopes();
    o.RebuildScopes();
  }

 private:
  struct ByPos {
    const DB_CSeqIndex* seq;
    bool operator()(uint32_t a, uint32_t b) const { return seq->PositionOf(a) < seq->PositionOf(b); }
  };
  using ScopeSet = std::set<uint32_t, ByPos>;

  uint32_t NewSlot() {
    if (!m_free.empty()) {
      uint32_t s = m_free.back();
      m_free.pop_back();
      // The last free slot taken: a long list (a large deletion undone) gives its room back.
      if (m_free.empty() && m_free.capacity() >= kKeptFree) decltype(m_free)().swap(m_free);
      return s;
    }
    m_recs.emplace_back();
    m_slotKey.push_back(0);
    return (uint32_t)(m_recs.size() - 1);
  }
  void IndexName(uint32_t s) {
    // The newest owner wins: inside a batch that exchanges names, a record may take a
    // name whose old owner has not been rewritten yet.
    if constexpr (DB_HasName<T>) m_nameIdx.insert_or_assign(DB_CNameKey{ScopeOf(m_recs[s]), m_recs[s].name.str()}, m_slotKey[s]);
  }
  void UnindexName(const T& r, UINT key) {
    if constexpr (DB_HasName<T>) {
      auto it = m_nameIdx.find(DB_CNameKey{ScopeOf(r), r.name.str()});
      // Only the entry that points at this record: a batch may have put a new owner there.
      if (it != m_nameIdx.end() && it->second == key) m_nameIdx.erase(it);
    } else {
      (void)r; (void)key;
    }
  }
  void IndexExtra(uint32_t s) {
    if constexpr (DB_HasNumber<T>) {
      // The newest owner wins, as for names.
      if (const UINT number = m_recs[s].number) {
        if (uint32_t* owner = m_numIdx.Find(number)) *owner = m_slotKey[s];
        else m_numIdx.Insert(number, m_slotKey[s]);
      }
      if (m_recs[s].number != m_slotKey[s]) ++m_renumbered;
    }
    if constexpr (DB_HasIndex<T>) m_extra.Add(m_slotKey[s], m_recs[s]);
    m_refs.Add(&m_recs[s]);
  }
  void UnindexExtra(const T& r, UINT key) {
    if constexpr (DB_HasNumber<T>) {
      const uint32_t* owner = r.number ? m_numIdx.Find(r.number) : nullptr;
      if (owner && *owner == key) m_numIdx.Erase(r.number);
      if (r.number != key) --m_renumbered;
    }
    if constexpr (DB_HasIndex<T>) m_extra.Remove(key, r);
    m_refs.Remove(&r);
    (void)key;
  }
  void AddScope(uint32_t s) {
    if constexpr (DB_HasScope<T>) {
      UINT sc = ScopeOf(m_recs[s]);
      auto it = m_scopes.find(sc);
      if (it == m_scopes.end()) it = m_scopes.emplace(sc, ScopeSet(ByPos{&m_seq})).first;
      it->second.insert(s);
    } else {
      (void)s;
    }
  }
  void RemoveScope(uint32_t s, const T& r) {
    if constexpr (DB_HasScope<T>) {
      auto it = m_scopes.find(ScopeOf(r));
      if (it == m_scopes.end()) return;
      it->second.erase(s);
      if (it->second.empty()) m_scopes.erase(it);
    } else {
      (void)s; (void)r;
    }
  }
  void RebuildScopes() {
    if constexpr (DB_HasScope<T>) {
      m_scopes.clear();
      for (uint32_t s = m_seq.First(); s != NIL; s = m_seq.Next(s)) {
        UINT sc = ScopeOf(m_recs[s]);
        auto it = m_scopes.find(sc);
        if (it == m_scopes.end()) it = m_scopes.emplace(sc, ScopeSet(ByPos{&m_seq})).first;
        it->second.insert(it->second.end(), s);
      }
    }
  }

  // Large arrays are mapped on their own (DB_CMappedAlloc): a table read in writes its
  // records into huge pages, and gives them back whole when dropped.
  std::vector<T, DB_CMappedAlloc<T>> m_recs;           // by slot
  std::vector<UINT, DB_CMappedAlloc<UINT>> m_slotKey;  // by slot, 0 when free
  std::vector<uint32_t, DB_CMappedAlloc<uint32_t>> m_free;  // slots free, mapped when large
  static constexpr size_t kKeptFree = 1024;                  // room an emptied list keeps
  DB_CKeyIndex m_keyIdx;
  std::unordered_map<DB_CNameKey, UINT, DB_CNameKeyHash> m_nameIdx;
  DB_CKeyIndex m_numIdx;  // number to key: numbers are mostly the keys, dense
  size_t m_renumbered = 0;                   // records whose number is not their key
  struct NoIndex {};
  template <class U> struct IndexOf { using type = NoIndex; };
  template <class U> requires DB_HasIndex<U> struct IndexOf<U> { using type = typename U::Index; };
  typename IndexOf<T>::type m_extra;
  DB_CRefIndex m_refs;
  std::unordered_map<UINT, ScopeSet> m_scopes;
  DB_CSeqIndex m_seq;
  UINT m_nextKey = 1;
  uint64_t m_gen = 0;
};
