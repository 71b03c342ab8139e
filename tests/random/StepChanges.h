// What each transaction of the model database changed, told to the relations that hold of
// undo steps (UndoGivesBackItsStep.h, NoChangeNoStep.h): the kind of change
// (DB_CDataBase::GetLastChangeKind: a new undo step, a plain change, an undo, a redo) and
// the stored values it changed, as units an undo gives back whole:
//  - a field of a record, by its path in the dump (`show table`);
//  - a record come or gone: its key with an empty field;
//  - a list of entries naming records (DB_REF_REMOVE) with the field that counts it: the
//    list's path ("entry"), as the entries of such a list are given back by the records
//    they name, not by their places;
//  - the order of a table's records: key 0, field "#order".
// Values compare as the model's snapshot writes them (ModelInvariants.h).
#pragma once
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "ModelInvariants.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CUpdateListener.h"

typedef std::tuple<std::string, UINT, std::string> CChangedUnit;  // table, key, field
typedef std::set<CChangedUnit> CChangedUnits;

// A relation over the model's transactions: told each one, it appends what breaks it.
class CStepRelation {
 public:
  virtual ~CStepRelation() = default;
  // The change of that kind changed those units; db as it is after it.
  virtual void Changed(const DB_CDataBase& db, DB_CHANGE_KIND kind, const CChangedUnits& units,
                       std::vector<CViolation>& out) = 0;
};

class CStepChanges : public DB_CUpdateListener {
 public:
  // Follows db from now, its model as it is now the starting point; each relation is told
  // every transaction from then on (the relations outlive the follower's use).
  void Start(DB_CDataBase& db, std::vector<CStepRelation*> relations);
  // The violations found since the last call.
  void Take(std::vector<CViolation>& out);

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

  // The units that differ between two snapshots of db's model.
  static CChangedUnits Between(const DB_CDataBase& db, const CModelSnapshot& a, const CModelSnapshot& b);

 private:
  CModelSnapshot m_last;
  std::vector<CStepRelation*> m_relations;
  std::vector<CViolation> m_found;
};
