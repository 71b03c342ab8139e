// The generic table: reads and transactions over one record type. The table classes
// (CClassMdul, CClassStor...) derive from it, add their own reads and writes, and give
// their rules through three hooks: CheckRecord (a record's own validity), NewPosition
// (where TR_Add puts a new record) and CheckDelete (may these keys go, by a rule of the
// table's own); what else goes with deleted records only their references declare.
//
// Rules across fields or records that a field declares (DB_CRecordRule.h: a tower's
// standard floors, the counts of basement stories) are kept by every write of either side
// of them, judged on what the write leaves (a batch whole); a write that breaks one is
// refused (DB_WRITE_RULE), and a model file that breaks one opens, told.
//
// Rules every table keeps, in every write: keys are unique and within 1 to DB_MAX_KEY;
// every real is finite; every name field keeps its declared rule (DBField.h, Name()); a
// record with a `name` member has it unique within its name scope, unless its names are
// free (kFreeName, DB_CRecordSet.h); array writes are
// all or nothing, judged on the state after the whole write (so a batch may exchange
// names); an empty array changes nothing and succeeds. TR_Add of a record whose key
// member is 0 takes the next free key (GetNewKey, DB_FreeKey); a non-zero key is used
// as given and refused when taken. Records without a key member (one-record tables) live
// under key 1. A record with a `number` member takes its key as number when the number is
// 0; numbers are unique. A record that another table's records refer to
// (DB_CDataBase::IsInUse) can be neither deleted nor renumbered.
//
// References (DBField.h): a record whose reference fields name no record is refused, and
// so is one that gives a field a record of a kind it does not take (Kinds), or a record
// a new kind that a field naming it does not take; a
// record kept under another table's key (DB_CRecordDesc::m_keyOf) needs that record. A
// deletion refused, because a record keeps one of the keys or by a rule of the table's
// own (CheckDelete), is described (DB_CRefusal: the record and what keeps it) and, for the
// undoable TR_Del, told to the user (DB_CDataBase::Refuse); the records that go with the
// deleted ones, and the references that leave them, go by the declared rules in the same
// transaction: one undo brings all back. The plain Del keeps the same rules, as one plain
// change.
//
// GetWriteRefusal tells why a one-record write would be refused, by the same rules, and
// DescribeWrite tells it as data (DB_CWriteRefusal), so that an editor can name the reason
// and the control concerned; DescribeWrites tells it of a write of several records.
//
// A model file is held to these rules as each declares (DB_RULE, DBField.h): those the
// model cannot be read soundly without refuse the file; those of input are mended or kept
// on open (ReviewLoaded). A write that replaces a record may carry back unchanged, bit
// for bit, a value (a number, a name) that breaks a rule of input as the record under its
// old key holds it (IsSound's kept): a value kept on open never locks the rest of its
// record; a value the write changes keeps every rule, and sound rules are never waived.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "afx/CArray.h"
#include "db/CKeyBits.h"
#include "db/DB_CData.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_CFieldRules.h"
#include "db/DB_CRecordRule.h"
#include "db/DB_CRefusal.h"
#include "db/DB_CScopedChange.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableBase.h"
#include "db/DB_CTableOp.h"
#include "db/DB_FreeKey.h"

template <class T>
class DB_CTable : public DB_CTableBase {
 public:
  using Rec = T;
  explicit DB_CTable(UINT nClassID) : DB_CTableBase(nClassID) {}

  // ---- Reads ----
  BOOL Get(UINT key, T& rec) const {
    const T* p = Set() ? Set()->Find(key) : nullptr;
    if (!p) return FALSE;
    rec = *p;
    return TRUE;
  }
  // The first record (one-record tables).
  BOOL Get(T& rec) const {
    if (!Set() || Set()->Count() == 0) return FALSE;
    rec = Set()->SlotRec(Set()->FirstSlot());
    return TRUE;
  }
  BOOL Exist(UINT key) const { return Set() && Set()->Exist(key); }
  void GetKeyList(CUIntArray& keys) const {
    keys.RemoveAll();
    if (!Set()) return;
    keys.vec().reserve((size_t)Set()->Count());
    Set()->ForEach([&](UINT k, const T&) { keys.Add(k); });
  }
  void GetList(CUIntArray& keys, CArray<T>& recs) const {
    keys.RemoveAll();
    recs.RemoveAll();
    if (!Set()) return;
    Set()->ForEach([&](UINT k, const T& r) { keys.Add(k); recs.Add(r); });
  }
  // Calls f (key, record) for every record in sequence order, without copying them; f
  // must not write to the table.
  template <class F> void ForEachRecord(F&& f) const {
    if (Set()) Set()->ForEach(f);
  }
  // Key of the record of that name (in the whole table), 0 when none.
  UINT GetKey(const CString& name) const { return Set() ? Set()->FindName(0, name) : 0; }
  // 1-based position, -1 when absent.
  int GetSeq(UINT key) const {
    int p = Set() ? Set()->Pos(key) : -1;
    return p < 0 ? -1 : p + 1;
  }
  // The key at a 1-based position, 0 when out of range.
  UINT GetKeyAtSeq(int seq) const { return Set() ? Set()->KeyAt(seq - 1) : 0; }
  // The key a new record takes (DB_FreeKey): 0 when every key is taken.
  UINT GetNewKey() const {
    return Set() ? DB_FreeKey(Set()->NextKey(), [&](UINT k) { return Set()->Exist(k); }) : 1;
  }
  // Walks in sequence order from DB_GetStart; FALSE at the end.
  BOOL GetNextData(POSITION& pos, UINT& key, T& rec) const {
    if (!pos || !Set()) return FALSE;
    uint32_t s = (uint32_t)((uintptr_t)pos - 1);
    key = Set()->SlotKey(s);
    rec = Set()->SlotRec(s);
    uint32_t n = Set()->NextSlot(s);
    pos = n == DB_CSeqIndex::NIL ? nullptr : (POSITION)(uintptr_t)(n + 1);
    return TRUE;
  }

  // ---- Transactions ----
  BOOL TR_Add(const T& rec) { return AddBatch(std::vector<T>{rec}, -1); }
  BOOL TR_Add(const CArray<T>& recs) { return AddBatch(recs.vec(), -1); }
  // Adds under that key, or replaces the record of that key.
  BOOL TR_Add(UINT key, const T& rec) {
    if (Exist(key)) return TR_Modify(key, rec);
    T r = rec;
    if constexpr (DB_HasKeyMember<T>) r.key = key;
    else if (key != 1) return FALSE;
    return AddBatch(std::vector<T>{r}, -1);
  }
  // Each record under its key (1 to DB_MAX_KEY, none twice), added, or replacing the record
  // of that key; one transaction, all or nothing.
  BOOL TR_Add(const CUIntArray& keys, const CArray<T>& recs);
  // The new records take positions nPos, nPos + 1... (1-based, up to GetCount() + 1).
  BOOL TR_Insert(const CArray<T>& recs, int nPos) {
    if (nPos < 1 || nPos > GetCount() + 1) return FALSE;
    return AddBatch(recs.vec(), nPos - 1);
  }
  BOOL TR_Modify(UINT key, const T& rec) { return ModifyBatch({key}, {key}, {rec}, nullptr); }
  BOOL TR_Modify(UINT oldKey, UINT newKey, const T& rec) { return ModifyBatch({oldKey}, {newKey}, {rec}, nullptr); }
  BOOL TR_Modify(const CUIntArray& keys, const CArray<T>& recs) {
    if (keys.GetSize() != recs.GetSize()) return FALSE;
    return ModifyBatch(keys.vec(), keys.vec(), recs.vec(), nullptr);
  }
  // The record found by its old name receives the record (it keeps its key).
  BOOL TR_Modify(const CString& oldName, const T& rec) { return ModifyByNames({oldName}, {rec}, nullptr); }
  BOOL TR_Modify(const CStringArray& oldNames, const CArray<T>& recs) {
    if (oldNames.GetSize() != recs.GetSize()) return FALSE;
    return ModifyByNames(oldNames.vec(), recs.vec(), nullptr);
  }
  BOOL TR_Del(UINT key) { return DeleteBatch({key}, TRUE); }
  BOOL TR_Del(const CUIntArray& keys) { return DeleteBatch(keys.vec(), TRUE); }
  // Moves the records as a block, keeping their order, right before the record now at
  // nPos (1-based); nPos 0 or GetCount() + 1 moves them to the end.
  BOOL TR_ChangeSeq(const CUIntArray& keys, int nPos);

  // Why TR_Add (oldKey 0) or TR_Modify (from oldKey to newKey) of rec would be refused, as
  // the table stands now; DB_WRITE_OK when it would not. An add under newKey 0 takes the
  // record's key member, or a fresh key when that is 0 too. For DB_WRITE_NAME and
  // DB_WRITE_FIELD, *pField gets the path of the field (as DB_FlatFields names it:
  // "matl2.anal.poisson").
  DB_WRITE_REFUSAL GetWriteRefusal(UINT oldKey, UINT newKey, const T& rec, std::string* pField = nullptr) const {
    return WriteRefusal(oldKey, newKey, rec, pField, nullptr);
  }

  // GetWriteRefusal as data: the reason with the keys as given, the field and the name the
  // record has (its `name` member), for the window that words it.
  DB_CWriteRefusal DescribeWrite(UINT oldKey, UINT newKey, const T& rec) const {
    return Describe(oldKey, newKey, rec, nullptr);
  }
  // DescribeWrite of a write of several records (TR_Add or TR_Insert: old keys 0;
  // TR_Modify from the old keys to the new ones), judged whole as the write is: the first
  // record whose own write would be refused, a name, number or key another record keeps
  // only when the write does not rewrite that record; then the first record whose name,
  // number or new key one before it in the write has.
  DB_CWriteRefusal DescribeWrites(const std::vector<UINT>& oldKeys, const std::vector<UINT>& newKeys,
                                  const std::vector<T>& recs) const;
  // The first rule across fields or records (DB_CRecordRule.h) that TR_Add (oldKey 0) or
  // TR_Modify (from oldKey to newKey) of rec would break, as the table stands, and nothing
  // else of the write; unset when none. A window asks it of what the user chooses, before
  // any write (a standard floor chosen for a tower's stories).
  DB_CRuleBreach GetRuleBreach(UINT oldKey, UINT newKey, const T& rec) const {
    DB_CRuleBreach b;
    if (!m_pDB || !m_pDB->HasRules(m_nID)) return b;
    std::unordered_set<UINT> touched;
    if (oldKey) touched.insert(oldKey);
    DB_CRuleWrite w;
    w.items.push_back(DB_CRuleItem{newKey, &rec, oldKey && Set() ? Set()->Find(oldKey) : nullptr});
    w.touched = &touched;
    RulesKept(w, &b);
    return b;
  }

 protected:
  // GetWriteRefusal; with pTouched, a name or number that only records of those keys keep
  // (the write rewrites them) is not taken. A rule across fields or records broken goes to
  // pRule.
  DB_WRITE_REFUSAL WriteRefusal(UINT oldKey, UINT newKey, const T& rec, std::string* pField,
                                const std::unordered_set<UINT>* pTouched, DB_CRuleBreach* pRule = nullptr) const;
  // Whether the records a write leaves (the items of w, each under its key after the write)
  // keep the rules across fields or records that the table's writes may break.
  BOOL RulesKept(DB_CRuleWrite& w, DB_CRuleBreach* pWhy = nullptr) const {
    w.db = m_pDB;
    return !m_pDB || m_pDB->RulesKept(m_nID, w, pWhy);
  }
  // The refusal of a write for that breach.
  static void TellRule(DB_CWriteRefusal& why, const DB_CRuleBreach& b) {
    why.kind = DB_WRITE_RULE;
    why.rule = b.rule;
    why.ruleKey = b.key;
    why.ruleText = b.text;
    why.ruleBound = b.bound;
    why.field = b.field;
    why.ruleRecord = b.record;
  }

  DB_CWriteRefusal Describe(UINT oldKey, UINT newKey, const T& rec, const std::unordered_set<UINT>* pTouched) const;
  // The write's description without a reason.
  DB_CWriteRefusal Unrefused(UINT oldKey, UINT newKey, const T& rec) const;

 public:
  // ---- Plain, not undoable, writes ----
  BOOL Add(UINT key, const T& rec) {
    T r = rec;
    if constexpr (DB_HasKeyMember<T>) r.key = key;
    else if (key != 1) return FALSE;
    return AddBatch(std::vector<T>{r}, -1, FALSE);
  }
  BOOL Del(UINT key) { return DeleteBatch({key}, FALSE); }
  // The stored record of that key takes rec's values (the key stays).
  BOOL Replace(UINT key, const T& rec) { return ModifyBatch({key}, {key}, {rec}, nullptr, FALSE); }

  int PutRecord(UINT key, const std::function<BOOL(void* rec)>& edit) override;
  BOOL DelRecord(UINT key) override { return TR_Del(key); }
  BOOL RenumberRecord(UINT oldKey, UINT newKey) override {
    const T* p = Set() ? Set()->Find(oldKey) : nullptr;
    if (!p) return FALSE;
    T rec = *p;
    if constexpr (DB_HasKeyMember<T>) rec.key = newKey;
    return TR_Modify(oldKey, newKey, rec);
  }
  CString GetUserText(UINT key) const override {
    const T* p = Set() ? Set()->Find(key) : nullptr;
    return p ? UserTextOf(key, *p) : CString();
  }
  CString GetUserTextOf(UINT key, const void* rec) const override {
    return rec ? UserTextOf(key, *static_cast<const T*>(rec)) : CString();
  }

  void EraseOwned(const std::vector<UINT>& keys, std::vector<UINT>& erased) override;

  // Within a transaction of another table (its dependants): erases those of the keys
  // that exist, unchecked.
  void EraseOf(const std::vector<UINT>& keys);

 protected:
  DB_CRecordSet<T>* Set() const { return m_pStore ? &static_cast<DB_CStore<T>*>(m_pStore)->m_set : nullptr; }
  BOOL CanWrite() const { return m_pStore && m_pDB && m_pDB->CanWrite(); }
  // A journal of this table's changes, which a replay over plain writes holds to the rules of
  // the database's own table of this class (a local table may be gone by then).
  std::unique_ptr<DB_CTableOp<T>> NewOp() const {
    const auto* own = static_cast<const DB_CTable<T>*>(m_pDB ? m_pDB->GetClass(m_nID) : nullptr);
    typename DB_CTableOp<T>::Rule rule;
    if (own) rule = [own](const T& r) { return own->CheckRecord(r) != FALSE; };
    return std::make_unique<DB_CTableOp<T>>(Set(), m_nID, std::move(rule));
  }

  // The record as the user knows it (GetUserText): its number, name, what it belongs to or
  // its key; empty in a table of one record.
  virtual CString UserTextOf(UINT key, const T& r) const;

  // The records of other tables that carry a record's unique name as text, rather than its
  // key, take the name open gave it (MendNames): renamed holds each record before and
  // after, counts gets how many records followed each; returns the class id of the table
  // whose records carry the names. Loaded records are rewritten in place, as open mends
  // them, outside any transaction. Default: none carries the names (0).
  virtual UINT FollowMendedNames(const std::vector<std::pair<T, T>>& renamed, std::vector<int>& counts) {
    (void)renamed;
    (void)counts;
    return 0;
  }

  // Hooks. CheckRecord holds the table's own rules: each a rule the model cannot be read
  // soundly without (DB_RULE_SOUND, DBField.h: a code that names something, a record of
  // another table that must exist, a geometry that holds together), so a model file that
  // breaks one is refused; a rule that only guards what the user enters is declared with
  // its field instead (a Range, the Name rule), where opening a file is lenient.
  virtual BOOL CheckRecord(const T& rec) const { (void)rec; return TRUE; }
  // The path of the field whose value breaks a CheckRecord rule of rec, when the rule is
  // about one field; empty otherwise.
  virtual std::string GetBadField(const T& rec) const { (void)rec; return {}; }
  // The path of the field a record read from a file breaks a CheckRecord rule in, for the
  // message that refuses the file (a list's shape too, which no write is refused for by
  // field); empty when the rule is about no one field.
  virtual std::string GetDamagedField(const T& rec) const { return GetBadField(rec); }
  // For a CheckRecord rule about no one field: the text key of the message that refuses
  // the file (its arguments: the record as the user knows it, then value, set here);
  // nullptr when the rule is about a field, or the table tells none.
  virtual const char* GetDamagedRule(const T& rec, CString& value) const {
    (void)rec;
    (void)value;
    return nullptr;
  }
  // The record's own rules: the table's and those of every table. kept: the record the
  // write replaces (under its key before the write), whose values outside a rule of input
  // the write may carry back unchanged (DB_AllInRange, DB_AllNamesGiven).
  BOOL IsSound(const T& rec, const T* kept = nullptr) const;
  // A record kept under another table's key needs that record.
  BOOL OwnerExists(UINT key) const;
  // Whether a record's field names the record (by any rule): it keeps its key. (What
  // is kept under its key the owner's table moves along, as sections do their factors.)
  BOOL IsNamed(UINT key) const { return m_pDB->FindUse(m_nID, key, DB_REF_NONE) != nullptr; }
  // Whether every real of the record is finite and every number within its field's range
  // (or kept as kept holds it, IsSound); the first that is not names its path.
  static BOOL FieldsSound(const T& rec, std::string& path, const T* kept = nullptr);
  // 0-based position of a new record that TR_Add places (the table as it is now).
  virtual int NewPosition(const T& rec) const { (void)rec; return Set()->Count(); }
  // May these keys go? A refusal says why (left unset: the table's own rule, told as
  // such); default: anything may go.
  virtual BOOL CheckDelete(const std::vector<UINT>& keys, DB_CRefusal& why) const {
    (void)keys;
    (void)why;
    return TRUE;
  }

  // The parts (DB_CRef::parts) that only the records of keys name go with them, and what
  // names those in turn, by the declared rules.
  void DropParts(const std::vector<UINT>& keys);

  // Keys of new records: given ones, else fresh ones above every key in use.
  BOOL AssignKeys(std::vector<T>& recs, std::vector<UINT>& keys) const;
  // Numbers of the records after a write, as CheckNames does for names.
  BOOL CheckNumbers(const std::vector<const T*>& finals, const std::unordered_set<UINT>& touched) const;
  // Names of the records after a write, unique in their scope: the given records (final,
  // each sound) against the records not touched by it (touched: deleted or rewritten).
  BOOL CheckNames(const std::vector<const T*>& finals, const std::unordered_set<UINT>& touched) const;

  BOOL AddBatch(std::vector<T> recs, int pos0, BOOL bUndoable = TRUE);

  // merge (optional) rewrites the incoming record from the stored one: the fields the
  // write does not carry.
  using Merge = void (*)(const T& stored, T& incoming);
  BOOL ModifyBatch(const std::vector<UINT>& oldKeys, const std::vector<UINT>& newKeys,
                   const std::vector<T>& in, Merge merge, BOOL bUndoable = TRUE);
  BOOL ModifyByNames(const std::vector<CString>& oldNames, const std::vector<T>& recs, Merge merge);

  BOOL DeleteBatch(const std::vector<UINT>& keys, BOOL bUndoable);

 protected:
  // ---- The record type, for the review of a model file just read (DB_CTableBase) ----
  const DB_CRecordDesc& RecordDesc() const override { return T::Desc(); }
  const DB_CFieldRules& FieldRules() const override { return DB_CFieldRules::Of<T>(); }
  BOOL CheckRaw(const void* rec) const override { return CheckRecord(*static_cast<const T*>(rec)); }
  std::string BadFieldRaw(const void* rec) const override { return GetDamagedField(*static_cast<const T*>(rec)); }
  const char* BadRuleRaw(const void* rec, CString& value) const override {
    return GetDamagedRule(*static_cast<const T*>(rec), value);
  }
  RawRec CopyRaw(const void* rec) const override { return std::make_shared<T>(*static_cast<const T*>(rec)); }
  int PosOf(UINT key) const override { return Set()->Pos(key); }
  const CString* UniqueNameOf(const void* rec) const override {
    if constexpr (DB_HasName<T>) return &static_cast<const T*>(rec)->name;
    else return (void)rec, nullptr;
  }
  UINT ScopeOfRaw(const void* rec) const override { return DB_CRecordSet<T>::ScopeOf(*static_cast<const T*>(rec)); }
  UINT NameHolder(UINT scope, const CString& name) const override { return Set()->FindName(scope, name); }
  void ForEachInScopeRaw(UINT scope, const std::function<void(const void*)>& f) const override {
    auto each = [&](UINT, const T& r) { f(&r); };
    if constexpr (DB_HasScope<T>) Set()->ForEachInScope(scope, each);
    else Set()->ForEach(each);
  }
  void ReplaceLoadedRaw(UINT key, void* rec) override { Set()->Replace(key, key, std::move(*static_cast<T*>(rec))); }
  void CommitRaw(const std::vector<UINT>& erase, std::vector<std::pair<UINT, RawRec>>& modify, BOOL bUndoable) override {
    auto op = NewOp();
    op->Reserve(erase.size() + modify.size(), modify.size());
    for (UINT k : erase) op->Erase(k);
    for (auto& [k, r] : modify) op->Modify(k, k, std::move(*static_cast<T*>(r.get())));
    m_pDB->CommitOp(std::move(op), bUndoable);
  }
  UINT FollowMendedNamesRaw(const std::vector<std::pair<RawRec, RawRec>>& renamed, std::vector<int>& counts) override {
    std::vector<std::pair<T, T>> typed;
    typed.reserve(renamed.size());
    for (const auto& [before, after] : renamed)
      typed.emplace_back(*static_cast<const T*>(before.get()), *static_cast<const T*>(after.get()));
    return FollowMendedNames(typed, counts);
  }

 private:
  POSITION StartPosition() const override {
    uint32_t s = Set()->FirstSlot();
    return s == DB_CSeqIndex::NIL ? nullptr : (POSITION)(uintptr_t)(s + 1);
  }
};

// The table's writes and checks, out of the class: a file that calls them compiles
// the calls, and each table's registration (DB_REGISTER_TABLE) compiles them once.

template <class T>
BOOL DB_CTable<T>::TR_Add(const CUIntArray& keys, const CArray<T>& recs) {
  if (!CanWrite() || keys.GetSize() != recs.GetSize()) return FALSE;
  if (keys.GetSize() == 0) return TRUE;
  std::unordered_set<UINT> seen;
  std::vector<UINT> oldKeys;
  std::vector<T> replaced, added;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    const UINT k = keys[i];
    if (!DB_IsKey(k) || !seen.insert(k).second) return FALSE;
    T r = recs[i];
    if constexpr (DB_HasKeyMember<T>) r.key = k;
    else if (k != 1) return FALSE;
    if (Exist(k)) {
      oldKeys.push_back(k);
      replaced.push_back(std::move(r));
    } else {
      added.push_back(std::move(r));
    }
  }
  DB_CScopedChange change(m_pDB);
  if (!change.IsOpen()) return FALSE;
  if (!replaced.empty() && !ModifyBatch(oldKeys, oldKeys, replaced, nullptr)) return FALSE;
  if (!added.empty() && !AddBatch(std::move(added), -1)) return FALSE;
  return change.Commit();
}

template <class T>
BOOL DB_CTable<T>::TR_ChangeSeq(const CUIntArray& keys, int nPos) {
  if (!CanWrite() || nPos < 0 || nPos > GetCount() + 1) return FALSE;
  const auto& k = keys.vec();
  if (k.empty()) return TRUE;
  std::unordered_set<UINT> block;
  for (UINT key : k)
    if (!Exist(key) || !block.insert(key).second) return FALSE;
  // The anchor: first record at or after nPos that is not moved.
  UINT anchor = 0;
  if (nPos >= 1) {
    for (uint32_t s = nPos <= GetCount() ? Set()->SlotOf(Set()->KeyAt(nPos - 1)) : DB_CSeqIndex::NIL;
         s != DB_CSeqIndex::NIL; s = Set()->NextSlot(s)) {
      if (!block.count(Set()->SlotKey(s))) { anchor = Set()->SlotKey(s); break; }
    }
  }
  std::vector<std::pair<int, UINT>> order;
  for (UINT key : k) order.emplace_back(Set()->Pos(key), key);
  std::sort(order.begin(), order.end());
  // Already a block right before the anchor: nothing to do.
  int end = anchor ? Set()->Pos(anchor) : Set()->Count();
  if (order.back().first - order.front().first + 1 == (int)order.size() && order.back().first + 1 == end)
    return TRUE;
  auto op = NewOp();
  op->Reserve(order.size());
  for (const auto& o : order) {
    // Each record goes right before the anchor (or to the end), after the ones moved
    // before it.
    int target = anchor ? Set()->Pos(anchor) : Set()->Count() - 1;
    int cur = Set()->Pos(o.second);
    if (anchor && cur < target) target -= 1;
    if (cur != target) op->Move(o.second, target);
  }
  m_pDB->CommitOp(std::move(op));
  return TRUE;
}

template <class T>
DB_CWriteRefusal DB_CTable<T>::DescribeWrites(const std::vector<UINT>& oldKeys, const std::vector<UINT>& newKeys,
                                              const std::vector<T>& recs) const {
  const size_t n = std::min({oldKeys.size(), newKeys.size(), recs.size()});
  std::unordered_set<UINT> touched;
  for (size_t i = 0; i < n; ++i)
    if (oldKeys[i]) touched.insert(oldKeys[i]);
  for (size_t i = 0; i < n; ++i)
    if (DB_CWriteRefusal why = Describe(oldKeys[i], newKeys[i], recs[i], &touched); why.IsSet()) return why;
  std::unordered_set<UINT> keys, numbers;
  std::unordered_set<DB_CNameKey, DB_CNameKeyHash> names;
  for (size_t i = 0; i < n; ++i) {
    DB_CWriteRefusal why = Unrefused(oldKeys[i], newKeys[i], recs[i]);
    UINT key = newKeys[i];
    if constexpr (DB_HasKeyMember<T>) {
      if (!key && !oldKeys[i]) key = recs[i].key;
    }
    if (key && !keys.insert(key).second) why.kind = DB_WRITE_KEY_TAKEN;
    if constexpr (DB_HasName<T>) {
      if (!why.IsSet() && !names.insert({DB_CRecordSet<T>::ScopeOf(recs[i]), recs[i].name.str()}).second)
        why.kind = DB_WRITE_NAME_TAKEN;
    }
    if constexpr (DB_HasNumber<T>) {
      const UINT number = recs[i].number ? recs[i].number : key;
      if (!why.IsSet() && number && !numbers.insert(number).second) why.kind = DB_WRITE_NUMBER_TAKEN;
    }
    if (why.IsSet()) return why;
  }
  // The rules across fields or records, over the write whole.
  if (m_pDB && m_pDB->HasRules(m_nID)) {
    DB_CRuleWrite w;
    for (size_t i = 0; i < n; ++i) {
      UINT key = newKeys[i];
      if constexpr (DB_HasKeyMember<T>) {
        if (!key && !oldKeys[i]) key = recs[i].key;
      }
      w.items.push_back(DB_CRuleItem{key, &recs[i], oldKeys[i] ? Set()->Find(oldKeys[i]) : nullptr});
    }
    w.touched = &touched;
    DB_CRuleBreach b;
    if (!RulesKept(w, &b)) {
      size_t at = 0;
      for (size_t i = 0; i < n; ++i)
        if (b.record.key && w.items[i].key == b.record.key) at = i;
      DB_CWriteRefusal why = Unrefused(oldKeys[at], newKeys[at], recs[at]);
      TellRule(why, b);
      return why;
    }
  }
  return Unrefused(0, 0, T());
}

template <class T>
DB_WRITE_REFUSAL DB_CTable<T>::WriteRefusal(UINT oldKey, UINT newKey, const T& rec, std::string* pField,
                                            const std::unordered_set<UINT>* pTouched, DB_CRuleBreach* pRule) const {
  auto heldByOther = [&](UINT owner) { return owner && owner != oldKey && !(pTouched && pTouched->count(owner)); };
  if (!CanWrite()) return DB_WRITE_NO_TABLE;
  T r = rec;
  UINT key = newKey;
  if (oldKey) {
    if (!Exist(oldKey)) return DB_WRITE_NO_RECORD;
    if (!DB_IsKey(newKey)) return DB_WRITE_KEY;
    if (newKey != oldKey && Exist(newKey)) return DB_WRITE_KEY_TAKEN;
    if (newKey != oldKey && IsNamed(oldKey)) return DB_WRITE_KEY_HELD;
    if (const DB_CRecordDesc::KindOf kindOf = T::Desc().m_kindOf) {
      const int kind = kindOf(&r);
      if (kind != kindOf(Set()->Find(oldKey)) && m_pDB->FindKindUse(m_nID, oldKey, kind)) return DB_WRITE_KIND_HELD;
    }
  } else {
    if constexpr (DB_HasKeyMember<T>) {
      if (!key) key = r.key;
    } else if (!key) {
      key = 1;
    }
    if (key && !DB_IsKey(key)) return DB_WRITE_KEY;
    if (key && Exist(key)) return DB_WRITE_KEY_TAKEN;
  }
  const T* kept = oldKey ? Set()->Find(oldKey) : nullptr;
  if (std::string name; !DB_AllNamesGiven(T::Desc(), &r, &name, kept)) {
    if (pField) *pField = name;
    return DB_WRITE_NAME;
  }
  if constexpr (DB_HasName<T>) {
    if (heldByOther(Set()->FindName(DB_CRecordSet<T>::ScopeOf(r), r.name))) return DB_WRITE_NAME_TAKEN;
  }
  if constexpr (DB_HasNumber<T>) {
    if (r.number == 0) r.number = key;
    if (heldByOther(r.number ? Set()->FindNumber(r.number) : 0)) return DB_WRITE_NUMBER_TAKEN;
  }
  if (!OwnerExists(key ? key : 1)) return DB_WRITE_RECORD;
  std::string field;
  if (FieldsSound(r, field, kept) && m_pDB->RefsExist(T::Desc(), &r) && m_pDB->RefKindsFit(T::Desc(), &r, kept, &field) &&
      CheckRecord(r)) {
    if (!m_pDB->HasRules(m_nID)) return DB_WRITE_OK;
    std::unordered_set<UINT> touched;
    if (pTouched) touched = *pTouched;
    if (oldKey) touched.insert(oldKey);
    DB_CRuleWrite w;
    w.items.push_back(DB_CRuleItem{key, &r, kept});
    w.touched = &touched;
    return RulesKept(w, pRule) ? DB_WRITE_OK : DB_WRITE_RULE;
  }
  if (field.empty()) field = GetBadField(r);
  if (field.empty()) return DB_WRITE_RECORD;
  if (pField) *pField = field;
  return DB_WRITE_FIELD;
}

template <class T>
DB_CWriteRefusal DB_CTable<T>::Describe(UINT oldKey, UINT newKey, const T& rec, const std::unordered_set<UINT>* pTouched) const {
  DB_CWriteRefusal why = Unrefused(oldKey, newKey, rec);
  DB_CRuleBreach rule;
  why.kind = WriteRefusal(oldKey, newKey, rec, &why.field, pTouched, &rule);
  if (why.kind == DB_WRITE_RULE) TellRule(why, rule);
  if (why.kind == DB_WRITE_KEY_HELD) m_pDB->DescribeAnyUse(m_nID, oldKey, why.use);
  if (why.kind == DB_WRITE_KIND_HELD) m_pDB->DescribeKindUse(m_nID, oldKey, T::Desc().m_kindOf(&rec), why.use);
  return why;
}

template <class T>
DB_CWriteRefusal DB_CTable<T>::Unrefused(UINT oldKey, UINT newKey, const T& rec) const {
  DB_CWriteRefusal why;
  why.classId = GetClassID();
  why.desc = &T::Desc();
  why.oldKey = oldKey;
  why.newKey = newKey;
  if constexpr (requires { { rec.name } -> std::convertible_to<CString>; }) why.name = rec.name;
  return why;
}

template <class T>
int DB_CTable<T>::PutRecord(UINT key, const std::function<BOOL(void* rec)>& edit) {
  if (!Set() || key == 0) return 0;
  T rec;
  rec.Initialize();
  if (const T* p = Set()->Find(key)) rec = *p;
  if (!edit(&rec)) return -1;
  return TR_Add(key, rec) ? 1 : 0;
}

template <class T>
void DB_CTable<T>::EraseOwned(const std::vector<UINT>& keys, std::vector<UINT>& erased) {
  for (UINT k : keys)
    if (Exist(k)) erased.push_back(k);
  EraseOf(keys);
}

template <class T>
void DB_CTable<T>::EraseOf(const std::vector<UINT>& keys) {
  if (!m_pStore || !m_pDB) return;
  auto op = NewOp();
  op->Reserve(keys.size());
  for (UINT k : keys)
    if (Exist(k)) op->Erase(k);
  m_pDB->CommitOp(std::move(op));
}

template <class T>
CString DB_CTable<T>::UserTextOf(UINT key, const T& r) const {
  (void)key;
  if constexpr (!DB_HasKeyMember<T>) {
    return CString();  // a table of one record
  } else {
    CString text;
    if constexpr (DB_HasNumber<T>) {
      text.Format("%u", r.number ? r.number : key);
      return text;
    }
    if constexpr (requires { r.name; }) {
      if (!DB_IsBlank(r.name)) return r.name;
    } else if constexpr (requires { r.strName; }) {
      if (!DB_IsBlank(r.strName)) return r.strName;
    }
    // What it belongs to: the record whose key it is kept under, else the record of its
    // first required reference that takes it along; that record's key where it is missing
    // (a damaged file), as the message that tells it names the missing record.
    auto belongsTo = [&](UINT classId, UINT ownerKey) {
      const DB_CStoreBase* owner = m_pDB ? m_pDB->GetStore(classId) : nullptr;
      if (owner && owner->Exist(ownerKey)) return m_pDB->GetRecordId(classId, ownerKey).text;
      CString k;
      k.Format("%u", ownerKey);
      return k;
    };
    if (const UINT owner = T::Desc().m_keyOf) return belongsTo(owner, key);
    for (const DB_CFlatField* f : DB_RefFields(T::Desc()))
      if (f->ref.required && f->ref.rule == DB_REF_CASCADE && f->type == DBF_UINT)
        return belongsTo(f->ref.classId, *(const unsigned*)f->Addr(&r));
    text.Format("%u", key);
    return text;
  }
}

template <class T>
BOOL DB_CTable<T>::IsSound(const T& rec, const T* kept) const {
  return DB_AllRealsFinite(T::Desc(), &rec) && DB_AllInRange(T::Desc(), &rec, nullptr, kept) &&
         DB_AllNamesGiven(T::Desc(), &rec, nullptr, kept) &&
         (!m_pDB || (m_pDB->RefsExist(T::Desc(), &rec) && m_pDB->RefKindsFit(T::Desc(), &rec, kept))) &&
         CheckRecord(rec);
}

template <class T>
BOOL DB_CTable<T>::OwnerExists(UINT key) const {
  const UINT owner = T::Desc().m_keyOf;
  if (!owner || !m_pDB) return TRUE;
  const DB_CStoreBase* s = m_pDB->GetStore(owner);
  return s && s->Exist(key);
}

template <class T>
BOOL DB_CTable<T>::FieldsSound(const T& rec, std::string& path, const T* kept) {
  for (const DB_CFlatField& f : DB_FlatFields(T::Desc())) {
    bool finite = true;
    if (f.type == DBF_DOUBLE) finite = std::isfinite(*(const double*)f.Addr(&rec));
    if (f.type == DBF_REALLIST)
      for (double v : *(const CArray<double>*)f.Addr(&rec)) finite = finite && std::isfinite(v);
    if (!finite) {
      path = f.path;
      return FALSE;
    }
  }
  return DB_AllInRange(T::Desc(), &rec, &path, kept);
}

template <class T>
void DB_CTable<T>::DropParts(const std::vector<UINT>& keys) {
  const auto& fields = DB_RefFields(T::Desc());
  for (size_t i = 0; i < fields.size(); ++i) {
    const DB_CFlatField* f = fields[i];
    // Nothing of the table names a part through that field: nothing to ask.
    if (!f->ref.parts || Set()->Refs().Names(i).Size() == 0) continue;
    std::unordered_map<UINT, UINT> named;  // a part, and how often the records going name it
    for (UINT k : keys)
      if (const T* r = Set()->Find(k)) DB_ForEachRefValue(*f, r, [&](UINT v) { ++named[v]; });
    std::vector<UINT> lone;
    for (const auto& [part, n] : named)
      if (part && Set()->Refs().CountOf(i, part) <= n) lone.push_back(part);
    if (lone.empty()) continue;
    std::sort(lone.begin(), lone.end());
    std::vector<UINT> erased;
    if (DB_CDataClass* table = m_pDB->GetClass(f->ref.classId)) table->EraseOwned(lone, erased);
    m_pDB->DropReferences(f->ref.classId, erased);
  }
}

template <class T>
BOOL DB_CTable<T>::AssignKeys(std::vector<T>& recs, std::vector<UINT>& keys) const {
  keys.clear();
  UINT next = Set()->NextKey();
  std::unordered_set<UINT> used;
  for (T& r : recs) {
    UINT k = 1;
    if constexpr (DB_HasKeyMember<T>) {
      if (r.key == 0) {
        next = DB_FreeKey(next, [&](UINT n) { return Set()->Exist(n) || used.count(n) > 0; });
        r.key = next;
      }
      k = r.key;
    }
    if (!DB_IsKey(k) || Set()->Exist(k) || !used.insert(k).second) return FALSE;
    if constexpr (DB_HasNumber<T>) {
      if (r.number == 0) r.number = k;
    }
    keys.push_back(k);
  }
  return TRUE;
}

template <class T>
BOOL DB_CTable<T>::CheckNumbers(const std::vector<const T*>& finals, const std::unordered_set<UINT>& touched) const {
  if constexpr (DB_HasNumber<T>) {
    std::unordered_set<UINT> seen;
    for (const T* r : finals) {
      if (r->number == 0 || !seen.insert(r->number).second) return FALSE;
      UINT owner = Set()->FindNumber(r->number);
      if (owner && !touched.count(owner)) return FALSE;
    }
  } else {
    (void)finals; (void)touched;
  }
  return TRUE;
}

template <class T>
BOOL DB_CTable<T>::CheckNames(const std::vector<const T*>& finals, const std::unordered_set<UINT>& touched) const {
  if constexpr (DB_HasName<T>) {
    std::unordered_set<DB_CNameKey, DB_CNameKeyHash> seen;
    for (const T* r : finals) {
      DB_CNameKey nk{DB_CRecordSet<T>::ScopeOf(*r), r->name.str()};
      if (!seen.insert(nk).second) return FALSE;
      UINT owner = Set()->FindName(nk.scope, r->name);
      if (owner && !touched.count(owner)) return FALSE;
    }
  } else {
    (void)finals; (void)touched;
  }
  return TRUE;
}

template <class T>
BOOL DB_CTable<T>::AddBatch(std::vector<T> recs, int pos0, BOOL bUndoable) {
  if (!CanWrite()) return FALSE;
  if (recs.empty()) return TRUE;
  std::vector<UINT> keys;
  if (!AssignKeys(recs, keys)) return FALSE;
  std::vector<const T*> finals;
  for (size_t i = 0; i < recs.size(); ++i) {
    if (!IsSound(recs[i]) || !OwnerExists(keys[i])) return FALSE;
    finals.push_back(&recs[i]);
  }
  if (!CheckNames(finals, {}) || !CheckNumbers(finals, {})) return FALSE;
  if (m_pDB->HasRules(m_nID)) {
    DB_CRuleWrite w;
    for (size_t i = 0; i < recs.size(); ++i) w.items.push_back(DB_CRuleItem{keys[i], &recs[i], nullptr});
    if (!RulesKept(w)) return FALSE;
  }
  auto op = NewOp();
  op->Reserve(recs.size());
  for (size_t i = 0; i < recs.size(); ++i) {
    const int at = pos0 >= 0 ? pos0 + (int)i : NewPosition(recs[i]);
    op->Insert(at, keys[i], std::move(recs[i]));
  }
  m_pDB->CommitOp(std::move(op), bUndoable);
  return TRUE;
}

template <class T>
BOOL DB_CTable<T>::ModifyBatch(const std::vector<UINT>& oldKeys, const std::vector<UINT>& newKeys,
                               const std::vector<T>& in, Merge merge, BOOL bUndoable) {
  if (!CanWrite()) return FALSE;
  if (oldKeys.empty()) return TRUE;
  std::unordered_set<UINT> touched, newSet;
  std::vector<T> recs(in);
  for (size_t i = 0; i < oldKeys.size(); ++i) {
    const T* stored = Set()->Find(oldKeys[i]);
    if (!stored || !touched.insert(oldKeys[i]).second) return FALSE;
    if (merge) merge(*stored, recs[i]);
    if constexpr (DB_HasKeyMember<T>) recs[i].key = newKeys[i];
    if constexpr (DB_HasNumber<T>) {
      if (recs[i].number == 0) recs[i].number = newKeys[i];
    }
  }
  for (size_t i = 0; i < newKeys.size(); ++i) {
    UINT nk = newKeys[i];
    if (!DB_IsKey(nk) || !newSet.insert(nk).second) return FALSE;
    if (nk != oldKeys[i] && Set()->Exist(nk)) return FALSE;  // taken (no key exchanges)
    if (nk != oldKeys[i] && (IsNamed(oldKeys[i]) || !OwnerExists(nk))) return FALSE;
    if (const DB_CRecordDesc::KindOf kindOf = T::Desc().m_kindOf) {
      const int kind = kindOf(&recs[i]);
      if (kind != kindOf(Set()->Find(oldKeys[i])) && m_pDB->FindKindUse(m_nID, oldKeys[i], kind)) return FALSE;
    }
  }
  std::vector<const T*> finals;
  for (size_t i = 0; i < recs.size(); ++i) {
    if (!IsSound(recs[i], Set()->Find(oldKeys[i]))) return FALSE;
    finals.push_back(&recs[i]);
  }
  if (!CheckNames(finals, touched) || !CheckNumbers(finals, touched)) return FALSE;
  if (m_pDB->HasRules(m_nID)) {
    DB_CRuleWrite w;
    for (size_t i = 0; i < recs.size(); ++i) w.items.push_back(DB_CRuleItem{newKeys[i], &recs[i], Set()->Find(oldKeys[i])});
    w.touched = &touched;
    if (!RulesKept(w)) return FALSE;
  }
  auto op = NewOp();
  op->Reserve(recs.size(), recs.size());
  for (size_t i = 0; i < recs.size(); ++i) op->Modify(oldKeys[i], newKeys[i], std::move(recs[i]));
  m_pDB->CommitOp(std::move(op), bUndoable);
  return TRUE;
}

template <class T>
BOOL DB_CTable<T>::ModifyByNames(const std::vector<CString>& oldNames, const std::vector<T>& recs, Merge merge) {
  std::vector<UINT> keys;
  for (size_t i = 0; i < oldNames.size(); ++i) {
    UINT k = Set() ? Set()->FindName(DB_CRecordSet<T>::ScopeOf(recs[i]), oldNames[i]) : 0;
    if (!k) return FALSE;
    keys.push_back(k);
  }
  return ModifyBatch(keys, keys, recs, merge);
}

template <class T>
BOOL DB_CTable<T>::DeleteBatch(const std::vector<UINT>& keys, BOOL bUndoable) {
  if (!CanWrite()) return FALSE;
  if (keys.empty()) return TRUE;
  CKeyBits seen;
  CKeyBits::CInserter in(seen);
  for (UINT k : keys)
    if (!Exist(k) || !in.Insert(k)) return FALSE;
  DB_CRefusal why;
  if (const UINT used = m_pDB->FirstInUse(m_nID, keys)) {
    m_pDB->DescribeUse(m_nID, used, why);
    m_pDB->Refuse(why, bUndoable);
    return FALSE;
  }
  if (!CheckDelete(keys, why)) {
    if (!why.IsSet()) why.record = m_pDB->GetRecordId(m_nID, keys.front());
    m_pDB->Refuse(why, bUndoable);
    return FALSE;
  }
  // The records that go with them and the references that leave them, by the declared
  // rules, go in the same change: one undo step, or one plain change (inside an open
  // group, the group's).
  const BOOL inGroup = m_pDB->InGroup();
  const BOOL group = m_pDB->BeginGroup(nullptr, bUndoable);
  DropParts(keys);
  m_pDB->DropReferences(m_nID, keys);
  auto op = NewOp();
  op->Reserve(keys.size());
  for (UINT k : keys) op->Erase(k);
  m_pDB->CommitOp(std::move(op), bUndoable || inGroup);
  if (group) m_pDB->CommitGroup();
  return TRUE;
}
