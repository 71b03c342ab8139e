/*
 * Flattens a record description into a cached list of leaf fields, each carrying its path, type,
 * rules and the chain of accessors that reaches it in a record, and builds every field-wise
 * operation on that list: compare, copy, pack and unpack, unit conversion, checks of reals, ranges
 * and names, text form and parsing, and dumps. DB_FlatFields and DB_RefFields cache per
 * description under a mutex, with a per-thread shortcut for the last description asked.
 * DB_ReplayOnto carries the change from one version of a record to another onto a third. Plain
 * fields are replayed one by one, while lists of entries naming records (DB_REF_REMOVE) are merged
 * by the key each entry names. Packing and unpacking share one byte layout, which lets
 * WriteEntries move list entries by packing them and unpacking into their new slots.
 */
#include "db/DBField.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <cstdio>
#include "db/CUnitCtrl.h"

namespace {
using Chain = std::vector<std::pair<void* (*)(void*), size_t>>;

// inherited: the element rule a field of records declares for the arrays of its entries.
void Flatten(const DB_CRecordDesc& desc, const std::string& prefix, int since, const Chain& chain,
             const DB_CFlatField::List& list, std::vector<DB_CFlatField>& out, DB_ElementRuleFn inherited = nullptr) {
  // Each field of desc yields flat fields through add. A record field recurses with its path plus
  // "." and the accessor chain extended. Any other field becomes one flat field per element, or a
  // single one when it has no count.
  for (const DB_CField& f : desc.m_fields) {
    // A nested field is dated no earlier than its enclosing field: the later of the two wins.
    const int fieldSince = std::max(since, f.since);
    std::string name = prefix + f.name;
    // The chain of a flat field is the parent's chain plus this field's accessor and the element's
    // byte offset; an address is resolved by calling each accessor on the running pointer and
    // adding its offset.
    auto add = [&](const std::string& path, int index, size_t offset) {
      auto c = chain;
      c.emplace_back(f.addr, offset);
      if (f.type == DBF_RECORD) {
        DB_CFlatField::List inner = list;
        // A counted record field starts a list. Its entries' fields get a List holding the parent
        // chain (without this field), the array accessor, the entry index, the size, the remover
        // and the count accessor. Example: "pts" of count 3 holding "id" gives pts[0].id,
        // pts[1].id and pts[2].id, with list.index 0, 1 and 2 and size 3. An uncounted record
        // keeps the enclosing list.
        if (f.count > 0) inner = DB_CFlatField::List{chain, f.addr, index, f.count, f.removeAt, f.countAddr};
        // An element rule declared on a record field passes to all its descendants unless one
        // declares its own.
        Flatten(f.sub(), path + ".", fieldSince, c, inner, out, f.rangeBy ? f.rangeBy : inherited);
        return;
      }
      DB_CFlatField flat;
      flat.path = path;
      flat.type = f.type;
      flat.unitKind = f.unitKind;
      flat.since = fieldSince;
      flat.range = f.range;
      flat.rangeBy = f.rangeBy ? f.rangeBy : inherited;
      flat.element = index;
      // entry is the index within the list only for fields that sit in one; 0 otherwise.
      flat.entry = list.array ? list.index : 0;
      flat.ref = f.ref;
      flat.nameRule = f.nameRule;
      flat.rule = f.rule;
      flat.charCount = f.type == DBF_CHARS ? f.count : 0;
      flat.chain = std::move(c);
      flat.list = list;
      out.push_back(std::move(flat));
    };
    // For DBF_CHARS the count is the character length, so the field stays whole. Other counted
    // fields expand per element at offset i*elemSize: count 3 with elemSize 8 gives offsets 0, 8
    // and 16.
    if (f.count > 0 && f.type != DBF_CHARS) {
      for (int i = 0; i < f.count; ++i) add(name + "[" + std::to_string(i) + "]", i, (size_t)i * f.elemSize);
    } else {
      add(name, 0, 0);
    }
  }
}
}  // namespace

const std::vector<DB_CFlatField>& DB_FlatFields(const DB_CRecordDesc& desc) {
  // The last description this thread asked for: a walk over a table's records asks for
  // the same one again and again. Entries of the cache never move nor go.
  thread_local const DB_CRecordDesc* lastDesc = nullptr;
  thread_local const std::vector<DB_CFlatField>* lastFields = nullptr;
  // The shortcut reads no shared state, so the repeated case takes no lock.
  if (lastDesc == &desc) return *lastFields;
  static std::mutex mu;
  // Map nodes keep their addresses when others are added, which keeps the returned references and
  // the thread-local pointers valid.
  static std::map<const DB_CRecordDesc*, std::vector<DB_CFlatField>> cache;
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(&desc);
  if (it == cache.end()) {
    std::vector<DB_CFlatField> v;
    // The root starts at since 1, with an empty chain and no list. Record-typed fields never enter
    // the result, because add recurses before pushing.
    Flatten(desc, "", 1, {}, {}, v);
    it = cache.emplace(&desc, std::move(v)).first;
  }
  lastDesc = &desc;
  lastFields = &it->second;
  return it->second;
}

// Removes the slot this field's entry occupies from its list in rec and keeps the list's count in
// step.
void DB_RemoveListEntry(const DB_CFlatField& f, void* rec) {
  const DB_CFlatField::List& l = f.list;
  // A field outside any list, or a list without a remover, is left alone.
  if (!l.array || !l.removeAt) return;
  char* parent = (char*)rec;
  for (const auto& c : l.parent) parent = (char*)c.first(parent) + c.second;
  l.removeAt(l.array(parent), l.index, l.size);
  if (!l.countAddr) return;
  int& count = *(int*)l.countAddr(parent);
  // The count drops only when the removed slot was in use; removing a slot at or past the count
  // leaves the count unchanged.
  if (l.index < count) --count;
}

namespace {
// Numbers compare bit for bit, so 0.0 and -0.0 differ and two NaNs with equal bits are the same.
// Lists compare by size, then by their bytes.
bool SameValue(const DB_CFlatField& f, const void* a, const void* b) {
  switch (f.type) {
    case DBF_INT:
    case DBF_UINT: return std::memcmp(a, b, 4) == 0;
    case DBF_DOUBLE: return std::memcmp(a, b, sizeof(double)) == 0;
    case DBF_STRING: return *(const CString*)a == *(const CString*)b;
    case DBF_CHARS: return std::memcmp(a, b, (size_t)f.charCount) == 0;
    case DBF_UINTLIST: {
      const CUIntArray &x = *(const CUIntArray*)a, &y = *(const CUIntArray*)b;
      return x.GetSize() == y.GetSize() &&
             (x.GetSize() == 0 || std::memcmp(x.GetData(), y.GetData(), (size_t)x.GetSize() * sizeof(UINT)) == 0);
    }
    case DBF_REALLIST: {
      const CArray<double> &x = *(const CArray<double>*)a, &y = *(const CArray<double>*)b;
      return x.GetSize() == y.GetSize() &&
             (x.GetSize() == 0 || std::memcmp(x.GetData(), y.GetData(), (size_t)x.GetSize() * sizeof(double)) == 0);
    }
    // No flat field is record-typed (Flatten recurses instead), so this case only closes the
    // switch.
    case DBF_RECORD: return true;
  }
  return true;
}

// Strings and lists are copied by assignment of the container; numbers and chars by bytes,
// charCount of them for chars.
void CopyValue(const DB_CFlatField& f, const void* src, void* dst) {
  switch (f.type) {
    case DBF_INT:
    case DBF_UINT: std::memcpy(dst, src, 4); break;
    case DBF_DOUBLE: std::memcpy(dst, src, sizeof(double)); break;
    case DBF_STRING: *(CString*)dst = *(const CString*)src; break;
    case DBF_CHARS: std::memcpy(dst, src, (size_t)f.charCount); break;
    case DBF_UINTLIST: *(CUIntArray*)dst = *(const CUIntArray*)src; break;
    case DBF_REALLIST: *(CArray<double>*)dst = *(const CArray<double>*)src; break;
    case DBF_RECORD: break;
  }
}

// One list of entries that name records (DB_REF_REMOVE) of a record type: its entries'
// fields by entry, the field naming the record in each, the field counting them.
struct ListOfEntries {
  // The List shared by every field of this list, pointing into the flat-field cache.
  const DB_CFlatField::List* list = nullptr;
  UINT classId = 0;                                       // the table the entries name
  std::vector<std::vector<const DB_CFlatField*>> entries;  // by index
  // Position, within each entry's field list, of the first DB_REF_REMOVE field. It is found in
  // entry 0 and used for every entry, since all entries have the same layout.
  size_t keyAt = 0;                                       // in an entry's fields
  const DB_CFlatField* count = nullptr;

  // True for the count field and for every field of the same list, meaning same array accessor and
  // same parent chain.
  bool Holds(const DB_CFlatField& f) const { return &f == count || (f.list.array == list->array && f.list.parent == list->parent); }
  int Size() const { return (int)entries.size(); }
  UINT KeyOf(const void* rec, int i) const { return *(const UINT*)entries[(size_t)i][keyAt]->Addr(rec); }
  // The entries in use: as counted, else up to the first that names nothing.
  int Length(const void* rec) const {
    // A stored count is clamped to the slots: 7 in a 5-slot list reads as 5, and -2 reads as 0.
    if (count) return std::clamp(*(const int*)count->Addr(rec), 0, Size());
    int n = 0;
    while (n < Size() && KeyOf(rec, n) != 0) ++n;
    return n;
  }
  // Compares entry i of a with entry j of b position by position, relying on every entry listing
  // its fields in the same order.
  bool SameEntry(const void* a, int i, const void* b, int j) const {
    for (size_t k = 0; k < entries[(size_t)i].size(); ++k)
      if (!SameValue(*entries[(size_t)i][k], entries[(size_t)i][k]->Addr(a), entries[(size_t)j][k]->Addr(b))) return false;
    return true;
  }
  // Covers every slot, unused ones included, and the count, so trailing leftovers also count as a
  // difference.
  bool SameWhole(const void* a, const void* b) const {
    for (const auto& e : entries)
      for (const DB_CFlatField* f : e)
        if (!DB_SameField(*f, a, b)) return false;
    return !count || DB_SameField(*count, a, b);
  }
  // The index of the entry in use naming key, -1 when none does.
  int Find(const void* rec, UINT key) const {
    // Only entries in use are searched, and the first match wins.
    for (int i = 0, n = Length(rec); i < n; ++i)
      if (KeyOf(rec, i) == key) return i;
    return -1;
  }
  // Whether an entry in use names a record that another one names too.
  bool NamesTwice(const void* rec) const {
    // Find returns the first index with a key, so a later index with that key is a repeat: keys 3,
    // 5, 3 give Find(3) = 0 at i = 2, hence true. Zero keys are never counted.
    for (int i = 0, n = Length(rec); i < n; ++i)
      if (KeyOf(rec, i) != 0 && Find(rec, KeyOf(rec, i)) != i) return true;
    return false;
  }
};

// The lists of entries that name records of a record type, read through rec (any record of
// the type: the field counting a list is known by its address).
std::vector<ListOfEntries> ListsOfEntries(const std::vector<DB_CFlatField>& flat, void* rec) {
  // One ListOfEntries per distinct list holding an int or uint field ruled DB_REF_REMOVE; lists
  // without such a field are not listed.
  std::vector<ListOfEntries> lists;
  for (const DB_CFlatField& f : flat) {
    if (f.ref.rule != DB_REF_REMOVE || !f.list.array || (f.type != DBF_UINT && f.type != DBF_INT)) continue;
    bool known = false;
    // A second key-like field of a list already found adds no list.
    for (const ListOfEntries& l : lists) known = known || l.Holds(f);
    if (known) continue;
    ListOfEntries l;
    l.list = &f.list;
    l.classId = f.ref.classId;
    l.entries.resize((size_t)f.list.size);
    for (const DB_CFlatField& g : flat)
      if (g.list.array == f.list.array && g.list.parent == f.list.parent) l.entries[(size_t)g.list.index].push_back(&g);
    // Entry 0 always exists here, because a field in a list has list.size at least its index plus
    // one.
    for (size_t k = 0; k < l.entries[0].size(); ++k)
      if (l.entries[0][k]->ref.rule == DB_REF_REMOVE) {
        l.keyAt = k;
        break;
      }
    if (f.list.countAddr) {
      char* parent = (char*)rec;
      for (const auto& c : f.list.parent) parent = (char*)c.first(parent) + c.second;
      const void* count = f.list.countAddr(parent);
      for (const DB_CFlatField& g : flat)
        if (g.type == DBF_INT && g.Addr(rec) == count) l.count = &g;
    }
    lists.push_back(std::move(l));
  }
  return lists;
}

// The entries the replay of from -> to leaves in the list of `now` (written since), in
// order, each as the record and index it is read from; false when the list cannot be
// merged by the records its entries name (one names a record twice).
bool MergeEntries(const ListOfEntries& l, const void* from, const void* to, const void* now, bool changeWins,
                  std::vector<std::pair<const void*, int>>& out) {
  // Duplicate keys would make entries ambiguous, so a merge is refused; the caller then leaves
  // now's list as it is.
  if (l.NamesTwice(from) || l.NamesTwice(to) || l.NamesTwice(now)) return false;
  out.clear();
  // The result starts as now's entries in use, each referring to now and its slot.
  for (int i = 0, n = l.Length(now); i < n; ++i) out.emplace_back(now, i);
  auto findOut = [&](UINT key) {
    for (size_t r = 0; r < out.size(); ++r)
      if (l.KeyOf(out[r].first, out[r].second) == key) return (int)r;
    return -1;
  };
  for (int i = 0, n = l.Length(from); i < n; ++i) {
    const UINT key = l.KeyOf(from, i);
    if (key == 0) continue;
    const int r = findOut(key);
    const int j = l.Find(to, key);
    if (j < 0) {
      if (r >= 0) out.erase(out.begin() + r);  // the change took it
    } else if (r >= 0 && (changeWins || l.SameEntry(now, out[(size_t)r].second, from, i)) && !l.SameEntry(from, i, to, j)) {
      out[(size_t)r] = {to, j};  // the change rewrote it
    }
  }
  for (int j = 0, n = l.Length(to); j < n; ++j) {
    const UINT key = l.KeyOf(to, j);
    // Entries the change added are appended unless from already had them, out holds them, or out
    // already fills every slot. Example: from {1,2}, to {2,3}, now {1,2,4}: key 1 left, giving
    // {2,4}; key 3 is new, giving {2,4,3}.
    if (key == 0 || l.Find(from, key) >= 0 || findOut(key) >= 0 || (int)out.size() >= l.Size()) continue;
    out.emplace_back(to, j);  // the change gave it
  }
  return true;
}

// Writes the entries into now's list, in order, the slots after them empty and the count
// theirs.
void WriteEntries(const ListOfEntries& l, const std::vector<std::pair<const void*, int>>& entries, void* now) {
  // Read before any is written: an entry may come from now itself.
  std::vector<std::vector<unsigned char>> bytes;
  // A one-field list, reused so that each field of an entry is packed and unpacked alone.
  std::vector<DB_CFlatField> one(1);
  for (const auto& [rec, i] : entries) {
    std::vector<unsigned char> b;
    for (const DB_CFlatField* f : l.entries[(size_t)i]) {
      one[0] = *f;
      const size_t at = b.size();
      // Sizing before packing matches DB_PackedSize to DB_PackRecord; the bytes of an entry are
      // its fields in entry order.
      b.resize(at + DB_PackedSize(one, rec));
      DB_PackRecord(one, rec, b.data() + at);
    }
    bytes.push_back(std::move(b));
  }
  // The j-th entry lands in slot j through slot j's own fields, which can move an entry to a
  // different index.
  for (size_t j = 0; j < bytes.size(); ++j) {
    const unsigned char* in = bytes[j].data();
    for (const DB_CFlatField* f : l.entries[j]) {
      one[0] = *f;
      in = DB_UnpackRecord(one, in, now);
    }
  }
  char* parent = (char*)now;
  for (const auto& c : l.list->parent) parent = (char*)c.first(parent) + c.second;
  void* first = l.list->array(parent);
  const int n = (int)entries.size();
  // removeAt is called at index n once for each slot after the written ones.
  for (int j = n; j < l.Size(); ++j) l.list->removeAt(first, n, l.Size());
  // With a count field, the count becomes the number written; without one, length is read up to
  // the first zero key.
  if (l.count) *(int*)l.count->Addr(now) = n;
}

// DB_ReplayOnto's lists.
BOOL ReplayLists(const std::vector<ListOfEntries>& lists, const void* from, const void* to, void* now,
                 const DB_CReKeyed* reKeyed, bool changeWins) {
  BOOL changed = FALSE;
  for (const ListOfEntries& l : lists) {
    // Nothing to do when now already matches to, or when the change wins and it left the list as
    // it was.
    if (l.SameWhole(now, to) || (changeWins && l.SameWhole(from, to))) continue;
    bool namesReKeyed = false;
    // Only runs when reKeyed is given. Contains looks up (classId, key) pairs for the keys now
    // names.
    for (int i = 0, n = l.Length(now); reKeyed && i < n && !namesReKeyed; ++i)
      namesReKeyed = reKeyed->Contains(l.classId, l.KeyOf(now, i));
    // If now names a re-keyed record, or its list is still as in from, the whole list, slots and
    // count, is taken from to; no key merge happens.
    if (namesReKeyed || l.SameWhole(now, from)) {
      for (const auto& e : l.entries)
        for (const DB_CFlatField* f : e) DB_CopyField(*f, to, now);
      if (l.count) DB_CopyField(*l.count, to, now);
      changed = TRUE;
      continue;
    }
    std::vector<std::pair<const void*, int>> entries;
    if (!MergeEntries(l, from, to, now, changeWins, entries)) continue;
    // Unchanged when the merge keeps every entry of now where it is.
    bool same = (int)entries.size() == l.Length(now);
    // A merge that keeps each of now's entries at its own slot, adding none, is no change; nothing
    // is written.
    for (size_t j = 0; same && j < entries.size(); ++j) same = entries[j].first == now && entries[j].second == (int)j;
    if (same) continue;
    WriteEntries(l, entries, now);
    changed = TRUE;
  }
  return changed;
}
}  // namespace
// Resolves the field's address in both records, then compares as SameValue does.
bool DB_SameField(const DB_CFlatField& f, const void* a, const void* b) { return SameValue(f, f.Addr(a), f.Addr(b)); }

bool DB_SameFields(const std::vector<DB_CFlatField>& fields, const void* a, const void* b) {
  for (const DB_CFlatField& f : fields)
    if (!DB_SameField(f, a, b)) return false;
  return true;
}

// Resolves both addresses, then copies as CopyValue does.
void DB_CopyField(const DB_CFlatField& f, const void* src, void* dst) { CopyValue(f, f.Addr(src), f.Addr(dst)); }

bool DB_CReKeyed::Contains(UINT classId, UINT key) const {
  // binary_search requires keys sorted by (classId, key), pair order first by classId.
  return std::binary_search(keys.begin(), keys.end(), std::make_pair(classId, key));
}

// Replays from -> to onto now. Returns TRUE when any field or list of now was written.
BOOL DB_ReplayOnto(const DB_CRecordDesc& desc, const void* from, const void* to, void* now,
                   const DB_CReKeyed* reKeyed, BOOL bChangeWins) {
  const std::vector<DB_CFlatField>& flat = DB_FlatFields(desc);
  // Lists are found through now; any record of the type would serve.
  const std::vector<ListOfEntries> lists = ListsOfEntries(flat, now);
  BOOL changed = FALSE;
  for (const DB_CFlatField& f : flat) {
    bool inList = false;
    for (const ListOfEntries& l : lists) inList = inList || l.Holds(f);
    // List fields are left to ReplayLists. A field already equal in now and to is skipped. When
    // the change wins, a field the change touched is copied (from != to); otherwise a field is
    // copied only where now still equals from. Example: from 1, to 2, now 3 keeps 3 unless
    // bChangeWins, which writes 2.
    if (inList || DB_SameField(f, now, to) || (bChangeWins ? DB_SameField(f, from, to) : !DB_SameField(f, now, from)))
      continue;
    DB_CopyField(f, to, now);
    changed = TRUE;
  }
  // ReplayLists is called first, so lists are replayed even when plain fields changed.
  return ReplayLists(lists, from, to, now, reKeyed, bChangeWins != FALSE) || changed;
}

BOOL DB_GiveBackListEntries(const DB_CRecordDesc& desc, const void* before, const void* after, void* now) {
  // Swapping from and to undoes the before -> after list change on now. changeWins false keeps
  // now's own rewrites, and no re-keyed keys are checked.
  return ReplayLists(ListsOfEntries(DB_FlatFields(desc), now), after, before, now, nullptr, false);
}

const std::vector<const DB_CFlatField*>& DB_RefFields(const DB_CRecordDesc& desc) {
  thread_local const DB_CRecordDesc* lastDesc = nullptr;  // as DB_FlatFields
  thread_local const std::vector<const DB_CFlatField*>* lastFields = nullptr;
  if (lastDesc == &desc) return *lastFields;
  static std::mutex mu;
  static std::map<const DB_CRecordDesc*, std::vector<const DB_CFlatField*>> cache;
  // The flat list is fetched before this mutex is taken, so the two caches' locks are never held
  // together. The pointers point into the flat cache's stable vectors.
  const std::vector<DB_CFlatField>& flat = DB_FlatFields(desc);
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(&desc);
  if (it == cache.end()) {
    std::vector<const DB_CFlatField*> v;
    for (const DB_CFlatField& f : flat)
      if (f.ref.IsSet()) v.push_back(&f);
    it = cache.emplace(&desc, std::move(v)).first;
  }
  lastDesc = &desc;
  lastFields = &it->second;
  return it->second;
}

void DB_ConvertRecord(const DB_CRecordDesc& desc, void* rec, const CUnitCtrl* pUnit, BOOL bIn) {
  if (!pUnit || !rec) return;
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    // Only reals with a nonzero unitKind convert. bIn picks ConvertIn, otherwise ConvertOut, in
    // place.
    if (f.type != DBF_DOUBLE || f.unitKind == 0) continue;
    double* p = (double*)f.Addr(rec);
    *p = bIn ? pUnit->ConvertIn(f.unitKind, *p) : pUnit->ConvertOut(f.unitKind, *p);
  }
}

namespace {
// memcpy writes raw bytes of v, so out needs no alignment. Returns the position just after them.
template <class V> unsigned char* Put(unsigned char* out, const V& v) {
  std::memcpy(out, &v, sizeof v);
  return out + sizeof v;
}
template <class V> const unsigned char* Take(const unsigned char* in, V& v) {
  std::memcpy(&v, in, sizeof v);
  return in + sizeof v;
}
// The elements of a list field: their count, then their bytes.
template <class A> unsigned char* PutList(unsigned char* out, const A& a) {
  // A uint32 element count, followed by the elements' raw bytes, sizeof one element each.
  const size_t bytes = (size_t)a.GetSize() * sizeof(*a.GetData());
  out = Put(out, (uint32_t)a.GetSize());
  if (bytes) std::memcpy(out, a.GetData(), bytes);
  return out + bytes;
}
template <class A> const unsigned char* TakeList(const unsigned char* in, A& a) {
  uint32_t n = 0;
  in = Take(in, n);
  // The array is resized to the read count before the bytes are copied in; a count of 0 empties
  // it.
  a.SetSize((INT_PTR)n);
  const size_t bytes = (size_t)n * sizeof(*a.GetData());
  if (bytes) std::memcpy(a.GetData(), in, bytes);
  return in + bytes;
}
}  // namespace

// Must match DB_PackRecord byte for byte: 4 for int and uint, 8 for a real, 4 plus length for a
// string, charCount for chars, 4 plus 4 or 8 per element for lists. Example: the string "abc"
// takes 7 bytes.
size_t DB_PackedSize(const std::vector<DB_CFlatField>& fields, const void* rec) {
  size_t n = 0;
  for (const DB_CFlatField& f : fields) {
    const void* p = f.Addr(rec);
    switch (f.type) {
      case DBF_INT:
      case DBF_UINT: n += 4; break;
      case DBF_DOUBLE: n += 8; break;
      case DBF_STRING: n += 4 + (size_t)((const CString*)p)->GetLength(); break;
      case DBF_CHARS: n += (size_t)f.charCount; break;
      case DBF_UINTLIST: n += 4 + 4 * (size_t)((const CUIntArray*)p)->GetSize(); break;
      case DBF_REALLIST: n += 4 + 8 * (size_t)((const CArray<double>*)p)->GetSize(); break;
      case DBF_RECORD: break;
    }
  }
  return n;
}

// Fields are written back to back with no tags or field count, so only the same field list can
// read them back. Returns the position after the last byte.
unsigned char* DB_PackRecord(const std::vector<DB_CFlatField>& fields, const void* rec, unsigned char* out) {
  for (const DB_CFlatField& f : fields) {
    const void* p = f.Addr(rec);
    switch (f.type) {
      case DBF_INT:
      case DBF_UINT: out = Put(out, *(const uint32_t*)p); break;
      case DBF_DOUBLE: out = Put(out, *(const double*)p); break;
      case DBF_STRING: {
        const CString& t = *(const CString*)p;
        const uint32_t n = (uint32_t)t.GetLength();
        out = Put(out, n);
        // Only the string's characters are written, without a terminator; the length prefix bounds
        // them.
        if (n) std::memcpy(out, t.c_str(), n);
        out += n;
        break;
      }
      case DBF_CHARS:
        std::memcpy(out, p, (size_t)f.charCount);
        out += f.charCount;
        break;
      case DBF_UINTLIST: out = PutList(out, *(const CUIntArray*)p); break;
      case DBF_REALLIST: out = PutList(out, *(const CArray<double>*)p); break;
      case DBF_RECORD: break;
    }
  }
  return out;
}

// Reads fields in the order and layout DB_PackRecord wrote them with the same field list. Returns
// the position after the bytes it consumed.
const unsigned char* DB_UnpackRecord(const std::vector<DB_CFlatField>& fields, const unsigned char* in, void* rec) {
  for (const DB_CFlatField& f : fields) {
    void* p = f.Addr(rec);
    switch (f.type) {
      case DBF_INT:
      case DBF_UINT: in = Take(in, *(uint32_t*)p); break;
      case DBF_DOUBLE: in = Take(in, *(double*)p); break;
      case DBF_STRING: {
        uint32_t n = 0;
        in = Take(in, n);
        *(CString*)p = CString((const char*)in, (int)n);
        in += n;
        break;
      }
      case DBF_CHARS:
        std::memcpy(p, in, (size_t)f.charCount);
        in += f.charCount;
        break;
      case DBF_UINTLIST: in = TakeList(in, *(CUIntArray*)p); break;
      case DBF_REALLIST: in = TakeList(in, *(CArray<double>*)p); break;
      case DBF_RECORD: break;
    }
  }
  return in;
}

BOOL DB_AllRealsFinite(const DB_CRecordDesc& desc, const void* rec) { return DB_AllRealsFinite(DB_FlatFields(desc), rec); }

// NaN and both infinities fail, in single reals and in every element of real lists.
BOOL DB_AllRealsFinite(const std::vector<DB_CFlatField>& flat, const void* rec) {
  for (const DB_CFlatField& f : flat) {
    if (f.type == DBF_DOUBLE && !std::isfinite(*(const double*)f.Addr(rec))) return FALSE;
    if (f.type == DBF_REALLIST)
      for (double v : *(const CArray<double>*)f.Addr(rec))
        if (!std::isfinite(v)) return FALSE;
  }
  return TRUE;
}

namespace {
// -0.0 == 0.0 holds, so the sign bit is what singles out -0.0. It matters because comparisons here
// are bitwise.
bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }
}  // namespace

BOOL DB_HasNegativeZero(const DB_CRecordDesc& desc, const void* rec) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    if (f.type == DBF_DOUBLE && IsNegativeZero(*(const double*)f.Addr(rec))) return TRUE;
    if (f.type == DBF_REALLIST)
      for (double v : *(const CArray<double>*)f.Addr(rec))
        if (IsNegativeZero(v)) return TRUE;
  }
  return FALSE;
}

void DB_ClearNegativeZeros(const DB_CRecordDesc& desc, void* rec) { DB_ClearNegativeZeros(DB_FlatFields(desc), rec); }

void DB_ClearNegativeZeros(const std::vector<DB_CFlatField>& flat, void* rec) {
  for (const DB_CFlatField& f : flat) {
    if (f.type == DBF_DOUBLE) {
      double* p = (double*)f.Addr(rec);
      if (IsNegativeZero(*p)) *p = 0.0;
    }
    if (f.type == DBF_REALLIST)
      for (double& v : *(CArray<double>*)f.Addr(rec))
        if (IsNegativeZero(v)) v = 0.0;
  }
}

// Each test is written as a negated comparison, so NaN fails any closed or open bound. A side of
// any other kind sets no bound.
bool DB_CRange::Contains(double v) const {
  if (loKind == CLOSED && !(v >= lo)) return false;
  if (loKind == OPEN && !(v > lo)) return false;
  if (hiKind == CLOSED && !(v <= hi)) return false;
  if (hiKind == OPEN && !(v < hi)) return false;
  return true;
}

BOOL DB_AllInRange(const DB_CRecordDesc& desc, const void* rec, std::string* pBad, const void* kept) {
  return DB_AllInRange(DB_FlatFields(desc), rec, pBad, kept);
}

namespace {
// Whether v, outside f's range, is the value kept holds in the same place, bit for bit,
// and f's range a rule of input (DB_AllInRange).
bool SameRange(const DB_CRange& a, const DB_CRange& b) {
  // Bounds, kinds and rule must all match exactly.
  return a.loKind == b.loKind && a.hiKind == b.hiKind && a.rule == b.rule && a.lo == b.lo && a.hi == b.hi;
}
template <class V> bool KeptAsStored(const DB_CFlatField& f, const DB_CRange& r, const void* kept, V v) {
  // Only input-rule ranges let a stored value stay. The check is a bitwise match with kept's value
  // at the same place.
  if (!kept || r.rule != DB_RULE_INPUT) return false;
  const V was = *(const V*)f.Addr(kept);
  return std::memcmp(&was, &v, sizeof v) == 0;
}
template <class A>
bool KeptAsStored(const DB_CFlatField& f, const DB_CRange& r, const void* kept, const A& list, INT_PTR i) {
  if (!kept || r.rule != DB_RULE_INPUT) return false;
  const A& was = *(const A*)f.Addr(kept);
  // A list element passes only when kept's list reaches index i and holds the same bits there.
  return i < was.GetSize() && std::memcmp(&was[i], &list[i], sizeof list[i]) == 0;
}
template <class A> bool ListInRange(const DB_CFlatField& f, const DB_CRange& r, const void* p, const void* kept) {
  const A& a = *(const A*)p;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (!r.Contains(a[i]) && !KeptAsStored(f, r, kept, a, i)) return false;
  return true;
}
template <class V> bool ValueInRange(const DB_CFlatField& f, const DB_CRange& r, const void* p, const void* kept) {
  const V v = *(const V*)p;
  // Integer values are tested as doubles against the range.
  return r.Contains((double)v) || KeptAsStored(f, r, kept, v);
}
}  // namespace

BOOL DB_AllInRange(const std::vector<DB_CFlatField>& flat, const void* rec, std::string* pBad, const void* kept) {
  for (const DB_CFlatField& f : flat) {
    // Fields without a range always pass.
    if (!f.HasRange()) continue;
    const void* p = f.Addr(rec);
    // A range by the record: the one the record written gives. A value kept as stored
    // passes only where the record replaced gives its place the same range (a model
    // changed gives the slot another meaning: new input).
    const DB_CRange r = f.RangeIn(rec);
    // When the range comes from the record through rangeBy and kept gives this place a different
    // range, kept is ignored here, so the value must lie in range.
    const void* keptHere = kept && f.rangeBy && !SameRange(f.RangeIn(kept), r) ? nullptr : kept;
    bool ok = true;
    switch (f.type) {
      case DBF_INT: ok = ValueInRange<int>(f, r, p, keptHere); break;
      case DBF_UINT: ok = ValueInRange<unsigned>(f, r, p, keptHere); break;
      case DBF_DOUBLE: ok = ValueInRange<double>(f, r, p, keptHere); break;
      case DBF_UINTLIST: ok = ListInRange<CUIntArray>(f, r, p, keptHere); break;
      case DBF_REALLIST: ok = ListInRange<CArray<double>>(f, r, p, keptHere); break;
      // Strings and chars have no range check.
      default: break;
    }
    if (!ok) {
      // pBad receives the path of the first failing field, and checking stops there.
      if (pBad) *pBad = f.path;
      return FALSE;
    }
  }
  return TRUE;
}

namespace {
// Bytes of 0x80 and above are not control, because of the unsigned cast, so multibyte UTF-8
// passes.
bool IsControl(char c) { return (unsigned char)c < 0x20 || c == 0x7f; }
}  // namespace

BOOL DB_HasControlChar(const CString& s) {
  for (int i = 0; i < s.GetLength(); ++i)
    if (IsControl(s[i])) return TRUE;
  return FALSE;
}

namespace {
const char kWideSpace[] = "\xE3\x80\x80";  // the full-width space, U+3000
}  // namespace

BOOL DB_IsBlank(const CString& s) {
  const std::string t = s.c_str();
  // An empty string counts as blank. Any byte other than an ASCII space or a full wide-space
  // sequence makes the string non-blank.
  for (size_t i = 0; i < t.size();) {
    if (t[i] == ' ') ++i;
    else if (t.compare(i, 3, kWideSpace) == 0) i += 3;
    else return FALSE;
  }
  return TRUE;
}

BOOL DB_HasBlankEnd(const CString& s) {
  const std::string t = s.c_str();
  if (t.empty()) return FALSE;
  if (t.front() == ' ' || t.back() == ' ') return TRUE;
  // Empty is FALSE. An ASCII space or a wide space at either end makes it TRUE.
  return t.compare(0, 3, kWideSpace) == 0 || (t.size() >= 3 && t.compare(t.size() - 3, 3, kWideSpace) == 0);
}

CString DB_TrimBlanks(const CString& s) {
  const std::string t = s.str();
  size_t b = 0;
  // Strips ASCII and wide spaces from the front, then from the back without passing b, so an
  // all-blank string yields an empty one.
  for (;;) {
    if (b < t.size() && t[b] == ' ') ++b;
    else if (t.compare(b, 3, kWideSpace) == 0) b += 3;
    else break;
  }
  size_t e = t.size();
  for (;;) {
    if (e > b && t[e - 1] == ' ') --e;
    else if (e - b >= 3 && t.compare(e - 3, 3, kWideSpace) == 0) e -= 3;
    else break;
  }
  return CString(t.substr(b, e - b));
}

// Control characters become spaces, then blanks at the ends are trimmed: "\tab\n" becomes "ab".
CString DB_CNameRule::Mend(const CString& s) {
  std::string t = s.str();
  for (char& c : t)
    if (IsControl(c)) c = ' ';
  return DB_TrimBlanks(CString(t));
}

bool DB_CNameRule::Accepts(const CString& s) const {
  // An unset rule accepts anything. Otherwise the empty string fails, because DB_IsBlank holds for
  // it.
  if (!given) return true;
  if (TooLong(s)) return false;
  return !DB_IsBlank(s) && !DB_HasBlankEnd(s) && !DB_HasControlChar(s);
}

BOOL DB_AllNamesGiven(const DB_CRecordDesc& desc, const void* rec, std::string* pBad, const void* kept) {
  return DB_AllNamesGiven(DB_FlatFields(desc), rec, pBad, kept);
}

BOOL DB_AllNamesGiven(const std::vector<DB_CFlatField>& flat, const void* rec, std::string* pBad, const void* kept) {
  for (const DB_CFlatField& f : flat) {
    if (!f.nameRule.IsSet() || f.type != DBF_STRING) continue;
    const CString& name = *(const CString*)f.Addr(rec);
    if (f.nameRule.Accepts(name)) continue;
    // A name the rule rejects still passes when it equals the name kept holds in that field.
    if (kept && name.str() == ((const CString*)f.Addr(kept))->str()) continue;
    if (pBad) *pBad = f.path;
    return FALSE;
  }
  return TRUE;
}

CString DB_QuoteWord(const CString& s) {
  // The empty string is quoted so that it still shows as a word, "". A backslash alone does not
  // trigger quoting, but inside quotes it is escaped.
  bool quote = s.IsEmpty();
  for (int i = 0; i < s.GetLength() && !quote; ++i) {
    char c = s[i];
    quote = c == ' ' || c == '"' || c == '=' || IsControl(c);
  }
  if (!quote) return s;
  CString r("\"");
  for (int i = 0; i < s.GetLength(); ++i) {
    char c = s[i];
    if (c == '"' || c == '\\') { r += '\\'; r += c; }
    else if (c == '\t') r += "\\t";
    else if (c == '\n') r += "\\n";
    else if (IsControl(c)) {
      char hex[8];
      // Other control characters become \x followed by two hex digits, for example byte 1 becomes
      // \x01.
      std::snprintf(hex, sizeof hex, "\\x%02X", (unsigned)(unsigned char)c);
      r += hex;
    } else r += c;
  }
  r += '"';
  return r;
}

CString DB_FieldText(const DB_CFlatField& f, const void* rec, BOOL bRaw) {
  const void* p = f.Addr(rec);
  CString s;
  switch (f.type) {
    case DBF_INT: s.Format("%d", *(const int*)p); break;
    case DBF_UINT: s.Format("%u", *(const unsigned*)p); break;
    // %.15g prints up to 15 significant digits.
    case DBF_DOUBLE: s.Format("%.15g", *(const double*)p); break;
    case DBF_STRING: s = bRaw ? *(const CString*)p : DB_QuoteWord(*(const CString*)p); break;
    case DBF_CHARS: {
      const char* c = (const char*)p;
      int n = 0;
      while (n < f.charCount && c[n]) ++n;
      s = bRaw ? CString(c, n) : DB_QuoteWord(CString(c, n));
      break;
    }
    case DBF_UINTLIST: {
      const CUIntArray& a = *(const CUIntArray*)p;
      // An empty list prints as "-", which ParseList reads back as empty.
      if (a.IsEmpty()) return CString("-");
      for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        CString e;
        e.Format(i ? ",%u" : "%u", a[i]);
        s += e;
      }
      break;
    }
    case DBF_REALLIST: {
      const CArray<double>& a = *(const CArray<double>*)p;
      if (a.IsEmpty()) return CString("-");
      for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        CString e;
        e.Format(i ? ",%.15g" : "%.15g", a[i]);
        s += e;
      }
      break;
    }
    case DBF_RECORD: break;
  }
  return s;
}

namespace {
bool ParseLong(const std::string& t, long long lo, long long hi, long long& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtoll(t.c_str(), &end, 10);
  // The whole text must be consumed. errno catches overflow of long long, and the bounds catch the
  // type's own range.
  return errno == 0 && end && *end == 0 && v >= lo && v <= hi;
}
// A key: 0 to 4294967295; -1 stands for 4294967295 (the gap of a member's point list).
bool ParseKey(const std::string& t, UINT& k) {
  long long v = 0;
  if (!ParseLong(t, -1, 4294967295LL, v)) return false;
  k = v < 0 ? 0xFFFFFFFFu : (UINT)v;
  return true;
}
// A finite real and nothing else.
bool ParseReal(const std::string& t, double& d) {
  if (t.empty()) return false;
  char* end = nullptr;
  d = std::strtod(t.c_str(), &end);
  // strtod would accept inf and nan; isfinite rejects them.
  return end && !*end && std::isfinite(d);
}
// A comma-separated list of items, "-" for none; false when an item does not parse.
template <class T, class Array, class Parse>
bool ParseList(const std::string& t, Array& out, Parse parse) {
  // "" fails, because the single empty item does not parse, and so does "1,,2". "3,-1" with
  // ParseKey gives 3 and 4294967295.
  out.RemoveAll();
  if (t == "-") return true;
  size_t at = 0;
  for (;;) {
    size_t comma = t.find(',', at);
    T v{};
    if (!parse(t.substr(at, comma == std::string::npos ? std::string::npos : comma - at), v)) return false;
    out.Add(v);
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}
}  // namespace

// Parses text into the field. On failure it returns FALSE and leaves the field as it was, since
// lists are parsed into a copy first.
BOOL DB_SetFieldText(const DB_CFlatField& f, void* rec, const CString& text, int nIndex) {
  void* p = f.Addr(rec);
  const std::string t = text.str();
  switch (f.type) {
    case DBF_INT: {
      long long v = 0;
      if (!ParseLong(t, INT_MIN, INT_MAX, v)) return FALSE;
      *(int*)p = (int)v;
      return TRUE;
    }
    case DBF_UINT: {
      UINT k = 0;
      if (!ParseKey(t, k)) return FALSE;
      *(unsigned*)p = k;
      return TRUE;
    }
    case DBF_DOUBLE: {
      double d = 0.0;
      if (!ParseReal(t, d)) return FALSE;
      *(double*)p = d;
      return TRUE;
    }
    // Strings are stored as given, with no rule applied.
    case DBF_STRING: *(CString*)p = text; return TRUE;
    case DBF_CHARS: {
      if (text.GetLength() > f.charCount) return FALSE;
      // The area is zero-filled first. Text of exactly charCount characters leaves no NUL, which
      // DB_FieldText handles by its bound.
      std::memset(p, 0, (size_t)f.charCount);
      std::memcpy(p, t.data(), t.size());
      return TRUE;
    }
    case DBF_UINTLIST: {
      CUIntArray& a = *(CUIntArray*)p;
      if (nIndex >= 0) {
        UINT k = 0;
        // nIndex may equal the list size, which appends; any larger index fails.
        if (nIndex > a.GetSize() || !ParseKey(t, k)) return FALSE;
        a.SetAtGrow(nIndex, k);
        return TRUE;
      }
      CUIntArray out;
      if (!ParseList<UINT>(t, out, ParseKey)) return FALSE;
      a = out;
      return TRUE;
    }
    case DBF_REALLIST: {
      CArray<double>& a = *(CArray<double>*)p;
      if (nIndex >= 0) {
        double d = 0.0;
        if (nIndex > a.GetSize() || !ParseReal(t, d)) return FALSE;
        a.SetAtGrow(nIndex, d);
        return TRUE;
      }
      CArray<double> out;
      if (!ParseList<double>(t, out, ParseReal)) return FALSE;
      a = out;
      return TRUE;
    }
    case DBF_RECORD: break;
  }
  return FALSE;
}

// An empty filter wants every field. A name matches a path it prefixes only at a '.' or '['
// boundary or at the path's end: "pts" matches "pts[0].id" but not "ptsx".
BOOL DB_CDumpFilter::WantsField(const std::string& path) const {
  if (fields.empty()) return TRUE;
  for (const std::string& name : fields) {
    if (path.compare(0, name.size(), name) != 0) continue;
    if (path.size() == name.size() || path[name.size()] == '.' || path[name.size()] == '[') return TRUE;
  }
  return FALSE;
}

BOOL DB_CDumpFilter::FieldsExist(const DB_CRecordDesc& desc, std::string& bad) const {
  for (const std::string& name : fields) {
    DB_CDumpFilter one;
    one.fields.push_back(name);
    bool found = false;
    // Each filter name is tried alone against every flat path. The first name matching none goes
    // into bad.
    for (const DB_CFlatField& f : DB_FlatFields(desc)) found = found || one.WantsField(f.path);
    if (!found) {
      bad = name;
      return FALSE;
    }
  }
  return TRUE;
}

void DB_DumpRecord(const DB_CRecordDesc& desc, const void* rec, CString& out, const DB_CDumpFilter* pFilter) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    if (pFilter && !pFilter->WantsField(f.path)) continue;
    // Each field appends " path=text", using DB_FieldText with its default third argument.
    out += ' ';
    out += f.path.c_str();
    out += '=';
    out += DB_FieldText(f, rec);
  }
}

// Compares like SameValue over every flat field, bitwise for numbers, and stops at the first
// difference.
bool DB_SameRecord(const DB_CRecordDesc& desc, const void* a, const void* b) {
  for (const DB_CFlatField& f : DB_FlatFields(desc)) {
    const void* p = f.Addr(a);
    const void* q = f.Addr(b);
    switch (f.type) {
      case DBF_INT:
      case DBF_UINT:
        if (std::memcmp(p, q, sizeof(int)) != 0) return false;
        break;
      case DBF_DOUBLE:
        if (std::memcmp(p, q, sizeof(double)) != 0) return false;
        break;
      case DBF_STRING:
        if (*(const CString*)p != *(const CString*)q) return false;
        break;
      case DBF_CHARS:
        if (std::memcmp(p, q, (size_t)f.charCount) != 0) return false;
        break;
      case DBF_UINTLIST: {
        const CUIntArray &x = *(const CUIntArray*)p, &y = *(const CUIntArray*)q;
        if (x.GetSize() != y.GetSize() || (x.GetSize() && std::memcmp(x.GetData(), y.GetData(), (size_t)x.GetSize() * sizeof(UINT))))
          return false;
        break;
      }
      case DBF_REALLIST: {
        const CArray<double> &x = *(const CArray<double>*)p, &y = *(const CArray<double>*)q;
        if (x.GetSize() != y.GetSize() ||
            (x.GetSize() && std::memcmp(x.GetData(), y.GetData(), (size_t)x.GetSize() * sizeof(double))))
          return false;
        break;
      }
      case DBF_RECORD: break;
    }
  }
  return true;
}

const DB_CFlatField* DB_FindField(const DB_CRecordDesc& desc, const char* path) {
  if (!path) return nullptr;
  for (const DB_CFlatField& f : DB_FlatFields(desc))
    if (f.path == path) return &f;
  return nullptr;
}
