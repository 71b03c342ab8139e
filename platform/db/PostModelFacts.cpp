// Facts about single records of the analysis model: tower and story names, an element's
// keys, length or area, and first edge.
#include <vector>
#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CDBDoc.h"

namespace {

template <class T>
const T* RecordOf(DB_CDataBase* db, UINT classId, UINT key) {
  // Returns null when db is null or has no store for classId; otherwise it returns the store's
  // Record result cast to T, which callers test before use.
  DB_CStoreBase* store = db ? db->GetStore(classId) : nullptr;
  return store ? static_cast<const T*>(store->Record(key)) : nullptr;
}


}  // namespace

// Returns "module:story", for example "T1:2F". An unknown story gives an empty string, and an
// unknown module gives ":2F". The second parameter is ignored.
CString CClassPStor::GetNameWithModule(UINT key, const char*) const {
  const T_PSTOR_D* s = Set() ? Set()->Find(key) : nullptr;
  if (!s) return CString();
  const T_PMDUL_D* t = RecordOf<T_PMDUL_D>(m_pDB, DB_CLASS_PMDUL, s->mdulKey);
  return (t ? t->name : CString()) + ":" + s->name;
}

BOOL CClassPMemb::GetMatlSectThik(const T_PMEMB_D& rec, UINT& matl, UINT& sect, UINT& thik) const {
  matl = rec.matlKey;
  sect = rec.sectKey;
  thik = rec.thikKey;
  return TRUE;
}

// Nodes are read from this table's database, but the arc centre comes from the model database of
// CDBDoc::m_pDBDoc. Nodes {5, GAP, 7, 9} give ends 5 and 7. If a first curve key is set but the
// curve is not found, the method returns FALSE after start and end are already filled.
BOOL CClassPMemb::GetLineInfo(const T_PMEMB_D& rec, T_LINE_G& line) const {
  line = T_LINE_G();
  // The first two nodes, gaps passed over.
  std::vector<UINT> ends;
  for (UINT k : rec.nodes)
    if (k != T_MEMB_D::GAP_POINT && ends.size() < 2) ends.push_back(k);
  if (ends.size() < 2) return FALSE;
  const T_PNODE_D* a = RecordOf<T_PNODE_D>(m_pDB, DB_CLASS_PNODE, ends[0]);
  const T_PNODE_D* b = RecordOf<T_PNODE_D>(m_pDB, DB_CLASS_PNODE, ends[1]);
  if (!a || !b) return FALSE;
  line.start = T_POINT3D{a->x, a->y, a->z};
  line.end = T_POINT3D{b->x, b->y, b->z};
  if (rec.curves.IsEmpty() || !rec.curves[0]) return TRUE;
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  const T_CURV_D* c = doc ? RecordOf<T_CURV_D>(doc->GetModelDB(), DB_CLASS_CURV, rec.curves[0]) : nullptr;
  if (!c) return FALSE;
  line.bArc = TRUE;
  line.centre = T_POINT3D{c->cx, c->cy, c->cz};
  return TRUE;
}

// Returns 1 with a length for line and wall types, 2 with an area for area types, and 0 with value
// 0 otherwise. The outline stops at the first GAP_POINT, and any missing node or an outline of
// fewer than three nodes gives 0.
int CClassPMemb::GetLengthArea(UINT, const T_PMEMB_D& rec, double& value) const {
  value = 0.0;
  if (CClassMemb::IsGeometryLine(rec.type) || T_PMEMB_D::IsWall(rec.type)) {
    T_LINE_G line;
    if (!GetLineInfo(rec, line)) return 0;
    value = line.Length();
    return 1;
  }
  if (!CClassMemb::IsGeometryArea(rec.type)) return 0;
  std::vector<T_POINT3D> outline;
  for (UINT k : rec.nodes) {
    if (k == T_MEMB_D::GAP_POINT) break;
    const T_PNODE_D* n = RecordOf<T_PNODE_D>(m_pDB, DB_CLASS_PNODE, k);
    if (!n) return 0;
    outline.push_back(T_POINT3D{n->x, n->y, n->z});
  }
  if (outline.size() < 3) return 0;
  value = DBGeom::Area3D(outline);
  return 2;
}
