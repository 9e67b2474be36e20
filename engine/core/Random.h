#pragma once
// The one random source of the game. Tests seed it to make a run reproducible.
#include <cstdint>
#include <random>

namespace engine {

/// The draws every random stream of the game makes, over whichever generator the stream owns.
template <class Generator>
struct RandomDraws {
    /// Uniform integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(Generator& g, int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(g);
    }
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(Generator& g, float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(g);
    }
};

class Random {
public:
    using Draws = RandomDraws<std::mt19937_64>;

    /// Reseeds the shared generator.
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    /// Uniform integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) { return Draws::Range(Engine(), minInclusive, maxExclusive); }
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) {
        return Draws::Range(Engine(), minInclusive, maxInclusive);
    }
    /// Uniform float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& Engine() {
        // One generator per thread: a multi-threaded solver seeds and draws on its own threads without racing.
        thread_local std::mt19937_64 engine{std::random_device{}()};
        return engine;
    }
};

}  // namespace engine
