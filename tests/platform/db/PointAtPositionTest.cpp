// The point and the members at a 3D position against a plain walk of the tables, on two
// towers of many stories with points whose z lies above or below their story's top and
// members joining points of other stories, through height edits, tower moves, point and
// member moves and deletes, and their undo.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "DbFixture.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/MembType.h"

namespace {

class AtPosition : public DbTest {
 protected:
  CClassPont* Pont() { return db->Table<CClassPont>(); }
  CClassMemb* Memb() { return db->Table<CClassMemb>(); }

  // Tower1: Base and S1..S40 of 3 m; Tower2 (key 2) standing on S10: T1..T12, also of 3 m,
  // so that its tops are Tower1's tops too.
  void Build() {
    ASSERT_TRUE(mdul->TR_Add(Tower("Tower2")));
    CArray<T_STOR_D> one, two;
    for (int i = 1; i <= 40; ++i) one.Add(Story(("S" + std::to_string(i)).c_str(), 1, 3.0));
    for (int i = 1; i <= 12; ++i) two.Add(Story(("T" + std::to_string(i)).c_str(), 2, 3.0));
    ASSERT_TRUE(stor->TR_Add(one));
    ASSERT_TRUE(stor->TR_Add(two));
    Start(2, stor->GetKey("S10", 1));
    CUIntArray keys;
    stor->GetKeyList(keys);
    all.assign(keys.begin(), keys.end());
    // Three plan positions, each on many stories; z mostly 0, some offsets either way.
    const double zs[] = {0.0, 0.0, 0.0, 0.7, -1.5, 3.0, -6.0};
    for (int i = 0; i < 160; ++i) {
      T_PONT_D p;
      p.x = (double)(i % 3) * 4.0;
      p.y = 2.0;
      p.z = zs[rng() % std::size(zs)];
      p.storyKey = all[rng() % all.size()];
      ASSERT_TRUE(Pont()->TR_Add(p));
    }
    // Tower1: on every story a column from the story below, a beam, now and then a beam
    // sloping down to a point 1.5 m below the top; a slab on S7; a column of Tower2 from
    // its start story up to T1.
    auto at = [&](double x, double y, const char* story, UINT tower, double z = 0.0) {
      return At(x, y, story, tower, z);
    };
    for (int i = 1; i <= 40; ++i) {
      const std::string s = "S" + std::to_string(i), below = i > 1 ? "S" + std::to_string(i - 1) : "Base";
      ASSERT_TRUE(AddMemb(MembType::Column, s, {at(0, 2, below.c_str(), 1), at(0, 2, s.c_str(), 1)}));
      ASSERT_TRUE(AddMemb(MembType::Beam, s, {at(0, 2, s.c_str(), 1), at(8, 2, s.c_str(), 1, i % 4 == 0 ? -1.5 : 0.0)}));
    }
    ASSERT_TRUE(AddMemb(MembType::Slab, "S7", {at(0, 0, "S7", 1), at(8, 0, "S7", 1), at(8, 4, "S7", 1), at(0, 4, "S7", 1)}));
    ASSERT_TRUE(AddMemb(MembType::Column, "T1", {at(4, 2, "S10", 1), at(4, 2, "T1", 2)}, 2));
  }
  UINT At(double x, double y, const char* story, UINT tower, double z = 0.0) {
    T_PONT_D p;
    p.x = x, p.y = y, p.z = z, p.storyKey = stor->GetKey(story, tower);
    const UINT k = Pont()->GetNewKey();
    EXPECT_TRUE(Pont()->TR_Add(p));
    return k;
  }
  bool AddMemb(int type, const std::string& story, std::initializer_list<UINT> points, UINT tower = 1) {
    T_MEMB_D m;
    m.type = type;
    m.storyKey = stor->GetKey(story.c_str(), tower);
    for (UINT p : points) m.points.Add(p);
    return Memb()->TR_Add(m);
  }
  void Start(UINT tower, UINT story) {
    T_MDUL_D t;
    ASSERT_TRUE(mdul->Get(tower, t));
    t.startStorKey = story;
    ASSERT_TRUE(mdul->TR_Modify(tower, t));
  }
  UINT AnyPoint(bool free = false) {
    CUIntArray k, of;
    Pont()->GetKeyList(k);
    for (;;) {
      const UINT key = k[(int)(rng() % (unsigned)k.GetSize())];
      if (!free || (Memb()->GetKeyListOfPoint(key, of), of.IsEmpty())) return key;
    }
  }
  UINT AnyMemb() {
    CUIntArray k;
    Memb()->GetKeyList(k);
    return k[(int)(rng() % (unsigned)k.GetSize())];
  }
  void Move(const std::function<void(T_PONT_D&)>& change) {
    const UINT k = AnyPoint();
    T_PONT_D p;
    ASSERT_TRUE(Pont()->Get(k, p));
    change(p);
    ASSERT_TRUE(Pont()->TR_Modify(k, p));
  }

  // The lowest key whose global position lies within tol on every axis (a typed tol
  // counting in full), by a walk of every point's global position.
  static UINT Walk(const std::vector<std::pair<UINT, T_POINT3D>>& pts, const T_POINT3D& at, double tol) {
    tol = tol * (1.0 + 1e-9) + 1e-12;
    UINT best = 0;
    for (const auto& [k, g] : pts)
      if (std::fabs(g.x - at.x) <= tol && std::fabs(g.y - at.y) <= tol && std::fabs(g.z - at.z) <= tol &&
          (!best || k < best))
        best = k;
    return best;
  }
  // The members that have a point within 1 mm of the position on every axis, or whose
  // axis from first to last point passes within 1 mm of it, by a walk of every member.
  struct Placed {
    UINT key;
    int type;
    CPoint3DArray g;
  };
  static std::vector<UINT> WalkMembers(const std::vector<Placed>& membs, const T_POINT3D& at) {
    const double tol = 0.001 * (1.0 + 1e-9) + 1e-12;
    std::vector<UINT> out;
    for (const Placed& m : membs) {
      const CPoint3DArray& g = m.g;
      bool hit = false;
      for (const T_POINT3D& q : g)
        hit = hit || (std::fabs(q.x - at.x) <= tol && std::fabs(q.y - at.y) <= tol && std::fabs(q.z - at.z) <= tol);
      if (!hit && CClassMemb::IsGeometryLine(m.type) && g.GetSize() >= 2) {
        const T_POINT3D& a = g[0];
        const T_POINT3D& c = g[g.GetSize() - 1];
        const double dx = c.x - a.x, dy = c.y - a.y, dz = c.z - a.z, l2 = dx * dx + dy * dy + dz * dz;
        double t = l2 > 0 ? ((at.x - a.x) * dx + (at.y - a.y) * dy + (at.z - a.z) * dz) / l2 : 0;
        t = std::max(0.0, std::min(1.0, t));
        hit = std::hypot(a.x + t * dx - at.x, a.y + t * dy - at.y, a.z + t * dz - at.z) <= tol;
      }
      if (hit) out.push_back(m.key);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // Along each member (its points, the middle and a quarter of its first-to-last axis),
  // nudged by a tolerance and a bit more.
  void AgreeMembers(const char* what) {
    CUIntArray keys;
    Memb()->GetKeyList(keys);
    std::vector<Placed> membs;
    for (UINT k : keys) {
      T_MEMB_D m;
      Placed p{k, 0, {}};
      if (Memb()->Get(k, m) && Memb()->GetPontDList3D(k, p.g) && !p.g.IsEmpty()) membs.push_back(Placed{k, m.type, p.g});
    }
    int found = 0;
    for (const Placed& m : membs) {
      const CPoint3DArray& g = m.g;
      const T_POINT3D& a = g[0];
      const T_POINT3D& c = g[g.GetSize() - 1];
      std::vector<T_POINT3D> at(g.begin(), g.end());
      for (double t : {0.5, 0.25}) at.push_back({a.x + t * (c.x - a.x), a.y + t * (c.y - a.y), a.z + t * (c.z - a.z)});
      const T_POINT3D mid = at[g.GetSize()];
      at.push_back({mid.x, mid.y, mid.z + 0.001});
      at.push_back({mid.x, mid.y, mid.z - 0.0011});
      at.push_back({mid.x + 0.0011, mid.y, mid.z});
      for (const T_POINT3D& p : at) {
        const std::vector<UINT> want = WalkMembers(membs, p);
        found += !want.empty();
        CUIntArray got;
        ASSERT_TRUE(Memb()->GetMembKeyListByPos3D(p, got));
        ASSERT_EQ(std::vector<UINT>(got.begin(), got.end()), want)
            << what << ": at (" << p.x << ", " << p.y << ", " << p.z << ")";
      }
    }
    EXPECT_GT(found, 0) << what;
  }
  // A third of the points' own positions, nudged by a tolerance and a bit more on each
  // axis, at tolerances 0 and 1 mm, and between the stories.
  void Agree(const char* what) {
    ASSERT_NO_FATAL_FAILURE(AgreeMembers(what));
    CUIntArray keys;
    Pont()->GetKeyList(keys);
    std::vector<std::pair<UINT, T_POINT3D>> pts;
    for (UINT k : keys) {
      T_POINT3D g;
      if (Pont()->Get3DPos(k, g)) pts.emplace_back(k, g);
    }
    int found = 0;
    for (size_t i = 0; i < pts.size(); i += 3) {
      const T_POINT3D& g = pts[i].second;
      const T_POINT3D at[] = {g,
                              {g.x, g.y, g.z + 0.001},
                              {g.x, g.y, g.z - 0.001},
                              {g.x + 0.001, g.y, g.z - 0.001},
                              {g.x, g.y, g.z + 0.0011},
                              {g.x, g.y - 0.0011, g.z},
                              {g.x, g.y, g.z + 1.5}};
      for (const T_POINT3D& p : at)
        for (double tol : {0.0, 0.001}) {
          const UINT want = Walk(pts, p, tol);
          found += want != 0;
          ASSERT_EQ(Pont()->GetSamePointBy3DPos(p, tol), want)
              << what << ": at (" << p.x << ", " << p.y << ", " << p.z << ") tol " << tol;
        }
    }
    EXPECT_GT(found, 0) << what;
  }

  std::mt19937 rng{63};
  std::vector<UINT> all;
};

TEST_F(AtPosition, FindsWhatAWalkFindsThroughLevelAndModelEdits) {
  ASSERT_NO_FATAL_FAILURE(Build());
  ASSERT_NO_FATAL_FAILURE(Agree("built"));
  auto height = [&](const char* name, UINT tower, double h) {
    T_STOR_D r;
    ASSERT_TRUE(stor->Get(stor->GetKey(name, tower), r));
    r.height = h;
    ASSERT_TRUE(stor->TR_Modify1(r.name, r));
  };
  const struct {
    const char* what;
    std::function<void()> write;
  } steps[] = {
      {"height below the tower start", [&] { height("S5", 1, 4.5); }},
      {"height in the standing tower", [&] { height("T3", 2, 0.0); }},
      {"tower start moves", [&] { Start(2, stor->GetKey("S21", 1)); }},
      {"point moved in plan", [&] { Move([](T_PONT_D& p) { p.x += 4.0; }); }},
      {"point to another story", [&] { Move([&](T_PONT_D& p) { p.storyKey = all[rng() % all.size()]; }); }},
      {"new lowest z", [&] { Move([](T_PONT_D& p) { p.z = -40.0; }); }},
      {"new highest z", [&] { Move([](T_PONT_D& p) { p.z = 75.25; }); }},
      {"point deleted", [&] { ASSERT_TRUE(Pont()->TR_Del(AnyPoint(true))); }},
      {"member to another story", [&] {
         T_MEMB_D m;
         const UINT k = AnyMemb();
         ASSERT_TRUE(Memb()->Get(k, m));
         m.storyKey = all[rng() % all.size()];
         ASSERT_TRUE(Memb()->TR_Modify(k, m));
       }},
      {"member deleted", [&] { ASSERT_TRUE(Memb()->TR_Del(AnyMemb())); }},
      {"member joining far stories", [&] {
         ASSERT_TRUE(db->BeginGroup());
         ASSERT_TRUE(AddMemb(MembType::Beam, "S33", {At(0, 2, "S5", 1), At(4, 2, "S5", 1, 0.7)}));
         ASSERT_TRUE(db->CommitGroup());
       }},
      {"story inserted", [&] { ASSERT_TRUE(stor->TR_Insert(Arr({Story("S0", 1, 2.0)}), 2)); }},
  };
  for (const auto& s : steps) {
    ASSERT_NO_FATAL_FAILURE(s.write()) << s.what;
    ASSERT_NO_FATAL_FAILURE(Agree(s.what));
  }
  for (size_t i = std::size(steps); i-- > 0;) {
    ASSERT_TRUE(db->Undo());
    ASSERT_NO_FATAL_FAILURE(Agree(steps[i].what));
  }
}

}  // namespace
