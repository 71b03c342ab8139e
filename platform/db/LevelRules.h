// The rules across records of the level records and the model control record
// (DB_CRecordRule.h), each declared with its field:
// - a standard floor serves the stories of one tower only (T_STOR_D::planKey): a story may
//   use no standard floor that a story of another tower uses. Of the stories of a model
//   file that break it, the first in sequence to use a floor keeps it for its tower, and
//   the stories of other towers that use it are told;
// - the released basement stories never exceed the basement stories
//   (T_MCTL_D::releasedBasementStories, held against T_GRND_D::basementCount; a model
//   without the basement record has none): neither a model control record with more nor a
//   basement record with fewer is written. A write that changes both counts writes the one
//   that lowers a bound first (CClassGrnd::TR_Add_All);
// - the basement stories never exceed the main tower's stories above its base story
//   (T_GRND_D::basementCount, held against the stories): neither a basement record with
//   more nor a write of stories that leaves the main tower fewer (a story moved to another
//   tower; a deletion is refused by the story table's own rule, CClassStor::CheckDelete).
#pragma once
#include "db/DB_CRecordRule.h"

extern const DB_CRecordRule kRuleStoryPlanOneTower;
extern const DB_CRecordRule kRuleReleasedBasements;
extern const DB_CRecordRule kRuleBasementsWithinStories;
