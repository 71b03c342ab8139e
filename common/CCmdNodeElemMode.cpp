/*
 * Decides which model the selection and query windows work on, and moves a selection between that
 * model's view and the building model's point and member keys. Each call reads the current
 * document and model view again, so the mode can change between calls. GetShownSelection and
 * SelectShown both take the database for the mode, ask its view control, and pass keys through
 * KeepHeld so that only keys the target table holds remain.
 */
#include "common/CCmdNodeElemMode.h"

#include "common/CmdModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "db/CViewCtrl.h"
#include "view/I_ModelBase.h"

int CCmdNodeElemMode::IsNodeElemMode() {
  // Post-processing wins over the view: the analysis model is chosen even when the current view
  // does not show it in 3D.
  if (CDBDoc::m_pDBDoc && CDBDoc::m_pDBDoc->IsPostMode()) return MODE_ANALYSIS;
  const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  return view && view->IsADS3DViewMode() ? MODE_ANALYSIS : MODE_BUILDING;
}

DB_CDataBase* CCmdNodeElemMode::GetCurrentDB(int nMode) {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  if (!doc) return nullptr;
  if (nMode == MODE_BUILDING) return CmdModelDB(doc);
  return doc->IsPreMode() ? doc->GetMDBCtrl()->GetDBPre3D() : doc->GetMDBCtrl()->GetDBPost();
}

namespace {

// The keys of `in` that the table holds, in order.
template <class T>
void KeepHeld(const DB_CDataBase* db, const CUIntArray& in, CUIntArray& out) {
  out.RemoveAll();
  const T* t = TableOf<T>(db);
  for (UINT k : in)
    if (t && t->Exist(k)) out.Add(k);
}

}  // namespace

int CCmdNodeElemMode::GetShownSelection(CUIntArray& points, CUIntArray& members) {
  points.RemoveAll();
  members.RemoveAll();
  const int mode = IsNodeElemMode();
  DB_CDataBase* db = GetCurrentDB(mode);
  if (!db) return 0;
  const CViewCtrl* vc = db->GetViewCtrl();
  if (mode == MODE_BUILDING) {
    vc->GetAllSelectedPont(points);
    vc->GetAllSelectedMemb(members);
    return 1;
  }
  CUIntArray nodes, elems;
  vc->GetAllSelectedPNode(nodes);
  vc->GetAllSelectedPMemb(elems);
  // Analysis keys are matched against the building model's point and member tables, so a node or
  // element without a building counterpart drops out.
  const DB_CDataBase* model = GetCurrentDB(MODE_BUILDING);
  KeepHeld<CClassPont>(model, nodes, points);
  KeepHeld<CClassMemb>(model, elems, members);
  return 1;
}

int CCmdNodeElemMode::SelectShown(const CUIntArray& points, const CUIntArray& members) {
  const int mode = IsNodeElemMode();
  DB_CDataBase* db = GetCurrentDB(mode);
  if (!db) return 0;
  CUIntArray a, b, none;
  if (mode == MODE_BUILDING) {
    KeepHeld<CClassPont>(db, points, a);
    KeepHeld<CClassMemb>(db, members, b);
    // Building keys go in the first pair of arrays and analysis keys in the second; the pair not
    // used is passed empty.
    db->GetViewCtrl()->Select(nullptr, a, b, none, none, 0, 0, 1);
  } else {
    KeepHeld<CClassPNode>(db, points, a);
    KeepHeld<CClassPMemb>(db, members, b);
    db->GetViewCtrl()->Select(nullptr, none, none, a, b, 0, 0, 1);
  }
  return 1;
}
