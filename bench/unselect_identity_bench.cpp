// The unselect-by-identity window on the building (bench::AddBuilding on the sample model,
// beams over sections 1, 2 and 3) at both sizes, 10^4 and 10^6 members. Each action runs on
// the open window from every point and every other member selected, the edits rewritten by
// the selection hints; its time is the thread's CPU time, the median of five warm runs
// (after a first one), the small size's measured the same way.
//
// Reported ratios (counters):
// - Inverse, Replace with section 2 selected in the list, and typing "1to500000" into the
//   member edit: ratio_vs_small = time per member on the large building / on the small one
//   (target: within 3).
// - Replace: ratio_vs_select = its time / the select window's Replace at the same size and
//   from the same selection (target: within 2; two calls of the selection control, each
//   linear, against one).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>
#include "BenchModel.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CViewCtrl.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "selection/CCMSelectIdentityDlg.h"
#include "selection/CCMUnselectIdentityDlg.h"

namespace {

using bench::Size;

CDBDoc& GetModel(const Size& sz) {
  return bench::Kept<CDBDoc>(sz, [&sz] {
    auto doc = std::make_unique<CDBDoc>();
    doc->NewSampleModel();
    bench::AddBuilding(*doc, sz, {1, 2, 3});
    doc->GetModelDB()->ClearUndo();
    return doc;
  });
}

enum Action { INVERSE, REPLACE, TYPING };

// CPU ns per member of one action on the open window (the unselect window, or the select
// window for the baseline of Replace).
double PerMember(const Size& sz, Action action, bool unselect) {
  CDBDoc& doc = GetModel(sz);
  CDBDoc::m_pDBDoc = &doc;
  CCMIdentityDlg* dlg = unselect ? (CCMIdentityDlg*)new CCMUnselectIdentityDlg(nullptr)
                                 : (CCMIdentityDlg*)new CCMSelectIdentityDlg(nullptr);
  dlg->m_pDBDoc = &doc;
  const UINT idd = unselect ? IDD_CMD_UNSELECT_IDENTITY : IDD_CMD_SELECT_IDENTITY;
  if (!dlg->Create(idd, idd)) return 0;
  dlg->ShowWindow(SW_SHOW);
  CUserDriver user(dlg);
  user.ChooseIndex(unselect ? IDC_UNSELID_CATEGORY : IDC_SELID_CATEGORY, 2);  // sections
  user.SelectRows(unselect ? IDC_UNSELID_LIST : IDC_SELID_LIST, {1});      // section 2
  DB_CDataBase* db = doc.GetModelDB();
  CViewCtrl* vc = db->GetViewCtrl();
  CUIntArray ponts, membs, half;
  db->Table<CClassPont>()->GetKeyList(ponts);
  db->Table<CClassMemb>()->GetKeyList(membs);
  for (INT_PTR i = 0; i < membs.GetSize(); i += 2) half.Add(membs[i]);
  const CUIntArray none;
  auto once = [&] {
    vc->Clear();
    vc->Select(nullptr, ponts, half, none, none, 0, 0, 1);
    const double t0 = bench::ThreadCpuNs();
    switch (action) {
      case INVERSE: user.Click(IDC_SELID_INVERSE); break;
      case REPLACE: user.Click(IDC_SELID_REPLACE); break;
      case TYPING: user.Type(unselect ? IDC_UNSELID_MEMB_NO : IDC_SELID_MEMB_NO, "1to500000"); break;
    }
    return bench::ThreadCpuNs() - t0;
  };
  once();
  const double ns = bench::Median(once, 5);
  vc->Clear();
  dlg->DestroyWindow();
  return ns / (double)membs.GetSize();
}

void Run(benchmark::State& state, Action action) {
  const double small = PerMember(bench::kSmall, action, true);
  double large = 0;
  for (auto _ : state) large = PerMember(bench::kLarge, action, true);
  state.counters["ns_per_member_small"] = small;
  state.counters["ns_per_member_large"] = large;
  state.counters["ratio_vs_small"] = large / small;
  if (action == REPLACE) state.counters["ratio_vs_select"] = large / PerMember(bench::kLarge, REPLACE, false);
}
void BM_UnselectInverse(benchmark::State& state) { Run(state, INVERSE); }
void BM_UnselectReplace(benchmark::State& state) { Run(state, REPLACE); }
void BM_UnselectTypeMemberList(benchmark::State& state) { Run(state, TYPING); }
BENCHMARK(BM_UnselectInverse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnselectReplace)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnselectTypeMemberList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
