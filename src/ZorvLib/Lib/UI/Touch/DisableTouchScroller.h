#pragma once
// Switches every touch scroller off while it is active (pop-ups over the map carry it); disabling it switches
// scrolling back on at once.
#include "engine/core/Component.h"

class DisableTouchScroller : public engine::Component {
protected:
    void Update() override;
    void OnDisable() override;
};
