// The property sheet's section page on the building (bench::AddBuilding) at both sizes:
// 10^2 stories of 10^4 members with 10^2 sections and 10^3 stories of 10^6 members with
// 10^4 sections (a section for every hundred members; the beams take them in turn).
// Opening the sheet on the section tab fills the list with every section of the model.
//
// Reported ratio (counter): ratio = CPU time per row of that fill on the large building /
// on the small one (target: within 3), each the median of warm runs (five on the small
// building, three on the large one, after a first). Two models: sections stored in key
// order, and the same keys stored in a shuffled order (a model whose records were
// renumbered), where each row goes to the middle of the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "BenchModel.h"
#include "afx/CUserDriver.h"
#include "db/CClassSect.h"
#include "db/CDBDoc.h"
#include "db/CSectUtil.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"

namespace {

// The building's sections first (in key order or shuffled), then the building.
std::unique_ptr<CDBDoc> MakeModel(const bench::Size& sz, bool shuffled) {
  bench::App();
  auto doc = std::make_unique<CDBDoc>(FALSE);
  const int n = sz.members / 100;
  T_SECT_D s;
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = SECT_MATL_RC;
  s.Part1.strShape = "SB";
  s.Part1.BaseA.dSize[0] = 0.5;
  s.Part1.BaseA.dSize[1] = 0.3;
  CSectUtil::CalcSectData(s);
  auto* sect = doc->GetModelDB()->Table<CClassSect>();
  const UINT first = sect->GetNewKey();
  std::vector<UINT> keys((size_t)n);
  for (int i = 0; i < n; ++i) keys[(size_t)i] = first + (UINT)i;
  if (shuffled) std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  CArray<T_SECT_D> recs;
  for (UINT k : keys) {
    s.key = k;
    s.strName.Format("S%u", k);
    recs.Add(s);
  }
  sect->TR_Add(recs);
  std::sort(keys.begin(), keys.end());
  bench::AddBuilding(*doc, sz, keys);
  doc->GetModelDB()->ClearUndo();
  return doc;
}

// CPU ns per row of opening the sheet on its section tab; -1 when it shows no row.
double FillNs(CDBDoc& doc) {
  CDBDoc::m_pDBDoc = &doc;
  const int rows = doc.GetModelDB()->Table<CClassSect>()->GetCount();
  int tab = 1;
  const double t0 = bench::ThreadCpuNs();
  ICmdDialog::DoModeless("CModelDefProperty", nullptr, &tab);
  const double ns = bench::ThreadCpuNs() - t0;
  CWnd* sheet = CUserDriver::FindDialog(IDD_CMD_MODEL_DEF_PROPERTY);
  if (!sheet) return -1.0;
  sheet->DestroyWindow();
  CDBDoc::m_pDBDoc = nullptr;
  return rows > 0 ? ns / rows : -1.0;
}

void Report(benchmark::State& state, bool shuffled) {
  bench::ReportLargeOverSmallEach(
      state,
      [shuffled](const bench::Size& sz) -> bench::CaseRun {
        std::shared_ptr<CDBDoc> doc = MakeModel(sz, shuffled);
        return [doc] { return std::make_pair(FillNs(*doc), 1.0); };
      },
      "ns_per_row", "a fill measured nothing");
}

void BM_SectPageFillKeyOrder(benchmark::State& st) { Report(st, false); }
void BM_SectPageFillShuffled(benchmark::State& st) { Report(st, true); }

}  // namespace

BENCHMARK(BM_SectPageFillKeyOrder)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SectPageFillShuffled)->Unit(benchmark::kMillisecond)->Iterations(1);
