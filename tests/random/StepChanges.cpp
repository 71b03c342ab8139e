/*
 * Turns two snapshots of the model into the set of units that differ, and, as an update listener,
 * tells each relation those units after every data-changed hint. Between parses only the table
 * dumps that differ. It compares their records by key: fields, presence and order. UnitOf folds a
 * field of a DB_REF_REMOVE list, or the field holding that list's count, into the list's path.
 * Start sets the snapshot the first transaction is compared with, so it must run before updates
 * arrive. Violations gather in m_found until Take moves them out.
 */
#include "StepChanges.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include "db/DBField.h"
#include "db/DB_CStore.h"

namespace {

// A table's records, by key: their fields and values, and the keys in sequence order.
struct Records {
  std::map<UINT, std::map<std::string, std::string>> fields;
  std::vector<UINT> order;
};

// The dump's first line is skipped. Each later line with words is a record: its first word is the
// key, and each further word is a field split at its first '='. A word without '=' names a field
// with an empty value. A key seen twice appears twice in order and its fields merge, later values
// winning.
Records Parse(const std::string& dump) {
  Records r;
  std::istringstream in(dump);
  std::string line;
  std::getline(in, line);  // "table CODE N"
  while (std::getline(in, line)) {
    const std::vector<std::string> words = CModelInvariants::DumpWords(line);
    if (words.empty()) continue;
    // A first word that is not a decimal number gives key 0.
    const UINT key = (UINT)std::strtoul(words[0].c_str(), nullptr, 10);
    r.order.push_back(key);
    auto& f = r.fields[key];
    for (size_t i = 1; i < words.size(); ++i) {
      const size_t eq = words[i].find('=');
      // E.g. "entry[0].lc=1" gives field "entry[0].lc" with value "1".
      f[words[i].substr(0, eq)] = eq == std::string::npos ? std::string() : words[i].substr(eq + 1);
    }
  }
  return r;
}

// The unit of a field of a record of that store: a list of entries naming records with its
// count, by the list's path; any other field, by its own.
std::string UnitOf(const DB_CStoreBase* store, UINT key, const std::string& path) {
  // A table without a store, or a path its description does not find, leaves the field as its own
  // unit.
  if (!store) return path;
  const DB_CRecordDesc& desc = store->GetDesc();
  const std::vector<DB_CFlatField>& flat = DB_FlatFields(desc);
  const DB_CFlatField* f = DB_FindField(desc, path.c_str());
  if (!f) return path;
  // Only DB_REF_REMOVE fields inside an array list are tried. A field in the same array under the
  // same parent belongs to that list, named by the path before its first '[': e.g.
  // "entry[1].factor" gives "entry".
  for (const DB_CFlatField& g : flat) {
    if (g.ref.rule != DB_REF_REMOVE || !g.list.array) continue;
    const std::string list = g.path.substr(0, g.path.find('['));
    if (f->list.array == g.list.array && f->list.parent == g.list.parent) return list;
    // The field counting the list, known by its address in a record of the table.
    const void* rec = store->Record(key);
    // Otherwise the field may be the list's count. The list's parent is reached from the record by
    // applying each step of the parent chain to the pointer and adding its offset. The field
    // matches when its own address is the one countAddr gives for that parent.
    if (!rec || !g.list.countAddr) continue;
    char* parent = (char*)const_cast<void*>(rec);
    for (const auto& c : g.list.parent) parent = (char*)c.first(parent) + c.second;
    if (f->Addr(rec) == g.list.countAddr(parent)) return list;
  }
  return path;
}

}  // namespace

// Only tables in b are walked. A table absent from a compares with an empty dump, so all its
// records count as come.
CChangedUnits CStepChanges::Between(const DB_CDataBase& db, const CModelSnapshot& a, const CModelSnapshot& b) {
  CChangedUnits units;
  std::map<std::string, const std::string*> before;
  for (const auto& [code, dump] : a) before[code] = &dump;
  for (const auto& [code, dump] : b) {
    auto it = before.find(code);
    static const std::string none;
    const std::string& was = it == before.end() ? none : *it->second;
    // Equal dumps are not parsed at all.
    if (was == dump) continue;
    const Records x = Parse(was), y = Parse(dump);
    const DB_CStoreBase* store = db.GetStoreByCode(code.c_str());
    for (const auto& [key, fields] : y.fields) {
      auto old = x.fields.find(key);
      // A key new in b is one unit, the record come, and its fields are not listed.
      if (old == x.fields.end()) {
        units.emplace(code, key, "");
        continue;
      }
      // A field missing before, or with another value, gives its unit. Several fields of one list
      // give the one list unit, since units form a set.
      for (const auto& [name, value] : fields) {
        auto o = old->second.find(name);
        if (o == old->second.end() || o->second != value) units.emplace(code, key, UnitOf(store, key, name));
      }
    }
    // kept holds a's keys that survive into b, in a's order; stayed holds b's keys already in a,
    // in b's order. Records come or gone thus never count as reordering. E.g. a 1,2,3 and b 2,1,4
    // give kept 1,2 and stayed 2,1, hence "#order".
    std::vector<UINT> kept;
    for (UINT key : x.order) {
      if (!y.fields.count(key)) units.emplace(code, key, "");
      else kept.push_back(key);
    }
    std::vector<UINT> stayed;
    for (UINT key : y.order)
      if (x.fields.count(key)) stayed.push_back(key);
    if (kept != stayed) units.emplace(code, 0, "#order");
  }
  return units;
}

void CStepChanges::Start(DB_CDataBase& db, std::vector<CStepRelation*> relations) {
  m_relations = std::move(relations);
  // The snapshot precedes ConnectDB, so the first hint compares with the model as it stood at
  // Start.
  m_last = CModelInvariants::Snapshot(db);
  ConnectDB(&db);
}

void CStepChanges::Take(std::vector<CViolation>& out) {
  // Appends rather than replaces, so the caller can collect from several sources into one vector.
  out.insert(out.end(), m_found.begin(), m_found.end());
  m_found.clear();
}

void CStepChanges::OnUpdate(CView*, LPARAM lHint, CObject*) {
  DB_CDataBase* db = GetConnectedDB();
  // Only data-changed hints count, and only while a database is connected.
  if (lHint != DB_HINT_DATA_CHANGED || !db) return;
  CModelSnapshot now = CModelInvariants::Snapshot(*db);
  const CChangedUnits units = Between(*db, m_last, now);
  // m_last moves forward each time, so each call sees only the last transaction's units.
  m_last = std::move(now);
  // Every relation is told, even with no units: that is how a step that changed nothing can be
  // found.
  for (CStepRelation* r : m_relations) r->Changed(*db, db->GetLastChangeKind(), units, m_found);
}
