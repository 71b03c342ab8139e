// The creation requests: the records built from the tool's options, which operation a
// complete input runs for the member type and method, and each operation's one call of
// the modeller. The tool computes no geometry here.
#include "afx/AfxMessageBox.h"
#include "afx/CWaitCursor.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "creation/CCreateMembDlg2.h"
#include "creation/CreateMembTables.h"
#include "db/CClassMemb.h"
#include "db/CClassStor.h"
#include "db/CClassTrln.h"
#include "db/CDBDoc.h"
#include "db/CModeler2.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

namespace {

// Copies each point's x, y and z into a T_POINT3D, keeping the input order. An empty vector gives
// an empty array, and that array is passed on to the modeller as it is.
CPoint3DArray ToPoint3D(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  CPoint3DArray a;
  for (const T_MEMBDLG_3DPOINT& p : points) a.Add(T_POINT3D{p.x, p.y, p.z});
  return a;
}

// Packs the three points in the order given. Callers depend on that order: start, middle, end for
// an arc through three points, and centre, start, end for an arc about a centre.
CPoint3DArray Three(const T_POINT3D& a, const T_POINT3D& b, const T_POINT3D& c) {
  CPoint3DArray r;
  r.Add(a);
  r.Add(b);
  r.Add(c);
  return r;
}

// These four types are sent through the line-member requests. Brace is not among them and has its
// own branch in DispatchPress.
BOOL IsLineWorkType(int type) {
  return type == MembType::Line || type == MembType::Beam || type == MembType::Wall || type == MembType::SecondaryBeam;
}
// These are the types sent through the area requests. StairSlab is one of them, even though the
// record may send it as StairLanding.
BOOL IsAreaWorkType(int type) {
  return type == MembType::Slab || type == MembType::Area302 || type == MembType::Area305 || type == MembType::StairSlab;
}

}  // namespace

// ---- Records ----------------------------------------------------------------------------------

BOOL CCreateMembDlg2::MakeParamMemb4Modeler2(T_MODELER2_PARAM_MEMB& memb) const {
  if (!CmdModelTable<CClassMemb>()) return FALSE;
  const int mode = GetCurrentViewEditMode();
  // Only edit modes 0, 1 and 2 are accepted. Any other value, such as -1, makes the record fail,
  // and no request is sent.
  if (mode < 0 || mode > 2) return FALSE;
  const int brace = GetBraceType();
  if (brace < 0 || !CheckBetaAngle()) return FALSE;
  double e1 = 0.0, e2 = 0.0;
  // Brace type 6 is the only one whose end distances are read. For every other brace type, e1 and
  // e2 go out as 0.0. The const_cast lets this const method call ReadEdit, and the values it takes
  // are then read from m_e1 and m_e2.
  if (brace == 6) {
    // The distances as their fields take them; a refused one sends nothing.
    auto* tool = const_cast<CCreateMembDlg2*>(this);
    if (!tool->ReadEdit(IDC_CM_E1) || !tool->ReadEdit(IDC_CM_E2)) return FALSE;
    e1 = m_e1;
    e2 = m_e2;
  }
  // type is not const because the stair and slab radio buttons below may replace it before it is
  // stored in the record.
  int type = GetMembType();
  // release starts at 1. Only beam types take it from the selected release entry's item data. With
  // no selection, GetCurSel gives a negative index and the 1 stays.
  int release = 1;
  if (CClassMemb::IsBeam(type)) {
    const int sel = m_cbRelease.GetCurSel();
    if (sel >= 0) release = (int)m_cbRelease.GetItemData(sel);
  }
  // From here on, fields are written one by one. A later refusal (the key checks or the stair
  // edits) returns FALSE with memb only partly filled, but SendMembRequest then sends nothing.
  memb.mode = mode;
  memb.optA = 0;
  memb.name = "";
  memb.beta = GetBetaAngle();
  memb.betaAuto = IsBetaAngleAuto() ? 1 : 0;
  // Thickness types other than StairSlab take the thickness key, and section types take the
  // section key. StairSlab takes its key from its own combo further down. A type that is neither
  // gets no key here.
  if (CClassMemb::IsThicknessType(type) && type != MembType::StairSlab) {
    memb.key = GetThikKey();
    if (!IsChosen(memb.key, FALSE)) return FALSE;
  } else if (CClassMemb::IsSectionType(type)) {
    memb.key = GetSectKey();
    if (!IsChosen(memb.key, TRUE)) return FALSE;
  }
  memb.optC = 0;
  memb.tension = GetTensionOnly() ? 1 : 0;
  memb.bending = GetConsiderBending() ? 1 : 0;
  memb.braceOpt = 0;
  memb.braceType = brace;
  memb.cross = GetFrameIntersectType() ? 1 : 0;
  memb.over = GetStoryOver() ? 1 : 0;
  memb.e1 = e1;
  memb.e2 = e2;
  memb.optD = 0;
  memb.release = release;
  memb.optE = 0;
  memb.optF = 1;
  // The radio helper takes the dialog as a CWnd*, so the const this is cast to reach it.
  CWnd* self = const_cast<CCreateMembDlg2*>(this);
  if (type == MembType::StairSlab) {
    // Radio index 1, the landing button, sends the member as StairLanding. Index 0 keeps
    // StairSlab, and so does no button checked.
    if (CDlgUtil::CtrlRadioGetCheck(self, {IDC_CM_STAIR_SLOPE, IDC_CM_STAIR_LANDING}) == 1) type = MembType::StairLanding;
    memb.key = m_cbStairThik.GetSelectedThik();
    if (!IsChosen(memb.key, FALSE)) return FALSE;
    // The steps and the thickness as their fields take them; a refused one sends nothing.
    auto* tool = const_cast<CCreateMembDlg2*>(this);
    // The three edits are read in order. The first one refused stops both the loop and the record,
    // so the fields after it are never read.
    for (int id : {IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT, IDC_CM_STAIR_EQ})
      if (!tool->ReadEdit(id)) return FALSE;
    memb.stairW = m_stairW;
    memb.stairH = m_stairH;
    memb.stairT = m_stairT;
    // stairUser is 1 only when the user-equation box is BST_CHECKED. An indeterminate state counts
    // as 0.
    memb.stairUser = IsDlgButtonChecked(IDC_CM_STAIR_EQ_USER) == BST_CHECKED ? 1 : 0;
  } else if (type == MembType::Slab) {
    // Radio index 1, the roof button, sends the slab as RoofSlab. Otherwise it stays Slab.
    if (CDlgUtil::CtrlRadioGetCheck(self, {IDC_CM_SLAB_KIND_SLAB, IDC_CM_SLAB_KIND_ROOF}) == 1) type = MembType::RoofSlab;
  }
  // The stored type is the refined one, so the modeller receives StairLanding or RoofSlab instead
  // of the tool's own type.
  memb.type = type;
  return TRUE;
}

// A member is made of a section or thickness the user chose: none chosen (the one chosen
// went) is told, and nothing is made.
BOOL CCreateMembDlg2::IsChosen(UINT key, BOOL bSection) {
  // Any nonzero key counts as chosen. Zero shows the section message when bSection is TRUE and the
  // thickness message otherwise.
  if (key) return TRUE;
  AfxMessageBox(CmdText(bSection ? "IDS_CMD_CM_NO_SECTION" : "IDS_CMD_CM_NO_THICKNESS"));
  return FALSE;
}

// A point record needs only a valid edit mode and an existing modeller instance. It needs no
// member table, and it makes no key check.
BOOL CCreateMembDlg2::MakeParamPont4Modeler2(T_MODELER2_PARAM_PONT& pont) const {
  const int mode = GetCurrentViewEditMode();
  if (mode < 0 || mode > 2 || !CModeler2::Instance()) return FALSE;
  pont.mode = mode;
  pont.optA = 0;
  pont.optB = 1;
  pont.optC = 0;
  pont.name = "";
  return TRUE;
}

// ---- Operations --------------------------------------------------------------------------------
// Each builds its record and sends one request; a record that cannot be built sends none.

int CCreateMembDlg2::SendMembRequest(const MembRequest& request) const {
  T_MODELER2_PARAM_MEMB memb;
  CModeler2* modeler = CModeler2::Instance();
  // A missing modeller or a refused record returns 0 without calling request. Otherwise the
  // request's own return value is passed back unchanged.
  if (!modeler || !MakeParamMemb4Modeler2(memb)) return 0;
  return request(*modeler, memb);
}

int CCreateMembDlg2::SendPontRequest(const PontRequest& request) const {
  T_MODELER2_PARAM_PONT pont;
  CModeler2* modeler = CModeler2::Instance();
  // Same rule as for members: no modeller or no record means 0, and the request is never called.
  if (!modeler || !MakeParamPont4Modeler2(pont)) return 0;
  return request(*modeler, pont);
}

// CreatePoint writes into out, but only CreatePoint's return value reaches the caller.
int CCreateMembDlg2::TR_CreatePoint(const double xyz[3]) {
  int out = 0;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePoint(xyz[0], xyz[1], xyz[2], pont, &out);
  });
}

// The position is copied to a local so the lambda can pass its address. The lambda runs inside
// SendPontRequest, so the pointer stays valid for the whole call. The wait cursor lasts until the
// method returns.
int CCreateMembDlg2::CreatePointByAxis(const T_MEMBDLG_3DPOINT& pos) {
  CWaitCursor wait;
  const T_MEMBDLG_3DPOINT p = pos;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePointsOnAxis(&p, pont);
  });
}

// The pressed position is ignored. The window corners come from the points collected in
// m_inputPoints.
int CCreateMembDlg2::CreatePointByWnd1(const T_MEMBDLG_3DPOINT&) {
  CWaitCursor wait;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePointsInWindow(ToPoint3D(m_inputPoints), pont);
  });
}

// The polygon's vertices are converted in the order given and sent as one array.
int CCreateMembDlg2::CreatePointByWnd2(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  CWaitCursor wait;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePointsInPolygon(ToPoint3D(points), pont);
  });
}

// nMethod goes straight to the modeller. DispatchPress passes 1. No wait cursor is shown for a
// single column.
int CCreateMembDlg2::CreateColumnByPos(const T_MEMBDLG_3DPOINT& pos, int nMethod) {
  const T_MEMBDLG_3DPOINT p = pos;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnAtPos(&p, memb, nMethod);
  });
}

int CCreateMembDlg2::CreateColumnByAxis(const T_MEMBDLG_3DPOINT& pos) {
  CWaitCursor wait;
  const T_MEMBDLG_3DPOINT p = pos;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnsOnAxis(&p, memb);
  });
}

int CCreateMembDlg2::CreateColumnByWnd1(const T_MEMBDLG_3DPOINT&) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnsInWindow(ToPoint3D(m_inputPoints), memb);
  });
}

int CCreateMembDlg2::CreateColumnByWnd2(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnsInPolygon(ToPoint3D(points), memb);
  });
}

// pCurve may be null, and DispatchPress passes nullptr for straight members. The four trailing
// arguments are always 0.
int CCreateMembDlg2::CreateLineTypeMemberBy2Pos(const T_MEMBDLG_3DPOINT& p1, const T_MEMBDLG_3DPOINT& p2, int nFlag,
                                                T_CURV_D* pCurve) {
  const T_MEMBDLG_3DPOINT a = p1, b = p2;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembBy2Pos(&a, &b, memb, nFlag, pCurve, 0, 0, 0, 0);
  });
}

// The position is unused. Only the picked members and nCount reach the modeller.
int CCreateMembDlg2::CreateLineTypeMembBy2Memb(const T_MEMBDLG_3DPOINT&, const CUIntArray& membs, int nCount) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsBetweenMembs(membs, nCount, memb);
  });
}

// A single pick sends the position. The modeller decides what line member it makes from that
// position.
int CCreateMembDlg2::CreateLineTypeMembBy1Pick(const T_MEMBDLG_3DPOINT& pos) {
  CWaitCursor wait;
  const T_MEMBDLG_3DPOINT p = pos;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembByPick(&p, memb);
  });
}

int CCreateMembDlg2::CreateLineTypeMemberByAxis(const T_MEMBDLG_3DPOINT& pos) {
  CWaitCursor wait;
  const T_MEMBDLG_3DPOINT p = pos;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsOnAxis(&p, memb);
  });
}

int CCreateMembDlg2::CreateLineTypeMembByWnd1(const T_MEMBDLG_3DPOINT&) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsInWindow(ToPoint3D(m_inputPoints), memb);
  });
}

int CCreateMembDlg2::CreateLineTypeMembByWnd2(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsInPolygon(ToPoint3D(points), memb);
  });
}

// Area picks send the position without a wait cursor, unlike the line pick.
int CCreateMembDlg2::CreateAreaTypeMembBy1Pick(const T_MEMBDLG_3DPOINT& pos) {
  const T_MEMBDLG_3DPOINT p = pos;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembByPick(&p, memb);
  });
}

// The two collected corners go as separate pointers, and nFlag is passed through (DispatchPress
// uses 1).
int CCreateMembDlg2::CreateAreaTypeMemberBy2Pos(const T_MEMBDLG_3DPOINT& p1, const T_MEMBDLG_3DPOINT& p2, int nFlag) {
  const T_MEMBDLG_3DPOINT a = p1, b = p2;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembBy2Pos(&a, &b, memb, nFlag);
  });
}

// Window area creation also reads its corners from m_inputPoints and ignores the position.
int CCreateMembDlg2::CreateAreaTypeMemberByWnd1(const T_MEMBDLG_3DPOINT&) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembsInWindow(ToPoint3D(m_inputPoints), memb);
  });
}

int CCreateMembDlg2::CreateAreaTypeMemberByWnd2(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembsInPolygon(ToPoint3D(points), memb);
  });
}

// The keys are the members selected at the moment of the call. An empty selection is still sent,
// and the modeller receives an empty array.
int CCreateMembDlg2::CreateAreaTypeMemberByAutoGen() {
  CUIntArray keys;
  Member_GetCurSelectedKeys(keys);
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembsOnSelection(keys, memb);
  });
}

// This overload and the ones after it work on tracing lines: the selected tracing-line keys plus
// the story level replace the pointer position.
int CCreateMembDlg2::CreatePointByAxis(const CUIntArray& keys, double level) {
  CWaitCursor wait;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePointsOnTracingLines(keys, level, pont);
  });
}

// The window variant sends the collected corners as well as the keys and the level.
int CCreateMembDlg2::CreatePointByWnd1(const CUIntArray& keys, double level) {
  CWaitCursor wait;
  return SendPontRequest([&](CModeler2& modeler, T_MODELER2_PARAM_PONT& pont) {
    return modeler.CreatePointsInWindowOnTracingLines(keys, level, ToPoint3D(m_inputPoints), pont);
  });
}

// Columns on tracing lines use the same key and level pair as points.
int CCreateMembDlg2::CreateColumnByAxis(const CUIntArray& keys, double level) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnsOnTracingLines(keys, level, memb);
  });
}

int CCreateMembDlg2::CreateColumnByWnd1(const CUIntArray& keys, double level) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateColumnsInWindowOnTracingLines(keys, level, ToPoint3D(m_inputPoints), memb);
  });
}

// Only this tracing-line variant returns 0 on empty keys. It does so before the record is built,
// so no cursor appears and no request is sent.
int CCreateMembDlg2::CreateLineTypeMemberByAxis(const CUIntArray& keys, double level) {
  if (keys.IsEmpty()) return 0;
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsOnTracingLines(keys, level, memb);
  });
}

// Unlike the column and point window variants, this sends only keys and level, not the collected
// corners.
int CCreateMembDlg2::CreateLineTypeMembByWnd1(const CUIntArray& keys, double level) {
  CWaitCursor wait;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembsInWindowOnTracingLines(keys, level, memb);
  });
}

// The three points are passed as built by CurveRequest: start, middle, end.
int CCreateMembDlg2::CreateLineTypeMembBy3P(const CPoint3DArray& points) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateArcMembBy3Points(points, memb);
  });
}

// Exactly one drawn line is required. It is sent together with the centre, start and end points.
int CCreateMembDlg2::CreateLineTypeMembBy1C2P(const CPoint3DArray& points) {
  CLineGArray lines;
  if (m_polyTool.GetLines(lines) != 1) return 0;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateArcMembByCenter(points, lines, memb);
  });
}

// Only the curve-area input method may send this. Any other method returns 0 before a record is
// built.
int CCreateMembDlg2::CreateAreaTypeMemberByLineList(const CLineGArray& lines, int nFlag) {
  if (GetInputMethod() != METHOD_CURV_AREA) return 0;
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembByLines(lines, memb, nFlag);
  });
}

int CCreateMembDlg2::CreateAreaTypeMemberByPosList(const std::vector<T_MEMBDLG_3DPOINT>& points, int nFlag) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembByPosList(ToPoint3D(points), memb, nFlag);
  });
}

// The optional second key list is passed through, and the trailing 0 is fixed.
int CCreateMembDlg2::CreateAreaTypeMemberByPontKList(const CUIntArray& keys, const CUIntArray* pKeys2) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembByPointKeys(keys, memb, pKeys2, 0);
  });
}

int CCreateMembDlg2::TR_CreateAreaTypeMemb(const CUIntArray& keys, const CUIntArray* pKeys2) {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateAreaMembOnPoints(keys, memb, pKeys2, 0);
  });
}

// Two keys always pass the count check. Any other count needs a 2D point list of the same size:
// for example, 3 keys with 3 points pass, while 3 keys with a null list fail with a message.
int CCreateMembDlg2::TR_CreateLineTypeMemb(const CUIntArray& keys, T_CURV_D* pCurve, const CPoint2DArray* pPoints2D) {
  const INT_PTR n = keys.GetSize();
  if (n != 2 && (!pPoints2D || n != pPoints2D->GetSize())) {
    AfxMessageBox(CmdText("IDS_WG_CMD_MC_ERROR_Point_Num_Invalid_In_Area"), 0, 0);
    return 0;
  }
  // The n >= 2 guard keeps keys[1] from being read when only one key was given. Two equal first
  // keys are refused with a message.
  if (n >= 2 && keys[0] == keys[1]) {
    AfxMessageBox(CmdText("IDS_WG_CMD_MC_ERROR_Two_Point_Same"), 0, 0);
    return 0;
  }
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    return modeler.CreateLineMembOnPoints(keys, memb, pCurve, pPoints2D);
  });
}

// The button shows the wait cursor and ignores the request's result.
void CCreateMembDlg2::OnBnClickedSlabAutoGen() {
  CWaitCursor wait;
  CreateAreaTypeMemberByAutoGen();
}

// The selected tracing-line keys are read before UnSelectAll clears the selection. In the other
// order, the list would be empty. Not being in tracing-line mode, or having no current story,
// returns 0 after the selection is already cleared.
int CCreateMembDlg2::CreateProcessWithSelectedTrLine() {
  CUIntArray keys;
  TracingLine_GetCurSelectedKeys(keys);
  UnSelectAll();
  const auto* stor = CmdModelTable<CClassStor>();
  if (!IsUseTracingLineMode() || !stor || !stor->GetCurStor()) return 0;
  const double level = GetCurStoryLevel();
  const int type = GetMembType();
  // For every type except Line, keys of segments whose kind is not 1 are dropped. One unreadable
  // key, or a missing table, ends the whole process with 0. The loop runs backward so RemoveAt
  // does not shift indices still to be visited.
  if (type != MembType::Line) {
    const auto* dmln = CmdModelTable<CClassDmln>();
    for (INT_PTR i = keys.GetSize() - 1; i >= 0; --i) {
      T_DMLN_D seg;
      if (!dmln || !dmln->Get(keys[i], seg)) return 0;
      if (seg.kind != 1) keys.RemoveAt(i);
    }
  }
  const int method = GetCurMethod();
  // Axis and window 1 return 1 even when the type matched none of the requests, for example Brace
  // or an area type. 1PICK and WND2 return 1 without sending anything here, and other methods
  // return 0.
  if (method == METHOD_AXIS || method == METHOD_WND1) {
    const bool axis = method == METHOD_AXIS;
    if (type == MembType::Point) axis ? CreatePointByAxis(keys, level) : CreatePointByWnd1(keys, level);
    if (type == MembType::Column) axis ? CreateColumnByAxis(keys, level) : CreateColumnByWnd1(keys, level);
    if (IsLineWorkType(type)) axis ? CreateLineTypeMemberByAxis(keys, level) : CreateLineTypeMembByWnd1(keys, level);
    return 1;
  }
  return method == METHOD_1PICK || method == METHOD_WND2 ? 1 : 0;
}

// ---- Dispatch ---------------------------------------------------------------------------------

BOOL CCreateMembDlg2::CurveRequest() {
  // The curve needs exactly one finished line, and that line's centre must be computable. Either
  // failure returns FALSE and leaves the tool as it is.
  CLineGArray lines;
  if (m_polyTool.GetLines(lines) != 1) return FALSE;
  const T_LINE_G& line = lines[0];
  T_POINT3D mid;
  if (!line.GetLineCenter(mid)) return FALSE;
  // Kind 3 sends an arc through start, middle and end. Kind 2 sends centre, start and end.
  // kCurvePickMember reads the lines again and sends only if there is still exactly one. Any other
  // kind returns FALSE with no reset.
  switch (GetCurveKind()) {
    case 3: CreateLineTypeMembBy3P(Three(line.start, mid, line.end)); break;
    case 2: CreateLineTypeMembBy1C2P(Three(line.centre, line.start, line.end)); break;
    case CreateMembTables::kCurvePickMember:
      if (m_polyTool.GetLines(lines) == 1)
        CreateLineTypeMembBy1C2P(Three(lines[0].centre, lines[0].start, lines[0].end));
      break;
    default: return FALSE;
  }
  // Once a kind matched, the tool is reset and the last picked member cleared, whatever the
  // request returned, so the next curve starts from nothing.
  m_polyTool.Reset();
  m_nLastPickedMemb = 0;
  return TRUE;
}

// Each method is tested on its own line, and a type matches at most one method, so a press sends
// at most one request. In perspective view, axis and window 1 are skipped, except line types'
// window 1, which has no perspective check.
BOOL CCreateMembDlg2::DispatchPress(const T_MEMBDLG_3DPOINT& pos, int nCount) {
  const int type = GetMembType();
  const int method = GetCurMethod();
  const BOOL full = IsFullInputPoint();
  // two holds only when the input is full and exactly two points were collected.
  const BOOL two = full && m_inputPoints.size() == 2;
  const BOOL persp = IsPerspectiveViewMode();
  const BOOL canti = IsCantileverChecked();
  if (type == MembType::Point) {
    if (method == METHOD_1PICK) CreatePointFromCoordEdit();
    if (method == METHOD_AXIS && !persp) CreatePointByAxis(pos);
    if (method == METHOD_WND1 && !persp && full) CreatePointByWnd1(pos);
    if (method == METHOD_WND2 && full) CreatePointByWnd2(m_inputPoints);
  } else if (type == MembType::Column) {
    if (method == METHOD_1PICK) CreateColumnByPos(pos, 1);
    if (method == METHOD_2PONT && two) CreateLineTypeMemberBy2Pos(m_inputPoints[0], m_inputPoints[1], 1, nullptr);
    if (method == METHOD_AXIS && !persp) CreateColumnByAxis(pos);
    if (method == METHOD_WND1 && !persp && full) CreateColumnByWnd1(pos);
    if (method == METHOD_WND2 && full) CreateColumnByWnd2(m_inputPoints);
  } else if (IsLineWorkType(type)) {
    if (method == METHOD_1PICK) CreateLineTypeMembBy1Pick(pos);
    if (method == METHOD_2PONT && two) CreateLineTypeMemberBy2Pos(m_inputPoints[0], m_inputPoints[1], 1, nullptr);
    if (method == METHOD_2MEMB && IsFullInputMemb()) CreateLineTypeMembBy2Memb(pos, m_inputMembs, nCount);
    if (method == METHOD_AXIS && !persp) CreateLineTypeMemberByAxis(pos);
    if (method == METHOD_WND1 && full) CreateLineTypeMembByWnd1(pos);
    if (method == METHOD_WND2 && full) CreateLineTypeMembByWnd2(m_inputPoints);
    // The curve method returns CurveRequest's result. Every other path returns TRUE, whether or
    // not a request was sent.
    if (method == METHOD_CURV && m_polyTool.IsFinished()) return CurveRequest();
  } else if (type == MembType::Brace) {
    if (method == METHOD_1PICK) CreateLineTypeMembBy1Pick(pos);
    if (method == METHOD_2PONT && two) CreateBraceTypeMemberBy2Pos(m_inputPoints[0], m_inputPoints[1], 1);
  } else if (IsAreaWorkType(type)) {
    const BOOL cantiSlab = type == MembType::Slab && canti;  // cantilever slabs have requests of their own
    // A cantilever slab picked with 1PICK needs full member input. A non-cantilever slab or
    // another area type sends the plain pick instead.
    if (method == METHOD_1PICK && cantiSlab && IsFullInputMemb()) CreateCantileverSlabByMemb(m_inputMembs);
    if (method == METHOD_1PICK && !cantiSlab) CreateAreaTypeMembBy1Pick(pos);
    if (method == METHOD_2PONT && two) CreateAreaTypeMemberBy2Pos(m_inputPoints[0], m_inputPoints[1], 1);
    if (method == METHOD_WND1 && full) cantiSlab ? CreateCantileverSlabByWnd1(pos) : CreateAreaTypeMemberByWnd1(pos);
    if (method == METHOD_WND2 && full)
      cantiSlab ? CreateCantileverSlabByWnd2(m_inputPoints) : CreateAreaTypeMemberByWnd2(m_inputPoints);
    CLineGArray lines;
    // Curve-area input needs full input and at least two drawn lines.
    if (method == METHOD_CURV_AREA && full && m_polyTool.GetLines(lines) >= 2) CreateAreaTypeMemberByLineList(lines, 1);
  }
  return TRUE;
}

// Completing a polygon sends one request chosen by type. Brace and StairSlab have no polygon
// request here, and a cantilever slab takes its own request instead of the plain area one.
void CCreateMembDlg2::DispatchPolygon() {
  const int type = GetMembType();
  if (type == MembType::Point) CreatePointByWnd2(m_inputPoints);
  if (type == MembType::Column) CreateColumnByWnd2(m_inputPoints);
  if (IsLineWorkType(type)) CreateLineTypeMembByWnd2(m_inputPoints);
  if (type == MembType::Slab && IsCantileverChecked())
    CreateCantileverSlabByWnd2(m_inputPoints);
  else if (type == MembType::Slab || type == MembType::Area302 || type == MembType::Area305)
    CreateAreaTypeMemberByWnd2(m_inputPoints);
}
