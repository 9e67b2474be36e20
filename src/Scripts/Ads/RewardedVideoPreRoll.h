#pragma once
// The panel that offers to watch a video before the video gift's ad: its toggle stops it from showing again (the
// choice is stored when the video is started), its button starts the video.
#include <functional>

#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardedVideoPreRoll : public engine::Component {
public:
    /// The packaged panel's resource name.
    static constexpr const char* RewardedVideoPreRollContent = "RewardedVideoPreRoll";

    /// Shows the panel and keeps what its button will start.
    void Show(std::function<void()> watchVideo);
    /// Bound to the panel's toggle: a ticked "don't show again" reports true.
    void DontShowPreRoll(bool check) { tick = !check; }
    /// Starts the kept video, stores the toggle as the player's pre-roll setting and closes; nothing without one.
    void VideoAdButtonClick();
    /// Closes the panel (after the video's reward).
    void Close();
    bool IsShown() const;

    engine::Ref<PlaneTweener> content;
    std::function<void()> onWatchVideo;
    bool tick = false;

protected:
    void Awake() override;
};
