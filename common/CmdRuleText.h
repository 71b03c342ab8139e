// The module's words for the rules across fields or records that the tables keep
// (DB_CRecordRule.h): one text a rule, told by every window that writes a record the rule
// holds, whichever window and whichever side of the rule it writes. A rule the module has
// no words of its own for is told in the table's (the rule's text of the write).
#pragma once
#include "afx/CString.h"
#include "db/DB_CRefusal.h"

struct DB_CRuleBreach;

// The text of a write refused for a rule (DB_WRITE_RULE); empty for any other refusal.
CString CmdRuleText(const DB_CWriteRefusal& why);
// The same for a rule a choice would break, asked before any write (a standard floor
// chosen for a tower: the table's GetRuleBreach).
CString CmdRuleText(const DB_CRuleBreach& breach);
