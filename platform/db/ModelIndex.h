// The indexes the model tables keep beside their records (DB_HasIndex), so that no read
// about one story, one point or one position walks a whole table:
// - CPontIndex: the points of each story, plan grids of the points' (x, y): one of
//   every story, one of each story (so that a view of one story reads only its points),
//   and how many points have each z (their offsets from their stories' tops);
// - CMembIndex: the members of each story, the members at each point, how many members
//   use each section, thickness, material, curve and design-type record, how many
//   members have each type, the members with no material of their own grouped by story,
//   type and section, how many members of each type bear each name, a plan grid of the members' axes and outlines for
//   each story, and the pairs of stories that members join (a member's own and its
//   points' other ones), which depend on the points' positions and stories too. A story's
//   grid is built when a read first asks about that story (O(its members)); later reads
//   first bring it up to date with the members of the story written and the points moved
//   since (O(changes)). A change of more than a quarter of a story's members drops its
//   grid for a rebuild on the next read, so that a large edit costs the stories read
//   after it, not the whole model. The story pairs are built on the first read that
//   needs them (O(n)) and kept up to date in the same way.
//   CPontIndex and CMembIndex keep the numbers in use (CNumberSet) for the largest one.
// Each is a value inside its table's record set and follows every write, undo and load;
// a table read in builds it at once (Build: a sort of each kind of entry, every map and
// list made at its final size), and it then answers exactly as if each record had been
// added in sequence order.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/CKeyBag.h"
#include "db/CNumberSet.h"

struct T_PONT_D;
struct T_MEMB_D;

// A plan grid cell of one story: the story's key and the cell's packed (column, row).
struct CStoryCell {
  UINT story;
  uint64_t cell;
  bool operator==(const CStoryCell& o) const { return story == o.story && cell == o.cell; }
};
struct CStoryCellHash {
  size_t operator()(const CStoryCell& c) const noexcept {
    return std::hash<uint64_t>()(c.cell * 0x9e3779b97f4a7c15ull ^ c.story);
  }
};

class CPontIndex {
 public:
  static constexpr double CELL = 1.0;  // m, side of a plan grid cell

  void Add(UINT key, const T_PONT_D& r);
  void Remove(UINT key, const T_PONT_D& r);
  void Clear();  // a reader of the journal from before rebuilds
  // Replaces the index by one of n records in sequence order (as Clear, then Add of each).
  void Build(const UINT* keys, const T_PONT_D* recs, size_t n);
  // Changes with every write (never repeats).
  uint64_t Generation() const { return m_gen; }
  // Appends the points written after generation gen (a key may come twice); 0 when the
  // journal no longer reaches back that far.
  BOOL ChangedSince(uint64_t gen, std::vector<UINT>& keys) const;

  const CKeyBag* OfStory(UINT storyKey) const;
  // The largest point number in use, 0 when there is no point.
  UINT LargestNumber() const { return m_numbers.Largest(); }
  // The lowest and highest z of the points whose z is a finite number; FALSE when none is.
  BOOL ZRange(double& lo, double& hi) const;
  // Calls f (key) for every point whose plan cell lies within r of (x, y); the caller
  // tests the exact distance. 0 (and no call) for a region wider than 64 cells, which
  // the caller walks by story instead. NearOnStory: the points of that story only.
  template <class F> BOOL Near(double x, double y, double r, F&& f) const {
    return Cells(x, y, r, [&](uint64_t c) {
      auto it = m_grid.find(c);
      if (it != m_grid.end())
        for (UINT k : it->second) f(k);
    });
  }
  template <class F> BOOL NearOnStory(UINT story, double x, double y, double r, F&& f) const {
    return Cells(x, y, r, [&](uint64_t c) {
      auto it = m_storyGrid.find(CStoryCell{story, c});
      if (it != m_storyGrid.end()) {
        f(it->second.first);
        for (UINT k : it->second.more) f(k);
      }
    });
  }

 private:
  static int64_t Cell(double v);
  static uint64_t CellKey(int64_t i, int64_t j) { return ((uint64_t)(uint32_t)i << 32) | (uint32_t)j; }
  template <class G> static BOOL Cells(double x, double y, double r, G&& g) {
    int64_t x0 = Cell(x - r), x1 = Cell(x + r), y0 = Cell(y - r), y1 = Cell(y + r);
    if (x1 - x0 > 64 || y1 - y0 > 64) return FALSE;
    for (int64_t i = x0; i <= x1; ++i)
      for (int64_t j = y0; j <= y1; ++j) g(CellKey(i, j));
    return TRUE;
  }
  std::unordered_map<UINT, CKeyBag> m_story;
  std::unordered_map<uint64_t, std::vector<UINT>> m_grid;
  // The points of one cell of one story, nearly always one: the first in place, the
  // others after it (as a list whose removals move its last entry into the gap).
  struct CellPoints {
    UINT first;
    std::vector<UINT> more;
  };
  std::unordered_map<CStoryCell, CellPoints, CStoryCellHash> m_storyGrid;
  void PlaceOnStory(UINT story, uint64_t cell, UINT key);
  void TakeOffStory(UINT story, uint64_t cell, UINT key);
  std::map<double, UINT> m_z;  // finite z -> how many points have it
  CNumberSet m_numbers;
  uint64_t m_gen = 0;
  // (generation, key) of the latest writes, oldest first; m_floor: the newest generation
  // dropped from its front.
  std::vector<std::pair<uint64_t, UINT>> m_journal;
  uint64_t m_floor = 0;
  void Journal(UINT key);
};

class CMembIndex {
 public:
  void Add(UINT key, const T_MEMB_D& r);
  void Remove(UINT key, const T_MEMB_D& r);
  void Clear() { *this = CMembIndex(); }
  // Replaces the index by one of n records in sequence order (as Clear, then Add of each).
  void Build(const UINT* keys, const T_MEMB_D* recs, size_t n);

  const CKeyBag* OfStory(UINT storyKey) const;
  // The members whose point lists hold the point (each once, ascending), NULL when none.
  const CKeyBag* AtPoint(UINT pontKey) const;
  int CountUsing(UINT classId, UINT key) const;
  // How many members have the type (0 for type 0).
  int CountOfType(int type) const;
  // The members with no material of their own (material key 0) in groups of one story, one
  // type and one section, everything besides its own key that the material applied to a
  // member can depend on: f (story, type, sect, one) for every group, one being a member of
  // it, or 0 when the member noted has gone (the caller then finds another among the
  // story's members and may note it with NoteNoOwnMatl). Unordered.
  template <class F> void ForEachNoOwnMatlGroup(F&& f) const {
    for (const auto& [k, g] : m_noMatl) f(k.story, k.type, k.sect, g.one);
  }
  void NoteNoOwnMatl(UINT story, int type, UINT sect, UINT key) const;
  // One group: whether it exists, and its member noted (0 when that one has gone).
  BOOL FindNoOwnMatlGroup(UINT story, int type, UINT sect, UINT& one) const;
  // A group's key, and its hash for a reader's own maps of groups.
  struct NoMatlKey {
    UINT story;
    int type;
    UINT sect;
    bool operator==(const NoMatlKey& o) const { return story == o.story && type == o.type && sect == o.sect; }
  };
  struct NoMatlHash {
    size_t operator()(const NoMatlKey& k) const noexcept {
      return std::hash<uint64_t>()(((uint64_t)k.story << 32 | (uint32_t)k.type) * 0x9e3779b97f4a7c15ull ^ k.sect);
    }
  };
  // The groups born or gone since a mark, for a reader that keeps what it made of them:
  // f (story, type, sect) for each (at least once), in no order. FALSE, calling nothing,
  // when the index was cleared or built again since the mark, or its journal of the groups'
  // changes (the latest few thousand) no longer reaches back to it: the reader starts again.
  struct NoOwnMatlMark {
    uint64_t epoch = 0, gen = 0;
  };
  NoOwnMatlMark MarkNoOwnMatl() const { return {m_epoch, m_noMatlGen}; }
  template <class F> BOOL ForEachNoOwnMatlChangeSince(const NoOwnMatlMark& mark, F&& f) const {
    if (mark.epoch != m_epoch || mark.gen < m_noMatlFloor || mark.gen > m_noMatlGen) return FALSE;
    for (auto it = m_noMatlJournal.rbegin(); it != m_noMatlJournal.rend() && it->first > mark.gen; ++it)
      f(it->second.story, it->second.type, it->second.sect);
    return TRUE;
  }
  // How many members of that type bear that name (exact text); 0 for an empty name.
  int CountNamed(int type, const CString& name) const;
  // The largest member number in use, 0 when there is no member.
  UINT LargestNumber() const { return m_numbers.Largest(); }

  // The members in the plan grids (cells of 2 m: every cell a line member's axis passes
  // through, the bounding cells of an area member's outline). A member that would fill
  // more than kMaxMembCells cells is kept apart with its bounding cells and tested by
  // every read of its story, so that no member costs memory or time by its size. planPoints gives a
  // member's plan outline (its points' x, y) and the story of each of those points, find
  // a member's record (NULL when gone), walk visits every member.
  using PlanOf = std::function<void(const T_MEMB_D& rec, std::vector<std::pair<double, double>>& xy,
                                    std::vector<UINT>& stories)>;
  using FindOf = std::function<const T_MEMB_D*(UINT key)>;
  using Walk = std::function<void(const std::function<void(UINT, const T_MEMB_D&)>&)>;
  struct PlanSource {
    const CPontIndex* points;
    PlanOf planPoints;
    FindOf find;
    Walk walk;
  };
  // The members in the cells that the plan box (x0, y0)-(x1, y1) touches, ascending, each
  // once; the caller tests the exact geometry. With a story, only that story's members
  // (0: every story's, which reads the grid of every story). 0 (out empty) for a box
  // wider than 64 cells, which the caller walks by story instead.
  BOOL InPlanBox(double x0, double y0, double x1, double y1, const PlanSource& src, std::vector<UINT>& out,
                 UINT story = 0) const;
  // The pairs (a member's story, the story of one of its points) of the members whose
  // points stand on stories other than their own, each with how many (member, point
  // story) pairs it counts; brought up to date first. gen changes whenever the set of
  // pairs does (0: none since the index was made or cleared).
  using CrossStories = std::map<std::pair<UINT, UINT>, UINT>;
  static constexpr double kMaxMembCells = 256;
  const CrossStories& CrossStoryPairs(const PlanSource& src, uint64_t& gen) const;

 private:
  using Counts = std::unordered_map<UINT, UINT>;
  static void Count(Counts& c, UINT key, int d);
  std::unordered_map<UINT, CKeyBag> m_story;
  CKeyBags m_atPoint;
  Counts m_sect, m_thik, m_matl, m_curv, m_dsgn, m_type;
  struct NoMatlGroup {
    UINT count = 0;
    mutable UINT one = 0;  // a member of the group; 0 once that one has gone
  };
  std::unordered_map<NoMatlKey, NoMatlGroup, NoMatlHash> m_noMatl;
  void NoOwnMatl(UINT key, const T_MEMB_D& r, int d);
  // The groups' births and deaths (generation, group), oldest first, at most kNoMatlJournal;
  // m_noMatlFloor: the newest generation dropped from the front. m_epoch is new for every
  // index made (a Clear or Build makes one).
  static constexpr size_t kNoMatlJournal = 4096;
  static uint64_t NewEpoch();
  void JournalNoOwnMatl(const NoMatlKey& k);
  uint64_t m_epoch = NewEpoch();
  uint64_t m_noMatlGen = 0, m_noMatlFloor = 0;
  std::vector<std::pair<uint64_t, NoMatlKey>> m_noMatlJournal;
  // (type, name) -> members; the key is the type's bytes followed by the name.
  static std::string NamedKey(int type, const CString& name);
  std::unordered_map<std::string, UINT> m_named;
  CNumberSet m_numbers;
  size_t m_count = 0;  // members

  // A member written: the grid of its story (when built) and the story pairs (when built)
  // bring it up to date on their next read.
  void Touch(UINT key, UINT story);
  // The plan grid of one story: cell to the story's members there (each cell ascending),
  // member to its cells, the members written since it was brought up to date.
  struct LargeBox {
    int64_t i0, i1, j0, j1;  // its bounding cells
  };
  struct StoryGrid {
    std::unordered_map<uint64_t, std::vector<UINT>> cells;
    std::unordered_map<UINT, std::vector<uint64_t>> cellsOf;  // a large member: none
    std::map<UINT, LargeBox> large;                          // the members kept apart
    std::vector<UINT> dirty;
  };
  // The story's grid, built or brought up to date.
  const StoryGrid& Grid(UINT story, const PlanSource& src) const;
  // Hands the members at the points moved since the grids last looked to their stories'
  // grids; drops every grid when the point journal no longer reaches back that far.
  void FollowPoints(const PlanSource& src) const;
  static void Place(StoryGrid& g, UINT key, const T_MEMB_D& r, const PlanOf& planPoints, bool bulk);
  static void Unplace(StoryGrid& g, UINT key);
  mutable std::unordered_map<UINT, StoryGrid> m_grids;  // by story: those built
  mutable uint64_t m_gridPontGen = 0;                   // the point generation they follow

  // The story pairs: each member's other stories (those with any), the members written
  // and the point generation since they were brought up to date.
  void RefreshCross(const PlanSource& src) const;
  void PlaceCross(UINT key, const T_MEMB_D& r, const PlanOf& planPoints) const;
  void UnplaceCross(UINT key) const;
  void Cross(UINT story, UINT pointStory, int d) const;
  void DropCross() const;
  struct CrossOf {
    UINT story;
    std::vector<UINT> others;  // each once
  };
  mutable bool m_crossBuilt = false;
  mutable uint64_t m_crossPontGen = 0;
  mutable std::vector<UINT> m_crossDirty;
  mutable std::unordered_map<UINT, CrossOf> m_crossOf;
  mutable CrossStories m_cross;
  mutable uint64_t m_crossGen = 0;
};

