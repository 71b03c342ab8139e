/*
 * Counts, for each (member type, name) id, the members bearing it in all, per story and per
 * standard floor, so the floor filter can ask Borne and BorneOn without walking the tables. Build
 * fills the counts in one walk; CountMember and SetStoryPlan then adjust them entry by entry, and
 * Note queues each id whose answer may have flipped until TakeChanged hands the queue over.
 */
#include "loads/CMembLoadFloorIndex.h"

#include "db/CClassMemb.h"
#include "db/CClassStor.h"

std::string CMembLoadFloorIndex::KeyOf(int type, const CString& name) {
  // The type's raw bytes form a fixed-width prefix, so equal texts of different types get distinct
  // keys.
  std::string k((const char*)&type, sizeof type);
  k += name.str();
  return k;
}

uint32_t CMembLoadFloorIndex::Intern(int type, const CString& name) {
  if (name.IsEmpty()) return NONE;
  // A new id is the current size, and both per-id vectors grow with it so they stay indexed by id.
  const auto [it, added] = m_ids.try_emplace(KeyOf(type, name), (uint32_t)m_total.size());
  if (added) {
    m_total.push_back(0);
    m_isChanged.push_back(0);
  }
  return it->second;
}

uint32_t CMembLoadFloorIndex::IdOf(int type, const CString& name) const {
  if (name.IsEmpty()) return NONE;
  const auto it = m_ids.find(KeyOf(type, name));
  return it == m_ids.end() ? NONE : it->second;
}

void CMembLoadFloorIndex::Build(const CClassMemb* memb, const CClassStor* stor) {
  // The size is kept so ids survive a rebuild; only the counts go back to zero.
  m_total.assign(m_total.size(), 0);
  m_onPlan.clear();
  m_onStory.clear();
  m_planOf.clear();
  m_bBuilt = TRUE;
  // Stories are read first so each counted member's story already resolves to its floor.
  if (stor) stor->ForEachRecord([&](UINT k, const T_STOR_D& s) { m_planOf.emplace(k, s.planKey); });
  if (memb) memb->ForEachRecord([&](UINT, const T_MEMB_D& m) { CountMember(m, 1); });
  // Every answer may have changed.
  m_changed.clear();
  for (uint32_t id = 0; id < m_total.size(); ++id) {
    m_changed.push_back(id);
    m_isChanged[id] = 1;
  }
}

void CMembLoadFloorIndex::Note(uint32_t id) {
  if (m_isChanged[id]) return;
  m_isChanged[id] = 1;
  m_changed.push_back(id);
}

void CMembLoadFloorIndex::CountOnPlan(uint32_t id, UINT plan, long long d) {
  if (!plan || !d) return;
  const auto it = m_onPlan.try_emplace(PlanKey(id, plan), 0).first;
  // E.g. a count of 1 with d = -1 gives n = 0: noted and erased; a fresh entry (0) with d = 1 is
  // noted too.
  const long long n = (long long)it->second + d;
  // Its first member there, or its last gone: the answer for that floor changed.
  if (n <= 0 || it->second == 0) Note(id);
  if (n <= 0) m_onPlan.erase(it);
  else it->second = (UINT)n;
}

void CMembLoadFloorIndex::CountMember(const T_MEMB_D& rec, int d) {
  if (!m_bBuilt || rec.name.IsEmpty()) return;
  const uint32_t id = d > 0 ? Intern(rec.type, rec.name) : IdOf(rec.type, rec.name);
  // Counting out what was never counted in marks the index stale instead of underflowing.
  if (id == NONE || (d < 0 && m_total[id] == 0)) {
    m_bBuilt = FALSE;  // a member counted out that was never counted in
    return;
  }
  m_total[id] = d > 0 ? m_total[id] + 1 : m_total[id] - 1;
  // Only a crossing between 0 and 1 flips Borne, so only then is the id noted.
  if (m_total[id] == 0 || (d > 0 && m_total[id] == 1)) Note(id);
  auto& here = m_onStory[rec.storyKey];
  const auto at = here.try_emplace(id, 0).first;
  if (d < 0 && at->second == 0) {
    m_bBuilt = FALSE;  // likewise on its story
    return;
  }
  at->second = d > 0 ? at->second + 1 : at->second - 1;
  if (at->second == 0) {
    here.erase(at);
    if (here.empty()) m_onStory.erase(rec.storyKey);
  }
  const auto p = m_planOf.find(rec.storyKey);
  CountOnPlan(id, p == m_planOf.end() ? 0 : p->second, d);
}

void CMembLoadFloorIndex::SetStoryPlan(UINT story, UINT plan) {
  if (!m_bBuilt) return;
  const auto p = m_planOf.find(story);
  const UINT was = p == m_planOf.end() ? 0 : p->second;
  if (plan) m_planOf[story] = plan;
  else if (p != m_planOf.end()) m_planOf.erase(p);
  // The new floor is stored before this return; with an unchanged floor no count moves.
  if (was == plan) return;
  // The names borne on the story move to its new floor.
  const auto s = m_onStory.find(story);
  if (s == m_onStory.end()) return;
  for (const auto& [id, n] : s->second) {
    CountOnPlan(id, was, -(long long)n);
    CountOnPlan(id, plan, n);
  }
}

BOOL CMembLoadFloorIndex::BorneOn(uint32_t id, UINT plan) const {
  return id != NONE && plan && m_onPlan.count(PlanKey(id, plan)) != 0;
}

void CMembLoadFloorIndex::TakeChanged(std::vector<uint32_t>& ids) {
  // The swap hands over the queue; clearing the flags lets each id be noted again.
  ids.swap(m_changed);
  m_changed.clear();
  for (uint32_t id : ids) m_isChanged[id] = 0;
}
