/*
 * Draws one random user action as cmdhost lines. Next lets the weights choose a view or model
 * action first. Otherwise Collect walks the dialog's visible children, and Classify turns each
 * reachable, nameable control into a Target with its counts. ControlAction then writes lines for a
 * picked usable target, through GridAction and PropAction for grids and property rows. OK and
 * Cancel are kept apart and drawn seldom, and a fresh selection may be followed by a push button's
 * click.
 */
#include "UserActions.h"

#include <algorithm>

#include "afx/AfxStyles.h"
#include "afx/CButton.h"
#include "afx/CCheckListBox.h"
#include "afx/CComboBox.h"
#include "afx/CEdit.h"
#include "afx/CListBox.h"
#include "afx/CListCtrl.h"
#include "afx/CScrollBar.h"
#include "afx/CSliderCtrl.h"
#include "afx/CSpinButtonCtrl.h"
#include "afx/CTabCtrl.h"
#include "afx/CUserDriver.h"
#include "afx/IAfxCellTarget.h"
#include "RandomValues.h"
#include "ScriptStep.h"
#include "uiutil/CPropList.h"

namespace {

// What the user can act on, with what the action needs to know.
struct Target {
  enum Kind { EDIT, COMBO, LIST, CHECKLIST, LISTCTRL, TAB, PUSH, OKCANCEL, CHECK, SPIN, SLIDER, SCROLL, GRID, PROPS };
  Kind kind;
  std::string name;
  int count = 0;      // items; grid rows; property rows
  int count2 = 0;     // grid columns
  bool typed = false; // a combo that takes typed text
  int lo = 0, hi = 0; // slider range
  // The control itself: PropAction reads its property list through it, and a CHECK target reads
  // its button style.
  CWnd* wnd = nullptr;
};

std::string Num(int n) { return std::to_string(n); }
// Item, row and choice numbers are written with '#', e.g. "#3".
std::string Index(int n) { return "#" + Num(n); }

// The standard dialog ids are written by their symbols, any other id as its decimal number.
std::string IdName(int id) {
  switch (id) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
    default: return Num(id);
  }
}

// The name that finds w in the dialog: its id, else TEMPLATE:ID of its nearest page;
// empty when neither does.
std::string NameOf(CUserDriver& drv, CWnd* w) {
  const int id = w->GetDlgCtrlID();
  // An id at or below zero, or 0xFFFF, gives no name.
  if (id <= 0 || id == 0xFFFF) return std::string();
  // The bare id is used only when the driver's lookup of it returns this very control. A second
  // control sharing the id falls to its page name.
  if (drv.FindControl(id) == w) return IdName(id);
  // Only the nearest ancestor with a template id is tried. Its TEMPLATE:ID must again find w, else
  // the control stays unnamed and is left alone.
  for (CWnd* p = w->GetParent(); p; p = p->GetParent()) {
    if (p->GetTemplateID() == 0) continue;
    const std::string n = Num(p->GetTemplateID()) + ":" + Num(id);
    return drv.FindControl(n.c_str()) == w ? n : std::string();
  }
  return std::string();
}

void Classify(CUserDriver& drv, CWnd* w, std::vector<Target>& out) {
  // The class tests use the object mapped to the handle, while the style is read from w.
  CWnd* obj = CWnd::FromHandle(w->m_hWnd);
  const DWORD style = w->GetStyle();
  Target t{Target::EDIT, NameOf(drv, w)};
  t.wnd = w;
  // Unnamed controls are dropped before any class test.
  if (t.name.empty()) return;
  if (auto* g = dynamic_cast<IAfxCellTarget*>(obj)) {
    t.kind = Target::GRID;
    // Rows are one fewer than the entries UserDescribeCells returns.
    t.count = (int)g->UserDescribeCells().size() - 1;
    t.count2 = (int)g->UserDescribeColumns().size();
  } else if (dynamic_cast<CEdit*>(obj)) {
    // A read-only edit is no target.
    if (style & ES_READONLY) return;
    t.kind = Target::EDIT;
  } else if (auto* c = dynamic_cast<CComboBox*>(obj)) {
    t.kind = Target::COMBO;
    t.count = c->GetCount();
    // The low two style bits hold the combo type, and every type but a drop-down list takes typed
    // text.
    t.typed = (style & 0x3u) != CBS_DROPDOWNLIST;
  } else if (auto* cl = dynamic_cast<CCheckListBox*>(obj)) {
    t.kind = Target::CHECKLIST;
    t.count = cl->GetCount();
  } else if (auto* l = dynamic_cast<CListBox*>(obj)) {
    t.kind = Target::LIST;
    t.count = l->GetCount();
  } else if (auto* lc = dynamic_cast<CListCtrl*>(obj)) {
    t.kind = Target::LISTCTRL;
    t.count = lc->GetItemCount();
  } else if (auto* tab = dynamic_cast<CTabCtrl*>(obj)) {
    t.kind = Target::TAB;
    t.count = tab->GetItemCount();
  } else if (dynamic_cast<CSpinButtonCtrl*>(obj)) {
    t.kind = Target::SPIN;
  } else if (auto* sl = dynamic_cast<CSliderCtrl*>(obj)) {
    t.kind = Target::SLIDER;
    t.lo = sl->GetRangeMin();
    t.hi = sl->GetRangeMax();
  } else if (dynamic_cast<CScrollBar*>(obj)) {
    t.kind = Target::SCROLL;
  } else if (dynamic_cast<CButton*>(obj)) {
    // Group boxes are skipped; check boxes and radio buttons are CHECK targets. Every other button
    // style is a push button, or OKCANCEL when its id is IDOK or IDCANCEL.
    switch (style & BS_TYPEMASK) {
      case BS_GROUPBOX: return;
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
      case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        t.kind = Target::CHECK;
        break;
      default:
        t.kind = (w->GetDlgCtrlID() == IDOK || w->GetDlgCtrlID() == IDCANCEL) ? Target::OKCANCEL : Target::PUSH;
    }
  } else {
    // A control of any other class is not acted on.
    return;
  }
  out.push_back(t);
}

// The reachable controls under w, depth first; the first visible property list.
void Collect(CUserDriver& drv, CWnd* w, std::vector<Target>& out, bool& props) {
  for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    // A hidden window is skipped together with everything under it.
    if (!c->IsWindowVisible()) continue;
    if (auto* list = dynamic_cast<CPropList*>(CWnd::FromHandlePermanent(c->m_hWnd))) {
      // Only the first reachable property list with rows becomes the "props" target. No property
      // list is descended into.
      if (!props && CUserDriver::CanReach(c) && list->GetRowCount() > 0) {
        Target t{Target::PROPS, "props"};
        t.count = list->GetRowCount();
        t.wnd = c;
        out.push_back(t);
        props = true;
      }
      continue;
    }
    if (CUserDriver::CanReach(c)) Classify(drv, c, out);
    // Children are walked whether or not their parent was reachable. A grid's inner windows never
    // are, since the grid is acted on as one target.
    if (!dynamic_cast<IAfxCellTarget*>(CWnd::FromHandle(c->m_hWnd))) Collect(drv, c, out, props);
  }
}

// The view's places: the enriched sample's points on 1F and between them, and a few off
// the grid.
const int kPlaces[][2] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {12, 0}, {12, 6}, {3, 0}, {3, 3},
                          {9, 3}, {6, 3}, {0, 3}, {-2, -2}, {14, 9}, {6, 1}};

std::string Place(CRandomSource& rnd) {
  // One kPlaces entry is drawn by its index and written as "x y".
  const auto& p = kPlaces[rnd.Below((int)(sizeof kPlaces / sizeof kPlaces[0]))];
  return Num(p[0]) + " " + Num(p[1]);
}

std::string TypeLine(const Target& t, CRandomSource& rnd) {
  return "type " + t.name + " " + ScenarioWord(CRandomValues::Text(rnd));
}

std::vector<std::string> GridAction(const Target& t, CRandomSource& rnd) {
  // Row and column are drawn from at least 1, so a grid without rows still gets row 1.
  const int row = rnd.Between(1, std::max(t.count, 1));
  const int col = rnd.Between(1, std::max(t.count2, 1));
  // Weights 6:3:3:1 choose among a cell edit, a paste, a row selection and a cell click.
  switch (rnd.Weighted({6, 3, 3, 1})) {
    case 0: return {"cell " + t.name + " " + Num(row) + " " + Num(col) + " " + ScenarioWord(CRandomValues::Text(rnd))};
    case 1:
      // 60% of pastes start at column 1.
      return {"paste " + t.name + " " + Num(row) + " " + Num(rnd.Percent(60) ? 1 : col) + " " +
              ScenarioWord(CRandomValues::PasteBlock(rnd))};
    case 2: {
      std::string line = "rows " + t.name + " " + Num(row);
      // 30% of selections add an end row, and 60% are followed by Delete.
      if (rnd.Percent(30)) line += " " + Num(rnd.Between(1, std::max(t.count, 1)));
      if (rnd.Percent(60)) return {line, "key " + t.name + " DELETE"};
      return {line};
    }
    default: return {"click " + t.name + " " + Num(row) + " " + Num(col)};
  }
}

std::vector<std::string> PropAction(const Target& t, CRandomSource& rnd) {
  // Collect made this target only from a CPropList, so the static cast holds.
  auto* list = static_cast<CPropList*>(CWnd::FromHandlePermanent(t.wnd->m_hWnd));
  const int r = rnd.Below(t.count);
  const CCmbBtnProp* row = list->GetRow(r);
  const std::string name = Index(r);
  // A missing row, or 5% of draws, presses Delete on the row.
  if (!row || rnd.Percent(5)) return {"propdel " + name};  // the application's Delete key
  // A row with buttons presses one of them in 30% of draws.
  if (!row->GetButtons().IsEmpty() && rnd.Percent(30))
    return {"propbutton " + name + " " + Num(rnd.Below((int)row->GetButtons().GetSize()))};
  switch (row->GetColType()) {
    case PROP_COL_EDIT: return {"prop " + name + " " + ScenarioWord(CRandomValues::Text(rnd))};
    // A combo-edit row types a text in 40% of draws, else chooses like a combo. A combo without
    // choices falls through to selecting the row.
    case PROP_COL_COMBO_EDIT:
      if (rnd.Percent(40)) return {"prop " + name + " " + ScenarioWord(CRandomValues::Text(rnd))};
      [[fallthrough]];
    case PROP_COL_COMBO:
      if (row->GetChoices().GetSize() > 0) return {"prop " + name + " " + Index(rnd.Below((int)row->GetChoices().GetSize()))};
      [[fallthrough]];
    default: return {"propsel " + name};  // rows that take no value: the user selects them
  }
}

std::vector<std::string> ControlAction(const Target& t, CRandomSource& rnd) {
  static const char* const keys[] = {"DELETE", "RETURN", "ESCAPE", "TAB"};
  static const char* const codes[] = {"LINEUP", "LINEDOWN", "PAGEUP", "PAGEDOWN", "THUMBPOSITION", "THUMBTRACK"};
  // 6% of draws press a key in the control, whatever its kind.
  if (rnd.Percent(6)) return {"key " + t.name + " " + keys[rnd.Below(4)]};
  switch (t.kind) {
    case Target::EDIT: return {TypeLine(t, rnd)};
    case Target::COMBO:
      // Usable ensures a combo has items or takes text. A typed combo with no items always types,
      // so Below never gets zero here.
      if (t.typed && (t.count == 0 || rnd.Percent(40))) return {TypeLine(t, rnd)};
      return {"choose " + t.name + " " + Index(rnd.Below(t.count))};
    case Target::CHECKLIST:
      if (rnd.Percent(50)) return {"tick " + t.name + " " + Index(rnd.Below(t.count)) + " " + Num(rnd.Below(2))};
      return {"choose " + t.name + " " + Index(rnd.Below(t.count))};
    case Target::LIST:
      if (rnd.Percent(15)) return {"dblclick " + t.name + " " + Index(rnd.Below(t.count))};
      return {"choose " + t.name + " " + Index(rnd.Below(t.count))};
    case Target::LISTCTRL: {
      // A "-" selects no row.
      if (rnd.Percent(10)) return {"select " + t.name + " -"};
      if (rnd.Percent(15)) return {"dblclick " + t.name + " " + Index(rnd.Below(t.count))};
      std::string line = "select " + t.name + " " + Index(rnd.Below(t.count));
      if (rnd.Percent(25)) line += " " + Index(rnd.Below(t.count));
      if (rnd.Percent(40)) return {line, "key " + t.name + " DELETE"};
      return {line};
    }
    case Target::TAB: return {"tab " + t.name + " " + Index(rnd.Below(t.count))};
    case Target::PUSH:
    case Target::OKCANCEL: return {"click " + t.name};
    case Target::CHECK: {
      if (rnd.Percent(50)) return {"click " + t.name};
      // A user sets a radio button and never clears it: only another of its group does.
      const int state = rnd.Below(2);
      const UINT type = t.wnd ? (t.wnd->GetStyle() & BS_TYPEMASK) : 0;
      const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
      return {"check " + t.name + " " + Num(radio ? 1 : state)};
    }
    // Spins 1 to 3 steps either way.
    case Target::SPIN: return {"spin " + t.name + " " + Num(rnd.Percent(50) ? rnd.Between(1, 3) : -rnd.Between(1, 3))};
    // The slide value may go one past either end of the range.
    case Target::SLIDER: return {"slide " + t.name + " " + Num(rnd.Between(t.lo - 1, t.hi + 1))};
    case Target::SCROLL: return {"scroll " + t.name + " " + codes[rnd.Below(6)] + " " + Num(rnd.Between(0, 10))};
    case Target::GRID: return GridAction(t, rnd);
    case Target::PROPS: return PropAction(t, rnd);
  }
  return {};
}

// Whether the user can act on t at all (a list without items offers nothing).
bool Usable(const Target& t) {
  // A tab control needs two tabs, since a single one offers no change. A grid needs columns, while
  // rows may be missing.
  switch (t.kind) {
    case Target::COMBO: return t.count > 0 || t.typed;
    case Target::LIST: case Target::CHECKLIST: case Target::LISTCTRL: return t.count > 0;
    case Target::TAB: return t.count > 1;
    case Target::GRID: return t.count2 > 0;
    default: return true;
  }
}

}  // namespace

std::string CUserActions::ViewAction(CRandomSource& rnd) {
  // "press" is listed twice, so it is drawn twice as often as each other move.
  static const char* const moves[] = {"mouse", "press", "press", "dblclick", "rpress"};
  // Weights 6:2:2:1:1: a move at a place, pick, select, unselect, or a key.
  switch (rnd.Weighted({6, 2, 2, 1, 1})) {
    case 0: return std::string("view ") + moves[rnd.Below(5)] + " " + Place(rnd);
    case 1: return "view pick";
    case 2: {
      const bool members = rnd.Percent(50);
      std::string line = std::string("view select ") + (members ? "members" : "points");
      const int n = rnd.Between(1, 3);
      // Draws 1 to 3 numbers, each from 1 to 8 for members or 1 to 11 for points.
      for (int i = 0; i < n; ++i) line += " " + Num(rnd.Between(1, members ? 8 : 11));
      return line;
    }
    case 3: return "view unselect";
    default: return rnd.Percent(50) ? "view key ESCAPE" : "view key RETURN";
  }
}

std::string CUserActions::ModelAction(CRandomSource& rnd) {
  static const char* const answers[] = {"IDYES", "IDNO", "IDOK", "IDCANCEL"};
  // Weights 5:3:2 choose undo, redo or an answer.
  switch (rnd.Weighted({5, 3, 2})) {
    case 0: return "undo";
    case 1: return "redo";
    default: return std::string("answer ") + answers[rnd.Below(4)];
  }
}

std::vector<std::string> CUserActions::Next(CWnd* pDlg, CRandomSource& rnd, const CActionWeights& w) {
  // The draw falls in 0 to 99 against cumulative weights. With the defaults, 0 to 3 go to the
  // view, 4 to 11 to the model, and the rest to controls.
  const int draw = rnd.Below(100);
  if (draw < w.view) return {ViewAction(rnd)};
  if (draw < w.view + w.model) return {ModelAction(rnd)};
  std::vector<Target> targets;
  // With no dialog there are no targets, so a view or model action follows.
  if (pDlg) {
    CUserDriver drv(pDlg);
    bool props = false;
    Collect(drv, pDlg, targets, props);
  }
  // OK and Cancel end the dialog: drawn seldom, the other controls alike.
  std::vector<const Target*> usable, closing;
  for (const Target& t : targets)
    if (Usable(t)) (t.kind == Target::OKCANCEL ? closing : usable).push_back(&t);
  // OK or Cancel is drawn when nothing else is usable, or in 4% of draws.
  if (!closing.empty() && (usable.empty() || rnd.Percent(4))) return ControlAction(*rnd.Pick(closing), rnd);
  if (usable.empty()) return {rnd.Percent(50) ? ViewAction(rnd) : ModelAction(rnd)};
  std::vector<std::string> lines = ControlAction(*rnd.Pick(usable), rnd);
  // Rows just selected: now and then a button acts on them (Delete, Edit, Copy...).
  const bool selected = lines.size() == 1 && (lines[0].rfind("rows ", 0) == 0 || lines[0].rfind("select ", 0) == 0);
  std::vector<const Target*> pushes;
  for (const Target* t : usable)
    if (t->kind == Target::PUSH) pushes.push_back(t);
  // Half of such selections get a push button's click after them.
  if (selected && !pushes.empty() && rnd.Percent(50)) lines.push_back("click " + rnd.Pick(pushes)->name);
  return lines;
}

std::string CUserActions::Closing(CRandomSource& rnd) {
  // Weights 50:25:10:15 choose OK, Cancel, Escape or Return.
  switch (rnd.Weighted({50, 25, 10, 15})) {
    case 0: return "click IDOK";
    case 1: return "click IDCANCEL";
    case 2: return "key 0 ESCAPE";
    default: return "key 0 RETURN";
  }
}
