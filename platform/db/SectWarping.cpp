// The warping problem on a mesh of six-node triangles (method in SectWarping.h).
#include "db/SectWarping.h"

#include <Eigen/Sparse>
#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cstddef>

#include "db/SectSparseLdl.h"

namespace {

// Union-find of the nodes, for one pinned node per separate piece.
int PieceRoot(std::vector<int>& up, int i) {
  while (up[i] != i) i = up[i] = up[up[i]];
  return i;
}

// One element's stiffness, load and share of the polar moment; false when it has no area.
struct ElementSystem {
  double k[6][6] = {}, f[6] = {}, ip = 0;
};

bool Integrate(const std::vector<SectPt>& xy, const SectTri6& t, ElementSystem& e) {
  double x[3], y[3];
  for (int i = 0; i < 3; ++i) x[i] = xy[t.n[i]][0], y[i] = xy[t.n[i]][1];
  const double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  const double A = 0.5 * det;
  if (!(A > 0)) return false;
  // grad L_i = (b_i, c_i) / det.
  double bx[3], by[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    bx[i] = (y[j] - y[k]) / det;
    by[i] = (x[k] - x[j]) / det;
  }
  // Edge midpoints in barycentric coordinates: (1/2, 1/2, 0) and its turns.
  static constexpr double kQ[3][3] = {{0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}};
  const double w = t.g * A / 3;
  for (const auto& L : kQ) {
    const double px = L[0] * x[0] + L[1] * x[1] + L[2] * x[2];
    const double py = L[0] * y[0] + L[1] * y[1] + L[2] * y[2];
    double gx[6], gy[6];
    for (int i = 0; i < 3; ++i) {
      gx[i] = (4 * L[i] - 1) * bx[i];
      gy[i] = (4 * L[i] - 1) * by[i];
      const int j = (i + 1) % 3;
      gx[3 + i] = 4 * (L[i] * bx[j] + L[j] * bx[i]);
      gy[3 + i] = 4 * (L[i] * by[j] + L[j] * by[i]);
    }
    for (int i = 0; i < 6; ++i) {
      e.f[i] += w * (py * gx[i] - px * gy[i]);
      for (int j = i; j < 6; ++j) e.k[i][j] += w * (gx[i] * gx[j] + gy[i] * gy[j]);
    }
    e.ip += w * (px * px + py * py);
  }
  for (int i = 1; i < 6; ++i)
    for (int j = 0; j < i; ++j) e.k[i][j] = e.k[j][i];
  return true;
}

// The elements of each node, as one list in node order.
struct Incidence {
  std::vector<int> start, elems;
  Incidence(size_t nodes, const std::vector<SectTri6>& tris) : start(nodes + 1, 0) {
    for (const SectTri6& t : tris)
      for (int k : t.n) ++start[k + 1];
    for (size_t i = 0; i < nodes; ++i) start[i + 1] += start[i];
    elems.resize(start[nodes]);
    std::vector<int> at(start.begin(), start.end() - 1);
    for (size_t e = 0; e < tris.size(); ++e)
      for (int k : tris[e].n) elems[at[k]++] = (int)e;
  }
};

// A fill-reducing order of the unknown nodes: the corners of the elements by approximate
// minimum degree on the graph of the mesh's edges, each edge's midpoint numbered just
// before the first of its two ends (eliminating it then joins only nodes that end's
// elimination joins anyway).
std::vector<int> FillReducingOrder(const std::vector<SectTri6>& tris, const Incidence& inc,
                                   const std::vector<bool>& unknown) {
  const int n = (int)unknown.size();
  std::vector<int> corner(n, -1), corners;
  for (const SectTri6& t : tris)
    for (int i = 0; i < 3; ++i)
      if (corner[t.n[i]] < 0) {
        corner[t.n[i]] = (int)corners.size();
        corners.push_back(t.n[i]);
      }
  // The edge graph of the corners: its upper triangle, each column's rows sorted.
  const int nc = (int)corners.size();
  Eigen::SparseMatrix<double> graph(nc, nc);
  std::vector<int> outer(nc + 1, 0), inner, rows;
  for (int c = 0; c < nc; ++c) {
    const int v = corners[c];
    rows.clear();
    for (int q = inc.start[v]; q < inc.start[v + 1]; ++q)
      for (int i = 0; i < 3; ++i)
        if (corner[tris[inc.elems[q]].n[i]] <= c) rows.push_back(corner[tris[inc.elems[q]].n[i]]);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    inner.insert(inner.end(), rows.begin(), rows.end());
    outer[c + 1] = (int)inner.size();
  }
  graph.resizeNonZeros((Eigen::Index)inner.size());
  std::copy(outer.begin(), outer.end(), graph.outerIndexPtr());
  std::copy(inner.begin(), inner.end(), graph.innerIndexPtr());
  std::fill(graph.valuePtr(), graph.valuePtr() + inner.size(), 1.0);
  Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> byOrder;  // k-th eliminated
  Eigen::AMDOrdering<int>()(graph.selfadjointView<Eigen::Upper>(), byOrder);

  std::vector<bool> done(n, false);
  std::vector<int> order;
  order.reserve(n);
  auto take = [&](int v) {
    if (done[v]) return;
    done[v] = true;
    if (unknown[v]) order.push_back(v);
  };
  for (int k = 0; k < nc; ++k) {
    const int v = corners[byOrder.indices()[k]];
    for (int q = inc.start[v]; q < inc.start[v + 1]; ++q) {
      const SectTri6& t = tris[inc.elems[q]];
      const int i = t.n[0] == v ? 0 : t.n[1] == v ? 1 : 2;
      take(t.n[3 + i]);            // the edge from v to the next corner
      take(t.n[3 + (i + 2) % 3]);  // the edge from the previous corner to v
    }
    take(v);
  }
  return order;
}

// The upper triangle of the stiffness matrix's pattern, column by column (compressed),
// for the unknowns numbered by pos (-1: pinned).
void UpperPattern(const std::vector<SectTri6>& tris, const Incidence& inc, const std::vector<int>& pos,
                  const std::vector<int>& order, std::vector<int>& outer, std::vector<int>& inner) {
  outer.assign(order.size() + 1, 0);
  inner.clear();
  std::vector<int> rows;
  for (size_t j = 0; j < order.size(); ++j) {
    const int v = order[j];
    rows.clear();
    for (int i = inc.start[v]; i < inc.start[v + 1]; ++i)
      for (int u : tris[inc.elems[i]].n)
        if (pos[u] >= 0 && pos[u] <= (int)j) rows.push_back(pos[u]);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    inner.insert(inner.end(), rows.begin(), rows.end());
    outer[j + 1] = (int)inner.size();
  }
}

}  // namespace

double SectWarpingJ(const std::vector<SectPt>& xy, const std::vector<SectTri6>& tris) {
  const int n = (int)xy.size();
  std::vector<int> up(n);
  for (int i = 0; i < n; ++i) up[i] = i;
  for (const SectTri6& t : tris)
    for (int k = 1; k < 6; ++k) up[PieceRoot(up, t.n[k])] = PieceRoot(up, t.n[0]);
  // The root of each piece is its pinned node (w = 0 there); the others, of some element,
  // are unknowns.
  std::vector<bool> unknown(n, false);
  for (const SectTri6& t : tris)
    for (int k : t.n) unknown[k] = true;
  for (int i = 0; i < n; ++i)
    if (PieceRoot(up, i) == i) unknown[i] = false;

  const Incidence inc(n, tris);
  const std::vector<int> order = FillReducingOrder(tris, inc, unknown);
  std::vector<int> pos(n, -1);
  for (size_t k = 0; k < order.size(); ++k) pos[order[k]] = (int)k;
  const int m = (int)order.size();

  std::vector<int> outer, inner;
  UpperPattern(tris, inc, pos, order, outer, inner);
  std::vector<double> values(inner.size(), 0.0), f(m, 0.0);
  double Ip = 0;
  bool any = false;
  ElementSystem e;
  for (const SectTri6& t : tris) {
    e = ElementSystem();
    if (!Integrate(xy, t, e)) continue;
    any = true;
    Ip += e.ip;
    for (int a = 0; a < 6; ++a) {
      const int i = pos[t.n[a]];
      if (i < 0) continue;
      f[i] += e.f[a];
      for (int b = 0; b < 6; ++b) {
        const int j = pos[t.n[b]];
        if (j < i) continue;  // the upper triangle, each pair once
        int at = outer[j];  // columns are short: a scan beats a bisection's guesses
        while (inner[at] != i) ++at;
        values[at] += e.k[a][b];
      }
    }
  }
  if (!any) return 0;
  if (m == 0) return Ip;
  SectSparseLdl ldl;
  if (!ldl.Factor(m, outer, inner, values)) return 0;
  std::vector<double> w = f;
  ldl.Solve(w);
  double fw = 0;
  for (int i = 0; i < m; ++i) fw += f[i] * w[i];
  return Ip - fw;
}
