// The first members a user adds after opening a building's model file (bench::AddBuilding,
// saved once), at 10^4, 10^5 and 10^6 members in one run: the member-creation tool in the
// plan view of a story near the middle, a beam drawn by two points beside the frame as
// the user draws it (pointer moves with point and grid snapping, two presses), three beams
// one after another. Each open is made untimed; the press that completes each beam is
// timed (thread CPU) and counted (bench::Counted: scripts/bench-instructions).
//
// BM_FirstAddsAfterOpen/<members>: first_ms, second_ms and third_ms, the completing press
// of the first, second and third beam after the open (the median over the opens: five of
// the two smaller buildings, three of the largest); warm_ms, the median of 20 beams drawn
// after those. Target: any single add within 1 ms at 10^6. A press that does not write its
// beam fails the case.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMemb.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

namespace {

bench::Size SizeOf(int members) {
  return members >= bench::kLarge.members ? bench::kLarge
         : members <= bench::kSmall.members ? bench::kSmall
                                            : bench::Size{300, members};
}

// The building of a size saved in a model file (removed at the end), and its middle story.
struct Saved {
  std::string path;
  UINT story = 0;
  ~Saved() {
    if (!path.empty()) ::unlink(path.c_str());
  }
};

const Saved& SavedBuilding(const bench::Size& sz) {
  return bench::Kept<Saved>(sz, [&sz] {
    auto s = std::make_unique<Saved>();
    // The sample model's sections (a beam is drawn with one) under the building's beams.
    CDBDoc doc(FALSE);
    doc.NewSampleModel();
    s->story = bench::AddBuilding(doc, sz.stories, sz.members, {1, 2, 3}).MidStory();
    doc.GetModelDB()->ClearUndo();
    s->path = "/tmp/vur_first_add_bench_" + std::to_string(::getpid()) + "_" + std::to_string(sz.members) + ".zel";
    CString err;
    if (!doc.SaveModel(s->path.c_str(), err)) s->path.clear();
    return s;
  });
}

// The beams drawn after one open: the CPU ns of each completing press; empty when the
// file could not be opened or a press did not write its beam.
std::vector<double> DrawAfterOpen(const bench::Size& sz, int beams) {
  const Saved& saved = SavedBuilding(sz);
  auto doc = std::make_unique<CDBDoc>(FALSE);
  CString err;
  if (saved.path.empty() || !doc->OpenModel(saved.path.c_str(), err)) return {};
  bench::App();
  CHostApp app;  // the application of this session, its view events current
  CDBDoc::m_pDBDoc = doc.get();
  auto* memb = doc->GetModelDB()->Table<CClassMemb>();
  doc->GetModelDB()->Table<CClassStor>()->SetCurStor(saved.story);
  I_ModelBase view(doc.get());
  I_ModelBase::SetCurMySelfST(&view);
  view.SetPlanView();
  app.GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
  auto* tool = new CCreateMembDlg2(nullptr);
  tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB);
  tool->ChangeMembType(201);
  tool->SetCurMethod(METHOD_2PONT);
  tool->OnUpdateViewMode(0, 0);
  CViewEventController& ev = app.GetViewEvents();
  std::vector<double> ns;
  for (int i = 0; i < beams; ++i) {
    // Beside the frame, on grid nodes, so every beam is new.
    const double x = -10.0 - i;
    ev.MovePointer(x, -5.0, 0.0);
    ev.Move();
    ev.LButtonDown();
    ev.MovePointer(x, -9.0, 0.0);
    ev.Move();
    const int before = memb->GetCount();
    const std::string region = i < 3 ? "add_" + std::to_string(i + 1) + "_" + std::to_string(sz.members) : "";
    double t = 0.0;
    if (region.empty()) {
      const double t0 = bench::ThreadCpuNs();
      ev.LButtonDown();
      t = bench::ThreadCpuNs() - t0;
    } else {
      t = bench::CountedNs(region, [&] { ev.LButtonDown(); });
    }
    if (memb->GetCount() != before + 1) {
      ns.clear();
      break;
    }
    ns.push_back(t);
  }
  tool->DestroyWindow();
  I_ModelBase::SetCurMySelfST(nullptr);
  CDBDoc::m_pDBDoc = nullptr;
  return ns;
}

void BM_FirstAddsAfterOpen(benchmark::State& state) {
  const bench::Size sz = SizeOf((int)state.range(0));
  const int opens = sz.members >= bench::kLarge.members ? 3 : 5;
  std::vector<double> first, second, third, warm;
  bool ok = true;
  for (auto _ : state) {
    for (int i = 0; ok && i < opens; ++i) {
      const std::vector<double> ns = DrawAfterOpen(sz, 23);
      if (ns.size() != 23) {
        ok = false;
        break;
      }
      first.push_back(ns[0]);
      second.push_back(ns[1]);
      third.push_back(ns[2]);
      if (i == 0) warm.assign(ns.begin() + 3, ns.end());
    }
  }
  if (!ok) {
    state.SkipWithError("a press did not write its beam, or the model did not open");
    return;
  }
  state.counters["first_ms"] = bench::MedianOf(first) / 1e6;
  state.counters["second_ms"] = bench::MedianOf(second) / 1e6;
  state.counters["third_ms"] = bench::MedianOf(third) / 1e6;
  state.counters["warm_ms"] = bench::MedianOf(warm) / 1e6;
}
BENCHMARK(BM_FirstAddsAfterOpen)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
