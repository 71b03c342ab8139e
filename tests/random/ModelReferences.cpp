/*
 * Builds the list of cross-table references the model declares and checks a database against it.
 * All() reads every store of a default database once: a table kept under another table's key gives
 * an @key entry, and each declared reference field gives an entry whose array indices Pattern
 * collapses, with duplicates dropped. Find() resolves an entry's table and target by code, gathers
 * the flat fields matching its pattern, and walks the records with a Walker that records each
 * value the target lacks, up to a shared cap. Unknown() lists the entries the database cannot
 * resolve.
 */
#include "ModelReferences.h"

#include <cctype>
#include "afx/CArray.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"

namespace {

constexpr UINT kGap = 0xFFFFFFFFu;

// The path with every array index written [*].
std::string Pattern(const std::string& path) {
  std::string p;
  // Only a run of digits closed by ']' becomes '*': "items[2].loadCase" gives "items[*].loadCase",
  // while "a[]" or "a[x]" is copied as is. Setting i to j - 1 lets the loop's ++i land on the ']',
  // which the next pass copies.
  for (size_t i = 0; i < path.size(); ++i) {
    p += path[i];
    if (path[i] != '[') continue;
    size_t j = i + 1;
    while (j < path.size() && std::isdigit((unsigned char)path[j])) ++j;
    if (j > i + 1 && j < path.size() && path[j] == ']') {
      p += '*';
      i = j - 1;
    }
  }
  return p;
}

struct Walker {
  const CModelReference* ref;
  const DB_CStoreBase* target;
  bool ownKey;
  std::vector<const DB_CFlatField*> fields;
  std::vector<CDanglingKey>* out;
  // Cap on out, which Find shares across all references, so the total stays at most max.
  size_t max;

  void Check(UINT key, const std::string& field, UINT value) {
    if (out->size() >= max) return;
    // A 0 passes where none is allowed, which All sets for fields not marked required and for @key
    // entries; the gap mark passes only where gapAllowed is set.
    if ((value == 0 && ref->zeroIsNone) || (value == kGap && ref->gapAllowed)) return;
    if (target->Exist(value)) return;
    out->push_back(CDanglingKey{ref->table, key, field, ref->target, value});
  }
  static void Visit(void* ctx, UINT key, const void* rec) {
    auto* w = static_cast<Walker*>(ctx);
    if (w->ownKey) {
      w->Check(key, "@key", key);
      return;
    }
    for (const DB_CFlatField* f : w->fields) {
      const void* p = f->Addr(rec);
      switch (f->type) {
        case DBF_UINT: w->Check(key, f->path, *static_cast<const unsigned*>(p)); break;
        case DBF_INT: w->Check(key, f->path, (UINT) * static_cast<const int*>(p)); break;
        case DBF_UINTLIST:
          for (UINT v : *static_cast<const CUIntArray*>(p)) w->Check(key, f->path, v);
          break;
        default: break;
      }
    }
  }
};

// Several flat fields can match one pattern, one per flattened array element, e.g.
// items[0].loadCase and items[1].loadCase both match items[*].loadCase.
std::vector<const DB_CFlatField*> FieldsOf(const DB_CStoreBase& store, const CModelReference& r) {
  std::vector<const DB_CFlatField*> fields;
  for (const DB_CFlatField& f : DB_FlatFields(store.GetDesc()))
    if (Pattern(f.path) == r.field) fields.push_back(&f);
  return fields;
}

}  // namespace

const std::vector<CModelReference>& CModelReferences::All() {
  static const std::vector<CModelReference> refs = [] {
    std::vector<CModelReference> out;
    const DB_CDataBase db;
    auto codeOf = [&](UINT classId) -> std::string {
      const DB_CStoreBase* s = db.GetStore(classId);
      return s ? s->GetCode() : "?";
    };
    for (const DB_CStoreBase* s : db.GetStores()) {
      const DB_CRecordDesc& desc = s->GetDesc();
      if (desc.m_keyOf) out.push_back(CModelReference{desc.m_code, "@key", codeOf(desc.m_keyOf)});
      for (const DB_CFlatField* f : DB_RefFields(desc)) {
        CModelReference r{desc.m_code, Pattern(f->path), codeOf(f->ref.classId), !f->ref.required, true};
        bool known = false;
        for (const CModelReference& o : out) known = known || (o.table == r.table && o.field == r.field);
        if (!known) out.push_back(r);
      }
    }
    return out;
  }();
  return refs;
}

std::vector<CDanglingKey> CModelReferences::Find(const DB_CDataBase& db, const std::vector<CModelReference>& refs,
                                                 size_t maxCount) {
  std::vector<CDanglingKey> out;
  for (const CModelReference& r : refs) {
    const DB_CStoreBase* store = db.GetStoreByCode(r.table.c_str());
    const DB_CStoreBase* target = db.GetStoreByCode(r.target.c_str());
    // Tables or targets the database lacks are passed over here; Unknown is what reports them.
    if (!store || !target || store->Count() == 0) continue;
    Walker w{&r, target, r.field == "@key", FieldsOf(*store, r), &out, maxCount};
    if (w.ownKey || !w.fields.empty()) store->Walk(&Walker::Visit, &w);
    if (out.size() >= maxCount) break;
  }
  return out;
}

std::vector<std::string> CModelReferences::Unknown(const DB_CDataBase& db, const std::vector<CModelReference>& refs) {
  std::vector<std::string> bad;
  for (const CModelReference& r : refs) {
    const DB_CStoreBase* store = db.GetStoreByCode(r.table.c_str());
    const bool known = store && db.GetStoreByCode(r.target.c_str()) &&
                       (r.field == "@key" || !FieldsOf(*store, r).empty());
    if (!known) bad.push_back(r.table + "." + r.field + " -> " + r.target);
  }
  return bad;
}
