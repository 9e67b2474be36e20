#pragma once
// A booster's picture in a screen: hidden while its booster is still locked (unless the tester build lifts the
// locks), and showing the booster's own icon when asked to.
#include "Scripts/BoostType.h"
#include "engine/core/Component.h"

class BoostItem : public engine::Component {
public:
    BoostType me = BoostType::None;
    bool unlockedOnly = false;
    bool setMyIcon = false;

protected:
    void OnEnable() override;
};
