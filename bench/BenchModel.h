// What the benchmarks share: the generated models they measure on, their clocks, and the
// report of a case measured on the large building against the small one.
//
// The models are built into an empty (or the sample) document's model database by plain
// TR_Add calls; the caller keeps each size's document and clears its undo list. Every
// generator is deterministic, so each size holds the same members around a position.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "db/CDBDoc.h"
#include "db/CDBQuery.h"
#include "db/DB_CArena.h"
#include "db/DB_CUpdateListener.h"
#include "db/T_MEMB_D.h"
#include "db/T_STOR_D.h"

class CHostApp;
class CTBCommon;

namespace bench {

// One application for every model; made before the models kept between runs, so it ends
// after them.
CHostApp& App();

// The thread's CPU time in ns: the machine's other work (a shared build host) does not count.
double ThreadCpuNs();
// The part of it spent in the kernel, in ns: mostly page faults. On a virtual machine whose
// host takes back the memory the guest has freed (free page reporting), a fault on such
// memory costs the host's work of giving it back too, whichever run meets it.
double ThreadSysNs();

// The resident memory of the process, in bytes (/proc/self/statm).
double ResidentBytes();
// Touches bytes of fresh memory (in huge pages, as the large arrays of a table take
// theirs) and frees it, untimed, before a run that takes much fresh memory: a virtual
// machine whose host takes back what the guest has freed (free page reporting) then gives
// the run memory the host backs, as a machine of its own always does, rather than memory
// whose first touch costs the host's work of giving it back, which falls to whichever run
// meets it and not to the code measured.
void RefreshFreeMemory(size_t bytes);

// The instructions of a region of a benchmark, counted under callgrind
// (scripts/bench-instructions runs a benchmark so, instrumented only inside these
// regions): while one is in scope its instructions are collected, and dumped under its
// name when it ends. Outside callgrind it costs a test of a flag. Regions do not nest.
class Counted {
 public:
  explicit Counted(std::string name);
  ~Counted();
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  std::string m_name;
};

// The thread's CPU ns of f (), counted under callgrind as the region name.
template <class F>
double CountedNs(const std::string& name, F&& f) {
  Counted c(name);
  const double t0 = ThreadCpuNs();
  f();
  return ThreadCpuNs() - t0;
}

// The smallest of times runs of run, so that one slow run (another process) does not
// decide a ratio.
double Best(const std::function<double()>& run, int times);

// The median of times runs of run (one slow run, another process on a shared machine,
// moves it less than the mean; unlike the best, it does not reward one lucky run).
double Median(const std::function<double()>& run, int times);
// The median of samples taken otherwise (at least one; their order is changed).
double MedianOf(std::vector<double>& samples);

// A case at size n against the same case at the baseline size, in one run. The baseline is
// run once to warm the allocator and the caches, then taken as the median of five and kept
// by name; the case is run once to warm, then the median of `times` runs (0: three above
// the baseline size, five at or below it). ns is what `at` returns for n; ratio is ns over
// the baseline's.
struct CaseVsBaseline {
  double ns = 0.0;
  double ratio = 0.0;
};
CaseVsBaseline MeasureVsBaseline(const std::string& name, const std::function<double(int)>& at, int n, int baseline,
                                 int times = 0);

// The two sizes every benchmark measures on: 10^2 stories of 10^4 members and 10^3
// stories of 10^6 members (ratios are the large size's over the small one's, or each
// size's over a bare baseline at that size).
struct Size {
  int stories, members;
};
inline constexpr Size kSmall{100, 10000}, kLarge{1000, 1000000};

// A benchmark's model of type M at a size, made once by make (returning a std::unique_ptr
// to it) and kept for the process. The application is made first, so it ends after them.
// One kept set for each M: a benchmark with two kinds of model at a size gives them types
// of their own.
template <class M, class Make>
M& Kept(const Size& sz, Make&& make) {
  App();
  static std::map<int, std::unique_ptr<M>> kept;
  std::unique_ptr<M>& m = kept[sz.members];
  if (!m) m = make();
  return *m;
}

// A building of a realistic shape in an empty model (or the sample model): `stories` stories and about `members`
// members, in a few towers (the main tower with most stories; two more, each a tenth of
// them, standing on its story at a tenth of its height). Every story is a frame on a grid
// of points 6 m apart (rows x cols, the same on every story): beams between row and
// column neighbours, so that an inner point is shared by four beams, and a column at every
// point to the point below it on the story beneath. Heights 3.0 to 3.6 m. Beams take the
// sections of beamSects in turn (none: no section). out, when given, receives the added
// members with their keys, in key order.
struct Building {
  std::vector<UINT> stories;  // every story but the base, in table order
  std::vector<UINT> towers;   // main tower first
  int rows = 0, cols = 0;     // points per story
  int members = 0;            // members added
  double spacing = 6.0;
  // A story near the middle of the main tower.
  UINT MidStory() const { return stories[stories.size() / 2]; }
};
// What a building may hold besides: its beams named (the names in turn; none: unnamed), and
// a slab of that thickness on the first bay of every story (0: no slab).
struct BuildingExtras {
  std::vector<CString> beamNames;
  UINT slabThik = 0;
};
Building AddBuilding(CDBDoc& doc, int stories, int members, const std::vector<UINT>& beamSects = {},
                     std::vector<T_MEMB_D>* out = nullptr, const BuildingExtras& extras = {});
Building AddBuilding(CDBDoc& doc, const Size& size, const std::vector<UINT>& beamSects = {},
                     std::vector<T_MEMB_D>* out = nullptr, const BuildingExtras& extras = {});

// Every table of a model file read, in sequence order, into plain vectors (a vector a
// column: numbers, texts as strings, lists as byte vectors): what an open cannot do
// without, the baseline of the benchmarks of opening a model. The columns take their
// memory as a table's records do (DB_CMappedAlloc: a large array mapped on its own, into
// huge pages), the strings and lists theirs from the heap as a record's do. The caller
// drops the vectors after its timing. FALSE when the file cannot be read or holds no row.
template <class T> using BareColumn = std::vector<T, DB_CMappedAlloc<T>>;
struct BareRows {
  std::vector<BareColumn<long long>> ints;
  std::vector<BareColumn<double>> reals;
  std::vector<BareColumn<std::string>> texts;
  std::vector<BareColumn<std::vector<unsigned char>>> blobs;
  size_t rows = 0;
};
bool ReadBareRows(const std::string& path, BareRows& out);

// A story of the main tower on plan 1 named prefix and i in seven digits, its height
// varying with i (3.0 to 3.6 m).
T_STOR_D NumberedStory(const char* prefix, int i);

// The building size a benchmark argument names: 0 the small, anything else the large.
inline const Size& SizeOf(long long arg) { return arg ? kLarge : kSmall; }

// A case's cost per unit of work on both buildings. run (size) does the case once on the
// building of that size and returns its CPU ns and its units of work; a run returning no
// time (ns <= 0: it measured nothing or found a wrong result) fails the whole case. Each
// size is run once to warm, then taken as the median of five runs (small) or three
// (large); ratio is the large building's cost per unit over the small one's (1: linear).
struct SizeRatio {
  double small = 0.0, large = 0.0, ratio = 0.0;
  bool ok = false;
};
// A run's CPU ns and its units of work.
using CaseRun = std::function<std::pair<double, double>()>;
using SizeRun = std::function<std::pair<double, double>(const Size&)>;
SizeRatio LargeOverSmall(const SizeRun& run);
// The same for a case that prepares each building itself: on (size) makes what the case
// runs on at that size and returns the run, which is dropped (and what it holds with it)
// once that size is measured, before the next size is prepared.
SizeRatio LargeOverSmallEach(const std::function<CaseRun(const Size&)>& on);

// The one iteration of a benchmark that judges the large building against the small one:
// the measure (LargeOverSmall or LargeOverSmallEach) is its timed body, reported as the
// counters <unit>_small and <unit>_large (cost per unit on each) and ratio. A failed
// measure reports no counters: the benchmark is skipped with `failure`. Returns the
// measure, for a benchmark's further counters.
inline constexpr const char* kPerUnit = "ns_per_unit";
inline constexpr const char* kWrongResult = "a case measured nothing or found the wrong result";
SizeRatio ReportLargeOverSmall(benchmark::State& state, const SizeRun& run, const char* unit = kPerUnit,
                               const char* failure = kWrongResult);
SizeRatio ReportLargeOverSmallEach(benchmark::State& state, const std::function<CaseRun(const Size&)>& on,
                                   const char* unit = kPerUnit, const char* failure = kWrongResult);

// The named plane "Row0" (the plane y = 0, through the first row of points of every story
// of a building): added to doc's model on the first call, its undo list cleared after;
// returns its key.
UINT RowZeroPlane(CDBDoc& doc);
// The query a dialog sends for the points and members of one key: of the kind `type` (a
// QUERY_ constant: the members of a section, of a story, on a named plane...).
CQueryCondition KeyQuery(int type, UINT key);

// Replays every update record into a grid, as an open window does.
class GridReplay : public DB_CUpdateListener {
 public:
  CTBCommon* grid = nullptr;
  void OnUpdate(CView*, LPARAM, CObject* hint) override;
};

// A square frame of n beams (type 201) on one new story "1F" (plan 1, 3 m) of an empty
// model: a grid of rows x cols points 1 m apart (point keys 1.. row by row) and a beam
// from each point to its right neighbour (member keys 1..n row by row).
struct BeamFrame {
  UINT story = 0;
  int cols = 0;  // points in a row
  int rows = 0;
};
// The frame's story and point grid; beams holds its n beams, not yet added, so that the
// caller may give them records of their own first.
BeamFrame AddFramePoints(CDBDoc& doc, int n, CArray<T_MEMB_D>& beams);
// The whole frame, beams added.
BeamFrame AddBeamFrame(CDBDoc& doc, int n);

// n beams between neighbouring points of a grid (about n points on each of stories 3 and
// 4 of the sample model, rows starting at y = firstRow), alternating over the two stories
// and over sections 1, 2 and 3. out, when given, receives the added records with their keys.
void AddSampleBeams(CDBDoc& doc, int n, UINT firstRow, std::vector<T_MEMB_D>* out);

}  // namespace bench
