// The indexes a table read in builds at once (a sort of each kind of entry) against the
// same records added one by one in sequence order, on random models of points and
// members: every answer alike, right after the build and through the writes that follow.
// Both the indexes alone (numbers that repeat) and whole record sets (the reference
// counts and the number index beside them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>
#include "db/DBClassIds.h"
#include "db/DB_CRecordSet.h"
#include "db/MembType.h"
#include "db/SectRecord.h"
#include "db/T_MEMB_D.h"
#include "db/T_PONT_D.h"

namespace {

using Points = std::vector<std::pair<UINT, T_PONT_D>>;
using Members = std::vector<std::pair<UINT, T_MEMB_D>>;

// Points on a coarse plan grid (so that cells and stories share many), a few with
// another z or none; members of every kind naming them, with gaps, repeats, curves,
// names and the referenced keys drawn from small sets (0 among them). Keys are shuffled,
// so that the sequence is not in key order. Numbers repeat when `repeat`, else each is
// another.
struct RandomModel {
  std::mt19937 rng;
  std::vector<UINT> stories{3, 4, 5, 6, 7, 9, 12};
  Points points;
  Members members;

  RandomModel(unsigned seed, int nPoints, int nMembers, bool repeat) : rng(seed) {
    const std::vector<UINT> pk = Keys(nPoints), mk = Keys(nMembers);
    const double zs[] = {0.0, 0.0, 0.0, 0.7, -1.5, std::numeric_limits<double>::infinity()};
    for (int i = 0; i < nPoints; ++i) {
      T_PONT_D p;
      p.x = (double)R(12) * 1.5 - 4.0;
      p.y = (double)R(9) * 2.5 - 3.0 + (R(5) == 0 ? 0.3 : 0.0);
      p.z = zs[R((int)std::size(zs))];
      p.storyKey = stories[(size_t)R((int)stories.size())];
      p.number = repeat ? (UINT)R(nPoints / 3) + 1 : pk[(size_t)i] + 7;
      points.emplace_back(pk[(size_t)i], p);
    }
    const int types[] = {MembType::Column, MembType::Beam, MembType::Wall, MembType::SecondaryBeam, MembType::Brace, MembType::Slab, MembType::Area305};
    const char* names[] = {"", "", "B1", "B2", "W1"};
    for (int i = 0; i < nMembers; ++i) {
      T_MEMB_D m;
      m.type = types[R((int)std::size(types))];
      m.storyKey = stories[(size_t)R((int)stories.size())];
      const int n = m.type >= MembType::Area ? 3 + R(4) : 2 + (R(6) == 0 ? R(3) : 0);
      for (int j = 0; j < n; ++j) {
        const int pick = R(20);
        m.points.Add(pick == 0 ? T_MEMB_D::GAP_POINT : pick == 1 && j > 0 ? m.points[j - 1] : pk[(size_t)R(nPoints)]);
      }
      for (int j = 0; j + 1 < n; ++j) m.curves.Add(R(4) == 0 ? (UINT)R(5) + 1 : 0);
      m.sectKey = (UINT)R(6);
      m.thikKey = (UINT)R(3);
      m.matlKey = (UINT)R(4);
      m.dsgnKey = (UINT)R(3);
      m.name = names[R((int)std::size(names))];
      m.number = repeat ? (UINT)R(nMembers / 2) + 1 : mk[(size_t)i];
      members.emplace_back(mk[(size_t)i], m);
    }
  }
  int R(int n) { return (int)(rng() % (unsigned)n); }
  // n different keys from 1 to 3n, in a random order.
  std::vector<UINT> Keys(int n) {
    std::vector<UINT> k((size_t)n * 3);
    for (size_t i = 0; i < k.size(); ++i) k[i] = (UINT)i + 1;
    std::shuffle(k.begin(), k.end(), rng);
    return std::vector<UINT>(k.begin(), k.begin() + n);
  }
};

// One side's indexes and where their records are.
struct Side {
  const CPontIndex& pts;
  const CMembIndex& membs;
  std::function<const T_PONT_D*(UINT)> point;
  std::function<const T_MEMB_D*(UINT)> memb;
  std::function<void(const std::function<void(UINT, const T_MEMB_D&)>&)> walk;

  CMembIndex::PlanSource Source() const {
    return {&pts,
            [this](const T_MEMB_D& r, std::vector<std::pair<double, double>>& xy, std::vector<UINT>& stories) {
              for (UINT p : r.points)
                if (const T_PONT_D* q = point(p)) {
                  xy.emplace_back(q->x, q->y);
                  stories.push_back(q->storyKey);
                }
            },
            memb, walk};
  }
};

std::vector<UINT> Listed(const CKeyBag* bag) {
  std::vector<UINT> v;
  if (bag) bag->AppendTo(v);
  return v;
}

// Every answer of both sides alike: what each story, point and referenced key has, the
// numbers, the z range, the points and members near positions of the plan (in the same
// order) and the story pairs.
void ExpectSameAnswers(const Side& a, const Side& b, const RandomModel& m, const std::string& when) {
  SCOPED_TRACE(when);
  std::vector<UINT> stories = m.stories;
  stories.push_back(99);
  for (UINT s : stories) {
    EXPECT_EQ(Listed(a.pts.OfStory(s)), Listed(b.pts.OfStory(s))) << "points of story " << s;
    EXPECT_EQ(Listed(a.membs.OfStory(s)), Listed(b.membs.OfStory(s))) << "members of story " << s;
    EXPECT_EQ(a.membs.CountUsing(DB_CLASS_STOR, s), b.membs.CountUsing(DB_CLASS_STOR, s));
  }
  for (UINT p = 0; p <= 3 * (UINT)m.points.size() + 1; ++p) {
    EXPECT_EQ(Listed(a.membs.AtPoint(p)), Listed(b.membs.AtPoint(p))) << "members at point " << p;
    EXPECT_EQ(a.membs.CountUsing(DB_CLASS_PONT, p), b.membs.CountUsing(DB_CLASS_PONT, p));
  }
  for (UINT table : {(UINT)SECT_CLASS_ID, (UINT)DB_CLASS_THIK, (UINT)DB_CLASS_MATL, (UINT)DB_CLASS_CURV,
                     (UINT)DB_CLASS_MBTP})
    for (UINT k = 0; k <= 8; ++k)
      EXPECT_EQ(a.membs.CountUsing(table, k), b.membs.CountUsing(table, k)) << "table " << table << " key " << k;
  for (int type : {MembType::Column, MembType::Beam, MembType::Wall, MembType::SecondaryBeam, MembType::Brace, MembType::Slab, MembType::Area305})
    for (const char* name : {"", "B1", "B2", "W1"})
      EXPECT_EQ(a.membs.CountNamed(type, name), b.membs.CountNamed(type, name)) << type << " " << name;
  EXPECT_EQ(a.pts.LargestNumber(), b.pts.LargestNumber());
  EXPECT_EQ(a.membs.LargestNumber(), b.membs.LargestNumber());
  double alo = 0, ahi = 0, blo = 0, bhi = 0;
  EXPECT_EQ(a.pts.ZRange(alo, ahi), b.pts.ZRange(blo, bhi));
  EXPECT_EQ(alo, blo);
  EXPECT_EQ(ahi, bhi);

  const CMembIndex::PlanSource sa = a.Source(), sb = b.Source();
  std::mt19937 rng(11);
  auto u = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  for (int q = 0; q < 200; ++q) {
    const double x = u(-6, 16), y = u(-5, 20), r = u(0, 4);
    const UINT story = stories[rng() % stories.size()];
    std::vector<UINT> na, nb;
    a.pts.Near(x, y, r, [&](UINT k) { na.push_back(k); });
    b.pts.Near(x, y, r, [&](UINT k) { nb.push_back(k); });
    EXPECT_EQ(na, nb) << "points near " << x << " " << y;
    na.clear(), nb.clear();
    a.pts.NearOnStory(story, x, y, r, [&](UINT k) { na.push_back(k); });
    b.pts.NearOnStory(story, x, y, r, [&](UINT k) { nb.push_back(k); });
    EXPECT_EQ(na, nb) << "points of story " << story << " near " << x << " " << y;
    const UINT boxStory = q % 4 == 0 ? 0 : story;
    EXPECT_EQ(a.membs.InPlanBox(x - r, y - r, x + r, y + r, sa, na, boxStory),
              b.membs.InPlanBox(x - r, y - r, x + r, y + r, sb, nb, boxStory));
    EXPECT_EQ(na, nb) << "members in the box about " << x << " " << y << " of story " << boxStory;
  }
  uint64_t ga = 0, gb = 0;
  EXPECT_EQ(a.membs.CrossStoryPairs(sa, ga), b.membs.CrossStoryPairs(sb, gb));
}

TEST(IndexBuild, AnswersAsRecordsAddedOneByOne) {
  for (unsigned seed : {1u, 2u, 3u}) {
    RandomModel m(seed, 300, 900, true);
    CPontIndex pa, pb;
    CMembIndex ma, mb;
    std::vector<UINT> pk, mk;
    std::vector<T_PONT_D> pr;
    std::vector<T_MEMB_D> mr;
    std::map<UINT, const T_PONT_D*> pointOf;
    std::map<UINT, const T_MEMB_D*> membOf;
    pa.Clear();  // as a table read in one by one would be
    for (const auto& [k, r] : m.points) {
      pa.Add(k, r);
      pk.push_back(k), pr.push_back(r), pointOf[k] = &r;
    }
    for (const auto& [k, r] : m.members) {
      ma.Add(k, r);
      mk.push_back(k), mr.push_back(r), membOf[k] = &r;
    }
    pb.Build(pk.data(), pr.data(), pr.size());
    mb.Build(mk.data(), mr.data(), mr.size());
    auto point = [&](UINT k) { auto it = pointOf.find(k); return it == pointOf.end() ? nullptr : it->second; };
    auto memb = [&](UINT k) { auto it = membOf.find(k); return it == membOf.end() ? nullptr : it->second; };
    auto walk = [&](const std::function<void(UINT, const T_MEMB_D&)>& f) {
      for (const auto& [k, r] : m.members) f(k, r);
    };
    ExpectSameAnswers(Side{pa, ma, point, memb, walk}, Side{pb, mb, point, memb, walk}, m,
                      "seed " + std::to_string(seed));
    // The members at each point as a plain walk of the records finds them: a member once
    // however often it names the point (two ends on one point among them), a gap naming
    // no point.
    std::map<UINT, std::vector<UINT>> walked;
    for (const auto& [k, r] : m.members)
      for (UINT p : std::set<UINT>(r.points.begin(), r.points.end()))
        if (p && p != T_MEMB_D::GAP_POINT) walked[p].push_back(k);
    for (UINT p = 0; p <= 3 * (UINT)m.points.size() + 1; ++p) {
      std::vector<UINT> want = walked[p], got = Listed(mb.AtPoint(p)), gotAdded = Listed(ma.AtPoint(p));
      std::sort(want.begin(), want.end());
      std::sort(got.begin(), got.end());
      std::sort(gotAdded.begin(), gotAdded.end());
      EXPECT_EQ(got, want) << "members at point " << p << ", seed " << seed;
      EXPECT_EQ(gotAdded, want) << "members at point " << p << ", seed " << seed;
    }
    // A reader of the points' journal from before either was filled rebuilds; one from
    // now on learns of the next write.
    std::vector<UINT> since;
    EXPECT_FALSE(pa.ChangedSince(0, since));
    EXPECT_FALSE(pb.ChangedSince(0, since));
    const uint64_t genA = pa.Generation(), genB = pb.Generation();
    pa.Remove(pk[0], pr[0]);
    pb.Remove(pk[0], pr[0]);
    ASSERT_TRUE(pa.ChangedSince(genA, since));
    ASSERT_TRUE(pb.ChangedSince(genB, since));
    EXPECT_EQ(since, (std::vector<UINT>{pk[0], pk[0]}));
  }
}

// Two record sets of the same records, one written record by record, one read in.
template <class T> struct TwoSets {
  DB_CRecordSet<T> added, read;
  explicit TwoSets(const std::vector<std::pair<UINT, T>>& recs) {
    for (size_t i = 0; i < recs.size(); ++i) added.Insert((int)i, recs[i].first, T(recs[i].second));
    for (const auto& [k, r] : recs) EXPECT_TRUE(read.BulkAppend(k, T(r)));
    read.BulkFinish();
  }
  // The counts of every reference field of both sets alike, and the numbers.
  void ExpectSameCounts(UINT largestKey, const std::string& when) const {
    SCOPED_TRACE(when);
    for (size_t f = 0; f < DB_RefFields(T::Desc()).size(); ++f)
      for (UINT k = 0; k <= largestKey; ++k)
        EXPECT_EQ(added.Refs().CountOf(f, k), read.Refs().CountOf(f, k)) << "field " << f << " key " << k;
    for (UINT n = 0; n <= largestKey + 8; ++n) EXPECT_EQ(added.FindNumber(n), read.FindNumber(n)) << "number " << n;
    EXPECT_EQ(added.NumbersAreKeys(), read.NumbersAreKeys());
  }
};

TEST(IndexBuild, ReadRecordSetsAnswerAsWrittenOnesThroughLaterWrites) {
  RandomModel m(5, 400, 1200, false);
  TwoSets<T_PONT_D> pts(m.points);
  TwoSets<T_MEMB_D> membs(m.members);
  auto sideOf = [&](const DB_CRecordSet<T_PONT_D>& p, const DB_CRecordSet<T_MEMB_D>& mm) {
    return Side{p.Extra(), mm.Extra(), [&p](UINT k) { return p.Find(k); }, [&mm](UINT k) { return mm.Find(k); },
                [&mm](const std::function<void(UINT, const T_MEMB_D&)>& f) { mm.ForEach(f); }};
  };
  const Side added = sideOf(pts.added, membs.added), read = sideOf(pts.read, membs.read);
  ExpectSameAnswers(added, read, m, "read in");
  pts.ExpectSameCounts(1300, "points read in");
  membs.ExpectSameCounts(3700, "members read in");
  // The same writes on both: members erased, moved to other points and stories, renamed,
  // points moved; every index follows alike.
  for (int step = 0; step < 300; ++step) {
    const auto& [k, r] = m.members[(size_t)m.R((int)m.members.size())];
    if (!membs.added.Exist(k)) continue;
    if (step % 3 == 0) {
      membs.added.Erase(k);
      membs.read.Erase(k);
      continue;
    }
    T_MEMB_D changed = *membs.added.Find(k);
    changed.storyKey = m.stories[(size_t)m.R((int)m.stories.size())];
    changed.points.Add(m.points[(size_t)m.R((int)m.points.size())].first);
    changed.name = step % 2 ? "B2" : "";
    changed.sectKey = (UINT)m.R(6);
    membs.added.Replace(k, k, T_MEMB_D(changed));
    membs.read.Replace(k, k, T_MEMB_D(changed));
    const auto& [pk, pr] = m.points[(size_t)m.R((int)m.points.size())];
    T_PONT_D moved = *pts.added.Find(pk);
    moved.x += 2.5, moved.y -= 1.0;
    pts.added.Replace(pk, pk, T_PONT_D(moved));
    pts.read.Replace(pk, pk, T_PONT_D(moved));
    (void)r, (void)pr;
  }
  ExpectSameAnswers(added, read, m, "after writes");
  pts.ExpectSameCounts(1300, "points after writes");
  membs.ExpectSameCounts(3700, "members after writes");
}

}  // namespace

namespace {

// The groups of members without a material of their own, born and gone since a mark: each
// named while the journal reaches back; a mark it no longer reaches, or one of an index
// built again, is told so (the reader starts again).
TEST(MembGroups, ChangesSinceAMarkAreNamedOrTheMarkIsToldTooOld) {
  CMembIndex ix;
  const auto beam = [](UINT story, UINT sect) {
    T_MEMB_D m;
    m.type = MembType::Beam, m.storyKey = story, m.sectKey = sect;
    return m;
  };
  ix.Add(1, beam(1, 1));
  const CMembIndex::NoOwnMatlMark mark = ix.MarkNoOwnMatl();
  ix.Add(2, beam(1, 1));  // joins a group: nothing born
  ix.Add(3, beam(2, 1));  // born
  ix.Remove(1, beam(1, 1));
  ix.Remove(2, beam(1, 1));  // gone
  std::set<std::pair<UINT, UINT>> named;
  ASSERT_TRUE(ix.ForEachNoOwnMatlChangeSince(mark, [&](UINT story, int, UINT sect) { named.insert({story, sect}); }));
  EXPECT_EQ(named, (std::set<std::pair<UINT, UINT>>{{1, 1}, {2, 1}}));
  const CMembIndex::NoOwnMatlMark now = ix.MarkNoOwnMatl();
  int calls = 0;
  EXPECT_TRUE(ix.ForEachNoOwnMatlChangeSince(now, [&](UINT, int, UINT) { ++calls; }));
  EXPECT_EQ(calls, 0);
  // Thousands of groups born: the journal no longer reaches the mark.
  for (UINT k = 10; k < 10010; ++k) ix.Add(k, beam(100 + k, 1));
  EXPECT_FALSE(ix.ForEachNoOwnMatlChangeSince(now, [&](UINT, int, UINT) { ++calls; }));
  EXPECT_EQ(calls, 0);
  const CMembIndex::NoOwnMatlMark late = ix.MarkNoOwnMatl();
  ix.Remove(10, beam(110, 1));
  EXPECT_TRUE(ix.ForEachNoOwnMatlChangeSince(late, [&](UINT, int, UINT) { ++calls; }));
  EXPECT_EQ(calls, 1);
  // An index built again: every mark of the old one is too old.
  const T_MEMB_D one = beam(1, 1);
  const UINT key = 1;
  ix.Build(&key, &one, 1);
  EXPECT_FALSE(ix.ForEachNoOwnMatlChangeSince(late, [&](UINT, int, UINT) {}));
}

}  // namespace
