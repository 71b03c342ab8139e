// A snapped pointer move near a member as large as the model's extent allows, against the
// same move near a beam. On story 3 of the sample model, in its plan view with member
// snapping on: a square slab of side 100 m, 10 km or 1,000 km (cases 0 to 2) from the
// origin, with a beam of 6 m beside it; the pointer at (3 m, 3 m) inside the slab, then
// 2 cm off the middle of the beam. Each case is a model of its own, so that the first move (which builds the
// story's plan grid) is measured too.
//
// Reported (counters, CPU time): us_first_slab, the first move of the model (near the
// slab); us_slab and us_beam, the medians of 15 warm moves near each; ratio_vs_beam =
// us_slab / us_beam; grid_kb, the resident memory the first move took (target: every
// move within 1 ms at every size, the memory not growing with the slab's size).
#include <benchmark/benchmark.h>

#include <memory>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

namespace {

const double kSides[] = {100.0, 1.0e4, 1.0e6};  // m

// A member through new points of the story at the plan positions (x, y).
UINT AddMember(DB_CDataBase& db, int type, UINT story, std::initializer_list<std::pair<double, double>> at) {
  T_MEMB_D m;
  m.type = type;
  m.storyKey = story;
  for (const auto& [x, y] : at) {
    T_PONT_D p;
    p.x = x, p.y = y, p.storyKey = story;
    const UINT k = db.Table<CClassPont>()->GetNewKey();
    if (!db.Table<CClassPont>()->TR_Add(p)) return 0;
    m.points.Add(k);
  }
  const UINT key = db.Table<CClassMemb>()->GetNewKey();
  return db.Table<CClassMemb>()->TR_Add(m) ? key : 0;
}

void BM_SnapNearLargeSlab(benchmark::State& state) {
  const double side = kSides[state.range(0)];
  bench::App();
  CDBDoc doc(FALSE);
  doc.NewSampleModel();
  DB_CDataBase& db = *doc.GetModelDB();
  const UINT story = db.Table<CClassStor>()->GetKeyAtSeq(3);
  const UINT slab = AddMember(db, MembType::Slab, story, {{0, 0}, {side, 0}, {side, side}, {0, side}});
  const UINT beam = AddMember(db, MembType::Beam, story, {{-10, -4}, {-4, -4}});
  db.ClearUndo();
  if (!story || !slab || !beam) {
    state.SkipWithError("the slab or the beam was not added");
    return;
  }
  I_ModelBase view(&doc);
  view.SetPlanView(story);
  I_ModelBase::SetCurMySelfST(&view);
  I_MainFrameBase frame;
  frame.SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, TRUE);
  CViewEventController ev;
  bool snapped = true;
  auto move = [&](double x, double y) {
    const double t0 = bench::ThreadCpuNs();
    ev.MovePointer(x, y, 0);
    const double ns = bench::ThreadCpuNs() - t0;
    snapped = snapped && ev.HasSnappedObject();
    return ns / 1e3;
  };
  double first = 0, nearSlab = 0, nearBeam = 0, grown = 0;
  for (auto _ : state) {
    const double before = bench::ResidentBytes();
    first = move(3, 3);
    grown = bench::ResidentBytes() - before;
    nearSlab = bench::Median([&] { return move(3, 3); }, 15);
    nearBeam = bench::Median([&] { return move(-7, -4.02); }, 15);
  }
  I_ModelBase::SetCurMySelfST(nullptr);
  if (!snapped) state.SkipWithError("a move snapped to nothing");
  state.counters["side_m"] = side;
  state.counters["us_first_slab"] = first;
  state.counters["us_slab"] = nearSlab;
  state.counters["us_beam"] = nearBeam;
  state.counters["ratio_vs_beam"] = nearSlab / nearBeam;
  state.counters["grid_kb"] = grown / 1024;
}
BENCHMARK(BM_SnapNearLargeSlab)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
