#pragma once
// The streak challenge's panel: how many videos of the streak were watched and the button that plays the next.
#include <vector>

#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class StreakVideoPopup : public engine::Component {
public:
    /// A mark of a video not watched yet: greyed and faint.
    static constexpr engine::Color UNLIT{0.35f, 0.35f, 0.45f, 0.55f};

    engine::Ref<ZorvText> countText;
    engine::Ref<ZorvText> DescriptionText;
    engine::Ref<engine::Button> watchAdBtn;
    /// One mark per video of the streak, lit for those watched (may be empty).
    std::vector<engine::Ref<engine::Image>> marks;

    /// "1/3 Watched", the description with the streak's length, and the marks lit up to `current`.
    void UpdateCounter(int current, int limit);
};
