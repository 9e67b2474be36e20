/*
 * Resets the button's look each time it is enabled, after the base class's own enabling, and
 * cancels the object's tweens before the base class's OnDestroy() runs.
 */
#include "ZorvLib/Lib/Recording/IosRecorderShareButton.h"

#include "engine/components/Tween.h"

void IosRecorderShareButton::OnEnable() {
    ShareScreenshotButton::OnEnable();
    Check();
}

void IosRecorderShareButton::Check() {
    if (auto* image = GetComponent<engine::Image>()) image->SetOverrideSprite(nullptr);
    SetImage();
    if (giftIcon) giftIcon->gameObject()->SetActive(false);
}

void IosRecorderShareButton::OnClick() { ShareScreenshotButton::OnClick(); }

void IosRecorderShareButton::OnDestroy() {
    engine::Tween::CancelAll(gameObject());
    ShareScreenshotButton::OnDestroy();
}
