/*
 * Turns a dialog into comparable text lines and finds the first place where two lists of such
 * texts differ. Of writes the dialog's own description lines, then walks its child windows depth
 * first. Each grid, property list and list control becomes a header line ("grid ID", "props ID",
 * "list ID") followed by its rows, each indented by two spaces. Differ compares two lists of views
 * position by position. Within the first unequal view it compares line by line and remembers the
 * last matched header, so a differing row is reported under the control that owns it. Two texts
 * that show the same number in different formats count as equal.
 */
#include "WindowViews.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include "afx/CListCtrl.h"
#include "afx/CUserDriver.h"
#include "afx/IAfxCellTarget.h"
#include "uiutil/CPropList.h"

namespace {

// Appends the header and rows of every grid, property list and list control under parent,
// recursing through sibling chains. Grids and property lists end their branch with continue, so
// their own child windows are never described. List controls and every other window fall through
// to the recursive call.
void Contents(CWnd* parent, std::ostringstream& out) {
  for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
    CWnd* obj = CWnd::FromHandle(c->m_hWnd);
    if (auto* g = dynamic_cast<IAfxCellTarget*>(obj)) {
      out << "grid " << c->GetDlgCtrlID() << '\n';
      for (const CString& line : g->UserDescribeCells()) out << "  " << line.str() << '\n';
      continue;
    }
    if (auto* props = dynamic_cast<CPropList*>(CWnd::FromHandlePermanent(c->m_hWnd))) {
      out << "props " << c->GetDlgCtrlID() << '\n';
      // A row for which GetRow returns null prints nothing, so a block can hold fewer lines than
      // GetRowCount.
      for (int i = 0; i < props->GetRowCount(); ++i)
        if (const CCmbBtnProp* row = props->GetRow(i))
          out << "  " << AfxQuoteText(row->GetName()).str() << '=' << AfxQuoteText(row->FormatProperty()).str() << '\n';
      continue;
    }
    if (dynamic_cast<CListCtrl*>(obj)) {
      out << "list " << c->GetDlgCtrlID() << '\n';
      for (const CString& line : AfxDescribeList(c)) out << "  " << line.str() << '\n';
    }
    Contents(c, out);
  }
}

// getline drops the empty piece after a trailing newline, so "a\nb\n" gives two lines and an empty
// text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The first two words of a line ("control 14125", "dialog 16258"), or the line.
std::string Head(const std::string& line) {
  const size_t a = line.find(' ');
  // With no second blank, b is npos and substr returns the whole line. For "control 14125
  // text=\"x\"", a is 7 and b is 13, which gives "control 14125".
  const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
  return line.substr(0, b);
}

// A text that is one number (blanks around it allowed), its value.
bool Number(const std::string& text, double& v) {
  const char* b = text.c_str();
  char* e = nullptr;
  // strtod skips leading whitespace itself; an empty or non-numeric text leaves e at b. Afterwards
  // only spaces may follow, so "150 " passes, while "150x" and "150\t" fail.
  v = std::strtod(b, &e);
  if (e == b) return false;
  while (*e == ' ') ++e;
  return *e == '\0';
}

// Two control lines alike but for their texts, which show the same number: a typed text
// that a unit switch and its way back wrote again in the edit's own format ("1.5e2" as
// "150") shows the same quantity.
bool SameNumberShown(const std::string& x, const std::string& y) {
  const std::string key = " text=\"";
  const size_t a = x.find(key), b = y.find(key);
  // Both lines need the text key at the same offset and identical content before it; otherwise
  // they are not the same control line.
  if (a == std::string::npos || a != b || x.compare(0, a, y, 0, b) != 0) return false;
  const size_t ea = x.find('"', a + key.size()), eb = y.find('"', b + key.size());
  // The tails from the closing quote onward must also be equal, so only the quoted text may
  // differ. For example, `control 5 text="1.5e2" en=1` and `control 5 text="150" en=1` both read
  // 150.
  if (ea == std::string::npos || eb == std::string::npos || x.substr(ea) != y.substr(eb)) return false;
  double u = 0, w = 0;
  if (!Number(x.substr(a + key.size(), ea - a - key.size()), u) || !Number(y.substr(b + key.size(), eb - b - key.size()), w))
    return false;
  // The exact-equality test covers two zeros, where the relative bound 1e-12 times fmax would be
  // zero.
  return u == w || std::fabs(u - w) <= 1e-12 * std::fmax(std::fabs(u), std::fabs(w));
}

}  // namespace

std::string CWindowViews::Of(CWnd* pDialog) {
  std::ostringstream out;
  for (const CString& line : AfxDescribeDialog(pDialog)) out << line.str() << '\n';
  Contents(pDialog, out);
  return out.str();
}

// Walks up to the longer list's length, so a missing window at the end is caught. Returns at the
// first difference and fills only the fields that describe it.
bool CWindowViews::Differ(const std::vector<std::string>& a, const std::vector<std::string>& b, CViolation& where,
                          const char* aName, const char* bName) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
    if (i >= a.size() || i >= b.size()) {
      where.table = "windows";
      where.field = "count";
      where.text = std::to_string(a.size()) + " windows ended in the " + aName + " play, " + std::to_string(b.size()) +
                   " in the " + bName;
      return true;
    }
    // A first line without any blank gives rfind npos, and npos + 1 is 0, so the table becomes
    // "window " plus the whole line.
    const std::vector<std::string> la = Lines(a[i]), lb = Lines(b[i]);
    where.table = la.empty() ? "window" : "window " + la[0].substr(la[0].rfind(' ') + 1);
    std::string owner;  // the list, grid or property list a row belongs to
    for (size_t k = 0; k < la.size() || k < lb.size(); ++k) {
      // A line missing on one side compares as empty. The temporary bound to the const reference
      // lives until the end of the iteration.
      const std::string& x = k < la.size() ? la[k] : std::string();
      const std::string& y = k < lb.size() ? lb[k] : std::string();
      if (x == y || SameNumberShown(x, y)) {
        // Only unindented lines that matched set owner. A header that differs returns before its
        // rows, so a differing row always finds its own header in owner.
        if (!x.empty() && x[0] != ' ') owner = Head(x);
        continue;
      }
      // When x is missing the other side's line is used to name the field, so a view that grew
      // still reports a control.
      const std::string& named = x.empty() ? y : x;
      where.field = named[0] == ' ' ? owner : Head(named);
      where.text = std::string(aName) + ": " + x + " | " + bName + ": " + y;
      return true;
    }
  }
  return false;
}
