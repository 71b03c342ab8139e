/*
 * Builds one database from the registered table types and runs its changes. The constructor makes
 * a store and a table for each class id. It also indexes, for each class, the reference fields of
 * other stores that name it. The reference queries (FindUse, FirstInUse, NamesAny, DescribeUse)
 * and DropReferences read that index together with each store's reference and key indexes. Each
 * write reaches CommitOp: it joins the open group, or becomes a one-op transaction that goes on
 * the undo list when it changes a value. Publish then fills m_updates from the transaction, and
 * Notify calls the listeners. Undo and Redo move transactions between the two lists and publish
 * them the same way.
 */
#include "db/DB_CDataBase.h"

#include <algorithm>
#include <cstring>
#include "afx/AfxMessageBox.h"
#include "db/DBField.h"
#include "db/DB_CData.h"
#include "db/DB_CDataClass.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableOp.h"
#include "db/DB_CTableRegistry.h"
#include "db/DB_CUpdateListener.h"

namespace {
// Empties the update list for the next change's records. A long list (a large change's)
// gives its room back rather than keeping it for the few records most changes make.
void EmptyUpdates(DB_CUpdateList& updates) {
  // Swapping with a new list is what releases the capacity; clear() alone would keep it.
  if (updates.capacity() * sizeof(DB_CUpdateRecord) >= DB_CMappedAlloc<DB_CUpdateRecord>::kMapFrom) DB_CUpdateList().swap(updates);
  else updates.clear();
}
}  // namespace

// Stores and tables are indexed by class id, so an id that no registered type uses leaves a null
// slot, and GetStore or GetClass return null for it.
DB_CDataBase::DB_CDataBase(UINT nID) : m_nID(nID) {
  for (const DB_CTableType& t : DB_CTableRegistry::All()) {
    if (t.classId >= m_stores.size()) {
      m_stores.resize(t.classId + 1);
      // m_tables grows in step with m_stores so both have the same length; its slots are filled
      // only after every store exists.
      m_tables.resize(t.classId + 1);
    }
    m_stores[t.classId] = t.newStore();
    // The registry is sorted by class id, so m_storeList holds the stores in ascending id order
    // with no gaps.
    m_storeList.push_back(m_stores[t.classId].get());
  }
  // Who names whom, from the declarations.
  for (DB_CStoreBase* s : m_storeList) {
    const std::vector<const DB_CFlatField*>& fields = DB_RefFields(s->GetDesc());
    for (size_t i = 0; i < fields.size(); ++i) {
      const UINT named = fields[i]->ref.classId;
      if (named >= m_referrers.size()) m_referrers.resize(named + 1);
      // The index i is the field's place in DB_RefFields order, which Refs().Names(i) uses.
      // Example: a store with reference fields naming classes 5 and 7 adds {s,0} to m_referrers[5]
      // and {s,1} to m_referrers[7].
      m_referrers[named].push_back(Referrer{s, i, fields[i]});
    }
  }
  BuildRules();
  // Tables after stores: a table joins its store when connected.
  for (const DB_CTableType& t : DB_CTableRegistry::All()) {
    // The table is stored before ConnectToDB, so a table whose m_nID is this class id finds itself
    // through GetClass and is not put in m_attached.
    m_tables[t.classId] = t.newTable();
    m_tables[t.classId]->ConnectToDB(this);
  }
}

DB_CDataBase::~DB_CDataBase() {
  std::vector<DB_CUpdateListener*> ended;
  // The list is taken out first, so a Disconnect made from OnDBEnded finds nothing to erase.
  ended.swap(m_listeners);
  // Every listener's pointer is cleared before any listener is told, so a DisconnectDB call inside
  // a callback does nothing.
  for (DB_CUpdateListener* p : ended) p->m_pConnectedDB = nullptr;
  for (DB_CUpdateListener* p : ended) p->OnDBEnded(*this);
  for (auto& t : m_tables)
    if (t) t->Disconnect();
  // Only tables that joined from outside are in m_attached; the database's own tables were
  // disconnected just above.
  for (DB_CDataClass* p : m_attached) p->Detach();
  m_attached.clear();
  m_updates.clear();
  m_updateSource.reset();
  m_group.reset();
  m_undo.clear();
  m_redo.clear();
}

DB_CDataClass* DB_CDataBase::GetClass(UINT nClassID) const {
  // An id past the end, or one with no registered type, gives null.
  return nClassID < m_tables.size() ? m_tables[nClassID].get() : nullptr;
}

DB_CStoreBase* DB_CDataBase::GetStore(UINT nClassID) const {
  return nClassID < m_stores.size() ? m_stores[nClassID].get() : nullptr;
}

DB_CStoreBase* DB_CDataBase::GetStoreByCode(const char* pszCode) const {
  for (DB_CStoreBase* s : m_storeList)
    if (pszCode && std::strcmp(s->GetCode(), pszCode) == 0) return s;
  return nullptr;
}

namespace {
// The records of the store that name key through a reference field to the table (through
// field f alone when f is set), in sequence order: the first, or up to `most` of them.
struct DB_CUseFinder {
  // When set, only this field counts; otherwise every field naming classId does.
  const DB_CFlatField* field = nullptr;
  const std::vector<const DB_CFlatField*>* fields = nullptr;
  UINT classId = 0;
  UINT key = 0;
  // The default of 1 stops at the first user; DescribeUseBy raises it when every user is to be
  // named.
  size_t most = 1;
  std::vector<UINT> found;
  const DB_CFlatField* foundField = nullptr;
  bool more = false;  // a record beyond the most named it too
  // Walk callback. A record counts once even when several of its fields or list values name the
  // key. Example: most 3, with records 4, 9, 12 and 15 naming the key, gives found {4,9,12} and
  // sets more at 15; every later record then returns at once.
  static void Visit(void* ctx, UINT k, const void* rec) {
    auto* x = static_cast<DB_CUseFinder*>(ctx);
    if (x->more) return;
    bool names = false;
    for (const DB_CFlatField* f : *x->fields) {
      if (x->field ? f != x->field : f->ref.classId != x->classId) continue;
      DB_ForEachRefValue(*f, rec, [&](UINT v) {
        if (v != x->key || names) return;
        names = true;
        if (!x->foundField) x->foundField = f;
      });
      if (names) break;
    }
    if (!names) return;
    if (x->found.size() < x->most) x->found.push_back(k);
    else x->more = true;
  }
};
}  // namespace

// A static empty vector lets a reference be returned for a class that no field names.
const std::vector<DB_CDataBase::Referrer>& DB_CDataBase::ReferrersOf(UINT nClassID) const {
  static const std::vector<Referrer> none;
  return nClassID < m_referrers.size() ? m_referrers[nClassID] : none;
}

const DB_CFlatField* DB_CDataBase::FindUse(UINT nClassID, UINT key, DB_REF_RULE rule,
                                           const DB_CStoreBase** pUser) const {
  // Key 0 is never in use, because RefsExist treats 0 as no record.
  if (!key) return nullptr;
  for (const Referrer& r : ReferrersOf(nClassID)) {
    if (rule != DB_REF_NONE && r.decl->ref.rule != rule) continue;
    // Asks the store's per-field index, not its records, so no table is walked. The first match in
    // m_referrers order wins: store order first, then field order.
    if (!r.store->Refs().Names(r.field).Contains(key)) continue;
    if (pUser) *pUser = r.store;
    return r.decl;
  }
  return nullptr;
}

BOOL DB_CDataBase::IsInUse(UINT nClassID, UINT key) const { return FindUse(nClassID, key, DB_REF_REFUSE) != nullptr; }

// first only shrinks, and each later referrer scans only the keys before it. Example: keys
// {3,8,11}; one referrer names 11, so first becomes 2; the next checks only indexes 0 and 1, finds
// 8, and 8 is returned. Zero keys are skipped.
UINT DB_CDataBase::FirstInUse(UINT nClassID, const std::vector<UINT>& keys) const {
  size_t first = keys.size();
  for (const Referrer& r : ReferrersOf(nClassID)) {
    if (r.decl->ref.rule != DB_REF_REFUSE) continue;
    const DB_CKeyIndex& named = r.store->Refs().Names(r.field);
    if (named.Size() == 0) continue;
    for (size_t i = 0; i < first; ++i)
      if (keys[i] && named.Contains(keys[i])) {
        first = i;
        break;
      }
  }
  return first < keys.size() ? keys[first] : 0;
}

BOOL DB_CDataBase::NamesAny(const DB_CStoreBase* s, UINT nClassID, const std::vector<UINT>& keys,
                            unsigned ruleBits) const {
  for (const Referrer& r : ReferrersOf(nClassID)) {
    // The shift binds tighter than &, so this tests bit rule of ruleBits; example: 1u <<
    // DB_REF_CASCADE admits cascade fields.
    if (r.store != s || !(ruleBits >> r.decl->ref.rule & 1)) continue;
    const DB_CKeyIndex& named = r.store->Refs().Names(r.field);
    if (named.Size() == 0) continue;
    for (UINT k : keys)
      if (k && named.Contains(k)) return TRUE;
  }
  return FALSE;
}

BOOL DB_CDataBase::DescribeUse(UINT nClassID, UINT key, DB_CRefusal& why) const {
  const DB_CStoreBase* user = nullptr;
  const DB_CFlatField* field = FindUse(nClassID, key, DB_REF_REFUSE, &user);
  return DescribeUseBy(nClassID, key, user, field, why);
}

BOOL DB_CDataBase::DescribeAnyUse(UINT nClassID, UINT key, DB_CRefusal& why) const {
  const DB_CStoreBase* user = nullptr;
  const DB_CFlatField* field = FindUse(nClassID, key, DB_REF_REFUSE, &user);
  // A refusing use is preferred; a use through a field of any rule is looked for only when none
  // refuses.
  if (!user) field = FindUse(nClassID, key, DB_REF_NONE, &user);
  return DescribeUseBy(nClassID, key, user, field, why);
}

BOOL DB_CDataBase::DescribeUseBy(UINT nClassID, UINT key, const DB_CStoreBase* user, const DB_CFlatField* field,
                                 DB_CRefusal& why) const {
  if (!user) return FALSE;
  // Only when a deletion is refused: one walk of the table that keeps it.
  const BOOL every = DB_CRefusal::NamesEveryUser(nClassID, user->GetClassID());
  DB_CUseFinder finder;
  finder.field = every ? nullptr : field;
  finder.fields = &DB_RefFields(user->GetDesc());
  finder.classId = nClassID;
  finder.key = key;
  if (every) finder.most = DB_CRefusal::kMaxUsersNamed;
  user->Walk(&DB_CUseFinder::Visit, &finder);
  // Reset first, so nothing from an earlier refusal stays in why.
  why = DB_CRefusal();
  why.kind = DB_REFUSAL_IN_USE;
  why.record = GetRecordId(nClassID, key);
  // The first record found; the key is 0 when the walk found none.
  why.user = GetRecordId(user->GetClassID(), finder.found.empty() ? 0 : finder.found.front());
  if (every) {
    CString all;
    for (UINT k : finder.found) {
      if (!all.IsEmpty()) all += ", ";
      all += GetRecordId(user->GetClassID(), k).text;
    }
    // The ellipsis shows that more records name it than kMaxUsersNamed.
    if (finder.more) all += ", ...";
    why.user.text = all;
  }
  // In the every-user case this can differ from the field FindUse returned.
  if (finder.foundField) why.field = finder.foundField->path;
  return TRUE;
}

DB_CRecordId DB_CDataBase::GetRecordId(UINT nClassID, UINT key) const {
  DB_CRecordId id;
  id.classId = nClassID;
  id.key = key;
  // Without a table the id keeps an empty text.
  if (const DB_CDataClass* table = GetClass(nClassID)) id.text = table->GetUserText(key);
  return id;
}

void DB_CDataBase::Refuse(const DB_CRefusal& why, BOOL bTell) {
  m_lastRefusal = why;
  // An unset refusal is stored as DB_REFUSAL_OTHER so that GetLastRefusal always reports a kind.
  if (!m_lastRefusal.IsSet()) m_lastRefusal.kind = DB_REFUSAL_OTHER;
  ++m_nRefusals;
  // Any open HoldRefusals level suppresses the message box but not the count.
  if (bTell && !m_nHeld) AfxMessageBox(m_lastRefusal.Text(), MB_OK | MB_ICONWARNING);
}

void DB_CDataBase::DropReferences(UINT nClassID, const std::vector<UINT>& keys) {
  if (keys.empty()) return;
  for (DB_CStoreBase* s : m_storeList) {
    DB_CDataClass* table = GetClass(s->GetClassID());
    // A store without a table or without records has nothing to erase or drop.
    if (!table || !s->Count()) continue;
    std::vector<UINT> erased;
    // Records kept under the deleted keys are erased first; their keys go to erased and are passed
    // to DropRefsTo.
    if (s->GetDesc().m_keyOf == nClassID) table->EraseOwned(keys, erased);
    constexpr unsigned dropped = 1u << DB_REF_CASCADE | 1u << DB_REF_RELEASE | 1u << DB_REF_REMOVE;
    if (NamesAny(s, nClassID, keys, dropped)) table->DropRefsTo(nClassID, keys, erased);
    // What went with them lets go of what names it in turn (the stories of a tower).
    if (!erased.empty()) DropReferences(s->GetClassID(), erased);
  }
}

BOOL DB_CDataBase::RefsExist(const DB_CRecordDesc& desc, const void* rec, std::string* pBad) const {
  for (const DB_CFlatField* f : DB_RefFields(desc)) {
    const DB_CStoreBase* target = GetStore(f->ref.classId);
    const DB_CKeyIndex* keys = target ? &target->Keys() : nullptr;
    bool ok = true;
    // Once ok is false it stays false: a value of 0, a missing target store or a key the target
    // lacks fails the field.
    DB_ForEachRefValue(*f, rec, [&](UINT v) { ok = ok && v != 0 && keys && keys->Contains(v); });
    if (!ok) {
      if (pBad) *pBad = f->path;
      return FALSE;
    }
  }
  return TRUE;
}

POSITION DB_CDataBase::GetFirstUpdatePosition() const {
  // A position is a pointer into m_updates, valid only until the list is next emptied or refilled.
  return m_updates.empty() ? nullptr : (POSITION)&m_updates[0];
}

const DB_CUpdateRecord* DB_CDataBase::GetNextUpdate(POSITION& pos) const {
  if (!pos || m_updates.empty()) return nullptr;
  const DB_CUpdateRecord* p = static_cast<const DB_CUpdateRecord*>(pos);
  // A position outside the current list ends the walk instead of reading past it.
  if (p < &m_updates.front() || p > &m_updates.back()) {
    pos = nullptr;
    return nullptr;
  }
  pos = (p == &m_updates.back()) ? nullptr : (POSITION)(p + 1);
  return p;
}

BOOL DB_CDataBase::GetNextUpdate(POSITION& pos, int& nCode, UINT& nKey) const {
  const DB_CUpdateRecord* p = GetNextUpdate(pos);
  if (!p) return FALSE;
  nCode = p->m_nCode;
  nKey = p->m_nKey;
  return TRUE;
}

BOOL DB_CDataBase::ReadUpdateImage(const DB_CUpdateRecord* pEntry, DB_CData& image) const {
  // The image must be of the entry's class, and the entry must carry an op to read from.
  if (!pEntry || !pEntry->m_pOp || image.GetClassID() != pEntry->m_nClassID) return FALSE;
  if (!pEntry->m_pOp->ReadImage(pEntry->m_nImage, pEntry->m_nKey, image.GetRecordPtr())) return FALSE;
  image.m_nKey = pEntry->m_nKey;
  return TRUE;
}

void DB_CDataBase::Publish(std::shared_ptr<DB_CTransaction> t, bool forward, DB_CHANGE_KIND kind) {
  EmptyUpdates(m_updates);
  // Set before Notify, so listeners can read it through GetLastChangeKind while being told.
  m_lastKind = kind;
  // Holding the transaction keeps alive the images the update records read.
  m_updateSource = std::move(t);
  // forward is false only for an undo, so the records describe the change the undo makes.
  m_updateSource->AddUpdates(m_updates, forward);
  Notify();
}

void DB_CDataBase::Notify() {
  if (m_updates.empty()) return;
  // Deleted objects leave the selection before anyone reads it; the windows hear of
  // that after the records.
  const BOOL unselected = m_viewCtrl.DropDeleted();
  m_bNotifying = true;
  T_UPDATE_HINT hint;
  hint.m_nDBID = m_nID;
  for (int round = 0; round < (unselected ? 2 : 1); ++round) {
    // A listener may disconnect itself or others while being called.
    std::vector<DB_CUpdateListener*> snapshot = m_listeners;
    for (DB_CUpdateListener* p : snapshot) {
      // Skips a listener that an earlier callback disconnected in this round.
      if (std::find(m_listeners.begin(), m_listeners.end(), p) == m_listeners.end()) continue;
      p->OnUpdate(nullptr, round ? (LPARAM)CViewCtrl::HINT_UNSELECT : (LPARAM)DB_HINT_DATA_CHANGED, &hint);
    }
  }
  m_bNotifying = false;
  // Carries out a ClearUndo asked during the callbacks.
  if (m_bDropUpdates) DropUpdates();
}

BOOL DB_CDataBase::NotifyHint(CView* pSender, LPARAM lHint, CObject* pHint) {
  // Refused while notifying, because the update list and listener calls are in use.
  if (m_bNotifying) return FALSE;
  EmptyUpdates(m_updates);
  m_updateSource.reset();
  m_bNotifying = true;
  std::vector<DB_CUpdateListener*> snapshot = m_listeners;
  for (DB_CUpdateListener* p : snapshot) {
    if (std::find(m_listeners.begin(), m_listeners.end(), p) == m_listeners.end()) continue;
    p->OnUpdate(pSender, lHint, pHint);
  }
  m_bNotifying = false;
  if (m_bDropUpdates) DropUpdates();
  return TRUE;
}

void DB_CDataBase::CommitOp(std::unique_ptr<DB_CTableOpBase> op, BOOL bUndoable) {
  if (!op) return;
  // Finish runs before the emptiness check, so an op is judged by its finished content.
  op->Finish();
  if (op->Empty()) return;
  // Inside an undoable group a plain op does not join; it falls through and is published on its
  // own at once.
  if (m_nGroupDepth > 0 && (bUndoable || !m_bGroupUndoable)) {
    m_group->m_ops.push_back(std::move(op));
    return;
  }
  auto t = std::make_shared<DB_CTransaction>();
  t->m_ops.push_back(std::move(op));
  // A write that changes no stored value is published but adds no undo step and leaves redo
  // intact.
  const bool step = bUndoable && t->Changes();
  if (step) {
    m_undo.push_back(t);
    m_redo.clear();
  }
  Publish(std::move(t), true, step ? DB_CHANGE_STEP : DB_CHANGE_PLAIN);
}

BOOL DB_CDataBase::Undo() {
  // Refused during notification or inside an open group, where the lists are in use.
  if (m_undo.empty() || m_bNotifying || m_nGroupDepth > 0) return FALSE;
  std::shared_ptr<DB_CTransaction> t = m_undo.back();
  m_undo.pop_back();
  t->Undo();
  m_redo.push_back(t);
  // The reference is taken before the move; m_redo still owns the transaction, so it stays valid.
  DB_CTransaction& undone = *t;
  Publish(std::move(t), false, DB_CHANGE_UNDO);
  undone.m_giveBack.clear();
  // The give-back steps are gathered anew for this undo, and its redo will run them.
  DropLostListEntries(&undone.m_giveBack);
  return TRUE;
}

BOOL DB_CDataBase::Redo() {
  if (m_redo.empty() || m_bNotifying || m_nGroupDepth > 0) return FALSE;
  std::shared_ptr<DB_CTransaction> t = m_redo.back();
  m_redo.pop_back();
  t->Redo();
  m_undo.push_back(t);
  std::vector<std::function<void()>> giveBack;
  // Taken out before publishing, then run once the redo is published.
  giveBack.swap(t->m_giveBack);
  Publish(std::move(t), true, DB_CHANGE_REDO);
  // What the undo took from lists written plain comes back with the records it names.
  for (const auto& step : giveBack) step();
  DropLostListEntries();
  return TRUE;
}

void DB_CDataBase::DropLostListEntries(std::vector<std::function<void()>>* giveBack) {
  for (DB_CStoreBase* s : m_storeList)
    if (DB_CDataClass* table = GetClass(s->GetClassID())) table->DropLostListEntries(giveBack);
}

void DB_CDataBase::ClearUndo() {
  m_undo.clear();
  m_redo.clear();
  // While listeners are being told, the drop waits until Notify ends.
  if (m_bNotifying) m_bDropUpdates = true;
  else DropUpdates();
}

void DB_CDataBase::DropUpdates() {
  m_bDropUpdates = false;
  // Swapping with a new list also releases its capacity.
  DB_CUpdateList().swap(m_updates);
  m_updateSource.reset();
}

BOOL DB_CDataBase::BeginGroup(LPCTSTR text, BOOL bUndoable) {
  if (m_bNotifying) return FALSE;
  // Only the outermost level makes the transaction and sets its text and undoability; inner levels
  // just count depth.
  if (m_nGroupDepth++ == 0) {
    m_group = std::make_shared<DB_CTransaction>();
    m_group->m_text = text ? text : "";
    m_bGroupFailed = false;
    m_bGroupUndoable = bUndoable != FALSE;
  }
  return TRUE;
}

BOOL DB_CDataBase::CommitGroup() {
  if (m_nGroupDepth == 0) return FALSE;
  // An inner level publishes nothing and returns 0 if the group has already failed.
  if (--m_nGroupDepth > 0) return !m_bGroupFailed;
  // Moved out, so m_group is null once the outermost level ends, whatever the result.
  std::shared_ptr<DB_CTransaction> t = std::move(m_group);
  if (m_bGroupFailed) {
    m_bGroupFailed = false;
    return FALSE;
  }
  // An empty group publishes nothing, yet counts as success.
  if (t->Empty()) return TRUE;
  const bool step = m_bGroupUndoable && t->Changes();
  if (step) {
    m_undo.push_back(t);
    m_redo.clear();
  }
  Publish(std::move(t), true, step ? DB_CHANGE_STEP : DB_CHANGE_PLAIN);
  return TRUE;
}

void DB_CDataBase::RollbackGroup() {
  if (m_nGroupDepth == 0) return;
  // Only the first rollback undoes; later ones just end a level.
  if (!m_bGroupFailed) {
    // Undone now, so that what the outer levels read is the model as it was; their
    // later writes are refused until the outermost level ends.
    m_group->Undo();
    // The ops are cleared after the undo so the failed group keeps nothing to publish or undo
    // again.
    m_group->m_ops.clear();
    m_bGroupFailed = true;
  }
  if (--m_nGroupDepth > 0) return;
  m_group.reset();
  m_bGroupFailed = false;
}

CString DB_CDataBase::GetUndoText() const { return m_undo.empty() ? CString() : CString(m_undo.back()->m_text.c_str()); }

CString DB_CDataBase::GetRedoText() const { return m_redo.empty() ? CString() : CString(m_redo.back()->m_text.c_str()); }

BOOL DB_CDataBase::Connect(DB_CUpdateListener* p) {
  if (!p) return FALSE;
  // Connecting twice adds no duplicate; a listener of another database is moved here.
  if (p->m_pConnectedDB == this) return TRUE;
  if (p->m_pConnectedDB) p->m_pConnectedDB->Disconnect(p);
  m_listeners.push_back(p);
  p->m_pConnectedDB = this;
  return TRUE;
}

void DB_CDataBase::Disconnect(DB_CUpdateListener* p) {
  auto it = std::find(m_listeners.begin(), m_listeners.end(), p);
  if (it == m_listeners.end()) return;
  m_listeners.erase(it);
  // The pointer is cleared only for a listener found in the list.
  p->m_pConnectedDB = nullptr;
}

void DB_CDataBase::Attach(DB_CDataClass* p) {
  // Ignores a table that is already attached.
  if (std::find(m_attached.begin(), m_attached.end(), p) == m_attached.end()) m_attached.push_back(p);
}

void DB_CDataBase::Detach(DB_CDataClass* p) {
  auto it = std::find(m_attached.begin(), m_attached.end(), p);
  if (it != m_attached.end()) m_attached.erase(it);
}

void DB_CDataBase::SwapContents(DB_CDataBase& other) {
  // Stores are swapped pairwise by class id, only where both databases have one; the other
  // database's undo lists and update list are untouched.
  for (size_t i = 0; i < m_stores.size() && i < other.m_stores.size(); ++i)
    if (m_stores[i] && other.m_stores[i]) m_stores[i]->SwapContents(*other.m_stores[i]);
  std::swap(m_nCurPlan, other.m_nCurPlan);
  std::swap(m_nCurStor, other.m_nCurStor);
  ContentsReplaced();
}

void DB_CDataBase::Empty() {
  for (DB_CStoreBase* s : m_storeList) {
    // A store that was never written is skipped.
    if (s->Generation() == 0 && s->NextKey() == 1) continue;  // never written
    std::unique_ptr<DB_CStoreBase> made = s->NewEmpty();
    // The old records end up in made and are destroyed at the end of this loop pass.
    s->SwapContents(*made);
  }
  m_nCurPlan = 0;
  m_nCurStor = 0;
  ContentsReplaced();
}

void DB_CDataBase::ContentsReplaced() {
  m_viewCtrl.Clear();
  ClearUndo();
  // Emptied even when ClearUndo deferred its drop, since the records named the replaced contents.
  m_updates.clear();
  m_updateSource.reset();
  ++m_nContents;
}

DB_CUpdateListener::~DB_CUpdateListener() { DisconnectDB(); }

BOOL DB_CUpdateListener::ConnectDB(DB_CDataBase* pDB) {
  if (!pDB) return FALSE;
  return pDB->Connect(this);
}

void DB_CUpdateListener::DisconnectDB() {
  if (m_pConnectedDB) m_pConnectedDB->Disconnect(this);
}

DB_CDataClass::~DB_CDataClass() { Disconnect(); }

BOOL DB_CDataClass::ConnectToDB(DB_CDataBase* pDB) {
  // Disconnecting first keeps a table from staying in a former database's attached list.
  Disconnect();
  if (!pDB) return FALSE;
  DB_CStoreBase* s = pDB->GetStore(m_nID);
  if (!s) return FALSE;
  m_pDB = pDB;
  m_pStore = s;
  // Only a table that is not the database's own for that id is attached.
  if (pDB->GetClass(m_nID) != this) pDB->Attach(this);
  return TRUE;
}

void DB_CDataClass::Disconnect() {
  if (m_pDB) m_pDB->Detach(this);
  m_pDB = nullptr;
  m_pStore = nullptr;
}

// A table that is not connected counts 0.
int DB_CDataClass::GetCount() const { return m_pStore ? m_pStore->Count() : 0; }

POSITION DB_CDataClass::DB_GetStart() const { return m_pStore ? StartPosition() : nullptr; }

void DB_CStoreBase::Dump(CString& out, const DB_CDumpFilter* pFilter) const {
  // With a key filter only that record is dumped; the header's count is 1 or 0.
  if (pFilter && pFilter->bKey) {
    const void* rec = Record(pFilter->key);
    out.AppendFormat("table %s %d\n", GetCode(), rec ? 1 : 0);
    if (!rec) return;
    out.AppendFormat("%u", pFilter->key);
    DB_DumpRecord(GetDesc(), rec, out, pFilter);
    out += '\n';
    return;
  }
  struct Ctx { CString* out; const DB_CRecordDesc* desc; const DB_CDumpFilter* filter; };
  Ctx ctx{&out, &GetDesc(), pFilter};
  out.AppendFormat("table %s %d\n", GetCode(), Count());
  Walk([](void* c, UINT key, const void* rec) {
    Ctx* x = static_cast<Ctx*>(c);
    x->out->AppendFormat("%u", key);
    DB_DumpRecord(*x->desc, rec, *x->out, x->filter);
    *x->out += '\n';
  }, &ctx);
}

namespace {
std::vector<DB_CTableType>& Registry() {
  // A function-local static is built on first use, so Add works from any static initializer.
  static std::vector<DB_CTableType> r;
  return r;
}
}  // namespace

void DB_CTableRegistry::Add(const DB_CTableType& t) {
  auto& r = Registry();
  // The registry stays sorted by class id; a second type with the same id is ignored, so the first
  // one added wins.
  auto it = std::lower_bound(r.begin(), r.end(), t.classId,
                             [](const DB_CTableType& a, UINT id) { return a.classId < id; });
  if (it != r.end() && it->classId == t.classId) return;
  r.insert(it, t);
}

const std::vector<DB_CTableType>& DB_CTableRegistry::All() { return Registry(); }
