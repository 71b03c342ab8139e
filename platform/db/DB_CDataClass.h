// A table object: the reads and writes of one table of a database. The database owns
// one of each (DB_CDataBase::GetClass); any number of local ones may be joined to a
// database with ConnectToDB and see the same records.
#pragma once
#include <functional>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"

class DB_CDataBase;
class DB_COpenReport;
class DB_CStoreBase;

class DB_CDataClass {
 public:
  explicit DB_CDataClass(UINT nClassID) : m_nID(nClassID) {}
  DB_CDataClass(const DB_CDataClass&) = delete;
  DB_CDataClass& operator=(const DB_CDataClass&) = delete;
  virtual ~DB_CDataClass();

  // Joins the table of this class in that database; non-zero on success.
  BOOL ConnectToDB(DB_CDataBase* pDB);
  void Disconnect();
  DB_CDataBase* GetDB() const { return m_pDB; }
  UINT GetClassID() const { return m_nID; }
  BOOL IsConnected() const { return m_pStore != nullptr; }

  virtual int GetCount() const;
  // Start of a walk in sequence order (NULL for an empty table); see GetNextData of the
  // table classes.
  POSITION DB_GetStart() const;
  // Whether the records keep every rule the table enforces on its writes; else the key of
  // the first record that breaks one (0: the table's own).
  virtual BOOL CheckLoaded(UINT& badKey) const { (void)badKey; return TRUE; }
  // A model file just read (DB_CModelFile.h): a record that breaks a sound rule refuses
  // the file (FALSE, report.damage says where and why); names that break a rule of input
  // are mended (nameClashes: the keys whose names repeat an earlier record's, as the
  // store's Load gave them) and values kept, each told in report.notes. Plain writes to
  // the store, before the model is anyone's.
  virtual BOOL ReviewLoaded(const std::vector<UINT>& nameClashes, DB_COpenReport& report) {
    (void)nameClashes;
    (void)report;
    return TRUE;
  }

  // Writes by field, for hosts that edit any table alike: the stored record of that key
  // (else an initialised one) changed by edit, written as one transaction under that key.
  // 1 written, 0 refused by the table, -1 when edit fails (nothing is written).
  virtual int PutRecord(UINT key, const std::function<BOOL(void* rec)>& edit) { (void)key; (void)edit; return -1; }
  virtual BOOL DelRecord(UINT key) { (void)key; return FALSE; }
  // The record of oldKey takes newKey, as the table's own renumber (one transaction; what
  // names it follows); FALSE when refused.
  virtual BOOL RenumberRecord(UINT oldKey, UINT newKey) { (void)oldKey; (void)newKey; return FALSE; }
  // The record as the user knows it (DB_CRefusal.h): its number, name, what it belongs to
  // or its key; empty for a missing record and in a table of one record.
  virtual CString GetUserText(UINT key) const { (void)key; return CString(); }
  // The same for a record of the table's type that is not (or not yet) in the table.
  virtual CString GetUserTextOf(UINT key, const void* rec) const { (void)key; (void)rec; return CString(); }

  // Within another table's deletion (DB_CDataBase::DropReferences): erases the records
  // of these keys, unchecked; and the records whose fields declared with that rule name
  // one of the keys of table classId: CASCADE erases them, RELEASE takes the keys out,
  // REMOVE takes the list entries out. Both append the keys of the records they erased
  // (their own references go in turn).
  virtual void EraseOwned(const std::vector<UINT>& keys, std::vector<UINT>& erased) { (void)keys; (void)erased; }
  // After an undo or redo: the list entries declared DB_REF_REMOVE that name a record no
  // longer there leave their lists, as a plain write (a list written by plain writes may
  // name a record whose addition is then undone). With giveBack, one step for each record
  // changed is added to it that gives the entries back (DB_GiveBackListEntries) once the
  // records they name are there again: the undo's redo runs them.
  virtual void DropLostListEntries(std::vector<std::function<void()>>* giveBack = nullptr) { (void)giveBack; }
  virtual void DropRefsTo(UINT classId, const std::vector<UINT>& keys, std::vector<UINT>& erased) {
    (void)classId;
    (void)keys;
    (void)erased;
  }

 protected:
  DB_CStoreBase* m_pStore = nullptr;
  DB_CDataBase* m_pDB = nullptr;
  UINT m_nID;

 private:
  friend class DB_CDataBase;
  void Detach() { m_pDB = nullptr; m_pStore = nullptr; }
  virtual POSITION StartPosition() const { return nullptr; }
};
