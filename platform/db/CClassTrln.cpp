/*
 * Registers the tracing-line, segment and end-point tables and checks their records: lines and end
 * points need finite x and y, and a segment needs its line and both end points to exist in the
 * same database. GetSegment turns a segment into plan positions from those records.
 */
#include "db/CClassTrln.h"

#include <cmath>
#include "db/DB_CTableRegistry.h"

CClassTrln::CClassTrln() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassTrln);
CClassDmln::CClassDmln() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassDmln);
CClassDmpt::CClassDmpt() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassDmpt);

BOOL CClassTrln::CheckRecord(const T_TRLN_D& r) const { return std::isfinite(r.x) && std::isfinite(r.y); }

std::string CClassTrln::GetDamagedField(const T_TRLN_D& r) const {
  return !std::isfinite(r.x) ? "x" : !std::isfinite(r.y) ? "y" : "";
}

BOOL CClassDmpt::CheckRecord(const T_DMPT_D& r) const { return std::isfinite(r.x) && std::isfinite(r.y); }

std::string CClassDmpt::GetDamagedField(const T_DMPT_D& r) const {
  return !std::isfinite(r.x) ? "x" : !std::isfinite(r.y) ? "y" : "";
}

// Validity and the damaged-field report share one test, checked in the order trlnKey, pt1, pt2, so
// the first failure is the one named.
BOOL CClassDmln::CheckRecord(const T_DMLN_D& r) const { return GetDamagedField(r).empty(); }

std::string CClassDmln::GetDamagedField(const T_DMLN_D& r) const {
  // With no database both stores are null, and every segment reports trlnKey as damaged.
  DB_CStoreBase* lines = m_pDB ? m_pDB->GetStore(CClassTrln::m_nClassID) : nullptr;
  DB_CStoreBase* pts = m_pDB ? m_pDB->GetStore(CClassDmpt::m_nClassID) : nullptr;
  if (!lines || !lines->Exist(r.trlnKey)) return "trlnKey";
  if (!pts || !pts->Exist(r.pt1)) return "pt1";
  if (!pts->Exist(r.pt2)) return "pt2";
  return "";
}

BOOL CClassDmln::GetSegment(UINT key, T_POINT2D& a, T_POINT2D& b) const {
  const T_DMLN_D* s = Set() ? Set()->Find(key) : nullptr;
  if (!s || !m_pDB) return FALSE;
  const auto* line = static_cast<const T_TRLN_D*>(m_pDB->GetStore(CClassTrln::m_nClassID)->Record(s->trlnKey));
  DB_CStoreBase* pts = m_pDB->GetStore(CClassDmpt::m_nClassID);
  const auto* p1 = static_cast<const T_DMPT_D*>(pts->Record(s->pt1));
  const auto* p2 = static_cast<const T_DMPT_D*>(pts->Record(s->pt2));
  if (!line || !p1 || !p2) return FALSE;
  // Each end point is relative to its tracing line: point (2, 3) on a line at (10, 20) gives (12,
  // 23).
  a = T_POINT2D{p1->x + line->x, p1->y + line->y};
  b = T_POINT2D{p2->x + line->x, p2->y + line->y};
  return TRUE;
}
