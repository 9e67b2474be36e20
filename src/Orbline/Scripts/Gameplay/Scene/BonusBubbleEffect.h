#pragma once
// The plus-balls booster's extra shots arriving: bubble pictures fly one after another from the launcher to the
// shot counter, each arrival bursts into sparkles and adds one shot. Every call flies its own pictures and runs
// only its own callback at its arrivals, so a second plus-balls boost adds its shots once, like the first.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class TweenPosition;

class BonusBubbleEffect : public engine::Component {
public:
    /// Seconds between the starts of two flights, and from the first start to the last arrival.
    float min_delay = 0.15f;
    float duration = 1.5f;
    /// Where the flights start (a world object, seen through the main camera) and end (a UI object).
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    /// Sprites of the flying pictures, used in turn.
    std::vector<std::string> pictures{"Bubbles/Yellow", "Bubbles/Pink", "Bubbles/Green", "Bubbles/Blue",
                                      "Bubbles/Red"};

    /// Flies `count` pictures; `callback` runs at each arrival (may be empty).
    void ShowEffect(int count, std::function<void()> callback);
    /// One arrival: the burst at the counter, then the callback.
    void OnFinishTween(std::function<void()> callback);

    /// Arrivals so far (tests).
    int arrivals = 0;
    /// Pictures flying now.
    int flying() const;

private:
    engine::Steps Flights(int count, std::function<void()> callback);
    engine::Vec3 Local(engine::Vec3 screen) const;

    std::vector<engine::Ref<TweenPosition>> tweeners;
};
