#pragma once
// Pulls a UI container in from the top and bottom edges of tall screens by the safe-area offsets of the screen's
// shape (ZorvUILib::MinUIOffset / MaxUIOffset), or pushes it out by them with `reverse`.
#include "engine/core/Component.h"

class iPhoneXContainer : public engine::Component {
public:
    bool reverse = false;

protected:
    void Awake() override;
};
