// The attribute tool window's fill of one member (the building-model page's
// CToolsPrePage::FillMembAttrList, what every pick and every data change does) on the
// building (bench::AddBuilding on the sample model, beams over sections 1, 2 and 3) at
// both sizes, 10^2 stories x 10^4 members and 10^3 x 10^6. Every other member has a
// design-type record, every fourth assigned data (MASG); two load cases, every eighth
// member a line load in each when it is a beam, so the fills take every path. Fills take the next of 64
// members (beams and columns) sampled across the building.
//
// Reported ratio (counter): ratio = thread CPU time per fill on the large building / on
// the small one, each warm and the median of several (target: within 3). A fill that
// shows no rows is an error.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>
#include "BenchModel.h"
#include "db/CClassCmld.h"
#include "db/CClassMasg.h"
#include "db/CClassMemb.h"
#include "db/CClassStld.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "tools/CToolsDlg.h"
#include "tools/CToolsPrePage.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::vector<UINT> sample;  // members across the building
};

Model& GetModel(const bench::Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto f = std::make_unique<Model>();
    f->doc = std::make_unique<CDBDoc>(FALSE);
    CDBDoc* prev = CDBDoc::m_pDBDoc;
    CDBDoc::m_pDBDoc = f->doc.get();
    f->doc->NewSampleModel();
    CDBDoc::m_pDBDoc = prev;
    std::vector<T_MEMB_D> ms;
    bench::AddBuilding(*f->doc, sz, {1, 2, 3}, &ms);
    DB_CDataBase* db = f->doc->GetModelDB();
    auto* memb = db->Table<CClassMemb>();
    auto* mbtp = db->Table<CClassMbtp>();
    auto* masg = db->Table<CClassMasg>();
    auto* stld = db->Table<CClassStld>();
    auto* lnld = db->Table<CClassLnld>();
    std::vector<UINT> cases;
    for (const char* name : {"DL", "LL"}) {
      T_STLD_D lc;
      lc.name = name, lc.type = name[0] == 'D' ? "D" : "L";
      cases.push_back(stld->GetNewKey());
      stld->TR_Add(lc);
    }
    CArray<T_MBTP_D> dsgns;
    CArray<T_MASG_D> asgs;
    CArray<T_LNLD_D> loads;
    CUIntArray withDsgn;
    CArray<T_MEMB_D> changed;
    UINT nextDsgn = mbtp->GetNewKey();
    for (size_t i = 0; i < ms.size(); ++i) {
      const T_MEMB_D& m = ms[i];
      if (i % 2 == 0) {
        T_MBTP_D d;
        d.key = nextDsgn++, d.value[0] = m.type == 201 ? 2 : 1, d.autoFlag[1] = 1;
        dsgns.Add(d);
        T_MEMB_D with = m;
        with.dsgnKey = d.key;
        withDsgn.Add(m.key);
        changed.Add(with);
      }
      if (i % 4 == 0) {
        T_MASG_D a;
        a.key = m.key, a.tempFlag = 1, a.temp[0] = 20, a.release = "3";
        asgs.Add(a);
      }
      if (i % 8 == 0 && m.type == 201)
        for (UINT lc : cases) {
          T_LNLD_D l;
          l.memb = m.key, l.loadCase = lc, l.loadType = 3;
          l.p[1] = 1.0, l.v[0] = l.v[1] = 5.0;
          loads.Add(l);
        }
    }
    mbtp->TR_Add(dsgns);
    memb->TR_Modify(withDsgn, changed);
    masg->TR_Add(asgs);
    lnld->TR_Add(loads);
    db->ClearUndo();
    for (int i = 0; i < 64; ++i) f->sample.push_back(ms[(size_t)((long long)i * (long long)(ms.size() - 1) / 63)].key);
    return f;
  });
}

std::pair<double, double> Fills(const bench::Size& sz) {
  Model& f = GetModel(sz);
  CDBDoc::m_pDBDoc = f.doc.get();
  auto* dlg = new CToolsDlg(nullptr);
  dlg->m_pDBDoc = f.doc.get();
  if (!dlg->Create(IDD_CMD_TOOLS, IDD_CMD_TOOLS)) {
    delete dlg;
    return {0.0, 1.0};
  }
  dlg->SetInitDataByMenu();
  CToolsPrePage* page = dlg->GetPrePage();
  std::vector<int> rows(64, 0);
  const int reps = 2000;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    page->FillMembAttrList(f.sample[(size_t)i & 63], 1);
    rows[(size_t)i & 63] = (int)page->GetPropList().GetRowCount();
  }
  double ns = bench::ThreadCpuNs() - t0;
  dlg->DestroyWindow();
  CDBDoc::m_pDBDoc = nullptr;
  for (int r : rows)
    if (r <= 0) ns = 0;
  return {ns, (double)reps};
}

void BM_MemberFill(benchmark::State& state) {
  bench::ReportLargeOverSmall(state, Fills, "ns_per_fill", "a fill measured nothing or showed no rows");
}
BENCHMARK(BM_MemberFill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
