// CClassMemb::GetAppliedSeismicGrade: a member's seismic grade, its own or the project's.
#include <initializer_list>
#include "db/CClassLdct.h"
#include "db/CClassMemb.h"
#include "db/CClassPrel.h"
#include "db/SectRecord.h"

namespace {

bool IsIn(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace

int CClassMemb::SeismicGradeKind(const T_MEMB_D& memb) const {
  if (memb.type == MembType::Wall) return GRADE_WALL;
  DB_CStoreBase* sects = m_pDB ? m_pDB->GetStore(SECT_CLASS_ID) : nullptr;
  const auto* sect = sects && memb.sectKey ? static_cast<const T_SECT_D*>(sects->Record(memb.sectKey)) : nullptr;
  if (!sect) return GRADE_NONE;
  switch (sect->iMatlType) {
    case SECT_MATL_RC: return GRADE_RC;
    case SECT_MATL_STEEL: return GRADE_STEEL;
    case SECT_MATL_SRC: return GRADE_SRC;
    default: return GRADE_NONE;
  }
}

BOOL CClassMemb::IsSeismicGradeOf(int kind, int code) {
  switch (kind) {
    case GRADE_WALL: return IsIn(code, {101, 301, 302, 303, 304});
    case GRADE_RC: return IsIn(code, {101, 201, 301, 302, 303, 304});
    case GRADE_STEEL:
    case GRADE_SRC: return IsIn(code, {306, 307, 308, 309});
    default: return FALSE;
  }
}

BOOL CClassMemb::GetAppliedSeismicGrade(UINT key, int& code, int& flag) const {
  code = 0;
  flag = 0;
  const T_MEMB_D* m = Set() ? Set()->Find(key) : nullptr;
  if (!m) return FALSE;
  const int kind = SeismicGradeKind(*m);
  if (kind == GRADE_NONE) return FALSE;
  // Its own: the grade record of its last link, in the slot its kind reads.
  auto* prel = m_pDB->Table<CClassPrel>();
  auto* lfeg = m_pDB->Table<CClassLfeg>();
  CUIntArray links;
  BOOL own = FALSE;
  if (prel && prel->GetKeyListFromMembK(key, links))
    for (UINT k : links) {
      T_PREL_D link;
      T_LFEG_D grade;
      if (!prel->Get(k, link) || !lfeg || !lfeg->Get(link.lfeg, grade)) {
        own = FALSE;  // a link to no grade record reads as none of its own
        continue;
      }
      own = TRUE;
      code = grade.code[kind == GRADE_STEEL ? 1 : kind == GRADE_SRC ? 2 : 0];  // T_LFEG_D::SlotOfMatlKind
    }
  if (own) {
    if (!IsSeismicGradeOf(kind, code)) code = 0;
    flag = 1;
    return TRUE;
  }
  // The project's: the seismic record its load-design control chooses, for walls its wall
  // grade, for other concrete members its frame grade; it names none for steel.
  code = 0;
  T_LDCT_D control;
  auto* ldct = m_pDB->Table<CClassLdct>();
  if (kind == GRADE_STEEL || kind == GRADE_SRC || !ldct || !ldct->Get(control)) return TRUE;
  int frame = 0, wall = 0;
  if (control.flag) {
    T_SPCH_D r;
    if (auto* t = m_pDB->Table<CClassSpch>()) t->Get(r);
    frame = r.frameGrade, wall = r.wallGrade;
  } else {
    T_SSCH_D r;
    if (auto* t = m_pDB->Table<CClassSsch>()) t->Get(r);
    frame = r.frameGrade, wall = r.wallGrade;
  }
  code = kind == GRADE_WALL ? wall : frame;
  if (!IsSeismicGradeOf(kind, code)) code = 0;
  flag = code ? 2 : 0;
  return TRUE;
}
