#include "db/IClosedPathFinder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include "db/CClassMemb.h"
#include "db/DB_CDataBase.h"

namespace {
struct HalfEdge {
  UINT from, to, memb;
  double angle;
  bool used = false;
};
const T_PONT_D* PointOf(DB_CDataBase* db, UINT key) {
  return static_cast<const T_PONT_D*>(db->GetStore(DB_CLASS_PONT)->Record(key));
}
}  // namespace

BOOL IClosedPathFinder::GetPolygon(DB_CDataBase* pDB, const T_CPF_CYCLE_PATH& path, std::vector<T_POINT2D>& poly) {
  poly.clear();
  for (UINT k : path.pontKeys) {
    const T_PONT_D* p = pDB ? PointOf(pDB, k) : nullptr;
    if (!p) return FALSE;
    poly.push_back(T_POINT2D{p->x, p->y});
  }
  return TRUE;
}

BOOL IClosedPathFinder::Find(DB_CDataBase* pDB, const CUIntArray& membKeys, CArray<T_CPF_CYCLE_PATH>& paths, int,
                             int, int, double) {
  paths.RemoveAll();
  if (!pDB) return FALSE;
  DB_CStoreBase* membs = pDB->GetStore(DB_CLASS_MEMB);
  // Edges by their two points (lowest member key wins).
  std::map<std::pair<UINT, UINT>, UINT> edges;
  for (UINT k : membKeys) {
    const auto* m = membs ? static_cast<const T_MEMB_D*>(membs->Record(k)) : nullptr;
    if (!m) return FALSE;
    if (!CClassMemb::IsGeometryLine(m->type) || m->points.GetSize() < 2) continue;
    UINT a = m->points[0], b = m->points[m->points.GetSize() - 1];
    const T_PONT_D* pa = PointOf(pDB, a);
    const T_PONT_D* pb = PointOf(pDB, b);
    if (!pa || !pb) return FALSE;
    if (a == b || (std::fabs(pa->x - pb->x) < 1e-9 && std::fabs(pa->y - pb->y) < 1e-9)) continue;
    auto key = std::minmax(a, b);
    auto it = edges.find(key);
    if (it == edges.end() || k < it->second) edges[key] = k;
  }
  // Members that end loose bound nothing: prune them until none is left, from the
  // points left with fewer than two, each edge once.
  std::map<UINT, int> degree;
  std::map<UINT, std::vector<std::pair<UINT, UINT>>> edgesAt;
  for (const auto& e : edges) {
    ++degree[e.first.first], ++degree[e.first.second];
    edgesAt[e.first.first].push_back(e.first);
    edgesAt[e.first.second].push_back(e.first);
  }
  std::vector<UINT> loose;
  for (const auto& d : degree)
    if (d.second < 2) loose.push_back(d.first);
  while (!loose.empty()) {
    const UINT p = loose.back();
    loose.pop_back();
    for (const auto& key : edgesAt[p]) {
      if (!edges.erase(key)) continue;
      for (UINT end : {key.first, key.second})
        if (--degree[end] == 1) loose.push_back(end);
    }
  }
  // Half-edges around each point by angle.
  std::vector<HalfEdge> half;
  std::map<UINT, std::vector<size_t>> around;
  for (const auto& e : edges) {
    const T_PONT_D* a = PointOf(pDB, e.first.first);
    const T_PONT_D* b = PointOf(pDB, e.first.second);
    half.push_back(HalfEdge{e.first.first, e.first.second, e.second, std::atan2(b->y - a->y, b->x - a->x)});
    half.push_back(HalfEdge{e.first.second, e.first.first, e.second, std::atan2(a->y - b->y, a->x - b->x)});
  }
  for (size_t i = 0; i < half.size(); ++i) around[half[i].from].push_back(i);
  std::vector<size_t> placeAround(half.size());  // a half-edge's index in its point's list
  for (auto& a : around) {
    std::sort(a.second.begin(), a.second.end(), [&](size_t x, size_t y) { return half[x].angle < half[y].angle; });
    for (size_t j = 0; j < a.second.size(); ++j) placeAround[a.second[j]] = j;
  }
  auto twinOf = [&](size_t i) { return i ^ 1u; };
  // Walk each face keeping it on the left: at each point turn onto the edge that comes
  // right before the way back, clockwise.
  std::vector<std::pair<UINT, T_CPF_CYCLE_PATH>> found;
  for (size_t start = 0; start < half.size(); ++start) {
    if (half[start].used) continue;
    T_CPF_CYCLE_PATH path;
    std::vector<T_POINT2D> poly;
    size_t cur = start;
    bool ok = true;
    for (size_t steps = 0; !half[cur].used; ++steps) {
      if (steps > half.size()) {
        ok = false;
        break;
      }
      half[cur].used = true;
      path.membKeys.Add(half[cur].memb);
      path.pontKeys.Add(half[cur].from);
      const T_PONT_D* p = PointOf(pDB, half[cur].from);
      poly.push_back(T_POINT2D{p->x, p->y});
      const auto& out = around[half[cur].to];
      const size_t at = placeAround[twinOf(cur)];
      cur = out[(at + out.size() - 1) % out.size()];
    }
    if (!ok || cur != start || DBGeom::SignedArea(poly) <= 1e-12) continue;  // the outside
    UINT first = *std::min_element(path.membKeys.begin(), path.membKeys.end());
    found.emplace_back(first, path);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& f : found) paths.Add(f.second);
  return TRUE;
}

void CSlabOverlapChecker::RemoveSlabInnerSlab(DB_CDataBase* pDB, CArray<T_CPF_CYCLE_PATH>& paths) {
  const size_t n = (size_t)paths.GetSize();
  std::vector<std::vector<T_POINT2D>> polys(n);
  std::vector<double> areas(n);
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes(n);
  std::vector<double> sides;
  for (size_t i = 0; i < n; ++i) {
    IClosedPathFinder::GetPolygon(pDB, paths[(INT_PTR)i], polys[i]);
    areas[i] = std::fabs(DBGeom::SignedArea(polys[i]));
    if (polys[i].empty()) continue;
    Box b{polys[i][0].x, polys[i][0].y, polys[i][0].x, polys[i][0].y};
    for (const T_POINT2D& p : polys[i])
      b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y), b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    boxes[i] = b;
    sides.push_back(std::max(b.x1 - b.x0, b.y1 - b.y0));
  }
  if (sides.empty()) return;
  // A region inside another has its centre within the other's bounds: the regions are
  // registered in the cells of a plan grid their bounds cover (cells of the median
  // region's size), and each region asks only those of its centre's cell. Regions wider
  // than 64 cells either way are asked by every region.
  std::nth_element(sides.begin(), sides.begin() + (ptrdiff_t)(sides.size() / 2), sides.end());
  const double cell = std::max(sides[sides.size() / 2], 1e-6);
  constexpr double kEps = 1e-8;  // the point-in-outline test counts points this close as inside
  auto cellOf = [&](double v) { return (int64_t)std::floor(std::max(-1e15, std::min(1e15, v / cell))); };
  auto cellKey = [](int64_t i, int64_t j) { return ((uint64_t)(uint32_t)i << 32) | (uint32_t)j; };
  std::unordered_map<uint64_t, std::vector<size_t>> grid;
  std::vector<size_t> wide;
  for (size_t j = 0; j < n; ++j) {
    if (polys[j].empty()) continue;
    const Box& b = boxes[j];
    const int64_t i0 = cellOf(b.x0 - kEps), i1 = cellOf(b.x1 + kEps), j0 = cellOf(b.y0 - kEps), j1 = cellOf(b.y1 + kEps);
    if (i1 - i0 > 64 || j1 - j0 > 64) {
      wide.push_back(j);
      continue;
    }
    for (int64_t ci = i0; ci <= i1; ++ci)
      for (int64_t cj = j0; cj <= j1; ++cj) grid[cellKey(ci, cj)].push_back(j);
  }
  std::vector<bool> inner(n, false);
  for (size_t i = 0; i < n; ++i) {
    if (polys[i].empty()) continue;
    T_POINT2D c;
    for (const T_POINT2D& p : polys[i]) c.x += p.x / (double)polys[i].size(), c.y += p.y / (double)polys[i].size();
    const Box& bi = boxes[i];
    auto test = [&](size_t j) {
      if (inner[i] || i == j || areas[j] <= areas[i]) return;
      const Box& bj = boxes[j];
      if (bi.x0 < bj.x0 - kEps || bi.x1 > bj.x1 + kEps || bi.y0 < bj.y0 - kEps || bi.y1 > bj.y1 + kEps) return;
      bool all = DBGeom::PointInPolygon(polys[j], c.x, c.y);
      for (const T_POINT2D& p : polys[i]) all = all && DBGeom::PointInPolygon(polys[j], p.x, p.y);
      inner[i] = all;
    };
    auto it = grid.find(cellKey(cellOf(c.x), cellOf(c.y)));
    if (it != grid.end())
      for (size_t j : it->second) test(j);
    for (size_t j : wide) test(j);
  }
  auto& v = paths.vec();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i)
    if (!inner[i]) {
      if (kept != i) v[kept] = std::move(v[i]);
      ++kept;
    }
  v.resize(kept);
}
