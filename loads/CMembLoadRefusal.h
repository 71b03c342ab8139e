// Why the member load table (CClassMbld) would refuse an assignment, told as the windows
// that write assignments (the member load grid, the multiple assignment) tell it.
#pragma once
#include "afx/CString.h"
#include "db/T_MBLD_D.h"

class DB_CDataBase;

// What is gone of what rec names, as the user reads it: its member name
// ("IDS_CMD_MEMB_Member_Name_Not_Found_s" with nameText, the name as the window showed
// it), else its standard floor ("IDS_CMD_MEMB_Plan_Not_Found_s" with planText), else its
// load type ("IDS_CMD_MEMB_Load_Type_Not_Found"). Empty when all of them exist.
CString MembLoadMissingText(const DB_CDataBase* db, const T_MBLD_D& rec, const CString& nameText,
                            const CString& planText);
// The text of a refusal for any other reason: "IDS_CMD_GRID_WRITE_REFUSED".
CString MembLoadRefusedText();
