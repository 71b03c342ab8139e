// Record-grid benchmarks on the building (bench::AddBuilding) at both sizes, 10^2 stories
// x 10^4 members and 10^3 x 10^6, which also holds as many empty towers as it has stories:
// a tower grid (key and name columns, every tower) connected to the building's model as
// an open window is. Times are the thread's
// CPU time; each size is run once to warm, then taken as the median of several runs.
//
// Reported ratios (counters): ratio = cost per unit on the large building / on the small
// one (target: within 3):
// - BM_Fill: a fill (MakeItemEx of every record, FillAllRows); the unit is one row.
// - BM_Edit: one committed cell edit renaming a tower in the grid: the cell validated, the
//   row committed through ModifyRecord (one TR_Modify), the update records replayed into
//   the grid. The edits go round 64 rows spread over the whole grid (a user working on a
//   few rows), so that the sizes differ in the work done per edit, not in how much of the
//   grid the benchmark touches; the unit is one edit.
// - BM_TableModify shows the table's own part: the same renames through TR_Modify alone
//   (argument 0) and with the grid replaying them (1); the unit is one rename.
// A fill that shows another row count than the table's, or an edit that does not reach
// the table, is an error.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include "BenchModel.h"
#include "common/CCmdRecordGrid.h"
#include "db/CClassMdul.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"

namespace {

class CBenchTowerGrid : public CCmdRecordGrid<CClassMdul> {
 public:
  CBenchTowerGrid() : CCmdRecordGrid<CClassMdul>(nullptr) {
    AddColInfo("ID", TB_COL_INT, 0);
    AddColInfo("Name", TB_COL_TEXT, 0);
    GetKeyColumnList().Add(0);
    AddRequiredColumn(1);
  }
  LPCTSTR GetFieldErrorKey() override { return "IDS_WG_CMD__ADDD___CCmdPlanStoryGrid__ValidateField__Erro"; }
  void FieldToText(int index, const T_MDUL_D& rec, CString& text) override {
    if (index == 1) text = rec.name;
    else CCmdRecordGrid::FieldToText(index, rec, text);
  }
  void TextToField(int index, const CString& text, T_MDUL_D& rec) override {
    if (index == 1) rec.name = text;
  }
  CStringArray& GetDefaultValues() override {
    static CStringArray none;
    return none;
  }
};

// The building, its empty towers and a tower grid on it, kept for the whole run.
struct Setup {
  explicit Setup(const bench::Size& sz) {
    bench::App();
    doc = std::make_unique<CDBDoc>(FALSE);
    bench::AddBuilding(*doc, sz);
    mdul = doc->GetModelDB()->Table<CClassMdul>();
    CArray<T_MDUL_D> towers;
    for (int i = 0; i < sz.stories; ++i) {
      T_MDUL_D t;
      t.name.Format("T%07d", i);
      towers.Add(t);
    }
    mdul->TR_Add(towers);
    doc->GetModelDB()->ClearUndo();
    CDBDoc* prev = CDBDoc::m_pDBDoc;
    CDBDoc::m_pDBDoc = doc.get();
    grid = std::make_unique<CBenchTowerGrid>();
    grid->Initialize();
    grid->MakeItemEx(nullptr, -2, 0);
    CDBDoc::m_pDBDoc = prev;
    replay.grid = grid.get();
    replay.ConnectDB(doc->GetModelDB());
  }
  ~Setup() { replay.DisconnectDB(); }
  int Rows() const { return mdul->GetCount(); }
  std::unique_ptr<CDBDoc> doc;
  CClassMdul* mdul = nullptr;
  std::unique_ptr<CBenchTowerGrid> grid;
  bench::GridReplay replay;
  int renames = 0;  // every rename gives a name not used before
};

Setup& Get(const bench::Size& sz) {
  static std::map<int, std::unique_ptr<Setup>> cache;
  auto& s = cache[sz.members];
  if (!s) s = std::make_unique<Setup>(sz);
  return *s;
}

// The i-th of 64 rows spread over rows 2..n.
int SpreadRow(int i, int n) { return 2 + (int)((long long)(i % 64) * (n - 2) / 63); }

std::pair<double, double> Fill(const bench::Size& sz) {
  Setup& s = Get(sz);
  CDBDoc::m_pDBDoc = s.doc.get();
  const int reps = 20;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) s.grid->MakeItemEx(nullptr, -2, 0);
  const double ns = bench::ThreadCpuNs() - t0;
  CDBDoc::m_pDBDoc = nullptr;
  const bool full = (int)s.grid->GetRowCount() >= s.Rows();
  return {full ? ns : 0.0, (double)reps * s.Rows()};
}

std::pair<double, double> Edit(const bench::Size& sz) {
  Setup& s = Get(sz);
  CDBDoc::m_pDBDoc = s.doc.get();
  const int n = s.Rows(), reps = 500;
  const int first = s.renames;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    CString name;
    name.Format("E%07d", s.renames++);
    s.grid->UserEditCell(SpreadRow(i, n), 2, name);
  }
  const double ns = bench::ThreadCpuNs() - t0;
  s.doc->GetModelDB()->ClearUndo();
  CDBDoc::m_pDBDoc = nullptr;
  // The last edit's row holds its name in the table.
  CUIntArray keys;
  s.mdul->GetKeyList(keys);
  CString last;
  last.Format("E%07d", first + reps - 1);
  T_MDUL_D rec;
  const bool written = s.mdul->Get(keys[SpreadRow(reps - 1, n) - 1], rec) && rec.name == last;
  return {written ? ns : 0.0, (double)reps};
}

std::pair<double, double> Modify(const bench::Size& sz, bool withGrid) {
  Setup& s = Get(sz);
  CUIntArray keys;
  s.mdul->GetKeyList(keys);
  if (!withGrid) s.replay.DisconnectDB();
  const int n = (int)keys.GetSize(), reps = 500;
  const double t0 = bench::ThreadCpuNs();
  int written = 0;
  for (int i = 0; i < reps; ++i) {
    const UINT key = keys[SpreadRow(i, n) - 1];
    T_MDUL_D t;
    s.mdul->Get(key, t);
    t.name.Format("M%07d", s.renames++);
    written += s.mdul->TR_Modify(key, t) ? 1 : 0;
  }
  const double ns = bench::ThreadCpuNs() - t0;
  s.doc->GetModelDB()->ClearUndo();
  if (!withGrid) s.replay.ConnectDB(s.doc->GetModelDB());
  return {written == reps ? ns : 0.0, (double)reps};
}

void BM_Fill(benchmark::State& state) { bench::ReportLargeOverSmall(state, Fill); }
void BM_Edit(benchmark::State& state) { bench::ReportLargeOverSmall(state, Edit); }
void BM_TableModify(benchmark::State& state) {
  const bool withGrid = state.range(0) != 0;
  bench::ReportLargeOverSmall(state, [withGrid](const bench::Size& sz) { return Modify(sz, withGrid); });
}
BENCHMARK(BM_Fill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Edit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableModify)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
