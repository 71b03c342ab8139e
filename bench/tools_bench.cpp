// One column fill of the attribute tool window's building-model page
// (CToolsPrePage::FillMembAttrList for a column, what every pick and every data change
// does) on the sample grown by the building (bench::AddBuilding) at both sizes: 10^2
// stories of 10^4 members and 10^3 stories of 10^6 members. Every column carries one
// uniform dead load; every other column has a design-type record and every fourth
// assigned data (MASG). Fills take the next of 64 columns sampled across the building.
//
// Reported ratio (counter): ratio = CPU time per fill on the large building / on the
// small one (target: within 3), each the median of warm runs of 2000 fills (five on the
// small building, three on the large one, after a first).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>
#include "BenchModel.h"
#include "db/CClassCmld.h"
#include "db/CClassMasg.h"
#include "db/CClassMemb.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "tools/CToolsDlg.h"
#include "tools/CToolsPrePage.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::vector<UINT> sample;
};

std::unique_ptr<Model> MakeModel(const bench::Size& sz) {
  bench::App();
  auto f = std::make_unique<Model>();
  f->doc = std::make_unique<CDBDoc>(FALSE);
  CDBDoc::m_pDBDoc = f->doc.get();
  f->doc->NewSampleModel();
  CDBDoc::m_pDBDoc = nullptr;
  DB_CDataBase* db = f->doc->GetModelDB();
  auto* memb = db->Table<CClassMemb>();
  auto* mbtp = db->Table<CClassMbtp>();
  auto* masg = db->Table<CClassMasg>();
  auto* cmld = db->Table<CClassCmld>();
  std::vector<T_MEMB_D> added;
  bench::AddBuilding(*f->doc, sz, {1, 2, 3}, &added);
  std::vector<UINT> columns;
  for (const T_MEMB_D& m : added)
    if (m.type == 101) columns.push_back(m.key);
  const UINT firstDsgn = mbtp->GetNewKey();
  CArray<T_MBTP_D> dsgns;
  CArray<T_MASG_D> asgs;
  CArray<T_CMLD_D> loads;
  for (size_t i = 0; i < columns.size(); ++i) {
    const UINT key = columns[i];
    if (i % 2 == 0) {
      T_MBTP_D d;
      d.key = firstDsgn + (UINT)dsgns.GetSize(), d.value[0] = 1, d.autoFlag[4] = 1;
      dsgns.Add(d);
    }
    if (i % 4 == 0) {
      T_MASG_D a;
      a.key = key, a.tempFlag = 1, a.temp[0] = 20, a.support = "2";
      asgs.Add(a);
    }
    T_CMLD_D l;
    l.memb = key, l.loadCase = 1, l.loadType = 3;
    l.p[1] = 1, l.v[0] = l.v[1] = 10;
    loads.Add(l);
  }
  mbtp->TR_Add(dsgns);
  // The design types go to every other column.
  CUIntArray keys;
  CArray<T_MEMB_D> recs;
  for (size_t i = 0; i < columns.size(); i += 2) {
    T_MEMB_D m;
    memb->Get(columns[i], m);
    m.dsgnKey = firstDsgn + (UINT)(i / 2);
    keys.Add(columns[i]);
    recs.Add(std::move(m));
  }
  memb->TR_Modify(keys, recs);
  masg->TR_Add(asgs);
  cmld->TR_Add(loads);
  db->ClearUndo();
  for (int i = 0; i < 64; ++i) f->sample.push_back(columns[(size_t)i * (columns.size() - 1) / 63]);
  return f;
}

// CPU ns per fill of 2000 fills; -1 when a fill shows no row.
double NsPerFill(Model& f) {
  CDBDoc::m_pDBDoc = f.doc.get();
  auto* dlg = new CToolsDlg(nullptr);
  dlg->m_pDBDoc = f.doc.get();
  if (!dlg->Create(IDD_CMD_TOOLS, IDD_CMD_TOOLS)) {
    delete dlg;
    return -1.0;
  }
  dlg->SetInitDataByMenu();
  CToolsPrePage* page = dlg->GetPrePage();
  bool shown = true;
  const int reps = 2000;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    page->FillMembAttrList(f.sample[(size_t)i & 63], 1);
    shown = shown && page->GetPropList().GetRowCount() > 0;
  }
  const double ns = (bench::ThreadCpuNs() - t0) / reps;
  dlg->DestroyWindow();
  CDBDoc::m_pDBDoc = nullptr;
  return shown ? ns : -1.0;
}

void BM_ColumnFill(benchmark::State& state) {
  bench::ReportLargeOverSmallEach(
      state,
      [](const bench::Size& sz) -> bench::CaseRun {
        std::shared_ptr<Model> f = MakeModel(sz);
        return [f] { return std::make_pair(NsPerFill(*f), 1.0); };
      },
      "ns_per_fill", "a fill measured nothing");
}
BENCHMARK(BM_ColumnFill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
