#pragma once
// Moves its object in a straight line from `fromPos` to `toPos` (local positions) over `duration` seconds, after
// `waitTime`, whenever it is enabled: once, over and over from the start (LOOP), or there and back (PING_PONG),
// waiting `waitTime` before each run. Disabling stops it where it stands.
#include "engine/core/Component.h"
#include "engine/core/Steps.h"
#include "engine/core/Math.h"

namespace Subscriptions {

class MoveAnimation : public engine::Component {
public:
    enum class AnimationType { ONCE = 0, LOOP = 1, PING_PONG = 2 };

    engine::Vec2 fromPos{};
    engine::Vec2 toPos{};
    float duration = 1.0f;
    float waitTime = 0.0f;
    AnimationType animationType = AnimationType::ONCE;

    /// The current local position becomes `fromPos` / `toPos`.
    void SetStartPosition();
    void SetEndPosition();

protected:
    void OnEnable() override;

private:
    engine::Steps Run();
};

}  // namespace Subscriptions
