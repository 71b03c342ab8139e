// Model objects and the modeller on the building (bench::AddBuilding) at both sizes,
// 10^2 stories x 10^4 members and 10^3 x 10^6. Times are the thread's CPU time; each
// size is run once to warm, then taken as the median of several runs.
//
// Reported ratios (counters):
// - Reads of one member: by key (Get), by number (GetMembKeyByNo) and by position
//   (GetMembKeyListByPos3D at a beam's middle; the point at a position,
//   GetSamePointBy3DPos, at its first point): ratio = time per read on the large
//   building / on the small one (target: within 3). Reads take the next of 64 beams
//   sampled across the building. position_after_write reads by position right after a
//   write that moved one point of the model (the user's pick after an edit): only the
//   read is timed.
// - The story's member list (GetKeyListOfStory of a story near the middle):
//   ratio_vs_loop = its time / a bare loop copying a vector of the same keys into an
//   array, at each size (target: within 3).
// - One request on that story (CreateLineMembBy2Pos beyond the building and diagonally
//   across a bay between two points of neighbouring rows, each bay once, at most 200;
//   CreateColumnAtPos beyond the building),
//   written and undone: ratio = time per request on the large building / on the small
//   one (target: within 3).
// A read that finds nothing, a list of other keys or a request that writes nothing is
// an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CModeler2.h"
#include "host/CHostApp.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  bench::Building b;
  CClassPont* pont = nullptr;
  CClassMemb* memb = nullptr;
  std::vector<UINT> sample, numbers;  // beams across the building, and their numbers
  std::vector<T_POINT3D> middle, end;  // their middles and first points
  std::vector<UINT> midStoryKeys;      // the members of the middle story, in list order
  double level = 0.0;                  // the middle story's top
};

Model& GetModel(const bench::Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto f = std::make_unique<Model>();
    f->doc = std::make_unique<CDBDoc>(FALSE);
    std::vector<T_MEMB_D> ms;
    f->b = bench::AddBuilding(*f->doc, sz, {}, &ms);
    DB_CDataBase* db = f->doc->GetModelDB();
    f->pont = db->Table<CClassPont>();
    f->memb = db->Table<CClassMemb>();
    auto* stor = db->Table<CClassStor>();
    stor->SetCurStor(f->b.MidStory());
    stor->GetTopLevel(f->b.MidStory(), f->level);
    db->ClearUndo();
    std::vector<const T_MEMB_D*> beams;
    for (const T_MEMB_D& m : ms)
      if (m.type == 201) beams.push_back(&m);
    for (int i = 0; i < 64; ++i) {
      const T_MEMB_D& m = *beams[(size_t)((long long)i * (long long)(beams.size() - 1) / 63)];
      T_POINT3D a, c;
      f->pont->Get3DPos(m.points[0], a);
      f->pont->Get3DPos(m.points[1], c);
      f->sample.push_back(m.key);
      f->numbers.push_back(f->memb->GetMembNoByKey(m.key));
      f->middle.push_back(T_POINT3D{(a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2});
      f->end.push_back(a);
    }
    CUIntArray keys;
    f->memb->GetKeyListOfStory(f->b.MidStory(), keys);
    f->midStoryKeys = keys.vec();
    return f;
  });
}

enum Kind { KEY, NUMBER, POSITION, POINT_AT, POSITION_AFTER_WRITE };

std::pair<double, double> Reads(const bench::Size& sz, Kind kind) {
  Model& f = GetModel(sz);
  CDBDoc::m_pDBDoc = f.doc.get();
  CUIntArray keys;
  f.memb->GetMembKeyListByPos3D(f.middle[0], keys);  // builds the plan grid once
  T_MEMB_D rec;
  size_t found = 0;
  double ns = 0;
  int reps = 20000;
  if (kind == POSITION_AFTER_WRITE) {
    // Each write moves a sampled beam's first point by a micron, back and forth.
    reps = 2000;
    for (int i = 0; i < reps; ++i) {
      const size_t j = (size_t)i & 63;
      f.memb->Get(f.sample[j], rec);
      T_PONT_D p;
      f.pont->Get(rec.points[0], p);
      p.x += (i & 64) ? -1e-6 : 1e-6;
      f.pont->TR_Modify(rec.points[0], p);
      const double t1 = bench::ThreadCpuNs();
      f.memb->GetMembKeyListByPos3D(f.middle[j], keys);
      ns += bench::ThreadCpuNs() - t1;
      found += keys.IsEmpty() ? 0 : 1;
    }
    f.doc->GetModelDB()->ClearUndo();
  } else {
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      const size_t j = (size_t)i & 63;
      switch (kind) {
        case KEY: found += f.memb->Get(f.sample[j], rec) ? 1 : 0; break;
        case NUMBER: found += f.memb->GetMembKeyByNo(f.numbers[j]) == f.sample[j] ? 1 : 0; break;
        case POSITION:
          f.memb->GetMembKeyListByPos3D(f.middle[j], keys);
          found += keys.IsEmpty() ? 0 : 1;
          break;
        case POINT_AT: found += f.pont->GetSamePointBy3DPos(f.end[j], 0.001) ? 1 : 0; break;
        case POSITION_AFTER_WRITE: break;  // timed above
      }
    }
    ns = bench::ThreadCpuNs() - t0;
  }
  CDBDoc::m_pDBDoc = nullptr;
  return {found == (size_t)reps ? ns : 0.0, (double)reps};
}

void BM_Read(benchmark::State& state, Kind kind) {
  bench::ReportLargeOverSmall(state, [kind](const bench::Size& sz) { return Reads(sz, kind); });
}
BENCHMARK_CAPTURE(BM_Read, key, KEY)->Iterations(1);
BENCHMARK_CAPTURE(BM_Read, number, NUMBER)->Iterations(1);
BENCHMARK_CAPTURE(BM_Read, position, POSITION)->Iterations(1);
BENCHMARK_CAPTURE(BM_Read, point_at, POINT_AT)->Iterations(1);
BENCHMARK_CAPTURE(BM_Read, position_after_write, POSITION_AFTER_WRITE)->Iterations(1);

void BM_StoryList(benchmark::State& state) {
  Model& f = GetModel(bench::SizeOf(state.range(0)));
  const std::vector<UINT>& bare = f.midStoryKeys;
  const int reps = 20;
  CUIntArray out;
  auto loopOnce = [&] {
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      out.RemoveAll();
      out.vec().reserve(bare.size());
      for (UINT k : bare) out.vec().push_back(k);
      benchmark::DoNotOptimize(out.GetData());
    }
    return bench::ThreadCpuNs() - t0;
  };
  auto listOnce = [&] {
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      f.memb->GetKeyListOfStory(f.b.MidStory(), out);
      benchmark::DoNotOptimize(out.GetData());
    }
    return bench::ThreadCpuNs() - t0;
  };
  double loop = 0, list = 0;
  for (auto _ : state) {
    loopOnce();
    loop = bench::Median(loopOnce, 5);
    listOnce();
    list = bench::Median(listOnce, 5);
  }
  if (bare.empty() || out.vec() != bare) {
    state.SkipWithError("the story list differs");
    return;
  }
  state.counters["members_of_story"] = (double)bare.size();
  state.counters["ratio_vs_loop"] = list / loop;
}
BENCHMARK(BM_StoryList)->Arg(0)->Arg(1)->Iterations(1);

enum Req { LINE_OUTSIDE, COLUMN_OUTSIDE, LINE_ON_POINTS };

std::pair<double, double> Requests(const bench::Size& sz, Req req) {
  Model& f = GetModel(sz);
  CDBDoc::m_pDBDoc = f.doc.get();
  CModeler2* m = CModeler2::Instance();
  T_MODELER2_PARAM_MEMB p;
  p.type = req == COLUMN_OUTSIDE ? 101 : 201;
  // Each diagonal once: as many requests as the story has bays, at most 200.
  const int bays = (f.b.cols - 1) * (f.b.rows - 1);
  const int reps = req == LINE_ON_POINTS ? std::min(200, bays) : 200;
  const double z = f.level, s = f.b.spacing;
  int written = 0;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    // Beyond the building, so every request writes; or a new diagonal beam across two
    // neighbouring rows of points, which merges both ends with existing points.
    T_MEMBDLG_3DPOINT a{-10.0 - i, -5.0, z}, b{-10.0 - i, -9.0, z};
    if (req == LINE_ON_POINTS) {
      const int c = i % (f.b.cols - 1), r = (i / (f.b.cols - 1)) % (f.b.rows - 1);
      a = T_MEMBDLG_3DPOINT{c * s, r * s, z}, b = T_MEMBDLG_3DPOINT{(c + 1) * s, (r + 1) * s, z};
    }
    if (req == COLUMN_OUTSIDE) written += m->CreateColumnAtPos(&a, p, 1);
    else written += m->CreateLineMembBy2Pos(&a, &b, p, 1, nullptr, 0, 0, 0, 0);
  }
  for (int i = 0; i < reps; ++i) f.doc->Undo();
  const double ns = bench::ThreadCpuNs() - t0;
  m->ClearRequests();
  f.doc->GetModelDB()->ClearUndo();
  CDBDoc::m_pDBDoc = nullptr;
  return {written == reps ? ns : 0.0, (double)reps};
}

void BM_Request(benchmark::State& state, Req req) {
  bench::ReportLargeOverSmall(state, [req](const bench::Size& sz) { return Requests(sz, req); });
}
BENCHMARK_CAPTURE(BM_Request, line_by_2pos, LINE_OUTSIDE)->Iterations(1);
BENCHMARK_CAPTURE(BM_Request, line_on_points, LINE_ON_POINTS)->Iterations(1);
BENCHMARK_CAPTURE(BM_Request, column_at_pos, COLUMN_OUTSIDE)->Iterations(1);

}  // namespace
