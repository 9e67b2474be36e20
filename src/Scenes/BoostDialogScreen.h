#pragma once
// Builds the booster dialog of a scene (its buy panel with three bundles, the flying icon's layer and the short
// effects of the pre-level boosters, prefabs "BoostPower/<kind>") and the booster buttons that press it.
#include <array>
#include <string>

#include "Scripts/BoostType.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class BoostButton;
class BoostDialogUI;

class BoostDialogScreen {
public:
    BoostDialogScreen() = delete;

    /// Boosters in each bundle of the buy panel.
    static constexpr std::array<int, 3> BUNDLES{1, 5, 10};

    /// The effect prefab of a pre-level kind.
    static std::string EffectName(BoostType kind);
    /// Files the pre-level effects (once).
    static void RegisterPrefabs();
    /// The dialog over `canvas`, its buy panel hidden.
    static BoostDialogUI* Build(engine::Transform* canvas);
    /// A round booster button of `size` at `position` from `anchor` of `parent`, with its count badge, lock and,
    /// for a pre-level kind, the picked mark.
    static BoostButton* Button(engine::Transform* parent, BoostType kind, engine::Vec2 anchor, engine::Vec2 position,
                               float size);
};
