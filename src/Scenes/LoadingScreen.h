#pragma once
// A plain loading screen drawn straight with SDL_Renderer: a dark background, three bubbles and a progress bar.
// It stands in until the UI layer can draw the real one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LoadingScreen : public engine::Component {
public:
    /// 0..1, the bar's fill.
    float progress = 0.0f;
    /// When > 0 the bar fills by itself over this many seconds of real time (placeholder boot).
    float fillSeconds = 0.0f;
    engine::Color background = engine::Color::FromBytes(0x1B, 0x2A, 0x4A);
    engine::Color barBack = engine::Color::FromBytes(0x0E, 0x16, 0x2B);
    engine::Color barFill = engine::Color::FromBytes(0xFF, 0xC8, 0x3D);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Draw() const;
    int renderHook_ = 0;
};
