// The properties of every shape the section editor offers (regular steel and concrete,
// SRC, combined, tapered) at sizes from 1e-6 to 1e6 of each other, as the preview computes
// them on the first paint after a change of the sizes (CalcSectData and the display
// centre, the torsion cache emptied before each): goal, within 50 ms each.
//
// Each shape starts from ordinary sizes; every size in turn is made a million times
// smaller, then a million times larger, the others kept (a web 1e-6 of the flanges, a
// flange 1e6 times its thickness, a steel a millionth of its encasement...). Sizes the
// editor refuses (CheckSectSize) cost nothing and are left out. Rows, one a family of
// shapes: worst_ms (the slowest size, wall time; its label names it), worst_cpu_ms (the
// most time on the CPU, which other work on the machine does not stretch as much),
// ordinary_ms (the slowest of the ordinary sizes: the baseline), sizes (the valid sizes
// timed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BenchModel.h"
#include "db/CSectUtil.h"
#include "db/SectTorsion.h"

namespace {

struct Shape {
  int type;
  int matl;
  const char* code;
  std::vector<double> a, b;  // BaseA and BaseB sizes (m)
};

T_SECT_D Record(const Shape& s) {
  T_SECT_D r;
  r.iType = s.type;
  r.iMatlType = s.matl;
  r.Part1.strShape = s.code;
  for (size_t i = 0; i < s.a.size(); ++i) r.Part1.BaseA.dSize[i] = s.a[i];
  for (size_t i = 0; i < s.b.size(); ++i) r.Part1.BaseB.dSize[i] = s.b[i];
  return r;
}

const int R = SECT_TYPE_REGULAR, SRC = SECT_TYPE_SRC, COM = SECT_TYPE_COMBINED, TAP = SECT_TYPE_TAPERED;
const int RC = SECT_MATL_RC, ST = SECT_MATL_STEEL, SM = SECT_MATL_SRC;

std::vector<Shape> Regular(int matl) {
  return {
      {R, matl, "L", {0.2, 0.15, 0.016, 0.02}, {}},
      {R, matl, "C", {0.4, 0.1, 0.012, 0.018, 0.09, 0.016}, {}},
      {R, matl, "H", {0.6, 0.3, 0.012, 0.02, 0.25, 0.018}, {}},
      {R, matl, "T", {0.4, 0.3, 0.014, 0.02}, {}},
      {R, matl, "B", {0.8, 0.6, 0.2, 0.15, 0, 0.12}, {}},
      {R, matl, "P", {0.5, 0.02}, {}},
      {R, matl, "2L", {0.2, 0.1, 0.01, 0.012, 0.01}, {}},
      {R, matl, "2C", {0.3, 0.09, 0.009, 0.013, 0.01}, {}},
      {R, matl, "SB", {0.6, 0.3}, {}},
      {R, matl, "SR", {0.5}, {}},
      {R, matl, "CR", {0.6, 0.5, 0.2, 0.25}, {}},
      {R, matl, "CC", {0.2, 0.07, 0.0025, 0.003, 0.02}, {}},
      {R, matl, "CL", {0.1, 0.1, 0.01, 0.01, 0.012}, {}},
  };
}

std::vector<Shape> Src() {
  const std::vector<double> box = {0.3, 0.3, 0.016, 0.016, 0, 0.016}, pipe = {0.3, 0.012};
  const std::vector<double> h = {0.3, 0.3, 0.01, 0.015, 0.3, 0.015}, square = {0.6, 0.6}, circle = {0.8};
  return {
      {SRC, SM, "RBO", box, square},  {SRC, SM, "RBC", box, square},  {SRC, SM, "RPO", pipe, square},
      {SRC, SM, "RPC", pipe, square}, {SRC, SM, "CBO", box, circle},  {SRC, SM, "CBC", box, circle},
      {SRC, SM, "CPO", pipe, circle}, {SRC, SM, "CPC", pipe, circle}, {SRC, SM, "EBC", box, {}},
      {SRC, SM, "EPC", pipe, {}},     {SRC, SM, "RHB", h, square},    {SRC, SM, "CHB", h, circle},
      {SRC, SM, "RCB", {0.3, 0.3, 0.012, 0.012}, square},
      {SRC, SM, "RH2T", {0.4, 0.3, 0.012, 0.02, 0.12, 0.2, 0.012, 0.016}, {0.8, 0.8}},
  };
}

std::vector<Shape> Combined() {
  const std::vector<double> h = {0.3, 0.15, 0.008, 0.012}, big = {0.4, 0.2, 0.01, 0.014};
  const std::vector<double> tee = {0.2, 0.15, 0.008, 0.012, 0.01}, chan = {0.3, 0.09, 0.009, 0.013};
  return {
      {COM, ST, "2H", h, big},
      {COM, ST, "HT", {0.2, 0.15, 0.008, 0.012}, big},
      {COM, ST, "HC1", h, chan},
      {COM, ST, "HC2", h, chan},
      {COM, ST, "2T1", tee, {0.2, 0.15, 0.008, 0.012}},
      {COM, ST, "2T2", tee, {0.2, 0.15, 0.008, 0.012}},
      {COM, ST, "H2T", big, {0.1, 0.15, 0.008, 0.01}},
      {COM, ST, "WOH", {0.4, 0.2, 0.01, 0.014, 0.05}, {0.2, 0.15, 0.008, 0.01}},
      {COM, ST, "2CW1", chan, {0.01, 0.25}},
      {COM, ST, "1CW2", chan, {0.01, 0.25}},
      {COM, ST, "2CW2", chan, {0.2, 0.25}},
      {COM, ST, "1CW1", chan, {0.01, 0.25}},
      {COM, ST, "4L", {0.1, 0.1, 0.01, 0.01}, {0.012}},
      {COM, ST, "HP", {0.4, 0.3, 0.01, 0.014}, {0.1, 0.012}},
  };
}

std::vector<Shape> Tapered() {
  return {
      {TAP, ST, "H", {0.6, 0.3, 0.012, 0.02, 0, 0}, {0.4, 0.3, 0.012, 0.02, 0, 0}},
      {TAP, RC, "H", {0.6, 0.3, 0.15, 0.12, 0, 0}, {0.4, 0.3, 0.15, 0.12, 0, 0}},
      {TAP, RC, "B", {0.8, 0.6, 0.2, 0.15, 0, 0.12}, {0.6, 0.6, 0.2, 0.15, 0, 0.12}},
  };
}

// The ordinary sizes, then each size a million times smaller and larger; each with its
// label ("RHB BaseA[2]*1e-06").
std::vector<std::pair<T_SECT_D, std::string>> Variants(const Shape& s) {
  std::vector<std::pair<T_SECT_D, std::string>> out = {{Record(s), s.code}};
  for (int part = 0; part < 2; ++part) {
    const std::vector<double>& sizes = part ? s.b : s.a;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (sizes[i] == 0) continue;
      for (double f : {1e-6, 1e6}) {
        Shape v = s;
        (part ? v.b : v.a)[i] *= f;
        out.push_back({Record(v), std::string(s.code) + (part ? " BaseB[" : " BaseA[") + std::to_string(i) +
                                      (f < 1 ? "]*1e-6" : "]*1e6")});
      }
    }
  }
  return out;
}

// Each size computed is a counted region of the family's name (scripts/bench-instructions).
void Family(benchmark::State& state, const std::string& name, const std::vector<Shape>& shapes) {
  double worst = 0, worstCpu = 0, ordinary = 0;
  std::string slowest;
  int sizes = 0;
  for (auto _ : state) {
    for (const Shape& shape : shapes) {
      const auto variants = Variants(shape);
      for (size_t k = 0; k < variants.size(); ++k) {
        T_SECT_D s = variants[k].first;
        if (!CSectUtil::CheckSectSize(s)) continue;
        SectTorsionClearCache();
        const auto start = std::chrono::steady_clock::now();
        const double cpuNs = bench::CountedNs(name, [&] {
          benchmark::DoNotOptimize(CSectUtil::CalcSectData(s));
          benchmark::DoNotOptimize(CSectUtil::CalcSectDispCenter(s));
          benchmark::ClobberMemory();
        });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > worst) slowest = variants[k].second;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpuNs * 1e-6);
        if (k == 0) ordinary = std::max(ordinary, ms);
        ++sizes;
      }
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["worst_cpu_ms"] = worstCpu;
  state.counters["ordinary_ms"] = ordinary;
  state.counters["sizes"] = sizes;
  state.SetLabel("slowest: " + slowest);
}

void BM_Extremes_RegularSteel(benchmark::State& state) { Family(state, "regular_steel", Regular(ST)); }
void BM_Extremes_RegularConcrete(benchmark::State& state) { Family(state, "regular_concrete", Regular(RC)); }
void BM_Extremes_Src(benchmark::State& state) { Family(state, "src", Src()); }
void BM_Extremes_Combined(benchmark::State& state) { Family(state, "combined", Combined()); }
void BM_Extremes_Tapered(benchmark::State& state) { Family(state, "tapered", Tapered()); }

}  // namespace

BENCHMARK(BM_Extremes_RegularSteel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extremes_RegularConcrete)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extremes_Src)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extremes_Combined)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extremes_Tapered)->Iterations(1)->Unit(benchmark::kMillisecond);
