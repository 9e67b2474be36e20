/*
 * Shows one score text at a world point and runs its rise, growth and fade from a single tween.
 * Setting it stores the point and text, then switches the object off and on, which is what starts
 * the animation. The tween only changes the rise, scale and alpha; the screen position is worked
 * out from the rise once per frame. A second timer switches the object off at the end, and
 * disabling cancels both.
 */
#include "Scripts/ScoreText/ScoreText.h"

#include <cmath>

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Hue, saturation and value in 0 to 1 to RGB. For h = 0.5, s = 1, v = 1: c = 1, hp = 3, x = 1, so
// green and blue are 1 and red 0, cyan.
engine::Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    // The outer wrap brings h = 1 back to 0, so both ends of the range give red.
    const float hp = std::fmod(h * 6.0f, 6.0f);
    const float x = c * (1.0f - std::abs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

void ScoreText::Set(engine::Vec3 position, const std::string& score) {
    start_ = position;
    rise_ = 0.0f;
    if (txt) {
        txt->SetText(score);
        txt->SetAlpha(0.0f);
        if (changeColor && useRandomColor) {
            const float h = VisualRandom::Value();
            const float s = VisualRandom::Range(0.5f, 1.0f);
            const float v = VisualRandom::Range(0.75f, 1.0f);
            txt->SetColor(FromHsv(h, s, v));
            // The same hue and saturation at a lower value make a darker shade of the text's own
            // colour.
            txt->SetUnderlay(FromHsv(h, s, VisualRandom::Range(0.4f, 0.6f)), {3.0f, 3.0f});
        }
    }
    // A text still showing must go off first: that cancels its old tween and timer, and only a
    // fresh enabling starts new ones.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    // Placed at once, without waiting for LateUpdate, so it does not show at its previous spot.
    Place();
}

void ScoreText::OnEnable() {
    engine::Ref<ScoreText> self = this;
    transform()->SetLocalScale({START_SCALE, START_SCALE, 1.0f});
    // The value runs from 1 to 0. At t = 0.25 the alpha is 0.25, the rise 0.75 (0.375 world units)
    // and the scale 0.95. The back easing overshoots both ends, hence the clamp on alpha.
    tween_ = engine::Tween::Value(gameObject(), 1.0f, 0.0f, visibleDuration, [self](float t) {
        if (!self) return;
        if (self->txt) self->txt->SetAlpha(std::clamp(t, 0.0f, 1.0f));
        self->rise_ = 1.0f - t;
        const float s = START_SCALE + (1.0f - t) * (1.0f - START_SCALE);
        self->transform()->SetLocalScale({s, s, 1.0f});
    }).Ease(engine::Ease::BackInOut);
    // Its life ends with the fade: switched off, not destroyed, so the pool can show it again.
    life_ = engine::Tween::DelayedCall(gameObject(), visibleDuration, [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

// Without this, a timer left from an earlier showing could switch off the next one.
void ScoreText::OnDisable() {
    engine::Tween::Cancel(tween_);
    engine::Tween::Cancel(life_);
}

void ScoreText::LateUpdate() { Place(); }

void ScoreText::Place() {
    engine::Camera* camera = engine::Camera::main();
    auto* rt = engine::RectTransform::Of(gameObject());
    if (camera == nullptr || rt == nullptr) return;
    // A root canvas puts UI world space on screen pixels.
    const engine::Vec3 screen = camera->WorldToScreenPoint(worldPosition());
    rt->SetPosition(engine::Vec2{screen.x, screen.y});
}
