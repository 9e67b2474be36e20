/*
 * Keeps one pending action between Show and the press of the video button, and opens and closes
 * through the PlaneTweener on its object when there is one.
 */
#include "Scripts/Ads/RewardedVideoPreRoll.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"

void RewardedVideoPreRoll::Awake() {
    content = GetComponent<PlaneTweener>();
    gameObject()->SetActive(false);
}

void RewardedVideoPreRoll::Show(std::function<void()> watchVideo) {
    gameObject()->SetActive(true);
    onWatchVideo = std::move(watchVideo);
    if (content) content->Show();
}

void RewardedVideoPreRoll::VideoAdButtonClick() {
    if (!onWatchVideo) return;
    // Taken out and cleared before the call, so a second press while the panel closes starts no
    // second video. A moved-from std::function is in an unspecified state, hence the explicit
    // nullptr.
    std::function<void()> watch = std::move(onWatchVideo);
    onWatchVideo = nullptr;
    watch();
    if (Zorv::ZorvSetting::HasUserSetting()) Zorv::ZorvSetting::Instance()->userSetting()->rewardedPreRoll = tick;
    Close();
}

void RewardedVideoPreRoll::Close() {
    if (content) {
        content->CloseDisable();
    } else {
        gameObject()->SetActive(false);
    }
}

bool RewardedVideoPreRoll::IsShown() const { return gameObject()->activeSelf(); }
