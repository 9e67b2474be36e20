#pragma once
// Closes the friends leaderboard whenever its object is enabled.
#include "engine/core/Component.h"

class HideDravikLeaderboard : public engine::Component {
protected:
    void OnEnable() override;
};
