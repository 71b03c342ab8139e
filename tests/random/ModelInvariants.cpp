/*
 * Implements the per-step model checks and the snapshot comparison they use. Check appends, in
 * order, each store's record checks (finite reals and the table's CheckLoaded) and one violation
 * per dangling key that CModelReferences::Find returns. It then adds a save-and-open round trip
 * whose reread dump is compared with snap. Snapshot takes each store's dump in GetStores order,
 * and Differ compares two snapshots by position, using Words to split dump lines into FIELD=VALUE
 * words.
 */
#include "ModelInvariants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"

namespace {

// Inside quotes, a backslash is kept together with the next character, so an escaped quote does
// not end the quoted part, and the quotes stay in the word. E.g. a "b c" d gives a, "b c" and d;
// runs of blanks give no empty words.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string w;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '\\' && i + 1 < line.size()) {
      w += c;
      w += line[++i];
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (c == ' ' && !quoted) {
      if (!w.empty()) words.push_back(w);
      w.clear();
      continue;
    }
    w += c;
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

}  // namespace

std::vector<std::string> CModelInvariants::DumpWords(const std::string& line) { return Words(line); }

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Lines over 80 characters become their first 80 followed by "...".
std::string Cut(const std::string& s) { return s.size() > 80 ? s.substr(0, 80) + "..." : s; }

// The reals of a list word's value ("1.5,2"); FALSE when a part is no number.
bool Reals(const std::string& text, std::vector<double>& out) {
  if (text.empty()) return false;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find(',', at), text.size());
    const std::string part = text.substr(at, end - at);
    char* stop = nullptr;
    const double v = std::strtod(part.c_str(), &stop);
    if (part.empty() || *stop) return false;
    out.push_back(v);
    at = end + 1;
  }
  return true;
}

// Two words FIELD=VALUE of the same field whose reals agree within relTol.
bool SameWithin(const std::string& p, const std::string& q, double relTol) {
  const size_t ep = p.find('='), eq = q.find('=');
  if (relTol <= 0 || ep == std::string::npos || eq == std::string::npos || p.compare(0, ep, q, 0, eq) != 0)
    return false;
  std::vector<double> a, b;
  if (!Reals(p.substr(ep + 1), a) || !Reals(q.substr(eq + 1), b) || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > relTol * std::max(std::fabs(a[i]), std::fabs(b[i])) + 1e-300) return false;
  return true;
}

// Keeps the first record whose reals are not all finite; bad stops later records from replacing
// badKey.
struct FiniteWalk {
  const DB_CRecordDesc* desc;
  UINT badKey = 0;
  bool bad = false;
  static void Visit(void* ctx, UINT key, const void* rec) {
    auto* w = static_cast<FiniteWalk*>(ctx);
    if (!w->bad && !DB_AllRealsFinite(*w->desc, rec)) {
      w->bad = true;
      w->badKey = key;
    }
  }
};

}  // namespace

// Indexed by Kind, so the 13 names must follow the order of the enumerators.
const char* CViolation::KindName(Kind k) {
  static const char* const names[] = {"a record breaks its table's rules",
                                      "a real is not finite",
                                      "a key names no record",
                                      "the model does not save",
                                      "the saved model does not open",
                                      "the saved model opens changed",
                                      "undo to the start does not give the start",
                                      "an accepted edit was put back",
                                      "the process stopped",
                                      "neutral disturbances changed the run",
                                      "an undo or redo changed more than its step",
                                      "a commit that changed nothing made an undo step",
                                      "a window committed as it shows changed something"};
  return names[k];
}

// Key and text are left out, so the same break at another key or with other values gives the same
// signature.
std::string CViolation::Signature() const { return std::string(KindName(kind)) + " | " + table + " | " + field; }

// Key 0 and empty parts are left out. E.g. "a key names no record: TDNG key 3 matlKey (matlKey=12,
// no MATL 12)".
std::string CViolation::Describe() const {
  std::string s = KindName(kind);
  if (!table.empty()) s += ": " + table;
  if (key) s += " key " + std::to_string(key);
  if (!field.empty()) s += " " + field;
  if (!text.empty()) s += " (" + text + ")";
  return s;
}

void CModelInvariants::Check(const DB_CDataBase& db, const CModelSnapshot& snap, std::vector<CViolation>& out) const {
  CheckRecords(db, out);
  for (const CDanglingKey& d : CModelReferences::Find(db, m_refs)) {
    CViolation v;
    v.kind = CViolation::DANGLING_KEY;
    v.table = d.table;
    v.field = d.field;
    v.key = d.key;
    v.target = d.target;
    v.text = d.field + "=" + std::to_string(d.value) + ", no " + d.target + " " + std::to_string(d.value);
    out.push_back(v);
  }
  // Runs last; it writes m_tempPath, overwriting the previous step's file.
  CheckSaveAndOpen(db, snap, out);
}

void CModelInvariants::CheckRecords(const DB_CDataBase& db, std::vector<CViolation>& out) const {
  for (const DB_CStoreBase* s : db.GetStores()) {
    FiniteWalk w{&s->GetDesc()};
    s->Walk(&FiniteWalk::Visit, &w);
    if (w.bad) {
      CViolation v;
      v.kind = CViolation::NOT_FINITE;
      v.table = s->GetCode();
      v.key = w.badKey;
      out.push_back(v);
    }
    const DB_CDataClass* table = db.GetClass(s->GetClassID());
    UINT bad = 0;
    // A store with no table is skipped. bad stays 0 when the table's own rule fails rather than a
    // record.
    if (table && !table->CheckLoaded(bad)) {
      CViolation v;
      v.kind = CViolation::RECORD_RULE;
      v.table = s->GetCode();
      v.key = bad;
      v.text = bad ? "the record" : "the table's own rule";
      out.push_back(v);
    }
  }
}

void CModelInvariants::CheckSaveAndOpen(const DB_CDataBase& db, const CModelSnapshot& snap,
                                        std::vector<CViolation>& out) const {
  CString err;
  if (!DB_CModelFile::Save(db, m_tempPath.c_str(), err)) {
    CViolation v;
    v.kind = CViolation::SAVE_FAILS;
    v.text = err.str();
    out.push_back(v);
    // A failed save leaves nothing to open, so the check ends here.
    return;
  }
  // A fresh model database, so the reread holds only what the file gives.
  DB_CDataBase read(DB_ID_MODEL);
  DB_COpenReport report;
  if (!DB_CModelFile::Open(read, m_tempPath.c_str(), err, &report)) {
    const CString where = report.damage.IsSet() ? report.damage.Where() : CString();
    CViolation v;
    v.kind = CViolation::REOPEN_FAILS;
    const std::vector<std::string> w = Words(where.str());
    // The first word of the damage location is taken as the table.
    if (!w.empty()) v.table = w[0];
    v.text = err.str() + (where.IsEmpty() ? "" : " at " + where.str());
    out.push_back(v);
    return;
  }
  CViolation v;
  // relTol is left at 0, so any changed real counts as a change.
  if (Differ(snap, Snapshot(read), v, "saved", "read")) {
    v.kind = CViolation::REOPENS_CHANGED;
    out.push_back(v);
  }
}

CModelSnapshot CModelInvariants::Snapshot(const DB_CDataBase& db) {
  CModelSnapshot snap;
  for (const DB_CStoreBase* s : db.GetStores()) {
    CString dump;
    s->Dump(dump);
    snap.emplace_back(s->GetCode(), dump.str());
  }
  return snap;
}

// Tables are matched by position, so both snapshots must list their stores in the same order; only
// the first difference is reported.
BOOL CModelInvariants::Differ(const CModelSnapshot& a, const CModelSnapshot& b, CViolation& where,
                              const char* aName, const char* bName, double relTol) {
  for (size_t t = 0; t < a.size() && t < b.size(); ++t) {
    if (a[t] == b[t]) continue;
    where.table = a[t].first;
    const std::vector<std::string> la = Lines(a[t].second), lb = Lines(b[t].second);
    for (size_t i = 0; i < la.size() || i < lb.size(); ++i) {
      const std::string x = i < la.size() ? la[i] : "(none)", y = i < lb.size() ? lb[i] : "(none)";
      if (x == y) continue;
      if (i == 0) {  // the count line: a record more or less
        where.text = std::string(aName) + " " + Cut(x) + ", " + bName + " " + Cut(y);
        return TRUE;
      }
      const std::vector<std::string> wa = Words(x), wb = Words(y);
      // The first word of a record line is its key.
      if (!wa.empty()) where.key = (UINT)std::strtoul(wa[0].c_str(), nullptr, 10);
      for (size_t k = 0; k < wa.size() || k < wb.size(); ++k) {
        const std::string p = k < wa.size() ? wa[k] : "", q = k < wb.size() ? wb[k] : "";
        // Word 0, the key, is always compared exactly.
        if (p == q || (k > 0 && SameWithin(p, q, relTol))) continue;
        const size_t eq = p.find('=');
        if (k > 0 && eq != std::string::npos) where.field = p.substr(0, eq);
        where.text = std::string(aName) + " " + Cut(p) + ", " + bName + " " + Cut(q);
        return TRUE;
      }
    }
    if (relTol > 0 && a[t].first == b[t].first) continue;  // reals within relTol only
    where.text = "the dumps differ";
    return TRUE;
  }
  // Tables past the end of the shorter snapshot are not compared, only noted.
  if (a.size() != b.size()) {
    where.text = "a table more or less";
    return TRUE;
  }
  return FALSE;
}
