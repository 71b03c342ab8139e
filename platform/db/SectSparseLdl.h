// The LDL^T factorisation of a sparse symmetric positive definite matrix, row by row (an
// up-looking factorisation: row k of L solves a triangular system whose pattern is the
// elimination tree's paths from the nonzeros of column k of A up to k). The matrix comes
// as its upper triangle in compressed columns, in the order it is to be eliminated: a
// fill-reducing order is the caller's (SectWarping.h).
//
// Work: the symbolic pass counts each column of L in time of the order of its entries,
// the numeric pass does sum over columns of (entries)^2; memory is L, D and four vectors
// of the size of the matrix.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class SectSparseLdl {
 public:
  // Factorises the n by n matrix whose upper triangle has, in column j, the rows
  // rows[colStart[j] .. colStart[j + 1]) with their values (each row at most j, each once).
  // False when a pivot is zero or not finite (the matrix is singular, or not as stated).
  bool Factor(int n, const std::vector<int>& colStart, const std::vector<int>& rows,
              const std::vector<double>& values);
  // Solves A x = b, b overwritten by x; after a successful Factor.
  void Solve(std::vector<double>& b) const;
  // Entries of L below the diagonal.
  size_t Entries() const { return start_.empty() ? 0 : (size_t)start_.back(); }

 private:
  // Column j of L: rowOf_ and value_ from start_[j] to start_[j + 1]; written in full by
  // the numeric pass, so left uninitialised until then.
  std::vector<int> start_;
  std::unique_ptr<int[]> rowOf_;
  std::unique_ptr<double[]> value_;
  std::vector<double> pivot_;  // D
};
