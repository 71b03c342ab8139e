// The model view's selection on the building (bench::AddBuilding) at both sizes, 10^4 and
// 10^6 members. Times are the thread's CPU time, each the median of five warm runs. (The
// snapped pointer move is measured on the same building in building_bench.)
//
// Reported ratio (counter): selecting every member and reading them back
// (CViewCtrl::Select with replace, from nothing selected, then GetAllSelectedMemb):
// ratio_vs_copy = its time / a bare loop that pushes the same keys into a vector one by one
// and copies it back (target: within 2 at both sizes). Both reuse their room: the bare
// vectors are cleared, not freed, as the selection is. Both are counted in instructions too
// (bench::Counted: scripts/bench-instructions view_bench). The keys come in the table's
// order (the second argument 0: mostly whole runs of 64, which the selection takes a word
// at a time; the target is for this order) or shuffled (1: each key on its own, its lookup
// and its bit a cache miss at 10^6 where the bare copy reads and writes in order, the
// lookups asked for some keys ahead so that several misses are under way at once; told,
// not held to the target).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CDBDoc.h"
#include "db/CViewCtrl.h"

namespace {

CDBDoc& GetModel(const bench::Size& sz) {
  static std::map<int, std::unique_ptr<CDBDoc>> cache;
  auto& doc = cache[sz.members];
  if (doc) return *doc;
  bench::App();
  doc = std::make_unique<CDBDoc>(FALSE);
  bench::AddBuilding(*doc, sz);
  doc->GetModelDB()->ClearUndo();
  return *doc;
}

void BM_SelectMembers(benchmark::State& state) {
  const bench::Size& sz = state.range(0) ? bench::kLarge : bench::kSmall;
  CDBDoc& doc = GetModel(sz);
  DB_CDataBase* db = doc.GetModelDB();
  CUIntArray all, none, back;
  db->Table<CClassMemb>()->GetKeyList(all);
  if (state.range(1)) std::shuffle(all.vec().begin(), all.vec().end(), std::mt19937(82));
  const std::vector<UINT> keys = all.vec();
  std::vector<UINT> a, b;
  const std::string name = std::string("SelectMembers/") + (state.range(0) ? "large" : "small") +
                           (state.range(1) ? "/shuffled" : "");
  auto copy = [&] {
    return bench::CountedNs(name + "/copy", [&] {
      a.clear();
      for (UINT k : keys) a.push_back(k);
      b.assign(a.begin(), a.end());
      benchmark::DoNotOptimize(b.data());
    });
  };
  copy();
  const double bare = bench::Median(copy, 5);
  CViewCtrl* sel = db->GetViewCtrl();
  auto select = [&] {
    sel->Clear();
    return bench::CountedNs(name + "/select", [&] {
      sel->Select(nullptr, none, all, none, none, 0, 0, 1);
      sel->GetAllSelectedMemb(back);
      benchmark::DoNotOptimize(back.GetData());
    });
  };
  double took = 0;
  for (auto _ : state) {
    select();
    took = bench::Median(select, 5);
  }
  if (back.GetSize() != all.GetSize()) state.SkipWithError("not every member read back");
  sel->Clear();
  state.counters["members"] = (double)keys.size();
  state.counters["ns_select"] = took;
  state.counters["ns_copy"] = bare;
  state.counters["ratio_vs_copy"] = took / bare;
}
BENCHMARK(BM_SelectMembers)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
