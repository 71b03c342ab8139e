// The levels dialog (CCmdPlanStoryDlgMain2, its levels page) open on a model whose main
// tower holds n stories above the base story, every grid of the dialog following the
// model as the user works; the rows are selected as a user selects them (the user driver
// presses the row headers: a press, a Shift press for a range, a Ctrl press for each row
// added), so every selection sends the notices a user's does:
// - BM_DeleteAllStories: every story but the base selected in the story grid (a press on
//   the first row, a Shift press on the last) and deleted (the page's Delete), then the
//   application's undo, which selects them again, each timed (thread CPU); the unit is one
//   story. Run at 10^3 and 10^4 stories; ratio: cost per story at 10^4 / at 10^3 (1:
//   linear; target: within 1.5). Counters delete_ns and undo_ns: the two steps per story at
//   10^4.
// - BM_UndoDeleteStories/<window>: on a tower of 3x10^4 stories, k = 10^3, 3x10^3 and 10^4
//   rows selected as a range and deleted, then undone (the undo selects them again), with
//   no window open (0: the same stories deleted by the table), the levels dialog (1) or the
//   story page (2); undo_ms_<k> and delete_ms_<k>, and ratio_10x = the undo of 10^4 over
//   that of 10^3 (target: within 12, linear in k), counted as undo_<window>_<k>.
// - BM_EditTopHeight: the top story's height typed into the story grid and committed (the
//   check, the write, the replay and its one level, which moves), the median of 21 edits;
//   the unit is one edit. Run at 80 and 800 stories; ratio: the whole edit at 800 / at 80
//   (target: within 2: a level that stands costs nothing). first_ns_80, first_ns_800: the
//   first edit in the dialog, which the median leaves out.
// - BM_EditTopHeightFirst/<n>: the same at 3x10^3 and 3x10^4 stories: first_ns, the first
//   edit, and edit_ns, the median of the 20 after it.
// - BM_EditHeight: heights typed into rows spread over the tower (every level above an edit
//   moves); the unit is one level moved. Run at 80 and 800 stories; ratio at 800 / at 80
//   (1: linear in the levels that move); ns_per_edit: one whole edit at 800.
// - BM_UserSelectStories/<page>: on the levels page (0) or the story page (1), at 3x10^3
//   and 3x10^4 stories in one run, every other story row
//   selected as a user clicks them one by one (a press on the first, a Ctrl press on each
//   after it): click_ns_3000 and click_ns_30000, the cost of a click, and click_ratio, the
//   one over the other (1: each click costs the same, the selection linear in the clicks;
//   counted as clicks_<n>); range_ns_<n>: every row selected as one range (a press and a
//   Shift press). A selection that misses a row fails the case.
// A run that leaves the tower with another story count than it should, or an edit that is
// not stored, fails the case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "afx/AfxScript.h"
#include "afx/CDialog.h"
#include "afx/CUserDriver.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "frame/ICmdDialog.h"
#include "levels/CCmdPlanStoryDlgMain.h"
#include "levels/CCmdPlanStoryDlgStor.h"
#include "levels/CCmdPlanStoryGrid.h"
#include "levels/CCmdStorGrid.h"
#include "res/resource.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  CClassStor* stor = nullptr;
};

// The main tower of n stories above the base story, its undo list empty.
Model& GetModel(int n) {
  bench::App();
  static std::map<int, std::unique_ptr<Model>> kept;
  auto& m = kept[n];
  if (!m) {
    m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    m->stor = m->doc->GetModelDB()->Table<CClassStor>();
    CArray<T_STOR_D> stories;
    for (int i = 0; i < n; ++i) stories.Add(bench::NumberedStory("S", i));
    m->stor->TR_Add(stories, 0, CClassMdul::MAIN_TOWER);
    m->doc->GetModelDB()->ClearUndo();
  }
  return *m;
}

// Runs the levels dialog on m with script acting in its levels page.
void InLevelsDialog(Model& m, const std::function<void(CUserDriver&, CCmdStorGrid&)>& script) {
  CDBDoc::m_pDBDoc = m.doc.get();
  AfxQueueDialogScript([&](CDialog& d) {
    CUserDriver u(&d);
    auto* grid = dynamic_cast<CCmdStorGrid*>(u.FindControl(IDC_CMD_GRID_STOR));
    if (grid) script(u, *grid);
    d.EndDialog(IDCANCEL);
  });
  ICmdDialog::DoModal("CCmdPlanStoryDlgMain2", nullptr);
  AfxClearScriptQueue();
  CDBDoc::m_pDBDoc = nullptr;
}

struct DeleteUndo {
  double deleteNs = 0.0, undoNs = 0.0;
};

// ns per story of deleting every story and undoing it; 0 when the tower was not as it should.
double DeleteAllAndUndo(int n, DeleteUndo* parts = nullptr) {
  Model& m = GetModel(n);
  const int before = m.stor->GetCount();
  bool ok = false;
  DeleteUndo t;
  InLevelsDialog(m, [&](CUserDriver& u, CCmdStorGrid& grid) {
    // Every story row but the base story's (the last), as the user selects them: a press on
    // the first row's header, a Shift press on the last's.
    std::vector<int> rows;
    for (int r = 1; r <= n; ++r) rows.push_back(r);
    if (!u.SelectGridRows(&grid, rows)) return;
    t.deleteNs = bench::CountedNs("delete_" + std::to_string(n), [&] { u.Click(IDC_CMD_BTN_STOR_DELETE); });
    const bool deleted = m.stor->GetCount() == 1;
    t.undoNs = bench::CountedNs("undo_" + std::to_string(n), [&] { m.doc->Undo(); });
    ok = deleted && m.stor->GetCount() == before && (int)grid.GetRowCount() >= n + 1;
  });
  m.doc->GetModelDB()->ClearUndo();
  if (parts) *parts = t;
  return ok ? (t.deleteNs + t.undoNs) / n : 0.0;
}

void BM_DeleteAllStories(benchmark::State& state) {
  for (auto _ : state) {
    const bench::CaseVsBaseline c = bench::MeasureVsBaseline(
        "levels_delete_all", [](int n) { return DeleteAllAndUndo(n); }, 10000, 1000);
    if (c.ns <= 0.0) {
      state.SkipWithError("a run left the tower with another story count");
      return;
    }
    DeleteUndo parts;
    DeleteAllAndUndo(10000, &parts);
    state.counters["ns_per_story"] = c.ns;
    state.counters["ratio"] = c.ratio;
    state.counters["delete_ns"] = parts.deleteNs / 10000;
    state.counters["undo_ns"] = parts.undoNs / 10000;
  }
}
BENCHMARK(BM_DeleteAllStories)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs the levels dialog on its story page (the main tower) with script acting there.
void InStoryPage(Model& m, const std::function<void(CUserDriver&, CCmdPlanStoryGrid&)>& script) {
  CDBDoc::m_pDBDoc = m.doc.get();
  AfxQueueDialogScript([&](CDialog& d) {
    auto* dlg = dynamic_cast<CCmdPlanStoryDlgMain*>(&d);
    CCmdPlanStoryDlgStor* page = dlg ? dlg->GetStoryPage() : nullptr;
    if (page && page->GetGrid()) {
      CUserDriver u(page);
      script(u, *page->GetGrid());
    }
    d.EndDialog(IDCANCEL);
  });
  ICmdDialog::DoModal("CCmdPlanStoryDlgMain_Story", (void*)(UINT_PTR)CClassMdul::MAIN_TOWER);
  AfxClearScriptQueue();
  CDBDoc::m_pDBDoc = nullptr;
}

// k stories from the top of the tower of n selected as a range and deleted, then undone,
// with window (0 none, 1 the levels dialog, 2 the story page) open: the CPU ns of each; 0
// in both when the tower was not as it should be.
DeleteUndo DeleteAndUndo(int n, int k, int window) {
  Model& m = GetModel(n);
  const int before = m.stor->GetCount();
  DeleteUndo t;
  bool ok = false;
  const std::string tag = std::to_string(window) + "_" + std::to_string(k);
  std::vector<int> rows;
  for (int r = 1; r <= k; ++r) rows.push_back(r);
  // The rows' own check: the undo selects them again.
  const auto reselected = [&](CTBBrowserWndEx& grid) {
    CUIntArray keys;
    return grid.GetSelectedKeys(keys) == k;
  };
  if (window == 0) {
    CUIntArray keys;
    m.stor->GetKeyListReverse(keys, CClassMdul::MAIN_TOWER);
    keys.SetSize(k);
    CDBDoc::m_pDBDoc = m.doc.get();
    t.deleteNs = bench::CountedNs("delete_" + tag, [&] { m.stor->TR_Del(keys); });
    const bool deleted = m.stor->GetCount() == before - k;
    t.undoNs = bench::CountedNs("undo_" + tag, [&] { m.doc->Undo(); });
    CDBDoc::m_pDBDoc = nullptr;
    ok = deleted && m.stor->GetCount() == before;
  } else if (window == 1) {
    InLevelsDialog(m, [&](CUserDriver& u, CCmdStorGrid& grid) {
      if (!u.SelectGridRows(&grid, rows)) return;
      t.deleteNs = bench::CountedNs("delete_" + tag, [&] { u.Click(IDC_CMD_BTN_STOR_DELETE); });
      const bool deleted = m.stor->GetCount() == before - k;
      t.undoNs = bench::CountedNs("undo_" + tag, [&] { m.doc->Undo(); });
      ok = deleted && m.stor->GetCount() == before && reselected(grid);
    });
  } else {
    InStoryPage(m, [&](CUserDriver& u, CCmdPlanStoryGrid& grid) {
      if (!u.SelectGridRows(&grid, rows)) return;
      t.deleteNs = bench::CountedNs("delete_" + tag, [&] { u.Key(&grid, VK_DELETE); });
      const bool deleted = m.stor->GetCount() == before - k;
      t.undoNs = bench::CountedNs("undo_" + tag, [&] { m.doc->Undo(); });
      ok = deleted && m.stor->GetCount() == before && reselected(grid);
    });
  }
  m.doc->GetModelDB()->ClearUndo();
  return ok ? t : DeleteUndo();
}

void BM_UndoDeleteStories(benchmark::State& state) {
  const int window = (int)state.range(0), n = 30000;
  std::map<int, DeleteUndo> at;
  for (auto _ : state)
    for (int k : {1000, 3000, 10000}) {
      DeleteAndUndo(n, k, window);  // warm
      std::vector<double> del, undo;
      for (int i = 0; i < 3; ++i) {
        const DeleteUndo t = DeleteAndUndo(n, k, window);
        if (t.undoNs <= 0.0) return state.SkipWithError("a run left the tower with another story count, or unselected");
        del.push_back(t.deleteNs);
        undo.push_back(t.undoNs);
      }
      at[k] = DeleteUndo{bench::MedianOf(del), bench::MedianOf(undo)};
    }
  static const char* const kWindows[] = {"no window", "levels dialog", "story page"};
  state.SetLabel(kWindows[window]);
  for (const auto& [k, t] : at) {
    state.counters["delete_ms_" + std::to_string(k)] = t.deleteNs / 1e6;
    state.counters["undo_ms_" + std::to_string(k)] = t.undoNs / 1e6;
  }
  state.counters["ratio_10x"] = at[10000].undoNs / at[1000].undoNs;
}
BENCHMARK(BM_UndoDeleteStories)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

double Typed(int i) { return 3.0 + 0.1 * (i % 7); }

// Edits of the heights of the stories in rows (top-down); the ns of each, counted as
// name_n. 0 in ns when an edit was not stored.
std::vector<double> EditHeights(Model& m, int n, const std::vector<int>& rows, const std::string& name) {
  std::vector<double> ns;
  bool ok = true;
  InLevelsDialog(m, [&](CUserDriver& u, CCmdStorGrid& grid) {
    const int col = (int)grid.GetColumnNoFor(CCmdStorGrid::COL_HEIGHT);
    for (size_t i = 0; i < rows.size(); ++i) {
      const UINT key = grid.GetRowKey((ROWCOL)rows[i]);
      CString text;
      text.Format("%.1f", Typed((int)i));
      ns.push_back(bench::CountedNs(name + "_" + std::to_string(n),
                                    [&] { u.EditCell(&grid, rows[i], col, text.c_str()); }));
      T_STOR_D s;
      ok = ok && m.stor->Get(key, s) && std::fabs(s.height - Typed((int)i)) < 1e-9;
    }
  });
  // The model put back, unseen.
  while (m.doc->Undo()) {
  }
  m.doc->GetModelDB()->ClearUndo();
  if (!ok) ns.assign(1, 0.0);
  return ns;
}

// The first edit of the top story's height in the dialog, by size (the last run's).
std::map<int, double> g_firstEdit;

// The median ns of an edit of the top story's height (its own level alone moves), the
// first edit left out of it and kept in g_firstEdit.
double EditTop(int n) {
  std::vector<double> ns = EditHeights(GetModel(n), n, std::vector<int>(21, 1), "edit_top");
  if (ns.size() < 2) return 0.0;
  g_firstEdit[n] = ns.front();
  ns.erase(ns.begin());
  return bench::MedianOf(ns);
}

// The ns per level moved of edits spread over the tower (every level above an edit moves).
double EditSpread(int n) {
  std::vector<int> rows;
  double moved = 0.0;
  for (int i = 0; i < 21; ++i) {
    rows.push_back(1 + (int)((long long)i * (n - 1) / 20));
    moved += rows.back();
  }
  const std::vector<double> ns = EditHeights(GetModel(n), n, rows, "edit_spread");
  double sum = 0.0;
  for (double v : ns) {
    if (v <= 0.0) return 0.0;
    sum += v;
  }
  return sum / moved;
}

void ReportEdit(benchmark::State& state, const char* name, double (*at)(int), const char* unit) {
  for (auto _ : state) {
    const bench::CaseVsBaseline c = bench::MeasureVsBaseline(name, at, 800, 80);
    if (c.ns <= 0.0) {
      state.SkipWithError("an edit was not stored");
      return;
    }
    state.counters[unit] = c.ns;
    state.counters["ratio"] = c.ratio;
  }
}

// One edit of the top story: the whole edit at 800 stories over at 80 (target: within 2).
void BM_EditTopHeight(benchmark::State& state) {
  ReportEdit(state, "levels_edit_top", EditTop, "ns_per_edit");
  state.counters["first_ns_80"] = g_firstEdit[80];
  state.counters["first_ns_800"] = g_firstEdit[800];
}
BENCHMARK(BM_EditTopHeight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first edit of the top story in the dialog and the median of those after it, on a
// large tower.
void BM_EditTopHeightFirst(benchmark::State& state) {
  const int n = (int)state.range(0);
  double median = 0.0;
  for (auto _ : state) median = EditTop(n);
  if (median <= 0.0) {
    state.SkipWithError("an edit was not stored");
    return;
  }
  state.counters["first_ns"] = g_firstEdit[n];
  state.counters["edit_ns"] = median;
}
BENCHMARK(BM_EditTopHeightFirst)->Arg(3000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Edits spread over the tower: per level moved, at 800 stories over at 80 (1: linear), and
// per edit.
std::map<int, double> g_spreadPerEdit;
double EditSpreadPerEdit(int n) {
  std::vector<int> rows;
  for (int i = 0; i < 21; ++i) rows.push_back(1 + (int)((long long)i * (n - 1) / 20));
  std::vector<double> ns = EditHeights(GetModel(n), n, rows, "edit_spread_each");
  return ns.size() == rows.size() ? bench::MedianOf(ns) : 0.0;
}
void BM_EditHeight(benchmark::State& state) {
  ReportEdit(state, "levels_edit_spread", EditSpread, "ns_per_moved_level");
  state.counters["ns_per_edit"] = EditSpreadPerEdit(800);
}
BENCHMARK(BM_EditHeight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The ns of selecting rows of the story grid as a user does (every step-th row from the
// first, counted as region); *pMissed: the rows asked for that the grid's selection does
// not hold exactly (0 for a refused selection).
double SelectStoryRows(int n, int step, const std::string& region, int* pMissed, bool storyPage = false) {
  double ns = 0.0;
  *pMissed = 0;
  const auto select = [&](CUserDriver& u, CCmdTowerStoryGrid& grid) {
    std::vector<int> rows;
    for (int r = 1; r <= n; r += step) rows.push_back(r);
    bool done = false;
    ns = bench::CountedNs(region, [&] { done = u.SelectGridRows(&grid, rows); });
    if (!done) {
      *pMissed = (int)rows.size();
      return;
    }
    CUIntArray selected;
    grid.GetSelectedRows(selected);
    std::vector<int> got(selected.begin(), selected.end());
    for (int r : rows)
      if (!std::binary_search(got.begin(), got.end(), r)) ++*pMissed;
    if (got.size() + (size_t)*pMissed != rows.size()) *pMissed += 1;
    // The keys the grid keeps are those of the rows, in row order.
    CUIntArray keys;
    grid.GetSelectedKeys(keys);
    if (keys.GetSize() != selected.GetSize()) *pMissed += 1;
    for (INT_PTR i = 0; i < keys.GetSize() && i < selected.GetSize(); ++i)
      if (keys[i] != grid.GetRowKey(selected[i])) *pMissed += 1;
  };
  if (storyPage) InStoryPage(GetModel(n), [&](CUserDriver& u, CCmdPlanStoryGrid& grid) { select(u, grid); });
  else InLevelsDialog(GetModel(n), [&](CUserDriver& u, CCmdStorGrid& grid) { select(u, grid); });
  return ns;
}

// On the levels page (0) or the story page (1).
void BM_UserSelectStories(benchmark::State& state) {
  const bool page = state.range(0) != 0;
  const std::string tag = page ? "page_" : "";
  std::map<int, double> range, click;
  int missed = 0;
  for (auto _ : state)
    for (int n : {3000, 30000}) {
      int m = 0;
      range[n] = SelectStoryRows(n, 1, tag + "range_" + std::to_string(n), &m, page);
      missed += m;
      SelectStoryRows(n, 2, tag + "clicks_warm", &m, page);
      click[n] = SelectStoryRows(n, 2, tag + "clicks_" + std::to_string(n), &m, page) / ((n + 1) / 2);
      missed += m;
    }
  state.counters["missed_rows"] = missed;
  if (missed || range[3000] <= 0.0 || click[30000] <= 0.0) return state.SkipWithError("a selection missed rows");
  state.SetLabel(page ? "story page" : "levels page");
  for (int n : {3000, 30000}) {
    state.counters["range_ns_" + std::to_string(n)] = range[n];
    state.counters["click_ns_" + std::to_string(n)] = click[n];
  }
  state.counters["click_ratio"] = click[30000] / click[3000];
}
BENCHMARK(BM_UserSelectStories)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
