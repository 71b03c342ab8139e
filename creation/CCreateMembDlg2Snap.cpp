// How the tool sets the main toolbar's snap switches for the member type and method, when
// a press may be taken in a perspective view, the perspective switch, the view's selection
// mode, the end of a tracing-line selection, and the tolerance square.
#include "afx/CWinApp.h"
#include "creation/CCreateMembDlg2.h"
#include "creation/CreateMembTables.h"
#include "db/CDBDoc.h"
#include "db/CFlagCtrl.h"
#include "db/T_TRLN_D.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

using namespace CreateMembTables;

namespace {

void SetButton(UINT id, BOOL on) {
  if (I_MainFrameBase* frame = I_MainFrameBase::GetMySelf()) frame->SetCheckToolbarButton(id, on);
}

BOOL IsChecked(UINT id) {
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  return frame && frame->IsToolbarButtonChecked(id);
}

void PostToMain(UINT id) {
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, id, 0);
}

}  // namespace

void CCreateMembDlg2::SetSnapPGrid(BOOL bOn) {
  if (IsChecked(I_MainFrameBase::ID_GRID_ENABLE)) SetButton(I_MainFrameBase::ID_SNAP_GRID, bOn);
}
void CCreateMembDlg2::SetSnapPoint(BOOL bOn) { SetButton(I_MainFrameBase::ID_SNAP_POINT, bOn); }
void CCreateMembDlg2::SetSnapMemb(BOOL bOn) { SetButton(I_MainFrameBase::ID_SNAP_MEMB, bOn); }
void CCreateMembDlg2::SetSnapTrCenter(BOOL bOn) { SetButton(I_MainFrameBase::ID_SNAP_TRLN_CENTRE, bOn); }
void CCreateMembDlg2::SetSnapTrOther(BOOL bOn) { SetButton(I_MainFrameBase::ID_SNAP_TRLN_OTHER, bOn); }

// Clears all five snap buttons, then posts CMD_SNAP_OFF to the main window. A posted message is
// handled only after the caller returns to the message loop. The grid snap is cleared only while
// grid display is on, because SetSnapPGrid checks that first.
void CCreateMembDlg2::SetSnapNone() {
  SetSnapPGrid(FALSE);
  SetSnapPoint(FALSE);
  SetSnapMemb(FALSE);
  SetSnapTrCenter(FALSE);
  SetSnapTrOther(FALSE);
  PostToMain(I_MainFrameBase::CMD_SNAP_OFF);
}

// Returns at once, with no button changed, while GetBraceType() is negative. Otherwise one grid
// flag drives the grid, point and tracing-centre snaps together, the member flag drives the member
// snap, and the other-tracing-line snap is always cleared. For example, METHOD_2PONT with a Brace
// of type kBraceFree (0) sets grid and memb both TRUE; any other brace type gives grid only. A
// method not listed leaves every button as it was.
void CCreateMembDlg2::UpdateSnapMode(int nMethod) {
  if (GetBraceType() < 0) return;
  const int type = GetMembType();
  BOOL grid = FALSE, memb = FALSE;
  switch (nMethod) {
    // Single pick: Point and Column snap to the grid, and a Slab with the cantilever box checked
    // snaps to members. Every other type clears all snaps and posts CMD_SNAP_OFF through
    // SetSnapNone.
    case METHOD_1PICK:
      if (type == MembType::Point || type == MembType::Column) {
        grid = TRUE;
      } else if (type == MembType::Slab && IsCantileverChecked()) {
        memb = TRUE;
      } else {
        SetSnapNone();
        return;
      }
      break;
    case METHOD_2PONT:
      grid = TRUE;
      memb = type == MembType::Brace && GetBraceType() == kBraceFree;
      break;
    case METHOD_2MEMB: memb = TRUE; break;
    case METHOD_AXIS:
    case METHOD_WND1:
    case METHOD_WND2: SetSnapNone(); return;
    // Curves snap to members only for the pick-member kind (index 1); the line and arc kinds snap
    // to the grid set instead.
    case METHOD_CURV:
    case METHOD_CURV_AREA:
      memb = GetCurveKind() == kCurvePickMember;
      grid = !memb;
      break;
    default: return;
  }
  SetSnapPGrid(grid);
  SetSnapPoint(grid);
  SetSnapTrCenter(grid);
  SetSnapMemb(memb);
  SetSnapTrOther(FALSE);
}

// Outside a perspective view a press is always taken. In a perspective view it needs a main frame
// and at least one of the nine listed toolbar commands checked; with no frame it is refused.
BOOL CCreateMembDlg2::CanGetMousePos() const {
  if (!IsPerspectiveViewMode()) return TRUE;
  if (!I_MainFrameBase::GetMySelf()) return FALSE;
  for (UINT id : {33054u, 33147u, 33146u, 33492u, 33554u, 33785u, 33786u, 33787u, 34236u})
    if (IsChecked(id)) return TRUE;
  return FALSE;
}

BOOL CCreateMembDlg2::IsPerspectiveViewMode() const {
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  return view && view->IsPerspectiveView();
}

BOOL CCreateMembDlg2::SetPerspectiveViewMode(BOOL bOn) {
  if (!I_MainFrameBase::GetMySelf()) return FALSE;
  // Both sides are reduced to TRUE or FALSE before comparing, so a caller's nonzero value other
  // than 1 still counts as on. The button is only toggled, and the layout refreshed by
  // OnUpdateViewMode, when the requested mode differs from the current view.
  if ((bOn ? TRUE : FALSE) != (IsPerspectiveViewMode() ? TRUE : FALSE)) {
    SetButton(I_MainFrameBase::ID_PERSPECTIVE, bOn);
    OnUpdateViewMode(0, 0);  // the view changed under the layout
  }
  return TRUE;
}

// The frame's select mode is turned off first. The view's object selection mode is then set twice,
// -4 and then -1 in that order, and only while a current view exists.
void CCreateMembDlg2::SetSelectModeOff() {
  if (I_MainFrameBase* frame = I_MainFrameBase::GetMySelf()) frame->SetSelectModeOff();
  if (I_ModelBase::GetCurMySelfST()) {
    I_ModelBase::SetObjectSelectionModeST(-4);
    I_ModelBase::SetObjectSelectionModeST(-1);
  }
}

// Sent rather than posted, so the main window has handled the unselect and refresh before this
// returns.
void CCreateMembDlg2::UnSelectAll() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, I_MainFrameBase::CMD_REFRESH_UNSELECT, 0);
}

// Returns 1 for a single pick of Line, Beam, Wall or SecondaryBeam, and for the axis and both
// window methods with any type; every other case returns 0.
int CCreateMembDlg2::IsUseTracingLineMode() const {
  const int method = GetCurMethod();
  const int type = GetMembType();
  if (method == METHOD_1PICK && (type == MembType::Line || type == MembType::Beam || type == MembType::Wall ||
                                 type == MembType::SecondaryBeam))
    return 1;
  return method == METHOD_AXIS || method == METHOD_WND1 || method == METHOD_WND2 ? 1 : 0;
}

// Visible only when a segment is given, a current view exists, and that view reports the segment's
// tracing-line key as visible.
BOOL CCreateMembDlg2::IsVisibleTracingLine(const T_DMLN_D* pSegment) const {
  I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  return pSegment && view && view->IsTracingLineVisible(pSegment->trlnKey);
}

BOOL CCreateMembDlg2::GetPointRegion2D(CPoint2DArray& polygon, double x, double y) const {
  polygon.RemoveAll();
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  if (!doc) return FALSE;
  const double t = doc->GetFlagCtrl()->GetGeneralCoordinateToleranceCurrentUnit();
  const double corners[4][2] = {{x - t, y - t}, {x + t, y - t}, {x + t, y + t}, {x - t, y + t}};
  for (const auto& c : corners) {
    T_POINT2D p;
    p.x = c[0];
    p.y = c[1];
    polygon.Add(p);
  }
  return TRUE;
}

LRESULT CCreateMembDlg2::OnSelectEndTrLine(WPARAM, LPARAM) {
  // Tracing lines picked in a perspective view: the selection is taken and the view's
  // selection dropped; in a plan view nothing happens.
  if (!IsPerspectiveViewMode()) return 0;
  CreateProcessWithSelectedTrLine();
  return 0;
}
