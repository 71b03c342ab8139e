/*
 * Ties section renumbering to its scale factors, checks section sizes through CSectUtil, and lists
 * the sections whose material kind matches a material's type string.
 */
#include "db/CClassSect.h"

#include "db/CClassSecf.h"
#include "db/T_MATL_D.h"
#include "db/CSectUtil.h"
#include "db/DB_CTableRegistry.h"

CClassSect::CClassSect() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSect);

BOOL CClassSect::CheckSectSize(int /*nOption*/, const T_SECT_D& rec, int /*nFlag*/) const {
  return CSectUtil::CheckSectSize(rec);
}

BOOL CClassSect::TR_Modify(UINT oldKey, UINT newKey, const T_SECT_D& rec) {
  auto* pSecf = TableOf<CClassSecf>(m_pDB);
  // With no renumbering, or no factors under the old key, a plain modify is enough and no group is
  // opened.
  if (oldKey == newKey || !pSecf || !pSecf->Exist(oldKey))
    return DB_CTable::TR_Modify(oldKey, newKey, rec);
  // If the group cannot be opened, nothing is written.
  if (!m_pDB->BeginGroup()) return FALSE;
  const BOOL ok = DB_CTable::TR_Modify(oldKey, newKey, rec);
  // Factors move only after the section's own modify succeeded, inside the same group.
  if (ok) pSecf->MoveOfSection(oldKey, newKey);
  m_pDB->CommitGroup();
  return ok;
}

BOOL CClassSect::GetKeyListByMatl(UINT matlKey, CUIntArray& keys) const {
  keys.RemoveAll();
  static const struct { const char* type; int kind; } kKinds[] = {
      {"C", SECT_MATL_RC}, {"S", SECT_MATL_STEEL}, {"SRC", SECT_MATL_SRC}, {"U", SECT_MATL_USER}};
  DB_CStoreBase* matls = m_pDB ? m_pDB->GetStore(DB_CLASS_MATL) : nullptr;
  const auto* m = matls ? static_cast<const T_MATL_D*>(matls->Record(matlKey)) : nullptr;
  if (!m || !Set()) return FALSE;
  for (const auto& k : kKinds)
    if (m->type == k.type)
      Set()->ForEach([&](UINT key, const T_SECT_D& s) {
        if (s.iMatlType == k.kind) keys.Add(key);
      });
  return TRUE;
}

