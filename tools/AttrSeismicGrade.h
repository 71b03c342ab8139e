// The seismic-grade row of the attribute pages: the grades a member's section offers, and
// the position among them of the grade that applies to the member.
//
// Lists (texts of "IDS_CMD_ATTR_<NAME>", then the text of "IDS_CMD_MEMB_None"): walls
// (wall selector 1) SPECIALGRADE1, GRADE1 to GRADE4, None; other members by the material
// kind of their section: 1 (concrete) SPECIALGRADE1, INTENSITY9_GRADE1, GRADE1 to GRADE4,
// None; 2 (steel) and 3 (steel-reinforced concrete) INTENSITY9, INTENSITY8, INTENSITY7,
// INTENSITY6, None; any other kind, or a missing section, nothing.
//
// The grade shown is the one that applies (CClassMemb::GetAppliedSeismicGrade: the
// member's own, else the project's), None when none does; choosing it again writes
// nothing (the row is guarded), choosing None gives the member a record of none.
#pragma once
#include "afx/CArray.h"
#include "afx/CString.h"

class DB_CDataBase;

// Appends the grades of the section (or of walls) to list, which the caller passes empty.
void FillSeismicGradeChoices(DB_CDataBase* pDB, CStringArray& list, UINT sectKey, int nWall);
// The position in that list of the grade that applies to the member (None's when none
// does; -1 for an empty list).
int GetSeismicGradeIndex(DB_CDataBase* pDB, UINT sectKey, UINT membKey, int nWall);
