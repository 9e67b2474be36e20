#pragma once
// The level generator's own random source: SplitMix64 over plain integer arithmetic, so that a seed gives the same
// levels with every compiler, standard library and machine (the standard distributions are not portable).
#include <cstdint>
#include <vector>

class LevelRandom {
public:
    explicit LevelRandom(uint64_t seed) : state(seed) {}

    /// A seed for one purpose of one level: the same inputs always give the same seed.
    static uint64_t Mix(uint64_t a, uint64_t b = 0, uint64_t c = 0) {
        LevelRandom r(a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xBF58476D1CE4E5B9ULL ^ c);
        r.Next();
        return r.Next();
    }

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, n); 0 when n <= 0.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    /// Uniform in [low, high], both inclusive.
    int Range(int low, int high) { return high <= low ? low : low + Below(high - low + 1); }
    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
    }

private:
    uint64_t state;
};
