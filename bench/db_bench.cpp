// Model database benchmarks on the building (bench::AddBuilding) at both sizes: 10^2
// stories of 10^4 members and 10^3 stories of 10^6 members. Every ratio's sides are the
// median of warm runs (after a first): five on the small building, three on the large.
//
// Reported ratios (counters):
// - Reads of the member table (Get, Exist, GetSeq) and of a story's key by its name:
//   ratio = time per read on the large building / on the small one (target: within 3).
//   Each read takes the next of 64 keys sampled across the whole table (a dialog reading
//   its rows), so the sizes differ in the work of the search, not in how much of the
//   table the benchmark touches. ratio_1024_keys does the same over 1024 keys: on the
//   large building those reads also wait for memory (cache and TLB misses on a table of
//   some hundreds of MB), which the structure cannot remove.
// - TR_Add of a tenth as many beams again (between points the building's beams join) in
//   one transaction, and its undo: add_ratio and undo_ratio = time per record on the
//   large building / on the small one (target: within 3), beside map_ratio, the same
//   ratio of inserting the records into a std::map by key, and add_ratio_vs_map, the add
//   on the large building / that insert there (target: within 5).
// - Single-member add, modify and delete (one transaction each, undo journal and update
//   records included): ratio = time per write on the large building / on the small one,
//   beside map_ratio, the same ratio of a bare hash map of the building's members under
//   the same keys (the cache floor: at 10^6 records any structure waits for memory);
//   ratio_vs_map = ratio / map_ratio (target: within 3).
// - Save of the building (10^4 and 10^6 members, every table):
//   save_ratio_vs_bare = its time / a bare prepared-statement insert of the same rows in
//   one transaction (same page settings) into a new file synced and renamed over the
//   target, as a save does; open_ratio_vs_bare = the open's time / reading those rows
//   into plain vectors (bench::ReadBareRows), like with like: the open reads into a
//   document made before and dropped after its timing, the bare read into vectors dropped
//   after its own (targets: save within 2, open within 1.5).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>
#include "BenchModel.h"
#include "db/CClassMemb.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/DB_CStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// The building at a size, kept between cases: its members (with keys) and 1024 members
// and stories sampled across it.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;
  CClassMemb* memb = nullptr;
  CClassStor* stor = nullptr;
  std::vector<T_MEMB_D> members;
  std::vector<UINT> sample;  // member keys
  std::vector<std::pair<CString, UINT>> names;  // story name and tower
};

Model& GetModel(const bench::Size& sz) {
  return bench::Kept<Model>(sz, [&sz] {
    auto m = std::make_unique<Model>();
    m->doc = std::make_unique<CDBDoc>(FALSE);
    m->db = m->doc->GetModelDB();
    m->memb = m->db->Table<CClassMemb>();
    m->stor = m->db->Table<CClassStor>();
    const bench::Building b = bench::AddBuilding(*m->doc, sz, {}, &m->members);
    m->db->ClearUndo();
    // 1024 different members evenly spread over the table, in a random order.
    for (size_t i = 0; i < 1024; ++i) m->sample.push_back(m->members[i * (m->members.size() - 1) / 1023].key);
    std::mt19937 rng(7);
    std::shuffle(m->sample.begin(), m->sample.end(), rng);
    for (int i = 0; i < 1024; ++i) {
      T_STOR_D s;
      m->stor->Get(b.stories[rng() % b.stories.size()], s);
      m->names.emplace_back(s.name, s.mdulKey);
    }
    return m;
  });
}

// The medians of a run on both buildings (warm: a first run each, untimed), the small
// building's first.
std::pair<double, double> BothSizes(const std::function<double(const bench::Size&)>& run) {
  const bench::SizeRatio r =
      bench::LargeOverSmall([&run](const bench::Size& sz) { return std::make_pair(run(sz), 1.0); });
  return {r.small, r.large};
}

enum ReadKind { GET, EXIST, GETKEY, GETSEQ };

// CPU ns per read of that kind over the first `keys` sampled keys.
double NsPerRead(const bench::Size& sz, ReadKind kind, size_t keys) {
  Model& m = GetModel(sz);
  const size_t mask = keys - 1;
  const int reps = 200000;
  T_MEMB_D rec;
  long sink = 0;
  const double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    const size_t j = (size_t)i & mask;
    switch (kind) {
      case GET: sink += m.memb->Get(m.sample[j], rec); break;
      case EXIST: sink += m.memb->Exist(m.sample[j]); break;
      case GETKEY: sink += m.stor->GetKey(m.names[j].first, m.names[j].second); break;
      case GETSEQ: sink += m.memb->GetSeq(m.sample[j]); break;
    }
  }
  benchmark::DoNotOptimize(sink);
  // Every sampled key is found: a read that finds nothing measures nothing.
  return sink > 0 ? (bench::ThreadCpuNs() - t0) / reps : -1.0;
}

void Reads(benchmark::State& state, ReadKind kind) {
  std::pair<double, double> k64, k1024;
  for (auto _ : state) {
    k64 = BothSizes([&](const bench::Size& sz) { return NsPerRead(sz, kind, 64); });
    k1024 = BothSizes([&](const bench::Size& sz) { return NsPerRead(sz, kind, 1024); });
  }
  if (!(k64.first > 0) || !(k1024.first > 0)) {
    state.SkipWithError("a read found nothing");
    return;
  }
  state.counters["ns_per_read_small"] = k64.first;
  state.counters["ns_per_read_large"] = k64.second;
  state.counters["ratio"] = k64.second / k64.first;
  state.counters["ratio_1024_keys"] = k1024.second / k1024.first;
}

void BM_Get(benchmark::State& s) { Reads(s, GET); }
void BM_Exist(benchmark::State& s) { Reads(s, EXIST); }
void BM_GetKeyByName(benchmark::State& s) { Reads(s, GETKEY); }
void BM_GetSeq(benchmark::State& s) { Reads(s, GETSEQ); }
BENCHMARK(BM_Get)->Iterations(1);
BENCHMARK(BM_Exist)->Iterations(1);
BENCHMARK(BM_GetKeyByName)->Iterations(1);
BENCHMARK(BM_GetSeq)->Iterations(1);

// ---- One transaction of a tenth as many beams again ----
struct BulkTimes {
  double add = 0, undo = 0, map = 0;  // CPU ns per record
};

BulkTimes Bulk(const bench::Size& sz) {
  Model& m = GetModel(sz);
  CArray<T_MEMB_D> recs;
  for (size_t i = 0; i < m.members.size() && recs.GetSize() < (INT_PTR)m.members.size() / 10; ++i)
    if (m.members[i].type == 201) {
      T_MEMB_D r = m.members[i];
      r.key = 0;
      recs.Add(std::move(r));
    }
  const double n = (double)recs.GetSize();
  BulkTimes t;
  const INT_PTR before = m.memb->GetCount();
  double t0 = bench::ThreadCpuNs();
  m.memb->TR_Add(recs);
  t.add = (bench::ThreadCpuNs() - t0) / n;
  const bool added = m.memb->GetCount() == before + recs.GetSize();
  t0 = bench::ThreadCpuNs();
  m.db->Undo();
  t.undo = (bench::ThreadCpuNs() - t0) / n;
  m.db->ClearUndo();
  if (!added || m.memb->GetCount() != before) return {-1, -1, -1};
  std::map<UINT, T_MEMB_D> byKey;
  UINT k = m.memb->GetNewKey();
  t0 = bench::ThreadCpuNs();
  for (const T_MEMB_D& r : recs) byKey.emplace(k++, r);
  t.map = (bench::ThreadCpuNs() - t0) / n;
  benchmark::DoNotOptimize(byKey.size());
  return t;
}

void BM_BulkAdd(benchmark::State& state) {
  std::pair<double, double> add, undo, map;
  for (auto _ : state) {
    add = BothSizes([](const bench::Size& sz) { return Bulk(sz).add; });
    undo = BothSizes([](const bench::Size& sz) { return Bulk(sz).undo; });
    map = BothSizes([](const bench::Size& sz) { return Bulk(sz).map; });
  }
  if (!(add.first > 0) || !(undo.first > 0)) {
    state.SkipWithError("the records were not added and taken back");
    return;
  }
  state.counters["ns_per_add_large"] = add.second;
  state.counters["add_ratio"] = add.second / add.first;
  state.counters["undo_ratio"] = undo.second / undo.first;
  state.counters["map_ratio"] = map.second / map.first;
  state.counters["add_ratio_vs_map"] = add.second / map.second;
}
BENCHMARK(BM_BulkAdd)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Single-member writes, beside a bare hash map ----
enum SingleOp { ADD, MODIFY, DEL };

struct SingleTimes {
  double db = 0, map = 0;
};

// CPU ns per write of reps writes, on the table and on a hash map of the same members;
// both are put back afterwards (untimed).
SingleTimes SingleWrites(const bench::Size& sz, SingleOp op) {
  Model& m = GetModel(sz);
  static std::map<int, std::unordered_map<UINT, T_MEMB_D>> maps;
  auto& map = maps[sz.members];
  if (map.empty()) {
    map.reserve(m.members.size() + 1024);
    for (const T_MEMB_D& r : m.members) map.emplace(r.key, r);
  }
  const int reps = 400;
  SingleTimes t;
  const INT_PTR before = m.memb->GetCount();
  const UINT fresh = m.memb->GetNewKey();
  double t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    const UINT key = m.sample[(size_t)i];
    if (op == ADD) {
      T_MEMB_D r = m.members[(size_t)i * 7919 % m.members.size()];
      r.key = 0;
      m.memb->TR_Add(r);
    } else if (op == MODIFY) {
      T_MEMB_D r;
      m.memb->Get(key, r);
      r.beta += 15.0;
      m.memb->TR_Modify(key, r);
    } else {
      m.memb->TR_Del(key);
    }
  }
  t.db = (bench::ThreadCpuNs() - t0) / reps;
  const INT_PTR after = m.memb->GetCount();
  while (m.db->GetUndoCount() > 0) m.db->Undo();
  m.db->ClearUndo();
  const INT_PTR expected = op == ADD ? before + reps : op == DEL ? before - reps : before;
  if (after != expected || m.memb->GetCount() != before) return {-1, -1};
  t0 = bench::ThreadCpuNs();
  for (int i = 0; i < reps; ++i) {
    const UINT key = m.sample[(size_t)i];
    if (op == ADD) {
      T_MEMB_D r = m.members[(size_t)i * 7919 % m.members.size()];
      r.key = fresh + (UINT)i;
      map.emplace(r.key, std::move(r));
    } else if (op == MODIFY) {
      auto it = map.find(key);
      T_MEMB_D r = it->second;
      r.beta += 15.0;
      it->second = std::move(r);
    } else {
      map.erase(key);
    }
  }
  t.map = (bench::ThreadCpuNs() - t0) / reps;
  for (int i = 0; i < reps; ++i) {
    if (op == ADD) map.erase(fresh + (UINT)i);
    else if (op == DEL) {
      T_MEMB_D r;
      if (m.memb->Get(m.sample[(size_t)i], r)) map.emplace(r.key, r);
    }
  }
  return t;
}

void SingleRecord(benchmark::State& state, SingleOp op) {
  std::pair<double, double> db, map;
  for (auto _ : state) {
    db = BothSizes([&](const bench::Size& sz) { return SingleWrites(sz, op).db; });
    map = BothSizes([&](const bench::Size& sz) { return SingleWrites(sz, op).map; });
  }
  if (!(db.first > 0) || !(map.first > 0)) {
    state.SkipWithError("the writes were not made and taken back");
    return;
  }
  const double ratio = db.second / db.first, mapRatio = map.second / map.first;
  state.counters["ns_per_write_large"] = db.second;
  state.counters["ratio"] = ratio;
  state.counters["map_ratio"] = mapRatio;
  state.counters["ratio_vs_map"] = ratio / mapRatio;
}
void BM_SingleAdd(benchmark::State& s) { SingleRecord(s, ADD); }
void BM_SingleModify(benchmark::State& s) { SingleRecord(s, MODIFY); }
void BM_SingleDelete(benchmark::State& s) { SingleRecord(s, DEL); }
BENCHMARK(BM_SingleAdd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SingleModify)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SingleDelete)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Model files of the building against bare SQLite ----
std::string TmpPath(const char* name) { return "/tmp/vur_db_bench_" + std::to_string(::getpid()) + name; }

void Sync(const std::string& path, bool dir) {
  const int fd = ::open(path.c_str(), dir ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// Seconds of a bare save of every table's rows: one prepared insert a table, the rows
// bound field by field (lists as their bytes), one transaction with the save's page
// settings, into a new file synced to disk and renamed over the target, the directory
// synced, as a save does.
double BareSave(const DB_CDataBase& src, const std::string& path) {
  const std::string tmp = path + ".tmp";
  ::unlink(tmp.c_str());
  auto t0 = Clock::now();
  sqlite3* db = nullptr;
  sqlite3_open(tmp.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE; BEGIN", nullptr,
               nullptr, nullptr);
  for (const DB_CStoreBase* store : src.GetStores()) {
    const auto& fields = DB_FlatFields(store->GetDesc());
    const std::string table = std::string("t_") + store->GetCode();
    std::string create = "CREATE TABLE " + table + "(seq INTEGER PRIMARY KEY, key INTEGER",
                ins = "INSERT INTO " + table + " VALUES(?,?";
    for (size_t i = 0; i < fields.size(); ++i) {
      create += ", c" + std::to_string(i);
      ins += ",?";
    }
    sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (ins + ")").c_str(), -1, &st, nullptr);
    struct Ctx { sqlite3_stmt* st; const std::vector<DB_CFlatField>* f; int seq; } ctx{st, &fields, 0};
    store->Walk([](void* c, UINT key, const void* rec) {
      Ctx* x = (Ctx*)c;
      sqlite3_bind_int64(x->st, 1, ++x->seq);
      sqlite3_bind_int64(x->st, 2, key);
      int col = 3;
      for (const DB_CFlatField& f : *x->f) {
        const void* p = f.Addr(rec);
        switch (f.type) {
          case DBF_DOUBLE: sqlite3_bind_double(x->st, col, *(const double*)p); break;
          case DBF_STRING: sqlite3_bind_text(x->st, col, ((const CString*)p)->c_str(), -1, SQLITE_STATIC); break;
          case DBF_CHARS: sqlite3_bind_blob(x->st, col, p, f.charCount, SQLITE_STATIC); break;
          case DBF_UINTLIST: {
            const CUIntArray& a = *(const CUIntArray*)p;
            sqlite3_bind_blob(x->st, col, a.GetData(), (int)(a.GetSize() * 4), SQLITE_STATIC);
            break;
          }
          case DBF_REALLIST: {
            const CArray<double>& a = *(const CArray<double>*)p;
            sqlite3_bind_blob(x->st, col, a.GetData(), (int)(a.GetSize() * 8), SQLITE_STATIC);
            break;
          }
          case DBF_RECORD: sqlite3_bind_null(x->st, col); break;
          default: sqlite3_bind_int64(x->st, col, *(const int*)p); break;
        }
        ++col;
      }
      sqlite3_step(x->st);
      sqlite3_reset(x->st);
    }, &ctx);
    sqlite3_finalize(st);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  Sync(tmp, false);
  ::rename(tmp.c_str(), path.c_str());
  Sync("/tmp", true);
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The building's save and open at both sizes, each against its bare counterpart of the
// same rows, wall time (a save waits for the disk), each side the median of three runs
// after a first.
void BM_SaveOpen(benchmark::State& state) {
  const bench::Size& sz = state.range(0) ? bench::kLarge : bench::kSmall;
  bench::App();
  CDBDoc doc(FALSE);
  bench::AddBuilding(doc, sz);
  doc.GetModelDB()->ClearUndo();
  const std::string model = TmpPath(".zel"), bare = TmpPath("_bare.db");
  auto secs = [](const std::function<void()>& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  auto save = [&] {
    return secs([&] {
      CString err;
      doc.SaveModel(model.c_str(), err);
    });
  };
  bool opened = true;
  auto open = [&] {
    auto other = std::make_unique<CDBDoc>(FALSE);
    CString err;
    const auto t0 = Clock::now();
    opened = other->OpenModel(model.c_str(), err) && opened;
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  auto bareSave = [&] { return BareSave(*doc.GetModelDB(), bare); };
  auto bareOpen = [&] {
    auto rows = std::make_unique<bench::BareRows>();
    const auto t0 = Clock::now();
    opened = bench::ReadBareRows(model, *rows) && opened;
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  double s = 0, o = 0, bs = 0, bo = 0;
  for (auto _ : state) {
    save(), open(), bareSave(), bareOpen();
    s = bench::Median(save, 3);
    o = bench::Median(open, 3);
    bs = bench::Median(bareSave, 3);
    bo = bench::Median(bareOpen, 3);
  }
  ::unlink(model.c_str());
  ::unlink(bare.c_str());
  if (!opened) {
    state.SkipWithError("the model file was not read");
    return;
  }
  state.counters["members"] = (double)sz.members;
  state.counters["save_s"] = s;
  state.counters["open_s"] = o;
  state.counters["save_ratio_vs_bare"] = s / bs;
  state.counters["open_ratio_vs_bare"] = o / bo;
}
BENCHMARK(BM_SaveOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
