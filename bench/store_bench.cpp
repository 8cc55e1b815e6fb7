// Settings store costs the frame loop sees: the end-of-frame commit of a
// burst of changes, and loading the player's store at start-up. Runs in
// $TMPDIR (or /tmp), so point TMPDIR at the disk to measure.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/data/SettingsStore.h"

namespace {

std::filesystem::path benchFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / "glintrun-bench" / name;
  std::filesystem::remove_all(dir);
  return dir;
}

// Mixed types like a real progress file: counters, timings, names.
void fill(eng::SettingsStore& store, int count, int salt) {
  for (int i = 0; i < count; ++i) {
    const std::string key = "key" + std::to_string(i);
    switch (i % 3) {
      case 0: store.setInt(key, i + salt); break;
      case 1: store.setFloat(key, static_cast<float>(i + salt) * 0.25f); break;
      default: store.setString(key, "value " + std::to_string(i + salt)); break;
    }
  }
}

// Arg 1 keeps the store's FULL sync; arg 0 switches to NORMAL for comparison.
void BM_SaveHundredDirtyKeys(benchmark::State& state) {
  eng::SettingsStore store;
  store.open(benchFolder("save"));
  if (state.range(0) == 0) sqlite3_exec(store.handle(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  fill(store, 1000, 0);
  store.save();
  int salt = 1;
  for (auto _ : state) {
    state.PauseTiming();
    fill(store, 100, salt++);
    state.ResumeTiming();
    if (!store.save()) state.SkipWithError("save failed");
  }
  state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_SaveHundredDirtyKeys)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_OpenThousandKeys(benchmark::State& state) {
  const auto dir = benchFolder("open");
  {
    eng::SettingsStore store;
    store.open(dir);
    fill(store, 1000, 0);
  }
  for (auto _ : state) {
    auto store = std::make_unique<eng::SettingsStore>();
    if (!store->open(dir) || store->getInt("key999") != 999) state.SkipWithError("store did not load");
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
