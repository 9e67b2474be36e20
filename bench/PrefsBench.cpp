// Settings store costs: a save of 1,000 changes (goal: at most 20 ms) and a read (goal: at most 1 µs).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using engine::ObscuredPrefs;
using engine::PlayerPrefs;

// A store on a real file in a fresh folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        // mkdtemp writes the generated name over the six X's in place, which is why the path sits
        // in a mutable string and is read back from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "plinkory-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        std::vector<uint8_t> key(32, 0x5a);
        ObscuredPrefs::SetKey(key);
        PlayerPrefs::Open(dir_);
    }
    // The store is closed before its folder goes, so nothing still has the database open when it
    // is deleted. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~BenchStore() {
        PlayerPrefs::Close();
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    // Being open is not enough: a store without a database path is refused too, since a save there
    // could not be timed against a real file.
    bool Ok() const { return PlayerPrefs::IsOpen() && !PlayerPrefs::DatabasePath().empty(); }

private:
    std::string dir_;
};

std::vector<std::string> Keys(const char* prefix, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

void BM_PlainThousandSetsAndSave(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) return state.SkipWithError("no store");
    const auto keys = Keys("ItemManager.Key", 1000);
    int round = 0;
    for (auto _ : state) {
        // The round number goes into each value, so a pass writes something different from the
        // pass before and Save has 1,000 changes to handle rather than repeats.
        ++round;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Even indexes hold integers and odd ones short JSON texts, 500 of each per save.
            if (i % 2 == 0) {
                PlayerPrefs::SetInt(keys[i], round);
            } else {
                PlayerPrefs::SetString(keys[i], "{\"value\":" + std::to_string(round) + "}");
            }
        }
        if (!PlayerPrefs::Save()) return state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PlainThousandSetsAndSave)->Unit(benchmark::kMillisecond);

void BM_ProtectedThousandSetsAndSave(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) return state.SkipWithError("no store");
    const auto keys = Keys("LocalAnalytics.Key", 1000);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto& key : keys) ObscuredPrefs::SetInt(key, round);
        if (!ObscuredPrefs::Save()) return state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_ProtectedThousandSetsAndSave)->Unit(benchmark::kMillisecond);

void BM_PlainGetInt(benchmark::State& state) {
    BenchStore store;
    for (const auto& key : Keys("Key", 1000)) PlayerPrefs::SetInt(key, 1);
    // Key500 is one of Key0 to Key999 written above, so the loop times a lookup that succeeds, not
    // the fallback to the default.
    const std::string key = "Key500";
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(key, 0));
}
BENCHMARK(BM_PlainGetInt);

void BM_PlainGetString(benchmark::State& state) {
    BenchStore store;
    for (const auto& key : Keys("Key", 1000)) PlayerPrefs::SetString(key, "a typical settings text of some length");
    const std::string key = "Key500";
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetString(key));
}
BENCHMARK(BM_PlainGetString);

void BM_ProtectedGetInt(benchmark::State& state) {
    BenchStore store;
    for (const auto& key : Keys("Key", 1000)) ObscuredPrefs::SetInt(key, 1);
    const std::string key = "Key500";
    for (auto _ : state) benchmark::DoNotOptimize(ObscuredPrefs::GetInt(key, 0));
}
BENCHMARK(BM_ProtectedGetInt);

void BM_OpenWithThousandProtectedValues(benchmark::State& state) {
    BenchStore store;
    for (const auto& key : Keys("Key", 1000)) ObscuredPrefs::SetString(key, "some protected record text");
    PlayerPrefs::Save();
    // The folder is taken from the store itself and copied before the first Close, because the
    // loop reopens by folder, not by file path.
    const std::string dir = std::filesystem::path(PlayerPrefs::DatabasePath()).parent_path().string();
    for (auto _ : state) {
        // Closing is part of the measured time. Each pass ends with the store open again, which
        // leaves the last one for BenchStore's destructor to close.
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir);
    }
}
BENCHMARK(BM_OpenWithThousandProtectedValues)->Unit(benchmark::kMillisecond);

}  // namespace
