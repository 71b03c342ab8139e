/*
 * Finds the record rules each table's fields declare, indexes them by the tables they read, and
 * applies them in three ways: to a write (RulesKept), to the kinds a reference accepts
 * (FindKindUse, RefKindsFit), and to every record of a model file just read (ReviewRules).
 * BuildRules must run first, since HasRules and RulesKept read only m_rules. A review gathers the
 * breaches of every table, and DB_ReviewRecordRules turns each one into a kept change of the open
 * report.
 */
#include "db/DB_CRecordRule.h"

#include <algorithm>
#include <type_traits>
#include "db/DBField.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableRegistry.h"

namespace {

// The rules a record type's fields declare, each once, in field order.
void RulesOf(const DB_CRecordDesc& desc, std::vector<const DB_CRecordRule*>& out) {
  // The linear search keeps only the first occurrence, so a rule declared by several fields, or
  // already in out from an earlier table, is listed once.
  for (const DB_CFlatField& f : DB_FlatFields(desc))
    if (f.rule && std::find(out.begin(), out.end(), f.rule) == out.end()) out.push_back(f.rule);
}

template <class F>
void WalkStore(const DB_CStoreBase& store, F&& f) {
  using Fn = std::remove_reference_t<F>;
  // The captureless lambda converts to the store's plain callback; the caller's functor travels
  // through the context pointer and is cast back to its own type.
  store.Walk([](void* ctx, UINT key, const void* rec) { (*static_cast<Fn*>(ctx))(key, rec); }, &f);
}

// The value of a scalar reference field.
UINT KeyIn(const DB_CFlatField& f, const void* rec) { return *(const unsigned*)f.Addr(rec); }

}  // namespace

const std::vector<const DB_CRecordRule*>& DB_AllRecordRules() {
  // Built once, on the first call, by making a store of each registered table type only to read
  // its record description.
  static const std::vector<const DB_CRecordRule*> all = [] {
    std::vector<const DB_CRecordRule*> v;
    for (const DB_CTableType& t : DB_CTableRegistry::All()) RulesOf(t.newStore()->GetDesc(), v);
    return v;
  }();
  return all;
}

const void* DB_CRuleWrite::Other(UINT classId, UINT key) const {
  // A record that the same step writes shadows the stored record of that class and key; with no
  // database, only the pending record can be found.
  if (pending && classId == pendingClass && key == pendingKey) return pending;
  const DB_CStoreBase* s = db ? db->GetStore(classId) : nullptr;
  return s ? s->Record(key) : nullptr;
}

// ---- the database's side ----------------------------------------------------------------------

void DB_CDataBase::BuildRules() {
  for (DB_CStoreBase* s : m_storeList) {
    std::vector<const DB_CRecordRule*> own;
    RulesOf(s->GetDesc(), own);
    for (const DB_CRecordRule* r : own) {
      // Each rule is indexed under its own table and under its other table, so a write to either
      // side finds it; an id of 0 means no other table. Example: a rule of table 5 that reads
      // table 9 goes into m_rules[5] and m_rules[9].
      for (UINT id : {s->GetClassID(), r->other}) {
        if (!id) continue;
        if (id >= m_rules.size()) m_rules.resize(id + 1);
        m_rules[id].push_back(r);
      }
    }
  }
}

BOOL DB_CDataBase::HasRules(UINT nClassID) const { return nClassID < m_rules.size() && !m_rules[nClassID].empty(); }

BOOL DB_CDataBase::RulesKept(UINT nClassID, const DB_CRuleWrite& w, DB_CRuleBreach* pWhy, BOOL bOwnOnly) const {
  if (!HasRules(nClassID) || w.items.empty()) return TRUE;
  std::vector<DB_CRuleBreach> found;
  // The walk stops at the first rule that finds a breach and reports only that breach, because one
  // reason is enough to refuse a write.
  for (const DB_CRecordRule* r : m_rules[nClassID]) {
    if (bOwnOnly && r->classId != nClassID) continue;
    // A rule listed here because this table is its other side is judged by checkOther; a rule that
    // lacks the matching check is passed over.
    const DB_CRecordRule::Check check = r->classId == nClassID ? r->check : r->checkOther;
    if (check) check(*r, w, found);
    if (found.empty()) continue;
    if (pWhy) *pWhy = found.front();
    return FALSE;
  }
  return TRUE;
}

unsigned DB_CDataBase::KindsOf(const DB_CFlatField& f, const void* rec) const {
  return f.ref.kindsBy ? f.ref.kindsBy(*this, rec) : f.ref.kinds;
}

const DB_CFlatField* DB_CDataBase::FindKindUse(UINT nClassID, UINT key, int kind, const DB_CStoreBase** pUser,
                                               UINT* pUserKey) const {
  if (!key) return nullptr;
  for (const Referrer& r : ReferrersOf(nClassID)) {
    // A field with fixed kinds that accept the kind cannot refuse it. Only fields with per-record
    // kinds, or with fixed kinds that reject it, are walked.
    if (!r.decl->ref.HasKinds() || (!r.decl->ref.kindsBy && r.decl->ref.Accepts(kind))) continue;
    // The reference index rules out, without a walk, any field through which no record names the
    // key.
    if (!r.store->Refs().Names(r.field).Contains(key)) continue;
    // The first record naming it through the field that takes no record of that kind.
    UINT user = 0;
    if (r.decl->type == DBF_UINT || r.decl->type == DBF_INT) {
      WalkStore(*r.store, [&](UINT k, const void* rec) {
        // Only the first matching record in walk order is kept. With per-record kinds, each record
        // is judged by its own kinds.
        if (!user && KeyIn(*r.decl, rec) == key && !DB_CRef::Accepts(KindsOf(*r.decl, rec), kind)) user = k;
      });
    }
    if (!user) continue;
    if (pUser) *pUser = r.store;
    if (pUserKey) *pUserKey = user;
    return r.decl;
  }
  return nullptr;
}

BOOL DB_CDataBase::DescribeKindUse(UINT nClassID, UINT key, int kind, DB_CRefusal& why) const {
  const DB_CStoreBase* user = nullptr;
  UINT userKey = 0;
  const DB_CFlatField* field = FindKindUse(nClassID, key, kind, &user, &userKey);
  if (!user) return FALSE;
  // With fixed kinds, the field alone explains the use. Per-record kinds are told as an in-use
  // refusal that names the user record and its field.
  if (!field->ref.kindsBy) return DescribeUseBy(nClassID, key, user, field, why);
  why = DB_CRefusal();
  why.kind = DB_REFUSAL_IN_USE;
  why.record = GetRecordId(nClassID, key);
  why.user = GetRecordId(user->GetClassID(), userKey);
  if (field) why.field = field->path;
  return TRUE;
}

BOOL DB_CDataBase::RefKindsFit(const DB_CRecordDesc& desc, const void* rec, const void* kept, std::string* pBad) const {
  for (const DB_CFlatField* f : DB_RefFields(desc)) {
    if (!f->ref.HasKinds() || (f->type != DBF_UINT && f->type != DBF_INT)) continue;
    const UINT v = KeyIn(*f, rec);
    if (!DB_MayNameRecord(v)) continue;
    const unsigned bits = KindsOf(*f, rec);
    // A reference that the replaced record already held, with the same kinds, is not judged again.
    // A mismatch kept from a file therefore does not block other edits of the record.
    if (kept && KeyIn(*f, kept) == v && (!f->ref.kindsBy || KindsOf(*f, kept) == bits)) continue;
    const DB_CStoreBase* target = GetStore(f->ref.classId);
    const void* named = target ? target->Record(v) : nullptr;
    const DB_CRecordDesc::KindOf kindOf = target ? target->GetDesc().m_kindOf : nullptr;
    // A missing target record, or a target table without kinds, counts as a fit.
    if (!named || !kindOf || DB_CRef::Accepts(bits, kindOf(named))) continue;
    if (pBad) *pBad = f->path;
    return FALSE;
  }
  return TRUE;
}

void DB_CDataBase::ReviewRules(UINT nClassID, std::vector<DB_CRuleBreach>& out) const {
  const DB_CStoreBase* s = GetStore(nClassID);
  const DB_CDataClass* table = GetClass(nClassID);
  if (!s || !table || !s->Count()) return;
  const DB_CRecordDesc& desc = s->GetDesc();
  // The kinds a reference takes: each record naming a record of another kind.
  const std::vector<const DB_CFlatField*>& refs = DB_RefFields(desc);
  for (size_t i = 0; i < refs.size(); ++i) {
    const DB_CFlatField& f = *refs[i];
    // The index i is the field's place in DB_RefFields, which Refs().Names also uses; a field that
    // names nothing is skipped without a walk.
    if (!f.ref.HasKinds() || (f.type != DBF_UINT && f.type != DBF_INT) || s->Refs().Names(i).Size() == 0) continue;
    const DB_CStoreBase* target = GetStore(f.ref.classId);
    const DB_CRecordDesc::KindOf kindOf = target ? target->GetDesc().m_kindOf : nullptr;
    if (!kindOf) continue;
    WalkStore(*s, [&](UINT k, const void* rec) {
      const UINT v = KeyIn(f, rec);
      const void* named = DB_MayNameRecord(v) ? target->Record(v) : nullptr;
      if (!named || DB_CRef::Accepts(KindsOf(f, rec), kindOf(named))) return;
      DB_CRuleBreach b;
      b.record = DB_CRecordId{nClassID, k, table->GetUserTextOf(k, rec)};
      b.field = f.path;
      b.other = GetRecordId(f.ref.classId, v);
      CString text;
      const CString who = DB_KindText(f.ref.classId) + " " + b.other.text;
      text.Format(DB_LoadText("IDS_DB_RULE_KIND_s_s").c_str(), DB_FieldLabel(desc.m_code, f.path).c_str(),
                  who.c_str());
      b.text = text;
      out.push_back(std::move(b));
    });
  }
  // The rules across records its fields declare, over every record as read.
  std::vector<const DB_CRecordRule*> own;
  RulesOf(desc, own);
  if (own.empty()) return;
  DB_CRuleWrite w;
  w.db = this;
  w.review = true;
  // Every record becomes an item with no replaced record, and review asks each rule for all its
  // breaches.
  WalkStore(*s, [&](UINT k, const void* rec) { w.items.push_back(DB_CRuleItem{k, rec, nullptr}); });
  // Only the own-side check runs, so each rule is reviewed once when every table is reviewed.
  for (const DB_CRecordRule* r : own)
    if (r->check) r->check(*r, w, out);
}

void DB_ReviewRecordRules(const DB_CDataBase& db, DB_COpenReport& report) {
  std::vector<DB_CRuleBreach> kept;
  // All breaches are gathered first. Add keeps the first kMostNotes as notes and only counts the
  // rest in more.
  for (const DB_CStoreBase* s : db.GetStores()) db.ReviewRules(s->GetClassID(), kept);
  for (const DB_CRuleBreach& b : kept) {
    DB_COpenNote n;
    n.breach = DB_BREACH_RULE;
    n.classId = b.record.classId;
    n.code = db.GetStore(b.record.classId)->GetCode();
    n.key = b.record.key;
    n.field = b.field;
    n.now = b.text;
    report.Add(std::move(n));
  }
}
