// One save of a player's settings as the game keeps them (about 40 keys), with and without the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/storage/SettingsCodec.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsStore.h"
#include "support/AllocationCounter.h"

using namespace vantage;

namespace {

// Both benchmarks fill their store here, so they encode the same 40 keys: 8 integers and 2 floats
// by name, 20 levels, 6 guns, 3 players and 1 string.
void FillLikeAPlayer(SettingsStore& store) {
    store.SetInt("TotalCash", 1260);
    store.SetInt("CurrentMission", 7);
    store.SetInt("PlayingMission", 0);
    store.SetInt("CurrentCharacter", 2);
    store.SetInt("CurrentGun", 3);
    store.SetInt("DailyReward", 1);
    store.SetInt("TutorialActive", 1);
    store.SetInt("Vib", 1);
    store.SetFloat("SoundCheck", 0.8f);
    store.SetFloat("MusicCheck", 0.1f);
    // Levels 1 to 7 are stored as 1 and levels 8 to 20 as 0, so the unset ones take up keys too.
    for (int i = 1; i <= 20; ++i) {
        store.SetInt("Level" + std::to_string(i), i < 8 ? 1 : 0);
    }
    for (int i = 1; i <= 6; ++i) {
        store.SetInt("Gun" + std::to_string(i), i < 3 ? 1 : 0);
    }
    for (int i = 1; i <= 3; ++i) {
        store.SetInt("Player" + std::to_string(i), i == 2 ? 1 : 0);
    }
    store.SetString("DailyRewardCalendar", R"({"day":4,"claimed":"2024-05-03T09:12:44Z"})");
}

// Returns an empty path on failure. mkdtemp writes the chosen name over the X's in place, so the
// pattern must be a mutable string, and it holds the folder's real path afterwards.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantage-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The whole save: encode, write and sync the temporary file, keep the backup, rename, sync the folder.
void BM_SaveToDisk(benchmark::State& state) {
    const std::filesystem::path folder = MakeFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // The store lives in a scope of its own so that it is destroyed before its folder is
        // removed below.
        SettingsStore store(folder / SettingsFile::kFileName);
        FillLikeAPlayer(store);
        // This save falls outside the timing and the allocation count, so the timed ones replace a
        // file that already exists.
        store.Save();
        int cash = 0;
        const std::uint64_t before = bench::AllocationCount();
        for (auto _ : state) {
            // A new value each time gives every save a real change to write; what SetInt allocates
            // counts towards the save.
            store.SetInt("TotalCash", ++cash);
            benchmark::DoNotOptimize(store.Save());
        }
        state.counters["keys"] = static_cast<double>(store.Table().Values().size());
        state.counters["allocs/save"] = benchmark::Counter(
            static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    }
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that cannot be removed leaves the
    // results standing.
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

// The part a frame pays in code: the file's text for the same settings.
void BM_EncodeOnly(benchmark::State& state) {
    Engine engine;
    SettingsStore& store = engine.Get<SettingsStore>();
    FillLikeAPlayer(store);
    std::string file;
    // Encoding once before the count starts grows the string from empty; the loop passes the same
    // string, whose capacity can then be reused.
    SettingsCodec::Encode(store.Table(), file);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        SettingsCodec::Encode(store.Table(), file);
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(file.size());
    state.counters["allocs/save"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
