/*
 * Checks the rules that span records when records are written. Each check takes its rule and a
 * DB_CRuleWrite, which holds the database, the items (key, new rec, stored kept), the review flag
 * and the touched keys, and it appends DB_CRuleBreach entries to out. An item whose checked value
 * is unchanged from its kept version is not reported, so a breach already stored is not raised
 * again. Outside review most checks stop at the first breach, and CheckBasementsOverReleased stops
 * at it in every mode. In each rule constant at the end, the first check reads the items as
 * records of the first class and the second check reads them as records of the second class.
 */
#include "db/LevelRules.h"

#include <unordered_map>
#include <unordered_set>
#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CDataClass.h"
#include "db/DB_CStore.h"
#include "db/T_GRND_D.h"
#include "db/T_MCTL_D.h"
#include "db/T_STOR_D.h"

namespace {

// Loads the text for key and formats it with up to three string arguments; any argument not passed
// is an empty string.
CString Said(const char* key, const char* a, const char* b = "", const char* c = "") {
  CString text;
  text.Format(DB_LoadText(key).c_str(), a, b, c);
  return text;
}

// The record's id, with its user text left empty when the class has no table or rec is null.
DB_CRecordId IdOf(const DB_CDataBase& db, UINT classId, UINT key, const void* rec) {
  const DB_CDataClass* table = db.GetClass(classId);
  return DB_CRecordId{classId, key, table && rec ? table->GetUserTextOf(key, rec) : CString()};
}

// rec must point to a T_STOR_D; every caller passes a story item or a stored story.
const T_STOR_D& Story(const void* rec) { return *static_cast<const T_STOR_D*>(rec); }

// The main tower and the base story (CClassMdul::MAIN_TOWER, CClassStor::BASE_STORY).
constexpr UINT kMainTower = 1;
constexpr UINT kBaseStory = 1;

// ---- a standard floor serves the stories of one tower ------------------------------------

void CheckStoryPlans(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  // The floors the write gives a story anew: a new story's, or another floor or tower
  // than the story held (a story kept as stored keeps its floor).
  auto asks = [](const DB_CRuleItem& it) {
    const T_STOR_D& r = Story(it.rec);
    // A story with no floor (key 0) never asks for one.
    if (!r.planKey) return false;
    // A null kept means the story is new.
    return !it.kept || Story(it.kept).planKey != r.planKey || Story(it.kept).mdulKey != r.mdulKey;
  };
  // Holds each floor some item asks for; if no item asks, the store is never scanned.
  std::unordered_set<UINT> wanted;
  for (const DB_CRuleItem& it : w.items)
    if (asks(it)) wanted.insert(Story(it.rec).planKey);
  if (wanted.empty()) return;
  // Each floor's tower: that of the first story using it, the stories the write leaves
  // alone first.
  struct Owner {
    UINT tower, story;
    const void* rec;
  };
  std::unordered_map<UINT, Owner> owner;
  const auto* stories = static_cast<const DB_CStore<T_STOR_D>*>(w.db->GetStore(DB_CLASS_STOR));
  // Stored stories are skipped in review, and so are stored stories the write replaces (Touches),
  // so only their new versions in the items count. Among the stored stories, the first one ForEach
  // visits claims a floor.
  if (!w.review && stories) {
    stories->m_set.ForEach([&](UINT k, const T_STOR_D& s) {
      if (s.planKey && wanted.count(s.planKey) && !w.Touches(k) && !owner.count(s.planKey))
        owner.emplace(s.planKey, Owner{s.mdulKey, k, &s});
    });
  }
  for (const DB_CRuleItem& it : w.items) {
    const T_STOR_D& r = Story(it.rec);
    if (!wanted.count(r.planKey)) continue;
    const auto o = owner.find(r.planKey);
    // With no stored owner, the first item using the floor claims it, even an item that does not
    // ask. Example: new stories 5 (tower 1) and 6 (tower 2) both take floor 3; story 5 claims it
    // and story 6 breaches.
    if (o == owner.end()) {
      owner.emplace(r.planKey, Owner{r.mdulKey, it.key, it.rec});
      continue;
    }
    // A story on the owner's tower passes. So does a story keeping its stored floor and tower.
    if (o->second.tower == r.mdulKey || !asks(it)) continue;
    DB_CRuleBreach b;
    b.rule = &rule;
    b.record = IdOf(*w.db, DB_CLASS_STOR, it.key, it.rec);
    b.field = "planKey";
    b.other = IdOf(*w.db, DB_CLASS_STOR, o->second.story, o->second.rec);
    b.key = "IDS_DB_RULE_STORY_PLAN_ONE_TOWER_s_s_s";
    b.text = Said(b.key, w.db->GetRecordId(DB_CLASS_PLAN, r.planKey).text,
                  w.db->GetRecordId(DB_CLASS_MDUL, o->second.tower).text, b.other.text);
    out.push_back(std::move(b));
    // Outside review the first breach ends the check.
    if (!w.review) return;
  }
}

// ---- the counts of basement stories --------------------------------------------------------

const T_GRND_D* Basements(const DB_CRuleWrite& w) { return static_cast<const T_GRND_D*>(w.Other(DB_CLASS_GRND, 1)); }
// The record of key 1 of that class through w.Other; Basements does the same for the basement
// record. Callers treat null as absent.
const T_MCTL_D* Control(const DB_CRuleWrite& w) { return static_cast<const T_MCTL_D*>(w.Other(DB_CLASS_MCTL, 1)); }

// Fills the rule, key, bound and text; the caller sets record, field and other. Example: count 3
// and bound 2 format as "3" and "2" into the text.
DB_CRuleBreach CountBreach(const DB_CRecordRule& rule, const char* key, int count, int bound) {
  DB_CRuleBreach b;
  b.rule = &rule;
  b.key = key;
  b.bound = bound;
  CString c, n;
  c.Format("%d", count);
  n.Format("%d", bound);
  b.text = Said(key, c, n);
  return b;
}

// The model control record's released count, within the basement count (none without a
// basement record).
void CheckReleased(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  const T_GRND_D* g = Basements(w);
  // Without a basement record the bound is 0, so any released count above 0 breaches.
  const int count = g ? g->basementCount : 0;
  for (const DB_CRuleItem& it : w.items) {
    const int released = static_cast<const T_MCTL_D*>(it.rec)->releasedBasementStories;
    if (released <= count) continue;
    // A released count kept as stored is not reported again.
    if (it.kept && static_cast<const T_MCTL_D*>(it.kept)->releasedBasementStories == released) continue;
    DB_CRuleBreach b = CountBreach(rule, "IDS_DB_RULE_RELEASED_BASEMENTS_s_s", released, count);
    b.record = IdOf(*w.db, DB_CLASS_MCTL, it.key, it.rec);
    b.field = "releasedBasementStories";
    b.other = w.db->GetRecordId(DB_CLASS_GRND, 1);
    out.push_back(std::move(b));
    if (!w.review) return;
  }
}

// The basement record's count, not below the released count.
void CheckBasementsOverReleased(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  const T_MCTL_D* m = Control(w);
  // Without a model control record there is no released count to hold against.
  if (!m) return;
  for (const DB_CRuleItem& it : w.items) {
    const int count = static_cast<const T_GRND_D*>(it.rec)->basementCount;
    if (m->releasedBasementStories <= count) continue;
    if (it.kept && static_cast<const T_GRND_D*>(it.kept)->basementCount == count) continue;
    // Here the released count is the count and the basement count is the bound.
    DB_CRuleBreach b = CountBreach(rule, "IDS_DB_RULE_RELEASED_BASEMENTS_s_s", m->releasedBasementStories, count);
    b.record = IdOf(*w.db, DB_CLASS_GRND, it.key, it.rec);
    b.field = "basementCount";
    b.other = w.db->GetRecordId(DB_CLASS_MCTL, 1);
    out.push_back(std::move(b));
    // Stops at the first breach even in review.
    return;
  }
}

// The main tower's stories above its base story, as stored.
int MainStories(const DB_CDataBase& db) {
  const auto* s = static_cast<const DB_CStore<T_STOR_D>*>(db.GetStore(DB_CLASS_STOR));
  if (!s) return 0;
  // Counts the stored stories whose tower is the main tower. Example: 8 main-tower stories
  // including base story 1 give 7.
  int n = s->m_set.CountInScope(kMainTower);
  if (const T_STOR_D* base = s->m_set.Find(kBaseStory); base && base->mdulKey == kMainTower) --n;
  return n;
}

// The basement record's count within the main tower's stories above its base story.
void CheckBasementsWithinStories(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  // Taken from the store as stored, not from the stories the write changes.
  const int stories = MainStories(*w.db);
  for (const DB_CRuleItem& it : w.items) {
    const int count = static_cast<const T_GRND_D*>(it.rec)->basementCount;
    if (count <= stories) continue;
    if (it.kept && static_cast<const T_GRND_D*>(it.kept)->basementCount == count) continue;
    DB_CRuleBreach b = CountBreach(rule, "IDS_DB_RULE_BASEMENTS_WITHIN_STORIES_s_s", count, stories);
    b.record = IdOf(*w.db, DB_CLASS_GRND, it.key, it.rec);
    b.field = "basementCount";
    // The other side of the breach is the main tower record.
    b.other = w.db->GetRecordId(DB_CLASS_MDUL, kMainTower);
    out.push_back(std::move(b));
    if (!w.review) return;
  }
}

// A write of stories that leaves the main tower fewer stories above its base than the
// basement count (a story moved to another tower; deletions are the table's CheckDelete).
void CheckStoriesOverBasements(const DB_CRecordRule& rule, const DB_CRuleWrite& w, std::vector<DB_CRuleBreach>& out) {
  const T_GRND_D* g = Basements(w);
  // A basement count of 0 or less cannot exceed any story count.
  if (!g || g->basementCount <= 0) return;
  const auto* s = static_cast<const DB_CStore<T_STOR_D>*>(w.db->GetStore(DB_CLASS_STOR));
  if (!s) return;
  // Starts from the stored count, then corrects it to the write's result.
  int stories = MainStories(*w.db);
  const DB_CRuleItem* leaving = nullptr;
  // A story counts when it exists, is not the base story key and lies in the main tower.
  auto counts = [](UINT key, const T_STOR_D* r) { return r && key != kBaseStory && r->mdulKey == kMainTower; };
  // Removes the stored versions of the touched stories, and the loop below adds back their new
  // versions. Example: stored 7, with story 4 moved to tower 2, gives 6, and story 4 becomes
  // leaving.
  if (w.touched)
    for (UINT k : *w.touched)
      if (counts(k, s->m_set.Find(k))) --stories;
  for (const DB_CRuleItem& it : w.items) {
    if (counts(it.key, &Story(it.rec))) ++stories;
    else if (!leaving && it.kept && Story(it.kept).mdulKey == kMainTower) leaving = &it;
  }
  // Only a write that moves a main-tower story out is reported, against the first such item.
  if (stories >= g->basementCount || !leaving) return;
  // Here the basement count is the count and the new story count is the bound.
  DB_CRuleBreach b = CountBreach(rule, "IDS_DB_RULE_BASEMENTS_WITHIN_STORIES_s_s", g->basementCount, stories);
  b.record = IdOf(*w.db, DB_CLASS_STOR, leaving->key, leaving->rec);
  b.field = "mdulKey";
  b.other = w.db->GetRecordId(DB_CLASS_GRND, 1);
  out.push_back(std::move(b));
}

}  // namespace

// One check, on writes of stories; the second class is 0 and has no check.
const DB_CRecordRule kRuleStoryPlanOneTower = {"a standard floor serves the stories of one tower", DB_CLASS_STOR, 0,
                                               &CheckStoryPlans};
// CheckReleased runs on model control items and CheckBasementsOverReleased on basement items.
const DB_CRecordRule kRuleReleasedBasements = {"the released basement stories within the basement stories",
                                               DB_CLASS_MCTL, DB_CLASS_GRND, &CheckReleased, &CheckBasementsOverReleased};
// CheckBasementsWithinStories runs on basement items and CheckStoriesOverBasements on story items.
const DB_CRecordRule kRuleBasementsWithinStories = {"the basement stories within the main tower's stories",
                                                    DB_CLASS_GRND, DB_CLASS_STOR, &CheckBasementsWithinStories,
                                                    &CheckStoriesOverBasements};
