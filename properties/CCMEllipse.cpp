/*
 * Holds an ellipse as the two corners of its axis-aligned bounding box, draws it filled through
 * the device's ellipse call, and moves, turns or reflects it by changing those two corners.
 */
#include "properties/CCMEllipse.h"

#include <algorithm>
#include "afx/CDC.h"

CCMEllipse::CCMEllipse(double x1, double y1, double x2, double y2, COLORREF crPen,
                       COLORREF crBrush) {
  // The corners are sorted so that m_pt1 holds the minimum and m_pt2 the maximum. Example: (10, 5)
  // and (2, 8) become (2, 5) and (10, 8).
  m_pt1 = SCMPoint2D{std::min(x1, x2), std::min(y1, y2)};
  m_pt2 = SCMPoint2D{std::max(x1, x2), std::max(y1, y2)};
  m_crPen = crPen;
  m_crBrush = crBrush;
}

void CCMEllipse::Draw(CDC* pDC, const CCMSecViewRect*, double dScale, POINT ptOrg,
                      COLORREF crPen, COLORREF crBrush) {
  // Writing the test as a negation also rejects a NaN scale.
  if (!pDC || !(dScale > kMinScale)) return;
  const CPoint p1 = MapPoint(m_pt1.x, m_pt1.y, dScale, ptOrg);
  const CPoint p2 = MapPoint(m_pt2.x, m_pt2.y, dScale, ptOrg);

  // The pen and brush stay selected only until paint goes out of scope after the ellipse call.
  const FilledPaint paint(pDC, crPen, crBrush);
  pDC->Ellipse((int)p1.x, (int)p1.y, (int)p2.x, (int)p2.y);
}

SCMBound2D CCMEllipse::GetBoundRect() const {
  return SCMBound2D{m_pt1.x, m_pt1.y, m_pt2.x, m_pt2.y};
}

void CCMEllipse::Translate(const double* pDelta) {
  if (!pDelta) return;
  m_pt1.x += pDelta[0];
  m_pt1.y += pDelta[1];
  m_pt2.x += pDelta[0];
  m_pt2.y += pDelta[1];
}

void CCMEllipse::Rotate(double dAngleDeg) {
  // Only the two stored corners turn. The figure drawn is still the axis-aligned ellipse those
  // corners span.
  RotatePoint(m_pt1.x, m_pt1.y, dAngleDeg);
  RotatePoint(m_pt2.x, m_pt2.y, dAngleDeg);
}

void CCMEllipse::Mirror(int nAxis) {
  // Axis 0 reflects in the x axis, axis 1 in the y axis; any other value changes nothing.
  if (nAxis == 0) {
    m_pt1.y = -m_pt1.y;
    m_pt2.y = -m_pt2.y;
  } else if (nAxis == 1) {
    m_pt1.x = -m_pt1.x;
    m_pt2.x = -m_pt2.x;
  }
}
