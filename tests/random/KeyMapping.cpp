/*
 * Rewrites table dumps from a CModelSnapshot so that a play disturbed by a renumber can be
 * compared with the plain play. Split parts a dump into its head line and its non-empty record
 * lines. Join rebuilds the head from the table code and the record count, with records sorted by
 * their leading key. Mapped changes r.from to r.to in the renumbered table's keys and in the
 * fields refs name; WithoutExtra drops the record that took r.from.
 */
#include "KeyMapping.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace {

struct CDump {
  std::string head;  // "table CODE COUNT"
  std::vector<std::string> records;
};

// The first line is the head even when empty; later empty lines are dropped.
CDump Split(const std::string& text) {
  CDump d;
  std::istringstream in(text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) d.head = line;
    else if (!line.empty()) d.records.push_back(line);
    first = false;
  }
  return d;
}

// The leading decimal number of a record; 0 when the record starts with no digit.
UINT KeyOf(const std::string& record) { return (UINT)std::strtoul(record.c_str(), nullptr, 10); }

// The sort is stable, so records with equal keys keep their order. The count is taken afresh, e.g.
// three records less the extra one give "table CODE 2".
std::string Join(CDump d, const std::string& code) {
  std::stable_sort(d.records.begin(), d.records.end(),
                   [](const std::string& a, const std::string& b) { return KeyOf(a) < KeyOf(b); });
  std::string out = "table " + code + " " + std::to_string(d.records.size());
  for (const std::string& r : d.records) out += "\n" + r;
  return out;
}

// A flat field path with its indices as [*] ("items[2].loadCase" -> "items[*].loadCase").
std::string Pattern(const std::string& field) {
  static const std::regex index("\\[[0-9]+\\]");
  return std::regex_replace(field, index, "[*]");
}

// The keys of a value ("3", "1,3,4") with from mapped to to.
std::string MapValue(const std::string& value, UINT from, UINT to) {
  std::string out;
  size_t at = 0;
  while (at <= value.size()) {
    const size_t end = std::min(value.find(',', at), value.size());
    const std::string part = value.substr(at, end - at);
    out += part == std::to_string(from) ? std::to_string(to) : part;
    if (end < value.size()) out += ',';
    at = end + 1;
  }
  return out;
}

}  // namespace

CModelSnapshot CKeyMapping::Mapped(const CModelSnapshot& plain, const CRenumbered& r,
                                   const std::vector<CModelReference>& refs) {
  CModelSnapshot out;
  for (const auto& [code, text] : plain) {
    CDump d = Split(text);
    std::vector<std::string> fields;  // the patterns of this table's fields naming r.table
    bool keyOf = code == r.table;     // the record's own key names it
    for (const CModelReference& ref : refs)
      if (ref.table == code && ref.target == r.table) {
        if (ref.field == "@key") keyOf = true;
        else fields.push_back(ref.field);
      }
    for (std::string& record : d.records) {
      std::vector<std::string> words = CModelInvariants::DumpWords(record);
      if (words.empty()) continue;
      bool changed = false;
      // words[0] is the record's own key.
      if (keyOf && KeyOf(words[0]) == r.from) {
        words[0] = std::to_string(r.to);
        changed = true;
      }
      for (size_t i = 1; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos) continue;
        const std::string field = words[i].substr(0, eq);
        // Indices become [*] before the match, so items[2].loadCase meets a reference given as
        // items[*].loadCase.
        if (std::find(fields.begin(), fields.end(), Pattern(field)) != fields.end())
        {
          words[i] = field + "=" + MapValue(words[i].substr(eq + 1), r.from, r.to);
          changed = true;
        }
      }
      // Unchanged records keep their text as it was; changed ones are rejoined with single blanks.
      if (!changed) continue;
      std::string joined;
      for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
      record = joined;
    }
    out.emplace_back(code, Join(d, code));
  }
  return out;
}

CModelSnapshot CKeyMapping::WithoutExtra(const CModelSnapshot& disturbed, const CRenumbered& r) {
  CModelSnapshot out;
  for (const auto& [code, text] : disturbed) {
    CDump d = Split(text);
    // Applies only to the renumbered table, and only when a record took the freed key; every
    // record with key r.from is removed.
    if (code == r.table && r.extra)
      std::erase_if(d.records, [&](const std::string& rec) { return KeyOf(rec) == r.from; });
    out.emplace_back(code, Join(d, code));
  }
  return out;
}
