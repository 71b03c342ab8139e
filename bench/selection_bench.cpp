// The member-name and structure-group windows on the paths a user takes with large models.
//
// Every case times thread CPU time per unit of work at its size and at its baseline in
// the same run and reports ratio = (time per unit at this size) / (time per unit at the
// baseline); target within 3 for each:
// - BM_SuffixAdd (n): a suffix list of n / 10 names added through the open member-name
//   window into a table of n names of the same type (Add: the test of every name, one
//   transaction, the list following it); per added name; baseline 10^3 names into 10^3;
// - BM_PurgeAll (n): the all-types purge with n names (half of them unused) and 10 n
//   named members; per name; baseline 10^3 names and 10^4 members;
// - BM_PickGroup: a structure group of every member of the building (bench::AddBuilding,
//   10^3 stories x 10^6 members) picked in the open structure-group window (its members
//   selected, both selection edits rewritten); per member; baseline the 10^2 x 10^4
//   building. Both buildings are built once and kept; each pick starts from nothing
//   selected and must select every member.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BenchModel.h"
#include "afx/CUserDriver.h"
#include "db/CClassGrup.h"
#include "db/CClassMemb.h"
#include "db/CClassName.h"
#include "db/CClassPont.h"
#include "db/CDBDoc.h"
#include "db/CViewCtrl.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "selection/CCMStrtGrupDefDlg.h"
#include "selection/CDefMemberName.h"
#include "view/I_ModelBase.h"

namespace {

struct Model {
  Model() {
    bench::App();
    doc = std::make_unique<CDBDoc>();
    CDBDoc::m_pDBDoc = doc.get();
    db = doc->GetModelDB();
    names = db->Table<CClassName>();
    memb = db->Table<CClassMemb>();
    pont = db->Table<CClassPont>();
  }
  // Names P0.. of the type.
  void AddNames(const char* prefix, int count, int type) {
    CArray<T_NAME_D> recs;
    for (int i = 0; i < count; ++i) {
      T_NAME_D r;
      r.name.Format("%s%d", prefix, i);
      r.type = type;
      recs.Add(r);
    }
    names->TR_Add(recs);
  }
  // count beams on one line of two points each, named by name(i).
  void AddBeams(int count, const std::function<CString(int)>& name) {
    CArray<T_PONT_D> pts;
    for (int i = 0; i < 2; ++i) {
      T_PONT_D p;
      p.storyKey = 1;
      p.x = i * 6.0;
      pts.Add(p);
    }
    pont->TR_Add(pts);
    CArray<T_MEMB_D> ms;
    for (int i = 0; i < count; ++i) {
      T_MEMB_D m;
      m.type = 201;
      m.storyKey = 1;
      m.points.Add(1);
      m.points.Add(2);
      m.name = name(i);
      ms.Add(m);
    }
    memb->TR_Add(ms);
  }
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;
  CClassName* names = nullptr;
  CClassMemb* memb = nullptr;
  CClassPont* pont = nullptr;
};

template <class Dlg>
Dlg* Open(CDBDoc* doc, UINT id) {
  auto* dlg = new Dlg(nullptr);
  dlg->m_pDBDoc = doc;
  dlg->Create(id, id);
  dlg->ShowWindow(SW_SHOW);
  return dlg;
}

// Per added name: n / 10 names added into n names of one type, the window open.
double SuffixAdd(int n) {
  Model m;
  m.AddNames("P", n, 201);
  auto* dlg = Open<CDefMemberName>(m.doc.get(), IDD_CMD_DEF_MEMBER_NAME);
  CUserDriver user(dlg);
  auto* c = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_MNAME_TYPE));
  for (int i = 0; i < c->GetCount(); ++i)
    if (c->GetItemData(i) == 201) user.ChooseIndex(IDC_MNAME_TYPE, i);
  const int k = std::max(n / 10, 1000);
  CString suffix;
  suffix.Format("1to%d", k);
  user.Type(IDC_MNAME_NAME, "Q");
  user.Type(IDC_MNAME_SUFFIX, suffix);
  const double t0 = bench::ThreadCpuNs();
  user.Click(IDC_MNAME_ADD);
  const double t = bench::ThreadCpuNs() - t0;
  dlg->DestroyWindow();
  return t / k;
}

// Per name: the all-types purge; of the n names the even ones are borne by 20 members
// each, the odd ones by none.
double PurgeAll(int n) {
  Model m;
  m.AddNames("N", n, 201);
  m.AddBeams(10 * n, [n](int i) {
    CString s;
    s.Format("N%d", 2 * (i % (n / 2)));
    return s;
  });
  auto* dlg = Open<CDefMemberName>(m.doc.get(), IDD_CMD_DEF_MEMBER_NAME);
  CUserDriver user(dlg);
  const double t0 = bench::ThreadCpuNs();
  user.Click(IDC_MNAME_DEL_ALL_UNUSED);
  const double t = bench::ThreadCpuNs() - t0;
  dlg->DestroyWindow();
  return t / n;
}

// The building of a size with a group of every member, listed top-down; built once and
// kept, so that a pick does not pay for freeing the model of the run before.
struct GroupModel {
  Model m;
  INT_PTR members = 0;
  std::unique_ptr<I_ModelBase> view;
};

GroupModel& GetGroupModel(int n) {
  static std::map<int, std::unique_ptr<GroupModel>> cache;
  auto& g = cache[n];
  if (g) return *g;
  g = std::make_unique<GroupModel>();
  bench::AddBuilding(*g->m.doc, n <= bench::kSmall.members ? bench::kSmall : bench::kLarge);
  auto* grup = g->m.db->Table<CClassGrup>();
  T_GRUP_D rec;
  rec.name = "All";
  g->m.memb->GetKeyList(rec.members);
  std::reverse(rec.members.vec().begin(), rec.members.vec().end());
  g->members = rec.members.GetSize();
  grup->TR_Add(rec);
  g->m.db->ClearUndo();
  g->view = std::make_unique<I_ModelBase>(g->m.doc.get());
  return *g;
}

// Per member: a group of every member of the building (10^2 x 10^4 for a baseline size up
// to 10^4, else 10^3 x 10^6) picked in the open window, nothing selected before; no time
// when the pick leaves another selection than every member.
double PickGroup(int n) {
  GroupModel& g = GetGroupModel(n);
  CDBDoc::m_pDBDoc = g.m.doc.get();
  I_ModelBase::SetCurMySelfST(g.view.get());
  g.m.db->GetViewCtrl()->UnselectAll(nullptr);
  auto* dlg = Open<CCMStrtGrupDefDlg>(g.m.doc.get(), IDD_CMD_STRT_GRUP);
  CUserDriver user(dlg);
  const double t0 = bench::ThreadCpuNs();
  user.ChooseIndex(IDC_SGRP_LIST, 0);
  const double t = bench::ThreadCpuNs() - t0;
  dlg->DestroyWindow();
  CUIntArray selected;
  g.m.db->GetViewCtrl()->GetAllSelectedMemb(selected);
  g.m.db->GetViewCtrl()->UnselectAll(nullptr);
  I_ModelBase::SetCurMySelfST(nullptr);
  CDBDoc::m_pDBDoc = nullptr;
  return selected.GetSize() == g.members ? t / (double)g.members : 0.0;
}

void Report(benchmark::State& state, const char* name, const std::function<double(int)>& at, int baseline = 1000) {
  const int n = (int)state.range(0);
  bench::CaseVsBaseline r;
  for (auto _ : state) r = bench::MeasureVsBaseline(name, at, n, baseline);
  if (!(r.ns > 0) || !(r.ratio > 0) || !std::isfinite(r.ratio)) {
    state.SkipWithError("a case measured nothing or found the wrong result");
    return;
  }
  state.counters["ns_per_unit"] = r.ns;
  state.counters["ratio"] = r.ratio;
}

void BM_SuffixAdd(benchmark::State& st) { Report(st, "suffix", SuffixAdd); }
void BM_PurgeAll(benchmark::State& st) { Report(st, "purge", PurgeAll); }
void BM_PickGroup(benchmark::State& st) { Report(st, "pick", PickGroup, bench::kSmall.members); }

BENCHMARK(BM_SuffixAdd)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PurgeAll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PickGroup)->Arg(bench::kLarge.members)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
