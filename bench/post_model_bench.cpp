// Building the analysis model (CPostModel::Build, as entering post-processing does) on the
// building (bench::AddBuilding) at both sizes, 10^2 stories of 10^4 members and 10^3
// stories of 10^6 members, each built once and kept. Every build replaces the analysis
// model of the build before it, as a user's rebuild does. Times are the thread's CPU time;
// each size is run once to warm, then the median of five runs (small) or three (large).
//
// Reported (counters):
// - ns_per_member_small, ns_per_member_large: a build's time per member;
// - ratio: the large building's time per member over the small one's (target: within 2);
// - vs_bare_small, vs_bare_large: a build's time over a bare one at the same size, in
//   the same run and warmed alike: the points and members, read from plain vectors, turned
//   into node and element records in plain vectors, as the build does: the nodes in a
//   fresh vector, which then replaces that of the run before, the elements over those of
//   the run before (each element's point list copied into the room its list had).
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CPostModel.h"

namespace {

using bench::Size;

struct Model {
  std::unique_ptr<CDBDoc> doc;
  // The same records as plain vectors, and each story's top level.
  std::vector<T_PONT_D> points;
  std::vector<UINT> pointKeys;
  std::vector<T_MEMB_D> members;
  std::unordered_map<UINT, double> tops;
  // What the bare build made the run before (its elements are rewritten in place).
  std::vector<T_PNODE_D> nodes;
  std::vector<T_PMEMB_D> elems;
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    bench::AddBuilding(*m->doc, sz, {}, &m->members);
    DB_CDataBase* db = m->doc->GetModelDB();
    db->ClearUndo();
    auto* pont = db->Table<CClassPont>();
    pont->ForEachRecord([&](UINT k, const T_PONT_D& p) {
      m->points.push_back(p);
      m->pointKeys.push_back(k);
    });
    auto* stor = db->Table<CClassStor>();
    stor->ForEachRecord([&](UINT k, const T_STOR_D&) { stor->GetTopLevel(k, m->tops[k]); });
    return m;
  });
}

// CPU ns of one build; 0 when it failed or lost a record.
double Build(Model& m) {
  const double t0 = bench::ThreadCpuNs();
  const BOOL ok = CPostModel::Build(*m.doc);
  const double ns = bench::ThreadCpuNs() - t0;
  auto* elems = m.doc->GetMDBCtrl()->GetDBPost()->Table<CClassPMemb>();
  return ok && elems->GetCount() == (int)m.members.size() ? ns : 0.0;
}

// CPU ns of the bare build: plain vectors in; the nodes into a fresh vector, the
// elements over those of the run before.
double Bare(Model& m) {
  const double t0 = bench::ThreadCpuNs();
  std::vector<T_PNODE_D> nodes;
  nodes.reserve(m.points.size());
  UINT lastStory = 0;
  double top = 0.0;
  for (size_t i = 0; i < m.points.size(); ++i) {
    const T_PONT_D& p = m.points[i];
    if (p.storyKey != lastStory) lastStory = p.storyKey, top = m.tops[p.storyKey];
    T_PNODE_D n;
    n.key = m.pointKeys[i], n.x = p.x, n.y = p.y, n.z = top + p.z, n.storyKey = p.storyKey;
    nodes.push_back(n);
  }
  m.elems.resize(m.members.size());
  for (size_t i = 0; i < m.members.size(); ++i) {
    const T_MEMB_D& r = m.members[i];
    T_PMEMB_D& e = m.elems[i];
    e.key = r.key, e.type = r.type == 202 ? T_PMEMB_D::WALL : r.type, e.subtype = 0;
    e.nodes = r.points, e.curves = r.curves;
    e.matlKey = r.matlKey, e.sectKey = r.sectKey, e.thikKey = r.thikKey, e.beta = r.beta, e.storyKey = r.storyKey;
  }
  m.nodes.swap(nodes);
  // The run before's nodes go as the old analysis model's do.
  nodes = {};
  benchmark::DoNotOptimize(m.elems.data());
  return bench::ThreadCpuNs() - t0;
}

void BM_PostModelBuild(benchmark::State& state) {
  double bare[2] = {0, 0};
  const bench::SizeRatio r = bench::ReportLargeOverSmall(
      state,
      [&bare](const Size& sz) {
        Model& m = GetModel(sz);
        double& b = bare[sz.members == bench::kSmall.members ? 0 : 1];
        if (!(b > 0)) {
          Bare(m);
          b = bench::Median([&] { return Bare(m); }, sz.members == bench::kSmall.members ? 5 : 3) /
              (double)m.members.size();
        }
        return std::make_pair(Build(m), (double)m.members.size());
      },
      "ns_per_member");
  if (!r.ok) return;
  state.counters["vs_bare_small"] = r.small / bare[0];
  state.counters["vs_bare_large"] = r.large / bare[1];
}
BENCHMARK(BM_PostModelBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
