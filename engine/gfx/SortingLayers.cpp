/*
 * Maps sorting layer names to positions in one fixed table and back, and no lookup fails: an
 * unknown name or an out-of-range position falls back to "Default".
 */
#include "engine/gfx/SortingLayers.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::vector<std::string> kLayers = {
    "Background", "Default", "Animals", "ParticleEffects", "UI", "ZorvBlockableCanvas",
};
// Has to stay the position of "Default" in the table above, since every fallback here goes through
// it.
constexpr int kDefaultIndex = 1;

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return kLayers; }

int SortingLayers::DefaultIndex() { return kDefaultIndex; }

bool SortingLayers::Exists(std::string_view name) {
    for (const auto& layer : kLayers) {
        if (layer == name) return true;
    }
    return false;
}

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == name) return static_cast<int>(i);
    }
    if (name.empty()) return kDefaultIndex;
    static std::mutex mutex;
    // Remembers the unknown names already reported, so one asked for repeatedly logs once; the
    // mutex guards it when threads ask together.
    static std::set<std::string, std::less<>> reported;
    std::lock_guard<std::mutex> lock(mutex);
    if (reported.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it on \"Default\"");
    }
    return kDefaultIndex;
}

const std::string& SortingLayers::NameOf(int index) {
    if (index < 0 || index >= static_cast<int>(kLayers.size())) return kLayers[kDefaultIndex];
    return kLayers[static_cast<size_t>(index)];
}

}  // namespace engine
