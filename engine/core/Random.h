#pragma once
// The random source of the game, one per thread. Tests seed it to make a run reproducible. A running level's
// rules draw from a stream of their own (Random::Scope), so that the screen's draws never change a deal.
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
    /// The generator draws come from: the thread's shared one, or the one a Scope has put in its place.
    static std::mt19937_64& Engine() { return *Current(); }

    /// While a Scope lives, every draw of its thread (and Seed) goes to `generator` instead: a running level's
    /// rules keep a stream of their own, so that what the screen draws meanwhile changes no deal.
    class Scope {
    public:
        explicit Scope(std::mt19937_64& generator) : previous(Current()) { Current() = &generator; }
        ~Scope() { Current() = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::mt19937_64* previous;
    };

private:
    static std::mt19937_64*& Current() {
        // One generator per thread: a multi-threaded solver seeds and draws on its own threads without racing.
        thread_local std::mt19937_64 shared{std::random_device{}()};
        thread_local std::mt19937_64* current = &shared;
        return current;
    }
};

}  // namespace engine
