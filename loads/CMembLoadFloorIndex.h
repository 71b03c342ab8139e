// Where the members bearing each name stand, for the floor filter of the member load grid:
// for every (member type, name text) that members bear, how many bear it in all and how
// many on stories of each standard floor. Built by one walk over the members and stories,
// then kept up to date entry by entry as the tables change, so that a transaction costs
// what it changes: a member counts where its name, type and story put it, and only a
// write of one of those moves it; a story's standard floor moves the counts of the names
// borne on that story.
//
// Rules:
// - A member with an empty name counts nowhere. A member on a story the table does not
//   hold counts in all but on no standard floor.
// - Names are known by an id (Intern): the ids of the names a caller asks about stay the
//   same while the index lives, built again or not, so that the caller keeps them.
// - TakeChanged gives the ids whose answers (Borne, BorneOn for some floor) may differ from
//   when it was last asked, each once; after a build, every id.
// - An entry whose record cannot be read (a deletion redone after its record had gone)
//   leaves the index stale: it answers nothing until built again (IsBuilt).
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>
#include "afx/CString.h"

class CClassMemb;
class CClassStor;
struct T_MEMB_D;

class CMembLoadFloorIndex {
 public:
  static constexpr uint32_t NONE = 0xFFFFFFFFu;

  // The id of a (type, name), made when new; NONE for an empty name.
  uint32_t Intern(int type, const CString& name);
  // The id of a (type, name) known, else NONE.
  uint32_t IdOf(int type, const CString& name) const;

  BOOL IsBuilt() const { return m_bBuilt; }
  // Every count read again from the tables (either may be NULL: nothing of it).
  void Build(const CClassMemb* memb, const CClassStor* stor);
  // Forgets the counts (the ids stay): the next use builds them again.
  void MarkStale() { m_bBuilt = FALSE; }

  // A member as an image shows it counted in (d = 1) or out (d = -1).
  void CountMember(const T_MEMB_D& rec, int d);
  // The story's standard floor is now plan (0: the story is gone).
  void SetStoryPlan(UINT story, UINT plan);

  // Whether some member bears the name; whether one stands on a story of that floor.
  BOOL Borne(uint32_t id) const { return id < m_total.size() && m_total[id] > 0; }
  BOOL BorneOn(uint32_t id, UINT plan) const;

  void TakeChanged(std::vector<uint32_t>& ids);

 private:
  static std::string KeyOf(int type, const CString& name);
  static uint64_t PlanKey(uint32_t id, UINT plan) { return (uint64_t)id << 32 | plan; }
  void Note(uint32_t id);
  void CountOnPlan(uint32_t id, UINT plan, long long d);

  BOOL m_bBuilt = FALSE;
  std::unordered_map<std::string, uint32_t> m_ids;
  std::vector<UINT> m_total;                                        // by id
  std::unordered_map<uint64_t, UINT> m_onPlan;                      // (id, floor) -> members
  std::unordered_map<UINT, std::unordered_map<uint32_t, UINT>> m_onStory;  // story -> id -> members
  std::unordered_map<UINT, UINT> m_planOf;                          // story -> its floor
  std::vector<uint32_t> m_changed;
  std::vector<char> m_isChanged;                                    // by id
};
