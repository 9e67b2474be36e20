#pragma once
// A reward icon that flies home: it fades in, waits, moves to its destination, delivers its award there with a
// sound and a small burst, and fades away just after landing. The endless mode instead grows, then shrinks while
// it rises a little in place, and delivers at the end of the rise (the endless-treasure ladder's rewards).
// Disabling the item stops everything it had planned: an award that has not run yet never runs.
#include <functional>
#include <string>

#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class MoveMe : public engine::Component {
public:
    /// Seconds the arrival burst lives.
    static constexpr float SPAWN_LIFE = 3.0f;
    /// The fade-out begins this share into the move and lasts this share of it.
    static constexpr float FADE_OUT_START = 0.75f;
    static constexpr float FADE_OUT_SHARE = 0.4f;
    /// Endless mode: fade-in, growth and the pause before the rise, seconds; the rise, world units.
    static constexpr float ENDLESS_FADE_IN = 0.05f;
    static constexpr float ENDLESS_GROW = 0.3f;
    static constexpr float ENDLESS_PAUSE = 0.025f;
    static constexpr float ENDLESS_RISE = 0.7f;
    /// Items of this name show their count as a duration (minutes in, "1h" or "45m" out).
    static constexpr const char* INFINITE_LIFE_NAME = "InfiniteLife(Clone)";

    /// Where the item flies in the normal mode.
    engine::Ref<engine::Transform> destination;
    float maxSize = 150.0f;
    float minSize = 40.0f;
    /// Wait before the move; every Show adds showTime to it.
    float delay = 0.0f;
    float travelTime = 1.0f;
    engine::Ref<engine::Text> counter;
    /// Prefab of the arrival burst; empty: none.
    std::string toSpawn;
    engine::Ease moveType = engine::Ease::Linear;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<ZorvAudioSource> audioSource;
    bool autoShow = false;
    /// The endless mode's award; runs once.
    std::function<void()> toAward;
    float showTime = 0.5f;

    /// The normal mode: shows `count`, flies to `destination`, runs `award` on arrival (scaled time).
    void Show(int count, std::function<void()> award);
    /// The endless mode: SetupItemEndless, then MoveItemToDestinationEndless.
    void ShowEndless(const std::string& countStr, std::function<void()> award, bool unscaledTime);
    void SetupItemEndless(const std::string& countStr, std::function<void()> award, bool unscaledTime,
                          std::function<void()> then);
    void MoveItemToDestinationEndless(bool unscaledTime);

    /// The counter's text for `count` on an item of this name: minutes shown as whole hours + "h" from 60 on,
    /// else minutes + "m", on the infinite-life item; the number itself on any other.
    static std::string CountText(const std::string& objectName, const std::string& count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCounter(const std::string& text);
    void Arrive(std::function<void()> award);
    void SpawnBurst();
};
