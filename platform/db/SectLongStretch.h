// Long uniform stretches of a body whose outline is much longer than it is wide, for the
// torsion solution (SectTorsion.h).
//
// Along a stretch of a body where no outline turns (every edge that spans it runs along
// it, no circle reaches into it), the body across it is the same layers of material
// (SectStretchLayer), and away from the stretch's ends (within a few widths h of the body
// across they settle, as exp(-pi s / h)) the warping function is x (2 b - y) in each run
// of material across, b its centroid weighted by the shear modulus g: each run twists as a
// layered plate, 4 times the integral of g (y - b)^2 a unit length (t^3 / 3 for one
// plate). Runs a void separates are one where the void is a cell the body closes round (a
// hole of the section): round the cell the warping must close, so they share one b, the
// centroid of them all (a box of walls t whose centre lines are hm apart: 2 t^3 / 3 +
// 2 t hm^2, Bredt's cell with the walls' own twist). That is the stretch's J per unit
// length a, exact. The ends add a constant; where a cell crosses the stretch, the cell's
// stress constant is set round its whole length, ends included, which adds a term
// g / (L + l) in the stretch's length L (Prandtl's stress function: J is affine plus the
// square of an affine function over an affine one).
//
// So J = J0 + sum over the long stretches of a (L - s) + g (1 / (L + l) - 1 / (s + l)):
// J0 the torsion constant of a drawing of the body with every long stretch s long
// (kSectStretchShort widths, kSectCellShort where a cell crosses it), g and l fitted to
// drawings with one stretch at a time 1.5 s and 2 s long (g 0 where no cell crosses it).
// l grows as the cell's ends weaken against its walls along the stretch (Bredt: the ends'
// share of the cell's circuit, in lengths of the stretch); until the stretch is much
// longer than l the cell has barely closed and J grows by little more than the runs'
// open per-length value. Where the drawings show no bend at all, J takes the slope they
// show, between the open and the closed per-length values.
// The form is exact but for the ends' settling, so the mesh never meets a body more than
// a few widths long, however long the section; the tests state the error against the mesh
// of the body as it is.
// At most kSectMostStretches stretches are drawn short (the longest); none where the body
// is not long.
#pragma once
#include <vector>

#include "db/SectGeom.h"

constexpr double kSectLongStretch = 10;
constexpr double kSectStretchShort = 2;
constexpr double kSectCellShort = 1;
constexpr int kSectMostStretches = 3;

struct SectBodyPart;
struct SectTorsionSolve;

// A layer of the body across a stretch: from a to b across it, of shear modulus g over
// the reference material's (0: a void).
struct SectStretchLayer {
  double a = 0, b = 0, g = 0;
};

// J per unit length of a stretch whose layers across are these, in order; cell[i] tells
// whether the i-th void between runs of material is a cell the body closes round.
double SectStretchPerLength(const std::vector<SectStretchLayer>& layers, const std::vector<bool>& cell);

// J of a body with long stretches, from its drawings with them short (each solved by
// SectTorsionSolveDrawn to tol); false, and r untouched, when the body has no long stretch.
bool SectLongBodyJ(const std::vector<SectBodyPart>& body, double tol, SectTorsionSolve& r);
