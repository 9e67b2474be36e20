#pragma once
// Gems flying from a spot on the map to the gem counter: the least form of the gift screen's flight, used by the
// map treasure boxes. The gems are credited by the caller; the flight only shows them going home.
#include <functional>

#include "engine/core/Math.h"

class MapGemFlight {
public:
    MapGemFlight() = delete;

    /// Seconds of the flight.
    static constexpr float FLIGHT_TIME = 1.5f;

    /// Where the counter is, in screen pixels (origin bottom-left); empty: the top-right corner.
    static inline std::function<engine::Vec2()> target;

    /// Flies a gem with "+amount" from `worldFrom` to the counter.
    static void Fly(engine::Vec3 worldFrom, int amount);
};
