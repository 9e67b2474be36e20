#pragma once
// The streak challenge's panel: how many videos of the streak were watched and the button that plays the next.
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class StreakVideoPopup : public engine::Component {
public:
    engine::Ref<ZorvText> countText;
    engine::Ref<ZorvText> DescriptionText;
    engine::Ref<engine::Button> watchAdBtn;

    /// "1/3 Watched" and the description with the streak's length.
    void UpdateCounter(int current, int limit);
};
