#pragma once
// The synthesiser's random source: splitmix64, so that the same seed gives the same bytes on every machine and
// standard library (the standard distributions are not specified bit for bit).
#include <cstdint>

namespace synth {

class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    /// Uniform in [-1, 1): white noise.
    float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    /// Uniform integer in [0, count); 0 when count is 0.
    int Index(int count) { return count <= 0 ? 0 : static_cast<int>(Uniform() * count); }

private:
    uint64_t state;
};

}  // namespace synth
