// The member-creation tool in the plan view of a story near the middle of the building
// (bench::AddBuilding on the sample model, whose sections the beams take): a beam drawn by
// two points beside the frame, as the user draws it (pointer moves with point, grid and
// tracing-line snapping, two presses). The press that completes a beam (the tool's input,
// the request record and the modeller's write) is timed (thread CPU) and, where named,
// counted (bench::Counted: scripts/bench-instructions).
//
// - BM_BeamBy2Points: ratio_vs_small = the completing press on the large building (10^6
//   members) / on the small one (10^4; target: within 3), each the median of three warm
//   runs of 100 presses (after a first). Every beam written is undone after each run,
//   untimed.
// - BM_FirstAddsAfterOpen/<members>: the first beams a user adds after opening the
//   building's model file (saved once), at 10^4, 10^5 and 10^6 members in one run: first_ms,
//   second_ms and third_ms, the completing press of the first, second and third beam after
//   the open (the median over the opens, each made untimed: five of the two smaller
//   buildings, three of the largest; counted as add_<i>_<members>); warm_ms, the median of
//   20 beams drawn after those. Target: any single add within 1 ms at 10^6.
// A press that does not write its beam fails the case.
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

// The building of a size with the sample model's sections under its beams.
bench::Building AddFrame(CDBDoc& doc, const bench::Size& sz) {
  doc.NewSampleModel();
  return bench::AddBuilding(doc, sz, {1, 2, 3});
}

// The creation tool open on a beam, in the plan view of the story, with grid snapping on.
class BeamDrawer {
 public:
  BeamDrawer(CDBDoc& doc, UINT story) : m_doc(doc) {
    bench::App();
    CDBDoc::m_pDBDoc = &doc;
    doc.GetModelDB()->Table<CClassStor>()->SetCurStor(story);
    m_view = std::make_unique<I_ModelBase>(&doc);
    I_ModelBase::SetCurMySelfST(m_view.get());
    m_view->SetPlanView();
    m_app.GetHostMainWnd().SetCheckToolbarButton(I_MainFrameBase::ID_GRID_ENABLE, TRUE);
    m_tool = new CCreateMembDlg2(nullptr);
    m_tool->Create(IDD_CMD_CREATE_MEMB, IDD_CMD_CREATE_MEMB);
    m_tool->ChangeMembType(201);
    m_tool->SetCurMethod(METHOD_2PONT);
    m_tool->OnUpdateViewMode(0, 0);
  }
  ~BeamDrawer() {
    m_tool->DestroyWindow();
    I_ModelBase::SetCurMySelfST(nullptr);
    CDBDoc::m_pDBDoc = nullptr;
  }
  // Beam i (beside the frame, on grid nodes, so every beam is new): the CPU ns of the press
  // that completes it, counted as region when given; 0 when it wrote no member.
  double Draw(int i, const std::string& region = {}) {
    CViewEventController& ev = m_app.GetViewEvents();
    const double x = -10.0 - i;
    ev.MovePointer(x, -5.0, 0.0);
    ev.Move();
    ev.LButtonDown();
    ev.MovePointer(x, -9.0, 0.0);
    ev.Move();
    auto* memb = m_doc.GetModelDB()->Table<CClassMemb>();
    const int before = memb->GetCount();
    double ns = 0.0;
    if (region.empty()) {
      const double t0 = bench::ThreadCpuNs();
      ev.LButtonDown();
      ns = bench::ThreadCpuNs() - t0;
    } else {
      ns = bench::CountedNs(region, [&] { ev.LButtonDown(); });
    }
    return memb->GetCount() == before + 1 ? ns : 0.0;
  }

 private:
  CDBDoc& m_doc;
  CHostApp m_app;  // the application of this session, its view events current
  std::unique_ptr<I_ModelBase> m_view;
  CCreateMembDlg2* m_tool = nullptr;
};

// ---- BM_BeamBy2Points ------------------------------------------------------------------

struct Frame {
  std::unique_ptr<CDBDoc> doc;
  UINT story = 0;
};

Frame& GetFrame(const bench::Size& sz) {
  return bench::Kept<Frame>(sz, [&sz] {
    auto f = std::make_unique<Frame>();
    f->doc = std::make_unique<CDBDoc>(FALSE);
    f->story = AddFrame(*f->doc, sz).MidStory();
    f->doc->GetModelDB()->ClearUndo();
    return f;
  });
}

// CPU ms per completing press, one run of 100 presses; -1 when a press wrote nothing.
double MsPerCompletingPress(const bench::Size& sz) {
  Frame& f = GetFrame(sz);
  const int reps = 100;
  double ms = 0;
  {
    BeamDrawer drawer(*f.doc, f.story);
    for (int i = 0; i < reps && ms >= 0; ++i) {
      const double ns = drawer.Draw(i);
      ms = ns > 0 ? ms + ns / 1e6 : -1;
    }
  }
  while (f.doc->Undo()) {
  }
  f.doc->GetModelDB()->ClearUndo();
  return ms < 0 ? -1 : ms / reps;
}

double Median(const bench::Size& sz) {
  MsPerCompletingPress(sz);
  return bench::Median([&] { return MsPerCompletingPress(sz); }, 3);
}

void BM_BeamBy2Points(benchmark::State& state) {
  const double small = Median(bench::kSmall);
  double large = 0;
  for (auto _ : state) large = Median(bench::kLarge);
  if (!(small > 0) || !(large > 0)) return state.SkipWithError("a press did not write its beam");
  state.counters["ms_per_press_small"] = small;
  state.counters["ms_per_press_large"] = large;
  state.counters["ratio_vs_small"] = large / small;
}
BENCHMARK(BM_BeamBy2Points)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- BM_FirstAddsAfterOpen --------------------------------------------------------------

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
    CDBDoc doc(FALSE);
    s->story = AddFrame(doc, sz).MidStory();
    doc.GetModelDB()->ClearUndo();
    s->path = "/tmp/vur_creation_bench_" + std::to_string(::getpid()) + "_" + std::to_string(sz.members) + ".zel";
    CString err;
    if (!doc.SaveModel(s->path.c_str(), err)) s->path.clear();
    return s;
  });
}

// The beams drawn right after an open: the CPU ns of each completing press (the first three
// counted); empty when the file could not be opened or a press wrote nothing.
std::vector<double> DrawAfterOpen(const bench::Size& sz, int beams) {
  const Saved& saved = SavedBuilding(sz);
  CDBDoc doc(FALSE);
  CString err;
  if (saved.path.empty() || !doc.OpenModel(saved.path.c_str(), err)) return {};
  BeamDrawer drawer(doc, saved.story);
  std::vector<double> ns;
  for (int i = 0; i < beams; ++i) {
    const double t = drawer.Draw(i, i < 3 ? "add_" + std::to_string(i + 1) + "_" + std::to_string(sz.members) : "");
    if (t <= 0.0) return {};
    ns.push_back(t);
  }
  return ns;
}

void BM_FirstAddsAfterOpen(benchmark::State& state) {
  const bench::Size sz = SizeOf((int)state.range(0));
  const int opens = sz.members >= bench::kLarge.members ? 3 : 5;
  std::vector<double> first, second, third, warm;
  for (auto _ : state)
    for (int i = 0; i < opens; ++i) {
      const std::vector<double> ns = DrawAfterOpen(sz, 23);
      if (ns.size() != 23) return state.SkipWithError("a press did not write its beam, or the model did not open");
      first.push_back(ns[0]);
      second.push_back(ns[1]);
      third.push_back(ns[2]);
      if (i == 0) warm.assign(ns.begin() + 3, ns.end());
    }
  state.counters["first_ms"] = bench::MedianOf(first) / 1e6;
  state.counters["second_ms"] = bench::MedianOf(second) / 1e6;
  state.counters["third_ms"] = bench::MedianOf(third) / 1e6;
  state.counters["warm_ms"] = bench::MedianOf(warm) / 1e6;
}
BENCHMARK(BM_FirstAddsAfterOpen)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
