// A change of the unit system while windows are open, as the application gives it
// (CDBDoc::ChangeUnitSystem): every window the dialog factory opens, the exported classes
// the application builds itself and the tool windows (FactoryWindows::Places), opened on
// the sample model with members added.
// - Switched while open, a window shows what the same window opened under the new units
//   shows: every control's text and state, the cells of its grids, the rows of its lists
//   and property lists (unit labels, values, headers);
// - the same physical value typed into any of its number fields after the switch stores
//   what it stores when typed into the window opened under the new units.
// Both ways: from kN and m to N and mm, and back. And opened under N and mm, no window
// names a unit of kN and m (a label left as its template wrote it).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "afx/CUserDriver.h"
#include "afx/IAfxCellTarget.h"
#include "db/CUnitCtrl.h"
#include "tests/factory/FactoryWindows.h"

namespace {

using namespace factory_windows;

struct Units {
  const char* force;
  const char* length;
};
struct Switch {
  Units from, to;
};
const Switch kSwitches[] = {{{"kN", "m"}, {"N", "mm"}}, {{"N", "mm"}, {"kN", "m"}}};

// Every window under w, depth first.
void Below(CWnd* w, std::vector<CWnd*>& out) {
  for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    out.push_back(CWnd::FromHandlePermanent(c->m_hWnd) ? CWnd::FromHandlePermanent(c->m_hWnd) : c);
    Below(c, out);
  }
}

// What a window shows: the `show dialog` lines, then the cells of each grid, the rows of
// each list control and the rows of each property list under it.
std::vector<std::string> Shows(CWnd& w) {
  std::vector<std::string> out;
  for (const CString& l : AfxDescribeDialog(&w)) out.push_back(Str(l));
  std::vector<CWnd*> below;
  Below(&w, below);
  for (CWnd* c : below) {
    const std::string id = std::to_string(c->GetDlgCtrlID()) + " ";
    if (auto* grid = dynamic_cast<IAfxCellTarget*>(c))
      for (const CString& l : grid->UserDescribeCells()) out.push_back(id + Str(l));
    for (const CString& l : AfxDescribeList(c)) out.push_back(id + Str(l));
    if (auto* list = dynamic_cast<CPropList*>(c))
      for (int i = 0; i < list->GetRowCount(); ++i)
        out.push_back(id + Str(list->GetRow(i)->GetName()) + " = " + Str(list->GetRow(i)->FormatProperty()));
  }
  return out;
}

// The lines of b that differ from a's, and a's missing from b, one a line.
std::string Differs(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  std::string out;
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string a = i < want.size() ? want[i] : "(none)", b = i < got.size() ? got[i] : "(none)";
    if (a != b) out += "want " + a + "\n got " + b + "\n";
  }
  return out;
}

class UnitChangeSweep : public FactoryWindows {
 protected:
  void Use(const Units& u) { ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(u.force, u.length)); }
  void Change(const Units& u) {
    ASSERT_TRUE(doc->ChangeUnitSystem(u.force, u.length));
    AfxPumpMessages();
  }
};

TEST_F(UnitChangeSweep, AWindowSwitchedWhileOpenShowsWhatItShowsOpenedUnderTheNewUnits) {
  for (const Switch& sw : kSwitches) {
    for (const Place& p : Places()) {
      SCOPED_TRACE(p.name + " to " + sw.to.force + " " + sw.to.length);
      std::vector<std::string> fresh, switched;
      NewModel();
      Use(sw.to);
      p.run(*this, [&](CWnd& w) { fresh = Shows(w); });
      NewModel();
      Use(sw.from);
      p.run(*this, [&](CWnd& w) {
        Change(sw.to);
        switched = Shows(w);
      });
      EXPECT_EQ(Differs(fresh, switched), "");
    }
  }
}

TEST_F(UnitChangeSweep, OpenedUnderNAndMmNoWindowNamesAUnitOfKNAndM) {
  CUnitCtrl kNm, Nmm;
  ASSERT_TRUE(Nmm.SetUnitSystem("N", "mm"));
  std::set<std::string> foreign;
  for (int kind = 1; kind < UNIT_KIND_END; ++kind)
    if (Str(kNm.GetUnitName(kind)) != Str(Nmm.GetUnitName(kind))) foreign.insert(Str(kNm.GetUnitName(kind)));
  for (int kind = 1; kind < UNIT_KIND_END; ++kind) foreign.erase(Str(Nmm.GetUnitName(kind)));
  for (const Place& p : Places()) {
    SCOPED_TRACE(p.name);
    NewModel();
    Use({"N", "mm"});
    p.run(*this, [&](CWnd& w) {
      for (const std::string& line : Shows(w)) {
        std::string word;
        for (char c : line + " ") {
          if (std::string(" \t[](),:\"=;").find(c) == std::string::npos) {
            word += c;
            continue;
          }
          EXPECT_FALSE(foreign.count(word)) << word << " in " << line;
          word.clear();
        }
      }
    });
  }
}

TEST_F(UnitChangeSweep, AValueTypedAfterTheSwitchStoresWhatItStoresTypedUnderTheNewUnits) {
  const Switch& sw = kSwitches[0];
  for (const Place& p : Places()) {
    for (const std::string& id : FieldIds(p)) {
      SCOPED_TRACE(p.name + " field " + id);
      Snapshot stored[2];
      for (int pass = 0; pass < 2; ++pass) {
        NewModel();
        Use(pass == 0 ? sw.from : sw.to);
        p.run(*this, [&](CWnd& w) {
          if (pass == 0) Change(sw.to);
          CNumberFieldInfo f;
          ASSERT_TRUE(FindField(w, id, f));
          TypeAndCommit(w, f, Fmt(ToCurrent(f, Inside(f))));
        });
        stored[pass] = Take(*doc);
      }
      EXPECT_EQ(Diff(stored[1], stored[0], 1e-12, false), "");
    }
  }
}

}  // namespace
