/*
 * Shared helpers for the benchmarks: timers and memory figures, repeat-and-summarise runners, a
 * large-over-small comparison reported as benchmark counters, builders that write test models
 * through the model's transactions, and a reader that loads every row of a SQLite file into typed
 * column vectors. The builders write a multi-tower building, a single-story beam frame and sample
 * beams on stories 3 and 4. Each takes the new keys of what it adds as consecutive numbers from
 * GetNewKey, read just before the TR_Add. Written aborts the process when one of those writes is
 * refused, so no figure is taken on a partial model.
 */
#include "BenchModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Set only when the callgrind header is available; the Counted markers are then compiled in.
#define VUR_CALLGRIND 1
#else
#define VUR_CALLGRIND 0
#endif
#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassNpln.h"
#include "db/CClassPlan.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "uiutil/CTBCommon.h"
#include "host/CHostApp.h"

namespace bench {

// A function-local static: the host application is built on the first call and shared afterwards.
CHostApp& App() {
  static CHostApp app;
  return app;
}

double ThreadCpuNs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // The calling thread's CPU time in nanoseconds.
  return ts.tv_sec * 1e9 + ts.tv_nsec;
}

double ThreadSysNs() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  // The thread's system time; microseconds times 1e3 give nanoseconds.
  return u.ru_stime.tv_sec * 1e9 + u.ru_stime.tv_usec * 1e3;
}

void RefreshFreeMemory(size_t bytes) {
  if (bytes == 0) return;
  auto* p = static_cast<volatile char*>(DB_MapBytes(bytes));
  if (!p) return;
  // One write every 4096 bytes touches each page of the mapping; the volatile pointer keeps the
  // writes from being dropped.
  for (size_t i = 0; i < bytes; i += 4096) p[i] = 1;
  DB_UnmapBytes(const_cast<char*>(p), bytes);
}

double ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The second field of statm is the resident page count; an unreadable file gives 0 bytes.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return (double)resident * (double)::sysconf(_SC_PAGESIZE);
}

#if VUR_CALLGRIND
Counted::Counted(std::string name) : m_name(std::move(name)) {
  // Outside valgrind the markers do nothing; inside, counting runs from construction to
  // destruction, dumped under the given name.
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
}

Counted::~Counted() {
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT(m_name.c_str());
}
#else
Counted::Counted(std::string name) : m_name(std::move(name)) {}
Counted::~Counted() = default;
#endif

double Best(const std::function<double()>& run, int times) {
  // The first run always happens, so a times of 0 or less still gives one result.
  double best = run();
  for (int i = 1; i < times; ++i) best = std::min(best, run());
  return best;
}

double Median(const std::function<double()>& run, int times) {
  std::vector<double> v;
  // At least one run even when times is 0 or less.
  for (int i = 0; i < std::max(1, times); ++i) v.push_back(run());
  return MedianOf(v);
}

double MedianOf(std::vector<double>& v) {
  // nth_element reorders v; for an even size the upper middle is taken, e.g. size 4 gives index 2,
  // the third smallest.
  std::nth_element(v.begin(), v.begin() + (ptrdiff_t)(v.size() / 2), v.end());
  return v[v.size() / 2];
}

CaseVsBaseline MeasureVsBaseline(const std::string& name, const std::function<double(int)>& at, int n, int baseline,
                                 int times) {
  // The baseline per name is measured once per process (a warm-up, then the median of 5) and
  // reused by later calls.
  static std::map<std::string, double> base;
  if (!base.count(name)) {
    at(baseline);
    base[name] = Median([&] { return at(baseline); }, 5);
  }
  CaseVsBaseline r;
  at(n);
  // One warm-up run, then the median; without an explicit times a size above the baseline takes 3
  // runs and any other 5.
  r.ns = Median([&] { return at(n); }, times > 0 ? times : n > baseline ? 3 : 5);
  r.ratio = r.ns / base[name];
  return r;
}

T_STOR_D NumberedStory(const char* prefix, int i) {
  T_STOR_D s;
  // E.g. i 9 gives "S0000009" with height 3.0 + 2 * 0.1 = 3.2.
  s.name.Format("%s%07d", prefix, i);
  s.height = 3.0 + (i % 7) * 0.1;
  s.planKey = 1;
  s.mdulKey = 1;
  return s;
}

Building AddBuilding(CDBDoc& doc, const Size& size, const std::vector<UINT>& beamSects, std::vector<T_MEMB_D>* out,
                     const BuildingExtras& extras) {
  return AddBuilding(doc, size.stories, size.members, beamSects, out, extras);
}

namespace {
// A write the building needs that the model refuses: no figure is taken on what is left.
void Written(bool ok, DB_CDataBase* db, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "the building's %s were refused: %s\n", what, db->GetLastRefusal().Text().c_str());
  std::abort();
}
}  // namespace

Building AddBuilding(CDBDoc& doc, int stories, int members, const std::vector<UINT>& beamSects,
                     std::vector<T_MEMB_D>* out, const BuildingExtras& extras) {
  DB_CDataBase* db = doc.GetModelDB();
  auto* mdul = db->Table<CClassMdul>();
  auto* stor = db->Table<CClassStor>();
  auto* pont = db->Table<CClassPont>();
  auto* memb = db->Table<CClassMemb>();
  Building b;
  // About three members a point: a beam each way and a column.
  const int perStory = std::max(3, members / std::max(1, stories));
  b.cols = std::max(2, (int)std::lround(std::sqrt(perStory / 3.0)));
  b.rows = std::max(2, (perStory / 3 + b.cols - 1) / b.cols);
  const int side = std::max(1, stories / 10);
  // From 30 stories up two side towers take side stories each: 40 stories give side 4, a main
  // tower of 32 and two towers of 4.
  const int mainStories = std::max(1, stories - (stories >= 30 ? 2 * side : 0));
  b.towers.push_back(CClassMdul::MAIN_TOWER);
  std::vector<std::pair<UINT, int>> plan{{CClassMdul::MAIN_TOWER, mainStories}};
  for (int t = 0; t < 2 && stories >= 30; ++t) {
    T_MDUL_D m;
    const UINT key = mdul->GetNewKey();
    m.name.Format("Tower%u", key);  // the sample model has a Tower2 of its own
    Written(mdul->TR_Add(m), db, "towers");
    b.towers.push_back(key);
    plan.emplace_back(key, side);
  }
  int index = 0;
  std::vector<UINT> towerOf;
  for (const auto& [tower, count] : plan) {
    // A standard floor serves the stories of one tower: another tower's stories stand on
    // a floor of their own.
    UINT planKey = 1;
    // The main tower's stories use floor key 1; each side tower gets a floor of its own.
    if (tower != CClassMdul::MAIN_TOWER) {
      T_PLAN_D p;
      p.name.Format("Tower%u floor", tower);
      planKey = db->Table<CClassPlan>()->GetNewKey();
      Written(db->Table<CClassPlan>()->TR_Add(p), db, "standard floors");
    }
    CArray<T_STOR_D> recs;
    for (int i = 0; i < count; ++i) {
      T_STOR_D s = NumberedStory("S", index++);
      s.mdulKey = tower;
      s.planKey = planKey;
      recs.Add(s);
    }
    // The stories of a tower are taken as the consecutive keys from this one.
    const UINT first = stor->GetNewKey();
    Written(stor->TR_Add(recs, 0, tower), db, "stories");
    for (int i = 0; i < count; ++i) b.stories.push_back(first + (UINT)i), towerOf.push_back(tower);
    if (tower != CClassMdul::MAIN_TOWER) {
      T_MDUL_D m;
      mdul->Get(tower, m);
      m.startStorKey = b.stories[(size_t)side - 1];
      Written(mdul->TR_Modify(tower, m), db, "towers' first stories");
    }
  }
  // Each story gets the same grid; point (r, c) of story index si has the key firstPoint + si *
  // perPlan + r * cols + c.
  const int perPlan = b.rows * b.cols;
  CArray<T_PONT_D> pts;
  pts.vec().reserve((size_t)perPlan * b.stories.size());
  for (UINT s : b.stories)
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.cols; ++c) {
        T_PONT_D p;
        p.x = c * b.spacing, p.y = r * b.spacing, p.storyKey = s;
        pts.Add(p);
      }
  const UINT firstPoint = pont->GetNewKey();
  Written(pont->TR_Add(pts), db, "points");
  CArray<T_MEMB_D> ms;
  size_t beams = 0;
  // Beams (type 201) take names and section keys in turn by the running beam count; other members
  // keep section key 0.
  auto add = [&](int type, UINT story, UINT a, UINT c) {
    T_MEMB_D m;
    m.type = type, m.storyKey = story, m.sectKey = 0;
    if (type == 201 && !extras.beamNames.empty()) m.name = extras.beamNames[beams % extras.beamNames.size()];
    if (type == 201 && !beamSects.empty()) m.sectKey = beamSects[beams % beamSects.size()];
    if (type == 201) ++beams;
    m.points.Add(a);
    m.points.Add(c);
    ms.Add(std::move(m));
  };
  for (size_t si = 0; si < b.stories.size(); ++si) {
    const UINT s = b.stories[si];
    const UINT base = firstPoint + (UINT)(si * (size_t)perPlan);
    // The story beneath in the same tower (the first story of a tower stands on none).
    const bool below = si > 0 && towerOf[si - 1] == towerOf[si];
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.cols; ++c) {
        const UINT p = base + (UINT)(r * b.cols + c);
        // A beam to the next column and one to the next row, so the last column and row start
        // none.
        if (c + 1 < b.cols) add(201, s, p, p + 1);
        if (r + 1 < b.rows) add(201, s, p, p + (UINT)b.cols);
        // A column from the same grid point one story lower, perPlan keys back.
        if (below) add(101, s, p - (UINT)perPlan, p);
      }
    if (extras.slabThik) {
      T_MEMB_D m;
      m.type = 301, m.storyKey = s, m.thikKey = extras.slabThik;
      // The slab covers the first grid cell, its corners taken around the cell.
      for (UINT p : {base, base + 1, base + (UINT)b.cols + 1, base + (UINT)b.cols}) m.points.Add(p);
      ms.Add(std::move(m));
    }
  }
  const UINT firstMemb = memb->GetNewKey();
  Written(memb->TR_Add(ms), db, "members");
  b.members = (int)ms.GetSize();
  if (out) {
    out->reserve(out->size() + (size_t)ms.GetSize());
    // The members are moved out with the keys they were given, from firstMemb in order.
    for (INT_PTR i = 0; i < ms.GetSize(); ++i) {
      out->push_back(std::move(ms[i]));
      out->back().key = firstMemb + (UINT)i;
    }
  }
  return b;
}

SizeRatio LargeOverSmall(const SizeRun& run) {
  // Each size's case runs the same callable with that size.
  return LargeOverSmallEach([&run](const Size& sz) -> CaseRun { return [&run, sz] { return run(sz); }; });
}

SizeRatio LargeOverSmallEach(const std::function<CaseRun(const Size&)>& on) {
  SizeRatio r;
  bool failed = false;
  auto per = [&](const Size& sz, int times) {
    const CaseRun run = on(sz);
    auto once = [&] {
      const auto [ns, units] = run();
      if (!(ns > 0)) failed = true;
      // Time per unit, units under 1 counted as 1; a time that is not above 0 (including NaN)
      // marks the comparison failed.
      return ns / std::max(1.0, units);
    };
    once();
    return Median(once, times);
  };
  // The small size takes 5 measured runs, the large 3, each after one warm-up.
  r.small = per(kSmall, 5);
  r.large = per(kLarge, 3);
  r.ok = !failed && r.small > 0 && r.large > 0;
  // The ratio is 0 when either side failed or came out non-positive.
  r.ratio = r.ok ? r.large / r.small : 0.0;
  return r;
}

namespace {

SizeRatio Report(benchmark::State& state, const std::function<SizeRatio()>& measure, const char* unit,
                 const char* failure) {
  SizeRatio r;
  // Only the last iteration's result is reported.
  for (auto _ : state) r = measure();
  // A failed comparison skips the benchmark with the given message and sets no counters.
  if (!r.ok) {
    state.SkipWithError(failure);
    return r;
  }
  const std::string name(unit);
  state.counters[name + "_small"] = r.small;
  state.counters[name + "_large"] = r.large;
  state.counters["ratio"] = r.ratio;
  return r;
}

}  // namespace

SizeRatio ReportLargeOverSmall(benchmark::State& state, const SizeRun& run, const char* unit, const char* failure) {
  return Report(state, [&run] { return LargeOverSmall(run); }, unit, failure);
}

SizeRatio ReportLargeOverSmallEach(benchmark::State& state, const std::function<CaseRun(const Size&)>& on,
                                   const char* unit, const char* failure) {
  return Report(state, [&on] { return LargeOverSmallEach(on); }, unit, failure);
}

UINT RowZeroPlane(CDBDoc& doc) {
  auto* npln = doc.GetModelDB()->Table<CClassNpln>();
  UINT key = npln->GetKey("Row0");
  // GetKey gives 0 when no plane of that name exists, and then the plane is made.
  if (!key) {
    T_NPLN_D pl;
    pl.name = "Row0";
    pl.x = 0, pl.y = 0, pl.z = 0, pl.nx = 0, pl.ny = 1, pl.nz = 0;
    key = npln->GetNewKey();
    npln->TR_Add(pl);
    // The undo history is cleared after the add, so an undo in a benchmark cannot remove the
    // plane.
    doc.GetModelDB()->ClearUndo();
  }
  return key;
}

CQueryCondition KeyQuery(int type, UINT key) {
  CQueryCondition cond;
  cond.m_nQueryType = type;
  cond.m_nQueryOption = 1;
  CString text;
  // The key goes into the condition as decimal text.
  text.Format("%u", key);
  cond.m_arrKeys.Add(text);
  return cond;
}

void GridReplay::OnUpdate(CView*, LPARAM, CObject* hint) { grid->UpdateBuffer(hint); }

BeamFrame AddFramePoints(CDBDoc& doc, int n, CArray<T_MEMB_D>& beams) {
  DB_CDataBase* db = doc.GetModelDB();
  auto* stor = db->Table<CClassStor>();
  auto* pont = db->Table<CClassPont>();
  BeamFrame f;
  T_STOR_D s;
  s.name = "1F";
  s.planKey = 1;
  s.height = 3.0;
  stor->TR_Add(s);
  // The story is found again by name in the main tower.
  f.story = stor->GetKey("1F", CClassMdul::MAIN_TOWER);
  // E.g. n 10: cols ceil(3.16) + 1 = 5, rows (10 + 3) / 4 = 3, room for 12 beams of which 10 are
  // made.
  f.cols = (int)std::ceil(std::sqrt((double)n)) + 1;
  f.rows = (n + f.cols - 2) / (f.cols - 1);
  CArray<T_PONT_D> pts;
  for (int r = 0; r < f.rows; ++r)
    for (int c = 0; c < f.cols; ++c) {
      T_PONT_D p;
      p.x = c, p.y = r, p.storyKey = f.story;
      pts.Add(p);
    }
  Written(pont->TR_Add(pts), db, "points");
  beams.RemoveAll();
  // Beams run along each row, cols - 1 per row, and stop at n.
  for (int r = 0; r < f.rows && beams.GetSize() < n; ++r)
    for (int c = 0; c + 1 < f.cols && beams.GetSize() < n; ++c) {
      T_MEMB_D m;
      m.type = 201, m.storyKey = f.story;
      // Point keys are taken as r * cols + c + 1, numbering from 1 in the order the points were
      // added.
      m.points.Add((UINT)(r * f.cols + c + 1));
      m.points.Add((UINT)(r * f.cols + c + 2));
      beams.Add(m);
    }
  return f;
}

BeamFrame AddBeamFrame(CDBDoc& doc, int n) {
  CArray<T_MEMB_D> beams;
  const BeamFrame f = AddFramePoints(doc, n, beams);
  doc.GetModelDB()->Table<CClassMemb>()->TR_Add(beams);
  return f;
}

void AddSampleBeams(CDBDoc& doc, int n, UINT firstRow, std::vector<T_MEMB_D>* out) {
  DB_CDataBase* db = doc.GetModelDB();
  auto* pont = db->Table<CClassPont>();
  auto* memb = db->Table<CClassMemb>();
  // E.g. n 10: cols ceil(3.16) + 2 = 6, rows 10 / 5 + 1 = 3, on each of stories 3 and 4, shifted
  // in y by firstRow.
  const int cols = (int)std::ceil(std::sqrt((double)n)) + 2;
  const int rows = n / (cols - 1) + 1;
  CArray<T_PONT_D> pts;
  for (UINT story : {3u, 4u})
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        T_PONT_D p;
        p.x = c, p.y = r + firstRow, p.storyKey = story;
        pts.Add(p);
      }
  const UINT base = pont->GetNewKey();
  Written(pont->TR_Add(pts), db, "points");
  const UINT perStory = (UINT)(rows * cols);
  CArray<T_MEMB_D> beams;
  for (int i = 0; i < n; ++i) {
    // Even i go on story 3, odd on 4; e.g. i 7: story 4, j 3, row 0, column 3, section 7 % 3 + 1 =
    // 2.
    const int s = i & 1, j = i / 2, r = j / (cols - 1), c = j % (cols - 1);
    T_MEMB_D m;
    m.type = 201, m.storyKey = 3 + s, m.sectKey = (UINT)(i % 3 + 1);
    m.points.Add(base + s * perStory + (UINT)(r * cols + c));
    m.points.Add(base + s * perStory + (UINT)(r * cols + c + 1));
    beams.Add(m);
  }
  const UINT first = memb->GetNewKey();
  memb->TR_Add(beams);
  if (out)
    for (int i = 0; i < n; ++i) {
      // Copies go out with the keys counted from the one read before the add.
      T_MEMB_D m = beams[i];
      m.key = first + (UINT)i;
      out->push_back(m);
    }
}

bool ReadBareRows(const std::string& path, BareRows& out) {
  sqlite3* db = nullptr;
  // The handle is closed on a failed open as well before returning false.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return false;
  }
  std::vector<std::string> tables;
  // The names of all tables not matched by the LIKE pattern, gathered by the callback into tables.
  sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'vur_%'",
               [](void* v, int, char** row, char**) {
                 static_cast<std::vector<std::string>*>(v)->push_back(row[0]);
                 return 0;
               }, &tables, nullptr);
  for (const std::string& t : tables) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t + "\" ORDER BY seq").c_str(), -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    // Each column's vector, by the kind of its first value.
    std::vector<std::pair<int, size_t>> into;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++out.rows;
      for (int c = 0; c < n; ++c) {
        // A column meets this on the first row only, when it gets its own new vector.
        if ((size_t)c == into.size()) {
          const int type = sqlite3_column_type(st, c);
          const size_t at = type == SQLITE_INTEGER ? out.ints.size()
                            : type == SQLITE_FLOAT ? out.reals.size()
                            : type == SQLITE_TEXT  ? out.texts.size()
                                                   : out.blobs.size();
          into.emplace_back(type, at);
          if (type == SQLITE_INTEGER) out.ints.emplace_back();
          else if (type == SQLITE_FLOAT) out.reals.emplace_back();
          else if (type == SQLITE_TEXT) out.texts.emplace_back();
          else out.blobs.emplace_back();
        }
        const auto [type, at] = into[(size_t)c];
        if (type == SQLITE_INTEGER) {
          out.ints[at].push_back(sqlite3_column_int64(st, c));
        } else if (type == SQLITE_FLOAT) {
          out.reals[at].push_back(sqlite3_column_double(st, c));
        } else if (type == SQLITE_TEXT) {
          const unsigned char* p = sqlite3_column_text(st, c);
          // The text is taken with its byte count; a null pointer gives an empty string.
          out.texts[at].emplace_back(p ? (const char*)p : "", (size_t)sqlite3_column_bytes(st, c));
        } else {
          const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, c));
          // A null blob gives an empty byte vector.
          out.blobs[at].emplace_back(p, p + (p ? sqlite3_column_bytes(st, c) : 0));
        }
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  // True only when at least one row was read; out.rows is added to, not reset.
  return out.rows > 0;
}

}  // namespace bench
