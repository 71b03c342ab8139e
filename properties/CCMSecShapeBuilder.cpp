/*
 * Turns a section record into filled figures. Build chooses a path by section type. For the
 * table-driven types it looks up the part's shape code in a null-terminated table of code and
 * function pairs, and each function appends one or more figures built by CCMSecShapes from the
 * size array. The figures gather in a local array, AddMarks appends the optional offset and
 * centroid marks sized from the outline's bounds, and only then does everything go into the
 * caller's list. m_pSect, stored by Build, is what AddMarks reads, so Build must have stored a
 * non-null section first.
 */
#include "properties/CCMSecShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>
#include <vector>

#include "common/CmdLeadingNumber.h"

namespace {

typedef CCMSecShapes S;

// The piece count a light-steel combination code begins with ("2IS", "3BS"...), as the
// section page reads it; a code that starts without a number gives 0.
int ComboCount(const CString& strCombo) { return CmdLeadingNumber(strCombo, INT_MAX); }

void Angle(const double* e, const double*, const CString&, SCMColors col,
           CCMGeom2DArray& out) {
  out.Add(S::AngleRight(e[0], e[1], e[2], e[3], col));
}

void Channel(const double* e, const double*, const CString&, SCMColors col,
             CCMGeom2DArray& out) {
  out.Add(S::ChannelRight(e[0], e[1], e[2], e[3], e[4], e[5], col));
}

void HSection(const double* e, const double*, const CString&, SCMColors col,
              CCMGeom2DArray& out) {
  out.Add(S::HShape(e[0], e[1], e[2], e[3], e[4], e[5], col));
}

void TSection(const double* e, const double*, const CString&, SCMColors col,
              CCMGeom2DArray& out) {
  out.Add(S::TShape(e[0], e[1], e[2], e[3], col));
}

void BoxSection(const double* e, const double*, const CString&, SCMColors col,
                CCMGeom2DArray& out) {
  out.Add(S::Box(e[0], e[1], e[2], e[3], e[4], e[5], col));
  // The hole uses the same six sizes with the hole colours and follows the outer box in the list.
  out.Add(S::BoxHole(e[0], e[1], e[2], e[3], e[4], e[5], S::kHole));
}

void Pipe(const double* e, const double*, const CString&, SCMColors col,
          CCMGeom2DArray& out) {
  out.Add(S::NewCircle(0, 0, e[0], e[0], col));
  // The hole comes after the outer circle, with its first two arguments moved by e[1] and its last
  // two reduced by e[1].
  out.Add(S::NewCircle(e[1], e[1], e[0] - e[1], e[0] - e[1], S::kHole));
}

void DoubleAngle(const double* e, const double*, const CString&, SCMColors col,
                 CCMGeom2DArray& out) {
  out.Add(S::AngleLeft(e[0], e[1], e[2], e[3], col));
  CCMPolygon* p = S::AngleRight(e[0], e[1], e[2], e[3], col);
  // The second angle moves right by e[1] + e[4]. Example: e[1] 75 and e[4] 10 move it 85.
  S::Move(p, e[1] + e[4], 0);
  out.Add(p);
}

void DoubleChannel(const double* e, const double*, const CString&, SCMColors col,
                   CCMGeom2DArray& out) {
  // The last two sizes repeat e[1] and e[3], where the single channel takes e[4] and e[5].
  out.Add(S::ChannelLeft(e[0], e[1], e[2], e[3], e[1], e[3], col));
  CCMPolygon* p = S::ChannelRight(e[0], e[1], e[2], e[3], e[1], e[3], col);
  S::Move(p, e[1] + e[4], 0);
  out.Add(p);
}

void SolidRect(const double* e, const double*, const CString&, SCMColors col,
               CCMGeom2DArray& out) {
  // Rect takes two corners, as AddMarks' squares show, so the solid runs from (0, 0) to (e[1],
  // e[0]).
  out.Add(S::Rect(0, 0, e[1], e[0], col));
}

void SolidRound(const double* e, const double*, const CString&, SCMColors col,
                CCMGeom2DArray& out) {
  out.Add(S::NewCircle(0, 0, e[0], e[0], col));
}

// A lipped channel and the copies its combination code asks for.
void LippedChannel(const double* e, const double*, const CString& strCombo, SCMColors col,
                   CCMGeom2DArray& out) {
  // Each call builds a new polygon, so every copy is a separate figure.
  auto piece = [&]() { return S::LippedChannel(e[0], e[1], e[2], e[3], e[4], col); };
  out.Add(piece());
  // Without a combination code only the single piece is drawn.
  if (strCombo.IsEmpty()) return;
  const double B = e[1];
  // rest is everything after the first character; only the count-2 case compares it.
  const CString rest = strCombo.Mid(1);
  // Shifts to the right of the copies, in order, and whether each is reflected first.
  struct SCopy {
    double shift;
    bool reflect;
  };
  std::vector<SCopy> copies;
  switch (ComboCount(strCombo)) {
    // Example with B 60: "2BS" adds a reflected copy shifted 120, while "2IS" adds a reflected
    // copy with no shift.
    case 2: copies = {{rest == CString("BS") || rest == CString("BW") ? 2 * B : 0, true}}; break;
    // Example with B 60: one plain copy at 60 and one reflected copy at 180.
    case 3: copies = {{B, false}, {3 * B, true}}; break;
    case 4: copies = {{B, false}, {2 * B, false}, {4 * B, true}}; break;
    // Any other count, including 0 when the code starts without a number, adds no copies.
    default: break;
  }
  for (const SCopy& c : copies) {
    CCMPolygon* p = piece();
    // Reflecting before shifting keeps the shift to the right. Reflecting after it would negate
    // the shift as well.
    if (c.reflect) p->Mirror(1);
    if (c.shift != 0) S::Move(p, c.shift, 0);
    out.Add(p);
  }
}

void URib(const double* e, const double*, const CString&, SCMColors col,
          CCMGeom2DArray& out) {
  out.Add(S::URib(e[0], e[1], e[2], e[3], e[4], col));
}

void CrossSection(const double* e, const double*, const CString&, SCMColors col,
                  CCMGeom2DArray& out) {
  out.Add(S::Cross(e[0], e[1], e[2], e[3], col));
}

}  // namespace

// Both tables end with a null entry that BuildFromTable stops on. The regular table has "CC" and
// "URIB", which the tapered one lacks.
const CCMSecShapeBuilder::SShapeEntry CCMSecShapeBuilder::s_aRegular[] = {
    {"L", Angle},           {"C", Channel},        {"H", HSection},
    {"T", TSection},        {"B", BoxSection},     {"P", Pipe},
    {"2L", DoubleAngle},    {"2C", DoubleChannel}, {"SB", SolidRect},
    {"SR", SolidRound},     {"CC", LippedChannel}, {"URIB", URib},
    {"CR", CrossSection},   {nullptr, nullptr}};

const CCMSecShapeBuilder::SShapeEntry CCMSecShapeBuilder::s_aTapered[] = {
    {"L", Angle},         {"C", Channel},        {"H", HSection},  {"T", TSection},
    {"B", BoxSection},    {"P", Pipe},           {"2L", DoubleAngle},
    {"2C", DoubleChannel}, {"SB", SolidRect},    {"SR", SolidRound},
    {"CR", CrossSection}, {nullptr, nullptr}};

BOOL CCMSecShapeBuilder::BuildFromTable(const SShapeEntry* pTable, const CString& strShape,
                                        const double* s, const double* c,
                                        const CString& strCombo, SCMColors col,
                                        CCMGeom2DArray& out) {
  // The scan is linear, the match exact and case-sensitive, and the first match wins. With no
  // match out stays untouched and the result is FALSE.
  for (const SShapeEntry* p = pTable; p->code; ++p) {
    if (std::strcmp(strShape.c_str(), p->code) == 0) {
      p->fn(s, c, strCombo, col, out);
      return TRUE;
    }
  }
  return FALSE;
}

void CCMSecShapeBuilder::Build(T_SECT_D* pSect, CCMGeom2DArray* pList, int /*nOption*/,
                               int /*bMirror*/, int bCentroid, int bOffset) {
  // The section is stored before the null check, and AddMarks reads it afterwards.
  m_pSect = pSect;
  if (!pSect || !pList) return;
  const T_SECT_SECTION_D& part = pSect->Part1;
  CCMGeom2DArray out;
  // Types 1 and 3 share the regular table. An unknown type returns before any marks are made and
  // leaves pList unchanged.
  switch (pSect->iType) {
    case 1:
    case 3:
      BuildFromTable(s_aRegular, part.strShape, part.BaseA.dSize, part.BaseB.dSize,
                     part.BaseA.strBaseShape, S::kSteel, out);
      break;
    case 2: BuildSRC(out); break;
    case 4:
      BuildFromTable(s_aCombined, part.strShape, part.BaseA.dSize, part.BaseB.dSize,
                     part.BaseA.strBaseShape, S::kSteel, out);
      break;
    case 5: BuildTapered(out); break;
    default: return;
  }
  // The marks are added even when no shape code matched.
  AddMarks(out, bCentroid, bOffset);
  pList->Append(out);
}

void CCMSecShapeBuilder::AddMarks(CCMGeom2DArray& out, int bCentroid, int bOffset) const {
  const T_SECT_D& sect = *m_pSect;
  const T_SECT_SECTION_D& part = sect.Part1;
  const bool bTapered = sect.iType == 5;
  // A tapered section starts from the bounds held in m_bndIEnd; the other types start from the
  // whole outline.
  SCMBound2D b = bTapered ? m_bndIEnd : out.GetBoundRect();
  bool bWhole = !bTapered;  // b holds the bounds of the whole outline
  auto useWhole = [&]() {
    // For a tapered section the mark positions taken before this call use the first bounds. Once
    // called, b is the whole outline, without the marks added after it.
    if (!bWhole) b = out.GetBoundRect();
    bWhole = true;
  };
  auto size = [&]() { return std::max(b.Width(), b.Height()); };
  auto square = [&](double x, double y, SCMColors col) {
    // The square's half side is 3% of the larger extent. Example: a 200 by 100 outline gives a
    // half side of 6.
    const double f = 0.03 * size();
    out.Add(S::Rect(x - f, y - f, x + f, y + f, col));
  };

  if (bOffset) {
    int code = part.iOffset;
    // A code outside 1 to 9 falls back to 5, the middle of the 3 by 3 grid.
    if (code < 1 || code > 9) code = 5;
    const double xs[3] = {b.minX, (b.minX + b.maxX) / 2, b.maxX};
    const double ys[3] = {b.minY, (b.minY + b.maxY) / 2, b.maxY};
    // The codes run row by row from the top left. Example: code 6 gives x index 2 and y index 1,
    // so the mark sits at (maxX, middle y).
    const double x = xs[(code - 1) % 3], y = ys[(code - 1) / 3];
    useWhole();
    square(x, y, S::kOffset);
  }
  if (bCentroid) {
    // Types 2 and 4 take the design data from the part itself, all other types from BaseA.
    const T_SECT_DESIGN& d =
        (sect.iType == 2 || sect.iType == 4) ? part.Design : part.BaseA.Design;
    // The centroid is measured from the left edge and up from maxY, since y grows downward.
    // Example: minX -50, maxY 100, Cent_Y 50, Cent_Z 40 give (0, 60).
    const double x = b.minX + d.Cent_Y, y = b.maxY - d.Cent_Z;
    useWhole();
    square(x, y, S::kCentroid);
    const double cx = b.minX + part.dDispCenterY, cy = b.maxY - part.dDispCenterZ;
    // Each arm of the cross is 20% of the larger extent.
    const double a = 0.2 * size();
    CCMPolygon* p = S::NewPolygon(S::kCross);
    // The six vertices go left, right and back to the centre, then up, down and back, so the
    // closed outline draws as a plus with no stroke closing it across.
    for (SCMPoint2D pt : std::initializer_list<SCMPoint2D>{
             {cx - a, cy}, {cx + a, cy}, {cx, cy}, {cx, cy - a}, {cx, cy + a}, {cx, cy}})
      p->m_aPoint.Add(pt);
    out.Add(p);
  }
}
