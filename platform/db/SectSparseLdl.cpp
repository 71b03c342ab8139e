// Sparse LDL^T by rows (rules in SectSparseLdl.h).
#include "db/SectSparseLdl.h"

#include <algorithm>
#include <cmath>

bool SectSparseLdl::Factor(int n, const std::vector<int>& colStart, const std::vector<int>& rows,
                           const std::vector<double>& values) {
  // Symbolic: the elimination tree, and the entries of each column of L.
  std::vector<int> parent(n, -1), mark(n, -1), count(n, 0);
  for (int k = 0; k < n; ++k) {
    mark[k] = k;
    for (int p = colStart[k]; p < colStart[k + 1]; ++p)
      for (int i = rows[p]; i < k && mark[i] != k; i = parent[i]) {
        if (parent[i] < 0) parent[i] = k;
        ++count[i];  // L(k, i) is an entry
        mark[i] = k;
      }
  }
  start_.assign(n + 1, 0);
  for (int j = 0; j < n; ++j) start_[j + 1] = start_[j] + count[j];
  rowOf_.reset(new int[start_[n]]);
  value_.reset(new double[start_[n]]);
  pivot_.assign(n, 0.0);
  std::fill(mark.begin(), mark.end(), -1);

  // Numeric: row k of L from the triangular solve L(0:k, 0:k) D y = A(0:k, k), over the
  // pattern of row k (the tree's paths, gathered in topological order at the end of path).
  std::vector<double> y(n, 0.0);
  std::vector<int> path(n), filled(n, 0);
  for (int k = 0; k < n; ++k) {
    int top = n;
    mark[k] = k;
    for (int p = colStart[k]; p < colStart[k + 1]; ++p) {
      int i = rows[p];
      y[i] += values[p];
      int len = 0;
      for (; i < k && mark[i] != k; i = parent[i]) {
        path[len++] = i;
        mark[i] = k;
      }
      while (len > 0) path[--top] = path[--len];
    }
    double d = y[k];
    y[k] = 0;
    for (; top < n; ++top) {
      const int i = path[top];
      const double yi = y[i];
      y[i] = 0;
      const int end = start_[i] + filled[i];
      for (int p = start_[i]; p < end; ++p) y[rowOf_[p]] -= value_[p] * yi;
      const double l = yi / pivot_[i];
      d -= l * yi;
      rowOf_[end] = k;
      value_[end] = l;
      ++filled[i];
    }
    if (d == 0 || !std::isfinite(d)) return false;
    pivot_[k] = d;
  }
  return true;
}

void SectSparseLdl::Solve(std::vector<double>& b) const {
  const int n = (int)pivot_.size();
  for (int j = 0; j < n; ++j)
    for (int p = start_[j]; p < start_[j + 1]; ++p) b[rowOf_[p]] -= value_[p] * b[j];
  for (int j = 0; j < n; ++j) b[j] /= pivot_[j];
  for (int j = n - 1; j >= 0; --j)
    for (int p = start_[j]; p < start_[j + 1]; ++p) b[j] -= value_[p] * b[rowOf_[p]];
}
