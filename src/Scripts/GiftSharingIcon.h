#pragma once
// The map's gift-sharing icon: sharing is inert, so the icon hides itself as soon as it shows.
#include "engine/core/Component.h"

class GiftSharingIcon : public engine::Component {
protected:
    void OnEnable() override;
};
