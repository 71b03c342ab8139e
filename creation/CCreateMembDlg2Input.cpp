// The tool as the view's handler: presses, double-clicks and moves turned into the input
// lists, the ortho rule and the rubber band. The requests a complete input sends are in
// CCreateMembDlg2Request.cpp.
#include <cmath>
#include "afx/AfxMessageBox.h"
#include "common/CCmdNumberRule.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "creation/CCreateMembDlg2.h"
#include "creation/CreateMembTables.h"
#include "db/CClassMemb.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/T_PONT_D.h"
#include "levels/CLevelOperUtil.h"
#include "res/resource.h"
#include "view/CParamTool.h"
#include "view/I_ModelBase.h"

namespace {

// The snapped member when it is a beam kind, else 0.
UINT SnappedBeam(const I_ViewEventHandlerItem& h) {
  // Every failed step returns 0, so callers read 0 as "no beam snapped": the member table is
  // missing, nothing is snapped, the snapped object is not a member ('m'), or its type can't be
  // read.
  char kind = 0;
  UINT key = 0;
  int type = 0;
  const CClassMemb* memb = CmdModelTable<CClassMemb>();
  if (!memb || !h.GetSnappedObjectKey(kind, key) || kind != 'm' || !memb->GetMembType(key, type)) return 0;
  return CClassMemb::IsBeam(type) ? key : 0;
}

// The view state that the press and move handlers test before they apply the ortho rule through
// SetMousePos_ByOrthoMode.
const int kOrthoState = 501;

// The area types that two-point input (METHOD_2PONT) draws as a rectangle in GetRubBandInfo rather
// than as a single segment.
BOOL IsAreaSlabType(int type) {
  return type == MembType::Slab || type == MembType::Area302 || type == MembType::Area305 || type == MembType::StairSlab;
}
// The polyline methods, whose input lives in m_polyTool rather than in m_inputPoints.
BOOL IsPolyMethod(int method) { return method == METHOD_CURV || method == METHOD_CURV_AREA; }

}  // namespace

// ---- Positions ----------------------------------------------------------------------------

BOOL CCreateMembDlg2::GetMousePosGcs3D(T_MEMBDLG_3DPOINT& pos) const {
  double ux, uy, uz, gx, gy, gz;
  if (!GetUcsGcsMousePos(ux, uy, uz, gx, gy, gz)) return FALSE;
  // On a snapped beam whose first two points are level within the level tolerance, z becomes the
  // beam's centre z. A sloped beam keeps the mouse z. If the beam's points can't be read, the
  // whole call fails.
  if (UINT beam = SnappedBeam(*this)) {
    CPoint3DArray points;
    if (!CmdModelTable<CClassMemb>()->GetPontDList3D(beam, points, 0) || points.GetSize() < 2) return FALSE;
    T_POINT3D centre;
    if (std::fabs(points[0].z - points[1].z) < CLevelOperUtil::GetLevelTolerance() &&
        CmdModelTable<CClassMemb>()->calcCenterMemb(beam, centre))
      gz = centre.z;
  }
  pos.x = gx, pos.y = gy, pos.z = gz;
  return TRUE;
}

BOOL CCreateMembDlg2::GetMousePosUcs3D(T_MEMBDLG_3DPOINT& pos) const {
  double ux, uy, uz, gx, gy, gz;
  if (!GetUcsGcsMousePos(ux, uy, uz, gx, gy, gz)) return FALSE;
  if (UINT beam = SnappedBeam(*this)) {
    CArray<T_PONT_D> points;
    if (!CmdModelTable<CClassMemb>()->GetPontDList(beam, points, 0) || points.GetSize() < 1) return FALSE;
    const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
    // Unlike the global version, every snapped beam, sloped or not, takes the mean z of its last
    // and first points plus the view's level offset (0 with no view).
    uz = (points[points.GetSize() - 1].z + points[0].z) * 0.5 + (view ? view->GetLevelOffset() : 0.0);
  }
  pos.x = ux, pos.y = uy, pos.z = uz;
  return TRUE;
}

void CCreateMembDlg2::SetMousePos_ByOrthoMode(T_MEMBDLG_3DPOINT& pos) const {
  const int method = GetCurMethod();
  const int type = GetMembType();
  // Axis, window and curve methods, and two-point slabs, keep the raw mouse position.
  if (method == METHOD_AXIS || method == METHOD_WND1 || method == METHOD_WND2 || method == METHOD_CURV) return;
  if (method == METHOD_2PONT && (type == MembType::Slab || type == MembType::StairSlab)) return;
  // The previous point: for a polyline the band's vertex before the mouse.
  T_MEMBDLG_3DPOINT q;
  if (method == METHOD_CURV_AREA) {
    CArray<double> band;
    // Band holds x,y,z triples, and the last triple is the mouse itself. The previous vertex
    // starts six doubles from the end: with 9 doubles, i = 3, the second vertex.
    if (!m_polyTool.GetRubBandInfo(band, pos) || band.GetSize() < 6) return;
    const INT_PTR i = band.GetSize() - 6;
    q.x = band[i], q.y = band[i + 1], q.z = band[i + 2];
  } else {
    if (m_inputPoints.empty()) return;
    q = m_inputPoints.back();
  }
  // The point moves along the axis of largest displacement from q. For q=(0,0,0) and pos=(5,3,1):
  // lead is 5, dz=1 is not above it, and dx>dy, so pos becomes (5,0,0). A dz equal to lead loses
  // to x or y.
  const double dx = std::fabs(pos.x - q.x), dy = std::fabs(pos.y - q.y), dz = std::fabs(pos.z - q.z);
  const double lead = dx > dy ? dx : dy;
  if (dz > lead) {
    pos.x = q.x, pos.y = q.y;  // along z
  } else if (dx > dy) {
    pos.y = q.y, pos.z = q.z;  // along x
  } else {
    pos.x = q.x, pos.z = q.z;  // along y: ties favour y
  }
}

BOOL CCreateMembDlg2::IsNeedRubBand() const {
  if (IsPolyMethod(GetCurMethod())) return m_polyTool.IsNeedRubBand();
  return !m_inputPoints.empty();
}

BOOL CCreateMembDlg2::GetRubBandInfo(CArray<double>& band, const T_MEMBDLG_3DPOINT& pos) const {
  band.RemoveAll();
  const int method = GetCurMethod();
  if (IsPolyMethod(method)) return m_polyTool.GetRubBandInfo(band, pos);
  if (m_inputPoints.empty()) return FALSE;
  auto add = [&band](double x, double y, double z) { band.Add(x), band.Add(y), band.Add(z); };
  // With both x and y differing, five vertices trace the closed rectangle from p through the
  // mouse's corner and back to p. The corners alternate between pos.z and p.z. Otherwise the band
  // is the single segment p to pos.
  if ((method == METHOD_2PONT && IsAreaSlabType(GetMembType())) || method == METHOD_WND1) {
    if (m_inputPoints.size() != 1) return FALSE;
    const T_MEMBDLG_3DPOINT& p = m_inputPoints[0];
    add(p.x, p.y, p.z);
    if (p.x != pos.x && p.y != pos.y) {
      add(p.x, pos.y, pos.z);
      add(pos.x, pos.y, pos.z);
      add(pos.x, p.y, p.z);
      add(p.x, p.y, p.z);
    } else {
      add(pos.x, pos.y, pos.z);
    }
    return TRUE;
  }
  for (const T_MEMBDLG_3DPOINT& p : m_inputPoints) add(p.x, p.y, p.z);
  add(pos.x, pos.y, pos.z);
  // A window polygon's band closes back to its first corner once two corners exist.
  if (method == METHOD_WND2 && m_inputPoints.size() > 1) add(m_inputPoints[0].x, m_inputPoints[0].y, m_inputPoints[0].z);
  return TRUE;
}

// ---- Input lists ----------------------------------------------------------------------------

void CCreateMembDlg2::UpdateInputPoint(const T_MEMBDLG_3DPOINT& pos) {
  int count = 0;
  switch (GetCurMethod()) {
    case METHOD_1PICK:
    case METHOD_AXIS: count = 1; break;
    case METHOD_2PONT:
    case METHOD_WND1: count = 2; break;
    // Effectively open-ended: a window polygon ends when a press returns to the first corner or on
    // a double-click, not when a count is reached.
    case METHOD_WND2: count = 10000; break;
    case METHOD_CURV:
    case METHOD_CURV_AREA:
      // When the curve kind picks members, a press adds no point; UpdateInputMemb pushes the
      // member's line instead.
      if (GetCurveKind() != CreateMembTables::kCurvePickMember) m_polyTool.PushPoint(pos);
      return;
    default: return;
  }
  // The count is set on every press, and IsFullInputPoint compares the list size against it.
  m_nInputPointCount = count;
  // A full list takes no more points until it is reset.
  if ((int)m_inputPoints.size() >= count) return;
  // On the first press, first is pos itself, so atFirst holds. The list is then too short to count
  // as a return, and the point is added.
  const T_MEMBDLG_3DPOINT& first = m_inputPoints.empty() ? pos : m_inputPoints[0];
  const bool atFirst = std::fabs(pos.x - first.x) <= 1e-10 && std::fabs(pos.y - first.y) <= 1e-10 &&
                       std::fabs(pos.z - first.z) <= 1e-10;
  if (m_inputPoints.size() >= 2 && atFirst) {
    // Back at the first point: a polygon closes with three points or more; with two the
    // press is ignored.
    if (m_inputPoints.size() >= 3) m_nInputPointCount = (int)m_inputPoints.size();
    return;
  }
  m_inputPoints.push_back(pos);
}

void CCreateMembDlg2::UpdateInputMemb() {
  const int method = GetCurMethod();
  const int type = GetMembType();
  // A cantilever slab wants one member and METHOD_2MEMB wants two. Polyline methods collect
  // members without a count. Every other method returns before the snap is read.
  const BOOL canti = method == METHOD_1PICK && type == MembType::Slab && IsCantileverChecked();
  if (canti)
    m_nInputMembCount = 1;
  else if (method == METHOD_2MEMB)
    m_nInputMembCount = 2;
  else if (!IsPolyMethod(method))
    return;
  char kind = 0;
  UINT key = 0;
  if (!IsExistSnappedObject() || !GetSnappedObjectKey(kind, key) || kind != 'm') return;
  // Re-picking the last member is ignored, except for a cantilever, where the same member may be
  // taken again.
  if (key == m_nLastPickedMemb && !canti) return;
  // A pair is two different members.
  for (UINT k : m_inputMembs)
    if (k == key && !canti) return;
  const CClassMemb* memb = CmdModelTable<CClassMemb>();
  int membType = 0;
  if (!memb || !memb->GetMembType(key, membType)) return;
  // A cantilever must hang from a beam, wall or secondary beam. Any other member gets a message
  // and is not taken.
  if (canti && membType != MembType::Beam && membType != MembType::Wall && membType != MembType::SecondaryBeam) {
    AfxMessageBox(CmdText("IDS_WG_CMD_BEAM_WALL_MUST_SELECTED"), 0, 0);
    return;
  }
  // Only members with line geometry are accepted, for both pairs and curves.
  if (!CClassMemb::IsGeometryLine(membType)) return;
  if (IsPolyMethod(method)) {
    if (GetCurveKind() == CreateMembTables::kCurvePickMember) AddInputMembForCurv(key);
  } else if (m_inputMembs.GetSize() < m_nInputMembCount) {
    m_inputMembs.Add(key);
  }
  // The last pick is recorded in both the polyline and the pair case, so an immediate repeat is
  // skipped next time.
  m_nLastPickedMemb = key;
}

void CCreateMembDlg2::AddInputMembForCurv(UINT nMembKey) {
  const CClassMemb* memb = CmdModelTable<CClassMemb>();
  const CClassStor* stor = CmdModelTable<CClassStor>();
  if (!memb || !stor) return;
  T_MEMB_D rec;
  CArray<T_PONT_D> points;
  T_LINE_G line;
  double top = 0.0;
  if (!memb->Get(nMembKey, rec) || !memb->GetPontDList(nMembKey, points, 0) || points.GetSize() < 2) return;
  // The member's first curve key shapes the line, and 0 is used when it has none. All three z
  // values are then lifted by the story's top level before the line reaches the polyline tool.
  const UINT curve = rec.curves.IsEmpty() ? 0 : rec.curves[0];
  if (!memb->GetLineInfo(points[0], points[1], curve, line) || !stor->GetStorTopLevel(rec.storyKey, top)) return;
  line.start.z += top, line.end.z += top, line.centre.z += top;
  m_polyTool.PushLine(line);
}

BOOL CCreateMembDlg2::IsFullInputPoint() const {
  const int method = GetCurMethod();
  if (IsPolyMethod(method)) return m_polyTool.IsFinished();
  return (int)m_inputPoints.size() >= m_nInputPointCount;
}

// With the count at -1, as after a reset or for a method that takes no members, this is true even
// for an empty list. Each dispatched press then resets the member input.
BOOL CCreateMembDlg2::IsFullInputMemb() const { return m_inputMembs.GetSize() >= m_nInputMembCount; }

void CCreateMembDlg2::EmptyInputPoint() {
  m_inputPoints.clear();
  // -1 means no count yet. UpdateInputPoint sets the real count before any comparison for point
  // methods.
  m_nInputPointCount = -1;
  m_polyTool.Reset();
  // Clearing the last pick here lets the same member be picked again after the points are reset.
  m_nLastPickedMemb = 0;
}

void CCreateMembDlg2::EmptyInputMemb() {
  m_inputMembs.RemoveAll();
  m_nInputMembCount = -1;
}

void CCreateMembDlg2::ResetInputPoint() {
  EmptyInputPoint();
  // The reset variants also stop drawing the rubber band, so no stale band stays on screen.
  StopRubberBanding();
}

void CCreateMembDlg2::ResetInputMemb() {
  EmptyInputMemb();
  StopRubberBanding();
}

void CCreateMembDlg2::ResetInput() {
  ResetInputPoint();
  ResetInputMemb();
}

CCreateMembDlg2::InputView CCreateMembDlg2::CurrentInputView() {
  InputView v;
  // With no current view, the default InputView is returned.
  if (const I_ModelBase* view = I_ModelBase::GetCurMySelfST()) {
    v.view = view;
    v.kind = (int)view->GetViewKind();
    v.story = view->GetStory();
    v.persp = view->IsPerspectiveView() ? TRUE : FALSE;
  }
  return v;
}

void CCreateMembDlg2::FollowInputView() {
  const InputView now = CurrentInputView();
  // A change of view, view kind, story or perspective drops all input, so points taken in one view
  // are never combined with another view's.
  if (now == m_inputView) return;
  m_inputView = now;
  ResetInput();
}

// ---- View events ----------------------------------------------------------------------------

BOOL CCreateMembDlg2::OnView_LButtonDown() {
  FollowInputView();
  if (CParamTool::GetPauseState() || !CanGetMousePos()) return FALSE;
  T_MEMBDLG_3DPOINT pos;
  if (!GetMousePosGcs3D(pos)) return FALSE;
  if (IsNeedRubBand()) {
    const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
    if (!view) return FALSE;
    // Ortho applies only while a band exists, that is, once there is a previous point to align
    // with.
    if (view->IsViewStateOn(kOrthoState)) SetMousePos_ByOrthoMode(pos);
  }
  int count = 1;
  if (GetMembType() == MembType::SecondaryBeam) {
    // The secondary-beam count, whatever the method: a refused one takes no press.
    if (!ReadEdit(IDC_CM_BEAM_COUNT)) return FALSE;
    count = m_nBeamCount;
  }
  UpdateInputPoint(pos);
  UpdateInputMemb();
  // When DispatchPress declines, the input is kept for further presses. After a dispatch, only the
  // lists that are full are reset.
  if (!DispatchPress(pos, count)) return TRUE;
  if (IsFullInputPoint()) ResetInputPoint();
  if (IsFullInputMemb()) ResetInputMemb();
  return TRUE;
}

BOOL CCreateMembDlg2::OnView_LButtonDblClk() {
  FollowInputView();
  if (CParamTool::GetPauseState()) return FALSE;
  // A double-click in an area polyline closes the edge. It creates the area only when the tool is
  // finished and holds more than one line. The input is reset in every case, even for line types.
  if (GetCurMethod() == METHOD_CURV_AREA) {
    if (CClassMemb::IsGeometryArea(GetMembType())) {
      m_polyTool.CloseEdge();
      CLineGArray lines;
      if (IsFullInputPoint() && m_polyTool.GetLines(lines) > 1) CreateAreaTypeMemberByLineList(lines, 1);
    }
    ResetInputPoint();
    ResetInputMemb();
    return TRUE;
  }
  // Only an open window polygon ends on a double-click. Any other method returns FALSE without
  // touching the input.
  if (GetCurMethod() != METHOD_WND2 || m_inputPoints.empty()) return FALSE;
  // A polygon needs three corners; fewer are dropped without a request.
  if (m_inputPoints.size() >= 3) {
    m_nInputPointCount = (int)m_inputPoints.size();
    DispatchPolygon();
  }
  ResetInputPoint();
  ResetInputMemb();
  return TRUE;
}

BOOL CCreateMembDlg2::OnView_MouseMove() {
  FollowInputView();
  if (CParamTool::GetPauseState()) return FALSE;
  T_MEMBDLG_3DPOINT pos;
  if (!GetMousePosGcs3D(pos)) return FALSE;
  if (IsNeedRubBand()) {
    const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
    if (!view) return FALSE;
    if (view->IsViewStateOn(kOrthoState)) SetMousePos_ByOrthoMode(pos);
    CArray<double> band;
    if (GetRubBandInfo(band, pos)) DrawRubberBanding(band);
  }
  T_MEMBDLG_3DPOINT u;
  // For points, the visible coordinate edit follows the mouse in user coordinates. The UCS
  // position is only computed when the earlier tests pass.
  if (GetMembType() == MembType::Point && m_edCoord.m_hWnd && m_edCoord.IsWindowVisible() && GetMousePosUcs3D(u)) {
    const double xyz[3] = {u.x, u.y, u.z};
    m_coordText.Put(m_edCoord, xyz);
  }
  return TRUE;
}

// ---- Typed coordinates ----------------------------------------------------------------------

LRESULT CCreateMembDlg2::OnKeyDownReturnAtCoordEdit(WPARAM, LPARAM) {
  double u[3];
  if (!m_coordText.Peek(m_edCoord, u)) {
    // No position: the tool's coordinate message, the text selected in the edit.
    return RefuseField(IDC_CM_COORD, CmdText(CreateMembTables::kBadCoordinate));
  }
  const double x = u[0], y = u[1], z = u[2];
  // The typed z is checked against the current story before conversion, and focus returns to the
  // edit when it is refused.
  if (!CheckZLevelBoundInCurPlan(z)) {
    if (m_edCoord.m_hWnd) m_edCoord.SetFocus();
    return 0;
  }
  const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  if (!view) return 0;
  T_MEMBDLG_3DPOINT pos;
  // Typed values are user coordinates and are converted to global ones before the range check and
  // creation.
  view->ConvertUcsToGcs(x, y, z, pos.x, pos.y, pos.z);
  // The point must be one a point record takes: finite coordinates within the model's
  // extent, else the coordinate's one message.
  for (const char* axis : {"x", "y", "z"}) {
    const CCmdNumberRule rule = CCmdNumberRule::Of<T_PONT_D>(axis);
    // The axis name's first letter selects which converted coordinate is checked.
    const double v = axis[0] == 'x' ? pos.x : axis[0] == 'y' ? pos.y : pos.z;
    if (std::isfinite(v) && rule.GetEffectiveRange().Contains(v)) continue;
    AfxMessageBox(rule.RefusalMessage(CCmdFieldLabel::Beside().Resolve(this, &m_edCoord)), 0, 0);
    if (m_edCoord.m_hWnd) m_edCoord.SetFocus();
    return 0;
  }
  CreatePointByPos(pos);
  return 0;
}

int CCreateMembDlg2::CreatePointFromCoordEdit() {
  // The result is always 1, whether or not a point was created.
  OnKeyDownReturnAtCoordEdit(0, 0);
  return 1;
}

int CCreateMembDlg2::CreatePointByPos(const T_MEMBDLG_3DPOINT& pos) {
  const double xyz[3] = {pos.x, pos.y, pos.z};
  return TR_CreatePoint(xyz);
}

BOOL CCreateMembDlg2::CheckZLevelBoundInCurPlan(double z) const {
  // The bound applies only in view edit mode 1; in every other mode any z passes.
  if (GetCurrentViewEditMode() != 1) return TRUE;
  const I_ModelBase* view = I_ModelBase::GetCurMySelfST();
  const double level = z + (view ? view->GetLevelOffset() : 0.0);
  const CClassStor* stor = CmdModelTable<CClassStor>();
  const CClassPlan* plan = CmdModelTable<CClassPlan>();
  if (!stor || !plan) return FALSE;
  const double tol = CLevelOperUtil::GetLevelTolerance();
  // The current story and the stories of its tower on its standard floor that have a
  // height: a story of no height (the base story shares the first standard floor) bounds
  // none but itself.
  const UINT cur = stor->GetCurStor();
  T_STOR_D s;
  if (!stor->Get(cur, s)) return FALSE;
  // Starting from the current story, the bound becomes the smallest height above tolerance among
  // the stories sharing its module and plan keys. For example, with a current height of 3.0 and
  // another story of 2.8, the 2.8 story bounds.
  UINT story = cur;
  double h = s.height;
  CUIntArray keys;
  stor->GetKeyList(keys, s.mdulKey, s.planKey);
  for (UINT k : keys) {
    T_STOR_D r;
    if (h <= tol) break;  // the current story has no height: its own level bounds it
    if (k != cur && stor->Get(k, r) && r.height > tol && r.height < h) story = k, h = r.height;
  }
  // Accepted levels run from one story height below to the story's level, with tolerance at both
  // ends. With h=3 and tol=0.001, a level of -3.0 passes and 0.5 is refused.
  if (-(h + tol) <= level && level <= tol) return TRUE;
  T_PLAN_D p;
  CString planName;
  if (stor->Get(story, s) && plan->Get(s.planKey, p)) planName = p.name;
  CString label;
  // The message names the bounding story and its plan as "story(plan)".
  label.Format("%s(%s)", (LPCTSTR)stor->GetName(story), (LPCTSTR)planName);
  // The level in the unit the user types coordinates in.
  const double shown = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange()).ToCurrent(level);
  AfxMessageBox(CmdText("IDS_WG_CMD_MC_ERROR_Z_OUT_OF_BOUND_STORY_g_s", shown, (LPCTSTR)label), 0, 0);
  return FALSE;
}

BOOL CCreateMembDlg2::On_ViewMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (CParamTool::GetPauseState()) return FALSE;
  const int type = GetMembType();
  // Points and lines have no section or thickness to scroll, so the wheel shows the type's tooltip
  // instead.
  if (type == MembType::Point || type == MembType::Line) {
    AddWidgetToolTipFirst(GetCurTypeOfWork());
    return TRUE;
  }
  const bool sect =
      type == MembType::Column || type == MembType::Beam || type == MembType::SecondaryBeam || type == MembType::Brace;
  const bool thik = type == MembType::Wall || type == MembType::Slab || type == MembType::Area305;
  if (!sect && !thik) return FALSE;
  CComboBox& combo = sect ? static_cast<CComboBox&>(m_cbSect) : static_cast<CComboBox&>(m_cbThik);
  const int n = combo.m_hWnd ? combo.GetCount() : 0;
  // With two or more entries, the wheel is forwarded to the section or thickness combo. With one
  // or none, the selection handler runs directly, and tooltips are reset first when the combo is
  // empty.
  if (n > 1) {
    combo.PostMessage(WM_MOUSEWHEEL, MAKEWPARAM((WORD)nFlags, (WORD)zDelta), (LPARAM)MAKELONG((WORD)pt.x, (WORD)pt.y));
    return TRUE;
  }
  if (n == 0) ResetWidgetToolTips();
  if (sect)
    OnSelchangeSectCmb();
  else
    OnSelchangeThikCmb();
  return TRUE;
}
