// What every generic table (DB_CTable.h) does alike whatever its record type: the review of
// a model file just read (each record held to the rules its fields declare and the table
// its own, the names mended), the references that leave a deleted record's referrers, and
// the list entries left naming records an undo took away. It reads records as raw memory,
// described by the record type's fields (DBField.h), and reaches what only the type knows
// (a copy, the table's own rules, the name index) through the hooks below, which DB_CTable
// gives; the rules are the generic table's, as its header states them.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "db/DBField.h"
#include "db/DB_CDataClass.h"

class DB_CFieldRules;
struct DB_CFieldBreach;
class DB_COpenReport;
struct DB_COpenNote;

class DB_CTableBase : public DB_CDataClass {
 public:
  explicit DB_CTableBase(UINT nClassID) : DB_CDataClass(nClassID) {}

  // Whether every record keeps the rules of a write, the table its own (a model's
  // invariant): each record's field rules, the table's CheckRecord and, for a record kept
  // under another table's key, that record; the field rules and the owner's table looked
  // up once for the walk.
  BOOL CheckLoaded(UINT& badKey) const override;
  // A model file just read (DB_CDataClass::ReviewLoaded): the walk of CheckLoaded finds
  // the records that break a rule, then each of those alone is told apart by its breaches
  // (DB_CFieldRules::Check::Breaches, the table's own rules, its owner), sound ones first.
  BOOL ReviewLoaded(const std::vector<UINT>& nameClashes, DB_COpenReport& report) override;

  // Rules of the whole table that a model file must keep (a record that must exist); a
  // broken one names the key it concerns.
  virtual BOOL CheckTable(UINT& badKey) const { (void)badKey; return TRUE; }

  void DropRefsTo(UINT classId, const std::vector<UINT>& keys, std::vector<UINT>& erased) override;
  void DropLostListEntries(std::vector<std::function<void()>>* giveBack = nullptr) override;

 protected:
  // A record copied out of the store (or out of another copy), owned.
  using RawRec = std::shared_ptr<void>;

  // ---- What the record type gives ----
  virtual const DB_CRecordDesc& RecordDesc() const = 0;
  virtual const DB_CFieldRules& FieldRules() const = 0;
  // The table's own rules of a record (DB_CTable::CheckRecord, GetDamagedField,
  // GetDamagedRule).
  virtual BOOL CheckRaw(const void* rec) const = 0;
  virtual std::string BadFieldRaw(const void* rec) const = 0;
  virtual const char* BadRuleRaw(const void* rec, CString& value) const = 0;
  virtual RawRec CopyRaw(const void* rec) const = 0;
  // 0-based position in sequence order.
  virtual int PosOf(UINT key) const = 0;
  // The record's unique name (its `name` member), NULL for a type without one.
  virtual const CString* UniqueNameOf(const void* rec) const = 0;
  virtual UINT ScopeOfRaw(const void* rec) const = 0;
  // The key of the first record of that name in the scope, 0 when none.
  virtual UINT NameHolder(UINT scope, const CString& name) const = 0;
  // Calls f for every record of the scope (every record for a type without scopes).
  virtual void ForEachInScopeRaw(UINT scope, const std::function<void(const void*)>& f) const = 0;
  // The loaded record of key takes rec's values (moved out of rec), outside any transaction.
  virtual void ReplaceLoadedRaw(UINT key, void* rec) = 0;
  // DB_CTable::FollowMendedNames, the records before and after.
  virtual UINT FollowMendedNamesRaw(const std::vector<std::pair<RawRec, RawRec>>& renamed, std::vector<int>& counts) = 0;
  // One change of the table: the records of erase erased, those of modify taking the
  // records given (moved out of them, each under its own key); undoable or plain.
  virtual void CommitRaw(const std::vector<UINT>& erase, std::vector<std::pair<UINT, RawRec>>& modify, BOOL bUndoable) = 0;

  // The keys of the records whose reference field f names one of keys, appended (in any
  // order, repeats allowed) when an index of the table's own finds them; FALSE: the
  // deletion walks the table instead.
  virtual BOOL FindNaming(const DB_CFlatField& f, const std::vector<UINT>& keys, std::vector<UINT>& out) const {
    (void)f;
    (void)keys;
    (void)out;
    return FALSE;
  }

 private:
  // r over record k as a plain write, when the record is there and holds something else.
  void WritePlainIfOther(UINT k, RawRec r);
  // The entries a plain write took from record k's lists (before -> after) given back to
  // it as a plain write (DB_GiveBackListEntries); nothing when the record has gone.
  void GiveBackListEntries(UINT k, const RawRec& before, const RawRec& after);

  // A line of the open's report on the record of key, of this table.
  DB_COpenNote NoteOf(DB_BREACH breach, UINT key, const std::string& field) const;
  // Whether a model file's breach is mended by releasing the key: a reference that names
  // nothing, through a field declared ReleasedOnOpen.
  static bool Releases(const DB_CFieldBreach& b);
  // The file is refused for that breach of the record's field (none: the record's).
  BOOL Damaged(DB_COpenReport& report, DB_BREACH breach, UINT key, const void* r, const DB_CFlatField* f = nullptr,
               int index = -1, double value = 0.0) const;
  // The names of the records of keys (in any order, repeats allowed) mended: each name
  // field's name by DB_CNameRule::Mend, a name left empty given as its table's editor
  // would (DB_CNameProposer), a unique name another record holds suffixed; in sequence
  // order, so that of two records of one name the first keeps it. Each change, and each
  // name still longer than its rule allows, told. The records of other tables that carry
  // a unique name as text follow its record's new name (FollowMendedNames), and the
  // change's line counts them.
  void MendNames(std::vector<UINT> keys, DB_COpenReport& report);
};
