#include "ShownCommit.h"

#include <cstdlib>
#include <sstream>
#include <vector>
#include "afx/AfxStyles.h"
#include "afx/CButton.h"
#include "afx/CCheckListBox.h"
#include "afx/CComboBox.h"
#include "afx/CEdit.h"
#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "afx/IAfxCellTarget.h"
#include "common/CCmdNumberFields.h"
#include "common/CmdText.h"
#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"
#include "grid/GXClipboard.h"
#include "host/CHostMessageLog.h"
#include "ScriptStep.h"
#include "ui/CSelectEdit.h"
#include "uiutil/CPropList.h"

const char* const CShownCommit::kMark = "# commit as shown";

namespace {

std::string Text(CWnd* w) {
  CString t;
  w->GetWindowText(t);
  return t.str();
}

std::string Num(int n) { return std::to_string(n); }

// The name that finds w in the dialog: its id, else TEMPLATE:ID of its nearest page; empty
// when neither does.
std::string NameOf(CUserDriver& drv, CWnd* w) {
  const int id = w->GetDlgCtrlID();
  if (id <= 0 || id == 0xFFFF) return std::string();
  if (drv.FindControl(id) == w) return id == IDOK ? "IDOK" : Num(id);
  for (CWnd* p = w->GetParent(); p; p = p->GetParent()) {
    if (p->GetTemplateID() == 0) continue;
    const std::string n = Num(p->GetTemplateID()) + ":" + Num(id);
    return drv.FindControl(n.c_str()) == w ? n : std::string();
  }
  return std::string();
}

// A button that commits what its window shows: OK, Apply, Edit, Modify (never one that
// opens a window, "...").
bool CommitButton(CWnd* w) {
  if (w->GetDlgCtrlID() == IDOK) return true;
  const std::string text = Text(w);
  if (text.find("...") != std::string::npos) return false;
  static const char* const kCaptions[] = {"确认", "确定", "适用", "编辑", "修改"};
  for (const char* c : kCaptions)
    if (text.rfind(c, 0) == 0) return true;
  return false;
}

struct Collected {
  std::vector<std::string> inputs;   // in window order
  std::vector<std::string> commits;  // the commit buttons' names
  std::vector<CWnd*> grids;
  CPropList* props = nullptr;
};

void Collect(CUserDriver& drv, CWnd* parent, Collected& out) {
  for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    if (!c->IsWindowVisible()) continue;
    if (auto* list = dynamic_cast<CPropList*>(CWnd::FromHandlePermanent(c->m_hWnd))) {
      if (!out.props && CUserDriver::CanReach(c)) out.props = list;
      continue;
    }
    CWnd* obj = CWnd::FromHandle(c->m_hWnd);
    if (dynamic_cast<IAfxCellTarget*>(obj)) {
      if (CUserDriver::CanReach(c) && !NameOf(drv, c).empty()) out.grids.push_back(c);
      continue;
    }
    const bool reach = CUserDriver::CanReach(c);
    const std::string name = reach ? NameOf(drv, c) : std::string();
    const DWORD style = c->GetStyle();
    if (!name.empty()) {
      if (dynamic_cast<CEdit*>(obj)) {
        if (!(style & ES_READONLY)) out.inputs.push_back("type " + name + " " + ScenarioWord(Text(c)));
      } else if (auto* cb = dynamic_cast<CComboBox*>(obj)) {
        const int sel = cb->GetCurSel();
        if (sel >= 0) out.inputs.push_back("choose " + name + " #" + Num(sel));
        else if ((style & 0x3u) != CBS_DROPDOWNLIST && !Text(c).empty())
          out.inputs.push_back("type " + name + " " + ScenarioWord(Text(c)));
        continue;
      } else if (dynamic_cast<CCheckListBox*>(obj)) {
        continue;
      } else if (auto* lb = dynamic_cast<CListBox*>(obj)) {
        if (!(style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && lb->GetCurSel() >= 0)
          out.inputs.push_back("choose " + name + " #" + Num(lb->GetCurSel()));
        continue;
      } else if (auto* b = dynamic_cast<CButton*>(obj)) {
        const UINT type = style & BS_TYPEMASK;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
          if (b->GetCheck() == 1) out.inputs.push_back("click " + name);
        } else if ((type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && CommitButton(c)) {
          out.commits.push_back("click " + name);
        }
        continue;
      }
    }
    Collect(drv, c, out);
  }
}

// The data rows of a grid and its visible columns.
void GridShape(IAfxCellTarget* g, int& rows, std::vector<int>& cols) {
  rows = (int)g->UserDescribeCells().size() - 1;
  for (const CString& line : g->UserDescribeColumns()) {
    const std::string l = line.str();  // column N visible=0|1 "HEADER"
    const int n = std::atoi(l.c_str() + 7);
    if (l.find(" visible=1") != std::string::npos) cols.push_back(n);
  }
}

// One grid row written back as it reads: its cells typed again, or its texts pasted over it.
std::vector<std::string> GridRow(CUserDriver& drv, CWnd* w, CRandomSource& rnd) {
  auto* g = dynamic_cast<IAfxCellTarget*>(CWnd::FromHandle(w->m_hWnd));
  int rows = 0;
  std::vector<int> cols;
  GridShape(g, rows, cols);
  if (rows <= 0 || cols.empty()) return {};
  const int row = rnd.Between(1, rows);
  std::vector<std::string> texts;
  bool any = false;
  for (int c : cols) {
    texts.push_back(g->UserGetCellText(row, c).str());
    any = any || !texts.back().empty();
  }
  if (!any) return {};  // the append row, or a row being typed
  const std::string name = NameOf(drv, w);
  std::vector<std::string> lines;
  if (rnd.Percent(50)) {
    // The row as the grid's own Copy gives it: a cell that holds a tab or a line break
    // is quoted, so that it pastes back as one cell.
    std::string block;
    for (size_t i = 0; i < texts.size(); ++i) block += (i ? "\t" : "") + CGXClipboard::Quote(texts[i].c_str()).str();
    lines.push_back("paste " + name + " " + Num(row) + " " + Num(cols[0]) + " " + ScenarioWord(block));
  } else {
    for (size_t i = 0; i < cols.size(); ++i)
      lines.push_back("cell " + name + " " + Num(row) + " " + Num(cols[i]) + " " + ScenarioWord(texts[i]));
  }
  return lines;
}

void PropRows(CPropList* list, std::vector<std::string>& out) {
  for (int i = 0; i < list->GetRowCount(); ++i) {
    const CCmbBtnProp* row = list->GetRow(i);
    if (!row) continue;
    const std::string at = "prop #" + Num(i) + " ";
    switch (row->GetColType()) {
      case PROP_COL_EDIT: out.push_back(at + ScenarioWord(row->FormatProperty().str())); break;
      case PROP_COL_COMBO:
      case PROP_COL_COMBO_EDIT:
        if (row->GetSelected() >= 0 && row->GetSelected() < row->GetChoices().GetSize())
          out.push_back(at + "#" + Num(row->GetSelected()));
        else if (row->GetColType() == PROP_COL_COMBO_EDIT && !row->FormatProperty().IsEmpty())
          out.push_back(at + ScenarioWord(row->FormatProperty().str()));
        break;
      default: break;
    }
  }
}

// The words of a scenario line, quoted ones unquoted (ScenarioWord's escapes).
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
          const char n = line[++i];
          c = n == 't' ? '\t' : n == 'n' ? '\n' : n;
        }
        w += c;
      }
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ') w += line[i++];
    }
    words.push_back(w);
  }
  return words;
}

int Index(const std::string& word) { return word.size() > 1 && word[0] == '#' ? std::atoi(word.c_str() + 1) : -1; }

// One line of the step still shows what it takes back.
bool LineShown(CUserDriver& drv, const std::string& line) {
  const std::vector<std::string> w = Words(line);
  if (w.empty() || w[0] == "#") return true;
  const std::string& verb = w[0];
  if (verb == "prop") {
    CPropList* list = nullptr;
    Collected c;
    Collect(drv, drv.GetDialog(), c);
    list = c.props;
    const int r = w.size() == 3 ? Index(w[1]) : -1;
    const CCmbBtnProp* row = list && r >= 0 ? list->GetRow(r) : nullptr;
    if (!row) return false;
    const int sel = Index(w[2]);
    return sel >= 0 ? row->GetSelected() == sel : row->FormatProperty().str() == w[2];
  }
  CWnd* ctl = w.size() > 1 ? drv.FindControl(w[1].c_str()) : nullptr;
  if (!ctl || !CUserDriver::CanReach(ctl)) return false;
  CWnd* obj = CWnd::FromHandle(ctl->m_hWnd);
  if (verb == "type") return w.size() == 3 && Text(ctl) == w[2];
  if (verb == "choose") {
    const int sel = w.size() == 3 ? Index(w[2]) : -1;
    if (auto* cb = dynamic_cast<CComboBox*>(obj)) return cb->GetCurSel() == sel;
    if (auto* lb = dynamic_cast<CListBox*>(obj)) return lb->GetCurSel() == sel;
    return false;
  }
  if (verb == "click") {
    auto* b = dynamic_cast<CButton*>(obj);
    const UINT type = ctl->GetStyle() & BS_TYPEMASK;
    if (b && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)) return b->GetCheck() == 1;
    return true;
  }
  auto* g = dynamic_cast<IAfxCellTarget*>(obj);
  if (!g || w.size() != 5) return false;
  const int row = std::atoi(w[2].c_str()), col = std::atoi(w[3].c_str());
  if (verb == "cell") return g->UserGetCellText(row, col).str() == w[4];
  if (verb == "paste") {
    int rows = 0;
    std::vector<int> cols;
    GridShape(g, rows, cols);
    std::string block;
    bool started = false;
    for (int c : cols) {
      if (c == col) started = true;
      if (started) block += (c == col ? "" : "\t") + CGXClipboard::Quote(g->UserGetCellText(row, c)).str();
    }
    return block == w[4];
  }
  return false;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Messages that tell the user a button acts on a chosen record and none is chosen: the
// window shows no record then, and a commit of it is refused for that, not for a value it
// shows.
const char* const kNothingChosen[] = {
    "IDS_CMD_WR_Select_one_item",
    "IDS_CMD__ADDD__No_selected_item_in_the_list__nCh",
    "IDS_CMD_ANAL_ADDD__No_selected_item_in_the_list__nCh",
    "IDS_CMD_NLNK_Error_No_Select_Property",
    "IDS_TM_No_Selected_Member",
    "IDS_CMD_GRDP_No_Selected_Group_Damping",
};

bool NothingChosen(const CString& text) {
  for (const char* key : kNothingChosen) {
    const CString t = CmdText(key);
    if (!t.IsEmpty() && text.str().rfind(t.str(), 0) == 0) return true;
  }
  return false;
}

// The last message box from index from on that refuses a shown value.
bool Refused(const CHostMessageLog& log, int from, std::string& text) {
  bool any = false;
  for (int i = from; i < log.GetCount(); ++i) {
    const CHostMessage& m = log.GetAt(i);
    if (m.m_kind != CHostMessage::box || NothingChosen(m.m_strText)) continue;
    text = m.m_strText.str();
    any = true;
  }
  return any;
}

// The snapshots differ by records added alone: no record changed or went.
bool OnlyAdded(const CModelSnapshot& a, const CModelSnapshot& b) {
  if (a.size() != b.size()) return false;
  for (size_t t = 0; t < a.size(); ++t) {
    if (a[t] == b[t]) continue;
    // Every line of a's dump (its records) is still in b's.
    std::istringstream in(a[t].second);
    std::string line;
    std::getline(in, line);  // "table CODE COUNT"
    while (std::getline(in, line))
      if (b[t].second.find(line + "\n") == std::string::npos && !b[t].second.ends_with(line)) return false;
  }
  return true;
}

// Every table the snapshots differ in was empty in a: a window of a table's one record
// showed the values that apply while none is stored.
bool OnlyIntoEmpty(const CModelSnapshot& a, const CModelSnapshot& b) {
  if (a.size() != b.size()) return false;
  for (size_t t = 0; t < a.size(); ++t) {
    if (a[t] == b[t]) continue;
    const std::string& dump = a[t].second;
    const std::string head = dump.substr(0, dump.find('\n'));
    if (!head.ends_with(" 0")) return false;
  }
  return true;
}

// Whether a committing line pressed a button that writes what its window shows over the
// record it shows (OK, Apply, Edit: CommitButton), as the step itself does. Another button
// that wrote (Add, Delete, "Delete the unselected") made a record of the inputs or removed
// records, and left the inputs the user gave for Edit where they were.
bool WritesWhatItShows(CWnd* pDlg, const std::string& line) {
  const std::vector<std::string> w = Words(line);
  const bool pressed = w.size() == 2 && w[0] == "click";
  const bool keyed = w.size() == 3 && w[0] == "key" && (w[2] == "RETURN" || w[2] == "SPACE");
  if (!pDlg || !pDlg->m_hWnd || !(pressed || keyed)) return true;
  CUserDriver drv(pDlg);
  CWnd* c = drv.FindControl(w[1].c_str());
  auto* b = c ? dynamic_cast<CButton*>(CWnd::FromHandle(c->m_hWnd)) : nullptr;
  const UINT type = b ? (c->GetStyle() & BS_TYPEMASK) : 0;
  if (!b || (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON)) return true;
  return CommitButton(c);
}

// The texts of the selection edits of window (a dialog's HWND), in window order.
void SelectionTexts(CWnd* parent, std::string& out) {
  for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    if (dynamic_cast<CSelectEdit*>(CWnd::FromHandle(c->m_hWnd))) out += Text(c) + "\n";
    SelectionTexts(c, out);
  }
}

std::string SelectionTexts(const void* window) {
  std::string out;
  if (CWnd* w = window ? CWnd::FromHandlePermanent((HWND)window) : nullptr) SelectionTexts(w, out);
  return out;
}

}  // namespace

// Windows that show no record: their form (a slab direction typed) is applied to what is
// selected in the view, so pressing Apply on it is the user's input, not a commit of what a
// record holds.
const char* const kFormsForTheSelection[] = {"CCmdDetailSlabDirDlg"};

bool FormForTheSelection(const CWnd* pDlg) {
  const char* name = pDlg->GetRuntimeClass()->m_lpszClassName;
  for (const char* f : kFormsForTheSelection)
    if (std::string(f) == name) return true;
  return false;
}

std::string CShownCommit::Draw(CWnd* pDlg, CRandomSource& rnd) {
  if (!pDlg || !pDlg->m_hWnd || FormForTheSelection(pDlg)) return std::string();
  CUserDriver drv(pDlg);
  Collected c;
  Collect(drv, pDlg, c);
  std::vector<std::string> lines = c.inputs;
  if (c.props) PropRows(c.props, lines);
  if (!c.grids.empty()) {
    CWnd* grid = c.grids[(size_t)rnd.Below((int)c.grids.size())];
    for (std::string& l : GridRow(drv, grid, rnd)) lines.push_back(std::move(l));
  }
  if (!c.commits.empty()) lines.push_back(c.commits[(size_t)rnd.Below((int)c.commits.size())]);
  if (lines.empty()) return std::string();
  std::string step = kMark;
  for (const std::string& l : lines) step += "\n" + l;
  return step;
}

bool CShownCommit::StillShown(CWnd* pDlg, const std::string& lines) {
  if (!pDlg || !pDlg->m_hWnd || !IsStep(lines)) return false;
  CUserDriver drv(pDlg);
  for (const std::string& line : Lines(lines))
    if (!LineShown(drv, line)) return false;
  return true;
}

CShownCommit::CBefore CShownCommit::Before(CDBDoc& doc, const CHostMessageLog& log, CWnd* pDlg) {
  CBefore b;
  for (INumberFieldSet* set : pDlg ? UiNumberFieldSets(pDlg) : std::vector<INumberFieldSet*>())
    if (auto* fields = dynamic_cast<CCmdNumberFields*>(set); fields && !fields->AreStoredValues()) b.newRecordForm = true;
  DB_CDataBase* db = doc.GetModelDB();
  b.model = CModelInvariants::Snapshot(*db);
  b.undo = db->GetUndoCount();
  b.redo = db->GetRedoCount();
  b.messages = log.GetCount();
  return b;
}

bool CShownCommit::Changed(const CBefore& before, CDBDoc& doc, const CHostMessageLog& log, bool windowEnded,
                           CViolation& v) {
  DB_CDataBase* db = doc.GetModelDB();
  v = CViolation();
  const CModelSnapshot after = CModelInvariants::Snapshot(*db);
  // A window that ended its commit adding records alone showed none: a form of a new record
  // (an editor opened to add), whose OK adds what it shows. So does the Apply of a form its
  // number fields call a new record's: an editor in add mode adds the record it shows and
  // stays open for the next one.
  if ((windowEnded || before.newRecordForm) && OnlyAdded(before.model, after)) return false;
  // A settings window (a table of one record, none stored yet) shows the values that apply
  // without it; its Apply stores them, as it is told to, and the window stays.
  if (OnlyAdded(before.model, after) && OnlyIntoEmpty(before.model, after)) return false;
  if (CModelInvariants::Differ(before.model, after, v, "as shown", "committed")) {
    v.kind = CViolation::SHOWN_COMMIT;
    return true;
  }
  v.kind = CViolation::SHOWN_COMMIT;
  if (db->GetUndoCount() != before.undo || db->GetRedoCount() != before.redo) {
    v.table = "history";
    v.field = "undo";
    v.text = "undo steps " + Num(before.undo) + " -> " + Num(db->GetUndoCount()) + ", redo steps " +
             Num(before.redo) + " -> " + Num(db->GetRedoCount());
    return true;
  }
  std::string text;
  if (!before.newRecordForm && Refused(log, before.messages, text)) {
    v.table = "message";
    v.text = "a message came up: " + text;
    return true;
  }
  return false;
}

void CShownCommit::CPending::Ran(const void* window, CWnd* pDlg, const std::string& line,
                                 CAcceptedEdits::StepKind kind, bool wrote) {
  if (!window || IsStep(line)) return;
  bool& held = m_held[window];
  if (!m_selection.count(window)) m_selection[window] = SelectionTexts(window);
  if (kind == CAcceptedEdits::CANCEL || (kind == CAcceptedEdits::COMMIT && wrote && WritesWhatItShows(pDlg, line))) {
    held = false;
    m_selection[window] = SelectionTexts(window);
    return;
  }
  if (kind == CAcceptedEdits::MODEL || kind == CAcceptedEdits::OUTSIDE || wrote) return;
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return;
  static const char* const kMoves[] = {"tab", "rows", "select", "propsel", "view", "answer", "pump", "show", "expect"};
  for (const char* m : kMoves)
    if (w[0] == m) return;
  if (w[0] == "choose" && w.size() > 1 && pDlg) {  // a record chosen in a list box
    CUserDriver drv(pDlg);
    CWnd* c = drv.FindControl(w[1].c_str());
    if (c && dynamic_cast<CListBox*>(CWnd::FromHandle(c->m_hWnd)) &&
        !dynamic_cast<CCheckListBox*>(CWnd::FromHandle(c->m_hWnd))) {
      // A group picked selects its objects: the selection is the record's then.
      if (!held) m_selection[window] = SelectionTexts(window);
      return;
    }
  }
  held = true;
}

bool CShownCommit::CPending::Any(const void* window) const {
  auto it = m_held.find(window);
  if (it != m_held.end() && it->second) return true;
  auto sel = m_selection.find(window);
  return sel != m_selection.end() && sel->second != SelectionTexts(window);
}
