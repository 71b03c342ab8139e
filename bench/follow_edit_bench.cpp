// Member edits with the windows that follow changes open, and a category chosen in the
// select-and-activate window, on the building (bench::AddBuilding on the sample model, beams
// over sections 1, 2 and 3) at both sizes (argument 0: 10^4 members, 1: 10^6). Times are
// the thread's CPU time: each case run once to warm, then the median of several runs.
//
// Reported figures (counters), each at its size:
// - BM_EditSelectActivateOpen/<size>/<category>: one member edit (a beam's beta, then its
//   section) with the select-and-activate window showing the category: beta_ns and
//   section_ns per edit, against bare_ns, the same beta edit with no window open, in the
//   same run (ratio_beta, ratio_section: the edit over the bare one). Targets at 10^6:
//   within 1 ms each.
// - BM_EditUnselectOpen/<size>: the same edits with the unselect-by-identity window open on
//   sections, against the bare edit.
// - BM_ChooseCategory/<size>/<category>: choosing the category in the select-and-activate
//   window (its list filled), per choice: choice_ns (target: within 20 ms at 10^6).
// An edit that is not stored, or a list that differs from the one a fresh window shows
// after the edits, fails the case.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "host/CHostApp.h"
#include "res/resource.h"
#include "selection/CCMUnselectIdentityDlg.h"
#include "selection/CSelectActiveIdentityDlg.h"

namespace {

using bench::Size;
const std::vector<UINT> kSects{1, 2, 3};

struct Model {
  std::unique_ptr<CDBDoc> doc;
  UINT beam = 0;  // a beam of the middle story, of section 1
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>();
    m->doc->NewSampleModel();
    std::vector<T_MEMB_D> added;
    bench::AddBuilding(*m->doc, sz, kSects, &added);
    for (size_t i = added.size() / 2; i < added.size(); ++i)
      if (added[i].sectKey == 1) {
        m->beam = added[i].key;
        break;
      }
    // The stories name the materials their members take, as a building entered through the
    // levels dialog does: concrete beams C30, steel ones Q235 (the sample's keys 1 and 4).
    auto* stor = m->doc->GetModelDB()->Table<CClassStor>();
    CUIntArray keys;
    CArray<T_STOR_D> recs;
    stor->GetList(keys, recs);
    for (INT_PTR i = 0; i < recs.GetSize(); ++i) recs[i].beamMatlKey = 1, recs[i].steelMatlKey = 4;
    if (!stor->TR_Modify(keys, recs)) m->beam = 0;  // no edit is stored then: every case fails
    m->doc->GetModelDB()->ClearUndo();
    return m;
  });
}

// The categories of the select-and-activate window's main list that the benchmark chooses,
// by their position there.
struct Category {
  const char* name;
  UINT code;
};
const Category kCategories[] = {{"stories", QUERY_STOR},       {"member_types", QUERY_MEMB_TYPE},
                                {"materials", QUERY_MATERIAL}, {"sections", QUERY_SECTION},
                                {"thicknesses", QUERY_THICKNESS}};

int MainIndexOf(CListBox& main, UINT code) {
  for (int i = 0; i < main.GetCount(); ++i)
    if ((UINT)main.GetItemData(i) == code) return i;
  return -1;
}

std::vector<std::string> Items(CListBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    items.push_back(text.c_str() + std::string("|") + std::to_string(list.GetItemData(i)));
  }
  return items;
}

// The two edits: a beam's beta (nothing a list shows), its section (1 to 2 and back).
struct Edits {
  CClassMemb* memb;
  UINT key;
  int n = 0;
  bool Beta() {
    T_MEMB_D r;
    if (!memb->Get(key, r)) return false;
    r.beta = (++n % 2) ? 3.0 : 0.0;
    return memb->TR_Modify(key, r) && memb->Get(key, r) && r.beta == ((n % 2) ? 3.0 : 0.0);
  }
  bool Section() {
    T_MEMB_D r;
    if (!memb->Get(key, r)) return false;
    const UINT to = r.sectKey == 1 ? 2 : 1;
    r.sectKey = to;
    return memb->TR_Modify(key, r) && memb->Get(key, r) && r.sectKey == to;
  }
};

// CPU ns of one edit, the median of seven after one to warm; 0 when an edit failed.
template <class F>
double EditNs(F&& edit) {
  bool ok = edit();
  const double ns = bench::Median(
      [&] {
        const double t0 = bench::ThreadCpuNs();
        ok = edit() && ok;
        return bench::ThreadCpuNs() - t0;
      },
      7);
  return ok ? ns : 0.0;
}

CSelectActiveIdentityDlg* OpenSelectActive(CDBDoc& doc) {
  auto* dlg = new CSelectActiveIdentityDlg(nullptr);
  dlg->m_pDBDoc = &doc;
  if (!dlg->Create(IDD_CMD_SELECT_ACTIVE_IDENTITY, IDD_CMD_SELECT_ACTIVE_IDENTITY)) return nullptr;
  dlg->ShowWindow(SW_SHOW);
  return dlg;
}

// The edit figures of a case: each edit against the bare one, in the same run.
void ReportEdits(benchmark::State& state, double bare, double beta, double sect) {
  state.counters["bare_ns"] = bare;
  state.counters["beta_ns"] = beta;
  state.counters["section_ns"] = sect;
  state.counters["ratio_beta"] = beta / bare;
  state.counters["ratio_section"] = sect / bare;
}

void BM_EditSelectActivateOpen(benchmark::State& state) {
  Model& m = GetModel(bench::SizeOf(state.range(0)));
  const Category& cat = kCategories[state.range(1)];
  CDBDoc::m_pDBDoc = m.doc.get();
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  double bare = 0, beta = 0, sect = 0;
  bool same = false;
  for (auto _ : state) {
    bare = EditNs([&] { return edits.Beta(); });
    CSelectActiveIdentityDlg* dlg = OpenSelectActive(*m.doc);
    if (!dlg) break;
    CUserDriver user(dlg);
    auto* main = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_MAIN));
    user.ChooseIndex(IDC_SELACT_MAIN, MainIndexOf(*main, cat.code));
    beta = EditNs([&] { return edits.Beta(); });
    sect = EditNs([&] { return edits.Section(); });
    // What the window shows after the edits is what a window opened now shows.
    const std::vector<std::string> followed = Items(*static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_SUB)));
    dlg->DestroyWindow();
    CSelectActiveIdentityDlg* fresh = OpenSelectActive(*m.doc);
    if (!fresh) break;
    auto* freshMain = static_cast<CListBox*>(fresh->GetDlgItem(IDC_SELACT_MAIN));
    CUserDriver(fresh).ChooseIndex(IDC_SELACT_MAIN, MainIndexOf(*freshMain, cat.code));
    same = followed == Items(*static_cast<CListBox*>(fresh->GetDlgItem(IDC_SELACT_SUB)));
    fresh->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (bare <= 0 || beta <= 0 || sect <= 0) {
    state.SkipWithError("an edit was not stored");
    return;
  }
  if (!same) {
    state.SkipWithError("the followed list differs from a fresh one");
    return;
  }
  state.SetLabel(cat.name);
  ReportEdits(state, bare, beta, sect);
}

void BM_EditUnselectOpen(benchmark::State& state) {
  Model& m = GetModel(bench::SizeOf(state.range(0)));
  CDBDoc::m_pDBDoc = m.doc.get();
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  double bare = 0, beta = 0, sect = 0;
  for (auto _ : state) {
    bare = EditNs([&] { return edits.Beta(); });
    auto* dlg = new CCMUnselectIdentityDlg(nullptr);
    dlg->m_pDBDoc = m.doc.get();
    if (!dlg->Create(IDD_CMD_UNSELECT_IDENTITY, IDD_CMD_UNSELECT_IDENTITY)) break;
    dlg->ShowWindow(SW_SHOW);
    CUserDriver user(dlg);
    user.ChooseIndex(IDC_UNSELID_CATEGORY, 2);  // sections
    beta = EditNs([&] { return edits.Beta(); });
    sect = EditNs([&] { return edits.Section(); });
    dlg->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (bare <= 0 || beta <= 0 || sect <= 0) {
    state.SkipWithError("an edit was not stored");
    return;
  }
  ReportEdits(state, bare, beta, sect);
}

void BM_ChooseCategory(benchmark::State& state) {
  Model& m = GetModel(bench::SizeOf(state.range(0)));
  const Category& cat = kCategories[state.range(1)];
  CDBDoc::m_pDBDoc = m.doc.get();
  double ns = 0;
  int items = 0;
  for (auto _ : state) {
    CSelectActiveIdentityDlg* dlg = OpenSelectActive(*m.doc);
    if (!dlg) break;
    CUserDriver user(dlg);
    auto* main = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_MAIN));
    auto* sub = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_SUB));
    const int at = MainIndexOf(*main, cat.code), other = at == 0 ? 1 : 0;
    auto once = [&] {
      user.ChooseIndex(IDC_SELACT_MAIN, other);
      const double t0 = bench::ThreadCpuNs();
      user.ChooseIndex(IDC_SELACT_MAIN, at);
      return bench::ThreadCpuNs() - t0;
    };
    once();
    ns = bench::Median(once, 5);
    items = sub->GetCount();
    dlg->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (items <= 0) {
    state.SkipWithError("the list is empty");
    return;
  }
  state.SetLabel(cat.name);
  state.counters["choice_ns"] = ns;
  state.counters["items"] = items;
}

void Categories(benchmark::internal::Benchmark* b) {
  for (int size = 0; size < 2; ++size)
    for (int c = 0; c < (int)std::size(kCategories); ++c) b->Args({size, c});
}

BENCHMARK(BM_EditSelectActivateOpen)->Apply(Categories)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditUnselectOpen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseCategory)->Apply(Categories)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
