#include "ZorvLib/Core/ZorvSingletonRegistry.h"

#include <algorithm>
#include <vector>

#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/app/App.h"

namespace Zorv {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

// Each App start is a new run: singleton state from an earlier App in this process is forgotten, and the device
// clock of the dates is the engine's (which tests and the tester tools move).
const bool installed = [] {
    engine::App::AddInstaller("Zorv.Singletons", [](engine::App&) {
        ZorvEngineClock::Install();
        ZorvSingletonRegistry::ResetAll();
    });
    return true;
}();

}  // namespace

void ZorvSingletonRegistry::Add(void (*reset)()) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ZorvSingletonRegistry::ResetAll() {
    (void)installed;
    for (auto reset : Resets()) reset();
}

}  // namespace Zorv
