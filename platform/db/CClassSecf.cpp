/*
 * Moves a renumbered section's stiffness factors to its new key in one op, erasing any factors
 * already stored there first.
 */
#include "db/CClassSecf.h"

#include "db/DB_CTableRegistry.h"

CClassSecf::CClassSecf() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSecf);

void CClassSecf::MoveOfSection(UINT oldKey, UINT newKey) {
  T_SECF_D f;
  // A same-key move or a section without factors does nothing.
  if (oldKey == newKey || !Get(oldKey, f)) return;
  auto op = NewOp();
  if (Exist(newKey)) op->Erase(newKey);
  op->Modify(oldKey, newKey, f);
  m_pDB->CommitOp(std::move(op));
}
