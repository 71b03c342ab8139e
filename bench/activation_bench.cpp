// Activation on the building (bench::AddBuilding) at both sizes (argument 0: 10^2 stories
// x 10^4 members, 1: 10^3 x 10^6). Times are the thread's CPU time; each side is run once
// to warm, then taken as the median of several runs.
//
// Reported ratios (counters), each at its size (target: within 3):
// - BM_ActivateHalfTheStories: the activation window's Activate click with every other
//   story of the building selected in its story list (query, then the view's
//   ActivateObjects): ratio_vs_loop = its time / a bare loop over a vector of the same
//   member records doing the same story test and collecting the keys of the members and
//   of their points.
// - BM_RemoveHalfFromEverything: ChangeActiveObjects taking every other member out while
//   everything is active: ratio_vs_hash_set = its time / erasing the same keys from a
//   plain hash set of all.
// - BM_GetActiveEverything: GetActiveObjects while everything is active:
//   ratio_vs_copy = its time / copying as many keys (members and points) from vectors
//   into arrays.
// - BM_NamedPlaneQuery: the named-plane query of a plane through the first row of points
//   of every story: ratio_vs_loop = its time / a bare loop over a vector of the point
//   records computing the same distances from the story tops.
// A case whose result differs from its baseline's is an error.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>
#include "BenchModel.h"
#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CClassNpln.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CFlagCtrl.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "selection/CMActiveIdentityDlg.h"
#include "view/I_ModelBase.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::unique_ptr<I_ModelBase> view;
  bench::Building b;
  std::vector<T_MEMB_D> membs;  // the members as a bare vector, key filled
  std::vector<T_PONT_D> ponts;  // the points as a bare vector, key filled
  std::vector<double> tops;     // story top by story key
};

Model& GetModel(const bench::Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    m->b = bench::AddBuilding(*m->doc, sz, {}, &m->membs);
    DB_CDataBase* db = m->doc->GetModelDB();
    auto* pont = db->Table<CClassPont>();
    auto* stor = db->Table<CClassStor>();
    CUIntArray keys;
    pont->GetKeyList(keys);
    m->ponts.reserve((size_t)keys.GetSize());
    for (UINT k : keys) {
      T_PONT_D p;
      pont->Get(k, p);
      p.key = k;
      m->ponts.push_back(p);
    }
    stor->GetKeyList(keys);
    for (UINT k : keys) {
      double top = 0.0;
      stor->GetTopLevel(k, top);
      if (k >= m->tops.size()) m->tops.resize(k + 1);
      m->tops[k] = top;
    }
    db->ClearUndo();
    m->view = std::make_unique<I_ModelBase>(m->doc.get());
    return m;
  });
}

Model& Current(benchmark::State& state) {
  Model& m = GetModel(bench::SizeOf(state.range(0)));
  CDBDoc::m_pDBDoc = m.doc.get();
  I_ModelBase::SetCurMySelfST(m.view.get());
  m.view->ActivateAll();
  return m;
}

void Done() {
  I_ModelBase::SetCurMySelfST(nullptr);
  CDBDoc::m_pDBDoc = nullptr;
}

// CPU ns of one run of f.
template <class F>
double Ns(F&& f) {
  const double t0 = bench::ThreadCpuNs();
  f();
  return bench::ThreadCpuNs() - t0;
}

// Warm, then the median of times runs.
template <class F>
double WarmMedian(F&& f, int times) {
  f();
  return bench::Median(f, times);
}

int Times(const benchmark::State& state) { return state.range(0) ? 3 : 5; }

void BM_ActivateHalfTheStories(benchmark::State& state) {
  Model& m = Current(state);
  auto* dlg = new CMActiveIdentityDlg(nullptr);
  dlg->m_pDBDoc = m.doc.get();
  if (!dlg->Create(IDD_CMD_ACTIVE_IDENTITY, IDD_CMD_ACTIVE_IDENTITY)) {
    delete dlg;
    Done();
    state.SkipWithError("no window");
    return;
  }
  dlg->ShowWindow(SW_SHOW);
  CUserDriver user(dlg);
  CKeyBits chosen;
  for (size_t i = 0; i < m.b.stories.size(); i += 2) chosen.Insert(m.b.stories[i]);
  auto* list = static_cast<CListBox*>(dlg->GetDlgItem(IDC_ACTID_LIST));
  std::vector<int> rows;
  for (int i = 0; i < list->GetCount(); ++i)
    if (chosen.Contains((UINT)list->GetItemData(i))) rows.push_back(i);
  user.SelectRows(IDC_ACTID_LIST, rows);

  std::vector<UINT> keys, points;
  double loop = 0, took = 0;
  for (auto _ : state) {
    loop = WarmMedian(
        [&] {
          return Ns([&] {
            keys.clear(), points.clear();
            for (const T_MEMB_D& r : m.membs)
              if (chosen.Contains(r.storyKey)) {
                keys.push_back(r.key);
                for (UINT p : r.points) points.push_back(p);
              }
            benchmark::DoNotOptimize(keys.data());
            benchmark::DoNotOptimize(points.data());
          });
        },
        5);
    took = WarmMedian(
        [&] {
          m.view->ActivateAll();
          return Ns([&] { user.Click(IDC_ACTID_ACTIVATE); });
        },
        Times(state));
  }
  CUIntArray membs, ponts;
  m.view->GetActiveObjects(membs, ponts);
  dlg->DestroyWindow();
  Done();
  if (keys.empty() || (size_t)membs.GetSize() != keys.size()) {
    state.SkipWithError("different keys");
    return;
  }
  state.counters["stories_chosen"] = (double)rows.size();
  state.counters["ratio_vs_loop"] = took / loop;
}

void BM_RemoveHalfFromEverything(benchmark::State& state) {
  Model& m = Current(state);
  CUIntArray half;
  for (size_t i = 0; i < m.membs.size(); i += 2) half.Add(m.membs[i].key);
  std::unordered_set<UINT> all;
  double loop = 0, took = 0;
  const CUIntArray none;
  for (auto _ : state) {
    loop = WarmMedian(
        [&] {
          all.clear();
          for (const T_MEMB_D& r : m.membs) all.insert(r.key);
          return Ns([&] {
            for (UINT k : half) all.erase(k);
            benchmark::DoNotOptimize(all.size());
          });
        },
        5);
    took = WarmMedian(
        [&] {
          m.view->ActivateAll();
          return Ns([&] { m.view->ChangeActiveObjects(none, half, 0, 2); });
        },
        Times(state));
  }
  CUIntArray membs, ponts;
  m.view->GetActiveObjects(membs, ponts);
  Done();
  if ((size_t)membs.GetSize() != all.size()) {
    state.SkipWithError("different keys");
    return;
  }
  state.counters["ratio_vs_hash_set"] = took / loop;
}

void BM_GetActiveEverything(benchmark::State& state) {
  Model& m = Current(state);
  std::vector<UINT> mk, pk;
  for (const T_MEMB_D& r : m.membs) mk.push_back(r.key);
  for (const T_PONT_D& p : m.ponts) pk.push_back(p.key);
  CUIntArray a, b, membs, ponts;
  double loop = 0, took = 0;
  for (auto _ : state) {
    loop = WarmMedian(
        [&] {
          return Ns([&] {
            a.RemoveAll(), b.RemoveAll();
            for (UINT k : mk) a.Add(k);
            for (UINT k : pk) b.Add(k);
            benchmark::DoNotOptimize(a.GetData());
            benchmark::DoNotOptimize(b.GetData());
          });
        },
        5);
    took = WarmMedian([&] { return Ns([&] { m.view->GetActiveObjects(membs, ponts); }); }, Times(state));
  }
  Done();
  if (membs.GetSize() != a.GetSize() || ponts.GetSize() != b.GetSize()) {
    state.SkipWithError("different keys");
    return;
  }
  state.counters["ratio_vs_copy"] = took / loop;
}

void BM_NamedPlaneQuery(benchmark::State& state) {
  Model& m = Current(state);
  DB_CDataBase* db = m.doc->GetModelDB();
  auto* npln = db->Table<CClassNpln>();
  const UINT key = bench::RowZeroPlane(*m.doc);
  T_NPLN_D pl;
  npln->Get(key, pl);
  const double len = std::sqrt(pl.nx * pl.nx + pl.ny * pl.ny + pl.nz * pl.nz);
  const double tol = m.doc->GetFlagCtrl()->GetGeneralCoordinateToleranceCurrentUnit();
  std::vector<UINT> bare;
  const CQueryCondition cond = bench::KeyQuery(QUERY_NPLN, key);
  CUIntArray ponts, membs;
  double loop = 0, took = 0;
  for (auto _ : state) {
    loop = WarmMedian(
        [&] {
          return Ns([&] {
            bare.clear();
            for (const T_PONT_D& p : m.ponts) {
              const double z = m.tops[p.storyKey] + p.z;
              if (std::fabs(((p.x - pl.x) * pl.nx + (p.y - pl.y) * pl.ny + (z - pl.z) * pl.nz) / len) <= tol)
                bare.push_back(p.key);
            }
            benchmark::DoNotOptimize(bare.data());
          });
        },
        5);
    took = WarmMedian([&] { return Ns([&] { CDBQuery::GetKeyListByAttrPre(db, cond, &ponts, &membs); }); },
                      Times(state));
  }
  Done();
  if (bare.empty() || (size_t)ponts.GetSize() != bare.size()) {
    state.SkipWithError("different keys");
    return;
  }
  state.counters["ratio_vs_loop"] = took / loop;
}

BENCHMARK(BM_ActivateHalfTheStories)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveHalfFromEverything)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetActiveEverything)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedPlaneQuery)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
