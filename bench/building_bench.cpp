// The paths a user takes on a building of many stories (bench::AddBuilding), at two sizes:
// 10^2 stories of 10^4 members and 10^3 stories of 10^6 members. Each case is timed on
// the small building (warm: once first, then the median of five runs) and on the large
// one (warm, median of three), and reports ratio = the large building's cost per unit of
// work / the small one's (target: within 3; 1 is linear):
// - BM_SnapInPlanView: a snapped pointer move (point and member snapping on) in the plan
//   view of a story near the middle; the unit is one move.
// - BM_PostModelBuild: building the analysis model; the unit is one member.
// - BM_NamedPlaneQuery: the named-plane query of a plane through the first row of points
//   of every story; the unit is one point of the model.
// - BM_UndoDeleteAll: the undo of deleting every member in one step; the unit is one
//   member.
// - BM_MembersOnTwoPoints: adding, then deleting, members that all join the same two
//   points (10^4 and 10^5 members); the unit is one member.
// - BM_InnerSlabRemoval: removing the regions inside others from 10^4 and 10^5 regions (a
//   grid of bays, every third holding a smaller one); the unit is one region.
// - BM_ClosedRegions: finding the closed regions of 10^4 and 10^5 beams, half of them a
//   square grid of bays, half a chain of loose beams running off its corner (pruned from
//   its loose end back); the unit is one beam.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CPostModel.h"
#include "db/IClosedPathFinder.h"
#include "view/CViewEventController.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

namespace {

using bench::kSmall;
using bench::Size;

struct Model {
  std::unique_ptr<CDBDoc> doc;
  bench::Building b;
  template <class T> T* Table() const { return static_cast<T*>(doc->GetModelDB()->GetClass(T::m_nClassID)); }
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    m->b = bench::AddBuilding(*m->doc, sz.stories, sz.members);
    m->Table<CClassStor>()->SetCurStor(m->b.MidStory());
    m->doc->GetModelDB()->ClearUndo();
    return m;
  });
}

// Cost per unit of `run` (which returns its CPU ns and its units) on both buildings.
void Judge(benchmark::State& state, const bench::SizeRun& run) { bench::ReportLargeOverSmall(state, run); }

void BM_SnapInPlanView(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    I_ModelBase view(m.doc.get());
    view.SetPlanView(m.b.MidStory());
    I_ModelBase::SetCurMySelfST(&view);
    I_MainFrameBase frame;
    frame.SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_POINT, TRUE);
    frame.SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, TRUE);
    CViewEventController ev;
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i < 64; ++i) {
      const double x = (i * 7 % m.b.cols) * m.b.spacing, y = (i * 5 % m.b.rows) * m.b.spacing;
      at.emplace_back(x + (i & 1 ? m.b.spacing / 2 : 0.05), y + 0.05);
    }
    ev.MovePointer(at[0].first, at[0].second, 0);  // the plan grids built once
    const int reps = 2000;
    size_t sink = 0;
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      const auto& p = at[(size_t)i & 63];
      ev.MovePointer(p.first, p.second, 0);
      sink += ev.HasSnappedObject() ? 1 : 0;
    }
    const double ns = bench::ThreadCpuNs() - t0;
    benchmark::DoNotOptimize(sink);
    I_ModelBase::SetCurMySelfST(nullptr);
    return std::make_pair(ns, (double)reps);
  });
}
BENCHMARK(BM_SnapInPlanView)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PostModelBuild(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    const double t0 = bench::ThreadCpuNs();
    CPostModel::Build(*m.doc);
    return std::make_pair(bench::ThreadCpuNs() - t0, (double)m.b.members);
  });
}
BENCHMARK(BM_PostModelBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NamedPlaneQuery(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    const CQueryCondition cond = bench::KeyQuery(QUERY_NPLN, bench::RowZeroPlane(*m.doc));
    CUIntArray ponts, membs;
    const double t0 = bench::ThreadCpuNs();
    CDBQuery::GetKeyListByAttrPre(m.doc->GetModelDB(), cond, &ponts, &membs);
    const double ns = bench::ThreadCpuNs() - t0;
    return std::make_pair(ns, (double)m.Table<CClassPont>()->GetCount());
  });
}
BENCHMARK(BM_NamedPlaneQuery)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UndoDeleteAll(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    CUIntArray all;
    m.Table<CClassMemb>()->GetKeyList(all);
    m.Table<CClassMemb>()->TR_Del(all);
    const double t0 = bench::ThreadCpuNs();
    m.doc->GetModelDB()->Undo();
    const double ns = bench::ThreadCpuNs() - t0;
    m.doc->GetModelDB()->ClearUndo();
    return std::make_pair(ns, (double)all.GetSize());
  });
}
BENCHMARK(BM_UndoDeleteAll)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MembersOnTwoPoints(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    const int n = sz.members == kSmall.members ? 10000 : 100000;
    CDBDoc doc(FALSE);
    CArray<T_MEMB_D> beams;
    bench::AddFramePoints(doc, 1, beams);
    auto* memb = static_cast<CClassMemb*>(doc.GetModelDB()->GetClass(CClassMemb::m_nClassID));
    CArray<T_MEMB_D> many;
    for (int i = 0; i < n; ++i) many.Add(beams[0]);
    const double t0 = bench::ThreadCpuNs();
    memb->TR_Add(many);
    CUIntArray all;
    memb->GetKeyList(all);
    memb->TR_Del(all);
    return std::make_pair(bench::ThreadCpuNs() - t0, (double)n);
  });
}
BENCHMARK(BM_MembersOnTwoPoints)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InnerSlabRemoval(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    const int n = sz.members == kSmall.members ? 10000 : 100000;
    static std::map<int, std::pair<std::unique_ptr<CDBDoc>, CArray<T_CPF_CYCLE_PATH>>> cache;
    auto& [doc, regions] = cache[n];
    if (!doc) {
      doc = std::make_unique<CDBDoc>(FALSE);
      CArray<T_MEMB_D> unused;
      const bench::BeamFrame f = bench::AddFramePoints(*doc, 1, unused);
      auto* pont = static_cast<CClassPont*>(doc->GetModelDB()->GetClass(CClassPont::m_nClassID));
      const int side = (int)std::sqrt(n * 3.0 / 4.0);
      CArray<T_PONT_D> pts;
      UINT next = pont->GetNewKey();
      for (int i = 0; i < side && regions.GetSize() < n; ++i)
        for (int j = 0; j < side && regions.GetSize() < n; ++j)
          for (int inner = 0; inner < ((i + j) % 3 == 0 ? 2 : 1); ++inner) {
            const double d = inner ? 1.0 : 0.0, x = i * 4.0, y = j * 4.0;
            const double xs[] = {x + d, x + 4 - d, x + 4 - d, x + d}, ys[] = {y + d, y + d, y + 4 - d, y + 4 - d};
            T_CPF_CYCLE_PATH path;
            for (int k = 0; k < 4; ++k) {
              T_PONT_D p;
              p.x = xs[k], p.y = ys[k], p.storyKey = f.story;
              pts.Add(p);
              path.pontKeys.Add(next++);
            }
            regions.Add(path);
          }
      pont->TR_Add(pts);
    }
    CArray<T_CPF_CYCLE_PATH> paths = regions;
    const double t0 = bench::ThreadCpuNs();
    CSlabOverlapChecker::RemoveSlabInnerSlab(doc->GetModelDB(), paths);
    return std::make_pair(bench::ThreadCpuNs() - t0, (double)regions.GetSize());
  });
}
BENCHMARK(BM_InnerSlabRemoval)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClosedRegions(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    const int n = sz.members == kSmall.members ? 10000 : 100000;
    struct Plan {
      std::unique_ptr<CDBDoc> doc;
      CUIntArray beams;
      INT_PTR regions = 0;
    };
    static std::map<int, Plan> cache;
    Plan& plan = cache[n];
    if (!plan.doc) {
      plan.doc = std::make_unique<CDBDoc>(FALSE);
      CArray<T_MEMB_D> unused;
      const bench::BeamFrame f = bench::AddFramePoints(*plan.doc, 1, unused);
      DB_CDataBase* db = plan.doc->GetModelDB();
      auto* pont = static_cast<CClassPont*>(db->GetClass(CClassPont::m_nClassID));
      auto* memb = static_cast<CClassMemb*>(db->GetClass(CClassMemb::m_nClassID));
      // A g x g grid of points 1 m apart (beams each way: 2 g (g - 1), about n / 2), then
      // the chain's points running off the grid's first corner along -y.
      const int g = std::max(2, (int)std::lround((1 + std::sqrt(1.0 + n)) / 2));
      const int chain = std::max(1, n - 2 * g * (g - 1));
      CArray<T_PONT_D> pts;
      for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c) {
          T_PONT_D p;
          p.x = c, p.y = r, p.storyKey = f.story;
          pts.Add(p);
        }
      for (int i = 1; i <= chain; ++i) {
        T_PONT_D p;
        p.x = 0, p.y = -i, p.storyKey = f.story;
        pts.Add(p);
      }
      const UINT first = pont->GetNewKey();
      pont->TR_Add(pts);
      CArray<T_MEMB_D> ms;
      auto beam = [&](UINT a, UINT b) {
        T_MEMB_D m;
        m.type = 201, m.storyKey = f.story;
        m.points.Add(a);
        m.points.Add(b);
        ms.Add(std::move(m));
      };
      for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c) {
          const UINT p = first + (UINT)(r * g + c);
          if (c + 1 < g) beam(p, p + 1);
          if (r + 1 < g) beam(p, p + (UINT)g);
        }
      const UINT chain0 = first + (UINT)(g * g);
      for (int i = 0; i < chain; ++i) beam(i ? chain0 + (UINT)i - 1 : first, chain0 + (UINT)i);
      const UINT firstBeam = memb->GetNewKey();
      memb->TR_Add(ms);
      for (INT_PTR i = 0; i < ms.GetSize(); ++i) plan.beams.Add(firstBeam + (UINT)i);
      plan.regions = (INT_PTR)(g - 1) * (g - 1);
      db->ClearUndo();
    }
    CArray<T_CPF_CYCLE_PATH> paths;
    const double t0 = bench::ThreadCpuNs();
    IClosedPathFinder::Find(plan.doc->GetModelDB(), plan.beams, paths);
    const double ns = bench::ThreadCpuNs() - t0;
    if (paths.GetSize() != plan.regions) return std::make_pair(-1.0, 1.0);
    return std::make_pair(ns, (double)plan.beams.GetSize());
  });
}
BENCHMARK(BM_ClosedRegions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
