#pragma once
// The streak challenge for players who watch ads: three rewarded videos bring gems and one random item, then the
// challenge rests for three hours. The entry button shows only while the challenge can be played; its panel shows
// the videos watched and plays the next one.
#include "Scripts/StreakVideo/StreakVideoPopup.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

class StreakVideo : public engine::Component {
public:
    static constexpr const char* STREAK_VIDEO_WATCH_COUNT = "Streak_Video_Count";
    static constexpr const char* STREAK_VIDEO_LAST_TIME = "Streak_Video_Last_Time";
    static constexpr int STREAK_MAX_WATCH_COUNT = 3;
    /// Hours the challenge rests after its gift.
    static constexpr int STREAK_COOLDOWN_TIME = 3;
    static constexpr int MIN_LEVEL = 16;
    static constexpr float TOAST_SECONDS = 5.0f;
    static constexpr const char* RESOURCE_NAME = "StreakVideoMainPanel";

    // Scene settings.
    engine::Ref<TweenMe> videoBtn;
    engine::Ref<engine::Transform> mainPopupParent;

    engine::Ref<engine::Button> button;
    engine::Ref<StreakVideoPopup> mainPopup;

    /// Shows the entry button when the challenge can be played, hides it otherwise.
    void Check();
    bool IsAvailable() const;
    /// The cool-down after the last gift is over (always before the first one).
    static bool IsTimerUp();
    void ShowMainPanel();
    static int GetWatchedCount();
    static void ResetWatchedCount();
    static void AddToWatchCount();
    void WatchAd();
    void OnAdWatched();
    static void RewardGifts();
    static void StartTimer();
    void OnRewardedVideoAdClosed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
