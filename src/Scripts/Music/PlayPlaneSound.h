#pragma once
// The open and close sounds of a popup panel: the open sound 0.1 s (game time) after the panel is enabled, the close
// sound when it is disabled after the open sound was heard. A panel closed within 0.1 s of opening makes no sound.
// The sounds come from the sound-effect player; until it is linked (`planeOpen`, `planeClose` empty) panels are
// silent.
#include <functional>
#include <optional>

#include "engine/core/Component.h"

class PlayPlaneSound : public engine::Component {
public:
    /// Seconds of game time between enabling and the open sound.
    static constexpr float OPEN_DELAY = 0.1f;

    /// The sound-effect player's panel sounds; empty while no such player exists.
    static inline std::function<void()> planeOpen;
    static inline std::function<void()> planeClose;

    bool canPlayOpen = false;
    bool canPlayClose = false;
    /// The pending open-sound delay.
    std::optional<int> tweenId;

    void PlayPlaneOpen();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
