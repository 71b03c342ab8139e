// The story table of the plan and story dialog's story page (CCmdPlanStoryGrid) and its
// story material table (CCmdPlanStoryGridMatl), connected as the open page and dialog are,
// showing the main tower of the building (bench::AddBuilding) at both sizes: 10^2 stories
// of 10^4 members and 10^3 stories of 10^6 members (the main tower: 80 and 800 stories).
//
// Every case is run once on each building to warm, then timed (thread CPU) as the median
// of five runs on the small building and three on the large one; it reports the cost per
// unit on each and ratio = large / small (1: the unit's cost does not grow with the
// building; target within 3). The changes a run makes are undone after it, untimed.
// - BM_ShowTower: the tower shown (its rows, levels and floor choices); the unit is a row.
// - BM_Rename: one story renamed by a transaction and replayed into the table (its own
//   row rewritten, no level read); the unit is a transaction (100 spread over the tower).
// - BM_AddStories: one transaction adding a tenth as many stories as the tower has on its
//   top (the page's Add or a paste); the unit is a story added.
// - BM_EditHeight: one height typed into a cell and committed (the check, the write, the
//   replay and the levels of every row above, which move); the unit is one edit
//   (ns_per_edit; the levels that move grow with the tower). Every height typed must be
//   stored: a row its checks refuse costs far less and would be timed in place of an edit.
// - BM_MatlRename: the story material table: one story renamed by a transaction and
//   replayed (its row rewritten and its cells kept in step); the unit is a transaction.
// - BM_MatlAdded: the story material table: one material added elsewhere (the choice lists
//   rebuilt, no row filled again); the unit is a transaction.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include "BenchModel.h"
#include "db/CClassMatl.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateListener.h"
#include "levels/CCmdPlanStoryGrid.h"
#include "levels/CCmdPlanStoryGridMatl.h"

namespace {

using bench::Size;

// The building with three concrete materials, its undo list empty.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  bench::Building b;
  DB_CDataBase* db = nullptr;
  CClassStor* stor = nullptr;
  CClassMatl* matl = nullptr;
  CUIntArray tower;  // the main tower's stories, bottom up, the base story first
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    m->db = m->doc->GetModelDB();
    m->stor = m->db->Table<CClassStor>();
    m->matl = m->db->Table<CClassMatl>();
    m->b = bench::AddBuilding(*m->doc, sz);
    for (const char* grade : {"C30", "C35", "C40"}) {
      T_MATL_D mt;
      mt.name = grade;
      mt.type = "C";
      mt.matl1.anal.elastic = 3e7;
      m->matl->TR_Add(mt);
    }
    m->stor->GetKeyList(m->tower, 1);
    m->db->ClearUndo();
    return m;
  });
}

// The table of a grid type showing the main tower of a building, following its changes;
// the changes made meanwhile are undone when it goes.
template <class Grid>
struct Table {
  explicit Table(Model& model) : m(model), undo(model.db->GetUndoCount()) {
    CDBDoc::m_pDBDoc = m.doc.get();
    grid = std::make_unique<Grid>(nullptr);
    grid->Initialize();
    grid->ShowTower(1);
    replay.grid = grid.get();
    replay.ConnectDB(m.db);
  }
  ~Table() {
    replay.DisconnectDB();
    grid.reset();
    while (m.db->GetUndoCount() > undo) m.db->Undo();
    m.db->ClearUndo();
    CDBDoc::m_pDBDoc = nullptr;
  }
  // The i-th of 64 stories spread over the tower above the base story.
  UINT Spread(int i) const {
    const INT_PTR n = m.tower.GetSize() - 1;
    return m.tower[1 + (INT_PTR)((long long)(i % 64) * (n - 1) / 63)];
  }
  Model& m;
  const int undo;
  std::unique_ptr<Grid> grid;
  bench::GridReplay replay;
};

// A case's CPU ns and its units on a building.
using Run = std::function<std::pair<double, double>(Model&)>;

void Judge(benchmark::State& state, const Run& run, const char* unit = bench::kPerUnit) {
  bench::ReportLargeOverSmall(state, [&run](const Size& sz) { return run(GetModel(sz)); }, unit);
}

// Renames of 100 stories spread over the tower, one transaction each, in a table of that
// grid type; -1 when a row does not show its new name.
template <class Grid>
std::pair<double, double> Renames(Model& m) {
  Table<Grid> t(m);
  const int reps = 100;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    T_STOR_D rec;
    m.stor->Get(t.Spread(i), rec);
    rec.name.Format("M%07u_%d", rec.key, i);
    m.stor->TR_Modify(rec.key, rec);
  }
  const double ns = bench::ThreadCpuNs() - t0;
  T_STOR_D last;
  m.stor->Get(t.Spread(reps - 1), last);
  const int row = t.grid->FindRowByKey(last.key);
  if (row <= 0 || t.grid->GetValueRowCol((ROWCOL)row, t.grid->GetColumnNoFor(1)) != last.name) return {-1.0, 1.0};
  return {ns, (double)reps};
}

void BM_ShowTower(benchmark::State& state) {
  Judge(state, [](Model& m) {
    Table<CCmdPlanStoryGrid> t(m);
    const double t0 = bench::ThreadCpuNs();
    t.grid->ShowTower(1);
    const double ns = bench::ThreadCpuNs() - t0;
    const double rows = (double)t.grid->GetRecordCount();
    return std::make_pair(rows == (double)m.tower.GetSize() ? ns : -1.0, rows);
  });
}
BENCHMARK(BM_ShowTower)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Rename(benchmark::State& state) { Judge(state, Renames<CCmdPlanStoryGrid>); }
BENCHMARK(BM_Rename)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AddStories(benchmark::State& state) {
  Judge(state, [](Model& m) {
    Table<CCmdPlanStoryGrid> t(m);
    const int k = (int)m.tower.GetSize() / 10;
    CArray<T_STOR_D> stories;
    for (int i = 0; i < k; ++i) stories.Add(bench::NumberedStory("A", i));
    const double t0 = bench::ThreadCpuNs();
    m.stor->TR_Add(stories, 0, 1);
    const double ns = bench::ThreadCpuNs() - t0;
    const bool shown = t.grid->GetRecordCount() == (int)m.tower.GetSize() + k;
    return std::make_pair(shown ? ns : -1.0, (double)k);
  });
}
BENCHMARK(BM_AddStories)->Iterations(1)->Unit(benchmark::kMillisecond);

// The height typed in the i-th edit, in m (the building's unit).
double Typed(int i) { return 2.5 + (i % 5) * 0.1; }

void BM_EditHeight(benchmark::State& state) {
  Judge(state, [](Model& m) {
    Table<CCmdPlanStoryGrid> t(m);
    CCmdPlanStoryGrid& g = *t.grid;
    const ROWCOL heightCol = g.GetColumnNoFor(CCmdPlanStoryGrid::COL_HEIGHT);
    const int reps = 20;
    int edited = 0;
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      CString text;
      text.Format("%.1f", Typed(i));
      edited += g.UserEditCell(g.FindRowByKey(t.Spread(i)), (int)heightCol, text.c_str());
    }
    const double ns = bench::ThreadCpuNs() - t0;
    // Each edit was stored (an edit the grid took may still be refused by its row's checks).
    int stored = 0;
    for (int i = 0; i < reps; ++i) {
      T_STOR_D s;
      stored += m.stor->Get(t.Spread(i), s) && std::fabs(s.height - Typed(i)) < 1e-9 ? 1 : 0;
    }
    return std::make_pair(edited == reps && stored == reps ? ns : -1.0, (double)reps);
  }, "ns_per_edit");
}
BENCHMARK(BM_EditHeight)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MatlRename(benchmark::State& state) { Judge(state, Renames<CCmdPlanStoryGridMatl>); }
BENCHMARK(BM_MatlRename)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MatlAdded(benchmark::State& state) {
  Judge(state, [](Model& m) {
    Table<CCmdPlanStoryGridMatl> t(m);
    const int reps = 100, before = m.matl->GetCount();
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      T_MATL_D mt;
      mt.name.Format("C%d", 100 + i);
      mt.type = "C";
      mt.matl1.anal.elastic = 3e7;
      m.matl->TR_Add(mt);
    }
    const double ns = bench::ThreadCpuNs() - t0;
    return std::make_pair(m.matl->GetCount() == before + reps ? ns : -1.0, (double)reps);
  });
}
BENCHMARK(BM_MatlAdded)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
