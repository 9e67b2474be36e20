#pragma once
// Easing curves: progress 0..1 in, eased progress out (back, elastic and spring leave 0..1 on the way).
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BounceIn, BounceOut, BounceInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    Spring,
};

class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.0f;

    /// Eased progress for `t` (clamped to 0..1). `overshoot` scales how far the back curves swing past their
    /// ends (1 = the classic 1.70158; 0.5 half of it); other curves ignore it. Exactly 0 at t = 0 and 1 at t = 1
    /// for every kind.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
    /// Name as written in settings ("QuadOut", "BackInOut", "Spring" …).
    static std::string_view Name(Ease ease);
    /// Parses a name (case-insensitive); false leaves `out` unchanged.
    static bool Parse(std::string_view name, Ease& out);
    static constexpr int kCount = static_cast<int>(Ease::Spring) + 1;
};

}  // namespace engine
