/*
 * Keeps lookup tables beside the point and member records so that reads by story, point,
 * referenced record or plan position need not scan a table. CPontIndex files each point by story,
 * in a plan grid of 1 m cells both across all stories and per story, and counts points per finite
 * z. It also journals every write as (generation, key), so that CMembIndex can learn which points
 * moved. CMembIndex counts members per referenced record, type and name, and lists members per
 * story and per point. It builds its per-story plan grids and its cross-story pairs only when a
 * read asks for them, then keeps them current from its own dirty lists and the point journal
 * reached through the PlanSource the reader passes. The Build paths fill everything from whole
 * arrays through sorted packed pairs and run counts instead of one Add per record.
 */
#include "db/ModelIndex.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include "db/DBClassIds.h"
#include "db/DB_CArena.h"
#include "db/DB_SortPacked.h"
#include "db/MembType.h"
#include "db/SectRecord.h"
#include "db/T_MEMB_D.h"
#include "db/T_PONT_D.h"
#include "db/T_TRLN_D.h"

// Relies on the area types forming one contiguous range of MembType values, from Area to RoofSlab
// inclusive.
static bool CMembIndexIsArea(int type) { return type >= MembType::Area && type <= MembType::RoofSlab; }

namespace {
// One counter is shared by every point index and by the cross-pair generation, so a value handed
// out is not handed out again while the process runs; the first value is 1.
uint64_t NextGeneration() {
  static uint64_t g = 0;
  return ++g;
}
// An absent bag and an empty bag both give null, so callers test only for null.
template <class Map> const CKeyBag* Find(const Map& m, UINT key) {
  auto it = m.find(key);
  return it == m.end() || it->second.Count() == 0 ? nullptr : &it->second;
}
// Erasing the bag once it empties keeps the map free of empty stories, which Find and the walk
// over m_story in InPlanBox both rely on.
template <class Map> void Drop(Map& m, UINT story, UINT key) {
  auto it = m.find(story);
  if (it == m.end()) return;
  it->second.Remove(key);
  if (it->second.Count() == 0) m.erase(it);
}
// (group << 32 | key) pairs, a table's worth: mapped on their own when large, so that the
// memory goes back whole when the build is done.
// Each is written in full before it is read: made without a pass of zeros.
using Pairs = std::vector<uint64_t, DB_CMappedScratch<uint64_t>>;
// The bags of keys by group, from such pairs: sorted once, every bag made at its size.
void BuildBags(std::unordered_map<UINT, CKeyBag>& bags, Pairs& pairs) {
  // The group sits in the high 32 bits, so sorting orders by group and then by key: Pair(3, 7)
  // sorts before Pair(4, 1).
  DB_SortPacked(pairs);
  size_t groups = 0;
  // A first pass counts the distinct groups so that the map is reserved once and never rehashes
  // while the bags are filled.
  for (size_t i = 0; i < pairs.size(); ++i) groups += i == 0 || pairs[i] >> 32 != pairs[i - 1] >> 32;
  bags.reserve(groups);
  for (size_t i = 0; i < pairs.size();) {
    const UINT group = (UINT)(pairs[i] >> 32);
    size_t j = i + 1;
    while (j < pairs.size() && (UINT)(pairs[j] >> 32) == group) ++j;
    std::vector<UINT> keys;
    keys.reserve(j - i);
    for (size_t k = i; k < j; ++k) keys.push_back((UINT)pairs[k]);
    // Keys reach each bag in ascending order because the pairs were sorted.
    bags[group].Assign(std::move(keys));
    i = j;
  }
}
uint64_t Pair(UINT group, UINT key) { return (uint64_t)group << 32 | key; }
}  // namespace

// ---- CPontIndex ----
int64_t CPontIndex::Cell(double v) {
  // Floor sends negative coordinates to the cell below, so x = -0.3 gives cell -1, not 0. The
  // clamp keeps the value inside int32 so that CellKey's 32-bit packing holds; a NaN passes both
  // comparisons as false and ends up at 2e9.
  double c = std::floor(v / CELL);
  return (int64_t)std::max(-2.0e9, std::min(2.0e9, c));
}

void CPontIndex::Journal(UINT key) {
  // Every write takes a fresh generation, so Generation differs after each Add or Remove.
  m_gen = NextGeneration();
  // At 65536 entries the older half goes, and m_floor becomes the newest generation dropped. A
  // reader marked at or after m_floor still finds every later entry.
  if (m_journal.size() >= 65536) {
    const size_t drop = m_journal.size() / 2;
    m_floor = m_journal[drop - 1].first;
    m_journal.erase(m_journal.begin(), m_journal.begin() + (ptrdiff_t)drop);
  }
  m_journal.emplace_back(m_gen, key);
}

void CPontIndex::Clear() {
  *this = CPontIndex();
  m_gen = m_floor = NextGeneration();
}

BOOL CPontIndex::ChangedSince(uint64_t gen, std::vector<UINT>& keys) const {
  // A mark older than m_floor may have lost entries from the dropped front, so the caller cannot
  // rely on a partial list.
  if (gen < m_floor) return FALSE;
  // The journal is in ascending generation order, so upper_bound with (gen, ~0u) finds the first
  // entry written after gen.
  auto it = std::upper_bound(m_journal.begin(), m_journal.end(), std::make_pair(gen, ~0u));
  for (; it != m_journal.end(); ++it) keys.push_back(it->second);
  return TRUE;
}

void CPontIndex::Add(UINT key, const T_PONT_D& r) {
  // Journaling comes first, so the generation changes even before the maps are updated.
  Journal(key);
  m_numbers.Add(r.number);
  m_story[r.storyKey].Add(key);
  const uint64_t c = CellKey(Cell(r.x), Cell(r.y));
  m_grid[c].push_back(key);
  PlaceOnStory(r.storyKey, c, key);
  // A non-finite z is neither counted nor read by ZRange.
  if (std::isfinite(r.z)) ++m_z[r.z];
}

void CPontIndex::Build(const UINT* keys, const T_PONT_D* recs, size_t n) {
  // No journal reaches back before the build: a reader from before rebuilds.
  Clear();
  std::vector<UINT, DB_CMappedScratch<UINT>> numbers(n);
  Pairs byStory(n);
  // n entries is an upper bound on the distinct (story, cell) pairs, so the map never rehashes
  // during the loop.
  m_storyGrid.reserve(n);
  // z is counted in runs of equal consecutive values. For z = 0, 0, 3 the loop adds 2 to m_z[0]
  // when 3 arrives, and the line after the loop adds 1 to m_z[3].
  double lastZ = 0.0;
  UINT sameZ = 0;
  for (size_t i = 0; i < n; ++i) {
    const UINT key = keys[i];
    const T_PONT_D& r = recs[i];
    numbers[i] = r.number;
    byStory[i] = Pair(r.storyKey, key);
    const uint64_t c = CellKey(Cell(r.x), Cell(r.y));
    m_grid[c].push_back(key);
    PlaceOnStory(r.storyKey, c, key);
    if (!std::isfinite(r.z)) continue;
    if (sameZ && r.z == lastZ) {
      ++sameZ;
      continue;
    }
    if (sameZ) m_z[lastZ] += sameZ;
    lastZ = r.z;
    sameZ = 1;
  }
  if (sameZ) m_z[lastZ] += sameZ;
  m_numbers.AddAll(numbers.data(), numbers.size());
  BuildBags(m_story, byStory);
}

namespace {
// Removal moves the cell's last key into the gap, so a cell's order is not kept; a cell left empty
// is erased.
template <class Grid, class K> void TakeOut(Grid& grid, const K& cell, UINT key) {
  auto it = grid.find(cell);
  if (it == grid.end()) return;
  auto& v = it->second;
  auto at = std::find(v.begin(), v.end(), key);
  if (at != v.end()) {
    *at = v.back();
    v.pop_back();
  }
  if (v.empty()) grid.erase(it);
}
}  // namespace

void CPontIndex::PlaceOnStory(UINT story, uint64_t cell, UINT key) {
  // try_emplace builds the entry only for a new (story, cell); otherwise the key joins the
  // overflow list.
  auto [it, fresh] = m_storyGrid.try_emplace(CStoryCell{story, cell}, CellPoints{key, {}});
  if (!fresh) it->second.more.push_back(key);
}

void CPontIndex::TakeOffStory(UINT story, uint64_t cell, UINT key) {
  auto it = m_storyGrid.find(CStoryCell{story, cell});
  if (it == m_storyGrid.end()) return;
  CellPoints& p = it->second;
  // Removing the point held in first promotes the last overflow key into its place, and the entry
  // goes only when first was the cell's last point.
  if (p.first == key) {
    if (p.more.empty()) {
      m_storyGrid.erase(it);
      return;
    }
    p.first = p.more.back();
    p.more.pop_back();
    return;
  }
  auto at = std::find(p.more.begin(), p.more.end(), key);
  if (at == p.more.end()) return;
  *at = p.more.back();
  p.more.pop_back();
}

// r must hold the values the point was added with, since the cell, the story and z are all
// recomputed from it to find the entries to remove.
void CPontIndex::Remove(UINT key, const T_PONT_D& r) {
  Journal(key);
  m_numbers.Remove(r.number);
  Drop(m_story, r.storyKey, key);
  const uint64_t c = CellKey(Cell(r.x), Cell(r.y));
  TakeOut(m_grid, c, key);
  TakeOffStory(r.storyKey, c, key);
  if (std::isfinite(r.z)) {
    auto it = m_z.find(r.z);
    // A z count falling to zero is erased, so ZRange sees only z values still in use.
    if (it != m_z.end() && --it->second == 0) m_z.erase(it);
  }
}

BOOL CPontIndex::ZRange(double& lo, double& hi) const {
  if (m_z.empty()) return FALSE;
  // m_z is an ordered map, so its first and last keys are the lowest and highest z.
  lo = m_z.begin()->first;
  hi = m_z.rbegin()->first;
  return TRUE;
}

const CKeyBag* CPontIndex::OfStory(UINT storyKey) const { return Find(m_story, storyKey); }

// ---- CMembIndex ----
void CMembIndex::Count(Counts& c, UINT key, int d) {
  // Key 0 is never counted. A decrement of a key that is absent does nothing, and a count reaching
  // zero is erased.
  if (!key) return;
  if (d > 0) {
    ++c[key];
    return;
  }
  auto it = c.find(key);
  if (it != c.end() && --it->second == 0) c.erase(it);
}

void CMembIndex::Touch(UINT key, UINT story) {
  // Only grids already built collect dirty members; an unbuilt grid is built fresh on its next
  // read anyway.
  if (!m_grids.empty()) {
    auto it = m_grids.find(story);
    if (it != m_grids.end()) {
      StoryGrid& g = it->second;
      g.dirty.push_back(key);
      // The grid is dropped once its dirty list passes both 64 and a quarter of the members it has
      // placed. With 400 placed, the 101st dirty entry drops it.
      if (g.dirty.size() > 64 && g.dirty.size() > g.cellsOf.size() / 4) m_grids.erase(it);
    }
  }
  if (m_crossBuilt) {
    m_crossDirty.push_back(key);
    // The same rule applies to the story pairs, with a floor of 1024 and a quarter of all members.
    if (m_crossDirty.size() > 1024 && m_crossDirty.size() > m_count / 4) DropCross();
  }
}

void CMembIndex::DropCross() const {
  m_crossOf.clear();
  m_crossDirty.clear();
  // The generation moves only when pairs actually vanish, so clearing an already empty set leaves
  // readers' copies valid.
  if (!m_cross.empty()) {
    m_cross.clear();
    m_crossGen = NextGeneration();
  }
  m_crossBuilt = false;
}

void CMembIndex::Cross(UINT story, UINT pointStory, int d) const {
  const auto pair = std::make_pair(story, pointStory);
  if (d > 0) {
    // A generation is drawn only when a pair appears (count 0 to 1) or disappears, not when an
    // existing pair's count changes.
    if (++m_cross[pair] == 1) m_crossGen = NextGeneration();
    return;
  }
  auto it = m_cross.find(pair);
  if (it != m_cross.end() && --it->second == 0) {
    m_cross.erase(it);
    m_crossGen = NextGeneration();
  }
}

const CMembIndex::CrossStories& CMembIndex::CrossStoryPairs(const PlanSource& src, uint64_t& gen) const {
  // The refresh runs first so that the generation handed back matches the pairs returned.
  RefreshCross(src);
  gen = m_crossGen;
  return m_cross;
}

namespace {
// Calls f (point) for each of the member's points once, ascending, gaps left out; a member
// of up to 16 points (nearly every one) sorts them on the stack, a member of two (a line
// member, most of a building) needs no sort.
template <class F> void ForEachUniquePoint(const T_MEMB_D& r, F&& f) {
  // With two points, for example (9, 4), the pair is swapped and the calls are f(4) then f(9). For
  // (5, 5) only f(5) is called, and a gap or a 0 point is skipped.
  if (r.points.GetSize() == 2) {
    UINT a = r.points[0], b = r.points[1];
    if (a > b) std::swap(a, b);
    if (a != T_MEMB_D::GAP_POINT && a) f(a);
    if (b != T_MEMB_D::GAP_POINT && b && b != a) f(b);
    return;
  }
  UINT onStack[16];
  std::vector<UINT> onHeap;
  const size_t n = (size_t)r.points.GetSize();
  UINT* first = onStack;
  // Only a member with more than 16 points allocates.
  if (n > std::size(onStack)) {
    onHeap.resize(n);
    first = onHeap.data();
  }
  UINT* last = first;
  for (UINT p : r.points)
    if (p != T_MEMB_D::GAP_POINT && p) *last++ = p;
  std::sort(first, last);
  last = std::unique(first, last);
  for (UINT* p = first; p != last; ++p) f(*p);
}
}  // namespace

std::string CMembIndex::NamedKey(int type, const CString& name) {
  // The int's raw bytes go first, so one name under two types gives two keys. The keys are only
  // compared with each other inside m_named.
  std::string k(reinterpret_cast<const char*>(&type), sizeof type);
  k += name.str();
  return k;
}

int CMembIndex::CountNamed(int type, const CString& name) const {
  auto it = m_named.find(NamedKey(type, name));
  // Empty names are never entered in m_named, so an empty name counts 0.
  return it == m_named.end() ? 0 : (int)it->second;
}

void CMembIndex::Add(UINT key, const T_MEMB_D& r) {
  ++m_count;
  Touch(key, r.storyKey);
  m_numbers.Add(r.number);
  m_story[r.storyKey].Add(key);
  // The member joins each distinct point's bag once, however often its point list repeats that
  // point.
  ForEachUniquePoint(r, [&](UINT p) { m_atPoint.Get(p).Add(key); });
  for (UINT c : r.curves) Count(m_curv, c, 1);
  Count(m_sect, r.sectKey, 1);
  Count(m_thik, r.thikKey, 1);
  Count(m_matl, r.matlKey, 1);
  Count(m_dsgn, r.dsgnKey, 1);
  Count(m_type, (UINT)r.type, 1);
  if (!r.matlKey) NoOwnMatl(key, r, 1);
  if (!r.name.IsEmpty()) ++m_named[NamedKey(r.type, r.name)];
}

void CMembIndex::NoOwnMatl(UINT key, const T_MEMB_D& r, int d) {
  const NoMatlKey k{r.storyKey, r.type, r.sectKey};
  if (d > 0) {
    NoMatlGroup& g = m_noMatl[k];
    // Only a group's birth is journaled, not each added member, so readers see changes to the set
    // of groups.
    if (++g.count == 1) JournalNoOwnMatl(k);
    // A group whose noted member has gone notes the next member added to it.
    if (!g.one) g.one = key;
    return;
  }
  auto it = m_noMatl.find(k);
  if (it == m_noMatl.end()) return;
  if (--it->second.count == 0) {
    m_noMatl.erase(it);
    JournalNoOwnMatl(k);
  } else if (it->second.one == key) {
    // The group stays while other members remain, but with none noted, until a caller notes one
    // through NoteNoOwnMatl.
    it->second.one = 0;
  }
}

uint64_t CMembIndex::NewEpoch() {
  // Every CMembIndex takes a new value when it is constructed, so Clear (assigning a fresh object)
  // and Build (which clears) both change the epoch that marks are checked against.
  static std::atomic<uint64_t> next{0};
  return ++next;
}

void CMembIndex::JournalNoOwnMatl(const NoMatlKey& k) {
  // Pre-increment makes the first generation 1, so the mark of a fresh index (gen 0) covers every
  // entry.
  m_noMatlJournal.emplace_back(++m_noMatlGen, k);
  if (m_noMatlJournal.size() <= kNoMatlJournal) return;
  // The older half goes: a reader marked before it starts again.
  const size_t drop = m_noMatlJournal.size() / 2;
  // At 4097 entries the oldest 2048 go, and m_noMatlFloor takes the generation of the 2048th,
  // below which marks fail.
  m_noMatlFloor = m_noMatlJournal[drop - 1].first;
  m_noMatlJournal.erase(m_noMatlJournal.begin(), m_noMatlJournal.begin() + (std::ptrdiff_t)drop);
}

void CMembIndex::NoteNoOwnMatl(UINT story, int type, UINT sect, UINT key) const {
  auto it = m_noMatl.find(NoMatlKey{story, type, sect});
  // Only an existing group is updated; one is mutable, so noting a member works through a const
  // index.
  if (it != m_noMatl.end()) it->second.one = key;
}

BOOL CMembIndex::FindNoOwnMatlGroup(UINT story, int type, UINT sect, UINT& one) const {
  auto it = m_noMatl.find(NoMatlKey{story, type, sect});
  one = it == m_noMatl.end() ? 0 : it->second.one;
  return it != m_noMatl.end();
}

int CMembIndex::CountOfType(int type) const {
  auto it = m_type.find((UINT)type);
  return it == m_type.end() ? 0 : (int)it->second;
}

namespace {
// Counts of one kind of key over records in order: runs of the same key are counted at
// once.
class CRunCount {
 public:
  // The counts are held by reference and completed by the destructor, which flushes the last open
  // run.
  explicit CRunCount(std::unordered_map<UINT, UINT>& counts) : m_counts(counts) {}
  ~CRunCount() { Flush(); }
  void Add(UINT key) {
    // Key 0 starts a run like any other key, but Flush never adds it, matching Count.
    if (key == m_key) {
      ++m_run;
      return;
    }
    Flush();
    m_key = key;
    m_run = 1;
  }

 private:
  void Flush() {
    if (m_key && m_run) m_counts[m_key] += m_run;
  }
  std::unordered_map<UINT, UINT>& m_counts;
  UINT m_key = 0, m_run = 0;
};
}  // namespace

void CMembIndex::Build(const UINT* keys, const T_MEMB_D* recs, size_t n) {
  Clear();
  m_count = n;
  std::vector<UINT, DB_CMappedScratch<UINT>> numbers(n);
  Pairs byStory(n), byPoint;
  // Room for two points per member covers line members; a member with more points makes the vector
  // grow.
  byPoint.reserve(2 * n);
  {
    // These live in an inner scope so that their destructors flush the last runs when the loop
    // ends.
    CRunCount sect(m_sect), thik(m_thik), matl(m_matl), dsgn(m_dsgn), curv(m_curv), type(m_type);
    // The group of the last member without a material of its own, for runs of one group.
    NoMatlGroup* last = nullptr;
    NoMatlKey lastKey{0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
      const UINT key = keys[i];
      const T_MEMB_D& r = recs[i];
      numbers[i] = r.number;
      byStory[i] = Pair(r.storyKey, key);
      ForEachUniquePoint(r, [&](UINT p) { byPoint.push_back(Pair(p, key)); });
      for (UINT c : r.curves) curv.Add(c);
      sect.Add(r.sectKey);
      thik.Add(r.thikKey);
      matl.Add(r.matlKey);
      dsgn.Add(r.dsgnKey);
      type.Add((UINT)r.type);
      if (!r.matlKey) {
        const NoMatlKey k{r.storyKey, r.type, r.sectKey};
        // Consecutive members of one group reuse the looked-up group; a group met again after a
        // break is looked up again and keeps its earlier noted member.
        if (!last || !(k == lastKey)) {
          last = &m_noMatl[k];
          lastKey = k;
          if (!last->one) last->one = key;
        }
        ++last->count;
      }
      if (!r.name.IsEmpty()) ++m_named[NamedKey(r.type, r.name)];
    }
  }
  m_numbers.AddAll(numbers.data(), numbers.size());
  BuildBags(m_story, byStory);
  // byPoint holds (point, member) pairs in record order, one per distinct point of each member.
  m_atPoint.Build(byPoint);
}

// Mirrors Add; r must be the record as it was indexed, since every count and bag to decrement is
// found from it.
void CMembIndex::Remove(UINT key, const T_MEMB_D& r) {
  --m_count;
  Touch(key, r.storyKey);
  m_numbers.Remove(r.number);
  Drop(m_story, r.storyKey, key);
  ForEachUniquePoint(r, [&](UINT p) { m_atPoint.Drop(p, key); });
  for (UINT c : r.curves) Count(m_curv, c, -1);
  Count(m_sect, r.sectKey, -1);
  Count(m_thik, r.thikKey, -1);
  Count(m_matl, r.matlKey, -1);
  Count(m_type, (UINT)r.type, -1);
  if (!r.matlKey) NoOwnMatl(key, r, -1);
  if (!r.name.IsEmpty()) {
    auto it = m_named.find(NamedKey(r.type, r.name));
    if (it != m_named.end() && --it->second == 0) m_named.erase(it);
  }
  Count(m_dsgn, r.dsgnKey, -1);
}

int CMembIndex::CountUsing(UINT classId, UINT key) const {
  // Record classes with count maps answer from them; points and stories answer with their bag
  // sizes; any other class gives 0.
  const Counts* c = classId == SECT_CLASS_ID ? &m_sect
                    : classId == DB_CLASS_THIK  ? &m_thik
                    : classId == DB_CLASS_MATL  ? &m_matl
                    : classId == DB_CLASS_CURV  ? &m_curv
                    : classId == DB_CLASS_MBTP  ? &m_dsgn
                                                : nullptr;
  if (c) {
    auto it = c->find(key);
    return it == c->end() ? 0 : (int)it->second;
  }
  if (classId == DB_CLASS_PONT) {
    const CKeyBag* b = AtPoint(key);
    return b ? b->Count() : 0;
  }
  if (classId == DB_CLASS_STOR) {
    const CKeyBag* b = OfStory(key);
    return b ? b->Count() : 0;
  }
  return 0;
}

const CKeyBag* CMembIndex::OfStory(UINT storyKey) const { return Find(m_story, storyKey); }

const CKeyBag* CMembIndex::AtPoint(UINT pontKey) const {
  const CKeyBag* b = m_atPoint.Find(pontKey);
  // An empty bag is reported as null, like an absent one.
  return b && b->Count() ? b : nullptr;
}

namespace {
constexpr double kMembCell = 2.0;
// Member cells are 2 m, clamped like the point cells so that the packing into 32 bits holds.
int64_t MembCell(double v) { return (int64_t)std::max(-2.0e9, std::min(2.0e9, std::floor(v / kMembCell))); }
uint64_t MembCellKey(int64_t i, int64_t j) { return ((uint64_t)(uint32_t)i << 32) | (uint32_t)j; }

// At least as many cells as Place lists for a member of that type and plan outline (an
// area: its bounding cells; a line: for each edge, its columns twice and its rows), as a
// real so that no size overflows.
double CellsAtMost(int type, const std::vector<std::pair<double, double>>& xy) {
  // span counts the cells from a to b inclusive: 0.5 and 4.1 fall in cells 0 and 2, giving 3.
  auto span = [](double a, double b) { return std::fabs((double)(MembCell(b) - MembCell(a))) + 1.0; };
  if (CMembIndexIsArea(type)) {
    double x0 = xy[0].first, x1 = x0, y0 = xy[0].second, y1 = y0;
    for (const auto& p : xy) x0 = std::min(x0, p.first), x1 = std::max(x1, p.first), y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
    // An outline over x 0..5 and y 0..3 spans cells 0..2 by 0..1, giving 6.
    return span(x0, x1) * span(y0, y1);
  }
  double n = 0;
  auto edge = [&](const std::pair<double, double>& a, const std::pair<double, double>& b) {
    // Place visits every column of an edge and, in each, at most the rows of that column's y
    // range; twice the columns plus the rows bounds that total from above.
    n += 2.0 * span(a.first, b.first) + span(a.second, b.second);
  };
  for (size_t e = 0; e + 1 < xy.size(); ++e) edge(xy[e], xy[e + 1]);
  // The first-to-last edge counted here matches the axis edge that Place adds for three or more
  // points.
  if (xy.size() > 2) edge(xy.front(), xy.back());
  return std::max(n, 1.0);
}
}  // namespace

void CMembIndex::Place(StoryGrid& g, UINT key, const T_MEMB_D& r, const PlanOf& planPoints, bool bulk) {
  std::vector<std::pair<double, double>> xy;
  std::vector<UINT> stories;
  planPoints(r, xy, stories);
  // A member without plan points is left out of the grid entirely, so Unplace later finds nothing
  // to remove.
  if (xy.empty()) return;
  double x0 = xy[0].first, x1 = x0, y0 = xy[0].second, y1 = y0;
  for (const auto& p : xy) x0 = std::min(x0, p.first), x1 = std::max(x1, p.first), y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  // A member that would fill more than kMaxMembCells cells is kept apart with its bounding
  // cells, and every read tests it.
  if (CellsAtMost(r.type, xy) > kMaxMembCells) {
    g.large[key] = LargeBox{MembCell(x0), MembCell(x1), MembCell(y0), MembCell(y1)};
    // The empty cell list still records the member, so Unplace finds it and erases it from large
    // too.
    g.cellsOf[key].clear();
    return;
  }
  // Every cell an edge passes through, or the outline's bounding cells for an area.
  std::vector<uint64_t> cells;
  if (CMembIndexIsArea(r.type)) {
    for (int64_t i = MembCell(x0); i <= MembCell(x1); ++i)
      for (int64_t j = MembCell(y0); j <= MembCell(y1); ++j) cells.push_back(MembCellKey(i, j));
  } else {
    // Its edges, and the axis from its first to its last point.
    std::vector<std::pair<size_t, size_t>> edges;
    // A one-point member gets the single edge (0, 0), so it still occupies its own cell.
    for (size_t e = 0; e + 1 < std::max<size_t>(xy.size(), 2); ++e) edges.emplace_back(e, std::min(e + 1, xy.size() - 1));
    if (xy.size() > 2) edges.emplace_back(0, xy.size() - 1);
    for (const auto& edge : edges) {
      const auto& a = xy[edge.first];
      const auto& b = xy[edge.second];
      const double xl = std::min(a.first, b.first), xr = std::max(a.first, b.first);
      // Column by column, the y range of the edge within the column.
      for (int64_t i = MembCell(xl); i <= MembCell(xr); ++i) {
        double y0 = a.second, y1 = b.second;
        // A vertical edge keeps its whole y range in its one column.
        if (a.first != b.first) {
          const double s = (b.second - a.second) / (b.first - a.first);
          // The edge is clipped to the column's x span. For (0, 0)-(4, 2), column 1 spans 2..4 and
          // gives y 1..2, so rows 0..1 are taken.
          const double cl = std::max(xl, (double)i * kMembCell), cr = std::min(xr, (double)(i + 1) * kMembCell);
          y0 = a.second + (cl - a.first) * s;
          y1 = a.second + (cr - a.first) * s;
        }
        for (int64_t j = MembCell(std::min(y0, y1)); j <= MembCell(std::max(y0, y1)); ++j)
          cells.push_back(MembCellKey(i, j));
      }
    }
  }
  std::sort(cells.begin(), cells.end());
  // Duplicates are removed, so each cell lists the member once.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (uint64_t c : cells) {
    // Kept ascending, so that taking a member out is a search; a build adds the story's
    // members in ascending order.
    std::vector<UINT>& v = g.cells[c];
    // Appending is right when the key exceeds the cell's last one; otherwise it is inserted at its
    // sorted place so that Unplace's binary search works.
    if (bulk || v.empty() || v.back() < key) v.push_back(key);
    else v.insert(std::upper_bound(v.begin(), v.end(), key), key);
  }
  g.cellsOf[key] = std::move(cells);
}

void CMembIndex::Unplace(StoryGrid& g, UINT key) {
  auto it = g.cellsOf.find(key);
  if (it == g.cellsOf.end()) return;
  g.large.erase(key);
  for (uint64_t c : it->second) {
    auto cell = g.cells.find(c);
    if (cell == g.cells.end()) continue;
    std::vector<UINT>& v = cell->second;
    // Cells are ascending, so lower_bound finds the key; a cell left empty is erased.
    auto at = std::lower_bound(v.begin(), v.end(), key);
    if (at != v.end() && *at == key) v.erase(at);
    if (v.empty()) g.cells.erase(cell);
  }
  g.cellsOf.erase(it);
}

void CMembIndex::FollowPoints(const PlanSource& src) const {
  const uint64_t pontGen = src.points->Generation();
  // An unchanged point generation means no point has moved since the last look.
  if (m_gridPontGen == pontGen) return;
  std::vector<UINT> moved;
  // If the journal no longer reaches the last generation, the moved points cannot be listed, so
  // every grid is dropped and rebuilt on its read; with no grids built, the journal is not
  // consulted at all.
  if (!m_grids.empty() && !src.points->ChangedSince(m_gridPontGen, moved)) m_grids.clear();
  m_gridPontGen = pontGen;
  if (m_grids.empty()) return;
  std::sort(moved.begin(), moved.end());
  moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
  // The members at a moved point go to their stories' grids (a member written since is
  // already listed there).
  for (UINT p : moved) {
    const CKeyBag* at = AtPoint(p);
    if (!at) continue;
    // Each member at a moved point is marked dirty in its story's grid, under the same drop rule
    // as Touch.
    at->ForEach([&](UINT k) {
      const T_MEMB_D* r = src.find(k);
      if (!r) return;
      auto it = m_grids.find(r->storyKey);
      if (it == m_grids.end()) return;
      StoryGrid& g = it->second;
      g.dirty.push_back(k);
      if (g.dirty.size() > 64 && g.dirty.size() > g.cellsOf.size() / 4) m_grids.erase(it);
    });
  }
}

const CMembIndex::StoryGrid& CMembIndex::Grid(UINT story, const PlanSource& src) const {
  // Following the points first means the dirty list below also covers members whose points moved.
  FollowPoints(src);
  auto it = m_grids.find(story);
  if (it == m_grids.end()) {
    StoryGrid& g = m_grids[story];
    if (const CKeyBag* members = OfStory(story)) {
      g.cellsOf.reserve((size_t)members->Count());
      members->ForEach([&](UINT k) {
        if (const T_MEMB_D* r = src.find(k)) Place(g, k, *r, src.planPoints, true);
      });
    }
    return g;
  }
  StoryGrid& g = it->second;
  if (g.dirty.empty()) return g;
  std::vector<UINT> again;
  // Swapping leaves the dirty list empty before the members are placed again.
  again.swap(g.dirty);
  std::sort(again.begin(), again.end());
  again.erase(std::unique(again.begin(), again.end()), again.end());
  for (UINT k : again) {
    Unplace(g, k);
    const T_MEMB_D* r = src.find(k);
    // A member gone or now on another story is only taken out here; its new story's grid receives
    // it on its own.
    if (r && r->storyKey == story) Place(g, k, *r, src.planPoints, false);
  }
  return g;
}

void CMembIndex::PlaceCross(UINT key, const T_MEMB_D& r, const PlanOf& planPoints) const {
  std::vector<std::pair<double, double>> xy;
  std::vector<UINT> others;
  planPoints(r, xy, others);
  // Only the points' stories that differ from the member's own count, each once after sorting and
  // removing duplicates.
  others.erase(std::remove(others.begin(), others.end(), r.storyKey), others.end());
  if (others.empty()) return;
  std::sort(others.begin(), others.end());
  others.erase(std::unique(others.begin(), others.end()), others.end());
  for (UINT s : others) Cross(r.storyKey, s, 1);
  // The exact stories are kept so that UnplaceCross undoes the same increments after the record or
  // its points have changed.
  m_crossOf[key] = CrossOf{r.storyKey, std::move(others)};
}

void CMembIndex::UnplaceCross(UINT key) const {
  auto it = m_crossOf.find(key);
  if (it == m_crossOf.end()) return;
  for (UINT s : it->second.others) Cross(it->second.story, s, -1);
  m_crossOf.erase(it);
}

void CMembIndex::RefreshCross(const PlanSource& src) const {
  std::vector<UINT> moved;
  const uint64_t pontGen = src.points->Generation();
  // Pairs built but unreachable through the journal are dropped and walked again below.
  if (m_crossBuilt && m_crossPontGen != pontGen && !src.points->ChangedSince(m_crossPontGen, moved)) DropCross();
  // Too many moved points rebuild everything rather than patching member by member.
  if (m_crossBuilt && moved.size() > 1024 && moved.size() > m_count / 4) DropCross();
  m_crossPontGen = pontGen;
  if (!m_crossBuilt) {
    // Clears any leftovers before the full walk places every member.
    DropCross();
    src.walk([&](UINT key, const T_MEMB_D& r) { PlaceCross(key, r, src.planPoints); });
    m_crossBuilt = true;
    return;
  }
  // The members written, and those at the points moved, since the last read.
  std::vector<UINT> again;
  again.swap(m_crossDirty);
  for (UINT p : moved)
    if (const CKeyBag* at = AtPoint(p)) at->AppendTo(again);
  std::sort(again.begin(), again.end());
  again.erase(std::unique(again.begin(), again.end()), again.end());
  for (UINT k : again) {
    UnplaceCross(k);
    if (const T_MEMB_D* r = src.find(k)) PlaceCross(k, *r, src.planPoints);
  }
}

namespace {
// Appends the members of the grid's cells (i0..i1, j0..j1): by the box's cells, or by the
// grid's own when it has fewer.
template <class Grid>
void TakeBox(const Grid& g, int64_t i0, int64_t i1, int64_t j0, int64_t j1, std::vector<UINT>& out) {
  // Large members have no cells, so each is tested by overlap of its bounding cells with the box.
  for (const auto& [key, b] : g.large)
    if (b.i0 <= i1 && b.i1 >= i0 && b.j0 <= j1 && b.j1 >= j0) out.push_back(key);
  const auto& cells = g.cells;
  // Walking the box's cells or the grid's occupied cells, whichever is fewer: a 3×3 box over a
  // grid with 5 occupied cells walks those 5.
  const uint64_t boxCells = (uint64_t)(i1 - i0 + 1) * (uint64_t)(j1 - j0 + 1);
  if (boxCells <= cells.size()) {
    for (int64_t i = i0; i <= i1; ++i)
      for (int64_t j = j0; j <= j1; ++j) {
        auto it = cells.find(MembCellKey(i, j));
        if (it != cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
      }
    return;
  }
  for (const auto& [c, keys] : cells) {
    // Casting through int32 restores negative column and row numbers from their 32-bit packing.
    const int64_t i = (int64_t)(int32_t)(uint32_t)(c >> 32), j = (int64_t)(int32_t)(uint32_t)c;
    if (i >= i0 && i <= i1 && j >= j0 && j <= j1) out.insert(out.end(), keys.begin(), keys.end());
  }
}
}  // namespace

BOOL CMembIndex::InPlanBox(double x0, double y0, double x1, double y1, const PlanSource& src,
                           std::vector<UINT>& out, UINT story) const {
  out.clear();
  const int64_t i0 = MembCell(x0), i1 = MembCell(x1), j0 = MembCell(y0), j1 = MembCell(y1);
  // Up to 65 cells a side are accepted; anything wider answers FALSE with out left empty.
  if (i1 - i0 > 64 || j1 - j0 > 64) return FALSE;
  if (story) {
    const StoryGrid& g = Grid(story, src);
    TakeBox(g, i0, i1, j0, j1, out);
    // A story's cells are ascending and hold each member once: one cell needs no sort.
    if (i0 == i1 && j0 == j1 && g.large.empty()) return TRUE;
  } else {
    // Every story with members is visited, and each grid is built or brought up to date on the
    // way.
    for (const auto& [s, members] : m_story) TakeBox(Grid(s, src), i0, i1, j0, j1, out);
  }
  // A member can lie in several cells and, across stories, in several grids, so the result is
  // sorted and made unique.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return TRUE;
}
