#include "loads/CMembLoadRefusal.h"

#include "common/CmdText.h"
#include "db/CClassLdtp.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/DB_CDataBase.h"

CString MembLoadMissingText(const DB_CDataBase* db, const T_MBLD_D& rec, const CString& nameText,
                            const CString& planText) {
  const auto* names = TableOf<CClassName>(db);
  const auto* plans = TableOf<CClassPlan>(db);
  const auto* ldtp = TableOf<CClassLdtp>(db);
  if (!names || !names->Exist(rec.nameKey)) return CmdText("IDS_CMD_MEMB_Member_Name_Not_Found_s", nameText.c_str());
  if (!plans || !plans->Exist(rec.plan)) return CmdText("IDS_CMD_MEMB_Plan_Not_Found_s", planText.c_str());
  if (rec.loadType && (!ldtp || !ldtp->Exist(rec.loadType)))
    return CmdText("IDS_CMD_MEMB_Load_Type_Not_Found");
  return CString();
}

CString MembLoadRefusedText() { return CmdText("IDS_CMD_GRID_WRITE_REFUSED"); }
