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
  size_t max;

  void Check(UINT key, const std::string& field, UINT value) {
    if (out->size() >= max) return;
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

std::vector<const DB_CFlatField*> FieldsOf(const DB_CStoreBase& store, const CModelReference& r) {
  std::vector<const DB_CFlatField*> fields;
  for (const DB_CFlatField& f : DB_FlatFields(store.GetDesc()))
    if (Pattern(f.path) == r.field) fields.push_back(&f);
  return fields;
}

}  // namespace

const std::vector<CModelReference>& CModelReferences::All() {
  static const std::vector<CModelReference> refs = {
      // Levels.
      {"MDUL", "startStorKey", "STOR"},
      {"STOR", "mdulKey", "MDUL", false},
      {"STOR", "planKey", "PLAN"},
      {"STOR", "allMatlKey", "MATL"},
      {"STOR", "colmMatlKey", "MATL"},
      {"STOR", "beamMatlKey", "MATL"},
      {"STOR", "wallMatlKey", "MATL"},
      {"STOR", "subBeamMatlKey", "MATL"},
      {"STOR", "braceMatlKey", "MATL"},
      {"STOR", "slabMatlKey", "MATL"},
      {"STOR", "steelMatlKey", "MATL"},
      {"STOR", "srcColmMatlKey", "MATL"},
      {"STOR", "srcBeamMatlKey", "MATL"},
      // The model control record.
      {"MCTL", "rcMatlKey", "MATL"},
      {"MCTL", "steelMatlKey", "MATL"},
      {"MCTL", "srcMatlKey", "MATL"},
      {"MCTL", "loadMass.dlCase", "STLD"},
      {"MCTL", "loadMass.llCase", "STLD"},
      {"MCTL", "loadMass.selfWeightCase", "STLD"},
      // Points, members and what hangs on them.
      {"PONT", "storyKey", "STOR", false},
      {"MEMB", "storyKey", "STOR", false},
      {"MEMB", "points", "PONT", false, true},
      {"MEMB", "curves", "CURV"},
      {"MEMB", "matlKey", "MATL"},
      {"MEMB", "sectKey", "SECT"},
      {"MEMB", "thikKey", "THIK"},
      {"MEMB", "dsgnKey", "MBTP"},
      {"DMLN", "trlnKey", "TRLN", false},
      {"DMLN", "pt1", "DMPT", false},
      {"DMLN", "pt2", "DMPT", false},
      {"MASG", "@key", "MEMB"},
      {"PASG", "@key", "PONT"},
      {"EASG", "@key", "MEMB"},
      {"SDIR", "@key", "MEMB"},
      {"STIK", "@key", "MEMB"},
      {"AWOP", "@key", "MEMB"},
      {"AWOP", "twop", "TWOP", false},
      {"SECF", "@key", "SECT"},
      {"NSBL", "@key", "NAME"},
      {"PREL", "memb", "MEMB", false},
      {"PREL", "lfeg", "LFEG"},
      {"UCCF", "memb", "MEMB", false},
      {"GRUP", "points", "PONT", false},
      {"GRUP", "members", "MEMB", false},
      {"NLNK", "pt1", "PONT"},
      {"NLNK", "pt2", "PONT"},
      {"NLNK", "nllp", "NLLP"},
      // Loads.
      {"CMLD", "memb", "MEMB", false},
      {"CMLD", "loadCase", "STLD", false},
      {"LNLD", "memb", "MEMB", false},
      {"LNLD", "loadCase", "STLD", false},
      {"PTLD", "pont", "PONT", false},
      {"PTLD", "loadCase", "STLD", false},
      {"LDTP", "items[*].loadCase", "STLD"},
      {"MBLD", "name", "NAME", false},
      {"MBLD", "plan", "PLAN", false},
      {"MBLD", "loadType", "LDTP"},
      {"OTLN", "startStory", "STOR"},
      {"OTLN", "endStory", "STOR"},
      {"OTLN", "points", "PONT", false},
      {"LWRD", "startStory", "STOR"},
      {"LWRD", "endStory", "STOR"},
      {"LWRD", "points", "PONT", false},
      // Analysis settings.
      {"EIGV", "lcVec[*].lc", "STLD"},
      {"BUCK", "entry[*].lc", "STLD"},
      {"PDEL", "entry[*].lc", "STLD"},
  };
  return refs;
}

std::vector<CDanglingKey> CModelReferences::Find(const DB_CDataBase& db, const std::vector<CModelReference>& refs,
                                                 size_t maxCount) {
  std::vector<CDanglingKey> out;
  for (const CModelReference& r : refs) {
    const DB_CStoreBase* store = db.GetStoreByCode(r.table);
    const DB_CStoreBase* target = db.GetStoreByCode(r.target);
    if (!store || !target || store->Count() == 0) continue;
    Walker w{&r, target, std::string(r.field) == "@key", FieldsOf(*store, r), &out, maxCount};
    if (w.ownKey || !w.fields.empty()) store->Walk(&Walker::Visit, &w);
    if (out.size() >= maxCount) break;
  }
  return out;
}

std::vector<std::string> CModelReferences::Unknown(const DB_CDataBase& db, const std::vector<CModelReference>& refs) {
  std::vector<std::string> bad;
  for (const CModelReference& r : refs) {
    const DB_CStoreBase* store = db.GetStoreByCode(r.table);
    const bool known = store && db.GetStoreByCode(r.target) &&
                       (std::string(r.field) == "@key" || !FieldsOf(*store, r).empty());
    if (!known) bad.push_back(std::string(r.table) + "." + r.field + " -> " + r.target);
  }
  return bad;
}
