// The paths a user takes on a building of many stories (bench::AddBuilding), at two sizes:
// 10^2 stories of 10^4 members and 10^3 stories of 10^6 members.
//
// The state each case measures: the building as made (built once and kept for the
// process, its undo list cleared; only the story edits below write to it, each undone),
// or a document of its own: the building's model file freshly opened (the cases of a large
// edit, which would otherwise leave the kept building reworked for the cases after them),
// or built afresh. Such documents are dropped after each run.
//
// On the building as made, each case is timed on the small building (warm: once first,
// then the median of five runs) and on the large one (warm, median of three), and reports
// ratio = the large building's cost per unit of work / the small one's (target: within 2;
// 1 is linear):
// - BM_SnapInPlanView: a snapped pointer move (point and member snapping on) in the plan
//   view of a story near the middle; the unit is one move.
// - BM_EditStoryBeams: editing the beams of that story (up to 90, one transaction) with
//   its plan view open, a snapped move, the undo and a snapped move again; the unit is
//   one beam.
// - BM_PostModelBuild: building the analysis model; the unit is one member.
// - BM_NamedPlaneQuery: the named-plane query of a plane through the first row of points
//   of every story; the unit is one point of the model.
// - BM_MembersOnTwoPoints: adding, then deleting, members that all join the same two
//   points (10^4 and 10^5 members, a document of its own); the unit is one member.
// - BM_InnerSlabRemoval: removing the regions inside others from 10^4 and 10^5 regions (a
//   grid of bays, every third holding a smaller one); the unit is one region.
// - BM_ClosedRegions: finding the closed regions of 10^4 and 10^5 beams, half of them a
//   square grid of bays, half a chain of loose beams running off its corner (pruned from
//   its loose end back); the unit is one beam.
// BM_DeleteAll: deleting every member in one step (the building freshly opened), then
// its undo, then one story edit and the undo list cleared; its counters are told at the
// benchmark, among them the resident memory at each stage.
// The first interaction after open, after a large edit and after building: each fresh
// state is prepared untimed, the first interaction timed in it, then the same one again
// warm as its baseline; the medians over every fresh state are reported:
// first_ms_small, first_ms_large (target at 10^6: within 100 ms), warm_ms_large, ratio =
// the first's cost per unit on the large building / on the small one (target: within 2),
// first_vs_warm = first_large / warm_large. Each event is one sub-millisecond interaction,
// so each is repeated on many fresh states (its count told below) and counted in
// instructions too (bench::Counted: scripts/bench-instructions):
// - BM_FirstSnapAfterOpen: the first snapped move onto a beam in the plan view, right
//   after the building's model file was opened, of each of eight stories spread over the
//   building in turn (each story's first move reads that story's members: the state is
//   fresh for each); three opens of the small building, three of the large; the unit is
//   one member of the story.
// - BM_FirstSnapAfterUndoDeleteAll: the same, right after the undo of deleting every
//   member, with the plan view in use before (it had shown each of those stories).
// - BM_FirstEditAfterBuild: editing the beams of the middle story (up to 90, one
//   transaction) right after the building was made and its undo list cleared (as a new
//   model is); the unit is one beam; nine builds of the small building, five of the
//   large. held_mb_large: the heap that edit released, which the model had held without
//   need; journal_given_mb_large: the resident memory given back when the building's undo
//   list was cleared.
// - BM_FirstEditAfterUndoDeleteAll: that edit right after the undo of deleting every
//   member (the edit drops what redo would have brought back), the building freshly
//   opened each time; nine states of the small building, five of the large.
// BM_OpenBuilding: opening the building's model file against reading the same rows into
// plain vectors, at each size (its counters are told at the benchmark).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CPostModel.h"
#include "db/DB_CArena.h"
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
  template <class T> T* Table() const { return doc->GetModelDB()->Table<T>(); }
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

// A plan view of one story made current, point and member snapping on, and the pointer
// positions its moves go round: 64 spread over the story, the even ones 5 cm off a point,
// the odd ones in the middle of a bay's edge (a beam, but for the last column).
class PlanView {
 public:
  PlanView(CDBDoc& doc, const bench::Building& b, UINT story) : m_view(&doc) {
    m_view.SetPlanView(story);
    I_ModelBase::SetCurMySelfST(&m_view);
    m_frame.SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_POINT, TRUE);
    m_frame.SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, TRUE);
    for (int i = 0; i < 64; ++i) {
      const double x = (i * 7 % b.cols) * b.spacing, y = (i * 5 % b.rows) * b.spacing;
      m_at.emplace_back(x + (i & 1 ? b.spacing / 2 : 0.05), y + 0.05);
    }
  }
  ~PlanView() { I_ModelBase::SetCurMySelfST(nullptr); }
  PlanView(const PlanView&) = delete;
  PlanView& operator=(const PlanView&) = delete;
  // CPU ns of n moves, from the first-th position on; the moves that snapped are added to
  // snapped.
  double Moves(int first, int n, size_t& snapped) {
    const double t0 = bench::ThreadCpuNs();
    for (int i = first; i < first + n; ++i) {
      const auto& p = m_at[(size_t)i & 63];
      m_ev.MovePointer(p.first, p.second, 0);
      snapped += m_ev.HasSnappedObject() ? 1 : 0;
    }
    return bench::ThreadCpuNs() - t0;
  }
  // CPU ns of one move to the i-th position (odd: the middle of a beam, which the member
  // snapping finds).
  double MoveTo(int i, size_t& snapped) { return Moves(i, 1, snapped); }
  // The same, counted as the region name.
  double CountedMoveTo(const std::string& name, int i, size_t& snapped) {
    return bench::CountedNs(name, [&] { MoveTo(i, snapped); });
  }
  // CPU ns of a warm move to the i-th position: the median of 15 after the first (the
  // first of them counted as the region name, when given).
  double WarmMoveTo(int i, size_t& snapped, const std::string& name = {}) {
    MoveTo(i, snapped);
    if (!name.empty()) return bench::Median([&] { return CountedMoveTo(name, i, snapped); }, 15);
    return bench::Median([&] { return MoveTo(i, snapped); }, 15);
  }
  // The plan view shows that story now.
  void Show(UINT story) { m_view.SetPlanView(story); }

 private:
  I_ModelBase m_view;
  I_MainFrameBase m_frame;
  CViewEventController m_ev;
  std::vector<std::pair<double, double>> m_at;
};

void BM_SnapInPlanView(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    PlanView view(*m.doc, m.b, m.b.MidStory());
    size_t snapped = 0;
    view.Moves(0, 64, snapped);  // the plan grids built once
    const int reps = 2000;
    snapped = 0;
    const double ns = view.Moves(0, reps, snapped);
    return std::make_pair(snapped ? ns : 0.0, (double)reps);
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

// ---- Documents of their own ----

// The kept building of a size in a model file, saved once and removed at the end.
struct SavedBuilding {
  std::string path;
  ~SavedBuilding() { ::unlink(path.c_str()); }
};

const std::string& SavedPath(const Size& sz) {
  return bench::Kept<SavedBuilding>(sz, [&sz] {
    auto f = std::make_unique<SavedBuilding>();
    f->path = "/tmp/vur_building_bench_" + std::to_string(::getpid()) + "_" + std::to_string(sz.members) + ".zel";
    CString err;
    if (!GetModel(sz).doc->SaveModel(f->path.c_str(), err)) f->path.clear();
    return f;
  }).path;
}

// The building's model file opened into a new document; null when it could not be.
std::unique_ptr<CDBDoc> OpenBuilding(const Size& sz) {
  const std::string& path = SavedPath(sz);
  auto doc = std::make_unique<CDBDoc>(FALSE);
  CString err;
  if (path.empty() || !doc->OpenModel(path.c_str(), err)) return nullptr;
  return doc;
}

const char* SizeName(const Size& sz) { return sz.members == kSmall.members ? "small" : "large"; }

// The members of a story.
double MembersOf(CDBDoc& doc, UINT story) {
  CUIntArray keys;
  doc.GetModelDB()->Table<CClassMemb>()->GetKeyListOfStory(story, keys);
  return (double)keys.GetSize();
}

// k stories spread over the building, in table order.
std::vector<UINT> SpreadStories(const bench::Building& b, int k) {
  std::vector<UINT> out;
  for (int i = 0; i < k; ++i) out.push_back(b.stories[(size_t)(i + 1) * b.stories.size() / (size_t)(k + 1)]);
  return out;
}

// Every member deleted in one step (as selecting all and deleting does): CPU ns, counted
// as the region name; 0 when the deletion was refused or left a member.
double DeleteAllMembers(CDBDoc& doc, const std::string& name) {
  auto* memb = doc.GetModelDB()->Table<CClassMemb>();
  CUIntArray all;
  memb->GetKeyList(all);
  BOOL ok = FALSE;
  const double ns = bench::CountedNs(name, [&] { ok = memb->TR_Del(all); });
  return ok && memb->GetCount() == 0 ? ns : 0.0;
}

// The beams of one story a user edits at once: up to 90 of them.
class StoryBeams {
 public:
  StoryBeams(CDBDoc& doc, UINT story) : m_memb(doc.GetModelDB()->Table<CClassMemb>()) {
    CUIntArray keys;
    m_memb->GetKeyListOfStory(story, keys);
    for (UINT k : keys) {
      T_MEMB_D r;
      if (m_keys.GetSize() < 90 && m_memb->Get(k, r) && r.type == 201) m_keys.Add(k);
    }
  }
  int Count() const { return (int)m_keys.GetSize(); }
  // CPU ns of reading the beams and turning each by a degree in one transaction, counted
  // as the region name (when given); 0 when the write was refused.
  double Edit(const std::string& name = {}) {
    std::unique_ptr<bench::Counted> counted;
    if (!name.empty()) counted = std::make_unique<bench::Counted>(name);
    const double t0 = bench::ThreadCpuNs();
    CArray<T_MEMB_D> recs;
    for (UINT k : m_keys) {
      T_MEMB_D r;
      m_memb->Get(k, r);
      r.beta += 1.0;
      recs.Add(std::move(r));
    }
    const BOOL ok = m_memb->TR_Modify(m_keys, recs);
    const double ns = bench::ThreadCpuNs() - t0;
    return ok ? ns : 0.0;
  }

 private:
  CClassMemb* m_memb;
  CUIntArray m_keys;
};

double MedianOf(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + (ptrdiff_t)(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Bytes of the heap in use (malloc'd and mapped).
double HeapInUse() {
  const struct mallinfo2 mi = mallinfo2();
  return (double)mi.uordblks + (double)mi.hblkhd;
}
// Bytes in use: the heap's and the large arrays the database maps on its own.
double MemoryInUse() { return HeapInUse() + (double)DB_MappedInUse(); }

// ---- A large edit and its undo ----

// Deleting every member in one step and its undo, each run on the building freshly
// opened (untimed), at both sizes: once to warm, then five runs (small) or three (large),
// the medians reported. After the undo, one story edit and the undo list cleared: the
// state a user is in after a large edit taken back. Counters:
// - delete_ms_small, delete_ms_large, undo_ms_small, undo_ms_large;
// - delete_vs_undo_small, delete_vs_undo_large: the deletion's time over its undo's
//   (target at 10^6: within 2);
// - ratio: the deletion's time per member on the large building over the small one's;
// - the resident memory per member, in bytes: the process's resident memory over what it
//   was before the document was made (what the allocator held free is given back first,
//   untimed, so that the open cannot reuse it unseen), over the members: rss_open_b,
//   rss_deleted_b, rss_undone_b, rss_cleared_b (after the edit and the undo list
//   cleared) on the large building, the same with _small on the small one;
//   cleared_over_open_mb (and _small): what the process keeps resident after the whole
//   cycle beyond what it held after the open (the memory the cycle freed, given back or
//   not); undone_over_open_mb: the same right after the undo (the undo's update records
//   among it, which the windows read until the next change); in_use_cleared_over_open_mb:
//   the memory in use (the heap's and the database's mapped arrays) after the cycle
//   beyond the open's: what the model itself holds more, apart from what the allocator
//   keeps free.
void BM_DeleteAll(benchmark::State& state) {
  struct Cycle {
    double del = 0.0, undo = 0.0, rss[4] = {0, 0, 0, 0}, usedGrowth = 0.0;
  };
  bool ok = true;
  auto once = [&](const Size& sz) {
    Cycle c;
    ::malloc_trim(0);
    const double base = bench::ResidentBytes();
    std::unique_ptr<CDBDoc> doc = OpenBuilding(sz);
    ok = ok && doc;
    if (!doc) return c;
    DB_CDataBase* db = doc->GetModelDB();
    auto* memb = db->Table<CClassMemb>();
    const int n = memb->GetCount();
    const std::string name = std::string("DeleteAll/") + SizeName(sz);
    c.rss[0] = bench::ResidentBytes() - base;
    const double usedOpen = MemoryInUse();
    c.del = DeleteAllMembers(*doc, name + "/delete");
    c.rss[1] = bench::ResidentBytes() - base;
    BOOL undone = FALSE;
    c.undo = bench::CountedNs(name + "/undo", [&] { undone = db->Undo(); });
    c.rss[2] = bench::ResidentBytes() - base;
    StoryBeams beams(*doc, GetModel(sz).b.MidStory());
    ok = ok && c.del > 0 && undone && memb->GetCount() == n && beams.Edit() > 0;
    db->ClearUndo();
    c.rss[3] = bench::ResidentBytes() - base;
    c.usedGrowth = MemoryInUse() - usedOpen;
    for (double& r : c.rss) r /= std::max(1, n);
    return c;
  };
  auto at = [&](const Size& sz, int times) {
    once(sz);
    std::vector<Cycle> runs;
    for (int i = 0; i < times; ++i) runs.push_back(once(sz));
    Cycle m;
    auto median = [&](auto field) {
      std::vector<double> v;
      for (const Cycle& c : runs) v.push_back(field(c));
      return MedianOf(v);
    };
    m.del = median([](const Cycle& c) { return c.del; });
    m.undo = median([](const Cycle& c) { return c.undo; });
    for (int i = 0; i < 4; ++i) m.rss[i] = median([i](const Cycle& c) { return c.rss[i]; });
    m.usedGrowth = median([](const Cycle& c) { return c.usedGrowth; });
    return m;
  };
  Cycle small, large;
  for (auto _ : state) {
    small = at(kSmall, 5);
    large = at(bench::kLarge, 3);
  }
  if (!ok) {
    state.SkipWithError(bench::kWrongResult);
    return;
  }
  const double ns = GetModel(kSmall).b.members, nl = GetModel(bench::kLarge).b.members;
  state.counters["delete_ms_small"] = small.del / 1e6;
  state.counters["delete_ms_large"] = large.del / 1e6;
  state.counters["undo_ms_small"] = small.undo / 1e6;
  state.counters["undo_ms_large"] = large.undo / 1e6;
  state.counters["delete_vs_undo_small"] = small.del / small.undo;
  state.counters["delete_vs_undo_large"] = large.del / large.undo;
  state.counters["ratio"] = (large.del / nl) / (small.del / ns);
  state.counters["rss_open_b"] = large.rss[0];
  state.counters["rss_deleted_b"] = large.rss[1];
  state.counters["rss_undone_b"] = large.rss[2];
  state.counters["rss_cleared_b"] = large.rss[3];
  state.counters["cleared_over_open_mb"] = (large.rss[3] - large.rss[0]) * nl / 1048576.0;
  state.counters["undone_over_open_mb"] = (large.rss[2] - large.rss[0]) * nl / 1048576.0;
  state.counters["in_use_cleared_over_open_mb"] = large.usedGrowth / 1048576.0;
  state.counters["rss_open_b_small"] = small.rss[0];
  state.counters["rss_deleted_b_small"] = small.rss[1];
  state.counters["rss_undone_b_small"] = small.rss[2];
  state.counters["rss_cleared_b_small"] = small.rss[3];
  state.counters["cleared_over_open_mb_small"] = (small.rss[3] - small.rss[0]) * ns / 1048576.0;
}
BENCHMARK(BM_DeleteAll)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The first interaction after open, after a large edit and after building ----

// One first interaction and, as its baseline, a warm one of the same kind right after
// it (CPU ns), each of `units` units of work; held: the heap bytes the first one released
// (what the model held without need before it); given: resident bytes the preparation of
// the state gave back at its end (a case's own measure, reported when it names it).
struct FirstAndWarm {
  double first = 0.0, warm = 0.0, held = 0.0, units = 1.0, given = 0.0;
};


// state (size, samples) prepares one fresh state (untimed) and appends the samples of its
// first interactions (false: something went wrong); each size gets that many states, and
// the medians of all their samples are reported: first_ms_small, first_ms_large (target
// at 10^6: within 100 ms), warm_ms_large, ratio = the first's time per unit on the large
// building / on the small one (target: within 2), first_vs_warm = first_large /
// warm_large, held_mb_large; samples_small, samples_large: how many; and, when given a
// name, the median of given on the large building in MiB under it.
using FirstRun = std::function<bool(const Size&, std::vector<FirstAndWarm>&)>;
void ReportFirst(benchmark::State& state, int smallStates, int largeStates, const FirstRun& run,
                 const char* givenName = nullptr) {
  bool ok = true;
  struct Medians {
    double first = 0.0, warm = 0.0, held = 0.0, perUnit = 0.0, samples = 0.0, given = 0.0;
  };
  auto at = [&](const Size& sz, int states) {
    std::vector<FirstAndWarm> samples;
    for (int i = 0; i < states; ++i) ok = run(sz, samples) && ok;
    std::vector<double> first, warm, held, perUnit, given;
    for (const FirstAndWarm& r : samples) {
      ok = ok && r.first > 0 && r.warm > 0 && r.units > 0;
      first.push_back(r.first), warm.push_back(r.warm), held.push_back(r.held), perUnit.push_back(r.first / r.units);
      given.push_back(r.given);
    }
    ok = ok && !samples.empty();
    return Medians{MedianOf(first),   MedianOf(warm),           MedianOf(held),
                   MedianOf(perUnit), (double)samples.size(), MedianOf(given)};
  };
  Medians small, large;
  for (auto _ : state) {
    small = at(bench::kSmall, smallStates);
    large = at(bench::kLarge, largeStates);
  }
  if (!ok) {
    state.SkipWithError(bench::kWrongResult);
    return;
  }
  state.counters["first_ms_small"] = small.first / 1e6;
  state.counters["first_ms_large"] = large.first / 1e6;
  state.counters["warm_ms_large"] = large.warm / 1e6;
  state.counters["ratio"] = large.perUnit / small.perUnit;
  state.counters["first_vs_warm"] = large.first / large.warm;
  state.counters["held_mb_large"] = large.held / 1048576.0;
  state.counters["samples_small"] = small.samples;
  state.counters["samples_large"] = large.samples;
  if (givenName) state.counters[givenName] = large.given / 1048576.0;
}

// The first snapped move onto a beam in the plan view of each of eight stories in turn,
// its regions named after name; before (when given) runs once the view is made.
bool FirstSnaps(CDBDoc& doc, const bench::Building& b, const std::string& name,
                std::vector<FirstAndWarm>& samples, const std::function<bool(PlanView&)>& before = {}) {
  const std::vector<UINT> stories = SpreadStories(b, 8);
  PlanView view(doc, b, stories.front());
  if (before && !before(view)) return false;
  bool ok = true;
  for (UINT story : stories) {
    view.Show(story);
    FirstAndWarm r;
    size_t snapped = 0;
    r.first = view.CountedMoveTo(name + "/first", 1, snapped);
    r.warm = view.WarmMoveTo(1, snapped, name + "/warm");
    r.units = MembersOf(doc, story);
    ok = ok && snapped == 17;
    samples.push_back(r);
  }
  return ok;
}

// The first snapped move in the plan view of eight stories, right after the building's
// file was opened; the unit is one member of the story.
void BM_FirstSnapAfterOpen(benchmark::State& state) {
  ReportFirst(state, 3, 3, [](const Size& sz, std::vector<FirstAndWarm>& samples) {
    std::unique_ptr<CDBDoc> doc = OpenBuilding(sz);
    return doc && FirstSnaps(*doc, GetModel(sz).b, std::string("FirstSnapAfterOpen/") + SizeName(sz), samples);
  });
}
BENCHMARK(BM_FirstSnapAfterOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the building's model file into a new document against reading the same rows
// into plain vectors (bench::ReadBareRows: their large arrays mapped on their own as a
// table's are, their strings and lists from the heap as a record's are), in the same run;
// both allocate afresh in every run; making the document and dropping what either read
// are left out of both timings. Each side once to warm, then five runs of each, taken in
// turn, and the median of each side; before each run, untimed, twice the memory either
// side holds once read is touched and freed (bench::RefreshFreeMemory), so that neither
// meets memory its host has taken back. Counters: open_ms and bare_ms of each size,
// vs_bare_small and vs_bare_large = open / bare at that size (target: within 1.3), ratio
// = the open's time per member on the large building / on the small one (target: within
// 1.5); kept_free_mb_large: the resident memory an open of the large building leaves
// beyond what it uses, on the heap and in the arrays mapped on their own (its
// temporaries, freed but not given back). Beside them, where the machine's own work
// varies: open_sys_ms_large and bare_sys_ms_large, the median of each side's time in the
// kernel (bench::ThreadSysNs), and vs_bare_large_user, open / bare of the medians of the
// time outside it.
void BM_OpenBuilding(benchmark::State& state) {
  struct Sides {
    double open = 0.0, bare = 0.0, keptFree = 0.0;
    double openSys = 0.0, bareSys = 0.0, openUser = 0.0, bareUser = 0.0;  // medians, apart
  };
  // A run's CPU ns, the kernel's part of them, and the resident memory what it read holds.
  struct Run {
    double ns, sys, held;
  };
  bool ok = true;
  auto at = [&](const Size& sz, int times) {
    const std::string& path = SavedPath(sz);
    ok = ok && !path.empty();
    auto open = [&] {
      auto doc = std::make_unique<CDBDoc>(FALSE);
      CString err;
      BOOL opened = FALSE;
      const double rss0 = bench::ResidentBytes(), sys0 = bench::ThreadSysNs();
      const double ns = bench::CountedNs(std::string("OpenBuilding/") + SizeName(sz) + "/open",
                                         [&] { opened = !path.empty() && doc->OpenModel(path.c_str(), err); });
      const Run run{ns, bench::ThreadSysNs() - sys0, bench::ResidentBytes() - rss0};
      ok = ok && opened && MembersOf(*doc, GetModel(sz).b.MidStory()) > 0;
      return run;
    };
    auto bare = [&] {
      auto rows = std::make_unique<bench::BareRows>();
      bool read = false;
      const double rss0 = bench::ResidentBytes(), sys0 = bench::ThreadSysNs();
      const double ns = bench::CountedNs(std::string("OpenBuilding/") + SizeName(sz) + "/bare",
                                         [&] { read = bench::ReadBareRows(path, *rows); });
      const Run run{ns, bench::ThreadSysNs() - sys0, bench::ResidentBytes() - rss0};
      ok = ok && read;
      return run;
    };
    Sides r;
    const Run openWarm = open(), bareWarm = bare();
    // Before each run, twice what either side holds once read is touched and freed
    // (bench::RefreshFreeMemory), so that both start from memory the machine backs.
    const size_t fresh = (size_t)(2 * std::max({openWarm.held, bareWarm.held, 0.0}));
    // Taken in turn, so that a spell of load on the machine falls on both sides alike.
    std::vector<Run> opens, bares;
    for (int i = 0; i < times; ++i) {
      bench::RefreshFreeMemory(fresh);
      opens.push_back(open());
      bench::RefreshFreeMemory(fresh);
      bares.push_back(bare());
    }
    auto median = [](const std::vector<Run>& runs, auto part) {
      std::vector<double> v;
      for (const Run& run : runs) v.push_back(part(run));
      return bench::MedianOf(v);
    };
    auto all = [](const Run& run) { return run.ns; };
    auto sys = [](const Run& run) { return run.sys; };
    auto user = [](const Run& run) { return run.ns - run.sys; };
    r.open = median(opens, all);
    r.bare = median(bares, all);
    r.openSys = median(opens, sys);
    r.bareSys = median(bares, sys);
    r.openUser = median(opens, user);
    r.bareUser = median(bares, user);
    // Untimed: what one more open leaves resident beyond the memory in use (its
    // temporaries freed but kept), what the allocator held free before given back first.
    ::malloc_trim(0);
    const double rss0 = bench::ResidentBytes(), used0 = MemoryInUse();
    {
      auto doc = std::make_unique<CDBDoc>(FALSE);
      CString err;
      ok = ok && doc->OpenModel(path.c_str(), err);
      r.keptFree = std::max(0.0, (bench::ResidentBytes() - rss0) - (MemoryInUse() - used0));
    }
    return r;
  };
  Sides small, large;
  for (auto _ : state) {
    small = at(kSmall, 5);
    large = at(bench::kLarge, 5);
  }
  if (!ok) {
    state.SkipWithError(bench::kWrongResult);
    return;
  }
  state.counters["open_ms_small"] = small.open / 1e6;
  state.counters["open_ms_large"] = large.open / 1e6;
  state.counters["bare_ms_large"] = large.bare / 1e6;
  state.counters["vs_bare_small"] = small.open / small.bare;
  state.counters["vs_bare_large"] = large.open / large.bare;
  state.counters["open_sys_ms_large"] = large.openSys / 1e6;
  state.counters["bare_sys_ms_large"] = large.bareSys / 1e6;
  state.counters["vs_bare_large_user"] = large.openUser / large.bareUser;
  state.counters["ratio"] = (large.open / GetModel(bench::kLarge).b.members) / (small.open / GetModel(kSmall).b.members);
  state.counters["kept_free_mb_large"] = large.keptFree / 1048576.0;
}
BENCHMARK(BM_OpenBuilding)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first snapped move in the plan view, which had shown each of eight stories, right
// after the undo of deleting every member (the building freshly opened); the unit is one
// member of the story.
void BM_FirstSnapAfterUndoDeleteAll(benchmark::State& state) {
  ReportFirst(state, 3, 3, [](const Size& sz, std::vector<FirstAndWarm>& samples) {
    std::unique_ptr<CDBDoc> doc = OpenBuilding(sz);
    if (!doc) return false;
    const bench::Building& b = GetModel(sz).b;
    const std::string name = std::string("FirstSnapAfterUndoDeleteAll/") + SizeName(sz);
    return FirstSnaps(*doc, b, name, samples, [&](PlanView& view) {
      size_t snapped = 0;
      for (UINT story : SpreadStories(b, 8)) {
        view.Show(story);
        view.Moves(0, 64, snapped);
      }
      return DeleteAllMembers(*doc, name + "/delete") > 0 && doc->GetModelDB()->Undo();
    });
  });
}
BENCHMARK(BM_FirstSnapAfterUndoDeleteAll)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first edit of the beams of the middle story and, as its baseline, the same edit
// warm (each undone), in the state given (given: what its preparation gave back); the
// unit is one beam.
bool FirstEdit(CDBDoc& doc, const bench::Building& b, const std::string& name, std::vector<FirstAndWarm>& samples,
               double given = 0.0) {
  DB_CDataBase* db = doc.GetModelDB();
  StoryBeams beams(doc, b.MidStory());
  FirstAndWarm r;
  r.given = given;
  const double before = HeapInUse();
  r.first = beams.Edit(name + "/first");
  r.held = std::max(0.0, before - HeapInUse());
  bool ok = db->Undo();
  r.warm = bench::Median([&] {
    const double ns = beams.Edit();
    ok = db->Undo() && ok;
    return ns;
  }, 5);
  r.units = beams.Count();
  samples.push_back(r);
  return ok && beams.Count() > 0;
}

// The first edit of the beams of the middle story right after the building was made and
// its undo list cleared (as a new model is); held_mb_large: the heap the model held until
// that first edit; journal_given_mb_large: the resident memory that clearing the undo list
// gave back (the journal of the building's writes).
void BM_FirstEditAfterBuild(benchmark::State& state) {
  ReportFirst(state, 9, 5, [](const Size& sz, std::vector<FirstAndWarm>& samples) {
    auto doc = std::make_unique<CDBDoc>(FALSE);
    const bench::Building b = bench::AddBuilding(*doc, sz);
    const double before = bench::ResidentBytes();
    doc->GetModelDB()->ClearUndo();
    const double given = before - bench::ResidentBytes();
    return FirstEdit(*doc, b, std::string("FirstEditAfterBuild/") + SizeName(sz), samples, given);
  }, "journal_given_mb_large");
}
BENCHMARK(BM_FirstEditAfterBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first edit of the beams of the middle story right after the undo of deleting every
// member (the edit drops what redo would have brought back), the building freshly opened.
void BM_FirstEditAfterUndoDeleteAll(benchmark::State& state) {
  ReportFirst(state, 9, 5, [](const Size& sz, std::vector<FirstAndWarm>& samples) {
    std::unique_ptr<CDBDoc> doc = OpenBuilding(sz);
    const std::string name = std::string("FirstEditAfterUndoDeleteAll/") + SizeName(sz);
    return doc && DeleteAllMembers(*doc, name + "/delete") > 0 && doc->GetModelDB()->Undo() &&
           FirstEdit(*doc, GetModel(sz).b, name, samples);
  });
}
BENCHMARK(BM_FirstEditAfterUndoDeleteAll)->Iterations(1)->Unit(benchmark::kMillisecond);

// Editing the beams of the middle story, the plan view of that story open: the edit in
// one transaction, a snapped move, its undo and a snapped move again, 20 times; the unit
// is one beam edited.
void BM_EditStoryBeams(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    Model& m = GetModel(sz);
    PlanView view(*m.doc, m.b, m.b.MidStory());
    size_t snapped = 0;
    view.Moves(0, 64, snapped);
    StoryBeams beams(*m.doc, m.b.MidStory());
    DB_CDataBase* db = m.doc->GetModelDB();
    const int reps = 20;
    double ns = 0.0;
    bool ok = beams.Count() > 0;
    snapped = 0;
    for (int i = 0; i < reps; ++i) {
      const double edit = beams.Edit();
      ok = ok && edit > 0;
      ns += edit + view.MoveTo(1, snapped);
      const double t0 = bench::ThreadCpuNs();
      ok = ok && db->Undo();
      ns += bench::ThreadCpuNs() - t0 + view.MoveTo(1, snapped);
    }
    db->ClearUndo();
    ok = ok && snapped == (size_t)(2 * reps);
    return std::make_pair(ok ? ns : 0.0, (double)reps * beams.Count());
  });
}
BENCHMARK(BM_EditStoryBeams)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MembersOnTwoPoints(benchmark::State& state) {
  Judge(state, [](const Size& sz) {
    const int n = sz.members == kSmall.members ? 10000 : 100000;
    CDBDoc doc(FALSE);
    CArray<T_MEMB_D> beams;
    bench::AddFramePoints(doc, 1, beams);
    auto* memb = doc.GetModelDB()->Table<CClassMemb>();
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
      auto* pont = doc->GetModelDB()->Table<CClassPont>();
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
      auto* pont = db->Table<CClassPont>();
      auto* memb = db->Table<CClassMemb>();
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
