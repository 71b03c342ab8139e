/*
 * Turns cmdhost lines into step kinds and watches the model's snapshots for a field put back to
 * its earlier value. KindOf reads a line's words against the tables below; for a click it can look
 * the button up in the dialog. AsTheWindowTookIt then adjusts the kind by whether the window
 * stayed open. Changed diffs each new snapshot against m_last and records, per table, key and
 * field, the last change made. Ran keeps the pending and written inputs that decide whether a
 * put-back is reported or kept as a suspect. Start must run first, since it sets the baseline that
 * Changed compares against and clears all state.
 */
#include "AcceptedEdits.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include "afx/AfxStyles.h"
#include "afx/CButton.h"
#include "afx/CUserDriver.h"

namespace {

// Lines by their first word; a word not listed is an input.
struct VerbKind {
  const char* verb;
  CAcceptedEdits::StepKind kind;
};
// First words that act on what windows hold; only "close" drops it. Any first word missing from
// this table falls through Find to INPUT.
const VerbKind kVerbs[] = {
    {"rows", CAcceptedEdits::COMMIT},     {"tab", CAcceptedEdits::COMMIT},     {"copy", CAcceptedEdits::COMMIT},
    {"modal", CAcceptedEdits::COMMIT},    {"modeless", CAcceptedEdits::COMMIT}, {"exported", CAcceptedEdits::COMMIT},
    {"create", CAcceptedEdits::COMMIT},   {"with", CAcceptedEdits::COMMIT},    {"activate", CAcceptedEdits::COMMIT},
    {"pump", CAcceptedEdits::COMMIT},     {"propsel", CAcceptedEdits::COMMIT}, {"close", CAcceptedEdits::CANCEL},
};
// The application's changes of the model (undo, redo) and other windows' writes.
const char* const kModelLines[] = {"undo", "redo", "put", "del", "hint"};
// `key ID KEY` by the key; `view WHAT` by what, `view key KEY` by the key in the view:
// Return hands the picks over; Escape ends a pick, not the window (an input).
const VerbKind kKeys[] = {{"RETURN", CAcceptedEdits::COMMIT},
                          {"TAB", CAcceptedEdits::COMMIT},
                          {"ESCAPE", CAcceptedEdits::CANCEL}};
// In the view only Return hands the picks over; "view key ESCAPE" is not listed, so it stays an
// input.
const VerbKind kViewKeys[] = {{"RETURN", CAcceptedEdits::COMMIT}};
const VerbKind kViews[] = {{"mouse", CAcceptedEdits::COMMIT},     {"pick", CAcceptedEdits::COMMIT},
                           {"select", CAcceptedEdits::COMMIT},    {"unselect", CAcceptedEdits::COMMIT},
                           {"endselect", CAcceptedEdits::COMMIT}};

// The comparison is exact and case-sensitive, so "return" would not match RETURN and gives other.
template <size_t N>
CAcceptedEdits::StepKind Find(const VerbKind (&table)[N], const std::string& word, CAcceptedEdits::StepKind other) {
  for (const VerbKind& v : table)
    if (word == v.verb) return v.kind;
  return other;
}

// A button pressed: Cancel, a check or radio button (an input), or a push button.
CAcceptedEdits::StepKind ClickKind(const std::string& name, CWnd* pDlg) {
  // Checked before the dialog lookup, so it holds even when pDlg is NULL.
  if (name == "IDCANCEL") return CAcceptedEdits::CANCEL;
  // Without a dialog no button can be checked, so every other click counts as an input and can
  // never make a bare commit.
  if (!pDlg) return CAcceptedEdits::INPUT;
  CUserDriver drv(pDlg);
  CWnd* w = drv.FindControl(name.c_str());
  if (!w) return CAcceptedEdits::INPUT;
  // A control under another name whose id is IDCANCEL still cancels.
  if (w->GetDlgCtrlID() == IDCANCEL) return CAcceptedEdits::CANCEL;
  if (!dynamic_cast<CButton*>(CWnd::FromHandle(w->m_hWnd))) return CAcceptedEdits::INPUT;
  // Check boxes and radio buttons give a value; push and default push buttons, and any other
  // button type, act as commits.
  switch (w->GetStyle() & BS_TYPEMASK) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
      return CAcceptedEdits::INPUT;
    default:
      return CAcceptedEdits::COMMIT;
  }
}

// One table's dump: each record's line by its key.
std::map<UINT, std::string> Records(const std::string& dump) {
  std::map<UINT, std::string> records;
  std::istringstream in(dump);
  std::string line;
  // The header line is skipped. Each record line is keyed by its leading number; a line with no
  // digits maps to key 0, and with a repeated key the later line wins.
  std::getline(in, line);  // "table CODE COUNT"
  while (std::getline(in, line)) records[(UINT)std::strtoul(line.c_str(), nullptr, 10)] = line;
  return records;
}

// A record's fields: name to value.
std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> fields;
  const std::vector<std::string> words = CModelInvariants::DumpWords(line);
  // Word 0 is the key. Words without '=' are ignored, and the split is at the first '=', so a
  // value may itself hold '='.
  for (size_t i = 1; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    if (eq != std::string::npos) fields[words[i].substr(0, eq)] = words[i].substr(eq + 1);
  }
  return fields;
}

// A 100-character value is shown as its first 60 characters plus "...".
std::string Cut(const std::string& s) { return s.size() > 60 ? s.substr(0, 60) + "..." : s; }

}  // namespace

CAcceptedEdits::StepKind CAcceptedEdits::KindOf(const std::string& line, CWnd* pDlg, bool modal) {
  const std::vector<std::string> w = CModelInvariants::DumpWords(line);
  if (w.empty()) return INPUT;
  // Undo, redo and outside writes are OUTSIDE under a modal window, where they clear edits, and
  // MODEL otherwise.
  for (const char* model : kModelLines)
    if (w[0] == model) return modal ? OUTSIDE : MODEL;
  if (w[0] == "click") {
    // "click NAME" is looked up as a button; a longer click names a grid cell and stays an input.
    if (w.size() == 2) return ClickKind(w[1], pDlg);
    return INPUT;  // a grid cell clicked may be a check cell
  }
  // "key 0 RETURN" is a commit, while "key 100 DELETE" is an input because DELETE is not listed.
  if (w[0] == "key") return w.size() == 3 ? Find(kKeys, w[2], INPUT) : INPUT;
  if (w[0] == "view") {
    if (w.size() == 3 && w[1] == "key") return Find(kViewKeys, w[2], INPUT);
    // A bare "view" with no second word is an input.
    return w.size() >= 2 ? Find(kViews, w[1], INPUT) : INPUT;
  }
  return Find(kVerbs, w[0], INPUT);
}

CAcceptedEdits::StepKind CAcceptedEdits::AsTheWindowTookIt(StepKind kind, bool windowStillOpen) {
  // For example, "key 16559 ESCAPE" gives CANCEL, but it turns into INPUT when the window is still
  // open.
  return kind == CANCEL && windowStillOpen ? INPUT : kind;
}

void CAcceptedEdits::Start(const CModelSnapshot& snap) {
  m_last = snap;
  m_edits.clear();
  m_pending.clear();
  m_written.clear();
  m_suspects.clear();
}

void CAcceptedEdits::Ran(StepKind kind, bool wrote, const void* input) {
  // Inputs are named by pointer and added once each, keeping the order they were first given.
  auto add = [](std::vector<const void*>& to, const void* p) {
    if (std::find(to.begin(), to.end(), p) == to.end()) to.push_back(p);
  };
  // An input that writes at once, such as a cell, never becomes pending.
  if (kind == INPUT && !wrote) add(m_pending, input);
  // A commit that wrote nothing leaves the inputs pending.
  if (kind == COMMIT && wrote) {
    for (const void* p : m_pending) add(m_written, p);
    m_pending.clear();
  }
  // m_written is kept, so a later undo makes the same inputs pending again.
  if (kind == MODEL && wrote)
    for (const void* p : m_written) add(m_pending, p);
  // A cancel clears both lists, whether or not it wrote.
  if (kind == CANCEL) {
    m_pending.clear();
    m_written.clear();
  }
}

void CAcceptedEdits::Changed(const CModelSnapshot& snap, const std::string& line, StepKind kind,
                             std::vector<CViolation>& out) {
  struct CTableChange {
    std::string code;
    std::map<UINT, std::string> before, after;
  };
  std::vector<CTableChange> changed;
  bool removes = false;
  // Tables are matched by index. If the code at an index differs from before, before stays empty
  // and every record there counts as new.
  for (size_t t = 0; t < snap.size(); ++t) {
    if (t < m_last.size() && m_last[t] == snap[t]) continue;
    CTableChange c{snap[t].first, {}, Records(snap[t].second)};
    if (t < m_last.size() && m_last[t].first == c.code) c.before = Records(m_last[t].second);
    for (const auto& [key, rec] : c.before) removes = removes || !c.after.count(key);
    changed.push_back(std::move(c));
  }
  // A step that deletes records does so by the user's word (a Delete button), and what the
  // deletion does to the records that named them is its consequence.
  const bool bare = kind == COMMIT && !removes;
  for (const CTableChange& c : changed) {
    auto forget = [&](UINT key) {
      // An empty field name sorts first, so lower_bound lands on that key's first field.
      auto it = m_edits.lower_bound(FieldId(c.code, key, std::string()));
      while (it != m_edits.end() && std::get<0>(it->first) == c.code && std::get<1>(it->first) == key)
        it = m_edits.erase(it);
    };
    for (const auto& [key, rec] : c.before)
      if (!c.after.count(key)) forget(key);
    for (const auto& [key, rec] : c.after) {
      const auto was = c.before.find(key);
      if (was == c.before.end()) {
        forget(key);
        continue;
      }
      if (was->second == rec) continue;
      const std::map<std::string, std::string> from = Fields(was->second), to = Fields(rec);
      for (const auto& [field, value] : to) {
        const auto old = from.find(field);
        // Fields that are new or dropped are not compared.
        if (old == from.end() || old->second == value) continue;
        if (kind == OUTSIDE) {
          m_edits.erase(FieldId(c.code, key, field));
          continue;
        }
        CEdit& edit = m_edits[FieldId(c.code, key, field)];
        // Example: a cell sets name A to Z, recorded as {A, Z}. Then Return sets Z back to A: old
        // Z equals after and value A equals before, so the field was put back.
        if (bare && !edit.line.empty() && edit.after == old->second && edit.before == value) {
          CViolation v;
          v.kind = CViolation::EDIT_UNDONE;
          v.table = c.code;
          v.key = key;
          v.field = field;
          v.text = "set from " + Cut(edit.before) + " to " + Cut(edit.after) + " by `" + Cut(edit.line) +
                   "`, put back by `" + Cut(line) + "`";
          // The pending list is copied as it stood before this step's Ran.
          if (m_pending.empty()) out.push_back(v);
          else m_suspects.push_back(CSuspect{v, m_pending});
        }
        // Every change is recorded as the field's latest edit, including an undo by MODEL. A later
        // step that restores the value before the undo is therefore a put-back too.
        edit = CEdit{old->second, value, line};
      }
    }
  }
  m_last = snap;
}
