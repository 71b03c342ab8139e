#include "Disturbances.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>
#include "db/CDBDoc.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "ScriptStep.h"

namespace {

const int kHints[] = {0, 1, 3, 7, 8};
const char* const kForces[] = {"kN", "N", "kgf", "tonf"};
const char* const kLengths[] = {"m", "cm", "mm"};

std::string UnitsLine(int force, int length) {
  return std::string("units ") + kForces[force] + " " + kLengths[length];
}

std::string Units(CDBDoc& doc, CRandomSource& rnd, bool oneWay = false) {
  const int force = doc.GetUnitCtrl()->GetForceUnit(), length = doc.GetUnitCtrl()->GetLengthUnit();
  constexpr int kForceCount = sizeof kForces / sizeof kForces[0], kLengthCount = sizeof kLengths / sizeof kLengths[0];
  // Another system: any pair but the current one.
  int other = rnd.Below(kForceCount * kLengthCount - 1);
  if (other >= force * kLengthCount + length) ++other;
  const std::string there = UnitsLine(other / kLengthCount, other % kLengthCount);
  return oneWay ? there : there + "\n" + UnitsLine(force, length);
}

// The field's text, when it gives back the very value written (no real, no list of reals).
bool ExactText(CDBDoc& doc, const std::string& code, UINT key, const std::string& field, std::string& text) {
  DB_CDataBase* db = doc.GetModelDB();
  const DB_CStoreBase* store = db->GetStoreByCode(code.c_str());
  const DB_CFlatField* f = store ? DB_FindField(store->GetDesc(), field.c_str()) : nullptr;
  if (!f || f->type == DBF_DOUBLE || f->type == DBF_REALLIST || !doc.HasRecord(code.c_str(), key)) return false;
  CString value;
  BOOL real = FALSE;
  if (!doc.GetFieldText(code.c_str(), key, field.c_str(), value, real, TRUE) || real) return false;
  text = value.str();
  return true;
}

// A write of one record with what it holds: a table the run changed, half the time.
std::string SameValues(CDBDoc& doc, const CModelSnapshot& start, CRandomSource& rnd) {
  const CModelSnapshot now = CModelInvariants::Snapshot(*doc.GetModelDB());
  std::map<std::string, const std::string*> before;
  for (const auto& [code, dump] : start) before[code] = &dump;
  std::vector<const std::pair<std::string, std::string>*> changed, held;
  for (const auto& table : now) {
    if (table.second.find('\n') == std::string::npos) continue;  // no records
    held.push_back(&table);
    auto b = before.find(table.first);
    if (b == before.end() || *b->second != table.second) changed.push_back(&table);
  }
  if (held.empty()) return std::string();
  const auto& table = *(!changed.empty() && rnd.Percent(50) ? rnd.Pick(changed) : rnd.Pick(held));
  std::vector<std::string> records;
  for (size_t at = table.second.find('\n'); at != std::string::npos;) {
    const size_t end = table.second.find('\n', at + 1);
    records.push_back(table.second.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
    at = end;
  }
  const std::vector<std::string> words = CModelInvariants::DumpWords(rnd.Pick(records));
  if (words.size() < 2) return std::string();
  const UINT key = (UINT)std::strtoul(words[0].c_str(), nullptr, 10);
  // A field that is no real, the first from a drawn place on.
  const size_t from = 1 + (size_t)rnd.Below((int)words.size() - 1);
  for (size_t n = 0; n + 1 < words.size(); ++n) {
    const std::string& word = words[1 + (from - 1 + n) % (words.size() - 1)];
    const std::string field = word.substr(0, word.find('='));
    std::string text;
    if (ExactText(doc, table.first, key, field, text))
      return "put " + table.first + " " + std::to_string(key) + " " + ScenarioWord(field + "=" + text);
  }
  return std::string();
}

// The words of a line, quoted ones unquoted.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  for (const std::string& w : CModelInvariants::DumpWords(line)) {
    if (w.size() < 2 || w.front() != '"' || w.back() != '"') {
      out.push_back(w);
      continue;
    }
    std::string t;
    for (size_t i = 1; i + 1 < w.size(); ++i) {
      char c = w[i];
      if (c == '\\' && i + 2 < w.size()) {
        const char n = w[++i];
        c = n == 't' ? '\t' : n == 'n' ? '\n' : n;
      }
      t += c;
    }
    out.push_back(t);
  }
  return out;
}

const char* const kRenumbered[] = {"MATL", "SECT", "THIK"};

}  // namespace

std::string CDisturbances::DrawRenumber(CDBDoc& doc, CRandomSource& rnd) {
  const std::string code = kRenumbered[rnd.Below((int)(sizeof kRenumbered / sizeof kRenumbered[0]))];
  DB_CDataBase* db = doc.GetModelDB();
  const DB_CStoreBase* store = db->GetStoreByCode(code.c_str());
  if (!store) return std::string();
  CString dump;
  store->Dump(dump);
  std::vector<std::string> records;
  UINT top = 0;
  const std::string text = dump.str();
  for (size_t at = text.find('\n'); at != std::string::npos;) {
    const size_t end = text.find('\n', at + 1);
    const std::string r = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    if (!r.empty()) {
      records.push_back(r);
      top = std::max(top, (UINT)std::strtoul(r.c_str(), nullptr, 10));
    }
    at = end;
  }
  if (records.empty()) return std::string();
  const std::vector<std::string> words = Words(rnd.Pick(records));
  const UINT key = (UINT)std::strtoul(words[0].c_str(), nullptr, 10);
  const UINT fresh = top + 1 + (UINT)rnd.Below(3);
  // The copy: the record's fields that take text, its names made another's.
  std::string copy = "put " + code + " " + std::to_string(key);
  for (size_t i = 1; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    if (eq == std::string::npos) continue;
    const std::string field = words[i].substr(0, eq);
    std::string value = words[i].substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = Words(value)[0];
    if (!DB_FindField(store->GetDesc(), field.c_str())) continue;
    std::string lower = field;
    for (char& c : lower) c = (char)std::tolower((unsigned char)c);
    if (lower.find("name") != std::string::npos) value += "_r";
    copy += " " + ScenarioWord(field + "=" + value);
  }
  return "renumber " + code + " " + std::to_string(key) + " " + std::to_string(fresh) + "\n" + copy;
}

bool CDisturbances::IsRenumber(const std::string& lines) { return lines.rfind("renumber ", 0) == 0; }

bool CDisturbances::WrittenPlainly(const std::string& code) {
  static const char* const kPlain[] = {"EIGV", "BUCK", "PDEL"};
  for (const char* c : kPlain)
    if (code == c) return true;
  return false;
}

std::string CDisturbances::Draw(CDBDoc& doc, const CModelSnapshot& start, CRandomSource& rnd, int undoFloor,
                                bool mayOneWay) {
  switch (rnd.Weighted({3, 3, 4, 3, mayOneWay ? 2 : 0})) {
    case 0: return Units(doc, rnd);
    case 4: return Units(doc, rnd, true);
    case 1: return doc.GetModelDB()->GetUndoCount() > undoFloor ? "undo\nredo" : std::string();
    case 2: return SameValues(doc, start, rnd);
    default: return "hint " + std::to_string(kHints[rnd.Below((int)(sizeof kHints / sizeof kHints[0]))]);
  }
}

bool CDisturbances::IsOneWay(const std::string& lines) {
  return lines.rfind("units ", 0) == 0 && lines.find('\n') == std::string::npos;
}

bool CDisturbances::StillNeutral(CDBDoc& doc, const std::string& lines, int undoFloor) {
  if (lines == "undo\nredo") return doc.GetModelDB()->GetUndoCount() > undoFloor;
  if (IsRenumber(lines)) {  // the record there, its new key free
    const std::vector<std::string> w = Words(lines.substr(0, lines.find('\n')));
    return w.size() == 4 && doc.HasRecord(w[1].c_str(), (UINT)std::strtoul(w[2].c_str(), nullptr, 10)) &&
           !doc.HasRecord(w[1].c_str(), (UINT)std::strtoul(w[3].c_str(), nullptr, 10));
  }
  if (lines.rfind("put ", 0) != 0) return true;
  const std::vector<std::string> w = Words(lines);
  if (w.size() != 4) return false;
  const size_t eq = w[3].find('=');
  std::string text;
  return eq != std::string::npos && ExactText(doc, w[1], (UINT)std::strtoul(w[2].c_str(), nullptr, 10), w[3].substr(0, eq), text) &&
         text == w[3].substr(eq + 1);
}
