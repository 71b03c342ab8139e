// The plan grids of points and members, of every story and of each story, against a walk
// of the tables, through point moves, member writes, deletes, undo and redo.
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "ThreeStoryFixture.h"
#include "db/DBGeom.h"
#include "db/MembType.h"

namespace {

class PlanGrid : public ThreeStoryTest {
 public:
  std::mt19937 rng{2024};
  double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int R(int n) { return (int)(rng() % (unsigned)n); }
  CClassPont* Pont() { return Table<CClassPont>(); }
  CClassMemb* Memb() { return Table<CClassMemb>(); }

  UINT AnyKey(CUIntArray& keys) { return keys.IsEmpty() ? 0 : keys[R((int)keys.GetSize())]; }
  UINT AnyPoint() {
    CUIntArray k;
    Pont()->GetKeyList(k);
    return AnyKey(k);
  }
  UINT AnyMemb() {
    CUIntArray k;
    Memb()->GetKeyList(k);
    return AnyKey(k);
  }
  UINT AddPoint(UINT story) {
    T_PONT_D p;
    p.x = U(-3, 30);
    p.y = U(-3, 30);
    p.storyKey = story;
    const UINT k = Pont()->GetNewKey();
    return Pont()->TR_Add(p) ? k : 0;
  }
  // A beam, or now and then a slab of four points, on a story.
  void AddMember() {
    const UINT story = stories[(size_t)R(3)];
    T_MEMB_D m;
    m.storyKey = story;
    m.type = R(4) == 0 ? MembType::Slab : MembType::Beam;
    for (int i = 0; i < (m.type == MembType::Slab ? 4 : 2); ++i) m.points.Add(AddPoint(story));
    EXPECT_TRUE(Memb()->TR_Add(m));
  }
  void MovePoint() {
    T_PONT_D p;
    const UINT k = AnyPoint();
    if (!k || !Pont()->Get(k, p)) return;
    p.x += U(-8, 8);
    p.y += U(-8, 8);
    EXPECT_TRUE(Pont()->TR_Modify(k, p));
  }
  void MoveMemberToStory() {
    T_MEMB_D m;
    const UINT k = AnyMemb();
    if (!k || !Memb()->Get(k, m)) return;
    m.storyKey = stories[(size_t)R(3)];
    EXPECT_TRUE(Memb()->TR_Modify(k, m));
  }
  void DeleteMember() {
    if (const UINT k = AnyMemb()) {
      EXPECT_TRUE(Memb()->TR_Del(k));
    }
  }
  // Many members of one story at once: more than its grid patches, fewer than all.
  void DeleteMostOfAStory() {
    CUIntArray keys, some;
    Memb()->GetKeyListOfStory(stories[(size_t)R(3)], keys);
    for (UINT k : keys)
      if (R(4) != 0) some.Add(k);
    if (!some.IsEmpty()) {
      EXPECT_TRUE(Memb()->TR_Del(some));
    }
  }
  // A column of a story from a point of the story below.
  void AddColumn() {
    const int s = 1 + R(2);
    T_MEMB_D m;
    m.storyKey = stories[(size_t)s];
    m.type = MembType::Column;
    m.points.Add(AddPoint(stories[(size_t)s - 1]));
    m.points.Add(AddPoint(stories[(size_t)s]));
    EXPECT_TRUE(Memb()->TR_Add(m));
  }

  // Plan outline of a member from its points.
  std::vector<T_POINT2D> Outline(const T_MEMB_D& m) {
    std::vector<T_POINT2D> out;
    for (UINT p : m.points) {
      T_PONT_D r;
      if (Pont()->Get(p, r)) out.push_back(T_POINT2D{r.x, r.y});
    }
    return out;
  }
  // Whether the member's plan geometry meets the box: a line's segments, an area's outline
  // bounds.
  bool Meets(const T_MEMB_D& m, double x0, double y0, double x1, double y1) {
    const std::vector<T_POINT2D> o = Outline(m);
    if (CClassMemb::IsGeometryArea(m.type)) {
      double a0 = o[0].x, a1 = a0, b0 = o[0].y, b1 = b0;
      for (const T_POINT2D& p : o) a0 = std::min(a0, p.x), a1 = std::max(a1, p.x), b0 = std::min(b0, p.y), b1 = std::max(b1, p.y);
      return a0 <= x1 && a1 >= x0 && b0 <= y1 && b1 >= y0;
    }
    const std::vector<T_POINT2D> box{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (size_t i = 0; i + 1 < o.size(); ++i) {
      if (DBGeom::PointInPolygon(box, o[i].x, o[i].y)) return true;
      for (size_t j = 0; j < 4; ++j)
        if (DBGeom::SegmentsMeet(o[i], o[i + 1], box[j], box[(j + 1) % 4])) return true;
    }
    return false;
  }

  // Random boxes and circles asked of every story and of each story (of those listed).
  void Agree(const char* what) { Agree(what, {0u, stories[0], stories[1], stories[2]}); }
  void Agree(const char* what, const std::vector<UINT>& asked) {
    CUIntArray allPts, allMembs;
    Pont()->GetKeyList(allPts);
    Memb()->GetKeyList(allMembs);
    for (int q = 0; q < 6; ++q) {
      const double x = U(-5, 32), y = U(-5, 32), r = U(0.2, 6.0);
      for (UINT story : asked) {
        CUIntArray got;
        Pont()->GetKeyListNearPlan(x, y, r, got, story);
        std::vector<UINT> want;
        for (UINT k : allPts) {
          T_PONT_D p;
          Pont()->Get(k, p);
          if ((!story || p.storyKey == story) && std::hypot(p.x - x, p.y - y) <= r) want.push_back(k);
        }
        ASSERT_EQ(std::vector<UINT>(got.begin(), got.end()), want) << what << " points, story " << story;

        CUIntArray near;
        Memb()->GetKeyListInPlanBox(x - r, y - r, x + r, y + r, near, story);
        if (asked.front() == 0) {
          CUIntArray every;
          Memb()->GetKeyListInPlanBox(x - r, y - r, x + r, y + r, every, 0);
          std::vector<UINT> everyOfStory;
          for (UINT k : every) {
            T_MEMB_D m;
            ASSERT_TRUE(Memb()->Get(k, m)) << what << " member " << k << " is gone";
            if (!story || m.storyKey == story) everyOfStory.push_back(k);
          }
          ASSERT_EQ(std::vector<UINT>(near.begin(), near.end()), everyOfStory) << what << " story " << story;
        }
        for (UINT k : near) {
          T_MEMB_D m;
          ASSERT_TRUE(Memb()->Get(k, m)) << what << " member " << k << " is gone";
          ASSERT_TRUE(!story || m.storyKey == story) << what << " member " << k << " of another story";
        }
        ASSERT_TRUE(std::is_sorted(near.begin(), near.end()) &&
                    std::adjacent_find(near.begin(), near.end()) == near.end()) << what;
        const std::set<UINT> found(near.begin(), near.end());
        for (UINT k : allMembs) {
          T_MEMB_D m;
          Memb()->Get(k, m);
          if ((!story || m.storyKey == story) && Meets(m, x - r, y - r, x + r, y + r)) {
            ASSERT_TRUE(found.count(k)) << what << " misses member " << k << ", story " << story;
          }
        }
      }
    }
  }
};

TEST_F(PlanGrid, FindsWhatAWalkFindsThroughMovesAndUndo) {
  for (int i = 0; i < 40; ++i) AddMember();
  ASSERT_NO_FATAL_FAILURE(Agree("built"));
  const struct {
    const char* what;
    void (PlanGrid::*op)();
  } ops[] = {{"point moved", &PlanGrid::MovePoint},
             {"member added", &PlanGrid::AddMember},
             {"member to another story", &PlanGrid::MoveMemberToStory},
             {"member deleted", &PlanGrid::DeleteMember}};
  for (int step = 0; step < 200; ++step) {
    const int pick = R(10);
    const char* what;
    if (pick < 7) {
      what = ops[pick % 4].what;
      (this->*ops[pick % 4].op)();
    } else if (pick < 9) {
      what = "undo";
      db->Undo();
    } else {
      what = "redo";
      db->Redo();
    }
    ASSERT_NO_FATAL_FAILURE(Agree(what)) << "step " << step;
  }
  // A large change, then its undo: the grids are rebuilt rather than patched.
  ASSERT_TRUE(db->BeginGroup());
  for (int i = 0; i < 1500; ++i) AddMember();
  ASSERT_TRUE(db->CommitGroup());
  ASSERT_NO_FATAL_FAILURE(Agree("many added"));
  ASSERT_TRUE(db->Undo());
  ASSERT_NO_FATAL_FAILURE(Agree("many undone"));
}

// The grid of a story is built when a read first asks about that story and kept up to
// date from then on; here the reads ask about one story at a time, now and then about
// every story, so that each story's grid lags behind the writes by a different stretch
// (written members leaving and joining it, points moved under it, large deletes and their
// undo) when it is read again.
TEST_F(PlanGrid, EachStoryIsRightWhenReadAfterWritesItDidNotSee) {
  for (int i = 0; i < 80; ++i) AddMember();
  for (int i = 0; i < 10; ++i) AddColumn();
  const struct {
    const char* what;
    void (PlanGrid::*op)();
  } ops[] = {{"point moved", &PlanGrid::MovePoint},
             {"member added", &PlanGrid::AddMember},
             {"column added", &PlanGrid::AddColumn},
             {"member to another story", &PlanGrid::MoveMemberToStory},
             {"member deleted", &PlanGrid::DeleteMember},
             {"most of a story deleted", &PlanGrid::DeleteMostOfAStory}};
  for (int step = 0; step < 300; ++step) {
    const int pick = R(12);
    const char* what;
    if (pick < 9) {
      const auto& op = ops[(size_t)R((int)std::size(ops))];
      what = op.what;
      (this->*op.op)();
    } else if (pick < 11) {
      what = "undo";
      db->Undo();
    } else {
      what = "redo";
      db->Redo();
    }
    const int read = R(8);
    if (read == 0) {
      ASSERT_NO_FATAL_FAILURE(Agree(what)) << "step " << step;
    } else if (read < 4) {
      ASSERT_NO_FATAL_FAILURE(Agree(what, {stories[(size_t)R(3)]})) << "step " << step;
    }
  }
  ASSERT_NO_FATAL_FAILURE(Agree("at the end"));
}

// Members as large as the model's extent allows (a slab and a beam across it) are found
// near any part of them from the first read on, and through a move back to a small size,
// without the grid listing the cells they cover.
TEST_F(PlanGrid, AMemberAsLargeAsTheModelIsFoundNearAnyPartOfIt) {
  const double e = 9.9e5;
  auto add = [&](int type, std::initializer_list<std::pair<double, double>> at) {
    T_MEMB_D m;
    m.storyKey = stories[0];
    m.type = type;
    for (const auto& [x, y] : at) {
      T_PONT_D p;
      p.x = x, p.y = y, p.storyKey = stories[0];
      const UINT k = Pont()->GetNewKey();
      EXPECT_TRUE(Pont()->TR_Add(p));
      m.points.Add(k);
    }
    const UINT key = Memb()->GetNewKey();
    EXPECT_TRUE(Memb()->TR_Add(m));
    return key;
  };
  const UINT slab = add(MembType::Slab, {{-e, -e}, {e, -e}, {e, e}, {-e, e}});
  const UINT beam = add(MembType::Beam, {{-e, 5}, {e, 5.5}});
  for (int i = 0; i < 10; ++i) AddMember();
  auto near = [&](double x, double y) {
    CUIntArray keys;
    Memb()->GetKeyListInPlanBox(x - 0.5, y - 0.5, x + 0.5, y + 0.5, keys, stories[0]);
    return std::set<UINT>(keys.begin(), keys.end());
  };
  EXPECT_TRUE(near(3, 3).count(slab));
  EXPECT_TRUE(near(-e + 1, e - 1).count(slab));
  EXPECT_TRUE(near(e - 1, 5.5).count(beam));
  EXPECT_FALSE(near(3, 3).count(beam));
  ASSERT_NO_FATAL_FAILURE(Agree("large members", {0u, stories[0]}));
  // The beam made short, then long again: the grid follows.
  T_MEMB_D m;
  ASSERT_TRUE(Memb()->Get(beam, m));
  T_PONT_D far;
  ASSERT_TRUE(Pont()->Get(m.points[1], far));
  far.x = -e + 4;
  ASSERT_TRUE(Pont()->TR_Modify(m.points[1], far));
  EXPECT_FALSE(near(e - 1, 5.5).count(beam));
  EXPECT_TRUE(near(-e + 2, 5.2).count(beam));
  ASSERT_TRUE(db->Undo());
  EXPECT_TRUE(near(e - 1, 5.5).count(beam));
  ASSERT_NO_FATAL_FAILURE(Agree("after the undo", {0u, stories[0]}));
}

}  // namespace
