// The member-creation tool in the plan view of a story near the middle of the building
// (bench::AddBuilding) at both sizes, 10^4 and 10^6 members: a beam by two points drawn
// beside the frame, as the user draws it (pointer moves with point, grid and tracing-line
// snapping, two presses).
//
// Reported ratio (counters): ratio_vs_small = CPU time of the press that completes the
// beam (the tool's input, the request record and the modeller's write) on the large
// building / on the small one (target: within 3), each the median of three warm runs of
// 100 presses (after a first run). Every beam written is undone after each run, untimed.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include "BenchModel.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CModeler2.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

namespace {

struct Frame {
  std::unique_ptr<CDBDoc> doc;
  UINT story = 0;
};

Frame& GetFrame(const bench::Size& sz) {
  return bench::Kept<Frame>(sz, [&sz] {
    auto f = std::make_unique<Frame>();
    // The sample model's sections (a beam is drawn with one) under the building's beams.
    f->doc = std::make_unique<CDBDoc>(FALSE);
    f->doc->NewSampleModel();
    f->story = bench::AddBuilding(*f->doc, sz, {1, 2, 3}).MidStory();
    f->doc->GetModelDB()->ClearUndo();
    return f;
  });
}

// CPU ms per completing press, one run of 100 presses.
double MsPerCompletingPress(const bench::Size& sz) {
  Frame& f = GetFrame(sz);
  CHostApp app;
  CDBDoc::m_pDBDoc = f.doc.get();
  auto* stor = f.doc->GetModelDB()->Table<CClassStor>();
  stor->SetCurStor(f.story);
  I_ModelBase view(f.doc.get());
  I_ModelBase::SetCurMySelfST(&view);
  view.SetPlanView();
  app.GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
  auto* tool = new CCreateMembDlg2(nullptr);
  tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB);
  tool->ChangeMembType(201);
  tool->SetCurMethod(METHOD_2PONT);
  tool->OnUpdateViewMode(0, 0);
  CViewEventController& ev = app.GetViewEvents();
  CModeler2::Instance()->ClearRequests();
  const int reps = 100;
  double ms = 0;
  for (int i = 0; i < reps; ++i) {
    // Beside the frame, on grid nodes, so every beam is new.
    const double x = -10.0 - i;
    ev.MovePointer(x, -5.0, 0.0);
    ev.Move();
    ev.LButtonDown();
    ev.MovePointer(x, -9.0, 0.0);
    ev.Move();
    const double t0 = bench::ThreadCpuNs();
    ev.LButtonDown();
    ms += (bench::ThreadCpuNs() - t0) / 1e6;
  }
  if (CModeler2::Instance()->GetRequestCount() != reps) ms = -1;  // not the path measured
  tool->DestroyWindow();
  for (int i = 0; i < reps; ++i) f.doc->Undo();
  CModeler2::Instance()->ClearRequests();
  I_ModelBase::SetCurMySelfST(nullptr);
  CDBDoc::m_pDBDoc = nullptr;
  return ms / reps;
}

double Median(const bench::Size& sz) {
  MsPerCompletingPress(sz);
  return bench::Median([&] { return MsPerCompletingPress(sz); }, 3);
}

void BM_BeamBy2Points(benchmark::State& state) {
  const double small = Median(bench::kSmall);
  double large = 0;
  for (auto _ : state) large = Median(bench::kLarge);
  if (!(small > 0) || !(large > 0)) state.SkipWithError("a press did not write its beam");
  state.counters["ms_per_press_small"] = small;
  state.counters["ms_per_press_large"] = large;
  state.counters["ratio_vs_small"] = large / small;
}
BENCHMARK(BM_BeamBy2Points)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
