// The relations of undo steps the random user holds every run to, on changes told to them,
// and the units a change is told in.
#include <gtest/gtest.h>

#include "NoChangeNoStep.h"
#include "StepChanges.h"
#include "UndoGivesBackItsStep.h"
#include "db/CClassPdel.h"
#include "db/CClassStld.h"
#include "db/CDBDoc.h"

namespace {

CChangedUnits Units(std::initializer_list<CChangedUnit> l) { return CChangedUnits(l); }

TEST(StepRelations, AnUndoOrRedoBeyondItsStepAndAStepOfNothingAreFound) {
  CDBDoc doc;
  doc.NewSampleModel();
  DB_CDataBase& db = *doc.GetModelDB();
  ASSERT_EQ(db.GetUndoCount(), 0);
  const CChangedUnit iter{"PDEL", 1, "iterCount"}, tol{"PDEL", 1, "tol"}, record{"STLD", 3, ""};
  struct Case {
    const char* what;
    CChangedUnits undone;  // what the undo of a step that wrote iterCount and STLD 3 changed
    bool breaks;
  } cases[] = {
      {"the step's own", Units({iter}), false},
      {"a field of a record the step added", Units({{"STLD", 3, "name"}}), false},
      {"a field written plainly since", Units({iter, tol}), true},
      {"nothing", Units({}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUndoGivesBackItsStep undo;
    std::vector<CViolation> found;
    // The relation follows the database's lists by their sizes: keep them as told.
    auto* pdel = db.Table<CClassPdel>();
    T_PDEL_D r;
    r.iterCount = 7;
    ASSERT_TRUE(pdel->TR_Add(r));
    undo.Changed(db, DB_CHANGE_STEP, Units({iter, record}), found);
    ASSERT_TRUE(db.Undo());
    undo.Changed(db, DB_CHANGE_UNDO, c.undone, found);
    EXPECT_EQ(!found.empty(), c.breaks);
    if (!found.empty()) {
      EXPECT_EQ(found[0].kind, CViolation::UNDO_BEYOND_STEP);
      EXPECT_EQ(found[0].field, "tol");
    }
    found.clear();
    ASSERT_TRUE(db.Redo());
    undo.Changed(db, DB_CHANGE_REDO, c.undone, found);
    EXPECT_EQ(!found.empty(), c.breaks) << "the redo, the same";
    ASSERT_TRUE(db.Undo());
    db.ClearUndo();
  }
  std::vector<CViolation> found;
  CNoChangeNoStep none;
  none.Changed(db, DB_CHANGE_STEP, Units({iter}), found);
  none.Changed(db, DB_CHANGE_PLAIN, Units({}), found);
  EXPECT_TRUE(found.empty());
  none.Changed(db, DB_CHANGE_STEP, Units({}), found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, CViolation::EMPTY_STEP);
}

// A list of entries that name load cases is one unit with its count: its entries are given
// back by the load cases they name, not by their places. A record come or gone is its key;
// a new order of a table's records, "#order".
TEST(StepRelations, ChangesAreToldInTheUnitsAnUndoGivesBack) {
  CDBDoc doc;
  doc.NewSampleModel();
  DB_CDataBase& db = *doc.GetModelDB();
  CString bad;
  auto put = [&](const char* code, UINT key, std::initializer_list<const char*> fields) {
    CStringArray a;
    for (const char* f : fields) a.Add(f);
    ASSERT_EQ(doc.PutRecord(code, key, a, bad), 1) << bad.c_str();
  };
  put("PDEL", 1, {"count=1", "entry[0].lc=1", "entry[0].factor=1"});
  const CModelSnapshot a = CModelInvariants::Snapshot(db);
  put("PDEL", 1, {"count=2", "entry[1].lc=2", "entry[1].factor=0.5", "tol=0.002"});
  put("STLD", 3, {"name=W1", "type=W"});
  CUIntArray keys;
  keys.Add(2);
  ASSERT_TRUE(db.Table<CClassStld>()->TR_ChangeSeq(keys, 1));
  const CChangedUnits units = CStepChanges::Between(db, a, CModelInvariants::Snapshot(db));
  EXPECT_EQ(units, Units({{"PDEL", 1, "entry"}, {"PDEL", 1, "tol"}, {"STLD", 3, ""}, {"STLD", 0, "#order"}}));
}

}  // namespace
