#include "tools/AttrSeismicGrade.h"

#include <vector>
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "db/CClassSect.h"

namespace {

struct Grade {
  int code;  // 0: none
  const char* key;
};
const std::vector<Grade> kWall = {{101, "IDS_CMD_ATTR_SPECIALGRADE1"}, {301, "IDS_CMD_ATTR_GRADE1"},
                                  {302, "IDS_CMD_ATTR_GRADE2"},        {303, "IDS_CMD_ATTR_GRADE3"},
                                  {304, "IDS_CMD_ATTR_GRADE4"},        {0, "IDS_CMD_MEMB_None"}};
const std::vector<Grade> kConcrete = {{101, "IDS_CMD_ATTR_SPECIALGRADE1"}, {201, "IDS_CMD_ATTR_INTENSITY9_GRADE1"},
                                      {301, "IDS_CMD_ATTR_GRADE1"},        {302, "IDS_CMD_ATTR_GRADE2"},
                                      {303, "IDS_CMD_ATTR_GRADE3"},        {304, "IDS_CMD_ATTR_GRADE4"},
                                      {0, "IDS_CMD_MEMB_None"}};
const std::vector<Grade> kSteel = {{309, "IDS_CMD_ATTR_INTENSITY9"}, {308, "IDS_CMD_ATTR_INTENSITY8"},
                                   {307, "IDS_CMD_ATTR_INTENSITY7"}, {306, "IDS_CMD_ATTR_INTENSITY6"},
                                   {0, "IDS_CMD_MEMB_None"}};
const std::vector<Grade> kNothing;

// The list of the section (or of walls).
const std::vector<Grade>& ListOf(DB_CDataBase* pDB, UINT sectKey, int nWall) {
  if (nWall == 1) return kWall;
  auto* sect = TableOf<CClassSect>(pDB);
  T_SECT_D s;
  switch (sect && sect->Get(sectKey, s) ? s.iMatlType : 0) {
    case 1: return kConcrete;
    case 2:
    case 3: return kSteel;
    default: return kNothing;
  }
}

}  // namespace

void FillSeismicGradeChoices(DB_CDataBase* pDB, CStringArray& list, UINT sectKey, int nWall) {
  for (const Grade& g : ListOf(pDB, sectKey, nWall)) list.Add(CmdText(g.key));
}

int GetSeismicGradeIndex(DB_CDataBase* pDB, UINT sectKey, UINT membKey, int nWall) {
  const std::vector<Grade>& list = ListOf(pDB, sectKey, nWall);
  if (list.empty()) return -1;
  int code = 0, flag = 0;
  if (auto* memb = TableOf<CClassMemb>(pDB)) memb->GetAppliedSeismicGrade(membKey, code, flag);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].code == code) return (int)i;
  return (int)list.size() - 1;  // none
}
