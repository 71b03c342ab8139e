// Torsion constants of shapes with a part too slender for the mesh of the Saint-Venant
// solution (SectTorsion.h): a plate wider than kSectMeshSlender times its thickness would
// need elements its own thickness along its whole width, so the mesh's work would grow
// with the slenderness without bound. Such shapes take the thin-walled closed forms below
// instead, which the mesh confirms where both are possible (tests: within 3% at the
// threshold, less as plates get more slender).
//
// Open shapes (L, channel, H, T, cross) are cut into plates; where two plates meet, the
// thicker one runs through the joint (at equal thickness, the flange of an H, channel or T
// and the leg of an angle along the height) and the other ends in it. Each plate twists as
// a rectangle (SectRectTorsion) whose free ends lose what a rectangle's ends lose, an end
// that ends in another plate losing nothing:
//   both ends free  J = Jrect(b, t);   one end free  Jrect(2b, t) / 2;   none  b t^3 / 3;
// and a plate ending in the face of another (a T joint, stem s into run r) adds the joint's
// own stiffness, after El Darwish and Johnston (J. Struct. Div. ASCE, 1965) without fillet:
//   0.15 (s / r) D^4, D = (r^2 + s^2 / 4) / r, for s >= r / 2; thinner stems that value
//   at s = r / 2 times (2 s / r)^4 (their joint stiffens next to nothing).
// A corner (channel, angle) adds nothing. A plate running through a cross joint (an H whose
// web is thicker than its flanges, a cross) takes one T joint for the plates ending in it.
//
// A built-up box: a wall is too slender when thinner than the box's smaller side over
// kSectMeshSlender (a box only far longer than wide is a long stretch of the mesh,
// SectLongStretch.h). When every wall is, Bredt's closed cell on the wall centre lines with
// the flange overhangs (SectShapes.h); when only some are, the box twists as a bonded body
// whose slender walls are drawn as thick as that, about their centre lines, with their shear modulus scaled by t / t' so that each keeps
// the shear flow it carries round the cell (G t), the thicker pair of walls running
// through the corners (SectBoxSlenderJ).
#pragma once
#include <vector>

constexpr double kSectMeshSlender = 25;

// A plate of a shape: its width b (along it), thickness t and the number of its ends that
// are free (0, 1 or 2).
struct SectPlate {
  double b = 0, t = 0;
  int freeEnds = 2;
};

// Whether a plate is too slender for the mesh.
inline bool SectTooSlender(double b, double t) { return t > 0 && b > kSectMeshSlender * t; }

// The plates of each open shape (sizes as SectShapes.h takes them), with their joints' own
// stiffness; each returns false when no plate is too slender (the mesh solves the shape).
bool SectFlangedThinJ(double H, double B1, double tw, double tf1, double B2, double tf2, bool channel,
                      double& J);                                              // H (B2 0: B1), channel
bool SectTeeThinJ(double H, double B, double tw, double tf, double& J);        // T
bool SectAngleThinJ(double H, double B, double tw, double tf, double& J);      // L
bool SectCrossThinJ(double H, double B, double tw, double tf, double& J);      // cross

// A built-up box (sizes as SectShapeBox takes them, C 0 and tf2 0 resolved): false when
// no wall is too slender. bredt is the thin-walled formula of the box, used when every
// wall is too slender.
bool SectBoxSlenderJ(double H, double B, double tw, double tf1, double C, double tf2, double bredt, double& J);

// The torsion constant of plates and T joints (stem, run thicknesses).
double SectPlatesJ(const std::vector<SectPlate>& plates, const std::vector<std::pair<double, double>>& tees);
