// Section properties: the section preview recomputes them on every paint, so one call
// must stay well under a millisecond. The time column is the time per call of
// CalcSectData (with the display centre, as a paint computes them) of an H
// section, of the same H taken from the steel-section database (rolled geometry with
// root radii), of an SRC section (H encased in concrete) and of a lipped-channel pair.
//
// BM_BuildingSections: the properties of every section of the building
// (bench::AddBuilding) computed again from its table, at both sizes: 10^2 stories of 10^4
// members with 10^2 sections and 10^3 stories of 10^6 members with 10^4 sections (a
// section for every hundred members, the four kinds above in turn, the beams taking them
// in turn). Reported ratio (counter): ratio = CPU time per section on the large building /
// on the small one (target: within 3), each the median of warm runs (five on the small
// building, three on the large one, after a first).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>
#include "BenchModel.h"
#include "db/CClassSect.h"
#include "db/CDBDoc.h"
#include "db/CSectDB.h"
#include "db/CSectUtil.h"

namespace {

T_SECT_D HSection() {
  T_SECT_D s;
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = SECT_MATL_STEEL;
  s.Part1.strShape = "H";
  const double h[6] = {0.4, 0.2, 0.008, 0.013, 0, 0};
  for (int i = 0; i < 6; ++i) s.Part1.BaseA.dSize[i] = h[i];
  return s;
}

T_SECT_D DBSection() {
  T_SECT_D s = HSection();
  CSectDB db;
  s.Part1.BaseA.strDBName = CSectDB::kDBName;
  db.GetSectData(CSectDB::kDBName, "HN400x200", s.Part1.BaseA);
  return s;
}

T_SECT_D SrcSection() {
  T_SECT_D s;
  s.iType = SECT_TYPE_SRC;
  s.iMatlType = SECT_MATL_SRC;
  s.Part1.strShape = "RHB";
  const double steel[6] = {0.5, 0.3, 0.012, 0.02, 0, 0};
  for (int i = 0; i < 6; ++i) s.Part1.BaseA.dSize[i] = steel[i];
  s.Part1.BaseB.dSize[0] = 0.8;
  s.Part1.BaseB.dSize[1] = 0.6;
  return s;
}

T_SECT_D LippedPair() {
  T_SECT_D s;
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = SECT_MATL_STEEL;
  s.Part1.strShape = "CC";
  const double c[5] = {0.2, 0.07, 0.002, 0.003, 0.02};
  for (int i = 0; i < 5; ++i) s.Part1.BaseA.dSize[i] = c[i];
  s.Part1.BaseA.strBaseShape = "2IS";
  return s;
}

void Run(benchmark::State& state, T_SECT_D s) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(CSectUtil::CalcSectData(s));
    benchmark::DoNotOptimize(CSectUtil::CalcSectDispCenter(s));
    benchmark::ClobberMemory();
  }
}

void BM_CalcSectData_H(benchmark::State& state) { Run(state, HSection()); }
void BM_CalcSectData_H_FromDatabase(benchmark::State& state) { Run(state, DBSection()); }
void BM_CalcSectData_SRC(benchmark::State& state) { Run(state, SrcSection()); }
void BM_CalcSectData_LippedPair(benchmark::State& state) { Run(state, LippedPair()); }

// CPU ns per section of computing every section of the model's table again; -1 when a
// section was refused.
double NsPerSection(CDBDoc& doc) {
  auto* sect = doc.GetModelDB()->Table<CClassSect>();
  CUIntArray keys;
  sect->GetKeyList(keys);
  bool sound = keys.GetSize() > 0;
  const double t0 = bench::ThreadCpuNs();
  T_SECT_D s;
  for (UINT k : keys) {
    sect->Get(k, s);
    sound = CSectUtil::CalcSectData(s) && sound;
  }
  const double ns = bench::ThreadCpuNs() - t0;
  return sound ? ns / (double)keys.GetSize() : -1.0;
}

void BM_BuildingSections(benchmark::State& state) {
  auto on = [](const bench::Size& sz) -> bench::CaseRun {
    bench::App();
    auto owned = std::make_shared<CDBDoc>(FALSE);
    CDBDoc& doc = *owned;
    auto* sect = doc.GetModelDB()->Table<CClassSect>();
    const T_SECT_D kinds[] = {HSection(), DBSection(), SrcSection(), LippedPair()};
    CArray<T_SECT_D> recs;
    for (int i = 0; i < sz.members / 100; ++i) {
      T_SECT_D s = kinds[i % 4];
      s.strName.Format("S%d", i);
      recs.Add(s);
    }
    const UINT first = sect->GetNewKey();
    sect->TR_Add(recs);
    std::vector<UINT> keys;
    for (INT_PTR i = 0; i < recs.GetSize(); ++i) keys.push_back(first + (UINT)i);
    bench::AddBuilding(doc, sz, keys);
    doc.GetModelDB()->ClearUndo();
    return [owned] { return std::make_pair(NsPerSection(*owned), 1.0); };
  };
  bench::ReportLargeOverSmallEach(state, on, "ns_per_section", "a section was not computed");
}

}  // namespace

BENCHMARK(BM_BuildingSections)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcSectData_H);
BENCHMARK(BM_CalcSectData_H_FromDatabase);
BENCHMARK(BM_CalcSectData_SRC);
BENCHMARK(BM_CalcSectData_LippedPair);
