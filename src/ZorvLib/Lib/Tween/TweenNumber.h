#pragma once
// Counts the number its label shows up from 0 each time the object is enabled, over 2 to 4 seconds of game time
// (value / 7000 s, bounded). A label that does not hold a positive whole number stays as it is.
// The label is the engine text on the same object.
#include "engine/core/Component.h"

class TweenNumber : public engine::Component {
public:
    static constexpr float MIN_TIME = 2.0f;
    static constexpr float MAX_TIME = 4.0f;
    static constexpr float VALUE_PER_SECOND = 7000.0f;

    /// Seconds of the count-up for `value`.
    static float GetTweenTime(long long value);

protected:
    void OnEnable() override;
};
