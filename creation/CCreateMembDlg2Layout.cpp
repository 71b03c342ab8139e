// The tool's layout for a member type and method, the methods remembered per type, and
// the cycling of methods (Tab) and member types (Shift+Tab).
#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include "afx/CWinApp.h"
#include "common/CmdText.h"
#include "creation/CCreateMembDlg2.h"
#include "creation/CreateMembTables.h"
#include "db/CClassMemb.h"
#include "ui/CDlgUtil.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

using namespace CreateMembTables;

namespace {

template <size_t N>
CUIntArray Ids(const UINT (&ids)[N]) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

BOOL IsEnabled(const CWnd* dlg, UINT id) {
  CWnd* c = dlg->GetDlgItem((int)id);
  return c && c->IsWindowEnabled();
}

// The method itself while the type offers its button (on), else the first method offered
// in Tab order (the curve button gives `curve`); the method itself when none is.
template <class On>
int OfferedMethod(int method, BOOL sb, int curve, On on) {
  int first = 0;
  const std::span<const MethodButton> buttons = sb ? std::span<const MethodButton>(kSbMethodButtons)
                                                   : std::span<const MethodButton>(kMethodButtons);
  for (const MethodButton& b : buttons) {
    const int m = b.method == 0 ? curve : b.method;
    if (!on(b.id)) continue;
    if (m == method) return m;
    if (!first) first = m;
  }
  return first ? first : method;
}

}  // namespace

// ---- Methods ----------------------------------------------------------------------------

int CCreateMembDlg2::GetCurMethod() const {
  const int type = GetMembType();
  for (const auto& [t, m] : m_methods)
    if (t == type) return m;
  return 0;
}

void CCreateMembDlg2::SetCurMethod(int nMethod) {
  const int type = GetMembType();
  for (auto& [t, m] : m_methods)
    if (t == type) m = nMethod;
  SetMethodButtonState(nMethod);
  I_ModelBase::m_nCreateMembMode = nMethod;
}

void CCreateMembDlg2::SetMethodButtonState(int nMethod) {
  // Method 8 is the curve button of area members.
  const int shown = nMethod == METHOD_CURV_AREA ? METHOD_CURV : nMethod;
  for (const MethodButton& b : kMethodButtons)
    CheckDlgButton((int)b.id, (b.method == 0 ? METHOD_CURV : b.method) == shown ? BST_CHECKED : BST_UNCHECKED);
  for (const MethodButton& b : kSbMethodButtons)
    CheckDlgButton((int)b.id, b.method == nMethod ? BST_CHECKED : BST_UNCHECKED);
}

void CCreateMembDlg2::OnChangeMethod(int nMethod) {
  for (const MethodButton& b : kMethodButtons)
    CheckDlgButton((int)b.id, (b.method == 0 ? METHOD_CURV : b.method) == nMethod ? BST_CHECKED : BST_UNCHECKED);
  for (const MethodButton& b : kSbMethodButtons)
    CheckDlgButton((int)b.id, b.method == nMethod ? BST_CHECKED : BST_UNCHECKED);
  if (nMethod == GetCurMethod()) return;
  GetGroup(G_COORD).Enable(this, nMethod == METHOD_1PICK);
  ResetInput();
}

void CCreateMembDlg2::OnChangeMembTypeMethod() {
  const int method = GetCurMethod();
  const int type = GetMembType();
  m_polyTool.Initialize(CClassMemb::IsGeometryArea(type)   ? CPolyParamTool::SIZE_CLOSED
                        : CClassMemb::IsGeometryLine(type) ? CPolyParamTool::SIZE_ONE_LINE
                                                           : 0);
  SetMethodButtonState(method);
  SetCurMethod(method);
  ReCalcLayout(GetMembType());  // may fall back to another method
  UpdateSnapMode(GetCurMethod());
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, I_MainFrameBase::CMD_REFRESH_UNSELECT, 0);
  SetSelectModeOff();
  ResetInput();
}

void CCreateMembDlg2::OnBnClickedMethod1Pick() {
  SetCurMethod(METHOD_1PICK);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethod2Pont() {
  SetCurMethod(METHOD_2PONT);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethod2Memb() {
  SetCurMethod(METHOD_2MEMB);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethodAxis() {
  SetCurMethod(METHOD_AXIS);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethodWnd1() {
  SetCurMethod(METHOD_WND1);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethodWnd2() {
  SetCurMethod(METHOD_WND2);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedMethodCurv() {
  SetCurMethod(CClassMemb::IsGeometryArea(GetMembType()) ? METHOD_CURV_AREA : METHOD_CURV);
  OnChangeMembTypeMethod();
}
void CCreateMembDlg2::OnBnClickedSbMethodCurv() {
  SetCurMethod(METHOD_CURV);
  OnChangeMembTypeMethod();
}

void CCreateMembDlg2::OnChangeCurvMethod() {
  // The input is kept; its band is drawn again as the new curve kind draws it (picking
  // members draws no pressed points, so with no chain yet there is none).
  SetEdgeModeOnCurvMethod();
  UpdateSnapMode(GetCurMethod());
  if (IsNeedRubBand())
    OnView_MouseMove();
  else
    StopRubberBanding();
}

void CCreateMembDlg2::SetEdgeModeOnCurvMethod() {
  // Curve-kind radio -> edge mode; the arc by its centre differs between line and area types.
  const int type = GetMembType();
  switch (GetCurveKind()) {
    case 0: m_polyTool.SetEdgeMode(CPolyParamTool::EDGE_LINE); break;
    case kCurvePickMember: m_polyTool.SetEdgeMode(CPolyParamTool::EDGE_PICK_MEMB); break;
    case 2:
      if (CClassMemb::IsGeometryLine(type)) m_polyTool.SetEdgeMode(CPolyParamTool::EDGE_ARC_C_P1P2);
      if (CClassMemb::IsGeometryArea(type)) m_polyTool.SetEdgeMode(CPolyParamTool::EDGE_ARC_P1_C_P2);
      break;
    default: m_polyTool.SetEdgeMode(CPolyParamTool::EDGE_ARC_3P); break;
  }
}

void CCreateMembDlg2::ChangeToNextMethod() {
  const int type = GetMembType();
  int next = GetCurMethod() + 1;
  if (next > kMethodListSize) next = 1;
  int method = METHOD_1PICK;
  if (type == MembType::Brace) {
    method = METHOD_2PONT;
  } else if (type == MembType::SecondaryBeam) {
    if (next == 6) next = 7;
    for (const MethodButton& b : kSbMethodButtons)
      if (b.method >= next && IsEnabled(this, b.id)) {
        method = b.method;
        break;
      }
  } else {
    BOOL found = FALSE;
    if (next == 3) {
      if (IsEnabled(this, IDC_CM_SB_METHOD_2MEMB)) {
        method = METHOD_2MEMB;
        found = TRUE;
      }
      next = 4;
    }
    for (const MethodButton& b : kMethodButtons) {
      if (found) break;
      const int m = b.method == 0 ? METHOD_CURV : b.method;
      if (m >= next && IsEnabled(this, b.id)) {
        method = b.method == 0 ? (CClassMemb::IsGeometryArea(type) ? METHOD_CURV_AREA : METHOD_CURV) : b.method;
        found = TRUE;
      }
    }
  }
  SetCurMethod(method);
  OnChangeMembTypeMethod();
}

// ---- Member types -----------------------------------------------------------------------

void CCreateMembDlg2::ChangeToNextMemberType() {
  const int n = m_cbMembType.m_hWnd ? m_cbMembType.GetCount() : 0;
  if (n <= 0) return;
  const int next = (m_cbMembType.GetCurSel() + 1) % n;
  ChangeMembType((int)m_cbMembType.GetItemData(next));
}

void CCreateMembDlg2::ChangeMembType(int nType) {
  CDlgUtil::CobxSetCurSelItemData(&m_cbMembType, (DWORD_PTR)nType);
  OnSelchangeMembTypeCmb();
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  if (frame && IsPerspectiveViewMode() && frame->IsToolbarButtonChecked(I_MainFrameBase::ID_PERSPECTIVE)) {
    frame->SetCheckToolbarButton(I_MainFrameBase::ID_PERSPECTIVE, FALSE);
    OnUpdateViewMode(0, 0);  // out of the perspective view: its restrictions go
  }
}

LRESULT CCreateMembDlg2::OnUpdateViewMode(WPARAM, LPARAM) {
  FollowInputView();
  const int method = GetCurMethod();
  const int kind = GetCurveKind(-1);
  ReCalcLayout(GetMembType());
  KeepCurveKind(kind);
  if (GetCurMethod() != method) {
    // The layout took the method away: the fallback is a change of method.
    UpdateSnapMode(GetCurMethod());
    SetSelectModeOff();
    ResetInput();
  }
  return 0;
}

// The layout sets the curve kind for the member type; laid out again for the view, the kind
// the user chose stays while its radio is offered (the view changed, not the member).
void CCreateMembDlg2::KeepCurveKind(int kind) {
  if (kind < 0 || kind == GetCurveKind(-1) || kind >= (int)std::size(kCurveKinds)) return;
  CWnd* radio = GetDlgItem((int)kCurveKinds[kind]);
  if (!radio || !radio->IsWindowEnabled()) return;
  CDlgUtil::CtrlRadioSetCheck(this, Ids(kCurveKinds), kind);
  const int method = GetCurMethod();
  if (method == METHOD_CURV || method == METHOD_CURV_AREA) SetEdgeModeOnCurvMethod();
}

// ---- Layout -----------------------------------------------------------------------------

// What a layout decided: the groups shown, the common method buttons left enabled (in the
// order of kMethodButtons), and whether the automatic beta angle is offered.
struct CCreateMembDlg2::Layout {
  std::array<BOOL, G_COUNT> show{};
  std::array<BOOL, std::size(kMethodButtons)> on;
  BOOL betaAuto = FALSE;

  Layout() { on.fill(TRUE); }
  void Disable(std::initializer_list<UINT> ids) {
    for (size_t i = 0; i < on.size(); ++i)
      if (std::find(ids.begin(), ids.end(), kMethodButtons[i].id) != ids.end()) on[i] = FALSE;
  }
  // A common method button's state; the secondary beams' own buttons are always on here.
  BOOL IsOn(UINT id) const {
    for (size_t i = 0; i < on.size(); ++i)
      if (kMethodButtons[i].id == id) return on[i];
    return TRUE;
  }
};

namespace {

using Dlg = CCreateMembDlg2;

// What each member type lays out: the groups shown below the member type (the common
// methods, or for secondary beams their own), the common method buttons it takes away, and
// the methods with which the automatic beta angle (columns) or a cantilever (slabs) is
// offered. The curve group shows only while a curve method is current. A type not in the
// table shows the common methods alone.
struct TypeLayout {
  int type;
  std::initializer_list<Dlg::Group> groups;
  std::initializer_list<UINT> disabled;
  std::initializer_list<int> betaAutoMethods;
  std::initializer_list<int> cantiMethods;
};
const TypeLayout kTypeLayouts[] = {
    {MembType::Point, {Dlg::G_METHOD, Dlg::G_COORD}, {IDC_CM_METHOD_2PONT, IDC_CM_METHOD_CURV}, {}, {}},
    {MembType::Column,
     {Dlg::G_METHOD, Dlg::G_SECT, Dlg::G_BETA},
     {IDC_CM_METHOD_CURV},
     {METHOD_1PICK, METHOD_AXIS, METHOD_WND1, METHOD_WND2},
     {}},
    {MembType::Beam, {Dlg::G_METHOD, Dlg::G_SECT, Dlg::G_RELEASE, Dlg::G_CURVE}, {}, {}, {}},
    {MembType::SecondaryBeam,
     {Dlg::G_SB_METHOD, Dlg::G_SECT, Dlg::G_RELEASE, Dlg::G_BEAM_COUNT, Dlg::G_CURVE},
     {},
     {},
     {}},
    {MembType::Wall, {Dlg::G_METHOD, Dlg::G_THIK, Dlg::G_CURVE}, {}, {}, {}},
    {MembType::Line, {Dlg::G_METHOD, Dlg::G_CURVE}, {}, {}, {}},
    {MembType::Brace,
     {Dlg::G_METHOD, Dlg::G_SECT, Dlg::G_BRACE},
     {IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2, IDC_CM_METHOD_CURV},
     {},
     {}},
    {MembType::Slab,
     {Dlg::G_METHOD, Dlg::G_THIK, Dlg::G_SLAB_GEN, Dlg::G_SLAB_KIND, Dlg::G_CURVE},
     {IDC_CM_METHOD_AXIS},
     {},
     {METHOD_1PICK, METHOD_WND1, METHOD_WND2}},
    {MembType::Area302, {Dlg::G_METHOD, Dlg::G_CURVE}, {IDC_CM_METHOD_AXIS}, {}, {}},
    {MembType::Area305, {Dlg::G_METHOD, Dlg::G_THIK, Dlg::G_CURVE}, {IDC_CM_METHOD_1PICK, IDC_CM_METHOD_AXIS}, {}, {}},
    {MembType::StairSlab, {Dlg::G_METHOD, Dlg::G_STAIR, Dlg::G_CURVE}, {IDC_CM_METHOD_AXIS}, {}, {}},
};
const TypeLayout kOtherType = {0, {Dlg::G_METHOD}, {}, {}, {}};

// What a type's own options add: the eight-shaped brace its eccentricities; a free brace is
// not placed by one pick; a stair slope is drawn by the polyline only.
enum Option { BRACE_EIGHT, BRACE_FREE, STAIR_SLOPE };
struct OptionRule {
  int type;
  Option option;
  std::initializer_list<Dlg::Group> groups;
  std::initializer_list<UINT> disabled;
};
const OptionRule kOptionRules[] = {
    {MembType::Brace, BRACE_EIGHT, {Dlg::G_ECC}, {}},
    {MembType::Brace, BRACE_FREE, {}, {IDC_CM_METHOD_1PICK}},
    {MembType::StairSlab,
     STAIR_SLOPE,
     {},
     {IDC_CM_METHOD_1PICK, IDC_CM_METHOD_2PONT, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2}},
};

template <class T>
bool Holds(std::initializer_list<T> list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

CCreateMembDlg2::Layout CCreateMembDlg2::DecideLayout(int nType, int nMethod, BOOL bSlope) const {
  const TypeLayout* t = &kOtherType;
  for (const TypeLayout& each : kTypeLayouts)
    if (each.type == nType) t = &each;
  Layout l;
  for (Group g : t->groups) l.show[g] = TRUE;
  l.Disable(t->disabled);
  l.betaAuto = Holds(t->betaAutoMethods, nMethod);
  const int brace = GetBraceType();
  const BOOL set[] = {brace == kBraceEight, brace == kBraceFree, bSlope};
  for (const OptionRule& r : kOptionRules) {
    if (r.type != nType || !set[r.option]) continue;
    for (Group g : r.groups) l.show[g] = TRUE;
    l.Disable(r.disabled);
  }
  if (nMethod != METHOD_CURV && nMethod != METHOD_CURV_AREA) l.show[G_CURVE] = FALSE;
  l.show[G_CANTI] = Holds(t->cantiMethods, nMethod);
  return l;
}

void CCreateMembDlg2::ReCalcLayout(int nType) {
  if (!m_hWnd || GetBraceType() < 0) return;
  const int method = GetCurMethod();
  const BOOL slope = CDlgUtil::CtrlRadioGetCheck(this, Ids(kStairKinds)) == kStairSlope;
  Layout l = DecideLayout(nType, method, slope);

  // A method the type's rules take away does not stay current: lay out again for the
  // first one offered (the rules do not depend on the method, so this happens once). A
  // perspective view only disables buttons below: its methods stay current for the
  // tracing lines selected in it.
  const int curve = CClassMemb::IsGeometryArea(nType) ? METHOD_CURV_AREA : METHOD_CURV;
  const int offered =
      OfferedMethod(method, nType == MembType::SecondaryBeam, curve, [&](UINT id) { return l.IsOn(id); });
  if (method && offered != method && !m_bFallingBack) {
    m_bFallingBack = TRUE;
    SetCurMethod(offered);
    ReCalcLayout(nType);
    m_bFallingBack = FALSE;
    return;
  }

  // In a perspective view nothing is placed by axis, window or enclosing polygon, and only
  // points and columns by one pick; the secondary beams' own buttons follow the same rule.
  const BOOL persp = IsPerspectiveViewMode();
  if (persp) {
    l.Disable({IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1, IDC_CM_METHOD_WND2});
    if (nType != MembType::Point && nType != MembType::Column) l.Disable({IDC_CM_METHOD_1PICK});
  }

  PlaceGroups(l.show);
  ShowLayout(l, nType, method, persp);
  ShowStairDetails(l.show[G_STAIR], slope);
  SetLineAreaTexts(CClassMemb::IsGeometryArea(nType));
  ResizeDlgToCompact();
}

void CCreateMembDlg2::PlaceGroups(const std::array<BOOL, G_COUNT>& show) {
  // Stacked below the member type; the two method groups in the same place, the curve
  // group below the one shown.
  CRect rc;
  GetDlgItem(IDC_CM_MEMB_TYPE)->GetWindowRect(&rc);
  const int gap = show[G_STAIR] ? 2 * kLayoutGap : kLayoutGap;
  for (Group g : {G_STAIR, G_SECT, G_THIK, G_SLAB_KIND, G_COORD, G_BETA, G_RELEASE, G_BRACE, G_ECC, G_BEAM_COUNT})
    if (show[g]) m_groups[g].SetCtrlsPosAfter(this, rc, gap, TRUE);
  CRect copy = rc;
  if (show[G_METHOD]) m_groups[G_METHOD].SetCtrlsPosAfter(this, rc, gap, TRUE);
  if (show[G_SB_METHOD]) m_groups[G_SB_METHOD].SetCtrlsPosAfter(this, copy, gap, TRUE);
  if (show[G_SLAB_GEN]) m_groups[G_SLAB_GEN].SetCtrlsPosAfter(this, rc, gap, TRUE);
  if (show[G_CURVE]) m_groups[G_CURVE].SetCtrlsPosAfter(this, show[G_SB_METHOD] ? copy : rc, gap, TRUE);
  if (show[G_CANTI]) m_groups[G_CANTI].SetCtrlsPosAfter(this, rc, gap, TRUE);
}

void CCreateMembDlg2::ShowLayout(const Layout& l, int nType, int nMethod, BOOL bPersp) {
  // The method groups are enabled exactly while shown, the cantilever's contents only show
  // while its box is checked.
  const BOOL canti = l.show[G_CANTI];
  for (int g = 0; g < G_COUNT; ++g)
    if (g != G_CANTI) m_groups[(size_t)g].Show(this, l.show[(size_t)g]);
  m_groups[G_METHOD].Enable(this, l.show[G_METHOD]);
  m_groups[G_SB_METHOD].Enable(this, l.show[G_SB_METHOD]);
  m_groups[G_CANTI].Show(this, canti && IsCantileverChecked());
  if (CWnd* box = GetDlgItem(IDC_CM_CANTI)) box->ShowWindow(canti ? SW_SHOW : SW_HIDE);

  GetDlgItem(IDC_CM_BETA_AUTO)->EnableWindow(l.betaAuto);
  for (size_t i = 0; i < l.on.size(); ++i) GetDlgItem((int)kMethodButtons[i].id)->EnableWindow(l.on[i]);
  if (bPersp && l.show[G_SB_METHOD]) {
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_SB_METHOD_AXIS, IDC_CM_SB_METHOD_WND1}, FALSE);
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_SB_METHOD_1PICK}, FALSE);
  }
  GetDlgItem(IDC_CM_CURVE_LINE)->EnableWindow(nMethod == METHOD_CURV_AREA);
  GetDlgItem(IDC_CM_BEAM_COUNT)->EnableWindow(nType == MembType::SecondaryBeam && nMethod == METHOD_2MEMB);

  CDlgUtil::CtrlRadioSetCheck(this, Ids(kCurveKinds), l.show[G_STAIR] || l.show[G_SLAB_KIND] ? 0 : 3);
  if (nMethod == METHOD_CURV || nMethod == METHOD_CURV_AREA) SetEdgeModeOnCurvMethod();
}

void CCreateMembDlg2::ShowStairDetails(BOOL bShown, BOOL bSlope) {
  // A slope's steps are typed unless the user gives the thickness; a landing has no steps
  // and takes no arc by its centre or three points.
  const BOOL user = IsDlgButtonChecked(IDC_CM_STAIR_EQ_USER) == BST_CHECKED;
  if (!bShown) {
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_CURVE_ARC_CENTER, IDC_CM_CURVE_ARC_3P}, TRUE);
    return;
  }
  if (bSlope) {
    CDlgUtil::CtrlEnableDisable(
        this, {IDC_CM_STAIR_WIDTH_LABEL, IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT_LABEL, IDC_CM_STAIR_HEIGHT}, !user);
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_STAIR_EQ_LABEL, IDC_CM_STAIR_EQ, IDC_CM_STAIR_EQ_UNIT, IDC_CM_STAIR_EQ_USER},
                                TRUE);
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_CURVE_ARC_CENTER, IDC_CM_CURVE_ARC_3P}, FALSE);
  } else {
    CDlgUtil::CtrlEnableDisable(this,
                                {IDC_CM_STAIR_WIDTH_LABEL, IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT_LABEL,
                                 IDC_CM_STAIR_HEIGHT, IDC_CM_STAIR_STEP_LABEL, IDC_CM_STAIR_EQ_LABEL, IDC_CM_STAIR_EQ,
                                 IDC_CM_STAIR_EQ_UNIT, IDC_CM_STAIR_EQ_USER},
                                FALSE);
    CDlgUtil::CtrlEnableDisable(this, {IDC_CM_CURVE_ARC_CENTER, IDC_CM_CURVE_ARC_3P}, TRUE);
  }
  m_edStairEq.SetReadOnly(!user);
}

void CCreateMembDlg2::SetLineAreaTexts(BOOL bArea) {
  struct Text {
    UINT id;
    const char* areaKey;
    const char* lineKey;
  };
  static const Text kTexts[] = {
      {IDC_CM_CURVE_BOX, "IDS_CMD_CREATEMEMBDLG_LINE_TYPE", "IDS_CMD_CREATEMEMBDLG_ARC_TYPE"},
      {IDC_CM_METHOD_CURV, "IDS_CMD_CREATEMEMBDLG_PL", "IDS_CMD_CREATEMEMBDLG_ARC"},
      {IDC_CM_CURVE_ARC_CENTER, "IDS_CMD_CREATEMEMBDLG_ARC_P1_CENTER_P2", "IDS_CMD_CREATEMEMBDLG_ARC_CENTER_P1_P2"},
  };
  for (const Text& t : kTexts) SetDlgItemText((int)t.id, CmdText(bArea ? t.areaKey : t.lineKey));
}

void CCreateMembDlg2::ResizeDlgToCompact() {
  auto visible = [&](UINT id) {
    CWnd* c = GetDlgItem((int)id);
    return c && c->IsWindowVisible();
  };
  Group last = G_METHOD;
  if (visible(IDC_CM_CURVE_BOX))
    last = G_CURVE;
  else if (visible(IDC_CM_CANTI))
    last = G_CANTI;
  else if (visible(IDC_CM_SLAB_AUTO))
    last = G_SLAB_GEN;
  else if (visible(IDC_CM_SB_METHOD_2PONT))
    last = G_SB_METHOD;
  CRect area;
  if (last == G_CANTI && !IsCantileverChecked()) {
    // A folded box: its check box is all that shows.
    GetDlgItem(IDC_CM_CANTI)->GetWindowRect(&area);
  } else {
    area = m_groups[last].GetScreenArea();
  }
  CRect r;
  GetWindowRect(&r);
  MoveWindow(r.left, r.top, r.Width(), area.bottom + 10 - r.top, TRUE);
}

int CCreateMembDlg2::GetBraceType() const {
  if (!m_bControlsReady || !m_cbBraceType.m_hWnd) return -1;
  const int sel = m_cbBraceType.GetCurSel();
  return sel < 0 ? -1 : (int)m_cbBraceType.GetItemData(sel);
}

int CCreateMembDlg2::GetCurveKind(int def) const {
  CUIntArray ids = Ids(kCurveKinds);
  const int i = CDlgUtil::CtrlRadioGetCheck(const_cast<CCreateMembDlg2*>(this), ids);
  return i < 0 ? def : i;
}

BOOL CCreateMembDlg2::IsCantileverChecked() const { return m_fgCanti.m_hWnd && m_fgCanti.IsChecked(); }

void CCreateMembDlg2::OnSelchangeBraceTypeCmb() {
  if (GetBraceType() < 0) return;
  for (auto& [t, m] : m_methods)
    if (t == MembType::Brace) m = METHOD_2PONT;
  if (GetMembType() == MembType::Brace) OnChangeMembTypeMethod();
}
