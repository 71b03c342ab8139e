// One database of a document: its tables, the update-record list of the last
// transaction, undo and redo, grouped transactions and the connected listeners.
//
// Every write of a table is one transaction: checked, applied, journalled for undo, its
// update records listed (ADD, DEL, or MFD followed by MFS, in the order of the changes),
// then OnUpdate of every connected listener is called with hint 3, before the write
// returns. A refused write changes nothing and notifies nobody. Undo and redo are
// transactions too, with the update records of the change they make.
//
// A write that leaves every stored value as it was (a record modified into the values it
// holds, a group of such writes) is no undo step: the undo and redo lists stay as they
// were. It is published all the same, as a plain write is, so that the window that wrote
// shows the record as stored (a "5.0" typed over a stored 5 shows "5" again).
//
// Undo and plain writes. Plain (not undoable) writes go into no undo step, and no undo or
// redo takes them back: an undo gives back what its step changed and nothing else, and a
// redo makes that change again and nothing else, whatever was written plainly since. A
// record the step modified is replayed over the record as it is now (DB_CTableOp,
// DB_ReplayOnto): a field the step wrote takes the value the step found (undo) or left
// (redo) where it still holds what the step left (found), and a field written plainly
// since keeps what was written; a list of entries naming records keeps the entries
// written since, the step's entries taken out or given back. A record the step added
// goes; one it deleted comes back, unless its key was taken since. After an undo or redo,
// list entries left naming a record it took away go as a plain write, and the undo's
// redo gives them back (DropLostListEntries).
//
// A group (BeginGroup ... CommitGroup) gathers the writes made inside it into one
// transaction: one undo step, one update list, one notification at the commit. Groups
// nest: an inner Begin/Commit pair joins the outer group. RollbackGroup at any level
// fails the whole group: what it wrote is undone at once, silently, later writes are
// refused until the outermost level ends, and the outermost CommitGroup answers 0 and
// publishes nothing. (Grouped writes go through DB_CScopedChange.) While listeners are
// being notified the database refuses writes, undo, redo and new groups (their update
// list is in use).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/CViewCtrl.h"
#include "db/DBClassIds.h"
#include "db/DB_CRefusal.h"
#include "db/DB_CUpdateRecord.h"

class DB_CData;
struct DB_CFlatField;
struct DB_CRecordRule;
struct DB_CRuleBreach;
struct DB_CRuleWrite;
struct DB_CRecordDesc;
enum DB_REF_RULE : unsigned char;
class DB_CDataClass;
class DB_CStoreBase;
class DB_CTableOpBase;
class DB_CTransaction;
class DB_CUpdateListener;
class CObject;
class CView;

// What a published change was: a new undo step, a change outside the undo history (a
// plain write, or a write that changed no stored value), an undo or a redo.
enum DB_CHANGE_KIND { DB_CHANGE_STEP, DB_CHANGE_PLAIN, DB_CHANGE_UNDO, DB_CHANGE_REDO };

class DB_CDataBase {
 public:
  explicit DB_CDataBase(UINT nID = DB_ID_MODEL);
  DB_CDataBase(const DB_CDataBase&) = delete;
  DB_CDataBase& operator=(const DB_CDataBase&) = delete;
  ~DB_CDataBase();

  UINT GetID() const { return m_nID; }

  // Tables.
  DB_CDataClass* GetClass(UINT nClassID) const;
  // The table of class T (a DB_CDataClass with its m_nClassID); null when this database
  // has no such table.
  template <class T>
  T* Table() const {
    return static_cast<T*>(GetClass(T::m_nClassID));
  }
  DB_CStoreBase* GetStore(UINT nClassID) const;
  DB_CStoreBase* GetStoreByCode(const char* pszCode) const;
  const std::vector<DB_CStoreBase*>& GetStores() const { return m_storeList; }
  // A reference field of one table's records that names records of another (DBField.h):
  // the store holding those records, and the field's index in DB_RefFields order there.
  struct Referrer {
    DB_CStoreBase* store;
    size_t field;
    const DB_CFlatField* decl;
  };
  // The reference fields of every table that name records of table nClassID, stores in
  // table order and each store's fields in declaration order: found once from the
  // declarations, when the database is made.
  const std::vector<Referrer>& ReferrersOf(UINT nClassID) const;
  // The first of those fields declared with that rule (DB_REF_NONE: any) whose records
  // name that record, and (pUser) the store of those records; NULL when none does.
  const DB_CFlatField* FindUse(UINT nClassID, UINT key, DB_REF_RULE rule,
                               const DB_CStoreBase** pUser = nullptr) const;
  // Non-zero when a record of any table names that record (a member its points, section,
  // story...) through a reference declared DB_REF_REFUSE: such a record may not be
  // deleted nor take another key. The declarations alone decide.
  BOOL IsInUse(UINT nClassID, UINT key) const;
  // The first of keys, in their order, that IsInUse; 0 when none is. Each field that may
  // name them is asked about the keys in one pass (of the keys before the first found so
  // far), so that a deletion of k keys costs O(k) a referring field whatever the number of
  // tables and fields that name other tables.
  UINT FirstInUse(UINT nClassID, const std::vector<UINT>& keys) const;
  // Whether a reference field declared with one of the rules (a bit for each DB_REF_RULE)
  // in the records of store s names one of keys of table nClassID.
  BOOL NamesAny(const DB_CStoreBase* s, UINT nClassID, const std::vector<UINT>& keys, unsigned ruleBits) const;
  // What keeps that record: a DB_REFUSAL_IN_USE refusal naming the record and the first
  // record that names it (every one, up to a few, where the use's wording lists them:
  // DB_CRefusal), with the field; 0 (why untouched) when nothing does. Walks the table of
  // the user: for a refusal only.
  BOOL DescribeUse(UINT nClassID, UINT key, DB_CRefusal& why) const;
  // The same for the first use through a field of any rule (what keeps a record's key:
  // DB_WRITE_KEY_HELD).
  BOOL DescribeAnyUse(UINT nClassID, UINT key, DB_CRefusal& why) const;
  // The first reference field that names that record and accepts no record of that kind
  // (DB_CField::Kinds, KindsBy), its store (pUser) and the first record that names it so
  // (pUserKey); NULL when none does: the record may not take that kind. A field whose kinds
  // follow the record that holds it (KindsBy) asks the records that name the record, which
  // the field's count finds in O(1) when there are none.
  const DB_CFlatField* FindKindUse(UINT nClassID, UINT key, int kind, const DB_CStoreBase** pUser = nullptr,
                                   UINT* pUserKey = nullptr) const;
  // What keeps that record from taking that kind: as DescribeUse, for FindKindUse's field.
  BOOL DescribeKindUse(UINT nClassID, UINT key, int kind, DB_CRefusal& why) const;
  // The record as the user knows it (DB_CDataClass::GetUserText).
  DB_CRecordId GetRecordId(UINT nClassID, UINT key) const;
  // A deletion or replacement refused: kept as the last refusal, counted and, with bTell,
  // told (a warning message box with its text) unless refusals are held. A refusal that
  // says nothing is told as the record's own rule (DB_REFUSAL_OTHER).
  void Refuse(const DB_CRefusal& why, BOOL bTell);
  // The refusal of the last refused deletion or replacement, until the next one.
  const DB_CRefusal& GetLastRefusal() const { return m_lastRefusal; }
  // How many deletions and replacements were refused so far.
  UINT GetRefusalCount() const { return m_nRefusals; }
  // While held (each hold ended by one release), refusals are kept and counted but not
  // told: the window that made the write tells it.
  void HoldRefusals(BOOL bHold) { m_nHeld += bHold ? 1 : (m_nHeld > 0 ? -1 : 0); }
  // Within the transaction of a deletion of those keys of table nClassID: the records
  // that go with them (declared DB_REF_CASCADE, or kept under their keys) are erased and
  // the references declared DB_REF_RELEASE dropped and the list entries declared
  // DB_REF_REMOVE removed, unchecked; and so on for the records that went with them.
  // (Whether a record that goes with them is itself kept by another's DB_REF_REFUSE
  // reference is the deleting table's CheckDelete to ask, as towers do for their stories.)
  void DropReferences(UINT nClassID, const std::vector<UINT>& keys);
  // Whether every reference field of rec (a record of that type) names a record that
  // exists, and none that is required is 0; the first that does not names its path.
  BOOL RefsExist(const DB_CRecordDesc& desc, const void* rec, std::string* pBad = nullptr) const;
  // Whether every reference field of rec that accepts some kinds only (DB_CField::Kinds,
  // KindsBy) names a record of one of them; a value kept as `kept` holds it in the same
  // place (the record the write replaces), where the field takes the same kinds there, is
  // taken, as a range's is (DB_AllInRange). The first field that does not names its path.
  BOOL RefKindsFit(const DB_CRecordDesc& desc, const void* rec, const void* kept = nullptr,
                   std::string* pBad = nullptr) const;
  // The kind bits a reference field of rec takes (0: every kind).
  unsigned KindsOf(const DB_CFlatField& f, const void* rec) const;

  // The rules across fields or records (DB_CRecordRule.h) that a write of records of table
  // nClassID may break: those its fields declare and those that read its records from the
  // other side (bOwnOnly: only those its fields declare). Whether the write keeps them all;
  // the first breach goes to pWhy.
  BOOL HasRules(UINT nClassID) const;
  BOOL RulesKept(UINT nClassID, const DB_CRuleWrite& w, DB_CRuleBreach* pWhy = nullptr, BOOL bOwnOnly = FALSE) const;
  // A model file just read: each record of table nClassID that breaks a rule its fields
  // declare (a rule across records, or the kinds a reference takes), in sequence order.
  void ReviewRules(UINT nClassID, std::vector<DB_CRuleBreach>& out) const;

  // Update records of the last transaction.
  BOOL HasUpdateRecords() const { return !m_updates.empty(); }
  POSITION GetFirstUpdatePosition() const;
  // The entry at pos; pos moves on (NULL after the last entry). NULL for a NULL pos.
  const DB_CUpdateRecord* GetNextUpdate(POSITION& pos) const;
  BOOL GetNextUpdate(POSITION& pos, int& nCode, UINT& nKey) const;
  // Fills an image of the entry's table with the entry's key and record; 0 when the
  // image belongs to another table, or the entry has no record (a deletion redone after
  // its record had gone). The entries of an undone deletion read their records from the
  // table, where the undo put them back as they were: read the list before writing again.
  BOOL ReadUpdateImage(const DB_CUpdateRecord* pEntry, DB_CData& image) const;
  int GetUpdateCount() const { return (int)m_updates.size(); }
  // What the last published change was (its listeners read it while being told).
  DB_CHANGE_KIND GetLastChangeKind() const { return m_lastKind; }

  // Undo and redo.
  BOOL CanUndo() const { return !m_undo.empty(); }
  BOOL CanRedo() const { return !m_redo.empty(); }
  int GetUndoCount() const { return (int)m_undo.size(); }
  int GetRedoCount() const { return (int)m_redo.size(); }
  BOOL Undo();
  BOOL Redo();
  // Forgets what undo and redo would take back, and the last transaction with its update
  // list: nobody reads that list after its notification, and a large transaction holds
  // every record it wrote. Asked while listeners are being notified, the list goes when
  // they are done.
  void ClearUndo();
  // The name of the step Undo (Redo) would take back (redo); empty when it has none.
  CString GetUndoText() const;
  CString GetRedoText() const;

  // Groups. The text names the undo step; only the outermost level's counts. A group
  // begun not undoable (the outermost level says) is one plain change: every write inside
  // it joins it, and its commit publishes without an undo step; inside an undoable group
  // plain writes go on their own, at once.
  BOOL BeginGroup(LPCTSTR text = nullptr, BOOL bUndoable = TRUE);
  // Ends one level; 0 when no group is open or the group failed.
  BOOL CommitGroup();
  // Ends one level and fails the group.
  void RollbackGroup();
  BOOL InGroup() const { return m_nGroupDepth > 0; }
  BOOL IsGroupFailed() const { return m_bGroupFailed; }

  // The selection the views show of this database's objects.
  CViewCtrl* GetViewCtrl() { return &m_viewCtrl; }
  const CViewCtrl* GetViewCtrl() const { return &m_viewCtrl; }

  // Listeners.
  BOOL Connect(DB_CUpdateListener* p);
  void Disconnect(DB_CUpdateListener* p);
  BOOL IsNotifying() const { return m_bNotifying; }
  int GetListenerCount() const { return (int)m_listeners.size(); }
  // A notification that is no transaction: OnUpdate(pSender, lHint, pHint) of every
  // connected listener, with no update records (the last transaction's list is emptied
  // first). Refused (0) while listeners are being notified.
  BOOL NotifyHint(CView* pSender, LPARAM lHint, CObject* pHint);

  // For the table classes.
  BOOL CanWrite() const { return !m_bNotifying && !m_bGroupFailed; }
  // Takes a finished change of one table: into the open group, else as a transaction of
  // its own (undoable or not). An empty change is dropped.
  void CommitOp(std::unique_ptr<DB_CTableOpBase> op, BOOL bUndoable = TRUE);
  void Attach(DB_CDataClass* p);
  void Detach(DB_CDataClass* p);

  // The model's current standard floor (kept with the model, not a transaction).
  UINT GetCurPlanKey() const { return m_nCurPlan; }
  void SetCurPlanKey(UINT k) { m_nCurPlan = k; }
  // The model's current story (kept with the model, not a transaction); 0 none chosen.
  UINT GetCurStorKey() const { return m_nCurStor; }
  void SetCurStorKey(UINT k) { m_nCurStor = k; }

  // Replaces every table's records by those of another database of the same tables (a
  // model just read); undo, redo, the update list and the selection are emptied. Nobody
  // is notified.
  void SwapContents(DB_CDataBase& other);
  // Leaves every table empty, as SwapContents with a database just made would; a table
  // never written is kept as it is (it is as made).
  void Empty();
  // Counts the replacements by SwapContents and Empty (a model made, read or built anew),
  // so that a window can tell its records from those of an earlier model.
  unsigned GetContentsSerial() const { return m_nContents; }

 private:
  // The rules across fields or records each table's writes may break, from the declarations.
  void BuildRules();
  // DescribeUse of the use through that field of the records of user (null: none).
  BOOL DescribeUseBy(UINT nClassID, UINT key, const DB_CStoreBase* user, const DB_CFlatField* field,
                     DB_CRefusal& why) const;
  void Publish(std::shared_ptr<DB_CTransaction> t, bool forward, DB_CHANGE_KIND kind);
  // After an undo or redo: list entries (DB_REF_REMOVE) left naming no record go, as a
  // plain write; after an undo, what gives them back goes to giveBack (its redo runs it).
  void DropLostListEntries(std::vector<std::function<void()>>* giveBack = nullptr);
  void Notify();
  // Lets go of the last transaction's update list and images (and the list's room).
  void DropUpdates();
  // What SwapContents and Empty do beyond the tables' records.
  void ContentsReplaced();

  UINT m_nID;
  std::vector<std::unique_ptr<DB_CStoreBase>> m_stores;  // by class id
  std::vector<std::unique_ptr<DB_CDataClass>> m_tables;  // by class id
  std::vector<DB_CStoreBase*> m_storeList;
  std::vector<std::vector<Referrer>> m_referrers;         // by the class id named
  std::vector<std::vector<const DB_CRecordRule*>> m_rules;  // by class id: its own, then those it is the other of
  std::vector<DB_CDataClass*> m_attached;                // local tables joined here
  std::vector<DB_CUpdateListener*> m_listeners;
  std::vector<std::shared_ptr<DB_CTransaction>> m_undo, m_redo;
  std::shared_ptr<DB_CTransaction> m_group;
  int m_nGroupDepth = 0;
  bool m_bGroupFailed = false;
  bool m_bGroupUndoable = true;
  DB_CUpdateList m_updates;
  DB_CHANGE_KIND m_lastKind = DB_CHANGE_PLAIN;
  std::shared_ptr<DB_CTransaction> m_updateSource;       // keeps the images alive
  bool m_bNotifying = false;
  bool m_bDropUpdates = false;                           // ClearUndo asked while notifying
  UINT m_nCurPlan = 0;
  UINT m_nCurStor = 0;
  unsigned m_nContents = 0;
  DB_CRefusal m_lastRefusal;
  UINT m_nRefusals = 0;
  int m_nHeld = 0;
  CViewCtrl m_viewCtrl{this};
};

// The table of class T in db; null when db is null or has no such table.
template <class T>
T* TableOf(const DB_CDataBase* db) {
  return db ? db->Table<T>() : nullptr;
}
