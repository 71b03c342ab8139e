// The warping problem of the torsion solution (SectTorsion.h) on a mesh of six-node
// triangles: the stiffness, load and polar moment integrated exactly (edge-midpoint rule,
// degree 2), one node pinned in each piece that touches no other, and the symmetric
// positive definite system solved by a sparse LDL^T factorisation.
//
// Ordering: the corners of the elements are ordered by approximate minimum degree on the
// graph of the mesh's edges, and each edge's midpoint is numbered just before the first
// of its ends: the factor is about as sparse as the same ordering of every node would
// make it, for a sixth of the graph to order.
#pragma once
#include <vector>

#include "db/SectGeom.h"

// A six-node triangle: its corners counter-clockwise, then the midpoints of the edges
// n[0]-n[1], n[1]-n[2], n[2]-n[0], as indices into the nodes; g its shear modulus over
// the reference material's.
struct SectTri6 {
  int n[6];
  double g;
};

// J of the meshed region: Ip_g - a_g(w, w) for the minimising w. 0 when no element has
// area or the factorisation fails.
double SectWarpingJ(const std::vector<SectPt>& nodes, const std::vector<SectTri6>& tris);
