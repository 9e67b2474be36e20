#pragma once
// Builds a scene's gift screen: the flying item of every gift kind (prefabs "GiftMover/<kind>"), the booster
// panel that drops in from the top while a booster gift flies to it, and the overlay that holds taps meanwhile.
// The scene hands over where gems and lives land (its own counters, which always stand).
#include <string>

#include "Scripts/GiftManager.h"
#include "engine/core/Transform.h"

class GiftUI;

class GiftScreen {
public:
    GiftScreen() = delete;

    static constexpr const char* BURST_PREFAB = "GiftMover/Burst";

    /// The prefab name of a kind's flying item.
    static std::string MoverName(GiftManager::GiftType type);
    /// Files the items and the arrival burst (once; later calls do nothing).
    static void RegisterPrefabs();
    /// The gift screen over `canvas`, topmost: gems fly to `gems`, lives and infinite life to `lives`.
    static GiftUI* Build(engine::Transform* canvas, engine::Transform* gems, engine::Transform* lives);
};
