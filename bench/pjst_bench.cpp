// Opening the project status (CCMEtcPjst: both grids filled from the counts of every table
// and the last point and member numbers) on the building (bench::AddBuilding) at both
// sizes, 10^2 stories x 10^4 members and 10^3 x 10^6, a tenth of its objects with
// assigned data: every tenth member a release and a temperature load (MASG), every tenth
// point a support (PASG). The counts the status shows are each a table count or a count
// the owning table keeps, so no row walks a table.
//
// Reported ratio (counter): ratio = thread CPU time per opening on the large building /
// on the small one, each warm and the median of several (target: within 2). Each opening
// runs the dialog modally and closes it from its script, as a user would; an opening that
// shows no rows is an error.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include "BenchModel.h"
#include "afx/AfxScript.h"
#include "analysis/CCMEtcPjst.h"
#include "db/CClassMasg.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"

namespace {

CDBDoc& GetModel(const bench::Size& sz) {
  return bench::Kept<CDBDoc>(sz, [&sz] {
    auto doc = std::make_unique<CDBDoc>(FALSE);
    bench::AddBuilding(*doc, sz);
    DB_CDataBase* db = doc->GetModelDB();
    auto* pont = db->Table<CClassPont>();
    auto* memb = db->Table<CClassMemb>();
    auto* masg = db->Table<CClassMasg>();
    auto* pasg = db->Table<CClassPasg>();
    CUIntArray keys;
    pont->GetKeyList(keys);
    CArray<T_PASG_D> supports;
    for (INT_PTR i = 0; i < keys.GetSize(); i += 10) {
      T_PASG_D a;
      a.key = keys[i], a.support = "111111";
      supports.Add(a);
    }
    pasg->TR_Add(supports);
    memb->GetKeyList(keys);
    CArray<T_MASG_D> asgs;
    for (INT_PTR i = 0; i < keys.GetSize(); i += 10) {
      T_MASG_D a;
      a.key = keys[i], a.release = "3", a.tempFlag = 1;
      asgs.Add(a);
    }
    masg->TR_Add(asgs);
    db->ClearUndo();
    return doc;
  });
}

// CPU ns of reps openings; no time when an opening showed no rows.
std::pair<double, double> Openings(const bench::Size& sz) {
  CDBDoc::m_pDBDoc = &GetModel(sz);
  const int reps = 20;
  bool empty = false;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    AfxQueueDialogScript([&empty](CDialog& d) {
      empty = empty || static_cast<CCMEtcPjst&>(d).GetModelGrid()->GetRowCount() == 0;
      d.EndDialog(IDOK);
    });
    CCMEtcPjst dlg;
    dlg.DoModal();
  }
  const double ns = bench::ThreadCpuNs() - t0;
  CDBDoc::m_pDBDoc = nullptr;
  return {empty ? 0.0 : ns, (double)reps};
}

void BM_OpenProjectStatus(benchmark::State& state) {
  bench::ReportLargeOverSmall(state, Openings, "ns_per_open", "an opening measured nothing or showed no rows");
}
BENCHMARK(BM_OpenProjectStatus)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
