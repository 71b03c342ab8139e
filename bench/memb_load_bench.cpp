// Member load benchmarks, on the member load dialog and the multiple assignment, in the
// building (bench::AddBuilding) at both sizes, 10^2 stories x 10^4 members and 10^3 x
// 10^6, its assignments growing with it. Times are the thread's CPU time; each size is
// run once to warm, then taken as the median of several runs.
//
// Reported ratios (counters): ratio = cost per unit on the large building / on the small
// one (target: within 3):
// - BM_Choice: one Load Type choice in the dialog's grid, per choice (ns_per_choice_small,
//   _large: a choice's cost, whatever the rows; a cost per row would shrink as the grid
//   grows while the choice costs the same); the small building
//   has 100 slab names x 10 standard floors, the large 2,000 x 50. Every pair holds an
//   assignment, filter 1 and "with load" are ticked; a choice rewrites one assignment
//   (TR_Modify), and the dialog rewrites the row of that pair and shows or hides it by the
//   filters (a transaction of assignments alone touches only their rows). The choices go
//   round 16 rows spread over the grid; each run starts from every pair assigned A1.
// - BM_Follow: a standard floor added to the model while the dialog is open, then deleted,
//   per grid row; each change rebuilds every row (floors, names and assignments read
//   again) and applies the filters. The same buildings and grids as BM_Choice.
// - BM_Apply: applying 100 names x 50 floors, per record written, into a table that
//   holds 10^3 other assignments (small) or 10^5 (large). Each apply is undone outside
//   the timing.
// A run whose choices or applies leave other assignments than they should, or whose grid
// does not show the floor added, is an error.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include "BenchModel.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "db/CClassLdtp.h"
#include "db/CClassMbld.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "loads/CMembLoadAssignDlg.h"
#include "loads/CMembLoadSelectDlg.h"
#include "res/resource.h"

namespace {

// The building with names slab names, floors standard floors (Plan1 and more), the area
// load types A1 and A2, and every pair of the first assigned names assigned A1.
struct Model {
  Model(const bench::Size& sz, int names, int floors, int assigned) {
    bench::App();
    doc = std::make_unique<CDBDoc>(FALSE);
    bench::AddBuilding(*doc, sz);
    DB_CDataBase* db = doc->GetModelDB();
    auto* name = db->Table<CClassName>();
    auto* plan = db->Table<CClassPlan>();
    auto* ldtp = db->Table<CClassLdtp>();
    mbld = db->Table<CClassMbld>();
    CArray<T_NAME_D> ns;
    for (int i = 0; i < names; ++i) {
      T_NAME_D n;
      n.name.Format("S%05d", i);
      n.type = 301;
      ns.Add(n);
    }
    name->TR_Add(ns);
    CArray<T_PLAN_D> ps;
    for (int i = 1; i < floors; ++i) {
      T_PLAN_D p;
      p.name.Format("P%03d", i);
      ps.Add(p);
    }
    plan->TR_Add(ps);
    for (const char* t : {"A1", "A2"}) {
      T_LDTP_D r;
      r.name = t;
      r.kind = 2;
      ldtp->TR_Add(r);
    }
    a1 = ldtp->GetKey("A1");
    a2 = ldtp->GetKey("A2");
    name->GetKeyList(nameKeys);
    plan->GetKeyList(planKeys);
    CArray<T_MBLD_D> recs;
    for (int i = 0; i < assigned; ++i)
      for (UINT p : planKeys) {
        T_MBLD_D r;
        r.nameKey = nameKeys[i];
        r.plan = p;
        r.loadType = a1;
        recs.Add(r);
      }
    mbld->TR_Add(recs);
    db->ClearUndo();
  }
  // Every assignment back to A1 (not timed); the number that were not.
  int ResetToA1() {
    CUIntArray keys;
    mbld->GetKeyList(keys);
    CUIntArray changed;
    CArray<T_MBLD_D> recs;
    for (UINT k : keys) {
      T_MBLD_D r;
      mbld->Get(k, r);
      if (r.loadType == a1) continue;
      r.loadType = a1;
      changed.Add(k);
      recs.Add(r);
    }
    if (!changed.IsEmpty()) mbld->TR_Modify(changed, recs);
    doc->GetModelDB()->ClearUndo();
    return (int)changed.GetSize();
  }
  std::unique_ptr<CDBDoc> doc;
  CClassMbld* mbld = nullptr;
  UINT a1 = 0, a2 = 0;
  CUIntArray nameKeys, planKeys;
};

// The names and floors of BM_Choice and BM_Follow at a size, and its model (made once).
struct GridSize {
  int names, floors, reps;
};
GridSize GridSizeOf(const bench::Size& sz) {
  const bool large = sz.members == bench::kLarge.members;
  return large ? GridSize{2000, 50, 4} : GridSize{100, 10, 40};
}
Model& GridModel(const bench::Size& sz) {
  static std::map<int, std::unique_ptr<Model>> cache;
  auto& m = cache[sz.members];
  const GridSize g = GridSizeOf(sz);
  if (!m) m = std::make_unique<Model>(sz, g.names, g.floors, g.names);
  return *m;
}

std::pair<double, double> Choice(const bench::Size& sz) {
  const GridSize g = GridSizeOf(sz);
  const int names = g.names, floors = g.floors, reps = g.reps;
  Model* m = &GridModel(sz);
  m->ResetToA1();
  CDBDoc::m_pDBDoc = m->doc.get();
  const int rows = names * floors;
  double ns = 0;
  std::map<int, bool> lastIsA2;  // row: its last choice
  AfxQueueDialogScript([&](CDialog& d) {
    CUserDriver u(&d);
    u.Click(IDC_MBLD_FILTER_LOADED);
    CWnd* grid = u.FindControl(IDC_MBLD_GRID);
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      const int row = 1 + (int)((long long)(i % 16) * (rows - 1) / 15);
      u.EditCell(grid, row, 7, i % 2 ? "A1" : "A2");
      lastIsA2[row] = i % 2 == 0;
    }
    ns = bench::ThreadCpuNs() - t0;
    u.Click(IDC_MBLD_CLOSE);
  });
  CMembLoadAssignDlg dlg(nullptr);
  dlg.DoModal();
  AfxClearScriptQueue();
  CDBDoc::m_pDBDoc = nullptr;
  int a2 = 0;
  for (const auto& [row, isA2] : lastIsA2) a2 += isA2 ? 1 : 0;
  const int changed = m->ResetToA1();
  return {changed == a2 && a2 > 0 ? ns : 0.0, (double)reps};
}

std::pair<double, double> Follow(const bench::Size& sz) {
  const GridSize g = GridSizeOf(sz);
  const int names = g.names, floors = g.floors, reps = g.reps;
  Model& m = GridModel(sz);
  CDBDoc::m_pDBDoc = m.doc.get();
  auto* plan = m.doc->GetModelDB()->Table<CClassPlan>();
  const ROWCOL rowsWithFloor = (ROWCOL)names * (ROWCOL)(floors + 1) + 1;  // and the append row
  double ns = 0;
  bool shown = true;
  AfxQueueDialogScript([&](CDialog& d) {
    CUserDriver u(&d);
    u.Click(IDC_MBLD_FILTER_LOADED);
    auto& grid = static_cast<CMembLoadAssignDlg&>(d).GetGrid();
    const double t0 = bench::ThreadCpuNs();
    for (int i = 0; i < reps; ++i) {
      T_PLAN_D p;
      p.name = "Added";
      plan->TR_Add(p);
      shown = shown && grid.GetRowCount() == rowsWithFloor;
      plan->TR_Del(plan->GetKey(p.name));
    }
    ns = bench::ThreadCpuNs() - t0;
    u.Click(IDC_MBLD_CLOSE);
  });
  CMembLoadAssignDlg dlg(nullptr);
  dlg.DoModal();
  AfxClearScriptQueue();
  m.doc->GetModelDB()->ClearUndo();
  CDBDoc::m_pDBDoc = nullptr;
  const bool same = plan->GetCount() == floors && m.ResetToA1() == 0;
  return {shown && same ? ns : 0.0, 2.0 * reps * names * floors};
}

std::pair<double, double> Apply(const bench::Size& sz) {
  const int names = 100, floors = 50, reps = 5;
  const int others = sz.members == bench::kLarge.members ? 100000 : 1000;
  static std::map<int, std::unique_ptr<Model>> cache;
  auto& m = cache[sz.members];
  if (!m) {
    m = std::make_unique<Model>(sz, names + others / floors, floors, 0);
    // The others: the names after the first 100, on every floor, assigned A2.
    CArray<T_MBLD_D> recs;
    for (INT_PTR i = names; i < m->nameKeys.GetSize(); ++i)
      for (UINT p : m->planKeys) {
        T_MBLD_D r;
        r.nameKey = m->nameKeys[i];
        r.plan = p;
        r.loadType = m->a2;
        recs.Add(r);
      }
    m->mbld->TR_Add(recs);
    m->doc->GetModelDB()->ClearUndo();
  }
  CDBDoc::m_pDBDoc = m->doc.get();
  CUIntArray keys;
  for (int i = 0; i < names; ++i) keys.Add(m->nameKeys[i]);
  double ns = 0;
  bool wrote = true;
  const int before = m->mbld->GetCount();
  AfxQueueDialogScript([&](CDialog& d) {
    CUserDriver u(&d);
    for (int i = 0; i < names; ++i) u.CheckItem(u.FindControl(IDC_MBLS_MEMBERS), i, 1);
    for (int i = 0; i < floors; ++i) u.CheckItem(u.FindControl(IDC_MBLS_PLANS), i, 1);
    u.ChooseIndex(IDC_MBLS_LOAD_TYPE, 1);
    auto* db = m->doc->GetModelDB();
    for (int i = 0; i < reps; ++i) {
      const double t0 = bench::ThreadCpuNs();
      u.Click(IDC_MBLS_APPLY);
      ns += bench::ThreadCpuNs() - t0;
      wrote = wrote && m->mbld->GetCount() == before + names * floors;
      db->Undo();
    }
    u.Click(IDC_MBLS_CANCEL);
  });
  CMembLoadSelectDlg dlg(nullptr);
  dlg.SetMembers(2, keys);
  dlg.DoModal();
  AfxClearScriptQueue();
  m->doc->GetModelDB()->ClearUndo();
  CDBDoc::m_pDBDoc = nullptr;
  return {wrote ? ns : 0.0, (double)reps * names * floors};
}

void Report(benchmark::State& state, const bench::SizeRun& run, const char* unit = bench::kPerUnit) {
  bench::ReportLargeOverSmall(state, run, unit, "a case measured nothing or left other assignments");
}

void BM_Choice(benchmark::State& state) { Report(state, Choice, "ns_per_choice"); }
void BM_Follow(benchmark::State& state) { Report(state, Follow); }
void BM_Apply(benchmark::State& state) { Report(state, Apply); }
BENCHMARK(BM_Choice)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Follow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apply)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
