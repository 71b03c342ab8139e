// The slab settings on the building (bench::AddBuilding) at both sizes: 10^2 stories of
// 10^4 members and 10^3 stories of 10^6 members, with a slab over every bay of a tenth of
// the stories (spread over the building).
//
// Every case is run once on each building to warm, then timed (thread CPU) as the median
// of five runs on the small building and three on the large one; it reports the cost per
// unit on each and ratio = large / small (target: within 3):
// - BM_OpenSlabDialog: the slab detail settings opened through the factory and closed (its
//   story list without the empty stories, the load rules); the unit is a story of the
//   building per opening (the list has a row a story and reads a count per story, never
//   the members); ns_per_open_* beside it.
// - BM_ApplyDirections: one Apply of the reinforcement direction window, open, with every
//   slab selected in the view: the slabs taken from the selection, one transaction over
//   their records and the redraw command; the unit is a slab. Undone after, untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "BenchModel.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "analysis/CCmdDetailSlabDirDlg.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassSdir.h"
#include "db/CDBDoc.h"
#include "db/CViewCtrl.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "ui/CDlgModelessMgr.h"
#include "view/I_ModelBase.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::unique_ptr<I_ModelBase> view;
  DB_CDataBase* db = nullptr;
  CUIntArray slabs;
  int stories = 0;
};

// The building, then a slab (type 301) over every bay of every tenth story.
std::unique_ptr<Model> MakeModel(const bench::Size& sz) {
  bench::App();
  auto m = std::make_unique<Model>();
  m->doc = std::make_unique<CDBDoc>(FALSE);
  m->db = m->doc->GetModelDB();
  const bench::Building b = bench::AddBuilding(*m->doc, sz);
  m->stories = (int)b.stories.size();
  auto* pont = m->db->Table<CClassPont>();
  auto* memb = m->db->Table<CClassMemb>();
  CArray<T_MEMB_D> slabs;
  for (size_t si = 0; si < b.stories.size(); si += 10) {
    CUIntArray pts;  // the story's grid of points, row by row
    pont->GetKeyListOfStory(b.stories[si], pts);
    if (pts.GetSize() != (INT_PTR)b.rows * b.cols) continue;
    for (int r = 0; r + 1 < b.rows; ++r)
      for (int c = 0; c + 1 < b.cols; ++c) {
        const INT_PTR p = r * b.cols + c;
        T_MEMB_D s;
        s.type = 301, s.storyKey = b.stories[si];
        for (INT_PTR k : {p, p + 1, p + 1 + b.cols, p + b.cols}) s.points.Add(pts[k]);
        slabs.Add(std::move(s));
      }
  }
  const UINT first = memb->GetNewKey();
  memb->TR_Add(slabs);
  for (INT_PTR i = 0; i < slabs.GetSize(); ++i) m->slabs.Add(first + (UINT)i);
  m->db->ClearUndo();
  m->view = std::make_unique<I_ModelBase>(m->doc.get());
  return m;
}

// A case's CPU ns and its units on a building.
using Run = std::function<std::pair<double, double>(Model&)>;

// A building made current (the document and the view) while its size is measured.
struct Current {
  std::unique_ptr<Model> m;
  explicit Current(const bench::Size& sz) : m(MakeModel(sz)) {
    CDBDoc::m_pDBDoc = m->doc.get();
    I_ModelBase::SetCurMySelfST(m->view.get());
  }
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;
  ~Current() {
    I_ModelBase::SetCurMySelfST(nullptr);
    CDBDoc::m_pDBDoc = nullptr;
  }
};

void Judge(benchmark::State& state, const Run& run, const char* whole = nullptr) {
  const bench::SizeRatio r = bench::ReportLargeOverSmallEach(state, [&run](const bench::Size& sz) -> bench::CaseRun {
    auto current = std::make_shared<Current>(sz);
    return [&run, current] { return run(*current->m); };
  });
  if (r.ok && whole) {
    state.counters[std::string(whole) + "_small"] = r.small * bench::kSmall.stories;
    state.counters[std::string(whole) + "_large"] = r.large * bench::kLarge.stories;
  }
}

void BM_OpenSlabDialog(benchmark::State& state) {
  Judge(
      state,
      [](Model& m) {
        const int reps = 20;
        int opened = 0;
        const double t0 = bench::ThreadCpuNs();
        for (int i = 0; i < reps; ++i) {
          AfxQueueDialogScript([](CDialog& d) { d.EndDialog(IDCANCEL); });
          opened += ICmdDialog::DoModal("CCmdDetailSlabDlg", nullptr) == IDCANCEL;
        }
        const double ns = bench::ThreadCpuNs() - t0;
        return std::make_pair(opened == reps ? ns : -1.0, (double)reps * (double)m.stories);
      },
      "ns_per_open");
}
BENCHMARK(BM_OpenSlabDialog)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ApplyDirections(benchmark::State& state) {
  Judge(state, [](Model& m) {
    ICmdDialog::DoModeless("CCmdDetailSlabDirDlg", nullptr, nullptr);
    auto* dlg = static_cast<CCmdDetailSlabDirDlg*>(m.doc->GetDlgCtrl()->GetDlg(IDD_CMD_DETAIL_SLAB_DIR));
    if (!dlg) return std::make_pair(-1.0, 1.0);
    CUserDriver user(dlg);
    user.Type(IDC_SDIR_ANGLE, "30");
    CUIntArray none;
    m.db->GetViewCtrl()->Select(nullptr, none, m.slabs, none, none, 0, 0, 1);
    const int undo = m.db->GetUndoCount();
    const double t0 = bench::ThreadCpuNs();
    user.Click(IDC_SDIR_APPLY);
    const double ns = bench::ThreadCpuNs() - t0;
    auto* sdir = m.db->Table<CClassSdir>();
    const bool written = sdir->GetCount() == (int)m.slabs.GetSize();
    dlg->DestroyWindow();
    m.db->GetViewCtrl()->Clear();
    while (m.db->GetUndoCount() > undo) m.db->Undo();
    m.db->ClearUndo();
    return std::make_pair(written ? ns : -1.0, (double)m.slabs.GetSize());
  });
}
BENCHMARK(BM_ApplyDirections)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
