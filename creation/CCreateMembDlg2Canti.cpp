// The requests that need more than the common member record: cantilever slabs (with the
// cantilever record), braces by two points (one level for every pattern brace), the
// cantilever test of a beam, and the requests that first turn positions into point keys.
#include <algorithm>
#include <cmath>
#include <tuple>
#include "afx/AfxMessageBox.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "creation/CCreateMembDlg2.h"
#include "creation/CreateMembTables.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CFlagCtrl.h"
#include "db/CModeler2.h"
#include "ui/CDlgUtil.h"
#include "ui/math_lib.h"

namespace {

// Copies each dialog point into a CPoint3DArray in the same order, so the region queries and
// modeler calls get the shape as it was picked.
CPoint3DArray ToPoint3D(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  CPoint3DArray a;
  for (const T_MEMBDLG_3DPOINT& p : points) a.Add(T_POINT3D{p.x, p.y, p.z});
  return a;
}

// Builds a CUIntArray from a fixed array of control ids, keeping array order, because the radio
// helpers take the group as a CUIntArray.
template <size_t N>
CUIntArray Ids(const UINT (&ids)[N]) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

// The member types a support test passes over: none, points and line members.
bool IsNoSupport(int type) { return type == 0 || type == MembType::Point || type == MembType::Line; }

}  // namespace

// ---- Cantilever slabs ----------------------------------------------------------------------

BOOL CCreateMembDlg2::MakeParamCSlab4Modeler2(T_PARAM_CANTI_SLAB& canti) const {
  using namespace CreateMembTables;
  // ReadEdit and CtrlRadioGetCheck need a non-const dialog, while this method is const.
  auto* self = const_cast<CCreateMembDlg2*>(this);
  // A length or width not typed yet holds no value its field takes: its empty text is read
  // as typed, so that its field refuses it.
  const DB_CRecordDesc& desc = T_PARAM_CANTI_SLAB::Desc();
  // Each tuple pairs an edit id with the member that edit feeds and the record field whose number
  // rule gives the allowed range.
  for (auto [id, value, path] : {std::tuple{IDC_CM_CANTI_LEN, m_cantiLen, "length"},
                                 std::tuple{IDC_CM_CANTI_WIDTH, m_cantiWidth, "width"}}) {
    CWnd* edit = GetDlgItem(id);
    if (edit && !IsEditChanged(id) && !CCmdNumberRule::Of(desc, path).GetRange().Contains(value))
      edit->SendMessage(EM_SETMODIFY, TRUE);
  }
  // The three fields are read in this order and the first refusal returns FALSE before canti is
  // written, so canti keeps the caller's values on failure.
  for (int id : {IDC_CM_CANTI_LEN, IDC_CM_CANTI_WIDTH, IDC_CM_CANTI_OFFSET})
    if (!self->ReadEdit(id)) return FALSE;
  canti.length = m_cantiLen;
  canti.width = m_cantiWidth;
  canti.offset = m_cantiOffset;
  // Location and direction are the indexes of the checked buttons in the groups listed by the
  // tables.
  canti.location = CDlgUtil::CtrlRadioGetCheck(self, Ids(kCantiLocations));
  canti.direction = CDlgUtil::CtrlRadioGetCheck(self, Ids(kCantiDirections));
  return TRUE;
}

// Each member's plan length runs from its first to its last point, ignoring z: ends (0,0) and
// (3,4) give 5, which LiesAlongMember checks against the zero tolerance. Members that cannot be
// read or have fewer than two points are passed over, so a missing table gives TRUE.
BOOL CCreateMembDlg2::CheckCantileverOnMembs(const CUIntArray& keys, const T_PARAM_CANTI_SLAB& canti) const {
  const CClassMemb* table = CmdModelTable<CClassMemb>();
  for (UINT k : keys) {
    CPoint3DArray pts;
    if (!table || !table->GetPontDList3D(k, pts) || pts.GetSize() < 2) continue;
    const T_POINT3D &a = pts[0], &b = pts[pts.GetSize() - 1];
    if (!canti.LiesAlongMember(std::hypot(b.x - a.x, b.y - a.y), GetRegardZero())) {
      AfxMessageBox(CmdText("IDS_WG_CMD_MC_ERROR_Canti_Outside_Memb"));
      return FALSE;
    }
  }
  return TRUE;
}

// Inside the member request this marks the member record as cantilever, starts the cantilever
// record at zero, reads the dialog, checks it against membs and only then runs request; any failed
// step makes the callback return 0.
int CCreateMembDlg2::SendCantiRequest(const CUIntArray& membs, const CantiRequest& request) const {
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    memb.canti = 1;
    T_PARAM_CANTI_SLAB canti;
    canti.Initialize();
    // All fields are set to zero after Initialize, so a field the dialog does not fill starts at 0
    // whatever Initialize leaves there.
    canti.length = canti.width = canti.offset = 0.0;
    canti.location = canti.direction = 0;
    if (!MakeParamCSlab4Modeler2(canti)) return 0;
    if (!CheckCantileverOnMembs(membs, canti)) return 0;
    return request(modeler, memb, canti);
  });
}

// Keys are filtered in place down to beams, walls and secondary beams, so the caller sees the
// filtered list. The loop runs backwards so RemoveAt never shifts an entry not yet visited; one
// unreadable type abandons the whole request.
int CCreateMembDlg2::CreateCantileverSlabByMemb(CUIntArray& keys) {
  const CClassMemb* table = CmdModelTable<CClassMemb>();
  if (!table) return 0;
  for (INT_PTR i = keys.GetSize() - 1; i >= 0; --i) {
    int type = 0;
    if (!table->GetMembType(keys[i], type)) return 0;
    if (type != MembType::Beam && type != MembType::Wall && type != MembType::SecondaryBeam) keys.RemoveAt(i);
  }
  if (keys.IsEmpty()) {
    // Only the single-pick method explains an empty result; other methods return 0 silently.
    if (GetCurMethod() == METHOD_1PICK) AfxMessageBox(CmdText("IDS_WG_CMD_BEAM_WALL_MUST_SELECTED"));
    return 0;
  }
  return SendCantiRequest(keys, [&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb, T_PARAM_CANTI_SLAB& canti) {
    return modeler.CreateCantileverSlabsOnMembs(keys, memb, canti);
  });
}

// The region is the stored input points, not the argument. The members found are used only for the
// cantilever check, so with no modeler the list stays empty, the check passes and the request is
// still sent.
int CCreateMembDlg2::CreateCantileverSlabByWnd1(const T_MEMBDLG_3DPOINT&) {
  const CPoint3DArray points = ToPoint3D(m_inputPoints);
  CUIntArray membs;
  if (CModeler2* m = CModeler2::Instance()) m->GetCantileverMembsInRegion(points, TRUE, membs);
  return SendCantiRequest(membs, [&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb, T_PARAM_CANTI_SLAB& canti) {
    return modeler.CreateCantileverSlabsInWindow(points, memb, canti);
  });
}

// Same flow as the window request, but the region is the given polygon and the member search is
// called with FALSE.
int CCreateMembDlg2::CreateCantileverSlabByWnd2(const std::vector<T_MEMBDLG_3DPOINT>& points) {
  const CPoint3DArray polygon = ToPoint3D(points);
  CUIntArray membs;
  if (CModeler2* m = CModeler2::Instance()) m->GetCantileverMembsInRegion(polygon, FALSE, membs);
  return SendCantiRequest(membs, [&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb, T_PARAM_CANTI_SLAB& canti) {
    return modeler.CreateCantileverSlabsInPolygon(polygon, memb, canti);
  });
}

// ---- Braces by two points ------------------------------------------------------------------

int CCreateMembDlg2::CreateBraceTypeMemberBy2Pos(const T_MEMBDLG_3DPOINT& p1, const T_MEMBDLG_3DPOINT& p2, int nFlag) {
  // Any brace type other than free needs both points at one level; a free brace may slope between
  // levels.
  return SendMembRequest([&](CModeler2& modeler, T_MODELER2_PARAM_MEMB& memb) {
    if (memb.braceType != CreateMembTables::kBraceFree && !math_lib::is_zero(p1.z - p2.z)) {
      AfxMessageBox(CmdText("IDS_CMD_MC_ERR_Input_Same_Level_Point"));
      return 0;
    }
    // The modeler takes pointers, which here address copies local to the callback.
    const T_MEMBDLG_3DPOINT a = p1, b = p2;
    return modeler.CreateBraceBy2Pos(&a, &b, memb, nFlag);
  });
}

// ---- The cantilever test of a beam -----------------------------------------------------------

UINT CCreateMembDlg2::CheckCantileverBeam(UINT nMembKey) const {
  // Returns the key of the one held end point of a beam. It returns 0 when the member is not a
  // readable beam, when its points cannot be read, when any lookup fails, or when both ends or
  // neither end are held.
  const CClassMemb* memb = CmdModelTable<CClassMemb>();
  T_MEMB_D rec;
  if (!memb || !memb->Get(nMembKey, rec) || !CClassMemb::IsBeam(rec.type)) return 0;
  CUIntArray stories;
  stories.Add(rec.storyKey);
  CArray<T_PONT_D> points;
  if (!memb->GetPontDList(nMembKey, points, 0) || points.GetSize() < 2) return 0;
  // Whether anything but the beam itself, points and line members meets the end: 1
  // supported, 0 free, -1 a failed read.
  auto supported = [&](const T_PONT_D& end) -> int {
    CPoint2DArray square;
    // The square is the search region around the end in plan.
    if (!GetPointRegion2D(square, end.x, end.y)) return -1;
    CUIntArray found;
    // Both searches must succeed, each into the same found list, before the list is filtered.
    if (!memb->GetKeyListWithPolygon2D(found, square, stories, 2, 0, nullptr) ||
        !memb->GetKeyListWithPolygon2D(found, square, stories, 1, 0, nullptr))
      return -1;
    // Backwards so RemoveAt keeps unvisited indexes valid; the beam always finds itself, so it has
    // to be dropped.
    for (INT_PTR i = found.GetSize() - 1; i >= 0; --i) {
      int type = 0;
      if (!memb->GetMembType(found[i], type)) return -1;
      if (found[i] == nMembKey || IsNoSupport(type)) found.RemoveAt(i);
    }
    return found.IsEmpty() ? 0 : 1;
  };
  const T_PONT_D& first = points[0];
  const T_PONT_D& last = points[points.GetSize() - 1];
  // A cantilever is held at exactly one end; a beam held at neither is none.
  const int atFirst = supported(first);
  if (atFirst < 0) return 0;
  const int atLast = supported(last);
  // atFirst == atLast covers both (1,1) and (0,0): held at first and free at last returns
  // first.key, the reverse returns last.key.
  if (atLast < 0 || atFirst == atLast) return 0;
  return atFirst ? first.key : last.key;
}

// ---- Point keys ------------------------------------------------------------------------------

BOOL CCreateMembDlg2::TR_GetOrCreatePoint_forLineType(const T_MEMBDLG_3DPOINT& p1, const T_MEMBDLG_3DPOINT& p2,
                                                      CUIntArray& keys) {
  // Turns both positions into story positions, then gets or creates their points and appends the
  // keys. When the two positions land on neighbouring stories, the lower point is moved to the
  // higher point's story and flagged -1: sequences 3 and 4 qualify, 3 and 5 do not, and a sequence
  // of 0 or less blocks the move. Neighbouring stories at equal z give FALSE.
  const CClassPont* pont = CmdModelTable<CClassPont>();
  const CClassStor* stor = CmdModelTable<CClassStor>();
  if (!pont || !stor) return FALSE;
  T_PONT_D a, b;
  if (!ConvertGCSToPosOfStory(p1.x, p1.y, p1.z, a) || !ConvertGCSToPosOfStory(p2.x, p2.y, p2.z, b)) return FALSE;
  if (a.storyKey != b.storyKey) {
    const int sa = stor->GetSeq(a.storyKey), sb = stor->GetSeq(b.storyKey);
    if (sa > 0 && sb > 0 && (sa - sb == 1 || sb - sa == 1)) {
      if (p1.z == p2.z) return FALSE;
      // Lower is decided by global z, not by story sequence.
      T_PONT_D& lower = p1.z < p2.z ? a : b;
      const T_PONT_D& higher = p1.z < p2.z ? b : a;
      lower.storyKey = higher.storyKey;
      lower.flag = -1;
    }
  }
  CModeler2* modeler = CModeler2::Instance();
  if (!modeler) return FALSE;
  const UINT k1 = modeler->GetOrCreatePoint(&a, 1);
  // k1 is appended before k2 is known, so on FALSE keys may already hold the first point's key.
  if (k1) keys.Add(k1);
  const UINT k2 = modeler->GetOrCreatePoint(&b, 1);
  if (!k2 || !k1) return FALSE;
  keys.Add(k2);
  return TRUE;
}

// Builds a column record from the dialog's current settings and creates it on a point at the
// position. Only edit modes 0 to 2 are accepted, the beta angle check must pass and the section
// must be chosen. The modeler's result is returned and the out value is discarded.
int CCreateMembDlg2::TR_CreateColumn(const double xyz[3]) {
  const int mode = GetCurrentViewEditMode();
  if (mode < 0 || mode > 2 || !CheckBetaAngle()) return 0;
  T_MODELER2_PARAM_MEMB memb;
  memb.Initialize();
  memb.mode = mode;
  memb.optA = 0;
  memb.name = "";
  memb.type = MembType::Column;
  memb.beta = GetBetaAngle();
  memb.betaAuto = IsBetaAngleAuto() ? 1 : 0;
  memb.key = GetSectKey();
  if (!IsChosen(memb.key, TRUE)) return 0;
  memb.optC = 0;
  memb.tension = GetTensionOnly() ? 1 : 0;
  memb.bending = GetConsiderBending() ? 1 : 0;
  memb.braceOpt = 0;  // the tool's brace option, which stays 0
  memb.cross = GetFrameIntersectType() ? 1 : 0;
  memb.optD = 0;
  memb.optE = 0;
  memb.optF = 1;
  T_PONT_D point;
  CModeler2* modeler = CModeler2::Instance();
  if (!ConvertGCSToPosOfStory(xyz[0], xyz[1], xyz[2], point) || !modeler) return 0;
  const UINT key = modeler->GetOrCreatePoint(&point, 1);
  if (!key) return 0;
  int out = 0;
  return modeler->CreateColumnOnPoint(key, memb, &out);
}
