#pragma once
// The boot scene's loading screen, built from UI components: a dark background, three bubbles above a progress
// bar. The middle bubble bobs; a tap on a bubble makes it bounce (so a first touch shows the game is alive).
// The canvas keeps a 540×960 layout on any screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class LoadingScreen : public engine::Component {
public:
    /// 0..1, the bar's fill.
    float progress = 0.0f;
    /// When > 0 the bar fills by itself over this many seconds of real time (placeholder boot).
    float fillSeconds = 0.0f;
    engine::Color background = engine::Color::FromBytes(0x1B, 0x2A, 0x4A);
    engine::Color barBack = engine::Color::FromBytes(0x0E, 0x16, 0x2B);
    engine::Color barFill = engine::Color::FromBytes(0xFF, 0xC8, 0x3D);

    /// How many times a bubble was tapped (tests, and a hint for the boot sequence that the player is there).
    int taps() const { return taps_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Build();
    void ShowProgress();
    void Bounce(engine::RectTransform* bubble, int index);

    engine::Ref<engine::RectTransform> fill_;
    engine::Ref<engine::RectTransform> bar_;
    float shown_ = -1.0f;
    int taps_ = 0;
    int bounceIds_[3] = {0, 0, 0};
};
