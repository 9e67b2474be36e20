#pragma once
// The always-present spot of one level on the map. Its level button is cloned into it the first time its map
// section is shown, and never twice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SelectLevel;

class LevelButtonParent : public engine::Component {
public:
    /// Level buttons are never pooled or reused: each holder clones its own button once.
    static constexpr bool POOL_ENABLED = false;

    /// The holder's button, none until first shown.
    engine::Ref<SelectLevel> child;
    /// The holder's level (0 until the section gives it one).
    int ID = 0;
    /// Mirror the holder about its vertical axis (mirrored path decorations); the number stays readable.
    bool flipMe = false;

    /// Takes `level`; with `activate`, clones the level's button into the holder when it has none.
    void SetLevel(int level, bool activate);
};
