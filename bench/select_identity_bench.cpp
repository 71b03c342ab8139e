// The select-by-identity window and the attribute query on the building (bench::AddBuilding
// on the sample model, beams over sections 1, 2 and 3) at both sizes, 10^4 and 10^6
// members. Times are the thread's CPU time, each the median of several warm runs.
//
// Reported ratios (counters), each at its size:
// - The section query and the story query (CDBQuery::GetKeyListByAttrPre, members only):
//   ratio_vs_scan = its time / a bare scan of a vector of the same member records doing
//   the same test and collecting the same keys (target: within 3 at 10^6).
// - The Add click with section 2 selected in the list (points and members checked, as the
//   window opens), and typing "1to1000000" into the member edit, each from nothing
//   selected, the edits rewritten by the selection hint: ratio_vs_scan = its time / a bare
//   scan of the records that collects the same keys (the click: the members of section 2
//   and, once each and ascending, their points; typing: every member's key) (target:
//   within 3 at 10^6). ratio_vs_member_scan: the click against a scan that collects the
//   members alone.
// - The building added in one transaction with the window open: ratio_open_vs_closed
//   (target: within 3); the window walks the update list once and refills nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include "BenchModel.h"
#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/CViewCtrl.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "selection/CCMSelectIdentityDlg.h"

namespace {

using bench::Size;
const std::vector<UINT> kSects{1, 2, 3};

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::vector<T_MEMB_D> recs;  // the members as a bare vector, keys filled
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>();
    m->doc->NewSampleModel();
    // The sample's own members first, so that the bare vector holds every member.
    CUIntArray keys;
    CArray<T_MEMB_D> sample;
    m->doc->GetModelDB()->Table<CClassMemb>()->GetList(keys, sample);
    for (INT_PTR i = 0; i < sample.GetSize(); ++i) m->recs.push_back(sample[i]), m->recs.back().key = keys[i];
    bench::AddBuilding(*m->doc, sz, kSects, &m->recs);
    m->doc->GetModelDB()->ClearUndo();
    return m;
  });
}

const Size& SizeOf(const benchmark::State& state) { return state.range(0) ? bench::kLarge : bench::kSmall; }

// CPU ns of a bare scan of the records collecting the keys that pass.
template <class Test>
double Scan(const Model& m, Test test, size_t* found = nullptr) {
  std::vector<UINT> keys;
  return bench::Median(
      [&] {
        const double t0 = bench::ThreadCpuNs();
        keys.clear();
        for (const T_MEMB_D& r : m.recs)
          if (test(r)) keys.push_back(r.key);
        benchmark::DoNotOptimize(keys.data());
        const double ns = bench::ThreadCpuNs() - t0;
        if (found) *found = keys.size();
        return ns;
      },
      5);
}

// CPU ns of a bare scan of the records collecting the keys that pass and, once each and
// ascending, their points (a bitmap by key).
template <class Test>
double ScanWithPoints(const Model& m, Test test, size_t* found = nullptr) {
  std::vector<UINT> keys, points;
  std::vector<uint64_t> bits;
  return bench::Median(
      [&] {
        const double t0 = bench::ThreadCpuNs();
        keys.clear(), points.clear(), bits.clear();
        for (const T_MEMB_D& r : m.recs)
          if (test(r)) {
            keys.push_back(r.key);
            for (UINT p : r.points) {
              if ((size_t)(p >> 6) >= bits.size()) bits.resize((size_t)(p >> 6) + 1);
              bits[p >> 6] |= (uint64_t)1 << (p & 63);
            }
          }
        for (size_t w = 0; w < bits.size(); ++w)
          for (uint64_t b = bits[w]; b; b &= b - 1) points.push_back((UINT)(w * 64 + (size_t)__builtin_ctzll(b)));
        benchmark::DoNotOptimize(keys.data());
        benchmark::DoNotOptimize(points.data());
        const double ns = bench::ThreadCpuNs() - t0;
        if (found) *found = keys.size();
        return ns;
      },
      5);
}

void Query(benchmark::State& state, int cat, UINT key) {
  Model& m = GetModel(SizeOf(state));
  DB_CDataBase* db = m.doc->GetModelDB();
  const CQueryCondition cond = bench::KeyQuery(cat, key);
  size_t bare = 0;
  const double scan = Scan(
      m, [&](const T_MEMB_D& r) { return (cat == QUERY_SECTION ? r.sectKey : r.storyKey) == key; }, &bare);
  CUIntArray membs;
  double took = 0;
  for (auto _ : state) {
    CDBQuery::GetKeyListByAttrPre(db, cond, nullptr, &membs);
    took = bench::Median(
        [&] {
          const double t0 = bench::ThreadCpuNs();
          CDBQuery::GetKeyListByAttrPre(db, cond, nullptr, &membs);
          benchmark::DoNotOptimize(membs.GetData());
          return bench::ThreadCpuNs() - t0;
        },
        5);
  }
  if ((size_t)membs.GetSize() != bare) state.SkipWithError("different keys");
  state.counters["members"] = (double)m.recs.size();
  state.counters["ratio_vs_scan"] = took / scan;
}

void BM_QuerySection(benchmark::State& state) { Query(state, QUERY_SECTION, 2); }
void BM_QueryStory(benchmark::State& state) {
  Model& m = GetModel(SizeOf(state));
  Query(state, QUERY_STOR, m.recs[m.recs.size() / 2].storyKey);
}
BENCHMARK(BM_QuerySection)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryStory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU ns of one user action on the open window, from nothing selected (median of five
// after a first run); selected: the members it selected.
double Action(Model& m, bool typing, size_t& selected) {
  CDBDoc* doc = m.doc.get();
  CDBDoc::m_pDBDoc = doc;
  auto* dlg = new CCMSelectIdentityDlg(nullptr);
  dlg->m_pDBDoc = doc;
  if (!dlg->Create(IDD_CMD_SELECT_IDENTITY, IDD_CMD_SELECT_IDENTITY)) return 0;
  dlg->ShowWindow(SW_SHOW);
  CUserDriver user(dlg);
  user.ChooseIndex(IDC_SELID_CATEGORY, 2);  // sections
  user.SelectRows(IDC_SELID_LIST, {1});    // section 2
  CViewCtrl* vc = doc->GetModelDB()->GetViewCtrl();
  auto once = [&] {
    vc->Clear();
    const double t0 = bench::ThreadCpuNs();
    if (typing) user.Type(IDC_SELID_MEMB_NO, "1to1000000");
    else user.Click(IDC_SELID_ADD);
    const double ns = bench::ThreadCpuNs() - t0;
    selected = (size_t)vc->GetSelectedCount(CViewCtrl::MEMB);
    return ns;
  };
  once();
  const double ns = bench::Median(once, 5);
  vc->Clear();
  dlg->DestroyWindow();
  return ns;
}

void UserAction(benchmark::State& state, bool typing) {
  Model& m = GetModel(SizeOf(state));
  size_t bare = 0, selected = 0;
  const double scan =
      typing ? Scan(m, [](const T_MEMB_D& r) { return r.key >= 1 && r.key <= 1000000; }, &bare)
             : ScanWithPoints(m, [](const T_MEMB_D& r) { return r.sectKey == 2; }, &bare);
  double ns = 0;
  for (auto _ : state) ns = Action(m, typing, selected);
  if (selected != bare) state.SkipWithError("different members selected");
  state.counters["members"] = (double)m.recs.size();
  state.counters["ns_per_member"] = ns / (double)m.recs.size();
  state.counters["ratio_vs_scan"] = ns / scan;
  // Beside it, against a scan that collects the members alone.
  if (!typing) state.counters["ratio_vs_member_scan"] = ns / Scan(m, [](const T_MEMB_D& r) { return r.sectKey == 2; });
}
void BM_AddClick(benchmark::State& state) { UserAction(state, false); }
void BM_TypeMemberList(benchmark::State& state) { UserAction(state, true); }
BENCHMARK(BM_AddClick)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeMemberList)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU ns to add the building in one transaction, the window open or not.
double AddBuilding(const Size& sz, bool open) {
  bench::App();
  CDBDoc doc;
  doc.NewSampleModel();
  CCMSelectIdentityDlg* dlg = nullptr;
  if (open) {
    dlg = new CCMSelectIdentityDlg(nullptr);
    dlg->m_pDBDoc = &doc;
    if (!dlg->Create(IDD_CMD_SELECT_IDENTITY, IDD_CMD_SELECT_IDENTITY)) return 0;
    CUserDriver(dlg).ChooseIndex(IDC_SELID_CATEGORY, 2);  // sections
  }
  const double t0 = bench::ThreadCpuNs();
  bench::AddBuilding(doc, sz, kSects);
  const double ns = bench::ThreadCpuNs() - t0;
  if (dlg) dlg->DestroyWindow();
  return ns;
}

void BM_AddMembersWindowOpen(benchmark::State& state) {
  const Size& sz = SizeOf(state);
  const int times = state.range(0) ? 3 : 5;
  double open = 0, closed = 0;
  for (auto _ : state) {
    AddBuilding(sz, false);
    closed = bench::Median([&] { return AddBuilding(sz, false); }, times);
    open = bench::Median([&] { return AddBuilding(sz, true); }, times);
  }
  state.counters["ratio_open_vs_closed"] = open / closed;
}
BENCHMARK(BM_AddMembersWindowOpen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
