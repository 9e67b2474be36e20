#pragma once
// Chance turned into decisions: coin flips, percentage chances, uniform picks among two to six values or from a
// container (optionally among its first elements only), and range lookups. Every draw comes from the engine's
// one random source (engine::Random), which tests seed. Weights are expressed by repetition: a value passed or
// listed m times out of k comes up with probability m / k.
#include <algorithm>
#include <iterator>
#include <ranges>
#include <type_traits>

#include "ZorvLib/Core/ZorvBetween.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Random.h"

namespace Zorv {

class ZorvRandom {
public:
    /// `value` x (1 + `percent` / 100): the magnitude grows by `percent` per cent, the sign stays.
    static float AddPercent(int percent, float value) { return value * (1.0f + static_cast<float>(percent) / 100.0f); }

    /// Uniform in [value x (1 - deviation), value x (1 + deviation)], bounds ordered for negative values.
    static float getRandomDeviation(float value, float deviation) {
        if (value > 0) return engine::Random::Range(value * (1 - deviation), value * (1 + deviation));
        return engine::Random::Range(value * (1 + deviation), value * (1 - deviation));
    }

    /// -1 or +1 with even chances.
    static int getRandomSign() { return engine::Random::Value() < 0.5f ? -1 : 1; }
    /// True when the draw in [0, 1] is 0.5 or more.
    static bool getRandomBool() { return engine::Random::Value() >= 0.5f; }
    /// True with `trueWeightage` per cent: 100 and more always, below 0 never.
    static bool getRandomWeightageBool(float trueWeightage) { return engine::Random::Value() <= trueWeightage / 100.0f; }

    /// A uniform index into the container; 0 for an empty one.
    template <std::ranges::sized_range R>
    static int getRandomIndex(const R& objects) {
        return engine::Random::Range(0, static_cast<int>(std::ranges::size(objects)));
    }

    template <class T>
    static T pickRandom(const T& obj1, const std::type_identity_t<T>& obj2) {
        return getRandomBool() ? obj1 : obj2;
    }
    // k-value picks: draw r in [0, k); r = 0 gives the last argument, r gives argument r otherwise.
    template <class T>
    static T pickRandom(const T& obj1, const std::type_identity_t<T>& obj2, const std::type_identity_t<T>& obj3) {
        const T* all[] = {&obj3, &obj1, &obj2};
        return *all[engine::Random::Range(0, 3)];
    }
    template <class T>
    static T pickRandom(const T& obj1, const std::type_identity_t<T>& obj2, const std::type_identity_t<T>& obj3,
                        const std::type_identity_t<T>& obj4) {
        const T* all[] = {&obj4, &obj1, &obj2, &obj3};
        return *all[engine::Random::Range(0, 4)];
    }
    template <class T>
    static T pickRandom(const T& obj1, const std::type_identity_t<T>& obj2, const std::type_identity_t<T>& obj3,
                        const std::type_identity_t<T>& obj4, const std::type_identity_t<T>& obj5) {
        const T* all[] = {&obj5, &obj1, &obj2, &obj3, &obj4};
        return *all[engine::Random::Range(0, 5)];
    }
    template <class T>
    static T pickRandom(const T& obj1, const std::type_identity_t<T>& obj2, const std::type_identity_t<T>& obj3,
                        const std::type_identity_t<T>& obj4, const std::type_identity_t<T>& obj5,
                        const std::type_identity_t<T>& obj6) {
        const T* all[] = {&obj6, &obj1, &obj2, &obj3, &obj4, &obj5};
        return *all[engine::Random::Range(0, 6)];
    }

    /// A uniform element of the container; logs "pickRandom: passed null" and answers the element type's
    /// default when it is empty.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<R> pickRandom(const R& objects) {
        return pickRandom(objects, static_cast<int>(std::ranges::size(objects)));
    }

    /// A uniform element among the first `maxRange` ones.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<R> pickRandom(const R& objects, int maxRange) {
        int count = static_cast<int>(std::ranges::size(objects));
        if (count == 0) {
            ZorvLog::Error("pickRandom: passed null");
            return std::ranges::range_value_t<R>{};
        }
        int n = std::min(count, maxRange);
        return *(std::ranges::begin(objects) + engine::Random::Range(0, n));
    }

    /// The Value of the first row (in order) with Lower <= val <= Upper; `defaultVal` when none matches, and with
    /// the error "Empty array" when the table is empty.
    template <class Bound, class V, std::ranges::input_range R>
    static V GetBetween(const Bound& val, const R& limits, const V& defaultVal) {
        if (std::ranges::empty(limits)) {
            ZorvLog::Error("Empty array");
            return defaultVal;
        }
        for (const auto& limit : limits) {
            if (val < limit.Lower) continue;
            if (!(limit.Upper < val)) return limit.Value;
        }
        return defaultVal;
    }
};

}  // namespace Zorv
