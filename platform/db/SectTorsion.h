// Torsion constant of a solid or hollow section from the Saint-Venant problem, of one
// material or of several bonded ones.
//
// Method: the warping function w of the section (outline frame, any origin) minimises
//   E(w) = integral over the section of g [(w_x - y)^2 + (w_y + x)^2] dA,
// g the shear modulus of the material at the point over that of the reference material,
// and J is that minimum: J = Ip_g - a_g(w, w), Ip_g the polar second moment about the
// origin weighted by g and a_g(u, v) the integral of g grad u . grad v. J is the
// torsional stiffness GJ of the body over the reference modulus. Bonded materials share
// w (no slip), so an interface needs nothing either. Each material is a region: where
// the weighted polygons and circles of its model (SectGeom.h) add up to more than one
// half; where regions overlap their moduli add. Holes, and pieces that do not touch,
// come out of the outlines themselves; each piece that does not touch another is a
// separate Neumann problem, fixed by pinning one node. The free boundaries (outer and
// holes) need nothing: no cell constant is involved.
//
// Discretisation: second-order (six-node) triangles on a constrained Delaunay mesh of
// the region (CGAL's 2D conforming Delaunay mesher: every outline edge is kept; minimum
// angle about 20.7 degrees). The section is scaled to a largest side of 1 and w = its
// area over its boundary length (half the thickness of a thin wall). Element size:
// h(p) = h0 min(1, (d / R)^0.7), d the distance from p to the nearest re-entrant corner
// of the outline (interior angle over 190 degrees) or corner of an interface between
// two materials (bent more than 10 degrees), R = min(0.25, 1.8 w) (half that at an
// interface corner, whose singularity between two finite moduli is milder); the
// grading restores the full rate of quadratic elements in spite of the corner
// singularities (r^(2/3) at a right-angled re-entrant corner). Every outline edge of every material is an edge of the mesh, so each element
// is of one material. Stiffness, load and Ip are integrated exactly (edge-midpoint rule,
// degree 2). The symmetric positive definite system is solved by a sparse LDL^T
// factorisation, the unknowns numbered by nested dissection (SectWarping.h).
// Circles become regular polygons of 96 sides, their circumradius chosen so that each
// has the circle's area: the error of J is then of the order of 1e-7.
//
// Convergence: the energy method gives an upper bound that falls as the mesh is
// refined. The first mesh has h0 = min(0.16, 1.2 w) (at least 0.01), so that thin walls
// start with elements across them; each next mesh refines the one before with h0
// times 0.8, until two successive meshes agree to 0.1% of J, for at most six meshes; the
// finer value is returned. On the graded mesh the error of J falls about as h^4 (by
// 2.4 per step), so the returned value lies within the last change.
//
// Long sections: a body with a uniform stretch longer than kSectLongStretch times its
// width is solved from drawings with its long stretches short (SectLongStretch.h), J being
// affine in their lengths, less a term in 1 / length where a closed cell crosses one.
//
// Work: a mesh has at most 4000 vertices; the first mesh that reaches them is the last
// (not converged), so a solve's time is bounded whatever the outline. A wall thinner than
// the elements such a mesh can give would reach the bound with a coarse answer: the shapes
// give their parts too slender for the mesh closed forms instead (SectThinWalled.h), and
// the steel of SRC sections is drawn no thinner than the mesh resolves (SectSrc.h).
//
// Sources: Timoshenko and Goodier, Theory of Elasticity, ch. 10 (the warping function
// and the energy form); Zienkiewicz and Taylor, The Finite Element Method, vol. 1 (the
// six-node triangle); Babuska and Guo on graded meshes at corner singularities.
//
// Cache: J of an outline is kept, keyed by the regions and moduli (every vertex, circle,
// weight and modulus, bit for bit), so a section whose shape code, sizes and materials
// have not changed is not solved again. Thread-safe; the oldest entries go when it grows past 4096.
//
// A body with no region of positive area (zero or non-finite sizes), or with a modulus
// that is not positive and finite, gives 0.
#pragma once
#include <cstddef>
#include <vector>

#include "db/SectGeom.h"

// The most vertices a mesh of a solve may have.
constexpr size_t kSectMeshMostVertices = 4000;

// One material of a bonded body: its region (not owned; it must outlive the call) and
// its shear modulus over the reference material's.
struct SectBodyPart {
  const SectModel* region = nullptr;
  double g = 1.0;
};
using SectBody = std::vector<SectBodyPart>;

// J of the body in the reference material (lengths as the models', J in length^4).
// Cached.
double SectTorsionJ(const SectBody& body);
// J of the region one model's weighted regions cover, of one material. Cached.
double SectTorsionJ(const SectModel& m);

// One solve, uncached and with its diagnostics (tests and benchmarks).
struct SectTorsionSolve {
  double J = 0;
  int meshes = 0;      // meshes solved
  int nodes = 0;       // nodes of the finest mesh
  bool converged = false;
  double size = 0;     // the finest mesh's h0 and grading radius, in the body's lengths
  double grade = 0;
};
SectTorsionSolve SectTorsionSolveUncached(const SectBody& body, double tol = 1e-3);
SectTorsionSolve SectTorsionSolveUncached(const SectModel& m, double tol = 1e-3);
// One solve of the body as drawn, its long stretches as long as they are (the solve of a
// drawing of SectLongStretch.h).
SectTorsionSolve SectTorsionSolveDrawn(const SectBody& body, double tol = 1e-3);
// J on one mesh with the element size and grading of the finest mesh of another solve:
// a drawing that differs from that one's body only in the length of a uniform stretch
// (where quadratic elements hold the warping exactly) has the same error from the mesh.
// Converged when that solve was and the mesh stayed within the bound of the work.
SectTorsionSolve SectTorsionSolveLike(const SectBody& body, const SectTorsionSolve& like);
// Whether each point lies in a void the body encloses (a hole, or a cell its parts close
// round), not outside the body nor in its material.
std::vector<bool> SectEnclosedVoids(const SectBody& body, const std::vector<SectPt>& points);
// J on one mesh of the given size h0 (relative to the largest side), for convergence
// studies: refined as far as h0 asks, without the bound of a solve's work.
double SectTorsionOnMesh(const SectBody& body, double h0, int* nodes = nullptr);
double SectTorsionOnMesh(const SectModel& m, double h0, int* nodes = nullptr);

// Number of solves since the process started (the cache's misses).
long SectTorsionSolveCount();
// Empties the cache.
void SectTorsionClearCache();
