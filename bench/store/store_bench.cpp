// What a change of the settings store costs the frame that makes it, and how soon it is durable
// (the promise: within 50 ms). A critical hit writes the brain juice, so a set must stay far
// below a frame. For comparison, the durable commit a set used to make on the game's thread.
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/store/sqlite_store.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A fresh folder for one benchmark's store, removed afterwards.
struct ScratchStore {
  ScratchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zr-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern;
    path = dir / "progress.db";
  }
  ~ScratchStore() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir, path;
};

// Median and max of `samples` (seconds) as counters, in microseconds.
void report(benchmark::State& state, std::vector<double> samples, const char* prefix) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters[std::string(prefix) + "_median_us"] = samples[samples.size() / 2] * 1e6;
  state.counters[std::string(prefix) + "_max_us"] = samples.back() * 1e6;
}

// Times `work` as one iteration of a manual-time benchmark and keeps the figure for report().
template <class Work>
void time_iteration(benchmark::State& state, std::vector<double>& samples, Work&& work) {
  const auto start = Clock::now();
  work();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.SetIterationTime(seconds);
  samples.push_back(seconds);
}

// One changing set a frame, with the frame's other work (a sleep) in between, so the writer is
// caught at every stage of its commit.
void BM_SetFrameCost(benchmark::State& state) {
  ScratchStore scratch;
  std::ostringstream err;
  auto store = engine::SqliteStore::open(scratch.path, err);
  std::vector<double> samples;
  std::int32_t juice = 0;
  for (auto _ : state) {
    time_iteration(state, samples, [&] { store->set_int("totalbeyinSivisi", ++juice); });
    std::this_thread::sleep_for(std::chrono::microseconds(1500));
  }
  store->flush();
  report(state, std::move(samples), "set");
  if (!err.str().empty()) state.SkipWithError(err.str().c_str());
}
BENCHMARK(BM_SetFrameCost)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// From the set until another reader of the file sees the value: the commit is visible to other
// connections only once its sync is done.
void BM_TimeToDurable(benchmark::State& state) {
  ScratchStore scratch;
  std::ostringstream err;
  auto store = engine::SqliteStore::open(scratch.path, err);
  store->set_int("highscore", 0);
  store->flush();
  sqlite3* reader = nullptr;
  sqlite3_open_v2(scratch.path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* read = nullptr;
  sqlite3_prepare_v2(reader, "SELECT value FROM settings WHERE key = 'highscore'", -1, &read,
                     nullptr);
  std::vector<double> samples;
  std::int32_t score = 0;
  for (auto _ : state) {
    ++score;
    time_iteration(state, samples, [&] {
      store->set_int("highscore", score);
      int seen = -1;
      while (seen != score) {
        if (sqlite3_step(read) == SQLITE_ROW) seen = sqlite3_column_int(read, 0);
        sqlite3_reset(read);
        if (seen != score) std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
    });
  }
  sqlite3_finalize(read);
  sqlite3_close(reader);
  report(state, std::move(samples), "durable");
  if (!err.str().empty()) state.SkipWithError(err.str().c_str());
}
BENCHMARK(BM_TimeToDurable)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// One durable upsert on the calling thread, as every set cost the frame before the writer
// thread: the same file settings (WAL, synchronous=FULL) and statement.
void BM_DurableCommitOnTheCallingThread(benchmark::State& state) {
  ScratchStore scratch;
  std::ostringstream err;
  engine::SqliteStore::open(scratch.path, err);  // makes the file and its table
  sqlite3* db = nullptr;
  sqlite3_open(scratch.path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO settings(key, kind, value) VALUES('totalbeyinSivisi', 'int', ?1) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     -1, &upsert, nullptr);
  std::vector<double> samples;
  int juice = 0;
  for (auto _ : state) {
    time_iteration(state, samples, [&] {
      sqlite3_bind_int(upsert, 1, ++juice);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    });
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  report(state, std::move(samples), "commit");
  if (!err.str().empty()) state.SkipWithError(err.str().c_str());
}
BENCHMARK(BM_DurableCommitOnTheCallingThread)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
