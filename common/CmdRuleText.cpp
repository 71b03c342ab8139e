#include "common/CmdRuleText.h"

#include <cstring>

#include "common/CmdText.h"
#include "db/DB_CRecordRule.h"

namespace {

// The module's text of each statement of a rule that has one, by the table's text key
// of it; bound: the text takes the count the rule holds a count to (a %d).
const struct {
  const char* tableKey;
  const char* key;
  bool bound;
} kRuleWords[] = {
    {"IDS_DB_RULE_STORY_PLAN_ONE_TOWER_s_s_s", "IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules", false},
    {"IDS_DB_RULE_RELEASED_BASEMENTS_s_s", "IDS_LEVELS_RELEASED_COUNT_RANGE_d", true},
    {"IDS_DB_RULE_BASEMENTS_WITHIN_STORIES_s_s", "IDS_LEVELS_BASEMENT_COUNT_RANGE_d", true},
};

CString Words(const char* tableKey, int bound, const CString& tableText) {
  for (const auto& w : kRuleWords)
    if (tableKey && !std::strcmp(w.tableKey, tableKey)) return w.bound ? CmdText(w.key, bound) : CmdText(w.key);
  return tableText;
}

}  // namespace

CString CmdRuleText(const DB_CWriteRefusal& why) {
  if (why.kind != DB_WRITE_RULE) return CString();
  return Words(why.ruleKey, why.ruleBound, why.ruleText);
}

CString CmdRuleText(const DB_CRuleBreach& breach) {
  if (!breach.IsSet()) return CString();
  return Words(breach.key, breach.bound, breach.text);
}
