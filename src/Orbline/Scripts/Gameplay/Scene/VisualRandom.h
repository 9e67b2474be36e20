#pragma once
// Random draws of what the player sees and hears only (kicks of falling bubbles, which victory clip, text
// colours, shakes). They come from their own generator so that the level's rules, which draw from engine::Random,
// deal exactly the colours a headless replay of the same seed deals.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class VisualRandom {
public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    /// [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        return engine::Random::Draws::Range(Engine(), minInclusive, maxExclusive);
    }
    /// [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) {
        return engine::Random::Draws::Range(Engine(), minInclusive, maxInclusive);
    }
    static float Value() { return Range(0.0f, 1.0f); }
    /// A point inside the unit sphere (z included).
    static engine::Vec3 InsideUnitSphere() {
        for (;;) {
            const engine::Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
            if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
        }
    }

private:
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine(0x5EED0F5CE4Eull);
        return engine;
    }
};
