#pragma once
// Sets the launcher's height by the screen's shape when enabled: -0.28 on a 4:3 tablet, -0.5 on a 5:3 or taller
// phone, in between linearly.
#include "engine/core/Component.h"

class SetSquirrelPositionOffset : public engine::Component {
public:
    static constexpr float ipad = 1.333333f;
    static constexpr float iphone = 1.666667f;

    float IPAD_DES = -0.28f;
    float IPHONE_DES = -0.5f;

    /// The height for a screen of height / width `ratio`.
    float OffsetFor(float ratio) const;

protected:
    void OnEnable() override;
};
