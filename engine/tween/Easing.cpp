/*
 * Maps a progress value to an eased one for each curve, and translates between curves and their
 * names. Most curves are run by tweeny over the range 0 to 1; the back curves and the spring are
 * computed here. The end points are settled before any curve is chosen, so the formulas only see
 * progress strictly between 0 and 1. Names are found by the enum's numeric value, which ties the
 * name table to the enum's order.
 */
#include "engine/tween/Easing.h"

#include <cstdint>  // tweeny's headers use fixed-width types without including this

#include <tweeny/easing.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Ascii.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;

// The curve first dips below 0: with s = 1.70158, t = 0.5 gives about -0.088. A larger s dips
// deeper, and s = 0 leaves a plain cubic. BackOut is the same curve turned round, so its value at
// 0.5 is about 1.088.
float BackIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float BackOut(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float BackInOut(float t, float s) {
    // Each half is a back curve at half height, and s is enlarged for both. The halves meet at t =
    // 0.5, where the second branch gives 0.5 whatever s is.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// A damped swing that passes its end a few times before settling.
float Spring(float t) {
    // At t = 0.5 this is already about 1.05. The base 1 - t must not be negative, as a fractional
    // power of it would be NaN; Evaluate answers t >= 1 before coming here.
    const float s = (std::sin(t * 3.14159265f * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + (1.2f * (1.0f - t)));
    return s;
}

// The order must match the enum, because Name and Parse use the index as the enum value. The
// assertion below checks just the count, so two swapped names would still compile.
constexpr std::string_view kNames[] = {
    "Linear",
    "QuadIn", "QuadOut", "QuadInOut",
    "CubicIn", "CubicOut", "CubicInOut",
    "QuartIn", "QuartOut", "QuartInOut",
    "QuintIn", "QuintOut", "QuintInOut",
    "SineIn", "SineOut", "SineInOut",
    "ExpoIn", "ExpoOut", "ExpoInOut",
    "CircIn", "CircOut", "CircInOut",
    "BounceIn", "BounceOut", "BounceInOut",
    "BackIn", "BackOut", "BackInOut",
    "ElasticIn", "ElasticOut", "ElasticInOut",
    "Spring",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == Easing::kCount);

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    using E = tweeny::easing;
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
        case Ease::QuadIn: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::QuadOut: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::QuadInOut: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::CubicIn: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::CubicOut: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::CubicInOut: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::QuartIn: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::QuartOut: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::QuartInOut: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::QuintIn: return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::QuintOut: return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::QuintInOut: return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::SineIn: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::SineOut: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::SineInOut: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::ExpoIn: return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::ExpoOut: return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::ExpoInOut: return E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::CircIn: return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::CircOut: return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::CircInOut: return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::BounceIn: return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::BounceOut: return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::BounceInOut: return E::bounceInOut.run(t, 0.0f, 1.0f);
        // tweeny's back curves have a fixed swing; ours take the tween's overshoot (same curve at 1).
        case Ease::BackIn: return BackIn(t, kBack * overshoot);
        case Ease::BackOut: return BackOut(t, kBack * overshoot);
        case Ease::BackInOut: return BackInOut(t, kBack * overshoot);
        case Ease::ElasticIn: return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::ElasticOut: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::ElasticInOut: return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::Spring: return Spring(t);
    }
    // Reached only by a value outside the enum, which then behaves as linear; Name falls back to
    // "Linear" for it too.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : kNames[0];
}

bool Easing::Parse(std::string_view name, Ease& out) {
    for (int i = 0; i < kCount; ++i) {
        if (Ascii::EqualsIgnoreCase(kNames[i], name)) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
