#include "Scenes/LoadingScreen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"

namespace {

void SetColor(SDL_Renderer* r, const engine::Color& c) {
    SDL_SetRenderDrawColor(r, engine::Color::ToByte(c.r), engine::Color::ToByte(c.g), engine::Color::ToByte(c.b),
                           engine::Color::ToByte(c.a));
}

void FillCircle(SDL_Renderer* r, int cx, int cy, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        int dx = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
        SDL_RenderDrawLine(r, cx - dx, cy + dy, cx + dx, cy + dy);
    }
}

}  // namespace

void LoadingScreen::OnEnable() {
    renderHook_ = engine::FrameHooks::Add(engine::FramePhase::Render, [this] { Draw(); });
}

void LoadingScreen::OnDisable() {
    engine::FrameHooks::Remove(renderHook_);
    renderHook_ = 0;
}

void LoadingScreen::Update() {
    if (fillSeconds > 0.0f) progress = std::min(1.0f, progress + engine::Time::unscaledDeltaTime() / fillSeconds);
}

void LoadingScreen::Draw() const {
    SDL_Renderer* r = engine::App::Renderer();
    if (r == nullptr) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);

    SetColor(r, background);
    SDL_RenderFillRect(r, nullptr);

    // Three bubbles above the bar, the middle one bobbing so the screen reads as alive.
    const engine::Color bubbles[3] = {engine::Color::FromBytes(0xE8, 0x4A, 0x5F), engine::Color::FromBytes(0x4A, 0xC2, 0x9A),
                                      engine::Color::FromBytes(0x4A, 0x90, 0xE2)};
    const int radius = std::max(8, w / 18);
    const float bob = std::sin(engine::Time::unscaledTime() * 4.0f) * radius * 0.3f;
    for (int i = 0; i < 3; ++i) {
        SetColor(r, bubbles[i]);
        const int cx = w / 2 + (i - 1) * radius * 3;
        const int cy = h / 2 - radius * 2 + (i == 1 ? static_cast<int>(bob) : 0);
        FillCircle(r, cx, cy, radius);
    }

    const int barW = w * 2 / 3;
    const int barH = std::max(6, h / 40);
    SDL_Rect back{(w - barW) / 2, h * 3 / 5, barW, barH};
    SetColor(r, barBack);
    SDL_RenderFillRect(r, &back);
    const float p = std::clamp(progress, 0.0f, 1.0f);
    SDL_Rect fill{back.x + 2, back.y + 2, static_cast<int>((barW - 4) * p), barH - 4};
    SetColor(r, barFill);
    if (fill.w > 0) SDL_RenderFillRect(r, &fill);
}
