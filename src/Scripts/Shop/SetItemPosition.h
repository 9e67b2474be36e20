#pragma once
// Moves the shop's highlight next to the gem pack the game recommends, each time it is enabled.
#include <string>

#include "engine/core/Component.h"

class SetItemPosition : public engine::Component {
public:
    /// The bottom offset beside the row of `goldSku`.
    static float BottomOffsetOf(const std::string& goldSku);

protected:
    void OnEnable() override;
};
