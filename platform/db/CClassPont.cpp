#include "db/CClassPont.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include "db/CClassGrup.h"
#include "db/CClassMasg.h"
#include "db/CClassPtld.h"
#include "db/CClassStor.h"
#include "db/DB_CTableRegistry.h"

CClassPont::CClassPont() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPont);

UINT CClassPont::GetPontNoByKey(UINT key) const {
  if (!Set()) return 0;
  // Where every number is its key, the key index answers without reading the record.
  if (Set()->NumbersAreKeys()) return Set()->Exist(key) ? key : 0;
  const T_PONT_D* p = Set()->Find(key);
  return p ? p->number : 0;
}

BOOL CClassPont::GetPontNoListByKey(const CUIntArray& keys, CUIntArray& numbers) const {
  numbers.RemoveAll();
  BOOL all = TRUE;
  for (UINT k : keys) {
    UINT n = GetPontNoByKey(k);
    all = all && n != 0;
    numbers.Add(n);
  }
  return all;
}

BOOL CClassPont::Get3DPos(UINT key, T_POINT3D& pos) const {
  const T_PONT_D* p = Set() ? Set()->Find(key) : nullptr;
  auto* stor = p ? TableOf<CClassStor>(m_pDB) : nullptr;
  double top = 0.0;
  if (!stor || !stor->GetTopLevel(p->storyKey, top)) return FALSE;
  pos.x = p->x;
  pos.y = p->y;
  pos.z = top + p->z;
  return TRUE;
}

UINT CClassPont::GetSamePointBy3DPos(const T_POINT3D& pos, double tol) const {
  if (!Set() || !m_pDB || !(tol >= 0.0)) return 0;
  auto* stor = m_pDB->Table<CClassStor>();
  std::unordered_map<UINT, double> tops;  // story top levels met in this call
  UINT best = 0;
  // A difference of exactly tol, as typed, must count though its binary value is a
  // rounding wider.
  tol = tol * (1.0 + 1e-9) + 1e-12;
  auto test = [&](UINT k) {
    const T_PONT_D* p = Set()->Find(k);
    if (!p || std::fabs(p->x - pos.x) > tol || std::fabs(p->y - pos.y) > tol) return;
    auto it = tops.find(p->storyKey);
    if (it == tops.end()) {
      double top = 0.0;
      if (!stor || !stor->GetTopLevel(p->storyKey, top)) top = NAN;
      it = tops.emplace(p->storyKey, top).first;
    }
    if (std::fabs(it->second + p->z - pos.z) <= tol && (!best || k < best)) best = k;
  };
  // A point within tol of pos.z stands on a story whose top lies within tol (and a
  // rounding) of pos.z less some point's z: those stories' own plan cells hold every
  // candidate. Many such stories (points' z far apart) read the cells of every story.
  const CPontIndex& index = Set()->Extra();
  double zlo = 0.0, zhi = 0.0;
  std::vector<UINT> stories;
  if (stor && std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z) && index.ZRange(zlo, zhi)) {
    const double slack = tol + 1e-9 * (1.0 + tol + std::fabs(pos.z) + std::max(std::fabs(zlo), std::fabs(zhi)));
    const double lo = pos.z - zhi - slack, hi = pos.z - zlo + slack;
    if (std::isfinite(lo) && std::isfinite(hi) && stor->GetKeyListByTopLevel(lo, hi, 32, stories)) {
      bool cells = true;
      for (UINT s : stories)
        if (!(cells = index.NearOnStory(s, pos.x, pos.y, tol, test))) break;
      if (cells) return best;
    }
  }
  if (!index.Near(pos.x, pos.y, tol, test)) Set()->ForEach([&](UINT k, const T_PONT_D&) { test(k); });
  return best;
}

void CClassPont::GetKeyListOfStory(UINT storyKey, CUIntArray& keys) const {
  keys.RemoveAll();
  const CKeyBag* b = Set() ? Set()->Extra().OfStory(storyKey) : nullptr;
  if (b) b->AppendTo(keys.vec());
}

int CClassPont::GetCountOfStory(UINT storyKey) const {
  const CKeyBag* b = Set() ? Set()->Extra().OfStory(storyKey) : nullptr;
  return b ? b->Count() : 0;
}

void CClassPont::GetKeyListNearPlan(double x, double y, double r, CUIntArray& keys, UINT storyKey) const {
  keys.RemoveAll();
  if (!Set() || !(r >= 0.0)) return;
  std::vector<UINT>& out = keys.vec();
  auto test = [&](UINT k) {
    const T_PONT_D* p = Set()->Find(k);
    if (p && std::hypot(p->x - x, p->y - y) <= r) out.push_back(k);
  };
  if (storyKey) {
    if (!Set()->Extra().NearOnStory(storyKey, x, y, r, test))
      if (const CKeyBag* b = Set()->Extra().OfStory(storyKey)) b->ForEach(test);
  } else if (!Set()->Extra().Near(x, y, r, test)) {
    Set()->ForEach([&](UINT k, const T_PONT_D&) { test(k); });
  }
  std::sort(out.begin(), out.end());
}

