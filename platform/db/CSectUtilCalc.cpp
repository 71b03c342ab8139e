// Section properties (CalcSectData), display centre and where a section keeps its
// properties. The formulas are listed in CSectUtil.h and SectShapes.h.
#include <algorithm>
#include <cmath>

#include "db/CSectDB.h"
#include "db/CSectUtil.h"
#include "db/SectShapes.h"
#include "db/SectSrc.h"

// Takes the model by value because ToSectionFrame changes it, so the caller's model stays as it
// was. The check runs before anything is written, so when integration fails or either second
// moment is not positive, st and de keep their old values.
bool SectFillProps(SectModel m, T_SECT_STIFFNESS& st, T_SECT_DESIGN& de) {
  m.ToSectionFrame();
  SectGeomProps g;
  if (!SectGeomIntegrate(m, g) || !(g.Iyy > 0) || !(g.Izz > 0)) return false;
  st.Area = g.A;
  // The shear areas, torsion constant and warping constant come from the model's extra data; they
  // are copied, not integrated.
  st.Asy = m.extra.Asy;
  st.Asz = m.extra.Asz;
  st.Ixx = m.extra.J;
  st.Iyy = g.Iyy;
  st.Izz = g.Izz;
  // These are the distances from the centroid to each side of the bounding box: box X runs along y
  // and box Y along z. For example, minX 0, maxX 200 and yc 80 give Cyp 120 and Cym 80.
  st.Cyp = g.box.maxX - g.yc;
  st.Cym = g.yc - g.box.minX;
  st.Czp = g.box.maxY - g.zc;
  st.Czm = g.zc - g.box.minY;
  st.Qyb = g.Qyb;
  st.Qzb = g.Qzb;
  st.AreaAux = g.A;
  // The design centroid is measured from the box's lower-left corner, not from the frame origin.
  de.Cent_Y = g.yc - g.box.minX;
  de.Cent_Z = g.zc - g.box.minY;
  // Each elastic modulus divides by the farther fibre, which gives the smaller modulus; Iyy uses
  // the z distances. For example, Iyy 1000 with Czp 5 and Czm 10 gives Wey 100.
  de.Wey = g.Iyy / std::max(st.Czp, st.Czm);
  de.Wez = g.Izz / std::max(st.Cyp, st.Cym);
  de.Wpy = g.Wpy;
  de.Wpz = g.Wpz;
  // Each radius of gyration is sqrt(I/A); ip uses Iyy + Izz.
  de.iy = std::sqrt(g.Iyy / g.A);
  de.iz = std::sqrt(g.Izz / g.A);
  de.Cwp = m.extra.Cwp;
  de.ip = std::sqrt((g.Iyy + g.Izz) / g.A);
  return true;
}

// The perimeters are written only when the properties succeeded.
bool SectFillBase(const SectModel& m, T_SECT_SECTBASE_D& b) {
  if (!SectFillProps(m, b.Stiff, b.Design)) return false;
  b.PeriOut = m.extra.periOut;
  b.PeriIn = m.extra.periIn;
  return true;
}

namespace {

// ApplyPublished runs last, after the computed values are in the base, so it sees them and can
// change them.
bool CalcRegularBase(const CString& shape, bool thin, T_SECT_SECTBASE_D& b) {
  SectModel m;
  if (!SectBuildRegular(shape, b.dSize, thin, b.strBaseShape, m)) return false;
  if (!SectFillBase(m, b)) return false;
  CSectDB::ApplyPublished(shape, b);
  return true;
}

// The whole section's Stiff and Design come from both placed parts joined. Each base takes its
// properties from its own part as built and its perimeters from the placed part. BaseB is written
// only when there is a second part; otherwise it keeps what it held.
bool CalcCombined(T_SECT_SECTION_D& p) {
  SectCombinedModel m;
  if (!SectBuildCombined(p, m)) return false;
  SectModel whole = m.firstPlaced;
  if (m.hasSecond) whole.Append(m.secondPlaced);
  if (!SectFillProps(whole, p.Stiff, p.Design) || !SectFillBase(m.first, p.BaseA)) return false;
  p.BaseA.PeriOut = m.firstPlaced.extra.periOut;
  p.BaseA.PeriIn = m.firstPlaced.extra.periIn;
  if (m.hasSecond) {
    if (!SectFillBase(m.second, p.BaseB)) return false;
    p.BaseB.PeriOut = m.secondPlaced.extra.periOut;
    p.BaseB.PeriIn = m.secondPlaced.extra.periIn;
  }
  return true;
}

// The outline box of a section as drawn (tapered: the i-end's).
bool OutlineBox(const T_SECT_D& sect, SectBox& box) {
  const T_SECT_SECTION_D& p = sect.Part1;
  SectModel m;
  // Regular, value and tapered types draw Part1's shape at BaseA's size, always as thin, whatever
  // the material. SRC joins the concrete to the model, and combined joins the placed parts. Any
  // other type fails.
  switch (sect.iType) {
    case SECT_TYPE_REGULAR:
    case SECT_TYPE_VALUE:
    case SECT_TYPE_TAPERED:
      if (!SectBuildRegular(p.strShape, p.BaseA.dSize, true, p.BaseA.strBaseShape, m))
        return false;
      break;
    case SECT_TYPE_SRC: {
      SectModel concrete;
      if (!SectBuildSrc(p, m, concrete)) return false;
      m.Append(concrete);
      break;
    }
    case SECT_TYPE_COMBINED: {
      SectCombinedModel c;
      if (!SectBuildCombined(p, c)) return false;
      m = c.firstPlaced;
      if (c.hasSecond) m.Append(c.secondPlaced);
      break;
    }
    default: return false;
  }
  // The answer is the box's own valid flag, so a model that builds without a usable box still
  // fails.
  box = m.Bounds();
  return box.valid;
}

bool IsTwoStage(int type) {
  return type == 6 || type == 9 || type == 10 || type == 12 || type == 13;
}

// For end 1, tapered types take BaseB and the types listed in IsTwoStage take Part2.BaseA. Every
// other end value or type takes Part1.BaseA.
const T_SECT_SECTBASE_D* ProperBase(const T_SECT_D& s, int end) {
  if (s.iType == SECT_TYPE_TAPERED && end == 1) return &s.Part1.BaseB;
  if (IsTwoStage(s.iType) && end == 1) return &s.Part2.BaseA;
  return &s.Part1.BaseA;
}

// SRC and combined types keep their whole-section Stiff and Design in Part1 itself rather than in
// a base.
bool WholePart(const T_SECT_D& s) {
  return s.iType == SECT_TYPE_SRC || s.iType == SECT_TYPE_COMBINED;
}

}  // namespace

// The work is done on a copy of Part1 and written back only on success. If the second tapered end
// fails after the first succeeded, sect stays unchanged. Unknown types leave ok false.
BOOL CSectUtil::CalcSectData(T_SECT_D& sect) {
  if (!CheckSectSize(sect)) return FALSE;
  T_SECT_SECTION_D p = sect.Part1;
  // Only RC material builds its outline as not thin.
  const bool thin = sect.iMatlType != SECT_MATL_RC;
  bool ok = false;
  switch (sect.iType) {
    case SECT_TYPE_REGULAR: ok = CalcRegularBase(p.strShape, thin, p.BaseA); break;
    case SECT_TYPE_VALUE: return TRUE;  // the typed values stand
    case SECT_TYPE_TAPERED:
      ok = CalcRegularBase(p.strShape, thin, p.BaseA) &&
           CalcRegularBase(p.strShape, thin, p.BaseB);
      break;
    case SECT_TYPE_SRC: ok = SectCalcSrc(p); break;
    case SECT_TYPE_COMBINED: ok = CalcCombined(p); break;
    default: break;
  }
  if (!ok) return FALSE;
  sect.Part1 = p;
  return TRUE;
}

BOOL CSectUtil::CalcSectDispCenter(T_SECT_D& sect) {
  SectBox box;
  if (!OutlineBox(sect, box)) return FALSE;
  int code = sect.Part1.iOffset;
  // Codes 1 to 9 read a 3x3 grid row by row from the top left, and anything else falls back to 5.
  // Code 7 gives (0, 0), code 3 gives (Width, Height) and code 5 gives (Width/2, Height/2), all
  // from the box's lower-left corner.
  if (code < 1 || code > 9) code = 5;
  const int col = (code - 1) % 3, row = (code - 1) / 3;  // row 0 top
  sect.Part1.dDispCenterY = col * box.Width() / 2;
  sect.Part1.dDispCenterZ = (2 - row) * box.Height() / 2;
  return TRUE;
}

T_SECT_STIFFNESS* CSectUtil::GetProperStiffPosition(T_SECT_D& s, int end) {
  // This overload serves callers holding a non-const section; it returns the same place as the
  // const overload, now writable.
  return const_cast<T_SECT_STIFFNESS*>(GetProperStiffPosition((const T_SECT_D&)s, end));
}

const T_SECT_STIFFNESS* CSectUtil::GetProperStiffPosition(const T_SECT_D& s, int end) {
  return WholePart(s) ? &s.Part1.Stiff : &ProperBase(s, end)->Stiff;
}

T_SECT_DESIGN* CSectUtil::GetProperDesignPosition(T_SECT_D& s, int end) {
  return const_cast<T_SECT_DESIGN*>(GetProperDesignPosition((const T_SECT_D&)s, end));
}

const T_SECT_DESIGN* CSectUtil::GetProperDesignPosition(const T_SECT_D& s, int end) {
  return WholePart(s) ? &s.Part1.Design : &ProperBase(s, end)->Design;
}

double CSectUtil::GetStandForPeriIn(const T_SECT_D& s, int end) {
  // SRC reports BaseB alone, and combined reports the sum of both bases; for these two types end
  // is ignored.
  if (s.iType == SECT_TYPE_SRC) return s.Part1.BaseB.PeriIn;
  if (s.iType == SECT_TYPE_COMBINED) return s.Part1.BaseA.PeriIn + s.Part1.BaseB.PeriIn;
  return ProperBase(s, end)->PeriIn;
}

double CSectUtil::GetStandForPeriOut(const T_SECT_D& s, int end) {
  if (s.iType == SECT_TYPE_SRC) return s.Part1.BaseB.PeriOut;
  if (s.iType == SECT_TYPE_COMBINED) return s.Part1.BaseA.PeriOut + s.Part1.BaseB.PeriOut;
  return ProperBase(s, end)->PeriOut;
}

// Reads the same Design record that GetProperDesignPosition chooses, including the whole-part
// case.
double CSectUtil::GetStandForYBar(const T_SECT_D& s, int end) {
  return GetProperDesignPosition(s, end)->Cent_Y;
}

double CSectUtil::GetStandForZBar(const T_SECT_D& s, int end) {
  return GetProperDesignPosition(s, end)->Cent_Z;
}
