// The steel-section database: lookups, split tees, pairs, rolled geometry and published
// properties.
#include "db/CSectDB.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "db/CSectUtil.h"
#include "db/SectShapes.h"

const char* const CSectDB::kDBName = "GB-YB05";

namespace {

constexpr double kMm = 1e-3, kCm = 1e-2;

// Shapes made of two of a single profile back to back.
struct SPair {
  const char* code;
  const char* single;
};
const SPair kPairs[] = {{"2L", "L"}, {"2C", "C"}};

const SPair* PairOf(const char* shape) {
  if (!shape) return nullptr;
  for (const SPair& p : kPairs)
    if (std::strcmp(p.code, shape) == 0) return &p;
  return nullptr;
}

bool IsDB(const char* dbName) { return dbName && std::strcmp(dbName, CSectDB::kDBName) == 0; }

// The series letters after the leading "H" of an H's name ("HW", "HM", "HN").
std::string SeriesOf(const char* hName) {
  std::string s;
  for (const char* c = hName + 1; *c >= 'A' && *c <= 'Z'; ++c) s += *c;
  return s;
}

std::string TeeName(const SectProfile& h) {
  CString name;
  name.Format("T%s%gx%g", SeriesOf(h.name).c_str(), h.h / 2, h.b);
  return std::string(name.c_str());
}

// The table, its split tees and the indexes, built once.
struct Catalog {
  std::deque<std::string> teeNames;  // a deque keeps the texts in place as it grows
  std::vector<SectProfile> tees;
  std::vector<const SectProfile*> byName;  // sorted by name
  struct Shape {
    std::string code;
    std::vector<const SectProfile*> profiles;  // table order
  };
  std::vector<Shape> shapes;

  Catalog() {
    int n = 0;
    const SectProfile* all = CSectDB::Profiles(n);
    tees.reserve((size_t)n);
    for (int i = 0; i < n; ++i) {
      const SectProfile& h = all[i];
      if (std::strcmp(h.shape, "H") != 0) continue;
      teeNames.push_back(TeeName(h));
      // Cut along the middle of its web: half the area and the moment about the web.
      tees.push_back({teeNames.back().c_str(), "T", h.h / 2, h.b, h.tw, h.tf, h.r, 0, h.A / 2, 0,
                      h.Iy / 2, 0});
    }
    for (int i = 0; i < n; ++i) Add(&all[i]);
    for (const SectProfile& t : tees) Add(&t);
    std::sort(byName.begin(), byName.end(), [](const SectProfile* a, const SectProfile* b) {
      return std::strcmp(a->name, b->name) < 0;
    });
  }

  void Add(const SectProfile* p) {
    // A split tee whose name the table already holds is not offered twice.
    if (std::strcmp(p->shape, "T") == 0 && Find(p->name)) return;
    byName.push_back(p);
    Shape* s = nullptr;
    for (Shape& k : shapes)
      if (k.code == p->shape) s = &k;
    if (!s) {
      shapes.push_back({p->shape, {}});
      s = &shapes.back();
    }
    s->profiles.push_back(p);
  }

  const SectProfile* Find(const char* name) const {
    for (const Shape& k : shapes)  // only while building: the index is not sorted yet
      for (const SectProfile* p : k.profiles)
        if (std::strcmp(p->name, name) == 0) return p;
    return nullptr;
  }

  const SectProfile* Lookup(const char* name) const {
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [](const SectProfile* p, const char* key) { return std::strcmp(p->name, key) < 0; });
    return it != byName.end() && std::strcmp((*it)->name, name) == 0 ? *it : nullptr;
  }

  const std::vector<const SectProfile*>* OfShape(const char* code) const {
    for (const Shape& k : shapes)
      if (k.code == code) return &k.profiles;
    return nullptr;
  }
};

const Catalog& Cat() {
  static const Catalog c;
  return c;
}

void ProfileSizes(const SectProfile& p, double* s) {
  for (int i = 0; i < 6; ++i) s[i] = 0;
  if (std::strcmp(p.shape, "L") == 0) {
    s[0] = s[1] = p.b * kMm;
    s[2] = s[3] = p.tw * kMm;
    return;
  }
  s[0] = p.h * kMm;
  s[1] = p.b * kMm;
  s[2] = p.tw * kMm;
  s[3] = p.tf * kMm;
  if (std::strcmp(p.shape, "T") == 0) return;
  s[4] = p.b * kMm;
  s[5] = p.tf * kMm;
}

// Rolled outline (outline frame) with its radii; the formula properties are those
// of the sharp-cornered shape (withExtras; they cost a torsion solve for thick plates).
bool RolledModel(const SectProfile& p, SectModel& m, bool withExtras = true) {
  const double h = p.h * kMm, b = p.b * kMm, tw = p.tw * kMm, t = p.tf * kMm;
  const double r = p.r * kMm, r1 = p.r1 * kMm;
  const double u = (b - tw) / 2, w = (b + tw) / 2;
  std::vector<SectPt> v;
  if (std::strcmp(p.shape, "H") == 0) {
    m = withExtras ? SectShapeH(h, b, tw, t, b, t, true) : SectModel();
    m.polys.clear();
    v = {{0, 0}, {0, t}, {u, t}, {u, h - t}, {0, h - t}, {0, h},
         {b, h}, {b, h - t}, {w, h - t}, {w, t}, {b, t}, {b, 0}};
    // Re-entrant corners: vertices 2, 3, 8 and 9.
    for (size_t i : {9u, 8u, 3u, 2u})
      if (!SectRoundCorner(v, i, r)) return false;
  } else if (std::strcmp(p.shape, "T") == 0) {
    m = withExtras ? SectShapeT(h, b, tw, t, true) : SectModel();
    m.polys.clear();
    v = {{0, 0}, {0, t}, {u, t}, {u, h}, {w, h}, {w, t}, {b, t}, {b, 0}};
    // Re-entrant corners: vertices 2 and 5.
    if (!SectRoundCorner(v, 5, r) || !SectRoundCorner(v, 2, r)) return false;
  } else if (std::strcmp(p.shape, "C") == 0) {
    m = withExtras ? SectShapeChannel(h, b, tw, t, b, t, false, true) : SectModel();
    m.polys.clear();
    const double tRoot = t + (b - tw) / 20, tToe = t - (b - tw) / 20;
    v = {{0, 0}, {b, 0}, {b, tToe}, {tw, tRoot}, {tw, h - tRoot}, {b, h - tToe}, {b, h}, {0, h}};
    if (!SectRoundCorner(v, 5, r1) || !SectRoundCorner(v, 4, r) || !SectRoundCorner(v, 3, r) ||
        !SectRoundCorner(v, 2, r1))
      return false;
  } else if (std::strcmp(p.shape, "L") == 0) {
    m = withExtras ? SectShapeAngle(b, b, tw, tw, false, true) : SectModel();
    m.polys.clear();
    v = {{0, 0}, {0, b}, {tw, b}, {tw, tw}, {b, tw}, {b, 0}};
    if (!SectRoundCorner(v, 4, r1) || !SectRoundCorner(v, 3, r) || !SectRoundCorner(v, 2, r1))
      return false;
  } else {
    return false;
  }
  m.AddPoly(v);
  return true;
}

// Two rolled singles back to back, c apart, as the regular shape places them: the first
// with its back on the right, the second mirrored beside it.
bool PairModel(const SectProfile& single, double c, SectModel& m) {
  SectModel one;
  if (!RolledModel(single, one)) return false;
  const double b = single.b * kMm;
  m = one;
  m.Mirror(1);
  m.Translate(b, 0);
  one.Translate(b + c, 0);
  m.Append(one);
  if (std::strcmp(single.shape, "C") == 0) m.extra.Cwp = 0;
  return true;
}

// Whether the first n sizes are the profile's.
bool SameSizes(const SectProfile& p, const double* s, int n) {
  double ref[6];
  ProfileSizes(p, ref);
  for (int i = 0; i < n && i < 6; ++i)
    if (std::fabs(ref[i] - s[i]) > 1e-9) return false;
  return true;
}

// The stored profile a shape's profile name stands for: itself, or a pair's single.
const SectProfile* Resolve(const char* dbName, const char* shape, const char* name) {
  if (!name) return nullptr;
  if (const SPair* pair = PairOf(shape)) {
    if (name[0] != '2') return nullptr;
    const SectProfile* p = CSectDB::FindProfile(dbName, name + 1);
    return p && std::strcmp(p->shape, pair->single) == 0 ? p : nullptr;
  }
  const SectProfile* p = CSectDB::FindProfile(dbName, name);
  return p && shape && std::strcmp(p->shape, shape) == 0 ? p : nullptr;
}

double Published(double v, double unit, double otherwise) { return v > 0 ? v * unit : otherwise; }

}  // namespace

CSectDB* CSectDB::GetDefault() {
  static CSectDB db;
  return &db;
}

void CSectDB::GetDBNameList(CStringArray& names) const {
  names.RemoveAll();
  names.Add(kDBName);
}

void CSectDB::GetSectNameList(const char* dbName, const char* shape, CStringArray& names) const {
  names.RemoveAll();
  if (!IsDB(dbName) || !shape) return;
  const SPair* pair = PairOf(shape);
  const auto* list = Cat().OfShape(pair ? pair->single : shape);
  if (!list) return;
  for (const SectProfile* p : *list) names.Add(pair ? CString("2") + p->name : CString(p->name));
}

BOOL CSectDB::HasProfiles(const char* shape) const {
  const SPair* pair = PairOf(shape);
  const auto* list = shape ? Cat().OfShape(pair ? pair->single : shape) : nullptr;
  return list && !list->empty() ? TRUE : FALSE;
}

int CSectDB::ProfileSizeCount(const char* shape) {
  return PairOf(shape) ? 4 : CSectUtil::GetSizeCountByRegShape(shape, SECT_MATL_STEEL);
}

const SectProfile* CSectDB::FindProfile(const char* dbName, const char* sectName) {
  return IsDB(dbName) && sectName ? Cat().Lookup(sectName) : nullptr;
}

const SectProfile* CSectDB::SplitTees(int& count) {
  const Catalog& c = Cat();
  count = (int)c.tees.size();
  return c.tees.data();
}

CString CSectDB::SplitTeeName(const char* dbName, const char* hName) {
  const SectProfile* p = FindProfile(dbName, hName);
  if (!p || std::strcmp(p->shape, "H") != 0) return CString();
  return CString(TeeName(*p).c_str());
}

BOOL CSectDB::GetSectData(const char* dbName, const char* sectName,
                          T_SECT_SECTBASE_D& base) const {
  const SectProfile* p = FindProfile(dbName, sectName);
  const SPair* pair = nullptr;
  if (!p && sectName && sectName[0] == '2') {
    // A pair: "2" and the name of one of its singles.
    p = FindProfile(dbName, sectName + 1);
    for (const SPair& k : kPairs)
      if (p && std::strcmp(p->shape, k.single) == 0) pair = &k;
    if (!pair) return FALSE;
  }
  if (!p) return FALSE;
  ProfileSizes(*p, base.dSize);
  if (pair) base.dSize[4] = base.dSize[5] = 0;  // the gap is the user's
  base.iFabType = 2;
  base.strDBName = dbName;
  base.strSectName = sectName;
  return TRUE;
}

BOOL CSectDB::CalcSectData(T_SECT_D& sect) const { return CSectUtil::CalcSectData(sect); }

BOOL CSectDB::CalcRolled(const SectProfile& p, T_SECT_STIFFNESS& st, T_SECT_DESIGN& de) {
  SectModel m;
  return RolledModel(p, m) && SectFillProps(m, st, de) ? TRUE : FALSE;
}

BOOL CSectDB::RolledGeometry(const SectProfile& p, SectGeomProps& g) {
  SectModel m;
  if (!RolledModel(p, m, false)) return FALSE;
  m.ToSectionFrame();
  return SectGeomIntegrate(m, g) ? TRUE : FALSE;
}

const SectProfile* CSectDB::NamedProfile(const CString& shape, const T_SECT_SECTBASE_D& base,
                                         int n) {
  if (base.strDBName.IsEmpty()) return nullptr;
  const SectProfile* p = Resolve(base.strDBName, shape, base.strSectName);
  if (!p || !SameSizes(*p, base.dSize, std::min(n, ProfileSizeCount(shape)))) return nullptr;
  return p;
}

BOOL CSectDB::RolledOutline(const CString& shape, const T_SECT_SECTBASE_D& base, int n,
                            SectModel& m) {
  const SectProfile* p = NamedProfile(shape, base, n);
  if (!p) return FALSE;
  const bool ok = PairOf(shape) ? PairModel(*p, base.dSize[4], m) : RolledModel(*p, m);
  return ok ? TRUE : FALSE;
}

BOOL CSectDB::ApplyPublished(const CString& shape, T_SECT_SECTBASE_D& base) {
  const int n = CSectUtil::GetSizeCountByRegShape(shape, SECT_MATL_STEEL);
  SectModel m;
  const SectProfile* p = NamedProfile(shape, base, n);
  if (!p || !RolledOutline(shape, base, n, m)) return FALSE;
  T_SECT_STIFFNESS st = base.Stiff;
  T_SECT_DESIGN de = base.Design;
  if (!SectFillProps(m, st, de)) return FALSE;
  const double cm2 = kCm * kCm, cm4 = cm2 * cm2;
  const double b = p->b * kMm, h = p->h * kMm, z0 = p->z0 * kCm;
  const bool angle = std::strcmp(p->shape, "L") == 0;
  if (PairOf(shape)) {
    if (p->A > 0 && p->Ix > 0 && p->Iy > 0 && p->z0 > 0) {
      const double A1 = p->A * cm2, half = b + base.dSize[4] / 2, arm = z0 + base.dSize[4] / 2;
      st.Area = 2 * A1;
      st.Iyy = 2 * p->Ix * cm4;
      st.Izz = 2 * (p->Iy * cm4 + A1 * arm * arm);
      de.Cent_Y = st.Cym = st.Cyp = half;
      if (angle) {
        st.Czm = de.Cent_Z = b - z0;  // the horizontal legs lie along the top
        st.Czp = z0;
      } else {
        st.Czp = st.Czm = de.Cent_Z = h / 2;
      }
    }
  } else {
    st.Area = Published(p->A, cm2, st.Area);
    st.Iyy = Published(p->Ix, cm4, st.Iyy);
    st.Izz = Published(p->Iy, cm4, st.Izz);
    if (p->z0 > 0) {
      de.Cent_Y = st.Cym = z0;
      st.Cyp = b - z0;
      if (angle) {
        st.Czm = de.Cent_Z = b - z0;  // the horizontal leg lies along the top
        st.Czp = z0;
      } else {
        st.Czp = st.Czm = de.Cent_Z = h / 2;
      }
    }
  }
  // Moduli and radii of gyration follow from the area, the moments and the extreme fibres.
  st.AreaAux = st.Area;
  de.Wey = st.Iyy / std::max(st.Czp, st.Czm);
  de.Wez = st.Izz / std::max(st.Cyp, st.Cym);
  de.iy = std::sqrt(st.Iyy / st.Area);
  de.iz = std::sqrt(st.Izz / st.Area);
  de.ip = std::sqrt((st.Iyy + st.Izz) / st.Area);
  base.Stiff = st;
  base.Design = de;
  return TRUE;
}
