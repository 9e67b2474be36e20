/*
 * Restarts the fade on each enable; older tweens are cancelled before black is written, so they
 * can't overwrite it.
 */
#include "ZorvLib/Lib/Tween/TweenImageAlpha.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void TweenImageAlpha::Awake() { img = GetComponent<engine::Image>(); }

void TweenImageAlpha::OnEnable() {
    if (!img) return;
    engine::Tween::CancelAll(gameObject());
    img->SetColor(engine::Color::black());
    engine::Tween::Alpha(img.get(), 0.0f, FADE_TIME);
}
