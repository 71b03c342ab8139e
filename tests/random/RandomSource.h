// The random user's dice: a 64-bit Mersenne twister seeded by the run's seed. The draws are
// written out here (no standard distribution, whose results differ between libraries), so
// a seed makes the same actions on every machine.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

class CRandomSource {
 public:
  explicit CRandomSource(std::uint64_t seed) : m_gen(seed) {}

  // 0 <= result < n; 0 when n <= 0.
  int Below(int n) { return n > 0 ? (int)(m_gen() % (std::uint64_t)n) : 0; }
  // lo <= result <= hi.
  int Between(int lo, int hi) { return hi < lo ? lo : lo + Below(hi - lo + 1); }
  // True with probability percent / 100.
  bool Percent(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[(size_t)Below((int)v.size())];
  }
  // An index drawn with the given weights (their sum must be positive).
  int Weighted(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights) sum += w;
    int r = Below(sum);
    for (size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) return (int)i;
      r -= weights[i];
    }
    return 0;
  }

 private:
  std::mt19937_64 m_gen;
};
