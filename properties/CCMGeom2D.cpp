/*
 * Number helpers for section figures (saturating rounding, and degree cosine and sine that are
 * exact at right angles) plus the base figure. The base figure's drawing and transforms do
 * nothing. The device mapping, point rotation and paint-state guard are shared helpers that the
 * concrete figures call from their own Draw and transforms.
 */
#include "properties/CCMGeom2D.h"

#include <climits>
#include <cmath>
#include "afx/CDC.h"

namespace {

int SaturateToInt(double v) {
  // NaN gives 0, and values past the int range clamp. Example: 3e9 gives INT_MAX.
  if (std::isnan(v)) return 0;
  if (v >= (double)INT_MAX) return INT_MAX;
  if (v <= (double)INT_MIN) return INT_MIN;
  return (int)v;
}

// Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
double RoundHalfAway(double x) { return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

// A scaled section coordinate, rounded, moved by the device origin: the sum saturates to
// the int range (a point far off the outline must not wrap round to the other side of the
// device); NaN rounds to 0 as in RoundToInt.
LONG ToDevice(double v, LONG org) {
  const double r = RoundHalfAway(v);
  // Example: v 12.6 and org 100 give 13 + 100 = 113. A NaN value lands on the origin itself.
  return SaturateToInt(std::isnan(r) ? (double)org : r + (double)org);
}

}  // namespace

int RoundToInt(double x) { return SaturateToInt(RoundHalfAway(x)); }

int TruncToInt(double x) { return SaturateToInt(std::trunc(x)); }

double CosDeg(double dAngleDeg) {
  // The absolute remainder lets negative angles match too. Example: -180 gives 180 and so -1, and
  // -90 gives 90 and so 0.
  const double r = std::fabs(std::fmod(dAngleDeg, 360.0));
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  // The factor is pi/180, turning degrees into radians.
  return std::cos(dAngleDeg * 0.017453292519943295);
}

double SinDeg(double dAngleDeg) {
  // Sine changes sign with the angle, so the remainder keeps its sign and both signs are checked.
  // Example: -90 gives -1.
  const double r = std::fmod(dAngleDeg, 360.0);
  if (r == 0 || r == 180 || r == -180) return 0;
  if (r == 90 || r == -270) return 1;
  if (r == 270 || r == -90) return -1;
  return std::sin(dAngleDeg * 0.017453292519943295);
}

void CCMGeom2D::Draw(CDC*, const CCMSecViewRect*, double, POINT, COLORREF, COLORREF) {}

SCMBound2D CCMGeom2D::GetBoundRect() const { return SCMBound2D{}; }

void CCMGeom2D::Translate(const double*) {}

void CCMGeom2D::Rotate(double) {}

void CCMGeom2D::Mirror(int) {}

CPoint CCMGeom2D::MapPoint(double x, double y, double dScale, POINT ptOrg) {
  return CPoint(ToDevice(x * dScale, ptOrg.x), ToDevice(y * dScale, ptOrg.y));
}

void CCMGeom2D::RotatePoint(double& x, double& y, double dAngleDeg) {
  const double c = CosDeg(dAngleDeg), s = SinDeg(dAngleDeg);
  // Example: (1, 0) turned by 90 degrees gives (0, 1), exactly, because CosDeg and SinDeg return
  // exact values there.
  const double nx = x * c - y * s;
  const double ny = x * s + y * c;
  x = nx;
  y = ny;
}

// The device state is saved before the brush and pen are selected, so one RestoreDC undoes both
// selections.
CCMGeom2D::FilledPaint::FilledPaint(CDC* pDC, COLORREF crPen, COLORREF crBrush) : m_pDC(pDC), m_nSaved(pDC->SaveDC()) {
  m_brush.CreateSolidBrush(crBrush);
  m_pen.CreatePen(PS_SOLID, 1, crPen);
  m_pDC->SelectObject(&m_brush);
  m_pDC->SelectObject(&m_pen);
}

// The restore runs in the destructor body, before the pen and brush members are destroyed, so
// neither is still selected into the device when it goes.
CCMGeom2D::FilledPaint::~FilledPaint() { m_pDC->RestoreDC(m_nSaved); }
