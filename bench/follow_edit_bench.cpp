// Member edits with the windows that follow changes open, as the user opened them and with
// the user's own choices in them, on the building (bench::AddBuilding on the sample model:
// beams over sections 1, 2 and 3, named KL1 to KL20 as the member-name table names them, a
// slab of thickness 1 on every story) at 10^4, 10^5 and 10^6 members in one run (the
// first argument: the members). Times are the thread's CPU time: each edit run once to
// warm, then the median of seven; the edits are counted in instructions too
// (bench::Counted: scripts/bench-instructions).
//
// The edits, of one beam of the middle story: its angle (nothing a list shows), its section
// (1 to 2 and back), its name (KL1 to KL2 and back: the member-load window's floor filter
// moves), and a beam added beside it or deleted again (each in turn: the numbers the
// identity windows show change). bare_ns: the angle edit with no window open, in the same
// run.
//
// Reported figures (counters), each at its size:
// - BM_EditSelectActivateOpen/<members>/<category>: the select-and-activate window showing
//   the category, its first item chosen by the user: beta_ns, section_ns, name_ns,
//   add_delete_ns per edit and ratio_beta, ratio_section (over bare_ns).
// - BM_EditUnselectOpen/<members>: the unselect-by-identity window on sections, its first
//   item chosen: the same figures.
// - BM_EditMembLoadOpen/<members>: the member-load window on the beams' names (line
//   members, beam), the floor filter on, a row clicked: the same figures.
// - BM_EditEveryWindowOpen/<members>: the attribute window (showing the beam), the property
//   sheet (its section tab), the
//   member-load window, the select-and-activate window (materials), the unselect window
//   (sections) and the query window open together: the same figures. Target at 10^6:
//   every edit within 1 ms.
// - BM_ChooseCategory/<members>/<category>: choosing the category in the select-and-
//   activate window (its list filled), per choice: choice_ns (target: within 20 ms at
//   10^6).
// - BM_OpenUnselect/<members>: opening the unselect window, per open: open_ns.
// - BM_StoryCount/<stories>: about 10^5 members over 10^2, 10^3 and 10^4 stories (see there).
// A case fails (an error, never a figure) when an edit is not stored, a list the user
// chooses from is empty, or what a window shows after the edits differs from what the
// same window opened afresh shows.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "BenchModel.h"
#include "afx/AfxScript.h"
#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CClassName.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/MembType.h"
#include "frame/ICmdDialog.h"
#include "host/CHostApp.h"
#include "loads/CMembLoadAssignDlg.h"
#include "res/resource.h"
#include "selection/CCMUnselectIdentityDlg.h"
#include "selection/CSelectActiveIdentityDlg.h"
#include "tools/CCmdQueryDlg.h"
#include "tools/CToolsDlg.h"

namespace {

using bench::Size;
const std::vector<UINT> kSects{1, 2, 3};
constexpr int kNames = 20;

Size SizeOf(long long members) {
  return members >= bench::kLarge.members ? bench::kLarge
         : members <= bench::kSmall.members ? bench::kSmall
                                            : Size{300, (int)members};
}

CString BeamName(int i) {
  CString s;
  s.Format("KL%d", i + 1);
  return s;
}

// The stories name the materials their members take, as a building entered through the
// levels dialog does: concrete beams C30, steel ones Q235 (the sample's keys 1 and 4).
bool NameStoryMaterials(CDBDoc& doc) {
  auto* stor = doc.GetModelDB()->Table<CClassStor>();
  CUIntArray keys;
  CArray<T_STOR_D> recs;
  stor->GetList(keys, recs);
  for (INT_PTR i = 0; i < recs.GetSize(); ++i) recs[i].beamMatlKey = 1, recs[i].steelMatlKey = 4;
  return stor->TR_Modify(keys, recs);
}

struct Model {
  std::unique_ptr<CDBDoc> doc;
  UINT beam = 0;  // a beam of the middle story, of section 1, named KL1
};

Model& GetModel(const Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>();
    m->doc->NewSampleModel();
    DB_CDataBase* db = m->doc->GetModelDB();
    // The beams' names, as the member-name window enters them.
    bench::BuildingExtras extras;
    CArray<T_NAME_D> names;
    for (int i = 0; i < kNames; ++i) {
      T_NAME_D n;
      n.name = BeamName(i);
      n.type = MembType::Beam;
      names.Add(n);
      extras.beamNames.push_back(n.name);
    }
    db->Table<CClassName>()->TR_Add(names);
    extras.slabThik = 1;
    std::vector<T_MEMB_D> added;
    const bench::Building b = bench::AddBuilding(*m->doc, sz, kSects, &added, extras);
    for (const T_MEMB_D& r : added)
      if (r.storyKey == b.MidStory() && r.sectKey == 1 && r.name == BeamName(0)) {
        m->beam = r.key;
        break;
      }
    if (!NameStoryMaterials(*m->doc)) m->beam = 0;  // no edit is stored then: every case fails
    db->ClearUndo();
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
    items.push_back(text.c_str() + std::string("|") + std::to_string(list.GetItemData(i)) +
                    (list.GetSel(i) > 0 ? "*" : ""));
  }
  return items;
}

// The three edits of one beam; each checks it was stored.
struct Edits {
  CClassMemb* memb;
  UINT key;
  int n = 0;
  bool Write(const std::function<void(T_MEMB_D&)>& change) {
    T_MEMB_D r;
    if (!memb->Get(key, r)) return false;
    change(r);
    const T_MEMB_D want = r;
    return memb->TR_Modify(key, r) && memb->Get(key, r) && r.beta == want.beta && r.sectKey == want.sectKey &&
           r.name == want.name;
  }
  bool Beta() {
    const double to = (++n % 2) ? 3.0 : 0.0;
    return Write([to](T_MEMB_D& r) { r.beta = to; });
  }
  bool Section() {
    return Write([](T_MEMB_D& r) { r.sectKey = r.sectKey == 1 ? 2 : 1; });
  }
  bool Name() {
    return Write([](T_MEMB_D& r) { r.name = r.name == BeamName(0) ? BeamName(1) : BeamName(0); });
  }
  // A beam added beside the edited one (on its points), or, every other time, deleted again.
  UINT added = 0;
  bool AddOrDelete() {
    if (added) {
      const bool ok = memb->TR_Del(added) && !memb->Exist(added);
      added = 0;
      return ok;
    }
    T_MEMB_D r;
    if (!memb->Get(key, r)) return false;
    r.key = 0, r.number = 0;
    const int before = memb->GetCount();
    if (!memb->TR_Add(r) || memb->GetCount() != before + 1) return false;
    added = memb->GetKeyAtSeq(memb->GetCount());
    return added != 0;
  }
};

// CPU ns of one edit, the median of seven after one to warm, counted as region; 0 when an
// edit failed.
template <class F>
double EditNs(const std::string& region, F&& edit) {
  bool ok = edit();
  const double ns = bench::Median(
      [&] {
        bool done = false;
        const double t = bench::CountedNs(region, [&] { done = edit(); });
        ok = ok && done;
        return t;
      },
      7);
  return ok ? ns : 0.0;
}

// The figures of a case: each edit against the bare one, in the same run.
struct EditFigures {
  double bare = 0, bareAddDel = 0, beta = 0, sect = 0, name = 0, addDel = 0;
  bool Stored() const { return bare > 0 && bareAddDel > 0 && beta > 0 && sect > 0 && name > 0 && addDel > 0; }
};

// The angle edit and the add or delete with no window open.
void TimeBare(Edits& edits, const Size& sz, EditFigures& f) {
  f.bare = EditNs("bare_" + std::to_string(sz.members), [&] { return edits.Beta(); });
  f.bareAddDel = EditNs("bare_add_delete_" + std::to_string(sz.members), [&] { return edits.AddOrDelete(); });
  if (edits.added && !edits.AddOrDelete()) f.bareAddDel = 0;
}

// The four edits with a window open, into f.
void TimeEdits(Edits& edits, const std::string& tag, EditFigures& f) {
  f.beta = EditNs(tag + "_beta", [&] { return edits.Beta(); });
  f.sect = EditNs(tag + "_section", [&] { return edits.Section(); });
  f.name = EditNs(tag + "_name", [&] { return edits.Name(); });
  f.addDel = EditNs(tag + "_add_delete", [&] { return edits.AddOrDelete(); });
  if (edits.added && !edits.AddOrDelete()) f.addDel = 0;  // the beam added last deleted
}

void ReportEdits(benchmark::State& state, const EditFigures& f) {
  state.counters["bare_ns"] = f.bare;
  state.counters["beta_ns"] = f.beta;
  state.counters["section_ns"] = f.sect;
  state.counters["name_ns"] = f.name;
  state.counters["add_delete_ns"] = f.addDel;
  state.counters["bare_add_delete_ns"] = f.bareAddDel;
  state.counters["ratio_beta"] = f.beta / f.bare;
  state.counters["ratio_section"] = f.sect / f.bare;
}

std::string Tag(const char* what, const Size& sz) { return std::string(what) + "_" + std::to_string(sz.members); }

// ---- the windows, opened and chosen in as the user does ----------------------------------

// The select-and-activate window on a category, its first item chosen; what its sub list
// shows (empty when the list is).
CSelectActiveIdentityDlg* OpenSelectActive(CDBDoc& doc, UINT code) {
  auto* dlg = new CSelectActiveIdentityDlg(nullptr);
  dlg->m_pDBDoc = &doc;
  if (!dlg->Create(IDD_CMD_SELECT_ACTIVE_IDENTITY, IDD_CMD_SELECT_ACTIVE_IDENTITY)) return nullptr;
  dlg->ShowWindow(SW_SHOW);
  CUserDriver user(dlg);
  auto* main = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_MAIN));
  user.ChooseIndex(IDC_SELACT_MAIN, MainIndexOf(*main, code));
  if (static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_SUB))->GetCount() > 0) user.SelectRows(IDC_SELACT_SUB, {0});
  return dlg;
}
std::vector<std::string> SubItems(CDialog* dlg) { return Items(*static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_SUB))); }

// The unselect window on sections, its first item chosen.
CCMUnselectIdentityDlg* OpenUnselect(CDBDoc& doc) {
  auto* dlg = new CCMUnselectIdentityDlg(nullptr);
  dlg->m_pDBDoc = &doc;
  if (!dlg->Create(IDD_CMD_UNSELECT_IDENTITY, IDD_CMD_UNSELECT_IDENTITY)) return nullptr;
  dlg->ShowWindow(SW_SHOW);
  CUserDriver user(dlg);
  user.ChooseIndex(IDC_UNSELID_CATEGORY, 2);  // sections
  if (static_cast<CListBox*>(dlg->GetDlgItem(IDC_UNSELID_LIST))->GetCount() > 0) user.SelectRows(IDC_UNSELID_LIST, {0});
  return dlg;
}
std::vector<std::string> UnselectItems(CDialog* dlg) {
  return Items(*static_cast<CListBox*>(dlg->GetDlgItem(IDC_UNSELID_LIST)));
}

// The member-load window's rows: "NAME/FLOOR" each, "-" marking the hidden ones.
std::string MembLoadRows(CMembLoadAssignDlg& dlg) {
  CMembLoadAssignGrid& g = dlg.GetGrid();
  std::string s;
  for (ROWCOL r = 1; r < g.GetRowCount(); ++r)
    s += std::string(g.IsRowHidden(r) ? "-" : "") + g.GetValueRowCol(r, g.GetColumnNoFor(CMembLoadAssignGrid::COL_NAME)).c_str() +
         "/" + g.GetValueRowCol(r, g.GetColumnNoFor(CMembLoadAssignGrid::COL_PLAN)).c_str() + " ";
  return s;
}

// Runs the member-load window on the beams' names (the floor filter on, as it opens), a
// row clicked, with inside (dialog) as the rest of the user's work; its rows are then
// compared with a window opened afresh. FALSE when it shows no row or differs.
bool InMembLoadWindow(CDBDoc& doc, const std::function<void(CMembLoadAssignDlg&)>& inside) {
  CDBDoc::m_pDBDoc = &doc;
  std::string followed, fresh;
  auto run = [&](std::string& rows, bool work) {
    AfxQueueDialogScript([&](CDialog& d) {
      CUserDriver u(&d);
      auto& dlg = static_cast<CMembLoadAssignDlg&>(d);
      u.Click(IDC_MBLD_KIND_LINE);
      u.ChooseIndex(IDC_MBLD_MEMB_TYPE, 1);  // beams
      if (work) {
        u.ClickCell(u.FindControl(IDC_MBLD_GRID), 1, CMembLoadAssignGrid::LOAD_GRID_COL);
        inside(dlg);
      }
      rows = dlg.GetGrid().GetRowCount() > 1 ? MembLoadRows(dlg) : std::string();
      u.Click(IDC_MBLD_CLOSE);
    });
    ICmdDialog::DoModal("CMembLoadAssignDlg", nullptr);
    AfxClearScriptQueue();
  };
  run(followed, true);
  run(fresh, false);
  return !followed.empty() && followed == fresh;
}

// ---- the cases ---------------------------------------------------------------------------

void BM_EditSelectActivateOpen(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  const Category& cat = kCategories[state.range(1)];
  CDBDoc::m_pDBDoc = m.doc.get();
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  EditFigures f;
  bool listed = false, same = false;
  for (auto _ : state) {
    TimeBare(edits, sz, f);
    CSelectActiveIdentityDlg* dlg = OpenSelectActive(*m.doc, cat.code);
    if (!dlg) break;
    listed = !SubItems(dlg).empty();
    TimeEdits(edits, Tag("select_activate", sz) + "_" + cat.name, f);
    // What the window shows after the edits is what a window opened now shows.
    const std::vector<std::string> followed = SubItems(dlg);
    dlg->DestroyWindow();
    CSelectActiveIdentityDlg* fresh = OpenSelectActive(*m.doc, cat.code);
    if (!fresh) break;
    same = followed == SubItems(fresh);
    fresh->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!listed) return state.SkipWithError("the list the user chooses from is empty");
  if (!f.Stored()) return state.SkipWithError("an edit was not stored");
  if (!same) return state.SkipWithError("the followed list differs from a fresh one");
  state.SetLabel(cat.name);
  ReportEdits(state, f);
}

void BM_EditUnselectOpen(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  CDBDoc::m_pDBDoc = m.doc.get();
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  EditFigures f;
  bool listed = false, same = false;
  for (auto _ : state) {
    TimeBare(edits, sz, f);
    CCMUnselectIdentityDlg* dlg = OpenUnselect(*m.doc);
    if (!dlg) break;
    listed = !UnselectItems(dlg).empty();
    TimeEdits(edits, Tag("unselect", sz), f);
    const std::vector<std::string> followed = UnselectItems(dlg);
    dlg->DestroyWindow();
    CCMUnselectIdentityDlg* fresh = OpenUnselect(*m.doc);
    if (!fresh) break;
    same = followed == UnselectItems(fresh);
    fresh->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!listed) return state.SkipWithError("the list the user chooses from is empty");
  if (!f.Stored()) return state.SkipWithError("an edit was not stored");
  if (!same) return state.SkipWithError("the followed list differs from a fresh one");
  ReportEdits(state, f);
}

void BM_EditMembLoadOpen(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  EditFigures f;
  bool same = false;
  for (auto _ : state) {
    CDBDoc::m_pDBDoc = m.doc.get();
    TimeBare(edits, sz, f);
    same = InMembLoadWindow(*m.doc, [&](CMembLoadAssignDlg&) {
      TimeEdits(edits, Tag("memb_load", sz), f);
    });
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!f.Stored()) return state.SkipWithError("an edit was not stored");
  if (!same) return state.SkipWithError("the window shows no row, or its rows differ from a fresh window's");
  ReportEdits(state, f);
}

void BM_EditEveryWindowOpen(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  EditFigures f;
  bool opened = false, same = false;
  for (auto _ : state) {
    CDBDoc::m_pDBDoc = m.doc.get();
    TimeBare(edits, sz, f);
    // The attribute window, the property sheet (its section tab), the query window, the
    // select-and-activate window on materials and the unselect window on sections; the
    // member-load window (modal) last, the edits made while it is open.
    int toolMode = 3, tab = 1;
    ICmdDialog::DoModeless("CToolsDlg", nullptr, &toolMode);
    ICmdDialog::DoModeless("CModelDefProperty", nullptr, &tab);
    auto* query = new CCmdQueryDlg(nullptr);
    const bool queryOpen = query->Create(IDD_CMD_QUERY, nullptr);
    if (queryOpen) query->ShowWindow(SW_SHOW);
    else delete query;
    CSelectActiveIdentityDlg* sa = OpenSelectActive(*m.doc, QUERY_MATERIAL);
    CCMUnselectIdentityDlg* un = OpenUnselect(*m.doc);
    auto* tools = dynamic_cast<CToolsDlg*>(CUserDriver::FindDialog(IDD_CMD_TOOLS));
    char picked = 'm';
    if (tools) tools->Data2Dlg(picked, m.beam);  // the beam the user picked
    CWnd* sheet = CUserDriver::FindDialog(IDD_CMD_MODEL_DEF_PROPERTY);
    opened = tools && sheet && queryOpen && sa && un;
    same = opened && InMembLoadWindow(*m.doc, [&](CMembLoadAssignDlg&) {
             TimeEdits(edits, Tag("every_window", sz), f);
           });
    for (CWnd* w : {static_cast<CWnd*>(sa), static_cast<CWnd*>(un), static_cast<CWnd*>(tools), sheet})
      if (w) w->DestroyWindow();
    if (queryOpen) query->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!opened) return state.SkipWithError("a window did not open");
  if (!f.Stored()) return state.SkipWithError("an edit was not stored");
  if (!same) return state.SkipWithError("the member-load window's rows differ from a fresh window's");
  ReportEdits(state, f);
}

void BM_ChooseCategory(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  const Category& cat = kCategories[state.range(1)];
  CDBDoc::m_pDBDoc = m.doc.get();
  double ns = 0;
  int items = 0;
  for (auto _ : state) {
    CSelectActiveIdentityDlg* dlg = OpenSelectActive(*m.doc, cat.code);
    if (!dlg) break;
    CUserDriver user(dlg);
    auto* main = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_MAIN));
    auto* sub = static_cast<CListBox*>(dlg->GetDlgItem(IDC_SELACT_SUB));
    const int at = MainIndexOf(*main, cat.code), other = at == 0 ? 1 : 0;
    const std::string region = Tag("choose", sz) + "_" + cat.name;
    auto once = [&] {
      user.ChooseIndex(IDC_SELACT_MAIN, other);
      return bench::CountedNs(region, [&] { user.ChooseIndex(IDC_SELACT_MAIN, at); });
    };
    once();
    ns = bench::Median(once, 5);
    items = sub->GetCount();
    dlg->DestroyWindow();
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (items <= 0) return state.SkipWithError("the list is empty");
  state.SetLabel(cat.name);
  state.counters["choice_ns"] = ns;
  state.counters["items"] = items;
}

void BM_OpenUnselect(benchmark::State& state) {
  const Size sz = SizeOf(state.range(0));
  Model& m = GetModel(sz);
  CDBDoc::m_pDBDoc = m.doc.get();
  bool opened = true;
  auto once = [&] {
    CCMUnselectIdentityDlg* dlg = nullptr;
    const double ns = bench::CountedNs(Tag("open_unselect", sz), [&] {
      dlg = new CCMUnselectIdentityDlg(nullptr);
      dlg->m_pDBDoc = m.doc.get();
      if (!dlg->Create(IDD_CMD_UNSELECT_IDENTITY, IDD_CMD_UNSELECT_IDENTITY)) {
        delete dlg;
        dlg = nullptr;
      }
    });
    if (!dlg) opened = false;
    else dlg->DestroyWindow();
    return ns;
  };
  double ns = 0;
  for (auto _ : state) {
    once();
    ns = bench::Median(once, 5);
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!opened) return state.SkipWithError("the window did not open");
  state.counters["open_ns"] = ns;
}

// The same members over more and more stories: what grows with the stories and not with
// the members.
struct StoriesModel : Model {};
Model& GetModelOfStories(int stories) {
  const Size sz{stories, 100000};
  // Kept by the story count (in the place of the members: one model a count).
  return bench::Kept<StoriesModel>(Size{stories, stories}, [&sz] {
    auto m = std::make_unique<StoriesModel>();
    m->doc = std::make_unique<CDBDoc>();
    m->doc->NewSampleModel();
    std::vector<T_MEMB_D> added;
    const bench::Building b = bench::AddBuilding(*m->doc, sz, kSects, &added);
    for (const T_MEMB_D& r : added)
      if (r.storyKey == b.MidStory() && r.sectKey == 1) {
        m->beam = r.key;
        break;
      }
    if (!NameStoryMaterials(*m->doc)) m->beam = 0;
    m->doc->GetModelDB()->ClearUndo();
    return m;
  });
}

// BM_StoryCount/<stories>: about 10^5 members over 10^2, 10^3 and 10^4 stories: section_ns,
// a beam's section edit with the select-and-activate window on materials (the materials
// applied by the stories), and open_unselect_ns, opening the unselect window (target: both
// the same at every story count).
void BM_StoryCount(benchmark::State& state) {
  const int stories = (int)state.range(0);
  Model& m = GetModelOfStories(stories);
  CDBDoc::m_pDBDoc = m.doc.get();
  Edits edits{m.doc->GetModelDB()->Table<CClassMemb>(), m.beam};
  double section = 0, open = 0;
  bool listed = false, opened = true;
  for (auto _ : state) {
    CSelectActiveIdentityDlg* dlg = OpenSelectActive(*m.doc, QUERY_MATERIAL);
    if (!dlg) break;
    listed = !SubItems(dlg).empty();
    section = EditNs("stories_section_" + std::to_string(stories), [&] { return edits.Section(); });
    dlg->DestroyWindow();
    auto once = [&] {
      CCMUnselectIdentityDlg* un = nullptr;
      const double ns = bench::CountedNs("stories_open_unselect_" + std::to_string(stories), [&] {
        un = new CCMUnselectIdentityDlg(nullptr);
        un->m_pDBDoc = m.doc.get();
        if (!un->Create(IDD_CMD_UNSELECT_IDENTITY, IDD_CMD_UNSELECT_IDENTITY)) {
          delete un;
          un = nullptr;
        }
      });
      if (!un) opened = false;
      else un->DestroyWindow();
      return ns;
    };
    once();
    open = bench::Median(once, 5);
  }
  CDBDoc::m_pDBDoc = nullptr;
  if (!listed) return state.SkipWithError("the list the user chooses from is empty");
  if (!(section > 0)) return state.SkipWithError("an edit was not stored");
  if (!opened) return state.SkipWithError("the window did not open");
  state.counters["section_ns"] = section;
  state.counters["open_unselect_ns"] = open;
  state.counters["members"] = m.doc->GetModelDB()->Table<CClassMemb>()->GetCount();
}
BENCHMARK(BM_StoryCount)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

const long long kSizes[] = {10000, 100000, 1000000};

void Categories(benchmark::internal::Benchmark* b) {
  for (long long size : kSizes)
    for (int c = 0; c < (int)std::size(kCategories); ++c) b->Args({size, c});
}
void Sizes(benchmark::internal::Benchmark* b) {
  for (long long size : kSizes) b->Args({size});
}

BENCHMARK(BM_EditSelectActivateOpen)->Apply(Categories)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditUnselectOpen)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditMembLoadOpen)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditEveryWindowOpen)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseCategory)->Apply(Categories)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenUnselect)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
