// The one road by which the module's windows write the model: every table transaction
// (TR_Add, TR_Insert, TR_Modify, TR_Del, TR_ChangeSeq and the tables' own TR_ writes) and
// every group of them (a scoped change: Begin ... Commit) runs through a CCmdWrite, which
// looks at its result, so that no window forgets a refusal or tells one twice.
//
// Rules:
// - A write the table refuses changes nothing (the table's rule). The CCmdWrite answers 0
//   and has told the user why, once, before it returns; the window stays as it was, with
//   what the user typed.
// - What is told is the table's reason:
//   - a deletion, or a replacement of a tower's stories, refused for a record that is in
//     use or by a rule of the table's own (DB_CRefusal): the table's text, after the
//     window's own words for a deletion it cannot make (InUseHead), where it has them, on
//     the line before. The database tells nothing itself while the write runs
//     (DB_CDataBase::HoldRefusals);
//   - any other refusal as the table describes it (DB_CTable::DescribeWrite for one
//     record, DescribeWrites for several: a DB_CWriteRefusal), worded by the window's rows
//     (common/CCmdWriteRefusal.h), else, where none of them fits, by the module's: a name
//     longer than its field takes, a blank name, a name holding a control character
//     (CCmdName::kControlKey), a name in use, a value its field does not take, else
//     kNotWritten. A name refused is told why by the module's rows also where the window's
//     only row that fits is its catch-all (DB_WRITE_OK). A rule across fields or records
//     broken (DB_WRITE_RULE) is told in the module's words for the rule (CmdRuleText) where
//     no row of the window's but its catch-all fits it: one text a rule in every window. A
//     refusal the table names no reason for is the window's DB_WRITE_OK row, else
//     kNotWritten.
// - One refusal, one message: a CCmdWrite tells once. A refusal it tells while it holds a
//   group (Begin) fails the group whole (DB_CScopedChange): nothing of it is kept, and its
//   Commit answers 0, telling nothing more. A group that cannot begin, or a commit refused
//   for a reason no write told, is told as a write refused for no reason named. (A window
//   that keeps what a group wrote before a refused write makes those writes through
//   another CCmdWrite than the one that holds the group.)
// - Inside a group the reason is read before each write (a refused write fails the group,
//   and a failed group describes no write); outside one only after a refusal.
// - Telling is the window's: by default a message box (MB_ICONEXCLAMATION), then the
//   control the row names takes the focus in the window given; a window with number
//   fields tells as its fields do (RefuseField); a record grid as its own
//   (CCmdRecordGrid::Write).
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>
#include "afx/CArray.h"
#include "afx/CString.h"
#include "common/CCmdWriteRefusal.h"
#include "db/DB_CRecordSet.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CRefusal.h"

class CWnd;
class CCmdNumberFields;
class DB_CScopedChange;

class CCmdWrite {
 public:
  // The text told and the control the user is taken back to (0: none).
  using Tell = std::function<void(const CString& text, int focus)>;
  // A write refused for no reason the window words.
  static constexpr const char* kNotWritten = "IDS_CMD_GRID_WRITE_REFUSED";

  // The message box, then pWnd's control the row names takes the focus.
  static Tell Box(CWnd* pWnd = nullptr);

  // Told in a message box (Box).
  explicit CCmdWrite(CWnd* pWnd = nullptr, std::span<const CCmdWriteWord> words = {},
                     CCmdWriteFieldOf fieldOf = {});
  // Told as the window's number fields tell their own refusals (RefuseField).
  explicit CCmdWrite(CCmdNumberFields& fields, std::span<const CCmdWriteWord> words = {},
                     CCmdWriteFieldOf fieldOf = {});
  CCmdWrite(Tell tell, std::span<const CCmdWriteWord> words, CCmdWriteFieldOf fieldOf = {});
  ~CCmdWrite();
  CCmdWrite(const CCmdWrite&) = delete;
  CCmdWrite& operator=(const CCmdWrite&) = delete;
  CCmdWrite(CCmdWrite&&) noexcept;

  // ---- the writes: each the table's transaction of the same name and arguments ----------
  template <class TTable, class... A>
  BOOL Add(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Add(a...); }, [&] { return DescribeAdd(*t, a...); });
  }
  template <class TTable, class... A>
  BOOL Insert(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Insert(a...); }, [&] { return DescribeAdd(*t, a...); });
  }
  template <class TTable, class... A>
  BOOL Modify(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Modify(a...); }, [&] { return DescribeModify(*t, a...); });
  }
  template <class TTable, class... A>
  BOOL Del(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Del(a...); }, [&] { return Unnamed(*t); });
  }
  template <class TTable, class... A>
  BOOL ChangeSeq(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_ChangeSeq(a...); }, [&] { return Unnamed(*t); });
  }
  // The story table's writes of the fields other than the materials (TR_Modify1) and of
  // the materials (TR_Modify2); the standard-floor table's of the name and slab type.
  template <class TTable, class... A>
  BOOL Modify1(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Modify1(a...); }, [&] { return DescribeModify(*t, a...); });
  }
  template <class TTable, class... A>
  BOOL Modify2(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Modify2(a...); }, [&] { return DescribeModify(*t, a...); });
  }
  template <class TTable, class... A>
  BOOL ModifySlabType(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_ModifySlabType(a...); }, [&] { return DescribeModify(*t, a...); });
  }
  // The basement record with the model control data (TR_Add_All); the slab directions of
  // slabs (TR_Replace).
  template <class TTable, class... A>
  BOOL AddAll(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Add_All(a...); }, [&] { return t->DescribeAll(a...); });
  }
  template <class TTable, class... A>
  BOOL Replace(TTable* t, const A&... a) {
    return Write(t, [&] { return t->TR_Replace(a...); }, [&] { return Unnamed(*t); });
  }

  // ---- a group of writes: one transaction, committed whole or not at all -----------------
  // Opens the group of db's writes (DB_CScopedChange); 0, told, when it cannot begin.
  BOOL Begin(DB_CDataBase* db);
  // Commits the group; 0 when it was not committed (told, unless a write of it was), and
  // without an open group.
  BOOL Commit();
  // Whether a group is open.
  BOOL InGroup() const { return m_pChange != nullptr; }

  // The window's own message for a deletion (or replacement) the table refuses: told first,
  // the table's reason on the next line.
  CCmdWrite& InUseHead(const char* key) {
    m_inUseHead = key;
    return *this;
  }

  // Whether this CCmdWrite has told a refusal.
  BOOL IsTold() const { return m_bTold; }
  // A refusal the window found itself about the write it was about to make, told as the
  // CCmdWrite tells (once): the window's words for the table's description.
  BOOL Refuse(const DB_CWriteRefusal& why);

 private:
  template <class TTable, class W, class D>
  BOOL Write(TTable* t, W&& write, D&& describe) {
    DB_CDataBase* db = t ? t->GetDB() : nullptr;
    DB_CWriteRefusal before;
    const BOOL early = db && db->InGroup();
    if (early) before = describe();
    const UINT refusals = db ? db->GetRefusalCount() : 0;
    if (db) db->HoldRefusals(TRUE);
    const BOOL ok = t && write();
    if (db) db->HoldRefusals(FALSE);
    if (ok) return TRUE;
    if (db && db->GetRefusalCount() != refusals) TellUse(db->GetLastRefusal());
    else Refuse(!t ? NoTable() : early ? before : describe());
    return FALSE;
  }

  // What the table says of the writes of each form (the forms DB_CTable offers); any
  // other: a refusal it names no reason for.
  // A record goes under its key (0: a fresh one); a table of one record adds by replacing
  // it (under key 1).
  template <class TTable>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, const typename TTable::Rec& r) {
    if constexpr (DB_HasKeyMember<typename TTable::Rec>) return t.DescribeWrite(0, r.key, r);
    else return t.DescribeWrite(t.Exist(1) ? 1 : 0, 1, r);
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, const CArray<typename TTable::Rec>& recs) {
    std::vector<UINT> keys;
    for (const auto& r : recs.vec()) {
      if constexpr (DB_HasKeyMember<typename TTable::Rec>) keys.push_back(r.key);
      else keys.push_back(1);
    }
    return t.DescribeWrites(std::vector<UINT>(keys.size(), 0u), keys, recs.vec());
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, const CArray<typename TTable::Rec>& recs, int) {
    return DescribeAdd(t, recs);  // TR_Insert at a position
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, UINT key, const typename TTable::Rec& r) {
    return t.DescribeWrite(t.Exist(key) ? key : 0, key, r);
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, const CUIntArray& keys, const CArray<typename TTable::Rec>& recs) {
    std::vector<UINT> old;
    for (UINT k : keys) old.push_back(t.Exist(k) ? k : 0);
    return t.DescribeWrites(old, keys.vec(), recs.vec());
  }
  template <class TTable, class... A>
  static DB_CWriteRefusal DescribeAdd(const TTable& t, const A&...) {
    return Unnamed(t);
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeModify(const TTable& t, UINT key, const typename TTable::Rec& r) {
    return t.DescribeWrite(key, key, r);
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeModify(const TTable& t, UINT oldKey, UINT newKey, const typename TTable::Rec& r) {
    return t.DescribeWrite(oldKey, newKey, r);
  }
  template <class TTable>
  static DB_CWriteRefusal DescribeModify(const TTable& t, const CUIntArray& keys,
                                         const CArray<typename TTable::Rec>& recs) {
    return t.DescribeWrites(keys.vec(), keys.vec(), recs.vec());
  }
  // A record found by its old name: a name no record has is a record gone.
  template <class TTable>
  static DB_CWriteRefusal DescribeModify(const TTable& t, const CString& oldName, const typename TTable::Rec& r) {
    const UINT key = t.GetKey(oldName);
    if (key) return t.DescribeWrite(key, key, r);
    DB_CWriteRefusal why = Unnamed(t);
    why.kind = DB_WRITE_NO_RECORD;
    return why;
  }
  template <class TTable, class... A>
  static DB_CWriteRefusal DescribeModify(const TTable& t, const A&...) {
    return Unnamed(t);
  }
  template <class TTable>
  static DB_CWriteRefusal Unnamed(const TTable& t) {
    DB_CWriteRefusal why;
    why.classId = t.GetClassID();
    why.desc = &TTable::Rec::Desc();
    return why;
  }
  static DB_CWriteRefusal NoTable() {
    DB_CWriteRefusal why;
    why.kind = DB_WRITE_NO_TABLE;
    return why;
  }

  // A deletion or replacement refused (the database's reason), told with the window's
  // head.
  void TellUse(const DB_CRefusal& why);
  void TellOnce(const CString& text, int focus);

  Tell m_tell;
  std::vector<CCmdWriteWord> m_words;
  CCmdWriteFieldOf m_fieldOf;
  const char* m_inUseHead = nullptr;
  std::unique_ptr<DB_CScopedChange> m_pChange;
  BOOL m_bTold = FALSE;
};
