/*
 * Checks and repairs a table's records after a database is opened, and rewrites records when
 * records of another class are erased or lost. CheckLoaded only tests the records. ReviewLoaded
 * walks the store and gathers suspect records. It stops at the first breach it cannot mend and
 * fills report.damage. Otherwise it clears releasable references, notes range breaches, checks
 * table-wide rules and finally hands name breaches to MendNames. DropRefsTo and
 * DropLostListEntries rewrite records through CommitRaw. GiveBackListEntries later restores list
 * entries through the closures that DropLostListEntries collects.
 */
#include "db/DB_CTableBase.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <type_traits>
#include <unordered_set>
#include "db/CKeyBits.h"
#include "db/DBUnitText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CFieldRules.h"
#include "db/DB_CNameProposal.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CRefusal.h"
#include "db/DB_CStore.h"

namespace {

// Calls f (key, record) for every record of the store in sequence order.
template <class F>
void WalkStore(const DB_CStoreBase& store, F&& f) {
  using Fn = std::remove_reference_t<F>;
  // The lambda captures nothing, so it converts to a plain function pointer; the caller's functor
  // travels as the context pointer and is cast back to its own type.
  store.Walk([](void* ctx, UINT key, const void* rec) { (*static_cast<Fn*>(ctx))(key, rec); }, &f);
}

// A list's element as a path: "pos[2]" (the flat field's own path for a scalar).
std::string ElementPath(const DB_CFlatField& f, int index) {
  return index < 0 ? f.path : f.path + "[" + std::to_string(index) + "]";
}

}  // namespace

// With no store or no database there is nothing to check, so the result is TRUE. Otherwise badKey
// receives the first failing key in walk order.
BOOL DB_CTableBase::CheckLoaded(UINT& badKey) const {
  if (!m_pStore || !m_pDB) return TRUE;
  const DB_CFieldRules::Check fields(FieldRules(), *m_pDB);
  const UINT ownerId = RecordDesc().m_keyOf;
  const DB_CStoreBase* owner = ownerId ? m_pDB->GetStore(ownerId) : nullptr;
  BOOL ok = TRUE;
  WalkStore(*m_pStore, [&](UINT k, const void* r) {
    // The walk cannot be stopped early, so every record after the first failure is skipped, which
    // keeps badKey at that first key.
    if (!ok) return;
    // When the record type is keyed by another class (m_keyOf nonzero), each key must exist in
    // that owner's store; a missing owner store fails every record.
    if (!DB_IsKey(k) || !fields.Keeps(r) || !CheckRaw(r) || (ownerId && !(owner && owner->Exist(k)))) {
      ok = FALSE;
      badKey = k;
    }
  });
  // Table-wide rules run only when every record passed, and CheckTable may set badKey itself.
  return ok && CheckTable(badKey);
}

// Returns FALSE with report.damage filled at the first breach that cannot be mended. It returns
// TRUE after any mending, which may have replaced records in the store.
BOOL DB_CTableBase::ReviewLoaded(const std::vector<UINT>& nameClashes, DB_COpenReport& report) {
  if (!m_pStore || !m_pDB) return TRUE;
  const DB_CRecordDesc& desc = RecordDesc();
  const DB_CFieldRules::Check fields(FieldRules(), *m_pDB);
  const UINT ownerId = desc.m_keyOf;
  const DB_CStoreBase* owner = ownerId ? m_pDB->GetStore(ownerId) : nullptr;
  std::vector<UINT> suspects;
  WalkStore(*m_pStore, [&](UINT k, const void* r) {
    // Uses the same tests as CheckLoaded except the key test; only these suspects get the costlier
    // per-field breach listing below.
    if (!fields.Keeps(r) || !CheckRaw(r) || (ownerId && !(owner && owner->Exist(k)))) suspects.push_back(k);
  });
  // Copied so that keys with name breaches found here can be added to the caller's clashes.
  std::vector<UINT> names(nameClashes);
  std::vector<DB_CFieldBreach> breaches;
  for (UINT k : suspects) {
    const void* r = m_pStore->Record(k);
    breaches.clear();
    fields.Breaches(r, breaches);
    std::vector<const DB_CFlatField*> released;
    for (const DB_CFieldBreach& b : breaches) {
      // Releasable reference breaches are mended below. Any other breach whose rule is
      // DB_RULE_SOUND ends the review, and the remaining breaches go on to the notes.
      if (Releases(b)) released.push_back(b.field);
      else if (DB_RuleOf(b.breach, &b.range) == DB_RULE_SOUND)
        return Damaged(report, b.breach, k, r, b.field, b.index, b.value);
    }
    // A missing owner first: a table's own rules may take its owner as given.
    if (ownerId && !(owner && owner->Exist(k))) return Damaged(report, DB_BREACH_OWNER, k, r);
    // BadFieldRaw names the failing path when it can. If it names no known field, BadRuleRaw
    // supplies a rule and value, which are written over what Damaged set.
    if (!CheckRaw(r)) {
      const std::string path = BadFieldRaw(r);
      const DB_CFlatField* f = path.empty() ? nullptr : DB_FindField(desc, path.c_str());
      CString value;
      const char* rule = f ? nullptr : BadRuleRaw(r, value);
      Damaged(report, DB_BREACH_RECORD, k, r, f);
      if (rule) {
        report.damage.rule = rule;
        report.damage.value = value;
      }
      return FALSE;
    }
    // Each released field is zeroed in a copy, and its old value is kept in a note with the class
    // it named.
    if (!released.empty()) {
      RawRec mended = CopyRaw(r);
      for (const DB_CFlatField* f : released) {
        // Releases admits only DBF_UINT and DBF_INT fields, so both are read and cleared as an
        // unsigned.
        unsigned* v = (unsigned*)f->Addr(mended.get());
        DB_COpenNote n = NoteOf(DB_BREACH_REFERENCE, k, f->path);
        n.was.Format("%u", *v);
        n.namedClassId = f->ref.classId;
        report.Add(std::move(n));
        *v = 0;
      }
      ReplaceLoadedRaw(k, mended.get());
      // Read again so that the range rules below see the mended record.
      r = m_pStore->Record(k);
    }
    for (const DB_CFieldBreach& b : breaches) {
      // Keys may repeat here; MendNames sorts them and removes duplicates.
      if (b.breach == DB_BREACH_NAME || b.breach == DB_BREACH_NAME_LONG) names.push_back(k);
      if (b.breach != DB_BREACH_RANGE) continue;
      DB_COpenNote n = NoteOf(DB_BREACH_RANGE, k, ElementPath(*b.field, b.index));
      n.value = b.value;
      n.unitKind = b.field->unitKind;
      // Only double and real-list fields are shown as fractional values.
      n.bWhole = b.field->type != DBF_DOUBLE && b.field->type != DBF_REALLIST;
      n.range = b.range;
      // A field whose range depends on other content takes its label and unit kind from the rule
      // that applies to this record, where that rule gives them.
      if (b.field->rangeBy) {
        const DB_CElementRule e = b.field->RuleIn(r);
        if (e.label) n.label = e.label;
        if (e.unitKind) n.unitKind = e.unitKind;
      }
      report.Add(std::move(n));
    }
  }
  UINT bad = 0;
  // Table-wide rules run after every record is mended and before names are, and the bad key is
  // reported both as the key and as its text.
  if (!CheckTable(bad)) {
    report.damage.breach = DB_BREACH_TABLE;
    report.damage.classId = m_nID;
    report.damage.code = desc.m_code;
    report.damage.bKey = TRUE;
    report.damage.key = bad;
    report.damage.value.Format("%u", bad);
    return FALSE;
  }
  MendNames(names, report);
  return TRUE;
}

// Only optional scalar integer references marked releaseOnOpen are cleared; list references and
// required ones stay breaches.
bool DB_CTableBase::Releases(const DB_CFieldBreach& b) {
  return b.breach == DB_BREACH_REFERENCE && b.field->ref.releaseOnOpen && !b.field->ref.required &&
         (b.field->type == DBF_UINT || b.field->type == DBF_INT);
}

// Fills report.damage and always returns FALSE, so callers can return its result directly.
BOOL DB_CTableBase::Damaged(DB_COpenReport& report, DB_BREACH breach, UINT key, const void* r, const DB_CFlatField* f,
                            int index, double value) const {
  DB_CModelDamage& d = report.damage;
  d.breach = breach;
  d.classId = m_nID;
  d.code = RecordDesc().m_code;
  d.bKey = TRUE;
  d.key = key;
  d.record = GetUserTextOf(key, r);
  if (f) {
    d.field = ElementPath(*f, index);
    // A scalar shows the field's own text; a list element shows the breaching value with 17
    // significant digits.
    d.value = index < 0 ? DB_ShownText(DB_FieldText(*f, r, TRUE)) : DB_FormatUnitValue(value, "%.17g");
    if (breach == DB_BREACH_REFERENCE) d.named = DB_KindText(f->ref.classId);
    if (breach == DB_BREACH_RANGE) d.named = DB_RangeText(f->RangeIn(r), 0, f->type != DBF_DOUBLE && f->type != DBF_REALLIST);
  }
  // For a missing owner, the report names the owner class and shows the key itself as the value.
  if (breach == DB_BREACH_OWNER) {
    d.named = DB_KindText(RecordDesc().m_keyOf);
    d.value.Format("%u", key);
  }
  return FALSE;
}

DB_COpenNote DB_CTableBase::NoteOf(DB_BREACH breach, UINT key, const std::string& field) const {
  DB_COpenNote n;
  n.breach = breach;
  n.classId = m_nID;
  n.code = RecordDesc().m_code;
  n.key = key;
  n.field = field;
  return n;
}

// Keys are sorted into store position order and made unique, so records are mended in the order
// they were read.
void DB_CTableBase::MendNames(std::vector<UINT> keys, DB_COpenReport& report) {
  if (keys.empty()) return;
  const DB_CRecordDesc& desc = RecordDesc();
  std::sort(keys.begin(), keys.end(), [&](UINT a, UINT b) { return PosOf(a) < PosOf(b); });
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  // Whether a record type has a unique name: its `name` member, read through the first record.
  const bool uniqueNames = UniqueNameOf(m_pStore->Record(keys.front())) != nullptr;
  // Whether f is the name the table keeps unique in its scope.
  auto isUniqueName = [&](const DB_CFlatField& f) { return uniqueNames && f.path == "name"; };
  // The records that held their name first, as read (the name index gives a repeated
  // name's first holder): the text other records carry named them. A suffixed repeat held
  // its name second, so what carries the name stays with the first holder, which keeps it.
  std::unordered_set<UINT> firstHolders;
  if (uniqueNames) {
    for (UINT k : keys) {
      const void* r = m_pStore->Record(k);
      // A record is a first holder when the name index gives it as the holder of its own name.
      if (NameHolder(ScopeOfRaw(r), *UniqueNameOf(r)) == k) firstHolders.insert(k);
    }
  }
  std::vector<std::pair<RawRec, RawRec>> renamed;  // a first holder's record before and after
  std::vector<size_t> renamedNotes;                // the place of each one's line, or SIZE_MAX
  std::vector<const DB_CFlatField*> nameFields;
  for (const DB_CFlatField& f : DB_FlatFields(desc))
    if (f.nameRule.IsSet() && f.type == DBF_STRING) nameFields.push_back(&f);
  // The names of each scope and field, read when a name is first made in it.
  std::map<std::pair<UINT, const DB_CFlatField*>, DB_CNameProposer> books;
  // Each book is built on first use and seeded with every name already in that scope, so proposed
  // and suffixed names avoid them.
  auto book = [&](UINT scope, const DB_CFlatField* f) -> DB_CNameProposer& {
    auto it = books.find({scope, f});
    if (it != books.end()) return it->second;
    DB_CNameProposer& b = books.emplace(std::make_pair(scope, f), DB_CNameProposer(m_nID, f->nameRule.maxBytes)).first->second;
    ForEachInScopeRaw(scope, [&](const void* r) { b.Add(*(const CString*)f->Addr(r)); });
    return b;
  };
  for (UINT k : keys) {
    RawRec r = CopyRaw(m_pStore->Record(k));
    const RawRec before = CopyRaw(r.get());
    size_t nameNote = SIZE_MAX;
    const UINT scope = ScopeOfRaw(r.get());
    bool changed = false;
    for (const DB_CFlatField* f : nameFields) {
      CString& name = *(CString*)f->Addr(r.get());
      const CString was = name;
      CString now = DB_CNameRule::Mend(was);
      DB_BREACH why = DB_BREACH_NAME;
      // When mending leaves no text, the book proposes a fresh name for the record.
      if (now.IsEmpty()) {
        now = book(scope, f).Propose(r.get());
      } else if (isUniqueName(*f)) {
        // A unique name held by another record gets a suffix. The note says NAME_TWICE only when
        // the old text was already valid, so the clash alone caused the change.
        const UINT holder = NameHolder(scope, now);
        if (holder && holder != k) {
          now = book(scope, f).Suffixed(now);
          if (now != was && DB_CNameRule::Mend(was) == was) why = DB_BREACH_NAME_TWICE;
        }
      }
      if (now != was) {
        // A new name joins an existing book so later proposals in the same scope avoid it. A book
        // made later reads the store, which already holds the earlier replaced records.
        auto it = books.find({scope, f});
        if (it != books.end()) it->second.Add(now);
        name = now;
        changed = true;
        DB_COpenNote n = NoteOf(why, k, f->path);
        n.was = was;
        n.now = now;
        // The note's place is kept only while the report holds fewer than kMostNotes notes;
        // otherwise it stays SIZE_MAX and gets no follower count.
        if (isUniqueName(*f) && report.notes.size() < DB_COpenReport::kMostNotes) nameNote = report.notes.size();
        report.Add(std::move(n));
      }
      // The length check applies to the final name, whether or not it changed.
      if (f->nameRule.TooLong(now)) {
        DB_COpenNote n = NoteOf(DB_BREACH_NAME_LONG, k, f->path);
        n.was = now;
        n.maxBytes = f->nameRule.maxBytes;
        report.Add(std::move(n));
      }
    }
    if (!changed) continue;
    if (uniqueNames) {
      // An empty name named nothing: a record carrying no text carries no name.
      const CString& was = *UniqueNameOf(before.get());
      if (*UniqueNameOf(r.get()) != was && !was.IsEmpty() && firstHolders.count(k)) {
        renamed.emplace_back(before, CopyRaw(r.get()));
        renamedNotes.push_back(nameNote);
      }
    }
    ReplaceLoadedRaw(k, r.get());
  }
  if (renamed.empty()) return;
  std::vector<int> counts(renamed.size(), 0);
  // Counts, for each renamed first holder, the records that follow its old name, and returns the
  // class that carries them; the results go onto the matching name notes.
  const UINT carrier = FollowMendedNamesRaw(renamed, counts);
  for (size_t i = 0; i < renamed.size(); ++i) {
    if (renamedNotes[i] == SIZE_MAX) continue;
    report.notes[renamedNotes[i]].followers = counts[i];
    report.notes[renamedNotes[i]].followerClassId = carrier;
  }
}

// For keys erased from classId: cascading references erase the referring record and append it to
// erased; remove and release rules rewrite it; refusing fields are skipped.
void DB_CTableBase::DropRefsTo(UINT classId, const std::vector<UINT>& keys, std::vector<UINT>& erased) {
  if (!m_pStore || !m_pDB) return;
  CKeyBits gone;
  {
    CKeyBits::CInserter in(gone);
    for (UINT k : keys) in.Insert(k);
  }
  const auto& fields = DB_RefFields(RecordDesc());
  std::vector<UINT> erase;
  std::vector<std::pair<UINT, RawRec>> keep;
  // Cascade wins: a record with both cascading and releasing references to gone keys is erased,
  // not kept.
  auto visit = [&](UINT k, const void* r) {
    bool cascade = false, release = false;
    for (const DB_CFlatField* f : fields) {
      if (f->ref.classId != classId || f->ref.rule == DB_REF_REFUSE) continue;
      DB_ForEachRefValue(*f, r, [&](UINT v) {
        if (!gone.Contains(v)) return;
        (f->ref.rule == DB_REF_CASCADE ? cascade : release) = true;
      });
    }
    if (cascade) erase.push_back(k);
    else if (release) keep.emplace_back(k, CopyRaw(r));
  };
  // The records that may name them: those the table's own indexes find, else all.
  std::vector<UINT> named;
  bool indexed = true;
  for (const DB_CFlatField* f : fields)
    if (f->ref.classId == classId && f->ref.rule != DB_REF_REFUSE) indexed = indexed && FindNaming(*f, keys, named);
  if (indexed) {
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    // Keys the index gives that no longer have a record are skipped.
    for (UINT k : named)
      if (const void* r = m_pStore->Record(k)) visit(k, r);
  } else {
    WalkStore(*m_pStore, visit);
  }
  erased.insert(erased.end(), erase.begin(), erase.end());
  for (auto& [k, r] : keep) {
    // List entries from the last: an entry removed moves up only those already seen.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
      const DB_CFlatField* f = *it;
      if (f->ref.classId != classId || f->ref.rule != DB_REF_REMOVE) continue;
      bool namesGone = false;
      DB_ForEachRefValue(*f, r.get(), [&](UINT v) { namesGone = namesGone || gone.Contains(v); });
      if (namesGone) DB_RemoveListEntry(*f, r.get());
    }
    for (const DB_CFlatField* f : fields) {
      if (f->ref.classId != classId || f->ref.rule != DB_REF_RELEASE) continue;
      void* p = f->Addr(r.get());
      // Scalars naming a gone key become 0. A list keeps only the entries still present, e.g. {4,
      // 7, 9} with 7 gone becomes {4, 9}.
      if (f->type == DBF_UINT && gone.Contains(*(unsigned*)p)) *(unsigned*)p = 0;
      if (f->type == DBF_INT && gone.Contains((UINT) * (int*)p)) *(int*)p = 0;
      if (f->type == DBF_UINTLIST) {
        CUIntArray& a = *(CUIntArray*)p;
        CUIntArray left;
        for (UINT v : a)
          if (!gone.Contains(v)) left.Add(v);
        a = left;
      }
    }
  }
  // An undo or redo of the step keeps what was written plainly since to the records whose
  // lists it took entries from (DB_CTableOp's replay).
  CommitRaw(erase, keep, TRUE);
}

// Both records are packed and compared byte for byte, so a record equal to the current one is not
// written.
void DB_CTableBase::WritePlainIfOther(UINT k, RawRec r) {
  const void* cur = m_pStore->Record(k);
  if (!cur) return;
  const auto& flat = DB_FlatFields(RecordDesc());
  std::vector<unsigned char> a(DB_PackedSize(flat, cur)), b(DB_PackedSize(flat, r.get()));
  DB_PackRecord(flat, cur, a.data());
  DB_PackRecord(flat, r.get(), b.data());
  if (a == b) return;
  std::vector<std::pair<UINT, RawRec>> modify;
  modify.emplace_back(k, std::move(r));
  CommitRaw({}, modify, FALSE);
}

// Removes list entries that name records missing from their target store. Each changed record may
// leave a closure in giveBack that can later restore those entries.
void DB_CTableBase::DropLostListEntries(std::vector<std::function<void()>>* giveBack) {
  if (!m_pStore || !m_pDB) return;
  const auto& fields = DB_RefFields(RecordDesc());
  // Only DB_REF_REMOVE fields can lose entries here, so a table without them is left untouched.
  if (std::none_of(fields.begin(), fields.end(), [](const DB_CFlatField* f) { return f->ref.rule == DB_REF_REMOVE; }))
    return;
  auto lost = [&](const DB_CFlatField& f, const void* r) {
    if (f.ref.rule != DB_REF_REMOVE) return false;
    const DB_CStoreBase* target = m_pDB->GetStore(f.ref.classId);
    bool gone = false;
    // A missing target store counts every entry as lost.
    DB_ForEachRefValue(f, r, [&](UINT v) { gone = gone || !target || !target->Exist(v); });
    return gone;
  };
  std::vector<std::pair<UINT, RawRec>> keep;
  WalkStore(*m_pStore, [&](UINT k, const void* r) {
    // Taking one list's entries leaves the other lists as they are: the record is copied
    // only when one of them names a record no longer there.
    if (std::none_of(fields.begin(), fields.end(), [&](const DB_CFlatField* f) { return lost(*f, r); })) return;
    RawRec left = CopyRaw(r);
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
      if (lost(**it, left.get())) DB_RemoveListEntry(**it, left.get());
    if (giveBack)
      giveBack->push_back([this, k, before = CopyRaw(r), after = CopyRaw(left.get())] { GiveBackListEntries(k, before, after); });
    keep.emplace_back(k, std::move(left));
  });
  if (keep.empty()) return;
  CommitRaw({}, keep, FALSE);
}

// Merges the taken entries into the record as it is now, and writes it only if the result differs.
void DB_CTableBase::GiveBackListEntries(UINT k, const RawRec& before, const RawRec& after) {
  if (!m_pStore || !m_pDB) return;
  const void* now = m_pStore->Record(k);
  if (!now) return;
  RawRec r = CopyRaw(now);
  if (DB_GiveBackListEntries(RecordDesc(), before.get(), after.get(), r.get())) WritePlainIfOther(k, std::move(r));
}
