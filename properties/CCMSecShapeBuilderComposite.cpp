// Outlines of the sections made of two shapes: steel-reinforced concrete, combined and
// tapered sections.
#include "properties/CCMSecShapeBuilder.h"

#include <cstring>

namespace {

typedef CCMSecShapes S;

// A symmetric H and the channel open to the left with the same pattern of sizes.
CCMPolygon* SymH(double H, double B, double tw, double tf, SCMColors col) {
  return S::HShape(H, B, tw, tf, B, tf, col);
}
CCMPolygon* SymC(double H, double B, double tw, double tf, SCMColors col) {
  return S::ChannelLeft(H, B, tw, tf, B, tf, col);
}

// Turns a figure by the angle, places its box at (x, y) and adds it.
void Put(CCMGeom2DArray& out, CCMPolygon* p, double angle, double x, double y) {
  // A zero angle skips Rotate, so unturned figures keep their points as built. The box is placed
  // after turning, so x and y locate the turned figure's box.
  if (angle != 0) p->Rotate(angle);
  S::PlaceAt(p, x, y);
  out.Add(p);
}

// ---- Combined sections: s the first profile, c the second.

void TwoH(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  // Turned 90, the second H's box is c[0] wide and c[1] tall, with its web centred at
  // (c[1]-c[2])/2. The first H is centred across that width and its box ends on the web's near
  // face. With c = {400, 200, 8} and s = {300, 150}: x = 125 and y = 96 - 300 = -204, so the first
  // H lies at negative y.
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, (c[0] - s[1]) / 2, (c[1] - c[2]) / 2 - s[0]);
  Put(o, SymH(c[0], c[1], c[2], c[3], k), 90, 0, 0);
}

// Turned 270, the channel's box is c[0] wide. The H is centred across it and starts c[2], one web
// thickness, from the box's edge at y = 0.
void HC1(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, (c[0] - s[1]) / 2, c[2]);
  Put(o, SymC(c[0], c[1], c[2], c[3], k), 270, 0, 0);
}

// Placed as in HC1, but with the channel turned 90 and the H starting at c[1], the far edge of the
// channel's box.
void HC2(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, (c[0] - s[1]) / 2, c[1]);
  Put(o, SymC(c[0], c[1], c[2], c[3], k), 90, 0, 0);
}

// Placed as in TwoH, with a T standing on the turned H's web in place of the first H.
void HT(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, S::TShape(s[0], s[1], s[2], s[3], k), 0, (c[0] - s[1]) / 2,
      (c[1] - c[2]) / 2 - s[0]);
  Put(o, SymH(c[0], c[1], c[2], c[3], k), 90, 0, 0);
}

void TwoT1(const double* s, const double* c, const CString&, SCMColors k,
           CCMGeom2DArray& o) {
  // The second T, turned 180, sits at the origin. The first is centred across c[1] and its box
  // ends at y = -s[4], so s[4] is the gap between the two boxes.
  Put(o, S::TShape(s[0], s[1], s[2], s[3], k), 0, (c[1] - s[1]) / 2, -s[0] - s[4]);
  Put(o, S::TShape(c[0], c[1], c[2], c[3], k), 180, 0, 0);
}

void TwoT2(const double* s, const double* c, const CString&, SCMColors k,
           CCMGeom2DArray& o) {
  // Mirrors TwoT1: the first T is turned at the origin, and the second starts at s[0] + s[4], s[4]
  // past the first box, centred across s[1].
  Put(o, S::TShape(s[0], s[1], s[2], s[3], k), 180, 0, 0);
  Put(o, S::TShape(c[0], c[1], c[2], c[3], k), 0, (s[1] - c[1]) / 2, s[0] + s[4]);
}

void H2T(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, 0, 0);
  // Turned 90 and 270, each T's box is c[0] wide and c[1] tall, and y centres it on the H's
  // height. The right box starts at the web's right face and the left box ends at its left face.
  // With s = {400, 200, 10} and c = {80, 150}: y = 125, right x = 105, left x = 15.
  const double y = (s[0] - c[1]) / 2;
  Put(o, S::TShape(c[0], c[1], c[2], c[3], k), 90, (s[1] + s[2]) / 2, y);
  Put(o, S::TShape(c[0], c[1], c[2], c[3], k), 270, (s[1] - s[2]) / 2 - c[0], y);
}

void WOH(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, 0, 0);
  // The second H is centred across the first's width s[1] and starts s[4] past the first box's far
  // edge s[0].
  Put(o, SymH(c[0], c[1], c[2], c[3], k), 0, (s[1] - c[1]) / 2, s[0] + s[4]);
}

// The plate of c[1] by c[0] under or between the channels' webs, its top at y.
void Plate(const double* s, const double* c, double y, SCMColors k, CCMGeom2DArray& o) {
  // Width c[1] is centred across s[0], the width of a channel turned 90 or 270, and height c[0]
  // runs from y toward positive y.
  o.Add(S::Rect((s[0] - c[1]) / 2, y, (s[0] + c[1]) / 2, y + c[0], k));
}

void TwoCW1(const double* s, const double* c, const CString&, SCMColors k,
            CCMGeom2DArray& o) {
  // The first box is s[1] tall, so the plate fills s[1] to s[1] + c[0] and the second channel's
  // box starts where the plate ends.
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 90, 0, 0);
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 270, 0, s[1] + c[0]);
  Plate(s, c, s[1], k, o);
}

void TwoCW2(const double* s, const double* c, const CString&, SCMColors k,
            CCMGeom2DArray& o) {
  // The plate starts s[2], one web thickness, into the first box, and the second box ends s[2]
  // past the plate. With s = {200, 80, 8} and c[0] = 10: the plate spans 8 to 18 and the second
  // box -54 to 26.
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 270, 0, 0);
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 90, 0, 2 * s[2] + c[0] - s[1]);
  Plate(s, c, s[2], k, o);
}

void OneCW1(const double* s, const double* c, const CString&, SCMColors k,
            CCMGeom2DArray& o) {
  // The plate starts s[2] into the box, as in TwoCW2 without the second channel.
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 270, 0, 0);
  Plate(s, c, s[2], k, o);
}

void OneCW2(const double* s, const double* c, const CString&, SCMColors k,
            CCMGeom2DArray& o) {
  // The plate starts at s[1], the box's far edge, as in TwoCW1 without the second channel.
  Put(o, SymC(s[0], s[1], s[2], s[3], k), 90, 0, 0);
  Plate(s, c, s[1], k, o);
}

void FourL(const double* s, const double* c, const CString&, SCMColors k,
           CCMGeom2DArray& o) {
  // Each angle's box is s[1] wide and s[0] tall. The four boxes sit on a 2 by 2 grid with the gap
  // c[0] between them both ways, and the pair at y = 0 is mirrored before placing.
  const double g = c[0];
  Put(o, S::AngleRight(s[0], s[1], s[2], s[3], k), 0, s[1] + g, s[0] + g);
  Put(o, S::AngleLeft(s[0], s[1], s[2], s[3], k), 0, 0, s[0] + g);
  CCMPolygon* p = S::AngleRight(s[0], s[1], s[2], s[3], k);
  p->Mirror(0);
  Put(o, p, 0, s[1] + g, 0);
  p = S::AngleLeft(s[0], s[1], s[2], s[3], k);
  p->Mirror(0);
  Put(o, p, 0, 0, 0);
}

void HP(const double* s, const double* c, const CString&, SCMColors k, CCMGeom2DArray& o) {
  Put(o, SymH(s[0], s[1], s[2], s[3], k), 0, 0, 0);
  // Two plates c[1] wide have centres c[0] apart, symmetric about the H's middle s[1]/2, and run
  // between s[3] and s[0] - s[3]. With s = {300, 200, 8, 12} and c = {100, 10}: x spans 45 to 55
  // and 145 to 155, and y spans 12 to 288.
  o.Add(S::Rect((s[1] - c[0] - c[1]) / 2, s[3], (s[1] - c[0] + c[1]) / 2, s[0] - s[3], k));
  o.Add(S::Rect((s[1] + c[0] - c[1]) / 2, s[3], (s[1] + c[0] + c[1]) / 2, s[0] - s[3], k));
}

// ---- SRC sections.

// What a steel part of an SRC section is and how its interior is filled.
enum ESteel { kBox, kPipe, kH, kCross, kH2T };
// kNone goes with the H, cross and H2T rows, which get no interior figure.
enum EInterior { kNone, kOpen, kFilled };

// One row per SRC code: BuildSRC finds the row by exact code and picks the encasement by the
// code's first letter.
struct SSrcEntry {
  const char* code;
  ESteel steel;
  EInterior interior;
};

const SSrcEntry s_aSRC[] = {
    {"RBO", kBox, kOpen},  {"RBC", kBox, kFilled},  {"RPO", kPipe, kOpen},
    {"RPC", kPipe, kFilled}, {"CBO", kBox, kOpen},  {"CBC", kBox, kFilled},
    {"CPO", kPipe, kOpen}, {"CPC", kPipe, kFilled}, {"EBC", kBox, kFilled},
    {"EPC", kPipe, kFilled}, {"RHB", kH, kNone},    {"CHB", kH, kNone},
    {"RCB", kCross, kNone}, {"RH2T", kH2T, kNone}};

// The two T's of "RH2T", stems on the faces of the H's web, in a W by V encasement;
// like the T's of "H2T" they are centred on the H's mid-height.
void AddSideTees(const double* s, double W, double V, CCMGeom2DArray& o) {
  // xl and xr are the web's faces and yc the mid-height, where the centred H has them. Each T
  // reaches s[4] from the web face; its outer plate spans s[5] along y and s[7] along x, and its
  // stem spans s[6] along y.
  const double xr = (W + s[2]) / 2, xl = (W - s[2]) / 2, yc = V / 2;
  const double yTop = yc - s[5] / 2, yBot = yc + s[5] / 2;          // flange
  const double yStem = yc - s[6] / 2, yStemBot = yc + s[6] / 2;     // stem
  CCMPolygon* r = S::NewPolygon(S::kSteel);
  // The right T is traced from its outer top corner in to the web face and back out. The left T
  // lists the mirrored points in reverse order, so both outlines wind the same way.
  for (SCMPoint2D p : std::initializer_list<SCMPoint2D>{
           {xr + s[4], yTop}, {xr + s[4] - s[7], yTop}, {xr + s[4] - s[7], yStem},
           {xr, yStem}, {xr, yStemBot}, {xr + s[4] - s[7], yStemBot},
           {xr + s[4] - s[7], yBot}, {xr + s[4], yBot}})
    r->m_aPoint.Add(p);
  o.Add(r);
  CCMPolygon* l = S::NewPolygon(S::kSteel);
  for (SCMPoint2D p : std::initializer_list<SCMPoint2D>{
           {xl - s[4], yBot}, {xl - s[4] + s[7], yBot}, {xl - s[4] + s[7], yStemBot},
           {xl, yStemBot}, {xl, yStem}, {xl - s[4] + s[7], yStem},
           {xl - s[4] + s[7], yTop}, {xl - s[4], yTop}})
    l->m_aPoint.Add(p);
  o.Add(l);
}

}  // namespace

// Maps combined codes to their builders and ends with a null row. Each builder takes the first and
// second size arrays, ignores its text argument and appends to the array it is given.
const CCMSecShapeBuilder::SShapeEntry CCMSecShapeBuilder::s_aCombined[] = {
    {"2H", TwoH},      {"HC1", HC1},       {"HC2", HC2},       {"HT", HT},
    {"2T1", TwoT1},    {"2T2", TwoT2},     {"H2T", H2T},       {"WOH", WOH},
    {"2CW1", TwoCW1},  {"2CW2", TwoCW2},   {"1CW1", OneCW1},   {"1CW2", OneCW2},
    {"4L", FourL},     {"HP", HP},         {nullptr, nullptr}};

void CCMSecShapeBuilder::BuildSRC(CCMGeom2DArray& out) const {
  const T_SECT_SECTION_D& part = m_pSect->Part1;
  const SSrcEntry* pEntry = nullptr;
  for (const SSrcEntry& e : s_aSRC)
    if (std::strcmp(part.strShape.c_str(), e.code) == 0) {
      pEntry = &e;
      break;
    }
  // An unknown code adds nothing, and out keeps what it held.
  if (!pEntry) return;
  const double* s = part.BaseA.dSize;
  const double* c = part.BaseB.dSize;

  // The encasement, by the code's first letter.
  double W = 0, V = 0;
  bool bCentre = true;
  // 'R' gives a c[1] by c[0] rectangle and 'C' a circle sized c[0]. W and V are the encasement's
  // width and height, used to centre the steel.
  switch (pEntry->code[0]) {
    case 'R':
      W = c[1];
      V = c[0];
      out.Add(S::Rect(0, 0, c[1], c[0], S::kConcrete));
      break;
    case 'C':
      W = V = c[0];
      out.Add(S::NewCircle(0, 0, c[0], c[0], S::kConcrete));
      break;
    default:  // no encasement: "EBC" centres its box in a circle of c[0], "EPC" stays
      W = V = c[0];
      bCentre = pEntry->steel == kBox;
      break;
  }

  // The steel part and its interior, built at (0, 0) and then centred.
  CCMGeom2DArray steel;
  // Open box and pipe codes cut a hole. Filled codes, and the open sections that never use this
  // colour, get concrete.
  const SCMColors inner = pEntry->interior == kOpen ? S::kHole : S::kConcrete;
  // w and h are the steel's box: s[1] by s[0], except the pipe, which is s[0] both ways.
  double w = s[1], h = s[0];
  switch (pEntry->steel) {
    case kBox:
      steel.Add(S::Box(s[0], s[1], s[2], s[3], s[4], s[5], S::kSteel));
      steel.Add(S::BoxHole(s[0], s[1], s[2], s[3], s[4], s[5], inner));
      break;
    case kPipe:
      w = h = s[0];
      steel.Add(S::NewCircle(0, 0, s[0], s[0], S::kSteel));
      steel.Add(S::NewCircle(s[1], s[1], s[0] - s[1], s[0] - s[1], inner));
      break;
    case kH: steel.Add(S::HShape(s[0], s[1], s[2], s[3], s[4], s[5], S::kSteel)); break;
    case kCross: steel.Add(S::Cross(s[0], s[1], s[2], s[3], S::kSteel)); break;
    case kH2T: steel.Add(SymH(s[0], s[1], s[2], s[3], S::kSteel)); break;
  }
  if (bCentre) {
    // With 'R', c = {600, 500} and s = {300, 200}: d = {150, 150}, which puts the 200 by 300 box
    // in the middle of the 500 by 600 rectangle.
    const double d[2] = {(W - w) / 2, (V - h) / 2};
    steel.Translate(d);
  }
  out.Append(steel);
  // The T's are added after centring and placed from W and V directly, so they meet the centred
  // H's web.
  if (pEntry->steel == kH2T) AddSideTees(s, W, V, out);
}

void CCMSecShapeBuilder::BuildTapered(CCMGeom2DArray& out) {
  const T_SECT_SECTION_D& part = m_pSect->Part1;
  CCMGeom2DArray iEnd, jEnd;
  // One shape code builds both ends: the i end from BaseA's sizes in steel colour, the j end from
  // BaseB's in concrete colour.
  BuildFromTable(s_aTapered, part.strShape, part.BaseA.dSize, nullptr, CString(), S::kSteel,
                 iEnd);
  BuildFromTable(s_aTapered, part.strShape, part.BaseB.dSize, nullptr, CString(),
                 S::kConcrete, jEnd);
  const SCMBound2D bi = iEnd.GetBoundRect(), bj = jEnd.GetBoundRect();
  // The j end moves past the i end's right edge and toward negative y by a quarter of the summed
  // sizes. With an i end 200 by 400 and a j end 150 by 300, both from 0: d = {287.5, -475}.
  const double d[2] = {bi.maxX + (bj.Width() + bi.Width()) / 4,
                       -(bj.maxY + (bi.Height() + bj.Height()) / 4)};
  jEnd.Translate(d);
  out.Append(jEnd);
  out.Append(iEnd);
  // The i end is never moved, so the bounds taken before the append still describe it.
  m_bndIEnd = bi;
}
