/*
 * Uses the image on its own object when none is assigned. Without a plain picture the badges serve
 * in that build too, and with no badges the sprite stays as it is.
 */
#include "ZorvLib/Lib/UI/Widgets/ScreenshotBanner.h"

#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void ScreenshotBanner::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void ScreenshotBanner::OnEnable() {
    if (!image) return;
    if (Zorv::ZorvLibSetting::IsAmazonUndergroundRuntime() && plain) {
        image->SetSprite(plain);
    } else if (!badges.empty()) {
        image->SetSprite(badges[engine::Random::Range(0, static_cast<int>(badges.size()))]);
    }
}
