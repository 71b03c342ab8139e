/*
 * Builds and tracks the model view's state: its kind and story, conversion between view z and
 * global z, reads of the point and member selection, view-state flags and hidden tracing lines. A
 * single static pointer names the current view. Switching it, or destroying the current view,
 * clears the static pick keys and the event controller's rubber band, tooltips and snap. Answers
 * that depend on the story go through the document's story table, and fall back to 0 or to
 * unchanged coordinates when there is no document, database or table.
 */
#include "view/I_ModelBase.h"

#include "db/CClassMemb.h"
#include "db/CClassStor.h"
#include "db/CViewCtrl.h"
#include "db/CDBDoc.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"

I_ModelBase* I_ModelBase::s_pCurrent = nullptr;
int I_ModelBase::m_nCreateMembMode = 0;
UINT I_ModelBase::PONTKEY = 0;
UINT I_ModelBase::MEMBKEY = 0;

namespace {
// Callers treat a null result as having no story table.
CClassStor* Stories(CDBDoc* doc) {
  DB_CDataBase* db = doc ? doc->GetModelDB() : nullptr;
  return TableOf<CClassStor>(db);
}
}  // namespace

I_ModelBase::~I_ModelBase() {
  // Clearing the pointer here keeps GetCurMySelfST from handing out a destroyed view. Destroying a
  // view that is not current leaves the current one alone.
  if (s_pCurrent == this) LeaveCurrent(nullptr);
}

void I_ModelBase::SetCurMySelfST(I_ModelBase* pView) {
  // Setting the view that is already current does nothing, so the pick keys and the controller
  // state survive a repeated call.
  if (pView != s_pCurrent) LeaveCurrent(pView);
}

void I_ModelBase::LeaveCurrent(I_ModelBase* pNext) {
  s_pCurrent = pNext;
  // The pick keys are cleared before the controller check, so they reset even when there is no
  // controller.
  PONTKEY = MEMBKEY = 0;
  CViewEventController* ctrl = CViewEventController::Instance();
  if (!ctrl) return;
  ctrl->ClearBand();
  ctrl->ClearToolTips();
  ctrl->ClearSnappedObject();
  double x = 0, y = 0, z = 0;
  ctrl->GetRawPointer(x, y, z);
  // The raw pointer position is replayed only when another view takes over, so that it snaps anew
  // against that view. With no next view the pointer stays where it is.
  if (pNext) ctrl->MovePointer(x, y, z);
}

void I_ModelBase::SetPlanView(UINT storyKey) {
  m_kind = VIEW_PLAN;
  // A key of 0 keeps the document's current story. A nonzero key becomes the document's current
  // story, which every view of the document then reports through GetStory.
  if (CClassStor* stor = Stories(m_pDoc); stor && storyKey) stor->SetCurStor(storyKey);
}

BOOL I_ModelBase::IsPerspectiveView() const {
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  // A plan view is never perspective, whatever the toolbar shows.
  return m_kind != VIEW_PLAN && frame && frame->IsToolbarButtonChecked(I_MainFrameBase::ID_PERSPECTIVE);
}

int I_ModelBase::GetSelectedPont(CUIntArray& keys, int) {
  keys.RemoveAll();
  DB_CDataBase* db = m_pDoc ? m_pDoc->GetModelDB() : nullptr;
  if (!db) return 0;
  db->GetViewCtrl()->GetAllSelectedPont(keys);
  // The result is 1 even when nothing is selected; the const overload returns the count instead.
  return 1;
}

int I_ModelBase::GetSelectedMemb(CUIntArray& keys, int) {
  keys.RemoveAll();
  DB_CDataBase* db = m_pDoc ? m_pDoc->GetModelDB() : nullptr;
  if (!db) return 0;
  db->GetViewCtrl()->GetAllSelectedMemb(keys);
  return 1;
}

UINT I_ModelBase::GetStory() const {
  CClassStor* stor = Stories(m_pDoc);
  return stor ? stor->GetCurStor() : 0;
}

void I_ModelBase::SetViewState(int nState, BOOL bOn) {
  if (bOn)
    m_states.insert(nState);
  else
    m_states.erase(nState);
}

double I_ModelBase::GetLevelOffset() const {
  if (m_kind == VIEW_PLAN) return 0.0;
  CClassStor* stor = Stories(m_pDoc);
  double top = 0.0;
  // If GetTopLevel fails, the offset is 0 rather than a partly written value.
  return stor && stor->GetTopLevel(stor->GetCurStor(), top) ? top : 0.0;
}

void I_ModelBase::ConvertUcsToGcs(double x, double y, double z, double& gx, double& gy, double& gz) const {
  gx = x, gy = y, gz = z;
  if (m_kind != VIEW_PLAN) return;
  CClassStor* stor = Stories(m_pDoc);
  double top = 0.0;
  // Example: story top 3.5, view z 0 gives global z 3.5. ConvertGcsToUcs subtracts the same top,
  // so the two undo each other while the current story stays the same.
  if (stor && stor->GetTopLevel(stor->GetCurStor(), top)) gz = z + top;
}

void I_ModelBase::ConvertGcsToUcs(double gx, double gy, double gz, double& x, double& y, double& z) const {
  x = gx, y = gy, z = gz;
  if (m_kind != VIEW_PLAN) return;
  CClassStor* stor = Stories(m_pDoc);
  double top = 0.0;
  if (stor && stor->GetTopLevel(stor->GetCurStor(), top)) z = gz - top;
}

int I_ModelBase::GetSelectedMemb(CUIntArray& keys, int) const {
  keys.RemoveAll();
  DB_CDataBase* db = m_pDoc ? m_pDoc->GetModelDB() : nullptr;
  if (!db) return 0;
  db->GetViewCtrl()->GetAllSelectedMemb(keys);
  return (int)keys.GetSize();
}

int I_ModelBase::GetSelectedMemb(CUIntArray& keys, const CUIntArray& types, int nOption) const {
  CUIntArray all;
  // The filtered keys keep the selection order of this read.
  GetSelectedMemb(all, nOption);
  keys.RemoveAll();
  DB_CDataBase* db = m_pDoc ? m_pDoc->GetModelDB() : nullptr;
  auto* memb = TableOf<CClassMemb>(db);
  if (!memb) return 0;
  // An empty type list makes an empty set, so no key passes.
  const std::set<UINT> wanted(types.begin(), types.end());
  for (UINT k : all) {
    int type = 0;
    // A member whose type cannot be read is dropped.
    if (memb->GetMembType(k, type) && wanted.count((UINT)type)) keys.Add(k);
  }
  return (int)keys.GetSize();
}

void I_ModelBase::SetTracingLineVisible(UINT trlnKey, BOOL bVisible) {
  if (bVisible)
    m_hiddenTrln.erase(trlnKey);
  else
    m_hiddenTrln.insert(trlnKey);
}

BOOL CViewInfoUtil::IsPlaneViewMode(const I_ModelBase* pView) {
  // With no view given and no current view, the result is FALSE.
  if (!pView) pView = I_ModelBase::GetCurMySelfST();
  return pView && pView->IsPlaneView();
}
