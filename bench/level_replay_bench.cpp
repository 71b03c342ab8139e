// Replay of update records into the module's own grids, connected as an open window is:
// the tower grid (CCmdMdulGrid2) and the story grid (CCmdStorGrid, the main tower), in the
// building (bench::AddBuilding) at both sizes, 10^2 stories x 10^4 members and 10^3 x
// 10^6. For the tower cases the building also holds as many empty towers as it has
// stories (the tower grid's rows), and a transaction adds or deletes as many again.
//
// Every case times whole transactions (thread CPU time: the table's write and the grid's
// replay); each size is run once to warm, then taken as the median of several runs, the
// model put back unseen after each. Reported ratio (counter): cost per unit on the large
// building / on the small one (1: linear; target: within 3):
// - BM_TowerAddEnd, BM_TowerAddTop: one transaction adding towers after the last row /
//   before the first tower row (TR_Insert at 2); the unit is one tower added;
// - BM_TowerDeleteAll/ORDER: one transaction deleting every empty tower (ORDER 0
//   ascending, 1 descending, 2 random); the unit is one tower;
// - BM_TowerUndoAdds: the undo of one transaction of adds, the grid connected; the unit
//   is one tower;
// - BM_StoryDeleteEmpty: one transaction deleting as many empty stories as the main
//   tower shows, added on top of it beforehand (unseen), through the story grid (top
//   first); the unit is one story deleted;
// - BM_StoryAdd200: one transaction adding 200 stories (the levels page's Add with a count
//   of 200) to the main tower; the unit is the transaction (ns_per_add), whatever the
//   rows the grid shows;
// - BM_StoryEdit: one committed height edit in the story grid (the cell validated, the
//   row written by TR_Modify, the replay and the levels); the unit is one edit
//   (ns_per_edit: the levels above the edit move, so it grows with the rows above);
// - BM_ReplayModify: one renaming transaction replayed into the tower grid; the unit is
//   one rename.
// A transaction that leaves the table or the grid with another row count than it should
// is an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include "BenchModel.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "levels/CCmdMdulGrid2.h"
#include "levels/CCmdStorGrid.h"

namespace {

using bench::Size;

enum Kind { TOWERS, STORIES };

// The building and one grid connected to it, kept for the whole run.
struct Setup {
  Setup(const Size& sz, Kind kind) {
    bench::App();
    doc = std::make_unique<CDBDoc>(FALSE);
    b = bench::AddBuilding(*doc, sz);
    db = doc->GetModelDB();
    mdul = db->Table<CClassMdul>();
    stor = db->Table<CClassStor>();
    if (kind == TOWERS) {
      CArray<T_MDUL_D> t;
      for (int i = 0; i < sz.stories; ++i) t.Add(Tower("T", i));
      mdul->TR_Add(t);
    }
    db->ClearUndo();
    Current();
    if (kind == STORIES) {
      storGrid = std::make_unique<CCmdStorGrid>(nullptr);
      storGrid->Initialize();
      storGrid->ShowTower(CClassMdul::MAIN_TOWER);
      replay.grid = storGrid.get();
    } else {
      mdulGrid = std::make_unique<CCmdMdulGrid2>(nullptr);
      mdulGrid->Initialize();
      replay.grid = mdulGrid.get();
    }
    Connect();
    CDBDoc::m_pDBDoc = nullptr;
  }
  ~Setup() { replay.DisconnectDB(); }
  void Current() { CDBDoc::m_pDBDoc = doc.get(); }
  static T_MDUL_D Tower(const char* prefix, int i) {
    T_MDUL_D t;
    t.name.Format("%s%07d", prefix, i);
    return t;
  }
  void Connect() { replay.ConnectDB(db); }
  // Undoes the last `steps` transactions without the grid, then fills it again (not timed).
  void UndoUnseen(int steps = 1) {
    replay.DisconnectDB();
    for (int i = 0; i < steps; ++i) db->Undo();
    db->ClearUndo();
    Refill();
    Connect();
  }
  void Refill() {
    if (storGrid) storGrid->ShowTower(CClassMdul::MAIN_TOWER);
    else mdulGrid->MakeItemEx(nullptr, -2, 0);
  }
  int GridRows() const { return (int)(storGrid ? storGrid->GetRowCount() : mdulGrid->GetRowCount()); }
  // The empty towers (every tower after the building's).
  CUIntArray EmptyTowers() const {
    CUIntArray keys, out;
    mdul->GetKeyList(keys);
    for (UINT k : keys)
      if (std::find(b.towers.begin(), b.towers.end(), k) == b.towers.end()) out.Add(k);
    return out;
  }
  std::unique_ptr<CDBDoc> doc;
  bench::Building b;
  DB_CDataBase* db = nullptr;
  CClassMdul* mdul = nullptr;
  CClassStor* stor = nullptr;
  std::unique_ptr<CCmdMdulGrid2> mdulGrid;
  std::unique_ptr<CCmdStorGrid> storGrid;
  bench::GridReplay replay;
  int renames = 0;
};

Setup& Get(const Size& sz, Kind kind) {
  static std::map<std::pair<int, int>, std::unique_ptr<Setup>> cache;
  auto& s = cache[{sz.members, (int)kind}];
  if (!s) s = std::make_unique<Setup>(sz, kind);
  s->Current();
  return *s;
}

using Result = std::pair<double, double>;

// ns, or none when the grid does not show the table's rows.
double Checked(Setup& s, double ns, int wantRows) {
  const bool ok = s.GridRows() == wantRows;
  CDBDoc::m_pDBDoc = nullptr;
  return ok ? ns : 0.0;
}

Result TowerAdd(const Size& sz, bool top) {
  Setup& s = Get(sz, TOWERS);
  const int rows = s.GridRows(), k = sz.stories;
  CArray<T_MDUL_D> towers;
  for (int i = 0; i < k; ++i) towers.Add(Setup::Tower("N", i));
  const double t0 = bench::ThreadCpuNs();
  if (top) s.mdul->TR_Insert(towers, 2);
  else s.mdul->TR_Add(towers);
  const double ns = bench::ThreadCpuNs() - t0;
  const bool ok = s.GridRows() == rows + k;
  s.UndoUnseen();
  return {Checked(s, ok ? ns : 0.0, rows), (double)k};
}

enum Order { kAscending, kDescending, kRandom };

Result TowerDeleteAll(const Size& sz, Order order) {
  Setup& s = Get(sz, TOWERS);
  const int rows = s.GridRows();
  CUIntArray keys = s.EmptyTowers();
  if (order == kDescending) std::reverse(keys.begin(), keys.end());
  if (order == kRandom) std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  const double t0 = bench::ThreadCpuNs();
  s.mdul->TR_Del(keys);
  const double ns = bench::ThreadCpuNs() - t0;
  const bool ok = s.GridRows() == rows - (int)keys.GetSize();
  s.UndoUnseen();
  return {Checked(s, ok ? ns : 0.0, rows), (double)keys.GetSize()};
}

Result TowerUndoAdds(const Size& sz) {
  Setup& s = Get(sz, TOWERS);
  const int rows = s.GridRows(), k = sz.stories;
  CArray<T_MDUL_D> towers;
  for (int i = 0; i < k; ++i) towers.Add(Setup::Tower("N", i));
  s.replay.DisconnectDB();
  s.mdul->TR_Add(towers);
  s.Refill();
  s.Connect();
  const double t0 = bench::ThreadCpuNs();
  s.db->Undo();
  const double ns = bench::ThreadCpuNs() - t0;
  s.db->ClearUndo();
  return {Checked(s, ns, rows), (double)k};
}

Result StoryDeleteEmpty(const Size& sz) {
  Setup& s = Get(sz, STORIES);
  const int rows = s.GridRows();
  // As many empty stories as the tower shows, added on top of it unseen.
  CArray<T_STOR_D> stories;
  for (int i = 0; i < rows; ++i) stories.Add(bench::NumberedStory("E", i));
  s.replay.DisconnectDB();
  s.stor->TR_Add(stories, 0, CClassMdul::MAIN_TOWER);
  s.Refill();
  s.Connect();
  CUIntArray all, keys;
  s.stor->GetKeyListReverse(all, CClassMdul::MAIN_TOWER);  // top first
  for (INT_PTR i = 0; i < rows; ++i) keys.Add(all[i]);
  const double t0 = bench::ThreadCpuNs();
  s.stor->TR_Del(keys);
  const double ns = bench::ThreadCpuNs() - t0;
  const bool ok = s.GridRows() == rows;
  s.UndoUnseen(2);
  return {Checked(s, ok ? ns : 0.0, rows), (double)rows};
}

Result StoryAdd200(const Size& sz) {
  Setup& s = Get(sz, STORIES);
  const int rows = s.GridRows();
  CArray<T_STOR_D> stories;
  for (int i = 0; i < 200; ++i) stories.Add(bench::NumberedStory("A", i));
  const double t0 = bench::ThreadCpuNs();
  s.stor->TR_Add(stories, 0, CClassMdul::MAIN_TOWER);
  const double ns = bench::ThreadCpuNs() - t0;
  const bool ok = s.GridRows() == rows + 200;
  s.UndoUnseen();
  return {Checked(s, ok ? ns : 0.0, rows), 1.0};
}

Result StoryEdit(const Size& sz) {
  Setup& s = Get(sz, STORIES);
  CCmdStorGrid& g = *s.storGrid;
  const int rows = s.GridRows();
  const ROWCOL heightCol = g.GetColumnNoFor(CCmdStorGrid::COL_HEIGHT);
  const int reps = 64;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    const ROWCOL row = 1 + (ROWCOL)((long long)(i % 64) * (rows - 2) / 63);
    CString text;
    text.Format("%.1f", 2.5 + (i % 5) * 0.1);
    g.UserEditCell((int)row, (int)heightCol, text.c_str());
  }
  const double ns = bench::ThreadCpuNs() - t0;
  // Each edit is its own transaction: the model put back in one go, unseen.
  s.UndoUnseen(reps);
  return {Checked(s, ns, rows), (double)reps};
}

Result ReplayModify(const Size& sz) {
  Setup& s = Get(sz, TOWERS);
  const CUIntArray keys = s.EmptyTowers();
  const int n = (int)keys.GetSize(), reps = 500;
  int written = 0;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    const UINT key = keys[(INT_PTR)((long long)(i % 64) * (n - 1) / 63)];
    T_MDUL_D t;
    s.mdul->Get(key, t);
    t.name.Format("M%07d", s.renames++);
    written += s.mdul->TR_Modify(key, t) ? 1 : 0;
  }
  const double ns = bench::ThreadCpuNs() - t0;
  s.db->ClearUndo();
  CDBDoc::m_pDBDoc = nullptr;
  return {written == reps ? ns : 0.0, (double)reps};
}

void Report(benchmark::State& state, const bench::SizeRun& run, const char* unit = bench::kPerUnit) {
  bench::ReportLargeOverSmall(state, run, unit, "a case measured nothing or left other rows");
}

void BM_TowerAddEnd(benchmark::State& st) { Report(st, [](const Size& sz) { return TowerAdd(sz, false); }); }
void BM_TowerAddTop(benchmark::State& st) { Report(st, [](const Size& sz) { return TowerAdd(sz, true); }); }
void BM_TowerDeleteAll(benchmark::State& st) {
  const Order order = (Order)st.range(0);
  Report(st, [order](const Size& sz) { return TowerDeleteAll(sz, order); });
}
void BM_TowerUndoAdds(benchmark::State& st) { Report(st, TowerUndoAdds); }
void BM_StoryDeleteEmpty(benchmark::State& st) { Report(st, StoryDeleteEmpty); }
void BM_StoryAdd200(benchmark::State& st) { Report(st, StoryAdd200, "ns_per_add"); }
void BM_StoryEdit(benchmark::State& st) { Report(st, StoryEdit, "ns_per_edit"); }
void BM_ReplayModify(benchmark::State& st) { Report(st, ReplayModify); }

BENCHMARK(BM_TowerAddEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TowerAddTop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TowerDeleteAll)->Arg(kAscending)->Arg(kDescending)->Arg(kRandom)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TowerUndoAdds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StoryDeleteEmpty)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StoryAdd200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StoryEdit)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReplayModify)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
